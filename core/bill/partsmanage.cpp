// Managing the parts of a bill: keeping the costs draftsman's fee ranges in
// step when parts come and go, finding parts and parties, splitting a part
// at a date, sorting work by date, steps from a funding certificate,
// importing parts from another case file and the rate, category and
// fee-earner adjustments made before parts are merged.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partwalk.h"

#include "core/framework/karvell.h"
#include "core/framework/prompt.h"
#include "core/model/autocoding.h"
#include "core/model/casedetails.h"
#include "core/model/caseparty.h"
#include "core/model/category.h"
#include "core/model/funding.h"
#include "core/model/krdate.h"
#include "core/model/linkedlist.h"
#include "core/model/matter.h"
#include "core/model/party.h"
#include "core/model/pendingworkbill.h"
#include "core/model/rates.h"
#include "core/work/attendanceui.h"
#include "core/work/attlist.h"
#include "core/work/costs.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/partywork.h"
#include "core/work/successfee.h"
#include "core/work/timedattendance.h"
#include "core/work/tw.h"
#include "core/work/workassignment.h"

#include <cmath>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

// The working records of a merge of parts: one per selected part, with one
// entry per category of the bill telling which new category (if any) the
// part's work of that category moves to.
struct TCategoryMerge
{
    // Position of the new category in the bill's category list; -1 means work of this category
    // stays where it is.
    int32_t FReassignTo = -1;
};

struct TPartMerge
{
    // Can be null, because the records are built straight from the caller's list. The record at
    // position 0 belongs to the part that is kept, so the loops over the records start at 1.
    TPart* Part = nullptr;
    // Indexed by category position and sized before any category is added. An index at or past its
    // size therefore names a category made during the merge, which has no entry here.
    std::vector<TCategoryMerge> FCategories;
};

namespace {

// Either the edition or the attendance window's budget mode is enough. ImportParts uses the answer
// to decide whether a link between parts' rates is kept or replaced by copied values.
bool PartsManageBudgetEdition() { return Karvell->BudgetEdition() || AttsUI->BudgetMode(); }

// Answers null for a position the list refuses and for an item that is not a part, so callers can
// pass the -1 of a failed lookup and test one result.
TPart* PartsManagePartAt(const TkrDataList& Parts, int Position)
{
    return Parts.IndexInRange(Position) ? dynamic_cast<TPart*>(Parts.GetItem(Position)) : nullptr;
}

// Null when the part is null or has no costs. The range updates below rely on this to pass over
// such parts.
TCDFee* PartsManageFee(const TPart* Part) { return Part && Part->Costs() ? Part->Costs()->CDFee() : nullptr; }

TRates* PartsManageRatesAt(TkrDataList* Rates, int Position)
{
    return Rates && Rates->IndexInRange(Position) ? dynamic_cast<TRates*>(Rates->GetItem(Position)) : nullptr;
}

// A missing entry and an entry without a category both give empty text, so two of them would
// compare as equal. PartsManageFillRatesByName tests for a category on both sides before it
// compares names.
QString PartsManageCategoryName(const TRates* Rates)
{
    return Rates && Rates->Category() ? Rates->Category()->Description() : QString();
}

// Each entry of Into takes the rate values of the entry of From whose
// category has the same description, ignoring case; only the values are
// copied, never the category, so Into keeps its own bill's categories.
void PartsManageFillRatesByName(TkrDataList* Into, TkrDataList* From)
{
    if (!Into || !From)
        return;
    // Driven by the source entries: an entry of Into with no namesake keeps the values it had. If
    // two source categories share a name, both write to the same entry and the later one stands.
    for (int i = 0; i < From->Count(); ++i) {
        const TRates* Source = PartsManageRatesAt(From, i);
        if (!Source || !Source->Category())
            continue;
        const QString Name = PartsManageCategoryName(Source);
        for (int j = 0; j < Into->Count(); ++j)
            if (TRates* Own = PartsManageRatesAt(Into, j);
                Own && Own->Category() && PartsManageCategoryName(Own).compare(Name, Qt::CaseInsensitive) == 0) {
                Own->AssignEx(Source);
                // Just the first entry of that name is filled; a second category with the same
                // description is left as it was.
                break;
            }
    }
}

// Each entry of the part's own rates takes the values of the entry at the
// same position of the rates it has been using; then it uses its own.
void PartsManageTakeOwnCopyOfRates(TPart& Part)
{
    // The rates in use must be fetched and copied before the link is cut below, since cutting it
    // first would lose the way to the values being copied. Matching by position is sound here
    // because both parts belong to the same bill and its category list.
    TkrDataList* Using = Part.UsingRates();
    if (Using && Using != Part.Rates())
        for (int i = 0; i < Part.Rates()->Count(); ++i)
            if (TRates* Own = PartsManageRatesAt(Part.Rates(), i))
                if (const TRates* From = PartsManageRatesAt(Using, i))
                    Own->AssignEx(From);
    // -1 means the part uses its own rates. It is set even when there was nothing to copy.
    Part.SetUseRatesFromPart(-1);
}

// The first assignment of the fee earner at the position; -1 when none.
int PartsManageAssignmentOf(const TBill& Bill, int FEPosition)
{
    // Without this, an assignment whose own fee earner index is -1 would match a missing fee
    // earner.
    if (FEPosition < 0)
        return -1;
    for (int i = 0; i < Bill.WorkAssignments()->Count(); ++i)
        if (const auto* WA = dynamic_cast<TWorkAssignment*>(Bill.WorkAssignments()->GetItem(i));
            WA && WA->FeeEarnerIndex() == FEPosition)
            return i;
    return -1;
}

// Dated lists that are not attendance lists (the documents, the steps):
// sort dates from the item before, by-day sorting keeping the order of a
// day, and deleting by date.
void PartsManageCalculateSortDates(TkrList& List)
{
    // The date passed on starts at 0 and then follows the list, so the result depends on the
    // present order of the items. Items that are not dated are passed over and leave the running
    // date as it was.
    double Previous = 0;
    for (int i = 0; i < List.Count(); ++i)
        if (auto* Item = dynamic_cast<TKRDateAttendance*>(List.GetItem(i))) {
            Item->CalculateSortDate(Previous);
            Previous = Item->DateF()->SortDate();
        }
}

void PartsManageSortByDay(TkrDataList& List)
{
    // The positions are noted before sorting starts and serve as the tie-break, so the order
    // within a day does not depend on whether Sort itself keeps equal items in place.
    std::unordered_map<const TGridItem*, int> Before;
    for (int i = 0; i < List.Count(); ++i)
        Before.emplace(List.GetItem(i), i);
    auto Day = [](TGridItem* Item) {
        auto* Dated = dynamic_cast<TKRDateAttendance*>(Item);
        // Dropping the fraction puts a whole day on one value: 45000.25 and 45000.75 both become
        // 45000 and so keep their old order. An item without a date counts as day 0.
        return Dated ? std::floor(Dated->DateF()->SortDate()) : 0.0;
    };
    List.Sort(
        [&](TGridItem* X, TGridItem* Y) {
            const double DX = Day(X);
            const double DY = Day(Y);
            if (DX != DY)
                return DX < DY ? -1 : 1;
            return Before[X] - Before[Y];
        },
        true);
}

void PartsManageDeleteByDate(TkrDataList& List, double Date, bool DeletePrior)
{
    // Walks from the end because each deletion moves the later items down; going upwards would
    // skip the item after each one deleted. The two tests are exact opposites, so an item dated
    // exactly on Date leaves the earlier half and stays in the later one. Undated types stay in
    // both.
    for (int i = List.Count() - 1; i >= 0; --i)
        if (const auto* Item = dynamic_cast<const TKRDateAttendance*>(List.GetItem(i));
            Item && (DeletePrior ? Item->DateF()->SortDate() < Date : Item->DateF()->SortDate() >= Date))
            List.Delete(i, true);
}

// Copies of pending items of another bill, proposed for the part that the
// id map gives for the part they were proposed for there.
using PartsManageIDMap = std::vector<std::pair<uint32_t, uint32_t>>;

int32_t PartsManageMappedID(const PartsManageIDMap& Map, int32_t OldID)
{
    // The map holds pairs of the other bill's part id and the id of its copy here. An id with no
    // pair gives 0, which is what an item proposed for a part that was not imported ends up with.
    for (const auto& [Old, New] : Map)
        if (Old == static_cast<uint32_t>(OldID))
            return static_cast<int32_t>(New);
    return 0;
}

void PartsManageMapProposedPart(TGridItem* Copy, const TGridItem* Source, const PartsManageIDMap& Map)
{
    auto* Into = dynamic_cast<TPendingWorkItem*>(Copy);
    const auto* From = dynamic_cast<const TPendingWorkItem*>(Source);
    // The copied id belongs to the other bill and could name an unrelated part in this one, so it
    // is replaced even when the map has no match for it.
    if (Into && From)
        Into->SetProposedPartID(PartsManageMappedID(Map, From->ProposedPartID()));
}

// "1", "1 and 4", "1, 4 and 6".
QString PartsManageJoinNumbers(const QList<int>& Numbers)
{
    QString Text;
    for (int i = 0; i < Numbers.size(); ++i) {
        // The separator goes before each number but the first, and the last one gets "and": 1, 4,
        // 6 builds "1", "1, 4", "1, 4 and 6". An empty list gives empty text.
        if (i > 0)
            Text += i == Numbers.size() - 1 ? QStringLiteral(" and ") : QStringLiteral(", ");
        Text += QString::number(Numbers[i]);
    }
    return Text;
}

} // namespace

// Notifications of the parts list. They come after the list has changed:
// the positions below are those of the list as it now is.

void TBill::PartAdded(int Index)
{
    // A fee's range runs from PartStart to the part that holds the fee, so just the parts after
    // the new one can need a change. Adding at 2 turns a start of 2 or 4 into 3 or 5, which keeps
    // the new part out of a range that began at its place. A start of -1 is never touched.
    if (Index >= 0)
        for (int i = Index + 1; i < FParts->Count(); ++i)
            if (TCDFee* Fee = PartsManageFee(PartsManagePartAt(*FParts, i)); Fee && Fee->PartStart() >= Index)
                Fee->SetPartStart(Fee->PartStart() + 1);
    LinkedUI->UpdateSearchPartsList();
}

void TBill::PartDeleted(int Index)
{
    // The parts after the deleted one have moved down to its position.
    for (int i = std::max(Index, 0); i < FParts->Count(); ++i)
        if (TCDFee* Fee = PartsManageFee(PartsManagePartAt(*FParts, i)); Fee && Fee->PartStart() > Index)
            Fee->SetPartStart(Fee->PartStart() - 1);
    PartsChanged();
    LinkedUI->UpdateSearchPartsList();
}

void TBill::PartMoved(int MoveFrom, int MoveTo)
{
    // The moved part now stands at MoveTo; its own range is dropped when it
    // starts at or after the place it moved to, and the ranges of the other
    // parts follow the parts they cover.
    for (int i = 0; i < FParts->Count(); ++i) {
        TCDFee* Fee = PartsManageFee(PartsManagePartAt(*FParts, i));
        // -1 means the fee has no range, so there is nothing to follow; shifting it would turn it
        // into a real position.
        if (!Fee || Fee->PartStart() == -1)
            continue;
        const int Start = Fee->PartStart();
        if (i == MoveTo) {
            if (Start >= MoveTo)
                Fee->SetPartStart(-1);
        } else if (MoveFrom < Start && MoveTo > Start) {
            Fee->SetPartStart(Start - 1);
        } else if (MoveFrom >= Start && MoveTo <= Start) {
            // The moved part came from within or after the range start and now stands at or before
            // it, pushing the old first part down one. Moving part 4 to 1 turns a start of 2 into
            // 3.
            Fee->SetPartStart(Start + 1);
        }
    }
    PartsChanged();
    LinkedUI->UpdateSearchPartsList();
}

void TBill::PartsChanged()
{
    // The bill-wide view of one category's rates holds entries owned by the
    // parts; it is refilled whenever the parts or categories change so that
    // it never holds an entry that has gone.
    FillRatesByCategoryList();
}

// Lookups

int TBill::GetPartIndexFromID(uint32_t ID) const
{
    for (int i = 0; i < FParts->Count(); ++i)
        if (const auto* Part = dynamic_cast<const TPart*>(FParts->GetItem(i)); Part && Part->krID() == ID)
            return i;
    return -1;
}

// Relies on the position helper to turn the -1 of an unknown id into null.
TPart* TBill::GetPartFromID(uint32_t ID) const { return PartsManagePartAt(*FParts, GetPartIndexFromID(ID)); }

TParty* TBill::GetPartyFromID(uint32_t ID) const
{
    for (int i = 0; i < FParties->Count(); ++i)
        if (auto* Party = dynamic_cast<TParty*>(FParties->GetItem(i)); Party && Party->krID() == ID)
            return Party;
    return nullptr;
}

// Matches the whole description, ignoring case, and gives 0 when no party has it.
int32_t TBill::GetPartyIDFromDesc(const QString& Text) const { return MatchParty(Text, true); }

int32_t TBill::MatchParty(const QString& Text, bool MatchNameOnly) const
{
    // The first party in list order wins, so where several match, the order of the parties decides
    // the result. Callers must treat 0 as "no party".
    for (int i = 0; i < FParties->Count(); ++i)
        if (const auto* Party = dynamic_cast<const TParty*>(FParties->GetItem(i))) {
            const bool Matches = MatchNameOnly ? Party->Description().compare(Text, Qt::CaseInsensitive) == 0
                                               : Party->MatchText(Text);
            if (Matches)
                return static_cast<int32_t>(Party->krID());
        }
    return 0;
}

bool TBill::ShortcutExists(int32_t Shortcut) const
{
    for (int i = 0; i < FParties->Count(); ++i)
        if (const auto* Party = dynamic_cast<const TParty*>(FParties->GetItem(i)); Party && Party->ShortCut() == Shortcut)
            return true;
    return false;
}

TPart* TBill::PartByDate(const TkrDate& Date, bool CreateIfNone)
{
    // Where the ranges of parts overlap, the earliest part in the list is chosen.
    for (int i = 0; i < FParts->Count(); ++i)
        if (TPart* Part = PartsManagePartAt(*FParts, i);
            Part && Date.IsInRange(*Part->Options()->StartDate(), *Part->Options()->EndDate(), false, false))
            return Part;
    // The part is added without dates being set here, so the caller has to set a range if later
    // look-ups by date are to find it.
    return CreateIfNone ? dynamic_cast<TPart*>(FParts->Add(nullptr, -1)) : nullptr;
}

int TBill::SortByDisplayIndex(TGridItem* Item1, TGridItem* Item2)
{
    // An item that is not a fee earner counts as index 0. The two indexes are compared and not
    // subtracted, so values far apart cannot overflow and reverse the order.
    const auto* FE1 = dynamic_cast<const TFeeEarner*>(Item1);
    const auto* FE2 = dynamic_cast<const TFeeEarner*>(Item2);
    const int32_t D1 = FE1 ? FE1->KR2DisplayIndex() : 0;
    const int32_t D2 = FE2 ? FE2->KR2DisplayIndex() : 0;
    return D1 < D2 ? -1 : (D1 > D2 ? 1 : 0);
}

// Splitting and sorting

TPart* TBill::SplitPart(TGridItem* Ob, double Date, bool AssignStartAndEnd)
{
    auto* Part = dynamic_cast<TPart*>(Ob);
    // An item that is not a part, or a part of another bill, is refused before anything changes.
    const int Position = Part ? FParts->IndexOf(Part) : -1;
    if (Position < 0)
        return nullptr;
    kr::TUpdateBracket Bracket(*LinkedUI);
    // Placed directly after the original, so the two halves stand next to each other in date
    // order.
    auto* Later = dynamic_cast<TPart*>(FParts->Add(nullptr, Position + 1));
    if (!Later)
        return nullptr;
    // The full copy has to be made before either half is cut. Each half then deletes what belongs
    // to the other; cutting the original first would lose the later work for good.
    Later->Assign(Part);
    Part->SplitByDate(Date, true);
    Later->SplitByDate(Date, false);
    if (AssignStartAndEnd) {
        TPartOptions* Earlier = Part->Options();
        // SplitByDate moves just an end or start that was already filled in; here both are set
        // even when they were blank. Splitting at 10 June ends the earlier part on 9 June and
        // starts the later one on 10 June.
        Earlier->EndDate()->SetDate(Date - 1);
        // A start after the split date would come after the new end and make an impossible range,
        // so it is reset to 0.
        if (Earlier->StartDate()->LatestDate() > Date)
            Earlier->StartDate()->SetDate(0);
        TPartOptions* After = Later->Options();
        After->StartDate()->SetDate(Date);
        // The same check for the other half: an end before the split date would come before the
        // new start.
        if (After->EndDate()->EarliestDate() < Date)
            After->EndDate()->SetDate(0);
    }
    DataChanged();
    return Later;
}

void TPart::SplitByDate(double Date, bool IsEarlierPart)
{
    const QString DateText = kr::ShortDateText(Date);
    if (IsEarlierPart) {
        // Only the later part claims the costs of the assessment.
        if (FCosts) {
            // The later part keeps its costs whole, whatever their dates, since costs are not
            // among the lists cut by date below. The two lists are emptied and the fee is switched
            // off, not removed.
            FCosts->Attendances()->Clear();
            FCosts->Disbursements()->Clear();
            FCosts->CDFee()->SetEnabled(false);
        }
        SetDescription(Description() + QStringLiteral(" - split to show work before ") + DateText);
        // A blank end means the part had no limit of its own, and it stays blank unless SplitPart
        // was asked to assign dates.
        if (!FOptions->EndDate()->IsBlankDate())
            FOptions->EndDate()->SetDate(Date - 1);
    } else {
        SetDescription(Description() + QStringLiteral(" - split to show work from ") + DateText);
        if (!FOptions->StartDate()->IsBlankDate())
            FOptions->StartDate()->SetDate(Date);
    }
    // The deletions below compare sort dates, so these must be up to date first; with old values,
    // work could land in the wrong half.
    CalculateSortDates();
    // The earlier part loses what is dated on or after the date, the later
    // part what is dated before it.
    const bool DeletePrior = !IsEarlierPart;
    // A step goes or stays as a whole, by its own sort date, and its attendances go with it
    // whatever their dates.
    PartsManageDeleteByDate(*FProceduralSteps, Date, DeletePrior);
    // Just the work inside each party's section is cut by date. The section itself stays in both
    // halves, even when it ends up empty.
    for (int i = 0; i < FPartyWork->Count(); ++i)
        if (TPartyWork* PW = FPartyWork->PartyWork(i)) {
            for (TAttendanceList* List : PW->AttendanceLists())
                List->DeleteByDate(Date, DeletePrior);
            PW->Disbursements()->DeleteByDate(Date, DeletePrior);
        }
    PartsManageDeleteByDate(*FDocuments, Date, DeletePrior);
    if (TTW* TW = kr::TWOf(*this))
        TW->Attendances()->DeleteByDate(Date, DeletePrior);
    FMiscDisbs->DeleteByDate(Date, DeletePrior);
}

void TBill::SortAttendancesByDate()
{
    kr::TUpdateBracket Bracket(*LinkedUI);
    for (int i = 0; i < FParts->Count(); ++i)
        if (TPart* Part = PartsManagePartAt(*FParts, i))
            Part->SortAttendancesByDate();
}

void TPart::SortAttendancesByDate()
{
    // Attendances are sorted inside their steps first, because the calculation that follows runs
    // through them in list order.
    for (int i = 0; i < FProceduralSteps->Count(); ++i)
        if (auto* Step = dynamic_cast<TProceduralStep*>(FProceduralSteps->GetItem(i)))
            Step->Attendances()->SortByDate();
    // The by-day sort reads the steps' sort dates, so it must come after this calculation.
    CalculateProcStepSortDates();
    PartsManageSortByDay(*FProceduralSteps);
    for (int i = 0; i < FPartyWork->Count(); ++i)
        if (TPartyWork* PW = FPartyWork->PartyWork(i))
            PW->SortAttendancesByDate();
    // The document list may or may not be an attendance list. If it is, it sorts itself; otherwise
    // the two local helpers do the work, with dates calculated before sorting for the same reason
    // as with the steps.
    if (auto* Docs = dynamic_cast<TAttendanceList*>(FDocuments.get())) {
        Docs->SortByDate();
    } else {
        PartsManageCalculateSortDates(*FDocuments);
        PartsManageSortByDay(*FDocuments);
    }
    if (TTW* TW = kr::TWOf(*this))
        TW->Attendances()->SortByDate();
    if (FCosts)
        FCosts->Attendances()->SortByDate();
}

// Changes sort dates but not the order of items, unlike SortAttendancesByDate. SplitByDate calls
// it so that deleting by date has current values to compare.
void TPart::CalculateSortDates()
{
    CalculateProcStepSortDates();
    CalculatePartyWorkSortDates();
    if (auto* Docs = dynamic_cast<TAttendanceList*>(FDocuments.get()))
        Docs->CalculateSortDates();
    else
        PartsManageCalculateSortDates(*FDocuments);
    if (TTW* TW = kr::TWOf(*this))
        TW->Attendances()->CalculateSortDates();
    if (FCosts)
        FCosts->Attendances()->CalculateSortDates();
}

void TPart::CalculateProcStepSortDates()
{
    // The running date starts again at 0 for each part, so steps in one part never take a date
    // from the part before.
    double Previous = 0;
    for (int i = 0; i < FProceduralSteps->Count(); ++i)
        if (auto* Step = dynamic_cast<TProceduralStep*>(FProceduralSteps->GetItem(i))) {
            Step->CalculateSortDate(Previous);
            Previous = Step->DateF()->SortDate();
            // Each step's attendances are worked out separately and do not feed the running date,
            // which passes from step to step.
            Step->Attendances()->CalculateSortDates();
        }
}

void TPart::CalculatePartyWorkSortDates()
{
    for (int i = 0; i < FPartyWork->Count(); ++i)
        if (TPartyWork* PW = FPartyWork->PartyWork(i))
            for (TAttendanceList* List : PW->AttendanceLists())
                List->CalculateSortDates();
}

// Procedural steps from a funding certificate

int TBill::CreateProcStepsForCertificate(const TCLSFundingCertificate* Certificate)
{
    if (!Certificate)
        return 0;
    kr::TUpdateBracket Bracket(*LinkedUI);
    // Gives the items somewhere to go in a bill that has no parts yet.
    if (FParts->Count() == 0)
        FParts->Add(nullptr, -1);
    int Made = 0;
    TkrDataList* Items = Certificate->FundingItems();
    for (int i = 0; i < Items->Count(); ++i) {
        const auto* Item = dynamic_cast<const TCLSFundingItem*>(Items->GetItem(i));
        if (!Item || Item->Excluded())
            continue;
        TPart* Part = PartByDate(*Item->DateF(), false);
        // An item outside the range of every part goes to the last part, so it is not lost.
        if (!Part)
            Part = PartsManagePartAt(*FParts, FParts->Count() - 1);
        if (!Part)
            break;
        TkrDataList* Steps = Part->ProceduralSteps();
        const double Earliest = Item->DateF()->EarliestDate();
        // Looks for the first step dated later than the item. With steps on 1 March, 1 May and 1
        // June, an item of 10 April finds position 1 and goes before the May step. An item later
        // than them all keeps -1 and goes to the end, and one with an equal date goes after the
        // existing step.
        int Before = -1;
        for (int s = 0; s < Steps->Count() && Before < 0; ++s)
            if (const auto* Step = dynamic_cast<const TProceduralStep*>(Steps->GetItem(s));
                Step && Step->DateF()->EarliestDate() > Earliest)
                Before = s;
        auto* Step = dynamic_cast<TProceduralStep*>(Steps->Add(nullptr, Before));
        // Made counts the steps really added, so an item whose step could not be added is left out
        // of the total.
        if (!Step)
            continue;
        ++Made;
        Step->SetDate(Item->Date());
        const QString& Scope = Item->Scope();
        const QString& Limitation = Item->Limitation();
        switch (Item->ItemType()) {
        case cftIssue:
            Step->SetDescription(QStringLiteral("Legal Aid Certificate ") + Scope + QLatin1Char(' ') + Limitation);
            break;
        case cftEmergency:
            Step->SetDescription(QStringLiteral("Emergency Legal Aid Certificate ") + Scope + QLatin1Char(' ')
                                 + Limitation);
            break;
        case cftAmendment:
            Step->SetDescription(QStringLiteral("Amendment of Legal Aid Certificate "));
            if (!Scope.isEmpty())
                Step->SetDescription(Step->Description() + QLatin1Char(' ') + Scope + QLatin1Char(' '));
            if (!Limitation.isEmpty())
                Step->SetDescription(Step->Description() + QLatin1Char(' ') + Limitation);
            break;
        case cftDischarge: Step->SetDescription(QStringLiteral("Discharge of Legal Aid Certificate")); break;
        case cftRevocation: Step->SetDescription(QStringLiteral("Revocation of Legal Aid Certificate ")); break;
        case cftPriorAuthority:
            // For a prior authority the item's Limitation text is worded as an amount: scope "an
            // expert" with limitation "£500" reads as "Prior authority for an expert in the sum of
            // £500". Either piece is left out when empty.
            Step->SetDescription(QStringLiteral("Prior authority"));
            if (!Scope.isEmpty())
                Step->SetDescription(Step->Description() + QStringLiteral(" for ") + Scope + QLatin1Char(' '));
            if (!Limitation.isEmpty())
                Step->SetDescription(Step->Description() + QStringLiteral(" in the sum of ") + Limitation);
            break;
        case cftChangeOfSolicitor:
            Step->SetDescription(QStringLiteral("Change of Solicitor ") + Scope + QLatin1Char(' ') + Limitation);
            break;
        }
    }
    return Made;
}

int TBill::CreateProcStepsForCertificates()
{
    const TMatter* Matter = FCaseDetails ? FCaseDetails->Matter() : nullptr;
    // A bill without case details or a matter has no parties to look through, and the answer is 0
    // steps.
    if (!Matter)
        return 0;
    int Made = 0;
    // Just the clients' certificates count. A client without one needs no test here, because the
    // method called answers 0 for a null certificate.
    for (int i = 0; i < Matter->Parties()->Count(); ++i)
        if (const auto* Party = dynamic_cast<const TCaseParty*>(Matter->Parties()->GetItem(i)); Party && Party->IsClient())
            Made += CreateProcStepsForCertificate(Party->CLSFundingCertificate());
    return Made;
}

// Copying a part of another bill

void TPart::AssignEx(const TPart* Source, bool CreateContingentPhases)
{
    if (!Source)
        return;
    TKRGlobal::Assign(Source);
    // Steps are appended and nothing is cleared first, so this is meant for a newly made part; on
    // a part that already had steps they would stand ahead of the copies.
    for (int i = 0; i < Source->FProceduralSteps->Count(); ++i)
        if (const auto* From = dynamic_cast<const TProceduralStep*>(Source->FProceduralSteps->GetItem(i)))
            if (auto* Step = dynamic_cast<TProceduralStep*>(FProceduralSteps->Add(nullptr, -1)))
                Step->AssignEx(From, CreateContingentPhases);
    FPartyWork->AssignEx(Source->FPartyWork.get(), CreateContingentPhases);
    // The whole-list copy needs both sides to be attendance lists. If either is not, the documents
    // are copied one at a time below.
    if (auto* Docs = dynamic_cast<TAttendanceList*>(FDocuments.get());
        Docs && dynamic_cast<const TAttendanceList*>(Source->FDocuments.get())) {
        Docs->AssignEx(static_cast<const TAttendanceList*>(Source->FDocuments.get()), CreateContingentPhases);
    } else {
        for (int i = 0; i < Source->FDocuments->Count(); ++i) {
            TGridItem* From = Source->FDocuments->GetItem(i);
            TGridItem* Doc = FDocuments->Add(nullptr, -1);
            if (!Doc)
                continue;
            auto* Timed = dynamic_cast<TKRTimedAttendance*>(Doc);
            // Timed documents go through AssignEx so that CreateContingentPhases reaches them;
            // other kinds, or a pair of unlike types, get the plain copy.
            if (const auto* TimedFrom = dynamic_cast<const TKRTimedAttendance*>(From); Timed && TimedFrom)
                Timed->AssignEx(TimedFrom, CreateContingentPhases);
            else
                Doc->Assign(From);
        }
    }
    if (TTW* TW = kr::TWOf(*this))
        TW->AssignEx(kr::TWOf(*Source), CreateContingentPhases);
    if (FCosts && Source->FCosts)
        FCosts->AssignEx(Source->FCosts.get(), CreateContingentPhases);
    FMiscDisbs->AssignEx(Source->FMiscDisbs.get(), CreateContingentPhases);
    AssignSettings(*Source);
}

void TBill::ImportParts(TBill* Other, const QList<int>& PartIndexes, TImportPTAType AssignPTA,
                        bool NoPhaseConflicts, bool DoPendingWork, bool CreateContingentPhases)
{
    // Importing a bill into itself has to be refused: the loops below add to this bill's lists
    // while they walk Other's, and the pending attendance loop would never reach its end if both
    // were the same list.
    if (!Other || Other == this)
        return;
    kr::TUpdateBracket Bracket(*LinkedUI);
    const int N = FParts->Count();
    const bool Budget = PartsManageBudgetEdition();
    // Where the copy of the part at each place of the index list will
    // stand: indexes naming no part make no copy, so the places of the
    // copies after them close up.
    std::vector<int> CopyPosition;
    {
        // Worked out before any part is copied, because a part can use the rates of one that comes
        // later in the list. With 3 parts here and indexes 0, 9 and 2, where Other has no part 9,
        // the positions are 3, -1 and 4.
        int Next = N;
        for (int Index : PartIndexes)
            CopyPosition.push_back(PartsManagePartAt(*Other->FParts, Index) ? Next++ : -1);
    }
    PartsManageIDMap IDMap;
    QList<int> Imported;
    bool RangeCut = false;
    // A success fee of the other bill whose disbursements were already
    // brought into this bill: a second part using it brings them no more.
    std::set<int> FeesBrought;
    for (int k = 0; k < PartIndexes.size(); ++k) {
        const int Index = PartIndexes[k];
        TPart* Source = PartsManagePartAt(*Other->FParts, Index);
        if (!Source)
            continue;
        auto* New = dynamic_cast<TPart*>(FParts->Add(nullptr, -1));
        if (!New)
            continue;
        // Kept as a number counting from 1, as the closing message shows it; Index itself counts
        // from 0.
        Imported << Index + 1;
        New->SetSuccessFeeAssignment(-1);

        // Success fee: the equal one of this bill, else a copy.
        const int SourceFee = Source->SuccessFeeAssignment();
        // A source position that names no fee gives null here, and the whole success fee step is
        // skipped.
        if (auto* OtherFee = Other->FSuccessFees->IndexInRange(SourceFee)
                                 ? dynamic_cast<TSuccessFee*>(Other->FSuccessFees->GetItem(SourceFee))
                                 : nullptr) {
            int Found = -1;
            for (int i = 0; i < FSuccessFees->Count() && Found < 0; ++i)
                if (const auto* Fee = dynamic_cast<const TSuccessFee*>(FSuccessFees->GetItem(i)); Fee && Fee->IsSameAs(*OtherFee))
                    Found = i;
            if (Found >= 0) {
                New->SetSuccessFeeAssignment(Found);
                // The set is keyed by the fee's position in the other bill, and insert reports
                // true just the first time. If two imported parts both use fee 0, its
                // disbursements come across with the first part and not again with the second.
                if (FeesBrought.insert(SourceFee).second)
                    static_cast<TSuccessFee*>(FSuccessFees->GetItem(Found))
                        ->Disbursements()
                        ->AssignEx(OtherFee->Disbursements(), CreateContingentPhases);
            } else if (auto* Fee = dynamic_cast<TSuccessFee*>(FSuccessFees->Add(nullptr, -1))) {
                Fee->Assign(OtherFee);
                // The plain copy keeps the other bill's people by position;
                // the disbursements are copied again for this bill's.
                Fee->Disbursements()->Clear();
                Fee->Disbursements()->AssignEx(OtherFee->Disbursements(), CreateContingentPhases);
                // Noted here as well, so a later part that finds this new copy as its equal does
                // not add the same disbursements a second time.
                FeesBrought.insert(SourceFee);
                New->SetSuccessFeeAssignment(FSuccessFees->IndexOf(Fee));
            }
        }

        New->AssignEx(Source, CreateContingentPhases);
        // Recorded for the pending work at the end, whose items name their proposed part by id. It
        // needs an entry for each imported part before that stage starts.
        IDMap.emplace_back(Source->krID(), New->krID());

        // Rates. The new part's own entries stand for this bill's
        // categories; they only ever take values from the other bill.
        New->StoreLinkedRatesSource(-1);
        if (Source->UsesRatesFromAnotherPart()) {
            if (Budget) {
                // In budget use the link to the other part is not carried over: the new part gets
                // the values as its own, matched by category name.
                PartsManageFillRatesByName(New->Rates(), Source->UsingRates());
            } else {
                const int Referenced = Source->RealUseRatesFromPart();
                // A link between two parts can be kept just when the part it points to is imported
                // as well. If part 0 uses the rates of part 2 and both go into a bill of 3 parts,
                // the copies stand at 3 and 4 and the first is linked to 4.
                const qsizetype j = PartIndexes.indexOf(Referenced);
                if (j >= 0 && CopyPosition[size_t(j)] >= 0) {
                    New->StoreLinkedRatesSource(CopyPosition[size_t(j)]);
                    if (TPart* RefPart = PartsManagePartAt(*Other->FParts, Referenced)) {
                        TkrDataList* Used = Source->UsingRates();
                        for (int r = 0; r < RefPart->Rates()->Count(); ++r)
                            if (TRates* Entry = PartsManageRatesAt(RefPart->Rates(), r); Entry && Entry->AreZero()) {
                                const QString Name = PartsManageCategoryName(Entry);
                                for (int u = 0; Used && u < Used->Count(); ++u)
                                    if (const TRates* From = PartsManageRatesAt(Used, u);
                                        From && From != Entry &&
                                        PartsManageCategoryName(From).compare(Name, Qt::CaseInsensitive) == 0) {
                                        Entry->AssignEx(From);
                                        break;
                                    }
                            }
                    }
                }
                // No link was stored, so the rates the source was using are copied into the new
                // part; otherwise the import would lose them.
                if (New->RealUseRatesFromPart() == -1)
                    PartsManageFillRatesByName(New->Rates(), Source->UsingRates());
            }
        } else {
            PartsManageFillRatesByName(New->Rates(), Source->Rates());
        }
        New->DataChanged();

        // Costs draftsman's fee over a range of parts.
        const TCDFee* SourceCD = PartsManageFee(Source);
        TCDFee* NewCD = PartsManageFee(New);
        // A fee that is switched off, or has no range, needs no shifting and cannot give rise to
        // the range warning.
        if (SourceCD && NewCD && SourceCD->Enabled() && SourceCD->PartStart() >= 0) {
            const int NewPosition = FParts->IndexOf(New);
            // The start moves by as much as the part did, so the range keeps its length. A fee in
            // part 4 starting at 2, copied to position 7, starts at 5.
            NewCD->SetPartStart(SourceCD->PartStart() + (NewPosition - Index));
            // Checks that each part from the start of the range to the fee's own part is among
            // those imported. With a range of 2 to 4 and just 2 and 4 chosen, part 3 is missing
            // and the message at the end warns about it; the import itself goes on.
            for (int p = SourceCD->PartStart(); p <= Index && !RangeCut; ++p)
                if (!PartIndexes.contains(p))
                    RangeCut = true;
        }

        switch (AssignPTA) {
        case iptBlank: New->ApplyAutoPTA(rcBlank, NoPhaseConflicts); break;
        case iptAll: New->ApplyAutoPTA(rcAll, NoPhaseConflicts); break;
        case iptNone: break;
        }
    }

    int PendingAdded = 0;
    if (DoPendingWork) {
        // Taken before copying, so the number reported comes from what the lists really gained and
        // not from what the other bill held.
        const int Before = FPendingAtts->Count() + FPendingDisbs->Count();
        // All of the other bill's pending items are copied, not just those proposed for an
        // imported part.
        for (int i = 0; i < Other->FPendingAtts->Count(); ++i) {
            TGridItem* From = Other->FPendingAtts->GetItem(i);
            TGridItem* Copy = FPendingAtts->Add(nullptr, -1);
            if (!Copy)
                continue;
            auto* Timed = dynamic_cast<TKRTimedAttendance*>(Copy);
            if (const auto* TimedFrom = dynamic_cast<const TKRTimedAttendance*>(From); Timed && TimedFrom)
                Timed->AssignEx(TimedFrom, CreateContingentPhases);
            else
                Copy->Assign(From);
            PartsManageMapProposedPart(Copy, From, IDMap);
        }
        // The copies are appended from this position on, so each can be paired with its source by
        // counting along both lists together. The pairing holds as long as AssignEx adds the items
        // in order and leaves none out.
        const int FirstDisb = FPendingDisbs->Count();
        FPendingDisbs->AssignEx(Other->FPendingDisbs.get(), CreateContingentPhases);
        for (int i = FirstDisb, s = 0; i < FPendingDisbs->Count() && s < Other->FPendingDisbs->Count(); ++i, ++s)
            PartsManageMapProposedPart(FPendingDisbs->GetItem(i), Other->FPendingDisbs->GetItem(s), IDMap);
        PendingAdded = FPendingAtts->Count() + FPendingDisbs->Count() - Before;
    }

    QString Message;
    if (Imported.isEmpty()) {
        Message = QStringLiteral("No parts were imported.");
    } else if (Imported.size() == 1) {
        Message = QStringLiteral("Part ") + QString::number(Imported.first()) + QStringLiteral(" was imported.");
        if (RangeCut)
            Message += QStringLiteral("  The Costs Draftsman's fee in that part applies to a range of parts, not all "
                                      "of which were imported. You may wish to check that the Costs Draftsman's fee "
                                      "is correct for this bill.");
    } else {
        Message = QStringLiteral("Parts ") + PartsManageJoinNumbers(Imported) + QStringLiteral(" were imported.");
        if (RangeCut)
            Message += QStringLiteral("  The Costs Draftsman's fee in at least one of those parts applies to a range "
                                      "of parts, not all of which were imported. You may wish to check that the "
                                      "Costs Draftsman's fee is correct for this bill.");
    }
    // Added whatever the first sentence says, so pending work can be reported even when no part
    // was imported.
    if (DoPendingWork && PendingAdded > 0)
        Message += QLatin1Char('\n') + (PendingAdded == 1 ? QStringLiteral("1 pending work item was imported.")
                                                          : QString::number(PendingAdded)
                                                                + QStringLiteral(" pending work items were imported."));
    ShowMessage(Message);
}

// Adjustments before parts are merged

void TBill::AdjustRatesOnMergeParts(const QList<TPart*>& Parts, TMergePartsCopyFeeEarners CopyFeeEarners,
                                    TMergePartsCopyCategories CopyCategories)
{
    // The rates are settled first because the second step compares against, and writes into, the
    // rates the first part is using. Once the first part has its own copy, those writes do not
    // reach the part it used to share with.
    MergeRatesOfParts(Parts);
    CopyFeeEarnersOnMergeParts(Parts, CopyFeeEarners, CopyCategories);
}

void TBill::MergeRatesOfParts(const QList<TPart*>& Parts)
{
    // The first part of the list is the one that stays, so without it, or with nothing to merge
    // into it, no rates need adjusting.
    if (Parts.size() < 2 || !Parts.first())
        return;
    TPart& First = *Parts.first();
    bool AllSame = true;
    // Asked in both directions, so the result does not depend on HasSameRatesAs being symmetric. A
    // null part counts as different.
    for (int i = 1; i < Parts.size() && AllSame; ++i)
        AllSame = Parts[i] && First.HasSameRatesAs(*Parts[i]) && Parts[i]->HasSameRatesAs(First);
    if (AllSame)
        return;
    if (First.UsesRatesFromAnotherPart()) {
        bool Differs = false;
        // A part that points to the same source as the first cannot differ from it, so just a part
        // that points elsewhere and has other rates makes the first take its own copy.
        for (int i = 1; i < Parts.size() && !Differs; ++i)
            Differs = Parts[i] && Parts[i]->GetUseRatesFromPart() != First.GetUseRatesFromPart() &&
                      !Parts[i]->HasSameRatesAs(First);
        if (Differs)
            PartsManageTakeOwnCopyOfRates(First);
    }
    // Parts outside the merge that use the rates of a part about to go keep
    // those rates as their own.
    std::set<int> Going;
    // These are positions in the bill's part list, so this has to run while all the merged parts
    // are still in it. The first part is left out because it stays.
    for (int i = 1; i < Parts.size(); ++i)
        if (Parts[i])
            Going.insert(FParts->IndexOf(Parts[i]));
    for (int i = 0; i < FParts->Count(); ++i) {
        TPart* Part = PartsManagePartAt(*FParts, i);
        // Parts inside the merge need no rescue, and a part that already uses its own rates loses
        // nothing.
        if (!Part || Parts.contains(Part) || !Part->UsesRatesFromAnotherPart())
            continue;
        if (Going.count(Part->UltimateUseRatesFromPart()))
            PartsManageTakeOwnCopyOfRates(*Part);
    }
}

void TBill::CopyFeeEarnersOnMergeParts(const QList<TPart*>& Parts, TMergePartsCopyFeeEarners CopyFeeEarners,
                                       TMergePartsCopyCategories CopyCategories)
{
    if (CopyFeeEarners == mpfNever || Parts.isEmpty() || !Parts.first())
        return;
    TPart& First = *Parts.first();
    std::vector<TPartMerge> Merges;
    // Each record starts with one unassigned entry per present category. Null parts get a record
    // too, so positions here match those in Parts.
    for (TPart* Part : Parts)
        Merges.push_back({Part, std::vector<TCategoryMerge>(size_t(FCategories->Count()))});

    if (CopyCategories != mpcDoNothing) {
        // The count is fixed before the loops, so categories added along the way are not
        // themselves compared and do not lead to more.
        const int Categories = FCategories->Count();
        for (size_t m = 1; m < Merges.size(); ++m) {
            TPart* Part = Merges[m].Part;
            if (!Part)
                continue;
            for (int c = 0; c < Categories; ++c) {
                const TRates* Theirs = PartsManageRatesAt(Part->UsingRates(), c);
                const TRates* Ours = PartsManageRatesAt(First.UsingRates(), c);
                if (!Theirs || !Ours || !Theirs->IsDifferentFrom(Ours))
                    continue;
                // Each part that differs gets its own new category. With 4 categories, if two
                // merged parts both differ from the first in category 1, they get categories 4 and
                // 5, because their rates may differ from each other as well.
                auto* NewCat = dynamic_cast<TCategory*>(FCategories->Add(nullptr, -1));
                if (!NewCat)
                    continue;
                NewCat->Assign(FCategories->GetItem(c));
                const int NewIndex = FCategories->IndexOf(NewCat);
                Merges[m].FCategories[size_t(c)].FReassignTo = NewIndex;
                // Re-read: adding the category gave every part a new entry.
                if (TRates* Target = PartsManageRatesAt(First.UsingRates(), NewIndex))
                    if (const TRates* From = PartsManageRatesAt(Part->UsingRates(), c))
                        Target->AssignEx(From);
            }
        }
    }

    // Fixed before copies are added at the end of the list; counting afresh would go on to copy
    // the copies.
    const int FeeEarners = FFeeEarners->Count();
    for (int f = 0; f < FeeEarners; ++f) {
        auto* FE = dynamic_cast<TFeeEarner*>(FFeeEarners->GetItem(f));
        if (!FE)
            continue;
        for (size_t m = 1; m < Merges.size(); ++m) {
            TPart* Part = Merges[m].Part;
            if (!Part)
                continue;
            const std::vector<TCategoryMerge>& Cats = Merges[m].FCategories;
            const int Cat = FE->CategoryIndex();
            // The entries were sized before the new categories were added, so a fee earner whose
            // category has no entry must be caught here before Cats is indexed.
            const bool CatValid = Cat >= 0 && size_t(Cat) < Cats.size();
            bool Copy = CopyFeeEarners == mpfAlways;
            // A copy is needed just when the fee earner is active in the part and the part's work
            // in that category was given a new one. If CopyCategories is mpcDoNothing nothing was
            // reassigned, and this choice makes no copies at all.
            if (CopyFeeEarners == mpfRateChange)
                Copy = Part->FeeEarnerActive(PartsManageAssignmentOf(*this, f), false) && CatValid &&
                       Cats[size_t(Cat)].FReassignTo >= 0;
            if (!Copy)
                continue;
            auto* NewFE = dynamic_cast<TFeeEarner*>(FFeeEarners->Add(nullptr, -1));
            if (!NewFE)
                continue;
            NewFE->Assign(FE);
            const int NewPosition = FFeeEarners->IndexOf(NewFE);
            // The part is passed along so that the reassignment is for this part; the other parts
            // have their own turn in this loop.
            ReassignFeeEarner(f, NewPosition, Part);
            // With mpfAlways the copy keeps the categories of the original, even when new
            // categories were made for the part above.
            if (CopyFeeEarners != mpfRateChange)
                continue;
            // The original's category position picks the new one, while the schedule category is
            // passed back unchanged so that it can be handled separately below.
            if (CatValid && Cats[size_t(Cat)].FReassignTo >= 0)
                NewFE->RenumberCategoryIndexes(Cats[size_t(Cat)].FReassignTo, NewFE->SchCategoryIndex());
            else
                ShowMessage(QStringLiteral("Error reassigning categories for the newly created fee earner.  Please "
                                           "attend to this manually afterwards."));
            // A negative index means no schedule category, and nothing more is needed.
            const int Sch = FE->SchCategoryIndex();
            if (Sch >= 0) {
                if (size_t(Sch) < Cats.size()) {
                    // The category given just above is read back from the copy, so the second call
                    // does not undo the first. With category 1 moved to 4 and schedule category 2
                    // moved to 6, the calls pass 4 and 2, then 4 and 6.
                    if (Cats[size_t(Sch)].FReassignTo >= 0)
                        NewFE->RenumberCategoryIndexes(NewFE->CategoryIndex(), Cats[size_t(Sch)].FReassignTo);
                } else {
                    ShowMessage(QStringLiteral("Error reassigning schedule categories for the newly created fee "
                                               "earner.  Please attend to this manually afterwards."));
                }
            }
        }
    }
}
