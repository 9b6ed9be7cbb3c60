// The breakdown family (the breakdowns of costs, the statements of costs,
// the N260 family and the statement of fixed costs): the case's breakdown
// cleared, its template found and given the breakdown (which sets the
// schedules' kind), the parts committed, the bill's work fed, sorted and
// calculated, then the inter-partes question; written as a spreadsheet or
// the RTF.
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partwalk.h"
#include "core/framework/prompt.h"
#include "core/model/casedetails.h"
#include "core/work/limitation.h"
#include "export/engine/enginewriters.h"
#include "export/engine/exportengine.h"
#include "forms/breakdown.h"
#include "forms/breakdownschedules.h"
#include "forms/n260template.h"

namespace {

const QString N260Name = QStringLiteral("N260 - Statement of Costs for Summary Assessment");

QString MixedLimitationsQuestion()
{
    return QStringLiteral(
               "The program has detected that you are exporting multiple parts, at least one of which has a "
               "limitation and another of which does not. Due to the restricted nature of the current N260 form it "
               "is not possible to accurately claim costs where some parts are limited and some are not and it is "
               "likely that the entire profit costs will be limited, not just the parts you intend. ")
           + QStringLiteral("\n\n")
           + QStringLiteral(
               "We would recommend you either (a) remove the limitation and alter the figures manually afterwards, "
               "(b) export an old style statement of costs which does not suffer this restriction or (c) export the "
               "limited parts as separate N260 forms and create a manual summary.")
           + QStringLiteral("\n\nDo you want to proceed?");
}

// Whether, among the parts not excluded, one has an inter-partes limitation
// and another has none: the N260 can then only limit the whole.
bool LimitationsMixed(TBill& Bill)
{
    bool Limited = false;
    bool Unlimited = false;
    for (TPart* Part : kr::PartsOf(*Bill.Parts())) {
        if (Part->Excluded())
            continue;
        const TLimitation* L = Part->IPLimitation();
        (L && L->Amount() > Currency() ? Limited : Unlimited) = true;
    }
    return Limited && Unlimited;
}

class TBreakdownWriter final : public TDocumentWriter
{
public:
    bool Prepare(TDocumentCall& Call) override;
    bool Write(TDocumentCall& Call) override;
};

bool TBreakdownWriter::Prepare(TDocumentCall& Call)
{
    const TExportFileRequest& R = Call.Request;
    auto* Breakdown = dynamic_cast<TBreakdown*>(Call.Details.Breakdown());
    if (!Breakdown || !Breakdown->Schedules())
        return false;
    Breakdown->Clear();
    TExportingTemplate* T = UseTemplate(Call);
    if (!T)
        return false;
    if (T->Name() == N260Name && LimitationsMixed(Call.Bill)
        && Prompt().Ask(MixedLimitationsQuestion(), TPromptKind::Confirmation,
                        {TPromptAnswer::Yes, TPromptAnswer::No}, TPromptAnswer::Yes)
               != TPromptAnswer::Yes)
        return false;
    Call.Document = Breakdown;
    T->SetTemplateVariables(Breakdown);
    Call.Bill.CommitExportParts(bekBreakdown, T->SplitCLSIP(), false, T->IsFRCStatement());
    Breakdown->Schedules()->SetTarnwickTotals(TExportTemplateRegistry::TarnwickTotals());
    Call.Bill.AddWorkToBreakdown(Call.PartWorkNotClaimed, R.DT);
    // An N260 says what it cannot place before it is written (a preview
    // too): once a run, not for each file type.
    TBreakdownSchedules* S = Breakdown->Schedules();
    if (S->IsN260() && S->N260Type() == n260Original && !R.SuppressMessages)
        if (const QString Message = kr::n260::UnplacedMessage(*S); !Message.isEmpty())
            Prompt().ShowMessage(Message, TPromptKind::Warning);
    return FundingMixAnswer(Call, false, false);
}

bool TBreakdownWriter::Write(TDocumentCall& Call)
{
    return WriteWorkbookOrRTF(Call, Call.Document);
}

} // namespace

std::unique_ptr<TDocumentWriter> kr::enginewriters::MakeBreakdownWriter()
{
    return std::make_unique<TBreakdownWriter>();
}
