/*
 * Puts grid frames into list windows, registers with the command hub how each window type is
 * opened, and provides a dialog that lists and reassigns the work and counsel assignments of the
 * current bill. The shared form base builds the frame and prepares it on each show; derived forms
 * add a menu action, a double-click handler or shortcut keys that lead back to the hub. Forms
 * opened through the hub live in the slots of the shared windows object, except for one modal form
 * that lives on the stack. The dialog reads the current bill afresh for both filling and
 * reassigning.
 */
#include "grid/gridwindows/gridwindows.h"

#include "hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/framework/prompt.h"
#include "core/model/category.h"
#include "core/work/feeearner.h"
#include "core/work/workassignment.h"
#include "grid/frame/gridcommandset.h"
#include "grid/frame/gridsettingsforms.h"
#include "grid/frame/krgrid.h"

#include "core/framework/shortcuts.h"
#include "core/framework/virtualkeys.h"
#include "grid/control/objectgrid.h"
#include "windows/base/formui.h"

#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>

// The list windows ---------------------------------------------------------------

TGridListForm::TGridListForm(QWidget* Parent, const QString& GridName) : TkrModeless(Parent)
{
    // The frame is a child of the client area, so Qt deletes it with the form, and the zero
    // margins let it fill the whole area.
    auto* Layout = new QVBoxLayout(ClientArea());
    Layout->setContentsMargins(0, 0, 0, 0);
    FFrame = new TkrGrid(ClientArea(), GridName);
    Layout->addWidget(FFrame);
}

void TGridListForm::FormShow()
{
    // An empty name means the form has no settings name of its own, and the common name is then
    // left as it was.
    const QString Name = SettingsName();
    if (!Name.isEmpty())
        SetCommonName(Name);
    TkrModeless::FormShow();
    FFrame->Initialise();
    FFrame->ResetGridList();
    FFrame->SetFirstColumn();
}

TProcForm::TProcForm(QWidget* Parent) : TGridListForm(Parent, QStringLiteral("ProcGrid"))
{
    // The base constructor has already made the frame, so its popup menu can be extended here. The
    // separator is added after the new action and so sets it apart from whatever is added to the
    // menu later.
    Frame()->setMinimumSize(200, 200);
    FAddInstrument = Frame()->PopUpMenu()->addAction(QStringLiteral("Add as Assessment Instrument"));
    FAddInstrument->setObjectName(QStringLiteral("AddasAssessmentInstrument1"));
    Frame()->PopUpMenu()->addSeparator();
    connect(FAddInstrument, &QAction::triggered, this, [this] { AddasAssessmentInstrument1Click(); });
}

// Only the procedural steps window type gets a name of its own. This is asked for during FormShow,
// so the window type has to be set before the form is shown.
QString TProcForm::SettingsName() const
{
    return WindowType() == wtProcSteps ? QStringLiteral("Procedural Steps Window") : QString();
}

void TProcForm::AddasAssessmentInstrument1Click()
{
    // The cell being edited is saved before the selection is read, so the hub is not handed rows
    // with an edit still pending. Without grid commands or an installed hub, the save is all that
    // happens.
    Frame()->SaveCurrentCell(false);
    TkrGridCommands* Commands = TkrGridCommands::Of(*Frame());
    TCommandHub* Hub = InstalledHub();
    if (Commands && Hub)
        Hub->AddAssessmentInstruments(Commands->Selection(), QString(), QString());
}

// The party work window --------------------------------------------------------------

void TPartyWorkForm::FormShow()
{
    // The base class prepares the frame first, and the handler is then set on its grid. Every show
    // sets it again, which just replaces the previous one.
    TGridListForm::FormShow();
    // A double-click on a cell shows the party's details instead of its
    // editor.
    Frame()->Grid()->OnDoubleClickCells = [](TObjectGrid*, int, int) {
        // The hub is looked up at the time of the double-click, so the handler holds no pointer to
        // it and does nothing while none is installed.
        if (TCommandHub* Hub = InstalledHub())
            Hub->ShowPartyDetails();
    };
}

// Returns true when the key is used up here and false when the base form should still see it. The
// order of the tests matters: function keys and digits are settled before modifiers are looked at,
// and the two-modifier R comes before the plain letters, where R means something else.
bool TPartyWorkForm::PartyWorkKey(int Key, int ShiftState)
{
    // Function keys are decided entirely by the party shortcuts; a false from there goes back to
    // FormShortCut, which then tries the base form.
    if (kr::IsFunctionVirtualKey(Key))
        return FormUI->ProcessPartyShortcut(Key, ShiftState);
    if (Key >= kr::vk0 && Key <= kr::vk9) {
        const int Digit = Key - kr::vk0;
        // Digits pick a row counted from 1, with 0 standing for the tenth: key 3 gives row 3 and
        // key 0 gives row 10. Modifiers make no difference.
        Frame()->SetRowD(Digit == 0 ? 10 : Digit);
        return true;
    }
    TCommandHub* Hub = InstalledHub();
    const bool RightCtrl = (ShiftState & kr::ssRightCtrl) != 0;
    const bool RightShift = (ShiftState & kr::ssRightShift) != 0;
    if (Key == 'R' && RightCtrl && RightShift) {
        // The key is used up even with no hub, so it never falls through to the letter R below.
        if (Hub)
            Hub->ShowPartyDetails();
        return true;
    }
    // The letters work either with none of these four modifiers or with right Ctrl alone. For
    // example, E and right Ctrl+E both pass, while Alt+E is turned away and left to the base form.
    const bool Plain = !(ShiftState & (kr::ssCtrl | kr::ssAlt | kr::ssRightCtrl | kr::ssRightShift));
    const bool WithRightCtrl = RightCtrl && !RightShift && !(ShiftState & (kr::ssCtrl | kr::ssAlt));
    if (!Plain && !WithRightCtrl)
        return false;
    switch (Key) {
    case 'E': if (Hub) Hub->ShowPartyStandardEOs(); return true;
    case 'I': if (Hub) Hub->ShowPartyStandardLIs(); return true;
    case 'L': if (Hub) Hub->ShowPartyStandardLOs(); return true;
    case 'T': if (Hub) Hub->ShowPartyStandardTCs(); return true;
    case 'R':
        // Routine letters out are Court of Protection work only.
        if (Hub && COP())
            Hub->ShowPartyStandardRLOs();
        // Outside that kind of work the key does nothing but is still used up, so the base form
        // does not act on it.
        return true;
    default: return false;
    }
}

bool TPartyWorkForm::FormShortCut(int& Key, int ShiftState)
{
    // This window's own keys come first; the base form gets only what they decline.
    if (PartyWorkKey(Key, ShiftState))
        return true;
    return TGridListForm::FormShortCut(Key, ShiftState);
}

// Tells the hub how to open each list window. The openers keep a reference to the windows object,
// so it must outlive every use the hub makes of them. Each modeless opener passes the form's slot
// along with its window type, and the modal opener below tests one of those same slots.
void RegisterGridWindows(TCommandHub& Hub, TGridWindows& Windows)
{
    Hub.RegisterOpener(wtCategories,
                       [&Windows] { TkrModeless::CreateSingleInstance(Windows.CategoryForm, wtCategories); });
    Hub.RegisterOpener(wtPeriodicEnhancement, [&Windows] {
        TkrModeless::CreateSingleInstance(Windows.PeriodicForm, wtPeriodicEnhancement);
    });
    Hub.RegisterOpener(wtSuccessFees,
                       [&Windows] { TkrModeless::CreateSingleInstance(Windows.SuccessFeesForm, wtSuccessFees); });
    Hub.RegisterOpener(wtSuccessFeeDisbs, [&Windows] {
        TkrModeless::CreateSingleInstance(Windows.SuccessFeeDisbsForm, wtSuccessFeeDisbs);
    });
    // The modal one, from the success-fee editor: not while the modeless
    // window is open.
    Hub.RegisterListOpener(wtSuccessFeeDisbs, [&Windows](const QList<TkrObj*>&, TkrDataType) {
        // A filled slot means the modeless window is open, so the request ends with false and no
        // second form is made.
        if (Windows.SuccessFeeDisbsForm)
            return false;
        TSuccessFeeDisbsForm Form(QApplication::activeWindow());
        Form.SetWindowType(wtSuccessFeeDisbs);
        Form.setModal(true);
        Form.CloseBtn()->setText(QStringLiteral("OK"));
        // Cuts every connection from the close button to this form before making the new one.
        // Otherwise a click would also run whatever the form had connected to its button, besides
        // accepting the dialog.
        QObject::disconnect(Form.CloseBtn(), nullptr, &Form, nullptr);
        QObject::connect(Form.CloseBtn(), &QPushButton::clicked, &Form, [&Form] { Form.accept(); });
        // Blocks until the dialog ends, so the stack form outlives its use; the caller gets true
        // only for an mrOk result.
        return Form.exec() == mrOk;
    });
    Hub.RegisterOpener(wtAssessmentInstruments, [&Windows] {
        TkrModeless::CreateSingleInstance(Windows.AssessmentInstrumentsForm, wtAssessmentInstruments);
    });
    Hub.RegisterOpener(wtPartyWork,
                       [&Windows] { TkrModeless::CreateSingleInstance(Windows.PartyWorkForm, wtPartyWork); });
    Hub.RegisterOpener(wtFeeEarners,
                       [&Windows] { TkrModeless::CreateSingleInstance(Windows.FeeEarnerForm, wtFeeEarners); });
    Hub.RegisterOpener(wtCounsel, [&Windows] { TkrModeless::CreateSingleInstance(Windows.CounselForm, wtCounsel); });
    Hub.RegisterOpener(wtProcSteps, [&Windows] { TkrModeless::CreateSingleInstance(Windows.ProcForm, wtProcSteps); });
    // An opener already registered for parts or bills is kept, so whoever registers one must do so
    // before this call for it to win.
    if (!Hub.HasOpener(wtParts))
        Hub.RegisterOpener(wtParts, [&Windows] { TkrModeless::CreateSingleInstance(Windows.PartsForm, wtParts); });
    if (!Hub.HasOpener(wtBills))
        Hub.RegisterOpener(wtBills, [&Windows] { TkrModeless::CreateSingleInstance(Windows.BillsForm, wtBills); });
}

// The assignment check --------------------------------------------------------------

namespace {

// Makes a read-only table with one column per width given. Both of Qt's own headers are hidden
// because Fill writes the column titles into row 0 as ordinary cells, with the data starting at
// row 1.
QTableWidget* WACheckTable(QWidget* Parent, const QList<int>& Widths)
{
    auto* Table = new QTableWidget(2, static_cast<int>(Widths.size()), Parent);
    Table->horizontalHeader()->hide();
    Table->verticalHeader()->hide();
    Table->verticalHeader()->setDefaultSectionSize(22);
    for (int I = 0; I < Widths.size(); ++I)
        Table->setColumnWidth(I, Widths[I]);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return Table;
}

// The table takes ownership of the new item and deletes the one it replaces. The row must already
// exist, so Fill sets the row count before writing any cell.
void WACheckSet(QTableWidget* Table, int Row, int Col, const QString& Text)
{
    Table->setItem(Row, Col, new QTableWidgetItem(Text));
}

} // namespace

TWACheckForm::TWACheckForm(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle(QStringLiteral("WACheckForm"));
    resize(1131, 446);
    auto* Layout = new QVBoxLayout(this);
    auto* Tables = new QHBoxLayout;
    auto* Left = new QVBoxLayout;
    Left->addWidget(new QLabel(QStringLiteral("Work Assignments"), this));
    // The seven widths also fix the column count, and they have to match the seven titles and the
    // column numbers used in Fill.
    FWorkAssignmentGrid = WACheckTable(this, {60, 58, 60, 56, 160, 168, 144});
    FWorkAssignmentGrid->setObjectName(QStringLiteral("WorkAssignmentGrid"));
    Left->addWidget(FWorkAssignmentGrid);
    auto* Right = new QVBoxLayout;
    Right->addWidget(new QLabel(QStringLiteral("Counsel Assignments"), this));
    FCounselAssignmentGrid = WACheckTable(this, {70, 70, 182});
    FCounselAssignmentGrid->setObjectName(QStringLiteral("CounselAssignmentGrid"));
    Right->addWidget(FCounselAssignmentGrid);
    // The stretch factors share spare width two to one in favour of the wider work assignment
    // table.
    Tables->addLayout(Left, 2);
    Tables->addLayout(Right, 1);
    Layout->addLayout(Tables, 1);

    auto* Bottom = new QHBoxLayout;
    Bottom->addWidget(new QLabel(QStringLiteral("Re-assign work"), this));
    Bottom->addWidget(new QLabel(QStringLiteral("From Index"), this));
    FFromBox = new QLineEdit(this);
    FFromBox->setObjectName(QStringLiteral("FromBox"));
    Bottom->addWidget(FFromBox);
    Bottom->addWidget(new QLabel(QStringLiteral("To Index"), this));
    FToBox = new QLineEdit(this);
    FToBox->setObjectName(QStringLiteral("ToBox"));
    Bottom->addWidget(FToBox);
    FCounselBox = new QCheckBox(QStringLiteral("Counsel"), this);
    FCounselBox->setObjectName(QStringLiteral("CounselBox"));
    FSwapBox = new QCheckBox(QStringLiteral("Swap"), this);
    FSwapBox->setObjectName(QStringLiteral("SwapBox"));
    FSwapBox->setEnabled(false);
    Bottom->addWidget(FCounselBox);
    Bottom->addWidget(FSwapBox);
    Bottom->addWidget(new QLabel(QStringLiteral("Part"), this));
    FPartBox = new QComboBox(this);
    FPartBox->setObjectName(QStringLiteral("PartBox"));
    Bottom->addWidget(FPartBox);
    FButton1 = new QPushButton(QStringLiteral("Reassign"), this);
    FButton1->setObjectName(QStringLiteral("Button1"));
    Bottom->addWidget(FButton1);
    Layout->addLayout(Bottom);
    connect(FButton1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TWACheckForm::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    // Filling on show rather than in the constructor means the tables reflect the bill that is
    // current when the dialog appears.
    Fill();
}

void TWACheckForm::Fill()
{
    TBill* Bill = Current->Bill();
    // Old cells are wiped first because not every cell is written again. Going from three
    // assignments to none shrinks the table from four rows to two, and row 1 would otherwise still
    // show old text.
    FWorkAssignmentGrid->clearContents();
    FCounselAssignmentGrid->clearContents();
    const int WACount = Bill ? Bill->WorkAssignments()->Count() : 0;
    // One row for the titles plus one per assignment, but at least two: no assignments or one
    // gives 2 rows, five give 6. Without a bill the count is 0 and only titles appear.
    FWorkAssignmentGrid->setRowCount(std::max(2, WACount + 1));
    const QStringList WAHeaders = {QStringLiteral("WA Idx"),     QStringLiteral("FE Idx"),   QStringLiteral("Cat Idx"),
                                   QStringLiteral("Sch Idx"),    QStringLiteral("Fee Earner"),
                                   QStringLiteral("Category"),   QStringLiteral("Sch Category")};
    for (int C = 0; C < WAHeaders.size(); ++C)
        WACheckSet(FWorkAssignmentGrid, 0, C, WAHeaders[C]);
    for (int I = 0; I < WACount; ++I) {
        const auto* WA = dynamic_cast<const TWorkAssignment*>(Bill->WorkAssignments()->GetItem(I));
        // The row's own index is written whatever the lookups below find, as this is the number to
        // type into the From and To boxes.
        WACheckSet(FWorkAssignmentGrid, I + 1, 0, QString::number(I));
        if (WA)
            WACheckSet(FWorkAssignmentGrid, I + 1, 1, QString::number(WA->FeeEarnerIndex()));
        // When no fee earner is found for the assignment, the category columns and the names stay
        // blank.
        if (const TFeeEarner* FE = Bill->FeeEarnerFromWA(I)) {
            WACheckSet(FWorkAssignmentGrid, I + 1, 2, QString::number(FE->CategoryIndex()));
            WACheckSet(FWorkAssignmentGrid, I + 1, 3, QString::number(FE->SchCategoryIndex()));
            WACheckSet(FWorkAssignmentGrid, I + 1, 4, FE->Description());
            // The index is checked before the category is fetched. One out of range still shows as
            // a number in its own column, while the name column stays blank.
            if (const TCategory* Cat = Bill->Categories()->IndexInRange(FE->CategoryIndex())
                                           ? Bill->CategoryAt(FE->CategoryIndex())
                                           : nullptr)
                WACheckSet(FWorkAssignmentGrid, I + 1, 5, Cat->Description());
            if (const TCategory* Sch = Bill->Categories()->IndexInRange(FE->SchCategoryIndex())
                                           ? Bill->CategoryAt(FE->SchCategoryIndex())
                                           : nullptr)
                WACheckSet(FWorkAssignmentGrid, I + 1, 6, Sch->Description());
        }
    }
    const int CACount = Bill ? Bill->CounselAssignments()->Count() : 0;
    FCounselAssignmentGrid->setRowCount(std::max(2, CACount + 1));
    WACheckSet(FCounselAssignmentGrid, 0, 0, QStringLiteral("CA Idx"));
    WACheckSet(FCounselAssignmentGrid, 0, 1, QStringLiteral("Col Idx"));
    WACheckSet(FCounselAssignmentGrid, 0, 2, QStringLiteral("Counsel"));
    for (int I = 0; I < CACount; ++I) {
        const auto* CA = dynamic_cast<const TCounselAssignment*>(Bill->CounselAssignments()->GetItem(I));
        WACheckSet(FCounselAssignmentGrid, I + 1, 0, QString::number(I));
        if (CA)
            WACheckSet(FCounselAssignmentGrid, I + 1, 1, QString::number(CA->COunselIndex()));
        WACheckSet(FCounselAssignmentGrid, I + 1, 2, Bill->CounselNameFromCA(I));
    }
    FFromBox->clear();
    FToBox->clear();
    FPartBox->clear();
    // This entry takes position 0, so each part sits one place later in the box than in the bill;
    // Button1Click subtracts that one again.
    FPartBox->addItem(QStringLiteral("All Parts"));
    if (Bill)
        for (int I = 0; I < Bill->Parts()->Count(); ++I)
            FPartBox->addItem(QStringLiteral("Part %1").arg(I + 1));
    FPartBox->setCurrentIndex(0);
}

// Moves work from one index to another, for the whole bill or a single part. It returns false for
// unusable numbers or when there is no current bill.
bool TWACheckForm::Button1Click()
{
    bool FromOk = false;
    bool ToOk = false;
    // Spaces around the number are ignored, so " 12 " reads as 12, while an empty box or "3a"
    // fails.
    const int From = FFromBox->text().trimmed().toInt(&FromOk);
    const int To = FToBox->text().trimmed().toInt(&ToOk);
    if (!FromOk || !ToOk) {
        // Only the first bad box is reported, From before To, with its text quoted as typed.
        const QString Bad = !FromOk ? FFromBox->text() : FToBox->text();
        Prompt().ShowMessage(QStringLiteral("'") + Bad + QStringLiteral("' is not a valid integer value"),
                             TPromptKind::Error);
        return false;
    }
    TBill* Bill = Current->Bill();
    if (!Bill)
        return false;
    // Position 0, all parts, becomes -1 and goes to the bill itself; "Part 1" at position 1
    // becomes part index 0. An empty box has position -1, giving -2, and so also means the whole
    // bill.
    const int Part = FPartBox->currentIndex() - 1;
    if (Part < 0)
        Bill->ReassignWorkAssignment(From, To, FCounselBox->isChecked(), false);
    else if (auto* P = dynamic_cast<TPart*>(Bill->Parts()->IndexInRange(Part) ? Bill->Parts()->GetItem(Part) : nullptr))
        P->ReassignWorkAssignment(From, To, FCounselBox->isChecked(), false);
    return true;
}
