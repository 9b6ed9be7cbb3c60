/*
 * Counts and queries the work in a party's section of the bill, and turns its texts, amounts and
 * counts into the values of template fields. The party section puts its questions to its category
 * lines one after another, and a category puts them to its kinds of work. Attendances live in the
 * container's own lists and are counted there; the other kinds have lists here, and KindList and
 * KindSummary hide the difference. The enhancement analysis reports by tag and later queries ask
 * by data type, and both become the same kind index. Amounts and analysis results must be in place
 * before they are read, since nothing here works them out.
 */
#include "export/billmodel/partyworklines.h"

#include "core/framework/ownercast.h"
#include "core/framework/classinfo.h"
#include "export/billmodel/exportingbillhelpers.h"
#include "core/framework/formatpatterns.h"
#include "core/framework/krexceptions.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/textconvert.h"

namespace {

// The line's CLS flag splits the lines in two: ctCLS takes those with it, ctIP those without,
// ctAll both. Over the same lines the ctCLS and ctIP counts therefore add up to the ctAll count.
bool Passes(const TExportingSchItem* L, TClaimType CT)
{
    return CT == ctAll || (CT == ctCLS && L->CLS()) || (CT == ctIP && !L->CLS());
}

// The container's attendance queries take a number instead of a TClaimType: 2 for ctCLS, 1 for
// ctIP, and 0 for anything else, ctAll included.
int ContainerClaim(TClaimType CT) { return CT == ctCLS ? 2 : CT == ctIP ? 1 : 0; }

using TKind = TExportingBillPartyCatSchItem::TKind;

struct TKindWords
{
    // Each wording starts with a space because KindCountStr puts it straight after the number.
    const char* One;
    const char* Many;
};

// Indexed by TKind, so the rows must keep the order of that enum. The empty last row belongs to
// the routine items, for which TranslateDataObj has no worded count.
constexpr TKindWords KindWords[] = {
    {" personal attendance", " personal attendances"},
    {" long telephone call", " long telephone calls"},
    {" long letter out", " long letters out"},
    {" long email", " long emails"},
    {" long letter in", " long letters in"},
    {" preparation item", " preparation items"},
    {" miscellaneous attendance", " miscellaneous attendances"},
    {"", ""},
};

} // namespace

// ---- TExportingBillPartyWorkSchItem --------------------------------------

const TkrClassInfo& TExportingBillPartyWorkSchItem::StaticClass()
{
    return kr::ClassInfoFor<TExportingBillPartyWorkSchItem, TExportingBillContainerItem>(
        "TExportingBillPartyWorkSchItem");
}
const TkrClassInfo& TExportingBillPartyWorkSchItem::ClassType() const { return StaticClass(); }

TExportingBillPartyWorkSchItem::TExportingBillPartyWorkSchItem(TGridObject* aParent, int32_t aNaturalOrder,
                                                               TGridList* aParentList, TkrDataType DT)
    : TExportingBillContainerItem(aParent, aNaturalOrder, aParentList, DT)
{
}

bool TExportingBillPartyWorkSchItem::HasWork(TClaimType CT) const
{
    // The party's own disbursements count as work whatever CT is, and the categories are then not
    // asked at all.
    if (Disbs()->Count() > 0)
        return true;
    // An item that is not a category line gives a null cast and is passed over.
    for (int i = 0; i < Items()->Count(); ++i)
        if (auto* Cat = dynamic_cast<TExportingBillPartyCatSchItem*>(Items()->GetItem(i)))
            if (Cat->HasWork(CT))
                return true;
    return false;
}

bool TExportingBillPartyWorkSchItem::HasWorkFromMultipleCategories(TClaimType CT) const
{
    // Only categories are counted, so the party's disbursements make no difference here, unlike in
    // HasWork. The loop ends at the second category with work: if the first and third of five have
    // some, the last two are not asked.
    int N = 0;
    for (int i = 0; i < Items()->Count(); ++i)
        if (auto* Cat = dynamic_cast<TExportingBillPartyCatSchItem*>(Items()->GetItem(i)))
            if (Cat->HasWork(CT) && ++N >= 2)
                return true;
    return false;
}

bool TExportingBillPartyWorkSchItem::HasFurtherWork(const TExportingBillContainerItem* CatLine,
                                                    TClaimType Filter) const
{
    // The answer depends on the order of Items, as only lines behind CatLine are looked at. A line
    // that is not in the list has nothing behind it.
    const int Index = Items()->IndexOf(CatLine);
    if (Index < 0)
        return false;
    for (int i = Index + 1; i < Items()->Count(); ++i) {
        auto* Cat = dynamic_cast<TExportingBillPartyCatSchItem*>(Items()->GetItem(i));
        // The filter tests the category line's own CLS flag, and a category that gets through is
        // then asked with ctAll, so its single lines are not filtered again. With CatLine first, a
        // CLS category second and one without the flag third, ctIP skips the second and asks the
        // third.
        if (!Cat || (Filter == ctIP && Cat->CLS()) || (Filter == ctCLS && !Cat->CLS()))
            continue;
        if (Cat->HasWork(ctAll))
            return true;
    }
    return false;
}

int TExportingBillPartyWorkSchItem::Padding() { return TExportingBillContainerItem::Padding(); }

void TExportingBillPartyWorkSchItem::Assign(const TGridItem* Source, bool IgnoreCalcValues)
{
    TExportingBillContainerItem::Assign(Source, IgnoreCalcValues);
    // The texts are taken only from another party section, and IgnoreCalcValues has no influence
    // on them.
    if (auto* S = dynamic_cast<const TExportingBillPartyWorkSchItem*>(Source)) {
        FAdditionalDesc = S->FAdditionalDesc;
        FMiscHeading = S->FMiscHeading;
        FPartyNarrative = S->FPartyNarrative;
    }
}

TDataAnswer TExportingBillPartyWorkSchItem::TranslateDataObj(TExportingTemplate* T, const QString& PreText,
                                                             const QString& PostText, const QString& Obj,
                                                             const QString& Field, const QString& Format)
{
    // Field names are compared with case, so they must arrive in capitals. The texts are escaped
    // because the answer is handed over as RTF, where a plain brace or backslash would be read as
    // markup.
    if (Field == QLatin1String("PARTYADDITIONALDESCRIPTION"))
        return TDataAnswer::RTF(RTFEscape(FAdditionalDesc, Format));
    if (Field == QLatin1String("PARTYMISCHEADING"))
        return TDataAnswer::RTF(RTFEscape(FMiscHeading, Format));
    if (Field == QLatin1String("PARTYNARRATIVE"))
        return TDataAnswer::RTF(RTFEscape(FPartyNarrative, Format));
    return TExportingBillContainerItem::TranslateDataObj(T, PreText, PostText, Obj, Field, Format);
}

// ---- TExportingBillPartyCatSchItem ------------------------------------

const TkrClassInfo& TExportingBillPartyCatSchItem::StaticClass()
{
    return kr::ClassInfoFor<TExportingBillPartyCatSchItem, TExportingBillContainerItem>(
        "TExportingBillPartyCatSchItem");
}
const TkrClassInfo& TExportingBillPartyCatSchItem::ClassType() const { return StaticClass(); }

TExportingBillPartyCatSchItem::TExportingBillPartyCatSchItem(TGridObject* aParent, int32_t aNaturalOrder,
                                                             TGridList* aParentList, TkrDataType DT)
    : TExportingBillContainerItem(aParent, aNaturalOrder, aParentList, DT)
{
    // The attendance slot stays null, since attendances use the container's Items; KindList must
    // be used wherever the kind may be kAtts.
    for (int K = kLongTCs; K < kKindCount; ++K)
        FLists[K] = std::make_unique<TExportingList>(this);
    // The summaries stop at kMisc, which leaves the slots of kAtts and kRoutines null. Both loops
    // depend on kRoutines being the last kind of the enum.
    for (int K = kLongTCs; K <= kMisc; ++K)
        FSummaries[K] = std::make_unique<TExportingList>(this);
}

// The unique_ptr members delete their lists here, so TExportingList has to be a complete type at
// this point.
TExportingBillPartyCatSchItem::~TExportingBillPartyCatSchItem() = default;

int TExportingBillPartyCatSchItem::KindTag(TKind K)
{
    // Indexed by TKind. The numbers skip 5, so a tag is not simply the kind plus one: kLongEOs has
    // 4, but kLongLIs has 6.
    static constexpr int Tags[kKindCount] = {1, 2, 3, 4, 6, 7, 8, 9};
    return Tags[K];
}

int TExportingBillPartyCatSchItem::KindOfTag(int Tag)
{
    // Searching KindTag's own table keeps the two directions in agreement. Tag 6 gives 4, which is
    // kLongLIs; tag 5 matches no row and gives -1.
    for (int K = 0; K < kKindCount; ++K)
        if (KindTag(static_cast<TKind>(K)) == Tag)
            return K;
    return -1;
}

TkrDataType TExportingBillPartyCatSchItem::KindDataType(TKind K)
{
    // Indexed by TKind. Each data type stands here once, so KindOfDataType can turn it back into
    // exactly one kind.
    static constexpr TkrDataType Types[kKindCount] = {dtPartyWorkAtts,  dtPartyWorkLongTCs, dtPartyWorkLongLOs,
                                                      dtPartyWorkLongEOs, dtPartyWorkLongLIs, dtPartyWorkPrep,
                                                      dtPartyWorkMisc,  dtPartyWorkROutines};
    return Types[K];
}

int TExportingBillPartyCatSchItem::KindOfDataType(TkrDataType DT)
{
    // A type outside the table, such as dtPartyWork, gives -1; the rate class queries then turn to
    // the container.
    for (int K = 0; K < kKindCount; ++K)
        if (KindDataType(static_cast<TKind>(K)) == DT)
            return K;
    return -1;
}

TExportingList* TExportingBillPartyCatSchItem::KindList(TKind K) const
{
    return K == kAtts ? Items() : FLists[K].get();
}

TExportingList* TExportingBillPartyCatSchItem::KindSummary(TKind K) const
{
    // Null for kRoutines, so a loop over the summaries has to end at kMisc.
    return K == kAtts ? Summary() : FSummaries[K].get();
}

void TExportingBillPartyCatSchItem::ClearKindAmounts()
{
    // Claim types and the mixed rate records are left as they are.
    FAmounts.fill(Currency());
    FVats.fill(Currency());
}

int TExportingBillPartyCatSchItem::KindCount(TKind K, TClaimType CT) const
{
    // The container counts its own attendances, with the claim type turned into its number.
    if (K == kAtts)
        return AttsCount(ContainerClaim(CT));
    int N = 0;
    TExportingList* L = KindList(K);
    // Disbursements, experts and counsel's disbursements may stand in the same list and are left
    // to EmbeddedDisbsCount. Enhancement lines of a counted work type are included, which is where
    // this differs from the actual count.
    for (int i = 0; i < L->Count(); ++i)
        if (auto* Line = dynamic_cast<TExportingBillSchItem*>(L->GetItem(i)))
            if ((Line->WorkType() == ewtProfit || Line->WorkType() == ewtCounselAtts) && Passes(Line, CT))
                N = kr::billmodel::AddChecked(N, 1);
    return N;
}

bool TExportingBillPartyCatSchItem::HasKind(TKind K, TClaimType CT) const
{
    if (K == kAtts)
        return HasAtts(ContainerClaim(CT));
    TExportingList* L = KindList(K);
    // The test has to stay the same as in KindCount, or a kind could be reported as present with a
    // count of 0.
    for (int i = 0; i < L->Count(); ++i)
        if (auto* Line = kr::OwnerCast<TExportingBillSchItem>(L->GetItem(i)))
            if ((Line->WorkType() == ewtProfit || Line->WorkType() == ewtCounselAtts) && Passes(Line, CT))
                return true;
    return false;
}

int TExportingBillPartyCatSchItem::ActualKindCount(TKind K, TClaimType CT) const
{
    // Only Actual is used, so the ctAll given for the full count has no effect on the result.
    return KindCounts(K, ctAll, CT).Actual;
}

TExportingBillContainerItem::TAttsCounts TExportingBillPartyCatSchItem::KindCounts(TKind K, TClaimType CountCT,
                                                                                  TClaimType ActualCT) const
{
    if (K == kAtts)
        return AttsCounts(ContainerClaim(CountCT), ContainerClaim(ActualCT));
    TAttsCounts N;
    TExportingList* L = KindList(K);
    // The two counts filter separately, so they may be asked for different claim types. Of three
    // profit lines, one of them with an enhancement type, ctAll for both gives Count 3 and Actual
    // 2.
    for (int i = 0; i < L->Count(); ++i)
        if (auto* Line = dynamic_cast<TExportingBillSchItem*>(L->GetItem(i)))
            if (Line->WorkType() == ewtProfit || Line->WorkType() == ewtCounselAtts) {
                if (Passes(Line, CountCT))
                    N.Count = kr::billmodel::AddChecked(N.Count, 1);
                // An enhancement line never reaches the actual count, even when its claim type
                // passes.
                if (Line->EnhType() == estNone && Passes(Line, ActualCT))
                    N.Actual = kr::billmodel::AddChecked(N.Actual, 1);
            }
    return N;
}

int TExportingBillPartyCatSchItem::EmbeddedDisbsCount(TClaimType CT) const
{
    int N = 0;
    // Starts at kAtts, so the container's Items are read too, and ends at kMisc, so the routine
    // list is not.
    for (int K = kAtts; K <= kMisc; ++K) {
        TExportingList* L = KindList(static_cast<TKind>(K));
        for (int i = 0; i < L->Count(); ++i)
            if (auto* Line = dynamic_cast<TExportingBillSchItem*>(L->GetItem(i))) {
                const TExportWorkType W = Line->WorkType();
                // These work types are the ones KindCount leaves out, so no line is counted by
                // both.
                if ((W == ewtCounselDisb || W == ewtExpert || W == ewtDisb) && Passes(Line, CT))
                    N = kr::billmodel::AddChecked(N, 1);
            }
    }
    return N;
}

bool TExportingBillPartyCatSchItem::HasWork(TClaimType CT) const
{
    for (int K = 0; K < kKindCount; ++K)
        if (HasKind(static_cast<TKind>(K), CT))
            return true;
    // Asked last, when no kind has a line of its own: a category holding nothing but an expert's
    // fee among its preparation lines still has work.
    return EmbeddedDisbsCount(CT) >= 1;
}

bool TExportingBillPartyCatSchItem::HasMultipleWork(TClaimType CT) const
{
    int N = 0;
    // Kinds are counted, not lines: ten long letters out make one kind. Embedded disbursements add
    // nothing here, though they do count in HasWork.
    for (int K = 0; K < kKindCount; ++K)
        if (HasKind(static_cast<TKind>(K), CT) && ++N >= 2)
            return true;
    return false;
}

bool TExportingBillPartyCatSchItem::HasFurtherWork(TkrDataType Current, TClaimType CT) const
{
    // The kinds in the order the section prints them.
    static constexpr TKind Order[kKindCount] = {kAtts, kLongTCs, kLongLOs, kLongEOs, kLongLIs, kRoutines, kPrep, kMisc};
    // Miscellaneous attendances stand last in Order, so nothing can follow them.
    if (Current == dtPartyWorkMisc)
        return false;
    // The printed order differs from the enum's, as routines come before preparation, so the place
    // has to be looked up in Order. For dtPartyWorkLongLIs it is 4, which leaves miscellaneous
    // attendances, preparation and routines to be checked.
    const int K = KindOfDataType(Current);
    int Position = -1;
    for (int i = 0; i < kKindCount; ++i)
        if (Order[i] == K)
            Position = i;
    // A data type that names no kind leaves Position at -1, and then every kind is checked. The
    // direction of the search does not change the answer.
    for (int i = kKindCount - 1; i > Position; --i)
        if (HasKind(Order[i], CT))
            return true;
    return false;
}

QString TExportingBillPartyCatSchItem::KindCountStr(TKind K, const QString& Format) const
{
    // The full count decides whether there is any text and whether the wording is singular or
    // plural; the number printed is the actual count, without enhancement lines.
    const int Full = KindCount(K, ctAll);
    if (Full == 0)
        return {};
    const QString Pattern = Format.isEmpty() ? QStringLiteral("o") : Format;
    return FormatIntegerPattern(ActualKindCount(K, ctAll), Pattern) +
           QLatin1String(Full == 1 ? KindWords[K].One : KindWords[K].Many);
}

bool TExportingBillPartyCatSchItem::HasCategory(const QString& CatName) const
{
    // The container is asked first, and the loop then starts behind kAtts because its list is the
    // container's Items.
    if (TExportingBillContainerItem::HasCategory(CatName))
        return true;
    for (int K = kLongTCs; K < kKindCount; ++K) {
        TExportingList* L = KindList(static_cast<TKind>(K));
        // Lines of every work type are looked at, disbursements included, and case is ignored.
        for (int i = 0; i < L->Count(); ++i)
            if (auto* Line = dynamic_cast<TExportingSchItem*>(L->GetItem(i)))
                if (Line->CategoryName().compare(CatName, Qt::CaseInsensitive) == 0)
                    return true;
    }
    return false;
}

bool TExportingBillPartyCatSchItem::HasFEEnhancement(const QString& FEName) const
{
    if (TExportingBillContainerItem::HasFEEnhancement(FEName))
        return true;
    // An empty name matches every line, which turns the query into whether any fee earner
    // enhancement exists.
    auto Match = [&](const TExportingSchItem* L) {
        return FEName.isEmpty() || L->FeeEarnerName().compare(FEName, Qt::CaseInsensitive) == 0;
    };
    // In the work lists an enhancement shows as a fee earner percentage other than zero on the
    // line itself; in the summaries below it shows as a line of type estFeeEarner.
    for (int K = kLongTCs; K < kKindCount; ++K) {
        TExportingList* L = KindList(static_cast<TKind>(K));
        for (int i = 0; i < L->Count(); ++i)
            if (auto* Line = dynamic_cast<TExportingBillSchItem*>(L->GetItem(i)))
                if (Match(Line) && !Line->FEEnh().IsZero())
                    return true;
    }
    // Routine items are left out because KindSummary gives null for them.
    for (int K = kLongTCs; K <= kMisc; ++K) {
        TExportingList* L = KindSummary(static_cast<TKind>(K));
        for (int i = 0; i < L->Count(); ++i)
            if (auto* Line = dynamic_cast<TExportingBillSchItem*>(L->GetItem(i)))
                if (Match(Line) && Line->EnhType() == estFeeEarner)
                    return true;
    }
    return false;
}

void TExportingBillPartyCatSchItem::EnhAnalysisMixedRCFound(TEnhSummaryType EnhType, const QString& MatchStr,
                                                            int PeriodicIdx, int Tag)
{
    // A tag without a kind, such as 5, is dropped without a trace.
    const int K = KindOfTag(Tag);
    if (K < 0)
        return;
    // Findings are only ever added: flags go to true and names are appended, so a repeated report
    // changes nothing.
    TKindMixed& M = FMixed[static_cast<size_t>(K)];
    switch (EnhType) {
    case estBill:
        M.Bill = true;
        break;
    case estPart:
        M.Part = true;
        break;
    case estParty:
        M.Party = true;
        break;
    case estSpecific:
        M.Specific = true;
        break;
    case estCategory:
        // An empty name is not recorded, and a name already held is not added twice. The
        // comparison respects case.
        if (!MatchStr.isEmpty() && !M.Categories.contains(MatchStr))
            M.Categories.append(MatchStr);
        break;
    case estFeeEarner:
        if (!MatchStr.isEmpty() && !M.FeeEarners.contains(MatchStr))
            M.FeeEarners.append(MatchStr);
        break;
    case estPeriodic:
        // The base class has to be named, because this class's own function of the same name hides
        // the container's.
        TExportingBillContainerItem::PeriodicEnhMixedRateClass(M.Periodic, PeriodicIdx, true);
        break;
    default:
        break;
    }
}

bool TExportingBillPartyCatSchItem::KindMixedFlag(TKind K, TEnhSummaryType Enh) const
{
    const TKindMixed& M = FMixed[K];
    switch (Enh) {
    case estBill:
        return M.Bill;
    case estPart:
        return M.Part;
    case estParty:
        return M.Party;
    case estSpecific:
        return M.Specific;
    default:
        return false;
    }
}

bool TExportingBillPartyCatSchItem::HasMixedEnhRateClasses(TEnhSummaryType Enh, TkrDataType DT,
                                                           const QString& MatchStr, int idx) const
{
    // A data type that is no kind of work is answered by the container from its own records.
    const int K = KindOfDataType(DT);
    if (K < 0)
        return TExportingBillContainerItem::HasMixedEnhRateClasses(Enh, MatchStr, idx);
    const TKindMixed& M = FMixed[static_cast<size_t>(K)];
    switch (Enh) {
    case estBill:
    case estPart:
    case estParty:
    case estSpecific:
        return KindMixedFlag(static_cast<TKind>(K), Enh);
    case estCategory:
        // The name must match the recorded one in case as well, unlike in HasCategory.
        return M.Categories.contains(MatchStr);
    case estFeeEarner:
        return M.FeeEarners.contains(MatchStr);
    case estPeriodic:
        return PeriodicEnhHasMixedRateClass(DT, idx);
    default:
        return false;
    }
}

bool TExportingBillPartyCatSchItem::PeriodicEnhHasMixedRateClass(TkrDataType DT, int idx) const
{
    const int K = KindOfDataType(DT);
    if (K < 0)
        return TExportingBillContainerItem::PeriodicEnhHasMixedRateClass(idx);
    const std::vector<int>& A = FMixed[static_cast<size_t>(K)].Periodic;
    // An index the analysis never reached lies past the end and means not mixed. With {0, 1}
    // recorded, index 1 gives true and index 2 false.
    return idx >= 0 && idx < static_cast<int>(A.size()) && A[static_cast<size_t>(idx)] == 1;
}

void TExportingBillPartyCatSchItem::PeriodicEnhMixedRateClass(int idx, int Tag, bool Value)
{
    const int K = KindOfTag(Tag);
    if (K >= 0)
        TExportingBillContainerItem::PeriodicEnhMixedRateClass(FMixed[static_cast<size_t>(K)].Periodic, idx, Value);
}

void TExportingBillPartyCatSchItem::Assign(const TGridItem* Source, bool IgnoreCalcValues)
{
    TExportingBillContainerItem::Assign(Source, IgnoreCalcValues);
    auto* S = dynamic_cast<const TExportingBillPartyCatSchItem*>(Source);
    // The amounts and VAT are calculated values, so a copy that ignores those ends here, as does
    // one from another type of line.
    if (!S || IgnoreCalcValues)
        return;
    // Lines stay with the source's lists: no line has two owners.
    FAmounts = S->FAmounts;
    FVats = S->FVats;
}

TDataAnswer TExportingBillPartyCatSchItem::TranslateDataObj(TExportingTemplate* T, const QString& PreText,
                                                            const QString& PostText, const QString& Obj,
                                                            const QString& Field, const QString& Format)
{
    struct TKindFields
    {
        const char* Amount;
        const char* Vat;
        const char* Count;
        const char* CountStr;
    };
    // Indexed by TKind. A null name marks a field the kind does not have: attendances have no VAT
    // field and routines no worded count.
    static constexpr TKindFields Fields[kKindCount] = {
        {"ATTSAMOUNT", nullptr, "ATTSCOUNT", "ATTENDANCECOUNTSTR"},
        {"LONGTCAMOUNT", "LONGTCVAT", "LONGTCCOUNT", "LONGTCCOUNTSTR"},
        {"LONGLOAMOUNT", "LONGLOVAT", "LONGLOCOUNT", "LONGLOCOUNTSTR"},
        {"LONGEOAMOUNT", "LONGEOVAT", "LONGEOCOUNT", "LONGEOCOUNTSTR"},
        {"LONGLIAMOUNT", "LONGLIVAT", "LONGLICOUNT", "LONGLICOUNTSTR"},
        {"PREPAMOUNT", "PREPVAT", "PREPCOUNT", "PREPCOUNTSTR"},
        {"MISCAMOUNT", "MISCVAT", "MISCCOUNT", "MISCCOUNTSTR"},
        {"ROUTINEAMOUNT", "ROUTINEVAT", "ROUTINECOUNT", nullptr},
    };
    const int Pad = Padding();
    for (int K = 0; K < kKindCount; ++K) {
        const TKindFields& KF = Fields[K];
        const auto Kind = static_cast<TKind>(K);
        if (Field == QLatin1String(KF.Amount))
            return TDataAnswer::RTF(FormatMoneyPattern(FAmounts[K], Format, Pad));
        // The null test comes first because a null name would make an empty string and match an
        // empty Field. ATTSVAT finds no row and goes on to the container.
        if (KF.Vat && Field == QLatin1String(KF.Vat))
            return TDataAnswer::RTF(FormatMoneyPattern(FVats[K], Format, Pad));
        // Routines show the full count; the other kinds show the count without enhancement lines.
        if (Field == QLatin1String(KF.Count))
            return TDataAnswer::RTF(FormatIntegerPattern(
                Kind == kRoutines ? KindCount(Kind, ctAll) : ActualKindCount(Kind, ctAll), Format));
        if (KF.CountStr && Field == QLatin1String(KF.CountStr))
            return TDataAnswer::RTF(KindCountStr(Kind, Format));
    }
    return TExportingBillContainerItem::TranslateDataObj(T, PreText, PostText, Obj, Field, Format);
}
