// The scan engine over whole bills: the text rules, find and replace with
// its questions, counts and one history entry, the places of hits outside
// the grids, the ID check and the draw-attention search.

#include "hub/commandhub.h"
#include "hub/hubscan.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/calc/fas.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/useredit.h"
#include "core/framework/krlist.h"
#include "core/model/solicitor.h"
#include "core/work/attendance.h"
#include "core/work/enhancementsettings.h"
#include "core/work/partywork.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/options/exportoptionsclasses.h"
#include "legalaid/legalaidclasses.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/transfertesting.h"

#include "hub/tests/hubcasetest.h"

#include <gtest/gtest.h>

namespace {

QString Q(const char* Text)
{
    return QString::fromUtf8(Text);
}

// The search window with every box and part ticked; each hit it is asked to
// show is recorded as "grid:<description>:<column>" or "window:<type>:<index>".
class RecordingWindows final : public TScanWindows
{
public:
    bool Open = true;
    QList<TScanSection> Off;
    QList<int> PartsOff;
    QStringList Shown;
    QList<TkrObj*> ShownObjects;
    bool SearchOpen() const override { return Open; }
    bool SectionTicked(TScanSection Section) const override { return !Off.contains(Section); }
    int PartsCount() const override { return Current->Bill() ? Current->Bill()->Parts()->Count() : 0; }
    bool PartTicked(int Index) const override { return !PartsOff.contains(Index); }
    void FocusSearch() override {}
    void ShowObjectInGrid(TkrObj* Ob, TkrGridCol ColType, int Start, int Length) override
    {
        Shown << QStringLiteral("grid:%1:%2:%3:%4").arg(Ob->DataString(cgcDesc, false, true)).arg(int(ColType)).arg(Start).arg(Length);
        ShownObjects << Ob;
    }
    void ShowNonGrid(TkrWindowType WindowType, int CtrlIdx, int, int, TkrObj*, bool) override
    {
        Shown << QStringLiteral("window:%1:%2").arg(WindowType).arg(CtrlIdx);
    }
    TSpellStop CheckSpelling(QString&) override { return {}; }
    bool SpellingCancelled() const override { return false; }
    int WordsChecked() const override { return 0; }
};

class Scan : public THubCaseTest
{
public:
    Scan() : THubCaseTest(2) {}

    void SetUp() override
    {
        THubCaseTest::SetUp();
        Bill = Cur.Bill();
        Engine().SetWindows(&Windows);
        UI->SetDataChangedFlag(false);
    }
    void TearDown() override
    {
        Engine().SetWindows(nullptr);
        THubCaseTest::TearDown();
    }

    THubScan& Engine() { return H.ScanEngine(); }
    TAttendance* AddDoc(int PartIndex, const char* Text)
    {
        auto* Doc = static_cast<TAttendance*>(PartAt(PartIndex)->Documents()->Add(nullptr, -1));
        Doc->SetDescription(Q(Text));
        return Doc;
    }
    TAttendance* Doc(int PartIndex, int i) const
    {
        return static_cast<TAttendance*>(PartAt(PartIndex)->Documents()->GetItem(i));
    }
    QByteArray Body()
    {
        Bill = Cur.Bill();
        return kr::test::WriteBody(*Bill);
    }
    THubScan::TSearchResult Search(const char* Find, bool Continue = false)
    {
        THubScan::TSearchOptions O;
        O.Search = Q(Find);
        return Engine().RunSearch(O, false, Continue);
    }
    THubScan::TSearchResult ReplaceAll(const char* Find, const char* By, bool Prompt, bool Dates = false)
    {
        THubScan::TSearchOptions O;
        O.Search = Q(Find);
        O.Replacement = Q(By);
        O.Replace = true;
        O.Prompt = Prompt;
        O.ReplaceDates = Dates;
        return Engine().RunSearch(O, true, false);
    }

    RecordingWindows Windows;
    TBill* Bill = nullptr;
};

TEST(ScanText, WholeWordsCaseAndRedaction)
{
    struct Case
    {
        const char* Text;
        const char* Find;
        bool DateColumn;
        bool Hit;
    };
    const Case Cases[] = {
        {"an apple", "an", false, true}, {"2an", "an", false, true},         {"can", "an", false, false},
        {"ant", "an", false, false},     {"11/2/2020", "1/2", true, false},  {"11/2/2020", "1/2", false, true},
    };
    for (const Case& C : Cases) {
        const QString Text = Q(C.Text);
        const QString Find = Q(C.Find);
        bool Hit = false;
        for (int From = 0;;) {
            const int At = TScanString::FindText(Text, Find, From, true);
            if (At < 0)
                break;
            if (TScanString::IsWholeWord(Text, At, int(Find.size()), C.DateColumn)) {
                Hit = true;
                break;
            }
            From = At + 1;
        }
        EXPECT_EQ(Hit, C.Hit) << C.Text << " / " << C.Find;
    }
    // Ignoring case upper-cases ASCII letters alone.
    EXPECT_EQ(TScanString::FindText(Q("xÉx"), Q("é"), 0, true), -1);
    EXPECT_EQ(TScanString::FindText(Q("xAx"), Q("a"), 0, true), 1);
    EXPECT_EQ(TScanString::Redacted(Q("Mr SMITH"), Q("Smith"), QString()), Q("Mr XXXXX"));
    EXPECT_EQ(TScanString::Redacted(Q("smith and Smith"), Q("Smith"), Q("Doe")), Q("Doe and Doe"));
    EXPECT_EQ(TScanString::Redacted(Q("abc"), QString(), Q("x")), Q("abc"));
}

TEST_F(Scan, NoHitReportsNothingFoundAndCompleted)
{
    AddDoc(0, "Letter to client");
    EXPECT_EQ(Search("zebra"), THubScan::TSearchResult::Completed);
    ASSERT_EQ(Prompts.Messages.size(), 1);
    EXPECT_EQ(Prompts.Messages[0], Q("0 items Found.\n\nSearch Completed"));
    // With the search window closed nothing is searched at all.
    Windows.Open = false;
    EXPECT_EQ(Search("Letter"), THubScan::TSearchResult::Completed);
    EXPECT_EQ(Prompts.Messages[1], Q("0 items Found.\n\nSearch Completed"));
}

TEST_F(Scan, FindNextCrossesPartsAndMakesTheHitsPartCurrent)
{
    AddDoc(0, "quantum letter");
    AddDoc(1, "quantum schedule");
    EXPECT_EQ(Search("QUANTUM"), THubScan::TSearchResult::Found);
    ASSERT_EQ(Windows.Shown.size(), 1);
    EXPECT_EQ(Windows.Shown[0], QStringLiteral("grid:quantum letter:%1:0:7").arg(int(cgcDesc)));
    EXPECT_EQ(Cur.Part(), PartAt(0));
    EXPECT_EQ(Search("QUANTUM", true), THubScan::TSearchResult::Found);
    ASSERT_EQ(Windows.Shown.size(), 2);
    EXPECT_TRUE(Windows.Shown[1].startsWith(Q("grid:quantum schedule:")));
    EXPECT_EQ(Cur.Part(), PartAt(1));
    EXPECT_EQ(Search("QUANTUM", true), THubScan::TSearchResult::Completed);
    EXPECT_EQ(Prompts.Messages.last(), Q("2 items Found.\n\nSearch Completed"));

    // A part left unticked is not searched.
    Windows.PartsOff = {0};
    EXPECT_EQ(Search("quantum"), THubScan::TSearchResult::Found);
    EXPECT_TRUE(Windows.Shown.last().startsWith(Q("grid:quantum schedule:")));
}

TEST_F(Scan, ReplaceAllWithoutPromptIsOneEntryUndoneToTheSameBody)
{
    AddDoc(0, "quantum letter");
    AddDoc(1, "quantum schedule");
    Bill->SetNarrative(Q("A dispute about quantum."));
    kr::UserEdits().Clear();
    const QByteArray Before = Body();
    EXPECT_EQ(ReplaceAll("quantum", "fees", false), THubScan::TSearchResult::Completed);
    EXPECT_EQ(Prompts.Messages.last(), Q("3 items Found.\n3 items Replaced\n\nSearch Completed"));
    EXPECT_EQ(Doc(1, 0)->Description(), Q("fees schedule"));
    EXPECT_EQ(Cur.Bill()->Narrative(), Q("A dispute about fees."));
    EXPECT_TRUE(UI->DataChangedFlag());
    ASSERT_EQ(kr::UserEdits().Count(), 1);
    auto* Entry = static_cast<TUserEdit*>(kr::UserEdits().GetItem(0));
    EXPECT_EQ(Entry->UndoType(), udReplaceAll);
    EXPECT_EQ(Entry->Field(), Q("3 replacements"));
    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_EQ(Body(), Before);
}

TEST_F(Scan, ReplaceFirstJournalsTheCellAsAGridEditDoes)
{
    AddDoc(0, "quantum letter");
    kr::UserEdits().Clear();
    THubScan::TSearchOptions O;
    O.Search = Q("quantum");
    O.Replacement = Q("fees");
    O.Replace = true;
    Prompts.Script({TPromptAnswer::Yes});
    EXPECT_EQ(Engine().RunSearch(O, false, false), THubScan::TSearchResult::Found);
    EXPECT_EQ(Doc(0, 0)->Description(), Q("fees letter"));
    ASSERT_EQ(kr::UserEdits().Count(), 1);
    auto* Entry = static_cast<TUserEdit*>(kr::UserEdits().GetItem(0));
    EXPECT_EQ(Entry->UndoType(), udReplaceGridText);
    EXPECT_EQ(Entry->OldValue(), Q("quantum letter"));
    EXPECT_EQ(Entry->NewValue(), Q("fees letter"));
    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_EQ(Doc(0, 0)->Description(), Q("quantum letter"));
}

TEST_F(Scan, ReplacingResumesAfterEachReplacement)
{
    AddDoc(0, "qqq");
    EXPECT_EQ(ReplaceAll("q", "qq", false), THubScan::TSearchResult::Completed);
    EXPECT_EQ(Doc(0, 0)->Description(), Q("qqqqqq"));
    EXPECT_EQ(Prompts.Messages.last(), Q("3 items Found.\n3 items Replaced\n\nSearch Completed"));

    // Whole words: a hit right after a replacement is judged by the text as
    // it now reads.
    AddDoc(0, "an an can ant");
    AddDoc(0, "zz z");
    THubScan::TSearchOptions O;
    O.Search = Q("an");
    O.Replacement = Q("x");
    O.Replace = true;
    O.Prompt = false;
    O.WholeWords = true;
    Engine().RunSearch(O, true, false);
    EXPECT_EQ(Doc(0, 1)->Description(), Q("x x can ant"));
    O.Search = Q("z");
    O.Replacement = Q("y");
    Engine().RunSearch(O, true, false);
    EXPECT_EQ(Doc(0, 2)->Description(), Q("zz y"));
}

TEST_F(Scan, PromptsAnsweredNoOrCancelled)
{
    for (const char* Text : {"fee one", "fee two", "fee three"})
        AddDoc(0, Text);
    kr::UserEdits().Clear();
    Prompts.Script({TPromptAnswer::No, TPromptAnswer::No, TPromptAnswer::No});
    EXPECT_EQ(ReplaceAll("fee", "cost", true), THubScan::TSearchResult::Completed);
    EXPECT_EQ(Prompts.Messages.last(), Q("3 items Found.\n0 items Replaced\n\nSearch Completed"));
    EXPECT_EQ(Prompts.Questions.size(), 3);
    EXPECT_EQ(Prompts.Questions[0], Q("Replace this occurrance?"));
    EXPECT_EQ(kr::UserEdits().Count(), 0);

    // Cancel ends the walk; what was replaced stays under one entry.
    Prompts.Script({TPromptAnswer::Yes, TPromptAnswer::Cancel});
    EXPECT_EQ(ReplaceAll("fee", "cost", true), THubScan::TSearchResult::Cancelled);
    EXPECT_EQ(Prompts.Messages.last(), Q("2 items Found.\n1 items Replaced\n\nSearch Cancelled"));
    EXPECT_EQ(Doc(0, 0)->Description(), Q("cost one"));
    EXPECT_EQ(Doc(0, 1)->Description(), Q("fee two"));
    ASSERT_EQ(kr::UserEdits().Count(), 1);
    EXPECT_EQ(static_cast<TUserEdit*>(kr::UserEdits().GetItem(0))->Field(), Q("1 replacements"));
}

TEST_F(Scan, AReplaceAllWithoutPromptLeavesDatesAlone)
{
    TAttendance* A = AddDoc(0, "hearing in 2020");
    A->SetDate(Q("11/02/2020"));
    const QString Date = A->Date();
    EXPECT_EQ(ReplaceAll("2020", "2021", false), THubScan::TSearchResult::Completed);
    EXPECT_EQ(A->Description(), Q("hearing in 2021"));
    EXPECT_EQ(A->Date(), Date);
}

TEST_F(Scan, TextsOutsideTheGridsAreFoundByWindowAndIndexAndMarkTheFileChanged)
{
    Cur.MyFile()->Solicitor()->SetName(Q("Quill and Co"));
    Cur.Bill()->Enhancement()->SetDescription(Q("a Quill justification"));
    TPart* Part = PartAt(1);
    if (Part->PartyWork()->Count() == 0)
        Part->PartyWork()->Add(nullptr, -1);
    static_cast<TPartyWork*>(Part->PartyWork()->GetItem(0))->SetPWNarrative(Q("quill narrative"));
    Search("quill");
    EXPECT_EQ(Windows.Shown.last(), QStringLiteral("window:%1:0").arg(wtSolicitorFirm));
    Search("quill", true);
    EXPECT_EQ(Windows.Shown.last(), QStringLiteral("window:%1:1").arg(wtNarrative));
    Search("quill", true);
    EXPECT_EQ(Windows.Shown.last(), QStringLiteral("window:%1:0").arg(wtPartyRate));
    EXPECT_EQ(Cur.Part(), PartAt(1));

    UI->SetDataChangedFlag(false);
    kr::UserEdits().Clear();
    EXPECT_EQ(ReplaceAll("Quill", "Pen", false), THubScan::TSearchResult::Completed);
    EXPECT_EQ(Cur.MyFile()->Solicitor()->Name(), Q("Pen and Co"));
    EXPECT_EQ(Cur.Bill()->Enhancement()->Description(), Q("a Pen justification"));
    EXPECT_EQ(static_cast<TPartyWork*>(PartAt(1)->PartyWork()->GetItem(0))->PWNarrative(), Q("Pen narrative"));
    EXPECT_TRUE(UI->DataChangedFlag());
    // The entry's snapshot is of the whole document: the firm is the file's.
    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_EQ(Cur.MyFile()->Solicitor()->Name(), Q("Quill and Co"));
    EXPECT_EQ(Cur.Bill()->Enhancement()->Description(), Q("a Quill justification"));
}

TEST_F(Scan, AStepsTravelReasonsAreFoundAndTheQuestionNamesTheirWindow)
{
    auto* Step = static_cast<TProceduralStep*>(PartAt(1)->ProceduralSteps()->Add(nullptr, -1));
    Step->SetDescription(Q("Hearing"));
    Step->FAS()->SetBoltOnTravelReasons(Q("a long journey"));
    Prompts.Script({TPromptAnswer::Yes});
    EXPECT_EQ(ReplaceAll("journey", "trip", true), THubScan::TSearchResult::Completed);
    ASSERT_FALSE(Prompts.Questions.isEmpty());
    EXPECT_EQ(Prompts.Questions[0],
              Q("Found in Procedural Step - FAS\nExceptional Travel Reasons\n\nReplace this occurrance?"));
    EXPECT_EQ(Windows.Shown.first(), QStringLiteral("window:%1:0").arg(wtEditFAS));
    EXPECT_EQ(Step->FAS()->BoltOnTravelReasons(), Q("a long trip"));
    EXPECT_EQ(Cur.Part(), PartAt(1));
}

TEST_F(Scan, IDCheckCountsDuplicates)
{
    TAttendance* A = AddDoc(0, "one");
    TAttendance* B = AddDoc(0, "two");
    B->SetkrID(A->krID());
    const QString Message = Engine().CheckIDs();
    EXPECT_TRUE(Message.startsWith(Q("CheckID completed, "))) << Message.toStdString();
    EXPECT_TRUE(Message.endsWith(Q(" 1 duplicates found."))) << Message.toStdString();
}

TEST_F(Scan, DrawAttentionFindsEachFlaggedItemAndCounts)
{
    for (const char* Text : {"one", "two", "three", "four"})
        AddDoc(0, Text)->SetDrawAttention(Text[0] != 'f');
    EXPECT_FALSE(Engine().SearchDrawAttention(false, true));
    EXPECT_EQ(Prompts.Messages.last(), Q("3 items Found.\n\nSearch Completed"));
    EXPECT_TRUE(Engine().SearchDrawAttention(false, false));
    EXPECT_TRUE(Engine().SearchDrawAttention(true, false));
    EXPECT_TRUE(Engine().SearchDrawAttention(true, false));
    EXPECT_EQ(Windows.ShownObjects.size(), 3);
    EXPECT_EQ(Windows.ShownObjects[2], Doc(0, 2));
    EXPECT_FALSE(Engine().SearchDrawAttention(true, false));
    EXPECT_EQ(Prompts.Messages.last(), Q("3 items Found.\n\nSearch Completed"));
}

} // namespace
