// The busy message: a caption and two lines shown while long work runs on the
// main thread (opening, saving and autosaving a case file, exporting or
// previewing a document, closing the program).
//
// The model and the documents only call this service. The application answers
// it with its message window (or the status bar until that window exists);
// tests record the texts. An answer must not let queued events, timers or
// input run in the middle of the caller's work: it repaints its own window at
// most. The one exception is a wait on another program (a conversion), which
// can take a minute: between BeginWait and EndWait the program's windows are
// kept painted and the message offers Cancel, while every other input to
// the program is held back, as behind a modal window.
#pragma once

#include <QtCore/QString>

class TBusyMessageService
{
public:
    virtual ~TBusyMessageService() = default;

    // Shows the message, or changes it while it shows. Each argument that is
    // exactly "-" leaves its line (or the caption) as it was.
    virtual void DisplayMessage(const QString& aCaption, const QString& MsgMajor,
                                const QString& MsgMinor) = 0;

    // Takes the message away.
    virtual void HideMessage() = 0;

    // The caller starts waiting for another program: the message offers
    // Cancel until EndWait. A wait begun during another is part of it
    // (one Cancel for both); the outer EndWait ends it.
    virtual void BeginWait() {}
    // Called about every 50 ms during a wait: the program's windows are
    // repainted (window-system events and timers run; input reaches the
    // message alone). False once the user has asked to cancel.
    virtual bool ContinueWaiting() { return true; }
    // The wait is over: Cancel goes.
    virtual void EndWait() {}
};

// The installed service. Until the application or a test installs one, a
// headless service that shows nothing answers.
TBusyMessageService& BusyMessage();

// Installs Service (not owned; it must outlive its use) and returns the one it
// replaces; nullptr restores the headless service.
TBusyMessageService* InstallBusyMessageService(TBusyMessageService* Service);

// Shows a busy message for the life of the object. Scopes nest: the message is
// taken away when the outermost one ends, so a save inside an export does not
// hide the export's message; an inner scope only changes the texts.
class TBusyMessageScope
{
public:
    TBusyMessageScope(const QString& aCaption, const QString& MsgMajor, const QString& MsgMinor);
    ~TBusyMessageScope();

    TBusyMessageScope(const TBusyMessageScope&) = delete;
    TBusyMessageScope& operator=(const TBusyMessageScope&) = delete;

    // Changes the texts; "-" leaves a line as it was.
    void Update(const QString& aCaption, const QString& MsgMajor, const QString& MsgMinor);
};

// A wait on another program for the life of the object (BeginWait and
// EndWait of the installed service, on every path out).
class TBusyWaitScope
{
public:
    TBusyWaitScope() : FService(BusyMessage()) { FService.BeginWait(); }
    ~TBusyWaitScope() { FService.EndWait(); }
    TBusyWaitScope(const TBusyWaitScope&) = delete;
    TBusyWaitScope& operator=(const TBusyWaitScope&) = delete;

    // The service's answer: false once the user has asked to cancel.
    bool ContinueWaiting() { return FService.ContinueWaiting(); }

private:
    TBusyMessageService& FService;
};
