// The look of a filled cell: the caller's free-standing cell style and the
// model of the template's styles part (number formats, fonts, fills,
// borders, cell formats) and theme.
//
// Every style a caller asks for is matched against what the workbook holds;
// only what is missing is appended, after the template's own entries, so an
// index handed out stays valid.
#pragma once

#include "writers/rtftypes.h"

#include <QtCore/QString>

#include <pugixml.hpp>

// Only pointers to the injector and a friend declaration appear below, so this declaration is
// enough and the header need not include the class itself.
class TXLSXInjector;

// Says which of the values kept side by side in TXLSXIColour applies: the theme number, the
// palette index or the hexadecimal text.
enum class TXLSXIColourType { xctTheme, xctIndexed, xctRGB };
enum class TXLSXiBorderType { xbtLeft, xbtRight, xbtTop, xbtBottom, xbtDiagonal };
// The workbook reader turns a fill into a cell colour when its pattern is xptSolid. In a
// differential style it also does so for another pattern that names a background colour.
enum class TXLSXiPatternType {
    xptNone, xptSolid, xptMediumGray, xptDarkGray, xptLightGray, xptDarkHorizontal, xptDarkVertical,
    xptDarkDown, xptDarkUp, xptDarkGrid, xptDarkTrellis, xptLightHorizontal, xptLightVertical,
    xptLightDown, xptLightUp, xptLightGrid, xptLightTrellis, xptGray125, xptGray0625
};
// The order is part of the contract: the workbook reader casts a member's number straight to
// TXLSLineType. Inserting or moving a member here without the same change there would give borders
// the wrong line.
enum class TXLSXiBorderStyle {
    xbsNone, xbsThin, xbsMedium, xbsDashed, xbsDotted, xbsThick, xbsDouble, xbsHair, xbsMediumDashed,
    xbsDashDot, xbsMediumDashDot, xbsDashDotDot, xbsMediumDashDotDot, xbsSlantDashDot
};
// The workbook reader uses the member's number as an index into a table of eight alignments, so
// order and count must match that table. For example xhaNone (0) becomes the general alignment and
// xhaCentreContinuous (6) becomes centring across the selection.
enum class TXLSXiHAlignment {
    xhaNone, xhaLeft, xhaCentre, xhaRight, xhaFill, xhaJustify, xhaCentreContinuous, xhaDistributed
};
// Also an index into a table of the workbook reader, this one with six entries. xvaNone and
// xvaBottom both lead to bottom alignment there, since bottom is what the format means when
// nothing is stated.
enum class TXLSXiVAlignment { xvaNone, xvaTop, xvaCentre, xvaBottom, xvaJustify, xvaDistributed };

// The stored value and the display text of each member.
QString PatternTypeValue(TXLSXiPatternType v);
QString PatternTypeStr(TXLSXiPatternType v);
QString BorderStyleValue(TXLSXiBorderStyle v);
QString BorderStyleStr(TXLSXiBorderStyle v);
QString HAlignmentValue(TXLSXiHAlignment v);
QString HAlignmentStr(TXLSXiHAlignment v);
QString VAlignmentValue(TXLSXiVAlignment v);
QString VAlignmentStr(TXLSXiVAlignment v);

// The theme's colours (six hexadecimal digits RRGGBB) and fonts.
class TXLSXiTheme
{
public:
    // Reads "a:themeElements"; a null node leaves everything empty.
    void LoadFromXML(const pugi::xml_node& ThemeElements);

    const QString& Dark1() const { return FColours[0]; }
    const QString& Light1() const { return FColours[1]; }
    const QString& Dark2() const { return FColours[2]; }
    const QString& Light2() const { return FColours[3]; }
    // The accents follow the four dark and light colours, so Accent(1) is entry 4 and Accent(6) is
    // entry 9, just before the hyperlink colour. The number is not checked; outside 1 to 6 it
    // reaches another colour or leaves the array.
    const QString& Accent(int n) const { return FColours[3 + n]; } // 1 to 6
    const QString& Hyperlink() const { return FColours[10]; }
    const QString& FollowedHyperlink() const { return FColours[11]; }
    // The colour of a theme colour number (0 Dark1 ... 11 FollowedHyperlink);
    // empty for any other number.
    QString ThemeColour(int Number) const;
    const QString& ColourScheme() const { return FColourScheme; }
    const QString& MinorFont() const { return FMinorFont; }
    const QString& MajorFont() const { return FMajorFont; }

private:
    // Held in the theme's own order: dark 1, light 1, dark 2, light 2, six accents, then the two
    // hyperlink colours. Colour references in cell styles number the first four light before dark,
    // so code that starts from such a reference must swap them first.
    QString FColours[12];
    QString FColourScheme, FMinorFont, FMajorFont;
};

// A colour as the file states it, not yet a display colour. There is a field for each way of
// naming one, and the type decides which field counts, so values left in the other fields do no
// harm.
class TXLSXIColour
{
public:
    // The injector is borrowed, never deleted here, and may be null. Copying a colour copies the
    // pointer too, so an injector must outlive the colours that still look up its theme.
    explicit TXLSXIColour(const TXLSXInjector* aInjector = nullptr) : FInjector(aInjector) {}

    TXLSXIColourType ColourType() const { return FColourType; }
    // Changes the type alone. Together with SetThemeValue, SetIndexValue or SetRGBValue two calls
    // are needed; the shorthands below do both at once.
    void SetColourType(TXLSXIColourType Value) { FColourType = Value; }
    int ThemeValue() const { return FThemeValue; }
    void SetThemeValue(int Value) { FThemeValue = Value; }
    int IndexValue() const { return FIndexValue; }
    void SetIndexValue(int Value) { FIndexValue = Value; }
    const QString& RGBValue() const { return FRGBValue; }
    void SetRGBValue(const QString& Value) { FRGBValue = Value; }
    double Tint() const { return FTint; }
    void SetTint(double Value) { FTint = Value; }

    // Shorthands that set the type with the value.
    void SetIndexed(int Index);
    void SetTheme(int Number);
    void SetRGB(const QString& Hex);

    // The display colour; fuchsia when it cannot be known.
    TColor Colour() const;
    QString AsStr() const;

    // The injector whose theme the colour looks up.
    void SetInjector(const TXLSXInjector* Value) { FInjector = Value; }

    void Reset();
    bool IsSameAs(const TXLSXIColour& c) const;
    void LoadFromXML(const pugi::xml_node& Node);
    // Appends the element ElementName ("color", "fgColor") with the colour.
    void InjectData(pugi::xml_node Parent, const char* ElementName) const;

private:
    // A fresh colour is theme colour 0, which cannot be told apart from one the file really
    // states. Code that must know whether a colour was given has to look at the XML node, as the
    // workbook reader does.
    TXLSXIColourType FColourType = TXLSXIColourType::xctTheme;
    QString FRGBValue;
    int FIndexValue = 0;
    int FThemeValue = 0;
    double FTint = 0;
    const TXLSXInjector* FInjector = nullptr;
};

class TXLSXiFont
{
public:
    explicit TXLSXiFont(const TXLSXInjector* aInjector = nullptr);

    double Size() const { return FSize; }
    void SetSize(double Value) { FSize = Value; }
    const QString& Name() const { return FName; }
    void SetName(const QString& Value) { FName = Value; }
    // Returns the colour itself, so a caller changes it in place. The overload below gives read
    // access when the font is const.
    TXLSXIColour& Colour() { return FColour; }
    const TXLSXIColour& Colour() const { return FColour; }
    int Family() const { return FFamily; }
    void SetFamily(int Value) { FFamily = Value; }
    const QString& scheme() const { return FScheme; }
    void Setscheme(const QString& Value) { FScheme = Value; }
    bool Bold() const { return FBold; }
    void SetBold(bool Value) { FBold = Value; }
    bool Italic() const { return FItalic; }
    void SetItalic(bool Value) { FItalic = Value; }
    bool Underline() const { return FUnderline; }
    void SetUnderline(bool Value) { FUnderline = Value; }
    bool Superscript() const { return FSuperscript; }
    void SetSuperscript(bool Value) { FSuperscript = Value; }
    bool Subscript() const { return FSubscript; }
    void SetSubscript(bool Value) { FSubscript = Value; }
    bool Strikethrough() const { return FStrikethrough; }
    void SetStrikethrough(bool Value) { FStrikethrough = Value; }
    bool ShouldWrite() const { return FShouldWrite; }
    void SetShouldWrite(bool Value) { FShouldWrite = Value; }

    // The font keeps no injector of its own: its colour is the one part that needs the theme, so
    // the pointer goes straight there.
    void SetInjector(const TXLSXInjector* Value) { FColour.SetInjector(Value); }

    // "Calibri" 12 points, scheme "minor", family 2, indexed colour 8, no flags.
    void Reset();
    bool IsSameAs(const TXLSXiFont& f) const;
    void LoadFromXML(const pugi::xml_node& Node);
    void InjectData(pugi::xml_node Parent) const;

private:
    double FSize = 12;
    TXLSXIColour FColour;
    QString FName;
    bool FStrikethrough = false, FSuperscript = false, FUnderline = false, FSubscript = false;
    bool FItalic = false, FBold = false;
    QString FScheme;
    int FFamily = 2;
    // Starts true for a font and a border, but false for a cell format (TXLSXiStyleXF).
    bool FShouldWrite = true;
};

// A pattern with two colours. For a solid fill the visible colour is the foreground one; the
// background matters for other patterns and in differential styles. Unlike a font or a border, a
// fill has no ShouldWrite flag and no InjectData of its own.
class TXLSXiFill
{
public:
    explicit TXLSXiFill(const TXLSXInjector* aInjector = nullptr)
        : FFGColour(aInjector), FBGColour(aInjector) {}

    TXLSXiPatternType PatternType() const { return FPatternType; }
    void SetPatternType(TXLSXiPatternType Value) { FPatternType = Value; }
    // The leading "::" is needed: inside the class the plain name finds this member, which takes
    // no argument, and hides the free function.
    QString PatternTypeStr() const { return ::PatternTypeStr(FPatternType); }
    TXLSXIColour& FGColour() { return FFGColour; }
    const TXLSXIColour& FGColour() const { return FFGColour; }
    TXLSXIColour& BGColour() { return FBGColour; }
    const TXLSXIColour& BGColour() const { return FBGColour; }

    // Both colours must get the pointer, or one of them would go on looking up theme numbers
    // through the former injector.
    void SetInjector(const TXLSXInjector* Value)
    {
        FFGColour.SetInjector(Value);
        FBGColour.SetInjector(Value);
    }

    void Reset();
    bool IsSameAs(const TXLSXiFill& f) const;
    // Reads a "fill" element; a fill without "patternFill" reads as none.
    void LoadFromXML(const pugi::xml_node& Node);

private:
    TXLSXiPatternType FPatternType = TXLSXiPatternType::xptNone;
    TXLSXIColour FFGColour, FBGColour;
};

// One side of a border. The side is fixed by the constructor and has no setter, but assigning one
// whole item to another copies it as well. To give the right side the look of the left, copy Style
// and Colour, not the item.
class TXLSXiBorderItem
{
public:
    TXLSXiBorderItem(TXLSXiBorderType aType, const TXLSXInjector* aInjector)
        : FColour(aInjector), FBorderType(aType) {}

    TXLSXiBorderStyle Style() const { return FStyle; }
    void SetStyle(TXLSXiBorderStyle Value) { FStyle = Value; }
    QString StyleStr() const { return BorderStyleStr(FStyle); }
    TXLSXIColour& Colour() { return FColour; }
    const TXLSXIColour& Colour() const { return FColour; }
    TXLSXiBorderType BorderType() const { return FBorderType; }
    QString AsStr() const;

    void SetInjector(const TXLSXInjector* Value) { FColour.SetInjector(Value); }

    void Reset();
    bool IsSameAs(const TXLSXiBorderItem& b) const;
    void LoadFromXML(const pugi::xml_node& Node);
    void InjectData(pugi::xml_node Parent) const;

private:
    TXLSXiBorderStyle FStyle = TXLSXiBorderStyle::xbsNone;
    TXLSXIColour FColour;
    TXLSXiBorderType FBorderType;
};

class TXLSXiBorder
{
public:
    explicit TXLSXiBorder(const TXLSXInjector* aInjector = nullptr);

    TXLSXiBorderItem& Left() { return FLeft; }
    TXLSXiBorderItem& Right() { return FRight; }
    TXLSXiBorderItem& Top() { return FTop; }
    TXLSXiBorderItem& Bottom() { return FBottom; }
    TXLSXiBorderItem& Diagonal() { return FDiagonal; }
    const TXLSXiBorderItem& Left() const { return FLeft; }
    const TXLSXiBorderItem& Right() const { return FRight; }
    const TXLSXiBorderItem& Top() const { return FTop; }
    const TXLSXiBorderItem& Bottom() const { return FBottom; }
    const TXLSXiBorderItem& Diagonal() const { return FDiagonal; }
    bool ShouldWrite() const { return FShouldWrite; }
    void SetShouldWrite(bool Value) { FShouldWrite = Value; }

    // A thin line in indexed colour 64 all round; or only along the bottom.
    void Outline();
    void Underline();
    void SetInjector(const TXLSXInjector* Value);

    void Reset();
    bool IsSameAs(const TXLSXiBorder& b) const;
    void LoadFromXML(const pugi::xml_node& Node);
    void InjectData(pugi::xml_node Parent) const;

private:
    // Five items without a default constructor, so the constructor of the border has to name the
    // side of each one. They are built in the order declared here, whatever order an initialiser
    // list uses.
    TXLSXiBorderItem FLeft, FRight, FTop, FBottom, FDiagonal;
    bool FShouldWrite = true;
};

// The id and the code of a number format, kept in step by the two setters: setting either one also
// looks up its built-in partner. A code that is not built in leaves the id at -1.
class TXLSXiNumberFormat
{
public:
    int ID() const { return FID; }
    // Also sets the format code to the built-in code of the id, when there is one.
    void SetID(int Value);
    const QString& Format() const { return FFormat; }
    // Also sets the id to the built-in id of the code, or -1.
    void SetFormat(const QString& Value);

    // Writes the fields directly, without the lookups of the setters. Id 0 goes with an empty
    // code, which is also how the workbook reader shows the general format.
    void Reset() { FID = 0; FFormat.clear(); }
    bool IsSameAs(const TXLSXiNumberFormat& nf) const;

private:
    // Lets the injector write FID and FFormat separately, without either setter replacing the
    // other value.
    friend class TXLSXInjector;
    int FID = 0;
    QString FFormat;
};

// One entry of the workbook's cell formats.
class TXLSXiStyleXF
{
public:
    // Positions in the number format, font, fill and border tables, and in FormatID the xfId. They
    // come from the file unchecked, so compare each with the size of its table before use, as the
    // workbook reader does.
    int NumberFormatID = 0, FontID = 0, FillID = 0, BorderID = 0, FormatID = 0;
    TXLSXiHAlignment HAlignment = TXLSXiHAlignment::xhaNone;
    TXLSXiVAlignment VAlignment = TXLSXiVAlignment::xvaNone;
    bool WrapText = false;
    // The format's textRotation: 0 to 90 up, 91 to 180 down by 90 less, 255
    // stacked.
    int TextRotation = 0;
    // The workbook reader does not consult these flags: it takes the font, fill and border that
    // the ids name, whatever the flags say.
    bool ApplyFont = false, ApplyAlignment = false, ApplyBorder = false, ApplyFill = false;
    bool ApplyProtection = false, ApplyNumberFormat = false;
    bool Locked = false, Hidden = false;
    bool ShouldWrite = false;

    QString HAlignmentStr() const { return ::HAlignmentStr(HAlignment); }
    QString VAlignmentStr() const { return ::VAlignmentStr(VAlignment); }
    // Everything but the xfId (the matching of cell styles), or everything.
    bool IsSameValues(const TXLSXiStyleXF& x) const;
    // Two entries that look alike but differ in xfId, say 0 and 3, pass IsSameValues and fail
    // here.
    bool IsSameAs(const TXLSXiStyleXF& x) const { return IsSameValues(x) && FormatID == x.FormatID; }
    void LoadFromXML(const pugi::xml_node& Node);
    void InjectData(pugi::xml_node Parent) const;
};

// The caller's description of a cell's look.
class TXLSXiStyle
{
public:
    explicit TXLSXiStyle(const TXLSXInjector* aInjector = nullptr);

    TXLSXiNumberFormat& NumberFormat() { return FNumberFormat; }
    const TXLSXiNumberFormat& NumberFormat() const { return FNumberFormat; }
    TXLSXiFont& Font() { return FFont; }
    const TXLSXiFont& Font() const { return FFont; }
    TXLSXiFill& Fill() { return FFill; }
    const TXLSXiFill& Fill() const { return FFill; }
    TXLSXiBorder& Border() { return FBorder; }
    const TXLSXiBorder& Border() const { return FBorder; }
    TXLSXiHAlignment HAlignment() const { return FHAlignment; }
    void SetHAlignment(TXLSXiHAlignment Value) { FHAlignment = Value; }
    TXLSXiVAlignment VAlignment() const { return FVAlignment; }
    void SetVAlignment(TXLSXiVAlignment Value) { FVAlignment = Value; }
    bool WrapText() const { return FWrapText; }
    void SetWrapText(bool Value) { FWrapText = Value; }
    // The Apply flags are independent of the values they belong to. After SetWrapText(true),
    // ApplyAlignment is still what it was, and a change made through Font(), Fill() or Border()
    // cannot raise a flag either. A caller sets both.
    bool ApplyNumberFormat() const { return FApplyNumberFormat; }
    void SetApplyNumberFormat(bool Value) { FApplyNumberFormat = Value; }
    bool ApplyFont() const { return FApplyFont; }
    void SetApplyFont(bool Value) { FApplyFont = Value; }
    bool ApplyFill() const { return FApplyFill; }
    void SetApplyFill(bool Value) { FApplyFill = Value; }
    bool ApplyBorder() const { return FApplyBorder; }
    void SetApplyBorder(bool Value) { FApplyBorder = Value; }
    bool ApplyAlignment() const { return FApplyAlignment; }
    void SetApplyAlignment(bool Value) { FApplyAlignment = Value; }
    bool ApplyProtection() const { return FApplyProtection; }
    void SetApplyProtection(bool Value) { FApplyProtection = Value; }
    bool Locked() const { return FLocked; }
    bool Hidden() const { return FHidden; }

    void Reset();
    // A copy of every member, including the injector pointers inside the colours of the font, fill
    // and border. The copy therefore looks up theme colours where the source did until its parts
    // are given another injector.
    void Assign(const TXLSXiStyle& XS) { *this = XS; }

private:
    TXLSXiNumberFormat FNumberFormat;
    TXLSXiFont FFont;
    TXLSXiFill FFill;
    TXLSXiBorder FBorder;
    TXLSXiHAlignment FHAlignment = TXLSXiHAlignment::xhaNone;
    TXLSXiVAlignment FVAlignment = TXLSXiVAlignment::xvaNone;
    bool FWrapText = false, FApplyProtection = false, FApplyNumberFormat = false, FApplyFont = false;
    bool FApplyAlignment = false, FApplyBorder = false, FApplyFill = false;
    bool FLocked = false, FHidden = false;
};
