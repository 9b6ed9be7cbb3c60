// Free routines the RTF writer and the templates share: converting text to
// RTF, centimetres to twips and back, lightening a shading colour, telling
// whether RTF shows anything, and estimating its printed lines.
#pragma once

#include "core/framework/gridroutines.h"
#include "writers/rtftypes.h"

#include <QtCore/QString>

#include <cstdint>

// Line breaks (CR LF) as "\line ", tabs as "\tab ", characters from 128 to
// 255 as "\'hh" and above as "\uN?" (N signed, as RTF reads it). Backslashes
// and braces pass unchanged: the text is already RTF.
TRTFText TextToRTF(const TRTFText& s);

// Centimetres times 566.929, truncated; a result beyond 32 bits raises
// std::range_error.
int32_t CentimetresToTwips(double Centimetres);
// Twips as centimetres to four decimals (ties to even).
double TwipsToCentimetres(int32_t Twips);

// Moves each channel toward white by (100 - Percentage) percent; 0 and 100
// and values outside them leave the colour as it is.
TColor LightenColour(TColor Colour, int32_t Percentage);

// Whether the RTF shows anything: visible characters, a hexadecimal or
// special character, a paragraph or line break.
bool RTFHasContent(const QString& s);

// A rough count of printed lines: length div Width, plus one, plus each
// "\line", plus two for each "\par" (also the start of "\pard").
int32_t RTFLineCount(const QString& s, int32_t Width);

namespace kr {

// The escaping of TRTFText::Plain, as text.
QString RTFEscapePlain(const QString& Text);

// The small HTML subset the spreadsheet writer reads for rich text: bold,
// italic, underline and font-size groups as <b>, <i>, <u> and <font size>,
// "\par" and "\line" as <br>, hexadecimal and Unicode characters decoded,
// other control words dropped, and text escaped for HTML.
QString RTFTextToHTML(const TRTFText& Rtf);

} // namespace kr
