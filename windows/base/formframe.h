// What a window sees of a grid frame it hosts.
//
// The window base finds its frames among its child widgets by this
// interface, in the order the widgets were made, and drives them: their
// stored settings on show and close, their open cells on deactivation, the
// hub's messages, the window's shortcut keys. A frame implements what it
// does; every operation has a default that does nothing, so a frame that
// knows no settings or messages is hosted all the same.
#pragma once

#include "core/framework/datatypes.h"
#include "core/framework/gridcols.h"

#include <cstdint>

class QWidget;
class THubGrid;
class TWindowOptions;

class TkrFormFrame
{
public:
    virtual ~TkrFormFrame();

    // --- Identity ---------------------------------------------------------
    // The frame's widget (a child of the window).
    virtual QWidget* FrameWidget() = 0;
    // The frame as the hub knows it (the hub's current grid); null when the
    // frame is not a grid.
    virtual THubGrid* FrameHubGrid() { return nullptr; }
    // The data type of the list the frame shows.
    virtual TkrDataType FrameListDataType() const { return dtUnknown; }

    // --- The window's life ------------------------------------------------
    // Applies the frame's stored settings among the window's (null when the
    // window has none yet).
    virtual void ApplySettings(TWindowOptions* /*FormSettings*/) {}
    // Stores the frame's settings among the window's.
    virtual void SaveSettings(TWindowOptions* /*FormSettings*/) {}
    // The screen density changed (pixels per inch).
    virtual void SetToolbarSize(int /*DPI*/) {}
    // The window closes.
    virtual void Closing() {}
    // Stores the text of an open cell editor; Deactivated when the window
    // loses the focus.
    virtual void SaveCurrentCell(bool /*Deactivated*/) {}
    virtual void KillHint() {}
    // The window became active with this frame the active one.
    virtual void ActivateEditor() {}
    // The cell editor is closed (another control takes the focus).
    virtual void HideEditor() {}
    // The in-cell editor is hidden and shown again, so it takes the focus.
    virtual void RefocusEditor() {}
    virtual void Commit() {}
    virtual void CleanUp() {}
    // The funding flags of the window changed.
    virtual void CLSIPRefresh() {}
    // Fits the columns to the frame (the window's control update).
    virtual void ColumnsWidth() {}

    // --- The hub's messages -----------------------------------------------
    // The cell of the object with that ID in that column (ID 0: the whole
    // grid).
    virtual void InvalidateGridField(uint32_t /*ObjectID*/, TkrGridCol /*ColType*/) {}
    virtual void RefreshColType(TkrGridCol /*ColType*/) {}
    virtual void ReloadGrid() {}
    // The rows of the object with that ID.
    virtual void RedrawObjectRows(uint32_t /*ObjectID*/) {}
    virtual void ShowCurrentObject() {}
    // The lists of that data type were rebuilt.
    virtual void ListUpdated(TkrDataType /*DataType*/) {}
    // The rows of the list are read again (the routine and fee-earner
    // lists).
    virtual void ReloadRows() {}
    // A routine cell of the object with that ID was edited.
    virtual void RoutineCellEdited(uint32_t /*ObjectID*/) {}
    // Selection by the hub: a single selection for Index below 0, else the
    // row at Index + 1 added to the selection.
    virtual void SetSingleSelection() {}
    virtual void AddToSelection(int /*Row*/) {}
    virtual void ResetGridList() {}
    virtual bool FilterRowShowing() const { return false; }

    // --- Keys -------------------------------------------------------------
    // The grid takes keys that are no text (Ctrl+Shift+Left and Right then
    // stand for the comma and period keys).
    virtual bool NonTextInput() const { return false; }
    // A shortcut key (virtual-key code) with the modifier state; true when
    // the frame handled it. The frame may change the key (a used party
    // shortcut is cleared to 0).
    virtual bool ProcessShortcut(int& /*Key*/, int /*ShiftState*/) { return false; }

    // --- Highlights ---------------------------------------------------------
    // Selects the cell of item ItemIdx in that column for a highlight; the
    // width the window needs to show it, or 0.
    virtual int SelectCellForHighlight(int /*ItemIdx*/, TkrGridCol /*ColType*/) { return 0; }
};
