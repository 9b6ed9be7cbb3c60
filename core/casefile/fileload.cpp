// Opening a case file into a document, and the lock that keeps other copies
// of the program off it.

#include "core/bill/bill.h"
#include "core/casefile/diskfile.h"
#include "core/casefile/file.h"
#include "core/casefile/filedisk.h"
#include "core/casefile/filehub.h"
#include "core/casefile/fileformat.h"
#include "core/framework/busymessage.h"
#include "core/framework/karvell.h"
#include "core/framework/krexceptions.h"
#include "core/framework/slicedwork.h"
#include "core/framework/krstream.h"
#include "core/framework/prompt.h"
#include "core/framework/readingitem.h"
#include "core/framework/streaming.h"
#include "core/framework/ui.h"
#include "core/model/global.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace {

constexpr int LoadCompressedVersion = 5;
constexpr int LoadNewestVersion = 280;
constexpr int LoadOldFormatVersion = 161;
constexpr int32_t LoadOldFormatBuilds[] = {402061939, 402041790};

// Puts the reader's own version back to the current one, and the loading
// flag as it was, whatever happens.
class LoadScope
{
public:
    explicit LoadScope(bool Verify) : FLoading(UI->LoadingFile())
    {
        if (!Verify)
            UI->SetLoadingFile(true);
    }
    ~LoadScope()
    {
        kr::Streaming().SetHighestKnownDataVersion(kr::CurrentDataVersion);
        UI->SetLoadingFile(FLoading);
    }
    LoadScope(const LoadScope&) = delete;
    LoadScope& operator=(const LoadScope&) = delete;

private:
    bool FLoading;
};

// The header checks after the header was read; false refuses the file.
bool LoadAcceptHeader(const TDiskFileProperties& Disk, bool DontWarnBudgetMode)
{
    if (Karvell->BudgetEdition()) {
        if (Disk.AppNAme() != QLatin1String("Karvell Brevane")) {
            ShowMessage(QStringLiteral("The file you are trying to open was not saved with Karvell Brevane and "
                                       "cannot be opened by this version."));
            return false;
        }
    } else if (Disk.IsBudgetModeFile() && !DontWarnBudgetMode) {
        const TPromptAnswer Answer = Prompt().Ask(
            QStringLiteral("The file you are trying to open was saved with Karvell Brevane.\n\rIf you make any "
                           "changes you will not be able to re-open it again with Karvell Brevane.\n\rDo you "
                           "want to proceed?"),
            TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::Cancel}, TPromptAnswer::Cancel);
        if (Answer != TPromptAnswer::Yes)
            return false;
    }
    const int Version = Disk.Version();
    if (Version >= LoadNewestVersion) {
        ShowMessage(QStringLiteral("The file you are trying to open was created with a newer version of Karvell "
                                   "and cannot be opened by this version. Please visit our web site where you can "
                                   "download the latest version."));
        return false;
    }
    if (Version >= 142 && Version <= 144) {
        const TPromptAnswer Answer = Prompt().Ask(
            QStringLiteral("This file was saved by an intermediate development version (142) and is unlikely to "
                           "load. Do you wish to proceed?"),
            TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No}, TPromptAnswer::No);
        if (Answer != TPromptAnswer::Yes)
            return false;
    }
    return true;
}

// A file that could not be opened (or is locked by another copy) and one
// whose contents could not be read are told apart; the file is named, and
// an empty one said plainly, since the message may come long after the
// name was chosen.
QString LoadFailureMessage(const QString& Name, bool Opened, bool Empty)
{
    if (!Opened && kr::CaseFileLockedElsewhere(Name))
        return QStringLiteral("Karvell could not open ") + Name +
               QStringLiteral("\r\n\r\nThe file is locked by another copy of Karvell, which has it open. Close it "
                              "there, or open a copy of it.");
    if (!Opened)
        return QStringLiteral("Karvell could not open ") + Name +
               QStringLiteral("\r\n\r\nThe file may be open in another copy of Karvell, or it may be corrupted.");
    return QStringLiteral("Karvell could not read the contents of the file ") + Name +
           (Empty ? QStringLiteral(": it is empty") : QString()) +
           QStringLiteral(". This may be because the file is corrupt. If so you may have to revert to your most "
                          "recent backup.");
}

QByteArray LoadReadWholeFile(const QString& Name, kr::CaseFileStamp& Stamp)
{
    // A lock held by another copy of the program keeps this one off.
    if (kr::CaseFileLockedElsewhere(Name))
        throw EkrError(QStringLiteral("the file is locked by another copy of the program"));
    QFile File(Name);
    if (!File.open(QIODevice::ReadOnly))
        throw EkrError(QStringLiteral("the file cannot be opened"));
    if (File.size() > kr::MaxInflatedBodyBytes)
        throw EkrStreamReadError(QStringLiteral("the file is larger than any case file"));
    QByteArray Bytes = File.readAll();
    if (File.error() != QFileDevice::NoError)
        throw EkrError(QStringLiteral("the file cannot be read"));
    // The file as read, even should another be renamed over it meanwhile.
    Stamp = kr::StampCaseFile(Name, Bytes, File.handle());
    return Bytes;
}

} // namespace

bool TFile::LoadFile(bool Verify, bool DontWarnBudgetMode)
{
    const QString Name = Filename();
    if (Name.isEmpty())
        return false;
    // A save of this file that stopped half-way (a crash, a power cut) is
    // undone or finished first, so the file and its backups are read as one
    // whole save left them. The check of a file being saved reads it in the
    // middle of its own save, and a copy that holds the file is the one to
    // put its own saves right.
    if (!Verify && !kr::CaseFileLockedElsewhere(Name) && !kr::RecoverInterruptedSave(Name))
        // The file itself is always whole (the old or the new one); only
        // its backups may be out of order, and the next save puts them
        // right or refuses to touch anything.
        ShowMessage(QStringLiteral("An earlier save of ") + Name +
                    QStringLiteral(" was interrupted and its backup files could not be put back in order. The file "
                                   "itself is complete, but it cannot be saved until Karvell can write to its folder "
                                   "and to the folder of its backups."));
    if (!QFileInfo(Name).isFile()) {
        // A name that is not there gives nothing to say; a folder given as
        // the case file (on the command line) is told.
        if (!Verify && QFileInfo(Name).isDir())
            ShowMessage(QStringLiteral("Karvell could not open ") + Name +
                        QStringLiteral("\r\n\r\nIt is a folder, not a case file."));
        return false;
    }
    return LoadFileBytes(nullptr, Verify, DontWarnBudgetMode);
}

bool TFile::LoadFromBytes(const QByteArray& Bytes, bool Verify, bool DontWarnBudgetMode)
{
    return LoadFileBytes(&Bytes, Verify, DontWarnBudgetMode);
}

bool TFile::LoadFileBytes(const QByteArray* Bytes, bool Verify, bool DontWarnBudgetMode)
{
    const QString Name = Filename();

    // What a failed load must leave as it was.
    const uint32_t SavedID = Karvell->CurrentID();
    TKRGlobal::EnhancementCacheStatePtr SavedTable;
    if (!Verify && !TKRGlobal::HasForeignEITable())
        SavedTable = TKRGlobal::SaveEnhancementCache();

    bool Accepted = false;
    bool Result = false;
    bool Opened = false;
    bool Empty = false;
    kr::CaseFileStamp Stamp;
    {
        LoadScope Scope(Verify);
        // The check reads the new file under its temporary name; the user
        // knows it by its own.
        const QString Shown = Verify ? QString(Name).remove(QStringLiteral("_&TMP")) : Name;
        const TBusyMessageScope Busy(
            Verify ? QStringLiteral("Verify File") : QStringLiteral("Load File"),
            Verify ? QStringLiteral("Karvell is verifying your saved file") : QStringLiteral("Karvell is loading your file"),
            QStringLiteral("Please wait while the file ") + Shown +
                (Verify ? QStringLiteral(" is checked.") : QStringLiteral(" is loaded.")));
        // The items made while the file is read take one creation time.
        const kr::ReadingFileClockScope Clock;
        try {
            // The file is read whole and closed before anything is parsed.
            kr::ByteStream FS(Bytes ? *Bytes : LoadReadWholeFile(Name, Stamp));
            Opened = true;
            Empty = FS.Size() == 0;
            if (ReadFileHeader(FS, Name)) {
                if (FDiskFileProperties->IsKR2File()) {
                    Accepted = Result = ImportKR2File(FS);
                } else if (LoadAcceptHeader(*FDiskFileProperties, DontWarnBudgetMode)) {
                    Accepted = true;
                    const int Version = FDiskFileProperties->Version();
                    FS.SetWriterAppVersion(FDiskFileProperties->AppVersion());
                    FBills->Clear();
                    if (Version < LoadCompressedVersion) {
                        LoadFromStream(FS, static_cast<uint16_t>(Version));
                    } else {
                        // The body is inflated in pieces beside the reading
                        // of the tree; the rest of it must be whole too.
                        kr::StreamingInflater Inflater(QByteArrayView(FS.Data()).sliced(FS.Position()));
                        kr::ByteStream Body;
                        Body.SetSource(&Inflater);
                        Body.SetWriterAppVersion(FDiskFileProperties->AppVersion());
                        if (IsCompactFileFormat(Body, Version)) {
                            LoadCompactFileFormat(Body, Version);
                        } else {
                            const int32_t App = FDiskFileProperties->AppVersion();
                            if (Version == LoadOldFormatVersion &&
                                (App == LoadOldFormatBuilds[0] || App == LoadOldFormatBuilds[1]))
                                kr::Streaming().SetHighestKnownDataVersion(LoadOldFormatVersion);
                            LoadFromStream(Body, static_cast<uint16_t>(Version));
                        }
                        Inflater.Finish();
                    }
                    Result = true;
                }
            }
        } catch (const EkrAbort&) {
            // Stopped by the caller: nothing to tell.
            Result = false;
        } catch (const std::exception&) {
            Result = false;
            // (The check of a file just saved says nothing of its own.)
            if (!Verify)
                Prompt().ShowMessage(LoadFailureMessage(Name, Opened, Empty), TPromptKind::Error);
        }
    }

    if (Accepted) {
        if (FBills->Count() == 0) {
            FBills->Append(std::make_unique<TBill>(nullptr));
        } else if (FBills->Count() > 1) {
            ShowMessage(QStringLiteral("Cannot load this file as it contains multiple Bills"));
            Result = false;
        }
    }
    if (Result) {
        FileUI->StartRecordingTime();
        // Files of these versions kept the parties' N260 sections apart from
        // their work.
        if (const int Version = FDiskFileProperties->Version(); Version >= 169 && Version <= 184)
            for (int i = 0; i < FBills->Count(); ++i)
                if (auto* Bill = dynamic_cast<TBill*>(FBills->GetItem(i)))
                    Bill->FixN260Sections();
        if (!Verify && !Bytes)
            FDiskStamp = Stamp;
        // The read is over and the file closed: the lock can take hold now.
        if (!Verify && !DontWarnBudgetMode && !Bytes)
            LockFile();
        if (!Verify && !Bytes) {
            QString Stem = kr::BackupFileName(*this, 1);
            QString Legacy = kr::LegacyBackupFileName(*this, 1);
            Stem.chop(2);
            Legacy.chop(2);
            // Copies under the older naming (see LegacyBackupFileName)
            // come before the file's own series.
            if (Legacy != Stem)
                FileUI->LoadBackupFiles(Legacy, FileUI->NoOfBackups());
            FileUI->LoadBackupFiles(Stem, FileUI->NoOfBackups());
        }
    } else {
        // What was read goes while the table it counted in is still the one
        // in use: freed after the table is put back, its items would take
        // their counts off entries they never counted in, which the open
        // file's items share.
        FBills->Clear();
        Karvell->SetCurrentID(SavedID);
        TKRGlobal::RestoreEnhancementCache(std::move(SavedTable));
    }
    return Result;
}

std::unique_ptr<TFile> kr::LoadCaseFileDocument(const QString& FileName, bool Verify, bool DontWarnBudgetMode)
{
    // The new document's own objects take ids too.
    const uint32_t SavedID = Karvell->CurrentID();
    auto Document = std::make_unique<TFile>();
    Document->SetFilename(FileName);
    if (Document->LoadFile(Verify, DontWarnBudgetMode))
        return Document;
    Document.reset();
    Karvell->SetCurrentID(SavedID);
    return nullptr;
}

bool TFile::LockFile()
{
    UnlockFile();
    const QString Name = Filename();
    if (!FileUI->LockFiles() || Name.isEmpty() || !QFileInfo(Name).isFile())
        return false;
    FLockHandle = kr::LockCaseFile(Name);
    return FLockHandle >= 0;
}

bool TFile::UnlockFile()
{
    if (FLockHandle < 0)
        return false;
    kr::UnlockCaseFile(FLockHandle);
    FLockHandle = -1;
    return true;
}
