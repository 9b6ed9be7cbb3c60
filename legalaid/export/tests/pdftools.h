// What the tests that make PDFs through LibreOffice share: a command-line
// tool's output (pdftotext, pdfinfo, xmllint) and a PDF's page count.
#pragma once

#include <QtCore/QProcess>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

namespace kr::test {

// What Program wrote to its output and error streams, in that order.
inline QString Tool(const QString& Program, const QStringList& Arguments)
{
    QProcess P;
    P.start(Program, Arguments);
    EXPECT_TRUE(P.waitForFinished(120000)) << Program.toStdString();
    return QString::fromUtf8(P.readAllStandardOutput()) + QString::fromUtf8(P.readAllStandardError());
}

// The pages pdfinfo counts in File; -1 when it says none.
inline int PdfPages(const QString& File)
{
    const QString Info = Tool(QStringLiteral("pdfinfo"), {File});
    const qsizetype At = Info.indexOf(QStringLiteral("Pages:"));
    return At < 0 ? -1 : Info.mid(At + 6).section(u'\n', 0, 0).trimmed().toInt();
}

} // namespace kr::test
