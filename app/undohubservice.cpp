// The edit history's hub in the running application.

#include "app/undohubservice.h"

#include "core/casefile/kroptions.h"
#include "core/casefile/useredit.h"
#include "core/framework/karvell.h"
#include "core/framework/krlist.h"
#include "core/framework/ui.h"

bool TUndoUI::EnableHistory() const
{
    // Read afresh at each call, so a changed setting counts at once.
    return Karvell->Options().EnableHistory();
}

void TUndoUI::UpdateTotals(bool Force)
{
    UI->UpdateTotals(Force);
}

void TUndoUI::ClearUserEdits()
{
    kr::UserEdits().Clear();
    // Reset together with the journal, so the index does not outlive the entries it counted.
    Karvell->SetLastUserEditIndex(0);
}
