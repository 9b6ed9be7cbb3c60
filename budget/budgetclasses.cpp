/*
 * Enters the budget's classes in two registries: the data classes by their StaticClass()
 * descriptions, and the export templates by a string paired with a function that makes one. It all
 * happens inside RegisterBudgetClasses(), so that call has to come before anything looks up one of
 * these names. No budget or template is created here.
 */
#include "budget/budgetclasses.h"

#include "budget/cbcomparisontemplate.h"
#include "budget/cbreporttemplate.h"
#include "budget/cbsdtemplate.h"
#include "budget/cbsimplifiedbudget.h"
#include "budget/cbsimplifieddiscussion.h"
#include "budget/cbsimplifiedvariation.h"
#include "budget/cbtemplatev3.h"
#include "budget/cbvariation.h"
#include "budget/cbwidelayouts.h"
#include "budget/costsbudget.h"
#include "budget/costsbudgetschedules.h"
#include "budget/opponentbudget.h"
#include "core/framework/classinfo.h"
#include "export/model/templateclasses.h"

void RegisterBudgetClasses()
{
    // The data classes give no string here; what identifies them comes from StaticClass().
    kr::RegisterClass(TCostsBudget::StaticClass());
    kr::RegisterClass(TOpponentBudget::StaticClass());
    kr::RegisterClass(TCostsBudgetSchedules::StaticClass());
    kr::RegisterClass(TCostsBudgetPart::StaticClass());
    kr::RegisterClass(TCostsBudgetSchItem::StaticClass());
    kr::RegisterClass(TCostsBudgetDocumentationSection::StaticClass());
    kr::RegisterClass(TCostsBudgetOpponentBudget::StaticClass());
    // The budget templates, whose catalogue rows install once their class
    // is known.
    kr::RegisterTemplateClass(QStringLiteral("TCBSDTableTemplate"), &kr::MakeTemplate<TCBSDTableTemplate>);
    // The compiler does not compare the string with the type in the angle brackets, so a slip in
    // either still builds and ties a name to the wrong template. Catalogue rows and imported
    // templates refer to the string, so renaming a class must not change it on its own.
    kr::RegisterTemplateClass(QStringLiteral("TCostsBudgetTemplatev3"), &kr::MakeTemplate<TCostsBudgetTemplatev3>);
    kr::RegisterTemplateClass(QStringLiteral("TCostsBudgetTemplatev5"), &kr::MakeTemplate<TCostsBudgetTemplatev5>);
    // No catalogue row: brought in by "Import Templates".
    kr::RegisterTemplateClass(QStringLiteral("TCostsBudgetTemplatev4"), &kr::MakeTemplate<TCostsBudgetTemplatev4>);
    // The wide layouts and the discussion-only templates: the April 2019
    // ones have catalogue rows, the others come in by "Import Templates".
    kr::RegisterTemplateClass(QStringLiteral("TCostsBudgetTemplatev5a"), &kr::MakeTemplate<TCostsBudgetTemplatev5a>);
    // The discussion templates are classes of their own, registered apart from the budget
    // templates with the same version suffix; neither registration brings in the other.
    kr::RegisterTemplateClass(QStringLiteral("TCostsBudgetDiscussionTemplatev4"),
                              &kr::MakeTemplate<TCostsBudgetDiscussionTemplatev4>);
    // The names ending in "a" are separate classes too, so v3 and v3a each need their own line.
    kr::RegisterTemplateClass(QStringLiteral("TCostsBudgetTemplatev3a"), &kr::MakeTemplate<TCostsBudgetTemplatev3a>);
    kr::RegisterTemplateClass(QStringLiteral("TCostsBudgetTemplatev4a"), &kr::MakeTemplate<TCostsBudgetTemplatev4a>);
    kr::RegisterTemplateClass(QStringLiteral("TCostsBudgetDiscussionTemplatev2"),
                              &kr::MakeTemplate<TCostsBudgetDiscussionTemplatev2>);
    kr::RegisterTemplateClass(QStringLiteral("TCostsBudgetDiscussionTemplatev3"),
                              &kr::MakeTemplate<TCostsBudgetDiscussionTemplatev3>);
    kr::RegisterTemplateClass(QStringLiteral("TCostsBudgetReportTemplate"),
                              &kr::MakeTemplate<TCostsBudgetReportTemplate>);
    kr::RegisterTemplateClass(QStringLiteral("TCostsBudgetComparisonTemplate"),
                              &kr::MakeTemplate<TCostsBudgetComparisonTemplate>);
    // The budget variation (Precedent T).
    kr::RegisterTemplateClass(QStringLiteral("TCostsBudgetVariationTemplate"),
                              &kr::MakeTemplate<TCostsBudgetVariationTemplate>);
    // The simplified budget has three entries, for the budget, its variation and its discussion
    // report, and each has to be registered by itself.
    kr::RegisterTemplateClass(QStringLiteral("TSimplifiedCostsBudgetTemplate"),
                              &kr::MakeTemplate<TSimplifiedCostsBudgetTemplate>);
    // The simplified budget's variation (Precedent TZ).
    kr::RegisterTemplateClass(QStringLiteral("TSimplifiedCostsBudgetVariationTemplate"),
                              &kr::MakeTemplate<TSimplifiedCostsBudgetVariationTemplate>);
    kr::RegisterTemplateClass(QStringLiteral("TSimplifiedBudgetDiscussionReportTemplate"),
                              &kr::MakeTemplate<TSimplifiedBudgetDiscussionReportTemplate>);
}
