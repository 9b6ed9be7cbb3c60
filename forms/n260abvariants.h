// The four N260A/N260B statements: the first versions choose only the
// kind of statement and how its tables are grouped; the second versions
// add the statement's title to every page and sheet, a costs summary on
// the front sheet, a legal team without the status column and, for the
// interim application, VAT columns and totals by fee earner under the
// documents schedule.
#pragma once

#include "forms/n260ab.h"

class TN260A : public TN260AB
{
public:
    using TN260AB::TN260AB;
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
    void SetTemplateVariables(TExportingDocument* Doc) override;
};

class TN260B : public TN260AB
{
public:
    using TN260AB::TN260AB;
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
    void SetTemplateVariables(TExportingDocument* Doc) override;
};

class TN260ABv2 : public TN260AB
{
public:
    using TN260AB::TN260AB;
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
    // No status column, counsel by phase and task with their types,
    // disbursements by phase, no summary; rates in column 3 of the team.
    void SetTemplateVariables(TExportingDocument* Doc) override;
    void LegalTeamColumnWidths() override;
    void ProfitCostsColumnWidths(TBreakdown* Doc, int& Col) override;
    QString CounselFeesTitle(TN260ABType Type) const override;
    QString OtherDisbsTitle(TN260ABType Type) const override;
    int32_t PartiesIndentEdge() const override { return 2730; }
    int32_t PartyNameColumnEdge() const override { return 9730; }
    int32_t PartiesBlockEdge() const override { return 11730; }
    // The statement's title in 8 point bold, then an empty row.
    void SheetHeadingXLS(TBreakdown* Doc, int& Row) override;
    // One borderless row holding the statement's title in 8 point.
    void PageHeadingRTF(TBreakdown* Doc, int32_t Left, int32_t Right) override;
    void ExportPartiesXLS(TBreakdown* Doc, int& Row) override;
    // Row Index of the costs summary beside the parties: labels in column
    // 15, formulas on the recorded total cells in column 16.
    void AddCostsSummaryRow(TBreakdown* Doc, int Index, int& Row) override;
    // The cells of row Index of the costs summary right of the RTF parties
    // block; Index moves on.
    void AddCostsSummaryCell(TBreakdown* Doc, int& Index) override;
};

class TN260Av2 : public TN260ABv2
{
public:
    using TN260ABv2::TN260ABv2;
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
    // The documents schedule with VAT columns and its fee-earner totals.
    void SetTemplateVariables(TExportingDocument* Doc) override;
    QString StatementTitle() const override { return QStringLiteral("N260(A) - Interim Application"); }
    QString ProfitCostsTitle() const override { return QStringLiteral("PROFIT COSTS"); }
    QString DocumentsScheduleTitle() const override
    {
        return QStringLiteral("Documents Schedule(Activity: Plan, Prepare, Draft, Review)");
    }
    // The totals by fee earner and VAT rate under the schedule, as SUMIF
    // formulas over its item rows First to Last; their rows are recorded
    // for the profit costs.
    void ExportFeeEarnerTotalsXLS(TBreakdown* Doc, int& Row, int First, int Last) override;
    void ExportFeeEarnerTotalsRTF(TBreakdown* Doc, int32_t Left, int32_t Right, const TN260ABDocsEdges& E) override;
};

class TN260Bv2 : public TN260ABv2
{
public:
    using TN260ABv2::TN260ABv2;
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
    void SetTemplateVariables(TExportingDocument* Doc) override;
    QString StatementTitle() const override { return QStringLiteral("N260(b) - Trial"); }
    QString ProfitCostsTitle() const override { return QStringLiteral("PROFIT COSTS BY PHASE"); }
    QString DocumentsScheduleTitle() const override { return QStringLiteral("DOCUMENT SCHEDULE"); }
};

namespace kr {
// The four statements under their stored class names.
void RegisterN260ABClasses();
} // namespace kr
