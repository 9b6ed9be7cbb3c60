// Everything one call of the export file writer borrows or changes, put
// back when the call ends on any path: the templates' funding state, every
// companion reference a column bill or front sheet was lent, the engine's
// writers, the kind's export switch a preview turned on and the hub's
// changed flag; and the status that the template finished, when it wrote.
#pragma once

#include "export/model/exportingtemplate.h"

#include <vector>

class TColumnBill;
class TExportEngine;
class TFrontSheetTemplate;
struct TExportFileRequest;

namespace krBillExportOptions {
class TBillExportOptions;
}

class TExportCallState
{
public:
    TExportCallState(TExportEngine& Engine, const TExportFileRequest& R);
    ~TExportCallState();
    TExportCallState(const TExportCallState&) = delete;
    TExportCallState& operator=(const TExportCallState&) = delete;

    // The template and each companion whose funding state the export may
    // change (SetTemplateVariables saves it).
    void Funding(TExportingTemplate* T);
    void Borrowing(TColumnBill* Bill);
    void Borrowing(TFrontSheetTemplate* Sheet);
    void SwitchedOn(krBillExportOptions::TBillExportOptions* Choices);
    void SetTemplate(TExportingTemplate* T) { FTemplate = T; }
    void SetWritten() { FWritten = true; }

private:
    TExportEngine& FEngine;
    const TExportFileRequest& FRequest;
    bool FDataChanged = false;
    bool FSwitchedOn = false;
    krBillExportOptions::TBillExportOptions* FChoices = nullptr;
    TExportingTemplate* FTemplate = nullptr;
    bool FWritten = false;
    std::vector<TExportingTemplate*> FFunding;
    std::vector<TColumnBill*> FColumnBills;
    std::vector<TFrontSheetTemplate*> FFrontSheets;
};

namespace kr {

// The export switch of the kind in the bill's choices.
bool KindSwitch(const krBillExportOptions::TBillExportOptions& O, TExportDocuments Doc);
void SetKindSwitch(krBillExportOptions::TBillExportOptions& O, TExportDocuments Doc, bool Value);

} // namespace kr
