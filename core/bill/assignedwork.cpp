// The walks that keep every stored work-assignment and counsel-assignment
// position of the bill right when an assignment goes or two people or two
// categories are merged, and the walks over the disbursements kept inside
// attendances when a fee earner's or a category's funding changes.
//
// Every list that can hold a link is visited, in the order of the part
// walk: the procedural steps (with their summary assessment and their
// advocates' event), the party works, the documents, the travelling and
// waiting, the part's own disbursements, the costs attendances and the costs
// disbursements; the bill adds its pending work. Pending work is never
// deleted by these walks, only unassigned.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partwalk.h"

#include "core/framework/karvell.h"
#include "core/framework/ui.h"
#include "core/model/category.h"
#include "core/work/attendance.h"
#include "core/work/costs.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/partywork.h"
#include "core/work/summaryassessment.h"
#include "core/work/tw.h"
#include "core/work/workassignment.h"
#include "reference/presets/presets.h"

#include <vector>

namespace {

// A link after assignment Old has been moved to New; with Decrement, a link
// above Old (tested after the move) drops by one because Old is about to
// leave its list.
int32_t AssignedWorkMovedLink(int32_t Link, int OldIndex, int NewIndex, bool Decrement)
{
    // With OldIndex 2, NewIndex 5 and Decrement, link 2 becomes 5 and then 4, where the target
    // will stand once position 2 is gone; link 4 becomes 3 and link 1 stays. With NewIndex -1,
    // link 2 becomes -1 and is not lowered further, so unassigned links stay unassigned.
    if (Link == OldIndex)
        Link = NewIndex;
    if (Decrement && Link > OldIndex)
        --Link;
    return Link;
}

// The first assignment linked to the person at Position; -1 when none.
int AssignedWorkFirstAssignment(const TkrDataList& Assignments, int Position)
{
    // A person not found in their list arrives here as -1, which must not be matched with an
    // assignment whose own link is negative.
    if (Position < 0)
        return -1;
    // Several assignments may link to one person; the lowest position wins and the callers work
    // with that one alone. Items of another class are passed over.
    for (int i = 0; i < Assignments.Count(); ++i)
        if (const auto* A = dynamic_cast<const TGenericAssignment*>(Assignments.GetItem(i));
            A && A->LinkedIndex() == Position)
            return i;
    return -1;
}

TClaimType AssignedWorkClaimType(bool CLS) { return CLS ? ctCLS : ctIP; }

} // namespace

// Procedural steps

void TProceduralStep::DeleteByWorkAssignment(int Index, bool FreeMem)
{
    // The step's own disbursements are not visited, because in these walks their links are moved
    // as counsel links only. DeleteByCounselAssignment() does include them.
    FAttendances->DeleteByWorkAssignment(Index, FreeMem);
    FSummaryAssessmentDetails->DeleteByWorkAssignment(Index, FreeMem);
    // The advocates keep their shares: the deleted assignment leaves them
    // unassigned and those above it follow the list.
    if (TStepEvent* Event = StepEvent())
        Event->StepReassignWorkAssignment(Index, -1, false, true);
}

void TProceduralStep::DeleteByCounselAssignment(int Index, bool FreeMem)
{
    FAttendances->DeleteByCounselAssignment(Index, FreeMem);
    FDisbursements->DeleteByCounselAssignment(Index, FreeMem);
    FSummaryAssessmentDetails->DeleteByCounselAssignment(Index, FreeMem);
    if (TStepEvent* Event = StepEvent())
        Event->StepReassignWorkAssignment(Index, -1, true, true);
}

// Moves the links without deleting work. OldIndex and NewIndex are positions in the work
// assignments, or in the counsel assignments when Counsel is true. The two lists are numbered
// separately, so a wrong flag would move unrelated links that happen to bear the same number.
void TProceduralStep::ReassignWorkAssignment(int OldIndex, int NewIndex, bool Counsel, bool Decrement)
{
    FAttendances->ReassignWorkAssignment(OldIndex, NewIndex, Counsel, Decrement);
    if (Counsel)
        FDisbursements->ReassignCounselAssignment(OldIndex, NewIndex, Decrement);
    if (TStepEvent* Event = StepEvent())
        Event->StepReassignWorkAssignment(OldIndex, NewIndex, Counsel, Decrement);
    // The summary assessment names the fee earner and the counsel whose
    // costs were assessed: it moves with their work.
    TSummaryAssessmentDetails& D = *FSummaryAssessmentDetails;
    // Only the index of the list concerned is touched, so a fee earner's move leaves the assessed
    // counsel alone and the other way round.
    if (Counsel)
        D.SetCounselAssignmentIndex(AssignedWorkMovedLink(D.CounselAssignmentIndex(), OldIndex, NewIndex, Decrement));
    else
        D.SetWorkAssignmentIndex(AssignedWorkMovedLink(D.WorkAssignmentIndex(), OldIndex, NewIndex, Decrement));
}

bool TProceduralStep::FeeEarnerHasEmbeddedDisbs(int WA) const { return FAttendances->FeeEarnerHasEmbeddedDisbs(WA); }

void TProceduralStep::UpdateEmbeddedDisbs(int WA, TClaimType ClaimType)
{
    FAttendances->UpdateEmbeddedDisbs(WA, ClaimType);
}

void TProceduralStep::ReassignEmissionsPhases(bool FirstRun)
{
    // The step is coded work too: left on its old identifier it would fall
    // into whichever phase now bears that number.
    TKRWork::ReassignEmissionsPhases(FirstRun);
    FAttendances->ReassignEmissionsPhases(FirstRun);
    FDisbursements->ReassignEmissionsPhases(FirstRun);
}

// Parts

TAttendanceList* TPart::CostsAtts() const { return FCosts ? FCosts->Attendances() : nullptr; }
// A part without costs gives a null list, as CostsAtts() does, so callers test the result before
// using it.
TDisbursementList* TPart::CostsDisbs() const { return FCosts ? FCosts->Disbursements() : nullptr; }

void TPart::DeleteByWorkAssignment(int Index, bool FreeMem)
{
    for (TProceduralStep* Step : kr::StepsOf(*this))
        Step->DeleteByWorkAssignment(Index, FreeMem);
    for (TPartyWork* PW : kr::PartyWorksOf(*this))
        PW->DeleteByWorkAssignment(Index, FreeMem);
    for (TAttendanceList* L : kr::OtherAttsOf(*this))
        L->DeleteByWorkAssignment(Index, FreeMem);
}

void TPart::DeleteByCounselAssignment(int Index, bool FreeMem)
{
    for (TProceduralStep* Step : kr::StepsOf(*this))
        Step->DeleteByCounselAssignment(Index, FreeMem);
    for (TPartyWork* PW : kr::PartyWorksOf(*this))
        PW->DeleteByCounselAssignment(Index, FreeMem);
    // The lists are named one by one here to keep the disbursements in their place in the walk:
    // the part's own come between the travelling and the costs attendances. Each may be missing
    // and is tested.
    for (TAttendanceList* L : {Documents(), TWAttendances()})
        if (L)
            L->DeleteByCounselAssignment(Index, FreeMem);
    if (MiscDisbs())
        MiscDisbs()->DeleteByCounselAssignment(Index, FreeMem);
    if (CostsAtts())
        CostsAtts()->DeleteByCounselAssignment(Index, FreeMem);
    if (CostsDisbs())
        CostsDisbs()->DeleteByCounselAssignment(Index, FreeMem);
}

void TPart::ReassignWorkAssignment(int OldIndex, int NewIndex, bool Counsel, bool Decrement)
{
    for (TProceduralStep* Step : kr::StepsOf(*this))
        Step->ReassignWorkAssignment(OldIndex, NewIndex, Counsel, Decrement);
    for (TPartyWork* PW : kr::PartyWorksOf(*this))
        PW->ReassignWorkAssignment(OldIndex, NewIndex, Counsel, Decrement);
    for (TAttendanceList* L : kr::OtherAttsOf(*this))
        L->ReassignWorkAssignment(OldIndex, NewIndex, Counsel, Decrement);
    // Disbursement lists take part for counsel only, just as in the procedural steps.
    if (Counsel)
        for (TDisbursementList* L : kr::OtherDisbsOf(*this))
            L->ReassignCounselAssignment(OldIndex, NewIndex, Decrement);
}

// WA is a position among the work assignments, not among the fee earners;
// TBill::FeeEarnerHasEmbeddedDisbs() translates before calling. The walk stops at the first list
// that answers yes.
bool TPart::FeeEarnerHasEmbeddedDisbs(int WA) const
{
    for (const TProceduralStep* Step : kr::StepsOf(*this))
        if (Step->FeeEarnerHasEmbeddedDisbs(WA))
            return true;
    for (const TPartyWork* PW : kr::PartyWorksOf(*this))
        if (PW->FeeEarnerHasEmbeddedDisbs(WA))
            return true;
    for (const TAttendanceList* L : kr::OtherAttsOf(*this))
        if (L->FeeEarnerHasEmbeddedDisbs(WA))
            return true;
    return false;
}

void TPart::UpdateEmbeddedDisbs(int WA, TClaimType ClaimType)
{
    for (TProceduralStep* Step : kr::StepsOf(*this))
        Step->UpdateEmbeddedDisbs(WA, ClaimType);
    for (TPartyWork* PW : kr::PartyWorksOf(*this))
        PW->UpdateEmbeddedDisbs(WA, ClaimType);
    for (TAttendanceList* L : kr::OtherAttsOf(*this))
        L->UpdateEmbeddedDisbs(WA, ClaimType);
}

void TPart::ReassignEmissionsPhases(bool FirstRun)
{
    for (TProceduralStep* Step : kr::StepsOf(*this))
        Step->ReassignEmissionsPhases(FirstRun);
    for (TPartyWork* PW : kr::PartyWorksOf(*this))
        PW->ReassignEmissionsPhases(FirstRun);
    for (TAttendanceList* L : {Documents(), TWAttendances()})
        if (L)
            L->ReassignEmissionsPhases(FirstRun);
    if (MiscDisbs())
        MiscDisbs()->ReassignEmissionsPhases(FirstRun);
    if (CostsAtts())
        CostsAtts()->ReassignEmissionsPhases(FirstRun);
    if (CostsDisbs())
        CostsDisbs()->ReassignEmissionsPhases(FirstRun);
}

void TPart::UpdateDefaultCategories(const QString& OldName, const QString& NewName, bool Deleted,
                                    const QString& AdditionalDesc)
{
    // A part whose options hold no export settings has no default categories to rename or drop.
    if (TPartExportSettings* Settings = FOptions->ExportSettings())
        Settings->UpdateDefaultCategories(OldName, NewName, Deleted, AdditionalDesc);
}

// The bill

void TBill::DeleteByWorkAssignment(int Index, bool FreeMem)
{
    // Index is the position the assignment has before it leaves its list, since the links are
    // still numbered that way during the walk.
    for (TPart* Part : kr::PartsOf(*FParts))
        Part->DeleteByWorkAssignment(Index, FreeMem);
    // The cast gives null both for a missing list and for one of another class, and either is
    // skipped. Moving to -1 with the decrement unassigns the pending work of this assignment and
    // lowers the links above it: for Index 2, link 2 becomes -1 and link 3 becomes 2.
    if (auto* Pending = dynamic_cast<TAttendanceList*>(FPendingAtts.get()))
        Pending->ReassignWorkAssignment(Index, -1, false, true);
    // Work may have gone or changed its fee earner, so what was cached about who has work no
    // longer holds. It is reset last, after the links have settled.
    ResetHasWorkCaches();
}

void TBill::DeleteByCounselAssignment(int Index, bool FreeMem)
{
    for (TPart* Part : kr::PartsOf(*FParts))
        Part->DeleteByCounselAssignment(Index, FreeMem);
    if (auto* Pending = dynamic_cast<TAttendanceList*>(FPendingAtts.get()))
        Pending->ReassignWorkAssignment(Index, -1, true, true);
    // Pending disbursements carry counsel links, so they are unassigned here, while the walk for
    // work assignments passes them by.
    FPendingDisbs->ReassignCounselAssignment(Index, -1, true);
}

void TBill::ReassignWorkAssignment(int OldIndex, int NewIndex, bool Counsel, bool Decrement)
{
    for (TPart* Part : kr::PartsOf(*FParts))
        Part->ReassignWorkAssignment(OldIndex, NewIndex, Counsel, Decrement);
    if (auto* Pending = dynamic_cast<TAttendanceList*>(FPendingAtts.get()))
        Pending->ReassignWorkAssignment(OldIndex, NewIndex, Counsel, Decrement);
    // Here too the pending disbursements follow counsel moves only, and the caches are reset for
    // work assignments only.
    if (Counsel)
        FPendingDisbs->ReassignCounselAssignment(OldIndex, NewIndex, Decrement);
    else
        ResetHasWorkCaches();
}

// Both people must still be in the list, because their assignments are found through their
// positions. If either has no assignment, or both lead to the same one, nothing is moved or
// removed.
void TBill::ReassignWAOnMergeFE(TFeeEarner* Kept, TFeeEarner* Merged)
{
    const int KeptPosition = FFeeEarners->IndexOf(Kept);
    const int MergedPosition = FFeeEarners->IndexOf(Merged);
    if (KeptPosition < 0 || MergedPosition < 0)
        return;
    const int NewWA = AssignedWorkFirstAssignment(*FWorkAssignments, KeptPosition);
    const int OldWA = AssignedWorkFirstAssignment(*FWorkAssignments, MergedPosition);
    if (NewWA < 0 || OldWA < 0 || NewWA == OldWA)
        return;
    // The links are moved and lowered before the assignment is removed, with positions as they
    // stand now. With OldWA 1 and NewWA 3, work linked to 1 goes to 3 and then 2, which is where
    // the kept assignment stands after the removal.
    ReassignWorkAssignment(OldWA, NewWA, false, true);
    // Nothing links to the old assignment any more: removing it deletes no
    // work.
    FWorkAssignments->Delete(OldWA, true);
}

void TBill::ReassignCAOnMergeCol(TCounsel* Kept, TCounsel* Merged)
{
    const int KeptPosition = FCounsel->IndexOf(Kept);
    const int MergedPosition = FCounsel->IndexOf(Merged);
    if (KeptPosition < 0 || MergedPosition < 0)
        return;
    const int NewCA = AssignedWorkFirstAssignment(*FCounselAssignments, KeptPosition);
    const int OldCA = AssignedWorkFirstAssignment(*FCounselAssignments, MergedPosition);
    if (NewCA < 0 || OldCA < 0 || NewCA == OldCA)
        return;
    // The first flag picks the counsel links, the second lowers those above OldCA ahead of the
    // removal on the next line.
    ReassignWorkAssignment(OldCA, NewCA, true, true);
    FCounselAssignments->Delete(OldCA, true);
}

// OldFE and NewFE are positions in the fee earner list and are turned into assignment positions
// first. Only ForPart is changed: other parts and pending work keep their links.
void TBill::ReassignFeeEarner(int OldFE, int NewFE, TPart* ForPart)
{
    if (!ForPart)
        return;
    const int OldWA = AssignedWorkFirstAssignment(*FWorkAssignments, OldFE);
    const int NewWA = AssignedWorkFirstAssignment(*FWorkAssignments, NewFE);
    if (OldWA < 0 || NewWA < 0)
        return;
    // No decrement, because the old assignment stays in its list and the positions above it do not
    // shift.
    ForPart->ReassignWorkAssignment(OldWA, NewWA, false, false);
    ResetHasWorkCaches();
}

// Has to run while the category is still in the list, since its description and its position are
// both needed. Fee earners are renumbered as if it had already gone.
void TBill::UpdateFEOnDeleteCategory(TCategory* Cat)
{
    if (!Cat || UI->DontUpdateFEOnDeleteCategory())
        return;
    // The parts keep their default categories by name, so these are updated even when the category
    // turns out not to be in the list.
    UpdateDefaultCategories(Cat->Description(), QString(), true, QString());
    const int Position = FCategories->IndexOf(Cat);
    if (Position < 0)
        return;
    for (int i = 0; i < FFeeEarners->Count(); ++i) {
        auto* FE = dynamic_cast<TFeeEarner*>(FFeeEarners->GetItem(i));
        if (!FE)
            continue;
        // Both category indexes are changed in one call with the disbursement check off, so the
        // renumbering is not taken for a change of category by the user. The check is then set to
        // on, whatever it was before.
        FE->SetCheckDisbs(false);
        FE->RenumberCategoryIndexes(kr::LinkedAfterDelete(FE->CategoryIndex(), Position),
                                    kr::LinkedAfterDelete(FE->SchCategoryIndex(), Position));
        FE->SetCheckDisbs(true);
    }
}

// Must be called with both categories still in the list; removing the merged one is left to the
// caller. Default categories named after the merged one take the kept one's present name, with its
// former name passed along.
void TBill::UpdateFEOnMergeCategories(TCategory* Kept, TCategory* Merged, const QString& KeptOldName)
{
    if (!Kept || !Merged)
        return;
    UpdateDefaultCategories(Merged->Description(), Kept->Description(), false, KeptOldName);
    const int K = FCategories->IndexOf(Kept);
    const int M = FCategories->IndexOf(Merged);
    if (K < 0 || M < 0 || K == M)
        return;
    // Where the kept category stands once the merged one has left the list.
    const int KeptAfter = K < M ? K : K - 1;
    // With K = 4 and M = 2, KeptAfter is 3: index 2 becomes 3, index 4 also becomes 3 and index 1
    // stays. With K = 1 and M = 3, index 3 becomes 1 and index 4 becomes 3. A negative index
    // matches neither test and is kept.
    const auto Moved = [&](int32_t Index) -> int32_t {
        if (Index == M)
            return KeptAfter;
        return Index > M ? Index - 1 : Index;
    };
    for (int i = 0; i < FFeeEarners->Count(); ++i) {
        auto* FE = dynamic_cast<TFeeEarner*>(FFeeEarners->GetItem(i));
        if (!FE)
            continue;
        FE->SetCheckDisbs(false);
        FE->RenumberCategoryIndexes(Moved(FE->CategoryIndex()), Moved(FE->SchCategoryIndex()));
        FE->SetCheckDisbs(true);
    }
}

void TBill::UpdateDefaultCategories(const QString& OldName, const QString& NewName, bool Deleted,
                                    const QString& AdditionalDesc)
{
    for (TPart* Part : kr::PartsOf(*FParts))
        Part->UpdateDefaultCategories(OldName, NewName, Deleted, AdditionalDesc);
}

void TBill::UpdateDefaultCategories(const QString& OldDescription, const QString& NewDescription)
{
    // A plain rename: nothing is deleted and there is no further description to look for.
    UpdateDefaultCategories(OldDescription, NewDescription, false, QString());
}

void TBill::AddCategoryFromPreset(const QString& PresetName)
{
    const TkrPresets* Presets = Karvell->Presets();
    if (!Presets)
        return;
    for (const TCategoryPreset& Preset : Presets->Categories()) {
        // The comparison ignores case and the first match ends the search, so at most one category
        // is added. The description is stored in the preset's own spelling, not the caller's. A
        // name that matches no preset adds nothing.
        if (Preset.Description().compare(PresetName, Qt::CaseInsensitive) != 0)
            continue;
        auto* Cat = dynamic_cast<TCategory*>(FCategories->Add(nullptr, -1));
        if (!Cat)
            return;
        Cat->SetDescription(Preset.Description());
        Cat->SetDescription2(Preset.Description2());
        Cat->SetDescription3(Preset.Description3());
        Cat->SetCLS(Preset.CLS());
        return;
    }
}

// FEIndex is a position in the fee earner list. Someone without an assignment can have no linked
// work, so the answer is no without a walk.
bool TBill::FeeEarnerHasEmbeddedDisbs(int FEIndex) const
{
    const int WA = AssignedWorkFirstAssignment(*FWorkAssignments, FEIndex);
    if (WA < 0)
        return false;
    for (const TPart* Part : kr::PartsOf(*FParts))
        if (Part->FeeEarnerHasEmbeddedDisbs(WA))
            return true;
    return false;
}

bool TBill::CategoryHasEmbeddedDisbs(const QString& CategoryName) const
{
    // The position i is what FeeEarnerHasEmbeddedDisbs() expects. The name is compared first, so
    // the walk over the parts is made only for fee earners of this category; the comparison is
    // case-sensitive.
    for (int i = 0; i < FFeeEarners->Count(); ++i)
        if (const auto* FE = dynamic_cast<const TFeeEarner*>(FFeeEarners->GetItem(i));
            FE && FE->CategoryName() == CategoryName && FeeEarnerHasEmbeddedDisbs(i))
            return true;
    return false;
}

void TBill::UpdateEmbeddedDisbs(const QString& FEName, bool CLS)
{
    // A name without a work assignment leaves the bill untouched. Pending work is not visited:
    // only the parts are walked.
    const int WA = FindWAIndex(FEName);
    if (WA < 0)
        return;
    for (TPart* Part : kr::PartsOf(*FParts))
        Part->UpdateEmbeddedDisbs(WA, AssignedWorkClaimType(CLS));
}

void TBill::UpdateEmbeddedDisbsForCategory(const QString& CategoryName, bool CLS)
{
    // Each fee earner of the category is updated through their name, and so through the assignment
    // that FindWAIndex() gives for it.
    for (int i = 0; i < FFeeEarners->Count(); ++i)
        if (const auto* FE = dynamic_cast<const TFeeEarner*>(FFeeEarners->GetItem(i));
            FE && FE->CategoryName() == CategoryName)
            UpdateEmbeddedDisbs(FE->Description(), CLS);
}
