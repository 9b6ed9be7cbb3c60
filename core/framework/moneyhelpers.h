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

// The VAT rate (per cent) that turns Amount into Vat: 0 when either is 0.
// For an amount that belongs to a part, PartVat is the part's VAT setting:
// its rate is tried first, and when it is off the result is 0. Then 20, 17.5
// and 15 are tried; failing those, the rate from the amounts to one decimal.
Currency DeduceVatRate(Currency Amount, Currency Vat,
                       std::optional<kr::TVatSetting> PartVat = std::nullopt);
