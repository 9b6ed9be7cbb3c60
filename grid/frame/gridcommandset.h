// The grid frame's commands that change the list it shows: the row commands
// (add, insert, edit, delete, cut, copy, paste, merge, split, moves, copy
// to and move to), the property toggles, the recording of cell edits for
// undo, the keyboard shortcuts, the routine counts and the grid export.
//
// One set serves each frame; it is made with the frame, connects the
// frame's actions and grid events it answers, and records every change in
// the edit history through the command hub.
#pragma once

#include "core/casefile/useredit.h"
#include "core/framework/datatypes.h"
#include "core/framework/gridcols.h"
#include "grid/control/gridevents.h"
#include "import/cmsio.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <functional>

class QAction;
class TCommandHub;
class TGridColItem;
class TGridRowItem;
class TkrGrid;
class TkrObj;
class TkrPreset;
class TObjectGrid;

class TkrGridCommands : public QObject
{
public:
    explicit TkrGridCommands(TkrGrid& Frame);
    ~TkrGridCommands() override;

    // The set of a frame.
    static TkrGridCommands* Of(const TkrGrid& Frame);

    // --- Row commands (gridrowcommands.cpp) ---------------------------------
    void aAddItemExecute();
    void aInsertitemExecute();
    void aEditItemExecute();
    void aDeleteItemExecute();
    void aCutExecute();
    void aCopyExecute();
    void aPasteExecute();
    void aMergeExecute();
    void aSplitExecute();
    void aMoveUpExecute();
    void aMoveDownExecute();
    // The Copy To / Move To items: a location (list data type) or a part
    // (its position).
    void CopyToLocationClick(TkrDataType Location);
    void MoveToLocationClick(TkrDataType Location);
    void CopyToPartClick(int PartPos);
    void MoveToPartClick(int PartPos);

    // --- Property toggles (gridpropertycommands.cpp) ------------------------
    // Runs the property action of that name on the selection.
    void RunProperty(const QString& Action);
    // The export keys of the properties that are on for the row (-1: none).
    QString RowPropertyKeys(int Row);

    // --- Cell edits and undo (gridcelledits.cpp) -----------------------------
    // An entry made, with its bill snapshot, not yet in the journal; none
    // with the history off.
    TUserEdit* MakeUserEdit(TUndoType Kind, TGridRowItem* Row, TGridColItem* Col, const QString& OldValue,
                            const QString& NewValue, const QString& Location);
    // The same, added to the journal: the entry kept, or none while the bill
    // is saved, an undo or redo or a completion runs.
    TUserEdit* SaveForUndo(TUndoType Kind, TGridRowItem* Row, TGridColItem* Col, const QString& OldValue,
                           const QString& NewValue, const QString& Location, bool MergeAllowed);
    TUserEdit* SaveForUndoPreSort(TGridUndoType Kind, TGridColItem* Col);

    // --- Keys (gridshortcuts.cpp) ---------------------------------------------
    bool ProcessShortcut(int& Key, int ShiftState);
    // Opens the window that edits the data behind a column kind.
    void OpenColumnWindow(TkrGridCol ColType);

    // --- Routine counts (gridroutinecounts.cpp) --------------------------------
    void SetRoutines(TkrGridCol ColType, TGridRowItem* Row, bool Remove, bool Coding);
    void GetSpinLimitsForRoutines(bool Phase, TGridRowItem* Row, TkrGridCol ColType, int& Lowest, int& Highest);

    // "Set Index for items of same date".
    void SetDateIndexMenuClick();
    // "Mark Assessed As Drawn": the selected disbursements, all or only
    // those not yet assessed.
    void MarkAssessedAsDrawnMenuClick();
    // Answers the question of which to mark in place of the window (tests).
    std::function<int()> MarkAssessedQuestion;

    // --- Export and characters (gridexport.cpp) ----------------------------------
    void aExportGridExecute();
    void aCharMapExecute();
    // The file name proposed for the output: the case file's name without
    // its extension, " - " and the window's caption, without the characters
    // no file name may hold.
    QString ProposedOutputFileName() const;
    // The cells the grid shows (the header row first), with the notes of
    // recorded items when the properties column shows.
    QList<TGridDataCell> GridDataCells();
    // Chooses the output file given the proposed name (empty: cancelled);
    // without one, a save dialog in the documents folder.
    std::function<QString(const QString& Proposed)> SelectGridOutputFile;

    // The selected objects that are data objects, in the selection's order.
    QList<TkrObj*> Selection() const;

private:
    void ConnectActions();
    void ConnectGridEvents();
    TCommandHub* Hub() const;
    // The hub says the file is saving (with its warning).
    bool Saving() const;
    void AddOrInsert(bool Insert);
    void MoveOrCopy(bool Copy, const std::function<bool(QList<TkrObj*>&)>& Run);
    bool OpenColumnWindowByKey(int Key);
    // Shift+Enter in the current cell; true when it completed something.
    bool Complete(bool CtrlHeld);
    // A code typed into a combo cell of that kind: its decoded text (or, for
    // no code, the hint of the codes); true while the code is or begins a
    // valid one.
    bool FGridLookupComboKeyCode(int ColType, const QString& Code, QString& DecodedString);
    // Puts the completed text into the open editor (over its selection, or
    // all of it) and stores it as the cell's value; without an editor the
    // row takes it directly.
    void StoreEditorText(TGridRowItem* Row, TGridColItem* Col, const QString& Text, bool SelectionOnly);
    // The grid's events (gridcelledits.cpp)
    bool FGridOnSetEditText(TGridColItem* Col, TGridRowItem* Row, const QString& OldText, QString& NewText);
    // Whether a typed text may reach the row: a figure column takes only a
    // figure in its range (or one of its words), a time column a time. A
    // refused text is told to the user once, here, whatever the row's setter
    // would do with it.
    bool TypedTextAccepted(int ColType, TGridRowItem* Row, const QString& Text);
    void FGridSaveForUndo(TGridUndoType Kind, TGridRowItem* Row, TGridColItem* Col, const QString& OldValue,
                          const QString& NewValue);
    void FGridSetEditItem(TGridColItem* Col, QString& ItemText, int& ItemIndex);
    void FGridKeyPress(QChar& Key);
    void FGridRightClick(TGridColItem* Col, TGridRowItem* Row, Qt::KeyboardModifiers Modifiers);
    // Editing and dropping rules (gridcellrules.cpp)
    void ConnectCellRules();
    void FGridCanEditCell(TGridColItem* Col, TGridRowItem* Row, bool& CanEdit);
    bool FGridCheckDrop(const QList<TGridRowItem*>& Dragged);
    void FGridDragOver(TObjectGrid* Source, bool& Accept);
    void FGridComboCloseUp(TGridColItem* Col, int Index, const QString& Value, bool& ValidateNow);

    TkrGrid& F;
};

namespace kr {
// Makes the command set of a frame (called as the frame is made).
void AttachGridCommands(TkrGrid& Frame);
} // namespace kr
