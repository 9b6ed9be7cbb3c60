// Exported documents as PDF: an RTF document, or a filled workbook, through
// LibreOffice headless. The PDF carries the author, subject and title that
// the program gives its documents.
#pragma once

#include "writers/officeconverter.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace kr {

struct TPdfDocumentInfo
{
    QString Author;
    QString Subject;
    QString Title;
};

// The information of the PDF FName: the author "<name> - <firm>", the
// subject "Produced by <program> <version> - <web address>" and the file
// name without folder and extension as title.
TPdfDocumentInfo PdfDocumentInfo(const QString& FName, const QString& DraftsmansName,
                                 const QString& DraftsmansFirm, const QString& AppNameLong,
                                 const QString& AppVersionText, const QString& WebAddress);

// The same for the running program: its long name and version text.
TPdfDocumentInfo PdfDocumentInfo(const QString& FName, const QString& DraftsmansName,
                                 const QString& DraftsmansFirm, const QString& WebAddress);

// Rtf with its title, author and subject replaced by Info's (the rest of its
// information group kept); a document without an information group gets one
// after its header tables.
QByteArray RTFWithDocumentInfo(const QByteArray& Rtf, const TPdfDocumentInfo& Info);

// Writes the RTF document Rtf as the PDF file FName with Info.
TOfficeConverter::TResult ExportRTFToPDF(const QByteArray& Rtf, const QString& FName,
                                         const TPdfDocumentInfo& Info,
                                         const TOfficeConverter& Converter);

// Writes a filled workbook as PDF. Filled workbooks carry no reliable cached
// formula values, so they are always recalculated first.
TOfficeConverter::TResult ExportWorkbookToPDF(const QString& Workbook, const QString& FName,
                                              const TOfficeConverter& Converter);

} // namespace kr
