/*
 * Registers four template types, each in two steps: its class info first, then a maker function
 * under the type's name. The names are string literals, so the compiler does not tie them to the
 * types: renaming a class leaves its registered name as it was until the literal changes too.
 */
#include "export/columnbills/costsscheduleclasses.h"

#include "core/framework/classinfo.h"
#include "export/columnbills/centralfundstable.h"
#include "export/columnbills/centralfundstrad.h"
#include "export/columnbills/legalaidschedule.h"
#include "export/columnbills/phasebreakdown.h"
#include "export/model/templateclasses.h"

void RegisterCostsScheduleClasses()
{
    kr::RegisterClass(TCentralFundsTable::StaticClass());
    kr::RegisterTemplateClass(QStringLiteral("TCentralFundsTable"), &kr::MakeTemplate<TCentralFundsTable>);
    kr::RegisterClass(TCentralFundsTrad::StaticClass());
    kr::RegisterTemplateClass(QStringLiteral("TCentralFundsTrad"), &kr::MakeTemplate<TCentralFundsTrad>);
    kr::RegisterClass(TPhaseBreakdown::StaticClass());
    kr::RegisterTemplateClass(QStringLiteral("TPhaseBreakdown"), &kr::MakeTemplate<TPhaseBreakdown>);
    kr::RegisterClass(TCLSScheduleTableTemplate::StaticClass());
    kr::RegisterTemplateClass(QStringLiteral("TCLSScheduleTableTemplate"),
                              &kr::MakeTemplate<TCLSScheduleTableTemplate>);
}
