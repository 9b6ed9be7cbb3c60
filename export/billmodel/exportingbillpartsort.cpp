// The bill part's sort orders and the services the column bills use: the
// schedule test, the column phrase and the summary counters.

#include "export/billmodel/exportingbillpart.h"

#include "core/framework/moneyhelpers.h"
#include "core/framework/ownercast.h"
#include "core/framework/tokenservices.h"
#include "core/model/krdate.h"
#include "export/billmodel/billsectionproperties.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillcontainer.h"
#include "export/billmodel/exportingbilllines.h"
#include "export/billmodel/partyworklines.h"
#include "export/model/exportingschitem.h"
#include "export/options/exportphrase.h"

#include <algorithm>
#include <vector>

namespace {

using TLine = TExportingSchItem;

// Lines of other kinds (rate lines) are no enhancement lines.
TEnhSummaryType EnhTypeOf(const TLine* L)
{
    const auto* B = kr::OwnerCast<TExportingBillSchItem>(L);
    return B ? B->EnhType() : estNone;
}

// A bill line answers with the enhancement rate of its own kind, and another line with its plain
// enhancement rate, so both can be compared in one list.
Currency KindRateOf(const TLine* L)
{
    const auto* B = kr::OwnerCast<TExportingBillSchItem>(L);
    return B ? B->KindEnhRate() : L->EnhRate();
}

// Compares instead of subtracting, so two far-apart 64-bit values cannot overflow into the wrong
// sign. Enumerations and bools passed in compare by their numeric value, which puts false before
// true.
int Cmp(int64_t A, int64_t B) { return A < B ? -1 : A > B ? 1 : 0; }

// Rates compared in whole pence, higher first.
int CompareRateDesc(const TLine* A, const TLine* B) { return -kr::exportmodel::ComparePence(A->Rate(), B->Rate()); }

// The explicit category order decides first, then the name in the user's locale regardless of
// case, then the rate with the dearer line first. The result may be any positive or negative
// number, so callers must look at its sign only.
int CompareCategoryOrder(const TLine* A, const TLine* B)
{
    if (int C = Cmp(A->CategoryOrder(), B->CategoryOrder()))
        return C;
    if (int C = QString::localeAwareCompare(A->CategoryName().toLower(), B->CategoryName().toLower()))
        return C;
    return CompareRateDesc(A, B);
}

// Fee earners with equal order numbers are told apart by name, ignoring case. Lines of the same
// fee earner then fall back on the category order, so each fee earner's lines are grouped by
// category.
int CompareFeeEarnerOrder(const TLine* A, const TLine* B)
{
    if (int C = Cmp(A->FeeEarnerOrder(), B->FeeEarnerOrder()))
        return C;
    if (int C = A->FeeEarnerName().compare(B->FeeEarnerName(), Qt::CaseInsensitive))
        return C < 0 ? -1 : 1;
    return CompareCategoryOrder(A, B);
}

// The integer division drops the last two of the four decimals a Currency holds: raw values 125050
// and 125099 both become 1250 and count as equal, while 125100 becomes 1251 and sorts after them.
int CompareEnhPercentage(const TLine* A, const TLine* B)
{
    // Whole hundredths of a percentage point.
    return Cmp(KindRateOf(A).Raw() / 100, KindRateOf(B).Raw() / 100);
}

// Compared in pence like the rates, but the smaller sum comes first.
int CompareLumpSum(const TLine* A, const TLine* B) { return kr::exportmodel::ComparePence(A->LumpSum(), B->LumpSum()); }

// The const casts are there because CompareItemDate takes plain pointers. Sort dates are not
// worked out here, so the caller must have had that done before it compares.
int CompareDate(const TLine* A, const TLine* B, bool BlankToTop)
{
    return TExportingPart::CompareItemDate(const_cast<TLine*>(A), const_cast<TLine*>(B), BlankToTop);
}

bool SortByDate() { return ExportWizardOptions().SortByDate(); }

// The enhancement type leads, so a category's plain lines and its enhancement lines stand in
// separate blocks. Inside a block the category, rate class, lump sum and enhancement percentage
// decide in turn, each only when the ones before it tie.
int SummaryByCategory(const TLine* A, const TLine* B)
{
    if (int C = Cmp(EnhTypeOf(A), EnhTypeOf(B)))
        return C;
    if (int C = CompareCategoryOrder(A, B))
        return C;
    if (int C = Cmp(A->RateClass(), B->RateClass()))
        return C;
    if (int C = CompareLumpSum(A, B))
        return C;
    return CompareEnhPercentage(A, B);
}

// Differs from SummaryByCategory in its second key only: the fee earner comes before the category
// there, so one fee earner's categories stay together.
int SummaryByFeeEarner(const TLine* A, const TLine* B)
{
    if (int C = Cmp(EnhTypeOf(A), EnhTypeOf(B)))
        return C;
    if (int C = CompareFeeEarnerOrder(A, B))
        return C;
    if (int C = Cmp(A->RateClass(), B->RateClass()))
        return C;
    if (int C = CompareLumpSum(A, B))
        return C;
    return CompareEnhPercentage(A, B);
}

int LinesEnhSeparate(const TLine* A, const TLine* B, bool BlankToTop)
{
    if (int C = Cmp(EnhTypeOf(A), EnhTypeOf(B)))
        return C;
    // Both lines have the same type from here on, so looking at A is enough. Enhancement lines
    // skip the date and natural order altogether and are arranged by rate class and percentage,
    // with the category ahead of those for the category type.
    if (EnhTypeOf(A) != estNone) {
        if (EnhTypeOf(A) == estCategory)
            if (int C = CompareCategoryOrder(A, B))
                return C;
        if (int C = Cmp(A->RateClass(), B->RateClass()))
            return C;
        return CompareEnhPercentage(A, B);
    }
    if (SortByDate())
        if (int C = CompareDate(A, B, BlankToTop))
            return C;
    return Cmp(A->NaturalOrder(), B->NaturalOrder());
}

// The enhancement type is the last key here, so an enhancement line with the same date and natural
// order as a work line stays beside it instead of moving into a block of its own.
int LinesEnhTogether(const TLine* A, const TLine* B, bool BlankToTop)
{
    if (SortByDate())
        if (int C = CompareDate(A, B, BlankToTop))
            return C;
    if (int C = Cmp(A->NaturalOrder(), B->NaturalOrder()))
        return C;
    return Cmp(EnhTypeOf(A), EnhTypeOf(B));
}

int CostsLines(const TLine* A, const TLine* B, bool BlankToTop)
{
    // The comparison with dtCDFees gives false or true, and false sorts first, so these fee lines
    // end up after the other lines whatever their dates are.
    if (int C = Cmp(A->DataType() == dtCDFees, B->DataType() == dtCDFees))
        return C;
    return LinesEnhSeparate(A, B, BlankToTop);
}

// Unlike LinesEnhSeparate, fee earner enhancements are also arranged by name, and ordinary lines
// go by rate class before their natural order.
int Routines(const TLine* A, const TLine* B, bool BlankToTop)
{
    if (int C = Cmp(EnhTypeOf(A), EnhTypeOf(B)))
        return C;
    if (EnhTypeOf(A) != estNone) {
        if (EnhTypeOf(A) == estCategory)
            if (int C = CompareCategoryOrder(A, B))
                return C;
        if (EnhTypeOf(A) == estFeeEarner)
            if (int C = A->FeeEarnerName().compare(B->FeeEarnerName(), Qt::CaseInsensitive))
                return C < 0 ? -1 : 1;
        if (int C = Cmp(A->RateClass(), B->RateClass()))
            return C;
        return CompareEnhPercentage(A, B);
    }
    if (SortByDate())
        if (int C = CompareDate(A, B, BlankToTop))
            return C;
    if (int C = Cmp(A->RateClass(), B->RateClass()))
        return C;
    return Cmp(A->NaturalOrder(), B->NaturalOrder());
}

// The list's items taken as lines once; empty when some item is no line.
std::vector<TLine*> ListLines(TExportingList* List)
{
    const int N = List ? List->Count() : 0;
    std::vector<TLine*> Lines;
    Lines.reserve(static_cast<size_t>(N));
    for (int I = 0; I < N; ++I) {
        auto* Line = kr::OwnerCast<TLine>(List->GetItem(I));
        // One item of another kind empties the whole result, so a caller cannot reorder a list
        // from which something was left out. An empty list gives the same result, and a caller has
        // to tell the two apart by the count.
        if (!Line)
            return {};
        Lines.push_back(Line);
    }
    return Lines;
}

void SortLines(TExportingList* List, const std::function<int(const TLine*, const TLine*)>& Compare)
{
    // A sort compares each line many times: each item is taken as a line
    // once, and the lines are sorted as they are.
    const int N = List ? List->Count() : 0;
    // With the short lists gone, an empty vector from ListLines below can only mean a mixed list.
    if (N < 2)
        return;
    std::vector<TLine*> Lines = ListLines(List);
    if (!Lines.empty()) {
        // The sort is stable, so lines that compare equal keep the order in which they were fed.
        std::stable_sort(Lines.begin(), Lines.end(),
                         [&](const TLine* A, const TLine* B) { return Compare(A, B) < 0; });
        List->Reorder(std::vector<TGridItem*>(Lines.begin(), Lines.end()));
        return;
    }
    // A list holding other items too: those compare equal to every line.
    List->StableSort([&](TGridItem* A, TGridItem* B) {
        auto* LA = kr::OwnerCast<TLine>(A);
        auto* LB = kr::OwnerCast<TLine>(B);
        if (!LA || !LB)
            return 0;
        return Compare(LA, LB);
    });
}

// The orders of a container's lines: LinesEnhSeparate, LinesEnhTogether and
// CostsLines.
enum class TLineOrder
{
    EnhSeparate,
    EnhTogether,
    Costs
};

// The slower route to the three orders, used by SortLinesInOrder when a list holds other items.
// Its keyed comparisons must give the same order as these functions, so a change to one side has
// to be made on the other.
int CompareInOrder(TLineOrder Order, const TLine* A, const TLine* B, bool BlankToTop)
{
    switch (Order) {
    case TLineOrder::EnhSeparate:
        return LinesEnhSeparate(A, B, BlankToTop);
    case TLineOrder::EnhTogether:
        return LinesEnhTogether(A, B, BlankToTop);
    case TLineOrder::Costs:
        return CostsLines(A, B, BlankToTop);
    }
    return 0;
}

// Sorts a container's lines as CompareInOrder does, with what every
// comparison asks of a line taken from it once. Where Dated names the part,
// the lines' sort dates are first worked out in the list's order, carried
// from line to line as its CalculateSortDates(List, true) does; each line
// is then looked at once for both.
void SortLinesInOrder(TExportingList* List, TLineOrder Order, bool BlankToTop, TExportingPart* Dated = nullptr)
{
    const int N = List ? List->Count() : 0;
    // There is nothing to sort, but a single line still needs its sort date when a part was named.
    if (N < 2) {
        if (Dated)
            Dated->CalculateSortDates(List, true);
        return;
    }
    // What the comparisons read most, kept next to the line pointer so that sorting seldom has to
    // visit the lines themselves.
    struct TKey
    {
        TLine* Line;
        bool Fees;
        int Enh;
        int32_t Natural;
        TExportingPart::TItemDateKey Date;
    };
    // The option is read once, so the keys and the comparisons below cannot disagree about it
    // during one sort.
    const bool ByDate = SortByDate();
    std::vector<TKey> Keys;
    Keys.reserve(static_cast<size_t>(N));
    // Carried is the last positive sort date met among neighbouring lines of one data type, and is
    // handed on to the next line.
    double Carried = 0;
    TkrDataType Previous = dtFiles;
    for (int I = 0; I < N; ++I) {
        // Reading a key waits on its line: the one after next is fetched
        // meanwhile.
        TExportingSchItem::PrefetchLineAt(List, I + 2);
        TGridItem* Item = List->GetItem(I);
        // Nearly every line of a bill part is a bill line, whose kind of
        // enhancement the order asks too.
        auto* Bill = kr::OwnerCast<TExportingBillSchItem>(Item);
        TLine* L = Bill ? Bill : kr::OwnerCast<TLine>(Item);
        if (!L) {
            // A list holding other items too: those compare equal to
            // every line.
            if (Dated)
                Dated->CalculateSortDates(List, true);
            // The keys gathered so far are dropped. The dates were worked out again over the whole
            // list just above, because the loop may have stopped half way through it.
            SortLines(List, [Order, BlankToTop](const TLine* A, const TLine* B) {
                return CompareInOrder(Order, A, B, BlankToTop);
            });
            return;
        }
        const TkrDataType Type = L->DataType();
        if (Dated) {
            // A date is not carried across a change of data type. If a line's sort date is 45000,
            // the next line of that type is given 45000 to start from, while a line of another
            // type is given 0. A line without a positive date leaves Carried as it was.
            if (Type != Previous)
                Carried = 0;
            Previous = Type;
            L->Date()->CalculateSortDate(Carried);
            if (L->Date()->SortDate() > 0)
                Carried = L->Date()->SortDate();
        }
        // Fees stays false outside the costs order. Date keeps its default value when dates do not
        // count, which does no harm because the comparisons then skip it.
        Keys.push_back({L, Order == TLineOrder::Costs && Type == dtCDFees, int(Bill ? Bill->EnhType() : estNone),
                        L->NaturalOrder(),
                        ByDate ? TExportingPart::ItemDateKey(L, BlankToTop) : TExportingPart::TItemDateKey{}});
    }
    // Keyed form of LinesEnhSeparate. Ordinary lines are decided by the keys alone. Two
    // enhancement lines of the same type go back to the full comparison, since the category, rate
    // class and percentage are not among the keys.
    auto Separate = [BlankToTop, ByDate](const TKey& A, const TKey& B) {
        if (A.Enh != B.Enh)
            return A.Enh < B.Enh;
        if (A.Enh != estNone)
            return LinesEnhSeparate(A.Line, B.Line, BlankToTop) < 0;
        if (ByDate && !(A.Date == B.Date))
            return A.Date < B.Date;
        return A.Natural < B.Natural;
    };
    // Keyed form of LinesEnhTogether: date if wanted, then natural order, with the enhancement
    // type breaking ties.
    auto Together = [ByDate](const TKey& A, const TKey& B) {
        if (ByDate && !(A.Date == B.Date))
            return A.Date < B.Date;
        if (A.Natural != B.Natural)
            return A.Natural < B.Natural;
        return A.Enh < B.Enh;
    };
    // Lines already in order (as they are mostly fed) stay as they are.
    const auto Put = [&Keys](auto&& Less) {
        if (std::is_sorted(Keys.begin(), Keys.end(), Less))
            return false;
        std::stable_sort(Keys.begin(), Keys.end(), Less);
        return true;
    };
    bool Moved = false;
    switch (Order) {
    case TLineOrder::EnhSeparate:
        Moved = Put(Separate);
        break;
    case TLineOrder::EnhTogether:
        Moved = Put(Together);
        break;
    case TLineOrder::Costs:
        // Keyed form of CostsLines: the fee flag comes first and the separate order settles the
        // rest.
        Moved = Put([&Separate](const TKey& A, const TKey& B) {
            if (A.Fees != B.Fees)
                return A.Fees < B.Fees;
            return Separate(A, B);
        });
        break;
    }
    if (!Moved)
        return;
    std::vector<TGridItem*> Sorted;
    Sorted.reserve(Keys.size());
    for (const TKey& K : Keys)
        Sorted.push_back(K.Line);
    List->Reorder(Sorted);
}

} // namespace

void TExportingBillPart::SortSummary(TExportingList* List, bool ByFeeEarner)
{
    SortLines(List, ByFeeEarner ? SummaryByFeeEarner : SummaryByCategory);
}

void TExportingBillPart::Sort()
{
    SortLines(Rates(), CompareCategoryOrder);
    // In a bill by phase each phase holds three parts of its own. Each of them runs this same
    // method on its lists, and this part sorts nothing further of its own beyond the rates.
    if (PartsByPhase() == pbpBill) {
        for (int i = 0; i < FPhases->Count(); ++i)
            if (auto* Ph = kr::OwnerCast<TExportingBillPhase>(FPhases->GetItem(i)))
                for (TExportingBillPart* Sub : {Ph->IncurredPart(), Ph->AnticipatedPart(), Ph->NonBudgetedPart()})
                    Sub->Sort();
        return;
    }
    TExportingBill* EB = ExportingBill();
    const bool BlankToTop = EB && EB->BlankDatesToTop();
    auto RoutineOrder = [BlankToTop](const TLine* A, const TLine* B) { return Routines(A, B, BlankToTop); };
    // A section without properties keeps its enhancements separate, the same as one that asks for
    // it.
    auto BySection = [](TExportingBillSectionProperties* S) {
        return (!S || S->SeparateEnh()) ? TLineOrder::EnhSeparate : TLineOrder::EnhTogether;
    };
    if (SortByDate()) {
        // CompareDate relies on the sort dates, so they have to be worked out while the steps
        // still stand in their original order, before the first comparison moves anything.
        CalculateSortDates(FProcSteps.get(), true);
        SortLines(FProcSteps.get(), [BlankToTop](const TLine* A, const TLine* B) {
            if (int C = CompareDate(A, B, BlankToTop))
                return C;
            return Cmp(A->NaturalOrder(), B->NaturalOrder());
        });
        // The static casts need these lists to hold container rows only, because SortLines checks
        // no further than that the items are lines.
        auto ByPartOrder = [](const TLine* A, const TLine* B) {
            auto* CA = static_cast<const TExportingBillContainerItem*>(A);
            auto* CB = static_cast<const TExportingBillContainerItem*>(B);
            return Cmp(CA->PartOrder(), CB->PartOrder());
        };
        for (TExportingList* L : {FDocumentsList.get(), FTWList.get(), FCostsList.get()})
            SortLines(L, ByPartOrder);
        // Ties each list to the properties of its own section. The properties are null without a
        // bill, and BySection then chooses the separate order.
        struct TSection
        {
            TExportingList* Rows;
            TExportingBillSectionProperties* Props;
        };
        for (const TSection& S : {TSection{FDocumentsList.get(), EB ? EB->DocsProperties() : nullptr},
                                  TSection{FTWList.get(), EB ? EB->TWProperties() : nullptr},
                                  TSection{FCostsList.get(), EB ? EB->CostsProperties() : nullptr}})
            for (int i = 0; i < S.Rows->Count(); ++i)
                if (auto* Row = kr::OwnerCast<TExportingBillContainerItem>(S.Rows->GetItem(i))) {
                    // Attendance rows of the costs section use the costs order whatever the
                    // section's properties say. Passing this part has the sort dates worked out in
                    // the same pass as the keys.
                    SortLinesInOrder(Row->Items(),
                                     Row->DataType() == dtCostsAtts ? TLineOrder::Costs : BySection(S.Props),
                                     BlankToTop, this);
                }
    }
    for (int i = 0; i < FProcSteps->Count(); ++i)
        if (auto* Row = kr::OwnerCast<TExportingBillContainerItem>(FProcSteps->GetItem(i))) {
            auto Order = BySection(EB ? EB->ProcProperties() : nullptr);
            if (EB && EB->ProcProperties() && !EB->ProcProperties()->SeparateEnh())
                Order = TLineOrder::EnhTogether;
            SortLinesInOrder(Row->Items(), Order, BlankToTop, this);
            // No part is passed for the summary lines, so their sort dates are taken as they
            // stand, while those of the row's items have just been worked out again.
            SortLinesInOrder(Row->Summary(), Order, BlankToTop);
        }
    const std::array<TExportingList*, 9> PartyLists = {
        FPartyWorkBeforeProc.get(), FPartyWorkAfterProc.get(),    FPartyWork.get(),
        FPartyWorkAfterDocuments.get(), FPartyWorkAfterTW.get(),  FPartyWorkAfterWorkDone.get(),
        FPartyWorkAfterDisbs.get(),  FPartyWorkAfterSF.get(),     FPartyWorkAfterCosts.get()};
    // Rows with the same natural order follow their part order. The party lists must hold
    // container rows for these casts to hold.
    auto PartyRows = [](const TLine* A, const TLine* B) {
        if (int C = Cmp(A->NaturalOrder(), B->NaturalOrder()))
            return C;
        auto* CA = static_cast<const TExportingBillContainerItem*>(A);
        auto* CB = static_cast<const TExportingBillContainerItem*>(B);
        return Cmp(CA->PartOrder(), CB->PartOrder());
    };
    for (TExportingList* L : PartyLists)
        SortLines(L, PartyRows);
    // The last name comparison matters when the locale's collation treats two different names as
    // equal and the rates tie as well.
    auto CategoryRows = [](const TLine* A, const TLine* B) {
        if (int C = CompareCategoryOrder(A, B))
            return C;
        const int C = A->CategoryName().compare(B->CategoryName(), Qt::CaseInsensitive);
        return C < 0 ? -1 : C > 0 ? 1 : 0;
    };
    for (TExportingList* L : PartyLists)
        for (int i = 0; i < L->Count(); ++i) {
            auto* PW = kr::OwnerCast<TExportingBillPartyWorkSchItem>(L->GetItem(i));
            if (!PW)
                continue;
            // Puts the section belonging to this row's position in force until the end of the loop
            // body. SectionInForce() below is asked for the line order, so this has to come before
            // it.
            TBillPartSection InForce(*this, PartySection(PW->PartyPosition()));
            SortLines(PW->Items(), CategoryRows);
            auto Order = BySection(SectionInForce());
            for (int j = 0; j < PW->Items()->Count(); ++j) {
                auto* Cat = kr::OwnerCast<TExportingBillPartyCatSchItem>(PW->Items()->GetItem(j));
                if (!Cat)
                    continue;
                // Steps through the kinds by number, which needs the enumerators from kAtts to
                // kMisc to be consecutive. A new kind outside that range would be left unsorted.
                for (int K = TExportingBillPartyCatSchItem::kAtts; K <= TExportingBillPartyCatSchItem::kMisc; ++K) {
                    TExportingList* Lines = Cat->KindList(static_cast<TExportingBillPartyCatSchItem::TKind>(K));
                    SortLinesInOrder(Lines, Order, BlankToTop, this);
                }
                SortLines(Cat->Routines(), RoutineOrder);
            }
        }
}

bool TExportingBillPart::NeedsDocumentsSchedules() const
{
    TExportingBill* EB = ExportingBill();
    if (!EB)
        return false;
    // Testing S in the loop condition passes over a section without properties. The number of
    // items in a row is what InSchedule judges.
    auto Rows = [](TExportingList* L, TExportingBillSectionProperties* S) {
        for (int i = 0; S && i < L->Count(); ++i)
            if (auto* Row = kr::OwnerCast<TExportingBillContainerItem>(L->GetItem(i)))
                if (S->InSchedule(Row->Items()->Count()))
                    return true;
        return false;
    };
    // Party work lies one level deeper: the count judged is that of each category inside a row,
    // not the number of categories.
    auto CatRows = [](TExportingList* L, TExportingBillSectionProperties* S) {
        for (int i = 0; S && i < L->Count(); ++i)
            if (auto* PW = kr::OwnerCast<TExportingBillContainerItem>(L->GetItem(i)))
                for (int j = 0; j < PW->Items()->Count(); ++j)
                    if (auto* Cat = kr::OwnerCast<TExportingBillContainerItem>(PW->Items()->GetItem(j)))
                        if (S->InSchedule(Cat->Items()->Count()))
                            return true;
        return false;
    };
    // The first row that belongs in a schedule settles the answer, and the remaining lists are
    // then not looked at.
    return Rows(FDocumentsList.get(), EB->DocsProperties()) || CatRows(FPartyWork.get(), EB->PartyWorkProperties()) ||
           Rows(FProcSteps.get(), EB->ProcProperties()) || Rows(FTWList.get(), EB->TWProperties()) ||
           Rows(FCostsList.get(), EB->CostsProperties()) ||
           CatRows(FPartyWorkBeforeProc.get(), EB->PartyBeforeProcProperties()) ||
           CatRows(FPartyWorkAfterProc.get(), EB->PartyAfterProcProperties()) ||
           CatRows(FPartyWorkAfterDocuments.get(), EB->PartyAfterDocumentsProperties()) ||
           CatRows(FPartyWorkAfterTW.get(), EB->PartyAfterTWProperties()) ||
           CatRows(FPartyWorkAfterWorkDone.get(), EB->PartyAfterWorkDoneProperties()) ||
           CatRows(FPartyWorkAfterDisbs.get(), EB->PartyAfterDisbsProperties()) ||
           CatRows(FPartyWorkAfterSF.get(), EB->PartyAfterSFProperties()) ||
           CatRows(FPartyWorkAfterCosts.get(), EB->PartyAfterCostsProperties());
}

QString TExportingBillPart::ColumnPhrase(const QString& s, const TkrExportOptions* Opt)
{
    // The column format is a format pattern such as "[xx  oo]" held as the
    // phrase text (its simple text is empty), read by the use-local rule so
    // that a template follows the application's format unless it overrides.
    const TExportPhrase* F = Opt ? Opt->ColumnFormat() : nullptr;
    // With the name X and the format [xx  oo] this gives |$DATA.X[xx  oo]$|. Without options or a
    // format it gives |$DATA.X$|.
    return QStringLiteral("|$DATA.") + s + (F ? F->Phrase() : QString()) + QStringLiteral("$|");
}

// Neighbouring lines with the same category name and rate class form a group whose profit is added
// once, while each line with an enhancement rate adds its own amount. Two such lines with a profit
// of 100 and enhancements of 10 and 20 give 130. Since only neighbours are compared, a group split
// by other lines is counted twice, so the list must already be sorted.
Currency TExportingBillPart::SummaryAmount(const QString&, TGridList* List)
{
    Currency Sum;
    const TLine* Prev = nullptr;
    for (int i = 0; List && i < List->Count(); ++i) {
        auto* L = kr::OwnerCast<TLine>(List->GetItem(i));
        if (!L)
            continue;
        if (!Prev || L->CategoryName() != Prev->CategoryName() || L->RateClass() != Prev->RateClass())
            Sum += L->Profit();
        if (!L->EnhRate().IsZero())
            Sum += L->EnhAmount();
        Prev = L;
    }
    return Sum;
}

// Uses the same tests as SummaryAmount and must stay in step with it. The two lines of the example
// there give 3: one for the group and one for each enhancement.
int TExportingBillPart::SummaryCount(const QString&, TGridList* List)
{
    int N = 0;
    const TLine* Prev = nullptr;
    for (int i = 0; List && i < List->Count(); ++i) {
        auto* L = kr::OwnerCast<TLine>(List->GetItem(i));
        if (!L)
            continue;
        if (!Prev || L->CategoryName() != Prev->CategoryName() || L->RateClass() != Prev->RateClass())
            ++N;
        if (!L->EnhRate().IsZero())
            ++N;
        Prev = L;
    }
    return N;
}

// The width is that of the whole pounds as text: a total of 1234.56 has the raw value 12345600,
// which divides to 1234 and gives 4. An empty list gives 1 for the digit 0, and a minus sign
// counts as a character.
int TExportingBillPart::SummaryPadCount(const QString& Template, TGridList* List)
{
    return static_cast<int>(QString::number(SummaryAmount(Template, List).Raw() / 10000).size());
}

// ---- The legal-aid schedule --------------------------------------------------

void TExportingBillPart::ConvertToCLSSchedule(TExportingBillPart* FromPart)
{
    if (!FromPart)
        return;
    SetPartNo(FromPart->PartNo());
    NotesRef() = FromPart->Notes();
    SetDescription(FromPart->Description());
    SetAdditionalDescription(FromPart->AdditionalDescription());
    SetPartNarrative(FromPart->PartNarrative());
    SetPartEnhJustification(FromPart->PartEnhJustification());
    SetPartNarrativeAssignment(FromPart->PartNarrativeAssignment());
    SetDefaultCategory(FromPart->DefaultCategory());
    StartDate()->Assign(FromPart->StartDate());
    EndDate()->Assign(FromPart->EndDate());
    SetClaimType(FromPart->ClaimType());
    FAttendingAssessment = FromPart->AttendingAssessment();
    // The old rates go before any lines are converted, so none of them are left among the new
    // ones.
    Rates()->Clear();
    if (PartsByPhase() != pbpBill) {
        DoConvertToCLSSchedule(FromPart);
        return;
    }
    TExportingBill* EB = ExportingBill();
    for (int i = 0; i < FromPart->Phases()->Count(); ++i) {
        auto* Source = kr::OwnerCast<TExportingBillPhase>(FromPart->Phases()->GetItem(i));
        if (!Source)
            continue;
        // The list takes ownership of the phase and hands back a plain pointer for filling it in.
        // New phases join those already in FPhases, and without a bill they are numbered 0.
        auto* Ph = FPhases->Append(std::make_unique<TExportingBillPhase>(
            this, EB ? EB->NextConsecutiveNumber() : 0, FPhases.get(), dtFiles));
        Ph->SetPhaseID(Source->PhaseID());
        Ph->SetBudget(Source->Budget());
        // Only the work is converted for the three inner parts. The descriptions, dates and claim
        // type copied above are set on the outer part alone.
        Ph->IncurredPart()->DoConvertToCLSSchedule(Source->IncurredPart());
        Ph->AnticipatedPart()->DoConvertToCLSSchedule(Source->AnticipatedPart());
        Ph->NonBudgetedPart()->DoConvertToCLSSchedule(Source->NonBudgetedPart());
    }
}
