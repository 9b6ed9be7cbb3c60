/*
 * Turns six existing column layouts into phase-grouped bills by wrapping each in the same
 * template. The constructor selects grouping by bill phase, and ExportPhaseGroup turns each
 * summary row it is handed into a table row. The concrete classes add nothing but their class
 * records.
 */
#include "export/columnbills/phasebills.h"

#include "core/framework/classinfo.h"

template <class Layout>
TPhaseColumnBill<Layout>::TPhaseColumnBill(const QString& TemplateName, const QString& Group,
                                           const QString& Location, bool CLS, bool IP, bool SplitCLSIP, bool COP,
                                           bool Crim, const QString& PreviewTemplate, TGridObject* aParent)
    : Layout(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate, aParent)
{
    // Runs once the layout is fully constructed, so it overrides any grouping that constructor
    // chose. The this-> is required because the member belongs to a base that depends on Layout.
    this->SetPartsByPhase(pbpBill);
}

template <class Layout>
void TPhaseColumnBill<Layout>::ExportPhaseGroup(const TRTFText& Desc, const TRTFText& Pre, const TRTFText& Post,
                                                const TRTFText& Total, const TRTFText& Budget, bool ShowBudget,
                                                bool IsHeading, bool IsTotal)
{
    // The layout's own handling comes first, and the row is written after it.
    Layout::ExportPhaseGroup(Desc, Pre, Post, Total, Budget, ShowBudget, IsHeading, IsTotal);
    // The column headings are ruled below, the totals above.
    this->ExportPhaseSummaryRow(Desc, Pre, Post, Total, Budget, ShowBudget, IsHeading, IsTotal, 0);
}

// The template's member bodies are in this file, so these instantiations are what other files link
// against. A new layout needs a line here too.
template class TPhaseColumnBill<T3ColTable>;
template class TPhaseColumnBill<T3ColTrad>;
template class TPhaseColumnBill<T4ColTable>;
template class TPhaseColumnBill<T4ColTrad>;
template class TPhaseColumnBill<T6ColTable>;
template class TPhaseColumnBill<T6ColTrad>;

const TkrClassInfo& T3ColPhaseTable::StaticClass()
{
    // The parent named is the layout itself: TPhaseColumnBill has no record of its own, so the
    // chain runs from T3ColPhaseTable straight to T3ColTable.
    static const TkrClassInfo Info{"T3ColPhaseTable", &T3ColTable::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& T3ColPhaseTable::ClassType() const { return StaticClass(); }
const TkrClassInfo& T3ColPhaseTrad::StaticClass()
{
    static const TkrClassInfo Info{"T3ColPhaseTrad", &T3ColTrad::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& T3ColPhaseTrad::ClassType() const { return StaticClass(); }
const TkrClassInfo& T4ColPhaseTable::StaticClass()
{
    static const TkrClassInfo Info{"T4ColPhaseTable", &T4ColTable::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& T4ColPhaseTable::ClassType() const { return StaticClass(); }
const TkrClassInfo& T4ColPhaseTrad::StaticClass()
{
    static const TkrClassInfo Info{"T4ColPhaseTrad", &T4ColTrad::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& T4ColPhaseTrad::ClassType() const { return StaticClass(); }
const TkrClassInfo& T6ColPhaseTable::StaticClass()
{
    static const TkrClassInfo Info{"T6ColPhaseTable", &T6ColTable::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& T6ColPhaseTable::ClassType() const { return StaticClass(); }
const TkrClassInfo& T6ColPhaseTrad::StaticClass()
{
    static const TkrClassInfo Info{"T6ColPhaseTrad", &T6ColTrad::StaticClass(), nullptr};
    return Info;
}
// Without this override the object would report the record of T6ColTrad, because the template
// between them does not override ClassType.
const TkrClassInfo& T6ColPhaseTrad::ClassType() const { return StaticClass(); }
