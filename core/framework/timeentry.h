// Reading typed time and writing minutes as text.
//
// Time is typed as whole numbers (read by the user's choice as hours,
// minutes or units), hours and minutes ("1:30", "1.30"), hours and tenths
// ("1.5") or decimal hours ("1f5"). Values are counts of minutes, or of an
// item's time units when the caller gives a unit length.
#pragma once

#include <QtCore/QString>

#include <cstdint>

// Reads Text by the whole-number rule Rule (0 hours, 1 minutes, n >= 2 units
// of n minutes) with items of UnitLength minutes. On failure Value is 0 and,
// when ShowMessages is set, the reason is shown through the prompt service.
bool TryStrToUnits(const QString& Text, int32_t Rule, int32_t UnitLength, bool ShowMessages,
                   int32_t& Value);

// TryStrToUnits with 0 for text that is not accepted.
int32_t StrToUnits(const QString& Text, int32_t Rule, int32_t UnitLength, bool ShowMessages);

// The common case: minutes, whole numbers read by the local option
// InterpretUnits.
int32_t StrToUnits(const QString& Text, bool ShowMessages);

// "h:mm"; -1 gives "-".
QString MinutesToHMM(int32_t Minutes);
// "h:mm" with no special value.
QString UnitsToHMM(int32_t Minutes);
// "2 hours 5 minutes", "1 minute".
QString MinutesToWords(int32_t Minutes);

// "h.mm": hours and minutes (the minutes may exceed 59).
int32_t HMMToMinutes(const QString& Text);
// "h.t": hours and tenths of an hour.
int32_t TenthsToMinutes(const QString& Text);
// The count of digits after the first "."; 0 without one or with nothing
// after it, -1 when a character after it is not a digit.
int DecimalPlaces(const QString& Text);
// The whole part, plus one when the first decimal digit is 6 or more.
int32_t RoundMinutesUp(double Minutes);
