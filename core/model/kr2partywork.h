// The party-work records of a version-2 case file as its reader fills them,
// read only by the conversion into the current model. Plain values.
#pragma once

#include "core/model/kr2disbursements.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>

// A timed attendance or long telephone call.
struct LongAttsObj
{
    double Date = 0; // days since 30 December 1899; 0 when absent
    QString PartDate; // the date as text
    QString Desc;
    int32_t NaturalOrder = 0; // entry order
    int32_t PreSortOrder = 0;
    int32_t Time = 0; // minutes
    int32_t Enh = 0;  // -1 excluded from enhancement, 0 none, n > 0 the n-th individual one
    int32_t Tag = 0;
    bool Exclude = false;
    QString Notes;
    bool Estimated = false;
    bool AdditionalInfo = false;
};

// Another attendance of a party, with its own travelling and waiting.
struct ExtraObj : LongAttsObj
{
    int32_t TWTime = 0; // minutes of travelling and waiting
};

// One fee earner's work for the party (the position in its list names the
// fee earner).
struct PartyRateObj
{
    int32_t TC = 0; // routine counts; not converted
    int32_t LO = 0;
    int32_t LI = 0;
    int32_t FeeEarnerindex = 0; // not used
    QList<LongAttsObj> AttsList;
    QList<LongAttsObj> LongTCList;
    QList<ExtraObj> ExtraList;
};

// The work of one party within a part.
struct PartyWorkObj
{
    int32_t PartyNameindex = 0; // position of the party in the bill's parties
    QList<PartyRateObj> PartyRateList; // one per fee earner, in the bill's order
    QList<DisbsObj> DisbsList;
};
