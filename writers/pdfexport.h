// Exported documents as PDF: an RTF document, or a filled workbook, through
// LibreOffice headless. The PDF carries the author, subject and title that
// the program gives its documents.
#pragma once

#include "writers/officeconverter.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

class QTemporaryDir;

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

// RTF documents to be written as PDF files together, in one start of
// LibreOffice: each is kept in a private folder as it comes, and Convert
// makes them all. A PDF replaces its file only when every one was made.
class TPdfBatch
{
public:
    explicit TPdfBatch(const TOfficeConverter& Converter);
    ~TPdfBatch();
    TPdfBatch(const TPdfBatch&) = delete;
    TPdfBatch& operator=(const TPdfBatch&) = delete;

    // Keeps Rtf, with Info, to be written as the PDF file FName.
    TOfficeConverter::TResult Add(const QByteArray& Rtf, const QString& FName, const TPdfDocumentInfo& Info);
    // The PDF files asked for, in order.
    const QStringList& Targets() const { return FTargets; }
    // The RTF documents kept for them, each with its information, in the
    // same order: what Convert hands LibreOffice.
    const QStringList& Sources() const { return FSources; }
    bool IsEmpty() const { return FTargets.isEmpty(); }
    // Makes every PDF asked for; the batch is empty afterwards.
    TOfficeConverter::TResult Convert();

private:
    TOfficeConverter FConverter;
    std::unique_ptr<QTemporaryDir> FWork;
    QStringList FSources;
    QStringList FTargets;
};

// Writes a filled workbook as PDF. Filled workbooks carry no reliable cached
// formula values, so they are always recalculated first.
TOfficeConverter::TResult ExportWorkbookToPDF(const QString& Workbook, const QString& FName,
                                              const TOfficeConverter& Converter);

} // namespace kr
