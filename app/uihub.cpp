#include "app/uihub.h"

#include "core/casefile/current.h"
#include "export/engine/litebilltemplate.h"

TUI::~TUI() { FTotals.Close(); }

void TUI::ChangeData()
{
    TUIService::ChangeData();
    FTotals.ChangeData(VerifyingFile());
}

void TUI::StopCalcThread(bool DontRestart) { FTotals.StopCalcThread(DontRestart); }

void TUI::UpdateTotals(bool Full) { FTotals.UpdateTotals(Full, VerifyingFile()); }

void TUI::CreateBasicBill()
{
    if (TBill* Bill = Current->Bill())
        kr::ExportLiteBillTemplate(*Bill, FExportEngine);
}
