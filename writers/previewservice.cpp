#include "writers/previewservice.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

void THeadlessPreview::InitialiseRTF()
{
    FShowsWorkbook = false;
}

void THeadlessPreview::LoadRTF(const QByteArray& Rtf)
{
    FRtf = Rtf;
}

void THeadlessPreview::LoadXLS(const QString& FName)
{
    QFile File(FName);
    FWorkbook = File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
    FShowsWorkbook = true;
}

void THeadlessPreview::LoadXLSFromStream(const QByteArray& S)
{
    FWorkbook = S;
    FShowsWorkbook = true;
}

bool THeadlessPreview::HasSomethingToPReview() const
{
    if (FShowsWorkbook)
        return !FWorkbook.isEmpty();
    // An empty document is one line: the text has no line, paragraph or
    // page break ("\pard" only sets a paragraph's format).
    static const QRegularExpression Break(QStringLiteral("\\\\(par|line|page|sect)(?![a-zA-Z])"));
    return QString::fromLatin1(FRtf).contains(Break);
}

kr::TOfficeConverter::TResult THeadlessPreview::ExportRTF(const QString& FName,
                                                          const kr::TPdfDocumentInfo& Info)
{
    return kr::ExportRTFToPDF(FRtf, FName, Info, FConverter);
}
