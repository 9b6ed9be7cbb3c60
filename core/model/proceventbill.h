// What the event of a procedural step asks of the bill it lies in, and what
// the step and the bill ask of the event. The events live with the
// legal-aid documents, above the model: the bill implements the first and
// the event finds it by walking up its owners; the event implements the
// second and the step, which makes it by class name, reaches it through it.
#pragma once

#include <QtCore/QString>

class TCasePlanCounselEvents;

class TProcEventBill
{
public:
    virtual ~TProcEventBill() = default;
    // An advocate of an older file was read by initials: once the file is
    // loaded, the bill re-links every step's advocates to its people.
    virtual void SetNeedProcEventValidation() = 0;
    // The assignment of the first fee earner (counsel) with the initials,
    // ignoring case; with CreateIfNone one is made named so (with the note
    // when it is not empty); -1 when none.
    virtual int WAFromFeeEarnerInitials(const QString& Initials, bool CreateIfNone, const QString& CreateNote) = 0;
    virtual int CAFromCounselInitials(const QString& Initials, bool CreateIfNone, const QString& CreateNote) = 0;
};

class TStepEvent
{
public:
    virtual ~TStepEvent() = default;
    // Any of the three advocates took part.
    virtual bool StepEventEnabled() const = 0;
    virtual bool StepJuniorEnabled() const = 0;
    virtual bool StepLeaderEnabled() const = 0;
    // The solicitor's share is enabled and assigned to the work assignment.
    virtual bool StepSolicitorHasWork(int WA) const = 0;
    // Files of the versions before the events were stored whole held only
    // who attended: those shares become attendances.
    virtual void StepMarkAttended(bool Solicitor, bool Junior, bool Leader) = 0;
    // Re-links the advocates an older file named by initials.
    virtual void ProcEventValidation(TProcEventBill* Bill) = 0;
    // An event-rate set of a kind (0 solicitor, 1 junior, 2 leader) was
    // deleted.
    virtual void StepRateIndexDeleted(int FEType, int Id) = 0;
    // The step came with another file merged into this one: each advocate
    // names the set of that file's plan, which now lies where this plan
    // says.
    virtual void StepRateIndexesMerged(const TCasePlanCounselEvents& Plan) = 0;
    // The advocates' links follow the work of an assignment that moves
    // (counsel's shares with Counsel, the solicitor's without).
    virtual void StepReassignWorkAssignment(int OldIndex, int NewIndex, bool Counsel, bool Decrement) = 0;
};
