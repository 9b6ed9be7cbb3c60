// The spelling check of the whole case file: the checker that the scan
// engine hands each text to, and the dialog that asks the user about each
// word it does not know (Ignore, Ignore All, Add, Change, Change All, Edit,
// Cancel).
#pragma once

#include "core/framework/scan.h"

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class TSpeller;

// One question about one word and the user's answer.
struct TSpellQuestion
{
    QString Word;
    QString Text;     // the whole text the word stands in
    int Position = 0; // of the word in it
    QStringList Suggestions;
};

enum class TSpellAction { Ignore, IgnoreAll, Add, Change, ChangeAll, Edit, Cancel };

struct TSpellReply
{
    TSpellAction Action = TSpellAction::Ignore;
    QString ChangeTo; // for Change and Change All
};

// Checks texts in place with the user. Words changed with Change All are
// changed again wherever they occur later in the same check.
class TSpellingChecker
{
public:
    using TAsk = std::function<TSpellReply(const TSpellQuestion&)>;

    void SetSpeller(TSpeller* Value) { FSpeller = Value; }
    // Where each new check takes its speller from (the program's is made
    // after the windows are registered).
    void SetSpellerSource(std::function<TSpeller*()> Source) { FSource = std::move(Source); }
    TSpeller* Speller() const { return FSpeller; }
    // Who answers; the dialog unless a test sets a script.
    void SetAsk(TAsk Ask) { FAsk = std::move(Ask); }

    // A new check: counts and Change All words forgotten.
    void Start();
    // Checks one text; what the engine is told of an Edit stop.
    TSpellStop Check(QString& Text);
    bool Cancelled() const { return FCancelled; }
    int WordsChecked() const { return FWordsChecked; }

private:
    TSpeller* FSpeller = nullptr;
    TAsk FAsk;
    std::function<TSpeller*()> FSource;
    QHash<QString, QString> FChangeAll;
    bool FCancelled = false;
    int FWordsChecked = 0;
};

class TSpellCheckForm : public QDialog
{
    Q_OBJECT

public:
    explicit TSpellCheckForm(const TSpellQuestion& Question, QWidget* Parent = nullptr);
    TSpellReply Reply() const { return FReply; }

    // Shows the dialog modally for the question.
    static TSpellReply AskUser(const TSpellQuestion& Question);

private:
    void Answer(TSpellAction Action);

    QLineEdit* FChangeTo = nullptr;
    QListWidget* FSuggestions = nullptr;
    TSpellReply FReply;
};
