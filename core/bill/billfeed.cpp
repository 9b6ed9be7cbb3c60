#include "core/bill/billfeed.h"

#include "core/framework/gridobject.h"
#include "core/framework/krlist.h"

TBillFeedDocument::~TBillFeedDocument() = default;

bool TBillFeedDocument::TakesPartAsCLS(const TPart*) const { return false; }

TBillFeedSchedules::~TBillFeedSchedules() = default;

TFeedSchedulesKind TBillFeedSchedules::FeedKind() const { return TFeedSchedulesKind::Other; }

TBillFeedDocument* TBillFeedSchedules::FeedDocument() const
{
    const auto* Self = dynamic_cast<const TGridObject*>(this);
    for (TGridObject* Ob = Self ? Self->Parent() : nullptr; Ob; Ob = Ob->Parent())
        if (auto* Doc = dynamic_cast<TBillFeedDocument*>(Ob))
            return Doc;
    return nullptr;
}

void TBillFeedSchedules::AddWork(TkrList* List) { AddWork(static_cast<TGridList*>(List)); }

bool TBillFeedSchedules::GroupsByBillPhase() const { return false; }
void TBillFeedSchedules::CreatePhaseSummary() {}
void TBillFeedSchedules::CreateEnhAndSummaries() {}
bool TBillFeedSchedules::FeedAssessedGridPart(TPart*) { return false; }
bool TBillFeedSchedules::SkipsBudgetPart(const TPart*) const { return false; }
void TBillFeedSchedules::AddSASItem(TPart*) {}
bool TBillFeedSchedules::StopsAfterFAS() const { return false; }
void TBillFeedSchedules::AddPartHearingCount(TPart*) {}
void TBillFeedSchedules::AddFAS(TGridItem*) {}
bool TBillFeedSchedules::StepAttendancesWanted(TGridItem*) { return true; }

TBillOfCostsFeed::~TBillOfCostsFeed() = default;
