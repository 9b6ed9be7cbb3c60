// The import run's window service for tests that do not look at the
// windows: no window is open, and nothing is shown.
#pragma once

#include "import/importui.h"

class TQuietImportUI : public TImportUIService
{
public:
    TQuietImportUI() { FPrevious = InstallImportUIService(this); }
    ~TQuietImportUI() override { InstallImportUIService(FPrevious); }
    TQuietImportUI(const TQuietImportUI&) = delete;
    TQuietImportUI& operator=(const TQuietImportUI&) = delete;
    bool ClosePendingWork() override { return false; }
    bool CloseParties() override { return false; }
    void ShowPendingWork(bool) override {}
    void ShowParties() override {}
    void ShowDocs() override {}
    void ShowMiscDisbs(bool) override {}

private:
    TImportUIService* FPrevious = nullptr;
};
