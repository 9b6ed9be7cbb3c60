/*
 * Translates between families of billing codes (J, L, activity, expense, new-bill and Court of
 * Protection codes) and their wording by searching constant tables. CodeType reduces a short code
 * to its four-character form before classifying it, and the description methods build on that and
 * on the conversions. Wording also depends on a billing mode, which the caller passes or which
 * comes from a function installed at run time; that installed function is the one piece of
 * changeable shared state. Several conversions merge codes, so going there and back need not
 * return the code one started with. A lookup that finds nothing mostly answers with an empty text,
 * false, 0 or a general "other" entry, so callers have to allow for these.
 */
#include "reference/codetables/codelookup.h"

#include <QtCore/QHash>
#include <QtCore/QLatin1StringView>

#include <atomic>
#include <iterator>

namespace {

// Every text of these tables is ASCII; they are compared with QString data
// without regard to case.
bool CodeSame(const QString& Text, const char* Entry)
{
    // The whole text has to match apart from case; spaces are not trimmed and a prefix is not
    // enough.
    return QString::compare(Text, QLatin1StringView(Entry), Qt::CaseInsensitive) == 0;
}

QString CodeText(const char* Entry)
{
    return QString::fromLatin1(Entry);
}

// The first character in capitals (a NUL for an empty text).
QChar CodeFirstCapital(const QString& Code)
{
    return Code.isEmpty() ? QChar() : Code.at(0).toUpper();
}

// Compares with '0' to '9' directly, because QChar::isDigit would also accept the digits of other
// scripts. An empty text counts as no digits, so a code with nothing after its letter fails.
bool CodeDigits(QStringView Text)
{
    if (Text.isEmpty())
        return false;
    for (QChar C : Text)
        if (C < u'0' || C > u'9')
            return false;
    return true;
}

bool CodeAsciiLetter(QChar C)
{
    return (C >= u'A' && C <= u'Z') || (C >= u'a' && C <= u'z');
}

// A Court of Protection code typed with one digit ("D1") has a "0"
// inserted before it ("D01").
QString NormaliseCOPCode(const QString& Code)
{
    // Only a two-character text ending in 1 to 9 is changed: "D1" becomes "D01", while "D0" and
    // "D10" stay as they are. The letter is not checked here, so callers look at it before or
    // after.
    if (Code.size() == 2 && Code.at(1) >= u'1' && Code.at(1) <= u'9')
        return Code.left(1) + u'0' + Code.mid(1);
    return Code;
}

// The code table: code and name of every J-code, activity and expense row.
struct CodeTableRow
{
    const char* Code;
    const char* Name;
};

// Row order is part of the behaviour: GetCodeAndDescription uses the position as its index, and a
// search by name returns the first match. Every code needs four characters, since CodeTableKind
// reads the third and fourth. The full stop ending the name of X104 keeps it apart from A117, as
// names are compared whole.
constexpr CodeTableRow CodeTable[] = {
    {"JA00", "Funding"},
    {"JA10", "Funding"},
    {"JB00", "Budgeting incl. costs estimates"},
    {"JB10", "Budgeting - own side's costs"},
    {"JB20", "Budgeting - Precedent H"},
    {"JB30", "Budgeting - between the parties"},
    {"JC00", "Initial and Pre-Action Protocol Work"},
    {"JC10", "Factual investigation"},
    {"JC20", "Legal investigation"},
    {"JC30", "Pre-action protocol (or similar) work"},
    {"JD00", "ADR / Settlement"},
    {"JD10", "Mediation"},
    {"JD20", "Other Settlement Matters"},
    {"JE00", "Issue / Statements of Case"},
    {"JE10", "Issue and Serve Proceedings and Preparation of Statement(s) of Case"},
    {"JE20", "Review of Other Party(s)' Statements of Case"},
    {"JE30", "Requests for Further Information"},
    {"JE40", "Amendment of Statements of Case"},
    {"JF00", "Disclosure"},
    {"JF10", "Preparation of the disclosure report and the disclosure proposal"},
    {"JF20", "Obtaining and reviewing documents"},
    {"JF30", "Preparing and serving disclosure lists"},
    {"JF40", "Inspection and review of the other side's disclosure for work undertaken after exchange of disclosure lists."},
    {"JG00", "Witness statements"},
    {"JG10", "Taking, preparing and finalising witness statement(s)"},
    {"JG20", "Reviewing Other Party(s)' witness statement(s)"},
    {"JH00", "Expert reports"},
    {"JH10", "Own expert evidence"},
    {"JH20", "Other Party(s)' expert evidence"},
    {"JH30", "Joint expert evidence"},
    {"JI00", "Case and Costs Management Hearings"},
    {"JI10", "Case Management Conference"},
    {"JI20", "Pre Trial Review"},
    {"JI30", "Costs Management Conference"},
    {"JJ00", "Interim Applications and Hearings (Interlocutory Applications)"},
    {"JJ10", "Applications relating to originating process or Statement of Case or for default or summary judgment"},
    {"JJ20", "Applications for an injunction or committal"},
    {"JJ30", "Applications for disclosure or Further Information"},
    {"JJ40", "Applications concerning evidence"},
    {"JJ50", "Applications relating to Costs alone"},
    {"JJ60", "Permission applications"},
    {"JJ70", "Other applications"},
    {"JK00", "Trial preparation"},
    {"JK10", "Preparation of trial bundles"},
    {"JK20", "General work regarding preparation for trial"},
    {"JL00", "Trial"},
    {"JL10", "Advocacy"},
    {"JL20", "Support of advocates"},
    {"JL30", "Judgment and post-trial activity"},
    {"JM00", "Costs Assessment"},
    {"JM10", "Preparing costs claim"},
    {"JM20", "Points of dispute, Replies and Negotiations"},
    {"JM30", "Hearings"},
    {"JM40", "Post Assessment Work (excluding Hearings)"},
    {"A101", "Plan and prepare for"},
    {"A102", "Research"},
    {"A103", "Draft/Revise"},
    {"A104", "Review/Analyze"},
    {"A105", "Communicate (internally within legal team)"},
    {"A106", "Communicate (with client)"},
    {"A107", "Communicate (Other Party(s)/other outside lawyers)"},
    {"A108", "Communicate (other external)"},
    {"A109", "Appear For/Attend"},
    {"A110", "Manage Data/Files/Documentation"},
    {"A111", "Other"},
    {"A112", "Billable Travel Time"},
    {"A113", "Communicate (witnesses)"},
    {"A114", "Communicate (experts)"},
    {"A115", "Medical Record and Medical Bill Management"},
    {"A116", "Training"},
    {"A117", "Special Handling Copying/Scanning/Imaging (Internal)"},
    {"A118", "Collection-Forensic"},
    {"A119", "Culling & Filtering"},
    {"A120", "Processing"},
    {"A121", "Review and Analysis"},
    {"A122", "Quality Assurance and Control"},
    {"A123", "Search Creation and Execution"},
    {"A124", "Privilege Review Culling and Log Creation"},
    {"A125", "Document Production Creation and Preparation"},
    {"A126", "Evidence/Exhibit Creation and Preparation"},
    {"A127", "Project Management"},
    {"A128", "Collection Closing Activities"},
    {"A129", "Communicate (with Outside Counsel)"},
    {"A507", "Arranging Electronic Payments"},
    {"A509", "Arranging Cheque Payments"},
    {"X101", "Copies/Hard Copy Prints/Printing-Black & White (Internal)"},
    {"X102", "Copies/Hard Copy Prints/Printing-Colour (Internal)"},
    {"X103", "Copy Service (External)"},
    {"X104", "Special Handling Copying/Scanning/Imaging (Internal)."},
    {"X105", "Word Processing"},
    {"X106", "Facsimile"},
    {"X107", "Telephone-Local"},
    {"X108", "Telephone-Long Distance"},
    {"X109", "Telephone-Mobile"},
    {"X110", "Conference Call/Video Call/Webinar Charges"},
    {"X111", "Online Legal Research"},
    {"X112", "Delivery Services/Messengers"},
    {"X113", "Postage"},
    {"X114", "Local Travel"},
    {"X115", "Out-of-Town Travel"},
    {"X116", "Meals"},
    {"X117", "Court and Governmental Agency Fees"},
    {"X118", "Eviction Costs"},
    {"X119", "Foreclosure Costs"},
    {"X120", "Title Insurance Costs"},
    {"X121", "Immigration Costs"},
    {"X122", "Late Fees"},
    {"X123", "Publication Costs"},
    {"X124", "Publications/Books/Treatises"},
    {"X125", "ATE Premiums/Insurance"},
    {"X126", "Witness Fees"},
    {"X127", "Deposition/Other Transcripts"},
    {"X128", "Trial Transcripts"},
    {"X129", "Trial Exhibits"},
    {"X130", "Medical Records Costs"},
    {"X131", "Medical Records Analysis"},
    {"X132", "Medical Record Service Provider Fees"},
    {"X133", "Private Investigators,  Investigative Reports and Investigation Fees"},
    {"X134", "Arbitrators/Mediators"},
    {"X135", "Local Solicitor Agents"},
    {"X136", "Appraiser/Appraisal Fees"},
    {"X137", "Consultants, Other Professionals or Foreign Lawyers"},
    {"X138", "Litigation Support Suppliers"},
    {"X139", "Translation"},
    {"X140", "Special Purpose Location/Office Rental"},
    {"X141", "Special Purpose Moving and Storage Fees"},
    {"X142", "Settlement Costs"},
    {"X143", "Bank Fees"},
    {"X144", "Expert Witness Charges"},
    {"X145", "Witness Expenses Incurred"},
    {"X146", "Outside Counsel Charges (Local)"},
    {"X147", "Outside Counsel Charges (International)"},
    {"X148", "Process Server Fees"},
    {"X501", "Draftsman Fees"},
    {"X502", "Internal Solicitor Fees"},
    {"X503", "External Solicitor Fees"},
    {"X504", "OPG Fee"},
    {"X506", "Office Copy"},
    {"X507", "Land Registry Fee"},
    {"X511", "Other Disbursements"},
};
// Taken from the table itself, so a new row is in range for GetCodeAndDescription without a second
// edit.
constexpr int CodeTableCount = int(std::size(CodeTable));

// The long descriptions that differ from the row's name; every other row
// describes itself by its name.
constexpr CodeTableRow CodeLongDescriptions[] = {
    {"JA10", "All work relating to reviewing funding options and securing funding."},
    {"A102", "Any legal or factual research associated with the matter"},
    {"A507", "COP Activity"},
    {"A509", "COP Activity"},
    {"X501", "COP Expense"},
    {"X502", "COP Expense"},
    {"X503", "COP Expense"},
    {"X504", "COP Expense"},
    {"X506", "COP Expense"},
    {"X507", "COP Expense"},
    {"X511", "COP Expense"},
};

// J-to-L equivalences first, then L-to-J; an empty text is no equivalent.
struct CodePair
{
    const char* Code;
    const char* Other;
};

// One table serves both directions, because a code's first letter tells which half it belongs to.
// The directions are not mirror images: JB10, JB20 and JB30 all lead to L150, but L150 leads back
// to JB20 alone.
constexpr CodePair USEquivalents[] = {
    {"JA10", ""},
    {"JB10", "L150"},
    {"JB20", "L150"},
    {"JB30", "L150"},
    {"JC10", "L110"},
    {"JC20", "L120"},
    {"JC30", "L160"},
    {"JD10", "L160"},
    {"JD20", "L160"},
    {"JE10", "L210"},
    {"JE20", "L210"},
    {"JE30", "L310"},
    {"JE40", "L210"},
    {"JF10", "L320"},
    {"JF20", "L320"},
    {"JF30", "L320"},
    {"JF40", "L320"},
    {"JG10", "L330"},
    {"JG20", "L410"},
    {"JH10", "L130"},
    {"JH20", "L420"},
    {"JH30", "L130"},
    {"JI10", "L230"},
    {"JI20", "L230"},
    {"JI30", "L230"},
    {"JJ10", "L240"},
    {"JJ20", "L220"},
    {"JJ30", "L250"},
    {"JJ40", "L430"},
    {"JJ50", "L430"},
    {"JJ60", "L250"},
    {"JJ70", "L250"},
    {"JK10", "L440"},
    {"JK20", "L440"},
    {"JL10", "L450"},
    {"JL20", "L440"},
    {"JL30", "L460"},
    {"JM10", "L460"},
    {"JM20", "L460"},
    {"JM30", "L460"},
    {"JM40", "L460"},
    {"L110", "JC10"},
    {"L120", "JC20"},
    {"L130", "JH10"},
    {"L140", ""},
    {"L150", "JB20"},
    {"L160", "JC30"},
    {"L190", ""},
    {"L210", "JE10"},
    {"L220", "JJ20"},
    {"L230", "JI10"},
    {"L240", "JJ10"},
    {"L250", "JJ30"},
    {"L260", ""},
    {"L310", "JE30"},
    {"L320", "JF10"},
    {"L330", "JG10"},
    {"L340", ""},
    {"L350", ""},
    {"L390", ""},
    {"L410", "JG20"},
    {"L420", "JH20"},
    {"L430", "JJ40"},
    {"L440", "JK10"},
    {"L450", "JL10"},
    {"L460", "JL30"},
    {"L470", ""},
    {"L510", ""},
    {"L520", ""},
    {"L530", ""},
};

// Court of Protection rows: code, Court of Protection code, description.
struct COPRow
{
    const char* Code;
    // In NewBillExpenseNames this field holds the new-bill code instead, such as "X9" for X114.
    const char* COPCode;
    const char* Description;
};

constexpr COPRow COPActivityRows[] = {
    {"A507", "C10", "Arranging Electronic Payments"},
    {"A509", "C11", "Arranging Cheque Payments"},
};

// GetCopCodeAndDescription and GetCOPmodeExpenseName use the position here as their index, so
// moving a row changes what an index means to their callers.
constexpr COPRow COPDisbursementRows[] = {
    {"X114", "D01", "Travel Expenses"},
    {"X501", "D02", "Draftsman Fees"},
    {"X146", "D03", "Counsel's Fees"},
    {"X117", "D04", "Court Fees"},
    {"X143", "D05", "Bank Fees"},
    {"X502", "D06", "Internal Solicitor Fees"},
    {"X503", "D07", "External Solicitor Fees"},
    {"X504", "D08", "OPG Fee"},
    {"X506", "D09", "Office Copy"},
    {"X112", "D10", "Courier Charges"},
    {"X507", "D11", "Land Registry Fee"},
    {"X144", "D12", "Expert's Fees"},
    {"X511", "D13", "Other Disbursements"},
};

// The US codes this program does not offer.
constexpr const char* USOnlyCodes[] = {
    "A115", "A116", "A117", "A118", "A119", "A120", "A121", "A122", "A123",
    "A124", "A125", "A126", "A127", "A128", "X118", "X119", "X120", "X121",
    "X122", "X123", "X129", "X136", "X140", "X141", "X142", "X143",
};

// J-codes (and activity and expense codes) with their new-bill codes.
enum NewBillGroup : uint8_t { NBPhase, NBTask, NBActivity, NBExpense };

struct NewBillPair
{
    // A code may stand in several rows. Both directions take the first match, so JI00 converts to
    // P3, while P3, P7 and P14 all convert back to JI00.
    const char* Code;
    const char* NBCode;
    // Lets GetNBCodeAndDescription count rows of one group only; the two code searches ignore it.
    NewBillGroup Group;
};

constexpr NewBillPair NewBillPairs[] = {
    {"JA00", "P12", NBPhase},
    {"JB00", "P13", NBPhase},
    {"JC00", "P1", NBPhase},
    {"JD00", "P10", NBPhase},
    {"JE00", "P2", NBPhase},
    {"JF00", "P4", NBPhase},
    {"JG00", "P5", NBPhase},
    {"JH00", "P6", NBPhase},
    {"JI00", "P3", NBPhase},
    {"JI00", "P7", NBPhase},
    {"JI00", "P14", NBPhase},
    {"JJ00", "P11", NBPhase},
    {"JK00", "P8", NBPhase},
    {"JL00", "P9", NBPhase},
    {"JM00", "P15", NBPhase},
    {"JA10", "T33", NBTask},
    {"JB10", "T34", NBTask},
    {"JB20", "T35", NBTask},
    {"JB30", "T36", NBTask},
    {"JC10", "T1", NBTask},
    {"JC20", "T2", NBTask},
    {"JC30", "T3", NBTask},
    {"JD10", "T24", NBTask},
    {"JD20", "T25", NBTask},
    {"JE10", "T4", NBTask},
    {"JE20", "T5", NBTask},
    {"JE30", "T6", NBTask},
    {"JE40", "T7", NBTask},
    {"JF10", "T9", NBTask},
    {"JF20", "T10", NBTask},
    {"JF30", "T11", NBTask},
    {"JF40", "T12", NBTask},
    {"JG10", "T13", NBTask},
    {"JG20", "T14", NBTask},
    {"JH10", "T15", NBTask},
    {"JH20", "T16", NBTask},
    {"JH30", "T17", NBTask},
    {"JI10", "T8", NBTask},
    {"JI20", "T18", NBTask},
    {"JI30", "T37", NBTask},
    {"JJ10", "T26", NBTask},
    {"JJ20", "T27", NBTask},
    {"JJ30", "T28", NBTask},
    {"JJ40", "T29", NBTask},
    {"JJ50", "T30", NBTask},
    {"JJ60", "T31", NBTask},
    {"JJ70", "T32", NBTask},
    {"JK10", "T19", NBTask},
    {"JK20", "T20", NBTask},
    {"JL10", "T21", NBTask},
    {"JL20", "T22", NBTask},
    {"JL30", "T23", NBTask},
    {"JM10", "T38", NBTask},
    {"JM20", "T39", NBTask},
    {"JM30", "T40", NBTask},
    {"JM40", "T41", NBTask},
    {"A109", "A1", NBActivity},
    {"A129", "A2", NBActivity},
    {"A106", "A3", NBActivity},
    {"A113", "A4", NBActivity},
    {"A114", "A5", NBActivity},
    {"A107", "A6", NBActivity},
    {"A108", "A7", NBActivity},
    {"A105", "A8", NBActivity},
    {"A112", "A9", NBActivity},
    {"A101", "A10", NBActivity},
    {"X146", "X1", NBExpense},
    {"X144", "X2", NBExpense},
    {"X117", "X3", NBExpense},
    {"X134", "X4", NBExpense},
    {"X128", "X5", NBExpense},
    {"X126", "X6", NBExpense},
    {"X138", "X7", NBExpense},
    {"X137", "X8", NBExpense},
    {"X114", "X9", NBExpense},
    {"X101", "X10", NBExpense},
    {"X125", "X11", NBExpense},
    {"X130", "X12", NBExpense},
    {"X139", "X13", NBExpense},
    {"X133", "X14", NBExpense},
    {"X148", "X15", NBExpense},
};

// The new-bill expense names; the last row (no code) is "Other".
constexpr COPRow NewBillExpenseNames[] = {
    {"X101", "X10", "Copying/Imaging"},
    {"X114", "X9", "Travel Expenses"},
    {"X117", "X3", "Court Fees"},
    {"X125", "X11", "ATEI Premiums"},
    {"X126", "X6", "Witness Expenses"},
    {"X128", "X5", "Transcripts"},
    {"X130", "X12", "Medical Records"},
    {"X133", "X14", "Private Investigators, Investigative Reports and Investigation Fees"},
    {"X134", "X4", "Arbitrators' or Mediators' Fees"},
    {"X137", "X8", "Consultants, Other Professionals or Foreign Lawyers"},
    {"X138", "X7", "Litigation Support Suppliers (incl eDisclosure)"},
    {"X139", "X13", "Translation Costs"},
    {"X144", "X2", "Experts' Fees"},
    {"X146", "X1", "Counsel's Fees"},
    {"X148", "X15", "Process Server Fees"},
    {"", "X16", "Other"},
};

// Codes with their Court of Protection codes.
constexpr CodePair COPPairs[] = {
    {"A507", "C10"}, {"A509", "C11"}, {"X112", "D10"}, {"X114", "D01"},
    {"X115", "D01"}, {"X117", "D04"}, {"X143", "D05"}, {"X146", "D03"},
    {"X501", "D02"}, {"X502", "D06"}, {"X503", "D07"}, {"X504", "D08"},
    {"X506", "D09"}, {"X507", "D11"}, {"X144", "D12"}, {"X511", "D13"},
};

// The order in which activities were offered before the current lists.
constexpr const char* OldActivityCodes[] = {
    "A103", "A104", "A101", "A102", "A102", "A110", "A109", "A112",
    "A106", "A107", "A113", "A114", "A129", "A105", "A108", "A111",
};

// Phase index with its new-bill phase and J-code.
struct PhaseIndexRow
{
    // Not a position but a number with gaps. JI00 has 92 for itself, while its tasks JI10, JI20
    // and JI30 have 50, 100 and 135, the numbers of the new-bill phases P3, P7 and P14.
    int Index;
    const char* NBCode;
    const char* JCode;
};

constexpr PhaseIndexRow PhaseIndexRows[] = {
    {10, "P12", "JA00"},  {15, "P13", "JB00"}, {20, "P1", "JC00"},  {30, "P2", "JE00"},
    {50, "P3", "JI10"},   {70, "P4", "JF00"},  {80, "P5", "JG00"},  {90, "P6", "JH00"},
    {92, "", "JI00"},     {95, "P11", "JJ00"}, {100, "P7", "JI20"}, {110, "P8", "JK00"},
    {120, "P9", "JL00"},  {130, "P10", "JD00"}, {135, "P14", "JI30"}, {140, "P15", "JM00"},
};

// The phase index of the second letter of a J phase or task code, A to M.
constexpr int PhaseIndexOfLetter[] = {10, 15, 20, 130, 30, 70, 80, 90, 92, 95, 110, 120, 140};

// Used both to describe A101 to A104 in new-bill mode and to recognise that text again in
// ActivityExpenseCode, so the two stay in step.
constexpr const char* PlanPrepareDraftReview = "Plan, Prepare, Draft, Review";

// The kind of a row of the code table (J, A or X and three more characters).
TUTBMSCodeType CodeTableKind(const CodeTableRow& Row)
{
    if (Row.Code[0] == 'A')
        return uctActivity;
    if (Row.Code[0] == 'X')
        return uctExpense;
    // "JC00" is a phase and "JC10" a task. Whatever does not start with A or X is taken for a
    // J-code without a check, which holds for the table's own rows only; CodeType does the
    // checking for outside text.
    return Row.Code[2] == '0' && Row.Code[3] == '0' ? uctPhase : uctUKTask;
}

const CodeTableRow* FindCodeTableRow(const QString& Code)
{
    // A linear search; the pointer returned refers to a constant table and stays valid for the
    // whole run. No match gives nullptr, which callers turn into an empty text.
    for (const CodeTableRow& Row : CodeTable)
        if (CodeSame(Code, Row.Code))
            return &Row;
    return nullptr;
}

// The array's length is deduced from the argument, so one search serves tables of different sizes
// without a count that could go out of date.
template <std::size_t N>
const COPRow* FindByCOPCode(const COPRow (&Rows)[N], const QString& COPCode)
{
    for (const COPRow& Row : Rows)
        if (CodeSame(COPCode, Row.COPCode))
            return &Row;
    return nullptr;
}

template <std::size_t N>
const COPRow* FindByCode(const COPRow (&Rows)[N], const QString& Code)
{
    for (const COPRow& Row : Rows)
        if (CodeSame(Code, Row.Code))
            return &Row;
    return nullptr;
}

template <std::size_t N>
const COPRow* FindByDescription(const COPRow (&Rows)[N], const QString& Description)
{
    for (const COPRow& Row : Rows)
        if (CodeSame(Description, Row.Description))
            return &Row;
    return nullptr;
}

// A Court of Protection code ("C10", "d1") replaced by the code it stands for.
QString COPToCodeForKind(const QString& Code)
{
    // Only C and D codes are looked up, so new-bill codes such as "T9" pass through untouched.
    // "d1" becomes "d01", matches D01 and returns X114. A C or D code without a row comes back as
    // it was given.
    if (Code.size() > 1) {
        const QChar First = CodeFirstCapital(Code);
        if (First == u'C') {
            if (const COPRow* Row = FindByCOPCode(COPActivityRows, NormaliseCOPCode(Code)))
                return CodeText(Row->Code);
        } else if (First == u'D') {
            if (const COPRow* Row = FindByCOPCode(COPDisbursementRows, NormaliseCOPCode(Code)))
                return CodeText(Row->Code);
        }
    }
    return Code;
}

// "J", a letter from A to M and two digits, "00" for a phase and anything
// else for a task: the phase index of the letter, else 0.
int PhaseIndexOfJCode(const QString& Code, bool Phase)
{
    // These checks also protect the table access below: the letter must lie between A and M to
    // stay within its 13 entries. Capitals are required, so callers convert to upper case first.
    if (Code.size() != 4 || Code.at(0) != u'J' || Code.at(1) < u'A' || Code.at(1) > u'M'
        || !CodeDigits(QStringView(Code).mid(2)))
        return 0;
    const bool EndsInZeros = Code.at(2) == u'0' && Code.at(3) == u'0';
    // Keeps phases and tasks apart: "JD10" asked for as a task gives entry 3, which is 130, but
    // asked for as a phase gives 0.
    if (EndsInZeros != Phase)
        return 0;
    return PhaseIndexOfLetter[Code.at(1).unicode() - u'A'];
}

// Atomic, so that one thread can replace the function while another asks for the mode.
std::atomic<kr::CurrentPTAModeSource> InstalledPTAModeSource{nullptr};

} // namespace

namespace kr {

CurrentPTAModeSource InstallCurrentPTAModeSource(CurrentPTAModeSource Source)
{
    // The former source is handed back in the same atomic step, so a caller can install its own
    // for a while and then restore the old one.
    return InstalledPTAModeSource.exchange(Source);
}

uint8_t CurrentPTAModeOfHub()
{
    // Loaded once into a local, so the pointer that is tested is the one that is called, even if
    // another thread swaps it in between. Without a source the mode is ptaNoBill.
    const CurrentPTAModeSource Source = InstalledPTAModeSource.load();
    return Source ? Source() : ptaNoBill;
}

} // namespace kr

// Classification

TUTBMSCodeType TCodeLookup::CodeType(const QString& Code)
{
    // Court of Protection codes go first, because they are also two or three characters long and
    // would find nothing among the new-bill codes. "D1" turns into X114 here and ends as an
    // expense.
    QString C = COPToCodeForKind(Code);
    // The remaining short codes are read as new-bill codes: "T9" becomes JF10, a task, and "A10"
    // becomes A101, an activity. One without a pair becomes empty and fails the length check
    // below.
    if (C.size() == 2 || C.size() == 3)
        C = NewBillCodeToJCode(C);
    if (C.size() != 4)
        return uctNone;
    const QStringView Number = QStringView(C).mid(1);
    // From here on only the shape counts, not whether a table lists the code: "JZ10" is a task by
    // its form. The first letter may be in either case.
    switch (CodeFirstCapital(C).unicode()) {
    case u'A':
        return CodeDigits(Number) ? uctActivity : uctNone;
    case u'J':
        if (!CodeAsciiLetter(C.at(1)) || !CodeDigits(QStringView(C).mid(2)))
            return uctNone;
        return C.at(2) == u'0' && C.at(3) == u'0' ? uctPhase : uctUKTask;
    case u'L':
        return CodeDigits(Number) ? uctUSTask : uctNone;
    case u'X':
        return CodeDigits(Number) ? uctExpense : uctNone;
    default:
        return uctNone;
    }
}

bool TCodeLookup::IsPhaseCode(const QString& Code)
{
    // Stricter about case than CodeType and looser about the second character: it wants a capital
    // J and takes anything in second place. A new-bill phase such as "P1" is not converted, so it
    // gives false.
    return Code.size() == 4 && Code.at(0) == u'J' && Code.at(2) == u'0' && Code.at(3) == u'0';
}

bool TCodeLookup::IsCOPCode(const QString& Code)
{
    // Matches either side of a pair, so both X114 and D01 qualify. A code is compared as written,
    // without the added zero, so "D1" does not match.
    for (const CodePair& Pair : COPPairs)
        if (CodeSame(Code, Pair.Code) || CodeSame(Code, Pair.Other))
            return true;
    return false;
}

bool TCodeLookup::IsCOPOnlyCode(const QString& Code)
{
    // The 5 in second place picks out A507, A509 and the X5 codes of the pairs. D05 does not
    // qualify, since its second character is 0.
    return IsCOPCode(Code) && Code.size() > 1 && Code.at(1) == u'5';
}

bool TCodeLookup::IsNotUSCompCode(const QString& Code)
{
    // A list of exclusions: any text not on it gives true, including an empty or unknown code.
    for (const char* USOnly : USOnlyCodes)
        if (CodeSame(Code, USOnly))
            return false;
    return true;
}

bool TCodeLookup::JCodeActExpHasNewBillEquivalent(const QString& Code)
{
    // The pair table also holds J-codes, and this test keeps them out. Only listed pairs count:
    // A103 gives false here, although JCodeToNewBillCode still places it under A10.
    if (!Code.startsWith(u'A', Qt::CaseInsensitive) && !Code.startsWith(u'X', Qt::CaseInsensitive))
        return false;
    for (const NewBillPair& Pair : NewBillPairs)
        if (CodeSame(Code, Pair.Code))
            return true;
    return false;
}

// Rows for pick lists

bool TCodeLookup::GetCodeAndDescription(int Index, QString& Code, QString& Name)
{
    // A caller can count up from 0 until false comes back; the output texts are left alone in that
    // case.
    if (Index < 0 || Index >= CodeTableCount)
        return false;
    Code = CodeText(CodeTable[Index].Code);
    Name = CodeText(CodeTable[Index].Name);
    return true;
}

bool TCodeLookup::GetTaskCodeAndDescription(int Index, QString& Code, QString& Name)
{
    if (Index < 0)
        return false;
    for (const CodeTableRow& Row : CodeTable) {
        if (CodeTableKind(Row) != uctUKTask)
            continue;
        // Index counts down over task rows alone, so the caller's numbers have no gaps: 0 is JA10
        // and 1 is JB10, because the phases JA00 and JB00 are skipped.
        if (Index-- == 0) {
            Code = CodeText(Row.Code);
            Name = CodeText(Row.Name);
            return true;
        }
    }
    return false;
}

bool TCodeLookup::GetCopCodeAndDescription(TUTBMSCodeType Kind, uint8_t Index, QString& Code,
                                           QString& COPCode, QString& Description)
{
    const COPRow* Row = nullptr;
    // Index is unsigned, so only its upper end needs a test: 0 to 1 for activities and 0 to 12 for
    // expenses. Any other kind leaves Row null and gives false.
    if (Kind == uctActivity && Index < std::size(COPActivityRows))
        Row = &COPActivityRows[Index];
    else if (Kind == uctExpense && Index < std::size(COPDisbursementRows))
        Row = &COPDisbursementRows[Index];
    if (!Row)
        return false;
    Code = CodeText(Row->Code);
    COPCode = CodeText(Row->COPCode);
    Description = CodeText(Row->Description);
    return true;
}

bool TCodeLookup::GetNBCodeAndDescription(TUTBMSCodeType Kind, int Index, QString& Code,
                                          QString& NBCode, QString& Description)
{
    NewBillGroup Group;
    if (Kind == uctActivity)
        Group = NBActivity;
    else if (Kind == uctExpense)
        Group = NBExpense;
    else
        return false;
    // A negative index would never reach 0 in the countdown below, so it is turned away at once.
    if (Index < 0)
        return false;
    for (const NewBillPair& Pair : NewBillPairs) {
        if (Pair.Group != Group)
            continue;
        // As in the task list, Index runs within one group: activity 0 is A109 with new-bill code
        // A1, and expense 0 is X146 with X1.
        if (Index-- == 0) {
            Code = CodeText(Pair.Code);
            NBCode = CodeText(Pair.NBCode);
            // The command hub's wording of the code in new-bill mode.
            Description = ActivityExpenseDescription(Code, kr::ptaNewBill);
            if (Description.isEmpty())
                Description = QStringLiteral("Unassigned");
            return true;
        }
    }
    return false;
}

bool TCodeLookup::GetCOPmodeExpenseName(int Index, QString& Name)
{
    if (Index < 0 || Index >= int(std::size(COPDisbursementRows)))
        return false;
    Name = CodeText(COPDisbursementRows[Index].Description);
    return true;
}

void TCodeLookup::OldActivityOrder(QStringList& List)
{
    // Runs backwards because each round moves its text to the front; the last one moved, A103,
    // ends up first. Texts without an old place slide to the end in the order they had.
    for (auto It = std::rbegin(OldActivityCodes); It != std::rend(OldActivityCodes); ++It) {
        const QString Description = ActivityExpenseDescription(CodeText(*It), kr::ptaCurrentMode);
        if (Description.isEmpty())
            continue;
        QStringList Matching;
        // Stops at 1, so entry 0 keeps its place and an empty or one-line list is left alone.
        // Walking down from the end lets takeAt remove entries without shifting those still to be
        // looked at, and prepend restores their order.
        for (qsizetype I = List.size() - 1; I >= 1; --I)
            if (QString::compare(List.at(I), Description, Qt::CaseInsensitive) == 0)
                Matching.prepend(List.takeAt(I));
        // Matches go in from position 1 onwards. There is a match only if the list had an entry
        // beyond 0, so that position exists.
        for (qsizetype I = 0; I < Matching.size(); ++I)
            List.insert(1 + I, Matching.at(I));
    }
}

// Code to text

QString TCodeLookup::TaskDescription(const QString& Code)
{
    // Activities and expenses are turned away here, as the table lookup below would otherwise find
    // names for them too.
    const TUTBMSCodeType Kind = CodeType(Code);
    if (Kind != uctPhase && Kind != uctUKTask && Kind != uctUSTask)
        return QString();
    // The code table has no new-bill codes, so "T9" is converted to JF10 first. Only a capital P
    // or T is converted.
    if (Code.startsWith(u'P') || Code.startsWith(u'T'))
        return GetDescription(NewBillCodeToJCode(Code));
    return GetDescription(Code);
}

QString TCodeLookup::GetDescription(const QString& Code)
{
    const CodeTableRow* Row = FindCodeTableRow(Code);
    return Row ? CodeText(Row->Name) : QString();
}

QString TCodeLookup::GetFullDescription(const QString& Code)
{
    if (kr::CurrentPTAModeOfHub() == kr::ptaCOP && Code.size() == 4
        && (Code.at(0) == u'A' || Code.at(0) == u'X')) {
        const COPRow* Row = FindByCode(COPActivityRows, Code);
        if (!Row)
            Row = FindByCode(COPDisbursementRows, Code);
        if (Row)
            return CodeText(Row->COPCode);
    }
    // The code has to be in the main table before a long text is looked for. JA10 then gets its
    // own sentence, while JC10 falls back on its name, "Factual investigation".
    const CodeTableRow* Row = FindCodeTableRow(Code);
    if (!Row)
        return QString();
    for (const CodeTableRow& Long : CodeLongDescriptions)
        if (CodeSame(Code, Long.Code))
            return CodeText(Long.Name);
    return CodeText(Row->Name);
}

QString TCodeLookup::ActivityExpenseDescription(const QString& Code, uint8_t Mode)
{
    if (Code.isEmpty())
        return QString();
    // ptaCurrentMode is a request rather than a mode: it is replaced here by the mode of the
    // installed source, so the comparisons below see a real one.
    if (Mode == kr::ptaCurrentMode)
        Mode = kr::CurrentPTAModeOfHub();
    // Court of Protection codes have one wording, so they are settled before the mode matters.
    if (Code.startsWith(u'C') || Code.startsWith(u'D'))
        return COPCodeDescription(Code);
    // A short code is a new-bill code by now: "X9" becomes X114. The code is then worded for the
    // mode asked for, not for the family it came from.
    const QString C = Code.size() < 4 ? NewBillCodeToJCode(Code) : Code;
    switch (CodeType(C)) {
    case uctActivity:
        if (Mode == kr::ptaNewBill) {
            // The four activities share a single text in new-bill mode, so the text alone no
            // longer tells them apart; ActivityExpenseCode maps it back to A101.
            for (const char* Planning : {"A101", "A102", "A103", "A104"})
                if (CodeSame(C, Planning))
                    return CodeText(PlanPrepareDraftReview);
        } else if (Mode == kr::ptaCOP) {
            // A103 has no pair, so it comes back as C14 and is described as "Other Activity". A
            // lower-case "a103" comes back empty and falls through to the ordinary name.
            const QString COPCode = JCodeToCOPCode(C);
            if (!COPCode.isEmpty())
                return COPCodeDescription(COPCode);
        }
        return GetDescription(C);
    case uctExpense:
        if (Mode == kr::ptaNewBill) {
            // X102 has no pair of its own but is placed under X10, so it reads "Copying/Imaging";
            // X105 goes to X16 and reads "Other".
            const QString NBCode = JCodeToNewBillCode(C);
            return NBCode.isEmpty() ? QStringLiteral("Other") : GetNBExpense(NBCode);
        }
        // An expense without a pair, such as X105, becomes D13 and reads "Other Disbursements".
        if (Mode == kr::ptaCOP)
            return COPCodeDescription(JCodeToCOPCode(C));
        return GetDescription(C);
    default:
        return QString();
    }
}

QString TCodeLookup::COPCodeDescription(const QString& COPCode)
{
    const QString C = NormaliseCOPCode(COPCode);
    // An unknown C code still gets a text, which JCodeToCOPCode relies on for its general C14.
    // Anything else is looked up as a disbursement and gives an empty text when it is not there.
    if (CodeFirstCapital(C) == u'C') {
        const COPRow* Row = FindByCOPCode(COPActivityRows, C);
        return Row ? CodeText(Row->Description) : QStringLiteral("Other Activity");
    }
    const COPRow* Row = FindByCOPCode(COPDisbursementRows, C);
    return Row ? CodeText(Row->Description) : QString();
}

QString TCodeLookup::GetNBExpense(const QString& Code)
{
    // Either code finds the row, so "X9" and "X114" both give "Travel Expenses".
    for (auto It = std::rbegin(NewBillExpenseNames); It != std::rend(NewBillExpenseNames); ++It)
        if (CodeSame(Code, It->Code) || CodeSame(Code, It->COPCode))
            return CodeText(It->Description);
    return QString();
}

// Text to code

QString TCodeLookup::TaskCode(const QString& Name)
{
    // The kind test matters, because a phase and a task can share a name: "Funding" belongs to
    // JA00 and JA10, and without the test the phase, which comes first, would be returned.
    for (const CodeTableRow& Row : CodeTable)
        if (CodeTableKind(Row) == uctUKTask && CodeSame(Name, Row.Name))
            return CodeText(Row.Code);
    return QString();
}

QString TCodeLookup::ActivityExpenseCode(const QString& Name)
{
    // The order of the searches decides between equal names. Court of Protection wording comes
    // first, then the main table, then the new-bill texts; "Other" therefore gives A111 from the
    // main table before the new-bill names are reached.
    if (const COPRow* Row = FindByDescription(COPActivityRows, Name))
        return CodeText(Row->Code);
    if (const COPRow* Row = FindByDescription(COPDisbursementRows, Name))
        return CodeText(Row->Code);
    for (const CodeTableRow& Row : CodeTable) {
        const TUTBMSCodeType Kind = CodeTableKind(Row);
        if ((Kind == uctActivity || Kind == uctExpense) && CodeSame(Name, Row.Name))
            return CodeText(Row.Code);
    }
    if (CodeSame(Name, PlanPrepareDraftReview))
        return QStringLiteral("A101");
    // Reached by wording found in the new-bill list alone, such as "Translation Costs", which
    // gives X139.
    return GetNBExpenseCode(Name);
}

QString TCodeLookup::GetNBExpenseCode(const QString& Name)
{
    for (auto It = std::rbegin(NewBillExpenseNames); It != std::rend(NewBillExpenseNames); ++It)
        if (CodeSame(Name, It->Description))
            return CodeText(It->Code);
    return QString();
}

// Conversions

QString TCodeLookup::LCodeEquivalent(const QString& Code)
{
    // The letter test keeps this to the J half of the shared table; without it an L-code would
    // match its own row and return a J-code.
    if (Code.size() != 4 || CodeFirstCapital(Code) != u'J')
        return QString();
    for (const CodePair& Pair : USEquivalents)
        if (CodeSame(Code, Pair.Code))
            return CodeText(Pair.Other);
    return QString();
}

QString TCodeLookup::JCodeEquivalent(const QString& Code)
{
    if (Code.size() != 4 || CodeFirstCapital(Code) != u'L')
        return QString();
    for (const CodePair& Pair : USEquivalents)
        if (CodeSame(Code, Pair.Code))
            return CodeText(Pair.Other);
    return QString();
}

QString TCodeLookup::JCodeToNewBillCode(const QString& Code)
{
    if (Code.isEmpty())
        return QString();
    // Asked for every line of an export: the table by its case-folded codes
    // (the first entry of a code wins, as the search in table order gave).
    static const QHash<QString, const char*> ByCode = [] {
        // Built on the first call and only read afterwards; C++ makes the set-up of a local static
        // thread-safe. Keys and queries must be folded in the same way, or a lower-case code would
        // miss its entry.
        QHash<QString, const char*> Codes;
        for (const NewBillPair& Pair : NewBillPairs)
            if (const QString Key = QString::fromLatin1(Pair.Code).toCaseFolded(); !Codes.contains(Key))
                Codes.insert(Key, Pair.NBCode);
        return Codes;
    }();
    if (const auto It = ByCode.constFind(Code.toCaseFolded()); It != ByCode.constEnd())
        return CodeText(It.value());
    // Listed codes are settled before this point, so A109 has already given A1. Every other
    // activity with a capital A goes under A10, as A103 does.
    if (Code.at(0) == u'A')
        return QStringLiteral("A10");
    if (Code.at(0) != u'X')
        return QString();
    // The last three characters, so "X102" gives 102. Three digits cannot overflow toInt, and a
    // text with anything else among them goes to the general X16.
    const QString Number = Code.right(3);
    if (!CodeDigits(Number))
        return QStringLiteral("X16");
    // Expenses without a row of their own are grouped with a related one, for example X115 with
    // X9, the code of X114. Numbers not named here end in X16.
    switch (Number.toInt()) {
    case 102:
    case 103:
    case 104:
        return QStringLiteral("X10");
    case 115:
        return QStringLiteral("X9");
    case 501:
        return QStringLiteral("X7");
    case 505:
        return QStringLiteral("X3");
    case 510:
        return QStringLiteral("X2");
    default:
        return QStringLiteral("X16");
    }
}

QString TCodeLookup::NewBillCodeToJCode(const QString& NBCode)
{
    // The first match wins: P7 gives JI00 and A10 gives A101. The general X16 has no pair and
    // gives an empty text, so a code that was merged into it cannot be recovered.
    for (const NewBillPair& Pair : NewBillPairs)
        if (CodeSame(NBCode, Pair.NBCode))
            return CodeText(Pair.Code);
    return QString();
}

QString TCodeLookup::COPCodeToJCode(const QString& COPCode)
{
    if (COPCode.isEmpty())
        return QString();
    // Does the lookup of COPToCodeForKind, but a code that is not found gives an empty text here
    // instead of itself. "d1" gives X114.
    const QString C = NormaliseCOPCode(COPCode);
    const COPRow* Row = nullptr;
    if (CodeFirstCapital(C) == u'C')
        Row = FindByCOPCode(COPActivityRows, C);
    else if (CodeFirstCapital(C) == u'D')
        Row = FindByCOPCode(COPDisbursementRows, C);
    return Row ? CodeText(Row->Code) : QString();
}

QString TCodeLookup::JCodeToCOPCode(const QString& Code)
{
    if (Code.size() != 4)
        return QString();
    QString Result;
    // Sets a general code for later use; a pair found below takes precedence. So X115 gives D01
    // and X105 gives D13, while a J-code, having neither, gives an empty text.
    if (Code.at(0) == u'A')
        Result = QStringLiteral("C14");
    else if (Code.at(0) == u'X')
        Result = QStringLiteral("D13");
    for (const CodePair& Pair : COPPairs)
        if (CodeSame(Code, Pair.Code))
            return CodeText(Pair.Other);
    return Result;
}

QString TCodeLookup::GetPhaseCodeFromIndex(int PhaseIndex, int Kind)
{
    if (Kind != 1 && Kind != 2)
        return QString();
    // Kind 1 asks for the new-bill phase and 2 for the J-code: index 20 gives P1 or JC00. For 50,
    // 100 and 135 the J-code is a task (JI10, JI20, JI30), since JI00 alone could not tell these
    // phases apart.
    for (const PhaseIndexRow& Row : PhaseIndexRows)
        if (Row.Index == PhaseIndex)
            return CodeText(Kind == 1 ? Row.NBCode : Row.JCode);
    return QString();
}

int TCodeLookup::GetPhaseIndexFromPhaseCode(const QString& Code)
{
    QString C = Code.trimmed().toUpper();
    // P3, P7 and P14 are answered before the conversion, which would turn all three into JI00 and
    // so into 92. "P10" needs no such care: it becomes JD00 and gives 130.
    if (C == u"P3")
        return 50;
    if (C == u"P7")
        return 100;
    if (C == u"P14")
        return 135;
    if (C.size() >= 2 && (C.at(0) == u'P' || C.at(0) == u'T'))
        C = NewBillCodeToJCode(C);
    // Only phases count here: a task code such as "T24" becomes JD10 and gives 0.
    return PhaseIndexOfJCode(C, true);
}

int TCodeLookup::GetPhaseIndexFromTaskCode(const QString& Code)
{
    QString C = Code.trimmed().toUpper();
    if (C.size() >= 2 && (C.at(0) == u'P' || C.at(0) == u'T'))
        C = NewBillCodeToJCode(C);
    // "T24" becomes JD10 and gives 130, the index of its phase. "T8" becomes JI10 and gives 92,
    // the index of JI as a whole; JITaskToNewBillPhaseIdx makes the finer split.
    return PhaseIndexOfJCode(C, false);
}

int TCodeLookup::JITaskToNewBillPhaseIdx(const QString& Code)
{
    // The three numbers match those GetPhaseIndexFromPhaseCode gives for P3, P7 and P14. Any other
    // code gives 0, so a caller can tell that the ordinary index of the phase applies; spaces are
    // not trimmed here.
    if (CodeSame(Code, "JI10"))
        return 50;
    if (CodeSame(Code, "JI20"))
        return 100;
    if (CodeSame(Code, "JI30"))
        return 135;
    return 0;
}
