// What an import run asks of the windows: close those that receive imported
// work (saying which were open), reopen them, and show the results. The
// application's hub answers it over its window openers; until it is
// installed (and in tests that install none) nothing is shown, and every
// window counts as closed.
#pragma once

class TImportUIService
{
public:
    virtual ~TImportUIService();

    // Each closes its window when it is open; whether it was.
    virtual bool ClosePendingWork() { return false; }
    virtual bool CloseDocs() { return false; }
    virtual bool CloseMiscDisbs() { return false; }
    virtual bool CloseParties() { return false; }

    // The pending work window, switched to its disbursements grid when
    // asked; its two grids' controls refreshed.
    virtual void ShowPendingWork(bool DisbursementsGrid) { (void)DisbursementsGrid; }
    // The budgeting edition's windows (the disbursements one brought to the
    // front when asked), their grids' controls refreshed.
    virtual void ShowDocs() {}
    virtual void ShowMiscDisbs(bool ToFront) { (void)ToFront; }
    virtual void ShowParties() {}
};

struct TImportUIAccess
{
    TImportUIService* operator->() const;
    TImportUIService& operator*() const { return *operator->(); }
};
inline constexpr TImportUIAccess ImportUI{};

// Installs Service (not owned) and returns the one it replaces; nullptr
// restores the one that shows nothing.
TImportUIService* InstallImportUIService(TImportUIService* Service);
