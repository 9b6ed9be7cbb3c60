// The presets window driven offscreen over a presets store of its own: the
// sections by the bill's view and the edition, adding, inserting, deleting
// and moving, the category filter, the disbursement types by group,
// Shift+Enter in "Preparation", the pending text of an edit box, the
// exchange files byte-checked and read back, and the message on closing.

#include "reference/windows/presetsform.h"
#include "reference/windows/tests/presetsfixture.h"

#include "core/framework/appnames.h"
#include "core/framework/shortcuts.h"
#include "core/framework/virtualkeys.h"
#include "core/model/rateclass.h"
#include "core/model/workhub.h"
#include "reference/codetables/codelookup.h"
#include "core/work/disbui.h"
#include "windows/base/krform.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QScopeGuard>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolButton>

#include <functional>
#include <tuple>

namespace {

// A window of another kind that notes the hub's messages it gets.
class TMessageWindow final : public TkrForm
{
public:
    // The type is what sets this window apart from others for the hub, so a test picks it to say
    // which messages should arrive here.
    explicit TMessageWindow(TkrWindowType Type) { SetWindowType(Type); }
    QList<int> Messages;

protected:
    // Messages are kept as plain numbers in order of arrival, so comparing the whole list proves
    // both what came and how often.
    void HubMessage(const TkrMessageEvent& Message) override { Messages << int(Message.Message()); }
};

// The helpers reach the window through Form, which is null until OpenForm has run, so call
// OpenForm before any of them except Dir. They read what the lists show. Tests compare that with
// the Presets store separately, because a filtered list and the store need not have the same rows.
class PresetsWindow : public PresetsFormTest
{
public:
    QStringList Sections() const
    {
        QStringList Out;
        for (int i = 0; i < Form->SectionBox()->count(); ++i)
            Out << Form->SectionBox()->item(i)->text();
        return Out;
    }
    // Finds a section by the number in its Qt::UserRole data, not by its row, because rows shift
    // with the bill's view and the edition and the numbers do not run in list order. Choosing the
    // section that is already current changes no row, so it does not fill the list afresh; go to
    // another section and back for that.
    void Choose(int Section)
    {
        for (int i = 0; i < Form->SectionBox()->count(); ++i)
            if (Form->SectionBox()->item(i)->data(Qt::UserRole).toInt() == Section) {
                Form->SectionBox()->setCurrentRow(i);
                // A failed ASSERT or FAIL here leaves only this helper. The calling test carries
                // on, so later failures in it may just follow from this one.
                ASSERT_EQ(Form->CurrIdx(), Section);
                return;
            }
        FAIL() << "section " << Section << " is not listed";
    }
    QStringList Listed() const
    {
        QStringList Out;
        for (int i = 0; i < Form->PresetList()->count(); ++i)
            Out << Form->PresetList()->item(i)->text();
        return Out;
    }
    // Reads the selection and not the current row, because clearSelection leaves the current row
    // where it was. Gives -1 when nothing is selected.
    int Selected() const
    {
        const auto Items = Form->PresetList()->selectedItems();
        return Items.isEmpty() ? -1 : Form->PresetList()->row(Items.first());
    }
    // Setting the row from code is not a mouse click, so the click handler is called by hand to do
    // what a user's click would.
    void Select(int Row)
    {
        Form->PresetList()->setCurrentRow(Row);
        Form->PresetListClick();
    }
    void Click(const char* Button) { QTest::mouseClick(Form->ToolButton(Button), Qt::LeftButton); }
    // Selecting all first makes the typed keys replace the old text. The new text is only pending
    // afterwards: it reaches the preset through Commit, through choosing another entry or through
    // closing the window.
    void Type(const char* Box, const QString& Text)
    {
        QLineEdit* E = Form->Edit(Box);
        E->selectAll();
        QTest::keyClicks(E, Text);
    }
    // Gives a path only; nothing is created there.
    QString Dir(const char* Name) const { return Temp.filePath(QString::fromLatin1(Name)); }

    // Each test gets a new fixture and so a new folder, which is removed with its files when the
    // fixture goes.
    QTemporaryDir Temp;
};

TEST_F(PresetsWindow, TheWindowIsNamedAndListsItsSectionsInOrder)
{
    OpenForm();
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Presets"));
    EXPECT_GE(Form->minimumWidth(), 1000);
    EXPECT_GE(Form->minimumHeight(), 700);
    EXPECT_FALSE(Form->CancelBtn()->isVisible());
    const QStringList S = Sections();
    // Fatal, because last() below must not be called on an empty list.
    ASSERT_GE(S.size(), 34);
    // Section 36 between 11 and 12; the twenty fee tables last.
    EXPECT_EQ(S.indexOf("Disbursement Types"), S.indexOf("Disbursement Locations") + 1);
    EXPECT_EQ(S.indexOf("Phases"), S.indexOf("Disbursement Types") + 1);
    EXPECT_EQ(S.last(), QStringLiteral("Solicitor Advocate Events (Alternate) - Counsel"));
    // No section is chosen on opening, so a test must call Choose before it uses a page.
    EXPECT_EQ(Form->CurrIdx(), -1);
}

TEST_F(PresetsWindow, TheSectionsFollowTheBillsViewAndTheEdition)
{
    // One row per combination: the bill's view, the edition, and which sections should then be
    // listed. The fee tables go only with btIP and the budget edition, the disbursement types only
    // with btCLS, the fee earners only with the budget edition, which also renames the categories
    // to "Grades".
    struct Case
    {
        uint8_t View;
        bool Budget;
        bool Fees, DisbTypes, FeeEarners;
        const char* Categories;
    };
    for (const Case& C : {Case{btAll, false, true, true, true, "Categories"},
                          Case{btCLS, false, true, false, true, "Categories"},
                          Case{btIP, false, false, true, true, "Categories"},
                          Case{btAll, true, false, true, false, "Grades"}}) {
        // The trace number is the view times ten, plus 1 for the budget edition.
        SCOPED_TRACE(int(C.View) * 10 + C.Budget);
        // Edition and view are set before the window opens, so that its section list is built
        // under them.
        App.SetBudgetEdition(C.Budget);
        Cur.Bill()->SetShowCLSIP(C.View);
        OpenForm();
        const QStringList S = Sections();
        EXPECT_EQ(S.contains("Care (2007)"), C.Fees);
        EXPECT_EQ(S.contains("Disbursement Types"), C.DisbTypes);
        EXPECT_EQ(S.contains("Fee Earners"), C.FeeEarners);
        EXPECT_TRUE(S.contains(QString::fromLatin1(C.Categories)));
        // The coding rules by the bill's phase-code mode.
        const uint8_t Mode = WorkUI->CurrentPTAMode();
        // The expected value is worked out from the bill's current mode, since this test does not
        // set one. Tasks needs one of two modes, Activities any mode but ptaBudgetPhases, and
        // btCLS hides both whatever the mode.
        EXPECT_EQ(S.contains("Tasks"), C.View != btCLS && (Mode == kr::ptaNewBill || Mode == kr::ptaJCodes));
        EXPECT_EQ(S.contains("Activities"), C.View != btCLS && Mode != kr::ptaBudgetPhases);
        // Each case needs a window of its own, so the old one goes before the edition and view
        // change.
        Form.reset();
    }
    // The last case leaves the budget edition on.
    App.SetBudgetEdition(false);
}

TEST_F(PresetsWindow, ALegalAidOnlyViewListsAndMakesLegalAidCategories)
{
    // The store is emptied first so that the rows and counts below are exact.
    Presets.Categories().Clear();
    for (auto [Name, CLS] : {std::pair{"Partner", true}, std::pair{"Grade A", false}, std::pair{"Clerk", true}}) {
        auto* C = Presets.Categories().AddNew();
        C->SetDescription(QString::fromLatin1(Name));
        C->SetCLS(CLS);
    }
    Cur.Bill()->SetShowCLSIP(btCLS);
    OpenForm();
    Choose(2);
    // "Grade A" is in the store but not marked CLS, so this view leaves it out.
    EXPECT_EQ(Listed(), (QStringList{"Partner", "Clerk"}));
    // With only one kind on view there is nothing to choose, so the box is hidden.
    EXPECT_FALSE(Form->CLSBox()->isVisible());
    Click("NewPresetBtn");
    ASSERT_EQ(Presets.Categories().Count(), 4);
    // The new category must be marked CLS at once, or the filter would hide it from the very list
    // it was added to.
    EXPECT_TRUE(Presets.Categories().Items(3)->CLS());
    // List rows and store indexes differ under the filter: the new category is index 3 in the
    // store but row 2 in the list, as "Grade A" is skipped.
    EXPECT_EQ(Selected(), 2);
    Form.reset();

    // Both shown: every category, and the choice visible.
    Cur.Bill()->SetShowCLSIP(btAll);
    OpenForm();
    Choose(2);
    EXPECT_EQ(Listed().size(), 4);
    EXPECT_TRUE(Form->CLSBox()->isVisible());
}

TEST_F(PresetsWindow, InsertWithNothingSelectedAppendsAndDeletingSelectsTheOneBefore)
{
    Presets.Attendances().Clear();
    for (const char* Name : {"one", "two"})
        Presets.Attendances().AddNew()->SetDescription(QString::fromLatin1(Name));
    OpenForm();
    Choose(0);
    EXPECT_EQ(Form->TitleLabel()->text(), QStringLiteral("Attendance Presets"));
    // Choosing a section selects its first entry, so the selection has to be cleared to test an
    // insert without one.
    EXPECT_EQ(Selected(), 0);
    Form->PresetList()->clearSelection();
    Click("InsertPresetBtn");
    EXPECT_EQ(Listed(), (QStringList{"one", "two", "<New Preset>"}));
    EXPECT_EQ(Selected(), 2);
    // Insert before the selection.
    Select(1);
    // The list is now "one", "<New Preset>", "two", "<New Preset>", with the inserted entry at row
    // 1 selected.
    Click("InsertPresetBtn");
    EXPECT_EQ(Presets.Attendances().Items(1)->Description(), QStringLiteral("<New Preset>"));
    EXPECT_EQ(Selected(), 1);
    // Deleting the last selects the one before it.
    Select(3);
    Click("DeletePresetBtn");
    EXPECT_EQ(Listed(), (QStringList{"one", "<New Preset>", "two"}));
    EXPECT_EQ(Selected(), 2);
    // Deleting the only entry leaves nothing selected and the page disabled.
    Presets.Attendances().Clear();
    Presets.Attendances().AddNew()->SetDescription(QStringLiteral("only"));
    // The store was changed behind the window's back, so the section is left and chosen again to
    // fill the list from it.
    Choose(1);
    Choose(0);
    Click("DeletePresetBtn");
    EXPECT_TRUE(Listed().isEmpty());
    EXPECT_EQ(Selected(), -1);
    EXPECT_FALSE(Form->Edit("SimpleDescriptionBox")->isEnabled());
    // None of the deletions above asked for confirmation.
    EXPECT_TRUE(Prompts.Questions.isEmpty());
}

TEST_F(PresetsWindow, KeysAddMoveAndDeleteOnTheGeneralPage)
{
    Presets.Parties().Clear();
    for (const char* Name : {"a", "b"})
        Presets.Parties().AddNew()->SetDescription(QString::fromLatin1(Name));
    OpenForm();
    // The section opens with "a" at row 0 selected, which is the entry the move below acts on.
    Choose(6);
    int Down = kr::vkDown;
    // The handler is called directly, so the test does not depend on keyboard focus. True means
    // the key was taken.
    EXPECT_TRUE(Form->FormShortCut(Down, kr::ssCtrl | kr::ssShift));
    EXPECT_EQ(Listed(), (QStringList{"b", "a"}));
    // The move must change the order in the store too, not just the rows shown.
    EXPECT_EQ(Presets.Parties().Items(1)->Description(), QStringLiteral("a"));
    int N = 'N';
    EXPECT_TRUE(Form->FormShortCut(N, kr::ssCtrl | kr::ssShift));
    EXPECT_EQ(Presets.Parties().Count(), 3);
    int D = 'D';
    EXPECT_TRUE(Form->FormShortCut(D, kr::ssCtrl | kr::ssShift));
    EXPECT_EQ(Presets.Parties().Count(), 2);
}

TEST_F(PresetsWindow, AMedicalTypeIsPlacedByItsGroupId)
{
    Presets.DisbTypes().Clear();
    const int Medical = TDisbUIService::GetDisbGroupId(QStringLiteral("Medical"));
    ASSERT_GE(Medical, 0);
    // One type on either side of the Medical one, so that a new type put at the wrong end would
    // show.
    for (int Group : {-1, Medical, Medical + 1}) {
        auto* T = Presets.DisbTypes().AddNew();
        T->SetGroupID(Group);
        T->SetDescription(QStringLiteral("type of %1").arg(Group));
    }
    OpenForm();
    Choose(TPresetsForm::DisbTypeSection);
    EXPECT_TRUE(Listed().isEmpty()) << "nothing until a group is chosen";
    Click("NewPresetBtn");
    // With no group chosen a new type would have nowhere to go, so the button adds nothing and the
    // count stays at 3.
    EXPECT_EQ(Presets.DisbTypes().Count(), 3);
    Form->DisbgroupBox()->setCurrentText(QStringLiteral("Medical"));
    Form->DisbgroupBoxChange();
    // The list shows the group's built-in types first and then the store's own. Just one stored
    // type is Medical, so the rest of the rows are built in.
    const int BuiltIn = Form->PresetList()->count() - 1;
    EXPECT_GT(BuiltIn, 0);
    EXPECT_EQ(Listed().last(), QStringLiteral("type of %1").arg(Medical));
    EXPECT_EQ(Selected(), -1);
    Click("NewPresetBtn");
    ASSERT_EQ(Presets.DisbTypes().Count(), 4);
    // The new type goes after the last one of its group, not at the end of the store: it takes
    // index 2 and pushes the type of group Medical + 1 from 2 to 3.
    EXPECT_EQ(Presets.DisbTypes().Items(2)->GroupID(), Medical);
    EXPECT_EQ(Presets.DisbTypes().Items(2)->Description(), QStringLiteral("<New Preset>"));
    EXPECT_EQ(Presets.DisbTypes().Items(3)->GroupID(), Medical + 1);
    // A built-in type cannot be deleted and its text is shown disabled.
    Select(0);
    // Row 0 is a built-in type, which has no entry in the store to edit or delete.
    EXPECT_FALSE(Form->Edit("DisbTypeDescriptionBox")->isEnabled());
    EXPECT_EQ(Form->Edit("DisbTypeDescriptionBox")->text(), Listed().first());
    Click("DeletePresetBtn");
    EXPECT_EQ(Presets.DisbTypes().Count(), 4);
}

TEST_F(PresetsWindow, ShiftEnterInPreparationDerivesTheOtherRates)
{
    Presets.Rates().Clear();
    Presets.Rates().AddNew()->SetDescription(QStringLiteral("Band A"));
    OpenForm();
    Choose(5);
    QLineEdit* Preparation = Form->Edit("PreparationBox");
    Preparation->setText(QStringLiteral("120.00"));
    // Shift+Enter both stores the typed amount as the hourly rate and works out the other units
    // from it.
    QTest::keyClick(Preparation, Qt::Key_Return, Qt::ShiftModifier);
    TRatesPreset* R = Presets.Rates().Items(0);
    EXPECT_EQ(R->Hourly().Amount(), Currency::FromPounds(120));
    TRatesPreset Expected;
    // Each pointer names a unit's accessor, called on the stored preset and on a fresh one. The
    // fresh one gets its amounts from AutoAmount with the same 120 pounds, so the test holds no
    // rates of its own and follows any change in them.
    for (auto Unit : {&TRatesPreset::Advocacy, &TRatesPreset::Counsel, &TRatesPreset::TW, &TRatesPreset::LO,
                      &TRatesPreset::TC, &TRatesPreset::LI, &TRatesPreset::Email, &TRatesPreset::rLO}) {
        (Expected.*Unit)().AutoAmount(Currency::FromPounds(120));
        EXPECT_EQ((R->*Unit)().Amount(), (Expected.*Unit)().Amount());
    }
    EXPECT_EQ(Form->Edit("LOBox")->text(), R->LO().AmountStr());
    // Without this the comparisons above would also pass if every derived amount were nought.
    EXPECT_NE(R->LO().Amount(), Currency());
    // A typed unit is stored when its box is left; none of it is journalled.
    Type("AdvocacyBox", QStringLiteral("99.50"));
    Form->Commit();
    // Raw currency counts ten-thousandths of a pound: 99.50 x 10000 = 995000.
    EXPECT_EQ(R->Advocacy().Amount(), Currency::FromRaw(995000));
    EXPECT_EQ(kr::UserEdits().Count(), 0);
}

TEST_F(PresetsWindow, CopyAsksForANameAndAppendsTheCopy)
{
    Presets.Counsel().Clear();
    for (const char* Name : {"Ann KC", "Bob"}) {
        auto* C = Presets.Counsel().AddNew();
        C->SetDescription(QString::fromLatin1(Name));
        // A second field, to show that the copy takes over more than the name.
        C->SetAccountNumber(QStringLiteral("123"));
    }
    OpenForm();
    Choose(4);
    Form->PresetList()->clearSelection();
    Click("CopyPresetBtn");
    // With nothing selected the user gets a message and the name dialog is not reached.
    EXPECT_EQ(Prompts.Messages, QStringList{"Please select an item first."});
    Select(1);
    // A cancelled dialog: the name is proposed, but the count must stay at 2.
    Dialogs.Names = {std::nullopt};
    Click("CopyPresetBtn");
    EXPECT_EQ(Dialogs.Proposed.last(), QStringLiteral("Copy of Bob"));
    EXPECT_EQ(Dialogs.Prompts.last(), QStringLiteral("Copy Preset|Please select a name for the new preset"));
    EXPECT_EQ(Presets.Counsel().Count(), 2);
    Dialogs.Names = {QStringLiteral("Bob junior")};
    Click("CopyPresetBtn");
    ASSERT_EQ(Presets.Counsel().Count(), 3);
    EXPECT_EQ(Presets.Counsel().Items(2)->Description(), QStringLiteral("Bob junior"));
    EXPECT_EQ(Presets.Counsel().Items(2)->AccountNumber(), QStringLiteral("123"));
    // The section is shown again, its first entry selected.
    EXPECT_EQ(Listed().size(), 3);
    EXPECT_EQ(Selected(), 0);
}

TEST_F(PresetsWindow, TheSplittersKeepTheListsAndPagesUsable)
{
    OpenForm();
    Choose(0);
    // Each splitter is tried with sizes it must refuse and, for the first, one it must accept. The
    // limits are not shared: Splitter1 takes 150 while Splitter2 refuses even 200.
    EXPECT_FALSE(Form->Splitter2CanResize(200));
    EXPECT_FALSE(Form->Splitter2CanResize(5000));
    EXPECT_FALSE(Form->Splitter1CanResize(5000));
    EXPECT_TRUE(Form->Splitter1CanResize(150));
}

TEST_F(PresetsWindow, APendingEditGoesToThePresetItWasFilledFromAndIsNoJournalEntry)
{
    Presets.FeeEarners().Clear();
    for (const char* Name : {"Ann", "Bob"})
        Presets.FeeEarners().AddNew()->SetDescription(QString::fromLatin1(Name));
    OpenForm();
    Choose(3);
    // Both boxes are left pending, so the step to the next entry has two texts to store, not just
    // the last one typed.
    Type("FeeEarnerInitialsBox", QStringLiteral("AB"));
    Type("FeeEarnerDescriptionBox", QStringLiteral("Ann Smith"));
    // Choosing another entry stores the pending texts into Ann first.
    Select(1);
    EXPECT_EQ(Presets.FeeEarners().Items(0)->Description(), QStringLiteral("Ann Smith"));
    EXPECT_EQ(Presets.FeeEarners().Items(0)->Initials(), QStringLiteral("AB"));
    // The row's caption has to follow the stored description, although the selection has already
    // moved on.
    EXPECT_EQ(Listed().first(), QStringLiteral("Ann Smith"));
    // The selection changes before or while the texts are stored, so this checks that they did not
    // land in the newly chosen entry.
    EXPECT_TRUE(Presets.FeeEarners().Items(1)->Initials().isEmpty());
    // A text left pending is stored when the window closes.
    Type("FeeEarnerFurtherInfoBox", QStringLiteral("trainee"));
    // Closing is the only thing that stores this text; there is no Commit here.
    Form->close();
    EXPECT_EQ(Presets.FeeEarners().Items(1)->FurtherInfo(), QStringLiteral("trainee"));
    EXPECT_EQ(kr::UserEdits().Count(), 0);
}

TEST_F(PresetsWindow, AmountsThatAreNoMoneyAreRefusedAndLeaveTheAmount)
{
    Presets.NOCPresets().Clear();
    auto* N = Presets.NOCPresets().AddNew();
    N->SetCourtFee(Currency::FromPounds(50));
    Presets.Rates().Clear();
    auto* R = Presets.Rates().AddNew();
    R->Hourly().SetAmount(Currency::FromPounds(50));
    OpenForm();
    // The same check runs on two boxes from different sections. Stored reads the amount straight
    // from the preset, through a pointer that stays good because no preset is removed during the
    // test.
    const struct
    {
        int Section;
        const char* Box;
        std::function<Currency()> Stored;
    } Boxes[] = {{9, "CourtFeeBox", [N] { return N->CourtFee(); }},
                 {5, "PreparationBox", [R] { return R->Hourly().Amount(); }}};
    for (const auto& B : Boxes) {
        Choose(B.Section);
        // Taken while the box still shows the 50 pounds, as the text a refused entry must bring
        // back.
        const QString Before = Form->Edit(B.Box)->text();
        // The refused text comes first, while the amount is still 50; the valid 75 then changes
        // it. The other way round, the expected 50 would be wrong.
        for (auto [Typed, Stored, Told] : {std::tuple{"abc", 50, true}, std::tuple{"75", 75, false}}) {
            SCOPED_TRACE(std::string(B.Box) + " " + Typed);
            // Messages pile up over the cases, so they are cleared to see just this one's.
            Prompts.Messages.clear();
            Type(B.Box, QString::fromLatin1(Typed));
            Form->Commit();
            EXPECT_EQ(B.Stored(), Currency::FromPounds(Stored));
            EXPECT_EQ(Prompts.Messages,
                      Told ? QStringList{QStringLiteral("That is not a valid amount")} : QStringList());
            // A refused entry does not stay in the box, so box and preset agree again.
            if (Told)
                EXPECT_EQ(Form->Edit(B.Box)->text(), Before);
        }
    }
}

TEST_F(PresetsWindow, AFeeEarnerExportIsWindows1252AndReadsBackAppended)
{
    Presets.FeeEarners().Clear();
    for (const char* Name : {"Zoë", "Bob", "Cy"}) {
        auto* F = Presets.FeeEarners().AddNew();
        F->SetDescription(QString::fromUtf8(Name));
        F->SetInitials(QStringLiteral("X"));
    }
    OpenForm();
    Choose(3);
    Dialogs.SaveFile = Dir("out.xml");
    // Bob unticked: two exported, numbered from 0.
    Dialogs.Choose = [](QList<bool>& Checked) {
        // There is one tick for each row offered, so index 1 is Bob.
        Checked[1] = false;
        return true;
    };
    Click("ExportPresetBtn");
    ASSERT_EQ(Dialogs.ChoiceRows.size(), 1);
    EXPECT_EQ(Dialogs.ChoiceRows[0].size(), 3);
    EXPECT_EQ(QFileInfo(Dialogs.ProposedSaveName).fileName(), QStringLiteral("Karvell Exported Fee Earner Presets.xml"));
    QFile File(Dir("out.xml"));
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    const QByteArray Bytes = File.readAll();
    EXPECT_TRUE(Bytes.startsWith("<?xml version=\"1.0\" encoding=\"windows-1252\"?>")) << Bytes.left(60).toStdString();
    EXPECT_TRUE(Bytes.contains("<!--Karvell Exported Fee Earner Presets-->"));
    EXPECT_TRUE(Bytes.contains("<Presets>"));
    EXPECT_TRUE(Bytes.contains("<FeeEarners>"));
    // Items are numbered by their place among the ticked ones, not by their row. Cy, third in the
    // list, is written as Item1, which leaves no gap and matches the count of 2.
    EXPECT_TRUE(Bytes.contains("<Count>2</Count>"));
    EXPECT_TRUE(Bytes.contains("<Item0>"));
    EXPECT_TRUE(Bytes.contains("<Item1>"));
    EXPECT_FALSE(Bytes.contains("<Item2>"));
    // UTF-8 would write this letter as two bytes, C3 AB, and so contradict the encoding declared
    // at the top.
    EXPECT_TRUE(Bytes.contains("Zo\xEB")) << "the e with diaeresis as one Windows-1252 byte";
    EXPECT_FALSE(Bytes.contains("DOCTYPE"));
    EXPECT_FALSE(Bytes.contains("Bob"));

    // With Choose unset the import's choice dialog answers OK and keeps the ticks as given.
    Dialogs.Choose = nullptr;
    Dialogs.OpenFile = Dir("out.xml");
    Click("ImportPresetBtn");
    // An import adds and does not merge: Zoë and Cy are in the store already, yet both are
    // appended, at indexes 3 and 4.
    ASSERT_EQ(Presets.FeeEarners().Count(), 5);
    EXPECT_EQ(Presets.FeeEarners().Items(3)->Description(), QString::fromUtf8("Zoë"));
    EXPECT_EQ(Presets.FeeEarners().Items(4)->Description(), QStringLiteral("Cy"));
    EXPECT_EQ(Presets.FeeEarners().Items(4)->Initials(), QStringLiteral("X"));
    EXPECT_EQ(Listed().size(), 5);
}

TEST_F(PresetsWindow, AnAllUncheckedExportHasACountOfNought)
{
    OpenForm();
    Choose(0);
    Dialogs.SaveFile = Dir("none.xml");
    Dialogs.Choose = [](QList<bool>& Checked) {
        // OK is still pressed, so this is an export of nothing and not a cancelled one.
        Checked.fill(false);
        return true;
    };
    Click("ExportPresetBtn");
    QFile File(Dir("none.xml"));
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    const QByteArray Bytes = File.readAll();
    // The section's element and its count are written even when there are no items.
    EXPECT_TRUE(Bytes.contains("<Attendances>"));
    EXPECT_TRUE(Bytes.contains("<Count>0</Count>"));
    EXPECT_FALSE(Bytes.contains("<Item0>"));
}

TEST_F(PresetsWindow, AnotherSectionsFileHasNoPresetsOfThisType)
{
    OpenForm();
    Choose(0);
    Dialogs.SaveFile = Dir("atts.xml");
    Click("ExportPresetBtn");
    // The count is taken before the import and compared afterwards, so it does not matter how many
    // presets the store starts with.
    const int Before = Presets.Disbursements().Count();
    Choose(1);
    Dialogs.OpenFile = Dir("atts.xml");
    Click("ImportPresetBtn");
    // The file holds attendances while section 1 looks for disbursements, so the user is told and
    // nothing is added.
    EXPECT_EQ(Prompts.Messages, QStringList{"No presets of this type found in the file."});
    EXPECT_EQ(Presets.Disbursements().Count(), Before);
}

TEST_F(PresetsWindow, AHugeCountListsTheItemsThereAtOnce)
{
    QFile File(Dir("huge.xml"));
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    // The count is the largest 32-bit signed number, while the items have gaps, are out of order
    // and include a number too big for that type. A reader that went through every number up to
    // the count would take far too long.
    File.write("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<Presets><Attendances><Count>2147483647</Count>"
               "<Item0><Description>zero</Description></Item0>"
               "<Item7><Description>seven</Description></Item7>"
               "<Item99999999999><Description>too big</Description></Item99999999999>"
               "<Item3><Description>three</Description></Item3>"
               "</Attendances></Presets>");
    File.close();
    const int Before = Presets.Attendances().Count();
    OpenForm();
    Choose(0);
    Dialogs.OpenFile = Dir("huge.xml");
    QElapsedTimer Clock;
    Clock.start();
    Click("ImportPresetBtn");
    ASSERT_EQ(Dialogs.ChoiceRows.size(), 1);
    // The items are offered by number, not in file order: 0, 3, 7. The one whose number does not
    // fit is dropped.
    EXPECT_EQ(Dialogs.ChoiceRows[0], (QStringList{"zero", "three", "seven"}));
    ASSERT_EQ(Presets.Attendances().Count(), Before + 3);
    EXPECT_EQ(Presets.Attendances().Items(Before + 2)->Description(), QStringLiteral("seven"));

    // An item at or past the count is not offered.
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    // Opening for writing empties the file, so nothing of the first text remains. With a count of
    // 1 only Item0 lies below it.
    File.write("<Presets><Attendances><Count>1</Count><Item0><Description>a</Description></Item0>"
               "<Item1><Description>b</Description></Item1></Attendances></Presets>");
    File.close();
    Click("ImportPresetBtn");
    EXPECT_EQ(Dialogs.ChoiceRows[1], QStringList{"a"});
}

TEST_F(PresetsWindow, TheReloadButtonShowsOnlyInTheDraftingEditionWithoutNewerSettings)
{
    // The folders of a home of the test's own.
    const QByteArray OldHome = qgetenv("HOME");
    // A null value means the variable was not set, which is different from being empty; the
    // restore below relies on that.
    const QByteArray OldData = qgetenv("XDG_DATA_HOME");
    qputenv("HOME", Temp.path().toLocal8Bit());
    // Where it is set, XDG_DATA_HOME takes precedence over HOME and could lead out of the
    // temporary folder.
    qunsetenv("XDG_DATA_HOME");
    // A guard, because a failed ASSERT returns early and the changed environment would otherwise
    // reach the tests that follow.
    const auto Restore = qScopeGuard([&] {
        qputenv("HOME", OldHome);
        if (!OldData.isNull())
            qputenv("XDG_DATA_HOME", OldData);
    });
    // Has to pass before anything is created or removed below, or the test would work on the
    // user's real settings.
    ASSERT_TRUE(kr::SettingsDir2to4().startsWith(Temp.path()));
    QDir().mkpath(kr::SettingsDir2to4());
    const QString Profiles = QDir(kr::SettingsDir2to4()).filePath(QStringLiteral("profiles.ini"));
    const QString Local = QDir(kr::SettingsDir2to4()).filePath(QStringLiteral("Local Settings.xml"));
    QFile::remove(Local);
    // An empty file is enough here: the first case shows the button with no content in it.
    QFile(Profiles).open(QIODevice::WriteOnly);
    struct Case
    {
        bool Budget;
        bool Newer;
        bool Shown;
    };
    // The order matters. The case with newer settings creates a file that stays in place, so it
    // comes last; earlier, it would hide the button in the cases after it.
    for (const Case& C : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        SCOPED_TRACE(C.Budget * 10 + C.Newer);
        App.SetBudgetEdition(C.Budget);
        if (C.Newer)
            QFile(Local).open(QIODevice::WriteOnly);
        OpenForm();
        EXPECT_EQ(Form->ImportBtn()->isVisible(), C.Shown);
        if (C.Shown)
            EXPECT_EQ(Form->ImportBtn()->text(), QStringLiteral("Reload Karvell 2 presets"));
        Form.reset();
    }
    App.SetBudgetEdition(false);
}

TEST_F(PresetsWindow, ClosingTellsTheOpenCaseDetailsWindowOnce)
{
    // Two windows that differ only in type, so what each receives shows whom the message is meant
    // for. Neither has to be shown to get it.
    TMessageWindow Details(wtCaseDetails);
    TMessageWindow Other(wtRates);
    OpenForm();
    Form->close();
    // Comparing the whole list rules out a second message as well as a missing one.
    EXPECT_EQ(Details.Messages, QList<int>{3049});
    EXPECT_TRUE(Other.Messages.isEmpty());
}

TEST_F(PresetsWindow, TheMenuCommandRunsTheWindowModallyAndFreesIt)
{
    RegisterPresetsWindow(H);
    QString Seen;
    // OpenWindow does not return until the modal window is closed, so the closing has to come from
    // a timer running inside its event loop, started beforehand.
    QTimer Closer;
    QObject::connect(&Closer, &QTimer::timeout, [&Seen] {
        // Null until the window is up; the timer repeats, so such a tick does nothing and the next
        // one tries again.
        if (QWidget* Modal = QApplication::activeModalWidget()) {
            Seen = Modal->windowTitle();
            Modal->close();
        }
    });
    Closer.start(10);
    ASSERT_TRUE(H.OpenWindow(wtPresets));
    // Seen would still be empty if no modal window had appeared.
    EXPECT_EQ(Seen, QStringLiteral("Presets"));
    const QWidgetList Windows = QApplication::topLevelWidgets();
    // Hidden windows are in this list too, so a count of nought shows that the window was deleted
    // and not just closed. The fixture's own Form is not opened in this test and cannot be
    // counted.
    EXPECT_EQ(std::count_if(Windows.begin(), Windows.end(), [](QWidget* W) { return qobject_cast<TPresetsForm*>(W); }), 0);
    // Takes the opener away again, so the registration does not outlast the test.
    H.RegisterOpener(wtPresets, nullptr);
}

} // namespace
