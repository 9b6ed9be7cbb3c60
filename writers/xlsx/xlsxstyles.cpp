/*
 * Models the formatting of a workbook: theme, colours, fonts, fills, borders, number formats and
 * the cell formats that tie them together by ID. LoadFromXML fills an object from its element,
 * IsSameAs or IsSameValues tells whether two objects stand for the same formatting, and InjectData
 * appends a new element under the parent it is given. Words in the XML become enumerators, and
 * enumerators words, through tables indexed by the enumerator. A theme colour stores only its
 * number and looks the value up through the injector when Colour is called, so the theme has to be
 * loaded by then.
 */
#include "writers/xlsx/xlsxstyles.h"

#include "writers/xlsx/xlsxinjector.h"
#include "writers/xlsxxml.h"
#include "writers/xlsxhelpers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

using namespace kr::xlsx;

namespace {

// The two words of one enumerator: Value as the XML holds it, Text as a readable name.
struct XlsxStylesName
{
    const char* Value;
    const char* Text;
};

// An enumerator's number is its index here, so the rows must keep the order of TXLSXiPatternType;
// "solid" is 1. The three tables below follow the same rule with their own enums. "none" has to
// stay first, because XlsxStylesRead falls back to row 0.
constexpr XlsxStylesName XlsxStylesPatterns[] = {
    {"none", "None"}, {"solid", "Solid"}, {"mediumGray", "Medium Gray"}, {"darkGray", "Dark Gray"},
    {"lightGray", "Light Gray"}, {"darkHorizontal", "Dark Horizontal"}, {"darkVertical", "Dark Vertical"},
    {"darkDown", "Dark Down"}, {"darkUp", "Dark Up"}, {"darkGrid", "Dark Grid"},
    {"darkTrellis", "Dark Trellis"}, {"lightHorizontal", "Light Horizontal"},
    {"lightVertical", "Light Vertical"}, {"lightDown", "Light Down"}, {"lightUp", "Light Up"},
    {"lightGrid", "Light Grid"}, {"lightTrellis", "Light Trellis"}, {"gray125", "Gray 125"},
    {"gray0625", "Gray 0625"}};
constexpr XlsxStylesName XlsxStylesBorders[] = {
    {"none", "None"}, {"thin", "Thin"}, {"medium", "Medium"}, {"dashed", "Dashed"}, {"dotted", "Dotted"},
    {"thick", "Thick"}, {"double", "Double"}, {"hair", "Hair"}, {"mediumDashed", "Medium Dashed"},
    {"dashDot", "Dash Dot"}, {"mediumDashDot", "Medium Dash Dot"}, {"dashDotDot", "Dash Dot Dot"},
    {"mediumDashDotDot", "Medium Dash Dot Dot"}, {"slantDashDot", "Slant Dash Dot"}};
constexpr XlsxStylesName XlsxStylesHAlign[] = {
    {"none", "None"}, {"left", "Left"}, {"center", "Centre"}, {"right", "Right"}, {"fill", "Fill"},
    {"justify", "Justify"}, {"centerContinuous", "Continuous"}, {"distributed", "Distributed"}};
constexpr XlsxStylesName XlsxStylesVAlign[] = {{"none", "None"}, {"top", "Top"}, {"center", "Centre"},
                                               {"bottom", "Bottom"}, {"justify", "Justify"},
                                               {"distributed", "Distributed"}};

template <size_t N>
int XlsxStylesRead(const XlsxStylesName (&Table)[N], const char* Value)
{
    // Case does not matter, so "Thin" finds the border row 1. An absent attribute comes in as an
    // empty text, matches no row and reads as "none", as does a word not in the table.
    for (size_t i = 0; i < N; ++i)
        if (strcasecmp(Table[i].Value, Value) == 0)
            return int(i);
    return 0;
}

bool XlsxStylesOn(const pugi::xml_node& Node, const char* Name)
{
    return AttrInt(Node, Name, 0) == 1;
}

} // namespace

// In these pairs the Value function gives the word of the XML and the Str function the readable
// name. The index is not checked, so v must be an enumerator that has a row in its table.
QString PatternTypeValue(TXLSXiPatternType v) { return Str(XlsxStylesPatterns[int(v)].Value); }
QString PatternTypeStr(TXLSXiPatternType v) { return Str(XlsxStylesPatterns[int(v)].Text); }
QString BorderStyleValue(TXLSXiBorderStyle v) { return Str(XlsxStylesBorders[int(v)].Value); }
QString BorderStyleStr(TXLSXiBorderStyle v) { return Str(XlsxStylesBorders[int(v)].Text); }
QString HAlignmentValue(TXLSXiHAlignment v) { return Str(XlsxStylesHAlign[int(v)].Value); }
QString HAlignmentStr(TXLSXiHAlignment v) { return Str(XlsxStylesHAlign[int(v)].Text); }
QString VAlignmentValue(TXLSXiVAlignment v) { return Str(XlsxStylesVAlign[int(v)].Value); }
QString VAlignmentStr(TXLSXiVAlignment v) { return Str(XlsxStylesVAlign[int(v)].Text); }

// --- Theme

void TXLSXiTheme::LoadFromXML(const pugi::xml_node& ThemeElements)
{
    if (!ThemeElements)
        return;
    // Fonts are read before the colour scheme is looked for, so a theme without a scheme still
    // gives its font names.
    if (const pugi::xml_node Fonts = ChildCI(ThemeElements, "a:fontScheme")) {
        FMajorFont = Str(Fonts.child("a:majorFont").child("a:latin").attribute("typeface"));
        FMinorFont = Str(Fonts.child("a:minorFont").child("a:latin").attribute("typeface"));
    }
    const pugi::xml_node Scheme = ThemeElements.child("a:clrScheme");
    if (!Scheme)
        return;
    FColourScheme = Str(Scheme.attribute("name"));
    // A colour's place in this list is the number ThemeColour takes: accent1 is 4 and folHlink 11.
    // Changing the order would change what every theme colour resolves to.
    static const char* const Names[12] = {"a:dk1",     "a:lt1",     "a:dk2",     "a:lt2",
                                          "a:accent1", "a:accent2", "a:accent3", "a:accent4",
                                          "a:accent5", "a:accent6", "a:hlink",   "a:folHlink"};
    for (int i = 0; i < 12; ++i)
        for (pugi::xml_node c = Scheme.child(Names[i]).first_child(); c; c = c.next_sibling()) {
            // An srgbClr holds its hex value outright. A system colour has a name instead, taken
            // as black for windowText and as white for any other.
            if (std::strcmp(c.name(), "a:srgbClr") == 0)
                FColours[i] = Str(c.attribute("val"));
            else if (std::strcmp(c.name(), "a:sysClr") == 0)
                FColours[i] = std::strcmp(c.attribute("val").value(), "windowText") == 0
                                  ? QStringLiteral("000000") : QStringLiteral("FFFFFF");
        }
}

QString TXLSXiTheme::ThemeColour(int Number) const
{
    // The result is empty for a number out of range and for a slot the theme did not fill;
    // TXLSXIColour::Colour shows both as fuchsia.
    return Number >= 0 && Number < 12 ? FColours[Number] : QString();
}

// --- Colour

void TXLSXIColour::SetIndexed(int Index)
{
    // The setters change the type and their own value and leave the values of the other types
    // standing. IsSameAs compares those as well, so call Reset first when the colour has to equal
    // a newly set one.
    FColourType = TXLSXIColourType::xctIndexed;
    FIndexValue = Index;
}

void TXLSXIColour::SetTheme(int Number)
{
    FColourType = TXLSXIColourType::xctTheme;
    FThemeValue = Number;
}

void TXLSXIColour::SetRGB(const QString& Hex)
{
    FColourType = TXLSXIColourType::xctRGB;
    FRGBValue = Hex;
}

TColor TXLSXIColour::Colour() const
{
    constexpr TColor Fuchsia = 0xFF00FF;
    switch (FColourType) {
    case TXLSXIColourType::xctIndexed:
        return IndexedColour(FIndexValue);
    case TXLSXIColourType::xctRGB:
        return RGBStrToColour(FRGBValue);
    case TXLSXIColourType::xctTheme: {
        // Without an injector there is no theme to ask, and fuchsia stands for a colour that could
        // not be resolved.
        if (!FInjector)
            return Fuchsia;
        const QString Hex = FInjector->Theme().ThemeColour(FThemeValue);
        return Hex.isEmpty() ? Fuchsia : RGBStrToColour(Hex);
    }
    }
    return Fuchsia;
}

QString TXLSXIColour::AsStr() const
{
    // Same order as the slots of TXLSXiTheme, so theme number 4 with a tint of 0.4 reads "Colour:
    // Theme-Accent1 Tint: 0.4000".
    static const char* const Themes[12] = {
        "Theme-Dark1",   "Theme-Light1",  "Theme-Dark2",   "Theme-Light2",    "Theme-Accent1",
        "Theme-Accent2", "Theme-Accent3", "Theme-Accent4", "Theme-Accent5",   "Theme-Accent6",
        "Theme-Hyperlink", "Theme-Followed Hyperlink"};
    QString s = QStringLiteral("Colour: ");
    switch (FColourType) {
    case TXLSXIColourType::xctTheme:
        if (FThemeValue >= 0 && FThemeValue < 12)
            s += Str(Themes[FThemeValue]);
        break;
    case TXLSXIColourType::xctIndexed:
        s += QStringLiteral("Indexed-Value: ") + QString::number(FIndexValue);
        break;
    case TXLSXIColourType::xctRGB:
        s += QStringLiteral("RGB-Value: ") + FRGBValue;
        break;
    }
    if (FTint > 0)
        s += QStringLiteral(" Tint: ") + QString::number(FTint, 'f', 4);
    return s;
}

void TXLSXIColour::Reset()
{
    // A reset colour is theme colour 0 without tint. The injector is kept, so theme colours still
    // resolve afterwards.
    FColourType = TXLSXIColourType::xctTheme;
    FThemeValue = 0;
    FIndexValue = 0;
    FRGBValue.clear();
    FTint = 0;
}

bool TXLSXIColour::IsSameAs(const TXLSXIColour& c) const
{
    // Tints are fractions read from decimal text, so they are compared with a small tolerance
    // instead of exactly.
    return FColourType == c.FColourType && FThemeValue == c.FThemeValue && FIndexValue == c.FIndexValue &&
           FRGBValue == c.FRGBValue && std::fabs(FTint - c.FTint) < 1e-7;
}

void TXLSXIColour::LoadFromXML(const pugi::xml_node& Node)
{
    if (!Node)
        return;
    // The first attribute found decides, in the order theme, indexed, rgb. An element with none of
    // them keeps the type and value the colour had and takes only the tint, which is 0 when
    // absent.
    if (AttrCI(Node, "theme")) {
        SetTheme(AttrInt(Node, "theme", 0));
    } else if (AttrCI(Node, "indexed")) {
        SetIndexed(AttrInt(Node, "indexed", 0));
    } else if (const pugi::xml_attribute a = AttrCI(Node, "rgb")) {
        SetRGB(Str(a));
    }
    FTint = AttrDouble(Node, "tint", 0);
}

void TXLSXIColour::InjectData(pugi::xml_node Parent, const char* ElementName) const
{
    pugi::xml_node c = Parent.append_child(ElementName);
    // Exactly one of the three attributes is written, the one of the current type; values left
    // from another type stay out of the XML.
    switch (FColourType) {
    case TXLSXIColourType::xctTheme:
        SetAttr(c, "theme", QString::number(FThemeValue));
        break;
    case TXLSXIColourType::xctIndexed:
        SetAttr(c, "indexed", QString::number(FIndexValue));
        break;
    case TXLSXIColourType::xctRGB:
        SetAttr(c, "rgb", kr::XLSXEscapeForbidden(FRGBValue));
        break;
    }
    if (FTint != 0)
        SetAttr(c, "tint", GeneralNumber(FTint));
}

// --- Font

TXLSXiFont::TXLSXiFont(const TXLSXInjector* aInjector) : FColour(aInjector)
{
    Reset();
}

void TXLSXiFont::Reset()
{
    FName = QStringLiteral("Calibri");
    FSize = 12;
    FScheme = QStringLiteral("minor");
    FFamily = 2;
    // Reset comes before SetIndexed to clear the theme number, hex value and tint of an earlier
    // colour, which would otherwise make two default fonts compare as different.
    FColour.Reset();
    FColour.SetIndexed(8);
    FBold = FItalic = FUnderline = FStrikethrough = FSuperscript = FSubscript = false;
}

bool TXLSXiFont::IsSameAs(const TXLSXiFont& f) const
{
    return FName == f.FName && FScheme == f.FScheme && FSize == f.FSize && FFamily == f.FFamily &&
           FBold == f.FBold && FItalic == f.FItalic && FUnderline == f.FUnderline &&
           FStrikethrough == f.FStrikethrough && FSuperscript == f.FSuperscript &&
           FSubscript == f.FSubscript && FColour.IsSameAs(f.FColour);
}

void TXLSXiFont::LoadFromXML(const pugi::xml_node& Node)
{
    if (!Node)
        return;
    // What the element does not mention takes the defaults of Reset instead of values from an
    // earlier load: a font with only a size of 10 reads as Calibri 10. A null node returns above
    // and changes nothing.
    Reset();
    // The font comes from an existing element, so it is marked as not needing to be written; Reset
    // does not touch this mark.
    FShouldWrite = false;
    for (pugi::xml_node c = Node.first_child(); c; c = c.next_sibling()) {
        const char* n = c.name();
        if (std::strcmp(n, "name") == 0)
            FName = Str(AttrCI(c, "val"));
        else if (std::strcmp(n, "sz") == 0)
            FSize = AttrDouble(c, "val", FSize);
        else if (std::strcmp(n, "color") == 0)
            FColour.LoadFromXML(c);
        else if (std::strcmp(n, "family") == 0)
            FFamily = AttrInt(c, "val", FFamily);
        else if (std::strcmp(n, "scheme") == 0)
            FScheme = Str(AttrCI(c, "val"));
        else if (std::strcmp(n, "b") == 0)
            FBold = true;
        else if (std::strcmp(n, "i") == 0)
            FItalic = true;
        else if (std::strcmp(n, "u") == 0)
            FUnderline = true;
        else if (std::strcmp(n, "strike") == 0)
            FStrikethrough = true;
        else if (std::strcmp(n, "vertAlign") == 0) {
            // One attribute sets both flags, so at most one of them is on after loading, and any
            // other word, such as "baseline", clears both.
            const QString v = Str(AttrCI(c, "val"));
            FSuperscript = v == QLatin1String("superscript");
            FSubscript = v == QLatin1String("subscript");
        }
    }
}

void TXLSXiFont::InjectData(pugi::xml_node Parent) const
{
    pugi::xml_node f = Parent.append_child("font");
    SetAttr(f.append_child("sz"), "val", GeneralNumber(FSize));
    FColour.InjectData(f, "color");
    SetAttr(f.append_child("name"), "val", kr::XLSXEscapeForbidden(FName));
    SetAttr(f.append_child("family"), "val", QString::number(FFamily));
    // An empty scheme means the font follows no theme font, and the element is then left out.
    if (!FScheme.isEmpty())
        SetAttr(f.append_child("scheme"), "val", kr::XLSXEscapeForbidden(FScheme));
    if (FBold)
        f.append_child("b");
    if (FItalic)
        f.append_child("i");
    if (FUnderline)
        f.append_child("u");
    if (FStrikethrough)
        f.append_child("strike");
    // The format has one vertAlign for both flags; superscript wins if both are set.
    if (FSuperscript || FSubscript)
        SetAttr(f.append_child("vertAlign"), "val", FSuperscript ? "superscript" : "subscript");
}

// --- Fill

void TXLSXiFill::Reset()
{
    FPatternType = TXLSXiPatternType::xptNone;
    FFGColour.Reset();
    FBGColour.Reset();
}

bool TXLSXiFill::IsSameAs(const TXLSXiFill& f) const
{
    return FPatternType == f.FPatternType && FBGColour.IsSameAs(f.FBGColour) && FFGColour.IsSameAs(f.FFGColour);
}

void TXLSXiFill::LoadFromXML(const pugi::xml_node& Node)
{
    Reset();
    // A fill without a patternFill, such as a gradient, reads as no pattern with reset colours.
    // With a pattern, a missing fgColor or bgColor likewise keeps its reset colour, because
    // loading a colour from a null node does nothing.
    const pugi::xml_node Pattern = Node.child("patternFill");
    if (!Pattern)
        return;
    FPatternType = TXLSXiPatternType(XlsxStylesRead(XlsxStylesPatterns, AttrCI(Pattern, "patternType").value()));
    FFGColour.LoadFromXML(Pattern.child("fgColor"));
    FBGColour.LoadFromXML(Pattern.child("bgColor"));
}

// --- Borders

QString TXLSXiBorderItem::AsStr() const
{
    return QStringLiteral("Style: ") + StyleStr() + u' ' + FColour.AsStr();
}

void TXLSXiBorderItem::Reset()
{
    FStyle = TXLSXiBorderStyle::xbsNone;
    FColour.Reset();
}

bool TXLSXiBorderItem::IsSameAs(const TXLSXiBorderItem& b) const
{
    return FStyle == b.FStyle && FColour.IsSameAs(b.FColour);
}

void TXLSXiBorderItem::LoadFromXML(const pugi::xml_node& Node)
{
    // A missing side leaves the item as it was; TXLSXiBorder::LoadFromXML resets the sides
    // beforehand so that it ends up as "none".
    if (!Node)
        return;
    FStyle = TXLSXiBorderStyle(XlsxStylesRead(XlsxStylesBorders, AttrCI(Node, "style").value()));
    FColour.LoadFromXML(ChildCI(Node, "color"));
}

void TXLSXiBorderItem::InjectData(pugi::xml_node Parent) const
{
    // Indexed by the item's border type, so the names must keep the order of TXLSXiBorderType.
    static const char* const Names[5] = {"left", "right", "top", "bottom", "diagonal"};
    pugi::xml_node Side = Parent.append_child(Names[int(FBorderType)]);
    SetAttr(Side, "style", BorderStyleValue(FStyle));
    FColour.InjectData(Side, "color");
}

TXLSXiBorder::TXLSXiBorder(const TXLSXInjector* aInjector)
    : FLeft(TXLSXiBorderType::xbtLeft, aInjector), FRight(TXLSXiBorderType::xbtRight, aInjector),
      FTop(TXLSXiBorderType::xbtTop, aInjector), FBottom(TXLSXiBorderType::xbtBottom, aInjector),
      FDiagonal(TXLSXiBorderType::xbtDiagonal, aInjector)
{
}

void TXLSXiBorder::Outline()
{
    // The diagonal is left as it is, both here and in Underline.
    for (TXLSXiBorderItem* b : {&FLeft, &FRight, &FTop, &FBottom}) {
        b->SetStyle(TXLSXiBorderStyle::xbsThin);
        b->Colour().SetIndexed(64);
    }
}

void TXLSXiBorder::Underline()
{
    FBottom.SetStyle(TXLSXiBorderStyle::xbsThin);
    FBottom.Colour().SetIndexed(64);
    // Only the style of the other sides is cleared; their colours stay and still count in
    // IsSameAs.
    for (TXLSXiBorderItem* b : {&FLeft, &FRight, &FTop})
        b->SetStyle(TXLSXiBorderStyle::xbsNone);
}

void TXLSXiBorder::SetInjector(const TXLSXInjector* Value)
{
    // The sides hold colours of their own, and a theme colour resolves only through the injector,
    // so all five need it.
    for (TXLSXiBorderItem* b : {&FLeft, &FRight, &FTop, &FBottom, &FDiagonal})
        b->SetInjector(Value);
}

void TXLSXiBorder::Reset()
{
    for (TXLSXiBorderItem* b : {&FLeft, &FRight, &FTop, &FBottom, &FDiagonal})
        b->Reset();
}

bool TXLSXiBorder::IsSameAs(const TXLSXiBorder& b) const
{
    return FLeft.IsSameAs(b.FLeft) && FRight.IsSameAs(b.FRight) && FTop.IsSameAs(b.FTop) &&
           FBottom.IsSameAs(b.FBottom) && FDiagonal.IsSameAs(b.FDiagonal);
}

void TXLSXiBorder::LoadFromXML(const pugi::xml_node& Node)
{
    // Needed because a side that is missing from the element does not change its item, which would
    // otherwise keep the side of an earlier load.
    Reset();
    FShouldWrite = false;
    FLeft.LoadFromXML(ChildCI(Node, "left"));
    FRight.LoadFromXML(ChildCI(Node, "right"));
    FTop.LoadFromXML(ChildCI(Node, "top"));
    FBottom.LoadFromXML(ChildCI(Node, "bottom"));
    FDiagonal.LoadFromXML(ChildCI(Node, "diagonal"));
}

void TXLSXiBorder::InjectData(pugi::xml_node Parent) const
{
    pugi::xml_node b = Parent.append_child("border");
    // The schema fixes the order of the sides inside a border element, and this list follows it.
    for (const TXLSXiBorderItem* i : {&FLeft, &FRight, &FTop, &FBottom, &FDiagonal})
        i->InjectData(b);
}

// --- Number formats

void TXLSXiNumberFormat::SetID(int Value)
{
    FID = Value;
    // An ID that is not built in has no code here and leaves FFormat alone. For a custom format
    // call SetFormat first and SetID after it, since SetFormat replaces the ID with the result of
    // its own look-up.
    const QString Code = BuiltInNumFmtCode(Value);
    if (!Code.isEmpty())
        FFormat = Code;
}

void TXLSXiNumberFormat::SetFormat(const QString& Value)
{
    FFormat = Value;
    FID = BuiltInNumFmtID(Value);
}

bool TXLSXiNumberFormat::IsSameAs(const TXLSXiNumberFormat& nf) const
{
    // The argument's ID decides: with -1 it has no number yet and the codes are compared,
    // otherwise the IDs alone. An object with ID 164 and code "0.000" therefore matches an
    // argument with ID -1 and the same code.
    return nf.FID == -1 ? FFormat == nf.FFormat : FID == nf.FID;
}

// --- Cell formats

bool TXLSXiStyleXF::IsSameValues(const TXLSXiStyleXF& x) const
{
    // FormatID and ShouldWrite take no part, so formats that differ only there count as the same.
    return NumberFormatID == x.NumberFormatID && FontID == x.FontID && FillID == x.FillID &&
           BorderID == x.BorderID && HAlignment == x.HAlignment && VAlignment == x.VAlignment &&
           WrapText == x.WrapText && TextRotation == x.TextRotation && Locked == x.Locked && Hidden == x.Hidden &&
           ApplyFont == x.ApplyFont && ApplyAlignment == x.ApplyAlignment && ApplyBorder == x.ApplyBorder &&
           ApplyFill == x.ApplyFill && ApplyProtection == x.ApplyProtection &&
           ApplyNumberFormat == x.ApplyNumberFormat;
}

void TXLSXiStyleXF::LoadFromXML(const pugi::xml_node& Node)
{
    // An absent ID reads as 0, the first entry of its list. Alignment and protection are set only
    // when their child elements exist, and nothing is reset here, so load into a fresh object.
    NumberFormatID = AttrInt(Node, "numFmtId", 0);
    FontID = AttrInt(Node, "fontId", 0);
    FillID = AttrInt(Node, "fillId", 0);
    BorderID = AttrInt(Node, "borderId", 0);
    FormatID = AttrInt(Node, "xfId", 0);
    ApplyNumberFormat = XlsxStylesOn(Node, "applyNumberFormat");
    ApplyFont = XlsxStylesOn(Node, "applyFont");
    ApplyFill = XlsxStylesOn(Node, "applyFill");
    ApplyBorder = XlsxStylesOn(Node, "applyBorder");
    ApplyAlignment = XlsxStylesOn(Node, "applyAlignment");
    ApplyProtection = XlsxStylesOn(Node, "applyProtection");
    if (const pugi::xml_node a = ChildCI(Node, "alignment")) {
        VAlignment = TXLSXiVAlignment(XlsxStylesRead(XlsxStylesVAlign, AttrCI(a, "vertical").value()));
        HAlignment = TXLSXiHAlignment(XlsxStylesRead(XlsxStylesHAlign, AttrCI(a, "horizontal").value()));
        WrapText = XlsxStylesOn(a, "wrapText");
        // Kept within 0 to 255: 300 reads as 255, and a negative or unreadable value as 0.
        TextRotation = std::clamp(AttrCI(a, "textRotation").as_int(0), 0, 255);
    }
    if (const pugi::xml_node p = ChildCI(Node, "protection")) {
        Locked = XlsxStylesOn(p, "locked");
        Hidden = XlsxStylesOn(p, "hidden");
    }
    ShouldWrite = false;
}

void TXLSXiStyleXF::InjectData(pugi::xml_node Parent) const
{
    pugi::xml_node x = Parent.append_child("xf");
    SetAttr(x, "numFmtId", QString::number(NumberFormatID));
    SetAttr(x, "fontId", QString::number(FontID));
    SetAttr(x, "fillId", QString::number(FillID));
    SetAttr(x, "borderId", QString::number(BorderID));
    SetAttr(x, "xfId", QString::number(FormatID));
    // An absent flag reads back as off through XlsxStylesOn, so only the flags that are on are
    // written.
    const std::pair<const char*, bool> Flags[] = {
        {"applyNumberFormat", ApplyNumberFormat}, {"applyFont", ApplyFont},
        {"applyFill", ApplyFill},                 {"applyBorder", ApplyBorder},
        {"applyAlignment", ApplyAlignment},       {"applyProtection", ApplyProtection}};
    for (const auto& [Name, On] : Flags)
        if (On)
            SetAttr(x, Name, "1");
    if (HAlignment != TXLSXiHAlignment::xhaNone || VAlignment != TXLSXiVAlignment::xvaNone || WrapText
        || TextRotation != 0) {
        pugi::xml_node a = x.append_child("alignment");
        // "none" is the table's word for no alignment and no value of the format, so the attribute
        // is left out; the same goes for vertical below.
        if (HAlignment != TXLSXiHAlignment::xhaNone)
            SetAttr(a, "horizontal", HAlignmentValue(HAlignment));
        if (VAlignment != TXLSXiVAlignment::xvaNone)
            SetAttr(a, "vertical", VAlignmentValue(VAlignment));
        if (WrapText)
            SetAttr(a, "wrapText", "1");
        if (TextRotation != 0)
            SetAttr(a, "textRotation", QString::number(TextRotation));
    } else {
        pugi::xml_node p = x.append_child("protection");
        if (Locked)
            SetAttr(p, "locked", "1");
        if (Hidden)
            SetAttr(p, "hidden", "1");
    }
}

// --- Cell style

TXLSXiStyle::TXLSXiStyle(const TXLSXInjector* aInjector)
    : FFont(aInjector), FFill(aInjector), FBorder(aInjector)
{
}

void TXLSXiStyle::Reset()
{
    // Leaves a 12 point Calibri font, no fill pattern, no borders and every apply flag off. Font,
    // fill and border keep their injector, so theme colours set later still resolve.
    FNumberFormat.Reset();
    FFont.Reset();
    FFill.Reset();
    FBorder.Reset();
    FHAlignment = TXLSXiHAlignment::xhaNone;
    FVAlignment = TXLSXiVAlignment::xvaNone;
    FWrapText = FApplyProtection = FApplyNumberFormat = FApplyFont = false;
    FApplyAlignment = FApplyBorder = FApplyFill = FLocked = FHidden = false;
}
