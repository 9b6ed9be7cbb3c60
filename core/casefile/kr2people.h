// The fee-earner and enhancement records of a version-2 case file as its
// reader fills them, read only by the conversion into the current model.
#pragma once

#include <QtCore/QString>

#include <cstdint>

// A fee earner of a version-2 bill.
struct FeeEarnerObj
{
    QString FeeEarnerName;
    QString Initials;
    QString Notes;
    bool Exclude = false;
    int32_t Tag = 0;
    int32_t DisplayIndex = 0;
    int32_t RatesIndex = -1;   // position of the category
    int32_t LARatesIndex = -1; // position of the schedule category
    int32_t PrepEnh = 0;       // whole-number percentages
    int32_t ProcEnh = 0;
    bool ExclEnh = false;
};

// An individual enhancement of a version-2 bill.
struct IndiVidualEnhObj
{
    int32_t EnhAmount = 0; // whole-number percentage
};

// The bill-wide enhancement settings of a version-2 bill.
struct EnhObj
{
    bool DontExcludeFE = false;
};
