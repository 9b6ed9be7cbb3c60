// What the LibreOffice tests of the bills share: the RTF documents a test
// has written, turned into PDF in one start of LibreOffice headless, and
// the text pdftotext reads from each PDF; money as the bills print it; and
// a check that pieces of text appear in a PDF's text, in order.
#pragma once

#include "core/framework/currency.h"
#include "writers/officeconverter.h"
#include "writers/rtfengine.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace kr::test::pdf {

// Why the PDF tests cannot run here, or empty when they can.
inline QString MissingTools(const kr::TOfficeConverter& Converter)
{
    if (!Converter.IsAvailable())
        return QStringLiteral("LibreOffice is not installed");
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        return QStringLiteral("pdftotext (poppler-utils) is not installed");
    return QString();
}

// The text of a PDF as pdftotext gives it, in UTF-8; with Layout the
// columns keep their places on the line.
inline QString PdfText(const QString& Pdf, bool Layout = false)
{
    QStringList Arguments{QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (Layout)
        Arguments << QStringLiteral("-layout");
    Arguments << Pdf << QStringLiteral("-");
    QProcess Process;
    Process.start(QStringLiteral("pdftotext"), Arguments);
    if (!Process.waitForFinished(60000) || Process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(Process.readAllStandardOutput());
}

// The PDF's pages kept as PNG under the build's test-output/Folder, as
// Name-<n>.png, to be looked at; the pages' paths.
inline QStringList KeepPages(const QString& Pdf, const QString& Folder, const QString& Name)
{
    const QString Dir = qEnvironmentVariable("KARVELL_BINARY_DIR", QStringLiteral(".")) + QStringLiteral("/test-output/")
                        + Folder;
    QDir().mkpath(Dir);
    for (const QString& Old : QDir(Dir).entryList({Name + QStringLiteral("-*.png")}, QDir::Files))
        QFile::remove(Dir + QLatin1Char('/') + Old);
    QProcess Process;
    Process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), Pdf, Dir + QLatin1Char('/') + Name});
    Process.waitForFinished(120000);
    QStringList Pages;
    for (const QString& Page : QDir(Dir).entryList({Name + QStringLiteral("-*.png")}, QDir::Files, QDir::Name))
        Pages << Dir + QLatin1Char('/') + Page;
    return Pages;
}

// The writer's document saved as Dir/BaseName.rtf; its path, or empty when
// it could not be written.
inline QString SaveRTF(TkrRTFEngine& Writer, const QString& Dir, const QString& BaseName)
{
    const QString Path = QDir(Dir).filePath(BaseName + QStringLiteral(".rtf"));
    QFile File(Path);
    if (!File.open(QIODevice::WriteOnly) || File.write(Writer.RTFBytes()) < 0)
        return QString();
    return Path;
}

// The line of Text (pdftotext's layout) that holds Piece, or empty.
inline QString LineHolding(const QString& Text, const QString& Piece)
{
    for (const QString& Line : Text.split(u'\n'))
        if (Line.contains(Piece))
            return Line;
    return QString();
}

// The RTF documents of a test made into PDFs in one start of LibreOffice,
// each PDF's text by the document's base name ("Bill" for "Bill.rtf").
struct TPdfTexts
{
    QString Error; // the converter's message when the run failed
    QHash<QString, QString> Text;
    QHash<QString, QString> Pdf; // the PDF made of each document
};

inline TPdfTexts ConvertToText(const kr::TOfficeConverter& Converter, const QStringList& RtfFiles,
                               const QString& OutDir, bool Layout = false)
{
    TPdfTexts Out;
    const kr::TOfficeConverter::TResult Result = Converter.ConvertAll(RtfFiles, OutDir, QStringLiteral("pdf"));
    if (!Result.Ok) {
        Out.Error = Result.Error;
        return Out;
    }
    for (const QString& File : RtfFiles) {
        const QString Base = QFileInfo(File).completeBaseName();
        const QString Pdf = QDir(OutDir).filePath(Base + QStringLiteral(".pdf"));
        Out.Pdf.insert(Base, Pdf);
        Out.Text.insert(Base, PdfText(Pdf, Layout));
    }
    return Out;
}

// Money as the bills' columns print it: thousands grouped by commas, two
// places of pence, a minus sign before a negative amount.
inline QString Money(Currency Amount)
{
    QString Digits = Amount.ToFixedText(2);
    const bool Negative = Digits.startsWith(u'-');
    if (Negative)
        Digits.remove(0, 1);
    qsizetype Point = Digits.indexOf(u'.');
    if (Point < 0)
        Point = Digits.size();
    for (qsizetype At = Point - 3; At > 0; At -= 3)
        Digits.insert(At, u',');
    return Negative ? QStringLiteral("-") + Digits : Digits;
}

// Each piece appears in Text, each after the one before; a failure names
// the piece and shows the text.
inline ::testing::AssertionResult InOrder(const QString& Text, const QStringList& Pieces)
{
    qsizetype From = 0;
    for (const QString& Piece : Pieces) {
        const qsizetype At = Text.indexOf(Piece, From);
        if (At < 0)
            return ::testing::AssertionFailure()
                   << "\"" << Piece.toStdString() << "\" is missing"
                   << (Text.indexOf(Piece) >= 0 ? " after the pieces before it" : "") << " in:\n"
                   << Text.toStdString();
        From = At + Piece.size();
    }
    return ::testing::AssertionSuccess();
}

} // namespace kr::test::pdf
