// The frame's filtering: typed filter texts, property filters, the match of
// a row against every filter and the texts the filter row shows.

#include "grid/frame/krgrid.h"

#include "grid/control/objectgrid.h"
#include "grid/frame/gridframeutil.h"
#include "grid/frame/gridsettingsforms.h"
#include "grid/settings/gridfiltering.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>

namespace {

// The grid's columns in the grid's order.
std::vector<TGridColItem*> GridColumns(TObjectGrid* Grid)
{
    // Columns that are not TGridColItem are left out, so a position in the result can differ from
    // the position in the grid's list.
    std::vector<TGridColItem*> Columns;
    if (TGridList* List = Grid->Columns())
        for (int i = 0; i < List->Count(); ++i)
            if (auto* Col = dynamic_cast<TGridColItem*>(List->GetItem(i)))
                Columns.push_back(Col);
    return Columns;
}

void FirstJoinNone(TGridFilterList& Filters)
{
    // The first filter has no predecessor to join to. After the first one is erased, its successor
    // still carries fjAND or the like and must be put right here.
    if (!Filters.empty())
        Filters.front()->SetJoinToPrevious(fjNone);
}

} // namespace

void TkrGrid::PostResetGridList()
{
    // Posted rather than called, so the list is rebuilt from the event loop after the code that
    // changed the filter has returned.
    if (QWidget* W = OwnerWindow())
        QCoreApplication::postEvent(W, new TkrMessageEvent(TkrMessage::ResetGridList));
}

void TkrGrid::SetFilterString(TGridColItem* Col, const QString& Text)
{
    if (!Col || !FGridSettings)
        return;
    bool Changed = false;
    {
        // Filtering is not a change to the user's data: the data-changed flag is put back when
        // this block ends, before the reset is posted.
        kr::TKeepDataChanged Keep;
        Changed = ::SetFilterString(FGridSettings->Filters(), Col->Name(), Col->ColType(), Text);
    }
    if (Changed)
        PostResetGridList();
}

// Switches one property on or off in a property filter. With the settings window open its selected
// filter is edited and the window is told; otherwise the first property filter is used, or a new
// one added, and the list reset is posted.
void TkrGrid::FilterPropertySelect(int PropertyIndex)
{
    if (!FGridSettings)
        return;
    TGridFilterList& Filters = FGridSettings->Filters();
    TGridSettingsForm* Windows = FGridSettingsForm;
    {
        kr::TKeepDataChanged Keep;
        TGridFilter* Filter = nullptr;
        if (Windows) {
            Filter = Windows->SelectedPropertyFilter();
        } else {
            for (auto& F : Filters)
                if (F->IsPropertyFilter()) {
                    Filter = F.get();
                    break;
                }
            if (!Filter)
                Filter = FGridSettings->AddFilter();
        }
        // The position is looked up after a possible AddFilter, which may move the list's
        // elements. It also proves that the window's filter belongs to these settings.
        const auto Position = std::find_if(Filters.begin(), Filters.end(),
                                           [Filter](const auto& F) { return F.get() == Filter; });
        if (!Filter || Position == Filters.end())
            return;
        Filter->SetColumn(QStringLiteral("Properties"));
        Filter->SetOper(foContains);
        Filter->SetMatch(QString());
        // The first filter joins to nothing; a later one narrows the rows further.
        Filter->SetJoinToPrevious(Position == Filters.begin() ? fjNone : fjAND);
        // Ctrl asks for rows without the property.
        const int Index = (QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier) ? -PropertyIndex
                                                                                             : PropertyIndex;
        // The sign carries the meaning: property 5 is passed as 5, or as -5 with Ctrl held.
        Filter->ToggleProperty(Index);
        if (Windows) {
            Windows->FilterChange();
        } else if (Filter->PropertyCount() == 0) {
            // A filter left without properties is dropped, but only when no settings window is
            // open that may still refer to it.
            Filters.erase(Position);
            FirstJoinNone(Filters);
        }
    }
    if (!Windows)
        PostResetGridList();
}

bool TkrGrid::FilterMatch(TGridRowItem* RowObject)
{
    if (!RowObject)
        return false;
    // Without settings there are no filters, so every row that exists is shown.
    if (!FGridSettings)
        return true;
    return ::FilterMatch(FGridSettings->Filters(), RowObject, GridColumns(FGrid));
}

QString TkrGrid::FGridGetFilterString(TGridColItem* Col) const
{
    if (!Col || !FGridSettings)
        return QString();
    // The first filter on the column supplies the text; later filters on the same column are not
    // shown in the filter row.
    for (const auto& F : FGridSettings->Filters())
        if (F->Column() == Col->Name())
            return F->AsString(false);
    return QString();
}

void TkrGrid::FGridGetFilterProperties(TPropertyIndexArray& Indexes) const
{
    Indexes.clear();
    if (!FGridSettings)
        return;
    for (const auto& F : FGridSettings->Filters())
        if (F->IsPropertyFilter()) {
            Indexes = F->Properties();
            return;
        }
}
