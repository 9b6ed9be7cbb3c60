/*
 * Renders numbers, dates and text by spreadsheet format codes. The constructor splits a code at
 * ";" and parses each part into a section of tokens; FormatNumber then picks a section by the
 * value and hands it to General, FormatDigits or FormatDateTime, while FormatText uses the text
 * section. RoundedDigits supplies the decimal digits for both General and FormatDigits, so the two
 * round alike. Token positions are stored in the section during parsing, so the token list must
 * not change afterwards.
 */
#include "import/numberformat.h"

#include <QtCore/QDate>
#include <QtCore/QVarLengthArray>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

using TToken = TNumberFormat::TToken;
using TSection = TNumberFormat::TSection;

// The code of built-in format 14 as the workbook reader names it.
bool IsShortDateCode(const QString& Code)
{
    // A code in this list is not parsed at all: FormatNumber shows it as two-digit day, two-digit
    // month and four-digit year, whatever order the code itself has.
    static const QStringList Forms = {QStringLiteral("mm-dd-yy"), QStringLiteral("m/d/yyyy"),
                                      QStringLiteral("m/d/yy"), QStringLiteral("d/m/yyyy")};
    return Forms.contains(Code, Qt::CaseInsensitive);
}

bool IsDigitToken(TToken::TKind k)
{
    return k == TToken::Digit0 || k == TToken::DigitHash || k == TToken::DigitQ;
}

bool IsDateToken(TToken::TKind k)
{
    // Rests on the declaration order of TKind: the date and time kinds must stand from Year2
    // onwards and the others before it. A new kind has to be placed accordingly.
    return k >= TToken::Year2;
}

// The sections of a code split at ";" outside quotes, escapes and brackets.
QStringList SplitSections(const QString& Code)
{
    // Quotes, escapes and brackets are copied unchanged, since ParseSection interprets them later.
    // The code 0;"a;b" gives two parts, because the second semicolon is quoted.
    QStringList Result;
    QString Current;
    bool Quoted = false;
    for (qsizetype i = 0; i < Code.size(); ++i) {
        const QChar c = Code[i];
        if (Quoted) {
            Current += c;
            if (c == u'"')
                Quoted = false;
        } else if (c == u'"') {
            Quoted = true;
            Current += c;
        } else if ((c == u'\\' || c == u'_' || c == u'*') && i + 1 < Code.size()) {
            Current += c;
            // The character after the mark goes with it, so an escaped semicolon does not end the
            // section.
            Current += Code[++i];
        } else if (c == u'[') {
            const qsizetype End = Code.indexOf(u']', i);
            // An unclosed bracket takes the rest of the code.
            const qsizetype Stop = End < 0 ? Code.size() : End + 1;
            Current += Code.mid(i, Stop - i);
            i = Stop - 1;
        } else if (c == u';') {
            Result.append(Current);
            Current.clear();
        } else {
            Current += c;
        }
    }
    // Appended even when empty, because an empty section has a meaning: "0;" has two sections, and
    // the second shows negative numbers as nothing.
    Result.append(Current);
    return Result;
}

void AddLiteral(TSection& s, const QString& Text)
{
    // Joins only finished literals, which have width 0. A comma still waiting to be resolved has a
    // negative width and must stay a token of its own, or it could no longer be dropped.
    if (!s.Tokens.isEmpty() && s.Tokens.back().Kind == TToken::Literal && s.Tokens.back().Width == 0)
        s.Tokens.back().Text += Text;
    else
        s.Tokens.append({TToken::Literal, Text, 0});
}

// The bracketed part of a section: a colour, a condition, a currency or an
// elapsed time.
void ParseBracket(TSection& s, const QString& Inner)
{
    // The text between "$" and the first "-" is shown and the rest ignored: [$EUR-407] gives
    // "EUR", and [$-409] gives an empty literal.
    if (Inner.startsWith(u'$')) {
        const qsizetype Dash = Inner.indexOf(u'-');
        AddLiteral(s, Inner.mid(1, Dash < 0 ? -1 : Dash - 1));
        return;
    }
    if (!Inner.isEmpty() && std::all_of(Inner.begin(), Inner.end(), [&](QChar c) { return c.toLower() == Inner[0].toLower(); })) {
        const QChar l = Inner[0].toLower();
        if (l == u'h' || l == u'm' || l == u's') {
            const TToken::TKind k = l == u'h' ? TToken::ElapsedHours : l == u'm' ? TToken::ElapsedMinutes : TToken::ElapsedSeconds;
            // The number of letters becomes the least number of digits shown, so [hh] writes five
            // hours as "05".
            s.Tokens.append({k, QString(), int(Inner.size())});
            s.IsDate = true;
            return;
        }
    }
    // For example [>=100] becomes the condition 'g' with the value 100. If no number follows the
    // operator, the section is left without a condition.
    if (!Inner.isEmpty() && (Inner[0] == u'<' || Inner[0] == u'>' || Inner[0] == u'=')) {
        QString Op;
        qsizetype i = 0;
        while (i < Inner.size() && (Inner[i] == u'<' || Inner[i] == u'>' || Inner[i] == u'='))
            Op += Inner[i++];
        bool Ok = false;
        const double v = Inner.mid(i).trimmed().toDouble(&Ok);
        if (!Ok)
            return;
        s.HasCondition = true;
        s.ConditionValue = v;
        // One letter for each two-character operator; SectionFor switches on the same letters. An
        // operator not listed is stored as '='.
        s.Condition = Op == QStringLiteral("<") ? '<' : Op == QStringLiteral(">") ? '>' : Op == QStringLiteral("<=") ? 'l' : Op == QStringLiteral(">=") ? 'g'
                      : Op == QStringLiteral("<>") ? 'n' : '=';
    }
    // Anything else is a colour or a locale: nothing to show.
}

// One pass makes the tokens, and the passes after it settle what needs the neighbours: month or
// minute, the meaning of commas, and which digits are integer, fraction or exponent. Their order
// matters, since commas depend on IsDate and the stored positions on the final list.
TSection ParseSection(const QString& Code)
{
    TSection s;
    for (qsizetype i = 0; i < Code.size(); ++i) {
        const QChar c = Code[i];
        const QChar l = c.toLower();
        // Counts the same letter in either case and leaves i on the last of the run, so that the
        // loop's own step moves past it: "yyyy" returns 4.
        const auto Run = [&](QChar Letter) {
            qsizetype n = 1;
            while (i + n < Code.size() && Code[i + n].toLower() == Letter)
                ++n;
            i += n - 1;
            return int(n);
        };
        if (c == u'"') {
            const qsizetype End = Code.indexOf(u'"', i + 1);
            AddLiteral(s, Code.mid(i + 1, (End < 0 ? Code.size() : End) - i - 1));
            i = End < 0 ? Code.size() : End;
        } else if (c == u'\\' && i + 1 < Code.size()) {
            AddLiteral(s, Code.mid(++i, 1));
        } else if (c == u'_' && i + 1 < Code.size()) {
            // The character after "_" only names a width; a single blank stands for it.
            ++i;
            AddLiteral(s, QStringLiteral(" "));
        } else if (c == u'*' && i + 1 < Code.size()) {
            ++i; // a fill: nothing in a text
        } else if (c == u'[') {
            const qsizetype End = Code.indexOf(u']', i);
            ParseBracket(s, Code.mid(i + 1, (End < 0 ? Code.size() : End) - i - 1));
            i = End < 0 ? Code.size() : End;
        } else if (c == u'0' || c == u'#' || c == u'?') {
            const TToken::TKind k = c == u'0' ? TToken::Digit0 : c == u'#' ? TToken::DigitHash : TToken::DigitQ;
            s.Tokens.append({k, QString(), 0});
        } else if (c == u'.') {
            // A point followed by zeros is a fraction only directly after seconds: "ss.00" gives
            // FractionSeconds with width 2. Elsewhere it is the decimal point.
            const bool AfterSeconds = !s.Tokens.isEmpty()
                                      && (s.Tokens.back().Kind == TToken::Second || s.Tokens.back().Kind == TToken::Second2
                                          || s.Tokens.back().Kind == TToken::ElapsedSeconds);
            if (AfterSeconds && i + 1 < Code.size() && Code[i + 1] == u'0') {
                int n = 0;
                while (i + 1 < Code.size() && Code[i + 1] == u'0') {
                    ++n;
                    ++i;
                }
                s.Tokens.append({TToken::FractionSeconds, QString(), n});
                // The finest fraction in the section sets the unit to which FormatDateTime rounds.
                s.SecondDecimals = std::max(s.SecondDecimals, n);
            } else {
                s.Tokens.append({TToken::Point, QString(), 0});
            }
        } else if (c == u',') {
            s.Tokens.append({TToken::Literal, QStringLiteral(","), -1}); // resolved below
        } else if (c == u'%') {
            s.Tokens.append({TToken::Percent, QString(), 0});
            ++s.PercentCount;
        } else if (l == u'e' && i + 1 < Code.size() && (Code[i + 1] == u'+' || Code[i + 1] == u'-')) {
            // The sign is kept because it decides the output: "E+" shows a plus for exponents that
            // are not negative, "E-" shows only a minus.
            s.Tokens.append({TToken::Exponent, Code.mid(i + 1, 1), 0});
            s.Scientific = true;
            ++i;
        } else if (c == u'@') {
            s.Tokens.append({TToken::TextAt, QString(), 0});
            s.HasText = true;
        } else if (l == u'g' && Code.mid(i, 7).compare(u"general", Qt::CaseInsensitive) == 0) {
            s.Tokens.append({TToken::GeneralAt, QString(), 0});
            i += 6;
        } else if (l == u'a' && Code.mid(i, 5).compare(u"am/pm", Qt::CaseInsensitive) == 0) {
            s.Tokens.append({TToken::AmPm, Code.mid(i, 5), 0});
            s.HasAmPm = s.IsDate = true;
            i += 4;
        } else if (l == u'a' && Code.mid(i, 3).compare(u"a/p", Qt::CaseInsensitive) == 0) {
            s.Tokens.append({TToken::AmPm, Code.mid(i, 3), 0});
            s.HasAmPm = s.IsDate = true;
            i += 2;
        } else if (l == u'y') {
            s.Tokens.append({Run(u'y') <= 2 ? TToken::Year2 : TToken::Year4, QString(), 0});
            s.IsDate = true;
        } else if (l == u'm') {
            const int n = Run(u'm');
            // One or two letters are provisional here and may become minutes below; three or more
            // stay a month name. Five or more give the first letter of the name.
            s.Tokens.append({n == 1 ? TToken::Month : n == 2 ? TToken::Month2 : n == 3 ? TToken::MonthName3
                             : n == 4 ? TToken::MonthNameFull : TToken::MonthLetter, QString(), 0});
            s.IsDate = true;
        } else if (l == u'd') {
            const int n = Run(u'd');
            s.Tokens.append({n == 1 ? TToken::Day : n == 2 ? TToken::Day2 : n == 3 ? TToken::DayName3 : TToken::DayNameFull,
                             QString(), 0});
            s.IsDate = true;
        } else if (l == u'h') {
            s.Tokens.append({Run(u'h') == 1 ? TToken::Hour : TToken::Hour2, QString(), 0});
            s.IsDate = true;
        } else if (l == u's') {
            s.Tokens.append({Run(u's') == 1 ? TToken::Second : TToken::Second2, QString(), 0});
            s.IsDate = true;
        } else {
            // Anything else, such as "-", "/", ":" or a blank, stands for itself.
            AddLiteral(s, QString(c));
        }
    }
    // Minutes: an "m" or "mm" after an hour or before a second.
    for (qsizetype i = 0; i < s.Tokens.size(); ++i) {
        TToken& t = s.Tokens[i];
        if (t.Kind != TToken::Month && t.Kind != TToken::Month2)
            continue;
        // Only the nearest date token on each side counts. In "yyyy-mm-dd hh:mm" the first "mm"
        // lies between year and day and stays a month; the second follows the hour and becomes
        // minutes. In "mm:ss" the seconds after it decide.
        bool Minute = false;
        for (qsizetype j = i - 1; j >= 0; --j)
            if (IsDateToken(s.Tokens[j].Kind)) {
                const auto k = s.Tokens[j].Kind;
                Minute = k == TToken::Hour || k == TToken::Hour2 || k == TToken::ElapsedHours;
                break;
            }
        for (qsizetype j = i + 1; !Minute && j < s.Tokens.size(); ++j)
            if (IsDateToken(s.Tokens[j].Kind)) {
                const auto k = s.Tokens[j].Kind;
                Minute = k == TToken::Second || k == TToken::Second2 || k == TToken::ElapsedSeconds;
                break;
            }
        if (Minute)
            t.Kind = t.Kind == TToken::Month ? TToken::Minute : TToken::Minute2;
    }
    // Commas: between digit placeholders they group thousands; after the
    // last one of the integer part each divides by a thousand.
    for (qsizetype i = 0; i < s.Tokens.size(); ++i) {
        TToken& t = s.Tokens[i];
        if (t.Kind != TToken::Literal || t.Width != -1)
            continue;
        // A comma already counted as a divisor, marked -2, passes for a digit here, so that in
        // "0,," both commas count: Scale is 2 and 1234567 shows as "1".
        const bool DigitBefore = i > 0 && (IsDigitToken(s.Tokens[i - 1].Kind)
                                           || (s.Tokens[i - 1].Kind == TToken::Literal && s.Tokens[i - 1].Width == -2));
        const bool DigitAfter = i + 1 < s.Tokens.size() && IsDigitToken(s.Tokens[i + 1].Kind);
        // "#,##0" takes this way. In a date section, or with no digit before it, a comma falls
        // through to the last branch and is shown as written.
        if (!s.IsDate && DigitBefore && DigitAfter) {
            s.Grouping = true;
            t.Width = -3; // dropped
        } else if (!s.IsDate && DigitBefore) {
            ++s.Scale;
            t.Width = -2; // dropped
        } else {
            t.Width = 0;
        }
    }
    // Done after the loop, which still reads the marks of dropped neighbours, and before the
    // positions below are recorded.
    s.Tokens.erase(std::remove_if(s.Tokens.begin(), s.Tokens.end(), [](const TToken& t) { return t.Width < 0; }),
                   s.Tokens.end());
    // IntAt, FracAt and ExpAt hold indexes into Tokens. "0.0E+00" has the tokens 0 . 0 E 0 0, so
    // they become {0}, {2} and {4, 5}.
    bool AfterPoint = false, AfterExp = false;
    for (qsizetype i = 0; i < s.Tokens.size(); ++i) {
        const TToken& t = s.Tokens[i];
        if (t.Kind == TToken::Point && !AfterExp)
            AfterPoint = true;
        else if (t.Kind == TToken::Exponent)
            AfterExp = true;
        else if (IsDigitToken(t.Kind))
            (AfterExp ? s.ExpAt : AfterPoint ? s.FracAt : s.IntAt).append(int(i));
    }
    s.Decimals = int(s.FracAt.size());
    return s;
}

// The digits of a shown number: the integer digits without leading zeros
// (none for zero) and the fraction digits, in fixed buffers so that a cell
// costs no allocation here.
struct TDigits
{
    static constexpr int MaxDecimals = 64;
    // The largest double has 309 digits before the point; RoundedDigits caps its output at this
    // size as well.
    char Int[330];
    int IntLen = 0;
    char Frac[MaxDecimals];
    int FracLen = 0;
    // The view points into this object and is valid only while the object lives and is unchanged.
    QLatin1StringView IntView() const { return QLatin1StringView(Int, IntLen); }
};

// The 15 significant digits of a positive finite Value, correctly rounded
// (an exact tie to even), and the power of ten of the first, worked out in
// integers for the usual magnitudes: the general conversion is several
// times slower and a worksheet asks for this once per number cell. False
// when Value is outside those magnitudes.
bool FifteenDigits(double Value, char* Digits, int& Exp)
{
    const quint64 Bits = std::bit_cast<quint64>(Value);
    const int Biased = int(Bits >> 52) & 0x7ff;
    if (Biased == 0 || Biased == 0x7ff) // subnormal, infinite or not a number
        return false;
    // Adds the leading one bit that a normal double does not store.
    const quint64 Mantissa = (Bits & ((quint64(1) << 52) - 1)) | (quint64(1) << 52);
    const int Shift = 1075 - Biased; // Value = Mantissa / 2^Shift
    // The lower bound keeps Shift - 1 valid below, the upper one keeps the shifts within 128 bits.
    // Together with the limits on Scale, values from about 0.00001 to below 10^15 are handled
    // here.
    if (Shift < 1 || Shift > 120)
        return false;
    const int Binary = Biased - 1022; // Value is in [2^(Binary-1), 2^Binary)
    static constexpr quint64 Powers[] = {1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull, 10000000ull,
                                         100000000ull, 1000000000ull, 10000000000ull, 100000000000ull,
                                         1000000000000ull, 10000000000000ull, 100000000000000ull,
                                         1000000000000000ull, 10000000000000000ull, 100000000000000000ull,
                                         1000000000000000000ull, 10000000000000000000ull};
    constexpr quint64 Low = 100000000000000ull, High = 1000000000000000ull; // 10^14, 10^15
    // log10(2) is a little over 0.30103: a first guess, put right below.
    Exp = int(std::floor((Binary - 1) * 0.30102999566398120));
    // The guess comes from the binary exponent and can be one too low: 12 lies in [8, 16), which
    // gives 0, so q becomes 12 * 10^14 and reaches High; the second turn with 1 fits.
    for (int Tries = 0; Tries < 3; ++Tries) {
        const int Scale = 14 - Exp;
        if (Scale < 0 || Scale > 19)
            return false;
        // Cannot overflow: the mantissa is below 2^53 and the largest power below 2^64.
        const unsigned __int128 Scaled = (unsigned __int128)Mantissa * Powers[Scale];
        quint64 q = quint64(Scaled >> Shift);
        if (q >= High) {
            ++Exp;
            continue;
        }
        if (q < Low) {
            --Exp;
            continue;
        }
        // What the shift cuts off, compared with exactly half a unit of the last digit, decides
        // the rounding without any floating-point error.
        const unsigned __int128 Rest = Scaled & ((((unsigned __int128)1) << Shift) - 1);
        const unsigned __int128 Half = ((unsigned __int128)1) << (Shift - 1);
        if (Rest > Half || (Rest == Half && (q & 1)))
            ++q;
        // Rounding 999999999999999 up gives sixteen digits; the value becomes a one with zeros and
        // the next power of ten.
        if (q == High) {
            q = Low;
            ++Exp;
        }
        // Two digits at a time from the back.
        static constexpr char Pairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                        "8081828384858687888990919293949596979899";
        // Seven pairs fill places 1 to 14, which leaves one digit in q for place 0. For 12 the
        // digits are "12" and thirteen zeros, with Exp 1.
        for (int i = 13; i > 0; i -= 2) {
            const unsigned Pair = unsigned(q % 100);
            q /= 100;
            Digits[i] = Pairs[2 * Pair];
            Digits[i + 1] = Pairs[2 * Pair + 1];
        }
        Digits[0] = char('0' + q);
        return true;
    }
    return false;
}

// |Value| rounded half away from zero at Decimals places, from its 15
// significant digits (as a spreadsheet rounds what it shows).
void RoundedDigits(double Value, int Decimals, TDigits& Out)
{
    Decimals = std::clamp(Decimals, 0, TDigits::MaxDecimals);
    Value = std::fabs(Value);
    Out.IntLen = 0;
    Out.FracLen = Decimals;
    // Set before the early returns, so zero and values too small to show still have their fraction
    // zeros: at two places the result is no integer digit and "00".
    std::memset(Out.Frac, '0', size_t(Decimals));
    if (Value == 0 || !std::isfinite(Value))
        return;
    char Digits[24];
    int Count = 15;
    int Exp = 0;
    if (!FifteenDigits(Value, Digits, Exp)) {
        // The general way, for magnitudes FifteenDigits declines. One byte is held back for the
        // terminator, which to_chars does not write but strchr and atoi need.
        char e[40];
        const auto Made = std::to_chars(e, e + sizeof e - 1, Value, std::chars_format::scientific, 14); // d.dddddddddddddde+XX
        *Made.ptr = 0;
        Digits[0] = e[0];
        std::memcpy(Digits + 1, e + 2, 14);
        Exp = std::atoi(std::strchr(e, 'e') + 1);
    }
    // Digits[k] has the place value 10^(Exp - k).
    int Point = Exp + 1; // digits before the decimal point
    // The number of significant digits kept. For 1.005 at two places it is 3, and the digit after
    // them is 5, so the result is 1.01, although the double itself lies slightly below 1.005.
    const int Cut = Point + Decimals;
    // With Cut below 0 the value is under a tenth of the last place and shows as zero. At exactly
    // 0 the first digit still decides: 0.006 at two places becomes 0.01.
    if (Cut < 0)
        return;
    int Lead = 0; // a carry past the first digit
    if (Cut < Count) {
        const bool Up = Digits[Cut] >= '5';
        Count = Cut;
        if (Up) {
            int k = Cut - 1;
            // The carry turns nines into zeros. If it runs past the first digit, as for 9.996 at
            // two places, Lead puts a 1 in front and Point grows by one, which gives 10.00.
            while (k >= 0 && Digits[k] == '9')
                Digits[k--] = '0';
            if (k >= 0)
                ++Digits[k];
            else
                Lead = 1;
        }
    }
    Point += Lead;
    // Gives the digit at place p counted from the first one, the carried 1 included. Places
    // outside the kept digits read as '0', which fills both large integers and the zeros after the
    // point in 0.05.
    const auto DigitAt = [&](int p) -> char {
        if (Lead) {
            if (p == 0)
                return '1';
            --p;
        }
        return p >= 0 && p < Count ? Digits[p] : '0';
    };
    const int IntCount = std::min(std::max(Point, 0), int(sizeof Out.Int));
    bool Leading = true;
    for (int i = 0; i < IntCount; ++i) {
        const char d = DigitAt(i);
        if (Leading && d == '0')
            continue;
        Leading = false;
        Out.Int[Out.IntLen++] = d;
    }
    for (int i = 0; i < Decimals; ++i)
        Out.Frac[i] = DigitAt(Point + i);
}

// Appends the digits with "," between every three.
void AppendGrouped(QString& Out, QLatin1StringView Digits)
{
    for (qsizetype i = 0; i < Digits.size(); ++i) {
        // A comma goes before a digit when the digits still to come are a multiple of three:
        // "1234567" gets them at six and at three left.
        if (i > 0 && (Digits.size() - i) % 3 == 0)
            Out += u',';
        Out += QLatin1Char(Digits[i]);
    }
}

const char* const MonthNames[] = {"January", "February", "March", "April", "May", "June", "July",
                                  "August", "September", "October", "November", "December"};
// Starts with Monday because QDate::dayOfWeek returns 1 for Monday; callers subtract one.
const char* const DayNames[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

// Appends n with at least Width digits.
void AppendNumber(QString& Out, qint64 n, int Width = 1)
{
    char Buffer[24];
    const auto Made = std::to_chars(Buffer, Buffer + sizeof Buffer, n < 0 ? -n : n);
    const int Len = int(Made.ptr - Buffer);
    // The sign does not count towards Width: -5 at width 2 is "-05".
    if (n < 0)
        Out += u'-';
    for (int i = Len; i < Width; ++i)
        Out += u'0';
    Out += QLatin1StringView(Buffer, Len);
}

} // namespace

// General and short-date codes get no sections; the formatting methods answer for them first.
// Other codes are split untrimmed, since blanks in a code are shown, and parts after the fourth
// are ignored.
TNumberFormat::TNumberFormat(const QString& Code) : FCode(Code)
{
    const QString Trimmed = Code.trimmed();
    FGeneral = Trimmed.isEmpty() || Trimmed.compare(u"General", Qt::CaseInsensitive) == 0;
    FShortDate = IsShortDateCode(Trimmed);
    if (FGeneral || FShortDate)
        return;
    for (const QString& Part : SplitSections(Code).mid(0, 4))
        FSections.append(ParseSection(Part));
    // Collects the sections numbers may use. In "0;@" the last one is for text, so numbers of
    // either sign use the first. A code with a single section keeps it here even when it holds
    // "@".
    for (qsizetype i = 0; i < FSections.size(); ++i)
        if (!FSections[i].HasText || i != FSections.size() - 1 || FSections.size() < 2)
            FNumeric.append(int(i));
}

bool TNumberFormat::IsDateTime() const
{
    // The first section speaks for the whole code.
    return FShortDate || (!FSections.isEmpty() && FSections.front().IsDate);
}

QString TNumberFormat::General(double Value)
{
    if (!std::isfinite(Value))
        return QStringLiteral("#NUM!");
    // Must come before the logarithm, which has no finite value for zero.
    if (Value == 0)
        return QStringLiteral("0");
    const double Abs = std::fabs(Value);
    const int Exp = int(std::floor(std::log10(Abs)));
    const QString Sign = Value < 0 ? QStringLiteral("-") : QString();
    // 1.5 * 10^20 becomes "1.5E+020" and 1.5 * 10^-10 becomes "1.5E-10".
    if (Exp >= 16 || Exp <= -10) {
        // Scientific with up to 15 significant digits; the exponent of three
        // digits when positive, two when negative.
        const QString m = QString::number(Abs, 'e', 14);
        const qsizetype E = m.indexOf(u'e');
        QString Mantissa = m.left(E);
        int Exponent = m.mid(E + 1).toInt();
        while (Mantissa.endsWith(u'0'))
            Mantissa.chop(1);
        if (Mantissa.endsWith(u'.'))
            Mantissa.chop(1);
        const QString Digits = QStringLiteral("%1").arg(std::abs(Exponent), Exponent < 0 ? 2 : 3, 10, QLatin1Char('0'));
        return Sign + Mantissa + (Exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+")) + Digits;
    }
    // Fifteen significant digits, trailing zeros dropped.
    TDigits d;
    // The places are chosen so that fifteen significant digits remain: the sum of 0.1 and 0.2 is
    // cut at 15 places and shows as "0.3". Integers with more digits end in zeros, so
    // 1234567890123456 shows as "1234567890123460".
    RoundedDigits(Value, std::max(0, 14 - Exp), d);
    while (d.FracLen > 0 && d.Frac[d.FracLen - 1] == '0')
        --d.FracLen;
    QString Out;
    Out.reserve(d.IntLen + d.FracLen + 3);
    Out += Sign;
    if (d.IntLen == 0)
        Out += u'0';
    else
        Out += d.IntView();
    if (d.FracLen > 0) {
        Out += u'.';
        Out += QLatin1StringView(d.Frac, d.FracLen);
    }
    return Out;
}

// DropSign tells the caller that the section itself expresses the negative, so the number is shown
// without "-": -1234 under "#,##0;(#,##0)" is "(1,234)". The pointer refers into FSections and
// belongs to this object.
const TSection* TNumberFormat::SectionFor(double Value, bool& DropSign) const
{
    DropSign = false;
    if (FSections.isEmpty())
        return nullptr;
    const auto Meets = [Value](const TSection& s) {
        switch (s.Condition) {
        case '<': return Value < s.ConditionValue;
        case '>': return Value > s.ConditionValue;
        case 'l': return Value <= s.ConditionValue;
        case 'g': return Value >= s.ConditionValue;
        case 'n': return Value != s.ConditionValue;
        default: return Value == s.ConditionValue;
        }
    };
    QVarLengthArray<const TSection*, 4> Numeric;
    for (int i : FNumeric)
        Numeric.append(&FSections[i]);
    if (Numeric.isEmpty())
        return nullptr;
    // Conditions count only when the first section has one. Sections are then tried in order, and
    // one without a condition takes whatever reaches it; if none fits, the last is used.
    if (Numeric.front()->HasCondition) {
        for (const TSection* s : Numeric)
            if (!s->HasCondition || Meets(*s)) {
                // A later conditional section drops the sign: -5 under "[>100]0;[<0]0.0;0" shows
                // "5.0".
                DropSign = s != Numeric.front() && s->HasCondition && Value < 0;
                return s;
            }
        return Numeric.back();
    }
    // Without conditions the sign chooses: one section serves all numbers, with two the first also
    // takes zero, and with three zero has its own.
    if (Value > 0 || Numeric.size() == 1 || (Value == 0 && Numeric.size() == 2))
        return Numeric.front();
    if (Value < 0) {
        DropSign = true;
        return Numeric[1];
    }
    return Numeric[2];
}

QString TNumberFormat::FormatNumber(double Value, bool Date1904) const
{
    if (FGeneral)
        return General(Value);
    if (FShortDate) {
        TSection s;
        s.IsDate = true;
        s.Tokens = {{TToken::Day2, {}, 0}, {TToken::Literal, QStringLiteral("/"), 0}, {TToken::Month2, {}, 0},
                    {TToken::Literal, QStringLiteral("/"), 0}, {TToken::Year4, {}, 0}};
        return FormatDateTime(s, Value, Date1904);
    }
    bool DropSign = false;
    const TSection* s = SectionFor(Value, DropSign);
    if (!s)
        return General(Value);
    if (s->IsDate)
        return FormatDateTime(*s, Value, Date1904);
    // The local name hides the static method, which is why the call below is qualified.
    const bool General = std::any_of(s->Tokens.begin(), s->Tokens.end(), [](const TToken& t) { return t.Kind == TToken::GeneralAt; });
    if (General) {
        QString Out;
        for (const TToken& t : s->Tokens)
            Out += t.Kind == TToken::GeneralAt ? TNumberFormat::General(DropSign ? std::fabs(Value) : Value) : t.Text;
        return Out;
    }
    // FormatDigits works on the magnitude, so the sign is added here, ahead of leading literals:
    // -5 under "$0" is "-$5".
    QString Text = FormatDigits(*s, Value);
    // The sign goes ahead of the text, unless the section shows no digits.
    if (!DropSign && Value < 0) {
        // A value that rounds to zero gets no sign: -0.001 under "0.00" is "0.00".
        const bool NonZero = std::any_of(Text.begin(), Text.end(), [](QChar c) { return c >= u'1' && c <= u'9'; });
        if (NonZero)
            Text.prepend(u'-');
    }
    return Text;
}

QString TNumberFormat::FormatDigits(const TSection& s, double Value)
{
    double v = std::fabs(Value);
    // Each "%" multiplies by a hundred, so 0.256 under "0%" shows "26%".
    for (int i = 0; i < s.PercentCount; ++i)
        v *= 100;
    for (int i = 0; i < s.Scale; ++i)
        v /= 1000;
    const int IntPlaces = int(s.IntAt.size());
    int Exponent = 0;
    if (s.Scientific && v != 0) {
        // The number of integer digits wanted before the point. 12345 under "0.00E+00" gets
        // exponent 4 and shows "1.23E+04"; under "##0.0E+0" the exponent is a multiple of three
        // and the result is "12.3E+3".
        const int Lead = std::max(IntPlaces, 1);
        Exponent = int(std::floor(std::log10(v))) - (Lead - 1);
        // An exponent in steps of the integer places ("##0.0E+0").
        if (IntPlaces > 1)
            Exponent = int(std::floor(std::log10(v) / IntPlaces)) * IntPlaces;
        v /= std::pow(10.0, Exponent);
        // Rounding can add an integer digit: 9.996 under "0.00E+00" would show as 10.00. A trial
        // rounding finds this, and the exponent goes up a step to give "1.00E+01".
        TDigits Probe;
        RoundedDigits(v, s.Decimals, Probe);
        if (Probe.IntLen > Lead) {
            Exponent += IntPlaces > 1 ? IntPlaces : 1;
            v /= IntPlaces > 1 ? std::pow(10.0, IntPlaces) : 10.0;
        }
    }
    TDigits d;
    RoundedDigits(v, s.Decimals, d);
    // Grouped: the digits padded to the "0" placeholders.
    int Zeros = 0;
    // 5 under "0,000" has four zeros to fill, so it is padded to "0005" and then grouped as
    // "0,005".
    if (s.Grouping)
        for (int i : s.IntAt)
            Zeros += s.Tokens[i].Kind == TToken::Digit0 ? 1 : 0;
    const QLatin1StringView IntDigits(d.Int, d.IntLen);
    // A code may have more fraction placeholders than RoundedDigits delivers places; those beyond
    // read as zero.
    const auto FracDigit = [&d](qsizetype k) { return QLatin1Char(k < d.FracLen ? d.Frac[k] : '0'); };
    // The last fraction placeholder that shows a digit: trailing zeros under
    // "#" and "?" are dropped ("?" leaves a blank).
    qsizetype LastShown = -1;
    // 1.5 under "0.0##" stops at the first place and shows "1.5", while a "0" placeholder always
    // shows its digit: 2 under "0.0#" is "2.0".
    for (qsizetype k = s.FracAt.size() - 1; k >= 0; --k)
        if (FracDigit(k) != u'0' || s.Tokens[s.FracAt[k]].Kind == TToken::Digit0) {
            LastShown = k;
            break;
        }
    QString ExpText;
    if (s.Scientific) {
        ExpText = QString::number(std::abs(Exponent));
        if (ExpText.size() < s.ExpAt.size())
            ExpText.prepend(QString(s.ExpAt.size() - ExpText.size(), u'0'));
    }

    QString Out;
    Out.reserve(IntDigits.size() + s.Tokens.size() + 8);
    int IntK = 0, FracK = 0, ExpK = 0;
    const qsizetype IntLen = IntDigits.size();
    for (const TToken& t : s.Tokens) {
        switch (t.Kind) {
        case TToken::Literal: Out += t.Text; break;
        // Written even when all fraction digits are dropped: 2 under "0.##" is "2.".
        case TToken::Point: Out += u'.'; break;
        case TToken::Percent: Out += u'%'; break;
        case TToken::Exponent:
            Out += u'E';
            if (Exponent < 0)
                Out += u'-';
            else if (t.Text == u"+")
                Out += u'+';
            break;
        case TToken::Digit0:
        case TToken::DigitHash:
        case TToken::DigitQ: {
            const QChar Pad = t.Kind == TToken::Digit0 ? u'0' : t.Kind == TToken::DigitQ ? u' ' : QChar();
            if (IntK < IntPlaces) {
                // Placeholder k of n takes the digit n - k from the right;
                // the first takes every digit left over.
                const int k = IntK++;
                // Grouping writes the whole number at the first placeholder and nothing at the
                // others, so a literal between the placeholders lands after the number.
                if (s.Grouping) {
                    if (k == 0) {
                        if (IntDigits.size() < Zeros) {
                            QByteArray Padded(Zeros - IntDigits.size(), '0');
                            Padded += QByteArrayView(IntDigits.data(), IntDigits.size());
                            AppendGrouped(Out, QLatin1StringView(Padded));
                        } else {
                            AppendGrouped(Out, IntDigits);
                        }
                    }
                } else if (k == 0) {
                    // 1234 under "00" gives "123" to the first placeholder and "4" to the second.
                    // 7 under "000" has no digit for the first two, which show their padding:
                    // "007".
                    const qsizetype Take = IntLen - (IntPlaces - 1);
                    if (Take > 0)
                        Out += IntDigits.left(Take);
                    else if (!Pad.isNull())
                        Out += Pad;
                } else {
                    const qsizetype At = IntLen - (IntPlaces - k);
                    if (At >= 0)
                        Out += QLatin1Char(IntDigits[At]);
                    else if (!Pad.isNull())
                        Out += Pad;
                }
            } else if (FracK < s.FracAt.size()) {
                const int k = FracK++;
                if (k <= LastShown)
                    Out += FracDigit(k);
                else if (t.Kind == TToken::DigitQ)
                    Out += u' ';
            } else {
                // The first exponent placeholder takes the surplus as well: exponent 104 with two
                // placeholders is split into "10" and "4".
                const int k = ExpK++;
                const qsizetype n = s.ExpAt.size();
                if (k == 0)
                    Out += QStringView(ExpText).left(ExpText.size() - (n - 1));
                else
                    Out += ExpText[ExpText.size() - (n - k)];
            }
            break;
        }
        default: break;
        }
    }
    return Out;
}

QString TNumberFormat::FormatDateTime(const TSection& s, double Value, bool Date1904)
{
    // Day 0 of the 1904 system is 1 January 1904, which is day 1462 counted from 30 December 1899.
    if (Date1904)
        Value += 1462;
    const qint64 Unit = qint64(std::pow(10, s.SecondDecimals));
    const bool Negative = Value < 0;
    const double Abs = std::fabs(Value);
    // In units of a second (or its shown fraction), rounded half up.
    const qint64 Total = qint64(std::floor(Abs * 86400.0 * double(Unit) + 0.5));
    const qint64 PerDay = 86400 * Unit;
    const qint64 Days = Total / PerDay;
    const qint64 InDay = Total % PerDay;
    const qint64 Seconds = InDay / Unit;
    int Year = 0, Month = 0, Day = 0;
    // Counting from 30 December 1899 matches spreadsheet dates from 1 March 1900, which is day 61;
    // 45000 is 15 March 2023.
    const QDate Date = QDate(1899, 12, 30).addDays(Negative ? -Days : Days);
    Date.getDate(&Year, &Month, &Day);
    const int Hour = int(Seconds / 3600), Minute = int(Seconds / 60 % 60), Second = int(Seconds % 60);
    // Not reduced to one day, as the elapsed forms need: 1.5 under "[h]:mm" is "36:00".
    const qint64 TotalSeconds = Total / Unit;
    // A minus makes sense only for a duration, so it is written only when the section has an
    // elapsed part.
    QString Out = Negative && std::any_of(s.Tokens.begin(), s.Tokens.end(), [](const TToken& t) {
        return t.Kind == TToken::ElapsedHours || t.Kind == TToken::ElapsedMinutes || t.Kind == TToken::ElapsedSeconds;
    }) ? QStringLiteral("-") : QString();
    Out.reserve(24);
    for (const TToken& t : s.Tokens) {
        switch (t.Kind) {
        case TToken::Literal: Out += t.Text; break;
        case TToken::Year2: AppendNumber(Out, Year % 100, 2); break;
        case TToken::Year4: AppendNumber(Out, Year); break;
        case TToken::Month: AppendNumber(Out, Month); break;
        case TToken::Month2: AppendNumber(Out, Month, 2); break;
        case TToken::MonthName3: Out += QLatin1StringView(MonthNames[Month - 1], 3); break;
        case TToken::MonthNameFull: Out += QLatin1StringView(MonthNames[Month - 1]); break;
        case TToken::MonthLetter: Out += QLatin1Char(MonthNames[Month - 1][0]); break;
        case TToken::Day: AppendNumber(Out, Day); break;
        case TToken::Day2: AppendNumber(Out, Day, 2); break;
        case TToken::DayName3: Out += QLatin1StringView(DayNames[Date.dayOfWeek() - 1], 3); break;
        case TToken::DayNameFull: Out += QLatin1StringView(DayNames[Date.dayOfWeek() - 1]); break;
        case TToken::Hour:
        case TToken::Hour2: {
            int h = Hour;
            if (s.HasAmPm)
                h = h % 12 == 0 ? 12 : h % 12;
            AppendNumber(Out, h, t.Kind == TToken::Hour ? 1 : 2);
            break;
        }
        case TToken::Minute: AppendNumber(Out, Minute); break;
        case TToken::Minute2: AppendNumber(Out, Minute, 2); break;
        case TToken::Second: AppendNumber(Out, Second); break;
        case TToken::Second2: AppendNumber(Out, Second, 2); break;
        case TToken::ElapsedHours:
            AppendNumber(Out, TotalSeconds / 3600, t.Width);
            break;
        case TToken::ElapsedMinutes:
            AppendNumber(Out, TotalSeconds / 60, t.Width);
            break;
        case TToken::ElapsedSeconds:
            AppendNumber(Out, TotalSeconds, t.Width);
            break;
        case TToken::FractionSeconds: {
            const qint64 Fraction = InDay % Unit;
            // Padded to the full precision before the cut to this token's width, so five
            // hundredths read "05" and not "5".
            Out += u'.' + QStringLiteral("%1").arg(Fraction, s.SecondDecimals, 10, QLatin1Char('0')).left(t.Width);
            break;
        }
        case TToken::AmPm: {
            const bool Pm = Hour >= 12;
            // The short form takes its letter from the code as typed; the long form follows the
            // case of the code's first letter.
            if (t.Text.size() == 3) // A/P
                Out += Pm ? t.Text.mid(2, 1) : t.Text.left(1);
            else
                Out += t.Text.front().isLower() ? (Pm ? QStringLiteral("pm") : QStringLiteral("am")) : (Pm ? QStringLiteral("PM") : QStringLiteral("AM"));
            break;
        }
        case TToken::Digit0:
        case TToken::DigitHash:
        case TToken::DigitQ: Out += u'0'; break;
        case TToken::Point: Out += u'.'; break;
        default: break;
        }
    }
    return Out;
}

// A fourth section is for text even without "@", so ";;;" hides the text. With fewer sections the
// last one is used if it has "@"; otherwise the text comes back unchanged. Digit and date tokens
// add nothing here.
QString TNumberFormat::FormatText(const QString& Value) const
{
    const TSection* s = nullptr;
    if (FSections.size() >= 4)
        s = &FSections[3];
    else if (!FSections.isEmpty() && FSections.back().HasText)
        s = &FSections.back();
    if (!s)
        return Value;
    QString Out;
    for (const TToken& t : s->Tokens)
        if (t.Kind == TToken::TextAt)
            Out += Value;
        else if (t.Kind == TToken::Literal)
            Out += t.Text;
    return Out;
}
