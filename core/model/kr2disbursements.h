// The disbursement records of a version-2 case file as its reader fills
// them, and what the conversion reads of the version-2 bill around them.
// Plain values, read only by the conversion into the current model.
#pragma once

#include "core/framework/currency.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>

// One disbursement.
struct DisbsObj
{
    QString Desc;
    Currency Amount;
    Currency VAT;
    bool LA = false;      // legal-aid disbursement
    bool Counsel = false; // counsel's fee
    bool Exclude = false;
    int32_t Tag = 0;
    QString Notes;
    int32_t ColSFIndex = 0; // counsel's success fee; -1 or less: none
    int32_t SASIndex = -1;  // the summary assessment it belongs to; -1: none
    // Filled by the conversion from the counsel success fee of ColSFIndex.
    Currency ColSFPercentage;
    QString ColSFName;
};

// A list of version-2 disbursements.
using DisbsList = QList<DisbsObj>;

// What the disbursement conversion reads of the version-2 bill.
struct KR2DisbBill
{
    // 0 and 5 legal aid, 1 and 4 inter partes; any other type keeps each
    // entry's own flag.
    int32_t BillType = 2;
};
