// The costs budget as the bill sees it while it feeds its work into it.
//
// Besides the work of the parts, the budget is built as a frame of one part
// per budget phase with a catalogue of categories, counsel and experts
// before any work arrives, takes the opponents' budgets after it, and is
// asked for its incurred profit costs when a part's inter-partes limitation
// caps the budget. The document lives above the bill and answers this
// interface, as the other documents answer the feed's.
#pragma once

#include "core/framework/currency.h"

class TBillFeedSchedules;
class TGridItem;

class TCostsBudgetFeed
{
public:
    virtual ~TCostsBudgetFeed();

    // The schedules the work goes into.
    virtual TBillFeedSchedules* BudgetFeedSchedules() const = 0;
    // Each work item gets its own line under the phase's documentation.
    virtual bool FeedSupportingDocumentation() const = 0;
    virtual void SetFeedSupportingDocumentation(bool Value) = 0;
    virtual bool FeedWantsOpponentBudget() const = 0;
    // The phase parts and the catalogue, afresh.
    virtual void CreatePartsAndCategories() = 0;
    virtual void AddOpponentBudget(TGridItem* Budget) = 0;
    // The profit costs incurred, after a calculation.
    virtual Currency FeedIncurredProfit() const = 0;
    // Cleared and grouped by budget phase again, ready for another build.
    virtual void ClearForRebuild() = 0;
    // The messages collected while the budget was built, shown once.
    virtual void ShowBuildMessages() = 0;
};
