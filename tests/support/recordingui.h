// A command hub for tests: installs itself for its lifetime and records the
// calls the model makes on it, in order ("StopCalcThread", "ChangeData",
// "UpdateVisibleCell 3", "UpdateVisibleColumn 1", "UpdateList 5", ...).
// OnCall, when set, runs at each call, so a test can look at the model at
// that moment.
#pragma once

#include "core/framework/ui.h"

#include <QtCore/QStringList>

#include <functional>

class TRecordingUI final : public TUIService
{
public:
    TRecordingUI() { FPrevious = InstallUIService(this); }
    ~TRecordingUI() override { InstallUIService(FPrevious); }

    QStringList Calls;
    std::function<void(const QString&)> OnCall;

    void ChangeData() override
    {
        TUIService::ChangeData();
        Record(QStringLiteral("ChangeData"));
    }
    void UpdateVisibleCell(TGridRowItem*, TkrGridCol ColType, bool) override
    {
        Record(QStringLiteral("UpdateVisibleCell %1").arg(int(ColType)));
    }
    void UpdateVisibleColumn(TkrGridCol ColType) override
    {
        Record(QStringLiteral("UpdateVisibleColumn %1").arg(int(ColType)));
    }
    void UpdateList(TkrDataType dType) override { Record(QStringLiteral("UpdateList %1").arg(int(dType))); }
    void StopCalcThread(bool) override { Record(QStringLiteral("StopCalcThread")); }
    void InitialiseObjects() override { Record(QStringLiteral("InitialiseObjects")); }
    void RefreshPartyWorkWindows() override { Record(QStringLiteral("RefreshPartyWorkWindows")); }
    void CurrentBillPartsChanged() override { Record(QStringLiteral("CurrentBillPartsChanged")); }

private:
    void Record(const QString& Call)
    {
        Calls << Call;
        if (OnCall)
            OnCall(Call);
    }

    TUIService* FPrevious = nullptr;
};
