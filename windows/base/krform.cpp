#include "windows/base/krform.h"

#include "hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/framework/kroptions.h"
#include "core/casefile/undohub.h"
#include "core/framework/windowoptions.h"
#include "core/framework/karvell.h"
#include "core/framework/shortcuts.h"
#include "core/framework/virtualkeys.h"
#include "core/framework/windownames.h"
#include "core/work/disbursement.h"
#include "grid/control/objectgrid.h"
#include "windows/base/formframe.h"
#include "windows/base/formmessages.h"
#include "windows/base/formui.h"

#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

TkrFormFrame::~TkrFormFrame() = default;
TkrChangeReporter::~TkrChangeReporter() = default;
TkrExitNotified::~TkrExitNotified() = default;

TCommandHub* InstalledHub()
{
    return dynamic_cast<TCommandHub*>(&*UI);
}

namespace {

bool KrFormIsModifierKey(int Key)
{
    return Key == Qt::Key_Shift || Key == Qt::Key_Control || Key == Qt::Key_Alt || Key == Qt::Key_Meta
           || Key == Qt::Key_AltGr || Key == Qt::Key_CapsLock;
}

// Ctrl with Z, Y, X, C, V or A: the editing keys every text box answers
// itself (undo, redo, cut, copy, paste, select all).
bool KrFormIsBoxEditingKey(const QKeyEvent* Key)
{
    const Qt::KeyboardModifiers Mods = Key->modifiers() & ~Qt::KeypadModifier;
    if (Mods != Qt::ControlModifier)
        return false;
    switch (Key->key()) {
    case Qt::Key_Z:
    case Qt::Key_Y:
    case Qt::Key_X:
    case Qt::Key_C:
    case Qt::Key_V:
    case Qt::Key_A: return true;
    default: return false;
    }
}

// The focused text, number, date or memo box (in the window or a grid's
// cell editor) takes the editing key itself: it answers the shortcut
// question for it, as it will when Qt asks.
bool KrFormBoxTakesKey(QWidget* Focus, const QKeyEvent* Key)
{
    if (!Focus || !KrFormIsBoxEditingKey(Key))
        return false;
    // A cell editor leaves its grid its cut, copy and paste, which act on the
    // editor's text (line breaks kept as pilcrows) or paste copied rows.
    const int Code = Key->key();
    bool InGrid = false;
    for (QWidget* Up = Focus->parentWidget(); Up && !InGrid; Up = Up->parentWidget())
        InGrid = qobject_cast<TObjectGrid*>(Up) != nullptr;
    if (InGrid && (Code == Qt::Key_X || Code == Qt::Key_C || Code == Qt::Key_V))
        return false;
    // A cell editor opens on every cell the user moves to, so it always has
    // the focus in a grid: its Ctrl+Z and Ctrl+Y are its own only while it
    // holds typing to take back or to redo, and otherwise undo and redo the
    // bill, as Edit > Undo and Redo do.
    if (InGrid && (Code == Qt::Key_Z || Code == Qt::Key_Y)) {
        auto* Line = qobject_cast<QLineEdit*>(Focus);
        if (auto* Combo = qobject_cast<QComboBox*>(Focus))
            Line = Combo->lineEdit();
        if (!Line || !(Code == Qt::Key_Z ? Line->isUndoAvailable() : Line->isRedoAvailable()))
            return false;
    }
    if (!qobject_cast<QLineEdit*>(Focus) && !qobject_cast<QAbstractSpinBox*>(Focus)
        && !qobject_cast<QPlainTextEdit*>(Focus) && !qobject_cast<QTextEdit*>(Focus)) {
        auto* Combo = qobject_cast<QComboBox*>(Focus);
        if (!Combo || !Combo->isEditable())
            return false;
    }
    QKeyEvent Probe(QEvent::ShortcutOverride, Key->key(), Key->modifiers(), Key->text());
    Probe.ignore();
    static_cast<QObject*>(Focus)->event(&Probe);
    return Probe.isAccepted();
}

// The widget is the window or one of its descendants (not a window of its
// own, such as a combo's list).
bool KrFormOwns(const QWidget* Window, const QObject* Object)
{
    const auto* Widget = qobject_cast<const QWidget*>(Object);
    return Widget && Widget->window() == Window;
}

} // namespace

TkrForm::TkrForm(QWidget* Parent) : QDialog(Parent)
{
    FLayout = new QVBoxLayout(this);
    FClientArea = new QWidget(this);
    FClientArea->setObjectName(QStringLiteral("ClientArea"));
    FPanel1 = new QWidget(this);
    FPanel1->setObjectName(QStringLiteral("Panel1"));
    FPanel1->setLayout(new QHBoxLayout);
    FPanel1->layout()->setContentsMargins(0, 0, 0, 0);
    FPanel1->hide();
    FLayout->addWidget(FClientArea, 1);
    FLayout->addWidget(FPanel1, 0);
    // At creation: the legal-aid costs unless budgeting, and the rest.
    FCLS = !Karvell->BudgetEdition();
    if (TCommandHub* Hub = InstalledHub()) {
        Hub->Dispatch().RegisterWindow(this);
        FRegistered = true;
    }
}

TkrForm::~TkrForm()
{
    if (FFilterInstalled)
        qApp->removeEventFilter(this);
    if (FRegistered)
        if (TCommandHub* Hub = InstalledHub())
            Hub->Dispatch().UnRegisterWindow(this);
}

void TkrForm::SetCommonName(const QString& Name)
{
    FCommonName = Name;
}

void TkrForm::SetWindowType(TkrWindowType Type)
{
    FWindowType = Type;
}

// Funding flags ---------------------------------------------------------------

void TkrForm::SetFundingFlags()
{
    const bool Budgeting = Karvell->BudgetEdition();
    if (const TBill* Bill = Current->Bill()) {
        const uint8_t View = Bill->ShowCLSIP();
        FCLS = View == btAll || View == btCLS;
        FIP = View == btAll || View == btIP;
        FCOP = View == btAll || View == btCOP;
        FCrim = View == btAll || View == btCrim;
        FPTA = View == btAll || View == btPTA;
    } else {
        FCLS = FCOP = FCrim = FPTA = true;
        FIP = true;
    }
    if (Budgeting)
        FCLS = FCOP = FCrim = false;
}

// Frames ------------------------------------------------------------------------

QList<TkrFormFrame*> TkrForm::Frames() const
{
    QList<TkrFormFrame*> Result;
    for (QWidget* Child : findChildren<QWidget*>())
        if (auto* Frame = dynamic_cast<TkrFormFrame*>(Child))
            Result.append(Frame);
    return Result;
}

TkrFormFrame* TkrForm::GetActiveGrid() const
{
    // The grid the user sees and works in: the frame holding the focus, else
    // the frame entered last while it shows, else the first frame shown (a
    // window may keep a hidden grid for another kind of row).
    for (QWidget* W = QApplication::focusWidget(); W && W != this; W = W->parentWidget())
        if (auto* Frame = dynamic_cast<TkrFormFrame*>(W))
            return Frame;
    const QList<TkrFormFrame*> All = Frames();
    const auto Shown = [this](TkrFormFrame* Frame) { return Frame->FrameWidget()->isVisibleTo(this); };
    if (TkrFormFrame* Last = ActiveFrame(); Last && All.contains(Last) && Shown(Last))
        return Last;
    for (TkrFormFrame* Frame : All)
        if (Shown(Frame))
            return Frame;
    return All.isEmpty() ? nullptr : All.first();
}

TkrFormFrame* TkrForm::ActiveFrame() const
{
    return FActiveFrame ? dynamic_cast<TkrFormFrame*>(FActiveFrame.data()) : nullptr;
}

void TkrForm::SetActiveFrame(TkrFormFrame* Frame)
{
    FActiveFrame = Frame ? Frame->FrameWidget() : nullptr;
    if (Frame && Frame->FrameHubGrid())
        if (TCommandHub* Hub = InstalledHub())
            Hub->SetCurrentGrid(Frame->FrameHubGrid());
}

// Operations ----------------------------------------------------------------------

void TkrForm::UpdateControls()
{
    for (TkrFormFrame* Frame : Frames()) {
        Frame->ReloadGrid();
        Frame->ColumnsWidth();
    }
}

void TkrForm::CLSIPRefresh()
{
    Commit();
    for (TkrFormFrame* Frame : Frames())
        Frame->CLSIPRefresh();
    UpdateCaption();
}

void TkrForm::WindowUpdateEx()
{
    for (TkrFormFrame* Frame : Frames())
        Frame->ReloadGrid();
    UpdateControls();
}

void TkrForm::UpdateField(uint32_t ObjectID)
{
    for (TkrFormFrame* Frame : Frames())
        Frame->RedrawObjectRows(ObjectID);
}

void TkrForm::ListUpdated(TkrDataType DataType)
{
    for (TkrFormFrame* Frame : Frames())
        Frame->ListUpdated(DataType);
}

void TkrForm::Commit()
{
    for (TkrFormFrame* Frame : Frames())
        Frame->Commit();
}

void TkrForm::CleanUp()
{
    for (TkrFormFrame* Frame : Frames())
        Frame->CleanUp();
}

std::unique_ptr<TWindowOptions> TkrForm::DefaultWindowOptions() const
{
    auto Options = std::make_unique<TWindowOptions>();
    Options->SetWindowName(FCommonName);
    return Options;
}

void TkrForm::ApplySettings()
{
    TkrOptions& Options = Karvell->Options();
    FFormSettings = FCommonName.isEmpty() ? nullptr : Options.GetFormOptions(FCommonName);
    if (!FFormSettings && !FCommonName.isEmpty())
        FFormSettings = Options.AddWindowOptions(DefaultWindowOptions());
    if (FFormSettings)
        ApplyPlace(*FFormSettings);
    for (TkrFormFrame* Frame : Frames())
        Frame->ApplySettings(FFormSettings);
    // Laid out for another density: the frames' toolbars follow the screen.
    // Qt scales the geometry itself, so the logical density decides.
    if (FFormSettings) {
        const int DPI = logicalDpiX();
        if (DPI > 0 && FFormSettings->DPI() != DPI) {
            for (TkrFormFrame* Frame : Frames())
                Frame->SetToolbarSize(DPI);
            FFormSettings->SetDPI(DPI);
        }
    }
}

void TkrForm::StoreWindowSettings()
{
    // Looked up again: reading another profile's settings since the window
    // opened replaced the entries.
    if (!FCommonName.isEmpty()) {
        TkrOptions& Options = Karvell->Options();
        FFormSettings = Options.GetFormOptions(FCommonName);
        if (!FFormSettings)
            FFormSettings = Options.AddWindowOptions(DefaultWindowOptions());
    }
    if (FFormSettings)
        StorePlace(*FFormSettings);
    for (TkrFormFrame* Frame : Frames())
        Frame->SaveSettings(FFormSettings);
}

void TkrForm::ApplyPlace(const TWindowOptions& Options)
{
    if (Options.Width() > 0 && Options.Height() > 0) {
        QRect Place(Options.Left(), Options.Top(), Options.Width(), Options.Height());
        // Kept on a screen: a window stored on a monitor that is gone opens
        // on the nearest one, whole where it fits.
        const QScreen* Screen = QGuiApplication::screenAt(Place.center());
        if (!Screen)
            Screen = screen() ? screen() : QGuiApplication::primaryScreen();
        if (Screen) {
            const QRect Available = Screen->availableGeometry();
            Place.setWidth(std::min(Place.width(), Available.width()));
            Place.setHeight(std::min(Place.height(), Available.height()));
            Place.moveLeft(std::clamp(Place.left(), Available.left(), Available.right() - Place.width() + 1));
            Place.moveTop(std::clamp(Place.top(), Available.top(), Available.bottom() - Place.height() + 1));
        }
        resize(Place.size());
        move(Place.topLeft());
    }
    if (Options.Maximised())
        setWindowState(windowState() | Qt::WindowMaximized);
    SetSelectorWidth(Options.SelectorWidth());
    SetCustomInfo(Options.CustomInfo());
    if (Options.PanelColour() >= 0) {
        const auto Colour = static_cast<uint32_t>(Options.PanelColour());
        QPalette Palette = FPanel1->palette();
        Palette.setColor(QPalette::Window, QColor(Colour & 0xFF, (Colour >> 8) & 0xFF, (Colour >> 16) & 0xFF));
        FPanel1->setPalette(Palette);
        FPanel1->setAutoFillBackground(true);
    }
}

void TkrForm::StorePlace(TWindowOptions& Options) const
{
    const bool Maximised = isMaximized();
    const QRect Place = Maximised ? normalGeometry() : QRect(pos(), size());
    Options.SetLeft(Place.left());
    Options.SetTop(Place.top());
    Options.SetWidth(Place.width());
    Options.SetHeight(Place.height());
    Options.SetMaximised(Maximised);
    Options.SetSelectorWidth(SelectorWidth());
    Options.SetCustomInfo(CustomInfo());
}

void TkrForm::SetFormWidth(int Pixels)
{
    if (Pixels <= 0)
        return;
    const QScreen* Screen = screen();
    const QRect Available = Screen ? Screen->availableGeometry() : QRect();
    int Width = Pixels;
    if (Screen)
        Width = std::min(Width, Available.width());
    resize(std::max(Width, minimumWidth()), height());
    // Grown to its grid's columns, the window is moved back so its right edge
    // stays on the screen, while its left edge may go no further than the
    // screen's own.
    if (Screen && !isMaximized() && x() + width() > Available.right() + 1)
        move(std::max(Available.left(), Available.right() + 1 - width()), y());
}

void TkrForm::GrowToFitControl(QWidget* Control, bool OnlyGrow)
{
    if (!Control)
        return;
    const int Bottom = Control->mapTo(this, QPoint(0, Control->height())).y();
    const int Panel = FPanel1->isVisibleTo(this) ? FPanel1->sizeHint().height() : 0;
    const int Wanted = Bottom + Panel + 6;
    if (OnlyGrow && height() >= Wanted)
        return;
    if (minimumHeight() > Wanted)
        setMinimumHeight(Wanted);
    resize(width(), Wanted);
}

void TkrForm::GrowToFitControlWidth(QWidget* Control, bool OnlyGrow)
{
    if (!Control)
        return;
    const int Wanted = Control->mapTo(this, QPoint(Control->width(), 0)).x() + 6;
    if (OnlyGrow && width() >= Wanted)
        return;
    if (minimumWidth() > Wanted)
        setMinimumWidth(Wanted);
    resize(Wanted, height());
}

void TkrForm::PlaceBelowControl(QWidget* Panel, QWidget* Control, int Gap)
{
    if (!Panel || !Control || !Panel->parentWidget())
        return;
    const QPoint Below = Control->mapTo(Panel->parentWidget(), QPoint(0, Control->height()));
    Panel->move(Panel->x(), Below.y() + Gap);
}

void TkrForm::UpdateCaption()
{
    QString Caption;
    try {
        Caption = UndoUI->FullWindowName(FWindowType);
    } catch (const std::exception&) {
        Caption.clear();
    }
    // Without the program's hub the kind names the window alone.
    if (Caption.isEmpty())
        Caption = kr::FullWindowName(FWindowType, kr::TWindowNameContext());
    // A window whose kind has no name of its own (a small dialog) keeps the
    // caption it gave itself.
    const QString Unknown = QStringLiteral("Unknown window");
    if ((Caption.isEmpty() || Caption == Unknown) && !windowTitle().isEmpty() && windowTitle() != Unknown)
        return;
    setWindowTitle(Caption.isEmpty() ? Unknown : Caption);
}

void TkrForm::HighlightText(int ItemIdx, TkrGridCol ColType, int Start, int Length)
{
    for (TkrFormFrame* Frame : Frames()) {
        const int Wanted = Frame->SelectCellForHighlight(ItemIdx, ColType);
        if (Wanted > 0 && Wanted > width())
            SetFormWidth(Wanted);
    }
    QCoreApplication::postEvent(this, new TkrHighlightSelectEvent(Start, Start + Length));
}

// The window's life -----------------------------------------------------------------

void TkrForm::FormShow()
{
    FClosing = false;
    SetFundingFlags();
    ApplySettings();
    UpdateCaption();
    UpdateControls();
}

void TkrForm::FormClose()
{
    FClosing = true;
    StoreWindowSettings();
    for (TkrFormFrame* Frame : Frames())
        Frame->Closing();
}

void TkrForm::CloseOnce()
{
    if (!FShown)
        return;
    FShown = false;
    FormClose();
}

void TkrForm::FormActivate()
{
    if (!FFilterInstalled) {
        qApp->installEventFilter(this);
        FFilterInstalled = true;
    }
    // The active frame: the focused frame, the frame holding the focus, or
    // the first.
    TkrFormFrame* Active = nullptr;
    for (QWidget* W = QApplication::focusWidget(); W && !Active && W != this; W = W->parentWidget())
        Active = dynamic_cast<TkrFormFrame*>(W);
    if (!Active)
        Active = GetActiveGrid();
    if (!Active)
        return;
    SetActiveFrame(Active);
    Active->ActivateEditor();
}

void TkrForm::FormDeactivate()
{
    TCommandHub* Hub = InstalledHub();
    for (TkrFormFrame* Frame : Frames()) {
        Frame->SaveCurrentCell(true);
        Frame->KillHint();
        if (Hub && Frame->FrameHubGrid() && Hub->CurrentGrid() == Frame->FrameHubGrid())
            Hub->SetCurrentGrid(nullptr);
    }
    if (FFilterInstalled) {
        qApp->removeEventFilter(this);
        FFilterInstalled = false;
    }
}

// Messages ----------------------------------------------------------------------------

void TkrForm::HubMessage(const TkrMessageEvent& Message)
{
    const QList<TkrFormFrame*> All = Frames();
    const auto ColType = static_cast<TkrGridCol>(Message.Param());
    const auto DataType = static_cast<TkrDataType>(Message.Param());
    switch (Message.Message()) {
    case TkrMessage::UpdateCell:
        for (TkrFormFrame* Frame : All)
            Frame->InvalidateGridField(Message.ObjectID(), ColType);
        break;
    case TkrMessage::UpdateColumn:
        for (TkrFormFrame* Frame : All)
            Frame->RefreshColType(ColType);
        break;
    case TkrMessage::ReloadGrids:
        for (TkrFormFrame* Frame : All)
            Frame->ReloadGrid();
        // The grids may now show another part, or another file's (so may a
        // window refreshed whole, below): the caption names what they show.
        UpdateCaption();
        break;
    case TkrMessage::UpdateRows:
        UpdateField(Message.ObjectID());
        break;
    case TkrMessage::UpdateList:
        ListUpdated(DataType);
        break;
    case TkrMessage::ReloadRows:
        for (TkrFormFrame* Frame : All)
            Frame->ReloadRows();
        break;
    case TkrMessage::BillTypeChanged:
        SetFundingFlags();
        CLSIPRefresh();
        break;
    case TkrMessage::UpdateControls:
        UpdateControls();
        UpdateCaption();
        break;
    case TkrMessage::ShowCurrentObject:
        for (TkrFormFrame* Frame : All)
            Frame->ShowCurrentObject();
        break;
    case TkrMessage::SelectObjects:
        // The frame bound to the list (its data type in the ID), the row in
        // the parameter.
        for (TkrFormFrame* Frame : All) {
            if (Frame->FrameListDataType() != static_cast<TkrDataType>(Message.ObjectID()))
                continue;
            if (Message.Param() < 0)
                Frame->SetSingleSelection();
            else
                Frame->AddToSelection(Message.Param() + 1);
        }
        break;
    case TkrMessage::ResetGridList:
        for (TkrFormFrame* Frame : All)
            Frame->ResetGridList();
        break;
    case TkrMessage::RoutineCellEdited:
        for (TkrFormFrame* Frame : All)
            Frame->RoutineCellEdited(Message.ObjectID());
        break;
    case TkrMessage::ResetFilteredGrids:
        for (TkrFormFrame* Frame : All)
            if (Frame->FilterRowShowing())
                Frame->ResetGridList();
        break;
    default:
        break;
    }
}

void TkrForm::ControlChanged(TkrControlChangedEvent& Event)
{
    Event.Answer = nullptr;
    if (UndoUI->GetUndoRedoInProgress())
        return;
    const auto* Reporter = dynamic_cast<const TkrChangeReporter*>(Event.Control);
    if (!Reporter)
        return;
    TUserEdit* Entry = UndoUI->CreateUserEditFromControl(
        Reporter->ChangeKind(), FWindowType, Reporter->ChangeField(), Reporter->ChangeOldValue(),
        Reporter->ChangeNewValue(), Reporter->ChangeSection(Event.Path, Event.HasPath));
    if (Reporter->WantsEntry())
        Event.Answer = Entry;
}

void TkrForm::EntryValue(const TkrEntryValueEvent& Event)
{
    if (Event.Entry)
        Event.Entry->SetNewValue(Event.Value);
}

void TkrForm::SelectControlText(const TkrSelectControlTextEvent& Event)
{
    QWidget* Control = GetIndexedControl(Event.ControlIndex);
    if (!Control)
        return;
    for (TkrFormFrame* Frame : Frames())
        Frame->HideEditor();
    Control->setFocus(Qt::OtherFocusReason);
    const int Start = std::max(0, Event.Start);
    const int Length = std::max(0, Event.Length);
    if (auto* Line = qobject_cast<QLineEdit*>(Control)) {
        Line->setSelection(Start, Length);
    } else if (auto* Plain = qobject_cast<QPlainTextEdit*>(Control)) {
        QTextCursor Cursor = Plain->textCursor();
        Cursor.setPosition(std::min(Start, Plain->document()->characterCount() - 1));
        Cursor.setPosition(std::min(Start + Length, Plain->document()->characterCount() - 1),
                           QTextCursor::KeepAnchor);
        Plain->setTextCursor(Cursor);
        Plain->ensureCursorVisible();
    } else if (auto* Rich = qobject_cast<QTextEdit*>(Control)) {
        QTextCursor Cursor = Rich->textCursor();
        Cursor.setPosition(std::min(Start, Rich->document()->characterCount() - 1));
        Cursor.setPosition(std::min(Start + Length, Rich->document()->characterCount() - 1),
                           QTextCursor::KeepAnchor);
        Rich->setTextCursor(Cursor);
        Rich->ensureCursorVisible();
    }
}

// Keys ----------------------------------------------------------------------------------

bool TkrForm::FocusInTextControl() const
{
    QWidget* Focus = QApplication::focusWidget();
    if (!Focus || Focus->window() != this)
        return false;
    // An in-cell editor sits on the grid's viewport, or on the grid itself.
    for (QWidget* Up = Focus->parentWidget(); Up; Up = Up->parentWidget()) {
        if (qobject_cast<TObjectGrid*>(Up))
            return false;
        if (Up != Focus->parentWidget())
            break;
    }
    // A spin box or an editable combo's line edit counts as its control.
    const QWidget* Control = Focus;
    if (qobject_cast<QLineEdit*>(Focus) && Focus->parentWidget()
        && (qobject_cast<QComboBox*>(Focus->parentWidget()) || qobject_cast<QAbstractSpinBox*>(Focus->parentWidget())))
        Control = Focus->parentWidget();
    return qobject_cast<const QLineEdit*>(Control) || qobject_cast<const QComboBox*>(Control)
           || qobject_cast<const QAbstractSpinBox*>(Control) || qobject_cast<const QPlainTextEdit*>(Control)
           || qobject_cast<const QTextEdit*>(Control);
}

bool TkrForm::FormShortCut(int& Key, int ShiftState)
{
    if (kr::IsFunctionVirtualKey(Key) && FormUI->ProcessPartyShortcut(Key, ShiftState))
        return true;
    if (Key != 0 && !FocusInTextControl()) {
        if (TkrFormFrame* Frame = GetActiveGrid()) {
            int FrameKey = Key;
            const bool CtrlShift = (ShiftState & kr::ssShift) && (ShiftState & kr::ssCtrl) && !(ShiftState & kr::ssAlt);
            if (CtrlShift && Frame->NonTextInput()) {
                if (FrameKey == kr::vkLeft)
                    FrameKey = kr::vkComma;
                else if (FrameKey == kr::vkRight)
                    FrameKey = kr::vkPeriod;
            }
            if (Frame->ProcessShortcut(FrameKey, ShiftState)) {
                Key = FrameKey;
                return true;
            }
        }
    }
    return Key != 0 && FormUI->ProcessShortcut(Key, ShiftState);
}

bool TkrForm::HandleKey(QKeyEvent* Event)
{
    if (KrFormIsModifierKey(Event->key()))
        return false;
    int Key = kr::VirtualKeyFromQtKey(Event->key());
    if (Key == kr::vkNone)
        return false;
    const int Shift = FormUI->ShiftState(Event->modifiers(), QApplication::mouseButtons());
    return FormShortCut(Key, Shift);
}

// Qt's events ---------------------------------------------------------------------------

bool TkrForm::event(QEvent* Event)
{
    const int Type = static_cast<int>(Event->type());
    if (TkrMessageEvent::MessageOf(Event) != 0) {
        if (!UndoUI->IsUpdating())
            HubMessage(*static_cast<TkrMessageEvent*>(Event));
        return true;
    }
    if (Type == static_cast<int>(TkrFormMessage::ControlChanged)) {
        ControlChanged(*static_cast<TkrControlChangedEvent*>(Event));
        return true;
    }
    if (Type == static_cast<int>(TkrFormMessage::EntryValue)) {
        EntryValue(*static_cast<TkrEntryValueEvent*>(Event));
        return true;
    }
    if (Type == static_cast<int>(TkrFormMessage::SelectControlText)) {
        if (!UndoUI->IsUpdating())
            SelectControlText(*static_cast<TkrSelectControlTextEvent*>(Event));
        return true;
    }
    if (Type == static_cast<int>(TkrFormMessage::LocalSettingsChanged)) {
        LocalSettingsChanged();
        return true;
    }
    if (Type == static_cast<int>(TkrFormMessage::HighlightSelect)) {
        const auto* Highlight = static_cast<TkrHighlightSelectEvent*>(Event);
        HighlightSelect(Highlight->Start, Highlight->End);
        return true;
    }
    if (Event->type() == TRefocusEditorEvent::EventType()) {
        if (!UndoUI->IsUpdating()) {
            // Only when the grid frame holding the focus is the active
            // control.
            for (QWidget* W = QApplication::focusWidget(); W && W != this; W = W->parentWidget())
                if (auto* Frame = dynamic_cast<TkrFormFrame*>(W)) {
                    Frame->RefocusEditor();
                    break;
                }
        }
        return true;
    }
    return QDialog::event(Event);
}

void TkrForm::LocalSettingsChanged()
{
    update();
    for (QWidget* Child : findChildren<QWidget*>())
        Child->update();
}

bool TkrForm::eventFilter(QObject* Watched, QEvent* Event)
{
    if ((Event->type() != QEvent::ShortcutOverride && Event->type() != QEvent::KeyPress)
        || !KrFormOwns(this, Watched))
        return QDialog::eventFilter(Watched, Event);
    // A key the focused control leaves goes on to its parents, and this
    // filter sees it again at each: the handler runs at the first only.
    auto* Receiver = static_cast<QWidget*>(Watched);
    const bool Propagating = Event == FLastKeyEvent && Event->type() == FLastKeyType && FLastKeyReceiver
                             && FLastKeyReceiver != Receiver && Receiver->isAncestorOf(FLastKeyReceiver);
    FLastKeyEvent = Event;
    FLastKeyType = Event->type();
    FLastKeyReceiver = Receiver;
    if (Propagating)
        return false;
    auto* Key = static_cast<QKeyEvent*>(Event);
    if (KrFormBoxTakesKey(Receiver, Key)) {
        // The box's own undo, clipboard and selection: never the program's.
        FOverrideKey = 0;
        FOverrideHandled = false;
        return false;
    }
    if (Event->type() == QEvent::ShortcutOverride) {
        // Asked first whether the key is a shortcut: the window's handler
        // runs now, and a key it used neither fires an action nor reaches the
        // control.
        FOverrideKey = Key->key();
        FOverrideHandled = HandleKey(Key);
        if (FOverrideHandled) {
            Event->accept();
            return true;
        }
        return false;
    }
    if (FOverrideKey != 0 && FOverrideKey == Key->key()) {
        const bool Handled = FOverrideHandled;
        FOverrideKey = 0;
        FOverrideHandled = false;
        return Handled;
    }
    FOverrideKey = 0;
    return HandleKey(Key);
}

namespace {

// A control a user types into or picks from.
bool KrFormIsBox(const QWidget* W)
{
    return qobject_cast<const QLineEdit*>(W) || qobject_cast<const QComboBox*>(W)
           || qobject_cast<const QAbstractSpinBox*>(W) || qobject_cast<const QPlainTextEdit*>(W)
           || qobject_cast<const QTextEdit*>(W);
}

bool KrFormTakesFocus(const QWidget* W)
{
    return W->isVisibleTo(W->window()) && W->isEnabled() && (W->focusPolicy() & Qt::TabFocus);
}

} // namespace

void TkrForm::FocusFirstBox()
{
    // A window whose show put the focus in a box keeps it; one left on a
    // button or on nothing (a dialog's first button, a grid window's Close)
    // gets its first box, list or grid in tab order, so typing goes
    // somewhere.
    QWidget* Focus = focusWidget();
    if (Focus && Focus != this && !qobject_cast<QAbstractButton*>(Focus))
        return;
    for (QWidget* W = nextInFocusChain(); W && W != this; W = W->nextInFocusChain()) {
        if (W->window() != this || !KrFormTakesFocus(W)
            || !(KrFormIsBox(W) || qobject_cast<QAbstractItemView*>(W) || qobject_cast<TObjectGrid*>(W)))
            continue;
        W->setFocus(Qt::TabFocusReason);
        return;
    }
    // A window with nothing to type in starts on its first control rather
    // than on the buttons below it.
    if (!Focus || Focus == this || FPanel1->isAncestorOf(Focus))
        for (QWidget* W = FClientArea->nextInFocusChain(); W && W != this; W = W->nextInFocusChain())
            if (FClientArea->isAncestorOf(W) && KrFormTakesFocus(W)) {
                W->setFocus(Qt::TabFocusReason);
                return;
            }
}

void TkrForm::FitComboBoxes()
{
    // Filled by the show, a box is widened to its longest item, up to a
    // width a window can hold beside its labels.
    constexpr int Widest = 420;
    for (QComboBox* Box : findChildren<QComboBox*>()) {
        if (Box->window() != this || Box->count() == 0 || qobject_cast<TObjectGrid*>(Box->parentWidget()))
            continue;
        int Text = 0;
        const QFontMetrics Metrics = Box->fontMetrics();
        for (int i = 0; i < Box->count(); ++i)
            Text = std::max(Text, Metrics.horizontalAdvance(Box->itemText(i)));
        QStyleOptionComboBox Option;
        Option.initFrom(Box);
        Option.editable = Box->isEditable();
        const QSize Needed = Box->style()->sizeFromContents(QStyle::CT_ComboBox, &Option,
                                                             QSize(Text, Metrics.height()), Box);
        const int Width = std::min(Needed.width(), Widest);
        if (Box->minimumWidth() < Width)
            Box->setMinimumWidth(Width);
    }
}

void TkrForm::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    if (Event->spontaneous() || FShown)
        return;
    FShown = true;
    FormShow();
    FitComboBoxes();
    FitToLayout();
    FocusFirstBox();
    // Once the window system has the window, its layouts have their final
    // metrics: fitted again then.
    QTimer::singleShot(0, this, [this] { FitToLayout(); });
}

void TkrForm::FitToLayout()
{
    // A minimum set by hand stops the layout keeping its own, and the boxes
    // widened for their items may need more room than the show gave: the
    // window grows to what its controls need, within the screen's work area,
    // and stays inside it.
    const QScreen* Screen = screen();
    if (!Screen || isMaximized() || isFullScreen())
        return;
    // The controls changed by the show (texts, widened boxes) have asked for
    // a new layout: taken now, so the hint below is the layout's new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QRect Available = Screen->availableGeometry();
    const QSize Needed = minimumSizeHint().boundedTo(Available.size());
    if (Needed.isValid() && (minimumWidth() < Needed.width() || minimumHeight() < Needed.height()))
        setMinimumSize(minimumSize().expandedTo(Needed));
    QSize Size = size().expandedTo(minimumSize());
    // A toolbar asks for no more than its fold-out button, so the layout
    // lets it shrink: the window is widened until each row of toolbars
    // shows all its buttons.
    if (layout())
        layout()->activate();
    int Short = 0;
    for (const QToolBar* Bar : findChildren<QToolBar*>())
        if (const QWidget* Row = Bar->parentWidget(); Row && Bar->isVisibleTo(this) && Row->layout())
            Short = std::max(Short, Row->layout()->sizeHint().width() - Row->width());
    Size.setWidth(std::max(Size.width(), width() + Short));
    Size = Size.boundedTo(Available.size());
    if (Size != size())
        resize(Size);
    const QRect Frame = frameGeometry();
    const int Left = std::clamp(Frame.left(), Available.left(), std::max(Available.left(), Available.right() + 1 - Frame.width()));
    const int Top = std::clamp(Frame.top(), Available.top(), std::max(Available.top(), Available.bottom() + 1 - Frame.height()));
    if (Left != Frame.left() || Top != Frame.top())
        move(Left, Top);
}

void TkrForm::closeEvent(QCloseEvent* Event)
{
    CloseOnce();
    QDialog::closeEvent(Event);
}

void TkrForm::done(int Result)
{
    CloseOnce();
    QDialog::done(Result);
}

void TkrForm::changeEvent(QEvent* Event)
{
    QDialog::changeEvent(Event);
    if (Event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            FormActivate();
        else
            FormDeactivate();
    }
}
