#include "core/bill/periodenh.h"

const TkrClassInfo& TPeriodEnh::StaticClass()
{
    return kr::ClassInfoFor<TPeriodEnh, TKRGlobal>("TPeriodEnh");
}
const TkrClassInfo& TPeriodEnh::ClassType() const { return StaticClass(); }

TPeriodEnh::TPeriodEnh(TGridObject* aParent)
    : TKRGlobal(aParent), FStartDate(std::make_unique<TkrDate>(this, true)),
      FEndDate(std::make_unique<TkrDate>(this, true))
{
}

TPeriodEnh::~TPeriodEnh()
{
    FStartDate.reset();
    FEndDate.reset();
}

void TPeriodEnh::SetFullDescription(const QString& Value) { SetField(FFullDescription, Value); }

bool TPeriodEnh::PeriodIsBlank() const
{
    return FStartDate->IsBlankDate() && FEndDate->IsBlankDate();
}
