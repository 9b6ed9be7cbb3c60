// The colours of the alternative Precedent S layout, in its three
// shadings, as #RRGGBB values: one table for the print version's RTF
// tables, the filler's cells and the shipped workbooks' header rows.
//
// A table kind is the small number by which a table writer asks for its
// colour: 0 legal team, 1 funding and parts, 2 summarily assessed costs,
// 3 detailed bill, 4 budget comparison, 5 summary by phase, 6 summary by
// task, 7 summary by part, 8 summary of communications.
#pragma once

#include <QtCore/QChar>

#include <cstdint>

namespace kr::ebills {

enum class TAltShading { Colour, Grey, None };

// The single colours, each of one band or block.
enum class TAltBand {
    Totals,           // the Total Bill block of the three main summaries
    ChronologyHeader, // the heading row of the master chronology
    PartBand,         // part band rows of the detailed bill
    PhaseBand,        // phase band rows of the detailed bill
    PartyBand,        // external-party band rows of the detailed bill
};

// The colour of a header row by table kind; a kind outside 0 to 8 is
// white in colour and grey like the others in grey.
uint32_t AltHeaderRGB(TAltShading Shading, int32_t Kind);
// The colour of a calculated column (funding, summarily assessed costs,
// budget comparison and the detailed bill ask for it).
uint32_t AltCalculatedRGB(TAltShading Shading, int32_t Kind);
uint32_t AltBandRGB(TAltShading Shading, TAltBand Band);

// The task band rows of the alternative summary by task keep this colour
// in every shading.
inline constexpr uint32_t AltTaskBandRGB = 0xDAEEF3;

// A workbook theme colour with a tint, the filler's fill of a calculated
// cell; a theme of -1 is no fill. The filler adds no fill of its own, so
// the first-generation workbooks carry each one it asks for.
struct TThemeFill
{
    int32_t Theme = -1;
    double Tint = 0;
};
// The standard layout's fill, for every table kind.
inline constexpr TThemeFill StandardCalculatedFill{7, 0.799981688894314};
// The alternative layout's: the table's own theme colour lightened in
// colour (kinds 0 to 4 only), a grey for every kind, none without shading.
TThemeFill AltCalculatedThemeFill(TAltShading Shading, int32_t Kind);

// 'C', 'G' or 'N', the letter the shipped workbooks are named by; any
// other letter is no shading.
TAltShading AltShadingOf(QChar Letter);

// #RRGGBB as the writers' colour value, which holds blue in its high byte.
constexpr uint32_t ColourFromRGB(uint32_t RGB)
{
    return ((RGB >> 16) & 0xFF) | (RGB & 0xFF00) | ((RGB & 0xFF) << 16);
}

} // namespace kr::ebills
