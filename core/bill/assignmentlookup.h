// The fee earner of each work assignment, looked up once for one export run.
//
// Every exported line asks the bill for the category, rates and fee earner
// of its assignment; each answer walks the assignment and fee-earner lists
// by position. While a lookup is alive the bill answers from a table built
// on the first question and checked on every one: a list that gains or
// loses an item, or an assignment moved to another fee earner, builds the
// table again, and a lookup that ends sends the bill back to the lists.
// Lookups are made by the export runs around their feed and walk, on the
// thread that runs them (nothing reorders the lists while one runs).
#pragma once

#include <vector>

class TBill;
class TFeeEarner;
class TWorkAssignment;

class TBillAssignmentLookup
{
public:
    explicit TBillAssignmentLookup(const TBill* Bill);
    ~TBillAssignmentLookup();
    TBillAssignmentLookup(const TBillAssignmentLookup&) = delete;
    TBillAssignmentLookup& operator=(const TBillAssignmentLookup&) = delete;

    const TBill* Bill() const { return FBill; }

    // The table's answer for the assignment; false when the table cannot
    // answer (no table yet, a list changed size, an assignment outside it).
    bool FeeEarnerOf(int WA, TFeeEarner*& FE);

private:
    const TBill* FBill;
    TBillAssignmentLookup* FOuter;
    bool FBuilt = false;
    int FAssignments = 0;
    int FFeeEarners = 0;
    struct TEntry
    {
        const TWorkAssignment* Assignment = nullptr;
        int FeeEarnerIndex = -1;
        TFeeEarner* FeeEarner = nullptr;
    };
    std::vector<TEntry> FByWA;
};
