// The four-column bill: two groups of two money columns, "Amount Claimed"
// and "Amount Allowed". The claimed group holds VAT and costs (profit and
// disbursements together); the allowed group is always left blank for the
// assessing court. In the CPR order each group reads costs, then VAT.
#pragma once

#include "export/billmodel/columnbill.h"

#include <QtCore/QString>

#include <cstdint>

// Fixes the column positions, headings and line-writing interface of a bill with four money
// columns, and leaves the drawing of a row to the classes derived from it. The bill export calls
// the Export overrides, while ExportRow is pure virtual, so only a subclass that supplies it can
// be created. Positions are in twips and are separate fields. PrecedentOrder does not move them:
// it changes which field FirstClaimedCol, ClaimedEndCol, FirstAllowedCol and LastCol return, so
// code that needs left-to-right order should ask those four and not read VatCol or TotalCol
// directly.
class T4Column : public TColumnBill
{
public:
    // The CPR order follows from a name holding "CPR" (case-sensitive).
    T4Column(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS, bool IP,
             bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate, TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    // A derived class that does not override this reports itself under its base's record.
    const TkrClassInfo& ClassType() const override;

    // The position defaults below ascend only while this is false: 7625, 9128, 10205, 11282. With
    // it true the same numbers would read 9128, 7625, 11282, 10205, so a template in CPR order
    // needs costs positions that lie left of the VAT ones.
    bool PrecedentOrder = false;
    int32_t NumberCol = 600;
    int32_t IndentCol = 900;
    int32_t ShortDescCol = 4649;
    int32_t DescriptionCol = 6208;
    // Starts equal to DescriptionCol but is a separate field: moving one leaves the other at 6208.
    int32_t AmountCol = 6208;
    int32_t VatCol = 7625;
    int32_t TotalCol = 9128;
    int32_t VatAllowedCol = 10205;
    int32_t TotalAllowedCol = 11282;
    QString VatHeading = QStringLiteral("VAT");
    // The "Total" fields stand for the costs column, so this is not a sum that includes VAT.
    QString TotalHeading = QStringLiteral("Costs");
    QString VatAllowedHeading = QStringLiteral("VAT");
    QString TotalAllowedHeading = QStringLiteral("Costs");
    QString AmountClaimedHeading = QStringLiteral("Amount Claimed");
    QString AmountAllowedHeading = QStringLiteral("Amount Allowed");

    int32_t GetDescCentre() const;
    int32_t GetVatCentre() const;
    int32_t GetTotalCentre() const;
    int32_t GetVatAllowedCentre() const;
    int32_t GetTotalAllowedCentre() const;
    int32_t GetAmountAllowedCentre() const;
    int32_t GetAmountClaimedCentre() const;
    // The four money positions in column order.
    int32_t FirstClaimedCol() const { return PrecedentOrder ? TotalCol : VatCol; }
    // Second position of the claimed group: 9128 from TotalCol by default, or VatCol in the CPR
    // order.
    int32_t ClaimedEndCol() const { return PrecedentOrder ? VatCol : TotalCol; }
    int32_t FirstAllowedCol() const { return PrecedentOrder ? TotalAllowedCol : VatAllowedCol; }
    // Rightmost position of the four, 11282 by default; it is a costs column or a VAT column
    // depending on the order.
    int32_t LastCol() const { return PrecedentOrder ? VatAllowedCol : TotalAllowedCol; }

    void Assign(const TGridItem* Source) override;
    void DefaultValues() override;
    void SaveSettingsToNode(TXmlNode Node) override;
    void LoadSettingsFromNode(TXmlNode Node) override;
    void ColumnValues(QStringList& List) override;
    void SaveColumnValue(int Index, const QString& Key, const QString& Value) override;
    using TColumnBill::TranslateDataObj;
    // Declaring this overload alone would hide the base's other overloads of the same name; the
    // using-declaration above keeps them callable.
    TDataAnswer TranslateDataObj(const QString& Field, const QString& Format) override;

    void ExportPartTotals(TExportingBill* Bill, TExportingBillPart* Part) override;
    void ExportPhaseTotals(TExportingBillPart* Part, TExportingBillPhase* Phase) override;
    int32_t SetPhaseSummaryColumns(bool ShowBudget) override;
    void ExportPartSummary(TExportingBill* Bill, bool MarkBlanks) override;
    void ExportBlankLine(bool Schedules) override;
    void ExportTextLine(const TRTFText& Text, bool Indent, bool Schedules, const QStringList* Notes) override;
    void SetupGraphicColumnLines(TExportingBill* Bill) override;
    // Eight bools stand side by side here, so the compiler accepts two swapped arguments without
    // complaint; check the order at each call.
    void ExportAttendanceLine(const TRTFText& Desc, const TRTFText& Amount, TExportingSchItem* Obj,
                              TExportingBillPart* Pt, bool DoColumns, bool DoNumber, bool DoIndent, bool DoAmount,
                              bool DoSchedules, bool DoAmountLines, bool DoColumnLines, bool DoBlankLineBefore,
                              TDummyExport DummyExport, TClaimType CLSIP, const QStringList* Notes) override;
    void ExportDisbursementLine(TExportingSchItem* Ob, TExportingBillPart* Pt, bool DoBlankLineBefore,
                                TDummyExport DummyExport, const QStringList* Notes) override;
    void ExportBodyLine(const TRTFText& Desc, const TRTFText& Amount, bool DoNumber, bool DoIndent,
                        bool DoSchedules, bool DoAmountLines, TDummyExport DummyExport,
                        const QStringList* Notes) override;
    // Takes neither a schedule item nor a TDummyExport, so its arguments cannot tell it whether
    // the current walk is one that writes.
    void ExportSimpleLine(const TRTFText& Desc, const TRTFText& Amount, bool DoNumber, bool DoIndent,
                          bool DoAmount, bool DoSchedules, bool DoAmountLines, bool DoColumnLines,
                          bool DoBlankLineBefore, const QStringList* Notes) override;

    // One row of the bill; the allowed columns are always empty.
    virtual void ExportRow(const QString& Number, const TRTFText& Description, const TRTFText& Amount,
                           const TRTFText& Vat, const TRTFText& Total, const QString& Style, bool DoIndent,
                           bool DoAmount, bool DoSchedules, bool DoAmountLines, bool LineAbove, bool LineBelow,
                           const QStringList* Notes) = 0;

};
