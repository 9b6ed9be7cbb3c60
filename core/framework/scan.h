// The program-wide scan (search, replace, spelling, redaction, ID check,
// draw-attention search) as the data objects see it: which operation runs,
// the ID check, and the record of draw-attention hits.
//
// The search-and-replace window runs the scan; data objects only report to
// it through the command hub (UI->Scan()).
#pragma once

#include <QtCore/QList>
#include <QtCore/QSet>

#include <cstdint>

class TkrObj;

enum TScanStringOperation : uint8_t {
    scsopSpellCheck = 0,
    scsopStringSearch = 1,
    scsopCheckID = 2,
    scsopRedact = 3,
    scsopDrawAttention = 4,
};

// The sections of the case a scan can enter or skip as a whole.
enum TScanSection : uint8_t {
    ssBillDescr = 0,
    ssNarrative = 1,
    ssEnhancements = 2,
    ssPending = 3,
    ssFPCCounsel = 4,
    ssFeeEarner = 5,
    ssCounsel = 6,
    ssCategories = 7,
    ssParties = 8,
    ssCaseDetails = 9,
    ssEnhancementSettings = 10,
    ssCasePlan = 11,
    ssSolicitor = 12,
    ssCostsBudget = 13,
    ssSuccessFees = 14,
    ssProcStepEvents = 15,
    ssParts = 16,
    ssPartDetails = 17,
    ssProcSteps = 18,
    ssDocuments = 19,
    ssDisbursements = 20,
    ssPartyWork = 21,
    ssTravWait = 22,
    ssCosts = 23,
    ssNotes = 24,
    ssFixedCosts = 25,
};

class TScanString
{
public:
    explicit TScanString(TScanStringOperation Operation) : FOperation(Operation) {}
    virtual ~TScanString() = default;

    TScanStringOperation Operation() const { return FOperation; }

    // During an ID check: records the object's ID (an object with an ID, or
    // without one but standing in a list); an ID met before raises the
    // duplicate count.
    void CheckID(TkrObj* Ob);
    int DuplicateCount() const { return FDuplicateCount; }
    const QList<uint32_t>& IDs() const { return FIDs; }

    // A draw-attention hit; the window shows it unless the scan runs without
    // stopping. Counted here.
    virtual void DoDrawAttentionFound(TkrObj* Ob);
    int DrawAttentionCount() const { return FDrawAttentionCount; }

    // The party work being scanned by the search-and-replace scan.
    TkrObj* ScanningPartyWork() const { return FScanningPartyWork; }
    void SetScanningPartyWork(TkrObj* Value) { FScanningPartyWork = Value; }
    // The part being walked, set by the part for the length of its walk.
    TkrObj* ScanningPart() const { return FScanningPart; }
    void SetScanningPart(TkrObj* Value) { FScanningPart = Value; }
    // Whether the part at PartIndex of the bill's parts is walked. A
    // spelling check leaves out an excluded part unless the local settings
    // include excluded work; the search window answers for a text search
    // with its ticked parts; every other scan walks every part.
    virtual bool DoPartScan(int PartIndex);

private:
    TScanStringOperation FOperation;
    QList<uint32_t> FIDs;
    QSet<uint32_t> FSeen;
    int FDuplicateCount = 0;
    int FDrawAttentionCount = 0;
    TkrObj* FScanningPartyWork = nullptr;
    TkrObj* FScanningPart = nullptr;
};
