// The case file's hub in the running application.

#include "app/filehubservice.h"

#include "core/casefile/kroptions.h"
#include "core/casefile/useredit.h"
#include "core/framework/karvell.h"
#include "windows/case/listform.h"

#include <QtWidgets/QApplication>

// The settings are read afresh at each call and not kept here, so a changed setting counts from
// the next save or open. The application object must exist by then.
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

// With the history off the journal stays empty: saves, backups and the
// backups found on opening are not journalled either.
bool TFileUI::HistoryOn()
{
    return Karvell->Options().EnableHistory();
}

void TFileUI::UpdateSavedFile(TUpdateSavedFile What, const QString& OldName, double FileDate, const QString& NewName)
{
    // With history off the record is dropped, not held back: switching history on later does not
    // bring it in.
    if (!HistoryOn())
        return;
    TUserEdit::UpdateSavedFile(What, OldName, FileDate, NewName);
}

void TFileUI::AddFileSaveEntry(const QString& Description, const QString& FileName, double FileDate)
{
    if (!HistoryOn())
        return;
    TUserEdit::AddFileSaveEntry(Description, FileName, FileDate);
}

void TFileUI::LoadBackupFiles(const QString& BackupStem, int NoOfBackups)
{
    if (!HistoryOn())
        return;
    TUserEdit::LoadBackupFiles(BackupStem, NoOfBackups);
}

void TFileUI::SetBusyCursor(bool Busy)
{
    // The cast gives null both without an application object and with one that has no widgets, so
    // a console run passes through untouched.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    // Qt stacks override cursors, so each call with true needs its own call with false: after two
    // of the first and one of the second the hourglass still shows.
    if (Busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TFileUI::ShowList(const QString& Caption, const QStringList& Lines, int Width, int Height,
                       const QString& HelpTopic)
{
    // The base service gets the list first, even when no window can be shown.
    TFileUIService::ShowList(Caption, Lines, Width, Height, HelpTopic);
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    // The list is read with the normal cursor.
    const bool Busy = QApplication::overrideCursor() != nullptr;
    // The arrow is pushed on top of the hourglass, so taking it off afterwards brings the
    // hourglass back.
    if (Busy)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    TkrListForm::ShowList(Caption, Lines, Width, Height, HelpTopic, QApplication::activeWindow());
    if (Busy)
        QApplication::restoreOverrideCursor();
}
