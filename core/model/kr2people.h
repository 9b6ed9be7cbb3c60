// The fee-earner and enhancement records of a version-2 case file as its
// reader fills them, read only by the conversion into the current model.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>

// A fee earner of a version-2 bill. Everywhere in the file a fee earner is
// named by its position in the bill's fee-earner list.
struct FeeEarnerObj
{
    QString FeeEarnerName;
    QString Initials;
    int32_t PrepEnh = 0; // whole-number percentages
    int32_t ProcEnh = 0;
    int32_t RatesIndex = -1;   // position of the grade (category)
    int32_t LARatesIndex = -1; // position of the grade in legal-aid schedules
    bool ExclEnh = false;
    int32_t DisplayIndex = 0; // -1 unset: the reader gives the list position
    bool Exclude = false;
    int32_t Tag = 0;
    QString Notes;
    // Not in the stream: the position of the converted fee earner.
    int32_t KR3Idx = -1;
};

// An enhancement for a period of time.
struct PeriodEnhObj
{
    double StartDate = 0; // days since 30 December 1899; 0 for none
    double EndDate = 0;
    int32_t PrepEnh = 0;
    int32_t ProcEnh = 0;
    int32_t Tag = 0;
    bool Exclude = false;
    QString Notes;
};

// An individual enhancement, named by items by its 1-based position.
struct IndiVidualEnhObj
{
    QString Desc;
    QString Marker;
    int32_t EnhAmount = 0; // whole-number percentage
    int32_t Tag = 0;
    QString Notes;
};

enum EnhMarkType : uint8_t { emtIncluded, emtExcluded };

// An enhancement claim, of the bill or of a part.
struct EnhObj
{
    QString Desc;
    QString IncludedChar;
    QString ExcludedChar;
    int32_t PrepEnh = 0;
    int32_t ProcEnh = 0;
    int32_t PArtIndex = 0;
    int32_t Tag = 0;
    QString Notes;
    EnhMarkType Marktype = emtIncluded;
    bool DontExcludeFE = false;
    QList<PeriodEnhObj> PeriodList;
    QList<IndiVidualEnhObj> IndividualList;
};
