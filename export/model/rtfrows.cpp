/*
 * Turns described cells into calls on the RTF writer, and offers small makers that build those
 * descriptions. The makers pass cells by value, so they nest, as in Shaded(Valign(Text(...), V),
 * Colour, Percent), and nothing is written until WriteRow gets the finished list.
 */
#include "export/model/rtfrows.h"

#include "export/model/notelines.h"
#include "writers/rtfengine.h"

namespace {

// Zero marks a side that has the rule, so a side without one needs -1.
constexpr int32_t ThinRule = 0;
constexpr int32_t NoRule = -1;
// Must equal the default Shade of TClaimCell, which is how WriteRow knows an unshaded cell.
constexpr TColor White = 0xFFFFFF;

} // namespace

void kr::WriteRow(TkrRTFEngine* W, const TClaimRow& Options, const QList<TClaimCell>& Cells, int32_t Padding)
{
    if (!W)
        return;
    // Sides 5 is sL + sT: left and top give 0, right and bottom give -1.
    auto Side = [](uint8_t Sides, uint8_t One) { return (Sides & One) ? ThinRule : NoRule; };
    // All definitions go out before the first content, as RTF expects a row's cell layout ahead of
    // its text. The last argument is Padding for a white cell and ShadePercent for a coloured one.
    for (const TClaimCell& C : Cells)
        W->CellDef(C.Edge, Side(C.Sides, TClaimCell::sL), Side(C.Sides, TClaimCell::sR),
                   Side(C.Sides, TClaimCell::sT), Side(C.Sides, TClaimCell::sB), C.Merge, C.VAlign, 0, -1,
                   C.Shade, C.Shade == White ? Padding : C.ShadePercent);
    for (const TClaimCell& C : Cells) {
        if (C.Empty) {
            W->EmptyCell();
            continue;
        }
        // The lines go in as fragments, so they must already be escaped. Null and empty Notes both
        // reach the writer as a null pointer.
        const TRTFLines Notes = kr::NoteLinesRTF(C.Notes);
        W->CellContents(C.Text, C.Keep, C.Align, Notes.isEmpty() ? nullptr : &Notes);
    }
    W->MakeRow(Options.Left, Options.Height, Options.Header, Options.Keep, -1);
}

namespace kr::claimcell {

TRTFText F(const char* Rtf) { return TRTFText::Fragment(QString::fromUtf8(Rtf)); }
TRTFText F(const QString& Rtf) { return TRTFText::Fragment(Rtf); }
TRTFText D(const QString& Text) { return TRTFText::Plain(Text); }

TClaimCell Cell(int32_t Edge, uint8_t Sides, const TRTFText& Text, TParagraphAlignment Align)
{
    TClaimCell C;
    C.Edge = Edge;
    C.Sides = Sides;
    C.Text = Text;
    C.Align = Align;
    return C;
}

TClaimCell Text(int32_t Edge, uint8_t Sides, const char* Rtf, TParagraphAlignment Align)
{
    return Cell(Edge, Sides, F(Rtf), Align);
}

// The cell keeps its Sides, so its rules are still drawn.
TClaimCell Empty(int32_t Edge, uint8_t Sides)
{
    TClaimCell C = Cell(Edge, Sides, TRTFText());
    C.Empty = true;
    return C;
}

// Unlike Empty, this goes through CellContents, with a single space as its text.
TClaimCell Space(int32_t Edge, uint8_t Sides) { return Cell(Edge, Sides, F(" ")); }

TClaimCell Valign(TClaimCell C, TVerticalAlignment V)
{
    C.VAlign = V;
    return C;
}

TClaimCell Shaded(TClaimCell C, TColor Colour, int32_t Percent)
{
    C.Shade = Colour;
    C.ShadePercent = Percent;
    return C;
}

} // namespace kr::claimcell
