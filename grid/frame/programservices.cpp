/*
 * Turns the grid's request for a properties menu into menu entries wired to the frame's own
 * actions, and passes colour choices to the hub. Constructing the object installs it and
 * destroying it puts the former services back, so the lifetimes of several such objects must nest.
 * Menu entries act later, when clicked, and so hold guarded pointers to the frame or its action.
 */
#include "grid/frame/programservices.h"

#include "hub/commandhub.h"
#include "hub/gridproperties.h"
#include "core/framework/gridroutines.h"
#include "core/framework/krobj.h"
#include "grid/frame/gridframeutil.h"
#include "windows/base/krform.h"

#include <QtCore/QPointer>
#include <QtGui/QAction>
#include <QtWidgets/QMenu>

TProgramGridFrameServices::TProgramGridFrameServices(TSpeller* Speller)
    : FSpeller(Speller), FPrevious(InstallGridFrameServices(this))
{
}

TProgramGridFrameServices::~TProgramGridFrameServices() { InstallGridFrameServices(FPrevious); }

void TProgramGridFrameServices::GetPropertiesMenu(TkrGrid& Frame, QMenu*& Menu, TkrDataType DataType, TkrObj* Row)
{
    if (!Menu)
        return;
    const bool FilterRow = Row == nullptr;
    QPointer<TkrGrid> Target(&Frame);
    for (const kr::TGridProperty& P : kr::GetPropertiesForGrid(DataType, Row)) {
        QAction* Command = Frame.ActionByName(P.Action);
        if (!Command || !Command->isVisible())
            continue;
        QAction* Entry = Menu->addAction(Command->icon(), Command->text());
        if (FilterRow) {
            // The property filter is keyed by the action's image index, so the entry carries that
            // number and needs no pointer to the action.
            const int PropertyIndex = TkrGrid::ActionImageIndex(Command);
            QObject::connect(Entry, &QAction::triggered, Entry, [Target, PropertyIndex] {
                if (Target)
                    Target->FilterPropertySelect(PropertyIndex);
            });
        } else {
            Entry->setCheckable(true);
            Entry->setChecked(P.State);
            Entry->setEnabled(Command->isEnabled());
            QPointer<QAction> Run(Command);
            QObject::connect(Entry, &QAction::triggered, Entry, [Run] {
                if (Run)
                    Run->trigger();
            });
        }
    }
}

TColor TProgramGridFrameServices::PickColour(TColor Colour)
{
    // The program's colour picker (the hub's); without a hub the colour stays.
    const TColor Shown = kr::ResolveSystemColour(Colour);
    TCommandHub* Hub = InstalledHub();
    if (!Hub)
        return Colour;
    const TColor Chosen = Hub->PickColour(Shown);
    // An unchanged pick gives back the colour as it was passed in, so a system colour isn't
    // replaced by its resolved value.
    return Chosen == Shown ? Colour : Chosen;
}
