// The base of every work item that carries a date: timed attendances (and
// through them attendances) and the procedural steps of a bill's parts. It
// adds one date (partial dates and ranges allowed) and two stored order
// numbers to the enhancement-carrying work item, and the date-aware
// neighbour queries that the grid and the sorting of attendance lists use.
#pragma once

#include "core/model/global.h"
#include "core/model/krdate.h"

#include <cstdint>

class TKRDateAttendance : public TKRGlobal
{
public:
    explicit TKRDateAttendance(TGridObject* aParent = nullptr);
    ~TKRDateAttendance() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The date
    QString Date() const;
    // A typed date, completed from the item before it; see the body.
    virtual void SetDate(const QString& Value);
    TkrDate* DateF() const { return &FDate; }
    // The stored order numbers (the grid's own pre-sort order is apart).
    int32_t StoredPreSortOrder() const { return FPreSortOrder; }
    void SetStoredPreSortOrder(int32_t Value) { FPreSortOrder = Value; }
    int32_t NaturalOrder() const { return FNaturalOrder; }
    void SetNaturalOrder(int32_t Value) { FNaturalOrder = Value; }

    // Neighbours in the list
    void CalculateSortDate(double Previous);
    // The date of the nearest following (preceding) dated sibling; null
    // when there is none.
    TkrDate* NextDate() const;
    TkrDate* PreviousDate() const;
    // The date text of the item just before this one; empty for the first.
    QString PreviousItemDate() const;
    // Whether a date (0: this item's earliest) fits the order of the list.
    bool DateIsChronological(double DT) const;

    // Overrides
    void Assign(const TGridItem* Source) override;
    void Merge(TGridItem* Ob) override;
    QString DataString(int ColType, bool IsActive, bool Raw) override;
    void SaveCellData(int ColType, const QString& Value) override;
    void ExploreDetails(TKRExplorationList& MyList) override;
    void ScanStr() override;
    void ItemAdded() override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    int32_t FPreSortOrder = 0;
    int32_t FNaturalOrder = 0;
    // Held in the item: every dated item has its date, and a file holds
    // many items. Mutable because the item's const queries hand it out for
    // changing, as they always have.
    mutable TkrDate FDate{this, true};
};
