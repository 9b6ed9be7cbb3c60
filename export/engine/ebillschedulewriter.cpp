// The electronic bill's schedule: fed as the electronic bill is, written
// as a spreadsheet or the RTF.
#include "export/billmodel/jbill.h"
#include "export/engine/ebillwriter.h"
#include "export/engine/enginewriters.h"
#include "export/engine/exportrun.h"

namespace {

class TEBillScheduleWriter final : public TEBillFeedWriter
{
public:
    TEBillScheduleWriter() : TEBillFeedWriter(false) {}
    bool Write(TDocumentCall& Call) override
    {
        const TExportFileRequest& R = Call.Request;
        if (R.FileType == edtXLS)
            Call.Template->XLSExport(JBill(Call), R.Preview == ptXLSX);
        else
            Call.Template->RTFExport(JBill(Call));
        return true;
    }
};

} // namespace

std::unique_ptr<TDocumentWriter> kr::enginewriters::MakeEBillScheduleWriter()
{
    return std::make_unique<TEBillScheduleWriter>();
}
