// A busy-message service for tests: installs itself for its lifetime and
// records every message shown, as "caption|major|minor" with "-" kept, and
// counts the waits on other programs, answering each look during one as
// OnWait says.
#pragma once

#include "core/framework/busymessage.h"

#include <QtCore/QStringList>

#include <functional>

class TRecordingBusyMessage final : public TBusyMessageService
{
public:
    TRecordingBusyMessage() { FPrevious = InstallBusyMessageService(this); }
    ~TRecordingBusyMessage() override { InstallBusyMessageService(FPrevious); }
    TRecordingBusyMessage(const TRecordingBusyMessage&) = delete;
    TRecordingBusyMessage& operator=(const TRecordingBusyMessage&) = delete;

    void DisplayMessage(const QString& aCaption, const QString& MsgMajor, const QString& MsgMinor) override
    {
        Shown << aCaption + u'|' + MsgMajor + u'|' + MsgMinor;
        Minor << MsgMinor;
    }
    void HideMessage() override { ++Hidden; }
    void BeginWait() override { ++WaitsBegun; }
    bool ContinueWaiting() override
    {
        ++WaitLooks;
        return !OnWait || OnWait();
    }
    void EndWait() override { ++WaitsEnded; }

    QStringList Shown;  // every message, in order
    QStringList Minor;  // the minor lines alone
    int Hidden = 0;
    // False cancels the wait; unset, every wait goes on.
    std::function<bool()> OnWait;
    int WaitsBegun = 0;
    int WaitLooks = 0;
    int WaitsEnded = 0;

private:
    TBusyMessageService* FPrevious = nullptr;
};
