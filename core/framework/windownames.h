// Window captions and the data type a window's grid shows.
//
// A window's caption follows from its kind; a few captions also name what is
// current (the party, the opponent's budget, the item whose notes show) and
// the windows of one part say which part. The command hub fills in what is
// current; the rules and texts are here so that every caller shares them.
#pragma once

#include "core/framework/datatypes.h"
#include "core/framework/windowtypes.h"

#include <QtCore/QString>

namespace kr {

// What a caption may name besides the window's kind.
struct TWindowNameContext
{
    // The current item's context, after "Notes".
    QString NotesContext;
    // The current party's description and shortcut text.
    QString PartyDescription;
    QString PartyShortcut;
    // The opponent's budget the costs-budget window shows; empty for the
    // bill's own budget.
    bool ShowsOpponentBudget = false;
    QString OpponentBudgetName;
    // The current bill's part count and the current part's number (from 1).
    int PartCount = 0;
    int PartNumber = 0;
    // The work of all parts is shown.
    bool WorkForAllParts = false;
    // The current item is a pending item (pending work belongs to no part).
    bool CurrentIsPending = false;
};

// The caption of a window kind; "Unknown window" for a kind without one.
// Windows of one part are followed, when the bill has more than one part and
// the current item is not pending, by " - Part n", or " - (All Parts)" when
// the work of all parts is shown.
QString FullWindowName(TkrWindowType WindowType, const TWindowNameContext& Context);

// The data type of the list a window's grid shows; dtUnknown for a window
// without one.
TkrDataType WindowListDataType(TkrWindowType WindowType);

} // namespace kr
