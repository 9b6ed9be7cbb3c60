// The digits of an amount already rounded to pence, written into the
// caller's buffers: the one definition behind MoneyToWholeStr and
// PenceDigits, for the formatters that write many amounts and make no
// string for them.
#pragma once

#include "core/framework/currency.h"

#include <QtCore/QStringView>

namespace kr {

// The whole pounds, '-' before a negative, ',' grouping thousands when asked.
QStringView MoneyWholeDigits(Currency Rounded, bool Thousands, char16_t (&Buffer)[40]);

// The two pence digits.
void MoneyPenceDigits(Currency Rounded, char16_t (&Digits)[2]);

} // namespace kr
