// The change history: the journal of the file's edits, newest first, with
// the undone ones in grey. Undo and Redo run the journal to the selected
// entry in one go; "Remove Undone Changes" drops the undone entries but the
// file saves; Revert goes back to the copy kept at a save, through the main
// window. None of them runs while the file is being saved.
#pragma once

#include "windows/base/krmodeless.h"

#include <QtCore/QList>
#include <QtCore/QString>

class QPushButton;
class TkrGrid;

namespace kr {

// What the Undo and Redo buttons read and whether they are enabled, for the
// journal's file-save positions, the count of undone entries (Last) and the
// selected position.
struct THistoryButtons
{
    QString UndoCaption;
    bool UndoEnabled = false;
    QString RedoCaption;
    bool RedoEnabled = false;
};
THistoryButtons HistoryButtons(const QList<bool>& FileSaves, int Last, int Selected);

} // namespace kr

class TUserEditForm : public TkrModeless
{
    Q_OBJECT

public:
    explicit TUserEditForm(QWidget* Parent = nullptr);

    TkrGrid* UserEditGrid() const { return FGrid; }
    QPushButton* btUndo() const { return FUndo; }
    QPushButton* btRedo() const { return FRedo; }
    QPushButton* btRemoveUndone() const { return FRemoveUndone; }
    QPushButton* btRevert() const { return FRevert; }

    // The journal position of the grid's current row (-1: none).
    int Selected() const;
    void SelectPosition(int Position);

    void UpdateControls() override;
    void btUndoClick();
    void btRedoClick();
    void btRemoveUndoneClick();
    void btRevertClick();

protected:
    void FormShow() override;

private:
    // The one-row check of Undo and Redo.
    bool OneRowSelected();
    void Reload(int Position);

    TkrGrid* FGrid = nullptr;
    QPushButton* FUndo = nullptr;
    QPushButton* FRedo = nullptr;
    QPushButton* FRemoveUndone = nullptr;
    QPushButton* FRevert = nullptr;
};
