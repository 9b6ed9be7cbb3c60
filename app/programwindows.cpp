#include "app/programwindows.h"

#include "app/totalsform.h"
#include "app/uihub.h"

void RegisterProgramWindows(TUI& Hub, TProgramWindows& Windows)
{
    RegisterGridWindows(Hub, Windows.GridWindows);
    RegisterTotalsWindow(Hub, Windows.TotalsForm);
    // "Preview" shows the current bill; the action is enabled only with one.
    Hub.RegisterOpener(wtPreview, [&Hub] { Hub.PreviewBill(); });
}
