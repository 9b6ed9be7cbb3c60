// The phase-grouped column bills: the 3-, 4- and 6-column table and
// traditional layouts with the bill's parts grouped by the bill's phases
// and a table of the phases' costs against their budgets after the bill.
//
// Everything but those two is the layout's own. The grouping itself, the
// phase parts and the summary's figures come from the column-bill base and
// the bill's export model, which follow the template's PartsByPhase; these
// classes set it and write each row the base's phase summary asks for.
// The summary is always a table, in the traditional layouts too.
#pragma once

#include "export/columnbills/fourcoltable.h"
#include "export/columnbills/fourcoltrad.h"
#include "export/columnbills/sixcoltable.h"
#include "export/columnbills/sixcoltrad.h"
#include "export/columnbills/threecoltable.h"
#include "export/columnbills/threecoltrad.h"

template <class Layout>
class TPhaseColumnBill : public Layout
{
public:
    // PartsByPhase is not kept in the settings file, so loading settings
    // never undoes it.
    TPhaseColumnBill(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS, bool IP,
                     bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate,
                     TGridObject* aParent = nullptr);

    // One row of the phase summary, from the left margin.
    void ExportPhaseGroup(const TRTFText& Desc, const TRTFText& Pre, const TRTFText& Post, const TRTFText& Total,
                          const TRTFText& Budget, bool ShowBudget, bool IsHeading, bool IsTotal) override;
};

class T3ColPhaseTable : public TPhaseColumnBill<T3ColTable>
{
public:
    using TPhaseColumnBill::TPhaseColumnBill;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
};

class T3ColPhaseTrad : public TPhaseColumnBill<T3ColTrad>
{
public:
    using TPhaseColumnBill::TPhaseColumnBill;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
};

class T4ColPhaseTable : public TPhaseColumnBill<T4ColTable>
{
public:
    using TPhaseColumnBill::TPhaseColumnBill;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
};

class T4ColPhaseTrad : public TPhaseColumnBill<T4ColTrad>
{
public:
    using TPhaseColumnBill::TPhaseColumnBill;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
};

class T6ColPhaseTable : public TPhaseColumnBill<T6ColTable>
{
public:
    using TPhaseColumnBill::TPhaseColumnBill;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
};

class T6ColPhaseTrad : public TPhaseColumnBill<T6ColTrad>
{
public:
    using TPhaseColumnBill::TPhaseColumnBill;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
};
