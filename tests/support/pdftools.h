// The command-line tools the LibreOffice tests read their PDFs with.
#pragma once

#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

namespace kr::test {

// What Program printed, standard output then standard error; a tool that
// does not finish in two minutes fails the test.
inline QString Tool(const QString& Program, const QStringList& Arguments)
{
    QProcess P;
    P.start(Program, Arguments);
    EXPECT_TRUE(P.waitForFinished(120000)) << Program.toStdString();
    return QString::fromUtf8(P.readAllStandardOutput()) + QString::fromUtf8(P.readAllStandardError());
}

// The pages of a PDF as pdfinfo counts them, -1 when it cannot.
inline int PdfPages(const QString& File)
{
    const QString Info = Tool(QStringLiteral("pdfinfo"), {File});
    const qsizetype At = Info.indexOf(QStringLiteral("Pages:"));
    return At < 0 ? -1 : Info.mid(At + 6).section(u'\n', 0, 0).trimmed().toInt();
}

// The paper of the PDF's pages run by run: "P" for a run of portrait pages,
// "L" for one of landscape, as pdfinfo gives their sizes.
inline QString PageRuns(const QString& File)
{
    const QString Info = Tool(QStringLiteral("pdfinfo"),
                              {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                               QString::number(PdfPages(File)), File});
    static const QRegularExpression Size(QStringLiteral("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+)"));
    QString Out;
    for (auto M = Size.globalMatch(Info); M.hasNext();) {
        const auto Match = M.next();
        const QChar Kind = Match.captured(1).toDouble() > Match.captured(2).toDouble() ? u'L' : u'P';
        if (Out.isEmpty() || Out.back() != Kind)
            Out += Kind;
    }
    return Out;
}

} // namespace kr::test
