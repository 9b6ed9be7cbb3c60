/*
 * Registers eighteen bill layouts, each in two steps: its class information through
 * kr::RegisterClass, then its name and a maker function through kr::RegisterTemplateClass. They
 * are the table and traditional forms of the three-, four- and six-column bills, in plain,
 * phase-grouped and family fixed-fee versions. The costs schedule classes are registered at the
 * end through their own function. All this has to run before a template is asked for by one of
 * these names.
 */
#include "export/columnbills/columnbillsclasses.h"

#include "core/framework/classinfo.h"
#include "export/columnbills/costsscheduleclasses.h"
#include "export/columnbills/fffbills.h"
#include "export/columnbills/fourcoltable.h"
#include "export/columnbills/fourcoltrad.h"
#include "export/columnbills/phasebills.h"
#include "export/columnbills/sixcoltable.h"
#include "export/columnbills/sixcoltrad.h"
#include "export/columnbills/threecoltable.h"
#include "export/columnbills/threecoltrad.h"
#include "export/model/templateclasses.h"

// The layouts come in three groups of six, each running from three columns to six with the table
// form before the traditional one. A new layout needs both calls, since neither does the work of
// the other.
void RegisterColumnBillClasses()
{
    kr::RegisterClass(T3ColTable::StaticClass());
    // The name is a plain string that the compiler cannot check against the type beside it, so a
    // slip in either would tie the name to the wrong bill. Only the address of the maker function
    // is passed; no bill is built on this line.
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
    // Phase-grouped bills.
    kr::RegisterClass(T3ColPhaseTable::StaticClass());
    // The phase-grouped bills are separate classes with names of their own, so T3ColTable and
    // T3ColPhaseTable can be registered side by side.
    kr::RegisterTemplateClass(QStringLiteral("T3ColPhaseTable"), &kr::MakeTemplate<T3ColPhaseTable>);
    kr::RegisterClass(T3ColPhaseTrad::StaticClass());
    kr::RegisterTemplateClass(QStringLiteral("T3ColPhaseTrad"), &kr::MakeTemplate<T3ColPhaseTrad>);
    kr::RegisterClass(T4ColPhaseTable::StaticClass());
    kr::RegisterTemplateClass(QStringLiteral("T4ColPhaseTable"), &kr::MakeTemplate<T4ColPhaseTable>);
    kr::RegisterClass(T4ColPhaseTrad::StaticClass());
    kr::RegisterTemplateClass(QStringLiteral("T4ColPhaseTrad"), &kr::MakeTemplate<T4ColPhaseTrad>);
    kr::RegisterClass(T6ColPhaseTable::StaticClass());
    kr::RegisterTemplateClass(QStringLiteral("T6ColPhaseTable"), &kr::MakeTemplate<T6ColPhaseTable>);
    kr::RegisterClass(T6ColPhaseTrad::StaticClass());
    kr::RegisterTemplateClass(QStringLiteral("T6ColPhaseTrad"), &kr::MakeTemplate<T6ColPhaseTrad>);
    // Family fixed-fee bills; the factory's table spells two of them
    // "T3colFFFTable" and "T6colFFFTable", which match without regard to case.
    kr::RegisterClass(T3ColFFFTable::StaticClass());
    kr::RegisterTemplateClass(QStringLiteral("T3ColFFFTable"), &kr::MakeTemplate<T3ColFFFTable>);
    kr::RegisterClass(T3ColFFFTrad::StaticClass());
    kr::RegisterTemplateClass(QStringLiteral("T3ColFFFTrad"), &kr::MakeTemplate<T3ColFFFTrad>);
    kr::RegisterClass(T4ColFFFTable::StaticClass());
    kr::RegisterTemplateClass(QStringLiteral("T4ColFFFTable"), &kr::MakeTemplate<T4ColFFFTable>);
    kr::RegisterClass(T4ColFFFTrad::StaticClass());
    kr::RegisterTemplateClass(QStringLiteral("T4ColFFFTrad"), &kr::MakeTemplate<T4ColFFFTrad>);
    kr::RegisterClass(T6ColFFFTable::StaticClass());
    kr::RegisterTemplateClass(QStringLiteral("T6ColFFFTable"), &kr::MakeTemplate<T6ColFFFTable>);
    kr::RegisterClass(T6ColFFFTrad::StaticClass());
    kr::RegisterTemplateClass(QStringLiteral("T6ColFFFTrad"), &kr::MakeTemplate<T6ColFFFTrad>);
    // Callers of this function therefore get the costs schedule classes as well, without a second
    // call.
    RegisterCostsScheduleClasses();
}
