// Small enumerations shared by the export lines, parts and their users.
// Their ordinal values are part of the sort orders, so they never change.
#pragma once

#include <cstdint>

// The kind of an export line: solicitor's time, counsel's time, counsel's
// fee as a disbursement, an expert's fee, any other disbursement.
enum TExportWorkType : uint8_t {
    ewtProfit = 0,
    ewtCounselAtts = 1,
    ewtCounselDisb = 2,
    ewtExpert = 3,
    ewtDisb = 4,
};

// The budget stage of a line's work.
enum TBudgetType : uint8_t { btPreBudget = 0, btBudgeted = 1, btNonBudgeted = 2 };

// Whether a category line of the same name already stands among a part's
// rate lines, and whether its rates are the same.
enum TBillRatesExist : uint8_t { tbrNo = 0, tbrRatesDiffer = 1, tbrIdentical = 2 };

// Whether an export writes files or shows the document in the preview, and
// which preview a template offers.
enum TPreviewType : uint8_t { ptNone = 0, ptRTF = 1, ptXLSX = 2 };
