// The import run's windows in the program: the pending work window, the
// budgeting edition's imported work windows and the parties window closed
// while a run moves items and reopened through the hub's openers.
#pragma once

#include "import/importui.h"

struct TProgramWindows;
class TUI;

class TProgramImportUI final : public TImportUIService
{
public:
    // Installed while it lives.
    TProgramImportUI(TUI& Hub, TProgramWindows& Windows);
    ~TProgramImportUI() override;
    TProgramImportUI(const TProgramImportUI&) = delete;
    TProgramImportUI& operator=(const TProgramImportUI&) = delete;

    bool ClosePendingWork() override;
    bool CloseDocs() override;
    bool CloseMiscDisbs() override;
    bool CloseParties() override;
    void ShowPendingWork(bool DisbursementsGrid) override;
    void ShowDocs() override;
    void ShowMiscDisbs(bool ToFront) override;
    void ShowParties() override;

private:
    TUI& FHub;
    TProgramWindows& FWindows;
    TImportUIService* FPrevious = nullptr;
};

// File > Import Work until the import wizard takes its place: a work file
// asked for, read with the default options and imported, and the run's
// summary shown.
void RegisterImportCommand(TUI& Hub);

// File > Output Work until the output wizard takes its place: a file name
// asked for, and the work of every part of the bill written to it in the
// latest version.
void RegisterOutputCommand(TUI& Hub);
