/*
 * Shows notes, attendances and disbursements in modeless grid windows, edits the text and private
 * flag of several notes at once, and assigns work codes to imported items. The plain list windows
 * share one FormShow, which asks the subclass for a settings name and an optional fixed data type;
 * where these depend on the window kind, the kind has to be set before the window shows. The notes
 * window loads the value common to its notes in FormShow and compares against it in WriteChanges.
 * The import window keeps two grids and one FVisible choice, which decides the grid shown, the
 * codes offered and the rows that Apply works on. Its budget subclass derives that choice from the
 * window kind, and FormShow then puts it on screen.
 */
#include "windows/editors/pending/itemlistforms.h"

#include "hub/commandhub.h"
#include "core/casefile/useredit.h"
#include "core/framework/karvell.h"
#include "core/framework/kroptions.h"
#include "core/model/notes.h"
#include "core/work/timedattendance.h"
#include "grid/control/objectgrid.h"
#include "grid/frame/gridcommandset.h"
#include "grid/frame/krgrid.h"

#include <QtGui/QAction>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

// The list windows --------------------------------------------------------------------

TWorkListForm::TWorkListForm(QWidget* Parent, const QString& GridName) : TkrModeless(Parent)
{
    auto* Layout = new QVBoxLayout(ClientArea());
    Layout->setContentsMargins(0, 0, 0, 0);
    FGrid = new TkrGrid(ClientArea(), GridName);
    Layout->addWidget(FGrid);
    resize(800, 450);
}

// Runs the subclass hooks here and not in the constructor, where the virtual calls could not reach
// the subclass and the window kind would not yet be set.
void TWorkListForm::FormShow()
{
    // The name is set before the base FormShow runs, so the base already sees it. A kind without a
    // name returns an empty string and leaves the common name as it was.
    const QString Name = SettingsName();
    if (!Name.isEmpty())
        SetCommonName(Name);
    TkrModeless::FormShow();
    FGrid->Initialise();
    // A fixed type has to reach the grid before ResetGridList builds the list. With dtUnknown the
    // call is skipped and the grid keeps the type it has.
    if (const TkrDataType Fixed = FixedDataType(); Fixed != dtUnknown)
        FGrid->SetListDataType(Fixed);
    FGrid->ResetGridList();
    FGrid->SetFirstColumn();
}

TNotesForm::TNotesForm(QWidget* Parent) : TWorkListForm(Parent, QStringLiteral("NotesGrid"))
{
    // Sized to its two columns the window would hide half of the grid's buttons.
    setMinimumWidth(520);
}

TAttsForm::TAttsForm(QWidget* Parent) : TWorkListForm(Parent, QStringLiteral("AttsGrid")) {}

// Maps the kind to a name without needing a window, hence static. A kind missing from the switch
// gives an empty string, which FormShow takes as "set no name", so a new attendance kind needs its
// own case here.
QString TAttsForm::CommonNameOf(TkrWindowType WindowType)
{
    switch (WindowType) {
    case wtProcStepAtts: return QStringLiteral("Procedural Step Attendances Window");
    case wtPartyRateAtts: return QStringLiteral("Party Attendances Window");
    case wtPartyRateLongTCs: return QStringLiteral("Party Long Telephone Calls Window");
    case wtPartyRateMisc: return QStringLiteral("Party Miscellaneous Attendances Window");
    case wtDocuments: return QStringLiteral("Documents Window");
    case wtTW: return QStringLiteral("Travelling & Waiting Window");
    case wtCostsAtts: return QStringLiteral("Costs Attendances Window");
    case wtPartyRateLongLOs: return QStringLiteral("Party Long Letters Out Window");
    case wtPartyRateLongEOs: return QStringLiteral("Party Long Emailss Window");
    case wtPartyRateLongLIs: return QStringLiteral("Party Long Letters In Window");
    case wtPartyRatePrep: return QStringLiteral("Party Preparation Window");
    case wtPartyRateStandardTCs: return QStringLiteral("Party Standard Telephone Calls Window");
    case wtPartyRateStandardLOs: return QStringLiteral("Party Standard Letters Out Window");
    case wtPartyRateStandardEOs: return QStringLiteral("Party Standard Emailss Window");
    case wtPartyRateStandardRLOs: return QStringLiteral("Party COP Routine Letters Window");
    case wtPartyRateStandardLIs: return QStringLiteral("Party Standard Letters In Window");
    case wtImportedAtts: return QStringLiteral("Attendances Window");
    case wtImportedDisbs: return QStringLiteral("Disbursements Window");
    default: return QString();
    }
}

TDisbsForm::TDisbsForm(QWidget* Parent) : TWorkListForm(Parent, QStringLiteral("DisbsGrid")) {}

// Works like the attendance version: kinds outside this switch, attendance kinds included, give an
// empty string and no common name is set.
QString TDisbsForm::CommonNameOf(TkrWindowType WindowType)
{
    switch (WindowType) {
    case wtProcStepDisbs: return QStringLiteral("Procedural Step Disbursements Window");
    case wtPartyRateDisbs: return QStringLiteral("Party Disbursements Window");
    case wtMiscDisbs: return QStringLiteral("Miscellaneous Disbursements Window");
    case wtCostsDisbs: return QStringLiteral("Costs Disbursements Window");
    case wtEmbeddedDisbs: return QStringLiteral("Embedded Disbursements Window");
    default: return QString();
    }
}

// Only the embedded kind overrides the grid's type; for the others dtUnknown makes
// TWorkListForm::FormShow skip SetListDataType.
TkrDataType TDisbsForm::FixedDataType() const
{
    // The embedded disbursements name no list of their own by window kind.
    return WindowType() == wtEmbeddedDisbs ? dtEmbeddedDisbs : dtUnknown;
}

// The notes edit window ---------------------------------------------------------------

TEditNotesWindow::TEditNotesWindow(QWidget* Parent) : TkrEditWindow(Parent)
{
    SetCommonName(QStringLiteral("Notes Window"));
    auto* Layout = new QVBoxLayout(ClientArea());
    auto* Label = new QLabel(QStringLiteral("Description"), ClientArea());
    Label->setObjectName(QStringLiteral("Description"));
    FDescBox = new QPlainTextEdit(ClientArea());
    FDescBox->setObjectName(QStringLiteral("DescBox"));
    FDescBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FDescBox->setFont(QFont(QStringLiteral("Arial"), 8));
    Label->setBuddy(FDescBox);
    FPrivateBox = new QCheckBox(QStringLiteral("Private"), ClientArea());
    FPrivateBox->setObjectName(QStringLiteral("PrivateBox"));
    Layout->addWidget(Label);
    Layout->addWidget(FDescBox, 1);
    Layout->addWidget(FPrivateBox);
    // Uses clicked, which Qt emits for the user's clicks but not for setCheckState, so loading the
    // box in FormShow does not count as a click.
    connect(FPrivateBox, &QCheckBox::clicked, this, [this] { PrivateBoxClick(); });
    resize(420, 260);
}

// Ends the mixed state at the first click. The box is tristate only while the notes disagree, so
// afterwards it just toggles between on and off and WriteChanges gets a definite value.
void TEditNotesWindow::PrivateBoxClick()
{
    if (FUpdating)
        return;
    if (FPrivateBox->checkState() == Qt::PartiallyChecked)
        FPrivateBox->setCheckState(Qt::Checked);
    FPrivateBox->setTristate(false);
}

// Reduces the notes being edited to one text and one flag. FDesc and FPrivate keep the loaded
// values so that WriteChanges can tell what the user altered. FPrivate is 0 for off, 1 for on and
// 2 for mixed.
void TEditNotesWindow::FormShow()
{
    TkrEditWindow::FormShow();
    FUpdating = true;
    // Starts afresh on each show, so values from an earlier set of notes cannot be taken for the
    // loaded ones.
    FDesc.clear();
    FPrivate = 0;
    bool First = true;
    for (TkrObj* Ob : ObList())
        if (auto* Note = dynamic_cast<TkrNoteItem*>(Ob)) {
            // The first note supplies the values the others are compared with; objects that are
            // not notes are passed over.
            if (First) {
                FDesc = Note->Note();
                FPrivate = Note->IsPrivate() ? 1 : 0;
                First = false;
                continue;
            }
            // One difference empties the common text, and it stays empty for the rest of the loop.
            // Notes "A", "B", "A" go "A", then empty, then empty again.
            if (Note->Note() != FDesc)
                FDesc.clear();
            // Once mixed, the flag stays mixed: private, not private, private gives 1, then 2, and
            // the third note cannot turn it back to 1.
            if ((Note->IsPrivate() ? 1 : 0) != FPrivate && FPrivate != 2)
                FPrivate = 2;
        }
    FDescBox->setPlainText(FDesc);
    // Tristate is allowed only for a mixed flag; otherwise the user's clicks would cycle through
    // the grey state too.
    FPrivateBox->setTristate(FPrivate == 2);
    FPrivateBox->setCheckState(FPrivate == 2 ? Qt::PartiallyChecked : FPrivate == 1 ? Qt::Checked : Qt::Unchecked);
    FDescBox->setFocus();
    FUpdating = false;
}

// Writes text and flag independently, each only where it differs from what FormShow loaded. For
// notes "A" and "B" the box starts empty: leaving it empty keeps both texts, while typing "C"
// gives both notes "C".
void TEditNotesWindow::WriteChanges()
{
    const QString Text = FDescBox->toPlainText();
    // Uses the same 0, 1, 2 coding as FPrivate so that the two compare directly.
    const int State = FPrivateBox->checkState() == Qt::PartiallyChecked ? 2
                      : FPrivateBox->isChecked()                        ? 1
                                                                        : 0;
    for (TkrObj* Ob : ObList())
        if (auto* Note = dynamic_cast<TkrNoteItem*>(Ob)) {
            if (Text != FDesc)
                Note->SetNote(Text);
            // A box still grey means the notes keep their own differing flags, so state 2 is never
            // written.
            if (State != FPrivate && State != 2)
                Note->SetIsPrivate(State == 1);
        }
}

// The budgeting work windows -------------------------------------------------------------

TImportWorkForm::TImportWorkForm(QWidget* Parent) : TkrModeless(Parent)
{
    auto* Layout = new QVBoxLayout(ClientArea());
    Layout->setContentsMargins(4, 4, 4, 4);
    FAttGrid = new TkrGrid(ClientArea(), QStringLiteral("AttGrid"));
    FDisbGrid = new TkrGrid(ClientArea(), QStringLiteral("DisbGrid"));
    // The attendance grid is the one shown at first, matching the default of FVisible.
    FDisbGrid->hide();
    Layout->addWidget(FAttGrid, 1);
    Layout->addWidget(FDisbGrid, 1);
    auto* Bottom = new QWidget(ClientArea());
    auto* Grid = new QGridLayout(Bottom);
    Grid->setContentsMargins(0, 0, 0, 0);
    FCodes = new kr::TWorkCodeBoxes(Bottom);
    int Col = 0;
    // Each code takes two columns: its label spans both, with the box and its Apply button below.
    // The three codes fill columns 0 to 5, and Col is then 6 for the first of the remaining
    // buttons.
    for (kr::TAssignBox* B : {&FCodes->Phase, &FCodes->Task, &FCodes->Activity}) {
        Grid->addWidget(B->Label, 0, Col, 1, 2);
        Grid->addWidget(B->Box, 1, Col);
        Grid->addWidget(B->Apply, 1, Col + 1);
        Grid->setColumnStretch(Col, 1);
        connect(B->Apply, &QPushButton::clicked, this, [this, Apply = B->Apply] { btApplySelectionClick(Apply); });
        Col += 2;
    }
    // Qt emits activated only for a choice by the user, so refilling the phase box from code does
    // not run this handler.
    connect(FCodes->Phase.Box, &QComboBox::activated, this, [this] { FCodes->cmbPhasesDropUp(InstalledHub()); });
    FApplyAll = new QPushButton(QStringLiteral("Apply All"), Bottom);
    FApplyAll->setObjectName(QStringLiteral("btApplyAllSel"));
    FClearSel = new QPushButton(QStringLiteral("Clear Selections"), Bottom);
    FClearSel->setObjectName(QStringLiteral("btClearSel"));
    FResolveBtn = new QPushButton(QStringLiteral("Resolve Negative Time"), Bottom);
    FResolveBtn->setObjectName(QStringLiteral("ResolveNegTimeBtn"));
    Grid->addWidget(FApplyAll, 1, Col++);
    Grid->addWidget(FClearSel, 1, Col++);
    Grid->addWidget(FResolveBtn, 1, Col++);
    Layout->addWidget(Bottom);
    // A null sender stands for Apply All; the three single buttons pass themselves instead.
    connect(FApplyAll, &QPushButton::clicked, this, [this] { btApplySelectionClick(nullptr); });
    connect(FClearSel, &QPushButton::clicked, this, [this] { btClearSelClick(); });
    connect(FResolveBtn, &QPushButton::clicked, this, [this] { ResolveNegTimeBtnClick(); });
    resize(900, 520);
}

// Swaps the grids in a fixed order. FVisible is set first because UpdateControls and
// RefreshResolveButton read it. The open editor is closed before its grid is hidden, and the
// resolve button is refreshed after the reload so that it judges the selection the grid then has.
void TImportWorkForm::SetVisibleImportGrid(TVisibleImportGrid Value)
{
    FVisible = Value;
    const bool Atts = Value == vigAttendances;
    TkrGrid* Other = Atts ? FDisbGrid : FAttGrid;
    Other->HideEditor();
    Other->hide();
    TkrGrid* Shown = Atts ? FAttGrid : FDisbGrid;
    Shown->show();
    FResolveBtn->setVisible(Atts);
    UpdateControls();
    Shown->ReloadGrid();
    RefreshResolveButton();
    // Typing and the grid's keys go to the rows shown.
    SetActiveFrame(Shown);
    Shown->Grid()->setFocus(Qt::OtherFocusReason);
}

// With budget phases in use only the phase box and its own Apply button remain, so Apply All and
// Clear Selections go as well. The boxes are refilled for the list that FVisible names.
void TImportWorkForm::UpdateControls()
{
    TkrModeless::UpdateControls();
    const bool BudgetPhases = WorkUI->UsingBudgetPhases();
    for (kr::TAssignBox* B : {&FCodes->Task, &FCodes->Activity})
        B->SetVisible(!BudgetPhases);
    FApplyAll->setVisible(!BudgetPhases);
    FClearSel->setVisible(!BudgetPhases);
    FCodes->Refill(InstalledHub(), FVisible == vigDisbursements, BudgetPhases);
    // The grids' buttons are left alone once the window is closing.
    if (!Closing())
        for (TkrGrid* G : {FAttGrid, FDisbGrid})
            G->RefreshButtons();
}

void TImportWorkForm::SetFormWidth(int Pixels)
{
    // The grids scroll: the window need not show every column at once.
    TkrModeless::SetFormWidth(std::min(Pixels, 1100));
}

void TImportWorkForm::CLSIPRefresh()
{
    TkrModeless::CLSIPRefresh();
    UpdateControls();
}

void TImportWorkForm::FormShow()
{
    TkrModeless::FormShow();
    // Both grids are prepared, the hidden one too, so that SetVisibleImportGrid can later switch
    // to either without setting it up.
    for (TkrGrid* G : {FAttGrid, FDisbGrid}) {
        G->Initialise();
        G->ResetGridList();
        G->SetFirstColumn();
    }
    SetVisibleImportGrid(FVisible);
}

// Applies the chosen codes to the selected rows of the visible grid. Sender tells FCodes which
// choice to return, null being Apply All. Without a hub, grid commands or a selection it returns
// before any item is touched.
void TImportWorkForm::btApplySelectionClick(QPushButton* Sender)
{
    TCommandHub* H = InstalledHub();
    TkrGrid* Grid = FVisible == vigAttendances ? FAttGrid : FDisbGrid;
    // Closes the cell editor before the selection is read and the items change under it.
    Grid->HideEditor();
    TkrGridCommands* Commands = TkrGridCommands::Of(*Grid);
    const QList<TkrObj*> Items = Commands ? Commands->Selection() : QList<TkrObj*>();
    if (!H || Items.isEmpty())
        return;
    const bool Atts = FVisible == vigAttendances;
    // The bracket lives to the end of the function, so the item changes, the reload and the added
    // user edit all fall inside it.
    kr::TUpdateBracket Bracket(*H);
    // Created before the items change but added only if one did; otherwise the unique_ptr discards
    // it and no entry is added for an Apply without effect.
    std::unique_ptr<TUserEdit> Entry(H->CreateUserEditNotAdded(
        udApplyToImported, Atts ? dtDocuments : dtMiscDisbs, Items, Atts ? wtImportedAtts : wtImportedDisbs));
    const kr::TCodeChoices Choices = FCodes->Choices(Sender);
    bool Changed = false;
    // The |= evaluates its right side each time, so the remaining items are still processed after
    // the first change. Writing Changed || ... would stop there.
    for (TkrObj* Item : Items)
        Changed |= kr::ApplyCodeChoices(Item, Choices, WorkUI->UsingBudgetPhases());
    Grid->ReloadGrid();
    if (Changed && Entry)
        H->AddUserEdit(std::move(Entry), false);
}

void TImportWorkForm::btClearSelClick()
{
    FCodes->ClearSelections();
    UpdateControls();
}

// Enables the button when attendances are shown, more than one row is selected and at least one of
// them has negative time. Two rows with one negative enable it; a single negative row does not,
// since resolving merges rows.
void TImportWorkForm::RefreshResolveButton()
{
    bool Enabled = false;
    if (!UI->LoadingFile() && FVisible == vigAttendances)
        if (TkrGridCommands* Commands = TkrGridCommands::Of(*FAttGrid)) {
            const QList<TkrObj*> Items = Commands->Selection();
            if (Items.size() > 1)
                for (TkrObj* Ob : Items)
                    if (auto* A = dynamic_cast<TKRTimedAttendance*>(Ob); A && A->NegativeTime())
                        Enabled = true;
        }
    FResolveBtn->setEnabled(Enabled);
}

// Resolves by merging the selected attendances. The selection is read again after the merge,
// because the earlier list may name rows that the merge removed.
void TImportWorkForm::ResolveNegTimeBtnClick()
{
    TCommandHub* H = InstalledHub();
    TkrGridCommands* Commands = TkrGridCommands::Of(*FAttGrid);
    if (!H || !Commands)
        return;
    {
        kr::TUpdateBracket Bracket(*H);
        Commands->aMergeExecute();
        const QList<TkrObj*> Left = Commands->Selection();
        // With the option on, a merge that leaves one attendance of zero time deletes it: for
        // example, 6 and -6 minutes add up to nothing. A non-zero remainder or several rows left
        // are kept.
        if (Karvell->Options().DeleteResolvedNegItems() && Left.size() == 1)
            if (auto* A = dynamic_cast<TKRTimedAttendance*>(Left.first()); A && A->Time() == 0)
                FAttGrid->DeleteItem(A);
    }
    // Reloads after the bracket has closed, then judges the button by the new selection.
    FAttGrid->ReloadGrid();
    RefreshResolveButton();
}

void TImportWorkForm::HubMessage(const TkrMessageEvent& Message)
{
    TkrModeless::HubMessage(Message);
    if (Message.Message() == TkrMessage::SelectionChanged)
        RefreshResolveButton();
}

TBudgetModeWorkForm::TBudgetModeWorkForm(QWidget* Parent) : TImportWorkForm(Parent) {}

TkrGrid* TBudgetModeWorkForm::TheGrid() const
{
    return VisibleImportGrid() == vigAttendances ? AttGrid() : DisbGrid();
}

// Only records the choice through ChooseImportGrid and touches no grid, so it can run before
// FormShow has initialised them. Kinds other than wtImportedDisbs select attendances.
void TBudgetModeWorkForm::SetWindowType(TkrWindowType Type)
{
    TImportWorkForm::SetWindowType(Type);
    ChooseImportGrid(Type == wtImportedDisbs ? vigDisbursements : vigAttendances);
}

void TBudgetModeWorkForm::FormShow()
{
    // The name follows the chosen grid and is set before the base FormShow, as in the list
    // windows.
    SetCommonName(VisibleImportGrid() == vigAttendances ? QStringLiteral("Attendances Window")
                                                        : QStringLiteral("Disbursements Window"));
    TImportWorkForm::FormShow();
}
