#include "core/framework/tokens.h"

#include "core/framework/rtftext.h"
#include "core/framework/textconvert.h"
#include "core/framework/tokenizer.h"
#include "core/framework/tokenservices.h"

#include <QtCore/QHash>

namespace {

// "~x" gives "x": the escapes of typed text, applied when a plain run is
// written as it stands.
QString TokensUnescape(const QString& Text)
{
    QString Result;
    Result.reserve(Text.size());
    bool Escape = false;
    for (const QChar C : Text) {
        if (!Escape && C == QLatin1Char('~')) {
            Escape = true;
            continue;
        }
        Escape = false;
        Result += C;
    }
    return Result;
}

// Runs Body one level deeper, or gives an empty text past the limit.
template <typename Body>
QString TokensNested(EvaluationContext& Context, Body&& Run)
{
    int& Work = Context.Work ? *Context.Work : Context.OwnWork;
    if (Context.Depth >= PhraseDepthLimit || Work >= PhraseWorkLimit)
        return {};
    ++Work;
    ++Context.Depth;
    QString Result = Run();
    --Context.Depth;
    return Result;
}

// A phrase named by another phrase or by a data answer, evaluated with the
// same template and data object; empty when it is already being evaluated.
QString TokensEvaluateReferencedPhrase(EvaluationContext& Context, const TTokenPhrase* Phrase)
{
    if (Context.Active.contains(Phrase))
        return {};
    return TokensNested(Context, [&] {
        EvaluationContext Inner;
        Inner.Template = Context.Template;
        Inner.Phrase = Phrase;
        Inner.DataObject = Context.DataObject;
        Inner.Active = Context.Active;
        Inner.Active.append(Phrase);
        Inner.Depth = Context.Depth;
        Inner.Work = Context.Work ? Context.Work : &Context.OwnWork;
        bool SimpleTextUsed = false;
        return EvaluatePhraseText(Inner, Phrase->Phrase(), SimpleTextUsed);
    });
}

// The text an answer writes into RTF: data text escaped (with the token's
// format as case code), RTF as it stands, phrase text with its phrase
// references expanded.
QString TokensAnswerText(EvaluationContext& Context, const TDataAnswer& Answer,
                         const QString& Format)
{
    switch (Answer.Kind()) {
    case TDataAnswerKind::PlainText:
        return RTFEscape(Answer.Text(), Format);
    case TDataAnswerKind::RTFFragment:
        return Answer.Text();
    case TDataAnswerKind::PhraseText:
        if (!Answer.Text().contains(QLatin1String("$PHRASE.")))
            return Answer.Text();
        return TokensNested(Context, [&] {
            bool FreshSimpleTextUsed = false;
            return EvaluatePhraseText(Context, Answer.Text(), FreshSimpleTextUsed);
        });
    }
    return {};
}

TExportingTemplate* TokensExportingTemplate(const EvaluationContext& Context)
{
    return Context.Template ? Context.Template->ExportingTemplate() : nullptr;
}

// Step 6: the simple text goes in front of an output that has not used it.
void TokensPutSimpleTextInFront(QString& Output, const QString& SimpleText)
{
    if (Output.isEmpty()) {
        Output = SimpleText;
        return;
    }
    if (Output.startsWith(QLatin1Char('{'))) {
        const qsizetype Space = Output.indexOf(QLatin1Char(' '));
        if (Space >= 0) {
            Output.insert(Space + 1, SimpleText + QLatin1Char(' '));
            return;
        }
    }
    Output.prepend(SimpleText + QLatin1Char(' '));
}

// One segment of a phrase as the evaluator reads it.
struct TParsedSegment
{
    QString Text;
    bool Token = false;
    TTokenParts Parts;
};
using TParsedPhrase = QList<TParsedSegment>;

// The segments of a phrase text, cut once: an export evaluates the same few
// phrases for every line. The cache belongs to the thread and is emptied
// when it holds many texts, so its memory stays small.
const TParsedPhrase& TokensParsedPhrase(const QString& Text)
{
    constexpr qsizetype MaxCachedPhrases = 512;
    thread_local QHash<QString, TParsedPhrase> Cache;
    if (const auto It = Cache.constFind(Text); It != Cache.constEnd())
        return *It;
    if (Cache.size() >= MaxCachedPhrases)
        Cache.clear();
    QList<TPhraseSegment> Segments;
    SplitPhrase(Text, Segments, false);
    TParsedPhrase Parsed;
    Parsed.reserve(Segments.size());
    for (const TPhraseSegment& Segment : Segments)
        Parsed.append({Segment.Text, Segment.Token, ParseToken(Segment.Text, true)});
    return *Cache.insert(Text, std::move(Parsed));
}

} // namespace

bool IsTokenKind(const QString& Obj)
{
    static const QStringList Kinds = {
        QStringLiteral("SIMPLETEXT"), QStringLiteral("SIMPLETEXT2"), QStringLiteral("DATA"),
        QStringLiteral("CURRENTNO"), QStringLiteral("NEXTNO"), QStringLiteral("CURRENTSCHNO"),
        QStringLiteral("NEXTSCHNO"), QStringLiteral("PHRASE"), QStringLiteral("TEMPLATE"),
        QStringLiteral("IF"), QStringLiteral("TAB"), QStringLiteral("PAR"),
        QStringLiteral("FORMATONLY"),
    };
    return Kinds.contains(Obj);
}

QString EvaluatePhraseText(EvaluationContext& Context, const QString& Text, bool& SimpleTextUsed)
{
    QString Output;
    // A copy: a nested evaluation may put other texts into the cache.
    const TParsedPhrase Segments = TokensParsedPhrase(Text);

    for (const TParsedSegment& Segment : Segments) {
        TTokenParts Parts = Segment.Parts;

        // Typed text outside every bar is never lost to a stray "$": only a
        // real token kind makes it a token.
        if (!Segment.Token && !IsTokenKind(Parts.Obj)) {
            Output += TokensUnescape(Segment.Text);
            continue;
        }

        if (Parts.PreText.contains(QLatin1Char('|')))
            Parts.PreText = TokensNested(Context, [&] {
                return EvaluatePhraseText(Context, Parts.PreText, SimpleTextUsed);
            });
        if (Parts.PostText.contains(QLatin1Char('|')))
            Parts.PostText = TokensNested(Context, [&] {
                return EvaluatePhraseText(Context, Parts.PostText, SimpleTextUsed);
            });

        if (Parts.Obj.isEmpty()) {
            Output += Parts.PreText;
            continue;
        }

        QString Value;
        const QString& Obj = Parts.Obj;
        if (Obj == QLatin1String("SIMPLETEXT")) {
            if (Context.Phrase) {
                Value = Context.Phrase->SimpleText();
                SimpleTextUsed = true;
            }
        } else if (Obj == QLatin1String("SIMPLETEXT2")) {
            if (Context.Phrase)
                Value = Context.Phrase->SimpleText2();
        } else if (Obj == QLatin1String("DATA")) {
            if (Context.DataObject) {
                const TDataAnswer Answer = Context.DataObject->TranslateDataObj(
                    TokensExportingTemplate(Context), Parts.PreText, Parts.PostText, Parts.Obj,
                    Parts.Field, Parts.Format);
                Value = TokensAnswerText(Context, Answer, Parts.Format);
            }
        } else if (Obj == QLatin1String("PHRASE")) {
            const TTokenPhraseOptions* Options =
                Context.Template ? Context.Template->Options() : nullptr;
            if (Options) {
                bool IsNumber = false;
                int ID = Parts.Field.toInt(&IsNumber);
                if (!IsNumber)
                    ID = -1;
                const TTokenPhrase* Found =
                    ID >= 0 ? Options->PhraseByID(ID) : Options->PhraseByName(Parts.Field);
                if (Found)
                    Value = TokensEvaluateReferencedPhrase(Context, Found);
            }
        } else if (Obj == QLatin1String("TEMPLATE")) {
            if (Context.Template)
                Value = TokensAnswerText(
                    Context, Context.Template->TranslateDataObj(Parts.Field, Parts.Format),
                    Parts.Format);
        } else if (Obj == QLatin1String("IF")) {
            if (Context.DataObject
                && Context.DataObject->EvaluateExportCondition(TokensExportingTemplate(Context),
                                                               Parts.Field))
                Output += Parts.PreText + Parts.PostText;
        } else if (Obj == QLatin1String("NEXTNO")) {
            Value = ExportNumbers().NextExportNumberStr();
        } else if (Obj == QLatin1String("CURRENTNO")) {
            Value = ExportNumbers().CurrentExportNumberStr();
        } else if (Obj == QLatin1String("NEXTSCHNO")) {
            Value = ExportNumbers().NextExportScheduleNumberStr();
        } else if (Obj == QLatin1String("CURRENTSCHNO")) {
            Value = ExportNumbers().CurrentExportScheduleNumberStr();
        } else if (Obj == QLatin1String("TAB")) {
            Value = QStringLiteral("\t");
        } else if (Obj == QLatin1String("PAR")) {
            Value = QStringLiteral("\\par ");
        }

        if (!Value.isEmpty())
            Output += Parts.PreText + Value + Parts.PostText;
    }

    if (!SimpleTextUsed && Context.Phrase) {
        const QString SimpleText = Context.Phrase->SimpleText();
        if (!SimpleText.isEmpty() && SimpleText != Output) {
            TokensPutSimpleTextInFront(Output, SimpleText);
            SimpleTextUsed = true;
        }
    }

    if (!HasVisibleRTFText(Output))
        return {};
    return Output;
}

QString EvaluatePhrase(TTokenTemplate* Template, const TTokenPhrase* Phrase,
                       TTokenDataObject* DataObject)
{
    if (!Phrase)
        return {};
    EvaluationContext Context;
    Context.Template = Template;
    Context.Phrase = Phrase;
    Context.DataObject = DataObject;
    Context.Active.append(Phrase);
    bool SimpleTextUsed = false;
    return EvaluatePhraseText(Context, Phrase->Phrase(), SimpleTextUsed);
}

QString EvaluatePhrasePlain(TTokenTemplate* Template, const TTokenPhrase* Phrase,
                            TTokenDataObject* DataObject)
{
    return RTFToHTML(EvaluatePhrase(Template, Phrase, DataObject), false);
}
