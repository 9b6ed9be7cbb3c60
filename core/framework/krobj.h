// The data-object bases.
//
// TkrObj is the base of every data, option and export object: an object ID
// unique in the open case file, a display index, change notification to the
// command hub, and the operations every data class overrides (exploration,
// scans, the added-to-a-list hook, find and replace, answers to template data
// tokens and export conditions). TKRPersistent adds saving and loading: one
// routine, XMLTransfer, serves the binary body of the case file and XML, and
// LoadFromStream reads the older tagged form. TKRExport is a persistent
// object that takes part in export; recorded items, work items, bills and
// the rest derive from it.
#pragma once

#include "core/framework/dataanswer.h"
#include "core/framework/gridcols.h"
#include "core/framework/gridobject.h"
#include "core/framework/krxml.h"
#include "core/framework/ui.h"

#include "core/framework/windowtypes.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>

class TExportingTemplate;

namespace kr {
class ByteStream;
}


enum TFindReplaceOperation : uint8_t { frFind = 0, frReplace = 1 };

// Passed by reference through every FindReplace.
struct TFindReplaceOptions
{
    bool CaseSensitive = false;
    bool DoAll = false;
    TFindReplaceOperation Operation = frFind;
    TkrWindowType Location = 0;
    int32_t CurrBill = -1;
    int32_t CurrPart = -1;
    int32_t CurrProc = -1;
    int32_t CurrParty = -1;
    TGridRowItem* CurrObj = nullptr;
    int32_t CurrCol = 0;
    int32_t CurrPos = 0;
    bool Aborting = false;
};

// One label-and-value record of an object's exploration.
struct TKRExploration
{
    bool FIsObject = false;
    QString FValue;
    QString FField;
};
using TKRExplorationList = QList<TKRExploration>;

// The object explorer's tree, as the data objects fill it. The window layer
// answers it with its tree view; nodes are its own handles.
class TExploreTree
{
public:
    using Node = void*;
    virtual ~TExploreTree() = default;
    // A new node under Parent (null: a top-level node) showing Text, holding
    // the object as its data.
    virtual Node AddNode(Node Parent, const QString& Text, TGridObject* Data) = 0;
    // Removes every node (a document's exploration starts afresh).
    virtual void Clear() {}
};

// What a work-item question asks (lists ask it of their work items).
enum TPropertyType : uint8_t {
    ptEstimated = 0,
    ptPrintOut = 1,
    ptDrawAttention = 2,
    ptReceipt = 3,
    ptInvoice = 4,
};

class TkrObj : public TGridRowItem
{
public:
    explicit TkrObj(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Identity
    uint32_t krID() const { return FkrID; }
    void SetkrID(uint32_t Value) { FkrID = Value; }
    int32_t DisplayIndex() const { return FDisplayIndex; }
    void SetDisplayIndex(int32_t Value) { FDisplayIndex = Value; }
    QString DisplayIndexStr() const { return GetDisplayIndexStr(); }
    QString GetDisplayIndexStr() const;

    // Copies the sort orders and creation date; from a data object also the
    // display index, and the copy gets a new ID and marks the file changed.
    void Assign(const TGridItem* Source) override;
    // "Part n" in the part column, from the nearest part owner.
    QString DataString(int ColType, bool IsActive, bool Raw) override;

    // Operations every data class overrides
    virtual void ExploreDetails(TKRExplorationList& MyList);
    virtual void ScanStr();
    // The object has been added to a list outside loading: it gets an ID.
    virtual void ItemAdded();
    virtual void FindReplace(const QString& Find, const QString& Replace, TFindReplaceOptions& Options);
    // The value of a template data token addressed to this object; data
    // values are plain text.
    virtual TDataAnswer TranslateDataObj(TExportingTemplate* T, const QString& PreText,
                                         const QString& PostText, const QString& Obj,
                                         const QString& Field, const QString& Format);
    virtual bool EvaluateExportCondition(TExportingTemplate* T, const QString& Field);
    // The routine that answers the data token Field for every object of
    // this object's exact class, called with the object as a TkrObj*; empty
    // (the default) where TranslateDataObj is asked. A class that answers
    // fields its own way and routes none keeps the default, and a class
    // that routes gives no route to objects of a class derived from it.
    virtual TDataFieldRoute RouteDataField(const QString& Field);
    virtual int Padding();

    // What lists ask of their items. Work items answer; every other object
    // is no work item, is not excluded and is exported.
    virtual bool IsWorkItem() const;
    virtual bool Excluded() const;
    virtual bool Exporting() const;
    // Whether the work item has the property (estimated, printed out, draws
    // attention, has a receipt).
    virtual bool HasWorkProperty(TPropertyType PropertyType) const;
    virtual void ExcludeEstimated();
    // For a bill: description Which (1 to 3) of its category named Name, or
    // Name itself when there is no such category.
    virtual QString CategoryDescriptionByName(const QString& Name, int Which) const;

    // Change notification
    // The open file is marked changed and the totals refreshed.
    void DataChanged();
    // The cached text of the column is stale and the open grids redraw it.
    void FieldUpdated(TkrGridCol ColType);

protected:
    // The one path of every setter: nothing when the value is unchanged;
    // otherwise stop the totals thread, store, mark the file changed and,
    // with a column, have the grids redraw that cell. True when it changed.
    template <class T, class V>
    bool SetField(T& Field, const V& Value, TkrGridCol ColType)
    {
        if (Field == Value)
            return false;
        UI->StopCalcThreadFor(this);
        Field = Value;
        DataChanged();
        FieldUpdated(ColType);
        return true;
    }
    // The same, with AfterStore (a recalculation of what depends on the
    // field) run after the store and before the change is announced.
    template <class T, class V, class F>
    bool SetField(T& Field, const V& Value, TkrGridCol ColType, F&& AfterStore)
    {
        if (Field == Value)
            return false;
        UI->StopCalcThreadFor(this);
        Field = Value;
        AfterStore();
        DataChanged();
        FieldUpdated(ColType);
        return true;
    }
    // A value written directly: no notification, but the totals thread is
    // stopped before the store all the same.
    template <class T, class V>
    bool StoreField(T& Field, const V& Value)
    {
        if (Field == Value)
            return false;
        UI->StopCalcThreadFor(this);
        Field = Value;
        return true;
    }
    template <class T, class V>
    bool SetField(T& Field, const V& Value)
    {
        if (Field == Value)
            return false;
        UI->StopCalcThreadFor(this);
        Field = Value;
        DataChanged();
        return true;
    }

private:
    uint32_t FkrID = 0;
    int32_t FDisplayIndex = -1;
};

class TKRPersistent : public TkrObj
{
public:
    explicit TKRPersistent(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Blank objects are skipped when a list is written to XML.
    bool IsBlank() const { return GetIsBlank(); }
    virtual bool GetIsBlank() const;

    // Writes or reads every persisted field: to or from the binary body while
    // the streaming buffer is set, else to or from Node. Every class calls
    // the inherited transfer first.
    virtual void XMLTransfer(bool ToXML, TXmlNode Node);
    // Reads the object from the older tagged form of a file of that version.
    virtual void LoadFromStream(kr::ByteStream& FS, uint16_t Version);
};

class TKRExport : public TKRPersistent
{
public:
    explicit TKRExport(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // One-based position among the exported items of the list holding it;
    // -1 outside a data list.
    int ExportIndex() const;
    QString ExportIndexStr() const;
    bool IsLastExportingItem() const;
};

// Reads an object from the older tagged form: a tag header, then the
// object's own reading (a persistent object or a data list).
void StreamReadObject(kr::ByteStream& Stream, TGridObject* Object, uint16_t Version);
