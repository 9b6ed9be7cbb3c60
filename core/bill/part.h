// One part of the bill: its party work, procedural steps and limitations.
#pragma once

#include "core/bill/partoptions.h"
#include "core/framework/krlist.h"
#include "core/model/krdate.h"
#include "core/model/linkedlist.h"
#include "core/model/global.h"
#include "core/model/rates.h"
#include "core/work/disbursement.h"
#include "core/work/attlist.h"
#include "core/work/timedattendance.h"
#include "core/work/partywork.h"
#include "core/work/vat.h"

#include <cstdint>

#include <memory>

class TCosts;
class TDisbursementList;
class TPartyWork;
class TPartyWorkList;
class TLimitation;
class TSummaryAssessmentDetails;

class TPart : public TKRGlobal, public TVATOwner, public TDateOwner, public TRatesPart, public TLinkedPart,
              public TDisbursementPart, public TPartyWorkPart, public TAttendancePart
{
public:
    explicit TPart(TGridObject* aParent = nullptr);
    ~TPart() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // One party-work item per party of the bill, at the party's position.
    TPartyWorkList* PartyWork() const { return FPartyWork.get(); }
    // The party work at the party's position, or null.
    TPartyWork* PartyWorkAt(int PartyIndex) const;
    // The costs of assessment of the part.
    TCosts* Costs() const { return FCosts.get(); }
    // Minutes of the part's party work.
    int32_t TotalTime() const;
    // The step made for a version-2 party treated as advocacy.
    TGridItem* AddAdvocacyStep(const QString& Description) override;
    TAttendanceList* StepAttendances(TGridItem* Step) const override;
    TDisbursementList* StepDisbursements(TGridItem* Step) const override;
    void DeleteStep(TGridItem* Step) override;
    TPartyWorkList* PartPartyWork() const override { return FPartyWork.get(); }
    TkrDataList* ProceduralSteps() const { return FProceduralSteps.get(); }
    // The part's VAT setting; it counts only while the bill's is on.
    TVAT* VAT() const override { return FVAT.get(); }
    TPartOptions* Options() const { return FOptions.get(); }
    // Dates typed into the part's work are checked against these.
    const TkrDate* PartStartDate() const override { return FOptions->StartDate(); }
    const TkrDate* PartEndDate() const override { return FOptions->EndDate(); }
    // The limits of the part's legal-aid and inter-partes costs.
    TLimitation* CLSLimitation() const { return FCLSLimitation.get(); }
    TLimitation* IPLimitation() const { return FIPLimitation.get(); }
    // The factor the costs-budget calculation took from the inter-partes
    // limitation (not saved).
    double ExportLimitationFactor() const { return FExportLimitationFactor; }
    void SetExportLimitationFactor(double Value) { FExportLimitationFactor = Value; }

    // Rates: one TRates per category position. A part may take its rates
    // from another part (which may take them from a third).
    TkrDataList* Rates() const { return FRates.get(); }
    // The rates in force, following the chain; null outside a bill.
    TkrDataList* UsingRates() const;
    // The stored source, or the part's own position when it is -1.
    int GetUseRatesFromPart() const override;
    // The part's own position is stored as -1; a source that would make a
    // loop is refused with a message.
    void SetUseRatesFromPart(int Value) override;
    int RealUseRatesFromPart() const { return FUseRatesFromPart; }
    QString GetUseRatesFromPartStr() const override;
    void SetUseRatesFromPartStr(const QString& Value) override;
    bool UsesRatesFromAnotherPart() const override;
    bool PartExcluded() const override { return Excluded(); }
    // No part holds timed work of a rate class yet, so no category has any.
    bool CategoryHasWorkInUsingPartsRC(const QString& CatName, TRateClass RC, bool Exporting,
                                       bool Schedule) const override;

    // What the bill's linked lists keep in step.
    TkrDataList* LinkedRates() const override { return FRates.get(); }
    int32_t LinkedRatesSource() const override { return FUseRatesFromPart; }
    void StoreLinkedRatesSource(int32_t Value) override;
    void SetLinkedRatesSource(int32_t Value) override { SetUseRatesFromPart(Value); }
    bool LinkedUsesRatesFromAnotherPart() const override { return UsesRatesFromAnotherPart(); }
    int32_t SuccessFeeAssignment() const override { return FSuccessFeeAssignment; }
    void SetSuccessFeeAssignment(int32_t Value) override;
    // The work of an assignment of the bill: deleted with it (links above
    // it move down one), moved to another, or asked about.
    void DeleteByWorkAssignment(int Index, bool FreeMem);
    void DeleteByCounselAssignment(int Index, bool FreeMem);
    void ReassignWorkAssignment(int OldIndex, int NewIndex, bool Counsel, bool Decrement);
    bool WorkAssignmentHasWork(int Index, bool ExportOnly, bool Counsel) const;
    // The part's own disbursements.
    TDisbursementList* MiscDisbs() const { return FMiscDisbs.get(); }

    // What an attendance asks of its part.
    int AttendancePartIndex() const override { return PartPosition(); }
    TRatesClass* AttendanceRates(int CategoryIndex) const override;
    bool AttendancePartExcluded() const override { return Excluded(); }

    // Phase coding: the default phase of the part's new work, kept apart
    // for the budget-phase mode and the task-code modes.
    int32_t GetDefaultPhase() const override;
    void SetDefaultPhase(int32_t Value);
    QString DefaultPhaseStr() const;
    void SetDefaultPhaseStr(const QString& Value);
    int32_t DefaultJCodePhase() const { return FDefaultJCodePhase; }
    int32_t DefaultBudgetPhase() const { return FDefaultBudgetPhase; }
    // The routine phase of the party work at the index (-1: all) is worked
    // out again.
    void ResetRoutinePhase(int PartyIndex);

private:
    int32_t FDefaultJCodePhase = 0;
    int32_t FDefaultBudgetPhase = 0;
    std::unique_ptr<TDisbursementList> FMiscDisbs;
    int32_t FSuccessFeeAssignment = -1;
    std::unique_ptr<TPartyWorkList> FPartyWork;
    std::unique_ptr<TkrDataList> FProceduralSteps;
    std::unique_ptr<TCosts> FCosts;
    std::unique_ptr<TVAT> FVAT;
    std::unique_ptr<TPartOptions> FOptions;
    std::unique_ptr<TLimitation> FCLSLimitation;
    std::unique_ptr<TLimitation> FIPLimitation;
    double FExportLimitationFactor = 1.0;
    std::unique_ptr<TkrDataList> FRates;
    int32_t FUseRatesFromPart = -1;

    // The part's position in its bill's parts, and the part at a position.
    int PartPosition() const;
    TPart* PartAt(int Position) const;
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
class TProceduralStep : public TKRGlobal, public TDisbursementOwner, public TAttendanceStep,
                        public TAttendanceListStep
{
public:
    explicit TProceduralStep(TGridObject* aParent = nullptr);
    ~TProceduralStep() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TStepType ProcType() const { return FProcType; }
    void SetProcType(TStepType Value);
    TAttendanceList* Attendances() const { return FAttendances.get(); }
    // A hearing with a solicitor advocate or an advocates' meeting.
    bool IsAdvocacy() const override { return FProcType == stHearingWithoutCounsel || FProcType == stAdvocatesMeeting; }
    TDisbursementList* Disbursements() const { return FDisbursements.get(); }
    // While the costs were summarily assessed its disbursements do not count.
    bool DisbursementsExcluded() const override;
    // The amounts allowed when the hearing's costs were summarily assessed.
    TSummaryAssessmentDetails* SummaryAssessmentDetails() const { return FSummaryAssessmentDetails.get(); }

    // What an attendance asks of its step. The step holds no scheme claim
    // yet.
    QString StepTaskCode() const override { return TaskCode(); }
    TFAS* StepFAS() const override { return nullptr; }
    bool SummaryAssessmentEnabled() const override;

    // An assignment of the bill was deleted: the links to it and above it
    // follow.
    void DeleteByCounselAssignment(int Index, bool FreeMem);
    void DeleteByWorkAssignment(int Index, bool FreeMem);

private:
    TStepType FProcType = stNoAttendance;
    std::unique_ptr<TAttendanceList> FAttendances;
    std::unique_ptr<TDisbursementList> FDisbursements;
    std::unique_ptr<TSummaryAssessmentDetails> FSummaryAssessmentDetails;
};
