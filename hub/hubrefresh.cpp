// The refreshes the model asks of particular windows: each goes to the open
// windows of its kinds.

#include "hub/commandhub.h"
#include "core/work/feeearner.h"

#include "core/bill/bill.h"
#include "core/model/casedetails.h"
#include "legalaid/claim1.h"

void TCommandHub::RefreshWindows(TkrMessage Message, std::initializer_list<TkrWindowType> Types)
{
    // A refresh asked for during an update is dropped here, not kept for later, so whoever ends
    // the update has to bring the windows up to date.
    if (IsUpdating())
        return;
    const QList<TkrWindowType> Wanted(Types);
    // The filter refers to the local list, so it must not be kept or called after this method
    // returns.
    FDispatch.Post(Message, 0, 0, [&Wanted](THubWindow& W) { return Wanted.contains(W.HubWindowType()); });
}

// DispatchToTkrForms casts a plain int to TkrMessage. This stops the build if the constant and the
// enum value drift apart, which would otherwise send the wrong message.
static_assert(BillTypeChangedMessage == static_cast<int>(TkrMessage::BillTypeChanged));

void TCommandHub::DispatchToTkrForms(int Message, int Param)
{
    // Goes out without a filter by window type and, unlike RefreshWindows, without a test for a
    // running update.
    FDispatch.Send(static_cast<TkrMessage>(Message), Param);
}

void TCommandHub::RefreshCategories()
{
    // Skipped while a file is being verified, in addition to the test for updates in
    // RefreshWindows.
    if (!VerifyingFile())
        RefreshWindows(TkrMessage::UpdateControls, {wtCategories, wtPartRates});
}

void TCommandHub::RefreshFeeEarners() { RefreshWindows(TkrMessage::UpdateControls, {wtFeeEarners, wtTotals}); }
void TCommandHub::RefreshParts() { RefreshWindows(TkrMessage::UpdateControls, {wtParts, wtPartRates}); }
void TCommandHub::UpdateRatesWindows()
{
    // Called directly, so it happens during an update too, when the refresh on the next line is
    // dropped.
    UpdateList(dtPartRates);
    RefreshWindows(TkrMessage::UpdateControls, {wtRates, wtPartRates});
}

void TCommandHub::RefreshParties() { RefreshWindows(TkrMessage::UpdateControls, {wtParties}); }

void TCommandHub::UpdateOpenWindowWidths()
{
    // UpdateOpenWindows isn't reached through RefreshWindows, so the test for a running update is
    // repeated here.
    if (!IsUpdating())
        UpdateOpenWindows();
}

void TCommandHub::UpdateSearchPartsList() { RefreshWindows(TkrMessage::UpdateControls, {wtSearch}); }
void TCommandHub::RefreshPartyDetails() { RefreshWindows(TkrMessage::UpdateControls, {wtPartyRate}); }
void TCommandHub::RefreshPartyDetailsLabels() { RefreshWindows(TkrMessage::UpdateControls, {wtPartyRate}); }
void TCommandHub::RefreshBillSections() { RefreshWindows(TkrMessage::UpdateControls, {wtBillSections}); }

void TCommandHub::RefreshPartyWorkWindows()
{
    RefreshWindows(TkrMessage::UpdateControls, {wtPartyRate, wtPartyWork});
}

void TCommandHub::CurrentBillPartsChanged()
{
    // Comes first so that the windows refresh against the newly set up objects. It also runs
    // during an update, when RefreshParts does nothing.
    InitialiseObjects();
    RefreshParts();
}

void TCommandHub::UpdateCostsBudgetSettings() { RefreshWindows(TkrMessage::UpdateControls, {wtCostsBudgetSettings}); }
void TCommandHub::CostsBudgetPhasesChanged() { RefreshWindows(TkrMessage::ReloadGrids, {wtCostsBudget}); }
void TCommandHub::CostsBudgetWorkTypeChanged() { RefreshWindows(TkrMessage::UpdateControls, {wtCostsBudget}); }
void TCommandHub::UpdatePartyDetails() { RefreshWindows(TkrMessage::UpdateControls, {wtPartyRate}); }
void TCommandHub::UpdateFeeEarners() { RefreshWindows(TkrMessage::UpdateControls, {wtTotals}); }
void TCommandHub::ReloadCategoryForm() { RefreshWindows(TkrMessage::ReloadGrids, {wtCategories}); }

void TCommandHub::PostClaim1AssessedCosts()
{
    // After the current operation, whether or not a bracket is open.
    FDispatch.Post(TkrMessage::UpdateAssessedCosts, 0, 0, [](THubWindow& W) { return W.HubWindowType() == wtClaim1; });
}

void TCommandHub::UpdateDisbTotalsWindows() { RefreshWindows(TkrMessage::UpdateControls, {wtPartyRate, wtCosts}); }
void TCommandHub::CounselListChanged() { RefreshWindows(TkrMessage::UpdateControls, {wtCounsel}); }

void TCommandHub::FeeEarnerWorkChanged(TFeeEarner* FeeEarner)
{
    if (!FeeEarner)
        return;
    // Posted directly, so it isn't dropped during an update. The object's ID goes along as the
    // parameter, which tells the window whose rows have changed.
    FDispatch.Post(TkrMessage::UpdateRows, 0, THubDispatch::ObjectIDOf(FeeEarner),
                   [](THubWindow& W) { return W.HubWindowType() == wtFeeEarners; });
}

void TCommandHub::PeopleListGrew(bool Counsel)
{
    RefreshWindows(TkrMessage::UpdateControls, {Counsel ? wtCounsel : wtFeeEarners});
}
void TCommandHub::UpdateCostsControls() { RefreshWindows(TkrMessage::UpdateControls, {wtCosts}); }

void TCommandHub::UpdateAssDisbs(TKRWork* Work)
{
    // A null Work, another kind of work, or a bill without case details or claim form ends in a
    // null Claim, and then nothing happens.
    auto* Bill = dynamic_cast<TBill*>(Work);
    auto* Claim = Bill && Bill->CaseDetails() ? dynamic_cast<TClaim1*>(Bill->CaseDetails()->CLAIM1()) : nullptr;
    if (Claim)
        Claim->UpdateAssDisbs(false, true);
}
