/*
 * Pins down the static lookups of TCodeLookup: the kind of a code, the rows of its pick lists, the
 * names of codes, and the conversions between J codes and the new-bill, Court of Protection and US
 * codes. Most tests run a table of inputs and expected answers through one function and stream the
 * input, so a failure names its row. Where two functions are inverses, a loop walks the rows by
 * index until the lookup returns false and converts each one there and back. The current mode is
 * the one piece of shared state. Tests that depend on it install a ScopedHubMode, and the rest
 * count on the earlier source being back in place.
 */
#include "reference/codetables/codelookup.h"
#include "tests/support/testvalues.h"
#include "tests/support/utf8.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using kr::test::Q;

// Installs a current bill's mode for the lifetime of the object.
class ScopedHubMode
{
public:
    // The previous source is kept, so that the destructor can put it back.
    explicit ScopedHubMode(uint8_t Mode)
    {
        // The mode is set before the source is installed, so a call to the source can't return the
        // value of an earlier object.
        Current = Mode;
        FPrevious = kr::InstallCurrentPTAModeSource([] { return Current; });
    }
    // Restoring here rather than at the end of a test means the hub's source also comes back when
    // an ASSERT leaves the test early.
    ~ScopedHubMode() { kr::InstallCurrentPTAModeSource(FPrevious); }

private:
    // Static because the lambda captures nothing and can't reach a member of the object. All
    // objects therefore share one value, and the tests hold one object at a time.
    static inline uint8_t Current = 0;
    kr::CurrentPTAModeSource FPrevious;
};

// The kind follows from the whole code and not just its first letter.
TEST(CodeLookup, KindsOfCodes)
{
    // JA00 is a phase and JA10 a task of it. New-bill codes count too: P1 is a phase, T33 a task
    // and X1 an expense. An unknown number (P99, C99), a wrong length (A, A1011) or letters in
    // place of digits (JAXX) gives uctNone.
    const std::pair<const char*, TUTBMSCodeType> Cases[] = {
        {"JA00", uctPhase},    {"JA10", uctUKTask},   {"ja10", uctUKTask},  {"L110", uctUSTask},
        {"A101", uctActivity}, {"X1", uctExpense},    {"P1", uctPhase},     {"T33", uctUKTask},
        {"C10", uctActivity},  {"D1", uctExpense},    {"d01", uctExpense},  {"x146", uctExpense},
        {"C99", uctNone},      {"Q123", uctNone},     {"JAXX", uctNone},    {"J100", uctNone},
        {"", uctNone},         {"A", uctNone},        {"A1011", uctNone},   {"P99", uctNone},
    };
    for (const auto& [Code, Kind] : Cases)
        EXPECT_EQ(TCodeLookup::CodeType(Q(Code)), Kind) << Code;
}

TEST(CodeLookup, Flags)
{
    // The capital matters only to this test of a phase: CodeType above takes ja10 as readily as
    // JA10.
    EXPECT_TRUE(TCodeLookup::IsPhaseCode(Q("JA00")));
    EXPECT_FALSE(TCodeLookup::IsPhaseCode(Q("ja00"))); // the J is tested as a capital
    EXPECT_FALSE(TCodeLookup::IsPhaseCode(Q("JA10")));
    EXPECT_FALSE(TCodeLookup::IsPhaseCode(Q("JA0")));

    // Either side of a Court of Protection pair qualifies, the J code (A507, X114) as well as the
    // code it converts to (C10, D01).
    for (const char* Code : {"A507", "a509", "X114", "X115", "D01", "c10"})
        EXPECT_TRUE(TCodeLookup::IsCOPCode(Q(Code))) << Code;
    // The match is on the two-digit form, so D1 fails here although CodeType calls it an expense.
    // C14 fails too, though JCodeToCOPCode hands it out for A101.
    for (const char* Code : {"X101", "D1", "", "C14"})
        EXPECT_FALSE(TCodeLookup::IsCOPCode(Q(Code))) << Code;

    // Narrower than IsCOPCode: X114 has a Court of Protection equivalent but is in use elsewhere
    // too, so it passes there and fails here.
    for (const char* Code : {"X511", "A507", "A509", "X501"})
        EXPECT_TRUE(TCodeLookup::IsCOPOnlyCode(Q(Code))) << Code;
    for (const char* Code : {"X114", "D01", "X505", ""})
        EXPECT_FALSE(TCodeLookup::IsCOPOnlyCode(Q(Code))) << Code;

    // The name is a negative, so false marks the codes of the group. The rows sit on its upper
    // edges: A128 and X143 are in, A129 and X144 are out.
    for (const char* Code : {"A115", "a128", "X143", "X118"})
        EXPECT_FALSE(TCodeLookup::IsNotUSCompCode(Q(Code))) << Code;
    // Text that is no code at all, such as the empty string, also counts as outside the group.
    for (const char* Code : {"A101", "A129", "X144", ""})
        EXPECT_TRUE(TCodeLookup::IsNotUSCompCode(Q(Code))) << Code;

    // Holds for J codes with a new-bill code of their own, in either case.
    for (const char* Code : {"A109", "x146", "X148"})
        EXPECT_TRUE(TCodeLookup::JCodeActExpHasNewBillEquivalent(Q(Code))) << Code;
    // Being convertible is not enough: JCodeToNewBillCode turns X102 into X10, yet X102 fails
    // here. JA10 converts to T33 but is a task, and this question is about activities and
    // expenses.
    for (const char* Code : {"A111", "X102", "JA10", "P1"})
        EXPECT_FALSE(TCodeLookup::JCodeActExpHasNewBillEquivalent(Q(Code))) << Code;
}

TEST(CodeLookup, PickListRows)
{
    // The strings are reused from call to call, so each check reads what the latest successful
    // lookup left in them.
    QString Code, Name, Other;
    ASSERT_TRUE(TCodeLookup::GetCodeAndDescription(0, Code, Name));
    EXPECT_EQ(Code, "JA00");
    EXPECT_EQ(Name, "Funding");
    // Index 139 is the last row and 140 the first one past it, which fixes the size of the list at
    // 140.
    ASSERT_TRUE(TCodeLookup::GetCodeAndDescription(139, Code, Name));
    EXPECT_EQ(Code, "X511");
    EXPECT_EQ(Name, "Other Disbursements");
    // Read last on purpose: it leaves A101 in Code, which the two failing lookups must not
    // disturb.
    ASSERT_TRUE(TCodeLookup::GetCodeAndDescription(54, Code, Name));
    EXPECT_EQ(Code, "A101");
    EXPECT_FALSE(TCodeLookup::GetCodeAndDescription(140, Code, Name));
    EXPECT_FALSE(TCodeLookup::GetCodeAndDescription(-1, Code, Name));
    EXPECT_EQ(Code, "A101"); // untouched by a failed lookup

    // Task rows are numbered on their own from 0 to 40, without the phases. Row 0 is therefore
    // JA10 here and JA00 in the full list, both named Funding.
    ASSERT_TRUE(TCodeLookup::GetTaskCodeAndDescription(0, Code, Name));
    EXPECT_EQ(Code, "JA10");
    EXPECT_EQ(Name, "Funding");
    ASSERT_TRUE(TCodeLookup::GetTaskCodeAndDescription(40, Code, Name));
    EXPECT_EQ(Code, "JM40");
    EXPECT_EQ(Name, "Post Assessment Work (excluding Hearings)");
    EXPECT_FALSE(TCodeLookup::GetTaskCodeAndDescription(41, Code, Name));

    QString Description;
    // The index counts within one kind: two activity rows (0 and 1) and thirteen expense rows (0
    // to 12). A kind without such rows, like uctPhase, fails at index 0.
    ASSERT_TRUE(TCodeLookup::GetCopCodeAndDescription(uctActivity, 1, Code, Other, Description));
    EXPECT_EQ(Code, "A509");
    EXPECT_EQ(Other, "C11");
    EXPECT_EQ(Description, "Arranging Cheque Payments");
    EXPECT_FALSE(TCodeLookup::GetCopCodeAndDescription(uctActivity, 2, Code, Other, Description));
    ASSERT_TRUE(TCodeLookup::GetCopCodeAndDescription(uctExpense, 12, Code, Other, Description));
    EXPECT_EQ(Code, "X511");
    EXPECT_EQ(Other, "D13");
    EXPECT_FALSE(TCodeLookup::GetCopCodeAndDescription(uctExpense, 13, Code, Other, Description));
    EXPECT_FALSE(TCodeLookup::GetCopCodeAndDescription(uctPhase, 0, Code, Other, Description));

    // The same scheme for the new bill, with ten activity rows and fifteen expense rows. The
    // expenses stop at X15, because the catch-all X16 stands for no single J code and has no row.
    ASSERT_TRUE(TCodeLookup::GetNBCodeAndDescription(uctActivity, 9, Code, Other, Description));
    EXPECT_EQ(Code, "A101");
    EXPECT_EQ(Other, "A10");
    EXPECT_EQ(Description, "Plan, Prepare, Draft, Review");
    EXPECT_FALSE(TCodeLookup::GetNBCodeAndDescription(uctActivity, 10, Code, Other, Description));
    ASSERT_TRUE(TCodeLookup::GetNBCodeAndDescription(uctExpense, 0, Code, Other, Description));
    EXPECT_EQ(Code, "X146");
    EXPECT_EQ(Other, "X1");
    EXPECT_EQ(Description, "Counsel's Fees");
    ASSERT_TRUE(TCodeLookup::GetNBCodeAndDescription(uctExpense, 14, Code, Other, Description));
    EXPECT_EQ(Other, "X15");
    EXPECT_FALSE(TCodeLookup::GetNBCodeAndDescription(uctExpense, 15, Code, Other, Description));
    EXPECT_FALSE(TCodeLookup::GetNBCodeAndDescription(uctUKTask, 0, Code, Other, Description));
    // A negative index is refused like one past the end.
    EXPECT_FALSE(TCodeLookup::GetNBCodeAndDescription(uctActivity, -1, Code, Other, Description));

    // These names run parallel to the thirteen Court of Protection expense rows, so index 12 is
    // the name that belongs to D13.
    ASSERT_TRUE(TCodeLookup::GetCOPmodeExpenseName(0, Name));
    EXPECT_EQ(Name, "Travel Expenses");
    ASSERT_TRUE(TCodeLookup::GetCOPmodeExpenseName(12, Name));
    EXPECT_EQ(Name, "Other Disbursements");
    EXPECT_FALSE(TCodeLookup::GetCOPmodeExpenseName(13, Name));
}

// Each function has its own answer for a code it doesn't know: an empty string, a catch-all name
// or a shorter text.
TEST(CodeLookup, NamesOfCodes)
{
    // Phases and tasks are both accepted, in J or new-bill form: T33 stands for JA10 and so yields
    // Funding. Activities yield an empty string.
    EXPECT_EQ(TCodeLookup::TaskDescription(Q("P1")), "Initial and Pre-Action Protocol Work");
    EXPECT_EQ(TCodeLookup::TaskDescription(Q("T33")), "Funding");
    EXPECT_EQ(TCodeLookup::TaskDescription(Q("jl30")), "Judgment and post-trial activity");
    EXPECT_EQ(TCodeLookup::TaskDescription(Q("A101")), "");
    EXPECT_EQ(TCodeLookup::TaskDescription(Q("L110")), ""); // a US task has no row of its own
    EXPECT_EQ(TCodeLookup::TaskDescription(Q("")), "");

    // The double space is part of the table's text and has to match exactly.
    EXPECT_EQ(TCodeLookup::GetDescription(Q("x133")),
              "Private Investigators,  Investigative Reports and Investigation Fees");
    EXPECT_EQ(TCodeLookup::GetDescription(Q("P1")), ""); // no conversion
    EXPECT_EQ(TCodeLookup::GetDescription(Q("JF40")),
              "Inspection and review of the other side's disclosure for work undertaken after "
              "exchange of disclosure lists.");

    // A long text is returned where the table has one, otherwise the plain name, and an empty
    // string for an unknown code.
    EXPECT_EQ(TCodeLookup::GetFullDescription(Q("JA10")),
              "All work relating to reviewing funding options and securing funding.");
    EXPECT_EQ(TCodeLookup::GetFullDescription(Q("a102")), "Any legal or factual research associated with the matter");
    EXPECT_EQ(TCodeLookup::GetFullDescription(Q("JA00")), "Funding"); // falls back to the name
    EXPECT_EQ(TCodeLookup::GetFullDescription(Q("X504")), "COP Expense");
    EXPECT_EQ(TCodeLookup::GetFullDescription(Q("A507")), "COP Activity");
    EXPECT_EQ(TCodeLookup::GetFullDescription(Q("Z999")), "");
    {
        // In Court of Protection mode a code with an equivalent answers with that code instead of
        // a text, while X101 keeps its usual wording. The block ends the mode before the checks
        // that follow.
        const ScopedHubMode COP(kr::ptaCOP);
        EXPECT_EQ(TCodeLookup::GetFullDescription(Q("A507")), "C10");
        EXPECT_EQ(TCodeLookup::GetFullDescription(Q("X114")), "D01");
        EXPECT_EQ(TCodeLookup::GetFullDescription(Q("a507")), "COP Activity"); // the A is tested as a capital
        EXPECT_EQ(TCodeLookup::GetFullDescription(Q("X101")), "Copies/Hard Copy Prints/Printing-Black & White (Internal)");
    }

    // The number may lack its leading zero, so d4 reads as D04. An unknown C code falls back to
    // Other Activity, but an unknown D code gives an empty string.
    EXPECT_EQ(TCodeLookup::COPCodeDescription(Q("C10")), "Arranging Electronic Payments");
    EXPECT_EQ(TCodeLookup::COPCodeDescription(Q("c99")), "Other Activity");
    EXPECT_EQ(TCodeLookup::COPCodeDescription(Q("D04")), "Court Fees");
    EXPECT_EQ(TCodeLookup::COPCodeDescription(Q("d4")), "Court Fees");
    EXPECT_EQ(TCodeLookup::COPCodeDescription(Q("D99")), "");
    EXPECT_EQ(TCodeLookup::COPCodeDescription(Q("")), "");

    // An empty code and X16 both read as Other, whereas an unknown J code such as X999 gives an
    // empty string.
    EXPECT_EQ(TCodeLookup::GetNBExpense(Q("")), "Other");
    EXPECT_EQ(TCodeLookup::GetNBExpense(Q("X1")), "Counsel's Fees");
    EXPECT_EQ(TCodeLookup::GetNBExpense(Q("x146")), "Counsel's Fees");
    EXPECT_EQ(TCodeLookup::GetNBExpense(Q("X16")), "Other");
    EXPECT_EQ(TCodeLookup::GetNBExpense(Q("X999")), "");
}

// One row for ActivityExpenseDescription, where the same code can read differently in each mode.
struct DescriptionCase
{
    const char* Code;
    // The raw number the function takes. The value 255 stays out of the table because its answer
    // depends on the hub and not on the row.
    uint8_t Mode;
    const char* Expected;
};

TEST(CodeLookup, ActivityAndExpenseWording)
{
    // A102 shows the effect of the mode: mode 1 merges it into Plan, Prepare, Draft, Review, mode
    // 2 gives its own name and mode 3 would use Court of Protection wording. D and C codes read
    // the same in the modes tried here. X1 in mode 2 becomes X146 first and then takes that code's
    // name, Outside Counsel Charges (Local).
    const DescriptionCase Cases[] = {
        {"A102", 1, "Plan, Prepare, Draft, Review"},
        {"a104", 1, "Plan, Prepare, Draft, Review"},
        {"A102", 2, "Research"},
        {"A102", 0, "Research"},
        {"A105", 1, "Communicate (internally within legal team)"},
        {"A101", 3, "Other Activity"},
        {"A507", 3, "Arranging Electronic Payments"},
        {"X102", 1, "Copying/Imaging"},
        {"X102", 3, "Other Disbursements"},
        {"X102", 2, "Copies/Hard Copy Prints/Printing-Colour (Internal)"},
        {"X999", 1, "Other"},
        {"X115", 3, "Travel Expenses"},
        {"D04", 0, "Court Fees"},
        {"D04", 1, "Court Fees"},
        {"D04", 3, "Court Fees"},
        {"C11", 2, "Arranging Cheque Payments"},
        {"C14", 2, "Other Activity"},
        {"A1", 2, "Appear For/Attend"},   // a new-bill code is converted first
        {"A9", 1, "Billable Travel Time"},
        {"X1", 1, "Counsel's Fees"},
        {"X1", 2, "Outside Counsel Charges (Local)"},
        {"JA10", 2, ""},
        {"", 1, ""},
        {"Q1", 1, ""},
    };
    // The cast to int makes the message print a number, since a uint8_t is streamed as a
    // character.
    for (const DescriptionCase& Case : Cases)
        EXPECT_EQ(TCodeLookup::ActivityExpenseDescription(Q(Case.Code), Case.Mode), Q(Case.Expected))
            << Case.Code << " in mode " << int(Case.Mode);

    // 255 is the hub's mode: new-bill phases when no bill is open.
    EXPECT_EQ(TCodeLookup::ActivityExpenseDescription(Q("A102"), kr::ptaCurrentMode), "Plan, Prepare, Draft, Review");
    // Declared after the check above, which needs the hub without a bill, and in force until the
    // test ends.
    const ScopedHubMode JCodes(kr::ptaJCodes);
    EXPECT_EQ(TCodeLookup::ActivityExpenseDescription(Q("A102"), kr::ptaCurrentMode), "Research");
}

// Names match in any case, and a name shared by several codes gives one fixed code.
TEST(CodeLookup, CodesOfNames)
{
    // Copying/Imaging is the new-bill wording of X102 as well, but the answer is X101. Likewise
    // Travel Expenses gives X114 and not X115. Both spellings of the experts' fees lead to X144.
    const std::pair<const char*, const char*> Cases[] = {
        {"Court Fees", "X117"},
        {"Copying/Imaging", "X101"},
        {"Other", "A111"}, // the code-table name is found before the new-bill names
        {"Research", "A102"},
        {"research", "A102"},
        {"Plan, Prepare, Draft, Review", "A101"},
        {"Arranging Cheque Payments", "A509"},
        {"Experts' Fees", "X144"},
        {"Expert's Fees", "X144"},
        {"Travel Expenses", "X114"},
        {"Funding", ""}, // a task, not an activity
        {"", ""},
        {"Nothing of the sort", ""},
    };
    for (const auto& [Name, Code] : Cases)
        EXPECT_EQ(TCodeLookup::ActivityExpenseCode(Q(Name)), Q(Code)) << Name;

    // GetNBExpense gives Other for X16, but the way back is empty, because that name covers many
    // codes.
    EXPECT_EQ(TCodeLookup::GetNBExpenseCode(Q("Other")), "");
    EXPECT_EQ(TCodeLookup::GetNBExpenseCode(Q("translation costs")), "X139");
    EXPECT_EQ(TCodeLookup::GetNBExpenseCode(Q("Research")), "");

    EXPECT_EQ(TCodeLookup::TaskCode(Q("funding")), "JA10"); // the phase row of the same name is no task
    EXPECT_EQ(TCodeLookup::TaskCode(Q("Advocacy")), "JL10");
    EXPECT_EQ(TCodeLookup::TaskCode(Q("Trial")), "");
    EXPECT_EQ(TCodeLookup::TaskCode(Q("Research")), "");
}

// Several of these mappings lose information, so a code converted there and back need not return
// as itself.
TEST(CodeLookup, Conversions)
{
    // An X code without a row of its own goes to the catch-all X16, even Xabc, while an unknown J
    // code gives an empty string. The A must be a capital (a104 fails), but jm40 and x146 are
    // accepted.
    const std::pair<const char*, const char*> ToNewBill[] = {
        {"JI00", "P3"}, {"JA10", "T33"}, {"jm40", "T41"}, {"A104", "A10"}, {"A109", "A1"},
        {"X102", "X10"}, {"X115", "X9"}, {"X501", "X7"}, {"X505", "X3"}, {"X510", "X2"},
        {"X999", "X16"}, {"Xabc", "X16"}, {"x146", "X1"}, {"JZ99", ""}, {"a104", ""}, {"", ""},
    };
    for (const auto& [Code, NewBill] : ToNewBill)
        EXPECT_EQ(TCodeLookup::JCodeToNewBillCode(Q(Code)), Q(NewBill)) << Code;

    // Three new-bill phases, P3, P7 and P14, fold into JI00, and JI00 itself converts to P3, so P7
    // and P14 don't survive a round trip. X16 has no single J code to return.
    const std::pair<const char*, const char*> FromNewBill[] = {
        {"P3", "JI00"}, {"P7", "JI00"}, {"P14", "JI00"}, {"p1", "JC00"}, {"T33", "JA10"},
        {"a1", "A109"}, {"X15", "X148"}, {"X16", ""}, {"T42", ""}, {"", ""},
    };
    for (const auto& [NewBill, Code] : FromNewBill)
        EXPECT_EQ(TCodeLookup::NewBillCodeToJCode(Q(NewBill)), Q(Code)) << NewBill;

    // Activities without a row become C14 and expenses without one become D13. X11 is no J code
    // and gets neither.
    const std::pair<const char*, const char*> ToCOP[] = {
        {"X115", "D01"}, {"A101", "C14"}, {"X101", "D13"}, {"JA10", ""}, {"X11", ""},
        {"A507", "C10"}, {"a507", "C10"}, {"X144", "D12"}, {"", ""},
    };
    for (const auto& [Code, COPCode] : ToCOP)
        EXPECT_EQ(TCodeLookup::JCodeToCOPCode(Q(Code)), Q(COPCode)) << Code;

    // C14 is purely a catch-all and leads nowhere, but D13 also has a row of its own and returns
    // X511. D01 is given for both X114 and X115 and goes back to X114.
    const std::pair<const char*, const char*> FromCOP[] = {
        {"C5", ""}, {"d1", "X114"}, {"C10", "A507"}, {"c11", "A509"}, {"D13", "X511"},
        {"C14", ""}, {"X114", ""}, {"", ""},
    };
    for (const auto& [COPCode, Code] : FromCOP)
        EXPECT_EQ(TCodeLookup::COPCodeToJCode(Q(COPCode)), Q(Code)) << COPCode;

    // JM40 becomes L460, yet L460 below goes back to JL30, so this pair is no round trip, unlike
    // JC10 and L110.
    const std::pair<const char*, const char*> ToUS[] = {
        {"JB20", "L150"}, {"jc10", "L110"}, {"JA10", ""}, {"JM40", "L460"}, {"JA00", ""}, {"L110", ""},
    };
    for (const auto& [Code, USCode] : ToUS)
        EXPECT_EQ(TCodeLookup::LCodeEquivalent(Q(Code)), Q(USCode)) << Code;
    // Known kinds of US codes may still lack a J code (L140), and each function rejects the
    // other's input.
    const std::pair<const char*, const char*> FromUS[] = {
        {"L110", "JC10"}, {"l460", "JL30"}, {"L140", ""}, {"L530", ""}, {"JC10", ""}, {"L11", ""},
    };
    for (const auto& [USCode, Code] : FromUS)
        EXPECT_EQ(TCodeLookup::JCodeEquivalent(Q(USCode)), Q(Code)) << USCode;
}

TEST(CodeLookup, EveryTaskAndCourtOfProtectionRowConvertsBothWays)
{
    QString Code, Name, COPCode, Description;
    // The lookup ends the loop by returning false at the first index past the last row.
    for (int I = 0; TCodeLookup::GetTaskCodeAndDescription(I, Code, Name); ++I) {
        const QString NewBill = TCodeLookup::JCodeToNewBillCode(Code);
        EXPECT_TRUE(NewBill.startsWith(u'T')) << Code.toStdString();
        EXPECT_EQ(TCodeLookup::NewBillCodeToJCode(NewBill), Code);
        // Holds only while no two tasks share a name, so a duplicate name added to the table fails
        // here.
        EXPECT_EQ(TCodeLookup::TaskCode(Name), Code);
    }
    // Walking the rows avoids the catch-alls C14 and X115's D01, which have no way back to the
    // code they came from.
    for (TUTBMSCodeType Kind : {uctActivity, uctExpense})
        for (uint8_t I = 0; TCodeLookup::GetCopCodeAndDescription(Kind, I, Code, COPCode, Description); ++I) {
            EXPECT_EQ(TCodeLookup::JCodeToCOPCode(Code), COPCode);
            EXPECT_EQ(TCodeLookup::COPCodeToJCode(COPCode), Code);
            EXPECT_EQ(TCodeLookup::COPCodeDescription(COPCode), Description);
            EXPECT_EQ(TCodeLookup::CodeType(COPCode), Kind) << COPCode.toStdString();
        }
}

// A phase index is a number shared by the coding schemes. The second argument picks the scheme of
// the code returned: 1 for new-bill codes, 2 for J codes, and 3 yields nothing.
TEST(CodeLookup, PhaseIndexes)
{
    EXPECT_EQ(TCodeLookup::GetPhaseCodeFromIndex(10, 1), "P12");
    EXPECT_EQ(TCodeLookup::GetPhaseCodeFromIndex(92, 1), "");
    // Index 92 exists only among the J codes, as JI00, which covers several new-bill phases. Index
    // 50 is one of those, so its J code is the task JI10.
    EXPECT_EQ(TCodeLookup::GetPhaseCodeFromIndex(92, 2), "JI00");
    EXPECT_EQ(TCodeLookup::GetPhaseCodeFromIndex(50, 2), "JI10");
    EXPECT_EQ(TCodeLookup::GetPhaseCodeFromIndex(10, 3), "");
    EXPECT_EQ(TCodeLookup::GetPhaseCodeFromIndex(11, 1), "");

    // Every phase code of the table reads back as its index.
    for (int Index : {10, 15, 20, 30, 50, 70, 80, 90, 92, 95, 100, 110, 120, 130, 135, 140}) {
        const QString NewBill = TCodeLookup::GetPhaseCodeFromIndex(Index, 1);
        // Not every index has a new-bill code (92 has none), so an empty answer is skipped.
        if (!NewBill.isEmpty()) {
            EXPECT_EQ(TCodeLookup::GetPhaseIndexFromPhaseCode(NewBill), Index) << Index;
        }
        const QString JCode = TCodeLookup::GetPhaseCodeFromIndex(Index, 2);
        // Indexes 50, 100 and 135 come back as the tasks JI10, JI20 and JI30. They are no phase
        // codes and need the other function to find their index.
        if (TCodeLookup::IsPhaseCode(JCode)) {
            EXPECT_EQ(TCodeLookup::GetPhaseIndexFromPhaseCode(JCode), Index) << Index;
        } else {
            EXPECT_EQ(TCodeLookup::JITaskToNewBillPhaseIdx(JCode), Index) << Index;
        }
    }

    // Each code goes through both functions, and at most one gives a nonzero index. Blanks around
    // the code are ignored, as in " p14 ". T33 is first read as JA10, whose phase JA00 has index
    // 10.
    const std::tuple<const char*, int, int> Cases[] = {
        // code, as a phase code, as a task code
        {" p14 ", 135, 0}, {"P3", 50, 0}, {"JD00", 130, 0}, {"jd00", 130, 0}, {"JD10", 0, 130},
        {"JI30", 0, 92},   {"T33", 0, 10}, {"t8", 0, 92},   {"P1", 20, 0},    {"JZ00", 0, 0},
        {"JN10", 0, 0},    {"JAXX", 0, 0}, {"", 0, 0},      {"A101", 0, 0},   {"P", 0, 0},
    };
    for (const auto& [Code, AsPhase, AsTask] : Cases) {
        EXPECT_EQ(TCodeLookup::GetPhaseIndexFromPhaseCode(Q(Code)), AsPhase) << Code;
        EXPECT_EQ(TCodeLookup::GetPhaseIndexFromTaskCode(Q(Code)), AsTask) << Code;
    }

    // This function splits the JI phase by task: JI30 gives 135 here, but 92 from
    // GetPhaseIndexFromTaskCode, which names the J phase. JI00 itself has no single answer and
    // gives 0.
    EXPECT_EQ(TCodeLookup::JITaskToNewBillPhaseIdx(Q("JI10")), 50);
    EXPECT_EQ(TCodeLookup::JITaskToNewBillPhaseIdx(Q("ji20")), 100);
    EXPECT_EQ(TCodeLookup::JITaskToNewBillPhaseIdx(Q("JI30")), 135);
    EXPECT_EQ(TCodeLookup::JITaskToNewBillPhaseIdx(Q("JI00")), 0);
}

// The known activities are found by their wording in the hub's mode, so the mode is set before the
// list is sorted.
TEST(CodeLookup, OldActivityOrder)
{
    const ScopedHubMode JCodes(kr::ptaJCodes);
    // Matching ignores case and an entry keeps its own spelling, so research moves up unchanged.
    // Zebra belongs to no known activity and ends behind the known ones.
    QStringList List{"First", "Other", "research", "Zebra", "Draft/Revise", "Review/Analyze", "Plan and prepare for"};
    TCodeLookup::OldActivityOrder(List);
    EXPECT_EQ(List, QStringList({"First", "Draft/Revise", "Review/Analyze", "Plan and prepare for", "research",
                                 "Other", "Zebra"}));

    // The first entry stays first even when it is one of the old order.
    List = QStringList{"Research", "Zebra", "Draft/Revise"};
    TCodeLookup::OldActivityOrder(List);
    EXPECT_EQ(List, QStringList({"Research", "Draft/Revise", "Zebra"}));

    // An empty list has no first entry to hold in place and must come back empty.
    List.clear();
    TCodeLookup::OldActivityOrder(List);
    EXPECT_TRUE(List.isEmpty());
}

TEST(CodeLookup, OldActivityOrderInNewBillWording)
{
    // Four codes share one description there; it is moved once.
    const ScopedHubMode NewBill(kr::ptaNewBill);
    // Select stays first as the opening entry, and the shared description lands ahead of Appear
    // For/Attend without being repeated.
    QStringList List{"Select", "Appear For/Attend", "Plan, Prepare, Draft, Review", "Something else"};
    TCodeLookup::OldActivityOrder(List);
    EXPECT_EQ(List, QStringList({"Select", "Plan, Prepare, Draft, Review", "Appear For/Attend", "Something else"}));
}

// With no source installed the hub reports ptaNoBill. The first check therefore also relies on
// other tests having restored the source they replaced.
TEST(CodeLookup, HubModeSource)
{
    EXPECT_EQ(kr::CurrentPTAModeOfHub(), kr::ptaNoBill);
    {
        const ScopedHubMode Budget(kr::ptaBudgetPhases);
        EXPECT_EQ(kr::CurrentPTAModeOfHub(), kr::ptaBudgetPhases);
    }
    EXPECT_EQ(kr::CurrentPTAModeOfHub(), kr::ptaNoBill);
}

} // namespace
