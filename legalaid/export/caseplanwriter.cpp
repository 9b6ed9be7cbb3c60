// The case plan: the parts whose hearings it lists, the plan cleared and
// set up, the bill's work fed to it, the funding question and, when a
// leader's event had to be left out of a plan without leaders, the
// question whether to go on; a staged plan's parts given the bill's own
// figures of their work; then the plan sorted. Its pages carry the footer.
#include "legalaid/export/claimwriter.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/calc/totals/calctotals.h"
#include "core/framework/prompt.h"
#include "core/model/casedetails.h"
#include "export/engine/documentwriter.h"
#include "export/engine/exportengine.h"
#include "export/billmodel/enginetotals.h"
#include "export/engine/exportwizardoptions.h"
#include "legalaid/caseplan.h"
#include "legalaid/caseplanschedules.h"

#include <QtCore/QScopeGuard>

#include <utility>
#include <vector>

namespace {

const QString LeadingCounselQuestion = QStringLiteral(
    "The program has detected that you are exporting a Junior Counsel case plan but one or more events are "
    "assigned to Leading Counsel. Do you want to continue?");

bool AskCasePlanQuestion(const QString& Text)
{
    return Prompt().Ask(Text, TPromptKind::Confirmation, {TPromptAnswer::Yes, TPromptAnswer::No}, TPromptAnswer::Yes)
           == TPromptAnswer::Yes;
}

// A staged plan, and the care case fee scheme's escaped work, state their
// work line by line, each to the penny; the bill rounds the same work as it
// claims it (a procedural step, a party's work...). Each part of the plan
// takes the totals engine's legal-aid profit costs and counsel's
// attendances of the bill parts it states, so that its figures are the
// bill's.
void TakeEngineFigures(const TBill& Bill, TCasePlanSchedules& Schedules)
{
    TCasePlanSchedules* S = &Schedules;
    const TCasePlan* Plan = S->OwningCasePlan();
    if (!Plan || (Plan->IsEventsTemplate() && !Plan->IsCCFSEventsTemplate()))
        return;
    TCalcGroup Totals;
    if (!kr::CalculateAsBilled(Bill, Totals) || !Totals.Bill(0))
        return;
    struct TFigures
    {
        TCasePlanPart* Part;
        Currency Profit, CounselAtts;
        int64_t Rows;
    };
    std::vector<TFigures> Parts;
    TkrDataList* BillParts = Bill.Parts();
    for (int i = 0; i < BillParts->Count(); ++i) {
        auto* BillPart = dynamic_cast<TPart*>(BillParts->GetItem(i));
        const TPartCalc* Calc = Totals.Bill(0)->Part(i);
        if (!BillPart || !Calc || BillPart->Excluded()
            || BillPart->Options()->ExportSettings()->CasePlanExport() == etNotExported)
            continue;
        TCasePlanPart* Part = S->ExportedPartOf(BillPart);
        if (!Part)
            continue;
        auto It = std::find_if(Parts.begin(), Parts.end(), [Part](const TFigures& F) { return F.Part == Part; });
        if (It == Parts.end())
            It = Parts.insert(Parts.end(), {Part, Currency(), Currency(), 0});
        const TTotals& T = Calc->Totals;
        It->Profit += T.BilledProfitCLS - T.BilledCounselAttsCLSNet;
        It->CounselAtts += T.BilledCounselAttsCLSNet;
        // The bill's rows: each step, each party's work, the rest of the
        // work and the costs of assessment.
        It->Rows += int64_t(Calc->Steps.size() + Calc->Parties.size()) + 2;
    }
    for (const TFigures& F : Parts)
        F.Part->TakeEngineFigures(F.Profit, F.CounselAtts, F.Rows);
}

class TCasePlanWriter final : public TDocumentWriter
{
public:
    bool Prepare(TDocumentCall& Call) override;
    bool WantsFooter(const TDocumentCall&) const override { return true; }
};

bool TCasePlanWriter::Prepare(TDocumentCall& Call)
{
    auto* Plan = dynamic_cast<TCasePlan*>(Call.Details.CasePlan());
    if (!Plan || !Plan->Schedules())
        return false;
    TExportWizardOptions& Options = Call.Engine.WizardOptions();
    Options.ClearCPHearingParts();
    TkrDataList* Parts = Call.Bill.Parts();
    for (int i = 0; i < Parts->Count(); ++i)
        if (auto* Part = dynamic_cast<TPart*>(Parts->GetItem(i));
            Part && Part->Options()->ExportSettings()->CasePlanIncludeHearings())
            Options.AddCPHearingPart(i);
    Plan->Reset();
    Plan->Clear();
    TExportingTemplate* T = UseTemplate(Call);
    if (!T)
        return false;
    Call.Document = Plan;
    T->SetTemplateVariables(Plan);
    Call.Bill.CommitExportParts(bekCasePlan, T->SplitCLSIP());
    // The engine's figures go in before the costs draftsman's fees, which
    // are worked on the parts' profit costs. The plan outlives this call:
    // it lets go of the bill however the work is added, a throw included.
    const TBill& Bill = Call.Bill;
    {
        Plan->Schedules()->SetEngineFigures([&Bill](TCasePlanSchedules& S) { TakeEngineFigures(Bill, S); });
        const auto Release = qScopeGuard([Plan] { Plan->Schedules()->SetEngineFigures({}); });
        Call.Bill.AddWorkToCasePlan(Call.PartWorkNotClaimed, Call.Request.DT);
    }
    if (!FundingMixAnswer(Call, true, false))
        return false;
    // Asked even in a preview or with messages suppressed: the plan would
    // leave out work the user recorded.
    if (Plan->Schedules()->LeadingCounselWarning() && !AskCasePlanQuestion(LeadingCounselQuestion))
        return false;
    Plan->Schedules()->Sort();
    return true;
}

} // namespace

void RegisterLegalAidDocumentWriters()
{
    kr::RegisterDocumentWriter(edCLAIM1, MakeClaimWriter());
    kr::RegisterDocumentWriter(edCasePlan, std::make_unique<TCasePlanWriter>());
}
