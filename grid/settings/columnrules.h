// Why the program hides a grid column for the current bill, and which
// columns show a zero as an empty cell. The frame gathers the bill's facts;
// the rules themselves need no widget and no open file.
#pragma once

#include "core/framework/gridcoltexts.h"
#include "core/work/disbursement.h"

#include <cstdint>

struct TColumnHidingContext
{
    bool HasBill = false;
    TBillType BillType = btAll;
    bool ShowFormColumns = true;
    // 0 budget phases, 1 new-bill phases, 2 J-codes, 3 protection activities.
    int PhaseCodingMode = 0;
    bool HasFile = false;
    int BillCount = 0;
    int PartCount = 0;
    bool WorkForAllParts = false;
    bool HasVariationPart = false;
    bool HasOpponentBudget = false;
};

TColHiddenReason ColumnHiddenReason(int ColType, const TColumnHidingContext& Context);

// The amount, time and count columns that show a zero blank when the local
// setting asks for it.
bool IsBlankZeroColumn(int ColType);
