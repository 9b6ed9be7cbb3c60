// The case file's hub in the running application.

#include "app/filehubservice.h"

#include "core/casefile/kroptions.h"
#include "core/casefile/useredit.h"
#include "core/framework/karvell.h"

bool TFileUI::LockFiles() const
{
    return Karvell->Options().LockFiles();
}

bool TFileUI::VerifySavedFiles() const
{
    return Karvell->Options().VerifySavedFiles();
}

int TFileUI::NoOfBackups() const
{
    return Karvell->Options().NoOfBackups();
}

QString TFileUI::BackupsPath() const
{
    return Karvell->Options().BackupsPath();
}

TDocsTagType TFileUI::DocsTagType() const
{
    return Karvell->Options().DocsTagType();
}

QString TFileUI::DocsTagPhrase() const
{
    return Karvell->Options().DocsTagPhrase();
}

void TFileUI::UpdateSavedFile(TUpdateSavedFile What, const QString& OldName, double FileDate, const QString& NewName)
{
    TUserEdit::UpdateSavedFile(What, OldName, FileDate, NewName);
}

void TFileUI::AddFileSaveEntry(const QString& Description, const QString& FileName, double FileDate)
{
    TUserEdit::AddFileSaveEntry(Description, FileName, FileDate);
}

void TFileUI::LoadBackupFiles(const QString& BackupStem, int NoOfBackups)
{
    TUserEdit::LoadBackupFiles(BackupStem, NoOfBackups);
}
