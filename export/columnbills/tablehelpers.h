// What the table layouts of the column bills share: the page header of a
// table bill, the test for the separate blank-disbursement summary, and
// running a body between a table's heading and closing rows.
#pragma once

#include "writers/rtftypes.h"

class TExportingBill;
class TExportingTemplate;

namespace kr::columns {

constexpr TColor White = 0xFFFFFF;

// The writer's page header becomes the bill's header for Template, with
// its page line centred below when there is one.
void SetTableBillHeader(TExportingBill* Bill, TExportingTemplate* Template);

// Whether the bill asks for the separate summary of totals with missing
// disbursements, and has such totals.
bool WantsMarkedSummaries(TExportingBill* Bill);

// Runs Body between Heading and Ending; Ending runs also when Body throws,
// so the table is always closed.
template <class H, class B, class E>
void InTable(H&& Heading, B&& Body, E&& Ending)
{
    Heading();
    try {
        Body();
    } catch (...) {
        Ending();
        throw;
    }
    Ending();
}

} // namespace kr::columns
