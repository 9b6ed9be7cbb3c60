// Saving a case file: the whole file written beside the target, flushed,
// verified, and only then renamed over it; the backups and the XML form.

#include "core/casefile/diskfile.h"
#include "core/casefile/file.h"
#include "core/casefile/filedisk.h"
#include "core/casefile/filehub.h"
#include "core/casefile/fileformat.h"
#include "core/framework/busymessage.h"
#include "core/framework/filesystem.h"
#include "core/framework/karvell.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krstream.h"
#include "core/framework/prompt.h"
#include "core/framework/streaming.h"
#include "core/framework/ui.h"
#include "core/model/workhub.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>

#include <QtCore/QUrl>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString SaveRetryAdvice = QStringLiteral(
    " You may wish to try saving again using SaveAs... and saving to a local drive that you are certain exists.");

// The verification of a written file: the message to show when it would not
// open again (shown by the caller once the other copies may save again),
// empty when it is good.
QString SaveVerify(const QString& Name, int64_t Written)
{
    const QFileInfo Info(Name);
    if (!Info.isFile())
        return QStringLiteral("Windows reports that the file was correctly saved to disk but the file does not seem "
                              "to exist!") +
               SaveRetryAdvice;
    if (Info.size() < Written)
        return QStringLiteral("The saved file on disk appears to be smaller than expected. This could mean that the "
                              "file on disk is corrupted or incomplete.") +
               SaveRetryAdvice;
    const bool WasLoading = UI->LoadingFile();
    const bool WasVerifying = UI->VerifyingFile();
    UI->SetLoadingFile(true);
    UI->SetVerifyingFile(true);
    bool Ok = false;
    bool Raised = false;
    // The check's own document takes ids; the open one keeps counting on.
    const uint32_t SavedID = Karvell->CurrentID();
    try {
        Ok = kr::LoadCaseFileDocument(Name, true, false) != nullptr;
    } catch (const std::exception&) {
        Raised = true;
    }
    Karvell->SetCurrentID(SavedID);
    UI->SetLoadingFile(WasLoading);
    UI->SetVerifyingFile(WasVerifying);
    if (Raised)
        return QStringLiteral("Windows reports that the file was correctly saved to disk but an error was "
                              "encountered when verifying the file!") +
               SaveRetryAdvice;
    if (!Ok)
        return QStringLiteral("Windows reports that the file was correctly saved to disk but the verification "
                              "process indicates the file will not reopen!") +
               SaveRetryAdvice;
    return QString();
}

const QString SaveDiskError = QStringLiteral(
    "An error was encountered whilst trying to save the file to disk. Please ensure you have enough disk space and "
    "that you have permission to save to the specified directory. The file has not been saved.");

// A backup that could not be kept in a backups folder of its own: that
// folder is the one to put right.
QString SaveBackupsError(const QString& Folder)
{
    return QStringLiteral("An error was encountered whilst trying to keep a backup of the file in the backups folder ") +
           Folder +
           QStringLiteral(". Please ensure there is enough disk space there and that you have permission to save to "
                          "it, or choose another backups folder in Options. The file has not been saved.");
}

QString SaveFolderKey(const QString& Folder);

// The first step on the disk that failed: the file or folder it was on
// and the system's reason, so that the message can name both.
struct SaveFault
{
    QString Name;
    int Error = 0;

    // Ok, noting the step's name and errno when it is the first to fail.
    bool Note(bool Ok, const QString& At)
    {
        if (!Ok && Name.isEmpty()) {
            Error = errno;
            Name = At;
        }
        return Ok;
    }
};

// What the user can put right, named: empty when the reason is not one of
// them (then only the old general text can be given). Shown: the name the
// user gave the file (never a temporary name they did not type).
QString SaveCause(const SaveFault& Fault, const QString& Shown)
{
    const QString Folder = kr::FolderOf(Fault.Name);
    switch (Fault.Error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("there is not enough space left on the disk that holds the folder ") + Folder;
    case EROFS:
        return QStringLiteral("the folder ") + Folder + QStringLiteral(" is on a disk that can only be read");
    case EACCES:
    case EPERM:
        return QStringLiteral("you do not have permission to save files in the folder ") + Folder;
    case ENOENT:
    case ENOTDIR:
        if (!QFileInfo(Folder).isDir())
            return QStringLiteral("the folder ") + Folder +
                   QStringLiteral(" is no longer there (it may have been renamed, moved or removed since the file "
                                  "was opened)");
        return QString();
    case ENAMETOOLONG:
        return QStringLiteral("the name ") + Shown + QStringLiteral(" is longer than the disk allows");
    default:
        return QString();
    }
}

// The message of a save that failed at Fault. Backups: the backups folder
// when it is one of its own (empty: beside the file).
QString SaveFaultMessage(const SaveFault& Fault, const QString& Name, const QString& Backups)
{
    const bool InBackups = !Backups.isEmpty() && SaveFolderKey(kr::FolderOf(Fault.Name)) == SaveFolderKey(Backups);
    const QString Cause = SaveCause(Fault, Name);
    if (Cause.isEmpty())
        return InBackups ? SaveBackupsError(Backups) : SaveDiskError;
    if (InBackups)
        return QStringLiteral("Karvell could not keep a backup of the file ") + Name +
               QStringLiteral(" in the backups folder ") + Backups + QStringLiteral(": ") + Cause +
               QStringLiteral(". Put that right, or choose another backups folder in Options. The file has not "
                              "been saved.");
    return QStringLiteral("Karvell could not save the file ") + Name + QStringLiteral(": ") + Cause +
           QStringLiteral(". Put that right, or save the file somewhere else with Save As. The file has not been "
                          "saved.");
}

// The lock every copy's save takes on the folder of the file it replaces,
// from just before the first step on the disk until the new file is in
// place, so that the changed-file check and the rename are one step to the
// other copies (and their temporary files never meet).
class SaveFolderLock
{
public:
    explicit SaveFolderLock(const QString& Target)
        : FFolder(kr::FolderOf(Target)), FHandle(kr::Files().Lock(FFolder)), FError(FHandle < 0 ? errno : 0)
    {
    }
    ~SaveFolderLock() { Release(); }
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

    // Whether the lock was taken (the other copies wait for it), or the
    // folder is not there (nothing can be saved in it, which the save says).
    bool Held() const { return FError == 0 || FError == ENOENT || FError == ENOTDIR; }
    // Why it was not, for the user; empty when it is held.
    QString Refusal(const QString& Name) const;

    void Release()
    {
        kr::Files().Unlock(FHandle);
        FHandle = -1;
    }

private:
    QString FFolder;
    int FHandle = -1;
    int FError = 0;
};

QString SaveFolderLock::Refusal(const QString& Name) const
{
    if (Held())
        return QString();
    const QString Why = FError == EACCES || FError == EPERM
                            ? QStringLiteral("you may not read that folder")
                            : QStringLiteral("its disk does not take locks (") +
                                  QString::fromLocal8Bit(std::strerror(FError)) + u')';
    return QStringLiteral("Karvell could not lock the folder ") + FFolder + QStringLiteral(" while it saves ") + Name +
           QStringLiteral(": ") + Why +
           QStringLiteral(". Another copy of Karvell saving a file in that folder at the same moment would not wait "
                          "for this save, and the two could overwrite each other's file or backups.");
}

// Where a save of the file Real keeps its temporary file and the journal
// of its backups (Marker tells them apart) when the file's own folder takes
// no new file: the backups folder, when it is one of its own; empty when
// there is none.
QString SaveAsideName(const QString& Real, QStringView Marker)
{
    QString Folder = FileUI->BackupsPath();
    while (Folder.endsWith(u'/'))
        Folder.chop(1);
    if (Folder.isEmpty() || !QFileInfo(Folder).isDir() ||
        SaveFolderKey(Folder) == SaveFolderKey(kr::FolderOf(Real)))
        return QString();
    return kr::MarkedFileName(Folder + u'/' + QFileInfo(Real).fileName() +
                                  kr::BackupFolderTag(kr::FolderOf(Real), 64) + QStringLiteral(".aside"),
                              Marker);
}

// The renames of a backup rotation, written down (the rotation's journal,
// beside the target) before the first of them, so that a save stopped
// half-way (a failed step, a killed process, a power cut) is undone exactly:
// the oldest backup is only moved aside until the new file is in place.
struct SaveRotationStep
{
    enum Kind { Hold, Move, Link };
    Kind What = Move;
    QString From, To;
    double Date = 0; // of From, for the saved-files journal
};

struct SaveRotationPlan
{
    QString Target, Temp;
    QList<SaveRotationStep> Steps;
    // Where the journal is (empty: beside the target).
    QString JournalName;
    // The new bytes go into the target file itself (it has other names,
    // which are to see them), after the rotation: backup 01 is then a copy,
    // never another name of the file that is about to be written.
    bool InPlace = false;

    bool Empty() const { return Steps.isEmpty(); }
    // A save written in place needs its journal even without backups: the
    // copy into the file is finished from the temporary file should it stop.
    bool Journaled() const { return !Steps.isEmpty() || InPlace; }
    QString Journal() const { return JournalName.isEmpty() ? SaveRotationJournalName(Target) : JournalName; }
    static QString SaveRotationJournalName(const QString& Target) { return kr::MarkedFileName(Target, u"_&ROT"); }

    QByteArray Text() const;
    static bool FromText(const QByteArray& Text, SaveRotationPlan& Plan);
};

QString SaveRotationCopyName(const QString& To)
{
    return kr::MarkedFileName(To, u"_&TMP");
}

const char* const SaveRotationKinds[] = {"hold", "move", "link"};

QByteArray SaveRotationPlan::Text() const
{
    QByteArray Out = QByteArray(InPlace ? "rotation in place" : "rotation") + "\ntarget\t" +
                     QUrl::toPercentEncoding(Target) + "\ntemp\t" + QUrl::toPercentEncoding(Temp) + '\n';
    for (const SaveRotationStep& Step : Steps)
        Out += QByteArray(SaveRotationKinds[Step.What]) + '\t' + QUrl::toPercentEncoding(Step.From) + '\t' +
               QUrl::toPercentEncoding(Step.To) + '\n';
    return Out + "end\n";
}

// False for a journal that was not written to its end (then no step of
// its rotation was taken: the journal is flushed before the first).
bool SaveRotationPlan::FromText(const QByteArray& Text, SaveRotationPlan& Plan)
{
    const QList<QByteArray> Lines = Text.split('\n');
    if (Lines.size() < 5 || (Lines[0] != "rotation" && Lines[0] != "rotation in place") || !Text.endsWith("end\n"))
        return false;
    Plan.InPlace = Lines[0] == "rotation in place";
    const auto Field = [](const QByteArray& Line, const char* Key, QString& Value) {
        const QList<QByteArray> F = Line.split('\t');
        if (F.size() != 2 || F[0] != Key)
            return false;
        Value = QString::fromUtf8(QByteArray::fromPercentEncoding(F[1]));
        return !Value.isEmpty();
    };
    if (!Field(Lines[1], "target", Plan.Target) || !Field(Lines[2], "temp", Plan.Temp))
        return false;
    for (qsizetype i = 3; i < Lines.size() - 2; ++i) {
        const QList<QByteArray> F = Lines[i].split('\t');
        if (F.size() != 3)
            return false;
        SaveRotationStep Step;
        int Kind = -1;
        for (int k = 0; k < 3; ++k)
            if (F[0] == SaveRotationKinds[k])
                Kind = k;
        if (Kind < 0)
            return false;
        Step.What = static_cast<SaveRotationStep::Kind>(Kind);
        Step.From = QString::fromUtf8(QByteArray::fromPercentEncoding(F[1]));
        Step.To = QString::fromUtf8(QByteArray::fromPercentEncoding(F[2]));
        if (Step.From.isEmpty() || Step.To.isEmpty())
            return false;
        Plan.Steps << Step;
    }
    return Lines[Lines.size() - 2] == "end";
}

bool SaveExists(const QString& Name)
{
    return QFileInfo::exists(Name);
}

// Removes Name when anything is there (a dangling link too). A name that
// is not there is not asked of the disk: a read-only one answers EROFS
// even for nothing, which is not the fault of what is being saved.
bool SaveRemoveLeftover(const QString& Name)
{
    struct stat Info {};
    return ::lstat(QFile::encodeName(Name).constData(), &Info) != 0 || kr::Files().Remove(Name);
}

// The rotation of the backups of the file at Target: the oldest goes aside,
// each moves one number up, and the file itself becomes backup 01 under a
// second name (so the target always holds a whole file).
SaveRotationPlan SavePlanRotation(const TFile& File, const QString& Target, const QString& Temp)
{
    SaveRotationPlan Plan;
    Plan.Target = Target;
    Plan.Temp = Temp;
    const int Count = FileUI->NoOfBackups();
    if (Count <= 0 || File.DiskFileProperties()->IsKR2File() || !QFileInfo(Target).isFile())
        return Plan;
    const QString Oldest = kr::BackupFileName(File, Count);
    if (Oldest.isEmpty())
        return Plan;
    if (SaveExists(Oldest))
        Plan.Steps << SaveRotationStep{SaveRotationStep::Hold, Oldest, kr::MarkedFileName(Oldest, u"_&OLD"),
                                       kr::FileDateOf(Oldest)};
    for (int n = Count - 1; n >= 1; --n) {
        const QString From = kr::BackupFileName(File, n);
        if (SaveExists(From))
            Plan.Steps << SaveRotationStep{SaveRotationStep::Move, From, kr::BackupFileName(File, n + 1),
                                           kr::FileDateOf(From)};
    }
    Plan.Steps << SaveRotationStep{SaveRotationStep::Link, Target, kr::BackupFileName(File, 1),
                                   kr::FileDateOf(Target)};
    return Plan;
}

// Each step's name is free when it is taken (the step before moved its
// owner on), so a step was taken exactly when its new name exists; the
// steps are taken in order, so the taken ones are a prefix.
qsizetype SaveRotationStepsTaken(const SaveRotationPlan& Plan)
{
    qsizetype Taken = 0;
    while (Taken < Plan.Steps.size() && SaveExists(Plan.Steps[Taken].To))
        ++Taken;
    return Taken;
}

bool SaveRotationTake(const SaveRotationPlan& Plan, const SaveRotationStep& Step, SaveFault& Fault)
{
    kr::FileSystem& Disk = kr::Files();
    bool Ok = false;
    if (Step.What != SaveRotationStep::Link) {
        Ok = Fault.Note(Disk.Rename(Step.From, Step.To), Step.To);
    } else if (!Plan.InPlace && Disk.Link(Step.From, Step.To)) {
        Ok = true;
    } else if (Plan.InPlace || errno == EXDEV || errno == EPERM || errno == EMLINK || errno == ENOTSUP ||
               errno == EOPNOTSUPP) {
        // Another file system (a backups folder elsewhere), or a file about
        // to be written in place: a flushed copy, as private or as shared as
        // the file from its first byte, put in place by a rename.
        QFile Source(Step.From);
        const QString Copy = SaveRotationCopyName(Step.To);
        Ok = Fault.Note(Source.open(QIODevice::ReadOnly), Step.From);
        const QByteArray Bytes = Ok ? Source.readAll() : QByteArray();
        Ok = Ok && Fault.Note(Source.error() == QFileDevice::NoError, Step.From) &&
             Fault.Note(Disk.Create(Copy, {Step.From, false}), Copy) && Fault.Note(Disk.Write(Copy, Bytes), Copy) &&
             Fault.Note(Disk.Fsync(Copy), Copy) && Fault.Note(Disk.Rename(Copy, Step.To), Step.To);
        if (!Ok)
            Disk.Remove(Copy);
    } else {
        Fault.Note(false, Step.To);
    }
    return Ok && Fault.Note(Disk.Fsync(kr::FolderOf(Step.To)), Step.To);
}

bool SaveRotationUndoStep(const SaveRotationStep& Step)
{
    kr::FileSystem& Disk = kr::Files();
    const bool Ok = Step.What == SaveRotationStep::Link
                        ? Disk.Remove(Step.To) && SaveRemoveLeftover(SaveRotationCopyName(Step.To))
                        : Disk.Rename(Step.To, Step.From);
    return Ok && Disk.Fsync(kr::FolderOf(Step.To));
}

// Puts every backup back where the plan found it, then forgets the plan.
bool SaveRotationUndo(const SaveRotationPlan& Plan)
{
    kr::FileSystem& Disk = kr::Files();
    for (qsizetype i = SaveRotationStepsTaken(Plan); i-- > 0;)
        if (!SaveRotationUndoStep(Plan.Steps[i]))
            return false;
    // A copy begun for backup 01 but not put in place.
    if (!Plan.Empty() && Plan.Steps.back().What == SaveRotationStep::Link &&
        !SaveRemoveLeftover(SaveRotationCopyName(Plan.Steps.back().To)))
        return false;
    // The temporary file goes last: while it is there, the journal says
    // "undo" to the next save.
    return Disk.Remove(Plan.Temp) && Disk.Fsync(kr::FolderOf(Plan.Temp)) && Disk.Remove(Plan.Journal()) &&
           Disk.Fsync(kr::FolderOf(Plan.Journal()));
}

// After the new file is in place: the oldest backup goes for good.
bool SaveRotationFinish(const SaveRotationPlan& Plan)
{
    kr::FileSystem& Disk = kr::Files();
    bool Ok = true;
    for (const SaveRotationStep& Step : Plan.Steps)
        if (Step.What == SaveRotationStep::Hold)
            Ok = Ok && Disk.Remove(Step.To) && Disk.Fsync(kr::FolderOf(Step.To));
    return Ok && Disk.Remove(Plan.Journal()) && Disk.Fsync(kr::FolderOf(Plan.Journal()));
}

bool SaveRotationBegin(const SaveRotationPlan& Plan, SaveFault& Fault)
{
    kr::FileSystem& Disk = kr::Files();
    // A step is known to be taken by its new name: none may be there yet
    // (left by hand, or by a crash before any journal was written).
    for (const SaveRotationStep& Step : Plan.Steps) {
        const QString Leftover = Step.What == SaveRotationStep::Hold   ? Step.To
                                 : Step.What == SaveRotationStep::Link ? SaveRotationCopyName(Step.To)
                                                                       : QString();
        if (!Leftover.isEmpty() && !Fault.Note(SaveRemoveLeftover(Leftover), Leftover))
            return false;
    }
    // The journal names the files: no more readable than the file itself.
    const QString Journal = Plan.Journal();
    if (Fault.Note(Disk.Create(Journal, {Plan.Target, false}), Journal) &&
        Fault.Note(Disk.Write(Journal, Plan.Text()), Journal) && Fault.Note(Disk.Fsync(Journal), Journal) &&
        Fault.Note(Disk.Fsync(kr::FolderOf(Journal)), Journal))
        return true;
    Disk.Remove(Journal);
    return false;
}

bool SaveRotationApply(const SaveRotationPlan& Plan, SaveFault& Fault)
{
    for (const SaveRotationStep& Step : Plan.Steps)
        if (!SaveRotationTake(Plan, Step, Fault))
            return false;
    return true;
}

// A save written in place puts the new bytes into the target after every
// step of the rotation; the temporary file goes only once they are there.
// True once they are: a temporary file that will not go is a leftover the
// next save or open removes (no journal then asks for it again).
bool SaveFillInPlace(const SaveRotationPlan& Plan, SaveFault& Fault)
{
    kr::FileSystem& Disk = kr::Files();
    if (!Fault.Note(Disk.CopyInto(Plan.Temp, Plan.Target), Plan.Target))
        return false;
    if (Disk.Remove(Plan.Temp))
        Disk.Fsync(kr::FolderOf(Plan.Temp));
    return true;
}

// The journal of the renames and deletions, told once the save has made them.
void SaveRotationReport(const SaveRotationPlan& Plan)
{
    for (const SaveRotationStep& Step : Plan.Steps) {
        if (Step.What == SaveRotationStep::Hold)
            FileUI->UpdateSavedFile(usfDelete, Step.From, Step.Date, QString());
        else
            FileUI->UpdateSavedFile(usfRename, Step.From, Step.Date, Step.To);
    }
}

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

bool SaveRecoverSteps(const QString& Target);

// Whether Target is one of the numbered backups of its own series (a
// backup opened to take its work back, then saved).
bool SaveIsOwnBackup(const TFile& File, const QString& Target)
{
    if (!File.DiskFileProperties()->IsBackupFile())
        return false;
    for (int n = 1; n <= FileUI->NoOfBackups(); ++n)
        if (const QString Backup = kr::BackupFileName(File, n); !Backup.isEmpty() && kr::SameCaseFile(Backup, Target))
            return true;
    return false;
}

// CopyOf: the file the document was read from, when it is saved under a
// new name (its copy is no more readable than it is).
bool SaveFileSteps(TFile& File, const QString& Description, int Version, const QString& FileName, bool Template,
                   bool Rotate, kr::TSaveCheck* Check, const QString& CopyOf)
{
    SaveRestoreScope Restore;
    if (Version < 0)
        Version = kr::CurrentDataVersion;
    const QString Name = FileName.isEmpty() ? File.Filename() : FileName;
    const TBusyMessageScope Busy(QStringLiteral("Save File"), QStringLiteral("Karvell is saving your file"),
                                 QStringLiteral("Please wait while the file ") + Name + QStringLiteral(" is saved."));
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
    // The body is compressed in pieces as it is written.
    std::optional<kr::StreamingDeflater> Deflater;
    try {
        Deflater.emplace();
    } catch (const std::exception&) {
        RestoreProperties();
        ShowMessage(QStringLiteral("There was a compression error whilst trying to save the file. If your computer "
                                   "is low on resources please close any unnecessary applications and try saving "
                                   "the file again."));
        return false;
    }
    kr::ByteStream Body;
    Body.SetSink(&*Deflater, kr::DeflatePieceBytes);
    try {
        File.SaveCompactFileFormat(Body, Version, Description);
        Body.FlushSink();
    } catch (...) {
        RestoreProperties();
        ShowMessage(QStringLiteral("Unknown error whilst saving data. Thie file has not been saved. A bug report "
                                   "will now appear - please send it on to us."));
        throw;
    }
    QByteArray Bytes = Header.Data();
    try {
        Bytes += Deflater->Finish();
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

    // Through a symbolic link the file it names is written, beside itself;
    // the link stays. The name is resolved as the system resolves it.
    const QString Real = kr::LinkedFileName(Name);
    struct stat Old {};
    const bool Replacing = ::stat(QFile::encodeName(Real).constData(), &Old) == 0 && S_ISREG(Old.st_mode);
    // Read-only for everyone: a file somebody meant to keep as it is.
    if (Replacing && (Old.st_mode & 0222) == 0 &&
        Prompt().Ask(QStringLiteral("The file ") + Name +
                         QStringLiteral(" is read-only.\r\n\r\nDo you want to replace it with your copy all the "
                                        "same? Your copy will be read-only too."),
                     TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No},
                     TPromptAnswer::No) != TPromptAnswer::Yes)
        return RestoreProperties(), false;
    // Writable by its mode, but not by this user (another user's file, a
    // group this user is not in): it is theirs to change. A read-only disk
    // is not a question; the save says so below.
    const bool MayWrite = !Replacing || (Old.st_mode & 0222) == 0 || kr::UserMayWrite(Real) || errno == EROFS;
    if (!MayWrite &&
        Prompt().Ask(QStringLiteral("You do not have permission to change the file ") + Name +
                         QStringLiteral(" (it belongs to another user, or its permissions keep you out).\r\n\r\nDo "
                                        "you want to replace it with your copy all the same? Your copy will be "
                                        "yours, with the same permissions."),
                     TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No},
                     TPromptAnswer::No) != TPromptAnswer::Yes)
        return RestoreProperties(), false;
    // A file with other names (hard links) keeps them: after its backup, the
    // new bytes are written into the file itself rather than a new file
    // renamed over this one name. So is a file this user may write in a
    // folder they may not add a file to: its temporary file and journal go
    // to the backups folder, and where there is none of its own, the bytes
    // go straight into the file once the user agrees.
    const bool Writable = Replacing && MayWrite && (Old.st_mode & 0222) != 0;
    const bool FolderShut =
        Writable && !kr::Files().MayWrite(kr::FolderOf(Real)) && (errno == EACCES || errno == EPERM);
    const bool InPlace = Writable && (Old.st_nlink > 1 || FolderShut);
    const QString AsideTemp = FolderShut ? SaveAsideName(Real, u"_&NEW") : QString();
    const bool Direct = FolderShut && AsideTemp.isEmpty();
    const QString Journal = FolderShut && !Direct ? SaveAsideName(Real, u"_&ROT") : QString();
    const bool Unattended = Check && Check->Unattended;

    kr::FileSystem& Disk = kr::Files();
    const QString Temp = FolderShut ? AsideTemp : kr::TempSaveFileName(Real);
    // This document's own lock on the file would look like another copy's.
    const bool WasLocked = File.Locked() && kr::SameCaseFile(File.Filename(), Name) && File.UnlockFile();
    SaveFolderLock Lock(Real);
    const auto Refuse = [&](const QString& Message) {
        RestoreProperties();
        if (WasLocked)
            File.LockFile();
        // The other copies need not wait for the message to be read.
        Lock.Release();
        if (!Message.isEmpty())
            Prompt().ShowMessage(Message, TPromptKind::Error);
        return false;
    };
    const auto Fail = [&](const QString& Message) {
        if (!Direct)
            Disk.Remove(Temp);
        return Refuse(Message);
    };
    // A backups folder of its own is named when it is the one at fault.
    const QString Backup1 = Rotate ? kr::BackupFileName(File, 1) : QString();
    const QString Backups = Backup1.isEmpty() ? QString() : kr::FolderOf(Backup1);
    const QString OwnBackups =
        !Backups.isEmpty() && SaveFolderKey(Backups) != SaveFolderKey(kr::FolderOf(Real)) ? Backups : QString();
    SaveFault Fault;
    // Without the folder's lock another copy's save could meet this one:
    // the user decides; a save from the timer does not go on unasked.
    if (!Lock.Held()) {
        const QString Said = Lock.Refusal(Name);
        if (Unattended)
            return Refuse(Said + QStringLiteral(" The file has not been saved: save it yourself (Ctrl+S) to choose "
                                                "whether to save it all the same."));
        if (Prompt().Ask(Said + QStringLiteral("\r\n\r\nDo you want to save the file all the same?"),
                         TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No},
                         TPromptAnswer::No) != TPromptAnswer::Yes)
            return Refuse(QString());
    }
    // A save stopped half-way before this one is undone (or finished) first;
    // when that cannot be done, nothing more is touched.
    if (!SaveRecoverSteps(Real))
        return Refuse(SaveDiskError);
    // The lock that keeps other copies off a file they have open; this
    // document's own was let go before the save.
    if (Replacing && kr::CaseFileLockedElsewhere(Real))
        return Refuse(QStringLiteral("Karvell cannot save to ") + Name +
                      QStringLiteral(": the file is locked by another copy of Karvell, which has it open. Save your "
                                     "copy under another name, or close the file in that copy first."));
    if (Direct) {
        const QString Said =
            QStringLiteral("Karvell cannot keep a backup of the file ") + Name +
            QStringLiteral(", nor write its new version beside it first: you do not have permission to save files "
                           "in the folder ") +
            kr::FolderOf(Real) + QStringLiteral(". You may change the file itself.");
        if (Unattended) {
            Check->BackupsNotKept = kr::FolderOf(Real);
            return Refuse(Said + QStringLiteral(" The file has not been saved: save it yourself (Ctrl+S) to choose "
                                                "whether to write your changes straight into it."));
        }
        if (Prompt().Ask(Said + QStringLiteral("\r\n\r\nDo you want Karvell to write your changes straight into "
                                               "the file, without a backup? Should the writing stop half-way (a "
                                               "full disk, a power cut), the file would be left damaged.\r\n\r\nNo: "
                                               "nothing is saved. Save your copy under another name with Save As, "
                                               "or choose a backups folder of its own in Options, and save again."),
                         TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No},
                         TPromptAnswer::No) != TPromptAnswer::Yes)
            return Refuse(QString());
    }

    // The whole file beside the target, flushed; the target is untouched
    // until the new file is known to be good. It is as private, or as
    // shared, as the file it replaces from before its first byte; a copy
    // saved under a new name is no more readable than the file it copies.
    const QString CopiedFrom = !Replacing && !CopyOf.isEmpty() && QFileInfo(kr::LinkedFileName(CopyOf)).isFile()
                                   ? kr::LinkedFileName(CopyOf)
                                   : QString();
    const auto MakeTemp = [&] {
        return Fault.Note(Disk.Create(Temp, {Replacing ? Real : QString(), false, CopiedFrom}), Temp) &&
               Fault.Note(Disk.Write(Temp, Bytes), Temp) && Fault.Note(Disk.Fsync(Temp), Temp);
    };
    if (!Direct && !MakeTemp())
        return Fail(SaveFaultMessage(Fault, Name, OwnBackups));
    // Written in place, the file keeps its own mode and group whatever the
    // temporary file could be given.
    const QString ModeLost = Replacing && !InPlace ? kr::FileModeNotKept(Real, Temp, Name) : QString();
    if (FileUI->VerifySavedFiles() && !Direct)
        if (const QString Message = SaveVerify(Temp, Bytes.size()); !Message.isEmpty())
            return Fail(Message);

    // What is there now is what gets replaced: another copy's save that came
    // in since the user was asked (or since the file was read) is not.
    if (!Template) {
        kr::CaseFileStamp Expected = Check && !Check->Replacing.Empty() ? Check->Replacing : File.DiskStamp();
        if (!Expected.Empty() && kr::SameCaseFile(Name, Expected.Name) && kr::CaseFileChangedSince(Expected)) {
            if (Check) {
                Check->ChangedOnDisk = true;
                return Fail(QString());
            }
            return Fail(QStringLiteral("The file ") + Name +
                        QStringLiteral(" has been changed since you opened or last saved it (by another copy of "
                                       "Karvell, another user or another program). The file has not been saved."));
        }
    }
    if (Direct) {
        // No temporary file, no backup, no journal: the user agreed.
        if (!Fault.Note(Disk.Write(Real, Bytes), Real) || !Fault.Note(Disk.Fsync(Real), Real)) {
            const QString Cause = SaveCause(Fault, Name);
            return Refuse(QStringLiteral("Karvell could not write your changes into the file ") + Name +
                          (Cause.isEmpty() ? QString() : QStringLiteral(": ") + Cause) +
                          QStringLiteral(". The file may now hold only part of them. Your changes are still open "
                                         "in Karvell: save them under another name with Save As."));
        }
    }
    // The new file, held open so that its stamp can be taken once it is in
    // place (the rename changes its change time) whatever is renamed over
    // it after.
    int NewFd = -1;
    const auto OpenNew = [&] {
        if (!Template && !InPlace)
            NewFd = ::open(QFile::encodeName(Temp).constData(), O_RDONLY | O_CLOEXEC);
    };
    const auto CloseNew = [&NewFd] {
        if (NewFd >= 0)
            ::close(NewFd);
        NewFd = -1;
    };
    OpenNew();

    // A numbered backup opened and saved is itself its own backup 01: it is
    // saved as it is, its series left alone.
    const bool OwnBackup = Rotate && SaveIsOwnBackup(File, Real);
    SaveRotationPlan Plan = Rotate && !OwnBackup && !Direct ? SavePlanRotation(File, Real, Temp)
                                                            : SaveRotationPlan{Real, Temp, {}, {}};
    Plan.InPlace = InPlace && !Direct;
    Plan.JournalName = Journal;
    if (Plan.Journaled()) {
        bool Rotated = SaveRotationBegin(Plan, Fault);
        bool Undone = true;
        if (Rotated && !SaveRotationApply(Plan, Fault)) {
            Rotated = false;
            // An undo that fails leaves its journal for the next save.
            Undone = SaveRotationUndo(Plan);
        }
        const bool InOwnBackups =
            !Rotated && !OwnBackups.isEmpty() && SaveFolderKey(kr::FolderOf(Fault.Name)) == SaveFolderKey(OwnBackups);
        if (!Rotated && (!Undone || !InOwnBackups || Unattended)) {
            if (Undone && InOwnBackups && Check)
                Check->BackupsNotKept = OwnBackups;
            CloseNew();
            return Undone ? Fail(SaveFaultMessage(Fault, Name, OwnBackups))
                          : Refuse(SaveFaultMessage(Fault, Name, OwnBackups));
        }
        if (!Rotated) {
            // The backups folder will not take the backup (a full disk, a
            // folder gone): the case itself may still be saved, its earlier
            // backups left as they are.
            const QString Cause = SaveCause(Fault, Name);
            if (Prompt().Ask(QStringLiteral("Karvell could not keep a backup of the file ") + Name +
                                 QStringLiteral(" in the backups folder ") + OwnBackups +
                                 (Cause.isEmpty() ? QString() : QStringLiteral(": ") + Cause) +
                                 QStringLiteral(".\r\n\r\nDo you want to save the file without a new backup? Its "
                                                "earlier backups stay as they are.\r\n\r\nNo: nothing is saved. "
                                                "Put that right, or choose another backups folder in Options, and "
                                                "save again."),
                             TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No},
                             TPromptAnswer::No) != TPromptAnswer::Yes)
                return CloseNew(), Fail(QString());
            // The undone rotation took the new file with it.
            Fault = SaveFault();
            CloseNew();
            if (!SaveExists(Temp) && !MakeTemp())
                return Fail(SaveFaultMessage(Fault, Name, QString()));
            OpenNew();
            Plan = SaveRotationPlan{Real, Temp, {}, Journal};
            Plan.InPlace = InPlace;
            if (Plan.Journaled() && !SaveRotationBegin(Plan, Fault))
                return CloseNew(), Fail(SaveFaultMessage(Fault, Name, QString()));
        }
    }
    if (Direct) {
        // Written above.
    } else if (InPlace) {
        if (!SaveFillInPlace(Plan, Fault)) {
            // The file may hold part of the new bytes; the whole of them is
            // beside it, and the journal has the next open or save finish
            // the copy.
            const QString Cause = SaveCause(Fault, Name);
            return Refuse(QStringLiteral("Karvell could not write your changes into the file ") + Name +
                          (Cause.isEmpty() ? QString() : QStringLiteral(": ") + Cause) +
                          QStringLiteral(". The file may now hold only part of them; they are saved whole in ") +
                          Temp +
                          QStringLiteral(", which Karvell copies into the file when it is next opened or saved: do "
                                         "not remove it until then."));
        }
    } else if (!Fault.Note(Disk.Rename(Temp, Real), Real)) {
        CloseNew();
        if (Plan.Journaled() && !SaveRotationUndo(Plan))
            return Refuse(SaveFaultMessage(Fault, Name, QString()));
        return Fail(SaveFaultMessage(Fault, Name, QString()));
    }
    // The new file is in place: what follows only makes it last and tidies
    // up (anything left is finished by the next save), so it cannot fail the
    // save any more.
    Disk.Fsync(kr::FolderOf(Real));
    if (Plan.Journaled()) {
        SaveRotationFinish(Plan);
        SaveRotationReport(Plan);
    }
    Lock.Release();
    File.DiskFileProperties()->SetIsKR2File(false);
    if (!Template) {
        // What the next save expects to find there.
        const kr::CaseFileStamp Stamp = kr::StampCaseFile(Name, Bytes, NewFd);
        File.SetDiskStamp(Stamp.Empty() ? kr::StampCaseFile(Name, Bytes) : Stamp);
        File.LockFile();
    } else if (WasLocked) {
        File.LockFile();
    }
    CloseNew();
    if (Direct && FileUI->VerifySavedFiles())
        if (const QString Message = SaveVerify(Real, Bytes.size()); !Message.isEmpty())
            Prompt().ShowMessage(Message, TPromptKind::Warning);
    if (!ModeLost.isEmpty())
        Prompt().ShowMessage(ModeLost, TPromptKind::Warning);
    return true;
}

} // namespace

namespace {

// RecoverInterruptedSave under a lock the caller holds.
bool SaveRecoverSteps(const QString& Target)
{
    kr::FileSystem& Disk = kr::Files();
    // Beside the target, or (a folder that took no new file) aside.
    QString Journal = SaveRotationPlan::SaveRotationJournalName(Target);
    const QString AsideJournal = SaveAsideName(Target, u"_&ROT");
    if (!SaveExists(Journal) && !AsideJournal.isEmpty() && SaveExists(AsideJournal))
        Journal = AsideJournal;
    // Without a journal, a temporary file is what a save killed before its
    // rename left: a part-copy nobody will want, gone before anyone reads it.
    const QString Temp = kr::TempSaveFileName(Target);
    const QString AsideTemp = SaveAsideName(Target, u"_&NEW");
    if (!SaveExists(Journal))
        return SaveRemoveLeftover(Temp) && (AsideTemp.isEmpty() || SaveRemoveLeftover(AsideTemp));
    QFile In(Journal);
    if (!In.open(QIODevice::ReadOnly))
        return false;
    const QByteArray Text = In.readAll();
    In.close();
    SaveRotationPlan Plan;
    Plan.JournalName = Journal;
    if (!SaveRotationPlan::FromText(Text, Plan) || Plan.Target != Target) {
        // Never finished writing: no step was taken.
        return Disk.Remove(Journal) && Disk.Fsync(kr::FolderOf(Journal)) && SaveRemoveLeftover(Temp);
    }
    if (SaveExists(Plan.Temp)) {
        // Written in place: once every step of the rotation is taken, the
        // copy into the file may have begun, and the whole new file beside
        // it finishes it.
        SaveFault Fault;
        if (Plan.InPlace && SaveRotationStepsTaken(Plan) == Plan.Steps.size())
            return SaveFillInPlace(Plan, Fault) && SaveRotationFinish(Plan);
        // The temporary file is renamed over the target only after every
        // step of the rotation: while it is there the save had not happened.
        return SaveRotationUndo(Plan);
    }
    return SaveRotationFinish(Plan);
}

} // namespace

bool kr::RecoverInterruptedSave(const QString& Target)
{
    // An open must not take for interrupted a save another copy is making.
    const QString Real = LinkedFileName(Target);
    const SaveFolderLock Lock(Real);
    // Nor without the lock: the next save, whose user is asked about it,
    // puts things right.
    return !Lock.Held() || SaveRecoverSteps(Real);
}

bool kr::RevertCaseFile(const QString& Target, const QByteArray& Bytes)
{
    const QString Real = LinkedFileName(Target);
    SaveFolderLock Lock(Real);
    if (!Lock.Held() &&
        Prompt().Ask(Lock.Refusal(Target) + QStringLiteral("\r\n\r\nDo you want to revert the file all the same?"),
                     TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No},
                     TPromptAnswer::No) != TPromptAnswer::Yes)
        return false;
    if (!SaveRecoverSteps(Real))
        return false;
    struct stat Old {};
    const bool FolderShut = !Files().MayWrite(FolderOf(Real)) && (errno == EACCES || errno == EPERM);
    if (::stat(QFile::encodeName(Real).constData(), &Old) != 0 || (Old.st_nlink <= 1 && !FolderShut))
        return DurableReplace(Real, Bytes, {}, TempSaveFileName(Real));
    // Its other names see the copy: written into the file itself, from a
    // whole copy beside it (or, in a folder that takes no new file, in the
    // backups folder) that the journal has the next open finish.
    FileSystem& Disk = Files();
    SaveFault Fault;
    SaveRotationPlan Plan{Real, FolderShut ? SaveAsideName(Real, u"_&NEW") : TempSaveFileName(Real), {},
                          FolderShut ? SaveAsideName(Real, u"_&ROT") : QString()};
    if (Plan.Temp.isEmpty())
        return false;
    Plan.InPlace = true;
    if (!Disk.Create(Plan.Temp, {Real, false}) || !Disk.Write(Plan.Temp, Bytes) || !Disk.Fsync(Plan.Temp)) {
        Disk.Remove(Plan.Temp);
        return false;
    }
    if (!SaveRotationBegin(Plan, Fault)) {
        Disk.Remove(Plan.Temp);
        return false;
    }
    if (!SaveFillInPlace(Plan, Fault))
        return false;
    SaveRotationFinish(Plan);
    return true;
}

bool TFile::SaveFile(const QString& Description, int Version, const QString& FileName, bool Template)
{
    return SaveFileSteps(*this, Description, Version, FileName, Template, false, nullptr, Filename());
}

namespace {

QString SaveFolderKey(const QString& Folder)
{
    const QString Canonical = QFileInfo(Folder).canonicalFilePath();
    return Canonical.isEmpty() ? QDir::cleanPath(QFileInfo(Folder).absoluteFilePath()) : Canonical;
}

// The longest name a backup may have: the longest file name of the file
// systems in use (255 bytes) less the marker a rotation puts in it.
constexpr qsizetype SaveBackupNameBytes = 255 - 5;

// " (", Shown and a space, a digest of Key and ")", in at most Bytes bytes:
// Shown gives way, the digest alone still tells the keys apart.
QString SaveBackupTag(const QString& Key, QString Shown, qsizetype Bytes)
{
    const QString Digest =
        QString::fromLatin1(QCryptographicHash::hash(Key.toUtf8(), QCryptographicHash::Sha1).toHex().left(8));
    const qsizetype Fixed = 2 + Digest.size() + 1;
    if (!Shown.isEmpty() && Fixed + 1 + Shown.toUtf8().size() > Bytes)
        Shown = kr::FitUtf8Bytes(Shown, Bytes - Fixed - 1);
    return QStringLiteral(" (") + (Shown.isEmpty() ? QString() : Shown + u' ') + Digest + u')';
}

// Whether a name body ends as SaveBackupTag ends a body.
bool SaveLooksTagged(const QString& Body)
{
    static const QRegularExpression Tagged(QStringLiteral("[ (][0-9a-f]{8}\\)$"));
    return Tagged.match(Body).hasMatch();
}

// Legacy: the name the backups had before a shared backups folder told
// same-named files apart (and still have beside their file).
//
// The series is named after the name body: two files whose names differ
// only in the case of their extension, or after a point ("Brown v. Green"
// and "Brown v. Smith", no extension), would share it. A file named as the
// edition names its case files (a body and its extension exactly, the body
// not ending as a tag does), or a numbered backup itself, keeps the body;
// any other is named after its whole name with a digest of it, which no
// body of the first kind can spell.
QString SaveBackupName(const TDiskFileProperties& Disk, int Number, bool Legacy)
{
    if (FileUI->NoOfBackups() <= 0 || Disk.IsKR2File() || Disk.FileNameFull().isEmpty())
        return QString();
    QString Folder = FileUI->BackupsPath();
    if (Folder.isEmpty())
        Folder = Disk.FilePath();
    while (Folder.endsWith(u'/'))
        Folder.chop(1);
    QString Body = Disk.FileNameBody().isEmpty() ? Disk.FileName() : Disk.FileNameBody();
    const bool Plain = Disk.IsBackupFile() ||
                       (Disk.FileNameExt() == Karvell->GetCaseFileExtension() && !SaveLooksTagged(Body));
    // Its old name was another file's too: never offered as its own.
    if (!Plain) {
        Legacy = false;
        Body = Disk.FileName();
    }
    const QString Ending =
        Karvell->GetBackupExtension() + QStringLiteral("%1").arg(Number, 2, 10, QLatin1Char('0'));
    // A name that would not fit is shortened: the folder's part of the tag
    // first, then the body; names that fit are as they always were.
    const qsizetype Room = SaveBackupNameBytes - Ending.toUtf8().size();
    const qsizetype BodyBytes = Body.toUtf8().size();
    // A body cut short no longer tells the files of one folder apart: the
    // digest then covers the folder and the file's whole name.
    const QString WholeName = SaveFolderKey(Disk.FilePath()) + u'/' + Disk.FileName();
    // One backups folder for files of many folders: each file's series
    // carries its folder (its name for the reader, a digest of the whole
    // path to tell apart two folders of one name).
    const bool Shared = !Legacy && SaveFolderKey(Folder) != SaveFolderKey(Disk.FilePath());
    if (!Plain) {
        const QString Tag =
            Shared ? SaveBackupTag(WholeName, QFileInfo(SaveFolderKey(Disk.FilePath())).fileName(), Room - BodyBytes)
                   : SaveBackupTag(Disk.FileName(), QString(), 0);
        Body = kr::FitUtf8Bytes(Body, Room - Tag.toUtf8().size()) + Tag;
    } else if (Shared) {
        QString Tag = kr::BackupFolderTag(Disk.FilePath(), Room - BodyBytes);
        if (BodyBytes + Tag.toUtf8().size() > Room)
            Tag = SaveBackupTag(WholeName, QFileInfo(SaveFolderKey(Disk.FilePath())).fileName(), Room - BodyBytes);
        Body = kr::FitUtf8Bytes(Body, Room - Tag.toUtf8().size()) + Tag;
    } else if (BodyBytes > Room) {
        const QString Tag = SaveBackupTag(WholeName, QString(), 0);
        Body = kr::FitUtf8Bytes(Body, Room - Tag.toUtf8().size()) + Tag;
    }
    return Folder + u'/' + Body + Ending;
}

} // namespace

QString kr::BackupFolderTag(const QString& Folder, qsizetype Bytes)
{
    const QString Key = SaveFolderKey(Folder);
    return SaveBackupTag(Key, QFileInfo(Key).fileName(), Bytes);
}

QString kr::BackupFileName(const TFile& File, int Number)
{
    return SaveBackupName(*File.DiskFileProperties(), Number, false);
}

QString kr::BackupFileName(const QString& FullName, int Number)
{
    TDiskFileProperties Disk;
    Disk.SetFileNameFull(FullName);
    return SaveBackupName(Disk, Number, false);
}

QString kr::LegacyBackupFileName(const TFile& File, int Number)
{
    return SaveBackupName(*File.DiskFileProperties(), Number, true);
}

bool kr::DoSaveCaseFile(TFile& File, const QString& Description, const QString& FileName, bool Template,
                        TSaveCheck* Check)
{
    const QString Target = FileName.isEmpty() ? File.Filename() : FileName;
    File.UnlockFile();
    // The backups are named after the file being saved.
    const QString Previous = File.Filename();
    File.SetFilename(Target);
    const bool KR2 = File.DiskFileProperties()->IsKR2File();
    bool Saved = false;
    try {
        Saved = SaveFileSteps(File, Description, -1, Target, Template, !KR2, Check, Previous);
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
    }
    QByteArray Bytes;
    try {
        Bytes = XMLFileBytes(QStringLiteral("User Saved as XML"));
    } catch (...) {
        ShowMessage(QStringLiteral("Unknown error whilst saving data. Thie file has not been saved. A bug report "
                                   "will now appear - please send it on to us."));
        throw;
    }
    // The old XML form stays until the new one is whole beside it.
    const bool Ok = kr::DurableReplace(Target, Bytes, {}, kr::TempSaveFileName(Target));
    ShowMessage(Ok ? Target + QStringLiteral(" file saved") : QStringLiteral("Error: ") + Target +
                                                                 QStringLiteral(" file save FAILED"));
}
