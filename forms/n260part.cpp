/*
 * Prices the N260 statement's part from its lines upwards. A line works out its own figures, a
 * section clears its sums and adds up its entries, and the part adds its ten sections into the
 * inter-partes totals. VAT travels beside the money in small tables by rate and kind, merged from
 * line to section to part. Money is then moved by odd pence so that the rows as printed add up to
 * the totals. The order matters: an entry is calculated before it is added, counsel's pence are
 * shared before counsel's section joins the part, and the engine's figures are taken last.
 */
#include "forms/n260part.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/framework/classinfo.h"
#include "core/framework/krexceptions.h"
#include "core/framework/formatpatterns.h"
#include "core/framework/textconvert.h"
#include "core/framework/moneyhelpers.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/routine.h"
#include "export/billmodel/enginetotals.h"
#include "export/model/exportingdocument.h"
#include "forms/breakdown.h"
#include "forms/breakdownschedules.h"

#include <algorithm>

namespace {

// The nearest N260 part above Ob.
TN260Part* N260PartAbove(const TGridObject* Ob)
{
    // The search starts at the parent, so a part passed in does not find itself. A null Ob gives
    // null.
    for (TGridObject* P = Ob ? Ob->Parent() : nullptr; P; P = P->Parent())
        if (auto* Part = dynamic_cast<TN260Part*>(P))
            return Part;
    return nullptr;
}

// Amount × Rate ÷ 100, to the nearest ten-thousandth with halves to even,
// worked exactly.
Currency PercentOf(Currency Amount, Currency Rate)
{
    // Both raw values are scaled, so their product carries the scale twice. Multiplying in 128
    // bits keeps two large 64-bit values from overflowing before the division.
    const __int128 Product = static_cast<__int128>(Amount.Raw()) * Rate.Raw();
    // One scale factor and the 100 of the percentage are divided out together, which leaves a
    // result in raw units again.
    const __int128 Divisor = static_cast<__int128>(Currency::Scale) * 100;
    __int128 Quotient = Product / Divisor;
    __int128 Rest = Product % Divisor;
    // The remainder takes the sign of the product, so it is made positive before it is compared
    // with half the divisor.
    if (Rest < 0)
        Rest = -Rest;
    // Division has cut towards zero, so rounding moves one unit away from zero. Half of 0.0003 is
    // 1.5 units: the quotient 1 is odd and becomes 2. Half of 0.0001 is 0.5 units: the quotient 0
    // is even and stays.
    if (2 * Rest > Divisor || (2 * Rest == Divisor && (Quotient % 2) != 0))
        Quotient += Product < 0 ? -1 : 1;
    return Currency::FromRaw(static_cast<int64_t>(Quotient));
}

int32_t AddMinutes(int32_t A, int32_t B)
{
    // A sum that does not fit raises an exception instead of wrapping round to a wrong, perhaps
    // negative, time.
    int32_t Sum = 0;
    if (__builtin_add_overflow(A, B, &Sum))
        throw EkrException(QStringLiteral("Integer overflow"), QString());
    return Sum;
}

TDataAnswer MoneyAnswer(Currency Value, const QString& Format)
{
    return TDataAnswer::RTF(FormatMoneyPattern(Value, Format, 0));
}

// The VAT sums a section and the part both answer.
bool VatField(const QString& Field, const QString& Format, Currency Profit, Currency Counsel, Currency Disbs,
              Currency ProfitAndCounsel, TDataAnswer& Answer)
{
    // False means that the field is not one of these four and Answer is untouched, so the caller
    // can pass the request on to its base class.
    if (Field == u"PROFITVAT")
        Answer = MoneyAnswer(Profit, Format);
    else if (Field == u"COUNSELVAT")
        Answer = MoneyAnswer(Counsel, Format);
    else if (Field == u"DISBSVAT")
        Answer = MoneyAnswer(Disbs, Format);
    else if (Field == u"PROFITANDCOUNSELVAT")
        Answer = MoneyAnswer(ProfitAndCounsel, Format);
    else
        return false;
    return true;
}

// The kind of VAT a line's work carries; none for a work type of no kind.
bool VatKindOf(TExportWorkType WorkType, bool LumpSum, TN260VatTable::TKind& Kind)
{
    // A lump sum is tested before the work type and wins over it: a disbursement with a lump sum
    // counts as vkLumpSum, not as vkDisbs.
    if (LumpSum) {
        Kind = TN260VatTable::vkLumpSum;
        return true;
    }
    switch (WorkType) {
    case ewtProfit: Kind = TN260VatTable::vkProfit; return true;
    case ewtCounselAtts:
    case ewtCounselDisb: Kind = TN260VatTable::vkCounsel; return true;
    case ewtExpert:
    case ewtDisb: Kind = TN260VatTable::vkDisbs; return true;
    }
    return false;
}

// The next number of the document that Ob stands in, found by walking up from Ob itself; 0 when
// there is no document above. Constructors call it with this, so the parent must already be set by
// the base class.
int32_t NextNumber(TGridObject* Ob)
{
    auto* Obj = kr::OwnerCast<TkrObj>(Ob);
    for (TGridObject* P = Obj; P; P = P->Parent())
        if (auto* Doc = dynamic_cast<TExportingDocument*>(P))
            return Doc->NextConsecutiveNumber();
    return 0;
}

} // namespace

// VAT by rate

Currency TN260VatTable::Rate(int idx) const
{
    // An index outside the table answers zero, so callers need not check it first.
    return idx >= 0 && idx < Count() ? FRates[static_cast<size_t>(idx)] : Currency();
}

Currency TN260VatTable::Amount(int idx, TKind Kind) const
{
    // The kind is checked as well as the index, because vkCount is passed around as "no kind" and
    // would read past the end of the row.
    return idx >= 0 && idx < Count() && Kind < vkCount ? FAmounts[static_cast<size_t>(idx)][Kind] : Currency();
}

Currency TN260VatTable::Sum(TKind Kind) const
{
    Currency Total;
    for (const auto& Row : FAmounts)
        Total += Row[Kind];
    return Total;
}

// Adds Value under its rate and kind, opening a row for a rate not seen before. Rates stay in the
// order in which they first arrive. With vkCount the row is opened but no amount is added.
void TN260VatTable::Add(Currency Rate, TKind Kind, Currency Value)
{
    auto Found = std::find(FRates.begin(), FRates.end(), Rate);
    // Worked out before anything is pushed: for a new rate this is the old size, which is the
    // index of the row about to be added.
    const size_t idx = static_cast<size_t>(Found - FRates.begin());
    if (Found == FRates.end()) {
        // FRates and FAmounts run in parallel, so a rate and its row of zero amounts are added
        // together.
        FRates.push_back(Rate);
        FAmounts.push_back({});
    }
    if (Kind < vkCount)
        FAmounts[idx][Kind] += Value;
}

void TN260VatTable::Add(const TN260VatTable& Other)
{
    // Zero amounts are passed on too, so a rate that Other knows without any VAT still gets its
    // row here.
    for (size_t i = 0; i < Other.FRates.size(); ++i)
        for (int k = 0; k < vkCount; ++k)
            Add(Other.FRates[i], static_cast<TKind>(k), Other.FAmounts[i][static_cast<size_t>(k)]);
}

void TN260VatTable::Clear()
{
    FRates.clear();
    FAmounts.clear();
}

// Lines

const TkrClassInfo& TN260SchItem::StaticClass()
{
    return kr::ClassInfoFor<TN260SchItem, TExportingSchItem>("TN260SchItem");
}
const TkrClassInfo& TN260SchItem::ClassType() const { return StaticClass(); }

TN260SchItem::TN260SchItem(TGridObject* aParent, int32_t aNaturalOrder, TGridList* aParentList, TkrDataType DT)
    : TExportingSchItem(aParent, aNaturalOrder, aParentList, DT)
{
}

// Looked up through the parents on each call and not stored. It is null while no N260 part stands
// above the line.
TExportingPart* TN260SchItem::ExportingPart() const { return N260PartAbove(this); }
TN260Part* TN260SchItem::OwningPart() const { return N260PartAbove(this); }

// Without a lump sum the base class prices the line. With one, the VAT alone is worked out here,
// on the lump sum, and the lump sum itself stays as it was entered.
void TN260SchItem::Calculate()
{
    // A costs-draftsman fee is priced by the fee calculation, which claims
    // a lump-sum fee as profit.
    if (!HasLumpSum() || DataType() == dtCDFees) {
        TExportingSchItem::Calculate();
        return;
    }
    // A lump sum of 150.00 at a rate of 20 gives VAT of 30.00.
    FVATAmount = VATRate().IsZero() ? Currency() : PercentOf(LumpSum(), VATRate());
}

// Turns a line already filled from an attendance into time at an hourly rate, whatever way the
// work was charged before. Work that is not an attendance, or that has no bill part and bill above
// it, leaves the line as the base class filled it.
void TN260SchItem::RecastAsHourly(TGridObject* Work)
{
    auto* A = kr::OwnerCast<TAttendance>(Work);
    // Counsel's attendances keep counsel's own rate: they are counsel's
    // fees, not a fee earner's time.
    if (A && A->IsCounsel())
        return;
    auto* Part = A ? static_cast<TPart*>(A->FindOwner(TPart::StaticClass())) : nullptr;
    auto* Bill = Part ? static_cast<TBill*>(Part->FindOwner(TBill::StaticClass())) : nullptr;
    if (!Bill)
        return;
    // The attendance's equivalent time replaces the line's time, so that work not recorded in
    // minutes can be priced by the hour too.
    SetTime(A->TimeEquivalent());
    SetRateClass(rcPreparation);
    SetCalcType(rccHourly);
    // The rates belong to the work assignment and to the attendance's part of the bill, which is
    // why both the part and the bill had to be found first.
    const TRatesClass* Rates = Bill->RatesFromWA(A->WorkAssignmentIndex(), Part->AttendancePartIndex(), false);
    // When no rates are found the rate is set to zero, and does not keep what the base class put
    // there.
    SetRate(Rates ? Rates->EquivalentValue(A->RateClass()) : Currency());
    for (TGridObject* P = Parent(); P; P = P->Parent())
        if (auto* S = dynamic_cast<TBreakdownSchedules*>(P)) {
            // The order depends on the rate as well as the category, so it can be asked for only
            // after the rate has been set. The nearest schedules object above the line decides.
            SetCategoryOrder(S->N260CategoryOrder(CategoryName(), Rate()));
            break;
        }
}

void TN260SchItem::AddAttendanceValues(TkrDataType DT, TGridObject* Att, bool StoreFull, bool SchRates)
{
    // The base class goes first because the recast overwrites the time, rate and calculation type
    // that it fills in.
    TExportingSchItem::AddAttendanceValues(DT, Att, StoreFull, SchRates);
    RecastAsHourly(Att);
}

void TN260SchItem::AddRoutineValues(TkrDataType DT, TGridObject* Routine, TRateClass RC, bool StoreFull,
                                    bool SchRates)
{
    // Routine work follows the same path as attendances: the base class fills the line, then it is
    // recast to preparation time by the hour.
    TExportingSchItem::AddRoutineValues(DT, Routine, RC, StoreFull, SchRates);
    RecastAsHourly(Routine);
}

void TN260SchItem::AddDisbursementValues(TkrDataType DT, TGridObject* Disb, bool StoreFull)
{
    TExportingSchItem::AddDisbursementValues(DT, Disb, StoreFull);
    // Cleared first, so that a line filled a second time does not keep the answer of an earlier
    // disbursement.
    FCounselHearing = false;
    auto* D = kr::OwnerCast<TDisbursement>(Disb);
    if (!D || !D->Counsel())
        return;
    // The fee counts as a hearing fee when the procedural step it hangs under is a hearing, with
    // or without counsel. Counsel's fee under another step, or under none, stays a non-hearing
    // fee.
    if (auto* Step = kr::OwnerCast<TProceduralStep>(D->FindOwner(TProceduralStep::StaticClass())))
        FCounselHearing = Step->ProcType() == stHearingWithoutCounsel || Step->ProcType() == stHearingWithCounsel;
}

TDataAnswer TN260SchItem::TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                           const QString& Obj, const QString& Field, const QString& Format)
{
    // A fee line's profit already holds its lump sum.
    if (Field == u"PROFITANDLUMPSUM")
        return MoneyAnswer(DataType() == dtCDFees ? Profit() : Profit() + LumpSum(), Format);
    return TExportingSchItem::TranslateDataObj(T, PreText, PostText, Obj, Field, Format);
}

// Sections

const TkrClassInfo& TN260Section::StaticClass()
{
    return kr::ClassInfoFor<TN260Section, TExportingSchItem>("TN260Section");
}
const TkrClassInfo& TN260Section::ClassType() const { return StaticClass(); }

TN260Section::TN260Section(TGridObject* aParent, int32_t aNaturalOrder, TGridList* aParentList, TkrDataType DT)
    : TExportingSchItem(aParent, aNaturalOrder, aParentList, DT), FItems(std::make_unique<TExportingList>(this))
{
}

TN260Section::~TN260Section() = default;

TExportingPart* TN260Section::ExportingPart() const { return N260PartAbove(this); }
TN260Part* TN260Section::OwningPart() const { return N260PartAbove(this); }

// Zero for a work type that has no kind of VAT, as well as for an index outside the table.
Currency TN260Section::VatAmounts(int idx, TExportWorkType WorkType, bool LumpSum) const
{
    TN260VatTable::TKind Kind;
    return VatKindOf(WorkType, LumpSum, Kind) ? FVat.Amount(idx, Kind) : Currency();
}

// Sorts an entry's notes into the section's four lists: general, lump sum, counsel at hearings and
// counsel otherwise. Without a breakdown document above the section nothing is collected.
void TN260Section::AddNotesOf(TExportingSchItem* Entry)
{
    const auto* Doc = dynamic_cast<TBreakdown*>(FindOwner(TBreakdown::StaticClass()));
    if (!Doc)
        return;
    // A section below has sorted its notes already, so list joins list and the split is kept on
    // the way up.
    if (auto* Child = dynamic_cast<TN260Section*>(Entry)) {
        if (!Child->Notes().isEmpty())
            NotesRef() << Child->Notes();
        FLumpSumNotes << Child->FLumpSumNotes;
        FCounselHearingNotes << Child->FCounselHearingNotes;
        FCounselNonHearingNotes << Child->FCounselNonHearingNotes;
        return;
    }
    if (Entry->Notes().isEmpty())
        return;
    // Counsel's notes are split just where the document shows counsel by hearing. An entry that is
    // not an N260 line goes with the non-hearing notes.
    if (DataType() == dtCounsel && Doc->N260Counsel() == n2cProcHearing) {
        auto* Line = dynamic_cast<TN260SchItem*>(Entry);
        (Line && Line->CounselHearing() ? FCounselHearingNotes : FCounselNonHearingNotes) << Entry->Notes();
    } else if (DataType() != dtDocuments && Entry->HasLumpSum()) {
        FLumpSumNotes << Entry->Notes();
    } else {
        NotesRef() << Entry->Notes();
    }
}

// Adds one calculated entry, a line or a whole section, to this section's sums. The two differ
// because a line is either a lump sum or priced work, while a section may hold both.
void TN260Section::AddChildValues(TExportingSchItem* Entry)
{
    if (!Entry)
        return;
    auto* Child = dynamic_cast<TN260Section*>(Entry);
    // A line with a lump sum of 200 adds 200 here and skips the profit below. A section with 300
    // profit and a lump sum of 200 passes through both branches, and the two amounts stay apart.
    if (Child || Entry->HasLumpSum())
        SetLumpSum(LumpSum() + Entry->LumpSum());
    if (Child || !Entry->HasLumpSum()) {
        // Time is added with the overflow check, so a section whose minutes no longer fit stops
        // the calculation with an exception.
        SetTime(AddMinutes(Time(), Entry->Time()));
        FProfit += Entry->Profit();
        SetExpert(Expert() + Entry->Expert());
        SetCounsel(Counsel() + Entry->Counsel());
    }
    if (Child) {
        // A section below has already taken court fees out of its disbursements, so the two sums
        // are carried up separately. A line holds one amount, and its court-fee flag decides below
        // where it goes.
        SetDisbursement(Disbursement() + Child->Disbursement());
        FCourtFeesAmount += Child->FCourtFeesAmount;
        FVat.Add(Child->FVat);
    } else {
        if (Entry->CourtFees())
            FCourtFeesAmount += Entry->Disbursement();
        else
            SetDisbursement(Disbursement() + Entry->Disbursement());
        // A line of another work type still makes its rate known.
        TN260VatTable::TKind Kind;
        if (VatKindOf(Entry->WorkType(), Entry->HasLumpSum(), Kind))
            FVat.Add(Entry->VATRate(), Kind, Entry->VATAmount());
        else
            FVat.Add(Entry->VATRate(), TN260VatTable::vkCount, Currency());
    }
    AddNotesOf(Entry);
}

// Clears what a calculation works out, notes included, and leaves the entries in place. Clear does
// the reverse: it empties the entries and the VAT but leaves the other sums standing until the
// next calculation.
void TN260Section::ResetTotals()
{
    // Worked from nothing, so that a second calculation does not double.
    SetTime(0);
    FProfit = Currency();
    SetLumpSum(Currency());
    SetExpert(Currency());
    SetCounsel(Currency());
    SetDisbursement(Currency());
    FCourtFeesAmount = Currency();
    FVat.Clear();
    NotesRef().clear();
    FLumpSumNotes.clear();
    FCounselHearingNotes.clear();
    FCounselNonHearingNotes.clear();
}

void TN260Section::Calculate()
{
    ResetTotals();
    for (int i = 0; i < FItems->Count(); ++i)
        if (auto* Entry = dynamic_cast<TExportingSchItem*>(FItems->GetItem(i))) {
            // AddChildValues reads finished figures, so the entry has to be calculated first. For
            // an entry that is itself a section, this runs down through its own entries.
            Entry->Calculate();
            AddChildValues(Entry);
        }
    // A category's row of time at its rate (hearings, attendances, letters,
    // calls) prints the time at the rate as a bill's summary line prices it,
    // rounded once; its items, each to four decimals, could add up to a
    // penny more. Documents and counsel print sums of their own.
    if (dynamic_cast<TN260CatItem*>(this) && DataType() != dtDocuments && DataType() != dtCounsel && Rate() > Currency()
        && Time() > 0 && Counsel().IsZero()) {
        const Currency ByTime = kr::TimeAtRate(Rate(), Time());
        // The new price is taken only when it lies within 10000 raw units of the items' sum,
        // either way. Beyond that the row is not simply its time at its rate, and the items' sum
        // stands.
        const Currency Gap = ByTime - FProfit;
        if (Gap.Raw() >= -10000 && Gap.Raw() <= 10000)
            FProfit = ByTime;
    }
}

// Source is const but loses its entries: they are moved, not copied, so Source is left with an
// empty list.
void TN260Section::Assign(const TGridItem* Source, bool IgnoreCalcValues)
{
    TExportingSchItem::Assign(Source, IgnoreCalcValues);
    auto* S = dynamic_cast<const TN260Section*>(Source);
    // Assigning a section to itself must stop here: the loop below would take each entry out and
    // put it back in the same list, and would never end.
    if (!S || S == this)
        return;
    // The entries move over: the same objects, now held here.
    auto* From = const_cast<TN260Section*>(S)->FItems.get();
    // Taking the first entry each time keeps the order. Delete gets false because the entry is
    // still needed: it is added to this list straight after.
    while (From->Count() > 0) {
        TGridItem* Entry = From->GetItem(0);
        From->Delete(Entry, false);
        FItems->Add(Entry, -1);
    }
    // The VAT is added to what this section already holds, and Source keeps its own table. The
    // next Calculate builds it afresh from the entries.
    FVat.Add(S->FVat);
}

void TN260Section::Clear()
{
    FItems->Clear();
    FVat.Clear();
}

TDataAnswer TN260Section::TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                           const QString& Obj, const QString& Field, const QString& Format)
{
    if (Field == u"COURTFEESAMOUNT")
        return MoneyAnswer(FCourtFeesAmount, Format);
    if (TDataAnswer Answer; VatField(Field, Format, ProfitVat(), CounselVat(), DisbsVat(), ProfitAndCounselVat(), Answer))
        return Answer;
    // In a section profit and lump sums are summed apart, so adding them counts nothing twice.
    if (Field == u"PROFITANDLUMPSUM")
        return MoneyAnswer(Profit() + LumpSum(), Format);
    // A time of zero is left to the base class to answer.
    if (Field == u"TIME" && Time() != 0)
        return TDataAnswer::RTF(FormatMinutesPattern(Time(), Format));
    return TExportingSchItem::TranslateDataObj(T, PreText, PostText, Obj, Field, Format);
}

const TkrClassInfo& TN260CatSection::StaticClass()
{
    return kr::ClassInfoFor<TN260CatSection, TN260Section>("TN260CatSection");
}
const TkrClassInfo& TN260CatSection::ClassType() const { return StaticClass(); }

const TkrClassInfo& TN260DisbSection::StaticClass()
{
    return kr::ClassInfoFor<TN260DisbSection, TN260Section>("TN260DisbSection");
}
const TkrClassInfo& TN260DisbSection::ClassType() const { return StaticClass(); }

// Category items

const TkrClassInfo& TN260CatItem::StaticClass()
{
    return kr::ClassInfoFor<TN260CatItem, TN260Section>("TN260CatItem");
}
const TkrClassInfo& TN260CatItem::ClassType() const { return StaticClass(); }

// Joins the descriptions of the lines that are not hearing fees with a slash: "advice" and
// "conference" give "Fee for advice/conference". Empty descriptions are left out; equal ones are
// repeated.
QString TN260CatItem::CounselGroupDescription() const
{
    QStringList Parts;
    for (int i = 0; i < Items()->Count(); ++i)
        if (auto* Line = dynamic_cast<TN260SchItem*>(Items()->GetItem(i));
            Line && !Line->CounselHearing() && !Line->Description().isEmpty())
            Parts << Line->Description();
    // With no description to join, the text is a bracketed choice for the user to complete.
    if (Parts.isEmpty())
        return QStringLiteral("Fee for [advice/conference/documents]");
    return QStringLiteral("Fee for ") + Parts.join(QLatin1Char('/'));
}

Currency TN260CatItem::CounselHearingAmount() const
{
    Currency Total;
    for (int i = 0; i < Items()->Count(); ++i)
        if (auto* Line = dynamic_cast<TN260SchItem*>(Items()->GetItem(i)); Line && Line->CounselHearing())
            Total += Line->Counsel();
    return Total;
}

Currency TN260CatItem::CounselNonHearingAmount() const
{
    Currency Total;
    for (int i = 0; i < Items()->Count(); ++i)
        if (auto* Line = dynamic_cast<TExportingSchItem*>(Items()->GetItem(i))) {
            auto* N260Line = dynamic_cast<TN260SchItem*>(Line);
            // A line that is not an N260 line cannot say that it is a hearing fee and counts here.
            // No line is counted both here and in the hearing amount.
            if (!N260Line || !N260Line->CounselHearing())
                Total += Line->Counsel();
        }
    return Total;
}

TDataAnswer TN260CatItem::TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                           const QString& Obj, const QString& Field, const QString& Format)
{
    // The descriptions are free text, so they are escaped before they go into the RTF output.
    if (Field == u"COUNSELGROUPDESCRIPTION")
        return TDataAnswer::RTF(RTFEscape(CounselGroupDescription(), Format));
    if (Field == u"COUNSELHEARINGAMOUNT")
        return MoneyAnswer(CounselHearingAmount(), Format);
    if (Field == u"COUNSELNONHEARINGAMOUNT")
        return MoneyAnswer(CounselNonHearingAmount(), Format);
    return TN260Section::TranslateDataObj(T, PreText, PostText, Obj, Field, Format);
}

// Party sections

const TkrClassInfo& TN260PartySection::StaticClass()
{
    return kr::ClassInfoFor<TN260PartySection, TN260Section>("TN260PartySection");
}
const TkrClassInfo& TN260PartySection::ClassType() const { return StaticClass(); }

TN260PartySection::TN260PartySection(TGridObject* aParent, int32_t aNaturalOrder, TGridList* aParentList,
                                     TkrDataType DT)
    : TN260Section(aParent, aNaturalOrder, aParentList, DT)
{
    // The three lists take their numbers in the order they are made, and they have this party as
    // parent, through which their lines find the part.
    FAttendances = std::make_unique<TN260CatSection>(this, NextNumber(this), aParentList, dtPartyWorkAtts);
    FLetters = std::make_unique<TN260CatSection>(this, NextNumber(this), aParentList, dtPartyWorkLongLOs);
    FTelephones = std::make_unique<TN260CatSection>(this, NextNumber(this), aParentList, dtPartyWorkLongTCs);
}

TN260PartySection::~TN260PartySection() = default;

void TN260PartySection::Assign(const TGridItem* Source, bool IgnoreCalcValues)
{
    TN260Section::Assign(Source, IgnoreCalcValues);
    if (auto* S = dynamic_cast<const TN260PartySection*>(Source); S && S != this) {
        // Each list moves its entries over in the same way as the section itself, so the source
        // party is left empty as well.
        FAttendances->Assign(S->FAttendances.get(), true);
        FLetters->Assign(S->FLetters.get(), true);
        FTelephones->Assign(S->FTelephones.get(), true);
    }
}

// A party's figures come from its three lists alone. Entries placed in the party's own item list
// would not be counted, since the base calculation is not called.
void TN260PartySection::Calculate()
{
    ResetTotals();
    for (TN260CatSection* S : {FAttendances.get(), FLetters.get(), FTelephones.get()})
        S->Calculate();
    for (TN260CatSection* S : {FAttendances.get(), FLetters.get(), FTelephones.get()})
        AddChildValues(S);
}

void TN260PartySection::Clear()
{
    TN260Section::Clear();
    for (TN260CatSection* S : {FAttendances.get(), FLetters.get(), FTelephones.get()})
        S->Clear();
}

void TN260PartySection::Sort()
{
    for (TN260CatSection* S : {FAttendances.get(), FLetters.get(), FTelephones.get()})
        S->Sort();
}

// The part

const TkrClassInfo& TN260Part::StaticClass() { return kr::ClassInfoFor<TN260Part, TExportingPart>("TN260Part"); }
const TkrClassInfo& TN260Part::ClassType() const { return StaticClass(); }

TN260Part::TN260Part(TGridObject* aParent) : TExportingPart(aParent)
{
    // The sections are children of the part, which is how their lines find it. No parent list is
    // given, as the part holds each one directly.
    FClient = std::make_unique<TN260PartySection>(this, NextNumber(this), nullptr, dtPartyWork);
    FOpponents = std::make_unique<TN260PartySection>(this, NextNumber(this), nullptr, dtPartyWork);
    FOthers = std::make_unique<TN260PartySection>(this, NextNumber(this), nullptr, dtPartyWork);
    FSiteInspections = std::make_unique<TN260CatSection>(this, NextNumber(this), nullptr, dtPartyWork);
    FDocuments = std::make_unique<TN260CatItem>(this, NextNumber(this), nullptr, dtDocuments);
    FHearings = std::make_unique<TN260CatSection>(this, NextNumber(this), nullptr, dtProcSteps);
    FHearingsTW = std::make_unique<TN260CatSection>(this, NextNumber(this), nullptr, dtProcSteps);
    FCounsel = std::make_unique<TN260CatSection>(this, NextNumber(this), nullptr, dtCounsel);
    FCourtFees = std::make_unique<TN260DisbSection>(this, NextNumber(this), nullptr, dtMiscDisbs);
    FOtherDisbs = std::make_unique<TN260DisbSection>(this, NextNumber(this), nullptr, dtMiscDisbs);
    // Counsel, court fees and other disbursements are given their work types here; the other
    // sections keep the one they were made with.
    FCounsel->SetWorkType(ewtCounselDisb);
    FCourtFees->SetWorkType(ewtDisb);
    FOtherDisbs->SetWorkType(ewtDisb);
}

std::array<TN260Section*, 10> TN260Part::Sections() const
{
    return {FClient.get(),  FOpponents.get(), FOthers.get(),  FSiteInspections.get(), FDocuments.get(),
            FHearings.get(), FHearingsTW.get(), FCounsel.get(), FCourtFees.get(),       FOtherDisbs.get()};
}

TN260Part::~TN260Part()
{
    // The sections' lines may refer to the part: they go first.
    for (TN260Section* S : Sections())
        S->Clear();
}

// Adds a calculated section to the part's inter-partes totals and VAT table. Calling it twice for
// one section would count it twice.
void TN260Part::AddSection(TN260Section& Section)
{
    // Lump sums count as profit costs at this level, though the section keeps them apart.
    SetTotalProfitIP(TotalProfitIP() + Section.Profit() + Section.LumpSum());
    // Court fees rejoin the other disbursements here; the sections hold them separately.
    SetTotalOtherDisbsIP(TotalOtherDisbsIP() + Section.Disbursement() + Section.CourtFeesAmount());
    SetTotalExpertIP(TotalExpertIP() + Section.Expert());
    SetTotalJuniorCounselIP(TotalJuniorCounselIP() + Section.Counsel());
    // Profit VAT and lump sums' VAT both count as profit VAT here.
    for (int i = 0; i < Section.VatCount(); ++i) {
        const Currency Rate = Section.VatRates(i);
        const Currency Profit = Section.VatAmounts(i, ewtProfit, false) + Section.VatAmounts(i, ewtProfit, true);
        const Currency Counsel = Section.VatAmounts(i, ewtCounselDisb, false);
        const Currency Disbs = Section.VatAmounts(i, ewtDisb, false);
        // With profit VAT of 60 and lump-sum VAT of 30 at one rate, 90 goes in as profit VAT, so
        // the part's table has nothing under vkLumpSum.
        FVat.Add(Rate, TN260VatTable::vkProfit, Profit);
        FVat.Add(Rate, TN260VatTable::vkCounsel, Counsel);
        FVat.Add(Rate, TN260VatTable::vkDisbs, Disbs);
        SetTotalProfitIPVat(TotalProfitIPVat() + Profit);
        SetTotalJuniorCounselIPVat(TotalJuniorCounselIPVat() + Counsel);
        SetTotalOtherDisbsIPVat(TotalOtherDisbsIPVat() + Disbs);
    }
}

namespace {

// The fees of one counsel's lines, each in pence, carrying into the largest
// what their rounding leaves from Target; each line's fee is set to what
// it prints, and their sum is Target.
void PrintLinesToThePenny(TN260Section& Of, Currency Target)
{
    std::vector<TExportingSchItem*> Lines;
    Currency Sum;
    for (int i = 0; i < Of.Items()->Count(); ++i) {
        auto* Line = dynamic_cast<TExportingSchItem*>(Of.Items()->GetItem(i));
        // A lump sum is counted apart and is in pence already.
        if (!Line || dynamic_cast<TN260Section*>(Line) || Line->HasLumpSum() || Line->Counsel().IsZero())
            continue;
        // The line is set to its rounded fee before it is added, so Sum is the total of what will
        // be printed and not of the exact fees.
        Line->SetCounsel(RoundMoney(Line->Counsel()));
        Sum += Line->Counsel();
        Lines.push_back(Line);
    }
    if (Lines.empty())
        return;
    TExportingSchItem* Largest = *std::max_element(Lines.begin(), Lines.end(), [](const auto* A, const auto* B) {
        return A->Counsel() < B->Counsel();
    });
    // Three lines of 10.004 with a target of 30.01 each round to 10.00, which makes 30.00. The
    // missing 0.01 goes to the largest, the first one when they are equal, which then prints
    // 10.01.
    Largest->SetCounsel(Largest->Counsel() + Target - Sum);
    Of.SetCounsel(Target);
}

} // namespace

// Counsel's time at counsel's rate leaves fractions of a penny on each
// line, which the statement prints a line each: every counsel's lines add
// up to that counsel's fees rounded once, and the counsel with the largest
// fees also takes what the counsel's own rounding leaves from all counsel's
// fees rounded once, so that the lines printed add up to the statement's
// counsel's fees. Only rounding moves: the largest line of a counsel by no
// more than half a penny for each of that counsel's lines (and for each
// counsel).
void TN260Part::ShareCounselPence()
{
    // Taken before any line is changed: this is counsel's exact total rounded once, the figure
    // that the printed lines must reach.
    const Currency Whole = RoundMoney(FCounsel->Counsel());
    std::vector<TN260Section*> Counsel;
    Currency Own;
    for (int i = 0; i < FCounsel->Items()->Count(); ++i)
        if (auto* Entry = dynamic_cast<TN260Section*>(FCounsel->Items()->GetItem(i)); Entry && !Entry->Counsel().IsZero()) {
            Counsel.push_back(Entry);
            // Own adds up each counsel's fees rounded separately, so Whole less Own is what that
            // rounding leaves over.
            Own += RoundMoney(Entry->Counsel());
        }
    if (Counsel.empty())
        return;
    TN260Section* Largest = *std::max_element(Counsel.begin(), Counsel.end(), [](const auto* A, const auto* B) {
        return A->Counsel() < B->Counsel();
    });
    Currency Printed;
    for (TN260Section* Entry : Counsel) {
        // Fees of 10.004 and 20.004 come to 30.008, so Whole is 30.01 while Own is 30.00. The
        // larger counsel is given a target of 20.01 and the other 10.00.
        PrintLinesToThePenny(*Entry, RoundMoney(Entry->Counsel()) + (Entry == Largest ? Whole - Own : Currency()));
        Printed += Entry->Counsel();
    }
    // The section takes the sum of what its counsel now show, so AddSection passes the printed
    // figure on to the part.
    FCounsel->SetCounsel(Printed);
}

// Calculates the sections in turn and adds each to the part. The VAT table alone is cleared here,
// so the inter-partes totals must be at zero before this runs.
void TN260Part::CalculateItems()
{
    FVat.Clear();
    for (TN260Section* S :
         {static_cast<TN260Section*>(FHearings.get()), static_cast<TN260Section*>(FHearingsTW.get()),
          static_cast<TN260Section*>(FClient.get()), static_cast<TN260Section*>(FOpponents.get()),
          static_cast<TN260Section*>(FOthers.get()), static_cast<TN260Section*>(FSiteInspections.get()),
          static_cast<TN260Section*>(FDocuments.get()), static_cast<TN260Section*>(FCounsel.get()),
          static_cast<TN260Section*>(FCourtFees.get()), static_cast<TN260Section*>(FOtherDisbs.get())}) {
        S->Calculate();
        // Has to fall between the two calls around it: it needs counsel's calculated fees, and the
        // part must receive the rounded ones.
        if (S == FCounsel.get())
            ShareCounselPence();
        AddSection(*S);
    }
    // Comes after the loop because it compares the engine's profit with the finished total of all
    // sections.
    TakeEngineFigures();
}

// Brings the profit costs to the figures the engine billed for the same work and puts the odd
// pence on one printed row. If either comparison fails, the amounts worked out from the sections
// stay as they are.
void TN260Part::TakeEngineFigures()
{
    FHasEngineWork = false;
    auto* Schedules = dynamic_cast<TBreakdownSchedules*>(FindOwner(TBreakdownSchedules::StaticClass()));
    if (!Schedules || !Schedules->EngineWorkOf(this, FEngineWork))
        return;
    // Set as soon as the engine's work is found, so it stays true even when the checks below leave
    // the amounts alone.
    FHasEngineWork = true;
    // The rows the statement prints: each category's row of time at its
    // rate, each section's fixed costs, the documents.
    struct TRow
    {
        TN260Section* Section;
        bool LumpSum;
    };
    std::vector<TRow> Rows;
    int64_t Lines = 0;
    const auto AddRows = [&](TN260Section* S) {
        for (int i = 0; i < S->Items()->Count(); ++i)
            if (auto* Entry = dynamic_cast<TN260Section*>(S->Items()->GetItem(i))) {
                Rows.push_back({Entry, false});
                // Counts the items joined in the row, as each may add its own rounding difference;
                // a row without items still counts as one.
                Lines += std::max(1, Entry->Items()->Count());
            }
        // A section's lump sums form one row of their own after its categories, marked so that the
        // result is written back to the lump sum and not to the profit.
        if (S->HasLumpSum())
            Rows.push_back({S, true});
    };
    for (TN260PartySection* Party : {FClient.get(), FOpponents.get(), FOthers.get()})
        for (TN260CatSection* S : {Party->Attendances(), Party->Letters(), Party->Telephones()})
            AddRows(S);
    for (TN260CatSection* S : {FSiteInspections.get(), FHearings.get(), FHearingsTW.get()})
        AddRows(S);
    Rows.push_back({FDocuments.get(), false});
    Lines += FDocuments->Items()->Count();
    // The documents print their lump sums with their profit.
    const auto Joined = [this](const TRow& R) { return R.Section == FDocuments.get(); };
    const auto Amount = [&](const TRow& R) {
        return R.LumpSum ? R.Section->LumpSum() : R.Section->Profit() + (Joined(R) ? R.Section->LumpSum() : Currency());
    };
    // The same work as the engine's, each line within a penny (a row here
    // joins items of one rate, which the engine keeps to four decimals).
    if (!kr::WithinLineRounding(FEngineWork.Exact, TotalProfitIP(), Lines, Currency::FromPence(1)))
        return;
    // Counsel's attendances are counsel's fees here, profit costs in a bill.
    const Currency Profit = FEngineWork.Billed - FEngineWork.CounselAtts;
    const Currency Vat = FEngineWork.BilledVat - FEngineWork.CounselAttsVat;
    Currency Own;
    std::vector<kr::TPenceRow> Sizes;
    for (const TRow& R : Rows) {
        const Currency Rounded = RoundMoney(Amount(R));
        Own += Rounded;
        // A fixed cost keeps its amount as a row of time keeps its product.
        const bool Timed = R.LumpSum || (R.Section->DataType() != dtDocuments && R.Section->Rate() > Currency());
        Sizes.push_back({Rounded, true, Timed});
    }
    // A second comparison, now of rounded figures: the rows as printed against the billed profit.
    // The allowance grows with the rows on both sides, since each has been rounded separately.
    if (!kr::WithinLineRounding(Profit, Own, int64_t(Rows.size()) + FEngineWork.Rows, Currency::FromPence(1)))
        return;
    // A negative index means that no row may take the difference. The engine's figures are then
    // used only if the rows already add up to them.
    const int Into = kr::RowForEnginePence(Sizes, false);
    if (Into < 0 && Own != Profit)
        return;
    for (size_t i = 0; i < Rows.size(); ++i) {
        // Rows of 100.33 and 200.33 make 300.66; if the engine billed 300.67, the chosen row
        // prints 0.01 more and the others keep their rounded amounts.
        const Currency Printed = Sizes[i].Amount + (int(i) == Into ? Profit - Own : Currency());
        if (Rows[i].LumpSum)
            Rows[i].Section->SetLumpSum(Printed);
        else
            Rows[i].Section->SetRowProfit(Printed - (Joined(Rows[i]) ? Rows[i].Section->LumpSum() : Currency()));
    }
    SetTotalProfitIP(Profit);
    SetTotalProfitIPVat(Vat);
}

// The success fees that belong to the counsel of Entry or, when Entry is null, those that match no
// counsel listed in the section. The pointers refer to lines still held by the part's own list.
std::vector<const TExportingSchItem*> TN260Part::CounselSuccessFeesOf(const TN260Section* Entry) const
{
    // A success-fee line carries its counsel's description.
    const auto* Bill = dynamic_cast<const TBill*>(const_cast<TN260Part*>(this)->FindOwner(TBill::StaticClass()));
    TkrDataList* BillCounsel = Bill ? Bill->Counsel() : nullptr;
    const auto CounselOf = [BillCounsel](const TN260Section* E) -> const TCounsel* {
        // A counsel entry's category order is its index in the bill's list of counsel. An index
        // out of range, or no bill at all, gives no counsel and so no match.
        const int i = E ? E->CategoryOrder() : -1;
        return BillCounsel && i >= 0 && i < BillCounsel->Count() ? dynamic_cast<const TCounsel*>(BillCounsel->GetItem(i))
                                                                  : nullptr;
    };
    const auto Of = [&](const TExportingSchItem* Fee, const TN260Section* E) {
        const TCounsel* C = CounselOf(E);
        return C && Fee->Description() == C->Description();
    };
    std::vector<const TExportingSchItem*> Out;
    TExportingList* Fees = CounselsSuccessFees();
    for (int i = 0; i < Fees->Count(); ++i) {
        const auto* Fee = dynamic_cast<const TExportingSchItem*>(Fees->GetItem(i));
        if (!Fee)
            continue;
        bool Mine = false;
        if (Entry)
            Mine = Of(Fee, Entry);
        else {
            // The fee is taken as unclaimed until a listed counsel matches it. With no counsel
            // listed, all the success fees are returned.
            Mine = true;
            for (int e = 0; e < FCounsel->Items()->Count() && Mine; ++e)
                Mine = !Of(Fee, dynamic_cast<const TN260Section*>(FCounsel->Items()->GetItem(e)));
        }
        if (Mine)
            Out.push_back(Fee);
    }
    return Out;
}

void TN260Part::DoCalculatePartTotals(bool DoLimitation)
{
    auto* Schedules = dynamic_cast<TBreakdownSchedules*>(FindOwner(TBreakdownSchedules::StaticClass()));
    if (!DoLimitation || !Schedules || !Schedules->BilledTotals()) {
        TExportingPart::DoCalculatePartTotals(DoLimitation);
        return;
    }
    // The base totals are worked without their own limit, because the reduction found below is
    // applied afterwards and would otherwise come off twice.
    TExportingPart::DoCalculatePartTotals(false);
    // Several bill parts in one: each part's limit cuts that part's own
    // profit costs, never the others', its VAT at that part's rate.
    Currency Off, OffVat;
    const bool Limited = Schedules->LimitsOff(this, Off, OffVat);
    kr::SetLimitedTotals(*this, Limited, Off, OffVat);
}

// A costs-draftsman fee claimed as profit is shown with the documents, any other with the other
// disbursements. Null when Ob is not an exporting line.
TN260Section* TN260Part::CDFeeSection(TGridObject* Ob) const
{
    auto* Line = kr::OwnerCast<TExportingSchItem>(Ob);
    if (!Line)
        return nullptr;
    if (Line->WorkType() == ewtProfit)
        return FDocuments.get();
    return FOtherDisbs.get();
}

TGridList* TN260Part::CDFeeList(TGridObject* Ob, TGridObject*) const
{
    TN260Section* S = CDFeeSection(Ob);
    return S ? S->Items() : nullptr;
}

void TN260Part::AddCDFeeItem(TGridObject* Ob, TGridObject*)
{
    TN260Section* S = CDFeeSection(Ob);
    auto* Line = kr::OwnerCast<TExportingSchItem>(Ob);
    if (!S || !Line)
        return;
    // The line must be calculated already, as its values are added to the section's present sums
    // straight away. It also joins the item list, so a later Calculate of the section counts it
    // from there.
    S->Items()->Add(Line, -1);
    Line->SetParentList(S->Items());
    // The fee's own totals reach the part through the base's fee totals;
    // here the section shows it and the VAT analysis counts its VAT.
    S->AddChildValues(Line);
    // The base's fee totals add the VAT to the inter-partes VAT themselves:
    // the analysis alone is added here.
    FVat.Add(Line->VATRate(), Line->WorkType() == ewtProfit ? TN260VatTable::vkProfit : TN260VatTable::vkDisbs,
             Line->VATAmount());
}

void TN260Part::Clear()
{
    // The base class clears its own lists first; then the sections' entries and the part's VAT
    // table go, and the sections themselves remain for use again.
    TExportingPart::Clear();
    for (TN260Section* S : Sections())
        S->Clear();
    FVat.Clear();
}

void TN260Part::Sort() { TExportingPart::Sort(); }

TDataAnswer TN260Part::TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                        const QString& Obj, const QString& Field, const QString& Format)
{
    // The four VAT fields are answered from the part's own sums; everything else goes to the base
    // class.
    if (TDataAnswer Answer; VatField(Field, Format, ProfitVat(), CounselVat(), DisbsVat(), ProfitAndCounselVat(), Answer))
        return Answer;
    return TExportingPart::TranslateDataObj(T, PreText, PostText, Obj, Field, Format);
}
