// A busy-message service for tests: installs itself for its lifetime and
// records every message shown, as "caption|major|minor" with "-" kept.
#pragma once

#include "core/framework/busymessage.h"

#include <QtCore/QStringList>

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

    QStringList Shown;  // every message, in order
    QStringList Minor;  // the minor lines alone
    int Hidden = 0;

private:
    TBusyMessageService* FPrevious = nullptr;
};
