// The event of a procedural step in an events-model case plan: which kind
// of event the step is (a hearing, a meeting, a conference, an over-run or
// under-run payment) and, for each of the three advocates of the case (the
// solicitor, junior counsel and leading counsel), whether that advocate
// took part, who it was, which event-rate set applies and what travel was
// claimed. Every procedural step owns one TProcStepEvent, which owns the
// three TAdvocateEvent shares.
#pragma once

#include "core/framework/currency.h"
#include "core/model/proceventbill.h"
#include "core/model/recordeditem.h"

class TBill;
class TKRWork;
#include "legalaid/legalaidtypes.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>

class TAdvocateEvent : public TkrAssessment
{
public:
    // Construction: under the parent (the step's event), counsel or not,
    // then cleared.
    explicit TAdvocateEvent(TGridObject* aParent = nullptr, bool aIsCounsel = false);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Resets the event, the assignment (-1), the rate set and the travel;
    // the counsel and leader flags and what an older file left are kept.
    void Clear();

    // Fields
    TEventType EventType() const { return FEventType; }
    // A solicitor's fee earner gains work with an enabled event and is
    // worked out again when it loses it.
    void SetEventType(TEventType Value);
    // "Advocacy" / "With Counsel" in a solicitor-advocate plan, else
    // "Event"; "None", "No Attendance". The setter reads them back
    // ignoring case; any other text is none.
    QString EventTypeStr() const;
    void SetEventTypeStr(const QString& Value);
    // A counsel's share: "None/FAS" on a step whose counsel are paid a
    // fixed graduated fee.
    QString EventTypeStrCounsel() const;
    // -1: unassigned. Storing it reports no change of its own.
    int32_t AssignmentIndex() const { return FAssignmentIndex; }
    void SetAssignmentIndex(int32_t Value);
    bool IsCounsel() const { return FIsCounsel; }
    void SetIsCounsel(bool Value) { SetField(FIsCounsel, Value); }
    // Leading counsel is always counsel; storing it reports no change.
    bool IsLeader() const { return FIsCounsel && FIsLeader; }
    void SetIsLeader(bool Value);
    int32_t RateIndex() const { return FRateIndex; }
    void SetRateIndex(int32_t Value) { SetField(FRateIndex, Value); }
    bool HasTravel() const { return FHasTravel; }
    void SetHasTravel(bool Value) { SetField(FHasTravel, Value); }
    const QString& TravelDistance() const { return FTravelDistance; }
    void SetTravelDistance(const QString& Value) { SetField(FTravelDistance, Value); }
    const QString& TravelDestination() const { return FTravelDestination; }
    void SetTravelDestination(const QString& Value) { SetField(FTravelDestination, Value); }
    Currency TravelNet() const { return FTravelNet; }
    void SetTravelNet(Currency Value) { SetField(FTravelNet, Value); }
    Currency TravelVat() const { return FTravelVat; }
    void SetTravelVat(Currency Value) { SetField(FTravelVat, Value); }
    // What an older file held: the step's event kind and the person's
    // initials, kept until the advocate is re-linked.
    TProcEventType TempProcEvent() const { return FTempProcEvent; }
    const QString& OldInitials() const { return FOldInitials; }
    void SetOldInitials(const QString& Value) { FOldInitials = Value; }

    // Queries
    // The assigned person (counsel or fee earner) and their texts; empty
    // when none.
    TKRWork* GetAdvocate() const;
    // The same of Bill, the bill this event belongs to, which the caller
    // already holds: a writer of many events need not look for it through
    // each event's owners.
    TKRWork* GetAdvocate(const TBill* Bill) const;
    QString Name() const;
    // By name: an unknown name asks whether to create the person (not
    // during an undo or redo) and, on Yes, adds them to the bill's list;
    // a new assignment marks the file changed.
    void SetName(const QString& Value);
    QString Initials() const;
    QString InitialsEx() const;
    QString InitialsEx(const TBill* Bill) const;
    QString AccountNo() const;
    QString TravelNetStr() const;
    void SetTravelNetStr(const QString& Value);
    QString TravelVatStr() const;
    void SetTravelVatStr(const QString& Value);
    // The owning step's counsel are paid a fixed graduated fee.
    bool StepHasCounselFGF() const;
    // The travel destination to the running scan (Index: 0 solicitor, 1
    // junior, 2 leader).
    void DoScanStr(int Index);

    bool Enabled() const { return FEventType != etNone; }
    bool Attended() const { return FEventType == etAttendance || FEventType == etWithCounsel; }

    // Renumbering, without change reports
    // The event-rate set at Position of this advocate's kind was deleted:
    // a share on it falls back to the default set, later sets move down.
    void RateIndexDeleted(int Position);
    // The share came with a merged file: its set now lies at Position.
    void RateIndexMoved(int Position) { FRateIndex = Position; }
    // The bill renumbered its fee-earner (Counsel false) or counsel
    // assignments: OldIndex became NewIndex; with Decrement the later ones
    // move down by one.
    void ReassignWorkAssignment(int OldIndex, int NewIndex, bool Counsel, bool Decrement);

    // Copying and merging
    void Assign(const TGridItem* Source) override;
    void Merge(TGridItem* Ob) override;

    // Persistence: only the event's own fields (no base fields).
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    // The fee earner's work cache follows the event (+1 has work, -1 not
    // known): only for the solicitor.
    void UpdateFeeEarnerWork(int State);

    TEventType FEventType = etNone;
    int32_t FAssignmentIndex = -1;
    bool FIsCounsel = false;
    bool FIsLeader = false;
    TProcEventType FTempProcEvent = petInterim;
    QString FOldInitials;
    Currency FTravelVat;
    bool FHasTravel = false;
    QString FTravelDestination;
    QString FTravelDistance;
    Currency FTravelNet;
    int32_t FRateIndex = 0;
};

class TProcStepEvent : public TkrAssessment, public TStepEvent
{
public:
    // Construction: an interim hearing; the solicitor, junior counsel and
    // leading counsel shares, each cleared.
    explicit TProcStepEvent(TGridObject* aParent = nullptr);
    ~TProcStepEvent() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    void Clear();

    // The shares
    TAdvocateEvent* Solicitor() const { return FSolicitor.get(); }
    TAdvocateEvent* JuniorCounsel() const { return FJuniorCounsel.get(); }
    TAdvocateEvent* LeadingCounsel() const { return FLeadingCounsel.get(); }

    // The kind of event
    TProcEventType ProcEventType() const { return FProcEventType; }
    void SetProcEventType(TProcEventType Value) { SetField(FProcEventType, Value); }
    // "Interim/Directions/Review Hearing" and the rest; setting a text that
    // names no kind (ignoring case) changes nothing.
    QString ProcEventTypeStr() const;
    void SetProcEventTypeStr(const QString& Value);
    // The kind's activity text: "Interim/Directions/Review Hearing (Events
    // Model)" and the rest.
    QString Activity() const;
    static QString ProcEventTypeText(TProcEventType Kind);
    static QString ActivityText(TProcEventType Kind);

    // Any of the three advocates took part.
    bool Enabled() const;
    // The event priced by the case plan's sets; 0 outside a bill.
    Currency Total() const;
    // Empty for no amount, else "£" money.
    QString TotalStr() const;
    void ScanStr() override;

    // The events tally: what the solicitor's and counsel's shares count as
    // on this step. Counsel count only when they attended.
    bool IsSolicitorEvent() const;
    bool IsSolicitorWithCounselEvent() const;
    bool IsSolicitorNoAttendance() const;
    bool IsSolicitorOverRun() const;
    bool IsSolicitorWithCounselOverRun() const;
    bool IsSolicitorUnderRun() const;
    bool IsSolicitorWithCounselUnderRun() const;
    bool IsJuniorCounselEvent() const;
    bool IsJuniorCounselOverRun() const;
    bool IsJuniorCounselUnderRun() const;
    bool IsLeadingCounselEvent() const;
    bool IsLeadingCounselOverRun() const;
    bool IsLeadingCounselUnderRun() const;

    // An event-rate set of the advocate kind was deleted.
    void RateIndexDeleted(TEventFEType Kind, int Position);

    // What the step and its bill ask of the event
    bool StepEventEnabled() const override { return Enabled(); }
    bool StepJuniorEnabled() const override { return FJuniorCounsel->Enabled(); }
    bool StepLeaderEnabled() const override { return FLeadingCounsel->Enabled(); }
    bool StepSolicitorHasWork(int WA) const override;
    void StepMarkAttended(bool Solicitor, bool Junior, bool Leader) override;
    // After an older file was read: the solicitor is re-linked by the
    // initials it held, then junior counsel, or, when the junior held none,
    // leading counsel; people not found are created with a note.
    void ProcEventValidation(TProcEventBill* Bill) override;
    void StepRateIndexDeleted(int FEType, int Id) override;
    void StepRateIndexesMerged(const TCasePlanCounselEvents& Plan) override;
    void StepReassignWorkAssignment(int OldIndex, int NewIndex, bool Counsel, bool Decrement) override;

    // The step's grid row shows the price in its Events column.
    QString DataString(int ColType, bool IsActive, bool Raw) override;

    // Copying and merging (the event kind is not merged)
    void Assign(const TGridItem* Source) override;
    void Merge(TGridItem* Ob) override;

    // Persistence
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    std::unique_ptr<TAdvocateEvent> FSolicitor;
    std::unique_ptr<TAdvocateEvent> FLeadingCounsel;
    std::unique_ptr<TAdvocateEvent> FJuniorCounsel;
    TProcEventType FProcEventType = petInterim;
};
