/*
 * Gives a family of costs-budget templates one fixed font and a palette that follows a single
 * setting of the budget being exported. Both exports go through TakeColourType, which copies that
 * setting into FColourType, and the fill methods then choose by it. A fill asked for before an
 * export has taken the setting answers for the scheme of an earlier export, or for the field's
 * starting value.
 */
#include "budget/cbsimplified.h"

#include "budget/costsbudget.h"
#include "writers/rtfengine.h"

namespace {

// Red sits in the lowest byte: Rgb(255, 204, 0) gives 0x00CCFF, not 0xFFCC00.
constexpr TColor Rgb(int r, int g, int b) { return TColor(r | (g << 8) | (b << 16)); }
constexpr TColor White = Rgb(255, 255, 255);
constexpr TColor Silver = Rgb(192, 192, 192);

const QString& FontName()
{
    static const QString Name = QStringLiteral("Calibri");
    return Name;
}
constexpr int32_t FontSize = 22; // half points

} // namespace

const TkrClassInfo& TSimplifiedCBTemplate::StaticClass()
{
    static const TkrClassInfo Info{"TSimplifiedCBTemplate", &TCBTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TSimplifiedCBTemplate::ClassType() const { return StaticClass(); }

TSimplifiedCBTemplate::TSimplifiedCBTemplate(const QString& TemplateName, const QString& Group,
                                             const QString& Location, bool CLS, bool IP, bool SplitCLSIP, bool COP,
                                             bool Crim, const QString& PreviewTemplate, TGridObject* aParent)
    : TCBTemplate(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate, aParent)
{
    SetCanDoXLS(true);
}

void TSimplifiedCBTemplate::DefaultValues()
{
    TCBTemplate::DefaultValues();
    SetDefaultFontName(FontName());
    SetDefaultFontSize(FontSize);
}

// A document of another type gives null and leaves FColourType as it was.
TCostsBudget* TSimplifiedCBTemplate::TakeColourType(TExportingDocument* Doc)
{
    auto* Budget = dynamic_cast<TCostsBudget*>(Doc);
    if (Budget)
        FColourType = Budget->ColourType();
    return Budget;
}

void TSimplifiedCBTemplate::RTFExport(TExportingDocument* Doc)
{
    // This names TExportingTemplate, so an override in the direct base TCBTemplate would be passed
    // over.
    TExportingTemplate::RTFExport(Doc);
    if (!TakeColourType(Doc))
        return;
    if (TkrRTFEngine* RTF = kr::ExportRTFWriter()) {
        RTF->SetDefaultFontName(FontName());
        RTF->SetDefaultFontSize(FontSize);
    }
}

void TSimplifiedCBTemplate::XLSExport(TExportingDocument* Doc, bool) { TakeColourType(Doc); }

// The three values are for colour, grey and black and white, in that order.
TColor TSimplifiedCBTemplate::SilverColour() const { return kr::ByColourScheme(FColourType, Silver, Silver, White); }
TColor TSimplifiedCBTemplate::LabelColour() const
{
    return kr::ByColourScheme(FColourType, Rgb(255, 255, 0), Silver, White);
}
TColor TSimplifiedCBTemplate::AmberColour() const
{
    return kr::ByColourScheme(FColourType, Rgb(255, 204, 0), White, White);
}
TColor TSimplifiedCBTemplate::PaleYellowColour() const
{
    return kr::ByColourScheme(FColourType, Rgb(255, 255, 153), White, White);
}
TColor TSimplifiedCBTemplate::LightAmberColour() const
{
    return kr::ByColourScheme(FColourType, Rgb(255, 230, 153), White, White);
}
