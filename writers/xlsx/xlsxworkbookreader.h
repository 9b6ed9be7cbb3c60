// Opening a workbook file in the spreadsheet writer: an XLSX package read
// into the writer's workbook model (cells with shared and inline strings,
// formulas with their cached results, cell formats, merges, column widths
// and row heights, comments, validations, conditional formats, tables,
// workbook names, sheet names and visibility, views and page setup), so a
// shipped workbook can be filled and saved again.
//
// The package is read through the template filler's package (with its
// limits on sizes) and its parsers of styles and strings. Everything read
// is checked: a damaged or foreign file raises EkrXLSError with the reason
// and leaves the target workbook as it was.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <functional>

class TkrXLSEngine;
class TXLSXiPackage;
namespace kr {
class TWorkbook;
}
namespace pugi {
class xml_document;
}

namespace kr {

// Worksheet parts already parsed, by entry name ("xl/worksheets/sheet1.xml"):
// the document, or null to have the reader parse the package's entry.
using TWorkbookParts = std::function<const pugi::xml_document*(const QString& PartName)>;

// Replaces everything Book holds by the workbook in FileName (or Bytes).
void ReadWorkbookFile(TWorkbook& Book, const QString& FileName);
void ReadWorkbookBytes(TWorkbook& Book, const QByteArray& Bytes, const QString& FileName = QString());
// The workbook a package in memory holds (the filler's, before it saves),
// its worksheets taken from Parsed where it has them.
void ReadWorkbookPackage(TWorkbook& Book, const TXLSXiPackage& Package, const QString& FileName = QString(),
                         const TWorkbookParts& Parsed = {});

// The engine's open: its workbook becomes the one in FileName, the first
// sheet active unless the file names another.
void OpenWorkbookFile(TkrXLSEngine& Engine, const QString& FileName);

} // namespace kr
