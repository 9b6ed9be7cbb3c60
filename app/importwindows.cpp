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
    TPendingWorkForm* Form = FWindows.PendingWindows.PendingWork;
    if (!Form)
        return;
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
    if (ToFront) {
        At->second->raise();
        At->second->activateWindow();
    }
}

void TProgramImportUI::ShowParties() { FHub.ShowParties(); }

void RegisterImportCommand(TUI& Hub)
{
    Hub.RegisterOpener(wtXMLImportWizard, [&Hub] {
        if (!Hub.CheckForBill())
            return;
        QString FileName;
        if (!Hub.SelectInputFile(ffsCMS, FileName))
            return;
        TCMSIO Importer;
        if (!Importer.SetInputFileName(FileName)) {
            Prompt().ShowMessage(QStringLiteral("Error opening file ") + FileName
                                     + QStringLiteral("\npossibly because the file is open in another application"),
                                 TPromptKind::Error);
            return;
        }
        // Every refusal has been shown.
        if (!Importer.ValidateFile())
            return;
        QString Summary;
        Importer.SetOnProgress([&Summary](const QString& Text) {
            Summary = Text;
            return true;
        });
        Importer.ImportToPending();
        if (!Summary.isEmpty())
            Prompt().ShowMessage(Summary, TPromptKind::Information);
    });
}

void RegisterOutputCommand(TUI& Hub)
{
    Hub.RegisterOpener(wtXMLOutputWizard, [&Hub] {
        if (!Hub.CheckForBill())
            return;
        QString FileName;
        if (!Hub.SelectXMLOutputFile(QStringLiteral("Karvell Import Format Files"), FileName))
            return;
        TCMSIO Output;
        Output.SetOutputFileName(FileName);
        for (int i = 0; i < Current->Bill()->Parts()->Count(); ++i)
            Output.AddOutputPart(i);
        Output.SetVersion(ifv23);
        // Every outcome has been shown.
        Output.OutputAsXML();
    });
}
