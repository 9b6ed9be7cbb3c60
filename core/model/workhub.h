// What work items need of the command hub beyond the change notifications:
// the phase-coding mode and code helpers of the current bill, the hub's
// streaming and undo flags, the largest entry number seen, the party tests
// of automatic coding, and the main window's enhancement-table picture.
//
// The application installs the real hub at start-up; until then (and in
// tests) a headless one answers: no bill, the flags as set, no window.
// Call sites read WorkUI->CurrentPTAMode(), as they read UI->ChangeData().
#pragma once

#include "core/framework/datatypes.h"
#include "core/model/n260.h"
#include "core/model/rateclass.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>

class TKRWork;

namespace kr {
class CodingBill;
}

// Which shared table precedes the object tree of a case-file body.
enum TCacheRC : uint8_t { crcNone = 0, crcRC = 1, crcEI = 2 };

class TWorkUIService
{
public:
    TWorkUIService();
    virtual ~TWorkUIService();
    TWorkUIService(const TWorkUIService&) = delete;
    TWorkUIService& operator=(const TWorkUIService&) = delete;

    // The current bill as the code helpers read it (null: no bill).
    virtual const kr::CodingBill* CodingBill() const;
    // 0 budget phases, 1 new-bill phases, 2 J-codes, 3 Court of Protection
    // (1 without a bill).
    uint8_t CurrentPTAMode() const;
    bool UsingBudgetPhases() const;

    // The cache mode of the body being written or read (crcEI to start).
    TCacheRC Cache_RC() const { return FCache_RC; }
    void SetCache_RC(TCacheRC Value) { FCache_RC = Value; }
    // An undo snapshot is being taken.
    // (The application's hub holds these once, with the undo hub's and the
    // command hub's flags.)
    virtual bool SaveBillInProgress() const { return FSaveBillInProgress; }
    virtual void SetSaveBillInProgress(bool Value) { FSaveBillInProgress = Value; }
    virtual bool UndoRedoInProgress() const { return FUndoRedoInProgress; }
    virtual void SetUndoRedoInProgress(bool Value) { FUndoRedoInProgress = Value; }
    virtual bool CMSImportInProgress() const { return FCMSImportInProgress; }
    virtual void SetCMSImportInProgress(bool Value) { FCMSImportInProgress = Value; }
    bool ConvertingKR2File() const { return FConvertingKR2File; }
    void SetConvertingKR2File(bool Value) { FConvertingKR2File = Value; }

    // The hub keeps the largest entry number it is told of.
    void SetLastEntryNo(int64_t Value);
    int64_t LastEntryNo() const { return FLastEntryNo; }
    // A new bill starts the running entry number again.
    void ResetLastEntryNo() { FLastEntryNo = 0; }

    // The current bill (null when no file is open).
    virtual TKRWork* CurrentBill() const;

    // The party tests of automatic coding (the headless hub: neither).
    virtual bool PartyIsClient(const TKRWork* Party) const;
    virtual bool PartyIsOpponent(const TKRWork* Party) const;

    // The main window's picture of the enhancement table is stale; may be
    // called from any thread.
    virtual void UpdateEnhTable();

    // Texts of the N260 sections and the routine lists' rate classes (the
    // bodies are in workhubtexts.cpp). Text to value ignores case; a text
    // that matches none gives the first value.
    QString AttsN260SectionToStr(TAttsN260Section Value) const;
    TAttsN260Section StrToAttsN260Section(const QString& Value) const;
    QString PartyN260SectionToStr(TPartyN260Section Value) const;
    TPartyN260Section StrToPartyN260Section(const QString& Value) const;
    // The pick lists: the sections in enumeration order, and the party
    // sections in the order the lists offer them.
    QStringList GetAttsN260Sections() const;
    QStringList GetPartyN260Sections() const;
    // The rate class of the items of a standard routine list (rcTC for any
    // other list).
    TRateClass RoutineRateClass(TkrDataType ListType) const;

private:
    TCacheRC FCache_RC = crcEI;
    bool FSaveBillInProgress = false;
    bool FUndoRedoInProgress = false;
    bool FCMSImportInProgress = false;
    bool FConvertingKR2File = false;
    int64_t FLastEntryNo = 0;
};

struct TWorkUIAccess
{
    TWorkUIService* operator->() const;
    TWorkUIService& operator*() const { return *operator->(); }
};
inline constexpr TWorkUIAccess WorkUI{};

// Installs Service (not owned) and returns the one it replaces; nullptr
// restores the headless hub.
TWorkUIService* InstallWorkUIService(TWorkUIService* Service);
