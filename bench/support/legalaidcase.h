// The generated case file of the legal-aid claim benchmarks: every grade
// legal aid, so that all its work is claimed, and the legal-aid documents
// registered before the file is made, so that its case details hold the
// claim.
#pragma once

#include "bench/support/bigexport.h"
#include "core/bill/bill.h"
#include "core/model/casedetails.h"
#include "core/model/category.h"
#include "legalaid/claim1.h"
#include "legalaid/legalaidclasses.h"

namespace kr::bench {

struct TLegalAidRegistered
{
    TLegalAidRegistered() { RegisterLegalAidClasses(); }
};

struct TLegalAidBigCase : TLegalAidRegistered, TBigExportCase
{
    explicit TLegalAidBigCase(int64_t Items)
        : TBigExportCase(Items)
    {
        TBill* Bill = Cur.Bill();
        for (int c = 0; c < Bill->Categories()->Count(); ++c)
            static_cast<TCategory*>(Bill->Categories()->ItemAt(c))->SetCLS(true);
    }
    TClaim1& Claim() { return *dynamic_cast<TClaim1*>(Cur.Bill()->CaseDetails()->CLAIM1()); }
};

} // namespace kr::bench
