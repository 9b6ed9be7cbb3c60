/*
 * Keeps a name and an owned date together as one list item and carries both through grid editing,
 * copying, merging, XML and the binary stream. Grid text comes in through SaveCellData, which
 * hands it to SetDate or SetName, and goes out through DataString. Overrides that extend the base
 * call it first, except XMLTransfer, where the date's place depends on the kind of transfer. The
 * date object is created with the item and changed in place, not replaced.
 */
#include "core/model/instrument.h"

#include "core/framework/karvell.h"
#include "core/framework/krlist.h"
#include "core/framework/krstream.h"
#include "core/framework/texthelpers.h"
#include "core/framework/transfer.h"
#include "core/framework/ui.h"
#include "core/model/krdate.h"
#include "core/model/notes.h"

const TkrClassInfo& TAssessmentInstrument::StaticClass()
{
    return kr::ClassInfoFor<TAssessmentInstrument, TkrListItem>("TAssessmentInstrument");
}
const TkrClassInfo& TAssessmentInstrument::ClassType() const { return StaticClass(); }

TAssessmentInstrument::TAssessmentInstrument(TGridObject* aParent)
    : TkrListItem(aParent), FDate(std::make_unique<TkrDate>(this))
{
}

// Defined here because the header only forward-declares TkrDate, and unique_ptr needs the complete
// type to delete it.
TAssessmentInstrument::~TAssessmentInstrument() { FDate.reset(); }

void TAssessmentInstrument::SetName(const QString& Value)
{
    SetField(FName, Karvell->ExpandString(Value, this), cgcDesc);
}

QString TAssessmentInstrument::Date() const { return FDate->DateStr(); }

void TAssessmentInstrument::SetDate(const QString& Value)
{
    // The shown date stored again when its cell closes keeps the typed form.
    if (Value == FDate->DateStr())
        return;
    FDate->SetDateStr(Value);
    FieldUpdated(cgcDate);
}

QString TAssessmentInstrument::DataString(int ColType, bool IsActive, bool Raw)
{
    switch (ColType) {
    case cgcDate: return Raw ? FDate->RawValue() : FDate->DateStr();
    case cgcDesc: return FName;
    default: return TkrListItem::DataString(ColType, IsActive, Raw);
    }
}

void TAssessmentInstrument::SaveCellData(int ColType, const QString& Value)
{
    switch (ColType) {
    case cgcDate: SetDate(Value); break;
    case cgcDesc: SetName(Value); break;
    default: TkrListItem::SaveCellData(ColType, Value); break;
    }
}

void TAssessmentInstrument::Assign(const TGridItem* Source)
{
    TkrListItem::Assign(Source);
    // A source of another type still passes on what the base copies; name and date then stay as
    // they were.
    const auto* Other = dynamic_cast<const TAssessmentInstrument*>(Source);
    if (!Other)
        return;
    FName = Other->FName;
    FDate->Assign(Other->FDate.get());
}

void TAssessmentInstrument::Merge(TGridItem* Ob)
{
    TkrListItem::Merge(Ob);
    auto* Other = dynamic_cast<TAssessmentInstrument*>(Ob);
    if (!Other)
        return;
    AppendPhrase(FName, Other->FName, psSpace);
    FDate->Merge(Other->FDate.get());
}

void TAssessmentInstrument::ItemAdded()
{
    TkrListItem::ItemAdded();
    FDate->ItemAdded();
}

void TAssessmentInstrument::ScanStr()
{
    TkrListItem::ScanStr();
    for (const TkrGridCol Column : {cgcDesc, cgcDate})
        UI->ScanStrGridItem(this, Column);
}

void TAssessmentInstrument::XMLTransfer(bool ToXML, TXmlNode Node)
{
    const bool Body = UI->Streaming_MS() != nullptr;
    // In XML the date shares the instrument's element: it goes first, so that
    // the keys both write hold the instrument's values.
    if (!Body)
        FDate->XMLTransfer(ToXML, Node);
    TkrListItem::XMLTransfer(ToXML, Node);
    if (!Body && !ToXML && Node)
        FDate->ReleaseKeysSharedWith(*this);
    TransferString(ToXML, Node, "Name", FName);
    // With a streaming body the date follows the name, the order in which LoadFromStream reads
    // them: base, name, date.
    if (Body)
        FDate->XMLTransfer(ToXML, Node);
}

void TAssessmentInstrument::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TkrListItem::LoadFromStream(FS, Version);
    FName = StreamReadString(FS, true);
    // Reads into the existing date object, so pointers handed out by DateF stay valid.
    StreamReadObject(FS, FDate.get(), Version);
}
