#include "app/filedialogs.h"

#include <QtCore/QRegularExpression>
#include <QtWidgets/QFileDialog>

QString DialogFilter(const QString& Filter)
{
    const QStringList Parts = Filter.split(u'|');
    QStringList Entries;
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

QString DefaultSuffix(const QString& Entry)
{
    const qsizetype Open = Entry.lastIndexOf(u'(');
    const qsizetype Close = Entry.lastIndexOf(u')');
    if (Open < 0 || Close < Open)
        return {};
    const QString First = Entry.mid(Open + 1, Close - Open - 1).split(u' ', Qt::SkipEmptyParts).value(0);
    static const QRegularExpression Plain(QStringLiteral("^\\*\\.([A-Za-z0-9_]+)$"));
    const QRegularExpressionMatch Match = Plain.match(First);
    return Match.hasMatch() ? Match.captured(1) : QString();
}

bool TQtFileDialogs::SaveFile(const QString& Filter, int FilterIndex, const QString& Folder, QString& Name)
{
    QFileDialog Dialog(FParent, QString(), Name.isEmpty() ? Folder : Name, DialogFilter(Filter));
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList Filters = DialogFilter(Filter).split(QStringLiteral(";;"));
    if (FilterIndex >= 0 && FilterIndex < Filters.size())
        Dialog.selectNameFilter(Filters.at(FilterIndex));
    // A name typed without an extension gets the chosen filter's before the
    // dialog checks it, so that replacing an existing file of that full
    // name is asked about.
    Dialog.setDefaultSuffix(DefaultSuffix(Dialog.selectedNameFilter()));
    QObject::connect(&Dialog, &QFileDialog::filterSelected, &Dialog,
                     [&Dialog](const QString& Entry) { Dialog.setDefaultSuffix(DefaultSuffix(Entry)); });
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty())
        return false;
    Name = Dialog.selectedFiles().first();
    return true;
}
