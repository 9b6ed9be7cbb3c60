// Phase, task and activity coding of a bill, its parts and procedural
// steps: the emissions phase set, automatic coding of the whole bill,
// removing a phase from the work, a step's new phase or task followed on
// its own items (with the question asked), and the step's effective phase.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partwalk.h"
#include "core/framework/kroptions.h"
#include "core/framework/karvell.h"
#include "core/framework/ui.h"
#include "core/model/linkedlist.h"
#include "core/model/party.h"
#include "core/model/partyhub.h"
#include "core/model/workhub.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/costs.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/partywork.h"
#include "core/work/tw.h"

#include <optional>

namespace {

// W is "phase" or "task".
QString PhaseCodingQuestion(const QString& W)
{
    // W is put in as it stands and made plural by the "s" that follows it, so it has to be a
    // lower-case singular: "task" gives "change the tasks of the attendances".
    return QStringLiteral("Do you want to change the ") + W
           + QStringLiteral("s of the attendances and disbursements within this procedural step to match the new ")
           + W + QStringLiteral(" you have entered for this step?\r\n\r\nIf you click \"Yes\" Karvell will only alter ")
           + W + QStringLiteral("s that are the same as the old ") + W
           + QStringLiteral("\r\n\r\nIf you click \"No\" Karvell will not alter any ") + W
           + QStringLiteral("s.\r\n\r\nIf you click \"All\" Karvell will alter all ") + W
           + QStringLiteral("s even if they were different from the old ") + W
           + QStringLiteral(".\r\n\r\n(You can alter the way the program behaves in this situation in Options > "
                            "Local Settings > Phase/Task/Activity)");
}

QString PhaseCodingAllQuestion(const QString& W)
{
    // This wording takes the change of matching items as settled and asks only about those that
    // differ from the old code.
    return QStringLiteral("Karvell will change the ") + W
           + QStringLiteral("s of any attendances and disbursements within this procedural step to match the new ")
           + W + QStringLiteral(" if they are the same as the old ") + W
           + QStringLiteral(".\r\n\r\nHowever the program has detected that there are some ") + W
           + QStringLiteral("s that differ from the old ") + W
           + QStringLiteral(". Would you like Karvell to alter these to the new ") + W
           + QStringLiteral(" also?\r\n\r\n(You can alter the way the program behaves in this situation in Options > "
                            "Local Settings > Phase/Task/Activity)");
}

// The answer remembered while one change spans several items, else the
// question's, which is then remembered.
TProcStepReturn PhaseCodingAnswer(const TProceduralStep& Step, bool Task, bool AllSame)
{
    // Phase and task answers are remembered apart, with psrNotSet meaning none yet. In a change
    // over several steps the first one asks and the others reuse its answer, psrNone included.
    const TProcStepReturn Remembered = Task ? PartyUI->MultipleTaskSetOption() : PartyUI->MultiplePhaseSetOption();
    if (PartyUI->UseMultiplePTASetOption() && Remembered != psrNotSet)
        return Remembered;
    const TProcStepReturn Answer = Step.AskChangeWorkCodes(Task, AllSame);
    // Stored even for a single change, though it is read back only while UseMultiplePTASetOption
    // holds. A change over several items therefore has to begin from psrNotSet, or an earlier
    // answer would be taken for its own.
    if (Task)
        PartyUI->SetMultipleTaskSetOption(Answer);
    else
        PartyUI->SetMultiplePhaseSetOption(Answer);
    return Answer;
}

// Each party work's lists, in the coding order.
template <class F>
void PhaseCodingPartyLists(TPartyWork& PW, F&& Visit)
{
    // Visit takes a reference, so each accessor has to give a list. Disbursements are not among
    // them; the caller codes those itself.
    for (TAttendanceList* List :
         {PW.Attendances(), PW.LongTelephoneCalls(), PW.LongLetters(), PW.LongEmails(), PW.LongLettersIn(),
          PW.StandardTelephoneCalls(), PW.StandardLetters(), PW.StandardEmails(), PW.StandardRLetters(),
          PW.StandardLettersIn(), PW.Preparation(), PW.MiscellaneousAttendances()})
        Visit(*List);
}

} // namespace

// The bill

void TBill::CreateEmissionsPhases()
{
    struct Renaming
    {
        int32_t From;
        int32_t To;
        const char* Name;
    };
    // Each row gives the number a phase has, the number it gets and its new name. Rows with equal
    // numbers, such as 30 to 30, still matter because they replace the name, here with an empty
    // one.
    static const Renaming Renamings[] = {
        {20, 140, ""},
        {30, 30, ""},
        {50, 50, ""},
        {70, 70, ""},
        {80, 80, ""},
        {100, 100, ""},
        {110, 110, ""},
        {120, 120, ""},
        {90, 90, "Tranche 3 Expert Reports"},
        {130, 20, "Second General ADR/Settlement"},
        {1001, 91, "Tranche 3 Expert Reports Contingency A (Software Engineering)"},
        {1002, 93, "Tranche 3 Expert Reports Contingency B (Consumer Behaviour)"},
        {1003, 94, "Tranche 3 Expert Reports Contingency C (UK Vehicle Valuation and/or Pricing)"},
    };
    // BeginUpdate must be matched by one EndUpdate on either way out, so the catch block ends the
    // update before it passes the exception on.
    LinkedUI->BeginUpdate();
    try {
        // Each phase is visited once and takes at most one row, which keeps chained numbers apart:
        // the old 20 becomes 140 and the old 130 becomes 20, and that new 20 is not moved on to
        // 140. A second run over the same bill would move it, so the renumbering is not
        // repeatable.
        for (TCostsBudgetPhase* Phase : kr::ItemsOf<TCostsBudgetPhase>(FCostsBudgetPhases.get()))
            for (const Renaming& R : Renamings)
                if (Phase->PhaseID() == R.From) {
                    Phase->SetPhaseName(QString::fromLatin1(R.Name));
                    Phase->SetPhaseID(R.To);
                    break;
                }
        for (TPart* Part : kr::ItemsOf<TPart>(FParts.get()))
            Part->ReassignEmissionsPhases(true);
    } catch (...) {
        LinkedUI->EndUpdate();
        throw;
    }
    LinkedUI->EndUpdate();
}

void TBill::ApplyAutoCodes(TReplaceCode Replace, bool& NewCode, bool& NewInfo)
{
    // The two flags go by reference through each party and part and are not reset here, so the
    // caller has to give them their starting values. Parties are coded before the parts.
    for (TParty* Party : kr::ItemsOf<TParty>(FParties.get()))
        ApplyAutoCode(*Party, Replace, NewCode, NewInfo);
    for (TPart* Part : kr::ItemsOf<TPart>(FParts.get()))
        Part->ApplyAutoCodes(Replace, NewCode, NewInfo);
}

void TBill::ApplyAutoPTA(TReplaceCode Replace, bool NoPhaseConflicts)
{
    for (TPart* Part : kr::ItemsOf<TPart>(FParts.get()))
        Part->ApplyAutoPTA(Replace, NoPhaseConflicts);
}

void TBill::UnassignPhase(int32_t PhaseID)
{
    for (TPart* Part : kr::ItemsOf<TPart>(FParts.get()))
        Part->UnassignPhase(PhaseID);
    // ItemsOf gives nothing for a missing list, so the pending attendances need no null test,
    // while the pending disbursements below are called directly and do. An attendance can carry
    // disbursements of its own, which are cleared even when the attendance itself had another
    // phase.
    for (TKRWork* Item : kr::ItemsOf<TKRWork>(FPendingAtts.get())) {
        if (Item->ActualPhase() == PhaseID)
            Item->SetActualPhase(0);
        if (auto* A = dynamic_cast<TAttendance*>(Item))
            A->Disbursements()->UnassignPhase(PhaseID);
    }
    if (FPendingDisbs)
        FPendingDisbs->UnassignPhase(PhaseID);
}

void TBill::SetShowPTAColumns(bool Value)
{
    // Windows are redrawn and resized only when SetField reports that the value really changed.
    if (!SetField(FShowPTAColumns, Value))
        return;
    LinkedUI->UpdateOpenWindows();
    LinkedUI->UpdateOpenWindowWidths();
}

// Parts

void TPart::ApplyAutoCodes(TReplaceCode Replace, bool& NewCode, bool& NewInfo)
{
    // Reaches attendance lists only: those of the steps, the documents, travelling and waiting,
    // and the costs. Disbursement lists are not visited, unlike in ApplyAutoPTA.
    for (TProceduralStep* Step : kr::ItemsOf<TProceduralStep>(FProceduralSteps.get()))
        Step->Attendances()->ApplyAutoCodes(Replace, NewCode, NewInfo);
    Documents()->ApplyAutoCodes(Replace, NewCode, NewInfo);
    if (TAttendanceList* TW = TWAttendances())
        TW->ApplyAutoCodes(Replace, NewCode, NewInfo);
    if (FCosts)
        FCosts->Attendances()->ApplyAutoCodes(Replace, NewCode, NewInfo);
}

void TPart::ApplyAutoPTA(TReplaceCode Replace, bool NoPhaseConflicts)
{
    // Covers attendances and disbursements alike. A list added to the part has to be added here
    // and in UnassignPhase too, since each walks the lists by name.
    for (TProceduralStep* Step : kr::ItemsOf<TProceduralStep>(FProceduralSteps.get())) {
        Step->Attendances()->ApplyAutoPTA(Replace, NoPhaseConflicts);
        Step->Disbursements()->ApplyAutoPTA(Replace, NoPhaseConflicts);
    }
    for (int i = 0; i < FPartyWork->Count(); ++i)
        if (TPartyWork* PW = FPartyWork->PartyWork(i)) {
            PhaseCodingPartyLists(*PW, [&](TAttendanceList& List) { List.ApplyAutoPTA(Replace, NoPhaseConflicts); });
            PW->Disbursements()->ApplyAutoPTA(Replace, NoPhaseConflicts);
        }
    Documents()->ApplyAutoPTA(Replace, NoPhaseConflicts);
    if (TAttendanceList* TW = TWAttendances())
        TW->ApplyAutoPTA(Replace, NoPhaseConflicts);
    FMiscDisbs->ApplyAutoPTA(Replace, NoPhaseConflicts);
    if (FCosts) {
        FCosts->Attendances()->ApplyAutoPTA(Replace, NoPhaseConflicts);
        FCosts->Disbursements()->ApplyAutoPTA(Replace, NoPhaseConflicts);
    }
}

void TPart::UnassignPhase(int32_t PhaseID)
{
    for (TProceduralStep* Step : kr::ItemsOf<TProceduralStep>(FProceduralSteps.get()))
        Step->UnassignPhase(PhaseID);
    for (int i = 0; i < FPartyWork->Count(); ++i)
        if (TPartyWork* PW = FPartyWork->PartyWork(i))
            PW->UnassignPhase(PhaseID);
    Documents()->UnassignPhase(PhaseID);
    // Travelling and waiting and the costs are optional, so both are tested before use; the part's
    // own disbursement list is used directly.
    if (TAttendanceList* TW = TWAttendances())
        TW->UnassignPhase(PhaseID);
    FMiscDisbs->UnassignPhase(PhaseID);
    if (FCosts) {
        FCosts->Attendances()->UnassignPhase(PhaseID);
        FCosts->Disbursements()->UnassignPhase(PhaseID);
    }
}

// Procedural steps

void TProceduralStep::SetActualPhase(int32_t Value)
{
    // The old phase has to be read before the inherited setter replaces it, since items are
    // matched against it later.
    const int32_t OldPhase = ActualPhase();
    TKRDateAttendance::SetActualPhase(Value);
    // Nothing is asked while SetPhaseAndTask has the check switched off, during undo or redo, for
    // a step without items, or when the phase ended up as it was. The phase is read back rather
    // than compared with Value, so what the setter really stored counts.
    if (!FCheckForChildChanges || WorkUI->UndoRedoInProgress() || !HasWork(false) || ActualPhase() == OldPhase)
        return;
    const TProcStepReturn Answer = PhaseCodingAnswer(*this, false, WorkHasSamePhase(OldPhase));
    // psrNone leaves the items alone. Otherwise only phases are followed: a step going from 30 to
    // 50 passes 30 as the phase to look for and 50 as the new one, with empty task texts that
    // DoTask false leaves out of use.
    if (Answer != psrNone)
        ChangeWorkCodes(OldPhase, ActualPhase(), QString(), QString(), Answer, true, false);
}

void TProceduralStep::SetTaskCode(const QString& Value)
{
    // Works as SetActualPhase does, with the task in place of the phase: the old text is kept
    // first, and the zero phases passed on are unused because DoPhase is false.
    const QString OldTask = TaskCode();
    TKRDateAttendance::SetTaskCode(Value);
    if (!FCheckForChildChanges || WorkUI->UndoRedoInProgress() || !HasWork(false) || TaskCode() == OldTask)
        return;
    const TProcStepReturn Answer = PhaseCodingAnswer(*this, true, WorkHasSameTask(OldTask));
    if (Answer != psrNone)
        ChangeWorkCodes(0, 0, OldTask, TaskCode(), Answer, false, true);
}

void TProceduralStep::SetPhaseAndTask(int32_t Ph, const QString& TC)
{
    const int32_t OldPhase = ActualPhase();
    const QString OldTask = TaskCode();
    // With the check off, the single setters ask nothing if the inherited method calls them, so a
    // change of both codes leads to one question instead of two. The flag has to come back on the
    // exception path as well, or the step would stop asking for good.
    FCheckForChildChanges = false;
    try {
        TKRDateAttendance::SetPhaseAndTask(Ph, TC);
    } catch (...) {
        FCheckForChildChanges = true;
        throw;
    }
    FCheckForChildChanges = true;
    if (WorkUI->UndoRedoInProgress() || !HasWork(false))
        return;
    if (ActualPhase() == OldPhase && TaskCode() == OldTask)
        return;
    // An old task decides alone whether the items agree; phases are compared only when the step
    // had no task. The one question that follows is worded for the phase, and its answer is
    // remembered as the phase's and applied to both codes.
    const bool AllSame = !OldTask.isEmpty() ? WorkHasSameTask(OldTask) : WorkHasSamePhase(OldPhase);
    const TProcStepReturn Answer = PhaseCodingAnswer(*this, false, AllSame);
    if (Answer != psrNone)
        ChangeWorkCodes(OldPhase, ActualPhase(), OldTask, TaskCode(), Answer, true, true);
}

bool TProceduralStep::WorkHasSamePhase(int32_t Phase) const
{
    // Callers pass the old phase, because the step itself already holds the new one by the time
    // this is asked. Both lists have to agree.
    return FAttendances->HasSamePhases(Phase) && FDisbursements->HasSamePhases(Phase);
}

bool TProceduralStep::WorkHasSameTask(const QString& Task) const
{
    return FAttendances->HasSameTasks(Task) && FDisbursements->HasSameTasks(Task);
}

TProcStepReturn TProceduralStep::AskChangeWorkCodes(bool Task, bool AllSame) const
{
    const QString W = Task ? QStringLiteral("task") : QStringLiteral("phase");
    // Both wordings are handed over together with the user's option and whether the items agree,
    // from which the answer is settled.
    return kr::AskChangeAnswer(Karvell->Options().ProcPartyPTA(), AllSame, PhaseCodingQuestion(W),
                               PhaseCodingAllQuestion(W));
}

void TProceduralStep::ChangeWorkCodes(int32_t FromPhase, int32_t ToPhase, QString FromTask, const QString& ToTask,
                                      TProcStepReturn Answer, bool DoPhase, bool DoTask)
{
    // For psrAll the old codes are not used for matching, as items are to follow even where theirs
    // differed. Only the halves being changed are replaced, and FromTask is taken by value so that
    // it can be overwritten here.
    if (Answer == psrAll) {
        if (DoPhase)
            FromPhase = -2;
        if (DoTask)
            FromTask = QStringLiteral("-");
    }
    // The items' codes are stored directly: the totals stop first and the
    // file is marked changed after.
    UI->StopCalcThread();
    FAttendances->UpdatePTA(DoPhase, DoTask, false, FromPhase, ToPhase, FromTask, ToTask, QString(), QString());
    FDisbursements->UpdatePTA(DoPhase, DoTask, false, FromPhase, ToPhase, FromTask, ToTask, QString(), QString());
    DataChanged();
    UI->UpdateVisibleColumn(cgcPhase);
    UI->UpdateVisibleColumn(cgcTask);
}

// Lets the items speak for the step: the first one that matches it confirms the step's own phase,
// and the first other one with a phase above 0 gives its own instead. For a step at 30, unmatched
// items at 0 and then 50 give 50; if no item settles it, the result is 30. With ExportingOnly,
// items that are not exporting have no say.
int32_t TProceduralStep::EffectivePhase(int Mode, bool ExportingOnly) const
{
    const int32_t Own = PhaseForMode(Mode);
    // Shared by both walks: it stays empty until an item has been counted, which tells "no items"
    // from "last item had phase 0".
    std::optional<int32_t> Last;
    auto Walk = [&](const TkrDataList& List) -> std::optional<int32_t> {
        for (int i = 0; i < List.Count(); ++i) {
            const auto* Item = dynamic_cast<const TKRWork*>(List.GetItem(i));
            if (!Item || (ExportingOnly && !Item->Exporting()))
                continue;
            if (Item->HasSamePhase(*this, Mode))
                return Own;
            Last = Item->PhaseForMode(Mode);
            if (*Last > 0)
                return *Last;
        }
        // No value means that the list did not settle the matter, which a plain number could not
        // express.
        return std::nullopt;
    };
    if (auto Found = Walk(*FAttendances))
        return *Found;
    // Disbursements are asked only when no attendance counted or the last one counted had phase 0.
    if (!Last || *Last == 0)
        if (auto Found = Walk(*FDisbursements))
            return *Found;
    return Own;
}

void TProceduralStep::UnassignPhase(int32_t PhaseID)
{
    // Through the step's own setter, so that its items may follow.
    if (ActualPhase() == PhaseID)
        SetActualPhase(0);
    // Runs whatever was answered above, so items that the question left alone are reached too.
    FAttendances->UnassignPhase(PhaseID);
    FDisbursements->UnassignPhase(PhaseID);
}
