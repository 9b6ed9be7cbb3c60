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
#include "core/calc/fixedcosts.h"
#include "core/model/casedetails.h"
#include "core/work/attendance.h"
#include "core/work/disbursement.h"
#include "core/work/feeearner.h"
#include "core/work/enhancementsettings.h"
#include "core/work/partywork.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/options/exportoptionsclasses.h"
#include "legalaid/legalaidclasses.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/transfertesting.h"

#include "hub/tests/hubcasetest.h"
#include "tests/support/utf8.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>

#include <stdexcept>

namespace {

// A document whose walk fails, as a damaged object would.
class TFailingDoc final : public TAttendance
{
public:
    using TAttendance::TAttendance;
    // Fails part-way through a walk, so a test can see what CheckIDs reports and what state it
    // leaves behind when an item's own ScanStr does not return.
    void ScanStr() override { throw std::runtime_error("damaged"); }
};

using kr::test::Q;

// The search window with every box and part ticked; each hit it is asked to
// show is recorded as "grid:<description>:<column>" or "window:<type>:<index>".
class RecordingWindows final : public TScanWindows
{
public:
    bool Open = true;
    // Sections and part indexes listed here read as unticked. Both lists start empty, so a test
    // names only what it switches off.
    QList<TScanSection> Off;
    QList<int> PartsOff;
    QStringList Shown;
    // Filled for grid hits alone, while Shown takes window hits as well, so an index in one list
    // matches the other only in a test without window hits.
    QList<TkrObj*> ShownObjects;
    // The sections the walk asked about, in its order.
    mutable QList<TScanSection> Asked;
    // The texts the spelling check was given; a text holding StopWord stops
    // there (left for editing) once.
    QStringList Spelt;
    QString StopWord;
    bool SearchOpen() const override { return Open; }
    bool SectionTicked(TScanSection Section) const override
    {
        // Noted before the answer is worked out, so a section that is switched off is recorded
        // too. The list is mutable because the question itself is const.
        Asked << Section;
        return !Off.contains(Section);
    }
    int PartsCount() const override { return Current->Bill() ? Current->Bill()->Parts()->Count() : 0; }
    bool PartTicked(int Index) const override { return !PartsOff.contains(Index); }
    void FocusSearch() override {}
    void ShowObjectInGrid(TkrObj* Ob, TkrGridCol ColType, int Start, int Length) override
    {
        // The hit's start and length are recorded after the column, so a find of seven letters at
        // the front of "quantum letter" ends in ":0:7". The description is read at the moment of
        // the call, so a later replacement leaves the record as it was.
        Shown << QStringLiteral("grid:%1:%2:%3:%4").arg(Ob->DataString(cgcDesc, false, true)).arg(int(ColType)).arg(Start).arg(Length);
        ShownObjects << Ob;
    }
    void ShowNonGrid(TkrWindowType WindowType, int CtrlIdx, int, int, TkrObj*, bool) override
    {
        Shown << QStringLiteral("window:%1:%2").arg(WindowType).arg(CtrlIdx);
    }
    TSpellStop CheckSpelling(QString& Text) override
    {
        // Recorded before the stop word is looked for, so a text the check stops in is in the list
        // as well.
        Spelt << Text;
        const int At = StopWord.isEmpty() ? -1 : int(Text.indexOf(StopWord));
        if (At < 0)
            return {};
        // Emptied before the stop is returned, so the next check passes over the same text. For
        // "stop here" the stop is at 0 and the word handed back is the four characters "stop".
        StopWord.clear();
        return TSpellStop{true, At, Text.mid(At, 4)};
    }
    bool SpellingCancelled() const override { return false; }
    int WordsChecked() const override { return 0; }
};

// Gives the tests a case whose two parts are addressed as 0 and 1, with the engine reporting its
// hits to the recording window instead of a real one.
class Scan : public THubCaseTest
{
public:
    Scan() : THubCaseTest(2) {}

    void SetUp() override
    {
        // The base comes first, since the lines after it use the case and the engine it sets up.
        // The changed flag is lowered last, so a raised flag in a test comes from what that test
        // did.
        THubCaseTest::SetUp();
        Bill = Cur.Bill();
        Engine().SetWindows(&Windows);
        UI->SetDataChangedFlag(false);
    }
    void TearDown() override
    {
        // The engine was handed the address of a member of this fixture. It is taken back before
        // the base tears down, so no later walk can reach the window object once the fixture is
        // gone.
        Engine().SetWindows(nullptr);
        THubCaseTest::TearDown();
    }

    THubScan& Engine() { return H.ScanEngine(); }
    // The tests count on -1 putting a document after those already there: Doc(0, 1) is the second
    // one added to the first part. The cast is unchecked and relies on this list making
    // attendances when it is given no item.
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
    // The bill is fetched from Cur again before it is written, so the bytes are those of the bill
    // now current and not of the pointer taken in SetUp. The undo test compares one such body from
    // before the replacement with one from after the undo.
    QByteArray Body()
    {
        Bill = Cur.Bill();
        return kr::test::WriteBody(*Bill);
    }
    // Finds without replacing. Continue set to false starts afresh and counts from nought; true
    // goes on after the last hit and keeps the count.
    THubScan::TSearchResult Search(const char* Find, bool Continue = false)
    {
        THubScan::TSearchOptions O;
        O.Search = Q(Find);
        return Engine().RunSearch(O, false, Continue);
    }
    // The second argument to RunSearch makes it go on through the whole file instead of ending at
    // the first hit. Dates are left out unless a test asks for them.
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

// Repeats a search by hand: FindText proposes a place, IsWholeWord accepts or refuses it. A digit
// before the hit does not spoil a word, so "2an" holds "an". In a date column it does: "1/2" is
// found at index 1 of "11/2/2020", where the 1 before it makes it part of another number.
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
            // A refused place moves the search on by one character, not by the length of the find,
            // so a hit overlapping the refused one is still met. For "can" the place 1 is refused,
            // the search from 2 finds nothing and the loop ends.
            From = At + 1;
        }
        EXPECT_EQ(Hit, C.Hit) << C.Text << " / " << C.Find;
    }
    // Ignoring case upper-cases ASCII letters alone.
    EXPECT_EQ(TScanString::FindText(Q("xÉx"), Q("é"), 0, true), -1);
    EXPECT_EQ(TScanString::FindText(Q("xAx"), Q("a"), 0, true), 1);
    // With no substitute the name is covered by one X for each letter, five for "SMITH". With one,
    // each occurrence takes it whatever its case, and an empty name to find leaves the text alone.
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
    // "Letter" stands in the document added above, so the count of 0 comes from the closed window
    // and not from the text.
    EXPECT_EQ(Search("Letter"), THubScan::TSearchResult::Completed);
    EXPECT_EQ(Prompts.Messages[1], Q("0 items Found.\n\nSearch Completed"));
}

TEST_F(Scan, FindNextCrossesPartsAndMakesTheHitsPartCurrent)
{
    AddDoc(0, "quantum letter");
    AddDoc(1, "quantum schedule");
    // The capitals find small letters, since these options do not ask for case to be matched. Each
    // continued call picks up after the hit before it, first in part 0, then in part 1, and brings
    // that part to the front.
    EXPECT_EQ(Search("QUANTUM"), THubScan::TSearchResult::Found);
    ASSERT_EQ(Windows.Shown.size(), 1);
    EXPECT_EQ(Windows.Shown[0], QStringLiteral("grid:quantum letter:%1:0:7").arg(int(cgcDesc)));
    EXPECT_EQ(Cur.Part(), PartAt(0));
    EXPECT_EQ(Search("QUANTUM", true), THubScan::TSearchResult::Found);
    ASSERT_EQ(Windows.Shown.size(), 2);
    EXPECT_TRUE(Windows.Shown[1].startsWith(Q("grid:quantum schedule:")));
    EXPECT_EQ(Cur.Part(), PartAt(1));
    // The third call finds nothing more, and its message gives the total of the three calls, 1 + 1
    // + 0 = 2, not the count of the last one.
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
    // Cleared after the texts are set, so that the single entry counted below can only come from
    // the replacement. The three hits are two descriptions and the narrative.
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
    // A replace over the whole file is made in no window: the history
    // names none rather than an unknown one.
    EXPECT_EQ(Entry->DataString(cgcChangeLocation, false, false), QString());
    // One undo has to take back all three replacements. Comparing the written bodies, not the
    // three texts, also shows up a change anywhere else in the bill.
    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_EQ(Body(), Before);
}

TEST_F(Scan, ReplaceFirstJournalsTheCellAsAGridEditDoes)
{
    AddDoc(0, "quantum letter");
    kr::UserEdits().Clear();
    // The options are filled in here because the helper replaces throughout, while this run passes
    // false and ends at its first hit. It therefore returns Found, not Completed, and the journal
    // gets an entry for the one cell with its old and new text, not a replace-all entry.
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
    // The search goes on behind the text just put in. "qqq" becomes "qqqq" and resumes at 2, then
    // "qqqqq" and resumes at 4, then "qqqqqq" and resumes at 6, the end. Resuming at the start of
    // the replacement would find the new letters again without end.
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
    // The two single words are replaced, while "can" has a letter before the hit and "ant" has one
    // after it.
    EXPECT_EQ(Doc(0, 1)->Description(), Q("x x can ant"));
    O.Search = Q("z");
    O.Replacement = Q("y");
    Engine().RunSearch(O, true, false);
    // The first two letters each have the other as neighbour and are refused, so only the last
    // one, after the space, is a word.
    EXPECT_EQ(Doc(0, 2)->Description(), Q("zz y"));
}

TEST_F(Scan, PromptsAnsweredNoOrCancelled)
{
    for (const char* Text : {"fee one", "fee two", "fee three"})
        AddDoc(0, Text);
    kr::UserEdits().Clear();
    // One answer for each of the three hits: No leaves the text alone and the walk goes on to the
    // next.
    Prompts.Script({TPromptAnswer::No, TPromptAnswer::No, TPromptAnswer::No});
    EXPECT_EQ(ReplaceAll("fee", "cost", true), THubScan::TSearchResult::Completed);
    EXPECT_EQ(Prompts.Messages.last(), Q("3 items Found.\n0 items Replaced\n\nSearch Completed"));
    EXPECT_EQ(Prompts.Questions.size(), 3);
    EXPECT_EQ(Prompts.Questions[0], Q("Replace this occurrance?"));
    // A run that replaced nothing leaves no entry, so the user has no empty step to undo.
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
    // Read back after being set, so the comparison does not depend on the form in which the date
    // is returned.
    const QString Date = A->Date();
    EXPECT_EQ(ReplaceAll("2020", "2021", false), THubScan::TSearchResult::Completed);
    EXPECT_EQ(A->Description(), Q("hearing in 2021"));
    EXPECT_EQ(A->Date(), Date);
    // Asked to, it replaces the date as the grid shows it.
    EXPECT_EQ(ReplaceAll("2020", "2021", false, true), THubScan::TSearchResult::Completed);
    EXPECT_NE(A->Date(), Date);
    EXPECT_TRUE(A->Date().contains(Q("2021"))) << A->Date().toStdString();
}

TEST_F(Scan, TextsOutsideTheGridsAreFoundByWindowAndIndexAndMarkTheFileChanged)
{
    Cur.MyFile()->Solicitor()->SetName(Q("Quill and Co"));
    Cur.Bill()->Enhancement()->SetDescription(Q("a Quill justification"));
    TPart* Part = PartAt(1);
    // The cast below needs an item at index 0, so one is added when the part has no party work
    // yet.
    if (Part->PartyWork()->Count() == 0)
        Part->PartyWork()->Add(nullptr, -1);
    static_cast<TPartyWork*>(Part->PartyWork()->GetItem(0))->SetPWNarrative(Q("quill narrative"));
    // The three texts are met in the order of the walk: the file's solicitor, the bill's
    // enhancement, then the party work of a part. The index tells texts of one window apart: the
    // justification is 1 in the narrative window, where the bill's own narrative is 0.
    Search("quill");
    EXPECT_EQ(Windows.Shown.last(), QStringLiteral("window:%1:0").arg(wtSolicitorFirm));
    Search("quill", true);
    EXPECT_EQ(Windows.Shown.last(), QStringLiteral("window:%1:1").arg(wtNarrative));
    Search("quill", true);
    EXPECT_EQ(Windows.Shown.last(), QStringLiteral("window:%1:0").arg(wtPartyRate));
    // A hit shown in a window, not a grid, still makes its part the current one.
    EXPECT_EQ(Cur.Part(), PartAt(1));

    // Lowered after the texts were set, so the flag checked below is raised by the replacement
    // itself.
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
    // A single Yes is scripted, for the one place that holds "journey".
    Prompts.Script({TPromptAnswer::Yes});
    EXPECT_EQ(ReplaceAll("journey", "trip", true), THubScan::TSearchResult::Completed);
    ASSERT_FALSE(Prompts.Questions.isEmpty());
    // Outside the grids the user can't tell from a highlighted cell where the hit is, so the
    // window and the field are named above the usual question.
    EXPECT_EQ(Prompts.Questions[0],
              Q("Found in Procedural Step - FAS\nExceptional Travel Reasons\n\nReplace this occurrance?"));
    // Although the run replaces throughout, a prompted hit is shown in its window, so the user
    // sees what the question is about.
    EXPECT_EQ(Windows.Shown.first(), QStringLiteral("window:%1:0").arg(wtEditFAS));
    EXPECT_EQ(Step->FAS()->BoltOnTravelReasons(), Q("a long trip"));
    EXPECT_EQ(Cur.Part(), PartAt(1));
}

TEST_F(Scan, IDCheckCountsDuplicates)
{
    TAttendance* A = AddDoc(0, "one");
    TAttendance* B = AddDoc(0, "two");
    // Two objects now share one ID, which counts as one duplicate and not two.
    B->SetkrID(A->krID());
    const QString Message = Engine().CheckIDs();
    EXPECT_TRUE(Message.startsWith(Q("CheckID completed, "))) << Message.toStdString();
    // The space before the 1 is part of the check: without it a count of 11 would pass too.
    EXPECT_TRUE(Message.endsWith(Q(" 1 duplicates found."))) << Message.toStdString();
}

TEST_F(Scan, DrawAttentionFindsEachFlaggedItemAndCounts)
{
    for (const char* Text : {"one", "two", "three", "four"})
        AddDoc(0, Text)->SetDrawAttention(Text[0] != 'f');
    // With the second argument true the items are counted and reported but not shown. The size of
    // 3 checked further down bears this out, as it holds just the hits of the three stepping
    // calls.
    EXPECT_FALSE(Engine().SearchDrawAttention(false, true));
    EXPECT_EQ(Prompts.Messages.last(), Q("3 items Found.\n\nSearch Completed"));
    EXPECT_TRUE(Engine().SearchDrawAttention(false, false));
    EXPECT_TRUE(Engine().SearchDrawAttention(true, false));
    EXPECT_TRUE(Engine().SearchDrawAttention(true, false));
    EXPECT_EQ(Windows.ShownObjects.size(), 3);
    EXPECT_EQ(Windows.ShownObjects[2], Doc(0, 2));
    // The fourth step has nothing left to stop at, so it returns false and reports the total of
    // the whole run.
    EXPECT_FALSE(Engine().SearchDrawAttention(true, false));
    EXPECT_EQ(Prompts.Messages.last(), Q("3 items Found.\n\nSearch Completed"));
}


TEST_F(Scan, FindNextResumesAfterAHitWhoseSectionWasSwitchedOff)
{
    // Two hits in one text, so the place to resume from lies inside a section that is then
    // switched off. The walk has to pass that place before it may report a hit again.
    Cur.Bill()->SetNarrative(Q("quantum one and quantum two"));
    AddDoc(0, "quantum letter");
    EXPECT_EQ(Search("quantum"), THubScan::TSearchResult::Found);
    EXPECT_EQ(Windows.Shown.last(), QStringLiteral("window:%1:0").arg(wtNarrative));
    // The narrative's second hit is passed over: its section is off now.
    Windows.Off = {ssNarrative};
    EXPECT_EQ(Search("quantum", true), THubScan::TSearchResult::Found);
    EXPECT_TRUE(Windows.Shown.last().startsWith(Q("grid:quantum letter:"))) << Windows.Shown.last().toStdString();
    // The level is back at 0 after a walk that went through a section switched off.
    EXPECT_EQ(Engine().OffLevel, 0);

    // A previous hit in a part switched off is never met again: the walk
    // ends as completed, finding nothing more.
    AddDoc(1, "quantum schedule");
    Windows.PartsOff = {0};
    EXPECT_EQ(Search("quantum", true), THubScan::TSearchResult::Completed);
    // The total stays at the narrative and the letter. The schedule in part 1 is ticked and holds
    // the word, but the walk is still looking for the hit it should resume after, which lies in
    // part 0.
    EXPECT_EQ(Prompts.Messages.last(), Q("2 items Found.\n\nSearch Completed"));
}

TEST_F(Scan, TheWalkVisitsTheSectionsInTheirOrder)
{
    // A word that stands nowhere takes the walk to its end, so the window is asked about the
    // sections from first to last.
    EXPECT_EQ(Search("nowhere"), THubScan::TSearchResult::Completed);
    // Each section once where it begins; notes belong to every item.
    QList<TScanSection> Order;
    for (TScanSection S : Windows.Asked)
        if (S != ssNotes && (Order.isEmpty() || Order.last() != S))
            Order << S;
    const QList<TScanSection> PartSections = {ssPartDetails, ssProcSteps, ssPartyWork, ssDocuments,
                                              ssTravWait,    ssDisbursements, ssCosts};
    QList<TScanSection> Expected = {ssSolicitor,  ssBillDescr,   ssNarrative,   ssPending,      ssFeeEarner,
                                    ssCounsel,    ssCategories,  ssParties,     ssCaseDetails,  ssCasePlan,
                                    ssEnhancements, ssCostsBudget, ssSuccessFees};
    // The part sections come twice, once for each of the two parts, and after those of the file
    // and the bill.
    Expected << PartSections << PartSections;
    EXPECT_EQ(Order, Expected);
}

TEST_F(Scan, SpellingPassesOverTheSolicitorDatesAndInvoiceNumbers)
{
    // Each text that must be passed over has a mark found in no other text set here, such as
    // INV123 or the year 2021, so one leaking through can be told from what was spelt.
    Cur.MyFile()->Solicitor()->SetName(Q("Firmname Solicitors"));
    AddDoc(0, "attendance text")->SetDate(Q("11/02/2020"));
    auto* Disb = static_cast<TDisbursement*>(PartAt(0)->MiscDisbs()->Add(nullptr, -1));
    Disb->SetDescription(Q("disbursement text"));
    Disb->SetInvoiceNo(Q("INV123"));
    Disb->SetPayee(Q("payee text"));
    ASSERT_NE(Cur.Bill()->CaseDetails()->NOCServiceDate(), nullptr);
    Cur.Bill()->CaseDetails()->NOCServiceDate()->SetDateStr(Q("03/04/2021"));
    kr::UserEdits().Clear();
    Engine().CheckSpelling();
    // The recording window changes no text, yet the check leaves its entry in the history.
    ASSERT_EQ(kr::UserEdits().Count(), 1);
    EXPECT_EQ(kr::UserEditAt(0)->UndoType(), udCheckSpelling);
    EXPECT_EQ(kr::UserEditAt(0)->DataString(cgcChangeLocation, false, false), QString());
    for (const char* Text : {"attendance text", "disbursement text", "payee text"})
        EXPECT_TRUE(Windows.Spelt.contains(Q(Text))) << Text;
    for (const QString& Text : Windows.Spelt)
        for (const char* Never : {"Firmname", "INV123", "2020", "2021"})
            EXPECT_FALSE(Text.contains(Q(Never))) << Text.toStdString();
    EXPECT_EQ(Prompts.Messages.last(), Q("Spelling check complete. 0 words checked."));
    // Neither the firm nor a step's events are entered by a spelling check.
    Engine().Op = scsopSpellCheck;
    EXPECT_FALSE(Engine().DoScan(ssSolicitor));
    EXPECT_FALSE(Engine().DoScan(ssProcStepEvents));
    EXPECT_TRUE(Engine().DoScan(ssDocuments));
}

TEST_F(Scan, SpellingWarnsWhenTheWordLeftMadeAnotherPartCurrent)
{
    AddDoc(1, "stop here");
    Windows.StopWord = Q("stop");
    // The warning depends on the current part having moved, so the check must start with the first
    // part current and stop in the second.
    ASSERT_EQ(Cur.Part(), PartAt(0));
    Engine().CheckSpelling();
    EXPECT_TRUE(Prompts.Messages.isEmpty());
    EXPECT_EQ(Cur.Part(), PartAt(1));
    // The stop word was used up by the first check, so this one, answered with Yes, runs to its
    // end. Its message carries the warning because the stop had moved the current part from 0 to
    // 1.
    Prompts.Script({TPromptAnswer::Yes});
    Engine().CheckSpelling();
    EXPECT_EQ(Prompts.Messages.last(),
              Q("Spelling check complete. 0 words checked.\n\nWARNING: The part may have changed! Check you have "
                "the correct part selected before continuing."));
    // A check from the start has nothing to warn of.
    Engine().CheckSpelling();
    EXPECT_EQ(Prompts.Messages.last(), Q("Spelling check complete. 0 words checked."));
}

TEST_F(Scan, TheServiceAndHearingDatesAreReplacedOnlyWhenAsked)
{
    TkrDate* Service = Cur.Bill()->CaseDetails()->NOCServiceDate();
    Service->SetDateStr(Q("11/02/2020"));
    // Kept as read back, not as typed, so the test holds whatever form the date takes.
    const QString Before = Service->DateStr();
    EXPECT_EQ(ReplaceAll("2020", "2021", false), THubScan::TSearchResult::Completed);
    EXPECT_EQ(Service->DateStr(), Before);
    EXPECT_EQ(ReplaceAll("2020", "2021", false, true), THubScan::TSearchResult::Completed);
    EXPECT_NE(Service->DateStr(), Before);
    EXPECT_TRUE(Service->DateStr().contains(Q("2021"))) << Service->DateStr().toStdString();

    // The fixed costs' hearing date goes through the same forwarder.
    TFixedCosts Costs;
    Costs.HearingDate()->SetDateStr(Q("12/03/2020"));
    const QString Hearing = Costs.HearingDate()->DateStr();
    auto Walk = [&](bool Dates) {
        Engine().Clear();
        Engine().Op = scsopStringSearch;
        Engine().CheckState = scsNormal;
        Engine().SearchStr = Q("2020");
        Engine().ReplaceStr = Q("2021");
        Engine().Replace = true;
        Engine().ReplaceAll = true;
        Engine().WithPrompt = false;
        Engine().ReplaceDates = Dates;
        Costs.ScanStr();
    };
    // Both runs have Replace on and the prompt off, so the change in the second comes from
    // ReplaceDates alone.
    Walk(false);
    EXPECT_EQ(Costs.HearingDate()->DateStr(), Hearing);
    Walk(true);
    EXPECT_TRUE(Costs.HearingDate()->DateStr().contains(Q("2021"))) << Costs.HearingDate()->DateStr().toStdString();
}

TEST_F(Scan, WithAPromptADateIsSearchedAndItsReplacementAsked)
{
    // The description holds no year, so the one question asked must be about the date.
    // ReplaceDates stays false here: being asked about each hit is enough for dates to be
    // included.
    TAttendance* A = AddDoc(0, "no year here");
    A->SetDate(Q("11/02/2020"));
    Prompts.Script({TPromptAnswer::Yes});
    EXPECT_EQ(ReplaceAll("2020", "2021", true), THubScan::TSearchResult::Completed);
    EXPECT_EQ(Prompts.Questions.size(), 1);
    EXPECT_TRUE(A->Date().contains(Q("2021"))) << A->Date().toStdString();
}

TEST_F(Scan, IDCheckReportsTheFiguresOfTheFile)
{
    TAttendance* A = AddDoc(0, "one");
    TAttendance* B = AddDoc(0, "two");
    // The groups are the number of items, the lowest and highest ID, the next ID and the
    // duplicates. The pattern is anchored at both ends, so extra text in the message would fail
    // it.
    const QRegularExpression Format(
        Q("^CheckID completed, (\\d+) items, from (\\d+) to (\\d+)\\. NextId=(\\d+)\\. (\\d+) duplicates found\\.$"));
    const QRegularExpressionMatch Distinct = Format.match(Engine().CheckIDs());
    ASSERT_TRUE(Distinct.hasMatch()) << Prompts.Messages.last().toStdString();
    EXPECT_EQ(Prompts.Messages.last(), Distinct.captured(0));
    const uint32_t Low = Distinct.captured(2).toUInt();
    const uint32_t High = Distinct.captured(3).toUInt();
    // Bounds and not equal values, since other objects of the file have IDs of their own that may
    // lie below A's or above B's.
    EXPECT_LE(Low, A->krID());
    EXPECT_GE(High, B->krID());
    EXPECT_EQ(Distinct.captured(4).toUInt(), Karvell->CurrentID() + 1);
    EXPECT_EQ(Distinct.captured(5), Q("0"));

    // Two objects sharing an ID: one item fewer, one duplicate.
    B->SetkrID(A->krID());
    const QRegularExpressionMatch Shared = Format.match(Engine().CheckIDs());
    ASSERT_TRUE(Shared.hasMatch());
    // Items are counted by distinct ID. Once B takes A's ID its own is gone from the file, so the
    // number falls by one while one duplicate is reported.
    EXPECT_EQ(Shared.captured(1).toInt(), Distinct.captured(1).toInt() - 1);
    EXPECT_EQ(Shared.captured(5), Q("1"));
}

TEST_F(Scan, AnIDCheckWhoseWalkFailsSaysSo)
{
    // Put in the second part, so the walk is already inside a part when the exception comes and
    // ScanningPart has something to be reset from.
    PartAt(1)->Documents()->Add(new TFailingDoc(nullptr), -1);
    EXPECT_EQ(Engine().CheckIDs(), Q("Exception during CheckID operation"));
    EXPECT_EQ(Prompts.Messages.last(), Q("Exception during CheckID operation"));
    // The failing part no longer counts as the one being walked.
    EXPECT_EQ(Engine().ScanningPart, nullptr);
    // The IDs gathered before the failure are dropped, so they can't be taken for duplicates by
    // the next check.
    EXPECT_TRUE(Engine().IDs().isEmpty());
}


TEST_F(Scan, ARedactionWalkReplacesEveryPairInGridsAndOutside)
{
    TAttendance* Letter = AddDoc(1, "Letter to Mr SMITH about Jones");
    Cur.Bill()->SetNarrative(Q("smith and jones"));
    Engine().Clear();
    Engine().Op = scsopRedact;
    Engine().CheckState = scsNormal;
    // The two lists go together by index: Smith has an empty substitute and is covered with X's,
    // Jones becomes "the defendant". Both pairs are applied to one text, as the letter's
    // description shows.
    Engine().RedactFinds = {Q("Smith"), Q("Jones")};
    Engine().RedactSubstitutes = {QString(), Q("the defendant")};
    Cur.MyFile()->ScanStr();
    EXPECT_EQ(Letter->Description(), Q("Letter to Mr XXXXX about the defendant"));
    EXPECT_EQ(Cur.Bill()->Narrative(), Q("XXXXX and the defendant"));
    // A cancelled redaction passes over what is left.
    AddDoc(1, "Smith again");
    // The state is set before the walk starts, so the new document is met with the redaction
    // already cancelled and keeps its name.
    Engine().CheckState = scsCancelled;
    Cur.MyFile()->ScanStr();
    EXPECT_EQ(Doc(1, 1)->Description(), Q("Smith again"));
    Engine().RedactFinds.clear();
    Engine().RedactSubstitutes.clear();
}

TEST_F(Scan, DrawAttentionWithNoFlaggedItemReportsNone)
{
    AddDoc(0, "plain");
    // The first call already runs to the end, so it returns false and gives the closing message at
    // once, with nothing shown.
    EXPECT_FALSE(Engine().SearchDrawAttention(false, false));
    EXPECT_EQ(Prompts.Messages.last(), Q("0 items Found.\n\nSearch Completed"));
    EXPECT_TRUE(Windows.ShownObjects.isEmpty());
}

} // namespace
