// The abbreviation lists exported as PDF: the sheets of the window made by
// LibreOffice from their RTF, and the pages' text read back. The PDF is
// kept beside the test's output when KARVELL_KEEP_EXPORT names a folder.

#include "reference/windows/abbreviationsform.h"

#include "export/engine/viewerlaunch.h"
#include "reference/multiexport/multiexport.h"
#include "reference/presets/presets.h"

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class NoViewer final : public TExportUIService
{
public:
    NoViewer() { FPrevious = InstallExportUIService(this); }
    ~NoViewer() override { InstallExportUIService(FPrevious); }
    bool LaunchWP(const QString&) override { return true; }

private:
    TExportUIService* FPrevious = nullptr;
};

TEST(AbbreviationsPDF, EverySectionPrintsItsTitleHeadersAndEntriesVerbatim)
{
    if (!kr::TOfficeConverter().IsAvailable())
        GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir Dir;
    NoViewer Viewer;
    TkrPresets Presets;
    Presets.Abbreviations().Clear();
    Presets.Abbreviations().AddKeyValue(QStringLiteral("br"), QStringLiteral("{braced} back\\slash"));
    Presets.Abbreviations().AddKeyValue(QStringLiteral("cl"), QStringLiteral("client"));
    Presets.CLSAbbreviations().Clear();
    Presets.CLSAbbreviations().AddKeyValue(QStringLiteral("pFa"), QStringLiteral("preparing for advocacy"));
    const QString Name = QStringLiteral("Abbreviations and Legal Aid Codes");
    TMultiExport Pdf(Dir.filePath(Name + QStringLiteral(".pdf")), QStringLiteral("Karvell Abbreviations and CLS Codes"));
    for (int s = 0; s < TAbbreviationsForm::asCount; ++s)
        TAbbreviationsForm::AddSectionSheet(Pdf, Presets, s);
    Pdf.Converter().SetTimeout(180000);
    ASSERT_TRUE(Pdf.ExportPDF()) << Pdf.Error().toStdString();
    const QString Made = Pdf.FileName();
    if (const QByteArray Keep = qgetenv("KARVELL_KEEP_EXPORT"); !Keep.isEmpty())
        QFile::copy(Made, QString::fromLocal8Bit(Keep) + QStringLiteral("/abbreviations.pdf"));

    QProcess Text;
    Text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Made, QStringLiteral("-")});
    ASSERT_TRUE(Text.waitForFinished(60000));
    const QString Out = QString::fromUtf8(Text.readAllStandardOutput());
    for (const char* Wanted : {"Karvell Abbreviations", "Karvell Legal Aid Codes", "Karvell Auto Additional Info",
                               "FullText", "{braced} back\\slash", "pFa", "preparing for advocacy"})
        EXPECT_TRUE(Out.contains(QString::fromLatin1(Wanted))) << Wanted << "\n" << Out.toStdString();
    // One page per sheet at least: each sheet after the first starts a page.
    EXPECT_GE(Out.count(u'\f'), 5);
}

} // namespace
