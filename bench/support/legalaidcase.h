// The generated case file of the legal-aid claim benchmarks: every grade
// legal aid, so that all its work is claimed, and the legal-aid documents
// registered before the file is made, so that its case details hold the
// claim and the case plan. The parts are in turn work before the case plan,
// work done since and future stages.
#pragma once

#include "bench/support/bigexport.h"
#include "core/bill/bill.h"
#include "core/model/casedetails.h"
#include "core/model/category.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "legalaid/caseplan.h"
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
        const TCasePlanPartType Kinds[] = {cppPreCasePlan, cppPostCasePlanDone, cppPostCasePlanFuture};
        for (int p = 0; p < Bill->Parts()->Count(); ++p)
            static_cast<TPart*>(Bill->Parts()->ItemAt(p))->Options()->ExportSettings()->SetCasePlanPart(Kinds[p % 3]);
    }
    TCasePlan& CasePlan() { return *dynamic_cast<TCasePlan*>(Cur.Bill()->CaseDetails()->CasePlan()); }
    TClaim1& Claim() { return *dynamic_cast<TClaim1*>(Cur.Bill()->CaseDetails()->CLAIM1()); }
};

} // namespace kr::bench
