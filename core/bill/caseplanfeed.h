// The case plan as the bill sees it while it feeds its work into the
// plan's schedules. The plan lives in the legal-aid folder above the bill
// and answers these.
#pragma once

#include <QtCore/QString>

class TBillFeedSchedules;
class TGridItem;

// The plan's schedules: the lines the bill adds besides its parts' work.
class TCasePlanFeedSchedules
{
public:
    virtual ~TCasePlanFeedSchedules();
    // The jointly instructed experts of the legal-aid claim's text.
    virtual void AddJointExperts(const QString& Text) = 0;
    // A previous solicitor's amounts recorded on the bill part.
    virtual void AddPrevSol(TGridItem* Part) = 0;
};

class TCasePlanFeed
{
public:
    virtual ~TCasePlanFeed();
    virtual TBillFeedSchedules* CasePlanFeedSchedules() const = 0;
    virtual TCasePlanFeedSchedules* CasePlanAdditions() const = 0;
};
