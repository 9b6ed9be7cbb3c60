#include "app/commandline.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <cstdlib>

namespace {

// The name as the system resolves it: a ".." after a linked folder leads to
// the parent of the folder the link names, not back to where the link is,
// so the folders up to the last ".." are resolved as the system walks them.
// The rest is kept as given (a linked case file keeps its link's name; a
// save writes through it). A path the system cannot walk is cleaned as
// text: there is nothing there to open, and the load says so.
QString SystemPath(const QString& Argument)
{
    const QString Path = QDir::isAbsolutePath(Argument) ? Argument : QDir::currentPath() + u'/' + Argument;
    const QStringList Steps = Path.split(u'/');
    const qsizetype LastUp = Steps.lastIndexOf(QStringLiteral(".."));
    if (LastUp < 0)
        return QDir::cleanPath(Path);
    const QString Walked = Steps.mid(0, LastUp + 1).join(u'/');
    char* Real = ::realpath(QFile::encodeName(Walked).constData(), nullptr);
    if (!Real)
        return QDir::cleanPath(Path);
    const QString Resolved = QFile::decodeName(Real);
    std::free(Real);
    const QStringList Rest = Steps.mid(LastUp + 1);
    return QDir::cleanPath(Rest.isEmpty() ? Resolved : Resolved + u'/' + Rest.join(u'/'));
}

} // namespace

TCommandLine ParseCommandLine(const QStringList& Arguments)
{
    TCommandLine Line;
    for (qsizetype I = 1; I < Arguments.size(); ++I) {
        const QString& Argument = Arguments.at(I);
        const auto Is = [&Argument](const char* Switch) {
            return Argument.compare(QLatin1String(Switch), Qt::CaseInsensitive) == 0;
        };
        if (Is("/multi"))
            Line.Multi = true;
        else if (Is("/brevane"))
            Line.Brevane = true;
        else if (Is("/basicbill"))
            Line.BasicBill = true;
        else if (Is("/noalphablend"))
            Line.NoAlphaBlend = true;
        else if (Line.CaseFile.isEmpty() && !Argument.trimmed().isEmpty())
            Line.CaseFile = SystemPath(Argument);
    }
    return Line;
}
