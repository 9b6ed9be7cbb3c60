// The basic bill spreadsheet: the bill's rows on two sheets, "Profit Costs"
// (item, date, grade, description, hours, rate, amount) and
// "Disbursements" (item, date, description, amount, VAT, total), with live
// formulas for the amounts, saved next to the case file's exported
// documents and opened in the viewer for spreadsheets.
#pragma once

#include <QtCore/QString>

class TBill;
class TExportEngine;
class TkrXLSEngine;
struct TLiteBill;

class TLiteBillTemplate
{
public:
    // The number formats of the sheets.
    static QString MoneyFormat() { return QStringLiteral("#,##0.00"); }
    static QString HoursFormat() { return QStringLiteral("0.00"); }
    static QString DateFormat() { return QStringLiteral("dd/mm/yyyy"); }
    static QString ItemNoFormat() { return QStringLiteral("0"); }

    // A new workbook of the two sheets in the writer, from sorted and
    // numbered lists.
    void XLSExport(TkrXLSEngine& XLS, const TLiteBill& Lists) const;
};

namespace kr {

// "<folder>/<case file name> (Basic Bill Template).xlsx"; "Unsaved File "
// stands for the name of a file never saved.
QString LiteBillFileName(const QString& Folder, const QString& CaseFileName);

// Makes the basic bill of the bill through the engine's spreadsheet writer:
// gathers, sorts and numbers the rows, writes and saves the workbook (a
// failed save is retried or abandoned at the user's word), frees the writer
// and has the hub open the file. The file name, or empty when abandoned.
QString ExportLiteBillTemplate(TBill& Bill, TExportEngine& Engine);

} // namespace kr
