// The PDFs of one "Create Bill", made together when its last document is
// written: one start of LibreOffice for all of them instead of one each.
// Each PDF is opened afterwards when the wizard asks to view it, as a PDF
// written on its own is.
#pragma once

#include "writers/pdfexport.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class TExportPDFBatch
{
public:
    explicit TExportPDFBatch(const kr::TOfficeConverter& Converter);

    // Keeps the RTF document Rtf to be written as the PDF file FName, with
    // Info. OpeningText is shown when the PDF is opened after it is made;
    // empty: it is not opened. Raises EkrException when it cannot be kept.
    void Add(const QByteArray& Rtf, const QString& FName, const kr::TPdfDocumentInfo& Info,
             const QString& OpeningText);
    // The PDF files asked for, in order.
    const QStringList& Targets() const { return FPDFs.Targets(); }
    // The RTF documents kept for them, in the same order.
    const QStringList& Sources() const { return FPDFs.Sources(); }

    // Makes every PDF asked for, then opens those to be viewed. Raises
    // EkrException with the converter's message when they could not be made
    // or the user cancelled; the files that were there are kept whole.
    void Finish();

    // The message of an export whose conversion the user cancelled.
    static QString CancelledMessage(const QStringList& Targets);

private:
    kr::TPdfBatch FPDFs;
    QStringList FOpen;
    QStringList FOpeningTexts;
};
