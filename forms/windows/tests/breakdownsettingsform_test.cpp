// The breakdown settings window over a new case: its sections by edition,
// each control setting its field on the breakdown (and, on the first three
// pages, the default of new breakdowns) by click and by keyboard, the
// fixed-costs switches, one edit-history entry for each change that undoes
// it alone, showing and visiting changing nothing, the values surviving a
// save and following the file, the preview, and no case file.
#include "forms/windows/breakdownsettingsform.h"

#include "core/bill/bill.h"
#include "core/calc/fixedcosts.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/undohub.h"
#include "core/casefile/useredit.h"
#include "core/framework/karvell.h"
#include "core/framework/ui.h"
#include "core/model/casedetails.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/model/exportingtemplate.h"
#include "export/options/billexportchoices.h"
#include "export/options/breakdownexportoptions.h"
#include "export/options/exportoptionsclasses.h"
#include "export/options/exportoptionsphrases.h"
#include "forms/breakdown.h"
#include "forms/formsclasses.h"
#include "forms/windows/tests/recordinghub.h"
#include "grid/wrappers/krcheckbox.h"
#include "hub/commandhub.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/transfertesting.h"
#include "tests/support/utf8.h"
#include "tests/support/windowpicture.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <gtest/gtest.h>

#include <functional>

namespace {

using kr::test::Q;
using kr::test::TRecordingHub;

using F = TBreakdownSettingsForm;
using B = TBreakdown;
using O = TBreakdownExportOptions;

// Fixture for a window that is reached the way the program reaches it: the hub opens it and fills
// Form, and the tests drive its controls, then read the result from the bill's breakdown, the
// application defaults, the edit history and the changed flag. These are shared through globals
// such as UI, Karvell and UserEdits, so SetUp brings the history and the flag to a known start and
// TearDown puts back what it can.
class BreakdownSettingsWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterCaseFileClasses();
        RegisterBillModelClasses();
        RegisterExportOptionsClasses();
        RegisterFormsClasses();
        RegisterUserEditClasses();
        // Cur is a member of the fixture and dies with it, so the pointer installed before it is
        // kept for TearDown to put back; otherwise the global would point at a destroyed object.
        Previous = InstallCurrent(&Cur);
        Cur.NewFile();
        Hub.Install();
        // Cleared after NewFile, as is the changed flag below, so that the counts in the tests
        // start at 0 whatever making the file recorded.
        kr::UserEdits().Clear();
        App.SetLastUserEditIndex(0);
        UI->SetDataChangedFlag(false);
        // Form goes in by reference: the opener stores the window there, which is how Open can
        // return it and why a test that deletes the window must null it.
        kr::RegisterBreakdownSettingsWindow(Hub, Form);
    }
    void TearDown() override
    {
        // The window goes first, while the hub and the current file it works with are still
        // installed. Deleting null is harmless when a test never opened it.
        delete Form;
        Hub.Uninstall();
        InstallCurrent(Previous);
        // The edition is global state, and the first test leaves it on budgeting.
        Karvell->SetBudgetEdition(false);
    }
    F* Open()
    {
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value. A window that failed to open shows up here first, then as null in the
        // caller.
        Hub.ShowBreakdownSettings();
        EXPECT_TRUE(Form);
        return Form;
    }
    // Looked up afresh on each call, so after NewFile or SetMyFile it is the new file's breakdown.
    // It dereferences the result, so it must not be called without a case file.
    static B& Doc() { return *F::Breakdown(); }
    // The defaults belong to the application, not to the case file: NewFile doesn't reset them,
    // which is why some tests set back by hand what their clicks stored here.
    static O& Defaults() { return *ApplicationExportOptions().BreakdownEP(); }
    // The section of a page chosen in the list.
    void Show(int Page)
    {
        // Found by the page number held in the item's data, not by row, since the rows shift with
        // the edition: Headers & Footers is row 2 in the full list but row 0 when budgeting.
        for (int i = 0; i < Form->SectionsBox()->count(); ++i)
            if (Form->SectionsBox()->item(i)->data(Qt::UserRole).toInt() == Page)
                Form->SectionsBox()->setCurrentRow(i);
        // Fails when the page isn't listed in this edition. An ASSERT in a helper leaves the
        // helper alone, so the calling test carries on.
        ASSERT_EQ(Form->PageControl()->currentWidget(), Form->Page(Page));
    }
    // Looked up by object name, so the strings in the tests must match the names the window gives
    // its controls; an unknown name gives null.
    TkrCheckBox* Box(const char* Name) { return Form->findChild<TkrCheckBox*>(Q(Name)); }
    TkrRadioGroup* Group(const char* Name) { return Form->findChild<TkrRadioGroup*>(Q(Name)); }
    void Click(TkrCheckBox* Box)
    {
        // click() doesn't move the focus as a real mouse click would, so it is set first.
        Box->setFocus();
        Box->click();
    }
    void Choose(TkrRadioGroup* Group, int Item)
    {
        Group->Button(Item)->setFocus();
        Group->Button(Item)->click();
    }
    QStringList Sections() const
    {
        QStringList Out;
        for (int i = 0; i < Form->SectionsBox()->count(); ++i)
            Out << Form->SectionsBox()->item(i)->text();
        return Out;
    }
    // The bill as it would be written out. Comparing two of these catches a change in any stored
    // field, including ones a test doesn't name.
    QByteArray Body() { return kr::test::WriteBody(*Cur.Bill()); }

    TTestKarvell App;
    TScriptedPrompt Prompts;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    TRecordingHub Hub;
    F* Form = nullptr;
};

} // namespace

TEST_F(BreakdownSettingsWindow, EachEditionListsItsSectionsAndOpensOnTheFirst)
{
    Open();
    EXPECT_EQ(Form->windowTitle(), Q("Breakdown, Statement & FRC Settings"));
    EXPECT_EQ(Sections(), (QStringList{Q("Breakdowns - General"), Q("Breakdowns - Success Fees"),
                                       Q("Headers & Footers"), Q("N260"), Q("N260 A/B"),
                                       Q("Fixed Recoverable Costs - Settings")}));
    EXPECT_EQ(Form->PageControl()->currentWidget(), Form->Page(F::pgGeneral));
    EXPECT_GE(Form->ClientArea()->minimumWidth(), 896);
    // At least the window's own minimum; more where its controls need it.
    EXPECT_GE(Form->minimumWidth(), 908);
    EXPECT_GE(Form->minimumHeight(), 616);
    kr::test::KeepPicture(*Form, Q("breakdownsettings"), Q("general"));
    Show(F::pgN260AB);
    kr::test::KeepPicture(*Form, Q("breakdownsettings"), Q("n260ab"));
    // "For Grade Use" comes before "Worksheet View"; the legal team's sort
    // is never shown, so it cannot be reached.
    EXPECT_TRUE(Group("N260ABGradeUseCategoryBox")->isVisible());
    // Visibility and position are tested with the page showing: a control on a page that isn't
    // current reports itself as not visible, whatever its own state.
    EXPECT_LT(Group("N260ABGradeUseCategoryBox")->y(), Group("N260ABViewTypeBox")->y());
    EXPECT_FALSE(Group("N260ABLTMSortBox")->isVisible());
    // The list of sections depends on the edition, so the window is destroyed and the pointer
    // nulled; the next Open then has to build a new one instead of bringing this one forward.
    Form->close();
    delete Form;
    Form = nullptr;

    Karvell->SetBudgetEdition(true);
    Open();
    EXPECT_EQ(Form->windowTitle(), Q("N260 Settings"));
    EXPECT_EQ(Sections(), (QStringList{Q("Headers & Footers"), Q("N260"), Q("N260 A/B")}));
    EXPECT_EQ(Form->PageControl()->currentWidget(), Form->Page(F::pgHeaderFooter));
    kr::test::KeepPicture(*Form, Q("breakdownsettings"), Q("budgeting-headers"));
    Show(F::pgN260AB);
    // Lets pending layout work finish, so the positions compared below are the final ones.
    QApplication::processEvents();
    EXPECT_FALSE(Group("N260ABGradeUseCategoryBox")->isVisible());
    // With the grade-use group hidden the view group has to close up the gap: its top lies below
    // the top of the phase group, but less than 200 pixels below.
    EXPECT_LT(Group("N260ABViewTypeBox")->y(), Group("N260ABPhaseModeBox")->y() + 200);
    EXPECT_GT(Group("N260ABViewTypeBox")->y(), Group("N260ABPhaseModeBox")->y());
    kr::test::KeepPicture(*Form, Q("breakdownsettings"), Q("budgeting-n260ab"));
    // The same instance comes forward.
    F* First = Form;
    Hub.ShowBreakdownSettings();
    EXPECT_EQ(Form, First);
}

// Every switch of every page by click: its field on the breakdown and, on
// the first three pages, the default of the same name.
TEST_F(BreakdownSettingsWindow, EachSwitchSetsItsFieldAndOnTheFirstPagesItsDefault)
{
    // One row for each check box: the page to show, the object name, the getter on the breakdown
    // and the getter of the default. An empty Default means the setting has none, and the check on
    // it is skipped.
    struct TCheck
    {
        int Page;
        const char* Name;
        std::function<bool(const B&)> Get;
        std::function<bool(const O&)> Default;
    };
    // The fixed-costs switches sit on an object inside the breakdown, so a plain member pointer of
    // TBreakdown can't reach them; this wraps one into a getter that takes the breakdown like the
    // others.
    const auto FC = [](bool (TFixedCosts::*Get)() const) {
        return [Get](const B& b) { return (b.FixedCosts()->*Get)(); };
    };
    const TCheck Checks[] = {
        {F::pgGeneral, "ShowCategoriesBox", &B::ShowCategories, &O::DefaultShowCategories},
        {F::pgGeneral, "ShowPartiesBox", &B::ShowParties, &O::DefaultShowParties},
        {F::pgGeneral, "ShowDisbsBox", &B::ShowDisbs, &O::DefaultShowDisbs},
        {F::pgGeneral, "BlankDisbMarkBox", &B::BlankDisbMark, &O::DefaultBlankDisbMark},
        {F::pgSuccessFees, "CDFeeOnSuccessFeeBox", &B::CDFeeOnSuccessFee, &O::DefaultCDFeeOnSuccessFee},
        {F::pgSuccessFees, "SuccessFeeOnSASBox", &B::SuccessFeeOnSAS, &O::DefaultSuccessFeeOnSAS},
        {F::pgSuccessFees, "SuccessFeeOnCostsOfAssessmentBox", &B::SuccessFeeOnCostsOfAssessment,
         &O::DefaultSuccessFeeOnCostsOfAssessment},
        {F::pgN260, "N260DocsScheduleBox", &B::N260DocsSchedule, nullptr},
        {F::pgN260AB, "XLSHideZeroesBox", &B::XLSHideZeroes, nullptr},
        {F::pgN260AB, "N260ABExportFeeEarnerInfoBox", &B::N260ABExportFeeEarnerInfo, nullptr},
        {F::pgFRC, "LondonWeightingOnAdditionalClaimantsBox",
         FC(&TFixedCosts::LondonWeightingOnAdditionalClaimants), nullptr},
        {F::pgFRC, "AdditionalClaimantsSubtotalBox", FC(&TFixedCosts::AdditionalClaimantsSubtotal), nullptr},
        {F::pgFRC, "LondonWeightingSubtotalBox", FC(&TFixedCosts::LondonWeightingSubtotal), nullptr},
        {F::pgFRC, "VATSubtotalBox", FC(&TFixedCosts::VATSubtotal), nullptr},
    };
    Open();
    for (const TCheck& C : Checks) {
        SCOPED_TRACE(C.Name);
        Show(C.Page);
        TkrCheckBox* Control = Box(C.Name);
        ASSERT_NE(Control, nullptr);
        // A disabled box ignores a click, which would otherwise look like a handler that stores
        // nothing.
        ASSERT_TRUE(Control->isEnabled());
        // The starting value is read, not assumed, so the row holds for switches that begin on as
        // well as off: the click must give the opposite, the space bar the same value again.
        const bool Was = C.Get(Doc());
        ASSERT_EQ(Control->isChecked(), Was);
        const int Edits = kr::UserEdits().Count();
        Click(Control);
        EXPECT_EQ(C.Get(Doc()), !Was);
        if (C.Default)
            EXPECT_EQ(C.Default(Defaults()), !Was);
        // Exactly one more: if both the handler and the control itself recorded the change, the
        // count would rise by two and one undo would no longer take it back.
        EXPECT_EQ(kr::UserEdits().Count(), Edits + 1) << "one entry";
        // And back from the keyboard.
        QTest::keyClick(Control, Qt::Key_Space);
        EXPECT_EQ(C.Get(Doc()), Was);
        EXPECT_EQ(kr::UserEdits().Count(), Edits + 2);
    }
    // Still set although every field is back at its first value: the flag records that changes
    // were made, not that the file now differs.
    EXPECT_TRUE(UI->DataChangedFlag());
}

TEST_F(BreakdownSettingsWindow, EachChoiceStoresItsItemIndexAndOnTheFirstPagesItsDefault)
{
    // Like the table of switches, with the number of buttons added. The getters cast to int so
    // that bools and enums alike can be compared with the item index.
    struct TChoice
    {
        int Page;
        const char* Name;
        int Items;
        std::function<int(const B&)> Get;
        std::function<int(const O&)> Default;
    };
    const TChoice Choices[] = {
        {F::pgSuccessFees, "CostsSFInCostsSectionBox", 2, [](const B& b) { return int(b.CostsSFInCostsSection()); },
         [](const O& o) { return int(o.DefaultCostsSFInCostsSection()); }},
        {F::pgHeaderFooter, "HeaderFooterPageNoBox", 3, [](const B& b) { return int(b.HeaderFooterPageNo()); },
         [](const O& o) { return int(o.DefaultHeaderFooterPageNo()); }},
        {F::pgHeaderFooter, "HeaderFooterDateBox", 3, [](const B& b) { return int(b.HeaderFooterDate()); },
         [](const O& o) { return int(o.DefaultHeaderFooterDate()); }},
        {F::pgHeaderFooter, "HeaderFooterCoNameBox", 3, [](const B& b) { return int(b.HeaderFooterCoName()); },
         [](const O& o) { return int(o.DefaultHeaderFooterCoName()); }},
        {F::pgHeaderFooter, "HeaderFooterFilenameBox", 3, [](const B& b) { return int(b.HeaderFooterFilename()); },
         [](const O& o) { return int(o.DefaultHeaderFooterFilename()); }},
        {F::pgHeaderFooter, "HeaderFooterRefBox", 3, [](const B& b) { return int(b.HeaderFooterRef()); },
         [](const O& o) { return int(o.DefaultHeaderFooterRef()); }},
        {F::pgN260, "N260CounselBox", 2, [](const B& b) { return int(b.N260Counsel()); }, nullptr},
        {F::pgN260AB, "N260ABPhaseModeBox", 2, [](const B& b) { return int(b.N260ABPhaseMode()); }, nullptr},
        {F::pgN260AB, "N260ABGradeUseCategoryBox", 2, [](const B& b) { return int(b.N260ABGradeUseCategory()); },
         nullptr},
        {F::pgN260AB, "N260ABViewTypeBox", 3, [](const B& b) { return int(b.N260ABViewType()); }, nullptr},
    };
    Open();
    for (const TChoice& C : Choices) {
        SCOPED_TRACE(C.Name);
        Show(C.Page);
        TkrRadioGroup* Control = Group(C.Name);
        ASSERT_NE(Control, nullptr);
        ASSERT_EQ(Control->Items().size(), C.Items);
        ASSERT_EQ(Control->ItemIndex(), C.Get(Doc()));
        // From the last item down, for three items 2, 1, 0. A group that starts at 0 thus gets a
        // real change first, and every group ends at 0, which the repeat click below relies on.
        for (int Item = C.Items - 1; Item >= 0; --Item) {
            Choose(Control, Item);
            EXPECT_EQ(C.Get(Doc()), Item);
            if (C.Default)
                EXPECT_EQ(C.Default(Defaults()), Item);
        }
        // The item already chosen again: nothing changes, nothing is marked.
        UI->SetDataChangedFlag(false);
        const int Edits = kr::UserEdits().Count();
        // Item 0 is already chosen from the loop, so this click must leave both the flag, just
        // cleared, and the count as they were.
        Choose(Control, 0);
        EXPECT_FALSE(UI->DataChangedFlag());
        EXPECT_EQ(kr::UserEdits().Count(), Edits);
    }
    // From the keyboard: the arrow to the next item, Space to choose it.
    Show(F::pgN260);
    // The loop left this group at item 0, so ending at item 1 is a change the keys have made.
    Group("N260CounselBox")->Button(0)->setFocus();
    QTest::keyClick(Group("N260CounselBox")->Button(0), Qt::Key_Down);
    // Sent to the next item itself: on a loaded machine the window need
    // not be the active one, so the focus cannot be relied on.
    QTest::keyClick(Group("N260CounselBox")->Button(1), Qt::Key_Space);
    EXPECT_EQ(Doc().N260Counsel(), n2cProcHearing);
}

TEST_F(BreakdownSettingsWindow, APartiesDefaultReachesNewFilesAndADocumentsScheduleOnlyThisOne)
{
    Open();
    // One click toggles, so the test needs the box to start off to end with it on.
    ASSERT_FALSE(Doc().ShowParties());
    Click(Box("ShowPartiesBox"));
    Show(F::pgN260);
    const bool Schedule = Doc().N260DocsSchedule();
    Click(Box("N260DocsScheduleBox"));
    ASSERT_EQ(Doc().N260DocsSchedule(), !Schedule);
    // The new breakdown takes ShowParties from the default the click stored. The documents
    // schedule has no default, so it is back at the value seen before its click.
    Cur.NewFile();
    EXPECT_TRUE(Doc().ShowParties());
    EXPECT_EQ(Doc().N260DocsSchedule(), Schedule);
    // The window follows the new file: its page reloads from it.
    Form->UpdateControls();
    EXPECT_EQ(Box("N260DocsScheduleBox")->isChecked(), Schedule);
    // The click's default would otherwise stay behind in the application's options.
    Defaults().SetDefaultShowParties(false);
}

TEST_F(BreakdownSettingsWindow, ShowingAndVisitingChangesNothingAndEachChangeUndoesAlone)
{
    // Taken before the window opens, so a change made while building or filling it is caught too.
    const QByteArray Fresh = Body();
    Open();
    for (int p = 0; p < F::pgCount; ++p)
        Show(p);
    Form->UpdateControls();
    EXPECT_EQ(Body(), Fresh);
    EXPECT_FALSE(UI->DataChangedFlag());
    EXPECT_EQ(kr::UserEdits().Count(), 0);

    // An edit elsewhere, journalled as the program journals it, then one
    // here.
    UndoUI->CreateUserEditFromControl(udOption, wtCaseDetails, Q("Show Disbs"), Q("No"), Q("Yes"), QString());
    // Set after the entry is made: an entry holds the state to return to, so it has to be taken
    // before the change.
    Doc().SetShowDisbs(true);
    // The state between the two edits. The first undo must land exactly here, taking back the view
    // type but keeping ShowDisbs; the second must land on Fresh.
    const QByteArray Edited = Body();
    Show(F::pgN260AB);
    Choose(Group("N260ABViewTypeBox"), 2);
    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_EQ(Doc().N260ABViewType(), xvtNormal);
    EXPECT_TRUE(Doc().ShowDisbs());
    EXPECT_EQ(Body(), Edited);
    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_EQ(Body(), Fresh);
}

TEST_F(BreakdownSettingsWindow, TheSettingsSurviveASaveAndReload)
{
    QTemporaryDir Dir;
    Open();
    Click(Box("ShowDisbsBox"));
    Show(F::pgSuccessFees);
    Choose(Group("CostsSFInCostsSectionBox"), 1);
    Show(F::pgHeaderFooter);
    Choose(Group("HeaderFooterRefBox"), 2);
    Show(F::pgN260);
    Choose(Group("N260CounselBox"), 1);
    Show(F::pgN260AB);
    Choose(Group("N260ABViewTypeBox"), 1);
    Show(F::pgFRC);
    Click(Box("VATSubtotalBox"));
    // Read after the click, so the test doesn't depend on which way the switch started.
    const bool VAT = Doc().FixedCosts()->VATSubtotal();
    const QString Path = Dir.filePath(Q("breakdown.krxd"));
    ASSERT_TRUE(Cur.MyFile()->SaveFile(Q("User Save"), -1, Path, false));
    Cur.SetMyFile(kr::LoadCaseFileDocument(Path, false, false));
    // Checked before Doc() dereferences it; from here on Doc() reads the loaded document.
    ASSERT_TRUE(F::Breakdown());
    EXPECT_TRUE(Doc().ShowDisbs());
    EXPECT_TRUE(Doc().CostsSFInCostsSection());
    EXPECT_EQ(Doc().HeaderFooterRef(), hftFooter);
    // The counsel choice, the view type and the VAT subtotal have no application default, so these
    // values can have come from the saved file alone.
    EXPECT_EQ(Doc().N260Counsel(), n2cProcHearing);
    EXPECT_EQ(Doc().N260ABViewType(), xvtPageLayout);
    EXPECT_EQ(Doc().FixedCosts()->VATSubtotal(), VAT);
    Form->UpdateControls();
    EXPECT_EQ(Box("VATSubtotalBox")->isChecked(), VAT);
    // The three clicks on pages with defaults changed those as well, so they are put back.
    Defaults().SetDefaultShowDisbs(false);
    Defaults().SetDefaultCostsSFInCostsSection(false);
    Defaults().SetDefaultHeaderFooterRef(hftHeader);
}

TEST_F(BreakdownSettingsWindow, PreviewHandsTheFirstChosenBreakdownOrAnEmptyName)
{
    Open();
    Form->PreviewBtn()->click();
    // ExportOptions gives a more general type, and the template name is set on the bill's own
    // kind, hence the cast and the check.
    auto* Choices = dynamic_cast<krBillExportOptions::TBillExportOptions*>(Cur.Bill()->ExportOptions());
    ASSERT_NE(Choices, nullptr);
    Choices->SetBreakdownTemplate(Q("Breakdown of Costs IP"));
    Form->PreviewBtn()->click();
    // The hub records document, template and data type with bars between. The first click came
    // before a template was chosen, so nothing stands between its two bars; the second carries the
    // name.
    EXPECT_EQ(Hub.Previews,
              (QStringList{QStringLiteral("%1||%2").arg(int(edBreakdown)).arg(int(dtBills)),
                           QStringLiteral("%1|Breakdown of Costs IP|%2").arg(int(edBreakdown)).arg(int(dtBills))}));
}

TEST_F(BreakdownSettingsWindow, WithoutACaseFileTheShownPageIsDisabledAndNothingChanges)
{
    Open();
    // The old document is held here so that it outlives the stretch without a file and can be put
    // back at the end. Until then Doc() can't be used.
    auto Kept = Cur.SetMyFile(nullptr);
    // The program refreshes its windows when the file goes.
    Form->UpdateControls();
    for (int p : {int(F::pgGeneral), int(F::pgFRC)}) {
        Show(p);
        // Limited to check boxes and radio groups; other widgets on the page, such as labels, may
        // stay enabled.
        for (QWidget* W : Form->Page(p)->findChildren<QWidget*>())
            if (qobject_cast<TkrCheckBox*>(W) || qobject_cast<TkrRadioGroup*>(W))
                EXPECT_FALSE(W->isEnabled()) << qPrintable(W->objectName());
    }
    EXPECT_FALSE(Form->PreviewBtn()->isEnabled());
    // The handlers are called directly because disabled controls would swallow a click. Each has
    // to cope with there being no breakdown: no crash, no history entry, no preview.
    Form->ShowPartiesBoxClick();
    Form->VATSubtotalBoxClick();
    Form->N260CounselBoxClick();
    Form->PreviewBtnClick();
    EXPECT_TRUE(Hub.Previews.isEmpty());
    EXPECT_EQ(kr::UserEdits().Count(), 0);
    Cur.SetMyFile(std::move(Kept));
}
