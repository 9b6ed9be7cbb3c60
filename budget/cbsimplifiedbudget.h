// The court's simplified costs budget: one page with the value of the
// claim, a row for each phase, the interim applications and the
// contingencies each summed into one row, the grand total, the exclusions,
// the approved-budget and budget-costs lines and the statement of truth,
// then a page of the assumptions the budget rests on. Written as RTF (one
// section) or as a workbook of two sheets, "Simplified Costs Budget" and
// "Assumptions (page 2)", whose totals are formulas so that the sheet
// recalculates when a figure or the approved budget is typed in.
#pragma once

#include "budget/cbsimplified.h"

#include <vector>

class TCostsBudgetPart;
class TkrRTFEngine;

class TSimplifiedCostsBudgetTemplate final : public TSimplifiedCBTemplate
{
public:
    using TSimplifiedCBTemplate::TSimplifiedCBTemplate;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // For a budget: the base's settings, then one section on a new page
    // holding the budget page and the assumptions page, closed (page
    // numbers running on) on every path.
    void RTFExport(TExportingDocument* Doc) override;
    // For a budget: a new two-sheet workbook, the budget and its
    // assumptions, opening on the budget.
    void XLSExport(TExportingDocument* Doc, bool Preview) override;

    // The workbook's names of its sheets.
    static QString BudgetSheetName() { return QStringLiteral("Simplified Costs Budget"); }
    static QString AssumptionsSheetName() { return QStringLiteral("Assumptions (page 2)"); }
    // The sheet row of the first phase row.
    int FirstPhaseRow() const { return FFirstPhaseRow; }

    // The phases listed one a row: those neither interim applications nor
    // contingencies, in the budget's order.
    static std::vector<TCostsBudgetPart*> PhaseRows(TCostsBudget* Budget);

private:
    void WriteBudgetRTF(TCostsBudget* Budget, TkrRTFEngine& RTF);
    void WriteAssumptionsRTF(TCostsBudget* Budget, TkrRTFEngine& RTF);
    void WriteBudgetSheet(TCostsBudget* Budget, TkrXLSEngine& XLS);
    void WriteAssumptionsSheet(TCostsBudget* Budget, TkrXLSEngine& XLS);

    int FFirstPhaseRow = 8;
};
