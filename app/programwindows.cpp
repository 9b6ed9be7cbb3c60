#include "app/programwindows.h"

#include "app/totalsform.h"
#include "app/uihub.h"
#include "windows/case/colourpickform.h"
#include "windows/case/scratchpadform.h"
#include "windows/case/searchdaform.h"
#include "windows/case/searchform.h"
#include "windows/editors/items/itemeditors.h"

TProgramWindows::TProgramWindows() = default;
TProgramWindows::~TProgramWindows() = default;

void RegisterProgramWindows(TUI& Hub, TProgramWindows& Windows)
{
    RegisterGridWindows(Hub, Windows.GridWindows);
    RegisterTotalsWindow(Hub, Windows.TotalsForm);
    // The record edit windows of parts and bills and their value editors.
    kr::RegisterItemEditors(Hub);
    // "Preview" shows the current bill; the action is enabled only with one.
    Hub.RegisterOpener(wtPreview, [&Hub] { Hub.PreviewBill(); });
    Windows.ScanWindows = std::make_unique<TCaseScanWindows>(Hub);
    RegisterSearchWindow(Hub, *Windows.ScanWindows);
    Windows.ScanWindows->Checker().SetSpellerSource([&Hub] { return Hub.Speller(); });
    RegisterSearchDAWindow(Hub, Windows.SearchDA);
    RegisterScratchPadWindow(Hub, Windows.ScratchPad);
    RegisterColourPicker(Hub);
    RegisterPendingWindows(Hub, Windows.PendingWindows);
}
