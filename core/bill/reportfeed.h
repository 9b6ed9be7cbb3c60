// The disbursement report as the bill sees it while it feeds its work into
// the report's schedules: the parts' work, then the disbursements recorded
// under each success fee. The report lives above the bill and answers this.
#pragma once

class TBillFeedSchedules;
class TDisbursementList;

class TReportFeed
{
public:
    virtual ~TReportFeed();
    virtual TBillFeedSchedules* ReportFeedSchedules() const = 0;
    // One line for each disbursement of a success fee's list.
    virtual void AddReportSuccessFeeDisbs(TDisbursementList* List) = 0;
};
