// Party work's routine phase and task texts, its routine summary rows, the
// work-for-all-parts view of its grid row, and its level of an
// enhancement's breakdown.

#include "core/work/partywork.h"

#include "core/framework/timeentry.h"
#include "core/model/enhancement.h"
#include "core/model/linkedlist.h"
#include "core/model/party.h"
#include "core/model/workhub.h"
#include "core/work/disbursementlist.h"
#include "core/work/workassignment.h"
#include "reference/codetables/codelookup.h"
#include "reference/codetables/phasetaskactivity.h"

namespace {

// The J-code phases a costs budget has no phase for: the pre-action, issue,
// trial, hearing and appeal phases.
bool PWRowsHasNoBudgetEquivalent(int32_t Phase)
{
    // RoutinePhaseStr asks this of the phase it has worked out, not always of the stored one: 92
    // with task JI30 arrives here as 135.
    return Phase == 10 || Phase == 15 || Phase == 95 || Phase == 135 || Phase == 140;
}

bool PWRowsSameCode(const QString& Code, const char* Other)
{
    return Code.compare(QLatin1String(Other), Qt::CaseInsensitive) == 0;
}

} // namespace

// Routine phase and task

QString TPartyWork::RoutinePhaseStr() const
{
    const kr::CodingBill* Coding = WorkUI->CodingBill();
    if (!WorkUI->UsingBudgetPhases())
        return kr::PhaseStr(FRoutinePhase, Coding);
    // The filtered code rather than the stored one, so that a task left over from another phase
    // cannot steer the choice below.
    const QString Task = RoutineTaskCode();
    int32_t P = FRoutinePhase;
    if (FRoutinePhase < 1000) {
        P = TCodeLookup::GetPhaseIndexFromTaskCode(Task);
        // The task decides the phase when the lookup knows it; 0 means it does not, and the stored
        // phase stands. Stored phases from 1000 up skip this step.
        if (P == 0)
            P = FRoutinePhase;
        if (P == 92 && Task == QLatin1String("JI30"))
            P = 135;
    }
    if (PWRowsHasNoBudgetEquivalent(P)) {
        int32_t Shown = TCodeLookup::GetPhaseIndexFromTaskCode(Task);
        if (Shown == 0 && FRoutinePhase < 1000)
            Shown = FRoutinePhase;
        // P only chose this branch; Shown starts again from the task. For JI30 with a lookup of
        // 92, P became 135 above and led here, and Shown now goes from 92 to 135, so the brackets
        // name phase 135.
        if (Shown == 92)
            Shown = PWRowsSameCode(Task, "JI20") ? 100 : PWRowsSameCode(Task, "JI30") ? 135 : 50;
        // Named as the J-code phase: a budget has no name for it.
        return QStringLiteral("N/A (") + kr::PhaseStr(Shown, Coding, kr::ptaJCodes, true) + QStringLiteral(")");
    }
    int32_t B = 0;
    // The budget phase comes from the stored phase, not from P. A phase of -1 is converted
    // together with its task, 0 is converted only for JI10 and JI20, and other numbers are taken
    // as they are.
    if (FRoutinePhase == -1)
        B = kr::BillPhaseTaskToCBPhase(FRoutinePhase, Task);
    else if (FRoutinePhase != 0)
        B = FRoutinePhase;
    else if (PWRowsSameCode(Task, "JI10") || PWRowsSameCode(Task, "JI20"))
        B = kr::BillPhaseTaskToCBPhase(FRoutinePhase, Task);
    QString Text = kr::CBPhaseStr(B, false, Coding);
    // A second try: a number the budget naming does not know is converted with the help of the
    // task.
    if (Text == QLatin1String(kr::UnknownPhaseText) && !Task.isEmpty())
        Text = kr::CBPhaseStr(kr::BillPhaseTaskToCBPhase(FRoutinePhase, Task), false, Coding);
    return Text;
}

void TPartyWork::SetRoutinePhaseStr(const QString& Value)
{
    const kr::CodingBill* Coding = WorkUI->CodingBill();
    const int Phase = kr::PhaseIndex(Value, Coding);
    if (!WorkUI->UsingBudgetPhases()) {
        FRoutinePhase = Phase;
        return;
    }
    // Both locals start with a value, so whatever the conversion leaves alone is stored as it was:
    // the parsed phase, and the task already held. Under budget phases one text can change both
    // fields.
    int BillPhase = Phase;
    QString Task = FRoutineTaskCode;
    kr::CBPhaseToBillPhaseTask(Phase, BillPhase, Task);
    FRoutinePhase = BillPhase;
    FRoutineTaskCode = Task;
}

// A stored task that RoutineTaskCode filters out shows as no task here, though the field still
// holds it.
QString TPartyWork::RoutineTaskStr() const { return kr::TaskDescription(RoutineTaskCode(), WorkUI->CodingBill()); }

void TPartyWork::SetRoutineTaskStr(const QString& Value) { FRoutineTaskCode = kr::TaskCode(Value); }

// Routine rows

void TPartyWork::BuildRoutinesList(TkrList& List)
{
    // Emptied before the bill is looked up, so without a bill the caller gets no rows instead of
    // stale ones.
    List.Clear();
    auto* Bill = dynamic_cast<TLinkedListBill*>(FindOwner(u"TBill"));
    TkrDataList* Assignments = Bill ? Bill->LinkedWorkAssignments() : nullptr;
    if (!Assignments)
        return;
    int Current = -1;
    for (int i = 0; i < Assignments->Count(); ++i) {
        auto* WA = dynamic_cast<TWorkAssignment*>(Assignments->GetItem(i));
        auto Row = std::make_unique<TRoutine>();
        Row->SetWorkAssignment(WA);
        auto* Added = dynamic_cast<TRoutine*>(List.Add(Row.get(), -1));
        // Row keeps ownership until the list is seen to hold this very object. If Add gives back
        // anything else, the row is freed at the end of the pass and skipped.
        if (Added != Row.get())
            continue;
        Row.release();
        Added->SetParent(this);
        if (AttsUI->WorkForAllParts())
            Added->GetWorkForAllParts();
        else
            Added->Calculate();
        // The position is counted in List, since a skipped row shifts later ones: if the first of
        // three assignments was skipped, the third sits at 1, not 2. With no match Current stays
        // -1.
        if (WA && WA->FeeEarnerIndex() == 0)
            Current = List.Count() - 1;
    }
    if (List.Count() > 0)
        List.SetCurrentItemIndex(Current);
}

std::unique_ptr<TkrList> TPartyWork::BuildRoutinesList()
{
    auto List = std::make_unique<TkrDataList>(this, dtPartyWorkROutines, true);
    BuildRoutinesList(*List);
    return List;
}

// The work-for-all-parts view

QString TPartyWork::AllPartsDataString(int ColType) const
{
    auto* Bill = dynamic_cast<TLinkedListBill*>(WorkUI->CurrentBill());
    TkrDataList* Parts = Bill ? Bill->LinkedParts() : nullptr;
    if (!Parts)
        return QString();
    // Parts keep a party at the same position, so this index finds the same party in the others.
    const int Position = ListIndex();
    // Holds minutes for the timed columns and numbers of items for the routine ones; the last
    // switch formats it accordingly.
    int64_t Minutes = 0;
    Currency Disbs;
    Currency DisbsVat;
    for (int p = 0; p < Parts->Count(); ++p) {
        auto* Part = dynamic_cast<TPartyWorkPart*>(Parts->GetItem(p));
        TPartyWork* PW = Part && Part->PartPartyWork() ? Part->PartPartyWork()->PartyWork(Position) : nullptr;
        if (!PW)
            continue;
        switch (ColType) {
        case cgcAtts: Minutes += PW->Attendances()->TotalTime(); break;
        case cgcLongTCs: Minutes += PW->LongTelephoneCalls()->TotalTime(); break;
        case cgcMiscAtts: Minutes += PW->MiscellaneousAttendances()->TotalTime(); break;
        case cgcLongLOs: Minutes += PW->LongLetters()->TotalTime(); break;
        case cgcPartyPrep: Minutes += PW->Preparation()->TotalTime(); break;
        case cgcLongEOs: Minutes += PW->LongEmails()->TotalTime(); break;
        case cgcLongLIs: Minutes += PW->LongLettersIn()->TotalTime(); break;
        case cgcPartyWorkTC: Minutes += PW->TotalTC(); break;
        case cgcPartyWorkLO: Minutes += PW->TotalLO(); break;
        case cgcPartyWorkLI: Minutes += PW->TotalLI(); break;
        case cgcPartyWorkEmail: Minutes += PW->TotalEmail(); break;
        case cgcPartyWorkrLO: Minutes += PW->TotalrLO(); break;
        case cgcDisbs:
            Disbs += PW->Disbursements()->TotalAmount(ctAll, vtPrincipal, false);
            DisbsVat += PW->Disbursements()->TotalVat(ctAll, false);
            break;
        default: break;
        }
    }
    switch (ColType) {
    case cgcDisbs: return Disbs.ToFixedText(2) + QStringLiteral(" (") + DisbsVat.ToFixedText(2) + QLatin1Char(')');
    case cgcPartyWorkTC:
    case cgcPartyWorkLO:
    case cgcPartyWorkLI:
    case cgcPartyWorkEmail:
    case cgcPartyWorkrLO: return QString::number(Minutes);
    default: return MinutesToHMM(static_cast<int32_t>(Minutes));
    }
}

// Enhancement breakdown

void TPartyWork::AttendanceEnhancementBreakdown(TRateClass RC, int WA, const TkrDate* Date, TEnhancementBreakdowns& Levels,
                                                TPeriodicBreakdownList* Periodic, QString& FEText,
                                                bool& OverriddenOnly, bool& ExcludedAll) const
{
    // The party's level runs first, and both flags are then handed on to the part's call. Without
    // a party Levels.Party is left alone here, yet the part is still asked.
    if (FParty)
        FParty->EnhancementR()->CumulativeValueEx(RC, *Levels.Party, OverriddenOnly, ExcludedAll);
    if (auto* Part = kr::NearestOwner<TAttendancePart>(this))
        Part->AttendanceEnhancementBreakdown(RC, WA, Date, Levels, Periodic, FEText, OverriddenOnly, ExcludedAll);
}
