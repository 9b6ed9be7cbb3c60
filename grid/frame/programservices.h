// The grid frames' services as the program answers them: the spelling
// checker it opened, the properties menu built from the hub's table of the
// properties each list offers, and the colour dialog.
#pragma once

#include "grid/frame/krgrid.h"

class TProgramGridFrameServices final : public TGridFrameServices
{
public:
    // Installs itself for every frame; the speller is not owned (null:
    // no live spelling).
    explicit TProgramGridFrameServices(TSpeller* Speller);
    // Puts back the services it replaced.
    ~TProgramGridFrameServices() override;
    TProgramGridFrameServices(const TProgramGridFrameServices&) = delete;
    TProgramGridFrameServices& operator=(const TProgramGridFrameServices&) = delete;

    // One entry per property the list offers, with the property's picture:
    // for a row it runs the frame's property command on the selection and
    // is checked when the property is on for the row; for the filter row
    // (no row) it toggles that property in the frame's property filter.
    // Properties whose command the frame hides are left out.
    void GetPropertiesMenu(TkrGrid& Frame, QMenu*& Menu, TkrDataType DataType, TkrObj* Row) override;
    TSpeller* Speller() override { return FSpeller; }
    TColor PickColour(TColor Colour) override;

private:
    TSpeller* FSpeller;
    TGridFrameServices* FPrevious;
};
