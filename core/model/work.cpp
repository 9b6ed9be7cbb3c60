#include "core/model/work.h"

#include "core/framework/karvell.h"

const TkrClassInfo& TKRWork::StaticClass()
{
    return kr::ClassInfoFor<TKRWork, TkrListItem>("TKRWork");
}
const TkrClassInfo& TKRWork::ClassType() const { return StaticClass(); }

TKRWork::TKRWork(TGridObject* aParent) : TkrListItem(aParent) {}

void TKRWork::SetDescription(const QString& Value)
{
    if (Value == FDescription)
        return;
    SetField(FDescription, Karvell->ExpandString(Value, this), cgcDesc);
}

void TKRWork::SetExcluded(bool Value)
{
    SetField(FExclude, Value, cgcProperties);
}

void TKRWork::SetEstimated(bool Value)
{
    SetField(FEstimated, Value, cgcProperties);
}

bool TKRWork::Exporting() const
{
    return !FExclude;
}

void TKRWork::ExcludeEstimated()
{
    if (FEstimated)
        SetExcluded(true);
}

bool TKRWork::IsWorkItem() const
{
    return true;
}

bool TKRWork::HasWorkProperty(TPropertyType PropertyType) const
{
    switch (PropertyType) {
    case ptEstimated: return FEstimated;
    case ptPrintOut: return PrintOutFlag();
    case ptDrawAttention: return DrawAttention();
    case ptReceipt: return ReceiptFlag();
    case ptInvoice: return false;
    }
    return false;
}

bool TKRWork::PrintOutFlag() const { return false; }
bool TKRWork::ReceiptFlag() const { return false; }

QString TKRWork::DataString(int ColType, bool IsActive, bool Raw)
{
    if (ColType == cgcDesc)
        return FDescription;
    return TkrListItem::DataString(ColType, IsActive, Raw);
}

void TKRWork::Assign(const TGridItem* Source)
{
    TkrListItem::Assign(Source);
    if (const auto* Other = dynamic_cast<const TKRWork*>(Source)) {
        FDescription = Other->FDescription;
        FExclude = Other->FExclude;
        FEstimated = Other->FEstimated;
    }
}
