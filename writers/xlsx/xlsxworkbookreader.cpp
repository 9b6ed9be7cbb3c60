/*
 * Loads a spreadsheet package of XML parts into a TWorkbook. The theme, the styles and the shared
 * strings are read first into tables kept by position, because the sheets that follow name their
 * formats and texts by index into them. A file is read as bytes, the bytes are opened as a
 * package, and the package is read into a fresh workbook that replaces the caller's only after
 * everything succeeded. Faults found on the way travel as a private exception and become an
 * EkrXLSError naming the file at the outer functions. Optional features that the model has no
 * place for are passed over, while broken references stop the read.
 */
#include "writers/xlsx/xlsxworkbookreader.h"

#include "writers/xlsengine.h"
#include "writers/workbook.h"
#include "writers/xlsx/xlsxbook.h"
#include "writers/xlsx/xlsxstrings.h"
#include "writers/xlsx/xlsxstyles.h"
#include "writers/xlsxhelpers.h"
#include "writers/xlsxxml.h"

#include <QtCore/QFile>
#include <QtCore/QHash>

#include <algorithm>
#include <cstring>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>

namespace kr {
namespace {

using namespace kr::xlsx;

// The size of the format's grid, 2 to the power 20 rows by 2 to the power 14 columns, whose last
// column is XFD. Three letters can spell up to ZZZ, column 18278, so limiting the letters does not
// replace the check against this limit.
constexpr int ReaderMaxRow = 1048576;
constexpr int ReaderMaxCol = 16384;

// A reason the file cannot be read; the caller adds the file's name.
struct ReaderFault
{
    // A clause without a final full stop: ReadWorkbookPackage places it after "cannot be opened:"
    // and adds the stop itself.
    QString Reason;
};

// Being marked as not returning, it can end a branch in which a node or part is missing, and the
// code after the branch may rely on having it.
[[noreturn]] void Fault(const QString& Reason)
{
    throw ReaderFault{Reason};
}

// Row and column of an "A1" reference; false when it is not one.
bool ReaderCell(QStringView Ref, int& Row, int& Col)
{
    // Row and Col are filled in as the text is parsed and may hold leftovers when the result is
    // false, so callers must use them only after true.
    qsizetype i = 0;
    Col = 0;
    while (i < Ref.size() && Ref[i] == u'$')
        ++i;
    const qsizetype LettersFrom = i;
    // The letters are digits in base 26 that run from 1 to 26: "AB" gives 1 * 26 + 2 = 28.
    // Stopping after three keeps the sum small; a fourth letter stays in the rest and makes the
    // row number fail to parse.
    while (i < Ref.size() && Ref[i].isLetter() && i - LettersFrom < 3) {
        Col = Col * 26 + (Ref[i].toUpper().unicode() - u'A' + 1);
        ++i;
    }
    if (i == LettersFrom)
        return false;
    while (i < Ref.size() && Ref[i] == u'$')
        ++i;
    bool Ok = false;
    Row = Ref.mid(i).toInt(&Ok);
    return Ok && Row >= 1 && Row <= ReaderMaxRow && Col >= 1 && Col <= ReaderMaxCol;
}

// The same for a reference as the file holds it: the usual form ("B12",
// "$B$12") is read from the bytes, anything else as text.
bool ReaderCell(const char* Ref, int& Row, int& Col)
{
    // This runs for almost each cell of a sheet, so the usual form is parsed without building a
    // QString. The tests are plain ASCII comparisons and do not depend on the locale.
    const auto Digit = [](char c) { return c >= '0' && c <= '9'; };
    const auto Letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    const char* p = Ref;
    if (*p == '$')
        ++p;
    int Letters = 0, Column = 0;
    // Clearing bit 0x20 turns a lower-case ASCII letter into its capital, so "b12" and "B12" both
    // give column 2.
    for (; Letter(*p) && Letters < 3; ++p, ++Letters)
        Column = Column * 26 + ((*p & ~0x20) - 'A' + 1);
    if (*p == '$')
        ++p;
    // Nine digits at most, since 999999999 still fits an int. A tenth digit is left unread, which
    // sends the reference to the text version, and that one rejects a number that is too large.
    int Digits = 0, Number = 0;
    for (; Digit(*p) && Digits < 9; ++p, ++Digits)
        Number = Number * 10 + (*p - '0');
    // Nothing has been written to Row or Col yet, so the text version starts afresh. An empty
    // reference also comes this way and is refused there.
    if (Letters == 0 || Digits == 0 || *p != '\0')
        return ReaderCell(QString::fromUtf8(Ref), Row, Col);
    Row = Number;
    Col = Column;
    return Row >= 1 && Row <= ReaderMaxRow && Col >= 1 && Col <= ReaderMaxCol;
}

// "A1" or "A1:C4".
bool ReaderRange(QStringView Ref, TXLRange& Range)
{
    const qsizetype Colon = Ref.indexOf(u':');
    // A single cell is a range whose two corners coincide. References to whole columns or rows
    // such as "A:B" fail here because each end needs a letter and a number; ReadPrintName takes
    // those apart itself.
    if (Colon < 0) {
        if (!ReaderCell(Ref, Range.Top, Range.Left))
            return false;
        Range.Bottom = Range.Top;
        Range.Right = Range.Left;
        return true;
    }
    if (!ReaderCell(Ref.left(Colon), Range.Top, Range.Left)
        || !ReaderCell(Ref.mid(Colon + 1), Range.Bottom, Range.Right))
        return false;
    // Rows and columns are put in order separately, so any two opposite corners work: "C1:A4" is
    // read as top 1, left 3, bottom 4, right 1 and becomes A1:C4. Later code can rely on Top <=
    // Bottom and Left <= Right.
    if (Range.Bottom < Range.Top)
        std::swap(Range.Bottom, Range.Top);
    if (Range.Right < Range.Left)
        std::swap(Range.Right, Range.Left);
    return true;
}

// The ranges of a space-separated "sqref".
QList<TXLRange> ReaderRanges(const QString& Sqref)
{
    // An empty attribute gives an empty list, not a fault. One bad part among several stops the
    // whole read.
    QList<TXLRange> List;
    for (const QString& Part : Sqref.split(u' ', Qt::SkipEmptyParts)) {
        TXLRange r;
        if (!ReaderRange(Part, r))
            Fault(QStringLiteral("the range \"%1\" is not a cell range").arg(Part));
        List.append(r);
    }
    return List;
}

QString ReaderText(const pugi::xml_node& Node)
{
    // A missing node yields an empty string, because pugixml's null handles answer with empty
    // text. Callers therefore pass optional children without testing them.
    return QString::fromUtf8(Node.text().get());
}

// The default applies only when the attribute is absent, or the node itself is null. An attribute
// that is present with any text but "1" or "true" counts as off, even where the default is on.
bool ReaderOn(const pugi::xml_node& Node, const char* Name, bool Default)
{
    const pugi::xml_attribute a = Node.attribute(Name);
    if (!a)
        return Default;
    const std::string_view v = a.value();
    return v == "1" || v == "true";
}

// Reads one workbook once. The tables below are only appended to, and file indexes are positions
// in them, so a second Read on the same object would find its entries shifted behind the old ones.
class WorkbookReader
{
public:
    WorkbookReader(const TXLSXiPackage& Package, TWorkbook& Book, const TWorkbookParts& Parsed = {})
        : FPackage(Package), FBook(Book), FParsed(Parsed)
    {
    }

    void Read()
    {
        const QString BookPart = WorkbookPartName(FPackage);
        const auto BookDoc = Part(BookPart, true);
        const pugi::xml_node Workbook = LocalChild(*BookDoc, "workbook");
        if (!Workbook)
            Fault(QStringLiteral("it holds no workbook"));
        const QList<TRelationship> Rels = Relationships(FPackage, BookPart);
        // The order matters: fonts, fills and borders in the styles are resolved against the theme
        // colours, and the cells read later need both the formats and the strings.
        ReadTheme(Rels);
        ReadStyles(Rels);
        ReadStrings(Rels);
        const QList<TBookSheet> Sheets = BookSheets(Workbook, Rels);
        if (Sheets.isEmpty())
            Fault(QStringLiteral("it has no sheets"));
        // By now ReadStyles has put the default font and the cell formats into FBook, and
        // FCellFormats holds indexes to those formats. NewFile must leave them in place.
        FBook.NewFile(int(Sheets.size()));
        const pugi::xml_attribute Epoch = LocalChild(Workbook, "workbookPr").attribute("date1904");
        // Without the attribute the value is an empty text, so a workbook that says nothing uses
        // the 1900 date system.
        FBook.SetDate1904(std::string_view(Epoch.value()) == "1" || std::string_view(Epoch.value()) == "true");
        for (qsizetype i = 0; i < Sheets.size(); ++i) {
            const TBookSheet& s = Sheets.at(i);
            // A sheet listed without its part stops the read, since leaving it out would shift the
            // numbers of the sheets after it, on which the active tab and localSheetId depend.
            if (s.PartName.isEmpty() || !FPackage.Contains(s.PartName))
                Fault(QStringLiteral("the sheet \"%1\" has no part").arg(s.Name));
            TWorksheet& Sheet = FBook.Sheet(int(i) + 1);
            Sheet.SetName(s.Name);
            Sheet.SetHidden(!s.Visible);
            Sheet.SetVeryHidden(s.State == QLatin1String("veryHidden"));
            ReadSheet(s.PartName, Sheet);
        }
        // The file counts tabs from 0 and the model from 1. A tab beyond the end is brought back:
        // in a book of three sheets, tab 7 becomes 8 and is then limited to 3.
        const int Active = BookActiveTab(Workbook) + 1;
        FBook.SetActiveSheet(std::clamp(Active, 1, FBook.SheetCount()));
        for (pugi::xml_node n : LocalChild(Workbook, "definedNames").children()) {
            if (n.type() != pugi::node_element || LocalName(n) != "definedName")
                continue;
            // A name local to a sheet never reaches DefineName. ReadPrintName picks out print
            // areas and print titles and ignores other names, and an index that fits no sheet is
            // skipped.
            if (pugi::xml_attribute Local = n.attribute("localSheetId")) {
                const int Index = Local.as_int(-1) + 1;
                if (Index >= 1 && Index <= FBook.SheetCount())
                    ReadPrintName(Str(n.attribute("name")), ReaderText(n), FBook.Sheet(Index).PageSetup());
                continue;
            }
            const QString Name = Str(n.attribute("name"));
            // The names the format keeps for itself (print areas, filters).
            if (Name.isEmpty() || Name.startsWith(QLatin1String("_xlnm."), Qt::CaseInsensitive))
                continue;
            FBook.DefineName(Name, ReaderText(n));
        }
    }

private:
    // The caller owns the parsed document and must keep it while using its nodes, which are mere
    // handles into it. Required decides only about a part that is absent: then the result is null
    // or a fault. A part that exists but does not parse is a fault in both cases.
    std::unique_ptr<pugi::xml_document> Part(const QString& Name, bool Required)
    {
        const TXLSXiPackage::TEntry* e = FPackage.Find(Name);
        if (!e) {
            if (Required)
                Fault(QStringLiteral("the part \"%1\" is missing").arg(Name));
            return nullptr;
        }
        auto Doc = ParsePart(e->Data);
        if (!Doc)
            Fault(QStringLiteral("the part \"%1\" is damaged").arg(Name));
        return Doc;
    }

    // The first relationship of the type wins, and an empty string means there is none. Type is
    // the short word, such as "styles", that r.Type is compared with.
    static QString Target(const QList<TRelationship>& Rels, const char* Type)
    {
        for (const TRelationship& r : Rels)
            if (r.Type == QLatin1String(Type))
                return r.Target;
        return QString();
    }

    // --- Theme, styles and strings

    void ReadTheme(const QList<TRelationship>& Rels)
    {
        // Without a theme, or with a colour that is missing or not valid hexadecimal, the entries
        // of FThemeColours keep clNone. A poor theme thus costs colours but does not stop the
        // read.
        const QString Name = Target(Rels, "theme");
        if (Name.isEmpty())
            return;
        if (const auto Doc = Part(Name, false))
            FTheme.LoadFromXML(Doc->document_element().child("a:themeElements"));
        // Every font, fill and border may name a theme colour: each is
        // worked out once.
        for (int i = 0; i < ReaderThemeColours; ++i) {
            const QString Hex = FTheme.ThemeColour(i);
            if (Hex.isEmpty())
                continue;
            try {
                FThemeColours[i] = RGBStrToColour(Hex);
            } catch (const std::invalid_argument&) {
            }
        }
    }

    // The colour a colour element stands for; clNone for automatic and for
    // what cannot be known.
    TColor Colour(const TXLSXIColour& c, const pugi::xml_node& Node) const
    {
        // The node is asked before the parsed colour, because the latter has a value even when the
        // element was absent: a fresh TXLSXIColour is theme colour 0 and would pass for a stated
        // one.
        if (!Node || ReaderOn(Node, "auto", false))
            return clNone;
        switch (c.ColourType()) {
        case TXLSXIColourType::xctRGB:
            try {
                return RGBStrToColour(c.RGBValue());
            } catch (const std::invalid_argument&) {
                return clNone;
            }
        case TXLSXIColourType::xctIndexed:
            // From 64 on, the format's indexes mean the system's own text and background colours
            // instead of palette entries, so they count as automatic.
            return c.IndexValue() >= 64 ? clNone : IndexedColour(c.IndexValue());
        case TXLSXIColourType::xctTheme: {
            // Colour references number the theme light 1, dark 1, light 2,
            // dark 2, then the accents; the theme lists dark before light.
            static const int Swap[] = {1, 0, 3, 2};
            // Reference 0 becomes entry 1 (light 1), 2 becomes 3 (light 2), 3 becomes 2 (dark 2),
            // and from 4 on the numbers agree, 4 being the first accent. The inner max keeps a
            // negative reference from indexing before the table.
            const int n = c.ThemeValue() < 4 ? Swap[std::max(c.ThemeValue(), 0)] : c.ThemeValue();
            if (n < 0 || n >= ReaderThemeColours || c.ThemeValue() == 1)
                return clNone; // the text colour is the automatic colour
            return FThemeColours[n];
        }
        }
        return clNone;
    }

    // The parsed element together with its colour already resolved. The parsed objects here are
    // made without an injector, so theme numbers are settled by the reader's Colour and not by
    // their own.
    struct Font
    {
        TXLSXiFont Parsed;
        TColor Colour = clNone;
    };
    struct Fill
    {
        TXLSXiFill Parsed;
        TColor Fg = clNone;
        // Fg has a meaning only when this is true. A solid fill with an automatic colour has Solid
        // set and Fg at clNone.
        bool Solid = false;
    };
    struct Border
    {
        // In the order left, right, top, bottom; ReadBorder fills them and ReadStyles unpacks them
        // by these positions.
        TXLBorder Edges[4];
    };

    Font ReadFont(const pugi::xml_node& Node) const
    {
        Font f;
        f.Parsed.LoadFromXML(Node);
        f.Colour = Colour(f.Parsed.Colour(), Node.child("color"));
        return f;
    }

    Fill ReadFill(const pugi::xml_node& Node, bool Differential) const
    {
        Fill f;
        f.Parsed.LoadFromXML(Node);
        const pugi::xml_node Pattern = Node.child("patternFill");
        // A differential fill names its colour as the background.
        const bool Solid = f.Parsed.PatternType() == TXLSXiPatternType::xptSolid;
        // Differential styles usually leave the pattern type out, which parses as none, and put
        // the visible colour in the background element. If the type is stated as solid, the
        // foreground element is used as in an ordinary fill.
        if (Differential && Pattern.child("bgColor") && !Solid) {
            f.Solid = true;
            f.Fg = Colour(f.Parsed.BGColour(), Pattern.child("bgColor"));
        } else if (Solid) {
            f.Solid = true;
            f.Fg = Colour(f.Parsed.FGColour(), Pattern.child("fgColor"));
        }
        return f;
    }

    Border ReadBorder(const pugi::xml_node& Node) const
    {
        TXLSXiBorder Parsed;
        Parsed.LoadFromXML(Node);
        Border b;
        // This list, the names beside it and Border::Edges must stay in the same order, as one
        // index runs through all three. The diagonal is parsed but has no place among the four
        // edges.
        const TXLSXiBorderItem* Items[] = {&Parsed.Left(), &Parsed.Right(), &Parsed.Top(), &Parsed.Bottom()};
        const char* const Names[] = {"left", "right", "top", "bottom"};
        for (int i = 0; i < 4; ++i) {
            // The two lists name the line types in the same order.
            b.Edges[i].LineType = TXLSLineType(std::clamp(int(Items[i]->Style()), 0, int(xltSlantedDashDot)));
            // A side without a line keeps the default colour. Otherwise two borders that look the
            // same could differ by a colour nobody sees, and count as two formats.
            if (b.Edges[i].LineType != xltNone)
                b.Edges[i].Colour = Colour(Items[i]->Colour(), ChildCI(Node, Names[i]).child("color"));
        }
        return b;
    }

    void ApplyFont(TXLCellFormat& c, const Font& f) const
    {
        // Name and size are stored only when they differ from the workbook's default font. If the
        // default is Arial 10, a bold Arial 10 sets only Bold, while Arial 14 sets name and size
        // both. A cell in the default font can so remain equal to an untouched TXLCellFormat.
        if (f.Parsed.Name() != FDefaultFont || f.Parsed.Size() != FDefaultSize) {
            c.FontName = f.Parsed.Name();
            c.FontSize = f.Parsed.Size();
        }
        c.Bold = f.Parsed.Bold();
        c.Italic = f.Parsed.Italic();
        c.Underline = f.Parsed.Underline();
        c.FontColour = f.Colour;
    }

    void ReadStyles(const QList<TRelationship>& Rels)
    {
        // A workbook without styles leaves the tables empty, and cells then keep the format index
        // they start with.
        const QString Name = Target(Rels, "styles");
        const auto Doc = Name.isEmpty() ? nullptr : Part(Name, false);
        if (!Doc)
            return;
        const pugi::xml_node Root = Doc->document_element();
        // The loops that follow add one entry for each element and skip none, because other
        // elements refer to fonts, fills and borders by position. Number formats differ: they
        // carry an id, and a repeated id keeps its last code.
        for (pugi::xml_node f : Root.child("numFmts").children("numFmt"))
            FNumFmts.insert(AttrInt(f, "numFmtId", 0), Str(AttrCI(f, "formatCode")));
        for (pugi::xml_node f : Root.child("fonts").children("font"))
            FFonts.push_back(ReadFont(f));
        for (pugi::xml_node f : Root.child("fills").children("fill"))
            FFills.push_back(ReadFill(f, false));
        for (pugi::xml_node b : Root.child("borders").children("border"))
            FBorders.push_back(ReadBorder(b));
        // The first font in the list is the workbook's default. It must be known before the cell
        // formats are built, since ApplyFont compares with it.
        if (!FFonts.empty()) {
            FDefaultFont = FFonts.front().Parsed.Name();
            FDefaultSize = FFonts.front().Parsed.Size();
            if (!FDefaultFont.isEmpty())
                FBook.SetDefaultFontName(FDefaultFont);
            if (FDefaultSize > 0)
                FBook.SetDefaultFontSize(FDefaultSize);
        }
        // Each xf adds one entry to FCellFormats and one to FDateFormats, at the position that the
        // "s" attribute of a cell counts from 0. Skipping an entry would give the cells after it a
        // neighbour's format.
        for (pugi::xml_node x : Root.child("cellXfs").children("xf")) {
            TXLSXiStyleXF Xf;
            Xf.LoadFromXML(x);
            TXLCellFormat c;
            c.NumberFormat = NumberFormatCode(Xf.NumberFormatID);
            // Indexed by TXLSXiHAlignment; the first entry covers a file that states no alignment.
            static const TXLSHorizontalAlignment H[] = {
                xhaGeneral, xhaLeft, xhaCentre, xhaRight, xhaFill, xhaJustify, xhaCentreAcrossSelection,
                xhaDistributed};
            // Indexed by TXLSXiVAlignment. Bottom stands twice, for nothing stated and for bottom
            // stated.
            static const TXLSVerticalAlignment V[] = {xvaBottom, xvaTop, xvaCentre, xvaBottom, xvaJustify,
                                                      xvaDistributed};
            c.HAlign = H[std::clamp(int(Xf.HAlignment), 0, 7)];
            c.VAlign = V[std::clamp(int(Xf.VAlignment), 0, 5)];
            c.Wrap = Xf.WrapText;
            // The file writes downward angles as 90 plus the angle, the model as negative numbers:
            // 45 stays 45, 135 becomes -45 and 180 becomes -90. The special value 255 for stacked
            // text is kept, and other values above 180 become 0.
            c.Rotation = Xf.TextRotation > 90 && Xf.TextRotation <= 180 ? 90 - Xf.TextRotation
                : Xf.TextRotation > 180 && Xf.TextRotation != 255       ? 0
                                                                        : Xf.TextRotation;
            // The ids come straight from the file, so each is compared with its table first. One
            // that does not fit leaves that part of the format at its default.
            if (Xf.FontID >= 0 && size_t(Xf.FontID) < FFonts.size())
                ApplyFont(c, FFonts[size_t(Xf.FontID)]);
            if (Xf.FillID >= 0 && size_t(Xf.FillID) < FFills.size() && FFills[size_t(Xf.FillID)].Solid) {
                c.SolidFill = true;
                c.FillColour = FFills[size_t(Xf.FillID)].Fg;
            }
            if (Xf.BorderID >= 0 && size_t(Xf.BorderID) < FBorders.size()) {
                const Border& b = FBorders[size_t(Xf.BorderID)];
                c.Left = b.Edges[0];
                c.Right = b.Edges[1];
                c.Top = b.Edges[2];
                c.Bottom = b.Edges[3];
            }
            // -1 marks a format that is the same as the default and is not entered in the
            // workbook. Other formats are stored as the index FormatIndex returns, so cells carry
            // just a number.
            FCellFormats.push_back(c == TXLCellFormat() ? -1 : FBook.FormatIndex(c));
            FDateFormats.push_back(IsDateFormat(c.NumberFormat));
        }
        // Differential styles are kept whole in FDifferential, at the position dxfId counts, and
        // do not go through FormatIndex. Of the font only the flags and the colour are taken,
        // because such a style is laid over the cell's own font.
        for (pugi::xml_node d : Root.child("dxfs").children("dxf")) {
            TXLCellFormat c;
            if (pugi::xml_node f = d.child("font")) {
                const Font Parsed = ReadFont(f);
                c.Bold = Parsed.Parsed.Bold();
                c.Italic = Parsed.Parsed.Italic();
                c.Underline = Parsed.Parsed.Underline();
                c.FontColour = Parsed.Colour;
            }
            if (pugi::xml_node f = d.child("fill")) {
                const Fill Parsed = ReadFill(f, true);
                c.SolidFill = Parsed.Solid;
                c.FillColour = Parsed.Fg;
            }
            if (pugi::xml_node b = d.child("border")) {
                const Border Parsed = ReadBorder(b);
                c.Left = Parsed.Edges[0];
                c.Right = Parsed.Edges[1];
                c.Top = Parsed.Edges[2];
                c.Bottom = Parsed.Edges[3];
            }
            // Here the element brings its code along, so no lookup in FNumFmts is needed.
            if (pugi::xml_node n = d.child("numFmt"))
                c.NumberFormat = Str(n.attribute("formatCode"));
            FDifferential.push_back(c);
        }
    }

    QString NumberFormatCode(int Id) const
    {
        // Id 0 is the general format, which the model shows as an empty code. For other ids a code
        // defined in the file comes before the built-in one.
        if (Id == 0)
            return QString();
        const auto It = FNumFmts.constFind(Id);
        return It != FNumFmts.constEnd() ? *It : BuiltInNumFmtCode(Id);
    }

    static bool IsDateFormat(const QString& Code)
    {
        if (Code.isEmpty())
            return false;
        // Outside quoted texts and colour brackets, a day, month or year.
        bool Quoted = false, Bracket = false;
        // "yyyy-mm-dd" is a date at its first letter. "[Red]0.00" is not, as its "d" stands in
        // brackets, nor is a number followed by the quoted word "days". The letter "m" is not
        // looked for because it can also mean minutes, so a pure time such as "h:mm" stays a
        // number.
        for (QChar c : Code) {
            if (c == u'"')
                Quoted = !Quoted;
            else if (!Quoted && c == u'[')
                Bracket = true;
            else if (!Quoted && c == u']')
                Bracket = false;
            else if (!Quoted && !Bracket && (c == u'd' || c == u'y' || c == u'D' || c == u'Y'))
                return true;
        }
        return false;
    }

    void ReadStrings(const QList<TRelationship>& Rels)
    {
        // Each "si" element adds one entry, even an empty one, since cells refer to strings by
        // position.
        const QString Name = Target(Rels, "sharedStrings");
        const auto Doc = Name.isEmpty() ? nullptr : Part(Name, false);
        if (!Doc)
            return;
        for (pugi::xml_node si : Doc->document_element().children("si")) {
            TXLSXiSharedString s;
            s.LoadTextFromXML(si);
            FStrings.push_back(Value(s));
        }
    }

    // A string as a cell value: plain text, or runs where they differ.
    static TXLValue Value(const TXLSXiSharedString& s)
    {
        // Many strings are split into runs that carry no formatting. Those are joined into plain
        // text, so that rich text is used only where at least one run looks different.
        bool Formatted = false;
        for (const TXLSXiSharedStringRun& r : s.Runs())
            Formatted = Formatted || r.HasFormatting();
        if (!Formatted)
            return TXLValue(s.PlainText());
        // Once one run is formatted, the plain runs are kept too, or part of the text would be
        // lost. A size of 0 in a run means that it states none.
        TXLRichText Runs;
        for (const TXLSXiSharedStringRun& r : s.Runs())
            Runs.append(TXLRichRun{r.Text(), r.Bold(), r.Italic(), r.Underline(), r.FontSize() > 0 ? r.FontSize() : 0});
        return TXLValue(Runs);
    }

    // --- Sheets

    void ReadSheet(const QString& PartName, TWorksheet& Sheet)
    {
        // The sheet may come already parsed from FParsed, whose document is only borrowed. When it
        // is parsed here, Own keeps the document alive to the end of the function, as Root and its
        // children point into it.
        std::unique_ptr<pugi::xml_document> Own;
        const pugi::xml_document* Doc = FParsed ? FParsed(PartName) : nullptr;
        if (!Doc) {
            Own = Part(PartName, true);
            Doc = Own.get();
        }
        const pugi::xml_node Root = LocalChild(*Doc, "worksheet");
        if (!Root)
            Fault(QStringLiteral("the part \"%1\" is not a worksheet").arg(PartName));
        // The relationships come from the package even when the sheet itself was handed over
        // parsed.
        const QList<TRelationship> Rels = Relationships(FPackage, PartName);

        if (pugi::xml_node f = Root.child("sheetFormatPr"))
            Sheet.SetDefaultColumnWidth(AttrDouble(f, "defaultColWidth", 0));
        // Only the first view is read. The file's attributes say what is shown and default to on,
        // while the sheet stores what is hidden, hence the negations.
        if (pugi::xml_node v = Root.child("sheetViews").child("sheetView")) {
            Sheet.SetHideGridLines(!ReaderOn(v, "showGridLines", true));
            Sheet.SetHideZeros(!ReaderOn(v, "showZeros", true));
            const std::string_view View = v.attribute("view").value();
            Sheet.PageSetup().View = View == "pageLayout" ? xvtPageLayout
                                     : View == "pageBreakPreview" ? xvtPageBreak : xvtNormal;
            Sheet.PageSetup().Zoom = std::clamp(AttrInt(v, "zoomScale", 100), 10, 400);
            // An absent or zero zoom means that none was stored for that view and must stay 0;
            // limiting it directly would turn it into 10. Other values are held between 10 and
            // 400.
            const auto Zoom = [&v](const char* Name) {
                const int Value = AttrInt(v, Name, 0);
                return Value == 0 ? 0 : std::clamp(Value, 10, 400);
            };
            Sheet.PageSetup().ZoomNormal = Zoom("zoomScaleNormal");
            Sheet.PageSetup().ZoomPageBreak = Zoom("zoomScaleSheetLayoutView");
            Sheet.PageSetup().ZoomPageLayout = Zoom("zoomScalePageLayoutView");
            Sheet.PageSetup().ShowRuler = ReaderOn(v, "showRuler", true);
            Sheet.PageSetup().ShowWhiteSpace = ReaderOn(v, "showWhiteSpace", true);
            // Accepts "frozen" and "frozenSplit". In a pane that is merely split, the two numbers
            // are distances and not counts of rows and columns, so it is left out. A frozen header
            // row has ySplit 1 and xSplit 0 and gives FreezePanes(2, 1), the first cell that
            // scrolls.
            if (pugi::xml_node Pane = v.child("pane");
                Pane && std::string_view(Pane.attribute("state").value()).starts_with("frozen"))
                Sheet.FreezePanes(std::clamp(AttrInt(Pane, "ySplit", 0), 0, ReaderMaxRow - 1) + 1,
                                  std::clamp(AttrInt(Pane, "xSplit", 0), 0, ReaderMaxCol - 1) + 1);
        }
        // A break's id is the last row or column before it.
        for (pugi::xml_node b : Root.child("rowBreaks").children("brk"))
            Sheet.AddRowBreak(std::clamp(AttrInt(b, "id", 0), 0, ReaderMaxRow - 1) + 1);
        // The call takes the first column after the break: id 5, a break after column E, becomes
        // 6.
        for (pugi::xml_node b : Root.child("colBreaks").children("brk"))
            Sheet.AddColumnBreak(std::clamp(AttrInt(b, "id", 0), 0, ReaderMaxCol - 1) + 1);
        for (pugi::xml_node c : Root.child("cols").children("col")) {
            const int Min = std::clamp(AttrInt(c, "min", 1), 1, ReaderMaxCol);
            // Min is the lower limit here, so a reversed pair such as 5 and 3 shrinks to column 5
            // alone. The loop below sets at most 256 columns from Min on, which keeps an entry
            // reaching to column 16384 from filling the sheet with widths.
            const int Max = std::clamp(AttrInt(c, "max", Min), Min, ReaderMaxCol);
            // The stored width holds the cell's padding of five pixels over
            // digits seven pixels wide; the model keeps characters.
            const double Stored = AttrDouble(c, "width", 0);
            // A stored 8.7109375 is about 61 pixels; less the padding of 5 that is 56, or 8
            // characters of 7 pixels. Widths below 1 are kept as they are, since 0.5 * 7 - 5 would
            // be negative.
            const double Width = Stored >= 1 ? std::round(Stored * 7 - 5) / 7 : Stored;
            // A run of columns up to the last is the format's way of giving
            // them all one width: kept only for the columns in use.
            if (Width > 0 && ReaderOn(c, "customWidth", true))
                for (int i = Min; i <= std::min(Max, Min + 255); ++i)
                    Sheet.SetColumnWidth(i, Width);
        }
        // Rows and cells may leave out their reference and then follow the one before. Both
        // counters start at 0 so that the first such row or cell is number 1.
        int RowNumber = 0;
        for (pugi::xml_node r : Root.child("sheetData").children("row")) {
            RowNumber = AttrInt(r, "r", RowNumber + 1);
            if (RowNumber < 1 || RowNumber > ReaderMaxRow)
                Fault(QStringLiteral("a row of \"%1\" is out of range").arg(Sheet.Name()));
            // Heights that the file does not mark as custom are only the last automatic result and
            // are not taken over.
            if (ReaderOn(r, "customHeight", false))
                Sheet.SetRowHeight(RowNumber, AttrDouble(r, "ht", 0));
            int ColNumber = 0;
            for (pugi::xml_node c : r.children("c")) {
                int Row = RowNumber, Col = ColNumber + 1;
                // A cell's own reference sets both its row and its column, so it prevails over the
                // number of the row element around it. ColNumber then goes on from there: after
                // "D5", a cell without a reference is in column 5.
                if (pugi::xml_attribute Ref = c.attribute("r"))
                    if (!ReaderCell(Ref.value(), Row, Col))
                        Fault(QStringLiteral("the cell \"%1\" is not a cell reference").arg(Str(Ref)));
                ColNumber = Col;
                ReadCell(c, Sheet, Row, Col);
            }
        }
        for (pugi::xml_node m : Root.child("mergeCells").children("mergeCell")) {
            TXLRange r;
            if (!ReaderRange(Str(m.attribute("ref")), r))
                Fault(QStringLiteral("a merged block of \"%1\" is not a range").arg(Sheet.Name()));
            Sheet.Merge(r);
        }
        for (pugi::xml_node cf : Root.children("conditionalFormatting"))
            ReadConditionalFormat(cf, Sheet);
        for (pugi::xml_node v : Root.child("dataValidations").children("dataValidation"))
            ReadValidation(v, Sheet);
        // Adds to the same page setup that the sheet view filled in above. The print area and
        // titles are not in this part; Read adds them from the workbook's defined names after all
        // sheets are done.
        ReadPageSetup(Root, Sheet.PageSetup());
        // Comments and tables are parts of their own, found through the sheet's relationships.
        // Other types are passed over.
        for (const TRelationship& r : Rels) {
            if (r.Type == QLatin1String("comments"))
                ReadComments(r.Target, Sheet);
            else if (r.Type == QLatin1String("table"))
                ReadTable(r.Target, Sheet);
        }
    }

    void ReadCell(const pugi::xml_node& c, TWorksheet& Sheet, int Row, int Col)
    {
        TXLCell& Cell = Sheet.CellAt(Row, Col);
        const int Style = AttrInt(c, "s", 0);
        // A style number that fits no entry is ignored, and the cell keeps the format index it
        // has.
        if (Style >= 0 && size_t(Style) < FCellFormats.size())
            Cell.FormatIndex = FCellFormats[size_t(Style)];
        // An absent type is an empty text and falls through to the number branch at the end, which
        // is the format's default type.
        const std::string_view Type = c.attribute("t").value();
        const pugi::xml_node V = c.child("v");
        const QString Text = ReaderText(V);
        TXLValue Value;
        if (Type == "s" && !V) {
            // A shared-string cell without an index is blank (the filler
            // leaves the template's empty text cells so).
        } else if (Type == "s") {
            // An index that is no number or lies outside the table stops the read: showing another
            // text, or none, would silently change the data.
            bool Ok = false;
            const int Index = Text.toInt(&Ok);
            if (!Ok || Index < 0 || size_t(Index) >= FStrings.size())
                Fault(QStringLiteral("the cell %1 of \"%2\" names a string that is not there")
                          .arg(CellReference(Row, Col), Sheet.Name()));
            Value = FStrings[size_t(Index)];
        } else if (Type == "inlineStr") {
            TXLSXiSharedString s;
            s.LoadTextFromXML(c.child("is"));
            Value = this->Value(s);
        } else if (Type == "str") {
            Value = TXLValue(kr::XLSXUnescape(Text));
        } else if (Type == "e") {
            Value = TXLValue::Error(Text);
        } else if (Type == "b") {
            Value = TXLValue::Boolean(Text.trimmed() == QLatin1String("1"));
        } else if (V) {
            // QString's conversion uses the C locale, so the decimal point is read the same way
            // whatever the user's settings are. A cell with neither a type nor a value skips this
            // branch and stays blank.
            bool Ok = false;
            const double n = Text.toDouble(&Ok);
            if (!Ok)
                Fault(QStringLiteral("the cell %1 of \"%2\" holds no number")
                          .arg(CellReference(Row, Col), Sheet.Name()));
            // The file stores a date as a plain number, and only the cell's format tells them
            // apart. With "yyyy-mm-dd" the number 45292 becomes a date serial; with "0.00" it
            // stays a number.
            const bool IsDate = Style >= 0 && size_t(Style) < FDateFormats.size() && FDateFormats[size_t(Style)];
            Value = IsDate ? TXLValue::DateSerial(n) : TXLValue(n);
        }
        const pugi::xml_node F = c.child("f");
        const char* Formula = F.text().get();
        if (F && *Formula) {
            // The cached result goes with the formula. A date result is handed over as its bare
            // number, while the cell's format, set above, still says that it is a date.
            TXLValue Result = Value;
            if (Result.Kind() == TXLValueKind::Date)
                Result = TXLValue(Result.Number());
            Cell.Value = TXLValue::Formula(FormulaText(Col, Formula), Result);
        } else {
            // A cell of a shared formula other than its first keeps its value.
            Cell.Value = Value;
        }
    }

    // The formula as the model holds it (with its "="). The rows of a
    // table column mostly repeat one formula: the text of the column's last
    // one is shared, so a long table keeps each such formula once.
    QString FormulaText(int Col, const char* Formula)
    {
        // The entry is made empty at a column's first formula. Its empty source matches nothing,
        // as ReadCell passes only formulas with text. The map is not cleared between sheets, which
        // does no harm because the source is compared each time. Returning the same QString shares
        // its data instead of copying it.
        TLastFormula& Last = FLastFormula[Col];
        if (Last.Source == Formula)
            return Last.Text;
        const QString Text = QString::fromUtf8(Formula);
        Last.Source = Formula;
        Last.Text = Text.startsWith(u'=') ? Text : u'=' + Text;
        return Last.Text;
    }

    void ReadValidation(const pugi::xml_node& v, TWorksheet& Sheet)
    {
        static const std::pair<const char*, TXLSValidationType> Types[] = {
            {"whole", xvtWholeNumber}, {"decimal", xvtDecimal}, {"list", xvtList}, {"date", xvtDate},
            {"time", xvtTime}, {"textLength", xvtTextLength}, {"custom", xvtCustom}};
        // Filled once with everything but the range. A type that is not in the table leaves
        // Base.Type at its default.
        TXLValidation Base;
        const std::string_view Type = v.attribute("type").value();
        for (const auto& [Name, Value] : Types)
            if (Type == Name)
                Base.Type = Value;
        if (Base.Type == xvtList)
            Base.Source = ReaderText(v.child("formula1"));
        Base.IgnoreEmpty = ReaderOn(v, "allowBlank", false);
        Base.ShowInput = ReaderOn(v, "showInputMessage", false);
        Base.ShowError = ReaderOn(v, "showErrorMessage", false);
        // The format's flag hides the drop-down.
        Base.InCellDropDown = !ReaderOn(v, "showDropDown", false);
        Base.PromptTitle = Str(v.attribute("promptTitle"));
        Base.Prompt = Str(v.attribute("prompt"));
        Base.ErrorTitle = Str(v.attribute("errorTitle"));
        Base.ErrorText = Str(v.attribute("error"));
        // The model holds one range for each validation, so "A1:A5 C1" becomes two entries with
        // the same rules. An empty list of ranges adds none.
        for (const TXLRange& r : ReaderRanges(Str(v.attribute("sqref")))) {
            TXLValidation One = Base;
            One.Range = r;
            Sheet.Validations().append(One);
        }
    }

    void ReadConditionalFormat(const pugi::xml_node& cf, TWorksheet& Sheet)
    {
        // The ranges belong to the element around the rules, so every rule kept from it gets the
        // same list.
        const QList<TXLRange> Ranges = ReaderRanges(Str(cf.attribute("sqref")));
        static const std::pair<const char*, TXLConditionOperator> Operators[] = {
            {"equal", TXLConditionOperator::Equal}, {"notEqual", TXLConditionOperator::NotEqual},
            {"greaterThan", TXLConditionOperator::Greater}, {"lessThan", TXLConditionOperator::Less},
            {"greaterThanOrEqual", TXLConditionOperator::GreaterOrEqual},
            {"lessThanOrEqual", TXLConditionOperator::LessOrEqual}};
        for (pugi::xml_node Rule : cf.children("cfRule")) {
            TXLConditionalFormat f;
            const std::string_view Type = Rule.attribute("type").value();
            if (Type == "expression")
                f.Kind = TXLConditionKind::Formula;
            else if (Type != "cellIs")
                continue; // rules the writer does not make are left out
            const std::string_view Op = Rule.attribute("operator").value();
            for (const auto& [Name, Value] : Operators)
                if (Op == Name)
                    f.Operator = Value;
            f.Value = ReaderText(Rule.child("formula"));
            // Without the attribute the number is -1, which fits no entry, and the rule keeps an
            // empty format.
            const int Dxf = AttrInt(Rule, "dxfId", -1);
            if (Dxf >= 0 && size_t(Dxf) < FDifferential.size())
                f.Format = FDifferential[size_t(Dxf)];
            f.Ranges = Ranges;
            Sheet.ConditionalFormats().append(f);
        }
    }

    // A sheet's print area ("'Sheet'!$A$1:$H$20") or print titles
    // ("'Sheet'!$1:$3", "'Sheet'!$A:$B", or both joined by a comma).
    static void ReadPrintName(const QString& Name, const QString& RefersTo, TXLPageSetup& p)
    {
        // Print titles can name rows and columns together, so each part after the comma is handled
        // separately and fills its own pair of fields.
        const auto Parts = RefersTo.split(u',');
        for (const QString& Part : Parts) {
            // Drops the sheet name and the dollar signs: "'Sheet'!$1:$3" leaves "1:3". Without a
            // "!" the search gives -1, and adding 1 keeps the whole text. The name is not needed,
            // as localSheetId has already chosen the sheet.
            const QString Ref = Part.mid(Part.lastIndexOf(u'!') + 1).remove(u'$');
            if (Name.compare(QLatin1String("_xlnm.Print_Area"), Qt::CaseInsensitive) == 0) {
                TXLRange r;
                if (ReaderRange(Ref, r))
                    p.PrintArea = r;
                continue;
            }
            if (Name.compare(QLatin1String("_xlnm.Print_Titles"), Qt::CaseInsensitive) != 0)
                continue;
            const QStringList Ends = Ref.split(u':');
            if (Ends.size() != 2)
                continue;
            bool RowsOk = false, LastOk = false;
            // Two plain numbers are rows: "1:3" gives title rows 1 to 3. Letters fail this
            // conversion and go on to the column test.
            const int First = Ends[0].toInt(&RowsOk), Last = Ends[1].toInt(&LastOk);
            if (RowsOk && LastOk && First >= 1 && Last >= First && Last <= ReaderMaxRow) {
                p.PrintTitleFirstRow = First;
                p.PrintTitleLastRow = Last;
                continue;
            }
            int Row = 0, FirstCol = 0, LastCol = 0;
            // A row number is appended so that ReaderCell can read a bare column: "A:B" is tested
            // as "A1" and "B1" and gives columns 1 and 2. Parts that fit neither form are dropped
            // without a fault.
            if (ReaderCell(Ends[0] + u'1', Row, FirstCol) && ReaderCell(Ends[1] + u'1', Row, LastCol)
                && LastCol >= FirstCol) {
                p.PrintTitleFirstColumn = FirstCol;
                p.PrintTitleLastColumn = LastCol;
            }
        }
    }

    void ReadPageSetup(const pugi::xml_node& Root, TXLPageSetup& p)
    {
        if (pugi::xml_node m = Root.child("pageMargins")) {
            // -1 means that the file states no such margin; 0 cannot serve for that, because it is
            // a valid margin.
            p.MarginLeft = AttrDouble(m, "left", -1);
            p.MarginRight = AttrDouble(m, "right", -1);
            p.MarginTop = AttrDouble(m, "top", -1);
            p.MarginBottom = AttrDouble(m, "bottom", -1);
            p.MarginHeader = AttrDouble(m, "header", -1);
            p.MarginFooter = AttrDouble(m, "footer", -1);
        }
        if (pugi::xml_node s = Root.child("pageSetup")) {
            p.Landscape = std::string_view(s.attribute("orientation").value()) == "landscape";
            p.PaperSize = std::max(AttrInt(s, "paperSize", 0), 0);
            p.PrintScale = std::clamp(AttrInt(s, "scale", 100), 10, 400);
            // 0 is allowed and has a meaning in the format: as many pages as needed in that
            // direction. A missing attribute means one page.
            p.PagesWide = std::max(AttrInt(s, "fitToWidth", 1), 0);
            p.PagesTall = std::max(AttrInt(s, "fitToHeight", 1), 0);
            p.HorizontalDpi = std::max(AttrInt(s, "horizontalDpi", 0), 0);
            p.VerticalDpi = std::max(AttrInt(s, "verticalDpi", 0), 0);
        }
        // This switch is kept under the sheet's properties and not in "pageSetup", so it is read
        // even when that element is absent. If it is missing too, the result is false.
        p.FitToPage = ReaderOn(Root.child("sheetPr").child("pageSetUpPr"), "fitToPage", false);
        if (pugi::xml_node h = Root.child("headerFooter")) {
            p.Header = ReaderText(h.child("oddHeader"));
            p.Footer = ReaderText(h.child("oddFooter"));
            p.HeaderFooterScaleWithDoc = ReaderOn(h, "scaleWithDoc", true);
            p.HeaderFooterAlignWithMargins = ReaderOn(h, "alignWithMargins", true);
        }
    }

    void ReadComments(const QString& PartName, TWorksheet& Sheet)
    {
        // A relationship to a comments part that does not exist is tolerated, unlike one to a
        // table.
        const auto Doc = Part(PartName, false);
        if (!Doc)
            return;
        for (pugi::xml_node c : LocalChild(Doc->document_element(), "commentList").children("comment")) {
            int Row = 0, Col = 0;
            if (!ReaderCell(Str(c.attribute("ref")), Row, Col))
                Fault(QStringLiteral("a comment of \"%1\" has no cell").arg(Sheet.Name()));
            TXLSXiSharedString s;
            s.LoadTextFromXML(c.child("text"));
            // Only the joined text is kept; the formatting of its runs has no place in the model.
            Sheet.SetComment(Row, Col, s.PlainText());
        }
    }

    void ReadTable(const QString& PartName, TWorksheet& Sheet)
    {
        // Required, because a sheet that refers to a table without having it is not complete. The
        // test of Root below must come first, as the range is read from its attribute.
        const auto Doc = Part(PartName, true);
        const pugi::xml_node Root = LocalChild(*Doc, "table");
        TXLTable t;
        if (!Root || !ReaderRange(Str(Root.attribute("ref")), t.Range))
            Fault(QStringLiteral("the table \"%1\" has no range").arg(PartName));
        t.Name = Str(Root.attribute("name"));
        if (t.Name.isEmpty())
            t.Name = Str(Root.attribute("displayName"));
        t.TotalRow = AttrInt(Root, "totalsRowCount", 0) > 0;
        static const std::pair<const char*, TXLTotalFunction> Functions[] = {
            {"sum", TXLTotalFunction::Sum}, {"average", TXLTotalFunction::Average},
            {"count", TXLTotalFunction::Count}, {"countNums", TXLTotalFunction::CountNums},
            {"max", TXLTotalFunction::Max}, {"min", TXLTotalFunction::Min},
            {"stdDev", TXLTotalFunction::StdDev}, {"var", TXLTotalFunction::Var}};
        for (pugi::xml_node c : Root.child("tableColumns").children("tableColumn")) {
            TXLTableColumn Col;
            Col.Name = Str(c.attribute("name"));
            Col.Formula = ReaderText(c.child("calculatedColumnFormula"));
            // A function that is not in the table, or none at all, leaves the column's default.
            const std::string_view f = c.attribute("totalsRowFunction").value();
            for (const auto& [Name, Value] : Functions)
                if (f == Name)
                    Col.TotalFunction = Value;
            Col.TotalLabel = Str(c.attribute("totalsRowLabel"));
            t.Columns.append(Col);
        }
        // A table at B2:D10 covers 4 - 2 + 1 = 3 columns and must describe exactly three. Columns
        // are matched to cells by position, so any other count would leave cells without a column
        // or columns without cells.
        if (t.Columns.size() != t.Range.Right - t.Range.Left + 1)
            Fault(QStringLiteral("the table \"%1\" does not have a column for each of its cells").arg(t.Name));
        const QString Style = Str(Root.child("tableStyleInfo").attribute("name"));
        // The prefix has 16 characters, so "TableStyleMedium9" leaves "9". Text that is no number
        // converts to 0 and is raised to 1. Styles of the other families keep the default number.
        if (Style.startsWith(QLatin1String("TableStyleMedium")))
            t.StyleNumber = std::clamp(Style.mid(16).toInt(), 1, 28);
        Sheet.Tables().append(t);
    }

    // The package and the book are held by reference and must live as long as the reader.
    const TXLSXiPackage& FPackage;
    TWorkbook& FBook;
    // May be empty; a sheet is then parsed from the package.
    TWorkbookParts FParsed;
    TXLSXiTheme FTheme;
    static constexpr int ReaderThemeColours = 12;
    TColor FThemeColours[ReaderThemeColours] = {clNone, clNone, clNone, clNone, clNone, clNone,
                                                 clNone, clNone, clNone, clNone, clNone, clNone};
    QHash<int, QString> FNumFmts;
    std::vector<Font> FFonts;
    std::vector<Fill> FFills;
    std::vector<Border> FBorders;
    std::vector<int> FCellFormats;
    // Runs parallel to FCellFormats: the same index gives a style's format and whether it shows a
    // date. Add to both or to neither.
    std::vector<bool> FDateFormats;
    std::vector<TXLCellFormat> FDifferential;
    std::vector<TXLValue> FStrings;
    struct TLastFormula
    {
        std::string Source;
        QString Text;
    };
    // By column number, the last formula met there and its text in the model's form.
    std::unordered_map<int, TLastFormula> FLastFormula;
    QString FDefaultFont;
    double FDefaultSize = 0;
};

QString ReaderFileLabel(const QString& FileName)
{
    return FileName.isEmpty() ? QStringLiteral("The workbook")
                              : QStringLiteral("The workbook \"%1\"").arg(FileName);
}

} // namespace

void ReadWorkbookBytes(TWorkbook& Book, const QByteArray& Bytes, const QString& FileName)
{
    // The opened package is a temporary that lives until the call returns, which is long enough
    // for the reader's reference to it. The catch below is for Open itself; faults in parts read
    // later are dealt with inside ReadWorkbookPackage.
    try {
        // Parts are inflated as the reader comes to them: a file that fails
        // early costs only what was read before.
        ReadWorkbookPackage(Book, TXLSXiPackage::Open(Bytes), FileName);
    } catch (const EkrXLSXPackageError& E) {
        throw EkrXLSError(QStringLiteral("%1 cannot be opened: %2")
                              .arg(ReaderFileLabel(FileName), QString::fromStdString(E.what()))
                              .toStdString());
    }
}

void ReadWorkbookPackage(TWorkbook& Book, const TXLSXiPackage& Package, const QString& FileName,
                         const TWorkbookParts& Parsed)
{
    // The file is read into a separate workbook. If anything throws, this one is discarded and the
    // caller's Book still holds what it held before.
    TWorkbook Read;
    try {
        WorkbookReader(Package, Read, Parsed).Read();
    } catch (const EkrXLSXPackageError& E) {
        throw EkrXLSError(QStringLiteral("%1 cannot be opened: %2")
                              .arg(ReaderFileLabel(FileName), QString::fromStdString(E.what()))
                              .toStdString());
    } catch (const ReaderFault& F) {
        // The reader's own reasons end without punctuation, so the message adds the full stop; the
        // texts of package errors are passed on without one.
        throw EkrXLSError(QStringLiteral("%1 cannot be opened: %2.")
                              .arg(ReaderFileLabel(FileName), F.Reason)
                              .toStdString());
    } catch (const std::out_of_range& E) {
        // Also turns a range error thrown by a call made during the read into the one exception
        // type that callers expect.
        throw EkrXLSError(QStringLiteral("%1 cannot be opened: %2.")
                              .arg(ReaderFileLabel(FileName), QString::fromStdString(E.what()))
                              .toStdString());
    }
    // Reached only after a complete read, and the single place where the caller's workbook
    // changes.
    Book.TakeFrom(Read);
}

void ReadWorkbookFile(TWorkbook& Book, const QString& FileName)
{
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly))
        throw EkrXLSError(QStringLiteral("%1 cannot be opened: %2.")
                              .arg(ReaderFileLabel(FileName), File.errorString())
                              .toStdString());
    // The size is tested before the contents are loaded, so a file over the limit is refused
    // without taking up its size in memory.
    if (File.size() > TXLSXiPackage::MaxTotalBytes)
        throw EkrXLSError(QStringLiteral("%1 cannot be opened: it is too large.")
                              .arg(ReaderFileLabel(FileName))
                              .toStdString());
    ReadWorkbookBytes(Book, File.readAll(), FileName);
}

void OpenWorkbookFile(TkrXLSEngine& Engine, const QString& FileName)
{
    // The engine's present workbook is replaced on success and kept when the file cannot be read.
    ReadWorkbookFile(Engine.Workbook(), FileName);
}

} // namespace kr
