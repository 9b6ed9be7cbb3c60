/*
 * Puts the program's messages and questions into modal Qt message boxes. Constructing a
 * TMessageBoxPrompt installs it as the prompt service and keeps the one it replaces, which the
 * destructor installs again, so nested services must end in the reverse order of their start. A
 * call builds its box from the small tables below, runs it through ExecBox and, for a question,
 * turns the button pressed back into a TPromptAnswer.
 */
#include "app/messageboxprompt.h"

#include "app/startuptrace.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <cstdio>
#include <utility>

namespace {

QMessageBox::Icon IconOf(TPromptKind Kind)
{
    switch (Kind) {
    case TPromptKind::Information:
        return QMessageBox::Information;
    case TPromptKind::Warning:
        return QMessageBox::Warning;
    case TPromptKind::Error:
        return QMessageBox::Critical;
    case TPromptKind::Confirmation:
        return QMessageBox::Question;
    }
    // Reached only by a value without a case above; the box then has no icon.
    return QMessageBox::NoIcon;
}

struct TButtonPair
{
    TPromptAnswer Answer;
    QMessageBox::StandardButton Button;
};

// Read in both directions, by ButtonOf and AnswerOf, and the first match wins, so an answer or a
// button may stand here only once.
constexpr TButtonPair ButtonPairs[] = {
    {TPromptAnswer::Ok, QMessageBox::Ok},           {TPromptAnswer::Cancel, QMessageBox::Cancel},
    {TPromptAnswer::Yes, QMessageBox::Yes},         {TPromptAnswer::No, QMessageBox::No},
    {TPromptAnswer::YesToAll, QMessageBox::YesToAll}, {TPromptAnswer::NoToAll, QMessageBox::NoToAll},
    {TPromptAnswer::Abort, QMessageBox::Abort},     {TPromptAnswer::Retry, QMessageBox::Retry},
    {TPromptAnswer::Ignore, QMessageBox::Ignore},   {TPromptAnswer::Discard, QMessageBox::Discard},
};

QMessageBox::StandardButton ButtonOf(TPromptAnswer Answer)
{
    for (const TButtonPair& Pair : ButtonPairs)
        if (Pair.Answer == Answer)
            return Pair.Button;
    // NoButton is zero, so an answer without a pair adds nothing when Ask combines the buttons.
    return QMessageBox::NoButton;
}

TPromptAnswer AnswerOf(int Button, TPromptAnswer Default)
{
    for (const TButtonPair& Pair : ButtonPairs)
        if (Pair.Button == Button)
            return Pair.Answer;
    // A result of NoButton, as when a script run closes the box, matches no pair and ends here.
    return Default;
}

// Shows the box modally. A run by a script (start-up timing) has nobody to
// answer it: the text goes to standard error, for the script to report, and
// the box closes once the event loop is idle, as if closed without a button.
int ExecBox(QMessageBox& Box)
{
    if (kr::QuitWhenIdle()) {
        std::fprintf(stderr, "%s\n", qPrintable(Box.text()));
        std::fflush(stderr);
        // Set before exec, which blocks: the timer fires inside the box's own event loop. With the
        // box as its context, the call is dropped should the box go first.
        QTimer::singleShot(0, &Box, [&Box] { Box.done(QMessageBox::NoButton); });
    }
    return Box.exec();
}

} // namespace

TMessageBoxPrompt::TMessageBoxPrompt() { FPrevious = InstallPromptService(this); }

TMessageBoxPrompt::~TMessageBoxPrompt() { InstallPromptService(FPrevious); }

void TMessageBoxPrompt::ShowMessage(const QString& Text, TPromptKind Kind)
{
    // activeWindow is null while no window of the program is active; the box then has no parent.
    QMessageBox Box(IconOf(Kind), QCoreApplication::applicationName(), Text, QMessageBox::Ok,
                    QApplication::activeWindow());
    ExecBox(Box);
}

TPromptAnswer TMessageBoxPrompt::Ask(const QString& Text, TPromptKind Kind, const QList<TPromptAnswer>& Buttons,
                                     TPromptAnswer Default)
{
    QMessageBox::StandardButtons Standard;
    for (const TPromptAnswer Answer : Buttons)
        Standard |= ButtonOf(Answer);
    // An empty Buttons list leaves the set empty. The OK button given instead answers Ok when
    // pressed, even though the caller did not list it.
    if (Standard == QMessageBox::NoButton)
        Standard = QMessageBox::Ok;
    QMessageBox Box(IconOf(Kind), QCoreApplication::applicationName(), Text, Standard,
                    QApplication::activeWindow());
    Box.setDefaultButton(ButtonOf(Default));
    // Closing the box without a button gives the default (Escape, the
    // window's close button).
    const int Pressed = ExecBox(Box);
    // clickedButton is null when no button was recorded, and the result of exec is looked up
    // instead. Yes pressed gives TPromptAnswer::Yes; a script run gives NoButton and so Default.
    return AnswerOf(Box.clickedButton() ? Box.standardButton(Box.clickedButton()) : Pressed, Default);
}

TPromptAnswer TMessageBoxPrompt::AskWithCaptions(const QString& Text, TPromptKind Kind,
                                                 const QList<TPromptButton>& Buttons, TPromptAnswer Default)
{
    QMessageBox Box(IconOf(Kind), QCoreApplication::applicationName(), Text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    // Captioned buttons have no StandardButton value, so the answer is found by the button's
    // address. The box owns the buttons: these pointers hold only while it lives.
    QList<std::pair<QAbstractButton*, TPromptAnswer>> Added;
    // Roles and keys follow from the answer, not the caption. With both No and Cancel in the list,
    // the later one becomes the escape button, since each call replaces the last.
    for (const TPromptButton& Button : Buttons) {
        // The role places the button as the desktop places its kind; the
        // caption is the program's.
        const QMessageBox::ButtonRole Role = Button.Answer == TPromptAnswer::Yes || Button.Answer == TPromptAnswer::Ok
                                                 ? QMessageBox::AcceptRole
                                             : Button.Answer == TPromptAnswer::Discard ? QMessageBox::DestructiveRole
                                                                                        : QMessageBox::RejectRole;
        QPushButton* Pushed = Box.addButton(Button.Caption, Role);
        Added.push_back({Pushed, Button.Answer});
        if (Button.Answer == Default)
            Box.setDefaultButton(Pushed);
        // Escape leaves things as they are.
        if (Button.Answer == TPromptAnswer::No || Button.Answer == TPromptAnswer::Cancel)
            Box.setEscapeButton(Pushed);
    }
    // The result is not used, because for custom buttons it is an opaque value.
    ExecBox(Box);
    for (const auto& [Pushed, Answer] : Added)
        if (Box.clickedButton() == Pushed)
            return Answer;
    return Default;
}
