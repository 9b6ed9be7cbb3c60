// The message window: a caption and two lines shown while long work runs on
// the main thread, and the busy-message service it answers.
//
// The work goes on on the main thread after each message, so showing a text
// repaints this window at once and nothing else: no queued event, timer or
// input of the program runs in the middle of the caller's work. While the
// caller waits for another program (a conversion) the window offers Cancel,
// the program's windows keep painting, and every other input is held back.
#pragma once

#include "core/framework/busymessage.h"
#include "windows/base/krform.h"

#include <memory>

class QLabel;
class QPushButton;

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

    // The Cancel button of a wait: shown or hidden (hiding clears a cancel
    // asked for); whether it was pressed (or Escape) since it showed.
    void SetCancelShown(bool Value);
    bool CancelRequested() const { return FCancelRequested; }
    // As pressing Cancel, while it shows.
    void RequestCancel();

    QLabel* MajorMsgLabel() const { return FMajorMsgLabel; }
    QLabel* MinorMsgLabel() const { return FMinorMsgLabel; }
    QPushButton* CancelButton() const { return FCancelButton; }

protected:
    // Showing applies no stored window settings.
    void FormShow() override {}
    // Escape asks to cancel a wait; otherwise the window stays until the
    // work is done.
    void reject() override;

private:
    QLabel* FMajorMsgLabel = nullptr;
    QLabel* FMinorMsgLabel = nullptr;
    QPushButton* FCancelButton = nullptr;
    bool FCancelRequested = false;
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
    // A wait shows Cancel (and a message of its own when none shows), and
    // holds back input to every other window until it ends.
    void BeginWait() override;
    bool ContinueWaiting() override;
    void EndWait() override;

    // The window while a message shows; null otherwise.
    TkrMessageForm* Form() const { return FForm.get(); }
    bool Waiting() const { return FInputFilter != nullptr; }

private:
    class TWaitInputFilter;

    std::unique_ptr<TkrMessageForm> FForm;
    std::unique_ptr<TWaitInputFilter> FInputFilter;
    // The wait showed the message itself, and takes it away at its end.
    bool FWaitMessage = false;
    int FWaitDepth = 0;
    TBusyMessageService* FPrevious = nullptr;
};
