/*
 * Implements three layers of grid item, each adding state to the one below: a tag, notes and a
 * draw-attention flag, then assessor notes and objections, then a data type taken from the
 * containing list. The sub-lists are made on first access through their accessors, so code that
 * merely asks about them tests the pointer first and leaves an unused list unmade. Copying,
 * merging, XML and stream loading run the base step before their own, and binary loading depends
 * on that order because the fields are read one after another.
 */
#include "core/model/recordeditem.h"

#include "core/framework/kroptions.h"
#include "core/framework/krlist.h"
#include "core/framework/karvell.h"
#include "core/framework/krstream.h"
#include "core/framework/ownercast.h"
#include "core/framework/scan.h"
#include "core/framework/transfer.h"
#include "core/model/notes.h"

// Class references

const TkrClassInfo& TkrRecordedItem::StaticClass()
{
    // The second type argument names the direct base, so these records form the same chain as the
    // C++ classes; a class moved to another base needs its argument changed too.
    return kr::ClassInfoFor<TkrRecordedItem, TKRExport>("TkrRecordedItem");
}
const TkrClassInfo& TkrRecordedItem::ClassType() const { return StaticClass(); }

const TkrClassInfo& TkrAssessment::StaticClass()
{
    return kr::ClassInfoFor<TkrAssessment, TkrRecordedItem>("TkrAssessment");
}
const TkrClassInfo& TkrAssessment::ClassType() const { return StaticClass(); }

const TkrClassInfo& TkrListItem::StaticClass()
{
    return kr::ClassInfoFor<TkrListItem, TkrAssessment>("TkrListItem");
}
const TkrClassInfo& TkrListItem::ClassType() const { return StaticClass(); }

const TkrClassInfo& TLegalHelpFunding::StaticClass()
{
    return kr::ClassInfoFor<TLegalHelpFunding, TkrListItem>("TLegalHelpFunding");
}
const TkrClassInfo& TLegalHelpFunding::ClassType() const { return StaticClass(); }

const TkrClassInfo& TCFAFunding::StaticClass()
{
    return kr::ClassInfoFor<TCFAFunding, TkrListItem>("TCFAFunding");
}
const TkrClassInfo& TCFAFunding::ClassType() const { return StaticClass(); }

const TkrClassInfo& TPrivateFunding::StaticClass()
{
    return kr::ClassInfoFor<TPrivateFunding, TkrListItem>("TPrivateFunding");
}
const TkrClassInfo& TPrivateFunding::ClassType() const { return StaticClass(); }

const TkrClassInfo& TCLSFunding::StaticClass()
{
    return kr::ClassInfoFor<TCLSFunding, TkrListItem>("TCLSFunding");
}
const TkrClassInfo& TCLSFunding::ClassType() const { return StaticClass(); }

// TkrRecordedItem

TkrRecordedItem::TkrRecordedItem(TGridObject* aParent) : TKRExport(aParent) {}

std::unique_ptr<TKRNotes> TkrRecordedItem::MakeNotes() const
{
    // The list takes a non-const parent, while the accessor that makes it is const so that
    // read-only callers can use it; hence the cast.
    return std::make_unique<TKRNotes>(const_cast<TkrRecordedItem*>(this), dtNotes, QStringLiteral("Notes"));
}

TKRNotes* TkrRecordedItem::Notes() const
{
    if (!FNotes)
        FNotes = MakeNotes();
    return FNotes.get();
}

TkrRecordedItem::~TkrRecordedItem()
{
    // The hub must not keep pointing at an item that is being destroyed.
    if (UI->CurrentObject() == this)
        UI->SetCurrentObject(nullptr);
    // Released here, while the parent the notes were given is still a TkrRecordedItem, not later
    // with the members.
    FNotes.reset();
}

void TkrRecordedItem::SetTag(int32_t Value)
{
    SetField(FTag, Value);
}

QString TkrRecordedItem::GetTagStr() const
{
    return QString::number(FTag);
}

void TkrRecordedItem::SetTagStr(const QString& Value)
{
    // Text that is not a whole number in int range leaves the tag unchanged: " 12 " sets 12, while
    // "", "1.5" and "12a" are ignored.
    bool Ok = false;
    const int32_t Number = Value.trimmed().toInt(&Ok);
    if (Ok)
        SetTag(Number);
}

void TkrRecordedItem::SetDrawAttention(bool Value)
{
    SetField(FDrawAttention, Value, cgcProperties);
}

bool TkrRecordedItem::GetChildDrawAttention() const
{
    return FDrawAttention;
}

void TkrRecordedItem::Explore(TExploreTree& TV, TExploreTree::Node AParent)
{
    // An item without a parent passes a null node, whatever AParent holds.
    FRootNode = TV.AddNode(Parent() ? AParent : nullptr, QString(), this);
}

void TkrRecordedItem::Assign(const TGridItem* Source)
{
    // The base part is copied even when Source turns out to be of another kind and the rest is
    // skipped.
    TKRExport::Assign(Source);
    const auto* Other = kr::OwnerCast<TkrRecordedItem>(Source);
    if (!Other)
        return;
    FTag = Other->FTag;
    // Testing the source's pointer, not calling its Notes(), keeps a copy from making empty lists
    // in both items.
    if (Other->FNotes)
        Notes()->Assign(Other->FNotes.get(), alCopy);
    SetDrawAttention(Other->FDrawAttention);
}

void TkrRecordedItem::Merge(TGridItem* Ob)
{
    TKRExport::Merge(Ob);
    auto* Other = dynamic_cast<TkrRecordedItem*>(Ob);
    if (!Other)
        return;
    if (Other->FNotes)
        Notes()->Merge(Other->FNotes.get());
    // The flag is only ever raised: merging a flagged item into an unflagged one flags it, and
    // merging an unflagged one changes nothing.
    if (Other->FDrawAttention)
        FDrawAttention = true;
}

bool TkrRecordedItem::GetHasPropertyHint() const
{
    return FNotes && FNotes->HasNotes();
}

QString TkrRecordedItem::GetPropertyHint() const
{
    return FNotes ? FNotes->AllNotes() : QString();
}

TColor TkrRecordedItem::GetPropertyHintIndicatorColour() const
{
    // Notes that were made but hold nothing count the same as notes never made.
    if (!FNotes || !FNotes->HasNotes())
        return 16777215;
    const bool Private = FNotes->HasPrivateNotes();
    const bool Public = FNotes->HasPublicNotes();
    if (Private && Public)
        return 4958463;
    if (Public)
        return 65535;
    return 255;
}

void TkrRecordedItem::PropertyIndices(TPropertyIndexArray& ImageArray)
{
    // At most one image is added; the item's own flag takes precedence over a child's, and the
    // option is consulted last.
    if (FDrawAttention)
        ImageArray.append(29);
    else if (ChildDrawAttention())
        ImageArray.append(42);
    else if (Karvell->Options().PropertiesInColumns())
        ImageArray.append(43);
}

void TkrRecordedItem::ExploreDetails(TKRExplorationList& MyList)
{
    TKRExport::ExploreDetails(MyList);
    TKRExploration Record;
    Record.FField = QStringLiteral("Draw Attetion");
    Record.FValue = FDrawAttention ? QStringLiteral("Yes") : QStringLiteral("No");
    MyList.append(Record);
}

void TkrRecordedItem::ScanStr()
{
    TScanString* Scan = UI->Scan();
    // There may be no scan object, so it is tested before its operation is read.
    if (Scan && Scan->Operation() == scsopDrawAttention && FDrawAttention)
        Scan->DoDrawAttentionFound(this);
    TKRExport::ScanStr();
    // EndScan is called only when StartScan agreed, and also when there are no notes, so the two
    // stay paired.
    if (UI->StartScan(ssNotes)) {
        if (FNotes)
            FNotes->ScanStr();
        UI->EndScan();
    }
}

void TkrRecordedItem::ItemAdded()
{
    TKRExport::ItemAdded();
    if (FNotes)
        FNotes->ItemAdded();
}

void TkrRecordedItem::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TKRExport::XMLTransfer(ToXML, Node);
    TransferInteger(ToXML, Node, "Tag", FTag, 0);
    // The pointer and a way to fill it are passed; calling Notes() here would make a list for
    // every item transferred.
    kr::TransferOnDemandList(FNotes, [this] { return MakeNotes(); }, ToXML, Node);
    TransferBoolean(ToXML, Node, "DrawAttention", FDrawAttention, false);
}

void TkrRecordedItem::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TKRExport::LoadFromStream(FS, Version);
    FTag = StreamReadInteger(FS);
    // The stream holds a notes object for every item, so the list is made even if it proves empty;
    // skipping it would make the flag below read from the wrong bytes.
    StreamReadObject(FS, Notes(), Version);
    FDrawAttention = StreamReadBoolean(FS);
}

// TkrAssessment

TkrAssessment::TkrAssessment(TGridObject* aParent) : TkrRecordedItem(aParent) {}

std::unique_ptr<TKRNotes> TkrAssessment::MakeAssessorNotes() const
{
    return std::make_unique<TKRNotes>(const_cast<TkrAssessment*>(this), dtNotes, QStringLiteral("Assessor Notes"));
}

std::unique_ptr<TkrDataList> TkrAssessment::MakeObjections() const
{
    auto List = std::make_unique<TkrDataList>(const_cast<TkrAssessment*>(this), dtObjections, true);
    // Tells the list which class its items are.
    List->SetDataType(&TObjection::StaticClass());
    return List;
}

TKRNotes* TkrAssessment::AssessorNotes() const
{
    if (!FAssessorNotes)
        FAssessorNotes = MakeAssessorNotes();
    return FAssessorNotes.get();
}

TkrDataList* TkrAssessment::Objections() const
{
    if (!FObjections)
        FObjections = MakeObjections();
    return FObjections.get();
}

TkrAssessment::~TkrAssessment()
{
    // Both lists were given this item as parent, so they go before the base destructor runs.
    FAssessorNotes.reset();
    FObjections.reset();
}

void TkrAssessment::Assign(const TGridItem* Source)
{
    TkrRecordedItem::Assign(Source);
    const auto* Other = kr::OwnerCast<TkrAssessment>(Source);
    if (!Other)
        return;
    // As with the notes, a list the source never made is not made here either.
    if (Other->FAssessorNotes)
        AssessorNotes()->Assign(Other->FAssessorNotes.get(), alCopy);
    if (Other->FObjections)
        Objections()->Assign(Other->FObjections.get(), alCopy);
}

void TkrAssessment::Merge(TGridItem* Ob)
{
    TkrRecordedItem::Merge(Ob);
    auto* Other = dynamic_cast<TkrAssessment*>(Ob);
    if (!Other)
        return;
    if (Other->FObjections)
        Objections()->Merge(Other->FObjections.get());
    if (Other->FAssessorNotes)
        AssessorNotes()->Merge(Other->FAssessorNotes.get());
}

void TkrAssessment::ItemAdded()
{
    TkrRecordedItem::ItemAdded();
    if (FAssessorNotes)
        FAssessorNotes->ItemAdded();
    if (FObjections)
        FObjections->ItemAdded();
}

void TkrAssessment::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TkrRecordedItem::XMLTransfer(ToXML, Node);
    kr::TransferOnDemandList(FAssessorNotes, [this] { return MakeAssessorNotes(); }, ToXML, Node);
    kr::TransferOnDemandList(FObjections, [this] { return MakeObjections(); }, ToXML, Node);
}

void TkrAssessment::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TkrRecordedItem::LoadFromStream(FS, Version);
    // Assessor notes come before objections in the stream, and both are read unconditionally,
    // straight after the base fields.
    StreamReadObject(FS, AssessorNotes(), Version);
    StreamReadObject(FS, Objections(), Version);
}

// TkrListItem

TkrListItem::TkrListItem(TGridObject* aParent) : TkrAssessment(aParent) {}

TKRWork* TkrListItem::WorkParty() const { return nullptr; }

TkrDataType TkrListItem::DataType() const
{
    // The type belongs to the list, not the item; an item with no container, or one that is not a
    // TkrList, answers dtFiles.
    auto* List = dynamic_cast<TkrList*>(ParentContainer());
    return List ? List->ListType() : dtFiles;
}

void TkrListItem::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TkrAssessment::LoadFromStream(FS, Version);
    // Streams up to version 8 carry a display index after the assessment fields. For version 9 and
    // above nothing is read here, since an extra integer would be taken from whatever follows the
    // item.
    if (Version <= 8)
        SetDisplayIndex(StreamReadInteger(FS));
}
