// The central-funds bill as one RTF table: the three-column table's rows
// with a sixth cell for the amount allowed, always empty, and a heading
// row that names it.
#pragma once

#include "export/columnbills/centralfunds.h"

class TCentralFundsTable : public TCentralFunds
{
public:
    using TCentralFunds::TCentralFunds;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    void DefaultValues() override;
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
