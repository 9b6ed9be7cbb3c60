// Evaluation of export phrases: the token language that fills documents
// with recorded data, numbers, other phrases and template values.
//
// A phrase is cut into plain runs and tokens (tokenizer.h); each token is
// answered by the object its kind names and written with its pre and post
// text only when its value is not empty. Data text is escaped for RTF here,
// once; RTF fragments pass as they are; phrase text built by the program may
// name further phrases, which expand. A phrase that ends up showing nothing
// is returned empty, so optional lines of a document vanish.
#pragma once

#include "core/framework/dataanswer.h"
#include "core/framework/tokenizer.h"

#include <QtCore/QString>
#include <QtCore/QVarLengthArray>

#include <utility>

class TExportingTemplate;
class TTokenDataObject;
class TTokenPhrase;
class TTokenTemplate;

// The objects an evaluation answers from; each may be absent, and a token
// whose object is absent writes nothing.
struct EvaluationContext
{
    TTokenTemplate* Template = nullptr;
    const TTokenPhrase* Phrase = nullptr;
    TTokenDataObject* DataObject = nullptr;
    // Phrase's simple text where it was read with the phrase's text (null:
    // asked of Phrase when needed).
    const QString* PhraseSimpleText = nullptr;

    // Phrases being evaluated, outermost first: a phrase that names one of
    // them again gives an empty value instead of running for ever. Held in
    // place for the usual few, as every phrase of every line starts one.
    QVarLengthArray<const TTokenPhrase*, 8> Active;
    // Nested evaluations so far; past PhraseDepthLimit a value is empty.
    int Depth = 0;
    // Nested evaluations in the whole evaluation, shared with the contexts of
    // the phrases it names (nullptr: this context counts its own).
    int* Work = nullptr;
    int OwnWork = 0;

    // What the evaluation asked once of the template and the data object
    // for all its tokens, with the object each was asked of.
    const TTokenTemplate* ExportingTemplateOf = nullptr;
    TExportingTemplate* ExportingTemplate = nullptr;
    const TTokenDataObject* RouteTargetOf = nullptr;
    const void* RouteClass = nullptr;
    void* RouteObject = nullptr;
};

// How deeply phrases, phrase references in data answers and nested tokens
// may be evaluated inside one another.
inline constexpr int PhraseDepthLimit = 32;
// How many nested evaluations one phrase may need in all, so that phrases
// naming each other many times over cannot multiply without end.
inline constexpr int PhraseWorkLimit = 10000;

// The token kinds the language knows (upper case).
bool IsTokenKind(const QString& Obj);

// Whether Text is one DATA token and nothing else, its pre and post texts
// holding no tokens of their own; its parts into Token.
bool IsOneDataTokenPhrase(const QString& Text, TTokenParts& Token);

// The value of such a phrase (one with no simple text) for Data, into Out,
// as EvaluatePhraseText gives it, without the evaluation's set-up. False
// when the answer is phrase text naming further phrases, which only a whole
// evaluation expands.
bool EvaluateOneDataToken(TExportingTemplate* Template, const TTokenParts& Token, TTokenDataObject& Data,
                          QString& Out);

// Such a phrase read once, keeping the routes of its field for the classes
// of the last objects it was asked of: a column asks the same figure of line
// after line of a class or two. The routes belong to the one that keeps the
// token, as its evaluations do.
class TOneDataToken
{
public:
    TOneDataToken() = default;
    explicit TOneDataToken(TTokenParts Token) : FToken(std::move(Token)) {}

    const TTokenParts& Token() const { return FToken; }
    // EvaluateOneDataToken of the token.
    bool Evaluate(TExportingTemplate* Template, TTokenDataObject& Data, QString& Out) const;

private:
    TTokenParts FToken;
    TDataFieldRoutes FRoutes;
};

// Evaluates Text in Context. SimpleTextUsed says (in and out) whether the
// phrase's simple text has been written; when it has not by the end, it is
// put in front of the result.
QString EvaluatePhraseText(EvaluationContext& Context, const QString& Text, bool& SimpleTextUsed);

// The phrase's own text evaluated against the template and data object.
QString EvaluatePhrase(TTokenTemplate* Template, const TTokenPhrase* Phrase,
                       TTokenDataObject* DataObject);

// EvaluatePhrase with the RTF codes of the result removed.
QString EvaluatePhrasePlain(TTokenTemplate* Template, const TTokenPhrase* Phrase,
                            TTokenDataObject* DataObject);
