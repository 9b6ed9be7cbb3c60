// The costs budget: cleared, its template found (the preview template when
// previewing) and given the budget's variables, the parts committed, the
// bill's work fed, sorted and calculated, then the funding question; written
// as a spreadsheet or the RTF.
#include "budget/export/budgetwriter.h"

#include "budget/costsbudget.h"
#include "budget/costsbudgetschedules.h"
#include "core/bill/bill.h"
#include "core/bill/billfeed.h"
#include "core/model/casedetails.h"
#include "export/engine/documentwriter.h"
#include "export/engine/exportengine.h"

namespace {

class TCostsBudgetWriter final : public TDocumentWriter
{
public:
    bool Prepare(TDocumentCall& Call) override;
    bool Write(TDocumentCall& Call) override;
};

bool TCostsBudgetWriter::Prepare(TDocumentCall& Call)
{
    const TExportFileRequest& R = Call.Request;
    auto* Budget = dynamic_cast<TCostsBudget*>(Call.Details.CostsBudget());
    if (!Budget || !Budget->Schedules())
        return false;
    Budget->Clear();
    TExportingTemplate* T = UseTemplate(Call, Call.Previewing);
    if (!T)
        return false;
    Call.Document = Budget;
    if (RefusesSpreadsheetPreview(Call, T))
        return false;
    T->SetTemplateVariables(Budget);
    Call.Bill.CommitExportParts(bekCostsBudget, T->SplitCLSIP());
    Budget->Schedules()->SetTarnwickTotals(TExportTemplateRegistry::TarnwickTotals());
    Call.Bill.AddWorkToCostsBudget(Call.PartWorkNotClaimed, R.DT);
    return FundingMixAnswer(Call, false, false);
}

bool TCostsBudgetWriter::Write(TDocumentCall& Call)
{
    return WriteWorkbookOrRTF(Call, Call.Document);
}

} // namespace

void RegisterBudgetDocumentWriters()
{
    kr::RegisterDocumentWriter(edCostsBudget, std::make_unique<TCostsBudgetWriter>());
}
