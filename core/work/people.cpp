/*
 * Hands the class info of eight types to kr::RegisterClass in one loop; a further class of this
 * group must join the list to be registered here.
 */
#include "core/work/people.h"

#include "core/work/counsel.h"
#include "core/work/enhancementsettings.h"
#include "core/work/feeearner.h"
#include "core/work/workassignment.h"

void RegisterPeopleClasses()
{
    for (const TkrClassInfo* Info :
         {&TFeeEarner::StaticClass(), &TCounsel::StaticClass(), &TCounselRates::StaticClass(),
          &TGenericAssignment::StaticClass(), &TWorkAssignment::StaticClass(), &TCounselAssignment::StaticClass(),
          &TEnhancementSettings::StaticClass(), &TIndividualEnh::StaticClass()})
        kr::RegisterClass(*Info);
}
