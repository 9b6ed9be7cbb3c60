// The import run's windows in the program: the pending work window, the
// budgeting edition's imported work windows and the parties window closed
// while a run moves items and reopened through the hub's openers.
#pragma once

#include "import/importui.h"
#include "import/windows/importfiledialogs.h"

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

// The import windows' file dialogs: the hub's.
class TProgramImportFileDialogs final : public TImportFileDialogService
{
public:
    // Installed while it lives.
    explicit TProgramImportFileDialogs(TUI& Hub);
    ~TProgramImportFileDialogs() override;
    TProgramImportFileDialogs(const TProgramImportFileDialogs&) = delete;
    TProgramImportFileDialogs& operator=(const TProgramImportFileDialogs&) = delete;

    bool SelectInputFile(TImportFileKind Kind, QString& FileName) override;
    bool SelectXMLOutputFile(const QString& Filter, QString& FileName) override;

private:
    TUI& FHub;
    TImportFileDialogService* FPrevious = nullptr;
};
