// Automatic coding: the fixed task table by phase and its order of tests,
// the keyword lists and their precedence, the legal-aid activity of new
// attendances, party-work activities and the phase applier.

#include "core/framework/kroptions.h"
#include "core/framework/karvell.h"
#include "core/framework/krlist.h"
#include "core/model/autocoding.h"
#include "core/model/modelclasses.h"
#include "core/model/work.h"
#include "core/model/workhub.h"
#include "reference/codetables/phasetaskactivity.h"
#include "reference/presets/presetsbase.h"
#include "tests/support/testkarvell.h"
#include "tests/support/recordingui.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <type_traits>
#include <utility>

namespace {

// The application object with presets the test fills.
struct TPresetsKarvell
{
    // The body runs once both members are built, so the application receives a finished presets
    // object. Tests then change App.P, and the coding functions find the rules without being
    // passed them.
    TPresetsKarvell() { Karvell.SetPresets(&P); }
    TTestKarvell Karvell;
    TkrPresetsBase P;
};

// Replaces a rule list by the keywords and codes given.
template <class T>
void SetRules(TkrPresetList<T>& List, std::initializer_list<std::pair<const char*, const char*>> Rules)
{
    // Emptied first, so that the rules given are the whole list and no built-in rule can decide a
    // case.
    List.Clear();
    for (const auto& [Keyword, Code] : Rules) {
        T* Rule = List.AddNew();
        Rule->SetDescription(QString::fromLatin1(Keyword));
        // Decided at compile time: presets derived from TValuePreset take their code through
        // SetValue, the others through SetCode, and only the fitting call is compiled for T.
        if constexpr (std::is_base_of_v<TValuePreset, T>)
            Rule->SetValue(QString::fromLatin1(Code));
        else
            Rule->SetCode(QString::fromLatin1(Code));
    }
}

// The phase counterpart of SetRules, needed because a phase rule holds a number set through
// SetPhaseID and not a text.
void SetPhaseRules(TkrPresetList<TPhaseValuePreset>& List, std::initializer_list<std::pair<const char*, int>> Rules)
{
    List.Clear();
    for (const auto& [Keyword, ID] : Rules) {
        TPhaseValuePreset* Rule = List.AddNew();
        Rule->SetDescription(QString::fromLatin1(Keyword));
        Rule->SetPhaseID(ID);
    }
}

class TModeBill final : public kr::CodingBill
{
public:
    // Public, so that a test can change the mode between two items; the phase lists stay empty
    // throughout.
    uint8_t Mode = 1;
    uint8_t PTAMode() const override { return Mode; }
    QList<kr::BudgetPhaseName> BudgetPhases() const override { return {}; }
    QList<kr::BudgetPhaseName> OpponentBudgetPhases() const override { return {}; }
};

// Answers the questions coding asks about the current bill and the client. It installs itself as
// the work service while it lives and puts the earlier one back when destroyed, so such objects
// must be destroyed in reverse order of creation.
class TCodingHub final : public TWorkUIService
{
public:
    TCodingHub() { FPrevious = InstallWorkUIService(this); }
    ~TCodingHub() override { InstallWorkUIService(FPrevious); }
    TModeBill Bill;
    const TKRWork* Client = nullptr;
    const kr::CodingBill* CodingBill() const override { return &Bill; }
    // Compares addresses and not names: a party counts as the client only if it is the very object
    // that the test stored in Client.
    bool PartyIsClient(const TKRWork* Party) const override { return Party == Client; }

private:
    TWorkUIService* FPrevious = nullptr;
};

// Stand-ins under the names coding looks for.
class TTestBill : public TKRWork, public TAutoCodingBill
{
public:
    explicit TTestBill(TGridObject* aParent = nullptr) : TKRWork(aParent), Work(this, dtDocuments, true) {}
    static const TkrClassInfo& StaticClass() { return kr::ClassInfoFor<TTestBill, TKRWork>("TBill"); }
    const TkrClassInfo& ClassType() const override { return StaticClass(); }
    TSetAdditionalInfo SetAdditionalinfo() const override { return Rule; }
    bool NoCodesForBlankDescriptions() const override { return NoBlank; }
    // Rule and NoBlank are what the two overrides above return, so a test changes the bill's
    // options by plain assignment.
    TSetAdditionalInfo Rule = saiByCode;
    bool NoBlank = false;
    TkrDataList Work;
};

class TTestAttendance : public TKRWork
{
public:
    using TKRWork::TKRWork;
    static const TkrClassInfo& StaticClass() { return kr::ClassInfoFor<TTestAttendance, TKRWork>("TAttendance"); }
    const TkrClassInfo& ClassType() const override { return StaticClass(); }
};

class TTestParty : public TKRWork
{
public:
    using TKRWork::TKRWork;
    static const TkrClassInfo& StaticClass() { return kr::ClassInfoFor<TTestParty, TKRWork>("TParty"); }
    const TkrClassInfo& ClassType() const override { return StaticClass(); }
};

class TTestPartyWork : public TKRWork
{
public:
    // The two lists differ in data type, which is how coding can tell an attendance item from a
    // preparation item of the same party work.
    explicit TTestPartyWork(TGridObject* aParent = nullptr)
        : TKRWork(aParent), Atts(this, dtPartyWorkAtts, true), Prep(this, dtPartyWorkPrep, true)
    {
    }
    static const TkrClassInfo& StaticClass() { return kr::ClassInfoFor<TTestPartyWork, TKRWork>("TPartyWork"); }
    const TkrClassInfo& ClassType() const override { return StaticClass(); }
    TKRWork* WorkParty() const override { return Party; }
    // Borrowed, not owned. Tests point it at a local item and may swap it while items already
    // stand in the lists.
    TKRWork* Party = nullptr;
    TkrDataList Atts;
    TkrDataList Prep;
};

// The test framework builds a new fixture for each test, so rules, switches, bill mode and client
// start afresh every time.
class AutoCoding : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterModelClasses();
        kr::RegisterClass(TTestAttendance::StaticClass());
    }

    // Members are built in this order and destroyed in reverse: Coding goes first and restores the
    // earlier service while the application and the recording interface still exist.
    TRecordingUI Hub;
    TPresetsKarvell App;
    TCodingHub Coding;
};

} // namespace

TEST_F(AutoCoding, TheFixedTaskTableTestsInItsOrder)
{
    struct Case
    {
        int32_t Phase;
        const char* Desc;
        const char* Task;
    };
    // Many descriptions would fit more than one task, so they fix the order of the tests:
    // "Agreeing the client budget" gives JB10 although it contains "budget", and "Trial bundle"
    // gives JK10 where "Trial" gives JK20. The phase matters as much: "CMC" is JF30 in phase 70
    // but JI10 in phase 92. Phases 0 and 1001 have no tasks and give an empty text.
    const Case Cases[] = {
        {10, "anything", "JA10"},
        {15, "Agreeing the client budget", "JB10"},
        {15, "preparing budget", "JB20"},
        {15, "Costs", "JB30"},
        {20, "Letter before action to defendant", "JC30"},
        {20, "Legal research", "JC20"},
        {20, "Legal research on the protocol", "JC20"},
        {20, "Call", "JC10"},
        {30, "Review and amend particulars", "JE40"},
        {30, "Request for further information", "JE30"},
        {30, "Review defence", "JE20"},
        {30, "Draft claim", "JE10"},
        {50, "", "JI10"},
        {70, "Disclosure report", "JF10"},
        {70, "Inspect documents", "JF40"},
        {70, "List of documents", "JF20"},
        {70, "CMC", "JF30"},
        {80, "Statement of other party", "JG20"},
        {80, "Statement", "JG10"},
        {90, "Joint statement with opponent", "JH30"},
        {90, "Opponent's expert", "JH20"},
        {90, "Expert", "JH10"},
        {92, "Costs management hearing", "JI30"},
        {92, "PTR", "JI20"},
        {92, "CMC", "JI10"},
        {95, "Application to amend", "JJ10"},
        {95, "Injunction", "JJ20"},
        {95, "Specific disclosure", "JJ30"},
        {95, "Evidence", "JJ40"},
        {95, "Permission to appeal", "JJ50"},
        {95, "Costs", "JJ60"},
        {95, "Other", "JJ70"},
        {100, "", "JI20"},
        {110, "Trial bundle", "JK10"},
        {110, "Trial", "JK20"},
        {120, "Advocacy", "JL10"},
        {120, "Judgment", "JL30"},
        {120, "Trial", "JL20"},
        {130, "Mediation", "JD10"},
        {130, "Settlement", "JD20"},
        {140, "Drafting Points of Dispute for the hearing", "JM20"},
        {140, "Detailed assessment hearing", "JM30"},
        {140, "Calculating interest", "JM40"},
        {140, "Bill", "JM10"},
        {0, "Legal research", ""},
        {1001, "Legal research", ""},
    };
    // EXPECT lets the loop go on after a mismatch, and the streamed phase and description tell
    // which row failed.
    for (const Case& C : Cases)
        EXPECT_EQ(FixedPhaseTask(C.Phase, QString::fromLatin1(C.Desc)), QString::fromLatin1(C.Task))
            << C.Phase << " " << C.Desc;
}

TEST_F(AutoCoding, KeywordsComeFirstUnlessTheyBelongToAnotherPhase)
{
    // The second rule has an empty keyword. It must not catch other descriptions: "Legal research"
    // below gets the default and not JA10.
    SetRules(App.P.AutoTasks(), {{"CMC", "JI10"}, {"", "JA10"}});
    TKRWork W;
    W.SetActualPhase(70);
    EXPECT_EQ(AutoTask(W, "CMC", "", "JF"), "JF30") << "JI is not JF: the fixed table decides";
    // With no task prefix asked for, the keyword's code stands even though the item is in phase
    // 70.
    EXPECT_EQ(AutoTask(W, "CMC", "", ""), "JI10");
    W.SetActualPhase(0);
    EXPECT_EQ(AutoTask(W, "Legal research", "dflt", ""), "dflt") << "no phase: no table";

    // The applier is switched on by the presets and fills only blanks.
    EXPECT_FALSE(ApplyAutoTask(W, rcBlank, "", false));
    App.P.SetEnableAutoTasks(true);
    W.SetActualPhase(20);
    W.SetDescription("Legal research");
    EXPECT_TRUE(ApplyAutoTask(W, rcBlank, "", true));
    EXPECT_EQ(W.TaskCode(), "JC20");
    // The item already holds JC20, so rcBlank refuses to change it although the new description
    // leads to JC30; rcAll then overwrites it.
    W.SetDescription("Letter before action");
    EXPECT_FALSE(ApplyAutoTask(W, rcBlank, "", true));
    EXPECT_TRUE(ApplyAutoTask(W, rcAll, "", true));
    EXPECT_EQ(W.TaskCode(), "JC30");
}

TEST_F(AutoCoding, ATypedDescriptionGivesNewAttendancesTheirLegalAidActivity)
{
    TTestBill Bill;
    // The item is made by the bill's list and not on its own. Setting its description is enough to
    // start the coding; the test calls no applier for the first two items.
    auto* Att = static_cast<TKRWork*>(Bill.Work.Add(nullptr, -1));
    // "Letter to court" does not contain the only keyword, so it shows the fallback activity;
    // "Meeting with client" shows the rule.
    SetRules(App.P.AutoCodesGeneral(), {{"client", "Attendance upon client"}});
    Att->SetDescription("Letter to court");
    EXPECT_EQ(Att->LAActivity(), "Preparation - other");
    auto* Other = static_cast<TKRWork*>(Bill.Work.Add(nullptr, -1));
    Other->SetDescription("Meeting with client");
    EXPECT_EQ(Other->LAActivity(), "Attendance upon client");
    EXPECT_FALSE(Other->Code().isEmpty());

    // With the bill's option, an empty description gets nothing.
    Bill.NoBlank = true;
    auto* Blank = static_cast<TKRWork*>(Bill.Work.Add(nullptr, -1));
    bool NewCode = false, NewInfo = false;
    // Called directly because no description is typed that could start the coding. Both flags
    // start as false, so a true NewCode could only come from the call.
    ApplyAutoCode(*Blank, rcBlank, NewCode, NewInfo);
    EXPECT_FALSE(NewCode);
    EXPECT_TRUE(Blank->LAActivity().isEmpty());
}

// The built-in party rules give codes; the code of an expert witness
// stays apart from that of any other witness though both read "Attendance
// upon witness", and the item keeps the code in capitals.
TEST_F(AutoCoding, TheBuiltInPartyRulesTellAnExpertWitnessFromAnyOtherWitness)
{
    // Cleared before the defaults are loaded, so that the result rests on the built-in rules
    // alone.
    App.P.AutoCodesParty().Clear();
    App.P.DefaultAutoCodesParty();
    TTestBill Bill;
    struct Case
    {
        const char* Name;
        const char* Code;
        const char* Activity;
    };
    // The first two rows share an activity and differ only in code, so the code has to be checked
    // as well. "Mr Park" contains no telling word and falls through to the rule for others.
    for (const Case& C : {Case{"Dr Lee (expert)", "AEX", "Attendance upon witness"},
                          Case{"Mrs Shaw (witness)", "AWI", "Attendance upon witness"},
                          Case{"County Court", "ACT", "Attendance upon court"},
                          Case{"Mr Park", "AOT", "Attendance upon other"}}) {
        SCOPED_TRACE(C.Name);
        // A new party for each row, so that no code or activity is left over from the row before.
        TTestParty Party(&Bill);
        Party.SetDescription(QString::fromLatin1(C.Name));
        bool NewCode = false, NewInfo = false;
        ApplyAutoCode(Party, rcAll, NewCode, NewInfo);
        EXPECT_TRUE(NewCode);
        EXPECT_EQ(Party.Code(), QString::fromLatin1(C.Code));
        EXPECT_EQ(Party.LAActivity(), QString::fromLatin1(C.Activity));
    }
}

TEST_F(AutoCoding, PartyWorkActivitiesFollowTheParty)
{
    SetRules(App.P.AutoActivities(), {{"letter", "A104"}});
    App.P.SetEnableAutoActivities(true);
    TKRWork Client;
    Client.SetDescription("Mr Smith");
    Coding.Client = &Client;
    TTestPartyWork PW;
    PW.Party = &Client;
    auto* Att = static_cast<TKRWork*>(PW.Atts.Add(nullptr, -1));
    Att->SetDescription("letter");
    // The client decides here: A106 is returned despite the rule that maps "letter" to A104 and
    // despite the default A999.
    EXPECT_EQ(AutoActivity(*Att, "letter", "A999"), "A106");
    auto* Prep = static_cast<TKRWork*>(PW.Prep.Add(nullptr, -1));
    // Same party and same text, but in the preparation list the keyword rule applies. "call"
    // matches no rule there and returns the default.
    EXPECT_EQ(AutoActivity(*Prep, "letter", "A999"), "A104");
    EXPECT_EQ(AutoActivity(*Prep, "call", "A999"), "A999") << "the preparation list has no A108";

    TKRWork Other;
    Other.SetDescription("Acme Ltd");
    // Only the party changes; Att is the same item as before. No rule matches "call" and the
    // default is empty, so the codes that follow come from the party: A108 in general and A114
    // once its description names an expert.
    PW.Party = &Other;
    EXPECT_EQ(AutoActivity(*Att, "call", ""), "A108");
    Other.SetDescription("Expert engineer");
    EXPECT_EQ(AutoActivity(*Att, "call", ""), "A114");
}

TEST_F(AutoCoding, BudgetModeSetsOnlyThePhase)
{
    Coding.Bill.Mode = kr::ptaBudgetPhases;
    // All three switches are on and an activity rule matches the description, so the empty task
    // and activity below can only be due to the bill's mode.
    App.P.SetEnableAutoPhases(true);
    App.P.SetEnableAutoTasks(true);
    App.P.SetEnableAutoActivities(true);
    SetPhaseRules(App.P.AutoPhases(), {{"disclosure", 70}});
    SetRules(App.P.AutoActivities(), {{"disclosure", "A104"}});
    TTestBill Bill;
    auto* Att = static_cast<TKRWork*>(Bill.Work.Add(nullptr, -1));
    // The rule is written "disclosure" in small letters, so the match must ignore case.
    Att->SetDescription("Disclosure list");
    EXPECT_EQ(Att->ActualPhase(), 70);
    EXPECT_TRUE(Att->TaskCode().isEmpty());
    EXPECT_TRUE(Att->ActivityCode().isEmpty());

    // In new-bill mode the same description codes task and activity.
    Coding.Bill.Mode = kr::ptaNewBill;
    // A second item, so that nothing set under the budget mode remains. Its phase is given before
    // the description, because setting the description starts the coding and the task depends on
    // the phase.
    auto* Next = static_cast<TKRWork*>(Bill.Work.Add(nullptr, -1));
    Next->SetActualPhase(70);
    Next->SetDescription("Disclosure list");
    EXPECT_EQ(Next->TaskCode(), "JF30");
    EXPECT_EQ(Next->ActivityCode(), "A104");
}

TEST_F(AutoCoding, APhaseMoveClearsATaskOfAnotherPhase)
{
    App.P.SetEnableAutoPhases(true);
    SetPhaseRules(App.P.AutoPhases(), {{"witness", 90}, {"list", 70}});
    TKRWork W;
    // JF20 is a task of phase 70, so it no longer fits once the "witness" rule moves the item to
    // phase 90.
    W.SetPhaseAndTask(70, "JF20");
    W.SetDescription("Witness statement");
    EXPECT_FALSE(ApplyAutoPhase(W, rcBlank, 0)) << "a phase is set already";
    EXPECT_TRUE(ApplyAutoPhase(W, rcAll, 0));
    EXPECT_EQ(W.ActualPhase(), 90);
    EXPECT_TRUE(W.TaskCode().isEmpty());

    // Puts the item back to its start. The "list" rule now leads to phase 70, which the item
    // already has, so the task survives; the applier still returns true.
    W.SetPhaseAndTask(70, "JF20");
    W.SetDescription("List of documents");
    EXPECT_TRUE(ApplyAutoPhase(W, rcAll, 0));
    EXPECT_EQ(W.TaskCode(), "JF20");
    // With no matching keyword, the default passed as second argument comes back.
    EXPECT_EQ(AutoPhase("nothing", 0), 0);
}
