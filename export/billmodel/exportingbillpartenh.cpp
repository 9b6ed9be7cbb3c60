// The bill part's summaries and enhancement analysis: for every row the
// summary lines and the enhancement lines the bill prints, enhancement lines
// that differ only by rate class merged, and each row's enhancement claim
// type.

#include "export/billmodel/exportingbillpart.h"

#include "core/bill/bill.h"
#include "core/framework/ownercast.h"
#include "core/model/category.h"
#include "core/model/krdate.h"
#include "core/work/enhancementsettings.h"
#include "core/work/feeearner.h"
#include "export/billmodel/exportingbillhelpers.h"
#include "export/billmodel/billsectionproperties.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillcontainer.h"
#include "export/billmodel/exportingbilllines.h"
#include "export/billmodel/partyworklines.h"
#include "export/model/exportingbillperiodicitem.h"

#include <array>
#include <vector>

namespace {

// These classes count as one group when party work routines are summarised: under
// dtPartyWorkROutines an rcTC line and an rcLO line can share an enhancement line, while under
// other data types the two classes must be equal.
bool RoutineRateClass(TRateClass RC)
{
    return RC == rcTC || RC == rcLO || RC == rcLI || RC == rcRLO || RC == rcEmail;
}

// A line's percentage of one source, its theoretical percentage, and its
// mixed-rate-class flag.
struct TSourceRate
{
    // AddToSummaryLine uses Rate first and falls back on Theory when Rate is zero. Mixed keeps a
    // line in play even when both are zero.
    Currency Rate;
    Currency Theory;
    bool Mixed = false;
};

TSourceRate SourceRate(const TExportingBillSchItem* L, TEnhSummaryType Kind)
{
    // Kinds without a case here, estPeriodic among them, get a blank result. Periodic percentages
    // sit in periodic items, so callers have to read those themselves, as the MixedFlag and
    // Percentage lambdas do.
    switch (Kind) {
    case estBill:
        return {L->BillEnh(), L->BillTheoryEnh(), L->BillEnhHasMixedRateClass()};
    case estPart:
        return {L->PartEnh(), L->PartTheoryEnh(), L->partEnhHasMixedRateClass()};
    case estCategory:
        return {L->CatEnh(), L->CatTheoryEnh(), L->CatEnhHasMixedRateClass()};
    case estFeeEarner:
        return {L->FEEnh(), L->FETheoryEnh(), L->FEEnhHasMixedRateClass()};
    case estParty:
        return {L->PartyEnh(), L->PartyTheoryEnh(), L->PartyEnhHasMixedRateClass()};
    case estSpecific:
        return {L->SpecificEnh(), L->SpecificTheoryEnh(), L->SpecificEnhHasMixedRateClass()};
    default:
        return {};
    }
}

// A line fed by theoretical percentages alone has a base in EnhOnTheory but a zero EnhOn, so it
// counts as empty here. Ordinary lines, whose type is estNone, do not.
bool IsEnhLineWithZeroBase(const TExportingBillSchItem* L) { return L->EnhType() != estNone && L->EnhOn().IsZero(); }

void RemoveZeroEnhLines(TExportingList* List)
{
    // Runs from the end because deleting a line shifts the ones after it; going forward would skip
    // the neighbour of each deleted line.
    for (int i = List->Count() - 1; i >= 0; --i)
        if (TExportingBillSchItem* L = kr::billmodel::BillLineAt(List, i); L && IsEnhLineWithZeroBase(L))
            List->Delete(i, true);
}

// The claim type of a list's ordinary lines.
TEnhClaimType ClaimTypeOf(TExportingList* List)
{
    // Collects three facts over the ordinary lines and combines them at the end. An enhanced list
    // holding both an eeYes and an eeAlways line gives ectDoubleMixed, with one of the two it
    // gives ectMixed, with neither ectSame. If no line has an enhancement the answer is ectNone,
    // whatever the exclusions say, and so it is for an empty list.
    bool Yes = false;
    bool Always = false;
    bool Enh = false;
    for (int i = 0; i < List->Count(); ++i) {
        TExportingBillSchItem* L = kr::billmodel::BillLineAt(List, i);
        if (!L || L->EnhType() != estNone)
            continue;
        Yes = Yes || L->EnhExcl() == eeYes;
        Always = Always || L->EnhExcl() == eeAlways;
        Enh = Enh || L->HasEnhancement();
    }
    if (Enh && Yes && Always)
        return ectDoubleMixed;
    if (Enh && (Yes || Always))
        return ectMixed;
    return Enh ? ectSame : ectNone;
}

void SetSourceOnNew(TExportingBillSchItem* N, const TExportingBillSchItem* Line, TEnhSummaryType Kind, Currency P)
{
    // P is stored as the line's own percentage even when it came from the theoretical one.
    // AddToSummaryLine compares later lines with this stored value, so they find the line again.
    // The mixed flag is copied because MergeEnhancementLines decides by it.
    switch (Kind) {
    case estBill:
        N->SetBillEnh(P);
        N->SetBillEnhOverride(Line->BillEnhOverride());
        N->SetBillEnhHasMixedRateClass(Line->BillEnhHasMixedRateClass());
        break;
    case estPart:
        N->SetPartEnh(P);
        N->SetPartEnhOverride(Line->PartEnhOverride());
        N->SetpartEnhHasMixedRateClass(Line->partEnhHasMixedRateClass());
        break;
    case estCategory:
        N->SetCatEnh(P);
        N->SetCatEnhOverride(Line->CatEnhOverride());
        N->SetCatEnhHasMixedRateClass(Line->CatEnhHasMixedRateClass());
        break;
    case estParty:
        N->SetPartyEnh(P);
        N->SetPartyEnhOverride(Line->PartyEnhOverride());
        N->SetPartyEnhHasMixedRateClass(Line->PartyEnhHasMixedRateClass());
        break;
    case estFeeEarner:
        N->SetFEEnh(P);
        N->SetFEEnhHasMixedRateClass(Line->FEEnhHasMixedRateClass());
        break;
    case estSpecific:
        N->SetSpecificEnh(P);
        break;
    default:
        break;
    }
}

} // namespace

// ---- One line -----------------------------------------------------------------

void TExportingBillPart::AddToSummaryLine(TExportingBillSchItem* Line, TExportingBillContainerItem* Row,
                                          TExportingList* List, TkrDataType DT, TEnhSummaryType Kind,
                                          int PeriodicIndex)
{
    // Adds Line to the line of List that stands for the same work and enhancement, making that
    // line if there is none. It works in three steps: settle the percentage P for Kind, look for a
    // match, then add the amounts. PeriodicIndex is read for estPeriodic only; other callers pass
    // -1.
    TExportingBill* EB = ExportingBill();
    Currency P;
    bool TheoryOnly = false;
    const TExportingBillPeriodicItem* Periodic = nullptr;
    switch (Kind) {
    // Neither kind has a source percentage to look up: plain summary lines have none, and
    // cumulative ones are matched on EnhRate below.
    case estNone:
    case estCumulative:
        break;
    case estPeriodic: {
        if (PeriodicIndex < 0 || PeriodicIndex >= Line->PeriodicList().Count())
            return;
        Periodic = Line->PeriodicList().Item(PeriodicIndex);
        P = Periodic->Rate();
        // With no rate in force the theoretical rate is taken, and TheoryOnly keeps the line's
        // basic amount out of EnhOn further down.
        if (P.IsZero()) {
            P = Periodic->TheoreticalRate();
            TheoryOnly = true;
        }
        if (P.IsZero() && !Periodic->HasMixedRateClass())
            return;
        break;
    }
    default: {
        const TSourceRate S = SourceRate(Line, Kind);
        P = S.Rate;
        if (P.IsZero()) {
            P = S.Theory;
            TheoryOnly = true;
        }
        // A zero percentage normally means no line. If the source is flagged as mixed, a zero line
        // is still made, so that MergeEnhancementLines can see that this rate class has 0 where
        // another has, say, 10. What remains with a zero base is removed after merging.
        if (P.IsZero() && !S.Mixed)
            return;
        break;
    }
    }
    // Decides whether lines are kept apart by fee earner name or by category name.
    const bool ByFE = EB && EB->GroupWorkByFeeEarner();
    TExportingBillSchItem* Match = nullptr;
    for (int i = 0; i < List->Count() && !Match; ++i) {
        TExportingBillSchItem* C = kr::billmodel::BillLineAt(List, i);
        if (!C || C->CLS() != Line->CLS())
            continue;
        // In routines both classes must be routine ones. A line of any other class therefore
        // matches nothing there and gets a line of its own.
        const bool SameGroup = DT == dtPartyWorkROutines
                                   ? RoutineRateClass(C->RateClass()) && RoutineRateClass(Line->RateClass())
                                   : C->RateClass() == Line->RateClass();
        if (!SameGroup)
            continue;
        if (ByFE ? C->FeeEarnerName() != Line->FeeEarnerName() : C->CategoryName() != Line->CategoryName())
            continue;
        const bool NoLump = !C->HasLumpSum() && !Line->HasLumpSum();
        bool Ok = false;
        switch (Kind) {
        case estNone:
            // Lump sum work and timed work stay on separate summary lines, since the end of this
            // method adds to either LumpSum or Time. The type test keeps ordinary work from
            // landing on an enhancement line in the same list.
            Ok = C->HasLumpSum() == Line->HasLumpSum() && C->EnhType() == estNone;
            break;
        case estCumulative:
            Ok = NoLump && !C->EnhRate().IsZero() && C->EnhRate() == Line->EnhRate();
            break;
        case estFeeEarner:
            // The name is compared again because the grouping test above looks at the category
            // instead when work is not grouped by fee earner.
            Ok = NoLump && C->EnhType() == Kind && SourceRate(C, Kind).Rate == P &&
                 C->FeeEarnerName() == Line->FeeEarnerName();
            break;
        case estPeriodic: {
            // Two periodic enhancements are the same if rate, start and end agree; the index plays
            // no part. A made line with a zero rate takes no further lines.
            const TExportingBillPeriodicItem* CP = C->PeriodicEnh();
            Ok = NoLump && C->EnhType() == estPeriodic && !CP->Rate().IsZero() && CP->Rate() == P &&
                 CP->StartDate()->EarliestDate() == Periodic->StartDate()->EarliestDate() &&
                 CP->EndDate()->EarliestDate() == Periodic->EndDate()->EarliestDate();
            break;
        }
        default:
            Ok = NoLump && C->EnhType() == Kind && SourceRate(C, Kind).Rate == P;
            break;
        }
        if (Ok)
            Match = C;
    }
    if (!Match) {
        // List takes ownership of the new line and Match is a plain pointer into it. Descriptive
        // fields such as date, rate and party come from the first line that opens the group; later
        // lines add amounts and override marks but do not change these.
        Match = List->Append(std::make_unique<TExportingBillSchItem>(Row, Line->NaturalOrder(), List, DT));
        Match->Date()->Assign(Line->Date());
        Match->SetCategoryName(Line->CategoryName());
        Match->SetCategoryName2(Line->CategoryName2());
        Match->SetCategoryName3(Line->CategoryName3());
        Match->SetCategoryOrder(Line->CategoryOrder());
        Match->SetFeeEarnerName(Line->FeeEarnerName());
        Match->SetFeeEarnerInitials(Line->FeeEarnerInitials());
        Match->SetPartyName(Line->PartyName());
        Match->SetRateClass(Line->RateClass());
        Match->SetRate(Line->Rate());
        Match->SetVATRate(Line->VATRate());
        Match->SetIsAdvocacy(Line->IsAdvocacy());
        Match->SetCLS(Line->CLS());
        Match->SetOriginalPartNo(Line->OriginalPartNo());
        Match->SetWorkType(Line->WorkType());
        if (Line->WorkType() == ewtCounselAtts)
            Match->SetLeader(Line->Leader());
        // An enhancement kind is recorded only when CLS is set. The callers test CLS before asking
        // for enhancement lines, so the other branch serves plain summary lines.
        if (Line->CLS()) {
            if (Kind == estCumulative)
                Match->SetEnhRate(Line->EnhRate());
            else if (Kind == estPeriodic) {
                Match->PeriodicEnh()->Assign(Periodic);
                Match->SetPeriodicEnhDisplayIndex(PeriodicIndex);
            } else if (Kind != estNone)
                SetSourceOnNew(Match, Line, Kind, P);
            Match->SetEnhType(Kind);
        } else {
            Match->SetEnhRate(Currency());
            Match->SetEnhType(estNone);
        }
    }
    // The basic amount goes to both bases, or to the theoretical one alone. Say one line has Basic
    // 100, rate 0 and theory 15, and a matching one has Basic 200 and rate 15: both land on the
    // same bill line, which ends with EnhOnTheory 300 and EnhOn 200.
    if (Kind != estNone) {
        Match->SetEnhOnTheory(Match->EnhOnTheory() + Line->Basic());
        if (!TheoryOnly)
            Match->SetEnhOn(Match->EnhOn() + Line->Basic());
        // One overridden line is enough to mark the whole enhancement line. The mark is only ever
        // set here, so later lines without an override do not clear it.
        if (Kind == estBill && Line->BillEnhOverride())
            Match->SetBillEnhOverride(true);
        else if (Kind == estPart && Line->PartEnhOverride())
            Match->SetPartEnhOverride(true);
        else if (Kind == estCategory && Line->CatEnhOverride())
            Match->SetCatEnhOverride(true);
        else if (Kind == estParty && Line->PartyEnhOverride())
            Match->SetPartyEnhOverride(true);
        // Enhancement lines carry bases only; time and lump sums belong to the plain summary line,
        // and adding them here as well would repeat them.
        return;
    }
    if (Line->HasLumpSum())
        Match->SetLumpSum(Match->LumpSum() + Line->LumpSum());
    else
        Match->SetTime(Match->Time() + Line->Time());
}

void TExportingBillPart::AddEnhancementLines(TExportingBillSchItem* Line, TExportingBillContainerItem* Row,
                                             TExportingList* List, TkrDataType DT)
{
    // Makes the enhancement lines for one work line. It needs positive time and a positive rate,
    // so work without time adds nothing here.
    TExportingBill* EB = ExportingBill();
    if (Line->Time() <= 0 || Line->Rate() <= Currency() || !EB)
        return;
    // Under FFF, unless enhancement applies to core costs, only advocacy work is enhanced.
    if (EB->FFF() && !EB->FFFEnhOnCoreCosts() && !Line->IsAdvocacy())
        return;
    // Without separate enhancements the line's total EnhRate gives a single cumulative line;
    // otherwise each source below gets its own. The two forms are not combined for one work line.
    if (!SeparateEnhInForce()) {
        if (!Line->EnhRate().IsZero())
            AddToSummaryLine(Line, Row, List, DT, estCumulative, -1);
        return;
    }
    // The order of these calls sets the order in which new lines are made, from specific to bill.
    // AppendEnhancementLines reverses it, BuildSummary keeps it, so changing it changes both
    // displays.
    AddToSummaryLine(Line, Row, List, DT, estSpecific, -1);
    for (int i = 0; i < Line->PeriodicList().Count(); ++i)
        AddToSummaryLine(Line, Row, List, DT, estPeriodic, i);
    for (TEnhSummaryType K : {estParty, estFeeEarner, estCategory, estPart, estBill})
        AddToSummaryLine(Line, Row, List, DT, K, -1);
}

void TExportingBillPart::BuildSummary(TExportingList* List, TExportingList* Summary,
                                      TExportingBillContainerItem* Row, TkrDataType DT)
{
    // Fills Summary and leaves List as it is. Each line's plain summary comes before its
    // enhancement lines. Work types other than the two tested get no plain summary line but may
    // still give enhancement lines if CLS is set.
    for (int i = 0; i < List->Count(); ++i) {
        TExportingBillSchItem* L = kr::billmodel::BillLineAt(List, i);
        if (!L)
            continue;
        if (L->WorkType() == ewtProfit || L->WorkType() == ewtCounselAtts)
            AddToSummaryLine(L, Row, Summary, DT, estNone, -1);
        if (L->CLS())
            AddEnhancementLines(L, Row, Summary, DT);
    }
}

void TExportingBillPart::AppendEnhancementLines(TExportingList* List, TExportingBillContainerItem* Row,
                                                TkrDataType DT)
{
    // The counterpart of BuildSummary for claims by amounts: enhancement lines go behind the work
    // lines in List itself and no plain summary is made.
    TExportingBill* EB = ExportingBill();
    if (List->Count() == 0 || !EB)
        return;
    TExportingBillSchItem* First = kr::billmodel::BillLineAt(List, 0);
    if (EB->FFF() && !EB->FFFEnhOnCoreCosts() && First && !First->IsAdvocacy())
        return;
    // The enhancement lines are made in a list of their own, then moved to
    // the end of List newest first: each line has one owner throughout.
    TExportingList Made(Row);
    const int Count = List->Count();
    for (int i = 0; i < Count; ++i)
        if (TExportingBillSchItem* L = kr::billmodel::BillLineAt(List, i); L && L->CLS())
            AddEnhancementLines(L, Row, &Made, DT);
    // Each line is let go by Made before List takes it, since two lists must not own it at once.
    // If a single work line gives a specific and a bill line, Made holds specific, bill, and List
    // ends as work line, bill, specific.
    for (int i = Made.Count() - 1; i >= 0; --i) {
        TGridItem* Item = Made.GetItem(i);
        Made.Delete(i, false);
        List->Add(Item, -1);
        // The line was constructed with Made as its parent list. Made is destroyed when this
        // method returns, so the parent has to be changed to List.
        if (auto* L = kr::OwnerCast<TExportingSchItem>(Item))
            L->SetParentList(List);
    }
}

// ---- Merging ----------------------------------------------------------------

void TExportingBillPart::MergeEnhancementLines(TExportingBillContainerItem* Row, TExportingList* List, int ListTag)
{
    // Joins enhancement lines of the same source that were kept apart by rate class. It goes
    // through the keys twice over the lines: first to find out whether flagged classes have
    // different percentages, then to merge either within each class or across all of them. A null
    // or empty list is left alone.
    TExportingBill* EB = ExportingBill();
    if (!List || List->Count() == 0 || !EB)
        return;
    // The list's lines and their kinds, taken once: every key looks at the
    // lines of its kind only. They follow the list as lines merge away.
    // Most lists hold no enhancement line at all: nothing merges there.
    std::vector<TExportingBillSchItem*> Lines(static_cast<size_t>(List->Count()));
    std::vector<TEnhSummaryType> Kinds(Lines.size(), estNone);
    bool AnyEnhancement = false;
    for (size_t i = 0; i < Lines.size(); ++i)
        if ((Lines[i] = kr::billmodel::BillLineAt(List, static_cast<int>(i)))) {
            // Entries that are not bill lines stay null with kind estNone. No key has that kind,
            // so they are passed over but still hold their place, which keeps the indexes equal to
            // those of List.
            Kinds[i] = Lines[i]->EnhType();
            AnyEnhancement = AnyEnhancement || Kinds[i] != estNone;
        }
    if (!AnyEnhancement)
        return;
    auto* Bill = static_cast<TBill*>(EB->FindOwner(u"TBill"));
    if (!Bill)
        return;
    // One source of enhancement to look for. Index is the position among the bill's categories,
    // fee earners or periods, or -1 for bill and part, and is handed on to the row when a mix is
    // found.
    struct TKey
    {
        TEnhSummaryType Kind;
        QString Name;
        int Index;
        const TPeriodicEnhancement* Period;
    };
    // Cumulative, specific and party lines have no key, so this method leaves them as they were
    // made.
    std::vector<TKey> Keys;
    Keys.push_back({estBill, QString(), -1, nullptr});
    Keys.push_back({estPart, QString(), -1, nullptr});
    for (int i = 0; i < Bill->Categories()->Count(); ++i)
        if (auto* C = kr::OwnerCast<TCategory>(Bill->Categories()->GetItem(i)))
            Keys.push_back({estCategory, C->Description(), i, nullptr});
    for (int i = 0; i < Bill->FeeEarners()->Count(); ++i)
        if (auto* F = kr::OwnerCast<TFeeEarner>(Bill->FeeEarners()->GetItem(i)))
            Keys.push_back({estFeeEarner, F->Description(), i, nullptr});
    if (TEnhancementSettings* ES = Bill->Enhancement())
        for (int i = 0; ES->Periods() && i < ES->Periods()->Count(); ++i)
            if (auto* Period = dynamic_cast<const TPeriodicEnhancement*>(ES->Periods()->GetItem(i)))
                Keys.push_back({estPeriodic, QString(), i, Period});
    auto Matches = [&](const TExportingBillSchItem* L, const TKey& K) {
        if (L->EnhType() != K.Kind)
            return false;
        switch (K.Kind) {
        case estCategory:
            return L->CategoryName() == K.Name;
        case estFeeEarner:
            return L->FeeEarnerName() == K.Name;
        case estPeriodic:
            // Periods are recognised by their start and end dates. A period lacking either date
            // matches no line.
            return K.Period && K.Period->PeriodStartDate() && K.Period->PeriodEndDate() &&
                   L->PeriodicEnh()->StartDate()->EarliestDate() == K.Period->PeriodStartDate()->EarliestDate() &&
                   L->PeriodicEnh()->EndDate()->EarliestDate() == K.Period->PeriodEndDate()->EarliestDate();
        default:
            return true;
        }
    };
    auto MixedFlag = [&](const TExportingBillSchItem* L, TEnhSummaryType Kind) {
        return Kind == estPeriodic ? L->PeriodicEnh()->HasMixedRateClass() : SourceRate(L, Kind).Mixed;
    };
    auto Percentage = [&](const TExportingBillSchItem* L, TEnhSummaryType Kind) {
        return Kind == estPeriodic ? L->PeriodicEnh()->Rate() : SourceRate(L, Kind).Rate;
    };
    const auto Candidate = [&](size_t i, const TKey& K) {
        // The kind is tested first from the local copy, so lines of other kinds are not read at
        // all.
        return Kinds[i] == K.Kind && Lines[i] && Matches(Lines[i], K) ? Lines[i] : nullptr;
    };
    // Lines of one kind and key (and, when RC is given, one rate class)
    // merge into the last one met scanning from the end.
    auto Merge = [&](const TKey& K, int RC, bool TakeDefault) {
        TExportingBillSchItem* Survivor = nullptr;
        for (size_t i = Lines.size(); i-- > 0;) {
            TExportingBillSchItem* L = Candidate(i, K);
            if (!L || (RC >= 0 && L->RateClass() != RC))
                continue;
            // The match with the highest index survives. The deletions that follow are all at
            // lower indexes, so the pointer stays valid and the downward scan skips nothing.
            if (!Survivor) {
                Survivor = L;
                continue;
            }
            // Only the two bases are summed; percentage, dates and names stay those of the
            // survivor. Bases of 100 and 250 give one line with 350.
            Survivor->SetEnhOn(Survivor->EnhOn() + L->EnhOn());
            Survivor->SetEnhOnTheory(Survivor->EnhOnTheory() + L->EnhOnTheory());
            // List, Lines and Kinds must lose the same index together. If one were missed, later
            // keys would use wrong positions or a deleted line.
            List->Delete(static_cast<int>(i), true);
            Lines.erase(Lines.begin() + static_cast<std::ptrdiff_t>(i));
            Kinds.erase(Kinds.begin() + static_cast<std::ptrdiff_t>(i));
        }
        // A line that now covers several classes takes the row's default class. This also applies
        // when a single line matched and nothing was merged.
        if (Survivor && TakeDefault)
            Survivor->SetRateClass(Row->DefaultRateClass());
    };
    for (const TKey& K : Keys) {
        // Holds one percentage per rate class, with Set telling a recorded 0 from a class that was
        // not met. Both arrays are made afresh for each key.
        std::array<Currency, rcEmail + 1> Table;
        std::array<bool, rcEmail + 1> Set{};
        for (size_t i = 0; i < Lines.size(); ++i) {
            TExportingBillSchItem* L = Candidate(i, K);
            if (!L || !MixedFlag(L, K.Kind))
                continue;
            const int RC = L->RateClass();
            // The range test guards the arrays, and the first flagged line of a class fixes its
            // percentage.
            if (RC >= 0 && RC <= rcEmail && !Set[static_cast<size_t>(RC)]) {
                Set[static_cast<size_t>(RC)] = true;
                Table[static_cast<size_t>(RC)] = Percentage(L, K.Kind);
            }
        }
        bool Mixed = false;
        int First = -1;
        // Comparing each class with the first one found is enough, as any difference shows up
        // there. With rcTC at 10 and rcLO at 15 the key is mixed; with both at 10, or just one
        // class flagged, it is not.
        for (int RC = 0; RC <= rcEmail && !Mixed; ++RC)
            if (Set[static_cast<size_t>(RC)]) {
                if (First < 0)
                    First = RC;
                else if (Table[static_cast<size_t>(RC)] != Table[static_cast<size_t>(First)])
                    Mixed = true;
            }
        if (Mixed) {
            // The row is told of the mix, and then lines are merged within each flagged class,
            // keeping their rate classes. Lines of classes not in Set are left alone.
            Row->EnhAnalysisMixedRCFound(K.Kind, K.Name, K.Index, ListTag);
            for (int RC = 0; RC <= rcEmail; ++RC)
                if (Set[static_cast<size_t>(RC)])
                    Merge(K, RC, false);
        } else {
            Merge(K, -1, true);
        }
    }
}

// ---- Rows ------------------------------------------------------------------------

void TExportingBillPart::SetRowEnhClaimType(TExportingBillContainerItem* Row)
{
    // The enhancement lines are in Items when claiming by amounts and in Summary otherwise, so
    // that is the list to merge. Merging has to come before zero lines are removed, because a zero
    // line may be the one that shows a mix of percentages.
    MergeEnhancementLines(Row, ClaimTypeInForce() == bacAmounts ? Row->Items() : Row->Summary(), -1);
    RemoveZeroEnhLines(Row->Items());
    Row->SetEnhClaimType(ClaimTypeOf(Row->Items()));
    RemoveZeroEnhLines(Row->Summary());
}

void TExportingBillPart::FinishPartyCat(TExportingBillPartyCatSchItem* CatRow)
{
    using TKind = TExportingBillPartyCatSchItem::TKind;
    // Does for the lists of a party category what SetRowEnhClaimType does for a row: merge, settle
    // the claim type, then drop zero lines. KindTag tells the row which list a mix was found in,
    // where a plain row passes -1.
    const bool Amounts = ClaimTypeInForce() == bacAmounts;
    for (int K = TExportingBillPartyCatSchItem::kAtts; K <= TExportingBillPartyCatSchItem::kMisc; ++K) {
        const auto Kind = static_cast<TKind>(K);
        MergeEnhancementLines(CatRow, Amounts ? CatRow->KindList(Kind) : CatRow->KindSummary(Kind),
                              TExportingBillPartyCatSchItem::KindTag(Kind));
    }
    for (int K = 0; K < TExportingBillPartyCatSchItem::kKindCount; ++K) {
        const auto Kind = static_cast<TKind>(K);
        CatRow->SetKindEnhClaimType(Kind, ClaimTypeOf(CatRow->KindList(Kind)));
    }
    for (int K = 0; K < TExportingBillPartyCatSchItem::kKindCount; ++K) {
        const auto Kind = static_cast<TKind>(K);
        RemoveZeroEnhLines(CatRow->KindList(Kind));
        // A kind may have no summary list. MergeEnhancementLines makes the same null test for
        // itself.
        if (TExportingList* S = CatRow->KindSummary(Kind))
            RemoveZeroEnhLines(S);
    }
}

void TExportingBillPart::ContainerEnhAndSummaries(TExportingList* Rows, TExportingBillSectionProperties* Section)
{
    // Kept as a named local so that it lasts through the whole loop; ClaimTypeInForce is asked
    // here and again inside SetRowEnhClaimType, and both must get the same answer.
    TBillPartSection InForce(*this, Section);
    for (int i = 0; i < Rows->Count(); ++i) {
        auto* Row = kr::OwnerCast<TExportingBillContainerItem>(Rows->GetItem(i));
        if (!Row)
            continue;
        // All lines are calculated before any summary is built from them. Enhancement lines are
        // appended afterwards and so are not part of this loop.
        for (int j = 0; j < Row->Items()->Count(); ++j) {
            // Lines lie apart: the one after next is fetched meanwhile.
            TExportingSchItem::PrefetchLineAt(Row->Items(), j + 2);
            if (TExportingBillSchItem* L = kr::billmodel::BillLineAt(Row->Items(), j))
                L->Calculate();
        }
        if (ClaimTypeInForce() == bacAmounts)
            AppendEnhancementLines(Row->Items(), Row, Row->DataType());
        else
            BuildSummary(Row->Items(), Row->Summary(), Row, Row->DataType());
        SetRowEnhClaimType(Row);
    }
}

void TExportingBillPart::PartyWorkEnhAndSummaries(TExportingList* Rows)
{
    using TKind = TExportingBillPartyCatSchItem::TKind;
    for (int i = 0; i < Rows->Count(); ++i) {
        auto* PW = kr::OwnerCast<TExportingBillPartyWorkSchItem>(Rows->GetItem(i));
        if (!PW)
            continue;
        // The section depends on the party's position, so it is set up anew for each party rather
        // than once for the list.
        TBillPartSection InForce(*this, PartySection(PW->PartyPosition()));
        for (int j = 0; j < PW->Items()->Count(); ++j) {
            auto* Cat = kr::OwnerCast<TExportingBillPartyCatSchItem>(PW->Items()->GetItem(j));
            if (!Cat)
                continue;
            // Calculates the lines of one kind, then builds its enhancement lines or summary by
            // the claim type in force. It runs once for each listed kind, and FinishPartyCat
            // follows when all lists are filled.
            auto Kind = [&](TKind K) {
                TExportingList* L = Cat->KindList(K);
                for (int n = 0; n < L->Count(); ++n) {
                    TExportingSchItem::PrefetchLineAt(L, n + 2);
                    if (TExportingBillSchItem* Line = kr::billmodel::BillLineAt(L, n))
                        Line->Calculate();
                }
                const TkrDataType DT = TExportingBillPartyCatSchItem::KindDataType(K);
                if (ClaimTypeInForce() == bacAmounts)
                    AppendEnhancementLines(L, Cat, DT);
                else
                    BuildSummary(L, Cat->KindSummary(K), Cat, DT);
            };
            for (TKind K : {TExportingBillPartyCatSchItem::kAtts, TExportingBillPartyCatSchItem::kLongTCs,
                            TExportingBillPartyCatSchItem::kLongLOs, TExportingBillPartyCatSchItem::kLongEOs,
                            TExportingBillPartyCatSchItem::kLongLIs, TExportingBillPartyCatSchItem::kPrep})
                Kind(K);
            {
                TExportingBillSectionProperties* S = SectionInForce();
                // Routines are handled as claimed by amounts, not shown in a schedule and with
                // short items, whatever the section says. The section is shared, so its three
                // settings are saved here and put back below; kMisc and FinishPartyCat depend on
                // them. A return added in between would leave the section changed. Without a
                // section the fallback values are not used.
                struct TSaved
                {
                    TExportingBillSectionProperties* S;
                    TBillAttsClaimType Claim;
                    TBillShowInSchedule Show;
                    bool Short;
                } Saved{S, S ? S->ClaimType() : bacAmounts, S ? S->ShowInSchedule() : bssNever,
                        S ? S->ShortItems() : false};
                if (S) {
                    S->SetClaimType(bacAmounts);
                    S->SetShowInSchedule(bssNever);
                    S->SetShortItems(true);
                }
                TExportingList* R = Cat->Routines();
                for (int n = 0; n < R->Count(); ++n)
                    if (TExportingBillSchItem* Line = kr::billmodel::BillLineAt(R, n))
                        Line->Calculate();
                // Called directly, without asking for the claim type, so the enhancement lines go
                // into Routines itself. The data type is what lets the routine rate classes share
                // lines.
                AppendEnhancementLines(R, Cat, dtPartyWorkROutines);
                if (S) {
                    S->SetClaimType(Saved.Claim);
                    S->SetShowInSchedule(Saved.Show);
                    S->SetShortItems(Saved.Short);
                }
            }
            Kind(TExportingBillPartyCatSchItem::kMisc);
            FinishPartyCat(Cat);
        }
    }
}

void TExportingBillPart::CreateEnhAndSummaries()
{
    // Runs the whole build over every work list of the part. Party lists find their section per
    // party, while the other lists are given theirs here. The list members must exist already,
    // since both helpers use them without a null test; empty lists are fine.
    TExportingBill* EB = ExportingBill();
    if (!EB)
        return;
    PartyWorkEnhAndSummaries(FPartyWorkBeforeProc.get());
    ContainerEnhAndSummaries(FProcSteps.get(), EB->ProcProperties());
    PartyWorkEnhAndSummaries(FPartyWorkAfterProc.get());
    PartyWorkEnhAndSummaries(FPartyWork.get());
    ContainerEnhAndSummaries(FDocumentsList.get(), EB->DocsProperties());
    PartyWorkEnhAndSummaries(FPartyWorkAfterDocuments.get());
    ContainerEnhAndSummaries(FTWList.get(), EB->TWProperties());
    PartyWorkEnhAndSummaries(FPartyWorkAfterTW.get());
    PartyWorkEnhAndSummaries(FPartyWorkAfterWorkDone.get());
    PartyWorkEnhAndSummaries(FPartyWorkAfterDisbs.get());
    PartyWorkEnhAndSummaries(FPartyWorkAfterSF.get());
    ContainerEnhAndSummaries(FCostsList.get(), EB->CostsProperties());
    PartyWorkEnhAndSummaries(FPartyWorkAfterCosts.get());
}
