// Feeding the bill into its electronic bill.
#include "core/bill/bill.h"
#include "core/bill/assignmentlookup.h"
#include "core/bill/billfeed.h"
#include "core/bill/billfeedopening.h"
#include "core/bill/billlists.h"
#include "core/bill/jbillfeed.h"
#include "core/bill/part.h"
#include "core/model/casedetails.h"
#include "core/model/notes.h"
#include "core/work/successfee.h"

TJBillFeed::~TJBillFeed() = default;

void TBill::AddWorkToJBill(bool& NotClaimed, TkrDataType DT)
{
    if (Excluded())
        return;
    // Every line fed and calculated asks for its assignment's fee earner.
    TBillAssignmentLookup Assignments(this);
    TKRPersistent* Held = FCaseDetails ? FCaseDetails->JBill() : nullptr;
    auto* Doc = dynamic_cast<TBillFeedDocument*>(Held);
    auto* JBill = dynamic_cast<TJBillFeed*>(Held);
    TBillFeedSchedules* Schedules = JBill ? JBill->JBillFeedSchedules() : nullptr;
    if (!Doc || !Schedules)
        return;
    FeedNotesAndCaseParties(*Doc, *this, DT);
    CBCalculate();
    JBill->AddBudgetPhases(this);
    if (!JBill->CreatePartRefs(this))
        return;
    // Every part with dtFiles, else only the current one.
    AddExportingParts(Schedules, DT, NotClaimed);
    if (DT == dtFiles && JBill->IsCourtOfProtection())
        JBill->CreateCOPLimitationItems();
    for (int i = 0; i < FSuccessFees->Count(); ++i)
        if (auto* Fee = dynamic_cast<TSuccessFee*>(FSuccessFees->GetItem(i)))
            JBill->AddSuccessFeeDisbs(Fee);
    // The electronic bill calculates before it sorts.
    Schedules->Calculate(true, DT);
    Schedules->Sort();
    JBill->AssignItemNumbers();
}
