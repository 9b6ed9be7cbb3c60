/*
 * Holds one grid column's settings and works out whether it is hidden, letting the grid host have
 * the last word.
 */
#include "grid/settings/gridcolitem.h"

const TkrClassInfo& TGridColItem::StaticClass()
{
    static const TkrClassInfo Info{"TGridColItem", &TGridItem::StaticClass(), kr::ConstructAs<TGridColItem>};
    return Info;
}
const TkrClassInfo& TGridColItem::ClassType() const { return StaticClass(); }

TGridColItem::TGridColItem(TGridObject* ParentList) : TGridItem(ParentList)
{
    DefaultValues(true);
}

// Without a full reset the column keeps its kind, so a caller can set the kind first and then
// reset the rest.
void TGridColItem::DefaultValues(bool FullReset)
{
    FName.clear();
    if (FullReset)
        FColType = 0;
    FSpellCheck = false;
    FWidth = 64;
    FHeight = 0;
    FColumnHeader.clear();
    FColor = clWindow;
    FHidden = false;
    FTempVisible = false;
    FFont = TkrFont{};
    FFont.Name = QStringLiteral("Arial");
    FFont.Size = 8;
    FAlignment = taLeftJustify;
    FEditorType = edNone;
    FCaretPosition = cpBeginning;
    FUseColumnStyle = false;
}

void TGridColItem::SetWidth(int Value)
{
    FWidth = Value;
    ResetHeight();
}

bool TGridColItem::Hidden(const TGridColumnHost* Grid) const
{
    // A temporary showing overrides the stored flag, but the host gets this result and may still
    // change it.
    bool Result = FHidden && !FTempVisible;
    if (Grid)
        Grid->IsColumnHidden(const_cast<TGridColItem*>(this), Result);
    return Result;
}

bool TGridColItem::Disabled(const TGridColumnHost* Grid) const
{
    // Starts from false, not from the stored flag, so a column the user hid does not count as
    // disabled.
    bool Result = false;
    if (Grid)
        Grid->IsColumnHidden(const_cast<TGridColItem*>(this), Result);
    return Result;
}
