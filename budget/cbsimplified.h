// The base of the templates that write the court's simplified costs budget
// forms (the simplified budget and its discussion report).
//
// Against the costs-budget base it sets the documents in Calibri 11 point
// whatever font the template's stored settings hold, writes workbooks, and
// keeps the colour scheme of the export being written, read from the
// budget at the start of every export, behind five fill routines: one
// setting of the budget switches a whole document between colour, grey and
// black and white. It writes no page or sheet of its own.
#pragma once

#include "budget/cbtemplate.h"

class TSimplifiedCBTemplate : public TCBTemplate
{
public:
    // The base's construction, able to write workbooks.
    TSimplifiedCBTemplate(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS,
                          bool IP, bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate,
                          TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The costs-budget defaults, then Calibri 22 half points.
    void DefaultValues() override;
    // The base's styles and page settings; then, for a budget, its colour
    // scheme and the RTF writer's font set to Calibri 11 point (after the
    // page settings, so a stored template font never reaches the
    // document). Subclasses call it first.
    void RTFExport(TExportingDocument* Doc) override;
    // For a budget, its colour scheme only: nothing is written.
    void XLSExport(TExportingDocument* Doc, bool Preview) override;

    // --- The fills, by the scheme of the export being written (white
    // writes no shading in RTF and a white fill in a workbook).
    TCostsBudgetColourType ColourType() const { return FColourType; }
    TColor SilverColour() const;
    TColor LabelColour() const;
    TColor AmberColour() const;
    TColor PaleYellowColour() const;
    TColor LightAmberColour() const;

protected:
    // Takes the scheme of Doc when it is a budget; the budget, or null.
    TCostsBudget* TakeColourType(TExportingDocument* Doc);

    TCostsBudgetColourType FColourType = cbcColour;
};
