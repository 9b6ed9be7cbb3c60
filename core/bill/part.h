// One part of the bill: its party work and procedural steps.
#pragma once

#include "core/framework/krlist.h"
#include "core/model/global.h"
#include "core/work/vat.h"

#include <memory>

class TPart : public TKRGlobal, public TVATOwner
{
public:
    explicit TPart(TGridObject* aParent = nullptr);
    ~TPart() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // One party-work item per party of the bill, at the party's position.
    TkrDataList* PartyWork() const { return FPartyWork.get(); }
    TkrDataList* ProceduralSteps() const { return FProceduralSteps.get(); }
    // The part's VAT setting; it counts only while the bill's is on.
    TVAT* VAT() const override { return FVAT.get(); }

private:
    std::unique_ptr<TkrDataList> FPartyWork;
    std::unique_ptr<TkrDataList> FProceduralSteps;
    std::unique_ptr<TVAT> FVAT;
};

// The kinds of procedural step, stored by their ordinal values.
enum TStepType : uint8_t {
    stNoAttendance = 0,
    stHearingWithoutCounsel = 1,
    stHearingWithCounsel = 2,
    stConferenceWithoutCounsel = 3,
    stConferenceWithCounsel = 4,
    stAdvocatesMeeting = 5,
    stOtherAttendance = 6,
};

// A procedural step of a part, with its own attendances and disbursements.
class TProceduralStep : public TKRGlobal
{
public:
    explicit TProceduralStep(TGridObject* aParent = nullptr);
    ~TProceduralStep() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TStepType ProcType() const { return FProcType; }
    void SetProcType(TStepType Value);
    TkrDataList* Attendances() const { return FAttendances.get(); }
    TkrDataList* Disbursements() const { return FDisbursements.get(); }

private:
    TStepType FProcType = stNoAttendance;
    std::unique_ptr<TkrDataList> FAttendances;
    std::unique_ptr<TkrDataList> FDisbursements;
};
