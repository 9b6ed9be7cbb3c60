// The date index of attendances of the same date.

#include "grid/frame/gridcommandset.h"

#include "hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/undohub.h"
#include "core/framework/karvell.h"
#include "core/model/krdate.h"
#include "core/work/attendance.h"
#include "grid/control/objectgrid.h"
#include "grid/frame/gridsettingsforms.h"
#include "grid/frame/krgrid.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QAction>
#include <QtWidgets/QMenu>

// Numbers each run of neighbouring attendances whose date texts match, ignoring case. For the
// dates 1 May, 1 May, 2 May, 1 May the first two get 1 and 2. The others keep the index they had,
// because a lone date is not numbered and the last row is not next to its equals.
void TkrGridCommands::SetDateIndexMenuClick()
{
    TObjectGrid* G = F.Grid();
    F.HideEditor();
    G->SetDisableEditControl(true);
    TCommandHub* H = Hub();
    if (H)
        H->BeginUpdate();
    // The guard stands before the first early return, so the brackets close when there are no rows
    // too.
    const auto Finally = qScopeGuard([H, G] {
        if (H)
            H->EndUpdate();
        G->SetDisableEditControl(false);
        UI->UpdateVisibleColumn(cgcIndex);
    });
    SaveForUndo(udSetindex, nullptr, nullptr, QString(), QString(), QString(), false);
    TGridList* Rows = F.GridRows();
    if (!Rows)
        return;
    TAttendance* RunStart = nullptr;
    TAttendance* Previous = nullptr;
    int Index = 1;
    for (int I = 0; I < Rows->Count(); ++I) {
        auto* Att = dynamic_cast<TAttendance*>(Rows->GetItem(I));
        // Other rows are passed over without ending a run.
        if (!Att)
            continue;
        if (Previous && Att->DateF()->DateStr().compare(Previous->DateF()->DateStr(), Qt::CaseInsensitive) == 0) {
            // The first row of a run gets its 1 only when a second row proves there is a run.
            if (Index == 1)
                RunStart->SetWorkIndex(1);
            Att->SetWorkIndex(++Index);
        } else {
            RunStart = Att;
            Index = 1;
        }
        Previous = Att;
    }
}
