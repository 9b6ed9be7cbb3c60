#include "app/uihub.h"

TUI::~TUI() { FTotals.Close(); }

void TUI::ChangeData()
{
    TUIService::ChangeData();
    FTotals.ChangeData(VerifyingFile());
}

void TUI::StopCalcThread(bool DontRestart) { FTotals.StopCalcThread(DontRestart); }

void TUI::UpdateTotals(bool Full) { FTotals.UpdateTotals(Full, VerifyingFile()); }
