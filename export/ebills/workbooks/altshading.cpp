/*
 * Fixed lookups from a shading and a table kind, or a band, to a fill, with no shared state. The
 * shading is decided first, and the kind or band counts only in colour. What finds no colour ends
 * as white, or as an empty theme fill.
 */
#include "export/ebills/workbooks/altshading.h"

#include <array>

namespace kr::ebills {
namespace {

constexpr uint32_t White = 0xFFFFFF, HeaderGrey = 0xA6A6A6, LightGrey = 0xD9D9D9;

} // namespace

uint32_t AltHeaderRGB(TAltShading Shading, int32_t Kind)
{
    static constexpr std::array<uint32_t, 9> Colours = {0xD99594, 0xC2D69B, 0xFABF8F, 0x92CDDC, 0xB2A1C7,
                                                        0xDAEEF3, 0xE5DFEC, 0xEAF1DD, 0xFDE9D9};
    switch (Shading) {
    // The range test must precede the cast, since a negative kind would become a huge index.
    case TAltShading::Colour: return Kind >= 0 && Kind < int32_t(Colours.size()) ? Colours[size_t(Kind)] : White;
    case TAltShading::Grey: return HeaderGrey;
    case TAltShading::None: break;
    }
    return White;
}

uint32_t AltCalculatedRGB(TAltShading Shading, int32_t Kind)
{
    // Shorter than the header table: kind 4 gives 0xE5DFEC, while kinds 5 to 8 give white.
    static constexpr std::array<uint32_t, 5> Colours = {0xF2DBDB, 0xEAF1DD, 0xFDE9D9, 0xDAEEF3, 0xE5DFEC};
    switch (Shading) {
    case TAltShading::Colour: return Kind >= 0 && Kind < int32_t(Colours.size()) ? Colours[size_t(Kind)] : White;
    case TAltShading::Grey: return LightGrey;
    case TAltShading::None: break;
    }
    return White;
}

uint32_t AltBandRGB(TAltShading Shading, TAltBand Band)
{
    switch (Shading) {
    case TAltShading::Colour:
        switch (Band) {
        case TAltBand::Totals: return 0xF2DBDB;
        case TAltBand::ChronologyHeader: return 0xDAEEF3;
        case TAltBand::PartBand: return 0xEAF1DD;
        case TAltBand::PhaseBand: return 0xE5DFEC;
        case TAltBand::PartyBand: return 0xFDE9D9;
        }
        break;
    case TAltShading::Grey: return LightGrey;
    case TAltShading::None: break;
    }
    return White;
}

TThemeFill AltCalculatedThemeFill(TAltShading Shading, int32_t Kind)
{
    switch (Shading) {
    case TAltShading::Colour: {
        // Indexed by the same kinds as the colours in AltCalculatedRGB, so keep both in step.
        static constexpr std::array<int32_t, 5> Themes = {5, 6, 9, 8, 7};
        if (Kind < 0 || Kind >= int32_t(Themes.size()))
            return {};
        return {Themes[size_t(Kind)], 0.799981688894314};
    }
    // The negative tint darkens: on a white theme colour, 255 × 0.85 is about 217, the 0xD9 of
    // LightGrey.
    case TAltShading::Grey: return {0, -0.1499984740745262};
    case TAltShading::None: break;
    }
    return {};
}

TAltShading AltShadingOf(QChar Letter)
{
    // Case matters: a small 'c' gives None.
    if (Letter == u'C')
        return TAltShading::Colour;
    if (Letter == u'G')
        return TAltShading::Grey;
    return TAltShading::None;
}

} // namespace kr::ebills
