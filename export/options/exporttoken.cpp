/*
 * Holds one piece of a phrase while it is being edited, splitting it on construction and writing
 * it back as phrase text on demand. Construction and the part setters end by rebuilding the
 * display text, and the format type is looked up from the field name through one replaceable hook.
 * The format cleaners share a single three-step routine and differ only in the letters they
 * recognise. Writing back is a running process: the caller passes the style left by the previous
 * token, so tokens must be written in phrase order.
 */
#include "export/options/exporttoken.h"

#include "core/framework/tokenizer.h"
#include "core/framework/tokens.h"


namespace {

TGetFieldFormatType& FieldFormatHook()
{
    // A local static is built on first use, so the hook is ready even when another file's static
    // initialisation asks for it.
    static TGetFieldFormatType Hook;
    return Hook;
}

// Runs at construction and on a field change only, so installing another hook leaves the type of
// existing tokens as it was.
TFieldFormatType FormatTypeOf(const QString& Field)
{
    const TGetFieldFormatType& Hook = FieldFormatHook();
    return Hook ? Hook(Field) : fftNone;
}

struct TFormatTextRule
{
    QLatin1StringView Pattern; // stops step 1, searched in step 2
    QLatin1StringView LeadFlags;
    QLatin1StringView TrailFlags;
    // Applies to Pattern alone; both flag sets are compared exactly.
    bool LowerCase;
};

// Only C is lowered, so Set must be in lower case when LowerCase is true.
bool RuleHas(QLatin1StringView Set, QChar C, bool LowerCase)
{
    return Set.contains(LowerCase ? C.toLower() : C);
}

} // namespace

const TGetFieldFormatType& OnGetFieldFormatType() { return FieldFormatHook(); }

// Guards must end in the reverse order of their creation, since each puts back whatever it found.
// An empty Hook turns classification off until the guard ends.
TFieldFormatTypeHook::TFieldFormatTypeHook(TGetFieldFormatType Hook)
    : FPrevious(std::exchange(FieldFormatHook(), std::move(Hook)))
{
}

TFieldFormatTypeHook::~TFieldFormatTypeHook() { FieldFormatHook() = std::move(FPrevious); }

// The leading :: reaches the free function; without it the method would call itself.
bool TExportToken::IsTokenKind(const QString& Obj) { return ::IsTokenKind(Obj); }

TExportToken::TExportToken(const QString& Token, int32_t Style)
{
    const TTokenParts Parts = ParseToken(Token, true, true);
    FPreText = Parts.PreText;
    FPostText = Parts.PostText;
    FObj = Parts.Obj;
    FField = Parts.Field;
    FFormat = Parts.Format;
    FFormatType = FormatTypeOf(FField);
    FStyleModifier = Style;
    UpdateDisplayText();
}

void TExportToken::Assign(const TExportToken& Token)
{
    FPreText = Token.FPreText;
    FPostText = Token.FPostText;
    FObj = Token.FObj;
    FField = Token.FField;
    FFormat = Token.FFormat;
    FStyleModifier = Token.FStyleModifier;
    FSubTokenType = Token.FSubTokenType;
}

void TExportToken::SetPreText(const QString& Value)
{
    // An equal value also skips the display handler and leaves a text given to SetDisplayText in
    // place.
    if (Value == FPreText)
        return;
    FPreText = Value;
    UpdateDisplayText();
}

void TExportToken::SetPostText(const QString& Value)
{
    if (Value == FPostText)
        return;
    FPostText = Value;
    UpdateDisplayText();
}

void TExportToken::SetField(const QString& Value)
{
    if (Value == FField)
        return;
    FField = Value;
    FFormatType = FormatTypeOf(FField);
    UpdateDisplayText();
}

void TExportToken::SetObj(const QString& Value)
{
    if (Value == FObj)
        return;
    FObj = Value;
    UpdateDisplayText();
}

void TExportToken::SetFormat(const QString& Value)
{
    if (Value == FFormat)
        return;
    FFormat = Value;
    UpdateDisplayText();
}

bool TExportToken::Bold() const { return FStyleModifier & TokenStyleBold; }
bool TExportToken::Italic() const { return FStyleModifier & TokenStyleItalic; }
bool TExportToken::Underline() const { return FStyleModifier & TokenStyleUnderline; }
int TExportToken::FontSize() const { return FStyleModifier & TokenStyleSizeMask; }

void TExportToken::SetTokenStyle(bool Bold, bool Underline, bool Italic, int FontSize)
{
    // Clears the low eleven bits, flags and size together; higher bits of the style word survive.
    FStyleModifier &= ~0x7FF;
    if (Bold)
        FStyleModifier |= TokenStyleBold;
    if (Underline)
        FStyleModifier |= TokenStyleUnderline;
    if (Italic)
        FStyleModifier |= TokenStyleItalic;
    // Wraps the size into 0..255, negative values included: 300 becomes 44 and -1 becomes 255.
    FStyleModifier |= ((FontSize % 256) + 256) % 256;
}

namespace {

// With the decimal letters, "c. xx.oo hrs" leaves "xx.oo" as the format, adds "c. " to the end of
// the pre text and puts " hrs" before the post text. A format without pattern letters moves out
// whole, except for its lead flags.
void RemoveFormatText(QString& Format, QString& PreText, QString& PostText, const TFormatTextRule& Rule)
{
    QString NewFormat;
    qsizetype I = 0;
    const qsizetype N = Format.size();
    // Step 1: literal text ahead of the pattern.
    for (; I < N; ++I) {
        const QChar C = Format.at(I);
        // A character after a backslash is literal even if it is a pattern letter, and the
        // backslash moves with it to keep the text escaped.
        if (I > 0 && Format.at(I - 1) == QLatin1Char('\\')) {
            PreText += C;
            continue;
        }
        if (RuleHas(Rule.Pattern, C, Rule.LowerCase))
            break;
        if (RuleHas(Rule.LeadFlags, C, false))
            NewFormat += C;
        else
            PreText += C;
    }
    // Step 2: up to the last pattern character.
    qsizetype Last = -1;
    // Searching from the end keeps literals inside the pattern, such as the point of "xx.oo", in
    // the format.
    for (qsizetype K = N - 1; K >= 0; --K)
        if (RuleHas(Rule.Pattern, Format.at(K), Rule.LowerCase)) {
            Last = K;
            break;
        }
    // Fails when step 1 ran to the end: no pattern letter was found, or only escaped ones that are
    // already in the pre text.
    if (Last >= I) {
        NewFormat += Format.mid(I, Last - I + 1);
        I = Last + 1;
    }
    // Step 3: trailing flags stay, the rest is literal.
    QString Trailing;
    for (; I < N; ++I) {
        const QChar C = Format.at(I);
        const bool AfterBackslash = I > 0 && Format.at(I - 1) == QLatin1Char('\\');
        if (!AfterBackslash && RuleHas(Rule.TrailFlags, C, false))
            NewFormat += C;
        else
            Trailing += C;
    }
    Format = NewFormat;
    // The trailing text stood nearer the value than the old post text, so it goes in front.
    PostText = Trailing + PostText;
}

} // namespace

void TExportToken::RemoveDecimalFormatText()
{
    RemoveFormatText(FFormat, FPreText, FPostText,
                     {QLatin1StringView("oOxX"), QLatin1StringView("TtZz"), QLatin1StringView("TtZz"), false});
    UpdateDisplayText();
}

void TExportToken::RemoveCurrencyFormatText()
{
    // The pound sign (A3 in Latin-1) and S count as flags only ahead of the pattern, so "£xx.oo"
    // stays whole here, while the decimal rule would move the sign to the pre text.
    RemoveFormatText(FFormat, FPreText, FPostText,
                     {QLatin1StringView("oOxX"), QLatin1StringView("SsTtZz\xA3"), QLatin1StringView("TtZz"), false});
    UpdateDisplayText();
}

void TExportToken::RemoveTimeFormatText()
{
    RemoveFormatText(FFormat, FPreText, FPostText,
                     {QLatin1StringView("hHmMfF"), QLatin1StringView(""), QLatin1StringView("HhMmFf"), false});
    UpdateDisplayText();
}

void TExportToken::RemoveSequentialFormatText()
{
    // Pattern letters match in either case and keep their own: "(A)" gives pre text "(", format
    // "A" and post text ")".
    RemoveFormatText(FFormat, FPreText, FPostText,
                     {QLatin1StringView("owiasz"), QLatin1StringView(""), QLatin1StringView(""), true});
    UpdateDisplayText();
}

void TExportToken::VerifyFormattingOnly()
{
    // The size test stops a lone "[" from counting as both brackets. A token already converted has
    // its object filled, so a second call resets it to the default pattern.
    const bool Bracketed = FPreText.size() > 1 && FObj.isEmpty() && FField.isEmpty() && FPostText.isEmpty()
                           && FPreText.startsWith(QLatin1Char('[')) && FPreText.endsWith(QLatin1Char(']'));
    if (!Bracketed) {
        FPreText = QStringLiteral("[xx.oo]");
        FField.clear();
        FPostText.clear();
    }
    FObj = QStringLiteral("FORMATONLY");
    // The format keeps its square brackets here.
    FFormat = FPreText;
    FPreText.clear();
    const QString Upper = FFormat.toUpper();
    // An H or M in either case makes it a time; everything else, the default included, is
    // currency.
    FFormatType = Upper.contains(QLatin1Char('H')) || Upper.contains(QLatin1Char('M')) ? fftTime : fftCurrency;
    UpdateDisplayText();
}

void TExportToken::UpdateDisplayText()
{
    QString Shown = FField.isEmpty() ? FObj : FField;
    // A handler supplies the entire text, so pre and post texts are not added around its answer.
    // Installing one does not refresh the display; that waits for the next call here.
    if (FOnGetDisplayText) {
        FOnGetDisplayText(FObj, FField, FFormat, FPreText, FPostText, Shown);
        FDisplayText = Shown;
    } else {
        FDisplayText = FPreText + Shown + FPostText;
    }
}

// Going from style 0 to bold size 12 writes "{\b\fs12 " before the text, and a following unstyled
// token starts with "}". A group is closed only by the next change of style, so a caller left with
// a non-zero CurrentStyle after the last token still has one open.
QString TExportToken::AsTokenString(int32_t& CurrentStyle) const
{
    QString Result;
    if (FStyleModifier != CurrentStyle) {
        if (CurrentStyle != 0)
            Result += QLatin1Char('}');
        if (FStyleModifier != 0) {
            Result += QLatin1Char('{');
            if (Bold())
                Result += QLatin1String("\\b");
            if (Underline())
                Result += QLatin1String("\\ul");
            if (Italic())
                Result += QLatin1String("\\i");
            if (FontSize() != 0)
                Result += QLatin1String("\\fs") + QString::number(FontSize());
            Result += QLatin1Char(' ');
        }
        CurrentStyle = FStyleModifier;
    }
    // The object decides the form: with one, the result is "|pre$Obj.Field[Format]$post|", leaving
    // out an empty field or format; without one, only the pre and post texts are written.
    if (!FObj.isEmpty()) {
        Result += QLatin1Char('|') + FPreText + QLatin1Char('$') + FObj;
        if (!FField.isEmpty())
            Result += QLatin1Char('.') + FField;
        if (!FFormat.isEmpty())
            Result += QLatin1Char('[') + FFormat + QLatin1Char(']');
        Result += QLatin1Char('$') + FPostText + QLatin1Char('|');
    } else {
        Result += FPreText + FPostText;
    }
    return Result;
}
