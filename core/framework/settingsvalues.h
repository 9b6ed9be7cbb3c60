// The value forms of the settings files ("Local Settings.xml", "File
// Settings.xml" and the window and toolbar elements inside them).
//
// Every setting is a child element whose text is its value. The readers give
// the caller's default for a missing element or a text that does not read;
// the writers append the child (or reuse one of that name) and always write.
#pragma once

#include "core/framework/currency.h"
#include "core/framework/krxml.h"

#include <QtCore/QString>

#include <cstdint>

// A colour value laid out $00BBGGRR; system colours carry $FF in the top byte
// and the system colour's index in the low byte.
using TColor = uint32_t;
inline constexpr TColor clWindow = 0xFF000005;
inline constexpr TColor clBtnFace = 0xFF00000F;

// A font as the settings store it: the model keeps no toolkit font.
struct TkrFont
{
    QString Name = QStringLiteral("Arial");
    TColor Color = 0;
    int32_t Size = 8;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikeout = false;

    friend bool operator==(const TkrFont&, const TkrFont&) = default;
};

namespace kr {

// The most items read for a stored count (buttons, toolbars, recent files):
// a larger count is a damaged file, and each missing item would still be
// made.
inline constexpr int32_t MaxStoredListCount = 1024;


// Text readers: true and the value when Text reads, false otherwise.
// Booleans: "true"/"false" in any case, or a number (0 false).
bool TryReadSettingBool(QStringView Text, bool& Value);
// Decimal, or up to eight hexadecimal digits after "$" (taken as 32 bits, so
// "$FFFFFFFF" is -1); an optional sign before either.
bool TryReadSettingInt(QStringView Text, int32_t& Value);
// A decimal number, exponent form too; the fourth place rounded with ties to
// even.
bool TryReadSettingCurrency(QStringView Text, Currency& Value);

// Element readers over Node's child Key (matched ignoring case).
bool ReadSettingBool(TXmlNode Node, QAnyStringView Key, bool Default);
int32_t ReadSettingInt(TXmlNode Node, QAnyStringView Key, int32_t Default);
Currency ReadSettingCurrency(TXmlNode Node, QAnyStringView Key, Currency Default);
// The element's text, or Default when it is missing.
QString ReadSettingString(TXmlNode Node, QAnyStringView Key, const QString& Default);
// The texts of every node inside the element joined, in document order (an
// element present but empty gives the empty text); Default when missing.
QString ReadSettingWholeString(TXmlNode Node, QAnyStringView Key, const QString& Default);
// The font element Key: the style is cleared first; when the element exists,
// name ("Arial"), colour (0), size (14) and each style flag are read.
void ReadSettingFont(TXmlNode Node, QAnyStringView Key, TkrFont& Font);

// Element writers: the child Key of Node (appended, or the existing one of
// that name) gets the value's text. Nothing happens on a nil node.
TXmlNode SettingElement(TXmlNode Node, QAnyStringView Key);
void WriteSettingBool(TXmlNode Node, QAnyStringView Key, bool Value);
void WriteSettingInt(TXmlNode Node, QAnyStringView Key, int32_t Value);
// Four decimals at most, trailing zeros dropped: exact for every value.
void WriteSettingCurrency(TXmlNode Node, QAnyStringView Key, Currency Value);
void WriteSettingString(TXmlNode Node, QAnyStringView Key, const QString& Value);
// "$" and eight upper-case hexadecimal digits of the RGB value.
void WriteSettingColor(TXmlNode Node, QAnyStringView Key, TColor Value);
void WriteSettingFont(TXmlNode Node, QAnyStringView Key, const TkrFont& Font);

// %NAME% replaced by the environment's value of NAME; a name that is not
// set, and a lone "%", stay as written.
QString ExpandPercentEnvironment(const QString& Text);

} // namespace kr
