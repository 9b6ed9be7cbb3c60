// Notes and objections.
//
// Every recorded item, and every case file, carries notes: short texts the
// user attaches to an item, each public or private, shown in the notes grid
// and in the item's hover hint. Every assessment carries objections: the
// paying party's objection, the reply, and whether it was conceded.
#pragma once

#include "core/framework/krlist.h"
#include "core/model/recordeditem.h"

class TkrNoteItem : public TkrListItem
{
public:
    explicit TkrNoteItem(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    const QString& Note() const { return FNoteText; }
    // Stored with abbreviations expanded.
    void SetNote(const QString& Value);
    bool IsPrivate() const { return FPrivate; }
    void SetIsPrivate(bool Value);

    QString DataString(int ColType, bool IsActive, bool Raw) override;
    void SaveCellData(int ColType, const QString& Value) override;
    void PropertyIndices(TPropertyIndexArray& ImageArray) override;
    bool GetIsBlank() const override;
    void Assign(const TGridItem* Source) override;
    // Joins the other note's text as a sentence.
    void Merge(TGridItem* Ob) override;
    void ScanStr() override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    QString FNoteText;
    bool FPrivate = false;
};

class TKRNotes : public TkrDataList
{
public:
    TKRNotes(TGridObject* AParent, TkrDataType ListDataType, const QString& aListName);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Queries (blank notes count for HasNotes only)
    bool HasNotes() const { return Count() > 0; }
    bool HasPrivateNotes() const;
    bool HasPublicNotes() const;
    // The notes in order, private ones in round brackets, one line each.
    QString AllNotes();
    // The same with only the public notes' texts.
    QString PublicNotes();

    // Changes; the first note added and the last deleted redraw the
    // properties column.
    TGridItem* Add(TGridItem* Obj, int Index) override;
    void Delete(TGridItem* Obj, bool FreeMem, bool ExFlag = false) override;
    void Delete(int Index, bool FreeMem, bool ExFlag = false) override;
    // One by one, through Delete.
    void DeleteItems(const QList<TGridItem*>& Items, bool FreeMem) override;
    // Drops blank notes.
    void CleanUp() override;
    TkrNoteItem* AddNote(const QString& desc, bool aPrivate);
    // Sets the text of the note at a position; nothing where there is none.
    void EditNote(const QString& desc, int Index);

private:
    QString JoinNotes(bool PublicOnly);
};

class TObjection : public TkrListItem
{
public:
    explicit TObjection(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    bool Conceeded() const { return FConceeded; }
    void SetConceeded(bool Value);
    const QString& Desc() const { return FObjection; }
    void SetDesc(const QString& Value);
    const QString& Reply() const { return FReply; }
    void SetReply(const QString& Value);

    void Assign(const TGridItem* Source) override;
    void Merge(TGridItem* Ob) override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    bool FConceeded = false;
    QString FObjection;
    QString FReply;
};
