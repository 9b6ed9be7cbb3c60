// Free routines that translate between workbook models and SpreadsheetML
// text: the built-in number formats both ways, XML escaping of cell texts,
// Boolean texts and the display colours of colour references.
#pragma once

#include "writers/rtftypes.h"

#include <QtCore/QString>

// The built-in number-format id of Code: 0 for an empty code, -1 for a code
// that is not built in (exact comparison; "General" is not in the table).
int BuiltInNumFmtID(const QString& Code);
// The code of a built-in id; empty for 0 and ids not in the table.
QString BuiltInNumFmtCode(int Id);

// A cell's text as SpreadsheetML holds it: "&", "<", ">" (and with Quotes
// the double quote) as entities, a form feed as CR LF, a carriage return
// and every character XML 1.0 forbids as "_xHHHH_" (a literal "_xHHHH_" in
// the text has its underscore written "_x005F_", so it reads back as
// itself). XLSXUnescape is its reverse.
QString XLSXEscape(const QString& Text, bool Quotes);
// "1" or "0", in double quotes when Quoted.
QString BoolToXLSX(bool Value, bool Quoted);
// The colour of six hexadecimal digits RRGGBB (of eight, AARRGGBB, the last
// six); std::invalid_argument when they are not hexadecimal.
TColor RGBStrToColour(const QString& Text);
// The display colour of an indexed colour of the legacy 64-colour palette;
// 64 the window-text and 65 the window colour; black for any other index.
TColor IndexedColour(int Index);

namespace kr {

// XLSXEscape without the entities and with a carriage return as it is (a
// form feed still as CR LF): for attributes and other texts outside cells
// that a library escapes as XML itself.
QString XLSXEscapeForbidden(const QString& Text);
// XLSXEscape without the entities: a cell's text for a library that
// escapes the XML itself.
QString XLSXEscapeCellText(const QString& Text);
// A cell's text as read from SpreadsheetML: every "_xHHHH_" (four
// hexadecimal digits of either case) becomes the UTF-16 unit it codes, so
// "_x000D_" is a carriage return and "_x005F_" the underscore that keeps a
// typed escape as it was typed.
QString XLSXUnescape(QStringView Text);

} // namespace kr
