#include "forms/formsclasses.h"

#include "core/framework/classinfo.h"
#include "forms/billcompanions.h"
#include "forms/breakdown.h"
#include "forms/breakdownlayouts.h"
#include "forms/disbreport.h"
#include "forms/n260abvariants.h"
#include "forms/n260template.h"
#include "forms/noctemplate.h"
#include "forms/report.h"
#include "export/model/templateclasses.h"
#include "forms/statementoffixedcosts.h"

void RegisterFormsClasses()
{
    for (const TkrClassInfo* Info : {&TBreakdown::StaticClass(), &TReport::StaticClass()})
        kr::RegisterClass(*Info);
    kr::RegisterNOCTemplateClasses();
    kr::RegisterBreakdownTemplateClasses();
    kr::RegisterScheduleTemplateClasses();
    kr::RegisterDisbursementReportClasses();
    kr::RegisterClass(TN260::StaticClass());
    kr::RegisterTemplateClass(QStringLiteral("TN260"), &kr::MakeTemplate<TN260>);
    kr::RegisterN260ABClasses();
    kr::RegisterFixedCostsTemplateClasses();
}
