/*
 * Runs an edit window over a list of objects and turns its OK into one undo entry. On OK the boxes
 * are checked first, then the entry is recorded while the data is still unchanged, and only then
 * does WriteChanges run, inside one hub update. Number boxes take part by being filled through
 * SetAmountBox or SetTimeBox, which remember the text shown so that only edited boxes are checked.
 * A table of factories by class name and a replaceable answer to the delete question stand beside
 * the class.
 */
#include "windows/base/kreditwindow.h"

#include "hub/commandhub.h"
#include "core/casefile/undohub.h"
#include "core/casefile/useredit.h"
#include "core/framework/karvell.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/prompt.h"
#include "core/framework/shortcuts.h"
#include "windows/base/formmessages.h"
#include "windows/base/formui.h"

#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtCore/QScopeGuard>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <algorithm>

namespace {

// Built on first use, so a factory can be registered from another file's static initialiser
// whatever the order of start-up.
QHash<QString, kr::TEditWindowFactory>& EditWindowFactories()
{
    static QHash<QString, kr::TEditWindowFactory> Factories;
    return Factories;
}

kr::TDeleteAnswerer& DeleteAnswerer()
{
    static kr::TDeleteAnswerer Answerer;
    return Answerer;
}

} // namespace

TkrEditWindow::TkrEditWindow(QWidget* Parent) : TkrModal(Parent) {}

TkrEditWindow::~TkrEditWindow() = default;

void TkrEditWindow::FormShow()
{
    TkrModal::FormShow();
    if (FObList.isEmpty()) {
        // Queued, so the window is rejected from the event loop after this show handler has
        // returned, not in the middle of it.
        QMetaObject::invokeMethod(this, [this] { reject(); }, Qt::QueuedConnection);
        return;
    }
    const int N = static_cast<int>(FObList.size());
    setWindowTitle(windowTitle() + QStringLiteral(" (%1").arg(N) + (N == 1 ? QStringLiteral(" item)") : QStringLiteral(" items)")));
    FEntryRecorded = false;
}

void TkrEditWindow::OKBtnClick()
{
    if (!LeaveFocusedBox() || !CheckAmountBoxes() || !ValidateEdits()) {
        SetModalResult(mrNone);
        return;
    }
    // With no entry and no changes the window closes through the base alone: no undo entry, no hub
    // update, no WriteChanges.
    if (!FEntryRecorded && !AnyChanges()) {
        TkrModal::OKBtnClick();
        return;
    }
    TCommandHub* Hub = InstalledHub();
    if (Hub)
        Hub->BeginUpdate();
    // Runs on leaving the function, after WriteChanges, and on an exception too, so BeginUpdate is
    // not left open; the filtered grids are refreshed once the update has ended.
    const auto Finally = qScopeGuard([Hub] {
        if (Hub) {
            Hub->EndUpdate();
            Hub->UpdateFilteredGrids();
        }
    });
    RecordPreparedEntry();
    TkrModal::OKBtnClick();
    WriteChanges();
}

void TkrEditWindow::RecordPreparedEntry()
{
    // The window writes nothing before this point, so the data as it is now
    // is what undo gives back. Taken now rather than on show, the snapshot
    // costs the opening nothing, and it already holds whatever a sub-window's
    // OK or an edit in a grid opened from here recorded as its own entry:
    // undoing this edit keeps that change.
    if (FEntryRecorded)
        return;
    // Set before the entry is made, so a null result is not tried again; OK then goes on without
    // an entry.
    FEntryRecorded = true;
    if (OwnFieldsEdit())
        FEntry.reset(UndoUI->CreateOwnFieldsEditNotAdded(udEditWindow, FListDataType, FObList, WindowType()));
    else
        FEntry.reset(UndoUI->CreateUserEditNotAdded(udEditWindow, FListDataType, FObList, WindowType()));
    if (!FEntry)
        return;
    FEntry->RemoveLaterEdits();
    if (WindowType() == wtEditPendingAttendance || WindowType() == wtEditPendingDisbursement)
        FEntry->SetExtraInfo(QString::number(SplitRowCount()));
    FEntry->SetCreationDate(Karvell->Now());
    UndoUI->AddUserEdit(std::move(FEntry), false);
}

void TkrEditWindow::ControlChanged(TkrControlChangedEvent& Event)
{
    // A reporting control gets no entry back, since the edits made here are recorded together on
    // OK.
    Event.Answer = nullptr;
}

void TkrEditWindow::SetAmountBox(QLineEdit* Box, const QString& Text, TAmountKind Kind)
{
    // The text goes in before Shown is updated, so a handler of the box's textChanged still finds
    // the old value in AmountBoxShown.
    Box->setText(Text);
    for (TAmountBox& Known : FAmountBoxes)
        if (Known.Box == Box) {
            Known.Shown = Text;
            Known.Kind = Kind;
            return;
        }
    FAmountBoxes.append({Box, Text, Kind});
}

void TkrEditWindow::SetTimeBox(QLineEdit* Box, const QString& Text, std::function<bool(const QString&)> Reads)
{
    // Must come first: it makes the record the loop looks for. It also keeps one record per box,
    // so Reads is moved from just once.
    SetAmountBox(Box, Text, TAmountKind::Time);
    for (TAmountBox& Known : FAmountBoxes)
        if (Known.Box == Box)
            Known.Reads = std::move(Reads);
}

QString TkrEditWindow::AmountBoxShown(const QLineEdit* Box) const
{
    for (const TAmountBox& Known : FAmountBoxes)
        if (Known.Box == Box)
            return Known.Shown;
    return QString();
}

bool TkrEditWindow::IsAmountText(const QString& Text, TAmountKind Kind)
{
    const QString Trimmed = Text.trimmed();
    if (Trimmed.isEmpty())
        return true;
    // One digit anywhere is enough here, so "about 5" passes and "none" does not.
    if (Kind == TAmountKind::Limitation)
        return std::any_of(Trimmed.begin(), Trimmed.end(), [](QChar C) { return C.isDigit(); });
    QString Plain = Trimmed;
    if (Kind == TAmountKind::Percentage) {
        // Text from the first percent sign on is dropped, so "12.5%" is read as 12.5. A leading
        // slash needs a non-zero plain number after it: "/4" passes and "/0" does not.
        if (const qsizetype Sign = Plain.indexOf(QLatin1Char('%')); Sign >= 0)
            Plain.truncate(Sign);
        if (Plain.startsWith(QLatin1Char('/'))) {
            Currency Share;
            return Currency::TryParsePlain(QStringView(Plain).mid(1), Share) && !Share.IsZero();
        }
    }
    // The pound and euro signs and the dollar: what the amount setters drop.
    for (const QChar Sign : {QChar(u'\u00A3'), QChar(u'\u20AC'), QChar(u'$')})
        Plain.remove(Sign);
    Currency Value;
    return TryStrToTypedNumber(Plain, TTypedNumberKind::Money, Value);
}

bool TkrEditWindow::CheckAmountBoxes()
{
    for (const TAmountBox& Known : FAmountBoxes) {
        // Text that still equals what the window put in passes unread, even if the check below
        // would refuse it.
        if (!Known.Box || Known.Box->text() == Known.Shown)
            continue;
        const bool Time = Known.Kind == TAmountKind::Time;
        if (Time ? (!Known.Reads || Known.Reads(Known.Box->text())) : IsAmountText(Known.Box->text(), Known.Kind))
            continue;
        Prompt().ShowMessage(Time ? QStringLiteral("That is not a valid time") : QStringLiteral("That is not a valid amount"),
                             TPromptKind::Warning);
        Known.Box->setFocus(Qt::OtherFocusReason);
        Known.Box->selectAll();
        return false;
    }
    return true;
}

bool TkrEditWindow::ValueKeyState(int ShiftState)
{
    return (ShiftState & kr::ssRightShift) && (ShiftState & kr::ssRightCtrl);
}

void TkrEditWindow::ExpandAbbreviationsKey(const QList<QWidget*>& Boxes, const QString& Plural)
{
    if (FObList.size() > 1) {
        Prompt().ShowMessage(QStringLiteral("Sorry, this function cannot work on multiple ") + Plural,
                             TPromptKind::Warning);
        return;
    }
    QWidget* Focused = focusWidget();
    for (QWidget* Box : Boxes)
        if (Box && Box == Focused) {
            FormUI->ExpandAbbreviationsInComponent(Box, false);
            return;
        }
}

void TkrEditWindow::FormClose()
{
    // OK has taken the entry by now; whatever is left was not kept.
    FEntry.reset();
    TkrModal::FormClose();
}

namespace kr {

void RegisterEditWindow(const QString& ClassName, TEditWindowFactory Factory)
{
    // A second registration under the same name replaces the first.
    EditWindowFactories().insert(ClassName, std::move(Factory));
}

std::unique_ptr<TkrEditWindow> CreateEditWindow(const QString& ClassName, QWidget* Owner)
{
    const auto Found = EditWindowFactories().constFind(ClassName);
    return Found == EditWindowFactories().constEnd() ? nullptr : (*Found)(Owner);
}

bool EditWindowRegistered(const QString& ClassName) { return EditWindowFactories().contains(ClassName); }

void SetDeleteAnswerer(TDeleteAnswerer Answerer)
{
    DeleteAnswerer() = std::move(Answerer);
}

int AskDelete(const QString& Major, const QString& Minor, bool TallMajor, QWidget* Parent)
{
    // Any result other than mrYes counts as no, here and from the dialog.
    if (DeleteAnswerer())
        return DeleteAnswerer()(Major, Minor) == mrYes ? mrYes : mrNo;
    TDeleteDialog Dialog(Parent);
    Dialog.MajorMsgLabel()->setText(Major);
    Dialog.MinorMsgLabel()->setText(Minor);
    if (TallMajor)
        Dialog.MajorMsgLabel()->setMinimumHeight(2 * Dialog.MajorMsgLabel()->fontMetrics().height());
    return Dialog.exec() == mrYes ? mrYes : mrNo;
}

} // namespace kr
