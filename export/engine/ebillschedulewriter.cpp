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
    bool Write(TDocumentCall& Call) override { return WriteWorkbookOrRTF(Call, JBill(Call)); }
};

} // namespace

std::unique_ptr<TDocumentWriter> kr::enginewriters::MakeEBillScheduleWriter()
{
    return std::make_unique<TEBillScheduleWriter>();
}
