// The program's command hub as the application installs it: the headless
// hub's answers for every service, plus the totals thread of the totals
// window, stopped before every change and started again after it.
#pragma once

#include "app/hub/commandhub.h"
#include "core/calc/totals/totalshub.h"
#include "export/engine/exportengine.h"

class TUI : public TCommandHub
{
public:
    TUI() = default;
    ~TUI() override;

    void StopCalcThread(bool DontRestart = false) override;
    void StopCalcThreadFor(TkrObj* Changed) override;

    // What the totals window opens, closes and reads.
    TTotalsHub& Totals() { return FTotals; }

    // Documents: the export engine, and the basic bill of the current bill
    // (nothing without one).
    TExportEngine& ExportEngine() { return FExportEngine; }
    void CreateBasicBill();

    // The case file's answers that need widgets: the hourglass over every
    // window, and the list window, while a widgets application runs.
    void SetBusyCursor(bool Busy) override;
    void ShowList(const QString& Caption, const QStringList& Lines, int Width, int Height,
                  const QString& HelpTopic) override;

protected:
    void DoUpdateTotals(bool Full) override;

private:
    TTotalsHub FTotals;
    TExportEngine FExportEngine;
};
