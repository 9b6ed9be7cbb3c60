// The phase breakdown: a short document comparing the costs claimed in
// each costs-budget phase with the last approved or agreed budget. Under
// the case's court heading it writes one table, a row per budget phase
// (costs before the budget, costs under it, their total, the budget and
// the departure from it) and a totals row.
//
// It is chosen and exported like a bill of costs, but writes none of the
// bill body: every line writer of the column-bill base is empty here.
#pragma once

#include "export/billmodel/columnbill.h"

class TPhaseBreakdown : public TColumnBill
{
public:
    TPhaseBreakdown(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS, bool IP,
                    bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate,
                    TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    void DefaultValues() override;
    // Styles and page settings; then, for an exported bill, the heading and
    // the table in a section of their own.
    void RTFExport(TExportingDocument* Doc) override;
    void ExportCourtText(const QString& s, const QString& s2, bool Tramlines, const QStringList* Notes) override;
    void ExportCasePartyText(const QString& s, const QString& s2, const QString& s3,
                             const QStringList* Notes) override;
    // The title block under the court heading.
    void ExportHeadingTail(TExportingDocument* Doc) override;
    // The base's, then the exported bill groups by costs-budget phase.
    void SetTemplateVariables(TExportingDocument* Doc) override;

    // The breakdown table; WithHeading is not used.
    void ExportPhaseSummary(TExportingBill* Bill, bool MarkBlanks, bool WithHeading) override;
    bool ShowBudgetColumn() const override;

    // Nothing of the bill body is written.
    void ExportPartTotals(TExportingBill* Bill, TExportingBillPart* Part) override;
    void ExportPhaseTotals(TExportingBillPart* Part, TExportingBillPhase* Phase) override;
    void ExportPartSummary(TExportingBill* Bill, bool MarkBlanks) override;
    void ExportBlankLine(bool Schedules) override;
    void ExportTextLine(const TRTFText& Text, bool Indent, bool Schedules, const QStringList* Notes) override;
    void SetupGraphicColumnLines(TExportingBill* Bill) override;
    void ExportAttendanceLine(const TRTFText& Desc, const TRTFText& Amount, TExportingSchItem* Obj,
                              TExportingBillPart* Pt, bool DoColumns, bool DoNumber, bool DoIndent, bool DoAmount,
                              bool DoSchedules, bool DoAmountLines, bool DoColumnLines, bool DoBlankLineBefore,
                              TDummyExport DummyExport, TClaimType CLSIP, const QStringList* Notes) override;
    void ExportDisbursementLine(TExportingSchItem* Ob, TExportingBillPart* Pt, bool DoBlankLineBefore,
                                TDummyExport DummyExport, const QStringList* Notes) override;
    void ExportBodyLine(const TRTFText& Desc, const TRTFText& Amount, bool DoNumber, bool DoIndent,
                        bool DoSchedules, bool DoAmountLines, TDummyExport DummyExport,
                        const QStringList* Notes) override;
    void ExportSimpleLine(const TRTFText& Desc, const TRTFText& Amount, bool DoNumber, bool DoIndent,
                          bool DoAmount, bool DoSchedules, bool DoAmountLines, bool DoColumnLines,
                          bool DoBlankLineBefore, const QStringList* Notes) override;

private:
    // One row of the table: phase, pre-budget, budgeted, total, budget,
    // departure.
    void ExportBreakdownRow(const TRTFText (&Cells)[6]);
    // A one-cell row of the title block, ruled above or below.
    void ExportTitleRow(const TRTFText& Text, bool RuleAbove, bool RuleBelow);
};
