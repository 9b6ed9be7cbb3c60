/*
 * Moves items both ways between pending work and the lists of a bill. On the way in,
 * ResolvePendingDestination turns an item's proposals into a TLocationInfo, a lookup by location
 * picks the target list, and Assign copies the item into a new entry there. One TPendingMoveRun
 * travels through the whole run, bringing the options in and carrying counts and skip reasons out
 * to PendingMoveMessage. On the way back, EmptyListInto copies entries into pending work while a
 * callback records on each copy where it came from, so that a later run can place it again.
 */
#include "windows/editors/pending/pendingmove.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partwalk.h"
#include "core/framework/ownercast.h"
#include "core/framework/prompt.h"
#include "core/model/enhancement.h"
#include "core/model/krdate.h"
#include "core/model/party.h"
#include "core/work/attlist.h"
#include "core/work/costs.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/partywork.h"
#include "core/work/tw.h"
#include "windows/editors/pendingwork.h"

#include <QtCore/QScopeGuard>

using kr::TPendingMoveRun;

namespace {

constexpr int PendingProgressStep = 50;

// Index is the position among all entries of the bill's party list, because
// ResolvePendingDestination uses it to ask a part for that party's work. An entry that fails the
// cast is passed over but still counted. Without a match the result is null and Index is -1.
TParty* PendingPartyOfID(const TBill& Bill, int32_t ID, int& Index)
{
    for (int i = 0; i < Bill.Parties()->Count(); ++i)
        if (auto* Party = dynamic_cast<TParty*>(Bill.Parties()->GetItem(i));
            Party && static_cast<int32_t>(Party->krID()) == ID) {
            Index = i;
            return Party;
        }
    Index = -1;
    return nullptr;
}

TPart* PendingPartOfID(const TBill& Bill, int32_t ID)
{
    // IDs are compared as int32_t, the width in which the proposals are recorded.
    for (TPart* Part : kr::PartsOf(*Bill.Parts()))
        if (static_cast<int32_t>(Part->krID()) == ID)
            return Part;
    return nullptr;
}

// The routine list of a routine location, with its rate class.
TAttendanceList* PendingRoutineList(TPartyWork& Work, TkrDataType Location, TRateClass& RateClass)
{
    // RateClass is written only for the five routine locations; for any other it keeps the
    // caller's value and the result is null.
    switch (Location) {
    case dtPartyWorkStandardTCs: RateClass = rcTC; return Work.StandardTelephoneCalls();
    case dtPartyWorkStandardLOs: RateClass = rcLO; return Work.StandardLetters();
    case dtPartyWorkStandardEOs: RateClass = rcEmail; return Work.StandardEmails();
    case dtPartyWorkStandardRLOs: RateClass = rcRLO; return Work.StandardRLetters();
    case dtPartyWorkStandardLIs: RateClass = rcLI; return Work.StandardLettersIn();
    default: return nullptr;
    }
}

TAttendanceList* PendingAttendanceList(const TLocationInfo& Info, TkrDataType Location)
{
    TPartyWork* W = Info.MyPartyWork;
    // Null means either that the location takes no attendances here or that its owner was not
    // found; the caller skips the item in both cases. The routine locations also end in the
    // default, since PendingRoutineList serves them.
    switch (Location) {
    case dtProcStepAtts: return Info.MyProc ? Info.MyProc->Attendances() : nullptr;
    case dtPartyWorkAtts: return W ? W->Attendances() : nullptr;
    case dtPartyWorkLongTCs: return W ? W->LongTelephoneCalls() : nullptr;
    case dtPartyWorkMisc: return W ? W->MiscellaneousAttendances() : nullptr;
    case dtPartyWorkLongLOs: return W ? W->LongLetters() : nullptr;
    case dtPartyWorkLongEOs: return W ? W->LongEmails() : nullptr;
    case dtPartyWorkLongLIs: return W ? W->LongLettersIn() : nullptr;
    case dtPartyWorkPrep: return W ? W->Preparation() : nullptr;
    case dtDocuments: return Info.MyPart ? Info.MyPart->Documents() : nullptr;
    case dtTWAtts: {
        TTW* TW = Info.MyPart ? kr::TWOf(*Info.MyPart) : nullptr;
        return TW ? TW->Attendances() : nullptr;
    }
    case dtCostsAtts: return Info.MyPart && Info.MyPart->Costs() ? Info.MyPart->Costs()->Attendances() : nullptr;
    default: return nullptr;
    }
}

TDisbursementList* PendingDisbursementList(const TLocationInfo& Info, TkrDataType Location)
{
    switch (Location) {
    case dtProcStepDisbs: return Info.MyProc ? Info.MyProc->Disbursements() : nullptr;
    case dtPartyWorkDisbs: return Info.MyPartyWork ? Info.MyPartyWork->Disbursements() : nullptr;
    case dtMiscDisbs: return Info.MyPart ? Info.MyPart->MiscDisbs() : nullptr;
    case dtCostsDisbs: return Info.MyPart && Info.MyPart->Costs() ? Info.MyPart->Costs()->Disbursements() : nullptr;
    default: return nullptr;
    }
}

bool PendingIsCountClass(TRateClass RateClass)
{
    // For these classes the time of an attendance is itself a number of items, so
    // PendingMoveAttendance takes it as the count without dividing by 6.
    return RateClass == rcTC || RateClass == rcLO || RateClass == rcLI || RateClass == rcRLO || RateClass == rcEmail;
}

QString PendingEnhancementText(TAttendance& Item)
{
    // Items without an enhancement give an empty text, so two of them count as equal in
    // PendingRoutineMatch.
    const TEnhancementItem* Enh = Item.EnhancementR();
    return Enh ? Enh->SingleEnhStr() : QString();
}

// The existing routine item a moved one is combined into.
TAttendance* PendingRoutineMatch(TAttendanceList& List, TAttendance& Pending)
{
    // A match only has its time increased and the pending item's other fields are dropped, so
    // whatever must not be lost has to be compared below. The first match in list order is taken.
    const QString EnhText = PendingEnhancementText(Pending);
    for (int i = 0; i < List.Count(); ++i) {
        auto* Item = dynamic_cast<TAttendance*>(List.GetItem(i));
        if (!Item)
            continue;
        if (Item->Date() != Pending.Date())
            continue;
        // A pending item with no description may join an entry with any description, provided the
        // rest agrees; one that has a description needs the identical text.
        if (!Pending.Description().isEmpty() && Item->Description() != Pending.Description())
            continue;
        if (PendingEnhancementText(*Item) != EnhText || Item->ActualPhase() != Pending.ActualPhase()
            || Item->FeeEarnerName() != Pending.FeeEarnerName() || Item->CounselName() != Pending.CounselName()
            || Item->Recoverability() != Pending.Recoverability() || Item->TaskDesc() != Pending.TaskDesc()
            || Item->ActivityDesc() != Pending.ActivityDesc() || Item->DrawAttention() != Pending.DrawAttention()
            || Item->Excluded() != Pending.Excluded() || Item->AdditionalInfo() != Pending.AdditionalInfo()
            || Item->Estimated() != Pending.Estimated() || Item->PrintOut() != Pending.PrintOut())
            continue;
        return Item;
    }
    return nullptr;
}

bool PendingFeeEarnerAssigned(const TBill& Bill, const QString& Name)
{
    // The first fee earner with this name decides, by whether the bill has a work assignment index
    // for that position. An unknown name gives false, and the routine item is then skipped.
    for (int i = 0; i < Bill.FeeEarners()->Count(); ++i)
        if (auto* FE = dynamic_cast<TKRWork*>(Bill.FeeEarners()->GetItem(i)); FE && FE->Description() == Name)
            return Bill.FindWAIndex(i) != -1;
    return false;
}

void PendingProgress(TPendingMoveRun& Run, int Position)
{
    // Position counts from 0 and skipped items count too, so a run of 120 items reports 1, 51 and
    // 101.
    if (Run.Progress && Position % PendingProgressStep == 0)
        Run.Progress(Position + 1);
}

// The Court of Protection question, asked once a run; true: move.
bool PendingMayMoveCOPLetter(const TBill& Bill, TPendingMoveRun& Run, int RunCount)
{
    // With either of these settings the Court of Protection lists are showing, so there is nothing
    // to ask.
    if (Bill.ShowCLSIP() == btAll || Bill.ShowCLSIP() == btCOP)
        return true;
    // The answer is kept in Run and decides for the later letters of the run. RunCount is the size
    // of the whole run, not the number of such letters, which is why the plural text says "at
    // least one".
    if (!Run.COPAsked) {
        Run.COPAsked = true;
        const bool One = RunCount == 1;
        const QString Text = (One ? QStringLiteral("This item") : QStringLiteral("At least one of the items"))
                             + QStringLiteral(" has a destination location of \"COP Routine Letters\"\n"
                                              "but Court of Protection features are not currently showing.\n")
                             + (One ? QStringLiteral("Move this item anyway?") : QStringLiteral("Move these items anyway?"));
        // Anything but a clear Yes skips the letters, and No is the preset answer.
        Run.SkipCOPLetters = Prompt().Ask(Text, TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No},
                                          TPromptAnswer::No)
                             != TPromptAnswer::Yes;
    }
    return !Run.SkipCOPLetters;
}

// Moves one attendance; false when it was skipped. The caller takes the
// moved item out of pending work.
bool PendingMoveAttendance(TBill& Bill, TPendingAttendance& Item, TPendingMoveRun& Run, TLocationInfo& Info,
                           int RunCount)
{
    // A budget edition file uses only the part's documents for attendances, so the proposal is
    // overwritten before it is read below. The routine and party rules then do not apply to the
    // item.
    if (Run.BudgetEdition)
        Item.SetProposedLocation(dtDocuments);
    const TkrDataType Location = Item.ProposedLocation();
    if (!kr::ResolvePendingDestination(Bill, Location, Item.ProposedPartyID(), Item.ProposedPartID(), *Item.DateF(),
                                       Run.BudgetEdition, Info))
        return false;
    // Asked only after the destination is found, so a letter that cannot be placed anyway does not
    // raise the question.
    if (Location == dtPartyWorkStandardRLOs && !PendingMayMoveCOPLetter(Bill, Run, RunCount))
        return false;
    TAttendanceList* Target = nullptr;
    TRateClass RateClass = rcPreparation;
    int32_t Count = 0;
    const bool Routine = kr::IsPendingRoutineLocation(Location);
    if (Routine) {
        if (!Info.MyPartyWork || !PendingFeeEarnerAssigned(Bill, Item.FeeEarnerName()))
            return false;
        // Routine lists hold a number of items rather than a duration. A letter item with a time
        // of 3 gives a count of 3; preparation with a time of 18 gives 18 / 6 = 3; preparation
        // with a time of 20 is refused, because 20 is not a multiple of 6.
        bool Reason = false;
        if (PendingIsCountClass(Item.RateClass()))
            Count = Item.Time();
        else if (Item.Time() % 6 == 0)
            Count = Item.Time() / 6;
        else
            Reason = Run.ReasonNotMultipleOf6 = true;
        // The tests do not stop at the first failure: one item may set several flags in Run, and
        // the closing message then names each of them. Each assignment sets the flag for the run
        // and the local refusal together.
        if (Item.HasLumpSum())
            Reason = Run.ReasonLumpSum = true;
        if (Item.HasDisbursementList() && Item.Disbursements()->Count() > 0)
            Reason = Run.ReasonDisbursements = true;
        if (Reason)
            return false;
        Target = PendingRoutineList(*Info.MyPartyWork, Location, RateClass);
    } else {
        Target = PendingAttendanceList(Info, Location);
    }
    if (!Target)
        return false;
    // Only routine items are ever combined, and only when the run asks for it; other items get an
    // entry of their own.
    TAttendance* Match = Routine && Run.CombineRoutines ? PendingRoutineMatch(*Target, Item) : nullptr;
    if (Match) {
        // An entry with a count of 4 that takes in 3 ends at 7. The pending item still counts as
        // moved, and the caller removes it.
        Match->SetTime(Match->Time() + Count);
    } else {
        auto* Placed = dynamic_cast<TAttendance*>(Target->Add(nullptr, -1));
        if (!Placed)
            return false;
        Placed->Assign(&Item);
        if (Routine) {
            // The count replaces the time, so the class changes without
            // converting it.
            Placed->SetTime(0);
            // An item with 18 of preparation time sent to the standard letters ends here as rcLO
            // with a time of 3.
            Placed->SetRateClass(RateClass);
            Placed->SetTime(Count);
        }
    }
    return true;
}

bool PendingMoveDisbursement(TBill& Bill, TPendingDisbursement& Item, TPendingMoveRun& Run, TLocationInfo& Info)
{
    // The counterpart of the documents rule for attendances: a budget edition file places
    // disbursements among the part's miscellaneous ones, whatever was proposed.
    if (Run.BudgetEdition)
        Item.SetProposedLocation(dtMiscDisbs);
    const TkrDataType Location = Item.ProposedLocation();
    // The invoice date stands in for the item's date, so it decides which procedural step a step
    // disbursement joins.
    if (!kr::ResolvePendingDestination(Bill, Location, Item.ProposedPartyID(), Item.ProposedPartID(),
                                       *Item.InvoiceDate(), Run.BudgetEdition, Info))
        return false;
    TDisbursementList* Target = PendingDisbursementList(Info, Location);
    if (!Target)
        return false;
    auto* Placed = dynamic_cast<TDisbursement*>(Target->Add(nullptr, -1));
    if (!Placed)
        return false;
    Placed->Assign(&Item);
    return true;
}

} // namespace

namespace kr {

bool IsPendingRoutineLocation(TkrDataType Location)
{
    // PendingRoutineList has a case for each of these. A location added here without one there
    // would find no target list, and its items would be skipped.
    switch (Location) {
    case dtPartyWorkStandardTCs:
    case dtPartyWorkStandardLOs:
    case dtPartyWorkStandardEOs:
    case dtPartyWorkStandardRLOs:
    case dtPartyWorkStandardLIs: return true;
    default: return false;
    }
}

bool IsPendingPartyWorkLocation(TkrDataType Location)
{
    // Covers attendance and disbursement lists alike. The answer decides whether a party is
    // required on the way in and whether one is recorded on the way back.
    switch (Location) {
    case dtPartyWorkAtts:
    case dtPartyWorkLongTCs:
    case dtPartyWorkMisc:
    case dtPartyWorkDisbs:
    case dtPartyWorkLongLOs:
    case dtPartyWorkLongEOs:
    case dtPartyWorkLongLIs:
    case dtPartyWorkPrep: return true;
    default: return IsPendingRoutineLocation(Location);
    }
}

bool ResolvePendingDestination(TBill& Bill, TkrDataType Location, int32_t PartyID, int32_t PartID,
                               const TkrDate& Date, bool BudgetEdition, TLocationInfo& Info)
{
    // Callers reuse one Info for a whole run, so the previous item's part, party and step must go
    // first. A leftover MyProc would also stop the step search below before it began.
    Info.Clear();
    // These refusals come before the part is looked up, so an item without a usable location or
    // party does not cause a part to be added to the bill.
    if (!BudgetEdition && Location == dtFiles)
        return false;
    const bool PartyWork = IsPendingPartyWorkLocation(Location);
    if (!BudgetEdition && PartyWork && PartyID == 0)
        return false;
    // A proposed part that is not in the bill fails, even if the bill has just one part. Without a
    // proposal the part must be unambiguous: none gets a new one, one is used, and two or more
    // leave MyPart null and the item is refused.
    if (PartID != 0) {
        Info.MyPart = PendingPartOfID(Bill, PartID);
    } else if (Bill.Parts()->Count() == 0) {
        Info.MyPart = dynamic_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
    } else if (Bill.Parts()->Count() == 1) {
        Info.MyPart = dynamic_cast<TPart*>(Bill.Parts()->GetItem(0));
    }
    if (!Info.MyPart)
        return false;
    // The budget edition's two destinations, documents and miscellaneous disbursements, hang
    // directly on the part, so nothing further is needed.
    if (BudgetEdition)
        return true;
    if (PartyWork) {
        // The part finds a party's work by the party's position in the bill, not by its ID, hence
        // the detour through Index.
        int Index = -1;
        Info.MyParty = PendingPartyOfID(Bill, PartyID, Index);
        Info.MyPartyWork = Info.MyParty ? Info.MyPart->PartyWorkAt(Index) : nullptr;
        return Info.MyPartyWork != nullptr;
    }
    if (Location == dtProcStepAtts || Location == dtProcStepDisbs) {
        TkrDataList* Steps = Info.MyPart->ProceduralSteps();
        for (int i = 0; i < Steps->Count() && !Info.MyProc; ++i)
            if (auto* Step = dynamic_cast<TProceduralStep*>(Steps->GetItem(i)); Step && Step->DateF()->IsSameDate(Date))
                Info.MyProc = Step;
        // The new step takes the item's date, so later items of the same run with that date find
        // it and share it instead of adding another.
        if (!Info.MyProc) {
            Info.MyProc = dynamic_cast<TProceduralStep*>(Steps->Add(nullptr, -1));
            if (!Info.MyProc)
                return false;
            Info.MyProc->DateF()->Assign(&Date);
        }
    }
    return true;
}

// The moved items leave pending work together when the run ends, or stops
// on an error: taking each out as it moved would shift the rest of the list
// and tell the views once per item.
void MovePendingAttendances(TBill& Bill, const QList<TPendingAttendance*>& Items, TPendingMoveRun& Run)
{
    TLocationInfo Info;
    QList<TGridItem*> Moved;
    // Declared after Moved, so it is destroyed first and the list still exists when it runs.
    // Skipped items never enter Moved and stay in pending work.
    const auto TakeOut = qScopeGuard([&Bill, &Moved] { Bill.PendingAtts()->DeleteItems(Moved, true); });
    for (int i = 0; i < Items.size(); ++i) {
        if (PendingMoveAttendance(Bill, *Items[i], Run, Info, static_cast<int>(Items.size()))) {
            ++Run.Moved;
            Moved << Items[i];
        } else {
            ++Run.Skipped;
        }
        PendingProgress(Run, i);
    }
}

void MovePendingDisbursements(TBill& Bill, const QList<TPendingDisbursement*>& Items, TPendingMoveRun& Run)
{
    TLocationInfo Info;
    QList<TGridItem*> Moved;
    const auto TakeOut = qScopeGuard([&Bill, &Moved] { Bill.PendingDisbs()->DeleteItems(Moved, true); });
    for (int i = 0; i < Items.size(); ++i) {
        if (PendingMoveDisbursement(Bill, *Items[i], Run, Info)) {
            ++Run.Moved;
            Moved << Items[i];
        } else {
            ++Run.Skipped;
        }
        PendingProgress(Run, i);
    }
}

QString PendingMoveMessage(const TPendingMoveRun& Run)
{
    // Three moved and one skipped reads "3 items moved to their new location. 1 item skipped due
    // to insufficient location information."
    QString Text = Run.Moved == 1 ? QStringLiteral("1 item moved to its new location.")
                                  : QString::number(Run.Moved) + QStringLiteral(" items moved to their new location.");
    if (Run.Skipped > 0)
        Text += (Run.Skipped == 1 ? QStringLiteral(" 1 item") : QLatin1Char(' ') + QString::number(Run.Skipped)
                                                                    + QStringLiteral(" items"))
                + QStringLiteral(" skipped due to insufficient location information.");
    // The reasons are flags, so each sentence appears once however many items it applied to. This
    // line break and the one that starts each sentence leave an empty line after the counts.
    if (Run.ReasonNotMultipleOf6 || Run.ReasonLumpSum || Run.ReasonDisbursements) {
        Text += QLatin1Char('\n');
        if (Run.ReasonNotMultipleOf6)
            Text += QStringLiteral("\nRoutine items can only be added if the time recorded is in multiples of 6.");
        if (Run.ReasonLumpSum)
            Text += QStringLiteral("\nRoutine items cannot be added if they contain a Lump Sum.");
        if (Run.ReasonDisbursements)
            Text += QStringLiteral("\nRoutine items cannot be added if they contain disbursements.");
        Text += QStringLiteral("\nYou could move them to the \"long\" lists instead.");
    }
    return Text;
}

} // namespace kr

namespace {

// The proposals of a pending attendance or disbursement (a cast remembered
// per class: this runs for every item moved).
TPendingWorkItem* PendingProposalsOf(TGridItem& Pending)
{
    if (auto* Att = kr::OwnerCast<TPendingAttendance>(&Pending))
        return Att;
    // Null for any other class, which is why callers test the result before recording proposals.
    return kr::OwnerCast<TPendingDisbursement>(&Pending);
}

// Copies each item of List in order into a new pending item of Into (Copy
// fills it in), each original freed as soon as it is copied. The number
// copied.
int EmptyListInto(TkrList& List, TkrList& Into, const std::function<void(TGridItem& Item, TGridItem& Pending)>& Copy)
{
    // Must come before TakeEach, which empties List and with it the count.
    Into.ReserveFor(List.Count());
    return List.TakeEach([&Into, &Copy](TGridItem& Item) {
        if (TGridItem* Pending = Into.Add(nullptr, -1))
            Copy(Item, *Pending);
    });
}

} // namespace

namespace kr {

void MoveBudgetWorkToPending(TBill& Bill)
{
    for (TPart* Part : PartsOf(*Bill.Parts())) {
        const auto PartID = static_cast<int32_t>(Part->krID());
        // Only the part is recorded: when a budget edition run places the item again it sets the
        // location itself.
        const auto Propose = [PartID](TGridItem& Item, TGridItem& Pending) {
            Pending.Assign(&Item);
            if (auto* P = PendingProposalsOf(Pending))
                P->SetProposedPartID(PartID);
        };
        EmptyListInto(*Part->Documents(), *Bill.PendingAtts(), Propose);
        EmptyListInto(*Part->MiscDisbs(), *Bill.PendingDisbs(), Propose);
    }
}

namespace {

// Empties one list into pending work; returns the number moved.
int MoveListToPending(TBill& Bill, TkrList* List, TPart& Part, TParty* Party)
{
    if (!List)
        return 0;
    // The class of the source list alone decides which of the two pending lists receives its
    // items. The cast in the next line gives both branches of the choice one common pointer type.
    const bool Disbursements = dynamic_cast<TDisbursementList*>(List) != nullptr;
    TkrList* Into = Disbursements ? static_cast<TkrList*>(Bill.PendingDisbs()) : Bill.PendingAtts();
    // The list's own type serves as the proposed location, so the lookups used on the way in lead
    // back to the same kind of list.
    const TkrDataType Location = List->ListType();
    return EmptyListInto(*List, *Into, [&](TGridItem& Item, TGridItem& Pending) {
        Pending.Assign(&Item);
        if (auto* P = PendingProposalsOf(Pending)) {
            P->SetProposedPartID(static_cast<int32_t>(Part.krID()));
            P->SetProposedLocation(Location);
            // Work that belongs to the part as a whole, such as its documents, gets no party
            // proposal even if a party is passed.
            if (Party && IsPendingPartyWorkLocation(Location))
                P->SetProposedPartyID(static_cast<int32_t>(Party->krID()));
        }
    });
}

} // namespace

TMoveToPendingCounts MoveToPending(TBill& Bill, const TMoveToPendingChoice& Choice)
{
    TMoveToPendingCounts Counts;
    const auto Add = [&Counts, &Bill](TkrList* List, TPart& Part, TParty* Party) {
        // A null List casts to null and moves nothing, so it merely adds 0 to the attendances.
        const bool Disbs = dynamic_cast<TDisbursementList*>(List) != nullptr;
        const int N = MoveListToPending(Bill, List, Part, Party);
        (Disbs ? Counts.Disbursements : Counts.Attendances) += N;
    };
    for (TPart* Part : Choice.Parts) {
        const bool* N = Choice.NonPartyWork;
        TkrDataList* Steps = Part->ProceduralSteps();
        if (N[0])
            Add(Part->Documents(), *Part, nullptr);
        // The copies do not record which step they came from; a later move looks for a step by the
        // item's own date.
        if (N[1])
            for (int i = 0; i < Steps->Count(); ++i)
                if (auto* Step = dynamic_cast<TProceduralStep*>(Steps->GetItem(i)))
                    Add(Step->Attendances(), *Part, nullptr);
        if (N[2])
            for (int i = 0; i < Steps->Count(); ++i)
                if (auto* Step = dynamic_cast<TProceduralStep*>(Steps->GetItem(i)))
                    Add(Step->Disbursements(), *Part, nullptr);
        if (N[3])
            Add(Part->MiscDisbs(), *Part, nullptr);
        if (N[4])
            if (TTW* TW = TWOf(*Part))
                Add(TW->Attendances(), *Part, nullptr);
        if (N[5] && Part->Costs())
            Add(Part->Costs()->Attendances(), *Part, nullptr);
        if (N[6] && Part->Costs())
            Add(Part->Costs()->Disbursements(), *Part, nullptr);
        for (TParty* Party : Choice.Parties) {
            // Parties are found by identity, and the position is what the part is asked with. A
            // chosen party that is not in the bill leaves -1 and is passed over.
            int Index = -1;
            for (int i = 0; i < Bill.Parties()->Count(); ++i)
                if (Bill.Parties()->GetItem(i) == Party)
                    Index = i;
            TPartyWork* W = Index >= 0 ? Part->GetPartyWorkFromPartyID(Index) : nullptr;
            if (!W)
                continue;
            const bool* P = Choice.PartyWork;
            // The order the lists are emptied in.
            const std::pair<int, TkrList*> Lists[] = {
                {0, W->Attendances()},       {5, W->Preparation()},       {6, W->MiscellaneousAttendances()},
                {7, W->Disbursements()},     {1, W->LongTelephoneCalls()}, {2, W->LongLetters()},
                {3, W->LongEmails()},        {4, W->LongLettersIn()},     {8, W->StandardTelephoneCalls()},
                {9, W->StandardLetters()},   {10, W->StandardEmails()},   {11, W->StandardLettersIn()},
                {12, W->StandardRLetters()}};
            // Kind is the index into Choice.PartyWork, not the row: preparation is 5 but is
            // emptied second. Reordering the rows changes the order in pending work, while
            // changing a number changes which box controls the list.
            for (const auto& [Kind, List] : Lists)
                if (P[Kind])
                    Add(List, *Part, Party);
        }
    }
    return Counts;
}

QString MoveToPendingMessage(const TMoveToPendingCounts& Counts)
{
    QString Text;
    // The cases build on each other: "No items" excludes the rest, and the joining word appears
    // only when both counts are above 0. With 0 attendances and 2 disbursements the text is "2
    // disbursements moved to Pending Work".
    if (Counts.Attendances == 0 && Counts.Disbursements == 0)
        Text = QStringLiteral("No items");
    if (Counts.Attendances > 0)
        Text = QString::number(Counts.Attendances) + QStringLiteral(" attendances");
    if (Counts.Attendances > 0 && Counts.Disbursements > 0)
        Text += QStringLiteral(" and ");
    if (Counts.Disbursements > 0)
        Text += QString::number(Counts.Disbursements) + QStringLiteral(" disbursements");
    return Text + QStringLiteral(" moved to Pending Work");
}

} // namespace kr
