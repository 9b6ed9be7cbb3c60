// A periodic enhancement of the bill: an uplift for work dated between a
// start and an end date, with a description and a full description. The
// bill's enhancement settings hold them.
#pragma once

#include "core/model/global.h"
#include "core/model/krdate.h"
#include "core/work/enhancementsettings.h"

#include <memory>

class TPeriodEnh : public TKRGlobal, public TPeriodicEnhancement
{
public:
    explicit TPeriodEnh(TGridObject* aParent = nullptr);
    ~TPeriodEnh() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TkrDate* StartDate() const { return FStartDate.get(); }
    TkrDate* EndDate() const { return FEndDate.get(); }
    const QString& FullDescription() const { return FFullDescription; }
    void SetFullDescription(const QString& Value);

    const TkrDate* PeriodStartDate() const override { return FStartDate.get(); }
    const TkrDate* PeriodEndDate() const override { return FEndDate.get(); }
    bool PeriodIsBlank() const override;
    QString PeriodDescription() const override { return Description(); }
    QString PeriodFullDescription() const override { return FFullDescription; }
    const TEnhancementItem* PeriodEnhancement() override { return EnhancementR(); }

private:
    std::unique_ptr<TkrDate> FStartDate;
    std::unique_ptr<TkrDate> FEndDate;
    QString FFullDescription;
};
