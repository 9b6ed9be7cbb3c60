// What fee earners, counsel and the enhancement settings need of the
// command hub and its windows beyond the change notifications: the
// new-category question, the totals and category windows, the legal-aid
// claim window, the undo journal and the scan of texts shown outside grids.
//
// The application installs the real hub at start-up; until then (and in
// tests) a headless one answers: every question is cancelled, there are no
// windows and no journal. Call sites read PeopleUI->UpdateFeeEarners().
#pragma once

#include <QtCore/QString>

#include <cstdint>

// The undo entries these objects record.
enum class TPeopleUndoType : uint8_t { EnhancementSettings };

class TPeopleUIService
{
public:
    TPeopleUIService();
    virtual ~TPeopleUIService();
    TPeopleUIService(const TPeopleUIService&) = delete;
    TPeopleUIService& operator=(const TPeopleUIService&) = delete;

    // An input box; false when cancelled (the headless hub cancels).
    virtual bool InputQuery(const QString& Caption, const QString& Prompt, QString& Value);
    // The totals window refills its fee-earner box / recalculates (when open).
    virtual void UpdateFeeEarners();
    virtual void UpdateTotals(bool Full);
    // The category window reloads (when open).
    virtual void ReloadCategoryForm();
    // The legal-aid claim window refreshes its assessed counsel's costs,
    // after the current operation (posted, when open).
    virtual void PostClaim1AssessedCosts();
    // An undo entry, when history is on and no undo or redo runs.
    virtual void CreateUserEdit(TPeopleUndoType Type, const QString& OldValue, const QString& NewValue);
};

struct TPeopleUIAccess
{
    TPeopleUIService* operator->() const;
    TPeopleUIService& operator*() const { return *operator->(); }
};
inline constexpr TPeopleUIAccess PeopleUI{};
// Installs Service (not owned) and returns the one it replaces; nullptr
// restores the headless hub.
TPeopleUIService* InstallPeopleUIService(TPeopleUIService* Service);
