/*
 * Turns RTF documents and filled workbooks into PDF files by way of the office converter. An RTF
 * document first has its title, author and subject fields rewritten by a small walk that counts
 * braces and reads control words, without parsing the rest. TPdfBatch then keeps sources and
 * targets in two parallel lists: Add appends to both, Convert hands both over at once and empties
 * the batch. A single document is a batch of one, while a workbook goes straight to the converter.
 */
#include "writers/pdfexport.h"

#include "core/framework/appnames.h"
#include "core/framework/filehelpers.h"
#include "writers/rtftext.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <utility>

namespace kr {

namespace {

// The end (one past the "}") of the group that opens at Rtf[Open], or -1
// when the document ends first. Escaped braces and backslashes are text.
qsizetype PdfExportGroupEnd(const QByteArray& Rtf, qsizetype Open)
{
    // Open must point at a "{", which takes Depth to 1. For "{a{b}c}" with Open 0, the inner brace
    // at 4 brings Depth back to 1 and the last one at 6 brings it to 0, so 7 comes back.
    int Depth = 0;
    for (qsizetype i = Open; i < Rtf.size(); ++i) {
        const char c = Rtf.at(i);
        if (c == '\\') {
            ++i;
        } else if (c == '{') {
            ++Depth;
        } else if (c == '}') {
            if (--Depth == 0)
                return i + 1;
        }
    }
    return -1;
}

// The control word that begins the group at Rtf[Open] ("info" for
// "{\info"), skipping a "\*" destination mark.
QByteArray PdfExportGroupWord(const QByteArray& Rtf, qsizetype Open)
{
    qsizetype i = Open + 1;
    if (Rtf.mid(i, 2) == "\\*")
        i += 2;
    while (i < Rtf.size() && (Rtf.at(i) == ' ' || Rtf.at(i) == '\r' || Rtf.at(i) == '\n'))
        ++i;
    // A group that begins with text or another group has no word; the empty result matches none of
    // the names the callers compare with.
    if (i >= Rtf.size() || Rtf.at(i) != '\\')
        return {};
    // Only letters count, so a number after the word is left off: "{\rtf1" gives "rtf".
    qsizetype End = ++i;
    while (End < Rtf.size() && ((Rtf.at(End) >= 'a' && Rtf.at(End) <= 'z') || (Rtf.at(End) >= 'A' && Rtf.at(End) <= 'Z')))
        ++End;
    return Rtf.mid(i, End - i);
}

// An empty text writes no field at all. With an empty Info the result is empty, and
// RTFWithDocumentInfo still drops the document's own three fields.
QByteArray PdfExportInfoFields(const TPdfDocumentInfo& Info)
{
    QByteArray Out;
    auto Field = [&](const char* Word, const QString& Text) {
        if (!Text.isEmpty())
            Out += QByteArray("{\\") + Word + ' ' + RTFEscapePlain(Text).toLatin1() + '}';
    };
    Field("title", Info.Title);
    Field("author", Info.Author);
    Field("subject", Info.Subject);
    return Out;
}

} // namespace

TPdfDocumentInfo PdfDocumentInfo(const QString& FName, const QString& DraftsmansName,
                                 const QString& DraftsmansFirm, const QString& AppNameLong,
                                 const QString& AppVersionText, const QString& WebAddress)
{
    TPdfDocumentInfo Info;
    Info.Author = DraftsmansName + QStringLiteral(" - ") + DraftsmansFirm;
    Info.Subject = QStringLiteral("Produced by ") + AppNameLong + u' ' + AppVersionText +
                   QStringLiteral(" - ") + WebAddress;
    Info.Title = FileNameWithoutExt(FName);
    return Info;
}

TPdfDocumentInfo PdfDocumentInfo(const QString& FName, const QString& DraftsmansName,
                                 const QString& DraftsmansFirm, const QString& WebAddress)
{
    return PdfDocumentInfo(FName, DraftsmansName, DraftsmansFirm, AppNAmeLong(), AppVersionStr(), WebAddress);
}

QByteArray RTFWithDocumentInfo(const QByteArray& Rtf, const TPdfDocumentInfo& Info)
{
    const QByteArray Fields = PdfExportInfoFields(Info);
    // Without an outer group there is nowhere to put the information, so the bytes go back
    // unchanged; this covers empty input too.
    if (!Rtf.startsWith('{'))
        return Rtf;
    // Walk the groups directly inside the document: the header tables come
    // first, then the information group when there is one.
    qsizetype AfterHeader = -1;
    for (qsizetype i = 1; i < Rtf.size(); ++i) {
        const char c = Rtf.at(i);
        if (c == '\\') {
            ++i;
            continue;
        }
        if (c == '}')
            break;
        if (c != '{')
            continue;
        const qsizetype End = PdfExportGroupEnd(Rtf, i);
        if (End < 0)
            break;
        const QByteArray Word = PdfExportGroupWord(Rtf, i);
        if (Word == "info") {
            // Keep every other field of the group in its order.
            QByteArray Kept;
            // Past the brace and the five characters of "\info". With the new title X,
            // "{\info{\title A}{\doccomm B}}" becomes "{\info{\title X}{\doccomm B}}": the title
            // field is dropped and the other one copied whole.
            qsizetype p = i + 1 + 5;
            while (p < End - 1) {
                if (Rtf.at(p) == '{') {
                    const qsizetype SubEnd = PdfExportGroupEnd(Rtf, p);
                    if (SubEnd < 0 || SubEnd > End - 1)
                        break;
                    const QByteArray Sub = PdfExportGroupWord(Rtf, p);
                    if (Sub != "title" && Sub != "author" && Sub != "subject")
                        Kept += Rtf.mid(p, SubEnd - p);
                    p = SubEnd;
                } else {
                    ++p;
                }
            }
            return Rtf.left(i) + "{\\info" + Fields + Kept + '}' + Rtf.mid(End);
        }
        if (Word == "fonttbl" || Word == "colortbl" || Word == "stylesheet" || Word == "filetbl" ||
            Word == "listtable" || Word == "listoverridetable" || Word == "generator") {
            // Remembers the end of the last header table. The first group of another kind ends the
            // walk, so an information group is looked for only among the tables, never in the
            // text.
            AfterHeader = End;
        } else {
            break;
        }
        // The loop's own step then lands on the character after the group.
        i = End - 1;
    }
    if (AfterHeader < 0) {
        // No header tables: straight after the "\rtf1" word and its blank.
        AfterHeader = 1;
        if (Rtf.mid(1, 5) == "\\rtf1")
            AfterHeader = 6;
    }
    return Rtf.left(AfterHeader) + "{\\info" + Fields + '}' + Rtf.mid(AfterHeader);
}

TPdfBatch::TPdfBatch(const TOfficeConverter& Converter) : FConverter(Converter) {}

// Defined here because the header only declares QTemporaryDir, and the unique_ptr needs the full
// type to delete it.
TPdfBatch::~TPdfBatch() = default;

TOfficeConverter::TResult TPdfBatch::Add(const QByteArray& Rtf, const QString& FName, const TPdfDocumentInfo& Info)
{
    if (!FConverter.IsAvailable())
        return {false, TOfficeConverter::NotInstalledMessage()};
    // The folder is made with the first document, and again for the first one after a Convert.
    if (!FWork)
        FWork = std::make_unique<QTemporaryDir>();
    if (!FWork->isValid())
        return {false, QStringLiteral("No temporary folder for the PDF could be made.")};
    // Names of their own: the PDFs asked for may share a name in different
    // folders. The title inside each comes from Info.
    const QString Source = FWork->filePath(
        FSources.isEmpty() ? QStringLiteral("document.rtf") : QStringLiteral("document %1.rtf").arg(FSources.size() + 1));
    QFile File(Source);
    // Without the flush, a full disk might only show when the file closes, after success had been
    // reported.
    if (!File.open(QIODevice::WriteOnly) || File.write(RTFWithDocumentInfo(Rtf, Info)) < 0 || !File.flush())
        return {false, QStringLiteral("The document could not be written for the PDF.")};
    // Both lists grow only once the file is written, so a failed Add leaves the batch as it was
    // and equal indexes still belong together.
    FSources << Source;
    FTargets << FName;
    return {true, QString()};
}

TOfficeConverter::TResult TPdfBatch::Convert()
{
    // The lists are emptied before the conversion, so the batch is empty whether or not it
    // succeeds.
    const QStringList Sources = std::exchange(FSources, {});
    const QStringList Targets = std::exchange(FTargets, {});
    const TOfficeConverter::TResult Result = FConverter.ConvertEach(Sources, Targets, QStringLiteral("pdf"));
    // Deletes the folder with the RTF files; it has to stay until ConvertEach has returned.
    FWork.reset();
    return Result;
}

TOfficeConverter::TResult ExportRTFToPDF(const QByteArray& Rtf, const QString& FName,
                                         const TPdfDocumentInfo& Info,
                                         const TOfficeConverter& Converter)
{
    TPdfBatch One(Converter);
    if (const TOfficeConverter::TResult Kept = One.Add(Rtf, FName, Info); !Kept.Ok)
        return Kept;
    return One.Convert();
}

TOfficeConverter::TResult ExportWorkbookToPDF(const QString& Workbook, const QString& FName,
                                              const TOfficeConverter& Converter)
{
    // A copy, so that the caller's converter keeps its own recalculation setting.
    TOfficeConverter Recalculating = Converter;
    Recalculating.SetForceRecalculation(true);
    return Recalculating.ToPDF(Workbook, FName);
}

} // namespace kr
