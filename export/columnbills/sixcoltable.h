// The six-column bill as one RTF table: the group headings ("Legal Aid",
// "Inter Partes") over three columns each, the six column headings, a row
// per line and a closing row.
#pragma once

#include "export/columnbills/sixcolumn.h"

class T6ColTable : public T6column
{
public:
    using T6column::T6column;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    void ExportBillBody(TExportingBill* Bill, TDummyExport DummyExport) override;
    bool ExportMarkedSummaries(TExportingBill* Bill) override;
    void ExportRow(const QString& Number, const TRTFText& Desc, const TRTFText& Amount, const TMoney& Money,
                   const QString& Style, bool DoIndent, bool DoAmount, bool DoSchedules, bool DoAmountLines,
                   bool LineAbove, bool LineBelow, const QStringList* Notes) override;

    void ExportTableHeading(TExportingBill* Bill);
    void ExportTableEnding();
};
