// The lists of data objects.
//
// TkrList has a data type that fixes its item class and name; it creates its
// own items, stops the background totals calculation before every change of
// its items and refreshes windows after it, saves and loads itself with its
// items, counts its exported items and answers template fields. A list can
// be told never to reorder its store (NoReorder): it then shows its items in
// the order of their display indexes, and every position it takes or gives
// is a display position. TkrDataList is the typed list of the data model's
// own collections: it also saves its current item, scans its items and
// answers questions over its work items.
#pragma once

#include "core/framework/datatypes.h"
#include "core/framework/gridlist.h"
#include "core/framework/krobj.h"
#include "core/framework/krxml.h"
#include "core/framework/streaming.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <memory>
#include <type_traits>
#include <unordered_set>

namespace kr {
class ByteStream;
}

enum TSafeListType : uint8_t { sltFirst = 0, sltLast = 1 };

// An owner that keeps references to items of the lists below it (views that
// gather the work of many lists) and lets go of them before those items
// leave their lists, so that no view is left holding a freed item.
class TItemReferenceKeeper
{
public:
    virtual ~TItemReferenceKeeper() = default;
    // Root is leaving: an item taken out of its list, or a list whose items
    // all go. Every reference to it or to anything below it is dropped.
    virtual void DropReferencesTo(const TGridObject* Root) = 0;
    // Every one of Roots leaving at once: as DropReferencesTo each in turn.
    virtual void DropReferencesToAny(const std::unordered_set<const TGridObject*>& Roots);
};

class TkrList : public TGridList
{
public:
    TkrList(TGridObject* AParent, TkrDataType ListDataType, bool OwnsObjects);
    ~TkrList() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // What the data type fixed
    // The class of the items the list creates and accepts (null: none yet).
    TkrObjClass DataType() const;
    void SetDataType(TkrObjClass Value);
    const QString& ListName() const { return FListname; }
    void SetListName(const QString& Value) { FListname = Value; }
    TkrDataType ListType() const { return FListType; }
    void SetListType(TkrDataType Value) { FListType = Value; }
    bool NoReorder() const { return FNoReorder; }
    void SetNoReorder(bool Value) { FNoReorder = Value; }
    // The item the last Add created itself; null after an Add given its item.
    TkrObj* Ob() const { return FOb; }

    // Template fields: "COUNT" and "LISTNAME"; empty for other fields. The
    // pre- and post-text get their singular or plural alternative.
    virtual QString TranslateListField(const QString& Field, QString& PreText, QString& PostText,
                                       const QString& Parameter);

    // Changes (every one stops the totals calculation first)
    // Adds Obj, or a new item of the list's class when Obj is null (null
    // when the list has no class or a load is being abandoned). An object of
    // another class is handed back unchanged and stays the caller's. In a
    // list that does not own its items, an item Add makes is the caller's.
    TGridItem* Add(TGridItem* Obj, int Index) override;
    void Assign(TGridList* Source, TAssignList ListAssign) override;
    void Clear() override;
    void Delete(TGridItem* Obj, bool FreeMem, bool ExFlag = false) override;
    void Delete(int Index, bool FreeMem, bool ExFlag = false) override;
    // Deletes each of Items the list holds, leaving what Delete of each in
    // turn would, with the hub and the views above told once: a long run
    // takes time in proportion to the list, not to its square. A list that
    // deletes in its own way, does not own its items, keeps display order or
    // holds the parts deletes them one by one.
    virtual void DeleteItems(const QList<TGridItem*>& Items, bool FreeMem);
    // Empties the list into another place: the list gives up all its items
    // at once (the hub and the views above told once), then hands each in
    // order to Take, which copies what it needs, and frees it (when the list
    // owns it) straight after, while it is still fresh in memory and its
    // room can serve the next copy; a copy Take makes of an item to be freed
    // may take its texts (kr::TAssignTakingFrom), so Take reads nothing of
    // the item after copying it. Should Take throw, the items it has not
    // had go back into the list in order. A list that keeps display order or
    // holds the parts gives each up after Take in the ordinary way. The
    // number taken.
    int TakeEach(const std::function<void(TGridItem& Item)>& Take);
    void ForceUpdate() override;
    void MoveItem(int MoveFrom, int MoveTo, bool Copy) override;
    void MoveItem(TGridItem* ObjToMove, TGridItem* ObjToPrecede, bool Copy) override;
    void MoveObjectTo(TGridItem* Obj, int MoveTo, bool Copy) override;
    void Sort(TListSortCompareEx SortProc, bool AllowUndo) override;
    void SwapItems(int Item1, int Item2) override;
    void SwapItems(TGridItem* Obj1, TGridItem* Obj2) override;
    // Moves every item of Lst (same data type) after this list's own.
    virtual void Merge(TkrList* Lst);
    virtual void ItemAdded();
    virtual void CleanUp();
    void AssignPointers(TkrList* Source);
    // Marks the open file changed (without refreshing the totals).
    void DataChanged();

    // Positions (display positions in a NoReorder list)
    TGridItem* ItemAt(int Index) override;
    // Creates an item when the list is empty, then the first or last item.
    TGridItem* ItemAt(int Index, TSafeListType SafeType);
    int RealPosition(const TGridItem* Obj) override;
    QString RealPositionStr(const TGridItem* Obj) override;
    int UserPosition(const TGridItem* Obj) override;
    QString UserPositionStr(const TGridItem* Obj) override;
    TkrObj* First(bool CreateIfNone);
    TkrObj* Last();
    TkrObj* Next(const TkrObj* Obj);
    TkrObj* Previous(const TkrObj* Obj);
    // Exported items: work items not excluded; other items count as exported.
    int ExportPosition(const TkrObj* Obj);
    int ExportCount();
    QString ExportCountStr();
    bool IsLAstExportingItem(const TkrObj* Obj);
    void GetBlankItems(QList<TKRPersistent*>& Lst);

    // Persistence
    virtual void LoadFromStream(kr::ByteStream& FS, uint16_t Version);
    virtual void XMLTransfer(bool ToXML, TXmlNode ParentNode);
    virtual void FindReplace(const QString& Find, const QString& Replace, TFindReplaceOptions& Options);

    // The list's XML element name: its name with spaces as "_".
    QString ElementName() const;

protected:
    int IndexOfDisplayIndex(int DisplayIndex) const;
    int DisplayPosition(int Index) const;
    bool IndexValid(int Index) const { return IndexInRange(Index); }
    void ListChanged(int Kind);
    // Every keeper above this list drops its references to Root (an item
    // of this list, or the list itself) before it leaves; only lists that
    // own their items free them.
    void ReleaseKeptReferences(const TGridObject* Root);
    void ReleaseKeptReferences(const std::unordered_set<const TGridObject*>& Roots);
    // The hub lets go of its current object when it lies within Root.
    void ReleaseCurrentObjectWithin(const TGridObject* Root);
    // A new item of the list's class: with this list as parent when the
    // list owns its items; null without a class.
    std::unique_ptr<TkrObj> CreateItem();

private:
    // A new item of the list's class, added for reading into. A list that
    // refuses it hands it over in Refused, so the caller still reads it (to
    // keep the stream in step) and it is freed afterwards.
    TKRPersistent* AddItemToRead(std::unique_ptr<TkrObj>& Refused, QStringView Procedure);
    [[noreturn]] void RaiseNoItemClass(QStringView Procedure) const;
    QString IndexDetails(QStringView Procedure, int Index) const;
    QString ObjectDetails(QStringView Procedure, const TGridItem* Obj) const;
    TkrObj* StoreObjectAtDisplay(int DisplayIndex) const;

    TkrObjClass FClassRef = nullptr;
    bool FClassResolved = false;
    QString FListname;
    TkrDataType FListType;
    TkrObj* FOb = nullptr;
    bool FNoReorder = false;
    // Set while AddItemToRead adds the item it has just made, which the list
    // cannot hold yet: Add then skips the search for it.
    bool FAddingNewItem = false;
};

class TkrDataList : public TkrList
{
public:
    TkrDataList(TGridObject* AParent, TkrDataType ListDataType, bool OwnsObjects);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // A change of the current item fires the application's current-item
    // event (not for date items), also for an invalid value.
    void SetCurrentItemIndex(int Value) override;
    QString TranslateListField(const QString& Field, QString& PreText, QString& PostText,
                               const QString& Parameter) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;
    // The list, then its "CurrentItemIndex" on the owner's node.
    void XMLTransfer(bool ToXML, TXmlNode ParentNode) override;
    virtual void ScanStr();

    TkrObj* NewItem(int Index);
    bool HasProperty(TPropertyType PropertyType, bool Exporting);
    void ExcludeEstimated();
};

// Data lists an object makes only when first asked for or read non-empty:
// most items of a large file never hold notes, objections, embedded
// disbursements or date entries. In the body an absent list writes and
// reads as what an empty data list writes (no items, no current item),
// without being made; in XML, and for a list the body holds something in,
// it is made and transfers itself, so the bytes are those of a list that
// was always there.
namespace kr {

// Whether the transfer under way is the binary body (else XML).
inline bool TransferringBody()
{
    return Streaming().Streaming_MS() != nullptr;
}
// Writes the body of an empty data list.
void WriteEmptyDataList();
// True when the body holds an empty data list with no current item here,
// which is then passed over; a list that holds more is left to be read.
bool SkipEmptyDataList();

template <class List, class Make>
void TransferOnDemandList(std::unique_ptr<List>& Field, Make&& MakeList, bool ToXML, TXmlNode Node)
{
    static_assert(std::is_base_of_v<TkrDataList, List>, "only a data list writes its current item");
    if (!Field) {
        if (TransferringBody()) {
            if (ToXML) {
                WriteEmptyDataList();
                return;
            }
            if (SkipEmptyDataList())
                return;
        } else if (!Node) {
            return;
        }
        Field = MakeList();
    }
    Field->XMLTransfer(ToXML, Node);
}

} // namespace kr
