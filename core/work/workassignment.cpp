/*
 * Stores, copies, saves and loads the position that links an assignment to a person in the bill.
 * The shared base does all of this; the fee-earner and counsel classes add their own class
 * identity, and the former turns its position into a name by asking the bill.
 */
#include "core/work/workassignment.h"

#include "core/framework/krstream.h"
#include "core/framework/transfer.h"
#include "core/work/feeearner.h"

const TkrClassInfo& TGenericAssignment::StaticClass()
{
    return kr::ClassInfoFor<TGenericAssignment, TkrListItem>("TGenericAssignment");
}
const TkrClassInfo& TGenericAssignment::ClassType() const { return StaticClass(); }

TGenericAssignment::TGenericAssignment(TGridObject* aParent) : TkrListItem(aParent) {}

void TGenericAssignment::Assign(const TGridItem* Source)
{
    TkrListItem::Assign(Source);
    // A source of another class leaves the present link as it is.
    if (const auto* Other = dynamic_cast<const TGenericAssignment*>(Source))
        FLinkedIndex = Other->FLinkedIndex;
}

void TGenericAssignment::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TkrListItem::XMLTransfer(ToXML, Node);
    TransferInteger(ToXML, Node, u"LinkedIndex", FLinkedIndex, 0);
}

void TGenericAssignment::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TkrListItem::LoadFromStream(FS, Version);
    // Must follow the base class's read, because the stream has no field names and the values come
    // in order.
    FLinkedIndex = StreamReadInteger(FS);
}

const TkrClassInfo& TWorkAssignment::StaticClass()
{
    return kr::ClassInfoFor<TWorkAssignment, TGenericAssignment>("TWorkAssignment");
}
const TkrClassInfo& TWorkAssignment::ClassType() const { return StaticClass(); }

QString TWorkAssignment::FeeEarnerName() const
{
    if (FeeEarnerIndex() == -1)
        return QStringLiteral("Unassigned");
    // Found by searching up the owners, on a const_cast copy of this pointer. With no bill above,
    // the cast gives null and the name stays empty.
    auto* Bill = dynamic_cast<TFeeEarnerBill*>(const_cast<TWorkAssignment*>(this)->FindOwner(u"TBill"));
    const QString Name = Bill ? Bill->FeeEarnerName(FeeEarnerIndex()) : QString();
    // The bill gives an empty name for a position that names no fee earner.
    return Name.isEmpty() ? QStringLiteral("Unassigned") : Name;
}

const TkrClassInfo& TCounselAssignment::StaticClass()
{
    return kr::ClassInfoFor<TCounselAssignment, TGenericAssignment>("TCounselAssignment");
}
const TkrClassInfo& TCounselAssignment::ClassType() const { return StaticClass(); }
