// Helpers shared by the bill's lines and parts: percent arithmetic in the
// money type and the owner walks.
#pragma once

#include "core/framework/currency.h"

class TExportingBill;
class TExportingBillSchItem;
class TExportingBillPart;
class TGridObject;

#include "core/framework/gridlist.h"
#include "core/framework/krexceptions.h"
#include "export/model/exporttypes.h"

#include <QtCore/QString>

#include <cstddef>
#include <limits>
#include <typeinfo>

namespace kr::billmodel {

// A default category of "None" or none at all marks no category.
inline bool IsNoneOrEmpty(const QString& Category)
{
    return Category.isEmpty() || Category == QLatin1String("None");
}

// A + B, raising the integer-overflow error beyond the range.
inline int AddChecked(int A, int B)
{
    int Sum = 0;
    if (__builtin_add_overflow(A, B, &Sum))
        throw EkrException(QStringLiteral("Integer overflow"), QString());
    return Sum;
}

// Counsel's fees, experts' fees and other disbursements.
inline bool IsDisbWork(TExportWorkType W) { return W == ewtCounselDisb || W == ewtExpert || W == ewtDisb; }

// P % of A in the money type: A × P to the nearest ten-thousandth, then
// ÷ 100 to the nearest ten-thousandth, halves to even both times.
Currency PercentOf(Currency A, Currency P);
// A ÷ 100 × R with the quotient held in floating point, to the nearest
// ten-thousandth (halves to even).
Currency PercentOfFloat(Currency A, Currency R);

// The nearest owner (the object itself included) of the exact class.
TExportingBill* OwningExportingBill(const TGridObject* Ob);
TExportingBillPart* OwningBillPart(const TGridObject* Ob);

namespace detail {
// The class of the item BillLineAt met last, and where the bill line lies in
// such an item (NoBillLine: it is none).
struct TBillLineCast
{
    const std::type_info* Type = nullptr;
    std::ptrdiff_t Delta = 0;
};
inline constexpr std::ptrdiff_t NoBillLine = std::numeric_limits<std::ptrdiff_t>::min();
extern constinit thread_local TBillLineCast LastBillLineCast;
// Item as a bill line, kept as the class met last.
TExportingBillSchItem* CastBillLine(TGridItem* Item);
} // namespace detail

// The bill line at a position of a list, or null for another kind of item.
// The calculation asks it of every line of a list, mostly of one class: the
// answer for the class met last on the thread is read inline.
inline TExportingBillSchItem* BillLineAt(TGridList* List, int Index)
{
    TGridItem* Item = List->GetItem(Index);
    if (!Item)
        return nullptr;
    const detail::TBillLineCast& Last = detail::LastBillLineCast;
    if (Last.Type != &typeid(*Item))
        return detail::CastBillLine(Item);
    return Last.Delta == detail::NoBillLine
               ? nullptr
               : reinterpret_cast<TExportingBillSchItem*>(reinterpret_cast<char*>(Item) + Last.Delta);
}

} // namespace kr::billmodel
