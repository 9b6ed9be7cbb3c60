/*
 * Gives data objects their identity, change notification and saving. Each class builds its own
 * static TkrClassInfo, which names its parent class and constructor. An object takes its ID from
 * Karvell->NewId() when it is added to a list or copied, while XMLTransfer reads stored IDs and
 * raises Karvell's current ID to match. The setters in the header end in DataChanged and
 * FieldUpdated, which pass the change to UI. TKRExport holds no position of its own and asks the
 * list around it.
 */
#include "core/framework/krobj.h"

#include "core/framework/karvell.h"
#include "core/framework/krlist.h"
#include "core/framework/krstream.h"
#include "core/framework/ownercast.h"
#include "core/framework/scan.h"
#include "core/framework/transfer.h"

// Class references

const TkrClassInfo& TkrObj::StaticClass()
{
    // Built on the first call, so the parent's info is ready in time whatever order the program's
    // statics are set up in.
    static const TkrClassInfo Info{"TkrObj", &TGridRowItem::StaticClass(), kr::ConstructAs<TkrObj>};
    return Info;
}
const TkrClassInfo& TkrObj::ClassType() const { return StaticClass(); }

const TkrClassInfo& TKRPersistent::StaticClass()
{
    static const TkrClassInfo Info{"TKRPersistent", &TkrObj::StaticClass(),
                                   kr::ConstructAs<TKRPersistent>};
    return Info;
}
const TkrClassInfo& TKRPersistent::ClassType() const { return StaticClass(); }

const TkrClassInfo& TKRExport::StaticClass()
{
    static const TkrClassInfo Info{"TKRExport", &TKRPersistent::StaticClass(),
                                   kr::ConstructAs<TKRExport>};
    return Info;
}
const TkrClassInfo& TKRExport::ClassType() const { return StaticClass(); }

// TkrObj

TkrObj::TkrObj(TGridObject* aParent) : TGridRowItem(aParent) {}

QString TkrObj::GetDisplayIndexStr() const
{
    return QString::number(FDisplayIndex);
}

void TkrObj::Assign(const TGridItem* Source)
{
    TGridRowItem::Assign(Source);
    // Copies are made for every exported line: the cast is remembered per
    // class.
    const auto* Other = kr::OwnerCast<TkrObj>(Source);
    // A source that is no TkrObj gives only what the inherited Assign took: ID and display index
    // stay as they were.
    if (!Other)
        return;
    FDisplayIndex = Other->FDisplayIndex;
    FkrID = Karvell->NewId();
    DataChanged();
}

QString TkrObj::DataString(int ColType, bool IsActive, bool Raw)
{
    if (ColType == cgcPart) {
        // With no part owner the cell is empty rather than a bare "Part ".
        auto* Part = dynamic_cast<TGridItem*>(FindOwner(u"TPart"));
        return Part ? QStringLiteral("Part ") + Part->UserIndexStr() : QString();
    }
    return TGridRowItem::DataString(ColType, IsActive, Raw);
}

void TkrObj::ExploreDetails(TKRExplorationList&) {}

void TkrObj::ScanStr()
{
    ClearDataInternal(kr::RowNumberColumn);
    TScanString* Scan = UI->Scan();
    if (Scan && Scan->Operation() == scsopCheckID)
        Scan->CheckID(this);
}

void TkrObj::ItemAdded()
{
    // 0 means no ID yet. An object that has one, such as a copy made by Assign, keeps it.
    if (FkrID == 0)
        FkrID = Karvell->NewId();
}

void TkrObj::FindReplace(const QString&, const QString&, TFindReplaceOptions&) {}

TDataAnswer TkrObj::TranslateDataObj(TExportingTemplate*, const QString&, const QString&,
                                     const QString&, const QString&, const QString&)
{
    return TDataAnswer();
}

bool TkrObj::EvaluateExportCondition(TExportingTemplate*, const QString&) { return false; }
TDataFieldRoute TkrObj::RouteDataField(const QString&) { return {}; }
int TkrObj::Padding() { return 0; }

bool TkrObj::IsWorkItem() const { return false; }
bool TkrObj::Excluded() const { return false; }
bool TkrObj::Exporting() const { return true; }
bool TkrObj::HasWorkProperty(TPropertyType) const { return false; }
void TkrObj::ExcludeEstimated() {}

QString TkrObj::CategoryDescriptionByName(const QString& Name, int) const
{
    return Name;
}

void TkrObj::DataChanged()
{
    UI->ChangeData();
}

void TkrObj::FieldUpdated(TkrGridCol ColType)
{
    // The cached text goes first, or the redraw could show the old one.
    ClearDataInternal(ColType);
    UI->UpdateVisibleCell(this, ColType, false);
}

// TKRPersistent

TKRPersistent::TKRPersistent(TGridObject* aParent) : TkrObj(aParent) {}

bool TKRPersistent::GetIsBlank() const { return false; }

void TKRPersistent::XMLTransfer(bool ToXML, TXmlNode Node)
{
    // The same Transfer calls serve both directions through these locals, so their order is the
    // order of the binary body and must stay.
    uint32_t ID = krID();
    TransferCardinal(ToXML, Node, "KRID", ID, 0);
    int32_t Display = DisplayIndex();
    TransferInteger(ToXML, Node, "DisplayIndex", Display, -1);
    double Created = CreationDate();
    TransferDateTime(ToXML, Node, "CreationDate", Created);
    if (ToXML)
        return;
    SetkrID(ID);
    // With the current ID at 40, reading 57 raises it to 57 and reading 12 leaves it at 40.
    if (Karvell->CurrentID() < ID)
        Karvell->SetCurrentID(ID);
    SetDisplayIndex(Display);
    SetCreationDate(Created);
}

void TKRPersistent::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    // Version 8 holds the ID alone, and 9 onwards the index and date too. Reading a field the
    // version lacks would put every later read out of step.
    if (Version > 7)
        SetkrID(StreamReadCardinal(FS));
    if (Version >= 9) {
        SetDisplayIndex(StreamReadInteger(FS));
        SetCreationDate(StreamReadDateTime(FS));
    }
}

// TKRExport

TKRExport::TKRExport(TGridObject* aParent) : TKRPersistent(aParent) {}

int TKRExport::ExportIndex() const
{
    auto* List = dynamic_cast<TkrList*>(ParentContainer());
    return List ? List->ExportPosition(this) : -1;
}

QString TKRExport::ExportIndexStr() const
{
    return QString::number(ExportIndex());
}

bool TKRExport::IsLastExportingItem() const
{
    auto* List = dynamic_cast<TkrList*>(ParentContainer());
    return List && List->IsLAstExportingItem(this);
}

void StreamReadObject(kr::ByteStream& Stream, TGridObject* Object, uint16_t Version)
{
    // The tag is taken off the stream even when Object is neither kind; nothing more is read then.
    ReadTag(Stream);
    if (auto* Persistent = dynamic_cast<TKRPersistent*>(Object))
        Persistent->LoadFromStream(Stream, Version);
    else if (auto* List = dynamic_cast<TkrList*>(Object))
        List->LoadFromStream(Stream, Version);
}
