// An application-object service for tests: its own local options, installed
// for the lifetime of the object, the previous service restored afterwards.
#pragma once

#include "core/casefile/kroptions.h"
#include "core/framework/karvell.h"

class TTestKarvell final : public TKarvellService
{
public:
    TTestKarvell() { FPrevious = InstallKarvellService(this); }
    ~TTestKarvell() override { InstallKarvellService(FPrevious); }
    TTestKarvell(const TTestKarvell&) = delete;
    TTestKarvell& operator=(const TTestKarvell&) = delete;

    TkrOptions& Options() override { return FOptions; }

private:
    TKarvellService* FPrevious = nullptr;
    TkrOptions FOptions;
};
