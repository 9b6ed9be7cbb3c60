// What the column bills share about their settings: positions typed in
// the templates window, column headings as RTF fragments, and the centre
// and edge arithmetic of the column geometry.
#pragma once

#include <QtCore/QString>

#include <cstdint>

namespace kr::columns {

// A traditional layout's own stored position: its settings key, its label
// in the templates window's column list and its template token.
template <class T>
struct TPositionField
{
    const char* Key;
    const char* Label;
    const char* Token;
    int32_t T::* Field;
};

// A position typed in centimetres, read with '.' or ',' as the decimal
// point and no grouping whatever the machine's locale, as twips
// (truncated). False for a value that is not a finite number, is
// negative, or whose twips do not fit 32 bits.
bool ParseTypedPosition(const QString& Value, int32_t& Twips);

// Twips as centimetres with two decimals ("1.06").
QString CentimetresText(int32_t Twips);

// Whether a heading is a sound RTF fragment: its braces balance (escaped
// "\{", "\}" and "\\" aside) and it does not end in an unpaired backslash.
bool HeadingIsSound(const QString& Heading);

// A heading read from a settings or exchange file: as it stands when
// sound, else the text escaped as plain text.
QString HeadingFromFile(const QString& Heading);

// Left + (Right - Left) div 2, truncating towards zero; a result or step
// beyond 32 bits raises std::overflow_error.
int32_t Centre(int32_t Left, int32_t Right);
// A + B and A - B, raising std::overflow_error beyond 32 bits.
int32_t Add(int32_t A, int32_t B);
int32_t Sub(int32_t A, int32_t B);

} // namespace kr::columns
