/*
 * Copies borders and cells field by field and switches on a cell's four borders. A full copy takes
 * the text and leaves the rest to AssignProperties, which passes the borders down through
 * TmeBorders to each TmeBorder.
 */
#include "writers/exportcell.h"

void TmeBorder::Assign(const TmeBorder& Source)
{
    FWidth = Source.FWidth;
    FColour = Source.FColour;
    FStyle = Source.FStyle;
}

void TmeBorders::Assign(const TmeBorders& Source)
{
    FLeft.Assign(Source.FLeft);
    FRight.Assign(Source.FRight);
    FTop.Assign(Source.FTop);
    FBottom.Assign(Source.FBottom);
}

void TmeCell::Assign(const TmeCell& Source)
{
    FCellText = Source.FCellText;
    AssignProperties(Source);
}

void TmeCell::AssignProperties(const TmeCell& Source)
{
    // The fields are listed by hand: one added to TmeCell is not copied until it is added here
    // too.
    FCellBorders.Assign(Source.FCellBorders);
    FVAlign = Source.FVAlign;
    FHAlign = Source.FHAlign;
    FHMerge = Source.FHMerge;
    FPadding = Source.FPadding;
    FBGColour = Source.FBGColour;
    FBGShading = Source.FBGShading;
    FKeep = Source.FKeep;
    FHeight = Source.FHeight;
    FFormat = Source.FFormat;
    FWrapText = Source.FWrapText;
    FFontName = Source.FFontName;
    FFontSize = Source.FFontSize;
    FBold = Source.FBold;
    FItalic = Source.FItalic;
}

void TmeCell::AllBorders()
{
    FCellBorders.Left().SetWidth(1);
    FCellBorders.Right().SetWidth(1);
    FCellBorders.Top().SetWidth(1);
    FCellBorders.Bottom().SetWidth(1);
}
