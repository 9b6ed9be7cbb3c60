#include "export/engine/templateregistry.h"

#include "core/framework/appnames.h"
#include "core/framework/filehelpers.h"
#include "core/framework/prompt.h"
#include "core/framework/registry.h"
#include "core/framework/texthelpers.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <algorithm>
#include <climits>

namespace {

QString EntryKey(const QString& Name) { return TExportTemplateRegistry::TemplatesKey() + u'\\' + Name; }

} // namespace

QString TExportTemplateRegistry::UniqueTemplateName(const QString& Name) const
{
    // Every installed template, and every entry of the registry (one whose
    // class is not part of the program included), so no entry is overwritten.
    const auto Taken = [this](const QString& Candidate) {
        return TemplateExists(Candidate) || (IsSafeName(Candidate) && kr::TRegistry().KeyExists(EntryKey(Candidate)));
    };
    if (!Taken(Name))
        return Name;
    QString Before, After;
    const int32_t Number = SplitTrailingNumber(Name, Before, After);
    int64_t Count = 2;
    if (Number < 0) {
        Before = Name + u' ';
        After.clear();
    } else {
        Count = int64_t(Number) + 1;
    }
    QString Candidate;
    do
        Candidate = Before + QString::number(Count++) + After;
    while (Taken(Candidate));
    return Candidate;
}

bool TExportTemplateRegistry::IsValidCopyName(const QString& Name)
{
    return !Name.trimmed().isEmpty() && IsSafeName(Name) && !Name.contains(QStringLiteral(", "));
}

TExportingTemplate* TExportTemplateRegistry::CopyExportTemplate(const TExportingTemplate& Source,
                                                                const QString& NewName, QString& Failure)
{
    Failure.clear();
    const QString Name = UniqueTemplateName(NewName);
    if (!IsValidCopyName(Name))
        return nullptr;
    std::unique_ptr<TExportingTemplate> Made =
        CreateExportTemplate(Source.ClassType().ClassName(), Source.TemplateGroup(), QString(),
                             Name, Source.PreviewTemplate(), Source.ISCLS(), Source.ISIP(), Source.SplitCLSIP(),
                             Source.ISCOP(), Source.ISCrim());
    if (!Made)
        return nullptr;
    TExportingTemplate* Copy = AddExportTemplate(std::move(Made));
    Copy->Assign(&Source);
    Copy->SetSettingsLocation(QString());
    bool Opened = false;
    bool Written = false;
    {
        // The entry reaches the store file in one write, not one a value:
        // each write alone would rewrite the file with every template's keys.
        kr::TRegistryBatch Batch;
        kr::TRegistry Reg;
        Opened = Reg.OpenKey(EntryKey(Name), true);
        if (Opened) {
            Written = Reg.WriteString(QStringLiteral("ClassName"), Source.ClassType().ClassName());
            Written &= Reg.WriteString(QStringLiteral("TemplateGroup"), Source.TemplateGroup());
            Written &= Reg.WriteString(QStringLiteral("Location"), QString());
            Written &= Reg.WriteString(QStringLiteral("Preview"), Source.PreviewTemplate());
            if (Source.StartFrom() > 0)
                Written &= Reg.WriteInteger(QStringLiteral("StartFrom"), Source.StartFrom());
            if (Source.EndAt() > 0 && Source.EndAt() != INT_MAX)
                Written &= Reg.WriteInteger(QStringLiteral("EndAt"), Source.EndAt());
            Written &= Reg.WriteBool(QStringLiteral("CLS"), Source.ISCLS());
            Written &= Reg.WriteBool(QStringLiteral("IP"), Source.ISIP());
            Written &= Reg.WriteBool(QStringLiteral("SplitCLSIP"), Source.SplitCLSIP());
            Written &= Reg.WriteBool(QStringLiteral("COP"), Source.ISCOP());
            Written &= Reg.WriteBool(QStringLiteral("Crim"), Source.ISCrim());
            Reg.CloseKey();
            if (!Batch.Sync()) {
                // Nothing reached the file: nor may it seem to in this process.
                Reg.DeleteKey(EntryKey(Name));
                Opened = false;
            }
        }
    }
    if (!Opened) {
        Failure = QStringLiteral("The registry entry of the template \"%1\" could not be written, so the copy lasts "
                                 "only until Karvell is closed.")
                      .arg(Name);
        return Copy;
    }
    if (!Written)
        Failure = QStringLiteral("The registry entry of the template \"%1\" could not be written in full.").arg(Name);
    if (!Copy->SaveUserSettings())
        Failure = QStringLiteral("The settings file of the template \"%1\" could not be written: %2")
                      .arg(Name, Copy->SettingsFilePath());
    return Copy;
}

bool TExportTemplateRegistry::DeleteExportTemplate(TExportingTemplate* Template)
{
    if (!Template)
        return false;
    const QString Name = Template->Name();
    const QString Key = EntryKey(Name);
    {
        kr::TRegistry Reg;
        if (IsSafeName(Name) && Reg.OpenKeyReadOnly(Key) && Reg.ReadString(QStringLiteral("Location")).isEmpty()) {
            const QString Path = QDir(kr::ExportTemplateSettingsDir()).filePath(Name + QStringLiteral(".xml"));
            if (!QFile::exists(Path)) {
                ShowMessage(QStringLiteral("Could not locate settings file: ") + Path);
                return false;
            }
            if (!QFile::remove(Path))
                ShowMessage(QStringLiteral("Error deleting settings file: ") + Path);
        }
    }
    // An unsafe name would name another key (or the root): never deleted.
    if (!IsSafeName(Name) || !UpdateTemplateEntry(Name, QString(), -1, -1, QString(), false)) {
        ShowMessage(QStringLiteral("Error deleting template ") + Name);
        return false;
    }
    const auto It = std::find_if(FExportTemplates.begin(), FExportTemplates.end(),
                                 [Template](const std::unique_ptr<TExportingTemplate>& T) { return T.get() == Template; });
    if (It != FExportTemplates.end())
        FExportTemplates.erase(It);
    return true;
}
