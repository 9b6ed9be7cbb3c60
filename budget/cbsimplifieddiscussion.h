// The simplified costs budget's discussion report: one table for each
// budget chosen for discussion (the own budget first, when it is, then each
// marked opponent's in schedule order) setting out, phase by phase, the
// incurred costs, the budgeted costs claimed and offered with their split
// into time, counsel and disbursements, the comments and a column for the
// court's order, then the totals and the post-CCMC costs summary.
//
// Written as RTF (a section a report, page numbers running on) or as a
// workbook of a sheet a report whose totals are formulas, with two columns
// more for the sums the judge allows.
#pragma once

#include "budget/cbsimplified.h"

class TCostsBudgetOpponentBudget;
class TkrRTFEngine;
class TCBScratchPhrase;

class TSimplifiedBudgetDiscussionReportTemplate final : public TSimplifiedCBTemplate
{
public:
    using TSimplifiedCBTemplate::TSimplifiedCBTemplate;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // For a budget: the base's settings, then one section on a new page for
    // each report, each closed on every path with page numbers running on.
    void RTFExport(TExportingDocument* Doc) override;
    // For a budget: a new workbook of a sheet a report (one, left empty,
    // when no report is chosen), opening on the first.
    void XLSExport(TExportingDocument* Doc, bool Preview) override;
    // The base's switches, then, for a budget, its opponents' budgets and
    // the discussion on its own wanted.
    void SetTemplateVariables(TExportingDocument* Doc) override;

    // The pre-action phase; the late phases (pre-trial review, trial
    // preparation, trial) and those beyond the standard ones.
    static bool IsPreActionPhase(int32_t ID) { return ID == 20; }
    static bool IsLateStagePhase(int32_t ID) { return ID == 100 || ID == 110 || ID == 120 || ID >= 1000; }

    // The report of OpponentBudget, or of the own budget when it is null;
    // BreakBefore: it begins with a page break of its own.
    void RTFDiscussionReport(TCostsBudget* Budget, TCostsBudgetOpponentBudget* OpponentBudget,
                             bool BreakBefore = false);
    void XLSDiscussionReport(TCostsBudget* Budget, TCostsBudgetOpponentBudget* OpponentBudget);

    // Of the workbook last written: the sheet row of the last report's
    // first phase row, and the own budget's sheet (0 when it has none).
    int FirstPhaseRow() const { return FFirstPhaseRow; }
    int OwnBudgetSheet() const { return FOwnBudgetSheet; }

private:
    void RTFPhaseRow(TkrRTFEngine& RTF, TCBScratchPhrase& Scratch, TkrObj* Data, const QString& Name,
                     const QString& Comments, const QString& Prefix, int32_t ID);

    int FFirstPhaseRow = 0;
    int FOwnBudgetSheet = 0;
};
