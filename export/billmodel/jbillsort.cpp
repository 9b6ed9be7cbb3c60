/*
 * Puts the lines of an export list into the order the bill asks for. The sort object holds a sort
 * kind and a custom list of fields, both stored with the document. On sorting it looks up its
 * parents for the owning TJBill, turns the kind and the bill's grouping switches into a list of
 * keys, and hands those to a comparer. The comparer walks the keys until one tells two lines
 * apart. Without an owning bill the list stays untouched.
 */
#include "export/billmodel/jbillsort.h"

#include "core/framework/classinfo.h"
#include "core/framework/krstream.h"
#include "core/framework/ownercast.h"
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

// Indexed by the field's numeric value, so the texts must stay in the order of the enum.
// SetCustomFieldName also matches these texts to turn a name back into a field.
constexpr std::array<const char*, 10> JBillSortFieldNames = {
    "None", "Activity/Expense", "Comm Method", "Date", "LTM", "Natural Order", "Part", "Party", "Phase", "Task",
};

} // namespace

const TkrClassInfo& TJBillSort::StaticClass() { return kr::ClassInfoFor<TJBillSort, TKRPersistent>("TJBillSort"); }
const TkrClassInfo& TJBillSort::ClassType() const { return StaticClass(); }

TJBillSort::TJBillSort(TGridObject* aParent) : TKRPersistent(aParent) {}

void TJBillSort::SetSortType(TJBillSortType Value) { SetField(FSortType, Value); }

// The custom fields are kept, and still stored, while another sort kind is chosen; they merely
// count as none here.
int TJBillSort::CustomCount() const { return FSortType == jbsCustom ? int(FCustomArray.size()) : 0; }

TJBillSortField TJBillSort::GetCustomField(int Position) const
{
    return Position >= 0 && Position < FCustomArray.size() ? FCustomArray[Position] : jbsfNone;
}

// A negative position is taken as 0. A position past the end lengthens the list and fills the gap
// with jbsfNone: with two fields set, writing position 4 leaves 2 and 3 as none, which compare as
// equal.
void TJBillSort::SetCustomField(int Position, TJBillSortField Field)
{
    Position = std::max(Position, 0);
    if (Position >= FCustomArray.size())
        FCustomArray.resize(Position + 1, jbsfNone);
    if (FCustomArray[Position] != Field) {
        FCustomArray[Position] = Field;
        DataChanged();
    }
    // None ends the list, so this field and those behind it go. With Part, Date, Phase, setting
    // None at position 1 leaves Part alone.
    if (Field == jbsfNone) {
        FCustomArray.resize(Position);
        DataChanged();
    }
}

QString TJBillSort::SortFieldName(TJBillSortField Field)
{
    // A value past the table gives an empty text instead of reading beyond the array.
    return size_t(Field) < JBillSortFieldNames.size() ? QString::fromLatin1(JBillSortFieldNames[Field]) : QString();
}

QString TJBillSort::GetCustomFieldName(int Position) const { return SortFieldName(GetCustomField(Position)); }

// The match ignores case. A name that is not in the table counts as None and so cuts the list off
// at this position.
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

// Offers what may be chosen at this position: None, the field already there, and the fields no
// other position uses. With Part and Date set, position 1 is offered Date but not Part.
void TJBillSort::AvailableFields(int Position, QStringList& List) const
{
    List.clear();
    const TJBillSortField Own = GetCustomField(Position);
    for (size_t i = 0; i < JBillSortFieldNames.size(); ++i) {
        const auto Field = static_cast<TJBillSortField>(i);
        // Natural order is not offered because SortKeys adds it as the last key anyway.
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
    // Applies to reading and writing alike; after reading an older store the sort keeps the values
    // it had.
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
        // The array needs its full size before the loop below, which reads each field straight
        // into its place.
        FCustomArray.resize(Count, jbsfNone);
    }
    for (int32_t i = 0; i < Count; ++i)
        TransferByte(ToXML, Node, QStringLiteral("Item%1").arg(i), FCustomArray[i]);
}

// Sorting

TJBill* TJBillSort::OwnerJBill() const
{
    for (TGridObject* P = Parent(); P; P = P->Parent())
        if (auto* Bill = kr::OwnerCast<TJBill>(P))
            return Bill;
    return nullptr;
}

// Gives the keys with the most significant first. Each list ends with the natural order, which
// settles lines that are equal in everything before it.
std::vector<TJBillSortField> TJBillSort::SortKeys(const TJBill& Bill) const
{
    switch (FSortType) {
    case jbsTemplateDefault:
        if (Bill.Schedules() && Bill.Schedules()->GroupByActivity())
            return {jbsfPart, jbsfActivity, jbsfLTM, jbsfNaturalOrder};
        // Must be asked before GroupByPhases: grouping by parties holds only while phases are
        // grouped too, so the other order would never reach the party key.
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
    // An empty custom list leaves the natural order as the only key.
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
    // Each line's class and sequence numbers are found once; a line of
    // another class sorts as equal to every other.
    struct TEntry
    {
        TGridItem* Item;
        const TJBillSchItem* Line;
        TJBillLineComparer::TSeqs Seqs;
    };
    const int N = Lines->Count();
    if (N < 2)
        return;
    std::vector<TEntry> Entries;
    Entries.reserve(static_cast<size_t>(N));
    for (int i = 0; i < N; ++i) {
        TGridItem* Item = Lines->GetItem(i);
        const auto* Line = dynamic_cast<const TJBillSchItem*>(Item);
        Entries.push_back({Item, Line, Line ? Comparer.SeqsOf(*Line) : TJBillLineComparer::TSeqs{}});
    }
    auto Before = [&Comparer](const TEntry& A, const TEntry& B) {
        return A.Line && B.Line && Comparer.Compare(*A.Line, A.Seqs, *B.Line, B.Seqs) < 0;
    };
    // Lines mostly arise in their order: a list of e-bill lines alone that
    // is in order already stays as it is, as the stable sort would leave it.
    const bool AllLines =
        std::all_of(Entries.begin(), Entries.end(), [](const TEntry& E) { return E.Line != nullptr; });
    if (AllLines && std::is_sorted(Entries.begin(), Entries.end(), Before))
        return;
    std::stable_sort(Entries.begin(), Entries.end(), Before);
    std::vector<TGridItem*> Items;
    Items.reserve(Entries.size());
    for (const TEntry& E : Entries)
        Items.push_back(E.Item);
    // Items holds each item of the list exactly once, including those that are not e-bill lines.
    Lines->Reorder(Items);
}

TJBillLineComparer::TJBillLineComparer(std::vector<TJBillSortField> Keys, bool BlankDatesToTop)
    : FKeys(std::move(Keys)), FBlankDatesToTop(BlankDatesToTop)
{
}

namespace {

int Sign(int64_t A, int64_t B) { return A < B ? -1 : (A > B ? 1 : 0); }

} // namespace

// Compares by first date, then second date, then work index. A date of 0 or less is blank and
// becomes 0 or 999999, which puts it before or after the real dates.
int TJBillLineComparer::CompareDates(const TJBillSchItem& A, const TJBillSchItem& B, bool BlankDatesToTop)
{
    const double Blank = BlankDatesToTop ? 0 : 999999;
    double DA = A.Date()->SortDate() > 0 ? A.Date()->SortDate() : Blank;
    double DB = B.Date()->SortDate() > 0 ? B.Date()->SortDate() : Blank;
    // Whole days only: 45000.25 and 45000.75 tie here and go on to the second date.
    int R = Sign(int64_t(std::floor(DA)), int64_t(std::floor(DB)));
    if (R != 0)
        return R;
    // A line without a second date keeps its first. Of 45000 alone and 45000 to 45003, the single
    // day therefore comes first.
    if (A.Date()->SortDate2() > 0)
        DA = A.Date()->SortDate2();
    if (B.Date()->SortDate2() > 0)
        DB = B.Date()->SortDate2();
    R = Sign(int64_t(std::floor(DA)), int64_t(std::floor(DB)));
    if (R != 0)
        return R;
    return Sign(A.WorkIndex(), B.WorkIndex());
}

// Fills only the numbers the keys ask for, so the result is fit only for a comparer with the same
// keys.
TJBillLineComparer::TSeqs TJBillLineComparer::SeqsOf(const TJBillSchItem& Line) const
{
    TSeqs S;
    for (const TJBillSortField Key : FKeys)
        switch (Key) {
        case jbsfActivity:
            S.Activity = Line.ActivitySortSeq();
            S.Expense = Line.ExpenseSortSeq();
            break;
        case jbsfPhase: S.Phase = Line.PhaseSortSeq(); break;
        case jbsfTask: S.Task = Line.TaskSortSeq(); break;
        default: break;
        }
    return S;
}

int TJBillLineComparer::CompareKey(TJBillSortField Key, const TJBillSchItem& A, const TSeqs& SA,
                                   const TJBillSchItem& B, const TSeqs& SB) const
{
    switch (Key) {
    case jbsfNone:
        return 0;
    case jbsfActivity: {
        const int R = Sign(SA.Activity, SB.Activity);
        // The expense sequence counts only when the activity sequences are equal.
        return R != 0 ? R : Sign(SA.Expense, SB.Expense);
    }
    case jbsfCommMethod:
        // Follows the rules of the user's locale, so the order of these texts can differ between
        // machines.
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
        return Sign(SA.Phase, SB.Phase);
    case jbsfTask:
        return Sign(SA.Task, SB.Task);
    }
    // A key with no case above counts as equal, leaving the decision to the next key.
    return 0;
}

// Finds the sequence numbers anew on every call; Sort uses the other overload with numbers it has
// kept.
int TJBillLineComparer::Compare(const TJBillSchItem& A, const TJBillSchItem& B) const
{
    return Compare(A, SeqsOf(A), B, SeqsOf(B));
}

int TJBillLineComparer::Compare(const TJBillSchItem& A, const TSeqs& SA, const TJBillSchItem& B,
                                const TSeqs& SB) const
{
    // The first key that differs decides. With Part before Date, a line of part 1 precedes one of
    // part 2 whatever their dates.
    for (const TJBillSortField Key : FKeys)
        if (const int R = CompareKey(Key, A, SA, B, SB); R != 0)
            return R;
    return 0;
}
