// A small bill, part and party work for tests of attendances and routine
// rows: fee earners at the positions of their work assignments, categories
// with one rate set each in the part, counsel with their own rates, and
// routine counts the party work keeps by kind and assignment.
#pragma once

#include "core/framework/krlist.h"
#include "core/model/category.h"
#include "core/model/rates.h"
#include "core/model/work.h"
#include "core/work/disbursement.h"
#include "core/work/feeearner.h"
#include "core/work/routine.h"
#include "core/work/timedattendance.h"
#include "core/work/workassignment.h"

#include <QtCore/QStringList>

#include <map>
#include <memory>
#include <utility>
#include <vector>

// Answers what attendances and routine rows ask about their surroundings with small in-memory
// owners: AttBill at the top, AttPart built on it, AttPartyWork built on the part. One assignment
// index addresses FeeEarners, FECategory and Assignments alike, so the three have to grow
// together, which AddFeeEarner sees to. A rate lookup runs from the assignment to its category
// position and then, through the part that registered itself in the bill, to the rate set at that
// same position. Notifications and count changes are also written down as text, in Events on the
// bill and in Calls on the party work.
class AttBill final : public TKRWork, public TAttendanceBill, public TDisbursementBill
{
public:
    // The position in this vector is the category index that FECategory stores and that AttPart
    // uses for its rate sets. Items are held by pointer, so a raw pointer handed out earlier
    // survives later additions.
    std::vector<std::unique_ptr<TCategory>> Categories;
    std::vector<std::unique_ptr<TFeeEarner>> FeeEarners;
    std::vector<int> FECategory; // category position of each fee earner
    // The assignments sit in a list, which gives them their positions.
    mutable TkrDataList Assignments{this, dtWorkAssignments, true};
    // Needs a flag at the same position in CounselExcluded: the range checks count the rate sets
    // only, so both vectors must be filled in step.
    std::vector<std::unique_ptr<TRatesClass>> CounselRates;
    std::vector<bool> CounselExcluded;
    QStringList Events;
    uint8_t Display = 0;

    // Returns the position to pass on to AddFeeEarner; the first category gets 0.
    int AddCategory(const QString& Name, bool CLS)
    {
        auto Cat = std::make_unique<TCategory>();
        Cat->SetDescription(Name);
        Cat->SetCLS(CLS);
        Categories.push_back(std::move(Cat));
        return int(Categories.size()) - 1;
    }
    int AddFeeEarner(const QString& Name, int Category)
    {
        auto FE = std::make_unique<TFeeEarner>();
        FE->SetDescription(Name);
        FeeEarners.push_back(std::move(FE));
        FECategory.push_back(Category);
        // Inserting at the current count puts the assignment last, at the index the fee earner has
        // just taken. With two fee earners present, the third gets index 2 in all three
        // containers.
        Assignments.NewItem(Assignments.Count());
        return int(FeeEarners.size()) - 1;
    }

    // There is no default assignment; -1 fails the range checks below and so leads to the null or
    // empty answers.
    int DefaultWA() const override { return -1; }
    TWorkAssignment* WorkAssignmentAt(int WA) const override
    {
        return WA >= 0 && WA < Assignments.Count() ? static_cast<TWorkAssignment*>(Assignments.ItemAt(WA)) : nullptr;
    }
    void WorkAddedForWA(int WA) override { Events << QStringLiteral("added %1").arg(WA); }
    void WorkRemovedForWA(int WA) override { Events << QStringLiteral("removed %1").arg(WA); }
    void WorkWAReassigned(int OldWA, int NewWA) override
    {
        Events << QStringLiteral("reassigned %1 %2").arg(OldWA).arg(NewWA);
    }
    // Gives -1 both for an index out of range and for a fee earner stored without a category, so
    // callers can't tell the two apart. The flag is ignored: one category serves both views.
    int CategoryIndexFromWA(int WA, bool) const override
    {
        return WA >= 0 && WA < int(FECategory.size()) ? FECategory[WA] : -1;
    }
    TCategory* CategoryFromWA(int WA, bool Sch) const override
    {
        const int C = CategoryIndexFromWA(WA, Sch);
        // The second range check is needed because FECategory may itself hold -1, as it does after
        // AddFeeEarnerNamed.
        return C >= 0 && C < int(Categories.size()) ? Categories[C].get() : nullptr;
    }
    QString CategoryNameFromWA(int WA, bool Sch) const override
    {
        TCategory* Cat = CategoryFromWA(WA, Sch);
        return Cat ? Cat->Description() : QString();
    }
    TFeeEarner* FeeEarnerFromWA(int WA) const override
    {
        return WA >= 0 && WA < int(FeeEarners.size()) ? FeeEarners[WA].get() : nullptr;
    }
    QString FeeEarnerNameFromWA(int WA) const override
    {
        TFeeEarner* FE = FeeEarnerFromWA(WA);
        return FE ? FE->Description() : QStringLiteral("Unassigned");
    }
    TRatesClass* RatesFromWA(int WA, int PartIndex, bool Sch) const override;
    int CounselCount() const override { return int(CounselRates.size()); }
    TRatesClass* CounselRatesFromCA(int CA) const override
    {
        return CA >= 0 && CA < CounselCount() ? CounselRates[CA].get() : nullptr;
    }
    bool CounselExcludedFromCA(int CA) const override
    {
        // Counsel out of range count as excluded, and the range tests come first so that the
        // vector is not read with a bad index. With two counsel, index 2 is excluded and therefore
        // not exporting.
        return CA < 0 || CA >= CounselCount() || CounselExcluded[CA];
    }
    bool CounselExportingFromCA(int CA) const override { return !CounselExcludedFromCA(CA); }
    int FindWAIndex(const QString& FEName) const override
    {
        // Compares without regard to case and returns the first match, so a duplicate name further
        // on is not reached.
        for (std::size_t I = 0; I < FeeEarners.size(); ++I)
            if (FeeEarners[I]->Description().compare(FEName, Qt::CaseInsensitive) == 0)
                return int(I);
        return -1;
    }
    bool AddFeeEarnerNamed(const QString& Name) override
    {
        // The category is -1, so this fee earner has no category and no rates until FECategory is
        // given a position for it.
        AddFeeEarner(Name, -1);
        return true;
    }
    int CounselAssignmentCount() const override { return CounselCount(); }
    QString CounselNameFromCA(int CA) const override { return QStringLiteral("Counsel %1").arg(CA); }
    uint8_t ShowCLSIP() const override { return Display; }

    // Not owned. It is null until an AttPart is built on the bill, a later part replaces an
    // earlier one, and the part must stay alive while rates are looked up through the bill.
    class AttPart* Part = nullptr;
};

class AttPart final : public TKRWork, public TAttendancePart
{
public:
    // Registers the part in the bill at once, so build it before asking the bill for rates.
    explicit AttPart(AttBill* Bill) : TKRWork(Bill) { Bill->Part = this; }
    std::vector<std::unique_ptr<TRates>> Rates;
    bool PartExcluded = false;

    // A rate set for the next category position.
    TRates& AddRates()
    {
        // The set lands at the next position, so add sets in the order of the bill's categories.
        // The returned reference stays good when the vector grows, since the set itself lives on
        // the heap.
        Rates.push_back(std::make_unique<TRates>());
        return *Rates.back();
    }
    int AttendancePartIndex() const override { return 0; }
    // Null for a category without a set, -1 included, which lets RatesFromWA pass on a category
    // index unchecked.
    TRatesClass* AttendanceRates(int CategoryIndex) const override
    {
        return CategoryIndex >= 0 && CategoryIndex < int(Rates.size()) ? Rates[CategoryIndex].get() : nullptr;
    }
    bool AttendancePartExcluded() const override { return PartExcluded; }
};

// Defined down here because it calls into AttPart, which is only declared inside AttBill. The part
// index is ignored. For a fee earner in category 1 the result is the part's second rate set, or
// null if only one was added.
inline TRatesClass* AttBill::RatesFromWA(int WA, int, bool Sch) const
{
    return Part ? Part->AttendanceRates(CategoryIndexFromWA(WA, Sch)) : nullptr;
}

class AttPartyWork final : public TKRWork, public TAttendancePartyWork, public TRoutinePartyWork
{
public:
    explicit AttPartyWork(AttPart* Part) : TKRWork(Part) {}

    // A missing key means a count of 0, while a stored 0 keeps its entry.
    std::map<std::pair<int, int>, int> Counts; // (kind, assignment) -> count
    QStringList Calls;
    // The answer of the two phase setters. Only 1 lets them store the count; with another value
    // the call is still logged but Counts stays as it was.
    int PhaseResult = 1;
    int32_t Phase = -1;
    QString Task;
    QString Activity;
    bool Party = true;
    bool Excluded = false;

    // TAttendancePartyWork
    QString RoutineTaskCode() const override { return Task; }
    int32_t RoutinePhase() const override { return Phase; }
    bool HasParty() const override { return Party; }
    TPartyN260Section PartyN260Section() const override { return pnsClient; }
    QString PartyActivityCode() const override { return Activity; }
    QString PartyLAActivity() const override { return QString(); }
    bool PartyExcluded() const override { return Excluded; }
    // 10 % from the party, or an override of 25 % alone when set.
    bool OverrideOnly = false;
    void AttendanceCumulativeEnhancement(TRateClass, int, const TkrDate*, Currency& Normal, Currency& Overridden,
                                         bool& OverriddenOnly) const override
    {
        // Adds to the caller's sums instead of replacing them: a Normal of 5 coming in goes out as
        // 15. The flag below is overwritten, not combined.
        Normal += Currency::FromPounds(10);
        Overridden += Currency::FromPounds(25);
        OverriddenOnly = OverrideOnly;
    }

    // TRoutinePartyWork
    int GetRoutineCount(TRateClass Kind, int WA) const override
    {
        // Looks the key up without creating it, so reading a count leaves no trace in the map.
        auto It = Counts.find({int(Kind), WA});
        return It == Counts.end() ? 0 : It->second;
    }
    int GetRoutineCountExp(TRateClass Kind, int WA) const override { return GetRoutineCount(Kind, WA); }
    void SetRoutineCount(TRateClass Kind, int WA, int Value) override
    {
        Calls << QStringLiteral("count %1 %2 %3").arg(int(Kind)).arg(WA).arg(Value);
        Counts[{int(Kind), WA}] = Value;
    }
    int SetRoutinePhaseCount(TRateClass Kind, int WA, int Value, int32_t Ph, const QString& TCode) override
    {
        Calls << QStringLiteral("phase %1 %2 %3 %4 %5").arg(int(Kind)).arg(WA).arg(Value).arg(Ph).arg(TCode);
        if (PhaseResult == 1)
            Counts[{int(Kind), WA}] = Value;
        return PhaseResult;
    }
    int SetRoutineTaskActivityCount(TRateClass Kind, int WA, int Value, int32_t Ph, const QString& Tsk,
                                    const QString& Act) override
    {
        // The two strings go into one arg call, which fills both places in a single pass; a
        // percent mark inside the task code is then not taken for the place of the activity.
        Calls << QStringLiteral("task %1 %2 %3 %4 %5 %6").arg(int(Kind)).arg(WA).arg(Value).arg(Ph).arg(Tsk, Act);
        if (PhaseResult == 1)
            Counts[{int(Kind), WA}] = Value;
        return PhaseResult;
    }
    QString RoutineActivityCode() const override { return Activity; }
    bool RoutinePartyExcluded() const override { return Excluded; }
    bool RoutineCountsInPart(int, int WA, int32_t Result[5]) const override
    {
        // Fills five results in the order of TRoutine::Kinds, so the caller's array must hold
        // five. The part index is ignored: with a count of 3 for a kind, both of the two parts
        // reported below answer 3.
        for (int K = 0; K < 5; ++K)
            Result[K] = GetRoutineCount(TRoutine::Kinds[K], WA);
        return true;
    }
    int RoutinePartCount() const override { return 2; }
};
