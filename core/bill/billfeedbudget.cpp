// Feeding the bill into its costs budget.
#include "core/bill/assignmentlookup.h"
#include "core/bill/bill.h"
#include "core/bill/billfeed.h"
#include "core/bill/billfeedopening.h"
#include "core/bill/costsbudgetfeed.h"
#include "core/bill/part.h"
#include "core/model/casedetails.h"
#include "core/model/notes.h"
#include "core/work/limitation.h"

TCostsBudgetFeed::~TCostsBudgetFeed() = default;

void TBill::AddWorkToCostsBudget(bool& NotClaimed, TkrDataType DT)
{
    if (Excluded())
        return;
    TBillAssignmentLookup Assignments(this);
    TKRPersistent* Held = FCaseDetails ? FCaseDetails->CostsBudget() : nullptr;
    auto* Doc = dynamic_cast<TBillFeedDocument*>(Held);
    auto* Budget = dynamic_cast<TCostsBudgetFeed*>(Held);
    TBillFeedSchedules* Schedules = Budget ? Budget->BudgetFeedSchedules() : nullptr;
    if (!Doc || !Schedules)
        return;
    FeedNotesAndCaseParties(*Doc, *this, DT);
    CostsBudgetLimitationFactors(*Budget, *Schedules);
    Budget->CreatePartsAndCategories();
    AddExportingParts(Schedules, dtFiles, NotClaimed);
    if (Budget->FeedWantsOpponentBudget())
        for (int i = 0; i < FOpponentBudgets->Count(); ++i)
            if (auto* OB = dynamic_cast<TGridItem*>(FOpponentBudgets->GetItem(i)))
                Budget->AddOpponentBudget(OB);
    Schedules->Sort();
    Schedules->Calculate(true, dtFiles);
    Budget->ShowBuildMessages();
}

void TBill::CostsBudgetLimitationFactors(TCostsBudgetFeed& Budget, TBillFeedSchedules& Schedules)
{
    // Each limited part is built alone to see what it has incurred; the
    // documentation tree would only slow that down, and is put back after.
    const bool Documentation = Budget.FeedSupportingDocumentation();
    Budget.SetFeedSupportingDocumentation(false);
    for (int i = 0; i < FParts->Count(); ++i) {
        auto* Part = dynamic_cast<TPart*>(FParts->GetItem(i));
        if (!Part)
            continue;
        Part->SetExportLimitationFactor(1.0);
        TLimitation* Limit = Part->IPLimitation();
        if (!Limit || !Limit->HasLimitation(lbBudget))
            continue;
        Budget.CreatePartsAndCategories();
        bool Discarded = false;
        Part->AddExportingWork(&Schedules, dtFiles, Discarded);
        Schedules.Calculate(true, dtFiles);
        Currency Incurred = Budget.FeedIncurredProfit();
        if (Limit->IsLimited(Incurred, lbBudget))
            Part->SetExportLimitationFactor(Limit->LimitFactor());
        Budget.ClearForRebuild();
    }
    Budget.SetFeedSupportingDocumentation(Documentation);
}
