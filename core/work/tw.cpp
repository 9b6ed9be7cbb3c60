/*
 * Carries copying, merging, scanning, adding, XML transfer and loading through to the base item
 * first and then to the attendance list the item owns. The list is made in the constructor and
 * reset only in the destructor, so the operations between use it without a null check.
 */
#include "core/work/tw.h"

#include "core/framework/classinfo.h"
#include "core/framework/krobj.h"

const TkrClassInfo& TTW::StaticClass() { return kr::ClassInfoFor<TTW, TkrListItem>("TTW"); }
const TkrClassInfo& TTW::ClassType() const { return StaticClass(); }

TTW::TTW(TGridObject* aParent)
    : TkrListItem(aParent), FAttendanceList(std::make_unique<TAttendanceList>(this, dtTWAtts, true))
{
}

TTW::~TTW() { FAttendanceList.reset(); }

void TTW::Assign(const TGridItem* Source)
{
    TkrListItem::Assign(Source);
    if (const auto* Other = dynamic_cast<const TTW*>(Source))
        FAttendanceList->Assign(Other->FAttendanceList.get(), alCopy);
}

void TTW::AssignEx(const TTW* Source, bool CreateContingentPhases)
{
    if (!Source)
        return;
    // Calls the base directly, since TTW::Assign would also fill the list with alCopy before
    // AssignEx does.
    TkrListItem::Assign(Source);
    FAttendanceList->AssignEx(Source->FAttendanceList.get(), CreateContingentPhases);
}

void TTW::Merge(TGridItem* Ob)
{
    TkrListItem::Merge(Ob);
    if (auto* Other = dynamic_cast<TTW*>(Ob))
        FAttendanceList->Merge(Other->FAttendanceList.get());
}

void TTW::ScanStr()
{
    TkrListItem::ScanStr();
    FAttendanceList->ScanStr();
}

void TTW::ItemAdded()
{
    TkrListItem::ItemAdded();
    FAttendanceList->ItemAdded();
}

void TTW::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TkrListItem::XMLTransfer(ToXML, Node);
    FAttendanceList->XMLTransfer(ToXML, Node);
}

void TTW::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    // The base's bytes come before the list's in the stream, so this order must stay.
    TkrListItem::LoadFromStream(FS, Version);
    StreamReadObject(FS, FAttendanceList.get(), Version);
}
