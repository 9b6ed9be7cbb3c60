// "Create Bill" with RTF and PDF chosen and the totals option on: both files
// are written, the PDF made by LibreOffice without a window, its text is the
// bill's, and the bill's totals are saved beside them.

#include "export/engine/exportwizardoptions.h"
#include "export/engine/tests/exportfilefixture.h"

#include <QtCore/QProcess>

namespace {

using kr::test::Q;

class ExportRunPDF : public kr::test::ExportRun
{
};

TEST_F(ExportRunPDF, CreateBillWritesTheRTFAndThePDF)
{
    Choices()->SetFileTypeRTF(true);
    Choices()->SetFileTypePDF(true);
    Engine.WizardOptions().SetXMLTotals(true);
    ASSERT_TRUE(Engine.StartExport(ptNone, edBill, Q("3 Column IP Bill"), false, dtFiles));
    const QString Base = Dir.filePath(Q("Harbour v Quay (3 Column IP Bill)"));
    EXPECT_TRUE(QFile::exists(Base + Q(".rtf")));
    ASSERT_TRUE(QFile::exists(Base + Q(".pdf")));
    QProcess Text;
    Text.start(Q("pdftotext"), {Base + Q(".pdf"), Q("-")});
    ASSERT_TRUE(Text.waitForFinished(60000));
    EXPECT_TRUE(Text.readAllStandardOutput().contains("Fixture bill of 3 Column IP Bill"));
    EXPECT_EQ(Viewer.Launched, (QStringList{Base + Q(".rtf"), Base + Q(".pdf")}));
    TXmlDocument Totals;
    Totals.LoadFromFile(Base + Q(" Totals.xml"));
    EXPECT_EQ(Totals.Root().Name(), Q("ExportedTotals"));
}

} // namespace
