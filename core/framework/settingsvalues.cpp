/*
 * Converts settings elements' text to booleans, integers, currency, strings and fonts, and writes
 * such values back. The typed element readers find a child, hand its text to a text reader and
 * return the caller's default when either step fails; the string readers take the text as it
 * stands. The boolean reader falls back on the integer reader, and currency text first has any
 * exponent form rewritten. Writers get their child through one find-or-append helper, and the font
 * routines are built from the single-value ones. No state is kept between calls.
 */
#include "core/framework/settingsvalues.h"
#include "core/framework/gridroutines.h"

#include <pugixml.hpp>

#include <QtCore/QByteArray>
#include <QtCore/QLocale>

#include <cmath>
#include <iterator>
#include <limits>

namespace {

// The four characters XML counts as white space; other Unicode blanks, such as a no-break space,
// are not trimmed.
bool SettingsIsBlank(QChar C)
{
    return C == u' ' || C == u'\t' || C == u'\r' || C == u'\n';
}

// Narrows the view without copying, so the result lives only as long as the caller's text.
QStringView SettingsTrimmed(QStringView Text)
{
    while (!Text.isEmpty() && SettingsIsBlank(Text.front()))
        Text = Text.sliced(1);
    while (!Text.isEmpty() && SettingsIsBlank(Text.back()))
        Text.chop(1);
    return Text;
}

// QChar's own digit test also accepts digits of other scripts, for which subtracting '0' would
// give a wrong value.
bool SettingsIsAsciiDigit(QChar C)
{
    return C >= u'0' && C <= u'9';
}

// Exponent form ("1.5E-5", "2e7") rewritten as a plain decimal text; the
// plain form unchanged; empty for a text that is neither.
QString SettingsPlainDecimal(QStringView Text)
{
    const qsizetype E = Text.indexOf(u'e', 0, Qt::CaseInsensitive);
    if (E < 0)
        return Text.toString();
    QStringView Mantissa = Text.first(E);
    QStringView ExpText = Text.sliced(E + 1);
    bool Ok = false;
    const int Exp = ExpText.toInt(&Ok);
    // toInt tolerates blanks around a number, so the last character must be a digit too.
    if (!Ok || ExpText.isEmpty() || !(SettingsIsAsciiDigit(ExpText.back())))
        return {};
    QString Sign;
    if (!Mantissa.isEmpty() && (Mantissa.front() == u'-' || Mantissa.front() == u'+')) {
        if (Mantissa.front() == u'-')
            Sign = QStringLiteral("-");
        Mantissa = Mantissa.sliced(1);
    }
    QString Digits;
    // Counts the digits before the decimal mark, -1 until one is met. A dot or a comma serves, and
    // a second mark rejects the text.
    qsizetype Point = -1;
    for (const QChar C : Mantissa) {
        if (SettingsIsAsciiDigit(C))
            Digits += C;
        else if ((C == u'.' || C == u',') && Point < 0)
            Point = Digits.size();
        else
            return {};
    }
    if (Digits.isEmpty())
        return {};
    if (Point < 0)
        Point = Digits.size();
    // Beyond these the value is zero at four places or out of range anyway.
    if (Exp > 40)
        return {};
    // Moving the mark by the exponent leads to the three cases below. "1.5E-5" has digits 15 and
    // Point 1, so NewPoint is -4 and the result 0.000015; "2e7" gives 8 and 20000000; "1.234e2"
    // gives 3 and 123.4. The floor of -40 bounds the zeros written.
    const qsizetype NewPoint = Point + std::max(Exp, -40);
    if (NewPoint <= 0)
        return Sign + QStringLiteral("0.") + QString(-NewPoint, u'0') + Digits;
    if (NewPoint >= Digits.size())
        return Sign + Digits + QString(NewPoint - Digits.size(), u'0');
    return Sign + Digits.first(NewPoint) + u'.' + Digits.sliced(NewPoint);
}

// Text around a nested element keeps its place: x, a child holding y, then z gives xyz. Comments
// and processing instructions add nothing.
void SettingsCollectText(pugi::xml_node Node, QByteArray& Out)
{
    for (pugi::xml_node Child = Node.first_child(); Child; Child = Child.next_sibling()) {
        if (Child.type() == pugi::node_pcdata || Child.type() == pugi::node_cdata)
            Out += Child.value();
        else if (Child.type() == pugi::node_element)
            SettingsCollectText(Child, Out);
    }
}

} // namespace

namespace kr {

// Tries the words, then the integer form, then a real number, and sets Value only on success. "$0"
// is false through the integer reader, "0.5" true through the real one.
bool TryReadSettingBool(QStringView Text, bool& Value)
{
    Text = SettingsTrimmed(Text);
    if (Text.compare(u"true", Qt::CaseInsensitive) == 0) {
        Value = true;
        return true;
    }
    if (Text.compare(u"false", Qt::CaseInsensitive) == 0) {
        Value = false;
        return true;
    }
    int32_t Number = 0;
    if (TryReadSettingInt(Text, Number)) {
        Value = Number != 0;
        return true;
    }
    bool Ok = false;
    const double Real = QLocale::c().toDouble(Text, &Ok);
    // The conversion accepts "inf" and "nan" as well; neither counts as a value here.
    if (!Ok || !std::isfinite(Real))
        return false;
    Value = Real != 0;
    return true;
}

// Value is written only on success, so a caller's preset survives a failed read. Blanks between
// the sign, the "$" and the digits make the text unreadable.
bool TryReadSettingInt(QStringView Text, int32_t& Value)
{
    Text = SettingsTrimmed(Text);
    bool Negative = false;
    if (!Text.isEmpty() && (Text.front() == u'-' || Text.front() == u'+')) {
        Negative = Text.front() == u'-';
        Text = Text.sliced(1);
    }
    if (Text.isEmpty())
        return false;
    if (Text.front() == u'$') {
        Text = Text.sliced(1);
        if (Text.isEmpty() || Text.size() > 8)
            return false;
        uint32_t Bits = 0;
        for (const QChar C : Text) {
            // Anything outside ASCII becomes -1, since narrowing it to a char could turn it into a
            // valid digit.
            const int Digit = C.unicode() < 128 ? QChar::fromLatin1(char(C.unicode())).toLower().unicode() : -1;
            int Nibble = -1;
            if (Digit >= '0' && Digit <= '9')
                Nibble = Digit - '0';
            else if (Digit >= 'a' && Digit <= 'f')
                Nibble = Digit - 'a' + 10;
            if (Nibble < 0)
                return false;
            Bits = (Bits << 4) | uint32_t(Nibble);
        }
        // Unsigned negation wraps instead of overflowing: "-$1" gives $FFFFFFFF, which is -1.
        const uint32_t Result = Negative ? uint32_t(0) - Bits : Bits;
        Value = static_cast<int32_t>(Result);
        return true;
    }
    int64_t Number = 0;
    for (const QChar C : Text) {
        if (!SettingsIsAsciiDigit(C))
            return false;
        Number = Number * 10 + (C.unicode() - '0');
        // Tested at each digit so that a long text cannot overflow the 64-bit sum. The limit is
        // one above the maximum because -2147483648 has to pass; the range test after the sign is
        // applied rejects +2147483648.
        if (Number > int64_t(std::numeric_limits<int32_t>::max()) + 1)
            return false;
    }
    if (Negative)
        Number = -Number;
    if (Number > std::numeric_limits<int32_t>::max() || Number < std::numeric_limits<int32_t>::min())
        return false;
    Value = static_cast<int32_t>(Number);
    return true;
}

bool TryReadSettingCurrency(QStringView Text, Currency& Value)
{
    Text = SettingsTrimmed(Text);
    const QString Plain = SettingsPlainDecimal(Text);
    // An empty rewrite means blank or malformed text, so it is not parsed.
    return !Plain.isEmpty() && Currency::TryParsePlain(Plain, Value);
}

// Success is reported apart from the value, so a stored false is not mistaken for an unreadable
// text.
bool ReadSettingBool(TXmlNode Node, QAnyStringView Key, bool Default)
{
    bool Value = Default;
    const TXmlNode Child = Node.FindChild(Key);
    if (Child && TryReadSettingBool(Child.Text(), Value))
        return Value;
    return Default;
}

int32_t ReadSettingInt(TXmlNode Node, QAnyStringView Key, int32_t Default)
{
    int32_t Value = Default;
    const TXmlNode Child = Node.FindChild(Key);
    if (Child && TryReadSettingInt(Child.Text(), Value))
        return Value;
    return Default;
}

Currency ReadSettingCurrency(TXmlNode Node, QAnyStringView Key, Currency Default)
{
    Currency Value = Default;
    const TXmlNode Child = Node.FindChild(Key);
    if (Child && TryReadSettingCurrency(Child.Text(), Value))
        return Value;
    // Default itself is returned, so it does not matter what a failed parse left in Value.
    return Default;
}

QString ReadSettingString(TXmlNode Node, QAnyStringView Key, const QString& Default)
{
    const TXmlNode Child = Node.FindChild(Key);
    return Child ? Child.Text() : Default;
}

QString ReadSettingWholeString(TXmlNode Node, QAnyStringView Key, const QString& Default)
{
    const TXmlNode Child = Node.FindChild(Key);
    if (!Child)
        return Default;
    // Nearly always one piece of text or none: converted as it stands.
    const pugi::xml_node Element(Child.Handle());
    const pugi::xml_node First = Element.first_child();
    if (!First)
        return QString();
    // The shortcut needs a single, non-empty text or CDATA node; other content goes through the
    // collector, which joins UTF-8 bytes that are decoded once at the end.
    if (!First.next_sibling() && (First.type() == pugi::node_pcdata || First.type() == pugi::node_cdata)
        && *First.value())
        return QString::fromUtf8(First.value());
    QByteArray Utf8;
    SettingsCollectText(Element, Utf8);
    return QString::fromUtf8(Utf8);
}

// With the element missing, name, colour and size keep what the caller put in Font, while the four
// styles are already off.
void ReadSettingFont(TXmlNode Node, QAnyStringView Key, TkrFont& Font)
{
    Font.Bold = Font.Italic = Font.Underline = Font.Strikeout = false;
    const TXmlNode Element = Node.FindChild(Key);
    if (!Element)
        return;
    Font.Name = ReadSettingString(Element, "Name", QStringLiteral("Arial"));
    // A colour such as "$FF000005" reads as a negative int32, and the cast restores the same 32
    // bits.
    Font.Color = static_cast<TColor>(ReadSettingInt(Element, "Color", 0));
    Font.Size = ReadSettingInt(Element, "Size", 14);
    Font.Bold = ReadSettingBool(Element, "Bold", false);
    Font.Italic = ReadSettingBool(Element, "Italic", false);
    Font.Underline = ReadSettingBool(Element, "Underline", false);
    Font.Strikeout = ReadSettingBool(Element, "Strikeout", false);
}

TXmlNode SettingElement(TXmlNode Node, QAnyStringView Key)
{
    if (!Node)
        return {};
    // The name must match in case; a child differing only in case is left alone and a new one
    // appended.
    const TXmlNode Existing = Node.FindChild(Key, Qt::CaseSensitive);
    return Existing ? Existing : Node.AppendChild(Key);
}

void WriteSettingBool(TXmlNode Node, QAnyStringView Key, bool Value)
{
    SettingElement(Node, Key).SetText(Value ? QStringLiteral("true") : QStringLiteral("false"));
}

void WriteSettingInt(TXmlNode Node, QAnyStringView Key, int32_t Value)
{
    SettingElement(Node, Key).SetText(QString::number(Value));
}

void WriteSettingCurrency(TXmlNode Node, QAnyStringView Key, Currency Value)
{
    SettingElement(Node, Key).SetText(Value.ToPlainText(0));
}

void WriteSettingString(TXmlNode Node, QAnyStringView Key, const QString& Value)
{
    SettingElement(Node, Key).SetText(Value);
}

// Zeros pad to the full width: a resolved value of 255 becomes "$000000FF", a form the integer
// reader takes.
void WriteSettingColor(TXmlNode Node, QAnyStringView Key, TColor Value)
{
    SettingElement(Node, Key)
        .SetText(u'$' + QStringLiteral("%1").arg(ResolveSystemColour(Value), 8, 16, QLatin1Char('0')).toUpper());
}

// The child names must stay the same as in the font reader, or a saved value would read back as
// its default.
void WriteSettingFont(TXmlNode Node, QAnyStringView Key, const TkrFont& Font)
{
    const TXmlNode Element = SettingElement(Node, Key);
    if (!Element)
        return;
    WriteSettingString(Element, "Name", Font.Name);
    WriteSettingColor(Element, "Color", Font.Color);
    WriteSettingInt(Element, "Size", Font.Size);
    WriteSettingBool(Element, "Bold", Font.Bold);
    WriteSettingBool(Element, "Italic", Font.Italic);
    WriteSettingBool(Element, "Underline", Font.Underline);
    WriteSettingBool(Element, "Strikeout", Font.Strikeout);
}

QString ExpandPercentEnvironment(const QString& Text)
{
    QString Out;
    qsizetype I = 0;
    while (I < Text.size()) {
        const qsizetype Open = Text.indexOf(u'%', I);
        if (Open < 0)
            break;
        const qsizetype Close = Text.indexOf(u'%', Open + 1);
        if (Close < 0)
            break;
        Out += QStringView(Text).sliced(I, Open - I);
        const QString Name = Text.sliced(Open + 1, Close - Open - 1);
        const QByteArray Key = Name.toLocal8Bit();
        if (!Name.isEmpty() && qEnvironmentVariableIsSet(Key.constData())) {
            Out += qEnvironmentVariable(Key.constData());
            I = Close + 1;
        } else {
            // Not a variable: the first "%" stays and the second may open one.
            Out += QStringView(Text).sliced(Open, Close - Open);
            // In "50% of %TEMP%" the name " of " is tried first; when it is not set, the second
            // "%" opens the next try and TEMP can still be expanded.
            I = Close;
        }
    }
    Out += QStringView(Text).sliced(I);
    return Out;
}

} // namespace kr
