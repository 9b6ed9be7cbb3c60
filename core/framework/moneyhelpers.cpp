#include "core/framework/moneyhelpers.h"
#include "core/framework/moneydigits.h"

#include "core/framework/kroptions.h"
#include "core/framework/karvell.h"
#include "core/framework/prompt.h"

#include <QtCore/QStringView>

#include <array>
#include <limits>

namespace {

const QChar MoneyHelpersPound(0x00A3);

// Digits with a "," between every three, counted from the right.
QString MoneyHelpersGroup(const QString& Digits)
{
    QString Text;
    const qsizetype Count = Digits.size();
    for (qsizetype i = 0; i < Count; ++i) {
        if (i > 0 && (Count - i) % 3 == 0)
            Text += QLatin1Char(',');
        Text += Digits.at(i);
    }
    return Text;
}

bool MoneyHelpersIsAsciiDigit(QChar C)
{
    return C >= QLatin1Char('0') && C <= QLatin1Char('9');
}

} // namespace

namespace kr {

Currency VatAtRate(Currency Net, Currency Rate)
{
    return Currency::FromDouble((Net * Rate).ToDouble() / 100.0);
}

} // namespace kr

namespace {
// The common rounding's steps in integers of type T: 64 bits hold every
// amount below a hundredth of their range, which is any real one; the
// totals round a few amounts per item, so the wider type is kept for the
// rest.
template <class T> int64_t RoundMoneyCommon(int64_t Raw)
{
    const T Pence = static_cast<T>(Raw) * 100; // pence × 10000
    // trunc(p) + trunc(frac(p) + 0.5), every division cutting toward
    // zero: half up above zero, the part below a penny dropped below it.
    const T Whole = Pence / Currency::Scale;
    const T Fraction = Pence - Whole * Currency::Scale;
    const T Result = (Whole + (Fraction + 5000) / Currency::Scale) * 100;
    return static_cast<int64_t>(Result);
}
} // namespace

Currency RoundMoney(Currency Amount)
{
    switch (Karvell->Options().RoundingMethod()) {
    case rmCommon: {
        constexpr int64_t Narrow = std::numeric_limits<int64_t>::max() / 100;
        if (Amount.Raw() >= -Narrow && Amount.Raw() <= Narrow)
            return Currency::FromRaw(RoundMoneyCommon<int64_t>(Amount.Raw()));
        return Currency::FromRaw(RoundMoneyCommon<__int128>(Amount.Raw()));
    }
    case rmBankers:
        return Currency::FromRaw(
            Amount.DividedBy(100).Raw() * 100);
    default:
        return Amount;
    }
}

Currency kr::RowVatAtRate(Currency RowAmount, Currency Rate)
{
    if (Rate.IsZero())
        return Currency();
    return RoundMoney((RowAmount * Rate).DividedBy(100));
}

bool SameMoney(Currency A, Currency B)
{
    return A.DividedBy(100) == B.DividedBy(100);
}

QString RoundedMoneyToStr(Currency Amount)
{
    return RoundMoney(Amount).ToFixedText(2);
}

QString MoneyToWholeStr(Currency Amount, bool Thousands)
{
    char16_t Buffer[40];
    return kr::MoneyWholeDigits(RoundMoney(Amount), Thousands, Buffer).toString();
}

QString PenceDigits(Currency Amount)
{
    char16_t Digits[2];
    kr::MoneyPenceDigits(RoundMoney(Amount), Digits);
    return QString(reinterpret_cast<const QChar*>(Digits), 2);
}

namespace kr {

QStringView MoneyWholeDigits(Currency Rounded, bool Thousands, char16_t (&Buffer)[40])
{
    const int64_t Pounds = Rounded.TruncPounds();
    const bool Negative = Pounds < 0;
    unsigned long long Magnitude = Negative ? static_cast<unsigned long long>(-(Pounds + 1)) + 1
                                            : static_cast<unsigned long long>(Pounds);
    // Written from the right.
    qsizetype At = std::size(Buffer);
    int Written = 0;
    do {
        if (Thousands && Written > 0 && Written % 3 == 0)
            Buffer[--At] = u',';
        Buffer[--At] = char16_t(u'0' + Magnitude % 10);
        Magnitude /= 10;
        ++Written;
    } while (Magnitude != 0);
    if (Negative)
        Buffer[--At] = u'-';
    return QStringView(Buffer + At, qsizetype(std::size(Buffer)) - At);
}

void MoneyPenceDigits(Currency Rounded, char16_t (&Digits)[2])
{
    const int64_t Raw = Rounded.Raw();
    // Every magnitude of a signed 64-bit count, and 50 more, fits in 64
    // unsigned bits, so no wider division is needed.
    uint64_t Magnitude = Raw < 0 ? static_cast<uint64_t>(-(Raw + 1)) + 1 : static_cast<uint64_t>(Raw);
    Magnitude = (Magnitude + 50) / 100;
    const auto Pence = static_cast<unsigned>(Magnitude % 100);
    Digits[0] = char16_t(u'0' + Pence / 10);
    Digits[1] = char16_t(u'0' + Pence % 10);
}

} // namespace kr

QString MoneyToCurrencyStr(Currency Amount)
{
    QString Fixed = Amount.ToFixedText(2);
    const bool Negative = Fixed.startsWith(QLatin1Char('-'));
    if (Negative)
        Fixed.remove(0, 1);
    const qsizetype Point = Fixed.indexOf(QLatin1Char('.'));
    QString Text = Negative ? QStringLiteral("-") : QString();
    Text += MoneyHelpersPound;
    Text += MoneyHelpersGroup(Fixed.left(Point));
    Text += Fixed.mid(Point);
    return Text;
}

QString CleanMoneyText(const QString& Text)
{
    QString Clean = Text;
    Clean.remove(QLatin1Char(','));
    const QString& Symbol = Karvell->Options().CurrencySymbol();
    if (!Symbol.isEmpty())
        Clean.remove(Symbol, Qt::CaseInsensitive);
    Clean.remove(QLatin1Char('%'));
    return Clean;
}

QString StripCurrencyText(const QString& Text)
{
    QString Clean = Text;
    Clean.remove(QLatin1Char(','));
    Clean.remove(MoneyHelpersPound);
    return Clean;
}

bool TryStrToMoney(const QString& Text, Currency& Amount)
{
    // The cleaned text has lost its commas, so the point is the only
    // separator left; a comma-decimal locale changes nothing.
    return Currency::TryParsePlain(CleanMoneyText(Text), Amount);
}

Currency StrToMoney(const QString& Text)
{
    Currency Amount;
    if (!TryStrToMoney(Text, Amount))
        return Currency();
    return Amount;
}

Currency FirstMoneyInText(const QString& Text)
{
    bool PointSeen = false;
    bool Remembered = false;
    Currency Remember;
    QString Run;
    // Ends the run at a character outside it; true when it gives the result.
    auto EndRun = [&](Currency& Result) {
        Currency Amount;
        if (Run.isEmpty())
            return false;
        // A run that is no amount ("1.2.3") is dropped rather than joined to
        // the next one, which would make a number nobody wrote.
        const bool Reads = Currency::TryParsePlain(Run, Amount);
        Run.clear();
        if (!Reads)
            return false;
        if (PointSeen) {
            Result = Amount;
            return true;
        }
        if (!Remembered || Remember.IsZero()) {
            Remember = Amount;
            Remembered = true;
        }
        return false;
    };
    Currency Result;
    for (const QChar C : Text) {
        if (C == QLatin1Char(','))
            continue;
        if (C == QLatin1Char('.') || MoneyHelpersIsAsciiDigit(C)) {
            if (C == QLatin1Char('.'))
                PointSeen = true;
            Run += C;
            continue;
        }
        if (EndRun(Result))
            return Result;
    }
    if (EndRun(Result))
        return Result;
    return Remember;
}

bool IsNumberStr(const QString& Text)
{
    const QStringView T = QStringView(Text).trimmed();
    qsizetype i = 0;
    if (i < T.size() && (T[i] == QLatin1Char('+') || T[i] == QLatin1Char('-')))
        ++i;
    int Digits = 0;
    while (i < T.size() && MoneyHelpersIsAsciiDigit(T[i])) {
        ++i;
        ++Digits;
    }
    if (i < T.size() && T[i] == QLatin1Char('.')) {
        ++i;
        while (i < T.size() && MoneyHelpersIsAsciiDigit(T[i])) {
            ++i;
            ++Digits;
        }
    }
    if (Digits == 0)
        return false;
    if (i < T.size() && (T[i] == QLatin1Char('e') || T[i] == QLatin1Char('E'))) {
        ++i;
        if (i < T.size() && (T[i] == QLatin1Char('+') || T[i] == QLatin1Char('-')))
            ++i;
        int ExponentDigits = 0;
        while (i < T.size() && MoneyHelpersIsAsciiDigit(T[i])) {
            ++i;
            ++ExponentDigits;
        }
        if (ExponentDigits == 0)
            return false;
    }
    return i == T.size();
}

void CheckNumberStr(const QString& Text)
{
    if (!IsNumberStr(Text))
        ShowMessage(QStringLiteral("Sorry, only numbers are permitted."));
}

namespace {

// Takes Prefix off the front of Text (ignoring case); true when it was there.
bool TakeTypedPrefix(QString& Text, QStringView Prefix)
{
    if (Prefix.isEmpty() || !Text.startsWith(Prefix, Qt::CaseInsensitive))
        return false;
    Text.remove(0, Prefix.size());
    return true;
}

} // namespace

bool TryStrToTypedNumber(const QString& Text, TTypedNumberKind Kind, Currency& Value)
{
    if (Text.trimmed().isEmpty()) {
        Value = Currency();
        return true;
    }
    QString Clean = Text;
    Clean.removeIf([](QChar C) { return C.isSpace() || C == QLatin1Char(','); });
    // The decoration stands where a user writes it: the sign and the
    // currency symbol in front (either first), the per cent sign last. A
    // symbol inside the figure ("25\u00A320.00", a figure typed in front of
    // the old one) makes the text no number, never one figure of both.
    QString Sign;
    if (Clean.startsWith(QLatin1Char('-')) || Clean.startsWith(QLatin1Char('+')))
        Sign = Clean.left(1), Clean.remove(0, 1);
    if (Kind == TTypedNumberKind::Money) {
        const QString& Symbol = Karvell->Options().CurrencySymbol();
        if (TakeTypedPrefix(Clean, QStringView(&MoneyHelpersPound, 1)) || TakeTypedPrefix(Clean, Symbol)) {
            if (Sign.isEmpty() && (Clean.startsWith(QLatin1Char('-')) || Clean.startsWith(QLatin1Char('+'))))
                Sign = Clean.left(1), Clean.remove(0, 1);
        }
    }
    if (Kind != TTypedNumberKind::Number && Clean.endsWith(QLatin1Char('%')))
        Clean.chop(1);
    // The plain reader takes digits and one point, no exponent; a
    // decoration alone ("\u00A3", "%") leaves nothing and is no number.
    if (Clean.isEmpty() || Clean.startsWith(QLatin1Char('-')) || Clean.startsWith(QLatin1Char('+')))
        return false;
    Currency Read;
    if (!Currency::TryParsePlain(Sign + Clean, Read))
        return false;
    Value = Read;
    return true;
}

QString TypedNumberRangeMessage(const TTypedNumberRule& Rule)
{
    auto Shown = [&Rule](Currency Amount) {
        switch (Rule.Kind) {
        case TTypedNumberKind::Money: return MoneyToCurrencyStr(Amount);
        case TTypedNumberKind::Percentage: return Amount.ToPlainText(0) + QLatin1Char('%');
        case TTypedNumberKind::Number: break;
        }
        return Amount.ToPlainText(0);
    };
    QString What;
    switch (Rule.Kind) {
    case TTypedNumberKind::Money: What = QStringLiteral("an amount"); break;
    case TTypedNumberKind::Percentage: What = QStringLiteral("a percentage"); break;
    case TTypedNumberKind::Number: What = QStringLiteral("a number"); break;
    }
    return QStringLiteral("Sorry, only %1 from %2 to %3 is permitted here.")
        .arg(What, Shown(Rule.Minimum), Shown(Rule.Maximum));
}

bool ReadTypedNumber(const QString& Text, const TTypedNumberRule& Rule, Currency& Value)
{
    Currency Read;
    if (!TryStrToTypedNumber(Text, Rule.Kind, Read)) {
        ShowMessage(QStringLiteral("Sorry, only numbers are permitted."));
        return false;
    }
    if (Read < Rule.Minimum || Read > Rule.Maximum) {
        ShowMessage(TypedNumberRangeMessage(Rule));
        return false;
    }
    Value = Read;
    return true;
}

Currency DeduceVatRate(Currency Amount, Currency Vat, std::optional<kr::TVatSetting> PartVat)
{
    if (Amount.IsZero() || Vat.IsZero())
        return Currency();
    auto Matches = [&](Currency Rate) { return RoundMoney(kr::VatAtRate(Amount, Rate)) == Vat; };
    static constexpr std::array<int64_t, 3> Usual = {200000, 175000, 150000};
    int64_t Tried = -1;
    if (PartVat) {
        // A part's VAT counts only while it is on and so is its bill's.
        if (!PartVat->EffectivelyEnabled)
            return Currency();
        if (Matches(PartVat->Rate))
            return PartVat->Rate;
        Tried = PartVat->Rate.Raw();
    }
    for (const int64_t Raw : Usual) {
        if (Raw != Tried && Matches(Currency::FromRaw(Raw)))
            return Currency::FromRaw(Raw);
    }
    // To one decimal place of a percent.
    const Currency Tenth = Currency::FromDouble(Vat / Amount * 10.0);
    return RoundMoney(Tenth) * 10;
}
