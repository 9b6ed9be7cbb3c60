// The prompt service of the running program: each message and question in
// a message box over the active window, titled with the application name.
// Run with KARVELL_QUIT_WHEN_IDLE set, a box writes its text to standard
// error and closes itself once shown, a question taking its default answer.
#pragma once

#include "core/framework/prompt.h"

class TMessageBoxPrompt final : public TPromptService
{
public:
    // Installs itself for its lifetime.
    TMessageBoxPrompt();
    ~TMessageBoxPrompt() override;
    TMessageBoxPrompt(const TMessageBoxPrompt&) = delete;
    TMessageBoxPrompt& operator=(const TMessageBoxPrompt&) = delete;

    void ShowMessage(const QString& Text, TPromptKind Kind) override;
    TPromptAnswer Ask(const QString& Text, TPromptKind Kind, const QList<TPromptAnswer>& Buttons,
                      TPromptAnswer Default) override;
    TPromptAnswer AskWithCaptions(const QString& Text, TPromptKind Kind, const QList<TPromptButton>& Buttons,
                                  TPromptAnswer Default) override;

private:
    TPromptService* FPrevious = nullptr;
};
