/*
 * Turns the user's export choices into work for an export run. CreateBillSteps gives one step for
 * each kind of document to be written, in the fixed order of its table, and PreviewStep reduces a
 * list of chosen templates to what a single preview can show.
 */
#include "app/createbill.h"

#include "export/engine/exportrun.h"
#include "export/options/billexportchoices.h"

namespace kr {

// A schedule or front sheet that goes with the bill gets no step of its own. With Bill, Schedule
// and ScheduleWithBill on, only edBill is added; with Bill off, the same two schedule settings add
// edSchedule.
std::vector<TCreateBillStep> CreateBillSteps(const krBillExportOptions::TBillExportOptions& C)
{
    using TReader = void (krBillExportOptions::TBillExportOptions::*)(QStringList&) const;
    // Templates is a member pointer called only for kinds that are on, so the other lists are not
    // read.
    struct TKind
    {
        TExportDocuments Kind;
        bool On;
        TReader Templates;
    };
    // Column bills, breakdowns, costs budgets, electronic bills and their
    // schedules, schedules, legal-aid schedules, front and back sheets,
    // notices of commencement, the claim, case plans, other templates and
    // reports.
    const TKind Kinds[] = {
        {edBill, C.Bill(), &krBillExportOptions::TBillExportOptions::BillTemplates},
        {edBreakdown, C.Breakdown(), &krBillExportOptions::TBillExportOptions::BreakdownTemplates},
        {edCostsBudget, C.CostsBudget(), &krBillExportOptions::TBillExportOptions::CostsBudgetTemplates},
        {edJBill, C.JBill(), &krBillExportOptions::TBillExportOptions::JBillTemplates},
        {edJBillSchedule, C.JBillSchedule(), &krBillExportOptions::TBillExportOptions::JBillScheduleTemplates},
        {edSchedule, C.Schedule() && !(C.Bill() && C.ScheduleWithBill()),
         &krBillExportOptions::TBillExportOptions::ScheduleTemplates},
        {edCLSSchedule, C.CLSSchedule(), &krBillExportOptions::TBillExportOptions::CLSScheduleTemplates},
        {edFrontSheet, C.FrontSheet() && !(C.Bill() && C.FrontSheetWithBill()),
         &krBillExportOptions::TBillExportOptions::FrontSheetTemplates},
        {edNOC, C.NOC(), &krBillExportOptions::TBillExportOptions::NOCTemplates},
        {edCLAIM1, C.CLAIM1(), &krBillExportOptions::TBillExportOptions::Claim1Templates},
        {edCasePlan, C.CasePlan(), &krBillExportOptions::TBillExportOptions::CasePlanTemplates},
        {edMisc, C.Misc(), &krBillExportOptions::TBillExportOptions::MiscTemplates},
        {edReport, C.Report(), &krBillExportOptions::TBillExportOptions::ReportTemplates},
    };
    std::vector<TCreateBillStep> Steps;
    for (const TKind& K : Kinds) {
        if (!K.On)
            continue;
        // A kind switched on with no template chosen ("[]") is still handed
        // over: the run writes the kind's default template for it.
        TCreateBillStep Step{K.Kind, {}, K.Kind == edCLAIM1};
        (C.*K.Templates)(Step.Templates);
        Steps.push_back(std::move(Step));
    }
    return Steps;
}

// The first non-empty name decides the format. If A and C can be sheets and B cannot, then "", A,
// B, C gives A and C as ptXLSX, while B, A, C gives B alone as ptRTF. With no names left the step
// is a default one.
TPreviewStep PreviewStep(const QStringList& Chosen, const TExportTemplateQueries& Queries)
{
    QStringList Names;
    for (const QString& Name : Chosen)
        if (!Name.isEmpty())
            Names << Name;
    const auto Sheet = [&Queries](const QString& Name) {
        return Queries.TemplateCanDoXLS(Name) || Queries.TemplateCanDoXLSX(Name);
    };
    if (Names.isEmpty())
        return {};
    if (!Sheet(Names.first()))
        return {{Names.first()}, ptRTF};
    TPreviewStep Step{{}, ptXLSX};
    for (const QString& Name : Names)
        if (Sheet(Name))
            Step.Templates << Name;
    return Step;
}

} // namespace kr
