/*
 * Registers the part and bill windows by class name, then passes the hub on to the sibling
 * registrars.
 */
#include "windows/editors/items/itemeditors.h"

#include "windows/editors/items/editbill.h"
#include "windows/editors/items/editpart.h"
#include "windows/editors/items/editpeople.h"
#include "windows/editors/items/editsteps.h"
#include "windows/editors/items/partsubwindows.h"
#include "windows/editors/items/ratesforms.h"
#include "windows/editors/items/smalleditors.h"

namespace kr {

void RegisterItemEditors(TCommandHub& Hub)
{
    // Registration builds no window: the lambda constructs one only when it is called, with the
    // owner it is given.
    RegisterEditWindow(QStringLiteral("TEditPartWindow"),
                       [](QWidget* Owner) { return std::make_unique<TEditPartWindow>(Owner); });
    RegisterEditWindow(QStringLiteral("TEditBillWindow"),
                       [](QWidget* Owner) { return std::make_unique<TEditBillWindow>(Owner); });
    RegisterSmallEditors(Hub);
    RegisterPartSubWindows(Hub);
    RegisterRatesForms(Hub);
    RegisterPeopleEditors(Hub);
    // Takes no hub, because the step windows are entered under their class names only.
    RegisterStepEditors();
}

} // namespace kr
