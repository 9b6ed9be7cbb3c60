#include "export/columnbills/tablehelpers.h"

#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillschedules.h"
#include "export/model/exportingtemplate.h"
#include "writers/rtfengine.h"

namespace kr::columns {

void SetTableBillHeader(TExportingBill* Bill, TExportingTemplate* Template)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF || !Bill)
        return;
    // The header phrases' data text arrives escaped by the evaluator.
    TRTFText Header = TRTFText::Fragment(Bill->BillHeaderTop(Template, QStringLiteral("dd/mm/yy")));
    const QString Page = Bill->BillHeaderPage(Template);
    if (!Page.isEmpty())
        Header += TRTFText::Fragment(QStringLiteral("\\par \\qc") + Page);
    RTF->SetHeaderText(Header);
}

bool WantsMarkedSummaries(TExportingBill* Bill)
{
    TExportingBillSchedules* Sch = Bill ? Bill->Schedules() : nullptr;
    return Sch && Bill->BlankDisbMark() && Bill->BlankDisbSeparateSummary() &&
           ((Bill->WantCLS() && Sch->BlankTotalDisbsCLS()) || (Bill->WantIP() && Sch->BlankTotalDisbsIP()));
}

} // namespace kr::columns
