// The command hub's recovery copy: the open file's work kept beside the
// backups while the autosave cannot write the file itself, the user told
// once, and the copy offered at the next start.

#include "app/karvellapp.h"
#include "app/uihub.h"

#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/filesystem.h"
#include "core/framework/kroptions.h"
#include "core/framework/prompt.h"
#include "core/model/eventsounds.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <utility>

QString TUI::RecoveryCopyMarker() const
{
    if (!FKR || FKR->SettingsFolder().isEmpty())
        return {};
    return QDir(FKR->SettingsFolder())
        .filePath(FKR->BudgetEdition() ? QStringLiteral("Recovery Budget Copy.json")
                                       : QStringLiteral("Recovery Copy.json"));
}

void TUI::TakeRecoveryCopy()
{
    const QString Marker = RecoveryCopyMarker();
    FRecoveryAtStart = kr::ReadRecoveryRecord(Marker);
    if (!Marker.isEmpty())
        kr::Files().Remove(Marker);
}

bool TUI::OfferRecoveryCopy()
{
    const kr::RecoveryRecord Record = std::exchange(FRecoveryAtStart, kr::RecoveryRecord());
    if (Record.Empty() || !QFileInfo(Record.Copy).isFile())
        return false;
    const QString Copy = QDir::toNativeSeparators(Record.Copy);
    if (Prompt().Ask(QStringLiteral("Karvell closed before it could save your last changes to the file\r\n\r\n") +
                         QDir::toNativeSeparators(Record.Original) +
                         QStringLiteral("\r\n\r\nThey are kept in the recovery copy\r\n\r\n") + Copy +
                         QStringLiteral("\r\n\r\nDo you want to take them back now?\r\n\r\nYes: open the recovery "
                                        "copy in place of that file (saving it asks first if that file has been "
                                        "changed since).\r\nNo: leave the recovery copy where it is."),
                     TPromptKind::Confirmation, {TPromptAnswer::Yes, TPromptAnswer::No},
                     TPromptAnswer::Yes) != TPromptAnswer::Yes)
        return false;
    // Read as a template is: no name, no lock, nothing of the copy's own
    // place kept; then it becomes the work on the file it belongs to.
    if (!DoLoad(Record.Copy, true, true))
        return false;
    TFile* File = Current->MyFile();
    File->SetFilename(Record.Original);
    File->SetDiskStamp(Record.Stamp);
    File->LockFile();
    SetDataChangedFlag(true);
    // Until it is saved the work is still only in the copy: kept, and
    // offered again should this run end first.
    FRecoveryCopy = Record.Copy;
    kr::WriteRecoveryRecord(RecoveryCopyMarker(), Record);
    FFileOpenAtCrash.clear();
    UpdateFileInformation(false);
    return true;
}

QString TUI::KeepRecoveryCopy(bool FolderReachable)
{
    TFile* File = Current->MyFile();
    if (!File)
        return {};
    // Beside the backups; when they are kept beside the file and its folder
    // is out of reach, in the settings folder.
    QStringList Folders;
    const QString Backups = Karvell->Options().BackupsPath();
    if (!Backups.isEmpty())
        Folders << Backups;
    else if (FolderReachable)
        Folders << QFileInfo(File->Filename()).absolutePath();
    if (FKR && !FKR->SettingsFolder().isEmpty())
        Folders << QDir(FKR->SettingsFolder()).filePath(QStringLiteral("Recovery"));
    StopCalcThread(true);
    const QString Copy = kr::WriteRecoveryCopy(*File, Folders);
    UpdateTotals(false);
    if (Copy.isEmpty())
        return {};
    if (!FRecoveryCopy.isEmpty() && FRecoveryCopy != Copy)
        kr::Files().Remove(FRecoveryCopy);
    FRecoveryCopy = Copy;
    kr::WriteRecoveryRecord(RecoveryCopyMarker(), {Copy, File->Filename(), File->DiskStamp()});
    return Copy;
}

void TUI::DiscardRecoveryCopy()
{
    FAutoSaveWarned = false;
    // What the status bar said of the autosave holds no more.
    if (std::exchange(FAutoSaveBlocked, false))
        ShowStatus(QString());
    if (FRecoveryCopy.isEmpty())
        return;
    kr::Files().Remove(FRecoveryCopy);
    if (const QString Marker = RecoveryCopyMarker(); !Marker.isEmpty())
        kr::Files().Remove(Marker);
    FRecoveryCopy.clear();
}

void TUI::AutoSaveCannotWrite(const QString& Reason, const QString& Advice, bool FolderReachable)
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
    if (Reason.isEmpty() || FAutoSaveWarned)
        return;
    FAutoSaveWarned = true;
    AudioEngine().PlayError();
    const QString Kept =
        Copy.isEmpty()
            ? QStringLiteral("Karvell could not keep a recovery copy of your changes either: they are only in this "
                             "window until you save them.")
            : QStringLiteral("Your changes are kept in the recovery copy ") + QDir::toNativeSeparators(Copy) +
                  QStringLiteral(" until you save them; should Karvell close before then, it offers them to you "
                                 "at its next start.");
    Prompt().ShowMessage(QStringLiteral("Karvell could not autosave ") + QDir::toNativeSeparators(Name) +
                             QStringLiteral(": ") + Reason + QStringLiteral(".\r\n\r\n") + Kept +
                             QStringLiteral("\r\n\r\n") + Advice,
                         TPromptKind::Warning);
}
