// The texts of an export line, its code tables and sort numbers, and its
// answers to template data fields.

#include "export/model/exportingschitem.h"

#include "core/framework/datafieldtable.h"
#include "core/framework/datatypenames.h"
#include "core/framework/formatpatterns.h"
#include "core/framework/textconvert.h"
#include "core/framework/timeentry.h"
#include "core/model/krdate.h"
#include "core/model/workhub.h"
#include "export/model/exportingdocument.h"
#include "export/model/exportingpart.h"
#include "export/model/exportingtemplate.h"
#include "export/model/templatequeries.h"
#include "export/options/propertyphrases.h"
#include "reference/codetables/phasetaskactivity.h"

#include <QtCore/QHash>

#include <array>
#include <typeinfo>
#include <utility>


namespace {

// The value of the decimal digits after the first character, up to the first
// other character (0 when there are none): "P3" 3, "X12" 12.
int32_t LineNumberAfterFirst(const QString& Code)
{
    // The sum is kept in 64 bits because a digit is added before the limit is tested. The caller's
    // first character is skipped unchecked, so "P3" and "X3" both give 3, and "PA1" gives 0
    // because the scan stops at the A.
    int64_t N = 0;
    for (int I = 1; I < Code.size() && Code[I].isDigit(); ++I) {
        N = N * 10 + Code[I].digitValue();
        // A long run of digits ends here at LastSortSeq, which keeps N small enough for the next
        // round and for the narrowing to int32_t at the end.
        if (N > kr::exportmodel::LastSortSeq)
            return kr::exportmodel::LastSortSeq;
    }
    return static_cast<int32_t>(N);
}

// The names of one rate class. One and Many are filled only for the classes that count items, such
// as letters and calls, and are empty strings, not null, for the others.
struct TLineRateClassNames
{
    const char* Long;
    const char* Short;
    const char* One;
    const char* Many;
};

// Looks the names up by using the rate class itself as the index. A value above rcEmail gets the
// rcPreparation row, so the index never runs past the end of the table.
const TLineRateClassNames& LineRateClassNames(TRateClass RC)
{
    // The rows must stand in the order of the TRateClass values, with rcEmail last. A new class
    // needs its row at the matching place, and one added after rcEmail also needs the bound in the
    // return below moved.
    static const TLineRateClassNames Names[] = {
        {"Preparation", "Preparation", "", ""},
        {"Advocacy", "Advocacy", "", ""},
        {"Attending Counsel", "Counsel", "", ""},
        {"Travel & Waiting", "TW", "", ""},
        {"Telephone Calls", "Telephone Calls", "telephone call", "telephone calls"},
        {"Letters Out", "Letters Out", "letter out", "letters out"},
        {"Letters In", "Letters In", "letter in", "letters in"},
        {"Routine Letters Out", "Routine Letters Out", "routine letter out", "routine letters out"},
        {"", "User 1", "", ""},
        {"", "User 2", "", ""},
        {"", "User 3", "", ""},
        {"", "User 4", "", ""},
        {"Emails Out", "Emails Out", "email out", "emails out"},
    };
    return Names[RC <= rcEmail ? RC : rcPreparation];
}

// A data value written with the field's format as its case code.
TDataAnswer LineAnswerPlain(const QString& Text) { return TDataAnswer::Plain(Text); }
// A value the line has already turned into LineAnswerRTF (money, numbers, dates).
TDataAnswer LineAnswerRTF(const QString& Text) { return TDataAnswer::RTF(Text); }
// Data text the field prints without a case code, escaped all the same.
TDataAnswer LineAnswerEscaped(const QString& Text) { return TDataAnswer::RTF(RTFEscape(Text)); }

} // namespace

// ---- Helpers ---------------------------------------------------------------

QString TExportingSchItem::BlankMark() const
{
    // A line that hangs under no document has no setting to ask, so it gets the empty text, the
    // same as a document with BlankDisbMark off.
    TExportingDocument* Doc = ExportingDocument();
    return Doc && Doc->BlankDisbMark() ? kr::exportmodel::BlankDisbMarkText : QString();
}

// Zero is passed on like any other value, so the pattern decides whether it shows. MoneyOrEmpty is
// the one that drops a zero itself.
QString TExportingSchItem::Money(Currency Value, const QString& Format, int Padding)
{
    return FormatMoneyPattern(Value, Format, Padding);
}

// The unformatted text properties below go through here: a zero amount gives empty text, and any
// other value is written with an empty pattern and no padding.
QString TExportingSchItem::MoneyOrEmpty(Currency Value)
{
    return Value.IsZero() ? QString() : FormatMoneyPattern(Value, QString(), 0);
}

// A rate of zero counts as no rate and gives empty text. EnhRateStrEx relies on this to leave out
// its percent sign.
QString TExportingSchItem::PercentText(Currency Value)
{
    return Value.IsZero() ? QString() : Value.ToPlainText(0);
}

// ---- Text properties -------------------------------------------------------

int32_t TExportingSchItem::PartNo() const
{
    // Only the direct parent is looked at. A line whose parent is not a part, or that has no
    // parent, answers 0.
    auto* Part = dynamic_cast<TExportingPart*>(ParentObject());
    return Part ? Part->PartNo() : 0;
}

QString TExportingSchItem::DateStrEx() const { return FDate.DateStr(); }

// FTime holds a number of items for calls, letters and emails and a number of minutes for the
// other rate classes, so the class decides how it is written. With FTime 90, a letters line gives
// "90", while a preparation line gives ninety minutes in hours and minutes.
QString TExportingSchItem::TimeStr() const
{
    // Zero gives empty text for both meanings of FTime, so this test can come before the rate
    // class is looked at.
    if (FTime == 0)
        return {};
    switch (FRateClass) {
    case rcTC:
    case rcLO:
    case rcLI:
    case rcRLO:
    case rcEmail:
        return QString::number(FTime);
    default:
        return MinutesToHMM(FTime);
    }
}

QString TExportingSchItem::RateStr() const { return MoneyOrEmpty(FRate); }
QString TExportingSchItem::BasicStr() const { return MoneyOrEmpty(FBasic); }
QString TExportingSchItem::EnhAmountStr() const { return MoneyOrEmpty(FEnhAmount); }
QString TExportingSchItem::ProfitStr() const { return MoneyOrEmpty(FProfit); }
QString TExportingSchItem::TotalStr() const { return MoneyOrEmpty(FTotal); }
QString TExportingSchItem::LumpSumStr() const { return MoneyOrEmpty(FLumpSum); }
QString TExportingSchItem::CounselStr() const { return MoneyOrEmpty(FCounsel); }
QString TExportingSchItem::DisbursementStr() const { return MoneyOrEmpty(FDisbursement); }
QString TExportingSchItem::ExpertStr() const { return MoneyOrEmpty(FExpert); }
QString TExportingSchItem::ExpertPrepRateStr() const { return MoneyOrEmpty(ExpertPrepRate()); }
QString TExportingSchItem::ExpertPrepCostStr() const { return MoneyOrEmpty(ExpertPrepCost()); }
QString TExportingSchItem::ExpertCourtRateStr() const { return MoneyOrEmpty(ExpertCourtRate()); }
QString TExportingSchItem::ExpertCourtCostStr() const { return MoneyOrEmpty(ExpertCourtCost()); }
QString TExportingSchItem::ExpertTravelCostsStr() const { return MoneyOrEmpty(ExpertTravelCosts()); }
QString TExportingSchItem::ExpertOtherCostsStr() const { return MoneyOrEmpty(ExpertOtherCosts()); }
QString TExportingSchItem::VatAmountStr() const { return MoneyOrEmpty(VATAmount()); }

// The two amounts are tested one by one and not as a sum. A disbursement of 50 with an expert
// amount of -50 is therefore still handed to the formatter, and only a line with neither amount is
// empty at once.
QString TExportingSchItem::CombinedDisbursementStr() const
{
    if (FDisbursement.IsZero() && FExpert.IsZero())
        return {};
    return FormatMoneyPattern(FDisbursement + FExpert, QString(), 0);
}

QString TExportingSchItem::EnhRateStr() const { return PercentText(FEnhRate); }
QString TExportingSchItem::SpecificEnhRateStr() const { return PercentText(FSpecificEnhRate); }
QString TExportingSchItem::VatRateStr() const { return PercentText(FVATRate); }

// The sign is added only to a figure, so a line without enhancement prints nothing and not a lone
// "%".
QString TExportingSchItem::EnhRateStrEx() const
{
    const QString S = EnhRateStr();
    return S.isEmpty() ? S : S + QLatin1Char('%');
}

// The blank mark stands only on a counsel disbursement whose amount is zero. A line of another
// work type with no counsel amount stays empty through CounselStr, so the mark does not spread
// over unrelated lines.
QString TExportingSchItem::CounselStrEx() const
{
    return FWorkType == ewtCounselDisb && FCounsel.IsZero() ? BlankMark() : CounselStr();
}

QString TExportingSchItem::DisbursementStrEx() const
{
    return FWorkType == ewtDisb && FDisbursement.IsZero() ? BlankMark() : DisbursementStr();
}

// Follows CounselStrEx: the work type says that an amount belongs here, and only then is a zero
// worth marking.
QString TExportingSchItem::ExpertStrEx() const
{
    return FWorkType == ewtExpert && FExpert.IsZero() ? BlankMark() : ExpertStr();
}

// Each work type is judged by its own amount alone: an ewtDisb line by FDisbursement, an ewtExpert
// line by FExpert. All other lines go on to the plain sum, which is empty when both amounts are
// zero.
QString TExportingSchItem::CombinedDisbursementStrEx() const
{
    if ((FWorkType == ewtDisb && FDisbursement.IsZero()) || (FWorkType == ewtExpert && FExpert.IsZero()))
        return BlankMark();
    return CombinedDisbursementStr();
}

// IsBlankDisb judges the line as a whole, so the total and the VAT text below turn into the mark
// together and not by their own amounts.
QString TExportingSchItem::TotalStrEx() const { return IsBlankDisb() ? BlankMark() : TotalStr(); }

QString TExportingSchItem::VatAmountStrEx() const { return IsBlankDisb() ? BlankMark() : VatAmountStr(); }

// A negative order means that the line has none. Zero is a real order and prints as "0".
QString TExportingSchItem::PartyOrderStr() const
{
    return FPartyOrder < 0 ? QString() : QString::number(FPartyOrder);
}

QString TExportingSchItem::BudgetTypeStr() const
{
    switch (FBudgetType) {
    case btPreBudget:
        return QStringLiteral("Pre-Budget");
    case btBudgeted:
        return QStringLiteral("Budgeted");
    case btNonBudgeted:
        return QStringLiteral("Non-Budgeted");
    }
    // A value outside the three cases gives empty text. The switch has no default, which lets a
    // compiler warn when a new budget type is added without its text.
    return {};
}

// The short texts are not just cut from the long ones: a budgeted line reads "Post" here and
// "Budgeted" in BudgetTypeStr.
QString TExportingSchItem::BudgetTypeShortStr() const
{
    switch (FBudgetType) {
    case btPreBudget:
        return QStringLiteral("Pre");
    case btBudgeted:
        return QStringLiteral("Post");
    case btNonBudgeted:
        return QStringLiteral("Non");
    }
    return {};
}

QString TExportingSchItem::ExpertAuthorityToExceedRateStr() const
{
    return ExpertAuthorityToExceedRate() ? QStringLiteral("Y") : QStringLiteral("N");
}

// Turns the group's name into its three letter code. The name must match exactly, including case,
// and a name that is not in the table is returned unchanged, so a caller may get a full name where
// it expects a code.
QString TExportingSchItem::ExpertGroupCode() const
{
    static const std::pair<const char*, const char*> Groups[] = {
        {"Medical", "MED"},       {"Psychologist", "PSO"},         {"Psychiatrist", "PSI"},
        {"Enquiry Agent", "ENQ"}, {"Accountant", "ACC"},           {"Structural Expert", "STR"},
        {"Media & IT", "MIT"},    {"Laboratory", "LAB"},           {"Traffic", "TRA"},
        {"Identification", "IDN"}, {"Independent Social Worker", "ISW"}, {"Interpreter", "INT"},
        {"Other", "OTH"},
    };
    for (const auto& [Group, Code] : Groups)
        if (ExpertGroup() == QLatin1String(Group))
            return QLatin1String(Code);
    return ExpertGroup();
}

// Works like ExpertGroupCode but ignores case. The code cannot be turned back into the type, since
// several types share one: the four accountant types all give "ACC".
QString TExportingSchItem::ExpertTypeCode() const
{
    // Whole names are compared, so a variant with words in brackets needs a row of its own.
    // "Surveyor" and "Surveyor (Housing Disrepair)" show why: they give "SUV" and "SUD".
    static const std::pair<const char*, const char*> Types[] = {
        {"A & E Consultant", "AEC"},
        {"Accident Reconstruction", "ACR"},
        {"Accountant", "ACC"},
        {"Accountant General Staff", "ACC"},
        {"Accountant Manager", "ACC"},
        {"Accountant Partner", "ACC"},
        {"Anaesthetist", "ANA"},
        {"Architect", "ARC"},
        {"Back calculations", "BAC"},
        {"Benefit Expert", "BEN"},
        {"Cardiologist", "CAR"},
        {"Cell telephone site analysis", "CEL"},
        {"Child psychologist", "CSO"},
        {"Child psychiatrist", "CSI"},
        {"Computer expert", "CRE"},
        {"Consultant engineer", "ENG"},
        {"Dentist", "DEN"},
        {"Dermatologist", "DRM"},
        {"Disability Consultant", "DIS"},
        {"DNA - test of sample", "DNA"},
        {"DNA - preparation of report", "DNA"},
        {"Doctor (GP)", "DGP"},
        {"Drug Expert", "DRG"},
        {"Employment consultant", "EMP"},
        {"Enquiry Agent", "ENQ"},
        {"ENT surgeon", "SEN"},
        {"Facial Mapping", "FME"},
        {"Fingerprint Expert", "FNG"},
        {"Fire Investigation", "FII"},
        {"Firearm Expert", "FIA"},
        {"Forensic Scientist", "FOR"},
        {"General surgeon", "SUR"},
        {"Geneticist", "GEN"},
        {"GP (records report)", "GRE"},
        {"Gynaecologist", "GYN"},
        {"Haematologist", "HAE"},
        {"Handwriting Expert", "HAN"},
        {"Independent Social Worker", "ISW"},
        {"Interpreter", "INT"},
        {"Lip reader / Signer", "LRS"},
        {"Mediator", "MEA"},
        {"Medical consultant", "MCN"},
        {"Medical microbiologist", "MIC"},
        {"Medical Report", "MRE"},
        {"Meteorologist", "MET"},
        {"Midwife", "MID"},
        {"Neonatologist", "NEO"},
        {"Neonatologist (non-clin neg cerebral palsy)", "NEO"},
        {"Neonatologist (clin neg cerebral palsy)", "NEO"},
        {"Neurologist", "NEU"},
        {"Neurologist (non-clin neg cerebral palsy)", "NEU"},
        {"Neurologist (clin neg cerebral palsy)", "NEU"},
        {"Neuropsychiatrist", "NEP"},
        {"Neuroradiologist", "NER"},
        {"Neuroradiologist (non-clin neg cerebral palsy)", "NER"},
        {"Neuroradiologist (clin neg cerebral palsy)", "NER"},
        {"Neurosurgeon", "NES"},
        {"Nursing expert", "NUR"},
        {"Obstetrician", "OBS"},
        {"Occupational therapist", "OCC"},
        {"Oncologist", "ONC"},
        {"Orthopaedic surgeon", "SOR"},
        {"Overnight Expenses", "OVE"},
        {"Paediatrician", "PAE"},
        {"Pathologist", "PAT"},
        {"Pharmacologist", "PHA"},
        {"Photocopying", "PHC"},
        {"Photographer", "PHG"},
        {"Physiotherapist", "PHY"},
        {"Plastic surgeon", "SPL"},
        {"Process server", "PSR"},
        {"Psychiatrist", "PSI"},
        {"Psychologist", "PSO"},
        {"Psychotherapist", "PST"},
        {"Radiologist", "RAD"},
        {"Rheumatologist", "RHE"},
        {"Risk assessment expert", "RAE"},
        {"Speech therapist", "SPE"},
        {"Surveyor (Non-Housing Disrepair)", "SUV"},
        {"Surveyor", "SUV"},
        {"Surveyor (Housing Disrepair)", "SUD"},
        {"Telecoms expert", "TEL"},
        {"Toxicologist", "TOX"},
        {"Transcripts", "TRC"},
        {"Translator", "TRL"},
        {"Urologist", "URO"},
        {"Vet", "VET"},
        {"Voice Recognition Expert", "VRE"},
        {"Expert - Other", "OTH"},
    };
    for (const auto& [Type, Code] : Types)
        if (ExpertType().compare(QLatin1String(Type), Qt::CaseInsensitive) == 0)
            return QLatin1String(Code);
    // A type that is not in the table passes through as its own code, in the case it was written
    // in.
    return ExpertType();
}

// Makes phase codes sort correctly as text. As plain text "P10" would come before "P3"; with the
// zero put in, "P3" becomes "P03" and comes first.
QString TExportingSchItem::PhaseCodeSort() const
{
    // The text "ZZZZ" puts lines without a phase after all the "P" codes.
    if (PhaseCode().isEmpty())
        return QStringLiteral("ZZZZ");
    // Only a capital P with exactly one digit is padded. "P12" already has two digits and is
    // returned as it is, as is a code of another form.
    if (PhaseCode().size() == 2 && PhaseCode()[0] == QLatin1Char('P') && PhaseCode()[1].isDigit())
        return QStringLiteral("P0") + PhaseCode()[1];
    return PhaseCode();
}

// Finds the name by the number in the code: "P3" gives 3 and so the third name, "Case Management
// Conference". The first character is not checked, but a code with a letter in second place gives
// 0 and therefore no name.
QString TExportingSchItem::PhaseName() const
{
    static const char* const Names[] = {"Initial and Pre-action protocol work",
                                        "Issue / Statements of Case",
                                        "Case Management Conference",
                                        "Disclosure",
                                        "Witness Statements",
                                        "Expert Reports",
                                        "Pre-Trial Review",
                                        "Trial Preparation",
                                        "Trial",
                                        "ADR / Settlement",
                                        "Interim Applications and Hearings (Interlocutory Applications)",
                                        "Funding",
                                        "Budgeting incl. costs estimates",
                                        "Costs Management Conference",
                                        "Costs Assessment"};
    if (PhaseCode().isEmpty())
        return {};
    const int32_t N = LineNumberAfterFirst(PhaseCode());
    // The names are counted from 1 and the array from 0. The upper bound 15 is the length of the
    // list above and must change with it; "P16" gives empty text.
    return N >= 1 && N <= 15 ? QLatin1String(Names[N - 1]) : QString();
}

// The coding bill comes from WorkUI, which must already exist: the code texts from here to
// ActivityExpenseName that use it do not test it for null.
QString TExportingSchItem::TaskDescription() const
{
    return kr::TaskDescription(TaskCode(), WorkUI->CodingBill());
}

QString TExportingSchItem::ActivityDescription() const
{
    return kr::ActivityDescription(ActivityCode(), 255, WorkUI->CodingBill());
}

// The same as TaskDescription, except that the placeholder "Unassigned" becomes empty.
// TaskDescription keeps that word.
QString TExportingSchItem::Taskname() const
{
    const QString S = TaskDescription();
    return S == QLatin1String("Unassigned") ? QString() : S;
}

// Passes the current PTA mode, where ActivityDescription passes a fixed 255, so the two can differ
// for one code. "Unassigned" is not filtered out here, unlike in Taskname and ExpenseName.
QString TExportingSchItem::ActivityName() const
{
    return kr::ActivityDescription(ActivityCode(), PTAMode(), WorkUI->CodingBill());
}

// Expense codes are looked up through the activity function, with the expense code in place of the
// activity code.
QString TExportingSchItem::ExpenseName() const
{
    const QString S = kr::ActivityDescription(ExpenseCode(), 255, WorkUI->CodingBill());
    return S == QLatin1String("Unassigned") ? QString() : S;
}

// The activity code goes first whenever it is filled. The expense is not tried when the activity's
// name turns out empty, so the choice depends on the codes and not on the texts found.
// ActivityExpenseSortSeq chooses in the same order.
QString TExportingSchItem::ActivityExpenseName() const
{
    if (!ActivityCode().isEmpty())
        return ActivityName();
    if (!ExpenseCode().isEmpty())
        return ExpenseName();
    return {};
}

int TExportingSchItem::PTAMode() const { return WorkUI->CurrentPTAMode(); }

// Puts two families of codes on one scale. A code starting with P sorts by its number, so "P3"
// gives 3; for other phase codes the letter after J in the task code counts, so task "JC20" gives
// 3 as well.
int32_t TExportingSchItem::PhaseSortSeq() const
{
    // An empty phase goes last even when the task code could have given a number, because the task
    // code is read only for a phase that is filled.
    if (PhaseCode().isEmpty())
        return kr::exportmodel::LastSortSeq;
    // The letter may be in either case. A P with no digit after it gives 0 and so sorts before
    // phase 1.
    if (PhaseCode()[0].toUpper() == QLatin1Char('P'))
        return LineNumberAfterFirst(PhaseCode());
    const QString Task = TaskCode().left(2).toUpper();
    // "JA" gives 1 and "JM" gives 13. The length is tested first because a task code may be empty
    // or a single character, and reading Task[1] would then be out of range.
    if (Task.size() == 2 && Task[0] == QLatin1Char('J') && Task[1] >= QLatin1Char('A') && Task[1] <= QLatin1Char('M'))
        return Task[1].unicode() - 'A' + 1;
    return kr::exportmodel::LastSortSeq;
}

// T codes sort by their own number. J codes sort by their place in the list below, counted from 1:
// "JA00" gives 1, "JA10" 2 and "JB00" 3.
int32_t TExportingSchItem::TaskSortSeq() const
{
    if (TaskCode().isEmpty())
        return kr::exportmodel::LastSortSeq;
    if (TaskCode()[0].toUpper() == QLatin1Char('T'))
        return LineNumberAfterFirst(TaskCode());
    // The order of this list is the sort order, so a code put in the middle moves every later one
    // up. The codes are matched in exact case, whereas the leading T above may be in either case.
    static const char* const Codes[] = {
        "JA00", "JA10", "JB00", "JB10", "JB20", "JB30", "JC00", "JC10", "JC20", "JC30", "JD00",
        "JD10", "JD20", "JE00", "JE10", "JE20", "JE30", "JE40", "JF00", "JF10", "JF20", "JF30",
        "JF40", "JG00", "JG10", "JG20", "JH00", "JH10", "JH20", "JH30", "JI00", "JI10", "JI20",
        "JI30", "JJ00", "JJ10", "JJ20", "JJ30", "JJ40", "JJ50", "JJ60", "JJ70", "JK00", "JK10",
        "JK20", "JL00", "JL10", "JL20", "JL30", "JM00", "JM10", "JM20", "JM30", "JM40"};
    for (int I = 0; I < static_cast<int>(std::size(Codes)); ++I)
        if (TaskCode() == QLatin1String(Codes[I]))
            return I + 1;
    return kr::exportmodel::LastSortSeq;
}

// Codes shorter than four characters sort by the number after the first, so "A7" gives 7. Longer
// codes have an order of their own: first the table is searched, then a run of codes that give
// their last two digits. Whatever matches neither goes last.
int32_t TExportingSchItem::ActivitySortSeq() const
{
    if (ActivityCode().isEmpty())
        return kr::exportmodel::LastSortSeq;
    if (ActivityCode().size() < 4)
        return LineNumberAfterFirst(ActivityCode());
    // The order follows the second column and not the code: "A112" gives 2 and so comes before
    // "A106" with 3. "A111" has 29, one past the run from 16 to 28 worked out below.
    static const std::pair<const char*, int32_t> Codes[] = {
        {"A112", 2},  {"A106", 3},  {"A113", 4},  {"A114", 5}, {"A107", 6}, {"A108", 7},
        {"A105", 8},  {"A129", 9},  {"A101", 10}, {"A102", 11}, {"A103", 12}, {"A104", 13},
        {"A109", 13}, {"A110", 14}, {"A111", 29},
    };
    for (const auto& [Code, N] : Codes)
        if (ActivityCode() == QLatin1String(Code))
            return N;
    // Handles the codes whose sort number is their own ending, so they need no row: "A120" gives
    // 20. The exact length matters, since "A1205" would otherwise pass for "A120".
    if (ActivityCode().size() == 4 && ActivityCode().startsWith(QLatin1String("A1"))) {
        bool Ok = false;
        const int Last = ActivityCode().mid(2, 2).toInt(&Ok);
        // The limits 16 and 28 keep this run clear of the table's numbers, which go up to 14 and
        // then to 29. A change to either side must keep them apart.
        if (Ok && ActivityCode()[2].isDigit() && ActivityCode()[3].isDigit() && Last >= 16 && Last <= 28)
            return Last;
    }
    return kr::exportmodel::LastSortSeq;
}

// Only codes starting with D or X, in either case, have a number: "X12" gives 12. The letter
// itself does not count, so "D4" and "X4" share the number 4 and sort as equals.
int32_t TExportingSchItem::ExpenseSortSeq() const
{
    if (ExpenseCode().isEmpty())
        return kr::exportmodel::LastSortSeq;
    const QChar First = ExpenseCode()[0].toUpper();
    if (First != QLatin1Char('D') && First != QLatin1Char('X'))
        return kr::exportmodel::LastSortSeq;
    return LineNumberAfterFirst(ExpenseCode());
}

// Puts activities and expenses into one order. Activities keep their own number and expenses are
// moved up by 1000, so "X12" gives 1012 and follows the activities that have a number in the
// table.
int32_t TExportingSchItem::ActivityExpenseSortSeq() const
{
    if (!ActivityCode().isEmpty())
        return ActivitySortSeq();
    if (!ExpenseCode().isEmpty()) {
        // An expense without a sort number stays last rather than wrapping.
        const int32_t N = ExpenseSortSeq();
        // The limit is lowered by 1000 instead of adding to N first, so the comparison cannot
        // overflow. A number within 1000 of LastSortSeq becomes LastSortSeq, and no result goes
        // beyond it.
        return N >= kr::exportmodel::LastSortSeq - 1000 ? kr::exportmodel::LastSortSeq : N + 1000;
    }
    // A line with neither code gets 0 and comes first, unlike in the single sort numbers above,
    // where an empty code goes last.
    return 0;
}

// ---- Formatted texts -------------------------------------------------------

QString TExportingSchItem::ProfitStrF(const QString& Format, int Padding) const
{
    return Money(FProfit, Format, Padding);
}

// The CLS and IP versions split one amount over two columns by FCLS. Just one of the pair passes
// the amount on and the other is empty, so a template can print both without showing it twice.
QString TExportingSchItem::ProfitCLSF(const QString& Format, int Padding) const
{
    return FCLS ? ProfitStrF(Format, Padding) : QString();
}

QString TExportingSchItem::ProfitIPF(const QString& Format, int Padding) const
{
    return FCLS ? QString() : ProfitStrF(Format, Padding);
}

// The work type is decisive here, unlike in CounselStr: a line that is neither a counsel
// disbursement nor a counsel attendance gives empty text even if FCounsel is filled.
QString TExportingSchItem::CounselStrF(const QString& Format, int Padding) const
{
    if (FWorkType == ewtCounselDisb)
        return FCounsel.IsZero() ? BlankMark() : Money(FCounsel, Format, Padding);
    // An attendance with a zero amount is left to the pattern and never gets the blank mark, which
    // is for disbursements only.
    if (FWorkType == ewtCounselAtts)
        return Money(FCounsel, Format, Padding);
    return {};
}

QString TExportingSchItem::CounselCLSF(const QString& Format, int Padding) const
{
    return FCLS ? CounselStrF(Format, Padding) : QString();
}

QString TExportingSchItem::CounselIPF(const QString& Format, int Padding) const
{
    return FCLS ? QString() : CounselStrF(Format, Padding);
}

// Covers ewtDisb lines alone. Expert lines are answered by ExpertStrF, and
// CombinedDisbursementStrF covers both kinds in one column.
QString TExportingSchItem::DisbursementStrF(const QString& Format, int Padding) const
{
    if (FWorkType != ewtDisb)
        return {};
    return FDisbursement.IsZero() ? BlankMark() : Money(FDisbursement, Format, Padding);
}

QString TExportingSchItem::ExpertStrF(const QString& Format, int Padding) const
{
    if (FWorkType != ewtExpert)
        return {};
    return FExpert.IsZero() ? BlankMark() : Money(FExpert, Format, Padding);
}

// The mark needs both amounts to be zero, whichever of the two work types the line has. If one is
// filled, the sum is printed: 0 and 80 give 80.
QString TExportingSchItem::CombinedDisbursementStrF(const QString& Format, int Padding) const
{
    if (FWorkType != ewtExpert && FWorkType != ewtDisb)
        return {};
    if (FDisbursement.IsZero() && FExpert.IsZero())
        return BlankMark();
    return Money(FDisbursement + FExpert, Format, Padding);
}

// The mark stands for a disbursement that is not yet known, so the amounts are tested along with
// the VAT. A disbursement of 100 with no VAT is a known figure, and its zero goes to the pattern.
QString TExportingSchItem::VatAmountStrF(const QString& Format, int Padding) const
{
    const bool DisbKind = FWorkType == ewtCounselDisb || FWorkType == ewtExpert || FWorkType == ewtDisb;
    if (DisbKind && FCounsel.IsZero() && FExpert.IsZero() && FDisbursement.IsZero() && VATAmount().IsZero())
        return BlankMark();
    return Money(VATAmount(), Format, Padding);
}

QString TExportingSchItem::VatAmountCLSF(const QString& Format, int Padding) const
{
    return FCLS ? VatAmountStrF(Format, Padding) : QString();
}

QString TExportingSchItem::VatAmountIPF(const QString& Format, int Padding) const
{
    return FCLS ? QString() : VatAmountStrF(Format, Padding);
}

// A lump sum line prints no rate here, even when FSpecificEnhRate is set. The rate is written with
// the money pattern although it is a percentage.
QString TExportingSchItem::SpecificEnhRateStrF(const QString& Format, int Padding) const
{
    return HasLumpSum() ? QString() : Money(FSpecificEnhRate, Format, Padding);
}

QString TExportingSchItem::OriginalDisbursementStr() const { return MoneyOrEmpty(OriginalDisbursement()); }

// Percentages are kept as Currency, so 100 percent is the same value as 100 pounds. With IfActive
// set, a full 100 percent is left out because it changes nothing; 50 still prints.
QString TExportingSchItem::PercentageStr(const QString& Format, bool IfActive) const
{
    if (IfActive && FPercentage == Currency::FromPounds(100))
        return {};
    return FormatNumberPattern(FPercentage, Format);
}

// ItemsRCStr and TimeRCStr read the same FTime, as a count for unitary lines and as minutes for
// hourly ones. At most one of them has text, so a template can place them side by side. Neither
// tests for a lump sum, as the ITEMS and TIME fields do.
QString TExportingSchItem::ItemsRCStr(const QString& Format) const
{
    return FCalcType == rccUnitary ? FormatIntegerPattern(FTime, Format) : QString();
}

QString TExportingSchItem::TimeRCStr(const QString& Format) const
{
    return FCalcType == rccHourly ? FormatMinutesPattern(FTime, Format) : QString();
}

QString TExportingSchItem::PartNoIfMulti(const QString& Format) const
{
    // The schedules above the line, whatever their document's class.
    TExportingPartOwner* Schedules = nullptr;
    // Climbs until it meets the nearest part owner. The test of Schedules ends the loop, so an
    // owner further up cannot replace the one found.
    for (TGridObject* Ob = ParentObject(); Ob && !Schedules; Ob = Ob->ParentObject())
        Schedules = dynamic_cast<TExportingPartOwner*>(Ob);
    // A number helps only where there are several parts. With a single part, or with no owner
    // above the line, the text stays empty.
    if (Schedules && Schedules->OwnerParts() && Schedules->OwnerParts()->Count() > 1)
        return FormatIntegerPattern(PartNo(), Format);
    return {};
}

// The line's own rate is printed, but only when the part reports varying rates. A line outside a
// part prints none.
QString TExportingSchItem::VatRateIfMultiStr(const QString& Format) const
{
    TExportingPart* Part = ExportingPart();
    return Part && Part->VaryingVatRate() ? FormatNumberPattern(FVATRate, Format) : QString();
}

// The category is left out when it equals the part's default, whatever the case of its letters. A
// line without a part has no default to compare with, so its category prints.
QString TExportingSchItem::CategoryNameNonDefault(const QString& Format) const
{
    if (auto* Part = dynamic_cast<TExportingPart*>(ExportingPart()))
        if (FCategoryName.compare(Part->DefaultCategory(), Qt::CaseInsensitive) == 0)
            return {};
    return RTFEscape(FCategoryName, Format);
}

// The name is escaped here already. That is why its field answers with LineAnswerRTF:
// LineAnswerEscaped would escape it a second time. The same holds for the short and the routine
// names.
QString TExportingSchItem::RateClassStr() const { return RTFEscape(QLatin1String(LineRateClassNames(FRateClass).Long)); }

QString TExportingSchItem::RateClassShortStr() const
{
    return RTFEscape(QLatin1String(LineRateClassNames(FRateClass).Short));
}

// Preparation is treated as the ordinary class and gets no bracketed note; advocacy, for instance,
// gives "(Advocacy)".
QString TExportingSchItem::RateClassStrEx() const
{
    return FRateClass == rcPreparation ? QString() : QStringLiteral("(") + RateClassStr() + QStringLiteral(")");
}

// Both conditions must hold: the class differs from the line's default, and the line says that its
// class may be shown.
QString TExportingSchItem::RateClassNonDefaultStr() const
{
    // The cheap test first: most lines have their default rate class.
    return FRateClass != DefaultRateClass() && ShowRateClass() ? RateClassStr() : QString();
}

QString TExportingSchItem::RateClassNonDefaultShortStr() const
{
    // The cheap test first: most lines have their default rate class.
    return FRateClass != DefaultRateClass() && ShowRateClass() ? RateClassShortStr() : QString();
}

// Gives the noun for a routine line, in the singular only when FTime is exactly 1: one call is
// "telephone call", while 0 and 3 both give "telephone calls". A class without a countable name
// gives empty text.
QString TExportingSchItem::RoutineTypeStr() const
{
    if (FDataType != dtPartyWorkROutines)
        return {};
    const TLineRateClassNames& Names = LineRateClassNames(FRateClass);
    return RTFEscape(QLatin1String(FTime == 1 ? Names.One : Names.Many));
}

// Prints a date only where it changes, by comparing with the item just before in the list. Three
// lines dated the 4th, 4th and 5th print the first and the third. The answer depends on the list's
// present order, so it holds only once the list is sorted.
QString TExportingSchItem::DateIfDifferent(const QString& Format) const
{
    if (FParentList) {
        auto* Own = dynamic_cast<const TExportingList*>(FParentList);
        // An export list offers its own search, IndexOfNear; any other list is searched with the
        // ordinary IndexOf.
        const int Index = Own ? Own->IndexOfNear(this) : FParentList->IndexOf(this);
        // This leaves out the first item, which has nothing before it, and a line that is not
        // found, whose index is negative. Both print their date, as does a line that follows an
        // item of another class.
        if (Index > 0)
            if (auto* Before = dynamic_cast<TExportingSchItem*>(FParentList->GetItem(Index - 1));
                Before && Before->Date()->IsSameDate(FDate))
                return {};
    }
    return FDate.FormatDate(Format);
}

// ---- Template conditions and data fields -----------------------------------

bool TExportingSchItem::EvaluateExportCondition(TExportingTemplate* T, const QString& Field)
{
    bool Answer = false;
    // The funding conditions are tried first and need a template. The return value says whether
    // the field is one of them and Answer holds the result, so a known condition that is false
    // still ends here and does not reach the base class.
    if (T && kr::TemplateFundingCondition(T, Field, Answer))
        return Answer;
    return TkrObj::EvaluateExportCondition(T, Field);
}

// One table serves every line: it is built at the first call, and each entry receives the line as
// a parameter instead of capturing it. The helper lambdas are static so that the entries can use
// them without a capture.
const TDataFieldTable<TExportingSchItem::TFieldAnswer>& TExportingSchItem::DataFields()
{
    using L = TExportingSchItem;
    using TF = TExportingTemplate*;
    using S = const QString&;
    // Time and items print only for a timed line that is no lump sum.
    static constexpr auto Timed = [](const L& I) { return I.FTime != 0 && !I.HasLumpSum(); };
    // The seven markers print a property phrase's simple text.
    static constexpr auto Marker = [](bool Condition, TF T, kr::exportmodel::TPropertyPhraseGetter Which) {
        // An unset marker and a missing template both give the default answer, so the phrase is
        // looked up only when it is going to be printed.
        if (!Condition || !T)
            return TDataAnswer();
        return LineAnswerPlain(kr::exportmodel::TemplatePropertySimpleText(T, Which));
    };
    // The width of the container's figures, which walks up to the
    // container, worked out only for a pattern that pads with it.
    static constexpr auto Pad = [](L& I, S F) { return FormatMoneyPatternPads(F) ? I.Padding() : 0; };
    // A figure padded to its container's width; an empty one never asks
    // for the width.
    static constexpr auto PaddedMoney = [](L& I, Currency Value, S F) {
        if (Value.IsZero() && !FormatMoneyPatternShowsZero(F))
            return QString();
        return I.Money(Value, F, Pad(I, F));
    };
    // The wrapper must fit the state of the text. DATE uses FormatDateRTF and so answers with
    // LineAnswerRTF, while DATEIFDIFFERENT uses FormatDate and still has to be escaped. Field
    // names do not always follow the methods: DISBURSEMENTAMOUNT includes expert amounts, and
    // DISBURSEMENTLESSEXPERTAMOUNT is the one that calls DisbursementStrF.
    static const TDataFieldTable<TFieldAnswer> Fields = {
        {u"ACTIVITYCODE", [](L& I, TF, S) { return LineAnswerEscaped(I.ActivityCode()); }},
        {u"ACTIVITYDESCRIPTION", [](L& I, TF, S) { return LineAnswerPlain(I.ActivityDescription()); }},
        {u"AMOUNT", [](L& I, TF, S F) { return LineAnswerRTF(I.ProfitStrF(F, Pad(I, F))); }},
        {u"PROFITAMOUNT", [](L& I, TF, S F) { return LineAnswerRTF(I.ProfitStrF(F, Pad(I, F))); }},
        {u"AMOUNTCLS", [](L& I, TF, S F) { return LineAnswerRTF(I.ProfitCLSF(F, Pad(I, F))); }},
        {u"AMOUNTIP", [](L& I, TF, S F) { return LineAnswerRTF(I.ProfitIPF(F, Pad(I, F))); }},
        {u"BASICAMOUNT", [](L& I, TF, S F) { return LineAnswerRTF(PaddedMoney(I, I.FBasic, F)); }},
        {u"CATEGORYNAME", [](L& I, TF, S) { return LineAnswerPlain(I.FCategoryName); }},
        {u"CATEGORYNAME1", [](L& I, TF, S) { return LineAnswerPlain(I.FCategoryName); }},
        {u"CATEGORYNAME2", [](L& I, TF, S) { return LineAnswerPlain(I.CategoryName2()); }},
        {u"CATEGORYNAME3", [](L& I, TF, S) { return LineAnswerPlain(I.CategoryName3()); }},
        {u"CATEGORYNAMENONDEFAULT", [](L& I, TF, S F) { return LineAnswerRTF(I.CategoryNameNonDefault(F)); }},
        {u"CATEGORYORDER", [](L& I, TF, S F) { return LineAnswerRTF(FormatIntegerPattern(I.FCategoryOrder, F)); }},
        {u"CODE", [](L& I, TF, S) { return LineAnswerPlain(I.FCode); }},
        {u"COUNSELAMOUNT", [](L& I, TF, S F) { return LineAnswerRTF(I.CounselStrF(F, Pad(I, F))); }},
        {u"DATATYPE", [](L& I, TF, S) { return LineAnswerPlain(kr::DataTypeStr(I.FDataType, false)); }},
        {u"DATE", [](L& I, TF, S F) { return LineAnswerRTF(I.FDate.FormatDateRTF(F)); }},
        {u"DATEIFDIFFERENT", [](L& I, TF, S F) { return LineAnswerEscaped(I.DateIfDifferent(F)); }},
        {u"DATEPAID", [](L& I, TF, S F) { return LineAnswerRTF(I.DatePaid()->FormatDateRTF(F)); }},
        {u"DESCRIPTION", [](L& I, TF, S) { return LineAnswerPlain(I.Description()); }},
        {u"DISBURSEMENTAMOUNT",
         [](L& I, TF, S F) { return LineAnswerRTF(I.CombinedDisbursementStrF(F, Pad(I, F))); }},
        {u"DISBURSEMENTLESSEXPERTAMOUNT",
         [](L& I, TF, S F) { return LineAnswerRTF(I.DisbursementStrF(F, Pad(I, F))); }},
        {u"DRAFTSMANAMOUNT",
         [](L& I, TF, S F) { return LineAnswerRTF(PaddedMoney(I, I.DraftsmanAmount(), F)); }},
        {u"ENHAMOUNT", [](L& I, TF, S F) { return LineAnswerRTF(PaddedMoney(I, I.FEnhAmount, F)); }},
        {u"ENHRATE", [](L& I, TF, S F) { return LineAnswerRTF(FormatNumberPattern(I.FEnhRate, F)); }},
        {u"ESTIMATED", [](L& I, TF T, S) { return Marker(I.FEstimated, T, &TPropertyPhrases::Estimated); }},
        {u"EXPERT", [](L& I, TF T, S) { return Marker(!I.FExpert.IsZero(), T, &TPropertyPhrases::Expert); }},
        {u"EXPERTAMOUNT", [](L& I, TF, S F) { return LineAnswerRTF(I.ExpertStrF(F, Pad(I, F))); }},
        {u"FEEEARNERINITIALS", [](L& I, TF, S) { return LineAnswerPlain(I.FFeeEarnerInitials); }},
        {u"FEEEARNERNAME", [](L& I, TF, S) { return LineAnswerPlain(I.FFeeEarnerName); }},
        {u"HEADER", [](L& I, TF, S) { return LineAnswerEscaped(I.FHeader); }},
        {u"INITIALS", [](L& I, TF, S) { return LineAnswerPlain(I.Initials()); }},
        {u"INVOICE", [](L& I, TF T, S) { return Marker(I.Invoice(), T, &TPropertyPhrases::Invoice); }},
        {u"INVOICENO", [](L& I, TF, S) { return LineAnswerPlain(I.InvoiceNo()); }},
        {u"INVOICEDATE", [](L& I, TF, S F) { return LineAnswerRTF(I.InvoiceDate()->FormatDateRTF(F)); }},
        {u"ITEMS",
         [](L& I, TF, S F) {
             // Writes FTime as a plain number, while TIME writes the same value as minutes. The
             // rate class is not consulted, so the template must choose the field that suits the
             // line; ITEMSRC and TIMERC choose by the calculation type.
             return Timed(I) ? LineAnswerRTF(FormatIntegerPattern(I.FTime, F)) : TDataAnswer();
         }},
        {u"ITEMSRC", [](L& I, TF, S F) { return LineAnswerRTF(I.ItemsRCStr(F)); }},
        {u"LEADER", [](L& I, TF T, S) { return Marker(I.FLeader, T, &TPropertyPhrases::LeadingCounsel); }},
        {u"LUMPSUM", [](L& I, TF, S F) { return LineAnswerRTF(PaddedMoney(I, I.FLumpSum, F)); }},
        {u"NATURALORDER", [](L& I, TF, S F) { return LineAnswerRTF(FormatIntegerPattern(I.FNaturalOrder, F)); }},
        {u"ORIGINALDISBURSEMENTAMOUNT",
         [](L& I, TF, S F) { return LineAnswerRTF(PaddedMoney(I, I.OriginalDisbursement(), F)); }},
        {u"PAID", [](L& I, TF T, S) { return Marker(I.Paid(), T, &TPropertyPhrases::Paid); }},
        {u"PARTNO", [](L& I, TF, S F) { return LineAnswerRTF(FormatIntegerPattern(I.PartNo(), F)); }},
        {u"PARTNOIFMULTI", [](L& I, TF, S F) { return LineAnswerRTF(I.PartNoIfMulti(F)); }},
        {u"PARTYNAME", [](L& I, TF, S) { return LineAnswerPlain(I.FPartyName); }},
        {u"PAYEE", [](L& I, TF, S) { return LineAnswerPlain(I.Payee()); }},
        {u"PERCENTAGE", [](L& I, TF, S F) { return LineAnswerRTF(I.PercentageStr(F, false)); }},
        {u"PERCENTAGEIFACTIVE", [](L& I, TF, S F) { return LineAnswerRTF(I.PercentageStr(F, true)); }},
        {u"PRINTOUT", [](L& I, TF T, S) { return Marker(I.FPrintOut, T, &TPropertyPhrases::PrintOut); }},
        {u"RATE", [](L& I, TF, S F) { return LineAnswerRTF(FormatNumberPattern(I.FRate, F)); }},
        {u"RATECLASS", [](L& I, TF, S) { return LineAnswerRTF(I.RateClassStr()); }},
        {u"RATECLASSNONDEFAULT", [](L& I, TF, S) { return LineAnswerRTF(I.RateClassNonDefaultStr()); }},
        {u"RATECLASSSHORT", [](L& I, TF, S) { return LineAnswerRTF(I.RateClassShortStr()); }},
        {u"RATECLASSNONDEFAULTSHORT", [](L& I, TF, S) { return LineAnswerRTF(I.RateClassNonDefaultShortStr()); }},
        {u"RECEIPT", [](L& I, TF T, S) { return Marker(I.Receipt(), T, &TPropertyPhrases::Receipt); }},
        {u"ROUTINETYPE", [](L& I, TF, S) { return LineAnswerRTF(I.RoutineTypeStr()); }},
        {u"SPECIFICENHRATE", [](L& I, TF, S F) { return LineAnswerRTF(I.SpecificEnhRateStrF(F, Pad(I, F))); }},
        {u"TASKCODE", [](L& I, TF, S) { return LineAnswerEscaped(I.TaskCode()); }},
        {u"TASKDESCRIPTION", [](L& I, TF, S) { return LineAnswerPlain(I.TaskDescription()); }},
        {u"TIME",
         [](L& I, TF, S F) {
             return Timed(I) ? LineAnswerRTF(FormatMinutesPattern(I.FTime, F)) : TDataAnswer();
         }},
        {u"TIMEEQUIVALENT",
         [](L& I, TF, S F) {
             // The test is on the recorded FTime and not on the equivalent, so a line with no time
             // prints nothing here whatever TimeEquivalent would give.
             return Timed(I) ? LineAnswerRTF(FormatMinutesPattern(I.TimeEquivalent(), F)) : TDataAnswer();
         }},
        {u"TIMERC", [](L& I, TF, S F) { return LineAnswerRTF(I.TimeRCStr(F)); }},
        {u"TOTALAMOUNT", [](L& I, TF, S F) { return LineAnswerRTF(PaddedMoney(I, I.FTotal, F)); }},
        {u"VAT", [](L& I, TF, S F) { return LineAnswerRTF(I.VatAmountStrF(F, Pad(I, F))); }},
        {u"VATAMOUNT", [](L& I, TF, S F) { return LineAnswerRTF(I.VatAmountStrF(F, Pad(I, F))); }},
        {u"VATCLS", [](L& I, TF, S F) { return LineAnswerRTF(I.VatAmountCLSF(F, Pad(I, F))); }},
        {u"VATIP", [](L& I, TF, S F) { return LineAnswerRTF(I.VatAmountIPF(F, Pad(I, F))); }},
        {u"VATRATE", [](L& I, TF, S F) { return LineAnswerRTF(FormatNumberPattern(I.FVATRate, F)); }},
        {u"VATRATEIFMULTI", [](L& I, TF, S F) { return LineAnswerRTF(I.VatRateIfMultiStr(F)); }},
    };
    return Fields;
}

// The line's own table goes first, so a field it shares with the base class is answered here.
// PreText, PostText and Obj are not used by the table's entries and matter only to the base class.
TDataAnswer TExportingSchItem::TranslateDataObj(TExportingTemplate* T, const QString& PreText,
                                                const QString& PostText, const QString& Obj,
                                                const QString& Field, const QString& Format)
{
    if (const auto Answer = DataFields().Find(Field))
        return Answer(*this, T, Format);
    return TkrObj::TranslateDataObj(T, PreText, PostText, Obj, Field, Format);
}

// The test is for the exact class, since a dynamic_cast would accept derived classes too. Those
// get an empty route here and not a direct way to a table entry that their own TranslateDataObj
// might have replaced.
TDataFieldRoute TExportingSchItem::RouteDataField(const QString& Field)
{
    // A derived class may answer any field its own way.
    if (typeid(*this) != typeid(TExportingSchItem))
        return {};
    return OwnFieldRoute(Field);
}

// Does not test the class, so a caller must know that the table's answer holds for this object. A
// field missing from the table is passed on as the empty result of Find, with TkrObj named as the
// base class, the same one that TranslateDataObj falls back on.
TDataFieldRoute TExportingSchItem::OwnFieldRoute(const QString& Field)
{
    return DataFieldRoute<TkrObj>(DataFields().Find(QStringView(Field)));
}
