/*
 * Prepares what the case-plan templates share in two steps: the page and document kind on the
 * template itself, then the switches on the document being exported. Both overrides run the base
 * version first and replace its values after, so a derived template that calls them must do so
 * before setting its own.
 */
#include "legalaid/caseplans/caseplantemplate.h"

#include "core/framework/classinfo.h"
#include "legalaid/caseplan.h"
#include "legalaid/caseplanschedules.h"

const TkrClassInfo& TCasePlanTemplate::StaticClass()
{
    static const TkrClassInfo Info{"TCasePlanTemplate", &TExportingTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TCasePlanTemplate::ClassType() const { return StaticClass(); }

TCasePlanTemplate::TCasePlanTemplate(const QString& TemplateName, const QString& Group, const QString& Location,
                                     bool CLS, bool IP, bool SplitCLSIP, bool COP, bool Crim,
                                     const QString& PreviewTemplate, TGridObject* aParent)
    : TExportingTemplate(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate, aParent)
{
    // Set here as well because a virtual call made while the base is being constructed can't reach
    // this class's DefaultValues.
    SetIsForm(false);
    SetIsColumnedBill(false);
    FDocTypes = ExportDocumentBit(edCasePlan);
}

void TCasePlanTemplate::DefaultValues()
{
    TExportingTemplate::DefaultValues();
    FDocTypes = ExportDocumentBit(edCasePlan);
    SetDefaultFontName(QStringLiteral("Arial"));
    SetDefaultFontSize(22);
    // A4 turned to landscape.
    SetPaperWidth(16834);
    SetPaperHeight(11907);
    // With 1440 on either side, rows have 16834 - 2880 = 13954 twips between the margins.
    SetLeftMargin(1440);
    SetRightMargin(1440);
    SetTopMargin(1134);
    SetBottomMargin(1134);
    SetHeaderMargin(720);
    SetFooterMargin(720);
    SetHeaderText(QString());
    SetFooterText(QString());
    SetIsForm(false);
    SetFormProtection(false);
    SetFormShading(false);
    SetIsColumnedBill(false);
    SetCellPadding(100);
}

void TCasePlanTemplate::SetTemplateVariables(TExportingDocument* Doc)
{
    TExportingTemplate::SetTemplateVariables(Doc);
    SetISCLS(true);
    SetISIP(false);
    if (!Doc)
        return;
    Doc->SetWantCLS(true);
    Doc->SetWantIP(false);
    auto* Plan = dynamic_cast<TCasePlan*>(Doc);
    if (!Plan)
        return;
    // Cleared on each call, so switches left on the plan by an events template don't carry over
    // into this export.
    Plan->SetIsEventsTemplate(false);
    Plan->SetIsLeadingCounselEventsTemplate(false);
    Plan->SetIsSingleAdvocateEventsTemplate(false);
    Plan->SetIsCCFSEventsTemplate(false);
    if (TCasePlanSchedules* S = Plan->Schedules())
        S->SetPartsByPhase(pbpNone);
    Plan->SetWantFAS(false);
    Plan->SetWantDetailedFAS(false);
}
