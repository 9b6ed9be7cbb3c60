/*
 * Holds the bill lines that contain other lines: a container keeps items, disbursements and
 * summary lines in three lists, along with its money totals, and a derived kind adds the fixed
 * fees and descriptions of a procedural step. Counts walk the item list and descend into inner
 * containers, and some answers are kept for the length of one owner walk. Totals are cleared,
 * filled in and then given their VAT by CalculateVat. Templates reach it all through
 * TranslateDataObj, which looks a field up in its own class's table and passes unknown fields to
 * its base class. FTotalType decides which total the money texts show.
 */
#include "export/billmodel/exportingbillcontainer.h"

#include "core/framework/classinfo.h"
#include "core/framework/datafieldtable.h"
#include "core/framework/formatpatterns.h"
#include "core/framework/krexceptions.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/textconvert.h"
#include "export/billmodel/exportingbillhelpers.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillpart.h"
#include "export/billmodel/exportingbillschedules.h"

#include <algorithm>
#include <iterator>

namespace {


// The claim numbering used by the counts here: 0 takes every line, 1 the lines that are not CLS, 2
// the CLS lines. Any other number takes none, so a wrong claim gives a count of zero and no error.
bool PassesClaim(const TExportingSchItem* L, int ClaimType)
{
    return ClaimType == 0 || (ClaimType == 2 && L->CLS()) || (ClaimType == 1 && !L->CLS());
}

// The characters of the whole pounds written in decimal, a minus sign
// included; counted, not written, as every line's figure asks its
// container.
int WholePoundsWidth(Currency Amount)
{
    // Raw money is held in ten-thousandths, so the division drops the pence. It comes after the
    // rounding because rounding can carry into a new digit. An amount between minus one pound and
    // zero becomes 0 here and gets no room for a minus sign.
    const int64_t Pounds = RoundMoney(Amount).Raw() / 10000;
    int Width = Pounds < 0 ? 2 : 1;
    // A rounded 1234.56 starts at width 1 and is divided at 1234, 123 and 12, giving 4; a rounded
    // -50 starts at 2 for its sign and gives 3. Negating as an unsigned number keeps even the
    // lowest int64_t value defined, where a signed negation would overflow.
    for (uint64_t Rest = Pounds < 0 ? 0 - uint64_t(Pounds) : uint64_t(Pounds); Rest >= 10; Rest /= 10)
        ++Width;
    return Width;
}

// An item of a container as a bill line (null for none), and whether it is
// a container itself. The counts below read every item of a section, often
// more than once: the class record answers in a few steps where a cast
// would search the line's several bases.
TExportingBillSchItem* ContainerBillLine(TGridItem* Ob, bool& IsContainer)
{
    if (!Ob)
        return nullptr;
    // The lines of a list are mostly of one class, and the counts read every
    // line of a section: the answer for the class asked last is kept (a
    // class's record lasts as long as the program).
    struct TClassKind
    {
        const TkrClassInfo* Info = nullptr;
        bool Line = false;
        bool Container = false;
    };
    // One remembered class for each thread, so concurrent exports do not overwrite each other's
    // answer. Records are compared by address, which relies on a class having a single record.
    thread_local TClassKind Last;
    const TkrClassInfo& Info = Ob->ClassType();
    if (&Info != Last.Info)
        Last = {&Info, Info.InheritsFrom(&TExportingBillSchItem::StaticClass()),
                Info.InheritsFrom(&TExportingBillContainerItem::StaticClass())};
    // IsContainer is written only when a line is returned. A caller must set it beforehand or
    // ignore it after a null.
    if (!Last.Line)
        return nullptr;
    IsContainer = Last.Container;
    // The class record has already shown that the object is a bill line, so the unchecked cast
    // holds. Moving it above that test would turn other grid items into false lines.
    return static_cast<TExportingBillSchItem*>(Ob);
}

// Visits each item of Items that is a bill line, with whether it is a
// container itself, until Visit answers false.
template <typename TList, typename TVisit>
void EachContainerBillLine(TList* Items, TVisit&& Visit)
{
    // Items that are not bill lines are skipped and do not end the visit. Only a false answer from
    // Visit does that, which is how the searches stop early.
    for (int i = 0; i < Items->Count(); ++i) {
        bool IsContainer = false;
        if (TExportingBillSchItem* L = ContainerBillLine(Items->GetItem(i), IsContainer))
            if (!Visit(L, IsContainer))
                return;
    }
}

} // namespace

// ---- TExportingBillContainerItem ------------------------------------------

const TkrClassInfo& TExportingBillContainerItem::StaticClass()
{
    return kr::ClassInfoFor<TExportingBillContainerItem, TExportingBillSchItem>("TExportingBillContainerItem");
}
const TkrClassInfo& TExportingBillContainerItem::ClassType() const { return StaticClass(); }

// All three lists exist from construction on and have this container as their parent, so the
// counts and searches use them without a null test.
TExportingBillContainerItem::TExportingBillContainerItem(TGridObject* aParent, int32_t aNaturalOrder,
                                                         TGridList* aParentList, TkrDataType DT)
    : TExportingBillSchItem(aParent, aNaturalOrder, aParentList, DT), FItems(std::make_unique<TExportingList>(this)),
      FDisbs(std::make_unique<TExportingList>(this)), FSummary(std::make_unique<TExportingList>(this))
{
}

TExportingBillContainerItem::~TExportingBillContainerItem() = default;

// Sets the sums back to zero before a new calculation. FTotalType and the FVatPence adjustments
// are not touched, so CalculateVat still adds whatever adjustments are held at that time.
void TExportingBillContainerItem::ClearTotals()
{
    FContainerTotal = FTotalCLS = FTotalIP = Currency();
    FAmount = FAmountCLS = FAmountIP = Currency();
    FVat = FVATCLS = FVATIP = Currency();
    FCoreAmount = FAdvAmount = FContainerEnhAmount = Currency();
    FCoreVat = FAdvVat = FEnhVat = Currency();
    FFASAmount = Currency();
}

// Derives each VAT figure from its own net amount, so the amounts must be complete before this is
// called. The first six assignments overwrite the old figures, which makes a second call give the
// same result instead of adding up.
void TExportingBillContainerItem::CalculateVat()
{
    const Currency R = VATRate();
    FVat = RoundMoney(kr::billmodel::PercentOf(FAmount, R));
    FVATCLS = RoundMoney(kr::billmodel::PercentOf(FAmountCLS, R));
    FVATIP = RoundMoney(kr::billmodel::PercentOf(FAmountIP, R));
    FEnhVat = RoundMoney(kr::billmodel::PercentOf(FContainerEnhAmount, R));
    FAdvVat = RoundMoney(kr::billmodel::PercentOf(FAdvAmount, R));
    FCoreVat = RoundMoney(kr::billmodel::PercentOf(FCoreAmount, R));
    // Each figure was rounded by itself, so the parts need not add up to the whole: at 20 per cent
    // and rounding to the penny, CLS and IP amounts of 0.12 each give 0.02, while the whole 0.24
    // gives 0.05. The held adjustments go on after the rounding so that they are not rounded away.
    FVat += FVatPence.Vat;
    FVATCLS += FVatPence.CLS;
    FVATIP += FVatPence.IP;
    FEnhVat += FVatPence.Enh;
    FAdvVat += FVatPence.Adv;
    FCoreVat += FVatPence.Core;
}

// ---- Counts ----------------------------------------------------------------

int TExportingBillContainerItem::AttsCount(int ClaimType) const
{
    int N = 0;
    EachContainerBillLine(FItems.get(), [&](TExportingBillSchItem* L, bool IsContainer) {
        if (IsContainer)
            N = kr::billmodel::AddChecked(N, static_cast<TExportingBillContainerItem*>(L)->AttsCount(ClaimType));
        else if ((L->WorkType() == ewtProfit || L->WorkType() == ewtCounselAtts) && PassesClaim(L, ClaimType))
            N = kr::billmodel::AddChecked(N, 1);
        return true;
    });
    return N;
}

// Gives the same answer as asking whether AttsCount is above zero, but leaves at the first match.
// The two tests must stay alike, or a section could be reported as having attendances and then
// count none.
bool TExportingBillContainerItem::HasAtts(int ClaimType) const
{
    bool Found = false;
    EachContainerBillLine(FItems.get(), [&](TExportingBillSchItem* L, bool IsContainer) {
        Found = IsContainer ? static_cast<TExportingBillContainerItem*>(L)->HasAtts(ClaimType)
                            : (L->WorkType() == ewtProfit || L->WorkType() == ewtCounselAtts) && PassesClaim(L, ClaimType);
        // False ends the visit once a match is found, at this level and, through the recursion, at
        // the outer ones.
        return !Found;
    });
    return Found;
}

// Only the second claim matters here. The 0 passed first fills the plain count, which is dropped,
// and spares a second count of inner containers.
int TExportingBillContainerItem::ActualAttsCount(int ClaimType) const
{
    return AttsCounts(0, ClaimType).Actual;
}

// Reads the items once and keeps the counts for all three claims, indexed by claim number. Walk
// and membership stamp are recorded with them, so AttsCounts can tell when they are out of date.
void TExportingBillContainerItem::TallyAtts(uint64_t Walk) const
{
    FTallyWalk = Walk;
    FTallyStamp = FItems->MembershipStamp();
    // Marked as not held until the reading is complete. The walk and stamp above are already set,
    // so items with an inner container are not tallied again in the same walk, only counted the
    // general way.
    FTallyHeld = false;
    int Count[3] = {}, Actual[3] = {};
    bool Inner = false;
    EachContainerBillLine(FItems.get(), [&](TExportingBillSchItem* L, bool IsContainer) {
        if (IsContainer) {
            Inner = true;
            // An inner container adds actual attendances by a different rule from a plain line,
            // which three tallies by claim cannot express, so the reading stops here and its
            // partial counts are dropped.
            return false;
        }
        if (L->WorkType() != ewtProfit && L->WorkType() != ewtCounselAtts)
            return true;
        // Each attendance goes into slot 0 and into exactly one of slots 1 and 2. With two CLS
        // lines, one of them enhanced, and one plain line that is not CLS, Count becomes 3, 1, 2
        // and Actual 2, 1, 1.
        const int Claim = L->CLS() ? 2 : 1;
        Count[0] = kr::billmodel::AddChecked(Count[0], 1);
        Count[Claim] = kr::billmodel::AddChecked(Count[Claim], 1);
        if (L->EnhType() == estNone) {
            Actual[0] = kr::billmodel::AddChecked(Actual[0], 1);
            Actual[Claim] = kr::billmodel::AddChecked(Actual[Claim], 1);
        }
        return true;
    });
    // Items holding an inner container are counted the general way.
    if (Inner)
        return;
    std::copy(std::begin(Count), std::end(Count), FTallyCount);
    std::copy(std::begin(Actual), std::end(Actual), FTallyActual);
    FTallyHeld = true;
}

TExportingBillContainerItem::TAttsCounts TExportingBillContainerItem::AttsCounts(int CountClaim,
                                                                               int ActualClaim) const
{
    // A section asks its container for these counts, and a step or a kind
    // asks again for the claim of each pass or for all: while lines are
    // written out no line changes its work, claim or kind of enhancement,
    // so each claim's counts are read once per walk, again only when a line
    // joins or leaves the items.
    if (const uint64_t Walk = kr::billmodel::TOwnerWalk::Current()) {
        // Outside a walk the current walk is 0 and this block is passed over, so lines that are
        // being edited are always counted afresh.
        if (FTallyWalk != Walk || FTallyStamp != FItems->MembershipStamp())
            TallyAtts(Walk);
        if (FTallyHeld) {
            // No line passes a claim other than these three.
            const auto Of = [](const int (&Tally)[3], int Claim) {
                return Claim >= 0 && Claim <= 2 ? Tally[Claim] : 0;
            };
            return {Of(FTallyCount, CountClaim), Of(FTallyActual, ActualClaim)};
        }
    }
    // The general way, used outside a walk and for items that hold inner containers. For plain
    // lines it must agree with TallyAtts, or a count would depend on whether a walk is running.
    TAttsCounts N;
    EachContainerBillLine(FItems.get(), [&](TExportingBillSchItem* L, bool IsContainer) {
        if (IsContainer) {
            // An inner container's attendances are all actual ones, of
            // every claim.
            const auto* Inner = static_cast<TExportingBillContainerItem*>(L);
            const int Count = Inner->AttsCount(CountClaim);
            N.Count = kr::billmodel::AddChecked(N.Count, Count);
            // The actual count of an inner container ignores ActualClaim. When CountClaim is 0 the
            // number just read is that same count, so the inner lines are not visited twice.
            N.Actual = kr::billmodel::AddChecked(N.Actual, CountClaim == 0 ? Count : Inner->AttsCount(0));
        } else if (L->WorkType() == ewtProfit || L->WorkType() == ewtCounselAtts) {
            if (PassesClaim(L, CountClaim))
                N.Count = kr::billmodel::AddChecked(N.Count, 1);
            // Count and Actual are tested apart because their claims may differ. An enhanced
            // attendance can raise Count but never Actual.
            if (L->EnhType() == estNone && PassesClaim(L, ActualClaim))
                N.Actual = kr::billmodel::AddChecked(N.Actual, 1);
        }
        return true;
    });
    return N;
}

// Adds up two sources: disbursement lines among the items, inner containers included, and the
// container's separate disbursement list.
int TExportingBillContainerItem::DisbsCount(int ClaimType) const
{
    int N = 0;
    EachContainerBillLine(FItems.get(), [&](TExportingBillSchItem* L, bool IsContainer) {
        if (IsContainer)
            N = kr::billmodel::AddChecked(N, static_cast<TExportingBillContainerItem*>(L)->DisbsCount(ClaimType));
        else if (kr::billmodel::IsDisbWork(L->WorkType()) && PassesClaim(L, ClaimType))
            N = kr::billmodel::AddChecked(N, 1);
        return true;
    });
    // This list is read flat. Each of its lines is judged by its own work type, without looking
    // inside it.
    for (int i = 0; i < FDisbs->Count(); ++i)
        if (auto* L = dynamic_cast<TExportingBillSchItem*>(FDisbs->GetItem(i)))
            if (kr::billmodel::IsDisbWork(L->WorkType()) && PassesClaim(L, ClaimType))
                N = kr::billmodel::AddChecked(N, 1);
    return N;
}

// Counts the container's own summary lines only. Summaries held by inner containers are not added,
// unlike the attendance and disbursement counts.
int TExportingBillContainerItem::SummaryCountOf(int ClaimType) const
{
    int N = 0;
    for (int i = 0; i < FSummary->Count(); ++i)
        if (auto* L = dynamic_cast<TExportingBillSchItem*>(FSummary->GetItem(i)))
            if (PassesClaim(L, ClaimType))
                N = kr::billmodel::AddChecked(N, 1);
    return N;
}

// ---- Categories ---------------------------------------------------------

QString TExportingBillContainerItem::FirstCategory(const QString& Format) const
{
    if (FItems->Count() == 0)
        return {};
    auto* L = dynamic_cast<TExportingBillSchItem*>(FItems->GetItem(0));
    return L ? L->CategoryItemName(Format, false) : QString();
}

QString TExportingBillContainerItem::FirstCategoryNonDefault(const QString& Format) const
{
    const QString First = FirstCategory(Format);
    TExportingBillPart* BP = GetOwnerPart();
    // The comparison takes the name with an empty format, because the formatted name in First may
    // carry extra text. The default category is escaped first so that both sides are RTF. Upper
    // and lower case count as different here, unlike in HasCategory.
    if (BP && !kr::billmodel::IsNoneOrEmpty(BP->DefaultCategory()) && FirstCategory(QString()) == RTFEscape(BP->DefaultCategory()))
        return {};
    return First;
}

QString TExportingBillContainerItem::AllCategories(const QString& Format) const
{
    // Names in list order; "/" only before the last, and only after text.
    QString Result;
    const int N = FItems->Count();
    for (int i = 0; i < N; ++i) {
        auto* L = dynamic_cast<TExportingBillSchItem*>(FItems->GetItem(i));
        if (!L)
            continue;
        if (i == N - 1 && !Result.isEmpty())
            Result += QLatin1Char('/');
        Result += L->CategoryItemName(Format, false);
    }
    return Result;
}

// Compares the plain category name, not the RTF item name, and ignores case. Only the container's
// direct items are searched, not its summary or disbursement lists.
bool TExportingBillContainerItem::HasCategory(const QString& CatName) const
{
    for (int i = 0; i < FItems->Count(); ++i)
        if (auto* L = dynamic_cast<TExportingSchItem*>(FItems->GetItem(i)))
            if (L->CategoryName().compare(CatName, Qt::CaseInsensitive) == 0)
                return true;
    return false;
}

// Answers from two kinds of evidence: an item counts when it has a category enhancement other than
// zero, a summary line when its enhancement type is estCategory. An empty name matches every
// category, which asks whether there is any such enhancement at all.
bool TExportingBillContainerItem::HasCategoryEnhancement(const QString& CatName) const
{
    auto Match = [&](const TExportingSchItem* L) {
        return CatName.isEmpty() || L->CategoryName().compare(CatName, Qt::CaseInsensitive) == 0;
    };
    for (int i = 0; i < FItems->Count(); ++i)
        if (auto* L = dynamic_cast<TExportingBillSchItem*>(FItems->GetItem(i)))
            if (Match(L) && !L->CatEnh().IsZero())
                return true;
    for (int i = 0; i < FSummary->Count(); ++i)
        if (auto* L = dynamic_cast<TExportingBillSchItem*>(FSummary->GetItem(i)))
            if (Match(L) && L->EnhType() == estCategory)
                return true;
    return false;
}

// The fee-earner twin of HasCategoryEnhancement, with the same empty-name rule. A change to how
// one of them matches usually belongs in the other too.
bool TExportingBillContainerItem::HasFEEnhancement(const QString& FEName) const
{
    auto Match = [&](const TExportingSchItem* L) {
        return FEName.isEmpty() || L->FeeEarnerName().compare(FEName, Qt::CaseInsensitive) == 0;
    };
    for (int i = 0; i < FItems->Count(); ++i)
        if (auto* L = dynamic_cast<TExportingBillSchItem*>(FItems->GetItem(i)))
            if (Match(L) && !L->FEEnh().IsZero())
                return true;
    for (int i = 0; i < FSummary->Count(); ++i)
        if (auto* L = dynamic_cast<TExportingBillSchItem*>(FSummary->GetItem(i)))
            if (Match(L) && L->EnhType() == estFeeEarner)
                return true;
    return false;
}

// ---- Mixed rate classes -------------------------------------------------

void TExportingBillContainerItem::EnhAnalysisMixedRCFound(TEnhSummaryType EnhType, const QString& MatchStr,
                                                          int PeriodicIdx, int)
{
    switch (EnhType) {
    case estBill:
        SetBillEnhHasMixedRateClass(true);
        break;
    case estPart:
        SetpartEnhHasMixedRateClass(true);
        break;
    case estParty:
        SetPartyEnhHasMixedRateClass(true);
        break;
    case estSpecific:
        SetSpecificEnhHasMixedRateClass(true);
        break;
    case estCategory:
        // An empty name is not recorded, and the list keeps each name once. Lookup compares the
        // exact text, so the later question must spell the name as it was reported.
        if (!MatchStr.isEmpty() && !FCategoryMixed.contains(MatchStr))
            FCategoryMixed.append(MatchStr);
        break;
    case estFeeEarner:
        if (!MatchStr.isEmpty() && !FFeeEarnerMixed.contains(MatchStr))
            FFeeEarnerMixed.append(MatchStr);
        break;
    case estPeriodic:
        PeriodicEnhMixedRateClass(FPeriodicMixed, PeriodicIdx, true);
        break;
    default:
        break;
    }
}

// The reading side of EnhAnalysisMixedRCFound. MatchStr matters only for categories and fee
// earners and idx only for periodic enhancements; types without a mark answer false.
bool TExportingBillContainerItem::HasMixedEnhRateClasses(TEnhSummaryType Enh, const QString& MatchStr,
                                                         int idx) const
{
    switch (Enh) {
    case estBill:
        return BillEnhHasMixedRateClass();
    case estPart:
        return partEnhHasMixedRateClass();
    case estParty:
        return PartyEnhHasMixedRateClass();
    case estSpecific:
        return SpecificEnhHasMixedRateClass();
    case estCategory:
        return FCategoryMixed.contains(MatchStr);
    case estFeeEarner:
        return FFeeEarnerMixed.contains(MatchStr);
    case estPeriodic:
        return PeriodicEnhHasMixedRateClass(idx);
    default:
        return false;
    }
}

bool TExportingBillContainerItem::PeriodicEnhHasMixedRateClass(int idx) const
{
    // An index never recorded, a negative one included, means not mixed, so callers need not know
    // how long the list is.
    return idx >= 0 && idx < static_cast<int>(FPeriodicMixed.size()) && FPeriodicMixed[static_cast<size_t>(idx)] == 1;
}

void TExportingBillContainerItem::PeriodicEnhMixedRateClass(std::vector<int>& Arr, int idx, bool Value)
{
    if (idx < 0)
        return;
    // Grows the list to reach the index and fills the gap with 0, the mark for not mixed. Setting
    // index 3 in an empty list gives 0, 0, 0, 1. An existing longer list is never cut.
    if (static_cast<int>(Arr.size()) < idx + 1)
        Arr.resize(static_cast<size_t>(idx) + 1, 0);
    Arr[static_cast<size_t>(idx)] = Value ? 1 : 0;
}

TRateClass TExportingBillContainerItem::DefaultRateClass() const
{
    // The rate class follows from the kind of data the container holds. Routine party work has no
    // fixed class, so the container's own one is returned; kinds not named here count as
    // preparation.
    switch (DataType()) {
    case dtProcSteps:
    case dtProcStepAtts:
        return rcAdvocacy;
    case dtPartyWorkROutines:
        return RateClass();
    case dtTWAtts:
        return rcTW;
    default:
        return rcPreparation;
    }
}

// ---- Money texts ------------------------------------------------------------

QString TExportingBillContainerItem::AmountF(const QString& Format, int Pad) const
{
    // A container can stand for just one part of its money, and FTotalType picks that part. Any
    // type not named shows the whole amount.
    switch (FTotalType) {
    case bttCore:
        return FormatMoneyPattern(FCoreAmount, Format, Pad);
    case bttEnh:
        return FormatMoneyPattern(FContainerEnhAmount, Format, Pad);
    case bttIP:
        return FormatMoneyPattern(FAmountIP, Format, Pad);
    default:
        return FormatMoneyPattern(FAmount, Format, Pad);
    }
}

QString TExportingBillContainerItem::AmountCLSF(const QString& Format, int Pad) const
{
    // Core and enhancement totals give the same figures as in AmountF, as they are not split by
    // claim. An IP total has no CLS part, so its text is empty and not a zero.
    switch (FTotalType) {
    case bttCore:
        return FormatMoneyPattern(FCoreAmount, Format, Pad);
    case bttEnh:
        return FormatMoneyPattern(FContainerEnhAmount, Format, Pad);
    case bttIP:
        return {};
    default:
        return FormatMoneyPattern(FAmountCLS, Format, Pad);
    }
}

QString TExportingBillContainerItem::VatF(const QString& Format, int Pad) const
{
    // Must choose by the same types as AmountF, so that the VAT shown belongs to the net amount
    // beside it.
    switch (FTotalType) {
    case bttCore:
        return FormatMoneyPattern(FCoreVat, Format, Pad);
    case bttEnh:
        return FormatMoneyPattern(FEnhVat, Format, Pad);
    case bttIP:
        return FormatMoneyPattern(FVATIP, Format, Pad);
    default:
        return FormatMoneyPattern(FVat, Format, Pad);
    }
}

QString TExportingBillContainerItem::VatCLSF(const QString& Format, int Pad) const
{
    switch (FTotalType) {
    case bttCore:
        return FormatMoneyPattern(FCoreVat, Format, Pad);
    case bttEnh:
        return FormatMoneyPattern(FEnhVat, Format, Pad);
    // Empty for the same reason as in AmountCLSF, which keeps the net and VAT columns blank
    // together.
    case bttIP:
        return {};
    default:
        return FormatMoneyPattern(FVATCLS, Format, Pad);
    }
}

QString TExportingBillContainerItem::ProfitStrF(const QString& Format, int Pad) const
{
    // A whole total, or an rcLI line with a zero rate, is worded by the base class. That is
    // settled before the switch, so an rcLI line keeps its base text even in a core or enhancement
    // total.
    if (FTotalType == bttWhole || (RateClass() == rcLI && Rate().IsZero()))
        return TExportingBillSchItem::ProfitStrF(Format, Pad);
    switch (FTotalType) {
    case bttCore:
        return FormatMoneyPattern(FCoreAmount, Format, Pad);
    case bttEnh:
        return FormatMoneyPattern(FContainerEnhAmount, Format, Pad);
    // Whole totals have already left above, so the default here is the IP amount, whereas the
    // default of AmountF is the whole amount.
    default:
        return FormatMoneyPattern(FAmountIP, Format, Pad);
    }
}

QString TExportingBillContainerItem::VatAmountStrF(const QString& Format, int Pad) const
{
    // The same exceptions as ProfitStrF and one more: disbursement work takes its VAT text from
    // the base class whatever the total type.
    if (FTotalType == bttWhole || (RateClass() == rcLI && Rate().IsZero()) || kr::billmodel::IsDisbWork(WorkType()))
        return TExportingBillSchItem::VatAmountStrF(Format, Pad);
    switch (FTotalType) {
    case bttCore:
        return FormatMoneyPattern(FCoreVat, Format, Pad);
    case bttEnh:
        return FormatMoneyPattern(FEnhVat, Format, Pad);
    default:
        return FormatMoneyPattern(FVATIP, Format, Pad);
    }
}

int TExportingBillContainerItem::WholePoundsWidthOf(Currency Amount) const
{
    const uint64_t Walk = kr::billmodel::TOwnerWalk::Current();
    // One amount is remembered per walk. Asking for another amount replaces it, so the amount has
    // to be compared as well as the walk.
    if (Walk != 0 && FWidthWalk == Walk && FWidthAmount == Amount)
        return FWidth;
    // The rounding that the width depends on is an option, which may change
    // between two walks but not during one.
    const int Width = WholePoundsWidth(Amount);
    // Walk 0 means that no walk is running. Nothing is stored then, since a later question could
    // not tell whether the rounding option had changed.
    if (Walk != 0) {
        FWidthWalk = Walk;
        FWidthAmount = Amount;
        FWidth = Width;
    }
    return Width;
}

// The width comes from the whole amount, even when the text shows its CLS, IP or core part. With a
// whole amount of 1234 and an IP part of 56, both are formatted with a padding of 4, so figures of
// one container can line up.
int TExportingBillContainerItem::Padding() { return WholePoundsWidthOf(FAmount); }

void TExportingBillContainerItem::Assign(const TGridItem* Source, bool IgnoreCalcValues)
{
    TExportingBillSchItem::Assign(Source, IgnoreCalcValues);
    // A source of another class gives only what the base class copies; the container's own fields
    // stay as they are.
    auto* S = dynamic_cast<const TExportingBillContainerItem*>(Source);
    if (!S)
        return;
    // These two describe the line and are copied in any case. The sums below are results, left out
    // when the caller means to calculate them again.
    FPartOrder = S->FPartOrder;
    FTotalType = S->FTotalType;
    if (IgnoreCalcValues)
        return;
    // The lines stay with the source: each list owns its own lines, so a
    // copy never holds lines another list will free.
    FContainerTotal = S->FContainerTotal;
    FAmount = S->FAmount;
    FVat = S->FVat;
    FCoreAmount = S->FCoreAmount;
    FAdvAmount = S->FAdvAmount;
    FContainerEnhAmount = S->FContainerEnhAmount;
    FCoreVat = S->FCoreVat;
    FAdvVat = S->FAdvVat;
    FEnhVat = S->FEnhVat;
    FVATCLS = S->FVATCLS;
    FTotalIP = S->FTotalIP;
    FAmountIP = S->FAmountIP;
    FTotalCLS = S->FTotalCLS;
    FAmountCLS = S->FAmountCLS;
    FVATIP = S->FVATIP;
}

TDataAnswer TExportingBillContainerItem::TranslateDataObj(TExportingTemplate* T, const QString& PreText,
                                                          const QString& PostText, const QString& Obj,
                                                          const QString& Field, const QString& Format)
{
    using L = TExportingBillContainerItem;
    using TF = TExportingTemplate*;
    using S = const QString&;
    // Being static and constexpr, this helper can be used inside the table's lambdas without a
    // capture. A capture would stop them converting to the plain function pointers that the table
    // stores.
    static constexpr auto R = [](const QString& Text) { return TDataAnswer::RTF(Text); };
    // Built once, at the first call, and shared by all containers, so an entry must work only on
    // the object it is handed. AMOUNT and AMOUNTCLS follow the total type, while AMOUNTIP and
    // VATIP show the IP figures whatever the type.
    static const TDataFieldTable<TDataAnswer (*)(L&, TF, S)> Fields = {
        {u"AMOUNT", [](L& I, TF, S F) { return R(I.AmountF(F, I.Padding())); }},
        {u"AMOUNTCLS", [](L& I, TF, S F) { return R(I.AmountCLSF(F, I.Padding())); }},
        {u"AMOUNTIP", [](L& I, TF, S F) { return R(FormatMoneyPattern(I.FAmountIP, F, I.Padding())); }},
        {u"ATTENDANCECOUNT", [](L& I, TF, S F) { return R(FormatIntegerPattern(I.AttsCount(0), F)); }},
        {u"ATTENDANCECOUNTCLS", [](L& I, TF, S F) { return R(FormatIntegerPattern(I.AttsCountCLS(), F)); }},
        {u"ATTENDANCECOUNTIP", [](L& I, TF, S F) { return R(FormatIntegerPattern(I.AttsCountIP(), F)); }},
        {u"CATEGORYITEMNAMESALL", [](L& I, TF, S F) { return R(I.AllCategories(F)); }},
        {u"CATEGORYITEMNAMEFIRST", [](L& I, TF, S F) { return R(I.FirstCategory(F)); }},
        {u"CATEGORYITEMNAMEFIRSTNONDEFAULT", [](L& I, TF, S F) { return R(I.FirstCategoryNonDefault(F)); }},
        {u"DISBURSEMENTCOUNT", [](L& I, TF, S F) { return R(FormatIntegerPattern(I.DisbsCount(0), F)); }},
        {u"DISBURSEMENTCOUNTCLS", [](L& I, TF, S F) { return R(FormatIntegerPattern(I.DisbsCountCLS(), F)); }},
        {u"DISBURSEMENTCOUNTIP", [](L& I, TF, S F) { return R(FormatIntegerPattern(I.DisbsCountIP(), F)); }},
        {u"SUMMARYCOUNT", [](L& I, TF, S F) { return R(FormatIntegerPattern(I.SummaryCount(), F)); }},
        {u"SUMMARYCOUNTCLS", [](L& I, TF, S F) { return R(FormatIntegerPattern(I.SummaryCountCLS(), F)); }},
        {u"SUMMARYCOUNTIP", [](L& I, TF, S F) { return R(FormatIntegerPattern(I.SummaryCountIP(), F)); }},
        {u"VAT", [](L& I, TF, S F) { return R(I.VatF(F, I.Padding())); }},
        {u"VATCLS", [](L& I, TF, S F) { return R(I.VatCLSF(F, I.Padding())); }},
        {u"VATIP", [](L& I, TF, S F) { return R(FormatMoneyPattern(I.FVATIP, F, I.Padding())); }},
        {u"VATRATEIFMULTI", [](L& I, TF, S F) { return R(I.VatRateIfMultiStr(F)); }},
    };
    // The table is asked first, so a field named here hides one of the same name in the base
    // class.
    if (const auto Answer = Fields.Find(Field))
        return Answer(*this, T, Format);
    return TExportingBillSchItem::TranslateDataObj(T, PreText, PostText, Obj, Field, Format);
}

// ---- TExportingBillProcSchItem ------------------------------------------

const TkrClassInfo& TExportingBillProcSchItem::StaticClass()
{
    return kr::ClassInfoFor<TExportingBillProcSchItem, TExportingBillContainerItem>("TExportingBillProcSchItem");
}
const TkrClassInfo& TExportingBillProcSchItem::ClassType() const { return StaticClass(); }

TExportingBillProcSchItem::TExportingBillProcSchItem(TGridObject* aParent, int32_t aNaturalOrder,
                                                     TGridList* aParentList, TkrDataType DT)
    : TExportingBillContainerItem(aParent, aNaturalOrder, aParentList, DT)
{
}

TExportingBillProcSchItem::~TExportingBillProcSchItem() = default;

// Adds up the five net fees that also have texts of their own below. A further fee would have to
// be added here and to the underlining tests of those texts.
Currency TExportingBillProcSchItem::FASTotal() const
{
    return FASStandardFeeNet + FASSettlementFeeNet + FASBoltOnsNet + FASBundleBoltOnsNet + FASTravelBoltOnsNet;
}

bool TExportingBillProcSchItem::HasWork() const
{
    // A step can be claimed by a fixed fee alone, so FAS or SAS counts as work even with no item
    // or disbursement. Summary lines are not looked at.
    return Items()->Count() > 0 || Disbs()->Count() > 0 || FAS() || SAS;
}

Currency TExportingBillProcSchItem::AmountForSF() const
{
    // With SAS set, the summarily held profit figure takes the place of the amount built from the
    // lines. AmountForCSF keeps to the lines' amount in both cases.
    return SAS ? SASProfitNet : TExportingBillContainerItem::AmountForSF();
}

Currency TExportingBillProcSchItem::AmountForCSF() const { return TExportingBillContainerItem::AmountForSF(); }

TRateClass TExportingBillProcSchItem::DefaultRateClass() const
{
    // Replaces the container's choice by data kind: for a step, the type of step decides, and
    // every type other than these two gets the counsel class.
    return FProcType == stHearingWithoutCounsel || FProcType == stAdvocatesMeeting ? rcAdvocacy : rcCounsel;
}

int TExportingBillProcSchItem::Padding() { return WholePoundsWidthOf(Amount()); }

// Puts the category name into a text that is already RTF. Item tells whether Desc is the step's
// description or its first item, and each position acts on only one of the two. Calling it once
// for each text therefore places the name once, not twice.
void TExportingBillProcSchItem::AddProcCategoryName(QString& Desc, const QString& Format, bool Item) const
{
    TExportingBill* B = OwnerBill();
    if (!B)
        return;
    QString N = CategoryItemNameNonDefault(Format);
    const bool Paren = CLS() ? B->ProcStepCategoryParenthesisCLS() : B->ProcStepCategoryParenthesisIP();
    const TProcStepCategoryPosition Pos = CLS() ? B->ProcStepCategoryPositionCLS() : B->ProcStepCategoryPositionIP();
    // Tested before the brackets are added; afterwards the text would never be empty and a step
    // without a name to show would get an empty pair.
    if (N.isEmpty())
        return;
    if (Paren)
        N = QStringLiteral("(") + N + QStringLiteral(")");
    switch (Pos) {
    case pcpBeforeDescription:
        if (!Item)
            Desc = N + QStringLiteral("\\par\\par ") + Desc;
        break;
    case pcpBeginningDescription:
        if (!Item)
            Desc = N + QStringLiteral(" ") + Desc;
        break;
    case pcpEndDescription:
        if (!Item)
            Desc = Desc + QStringLiteral(" ") + N;
        break;
    case pcpBeginFirstItem:
        if (Item)
            Desc = N + QStringLiteral(" ") + Desc;
        break;
    case pcpEndFirstItem:
        if (Item)
            Desc = Desc + QStringLiteral(" ") + N;
        break;
    }
}

QString TExportingBillProcSchItem::ProcDescription(TGridObject*, const QString& Format) const
{
    QString Desc = RTFEscape(Description(), Format);
    // The brief description stands in only when the full one is empty. This happens before the
    // category name is added, since a name alone would make the text look filled.
    if (Desc.isEmpty())
        Desc = RTFEscape(FBriefDescription, Format);
    TExportingBillPart* BP = GetOwnerPart();
    TExportingBillSchedules* Schedules = BP ? BP->BillSchedules() : nullptr;
    // The chronology shows the description without the category name. A step with no owner part or
    // no schedules is treated as outside the chronology and gets the name.
    if (!(Schedules && Schedules->DoingChronology()))
        AddProcCategoryName(Desc, Format, false);
    return Desc;
}

namespace {

QString Underlined(const QString& Text, bool Last)
{
    // The braces form an RTF group, so the underline ends with the amount and does not run into
    // the text after it.
    return Last ? QStringLiteral("{\\ul ") + Text + QStringLiteral("}") : Text;
}

} // namespace

// The fee texts form a column in the order standard, settlement, bolt-ons, bundle, travel, in
// which the last fee present is underlined, as above a total. With a standard fee of 300 and
// bolt-ons of 45, only the 45 is underlined. Each text therefore tests all fees after it, and a
// change of order must change those tests.
QString TExportingBillProcSchItem::FASStandardFeeNetStr(const QString& Format) const
{
    if (FASStandardFeeNet.IsZero())
        return {};
    return Underlined(FormatMoneyPattern(FASStandardFeeNet, Format, 0),
                      FASSettlementFeeNet.IsZero() && FASBoltOnsNet.IsZero() && FASBundleBoltOnsNet.IsZero() &&
                          FASTravelBoltOnsNet.IsZero());
}

QString TExportingBillProcSchItem::FASSettlementFeeNetStr(const QString& Format) const
{
    if (FASSettlementFeeNet.IsZero())
        return {};
    return Underlined(FormatMoneyPattern(FASSettlementFeeNet, Format, 0),
                      FASBoltOnsNet.IsZero() && FASBundleBoltOnsNet.IsZero() && FASTravelBoltOnsNet.IsZero());
}

QString TExportingBillProcSchItem::FASBoltOnsNetStr(const QString& Format) const
{
    if (FASBoltOnsNet.IsZero())
        return {};
    return Underlined(FormatMoneyPattern(FASBoltOnsNet, Format, 0),
                      FASBundleBoltOnsNet.IsZero() && FASTravelBoltOnsNet.IsZero());
}

QString TExportingBillProcSchItem::FASBundleBoltOnsNetStr(const QString& Format) const
{
    if (FASBundleBoltOnsNet.IsZero())
        return {};
    return Underlined(FormatMoneyPattern(FASBundleBoltOnsNet, Format, 0), FASTravelBoltOnsNet.IsZero());
}

QString TExportingBillProcSchItem::FASTravelBoltOnsNetStr(const QString& Format) const
{
    if (FASTravelBoltOnsNet.IsZero())
        return {};
    // Nothing follows the travel fee in the column, so it is underlined whenever it is shown.
    return Underlined(FormatMoneyPattern(FASTravelBoltOnsNet, Format, 0), true);
}

QString TExportingBillProcSchItem::FASTotalStr(const QString& Format) const
{
    const Currency Total = FASTotal();
    return Total.IsZero() ? QString() : FormatMoneyPattern(Total, Format, 0);
}

QString TExportingBillProcSchItem::FASStandardFeeUnitsStr(const QString& Format) const
{
    if (FASStandardFeeUnits.IsZero())
        return {};
    QString Text = FormatNumberPattern(FASStandardFeeUnits, Format);
    Text += FASHearingType == fhtFinal ? QStringLiteral(" day") : QStringLiteral(" unit");
    // The units can be fractions, and the plural starts above one: 0.5 and 1 keep the singular
    // word, 1.5 takes the plural.
    if (FASStandardFeeUnits > Currency::FromPounds(1))
        Text += QLatin1Char('s');
    return Text;
}

QString TExportingBillProcSchItem::FASBoltOnPercentageStr(const QString& Format) const
{
    if (FASBoltOnPercentage == 0)
        return {};
    // The whole number is turned into a Currency only because the number formatter takes one. No
    // percent sign is added here; it has to come from the format or the template.
    return FormatNumberPattern(Currency::FromPounds(FASBoltOnPercentage), Format);
}

QString TExportingBillProcSchItem::FASBoltOnDescription(const QString& Format) const
{
    const QString Pct = FASBoltOnPercentageStr(Format);
    const QString Text = RTFEscape(FASBoltOnText, Format);
    // The dash appears only between two texts that are both present: 20 and "expert" give "20 -
    // expert", and either one alone stands without a dash.
    return Pct + (!Pct.isEmpty() && !Text.isEmpty() ? QStringLiteral(" - ") : QString()) + Text;
}

QString TExportingBillProcSchItem::FASTravelDaysStr(const QString& Format) const
{
    if (FASTravelDays == 0)
        return {};
    return FormatIntegerPattern(FASTravelDays, Format) + QStringLiteral(" day") +
           (FASTravelDays > 1 ? QStringLiteral("s") : QString());
}

QString TExportingBillProcSchItem::FASTravelDescription(const QString& Format) const
{
    QStringList Parts;
    // Empty parts are dropped before joining, so no dash is left hanging. A distance of "40
    // miles", 2 days and no reasons give "40 miles - 2 days" under a plain number format.
    for (const QString& P : {RTFEscape(FASTravelDistance, Format),
                             FASTravelDays > 0 ? FASTravelDaysStr(Format) : QString(),
                             RTFEscape(FASTravelReasons, Format)})
        if (!P.isEmpty())
            Parts << P;
    return Parts.join(QStringLiteral(" - "));
}

void TExportingBillProcSchItem::Assign(const TGridItem* Source, bool IgnoreCalcValues)
{
    TExportingBillContainerItem::Assign(Source, IgnoreCalcValues);
    auto* S = dynamic_cast<const TExportingBillProcSchItem*>(Source);
    if (!S)
        return;
    // Copied even when IgnoreCalcValues is set, unlike the container's sums, so the fixed-fee
    // figures here travel with the step's own details.
    FBriefDescription = S->FBriefDescription;
    FProcType = S->FProcType;
    FProcID = S->FProcID;
    SASProfitNet = S->SASProfitNet;
    SASProfitVat = S->SASProfitVat;
    SASDisbsNet = S->SASDisbsNet;
    SASDisbsVat = S->SASDisbsVat;
    SASCounselNet = S->SASCounselNet;
    SASCounselVat = S->SASCounselVat;
    SAS = S->SAS;
    FASBoltOnsNet = S->FASBoltOnsNet;
    FASSettlementFeeNet = S->FASSettlementFeeNet;
    FFASFlag = S->FFASFlag;
    FASBundleBoltOnsNet = S->FASBundleBoltOnsNet;
    FASTravelBoltOnsNet = S->FASTravelBoltOnsNet;
    FASStandardFeeNet = S->FASStandardFeeNet;
}

TDataAnswer TExportingBillProcSchItem::TranslateDataObj(TExportingTemplate* T, const QString& PreText,
                                                        const QString& PostText, const QString& Obj,
                                                        const QString& Field, const QString& Format)
{
    using L = TExportingBillProcSchItem;
    using TF = TExportingTemplate*;
    using S = const QString&;
    static constexpr auto R = [](const QString& Text) { return TDataAnswer::RTF(Text); };
    // The FAS fee fields answer with empty text for a zero fee, while the SAS fields send even a
    // zero through the money format. FULLDESCRIPTION gives the stored text alone; PROCDESCRIPTION
    // adds the brief-description fallback and the category name.
    static const TDataFieldTable<TDataAnswer (*)(L&, TF, S)> Fields = {
        {u"BRIEFDESCRIPTION", [](L& I, TF, S F) { return R(RTFEscape(I.FBriefDescription, F)); }},
        {u"FULLDESCRIPTION", [](L& I, TF, S F) { return R(RTFEscape(I.Description(), F)); }},
        {u"PROCDESCRIPTION", [](L& I, TF T, S F) { return R(I.ProcDescription(T, F)); }},
        {u"FASBOLTONS", [](L& I, TF, S F) { return R(I.FASBoltOnsNetStr(F)); }},
        {u"FASBOLTONDESCRIPTION", [](L& I, TF, S F) { return R(I.FASBoltOnDescription(F)); }},
        {u"FASBOLTONPERCENTAGE", [](L& I, TF, S F) { return R(I.FASBoltOnPercentageStr(F)); }},
        {u"FASBOLTONTEXT", [](L& I, TF, S F) { return R(RTFEscape(I.FASBoltOnText, F)); }},
        {u"FASBUNDLEBOLTONS", [](L& I, TF, S F) { return R(I.FASBundleBoltOnsNetStr(F)); }},
        {u"FASBUNDLEDESCRIPTION", [](L& I, TF, S F) { return R(RTFEscape(I.FASBundleDescription, F)); }},
        {u"FASSETTLEMENTFEE", [](L& I, TF, S F) { return R(I.FASSettlementFeeNetStr(F)); }},
        {u"FASSTANDARDFEE", [](L& I, TF, S F) { return R(I.FASStandardFeeNetStr(F)); }},
        {u"FASSTANDARDFEEUNITS", [](L& I, TF, S F) { return R(I.FASStandardFeeUnitsStr(F)); }},
        {u"FASTRAVELBOLTONS", [](L& I, TF, S F) { return R(I.FASTravelBoltOnsNetStr(F)); }},
        {u"FASTRAVELDISTANCE", [](L& I, TF, S F) { return R(RTFEscape(I.FASTravelDistance, F)); }},
        {u"FASTRAVELREASONS", [](L& I, TF, S F) { return R(RTFEscape(I.FASTravelReasons, F)); }},
        {u"FASTRAVELDAYS", [](L& I, TF, S F) { return R(I.FASTravelDaysStr(F)); }},
        {u"FASTRAVELDESCRIPTION", [](L& I, TF, S F) { return R(I.FASTravelDescription(F)); }},
        {u"FASTOTAL", [](L& I, TF, S F) { return R(I.FASTotalStr(F)); }},
        {u"SASCOUNSELNET", [](L& I, TF, S F) { return R(FormatMoneyPattern(I.SASCounselNet, F, 0)); }},
        {u"SASCOUNSELVAT", [](L& I, TF, S F) { return R(FormatMoneyPattern(I.SASCounselVat, F, 0)); }},
        {u"SASDISBSNET", [](L& I, TF, S F) { return R(FormatMoneyPattern(I.SASDisbsNet, F, 0)); }},
        {u"SASDISBSVAT", [](L& I, TF, S F) { return R(FormatMoneyPattern(I.SASDisbsVat, F, 0)); }},
        {u"SASPROFITNET", [](L& I, TF, S F) { return R(FormatMoneyPattern(I.SASProfitNet, F, 0)); }},
        {u"SASPROFITVAT", [](L& I, TF, S F) { return R(FormatMoneyPattern(I.SASProfitVat, F, 0)); }},
    };
    if (const auto Answer = Fields.Find(Field))
        return Answer(*this, T, Format);
    // Fields not in this table go on to the container's table and from there to the base line, so
    // the most derived class that knows a field answers it.
    return TExportingBillContainerItem::TranslateDataObj(T, PreText, PostText, Obj, Field, Format);
}
