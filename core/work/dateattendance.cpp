/*
 * Gives a work item its date and answers questions about that date's place among the siblings. A
 * date typed in the grid passes from SaveCellData to SetDate, which completes it from the item
 * just before and may take over that item's work index. The neighbour queries walk the sibling
 * list through DatedSibling, so undated items are stepped over. Loading and XML transfer handle
 * the two order numbers along with the date, whose position depends on the format.
 */
#include "core/work/dateattendance.h"

#include "core/framework/classinfo.h"
#include "core/framework/krstream.h"
#include "core/framework/ownercast.h"
#include "core/framework/transfer.h"
#include "core/model/krdate.h"
#include "core/work/attendanceui.h"

namespace {

// Null for a sibling of another type and for one whose date is empty, so the walking loops treat
// both as absent.
TKRDateAttendance* DatedSibling(TGridItem* Item)
{
    auto* Dated = dynamic_cast<TKRDateAttendance*>(Item);
    return Dated && !Dated->DateF()->IsEmptyDate() ? Dated : nullptr;
}

} // namespace

const TkrClassInfo& TKRDateAttendance::StaticClass()
{
    return kr::ClassInfoFor<TKRDateAttendance, TKRGlobal>("TKRDateAttendance");
}
const TkrClassInfo& TKRDateAttendance::ClassType() const { return StaticClass(); }

TKRDateAttendance::TKRDateAttendance(TGridObject* aParent)
    : TKRGlobal(aParent)
{
}

TKRDateAttendance::~TKRDateAttendance() = default;

QString TKRDateAttendance::Date() const { return FDate.DateStr(); }

// Only the item directly before is consulted, even if its date is empty. When it is null or of
// another type, the text is read without a reference date. Setting the text already shown does
// nothing, so no recalculation is started.
void TKRDateAttendance::SetDate(const QString& Value)
{
    if (Value == FDate.DateStr())
        return;
    // The calculation thread is stopped before FDate changes.
    UI->StopCalcThread();
    auto* Previous = dynamic_cast<TKRDateAttendance*>(PreviousSibling());
    if (Previous) {
        FDate.SetDateStr(Value, Previous->DateF(), false);
        // An item that lands on the same date as the one before joins its work index, but only if
        // that index is above 0.
        if (FDate.IsSameDate(*Previous->DateF()) && Previous->WorkIndex() > 0)
            SetWorkIndex(Previous->WorkIndex());
    } else {
        FDate.SetDateStr(Value, nullptr, false);
    }
    DataChanged();
    FieldUpdated(cgcDate);
    AttsUI->UpdateAttsColType(cgcDate);
}

void TKRDateAttendance::CalculateSortDate(double Previous) { FDate.CalculateSortDate(Previous); }

TkrDate* TKRDateAttendance::NextDate() const
{
    for (TGridItem* Item = NextSibling(); Item; Item = Item->NextSibling())
        if (TKRDateAttendance* Dated = DatedSibling(Item))
            return Dated->DateF();
    return nullptr;
}

TkrDate* TKRDateAttendance::PreviousDate() const
{
    for (TGridItem* Item = PreviousSibling(); Item; Item = Item->PreviousSibling())
        if (TKRDateAttendance* Dated = DatedSibling(Item))
            return Dated->DateF();
    return nullptr;
}

QString TKRDateAttendance::PreviousItemDate() const
{
    auto* Previous = dynamic_cast<TKRDateAttendance*>(PreviousSibling());
    return Previous ? Previous->Date() : QString();
}

// Looking back, only the nearest dated sibling is tested; looking forward, every dated one is.
// With 1 March before and 10 March then 3 March after, 5 March passes the first two tests and
// fails on 3 March.
bool TKRDateAttendance::DateIsChronological(double DT) const
{
    if (DT == 0)
        DT = FDate.EarliestDate();
    for (TGridItem* Item = PreviousSibling(); Item; Item = Item->PreviousSibling())
        if (TKRDateAttendance* Dated = DatedSibling(Item)) {
            if (Dated->DateF()->IsLaterThan(DT))
                return false;
            break;
        }
    for (TGridItem* Item = NextSibling(); Item; Item = Item->NextSibling())
        if (TKRDateAttendance* Dated = DatedSibling(Item))
            if (Dated->DateF()->IsEarlierThan(DT))
                return false;
    return true;
}

void TKRDateAttendance::Assign(const TGridItem* Source)
{
    TKRGlobal::Assign(Source);
    if (const auto* From = kr::OwnerCast<TKRDateAttendance>(Source)) {
        FPreSortOrder = From->FPreSortOrder;
        FNaturalOrder = From->FNaturalOrder;
        FDate.Assign(&From->FDate);
    }
}

void TKRDateAttendance::Merge(TGridItem* Ob)
{
    TKRGlobal::Merge(Ob);
    if (auto* Other = dynamic_cast<TKRDateAttendance*>(Ob))
        FDate.Merge(&Other->FDate);
}

QString TKRDateAttendance::DataString(int ColType, bool IsActive, bool Raw)
{
    if (ColType == cgcDate)
        return Raw ? FDate.RawDateStr() : FDate.DateStr();
    return TKRGlobal::DataString(ColType, IsActive, Raw);
}

void TKRDateAttendance::SaveCellData(int ColType, const QString& Value)
{
    if (ColType == cgcDate)
        SetDate(Value);
    else
        TKRGlobal::SaveCellData(ColType, Value);
}

void TKRDateAttendance::ExploreDetails(TKRExplorationList& MyList)
{
    TKRGlobal::ExploreDetails(MyList);
    MyList.append({false, QString::number(FNaturalOrder), QStringLiteral("Natural Order")});
    MyList.append({false, QString::number(FPreSortOrder), QStringLiteral("Pre-Sort Order")});
}

void TKRDateAttendance::ScanStr()
{
    TKRGlobal::ScanStr();
    UI->ScanStrGridItem(this, cgcDate);
}

void TKRDateAttendance::ItemAdded()
{
    TKRGlobal::ItemAdded();
    FDate.ItemAdded();
}

void TKRDateAttendance::XMLTransfer(bool ToXML, TXmlNode Node)
{
    // A non-null Streaming_MS selects the layout in which the date follows the two order numbers,
    // as it does in LoadFromStream.
    const bool Body = UI->Streaming_MS() != nullptr;
    // In XML the date shares the item's element: it goes first, so that the
    // keys both write hold the item's values.
    if (!Body)
        FDate.XMLTransfer(ToXML, Node);
    TKRGlobal::XMLTransfer(ToXML, Node);
    // Needed only on reading, when the date and the item have both taken values from the same
    // element.
    if (!Body && !ToXML && Node)
        FDate.ReleaseKeysSharedWith(*this);
    TransferInteger(ToXML, Node, "PreSortOrder", FPreSortOrder, 0);
    TransferInteger(ToXML, Node, "NaturalOrder", FNaturalOrder, 0);
    if (Body)
        FDate.XMLTransfer(ToXML, Node);
}

// The reads must keep this order: base class, pre-sort order, natural order, then the date object.
void TKRDateAttendance::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TKRGlobal::LoadFromStream(FS, Version);
    FPreSortOrder = StreamReadInteger(FS);
    FNaturalOrder = StreamReadInteger(FS);
    StreamReadObject(FS, &FDate, Version);
}
