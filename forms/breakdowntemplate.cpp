/*
 * Sets the schedule options of a breakdown and the funding flags of template and document before
 * an export. The base class runs first and the funding flags come last, outside the breakdown
 * test, so the template becomes inter partes even for another kind of document or for null.
 */
#include "forms/breakdowntemplate.h"

#include "export/model/exportingdocument.h"
#include "forms/breakdown.h"
#include "forms/breakdownschedules.h"

const TkrClassInfo& TBreakdownCommonTemplate::StaticClass()
{
    static const TkrClassInfo Info{"TBreakdownCommonTemplate", &TExportingTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TBreakdownCommonTemplate::ClassType() const { return StaticClass(); }

void TBreakdownCommonTemplate::SetTemplateVariables(TExportingDocument* Doc)
{
    TExportingTemplate::SetTemplateVariables(Doc);
    if (auto* Breakdown = dynamic_cast<TBreakdown*>(Doc); Breakdown && Breakdown->Schedules()) {
        TBreakdownSchedules* S = Breakdown->Schedules();
        S->SetPartsByPhase(pbpNone);
        S->SetIsN260(false);
        S->SetIsFRC(false);
        S->SetN260ABWantLTMStatus(false);
        S->SetN260ABWantProfitPhase(false);
        S->SetN260ABWantProfitCommMethod(false);
        S->SetN260ABWantCounselPhaseTask(false);
        S->SetN260ABWantCounselType(false);
        S->SetN260ABWantDisbsPhase(false);
        S->SetN260ABWantDocsScheduleSummary(false);
        S->SetN260ABWantDocsScheduleVat(false);
        // The one option switched on here; a descendant that does not want it has to clear it
        // after calling this method.
        S->SetN260ABWantDisbsSummary(true);
    }
    SetISCLS(false);
    SetISIP(true);
    if (Doc) {
        Doc->SetWantCLS(false);
        Doc->SetWantIP(true);
    }
}
