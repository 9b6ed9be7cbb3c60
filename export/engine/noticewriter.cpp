// The notices: written from the exporting bill.
#include "export/billmodel/exportingbill.h"
#include "export/engine/enginewriters.h"

namespace {

class TNoticeWriter final : public TDocumentWriter
{
public:
    bool Prepare(TDocumentCall& Call) override
    {
        // The notices other than N252, and N252 with a column-bill host,
        // are written from the exporting bill.
        return UseTemplateOnBill(Call, false) != nullptr;
    }
};

} // namespace

std::unique_ptr<TDocumentWriter> kr::enginewriters::MakeNoticeWriter() { return std::make_unique<TNoticeWriter>(); }
