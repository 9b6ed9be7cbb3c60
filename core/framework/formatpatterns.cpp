/*
 * Turns money amounts, whole numbers and minutes into text by short patterns whose letters are
 * codes. A money pattern is read once into a list of steps, and FormatMoneyPattern runs those
 * steps over an amount rounded once; FormatNumberPattern goes through it and strips what a plain
 * number must not carry. Integer and minute patterns are walked character by character instead,
 * with helpers for letters, Roman numerals and words. A zero gives empty text unless the pattern
 * holds a z code. Plans, answers and texts kept between calls are thread_local, so they need no
 * lock, and each is looked up by the pattern's text.
 */
#include "core/framework/formatpatterns.h"

#include "core/framework/helperservices.h"
#include "core/framework/keptanswers.h"
#include "core/framework/moneydigits.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/reusedtext.h"
#include "core/framework/stacktext.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// QChar::toLower, with the ASCII letters of every pattern worked out inline.
char16_t FormatPatternsLower(QChar C)
{
    const char16_t u = C.unicode();
    if (u < 128)
        return u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u;
    return C.toLower().unicode();
}

// Lower must be a lower-case ASCII letter. The test below 128 comes first because some characters
// outside ASCII lower to an ASCII letter (the Kelvin sign to k) and must not pass for a code.
bool FormatPatternsIs(QChar C, char Lower)
{
    return C.unicode() < 128 && FormatPatternsLower(C) == char16_t(Lower);
}

// minutes ÷ 60 with Decimals places, '.' as the point; never longer than a
// time pattern may write.
QString FormatPatternsDecimal(double Value, int Decimals)
{
    // The cut follows the rounding, so it drops digits without rounding again: 1.5 with 15
    // decimals is 17 characters long and loses its last nought.
    return QString::number(Value, 'f', std::clamp(Decimals, 0, 15)).left(16);
}

// Whether the money pattern P shows a zero amount: a 'z' of its own, read
// the way FormatMoneyPattern reads the pattern.
bool FormatPatternsShowsZero(QStringView P)
{
    for (qsizetype i = 0; i < P.size(); ++i) {
        const QChar C = P.at(i);
        // A doubled code is one code whatever the case of its letters ("xX"), and its second
        // letter is stepped over. This must stay in step with TMoneyPlan::Read, or the answer here
        // would differ from what is written.
        const bool Doubled = i + 1 < P.size() && FormatPatternsLower(P.at(i + 1)) == FormatPatternsLower(C);
        if (FormatPatternsIs(C, 'x') || FormatPatternsIs(C, 'o')) {
            if (Doubled)
                ++i;
        } else if (FormatPatternsIs(C, 'z')) {
            return true;
        } else if (C == QLatin1Char('\\')) {
            // The escaped character is literal text, so the z of "xx\z" does not ask for a zero.
            ++i;
        }
    }
    return false;
}

} // namespace

// Fills Digits from its right end and returns how many characters count, so the text starts at
// Digits + 24 - Length. Number must not be negative, as the remainder would then give no digit.
// Width is a least length: 7 at width 2 gives "07", 123 at width 2 stays "123", and a width over
// 24 is held to the buffer.
int PaddedNumberDigits(int32_t Number, int Width, char16_t (&Digits)[24])
{
    int Length = 0;
    // The body runs before the test so that 0 still gives one digit.
    do {
        Digits[23 - Length++] = char16_t(u'0' + Number % 10);
        Number /= 10;
    } while (Number > 0);
    while (Length < Width && Length < 24)
        Digits[23 - Length++] = u'0';
    return Length;
}

void AppendPaddedNumber(QString& Text, int32_t Number, int Width)
{
    char16_t Digits[24];
    const int Length = PaddedNumberDigits(Number, Width, Digits);
    Text.append(reinterpret_cast<const QChar*>(Digits + 24 - Length), Length);
}

namespace {

// The text a money pattern makes: a figure is a few characters, added one or
// two at a time.
using TFormatPatternsText = kr::TStackText<64>;

// A money pattern read once into what it writes: runs of literal text, the
// whole pounds (always, or only when not nought) and the pence (both
// digits, or without trailing noughts), each with the codes read before it.
// A column writes the same few patterns for line after line.
struct TMoneyPlan
{
    enum class TKind : uint8_t { Literal, Whole, WholeUnlessNought, Pence, PenceTrimmed };
    struct TStep
    {
        TKind Kind;
        bool Thousands;
        bool Spacing;
        // Set by a £ that is written, not by an escaped one.
        bool Pound;
        // Literal: the characters Literals[From, From + Size).
        qsizetype From;
        // A place in Literals rather than a view of it, because Literals may move its storage
        // while Read is still appending.
        qsizetype Size;
    };
    QString Pattern;
    QString Literals;
    std::vector<TStep> Steps;
    bool ShowZero = false;

    // Replaces whatever the plan held before, since MoneyPlanOf reuses its slots. Codes act
    // forwards: t, s and £ mark the number steps that follow them, while z counts for the whole
    // pattern wherever it stands. "£txx.oo" becomes the literal "£", the whole pounds with
    // Thousands and Pound set, the literal ".", and both pence digits.
    void Read(QStringView P)
    {
        Literals.clear();
        Steps.clear();
        bool Thousands = false;
        bool Spacing = false;
        bool Pound = false;
        ShowZero = false;
        const auto Add = [&](TKind Kind) { Steps.push_back({Kind, Thousands, Spacing, Pound, 0, 0}); };
        // Joins a character to the literal run before it. The codes t, s and z add no step, so
        // literals on either side of one still share a run.
        const auto Literal = [&](QChar C) {
            if (Steps.empty() || Steps.back().Kind != TKind::Literal)
                Steps.push_back({TKind::Literal, false, false, false, Literals.size(), 0});
            Literals.append(C);
            ++Steps.back().Size;
        };
        for (qsizetype i = 0; i < P.size(); ++i) {
            const QChar C = P.at(i);
            const bool Doubled = i + 1 < P.size() && FormatPatternsLower(P.at(i + 1)) == FormatPatternsLower(C);
            if (FormatPatternsIs(C, 'x')) {
                Add(Doubled ? TKind::Whole : TKind::WholeUnlessNought);
                if (Doubled)
                    ++i;
            } else if (FormatPatternsIs(C, 'o')) {
                Add(Doubled ? TKind::Pence : TKind::PenceTrimmed);
                if (Doubled)
                    ++i;
            } else if (FormatPatternsIs(C, 't')) {
                Thousands = true;
            } else if (FormatPatternsIs(C, 's')) {
                Spacing = true;
            } else if (FormatPatternsIs(C, 'z')) {
                ShowZero = true;
            } else if (C == QChar(0x00A3)) {
                Literal(C);
                Pound = true;
            } else if (C == QLatin1Char('\\')) {
                // The next character goes in as text and is not looked at as a code: "\x" writes
                // an x, and "\£" writes the sign without setting Pound. A backslash at the very
                // end writes nothing.
                if (i + 1 < P.size())
                    Literal(P.at(++i));
            } else {
                Literal(C);
            }
        }
    }
};

// The plan of Pattern (empty: the default pattern), read the first time the
// thread meets the pattern's text and kept with a few others.
const TMoneyPlan& MoneyPlanOf(const QString& Pattern)
{
    // From here P is never empty, and an empty pattern shares the slot of a written "xx.oo".
    const QStringView P = Pattern.isEmpty() ? QStringView(u"xx.oo") : QStringView(Pattern);
    constexpr size_t Slots = 8;
    thread_local std::array<TMoneyPlan, Slots> Kept;
    thread_local std::array<bool, Slots> Used{};
    thread_local size_t Last = 0;
    thread_local size_t Next = 0;
    // By the text, not the storage: a pattern may be raw data that its
    // owner writes over.
    const auto Holds = [P](const TMoneyPlan& K) {
        return K.Pattern.size() == P.size() && std::equal(P.utf16(), P.utf16() + P.size(), K.Pattern.utf16());
    };
    // The slot used last is tried first, which spares the search while one column is being
    // written.
    if (Used[Last] && Holds(Kept[Last]))
        return Kept[Last];
    for (size_t i = 0; i < Slots; ++i)
        if (Used[i] && Holds(Kept[i])) {
            Last = i;
            return Kept[i];
        }
    // Slots are refilled in turn, whether or not they were used lately. The returned reference may
    // therefore change its contents at the next new pattern on this thread, and should be used
    // before MoneyPlanOf is called again.
    TMoneyPlan& Plan = Kept[Next];
    // toString makes a copy of the characters, so the kept text stays as it was read when the
    // caller's storage changes.
    Plan.Pattern = P.toString();
    Plan.Read(P);
    Used[Next] = true;
    Last = Next;
    Next = (Next + 1) % Slots;
    return Plan;
}

} // namespace

// Runs the plan's steps in order over one rounded amount. The test for zero looks at the amount
// before rounding, so one that comes to nought only through rounding is still written. PadWidth is
// the number of characters the whole pounds should fill, and it counts only where both s and £
// stand before them.
QString FormatMoneyPattern(Currency Amount, const QString& Pattern, int PadWidth)
{
    const TMoneyPlan& Plan = MoneyPlanOf(Pattern);
    // Most columns of a bill are empty: a zero that is not shown makes nothing.
    if (Amount.IsZero() && !Plan.ShowZero)
        return QString();
    // Rounded once: the pence and the whole pounds both come from it.
    const Currency Rounded = RoundMoney(Amount);
    char16_t PenceDigits[2];
    kr::MoneyPenceDigits(Rounded, PenceDigits);
    qsizetype PenceSize = 2;
    // Below a pound the sign would vanish with the whole pounds.
    const bool MinusZero = Rounded < Currency() && Rounded > Currency::FromPounds(-1);
    char16_t WholeBuffer[40];
    // The view may lie in WholeBuffer, so it has to be used up before Whole is called again. For
    // -0.50 it is "-0", which also differs from the "0" that a single x leaves out, so the minus
    // sign survives there too.
    auto Whole = [&](bool Thousands) -> QStringView {
        return MinusZero ? QStringView(u"-0") : kr::MoneyWholeDigits(Rounded, Thousands, WholeBuffer);
    };
    TFormatPatternsText Text;
    auto WriteWhole = [&](const TMoneyPlan::TStep& Step, QStringView Pounds) {
        if (Step.Spacing && Step.Pound && PadWidth > 0 && ExportPatterns().PadPoundSigns()) {
            const QLatin1StringView Code = ExportPatterns().RTFDestinationIsWPT()
                ? QLatin1StringView("\\~\\~") : QLatin1StringView("\\enspace ");
            // One code for each character the pounds fall short of PadWidth, put between the pound
            // sign and the digits: "12" in a width of 5 gets three. The length includes any minus
            // sign or separators, and pounds as wide as PadWidth or wider get none.
            for (qsizetype n = PadWidth - Pounds.size(); n > 0; --n)
                Text.Append(Code);
        }
        Text.Append(Pounds);
    };
    const QStringView Literals(Plan.Literals);
    for (const TMoneyPlan::TStep& Step : Plan.Steps) {
        switch (Step.Kind) {
        case TMoneyPlan::TKind::Literal:
            Text.Append(Literals.sliced(Step.From, Step.Size));
            break;
        case TMoneyPlan::TKind::Whole:
            WriteWhole(Step, Whole(Step.Thousands));
            break;
        case TMoneyPlan::TKind::WholeUnlessNought:
            if (const QStringView Pounds = Whole(Step.Thousands); Pounds != u"0")
                WriteWhole(Step, Pounds);
            break;
        case TMoneyPlan::TKind::Pence:
            Text.Append(QStringView(PenceDigits, PenceSize));
            break;
        case TMoneyPlan::TKind::PenceTrimmed:
            // Noughts go from the end only: pence 50 become "5", 05 stay "05", and 00 leave
            // nothing.
            while (PenceSize > 0 && PenceDigits[PenceSize - 1] == u'0')
                --PenceSize;
            if (PenceSize > 0) {
                // With no pence left, a separator written just before them would dangle, so it is
                // taken off: 3.00 in "xx.o" is first "3." and then "3".
                Text.Append(QStringView(PenceDigits, PenceSize));
            } else if (!Text.IsEmpty()
                       && QStringView(u" -.:\u00B7").contains(Text.Back())) {
                Text.ChopOne();
            }
            break;
        }
    }
    // A column's figure is written and let go before the next line's.
    thread_local kr::TReusedText Room;
    return Room.Give(Text.View());
}

bool FormatMoneyPatternShowsZero(const QString& Pattern)
{
    // Asked of the same column pattern for line after line: the last
    // answer is kept per thread with its pattern.
    thread_local QString LastPattern;
    thread_local bool LastAnswer = false;
    // LastPattern starts empty and would match an empty pattern before anything had been worked
    // out.
    thread_local bool Answered = false;
    if (Answered && Pattern == LastPattern)
        return LastAnswer;
    // The default must be the same as the one in MoneyPlanOf, or the answer would be about another
    // pattern than the one written.
    LastAnswer = FormatPatternsShowsZero(Pattern.isEmpty() ? QStringView(u"xx.oo") : QStringView(Pattern));
    LastPattern = Pattern;
    Answered = true;
    return LastAnswer;
}

// Tells whether a PadWidth could matter to FormatMoneyPattern. The order of the two signs is
// ignored, so true means perhaps; false is certain, because padding needs both. An empty pattern
// gives false, which suits the default "xx.oo".
bool FormatMoneyPatternPads(const QString& Pattern)
{
    // Asked of the same few column patterns for line after line.
    thread_local kr::TKeptAnswers<4> Kept;
    return Kept.Answer(Pattern, [&Pattern] {
        // Read loosely: an escaped "s" or "£" counts too, which only ever
        // asks for a width that is then not used.
        bool Spacing = false;
        bool Pound = false;
        for (const QChar C : Pattern) {
            const char16_t U = C.unicode();
            Spacing = Spacing || U == u's' || U == u'S';
            Pound = Pound || U == 0x00A3;
        }
        return Spacing && Pound;
    });
}

// The default "x.o" drops needless noughts: 12.50 gives "12.5" and 12 gives "12". A width of 0
// keeps padding codes out of the text, so the backslashes removed here are those the pattern
// escaped.
QString FormatNumberPattern(Currency Value, const QString& Pattern)
{
    QString Text = FormatMoneyPattern(Value, Pattern.isEmpty() ? QStringLiteral("x.o") : Pattern, 0);
    Text.remove(QLatin1Char('\\'));
    Text.remove(QChar(0x00A3));
    return Text;
}

// Unlike the money codes, o, a and i depend on case here. A number code replaces the text made so
// far, an escaped character is added to it, and other characters are ignored. Without a z,
// negative numbers give empty text as zero does.
QString FormatIntegerPattern(int32_t Number, const QString& Pattern)
{
    // The choice makes a temporary string, which the const reference keeps alive until the
    // function returns.
    const QString& P = Pattern.isEmpty() ? QStringLiteral("o") : Pattern;
    QString Text;
    int Padding = 0;
    bool ShowZero = false;
    for (qsizetype i = 0; i < P.size(); ++i) {
        const QChar C = P.at(i);
        const QChar Next = i + 1 < P.size() ? P.at(i + 1) : QChar();
        switch (C.unicode()) {
        case 'o': {
            Text = QString::number(Number);
            const bool Negative = Number < 0;
            // The sign is set aside while the digits are padded, so the noughts go after it and
            // the s codes count digits alone: -7 with "zsso" gives "-07". Cutting it from the text
            // also works for the lowest int32_t, which has no positive counterpart.
            if (Negative)
                Text.remove(0, 1);
            Text = Text.rightJustified(Padding, QLatin1Char('0'));
            if (Negative)
                Text.prepend(QLatin1Char('-'));
            break;
        }
        case 's':
        case 'S': ++Padding; break;
        case 'a':
            if (Next == QLatin1Char('A')) {
                Text = NumberToLetters52(Number, true);
                ++i;
            } else {
                Text = NumberToLetters(Number, true);
            }
            break;
        case 'A':
            if (Next == QLatin1Char('a')) {
                Text = NumberToLetters52(Number, false);
                ++i;
            } else {
                Text = NumberToLetters(Number, false);
            }
            break;
        case 'i': Text = ToRoman(Number, true); break;
        case 'I': Text = ToRoman(Number, false); break;
        case 'w':
        case 'W':
            Text = NumberToWords(Number, C == QLatin1Char('W'));
            // Ends the reading, so a z has an effect only when it stands before the w.
            i = P.size();
            break;
        case 'z':
        case 'Z': ShowZero = true; break;
        case '\\':
            if (i + 1 < P.size())
                Text += P.at(++i);
            break;
        default: break;
        }
    }
    if (Number <= 0 && !ShowZero)
        return QString();
    return Text;
}

namespace {

// Minutes must not be negative; FormatMinutesPattern sees to that. Any f in the pattern switches
// the h codes to decimal hours, with as many decimals as there are f's, so both letters are
// counted before the walk begins. For 90 minutes "H:MM" gives "1:30" and "h.ff" gives "1.50".
QString FormatPatternsMinutes(int32_t Minutes, const QString& Pattern)
{
    const QString& P = Pattern.isEmpty() ? QStringLiteral("H:MM") : Pattern;
    const int32_t Hours = Minutes / 60;
    const int32_t Mins = Minutes % 60;
    const int F = static_cast<int>(std::count_if(P.begin(), P.end(), [](QChar C) { return FormatPatternsIs(C, 'f'); }));
    const int H = static_cast<int>(std::count_if(P.begin(), P.end(), [](QChar C) { return FormatPatternsIs(C, 'h'); }));
    // No time writes nothing unless the pattern shows a zero.
    if (Minutes == 0 && std::none_of(P.begin(), P.end(), [](QChar C) { return FormatPatternsIs(C, 'z'); }))
        return QString();
    QString Text;
    Text.reserve(P.size() + 16);
    bool ShowZero = false;
    bool Spacing = false;
    bool DecimalWritten = false;
    for (qsizetype i = 0; i < P.size();) {
        const QChar C = P.at(i);
        if (C == QLatin1Char('"') || C == QLatin1Char('\'')) {
            qsizetype Close = P.indexOf(C, i + 1);
            // A quote that is not closed takes in the rest of the pattern.
            if (Close < 0)
                Close = P.size();
            Text += P.mid(i + 1, Close - i - 1);
            i = Close + 1;
            continue;
        }
        if (FormatPatternsIs(C, 'h') || FormatPatternsIs(C, 'm') || FormatPatternsIs(C, 'f')) {
            qsizetype End = i;
            // A run is the same letter in the same case, so "Hh" is two runs. Lengths over four
            // count as four.
            while (End < P.size() && P.at(End) == C)
                ++End;
            const int Run = static_cast<int>(std::min<qsizetype>(End - i, 4));
            i = End;
            if (FormatPatternsIs(C, 'h')) {
                if (F == 0) {
                    // One or two letters write the hours even when they are 0; longer runs leave
                    // out zero hours together with their unit.
                    if (Run <= 2)
                        AppendPaddedNumber(Text, Hours, Run);
                    else if (Hours > 0)
                        AppendPaddedNumber(Text, Hours, 1);
                } else {
                    const double Value = Minutes / 60.0;
                    QString Decimal = FormatPatternsDecimal(Value, F);
                    // Two h's ask for two digits before the point: 90 minutes in "hh.ff" give
                    // "01.50".
                    if (H == 2 && Value < 10)
                        Decimal.prepend(QLatin1Char('0'));
                    Text += Decimal;
                    DecimalWritten = true;
                }
                if (F > 0 || Hours > 0) {
                    if (Run == 3)
                        Text += QLatin1Char('h');
                    else if (Run == 4)
                        Text += (Minutes < 120 && F == 0) ? QStringLiteral(" hour") : QStringLiteral(" hours");
                }
            } else if (FormatPatternsIs(C, 'm')) {
                if (Run <= 2) {
                    AppendPaddedNumber(Text, Mins, Run);
                } else if (Mins > 0) {
                    // The space waits until there are minutes to write, and is asked for only if
                    // text stood before the underscore. "hhh_mmm" gives "1h 5m" for 65 minutes,
                    // "1h" for 60 and "5m" for 5.
                    if (Spacing)
                        Text += QLatin1Char(' ');
                    AppendPaddedNumber(Text, Mins, 1);
                    if (Run == 3)
                        Text += QLatin1Char('m');
                    else
                        Text += Mins == 1 ? QStringLiteral(" minute") : QStringLiteral(" minutes");
                }
            } else {
                // With an h in the pattern the decimals were already written there, and the f's
                // add nothing. Without one they show the part of an hour alone: 90 minutes in "ff"
                // give "0.50".
                if (H == 0)
                    Text += FormatPatternsDecimal(Mins / 60.0, F);
                DecimalWritten = false;
            }
            continue;
        }
        if (FormatPatternsIs(C, 'z')) {
            ShowZero = true;
        } else if (C == QLatin1Char('_')) {
            if (!Text.isEmpty())
                Spacing = true;
        } else if (DecimalWritten) {
            // The character after a decimal hour becomes its decimal separator.
            const qsizetype Point = Text.indexOf(QLatin1Char('.'));
            if (Point >= 0)
                Text[Point] = C;
            DecimalWritten = false;
        } else {
            Text += C;
        }
        ++i;
    }
    // The earlier test stops at any z, even one inside quotes; this one counts only a z that was
    // read as a code.
    if (Minutes == 0 && !ShowZero)
        return QString();
    return Text;
}

} // namespace

QString FormatMinutesPattern(int32_t Minutes, const QString& Pattern)
{
    // This has to come before the slot is chosen, and it keeps negative numbers from the padding
    // code below.
    if (Minutes < 0)
        return QStringLiteral("ERROR");
    // A bill writes the same few times in the same pattern line after line:
    // the last text made for each of many times is kept per thread.
    struct TKept
    {
        // No time that reaches the comparison is negative, so an unused slot cannot match.
        int32_t Minutes = -1;
        QString Pattern;
        QString Text;
    };
    constexpr size_t Slots = 256;
    thread_local std::array<TKept, Slots> Kept;
    // Each time has one slot, shared with the times 256 minutes apart from it: 5 and 261 push each
    // other out. The pattern is compared too, since the same time may be asked for in another one.
    TKept& K = Kept[size_t(Minutes) % Slots];
    if (K.Minutes == Minutes && K.Pattern == Pattern)
        return K.Text;
    QString Text = FormatPatternsMinutes(Minutes, Pattern);
    K.Minutes = Minutes;
    K.Pattern = Pattern;
    K.Text = Text;
    return Text;
}

QString ToRoman(int32_t Number, bool LowerCase)
{
    // The upper bound also limits the length of the text, as each thousand takes an M of its own:
    // 65 of them at 65535.
    if (Number < 1 || Number > 65535)
        return QString();
    struct Numeral { int Value; const char* Letters; };
    // The values must stay in falling order with the subtractive pairs among them, because the
    // loop takes the largest that fits: 1994 becomes M, CM, XC, IV.
    static constexpr std::array<Numeral, 13> Numerals = {{
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"},
        {50, "L"}, {40, "XL"}, {10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"}}};
    QString Text;
    for (const Numeral& N : Numerals) {
        while (Number >= N.Value) {
            Text += QLatin1String(N.Letters);
            Number -= N.Value;
        }
    }
    return LowerCase ? Text.toLower() : Text;
}

// Counts a to z, then aa, ab and on. There is no letter for nought, hence the 1 taken off before
// dividing: 28 gives 27 / 26 = 1, "a", and 27 % 26 = 1, "b", so "ab". The recursion ends when the
// number reaches 0, which gives empty text.
QString NumberToLetters(int32_t Number, bool LowerCase)
{
    if (Number < 1)
        return QString();
    const char First = LowerCase ? 'a' : 'A';
    return NumberToLetters((Number - 1) / 26, LowerCase)
        + QChar(QLatin1Char(static_cast<char>(First + (Number - 1) % 26)));
}

// One letter serves up to 52, one case after the other: with LowerCaseFirst 26 is "z" and 27 is
// "A". Above that the last letter still runs through all 52, but the letters before it come from
// NumberToLetters and keep the first case: 53 is "aa" and 79 is "aA".
QString NumberToLetters52(int32_t Number, bool LowerCaseFirst)
{
    if (Number < 1)
        return QString();
    auto Letter = [LowerCaseFirst](int Index) {
        const bool FirstHalf = Index < 26;
        const char Base = (FirstHalf == LowerCaseFirst) ? 'a' : 'A';
        return QChar(QLatin1Char(static_cast<char>(Base + Index % 26)));
    };
    if (Number <= 52)
        return QString(Letter(Number - 1));
    return NumberToLetters((Number - 1) / 52, LowerCaseFirst) + Letter((Number - 1) % 52);
}

// Words cover 1 to 99, with a space between tens and units: 42 is "forty two". Zero gives empty
// text; negative numbers and those of three digits or more stay in figures.
QString NumberToWords(int32_t Number, bool Capitalise)
{
    static const char* const Units[] = {"", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
    static const char* const Teens[] = {"ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen",
                                        "sixteen", "seventeen", "eighteen", "nineteen"};
    static const char* const Tens[] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty",
                                       "seventy", "eighty", "ninety"};
    const QString Digits = QString::number(Number);
    QString Text;
    // The sign is tested by itself because "-5" has two characters and would otherwise be taken
    // for a number in the tens.
    if (Number < 0 || Digits.size() >= 3) {
        Text = Digits;
    } else if (Digits.size() == 1) {
        Text = QLatin1String(Units[Number]);
    } else if (Digits.at(0) == QLatin1Char('1')) {
        Text = QLatin1String(Teens[Number - 10]);
    } else {
        Text = QLatin1String(Tens[Number / 10]);
        if (Number % 10 != 0)
            Text += QLatin1Char(' ') + QLatin1String(Units[Number % 10]);
    }
    // The length test keeps the empty text of zero from being indexed.
    if (Capitalise && Number >= 0 && Number < 100 && Text.size() > 1)
        Text[0] = Text.at(0).toUpper();
    return Text;
}
