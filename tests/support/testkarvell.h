// An application-object service for tests: its own local options, presets
// when the test hands some over, and a clock that stands still until moved
// once the test sets it. Installed for the lifetime of the object, the
// previous service restored afterwards.
#pragma once

#include "core/framework/kroptions.h"
#include "core/framework/karvell.h"

#include <cstddef>
#include <type_traits>

class TTestKarvell final : public TKarvellService
{
public:
    TTestKarvell() { FPrevious = InstallKarvellService(this); }
    ~TTestKarvell() override { InstallKarvellService(FPrevious); }
    TTestKarvell(const TTestKarvell&) = delete;
    TTestKarvell& operator=(const TTestKarvell&) = delete;

    TkrOptions& Options() override { return FOptions; }

    // None unless the test sets them (not owned). A whole store answers
    // both; the model's part alone (TkrPresetsBase) only PresetsBase().
    TkrPresets* Presets() override { return FPresets; }
    TkrPresetsBase* PresetsBase() override { return FPresetsBase; }
    template <class T>
    void SetPresets(T* Value)
    {
        FPresetsBase = Value;
        if constexpr (std::is_same_v<std::remove_cv_t<T>, TkrPresets>)
            FPresets = Value;
        else
            FPresets = nullptr;
    }
    void SetPresets(std::nullptr_t)
    {
        FPresets = nullptr;
        FPresetsBase = nullptr;
    }

    // The real time until SetNow; then the time set, moved only by Advance.
    double Now() const override { return FClockSet ? FNow : TKarvellService::Now(); }
    void SetNow(double DateTime)
    {
        FClockSet = true;
        FNow = DateTime;
    }
    void AdvanceMinutes(double Minutes) { SetNow(Now() + Minutes / (24.0 * 60.0)); }

private:
    TKarvellService* FPrevious = nullptr;
    TkrOptions FOptions;
    TkrPresets* FPresets = nullptr;
    TkrPresetsBase* FPresetsBase = nullptr;
    bool FClockSet = false;
    double FNow = 0;
};
