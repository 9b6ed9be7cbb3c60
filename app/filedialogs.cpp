/*
 * Converts the commands' bar-separated filters to Qt's form and runs a modal open or save dialog
 * with them, writing to the caller's names only after the user accepts.
 */
#include "app/filedialogs.h"

#include "windows/base/savefiledialog.h"

#include <QtWidgets/QFileDialog>

QString DialogFilter(const QString& Filter)
{
    const QStringList Parts = Filter.split(u'|');
    QStringList Entries;
    // Reads name and patterns in pairs, so a last name without patterns is dropped: "A|*.a;*.b|C"
    // gives just "A (*.a *.b)".
    for (qsizetype I = 0; I + 1 < Parts.size(); I += 2) {
        const QString Patterns = QString(Parts.at(I + 1)).replace(u';', u' ');
        const QString& Name = Parts.at(I);
        Entries << (Name.contains(u'(') ? Name : Name + QStringLiteral(" (") + Patterns + u')');
    }
    return Entries.join(QStringLiteral(";;"));
}

bool TQtFileDialogs::OpenFiles(const QString& Filter, const QString& Folder, bool MustExist, bool Multi,
                               QStringList& Names)
{
    QFileDialog Dialog(FParent, QString(), Folder, DialogFilter(Filter));
    Dialog.setAcceptMode(QFileDialog::AcceptOpen);
    Dialog.setFileMode(Multi ? QFileDialog::ExistingFiles : MustExist ? QFileDialog::ExistingFile
                                                                       : QFileDialog::AnyFile);
    if (Dialog.exec() != QDialog::Accepted)
        return false;
    Names = Dialog.selectedFiles();
    return true;
}

bool TQtFileDialogs::SaveFile(const QString& Filter, int FilterIndex, const QString& Folder, QString& Name)
{
    kr::TSaveFileDialog Dialog(FParent, Name.isEmpty() ? Folder : Name, DialogFilter(Filter));
    // Splitting the converted text gives entries that match the dialog's own filters exactly; an
    // index outside them selects nothing.
    const QStringList Filters = DialogFilter(Filter).split(QStringLiteral(";;"));
    if (FilterIndex >= 0 && FilterIndex < Filters.size()) {
        Dialog.selectNameFilter(Filters.at(FilterIndex));
        Dialog.SetExtension(QString());
    }
    // Accepting without a file counts as a cancel, and Name keeps its value.
    if (Dialog.exec() != QDialog::Accepted || Dialog.ChosenFile().isEmpty())
        return false;
    Name = Dialog.ChosenFile();
    return true;
}
