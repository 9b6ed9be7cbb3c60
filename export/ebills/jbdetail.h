// The columns of the detailed bill table "BillDetail_List" as the filler
// writes them: each column's style and formula (null: none), in column
// order from 1. Formulas name the table's columns and are written without
// a leading "="; an apostrophe in a column name is doubled.
#pragma once

#include "export/ebills/jbtemplate.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <array>

class TExportDate;
class TJBillSchItem;
class TXLSXInjector;
class TXLSXiStyle;
class TkrXLSEngine;
namespace kr {
class TWorksheet;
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

// Whether a line's row states its figures itself rather than by its
// formulas: a lump sum is no time at a rate, and the line that carries
// the pence by which its part's bill figures differ from its lines' own
// holds profit costs (and a VAT) that its formulas would work out without
// those pence, so that a workbook worked out again would add its lines to
// other figures than the bill's.
bool StatesOwnProfit(const TJBillSchItem& Line);
bool StatesOwnVat(const TJBillSchItem& Line);
// The same for counsel's success fee: a line whose fee takes pence so that
// counsel's fee is the one on all counsel's fees states it.
bool StatesOwnCounselSF(const TJBillSchItem& Line);
// The same for the solicitor's success fee and its VAT: the line that
// carries the pence of its part's success fee states them.
bool StatesOwnSF(const TJBillSchItem& Line);
// The VAT on a success fee charged at a rate of its own, not the rate the
// row states, is stated too: the row's formulas use the rate it states.
bool StatesOwnSFVat(const TJBillSchItem& Line);
bool StatesOwnCounselSFVat(const TJBillSchItem& Line);

// A date of one whole day as a spreadsheet date; anything else (blank,
// partial, a range) as its text.
kr::TXLValue DateValue(const TExportDate& D);
// A line's notes as one cell comment.
QString NotesText(const QStringList& Notes);
// Gives the formula a cell holds the model's figure as its cached result
// (a cell without a formula is left alone).
void CacheResult(kr::TWorksheet& Sheet, int Row, int Col, const kr::TXLValue& Result);

struct TTableColumn;

// The spreadsheet writer's rows of the active sheet's detailed bill and
// summarily assessed costs tables, from row 3: the inputs, the figures a
// row states itself (a lump sum, a line carrying its part's pence, its own
// rate), and each formula's cached result. The calculated columns keep the
// formulas of the shipped table's prepared rows, which the added rows
// copy; with Formulas (a table shipped without them) those are written
// into every row first.
void WriteDetailLines(TkrXLSEngine& XLS, TJBill* Doc, bool PartyOrder, const QList<TTableColumn>* Formulas);
void WriteSACRows(TkrXLSEngine& XLS, TJBill* Doc, const QList<TTableColumn>* Formulas);
// The legal team table's rows from row 3: version 2's with a budgeted rate
// beside the rate, the first generation's without.
void WriteLTMRows(TkrXLSEngine& XLS, TJBill* Doc, bool BudgetedRate);

void MakeDetailStyles(const TJBTemplate& T, TJBill* Doc, TXLSXInjector* Filler,
                      std::array<TXLSXiStyle, dsCount>& Styles);

} // namespace kr::ebills
