// The columns of the detailed bill table "BillDetail_List" as the filler
// writes them: each column's style and formula (null: none), in column
// order from 1. Formulas name the table's columns and are written without
// a leading "="; an apostrophe in a column name is doubled.
#pragma once

#include "export/ebills/jbtemplate.h"

#include <QtCore/QString>

#include <array>

class TJBillSchItem;
class TXLSXInjector;
class TXLSXiStyle;
namespace kr {
class TXLValue;
}

namespace kr::ebills {

enum TDetailStyle {
    dsText,
    dsTextCentred,
    dsPercent,
    dsMoney,
    dsHours,
    dsDate,
    dsCalcText,
    dsCalcPercent,
    dsCalcMoney,
    dsCount
};

struct TDetailColumn
{
    int Col;
    TDetailStyle Style;
    const char16_t* Formula;
};

inline constexpr int DetailColumnCount = 56;
const std::array<TDetailColumn, DetailColumnCount>& DetailColumns();

// The input and error messages of the budget-type column's validation.
QString DetailValidationPrompt();
QString DetailValidationError();

// A line's figure in a column of the version-2 detailed bill (1 to 56):
// an input's value or a calculated column's result; empty where the model
// has none (52 to 55, a lump sum's time and rate, a disbursement's VAT
// rate).
kr::TXLValue DetailValue(const TJBillSchItem& Line, int Col);

void MakeDetailStyles(const TJBTemplate& T, TJBill* Doc, TXLSXInjector* Filler,
                      std::array<TXLSXiStyle, dsCount>& Styles);

} // namespace kr::ebills
