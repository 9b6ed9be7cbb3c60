// The export wizard's "Notes" choice switched on for a test's time, so the
// exports gather the work items' notes.
#pragma once

#include "core/framework/tokenservices.h"

class TNotesOn final : public TExportWizardOptionsService
{
public:
    TNotesOn() { FPrevious = InstallExportWizardOptionsService(this); }
    ~TNotesOn() override { InstallExportWizardOptionsService(FPrevious); }
    TNotesOn(const TNotesOn&) = delete;
    TNotesOn& operator=(const TNotesOn&) = delete;
    bool Notes() const override { return true; }

private:
    TExportWizardOptionsService* FPrevious = nullptr;
};
