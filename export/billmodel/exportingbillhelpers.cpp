/*
 * Works out percentages of money in whole ten-thousandths, and finds the bill, part or bill line
 * that belongs to an object. Two thread-local values serve the lookups: the class cast last, and
 * the number of the open owner walk. TOwnerBillMemo asks its memo first, climbs the owner chain
 * only when that has no answer, and then keeps the result.
 */
#include "export/billmodel/exportingbillhelpers.h"

#include "core/framework/ownercast.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillpart.h"
#include "export/billmodel/exportingbilllines.h"
#include "export/billmodel/ownerwalk.h"

#include <atomic>
#include <cmath>

namespace kr::billmodel {

namespace {

// The last walk numbered.
std::atomic<uint64_t> LastWalk{0};

// N ÷ D to the nearest whole number, halves to even (D > 0).
__int128 DivideHalfEven(__int128 N, __int128 D)
{
    __int128 Q = N / D;
    __int128 R = N % D;
    // Division truncates toward zero, so a negative remainder is moved down to the floor: -7 ÷ 2
    // gives -3 rest -1, becomes -4 rest 1, and the tie stays at the even -4.
    if (R < 0) {
        R += D;
        --Q;
    }
    if (R * 2 > D || (R * 2 == D && (Q & 1) != 0))
        ++Q;
    return Q;
}

} // namespace

Currency PercentOf(Currency A, Currency P)
{
    // 200.00 at 17.5 is 2000000 × 175000 ÷ 10000 = 35000000, then ÷ 100 = 350000, or 35.0000. The
    // product of two 64-bit values fits in 128 bits.
    const __int128 Product = DivideHalfEven(static_cast<__int128>(A.Raw()) * P.Raw(), 10000);
    return Currency::FromRaw(static_cast<int64_t>(DivideHalfEven(Product, 100)));
}

Currency PercentOfFloat(Currency A, Currency R)
{
    const double Value = static_cast<double>(A.Raw()) * (static_cast<double>(R.Raw()) / 10000.0) / 100.0;
    return Currency::FromRaw(static_cast<int64_t>(std::nearbyint(Value)));
}

constinit thread_local detail::TBillLineCast detail::LastBillLineCast;

TExportingBillSchItem* detail::CastBillLine(TGridItem* Item)
{
    TExportingBillSchItem* Line = kr::OwnerCast<TExportingBillSchItem>(Item);
    // A failed cast is kept too, as NoBillLine, so that BillLineAt can answer null for that class
    // without casting again.
    LastBillLineCast = {&typeid(*Item),
                        Line ? reinterpret_cast<char*>(Line) - reinterpret_cast<char*>(Item) : NoBillLine};
    return Line;
}

TExportingBill* OwningExportingBill(const TGridObject* Ob)
{
    return Ob ? static_cast<TExportingBill*>(const_cast<TGridObject*>(Ob)->FindOwner(TExportingBill::StaticClass()))
              : nullptr;
}

TExportingBillPart* OwningBillPart(const TGridObject* Ob)
{
    return Ob ? static_cast<TExportingBillPart*>(
                    const_cast<TGridObject*>(Ob)->FindOwner(TExportingBillPart::StaticClass()))
              : nullptr;
}

constinit thread_local uint64_t detail::OpenOwnerWalk = 0;

TOwnerWalk::TOwnerWalk() noexcept
    : FPrevious(detail::OpenOwnerWalk)
{
    // The first number given out is 1, which leaves 0 to mean that no walk is open.
    detail::OpenOwnerWalk = LastWalk.fetch_add(1, std::memory_order_relaxed) + 1;
}

// Putting the outer number back lets walks nest, provided they close in reverse order on the
// thread that opened them.
TOwnerWalk::~TOwnerWalk() { detail::OpenOwnerWalk = FPrevious; }

TExportingBill* TOwnerBillMemo::Of(const TGridObject* Holder) const
{
    TExportingBill* Bill = nullptr;
    if (Known(Bill))
        return Bill;
    Bill = OwningExportingBill(Holder);
    Keep(Bill);
    return Bill;
}

} // namespace kr::billmodel
