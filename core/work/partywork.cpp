#include "core/work/partywork.h"

#include "core/model/modelclasses.h"
#include "core/work/attendance.h"
#include "core/work/disbursement.h"
#include "core/work/limitation.h"
#include "core/work/people.h"
#include "core/work/summaryassessment.h"
#include "core/work/vat.h"

const TkrClassInfo& TPartyWork::StaticClass()
{
    return kr::ClassInfoFor<TPartyWork, TKRWork>("TPartyWork");
}
const TkrClassInfo& TPartyWork::ClassType() const { return StaticClass(); }

TPartyWork::TPartyWork(TGridObject* aParent) : TKRWork(aParent) {}

void RegisterWorkClasses()
{
    RegisterModelClasses();
    kr::RegisterClass(TPartyWork::StaticClass());
    kr::RegisterClass(TVAT::StaticClass());
    kr::RegisterClass(TLimitation::StaticClass());
    kr::RegisterClass(TSummaryAssessmentDetails::StaticClass());
    RegisterPeopleClasses();
    RegisterDisbursementClasses();
    RegisterAttendanceClasses();
}
