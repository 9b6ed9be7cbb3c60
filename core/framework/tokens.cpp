#include "core/framework/tokens.h"

#include "core/framework/keptanswers.h"
#include "core/framework/reusedtext.h"
#include "core/framework/rtftext.h"
#include "core/framework/shortcopy.h"
#include "core/framework/textconvert.h"
#include "core/framework/textjoin.h"
#include "core/framework/tokenizer.h"
#include "core/framework/tokenservices.h"

#include <QtCore/QHash>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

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

// The RTF a data answer writes for a token of Format into Out: data text
// escaped (the format as its case code), RTF as it stands, phrase text as it
// is. False, with Out untouched, when the answer is phrase text that names
// further phrases, which only an evaluation can expand.
bool DataAnswerRTF(const TDataAnswer& Answer, const QString& Format, QString& Out)
{
    switch (Answer.Kind()) {
    case TDataAnswerKind::PlainText:
        Out = RTFEscape(Answer.Text(), Format);
        return true;
    case TDataAnswerKind::RTFFragment:
        Out = Answer.Text();
        return true;
    case TDataAnswerKind::PhraseText:
        if (Answer.Text().contains(QLatin1String("$PHRASE.")))
            return false;
        Out = Answer.Text();
        return true;
    }
    Out.clear();
    return true;
}

// The text an answer writes into RTF, with phrase text's phrase references
// expanded.
QString TokensAnswerText(EvaluationContext& Context, const TDataAnswer& Answer,
                         const QString& Format)
{
    // Most fields of most lines are empty, and an empty answer of any kind
    // writes nothing.
    if (Answer.IsEmpty())
        return {};
    QString Text;
    if (DataAnswerRTF(Answer, Format, Text))
        return Text;
    return TokensNested(Context, [&] {
        bool FreshSimpleTextUsed = false;
        return EvaluatePhraseText(Context, Answer.Text(), FreshSimpleTextUsed);
    });
}

// Step 6: the simple text goes in front of an output that has not used it.
void TokensPutSimpleTextInFront(QString& Output, const QString& SimpleText)
{
    if (Output.isEmpty()) {
        Output = SimpleText;
        return;
    }
    // Joined once: the blanks at the join and a word repeated across it
    // given once ("Solicitors for the" before "the Claimant").
    const auto JoinAt = [&](qsizetype At) {
        const QString Lead = SimpleText.trimmed();
        if (Lead.isEmpty())
            return;
        qsizetype From = At;
        while (From < Output.size() && Output.at(From) == QLatin1Char(' '))
            ++From;
        const qsizetype Repeat = kr::RepeatedJoinWord(Lead, QStringView(Output).sliced(From));
        Output.replace(At, From - At + Repeat, Lead + QLatin1Char(' '));
    };
    if (Output.startsWith(QLatin1Char('{'))) {
        const qsizetype Space = Output.indexOf(QLatin1Char(' '));
        if (Space >= 0) {
            JoinAt(Space + 1);
            return;
        }
    }
    JoinAt(0);
}

// The token kinds, read once from a segment's object name.
enum class TTokenKind : uint8_t {
    None, // no kind of the language: an empty value
    SimpleText,
    SimpleText2,
    Data,
    CurrentNo,
    NextNo,
    CurrentSchNo,
    NextSchNo,
    Phrase,
    Template,
    If,
    Tab,
    Par,
    FormatOnly,
};

TTokenKind TokensKindOf(const QString& Obj)
{
    static const QHash<QString, TTokenKind> Kinds = {
        {QStringLiteral("SIMPLETEXT"), TTokenKind::SimpleText},
        {QStringLiteral("SIMPLETEXT2"), TTokenKind::SimpleText2},
        {QStringLiteral("DATA"), TTokenKind::Data},
        {QStringLiteral("CURRENTNO"), TTokenKind::CurrentNo},
        {QStringLiteral("NEXTNO"), TTokenKind::NextNo},
        {QStringLiteral("CURRENTSCHNO"), TTokenKind::CurrentSchNo},
        {QStringLiteral("NEXTSCHNO"), TTokenKind::NextSchNo},
        {QStringLiteral("PHRASE"), TTokenKind::Phrase},
        {QStringLiteral("TEMPLATE"), TTokenKind::Template},
        {QStringLiteral("IF"), TTokenKind::If},
        {QStringLiteral("TAB"), TTokenKind::Tab},
        {QStringLiteral("PAR"), TTokenKind::Par},
        {QStringLiteral("FORMATONLY"), TTokenKind::FormatOnly},
    };
    return Kinds.value(Obj, TTokenKind::None);
}

// One segment of a phrase as the evaluator reads it, with what can be
// known before any object is asked: how it is written, its kind, whether
// its pre and post texts hold tokens of their own, and a PHRASE token's
// number (-1 when its field names the phrase).
struct TParsedSegment
{
    // Written as it stands (escapes undone): typed text outside every bar
    // that names no token kind.
    bool Plain = false;
    QString PlainText;
    TTokenParts Parts;
    TTokenKind Kind = TTokenKind::None;
    bool PreNested = false;
    bool PostNested = false;
    // A DATA token whose pre and post texts are written as they stand: the
    // usual token of a line's phrase, answered on a path of its own.
    bool PlainData = false;
    // A PlainData token whose format, read as a case code, changes the case
    // of the data text it escapes.
    bool ChangesCase = false;
    int PhraseID = -1;
    // A DATA token's routes for the classes of the last objects it asked:
    // a walk asks the same token of line after line of one or two classes.
    // The parsed phrases belong to the thread that parsed them, and so do
    // the routes kept in them.
    TDataFieldRoutes Routes;
};
using TParsedPhrase = QList<TParsedSegment>;

TParsedPhrase TokensCompilePhrase(const QString& Text)
{
    QList<TPhraseSegment> Segments;
    SplitPhrase(Text, Segments, false);
    TParsedPhrase Parsed;
    Parsed.reserve(Segments.size());
    for (const TPhraseSegment& Segment : Segments) {
        TParsedSegment P;
        P.Parts = ParseToken(Segment.Text, true);
        P.Kind = TokensKindOf(P.Parts.Obj);
        // Typed text outside every bar is never lost to a stray "$": only a
        // real token kind makes it a token.
        if (!Segment.Token && P.Kind == TTokenKind::None) {
            P.Plain = true;
            P.PlainText = UnescapePhraseText(Segment.Text);
            P.Parts = {};
        } else {
            P.PreNested = P.Parts.PreText.contains(QLatin1Char('|'));
            P.PostNested = P.Parts.PostText.contains(QLatin1Char('|'));
            P.PlainData = P.Kind == TTokenKind::Data && !P.PreNested && !P.PostNested && !P.Parts.Obj.isEmpty();
            P.ChangesCase = RTFEscapeChangesCase(P.Parts.Format);
            if (P.Kind == TTokenKind::Phrase) {
                bool IsNumber = false;
                const int ID = P.Parts.Field.toInt(&IsNumber);
                P.PhraseID = IsNumber ? ID : -1;
            }
        }
        Parsed.append(std::move(P));
    }
    return Parsed;
}

// The segments of a phrase text, cut once: an export evaluates the same few
// phrases for every line. The cache belongs to the thread and is emptied
// when it holds many texts, so its memory stays small. The texts asked for
// last are found first by their storage alone: a text held here cannot
// change in place, so one sharing its characters is the same text.
TParsedPhrase TokensParsedPhrase(const QString& Text)
{
    struct TRecent
    {
        QString Text;
        TParsedPhrase Parsed;
    };
    constexpr qsizetype MaxCachedPhrases = 512;
    constexpr qsizetype RecentCount = 4;
    thread_local QHash<QString, TParsedPhrase> Cache;
    thread_local std::array<TRecent, RecentCount> Recent;
    thread_local qsizetype NextRecent = 0;
    for (const TRecent& R : Recent)
        if (R.Text.constData() == Text.constData() && R.Text.size() == Text.size() && !R.Text.isNull())
            return R.Parsed;
    // A text over characters it does not own (raw data) may be written over
    // by their owner: what is kept, and the key it is found by, are a copy.
    const QString Own = kr::OwnsItsCharacters(Text) ? Text : QString(Text.constData(), Text.size());
    auto It = Cache.constFind(Own);
    if (It == Cache.constEnd()) {
        if (Cache.size() >= MaxCachedPhrases)
            Cache.clear();
        It = Cache.insert(Own, TokensCompilePhrase(Own));
    }
    TRecent& Slot = Recent[NextRecent];
    NextRecent = (NextRecent + 1) % RecentCount;
    Slot.Text = Own;
    Slot.Parsed = *It;
    return *It;
}

// Characters put together a few at a time: each append is an inline copy
// into room kept from one use to the next.
class TPhraseChars
{
public:
    TPhraseChars() = default;
    ~TPhraseChars() { std::free(FData); }
    TPhraseChars(const TPhraseChars&) = delete;
    TPhraseChars& operator=(const TPhraseChars&) = delete;

    void Append(const QChar* Data, qsizetype Size)
    {
        if (Size <= 0)
            return;
        if (FCapacity - FSize < Size)
            Grow(Size);
        kr::CopyShortChars(reinterpret_cast<const char16_t*>(Data), Size, reinterpret_cast<char16_t*>(FData + FSize));
        FSize += Size;
    }
    void Clear() { FSize = 0; }
    QStringView View() const { return QStringView(FData, FSize); }
    qsizetype Capacity() const { return FCapacity; }
    // Gives the memory back.
    void Release()
    {
        std::free(FData);
        FData = nullptr;
        FSize = FCapacity = 0;
    }

private:
    void Grow(qsizetype Size)
    {
        const qsizetype Capacity = std::max({FSize + Size, 2 * FCapacity, qsizetype(128)});
        auto* Data = static_cast<QChar*>(std::realloc(FData, size_t(Capacity) * sizeof(QChar)));
        if (!Data)
            throw std::bad_alloc();
        FData = Data;
        FCapacity = Capacity;
    }
    QChar* FData = nullptr;
    qsizetype FSize = 0;
    qsizetype FCapacity = 0;
};

// The text one evaluation builds. Most phrases give one token's value,
// which is handed on as it is; others are put together in a buffer kept per
// nesting level of the thread, so that a line's pieces cost no growing
// allocations, and the result is copied out once at its final size. Once a
// second piece arrives every piece is an inline copy into the buffer.
class TPhraseOutput
{
public:
    TPhraseOutput()
    {
        if (Level < Buffers.size()) {
            Buffer = &Buffers[Level];
            Result = &Results[Level];
        } else {
            Buffer = &Own;
        }
        ++Level;
    }
    ~TPhraseOutput()
    {
        --Level;
        // A rare huge result gives its memory back rather than keeping it.
        if (Buffer->Capacity() > MaxKeptCapacity)
            Buffer->Release();
    }
    TPhraseOutput(const TPhraseOutput&) = delete;
    TPhraseOutput& operator=(const TPhraseOutput&) = delete;

    QStringView View() const { return InBuffer ? Buffer->View() : QStringView(Whole); }

    void Append(const QString& Text)
    {
        if (InBuffer)
            Buffer->Append(Text.constData(), Text.size());
        else
            AppendHeld(Text);
    }

    // A token's value with its pre and post texts round it.
    void AppendAround(const QString& Pre, const QString& Value, const QString& Post)
    {
        if (!InBuffer && Pre.isEmpty() && Post.isEmpty()) {
            AppendHeld(Value);
            return;
        }
        ToBuffer();
        Buffer->Append(Pre.constData(), Pre.size());
        Buffer->Append(Value.constData(), Value.size());
        Buffer->Append(Post.constData(), Post.size());
    }

    // A field's value with its pre and post texts round it, joined to the
    // text before once: a word the value begins with that the text ends
    // with ("Solicitors for the " and "the Claimant") is not written again.
    void AppendJoined(const QString& Pre, const QString& Value, const QString& Post)
    {
        const qsizetype Repeat = Pre.isEmpty() && !View().isEmpty() ? kr::RepeatedJoinWord(View(), Value) : 0;
        if (Repeat == 0) {
            AppendAround(Pre, Value, Post);
            return;
        }
        ToBuffer();
        Buffer->Append(Value.constData() + Repeat, Value.size() - Repeat);
        Buffer->Append(Post.constData(), Post.size());
    }

    // The text so far as one string, for the steps that edit it whole.
    QString& Text()
    {
        if (InBuffer) {
            Whole = Buffer->View().toString();
            InBuffer = false;
        }
        return Whole;
    }

    // The result. One put together in the buffer goes out from a room kept
    // for the level (reusedtext.h): a line's text is written and let go
    // before the next line's is made.
    QString Take()
    {
        if (!InBuffer)
            return std::move(Whole);
        return Result ? Result->Give(Buffer->View()) : Buffer->View().toString();
    }

private:
    // The first piece is held as it is; a second one starts the buffer.
    void AppendHeld(const QString& Text)
    {
        if (Text.isEmpty())
            return;
        if (Whole.isEmpty()) {
            Whole = Text;
            return;
        }
        ToBuffer();
        Buffer->Append(Text.constData(), Text.size());
    }
    void ToBuffer()
    {
        if (InBuffer)
            return;
        Buffer->Clear();
        Buffer->Append(Whole.constData(), Whole.size());
        Whole = QString();
        InBuffer = true;
    }

    static constexpr qsizetype MaxKeptCapacity = 1 << 20;
    static thread_local inline std::array<TPhraseChars, PhraseDepthLimit * 3> Buffers;
    static thread_local inline std::array<kr::TReusedText, PhraseDepthLimit * 3> Results;
    static thread_local inline size_t Level = 0;
    QString Whole;
    TPhraseChars Own;
    TPhraseChars* Buffer = nullptr;
    kr::TReusedText* Result = nullptr;
    bool InBuffer = false;
};

// The simple text of the context's phrase (which must be set).
QString TokensSimpleText(const EvaluationContext& Context)
{
    return Context.PhraseSimpleText ? *Context.PhraseSimpleText : Context.Phrase->SimpleText();
}

TExportingTemplate* TokensExportingTemplate(EvaluationContext& Context)
{
    if (!Context.Template)
        return nullptr;
    if (Context.ExportingTemplateOf != Context.Template) {
        Context.ExportingTemplate = Context.Template->ExportingTemplate();
        Context.ExportingTemplateOf = Context.Template;
    }
    return Context.ExportingTemplate;
}

// The data object's route target, read once per evaluation and object.
void TokensReadRouteTarget(EvaluationContext& Context)
{
    TTokenDataObject& Data = *Context.DataObject;
    const TTokenDataObject::TRouteTarget Target = Data.RouteTarget();
    Context.RouteClass = Target.Class;
    Context.RouteObject = Target.Object;
    Context.RouteTargetOf = &Data;
}

// A DATA token's answer: by the route its field takes for the object's
// class where there is one (found the first time the class is met), else
// asked of the object by name.
inline TDataAnswer TokensDataAnswer(EvaluationContext& Context, const TParsedSegment& Segment, const QString& Pre,
                                    const QString& Post)
{
    TTokenDataObject& Data = *Context.DataObject;
    const TTokenParts& Parts = Segment.Parts;
    if (Context.RouteTargetOf != &Data)
        TokensReadRouteTarget(Context);
    if (const void* Class = Context.RouteClass) {
        const TDataFieldRoute& Route
            = Segment.Routes.For(Class, [&] { return Data.RouteDataField(Parts.Field); });
        if (Route)
            return Route.Call(Context.RouteObject, Route.Routine, TokensExportingTemplate(Context), Parts.Format);
    }
    return Data.TranslateDataObj(TokensExportingTemplate(Context), Pre, Post, Parts.Obj, Parts.Field,
                                 Parts.Format);
}

// A DATA token whose pre and post texts stand as they are (the usual token
// of a line's phrase), written into Output: nothing for an empty value,
// else its pre text, the value as TokensAnswerText gives it and its post
// text. Data text without anything to escape or a case to change is
// written as it stands.
inline void TokensWritePlainData(EvaluationContext& Context, const TParsedSegment& Segment, TPhraseOutput& Output)
{
    const TTokenParts& Parts = Segment.Parts;
    const TDataAnswer Answer = TokensDataAnswer(Context, Segment, Parts.PreText, Parts.PostText);
    // Most of a line's fields are empty, and an empty value writes neither
    // its pre nor its post text.
    if (Answer.IsEmpty())
        return;
    const QString& Text = Answer.Text();
    switch (Answer.Kind()) {
    case TDataAnswerKind::PlainText:
        if (!Segment.ChangesCase && !kr::HasRTFSpecialChars(Text, false))
            Output.AppendJoined(Parts.PreText, Text, Parts.PostText);
        else
            Output.AppendJoined(Parts.PreText, RTFEscape(Text, Parts.Format), Parts.PostText);
        return;
    case TDataAnswerKind::RTFFragment:
        Output.AppendAround(Parts.PreText, Text, Parts.PostText);
        return;
    case TDataAnswerKind::PhraseText:
        break;
    }
    const QString Value = TokensAnswerText(Context, Answer, Parts.Format);
    if (!Value.isEmpty())
        Output.AppendJoined(Parts.PreText, Value, Parts.PostText);
}

} // namespace

bool IsOneDataTokenPhrase(const QString& Text, TTokenParts& Token)
{
    if (!Text.contains(QLatin1Char('$')))
        return false;
    QList<TPhraseSegment> Segments;
    SplitPhrase(Text, Segments, false);
    if (Segments.size() != 1 || !Segments.first().Token)
        return false;
    Token = ParseToken(Segments.first().Text, true);
    return Token.Obj == u"DATA" && !Token.Field.isEmpty() && !Token.PreText.contains(QLatin1Char('|'))
           && !Token.PostText.contains(QLatin1Char('|'));
}

namespace {

// A one-token figure's answer: by the route its field takes for the object's
// class where there is one, else asked of the object by name. A column asks
// the same figure of line after line of a class or two, so the last routes
// found are kept per thread by the field name's storage (held by the kept
// copy, so the same storage is the same name) and the class.
TDataAnswer TokensOneDataAnswer(TExportingTemplate* Template, const TTokenParts& Token, TTokenDataObject& Data)
{
    const TTokenDataObject::TRouteTarget Target = Data.RouteTarget();
    if (Target.Class && !Token.Field.isNull()) {
        struct TKept
        {
            QString Field;
            const void* Class = nullptr;
            TDataFieldRoute Route;
        };
        constexpr size_t Slots = 8;
        thread_local std::array<TKept, Slots> Kept;
        thread_local size_t Last = 0;
        thread_local size_t Next = 0;
        const auto Holds = [&](const TKept& K) {
            return K.Class == Target.Class && K.Field.constData() == Token.Field.constData()
                   && K.Field.size() == Token.Field.size();
        };
        const TKept* Found = Holds(Kept[Last]) ? &Kept[Last] : nullptr;
        for (size_t i = 0; !Found && i < Slots; ++i)
            if (Holds(Kept[i])) {
                Last = i;
                Found = &Kept[i];
            }
        if (!Found) {
            TKept& Slot = Kept[Next];
            Slot = {Token.Field, Target.Class, Data.RouteDataField(Token.Field)};
            Last = Next;
            Next = (Next + 1) % Slots;
            Found = &Slot;
        }
        if (Found->Route)
            return Found->Route.Call(Target.Object, Found->Route.Routine, Template, Token.Format);
    }
    return Data.TranslateDataObj(Template, Token.PreText, Token.PostText, Token.Obj, Token.Field, Token.Format);
}

} // namespace

namespace {

// The value a one-token phrase writes for Answer into Out, as
// EvaluateOneDataToken gives it.
bool TokensOneDataValue(TDataAnswer&& Answer, const TTokenParts& Token, QString& Out)
{
    // Most figures are RTF (money written by its pattern) or empty, with no
    // pre or post text: the answer's text is the value.
    if (Answer.IsEmpty() || (Answer.Kind() == TDataAnswerKind::RTFFragment && Token.PreText.isEmpty()
                             && Token.PostText.isEmpty())) {
        if (HasVisibleRTFText(Answer.Text()))
            Out = std::move(Answer).TakeText();
        else
            Out.clear();
        return true;
    }
    QString Value;
    if (!DataAnswerRTF(Answer, Token.Format, Value))
        return false;
    // The token writes its pre and post texts only round a value, and a
    // phrase that shows nothing is empty.
    Out.clear();
    if (Value.isEmpty())
        return true;
    if (!Token.PreText.isEmpty() || !Token.PostText.isEmpty())
        Value = Token.PreText + Value + Token.PostText;
    if (HasVisibleRTFText(Value))
        Out = std::move(Value);
    return true;
}

} // namespace

bool EvaluateOneDataToken(TExportingTemplate* Template, const TTokenParts& Token, TTokenDataObject& Data,
                          QString& Out)
{
    return TokensOneDataValue(TokensOneDataAnswer(Template, Token, Data), Token, Out);
}

bool TOneDataToken::Evaluate(TExportingTemplate* Template, TTokenDataObject& Data, QString& Out) const
{
    const TTokenDataObject::TRouteTarget Target = Data.RouteTarget();
    if (Target.Class) {
        const TDataFieldRoute& Route
            = FRoutes.For(Target.Class, [&] { return Data.RouteDataField(FToken.Field); });
        if (Route)
            return TokensOneDataValue(Route.Call(Target.Object, Route.Routine, Template, FToken.Format), FToken,
                                      Out);
    }
    return TokensOneDataValue(Data.TranslateDataObj(Template, FToken.PreText, FToken.PostText, FToken.Obj,
                                                    FToken.Field, FToken.Format),
                              FToken, Out);
}

bool IsTokenKind(const QString& Obj)
{
    return TokensKindOf(Obj) != TTokenKind::None;
}

QString EvaluatePhraseText(EvaluationContext& Context, const QString& Text, bool& SimpleTextUsed)
{
    TPhraseOutput Output;
    // A copy (shared, not deep): a nested evaluation may empty the cache.
    const TParsedPhrase Segments = TokensParsedPhrase(Text);

    for (const TParsedSegment& Segment : Segments) {
        if (Segment.Plain) {
            Output.Append(Segment.PlainText);
            continue;
        }
        const TTokenParts& Parts = Segment.Parts;
        if (Segment.PlainData) {
            if (Context.DataObject)
                TokensWritePlainData(Context, Segment, Output);
            continue;
        }
        QString PreText;
        QString PostText;
        const QString& Pre = Segment.PreNested ? PreText : Parts.PreText;
        const QString& Post = Segment.PostNested ? PostText : Parts.PostText;
        if (Segment.PreNested)
            PreText = TokensNested(Context, [&] {
                return EvaluatePhraseText(Context, Parts.PreText, SimpleTextUsed);
            });
        if (Segment.PostNested)
            PostText = TokensNested(Context, [&] {
                return EvaluatePhraseText(Context, Parts.PostText, SimpleTextUsed);
            });

        if (Parts.Obj.isEmpty()) {
            Output.Append(Pre);
            continue;
        }

        QString Value;
        switch (Segment.Kind) {
        case TTokenKind::SimpleText:
            if (Context.Phrase) {
                Value = TokensSimpleText(Context);
                SimpleTextUsed = true;
            }
            break;
        case TTokenKind::SimpleText2:
            if (Context.Phrase)
                Value = Context.Phrase->SimpleText2();
            break;
        case TTokenKind::Data:
            if (Context.DataObject) {
                const TDataAnswer Answer = TokensDataAnswer(Context, Segment, Pre, Post);
                if (!Answer.IsEmpty())
                    Value = TokensAnswerText(Context, Answer, Parts.Format);
            }
            break;
        case TTokenKind::Phrase:
            if (const TTokenPhraseOptions* Options = Context.Template ? Context.Template->Options() : nullptr) {
                const TTokenPhrase* Found = Segment.PhraseID >= 0 ? Options->PhraseByID(Segment.PhraseID)
                                                                 : Options->PhraseByName(Parts.Field);
                if (Found)
                    Value = TokensEvaluateReferencedPhrase(Context, Found);
            }
            break;
        case TTokenKind::Template:
            if (Context.Template)
                Value = TokensAnswerText(
                    Context, Context.Template->TranslateDataObj(Parts.Field, Parts.Format), Parts.Format);
            break;
        case TTokenKind::If:
            if (Context.DataObject
                && Context.DataObject->EvaluateExportCondition(TokensExportingTemplate(Context), Parts.Field)) {
                Output.Append(Pre);
                Output.Append(Post);
            }
            break;
        case TTokenKind::NextNo:
            Value = ExportNumbers().NextExportNumberStr();
            break;
        case TTokenKind::CurrentNo:
            Value = ExportNumbers().CurrentExportNumberStr();
            break;
        case TTokenKind::NextSchNo:
            Value = ExportNumbers().NextExportScheduleNumberStr();
            break;
        case TTokenKind::CurrentSchNo:
            Value = ExportNumbers().CurrentExportScheduleNumberStr();
            break;
        case TTokenKind::Tab:
            Value = QStringLiteral("\t");
            break;
        case TTokenKind::Par:
            Value = QStringLiteral("\\par ");
            break;
        case TTokenKind::FormatOnly:
        case TTokenKind::None:
            break;
        }

        if (Value.isEmpty())
            continue;
        // A phrase of one token, the usual kind, hands its value on as it is.
        if (Segment.Kind == TTokenKind::Data)
            Output.AppendJoined(Pre, Value, Post);
        else
            Output.AppendAround(Pre, Value, Post);
    }

    if (!SimpleTextUsed && Context.Phrase) {
        const QString SimpleText = TokensSimpleText(Context);
        if (!SimpleText.isEmpty() && SimpleText != Output.View()) {
            TokensPutSimpleTextInFront(Output.Text(), SimpleText);
            SimpleTextUsed = true;
        }
    }

    // An output that shows nothing is never made into a string.
    if (!HasVisibleRTFText(Output.View()))
        return {};
    return Output.Take();
}

namespace {

// Whether two texts are the same by their storage: a kept copy holds its
// storage, so the same storage is the same text.
bool TokensSameStorage(const QString& Kept, const QString& Text)
{
    return Kept.size() == Text.size() && (Text.isEmpty() || Kept.constData() == Text.constData());
}

// Whether a phrase text may hold tokens (has a "$"). The same few texts are
// asked for every line.
bool TokensHasTokens(const QString& Text)
{
    thread_local kr::TKeptAnswers<8> Kept;
    return Kept.Answer(Text, [&Text] { return Text.contains(QLatin1Char('$')); });
}

// A phrase without a token ("$") says the same for every object: its text
// and simple text alone make it. Such phrases (a rate class's name, a
// heading's wording) are asked for every line, so the last few answers are
// kept per thread by the storage of the two texts, and found before any
// evaluation is set up.
class TTokensConstantPhrases
{
public:
    const QString* Find(const TTokenPhrase::TTexts& Texts) const
    {
        for (const TKept& K : FKept)
            if (TokensSameStorage(K.Text, Texts.Phrase) && TokensSameStorage(K.SimpleText, Texts.SimpleText)
                && !(K.Text.isNull() && K.SimpleText.isNull() && K.Result.isNull()))
                return &K.Result;
        return nullptr;
    }
    void Keep(const TTokenPhrase::TTexts& Texts, const QString& Result)
    {
        // Kept by storage, so only texts whose copies hold their characters.
        for (const QString* T : {&Texts.Phrase, &Texts.SimpleText})
            if (!T->isEmpty() && !kr::OwnsItsCharacters(*T))
                return;
        FKept[FNext] = {Texts.Phrase, Texts.SimpleText, Result};
        FNext = (FNext + 1) % FKept.size();
    }

private:
    struct TKept
    {
        QString Text;
        QString SimpleText;
        QString Result;
    };
    std::array<TKept, 8> FKept;
    size_t FNext = 0;
};

} // namespace

QString EvaluatePhrase(TTokenTemplate* Template, const TTokenPhrase* Phrase,
                       TTokenDataObject* DataObject)
{
    if (!Phrase)
        return {};
    const TTokenPhrase::TTexts Texts = Phrase->Texts();
    thread_local TTokensConstantPhrases Constants;
    const bool Constant = !TokensHasTokens(Texts.Phrase);
    if (Constant)
        if (const QString* Kept = Constants.Find(Texts))
            return *Kept;
    EvaluationContext Context;
    Context.Template = Template;
    Context.Phrase = Phrase;
    Context.DataObject = DataObject;
    Context.PhraseSimpleText = &Texts.SimpleText;
    Context.Active.append(Phrase);
    bool SimpleTextUsed = false;
    QString Result = EvaluatePhraseText(Context, Texts.Phrase, SimpleTextUsed);
    if (Constant)
        Constants.Keep(Texts, Result);
    return Result;
}

QString EvaluatePhrasePlain(TTokenTemplate* Template, const TTokenPhrase* Phrase,
                            TTokenDataObject* DataObject)
{
    return RTFToHTML(EvaluatePhrase(Template, Phrase, DataObject), false);
}
