// The one place through which the program reaches the open case file and
// the objects the user is working on: the file, its bill, the current part,
// party and party work, and the edition switch.
#pragma once

#include <memory>

class TBill;
class TFile;
class TPart;
class TParty;
class TPartyWork;

class TCurrent
{
public:
    TCurrent();
    ~TCurrent();
    TCurrent(const TCurrent&) = delete;
    TCurrent& operator=(const TCurrent&) = delete;

    // The application's edition, so that the file, the hub and the bills
    // never disagree about it.
    bool BudgetMode() const;

    // The open file (owned)
    TFile* MyFile() const { return FFile.get(); }
    // Replaces the file without freeing or notifying: the one held before
    // goes back to the caller.
    std::unique_ptr<TFile> SetMyFile(std::unique_ptr<TFile> Value);
    // A new empty case file, made the open one. The file held before goes to
    // Previous when given, else it is freed.
    TFile* NewFile(std::unique_ptr<TFile>* Previous = nullptr);

    // The objects worked on (not owned)
    // Each answers only while the object is still where it was chosen (the
    // part in the open bill, the party in its parties, the party work in
    // the current part); a deleted one reads as none, so nothing is read
    // through a pointer to freed memory.
    TPart* Part() const;
    void SetPart(TPart* Value) { FPart = Value; }
    TParty* Party() const;
    void SetParty(TParty* Value) { FParty = Value; }
    TPartyWork* PartyWork() const;
    void SetPartyWork(TPartyWork* Value) { FPartyWork = Value; }
    int PTAMode() const { return FPTAMode; }
    void SetPTAMode(int Value) { FPTAMode = Value; }

    // Computed on demand; -1 where there is none.
    TBill* Bill() const;
    int BillIndex() const;
    int PartIndex() const;
    int PartyIndex() const;
    int PartyWorkIndex() const;
    int ProcIndex() const;

private:
    std::unique_ptr<TFile> FFile;
    TPart* FPart = nullptr;
    TParty* FParty = nullptr;
    TPartyWork* FPartyWork = nullptr;
    int FPTAMode = 1;
};

// The program's one `Current`: call sites read `Current->Bill()`.
struct TCurrentAccess
{
    TCurrent* operator->() const;
    TCurrent& operator*() const { return *operator->(); }
};
inline constexpr TCurrentAccess Current{};

// Installs the program's instance (not owned) and returns the one it
// replaces; nullptr restores the default one.
TCurrent* InstallCurrent(TCurrent* Instance);
