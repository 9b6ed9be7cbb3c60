// A periodic enhancement of the bill: an uplift for work dated between a
// start and an end date. Either date may be blank, which leaves that end of
// the period open; a period with both dates blank is blank and applies to
// nothing. The bill's enhancement settings hold them in the user's order.
#pragma once

#include "core/model/global.h"
#include "core/model/krdate.h"
#include "core/work/enhancementsettings.h"

#include <memory>

class TPeriodEnh : public TKRGlobal, public TPeriodicEnhancement
{
public:
    // --- Construction: both dates blank
    explicit TPeriodEnh(TGridObject* aParent = nullptr);
    ~TPeriodEnh() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // --- The period
    TkrDate* StartDate() const { return FStartDate.get(); }
    TkrDate* EndDate() const { return FEndDate.get(); }
    QString StartDateStr() const { return FStartDate->DateStr(); }
    void SetStartDateStr(const QString& Value);
    QString EndDateStr() const { return FEndDate->DateStr(); }
    void SetEndDateStr(const QString& Value);
    bool IsBlank() const;
    // The whole of D (from its earliest to its latest possible day) lies in
    // the period, both ends included; never for a blank period or a blank D.
    bool DateIsInRange(const TkrDate& D) const;
    // The description ("work carried out" when empty) with the period:
    // " after" the start, " before" the end, " on" the one day or
    // " between" the two; empty for a blank period.
    QString FullDescription() const;

    // --- What the enhancement settings read of a period
    const TkrDate* PeriodStartDate() const override { return FStartDate.get(); }
    const TkrDate* PeriodEndDate() const override { return FEndDate.get(); }
    bool PeriodIsBlank() const override { return IsBlank(); }
    QString PeriodDescription() const override { return Description(); }
    QString PeriodFullDescription() const override { return FullDescription(); }
    const TEnhancementItem* PeriodEnhancement() override { return EnhancementR(); }

    // --- Copying, merging and the grid
    void Assign(const TGridItem* Source) override;
    // The other period widens this one: an earlier start (or any start
    // when this one has none) and a later end are taken.
    void Merge(TGridItem* Ob) override;
    QString DataString(int ColType, bool IsActive, bool Raw) override;
    // Typed dates change the enhancement of dated work: the grids redraw
    // the enhancement column.
    void SaveCellData(int ColType, const QString& Value) override;
    void ScanStr() override;
    void ItemAdded() override;

    // --- Persistence: the inherited fields, then "Start" and "End"
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    std::unique_ptr<TkrDate> FStartDate;
    std::unique_ptr<TkrDate> FEndDate;
};
