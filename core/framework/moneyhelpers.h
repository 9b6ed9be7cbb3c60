// Rounding, comparing, showing and reading money, and working out a VAT rate.
//
// Every amount that is rounded to pence, compared, turned into text or read
// from typed text passes through here. The rounding method is the local
// option RoundingMethod, read at the moment of use.
//
// Texts follow UK conventions whatever the machine's locale: '.' is the
// decimal point, ',' groups thousands, "£" is the currency symbol.
#pragma once

#include "core/framework/currency.h"

#include <QtCore/QString>

#include <optional>

namespace kr {

// What the VAT rate deduction needs of a part's VAT setting.
struct TVatSetting
{
    bool EffectivelyEnabled = false; // the part's VAT is on, and so is its bill's
    Currency Rate;                   // the rate stored in the setting, in per cent
};

// Net × rate ÷ 100: the money product (fourth place, ties to even), divided
// by 100 in double precision and brought back to the fourth place with ties
// to even. No rounding to pence.
Currency VatAtRate(Currency Net, Currency Rate);

} // namespace kr

// Rounding and comparison
// Whole pence by the RoundingMethod option: 0 common (half up for positive
// amounts, the part below a penny dropped for negative ones), 1 bankers'
// (ties to the even penny), anything else the amount unchanged.
Currency RoundMoney(Currency Amount);
// The VAT a bill of costs charges on one of its rows, and any statement on
// a row of its own: the money product to the fourth place, divided by 100 to
// the fourth place (ties to even both times), then RoundMoney. The totals
// engine's billed VAT and the statements' row VAT both work it out here, so
// the two cannot part.
namespace kr {
Currency RowVatAtRate(Currency RowAmount, Currency Rate);
} // namespace kr
// Both amounts rounded to pence with ties to even (whatever the option) are equal.
bool SameMoney(Currency A, Currency B);

// Money as text
// RoundMoney, then exactly two decimals, no grouping ("1234.50", "-0.50").
QString RoundedMoneyToStr(Currency Amount);
// Whole pounds after RoundMoney, pence cut toward zero; with Thousands a ","
// between every three digits ("-123,456"). A result of zero has no sign.
QString MoneyToWholeStr(Currency Amount, bool Thousands);
// The two digits after the point of RoundedMoneyToStr ("50" for 12.5).
QString PenceDigits(Currency Amount);
// "£1,234.50", "-£1,234.50": two decimals (half away from zero), no RoundMoney.
QString MoneyToCurrencyStr(Currency Amount);

// Reading typed money
// Removes every ",", every "%" and every occurrence of the CurrencySymbol
// option (ignoring case).
QString CleanMoneyText(const QString& Text);
// The same, under the name the import's checks of imported values use.
inline QString StripMoneyDecoration(const QString& Text) { return CleanMoneyText(Text); }
// Removes every "," and every "£".
QString StripCurrencyText(const QString& Text);
// CleanMoneyText, then a decimal amount; 0 for anything else.
Currency StrToMoney(const QString& Text);
bool TryStrToMoney(const QString& Text, Currency& Amount);
// The amount written inside a longer text: the first number with a decimal
// point (once a point has been seen), else the first non-zero whole number.
// "Paid 45 on 3 May, total 1,250.50" gives 1250.50; "45 and 60" gives 45.
Currency FirstMoneyInText(const QString& Text);
// The whole text is a decimal number (optional sign, '.' point, optional
// exponent, blanks around it allowed).
bool IsNumberStr(const QString& Text);
// Tells the user "Sorry, only numbers are permitted." unless IsNumberStr.
void CheckNumberStr(const QString& Text);

// Typed numbers
// A number the user types into a cell: which decoration it may carry. Blanks
// are dropped from every kind, and "," always groups thousands (never a
// decimal point, so "12,5" is 125).
enum class TTypedNumberKind : uint8_t {
    Money,      // "£1,234.50": also "%" and the currency symbol are dropped
    Number,     // "1,234.5": nothing more
    Percentage, // "12.5%": also "%" is dropped
};

// What a typed value of one field must be: its kind and the range it must
// lie in, both ends included.
struct TTypedNumberRule
{
    TTypedNumberKind Kind = TTypedNumberKind::Money;
    Currency Minimum;
    Currency Maximum;
};

namespace kr {
// An amount of money that no field takes beyond: large enough for any bill,
// small enough that rates times time and sums of items stay far inside the
// fixed point.
inline constexpr Currency MaxTypedMoney = Currency::FromRaw(999'999'999'9900);
// A non-negative amount of money up to MaxTypedMoney.
inline constexpr TTypedNumberRule MoneyRule{TTypedNumberKind::Money, Currency(), MaxTypedMoney};
// A percentage from 0 to 100.
inline constexpr TTypedNumberRule PercentageRule{TTypedNumberKind::Percentage, Currency(),
                                                 Currency::FromPounds(100)};
} // namespace kr

// Reads Text as a number of that kind: what is left after dropping the
// decoration is an optional sign, digits and at most one point, read to the
// fourth place with ties to even. An empty or blank text is 0 (the field is
// cleared); an exponent ("1e3") is no number. False when Text is no number,
// Value then stays as it was. Tells the user nothing.
bool TryStrToTypedNumber(const QString& Text, TTypedNumberKind Kind, Currency& Value);
// TryStrToTypedNumber, then the rule's range. Text that is no number shows
// "Sorry, only numbers are permitted."; a number outside the range shows
// which range is allowed. In both cases the result is false and Value stays
// as it was, so a setter keeps its old value.
bool ReadTypedNumber(const QString& Text, const TTypedNumberRule& Rule, Currency& Value);
// The message for a number outside the rule's range.
QString TypedNumberRangeMessage(const TTypedNumberRule& Rule);

// The VAT rate (per cent) that turns Amount into Vat: 0 when either is 0.
// For an amount that belongs to a part, PartVat is the part's VAT setting:
// its rate is tried first, and when it is off the result is 0. Then 20, 17.5
// and 15 are tried; failing those, the rate from the amounts to one decimal.
Currency DeduceVatRate(Currency Amount, Currency Vat,
                       std::optional<kr::TVatSetting> PartVat = std::nullopt);
