// The root of the object tree and the grid-row protocol.
//
// TGridObject gives every data object and list an owner link and the lookup
// of the nearest owner of a class. TGridItem is something that can stand in a
// list: creation date, sort orders, its position among its siblings.
// TGridRowItem is what the object grid sees of a row: the text of each cell
// by column kind, edits handed back, property icons, a hover hint, and the
// row's cache of cell texts, misspelt words and height.
#pragma once

#include "core/framework/classinfo.h"
#include "core/framework/gridcols.h"
#include "core/framework/gridroutines.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <vector>

class TGridList;
struct TRowCellCache;

class TGridObject
{
public:
    explicit TGridObject(TGridObject* aParent = nullptr);
    virtual ~TGridObject();
    TGridObject(const TGridObject&) = delete;
    TGridObject& operator=(const TGridObject&) = delete;

    static const TkrClassInfo& StaticClass();
    virtual const TkrClassInfo& ClassType() const;
    QString ClassName() const { return ClassType().ClassName(); }
    // A hint for a list that goes through its items in turn, this one next:
    // asks the processor to bring what the item points to (the characters
    // of its texts) into its cache. It changes nothing.
    virtual void PrefetchTexts() const {}

    // Owner links (not owned)
    TGridObject* Parent() const { return FParent; }
    void SetParent(TGridObject* Value) { FParent = Value; }
    // Nearest ancestor that is not a list / that is a list; null when none.
    TGridObject* ParentObject() const;
    TGridList* ParentContainer() const;
    // The object itself when its own class bears ClName exactly; otherwise
    // the nearest ancestor that is not a list and whose class name equals
    // ClName ignoring case. Only the exact class counts, never a base.
    TGridObject* FindOwner(QStringView ClName);
    // The same for a class known by its record: the records are compared,
    // not the names (the export's owner walks ask this of every line).
    TGridObject* FindOwner(const TkrClassInfo& Class);
    // Lists among the object and its ancestors.
    int ParentCount() const;
    bool ParentIsList() const;
    // True for lists; set once by TGridList so the owner walks need no
    // run-time type check at every level.
    bool IsList() const { return FIsList; }

protected:
    void MarkAsList() { FIsList = true; }

private:
    TGridObject* FParent = nullptr;
    bool FIsList = false;
};

class TGridItem : public TGridObject
{
public:
    explicit TGridItem(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Copies the sort orders and the creation date (never the parent).
    virtual void Assign(const TGridItem* Source);
    virtual void Merge(TGridItem* Ob);

    // Position among the siblings of the list that holds the item.
    int ListIndex() const;
    QString ListIndexStr() const;
    int UserIndex() const { return ListIndex() + 1; }
    QString UserIndexStr() const;
    TGridItem* NextSibling() const;
    TGridItem* PreviousSibling() const;
    TGridItem* FirstSibling() const;
    TGridItem* LastSibling() const;

    int32_t PreSortOrder() const { return FPreSortOrder; }
    void SetPreSortOrder(int32_t Value) { FPreSortOrder = Value; }
    int32_t VirtualSortOrder() const { return FVirtualSortOrder; }
    void SetVirtualSortOrder(int32_t Value) { FVirtualSortOrder = Value; }
    // Days since 30 December 1899, the fraction being the time of day.
    double CreationDate() const { return FCreationDate; }
    void SetCreationDate(double Value) { FCreationDate = Value; }

private:
    TGridList* ListParent() const;

    int32_t FPreSortOrder = 0;
    int32_t FVirtualSortOrder = -1;
    double FCreationDate = 0;
};

using TPropertyIndexArray = QList<int32_t>;
using TSpellingIntArray = QList<int32_t>;

// One cached column of one row.
struct TCellDrawData
{
    int32_t ColType = 0;
    QString DataStr;
    QString RawDataStr;
    QString ActiveDataStr;
    TSpellingIntArray MisSpelledWordsIndexArray;
    bool ValidFlag = false;
};

class TGridRowItem : public TGridItem
{
public:
    explicit TGridRowItem(TGridObject* aParent = nullptr);
    ~TGridRowItem() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // What the grid asks of the row
    virtual bool GetHasPropertyHint() const;
    virtual QString GetPropertyHint() const;
    virtual TColor GetPropertyHintIndicatorColour() const;
    bool HasPropertyHint() const { return GetHasPropertyHint(); }
    QString PropertyHint() const { return GetPropertyHint(); }
    TColor PropertyHintIndicatorColour() const { return GetPropertyHintIndicatorColour(); }
    virtual bool CanExpand() const;
    virtual TGridRowItem* GetSubRow(int Index);
    // The cell text of a column; IsActive asks for what an editor shows, Raw
    // for the unformatted value. Here: the user index for the row-number
    // column (-1), empty text otherwise.
    virtual QString DataString(int ColType, bool IsActive, bool Raw);
    // Stores an edited cell value; nothing here.
    virtual void SaveCellData(int ColType, const QString& Value);
    // Appends the image indexes of the row's property icons.
    virtual void PropertyIndices(TPropertyIndexArray& ImageArray);

    bool AllowExpansion() const { return FAllowExpansion; }
    void SetAllowExpansion(bool Value) { FAllowExpansion = Value; }
    bool Expanded() const { return FExpanded; }
    void SetExpanded(bool Value) { FExpanded = Value; }
    bool Updating() const { return FUpdating; }
    void SetUpdating(bool Value) { FUpdating = Value; }

    // Cell text with zero blanking: with ZB_Enable, "0", "0.00", the currency
    // symbol followed by "0.00", "0:00" and "0.00 (0.00)" show as empty.
    QString DataStringZB(int ColType, bool IsActive, bool Raw, bool ZB_Enable);

    // The per-row cell cache
    void SaveDataInternal(int ColType, const TSpellingIntArray& ErrorArray, bool bBlankZeros);
    // Marks the cached texts of a column (every column when negative) stale.
    void ClearDataInternal(int ColType);
    bool GetDataInternal(int ColType, QString& Value, bool IsActive, bool Raw) const;
    void GetMisSpelledWordsIndexArray(int ColType, TSpellingIntArray& Arr) const;
    // Whether the row holds cached texts at all.
    bool HasDataInternal() const { return FCellCache != nullptr; }

    // Only the rows whose texts were asked for most recently keep them: a
    // grid scrolled through a long list would otherwise keep the texts of
    // every row it ever showed. The least recently used row's cache goes
    // first once more rows than the limit hold one. Grid (GUI) thread only.
    static int CachedRowCount();
    static int CachedRowLimit();
    // At least one row; returns the limit it replaces.
    static int SetCachedRowLimit(int Limit);

    // The row height measured for one grid: positive valid, negative stale,
    // 0 none.
    void ClearRowHeightCache() { FRowHeight = 0; }
    void SetRowHeightCache(int Height, const void* Grid);
    int GetRowHeightCache(const void* Grid) const;

private:
    friend struct TRowCellCache;
    const TCellDrawData* FindCell(int ColType) const;

    bool FUpdating = false;
    // Null while nothing is cached; see CachedRowLimit.
    std::unique_ptr<TRowCellCache> FCellCache;
    int32_t FRowHeight = 0;
    bool FAllowExpansion = false;
    bool FExpanded = false;
    const void* FSavedGrid = nullptr;
};

namespace kr {
// The platform's date-time value (days since 30 December 1899) of now.
double NowAsDateTime();
} // namespace kr
