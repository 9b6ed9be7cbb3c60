// What the model needs of the application object: its local options and the
// other services the data objects call on it.
//
// The application installs the real object at start-up; until then (and in
// tests that install nothing) a headless one with default options answers.
#pragma once

class TkrOptions;

class TKarvellService
{
public:
    virtual ~TKarvellService() = default;

    // The local settings.
    virtual TkrOptions& Options() = 0;
};

// The spec's global `Karvell`: call sites read `Karvell->Options()`.
struct TKarvellAccess
{
    TKarvellService* operator->() const;
    TKarvellService& operator*() const { return *operator->(); }
};
inline constexpr TKarvellAccess Karvell{};

// Installs Service (not owned) and returns the one it replaces; nullptr
// restores the headless service.
TKarvellService* InstallKarvellService(TKarvellService* Service);
