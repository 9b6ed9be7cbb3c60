/*
 * Works out what a list's records share on the first question and remembers it for the rest of the
 * feed. Constructing an object makes it the thread's current list and destroying it brings back
 * the one before, so nested objects must end in reverse order, on the thread that made them.
 * Owners are found by walking up from the list, and the bill, part position and VAT answers go
 * through the part. Rates, categories and fee earners sit in one slot per assignment and need a
 * bill.
 */
#include "export/model/fedlist.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/model/category.h"
#include "core/work/attendance.h"
#include "core/work/feeearner.h"
#include "core/work/partywork.h"
#include "core/work/vat.h"

namespace kr::exportmodel {

namespace {

// Positions kept for rates; an assignment beyond is asked each time.
constexpr int KeptAssignments = 4096;

} // namespace

TFedList::TFedList(TGridObject* List)
    : FList(List)
    , FOuter(Active)
{
    Active = this;
    // The record holding the list is none of the owners asked for, so the
    // owners above it are the outer list's.
    if (FOuter && List && List->Parent() && List->Parent()->Parent() == FOuter->FList) {
        // An answer the outer list has not worked out yet is copied as unknown, and this list then
        // finds it itself. The attendance owner is left out because the record holding this list
        // may itself be that attendance.
        FPart = FOuter->FPart;
        FBill = FOuter->FBill;
        FStep = FOuter->FStep;
        FPartyWork = FOuter->FPartyWork;
        FPartIndex = FOuter->FPartIndex;
        FVatRate = FOuter->FVatRate;
        FVatEnabled = FOuter->FVatEnabled;
        FStepDate = FOuter->FStepDate;
    }
}

TFedList::~TFedList() { Active = FOuter; }

TFedList* TFedList::UnderPartyWork(const TPartyWork* PW)
{
    TFedList* L = Active;
    return L && PW && L->PartyWork() == PW ? L : nullptr;
}

// Remembers one answer, keyed by holder and by the address of the class. A null owner is
// remembered too; a different holder or class replaces the entry.
TGridObject* TFedList::LineOwner(TGridObject* Holder, const TkrClassInfo& Class)
{
    if (!Holder)
        return nullptr;
    if (Holder != FLineHolder || &Class != FLineOwnerClass) {
        FLineHolder = Holder;
        FLineOwnerClass = &Class;
        FLineOwner = Holder->FindOwner(Class);
    }
    return FLineOwner;
}

TPart* TFedList::Part()
{
    // Known is separate from the value, so a missing part is remembered as null and the tree is
    // not walked again.
    if (!FPart.Known)
        FPart = {true, static_cast<TPart*>(FList->FindOwner(TPart::StaticClass()))};
    return FPart.Value;
}

TBill* TFedList::FindBill()
{
    if (!FBill.Known) {
        TPart* P = Part();
        FBill = {true, P ? static_cast<TBill*>(P->FindOwner(TBill::StaticClass())) : nullptr};
    }
    return FBill.Value;
}

TProceduralStep* TFedList::Step()
{
    if (!FStep.Known)
        FStep = {true, static_cast<TProceduralStep*>(FList->FindOwner(TProceduralStep::StaticClass()))};
    return FStep.Value;
}

TPartyWork* TFedList::PartyWork()
{
    if (!FPartyWork.Known)
        FPartyWork = {true, static_cast<TPartyWork*>(FList->FindOwner(TPartyWork::StaticClass()))};
    return FPartyWork.Value;
}

int TFedList::PartIndex()
{
    if (!FPartIndex.Known)
        FPartIndex = {true, Part() ? Part()->AttendancePartIndex() : -1};
    return FPartIndex.Value;
}

Currency TFedList::VatRate()
{
    if (!FVatRate.Known)
        FVatRate = {true, Part() ? Part()->VAT()->Amount() : Currency()};
    return FVatRate.Value;
}

bool TFedList::VatEnabled()
{
    if (!FVatEnabled.Known)
        FVatEnabled = {true, Part() && Part()->VAT()->EffectivelyEnabled()};
    return FVatEnabled.Value;
}

const QString& TFedList::StepDate()
{
    if (!FStepDate.Known)
        FStepDate = {true, Step() ? Step()->Date() : QString()};
    return FStepDate.Value;
}

// The first record asked settles the answer for the whole list, so Record must be a record of this
// list and not null.
TGridObject* TFedList::AttendanceOwner(TGridObject* Record)
{
    // Above the record the owners are the list's, the same for every
    // record of another class.
    if (!FAttendanceOwner.Known)
        FAttendanceOwner = {true, Record->FindOwner(u"TAttendance")};
    return FAttendanceOwner.Value;
}

int TFedList::CategoryOrder(int WA)
{
    const auto Find = [&] {
        TBill* B = Bill();
        TCategory* C = Category(WA, false);
        return B && C ? B->Categories()->IndexOf(C) : -1;
    };
    // K stays valid while Find runs: Find reaches Category for the same WA, whose slot already
    // exists, so the vector does not grow.
    TAssignmentKept* K = Bill() ? Kept(WA) : nullptr;
    if (!K)
        return Find();
    if (!K->CategoryOrderKnown) {
        K->CategoryOrder = Find();
        K->CategoryOrderKnown = true;
    }
    return K->CategoryOrder;
}

QString TFedList::FeeEarnerInitials(int WA)
{
    TAssignmentKept* K = Bill() ? Kept(WA) : nullptr;
    if (!K)
        return FeeEarner(WA)->Initials();
    if (!K->InitialsKnown) {
        K->Initials = FeeEarner(WA)->Initials();
        K->InitialsKnown = true;
    }
    return K->Initials;
}

// The pointer leads into the assignment's slot. Asking about a higher assignment can grow the
// vector and move the slots, so use it before the next question.
const TFedList::TTarget* TFedList::KeptTarget(const void* Asker, TExportingPart* Part, int DataType, int WA)
{
    const TAssignmentKept* K = Kept(WA);
    return K && K->Target.Answers(Asker, Part, DataType) ? &K->Target : nullptr;
}

void TFedList::KeepTarget(int WA, const TTarget& Target)
{
    // Beyond the kept positions the target is dropped, and KeptTarget goes on answering null
    // there.
    if (TAssignmentKept* K = Kept(WA))
        K->Target = Target;
}

// Takes what Kept does not find inline. WA 7 is slot 8 and the first vector entry, WA 4094 is slot
// 4095 and entry 4087, and WA 4095 gets null. WA -2 is slot -1 and gets null as well, while WA -1
// is slot 0 and stays inline.
TFedList::TAssignmentKept* TFedList::KeptBeyond(int WA)
{
    const int Slot = WA + 1;
    if (Slot < InlineAssignments || Slot >= KeptAssignments)
        return nullptr;
    const auto More = static_cast<size_t>(Slot - InlineAssignments);
    if (More >= FMoreAssignments.size())
        FMoreAssignments.resize(More + 1);
    return &FMoreAssignments[More];
}

TRatesClass* TFedList::FindRates(int WA, bool Sch)
{
    TBill* B = Bill();
    if (!B)
        return nullptr;
    TAssignmentKept* K = Kept(WA);
    if (!K)
        return B->RatesFromWA(WA, PartIndex(), Sch);
    // Sch picks the entry, 0 for false and 1 for true, so the two answers never mix. A null result
    // counts as known and is not asked for again.
    if (!K->RatesKnown[Sch]) {
        K->Rates[Sch] = B->RatesFromWA(WA, PartIndex(), Sch);
        K->RatesKnown[Sch] = true;
    }
    return K->Rates[Sch];
}

TCategory* TFedList::FindCategory(int WA, bool Sch)
{
    TBill* B = Bill();
    if (!B)
        return nullptr;
    TAssignmentKept* K = Kept(WA);
    if (!K)
        return B->CategoryFromWA(WA, Sch);
    if (!K->CategoryKnown[Sch]) {
        K->Category[Sch] = B->CategoryFromWA(WA, Sch);
        K->CategoryKnown[Sch] = true;
    }
    return K->Category[Sch];
}

TFeeEarner* TFedList::FindFeeEarner(int WA)
{
    TBill* B = Bill();
    if (!B)
        return nullptr;
    TAssignmentKept* K = Kept(WA);
    if (!K)
        return B->FeeEarnerFromWA(WA);
    if (!K->FeeEarnerKnown) {
        K->FeeEarner = B->FeeEarnerFromWA(WA);
        K->FeeEarnerKnown = true;
    }
    return K->FeeEarner;
}

// Compares addresses, so a copy of the fed attendance is asked itself. A nested list starts with
// none set and asks each attendance until SetFedAttendance is called on it.
bool TFedList::IsCLS(const TAttendance& A) const { return &A == FFed ? FFedCLS : A.IsCLS(); }

} // namespace kr::exportmodel
