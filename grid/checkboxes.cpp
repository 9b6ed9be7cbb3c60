/*
 * Sets check boxes from data, leaving a null box alone, and climbs a control's parents to its
 * grid.
 */
#include "grid/checkboxes.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QCheckBox>

void SetCheckBoxChecked(QCheckBox* Box, bool Checked)
{
    if (Box)
        Box->setCheckState(Checked ? Qt::Checked : Qt::Unchecked);
}

void SetCheckedQuietly(QCheckBox* Box, bool Checked)
{
    if (!Box)
        return;
    const QSignalBlocker Blocker(Box);
    SetCheckBoxChecked(Box, Checked);
}

QWidget* FindParentGrid(QWidget* Control)
{
    for (QWidget* Parent = Control ? Control->parentWidget() : nullptr; Parent;
         Parent = Parent->parentWidget()) {
        // Matched by class name through Qt's meta-object, so derived grids count too.
        if (Parent->inherits("TkrGrid"))
            return Parent;
    }
    return nullptr;
}
