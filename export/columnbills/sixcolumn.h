// The six-column bill: every money line carries its legal-aid and its
// inter-partes figures side by side, each funding in a group of VAT,
// disbursements and profit costs columns, the legal-aid group on the left.
#pragma once

#include "export/billmodel/columnbill.h"

#include <QtCore/QString>

#include <cstdint>

// Holds the layout of a six-column bill (column positions and headings) and overrides the base
// bill's hooks for settings, data fields and line export. The positions run cumulatively across
// the page, so a column's width is the gap between its value and that of its left neighbour. The
// class stays abstract: a derived class supplies ExportRow, which takes a whole row's texts, its
// six money figures and its rule flags in one call.
class T6column : public TColumnBill
{
public:
    using TColumnBill::TColumnBill;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The inherited constructors run these initialisers too, so a new object begins with this
    // layout whichever constructor built it.
    int32_t NumberCol = 600;
    int32_t IndentCol = 900;
    // Used in place of DescriptionCol when a line has its own amount: the text then ends at 4100
    // and the amount fills 4100 to 5160.
    int32_t ShortDescCol = 4100;
    int32_t DescriptionCol = 5160;
    // Equal to DescriptionCol by design of the row: with or without an amount cell, the money
    // columns begin at the same place, so move the two together.
    int32_t AmountCol = 5160;
    int32_t IPVatCol = 9240;
    int32_t IPDisbsCol = 10260;
    int32_t IPProfitCol = 11280;
    // Declared after the inter-partes group but placed before it on the page: legal aid runs from
    // 5160 to 8220, inter partes from there to 11280, in steps of 1020. Moving one edge resizes
    // two columns: 6300 here would make VAT 1140 wide and disbursements 900.
    int32_t CLSVatCol = 6180;
    int32_t CLSDisbsCol = 7200;
    int32_t CLSProfitCol = 8220;
    QString IPVatHeading = QStringLiteral("VAT");
    QString IPDisbsHeading = QStringLiteral("Disbts.");
    // The doubled backslash yields the RTF control word \par, which breaks the heading over two
    // lines, so this text must reach the writer as RTF and not be escaped.
    QString IPProfitHeading = QStringLiteral("Profit \\par Costs");
    QString CLSVatHeading = QStringLiteral("VAT");
    QString CLSDisbsHeading = QStringLiteral("Disbts.");
    QString CLSProfitHeading = QStringLiteral("Profit \\par Costs");
    QString IPHeading = QStringLiteral("Inter Partes");
    QString CLSHeading = QStringLiteral("Legal Aid");

    int32_t GetDescCentre() const;
    int32_t GetIPVatCentre() const;
    int32_t GetIPDisbsCentre() const;
    int32_t GetIPProfitCentre() const;
    int32_t GetCLSVatCentre() const;
    int32_t GetCLSDisbsCentre() const;
    int32_t GetCLSProfitCentre() const;
    int32_t GetIPHeadingCentre() const;
    int32_t GetCLSHeadingCentre() const;

    bool IsSixColumnBill() const override { return true; }
    void Assign(const TGridItem* Source) override;
    void DefaultValues() override;
    // "Landscape" (exactly) widens the description and the six money columns.
    void AlternateDefaults(const QString& AltType) override;
    void SaveSettingsToNode(TXmlNode Node) override;
    void LoadSettingsFromNode(TXmlNode Node) override;
    void ColumnValues(QStringList& List) override;
    void SaveColumnValue(int Index, const QString& Key, const QString& Value) override;
    using TColumnBill::TranslateDataObj;
    // This override alone would hide the base's other overloads of the name; the using declaration
    // keeps them callable on a T6column.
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

    // The six money texts of one row, legal aid first as on the page.
    struct TMoney
    {
        // All six share one type, so a positional initialiser with legal aid and inter partes
        // swapped still compiles and puts figures under the wrong funding.
        TRTFText CLSVat, CLSDisbs, CLSProfit, IPVat, IPDisbs, IPProfit;
    };
    // The adjacent bool parameters convert silently into one another, so check their order at each
    // call.
    virtual void ExportRow(const QString& Number, const TRTFText& Desc, const TRTFText& Amount,
                           const TMoney& Money, const QString& Style, bool DoIndent, bool DoAmount,
                           bool DoSchedules, bool DoAmountLines, bool LineAbove, bool LineBelow,
                           const QStringList* Notes) = 0;

};
