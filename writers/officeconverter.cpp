#include "writers/officeconverter.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>

#include <algorithm>
#include <limits>

namespace kr {

namespace {

// Settings written into the private profile before LibreOffice starts.
QByteArray OfficeConverterProfile(bool Recalculate)
{
    QByteArray Xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
        "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n";
    if (Recalculate) {
        // 0: always recalculate on loading.
        for (const char* Key : {"OOXMLRecalcMode", "ODFRecalcMode"})
            Xml += QByteArray("<item oor:path=\"/org.openoffice.Office.Calc/Formula/Load\">"
                              "<prop oor:name=\"") + Key + "\" oor:op=\"fuse\"><value>0</value></prop></item>\n";
    }
    Xml += "</oor:items>\n";
    return Xml;
}

} // namespace

TOfficeConverter::TOfficeConverter()
{
    FProgram = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (FProgram.isEmpty())
        FProgram = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
}

bool TOfficeConverter::IsAvailable() const
{
    const QFileInfo Info(FProgram);
    return !FProgram.isEmpty() && Info.exists() && Info.isExecutable();
}

QString TOfficeConverter::NotInstalledMessage()
{
    return QStringLiteral("LibreOffice is not installed, so this document cannot be converted. "
                          "Install LibreOffice (Writer and Calc) and try again.");
}

TOfficeConverter::TResult TOfficeConverter::Run(const QStringList& Sources, const QString& Filter,
                                                const QString& WorkDir, QString& OutDir) const
{
    const QString Profile = WorkDir + QStringLiteral("/profile");
    OutDir = WorkDir + QStringLiteral("/out");
    QDir().mkpath(Profile + QStringLiteral("/user"));
    QDir().mkpath(OutDir);
    {
        QFile Settings(Profile + QStringLiteral("/user/registrymodifications.xcu"));
        if (Settings.open(QIODevice::WriteOnly))
            Settings.write(OfficeConverterProfile(FForceRecalculation));
    }

    QStringList Arguments{
        QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(Profile).toString(),
        QStringLiteral("--headless"), QStringLiteral("--norestore"),
        QStringLiteral("--nolockcheck"), QStringLiteral("--nodefault"),
        QStringLiteral("--convert-to"), Filter, QStringLiteral("--outdir"), OutDir};
    Arguments += Sources;
    // Each document may take the whole time of one conversion.
    const int Timeout = int(std::min<qint64>(qint64(FTimeout) * std::max<qsizetype>(1, Sources.size()),
                                             std::numeric_limits<int>::max()));
    const QString Names = Sources.size() == 1 ? QFileInfo(Sources.first()).fileName()
                                              : QStringLiteral("%1 documents").arg(Sources.size());
    QProcess Process;
    Process.setProcessChannelMode(QProcess::MergedChannels);
    Process.start(FProgram, Arguments);
    if (!Process.waitForStarted(Timeout))
        return {false, QStringLiteral("LibreOffice could not be started (%1).").arg(Process.errorString())};
    if (!Process.waitForFinished(Timeout)) {
        Process.kill();
        Process.waitForFinished(5000);
        return {false, QStringLiteral("LibreOffice did not finish converting \"%1\" within %2 seconds.")
                           .arg(Names).arg(Timeout / 1000)};
    }
    const QString Log = QString::fromLocal8Bit(Process.readAll()).trimmed();
    if (Process.exitStatus() != QProcess::NormalExit || Process.exitCode() != 0)
        return {false, QStringLiteral("LibreOffice could not convert \"%1\": %2")
                           .arg(Names, Log.isEmpty() ? QStringLiteral("no output") : Log)};
    return {true, Log};
}

namespace {

// Replaces Output by the converted document Made, through a file beside it.
TOfficeConverter::TResult ReplaceWith(const QString& Made, const QString& Output)
{
    QFile::remove(Output + QStringLiteral(".part"));
    if (!QFile::copy(Made, Output + QStringLiteral(".part")))
        return {false, QStringLiteral("The converted document could not be written to \"%1\".").arg(Output)};
    QFile::remove(Output);
    if (!QFile::rename(Output + QStringLiteral(".part"), Output)) {
        QFile::remove(Output + QStringLiteral(".part"));
        return {false, QStringLiteral("The converted document could not be written to \"%1\".").arg(Output)};
    }
    return {true, QString()};
}

} // namespace

TOfficeConverter::TResult TOfficeConverter::Convert(const QString& Input, const QString& Output,
                                                    const QString& Filter) const
{
    if (!IsAvailable())
        return {false, NotInstalledMessage()};
    const QFileInfo Source(Input);
    if (!Source.exists())
        return {false, QStringLiteral("The document \"%1\" to convert does not exist.").arg(Input)};
    QTemporaryDir Work;
    if (!Work.isValid())
        return {false, QStringLiteral("No temporary folder for the conversion could be made.")};
    QString OutDir;
    const TResult Ran = Run({Source.absoluteFilePath()}, Filter, Work.path(), OutDir);
    if (!Ran.Ok)
        return Ran;
    const QString Made = OutDir + u'/' + Source.completeBaseName() + u'.' + Filter.section(u':', 0, 0);
    if (!QFile::exists(Made))
        return {false, QStringLiteral("LibreOffice could not convert \"%1\": %2")
                           .arg(Source.fileName(), Ran.Error.isEmpty() ? QStringLiteral("no output") : Ran.Error)};
    return ReplaceWith(Made, Output);
}

TOfficeConverter::TResult TOfficeConverter::ConvertAll(const QStringList& Inputs, const QString& OutDir,
                                                       const QString& Filter) const
{
    if (!IsAvailable())
        return {false, NotInstalledMessage()};
    if (Inputs.isEmpty())
        return {true, QString()};
    QStringList Sources;
    QStringList Bases;
    for (const QString& Input : Inputs) {
        const QFileInfo Source(Input);
        if (!Source.exists())
            return {false, QStringLiteral("The document \"%1\" to convert does not exist.").arg(Input)};
        // Two documents of one name would make one output file.
        if (Bases.contains(Source.completeBaseName()))
            return {false, QStringLiteral("Two documents to convert are both named \"%1\".")
                               .arg(Source.completeBaseName())};
        Bases << Source.completeBaseName();
        Sources << Source.absoluteFilePath();
    }
    QTemporaryDir Work;
    if (!Work.isValid())
        return {false, QStringLiteral("No temporary folder for the conversion could be made.")};
    QString MadeDir;
    const TResult Ran = Run(Sources, Filter, Work.path(), MadeDir);
    if (!Ran.Ok)
        return Ran;
    const QString Extension = Filter.section(u':', 0, 0);
    QDir().mkpath(OutDir);
    for (qsizetype i = 0; i < Sources.size(); ++i) {
        const QString Name = Bases[i] + u'.' + Extension;
        if (!QFile::exists(MadeDir + u'/' + Name))
            return {false, QStringLiteral("LibreOffice could not convert \"%1\": %2")
                               .arg(QFileInfo(Sources[i]).fileName(),
                                    Ran.Error.isEmpty() ? QStringLiteral("no output") : Ran.Error)};
        const TResult Moved = ReplaceWith(MadeDir + u'/' + Name, QDir(OutDir).filePath(Name));
        if (!Moved.Ok)
            return Moved;
    }
    return {true, QString()};
}

TOfficeConverter::TResult TOfficeConverter::ToPDF(const QString& Input, const QString& Output) const
{
    return Convert(Input, Output, QStringLiteral("pdf"));
}

TOfficeConverter::TResult TOfficeConverter::ToXLS(const QString& Input, const QString& Output) const
{
    return Convert(Input, Output, QStringLiteral("xls:MS Excel 97"));
}

TOfficeConverter::TResult TOfficeConverter::ToCSV(const QString& Input, const QString& Output) const
{
    // Comma, double quote, UTF-8 (76), from line 1.
    return Convert(Input, Output, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1"));
}

} // namespace kr
