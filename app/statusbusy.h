// The busy message shown in the main window's status bar, until a message
// window of its own stands behind the service: the caption and both lines
// in one text, drawn at once without running any other event.
#pragma once

#include "core/framework/busymessage.h"

class QStatusBar;

class TStatusBarBusyMessage final : public TBusyMessageService
{
public:
    // Installed for the object's life; the bar is not owned.
    explicit TStatusBarBusyMessage(QStatusBar* Bar);
    ~TStatusBarBusyMessage() override;
    TStatusBarBusyMessage(const TStatusBarBusyMessage&) = delete;
    TStatusBarBusyMessage& operator=(const TStatusBarBusyMessage&) = delete;

    void DisplayMessage(const QString& aCaption, const QString& MsgMajor, const QString& MsgMinor) override;
    void HideMessage() override;
    // The text the bar shows (empty while hidden).
    QString Text() const;

private:
    QStatusBar* FBar;
    QString FCaption;
    QString FMajor;
    QString FMinor;
    bool FShown = false;
    TBusyMessageService* FPrevious = nullptr;
};
