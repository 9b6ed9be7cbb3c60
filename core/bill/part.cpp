#include "core/bill/part.h"

const TkrClassInfo& TPart::StaticClass()
{
    return kr::ClassInfoFor<TPart, TKRGlobal>("TPart");
}
const TkrClassInfo& TPart::ClassType() const { return StaticClass(); }

TPart::TPart(TGridObject* aParent)
    : TKRGlobal(aParent), FPartyWork(std::make_unique<TkrDataList>(this, dtPartyWork, true)),
      FProceduralSteps(std::make_unique<TkrDataList>(this, dtProcSteps, true)),
      FVAT(std::make_unique<TVAT>(this))
{
}

TPart::~TPart()
{
    FPartyWork.reset();
    FProceduralSteps.reset();
    FVAT.reset();
}

const TkrClassInfo& TProceduralStep::StaticClass()
{
    return kr::ClassInfoFor<TProceduralStep, TKRGlobal>("TProceduralStep");
}
const TkrClassInfo& TProceduralStep::ClassType() const { return StaticClass(); }

TProceduralStep::TProceduralStep(TGridObject* aParent)
    : TKRGlobal(aParent), FAttendances(std::make_unique<TkrDataList>(this, dtProcStepAtts, true)),
      FDisbursements(std::make_unique<TkrDataList>(this, dtProcStepDisbs, true))
{
}

TProceduralStep::~TProceduralStep()
{
    FAttendances.reset();
    FDisbursements.reset();
}

void TProceduralStep::SetProcType(TStepType Value)
{
    SetField(FProcType, Value, cgcProcType);
}
