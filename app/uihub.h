// The program's command hub as the application installs it: the headless
// hub's flags and clipboard, plus the totals thread of the totals window,
// stopped before every change and started again after it.
#pragma once

#include "core/calc/totals/totalshub.h"
#include "core/framework/ui.h"
#include "export/engine/exportengine.h"

class TUI : public TUIService
{
public:
    TUI() = default;
    ~TUI() override;

    void ChangeData() override;
    void StopCalcThread(bool DontRestart = false) override;
    void UpdateTotals(bool Full) override;

    // What the totals window opens, closes and reads.
    TTotalsHub& Totals() { return FTotals; }

    // Documents: the export engine, and the basic bill of the current bill
    // (nothing without one).
    TExportEngine& ExportEngine() { return FExportEngine; }
    void CreateBasicBill();

private:
    TTotalsHub FTotals;
    TExportEngine FExportEngine;
};
