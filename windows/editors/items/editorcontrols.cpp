/*
 * Fills the phase and task boxes from the installed hub, the phase's identifier choosing the
 * tasks.
 */
#include "windows/editors/items/editorcontrols.h"

#include "hub/commandhub.h"

namespace kr {

void FillPhaseBox(QComboBox* Box, const QString& Text)
{
    // Without the blocker, clearing and refilling would reach connected slots as if the user had
    // chosen a phase.
    const QSignalBlocker Blocker(Box);
    Box->clear();
    if (TCommandHub* Hub = InstalledHub()) {
        PickList List;
        Hub->GetPhases(List, true, false);
        for (const PickItem& Item : List)
            Box->addItem(Item.Text, Item.Object);
    }
    const int Index = Text.isEmpty() ? -1 : Box->findText(Text);
    Box->setCurrentIndex(Index);
    if (Index < 0 && Box->isEditable())
        Box->setEditText(Text);
}

int PhaseBoxID(const QComboBox* Box)
{
    // An item whose data is no number also gives 0, as toInt does.
    return Box->currentIndex() < 0 ? 0 : Box->currentData().toInt();
}

void FillTaskBox(QComboBox* Box, int PhaseID, const QString& Text)
{
    QStringList Tasks;
    if (TCommandHub* Hub = InstalledHub())
        Hub->GetTasks(Tasks, PhaseID);
    FillShownList(Box, Tasks, Text);
}

} // namespace kr
