// The common frame of the N260A (interim application) and N260B (trial)
// statements of costs: one RTF section or one workbook of five sheets,
// written from the breakdown document built in N260A/N260B mode.
//
// The frame owns the order of the writers, the workbook's sheets, views,
// page set-up and cell styles, the page and font defaults, the texts the
// variants change and the cell references the writers pass each other.
// The writers of the sheets and tables are virtual: here they write
// nothing, and the statements' own writers fill them in.
#pragma once

#include "forms/breakdowntemplate.h"
#include "writers/rtftypes.h"
#include "writers/workbook.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>

class TBreakdown;
class TExportingSummaryItem;
class TkrRTFEngine;
class TkrXLSEngine;
enum TN260ABType : uint8_t;

// How one worksheet cell of a statement looks: white unless silver,
// top-aligned, left-aligned, no border, the writer's default size.
struct TN260ABCellStyle
{
    QString Format;
    bool Wrap = false;
    TXLSHorizontalAlignment HAlign = xhaLeft;
    TXLSVerticalAlignment VAlign = xvaTop;
    bool Left = false, Right = false, Top = false, Bottom = false;
    bool Silver = false;
    int32_t Size = 0;
    bool Bold = false;
};

// The right edges of the documents schedule's RTF columns (0 for a column
// the layout has not).
struct TN260ABDocsEdges
{
    int32_t Phase = 0, Date = 0, Description = 0, Grade = 0, Rate = 0, Time = 0, Base = 0, VatRate = 0, Vat = 0;
};

class TN260AB : public TBreakdownCommonTemplate
{
public:
    TN260AB(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS, bool IP,
            bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate, TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // ---- Cell references the writers pass on, set during one export
    const QString& ProfitBaseCell() const { return FProfitBaseCell; }
    const QString& ProfitVATCell() const { return FProfitVATCell; }
    const QString& CounselBaseCell() const { return FCounselBaseCell; }
    const QString& CounselVATCell() const { return FCounselVATCell; }
    const QString& DisbsBaseCell() const { return FDisbsBaseCell; }
    const QString& DisbsVATCell() const { return FDisbsVATCell; }
    int32_t DocsSummaryFEStart() const { return FDocsSummaryFEStart; }
    int32_t DocsSummaryFEEnd() const { return FDocsSummaryFEEnd; }
    // The column of "Legal_Team" holding a member's hourly rate.
    int32_t LegalTeamLookupCol() const { return FLegalTeamLookupCol; }

    // ---- Overrides of the template base
    // A4 landscape, Calibri 11 points; the document kind is the breakdown.
    void DefaultValues() override;
    // The front sheet, legal team, profit costs, counsel's fees and
    // disbursements and documents schedule in one section.
    void RTFExport(TExportingDocument* Doc) override;
    // Five sheets with their views, the page set-up and styles, then the
    // sheet writers in the order their references need.
    void XLSExport(TExportingDocument* Doc, bool Preview) override;
    void ExportCourtText(const QString&, const QString&, bool, const QStringList*) override {}
    void ExportSimpleText(const QString&) override {}
    void ExportCasePartyText(const QString&, const QString&, const QString&, const QStringList*) override {}
    // The common preparation, then the N260A/N260B kind with the members'
    // status wanted; inter partes only; rates in column 4 of the team.
    void SetTemplateVariables(TExportingDocument* Doc) override;

    // ---- The number formats every writer uses
    static QString MoneyFormat() { return QStringLiteral("#,##0.00"); }
    static QString PercentFormat() { return QStringLiteral("0.00%"); }
    static QString TwoDecimalsFormat() { return QStringLiteral("0.00"); }

    // ---- Slots: texts and geometry the variants change
    // "=" and the cells of Rows in column Col joined by "+"; empty for none.
    virtual QString SumCellsFormula(const QList<int>& Rows, int Col) const;
    virtual QString StatementTitle() const { return {}; }
    // Widths of columns 1 to 4 of the active sheet.
    virtual void LegalTeamColumnWidths();
    // Widths of the profit-costs columns of the active sheet; Col ends as
    // the column after the last.
    virtual void ProfitCostsColumnWidths(TBreakdown* Doc, int& Col);
    virtual QString ProfitCostsTitle() const { return QStringLiteral("PROFIT COSTS"); }
    virtual QString CounselFeesTitle(TN260ABType Type) const;
    virtual QString OtherDisbsTitle(TN260ABType Type) const;
    virtual QString DocumentsScheduleTitle() const { return QStringLiteral("Documents Schedule"); }
    virtual int32_t PartiesIndentEdge() const { return 3800; }
    virtual int32_t PartyNameColumnEdge() const { return 12020; }
    virtual int32_t PartiesBlockEdge() const { return 15160; }
    virtual QString FrontSheetName() const { return QStringLiteral("Front Sheet"); }
    virtual QString LegalTeamSheetName() const { return QStringLiteral("Legal Team"); }
    virtual QString ProfitCostsSheetName() const { return QStringLiteral("Profit Costs"); }
    virtual QString CounselDisbsSheetName() const { return QStringLiteral("Counsel Fees & Disbs"); }
    virtual QString DocumentScheduleSheetName() const { return QStringLiteral("Document Schedule"); }

    // ---- Slots: the writers (the front sheet, counsel and disbursements
    // write nothing here)
    virtual void SheetHeadingXLS(TBreakdown*, int&) {}
    virtual void PageHeadingRTF(TBreakdown*, int32_t, int32_t) {}
    // The front sheet (n260abfront.cpp).
    virtual void ExportFrontSheetXLS(TBreakdown* Doc);
    virtual void ExportFrontSheetRTF(TBreakdown* Doc);
    // The court heading of the front sheet from row Row; Row ends below it.
    virtual void ExportFrontSheetHeadingXLS(TBreakdown* Doc, int& Row);
    // The parties block from Row, offering the costs summary each of its
    // rows; Row ends on the row after it.
    virtual void ExportPartiesXLS(TBreakdown* Doc, int& Row);
    // The certificate as to recovery of VAT for the document's parties.
    static QString VATCertificate(TBreakdown* Doc);
    // Its fixed clause after the receiving parties.
    static QString VATCertificateClause();
    // The hearing description (Hearing) or the statement of truth,
    // evaluated for the document.
    QString FrontSheetPhrase(TBreakdown* Doc, bool Hearing);
    virtual void AddCostsSummaryRow(TBreakdown*, int, int&) {}
    virtual void AddCostsSummaryCell(TBreakdown*, int& Index) { ++Index; }
    // The legal team and hourly rates (n260ablegalteam.cpp).
    virtual void ExportLegalTeamXLS(TBreakdown* Doc);
    virtual void ExportLegalTeamRTF(TBreakdown* Doc);
    // The members' table from Row, and the workbook name "Legal_Team" over
    // its rows; Row ends on the row after it.
    virtual void ExportLegalTeamTableXLS(TBreakdown* Doc, int& Row);
    // The box of grade definitions under the legal team: the RTF rows, and
    // the sheet's rows from Row (left on the row after the box).
    void ExportGradeDefinitionsRTF();
    void ExportGradeDefinitionsXLS(int& Row);
    // The profit costs (n260abprofit.cpp).
    virtual void ExportProfitCostsXLS(TBreakdown* Doc);
    virtual void ExportProfitCostsRTF(TBreakdown* Doc);
    // Counsel's fees, other disbursements and the summary
    // (n260abcounsel.cpp); the table writers move Row past what they write.
    virtual void ExportCounselAndDisbsXLS(TBreakdown* Doc);
    virtual void ExportOtherDisbsXLS(TBreakdown* Doc, int& Row);
    virtual void ExportCounselFeesXLS(TBreakdown* Doc, int& Row);
    virtual void ExportSummaryXLS(TBreakdown* Doc, int& Row);
    virtual void ExportCounselAndDisbsRTF(TBreakdown* Doc);
    // The documents schedule (n260abdocs.cpp).
    virtual void ExportDocumentsScheduleXLS(TBreakdown* Doc);
    virtual void ExportDocumentsScheduleRTF(TBreakdown* Doc);
    // Hooks after the documents schedule's total row: the row after it and
    // the first and last item rows; the RTF row's edges.
    virtual void ExportFeeEarnerTotalsXLS(TBreakdown*, int&, int, int) {}
    virtual void ExportFeeEarnerTotalsRTF(TBreakdown*, int32_t, int32_t, const TN260ABDocsEdges&) {}
    // The documents schedule's RTF column edges for the layout.
    static TN260ABDocsEdges DocumentsScheduleColumnEdges(bool Trial, bool WithVat);

    // Set by the writers for the documents block of the profit costs,
    // until the version-2 writer of the fee-earner totals sets them.
    void SetDocsSummaryFERows(int32_t Start, int32_t End)
    {
        FDocsSummaryFEStart = Start;
        FDocsSummaryFEEnd = End;
    }

protected:
    // The workbook's styles and the active sheet's page set-up.
    void ApplyWorkbookPageSetup();
    void DefineWorkbookStyles();
    // The writer of the export under way, or null.
    static TkrXLSEngine* XLS();
    static TkrRTFEngine* RTF();

    // One RTF cell up to Edge: borders of the default width where asked,
    // silver or white.
    void RTFCell(int32_t Edge, bool Left, bool Right, bool Top, bool Bottom, bool Silver) const;
    // The row of the cells defined, at 730 twips.
    static void RTFRow();
    // Data or template text, escaped, in a bold group.
    static TRTFText BoldRTF(const QString& Text);
    // A worksheet cell of the active sheet, and a formula with its cached
    // result.
    void XLSCell(int Col, int Row, const kr::TXLValue& Value, const TN260ABCellStyle& Style) const;
    void XLSFormula(int Col, int Row, const QString& Formula, const kr::TXLValue& Result,
                    const TN260ABCellStyle& Style) const;
    // The number a cell of the active sheet shows: its value, or its
    // formula's cached result; 0 for anything else.
    static double CachedNumber(int Row, int Col);
    // The sum of CachedNumber over rows From to To of column Col.
    static double CachedSum(int Col, int From, int To);
    // A line's time in hours as its sheet cell holds it, in full rather
    // than to the four decimals of the texts, so that the line's rate times
    // its time is the profit the totals give (shown to two decimals all the
    // same).
    static double SheetHours(const TExportingSummaryItem* Line);
    // A line's money figure as the sheet works it out: "=ROUND(X,2)" of
    // the product X, so that the sheet, like the statement and a bill,
    // states each line's base and VAT in whole pence; and the result that
    // formula caches (half away from zero, as the spreadsheet rounds).
    static QString RoundedFormula(const QString& Product);
    static double RoundedResult(double Product);
    // "=IF(G="","",VLOOKUP(G,Legal_Team,L,FALSE))" for the grade cell G.
    QString RateLookUp(int GradeRow, int GradeCol) const;
    // The sheet options every statement sheet shares: zeros as the
    // document says, no grid lines, default column width 2340.
    static void SheetOptions(TBreakdown* Doc);

    QString FProfitBaseCell;
    QString FProfitVATCell;
    QString FCounselBaseCell;
    QString FCounselVATCell;
    QString FDisbsBaseCell;
    QString FDisbsVATCell;
    int32_t FDocsSummaryFEStart = 0;
    int32_t FDocsSummaryFEEnd = 0;
    int32_t FLegalTeamLookupCol = 4;
};
