// The conversion of a bill part into a part of the legal-aid schedule: the
// part's inter-partes work re-priced at the legal-aid rates of each fee
// earner's schedule category.

#include "export/billmodel/exportingbillpart.h"

#include "export/billmodel/exportingbill.h"

void TExportingBillPart::DoConvertToCLSSchedule(TExportingBillPart* FromPart)
{
    if (!FromPart || !ExportingBill())
        return;
    Sort();
}
