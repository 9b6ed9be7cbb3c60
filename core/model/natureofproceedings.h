// The display texts of the natures of proceedings of a bill part (stored as
// their ordinal values, 0 "Not Specified" to 11 "Mental Health"): one table
// that the part, the hub's pick lists and the claim documents share.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>

namespace kr {

// How many natures there are.
inline constexpr int NatureOfProceedingsCount = 12;

// The display text of a nature; empty for a value outside the table.
QString NatureOfProceedingsStr(uint8_t Nature);
// The nature whose display text equals Text ignoring case; 0 (not
// specified) when none does.
uint8_t NatureOfProceedingsFromStr(const QString& Text);
// Fills the list with the twelve texts in enumeration order.
void GetNAtureOfProceedings(QStringList& List);
// The natures of the 2010 family advocacy scheme (values 2 to 6).
bool IsFASNatureOfProceedings(uint8_t Nature);

} // namespace kr
