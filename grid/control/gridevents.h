// The events through which the object grid asks its owner everything it does
// not know itself, and reports what the user did. Each is a plain callback;
// an unset one is skipped and the grid uses its own default.
#pragma once

#include "core/framework/gridlist.h"
#include "core/framework/gridobject.h"

#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

class QMenu;
class QObject;
class TGridColItem;
class TObjectGrid;

// The kinds of change reported for the undo journal.
enum TGridUndoType : uint8_t {
    gudTextChange = 0,
    gudSortColumn = 1,
    gudSortCreation = 2,
    gudSortUndo = 3,
    gudCopy = 4,
    gudMove = 5,
    gudMoveFromGrid = 6,
};

enum TSortType : uint8_t {
    stColumn = 0,
    stUndo = 1,
    stCreation = 2,
    stVirtual = 3,
};

enum TGridState : uint8_t {
    gsNormal,
    gsSelecting,
    gsRowSizing,
    gsColSizing,
    gsRowMoving,
    gsColMoving,
};

// The draw state of a cell, as bits.
enum TGridDrawStateBit : uint8_t {
    gdSelected = 1,
    gdFocused = 2,
    gdFixed = 4,
};
using TGridDrawState = uint8_t;

struct TObjectGridEvents
{
    template <class... A>
    using Fn = std::function<void(A...)>;

    Fn<TObjectGrid*, int, int> OnColumnMoved;
    Fn<TObjectGrid*, int, int, QRect, TGridDrawState> OnDrawCell;
    Fn<TObjectGrid*, int, int, QString&> OnGetEditText;
    Fn<TObjectGrid*, TGridRowItem*, int, int&, int&> OnGetSpinLimits;
    Fn<TObjectGrid*, int&> OnGetDTCCacheSize;
    std::function<bool(TObjectGrid*, const QList<TGridRowItem*>&)> OnCheckDrop;
    std::function<QString(TObjectGrid*, TGridColItem*)> OnGetFilterString;
    Fn<TObjectGrid*, TGridColItem*, const QString&> OnSetFilterString;
    Fn<TObjectGrid*, int> OnStatusRowClick;
    Fn<TObjectGrid*, TPropertyIndexArray&> OnGetFilterProperties;
    std::function<int(TObjectGrid*, TGridColItem*, bool&)> OnGetComboDropDownHint;
    // No sender: the combo asks through the grid's LookupCode.
    std::function<bool(int, const QString&, QString&)> OnLookupComboKeyCode;
    Fn<TObjectGrid*, bool> OnShowFilter;
    std::function<bool(TObjectGrid*, int)> OnGetBlankZeros;
    std::function<QString(TObjectGrid*, TGridColItem*)> OnGetColumnHeader;
    Fn<TObjectGrid*, TGridRowItem*> OnExpandRow;
    Fn<TObjectGrid*, int, int> OnRowMoved;
    // Declared for owners that connect it; the grid always sorts by its own
    // column comparison and never asks.
    Fn<TObjectGrid*, int, TListSortCompareEx&> OnGetSortProcEvent;
    Fn<TObjectGrid*, int, int, bool&> OnSelectCell;
    Fn<TObjectGrid*> OnSelectRow;
    // The owner stores the value itself; NewText comes back as the stored
    // form (OldText to veto). True: the owner recorded the undo itself.
    std::function<bool(TObjectGrid*, TGridColItem*, TGridRowItem*, const QString&, QString&)> OnSetEditText;
    Fn<TObjectGrid*, TGridUndoType, TGridRowItem*, TGridColItem*, const QString&, const QString&> OnSaveForUndo;
    Fn<TObjectGrid*> OnTopLeftChanged;
    Fn<TObjectGrid*, TGridRowItem*, QMenu*&> OnGetPropertyMenu;
    Fn<TObjectGrid*, int> OnColumnGuideClick;
    Fn<TObjectGrid*, TGridColItem*, QStringList&> OnGetComboItems;
    Fn<TObjectGrid*, TGridColItem*, QStringList&> OnGetEditItems;
    Fn<TObjectGrid*, TGridColItem*, QString&, int&, bool&> OnSetEditItem;
    Fn<QObject*, int, int, TGridColItem*> OnButtonClick;
    Fn<QObject*, int, int, TGridColItem*> OnEditButtonClick;
    Fn<TObjectGrid*, TGridRowItem*> OnCurrentItemChanged;
    Fn<QObject*, TGridColItem*, TGridRowItem*, int, const QString&, bool&> OnComboCloseUp;
    Fn<TObjectGrid*, TGridColItem*, TGridRowItem*, QMenu*, bool&> OnPopUpMenuPopUp;
    Fn<TObjectGrid*, TGridColItem*, TGridRowItem*, Qt::KeyboardModifiers> OnRightClick;
    Fn<TObjectGrid*, TGridColItem*, int&, bool&> OnColumnWidthChanged;
    Fn<TObjectGrid*, TGridColItem*, bool&> OnIsColumnHidden;
    Fn<TObjectGrid*, TGridColItem*, bool&> OnColumnIsWanted;
    Fn<TObjectGrid*, int, QString&> OnGetRowIndex;
    Fn<TObjectGrid*, int&> OnGetRowCurrentItem;
    Fn<TObjectGrid*, TGridColItem*, TGridRowItem*, TColor&> OnGetTextColour;
    Fn<TObjectGrid*, TGridColItem*, TGridRowItem*, TColor&, int&> OnGetCellColour;
    Fn<TObjectGrid*, TGridColItem*, TGridRowItem*, bool&> OnCanEditCell;
    std::function<bool(TObjectGrid*, TGridColItem*)> OnGetEditReadOnly;
    Fn<TObjectGrid*, int&> OnGetRowObject;
    // The list that holds the rows when the grid shows a view of it (a
    // filtered view holds the real list's rows); unset or null: the grid's
    // own list.
    std::function<const TGridList*(TObjectGrid*)> OnGetMemberList;
    Fn<TObjectGrid*, int&> OnGetRowFromObject;
    Fn<TObjectGrid*, TGridColItem*, QString&> OnGetColumnHint;
    Fn<TObjectGrid*, TGridColItem*, TGridRowItem*, QString&> OnGetCellHint;
    Fn<TObjectGrid*, int, int> OnDoubleClickCells;
    Fn<TObjectGrid*, TGridColItem*, bool&> OnCanSortColumn;
    Fn<TObjectGrid*, TGridRowItem*, int> OnItemAdded;

    // The control events the owner connects.
    Fn<QObject*, QChar&> OnKeyPress;
    Fn<TObjectGrid*, int&, Qt::KeyboardModifiers> OnKeyDown;
    Fn<TObjectGrid*> OnClick;
    Fn<QObject*> OnDblClick;
    // Source is the grid the rows come from (this grid itself for a move).
    Fn<TObjectGrid*, TObjectGrid*, bool&> OnDragOver;
    Fn<TObjectGrid*, TObjectGrid*> OnDragDrop;
    Fn<TObjectGrid*> OnEndDrag;
};
