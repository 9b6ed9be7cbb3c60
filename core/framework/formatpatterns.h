// The short format patterns of templates and export phrases: money
// ("£txx.oo"), numbers ("x.o"), whole numbers ("o", "sso", "A", "I", "W"),
// time ("H:MM", "hhhh_mmmm", "h.ff") and dates ("dd/mm/yy").
//
// A pattern is the format part of a template token or a constant in a
// template's code; the object answering a field chooses the formatter. An
// empty pattern means the formatter's default. Output may hold RTF control
// words (the padding codes of money patterns).
#pragma once

#include "core/framework/currency.h"

#include <QtCore/QString>

#include <cstdint>

// Money: x/xx whole pounds, o/oo pence, t thousands, s spacing, z show zero,
// £ pound sign, \ literal. PadWidth is the caller's padding (mostly 0).
QString FormatMoneyPattern(Currency Amount, const QString& Pattern, int PadWidth);
// Number (0 or more) in decimal with leading zeros to at least Width,
// appended to Text without a text of its own.
void AppendPaddedNumber(QString& Text, int32_t Number, int Width);
// The same digits written at the end of Digits; gives how many (at most 24).
int PaddedNumberDigits(int32_t Number, int Width, char16_t (&Digits)[24]);
// Whether FormatMoneyPattern writes anything for a zero amount with Pattern,
// so that a caller can skip working out the padding of an empty figure.
bool FormatMoneyPatternShowsZero(const QString& Pattern);
// Whether FormatMoneyPattern may use its pad width with Pattern: only a
// pattern with a spacing code and a pound sign pads. Where it says no, every
// width writes the same, so a caller need not work one out.
bool FormatMoneyPatternPads(const QString& Pattern);
// A money pattern (default "x.o") without padding, "\" and "£" removed.
QString FormatNumberPattern(Currency Value, const QString& Pattern);
// Whole numbers (case-sensitive): o digits, s/S zero padding, a/A letters,
// aA/Aa 52-letter sequences, i/I roman, w/W words, z/Z show zero, \ literal.
QString FormatIntegerPattern(int32_t Number, const QString& Pattern);
// Minutes: h hours, m minutes, f decimal fractions, quotes literal text,
// z show zero, _ spacing for the minute words; "ERROR" for a negative time.
QString FormatMinutesPattern(int32_t Minutes, const QString& Pattern);

// Dates are formatted by the date itself; any date type with
// FormatDate(pattern) fits.
template <class TDate>
QString FormatDatePattern(const TDate& Date, const QString& Pattern)
{
    return Date.FormatDate(Pattern);
}

// Roman numerals for 1..65535, empty outside.
QString ToRoman(int32_t Number, bool LowerCase);
// Spreadsheet-column letters: 1 a, 26 z, 27 aa; empty below 1.
QString NumberToLetters(int32_t Number, bool LowerCase);
// The 52-letter sequence a..z A..Z (or A..Z a..z): 53 aa, 104 aZ, 105 ba.
QString NumberToLetters52(int32_t Number, bool LowerCaseFirst);
// "one" .. "ninety nine"; three or more digits as digits; 0 gives "".
QString NumberToWords(int32_t Number, bool Capitalise);
