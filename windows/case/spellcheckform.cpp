/*
 * Walks a text word by word, lets the speller accept what it knows and puts the rest to the user,
 * changing the text in place. Start must come before each new check, as it clears the cancelled
 * state and the Change All words that are shared by all the texts of a check. Each question goes
 * to the function set by SetAsk or else to the modal dialog, whose reply decides how the walk goes
 * on.
 */
#include "windows/case/spellcheckform.h"

#include "core/framework/spelling/speller.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

// The checker --------------------------------------------------------------------

void TSpellingChecker::Start()
{
    // Without a source the speller given to SetSpeller stays in use.
    if (FSource)
        FSpeller = FSource();
    FChangeAll.clear();
    FCancelled = false;
    FWordsChecked = 0;
}

TSpellStop TSpellingChecker::Check(QString& Text)
{
    // After a Cancel the remaining texts pass through untouched until Start is called.
    if (!FSpeller || FCancelled)
        return {};
    // A word in this text: asked about at most once per place.
    const quintptr Context = quintptr(Text.constData());
    // The first position not yet dealt with. Context is taken once, before any replacement can
    // move the buffer, so the speller gets the same value throughout the call.
    int From = 0;
    for (;;) {
        // Split again in each round, because a replacement shifts the words behind it.
        const QList<TSpeller::TWord> Words = TSpeller::SplitWords(Text);
        const TSpeller::TWord* Next = nullptr;
        for (const TSpeller::TWord& W : Words)
            if (W.Start >= From) {
                Next = &W;
                break;
            }
        if (!Next)
            return {};
        const TSpeller::TWord Word = *Next;
        From = Word.Start + int(Word.Text.size());
        ++FWordsChecked;
        // Asked before the Change All words, so a word the speller accepts is left alone even if
        // it has an entry there.
        if (FSpeller->Accept(Word.Text, Context))
            continue;
        if (const auto Found = FChangeAll.constFind(Word.Text); Found != FChangeAll.constEnd()) {
            Text.replace(Word.Start, Word.Text.size(), *Found);
            // Goes on behind the new text, which is not checked itself: "teh cat" with "the" put
            // in gives 3, and "cat" at 4 is next.
            From = Word.Start + int(Found->size());
            continue;
        }
        const TSpellQuestion Question{Word.Text, Text, Word.Start, FSpeller->Suggestions(Word.Text)};
        const TSpellReply Reply = FAsk ? FAsk(Question) : TSpellCheckForm::AskUser(Question);
        switch (Reply.Action) {
        case TSpellAction::Ignore:
            FSpeller->Ignore(Word.Text, Context);
            break;
        case TSpellAction::IgnoreAll:
            FSpeller->IgnoreAll(Word.Text);
            break;
        case TSpellAction::Add:
            FSpeller->AddWord(Word.Text);
            break;
        case TSpellAction::ChangeAll:
            // The key is the exact spelling, so "Teh" and "teh" are separate entries. The fall
            // through changes the present occurrence too.
            FChangeAll.insert(Word.Text, Reply.ChangeTo);
            [[fallthrough]];
        case TSpellAction::Change:
            Text.replace(Word.Start, Word.Text.size(), Reply.ChangeTo);
            From = Word.Start + int(Reply.ChangeTo.size());
            break;
        case TSpellAction::Edit:
            // The position counts in the text as already changed; earlier replacements stay.
            return TSpellStop{true, Word.Start, Word.Text};
        case TSpellAction::Cancel:
            FCancelled = true;
            return {};
        }
    }
}

// The dialog ---------------------------------------------------------------------

TSpellCheckForm::TSpellCheckForm(const TSpellQuestion& Question, QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle(QStringLiteral("Check Spelling"));
    setObjectName(QStringLiteral("SpellCheckForm"));
    auto* L = new QGridLayout(this);
    auto* Context = new QPlainTextEdit(Question.Text, this);
    Context->setObjectName(QStringLiteral("ContextText"));
    Context->setReadOnly(true);
    QTextCursor C = Context->textCursor();
    C.setPosition(Question.Position);
    C.setPosition(Question.Position + int(Question.Word.size()), QTextCursor::KeepAnchor);
    // textCursor() returns a copy, so the selection of the word shows only once it is set back.
    Context->setTextCursor(C);
    auto* Word = new QLabel(QStringLiteral("Not in dictionary: ") + Question.Word, this);
    Word->setObjectName(QStringLiteral("WordLabel"));
    // Starts with the first suggestion, or with the word itself when there is none.
    FChangeTo = new QLineEdit(Question.Suggestions.value(0, Question.Word), this);
    FChangeTo->setObjectName(QStringLiteral("ChangeTo"));
    FSuggestions = new QListWidget(this);
    FSuggestions->setObjectName(QStringLiteral("Suggestions"));
    FSuggestions->addItems(Question.Suggestions);
    connect(FSuggestions, &QListWidget::currentTextChanged, FChangeTo, &QLineEdit::setText);
    L->addWidget(Word, 0, 0, 1, 2);
    L->addWidget(Context, 1, 0, 1, 2);
    L->addWidget(FChangeTo, 2, 0);
    L->addWidget(FSuggestions, 3, 0, 7, 1);
    const std::pair<const char*, TSpellAction> Buttons[] = {
        {"Ignore", TSpellAction::Ignore}, {"Ignore All", TSpellAction::IgnoreAll}, {"Add", TSpellAction::Add},
        {"Change", TSpellAction::Change}, {"Change All", TSpellAction::ChangeAll}, {"Edit", TSpellAction::Edit},
        {"Cancel", TSpellAction::Cancel},
    };
    int Row = 2;
    for (const auto& [Caption, Action] : Buttons) {
        auto* B = new QPushButton(QString::fromLatin1(Caption), this);
        B->setObjectName(QString::fromLatin1(Caption).remove(u' ') + QStringLiteral("Btn"));
        // A plain copy, as C++17 does not let a lambda capture a structured binding.
        const TSpellAction A = Action;
        connect(B, &QPushButton::clicked, this, [this, A] { Answer(A); });
        L->addWidget(B, Row++, 1);
    }
    // Closing the dialog or pressing Escape never reaches Answer, so it counts as Cancel and not
    // as the struct's default, Ignore.
    FReply.Action = TSpellAction::Cancel;
}

void TSpellCheckForm::Answer(TSpellAction Action)
{
    FReply.Action = Action;
    // Filled for every button, but the checker reads it only for Change and Change All.
    FReply.ChangeTo = FChangeTo->text();
    accept();
}

TSpellReply TSpellCheckForm::AskUser(const TSpellQuestion& Question)
{
    TSpellCheckForm Form(Question);
    Form.exec();
    return Form.Reply();
}
