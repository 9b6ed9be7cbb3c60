// The totals file of a claim export against the schema kept beside the
// claim's totals (legalaid/claim1totals.xsd), read by xmllint.

#include "legalaid/claimforms/tests/claimformcase.h"

#include "tests/support/testpaths.h"

#include <QtCore/QFile>
#include <QtCore/QProcess>

namespace {

// Runs the real xmllint over a totals file saved by the claim, first as written and then with one
// element cut out. The second run shows that the schema really rejects a file, so the first pass
// means something.
struct Claim1Totals : kr::test::ClaimFormCase
{
    // xmllint's verdict on the file: true when it is valid.
    static bool Valid(const QString& File, QString& Said)
    {
        QProcess Lint;
        Lint.start(QStringLiteral("xmllint"),
                   {QStringLiteral("--noout"), QStringLiteral("--nonet"), QStringLiteral("--schema"),
                    kr::test::SourceDir() + QStringLiteral("/legalaid/claim1totals.xsd"), File});
        EXPECT_TRUE(Lint.waitForFinished(60000));
        Said = QString::fromLocal8Bit(Lint.readAllStandardError());
        // The exit code means nothing after a crash, so a normal exit is required as well.
        return Lint.exitStatus() == QProcess::NormalExit && Lint.exitCode() == 0;
    }
};

TEST_F(Claim1Totals, TheClaimsTotalsFilePassesItsSchemaAndOneWithoutATotalFails)
{
    // 90 minutes at 120.00 an hour give the 180.00 looked for below.
    Work(Part, QStringLiteral("Drafting"), 90);
    Feed();
    const QString File = Dir.filePath(QStringLiteral("Harbour v Quay (CLAIM1 v18) Totals.xml"));
    ASSERT_TRUE(S().SaveTotals(File, false, true, false));
    QString Said;
    EXPECT_TRUE(Valid(File, Said)) << Said.toStdString();

    QFile F(File);
    ASSERT_TRUE(F.open(QIODevice::ReadOnly));
    QByteArray Xml = F.readAll();
    F.close();
    EXPECT_TRUE(Xml.contains("<ActualProfitNet>180.00</ActualProfitNet>")) << Xml.toStdString();
    const qsizetype At = Xml.indexOf("<ActualProfitNet>");
    // sizeof counts the closing null, hence the minus one. The cut runs from the opening tag
    // through the end of the closing tag.
    Xml.remove(At, Xml.indexOf("</ActualProfitNet>") + qsizetype(sizeof("</ActualProfitNet>") - 1) - At);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly | QIODevice::Truncate));
    F.write(Xml);
    F.close();
    EXPECT_FALSE(Valid(File, Said));
    // The message must name this element, so a failure for another reason, such as a schema that
    // did not load, does not pass.
    EXPECT_TRUE(Said.contains(QStringLiteral("ActualProfitVat"))) << Said.toStdString();
}

} // namespace
