#include "core/casefile/current.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/work/partywork.h"
#include "core/casefile/file.h"
#include "core/framework/karvell.h"

#include <atomic>

namespace {

// The bill's gathered work lists read the part, party position and party
// work the user is on from the program's one `Current`.
class TCurrentBillLists : public TBillListsCurrent
{
public:
    TPart* CurrentPart() const override { return Current->Part(); }
    int PartyWorkIndex() const override { return Current->PartyWorkIndex(); }
    TPartyWork* CurrentPartyWork() const override { return Current->PartyWork(); }
};

} // namespace

TCurrent::TCurrent()
{
    static TCurrentBillLists BillLists;
    if (!kr::BillListsCurrent())
        kr::SetBillListsCurrent(&BillLists);
}

bool TCurrent::BudgetMode() const { return Karvell->BudgetEdition(); }

TCurrent::~TCurrent() = default;

std::unique_ptr<TFile> TCurrent::SetMyFile(std::unique_ptr<TFile> Value)
{
    std::unique_ptr<TFile> Before = std::move(FFile);
    FFile = std::move(Value);
    return Before;
}

TFile* TCurrent::NewFile(std::unique_ptr<TFile>* Previous)
{
    std::unique_ptr<TFile> Before = SetMyFile(std::make_unique<TFile>(nullptr));
    if (Previous)
        *Previous = std::move(Before);
    // A new blank file is made while the program runs: its records get ids
    // as anything added then does (a file read keeps the ids it holds).
    FFile->ItemAdded();
    return FFile.get();
}

TBill* TCurrent::Bill() const
{
    if (!FFile || FFile->Bills()->Count() == 0)
        return nullptr;
    return dynamic_cast<TBill*>(FFile->Bills()->GetItem(0));
}

TPart* TCurrent::Part() const { return PartIndex() >= 0 ? FPart : nullptr; }

TParty* TCurrent::Party() const
{
    TBill* TheBill = Bill();
    return FParty && TheBill && TheBill->Parties()->IndexOf(FParty) >= 0 ? FParty : nullptr;
}

TPartyWork* TCurrent::PartyWork() const
{
    TPart* Own = Part();
    return FPartyWork && Own && Own->PartyWork()->IndexOf(FPartyWork) >= 0 ? FPartyWork : nullptr;
}

int TCurrent::BillIndex() const
{
    return FFile && FFile->Bills()->Count() > 0 ? 0 : -1;
}

int TCurrent::PartyIndex() const
{
    TBill* TheBill = Bill();
    return TheBill ? TheBill->Parties()->CurrentItemIndex() : -1;
}

int TCurrent::PartIndex() const
{
    TBill* TheBill = Bill();
    if (!FPart || !TheBill)
        return -1;
    return TheBill->Parts()->IndexOf(FPart);
}

int TCurrent::PartyWorkIndex() const
{
    TPart* Own = Part();
    return Own ? Own->PartyWork()->CurrentItemIndex() : -1;
}

int TCurrent::ProcIndex() const
{
    TPart* Own = Part();
    return Own ? Own->ProceduralSteps()->CurrentItemIndex() : -1;
}

namespace {

// Never freed: its file would report to services already gone at exit.
TCurrent& DefaultCurrent()
{
    static TCurrent* Instance = new TCurrent;
    return *Instance;
}

std::atomic<TCurrent*> InstalledCurrent{nullptr};

} // namespace

TCurrent* TCurrentAccess::operator->() const
{
    TCurrent* Instance = InstalledCurrent.load(std::memory_order_acquire);
    return Instance ? Instance : &DefaultCurrent();
}

TCurrent* InstallCurrent(TCurrent* Instance)
{
    return InstalledCurrent.exchange(Instance, std::memory_order_acq_rel);
}
