/*
 * Moves an unreadable settings file out of the way under a time-stamped name and words the result
 * for the user. KeepAsideSaying relies on KeepAside giving an empty path for each kind of failure.
 */
#include "core/framework/keepaside.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

QString kr::KeepAside(const QString& FileName)
{
    const QFileInfo Info(FileName);
    if (!Info.isFile())
        return QString();
    const QString Stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hhmmss"));
    const QString Suffix = Info.suffix().isEmpty() ? QString() : QLatin1Char('.') + Info.suffix();
    // The stem keeps all but the last suffix: "a.b.ini" becomes "a.b (unreadable <stamp>).ini".
    const QString Stem = Info.dir().filePath(Info.completeBaseName() + QStringLiteral(" (unreadable ") + Stamp);
    // The first try has no number; the second ends in " 2)", and the last in " 999)".
    for (int N = 1; N < 1000; ++N) {
        const QString Candidate =
            Stem + (N == 1 ? QString() : QLatin1Char(' ') + QString::number(N)) + QLatin1Char(')') + Suffix;
        if (QFileInfo::exists(Candidate))
            continue;
        // The first free name settles it: a failed rename is not tried again with another number.
        return QFile::rename(FileName, Candidate) ? Candidate : QString();
    }
    return QString();
}

QString kr::KeepAsideSaying(const QString& FileName, const QString& Message)
{
    const QString Aside = KeepAside(FileName);
    if (Aside.isEmpty())
        return Message + QStringLiteral(" The file \"") + QDir::toNativeSeparators(FileName) +
               QStringLiteral("\" could not be kept aside and will be written over when the settings are next "
                              "saved.");
    return Message + QStringLiteral(" The file as it was is kept as \"") + QDir::toNativeSeparators(Aside) +
           QStringLiteral("\".");
}
