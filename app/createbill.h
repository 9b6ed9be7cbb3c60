// What "Create Bill" exports for a bill: each kind of document the bill's
// export choices switch on, with its templates, in the order the documents
// are made (the front sheet and the schedule are left to the bill when they
// go inside it). A kind switched on with no template chosen comes with an
// empty list.
#pragma once

#include "export/model/exportingtemplate.h"
#include "export/model/exporttypes.h"

#include <QtCore/QStringList>

#include <vector>

class TExportTemplateQueries;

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

// What "Preview" shows of one kind of document, from the templates chosen
// for it: the first chosen template as a word-processor document (an empty
// list, the kind's default template); when the first chosen template is a
// spreadsheet one, every chosen spreadsheet template as a spreadsheet, of
// which the run lets the user pick one when there are several.
struct TPreviewStep
{
    QStringList Templates;
    TPreviewType Preview = ptRTF;
};

TPreviewStep PreviewStep(const QStringList& Chosen, const TExportTemplateQueries& Queries);

} // namespace kr
