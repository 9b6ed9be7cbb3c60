/*
 * Sets up the breakdown template for fixed-costs statements. The constructor and DefaultValues fix
 * the document kind and layout, and SetTemplateVariables then switches the document's schedules to
 * fixed-costs mode. That switch lets TBreakdownSchedules collect the fixed-costs totals.
 */
#include "forms/frctemplate.h"

#include "export/model/exportingdocument.h"
#include "forms/breakdown.h"
#include "forms/breakdownschedules.h"

const TkrClassInfo& TFRCTemplate::StaticClass()
{
    static const TkrClassInfo Info{"TFRCTemplate", &TBreakdownCommonTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TFRCTemplate::ClassType() const { return StaticClass(); }

TFRCTemplate::TFRCTemplate(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS,
                           bool IP, bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate,
                           TGridObject* aParent)
    : TBreakdownCommonTemplate(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate,
                               aParent)
{
    SetIsForm(false);
    SetIsColumnedBill(false);
    FDocTypes = ExportDocumentBit(edBreakdown);
    SetISCLS(false);
    SetISIP(true);
    SetCanDoXLS(true);
    FCanPreviewExcel = true;
}

void TFRCTemplate::DefaultValues()
{
    // The base defaults go first; the settings below replace them.
    TBreakdownCommonTemplate::DefaultValues();
    FDocTypes = ExportDocumentBit(edBreakdown);
    SetDefaultFontName(QStringLiteral("Arial"));
    // Font sizes are in half-points, so 20 is 10 points.
    SetDefaultFontSize(20);
    // A4 landscape: the height is the short side.
    SetPaperHeight(11907);
    SetPaperWidth(16834);
    // Lengths are in twips, 1,440 to the inch, so 283 is about 5 mm.
    SetLeftMargin(283);
    SetRightMargin(283);
    SetTopMargin(283);
    SetBottomMargin(283);
    SetHeaderMargin(283);
    SetFooterMargin(283);
    SetHeaderText(QString());
    SetFooterText(QString());
    SetIsForm(false);
    SetFormProtection(false);
    SetFormShading(false);
    SetIsColumnedBill(false);
    SetCellPadding(100);
    SetCanDoXLS(true);
}

void TFRCTemplate::SetTemplateVariables(TExportingDocument* Doc)
{
    TBreakdownCommonTemplate::SetTemplateVariables(Doc);
    // Another kind of document, or a breakdown without schedules, keeps just the base preparation.
    if (auto* Breakdown = dynamic_cast<TBreakdown*>(Doc); Breakdown && Breakdown->Schedules())
        Breakdown->Schedules()->SetIsFRC(true);
}
