// What the program leaves behind when it dies: a report with the version,
// what went wrong (the signal, or the exception that nobody caught) and the
// call stack, written to a file of the crash reports folder. At the next
// start the newest report not yet offered is offered to the user.
#pragma once

#include <QtCore/QString>

#include <functional>

namespace kr {

// The folder of the reports: "Crash Reports" in the user's data folder.
QString CrashReportFolder();
// Installs the handlers for the fatal signals and for std::terminate; the
// report of this run goes to Folder (made now). After the report the
// signal's default action ends the process.
void InstallCrashHandler(const QString& Folder);
// The report file this run would write ("" before installation).
QString CrashReportPath();
// The newest report in Folder not offered before, marked as offered; empty
// when there is none.
QString TakePendingCrashReport(const QString& Folder);

// The case file open now, written down in Marker (FileName empty: none, the
// marker removed; Marker empty: nothing), so that when this run ends
// without closing it the next start can offer it again.
void RecordOpenFile(const QString& Marker, const QString& FileName);
// The file Marker names, when it still is a file; the marker is removed, so
// it is offered once.
QString TakeFileOpenAtCrash(const QString& Marker);

// A request to end from outside (SIGTERM, SIGHUP, SIGINT: a logout or a
// shutdown) is handed to the event loop, which calls OnRequest there, so
// that the program closes as if the user had closed it: the file unlocked,
// the settings saved. Installed once; later calls change the callback.
void InstallTerminationHandler(std::function<void()> OnRequest);

} // namespace kr
