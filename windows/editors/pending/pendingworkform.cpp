/*
 * Lets the user give pending attendances and disbursements a proposed part, location, party and
 * work codes, and then move them into the current bill. Two grids share the window; the
 * Attendances radio button decides which one is in use, and the handlers ask
 * ShowingAttendanceGrid() or ShownGrid() for it. The boxes at the bottom merely hold choices: the
 * Apply buttons write them to the selected items, and MovebtnClick hands items to the move
 * routines. Handlers that change items create their undo entry first, while the old values are
 * still there, and reload the grid last. FMoving is set during a move and blocks shortcuts,
 * closing and a second move.
 */
#include "windows/editors/pending/pendingworkform.h"

#include "hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partwalk.h"
#include "core/casefile/current.h"
#include "core/casefile/useredit.h"
#include "core/framework/karvell.h"
#include "core/framework/kroptions.h"
#include "core/framework/prompt.h"
#include "core/framework/shortcuts.h"
#include "core/framework/virtualkeys.h"
#include "core/model/party.h"
#include "core/model/pendingworkbill.h"
#include "grid/frame/gridcommandset.h"
#include "grid/frame/krgrid.h"
#include "windows/base/kreditwindow.h"
#include "windows/editors/pending/pendingmove.h"
#include "windows/editors/pendingwork.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>

namespace {

// Moves of more items than this show the progress bar.
constexpr int PendingProgressThreshold = 500;
// How long the letter hint stays up. Showing the hint again while it is up starts the time afresh.
constexpr int PendingHintMilliseconds = 4000;
// The cap SetFormWidth applies, in pixels: a request for 1500 becomes 1100, one for 900 stays 900.
constexpr int PendingWidestWindow = 1100;

// Fetched afresh at each use instead of being kept in the window. The handlers that edit items
// test the result for null before they use it.
TCommandHub* PendingHub() { return InstalledHub(); }

// The routine keys of the shortcuts with Ctrl: E, I, L, R, T.
TkrDataType PendingRoutineKeyLocation(int Key)
{
    // dtFiles stands for "no location" here, as it does in an item's proposed location, and
    // RoutineShortcut turns the key down when it gets it. The cases are capital letters, so a code
    // of 'e' would end in the default as well.
    switch (Key) {
    case 'E': return dtPartyWorkStandardEOs;
    case 'I': return dtPartyWorkStandardLIs;
    case 'L': return dtPartyWorkStandardLOs;
    case 'R': return dtPartyWorkStandardRLOs;
    case 'T': return dtPartyWorkStandardTCs;
    default: return dtFiles;
    }
}

} // namespace

// Makes the controls and their connections and nothing more. The boxes get their entries, and the
// grids their set-up, in FormShow.
TPendingWorkForm::TPendingWorkForm(QWidget* Parent) : TkrModeless(Parent)
{
    auto* Layout = new QVBoxLayout(ClientArea());
    Layout->setContentsMargins(4, 4, 4, 4);

    auto* View = new QGroupBox(QStringLiteral("View"), ClientArea());
    View->setObjectName(QStringLiteral("GridTypeBox"));
    auto* ViewLayout = new QHBoxLayout(View);
    FAttsView = new QRadioButton(QStringLiteral("Attendances"), View);
    FDisbsView = new QRadioButton(QStringLiteral("Disbursements"), View);
    FAttsView->setChecked(true);
    ViewLayout->addWidget(FAttsView);
    ViewLayout->addWidget(FDisbsView);
    ViewLayout->addStretch(1);
    Layout->addWidget(View);

    FAttGrid = new TkrGrid(ClientArea(), QStringLiteral("PendingAttGrid"));
    FDisbGrid = new TkrGrid(ClientArea(), QStringLiteral("PendingDisbGrid"));
    FDisbGrid->hide();
    Layout->addWidget(FAttGrid, 1);
    Layout->addWidget(FDisbGrid, 1);

    auto* Bottom = new QWidget(ClientArea());
    Bottom->setObjectName(QStringLiteral("BottomPanel"));
    auto* Grid = new QGridLayout(Bottom);
    Grid->setContentsMargins(0, 0, 0, 0);
    Grid->setHorizontalSpacing(4);
    FPart.Make(Bottom, QStringLiteral("Proposed Part"), QStringLiteral("cmbParts"), QStringLiteral("btApplyPart"),
               QStringLiteral("Part"));
    FLocation.Make(Bottom, QStringLiteral("Proposed Location"), QStringLiteral("cmbLocations"),
                   QStringLiteral("btApplyLocation"), QStringLiteral("Location"));
    FParty.Make(Bottom, QStringLiteral("Proposed Party"), QStringLiteral("cmbParties"),
                QStringLiteral("btApplyParty"), QStringLiteral("Party"));
    FCodes = new kr::TWorkCodeBoxes(Bottom);
    // Lets eventFilter see the keys typed in the location box before the box does, which is what
    // makes the location letters work.
    FLocation.Box->installEventFilter(this);
    // Each field takes two grid rows and two columns: the label across both columns, with the box
    // and its button below. FParty, at R = 0 and C = 2, has its label in row 0 from column 4, its
    // box at row 1, column 4 and its button at row 1, column 5. Column 6 stays free for the Apply
    // ALL and Clear buttons.
    const kr::TAssignBox* Rows[2][3] = {{&FPart, &FLocation, &FParty},
                                        {&FCodes->Phase, &FCodes->Task, &FCodes->Activity}};
    for (int R = 0; R < 2; ++R)
        for (int C = 0; C < 3; ++C) {
            const kr::TAssignBox* B = Rows[R][C];
            Grid->addWidget(B->Label, R * 2, C * 2, 1, 2);
            Grid->addWidget(B->Box, R * 2 + 1, C * 2);
            Grid->addWidget(B->Apply, R * 2 + 1, C * 2 + 1);
            Grid->setColumnStretch(C * 2, 1);
            // The button itself tells btApplySelectionClick which field to apply; Apply ALL passes
            // nullptr instead. The pointer is captured by value because B ends with the loop pass.
            connect(B->Apply, &QPushButton::clicked, this, [this, Apply = B->Apply] { btApplySelectionClick(Apply); });
        }
    // Qt sends activated when the user picks an entry, not when code changes the index, so
    // refilling the box does not run this handler.
    connect(FCodes->Phase.Box, &QComboBox::activated, this, [this] { FCodes->cmbPhasesDropUp(PendingHub()); });
    FApplyAll = new QPushButton(QStringLiteral("Apply ALL to Selected Items"), Bottom);
    FApplyAll->setObjectName(QStringLiteral("btApplyAllSel"));
    FClearSel = new QPushButton(QStringLiteral("Clear Proposed Selections"), Bottom);
    FClearSel->setObjectName(QStringLiteral("btClearSel"));
    Grid->addWidget(FApplyAll, 1, 6);
    Grid->addWidget(FClearSel, 3, 6);
    connect(FApplyAll, &QPushButton::clicked, this, [this] { btApplySelectionClick(nullptr); });
    connect(FClearSel, &QPushButton::clicked, this, [this] { btClearSelClick(); });

    auto* Buttons = new QHBoxLayout;
    FNewPartBtn = new QPushButton(QStringLiteral("Create New Part"), Bottom);
    FNewPartBtn->setObjectName(QStringLiteral("NewPartBtn"));
    FNewPartyBtn = new QPushButton(QStringLiteral("Create New Party"), Bottom);
    FNewPartyBtn->setObjectName(QStringLiteral("NewPartyBtn"));
    FResolveBtn = new QPushButton(QStringLiteral("Resolve Negative Time"), Bottom);
    FResolveBtn->setObjectName(QStringLiteral("ResolveNegTimeBtn"));
    FMoveToPendingBtn = new QPushButton(QStringLiteral("Move Items To Pending Work..."), Bottom);
    FMoveToPendingBtn->setObjectName(QStringLiteral("MoveToPendingBtn"));
    FCombine = new QCheckBox(QStringLiteral("Combine Identical Routine Items"), Bottom);
    FCombine->setObjectName(QStringLiteral("cbCombineRoutines"));
    FMoveToggle = new QToolButton(Bottom);
    FMoveToggle->setObjectName(QStringLiteral("MoveToggleBtn"));
    FMoveToggle->setCheckable(true);
    FMoveToggle->setChecked(true);
    FMoveToggle->setText(QStringLiteral("Sel"));
    FMoveToggle->setToolTip(QStringLiteral("Down: move the selected items; up: move every item shown"));
    FMoveBtn = new QPushButton(Bottom);
    FMoveBtn->setObjectName(QStringLiteral("Movebtn"));
    for (QWidget* W : {static_cast<QWidget*>(FNewPartBtn), static_cast<QWidget*>(FNewPartyBtn),
                       static_cast<QWidget*>(FResolveBtn), static_cast<QWidget*>(FMoveToPendingBtn)})
        Buttons->addWidget(W);
    Buttons->addStretch(1);
    auto* MoveRow = new QHBoxLayout;
    MoveRow->addStretch(1);
    MoveRow->addWidget(FCombine);
    MoveRow->addWidget(FMoveToggle);
    MoveRow->addWidget(FMoveBtn);
    Grid->addLayout(Buttons, 4, 0, 1, 7);
    Grid->addLayout(MoveRow, 6, 0, 1, 7);
    FProgressBar = new QProgressBar(Bottom);
    FProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    FProgressBar->hide();
    Grid->addWidget(FProgressBar, 5, 2, 1, 4);
    Layout->addWidget(Bottom);

    // Connected after FAttsView was checked above, so the first check does not run the handler
    // while the window is still being built. The two radio buttons share a parent and so exclude
    // each other, which means that one button's signal reports a switch in either direction.
    connect(FAttsView, &QRadioButton::toggled, this, [this](bool) { GridTypeBoxClick(); });
    connect(FNewPartBtn, &QPushButton::clicked, this, [this] { NewPartBtnClick(); });
    connect(FNewPartyBtn, &QPushButton::clicked, this, [this] { NewPartyBtnClick(); });
    connect(FResolveBtn, &QPushButton::clicked, this, [this] { ResolveNegTimeBtnClick(); });
    connect(FMoveBtn, &QPushButton::clicked, this, [this] { MovebtnClick(); });
    connect(FMoveToggle, &QToolButton::toggled, this, [this](bool) { SetMoveCaption(); });
    connect(FMoveToPendingBtn, &QPushButton::clicked, this, [] {
        if (TCommandHub* H = PendingHub())
            H->ShowMoveToPendingForm();
    });
    // The toggle was checked before its signal was connected, so the first caption has to be set
    // here.
    SetMoveCaption();
    resize(900, 600);
}

TPendingWorkForm::~TPendingWorkForm() = default;

void TPendingWorkForm::SetFormWidth(int Pixels)
{
    // The grids scroll: the window need not show every column at once.
    TkrModeless::SetFormWidth(std::min(Pixels, PendingWidestWindow));
}

// The switch has no default: fActivity leaves it by the break, and a value outside the enum drops
// through to the same return, so each path ends with a box.
kr::TAssignBox& TPendingWorkForm::Box(TField Field)
{
    switch (Field) {
    case fPart: return FPart;
    case fLocation: return FLocation;
    case fParty: return FParty;
    case fPhase: return FCodes->Phase;
    case fTask: return FCodes->Task;
    case fActivity: break;
    }
    return FCodes->Activity;
}

bool TPendingWorkForm::ShowingAttendanceGrid() const { return FAttsView->isChecked(); }

TkrGrid* TPendingWorkForm::ShownGrid() const { return ShowingAttendanceGrid() ? FAttGrid : FDisbGrid; }

// Works by checking the other radio button, whose signal runs GridTypeBoxClick. If the wanted grid
// is already in use nothing is reloaded, and data types other than the two pending ones are
// ignored.
void TPendingWorkForm::ShowGrid(TkrDataType DataType)
{
    if (DataType == dtPendingAtts && !ShowingAttendanceGrid())
        FAttsView->setChecked(true);
    else if (DataType == dtPendingDisbs && ShowingAttendanceGrid())
        FDisbsView->setChecked(true);
}

void TPendingWorkForm::FormShow()
{
    SetCommonName(QStringLiteral("Pending Work Window"));
    // Read at each show, so a changed option takes hold the next time the window is shown.
    const bool Multi = Karvell->Options().PendingWindowMultiSelect();
    FAttGrid->SetDefaultMultiSelectMode(Multi);
    FDisbGrid->SetDefaultMultiSelectMode(Multi);
    TkrModeless::FormShow();
    const bool Budgeting = Karvell->BudgetEdition();
    // The budget edition works without locations and parties here, so those boxes and the party
    // button go; the part box stays.
    FNewPartyBtn->setVisible(!Budgeting);
    FLocation.SetVisible(!Budgeting);
    FParty.SetVisible(!Budgeting);
    // Both grids are set up, though one is hidden, because a later switch of view just shows and
    // reloads the other grid.
    for (TkrGrid* G : {FAttGrid, FDisbGrid}) {
        G->Initialise();
        G->ResetGridList();
        G->SetFirstColumn();
    }
    SetMoveCaption();
    // Called directly because showing the window toggles no radio button. It hides the unused
    // grid, fills the boxes and loads the grid in use.
    GridTypeBoxClick();
}

// The order matters. The editor of the outgoing grid is closed before that grid disappears. The
// boxes are refilled next, since the locations and codes offered depend on the view. The Resolve
// button comes last because it looks at the selection of the grid now shown.
void TPendingWorkForm::GridTypeBoxClick()
{
    const bool Atts = ShowingAttendanceGrid();
    TkrGrid* Hidden = Atts ? FDisbGrid : FAttGrid;
    Hidden->HideEditor();
    Hidden->hide();
    ShownGrid()->show();
    UpdateControls();
    ShownGrid()->ReloadGrid();
    RefreshResolveButton();
}

// Builds two parallel lists, in which text n belongs to ID n. The ID goes in as an int, and
// btApplySelectionClick reads it back with toInt(). Without a bill both lists are handed over
// empty, so no part of an earlier bill is offered.
void TPendingWorkForm::RefillPartBox()
{
    QStringList Texts;
    QList<QVariant> IDs;
    if (TBill* Bill = Current->Bill())
        for (TPart* Part : kr::PartsOf(*Bill->Parts())) {
            Texts << Part->DescriptionWithPartNo();
            IDs << static_cast<int>(Part->krID());
        }
    kr::RefillAssignBox(FPart.Box, Texts, IDs);
}

// Works like RefillPartBox, with parties. An entry of the list that is not a TParty is left out of
// both lists, which keeps them in step.
void TPendingWorkForm::RefillPartyBox()
{
    QStringList Texts;
    QList<QVariant> IDs;
    if (TBill* Bill = Current->Bill())
        for (int i = 0; i < Bill->Parties()->Count(); ++i)
            if (auto* Party = dynamic_cast<TParty*>(Bill->Parties()->GetItem(i))) {
                Texts << Party->Description();
                IDs << static_cast<int>(Party->krID());
            }
    kr::RefillAssignBox(FParty.Box, Texts, IDs);
}

void TPendingWorkForm::RefillLocationBox()
{
    QStringList Texts;
    QList<QVariant> Types;
    // Attendances and disbursements have different locations, so this box has to be refilled at
    // each switch of view. The data type is stored as an int and cast back when the choice is
    // applied.
    const QList<TCommandHub::TLocation> Locations =
        ShowingAttendanceGrid() ? TCommandHub::GetAttsLocations() : TCommandHub::GetDisbsLocations();
    for (const TCommandHub::TLocation& L : Locations) {
        Texts << L.Name;
        Types << static_cast<int>(L.DataType);
    }
    kr::RefillAssignBox(FLocation.Box, Texts, Types);
}

void TPendingWorkForm::RefillCodeBoxes()
{
    // With budget phases in use a phase is the one code to choose, so the task and activity boxes
    // are hidden. The second argument of Refill is true for the disbursement view.
    const bool BudgetPhases = WorkUI->UsingBudgetPhases();
    for (kr::TAssignBox* B : {&FCodes->Task, &FCodes->Activity})
        B->SetVisible(!BudgetPhases);
    FCodes->Refill(PendingHub(), !ShowingAttendanceGrid(), BudgetPhases);
}

// Refills the boxes from the current bill and the current view, so it has to run after either
// changes. GridTypeBoxClick and btClearSelClick both rely on it for that.
void TPendingWorkForm::UpdateControls()
{
    TkrModeless::UpdateControls();
    RefillCodeBoxes();
    RefillPartBox();
    RefillPartyBox();
    RefillLocationBox();
    SetMoveCaption();
    for (kr::TAssignBox* B : {&FPart, &FLocation, &FParty})
        B->SetHint();
    // The part and party windows come with their own folders.
    FNewPartBtn->setEnabled(kr::EditWindowRegistered(TCommandHub::GetEditWindow(dtParts)));
    FNewPartyBtn->setEnabled(kr::EditWindowRegistered(TCommandHub::GetEditWindow(dtParties)));
}

void TPendingWorkForm::CLSIPRefresh()
{
    TkrModeless::CLSIPRefresh();
    RefillCodeBoxes();
}

// Refills just the box whose list changed, which leaves the other boxes as they are.
void TPendingWorkForm::ListUpdated(TkrDataType DataType)
{
    TkrModeless::ListUpdated(DataType);
    if (DataType == dtParties)
        RefillPartyBox();
    else if (DataType == dtParts)
        RefillPartBox();
}

// The ID does not say what kind of object changed, so the parts are searched first and then the
// parties. A hit refills the whole box, as the text shown there may be out of date. Zero, or the
// ID of some other object, changes nothing.
void TPendingWorkForm::UpdateField(uint32_t ObjectID)
{
    TkrModeless::UpdateField(ObjectID);
    TBill* Bill = Current->Bill();
    if (!Bill || ObjectID == 0)
        return;
    for (TPart* Part : kr::PartsOf(*Bill->Parts()))
        if (Part->krID() == ObjectID) {
            RefillPartBox();
            return;
        }
    for (int i = 0; i < Bill->Parties()->Count(); ++i)
        if (auto* P = dynamic_cast<TkrObj*>(Bill->Parties()->GetItem(i)); P && P->krID() == ObjectID) {
            RefillPartyBox();
            return;
        }
}

// With the toggle down the caption reads "Move Selected to Location"; in the budget edition, with
// the toggle up, it is plain "Move All". It must be called again whenever the toggle changes,
// because MovebtnClick goes by the toggle and not by the caption.
void TPendingWorkForm::SetMoveCaption()
{
    QString Caption = FMoveToggle->isChecked() ? QStringLiteral("Move Selected") : QStringLiteral("Move All");
    if (!Karvell->BudgetEdition())
        Caption += QStringLiteral(" to Location");
    FMoveBtn->setText(Caption);
}

// Reads the grid in use, never the hidden one. A grid without a command set gives an empty list,
// which callers treat as nothing selected. The list holds pointers to the items and does not own
// them.
QList<TkrObj*> TPendingWorkForm::SelectedItems() const
{
    TkrGridCommands* Commands = TkrGridCommands::Of(*ShownGrid());
    return Commands ? Commands->Selection() : QList<TkrObj*>();
}

// Applying choices ---------------------------------------------------------------------

void TPendingWorkForm::btApplySelectionClick(QPushButton* Sender)
{
    TCommandHub* H = PendingHub();
    TkrGrid* Grid = ShownGrid();
    // An open cell editor is closed before the selection is read and the items are changed.
    Grid->HideEditor();
    const QList<TkrObj*> Items = SelectedItems();
    if (!H || Items.isEmpty())
        return;
    const TkrDataType DataType = ShowingAttendanceGrid() ? dtPendingAtts : dtPendingDisbs;
    kr::TUpdateBracket Bracket(*H);
    Grid->BeginUpdate();
    // Created before the loop but not yet on the undo list. It is handed over at the end if some
    // item changed; otherwise the unique_ptr discards it, so an Apply without effect leaves no
    // undo step.
    std::unique_ptr<TUserEdit> Entry(H->CreateUserEditNotAdded(udApplyToPending, DataType, Items, wtPendingWork));
    const bool All = Sender == nullptr;
    const kr::TCodeChoices Codes = FCodes->Choices(Sender);
    const bool BudgetPhases = WorkUI->UsingBudgetPhases();
    bool Changed = false;
    for (TkrObj* Item : Items) {
        auto* Pending = dynamic_cast<TPendingWorkItem*>(Item);
        if (!Pending)
            continue;
        // An empty box means different things to the two kinds of button. The field's own Apply
        // button clears the value, while Apply ALL leaves it alone. For an item with proposed part
        // 3 and nothing chosen in the box, the Part button sets 0 and Apply ALL keeps 3. Location
        // and party follow the same rule.
        if (All || Sender == FPart.Apply) {
            if (FPart.HasChoice()) {
                if (Item->DataString(cgcProposedPart, false, true) != FPart.ChoiceText()) {
                    Pending->SetProposedPartID(FPart.Choice().toInt());
                    Changed = true;
                }
            } else if (!All && Pending->ProposedPartID() != 0) {
                Pending->SetProposedPartID(0);
                Changed = true;
            }
        }
        // For a location the cleared value is dtFiles, where part and party use 0.
        if (All || Sender == FLocation.Apply) {
            if (FLocation.HasChoice()) {
                const auto Location = static_cast<TkrDataType>(FLocation.Choice().toInt());
                if (Pending->ProposedLocation() != Location) {
                    Pending->SetProposedLocation(Location);
                    Changed = true;
                }
            } else if (!All && Pending->ProposedLocation() != dtFiles) {
                Pending->SetProposedLocation(dtFiles);
                Changed = true;
            }
        }
        if (All || Sender == FParty.Apply) {
            if (FParty.HasChoice()) {
                if (Item->DataString(cgcProposedParty, false, true) != FParty.ChoiceText()) {
                    Pending->SetProposedPartyID(FParty.Choice().toInt());
                    Changed = true;
                }
            } else if (!All && Pending->ProposedPartyID() != 0) {
                Pending->SetProposedPartyID(0);
                Changed = true;
            }
        }
        // The |= calls ApplyCodeChoices for each item whatever Changed holds. Written as Changed
        // || ApplyCodeChoices(...), it would skip the codes once something had changed.
        Changed |= kr::ApplyCodeChoices(Item, Codes, BudgetPhases);
    }
    Grid->EndUpdate();
    Grid->ReloadGrid();
    if (Changed && Entry)
        H->AddUserEdit(std::move(Entry), false);
}

// Empties the boxes, where index -1 means no entry chosen. Proposals already written to the items
// stay.
void TPendingWorkForm::btClearSelClick()
{
    for (kr::TAssignBox* B : {&FPart, &FLocation, &FParty})
        B->Box->setCurrentIndex(-1);
    FCodes->ClearSelections();
    UpdateControls();
}

// The location letters ----------------------------------------------------------------

bool TPendingWorkForm::cmbLocationsKeyPress(QChar Key)
{
    // A letter that decodes to a location name picks that entry in the box; the items change
    // later, when the choice is applied. The same letter can mean different things in the two
    // views, so each has its own decoder.
    const bool Atts = ShowingAttendanceGrid();
    const QString Name = Atts ? TCommandHub::AttsLocationShortcutDecode(Key)
                              : TCommandHub::DisbsLocationShortcutDecode(Key);
    if (!Name.isEmpty()) {
        // MatchFixedString compares whole texts without regard to case. If the name is not in the
        // box, the present choice stays.
        const int Index = FLocation.Box->findText(Name, Qt::MatchFixedString);
        if (Index >= 0)
            FLocation.Box->setCurrentIndex(Index);
        FLocation.SetHint();
    }
    // An unknown printable key brings up the list of letters. A known letter, or a control
    // character such as Backspace (8), takes it away.
    if (!Name.isEmpty() || Key.unicode() < 32)
        HideLocationCodeHint();
    else
        ShowLocationCodeHint(FLocation.Box, Atts);
    // The key counts as handled in every case, so the combo box does not start its own search by
    // first letter.
    return true;
}

void TPendingWorkForm::ShowLocationCodeHint(QWidget* Box, bool Attendances)
{
    // The label and its timer are made at the first hint and used again afterwards. Both are
    // children of the window, which deletes them.
    if (!CodeHintWindow) {
        CodeHintWindow = new QLabel(this, Qt::ToolTip);
        CodeHintWindow->setObjectName(QStringLiteral("CodeHintWindow"));
        CodeHintWindow->setTextFormat(Qt::PlainText);
        CodeHintWindow->setWordWrap(true);
        CodeHintWindow->setMargin(4);
        HintTimer = new QTimer(this);
        HintTimer->setSingleShot(true);
        connect(HintTimer, &QTimer::timeout, this, [this] { HideLocationCodeHint(); });
    }
    const QString Text =
        Attendances ? TCommandHub::AttsLocationShortcutHint() : TCommandHub::DisbsLocationShortcutHint();
    CodeHintWindow->setText(Text);
    const QFontMetrics Metrics(CodeHintWindow->font());
    // The sample text fixes the width and the hint is wrapped to fit it. The 10000 is just a
    // height large enough not to limit the measuring. The 8 added to each side length is the
    // margin of 4 at both edges, so a text 90 high gives a label 98 high.
    const int Width = Metrics.horizontalAdvance(QStringLiteral("R: Party work standard COP routine letters XXX"));
    const QRect Needed = Metrics.boundingRect(QRect(0, 0, Width, 10000), Qt::TextWordWrap, Text);
    CodeHintWindow->resize(Width + 8, Needed.height() + 8);
    CodeHintWindow->move(Box ? Box->mapToGlobal(QPoint(16, 16)) : mapToGlobal(QPoint(16, 16)));
    CodeHintWindow->show();
    HintTimer->start(PendingHintMilliseconds);
}

// Both pointers are null until the first hint, hence the tests. Stopping the timer keeps an old
// timeout from hiding a hint shown later.
void TPendingWorkForm::HideLocationCodeHint()
{
    if (CodeHintWindow)
        CodeHintWindow->hide();
    if (HintTimer)
        HintTimer->stop();
}

bool TPendingWorkForm::LocationCodeHintShowing() const { return CodeHintWindow && CodeHintWindow->isVisible(); }

bool TPendingWorkForm::eventFilter(QObject* Watched, QEvent* Event)
{
    // Arrow and function keys carry no text and pass on for that reason. Tab, Return, Enter and
    // Escape do carry a control character, so they have to be excluded by name; otherwise they
    // would be swallowed as location letters.
    if (Watched == FLocation.Box && Event->type() == QEvent::KeyPress) {
        auto* Key = static_cast<QKeyEvent*>(Event);
        const QString Text = Key->text();
        // Navigation keys keep working in the box.
        if (!Text.isEmpty() && (Text[0].isPrint() || Text[0].unicode() < 32) && Key->key() != Qt::Key_Tab
            && Key->key() != Qt::Key_Backtab && Key->key() != Qt::Key_Return && Key->key() != Qt::Key_Enter
            && Key->key() != Qt::Key_Escape)
            return cmbLocationsKeyPress(Text[0]);
    }
    return TkrModeless::eventFilter(Watched, Event);
}

// Shortcuts -------------------------------------------------------------------------------

bool TPendingWorkForm::PartyShortcut(int Key, int ShiftState)
{
    // False means "not mine" and lets FormShortCut try the next handler. Once a party is found the
    // key is used up, even if no item is selected or all of them have that party already.
    if (!kr::IsFunctionVirtualKey(Key) || !Karvell->Options().PendingWindowUsePartyShortCuts())
        return false;
    // Turns the virtual key into Qt's numbering by its distance from F1: for F3 the distance is 2,
    // which gives Qt::Key_F3. The shift state goes in too, so one function key can stand for
    // several parties.
    const int Number = ShortcutFromKey(Qt::Key_F1 + (Key - kr::vkF1), ShiftState);
    TParty* Party = TParty::PartyFromShortcut(Number);
    TCommandHub* H = PendingHub();
    if (!Party || !H)
        return false;
    const QList<TkrObj*> Items = SelectedItems();
    const TkrDataType DataType = ShowingAttendanceGrid() ? dtPendingAtts : dtPendingDisbs;
    std::unique_ptr<TUserEdit> Entry(H->CreateUserEditNotAdded(udApplyToPending, DataType, Items, wtPendingWork));
    bool Changed = false;
    {
        kr::TUpdateBracket Bracket(*H);
        // Items that already have the party are skipped. If that is true of all of them, Changed
        // stays false and the entry is dropped.
        for (TkrObj* Item : Items)
            if (auto* Pending = dynamic_cast<TPendingWorkItem*>(Item);
                Pending && Pending->ProposedPartyID() != static_cast<int32_t>(Party->krID())) {
                Pending->SetProposedPartyID(static_cast<int32_t>(Party->krID()));
                Changed = true;
            }
    }
    if (Changed && Entry)
        H->AddUserEdit(std::move(Entry), false);
    ShownGrid()->ReloadGrid();
    return true;
}

bool TPendingWorkForm::RoutineShortcut(int Key, int ShiftState)
{
    // Ctrl with a routine letter adds one step to an attendance for that location, and with Shift
    // as well takes one off. Alt rules it out, as does the disbursement view. The item is sought
    // in three stages: the single selected one, then the first plain one in the list, then a new
    // one.
    TBill* Bill = Current->Bill();
    TCommandHub* H = PendingHub();
    if (!Karvell->Options().PendingWindowUseRoutineShortCuts() || !Bill || !H || !ShowingAttendanceGrid()
        || !(ShiftState & kr::ssCtrl) || (ShiftState & kr::ssAlt))
        return false;
    const TkrDataType Location = PendingRoutineKeyLocation(Key);
    if (Location == dtFiles)
        return false;
    const bool Remove = ShiftState & kr::ssShift;
    TPendingAttendance* Target = nullptr;
    const QList<TkrObj*> Selected = SelectedItems();
    // The selected item is used if it has no proposed location or already has this one, so the key
    // does not pull an item away from another location.
    if (Selected.size() == 1)
        if (auto* One = dynamic_cast<TPendingAttendance*>(Selected.first());
            One && (One->ProposedLocation() == dtFiles || One->ProposedLocation() == Location))
            Target = One;
    // The !Target test keeps an item found above and ends the search at the first match. An item
    // with a proposed party or part, or with a phase, is passed over, since the routine count
    // belongs to none of these.
    for (int i = 0; !Target && i < Bill->PendingAtts()->Count(); ++i)
        if (auto* P = dynamic_cast<TPendingAttendance*>(Bill->PendingAtts()->GetItem(i));
            P && P->ProposedLocation() == Location && P->ProposedPartyID() == 0 && P->ProposedPartID() == 0
            && P->ActualPhase() == 0)
            Target = P;
    // A new item is made for adding only; with Shift held and no match, the key does nothing.
    if (!Target && !Remove) {
        // Multi-select is switched off while the item is added and then restored. The second test
        // looks at the mode again, because triggering the action is a toggle and would switch it
        // off if it were already back on.
        const bool Multi = FAttGrid->MultiSelectMode();
        if (Multi)
            FAttGrid->aMultiSelect->trigger();
        if (TkrGridCommands* Commands = TkrGridCommands::Of(*FAttGrid))
            Commands->aAddItemExecute();
        if (Multi && !FAttGrid->MultiSelectMode())
            FAttGrid->aMultiSelect->trigger();
        // The new item is taken to be the last in the list, so this depends on the add command
        // appending.
        const int Count = Bill->PendingAtts()->Count();
        Target = Count > 0 ? dynamic_cast<TPendingAttendance*>(Bill->PendingAtts()->GetItem(Count - 1)) : nullptr;
    }
    // A count moved back from the bill changes by one; minutes by six.
    const TRateClass Class = Target ? Target->RateClass() : rcPreparation;
    const bool Counts = Class == rcTC || Class == rcLO || Class == rcLI || Class == rcRLO || Class == rcEmail;
    const int32_t Step = Counts ? 1 : 6;
    // Time never goes below zero by this key: 6 minutes less one step gives 0, while 5 minutes
    // stay 5. A count of 1 may go to 0.
    if (Target && (!Remove || Target->Time() >= Step)) {
        // Made before SetTime so that the old value can still be read as text; the new value is
        // filled in once the time has changed.
        std::unique_ptr<TUserEdit> Entry(
            H->CreateUserEditNotAdded(udSCPending, dtPendingAtts, {Target}, wtPendingWork));
        if (Entry)
            Entry->SetOldValue(Target->TimeStr());
        Target->SetTime(Target->Time() + (Remove ? -Step : Step));
        Target->SetProposedLocation(Location);
        FAttGrid->SelectRow(Target);
        if (Entry) {
            Entry->SetItemNumber(Bill->PendingAtts()->IndexOf(Target));
            Entry->SetNewValue(Target->TimeStr());
            H->AddUserEdit(std::move(Entry), false);
        }
        FAttGrid->ReloadGrid();
    }
    return true;
}

bool TPendingWorkForm::FormShortCut(int& Key, int ShiftState)
{
    // Reports the key as handled during a move, so that no shortcut changes items while they are
    // being moved.
    if (FMoving)
        return true;
    if (PartyShortcut(Key, ShiftState) || RoutineShortcut(Key, ShiftState))
        return true;
    return TkrModeless::FormShortCut(Key, ShiftState);
}

// Creating a part or a party -------------------------------------------------------------

void TPendingWorkForm::NewPartBtnClick() { CreateNewItem(false); }
void TPendingWorkForm::NewPartyBtnClick() { CreateNewItem(true); }

// Adds the item to the bill first and then opens its edit window on it; Cancel takes it out again.
// The method leaves one undo entry after OK and none after Cancel.
void TPendingWorkForm::CreateNewItem(bool Party)
{
    TBill* Bill = Current->Bill();
    TCommandHub* H = PendingHub();
    const QString ClassName = TCommandHub::GetEditWindow(Party ? dtParties : dtParts);
    // Made before the bill is touched, so a window class that cannot be created leaves no item and
    // no undo entry behind.
    std::unique_ptr<TkrEditWindow> Window = kr::CreateEditWindow(ClassName, this);
    if (!Bill || !H || !Window)
        return;
    TkrList* List = Party ? static_cast<TkrList*>(Bill->Parties()) : static_cast<TkrList*>(Bill->Parts());
    const TkrDataType DataType = Party ? dtParties : dtParts;
    // The entries the creation and its windows record lie in front of this
    // one; they are told apart by identity, never by being the newest.
    TUserEdit* Added = H->TUndoUIService::CreateUserEdit(udAddItem, DataType, {}, Party ? wtParties : wtParts);
    // Count is read before Add, so it is the place the new item will take: with three parts in the
    // list the entry records 3.
    if (Added)
        Added->SetItemNumber(List->Count());
    auto* Item = dynamic_cast<TkrObj*>(List->Add(nullptr, -1));
    if (!Item)
        return;
    if (auto* NewParty = dynamic_cast<TParty*>(Item))
        NewParty->GetNextShortcut();
    Window->SetListDataType(DataType);
    Window->SetObList({Item});
    const bool OK = Window->exec() == mrOk;
    // The edit window holds a pointer to the item, so it goes before a cancelled item is deleted.
    Window.reset();
    if (!OK) {
        kr::TUpdateBracket Bracket(*H);
        List->Delete(Item, true);
    }
    // OK keeps only the creation's entry, which undoes and redoes the whole
    // of it; Cancel keeps none.
    if (Added) {
        const int At = kr::UserEdits().IndexOf(Added);
        if (At >= 0) {
            // Index 0 is the newest entry. With Added at 2, the loop deletes 1 and then 0, which
            // leaves Added at 0, where Cancel removes it too. Counting down keeps the remaining
            // indexes valid.
            for (int i = At - 1; i >= 0; --i)
                kr::DeleteUserEdit(i);
            if (!OK)
                kr::DeleteUserEdit(0);
        }
    }
    H->UpdateOpenWindows();
    H->UpdateUserEditForm();
}

// Negative time -----------------------------------------------------------------------------

void TPendingWorkForm::RefreshResolveButton()
{
    // The button needs exactly two timed attendances, one negative and one not, both above zero.
    // Time() holds the amount without its sign; NegativeTime() tells the sign.
    bool Enabled = false;
    if (!UI->LoadingFile() && ShowingAttendanceGrid()) {
        const QList<TkrObj*> Items = SelectedItems();
        if (Items.size() == 2) {
            auto* A = dynamic_cast<TKRTimedAttendance*>(Items[0]);
            auto* B = dynamic_cast<TKRTimedAttendance*>(Items[1]);
            Enabled = A && B && A->NegativeTime() != B->NegativeTime() && A->Time() > 0 && B->Time() > 0;
        }
    }
    FResolveBtn->setEnabled(Enabled);
}

void TPendingWorkForm::ResolveNegTimeBtnClick()
{
    TCommandHub* H = PendingHub();
    const QList<TkrObj*> Items = SelectedItems();
    // Checks the selection afresh, as the button may have been set for an earlier one. Once it
    // passes, there are two items and both casts below succeed, so they are used without a test.
    RefreshResolveButton();
    if (!H || !FResolveBtn->isEnabled())
        return;
    auto* A = dynamic_cast<TKRTimedAttendance*>(Items[0]);
    auto* B = dynamic_cast<TKRTimedAttendance*>(Items[1]);
    H->TUndoUIService::CreateUserEdit(udResolveNegTime, dtPendingAtts, Items, wtPendingWork);
    {
        kr::TUpdateBracket Bracket(*H);
        // Takes the smaller amount off both, which brings at least one to zero: 30 against a
        // negative 12 leaves 18 and 0.
        const int32_t M = std::min(A->Time(), B->Time());
        A->SetTime(A->Time() - M);
        B->SetTime(B->Time() - M);
        // With this option the used-up items go and the one with time left is selected. Equal
        // amounts use up both, and then Left stays null.
        if (Karvell->Options().DeleteResolvedNegItems()) {
            TKRTimedAttendance* Left = nullptr;
            for (TKRTimedAttendance* Item : {A, B})
                if (Item->Time() == 0)
                    FAttGrid->DeleteItem(Item);
                else
                    Left = Item;
            if (Left)
                FAttGrid->SelectRow(Left);
        }
    }
    FAttGrid->ReloadGrid();
    RefreshResolveButton();
}

// Selection changes arrive as hub messages, and this is where the Resolve button follows them.
void TPendingWorkForm::HubMessage(const TkrMessageEvent& Message)
{
    TkrModeless::HubMessage(Message);
    if (Message.Message() == TkrMessage::SelectionChanged)
        RefreshResolveButton();
}

// Moving ------------------------------------------------------------------------------------

void TPendingWorkForm::closeEvent(QCloseEvent* Event)
{
    // A long move finishes before the window may go.
    if (FMoving) {
        Event->ignore();
        return;
    }
    TkrModeless::closeEvent(Event);
}

void TPendingWorkForm::MovebtnClick()
{
    TBill* Bill = Current->Bill();
    TCommandHub* H = PendingHub();
    // Exactly one grid must be visible. Equal answers mean both or neither, and then it is not
    // clear what should move.
    if (FMoving || !Bill || !H || FAttGrid->isVisible() == FDisbGrid->isVisible())
        return;
    const bool Atts = ShowingAttendanceGrid();
    TkrGrid* Grid = ShownGrid();
    Grid->HideEditor();
    QList<TkrObj*> Items;
    if (FMoveToggle->isChecked()) {
        Items = SelectedItems();
    } else if (TGridList* Rows = Grid->GridRows()) {
        for (int i = 0; i < Rows->Count(); ++i)
            if (auto* Ob = dynamic_cast<TkrObj*>(Rows->GetItem(i)))
                Items << Ob;
    }
    QString Message;
    {
        if (Items.isEmpty())
            return;
        if (Atts) {
            // Negative time is tested twice. An item to be moved that has it stops the move
            // outright. If it is found elsewhere among the pending attendances, the user is asked,
            // with No as the default answer.
            bool Negative = false;
            for (TkrObj* Ob : Items)
                if (auto* A = dynamic_cast<TKRTimedAttendance*>(Ob); A && A->NegativeTime())
                    Negative = true;
            if (Negative) {
                Prompt().ShowMessage(QStringLiteral("You cannot move items with negative time values."),
                                     TPromptKind::Warning);
                H->UpdateTotals(true);
                H->UpdateOpenWindows();
                return;
            }
            bool AnyNegative = false;
            for (int i = 0; i < Bill->PendingAtts()->Count(); ++i)
                if (auto* A = dynamic_cast<TKRTimedAttendance*>(Bill->PendingAtts()->GetItem(i));
                    A && A->NegativeTime())
                    AnyNegative = true;
            if (AnyNegative
                && Prompt().Ask(QStringLiteral("Items with negative time values exist. These should normally be "
                                               "resolved before moving Pending Work Items.\n"
                                               "Do you still want to proceed?"),
                                TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No}, TPromptAnswer::No)
                       != TPromptAnswer::Yes) {
                H->UpdateTotals(true);
                H->UpdateOpenWindows();
                return;
            }
        }
        // The parties, parts and steps are counted before the move, so that a change to the bill
        // can be noticed afterwards even if no item was placed.
        const int PartyCount = Bill->Parties()->Count();
        const int PartCount = Bill->Parts()->Count();
        int StepCount = 0;
        for (TPart* Part : kr::PartsOf(*Bill->Parts()))
            StepCount += Part->ProceduralSteps()->Count();
        // Created before the move, while the items are still in the pending list.
        TUserEdit* Entry =
            H->TUndoUIService::CreateUserEdit(udMovePending, Atts ? dtPendingAtts : dtPendingDisbs, Items, wtPendingWork);
        // 500 items still move without the bar; 501 show it.
        const bool Long = Items.size() > PendingProgressThreshold;
        if (Long) {
            FProgressBar->setRange(0, static_cast<int>(Items.size()));
            FProgressBar->setValue(0);
            FProgressBar->show();
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Carries the settings into the move and brings back the number moved and what the closing
        // message needs.
        kr::TPendingMoveRun Run;
        Run.BudgetEdition = Karvell->BudgetEdition();
        Run.CombineRoutines = FCombine->isChecked();
        // During a long move only painting and the bar run: no input, no
        // close, no second move.
        FMoving = true;
        FAttGrid->setEnabled(false);
        FDisbGrid->setEnabled(false);
        if (Long)
            Run.Progress = [this](int Done) {
                FProgressBar->setValue(Done);
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                if (MoveProgressHook)
                    MoveProgressHook();
            };
        {
            // The inner block ends the bracket and the grid's update before the grids are enabled
            // and input is let in again.
            kr::TUpdateBracket Bracket(*H);
            Grid->BeginUpdate();
            if (Atts) {
                QList<TPendingAttendance*> List;
                for (TkrObj* Ob : Items)
                    if (auto* P = dynamic_cast<TPendingAttendance*>(Ob))
                        List << P;
                kr::MovePendingAttendances(*Bill, List, Run);
            } else {
                QList<TPendingDisbursement*> List;
                for (TkrObj* Ob : Items)
                    if (auto* P = dynamic_cast<TPendingDisbursement*>(Ob))
                        List << P;
                kr::MovePendingDisbursements(*Bill, List, Run);
            }
            Grid->EndUpdate();
        }
        FMoving = false;
        FAttGrid->setEnabled(true);
        FDisbGrid->setEnabled(true);
        FProgressBar->hide();
        // Qt keeps override cursors on a stack, so this must match the one set before the move.
        QApplication::restoreOverrideCursor();
        // A move that placed nothing keeps its entry only when it changed
        // the bill all the same (a part, a step or a party made).
        int StepsNow = 0;
        for (TPart* Part : kr::PartsOf(*Bill->Parts()))
            StepsNow += Part->ProceduralSteps()->Count();
        // A step added to an existing part changes neither the party nor the part count, which is
        // why steps are summed over all parts: 12 before and 13 now counts as a change.
        const bool BillChanged = Bill->Parties()->Count() != PartyCount || Bill->Parts()->Count() != PartCount
                                 || StepsNow != StepCount;
        if (Entry && Run.Moved == 0 && !BillChanged) {
            // The entry is looked up by identity, because its position may no longer be the one it
            // had when it was created.
            const int At = kr::UserEdits().IndexOf(Entry);
            if (At >= 0)
                kr::DeleteUserEdit(At);
        }
        Message = kr::PendingMoveMessage(Run);
    }
    H->UpdateTotals(true);
    H->UpdateOpenWindows();
    Grid->ReloadGrid();
    update();
    // Shown last, so the totals, the windows and the grid already show the result while the
    // message is open.
    if (!Message.isEmpty())
        Prompt().ShowMessage(Message, TPromptKind::Information);
}

// Does the same move with or without a hub; the bracket is added when there is one. Both grids are
// reloaded, including the hidden one, so neither keeps rows from before the move.
void TPendingWorkForm::MoveBudgetWork()
{
    TBill* Bill = Current->Bill();
    if (!Bill)
        return;
    TCommandHub* H = PendingHub();
    if (H) {
        kr::TUpdateBracket Bracket(*H);
        kr::MoveBudgetWorkToPending(*Bill);
    } else {
        kr::MoveBudgetWorkToPending(*Bill);
    }
    FAttGrid->ReloadGrid();
    FDisbGrid->ReloadGrid();
}
