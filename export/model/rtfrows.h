// Table rows told as their documents describe them: each cell by its right
// edge, the sides that carry the thin rule, its alignment, keep and merge,
// and what stands in it; the row by its left offset, height and keep. The
// legal-aid forms and case plans write every table from such rows.
#pragma once

#include "writers/rtftypes.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <initializer_list>

class TkrRTFEngine;

// One cell of a row: its right edge, the sides that carry the thin rule,
// and what stands in it.
struct TClaimCell
{
    enum TSides : uint8_t { sNone = 0, sL = 1, sR = 2, sT = 4, sB = 8, sBox = 15 };

    int32_t Edge = 0;
    uint8_t Sides = sNone;
    TRTFText Text;
    // A cell written with EmptyCell rather than an empty text.
    bool Empty = false;
    TParagraphAlignment Align = paLeft;
    TVerticalAlignment VAlign = vaTop;
    TMergeType Merge = mtNone;
    TParagraphKeep Keep = pkNone;
    // Annotation lines of the cell's text (data text; escaped when written).
    const QStringList* Notes = nullptr;
    // The cell's background: a colour lightened to Percent of its strength
    // (0 or 100: the colour itself); white leaves the cell unshaded.
    TColor Shade = 0xFFFFFF;
    int32_t ShadePercent = 0;
};

// The options of a row: left offset, height (negative: exact), keep and
// the header-row mark.
struct TClaimRow
{
    int32_t Left = 0;
    int32_t Height = 0;
    TParagraphKeep Keep = pkNone;
    bool Header = false;
};

namespace kr {
// One row into W (nothing without a writer): the cells' definitions, their
// contents, then the row. Cells use Padding twips.
void WriteRow(TkrRTFEngine* W, const TClaimRow& Options, const QList<TClaimCell>& Cells, int32_t Padding = 100);
} // namespace kr

// Cell makers for the row tables.
namespace kr::claimcell {
// RTF the program wrote (the document's own wording).
TRTFText F(const char* Rtf);
TRTFText F(const QString& Rtf);
// Data text, escaped.
TRTFText D(const QString& Text);
TClaimCell Cell(int32_t Edge, uint8_t Sides, const TRTFText& Text, TParagraphAlignment Align = paLeft);
TClaimCell Text(int32_t Edge, uint8_t Sides, const char* Rtf, TParagraphAlignment Align = paLeft);
TClaimCell Empty(int32_t Edge, uint8_t Sides = TClaimCell::sNone);
TClaimCell Space(int32_t Edge, uint8_t Sides = TClaimCell::sNone);
TClaimCell Valign(TClaimCell C, TVerticalAlignment V);
// C on a background of Colour at Percent of its strength.
TClaimCell Shaded(TClaimCell C, TColor Colour, int32_t Percent);
} // namespace kr::claimcell
