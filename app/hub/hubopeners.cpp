// The windows of the fee earners, counsel and procedural steps, opened
// through the opener each window's folder registers.

#include "app/hub/commandhub.h"

void TCommandHub::ShowFeeEarners()
{
    OpenWindow(wtFeeEarners);
}

void TCommandHub::ShowCounsel()
{
    OpenWindow(wtCounsel);
}

void TCommandHub::ShowProcSteps()
{
    OpenWindow(wtProcSteps);
}

bool TCommandHub::FileIsSaving(bool)
{
    return false;
}
