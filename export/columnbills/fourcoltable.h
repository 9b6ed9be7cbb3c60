// The four-column bill as one RTF table: two heading rows (the group
// headings, then the four column headings), a row per line, and a closing
// row. The allowed group's cells are always written empty.
#pragma once

#include "export/columnbills/fourcolumn.h"

class T4ColTable : public T4Column
{
public:
    using T4Column::T4Column;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    QString OldSettingsFileName() const override;
    void ExportBillBody(TExportingBill* Bill, TDummyExport DummyExport) override;
    bool ExportMarkedSummaries(TExportingBill* Bill) override;
    void ExportRow(const QString& Number, const TRTFText& Description, const TRTFText& Amount, const TRTFText& Vat,
                   const TRTFText& Total, const QString& Style, bool DoIndent, bool DoAmount, bool DoSchedules,
                   bool DoAmountLines, bool LineAbove, bool LineBelow, const QStringList* Notes) override;

    void ExportTableHeading(TExportingBill* Bill);
    void ExportTableEnding();
};
