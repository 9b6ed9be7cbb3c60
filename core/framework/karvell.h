// What the model needs of the application object: its local options and the
// other services the data objects call on it.
//
// The application installs the real object at start-up; until then (and in
// tests that install nothing) a headless one with default options answers.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class TkrDataList;
class TkrObj;
class TkrOptions;
class TkrPresets;
class TkrPresetsBase;

namespace kr {
double NowAsDateTime();
// The command line asks for the budgeting edition: one argument is
// "/BREVANE", in any case, anywhere among them.
bool BudgetEditionRequested(const QStringList& Arguments);
}

class TKarvellService
{
public:
    TKarvellService();
    virtual ~TKarvellService();
    TKarvellService(const TKarvellService&) = delete;
    TKarvellService& operator=(const TKarvellService&) = delete;

    // The local settings.
    virtual TkrOptions& Options() = 0;
    // The user's presets; none (null) until the application makes them.
    // The whole store sits above the data model; the model reads the part
    // it needs through PresetsBase(), which answers the same object.
    virtual TkrPresets* Presets();
    virtual TkrPresetsBase* PresetsBase();
    // Which fixed-fee table the open bill's legal-aid claim chooses for a
    // nature of proceedings (0 the 2010 table, 1 and 2 the 2011 table).
    // Until the application answers from the claim, the 2010 table.
    virtual uint8_t FixedFeePresets(uint8_t NatureOfProceedings) const;

    // Object IDs: raises the counter by one and returns the new value; at the
    // largest value it shows "Sorry, no more IDs are available." and gives 0,
    // the counter unchanged. A new case file sets the counter to 1000;
    // loading raises it to the highest ID read.
    virtual uint32_t NewId();
    virtual void SetCurrentID(uint32_t Value);
    uint32_t CurrentID() const { return FCurrentID; }

    // Fires the current-item-change event when a handler is set.
    virtual void DoCurrentItemChange();
    std::function<void()> OnCurrentItemChange;

    // Text typed into names, descriptions and notes with its abbreviations
    // expanded; an abbreviation carrying a legal-aid activity gives its code
    // in LACode. Unchanged while a file loads or an undo or redo runs (and,
    // until abbreviations exist, always).
    virtual QString ExpandString(const QString& Text, TkrObj* Obj, QString& LACode);
    QString ExpandString(const QString& Text, TkrObj* Obj);

    // The running edition: the budgeting edition saves ".krxq" case files
    // and numbers its backups after ".q"; the drafting edition uses ".krxd"
    // and ".c". Set once at start-up, before any file is made or read; the
    // current-object access point and the command hub answer from it.
    bool BudgetEdition() const { return FBudgetEdition; }
    void SetBudgetEdition(bool Value) { FBudgetEdition = Value; }
    QString GetCaseFileExtension() const
    {
        return FBudgetEdition ? QStringLiteral(".krxq") : QStringLiteral(".krxd");
    }
    QString GetBackupExtension() const
    {
        return FBudgetEdition ? QStringLiteral(".q") : QStringLiteral(".c");
    }

    // Now, as a day-count date-time (days since 30 December 1899). The
    // model's clocks ask here, so that tests can fix the time.
    virtual double Now() const { return kr::NowAsDateTime(); }

    // The edit history: its entries newest first (made on first use), and
    // how many at the front are undone. Entries live in memory only.
    TkrDataList& UserEdits();
    int32_t LastUserEditIndex() const { return FLastUserEditIndex; }
    void SetLastUserEditIndex(int32_t Value) { FLastUserEditIndex = Value; }
    // Puts another journal in place and hands back the one held (null when
    // none was made yet); a whole file read back detaches it meanwhile.
    std::unique_ptr<TkrDataList> SwapUserEdits(std::unique_ptr<TkrDataList> Other);

private:
    std::unique_ptr<TkrDataList> FUserEdits;
    int32_t FLastUserEditIndex = 0;
    uint32_t FCurrentID = 1000;
    bool FBudgetEdition = false;
};

inline TkrPresets* TKarvellService::Presets() { return nullptr; }
inline TkrPresetsBase* TKarvellService::PresetsBase() { return nullptr; }
inline uint8_t TKarvellService::FixedFeePresets(uint8_t) const { return 0; }

// The one application object: call sites read `Karvell->Options()`.
struct TKarvellAccess
{
    TKarvellService* operator->() const;
    TKarvellService& operator*() const { return *operator->(); }
};
inline constexpr TKarvellAccess Karvell{};

// Installs Service (not owned) and returns the one it replaces; nullptr
// restores the headless service.
TKarvellService* InstallKarvellService(TKarvellService* Service);
