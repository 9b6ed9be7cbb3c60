// The disbursement report: cleared, its template found (loaded when
// previewing) and given the report's variables, the bill's work and the
// success fees' disbursements fed and calculated; written as a workbook or
// as RTF.
#include "forms/export/reportwriter.h"

#include "core/bill/bill.h"
#include "core/model/casedetails.h"
#include "export/engine/documentwriter.h"
#include "export/engine/exportengine.h"
#include "forms/report.h"

namespace {

class TReportWriter final : public TDocumentWriter
{
public:
    bool Prepare(TDocumentCall& Call) override;
    bool Write(TDocumentCall& Call) override;
};

bool TReportWriter::Prepare(TDocumentCall& Call)
{
    const TExportFileRequest& R = Call.Request;
    auto* Report = dynamic_cast<TReport*>(Call.Details.Report());
    if (!Report)
        return false;
    Report->Clear();
    TExportingTemplate* T = UseTemplate(Call, Call.Previewing);
    if (!T)
        return false;
    Call.Document = Report;
    if (RefusesSpreadsheetPreview(Call, T))
        return false;
    T->SetTemplateVariables(Report);
    Call.Bill.AddWorkToReport(Call.PartWorkNotClaimed, R.DT);
    return true;
}

bool TReportWriter::Write(TDocumentCall& Call)
{
    return WriteWorkbookOrRTF(Call, Call.Document);
}

} // namespace

void RegisterFormsDocumentWriters() { kr::RegisterDocumentWriter(edReport, std::make_unique<TReportWriter>()); }
