/*
 * Hands the class records of the pending attendance and pending disbursement to the framework's
 * registry.
 */
#include "windows/editors/editorsdataclasses.h"

#include "core/framework/classinfo.h"
#include "windows/editors/pendingwork.h"

void RegisterEditorsDataClasses()
{
    kr::RegisterClass(TPendingAttendance::StaticClass());
    kr::RegisterClass(TPendingDisbursement::StaticClass());
}
