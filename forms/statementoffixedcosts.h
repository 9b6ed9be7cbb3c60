// The statement of fixed costs (CPR Part 45): Section A, the receiving
// party's claim in three blocks (fixed costs, disbursements, court fees)
// with the case heading and the statement of truth; Section B, the summary
// with blank columns for the paying party and the court; Section C, the
// claim for further costs with the case's narrative. Written as RTF, each
// section on its own page, or as a workbook of three sheets.
#pragma once

#include "core/framework/currency.h"
#include "forms/frctemplate.h"

#include <QtCore/QString>

#include <cstdint>
#include <vector>

class TBreakdown;
class TFRCPart;
class TFRCSchItem;
class TGridList;

// The workbook rows of one block of Section A: its first and last line
// rows, its total rows in Sections A and B, and its first blank row (-1
// for none).
struct TSectionInfo
{
    int32_t FirstRow = 0;
    int32_t LastRow = 0;
    int32_t TotalARow = 0;
    int32_t TotalBRow = 0;
    int32_t FirstBlankRow = -1;
};

class TStatementOfFixedCostsTemplate : public TFRCTemplate
{
public:
    using TFRCTemplate::TFRCTemplate;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    bool IsFixedCostsStatement() const override { return true; }
    // The page header and footer from the costs-budget options.
    void ApplyPageSettings(TExportingDocument* Doc) override;
    void RTFExport(TExportingDocument* Doc) override;
    // The workbook of three sheets with live formulas.
    void XLSExport(TExportingDocument* Doc, bool Preview) override;

    // The blocks of Sections A and B.
    enum TBlock : int { bFixedCosts = 0, bDisbursements = 1, bCourtFees = 2 };
    static int MinimumRows(int Block) { return Block == bCourtFees ? 2 : 4; }
    static QString SectionATitle(int Block);
    static QString SectionBTitle(int Block);
    static QString TotalLabel(int Block);
    static QString BlockTotalStr(const TBreakdown& B, int Block);
    // The lines of a block in print order; for the fixed costs, the extra
    // lines that apply follow (the part's own VAT line with VatLine).
    struct TBlockLine
    {
        TFRCSchItem* Line = nullptr;
        // A subtotal before the line (Section A only): its label and amount.
        QString SubtotalLabel;
        QString SubtotalAmount;
    };
    static std::vector<TBlockLine> BlockLines(const TBreakdown& B, const TFRCPart& Part, int Block);
    // "VAT @ 17.5%" and "17.5% of £" + the net fixed costs, for the rate.
    static QString VatDescription(Currency Rate);

    TSectionInfo& SectionInfo(int Block) { return Block == bFixedCosts ? FFCSection : Block == bDisbursements ? FDisbSection : FCFSection; }

private:
    void ExportSectionARTF(TExportingDocument* Doc);
    void ExportSectionBRTF(TExportingDocument* Doc);
    void ExportSectionCRTF(TExportingDocument* Doc);
    void ExportSectionABlockRTF(TBreakdown& B, int Block, int& ItemNo);
    void ExportSectionBBlockRTF(TBreakdown& B, int Block, int& ItemNo);
    void ExportSectionALineRTF(const TFRCSchItem* Line, int& ItemNo, const QString& Description = QString(),
                               const QString& Calculation = QString(), const QString& Amount = QString());
    void ExportSectionATotalLineRTF(const QString& Label, const QString& Amount);
    void ExportSectionBLineRTF(const TFRCSchItem* Line, int& ItemNo);

    void SetUpSheet(const QString& Name, int n);
    void SetUpSheetPrinting();
    void ExportSectionAXLS(TBreakdown& B);
    void ExportSectionBXLS(TBreakdown& B);
    void ExportSectionCXLS(TBreakdown& B);
    void ExportSectionABlockXLS(TBreakdown& B, int Block, int& Row, int& ItemNo);
    void ExportSectionBBlockXLS(TBreakdown& B, int Block, int& Row, int& ItemNo);
    void ExportSectionALineXLS(TFRCSchItem* Line, int Block, int& Row, int& ItemNo);
    void ExportSectionATotalLineXLS(const QString& Label, bool DoubleBottom, int& Row);
    QString SectionASubtotalFormula(int Row, double& Result);
    void ExportSectionBLineXLS(const TFRCSchItem* Line, int SectionARow, int& Row, int& ItemNo);

    TSectionInfo FFCSection;
    TSectionInfo FDisbSection;
    TSectionInfo FCFSection;
    // The block being written on Section A: its rows and the running
    // subtotals' state.
    TSectionInfo* FBlock = nullptr;
    bool FHasSubtotal = false;
    int FLastSubtotalRow = 0;
    // The amounts written in column F of Section A, by row, for the cached
    // results of the formulas.
    std::vector<double> FSectionAValues;
};

namespace kr {
void RegisterFixedCostsTemplateClasses();
}
