// The case file's hub in the running application: the settings a save or an
// open reads come from the local settings of the application object, and the
// saved-file records go to the undo journal.
#pragma once

#include "core/casefile/filehub.h"

class TFileUI final : public TFileUIService
{
public:
    TFileUI() = default;

    bool LockFiles() const override;
    bool VerifySavedFiles() const override;
    int NoOfBackups() const override;
    QString BackupsPath() const override;
    TDocsTagType DocsTagType() const override;
    QString DocsTagPhrase() const override;

    void UpdateSavedFile(TUpdateSavedFile What, const QString& OldName, double FileDate,
                         const QString& NewName) override;
    void AddFileSaveEntry(const QString& Description, const QString& FileName, double FileDate) override;
    void LoadBackupFiles(const QString& BackupStem, int NoOfBackups) override;
    // The hourglass over every window, and the list window, while a
    // widgets application runs.
    void SetBusyCursor(bool Busy) override;
    void ShowList(const QString& Caption, const QStringList& Lines, int Width, int Height,
                  const QString& HelpTopic) override;

private:
    static bool HistoryOn();
};
