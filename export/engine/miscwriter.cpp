// The miscellaneous document: written from the exporting bill with the
// case's parties.
#include "core/bill/bill.h"
#include "export/billmodel/exportingbill.h"
#include "export/engine/enginewriters.h"

namespace {

class TMiscWriter final : public TDocumentWriter
{
public:
    bool Prepare(TDocumentCall& Call) override
    {
        // Written from the exporting bill as the last bill export left it.
        if (!UseTemplateOnBill(Call, false))
            return false;
        Call.Bill.AddCasePartiesToBill();
        return true;
    }
};

} // namespace

std::unique_ptr<TDocumentWriter> kr::enginewriters::MakeMiscWriter() { return std::make_unique<TMiscWriter>(); }
