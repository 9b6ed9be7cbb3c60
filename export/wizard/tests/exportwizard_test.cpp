// The export wizard driven offscreen over a bill of the test case file and
// the installed test templates: the pages each choice of documents visits,
// when a spreadsheet is possible, what Apply, Finish and Cancel record, the
// budgeting edition's layout, the template picker and the part assignment
// grids.

#include "export/wizard/exportwizard.h"

#include "hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/krlist.h"
#include "core/framework/ui.h"
#include "core/model/casedetails.h"
#include "core/work/disbursement.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/engine/exportengine.h"
#include "export/engine/exportwizardoptions.h"
#include "export/engine/tests/templatefixture.h"
#include "export/options/billexportchoices.h"
#include "export/options/exportoptionsclasses.h"
#include "legalaid/claim1.h"
#include "legalaid/legalaidclasses.h"

#include <QtCore/QSet>
#include <QtGui/QFocusEvent>
#include <QtGui/QKeySequence>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/QTableWidget>

#include <functional>

using namespace kr::test;
using TChoices = krBillExportOptions::TBillExportOptions;
using W = TExportWizard;

namespace {

// Fixture that puts a fresh case file, the command hub and an export engine in place for each
// test. A test sets the file's choices, calls Show to build a wizard over them, works its widgets,
// and then reads back the file's choices, the part settings or Options. The file carries the
// documents and templates; Options carries settings such as draft and file save, so it survives a
// NewFile.
class ExportWizard : public TemplateStore
{
protected:
    // The classes are registered before NewFile, since the bill, its export options and its claim
    // details are objects of those classes. A failed assertion here skips the test body, but
    // TearDown still runs.
    void SetUp() override
    {
        TemplateStore::SetUp();
        RegisterCaseFileClasses();
        RegisterBillModelClasses();
        RegisterExportOptionsClasses();
        RegisterLegalAidClasses();
        // The former current object is kept so that TearDown can put it back; otherwise the global
        // would still refer to Cur after the fixture is gone.
        Previous = InstallCurrent(&Cur);
        Cur.NewFile();
        Hub.Install();
        ASSERT_TRUE(Engine.CheckExportTemplates());
    }
    // Undoes SetUp from the end backwards. The wizard goes first, while the engine, the options,
    // the hub and the case file it works on still exist.
    void TearDown() override
    {
        Wizard.reset();
        Hub.Uninstall();
        // The file is dropped while Cur is still the installed current object, and only then is
        // the former one put back.
        Cur.SetMyFile(nullptr);
        InstallCurrent(Previous);
        TemplateStore::TearDown();
    }

public:
    TBill* Bill() const { return Current->Bill(); }
    // Looked up through the current bill on each call, so after Cur.NewFile it gives the new
    // file's choices. A reference kept from before that call must not be used again.
    TChoices& Choices() const { return *dynamic_cast<TChoices*>(Bill()->ExportOptions()); }
    TPart* AddPart() { return static_cast<TPart*>(Bill()->Parts()->Add(nullptr, -1)); }
    // PartIndex counts from 0 over the bill's whole part list, excluded parts included. Grid rows
    // count from 1 and leave excluded parts out, so row 2 may well be part index 2.
    TPartExportSettings& Settings(int PartIndex) const
    {
        return *static_cast<TPart*>(Bill()->Parts()->GetItem(PartIndex))->Options()->ExportSettings();
    }
    // Returns void because a fatal gtest assertion can only stand in a void function. It ends this
    // helper, not the calling test, which goes on with the form unchanged.
    void SetClaimForm(TClaim1FormType Form)
    {
        auto* Claim = dynamic_cast<TClaim1*>(Bill()->CaseDetails()->CLAIM1());
        ASSERT_NE(Claim, nullptr);
        Claim->SetFormType(Form);
    }

    // Choices must be set before the call, as the wizard starts from them. The new wizard is built
    // before the assignment destroys the former one, so a reference from an earlier Show is dead
    // once this returns.
    W& Show()
    {
        Wizard = std::make_unique<W>(Engine, Options);
        Wizard->show();
        return *Wizard;
    }
    // Next until the finish page or a disabled Next: the pages visited.
    static std::vector<int> WalkForward(W& Wz)
    {
        // The starting page counts as visited, so a walk from the first page begins with 0.
        std::vector<int> Pages{Wz.PageIndex()};
        // The limit of 30 ends the loop should a click on Next leave the page where it is; the
        // page list then differs from the expected one instead of the test hanging.
        while (Wz.PageIndex() < W::wpFinish && Wz.NextBtn()->isEnabled() && Pages.size() < 30) {
            Wz.NextBtn()->click();
            Pages.push_back(Wz.PageIndex());
        }
        return Pages;
    }
    static std::vector<int> WalkBack(W& Wz)
    {
        // The mirror of WalkForward: it starts with the page now shown and goes on until page 0,
        // under the same limit.
        std::vector<int> Pages{Wz.PageIndex()};
        while (Wz.PageIndex() > 0 && Pages.size() < 30) {
            Wz.PreviousBtn()->click();
            Pages.push_back(Wz.PageIndex());
        }
        return Pages;
    }
    // click() acts like the user: it toggles the box, emits clicked and does nothing on a disabled
    // box. It also works on a box whose page is not the one shown, so tests can tick documents
    // from the first page.
    static void Click(QCheckBox* Box) { Box->click(); }
    // The picker opened on a box (as when it is entered) and closed by
    // moving on with Tab.
    static void OpenPicker(W& Wz, W::TDocumentRow Row)
    {
        // The focus event is made by hand and sent straight to the box, so the picker opens
        // without the window being active or the documents page being the one shown to the user.
        QFocusEvent In(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(Wz.TemplateBox(Row), &In);
        ASSERT_TRUE(Wz.CheckList()->isVisible());
    }
    // The key goes to the list itself, which has to be open. Closing is the moment at which the
    // ticked names are written to the template box.
    static void ClosePicker(W& Wz) { QTest::keyClick(Wz.CheckList(), Qt::Key_Tab); }
    // Needs an open picker, since the list is searched as it now stands. The name must match one
    // entry in full. The state is set, not toggled, so ticking an entry twice leaves it ticked.
    static void Tick(W& Wz, const QString& Name)
    {
        const auto Found = Wz.CheckList()->findItems(Name, Qt::MatchExactly);
        ASSERT_EQ(Found.size(), 1) << Name.toStdString();
        Found.first()->setCheckState(Qt::Checked);
    }

    TCurrent Cur;
    // Filled by SetUp with whatever was installed before Cur, and handed back by TearDown.
    TCurrent* Previous = nullptr;
    TCommandHub Hub;
    TExportEngine Engine;
    // Shared by the showings of one test: what Apply records from one wizard is still here for the
    // next, and tests read it after the wizard has closed.
    TExportWizardOptions Options;
    // Declared after the engine and the options it is built from, so it would be destroyed before
    // them even without the reset in TearDown.
    std::unique_ptr<W> Wizard;
};

// --- Navigation -------------------------------------------------------------------

TEST_F(ExportWizard, EachChoiceOfDocumentsVisitsItsPagesAndPreviousRetracesThem)
{
    // One row of the table: the choices to make on a new file, the claim form of that file, and
    // the page numbers expected from first to last.
    struct Case
    {
        const char* Name;
        std::function<void(TChoices&)> Choose;
        TClaim1FormType Form;
        std::vector<int> Pages;
    };
    // Pages 0 to 3, 11 and 19 are in each list; the documents add the rest. A column bill adds 4
    // and 12, while legal aid schedules alone add just 4. A claim adds 13 and either 5 or 6: with
    // no template, written "[]" or "", the claim form decides; with one chosen, the template does.
    // "[CCMS XML File, CLAIM1 v18]" therefore gives 5 even on a CCMS form, and "[CCMS XML File]"
    // gives 6 on a CLAIM 1 form.
    const Case Cases[] = {
        {"column bill", [](TChoices& C) { C.SetBill(true), C.SetBillTemplate(Q("[3 Column IP Bill]")); }, cftClaim1,
         {0, 1, 2, 3, 4, 11, 12, 19}},
        {"legal aid schedules alone have the column-bill grid",
         [](TChoices& C) { C.SetCLSSchedule(true), C.SetCLSScheduleTemplate(Q("[]")); }, cftClaim1,
         {0, 1, 2, 3, 4, 11, 19}},
        {"breakdowns with a fixed-costs and another template",
         [](TChoices& C) {
             // One text holds both templates, separated by a comma within the brackets. Having one
             // of each kind brings both page 8 and page 9; the next case, without a template, has
             // neither and keeps page 16.
             C.SetBreakdown(true);
             C.SetBreakdownTemplate(Q("[Statement of Fixed Costs (Precedent U), Breakdown of Costs IP]"));
         },
         cftClaim1, {0, 1, 2, 3, 8, 9, 11, 16, 19}},
        {"breakdowns without template", [](TChoices& C) { C.SetBreakdown(true), C.SetBreakdownTemplate(Q("[]")); },
         cftClaim1, {0, 1, 2, 3, 11, 16, 19}},
        {"claim without template, CLAIM 1", [](TChoices& C) { C.SetCLAIM1(true), C.SetCLAIM1Template(Q("[]")); },
         cftClaim1, {0, 1, 2, 3, 5, 11, 13, 19}},
        {"claim without template, CLAIM 1A", [](TChoices& C) { C.SetCLAIM1(true), C.SetCLAIM1Template(Q("")); },
         cftClaim1A, {0, 1, 2, 3, 5, 11, 13, 19}},
        {"claim without template, CCMS", [](TChoices& C) { C.SetCLAIM1(true), C.SetCLAIM1Template(Q("[]")); },
         cftCCMS, {0, 1, 2, 3, 6, 11, 13, 19}},
        {"a chosen CLAIM 1 template never has the CCMS page",
         [](TChoices& C) { C.SetCLAIM1(true), C.SetCLAIM1Template(Q("[CCMS XML File, CLAIM1 v18]")); }, cftCCMS,
         {0, 1, 2, 3, 5, 11, 13, 19}},
        {"a CCMS template", [](TChoices& C) { C.SetCLAIM1(true), C.SetCLAIM1Template(Q("[CCMS XML File]")); },
         cftClaim1, {0, 1, 2, 3, 6, 11, 13, 19}},
        {"case plans, report, costs budget, electronic bill",
         [](TChoices& C) {
             // Four documents without a chosen template, ticked together to show that their pages
             // merge into one rising sequence, with the parts pages 7 and 10 before 11 and the
             // options pages after it.
             C.SetCasePlan(true);
             C.SetReport(true);
             C.SetCostsBudget(true);
             C.SetJBill(true);
         },
         cftClaim1, {0, 1, 2, 3, 7, 10, 11, 14, 15, 17, 18, 19}},
        {"a notice alone has no parts or options pages", [](TChoices& C) { C.SetNOC(true); }, cftClaim1,
         {0, 1, 2, 3, 11, 19}},
    };
    for (const Case& C : Cases) {
        // A new file clears the ticks of the case before, which would otherwise add their pages to
        // this one. Choices and claim form are set after it because they belong to the file.
        Cur.NewFile();
        C.Choose(Choices());
        SetClaimForm(C.Form);
        W& Wz = Show();
        EXPECT_EQ(WalkForward(Wz), C.Pages) << C.Name;
        // WalkForward also stops at a disabled Next, so the button's text confirms that the walk
        // came to its proper end.
        EXPECT_EQ(Wz.NextBtn()->text(), Q("Finish")) << C.Name;
        // The way back starts on the finish page where WalkForward stopped, hence the same list
        // reversed, with both ends included.
        std::vector<int> Back(C.Pages.rbegin(), C.Pages.rend());
        EXPECT_EQ(WalkBack(Wz), Back) << C.Name;
    }
}

TEST_F(ExportWizard, WithoutADocumentNeitherNextNorExportNowIsEnabled)
{
    W& Wz = Show();
    // The first page lets the user on without any document; the check for one applies from the
    // documents page.
    EXPECT_TRUE(Wz.NextBtn()->isEnabled());
    Wz.NextBtn()->click();
    ASSERT_EQ(Wz.PageIndex(), W::wpDocuments);
    EXPECT_FALSE(Wz.NextBtn()->isEnabled());
    EXPECT_FALSE(Wz.ExportBtn()->isEnabled());
    Click(Wz.DocumentBox(W::drReport));
    EXPECT_TRUE(Wz.NextBtn()->isEnabled());
    EXPECT_TRUE(Wz.ExportBtn()->isEnabled());
    EXPECT_TRUE(Wz.TemplateBox(W::drReport)->isEnabled());
    // A second click unticks the row again, so the buttons and the template box must follow the
    // tick in both directions.
    Click(Wz.DocumentBox(W::drReport));
    EXPECT_FALSE(Wz.NextBtn()->isEnabled());
    EXPECT_FALSE(Wz.TemplateBox(W::drReport)->isEnabled());
}

// From the last document, Tab goes along the buttons as they stand, from
// the left, "Export Now" among them.
TEST_F(ExportWizard, TabReachesEveryButtonInTheOrderShown)
{
    W& Wz = Show();
    Wz.activateWindow();
    // QApplication::focusWidget is null while no window of the program is active, so the Tab steps
    // below need the wizard to be active first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Wz));
    Wz.NextBtn()->click();
    ASSERT_EQ(Wz.PageIndex(), W::wpDocuments);
    Click(Wz.DocumentBox(W::drReport));
    // Focus starts on the last row, so that the next Tab leaves the rows and lands on the first of
    // the buttons.
    Wz.DocumentBox(W::drMisc)->setFocus(Qt::OtherFocusReason);
    std::vector<QWidget*> Reached;
    for (int I = 0; I < 6; ++I) {
        // Each key is sent to whichever widget has the focus now; sending them all to one widget
        // would not follow the chain.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        Reached.push_back(QApplication::focusWidget());
    }
    const std::vector<QWidget*> Shown{Wz.findChild<QPushButton*>(QStringLiteral("ApplyBtn")),
                                      Wz.CancelBtn(), Wz.HelpBtn(), Wz.ExportBtn(), Wz.PreviousBtn(),
                                      Wz.NextBtn()};
    EXPECT_EQ(Reached, Shown);
}

TEST_F(ExportWizard, TabLeavesAPartAssignmentGrid)
{
    AddPart();
    // The claim has to be ticked for its parts page to be among those Next visits.
    Choices().SetCLAIM1(true);
    W& Wz = Show();
    Wz.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Wz));
    for (int i = 0; i < 20 && Wz.PageIndex() < W::wpClaim1Parts; ++i)
        Wz.NextBtn()->click();
    ASSERT_EQ(Wz.PageIndex(), W::wpClaim1Parts);
    QTableWidget* Grid = Wz.Grid(W::agClaim1);
    ASSERT_GT(Grid->rowCount(), 0);
    Grid->setFocus(Qt::OtherFocusReason);
    // Column 1 is not the last, so a table with its default key handling would take Tab as a move
    // to column 2 and keep the focus. Both checks below would then fail.
    Grid->setCurrentCell(0, 1);
    QTest::keyClick(Grid, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), Grid) << "Tab goes on to the page's buttons";
    EXPECT_EQ(Grid->currentColumn(), 1);
}

TEST_F(ExportWizard, IncludeWithBillFollowsTheColumnBillTick)
{
    // The stored choices ask for a schedule with the bill although no bill is ticked. The wizard
    // opens with the box cleared and disabled, and ticking the bill enables it without bringing
    // the tick back.
    Choices().SetSchedule(true);
    Choices().SetScheduleWithBill(true);
    W& Wz = Show();
    EXPECT_FALSE(Wz.ScheduleWithBillBox()->isEnabled());
    EXPECT_FALSE(Wz.ScheduleWithBillBox()->isChecked()) << "cleared without a column bill";
    Click(Wz.DocumentBox(W::drBill));
    EXPECT_TRUE(Wz.ScheduleWithBillBox()->isEnabled());
    Wz.ScheduleWithBillBox()->setChecked(true);
    // This click unticks the schedule itself. Unlike a missing column bill, that disables the box
    // but leaves its tick as it was.
    Click(Wz.DocumentBox(W::drSchedule));
    EXPECT_FALSE(Wz.ScheduleWithBillBox()->isEnabled());
    EXPECT_TRUE(Wz.ScheduleWithBillBox()->isChecked()) << "a cleared row keeps its with-bill tick";
}

TEST_F(ExportWizard, TheTraditionalWarningShowsForTraditionalTemplatesOnly)
{
    Choices().SetBill(true);
    Choices().SetBillTemplate(Q("[3 Column IP TRADITIONAL Bill]"));
    W& Wz = Show();
    Wz.NextBtn()->click();
    Wz.NextBtn()->click();
    ASSERT_EQ(Wz.PageIndex(), W::wpFileType);
    // isVisibleTo is false for anything on a stacked page that is not the current one, so this
    // label can be checked only while the file type page is shown.
    EXPECT_TRUE(Wz.TraditionalPDFLabel()->isVisibleTo(&Wz));
    Wz.PreviousBtn()->click();
    // The template text is changed on the documents page; going forward again makes the file type
    // page judge the warning by the new text.
    Wz.TemplateBox(W::drBill)->setText(Q("[3 Column IP Bill]"));
    Wz.NextBtn()->click();
    EXPECT_FALSE(Wz.TraditionalPDFLabel()->isVisibleTo(&Wz));
}

// --- Spreadsheets -----------------------------------------------------------------

TEST_F(ExportWizard, ASpreadsheetNeedsAKindThatAllowsOne)
{
    // Enabled stands for three things at once in the loop: whether the spreadsheet box can be
    // used, whether the wizard is ready to export, and whether Next and Export Now can be pressed.
    struct Case
    {
        const char* Name;
        std::function<void(TChoices&)> Choose;
        bool Enabled;
    };
    // One document that allows a spreadsheet is enough: the costs budget that cannot is joined by
    // a report that can, and the box is enabled. A column bill does not allow one, whether or not
    // a template is chosen.
    const Case Cases[] = {
        {"a ticked costs budget without template",
         [](TChoices& C) { C.SetCostsBudget(true), C.SetCostsBudgetTemplate(Q("[]")); }, true},
        {"a costs budget whose template cannot",
         [](TChoices& C) { C.SetCostsBudget(true), C.SetCostsBudgetTemplate(Q("[Costs Budget Report]")); }, false},
        {"that costs budget and a report that can",
         [](TChoices& C) {
             // The loop replaces "[XLS Report]" by the name of the report template that is allowed
             // a spreadsheet below, so this text never reaches the wizard.
             C.SetCostsBudget(true), C.SetCostsBudgetTemplate(Q("[Costs Budget Report]"));
             C.SetReport(true), C.SetReportTemplate(Q("[XLS Report]"));
         },
         true},
        {"a column bill alone", [](TChoices& C) { C.SetBill(true), C.SetBillTemplate(Q("[3 Column IP Bill]")); },
         false},
        {"a column bill without template", [](TChoices& C) { C.SetBill(true), C.SetBillTemplate(Q("[]")); }, false},
    };
    // One report template may be written as a spreadsheet.
    TTemplateNames Reports;
    Engine.GetReportTemplates(Reports, true, true, true, true, true);
    ASSERT_FALSE(Reports.isEmpty());
    ASSERT_NE(Reports.first().Template, nullptr);
    // The mark is set on the engine's own template before the first Show, so each wizard built
    // over that engine sees it.
    Reports.first().Template->SetCanDoXLS(true);
    // Choices hold template names in brackets, so the plain name is wrapped to be found as an
    // entry.
    const QString XLSReport = u'[' + Reports.first().Name + u']';
    for (const Case& C : Cases) {
        Cur.NewFile();
        C.Choose(Choices());
        if (Choices().ReportTemplate() == u"[XLS Report]")
            Choices().SetReportTemplate(XLSReport);
        // Only the spreadsheet as file type.
        Choices().SetFileTypeRTF(false);
        // With no other type ticked, a disabled spreadsheet box leaves nothing to write, which is
        // what turns ReadyToExport and the two buttons off.
        Choices().SetFileTypeXLS(true);
        W& Wz = Show();
        Wz.NextBtn()->click();
        Wz.NextBtn()->click();
        ASSERT_EQ(Wz.PageIndex(), W::wpFileType) << C.Name;
        EXPECT_EQ(Wz.FileTypeXLSBox()->isEnabled(), C.Enabled) << C.Name;
        // Enabling and ticking are separate: the box is not cleared when it is disabled, so the
        // user's choice returns as soon as a suitable document is chosen.
        EXPECT_TRUE(Wz.FileTypeXLSBox()->isChecked()) << C.Name << ": a disabled box keeps its tick";
        EXPECT_EQ(Wz.ReadyToExport(), C.Enabled) << C.Name;
        EXPECT_EQ(Wz.NextBtn()->isEnabled(), C.Enabled) << C.Name;
        EXPECT_EQ(Wz.ExportBtn()->isEnabled(), C.Enabled) << C.Name;
        // The tick is recorded all the same.
        Wz.ApplyBtn()->click();
        EXPECT_TRUE(Choices().FileTypeXLS()) << C.Name;
    }
}

// --- Recording --------------------------------------------------------------------

TEST_F(ExportWizard, ApplyRecordsTicksTextsFileTypesOptionsAndFolder)
{
    // Must outlive the folder button's click, since the chooser below captures it by reference;
    // its directory is removed at the end of the test.
    QTemporaryDir Folder;
    W& Wz = Show();
    Click(Wz.DocumentBox(W::drBill));
    // The text is set straight into the box, without the picker, so what Apply records is the
    // box's text as it stands.
    Wz.TemplateBox(W::drBill)->setText(Q("[3 Column IP Bill]"));
    Click(Wz.DocumentBox(W::drNOC));
    Wz.TemplateBox(W::drNOC)->setText(Q("[N252 - Notice of commencement]"));
    Click(Wz.DocumentBox(W::drFrontSheet));
    Wz.FrontSheetWithBillBox()->setChecked(false);
    Wz.FileTypeRTFBox()->setChecked(false);
    Wz.FileTypePDFBox()->setChecked(true);
    Wz.findChild<QCheckBox*>(Q("DraftBox"))->setChecked(true);
    Wz.findChild<QCheckBox*>(Q("ViewPDFBox"))->setChecked(false);
    // findChildren gives the radio buttons in child order, so at(2) is the third one, read back
    // below as FileSave 2.
    Wz.findChild<QGroupBox*>(Q("FileSaveBox"))->findChildren<QRadioButton*>().at(2)->setChecked(true);
    // Case-plan and claim options count only with their documents.
    Wz.findChild<QGroupBox*>(Q("CPHearingsBox"))->findChildren<QRadioButton*>().at(1)->setChecked(true);
    Wz.findChild<QCheckBox*>(Q("Claim1PartBreakBox"))->setChecked(true);
    // Takes the place of the folder dialog, which would otherwise wait for a user; the button's
    // handler gets the temporary folder as its answer.
    Wz.SetFolderChooser([&](QWidget*, const QString&) { return Folder.path(); });
    Wz.findChild<QPushButton*>(Q("Button4"))->click();
    EXPECT_EQ(Wz.DefaultFileLocationBox()->text(), Folder.path());

    Wz.ApplyBtn()->click();
    EXPECT_TRUE(Wz.isVisible()) << "Apply leaves the wizard open";
    const TChoices& C = Choices();
    EXPECT_TRUE(C.Bill());
    EXPECT_EQ(C.BillTemplate(), Q("[3 Column IP Bill]"));
    EXPECT_TRUE(C.NOC());
    EXPECT_EQ(C.NOCTemplate(), Q("[N252 - Notice of commencement]"));
    EXPECT_TRUE(C.FrontSheet());
    EXPECT_FALSE(C.FrontSheetWithBill());
    EXPECT_FALSE(C.Report());
    EXPECT_FALSE(C.FileTypeRTF());
    EXPECT_TRUE(C.FileTypePDF());
    EXPECT_TRUE(Options.Draft());
    EXPECT_FALSE(Options.ViewPDF());
    EXPECT_EQ(Options.FileSave(), 2);
    // The second radio button is selected, but without a ticked case plan Apply leaves the option
    // at its former value. The claim's page-break tick below is held back in the same way.
    EXPECT_EQ(Options.CPHearings(), milMultiLine);
    EXPECT_FALSE(Options.Claim1PartBreak());
    // The stored folder ends in a slash that the box does not show, so the box reads "/tmp/x"
    // where the bill holds "/tmp/x/".
    EXPECT_EQ(Bill()->DefaultFileLocation(), Folder.path() + u'/');

    // With both documents ticked, a second Apply records the radio button and the tick set
    // earlier, which shows that the widgets kept them in the meantime.
    Click(Wz.DocumentBox(W::drCasePlan));
    Click(Wz.DocumentBox(W::drClaim1));
    Wz.ApplyBtn()->click();
    EXPECT_EQ(Options.CPHearings(), milSingleLine);
    EXPECT_TRUE(Options.Claim1PartBreak());
}

TEST_F(ExportWizard, OnlyAChangedChoiceMarksTheFile)
{
    Choices().SetBill(true);
    Choices().SetBillTemplate(Q("[3 Column IP Bill]"));
    // Marked tells whether closing with Export Now is expected to set the data-changed flag.
    struct Case
    {
        const char* Name;
        std::function<void(W&)> Change;
        bool Marked;
    };
    // The cases build on each other, as no new file is made between them: the second records the
    // legal aid schedules' tick, and the third opens with it already set and changes just the
    // template. The order therefore matters.
    const Case Cases[] = {
        {"nothing changed", [](W&) {}, false},
        {"legal aid schedules ticked", [](W& Wz) { Wz.DocumentBox(W::drCLSSchedule)->click(); }, true},
        {"legal aid schedules' template changed",
         [](W& Wz) { Wz.TemplateBox(W::drCLSSchedule)->setText(Q("[Legal Aid Schedule]")); }, true},
    };
    for (const Case& C : Cases) {
        W& Wz = Show();
        C.Change(Wz);
        // Cleared after the change and just before Export Now, so that the flag can come only from
        // recording the choices, not from building the wizard or working its boxes.
        UI->SetDataChangedFlag(false);
        ASSERT_TRUE(Wz.ExportBtn()->isEnabled());
        Wz.ExportBtn()->click();
        EXPECT_EQ(Wz.result(), mrOk) << C.Name;
        EXPECT_EQ(UI->DataChangedFlag(), C.Marked) << C.Name;
    }
    // Both later cases took effect on the one file: the tick from the second and the template from
    // the third.
    EXPECT_TRUE(Choices().CLSSchedule());
    EXPECT_EQ(Choices().CLSScheduleTemplate(), Q("[Legal Aid Schedule]"));
}

TEST_F(ExportWizard, HiddenRowsKeepTheirTicks)
{
    // A legal-aid-only bill hides the inter partes rows.
    Bill()->SetShowCLSIP(btCLS);
    // The breakdown's row is hidden in this view, so the tick and its template come from the
    // stored choices and the user cannot see or change them here.
    Choices().SetBreakdown(true);
    Choices().SetBreakdownTemplate(Q("[Breakdown of Costs IP]"));
    W& Wz = Show();
    Wz.NextBtn()->click();
    EXPECT_FALSE(Wz.DocumentBox(W::drBreakdown)->isVisibleTo(&Wz));
    EXPECT_TRUE(Wz.DocumentBox(W::drClaim1)->isVisibleTo(&Wz));
    EXPECT_FALSE(Wz.DocumentBox(W::drCLSSchedule)->isVisibleTo(&Wz)) << "needs both fundings";
    // The breakdown is the one ticked document, so this holds only because a hidden row's tick
    // still counts.
    EXPECT_TRUE(Wz.HasDocumentsToExport());
    Wz.ApplyBtn()->click();
    EXPECT_TRUE(Choices().Breakdown());
    EXPECT_EQ(Choices().BreakdownTemplate(), Q("[Breakdown of Costs IP]"));
}

TEST_F(ExportWizard, CancelDropsAllButTheGridEdits)
{
    AddPart();
    Choices().SetBill(true);
    Choices().SetBillTemplate(Q("[3 Column IP Bill]"));
    W& Wz = Show();
    // Changes a tick, a template and a draft setting that the wizard holds in its own widgets
    // until Apply or Export Now. Cancel can therefore drop them simply by not recording them.
    Click(Wz.DocumentBox(W::drReport));
    Wz.TemplateBox(W::drBill)->setText(Q("[]"));
    Wz.findChild<QCheckBox*>(Q("DraftBox"))->setChecked(true);
    Wz.NextBtn()->click();
    Wz.NextBtn()->click();
    Wz.NextBtn()->click();
    Wz.NextBtn()->click();
    ASSERT_EQ(Wz.PageIndex(), W::wpBillParts);
    // The arguments are the grid, the column, the row counted from 1, the index of the picked item
    // and its text. The edit goes straight into the part's settings, so there is nothing left for
    // Cancel to withhold.
    Wz.GridComboChange(W::agBill, 1, 1, etNotExported, Q("Not Exported"));
    Wz.CancelBtn()->click();
    EXPECT_EQ(Wz.result(), mrCancel);
    EXPECT_FALSE(Choices().Report());
    EXPECT_EQ(Choices().BillTemplate(), Q("[3 Column IP Bill]"));
    EXPECT_FALSE(Options.Draft());
    EXPECT_EQ(Settings(0).BillExport(), etNotExported);
}

TEST_F(ExportWizard, ExportNowOnTheDocumentsPageRecordsAndLeavesUnvisitedGridsAlone)
{
    AddPart();
    Settings(0).SetBillExport(etSpecificPart);
    // Part number 0 is a telling value: picking "Specific Part" in the grid would raise it to 1.
    // Finding 0 after the export shows that the unvisited grid wrote nothing.
    Settings(0).SetBillExportPart(0);
    W& Wz = Show();
    Wz.NextBtn()->click();
    Click(Wz.DocumentBox(W::drBill));
    Wz.ExportBtn()->click();
    EXPECT_EQ(Wz.result(), mrOk);
    // Export Now goes straight to the finish page from wherever it is pressed, without stopping at
    // the parts page on the way.
    EXPECT_EQ(Wz.PageIndex(), W::wpFinish);
    EXPECT_TRUE(Choices().Bill());
    EXPECT_EQ(Settings(0).BillExportPart(), 0);
    // A filled grid has at least one row, even for a bill without parts, so 0 rows means that
    // filling never took place.
    EXPECT_EQ(Wz.Grid(W::agBill)->rowCount(), 0) << "never filled";
}

TEST_F(ExportWizard, ReturnOnAFocusedSettingsButtonPressesItNotNext)
{
    W& Wz = Show();
    Wz.NextBtn()->click();
    Click(Wz.DocumentBox(W::drBill));
    // The local variable hides the fixture's Settings method for the rest of this test.
    auto* Settings = Wz.findChild<QPushButton*>(QStringLiteral("SectionPropertiesBtn"));
    ASSERT_NE(Settings, nullptr);
    // Goes forward until the button's own page is the one shown; isVisible is false while that
    // page is hidden, and the other two conditions end the search if it never appears.
    while (!Settings->isVisible() && Wz.PageIndex() < W::wpFinish && Wz.NextBtn()->isEnabled())
        Wz.NextBtn()->click();
    ASSERT_TRUE(Settings->isVisible());
    const int Page = Wz.PageIndex();
    int Pressed = 0;
    // The count is captured by reference, and a press is counted apart from the page number, so a
    // Return that did both or neither would also be noticed.
    QObject::connect(Settings, &QPushButton::clicked, [&Pressed] { ++Pressed; });
    Settings->setFocus();
    QTest::keyClick(Settings, Qt::Key_Return);
    EXPECT_EQ(Pressed, 1);
    EXPECT_EQ(Wz.PageIndex(), Page) << "Return went to Next";
    // Elsewhere on the page Return is still Next.
    Settings->clearFocus();
    // With the focus off the button, the key goes to the wizard itself and must act as Next again.
    QTest::keyClick(&Wz, Qt::Key_Return);
    EXPECT_GT(Wz.PageIndex(), Page);
}

TEST_F(ExportWizard, TheBudgetingEditionOffersCostsBudgetsAndN260Only)
{
    // The edition is set before Show, because the wizard lays out its rows for it. It is held
    // outside the fixture and would last into other tests, so it is set back at the end.
    FKarvell.SetBudgetEdition(true);
    Choices().SetBill(true);
    Choices().SetReport(true);
    Choices().SetCostsBudget(true);
    W& Wz = Show();
    Wz.NextBtn()->click();
    for (int r = 0; r < W::drCount; ++r) {
        const bool Kept = r == W::drBreakdown || r == W::drCostsBudget;
        EXPECT_EQ(Wz.DocumentBox(W::TDocumentRow(r))->isVisibleTo(&Wz), Kept) << r;
    }
    // The ampersand that marks the mnemonic is removed first, which keeps the check independent of
    // which letter carries it.
    EXPECT_EQ(Wz.DocumentBox(W::drBreakdown)->text().remove(u'&'), Q("N260"));
    EXPECT_TRUE(Wz.DocumentBox(W::drCostsBudget)->isChecked());
    Click(Wz.DocumentBox(W::drBreakdown));
    // The click alone fills in the template, as the row offers this one form in the budgeting
    // edition.
    EXPECT_EQ(Wz.TemplateBox(W::drBreakdown)->text(), Q("[N260 - Statement of Costs for Summary Assessment]"));
    Wz.ApplyBtn()->click();
    EXPECT_TRUE(Choices().Breakdown());
    EXPECT_EQ(Choices().BreakdownTemplate(), Q("[N260 - Statement of Costs for Summary Assessment]"));
    EXPECT_TRUE(Choices().CostsBudget());
    // In contrast to a row hidden by the bill's funding, which keeps its tick, a document this
    // edition does not offer is recorded as unticked by Apply.
    EXPECT_FALSE(Choices().Bill());
    EXPECT_FALSE(Choices().Report());
    EXPECT_FALSE(Wz.findChild<QCheckBox*>(Q("XMLTotalsBox"))->isVisibleTo(&Wz));
    FKarvell.SetBudgetEdition(false);
}

TEST_F(ExportWizard, TabFollowsTheRowsAsShownAndEachTickHasAMnemonicOfItsOwn)
{
    // Both layouts are walked because the editions show different rows, and each needs its own Tab
    // order and mnemonics.
    for (const bool Budget : {false, true}) {
        SCOPED_TRACE(Budget ? "budgeting" : "drafting");
        FKarvell.SetBudgetEdition(Budget);
        Choices().SetBreakdown(true);
        W& Wz = Show();
        Wz.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Wz));
        Wz.NextBtn()->click();
        ASSERT_EQ(Wz.PageIndex(), W::wpDocuments);
        const QList<QCheckBox*> Rows = Wz.ShownRowBoxes();
        ASSERT_GE(Rows.size(), 2);
        // Heights are compared in the wizard's coordinates, as the boxes may have different
        // parents. This makes ShownRowBoxes a sound yardstick for the Tab order checked further
        // down.
        for (int i = 1; i < Rows.size(); ++i)
            EXPECT_LT(Rows[i - 1]->mapTo(&Wz, QPoint()).y(), Rows[i]->mapTo(&Wz, QPoint()).y())
                << "ShownRowBoxes is not the order on screen at " << i;
        EXPECT_EQ(QApplication::focusWidget(), Rows.first()) << "the first row shown starts with the focus";
        // And shows it: the style draws a focus frame only on a focus the
        // keyboard moved.
        QStyleOptionButton Look;
        // initFrom copies the widget's state into the option as a style would get it for painting,
        // so the frame can be checked without drawing anything.
        Look.initFrom(Rows.first());
        EXPECT_TRUE((Look.state & QStyle::State_HasFocus) && (Look.state & QStyle::State_KeyboardFocusChange))
            << "no focus frame is drawn";

        // The first row already has the focus and no Tab leads to it, so it is entered by hand.
        QList<QCheckBox*> Reached{Rows.first()};
        // Other controls, such as template boxes, lie between the ticks, so more Tabs than rows
        // are allowed; the limit of 40 ends the walk if a row is never reached.
        for (int Key = 0; Key < 40 && Reached.size() < Rows.size(); ++Key) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // The cast gives null for a widget that is not a check box. Null is not among the
            // rows, so such stops are passed over.
            auto* Box = qobject_cast<QCheckBox*>(QApplication::focusWidget());
            if (Rows.contains(Box) && !Reached.contains(Box))
                Reached << Box;
        }
        EXPECT_EQ(Reached, Rows);

        // Every button shown on the page, the ticks among them, by its own key.
        QSet<int> Keys;
        for (QAbstractButton* Button : Wz.findChildren<QAbstractButton*>()) {
            // Two buttons may share a key if they are never on screen together, so hidden ones and
            // those on other pages are left out. The wizard's own buttons lie outside the page and
            // are not compared either.
            if (!Button->isVisibleTo(&Wz) || !Wz.Pages()->widget(W::wpDocuments)->isAncestorOf(Button))
                continue;
            // The text "&Bill" gives Alt+B, and a text without a marked letter gives an empty
            // sequence. Rows must have one; other buttons may do without.
            const QKeySequence Mnemonic = QKeySequence::mnemonic(Button->text());
            const std::string Name = Button->text().toStdString();
            if (Rows.contains(qobject_cast<QCheckBox*>(Button)))
                EXPECT_FALSE(Mnemonic.isEmpty()) << Name;
            if (Mnemonic.isEmpty())
                continue;
            // Key and modifier in one number, so that two equal shortcuts give the same set entry.
            const int Code = Mnemonic[0].toCombined();
            EXPECT_FALSE(Keys.contains(Code)) << "two buttons share the mnemonic of " << Name;
            Keys.insert(Code);
        }
        // The wizard is closed before the edition changes at the top of the next round, so none is
        // alive across the switch.
        Wizard.reset();
    }
    FKarvell.SetBudgetEdition(false);
}

// --- Template picker --------------------------------------------------------------

TEST_F(ExportWizard, ThePickerWritesTheTickedNamesInListOrder)
{
    Choices().SetBill(true);
    W& Wz = Show();
    Wz.NextBtn()->click();
    // A reference into the wizard's own list, valid while this wizard lives. The picker shows the
    // entries in the same order, so an index here is also a row of the check list.
    const TTemplateNames& Offered = Wz.OfferedTemplates(W::drBill);
    ASSERT_GE(Offered.size(), 3);
    OpenPicker(Wz, W::drBill);
    EXPECT_EQ(Wz.CheckList()->count(), Offered.size());
    // Ticked out of order: written in the list's order.
    Tick(Wz, Offered[2].Name);
    Tick(Wz, Offered[0].Name);
    ClosePicker(Wz);
    EXPECT_FALSE(Wz.CheckList()->isVisible());
    // With names A, B and C offered and C ticked before A, the text is "[A, C]".
    EXPECT_EQ(Wz.TemplateBox(W::drBill)->text(),
              u'[' + Offered[0].Name + QStringLiteral(", ") + Offered[2].Name + u']');
    // Opened again: the two ticked; cleared: "[]".
    OpenPicker(Wz, W::drBill);
    EXPECT_EQ(Wz.CheckList()->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(Wz.CheckList()->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(Wz.CheckList()->item(2)->checkState(), Qt::Checked);
    // Space unticks the first entry, which is the current one when the picker opens; the third is
    // then cleared directly. From "[A, C]" nothing is left, and the text is the empty pair of
    // brackets, not an empty string.
    QTest::keyClick(Wz.CheckList(), Qt::Key_Space);
    Wz.CheckList()->item(2)->setCheckState(Qt::Unchecked);
    ClosePicker(Wz);
    EXPECT_EQ(Wz.TemplateBox(W::drBill)->text(), Q("[]"));
}

TEST_F(ExportWizard, ANameIsMatchedAsAWholeEntry)
{
    struct Case
    {
        const char* Name;
        const char* Text;
        bool In;
    };
    // A plain search for the name would find "Bill A" inside "[Bill A1]". The cases put the entry
    // first, in the middle, last and alone, so that the bracket and the comma are each tested as
    // the border of a name.
    const Case Cases[] = {
        {"Bill A", "[Bill A1]", false}, {"Bill A", "[Bill A]", true},       {"Bill A", "[Bill A, B]", true},
        {"Bill A", "[B, Bill A]", true}, {"Bill A", "[B, Bill A, C]", true}, {"Bill A", "[B, Bill A1, C]", false},
        {"Bill A", "[]", false},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(W::IsTemplateInList(Q(C.Name), Q(C.Text)), C.In) << C.Name << " in " << C.Text;
}

TEST_F(ExportWizard, AStoredChoiceNotOfferedIsDroppedOnceThePickerCloses)
{
    // The second round shows the superseded templates, which puts the stored name on offer; the
    // file is made anew because the point is a stored choice met by a new wizard.
    for (const bool ShowSuperseded : {false, true}) {
        Cur.NewFile();
        Choices().SetCasePlan(true);
        Choices().SetCasePlanTemplate(Q("[Family Case Plan (Extended Format)]"));
        W& Wz = Show();
        EXPECT_EQ(Wz.TemplateBox(W::drCasePlan)->text(), Q("[Family Case Plan (Extended Format)]")) << "shown at first";
        if (ShowSuperseded)
            Click(Wz.ShowSupersededBox());
        ASSERT_EQ(Wz.ShowSupersededBox()->isChecked(), ShowSuperseded);
        // Opening and closing without touching a tick is enough: the text is rebuilt from the
        // ticked entries of the list, so a name the list does not contain has nothing to keep it.
        OpenPicker(Wz, W::drCasePlan);
        ClosePicker(Wz);
        EXPECT_EQ(Wz.TemplateBox(W::drCasePlan)->text(),
                  ShowSuperseded ? Q("[Family Case Plan (Extended Format)]") : Q("[]"));
    }
}

TEST_F(ExportWizard, APickerNearTheBottomOpensUpwards)
{
    // Enough other templates for a long list under the last row.
    for (int i = 1; i <= 12; ++i)
        Seed(QStringLiteral("Letter %1").arg(i), {{"ClassName", Q("TDisbursementReport")},
                                                  {"TemplateGroup", Q("Other Templates")}, {"CLS", 1}, {"IP", 1},
                                                  {"SplitCLSIP", 0}});
    // Reads the twelve added templates into the engine. It has to come before Show, as the wizard
    // takes its offers from the engine.
    Engine.ReadInstalledTemplates();
    Choices().SetMisc(true);
    Choices().SetBill(true);
    W& Wz = Show();
    Wz.NextBtn()->click();
    ASSERT_GE(Wz.OfferedTemplates(W::drMisc).size(), 12);
    OpenPicker(Wz, W::drMisc);
    const QRect List = Wz.CheckList()->geometry();
    // The box's position is mapped to the wizard so that it can be compared with the list's
    // geometry.
    const int BoxTop = Wz.TemplateBox(W::drMisc)->mapTo(&Wz, QPoint(0, 0)).y();
    EXPECT_LT(List.top(), BoxTop);
    // Top plus height is the edge just below the list. QRect::bottom would give one less and would
    // not equal the wizard's height.
    EXPECT_EQ(List.top() + List.height(), Wz.height());
    ClosePicker(Wz);
    // The first row's list stands over its box.
    OpenPicker(Wz, W::drBill);
    // Where there is room below, the list starts level with the top of its box and covers it.
    EXPECT_EQ(Wz.CheckList()->geometry().top(), Wz.TemplateBox(W::drBill)->mapTo(&Wz, QPoint(0, 0)).y());
    ClosePicker(Wz);
}

TEST_F(ExportWizard, ACourtOfProtectionOrCriminalBillIsOfferedItsOwnTemplates)
{
    Show();
    // Sizes are copied out, not referenced, because the next Show destroys this wizard and its
    // lists.
    const qsizetype AllBills = Wizard->OfferedTemplates(W::drBill).size();
    const qsizetype AllBreakdowns = Wizard->OfferedTemplates(W::drBreakdown).size();
    for (const uint8_t View : {uint8_t(btCOP), uint8_t(btCrim)}) {
        // The view is set on the bill before a new wizard is shown, which then works out its
        // offers for that view.
        Bill()->SetShowCLSIP(View);
        W& Wz = Show();
        const TTemplateNames& Bills = Wz.OfferedTemplates(W::drBill);
        EXPECT_FALSE(Bills.isEmpty()) << int(View);
        // A smaller number than for the ordinary bill shows that the list was filtered; the loop
        // below shows that what remains is of the right kind.
        EXPECT_LT(Bills.size(), AllBills) << int(View);
        for (const TNamedTemplate& T : Bills) {
            ASSERT_NE(T.Template, nullptr);
            EXPECT_FALSE(T.Template->IsCLSandIP()) << T.Name.toStdString();
            EXPECT_TRUE(View == btCOP ? T.Template->ISCOP() : T.Template->ISCrim()) << T.Name.toStdString();
        }
        // Breakdowns are checked for the Court of Protection view alone; no narrowing is claimed
        // for a criminal bill.
        if (View == btCOP) {
            EXPECT_LT(Wz.OfferedTemplates(W::drBreakdown).size(), AllBreakdowns);
            for (const TNamedTemplate& T : Wz.OfferedTemplates(W::drBreakdown))
                EXPECT_TRUE(T.Template && T.Template->ISCOP()) << T.Name.toStdString();
        }
    }
}

// --- Part assignment grids --------------------------------------------------------

QString Cell(W& Wz, W::TAssignmentGrid Grid, int Row, int Col)
{
    // Row counts from 1, like the wizard's grid methods, while QTableWidget counts from 0; the
    // column is the same in both. A cell without an item reads as empty text.
    const QTableWidgetItem* Item = Wz.Grid(Grid)->item(Row - 1, Col);
    return Item ? Item->text() : QString();
}

TEST_F(ExportWizard, TheGridsListTheExportedPartsAndStoreEachEditAtOnce)
{
    // One scenario on a file of its own. Before runs after the parts are added and before the
    // wizard exists, Edit runs on the grid's page, and Check runs last. Before and Edit may be
    // null and are then skipped.
    struct Case
    {
        const char* Name;
        int Parts;
        // The parts' settings and the showing's choices before the grid page.
        std::function<void(ExportWizard&)> Before;
        W::TAssignmentGrid Grid;
        // What the user does, then what is checked.
        std::function<void(W&)> Edit;
        std::function<void(ExportWizard&, W&)> Check;
    };
    const Case Cases[] = {
        {"no parts: one empty row, nothing editable", 0, nullptr, W::agBill, nullptr,
         [](ExportWizard&, W& Wz) {
             EXPECT_EQ(Wz.Grid(W::agBill)->rowCount(), 1);
             // The single row is there only so that the grid is not bare, so each of its cells
             // must be empty and refuse editing.
             for (int c = 0; c < Wz.Grid(W::agBill)->columnCount(); ++c) {
                 EXPECT_EQ(Cell(Wz, W::agBill, 1, c), QString());
                 EXPECT_FALSE(Wz.GridCanEditCell(W::agBill, 1, c));
             }
         }},
        {"part 2 excluded: rows Part 1 and Part 3, the second reaching the third", 3,
         [](ExportWizard& T) { static_cast<TPart*>(T.Bill()->Parts()->GetItem(1))->SetExcluded(true); }, W::agBill,
         [](W& Wz) { Wz.GridComboChange(W::agBill, 1, 2, etNotExported, Q("Not Exported")); },
         [](ExportWizard& T, W& Wz) {
             // Grid row 2 is Part 3, so the edit made there must land in Settings(2). Settings(1)
             // belongs to the excluded part and keeps its default; a row taken directly as a part
             // index would have changed it instead.
             EXPECT_EQ(Wz.Grid(W::agBill)->rowCount(), 2);
             EXPECT_EQ(Cell(Wz, W::agBill, 1, 0), Q("Part 1"));
             EXPECT_EQ(Cell(Wz, W::agBill, 2, 0), Q("Part 3"));
             EXPECT_EQ(T.Settings(2).BillExport(), etNotExported);
             EXPECT_EQ(T.Settings(1).BillExport(), etNextAvailablePart);
             // GridCanEditCell takes the row before the column, the other way round from
             // GridComboChange: this is row 2, column 4.
             EXPECT_FALSE(Wz.GridCanEditCell(W::agBill, 2, 4)) << "narrative of a part not exported";
             EXPECT_TRUE(Wz.GridCanEditCell(W::agBill, 2, 1));
             EXPECT_FALSE(Wz.GridCanEditCell(W::agBill, 2, 0));
         }},
        {"'In the Part' shows as 'Appended to Narrative' in the electronic-bill grid", 1,
         [](ExportWizard& T) { T.Settings(0).SetJBillPartNarrativeAssignment(pnaInPart); }, W::agJBill,
         [](W& Wz) { EXPECT_EQ(Cell(Wz, W::agJBill, 1, 3), Q("Appended to Narrative")); },
         [](ExportWizard& T, W& Wz) {
             // Column 3, row 1, item 1. This grid has its own wording for the narrative settings,
             // and its item 1 is stored as pnaInsteadOfNarrative.
             Wz.GridComboChange(W::agJBill, 3, 1, 1, Q("Instead of Narrative"));
             EXPECT_EQ(T.Settings(0).JBillPartNarrativeAssignment(), pnaInsteadOfNarrative);
         }},
        {"the CCMS grid: a specific part shows 'Exported' and stays specific", 1,
         [](ExportWizard& T) {
             // The CCMS form together with a claim that has no template is what leads to the CCMS
             // parts page.
             T.SetClaimForm(cftCCMS);
             T.Choices().SetCLAIM1(true);
             T.Settings(0).SetCLAIM1Export(etSpecificPart);
             T.Settings(0).SetCLAIM1PartNarrativeAssignment(pnaInPart);
         },
         W::agCCMS,
         [](W& Wz) {
             EXPECT_EQ(Cell(Wz, W::agCCMS, 1, 1), Q("Exported"));
             EXPECT_EQ(Cell(Wz, W::agCCMS, 1, 2), Q("Appended to Narrative"));
             // Goes to "Not Exported" and back. This grid offers no specific part by name, so
             // returning to "Exported" has to restore the kind the part had before and not replace
             // it by the next available one.
             Wz.GridComboChange(W::agCCMS, 1, 1, 0, Q("Not Exported"));
             EXPECT_FALSE(Wz.GridCanEditCell(W::agCCMS, 1, 2));
             Wz.GridComboChange(W::agCCMS, 1, 1, 1, Q("Exported"));
         },
         [](ExportWizard& T, W&) { EXPECT_EQ(T.Settings(0).CLAIM1Export(), etSpecificPart); }},
        {"Specific Part: 0 becomes 1, 5 stays", 2,
         [](ExportWizard& T) {
             T.Settings(0).SetBillExportPart(0);
             T.Settings(1).SetBillExportPart(5);
         },
         W::agBill,
         [](W& Wz) {
             // While a part goes to the next available place, its number is neither shown nor
             // editable, whatever value is stored.
             EXPECT_EQ(Cell(Wz, W::agBill, 1, 2), QString());
             EXPECT_FALSE(Wz.GridCanEditCell(W::agBill, 1, 2));
             Wz.GridComboChange(W::agBill, 1, 1, etSpecificPart, Q("Specific Part"));
             Wz.GridComboChange(W::agBill, 1, 2, etSpecificPart, Q("Specific Part"));
         },
         [](ExportWizard& T, W& Wz) {
             // A stored 0 lies below the range from 1 and is raised when the kind becomes
             // specific. The second part's 5 is in range and is shown as it is.
             EXPECT_EQ(T.Settings(0).BillExportPart(), 1);
             EXPECT_EQ(Cell(Wz, W::agBill, 1, 2), Q("1"));
             EXPECT_EQ(T.Settings(1).BillExportPart(), 5);
             EXPECT_EQ(Cell(Wz, W::agBill, 2, 2), Q("5"));
             EXPECT_TRUE(Wz.GridCanEditCell(W::agBill, 1, 2));
         }},
        {"typed part numbers: whole numbers from 1 to 1000 only", 1,
         [](ExportWizard& T) {
             T.Settings(0).SetBillExport(etSpecificPart);
             T.Settings(0).SetBillExportPart(4);
         },
         W::agBill,
         [](W& Wz) {
             // Refused in turn: a trailing letter, a number below the range, a negative, one past
             // the upper end, one too large for a 32-bit integer, and empty text. Each leaves the
             // stored 4 in place, and the cell shows it again.
             for (const char* Typed : {"12a", "0", "-3", "1001", "99999999999", ""})
                 Wz.GridEditCellDone(W::agBill, 1, Q(Typed));
         },
         [](ExportWizard& T, W& Wz) {
             EXPECT_EQ(T.Settings(0).BillExportPart(), 4);
             EXPECT_EQ(Cell(Wz, W::agBill, 1, 2), Q("4"));
             // Spaces around the number are ignored, and the upper limit itself is accepted.
             Wz.GridEditCellDone(W::agBill, 1, Q(" 1000 "));
             EXPECT_EQ(T.Settings(0).BillExportPart(), 1000);
             Wz.GridSpinClick(W::agBill, 1, 7);
             EXPECT_EQ(T.Settings(0).BillExportPart(), 7);
         }},
        {"two case-plan parts sent to part 2 share their case plan part", 3,
         [](ExportWizard& T) {
             T.Choices().SetCasePlan(true);
             // Parts 1 and 3 both go to case plan part 2, while part 2 goes to 3. An edit on row 1
             // must therefore reach part 3 and pass over the part between them.
             for (int i : {0, 2}) {
                 T.Settings(i).SetCasePlanExport(etSpecificPart);
                 T.Settings(i).SetCasePlanExportPart(2);
             }
             T.Settings(1).SetCasePlanExport(etSpecificPart);
             T.Settings(1).SetCasePlanExportPart(3);
             T.Settings(2).SetCasePlanIncludeHearings(true);
         },
         W::agCasePlan,
         [](W& Wz) { Wz.GridComboChange(W::agCasePlan, 5, 1, cppPostCasePlanFuture, Q("Post Case Plan Future Work")); },
         [](ExportWizard& T, W& Wz) {
             // The edited part gets the new kind and loses its hearings, since future work after
             // the case plan lists none. The part sharing its place takes the kind alone.
             EXPECT_EQ(T.Settings(0).CasePlanPart(), cppPostCasePlanFuture);
             EXPECT_FALSE(T.Settings(0).CasePlanIncludeHearings());
             EXPECT_EQ(Cell(Wz, W::agCasePlan, 1, 6), Q("No"));
             EXPECT_EQ(T.Settings(2).CasePlanPart(), cppPostCasePlanFuture);
             EXPECT_EQ(Cell(Wz, W::agCasePlan, 3, 5), Q("Post Case Plan Future Work"));
             EXPECT_TRUE(T.Settings(2).CasePlanIncludeHearings()) << "the others' hearings are left";
             EXPECT_EQ(T.Settings(1).CasePlanPart(), cppPreCasePlan);
             // Any other kind lists the hearings.
             Wz.GridComboChange(W::agCasePlan, 5, 2, cppEventsEscaped, Q("Escaped Costs (Events)"));
             EXPECT_TRUE(T.Settings(1).CasePlanIncludeHearings());
             EXPECT_EQ(Cell(Wz, W::agCasePlan, 2, 6), Q("Yes"));
             // A spin to part 2 takes the kind of the first part already there.
             Wz.GridSpinClick(W::agCasePlan, 2, 2);
             // Part 2 had just been given the escaped-costs kind. Moving it to case plan part 2
             // replaces that by the kind of Part 1, which is already there, so the parts in one
             // place stay alike.
             EXPECT_EQ(T.Settings(1).CasePlanPart(), cppPostCasePlanFuture);
         }},
        {"'LA Sch.' only when legal aid schedules were ticked at the first fill", 1,
         [](ExportWizard& T) { T.Choices().SetBill(true); }, W::agBill,
         [](W& Wz) {
             // Back to the documents page, tick, and forward again.
             for (int i = 0; i < 3; ++i)
                 Wz.PreviousBtn()->click();
             // Three steps back from page 4 reach the documents page. The tick is made after the
             // grid was filled once, so the column stays hidden on return: its visibility was
             // settled by that first fill.
             Wz.DocumentBox(W::drCLSSchedule)->click();
             for (int i = 0; i < 3; ++i)
                 Wz.NextBtn()->click();
         },
         [](ExportWizard&, W& Wz) {
             EXPECT_EQ(Wz.PageIndex(), W::wpBillParts);
             EXPECT_TRUE(Wz.Grid(W::agBill)->isColumnHidden(5));
         }},
        {"'LA Sch.' changed alone marks the file, chosen again does not", 1,
         [](ExportWizard& T) {
             // Ticked before the wizard is shown, the schedules are known at the first fill, and
             // the column appears.
             T.Choices().SetCLSSchedule(true);
             T.Settings(0).SetBillCLSSchedule(true);
         },
         W::agBill, nullptr,
         [](ExportWizard& T, W& Wz) {
             EXPECT_FALSE(Wz.Grid(W::agBill)->isColumnHidden(5));
             EXPECT_EQ(Cell(Wz, W::agBill, 1, 5), Q("Yes"));
             UI->SetDataChangedFlag(false);
             // Item 0 is "Yes", the value already stored, so nothing changes and the file is not
             // marked. Item 1, "No", is a real change.
             Wz.GridComboChange(W::agBill, 5, 1, 0, Q("Yes"));
             EXPECT_FALSE(UI->DataChangedFlag());
             Wz.GridComboChange(W::agBill, 5, 1, 1, Q("No"));
             EXPECT_TRUE(UI->DataChangedFlag());
             EXPECT_FALSE(T.Settings(0).BillCLSSchedule());
             EXPECT_EQ(Cell(Wz, W::agBill, 1, 5), Q("No"));
         }},
        {"the fixed-costs grid stores its item", 1,
         [](ExportWizard& T) {
             // The parts page for fixed costs is visited only when a breakdown template of that
             // kind is chosen.
             T.Choices().SetBreakdown(true);
             T.Choices().SetBreakdownTemplate(Q("[Statement of Fixed Costs (Precedent U)]"));
         },
         W::agFRC, [](W& Wz) { Wz.GridComboChange(W::agFRC, 1, 1, 0, Q("Not Exported")); },
         [](ExportWizard& T, W& Wz) {
             EXPECT_EQ(T.Settings(0).FRCExport(), etNotExported);
             EXPECT_EQ(Cell(Wz, W::agFRC, 1, 1), Q("Not Exported"));
         }},
    };
    // Indexed by the grid's enumerator, so the pages must stand in the same order as the values of
    // TAssignmentGrid.
    const int Pages[W::agCount] = {W::wpBillParts,     W::wpClaim1Parts,    W::wpCCMSParts, W::wpCasePlanParts,
                                   W::wpFRCParts,      W::wpBreakdownParts, W::wpJBillParts};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Cur.NewFile();
        for (int i = 0; i < C.Parts; ++i)
            AddPart();
        // The bill's and the electronic bill's own grids need their document ticked; the other
        // grids' cases tick theirs in Before.
        if (C.Grid == W::agBill)
            Choices().SetBill(true);
        if (C.Grid == W::agJBill)
            Choices().SetJBill(true);
        if (C.Before)
            C.Before(*this);
        W& Wz = Show();
        // Stops at the wanted page or, if that page is not visited, at the first one beyond it,
        // where the assertion below reports it.
        for (int i = 0; i < 20 && Wz.PageIndex() < Pages[C.Grid]; ++i)
            Wz.NextBtn()->click();
        ASSERT_EQ(Wz.PageIndex(), Pages[C.Grid]);
        if (C.Edit)
            C.Edit(Wz);
        C.Check(*this, Wz);
    }
}

TEST_F(ExportWizard, OneClickOpensACellsEditorWhoseChoiceIsStoredAtOnce)
{
    AddPart();
    Choices().SetBill(true);
    W& Wz = Show();
    for (int i = 0; i < 4; ++i)
        Wz.NextBtn()->click();
    ASSERT_EQ(Wz.PageIndex(), W::wpBillParts);
    QTableWidget* Grid = Wz.Grid(W::agBill);
    // Clicks the middle of a cell in the first row. The event goes to the viewport, which is the
    // widget that receives the mouse in an item view.
    auto ClickCell = [Grid](int Col) {
        const QRect R = Grid->visualRect(Grid->model()->index(0, Col));
        QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {}, R.center());
    };
    ClickCell(1);
    // An open cell editor is a child of the viewport, so finding one there shows that a single
    // click was enough.
    auto* Combo = Grid->viewport()->findChild<QComboBox*>();
    ASSERT_NE(Combo, nullptr) << "a pick list opens";
    EXPECT_EQ(Combo->count(), 3);
    EXPECT_EQ(Combo->currentText(), Q("Next Available Part"));
    // Setting the index in code does not emit activated, which Qt reserves for a user's choice, so
    // the signal is sent by hand to store the pick.
    Combo->setCurrentIndex(etSpecificPart);
    emit Combo->activated(etSpecificPart);
    EXPECT_EQ(Settings(0).BillExport(), etSpecificPart);
    EXPECT_EQ(Cell(Wz, W::agBill, 1, 1), Q("Specific Part"));
    // Choosing the specific kind also fills in the neighbouring number cell, which was empty, with
    // the lowest number allowed.
    EXPECT_EQ(Cell(Wz, W::agBill, 1, 2), Q("1"));

    ClickCell(2);
    auto* Spin = Grid->viewport()->findChild<QSpinBox*>();
    ASSERT_NE(Spin, nullptr) << "a spin edit opens";
    EXPECT_EQ(Spin->minimum(), 1);
    EXPECT_EQ(Spin->maximum(), 1000);
    // Two steps up from 1 give 3. The value is checked while the editor is still open, so it
    // cannot have been stored by closing it.
    Spin->stepBy(2);
    EXPECT_EQ(Settings(0).BillExportPart(), 3) << "a spin button stores at once";
    // The first column never edits.
    Grid->setFocus();
    // Escape closes the spin edit, so that the search below finds no editor left over from column
    // 2.
    QTest::keyClick(Spin, Qt::Key_Escape);
    ClickCell(0);
    // Closed editors are deleted later through the event queue and would still be found as
    // children. Delivering the pending deletions now leaves only an editor that the click on
    // column 0 might have opened.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Grid->viewport()->findChild<QSpinBox*>(), nullptr);
    EXPECT_EQ(Grid->viewport()->findChild<QComboBox*>(), nullptr);
}

} // namespace
