// Messages and questions asked from inside data logic.
//
// Many operations stop to tell the user something or to ask Yes/No/All in
// the middle of their work. The model never includes a dialog: it calls this
// service, which the application answers with message boxes and tests answer
// from a script.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

enum class TPromptKind { Information, Warning, Error, Confirmation };

// The buttons a question offers and the answer it gets.
enum class TPromptAnswer { Ok, Cancel, Yes, No, YesToAll, NoToAll, Abort, Retry, Ignore, Discard };

// A button that carries the program's own words rather than the desktop's
// caption of its answer (which may say something else: "Discard" shows as
// "Close without Saving" on some desktops).
struct TPromptButton
{
    TPromptAnswer Answer;
    QString Caption;
};

class TPromptService
{
public:
    virtual ~TPromptService() = default;

    // A message with one OK button.
    virtual void ShowMessage(const QString& Text, TPromptKind Kind) = 0;

    // A question with the given buttons; Default is the button that Enter
    // presses (and the answer when nobody can be asked).
    virtual TPromptAnswer Ask(const QString& Text, TPromptKind Kind,
                              const QList<TPromptAnswer>& Buttons, TPromptAnswer Default) = 0;

    // A question whose buttons carry their captions; a service that shows
    // no captions of its own asks with the answers alone.
    virtual TPromptAnswer AskWithCaptions(const QString& Text, TPromptKind Kind, const QList<TPromptButton>& Buttons,
                                          TPromptAnswer Default)
    {
        QList<TPromptAnswer> Answers;
        for (const TPromptButton& Button : Buttons)
            Answers << Button.Answer;
        return Ask(Text, Kind, Answers, Default);
    }
};

// The installed service. Until the application or a test installs one, a
// headless service writes each message to the log and answers every question
// with its default.
TPromptService& Prompt();

// Installs Service (not owned; it must outlive its use) and returns the one it
// replaces; nullptr restores the headless service.
TPromptService* InstallPromptService(TPromptService* Service);

// A plain information message with one OK button.
inline void ShowMessage(const QString& Text)
{
    Prompt().ShowMessage(Text, TPromptKind::Information);
}

// A message that something failed (a file not saved, not read), with the
// error icon and one OK button.
inline void ShowError(const QString& Text)
{
    Prompt().ShowMessage(Text, TPromptKind::Error);
}
