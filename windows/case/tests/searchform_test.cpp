// The Find and Replace window driven offscreen over a real bill: the totals
// it reports, Find Next, Replace All's one history entry, the part boxes,
// the hidden switch for dates and another file becoming current.

#include "windows/case/tests/casefixture.h"
#include "core/calc/fas.h"
#include "core/work/feeearner.h"
#include "grid/frame/krgrid.h"
#include "grid/gridwindows/gridwindows.h"
#include "grid/settings/gridsettings.h"
#include "tests/support/transfertesting.h"

#include "tests/support/waits.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

namespace {

// Drives the search window by its named controls and checks the prompts, the bill and the undo
// list afterwards. A search starts with Find First, goes on with Find Next and ends in a report of
// its totals; Replace All runs through the hits in one go and puts its changes under one undo
// entry. SearchHits adds the grid windows, so that a hit can be followed to the row that holds it.
// Answers to prompts are queued before the click that asks for them.
class SearchWindow : public CaseWindowTest
{
public:
    SearchWindow() : CaseWindowTest(2) {}
    void SetUp() override
    {
        CaseWindowTest::SetUp();
        RegisterSearchWindow(H, Scans);
        H.ShowSearchForm();
        // The window is made by ShowSearchForm, so its pointer is fetched after that call.
        Form = Scans.Search();
        ASSERT_NE(Form, nullptr);
        ASSERT_TRUE(kr::test::WaitUntil([&] { return Form->isVisible(); }));
    }
    void TearDown() override
    {
        // Asks Scans for the window instead of using Form, because a test may have deleted it and
        // opened another.
        if (Scans.Search())
            delete Scans.Search();
        CaseWindowTest::TearDown();
    }

    // Finds a control by its object name. A name that does not exist gives null, which most
    // callers use without a check, so renaming a control in the form means renaming it here too.
    template <class T>
    T* Child(const char* Name) const
    {
        return Form->findChild<T*>(QString::fromLatin1(Name));
    }
    void Type(const char* Name, const char* Text)
    {
        auto* Edit = Child<QLineEdit>(Name);
        Edit->clear();
        // Keys are sent one by one instead of setting the text, so the form reacts as it does to a
        // user, such as by enabling its buttons.
        QTest::keyClicks(Edit, Q(Text));
    }

    // Three documents holding "fee", replaced all by "cost" with a prompt
    // answered as Answers say.
    void ReplaceFeeByCost(std::initializer_list<TPromptAnswer> Answers)
    {
        for (const char* Text : {"fee one", "fee two", "fee three"})
            AddDoc(0, Text);
        // Drops what adding the documents may have recorded, so the count afterwards is that of
        // the replacement.
        kr::UserEdits().Clear();
        Child<QCheckBox>("cbReplace")->click();
        Type("edSearch", "fee");
        Type("edReplace", "cost");
        // One answer is taken for each hit that is asked about, in the order given.
        Prompts.Script(Answers);
        QTest::mouseClick(Form->ReplaceAllButton(), Qt::LeftButton);
    }

    TkrSearch* Form = nullptr;
};

TEST_F(SearchWindow, ShowsItsControlsAndReportsASearchWithoutHits)
{
    EXPECT_EQ(Form->windowTitle(), Q("Find and Replace"));
    EXPECT_EQ(Form->focusWidget(), Child<QLineEdit>("edSearch")) << "the window opens ready for typing";
    EXPECT_FALSE(Form->FindFirstButton()->isEnabled());
    EXPECT_FALSE(Child<QGroupBox>("gbOptions")->isVisible());
    EXPECT_EQ(Child<QPushButton>("btMoreLessOptions")->text(), Q("More Options >>"));
    // One row for each of the two parts.
    EXPECT_EQ(Child<QListWidget>("lbParts")->count(), 2);
    AddDoc(0, "Letter to client");
    Type("edSearch", "zebra");
    // Find First was disabled above and needs a text to search for.
    EXPECT_TRUE(Form->FindFirstButton()->isEnabled());
    QTest::mouseClick(Form->FindFirstButton(), Qt::LeftButton);
    ASSERT_EQ(Prompts.Messages.size(), 1);
    EXPECT_EQ(Prompts.Messages[0], Q("0 items Found.\n\nSearch Completed"));
    EXPECT_FALSE(Form->FindNextButton()->isEnabled());
}

TEST_F(SearchWindow, FindNextGoesOnAcrossPartsAndReplaceAllIsOneEntry)
{
    // Three hits in three places: a document in each part and the bill's narrative.
    AddDoc(0, "quantum letter");
    AddDoc(1, "quantum schedule");
    Cur.Bill()->SetNarrative(Q("about quantum"));
    Type("edSearch", "quantum");
    QTest::mouseClick(Form->FindFirstButton(), Qt::LeftButton);
    EXPECT_TRUE(Prompts.Messages.isEmpty());
    EXPECT_TRUE(Form->FindNextButton()->isEnabled());
    QTest::mouseClick(Form->FindNextButton(), Qt::LeftButton);
    QTest::mouseClick(Form->FindNextButton(), Qt::LeftButton);
    // The first search and two more steps use up the three hits, and the last leaves part 1
    // current although nobody selected it.
    EXPECT_EQ(Cur.Part(), PartAt(1));
    // The fourth step finds nothing. Its report counts the hits of the whole search, not of this
    // step.
    QTest::mouseClick(Form->FindNextButton(), Qt::LeftButton);
    ASSERT_EQ(Prompts.Messages.size(), 1);
    EXPECT_EQ(Prompts.Messages[0], Q("3 items Found.\n\nSearch Completed"));
    EXPECT_FALSE(Form->FindNextButton()->isEnabled());

    kr::UserEdits().Clear();
    // The written form of the whole bill is kept, so the comparison after the undo covers all
    // three places at once.
    const QByteArray Before = kr::test::WriteBody(*Cur.Bill());
    Child<QCheckBox>("cbReplace")->click();
    ASSERT_TRUE(Form->ReplaceAllButton()->isVisible());
    // With prompting off, Replace All asks nothing and no answers are queued.
    Child<QCheckBox>("cbPrompt")->setChecked(false);
    Type("edReplace", "fees");
    QTest::mouseClick(Form->ReplaceAllButton(), Qt::LeftButton);
    EXPECT_EQ(Prompts.Messages.last(), Q("3 items Found.\n3 items Replaced\n\nSearch Completed"));
    ASSERT_EQ(kr::UserEdits().Count(), 1);
    EXPECT_EQ(static_cast<TUserEdit*>(kr::UserEdits().GetItem(0))->Field(), Q("3 replacements"));
    // One undo has to reverse all three replacements.
    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_EQ(kr::test::WriteBody(*Cur.Bill()), Before);
}

TEST_F(SearchWindow, PromptsAnsweredNoReplaceNothing)
{
    ReplaceFeeByCost({TPromptAnswer::No, TPromptAnswer::No, TPromptAnswer::No});
    ASSERT_FALSE(Prompts.Messages.isEmpty());
    // Refused hits count as found but not as replaced. With nothing changed there must be no undo
    // entry.
    EXPECT_EQ(Prompts.Messages.last(), Q("3 items Found.\n0 items Replaced\n\nSearch Completed"));
    EXPECT_EQ(kr::UserEdits().Count(), 0);
}

TEST_F(SearchWindow, NoPartTickedDisablesThePartSections)
{
    auto* Parts = Child<QCheckBox>("cbAllParts");
    // The box starts ticked, so this click unticks it, and with it all the parts.
    Parts->click();
    EXPECT_FALSE(Child<QCheckBox>("cbDocuments")->isEnabled());
    EXPECT_FALSE(Child<QCheckBox>("cbAllPartSections")->isEnabled());
    AddDoc(0, "quantum letter");
    Type("edSearch", "quantum");
    QTest::mouseClick(Form->FindFirstButton(), Qt::LeftButton);
    // The document does hold the word, so 0 items shows that an unticked part is left out of the
    // search.
    EXPECT_EQ(Prompts.Messages.last(), Q("0 items Found.\n\nSearch Completed"));
    // Ticking the parts again enables the section boxes.
    Parts->click();
    EXPECT_TRUE(Child<QCheckBox>("cbDocuments")->isEnabled());
}

TEST_F(SearchWindow, TheHiddenKeyShowsTheDatesLabel)
{
    EXPECT_FALSE(Form->ReplaceDatesLabel()->isVisible());
    // The keys go to the form itself, with no edit box involved.
    QTest::keyClick(Form, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_TRUE(Form->ReplaceDatesLabel()->isVisible());
}

TEST_F(SearchWindow, AnotherFileRefillsThePartsAndForgetsTheHit)
{
    AddDoc(0, "quantum letter");
    AddDoc(0, "quantum again");
    Type("edSearch", "quantum");
    QTest::mouseClick(Form->FindFirstButton(), Qt::LeftButton);
    ASSERT_TRUE(Form->FindNextButton()->isEnabled());
    QListWidget* Parts = Child<QListWidget>("lbParts");
    // Leaves a mark of the old file's choice, so a tick carried over to the new file would be
    // noticed.
    Parts->item(1)->setCheckState(Qt::Unchecked);

    // The old file had two parts and the new one gets three, so the count tells whether the list
    // was refilled.
    Cur.NewFile();
    for (int i = 0; i < 3; ++i)
        Cur.Bill()->Parts()->Add(nullptr, -1);
    // The scan engine is told of the change first and the window refreshed after it; both have to
    // let go of the hit in the old file.
    H.ScanEngine().FileChanged();
    Form->UpdateControls();
    EXPECT_EQ(Parts->count(), 3);
    for (int i = 0; i < Parts->count(); ++i)
        EXPECT_EQ(Parts->item(i)->checkState(), Qt::Checked) << i;
    EXPECT_FALSE(Form->FindNextButton()->isEnabled());
}


TEST_F(SearchWindow, CancelInAPromptKeepsWhatWasReplacedUnderOneEntry)
{
    // Yes replaces the first hit and Cancel stops at the second. That hit counts as found, the
    // third is never reached, hence 2 found and 1 replaced.
    ReplaceFeeByCost({TPromptAnswer::Yes, TPromptAnswer::Cancel});
    ASSERT_EQ(Prompts.Questions.size(), 2);
    EXPECT_EQ(Prompts.Messages.last(), Q("2 items Found.\n1 items Replaced\n\nSearch Cancelled"));
    EXPECT_FALSE(Form->FindNextButton()->isEnabled());
    // Cancelling does not take back the replacement already made; it stays and can be undone.
    ASSERT_EQ(kr::UserEdits().Count(), 1);
    EXPECT_EQ(static_cast<TUserEdit*>(kr::UserEdits().GetItem(0))->Field(), Q("1 replacements"));
    EXPECT_EQ(static_cast<TAttendance*>(PartAt(0)->Documents()->GetItem(0))->Description(), Q("cost one"));
    EXPECT_EQ(static_cast<TAttendance*>(PartAt(0)->Documents()->GetItem(1))->Description(), Q("fee two"));
}

TEST_F(SearchWindow, TheBudgetingEditionShowsItsOwnBoxes)
{
    // The first window was made before budget mode was set. It is deleted, the mode switched and a
    // new one opened, and Form is fetched again because the old pointer is no longer valid.
    delete Scans.Search();
    H.SetBudgetMode(true);
    H.ShowSearchForm();
    Form = Scans.Search();
    ASSERT_NE(Form, nullptr);
    ASSERT_TRUE(kr::test::WaitUntil([&] { return Form->isVisible(); }));
    const char* Hidden[] = {"cbNarrative", "cbFeeEarners", "cbParties", "cbEnhancements",
                            "cbSuccessFee", "cbPending",   "cbCasePlan"};
    for (const char* Name : Hidden) {
        // isHidden tells whether the box itself was hidden. isVisible would also be false for a
        // box that merely sits in a hidden group.
        EXPECT_TRUE(Child<QCheckBox>(Name)->isHidden()) << Name;
        // A hidden box left ticked would keep its section in the search with no way for the user
        // to see or change it.
        EXPECT_FALSE(Child<QCheckBox>(Name)->isChecked()) << Name;
    }
    for (const char* Name : {"cbProcSteps", "cbPartyWork", "cbTravelWait", "cbCosts"})
        EXPECT_TRUE(Child<QCheckBox>(Name)->isHidden()) << Name;
    EXPECT_EQ(Child<QCheckBox>("cbCategories")->text(), Q("Grades"));
    EXPECT_EQ(Child<QCheckBox>("cbDocuments")->text(), Q("Attendances"));

    // "All" governs the six boxes shown; the hidden ones stay unticked.
    const char* Six[] = {"cbBillDescr", "cbCounsel", "cbCaseDetails", "cbCategories", "cbInstrSol", "cbCostsBudget"};
    auto* All = Child<QCheckBox>("cbAllGenSections");
    ASSERT_TRUE(All->isChecked());
    // "All" is known to be ticked here, so the first click clears the six and the second ticks
    // them again.
    All->click();
    for (const char* Name : Six)
        EXPECT_FALSE(Child<QCheckBox>(Name)->isChecked()) << Name;
    All->click();
    for (const char* Name : Six)
        EXPECT_TRUE(Child<QCheckBox>(Name)->isChecked()) << Name;
    // Ticking through "All" must not reach the hidden boxes.
    for (const char* Name : Hidden)
        EXPECT_FALSE(Child<QCheckBox>(Name)->isChecked()) << Name;
    // One of the six unticked unticks "All"; ticked again, the six are
    // all ticked, so "All" is too.
    Child<QCheckBox>("cbCounsel")->click();
    EXPECT_FALSE(All->isChecked());
    Child<QCheckBox>("cbCounsel")->click();
    EXPECT_TRUE(All->isChecked());
    // The same rule holds for the part sections, where "All" has to be ticked again though some of
    // its boxes are hidden.
    auto* AllParts = Child<QCheckBox>("cbAllPartSections");
    Child<QCheckBox>("cbDocuments")->click();
    EXPECT_FALSE(AllParts->isChecked());
    Child<QCheckBox>("cbDocuments")->click();
    EXPECT_TRUE(AllParts->isChecked());
}

// Hits shown in the windows that hold them: the fee earners' and the
// procedural steps' grid windows.
class SearchHits : public SearchWindow
{
public:
    void SetUp() override
    {
        // The search window comes first; the grid windows are only registered here and open when a
        // hit needs them.
        SearchWindow::SetUp();
        RegisterGridSettingsClasses();
        RegisterGridWindows(H, Grids);
    }
    // Deletes the grid windows before the search window and the bill. Those that no hit opened are
    // still null, which delete ignores.
    void TearDown() override
    {
        delete Grids.FeeEarnerForm;
        delete Grids.CounselForm;
        delete Grids.ProcForm;
        delete Grids.PartsForm;
        delete Grids.BillsForm;
        SearchWindow::TearDown();
    }
    TProceduralStep* AddStep(int PartIndex, const char* Text)
    {
        auto* Step = static_cast<TProceduralStep*>(PartAt(PartIndex)->ProceduralSteps()->Add(nullptr, -1));
        Step->SetDescription(Q(Text));
        // Returned so that a test can compare it with the grid's current row object.
        return Step;
    }

    // The selected text of the cell editor open in the window.
    static QString SelectedIn(QWidget* Form)
    {
        // Looks for a visible edit that has selected text, and gives an empty string when there is
        // none yet, so it can be polled while the editor opens. The parameter hides the fixture's
        // Form, so the window searched is the one passed in.
        for (QLineEdit* Edit : Form->findChildren<QLineEdit*>())
            if (Edit->isVisible() && Edit->hasSelectedText())
                return Edit->selectedText();
        return QString();
    }

    TGridWindows Grids;
};

TEST_F(SearchHits, AFeeEarnersHitIsSelectedInItsWindow)
{
    // Both names hold the word, so Find Next has a second row to go to in the window already open.
    // The lower-case search text also shows that case is ignored.
    auto* Alice = static_cast<TFeeEarner*>(Cur.Bill()->FeeEarners()->Add(nullptr, -1));
    Alice->SetDescription(Q("Alice Quantum"));
    auto* Bob = static_cast<TFeeEarner*>(Cur.Bill()->FeeEarners()->Add(nullptr, -1));
    Bob->SetDescription(Q("Bob Quantum"));
    Type("edSearch", "quantum");
    QTest::mouseClick(Form->FindFirstButton(), Qt::LeftButton);
    ASSERT_NE(Grids.FeeEarnerForm, nullptr);
    // The window is shown by the hit itself and may need the event loop to appear.
    ASSERT_TRUE(kr::test::WaitUntil([&] { return Grids.FeeEarnerForm->isVisible(); }));
    EXPECT_EQ(Grids.FeeEarnerForm->Frame()->CurrentRowObject(), Alice);
    // The hit itself is selected in the cell's editor.
    EXPECT_TRUE(kr::test::WaitUntil([&] { return SelectedIn(Grids.FeeEarnerForm) == Q("Quantum"); }))
        << SelectedIn(Grids.FeeEarnerForm).toStdString();
    QTest::mouseClick(Form->FindNextButton(), Qt::LeftButton);
    EXPECT_EQ(Grids.FeeEarnerForm->Frame()->CurrentRowObject(), Bob);
    // Both steps found something, so no report is due yet.
    EXPECT_TRUE(Prompts.Messages.isEmpty());
}

TEST_F(SearchHits, ASecondPartsStepIsShownInTheStepsWindowWithItsPartCurrent)
{
    // A step without the word in the first part, so the hit has to come from the second.
    AddStep(0, "Issue");
    TProceduralStep* Step = AddStep(1, "Quantum hearing");
    // Makes sure the change of part below is the work of the search.
    ASSERT_EQ(Cur.Part(), PartAt(0));
    Type("edSearch", "quantum");
    QTest::mouseClick(Form->FindFirstButton(), Qt::LeftButton);
    EXPECT_EQ(Cur.Part(), PartAt(1));
    ASSERT_NE(Grids.ProcForm, nullptr);
    ASSERT_TRUE(kr::test::WaitUntil([&] { return Grids.ProcForm->isVisible(); }));
    EXPECT_EQ(Grids.ProcForm->Frame()->CurrentRowObject(), Step);
}

TEST_F(SearchHits, ReplacingTravelReasonsNamesTheirWindowInTheQuestion)
{
    TProceduralStep* Step = AddStep(1, "Hearing");
    // This text belongs to the step's FAS and not to its description, so the hit is in a detail of
    // the step.
    Step->FAS()->SetBoltOnTravelReasons(Q("a long journey"));
    AddDoc(1, "journey one");
    AddDoc(1, "journey two");
    kr::UserEdits().Clear();
    Child<QCheckBox>("cbReplace")->click();
    Type("edSearch", "journey");
    Type("edReplace", "trip");
    // Three hits are asked about: the travel reasons, then the two documents. The last is
    // cancelled.
    Prompts.Script({TPromptAnswer::Yes, TPromptAnswer::Yes, TPromptAnswer::Cancel});
    QTest::mouseClick(Form->ReplaceAllButton(), Qt::LeftButton);
    ASSERT_EQ(Prompts.Questions.size(), 3);
    // The question names the place for the travel reasons, while the document's hit below gets the
    // plain question.
    EXPECT_EQ(Prompts.Questions[0],
              Q("Found in Procedural Step - FAS\nExceptional Travel Reasons\n\nReplace this occurrance?"));
    EXPECT_EQ(Prompts.Questions[1], Q("Replace this occurrance?"));
    // The cancelled hit is counted as found, which makes 3 found and 2 replaced.
    EXPECT_EQ(Prompts.Messages.last(), Q("3 items Found.\n2 items Replaced\n\nSearch Cancelled"));
    EXPECT_EQ(Step->FAS()->BoltOnTravelReasons(), Q("a long trip"));
    // If the window was never opened the comparison is with null and fails, instead of crashing on
    // a missing form.
    EXPECT_EQ(Grids.ProcForm ? Grids.ProcForm->Frame()->CurrentRowObject() : nullptr, Step);
    // A step's FAS and a document were changed, yet both replacements share one undo entry.
    ASSERT_EQ(kr::UserEdits().Count(), 1);
    EXPECT_EQ(static_cast<TUserEdit*>(kr::UserEdits().GetItem(0))->Field(), Q("2 replacements"));
}

} // namespace
