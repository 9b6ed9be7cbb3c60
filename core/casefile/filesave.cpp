// Saving a case file: the whole file written beside the target, flushed,
// verified, and only then renamed over it; the backups and the XML form.

#include "core/casefile/diskfile.h"
#include "core/casefile/file.h"
#include "core/casefile/filedisk.h"
#include "core/casefile/filehub.h"
#include "core/casefile/fileformat.h"
#include "core/framework/karvell.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krstream.h"
#include "core/framework/prompt.h"
#include "core/framework/streaming.h"
#include "core/framework/ui.h"
#include "core/model/workhub.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <functional>

namespace {

const QString SaveRetryAdvice = QStringLiteral(
    " You may wish to try saving again using SaveAs... and saving to a local drive that you are certain exists.");

// The verification of a written file: false (after its message) when it
// would not open again.
bool SaveVerify(const QString& Name, int64_t Written)
{
    const QFileInfo Info(Name);
    if (!Info.isFile()) {
        ShowMessage(QStringLiteral("Windows reports that the file was correctly saved to disk but the file does "
                                   "not seem to exist!") +
                    SaveRetryAdvice);
        return false;
    }
    if (Info.size() < Written) {
        ShowMessage(QStringLiteral("The saved file on disk appears to be smaller than expected. This could mean "
                                   "that the file on disk is corrupted or incomplete.") +
                    SaveRetryAdvice);
        return false;
    }
    const bool WasLoading = UI->LoadingFile();
    const bool WasVerifying = UI->VerifyingFile();
    UI->SetLoadingFile(true);
    UI->SetVerifyingFile(true);
    bool Ok = false;
    bool Raised = false;
    try {
        Ok = kr::LoadCaseFileDocument(Name, true, false) != nullptr;
    } catch (const std::exception&) {
        Raised = true;
    }
    UI->SetLoadingFile(WasLoading);
    UI->SetVerifyingFile(WasVerifying);
    if (Raised)
        ShowMessage(QStringLiteral("Windows reports that the file was correctly saved to disk but an error was "
                                   "encountered when verifying the file!") +
                    SaveRetryAdvice);
    else if (!Ok)
        ShowMessage(QStringLiteral("Windows reports that the file was correctly saved to disk but the verification "
                                   "process indicates the file will not reopen!") +
                    SaveRetryAdvice);
    return Ok && !Raised;
}

const QString SaveDiskError = QStringLiteral(
    "An error was encountered whilst trying to save the file to disk. Please ensure you have enough disk space and "
    "that you have permission to save to the specified directory. The file has not been saved.");

// Steps of a save between the verified temporary file and the rename.
using SaveBeforeReplace = std::function<bool()>;

class SaveRestoreScope
{
public:
    SaveRestoreScope() : FMode(WorkUI->Cache_RC()) { FileUI->StopRecordingTime(); }
    ~SaveRestoreScope()
    {
        FileUI->StartRecordingTime();
        FileUI->StartAutoSave();
        WorkUI->SetCache_RC(FMode);
    }
    SaveRestoreScope(const SaveRestoreScope&) = delete;
    SaveRestoreScope& operator=(const SaveRestoreScope&) = delete;

private:
    TCacheRC FMode;
};

bool SaveFileSteps(TFile& File, const QString& Description, int Version, const QString& FileName, bool Template,
                   kr::CaseFileDisk& Disk, const SaveBeforeReplace& BeforeReplace)
{
    SaveRestoreScope Restore;
    if (Version < 0)
        Version = kr::CurrentDataVersion;
    const QString Name = FileName.isEmpty() ? File.Filename() : FileName;
    if (Name.right(4).compare(QLatin1String(".xml"), Qt::CaseInsensitive) == 0) {
        ShowMessage(QStringLiteral("You cannot save a file with the filetype \".xml\""));
        return false;
    }

    // Header and body in memory first; the disk properties take the header
    // only once the file is in place.
    TDiskFileProperties* Props = File.DiskFileProperties();
    const auto RestoreProperties = [Props, Version = Props->Version(), AppName = Props->AppNAme(),
                                    State = Props->AppState(), App = Props->AppVersion(), Desc = Props->Desc(),
                                    Full = Props->FileNameFull(), KR2 = Props->IsKR2File()] {
        Props->SetVersion(Version);
        Props->SetAppNAme(AppName);
        Props->SetAppState(State);
        Props->SetAppVersion(App);
        Props->SetDesc(Desc);
        Props->SetFileNameFull(Full);
        Props->SetIsKR2File(KR2);
    };
    kr::ByteStream Header;
    File.WriteFileHeader(Header, Description, Name, Version);
    const int64_t HeaderSize = Header.Size();
    kr::ByteStream Body;
    try {
        File.SaveCompactFileFormat(Body, Version, Description);
    } catch (...) {
        RestoreProperties();
        ShowMessage(QStringLiteral("Unknown error whilst saving data. Thie file has not been saved. A bug report "
                                   "will now appear - please send it on to us."));
        throw;
    }
    QByteArray Bytes = Header.Data();
    try {
        Bytes += kr::DeflateRaw(Body.Data());
    } catch (const std::exception&) {
        RestoreProperties();
        ShowMessage(QStringLiteral("There was a compression error whilst trying to save the file. If your computer "
                                   "is low on resources please close any unnecessary applications and try saving "
                                   "the file again."));
        return false;
    }
    if (Bytes.size() <= HeaderSize) {
        RestoreProperties();
        ShowMessage(QStringLiteral("The program has detected a compression error. The file size is no bigger than "
                                   "the size of the header. Header size: %1, Stream size: %2The file has not been "
                                   "saved.")
                        .arg(HeaderSize)
                        .arg(Bytes.size()));
        return false;
    }

    // The whole file beside the target, flushed; the target is untouched
    // until the new file is known to be good.
    const QString Temp = kr::TempSaveFileName(Name);
    const auto Fail = [&](const QString& Message) {
        Disk.Remove(Temp);
        RestoreProperties();
        if (!Message.isEmpty())
            ShowMessage(Message);
        return false;
    };
    if (!Disk.WriteWhole(Temp, Bytes))
        return Fail(SaveDiskError);
    if (FileUI->VerifySavedFiles() && !SaveVerify(Temp, Bytes.size()))
        return Fail(QString());
    if (BeforeReplace && !BeforeReplace())
        return Fail(SaveDiskError);
    if (!Disk.Replace(Temp, Name))
        return Fail(SaveDiskError);
    File.DiskFileProperties()->SetIsKR2File(false);
    if (!Template)
        File.LockFile();
    return true;
}

// Rotates the backups of the file at Target: the oldest goes, each moves
// one number up, and the file itself becomes backup 01 under a second name.
bool SaveRotateBackups(const TFile& File, const QString& Target, kr::CaseFileDisk& Disk)
{
    const int Count = FileUI->NoOfBackups();
    if (Count <= 0 || File.DiskFileProperties()->IsKR2File() || !QFileInfo(Target).isFile())
        return true;
    const QString Oldest = kr::BackupFileName(File, Count);
    if (QFileInfo::exists(Oldest)) {
        const double Date = kr::FileDateOf(Oldest);
        if (!Disk.Remove(Oldest))
            return false;
        FileUI->UpdateSavedFile(usfDelete, Oldest, Date, QString());
    }
    for (int n = Count - 1; n >= 1; --n) {
        const QString From = kr::BackupFileName(File, n);
        if (!QFileInfo::exists(From))
            continue;
        const QString To = kr::BackupFileName(File, n + 1);
        const double Date = kr::FileDateOf(From);
        if (!Disk.Replace(From, To))
            return false;
        FileUI->UpdateSavedFile(usfRename, From, Date, To);
    }
    const QString First = kr::BackupFileName(File, 1);
    const double Date = kr::FileDateOf(Target);
    if (!Disk.LinkOrCopy(Target, First))
        return false;
    FileUI->UpdateSavedFile(usfRename, Target, Date, First);
    return true;
}

} // namespace

bool TFile::SaveFile(const QString& Description, int Version, const QString& FileName, bool Template,
                     kr::CaseFileDisk* Disk)
{
    return SaveFileSteps(*this, Description, Version, FileName, Template, Disk ? *Disk : kr::CaseFileDisk::Real(),
                         {});
}

QString kr::BackupFileName(const TFile& File, int Number)
{
    const TDiskFileProperties* Disk = File.DiskFileProperties();
    if (FileUI->NoOfBackups() <= 0 || Disk->IsKR2File() || Disk->FileNameFull().isEmpty())
        return QString();
    QString Folder = FileUI->BackupsPath();
    if (Folder.isEmpty())
        Folder = Disk->FilePath();
    while (Folder.endsWith(u'/'))
        Folder.chop(1);
    const QString Body = Disk->FileNameBody().isEmpty() ? Disk->FileName() : Disk->FileNameBody();
    return Folder + u'/' + Body + Karvell->GetBackupExtension() +
           QStringLiteral("%1").arg(Number, 2, 10, QLatin1Char('0'));
}

bool kr::DoSaveCaseFile(TFile& File, const QString& Description, const QString& FileName, bool Template,
                        CaseFileDisk* Disk)
{
    CaseFileDisk& D = Disk ? *Disk : CaseFileDisk::Real();
    const QString Target = FileName.isEmpty() ? File.Filename() : FileName;
    File.UnlockFile();
    // The backups are named after the file being saved.
    const QString Previous = File.Filename();
    File.SetFilename(Target);
    const bool KR2 = File.DiskFileProperties()->IsKR2File();
    bool Saved = false;
    try {
        Saved = SaveFileSteps(File, Description, -1, Target, Template, D,
                              [&] { return KR2 || SaveRotateBackups(File, Target, D); });
    } catch (...) {
        File.SetFilename(Previous);
        throw;
    }
    if (!Saved) {
        File.SetFilename(Previous);
        if (!Template)
            File.LockFile();
        return false;
    }
    FileUI->AddFileSaveEntry(Description, Target, FileDateOf(Target));
    return true;
}

void TFile::SaveFileAsXML()
{
    const TDiskFileProperties* Disk = FDiskFileProperties.get();
    if (Disk->FileNameExt().compare(QLatin1String(".xml"), Qt::CaseInsensitive) == 0) {
        ShowMessage(QStringLiteral("The current file is already called \"") + Disk->FileNameBody() +
                    QStringLiteral(".xml\"\r\nPlease save it as a \"") + Karvell->GetCaseFileExtension() +
                    QStringLiteral("\" file before attempting an XML save."));
        return;
    }
    const QString Target = Disk->FilePath() + u'/' + Disk->FileNameBody() + QStringLiteral(".xml");
    if (QFileInfo::exists(Target)) {
        if (Prompt().Ask(QStringLiteral("Do you want to overwrite the file ") + Target + u'?', TPromptKind::Warning,
                         {TPromptAnswer::Yes, TPromptAnswer::No}, TPromptAnswer::No) != TPromptAnswer::Yes)
            return;
        if (!QFile::remove(Target) || QFileInfo::exists(Target)) {
            ShowMessage(QStringLiteral("Error: Cannot delete ") + Target);
            return;
        }
    }
    QByteArray Bytes;
    try {
        Bytes = XMLFileBytes(QStringLiteral("User Saved as XML"));
    } catch (...) {
        ShowMessage(QStringLiteral("Unknown error whilst saving data. Thie file has not been saved. A bug report "
                                   "will now appear - please send it on to us."));
        throw;
    }
    const QString Temp = kr::TempSaveFileName(Target);
    kr::CaseFileDisk& D = kr::CaseFileDisk::Real();
    const bool Ok = D.WriteWhole(Temp, Bytes) && D.Replace(Temp, Target);
    if (!Ok)
        D.Remove(Temp);
    ShowMessage(Ok ? Target + QStringLiteral(" file saved") : QStringLiteral("Error: ") + Target +
                                                                 QStringLiteral(" file save FAILED"));
}
