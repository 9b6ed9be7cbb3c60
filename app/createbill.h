// What "Create Bill" exports for a bill: each kind of document the bill's
// export choices switch on, with its templates, in the order the documents
// are made (the front sheet and the schedule are left to the bill when they
// go inside it). A kind switched on with no template chosen comes with an
// empty list.
#pragma once

#include "export/model/exportingtemplate.h"

#include <QtCore/QStringList>

#include <vector>

namespace krBillExportOptions {
class TBillExportOptions;
}

namespace kr {

struct TCreateBillStep
{
    TExportDocuments Kind;
    QStringList Templates;
    // Only the legal-aid claim's kind.
    bool Claim1 = false;
};

std::vector<TCreateBillStep> CreateBillSteps(const krBillExportOptions::TBillExportOptions& Choices);

} // namespace kr
