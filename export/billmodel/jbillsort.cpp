#include "export/billmodel/jbillsort.h"

#include "core/framework/classinfo.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/framework/transfer.h"
#include "core/model/krdate.h"
#include "export/billmodel/ebilllines.h"
#include "export/billmodel/ebillschedules.h"
#include "export/billmodel/jbill.h"
#include "export/model/exportingschitem.h"

#include <algorithm>
#include <array>
#include <cmath>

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

// Sorting

TJBill* TJBillSort::OwnerJBill() const
{
    for (TGridObject* P = Parent(); P; P = P->Parent())
        if (auto* Bill = dynamic_cast<TJBill*>(P))
            return Bill;
    return nullptr;
}

std::vector<TJBillSortField> TJBillSort::SortKeys(const TJBill& Bill) const
{
    switch (FSortType) {
    case jbsTemplateDefault:
        if (Bill.Schedules() && Bill.Schedules()->GroupByActivity())
            return {jbsfPart, jbsfActivity, jbsfLTM, jbsfNaturalOrder};
        if (Bill.GroupByParties())
            return {jbsfPart, jbsfPhase, jbsfParty, jbsfDate, jbsfNaturalOrder};
        if (Bill.GroupByPhases())
            return {jbsfPart, jbsfPhase, jbsfDate, jbsfNaturalOrder};
        return {jbsfPart, jbsfDate, jbsfNaturalOrder};
    case jbsPartPhaseDate:
        return {jbsfPart, jbsfPhase, jbsfDate, jbsfNaturalOrder};
    case jbsPartDate:
        return {jbsfPart, jbsfDate, jbsfNaturalOrder};
    case jbsPhaseDate:
        return {jbsfPhase, jbsfDate, jbsfNaturalOrder};
    case jbsDate:
        return {jbsfDate, jbsfNaturalOrder};
    case jbsDatePhase:
        return {jbsfDate, jbsfPhase, jbsfNaturalOrder};
    case jbsCustom:
        break;
    }
    std::vector<TJBillSortField> Keys(FCustomArray.begin(), FCustomArray.end());
    Keys.push_back(jbsfNaturalOrder);
    return Keys;
}

void TJBillSort::Sort(TExportingList* Lines) const
{
    TJBill* Bill = OwnerJBill();
    if (!Bill || !Lines)
        return;
    const TJBillLineComparer Comparer(SortKeys(*Bill), Bill->BlankDatesToTop());
    Lines->StableSort([&Comparer](TGridItem* A, TGridItem* B) {
        auto* LA = dynamic_cast<TJBillSchItem*>(A);
        auto* LB = dynamic_cast<TJBillSchItem*>(B);
        if (!LA || !LB)
            return 0;
        return Comparer.Compare(*LA, *LB);
    });
}

TJBillLineComparer::TJBillLineComparer(std::vector<TJBillSortField> Keys, bool BlankDatesToTop)
    : FKeys(std::move(Keys)), FBlankDatesToTop(BlankDatesToTop)
{
}

namespace {

int Sign(int64_t A, int64_t B) { return A < B ? -1 : (A > B ? 1 : 0); }

} // namespace

int TJBillLineComparer::CompareDates(const TJBillSchItem& A, const TJBillSchItem& B, bool BlankDatesToTop)
{
    const double Blank = BlankDatesToTop ? 0 : 999999;
    double DA = A.Date()->SortDate() > 0 ? A.Date()->SortDate() : Blank;
    double DB = B.Date()->SortDate() > 0 ? B.Date()->SortDate() : Blank;
    int R = Sign(int64_t(std::floor(DA)), int64_t(std::floor(DB)));
    if (R != 0)
        return R;
    if (A.Date()->SortDate2() > 0)
        DA = A.Date()->SortDate2();
    if (B.Date()->SortDate2() > 0)
        DB = B.Date()->SortDate2();
    R = Sign(int64_t(std::floor(DA)), int64_t(std::floor(DB)));
    if (R != 0)
        return R;
    return Sign(A.WorkIndex(), B.WorkIndex());
}

int TJBillLineComparer::CompareKey(TJBillSortField Key, const TJBillSchItem& A, const TJBillSchItem& B) const
{
    switch (Key) {
    case jbsfNone:
        return 0;
    case jbsfActivity: {
        const int R = Sign(A.ActivitySortSeq(), B.ActivitySortSeq());
        return R != 0 ? R : Sign(A.ExpenseSortSeq(), B.ExpenseSortSeq());
    }
    case jbsfCommMethod:
        return QString::localeAwareCompare(A.CommunicationMethod(), B.CommunicationMethod());
    case jbsfDate:
        return CompareDates(A, B, FBlankDatesToTop);
    case jbsfLTM:
        return Sign(A.CategoryOrder(), B.CategoryOrder());
    case jbsfNaturalOrder:
        return Sign(A.NaturalOrder(), B.NaturalOrder());
    case jbsfPart:
        return Sign(A.PartRefID(), B.PartRefID());
    case jbsfParty:
        return Sign(A.PartyOrder(), B.PartyOrder());
    case jbsfPhase:
        return Sign(A.PhaseSortSeq(), B.PhaseSortSeq());
    case jbsfTask:
        return Sign(A.TaskSortSeq(), B.TaskSortSeq());
    }
    return 0;
}

int TJBillLineComparer::Compare(const TJBillSchItem& A, const TJBillSchItem& B) const
{
    for (const TJBillSortField Key : FKeys)
        if (const int R = CompareKey(Key, A, B); R != 0)
            return R;
    return 0;
}
