// The electronic bill as the bill sees it while it feeds its work into it.
//
// Besides the work of the parts, an electronic bill takes the bill's budget
// phases, one part reference per e-bill part number (which the user may
// refuse to go on with), the Court of Protection limitation notes, the
// disbursements of each success fee and, after the calculation, its item
// numbers. The document lives in the export layer above the bill and
// answers this interface, as the other documents answer the feed's.
#pragma once

class TBill;
class TBillFeedSchedules;
class TSuccessFee;

class TJBillFeed
{
public:
    virtual ~TJBillFeed();

    // The schedules the work goes into.
    virtual TBillFeedSchedules* JBillFeedSchedules() const = 0;
    // A Court of Protection electronic bill (not inter partes).
    virtual bool IsCourtOfProtection() const = 0;
    virtual void AddBudgetPhases(TBill* Bill) = 0;
    // False when the user chose not to go on.
    virtual bool CreatePartRefs(TBill* Bill) = 0;
    virtual void CreateCOPLimitationItems() = 0;
    virtual void AddSuccessFeeDisbs(TSuccessFee* Fee) = 0;
    virtual void AssignItemNumbers() = 0;
};
