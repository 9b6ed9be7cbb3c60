// The command hub's recovery copy: the open file's work kept beside the
// backups while the autosave cannot write the file itself, the user told
// once, and the copy offered at every start until the user takes it back,
// saves it or discards it.

#include "app/karvellapp.h"
#include "app/uihub.h"

#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/filesystem.h"
#include "core/framework/kroptions.h"
#include "core/framework/prompt.h"
#include "core/model/eventsounds.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QLockFile>

#include <exception>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace {

// What a file name may hold on the file systems the program meets.
constexpr qsizetype MaxFileNameBytes = 255;
// Copies of one file's work kept side by side before the autosave gives up
// looking for a free name.
constexpr int MaxRecoveryCopies = 99;

// The records of this edition's copies: "Recovery Copy 1a2b3c4d.json".
QString RecordPrefix()
{
    return Karvell->BudgetEdition() ? QStringLiteral("Recovery Budget Copy") : QStringLiteral("Recovery Copy");
}

// The Number'th name of a recovery copy of Original's work: the first as the
// case file's own, "<name> (recovery 1a2b3c4d).krxd", the later ones
// "<name> (recovery 1a2b3c4d 2).krxd", the name body shortened so that the
// whole fits in a file name.
QString RecoveryCopyName(const QString& Original, int Number)
{
    const QString First = kr::RecoveryCopyFileName(Original);
    if (Number <= 1)
        return First;
    const QString Ext = Karvell->GetCaseFileExtension();
    const qsizetype Mark = First.lastIndexOf(QLatin1String(" (recovery "));
    QString Body = First.left(Mark);
    const QString Tail = First.mid(Mark, First.size() - Mark - Ext.size() - 1) + u' ' + QString::number(Number) +
                         u')' + Ext;
    const qsizetype Room = MaxFileNameBytes - Tail.toUtf8().size();
    while (!Body.isEmpty() && Body.toUtf8().size() > Room)
        Body.chop(Body.size() >= 2 && Body.back().isLowSurrogate() ? 2 : 1);
    return Body + Tail;
}

// Makes Name empty and readable by the user alone, failing when it exists
// (Exists then true): so a name is taken for this run's copy (another run's
// copy, or another running copy's that took it first, stands), and a file
// written in its place is the user's alone from its first byte (a
// replacement takes the mode of the file it replaces).
bool CreatePrivateFile(const QString& Name, bool& Exists)
{
    const int Fd =
        ::open(QFile::encodeName(Name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    Exists = Fd < 0 && errno == EEXIST;
    if (Fd < 0)
        return false;
    ::close(Fd);
    return true;
}

// The hold that keeps other running copies off a record (its lock file
// beside it); none when another running copy holds it. A record whose lock
// cannot be made at all (a folder that takes no file) is held by nobody.
std::shared_ptr<QLockFile> HoldRecord(const QString& Marker, bool& HeldElsewhere)
{
    auto Hold = std::make_shared<QLockFile>(Marker + QStringLiteral(".lock"));
    // Only a run that is still going holds it, however long it has.
    Hold->setStaleLockTime(0);
    HeldElsewhere = false;
    if (Hold->tryLock(0))
        return Hold;
    HeldElsewhere = Hold->error() == QLockFile::LockFailedError;
    return nullptr;
}

} // namespace

QString TUI::RecoveryRecordName(const QString& Copy) const
{
    if (!FKR || FKR->SettingsFolder().isEmpty() || Copy.isEmpty())
        return {};
    const QByteArray Digest = QCryptographicHash::hash(Copy.toUtf8(), QCryptographicHash::Sha1).toHex().left(8);
    return QDir(FKR->SettingsFolder())
        .filePath(RecordPrefix() + u' ' + QString::fromLatin1(Digest) + QStringLiteral(".json"));
}

void TUI::TakeRecoveryCopy()
{
    FRecoveryAtStart.clear();
    if (!FKR || FKR->SettingsFolder().isEmpty())
        return;
    // The oldest first; the records stay until the user has answered.
    const QFileInfoList Records =
        QDir(FKR->SettingsFolder())
            .entryInfoList({RecordPrefix() + QStringLiteral("*.json")}, QDir::Files, QDir::Time | QDir::Reversed);
    for (const QFileInfo& Info : Records) {
        const QString Marker = Info.absoluteFilePath();
        bool HeldElsewhere = false;
        std::shared_ptr<QLockFile> Hold = HoldRecord(Marker, HeldElsewhere);
        // The copy of a run still going: that run's work, not this one's.
        if (HeldElsewhere)
            continue;
        const kr::RecoveryRecord Record = kr::ReadRecoveryRecord(Marker);
        if (!Record.Empty())
            FRecoveryAtStart.push_back({Marker, Record, std::move(Hold)});
    }
}

namespace {

// The question about one copy; its buttons say what each does.
TPromptAnswer AskAboutRecoveryCopy(const kr::RecoveryRecord& Record)
{
    const QString Copy = QDir::toNativeSeparators(Record.Copy);
    const bool NewCase = Record.Original.isEmpty();
    const QString Opening =
        NewCase ? QStringLiteral("Karvell closed before you saved the new case you were working on\r\n\r\nUntitled")
                : QStringLiteral("Karvell closed before it could save your last changes to the file\r\n\r\n") +
                      QDir::toNativeSeparators(Record.Original);
    const QString OpenIt =
        NewCase ? QStringLiteral("Open It: open the recovery copy as a new case, to be saved under a name of "
                                 "your choosing.\r\n")
                : QStringLiteral("Open It: open the recovery copy in place of that file (saving it asks first if "
                                 "that file has been changed since).\r\n");
    return Prompt().AskWithCaptions(
        Opening +
            (NewCase ? QStringLiteral("\r\n\r\nYour work on it is kept in the recovery copy\r\n\r\n")
                     : QStringLiteral("\r\n\r\nThey are kept in the recovery copy\r\n\r\n")) +
            Copy +
            (NewCase ? QStringLiteral("\r\n\r\nDo you want to take it back now?\r\n\r\n")
                     : QStringLiteral("\r\n\r\nDo you want to take them back now?\r\n\r\n")) +
            OpenIt +
            QStringLiteral("Keep for Later: leave the recovery copy where it is (you are asked again at the next "
                           "start).\r\nDelete Copy: delete the recovery copy; the changes in it are lost."),
        TPromptKind::Confirmation,
        {{TPromptAnswer::Yes, QStringLiteral("Open It")},
         {TPromptAnswer::No, QStringLiteral("Keep for Later")},
         {TPromptAnswer::Discard, QStringLiteral("Delete Copy")}},
        TPromptAnswer::Yes);
}

// Deleting work is asked about once more.
bool ConfirmDeletingRecoveryCopy(const QString& Copy)
{
    return Prompt().Ask(QStringLiteral("Do you want to delete the recovery copy\r\n\r\n") +
                            QDir::toNativeSeparators(Copy) +
                            QStringLiteral("\r\n\r\nfor good? The changes kept in it will be lost."),
                        TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No},
                        TPromptAnswer::No) == TPromptAnswer::Yes;
}

} // namespace

bool TUI::OfferRecoveryCopy()
{
    std::vector<TRecoveryOffer> Offers = std::exchange(FRecoveryAtStart, {});
    for (auto It = Offers.begin(); It != Offers.end(); ++It) {
        TRecoveryOffer& Offer = *It;
        const kr::RecoveryRecord& Record = Offer.Record;
        if (!QFileInfo(Record.Copy).isFile()) {
            // Deleted since; a folder out of reach (a drive not connected)
            // may still hold it at the next start.
            if (QFileInfo(QFileInfo(Record.Copy).absolutePath()).isDir())
                kr::Files().Remove(Offer.Marker);
            continue;
        }
        const TPromptAnswer Answer = AskAboutRecoveryCopy(Record);
        if (Answer == TPromptAnswer::Discard) {
            if (ConfirmDeletingRecoveryCopy(Record.Copy)) {
                kr::Files().Remove(Record.Copy);
                kr::Files().Remove(Offer.Marker);
            }
            continue;
        }
        if (Answer != TPromptAnswer::Yes)
            continue;
        // Read as a template is: no name, no lock, nothing of the copy's own
        // place kept; then it becomes the work on the file it belongs to.
        // (A copy that cannot be read has been said so by the load; it is
        // offered again at the next start.)
        if (!DoLoad(Record.Copy, true, true))
            return false;
        TFile* File = Current->MyFile();
        if (!Record.Original.isEmpty()) {
            File->SetFilename(Record.Original);
            File->SetDiskStamp(Record.Stamp);
            File->LockFile();
        }
        SetDataChangedFlag(true);
        // Until it is saved the work is still only in the copy: this run's
        // from now on, and offered again should this run end first.
        FRecoveryCopy = Record.Copy;
        FRecoveryMarker = Offer.Marker;
        FRecoveryHold = std::move(Offer.Hold);
        FRecoveryRecorded = true;
        FFileOpenAtCrash.clear();
        UpdateFileInformation(false);
        TellOfRecoveryCopiesKept(It + 1, Offers.end());
        return true;
    }
    return false;
}

void TUI::TellOfRecoveryCopiesKept(std::vector<TRecoveryOffer>::const_iterator From,
                                   std::vector<TRecoveryOffer>::const_iterator To)
{
    // One case is open at a time: the other copies wait for the next start,
    // named now so that the user knows they are there.
    QStringList Kept;
    for (; From != To; ++From) {
        const kr::RecoveryRecord& Record = From->Record;
        if (QFileInfo(Record.Copy).isFile())
            Kept << QDir::toNativeSeparators(Record.Copy) + QStringLiteral(" (changes to ") +
                        (Record.Original.isEmpty() ? QStringLiteral("a new case, Untitled")
                                                   : QDir::toNativeSeparators(Record.Original)) +
                        u')';
    }
    if (Kept.isEmpty())
        return;
    Prompt().ShowMessage(QStringLiteral("Karvell also keeps ") +
                             (Kept.size() == 1 ? QStringLiteral("this recovery copy, which it offers")
                                               : QStringLiteral("these recovery copies, which it offers")) +
                             QStringLiteral(" again at its next start:\r\n\r\n") +
                             Kept.join(QStringLiteral("\r\n")),
                         TPromptKind::Information);
}

bool TUI::WriteRecoveryCopyAs(const QString& Copy, const QByteArray& Bytes)
{
    // The user's alone from its first byte: the work may be a private file's.
    return kr::HoldsBytes(Copy, Bytes) ||
           kr::DurableReplace(Copy, Bytes, {}, QString(), kr::NewFileMode{QString(), true});
}

bool TUI::RecordRecoveryCopy(const QString& Copy)
{
    const TFile* File = Current->MyFile();
    const QString Marker = RecoveryRecordName(Copy);
    if (Marker != FRecoveryMarker) {
        FRecoveryHold.reset();
        FRecoveryMarker = Marker;
        bool HeldElsewhere = false;
        if (!Marker.isEmpty())
            FRecoveryHold = HoldRecord(Marker, HeldElsewhere);
    }
    if (Marker.isEmpty() || !File)
        return false;
    // The record names a private file's copy: the user's alone too.
    bool Exists = false;
    const bool Made = CreatePrivateFile(Marker, Exists);
    if (kr::WriteRecoveryRecord(Marker, {Copy, File->Filename(), File->DiskStamp()}))
        return true;
    if (Made)
        kr::Files().Remove(Marker);
    return false;
}

QString TUI::KeepRecoveryCopy(bool FolderReachable)
{
    TFile* File = Current->MyFile();
    if (!File)
        return {};
    // Beside the backups; where they cannot take it (a full disk, a folder
    // out of reach), beside the case itself; where that cannot either, in
    // the settings folder.
    QStringList Folders;
    const QString Backups = Karvell->Options().BackupsPath();
    if (!Backups.isEmpty())
        Folders << Backups;
    if (FolderReachable && !File->Filename().isEmpty())
        Folders << QFileInfo(File->Filename()).absolutePath();
    if (FKR && !FKR->SettingsFolder().isEmpty())
        Folders << QDir(FKR->SettingsFolder()).filePath(QStringLiteral("Recovery"));
    StopCalcThread(true);
    QByteArray Bytes;
    bool Made = true;
    try {
        Bytes = kr::RecoveryCopyBytes(*File);
    } catch (const std::exception&) {
        // The caller says that no copy could be kept.
        Made = false;
    }
    UpdateTotals(false);
    QString Copy;
    for (qsizetype I = 0; Made && Copy.isEmpty() && I < Folders.size(); ++I) {
        const QString& Folder = Folders.at(I);
        if (Folder.isEmpty() || !QDir().mkpath(Folder))
            continue;
        // This run's own copy is written again; a copy another run left, or
        // another running copy's, stands, and the work takes the next name.
        for (int Number = 1; Number <= MaxRecoveryCopies; ++Number) {
            const QString Name = QDir(Folder).filePath(RecoveryCopyName(File->Filename(), Number));
            if (Name == FRecoveryCopy) {
                if (WriteRecoveryCopyAs(Name, Bytes))
                    Copy = Name;
                break;
            }
            bool Exists = false;
            if (CreatePrivateFile(Name, Exists)) {
                if (WriteRecoveryCopyAs(Name, Bytes))
                    Copy = Name;
                else
                    kr::Files().Remove(Name);
                break;
            }
            if (!Exists)
                break;
        }
    }
    if (Copy.isEmpty())
        return {};
    if (Copy != FRecoveryCopy) {
        // The work has moved to another copy (another folder, or the file a
        // new name): the one before goes, with its record.
        if (!FRecoveryCopy.isEmpty())
            kr::Files().Remove(FRecoveryCopy);
        if (!FRecoveryMarker.isEmpty())
            kr::Files().Remove(FRecoveryMarker);
        FRecoveryCopy = Copy;
        FRecoveryRecorded = false;
    }
    // Written once for each copy (the file and its stamp stay as they are
    // until the work is saved, which ends the copy).
    if (!FRecoveryRecorded)
        FRecoveryRecorded = RecordRecoveryCopy(Copy);
    return Copy;
}

void TUI::DiscardRecoveryCopy()
{
    FAutoSaveTold.clear();
    // The answers the autosave was given hold until the user's own save
    // (or another file): a question answered is not asked every minute.
    if (!FAutoSaving)
        FAutoSaveAnswers.clear();
    // What the status bar said of the autosave holds no more.
    if (std::exchange(FAutoSaveBlocked, false))
        ShowStatus(QString());
    if (!FRecoveryCopy.isEmpty())
        kr::Files().Remove(FRecoveryCopy);
    if (!FRecoveryMarker.isEmpty())
        kr::Files().Remove(FRecoveryMarker);
    FRecoveryHold.reset();
    FRecoveryCopy.clear();
    FRecoveryMarker.clear();
    FRecoveryRecorded = false;
}

bool TUI::FirstAutoSaveFailure(const QString& Cause)
{
    if (FAutoSaveTold.contains(Cause))
        return false;
    FAutoSaveTold.insert(Cause);
    return true;
}

void TUI::AutoSaveCannotWrite(const QString& Reason, const QString& Advice, bool FolderReachable,
                              const QStringList& SaveSaid)
{
    const TFile* File = Current->MyFile();
    if (!File)
        return;
    const QString Name = File->Filename();
    const QString Copy = KeepRecoveryCopy(FolderReachable);
    FAutoSaveBlocked = true;
    ShowStatus(QStringLiteral("Autosave could not save ") + QFileInfo(Name).fileName() +
               (Copy.isEmpty() ? QStringLiteral(": your changes are not kept anywhere else")
                               : QStringLiteral(": your changes are kept in a recovery copy")));
    // A cause said once, where the work is said once for each copy, and a
    // record that could not be written once (the first message of the copy
    // would promise an offer that cannot come).
    const bool NewCause = !Reason.isEmpty() && FirstAutoSaveFailure(Reason);
    const bool NewCopy = !Copy.isEmpty() && FirstAutoSaveFailure(QStringLiteral("kept in ") + Copy);
    const bool Unrecorded =
        !Copy.isEmpty() && !FRecoveryRecorded && FirstAutoSaveFailure(QStringLiteral("record of ") + Copy);
    if (!NewCause && !NewCopy && !Unrecorded && SaveSaid.isEmpty())
        return;
    AudioEngine().PlayError();
    QString Kept;
    if (Copy.isEmpty())
        Kept = QStringLiteral("Karvell could not keep a recovery copy of your changes either: they are only in this "
                              "window until you save them.");
    else if (FRecoveryRecorded)
        Kept = QStringLiteral("Your changes are kept in the recovery copy ") + QDir::toNativeSeparators(Copy) +
               QStringLiteral(" until you save them; should Karvell close before then, it offers them to you at its "
                              "next start.");
    else
        Kept = QStringLiteral("Your changes are kept in the recovery copy ") + QDir::toNativeSeparators(Copy) +
               QStringLiteral(" until you save them, but Karvell could not write down where that copy is (in ") +
               QDir::toNativeSeparators(RecoveryRecordName(Copy).isEmpty() ? QStringLiteral("its settings folder")
                                                                            : RecoveryRecordName(Copy)) +
               QStringLiteral("), so it cannot offer it at its next start: should Karvell close before you save, "
                              "open that copy yourself.");
    // What the save itself said comes first, in the same box.
    const QString Why = NewCause ? QStringLiteral(": ") + Reason + u'.' : QStringLiteral(".");
    const QString Opening = SaveSaid.isEmpty()
                                ? QStringLiteral("Karvell could not autosave ") + QDir::toNativeSeparators(Name) + Why
                                : SaveSaid.join(QStringLiteral("\r\n\r\n"));
    Prompt().ShowMessage(Opening + QStringLiteral("\r\n\r\n") + Kept +
                             (NewCause && !Advice.isEmpty() ? QStringLiteral("\r\n\r\n") + Advice : QString()),
                         TPromptKind::Error);
}

void TUI::KeepNewCaseInRecoveryCopy()
{
    const QString Copy = KeepRecoveryCopy(false);
    // Cleared from the status bar once the case is saved.
    FAutoSaveBlocked = true;
    if (!Copy.isEmpty()) {
        if (FirstAutoSaveFailure(QStringLiteral("kept in ") + Copy))
            ShowStatus(QStringLiteral("Autosave keeps this new case in a recovery copy until you save it (Ctrl+S)"));
        return;
    }
    if (!FirstAutoSaveFailure(QStringLiteral("no copy of the new case")))
        return;
    ShowStatus(QStringLiteral("Autosave could not keep this new case: save it (Ctrl+S) to keep your changes"));
    AudioEngine().PlayError();
    Prompt().ShowMessage(QStringLiteral("Karvell could not keep a recovery copy of this new case, which has not been "
                                        "saved yet: your changes are only in this window until you save it "
                                        "(Ctrl+S)."),
                         TPromptKind::Error);
}
