// What every record of the list being fed shares.
//
// The schedules feed a list's records one after another, and each line made
// from a record asks for the record's part and bill, the part's position
// among the bill's parts, the procedural step or party work above it, the
// part's VAT rate and the rates of the record's assignment in the part. For
// every record the list holds these answers are the same, and each of them
// walks the tree or searches a list. So while the schedules feed a list they
// keep one of these on the feeding thread: a line asks it about a record
// the list holds (the record's parent is the list) and asks the tree itself
// about any other. Each answer is worked out on the first question, as the
// record would work it out; nothing of the bill changes during a feed.
#pragma once

#include "core/framework/currency.h"
#include "core/framework/gridobject.h"

#include <QtCore/QString>

#include <vector>

class TAttendance;
class TBill;
class TCategory;
class TExportingPart;
class TFeeEarner;
class TGridList;
class TGridObject;
struct TkrClassInfo;
class TPart;
class TPartyWork;
class TProceduralStep;
class TRatesClass;

namespace kr::exportmodel {

class TFedList
{
public:
    // List: the list whose records are fed while this lives. They nest: a
    // list held by a record of the list fed around it (an attendance's
    // disbursements) shares that list's owners.
    explicit TFedList(TGridObject* List);
    ~TFedList();
    TFedList(const TFedList&) = delete;
    TFedList& operator=(const TFedList&) = delete;

    // The list being fed on this thread when it holds Record, else null.
    static TFedList* Holding(const TGridObject* Record);
    // The list being fed on this thread when PW is the party work above it.
    static TFedList* UnderPartyWork(const TPartyWork* PW);

    // The records' owners, as a record's FindOwner finds them; the bill is
    // the part's.
    TPart* Part();
    TBill* Bill();
    TProceduralStep* Step();
    TPartyWork* PartyWork();
    // The part's AttendancePartIndex, its VAT's Amount and EffectivelyEnabled.
    int PartIndex();
    Currency VatRate();
    bool VatEnabled();
    // The step's Date (its text).
    const QString& StepDate();
    // The owner of class name "TAttendance" that Record, a record of the
    // list of another class (a disbursement), finds: the attendance
    // holding the list, if any.
    TGridObject* AttendanceOwner(TGridObject* Record);
    // The bill's RatesFromWA(WA, PartIndex(), Sch), CategoryFromWA(WA, Sch)
    // and FeeEarnerFromWA(WA). Every line asks them: once known, those of
    // the first few assignments are answered inline.
    TRatesClass* Rates(int WA, bool Sch);
    TCategory* Category(int WA, bool Sch);
    TFeeEarner* FeeEarner(int WA);
    // The position of Category(WA, false) among the bill's categories (-1
    // when it is none of them), and the Initials of FeeEarner(WA) (which
    // must be one): the same for every record of the assignment.
    int CategoryOrder(int WA);
    QString FeeEarnerInitials(int WA);

    // The list of an export part that the schedules found for a record of
    // this list, where every record of the list goes to the same one, or
    // every record of one assignment (WA): the schedules that asked
    // (Asker), the part and the list's data type it was asked for make the
    // key; the answer and its part are kept.
    struct TTarget
    {
        const void* Asker = nullptr;
        TExportingPart* Part = nullptr;
        int DataType = -1;
        TGridList* List = nullptr;
        TGridObject* ListPart = nullptr;

        bool Answers(const void* A, const TExportingPart* P, int DT) const
        {
            return List && Asker == A && Part == P && DataType == DT;
        }
    };
    const TTarget* KeptTarget(const void* Asker, TExportingPart* Part, int DataType) const
    {
        return FTarget.Answers(Asker, Part, DataType) ? &FTarget : nullptr;
    }
    void KeepTarget(const TTarget& Target) { FTarget = Target; }
    const TTarget* KeptTarget(const void* Asker, TExportingPart* Part, int DataType, int WA);
    void KeepTarget(int WA, const TTarget& Target);

    // What a line put under Holder (its parent) finds as its owner of the
    // exact class Class, as Holder->FindOwner(Class) finds it: the lines
    // made from the list go under a few holders, and the last answer is
    // kept.
    TGridObject* LineOwner(TGridObject* Holder, const TkrClassInfo& Class);

    // The attendance being fed and its funding, as the schedules asked it:
    // IsCLS answers that for it and asks any other attendance itself.
    void SetFedAttendance(const TAttendance* A, bool CLS)
    {
        FFed = A;
        FFedCLS = CLS;
    }
    bool IsCLS(const TAttendance& A) const;

private:
    template <class T> struct TKept
    {
        bool Known = false;
        T Value{};
    };
    // An assignment's answers, each asked once (by schedule or not).
    struct TAssignmentKept
    {
        bool RatesKnown[2] = {false, false};
        bool CategoryKnown[2] = {false, false};
        bool FeeEarnerKnown = false;
        TRatesClass* Rates[2] = {nullptr, nullptr};
        TCategory* Category[2] = {nullptr, nullptr};
        TFeeEarner* FeeEarner = nullptr;
        TTarget Target;
        bool CategoryOrderKnown = false;
        bool InitialsKnown = false;
        int CategoryOrder = -1;
        QString Initials;
    };
    // The kept answers of an assignment; null beyond the positions kept.
    TAssignmentKept* Kept(int WA);
    TAssignmentKept* KeptBeyond(int WA);
    // The inline answers of an assignment once the bill is known (none is
    // kept without a bill).
    const TAssignmentKept* KeptInline(int WA) const;
    TBill* FindBill();
    TRatesClass* FindRates(int WA, bool Sch);
    TCategory* FindCategory(int WA, bool Sch);
    TFeeEarner* FindFeeEarner(int WA);

    // The list being fed on this thread (every line asks, so it is read
    // inline).
    static inline thread_local TFedList* Active = nullptr;

    TGridObject* FList;
    TFedList* FOuter;
    TKept<TPart*> FPart;
    TKept<TBill*> FBill;
    TKept<TProceduralStep*> FStep;
    TKept<TPartyWork*> FPartyWork;
    TKept<int> FPartIndex;
    TKept<Currency> FVatRate;
    TKept<bool> FVatEnabled;
    TKept<QString> FStepDate;
    TKept<TGridObject*> FAttendanceOwner;
    TTarget FTarget;
    // By assignment position + 1 (work without a fee earner is -1): the
    // first few in the object (most lists are short and most bills have
    // few assignments), the rest on the heap.
    static constexpr int InlineAssignments = 8;
    TAssignmentKept FFirstAssignments[InlineAssignments];
    std::vector<TAssignmentKept> FMoreAssignments;
    const TAttendance* FFed = nullptr;
    bool FFedCLS = false;
    const TGridObject* FLineHolder = nullptr;
    const TkrClassInfo* FLineOwnerClass = nullptr;
    TGridObject* FLineOwner = nullptr;
};

inline TFedList* TFedList::Holding(const TGridObject* Record)
{
    TFedList* L = Active;
    return L && Record && L->FList && Record->Parent() == L->FList ? L : nullptr;
}

inline TBill* TFedList::Bill() { return FBill.Known ? FBill.Value : FindBill(); }

inline TFedList::TAssignmentKept* TFedList::Kept(int WA)
{
    const int Slot = WA + 1;
    return Slot >= 0 && Slot < InlineAssignments ? &FFirstAssignments[Slot] : KeptBeyond(WA);
}

inline const TFedList::TAssignmentKept* TFedList::KeptInline(int WA) const
{
    const int Slot = WA + 1;
    return FBill.Known && FBill.Value && Slot >= 0 && Slot < InlineAssignments ? &FFirstAssignments[Slot] : nullptr;
}

inline TRatesClass* TFedList::Rates(int WA, bool Sch)
{
    const TAssignmentKept* K = KeptInline(WA);
    return K && K->RatesKnown[Sch] ? K->Rates[Sch] : FindRates(WA, Sch);
}

inline TCategory* TFedList::Category(int WA, bool Sch)
{
    const TAssignmentKept* K = KeptInline(WA);
    return K && K->CategoryKnown[Sch] ? K->Category[Sch] : FindCategory(WA, Sch);
}

inline TFeeEarner* TFedList::FeeEarner(int WA)
{
    const TAssignmentKept* K = KeptInline(WA);
    return K && K->FeeEarnerKnown ? K->FeeEarner : FindFeeEarner(WA);
}

} // namespace kr::exportmodel
