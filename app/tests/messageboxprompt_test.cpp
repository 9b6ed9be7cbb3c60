// Questions in message boxes: the buttons asked for, the answer of the one
// pressed, and the default when the box is closed without one.

#include "app/messageboxprompt.h"
#include "tests/support/windowwaits.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Acts on the box once it is shown.
void WhenShown(std::function<void(QMessageBox&)> Act)
{
    kr::test::WhenShown<QMessageBox>(std::move(Act));
}

} // namespace

TEST(MessageBoxPrompt, AnswersAreTheButtonsPressed)
{
    TMessageBoxPrompt Prompts;
    QStringList Texts;
    WhenShown([&](QMessageBox& Box) {
        Texts << Box.text();
        EXPECT_EQ(Box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
        Box.button(QMessageBox::No)->click();
    });
    EXPECT_EQ(Prompt().Ask(QStringLiteral("Go on?"), TPromptKind::Confirmation,
                           {TPromptAnswer::Yes, TPromptAnswer::No}, TPromptAnswer::Yes),
              TPromptAnswer::No);

    WhenShown([](QMessageBox& Box) { Box.button(QMessageBox::Retry)->click(); });
    EXPECT_EQ(Prompt().Ask(QStringLiteral("Again?"), TPromptKind::Warning,
                           {TPromptAnswer::Abort, TPromptAnswer::Retry, TPromptAnswer::Ignore}, TPromptAnswer::Abort),
              TPromptAnswer::Retry);

    WhenShown([](QMessageBox& Box) { Box.button(QMessageBox::Discard)->click(); });
    EXPECT_EQ(Prompt().Ask(QStringLiteral("Take it back?"), TPromptKind::Confirmation,
                           {TPromptAnswer::Yes, TPromptAnswer::No, TPromptAnswer::Discard}, TPromptAnswer::Yes),
              TPromptAnswer::Discard);

    WhenShown([](QMessageBox& Box) { QTest::keyClick(&Box, Qt::Key_Escape); });
    EXPECT_EQ(Prompt().Ask(QStringLiteral("Save?"), TPromptKind::Confirmation,
                           {TPromptAnswer::Yes, TPromptAnswer::No, TPromptAnswer::Cancel}, TPromptAnswer::Yes),
              TPromptAnswer::Cancel);

    WhenShown([&](QMessageBox& Box) {
        Texts << Box.text();
        EXPECT_EQ(Box.icon(), QMessageBox::Critical);
        Box.button(QMessageBox::Ok)->click();
    });
    ShowError(QStringLiteral("It failed."));
    EXPECT_EQ(Texts, (QStringList{QStringLiteral("Go on?"), QStringLiteral("It failed.")}));
}

// A question whose buttons carry the program's words shows those words,
// whatever the desktop calls the standard buttons, answers with the one
// pressed, and leaves things as they are on Escape.
TEST(MessageBoxPrompt, ButtonsWithCaptionsShowThemAndAnswerWithTheirAnswers)
{
    TMessageBoxPrompt Prompts;
    const QList<TPromptButton> Buttons{{TPromptAnswer::Yes, QStringLiteral("Open It")},
                                       {TPromptAnswer::No, QStringLiteral("Keep for Later")},
                                       {TPromptAnswer::Discard, QStringLiteral("Delete Copy")}};
    const auto Press = [](const QString& Caption) {
        return [Caption](QMessageBox& Box) {
            QStringList Shown;
            QAbstractButton* Chosen = nullptr;
            for (QAbstractButton* Button : Box.buttons()) {
                Shown << Button->text();
                if (Button->text() == Caption)
                    Chosen = Button;
            }
            Shown.sort();
            EXPECT_EQ(Shown, (QStringList{"Delete Copy", "Keep for Later", "Open It"}));
            if (Chosen)
                Chosen->click();
            else
                QTest::keyClick(&Box, Qt::Key_Escape);
        };
    };
    const struct
    {
        const char* Pressed;
        TPromptAnswer Answer;
    } Rows[] = {{"Delete Copy", TPromptAnswer::Discard},
                {"Open It", TPromptAnswer::Yes},
                {"(Escape)", TPromptAnswer::No}};
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.Pressed);
        WhenShown(Press(QString::fromLatin1(Row.Pressed)));
        EXPECT_EQ(Prompt().AskWithCaptions(QStringLiteral("Take it back?"), TPromptKind::Confirmation, Buttons,
                                           TPromptAnswer::Yes),
                  Row.Answer);
    }
}

// Run by a script that times the start, nobody answers: each box closes of
// itself, a question with its default answer, and nothing waits for ever.
TEST(MessageBoxPrompt, ARunByAScriptIsAnsweredByTheDefaults)
{
    TMessageBoxPrompt Prompts;
    qputenv("KARVELL_QUIT_WHEN_IDLE", "1");
    struct Restore
    {
        ~Restore() { qunsetenv("KARVELL_QUIT_WHEN_IDLE"); }
    } RestoreEnvironment;
    for (const TPromptAnswer Default : {TPromptAnswer::No, TPromptAnswer::Yes}) {
        EXPECT_EQ(Prompt().Ask(QStringLiteral("Do you want to look at the report now?"), TPromptKind::Confirmation,
                               {TPromptAnswer::Yes, TPromptAnswer::No}, Default),
                  Default);
    }
    Prompt().ShowMessage(QStringLiteral("Karvell is already running."), TPromptKind::Error);
}
