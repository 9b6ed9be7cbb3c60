#include "app/uihub.h"

#include "core/casefile/current.h"
#include "core/framework/krobj.h"
#include "export/engine/litebilltemplate.h"

TUI::~TUI()
{
    // Nothing may reach the totals or the export engine once they go.
    Uninstall();
    FTotals.Close();
}

void TUI::StopCalcThread(bool DontRestart) { FTotals.StopCalcThread(DontRestart); }
void TUI::StopCalcThreadFor(TkrObj* Changed) { FTotals.StopCalcThreadFor(Changed); }

void TUI::DoUpdateTotals(bool Full) { FTotals.UpdateTotals(Full, VerifyingFile()); }

void TUI::CreateBasicBill()
{
    if (TBill* Bill = Current->Bill())
        kr::ExportLiteBillTemplate(*Bill, FExportEngine);
}
