// The three-column bill as one RTF table: every line is a row whose cells
// sit at the column positions, and the column rules are cell borders.
#pragma once

#include "export/columnbills/threecolumn.h"

class T3ColTable : public T3Column
{
public:
    using T3Column::T3Column;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    void DefaultValues() override;
    QString OldSettingsFileName() const override;
    void ExportBillBody(TExportingBill* Bill, TDummyExport DummyExport) override;
    bool ExportMarkedSummaries(TExportingBill* Bill) override;
    void ExportRow(const QString& Number, const TRTFText& Description, const TRTFText& Amount, const TRTFText& Vat,
                   const TRTFText& Disbs, const TRTFText& Profit, const QString& Style, bool DoIndent,
                   bool DoAmount, bool DoSchedules, bool DoAmountLines, bool LineAbove, bool LineBelow,
                   const QStringList* Notes) override;

    // The heading row, repeated at the top of every page.
    void ExportTableHeading(TExportingBill* Bill);
    // The row that closes the table.
    void ExportTableEnding();
};
