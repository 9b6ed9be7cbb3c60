// Typed date text into date entries, and the sound a date warning plays.
//
// TkrDate::SetDateStr (defined in dateparse.cpp) reads free text such as
// "12/3/19", "Monday 12th March 2019", "March 2019", "28 - 3/4/2019", "12"
// or "Spring 2019" into full, partial and text entries. A missing month or
// year is taken from the other dates of the same text, the previous item's
// date and the case file's last date. It may warn that a date lies outside
// its part, is out of order or is incomplete; a refused warning leaves the
// date exactly as it was.
#pragma once

#include "core/model/eventsounds.h"

#include <cstdint>


// The texts of the date warnings and messages.
namespace kr {
extern const char16_t* const DateOutsidePartWarning;
extern const char16_t* const DateNotChronologicalWarning;
extern const char16_t* const DateNotCompleteWarning;
extern const char16_t* const DateWarningFooter;
extern const char16_t* const FullDatesOnlyMessage;
} // namespace kr
