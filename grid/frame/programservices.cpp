#include "grid/frame/programservices.h"

#include "hub/gridproperties.h"
#include "core/framework/gridroutines.h"
#include "core/framework/krobj.h"
#include "grid/frame/gridframeutil.h"

#include <QtCore/QPointer>
#include <QtGui/QAction>
#include <QtWidgets/QColorDialog>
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
    const TColor Shown = kr::ResolveSystemColour(Colour);
    const QColor Chosen =
        QColorDialog::getColor(QColor(int(Shown & 0xFF), int((Shown >> 8) & 0xFF), int((Shown >> 16) & 0xFF)));
    if (!Chosen.isValid())
        return Colour;
    return TColor(Chosen.red()) | (TColor(Chosen.green()) << 8) | (TColor(Chosen.blue()) << 16);
}
