// The hub's answers to the template registry's dialogs.

#include "app/uihub.h"

#include "export/wizard/templatedialogs.h"
#include "windows/base/savefiledialog.h"

#include <QtCore/QDir>

namespace {

// Captions and patterns alternate between the bars: "Export Templates" lists *.xml, "All Files"
// lists everything. Opening and saving share it.
const QString ExportTemplatesFilter = QStringLiteral("Export Templates|*.xml|All Files|*.*");

} // namespace

void TUI::UpdateCustomTemplate(const QString& TemplateName, bool& CLS, bool& IP, bool& SplitCLSIP)
{
    kr::wizard::ShowUpdateCustomTemplate(nullptr, TemplateName, CLS, IP, SplitCLSIP);
}

bool TUI::InstallTemplateLocation(const QString& Folder, QString& Location)
{
    return kr::wizard::ShowInstallTemplate(nullptr, Folder, Location);
}

bool TUI::ChoosePreviewTemplates(const QStringList& Names, int PreChecked, QList<bool>& Checked)
{
    return kr::wizard::ShowPreviewTemplates(nullptr, Names, PreChecked, Checked);
}

bool TUI::SelectTemplateFiles(const QString& Folder, QStringList& FileNames)
{
    // Without a file dialog service the answer is false and FileNames is left as it came.
    return FFileDialogs && FFileDialogs->OpenFiles(ExportTemplatesFilter, Folder, true, true, FileNames);
}

bool TUI::SaveTemplateFile(const QString& Folder, QString& FileName)
{
    if (!FFileDialogs)
        return false;
    // The dialog works on a copy holding the full path: folder "/t" and name "a.xml" give
    // "/t/a.xml". A name that is already absolute is kept as it is.
    QString Name = QDir(Folder).filePath(FileName);
    // The template's settings are written under the name with ".xml".
    if (!SelectOutputFile(ExportTemplatesFilter, 0, Folder, Name, [](const QString& Chosen) {
            return kr::NameWithExtension(Chosen, QStringLiteral(".xml"));
        }))
        return false;
    // The caller's name changes only here, after a successful choice, so a cancelled dialog leaves
    // it untouched.
    FileName = Name;
    return true;
}
