/*
 * Keeps notes, each a text with a private flag, in a list that can join them with or without the
 * private ones, and objections with their reply and conceded flag. Edits go through the setters,
 * which expand abbreviations and store through SetField. Loading, copying and merging write the
 * fields directly, so text arriving that way is not expanded. The list also has the properties
 * column's visibility looked at again when it gains its first note or loses its last.
 */
#include "core/model/notes.h"

#include "core/framework/kroptions.h"
#include "core/framework/karvell.h"
#include "core/framework/krstream.h"
#include "core/framework/scan.h"
#include "core/framework/texthelpers.h"
#include "core/framework/transfer.h"

// Class references

const TkrClassInfo& TkrNoteItem::StaticClass()
{
    return kr::ClassInfoFor<TkrNoteItem, TkrListItem>("TkrNoteItem");
}
const TkrClassInfo& TkrNoteItem::ClassType() const { return StaticClass(); }

const TkrClassInfo& TKRNotes::StaticClass()
{
    // Built once, at the first call, and kept until the program ends, so references to it stay
    // valid.
    static const TkrClassInfo Info{"TKRNotes", &TkrDataList::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TKRNotes::ClassType() const { return StaticClass(); }

const TkrClassInfo& TObjection::StaticClass()
{
    return kr::ClassInfoFor<TObjection, TkrListItem>("TObjection");
}
const TkrClassInfo& TObjection::ClassType() const { return StaticClass(); }

// TkrNoteItem

TkrNoteItem::TkrNoteItem(TGridObject* aParent) : TkrListItem(aParent) {}

void TkrNoteItem::SetNote(const QString& Value)
{
    // Compared before expansion, so confirming a text unchanged does not expand it again; a loaded
    // abbreviation stays as it is until the text is really edited.
    if (Value == FNoteText)
        return;
    SetField(FNoteText, Karvell->ExpandString(Value, this), cgcDesc);
}

void TkrNoteItem::SetIsPrivate(bool Value)
{
    SetField(FPrivate, Value, cgcProperties);
}

QString TkrNoteItem::DataString(int ColType, bool IsActive, bool Raw)
{
    if (ColType == cgcDesc)
        return FNoteText;
    return TkrListItem::DataString(ColType, IsActive, Raw);
}

void TkrNoteItem::SaveCellData(int ColType, const QString& Value)
{
    // Only the description can be edited through a cell; a value for another column is dropped and
    // not passed to the base class.
    if (ColType == cgcDesc)
        SetNote(Value);
}

void TkrNoteItem::PropertyIndices(TPropertyIndexArray& ImageArray)
{
    TkrListItem::PropertyIndices(ImageArray);
    // A private note adds its image whatever the option says. A public one adds an image only
    // while properties are shown in columns.
    if (FPrivate)
        ImageArray.append(15);
    else if (Karvell->Options().PropertiesInColumns())
        ImageArray.append(43);
}

bool TkrNoteItem::GetIsBlank() const
{
    // The text alone decides: a private flag does not make a note count as filled, and a single
    // space does.
    return FNoteText.isEmpty();
}

void TkrNoteItem::Assign(const TGridItem* Source)
{
    TkrListItem::Assign(Source);
    if (const auto* Other = dynamic_cast<const TkrNoteItem*>(Source)) {
        FPrivate = Other->FPrivate;
        FNoteText = Other->FNoteText;
    }
}

void TkrNoteItem::Merge(TGridItem* Ob)
{
    TkrListItem::Merge(Ob);
    if (const auto* Other = dynamic_cast<const TkrNoteItem*>(Ob)) {
        AppendPhrase(FNoteText, Other->FNoteText, psSentence);
        // Private wins. The joined text now contains the private note's words, so leaving the
        // result public would disclose them.
        if (Other->FPrivate)
            FPrivate = true;
    }
}

void TkrNoteItem::ScanStr()
{
    TkrListItem::ScanStr();
    TScanString* Scan = UI->Scan();
    // A draw-attention scan leaves the text out; with any other operation, or no scan object at
    // all, the text is handed on.
    if (!Scan || Scan->Operation() != scsopDrawAttention)
        UI->ScanStrGridItem(this, cgcDesc);
}

void TkrNoteItem::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TkrListItem::XMLTransfer(ToXML, Node);
    TransferBoolean(ToXML, Node, "PrivateNote", FPrivate, false);
    TransferString(ToXML, Node, "NoteText", FNoteText);
}

void TkrNoteItem::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TkrListItem::LoadFromStream(FS, Version);
    // The flag comes before the text in the stream, and the order must be kept.
    FPrivate = StreamReadBoolean(FS);
    FNoteText = StreamReadString(FS, true);
}

// TKRNotes

TKRNotes::TKRNotes(TGridObject* AParent, TkrDataType ListDataType, const QString& aListName)
    : TkrDataList(AParent, ListDataType, true)
{
    SetListName(aListName);
    // Only a list of type dtNotes is tied to TkrNoteItem here; for another type the item class is
    // left as the base list has it.
    if (ListDataType == dtNotes)
        SetDataType(&TkrNoteItem::StaticClass());
}

bool TKRNotes::HasPrivateNotes() const
{
    // Blank notes count on neither side, so a list of blank notes has neither private nor public
    // ones.
    for (int i = 0; i < Count(); ++i)
        if (auto* Note = dynamic_cast<TkrNoteItem*>(GetItem(i)); Note && !Note->IsBlank() && Note->IsPrivate())
            return true;
    return false;
}

bool TKRNotes::HasPublicNotes() const
{
    for (int i = 0; i < Count(); ++i)
        if (auto* Note = dynamic_cast<TkrNoteItem*>(GetItem(i)); Note && !Note->IsBlank() && !Note->IsPrivate())
            return true;
    return false;
}

QString TKRNotes::JoinNotes(bool PublicOnly)
{
    QString Text;
    for (int i = 0; i < Count(); ++i) {
        if (auto* Note = dynamic_cast<TkrNoteItem*>(ItemAt(i)); Note && !Note->IsBlank()) {
            if (!Note->IsPrivate())
                Text += Note->Note();
            else if (!PublicOnly)
                Text += QLatin1Char('(') + Note->Note() + QLatin1Char(')');
        }
        // The break depends on position, not on whether anything was written, so skipped notes
        // leave an empty line. "A", private "B" and "C" give "A\r\n(B)\r\nC" in full and
        // "A\r\n\r\nC" for the public.
        if (i < Count() - 1)
            Text += QStringLiteral("\r\n");
    }
    return Text;
}

QString TKRNotes::AllNotes()
{
    return JoinNotes(false);
}

QString TKRNotes::PublicNotes()
{
    return JoinNotes(true);
}

TGridItem* TKRNotes::Add(TGridItem* Obj, int Index)
{
    // Must be read before the add, since afterwards the list no longer shows that it was empty.
    const bool WasEmpty = Count() == 0;
    TGridItem* Result = TkrDataList::Add(Obj, Index);
    if (WasEmpty)
        UI->UpdateVisibleColumn(cgcProperties);
    return Result;
}

void TKRNotes::Delete(TGridItem* Obj, bool FreeMem, bool ExFlag)
{
    TkrDataList::Delete(Obj, FreeMem, ExFlag);
    // Counted after the removal, so the refresh comes when the last note has gone.
    if (Count() == 0)
        UI->UpdateVisibleColumn(cgcProperties);
}

void TKRNotes::Delete(int Index, bool FreeMem, bool ExFlag)
{
    TkrDataList::Delete(Index, FreeMem, ExFlag);
    if (Count() == 0)
        UI->UpdateVisibleColumn(cgcProperties);
}

void TKRNotes::DeleteItems(const QList<TGridItem*>& Items, bool FreeMem)
{
    // Goes through this class's own Delete, so emptying the list this way refreshes the column
    // too.
    for (TGridItem* Item : Items)
        Delete(Item, FreeMem);
}

void TKRNotes::CleanUp()
{
    // Runs backwards because a deletion moves later notes down one: with blanks at 1 and 2, going
    // forwards would delete 1 and then step over the other.
    for (int i = Count() - 1; i >= 0; --i)
        if (auto* Note = dynamic_cast<TkrNoteItem*>(GetItem(i)); Note && Note->IsBlank())
            Delete(Note, true);
}

TkrNoteItem* TKRNotes::AddNote(const QString& desc, bool aPrivate)
{
    // Text and flag are set while the note has no parent, so it joins the list complete. Append
    // then takes ownership, and the pointer returned must not be deleted by the caller.
    auto Note = std::make_unique<TkrNoteItem>(nullptr);
    Note->SetNote(desc);
    Note->SetIsPrivate(aPrivate);
    return Append(std::move(Note));
}

void TKRNotes::EditNote(const QString& desc, int Index)
{
    // An entry that is not a note is left alone. The text takes the setter's path, expansion
    // included.
    if (auto* Note = dynamic_cast<TkrNoteItem*>(ItemAt(Index)))
        Note->SetNote(desc);
}

// TObjection

TObjection::TObjection(TGridObject* aParent) : TkrListItem(aParent) {}

void TObjection::SetConceeded(bool Value)
{
    SetField(FConceeded, Value);
}

void TObjection::SetDesc(const QString& Value)
{
    // As with a note, the comparison comes before expansion, so an unchanged text is not expanded
    // again.
    if (Value == FObjection)
        return;
    SetField(FObjection, Karvell->ExpandString(Value, this));
}

void TObjection::SetReply(const QString& Value)
{
    if (Value == FReply)
        return;
    SetField(FReply, Karvell->ExpandString(Value, this));
}

void TObjection::Assign(const TGridItem* Source)
{
    TkrListItem::Assign(Source);
    if (const auto* Other = dynamic_cast<const TObjection*>(Source)) {
        FConceeded = Other->FConceeded;
        FObjection = Other->FObjection;
        FReply = Other->FReply;
    }
}

void TObjection::Merge(TGridItem* Ob)
{
    TkrListItem::Merge(Ob);
    if (const auto* Other = dynamic_cast<const TObjection*>(Ob)) {
        // Conceded on either side stays conceded; merging never clears the flag.
        if (Other->FConceeded)
            FConceeded = true;
        AppendPhrase(FObjection, Other->FObjection, psSentence);
        AppendPhrase(FReply, Other->FReply, psSentence);
    }
}

void TObjection::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TkrListItem::XMLTransfer(ToXML, Node);
    TransferBoolean(ToXML, Node, "Conceeded", FConceeded, false);
    TransferString(ToXML, Node, "Objection", FObjection);
    TransferString(ToXML, Node, "Reply", FReply);
}

void TObjection::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TkrListItem::LoadFromStream(FS, Version);
    // Read in the order flag, objection, reply. The two texts look alike in the stream, so only
    // this order tells them apart.
    FConceeded = StreamReadBoolean(FS);
    FObjection = StreamReadString(FS, true);
    FReply = StreamReadString(FS, true);
}
