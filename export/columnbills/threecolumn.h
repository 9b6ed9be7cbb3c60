// The three-column bill: every money line carries up to three figures, in
// the VAT, disbursements and profit costs columns, right of an item number
// and a description.
//
// The class owns the column model (eight positions, three headings), turns
// each kind of bill line into the texts of one row and writes the part
// totals, phase sub-totals and summary of parts. Every row ends in one
// call of ExportRow, which the table and the traditional layouts write.
#pragma once

#include "export/billmodel/columnbill.h"

#include <QtCore/QString>

#include <cstdint>

class T3Column : public TColumnBill
{
public:
    using TColumnBill::TColumnBill;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // --- Column positions (twips from the left margin; right edges)
    int32_t NumberCol = 600;
    int32_t IndentCol = 900;
    int32_t ShortDescCol = 5528;
    int32_t DescriptionCol = 7087;
    int32_t AmountCol = 7087;
    int32_t VatCol = 8504;
    int32_t DisbsCol = 9780;
    int32_t ProfitCol = 11282;
    // Headings: RTF fragments.
    QString VatHeading = QStringLiteral("VAT");
    QString DisbsHeading = QStringLiteral("Disbts.");
    QString ProfitHeading = QStringLiteral("Profit \\par Costs");

    int32_t GetDescCentre() const;
    int32_t GetVatCentre() const;
    int32_t GetDisbsCentre() const;
    int32_t GetProfitCentre() const;

    void Assign(const TGridItem* Source) override;
    void DefaultValues() override;
    void SaveSettingsToNode(TXmlNode Node) override;
    void LoadSettingsFromNode(TXmlNode Node) override;
    void ColumnValues(QStringList& List) override;
    void SaveColumnValue(int Index, const QString& Key, const QString& Value) override;
    using TColumnBill::TranslateDataObj;
    TDataAnswer TranslateDataObj(const QString& Field, const QString& Format) override;

    void ExportPartTotals(TExportingBill* Bill, TExportingBillPart* Part) override;
    void ExportPhaseTotals(TExportingBillPart* Part, TExportingBillPhase* Phase) override;
    int32_t SetPhaseSummaryColumns(bool ShowBudget) override;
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

    // One row of the bill.
    virtual void ExportRow(const QString& Number, const TRTFText& Description, const TRTFText& Amount,
                           const TRTFText& Vat, const TRTFText& Disbs, const TRTFText& Profit,
                           const QString& Style, bool DoIndent, bool DoAmount, bool DoSchedules,
                           bool DoAmountLines, bool LineAbove, bool LineBelow, const QStringList* Notes) = 0;

};
