// What the legal-aid data asks of the windows: the fee-earners window
// redraws a fee earner whose work changed (message 3028), the counsel or
// fee-earners window refreshes when an advocate was created (message 3033).
//
// The application installs the hub's answer; until then (and in tests) a
// headless one does nothing. Call sites read LegalAidUI->FeeEarnerWorkChanged().
#pragma once

class TFeeEarner;

class TLegalAidUIService
{
public:
    virtual ~TLegalAidUIService() = default;
    virtual void FeeEarnerWorkChanged(TFeeEarner* FeeEarner);
    virtual void PeopleListGrew(bool Counsel);
    // The claim window is open on its assessed-costs page; it refills that
    // grid (the registered page answers; without one: not showing, nothing).
    virtual bool ShowingAssessedCosts() const;
    virtual void UpdateAssessedGrid();
};

// The claim window's assessed-costs page while it exists: the headless
// answers above ask it, so the claim reaches the page without knowing the
// window.
class TAssessedCostsView
{
public:
    virtual ~TAssessedCostsView() = default;
    virtual bool ShowingAssessedCosts() const = 0;
    virtual void UpdateAssessedGrid() = 0;
};
// Registers the page (not owned); null when it goes. A page unregisters only
// itself.
void SetAssessedCostsView(TAssessedCostsView* View);
void ClearAssessedCostsView(TAssessedCostsView* View);

struct TLegalAidUIAccess
{
    TLegalAidUIService* operator->() const;
};
inline constexpr TLegalAidUIAccess LegalAidUI{};
// Installs Service (not owned) and returns the one it replaces; nullptr
// restores the headless one.
TLegalAidUIService* InstallLegalAidUIService(TLegalAidUIService* Service);
