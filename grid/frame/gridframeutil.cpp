/*
 * Gives the frame's sources access to the hub and the options, converts fonts between stored and
 * Qt form, and keeps the data-changed flag over a scope.
 */
#include "grid/frame/gridframeutil.h"

#include "hub/commandhub.h"
#include "core/framework/kroptions.h"
#include "core/framework/karvell.h"
#include "core/framework/ui.h"

namespace kr {

TCommandHub* FrameHub()
{
    return dynamic_cast<TCommandHub*>(UI.operator->());
}

const TkrOptions& FrameOptions()
{
    return Karvell->Options();
}

QFont ToQFont(const TkrFont& Font)
{
    QFont F(Font.Name);
    // Qt rejects point sizes of 0 or below.
    F.setPointSize(std::max(1, Font.Size));
    F.setBold(Font.Bold);
    F.setItalic(Font.Italic);
    F.setUnderline(Font.Underline);
    F.setStrikeOut(Font.Strikeout);
    return F;
}

TkrFont FromQFont(const QFont& Font, TColor Colour)
{
    TkrFont F;
    F.Name = Font.family();
    // pointSize is -1 for a font sized in pixels; 8 is stored then.
    F.Size = Font.pointSize() > 0 ? Font.pointSize() : 8;
    F.Bold = Font.bold();
    F.Italic = Font.italic();
    F.Underline = Font.underline();
    F.Strikeout = Font.strikeOut();
    F.Color = Colour;
    return F;
}

TKeepDataChanged::TKeepDataChanged() : FWas(UI->DataChangedFlag()) {}

TKeepDataChanged::~TKeepDataChanged()
{
    UI->SetDataChangedFlag(FWas);
}

} // namespace kr
