#include "export/engine/viewerlaunch.h"

#include "core/framework/kroptions.h"
#include "core/framework/karvell.h"

#include <QtCore/QFileInfo>
#include <QtCore/QProcess>

TExportUIService::~TExportUIService() = default;

void TExportUIService::UpdateCustomTemplate(const QString&, bool& CLS, bool& IP, bool& SplitCLSIP)
{
    // Cleared rather than left alone, so ticks the caller passed in do not come back as the user's
    // choice.
    CLS = IP = SplitCLSIP = false;
}
bool TExportUIService::InstallTemplateLocation(const QString&, QString&) { return false; }
bool TExportUIService::SelectTemplateFiles(const QString&, QStringList&) { return false; }
bool TExportUIService::SaveTemplateFile(const QString&, QString&) { return false; }

namespace {

class HeadlessExportUI final : public TExportUIService
{
public:
    bool LaunchWP(const QString&) override { return false; }
};

HeadlessExportUI& ViewerLaunchHeadless()
{
    static HeadlessExportUI Headless;
    return Headless;
}

TExportUIService* ViewerLaunchInstalled = nullptr;

} // namespace

TExportUIService& ExportUI() { return ViewerLaunchInstalled ? *ViewerLaunchInstalled : ViewerLaunchHeadless(); }

TExportUIService* InstallExportUIService(TExportUIService* Service)
{
    // Handed back so that a caller can reinstall it later; the service must outlive its time here,
    // as only its pointer is kept.
    TExportUIService* Previous = ViewerLaunchInstalled;
    ViewerLaunchInstalled = Service;
    return Previous;
}

namespace kr {

TViewerCommand ViewerCommandFor(const QString& FileName, const TkrOptions& Options)
{
    // Only the part after the last dot counts, in any case: "Bill.v2.PDF" gives "pdf".
    const QString Suffix = QFileInfo(FileName).suffix().toLower();
    TExportView View = evDefaultApp;
    QString Path;
    if (Suffix == u"rtf" || Suffix == u"doc" || Suffix == u"docx") {
        View = Options.ViewExportRTF();
        Path = Options.ViewExportRTFPath();
    } else if (Suffix == u"pdf") {
        View = Options.ViewExportPDF();
        Path = Options.ViewExportPDFPath();
    } else if (Suffix == u"xls" || Suffix == u"xlsx") {
        View = Options.ViewExportXLS();
        Path = Options.ViewExportXLSPath();
    }
    // A path of blanks counts as none and falls through to the desktop opener.
    if (View == evSpecificApp && !Path.trimmed().isEmpty())
        return {Path.trimmed(), {FileName}};
    return {QStringLiteral("xdg-open"), {FileName}};
}

bool TViewerLaunch::LaunchWP(const QString& FileName)
{
    // Checked first because startDetached tells only whether the program started, not whether it
    // could open the file.
    if (!QFileInfo::exists(FileName))
        return false;
    const TViewerCommand Command = ViewerCommandFor(FileName, Karvell->Options());
    return QProcess::startDetached(Command.Program, Command.Arguments);
}

} // namespace kr
