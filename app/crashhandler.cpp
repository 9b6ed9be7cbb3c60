/*
 * Writes the crash report, offers it at a later start, remembers the open case file and turns
 * termination signals into a callback. InstallCrashHandler fills static buffers that the fatal
 * paths, a signal or std::terminate, later write out through CrashReport. Termination signals take
 * another way: the handler writes a byte to a socket pair and a notifier runs the callback from
 * the event loop. Markers on disk carry state from one run to the next.
 */
#include "app/crashhandler.h"

#include "core/framework/appversion.h"
#include "core/framework/filesystem.h"
#include "writers/officeconverter.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QCoreApplication>
#include <QtCore/QSocketNotifier>
#include <QtCore/QStandardPaths>

#include <csignal>
#include <cstring>
#include <exception>

#include <execinfo.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Everything the handlers need is made at installation: a signal handler
// may not allocate.
char CrashPath[4096];
char CrashHeader[512];
// Set by the first report and not cleared, so a second fault, even one raised while the stack is
// being written, adds nothing and cannot recurse.
volatile sig_atomic_t CrashWriting = 0;
constexpr int CrashSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};

void CrashWrite(int Fd, const char* Text) { (void)!::write(Fd, Text, std::strlen(Text)); }

const char* CrashSignalName(int Signal)
{
    switch (Signal) {
    case SIGSEGV: return "SIGSEGV (invalid memory access)";
    case SIGABRT: return "SIGABRT (abort)";
    case SIGFPE: return "SIGFPE (arithmetic error)";
    case SIGILL: return "SIGILL (illegal instruction)";
    case SIGBUS: return "SIGBUS (bus error)";
    default: return "signal";
    }
}

// The report: header, what happened, the stack. Only calls that are safe
// inside a signal handler.
void CrashReport(const char* What, const char* Detail)
{
    if (CrashWriting)
        return;
    CrashWriting = 1;
    // The file is created only here, so a run that does not crash leaves no report. Mode 0600
    // keeps it to the user's own account.
    const int Fd = ::open(CrashPath, O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (Fd < 0)
        return;
    CrashWrite(Fd, CrashHeader);
    CrashWrite(Fd, What);
    if (Detail && *Detail) {
        CrashWrite(Fd, ": ");
        CrashWrite(Fd, Detail);
    }
    CrashWrite(Fd, "\n\nCall stack:\n");
    void* Frames[128];
    const int Count = backtrace(Frames, 128);
    backtrace_symbols_fd(Frames, Count, Fd);
    ::close(Fd);
}

void CrashSignalHandler(int Signal)
{
    // A conversion under way would outlive the program.
    kr::TOfficeConverter::EndRunningConversions();
    CrashReport("Fatal signal", CrashSignalName(Signal));
    std::signal(Signal, SIG_DFL);
    // The signal is blocked while its own handler runs, so this raise takes effect on return, when
    // the default action ends the process with the original signal as its cause.
    std::raise(Signal);
}

void CrashTerminateHandler()
{
    kr::TOfficeConverter::EndRunningConversions();
    const char* Detail = "unknown exception";
    if (const std::exception_ptr Current = std::current_exception()) {
        // Rethrowing is the way to reach what() from an exception_ptr. The report is written
        // inside the catch because Detail may point into the exception.
        try {
            std::rethrow_exception(Current);
        } catch (const std::exception& E) {
            Detail = E.what();
            CrashReport("Uncaught exception", Detail);
        } catch (...) {
            CrashReport("Uncaught exception", Detail);
        }
    } else {
        CrashReport("Terminated", "no exception");
    }
    // With the default action back, abort ends the process directly instead of entering
    // CrashSignalHandler.
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

// The signal handler only writes a byte; the event loop reads it.
int TerminationPipe[2] = {-1, -1};
std::function<void()>* TerminationCallback = nullptr;

void TerminationSignalHandler(int)
{
    const char Byte = 1;
    (void)!::write(TerminationPipe[1], &Byte, 1);
}

QString CrashOfferedMarker(const QString& Report) { return Report + QStringLiteral(".offered"); }

} // namespace

namespace kr {

QString CrashReportFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Karvell/Crash Reports");
}

void InstallCrashHandler(const QString& Folder)
{
    QDir().mkpath(Folder);
    // The process number keeps two copies started within the same second from sharing a report.
    const QString Path = QDir(Folder).filePath(QStringLiteral("Karvell crash %1 %2.txt")
                                                   .arg(QDateTime::currentDateTime().toString(u"yyyy-MM-dd hhmmss"))
                                                   .arg(::getpid()));
    const QByteArray Name = QFile::encodeName(Path);
    // Copying at most one byte less than the buffer leaves the last byte of the zeroed static
    // array as the terminator, so a longer path is cut at 4095 bytes.
    std::strncpy(CrashPath, Name.constData(), sizeof CrashPath - 1);
    const QByteArray Header = (QStringLiteral("Karvell ") + kr::AppVersion() + QStringLiteral("\nStarted ") +
                               QDateTime::currentDateTime().toString(Qt::ISODate) + QStringLiteral("\n\n"))
                                  .toUtf8();
    std::strncpy(CrashHeader, Header.constData(), sizeof CrashHeader - 1);
    // The first call loads what the stack walk needs, so that it does not
    // load it inside a handler.
    void* Frames[4];
    backtrace(Frames, 4);
    struct sigaction Action = {};
    Action.sa_handler = CrashSignalHandler;
    sigemptyset(&Action.sa_mask);
    // The handler is dropped on entry, so the same signal raised again meets the default action
    // and not this handler.
    Action.sa_flags = SA_RESETHAND;
    for (int Signal : CrashSignals)
        sigaction(Signal, &Action, nullptr);
    std::set_terminate(CrashTerminateHandler);
}

void InstallTerminationHandler(std::function<void()> OnRequest)
{
    // Static because the notifier's lambda reaches it through TerminationCallback long after this
    // call has returned.
    static std::function<void()> Callback;
    Callback = std::move(OnRequest);
    TerminationCallback = &Callback;
    // The pair exists from the first call on, so a later call changes only the callback. A second
    // notifier on the same socket would compete for the same byte.
    if (TerminationPipe[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, TerminationPipe) != 0)
        return;
    // The notifier is a child of the application object, which must therefore exist before the
    // first call.
    auto* Notifier = new QSocketNotifier(TerminationPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(Notifier, &QSocketNotifier::activated, Notifier, [] {
        char Byte = 0;
        (void)!::read(TerminationPipe[0], &Byte, 1);
        if (TerminationCallback && *TerminationCallback)
            (*TerminationCallback)();
    });
    struct sigaction Action = {};
    Action.sa_handler = TerminationSignalHandler;
    sigemptyset(&Action.sa_mask);
    // System calls interrupted by the signal are restarted where the system allows it, so work
    // under way carries on until the event loop runs the callback.
    Action.sa_flags = SA_RESTART;
    for (int Signal : {SIGTERM, SIGHUP, SIGINT})
        sigaction(Signal, &Action, nullptr);
}

void RecordOpenFile(const QString& Marker, const QString& FileName)
{
    if (Marker.isEmpty())
        return;
    if (FileName.isEmpty())
        kr::Files().Remove(Marker);
    else
        kr::ReplaceIfChanged(Marker, FileName.toUtf8());
}

QString TakeFileOpenAtCrash(const QString& Marker)
{
    if (Marker.isEmpty())
        return {};
    QFile In(Marker);
    if (!In.open(QIODevice::ReadOnly))
        return {};
    // A path, never more than a few hundred bytes: anything longer is not
    // a marker this program wrote.
    const QByteArray Text = In.read(65536);
    In.close();
    // Removed before the name is checked, so a name that is empty, relative or no longer a file is
    // not tried again at the next start.
    kr::Files().Remove(Marker);
    const QString Name = QString::fromUtf8(Text);
    if (Name.isEmpty() || !QFileInfo(Name).isAbsolute() || !QFileInfo(Name).isFile())
        return {};
    return Name;
}

QString CrashReportPath() { return QFile::decodeName(CrashPath); }

QString TakePendingCrashReport(const QString& Folder)
{
    // Sorting by time puts the newest first, and the pattern passes over the ".txt.offered"
    // markers.
    const QFileInfoList Reports = QDir(Folder).entryInfoList({QStringLiteral("Karvell crash *.txt")}, QDir::Files,
                                                             QDir::Time);
    for (const QFileInfo& Report : Reports) {
        const QString Path = Report.absoluteFilePath();
        if (QFileInfo::exists(CrashOfferedMarker(Path)) || Path == CrashReportPath())
            continue;
        // Opening for writing creates an empty file whose existence alone is the mark. If that
        // fails the report is still returned, and may be offered again.
        QFile Marker(CrashOfferedMarker(Path));
        if (Marker.open(QIODevice::WriteOnly))
            Marker.close();
        return Path;
    }
    return {};
}

} // namespace kr
