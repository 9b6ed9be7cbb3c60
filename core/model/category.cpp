#include "core/model/category.h"

#include "core/framework/karvell.h"

const TkrClassInfo& TCategory::StaticClass()
{
    return kr::ClassInfoFor<TCategory, TKRWork>("TCategory");
}
const TkrClassInfo& TCategory::ClassType() const { return StaticClass(); }

TCategory::TCategory(TGridObject* aParent) : TKRWork(aParent) {}

void TCategory::SetDescription2(const QString& Value)
{
    if (Value == FDescription2)
        return;
    SetField(FDescription2, Karvell->ExpandString(Value, this), cgcDesc2);
}

void TCategory::SetDescription3(const QString& Value)
{
    if (Value == FDescription3)
        return;
    SetField(FDescription3, Karvell->ExpandString(Value, this), cgcDesc3);
}
