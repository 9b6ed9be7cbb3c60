#include "core/bill/part.h"

#include "core/work/limitation.h"
#include "core/work/summaryassessment.h"

const TkrClassInfo& TPartOptions::StaticClass()
{
    return kr::ClassInfoFor<TPartOptions, TKRPersistent>("TPartOptions");
}
const TkrClassInfo& TPartOptions::ClassType() const { return StaticClass(); }

TPartOptions::TPartOptions(TGridObject* aParent)
    : TKRPersistent(aParent), FStartDate(std::make_unique<TkrDate>(this, true)),
      FEndDate(std::make_unique<TkrDate>(this, true))
{
}

TPartOptions::~TPartOptions()
{
    FStartDate.reset();
    FEndDate.reset();
}

const TkrClassInfo& TPart::StaticClass()
{
    return kr::ClassInfoFor<TPart, TKRGlobal>("TPart");
}
const TkrClassInfo& TPart::ClassType() const { return StaticClass(); }

TPart::TPart(TGridObject* aParent)
    : TKRGlobal(aParent), FPartyWork(std::make_unique<TkrDataList>(this, dtPartyWork, true)),
      FProceduralSteps(std::make_unique<TkrDataList>(this, dtProcSteps, true)),
      FVAT(std::make_unique<TVAT>(this)), FOptions(std::make_unique<TPartOptions>(this)),
      FCLSLimitation(std::make_unique<TLimitation>(this)),
      FIPLimitation(std::make_unique<TLimitation>(this))
{
}

TPart::~TPart()
{
    FPartyWork.reset();
    FProceduralSteps.reset();
    FVAT.reset();
    FOptions.reset();
    FCLSLimitation.reset();
    FIPLimitation.reset();
}

const TkrClassInfo& TProceduralStep::StaticClass()
{
    return kr::ClassInfoFor<TProceduralStep, TKRGlobal>("TProceduralStep");
}
const TkrClassInfo& TProceduralStep::ClassType() const { return StaticClass(); }

TProceduralStep::TProceduralStep(TGridObject* aParent)
    : TKRGlobal(aParent), FAttendances(std::make_unique<TkrDataList>(this, dtProcStepAtts, true)),
      FDisbursements(std::make_unique<TkrDataList>(this, dtProcStepDisbs, true)),
      FSummaryAssessmentDetails(std::make_unique<TSummaryAssessmentDetails>(this))
{
}

TProceduralStep::~TProceduralStep()
{
    FAttendances.reset();
    FDisbursements.reset();
    FSummaryAssessmentDetails.reset();
}

void TProceduralStep::DeleteByCounselAssignment(int Index, bool FreeMem)
{
    FSummaryAssessmentDetails->DeleteByCounselAssignment(Index, FreeMem);
}

void TProceduralStep::DeleteByWorkAssignment(int Index, bool FreeMem)
{
    FSummaryAssessmentDetails->DeleteByWorkAssignment(Index, FreeMem);
}

void TProceduralStep::SetProcType(TStepType Value)
{
    SetField(FProcType, Value, cgcProcType);
}
