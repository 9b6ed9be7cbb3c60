// The legal-aid claim as the bill sees it while it feeds its work into the
// claim's schedules. The claim lives in the legal-aid folder above the bill
// and answers these.
#pragma once

#include "core/framework/datatypes.h"

#include <QtCore/QString>

#include <cstdint>

class TBillFeedSchedules;
class TkrObj;

// The claim's schedules: the lines the bill adds besides its parts' work.
class TClaim1FeedSchedules
{
public:
    virtual ~TClaim1FeedSchedules();
    // The part of the costs the court assessed.
    virtual void AddAssessedCosts() = 0;
    // A legal-aid counsel with the index of its first assignment.
    virtual void AddCounsel(TkrObj* Counsel, int32_t AssignmentIndex, TkrDataType DT) = 0;
    // The jointly instructed experts of the claim's text.
    virtual void AddJointExperts(const QString& Text) = 0;
};

class TClaim1Feed
{
public:
    virtual ~TClaim1Feed();
    // The court assessed the costs: the claim prints the assessed grid.
    virtual bool FeedsAssessedGrid() const = 0;
    // The counsel's assessed figures follow the bill.
    virtual bool FeedsAssessedCounselAuto() const = 0;
    virtual QString FeedJointExperts() const = 0;
    // An undo or redo of the joint experts puts a text back.
    virtual void SetFeedJointExperts(const QString& Text) = 0;
    virtual TBillFeedSchedules* Claim1FeedSchedules() const = 0;
    virtual TClaim1FeedSchedules* Claim1Additions() const = 0;
};
