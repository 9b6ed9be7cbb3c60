#include "export/billmodel/jbillsort.h"

#include "core/framework/classinfo.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/framework/transfer.h"

#include <algorithm>
#include <array>

namespace {

// The data version from which the sort is stored.
constexpr int JBillSortVersion = 254;

constexpr std::array<const char*, 10> JBillSortFieldNames = {
    "None", "Activity/Expense", "Comm Method", "Date", "LTM", "Natural Order", "Part", "Party", "Phase", "Task",
};

} // namespace

const TkrClassInfo& TJBillSort::StaticClass() { return kr::ClassInfoFor<TJBillSort, TKRPersistent>("TJBillSort"); }
const TkrClassInfo& TJBillSort::ClassType() const { return StaticClass(); }

TJBillSort::TJBillSort(TGridObject* aParent) : TKRPersistent(aParent) {}

void TJBillSort::SetSortType(TJBillSortType Value) { SetField(FSortType, Value); }

int TJBillSort::CustomCount() const { return FSortType == jbsCustom ? int(FCustomArray.size()) : 0; }

TJBillSortField TJBillSort::GetCustomField(int Position) const
{
    return Position >= 0 && Position < FCustomArray.size() ? FCustomArray[Position] : jbsfNone;
}

void TJBillSort::SetCustomField(int Position, TJBillSortField Field)
{
    Position = std::max(Position, 0);
    if (Position >= FCustomArray.size())
        FCustomArray.resize(Position + 1, jbsfNone);
    if (FCustomArray[Position] != Field) {
        FCustomArray[Position] = Field;
        DataChanged();
    }
    if (Field == jbsfNone) {
        FCustomArray.resize(Position);
        DataChanged();
    }
}

QString TJBillSort::SortFieldName(TJBillSortField Field)
{
    return size_t(Field) < JBillSortFieldNames.size() ? QString::fromLatin1(JBillSortFieldNames[Field]) : QString();
}

QString TJBillSort::GetCustomFieldName(int Position) const { return SortFieldName(GetCustomField(Position)); }

void TJBillSort::SetCustomFieldName(int Position, const QString& Name)
{
    TJBillSortField Field = jbsfNone;
    for (size_t i = 0; i < JBillSortFieldNames.size(); ++i)
        if (Name.compare(QString::fromLatin1(JBillSortFieldNames[i]), Qt::CaseInsensitive) == 0) {
            Field = static_cast<TJBillSortField>(i);
            break;
        }
    SetCustomField(Position, Field);
}

void TJBillSort::AvailableFields(int Position, QStringList& List) const
{
    List.clear();
    const TJBillSortField Own = GetCustomField(Position);
    for (size_t i = 0; i < JBillSortFieldNames.size(); ++i) {
        const auto Field = static_cast<TJBillSortField>(i);
        if (Field == jbsfNaturalOrder)
            continue;
        if (Field != jbsfNone && Field != Own && FCustomArray.contains(Field))
            continue;
        List.append(SortFieldName(Field));
    }
}

void TJBillSort::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TKRPersistent::XMLTransfer(ToXML, Node);
    if (kr::Streaming().StreamingVersion() < JBillSortVersion)
        return;
    TransferByte(ToXML, Node, "SortType", FSortType);
    int32_t Count = int32_t(FCustomArray.size());
    TransferInteger(ToXML, Node, "CustomCount", Count);
    if (!ToXML) {
        // Each field takes at least one byte of the body.
        if (kr::ByteStream* Body = kr::Streaming().Streaming_MS())
            Body->CheckCount(Count, 1, u"sort fields");
        else // every field has an element of its own at most
            Count = std::clamp(Count, 0, int32_t(Node.ChildCount()));
        FCustomArray.resize(Count, jbsfNone);
    }
    for (int32_t i = 0; i < Count; ++i)
        TransferByte(ToXML, Node, QStringLiteral("Item%1").arg(i), FCustomArray[i]);
}
