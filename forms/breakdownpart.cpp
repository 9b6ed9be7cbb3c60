/*
 * Works out the figures of a breakdown part from its sections, its lines and the work done with
 * each party. The part's CalculateItems drives it: the sections total their lines, those sums go
 * up into the part's totals, and party work is also merged across parties into lists and
 * accumulators by kind. Where the engine's billed figures agree with the part's own sums within
 * rounding, they then replace them, after which the disbursement sections are added and the lists
 * sorted. Sections, parties and merged lists start their sums from zero on each calculation, while
 * the part's totals are added to what it already holds. The TranslateDataObj methods answer
 * template fields from the stored figures, so the calculation has to come first.
 */
#include "forms/breakdownpart.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/calc/totals/successfeeclaim.h"
#include "core/framework/classinfo.h"
#include "core/framework/formatpatterns.h"
#include "core/framework/krexceptions.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/routine.h"
#include "core/work/vat.h"
#include "export/model/exportingdocument.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/texthelpers.h"
#include "core/work/costs.h"
#include "export/billmodel/enginetotals.h"
#include "export/billmodel/exportingbilllines.h"
#include "export/model/successfeeline.h"
#include "forms/breakdown.h"
#include "forms/breakdownschedules.h"
#include "forms/breakdownsuccessfees.h"

#include <functional>
#include <limits>

namespace {

// The search starts at the parent, so a part passed in never finds itself. A null object or a
// chain without a part gives null.
TExportingPart* PartAbove(const TGridObject* Ob)
{
    for (TGridObject* P = Ob ? Ob->Parent() : nullptr; P; P = P->Parent())
        if (auto* Part = dynamic_cast<TExportingPart*>(P))
            return Part;
    return nullptr;
}

// The nearest object of class T above Ob.
template <class T>
T* Above(const TGridObject* Ob)
{
    // Starts at the parent like PartAbove, and the cast also accepts a subclass of T. Callers rely
    // on null coming back when the object stands outside such an owner.
    for (TGridObject* P = Ob ? Ob->Parent() : nullptr; P; P = P->Parent())
        if (auto* Found = dynamic_cast<T*>(P))
            return Found;
    return nullptr;
}

// The calculated line an item of a section or party list is; null for
// anything else.
TExportingSchItem* LineAt(const TGridList& List, int i) { return dynamic_cast<TExportingSchItem*>(List.GetItem(i)); }

// The kinds of a party line in the order they are calculated (attendance
// family first, then the routines), and in the order they print.
constexpr TBreakdownPartyList CalcOrder[] = {bplAttendances, bplLongTCs,    bplLongLOs,           bplLongEOs,
                                             bplLongLIs,     bplPrep,       bplMiscAtts,          bplTelephoneCalls,
                                             bplLettersOut,  bplRoutineLettersOut, bplLettersIn, bplEmailsOut};
// LastList walks this order backwards to find the list that prints last, so a change here also
// moves the end of a party's lines.
constexpr TBreakdownPartyList PrintOrder[] = {bplAttendances,    bplLongTCs,    bplLongLOs,           bplLongEOs,
                                              bplLongLIs,        bplTelephoneCalls, bplLettersOut,    bplRoutineLettersOut,
                                              bplEmailsOut,      bplLettersIn,  bplPrep,              bplMiscAtts};

// The kinds whose profit counts towards the success fee whatever work type their lines carry;
// TBreakdownPartySchItem::Calculate tests the work type for the others.
bool IsRoutineKind(TBreakdownPartyList Which)
{
    return Which == bplTelephoneCalls || Which == bplLettersOut || Which == bplRoutineLettersOut
           || Which == bplLettersIn || Which == bplEmailsOut;
}

// The whole part of a VAT rate times 100, the sort key of the rate.
int32_t VatKey(Currency Rate)
{
    // The raw value holds ten-thousandths, so a rate of 17.5 is 175000 and its key 1750. Rates
    // that differ only past the second decimal share a key and tie in the sort.
    const int64_t Key = Rate.Raw() / 100;
    // The range is tested before the cast, since a narrowed value that did not fit would sort its
    // line in the wrong place.
    if (Key < std::numeric_limits<int32_t>::min() || Key > std::numeric_limits<int32_t>::max())
        throw EkrException(QStringLiteral("Range check error"), QStringLiteral("the VAT rate sort key"));
    return static_cast<int32_t>(Key);
}

// The VAT rate of the bill part that holds a piece of work (0 with VAT off).
bool PartVatRate(TGridObject* Work, Currency& Rate)
{
    // Looks up the owners of the work for its bill part. A result of false leaves Rate as it was,
    // so a caller may read Rate only after true.
    auto* Part = Work ? static_cast<TPart*>(Work->FindOwner(TPart::StaticClass())) : nullptr;
    if (!Part || !Part->VAT())
        return false;
    Rate = Part->VAT()->Amount();
    return true;
}

} // namespace

// Shared texts and orders

QString kr::breakdown::TimeText(int32_t Time, const QString& Format)
{
    // No minutes gives no text at all rather than a formatted zero, so the figures that follow can
    // stand alone in the sentence.
    return Time == 0 ? QString() : FormatMinutesPattern(Time, Format);
}

// The joining word depends on whether the time text before it is empty. With 90 minutes and 3
// items the answer is " plus " and the formatted 3; with no minutes it is the formatted 3 alone.
QString kr::breakdown::UnitsText(int32_t Time, int32_t Units, const QString& Format)
{
    if (Units == 0)
        return {};
    return (Time != 0 ? QStringLiteral(" plus ") : QString()) + FormatIntegerPattern(Units, Format);
}

// Closes the sentence begun by the time and the items. With both before it the lump sum is joined
// by " and ", with one of them by " plus ", and with neither it stands alone.
QString kr::breakdown::LumpSumText(int32_t Time, int32_t Units, Currency LumpSum, const QString& Format)
{
    if (LumpSum.IsZero())
        return {};
    const int Figures = (Time != 0 ? 1 : 0) + (Units != 0 ? 1 : 0);
    const QString Joint = Figures == 2 ? QStringLiteral(" and ") : Figures == 1 ? QStringLiteral(" plus ") : QString();
    return Joint + FormatMoneyPattern(LumpSum, Format, 0);
}

// Shared by the single items and the sections, so that both word their figures alike. True means
// the field was one of these, even when its text is empty; false leaves Answer untouched and lets
// the caller try its own fields.
bool kr::breakdown::FigureField(const QString& Field, const QString& Format, int32_t Time, int32_t Units,
                                Currency LumpSum, TDataAnswer& Answer)
{
    if (Field == u"ITEMS" || Field == u"ITEMSRC")
        Answer = TDataAnswer::Plain(UnitsText(Time, Units, Format));
    else if (Field == u"LUMPSUM")
        Answer = TDataAnswer::RTF(LumpSumText(Time, Units, LumpSum, Format));
    else if (Field == u"TIME" || Field == u"TIMERC")
        Answer = TDataAnswer::Plain(TimeText(Time, Format));
    else
        return false;
    return true;
}

// Orders lines by category order, then category name, rate class and VAT rate. The hourly rate is
// not compared, so lines that differ only in it tie, and the stable sorts leave them in the order
// they had.
int kr::breakdown::CompareLines(const TExportingSchItem& A, const TExportingSchItem& B)
{
    if (A.CategoryOrder() != B.CategoryOrder())
        return A.CategoryOrder() < B.CategoryOrder() ? -1 : 1;
    // QString::compare promises only the sign of its result, so it is brought to -1 or 1 like the
    // other answers.
    if (const int Names = QString::compare(A.CategoryName(), B.CategoryName(), Qt::CaseSensitive); Names != 0)
        return Names < 0 ? -1 : 1;
    if (A.RateClass() != B.RateClass())
        return A.RateClass() < B.RateClass() ? -1 : 1;
    const int32_t KA = VatKey(A.VATRate()), KB = VatKey(B.VATRate());
    return KA == KB ? 0 : KA < KB ? -1 : 1;
}

// Measures each line against the first one found, which is enough to see a difference. An empty
// list or a single line gives false.
bool kr::breakdown::ListHasMultipleRateClasses(const TGridList& List)
{
    const TExportingSchItem* First = nullptr;
    for (int i = 0; i < List.Count(); ++i)
        if (const TExportingSchItem* Line = LineAt(List, i)) {
            if (First && Line->RateClass() != First->RateClass())
                return true;
            if (!First)
                First = Line;
        }
    return false;
}

// V is both input and output: it brings in the rate seen so far and takes away the first one found
// here. If V comes in as 20 and a line carries 17.5, the answer is true at once; if V comes in as
// -1, the first line sets it and the rest are held against that.
bool kr::breakdown::ListAnalyseVat(const TGridList& List, Currency& V)
{
    // Minus one stands for no rate seen yet. Zero could not serve, because it is a rate a line may
    // really have.
    const Currency None = Currency::FromPounds(-1);
    for (int i = 0; i < List.Count(); ++i) {
        const TExportingSchItem* Line = LineAt(List, i);
        if (!Line)
            continue;
        if (V == None)
            V = Line->VATRate();
        else if (Line->VATRate() != V)
            return true;
    }
    return false;
}

// The accumulators of an owner

TBreakdownSingleKinds::TBreakdownSingleKinds(TGridObject* Owner)
{
    // Each kind gets its accumulator here, which is why the clearing and combining loops
    // dereference the pointers without a test.
    for (auto& S : FSingles)
        S = std::make_unique<TBreakdownSinglePartyItem>(Owner);
}

TBreakdownSingleKinds::~TBreakdownSingleKinds() = default;

void TBreakdownSingleKinds::ClearSingles()
{
    for (const auto& S : FSingles)
        S->Clear();
}

// Adds kind to kind by index on top of what is there, so the receiving owner must have cleared its
// singles at the start of its own calculation, or old work is counted again.
void TBreakdownSingleKinds::CombineSingles(const TBreakdownSingleKinds& Other)
{
    for (int k = 0; k < BreakdownPartyListCount; ++k)
        FSingles[static_cast<size_t>(k)]->Combine(*Other.FSingles[static_cast<size_t>(k)]);
}

// Single-party items

const TkrClassInfo& TBreakdownSinglePartyItem::StaticClass()
{
    return kr::ClassInfoFor<TBreakdownSinglePartyItem, TkrObj>("TBreakdownSinglePartyItem");
}
const TkrClassInfo& TBreakdownSinglePartyItem::ClassType() const { return StaticClass(); }

TBreakdownSinglePartyItem::TBreakdownSinglePartyItem(TGridObject* aParent) : TkrObj(aParent) {}

void TBreakdownSinglePartyItem::Clear()
{
    FAmount = FLumpSum = Currency();
    FTime = FUnits = 0;
}

void TBreakdownSinglePartyItem::Combine(const TBreakdownSinglePartyItem& Other)
{
    // Minutes and items are 32-bit and go through the checked addition, since a plain signed
    // addition that overflows has no defined result in C++.
    FTime = kr::CheckedAdd32(FTime, Other.FTime, QStringLiteral("the minutes of a kind of party work"));
    FUnits = kr::CheckedAdd32(FUnits, Other.FUnits, QStringLiteral("the items of a kind of party work"));
    FAmount += Other.FAmount;
    FLumpSum += Other.FLumpSum;
}

// Time() holds a count of items on a unitary line and minutes on any other. A unitary line with 4
// there adds 4 to the items, an hourly line with 4 adds 4 minutes, and the two must never be
// summed together.
void TBreakdownSinglePartyItem::AddLine(const TExportingSchItem& Line)
{
    if (Line.CalcType() == rccUnitary)
        FUnits = kr::CheckedAdd32(FUnits, Line.Time(), QStringLiteral("the items of a kind of party work"));
    else
        FTime = kr::CheckedAdd32(FTime, Line.Time(), QStringLiteral("the minutes of a kind of party work"));
    FAmount += Line.Profit();
    FLumpSum += Line.LumpSum();
}

// Looks at every figure and not just the amount, since work with time or a lump sum recorded but
// no amount still has to print. A kind whose lines are all zero counts as having none.
bool TBreakdownSinglePartyItem::HasWork() const
{
    return !FAmount.IsZero() || FUnits != 0 || FTime != 0 || !FLumpSum.IsZero();
}

QString TBreakdownSinglePartyItem::TimeStr(const QString& Format) const { return kr::breakdown::TimeText(FTime, Format); }

QString TBreakdownSinglePartyItem::UnitsStr(const QString& Format) const
{
    return kr::breakdown::UnitsText(FTime, FUnits, Format);
}

QString TBreakdownSinglePartyItem::LumpSumStr(const QString& Format) const
{
    return kr::breakdown::LumpSumText(FTime, FUnits, FLumpSum, Format);
}

TDataAnswer TBreakdownSinglePartyItem::TranslateDataObj(TExportingTemplate*, const QString&, const QString&,
                                                        const QString&, const QString& Field, const QString& Format)
{
    // A zero amount answers with empty text, but the field still counts as answered.
    if (Field == u"AMOUNT")
        return TDataAnswer::RTF(FAmount.IsZero() ? QString() : FormatMoneyPattern(FAmount, Format, 0));
    if (TDataAnswer A; kr::breakdown::FigureField(Field, Format, FTime, FUnits, FLumpSum, A))
        return A;
    if (Field == u"VATRATEIFMULTI")
        return TDataAnswer::Plain(VatRateIfMultiStr(Format));
    return TDataAnswer();
}

// Sections

const TkrClassInfo& TBreakdownSection::StaticClass()
{
    return kr::ClassInfoFor<TBreakdownSection, TkrObj>("TBreakdownSection");
}
const TkrClassInfo& TBreakdownSection::ClassType() const { return StaticClass(); }

TBreakdownSection::TBreakdownSection(TGridObject* aParent, TBreakdownSectionType aKind)
    : TkrObj(aParent), TBreakdownSingleKinds(this), FKind(aKind), FItems(std::make_unique<TExportingList>(this))
{
}

TBreakdownSection::~TBreakdownSection() = default;

// A range test that leans on the order of the enumeration: a kind inserted between these two
// becomes a party section, and its items are then expected to be TBreakdownPartySchItem.
bool TBreakdownSection::IsParty() const { return FKind >= bsPartyWork && FKind <= bsPartyWorkAfterCosts; }

// The fees named last lie outside the run of disbursement kinds in the enumeration, so they are
// tested by themselves.
bool TBreakdownSection::IsDisbs() const
{
    return (FKind >= bsCounselFees && FKind <= bsSFDisbs) || FKind == bsCounselSFFees;
}

// Sums the section afresh from its items. A party section takes the finished totals of each party,
// while a plain one reads from each line the figure that belongs to its work type.
void TBreakdownSection::Calculate()
{
    FAmount = FVat = FAmountForSF = FLumpSum = Currency();
    FTime = FUnits = 0;
    ClearSingles();
    // Keeps items apart from minutes, as both arrive through Time().
    const auto AddTime = [this](const TExportingSchItem& Line) {
        if (Line.CalcType() == rccUnitary)
            FUnits = kr::CheckedAdd32(FUnits, Line.Time(), QStringLiteral("the items of a breakdown section"));
        else
            FTime = kr::CheckedAdd32(FTime, Line.Time(), QStringLiteral("the minutes of a breakdown section"));
    };
    for (int i = 0; i < FItems->Count(); ++i) {
        if (IsParty()) {
            auto* Party = dynamic_cast<TBreakdownPartySchItem*>(FItems->GetItem(i));
            if (!Party)
                continue;
            // The party has to add up its own lines before any of its figures is read here.
            Party->Calculate();
            FAmount += Party->Profit();
            FAmountForSF += Party->AmountForSF();
            FTime = kr::CheckedAdd32(FTime, Party->Time(), QStringLiteral("the minutes of a breakdown section"));
            FLumpSum += Party->LumpSum();
            FUnits = kr::CheckedAdd32(FUnits, Party->Units(), QStringLiteral("the items of a breakdown section"));
            FVat += Party->Vat();
            // Passes the party's totals by kind up into the section; CalculateItems later combines
            // the section's into the part's, so each level is counted once.
            CombineSingles(*Party);
            continue;
        }
        TExportingSchItem* Line = LineAt(*FItems, i);
        if (!Line)
            continue;
        Line->Calculate();
        const Currency LineVat = Line->VATAmount();
        const TExportWorkType Type = Line->WorkType();
        Currency Amount;
        switch (Type) {
        case ewtProfit: Amount = Line->Profit(); break;
        case ewtCounselAtts:
        case ewtCounselDisb: Amount = Line->Counsel(); break;
        case ewtExpert: Amount = Line->Expert(); break;
        case ewtDisb: Amount = Line->Disbursement(); break;
        // The continue belongs to the loop and not to the switch, so a line of any other work type
        // adds neither amount, VAT nor time to the section.
        default: continue;
        }
        FAmount += Amount;
        FVat += LineVat;
        // Counsel's attendances are part of the section's amount but not of the sum that bears the
        // solicitor's success fee. A section with 300 of profit and 200 of counsel's attendances
        // has an amount of 500 and 300 for the fee.
        if (Type == ewtProfit)
            FAmountForSF += Amount;
        // Timed work counts its minutes or items and lump sums; a
        // disbursement with neither amount nor VAT is a blank one.
        if (Type == ewtProfit || Type == ewtCounselAtts || Type == ewtCounselDisb) {
            AddTime(*Line);
            FLumpSum += Line->LumpSum();
        }
        if (Type != ewtProfit && Type != ewtCounselAtts && Amount.IsZero() && LineVat.IsZero())
            FHasBlankDisbs = true;
    }
}

// A plain section sorts its lines directly. A party section sorts its parties by party order, then
// has each party sort its own lists, so lines never move from one party to another.
void TBreakdownSection::Sort()
{
    if (!IsParty()) {
        FItems->StableSort([](TGridItem* A, TGridItem* B) {
            auto* LA = dynamic_cast<TExportingSchItem*>(A);
            auto* LB = dynamic_cast<TExportingSchItem*>(B);
            return LA && LB ? kr::breakdown::CompareLines(*LA, *LB) : 0;
        });
        return;
    }
    FItems->StableSort([](TGridItem* A, TGridItem* B) {
        auto* PA = dynamic_cast<TBreakdownPartySchItem*>(A);
        auto* PB = dynamic_cast<TBreakdownPartySchItem*>(B);
        if (!PA || !PB || PA->PartyOrder() == PB->PartyOrder())
            return 0;
        return PA->PartyOrder() < PB->PartyOrder() ? -1 : 1;
    });
    for (int i = 0; i < FItems->Count(); ++i)
        if (auto* Party = dynamic_cast<TBreakdownPartySchItem*>(FItems->GetItem(i)))
            Party->Sort();
}

bool TBreakdownSection::AnalyseVat(Currency& V) const
{
    if (!IsParty())
        return kr::breakdown::ListAnalyseVat(*FItems, V);
    for (int i = 0; i < FItems->Count(); ++i)
        if (auto* Party = dynamic_cast<TBreakdownPartySchItem*>(FItems->GetItem(i)); Party && Party->AnalyseVat(V))
            return true;
    return false;
}

// Compares addresses and not contents, so an empty list still belongs to its section. For a party
// section the lists asked about are those of its parties, never the list of parties itself.
bool TBreakdownSection::HasLastList(const TGridList* Lst) const
{
    if (!Lst)
        return false;
    if (!IsParty())
        return Lst == FItems.get();
    for (int i = 0; i < FItems->Count(); ++i)
        if (auto* Party = dynamic_cast<TBreakdownPartySchItem*>(FItems->GetItem(i)))
            for (int k = 0; k < BreakdownPartyListCount; ++k)
                if (Party->List(static_cast<TBreakdownPartyList>(k)) == Lst)
                    return true;
    return false;
}

// A party section answers false here, because the question is put to each party's own lists; see
// RateClassIfMulti.
bool TBreakdownSection::HasMultipleRatesClasses() const
{
    return !IsParty() && kr::breakdown::ListHasMultipleRateClasses(*FItems);
}

// In a plain section one item is enough, even with a zero amount. A party section may hold parties
// with nothing in them, so there a party with work is needed.
bool TBreakdownSection::HasWork() const
{
    if (!IsParty())
        return FItems->Count() > 0;
    for (int i = 0; i < FItems->Count(); ++i)
        if (auto* Party = dynamic_cast<TBreakdownPartySchItem*>(FItems->GetItem(i)); Party && Party->HasWork())
            return true;
    return false;
}

// Empties the items only. The figures stay as they were until Calculate next sets them.
void TBreakdownSection::Clear() { FItems->Clear(); }

// Disbursement sections ignore Shown and print a zero as a figure, whereas the other sections
// leave the text empty when Shown is false.
QString TBreakdownSection::Figure(Currency Value, bool Shown, const QString& Format) const
{
    if (IsDisbs()) {
        // The choice to mark blank disbursements is the breakdown's, so a section that stands
        // under no breakdown has no figure to give.
        const auto* Breakdown = Above<TBreakdown>(this);
        if (!Breakdown)
            return {};
        // One blank line is enough to put the mark in place of the whole section's figure.
        if (Breakdown->BlankDisbMark() && FHasBlankDisbs)
            return kr::exportmodel::BlankDisbMarkText;
        return FormatMoneyPattern(Value, Format, 0);
    }
    return Shown ? FormatMoneyPattern(Value, Format, 0) : QString();
}

QString TBreakdownSection::AmountStrF(const QString& Format) const { return Figure(FAmount, !FAmount.IsZero(), Format); }

// Outside the disbursements the VAT shows beside any amount, a zero VAT too.
QString TBreakdownSection::VatStrF(const QString& Format) const { return Figure(FVat, !FAmount.IsZero(), Format); }

TDataAnswer TBreakdownSection::TranslateDataObj(TExportingTemplate*, const QString&, const QString&, const QString&,
                                                const QString& Field, const QString& Format)
{
    if (Field == u"AMOUNT")
        return TDataAnswer::RTF(AmountStrF(Format));
    if (Field == u"VATAMOUNT")
        return TDataAnswer::RTF(VatStrF(Format));
    if (TDataAnswer A; kr::breakdown::FigureField(Field, Format, FTime, FUnits, FLumpSum, A))
        return A;
    if (Field == u"VATRATEIFMULTI")
        return TDataAnswer::Plain(QStringLiteral("various rates"));
    return TDataAnswer();
}

// Summarily assessed costs

const TkrClassInfo& TBreakdownSAC::StaticClass() { return kr::ClassInfoFor<TBreakdownSAC, TkrObj>("TBreakdownSAC"); }
const TkrClassInfo& TBreakdownSAC::ClassType() const { return StaticClass(); }

// The base takes the parent first, and only then can ResetCounsel look up the owners for the bill.
TBreakdownSAC::TBreakdownSAC(TGridObject* aParent) : TkrObj(aParent) { ResetCounsel(); }

// Makes one slot for each of the bill's counsel, so three counsel give the indexes 0 to 2. With no
// bill above, or no counsel, there are no slots and AddCounsel adds nothing.
void TBreakdownSAC::ResetCounsel()
{
    const auto* Bill = Above<TBill>(this);
    const size_t N = Bill && Bill->Counsel() ? static_cast<size_t>(Bill->Counsel()->Count()) : 0;
    FCounselAmount.assign(N, Currency());
    FCounselVat.assign(N, Currency());
}

// The amount is kept twice, in the total and beside the number of its fee. ProfitForFee relies on
// the two agreeing, so profit may be added only through here.
void TBreakdownSAC::AddProfit(Currency Amount, Currency Vat, int32_t Fee)
{
    FProfit += Amount;
    FProfitVat += Vat;
    FProfitOfFee.emplace_back(Fee, Amount);
}

void TBreakdownSAC::AddDisbs(Currency Amount, Currency Vat)
{
    FDisbs += Amount;
    FDisbsVat += Vat;
}

// An index without a slot is passed over, and its fee then appears neither in the counsel total
// nor in its VAT.
void TBreakdownSAC::AddCounsel(int32_t CA, Currency Fee, Currency Vat)
{
    if (CA < 0 || static_cast<size_t>(CA) >= FCounselAmount.size())
        return;
    FCounselAmount[static_cast<size_t>(CA)] += Fee;
    FCounselVat[static_cast<size_t>(CA)] += Vat;
}

Currency TBreakdownSAC::CounselAmount(int32_t CA) const
{
    return CA < 0 || static_cast<size_t>(CA) >= FCounselAmount.size() ? Currency()
                                                                       : FCounselAmount[static_cast<size_t>(CA)];
}

Currency TBreakdownSAC::Counsel() const
{
    Currency Sum;
    for (Currency Fee : FCounselAmount)
        Sum += Fee;
    return Sum;
}

Currency TBreakdownSAC::CounselVat() const
{
    Currency Sum;
    for (Currency Vat : FCounselVat)
        Sum += Vat;
    return Sum;
}

// Adds the summarily assessed profit and counsel's fees to the sums that bear success fees.
// CalculateItems calls it after the work sections and only when the document claims a success fee
// on these costs. A part of any other class is left as it is.
void TBreakdownSAC::AddForSF(TExportingPart* BP) const
{
    if (!dynamic_cast<TBreakdownPart*>(BP))
        return;
    BP->SetProfitForSuccessFee(BP->ProfitForSuccessFee() + ProfitForFee(BP->SuccessFeeAssignment()));
    // The slot number is also the counsel's number in the part, so the vector's order must stay
    // that of the bill's counsel.
    for (size_t CA = 0; CA < FCounselAmount.size(); ++CA)
        if (!FCounselAmount[CA].IsZero())
            BP->IncCounselSF(FCounselAmount[CA], static_cast<int32_t>(CA));
}

// Starts from the whole profit and takes off what belongs to other fees. With 100 under fee 0 and
// 40 under fee 1, fee 0 gets 140 less 40, which is 100; a negative fee number takes nothing off
// and gets all 140.
Currency TBreakdownSAC::ProfitForFee(int32_t Fee) const
{
    Currency Profit = FProfit;
    if (Fee >= 0)
        for (const auto& [Of, Amount] : FProfitOfFee)
            if (Of != Fee)
                Profit -= Amount;
    return Profit;
}

// VAT is left out of the test, so VAT with no net amount beside it does not count as a claim.
bool TBreakdownSAC::SACClaimed() const { return !FProfit.IsZero() || !Counsel().IsZero() || !FDisbs.IsZero(); }

// The slots are made again and not just zeroed, so they follow any change in the number of the
// bill's counsel.
void TBreakdownSAC::Clear()
{
    FProfit = FProfitVat = FDisbs = FDisbsVat = Currency();
    FProfitOfFee.clear();
    ResetCounsel();
}

QString TBreakdownSAC::ProfitStrF(const QString& Format) const { return FormatMoneyPattern(FProfit, Format, 0); }
QString TBreakdownSAC::ProfitVatStrF(const QString& Format) const { return FormatMoneyPattern(FProfitVat, Format, 0); }
QString TBreakdownSAC::DisbsStrF(const QString& Format) const { return FormatMoneyPattern(FDisbs, Format, 0); }
QString TBreakdownSAC::DisbsVatStrF(const QString& Format) const { return FormatMoneyPattern(FDisbsVat, Format, 0); }
QString TBreakdownSAC::CounselStrF(const QString& Format) const { return FormatMoneyPattern(Counsel(), Format, 0); }
QString TBreakdownSAC::CounselVatStrF(const QString& Format) const
{
    return FormatMoneyPattern(CounselVat(), Format, 0);
}

TDataAnswer TBreakdownSAC::TranslateDataObj(TExportingTemplate*, const QString&, const QString&, const QString&,
                                            const QString& Field, const QString& Format)
{
    using TText = QString (TBreakdownSAC::*)(const QString&) const;
    // Pairs a field's name with the method that words it. A new field needs one row here and a
    // method taking the format alone.
    struct TField
    {
        const char16_t* Name;
        TText Text;
    };
    static constexpr TField Fields[] = {
        {u"COUNSEL", &TBreakdownSAC::CounselStrF}, {u"COUNSELVAT", &TBreakdownSAC::CounselVatStrF},
        {u"DISBS", &TBreakdownSAC::DisbsStrF},     {u"DISBSVAT", &TBreakdownSAC::DisbsVatStrF},
        {u"PROFIT", &TBreakdownSAC::ProfitStrF},   {u"PROFITVAT", &TBreakdownSAC::ProfitVatStrF},
    };
    for (const TField& F : Fields)
        if (Field == QStringView(F.Name))
            return TDataAnswer::RTF((this->*F.Text)(Format));
    return TDataAnswer();
}

// Lines

const TkrClassInfo& TBreakdownSchItem::StaticClass()
{
    return kr::ClassInfoFor<TBreakdownSchItem, TExportingSchItem>("TBreakdownSchItem");
}
const TkrClassInfo& TBreakdownSchItem::ClassType() const { return StaticClass(); }
TExportingPart* TBreakdownSchItem::ExportingPart() const { return PartAbove(this); }

TBreakdownSchItem::TBreakdownSchItem(TGridObject* aParent, int32_t aNaturalOrder, TGridList* aParentList,
                                     TkrDataType DT)
    : TExportingSchItem(aParent, aNaturalOrder, aParentList, DT)
{
}

// Narrows the base match by VAT rate. A line at 20 refuses an attendance whose bill part is at
// 17.5, which keeps work at different rates off one line.
bool TBreakdownSchItem::CompareAttendances(TkrDataType DT, TGridObject* A, bool SchRates)
{
    if (!TExportingSchItem::CompareAttendances(DT, A, SchRates))
        return false;
    Currency Rate;
    // The order of the tests matters: Rate has a meaning only once PartVatRate has returned true.
    // Work that is no attendance, or whose part gives no rate, keeps the base's answer.
    return !kr::OwnerCast<TAttendance>(A) || !PartVatRate(A, Rate) || Rate == VATRate();
}

bool TBreakdownSchItem::CompareRoutines(TkrDataType DT, TGridObject* R, TRateClass RC, bool SchRates)
{
    if (!TExportingSchItem::CompareRoutines(DT, R, RC, SchRates))
        return false;
    // A routine kept as an attendance is not narrowed.
    Currency Rate;
    return !kr::OwnerCast<TRoutine>(R) || !PartVatRate(R, Rate) || Rate == VATRate();
}

// Counsel's attendances keep their amount in the counsel figure but print in the profit column.
// SetPrintedAmount makes the same choice when it writes, and the two must stay in step.
QString TBreakdownSchItem::ProfitStrF(const QString& Format, int Padding) const
{
    if (WorkType() == ewtCounselAtts)
        return CounselStrF(Format, Padding);
    return TExportingSchItem::ProfitStrF(Format, Padding);
}

QString TBreakdownSchItem::RateClassIfMulti(const QString&) const
{
    // Asked of the list the line is in: a party routine line carries a data
    // type of no party kind, and is still in one of its party's lists.
    bool Multi = false;
    // The party is looked for first, because a party itself stands inside a section and the
    // section would answer false for it. KindOf gives -1 for a line in none of the party's lists,
    // which the test on Kind turns away before the cast.
    if (auto* Party = Above<TBreakdownPartySchItem>(this)) {
        const int Kind = Party->KindOf(this);
        Multi = Kind >= 0 && Party->HasMultipleRatesClassesIn(static_cast<TBreakdownPartyList>(Kind));
    } else if (auto* Section = Above<TBreakdownSection>(this)) {
        Multi = Section->HasMultipleRatesClasses();
    }
    return Multi ? RateClassStr() : QString();
}

TDataAnswer TBreakdownSchItem::TranslateDataObj(TExportingTemplate* T, const QString& PreText,
                                                const QString& PostText, const QString& Obj, const QString& Field,
                                                const QString& Format)
{
    if (Field == u"RATECLASSIFMULTI")
        return TDataAnswer::RTF(RateClassIfMulti(Format));
    return TExportingSchItem::TranslateDataObj(T, PreText, PostText, Obj, Field, Format);
}

const TkrClassInfo& TBreakdownPartySchItem::StaticClass()
{
    return kr::ClassInfoFor<TBreakdownPartySchItem, TExportingSchItem>("TBreakdownPartySchItem");
}
const TkrClassInfo& TBreakdownPartySchItem::ClassType() const { return StaticClass(); }
TExportingPart* TBreakdownPartySchItem::ExportingPart() const { return PartAbove(this); }

// The party is the parent of its lists and of its accumulators, so lines can find their party by
// walking up from themselves.
TBreakdownPartySchItem::TBreakdownPartySchItem(TGridObject* aParent, int32_t aNaturalOrder, TGridList* aParentList,
                                               TkrDataType DT)
    : TExportingSchItem(aParent, aNaturalOrder, aParentList, DT), TBreakdownSingleKinds(this)
{
    for (auto& L : FLists)
        L = std::make_unique<TExportingList>(this);
}

TBreakdownPartySchItem::~TBreakdownPartySchItem() = default;

// Types without a list of their own give null. One such type is dtPartyWorkROutines, which merged
// routine lines carry, so callers must test the result.
TExportingList* TBreakdownPartySchItem::ListOfType(TkrDataType DT) const
{
    switch (DT) {
    case dtPartyWorkAtts: return Attendances();
    case dtPartyWorkLongTCs: return LongTCs();
    case dtPartyWorkMisc: return MiscAtts();
    case dtPartyWorkTC: return TelephoneCalls();
    case dtPartyWorkLO: return LettersOut();
    case dtPartyWorkEO: return EmailsOut();
    case dtPartyWorkLI: return LettersIn();
    case dtPartyWorkrLO: return RoutineLettersOut();
    case dtPartyWorkLongLOs: return LongLOs();
    case dtPartyWorkLongEOs: return LongEOs();
    case dtPartyWorkLongLIs: return LongLIs();
    case dtPartyWorkPrep: return Prep();
    default: return nullptr;
    }
}

// Searches the lists for the line itself and ignores its data type. The index found can be cast
// straight to TBreakdownPartyList; -1 means the line is in none of them.
int TBreakdownPartySchItem::KindOf(const TGridItem* Line) const
{
    for (int k = 0; k < BreakdownPartyListCount; ++k)
        if (FLists[static_cast<size_t>(k)]->IndexOf(Line) >= 0)
            return k;
    return -1;
}

// Adds up all the party's lines, once into the party's totals and once into the accumulator of
// their kind. The first serve the section, the second the layout that prints one row a kind.
void TBreakdownPartySchItem::Calculate()
{
    FProfit = FVATAmount = FAmountForSF = Currency();
    SetTime(0);
    SetLumpSum(Currency());
    FUnits = 0;
    ClearSingles();
    int32_t Minutes = 0;
    for (const TBreakdownPartyList Kind : CalcOrder) {
        TExportingList& L = *List(Kind);
        for (int i = 0; i < L.Count(); ++i) {
            TExportingSchItem* Line = LineAt(L, i);
            if (!Line)
                continue;
            Line->Calculate();
            FProfit += Line->Profit();
            // A routine counts for the success fee whatever its work type; a line of another kind
            // counts only as profit work, which keeps counsel's attendances out.
            if (IsRoutineKind(Kind) || Line->WorkType() == ewtProfit)
                FAmountForSF += Line->Profit();
            // Items go straight to the field, while minutes gather in a local and are stored once
            // the loops are done.
            if (Line->CalcType() == rccUnitary)
                FUnits = kr::CheckedAdd32(FUnits, Line->Time(), QStringLiteral("the items of a party's work"));
            else
                Minutes = kr::CheckedAdd32(Minutes, Line->Time(), QStringLiteral("the minutes of a party's work"));
            SetLumpSum(LumpSum() + Line->LumpSum());
            FVATAmount += Line->VATAmount();
            Single(Kind)->AddLine(*Line);
        }
    }
    SetTime(Minutes);
}

// Each kind is sorted within its own list; the order of the kinds among themselves comes from the
// constant orders above.
void TBreakdownPartySchItem::Sort()
{
    for (auto& L : FLists)
        L->StableSort([](TGridItem* A, TGridItem* B) {
            auto* LA = dynamic_cast<TExportingSchItem*>(A);
            auto* LB = dynamic_cast<TExportingSchItem*>(B);
            return LA && LB ? kr::breakdown::CompareLines(*LA, *LB) : 0;
        });
}

// Goes from the last printed kind to the first and stops at a list that has lines. With long
// telephone calls and letters in both present, the answer is the letters in. Null means the party
// has no lines.
TExportingList* TBreakdownPartySchItem::LastList() const
{
    for (auto It = std::rbegin(PrintOrder); It != std::rend(PrintOrder); ++It)
        if (List(*It)->Count() > 0)
            return List(*It);
    return nullptr;
}

// A data type that has no list here answers false.
bool TBreakdownPartySchItem::HasMultipleRatesClasses(TkrDataType DT) const
{
    const TExportingList* L = ListOfType(DT);
    return L && kr::breakdown::ListHasMultipleRateClasses(*L);
}

bool TBreakdownPartySchItem::HasMultipleRatesClassesIn(TBreakdownPartyList Which) const
{
    return kr::breakdown::ListHasMultipleRateClasses(*List(Which));
}

bool TBreakdownPartySchItem::AnalyseVat(Currency V) const
{
    for (const TBreakdownPartyList Kind : CalcOrder)
        if (kr::breakdown::ListAnalyseVat(*List(Kind), V))
            return true;
    return false;
}

TDataAnswer TBreakdownPartySchItem::TranslateDataObj(TExportingTemplate*, const QString&, const QString&,
                                                     const QString&, const QString& Field, const QString&)
{
    if (Field == u"PARTYNAME")
        return TDataAnswer::Plain(FPartyName);
    return TDataAnswer();
}

// Breakdown part

const TkrClassInfo& TBreakdownPart::StaticClass()
{
    return kr::ClassInfoFor<TBreakdownPart, TExportingPart>("TBreakdownPart");
}
const TkrClassInfo& TBreakdownPart::ClassType() const { return StaticClass(); }

// Makes the sections, the summarily assessed costs and the merged lists up front, so the
// calculation can use them without testing for null.
TBreakdownPart::TBreakdownPart(TGridObject* aParent) : TExportingPart(aParent), TBreakdownSingleKinds(this)
{
    // The place in the array is the section's kind, and Section looks it up by that number.
    for (int i = 0; i < BreakdownSectionCount; ++i)
        FSections[static_cast<size_t>(i)] = std::make_unique<TBreakdownSection>(this, static_cast<TBreakdownSectionType>(i));
    FSAC = std::make_unique<TBreakdownSAC>(this);
    for (auto& L : FByCat)
        L = std::make_unique<TExportingList>(this);
}

TBreakdownPart::~TBreakdownPart() = default;

TBreakdownSection* TBreakdownPart::Section(TBreakdownSectionType Kind) const
{
    // A kind past the end gives null; the callers here that dereference the result at once pass
    // kinds that have a section.
    return Kind < BreakdownSectionCount ? FSections[Kind].get() : nullptr;
}

namespace {

// The work sections in the order the part works them.
constexpr TBreakdownSectionType WorkSections[] = {
    bsHearingsWithoutCounsel, bsHearingsWithCounsel, bsConferencesWithoutCounsel, bsConferencesWithCounsel,
    bsAdvocatesMeetings,      bsOtherProcSteps,      bsDocuments,                 bsTW,
    bsCosts,                  bsPartyWork,           bsPartyWorkBeforeProc,       bsPartyWorkAfterProc,
    bsPartyWorkAfterDocs,     bsPartyWorkAfterTW,    bsPartyWorkAfterWorkDone,    bsPartyWorkAfterDisbs,
    bsPartyWorkAfterSF,       bsPartyWorkAfterCosts,
};

// A party line's lists in the order they merge, with the data type a new
// merged line takes.
struct TMergeKind
{
    TBreakdownPartyList Which;
    TkrDataType DT;
};
// MergePartySection runs through this table for each party. A kind left out would never reach the
// merged lists, and one entered twice would be counted double. The routine kinds share one data
// type, so a merged line's type does not tell which of those lists it is in.
constexpr TMergeKind MergeKinds[] = {
    {bplAttendances, dtPartyWorkAtts},          {bplLongTCs, dtPartyWorkLongTCs},
    {bplLongLOs, dtPartyWorkLongLOs},           {bplLongEOs, dtPartyWorkLongEOs},
    {bplLongLIs, dtPartyWorkLongLIs},           {bplPrep, dtPartyWorkPrep},
    {bplTelephoneCalls, dtPartyWorkROutines},   {bplLettersOut, dtPartyWorkROutines},
    {bplRoutineLettersOut, dtPartyWorkROutines}, {bplLettersIn, dtPartyWorkROutines},
    {bplEmailsOut, dtPartyWorkROutines},        {bplMiscAtts, dtPartyWorkMisc},
};

// The by-category lists that are sorted; the rest keep the order their
// lines were made in.
constexpr TBreakdownPartyList SortedByCat[] = {bplAttendances, bplEmailsOut,    bplTelephoneCalls, bplLettersIn,
                                               bplLettersOut,  bplRoutineLettersOut, bplMiscAtts,   bplLongTCs};

int CompareLineItems(TGridItem* A, TGridItem* B)
{
    auto* LA = dynamic_cast<TExportingSchItem*>(A);
    auto* LB = dynamic_cast<TExportingSchItem*>(B);
    return LA && LB ? kr::breakdown::CompareLines(*LA, *LB) : 0;
}

const TExportingSolicitorSuccessFee* SolicitorFee(const TGridList& Fees, int i)
{
    return dynamic_cast<const TExportingSolicitorSuccessFee*>(Fees.GetItem(i));
}

// Some solicitor's success fee of the list in effect, on costs or not.
bool FeeInEffect(const TGridList& Fees, bool OnCosts)
{
    for (int i = 0; i < Fees.Count(); ++i)
        if (const auto* Fee = SolicitorFee(Fees, i); Fee && Fee->SFEffective() && Fee->Costs() == OnCosts)
            return true;
    return false;
}

// Where the part has no costs or no such fee, the answer is a lump sum of profit, which sends the
// item to the costs section and not to the disbursements.
TCDFeeType CDFeeTypeOf(TGridObject* Pt)
{
    auto* Part = kr::OwnerCast<TPart>(Pt);
    return Part && Part->Costs() && Part->Costs()->CDFee() ? Part->Costs()->CDFee()->FeeType() : cfLumpSumProfit;
}

} // namespace

// Moves the disbursements held by the success fee lines into the other disbursements. They leave
// the fee lines, so a second call finds nothing there and adds nothing twice.
void TBreakdownPart::AdjustSFDisbs()
{
    TExportingList* Target = OtherDisbs()->Items();
    for (int i = 0; i < SuccessFees()->Count(); ++i) {
        auto* Fee = dynamic_cast<TExportingSuccessFeeLine*>(SuccessFees()->GetItem(i));
        TGridList* Disbs = Fee ? Fee->SuccessFeeDisbursements() : nullptr;
        if (!Disbs)
            continue;
        // Takes the first line until none is left, because each removal shifts the rest; an index
        // counting up would skip every second line.
        while (Disbs->Count() > 0) {
            TGridItem* Line = Disbs->GetItem(0);
            // The line goes into Target next, so it has to outlive its removal from the fee's
            // list.
            Disbs->Delete(Line, false);
            Target->Add(Line, -1);
        }
    }
    // The section's sums do not follow its list by themselves, so they are worked again with the
    // moved lines included.
    OtherDisbs()->Calculate();
}

// Only ever raises the flag, so CalculateItems lowers it first. A rate that varies over the part
// settles the matter without looking at the lines.
void TBreakdownPart::AnalyseVat()
{
    if (VaryingVatRate()) {
        FMultipleVatRates = true;
        return;
    }
    Currency Seen = Currency::FromPounds(-1);
    for (TBreakdownSectionType Kind : WorkSections)
        if (Section(Kind)->AnalyseVat(Seen)) {
            FMultipleVatRates = true;
            return;
        }
}

// The order of the steps carries the result: the VAT question first, then the work sections, the
// merged lines, the engine's figures, the disbursements, and last the sorting.
void TBreakdownPart::CalculateItems()
{
    FMultipleVatRates = false;
    // Must come before the loop, where the flag decides whether VAT is summed section by section
    // or worked once on the whole.
    AnalyseVat();
    ClearSingles();
    // The merged lines are made again by every calculation, so a second
    // calculation does not count the party work twice.
    for (auto& L : FByCat)
        L->Clear();
    const TExportingDocument* Doc = ExportingDocument();
    for (TBreakdownSectionType Kind : WorkSections) {
        TBreakdownSection& S = *Section(Kind);
        S.Calculate();
        SetTotalProfitIP(TotalProfitIP() + S.Amount());
        if (FMultipleVatRates)
            SetTotalProfitIPVat(TotalProfitIPVat() + S.Vat());
        // Profit on the costs section is kept apart from the rest, and counts for a success fee
        // only if the document claims one on the costs of assessment.
        if (Kind == bsCosts) {
            if (Doc && Doc->SuccessFeeOnCostsOfAssessment())
                SetCostsProfitForSuccessFee(CostsProfitForSuccessFee() + S.AmountForSF());
        } else {
            SetProfitForSuccessFee(ProfitForSuccessFee() + S.AmountForSF());
        }
        if (S.IsParty()) {
            CombineSingles(S);
            MergePartySection(S);
        }
    }
    if (Doc && Doc->SuccessFeeOnSAS())
        FSAC->AddForSF(this);
    // At one rate the VAT is worked once on the total, as rounding it piece by piece would drift.
    // Three sections of 1.67 at 20 per cent would give 0.33 each, 0.99 in all, where the total of
    // 5.01 gives 1.00. A negative rate counts as zero.
    if (!FMultipleVatRates) {
        const Currency Rate = VatRate() < Currency() ? Currency() : VatRate();
        SetTotalProfitIPVat(RoundMoney(kr::VatAtRate(TotalProfitIP(), Rate)));
    }
    // MergeLine gathers only time and lump sums, so the merged lines get their amounts here.
    // TakeEngineFigures reads them next.
    for (auto& L : FByCat)
        for (int i = 0; i < L->Count(); ++i)
            if (TExportingSchItem* Line = LineAt(*L, i))
                Line->Calculate();
    // Has to follow the sections and the merged lines, whose amounts it reads and may adjust.
    // Calculating a work section again afterwards would put its own sum back in place of the
    // adjusted one.
    TakeEngineFigures();
    // Every counsel of a breakdown is junior counsel.
    TBreakdownSection& Counsel = *CounselFees();
    // The disbursement sections are calculated apart from the loop, since their sums belong to
    // other totals than the profit.
    Counsel.Calculate();
    SetTotalJuniorCounselIP(TotalJuniorCounselIP() + Counsel.Amount() + CounselSFAmount());
    SetTotalJuniorCounselIPVat(TotalJuniorCounselIPVat() + Counsel.Vat() + CounselSFVat());
    if (Counsel.HasBlankDisbs())
        SetBlankJuniorCounselIP(true);
    TBreakdownSection& Experts = *ExpertFees();
    Experts.Calculate();
    SetTotalExpertIP(TotalExpertIP() + Experts.Amount());
    SetTotalExpertIPVat(TotalExpertIPVat() + Experts.Vat());
    if (Experts.HasBlankDisbs())
        SetBlankTotalExpertIP(true);
    // Both sections go into the one total of other disbursements, and a blank line in either marks
    // it.
    for (TBreakdownSection* Other : {OtherDisbs(), SFDisbs()}) {
        Other->Calculate();
        SetTotalOtherDisbsIP(TotalOtherDisbsIP() + Other->Amount());
        SetTotalOtherDisbsIPVat(TotalOtherDisbsIPVat() + Other->Vat());
        if (Other->HasBlankDisbs())
            SetBlankOtherDisbsIP(true);
    }
    Sort();
}

void TBreakdownSchItem::SetPrintedAmount(Currency Value)
{
    (WorkType() == ewtCounselAtts ? FCounsel : FProfit) = Value;
}

namespace {

// A row of profit costs as the breakdown's layout prints it.
struct TPrintedRow
{
    // Get and Set hold bare pointers to lines, accumulators or sections, so a row is good only
    // while those exist. The vector of rows lives no longer than one call of TakeEngineFigures.
    std::function<Currency()> Get;
    std::function<void(Currency)> Set;
};

// A null list adds no rows, as the loop's condition tests for it.
void AddLineRows(TExportingList* List, std::vector<TPrintedRow>& Rows)
{
    for (int i = 0; List && i < List->Count(); ++i)
        if (auto* Line = dynamic_cast<TBreakdownSchItem*>(List->GetItem(i)))
            Rows.push_back({[Line] { return Line->PrintedAmount(); }, [Line](Currency C) { Line->SetPrintedAmount(C); }});
}

// A kind without work prints no row, so it must not be offered as a place for the odd pence
// either.
void AddSingleRow(TBreakdownSinglePartyItem* Single, std::vector<TPrintedRow>& Rows)
{
    if (Single && Single->HasWork())
        Rows.push_back({[Single] { return Single->Amount(); }, [Single](Currency C) { Single->SetAmount(C); }});
}

// Counts the lines behind the section's amount, which sets how far rounding may part the two sums.
// For a party the lines in all its lists count, and not the party as one.
int64_t LinesOf(const TBreakdownSection& S)
{
    int64_t Lines = 0;
    for (int i = 0; i < S.Items()->Count(); ++i) {
        auto* Party = S.IsParty() ? dynamic_cast<TBreakdownPartySchItem*>(S.Items()->GetItem(i)) : nullptr;
        if (!Party) {
            ++Lines;
            continue;
        }
        for (int k = 0; k < BreakdownPartyListCount; ++k)
            Lines += Party->List(TBreakdownPartyList(k))->Count();
    }
    return Lines;
}

} // namespace

// Puts the engine's billed profit in place of the part's own, and spreads any odd pence so that
// the printed rows still add up to it. Two tests come first: that both sides hold the same work,
// and that rounding alone explains the difference. Failing either, the part keeps its own totals
// and FTookEngine stays false.
void TBreakdownPart::TakeEngineFigures()
{
    FTookEngine = false;
    FHasEngineWork = false;
    auto* Schedules = Above<TBreakdownSchedules>(this);
    const auto* Breakdown = Above<TBreakdown>(this);
    if (!Schedules || !Breakdown || !Schedules->EngineWorkOf(this, FEngineWork))
        return;
    // Says only that the engine has figures for this part; whether they were used is told by
    // FTookEngine at the end.
    FHasEngineWork = true;
    // The rows as the layout prints them (their amounts alone: the VAT,
    // at one rate or several, is printed for the part). Work at several
    // VAT rates is merged a line a rate, whose amounts round apart from the
    // bill's rows as much as at one rate.
    const bool Parties = Breakdown->ShowParties();
    const bool Categories = Breakdown->ShowCategories();
    std::vector<TPrintedRow> Rows;
    int64_t Lines = 0;
    for (TBreakdownSectionType Kind : WorkSections) {
        TBreakdownSection& S = *Section(Kind);
        // Counted for every section, party sections shown merged included, because the allowance
        // below is for all the lines behind the total.
        Lines += LinesOf(S);
        if (!S.IsParty()) {
            if (!S.HasWork())
                continue;
            // With categories shown each line is a row; without them the section's sum is the only
            // row. S names a section the part owns, so the captured reference stays good after
            // this turn of the loop.
            if (Categories)
                AddLineRows(S.Items(), Rows);
            else
                Rows.push_back({[&S] { return S.Amount(); }, [&S](Currency C) { S.SetAmount(C); }});
            continue;
        }
        // When the parties are shown merged, their rows come from the part's own lists or
        // accumulators after the loop. Adding them here too would count the work twice.
        if (!Parties)
            continue;
        for (int i = 0; i < S.Items()->Count(); ++i)
            if (auto* Party = dynamic_cast<TBreakdownPartySchItem*>(S.Items()->GetItem(i)))
                for (int k = 0; k < BreakdownPartyListCount; ++k) {
                    const auto Which = TBreakdownPartyList(k);
                    if (Categories)
                        AddLineRows(Party->List(Which), Rows);
                    else
                        AddSingleRow(Party->Single(Which), Rows);
                }
    }
    if (!Parties)
        for (int k = 0; k < BreakdownPartyListCount; ++k) {
            const auto Which = TBreakdownPartyList(k);
            if (Categories)
                AddLineRows(SingleByCat(Which), Rows);
            else
                AddSingleRow(Single(Which), Rows);
        }
    // Without lines there is nothing to compare, and without rows no place for a difference to go.
    if (Lines == 0 || Rows.empty())
        return;
    // The same work: the part's exact sums are the engine's, within a
    // penny a line (a line here joins items of the same rate, which the
    // engine keeps each to four decimals; counsel's attendances, which the
    // part counts as its profit, the bill rounds to the penny).
    if (!kr::WithinLineRounding(FEngineWork.Exact + FEngineWork.CounselAtts, TotalProfitIP(), Lines,
                                Currency::FromPence(1)))
        return;
    const Currency Profit = FEngineWork.Billed;
    Currency Own;
    // Sums the rows as they will print, each rounded first, and not the exact total. Three rows of
    // 33.334 make 99.99 here although their exact sum is 100.002.
    for (const TPrintedRow& R : Rows)
        Own += RoundMoney(R.Get());
    // Rounding alone parts them: the bill's rounding of each of its rows,
    // and the layout's of each of its.
    if (!kr::WithinLineRounding(Profit, Own, int64_t(Rows.size()) + FEngineWork.Rows, Currency::FromPence(1)))
        return;
    std::vector<kr::TPenceRow> Sizes;
    for (const TPrintedRow& R : Rows) {
        // The row is rounded in place before its size is read, so the choice of row and the later
        // correction both work on the printed amount.
        R.Set(RoundMoney(R.Get()));
        Sizes.push_back({R.Get(), true, false});
    }
    const int Into = kr::RowForEnginePence(Sizes, false);
    // No row can take the difference. If there is none to take, the engine's totals still go in;
    // otherwise the part keeps its own.
    if (Into < 0 && Own != Profit)
        return;
    // The chosen row takes the whole difference. With rows of 33.33 three times over and 100.00
    // billed, it gets 0.01 and prints 33.34.
    if (Into >= 0)
        Rows[size_t(Into)].Set(Rows[size_t(Into)].Get() + (Profit - Own));
    // From here the printed rows sum exactly to the part's profit. The VAT is replaced along with
    // it, so both figures come from the engine.
    SetTotalProfitIP(Profit);
    SetTotalProfitIPVat(FEngineWork.BilledVat);
    FTookEngine = true;
}

// Without claim limits from the schedules, or when no limit is asked for, the base does all the
// work. Otherwise the totals are first made without a limit and then reduced by what the limits
// take off.
void TBreakdownPart::DoCalculatePartTotals(bool DoLimitation)
{
    auto* Schedules = Above<TBreakdownSchedules>(this);
    const TClaimLimits* Limits = DoLimitation && Schedules ? Schedules->ClaimLimits() : nullptr;
    if (!Limits) {
        TExportingPart::DoCalculatePartTotals(DoLimitation);
        return;
    }
    // The base is told to apply no limit, since the reductions gathered below would otherwise come
    // off a second time.
    TExportingPart::DoCalculatePartTotals(false);
    // A limit stated for one bill part never reaches the work of another
    // that shares this part; the shares of a fee are cut by the limits of
    // the parts they come from, wherever their line is printed.
    // (A cut its share alone takes shows on the line's part.)
    Currency Off, OffVat;
    bool Limited = Schedules->LimitsOff(this, Off, OffVat);
    for (int i = 0; i < SuccessFees()->Count(); ++i) {
        auto* Line = dynamic_cast<const TExportingSuccessFeeAmounts*>(SuccessFees()->GetItem(i));
        auto* Claimed = dynamic_cast<const TBreakdownClaimedFee*>(Line);
        // A limit that leaves the fee whole may still change its VAT (the
        // part's VAT worked afresh on what the limit leaves it).
        if (!Line || !Claimed ||
            (Line->SFAmount() == Claimed->LimitedFigures().Fee && Line->SFVat() == Claimed->LimitedFigures().VAT))
            continue;
        // Gathers what the limit took from this fee. A fee of 500 limited to 400 adds 100 to Off;
        // a fee left whole whose VAT falls from 100 to 80 adds nothing to Off and 20 to OffVat.
        Off += Line->SFAmount() - Claimed->LimitedFigures().Fee;
        OffVat += Line->SFVat() - Claimed->LimitedFigures().VAT;
        Limited = true;
    }
    kr::SetLimitedTotals(*this, Limited, Off, OffVat);
}

// Fills the merged lists again from the party sections as they stand. They are emptied first, so
// calling it again does not double the time on the lines.
void TBreakdownPart::MergePartySections()
{
    for (auto& L : FByCat)
        L->Clear();
    for (TBreakdownSectionType Kind : WorkSections)
        if (Section(Kind)->IsParty())
            MergePartySection(*Section(Kind));
}

void TBreakdownPart::MergePartySection(const TBreakdownSection& S)
{
    TExportingList& Parties = *S.Items();
    for (int p = 0; p < Parties.Count(); ++p) {
        auto* Party = dynamic_cast<TBreakdownPartySchItem*>(Parties.GetItem(p));
        if (!Party)
            continue;
        for (const TMergeKind& K : MergeKinds) {
            TExportingList& From = *Party->List(K.Which);
            for (int i = 0; i < From.Count(); ++i)
                if (const TExportingSchItem* Line = LineAt(From, i))
                    MergeLine(K.Which, *Line);
        }
    }
}

// Adds a line to the merged line with the same rate, rate class, VAT rate and category name, or
// makes one if there is none. Two parties with 30 minutes each at the same rates end up as one
// line of 60 minutes.
void TBreakdownPart::MergeLine(TBreakdownPartyList Which, const TExportingSchItem& Line)
{
    TExportingList& Target = *FByCat[Which];
    TExportingSchItem* Into = nullptr;
    for (int i = 0; i < Target.Count() && !Into; ++i)
        if (TExportingSchItem* L = LineAt(Target, i); L && L->Rate() == Line.Rate()
                                                      && L->RateClass() == Line.RateClass()
                                                      && L->VATRate() == Line.VATRate()
                                                      && SameStrings(L->CategoryName(), Line.CategoryName(), false))
            Into = L;
    if (!Into) {
        // The table gives the type for the kind; the value set here is what the routine kinds
        // would get anyway.
        TkrDataType DT = dtPartyWorkROutines;
        for (const TMergeKind& K : MergeKinds)
            if (K.Which == Which)
                DT = K.DT;
        TExportingDocument* Doc = ExportingDocument();
        // The new line takes its descriptive fields from the first line merged into it, and starts
        // without time or lump sum so that the additions below count that first line once.
        auto New = std::make_unique<TBreakdownSchItem>(this, Doc ? Doc->NextConsecutiveNumber() : 0, &Target, DT);
        New->SetCategoryName(Line.CategoryName());
        New->SetCategoryOrder(Line.CategoryOrder());
        New->SetRate(Line.Rate());
        New->SetCalcType(Line.CalcType());
        New->SetRateClass(Line.RateClass());
        New->SetVATRate(Line.VATRate());
        // The list takes over the line, and Into is from then on a plain pointer to something the
        // list owns.
        Into = Target.Append(std::move(New));
    }
    Into->SetTime(kr::CheckedAdd32(Into->Time(), Line.Time(), QStringLiteral("the minutes of merged party work")));
    Into->SetLumpSum(Into->LumpSum() + Line.LumpSum());
}

bool TBreakdownPart::HasCostsSF() const { return FeeInEffect(*SuccessFees(), true); }

// Looks from the end of the disbursements back to counsel's fees and gives the first list that has
// something in it. If only experts and counsel have fees, that is the experts' list. Null means
// the part has no disbursements.
TGridList* TBreakdownPart::LastDisbsList() const
{
    for (TBreakdownSection* S : {SFDisbs(), OtherDisbs(), ExpertFees()})
        if (S->HasWork())
            return S->Items();
    if (CounselsSuccessFees()->Count() > 0)
        return CounselsSuccessFees();
    if (CounselFees()->HasWork())
        return CounselFees()->Items();
    return nullptr;
}

// Finds where the profit costs end by asking the sections from the last to the first. The result
// may be a list of lines, the success fees or the breakdown itself, so a caller must compare it as
// an object and not assume a list.
TGridObject* TBreakdownPart::LastProfitList() const
{
    auto* Breakdown = Above<TBreakdown>(this);
    // A party section's answer: its last party's last list, or the
    // breakdown when the parties are shown merged.
    const auto Party = [Breakdown](const TBreakdownSection* S) -> TGridObject* {
        if (!Breakdown)
            return nullptr;
        TExportingList& Items = *S->Items();
        // Runs backwards past parties without work, so an empty last party does not hide the one
        // before it.
        for (int i = Items.Count() - 1; i >= 0; --i)
            if (auto* P = dynamic_cast<TBreakdownPartySchItem*>(Items.GetItem(i)); P && P->HasWork())
                return Breakdown->ShowParties() ? static_cast<TGridObject*>(P->LastList())
                                                : static_cast<TGridObject*>(Breakdown);
        return nullptr;
    };
    const auto Plain = [](const TBreakdownSection* S) -> TGridObject* { return S->HasWork() ? S->Items() : nullptr; };
    if (TGridObject* L = Party(PartyWorkAfterCosts()))
        return L;
    // A fee on the costs stands after the costs section, so it is asked about before that section;
    // a fee on the other work comes further down, ahead of the party work that follows the
    // disbursements.
    if (FeeInEffect(*SuccessFees(), true))
        return SuccessFees();
    if (TGridObject* L = Plain(Costs()))
        return L;
    if (TGridObject* L = Party(PartyWorkAfterSF()))
        return L;
    if (FeeInEffect(*SuccessFees(), false))
        return SuccessFees();
    for (const TBreakdownSection* S : {PartyWorkAfterDisbs(), PartyWorkAfterWorkDone(), PartyWorkAfterTW()})
        if (TGridObject* L = Party(S))
            return L;
    if (TGridObject* L = Plain(TW()))
        return L;
    if (TGridObject* L = Party(PartyWorkAfterDocs()))
        return L;
    if (TGridObject* L = Plain(Documents()))
        return L;
    for (const TBreakdownSection* S : {PartyWork(), PartyWorkAfterProc()})
        if (TGridObject* L = Party(S))
            return L;
    for (const TBreakdownSection* S : {OtherProcSteps(), AdvocatesMeetings(), ConferencesWithCounsel(),
                                       ConferencesWithoutCounsel(), HearingsWithCounsel(), HearingsWithoutCounsel()})
        if (TGridObject* L = Plain(S))
            return L;
    // The party work before the proceedings is asked last, as the remaining candidate; null then
    // means the part has no profit work.
    return Party(PartyWorkBeforeProc());
}

// Asks the part's accumulators by kind from the end backwards, so CalculateItems must have filled
// them. Attendances are the answer when they alone have work, and also when no kind has any.
TBreakdownPartySections TBreakdownPart::LastSinglePartySection() const
{
    struct TKind
    {
        TBreakdownPartyList Which;
        TBreakdownPartySections Section;
    };
    constexpr TKind Order[] = {
        {bplMiscAtts, bpsMisc},   {bplPrep, bpsPrep},   {bplLettersIn, bpsLI},   {bplEmailsOut, bpsEO},
        {bplLettersOut, bpsLO},   {bplRoutineLettersOut, bpsrLO}, {bplTelephoneCalls, bpsTC}, {bplLongLIs, bpsLongLIs},
        {bplLongEOs, bpsLongEOs}, {bplLongLOs, bpsLongLOs},       {bplLongTCs, bpsLongTCs},
    };
    for (const TKind& K : Order)
        if (Single(K.Which)->HasWork())
            return K.Section;
    return bpsAtts;
}

// Chooses the list by the type of the fee. AddCDFeeItem makes the same choice to know which
// section to add up again, so the two conditions have to change together.
TGridList* TBreakdownPart::CDFeeList(TGridObject*, TGridObject* Pt) const
{
    return CDFeeTypeOf(Pt) == cfDisbursement ? OtherDisbs()->Items() : Costs()->Items();
}

void TBreakdownPart::AddCDFeeItem(TGridObject* Ob, TGridObject* Pt)
{
    // The item is added first and the section calculated after it, so that the section's amount
    // takes the new item in.
    TExportingPart::AddCDFeeItem(Ob, Pt);
    (CDFeeTypeOf(Pt) == cfDisbursement ? OtherDisbs() : Costs())->Calculate();
}

TLimitBills TBreakdownPart::LimitBillType() const
{
    // The part sits in the schedules' list of parts.
    auto* Schedules = Above<TBreakdownSchedules>(this);
    // A part outside any schedules is held to the breakdown's limits.
    return Schedules && Schedules->IsSAS() ? lbSAS : lbBreakdown;
}

bool TBreakdownPart::IsExporting(TkrObj* Pt) const
{
    // A bill part set not to go into the breakdown is refused here, before the base is asked; for
    // everything else the base decides.
    if (auto* Part = kr::OwnerCast<TPart>(Pt); Part && Part->Options()->ExportSettings()->BreakdownExport() == etNotExported)
        return false;
    return TExportingPart::IsExporting(Pt);
}

// Sorts within lists only and changes no figure, so it can follow the calculation.
void TBreakdownPart::Sort()
{
    TExportingPart::Sort();
    Rates()->StableSort(CompareLineItems);
    for (TBreakdownSectionType Kind : WorkSections)
        Section(Kind)->Sort();
    for (TBreakdownPartyList Which : SortedByCat)
        FByCat[Which]->StableSort(CompareLineItems);
}

TDataAnswer TBreakdownPart::TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                             const QString& Obj, const QString& Field, const QString& Format)
{
    // These two totals depend on the template being filled, so they are answered with it here; any
    // other field goes on to the base.
    if (Field == u"NETTOTAL")
        return TDataAnswer::RTF(NetTotalStrF(T, Format, Padding()));
    if (Field == u"VATTOTAL")
        return TDataAnswer::RTF(VatTotalStrF(T, Format, Padding()));
    return TExportingPart::TranslateDataObj(T, PreText, PostText, Obj, Field, Format);
}

// Suppose two bill parts both go to breakdown part 1, and one takes its rates from part 4, the
// other from part 5. Asked about either, the answer is true. Parts that go elsewhere, or use rates
// of their own, do not count.
bool TBreakdownPart::MergedPartRatesDiffer(TPart* Pt) const
{
    // Bill parts of one breakdown part whose rates come from different
    // parts: the rates are listed in full rather than by the part they
    // come from.
    if (!Pt || Pt->Options()->ExportSettings()->BreakdownExport() != etSpecificPart)
        return false;
    auto* Bill = static_cast<TBill*>(Pt->FindOwner(TBill::StaticClass()));
    if (!Bill)
        return false;
    const int32_t Target = Pt->Options()->ExportSettings()->Committed().BreakdownActualExportPart;
    for (int i = 0; i < Bill->Parts()->Count(); ++i) {
        auto* Other = kr::OwnerCast<TPart>(Bill->Parts()->GetItem(i));
        // The part asked about is passed over, as are parts with their own rates, since only
        // borrowed rates can come from different parts.
        if (!Other || Other == Pt || !Other->UsesRatesFromAnotherPart())
            continue;
        if (Other->GetUseRatesFromPart() != Pt->GetUseRatesFromPart()
            && Other->Options()->ExportSettings()->BreakdownExport() == etSpecificPart
            && Other->Options()->ExportSettings()->Committed().BreakdownActualExportPart == Target)
            return true;
    }
    return false;
}

// Empties the base, the sections, the summarily assessed costs and the merged lists but destroys
// none of these objects, so the part can be filled and calculated again.
void TBreakdownPart::Clear()
{
    TExportingPart::Clear();
    for (auto& S : FSections)
        S->Clear();
    FSAC->Clear();
    ClearSingles();
    for (auto& L : FByCat)
        L->Clear();
}

