// The large-bill generator puts every item where its shape says, so that
// benchmarks over it measure what they claim to.

#include "bench/support/bigbill.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/file.h"
#include "core/work/attlist.h"
#include "core/work/disbursementlist.h"
#include "core/work/partywork.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

// Builds case files with a requested number of items and tallies where the items landed in the
// first bill. The test hands a count and a shape to MakeBigCaseFile, then CountItems walks the
// bill's parts and sums three totals for comparison. The case file classes are registered and the
// application object made before the first file is built.
struct Counts
{
    int64_t Steps = 0, PartyWork = 0, Disbs = 0;
};

Counts CountItems(const TBill& Bill)
{
    Counts C;
    for (int p = 0; p < Bill.Parts()->Count(); ++p) {
        auto* Part = static_cast<TPart*>(Bill.Parts()->ItemAt(p));
        // Attendances under the steps are counted, not the steps themselves; party work is counted
        // the same way.
        for (int s = 0; s < Part->ProceduralSteps()->Count(); ++s)
            C.Steps += static_cast<TProceduralStep*>(Part->ProceduralSteps()->ItemAt(s))->Attendances()->Count();
        for (int w = 0; w < Part->PartyWork()->Count(); ++w)
            C.PartyWork += static_cast<TPartyWork*>(Part->PartyWork()->ItemAt(w))->Attendances()->Count();
        C.Disbs += Part->MiscDisbs()->Count();
    }
    return C;
}

} // namespace

TEST(BigBill, ItemsGoWhereTheShapeSays)
{
    RegisterCaseFileClasses();
    TTestKarvell App;
    struct Case
    {
        int64_t Items;
        kr::bench::BigBillShape Shape;
        Counts Expected;
    };
    kr::bench::BigBillShape NoParties;
    NoParties.Parties = 0; // still one party: party work needs one
    // The expected totals add up to the request, so a lost or doubled item shows: 500 + 300 + 200
    // = 1000, and 5 + 2 + 0 = 7.
    for (const Case& C : {Case{1000, {}, {500, 300, 200}}, Case{7, {}, {5, 2, 0}},
                          Case{20, NoParties, {10, 6, 4}}}) {
        SCOPED_TRACE(C.Items);
        auto File = kr::bench::MakeBigCaseFile(C.Items, C.Shape);
        auto* Bill = static_cast<TBill*>(File->Bills()->ItemAt(0));
        EXPECT_EQ(Bill->Parts()->Count(), C.Shape.Parts);
        const Counts Got = CountItems(*Bill);
        EXPECT_EQ(Got.Steps, C.Expected.Steps);
        EXPECT_EQ(Got.PartyWork, C.Expected.PartyWork);
        EXPECT_EQ(Got.Disbs, C.Expected.Disbs);
    }
}
