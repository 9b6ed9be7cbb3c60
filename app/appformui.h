// The windows' program-wide keys as the application answers them: the
// function keys pick a party, and the action list's shortcuts run their
// commands from whichever window has the focus.
#pragma once

#include "windows/base/formui.h"

class TMainForm;

class TAppFormUI final : public TFormUIService
{
public:
    // Installed for the object's life.
    explicit TAppFormUI(TMainForm& Form);
    ~TAppFormUI() override;

    bool ProcessShortcut(int& Key, int ShiftState) override;

private:
    TMainForm& FForm;
    TFormUIService* FPrevious = nullptr;
};
