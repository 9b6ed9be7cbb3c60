// The command hub's export counters for a test or a benchmark that runs an
// export without the hub: the item and schedule numbers count up from one
// and start again when an export resets them. Installed for its lifetime.
#pragma once

#include "core/framework/tokenservices.h"

#include <QtCore/QString>

class TCountingExportNumbers final : public TExportNumberService
{
public:
    TCountingExportNumbers() { FPrevious = InstallExportNumberService(this); }
    ~TCountingExportNumbers() override { InstallExportNumberService(FPrevious); }
    TCountingExportNumbers(const TCountingExportNumbers&) = delete;
    TCountingExportNumbers& operator=(const TCountingExportNumbers&) = delete;

    QString NextExportNumberStr() override { return QString::number(++FItem); }
    QString CurrentExportNumberStr() const override { return QString::number(FItem); }
    QString NextExportScheduleNumberStr() override { return QString::number(++FSchedule); }
    QString CurrentExportScheduleNumberStr() const override { return QString::number(FSchedule); }
    void ResetExportScheduleNumber() override { FSchedule = 0; }
    void ResetExportNumbers() override { FItem = FSchedule = 0; }

private:
    int FItem = 0;
    int FSchedule = 0;
    TExportNumberService* FPrevious = nullptr;
};
