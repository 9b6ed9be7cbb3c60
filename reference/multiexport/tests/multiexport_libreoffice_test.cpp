// The multi-exporter's PDF: made from its RTF by LibreOffice, without a
// window; the text of both sheets is on the pages.

#include "reference/multiexport/multiexport.h"

#include "export/engine/viewerlaunch.h"
#include "writers/exportcell.h"

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Takes the place of the export UI service, so that an export records the file it would open and
// no viewer starts during the test.
class NoViewer final : public TExportUIService
{
public:
    NoViewer() { FPrevious = InstallExportUIService(this); }
    // Puts back the service that was installed before, so instances must go in the reverse order
    // of their making. A local variable in a test does this even when an assertion ends the test
    // early.
    ~NoViewer() override { InstallExportUIService(FPrevious); }
    QStringList Opened;
    bool LaunchWP(const QString& FileName) override
    {
        Opened << FileName;
        return true;
    }

private:
    TExportUIService* FPrevious = nullptr;
};

TEST(MultiExportPDF, ThePagesShowTheCellsOfEverySheet)
{
    if (!kr::TOfficeConverter().IsAvailable())
        GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir Dir;
    NoViewer Viewer;
    // The name goes in with ".rtf" and the file is looked for as "Abbreviations.pdf", so the test
    // also covers the change of extension.
    TMultiExport Pdf(Dir.filePath(QStringLiteral("Abbreviations.rtf")), QStringLiteral("Abbreviations"));
    TmeSheet* First = Pdf.AddSheet(QStringLiteral("General"), -1);
    First->AddColumn(20);
    First->AddColumn(80);
    First->Cell(0, 0)->SetCellText(QStringLiteral("General Abbreviations"));
    First->Cell(0, 0)->SetHMerge(mtFirst);
    First->Cell(0, 0)->SetBold(true);
    First->Cell(0, 0)->SetFontSize(16);
    // The covered slot needs a cell marked mtMerge. Left empty, it would end the run in
    // DoRTFExport, and the heading would keep only the first column's width.
    First->Cell(1, 0)->SetHMerge(mtMerge);
    First->Cell(0, 1)->SetCellText(QStringLiteral("atc"));
    // Braces delimit groups in RTF, so this text reaches the page whole only if the writer escapes
    // them.
    First->Cell(1, 1)->SetCellText(QStringLiteral("attendance upon {client}"));
    TmeSheet* Second = Pdf.AddSheet(QStringLiteral("Legal Aid"), -1);
    Second->AddColumn(100);
    Second->Cell(0, 0)->SetCellText(QStringLiteral("prep = preparation"));
    Pdf.Converter().SetTimeout(180000);
    ASSERT_TRUE(Pdf.ExportPDF()) << Pdf.Error().toStdString();
    const QString Made = Dir.filePath(QStringLiteral("Abbreviations.pdf"));
    EXPECT_EQ(Viewer.Opened, QStringList{Made});

    QProcess Text;
    Text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Made, QStringLiteral("-")});
    // Also false when pdftotext cannot be started, so a machine without it fails here and does not
    // skip.
    ASSERT_TRUE(Text.waitForFinished(60000));
    // pdftotext ends each page with a form feed, so the count of two below means two pages.
    const QString Pages = QString::fromUtf8(Text.readAllStandardOutput());
    for (const char* Piece : {"General Abbreviations", "atc", "attendance upon {client}", "prep = preparation"})
        EXPECT_TRUE(Pages.contains(QString::fromUtf8(Piece))) << Piece << "\n" << Pages.toStdString();
    // The second sheet starts a new page.
    EXPECT_EQ(Pages.count(u'\f'), 2) << Pages.toStdString();
    // Dir removes the PDF when the test ends; setting the variable to a path keeps a copy.
    // QFile::copy does not overwrite a file already there.
    if (qEnvironmentVariableIsSet("KARVELL_KEEP_PDF"))
        QFile::copy(Made, qEnvironmentVariable("KARVELL_KEEP_PDF"));
}

} // namespace
