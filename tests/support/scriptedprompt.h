// A prompt service for tests: records every message and question, and answers
// questions from a script (the default answer once the script runs out).
#pragma once

#include "core/framework/prompt.h"

#include <QtCore/QStringList>

#include <deque>

class TScriptedPrompt final : public TPromptService
{
public:
    TScriptedPrompt() { FPrevious = InstallPromptService(this); }
    ~TScriptedPrompt() override { InstallPromptService(FPrevious); }
    TScriptedPrompt(const TScriptedPrompt&) = delete;
    TScriptedPrompt& operator=(const TScriptedPrompt&) = delete;

    // Answers for the next questions, in order.
    void Script(std::initializer_list<TPromptAnswer> Answers)
    {
        FAnswers.insert(FAnswers.end(), Answers.begin(), Answers.end());
    }

    // Drops the answers not yet asked for.
    void ClearScript() { FAnswers.clear(); }

    QStringList Messages;   // every ShowMessage text, in order
    QList<TPromptKind> MessageKinds; // and its kind (the icon it shows)
    QStringList Questions;  // every Ask text, in order
    QList<QStringList> Captions; // the buttons' own words of each question asked with them

    void ShowMessage(const QString& Text, TPromptKind Kind) override
    {
        Messages << Text;
        MessageKinds << Kind;
    }

    TPromptAnswer Ask(const QString& Text, TPromptKind, const QList<TPromptAnswer>&,
                      TPromptAnswer Default) override
    {
        Questions << Text;
        if (FAnswers.empty())
            return Default;
        const TPromptAnswer Answer = FAnswers.front();
        FAnswers.pop_front();
        return Answer;
    }

    TPromptAnswer AskWithCaptions(const QString& Text, TPromptKind Kind, const QList<TPromptButton>& Buttons,
                                  TPromptAnswer Default) override
    {
        QStringList Words;
        for (const TPromptButton& Button : Buttons)
            Words << Button.Caption;
        Captions << Words;
        return TPromptService::AskWithCaptions(Text, Kind, Buttons, Default);
    }

private:
    TPromptService* FPrevious = nullptr;
    std::deque<TPromptAnswer> FAnswers;
};
