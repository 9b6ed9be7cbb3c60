/*
 * Hands the class descriptions of the four document classes to the framework's registry, then
 * leaves the bill's line classes to RegisterBillLineClasses.
 */
#include "export/billmodel/billmodelclasses.h"

#include "core/framework/classinfo.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbilllines.h"
#include "export/billmodel/jbill.h"
#include "export/billmodel/jbillsort.h"

void RegisterBillModelClasses()
{
    for (const TkrClassInfo* Info : {&TExportingBill::StaticClass(), &TJBill::StaticClass(),
                                     &TJBillCertificates::StaticClass(), &TJBillSort::StaticClass()})
        kr::RegisterClass(*Info);
    RegisterBillLineClasses();
}
