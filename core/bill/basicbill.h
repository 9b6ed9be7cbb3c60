// The rows of the basic bill: a plain two-sheet workbook of the whole bill
// with no templates or export settings, one row per profit-costs item and
// one per counsel's fee or disbursement, numbered in date order. The bill
// gathers the rows here; the documents layer writes the sheets.
#pragma once

#include "core/framework/currency.h"

#include <QtCore/QString>

#include <cstdint>
#include <vector>

// One row of the basic bill.
class TLiteSchItem
{
public:
    // The work's day (0 when it has none) and the day it sorts by.
    double Date = 0;
    // Hourly rate of a profit-costs item charged by time.
    Currency Rate;
    // Worked out from time and rate, counsel's fee, or a disbursement.
    Currency Amount;
    // Minutes (routine items converted from their counts); 0 for counsel's
    // work and disbursements.
    int32_t Time = 0;
    QString Description;
    int32_t ItemNo = 0;
    // The grade: the category of the work's fee earner.
    QString FeeEarner;
    double SortDate = 0;
    // VAT of counsel's fees and disbursements; 0 for profit costs.
    Currency VAT;
    // The order the rows were gathered in.
    int32_t NaturalOrder = 0;
    int32_t WorkIndex = 0;
    // The lump sum that replaces time and rate.
    Currency LumpSum;

    // Time in hours to four decimals (ties to even): the hours the sheet
    // shows, so that hours times rate is the amount.
    Currency TimeHrs() const;
    bool HasLumpSum() const { return LumpSum != Currency(); }
    // Amount = TimeHrs x Rate to four decimals, for an item with time.
    void Calculate();
};

// The two lists of the basic bill while it is made.
struct TLiteBill
{
    std::vector<TLiteSchItem> LiteBillItems; // profit costs
    std::vector<TLiteSchItem> LiteBillDisbs; // counsel's fees and disbursements

    // Each list in date order (undated rows last), then work index, then
    // the gathering order; numbered 1, 2, ... through the profit costs and
    // on through the disbursements.
    void SortAndNumber();
};
