// The edit history's hub in the running application: changes are journalled
// while the local setting says so, an undo asks the totals for a fresh
// calculation, and switching the history on or off empties the journal.
#pragma once

#include "core/casefile/undohub.h"

class TUndoUI final : public TUndoUIService
{
public:
    TUndoUI() = default;

    bool EnableHistory() const override;
    void UpdateTotals(bool Force) override;

    // Empties the journal (the history was switched on or off).
    static void ClearUserEdits();
};
