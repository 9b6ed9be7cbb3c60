// Exchange files: a template's settings file written to a folder of the
// user's choice, and read back on another installation, where it registers
// the template or replaces the settings of the one already there.

#include "export/engine/templateregistry.h"

#include "core/framework/appnames.h"
#include "core/framework/filehelpers.h"
#include "core/framework/krxml.h"
#include "core/framework/prompt.h"
#include "core/framework/registry.h"
#include "export/engine/viewerlaunch.h"
#include "export/options/exportphrase.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>

namespace {

// Both the save and the import hand this folder to ExportUI(), so an exported file is looked for
// again in the place it was first offered.
QString DesktopFolder() { return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation); }

// What an exchange file says about the entry it makes.
struct TExchangeEntry
{
    // Taken from the name of the file's root element, not from a child, and given to
    // InstallExportTemplate as the class to make.
    QString ClassName;
    QString Group;
    QString Preview;
    // Zero sets no lower limit: ReadEntry passes over an entry whose StartFrom is above the
    // running version.
    int32_t StartFrom = 0;
    TTemplateFunding Funding;
};

// Root must be a real node, which the caller tests first. A missing TemplateGroup or
// PreviewTemplate leaves its string empty. The result serves new templates alone: one already
// installed keeps its own class, group and funding flags.
TExchangeEntry ReadExchangeEntry(TXmlNode Root)
{
    TExchangeEntry E;
    E.ClassName = Root.Name();
    if (const TXmlNode Node = Root.FindChild("TemplateGroup"))
        E.Group = Node.Text();
    if (const TXmlNode Node = Root.FindChild("PreviewTemplate"))
        E.Preview = Node.Text();
    kr::ReadOptionInt(Root, "StartFrom", E.StartFrom);
    kr::ReadOptionBool(Root, "CLS", E.Funding.CLS);
    // The exchange file and the registry name two flags differently: InterPartes here is the
    // registry's IP, and Criminal below is its Crim. Changing a name on one side must not be
    // carried to the other, or stored data would no longer be found.
    kr::ReadOptionBool(Root, "InterPartes", E.Funding.IP);
    kr::ReadOptionBool(Root, "SplitCLSIP", E.Funding.SplitCLSIP);
    kr::ReadOptionBool(Root, "COP", E.Funding.COP);
    kr::ReadOptionBool(Root, "Criminal", E.Funding.Crim);
    return E;
}

} // namespace

// Saves by pointing the template at the chosen folder for the length of one save. T is the
// registry's own object and not a copy, so its usual location has to be put back, or later saves
// would go to the exchange folder.
void TExportTemplateRegistry::SaveExportTemplate(const QString& TemplateName)
{
    TExportingTemplate* T = FindTemplate(TemplateName, false);
    if (!T)
        return;
    QString FileName = T->Name() + QStringLiteral(".xml");
    // FileName goes in as the suggested name and comes back as the user's choice; an empty one
    // counts as a cancel.
    if (!ExportUI().SaveTemplateFile(DesktopFolder(), FileName) || FileName.isEmpty())
        return;
    // With "D:/Out/N260.v2.txt" the folder is "D:/Out" and the complete base name "N260.v2", since
    // just the last extension is dropped.
    const QFileInfo Chosen(FileName);
    const QString Kept = T->SettingsLocation();
    T->SetSettingsLocation(Chosen.absolutePath());
    // Whatever extension was typed, the file is the name with ".xml".
    T->SaveUserSettings(Chosen.completeBaseName());
    T->SetSettingsLocation(Kept);
}

bool TExportTemplateRegistry::CopySettingsFile(const QString& Source, const QString& Destination) const
{
    QDir().mkpath(QFileInfo(Destination).absolutePath());
    // The same-file test must come before the removal below, which would otherwise delete the
    // source itself. Two missing files both give an empty canonical path and would compare equal,
    // hence the second test that the destination exists.
    if (QFileInfo(Source).canonicalFilePath() == QFileInfo(Destination).canonicalFilePath() &&
        QFileInfo::exists(Destination))
        return true;
    // QFile::copy does not overwrite, so an earlier file has to go first.
    QFile::remove(Destination);
    if (QFile::copy(Source, Destination))
        return true;
    Prompt().ShowMessage(QStringLiteral("Windows error whilst copying settings file ") + Source +
                             QStringLiteral(" to ") + Destination,
                         TPromptKind::Error);
    return false;
}

// Returns true once at least one template was added or had its settings replaced. A cancelled
// choice of files or of location ends the import before anything is touched; a file that cannot be
// used is skipped and the rest go on.
bool TExportTemplateRegistry::ImportExportTemplates()
{
    QStringList Files;
    if (!ExportUI().SelectTemplateFiles(DesktopFolder(), Files) || Files.isEmpty())
        return false;
    QString Location;
    if (!ExportUI().InstallTemplateLocation(QFileInfo(Files.first()).absolutePath(), Location))
        return false;
    // A check left to this first use runs before the batch: it may set an
    // unreadable store aside, which it cannot while a batch holds it.
    EnsureExportTemplates();
    kr::TRegistryBatch Batch;
    bool Result = false;
    // Set by "All" and kept for the remaining files, so the question is not put again.
    bool All = false;
    const QDir SettingsFolder(kr::ExportTemplateSettingsDir());
    for (const QString& File : Files) {
        const QString Name = QFileInfo(File).completeBaseName();
        // The file's base name becomes both the registry key and the settings file name, so it is
        // tested before either is made.
        if (!IsSafeName(Name)) {
            Prompt().ShowMessage(QStringLiteral("The file ") + File +
                                     QStringLiteral(" cannot be imported: its name cannot be used as the name of "
                                                    "a template."),
                                 TPromptKind::Warning);
            continue;
        }
        QFile In(File);
        TXmlDocument Doc;
        QString Error;
        // Bytes is empty both for an empty file and for one that did not open; In.isOpen() tells
        // them apart below, so the first is skipped silently and the second reported.
        const QByteArray Bytes = In.open(QIODevice::ReadOnly) ? In.readAll() : QByteArray();
        // A file with no element at all holds no template: passed over.
        if (In.isOpen() && !Bytes.contains('<'))
            continue;
        if (!In.isOpen() || !Doc.TryLoadFromBytes(Bytes, &Error)) {
            Prompt().ShowMessage(QStringLiteral("The file ") + File +
                                     QStringLiteral(" could not be read as an export template and has not been "
                                                    "imported."),
                                 TPromptKind::Warning);
            continue;
        }
        const TXmlNode Root = Doc.Root();
        if (!Root)
            continue;
        const TExchangeEntry E = ReadExchangeEntry(Root);
        // The settings file of an installed template is its name + ".xml",
        // whatever the case of the imported file's extension.
        const QString Destination = SettingsFolder.filePath(Name + QStringLiteral(".xml"));
        if (TemplateExists(Name)) {
            if (!All) {
                const TPromptAnswer Answer =
                    Prompt().Ask(QStringLiteral("The Template ") + Name +
                                     QStringLiteral(" already exists on this system. Do you want to alter its "
                                                    "settings to those of the template you are importing?") +
                                     QStringLiteral("\r\n\r\n") +
                                     QStringLiteral(" Click \"All\" if you want to answer \"Yes\" for all templates "
                                                    "being imported."),
                                 TPromptKind::Warning,
                                 {TPromptAnswer::Yes, TPromptAnswer::No, TPromptAnswer::YesToAll},
                                 TPromptAnswer::Yes);
                // "No" leaves this one template alone, and All stays false, so the next clash asks
                // again.
                if (Answer == TPromptAnswer::No)
                    continue;
                All = Answer == TPromptAnswer::YesToAll;
            }
            CopySettingsFile(File, Destination);
            // The template in memory still holds its old settings after the copy and must load the
            // new file.
            if (TExportingTemplate* T = FindTemplate(Name, false))
                T->LoadUserSettings();
            Result = true;
            continue;
        }
        TExportingTemplate* T =
            InstallExportTemplate(Name, E.ClassName, E.Group, E.StartFrom, E.Funding, E.Preview, Location);
        if (!T) {
            Prompt().ShowMessage(QStringLiteral("The Template ") + Name +
                                     QStringLiteral(" is not compatible with this version of Karvell. It has been "
                                                    "installed but will not be available for use on this system."),
                                 TPromptKind::Warning);
            continue;
        }
        // The copy follows the installation, so the imported settings replace whatever file was
        // written while installing; loading them then brings the new template into line.
        CopySettingsFile(File, Destination);
        T->LoadUserSettings();
        Result = true;
    }
    return Result;
}
