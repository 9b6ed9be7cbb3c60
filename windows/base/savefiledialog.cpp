#include "windows/base/savefiledialog.h"

#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtWidgets/QLineEdit>

QString kr::NameWithExtension(const QString& Name, const QString& Ext)
{
    if (Ext.isEmpty() || Name.endsWith(Ext, Qt::CaseInsensitive))
        return Name;
    return Name + Ext;
}

QString kr::FilterExtension(const QString& Entry)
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

kr::TSaveFileDialog::TSaveFileDialog(QWidget* Parent, const QString& Directory, const QString& Filter)
    : QFileDialog(Parent, QString(), Directory, Filter)
{
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setDefaultSuffix(FilterExtension(selectedNameFilter()));
    connect(this, &QFileDialog::filterSelected, this, [this](const QString& Entry) {
        if (!FFixed)
            setDefaultSuffix(FilterExtension(Entry));
    });
}

void kr::TSaveFileDialog::SetExtension(const QString& Ext)
{
    FFixed = !Ext.isEmpty();
    setDefaultSuffix(FFixed ? Ext : FilterExtension(selectedNameFilter()));
}

QString kr::TSaveFileDialog::ChosenFile() const
{
    const QStringList Files = selectedFiles();
    if (result() != QDialog::Accepted || Files.isEmpty())
        return {};
    // A dialog of the desktop's own may not have come through accept with
    // the name whole.
    const QString Name = Files.first();
    if (defaultSuffix().isEmpty() || QFileInfo(Name).isDir())
        return Name;
    return NameWithExtension(Name, u'.' + defaultSuffix());
}

void kr::TSaveFileDialog::accept()
{
    const QString Ext = defaultSuffix();
    const QStringList Typed = selectedFiles();
    if (!Ext.isEmpty() && Typed.size() == 1 && !Typed.first().isEmpty() && !QFileInfo(Typed.first()).isDir()) {
        const QString Whole = NameWithExtension(Typed.first(), u'.' + Ext);
        // The toolkit's own steps (the question about replacing a file
        // among them) go on under the whole name.
        // (Selecting a file leaves the name box alone while it has the
        // focus: the box itself takes the whole name.)
        if (Whole != Typed.first()) {
            if (auto* Box = findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); Box && Box->isVisible())
                Box->setText(Box->text() + Whole.mid(Typed.first().size()));
            else
                selectFile(Whole);
        }
    }
    QFileDialog::accept();
}
