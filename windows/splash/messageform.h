// The message window: a caption and two lines shown while long work runs on
// the main thread, and the busy-message service it answers.
//
// The work goes on on the main thread after each message, so showing a text
// repaints this window at once and nothing else: no queued event, timer or
// input of the program runs in the middle of the caller's work.
#pragma once

#include "core/framework/busymessage.h"
#include "windows/base/krform.h"

#include <memory>

class QLabel;

class TkrMessageForm : public TkrForm
{
    Q_OBJECT

public:
    explicit TkrMessageForm(QWidget* Parent = nullptr);
    ~TkrMessageForm() override;

    // Each argument that is exactly "-" leaves its target as it was: the
    // caption, the bold line and the line below it. The window is repainted
    // before this returns.
    void DisplayMessage(const QString& aCaption, const QString& MsgMajor, const QString& MsgMinor);

    // Places the window in the middle of the screen it is on.
    void CentreOnScreen();

    QLabel* MajorMsgLabel() const { return FMajorMsgLabel; }
    QLabel* MinorMsgLabel() const { return FMinorMsgLabel; }

protected:
    // Showing applies no stored window settings.
    void FormShow() override {}

private:
    QLabel* FMajorMsgLabel = nullptr;
    QLabel* FMinorMsgLabel = nullptr;
};

// The busy message shown in a message window: made, centred and shown with
// the first message, changed by the next, freed when the message is taken
// away. Installed as the program's busy-message service for its lifetime.
class TMessageFormBusyMessage final : public TBusyMessageService
{
public:
    TMessageFormBusyMessage();
    ~TMessageFormBusyMessage() override;
    TMessageFormBusyMessage(const TMessageFormBusyMessage&) = delete;
    TMessageFormBusyMessage& operator=(const TMessageFormBusyMessage&) = delete;

    void DisplayMessage(const QString& aCaption, const QString& MsgMajor, const QString& MsgMinor) override;
    void HideMessage() override;

    // The window while a message shows; null otherwise.
    TkrMessageForm* Form() const { return FForm.get(); }

private:
    std::unique_ptr<TkrMessageForm> FForm;
    TBusyMessageService* FPrevious = nullptr;
};
