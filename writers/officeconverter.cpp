#include "writers/officeconverter.h"

#include "core/framework/busymessage.h"
#include "core/framework/filesystem.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>

#include <algorithm>
#include <array>
#include <atomic>
#include <limits>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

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

namespace {

// The process groups of the conversions running now. The program's exit
// and its crash handler end them without reaching any converter, so they
// are kept where a signal handler can read them without a lock.
constexpr std::size_t MaxRunningConversions = 16;
std::array<std::atomic<pid_t>, MaxRunningConversions> RunningConversionGroups{};

// One started run of the program: its process group is known while it
// lives, and ended (every process in it) when it goes, however the run
// ends. LibreOffice leaves processes of its own behind when its first one
// is stopped alone.
class TConversionGroup
{
public:
    explicit TConversionGroup(pid_t Group) : FGroup(Group)
    {
        for (std::atomic<pid_t>& Slot : RunningConversionGroups) {
            pid_t Free = 0;
            if (Slot.compare_exchange_strong(Free, Group)) {
                FSlot = &Slot;
                break;
            }
        }
    }
    ~TConversionGroup()
    {
        End();
        if (FSlot)
            FSlot->store(0);
    }
    TConversionGroup(const TConversionGroup&) = delete;
    TConversionGroup& operator=(const TConversionGroup&) = delete;

    void End() const
    {
        if (FGroup > 0)
            ::kill(-FGroup, SIGKILL);
    }

private:
    pid_t FGroup;
    std::atomic<pid_t>* FSlot = nullptr;
};

} // namespace

void TOfficeConverter::EndRunningConversions() noexcept
{
    for (std::atomic<pid_t>& Slot : RunningConversionGroups)
        if (const pid_t Group = Slot.load(); Group > 0)
            ::kill(-Group, SIGKILL);
}

qint64 TOfficeConverter::TimeLimit(qint64 Bytes, qsizetype Count) const
{
    // Each document may take the whole time of a small one, and every
    // megabyte its share on top: a bill of tens of thousands of items is
    // tens of megabytes, and takes LibreOffice a minute or more.
    constexpr qint64 Megabyte = 1 << 20;
    const qint64 Base = qint64(std::max(0, FTimeout)) * std::max<qsizetype>(1, Count);
    const qint64 PerMegabyte = std::max(0, FTimeoutPerMegabyte);
    const qint64 MaxBytes = std::numeric_limits<qint64>::max() / 4 / std::max<qint64>(1, PerMegabyte);
    return Base + std::min(std::max<qint64>(0, Bytes), MaxBytes) * PerMegabyte / Megabyte;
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

    // The profile's URL fully percent-encoded: LibreOffice does not take a
    // blank or a non-ASCII letter of a folder name as they are (it waits
    // until it is stopped).
    QStringList Arguments{
        QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(Profile).toString(QUrl::FullyEncoded),
        QStringLiteral("--headless"), QStringLiteral("--norestore"),
        QStringLiteral("--nolockcheck"), QStringLiteral("--nodefault"),
        QStringLiteral("--convert-to"), Filter, QStringLiteral("--outdir"), OutDir};
    Arguments += Sources;
    qint64 Bytes = 0;
    for (const QString& Source : Sources)
        Bytes += std::max<qint64>(0, QFileInfo(Source).size());
    const qint64 Timeout = TimeLimit(Bytes, Sources.size());
    const QString Names = Sources.size() == 1 ? QFileInfo(Sources.first()).fileName()
                                              : QStringLiteral("%1 documents").arg(Sources.size());
    QProcess Process;
    Process.setProcessChannelMode(QProcess::MergedChannels);
    // LibreOffice's own temporary files inside the run's folder, so they go
    // with it even when the run is stopped.
    const QString Temp = WorkDir + QStringLiteral("/tmp");
    QDir().mkpath(Temp);
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    Environment.insert(QStringLiteral("TMPDIR"), Temp);
    Process.setProcessEnvironment(Environment);
    // A process group of its own, so that every process the program starts
    // can be ended with it.
    Process.setChildProcessModifier([] { ::setpgid(0, 0); });
    Process.start(FProgram, Arguments);
    if (!Process.waitForStarted(int(std::min<qint64>(Timeout, std::numeric_limits<int>::max()))))
        return {false, QStringLiteral("LibreOffice could not be started (%1).").arg(Process.errorString())};
    const TConversionGroup Group(pid_t(Process.processId()));

    // Waits in short steps, so the windows keep painting and the user can
    // cancel.
    bool Cancelled = false;
    bool TimedOut = false;
    {
        TBusyWaitScope Wait;
        QElapsedTimer Clock;
        Clock.start();
        while (Process.state() != QProcess::NotRunning && !Process.waitForFinished(50)) {
            if (Process.state() == QProcess::NotRunning)
                break;
            if (!Wait.ContinueWaiting()) {
                Cancelled = true;
                break;
            }
            if (Clock.hasExpired(Timeout)) {
                TimedOut = true;
                break;
            }
        }
    }
    if (Cancelled || TimedOut) {
        Group.End();
        Process.kill();
        Process.waitForFinished(5000);
        if (Cancelled)
            return {false, QStringLiteral("The conversion of \"%1\" was cancelled.").arg(Names), true};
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

// Replaces Output by the converted document Made: written beside it,
// flushed and renamed over it, so the old file stays whole until the new
// one is complete.
TOfficeConverter::TResult ReplaceWith(const QString& Made, const QString& Output)
{
    QFile Source(Made);
    const bool Replaced = Source.open(QIODevice::ReadOnly) &&
                          DurableReplaceStream(Output, [&Source](const TByteSink& Sink) {
                              QByteArray Piece(1 << 16, Qt::Uninitialized);
                              for (;;) {
                                  const qint64 Read = Source.read(Piece.data(), Piece.size());
                                  if (Read <= 0)
                                      return Read == 0;
                                  if (!Sink(Piece.constData(), Read))
                                      return false;
                              }
                          });
    if (!Replaced)
        return {false, QStringLiteral("The converted document could not be written to \"%1\".").arg(Output)};
    return {true, QString()};
}

} // namespace

TOfficeConverter::TResult TOfficeConverter::Convert(const QString& Input, const QString& Output,
                                                    const QString& Filter) const
{
    return ConvertEach({Input}, {Output}, Filter);
}

TOfficeConverter::TResult TOfficeConverter::ConvertAll(const QStringList& Inputs, const QString& OutDir,
                                                       const QString& Filter) const
{
    QStringList Outputs;
    for (const QString& Input : Inputs)
        Outputs << QDir(OutDir).filePath(QFileInfo(Input).completeBaseName() + u'.' + Filter.section(u':', 0, 0));
    if (!Inputs.isEmpty())
        QDir().mkpath(OutDir);
    return ConvertEach(Inputs, Outputs, Filter);
}

TOfficeConverter::TResult TOfficeConverter::ConvertEach(const QStringList& Inputs, const QStringList& Outputs,
                                                        const QString& Filter) const
{
    if (!IsAvailable())
        return {false, NotInstalledMessage()};
    if (Inputs.isEmpty())
        return {true, QString()};
    if (Outputs.size() != Inputs.size())
        return {false, QStringLiteral("Every document to convert needs a file to be written.")};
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
    QStringList Made;
    for (qsizetype i = 0; i < Sources.size(); ++i) {
        Made << MadeDir + u'/' + Bases[i] + u'.' + Extension;
        if (!QFile::exists(Made.last()))
            return {false, QStringLiteral("LibreOffice could not convert \"%1\": %2")
                               .arg(QFileInfo(Sources[i]).fileName(),
                                    Ran.Error.isEmpty() ? QStringLiteral("no output") : Ran.Error)};
    }
    for (qsizetype i = 0; i < Made.size(); ++i)
        if (const TResult Moved = ReplaceWith(Made[i], Outputs[i]); !Moved.Ok)
            return Moved;
    return {true, QString()};
}

TOfficeConverter::TResult TOfficeConverter::ToPDF(const QString& Input, const QString& Output) const
{
    return Convert(Input, Output, QStringLiteral("pdf"));
}

TOfficeConverter::TResult TOfficeConverter::ToXLS(const QString& Input, const QString& Output) const
{
    return Convert(Input, Output, XLSFilter());
}

QString TOfficeConverter::XLSFilter() { return QStringLiteral("xls:MS Excel 97"); }

TOfficeConverter::TResult TOfficeConverter::ToCSV(const QString& Input, const QString& Output) const
{
    return Convert(Input, Output, CSVFilter());
}

QString TOfficeConverter::CSVFilter()
{
    // Comma, double quote, UTF-8 (76), from line 1.
    return QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1");
}

} // namespace kr
