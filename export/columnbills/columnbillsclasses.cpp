#include "export/columnbills/columnbillsclasses.h"

#include "core/framework/classinfo.h"
#include "export/columnbills/costsscheduleclasses.h"
#include "export/columnbills/fourcoltable.h"
#include "export/columnbills/fourcoltrad.h"
#include "export/columnbills/sixcoltable.h"
#include "export/columnbills/sixcoltrad.h"
#include "export/columnbills/threecoltable.h"
#include "export/columnbills/threecoltrad.h"
#include "export/model/templateclasses.h"

void RegisterColumnBillClasses()
{
    kr::RegisterClass(T3ColTable::StaticClass());
    kr::RegisterTemplateClass(QStringLiteral("T3ColTable"), &kr::MakeTemplate<T3ColTable>);
    kr::RegisterClass(T3ColTrad::StaticClass());
    kr::RegisterTemplateClass(QStringLiteral("T3ColTrad"), &kr::MakeTemplate<T3ColTrad>);
    kr::RegisterClass(T4ColTable::StaticClass());
    kr::RegisterTemplateClass(QStringLiteral("T4ColTable"), &kr::MakeTemplate<T4ColTable>);
    kr::RegisterClass(T4ColTrad::StaticClass());
    kr::RegisterTemplateClass(QStringLiteral("T4ColTrad"), &kr::MakeTemplate<T4ColTrad>);
    kr::RegisterClass(T6ColTable::StaticClass());
    kr::RegisterTemplateClass(QStringLiteral("T6ColTable"), &kr::MakeTemplate<T6ColTable>);
    kr::RegisterClass(T6ColTrad::StaticClass());
    kr::RegisterTemplateClass(QStringLiteral("T6ColTrad"), &kr::MakeTemplate<T6ColTrad>);
    RegisterCostsScheduleClasses();
}
