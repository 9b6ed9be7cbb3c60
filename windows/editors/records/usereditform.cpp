/*
 * Lists the journal of edits in a grid and runs undo or redo until the selected entry is reached.
 * Positions count from the newest entry at 0, and Karvell->LastUserEditIndex() is the number of
 * undone entries at the top, so it is also the position of the next entry to undo. HistoryButtons
 * turns that number, the selection and the file-save flags into captions, and UpdateControls puts
 * them on the buttons. The click handlers read the caption back to tell a move of the selection
 * from real work, so the captions must be kept in step with the selection.
 */
#include "windows/editors/records/usereditform.h"

#include "hub/commandhub.h"
#include "hub/dispatch.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/undohub.h"
#include "core/casefile/useredit.h"
#include "core/framework/karvell.h"
#include "core/framework/krlist.h"
#include "core/framework/prompt.h"
#include "grid/frame/krgrid.h"

#include <QtCore/QDateTime>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>

#include <cmath>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QPushButton>

namespace kr {

// Undone entries lie at 0 to Last - 1 and those still in force start at Last. Captions number the
// entries from 1. An empty journal or a selection out of range gives blank, disabled buttons.
THistoryButtons HistoryButtons(const QList<bool>& FileSaves, int Last, int Selected)
{
    THistoryButtons B;
    const int Count = int(FileSaves.size());
    if (Count == 0 || Selected < 0 || Selected >= Count)
        return B;
    // Out-of-range positions count as no save, so the neighbours of the first and last rows can be
    // asked for freely.
    const auto Save = [&FileSaves](int i) { return i >= 0 && i < FileSaves.size() && FileSaves[i]; };

    // An entry already undone, or a file save, cannot be undone itself, so the button steps to the
    // next older row instead, except on the last row.
    if (Selected < Last || Save(Selected)) {
        B.UndoCaption = QStringLiteral("Move Down");
        B.UndoEnabled = Selected != Count - 1;
    } else {
        int i = Last;
        // File saves at the start of the range are left out of the caption: with Last 0, a save at
        // 0 and Selected 2, i stops at 1 and the text is "Undo Items 2-3".
        while (i < Selected && Save(i))
            ++i;
        B.UndoCaption = i == Selected ? QStringLiteral("Undo Item ") + QString::number(i + 1)
                                      : QStringLiteral("Undo Items ") + QString::number(i + 1) + u'-' +
                                            QString::number(Selected + 1);
        B.UndoEnabled = Selected >= i;
    }

    // Redo becomes a move when the selection is below the next entry to undo, when nothing is
    // undone, or when the entry it would redo is a file save.
    const bool MoveUp = Last < Selected || (Selected == 0 && Last == 0) || (Selected == Last && Save(Selected - 1)) ||
                        (Selected < Last && Save(Selected));
    if (MoveUp) {
        B.RedoCaption = QStringLiteral("Move Up");
        B.RedoEnabled = Selected > 0;
    } else if (Selected == Last) {
        // On the first entry in force, redo takes the row above it. Its position is Selected - 1,
        // so its number counted from 1 is Selected: Last 2 and Selected 2 give "Redo Item 2".
        B.RedoCaption = QStringLiteral("Redo Item ") + QString::number(Selected);
        B.RedoEnabled = true;
    } else {
        // Redo runs upwards from the oldest undone entry, so the higher number comes first: Last 3
        // and Selected 0 without saves give "Redo Items 3-1".
        int i = Last - 1;
        while (i > Selected && Save(i))
            --i;
        B.RedoCaption = i == Selected ? QStringLiteral("Redo Item ") + QString::number(Selected + 1)
                                      : QStringLiteral("Redo Items ") + QString::number(i + 1) + u'-' +
                                            QString::number(Selected + 1);
        B.RedoEnabled = i >= Selected;
    }
    if (!B.UndoEnabled)
        B.UndoCaption.clear();
    if (!B.RedoEnabled)
        B.RedoCaption.clear();
    return B;
}

} // namespace kr

namespace {

QList<bool> FileSavePositions()
{
    QList<bool> Saves;
    TkrDataList& Journal = Karvell->UserEdits();
    for (int i = 0; i < Journal.Count(); ++i) {
        auto* Entry = dynamic_cast<TUserEdit*>(Journal.GetItem(i));
        // An item that is not a TUserEdit still adds a false, which keeps the flags aligned with
        // the journal positions.
        Saves << (Entry && Entry->UndoType() == udFileSave);
    }
    return Saves;
}

// A stored date-time (days since 30 December 1899, local time).
QDateTime DateTimeOf(double Days)
{
    const QDateTime Epoch(QDate(1899, 12, 30), QTime(0, 0));
    // A day has 86,400,000 milliseconds, so 0.5 adds 43,200,000. Rounding stops a fraction that a
    // double holds slightly low from losing a millisecond.
    return Epoch.addMSecs(static_cast<qint64>(std::llround(Days * 86400000.0)));
}

// With no hub installed nothing counts as being saved.
bool RefusedWhileSaving()
{
    TCommandHub* Hub = InstalledHub();
    return Hub && Hub->FileIsSaving(true);
}

} // namespace

TUserEditForm::TUserEditForm(QWidget* Parent) : TkrModeless(Parent)
{
    auto* Layout = new QVBoxLayout(ClientArea());
    Layout->setContentsMargins(0, 0, 0, 0);
    FGrid = new TkrGrid(ClientArea(), QStringLiteral("UserEditGrid"));
    Layout->addWidget(FGrid, 1);
    auto* Buttons = static_cast<QBoxLayout*>(Panel1()->layout());
    int At = 0;
    for (auto [Btn, Name, Caption] : {std::tuple{&FUndo, "btUndo", "Undo"}, std::tuple{&FRedo, "btRedo", "Redo"},
                                      std::tuple{&FRemoveUndone, "btRemoveUndone", "Remove Undone Changes"},
                                      std::tuple{&FRevert, "btRevert", "Revert"}}) {
        *Btn = new QPushButton(QString::fromLatin1(Caption), Panel1());
        (*Btn)->setObjectName(QString::fromLatin1(Name));
        // Counting up from 0 puts the four buttons, in list order, before whatever the panel's
        // layout already holds.
        Buttons->insertWidget(At++, *Btn);
    }
    connect(FUndo, &QPushButton::clicked, this, [this] { btUndoClick(); });
    connect(FRedo, &QPushButton::clicked, this, [this] { btRedoClick(); });
    connect(FRemoveUndone, &QPushButton::clicked, this, [this] { btRemoveUndoneClick(); });
    connect(FRevert, &QPushButton::clicked, this, [this] { btRevertClick(); });
    resize(900, 420);
}

void TUserEditForm::FormShow()
{
    SetCommonName(QStringLiteral("User Edits Window"));
    FGrid->SetDefaultMultiSelectMode(true);
    TkrModeless::FormShow();
    FGrid->Initialise();
    FGrid->ResetGridList();
    FGrid->SetFirstColumn();
    UpdateControls();
}

int TUserEditForm::Selected() const
{
    // The row is matched by its object, so the answer is a journal position and not a grid row
    // number.
    auto* Entry = dynamic_cast<TkrObj*>(FGrid->CurrentRowObject());
    return Entry ? Karvell->UserEdits().IndexOf(Entry) : -1;
}

void TUserEditForm::SelectPosition(int Position)
{
    const int Count = Karvell->UserEdits().Count();
    // With no entries the upper bound below would be -1, and std::clamp needs its bounds in order.
    if (Count == 0)
        return;
    FGrid->SetSingleSelection();
    FGrid->SetRowR(std::clamp(Position, 0, Count - 1));
    UpdateControls();
}

void TUserEditForm::UpdateControls()
{
    TkrModeless::UpdateControls();
    const int Selected = this->Selected();
    TkrDataList& Journal = Karvell->UserEdits();
    // Without a bill there is nothing to undo or revert, so this returns before the journal's
    // state is turned into captions.
    if (!Current->Bill()) {
        for (QPushButton* Btn : {FUndo, FRedo, FRemoveUndone, FRevert})
            Btn->setEnabled(false);
        FUndo->setText(QString());
        FRedo->setText(QString());
        return;
    }
    FRemoveUndone->setEnabled(true);
    auto* Entry = Selected >= 0 ? dynamic_cast<TUserEdit*>(Journal.GetItem(Selected)) : nullptr;
    const QString Path = Current->MyFile() ? Current->MyFile()->Filename() : QString();
    // Revert is offered just for a save kept under another name than the open file. The name is
    // compared both as an absolute path and as held, ignoring case.
    FRevert->setEnabled(Entry && Entry->UndoType() == udFileSave &&
                        QString::compare(Entry->NewValue(), QFileInfo(Path).absoluteFilePath(), Qt::CaseInsensitive) != 0 &&
                        QString::compare(Entry->NewValue(), Path, Qt::CaseInsensitive) != 0);
    const kr::THistoryButtons B = kr::HistoryButtons(FileSavePositions(), Karvell->LastUserEditIndex(), Selected);
    FUndo->setText(B.UndoCaption);
    FUndo->setEnabled(B.UndoEnabled);
    FRedo->setText(B.RedoCaption);
    FRedo->setEnabled(B.RedoEnabled);
}

bool TUserEditForm::OneRowSelected()
{
    if (FGrid->SelectedCount() <= 1)
        return true;
    Prompt().ShowMessage(QStringLiteral("This operation does not work when more than 1 item is selected."),
                         TPromptKind::Warning);
    return false;
}

void TUserEditForm::Reload(int Position)
{
    FGrid->ReloadGrid();
    SelectPosition(Position);
}

void TUserEditForm::btUndoClick()
{
    if (RefusedWhileSaving() || !OneRowSelected())
        return;
    const int Selected = this->Selected();
    const int Count = Karvell->UserEdits().Count();
    // The caption decides the action, so the word "Move" here must match the captions made by
    // HistoryButtons.
    if (FUndo->text().contains(QStringLiteral("Move"))) {
        if (Selected + 1 < Count)
            SelectPosition(Selected + 1);
        return;
    }
    if (!Current->Bill() || Selected < 0)
        return;
    FGrid->BeginUpdate();
    int Last = std::clamp(Karvell->LastUserEditIndex(), 0, Count);
    // The clamped index is stored back so that UndoNext and this loop start from the same
    // position.
    Karvell->SetLastUserEditIndex(Last);
    // Each successful step is expected to raise the index. With Last 0 and Selected 2 three steps
    // run, and the loop ends at Last 3. A failed step leaves by break, so that EndUpdate still
    // runs.
    while (Selected >= Last && Last < Count) {
        if (!UndoUI->UndoNext()) {
            Prompt().ShowMessage(QStringLiteral("Failed to Undo item ") + QString::number(Last + 1),
                                 TPromptKind::Error);
            break;
        }
        Last = Karvell->LastUserEditIndex();
    }
    FGrid->EndUpdate();
    const int NewCount = Karvell->UserEdits().Count();
    // When the run got past the selection, the next entry to undo is selected, or the last row if
    // all are undone. After a failure the selection stays where it was.
    Reload(Selected < Last ? std::min(Last, NewCount - 1) : Selected);
}

void TUserEditForm::btRedoClick()
{
    if (RefusedWhileSaving() || !OneRowSelected())
        return;
    const int Selected = this->Selected();
    if (FRedo->text().contains(QStringLiteral("Move"))) {
        if (Selected > 0)
            SelectPosition(Selected - 1);
        return;
    }
    if (!Current->Bill() || Selected < 0)
        return;
    FGrid->BeginUpdate();
    const int Count = Karvell->UserEdits().Count();
    int Last = std::clamp(Karvell->LastUserEditIndex(), 0, Count);
    Karvell->SetLastUserEditIndex(Last);
    // The test lets Last equal Selected, since redo from the first entry in force takes the row
    // above it.
    while (Last >= Selected && Last > 0) {
        const int Position = Last - 1;
        if (!UndoUI->RedoNext()) {
            Prompt().ShowMessage(QStringLiteral("Failed to Redo item ") + QString::number(Last), TPromptKind::Error);
            break;
        }
        Last = Karvell->LastUserEditIndex();
        // Stops once the selected entry is redone. With Last 3 and Selected 1, positions 2 and 1
        // are redone; without this check Last 1 would pass the loop test and position 0 would be
        // redone too.
        if (Position <= Selected)
            break;
    }
    FGrid->EndUpdate();
    // The inner max keeps the clamp's bounds in order for an empty journal.
    Reload(std::clamp(Karvell->LastUserEditIndex(), 0, std::max(0, Karvell->UserEdits().Count() - 1)));
}

void TUserEditForm::btRemoveUndoneClick()
{
    if (RefusedWhileSaving())
        return;
    UndoUI->RemoveUndoneEdits();
    Reload(0);
}

void TUserEditForm::btRevertClick()
{
    if (RefusedWhileSaving())
        return;
    const int Selected = this->Selected();
    auto* Entry = Selected >= 0 ? dynamic_cast<TUserEdit*>(Karvell->UserEdits().GetItem(Selected)) : nullptr;
    // The entry is checked again here, so a call that does not come through the button cannot
    // revert to an ordinary edit.
    if (!Entry || Entry->UndoType() != udFileSave)
        return;
    // The date and time as they are written in England and Wales.
    const QString When = QLocale(QLocale::English, QLocale::UnitedKingdom)
                             .toString(DateTimeOf(Entry->FileDate()), QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    if (Prompt().Ask(QStringLiteral("Are you sure you want to revert to the file ") + Entry->NewValue() +
                         QStringLiteral(", dated ") + When + QLatin1Char('\n') +
                         QStringLiteral("Subsequent changes will be lost!"),
                     TPromptKind::Confirmation, {TPromptAnswer::Yes, TPromptAnswer::No},
                     TPromptAnswer::No) != TPromptAnswer::Yes)
        return;
    // The message carries the journal position, not the entry, and is addressed to the main window
    // alone. With no hub a Yes does nothing.
    if (TCommandHub* Hub = InstalledHub())
        Hub->Dispatch().Post(TkrMessage::RevertToFile, Selected, 0, [](THubWindow& W) { return W.IsMainWindow(); });
}
