// The breakdown document as the bill sees it while it feeds its work into
// the breakdown's schedules, and while it walks the case for a search. The document lives above the bill and answers
// these.
#pragma once

class TBillFeedSchedules;

class TBreakdownFeed
{
public:
    virtual ~TBreakdownFeed();
    virtual TBillFeedSchedules* BreakdownFeedSchedules() const = 0;
    // The N260 statement builds its fee-earner categories before any work
    // is added.
    virtual bool FeedsN260Categories() const = 0;
    virtual void CreateN260Categories() = 0;
    // The statement of fixed costs adds the fixed-costs lines after the
    // parts' work, when the whole file is exported.
    virtual bool FeedsFixedCosts() const = 0;
    virtual void AddFixedCosts() = 0;
    // The case's fixed-costs record offered to the bill's scan, in its own
    // section after the costs budget's.
    virtual void ScanFixedCosts() = 0;
};
