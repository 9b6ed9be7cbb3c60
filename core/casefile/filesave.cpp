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

#include <QtCore/QUrl>

#include <cerrno>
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

// The lock every copy's save takes on the folder of the file it replaces,
// from just before the first step on the disk until the new file is in
// place, so that the changed-file check and the rename are one step to the
// other copies (and their temporary files never meet).
class SaveFolderLock
{
public:
    explicit SaveFolderLock(const QString& Target) : FHandle(kr::Files().Lock(kr::FolderOf(Target))) {}
    ~SaveFolderLock() { Release(); }
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

    void Release()
    {
        kr::Files().Unlock(FHandle);
        FHandle = -1;
    }

private:
    int FHandle = -1;
};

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

    bool Empty() const { return Steps.isEmpty(); }
    QString Journal() const { return SaveRotationJournalName(Target); }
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
    QByteArray Out = "rotation\ntarget\t" + QUrl::toPercentEncoding(Target) + "\ntemp\t" +
                     QUrl::toPercentEncoding(Temp) + '\n';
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
    if (Lines.size() < 5 || Lines[0] != "rotation" || !Text.endsWith("end\n"))
        return false;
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

bool SaveRotationTake(const SaveRotationStep& Step)
{
    kr::FileSystem& Disk = kr::Files();
    bool Ok = false;
    if (Step.What != SaveRotationStep::Link) {
        Ok = Disk.Rename(Step.From, Step.To);
    } else if (Disk.Link(Step.From, Step.To)) {
        Ok = true;
    } else if (errno == EXDEV || errno == EPERM || errno == EMLINK || errno == ENOTSUP || errno == EOPNOTSUPP) {
        // Another file system (a backups folder elsewhere): a flushed copy
        // put in place by a rename.
        QFile Source(Step.From);
        const QString Copy = SaveRotationCopyName(Step.To);
        Ok = Source.open(QIODevice::ReadOnly);
        const QByteArray Bytes = Ok ? Source.readAll() : QByteArray();
        Ok = Ok && Source.error() == QFileDevice::NoError && Disk.Write(Copy, Bytes) && Disk.Fsync(Copy) &&
             Disk.Rename(Copy, Step.To);
        if (!Ok)
            Disk.Remove(Copy);
    }
    return Ok && Disk.Fsync(kr::FolderOf(Step.To));
}

bool SaveRotationUndoStep(const SaveRotationStep& Step)
{
    kr::FileSystem& Disk = kr::Files();
    const bool Ok = Step.What == SaveRotationStep::Link
                        ? Disk.Remove(Step.To) && Disk.Remove(SaveRotationCopyName(Step.To))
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
        !Disk.Remove(SaveRotationCopyName(Plan.Steps.back().To)))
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

bool SaveRotationBegin(const SaveRotationPlan& Plan)
{
    kr::FileSystem& Disk = kr::Files();
    // A step is known to be taken by its new name: none may be there yet
    // (left by hand, or by a crash before any journal was written).
    for (const SaveRotationStep& Step : Plan.Steps)
        if ((Step.What == SaveRotationStep::Hold && !Disk.Remove(Step.To)) ||
            (Step.What == SaveRotationStep::Link && !Disk.Remove(SaveRotationCopyName(Step.To))))
            return false;
    const QString Journal = Plan.Journal();
    if (Disk.Write(Journal, Plan.Text()) && Disk.Fsync(Journal) && Disk.Fsync(kr::FolderOf(Journal)))
        return true;
    Disk.Remove(Journal);
    return false;
}

bool SaveRotationApply(const SaveRotationPlan& Plan)
{
    for (const SaveRotationStep& Step : Plan.Steps)
        if (!SaveRotationTake(Step))
            return false;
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

bool SaveFileSteps(TFile& File, const QString& Description, int Version, const QString& FileName, bool Template,
                   bool Rotate, kr::TSaveCheck* Check)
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
    // the link stays.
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

    kr::FileSystem& Disk = kr::Files();
    const QString Temp = kr::TempSaveFileName(Real);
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
            ShowMessage(Message);
        return false;
    };
    const auto Fail = [&](const QString& Message) {
        Disk.Remove(Temp);
        return Refuse(Message);
    };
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

    // The whole file beside the target, flushed; the target is untouched
    // until the new file is known to be good.
    if (!Disk.Write(Temp, Bytes) || !Disk.Fsync(Temp))
        return Fail(SaveDiskError);
    // As private, or as shared, as the file it replaces (where the file
    // system keeps permissions at all).
    if (Replacing)
        kr::KeepFileMode(Real, Temp);
    if (FileUI->VerifySavedFiles())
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
    // The stamp of this copy's own new file, before anything can be renamed
    // over it.
    kr::CaseFileStamp Stamp;
    if (!Template) {
        const int Fd = ::open(QFile::encodeName(Temp).constData(), O_RDONLY | O_CLOEXEC);
        if (Fd >= 0) {
            Stamp = kr::StampCaseFile(Name, Bytes, Fd);
            ::close(Fd);
        }
    }

    const SaveRotationPlan Plan = Rotate ? SavePlanRotation(File, Real, Temp) : SaveRotationPlan{Real, Temp, {}};
    if (!Plan.Empty()) {
        // A backups folder of its own is named when it is the one at fault.
        const QString BackupsFolder = kr::FolderOf(kr::BackupFileName(File, 1));
        const QString RotationError = QFileInfo(BackupsFolder).canonicalFilePath() ==
                                              QFileInfo(kr::FolderOf(Real)).canonicalFilePath()
                                          ? SaveDiskError
                                          : SaveBackupsError(BackupsFolder);
        if (!SaveRotationBegin(Plan))
            return Fail(SaveDiskError);
        if (!SaveRotationApply(Plan)) {
            // An undo that fails leaves its journal for the next save.
            if (!SaveRotationUndo(Plan))
                return Refuse(RotationError);
            return Fail(RotationError);
        }
    }
    if (!Disk.Rename(Temp, Real)) {
        if (!Plan.Empty() && !SaveRotationUndo(Plan))
            return Refuse(SaveDiskError);
        return Fail(SaveDiskError);
    }
    // The new file is in place: what follows only makes it last and tidies
    // up (anything left is finished by the next save), so it cannot fail the
    // save any more.
    Disk.Fsync(kr::FolderOf(Real));
    if (!Plan.Empty()) {
        SaveRotationFinish(Plan);
        SaveRotationReport(Plan);
    }
    Lock.Release();
    File.DiskFileProperties()->SetIsKR2File(false);
    if (!Template) {
        // What the next save expects to find there.
        File.SetDiskStamp(Stamp.Empty() ? kr::StampCaseFile(Name, Bytes) : Stamp);
        File.LockFile();
    } else if (WasLocked) {
        File.LockFile();
    }
    return true;
}

} // namespace

namespace {

// RecoverInterruptedSave under a lock the caller holds.
bool SaveRecoverSteps(const QString& Target)
{
    const QString Journal = SaveRotationPlan::SaveRotationJournalName(Target);
    if (!SaveExists(Journal))
        return true;
    QFile In(Journal);
    if (!In.open(QIODevice::ReadOnly))
        return false;
    const QByteArray Text = In.readAll();
    In.close();
    SaveRotationPlan Plan;
    if (!SaveRotationPlan::FromText(Text, Plan) || Plan.Target != Target) {
        // Never finished writing: no step was taken.
        return kr::Files().Remove(Journal) && kr::Files().Fsync(kr::FolderOf(Journal));
    }
    // The temporary file is renamed over the target only after every step of
    // the rotation: while it is there the save had not happened.
    return SaveExists(Plan.Temp) ? SaveRotationUndo(Plan) : SaveRotationFinish(Plan);
}

} // namespace

bool kr::RecoverInterruptedSave(const QString& Target)
{
    // An open must not take for interrupted a save another copy is making.
    const QString Real = LinkedFileName(Target);
    const SaveFolderLock Lock(Real);
    return SaveRecoverSteps(Real);
}

bool TFile::SaveFile(const QString& Description, int Version, const QString& FileName, bool Template)
{
    return SaveFileSteps(*this, Description, Version, FileName, Template, false, nullptr);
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

// Text cut (at a character) to at most Bytes bytes of UTF-8.
QString SaveFitBytes(QString Text, qsizetype Bytes)
{
    while (!Text.isEmpty() && Text.toUtf8().size() > Bytes) {
        Text.chop(1);
        if (!Text.isEmpty() && Text.back().isHighSurrogate())
            Text.chop(1);
    }
    return Text;
}

// Legacy: the name the backups had before a shared backups folder told
// same-named files apart (and still have beside their file).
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
    const QString Ending =
        Karvell->GetBackupExtension() + QStringLiteral("%1").arg(Number, 2, 10, QLatin1Char('0'));
    // A name that would not fit is shortened: the folder's part of the tag
    // first, then the body; names that fit are as they always were.
    const qsizetype Room = SaveBackupNameBytes - Ending.toUtf8().size();
    // One backups folder for files of many folders: each file's series
    // carries its folder (its name for the reader, a digest of the whole
    // path to tell apart two folders of one name).
    if (!Legacy && SaveFolderKey(Folder) != SaveFolderKey(Disk.FilePath())) {
        const QString Tag = kr::BackupFolderTag(Disk.FilePath(), Room - Body.toUtf8().size());
        Body = SaveFitBytes(Body, Room - Tag.toUtf8().size()) + Tag;
    } else {
        Body = SaveFitBytes(Body, Room);
    }
    return Folder + u'/' + Body + Ending;
}

} // namespace

QString kr::BackupFolderTag(const QString& Folder, qsizetype Bytes)
{
    const QString Key = SaveFolderKey(Folder);
    const QString Digest =
        QString::fromLatin1(QCryptographicHash::hash(Key.toUtf8(), QCryptographicHash::Sha1).toHex().left(8));
    QString Name = QFileInfo(Key).fileName();
    // " (", the name and a space, the digest and ")": the name gives way,
    // the digest alone still tells the folders apart.
    const qsizetype Fixed = 2 + Digest.size() + 1;
    if (!Name.isEmpty() && Fixed + 1 + Name.toUtf8().size() > Bytes)
        Name = SaveFitBytes(Name, Bytes - Fixed - 1);
    return QStringLiteral(" (") + (Name.isEmpty() ? QString() : Name + u' ') + Digest + u')';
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
        Saved = SaveFileSteps(File, Description, -1, Target, Template, !KR2, Check);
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
