// The costs budget: cleared, its template found (the preview template when
// previewing) and given the budget's variables, the parts committed, the
// bill's work fed, sorted and calculated, then the funding question; written
// as a spreadsheet or the RTF.
#include "budget/export/budgetwriter.h"

#include "budget/costsbudget.h"
#include "budget/costsbudgetschedules.h"
#include "core/bill/bill.h"
#include "core/bill/billfeed.h"
#include "core/framework/appnames.h"
#include "core/framework/prompt.h"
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
    if (R.Preview == ptXLSX && !T->CanPreviewExcel()) {
        ShowMessage(kr::TooOldForSpreadsheetPreviewText(T->Name()));
        return false;
    }
    T->SetTemplateVariables(Budget);
    Call.Bill.CommitExportParts(bekCostsBudget, T->SplitCLSIP());
    Budget->Schedules()->SetTarnwickTotals(TExportTemplateRegistry::TarnwickTotals());
    Call.Bill.AddWorkToCostsBudget(Call.PartWorkNotClaimed, R.DT);
    return FundingMixAnswer(Call, false, false);
}

bool TCostsBudgetWriter::Write(TDocumentCall& Call)
{
    const TExportFileRequest& R = Call.Request;
    if (R.FileType == edtXLS)
        Call.Template->XLSExport(Call.Document, R.Preview == ptXLSX);
    else
        Call.Template->RTFExport(Call.Document);
    return true;
}

} // namespace

void RegisterBudgetDocumentWriters()
{
    kr::RegisterDocumentWriter(edCostsBudget, std::make_unique<TCostsBudgetWriter>());
}
