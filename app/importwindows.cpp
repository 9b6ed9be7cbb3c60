/*
 * Connects an import run to the program's windows and file dialogs through two installable
 * services. Each object registers itself when built, keeps the service it displaced and puts that
 * one back when destroyed, so nested instances must go in reverse order of construction. Closing
 * works directly on the window slots in FWindows, while opening goes through the hub and, for all
 * but the parties, then looks the slot up to refresh the window found there.
 */
#include "app/importwindows.h"

#include "app/programwindows.h"
#include "app/uihub.h"
#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/framework/krlist.h"
#include "core/framework/prompt.h"
#include "import/cmsio.h"
#include "windows/editors/party/partywindows.h"
#include "windows/editors/pending/itemlistforms.h"
#include "windows/editors/pending/pendingworkform.h"

#include <QtWidgets/QWidget>

namespace {

// Closes a window that is open (it goes at once, its slot cleared);
// whether it was.
template <class T>
bool CloseOpen(T*& Window)
{
    if (!Window)
        return false;
    Window->close();
    return true;
}

template <class Map>
bool CloseOpen(Map& Windows, TkrWindowType Type)
{
    // Unlike operator[], find adds no empty entry for a type that was not opened; a missing entry
    // and a null one both give false.
    const auto At = Windows.find(Type);
    return At != Windows.end() && CloseOpen(At->second);
}

} // namespace

TProgramImportUI::TProgramImportUI(TUI& Hub, TProgramWindows& Windows) : FHub(Hub), FWindows(Windows)
{
    FPrevious = InstallImportUIService(this);
}

TProgramImportUI::~TProgramImportUI() { InstallImportUIService(FPrevious); }

bool TProgramImportUI::ClosePendingWork() { return CloseOpen(FWindows.PendingWindows.PendingWork); }
bool TProgramImportUI::CloseDocs() { return CloseOpen(FWindows.PendingWindows.BudgetWork, wtImportedAtts); }
bool TProgramImportUI::CloseMiscDisbs() { return CloseOpen(FWindows.PendingWindows.BudgetWork, wtImportedDisbs); }
bool TProgramImportUI::CloseParties() { return CloseOpen(FWindows.PartyWindows.PartyForm); }

void TProgramImportUI::ShowPendingWork(bool DisbursementsGrid)
{
    FHub.ShowPendingWork();
    // Read after the hub call, since a window opened by it would not be in a pointer taken
    // earlier.
    TPendingWorkForm* Form = FWindows.PendingWindows.PendingWork;
    if (!Form)
        return;
    // The grid is chosen before UpdateControls, so the refresh runs with it in place; false leaves
    // the grid as it is.
    if (DisbursementsGrid)
        Form->ShowGrid(dtPendingDisbs);
    Form->UpdateControls();
}

void TProgramImportUI::ShowDocs()
{
    FHub.ShowDocs();
    const auto At = FWindows.PendingWindows.BudgetWork.find(wtImportedAtts);
    if (At != FWindows.PendingWindows.BudgetWork.end() && At->second)
        At->second->UpdateControls();
}

void TProgramImportUI::ShowMiscDisbs(bool ToFront)
{
    FHub.ShowMiscDisbs();
    const auto At = FWindows.PendingWindows.BudgetWork.find(wtImportedDisbs);
    if (At == FWindows.PendingWindows.BudgetWork.end() || !At->second)
        return;
    At->second->UpdateControls();
    // The refresh above happens either way; without ToFront the window is neither raised nor
    // activated here.
    if (ToFront) {
        At->second->raise();
        At->second->activateWindow();
    }
}

void TProgramImportUI::ShowParties() { FHub.ShowParties(); }

TProgramImportFileDialogs::TProgramImportFileDialogs(TUI& Hub) : FHub(Hub)
{
    FPrevious = InstallImportFileDialogs(this);
}

TProgramImportFileDialogs::~TProgramImportFileDialogs() { InstallImportFileDialogs(FPrevious); }

bool TProgramImportFileDialogs::SelectInputFile(TImportFileKind Kind, QString& FileName)
{
    // The starting value covers a Kind outside the cases below.
    TFileFilterSet Set = ffsCMS;
    switch (Kind) {
    case TImportFileKind::CaseFile: Set = ffsKR; break;
    case TImportFileKind::WorkFile: Set = ffsCMS; break;
    case TImportFileKind::ProceduralSteps: Set = ffsProc; break;
    case TImportFileKind::Mapping: Set = ffsMapping; break;
    }
    return FHub.SelectInputFile(Set, FileName);
}

bool TProgramImportFileDialogs::SelectXMLOutputFile(const QString& Filter, QString& FileName)
{
    return FHub.SelectXMLOutputFile(Filter, FileName);
}
