// The built-in cell styles by their ECMA-376 ids, and the one table of
// redefinitions the budget, breakdown and e-bill workbooks share.
#include "writers/workbook.h"

namespace kr {
namespace {

// Packs red into the lowest byte and blue into the third: Rgb(0, 51, 102) becomes 0x663300.
// Nothing is masked, so each part must stay within 0 to 255 or it spills into its neighbour.
constexpr TColor Rgb(int r, int g, int b)
{
    return TColor(r | (g << 8) | (b << 16));
}

TXLBorder Line(TXLSLineType Type, TColor Colour)
{
    return TXLBorder{Type, Colour};
}

// Sets the id and font colour alone; the other members keep the defaults of TXLBuiltInStyle.
// Filled builds on this.
TXLBuiltInStyle Font(int Id, TColor Colour)
{
    TXLBuiltInStyle s;
    s.BuiltInId = Id;
    s.FontColour = Colour;
    return s;
}

TXLBuiltInStyle Filled(int Id, TColor Font, TColor Fill)
{
    // The parameter Font hides the function of that name here, hence the qualified call.
    TXLBuiltInStyle s = kr::Font(Id, Font);
    s.FillColour = Fill;
    return s;
}

// Takes the style by value and returns it, so the helpers can be nested around one another in a
// single expression and no caller's style changes.
TXLBuiltInStyle Boxed(TXLBuiltInStyle s, TXLSLineType Type, TColor Colour)
{
    s.Left = s.Right = s.Top = s.Bottom = Line(Type, Colour);
    return s;
}

TXLBuiltInStyle NumberFormat(int Id, const QString& Format)
{
    TXLBuiltInStyle s;
    s.BuiltInId = Id;
    s.NumberFormat = Format;
    return s;
}

TXLBuiltInStyle Arial10(TXLBuiltInStyle s)
{
    s.FontName = QStringLiteral("Arial");
    s.FontSize = 10;
    s.FontFamily = 0;
    return s;
}

// Gives 47 styles, each id once: the 24 accents first, tint by tint, then the rest. Ids without an
// entry, such as Normal (0) and Percent (5), are not redefined.
QList<TXLBuiltInStyle> MakeStandardBuiltInStyles()
{
    const TColor Black = Rgb(0, 0, 0), White = Rgb(255, 255, 255);
    // Per accent: the fills of the 20 %, 40 % and 60 % tints and the full
    // accent.
    const TColor AccentFills[6][4] = {
        {Rgb(204, 204, 255), Rgb(153, 204, 255), Rgb(0, 102, 204), Rgb(51, 51, 153)},
        {Rgb(255, 153, 204), Rgb(255, 128, 128), Rgb(255, 128, 128), Rgb(255, 0, 0)},
        {Rgb(204, 255, 204), Rgb(0, 255, 0), Rgb(0, 255, 0), Rgb(51, 153, 102)},
        {Rgb(204, 153, 255), Rgb(204, 153, 255), Rgb(128, 0, 128), Rgb(128, 0, 128)},
        {Rgb(204, 255, 255), Rgb(153, 204, 255), Rgb(51, 204, 204), Rgb(51, 204, 204)},
        {Rgb(255, 204, 153), Rgb(255, 204, 0), Rgb(255, 153, 0), Rgb(255, 102, 0)},
    };
    QList<TXLBuiltInStyle> List;
    // Accent n has id 29 + 4 (n - 1); its 20 %, 40 % and 60 % tints follow.
    for (int Tint = 0; Tint < 4; ++Tint)
        for (int a = 0; a < 6; ++a) {
            // The table's column order differs from the id order: the full accent is the last
            // column but has the lowest id of its group. For a = 2 and Tint = 1 the id is 29 + 8 +
            // 2 = 39, which BuiltInStyleName calls "40% - Accent3".
            const int Id = 29 + 4 * a + (Tint == 3 ? 0 : Tint + 1);
            // Black text on the two lighter tints, white on the 60 % tint and the full accent.
            List.append(Filled(Id, Tint < 2 ? Black : White, AccentFills[a][Tint]));
        }
    const QString Comma = QStringLiteral("_-* #,##0.00_-;\\-* #,##0.00_-;_-* \"-\"??_-;_-@_-");
    const QString Comma0 = QStringLiteral("_-* #,##0_-;\\-* #,##0_-;_-* \"-\"_-;_-@_-");
    const TColor Navy = Rgb(0, 51, 102);
    TXLBuiltInStyle Heading1 = Font(16, Navy), Heading2 = Font(17, Navy), Heading3 = Font(18, Navy);
    Heading1.Bottom = Line(xltThick, Rgb(51, 51, 153));
    Heading2.Bottom = Line(xltThick, Rgb(192, 192, 192));
    Heading3.Bottom = Line(xltMedium, Rgb(0, 102, 204));
    TXLBuiltInStyle Linked = Font(24, Rgb(255, 153, 0));
    Linked.Bottom = Line(xltDouble, Rgb(255, 153, 0));
    TXLBuiltInStyle Total = Font(25, Black);
    Total.Top = Line(xltThin, Rgb(51, 51, 153));
    Total.Bottom = Line(xltDouble, Rgb(51, 51, 153));
    TXLBuiltInStyle Note = Boxed(Arial10(Filled(10, clNone, Rgb(255, 255, 204))), xltThin,
                                 Rgb(192, 192, 192));
    // Note has no font colour of its own: clNone goes in through Filled, and this flag, which none
    // of the helpers sets, marks the colour as automatic.
    Note.AutomaticFontColour = true;
    List << Filled(27, Rgb(128, 0, 128), Rgb(255, 153, 204))                           // Bad
         << Boxed(Filled(22, Rgb(255, 153, 0), Rgb(192, 192, 192)), xltThin, Rgb(128, 128, 128))
         << Boxed(Filled(23, White, Rgb(150, 150, 150)), xltDouble, Rgb(51, 51, 51)) // Check Cell
         << NumberFormat(3, Comma) << NumberFormat(6, Comma0) << NumberFormat(4, Comma)
         << NumberFormat(7, Comma0) << Font(53, Rgb(128, 128, 128))                    // Explanatory
         << Arial10(Font(9, Rgb(128, 0, 128)))                                         // Followed
         << Filled(26, Rgb(0, 128, 0), Rgb(204, 255, 204))                             // Good
         << Heading1 << Heading2 << Heading3 << Font(19, Navy)
         << Arial10(Font(8, Rgb(0, 0, 255)))                                           // Hyperlink
         << Boxed(Filled(20, Rgb(51, 51, 153), Rgb(255, 204, 153)), xltThin, Rgb(128, 128, 128))
         << Linked << Filled(28, Rgb(153, 51, 0), Rgb(255, 255, 153)) << Note          // Neutral, Note
         << Boxed(Filled(21, Rgb(51, 51, 51), Rgb(192, 192, 192)), xltThin, Rgb(51, 51, 51))
         << Font(15, Navy) << Total << Font(11, Rgb(255, 0, 0));                       // Title, Warning
    return List;
}

// The statements' workbooks (N260A/N260B, fixed costs) keep the same
// colours, borders and formats, but their links and notes keep the
// workbook's font, with 10 points.
QList<TXLBuiltInStyle> MakeStatementBuiltInStyles()
{
    // Starts from a fresh list of its own, so the edits below never reach the one
    // StandardBuiltInStyles hands out.
    QList<TXLBuiltInStyle> List = MakeStandardBuiltInStyles();
    for (TXLBuiltInStyle& s : List) {
        // Hyperlink and Note: undoes the name and family set by Arial10 but leaves its size of 10.
        if (s.BuiltInId == 8 || s.BuiltInId == 10) {
            s.FontName.clear();
            s.FontFamily = -1;
            s.AutomaticFontColour = false;
        } else if (s.BuiltInId == 9) {
            // Followed Hyperlink has just its family reset; name and size stay as Arial10 set
            // them.
            s.FontFamily = -1;
        }
    }
    return List;
}

} // namespace

QString BuiltInStyleName(int BuiltInId)
{
    // The position in the table is the id, 0 to 28, so an entry put in or taken out would rename
    // every style after it.
    static const char* const Names[] = {
        "Normal", "RowLevel_1", "ColLevel_1", "Comma", "Currency", "Percent", "Comma [0]",
        "Currency [0]", "Hyperlink", "Followed Hyperlink", "Note", "Warning Text", "Emphasis 1",
        "Emphasis 2", "Emphasis 3", "Title", "Heading 1", "Heading 2", "Heading 3", "Heading 4",
        "Input", "Output", "Calculation", "Check Cell", "Linked Cell", "Total", "Good", "Bad",
        "Neutral"};
    if (BuiltInId >= 0 && BuiltInId < int(std::size(Names)))
        return QString::fromLatin1(Names[BuiltInId]);
    if (BuiltInId >= 29 && BuiltInId <= 52) {
        // Reverses the id arithmetic of MakeStandardBuiltInStyles: 44 is 15 past 29, so accent 15
        // / 4 + 1 = 4 and tint 15 % 4 = 3, "60% - Accent4". Remainder 0 is the full accent,
        // without a prefix.
        const int Accent = (BuiltInId - 29) / 4 + 1, Tint = (BuiltInId - 29) % 4;
        static const char* const Tints[] = {"", "20% - ", "40% - ", "60% - "};
        return QString::fromLatin1(Tints[Tint]) + QStringLiteral("Accent%1").arg(Accent);
    }
    // Any id not covered, negative ones included, gives a null string.
    return BuiltInId == 53 ? QStringLiteral("Explanatory Text") : QString();
}

const QList<TXLBuiltInStyle>& StandardBuiltInStyles()
{
    // Built on the first call and kept to the program's end, so callers may hold on to the
    // reference.
    static const QList<TXLBuiltInStyle> List = MakeStandardBuiltInStyles();
    return List;
}

} // namespace kr

namespace kr {

const QList<TXLBuiltInStyle>& StatementBuiltInStyles()
{
    static const QList<TXLBuiltInStyle> List = MakeStatementBuiltInStyles();
    return List;
}

} // namespace kr
