// The part records of a version-2 case file and the records inside a part
// (procedural steps with their engagements, documents, travel and waiting,
// costs of assessment), with the shared VAT, success-fee and rate records,
// as the reader fills them. Plain values, read only by the conversion.
//
// Conventions of the item records: times are minutes; an item with a Date
// above 0 is dated, otherwise PartDate holds a partial date text; Enh names
// the bill enhancement's individual enhancements (-1 excluded, 0 none, n the
// n-th); fee earners are positions in the bill's fee-earner list.
#pragma once

#include "core/model/kr2disbursements.h"
#include "core/model/kr2partywork.h"
#include "core/model/kr2people.h"
#include "core/framework/currency.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>

// VAT of the bill, a part or a summary assessment.
struct VATObj
{
    int32_t FVATType = 0;
    Currency FVATAmount; // the rate in percent
    bool FVATEnabled = false;
    QString FNotes;
};

// One counsel's success fee.
struct ColSuccessFeeObj
{
    QString Name;
    Currency Percentage;
    bool ClaimVAT = true;
    bool Limited = true;
    Currency VatRate = Currency::FromRaw(-10000); // -1: not set
};

// The success-fee block of the bill and of a part.
struct SuccessFeeObj
{
    bool SuccessFee = false;
    bool ColSuccessFee = false;
    Currency SuccessFeeDamages;
    int32_t SuccessFeePartStart = 0; // first part it applies to (0-based)
    int32_t SuccessFeePartStop = 0;
    Currency SuccessFeePercentage;
    bool SuccessFeeLimit = false;
    Currency SuccessFeeLimitPercentage;
    QList<ColSuccessFeeObj> ColSuccessFeeList;
    QList<DisbsObj> SuccessFeeDisbsList;
};

enum TKR2RatesDisplay : uint8_t { kr2rdWork, kr2rdAlways, kr2rdNever };

// One grade with its rates; also a part's own rate for a grade.
struct RatesObj
{
    QString Desc;
    Currency Hourly;
    int32_t HourlyCC = 0;
    Currency HourlyTotal;
    Currency TC;
    int32_t TCCC = 0;
    Currency TCTotal;
    Currency LO;
    int32_t LOCC = 0;
    Currency LOTotal;
    Currency LI;
    int32_t LICC = 0;
    Currency LITotal;
    Currency Adv;
    int32_t AdvCC = 0;
    Currency AdvTotal;
    Currency Col;
    int32_t ColCC = 0;
    Currency ColTotal;
    Currency TW;
    int32_t TWCC = 0;
    Currency TWTotal;
    int32_t ScheduleIndex = 0;
    bool LA = false;
    bool Composite = false;
    bool CCGuide = false;
    int32_t DisplayType = 0; // low byte: 0 with work, 1 always, 2 never
    QString BriefDesc;
    QString ShortDesc;
    QString Notes;
    bool Exclude = false;
    int32_t Tag = 0;
    // Which description (0 Desc, 1 BriefDesc, 2 ShortDesc) names the grade.
    int32_t RatesDescIndex = 0;
    int32_t ProcDescIndex = 0;
    int32_t PrepDescIndex = 0;
    int32_t DocDescIndex = 0;
    int32_t SubDescIndex = 0;
    bool Dontdescribe = false;
    int32_t RoutineEnh = 0; // percentage on routine items and travel
};

// One engagement (attendance time) of a procedural step.
struct ProcEngObj
{
    QString Desc;
    int32_t Eng = 0;
    int32_t Enh = 0;
    bool ExclEnh = false;
    int32_t FeeEarnerIndex = 0;
    bool Exclude = false;
    QString Notes;
    int32_t Tag = 0;
    bool Estimated = false;
    bool AdditionalInfo = false;
};

// One procedural step.
struct ProcObj
{
    double Date = 0;
    QString Desc;
    QString PartDate;
    int32_t NaturalOrder = 0;
    int32_t PreSortOrder = 0;
    int32_t ProcType = 0; // 0 no attendance, 1 without counsel, 2 with counsel
    int32_t FeeEarnerIndex = 0;
    QString SchDesc;
    QString Code;
    QString Notes;
    bool Exclude = false;
    bool FastTrackTrialCosts = false;
    int32_t Tag = 0;
    int32_t SASIndex = -1; // the summary assessment made at the step
    QList<ProcEngObj> EngList;
    QList<ProcEngObj> EngTWList;
    QList<DisbsObj> ProcDisbsList;
};

// Work on one document.
struct DocsObj
{
    double Date = 0;
    QString Desc;
    QString PartDate;
    int32_t NaturalOrder = 0;
    int32_t PreSortOrder = 0;
    int32_t RateIndex = 0; // the fee earner
    int32_t Time = 0;
    int32_t Enh = 0;
    QString Code;
    QString Notes;
    bool Exclude = false;
    int32_t Tag = 0;
    bool Estimated = false;
    bool AdditionalInfo = false;
};

// One travel-and-waiting entry with an optional disbursement.
struct TWObj
{
    double Date = 0;
    QString Desc;
    int32_t RateIndex = 0; // the fee earner
    int32_t Time = 0;
    DisbsObj Disb;
    bool Exclude = false;
    int32_t Tag = 0;
    QString Code;
    QString Notes;
    bool Estimated = false;
    QString PartDate;
    bool AdditionalInfo = false;
};

// One item of the costs of assessment.
struct CostsObj
{
    QString Desc;
    int32_t FeeEarnerIndex = 0;
    int32_t Time = 0;
    QString Code;
    QString Notes;
    bool Exclude = false;
    int32_t Tag = 0;
    bool Estimated = false;
    bool AdditionalInfo = false;
    Currency Percentage;
    Currency PrescAmount;
};

// One part of a version-2 bill.
struct PartObj
{
    QString Desc;
    QString ExtraDesc;
    bool ExtraInPart = false;
    // 0 the bill's grades; n > 0 the rates of part n (1-based), the part's
    // own when n is its own number.
    int32_t FRateIndex = 0;
    bool IPLA = false;
    bool ProfitLimited = false;
    Currency LimitedAmount;
    bool CCEnabled = false;
    int32_t CCAmount = 0;
    bool CDFeeAsPercentage = false;
    Currency CDFeepercentage;
    bool PrescCosts = false;
    Currency PrescAmount;
    VATObj PartVAT;
    SuccessFeeObj PartSF;
    EnhObj PartEnhancement;
    QString Notes;
    bool Exclude = false;
    int32_t Tag = 0;
    double StartDate = 0;
    double EndDate = 0;
    bool AttendingAssessment = false;
    int32_t SuccessFee = 0;
    int32_t CDFeePartStart = 0; // 1-based; 0 from the first
    int32_t CDFeePartStop = 0;
    bool SchCostsAtPrescRates = false;
    bool PRescIP = false;
    bool PrescCLS = false;
    bool CDFeeIP = false;
    bool CDFeeCLS = false;
    QString PrescDesc;
    bool ClaimEnh = false;
    QString PrescCode;
    QString PrescInitials;
    bool FFPC = false;
    QList<RatesObj> RatesList;
    QList<ProcObj> ProcList;
    QList<PartyWorkObj> PartyList;
    QList<DocsObj> DocsList;
    QList<TWObj> TWList;
    QList<DisbsObj> DisbsList;
    QList<CostsObj> CostsList;
    QList<DisbsObj> CostsDisbList;

    int32_t RateIndex() const { return FRateIndex; }
    bool FPC() const { return FFPC; }
};
