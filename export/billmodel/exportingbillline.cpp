// The bill line: enhancement by source, filling from the bill's work,
// merging routine items per fee earner, and its calculation.

#include "export/billmodel/exportingbilllines.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/framework/classinfo.h"
#include "core/framework/krexceptions.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/ownercast.h"
#include "core/model/category.h"
#include "core/model/party.h"
#include "core/work/attendance.h"
#include "core/work/costs.h"
#include "core/work/counsel.h"
#include "core/work/feeearner.h"
#include "core/work/partywork.h"
#include "core/work/routine.h"
#include "export/billmodel/exportingbillhelpers.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillcontainer.h"
#include "export/billmodel/exportingbillpart.h"
#include "export/billmodel/partyworklines.h"
#include "export/model/fedlist.h"

#include <algorithm>

namespace {


// The phase of a work item by the grouping of the exporting bill: 0 budget
// phases, 1 new-bill phases, 2 J-code phases; a task code fills an unset one.
int32_t WorkPhaseFor(const TKRWork* W, int Grouping)
{
    // A grouping outside 0 to 2, such as the -1 passed when there is no bill, leaves 0 here, so
    // that only the task code can supply a phase.
    int32_t Phase = 0;
    switch (Grouping) {
    case 0:
        Phase = W->BudgetPhase();
        break;
    case 1:
        Phase = W->NewBillPhase();
        break;
    case 2:
        Phase = W->JCodePhase();
        break;
    default:
        break;
    }
    // Never set (-1) is no phase.
    Phase = std::max(Phase, 0);
    // A phase set on the work wins over its task code. With a budget phase of -1 and a task code
    // present, the phase is first raised to 0 and then taken from TaskPhase, whose result is
    // returned without the clamp above.
    if (Phase == 0 && !W->TaskCode().isEmpty())
        Phase = TKRWork::TaskPhase(W->TaskCode());
    return Phase;
}

} // namespace

const TkrClassInfo& TExportingBillSchItem::StaticClass()
{
    return kr::ClassInfoFor<TExportingBillSchItem, TExportingSchItem>("TExportingBillSchItem");
}
const TkrClassInfo& TExportingBillSchItem::ClassType() const { return StaticClass(); }

TExportingBillSchItem::TExportingBillSchItem(TGridObject* aParent, int32_t aNaturalOrder, TGridList* aParentList,
                                             TkrDataType DT)
    : TExportingSchItem(aParent, aNaturalOrder, aParentList, DT), FPeriodicList(this)
{
}

TExportingBillSchItem::~TExportingBillSchItem() = default;

const std::vector<TRoutineFE>& TExportingBillSchItem::RoutineFEs() const
{
    // Lines without routine items share this one empty vector and allocate nothing. A reference
    // taken while the line has none goes on showing the empty vector after the first routine item
    // is added, so ask again after adding.
    static const std::vector<TRoutineFE> None;
    return FRoutineFEs ? *FRoutineFEs : None;
}

TExportingBillSchItem::TEnhBySource& TExportingBillSchItem::Enh()
{
    // The values by source are allocated on the first call. Code that only needs to know whether
    // they exist tests FEnh itself, as ClearEnhancement does.
    if (!FEnh)
        FEnh = std::make_unique<TEnhBySource>();
    return *FEnh;
}

TExportingBillPeriodicItem* TExportingBillSchItem::PeriodicEnh() const
{
    // Even a const caller creates the item here, with the ID -1. The queries test FPeriodicEnh
    // directly instead, so asking about enhancement does not allocate one for each line.
    if (!FPeriodicEnh)
        FPeriodicEnh = std::make_unique<TExportingBillPeriodicItem>(-1, const_cast<TExportingBillSchItem*>(this));
    return FPeriodicEnh.get();
}

// ---- Owners ------------------------------------------------------------

TExportingPart* TExportingBillSchItem::ExportingPart() const
{
    // The search starts at the parent, so the line itself is never the answer.
    for (TGridObject* P = Parent(); P; P = P->Parent())
        if (auto* Part = kr::OwnerCast<TExportingPart>(P))
            return Part;
    return nullptr;
}

TExportingBillPart* TExportingBillSchItem::GetOwnerPart() const { return kr::billmodel::OwningBillPart(this); }

TExportingBill* TExportingBillSchItem::OwnerBill() const
{
    TExportingBill* Bill = nullptr;
    // The flag and the value are separate because null is a valid answer: a line under no bill can
    // be known to have none.
    if (FOwnerBill.Known(Bill))
        return Bill;
    // With no walk open, the owner chain is climbed and the result is not kept, since the line may
    // be moved before the next call.
    if (kr::billmodel::TOwnerWalk::Current() == 0)
        return kr::billmodel::OwningExportingBill(this);
    // A line in a container has the container's bill, which the lines
    // before it have found already in this walk.
    TExportingBillContainerItem* C = ParentContainer();
    Bill = C ? C->OwnerBill() : kr::billmodel::OwningExportingBill(this);
    FOwnerBill.Keep(Bill);
    return Bill;
}

TExportingBillContainerItem* TExportingBillSchItem::FindParentContainer() const
{
    auto* C = kr::OwnerCast<TExportingBillContainerItem>(ParentObject());
    // The container is kept together with the parent it was found under, and a null result is kept
    // as well, so lines outside a container need not repeat the cast.
    FParentContainer.Keep(Parent(), C);
    return C;
}

int32_t TExportingBillSchItem::PartNo() const
{
    // Inside a container the container's number takes precedence over the line's own.
    if (TExportingBillContainerItem* C = ParentContainer())
        return C->PartNo();
    return TExportingSchItem::PartNo();
}

// ---- Enhancement queries ----------------------------------------------

Currency TExportingBillSchItem::KindEnhRate() const
{
    // The rate that belongs to the one source this line stands for. A periodic line without a
    // periodic item has a zero rate, while estNone and estCumulative use the line's general
    // EnhRate. Calculate applies the result to FEnhOn.
    switch (FEnhType) {
    case estBill:
        return BillEnh();
    case estPart:
        return PartEnh();
    case estCategory:
        return CatEnh();
    case estFeeEarner:
        return FEEnh();
    case estParty:
        return PartyEnh();
    case estPeriodic:
        return FPeriodicEnh ? FPeriodicEnh->Rate() : Currency();
    case estSpecific:
        return SpecificEnh();
    case estNone:
    case estCumulative:
        break;
    }
    return EnhRate();
}

bool TExportingBillSchItem::HasEnhancement() const
{
    // Any source with a rate other than zero counts here, overridden or not. The periodic item is
    // asked before the list, and a list whose rates are all zero gives false.
    if (!BillEnh().IsZero() || !PartEnh().IsZero() || !CatEnh().IsZero() || !PartyEnh().IsZero() ||
        !FEEnh().IsZero() || !SpecificEnh().IsZero() || (FPeriodicEnh && FPeriodicEnh->HasEnhancement()))
        return true;
    for (int i = 0; i < FPeriodicList.Count(); ++i)
        if (!FPeriodicList.Item(i)->Rate().IsZero())
            return true;
    return false;
}

bool TExportingBillSchItem::HasMarkableEnhancement() const
{
    // Narrower than HasEnhancement: fee earner and specific rates are left out, and an overridden
    // rate does not count. A line whose only rate is an overridden bill rate of 10 has enhancement
    // but none that is markable.
    if ((!BillEnh().IsZero() && !BillEnhOverride()) || (!PartEnh().IsZero() && !PartEnhOverride()) ||
        (!CatEnh().IsZero() && !CatEnhOverride()) || (!PartyEnh().IsZero() && !PartyEnhOverride()) ||
        (FPeriodicEnh && FPeriodicEnh->HasMarkableEnhancement()))
        return true;
    for (int i = 0; i < FPeriodicList.Count(); ++i)
        if (FPeriodicList.Item(i)->HasMarkableEnhancement())
            return true;
    return false;
}

bool TExportingBillSchItem::HasOverriddenMarkableEnhancement() const
{
    // The counterpart of HasMarkableEnhancement, with the override tests turned round. Both can be
    // true of one line, for example with a bill rate that is overridden and a part rate that is
    // not.
    if ((!BillEnh().IsZero() && BillEnhOverride()) || (!PartEnh().IsZero() && PartEnhOverride()) ||
        (!CatEnh().IsZero() && CatEnhOverride()) || (!PartyEnh().IsZero() && PartyEnhOverride()) ||
        (FPeriodicEnh && FPeriodicEnh->HasOverriddenMarkableEnhancement()))
        return true;
    for (int i = 0; i < FPeriodicList.Count(); ++i)
        if (FPeriodicList.Item(i)->HasOverriddenMarkableEnhancement())
            return true;
    return false;
}

TEnhClaimType TExportingBillSchItem::ParentEnhClaimType() const { return ParentEnhClaimType(ParentContainer()); }

TEnhClaimType TExportingBillSchItem::ParentEnhClaimType(TExportingBillContainerItem* C) const
{
    if (!C)
        return ectNone;
    if (auto* Cat = kr::OwnerCast<TExportingBillPartyCatSchItem>(C)) {
        // A party category container holds a claim type for each kind of work. A data type that
        // maps to no kind gives a negative number and falls through to the container's general
        // claim type.
        const int K = TExportingBillPartyCatSchItem::KindOfDataType(DataType());
        if (K >= 0)
            return Cat->KindEnhClaimType(static_cast<TExportingBillPartyCatSchItem::TKind>(K));
    }
    return C->EnhClaimType();
}

void TExportingBillSchItem::ClearEnhancement()
{
    // Rates and theoretical rates go to zero, but the override and mixed-rate flags keep their
    // values. Nothing is allocated merely to be cleared.
    if (FEnh) {
        TEnhBySource& E = *FEnh;
        E.BillEnh = E.PartEnh = E.CatEnh = E.FEEnh = E.PartyEnh = E.SpecificEnh = Currency();
        E.BillTheoryEnh = E.PartTheoryEnh = E.CatTheoryEnh = E.FETheoryEnh = E.PartyTheoryEnh = E.SpecificTheoryEnh =
            Currency();
    }
    if (FPeriodicEnh) {
        // The periodic item itself survives with zero rates, whereas the lines of the periodic
        // list are removed.
        FPeriodicEnh->SetRate(Currency());
        FPeriodicEnh->SetTheoreticalRate(Currency());
    }
    FPeriodicList.ClearLines();
}

void TExportingBillSchItem::StoreEnhancementLevels(const TEnhancementLevels& L)
{
    // Levels are written whatever their value, zero included, so a line fed several items ends up
    // with the levels of the last one.
    SetBillEnh(L.Bill);
    SetPartEnh(L.Part);
    SetCatEnh(L.Category);
    SetFEEnh(L.FeeEarner);
    SetPartyEnh(L.Party);
    SetSpecificEnh(L.Specific);
    SetBillTheoryEnh(L.BillTheory);
    SetPartTheoryEnh(L.PartTheory);
    SetCatTheoryEnh(L.CategoryTheory);
    SetFETheoryEnh(L.FeeEarnerTheory);
    SetPartyTheoryEnh(L.PartyTheory);
    SetSpecificTheoryEnh(L.SpecificTheory);
    SetBillEnhOverride(L.BillOverride);
    SetPartEnhOverride(L.PartOverride);
    SetCatEnhOverride(L.CategoryOverride);
    SetPartyEnhOverride(L.PartyOverride);
    SetBillEnhHasMixedRateClass(L.BillMixed);
    SetpartEnhHasMixedRateClass(L.PartMixed);
    SetCatEnhHasMixedRateClass(L.CatMixed);
    SetFEEnhHasMixedRateClass(L.FEMixed);
    SetPartyEnhHasMixedRateClass(L.PartyMixed);
    SetSpecificEnhHasMixedRateClass(L.SpecificMixed);
}

// ---- Building ------------------------------------------------------------

void TExportingBillSchItem::Assign(const TGridItem* Source, bool IgnoreCalcValues)
{
    TExportingSchItem::Assign(Source, IgnoreCalcValues);
    // A source that is not a bill line gives only what the base class copies, and a null source
    // ends here too.
    auto* S = dynamic_cast<const TExportingBillSchItem*>(Source);
    if (!S)
        return;
    FRoundProfit = S->FRoundProfit;
    FRoundEnhAmount = S->FRoundEnhAmount;
    FRoundBasic = S->FRoundBasic;
    FEnhClaimType = S->FEnhClaimType;
    FEnhExcl = S->FEnhExcl;
    SetBillEnh(S->BillEnh());
    SetPartEnh(S->PartEnh());
    SetCatEnh(S->CatEnh());
    SetFEEnh(S->FEEnh());
    SetPartyEnh(S->PartyEnh());
    SetSpecificEnh(S->SpecificEnh());
    FEnhType = S->FEnhType;
    for (int i = 0; i < S->FPeriodicList.Count(); ++i) {
        const TExportingBillPeriodicItem* Item = S->FPeriodicList.Item(i);
        // AddLine makes the new entry at the end of the list, which is why the last index is the
        // one filled from the source.
        FPeriodicList.AddLine(Item->PeriodicID());
        FPeriodicList.Item(FPeriodicList.Count() - 1)->Assign(Item);
    }
    if (S->FRoutineFEs && !S->FRoutineFEs->empty()) {
        if (!FRoutineFEs)
            FRoutineFEs = std::make_unique<std::vector<TRoutineFE>>();
        // The source's fee earners are appended as they are. Unlike AddRoutineValues, this does
        // not merge equal names.
        FRoutineFEs->insert(FRoutineFEs->end(), S->FRoutineFEs->begin(), S->FRoutineFEs->end());
    }
    // One side having a periodic item is enough. If only this line has one, the source is given a
    // new one by the call, and its values replace those held here.
    if (FPeriodicEnh || S->FPeriodicEnh)
        PeriodicEnh()->Assign(S->PeriodicEnh());
    FPeriodicEnhDisplayIndex = S->FPeriodicEnhDisplayIndex;
    FEnhOn = S->FEnhOn;
    SetBillTheoryEnh(S->BillTheoryEnh());
    SetPartTheoryEnh(S->PartTheoryEnh());
    SetCatTheoryEnh(S->CatTheoryEnh());
    SetFETheoryEnh(S->FETheoryEnh());
    SetPartyTheoryEnh(S->PartyTheoryEnh());
    SetSpecificTheoryEnh(S->SpecificTheoryEnh());
    FEnhOnTheory = S->FEnhOnTheory;
    // Rates and theoretical rates are copied in either case. Only the override and mixed-rate
    // flags count as calculated values and are held back when IgnoreCalcValues is set.
    if (!IgnoreCalcValues) {
        SetBillEnhOverride(S->BillEnhOverride());
        SetPartEnhOverride(S->PartEnhOverride());
        SetCatEnhOverride(S->CatEnhOverride());
        SetPartyEnhOverride(S->PartyEnhOverride());
        SetBillEnhHasMixedRateClass(S->BillEnhHasMixedRateClass());
        SetpartEnhHasMixedRateClass(S->partEnhHasMixedRateClass());
        SetCatEnhHasMixedRateClass(S->CatEnhHasMixedRateClass());
        SetFEEnhHasMixedRateClass(S->FEEnhHasMixedRateClass());
        SetPartyEnhHasMixedRateClass(S->PartyEnhHasMixedRateClass());
        SetSpecificEnhHasMixedRateClass(S->SpecificEnhHasMixedRateClass());
    }
}

void TExportingBillSchItem::AddAttendanceValues(TkrDataType DT, TGridObject* Ob, bool StoreFull, bool SchRates)
{
    TExportingSchItem::AddAttendanceValues(DT, Ob, StoreFull, SchRates);
    auto* A = kr::OwnerCast<TAttendance>(Ob);
    // The list being fed knows the attendance's owners and funding, and the
    // part the lines it makes go under.
    kr::exportmodel::TFedList* Fed = kr::exportmodel::TFedList::Holding(A);
    TExportingBillPart* BP =
        Fed ? static_cast<TExportingBillPart*>(Fed->LineOwner(Parent(), TExportingBillPart::StaticClass()))
            : GetOwnerPart();
    // An object that is not an attendance, or a line under no part, keeps only what the base class
    // has added.
    if (!A || !BP)
        return;
    if (StoreFull) {
        // As the attendance's CanBeCLS: legal aid, or a legal-aid category
        // of the schedule.
        const auto CanBeCLS = [&] {
            if (!Fed)
                return A->CanBeCLS();
            if (Fed->IsCLS(*A))
                return true;
            TCategory* Sch = Fed->Category(A->WorkAssignmentIndex(), true);
            return Sch && Sch->CLS();
        };
        if (CanBeCLS()) {
            // An attendance that cannot be legal aid skips this step, and the line's levels stay
            // as they were.
            TEnhancementLevels Levels;
            A->EnhancementBreakdown(Levels, &FPeriodicList);
            StoreEnhancementLevels(Levels);
        }
        // The phase is stored only for parts that group by the bill's phases. Without a bill the
        // grouping is -1, which leaves the task code as the only source.
        if (BP->PartsByPhase() == pbpBill) {
            TExportingBill* EB = BP->ExportingBill();
            FPhaseID = WorkPhaseFor(A, EB ? EB->EffectivePhaseSummaryGrouping() : -1);
        }
    }
    // Taken even when StoreFull is false, unlike the levels and the phase above.
    FEnhExcl = A->EnhancementR()->Exclude();
    if (DT == dtCostsAtts) {
        TPart* Pt = static_cast<TPart*>(A->FindOwner(TPart::StaticClass()));
        if (Pt && Pt->Costs())
            FWantSchCLSRates = Pt->Costs()->ScheduleCostsAtPrescribedRates();
        // When the line lies under a phase, the part that owns the phase is told which part these
        // costs came from. This is BP, which need not be the same part.
        if (auto* Phase = static_cast<TExportingBillPhase*>(FindOwner(TExportingBillPhase::StaticClass())))
            if (auto* PhaseOwner = Phase->GetOwnerPart())
                PhaseOwner->SetCostsPartForSF(BP);
    }
    TPart* Pt = Fed ? Fed->Part() : static_cast<TPart*>(A->FindOwner(TPart::StaticClass()));
    TBill* Bill = Fed ? Fed->Bill() : Pt ? static_cast<TBill*>(Pt->FindOwner(TBill::StaticClass())) : nullptr;
    if (!Bill)
        return;
    // Counsel's work has no category looked up. If its assignment is found, the second and third
    // names repeat the first, and the method ends in either case.
    if (A->IsCounsel()) {
        if (Bill->CounselFromCA(A->CounselAssignmentIndex())) {
            SetCategoryName2(CategoryName());
            SetCategoryName3(CategoryName());
        }
        return;
    }
    if (TCategory* Cat = Fed ? Fed->Category(A->WorkAssignmentIndex(), false)
                             : Bill->CategoryFromWA(A->WorkAssignmentIndex(), false)) {
        // The name has to be set before the comparison below, which reads it back through
        // CategoryName.
        SetCategoryName(Cat->ExportDescription());
        SetCategoryName2(Cat->ExportDescription2());
        SetCategoryName3(Cat->ExportDescription3());
        // The name is compared first: the part's default category is
        // mostly "None", which no category's name is.
        if (BP->DefaultCategory() == CategoryName() && !kr::billmodel::IsNoneOrEmpty(BP->DefaultCategory()))
            SetCategoryOrder(-1);
    }
}

void TExportingBillSchItem::AddRoutineValues(TkrDataType DT, TGridObject* R, TRateClass RC, bool StoreFull,
                                             bool SchRates)
{
    TExportingSchItem::AddRoutineValues(DT, R, RC, StoreFull, SchRates);
    // A routine line can be fed by a routine or by an attendance. For any other object the base
    // class's work is all that happens.
    auto* Att = dynamic_cast<TAttendance*>(R);
    auto* Routine = dynamic_cast<TRoutine*>(R);
    if (!Att && !Routine)
        return;
    TEnhancementLevels Levels;
    // The list is emptied before each breakdown fills it, so that entries from items merged
    // earlier into this line do not pile up.
    FPeriodicList.ClearLines();
    if (Routine)
        Routine->EnhancementBreakdown(RC, Levels, &FPeriodicList);
    else
        Att->EnhancementBreakdown(Levels, &FPeriodicList);
    StoreEnhancementLevels(Levels);
    auto* PW = static_cast<TPartyWork*>(R->FindOwner(TPartyWork::StaticClass()));
    // The exclusion comes from the party here, not from the item's own enhancement as in
    // AddAttendanceValues. Without a party the earlier value stays.
    if (PW && PW->Party())
        FEnhExcl = PW->Party()->EnhancementR()->Exclude();
    TPart* Pt = static_cast<TPart*>(R->FindOwner(TPart::StaticClass()));
    TBill* Bill = Pt ? static_cast<TBill*>(Pt->FindOwner(TBill::StaticClass())) : nullptr;
    if (!Bill)
        return;
    const int WA = Routine ? Routine->WorkASsignmentIndex() : Att->WorkAssignmentIndex();
    if (TCategory* Cat = Bill->CategoryFromWA(WA, false)) {
        SetCategoryName(Cat->ExportDescription());
        SetCategoryName2(Cat->ExportDescription2());
        SetCategoryName3(Cat->ExportDescription3());
    }
    // Routine items whose assignment names no fee earner are counted under
    // an empty name, so that the line's items are all accounted for.
    TFeeEarner* FE = Bill->FeeEarnerFromWA(WA);
    const QString Name = FE ? FE->Description() : QString();
    if (!FRoutineFEs)
        FRoutineFEs = std::make_unique<std::vector<TRoutineFE>>();
    std::vector<TRoutineFE>& FEs = *FRoutineFEs;
    // Names are matched without regard to case: 3 items for "Smith" followed by 2 for "SMITH" add
    // 5 to a single entry.
    auto It = std::find_if(FEs.begin(), FEs.end(), [&](const TRoutineFE& E) {
        return E.FeeEarnerName.compare(Name, Qt::CaseInsensitive) == 0;
    });
    if (It == FEs.end()) {
        TRoutineFE E;
        E.FeeEarnerName = Name;
        // The entry copies the category and fee earner levels just stored on the line, so
        // StoreEnhancementLevels must have run by now. Later items of the same fee earner change
        // only the quantity, and the entry keeps the levels of its first item.
        E.CatEnh = CatEnh();
        E.FEEnh = FEEnh();
        E.CatTheoryEnh = CatTheoryEnh();
        E.FETheoryEnh = FETheoryEnh();
        E.CatEnhOverride = CatEnhOverride();
        E.CatEnhHasMixedRateClass = CatEnhHasMixedRateClass();
        E.FEEnhHasmixedRateClass = FEEnhHasMixedRateClass();
        FEs.push_back(E);
        // Growing the vector can invalidate iterators, so the position is taken afresh after the
        // push.
        It = FEs.end() - 1;
    }
    // An attendance adds its time and a routine its count for the rate class. Any other rate class
    // adds 0, though the fee earner's entry has been made by then.
    int32_t Add = 0;
    if (Att) {
        Add = Att->Time();
    } else {
        switch (RC) {
        case rcTC:
        case rcLO:
        case rcLI:
        case rcRLO:
        case rcEmail:
            Add = Routine->CountExp(RC);
            break;
        default:
            break;
        }
    }
    int32_t Sum = 0;
    // The sum is stored only after the check, so the entry's quantity is unchanged when the error
    // is raised, for example at 2147483647 + 1.
    if (__builtin_add_overflow(It->Quantity, Add, &Sum))
        throw EkrException(QStringLiteral("Integer overflow"), QString());
    It->Quantity = Sum;
}

bool TExportingBillSchItem::CompareRoutines(TkrDataType DT, TGridObject* R, TRateClass RC, bool SchRates)
{
    // The base class can refuse a merge outright. What follows can only narrow its yes, and
    // without a bill or a fee earner that yes stands.
    if (!TExportingSchItem::CompareRoutines(DT, R, RC, SchRates))
        return false;
    auto* Att = dynamic_cast<TAttendance*>(R);
    auto* Routine = dynamic_cast<TRoutine*>(R);
    TPart* Pt = static_cast<TPart*>(R->FindOwner(TPart::StaticClass()));
    TBill* Bill = Pt ? static_cast<TBill*>(Pt->FindOwner(TBill::StaticClass())) : nullptr;
    if ((!Att && !Routine) || !Bill)
        return true;
    TFeeEarner* FE = Bill->FeeEarnerFromWA(Routine ? Routine->WorkASsignmentIndex() : Att->WorkAssignmentIndex());
    if (!FE)
        return true;
    const TEnhancementItem* Enh = FE->EnhancementR();
    // A fee earner who is excluded, or has a rate of their own for this class, may join only a
    // line under the same name, because merging would mix different enhancements. Other fee
    // earners can share a line.
    if (Enh->Exclude() == eeYes || Enh->Exclude() == eeAlways || !Enh->ActualValue(RC).IsZero())
        return FeeEarnerName() == FE->Description();
    return true;
}

// ---- Calculation -----------------------------------------------------

void TExportingBillSchItem::Calculate()
{
    // estNone marks the ordinary line, which is calculated in full. The other types stand for an
    // enhancement and take the path further down.
    if (FEnhType == estNone) {
        CalculateBasic();
        // The split pence go in after CalculateBasic, whose rounding could otherwise absorb them,
        // and before the profit and total are worked out. Counsel's attendances take them in
        // FCounsel, other work in FBasic.
        if (!FSplitPence.IsZero())
            (WorkType() == ewtCounselAtts ? FCounsel : FBasic) += FSplitPence;
        CalculateProfit();
        CalculateTotal();
        return;
    }
    // Only profit work gets an enhancement amount here. An enhancement line of another work type
    // goes straight to the total.
    if (WorkType() == ewtProfit) {
        CalculateBasic();
        // An FEnhOn of 200.00 at a rate of 50 gives 2000000 × 50 ÷ 100 = 1000000 ten-thousandths,
        // or 100.00. It is set before CalculateProfit so that the profit is worked out with the
        // new amount.
        FEnhAmount = RoundMoney(kr::billmodel::PercentOfFloat(FEnhOn, KindEnhRate()));
        CalculateProfit();
    }
    CalculateTotal();
    // This rounding does not depend on a flag, and the ordinary path above returns before reaching
    // it.
    FTotal = RoundMoney(FTotal);
}

void TExportingBillSchItem::CalculateBasic()
{
    TExportingSchItem::CalculateBasic();
    // Each of the three rounding flags acts right after its own base calculation, so a step that
    // runs later starts from the rounded figure.
    if (FRoundBasic)
        FBasic = RoundMoney(FBasic);
}

void TExportingBillSchItem::CalculateEnh()
{
    TExportingSchItem::CalculateEnh();
    if (FRoundEnhAmount)
        FEnhAmount = RoundMoney(FEnhAmount);
}

void TExportingBillSchItem::CalculateProfit()
{
    TExportingSchItem::CalculateProfit();
    if (FRoundProfit)
        FProfit = RoundMoney(FProfit);
}

void TExportingBillSchItem::CalculateVat()
{
    // Cleared first, so that a zero rate leaves no VAT from an earlier calculation. The return
    // below also skips the split VAT pence.
    FVATAmount = Currency();
    if (VATRate().IsZero())
        return;
    // An enhancement line bears VAT on its enhancement amount alone: 100.00 at 20 gives 20.00. An
    // ordinary line leaves the sum to the base class.
    if (FEnhType == estNone)
        TExportingSchItem::CalculateVat();
    else
        FVATAmount = kr::billmodel::PercentOf(FEnhAmount, VATRate());
    // Added last, to ordinary and enhancement lines alike, so the pence are not themselves part of
    // the percentage or its rounding.
    FVATAmount += FSplitVatPence;
}
