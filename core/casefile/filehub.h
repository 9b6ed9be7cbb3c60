// What the case file needs of the command hub and the local settings while it
// is opened, saved and locked: the settings it reads (locking, verification,
// backups, document tags), the journal's record of saved files, and the time
// recording and autosave that a save pauses.
//
// The application installs the real hub, which answers the settings from
// Karvell->Options() and passes the journal calls to the undo journal. Until
// then, and in tests, a headless one answers with the settings' defaults,
// which a test may change, and records nothing.
// Call sites read FileUI->LockFiles(), as they read UI->ChangeData().
#pragma once

#include "core/casefile/fileoptions.h"
#include "core/casefile/savedfiles.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>


class TFileUIService
{
public:
    TFileUIService();
    virtual ~TFileUIService();
    TFileUIService(const TFileUIService&) = delete;
    TFileUIService& operator=(const TFileUIService&) = delete;

    // Local settings (defaults: no locking, no verification, 10 backups in
    // the file's own folder, lower-case Roman tags in " (^1)").
    virtual bool LockFiles() const { return FLockFiles; }
    void SetLockFiles(bool Value) { FLockFiles = Value; }
    virtual bool VerifySavedFiles() const { return FVerifySavedFiles; }
    void SetVerifySavedFiles(bool Value) { FVerifySavedFiles = Value; }
    virtual int NoOfBackups() const { return FNoOfBackups; }
    void SetNoOfBackups(int Value) { FNoOfBackups = Value; }
    // Empty: beside the case file.
    virtual QString BackupsPath() const { return FBackupsPath; }
    void SetBackupsPath(const QString& Value) { FBackupsPath = Value; }
    virtual TDocsTagType DocsTagType() const { return FDocsTagType; }
    void SetDocsTagType(TDocsTagType Value) { FDocsTagType = Value; }
    virtual QString DocsTagPhrase() const { return FDocsTagPhrase; }
    void SetDocsTagPhrase(const QString& Value) { FDocsTagPhrase = Value; }

    // The journal: a saved file was renamed or deleted by the backup
    // rotation (FileDate is the file's modification time as a day count);
    // a save added a file-save entry for the file written.
    virtual void UpdateSavedFile(TUpdateSavedFile What, const QString& OldName, double FileDate,
                                 const QString& NewName);
    virtual void AddFileSaveEntry(const QString& Description, const QString& FileName, double FileDate);
    // A file was opened: its backups (BackupStem followed by "01", "02"...)
    // join the journal as earlier saves.
    virtual void LoadBackupFiles(const QString& BackupStem, int NoOfBackups);

    // Importing a version-2 file: the hourglass cursor while it runs, the
    // hub's update bracket around the conversion, the status bar's text,
    // and the modal read-only list of its errors and warnings (a caption,
    // the lines, the window's size and its help topic). The headless hub
    // keeps the last status and list for tests to read.
    virtual void SetBusyCursor(bool Busy);
    virtual void BeginUpdate();
    virtual void EndUpdate();
    virtual void ShowStatus(const QString& Text);
    virtual void ShowList(const QString& Caption, const QStringList& Lines, int Width, int Height,
                          const QString& HelpTopic);
    const QString& LastStatus() const { return FLastStatus; }
    const QString& LastListCaption() const { return FLastListCaption; }
    const QStringList& LastList() const { return FLastList; }
    void ClearLastList();
    // The address that messages about damaged files ask users to send them to.
    virtual QString SupportEmail() const { return FSupportEmail; }
    void SetSupportEmail(const QString& Value) { FSupportEmail = Value; }

    // Time recording and autosave around a save or a load.
    virtual void StartRecordingTime();
    virtual void StopRecordingTime();
    virtual void StartAutoSave();

private:
    bool FLockFiles = false;
    bool FVerifySavedFiles = false;
    int FNoOfBackups = 10;
    QString FBackupsPath;
    TDocsTagType FDocsTagType = dttRomanLower;
    QString FDocsTagPhrase = QStringLiteral(" (^1)");
    QString FSupportEmail = QStringLiteral("support@karvell.co.uk");
    QString FLastStatus;
    QString FLastListCaption;
    QStringList FLastList;
};

struct TFileUIAccess
{
    TFileUIService* operator->() const;
    TFileUIService& operator*() const { return *operator->(); }
};
inline constexpr TFileUIAccess FileUI{};

// Installs Service (not owned) and returns the one it replaces; nullptr
// restores the headless hub.
TFileUIService* InstallFileUIService(TFileUIService* Service);
