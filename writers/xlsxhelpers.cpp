#include "writers/xlsxhelpers.h"

#include "writers/rtftext.h"

#include <stdexcept>

namespace {

struct XlsxHelpersNumFmt
{
    int Id;
    const char* Code;
};

constexpr XlsxHelpersNumFmt XlsxHelpersBuiltIns[] = {
    {1, "0"}, {2, "0.00"}, {3, "#,##0"}, {4, "#,##0.00"}, {5, "$#,##0_);($#,##0)"},
    {6, "$#,##0_);[Red]($#,##0)"}, {7, "$#,##0.00_);($#,##0.00)"},
    {8, "$#,##0.00_);[Red]($#,##0.00)"}, {9, "0%"}, {10, "0.00%"}, {11, "0.00E+00"},
    {12, "# ?/?"}, {13, "# ?\?/??"}, {14, "m/d/yyyy"}, {15, "d-mmm-yy"}, {16, "d-mmm"},
    {17, "mmm-yy"}, {18, "h:mm AM/PM"}, {19, "h:mm:ss AM/PM"}, {20, "h:mm"}, {21, "h:mm:ss"},
    {22, "m/d/yyyy h:mm"}, {37, "#,##0_);(#,##0)"}, {38, "#,##0_);[Red](#,##0)"},
    {39, "#,##0.00_);(#,##0.00)"}, {40, "#,##0.00_);[Red](#,##0.00)"}, {45, "mm:ss"},
    {46, "[h]:mm:ss"}, {47, "mm:ss.0"}, {48, "##0.0E+0"}, {49, "@"},
};

bool XlsxHelpersForbidden(char16_t c)
{
    return (c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D) || c == 0xFFFE || c == 0xFFFF;
}

bool XlsxHelpersIsHex(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

// Whether Text holds "_xHHHH_" at i (digits of either case): the one shape
// the reader decodes and the writer therefore escapes when it is typed.
bool XlsxHelpersEscapeAt(QStringView Text, qsizetype i)
{
    if (i + 6 >= Text.size() || Text.at(i) != u'_' || Text.at(i + 1) != u'x' || Text.at(i + 6) != u'_')
        return false;
    for (qsizetype j = i + 2; j < i + 6; ++j)
        if (!XlsxHelpersIsHex(Text.at(j)))
            return false;
    return true;
}

void XlsxHelpersAppendCode(QString& Out, char16_t c)
{
    Out += QStringLiteral("_x") + QString::number(uint(c), 16).rightJustified(4, u'0').toUpper() + u'_';
}

// CellText: a carriage return too, which an XML reader would otherwise
// fold into the line feed after it.
QString XlsxHelpersEscape(const QString& Text, bool Entities, bool Quotes, bool CellText)
{
    QString Out;
    Out.reserve(Text.size());
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const char16_t c = Text.at(i).unicode();
        if (Entities && c == u'&') {
            Out += QStringLiteral("&amp;");
        } else if (Entities && c == u'<') {
            Out += QStringLiteral("&lt;");
        } else if (Entities && c == u'>') {
            Out += QStringLiteral("&gt;");
        } else if (Entities && Quotes && c == u'"') {
            Out += QStringLiteral("&quot;");
        } else if (c == 0x0C) {
            Out += CellText ? QStringLiteral("_x000D_\n") : QStringLiteral("\r\n");
        } else if (c == u'_' && XlsxHelpersEscapeAt(Text, i)) {
            Out += QStringLiteral("_x005F_");
        } else if (XlsxHelpersForbidden(c) || (CellText && c == 0x0D)) {
            XlsxHelpersAppendCode(Out, c);
        } else if (QChar::isHighSurrogate(c)) {
            if (i + 1 < Text.size() && QChar::isLowSurrogate(Text.at(i + 1).unicode())) {
                Out += QChar(c);
                Out += Text.at(++i);
            } else {
                XlsxHelpersAppendCode(Out, c);
            }
        } else if (QChar::isLowSurrogate(c)) {
            XlsxHelpersAppendCode(Out, c);
        } else {
            Out += QChar(c);
        }
    }
    return Out;
}

} // namespace

int BuiltInNumFmtID(const QString& Code)
{
    if (Code.isEmpty())
        return 0;
    for (const auto& Entry : XlsxHelpersBuiltIns)
        if (Code == QLatin1String(Entry.Code))
            return Entry.Id;
    return -1;
}

QString BuiltInNumFmtCode(int Id)
{
    for (const auto& Entry : XlsxHelpersBuiltIns)
        if (Entry.Id == Id)
            return QString::fromLatin1(Entry.Code);
    return QString();
}

QString XLSXEscape(const QString& Text, bool Quotes)
{
    return XlsxHelpersEscape(Text, true, Quotes, true);
}

QString BoolToXLSX(bool Value, bool Quoted)
{
    const QString s = Value ? QStringLiteral("1") : QStringLiteral("0");
    return Quoted ? u'"' + s + u'"' : s;
}

TColor RGBStrToColour(const QString& Text)
{
    const QString Digits = Text.size() == 8 ? Text.mid(2, 6) : Text.left(6);
    bool Ok = Digits.size() == 6;
    for (QChar c : Digits)
        Ok = Ok && XlsxHelpersIsHex(c);
    if (!Ok)
        throw std::invalid_argument("'" + Text.toStdString() + "' is not a valid colour value");
    const uint Rgb = Digits.toUInt(nullptr, 16);
    const TColor R = (Rgb >> 16) & 0xFF, G = (Rgb >> 8) & 0xFF, B = Rgb & 0xFF;
    return R | (G << 8) | (B << 16);
}

TColor IndexedColour(int Index)
{
    static constexpr uint32_t Palette[64] = {
        0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
        0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
        0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
        0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,
        0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,
        0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
        0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,
        0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333,
    };
    if (Index == 64)
        return kr::ResolveSystemColour(0xFF000008); // window text
    if (Index == 65)
        return kr::ResolveSystemColour(0xFF000005); // window
    if (Index < 0 || Index > 63)
        return 0;
    const uint32_t Rgb = Palette[Index];
    return ((Rgb >> 16) & 0xFF) | (Rgb & 0xFF00) | ((Rgb & 0xFF) << 16);
}

namespace kr {

QString XLSXEscapeForbidden(const QString& Text)
{
    return XlsxHelpersEscape(Text, false, false, false);
}

QString XLSXEscapeCellText(const QString& Text)
{
    return XlsxHelpersEscape(Text, false, false, true);
}

QString XLSXUnescape(QStringView Text)
{
    qsizetype i = Text.indexOf(QLatin1String("_x"));
    if (i < 0)
        return Text.toString();
    QString Out;
    Out.reserve(Text.size());
    Out += Text.left(i);
    while (i < Text.size()) {
        if (XlsxHelpersEscapeAt(Text, i)) {
            Out += QChar(char16_t(Text.mid(i + 2, 4).toUInt(nullptr, 16)));
            i += 7;
        } else {
            Out += Text.at(i++);
        }
    }
    return Out;
}

} // namespace kr
