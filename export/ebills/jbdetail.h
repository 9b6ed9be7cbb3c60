// The columns of the detailed bill table "BillDetail_List" as the filler
// writes them: each column's style and formula (null: none), in column
// order from 1. Formulas name the table's columns and are written without
// a leading "="; an apostrophe in a column name is doubled.
#pragma once

#include "export/ebills/jbtemplate.h"

#include <QtCore/QString>

#include <array>

class TXLSXInjector;
class TXLSXiStyle;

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

void MakeDetailStyles(const TJBTemplate& T, TJBill* Doc, TXLSXInjector* Filler,
                      std::array<TXLSXiStyle, dsCount>& Styles);

} // namespace kr::ebills
