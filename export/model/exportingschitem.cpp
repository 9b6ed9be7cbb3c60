/*
 * Fills, prices and merges the lines of an exported schedule from a bill's attendances, routines
 * and disbursements, and keeps them in a list that can sort them stably. The Compare methods say
 * whether a record may join a line, and the join keys narrow which lines need asking. The Add
 * methods fill a line from a record or add the record to it, and Calculate afterwards derives the
 * amounts, led by the work type the filling set. Where a TFedList holds the record, its ready
 * answers stand in for searches through the owning part and bill.
 */
#include "export/model/exportingschitem.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/framework/krexceptions.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/ownercast.h"
#include "core/model/category.h"
#include "core/model/krdate.h"
#include "core/model/notes.h"
#include "core/model/party.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/feeearner.h"
#include "core/work/partywork.h"
#include "core/work/routine.h"
#include "core/work/vat.h"
#include "core/work/worknotes.h"
#include "export/model/exportingdocument.h"
#include "export/model/exportingpart.h"
#include "export/model/fedlist.h"
#include "reference/codetables/laactivities.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <cmath>
#include <limits>
#include <vector>

// ---- TExportingList ------------------------------------------------------

TExportingList::TExportingList(TGridObject* aParent) : TGridList(aParent, true) {}

const TkrClassInfo& TExportingList::StaticClass()
{
    static const TkrClassInfo Info{"TExportingList", &TGridList::StaticClass(), nullptr};
    return Info;
}

const TkrClassInfo& TExportingList::ClassType() const { return StaticClass(); }

// Compare returns below zero, zero or above zero and must be a strict weak order. Lines that rank
// equal keep their present order. An equal pair counts as in order in the first check, so a list
// of equal lines is never rebuilt.
void TExportingList::StableSort(const std::function<int(TGridItem* A, TGridItem* B)>& Compare)
{
    const int N = Count();
    if (N < 2)
        return;
    // Lines are mostly made in the order they print: a list already in
    // order (no line ranked before the one above it) is left as it is, as
    // a stable sort would leave it, for one comparison a line.
    bool Ordered = true;
    for (int I = 1; I < N && Ordered; ++I)
        Ordered = Compare(GetItem(I), GetItem(I - 1)) >= 0;
    if (Ordered)
        return;
    // The pointers are sorted in a copy and the list is left alone until Reorder, so a Compare
    // that throws loses no line.
    std::vector<TGridItem*> Items;
    Items.reserve(static_cast<size_t>(N));
    for (int I = 0; I < N; ++I)
        Items.push_back(GetItem(I));
    std::stable_sort(Items.begin(), Items.end(),
                     [&](TGridItem* A, TGridItem* B) { return Compare(A, B) < 0; });
    Reorder(Items);
}

// Items must hold exactly this list's own items, each once, in the wanted order. Only the count is
// checked here, and a differing count leaves the list as it was; the caller answers for the rest.
void TExportingList::Reorder(const std::vector<TGridItem*>& Items)
{
    const int N = Count();
    if (N < 2 || Items.size() != static_cast<size_t>(N))
        return;
    TGridItem* Current = CurrentItem();
    // Taken out from the end (no item is freed) and put back in order.
    for (int I = N - 1; I >= 0; --I)
        StoreRemove(I, false);
    for (TGridItem* Item : Items)
        StoreAppend(Item);
    if (Current)
        SetCurrentItem(Current);
}

void TExportingList::Sort(TListSortCompareEx SortProc, bool)
{
    if (SortProc)
        StableSort(SortProc);
}

// Makes the list the parent of Obj and inserts it at Index, or at the end for -1. With 3 lines, -1
// and 0 to 3 are taken, and 4 throws before Obj gets its new parent. The added line becomes the
// current one; an item already held is returned where it stands.
TGridItem* TExportingList::Add(TGridItem* Obj, int Index)
{
    if (!Obj)
        return nullptr;
    // An item this list owns has the list as its parent; only such an item
    // can be held already (it would be freed twice if held twice).
    const bool Fresh = std::exchange(FAddingOwnedItem, false) || Obj->Parent() != this;
    // FAddingOwnedItem serves one call: it is cleared as it is read, so the next Add of an item
    // with this list as parent searches again.
    if (!Fresh && IndexOfNear(Obj) >= 0)
        return Obj;
    if (Index != -1 && (Index < 0 || Index > Count()))
        throw std::out_of_range("list index out of bounds");
    Obj->SetParent(this);
    const int At = Index == -1 ? Count() : Index;
    StoreInsert(At, Obj);
    SetCurrentIndexField(At);
    FHint = At;
    return Obj;
}

// Tries the place found last and the one after it before searching the whole list, so walking the
// lines in order costs a comparison or two each. FHint is only a guess: the item is compared at
// each place, so a stale hint gives a slower answer, not a wrong one.
int TExportingList::IndexOfNear(const TGridItem* Ob) const
{
    for (int I : {FHint, FHint + 1})
        if (IndexInRange(I) && GetItem(I) == Ob)
            return FHint = I;
    const int Found = IndexOf(Ob);
    if (Found >= 0)
        FHint = Found;
    return Found;
}

// ---- Shared helpers --------------------------------------------------------

namespace kr::exportmodel {

namespace {

// Null in gives null out, here and in ExportOwningBill, so the two can be chained and only the
// bill tested at the end. A bill that is not null also proves the part.
TPart* ExportOwningPart(TGridObject* Ob)
{
    return Ob ? static_cast<TPart*>(Ob->FindOwner(TPart::StaticClass())) : nullptr;
}

TBill* ExportOwningBill(TPart* Part)
{
    return Part ? static_cast<TBill*>(Part->FindOwner(TBill::StaticClass())) : nullptr;
}

int32_t ExportWorkAssignmentOf(TGridObject* R)
{
    if (auto* Att = kr::OwnerCast<TAttendance>(R))
        return Att->WorkAssignmentIndex();
    if (auto* Routine = kr::OwnerCast<TRoutine>(R))
        return Routine->WorkASsignmentIndex();
    return -1;
}

} // namespace

// Asks what StoreAttendanceFull asks before it accepts an attendance, without writing to a line or
// counting counsel's fees: is there a bill, a counsel or category for the assignment, and a rates
// object. The two have to stay in step, as a yes here stands for a filling that succeeds.
bool AttendanceCanBePriced(TAttendance* A, bool SchRates)
{
    TFedList* Fed = TFedList::Holding(A);
    TPart* Part = Fed ? Fed->Part() : ExportOwningPart(A);
    TBill* Bill = Fed ? Fed->Bill() : ExportOwningBill(Part);
    if (!A || !Bill)
        return false;
    if (A->IsCounsel()) {
        TCounsel* C = Bill->CounselFromCA(A->CounselAssignmentIndex());
        return C && C->Rates();
    }
    const int WA = A->WorkAssignmentIndex();
    TCategory* Cat = Fed ? Fed->Category(WA, false) : Bill->CategoryFromWA(WA, false);
    if (!Cat)
        return false;
    // SchRates counts only for a category that is not CLS; each category rates lookup in this file
    // applies the same rule, so that pricing and comparing use the same rates.
    const bool Sch = SchRates && !Cat->CLS();
    return Fed ? Fed->Rates(WA, Sch) != nullptr : Bill->RatesFromWA(WA, Part->AttendancePartIndex(), Sch) != nullptr;
}

// The rate class is ignored: a category with a rates object is enough, whatever class the routine
// is priced in. An attendance is accepted as well, since AddRoutineValues takes both.
bool RoutineCanBePriced(TGridObject* R, TRateClass, bool SchRates)
{
    if (!kr::OwnerCast<TRoutine>(R) && !kr::OwnerCast<TAttendance>(R))
        return false;
    TPart* Part = ExportOwningPart(R);
    TBill* Bill = ExportOwningBill(Part);
    if (!Bill)
        return false;
    const int32_t WA = ExportWorkAssignmentOf(R);
    TCategory* Cat = Bill->CategoryFromWA(WA, false);
    return Cat && Bill->RatesFromWA(WA, Part->AttendancePartIndex(), SchRates && !Cat->CLS());
}

int ComparePence(Currency A, Currency B)
{
    // Each amount cut to whole pence toward zero, so that the relation is an
    // equivalence and the comparers stay strict weak orders.
    const int64_t PA = A.Raw() / 100;
    // 12.3400 and 12.3499 both become 1234 and compare equal, while 12.3500 becomes 1235 and ranks
    // after them. Around zero, -0.0050 and 0.0050 both become 0.
    const int64_t PB = B.Raw() / 100;
    return PA < PB ? -1 : (PA > PB ? 1 : 0);
}

// Scales a fee in the proportion of Minimum to Sum: of fees 20.00 and 40.00, summing to 60.00,
// with a minimum of 90.00, the shares are 30.00 and 60.00. A zero sum gives no proportion, so the
// fee is returned as it is.
Currency MinimumFeeShare(Currency Fee, Currency Minimum, Currency Sum)
{
    if (Sum.IsZero())
        return Fee;
    // The product of two raw amounts is taken in double because it can pass the 64-bit range: raw
    // amounts are ten-thousandths, so two amounts of 1,000,000.00 multiply to 10 to the power 20.
    const double Share = static_cast<double>(Fee.Raw()) * static_cast<double>(Minimum.Raw()) /
                         static_cast<double>(Sum.Raw());
    return RoundMoney(Currency::FromRaw(static_cast<int64_t>(std::nearbyint(Share))));
}

} // namespace kr::exportmodel


// ---- Construction ----------------------------------------------------------

TExportingSchItem::TExportingSchItem(TGridObject* aParent, int32_t aNaturalOrder, TGridList* aParentList,
                                     TkrDataType DT)
    : TkrObj(aParent),
      FParentList(aParentList),
      FNaturalOrder(aNaturalOrder),
      FDataType(DT)
{
}

const QString& TExportingSchItem::NoText()
{
    static const QString Empty;
    return Empty;
}

const QStringList& TExportingSchItem::NoNotes()
{
    static const QStringList None;
    return None;
}

// Notes and the text groups below are created at first need, so a line without them carries only a
// null pointer. Calling this merely to read would create an empty list; test FNotes first.
QStringList& TExportingSchItem::NotesRef()
{
    if (!FNotes)
        FNotes = std::make_unique<QStringList>();
    return *FNotes;
}

TExportingSchItem::TDisbursementDetails& TExportingSchItem::DisbDetails()
{
    if (!FDisbDetails)
        FDisbDetails = std::make_unique<TDisbursementDetails>();
    return *FDisbDetails;
}

TExportingSchItem::TCodeTexts& TExportingSchItem::CodeTexts()
{
    if (!FCodeTexts)
        FCodeTexts = std::make_unique<TCodeTexts>();
    return *FCodeTexts;
}

TExportingSchItem::TCategoryTexts& TExportingSchItem::CategoryTexts()
{
    if (!FCategoryTexts)
        FCategoryTexts = std::make_unique<TCategoryTexts>();
    return *FCategoryTexts;
}

// A line shows either its fee earner's initials or a text of its own, and FInitialsFrom says
// which. An own text that was never stored, because it was empty, reads as empty too.
const QString& TExportingSchItem::Initials() const
{
    switch (FInitialsFrom) {
    case TInitialsFrom::FeeEarner: return FFeeEarnerInitials;
    case TInitialsFrom::Own: return FCodeTexts ? FCodeTexts->Initials : NoText();
    default: return NoText();
    }
}

// An empty value is still written if the group exists, since an older text in it would otherwise
// go on showing; without the group there is nothing to clear.
void TExportingSchItem::SetOwnInitials(const QString& Value)
{
    FInitialsFrom = TInitialsFrom::Own;
    if (FCodeTexts || !Value.isEmpty())
        CodeTexts().Initials = Value;
}

// Changes the fee earner's initials without changing what the line shows: with AB shown from the
// fee earner, writing CD first saves AB as the own text, so Initials() goes on answering AB. The
// saving has to come before the overwrite.
void TExportingSchItem::WriteFeeEarnerInitials(const QString& Value)
{
    if (FInitialsFrom == TInitialsFrom::FeeEarner)
        SetOwnInitials(FFeeEarnerInitials);
    FFeeEarnerInitials = Value;
}

namespace {

// The blank is one shared object, handed out as const, so a caller always gets a date to read and
// need not test for null.
const TExportDate* HeldOrBlank(const std::unique_ptr<TExportDate>& Held)
{
    static const TExportDate Blank(nullptr);
    return Held ? Held.get() : &Blank;
}

// A disbursement's other date, held only when it has entries or was held
// before.
void HoldDate(std::unique_ptr<TExportDate>& Held, TGridObject* Owner, const TkrDate* Source)
{
    if (!Held && Source && Source->IsBlankDate())
        return;
    if (!Held)
        Held = std::make_unique<TExportDate>(Owner);
    Held->Assign(Source);
}

void HoldDate(std::unique_ptr<TExportDate>& Held, TGridObject* Owner, const std::unique_ptr<TExportDate>& Source)
{
    if (!Source) {
        Held.reset();
        return;
    }
    if (!Held)
        Held = std::make_unique<TExportDate>(Owner);
    Held->Assign(Source.get());
}

} // namespace

const TExportDate* TExportingSchItem::DatePaid() const
{
    static const std::unique_ptr<TExportDate> None;
    return HeldOrBlank(FDisbDetails ? FDisbDetails->DatePaid : None);
}
const TExportDate* TExportingSchItem::InvoiceDate() const
{
    static const std::unique_ptr<TExportDate> None;
    return HeldOrBlank(FDisbDetails ? FDisbDetails->InvoiceDate : None);
}
// A blank source for a line without details does nothing, so that DisbDetails() is not created
// just to hold no date.
void TExportingSchItem::SetDatePaid(const TkrDate* Source)
{
    if (FDisbDetails || (Source && !Source->IsBlankDate()) || !Source)
        HoldDate(DisbDetails().DatePaid, this, Source);
}
void TExportingSchItem::SetInvoiceDate(const TkrDate* Source)
{
    if (FDisbDetails || (Source && !Source->IsBlankDate()) || !Source)
        HoldDate(DisbDetails().InvoiceDate, this, Source);
}

TExportingSchItem::~TExportingSchItem() = default;

const TkrClassInfo& TExportingSchItem::StaticClass()
{
    static const TkrClassInfo Info{"TExportingSchItem", &TkrObj::StaticClass(), nullptr};
    return Info;
}

const TkrClassInfo& TExportingSchItem::ClassType() const { return StaticClass(); }

// With the automatic phase on, a four-character task code sets the phase from its first two
// characters: AB12 gives AB00. Codes of another length, the empty one included, leave the phase
// code as it was.
void TExportingSchItem::SetTaskCode(const QString& Value)
{
    if (FCodeTexts || !Value.isEmpty())
        CodeTexts().TaskCode = Value;
    if (FAutoSetPhaseFromTask && Value.size() == 4)
        SetPhaseCode(Value.left(2) + QStringLiteral("00"));
}

// Keeps the class and the way of calculating together: the five listed classes price FTime as a
// number of items, the others as minutes at an hourly rate. Writing FRateClass alone would leave
// CalculateBasic with the old type.
void TExportingSchItem::SetRateClass(TRateClass Value)
{
    FRateClass = Value;
    switch (Value) {
    case rcTC:
    case rcLO:
    case rcLI:
    case rcRLO:
    case rcEmail:
        FCalcType = rccUnitary;
        break;
    default:
        FCalcType = rccHourly;
    }
}

// Turns a count of items into a comparable time: 5 items of rcTC count as 30, 5 of rcLI as 15. The
// other classes already hold their time in FTime.
int32_t TExportingSchItem::TimeEquivalent() const
{
    switch (FRateClass) {
    case rcTC:
    case rcLO:
    case rcEmail:
        return FTime * 6;
    case rcLI:
    case rcRLO:
        return FTime * 3;
    default:
        return FTime;
    }
}

bool TExportingSchItem::IsBlankDisb() const
{
    switch (FWorkType) {
    case ewtCounselDisb:
        return FCounsel.IsZero();
    case ewtExpert:
        return FExpert.IsZero();
    case ewtDisb:
        return FDisbursement.IsZero();
    default:
        return false;
    }
}

TRateClass TExportingSchItem::DefaultRateClass() const
{
    switch (FDataType) {
    case dtProcSteps:
    case dtProcStepAtts:
        return FIsAdvocacy ? rcAdvocacy : rcCounsel;
    case dtPartyWorkROutines:
        return FRateClass;
    case dtTWAtts:
        return rcTW;
    default:
        return rcPreparation;
    }
}

// Climbs the parents until a document is met. An owner outside the TkrObj family ends the climb
// with null, as does the top, so callers must be ready for a line without a document.
TExportingDocument* TExportingSchItem::ExportingDocument() const
{
    for (TGridObject* Ob = ParentObject(); Ob; Ob = Ob->ParentObject()) {
        if (auto* Doc = kr::OwnerCast<TExportingDocument>(Ob))
            return Doc;
        if (!kr::OwnerCast<TkrObj>(Ob))
            return nullptr;
    }
    return nullptr;
}

// With IgnoreCalcValues the derived amounts stay as they are, and Calculate must be run to fit
// them to the copied fields. A source that is not a TExportingSchItem gets only the base class's
// copy.
void TExportingSchItem::Assign(const TGridItem* Source, bool IgnoreCalcValues)
{
    TkrObj::Assign(Source);
    auto* S = dynamic_cast<const TExportingSchItem*>(Source);
    if (!S)
        return;
    FTime = S->FTime;
    FRateClass = S->FRateClass;
    FRate = S->FRate;
    FEnhRate = S->FEnhRate;
    FVATRate = S->FVATRate;
    // For these kinds Calculate does not work VAT out again, so the amount is input and is copied
    // even when calculated values are not.
    if (S->FWorkType == ewtCounselDisb || S->FWorkType == ewtExpert || S->FWorkType == ewtDisb)
        FVATAmount = S->FVATAmount;
    FCategoryOrder = S->FCategoryOrder;
    if (S->FNotes)
        NotesRef() = *S->FNotes;
    else
        FNotes.reset();
    FCalcType = S->FCalcType;
    FCategoryName = S->FCategoryName;
    SetCategoryName2(S->CategoryName2());
    SetCategoryName3(S->CategoryName3());
    FNaturalOrder = S->FNaturalOrder;
    FLumpSum = S->FLumpSum;
    FDescription = S->FDescription;
    FDate.Assign(&S->FDate);
    FDataType = S->FDataType;
    FExpert = S->FExpert;
    FDisbursement = S->FDisbursement;
    FCounsel = S->FCounsel;
    FPartyName = S->FPartyName;
    FCode = S->FCode;
    // The other line's initials: its fee earner's (given below) or its own.
    if (S->FInitialsFrom == TInitialsFrom::FeeEarner)
        FInitialsFrom = TInitialsFrom::FeeEarner;
    else
        SetOwnInitials(S->Initials());
    FEstimated = S->FEstimated;
    FPrintOut = S->FPrintOut;
    FHeader = S->FHeader;
    FPartyPosition = S->FPartyPosition;
    FWorkType = S->FWorkType;
    FLeader = S->FLeader;
    FFeeEarnerName = S->FFeeEarnerName;
    FSpecificEnhRate = S->FSpecificEnhRate;
    FFeeEarnerInitials = S->FFeeEarnerInitials;
    SetInvoiceNo(S->InvoiceNo());
    SetPayee(S->Payee());
    SetPaid(S->Paid());
    SetReceipt(S->Receipt());
    SetInvoice(S->Invoice());
    // Also entered when only this line has details, so that dates it held are dropped when the
    // source has none.
    if (FDisbDetails || (S->FDisbDetails && (S->FDisbDetails->DatePaid || S->FDisbDetails->InvoiceDate))) {
        static const std::unique_ptr<TExportDate> None;
        HoldDate(DisbDetails().DatePaid, this, S->FDisbDetails ? S->FDisbDetails->DatePaid : None);
        HoldDate(DisbDetails().InvoiceDate, this, S->FDisbDetails ? S->FDisbDetails->InvoiceDate : None);
    }
    FIsAdvocacy = S->FIsAdvocacy;
    FWorkIndex = S->FWorkIndex;
    FCLS = S->FCLS;
    SetStoredItemNumber(S->StoredItemNumber());
    SetExpertCourtRate(S->ExpertCourtRate());
    SetExpertAuthorityToExceedRate(S->ExpertAuthorityToExceedRate());
    SetExpertType(S->ExpertType());
    SetExpertPrepCost(S->ExpertPrepCost());
    SetExpertGroup(S->ExpertGroup());
    SetExpertCourtCost(S->ExpertCourtCost());
    SetExpertOtherCosts(S->ExpertOtherCosts());
    SetExpertPrepRate(S->ExpertPrepRate());
    SetExpertTravelCosts(S->ExpertTravelCosts());
    if (!IgnoreCalcValues) {
        FBasic = S->FBasic;
        FEnhAmount = S->FEnhAmount;
        FProfit = S->FProfit;
        FVATAmount = S->FVATAmount;
        FTotal = S->FTotal;
        SetDraftsmanAmount(S->DraftsmanAmount());
        FContainsBlankDisbursement = S->FContainsBlankDisbursement;
    }
}

// ---- Calculation -----------------------------------------------------------

void TExportingSchItem::Calculate()
{
    // Each step reads what an earlier one wrote: enhancement needs the basic, profit needs both,
    // VAT needs the profit or counsel's fee. Disbursement kinds skip to the total, because their
    // amount and VAT were set while the line was filled.
    if (FWorkType == ewtProfit || FWorkType == ewtCounselAtts) {
        CalculateBasic();
        CalculateEnh();
        CalculateProfit();
        CalculateVat();
    }
    CalculateTotal();
}

void TExportingSchItem::CalculateBasic()
{
    FBasic = Currency();
    Currency Amount;
    if (!FLumpSum.IsZero()) {
        Amount = FLumpSum;
    } else {
        // Amounts are raw ten-thousandths. An hourly rate of 120.00 is 1,200,000; divided by
        // 600,000 it gives 2 a minute, and 30 minutes give 60, put back to raw as 600,000, or
        // 60.00. A unit rate of 4.50 for 6 items gives 27.00.
        const double PerUnit = static_cast<double>(FRate.Raw()) / (FCalcType == rccHourly ? 600000.0 : 10000.0);
        const double Count = PerUnit * static_cast<double>(FTime) * 10000.0;
        Amount = Currency::FromRaw(static_cast<int64_t>(std::nearbyint(Count)));
    }
    // The amount goes to FCounsel so that the enhancement and profit steps, which act on ewtProfit
    // alone, leave it out.
    if (FWorkType == ewtCounselAtts)
        FCounsel = Amount;
    else
        FBasic = Amount;
}

void TExportingSchItem::CalculateEnh()
{
    FEnhAmount = Currency();
    // A lump sum is taken as the whole fee and gets no enhancement. The VAT helper serves here to
    // apply a rate to an amount.
    if (FWorkType == ewtProfit && FLumpSum.IsZero() && !FEnhRate.IsZero())
        FEnhAmount = kr::VatAtRate(FBasic, FEnhRate);
}

void TExportingSchItem::CalculateProfit()
{
    FProfit = FWorkType == ewtProfit ? FBasic + FEnhAmount : Currency();
}

void TExportingSchItem::CalculateVat()
{
    FVATAmount = Currency();
    if (FVATRate.IsZero())
        return;
    const Currency On = FWorkType == ewtCounselAtts ? FCounsel : FProfit;
    // A costs draftsman's fee is claimed in pence with its VAT rounded once,
    // so the line adds what it prints however often it is worked again.
    FVATAmount = DataType() == dtCDFees ? kr::RowVatAtRate(On, FVATRate) : kr::VatAtRate(On, FVATRate);
}

void TExportingSchItem::CalculateTotal()
{
    // Work types not listed below end with a total of zero. For the two counsel types a lump sum
    // takes the place of FCounsel and is not added to it.
    FTotal = Currency();
    switch (FWorkType) {
    case ewtProfit:
        FTotal = FProfit + VATAmount();
        break;
    case ewtCounselAtts:
    case ewtCounselDisb:
        FTotal = (FLumpSum.IsZero() ? FCounsel : FLumpSum) + VATAmount();
        break;
    case ewtExpert:
        FTotal = FExpert + VATAmount();
        break;
    case ewtDisb:
        FTotal = FDisbursement + VATAmount();
        break;
    }
}

// Expresses a fee as minutes at an hourly rate where that gives the fee back, else as a lump sum.
// A rate of zero or less cannot be turned into time, so the fee becomes a lump sum and the rate
// class is not touched.
void TExportingSchItem::PriceHourlyFee(Currency Fee, Currency HourlyRate)
{
    FRate = HourlyRate;
    FEnhRate = Currency();
    FTime = 0;
    FLumpSum = Currency();
    if (HourlyRate.Raw() <= 0) {
        FLumpSum = Fee;
        return;
    }
    // Minutes = fee × 60 ÷ rate, in fixed point, to the nearest minute; kept
    // only when those minutes at the rate give the fee back to the
    // ten-thousandth it was rounded to (|fee × 60 - minutes × rate| is then
    // at most half a ten-thousandth times 60).
    const __int128 Num = static_cast<__int128>(Fee.Raw()) * 60;
    const __int128 Den = HourlyRate.Raw();
    // At a rate of 100.00 a fee of 33.3333 gives 19,999,980 over 1,000,000: 19 minutes and a
    // remainder of 999,980, rounded up to 20. The gap is 20, within 30, so 20 minutes are kept. A
    // fee of 50.01 rounds to 30 minutes with a gap of -6,000 and becomes a lump sum.
    __int128 Minutes = Num / Den;
    const __int128 Rem = Num % Den;
    if (Rem * 2 >= Den)
        ++Minutes;
    const __int128 Gap = Minutes * Den - Num;
    const bool Whole = Minutes >= 0 && Minutes <= std::numeric_limits<int32_t>::max() && Gap <= 30 && Gap >= -30;
    SetRateClass(rcPreparation);
    // Just one of the two is set, both having been cleared above, since a lump sum beside a time
    // would win in CalculateBasic.
    if (Whole)
        FTime = static_cast<int32_t>(Minutes);
    else
        FLumpSum = Fee;
}

// Puts in a VAT amount from outside and refreshes only the total. A later Calculate on a profit or
// counsel attendance line works VAT anew and replaces it.
void TExportingSchItem::SetVATAmountAndTotal(Currency Value)
{
    FVATAmount = Value;
    CalculateTotal();
}

// ---- Filling from the bill's work ------------------------------------------

void TExportingSchItem::AddNotes(const TkrRecordedItem* Item, bool AppendInfo)
{
    if (Item)
        kr::AddWorkItemNotes(NotesRef(), *Item, AppendInfo);
}

QString kr::exportmodel::UpperCaseCode(const QString& Code)
{
    for (const QChar C : Code)
        if (C.unicode() >= 0x80 || (C >= QLatin1Char('a') && C <= QLatin1Char('z')))
            return Code.toUpper();
    return Code;
}

// Compares the dates entry by entry and in order, so the same entries in another order count as
// different. Two dates without entries are the same.
bool kr::exportmodel::SameDateItems(const TkrDate& A, const TkrDate& B)
{
    const int N = A.Count();
    bool SameItems = N == B.Count();
    for (int i = 0; SameItems && i < N; ++i) {
        const TDateItem* X = A.Item(i);
        const TDateItem* Y = B.Item(i);
        SameItems = X && Y && X->Date() == Y->Date() && X->Day() == Y->Day() && X->Month() == Y->Month()
                    && X->Year() == Y->Year() && X->LeadingText() == Y->LeadingText();
    }
    return SameItems;
}

namespace {

// "(date) description", made in one piece: in a text of the line pool in
// use that no line holds any longer, where there is one.
QString DatedDescription(QStringView Date, QStringView Description)
{
    // The 3 stands for the two brackets and the space: a date of 8 characters and a description of
    // 20 need 31. The text is written through a pointer, so the size has to be exact from the
    // start.
    const qsizetype Size = Date.size() + Description.size() + 3;
    QString Own;
    QString* Text = kr::exportmodel::TLinePool::TextRoom(Size);
    if (!Text) {
        Own = QString(Size, Qt::Uninitialized);
        Text = &Own;
    }
    QChar* At = Text->data();
    *At++ = QLatin1Char('(');
    At = std::copy(Date.begin(), Date.end(), At);
    *At++ = QLatin1Char(')');
    *At++ = QLatin1Char(' ');
    std::copy(Description.begin(), Description.end(), At);
    return *Text;
}

} // namespace

// Fills the line from one attendance, answering false if the counsel, category or rates cannot be
// found. By then the part number and work type have been written, so a refused line is not as it
// was before.
bool TExportingSchItem::StoreAttendanceFull(TAttendance* A, TPart* Part, TBill* Bill, bool SchRates)
{
    // The part's position is asked once: it is found by searching the bill.
    // The list being fed knows it, and the rest of the owners' answers.
    kr::exportmodel::TFedList* Fed = kr::exportmodel::TFedList::Holding(A);
    const int PartIndex = Fed ? Fed->PartIndex() : Part->AttendancePartIndex();
    FOriginalPartNo = PartIndex;
    TCounsel* Counsel = nullptr;
    TCategory* Category = nullptr;
    TRatesClass* Rates = nullptr;
    if (A->IsCounsel()) {
        FWorkType = ewtCounselAtts;
        Counsel = Bill->CounselFromCA(A->CounselAssignmentIndex());
        if (!Counsel)
            return false;
        Rates = Counsel->Rates();
        FCLS = Counsel->CLS();
        if (!FCLS)
            if (TExportingPart* EP = ExportingPart())
                EP->IncCounselSF(A->Amount(), A->CounselAssignmentIndex(), A);
    } else {
        FWorkType = ewtProfit;
        Category = Fed ? Fed->Category(A->WorkAssignmentIndex(), false)
                       : Bill->CategoryFromWA(A->WorkAssignmentIndex(), false);
        if (!Category)
            return false;
        FCLS = Category->CLS();
        const bool Sch = SchRates && !FCLS;
        Rates = Fed ? Fed->Rates(A->WorkAssignmentIndex(), Sch)
                    : Bill->RatesFromWA(A->WorkAssignmentIndex(), PartIndex, Sch);
    }
    if (!Rates)
        return false;
    auto* Step = Fed ? Fed->Step() : static_cast<TProceduralStep*>(A->FindOwner(TProceduralStep::StaticClass()));
    auto* PW = Fed ? Fed->PartyWork() : static_cast<TPartyWork*>(A->FindOwner(TPartyWork::StaticClass()));
    // A lump sum clears time and rates, and a timed attendance clears the lump sum, so that
    // CalculateBasic finds one basis only.
    if (A->HasLumpSum()) {
        FLumpSum = A->LumpSum();
        FTime = 0;
        FRate = Currency();
        FEnhRate = Currency();
        FSpecificEnhRate = Currency();
    } else {
        FTime = A->Time();
        FRate = Rates->ActualValue(A->RateClass());
        if (!Counsel) {
            const bool LegalAid = Fed ? Fed->IsCLS(*A) : A->IsCLS();
            FEnhRate = LegalAid ? A->CumulativeEnhancement() : Currency();
            FSpecificEnhRate = LegalAid ? A->SpecificEnhancement() : Currency();
        }
        FLumpSum = Currency();
    }
    // An attendance of a step dated otherwise takes the step's date and
    // leads its description with its own.
    bool DatedOtherwise = false;
    if (Step && !kr::exportmodel::SameDateItems(*Step->DateF(), *A->DateF())) {
        // The attendance's date text is written into room kept on the
        // thread (no text of its own is made for it), compared with the
        // step's and copied into the description.
        thread_local QString ADate;
        ADate.resize(0);
        A->DateF()->AppendDateStr(ADate);
        // Entries that differ may still read the same, so the texts decide in the end. They are
        // made only after the entry comparison has failed.
        DatedOtherwise = (Fed ? Fed->StepDate() : Step->Date()) != ADate;
        if (DatedOtherwise) {
            FDate.Assign(Step->DateF());
            const QString Own = A->TKRWork::ExportDescription();
            // Without a date text of its own the attendance keeps its plain description, rather
            // than one led by empty brackets.
            FDescription = ADate.isEmpty() ? Own : DatedDescription(ADate, Own);
        }
    }
    if (!DatedOtherwise) {
        FDate.Assign(A->DateF());
        FDescription = A->TKRWork::ExportDescription();
    }
    FWorkIndex = A->WorkIndex();
    if (Step) {
        FHeader = Step->ExportDescription();
        FIsAdvocacy = Step->ProcType() == stHearingWithoutCounsel || Step->ProcType() == stAdvocatesMeeting;
    }
    if (PW && PW->Party()) {
        FPartyName = PW->Party()->ExportDescription();
        FPartyPosition = PW->Party()->PartyPosition();
    }
    FEstimated = A->Estimated();
    FPrintOut = A->PrintOut();
    if (TRatesClassUnit* Unit = Rates->RatesClassUnit(A->RateClass()))
        FCalcType = Unit->CalcType();
    SetRateClass(A->EffectiveRateClass());
    if (Counsel) {
        FCategoryName = Counsel->ExportDescription();
        FCategoryOrder = Bill->Counsel()->IndexOf(Counsel);
        FLeader = Counsel->Leader();
        FFeeEarnerName = FCategoryName;
        FFeeEarnerInitials = Counsel->Initials();
    } else {
        FCategoryName = Category->ExportDescription();
        const int WA = A->WorkAssignmentIndex();
        FCategoryOrder = Fed ? Fed->CategoryOrder(WA) : Bill->Categories()->IndexOf(Category);
        if (TFeeEarner* FE = Fed ? Fed->FeeEarner(WA) : Bill->FeeEarnerFromWA(WA)) {
            FFeeEarnerName = FE->Description();
            FFeeEarnerInitials = Fed ? Fed->FeeEarnerInitials(WA) : FE->Initials();
        }
    }
    // The initials were written directly above, so the line now shows the fee earner's or
    // counsel's; AddRoutineValues instead goes through WriteFeeEarnerInitials, which keeps what
    // was shown.
    FInitialsFrom = TInitialsFrom::FeeEarner;
    FCode = kr::exportmodel::UpperCaseCode(A->Code());
    if (FCode.isEmpty() && !A->LAActivity().isEmpty())
        FCode = LAActivityDescriptionToCode(A->LAActivity());
    FVATRate = Fed ? Fed->VatRate() : Part->VAT()->Amount();
    return true;
}

// Either begins a line, with StoreFull, or adds one more attendance to it in one of three ways:
// money for a counsel disbursement line, a lump sum, or time. The total is left for Calculate.
void TExportingSchItem::AddAttendanceValues(TkrDataType, TGridObject* Ob, bool StoreFull, bool SchRates)
{
    auto* A = kr::OwnerCast<TAttendance>(Ob);
    kr::exportmodel::TFedList* Fed = kr::exportmodel::TFedList::Holding(Ob);
    TPart* Part = Fed ? Fed->Part() : kr::exportmodel::ExportOwningPart(Ob);
    TBill* Bill = Fed ? Fed->Bill() : kr::exportmodel::ExportOwningBill(Part);
    if (!A || !Bill)
        return;
    if (StoreFull) {
        if (!StoreAttendanceFull(A, Part, Bill, SchRates))
            return;
    } else if (FWorkType == ewtCounselDisb && A->IsCounsel()) {
        TCounsel* Counsel = Bill->CounselFromCA(A->CounselAssignmentIndex());
        if (!Counsel || !Counsel->Rates())
            return;
        Currency Principal = A->LumpSum();
        if (!A->HasLumpSum()) {
            // The attendance is priced on the spot because a counsel disbursement line gathers
            // money and not time: at 90.00 an hour, 40 minutes add 60.00.
            double Rate = Counsel->Rates()->ActualValue(A->RateClass()).ToDouble();
            TRatesClassUnit* Unit = Counsel->Rates()->RatesClassUnit(A->RateClass());
            if (Unit && Unit->CalcType() == rccHourly)
                Rate /= 60.0;
            Principal = RoundMoney(Currency::FromDouble(Rate * A->Time()));
        }
        FCounsel += Principal;
        // Added attendance by attendance, since Calculate does not work out VAT for this work
        // type.
        FVATAmount += Part->VAT()->VatOn(Principal);
    } else if (A->HasLumpSum()) {
        FLumpSum += A->LumpSum();
    } else {
        int32_t Sum = 0;
        // A sum past 32 bits throws before FTime is written, so the line keeps its former time.
        if (__builtin_add_overflow(FTime, A->Time(), &Sum))
            throw EkrException(QStringLiteral("Integer overflow"), QString());
        FTime = Sum;
    }
    if (A->HasNoteList() && A->Notes()->HasNotes())
        AddNotes(A, true);
}

// A routine is added one rate class at a time: RC picks both the rate and the count taken from it.
// An attendance gives its own time whatever RC is.
void TExportingSchItem::AddRoutineValues(TkrDataType, TGridObject* R, TRateClass RC, bool StoreFull, bool SchRates)
{
    auto* Att = kr::OwnerCast<TAttendance>(R);
    auto* Routine = kr::OwnerCast<TRoutine>(R);
    if (!Att && !Routine)
        return;
    if (StoreFull) {
        TPart* Part = kr::exportmodel::ExportOwningPart(R);
        TBill* Bill = kr::exportmodel::ExportOwningBill(Part);
        if (!Bill)
            return;
        FOriginalPartNo = Part->AttendancePartIndex();
        const int32_t WA = kr::exportmodel::ExportWorkAssignmentOf(R);
        TCategory* Category = Bill->CategoryFromWA(WA, false);
        if (!Category)
            return;
        FCLS = Category->CLS();
        TRatesClass* Rates = Bill->RatesFromWA(WA, Part->AttendancePartIndex(), SchRates && !FCLS);
        if (!Rates)
            return;
        FWorkType = ewtProfit;
        FRate = Rates->ActualValue(RC);
        FCalcType = rccUnitary;
        SetRateClass(RC);
        if (FCLS)
            FEnhRate = Routine ? Routine->CumulativeEnhancement(RC) : Att->CumulativeEnhancement();
        FCategoryName = Category->ExportDescription();
        FCategoryOrder = Bill->Categories()->IndexOf(Category);
        if (TFeeEarner* FE = Bill->FeeEarnerFromWA(WA)) {
            FFeeEarnerName = FE->Description();
            WriteFeeEarnerInitials(FE->Initials());
        }
        auto* PW = static_cast<TPartyWork*>(R->FindOwner(TPartyWork::StaticClass()));
        FPartyName = PW && PW->Party() ? PW->Party()->ExportDescription() : QString();
        FVATRate = Part->VAT()->Amount();
    }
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
    if (__builtin_add_overflow(FTime, Add, &Sum))
        throw EkrException(QStringLiteral("Integer overflow"), QString());
    FTime = Sum;
    if (Att) {
        if (Att->HasNoteList() && Att->Notes()->HasNotes())
            AddNotes(Att, true);
    } else if (RC == Routine->FirstRateClass()) {
        // Only the first class brings the notes; otherwise a routine added in three classes would
        // give them three times.
        AddNotes(Routine, true);
    }
}

// Sets the amount rather than adding to it, so the line carries one disbursement; this fits
// CompareDisbursements, which lets none join. Without StoreFull the date, description and party
// stay, while amount, VAT and notes are still taken from the record.
void TExportingSchItem::AddDisbursementValues(TkrDataType, TGridObject* Ob, bool StoreFull)
{
    auto* D = kr::OwnerCast<TDisbursement>(Ob);
    if (!D)
        return;
    kr::exportmodel::TFedList* Fed = kr::exportmodel::TFedList::Holding(D);
    TPart* Part = Fed ? Fed->Part() : kr::exportmodel::ExportOwningPart(D);
    // Asked once: the answer looks for the disbursement's bill.
    const bool CounselFee = D->Counsel();
    if (StoreFull) {
        auto* Step = Fed ? Fed->Step() : static_cast<TProceduralStep*>(D->FindOwner(TProceduralStep::StaticClass()));
        auto* PW = Fed ? Fed->PartyWork() : static_cast<TPartyWork*>(D->FindOwner(TPartyWork::StaticClass()));
        auto* Att = static_cast<TAttendance*>(Fed ? Fed->AttendanceOwner(D) : D->FindOwner(u"TAttendance"));
        if (Part)
            FOriginalPartNo = Fed ? Fed->PartIndex() : Part->AttendancePartIndex();
        FTime = 0;
        FRate = Currency();
        FEnhRate = Currency();
        FLumpSum = Currency();
        FSpecificEnhRate = Currency();
        // The date comes from the attendance that owns the disbursement, else from its step; with
        // neither, the line's date is left alone.
        if (Att) {
            FDate.Assign(Att->DateF());
            FFeeEarnerName = Att->FeeEarnerName();
        } else if (Step) {
            FDate.Assign(Step->DateF());
        }
        FDescription = D->ExportDescription();
        SetInvoiceNo(D->InvoiceNo());
        SetPayee(D->Payee());
        SetPaid(D->Paid());
        SetReceipt(D->Receipt());
        SetInvoice(D->Invoice());
        SetDatePaid(D->DatePaid());
        SetInvoiceDate(D->InvoiceDate());
        FEstimated = D->Estimated();
        FCLS = D->CLS();
        if (PW && PW->Party())
            FPartyName = PW->Party()->ExportDescription();
        if (CounselFee && !FCLS)
            if (TExportingPart* EP = ExportingPart())
                EP->IncCounselSF(D->Amount(), D->CounselAssignmentIndex(), D);
    }
    FWorkIndex = D->WorkIndex();
    if (D->ExpertFees()) {
        SetExpertGroup(D->DisbGroup());
        SetExpertType(D->DisbType());
        SetExpertPrepRate(D->ExpertPrepRate());
        SetExpertPrepCost(D->ExpertPrepCost());
        SetExpertCourtRate(D->ExpertCourtRate());
        SetExpertCourtCost(D->ExpertCourtCost());
        SetExpertTravelCosts(D->ExpertTravelCosts());
        SetExpertOtherCosts(D->ExpertOtherCosts());
        SetExpertAuthorityToExceedRate(D->ExpertAuthorityToExceedRate());
        FWorkType = ewtExpert;
        FExpert = D->Amount();
        FRate = ExpertPrepRate().IsZero() ? ExpertCourtRate() : ExpertPrepRate();
    } else if (CounselFee) {
        FWorkType = ewtCounselDisb;
        FCounsel = D->Amount();
        FLeader = D->LeadingCounsel();
    } else {
        SetCourtFees(D->CourtFees());
        FWorkType = ewtDisb;
        FDisbursement = D->Amount();
    }
    // Without a part the recorded VAT is kept and the rate is left as it was. With VAT off in the
    // part both are zeroed, so the recorded VAT does not reach the total.
    if (!Part || (Fed ? Fed->VatEnabled() : Part->VAT()->EffectivelyEnabled())) {
        FVATAmount = D->VAT();
        FVATRate = Part ? (Fed ? Fed->VatRate() : Part->VAT()->Amount()) : FVATRate;
    } else {
        FVATAmount = Currency();
        FVATRate = Currency();
    }
    FPercentage = D->Percentage();
    SetOriginalDisbursement(D->ActiveAmount());
    if (D->HasNoteList() && D->Notes()->HasNotes())
        AddNotes(D, true);
}

// Answers whether the attendance fits this line: both or neither with a lump sum, and the same
// rate, class and name. A counsel disbursement line is looser and asks only for its description,
// as its attendances are priced one by one when added.
bool TExportingSchItem::CompareAttendances(TkrDataType, TGridObject* Ob, bool SchRates)
{
    auto* A = kr::OwnerCast<TAttendance>(Ob);
    TPart* Part = kr::exportmodel::ExportOwningPart(Ob);
    TBill* Bill = kr::exportmodel::ExportOwningBill(Part);
    if (!A || !Bill)
        return false;
    if (A->HasLumpSum() != HasLumpSum())
        return false;
    if (A->IsCounsel()) {
        TCounsel* Counsel = Bill->CounselFromCA(A->CounselAssignmentIndex());
        if (!Counsel)
            return false;
        if (FWorkType == ewtCounselDisb)
            return FDescription == Counsel->ExportDescription();
        if (FWorkType == ewtCounselAtts)
            return Counsel->Rates() && Counsel->Rates()->ActualValue(A->RateClass()) == FRate &&
                   A->RateClass() == FRateClass && FCategoryName == Counsel->ExportDescription();
        return false;
    }
    TCategory* Category = Bill->CategoryFromWA(A->WorkAssignmentIndex(), false);
    if (!Category)
        return false;
    TRatesClass* Rates =
        Bill->RatesFromWA(A->WorkAssignmentIndex(), Part->AttendancePartIndex(), SchRates && !Category->CLS());
    if (!Rates || FWorkType != ewtProfit)
        return false;
    if (Rates->ActualValue(A->RateClass()) != FRate || A->RateClass() != FRateClass ||
        FCategoryName != CategoryMatchName(Category))
        return false;
    // Enhancement is compared for legal aid only, because StoreAttendanceFull gives other timed
    // attendances a zero rate.
    return !A->IsCLS() || A->CumulativeEnhancement() == FEnhRate;
}

bool TExportingSchItem::CompareRoutines(TkrDataType, TGridObject* R, TRateClass RC, bool SchRates)
{
    auto* Att = kr::OwnerCast<TAttendance>(R);
    auto* Routine = kr::OwnerCast<TRoutine>(R);
    if (!Att && !Routine)
        return false;
    TPart* Part = kr::exportmodel::ExportOwningPart(R);
    TBill* Bill = kr::exportmodel::ExportOwningBill(Part);
    if (!Bill)
        return false;
    const int32_t WA = kr::exportmodel::ExportWorkAssignmentOf(R);
    TCategory* Category = Bill->CategoryFromWA(WA, false);
    if (!Category)
        return false;
    TRatesClass* Rates = Bill->RatesFromWA(WA, Part->AttendancePartIndex(), SchRates && !Category->CLS());
    if (!Rates || FWorkType != ewtProfit)
        return false;
    const Currency Enh = Routine ? Routine->CumulativeEnhancement(RC) : Att->CumulativeEnhancement();
    return Rates->ActualValue(RC) == FRate && (!FCLS || Enh == FEnhRate) && RC == FRateClass &&
           FCategoryName == CategoryMatchName(Category);
}

bool TExportingSchItem::CompareDisbursements(TkrDataType, TGridObject*) { return false; }

// The keys below name only what the three comparisons above require to be
// equal: whatever else they ask is still asked of each line a key finds.

bool TExportingSchItem::JoinsByBaseRule(TJoinKind) const { return true; }

// The number in front keeps the kinds apart, so a category and a counsel of the same name never
// share a key. A counsel disbursement line has an empty rate class in its key, since its
// comparison does not ask for one. Other kinds give no key.
int TExportingSchItem::JoinKeys(TJoinKey (&Keys)[2]) const
{
    switch (FWorkType) {
    case ewtProfit: Keys[0] = {1, FRateClass, FCategoryName}; return 1;
    case ewtCounselAtts: Keys[0] = {2, FRateClass, FCategoryName}; return 1;
    case ewtCounselDisb: Keys[0] = {3, TRateClass{}, FDescription}; return 1;
    default: return 0;
    }
}

// Must build its keys exactly as JoinKeys builds those of the lines, or a record misses a line
// that it could join.
int TExportingSchItem::RecordJoinKeys(TJoinKind Kind, TkrDataType, TGridObject* Record, TRateClass RC,
                                      TJoinKey (&Keys)[2]) const
{
    // A disbursement joins no line by the base rule.
    if (Kind == jkDisbursement)
        return 0;
    TPart* Part = kr::exportmodel::ExportOwningPart(Record);
    TBill* Bill = kr::exportmodel::ExportOwningBill(Part);
    if (!Bill)
        return 0;
    if (Kind == jkRoutine) {
        if (!kr::OwnerCast<TAttendance>(Record) && !kr::OwnerCast<TRoutine>(Record))
            return 0;
        TCategory* Category = Bill->CategoryFromWA(kr::exportmodel::ExportWorkAssignmentOf(Record), false);
        if (!Category)
            return 0;
        Keys[0] = {1, RC, CategoryMatchName(Category)};
        return 1;
    }
    auto* A = kr::OwnerCast<TAttendance>(Record);
    if (!A)
        return 0;
    if (A->IsCounsel()) {
        TCounsel* Counsel = Bill->CounselFromCA(A->CounselAssignmentIndex());
        if (!Counsel)
            return 0;
        const QString Name = Counsel->ExportDescription();
        // Counsel's attendance may fit either kind of counsel line, so it is given a key for both.
        Keys[0] = {2, A->RateClass(), Name};
        Keys[1] = {3, TRateClass{}, Name};
        return 2;
    }
    TCategory* Category = Bill->CategoryFromWA(A->WorkAssignmentIndex(), false);
    if (!Category)
        return 0;
    Keys[0] = {1, A->RateClass(), CategoryMatchName(Category)};
    return 1;
}

void TExportingSchItem::CDFeeAdded(TExportingSchItem*) {}

void TExportingSchItem::RTFExport(TExportingTemplate*) {}

// Comparisons and record keys both take the category's name from here, so they agree on it; it
// must also equal the FCategoryName stored in the line. Null or an object that is no category
// gives an empty text.
QString TExportingSchItem::CategoryMatchName(const TkrObj* WorkObject) const
{
    if (auto* Category = dynamic_cast<const TCategory*>(WorkObject))
        return Category->ExportDescription();
    return {};
}
