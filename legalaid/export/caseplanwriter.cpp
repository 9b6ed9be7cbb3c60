// The case plan: the parts whose hearings it lists, the plan cleared and
// set up, the bill's work fed to it, the funding question and, when a
// leader's event had to be left out of a plan without leaders, the
// question whether to go on; then the plan sorted. Its pages carry the
// footer.
#include "legalaid/export/claimwriter.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/framework/prompt.h"
#include "core/model/casedetails.h"
#include "export/engine/documentwriter.h"
#include "export/engine/exportengine.h"
#include "export/engine/exportwizardoptions.h"
#include "legalaid/caseplan.h"
#include "legalaid/caseplanschedules.h"

namespace {

const QString LeadingCounselQuestion = QStringLiteral(
    "The program has detected that you are exporting a Junior Counsel case plan but one or more events are "
    "assigned to Leading Counsel. Do you want to continue?");

bool AskCasePlanQuestion(const QString& Text)
{
    return Prompt().Ask(Text, TPromptKind::Confirmation, {TPromptAnswer::Yes, TPromptAnswer::No}, TPromptAnswer::Yes)
           == TPromptAnswer::Yes;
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
    Call.Bill.AddWorkToCasePlan(Call.PartWorkNotClaimed, Call.Request.DT);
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
