// The "Report Settings" window over a new case: the start page until a
// section is chosen, each entry switching exactly its column, Ctrl and
// Shift reaching the later or all sections, the counsel options, the
// preview, one edit-history entry for each change that undoes it alone,
// showing the window changing nothing, and the values following the file.
#include "forms/windows/reportsettingsform.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/undohub.h"
#include "core/casefile/useredit.h"
#include "core/framework/shortcuts.h"
#include "core/framework/ui.h"
#include "core/model/casedetails.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/model/exportingtemplate.h"
#include "export/options/billexportchoices.h"
#include "export/options/exportoptionsclasses.h"
#include "forms/disbreport.h"
#include "forms/formsclasses.h"
#include "forms/windows/tests/recordinghub.h"
#include "forms/report.h"
#include "forms/tests/reportwritersource.h"
#include "grid/wrappers/krcheckbox.h"
#include "hub/commandhub.h"
#include "legalaid/legalaidclasses.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/transfertesting.h"
#include "tests/support/utf8.h"
#include "tests/support/windowpicture.h"
#include "windows/base/formui.h"
#include "writers/tests/rtfreader.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <gtest/gtest.h>

namespace {

using kr::test::Q;
using kr::test::TRecordingHub;

// The modifier keys held at a click, as the program reports them.
class THeldKeys final : public TFormUIService
{
public:
    // The service that was in place is kept here and put back by the destructor, so the keys a
    // test holds do not outlast its fixture.
    THeldKeys() { FPrevious = InstallFormUIService(this); }
    ~THeldKeys() override { InstallFormUIService(FPrevious); }
    // Both arguments are ignored and Flags is reported instead. A test sets Flags before the
    // click; the keys then count as held for each later click too, until Flags is changed.
    int ShiftState(Qt::KeyboardModifiers, Qt::MouseButtons) override { return Flags; }
    int Flags = 0;

private:
    TFormUIService* FPrevious = nullptr;
};

// The 20 entries' columns, in list order.
const TDisbReportFieldType EntryColumns[TReportSettingsForm::FieldEntryCount] = {
    drftItemNo,    drftDate,     drftDescription, drftAmount,       drftVAT,     drftTotal,        drftTotalFormula,
    drftPayee,     drftInvoiceNo, drftInvoiceDate, drftDatePaid,    drftPhase,   drftTask,         drftExpense,
    drftExcluded,  drftEstimated, drftDrawAttention, drftPaid,      drftInvoice, drftReceipt};

// Holds a new case file, a recording hub and the window for one test. Form stays null until Open
// has run, and tests read results from the case's report rather than from the window wherever they
// can.
class ReportSettingsWindow : public ::testing::Test
{
protected:
    // The classes are registered before a file is made, and Cur is installed as the current case
    // before NewFile fills it.
    void SetUp() override
    {
        RegisterCaseFileClasses();
        RegisterBillModelClasses();
        RegisterExportOptionsClasses();
        RegisterLegalAidClasses();
        RegisterFormsClasses();
        RegisterUserEditClasses();
        Previous = InstallCurrent(&Cur);
        Cur.NewFile();
        Hub.Install();
        // The edit journal, its index and the changed flag are reset after NewFile, so that tests
        // can count entries from zero and expect a clear flag.
        kr::UserEdits().Clear();
        App.SetLastUserEditIndex(0);
        UI->SetDataChangedFlag(false);
        // Form is handed over here and is filled in when the hub is asked to show the window,
        // which is what Open relies on.
        kr::RegisterReportSettingsWindow(Hub, Form);
    }
    void TearDown() override
    {
        // The window goes first, while the hub and the current case it works with still stand. In
        // a test that opened no window this deletes a null pointer, which does nothing.
        delete Form;
        Hub.Uninstall();
        InstallCurrent(Previous);
    }

    TReportSettingsForm* Open()
    {
        // The check below is an EXPECT because a fatal ASSERT cannot be used in a function that
        // returns a value.
        Hub.ShowReportSettings();
        EXPECT_TRUE(Form);
        return Form;
    }
    // Looked up anew at each call, since tests swap the file under the window and a kept reference
    // would go on naming the old file's report. The result is dereferenced unchecked, so the test
    // without a case file does not call this.
    static TReport& R() { return *TReportSettingsForm::Report(); }
    // Row 0 is counsel, 1 the experts and 2 the other disbursements. Choosing the row that is
    // already current raises no change signal in Qt.
    void Section(int Row) { Form->SectionBox()->setCurrentRow(Row); }
    // A tick or untick of an entry as a click makes it: the entry current,
    // then its check mark changed.
    void Tick(int Entry, bool State)
    {
        Form->FieldListBox()->setCurrentRow(Entry);
        Form->FieldListBox()->setFocus();
        Form->FieldListBox()->SetChecked(Entry, State);
    }
    // Works on the section being shown. The box must stand at the opposite state beforehand, or
    // there is no change for the window to act on.
    void Include(bool State)
    {
        Form->FieldBox()->setFocus();
        Form->FieldBox()->setChecked(State);
    }
    // The whole bill as it would be written. Comparing two of these finds a change in any written
    // value, not just in those a test thinks of.
    QByteArray Body() { return kr::test::WriteBody(*Cur.Bill()); }

    TTestKarvell App;
    TScriptedPrompt Prompts;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    TRecordingHub Hub;
    THeldKeys Keys;
    TReportSettingsForm* Form = nullptr;
};

} // namespace

TEST_F(ReportSettingsWindow, TheStartPageShowsUntilASectionIsChosen)
{
    Open();
    EXPECT_EQ(Form->windowTitle(), Q("Report Settings"));
    // Fatal, because the next line dereferences the second item, which a shorter list would not
    // have.
    ASSERT_EQ(Form->SectionBox()->count(), 3);
    EXPECT_EQ(Form->SectionBox()->item(1)->text(), Q("Expert Fees"));
    EXPECT_EQ(Form->PageControl()->currentWidget(), Form->StartPage());
    // The experts come before counsel here so that the panel is first seen hidden on an open page
    // and then appearing.
    Section(1);
    EXPECT_EQ(Form->PageControl()->currentWidget(), Form->FieldsPage());
    EXPECT_FALSE(Form->CounselPanel()->isVisible()) << "counsel's options with counsel only";
    Section(0);
    // A widget counts as visible when all its parents are, so this also proves that the window
    // itself is showing.
    EXPECT_TRUE(Form->CounselPanel()->isVisible());
    EXPECT_EQ(Form->FieldListBox()->count(), TReportSettingsForm::FieldEntryCount);
    // The first and last texts pin both ends of the 20 entries; the columns between them are
    // checked one by one in the next test.
    EXPECT_EQ(Form->FieldListBox()->item(0)->text(), Q("Item No (Schedules only)"));
    EXPECT_EQ(Form->FieldListBox()->item(19)->text(), Q("Receipt"));
    EXPECT_TRUE(Form->FieldListBox()->Checked(2)) << "counsel's description is on";
    EXPECT_FALSE(Form->FieldListBox()->Checked(1)) << "counsel's date is off";
    kr::test::KeepPicture(*Form, Q("reportsettings"), Q("counsel"));
    Section(1);
    kr::test::KeepPicture(*Form, Q("reportsettings"), Q("experts"));
}

// Clicks each entry once in the experts' section with no key held, and after each click compares
// every column of all three sets with its value before the click.
TEST_F(ReportSettingsWindow, EachEntrySwitchesExactlyItsColumnInTheSelectedSet)
{
    Open();
    Section(1);
    for (int e = 0; e < TReportSettingsForm::FieldEntryCount; ++e) {
        TReport Before;
        Before.Assign(&R());
        const bool Was = R().Expert()->Field(EntryColumns[e])->Enabled();
        // Taken afresh for each entry, because the clicks add up: when entry 5 is reached, entries
        // 0 to 4 have already been switched.
        std::array<bool, DisbReportFieldCount> Counsel{}, Expert{}, Other{};
        for (int c = 0; c < DisbReportFieldCount; ++c) {
            Counsel[c] = R().Counsel()->Field(TDisbReportFieldType(c))->Enabled();
            Expert[c] = R().Expert()->Field(TDisbReportFieldType(c))->Enabled();
            Other[c] = R().OtherDisbs()->Field(TDisbReportFieldType(c))->Enabled();
        }
        Tick(e, !Was);
        for (int c = 0; c < DisbReportFieldCount; ++c) {
            // For e = 4 the table gives drftVAT, so that one column is expected to be reversed in
            // the experts' set and all the others to keep their values.
            const bool Mine = c == EntryColumns[e];
            EXPECT_EQ(R().Expert()->Field(TDisbReportFieldType(c))->Enabled(), Mine ? !Was : Expert[c]) << e << " " << c;
            EXPECT_EQ(R().Counsel()->Field(TDisbReportFieldType(c))->Enabled(), Counsel[c]) << e << " " << c;
            EXPECT_EQ(R().OtherDisbs()->Field(TDisbReportFieldType(c))->Enabled(), Other[c]) << e << " " << c;
        }
    }
    // The success-fee columns have no entry and stay as they were.
    for (TDisbFields* Set : {R().Counsel(), R().Expert(), R().OtherDisbs()}) {
        EXPECT_TRUE(Set->Field(drftCounselSF)->Enabled());
        EXPECT_TRUE(Set->Field(drftCounselSFVAT)->Enabled());
    }
    // From the keyboard: the list focused, down to "Phase", Space.
    Form->FieldListBox()->setFocus();
    // From row 0, eleven presses of Down reach row 11, which EntryColumns maps to drftPhase.
    Form->FieldListBox()->setCurrentRow(0);
    // Read after the loop above, which has already switched this column once, so the expected
    // value is the opposite of the present one and not of the default.
    const bool Phase = R().Expert()->Field(drftPhase)->Enabled();
    for (int i = 0; i < 11; ++i)
        QTest::keyClick(Form->FieldListBox(), Qt::Key_Down);
    QTest::keyClick(Form->FieldListBox(), Qt::Key_Space);
    EXPECT_EQ(R().Expert()->Field(drftPhase)->Enabled(), !Phase);
}

TEST_F(ReportSettingsWindow, CtrlReachesTheLaterSectionsAndShiftAllThree)
{
    Open();
    Section(1);
    // Held over the experts' section, Ctrl should reach rows 1 and 2 and leave counsel, in row 0,
    // alone.
    Keys.Flags = kr::ssCtrl;
    Tick(11, true); // "Phase"
    EXPECT_FALSE(R().Counsel()->Field(drftPhase)->Enabled());
    EXPECT_TRUE(R().Expert()->Field(drftPhase)->Enabled());
    EXPECT_TRUE(R().OtherDisbs()->Field(drftPhase)->Enabled());
    // Still with Ctrl held, so this clears the experts and the others. Counsel's was off all
    // along, and the Shift click below therefore starts with all three off.
    Tick(11, false);
    // The right-hand key is used here and the left-hand one in the table below, so that both codes
    // are tried; Ctrl is treated likewise.
    Keys.Flags = kr::ssRightShift;
    Tick(11, true);
    EXPECT_TRUE(R().Counsel()->Field(drftPhase)->Enabled());
    EXPECT_TRUE(R().Expert()->Field(drftPhase)->Enabled());
    EXPECT_TRUE(R().OtherDisbs()->Field(drftPhase)->Enabled());

    // "Include in Report": Ctrl on counsel's reaches all three, on the
    // experts' the experts and the others; Shift all three from anywhere.
    struct Case
    {
        int Section;
        int Keys;
        bool Counsel, Expert, Other;
    };
    // The three flags are what should still be enabled after one untick from all on. Ctrl in
    // section 1 leaves counsel alone on, no key in section 2 switches off just the others, and
    // Shift in section 2 switches off everything.
    const Case Cases[] = {{0, kr::ssCtrl, false, false, false},
                          {1, kr::ssRightCtrl, true, false, false},
                          {2, 0, true, true, false},
                          {2, kr::ssShift, false, false, false}};
    for (const Case& C : Cases) {
        // Reset directly on the report, behind the window's back, so each case starts from all on
        // whatever the one before it left.
        for (TDisbFields* Set : {R().Counsel(), R().Expert(), R().OtherDisbs()})
            Set->SetEnabled(true);
        Section(C.Section);
        // The last two cases share section 2, so choosing the row again changes nothing and the
        // box would still be unticked from the case before. Without this refresh the untick would
        // be no change and Shift would go untested.
        Form->UpdateControls();
        Keys.Flags = C.Keys;
        Include(false);
        EXPECT_EQ(R().Counsel()->Enabled(), C.Counsel) << C.Section << " " << C.Keys;
        EXPECT_EQ(R().Expert()->Enabled(), C.Expert) << C.Section << " " << C.Keys;
        EXPECT_EQ(R().OtherDisbs()->Enabled(), C.Other) << C.Section << " " << C.Keys;
        EXPECT_FALSE(Form->FieldListBox()->isEnabled()) << "unticked: the list is off";
    }
    // The columns keep their values when a section is left out.
    EXPECT_TRUE(R().OtherDisbs()->Field(drftPhase)->Enabled());
}

TEST_F(ReportSettingsWindow, TheCounselOptionsGoThroughTheReportsSetters)
{
    Open();
    // The two options sit on counsel's panel, which shows in this section alone.
    Section(0);
    Form->ShowFGFBox()->setFocus();
    Form->ShowFGFBox()->setChecked(true);
    Form->ShowCounselSFBox()->setFocus();
    Form->ShowCounselSFBox()->setChecked(true);
    EXPECT_TRUE(R().ShowFGF());
    EXPECT_TRUE(R().ShowCounselSF());
    EXPECT_TRUE(UI->DataChangedFlag());
    // One entry for each option, so that either can be undone by itself.
    EXPECT_EQ(kr::UserEdits().Count(), 2);
}

TEST_F(ReportSettingsWindow, PreviewHandsTheFirstChosenReportOrNothing)
{
    Open();
    Section(2);
    // Nothing has been chosen yet, so this click should be recorded with an empty report name.
    Form->PreviewBtn()->click();
    auto* Choices = dynamic_cast<krBillExportOptions::TBillExportOptions*>(Cur.Bill()->ExportOptions());
    // Fatal, since the choices are dereferenced on the next line.
    ASSERT_NE(Choices, nullptr);
    Choices->SetReportTemplate(Q("[Disbursement Report]"));
    Form->PreviewBtn()->click();
    // The hub lists both clicks in order. The stored choice "[Disbursement Report]" arrives
    // without its brackets, between the export kind and the work type.
    EXPECT_EQ(Hub.Previews, (QStringList{QStringLiteral("%1||%2").arg(int(edReport)).arg(int(dtBills)),
                                         QStringLiteral("%1|Disbursement Report|%2").arg(int(edReport)).arg(int(dtBills))}));
}

TEST_F(ReportSettingsWindow, ShowingAndVisitingChangesNothingAndEachClickUndoesAlone)
{
    // Taken before the window exists, so that opening it is covered as well as moving about in it.
    const QByteArray Fresh = Body();
    Open();
    for (int s : {0, 1, 2, 1, 0})
        Section(s);
    Form->UpdateControls();
    EXPECT_EQ(Body(), Fresh);
    EXPECT_FALSE(UI->DataChangedFlag());
    EXPECT_EQ(kr::UserEdits().Count(), 0);

    // An edit elsewhere, journalled as the program journals it.
    UndoUI->CreateUserEditFromControl(udOption, wtCaseDetails, Q("Show FGF"), Q("No"), Q("Yes"), QString());
    // Set on the report directly, with the journal entry above made by hand, so that the window
    // has no part in this edit.
    R().SetShowFGF(true);
    // The state between the two edits. Undo runs backwards, so the first undo must return to
    // Edited and the second to Fresh.
    const QByteArray Edited = Body();
    Section(1);
    Keys.Flags = kr::ssShift;
    Tick(12, true); // "Task", in all three
    // One entry is the edit made elsewhere and the other is the click, although that click changed
    // three sets.
    EXPECT_EQ(kr::UserEdits().Count(), 2) << "a Shift click is one entry";
    // Takes back the window's change in all three sets and must leave the earlier edit standing.
    ASSERT_TRUE(UndoUI->UndoNext());
    for (TDisbFields* Set : {R().Counsel(), R().Expert(), R().OtherDisbs()})
        EXPECT_FALSE(Set->Field(drftTask)->Enabled());
    EXPECT_EQ(Body(), Edited);
    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_EQ(Body(), Fresh);
}

TEST_F(ReportSettingsWindow, TheSwitchesSurviveASaveAndTheWindowFollowsTheFile)
{
    QTemporaryDir Dir;
    Open();
    Section(0);
    Tick(1, true);   // counsel's date
    Form->ShowFGFBox()->setFocus();
    Form->ShowFGFBox()->setChecked(true);
    Form->ShowCounselSFBox()->setFocus();
    Form->ShowCounselSFBox()->setChecked(true);
    Section(2);
    Include(false);
    const QString Path = Dir.filePath(Q("report.krxd"));
    ASSERT_TRUE(Cur.MyFile()->SaveFile(Q("User Save"), -1, Path, false));
    auto Loaded = kr::LoadCaseFileDocument(Path, false, false);
    // Fatal, because the document is moved into the current case next and everything after reads
    // from it.
    ASSERT_TRUE(Loaded);
    Cur.SetMyFile(std::move(Loaded));
    // The file was replaced while the window stayed open on section 2, so the window is told to
    // read its values again before the box is checked.
    Form->UpdateControls();
    EXPECT_TRUE(R().Counsel()->Field(drftDate)->Enabled());
    EXPECT_TRUE(R().ShowFGF());
    EXPECT_TRUE(R().ShowCounselSF());
    EXPECT_FALSE(R().OtherDisbs()->Enabled());
    // The section shown is still the others', which was left out before the save.
    EXPECT_FALSE(Form->FieldBox()->isChecked()) << "the open file's value";
    // Another file: its own values.
    Cur.NewFile();
    // The chosen row has not moved, yet the box must now be ticked, because a new file starts with
    // this section included.
    Form->UpdateControls();
    EXPECT_TRUE(Form->FieldBox()->isChecked());
}

TEST_F(ReportSettingsWindow, WithoutACaseFileTheStartPageStaysAndNothingChanges)
{
    Open();
    // The file that was open is handed back and held in Kept, to be restored at the end.
    auto Kept = Cur.SetMyFile(nullptr);
    Section(1);
    EXPECT_EQ(Form->PageControl()->currentWidget(), Form->StartPage());
    // The handlers are called directly, since the start page offers none of these controls to
    // click. Each has to cope with there being no report.
    Form->FieldBoxClick();
    Form->FieldListBoxClickCheck();
    Form->ShowFGFBoxClick();
    Form->ShowCounselSFBoxClick();
    Form->PreviewBtnClick();
    EXPECT_TRUE(Hub.Previews.isEmpty());
    EXPECT_EQ(kr::UserEdits().Count(), 0);
    // Put back so that the teardown finds a case with its file, as in the other tests.
    Cur.SetMyFile(std::move(Kept));
}


TEST_F(ReportSettingsWindow, AColumnSwitchedOffHereIsGoneFromTheReport)
{
    // A new bill may have no part yet, so one is added when the list is empty. The disbursement
    // below gives the report something to print.
    auto* Part = static_cast<TPart*>(Cur.Bill()->Parts()->Count() ? Cur.Bill()->Parts()->ItemAt(0)
                                                                   : Cur.Bill()->Parts()->Add(nullptr, -1));
    auto* D = static_cast<TDisbursement*>(Part->MiscDisbs()->Add(nullptr, -1));
    D->SetDescription(Q("Court fee"));
    D->SetAmount(Currency::FromPounds(50));
    // Builds the real report, exports it as RTF and returns the texts of its second table row, the
    // column headings.
    const auto Headings = [&] {
        auto T = CreateExportingTemplate<TDisbursementReport>(Q("Disbursement Report"), Q("Reports"), QString(), true,
                                                              true, false, true, true, QString());
        // Clears the work of an earlier run. The column switches have to survive this, as the
        // second run clears the report after the tick and still expects VAT to be gone.
        R().Clear();
        T->SetTemplateVariables(&R());
        bool NotClaimed = false;
        Cur.Bill()->AddWorkToReport(NotClaimed, dtFiles);
        // Must stand before the export, which is given no writer of its own; the RTF is read from
        // it afterwards.
        kr::test::TReportWriters Source;
        T->RTFExport(&R());
        const QList<kr::test::TRTFRow> Rows = kr::test::RTFStructure(QString::fromLatin1(Source.RTF.RTFBytes())).Rows();
        // With fewer than two rows the list is empty, which fails the checks for a present heading
        // instead of reading past the end.
        return Rows.size() > 1 ? Rows[1].Texts() : QStringList();
    };
    // Shown to be there before the switch, so that its absence later can be put down to the click.
    EXPECT_TRUE(Headings().contains(Q("VAT")));
    Open();
    Section(2);
    Tick(4, false); // "Vat"
    const QStringList After = Headings();
    EXPECT_FALSE(After.contains(Q("VAT")));
    // An empty list would satisfy the line above, so this proves that headings were read at all.
    EXPECT_TRUE(After.contains(Q("Amount")));
}
