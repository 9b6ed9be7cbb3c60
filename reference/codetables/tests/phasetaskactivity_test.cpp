/*
 * Checks the layer that turns phases, tasks and activities into text and back for a given bill.
 * The bill, or a null pointer for none, supplies the coding mode and the names of its budget
 * phases, and an explicit mode can override it. TestBill stands in for a real bill, and four
 * constant instances differ only in their mode. Besides the tables of single cases, some tests
 * fill whole pick lists and require that entries read back as themselves. The assertions at the
 * end are checked while compiling.
 */
#include "reference/codetables/phasetaskactivity.h"
#include "tests/support/testvalues.h"
#include "tests/support/utf8.h"

#include <gtest/gtest.h>

#include <ostream>
#include <tuple>

namespace {

using namespace kr;

using kr::test::Q;

// A bill with the default costs-budget phases, one added phase and one
// opponent budget.
class TestBill final : public CodingBill
{
public:
    explicit TestBill(uint8_t Mode) : FMode(Mode) {}
    uint8_t PTAMode() const override { return FMode; }
    // The ids are the phase indexes used elsewhere, so the names can be compared across modes.
    // Some indexes, such as 10, 92 and 135, have no budget phase here, and 1001 is the added one.
    QList<BudgetPhaseName> BudgetPhases() const override
    {
        return {{0, Q("Unassigned or Solicitor/Client costs")},
                {20, Q("Pre-action costs")},
                {30, Q("Issue / statements of case")},
                {50, Q("CMC")},
                {70, Q("Disclosure")},
                {80, Q("Witness Statements")},
                {90, Q("Expert Reports")},
                {100, Q("PTR")},
                {110, Q("Trial Preparation")},
                {120, Q("Trial")},
                {130, Q("ADR / Settlement discussions")},
                {1001, Q("Contingent: strike out")}};
    }
    // Kept apart from the bill's own phases, so 2001 is found only when a caller asks for the
    // opponents' names.
    QList<BudgetPhaseName> OpponentBudgetPhases() const override { return {{2001, Q("Opponent's contingency")}}; }

private:
    uint8_t FMode;
};

// The tables below hold pointers to these objects. All four return the same budget phases, so a
// difference between them comes from the mode.
const TestBill BudgetBill(ptaBudgetPhases);
const TestBill NewBillBill(ptaNewBill);
const TestBill JCodeBill(ptaJCodes);
const TestBill COPBill(ptaCOP);

TEST(PhaseTaskActivity, CodingMode)
{
    // Without a bill the coding falls back to the new bill.
    EXPECT_EQ(CurrentPTAMode(nullptr), ptaNewBill);
    EXPECT_EQ(CurrentPTAMode(&COPBill), ptaCOP);
    EXPECT_FALSE(UsingBudgetPhases(nullptr));
    EXPECT_FALSE(UsingBudgetPhases(&JCodeBill));
    EXPECT_TRUE(UsingBudgetPhases(&BudgetBill));
}

TEST(PhaseTaskActivity, PhaseIndexOfText)
{
    // Codes, standard names and the bill's own phase names are all understood, in any case. The
    // answer for no match is -1, because 0 already means unassigned. An added phase needs its
    // bill: 1001 is found with BudgetBill and not with a null pointer.
    const std::tuple<const char*, const CodingBill*, int> Cases[] = {
        {"P3", nullptr, 50},
        {" jd00 ", nullptr, 130},
        {"Disclosure", nullptr, 70},
        {"cmc", nullptr, 50},
        {"Pre-Trial Review", nullptr, 100},
        {"Initial and Pre-Action Protocol Work", nullptr, 20},
        {"Unassigned", nullptr, 0},
        {"Unassigned or Solicitor/Client costs", nullptr, 0},
        {"ADR / Settlement discussions", nullptr, 130},
        {"contingent: strike out", &BudgetBill, 1001},
        {"Contingent: strike out", nullptr, -1},
        {"Opponent's contingency", &BudgetBill, -1}, // only the bill's own phases
        {"JD10", nullptr, -1},                      // a task, not a phase
        {"", nullptr, -1},
        {"Nothing", &BudgetBill, -1},
    };
    for (const auto& [Text, Bill, Index] : Cases)
        EXPECT_EQ(PhaseIndex(Q(Text), Bill), Index) << Text;
}

TEST(PhaseTaskActivity, PhaseNames)
{
    // Phase 50 is CMC in budget mode and Case Management Conference in J-code mode, whichever bill
    // is passed. TPTAMode(-1) and ptaCurrentMode both defer to the bill. Court of Protection bills
    // have no phases and give an empty string, not the error text. With no bill, budget mode has
    // no names to draw on.
    const std::tuple<const CodingBill*, TPTAMode, int, bool, const char*> Cases[] = {
        // bill, mode, phase, opponents, name
        {&COPBill, ptaCurrentMode, 20, false, ""},
        {&COPBill, ptaCurrentMode, 0, false, ""},
        {&BudgetBill, ptaCurrentMode, 0, false, "Unassigned or Solicitor/Client costs"},
        {&BudgetBill, ptaCurrentMode, -1, false, "Unassigned or Solicitor/Client costs"},
        {&BudgetBill, TPTAMode(-1), 20, false, "Pre-action costs"},
        {&BudgetBill, ptaCurrentMode, 1001, false, "Contingent: strike out"},
        {&BudgetBill, ptaCurrentMode, 10, false, "ERROR - UNKNOWN PHASE"},
        {&BudgetBill, ptaCurrentMode, 2001, false, "ERROR - UNKNOWN PHASE"},
        {&BudgetBill, ptaCurrentMode, 2001, true, "Opponent's contingency"},
        {&NewBillBill, ptaCurrentMode, 0, false, "Unassigned"},
        {nullptr, ptaCurrentMode, 0, false, "Unassigned"},
        {nullptr, ptaCurrentMode, 20, false, "Initial and Pre-action protocol work"},
        {&NewBillBill, ptaCurrentMode, 135, false, "Costs Management Conference"},
        {&NewBillBill, ptaCurrentMode, 92, false, "ERROR - UNKNOWN PHASE"}, // no new-bill phase
        {&JCodeBill, ptaCurrentMode, 92, false, "Case and Costs Management Hearings"},
        {&JCodeBill, ptaCurrentMode, 1001, false, "Contingent: strike out"},
        {&JCodeBill, ptaCurrentMode, 11, false, "ERROR - UNKNOWN PHASE"},
        {&JCodeBill, ptaBudgetPhases, 50, false, "CMC"}, // a mode given overrides the bill's
        {&BudgetBill, ptaJCodes, 50, false, "Case Management Conference"},
        {nullptr, ptaBudgetPhases, 50, false, "ERROR - UNKNOWN PHASE"},
    };
    for (const auto& [Bill, Mode, Phase, Opponents, Name] : Cases)
        EXPECT_EQ(PhaseStr(Phase, Bill, Mode, Opponents), Q(Name)) << "phase " << Phase << " mode " << Mode;

    // Always in budget wording, even for a bill in J-code mode. Without a bill no phase name can
    // be found.
    EXPECT_EQ(CBPhaseStr(-1, false, &JCodeBill), "Unassigned or Solicitor/Client costs");
    EXPECT_EQ(CBPhaseStr(2001, true, &JCodeBill), "Opponent's contingency");
    EXPECT_EQ(CBPhaseStr(20, true, nullptr), "ERROR - UNKNOWN PHASE");
}

TEST(PhaseTaskActivity, BillPhasesToBudgetPhases)
{
    // Phase 30 with task JC10 gives 20, since JC10 belongs to phase 20. Phase 92 is too broad
    // alone and gives 0, but JI10 narrows it to 50 and JI20 to 100. Phases without a budget
    // counterpart (10, 95, 135, 140) also give 0. An added phase such as 1001 ignores the task,
    // and an unknown task leaves the phase as it is.
    const std::tuple<int, const char*, int> Cases[] = {
        {-1, "", 0},     {20, "", 20},       {0, "JE10", 30},    {30, "JC10", 20},  // the task's phase wins
        {10, "", 0},     {0, "JA10", 0},     {15, "", 0},        {95, "JJ10", 0},   {140, "", 0},
        {135, "", 0},    {92, "JI10", 50},   {0, "ji20", 100},   {0, "JI30", 0},    {92, "", 0},
        {0, "T8", 50},   {0, "T18", 100},    {1001, "JE10", 1001}, {130, "JD10", 130}, {30, "Nonsense", 30},
    };
    for (const auto& [Phase, Task, Budget] : Cases) {
        EXPECT_EQ(BillPhaseTaskToCBPhase(Phase, Q(Task)), Budget) << Phase << " " << Task;
        // A value no case expects, so an output that was never written shows up.
        int Out = -5;
        BillPhaseTaskToCBPhase(Phase, Q(Task), Out);
        EXPECT_EQ(Out, Budget);
    }
}

TEST(PhaseTaskActivity, BudgetPhasesToBillPhases)
{
    // Budget phases 50 and 100 are single tasks of JI00. They come out as bill phase 0 with JI10
    // or JI20, and the task then carries the phase, replacing whatever task was passed in.
    // Elsewhere a task survives only if it belongs to the phase: JE20 stays with 30, JC10 doesn't.
    const std::tuple<int, const char*, int, const char*, const char*> Cases[] = {
        // budget phase, task in; bill phase, task out, phase code
        {50, "JE10", 0, "JI10", "JI00"},
        {100, "", 0, "JI20", "JI00"},
        {30, "JE20", 30, "JE20", "JE00"},
        {30, "je20", 30, "je20", "JE00"},
        {30, "JC10", 30, "", "JE00"}, // a task of another phase is cleared
        {20, "", 20, "", "JC00"},
        {130, "JD10", 130, "JD10", "JD00"},
        {0, "JA10", 0, "", ""},
        {1001, "JE10", 1001, "", ""},
        {-1, "JE10", -1, "", ""}, // an unknown phase stays unknown
    };
    for (const auto& [Budget, TaskIn, Phase, TaskOut, PhaseCode] : Cases) {
        int BillPhase = -5;
        // Task is both input and output, and Code starts stale to show that it is cleared where no
        // phase code exists.
        QString Task = Q(TaskIn);
        QString Code = Q("stale");
        CBPhaseToBillPhaseTask(Budget, BillPhase, Task, Code);
        EXPECT_EQ(BillPhase, Phase) << Budget;
        EXPECT_EQ(Task, Q(TaskOut)) << Budget;
        EXPECT_EQ(Code, Q(PhaseCode)) << Budget;
        // Mapped back, the bill phase and task give the budget phase again.
        if (Budget > 0) {
            // For 50 the bill phase is 0, and the task JI10 alone leads back to 50. A budget phase
            // of -1 can't pass this check, since the way back turns it into 0.
            EXPECT_EQ(BillPhaseTaskToCBPhase(BillPhase, Task), Budget) << Budget;
        }
    }
}

TEST(PhaseTaskActivity, TypedTasks)
{
    // The answer is a J code whatever was typed: T33 and Funding both give JA10. A phase code
    // passes unchanged, and an activity code gives nothing.
    const std::pair<const char*, const char*> Codes[] = {
        {"JA10", "JA10"}, {"ja10", "JA10"}, {"JA00", "JA00"}, {"T33", "JA10"}, {"t8", "JI10"},
        {"Funding", "JA10"}, {"Judgment and post-trial activity", "JL30"}, {"Unassigned", ""},
        {"", ""}, {"T99", ""}, {"A101", ""},
    };
    for (const auto& [Text, Code] : Codes)
        EXPECT_EQ(TaskCode(Q(Text)), Q(Code)) << Text;

    // Text that names no task reads as Unassigned, but a Court of Protection bill has no tasks at
    // all and gets an empty string.
    EXPECT_EQ(TaskDescription(Q("JA10"), nullptr), "Funding");
    EXPECT_EQ(TaskDescription(Q("T8"), &JCodeBill), "Case Management Conference");
    EXPECT_EQ(TaskDescription(Q(""), &BudgetBill), "Unassigned");
    EXPECT_EQ(TaskDescription(Q("A101"), &BudgetBill), "Unassigned");
    EXPECT_EQ(TaskDescription(Q("JA10"), &COPBill), "");
    EXPECT_EQ(TaskDescription(Q(""), &COPBill), "");
}

TEST(PhaseTaskActivity, TypedActivities)
{
    // Court of Protection and new-bill codes are turned into J codes: d1 becomes X114 and A10
    // becomes A101. C14 stands for no single activity and gives nothing.
    const std::pair<const char*, const char*> Codes[] = {
        {"C10", "A507"},  {"d1", "X114"},   {"D13", "X511"}, {"a109", "A109"},
        {"A1", "A109"},   {"x1", "X146"},   {"A10", "A101"}, {"Court Fees", "X117"},
        {"Plan, Prepare, Draft, Review", "A101"},            {"Unassigned", ""},
        {"C14", ""},      {"", ""},         {"JA10", ""},
    };
    for (const auto& [Text, Code] : Codes)
        EXPECT_EQ(ActivityCode(Q(Text)), Q(Code)) << Text;

    // Both -1 and 255 mean the bill's own mode, while another number overrides it: mode 2 gives
    // Research even for a new-bill bill. X101 has no Court of Protection row of its own and reads
    // as the catch-all.
    EXPECT_EQ(ActivityDescription(Q(""), -1, &JCodeBill), "Unassigned");
    EXPECT_EQ(ActivityDescription(Q("A102"), -1, &NewBillBill), "Plan, Prepare, Draft, Review");
    EXPECT_EQ(ActivityDescription(Q("A102"), 255, &JCodeBill), "Research");
    EXPECT_EQ(ActivityDescription(Q("A102"), 2, &NewBillBill), "Research");
    EXPECT_EQ(ActivityDescription(Q("A102"), -1, nullptr), "Plan, Prepare, Draft, Review");
    EXPECT_EQ(ActivityDescription(Q("X101"), -1, &COPBill), "Other Disbursements");
}

// Every entry of every mode's activity and expense lists reads back, through
// its code, as itself.
TEST(PhaseTaskActivity, ActivityAndExpenseListsReadBack)
{
    // The list type is spelled out because the pointers to TestBill and nullptr have no common
    // type to deduce.
    for (const CodingBill* Bill : std::initializer_list<const CodingBill*>{&BudgetBill, &NewBillBill, &JCodeBill, &COPBill, nullptr}) {
        // A leftover entry would have no code and fail the loop below, so the stale text checks
        // that the lists are cleared.
        QStringList Activities{Q("stale")};
        QStringList Expenses{Q("stale")};
        GetActivities(Activities, Bill);
        GetExpenses(Expenses, Bill);
        EXPECT_FALSE(Activities.isEmpty());
        EXPECT_FALSE(Expenses.isEmpty());
        for (const QString& Entry : Activities) {
            const QString Code = ActivityCode(Entry);
            EXPECT_EQ(TCodeLookup::CodeType(Code), uctActivity) << Entry.toStdString();
            // The text is compared and not the code, because codes can share a description and
            // ActivityCode returns just one of them.
            EXPECT_EQ(ActivityDescription(Code, -1, Bill), Entry);
        }
        for (const QString& Entry : Expenses) {
            const QString Code = ActivityCode(Entry);
            EXPECT_EQ(TCodeLookup::CodeType(Code), uctExpense) << Entry.toStdString();
            EXPECT_EQ(ActivityDescription(Code, -1, Bill), Entry);
        }
    }

    QStringList List;
    GetActivities(List, &NewBillBill);
    EXPECT_EQ(List.first(), "Appear For/Attend");
    EXPECT_EQ(List.last(), "Plan, Prepare, Draft, Review");
    GetActivities(List, &JCodeBill);
    EXPECT_FALSE(List.contains(Q("Training")));                      // a US-only code
    EXPECT_FALSE(List.contains(Q("Arranging Electronic Payments"))); // a Court of Protection code
    GetActivities(List, &COPBill);
    // The list is short because C14 is no row of its own, which leaves the two activities A507 and
    // A509.
    EXPECT_EQ(List, QStringList({"Arranging Electronic Payments", "Arranging Cheque Payments"}));
    GetExpenses(List, &COPBill);
    EXPECT_EQ(List.size(), 13);
    EXPECT_EQ(List.first(), "Travel Expenses");
}

// Every phase entry of every mode reads back as its id, and the id as the
// entry's text.
TEST(PhaseTaskActivity, PhaseListsReadBack)
{
    // COPBill is missing because its list is empty unless all modes are asked for, which would
    // trip the ASSERT below.
    for (const CodingBill* Bill : std::initializer_list<const CodingBill*>{&BudgetBill, &NewBillBill, &JCodeBill, nullptr})
        for (bool AllModes : {false, true}) {
            PickList List;
            GetPhases(List, true, AllModes, Bill);
            ASSERT_FALSE(List.isEmpty());
            EXPECT_EQ(List.first().Object, 0);
            for (const PickItem& Item : List) {
                EXPECT_EQ(PhaseIndex(Item.Text, Bill), Item.Object) << Item.Text.toStdString();
                // The list for all modes isn't bound to the bill's own wording, so there only the
                // way from text to id is checked.
                if (!AllModes) {
                    EXPECT_EQ(PhaseStr(Item.Object, Bill), Item.Text);
                }
            }
        }
}

TEST(PhaseTaskActivity, PhaseLists)
{
    // The stale item must be gone after the first call. Sixteen entries are Unassigned followed by
    // P1 to P15.
    PickList List{{Q("stale"), 7}};
    GetPhases(List, false, false, &NewBillBill);
    ASSERT_EQ(List.size(), 16);
    EXPECT_EQ(List.at(0), (PickItem{Q("Unassigned"), 0}));
    EXPECT_EQ(List.at(1), (PickItem{Q("Initial and Pre-action protocol work"), 20})); // P1
    EXPECT_EQ(List.at(15), (PickItem{Q("Costs Assessment"), 140}));                 // P15

    GetPhases(List, false, false, &JCodeBill);
    ASSERT_EQ(List.size(), 14);
    EXPECT_EQ(List.at(1), (PickItem{Q("Funding"), 10}));          // JA00
    EXPECT_EQ(List.at(4), (PickItem{Q("ADR / Settlement"), 130})); // JD00
    EXPECT_EQ(List.at(9), (PickItem{Q("Case and Costs Management Hearings"), 92}));

    // Eleven of the bill's twelve phases: the added one appears only when the first flag is set,
    // as the next call shows.
    GetPhases(List, false, false, &BudgetBill);
    ASSERT_EQ(List.size(), 11);
    EXPECT_EQ(List.at(0), (PickItem{Q("Unassigned or Solicitor/Client costs"), 0}));
    EXPECT_EQ(List.at(1), (PickItem{Q("Pre-action costs"), 20}));
    GetPhases(List, true, false, &BudgetBill);
    ASSERT_EQ(List.size(), 12);
    EXPECT_EQ(List.last(), (PickItem{Q("Contingent: strike out"), 1001}));
    // Added phases are offered in new-bill mode too, not just in budget mode.
    GetPhases(List, true, false, &NewBillBill);
    EXPECT_EQ(List.last(), (PickItem{Q("Contingent: strike out"), 1001}));

    GetPhases(List, true, false, &COPBill);
    EXPECT_TRUE(List.isEmpty());
    // Asking for all modes overrides the bill's mode, so even a Court of Protection bill gets
    // phases.
    GetPhases(List, false, true, &COPBill);
    EXPECT_EQ(List.size(), 17);
}

TEST(PhaseTaskActivity, TaskLists)
{
    QStringList List{Q("stale")};
    // Phase 0 sets no limit: all 41 task rows are listed behind Unassigned, which makes 42. An
    // added phase such as 1001 has no tasks of its own and is treated alike.
    GetTasks(List, 0, &JCodeBill);
    ASSERT_EQ(List.size(), 42);
    EXPECT_EQ(List.first(), "Unassigned");
    EXPECT_EQ(List.at(1), "Funding");
    GetTasks(List, 1001, &JCodeBill);
    EXPECT_EQ(List.size(), 42);
    GetTasks(List, 10, nullptr);
    EXPECT_EQ(List, QStringList({"Unassigned", "Funding"}));
    // Phase 92 covers the whole JI group, while phase 50 below is only its first task. An unknown
    // phase such as 11 leaves just Unassigned.
    GetTasks(List, 92, &JCodeBill);
    EXPECT_EQ(List, QStringList({"Unassigned", "Case Management Conference", "Pre Trial Review",
                                 "Costs Management Conference"}));
    GetTasks(List, 50, &NewBillBill);
    EXPECT_EQ(List, QStringList({"Unassigned", "Case Management Conference"}));
    GetTasks(List, 11, &NewBillBill);
    EXPECT_EQ(List, QStringList({"Unassigned"}));
    GetTasks(List, 0, &COPBill);
    EXPECT_TRUE(List.isEmpty());

    // The list of codes has no entry for Unassigned, as that has no code.
    GetTaskCodes(List, 130, &BudgetBill);
    EXPECT_EQ(List, QStringList({"JD10", "JD20"}));
    GetTaskCodes(List, 0, &COPBill);
    EXPECT_TRUE(List.isEmpty());
}

} // namespace

// A flag passed where the mode belongs does not compile.
template <class M>
concept PhaseStrTakesAsMode = requires(M Mode) { kr::PhaseStr(1, nullptr, Mode); };
// This positive check gives the next two their meaning: if the signature changed so that no call
// compiled, they alone would still pass.
static_assert(PhaseStrTakesAsMode<kr::TPTAMode>);
static_assert(!PhaseStrTakesAsMode<bool>);
// An int doesn't convert to an enumeration implicitly, so a plain number needs a cast, as in
// TPTAMode(-1) above.
static_assert(!PhaseStrTakesAsMode<int>);
