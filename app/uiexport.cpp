// The hub's answers to an export's own dialogs.

#include "app/uiexport.h"

#include "app/filedialogs.h"
#include "app/uihub.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>

void kr::app::PrepareExportSaveDialog(QFileDialog& Dialog, const QString& FileName, const QString& Title,
                                      const QString& Filter)
{
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    Dialog.setFileMode(QFileDialog::AnyFile);
    Dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    Dialog.setSizeGripEnabled(true);
    if (!Title.isEmpty())
        Dialog.setWindowTitle(Title);
    const QString Filters = DialogFilter(Filter);
    Dialog.setNameFilters(Filters.split(QStringLiteral(";;")));
    const QFileInfo Info(FileName);
    Dialog.setDirectory(Info.absolutePath());
    Dialog.selectFile(Info.fileName());
    // The extension the proposed name has is kept when the user types a
    // name without one.
    Dialog.setDefaultSuffix(Info.suffix());
}

bool kr::app::ExecExportSaveDialog(QWidget* Parent, QString& FileName, const QString& Title, const QString& Filter)
{
    QFileDialog Dialog(Parent);
    PrepareExportSaveDialog(Dialog, FileName, Title, Filter);
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
        return false;
    FileName = Dialog.selectedFiles().first();
    return true;
}

bool TUI::SaveExportFileDialog(QString& FileName, const QString& Title, const QString& Filter)
{
    return kr::app::ExecExportSaveDialog(QApplication::activeWindow(), FileName, Title, Filter);
}
