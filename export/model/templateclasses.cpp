/*
 * Maps class names from installed templates to the makers that build them. A name is lower-cased
 * and resolved to its row, and the row's stored spelling is the key to the maker, so registering,
 * asking and creating agree however the name is spelt. The rows are fixed when the table is first
 * used, while makers come and go through RegisterTemplateClass and UnregisterTemplateClass.
 */
#include "export/model/templateclasses.h"

#include <QtCore/QHash>

namespace {

// The names an installed template may give as its class, grouped by the
// family that defines the class.
const char* const TemplateClassNameTable[] = {
    // column bills
    "T3ColTable", "T3ColPhaseTable", "T3colFFFTable", "T3ColTrad", "T3ColPhaseTrad", "T3ColFFFTrad", "T4ColTable",
    "T4ColPhaseTable", "T4ColFFFTable", "T4ColTrad", "T4ColPhaseTrad", "T4ColFFFTrad", "T6ColTable",
    "T6ColPhaseTable", "T6colFFFTable", "T6ColTrad", "T6ColPhaseTrad", "T6ColFFFTrad", "TCentralFundsTable",
    "TCentralFundsTrad", "TPhaseBreakdown", "TCLSScheduleTableTemplate",
    // breakdowns and statements
    "TBreakdownTableTemplate", "TBreakdownTradTemplate", "TSASTableTemplate", "TSASTradTemplate",
    "TCOPTableTemplate", "TCOPTradTemplate", "TN260", "TN260A", "TN260B", "TN260Av2", "TN260Bv2",
    // court forms, sheets, schedules, reports and the fixed-costs statement
    "TN252", "TD252", "TN258", "TN258A", "TN258B", "TD258A", "TFrontSheetTableTemplate", "TBackSheetTableTemplate",
    "TBackSheetWideTableTemplate", "TBundleSheetTableTemplate", "TScheduleTableTemplate", "TScheduleTradTemplate",
    "TFEScheduleTableTemplate", "TDisbursementReport", "TStatementOfFixedCostsTemplate",
    // budget reports
    "TCostsBudgetComparisonTemplate", "TCBSDTableTemplate", "TCostsBudgetReportTemplate",
    // Precedent H budgets
    "TCostsBudgetTemplatev3", "TCostsBudgetTemplatev3a", "TCostsBudgetTemplatev4", "TCostsBudgetTemplatev4a",
    "TCostsBudgetTemplatev5", "TCostsBudgetTemplatev5a", "TCostsBudgetDiscussionTemplatev2",
    "TCostsBudgetDiscussionTemplatev3", "TCostsBudgetDiscussionTemplatev4",
    // variations and simplified budgets
    "TCostsBudgetVariationTemplate", "TSimplifiedCostsBudgetTemplate", "TSimplifiedBudgetDiscussionReportTemplate",
    "TSimplifiedCostsBudgetVariationTemplate",
    // claim forms
    "TClaim1v17", "TClaim1v18", "TClaim1Av8", "TClaim1Av9",
    // CCMS
    "TCCMSTemplate", "TCCMSSupportingDocumentation",
    // staged case plans
    "TCasePlanFamilyExtendedTemplate", "TCasePlanNonFamilyTemplate", "TCasePlanFamilyv3Template",
    // events case plans
    "TCasePlanEventsVHCCv2Template", "TCasePlanEventsSolAdvv1Template", "TCasePlanEventsSCUv31Template",
    "TCasePlanEventsOneCounselv3Template", "TCasePlanEventsSolAdvv2Template", "TCasePlanEventsTwoCounselv2Template",
    "TCasePlanEventsSingleAdvocatev1Template", "TCasePlanEventsCCFSJuniorCounselJune2019Template",
    "TCasePlanEventsCCFSLeadingCounselJune2019Template",
    // electronic bills
    "TJBillTemplate", "TJBillTemplateAlt", "TJBillTemplatev2", "TJBillTemplatev2Alt", "TJBillXMLTemplate",
    "TCOPEBillTemplate", "TCOPEShortFormTemplate", "TJBillDisbursementSchedule",
};

// A class's own name where it differs from its row by more than case.
struct TTemplateClassAlias
{
    const char* ClassName;
    // Must match the table's spelling exactly, case included, since it becomes the key into
    // Makers.
    const char* Row;
};
constexpr TTemplateClassAlias TemplateClassAliases[] = {
    {"TFEScheduleTemplate", "TFEScheduleTableTemplate"},
};

struct TTemplateClassTable
{
    QStringList Rows;
    // Lower-case name (row or alias) -> row.
    QHash<QString, QString> RowOf;
    // Row -> maker of the class that registered under it.
    QHash<QString, TExportingTemplateMaker> Makers;

    TTemplateClassTable()
    {
        for (const char* Name : TemplateClassNameTable) {
            const QString Row = QString::fromLatin1(Name);
            Rows.append(Row);
            // Two rows differing only in case would share this key, and the later one would take
            // every lookup, so each row must stay unique without regard to case.
            RowOf.insert(Row.toLower(), Row);
        }
        for (const TTemplateClassAlias& Alias : TemplateClassAliases)
            RowOf.insert(QString::fromLatin1(Alias.ClassName).toLower(), QString::fromLatin1(Alias.Row));
    }
};

TTemplateClassTable& ClassTable()
{
    // Built on the first call, so a class may register from a static initialiser in another source
    // file, whichever is initialised first.
    static TTemplateClassTable Table;
    return Table;
}

} // namespace

namespace kr {

const QStringList& TemplateClassRows() { return ClassTable().Rows; }

// "t3COLfffTABLE" is lowered to "t3colffftable" and gives "T3colFFFTable". An unknown name gives
// an empty string, which the callers rely on.
QString TemplateClassRow(const QString& ClassName) { return ClassTable().RowOf.value(ClassName.toLower()); }

bool TemplateClassAvailable(const QString& ClassName)
{
    const QString Row = TemplateClassRow(ClassName);
    return !Row.isEmpty() && ClassTable().Makers.value(Row) != nullptr;
}

// Returns false only for a name outside the table. A second registration under the same row
// replaces the first maker and still returns true. Registering "TFEScheduleTemplate" fills the row
// "TFEScheduleTableTemplate", so both names then create the class.
bool RegisterTemplateClass(const QString& ClassName, TExportingTemplateMaker Maker)
{
    const QString Row = TemplateClassRow(ClassName);
    if (Row.isEmpty())
        return false;
    ClassTable().Makers.insert(Row, Maker);
    return true;
}

// An unknown name resolves to the empty row, which RegisterTemplateClass never fills, so nothing
// is removed.
void UnregisterTemplateClass(const QString& ClassName) { ClassTable().Makers.remove(TemplateClassRow(ClassName)); }

std::unique_ptr<TExportingTemplate> CreateTemplate(const QString& ClassName, const TExportingTemplateArgs& Args)
{
    const TExportingTemplateMaker Maker = ClassTable().Makers.value(TemplateClassRow(ClassName));
    // Covers both an unknown name and a row without a maker; the caller gets null for either.
    if (!Maker)
        return nullptr;
    std::unique_ptr<TExportingTemplate> Template = Maker(Args);
    // Runs once the maker has returned, on a fully constructed object, so callers receive the
    // template already initialised. A registered maker must return an object, not null.
    Template->Initialise();
    return Template;
}

} // namespace kr
