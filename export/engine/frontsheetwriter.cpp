// The front sheet written alone: the exporting bill set up and cleared, a
// host column bill from the bill's choices lent to the sheet, and the
// bill's work fed and sorted.
#include "export/billmodel/columnbill.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillschedules.h"
#include "export/engine/enginewriters.h"
#include "export/engine/exportcallstate.h"
#include "export/engine/exportengine.h"
#include "export/options/billexportchoices.h"
#include "forms/billcompanions.h"

namespace {

class TFrontSheetWriter final : public TDocumentWriter
{
public:
    bool Prepare(TDocumentCall& Call) override;
};

bool TFrontSheetWriter::Prepare(TDocumentCall& Call)
{
    TExportingTemplate* T = UseTemplateOnBill(Call, true);
    if (!T)
        return false;
    TExportingBill* Bill = ExportingBill(Call);
    if (auto* Sheet = dynamic_cast<TFrontSheetTemplate*>(T)) {
        Call.State.Borrowing(Sheet);
        // A front sheet alone never keeps a bill template of an earlier
        // export.
        Sheet->SetBillTemplate(nullptr);
        TColumnBill* Host = kr::FrontSheetHost(
            ChosenBills(Call), Call.Engine.TemplateQueries().DefaultTemplateFor(QString(), edBill), Call.Find);
        if (Host) {
            Call.State.Borrowing(Host);
            Host->ApplyStyles();
            Host->SetColumnLines(false);
            Sheet->SetBillTemplate(Host);
            Sheet->SaveCLSIPState();
            Sheet->SetISCLS(Host->ISCLS());
            Sheet->SetISIP(Host->ISIP());
        }
    }
    CommitAndFeed(Call, T);
    SortBill(Bill);
    // A section that overflows into a schedule needs the schedule written
    // with the bill from now on.
    krBillExportOptions::TBillExportOptions* Choices = Call.Choices;
    if (Choices && !Choices->ScheduleWithBill() && Bill->Schedules() && Bill->Schedules()->NeedsDocumentsSchedules())
        Choices->SetScheduleWithBill(true);
    return true;
}

} // namespace

std::unique_ptr<TDocumentWriter> kr::enginewriters::MakeFrontSheetWriter()
{
    return std::make_unique<TFrontSheetWriter>();
}
