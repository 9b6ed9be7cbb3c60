// The bill part's calculation: every line calculated and rounded, each
// row's amounts split by funding and, for legal aid, into core costs,
// advocacy and enhancement, the part's totals summed, the success-fee bases
// collected, and the work-done rows folded by VAT rate.

#include "export/billmodel/exportingbillpart.h"

#include "core/bill/part.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/ownercast.h"
#include "core/work/costs.h"
#include "export/billmodel/exportingbillhelpers.h"
#include "export/billmodel/billsectionproperties.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillcontainer.h"
#include "export/billmodel/exportingbilllines.h"
#include "export/billmodel/exportingbillschedules.h"
#include "export/billmodel/partyworklines.h"

#include <QtCore/QHash>

#include <algorithm>
#include <cstdlib>
#include <vector>

// ---- TBillPartSection ----------------------------------------------------------

TBillPartSection::TBillPartSection(TExportingBillPart& Part, TExportingBillSectionProperties* Section)
    : FPart(Part), FSaved(Part.FSectionInForce), FSavedCurrent(TExportingBill::CurrentBillSection())
{
    // The part's own section is replaced even when Section is null, while the bill-wide current
    // section is then left as it was. Code that runs inside such a scope therefore finds no
    // section in the part but still finds the bill's last one.
    Part.FSectionInForce = Section;
    if (Section)
        TExportingBill::SetCurrentBillSection(Section);
}

// Both saved values go back, so scopes may nest as long as they end in the reverse order of their
// making, which automatic variables ensure. CalculatePartyWork relies on this by opening a new
// scope for each row.
TBillPartSection::~TBillPartSection()
{
    FPart.FSectionInForce = FSaved;
    TExportingBill::SetCurrentBillSection(FSavedCurrent);
}

// ---- TBillCalcObj -------------------------------------------------------------

void TBillCalcObj::Merge(const TBillCalcObj& BCO)
{
    // Sums the raw figures with no rounding, so merging the pieces of a row gives the base on
    // which the undivided row's VAT can be worked.
    ProfitIP += BCO.ProfitIP;
    AdvocacyCLS += BCO.AdvocacyCLS;
    CoreCLS += BCO.CoreCLS;
    EnhCLS += BCO.EnhCLS;
    AmountForSF += BCO.AmountForSF;
}

// Each figure's VAT is rounded by itself, so the results need not add up to the VAT on the sum. At
// 20%, two figures of 0.02 each give 0.004, rounded to 0.00, while their sum of 0.04 gives 0.008,
// rounded to 0.01.
void TBillCalcObj::CalcAsVatOn(const TBillCalcObj& BCO, Currency VatRate)
{
    auto Vat = [&](Currency A) { return RoundMoney(kr::billmodel::PercentOf(A, VatRate)); };
    ProfitIP = Vat(BCO.ProfitIP);
    AdvocacyCLS = Vat(BCO.AdvocacyCLS);
    CoreCLS = Vat(BCO.CoreCLS);
    EnhCLS = Vat(BCO.EnhCLS);
    AmountForSF = Vat(BCO.AmountForSF);
}

namespace {

// The routines are added up one by one whatever the section says: its claim
// type, schedule placing and short items are switched for the time.
class TRoutineSection
{
public:
    explicit TRoutineSection(TExportingBillSectionProperties* S) : FS(S)
    {
        // With no section in force there is nothing to switch, and the destructor makes the same
        // test so that the placeholder defaults below are not written anywhere.
        if (!FS)
            return;
        FClaim = FS->ClaimType();
        FShow = FS->ShowInSchedule();
        FShort = FS->ShortItems();
        // The old values must be read before this point, as the section object is shared and is
        // changed in place. Until the destructor runs, everything else that reads this section
        // sees the switched values too.
        FS->SetClaimType(bacAmounts);
        FS->SetShowInSchedule(bssNever);
        FS->SetShortItems(true);
    }
    ~TRoutineSection()
    {
        if (!FS)
            return;
        FS->SetClaimType(FClaim);
        FS->SetShowInSchedule(FShow);
        FS->SetShortItems(FShort);
    }
    // A copy would put the saved values back a second time, possibly over settings made after the
    // first one ended.
    TRoutineSection(const TRoutineSection&) = delete;
    TRoutineSection& operator=(const TRoutineSection&) = delete;

private:
    TExportingBillSectionProperties* FS;
    TBillAttsClaimType FClaim = bacAmounts;
    TBillShowInSchedule FShow = bssNever;
    bool FShort = false;
};

} // namespace

// ---- Adding up lists -------------------------------------------------------

void TExportingBillPart::AddUpItems(TExportingList* List, TBillCalcObj& Main, TBillCalcObj& Counsel, bool DisbTotals)
{
    // Lines are rounded here when they are themselves what is claimed. Under a summary claim they
    // keep their fractions and AddUpSummary rounds the summary lines instead, so that the pence
    // are not rounded twice.
    const bool Round = ClaimTypeInForce() == bacAmounts;
    for (int i = 0; i < List->Count(); ++i) {
        // Lines lie apart: the one after next is fetched meanwhile.
        TExportingSchItem::PrefetchLineAt(List, i + 2);
        TExportingBillSchItem* L = kr::billmodel::BillLineAt(List, i);
        // Disbursement lines have no part in the profit figures. They are left to the second loop,
        // which hands every line of the list to CalculateDisbTotals.
        if (!L || kr::billmodel::IsDisbWork(L->WorkType()))
            continue;
        // The rounding switch has to be set before Calculate runs. An enhanced line is rounded on
        // its enhanced amount and another on its basic amount, so one line gets one of the two
        // switches, not both.
        if (L->EnhType() != estNone)
            L->SetRoundEnhAmount(Round);
        else
            L->SetRoundBasic(Round);
        L->Calculate();
        L->CalculateVat();
        // Counsel's attendances gather in an accumulator of their own, because the row keeps
        // separate success-fee bases for them and for the rest. The other figures of the two
        // accumulators are joined again by the callers.
        TBillCalcObj& Acc = L->WorkType() == ewtCounselAtts ? Counsel : Main;
        // Each line lands in one class: outside CLS it counts as profit and as a success-fee base,
        // inside CLS it goes to enhancement, advocacy or core. An enhanced advocacy line goes to
        // advocacy, since the advocacy test is made inside the enhancement branch as well. CLS
        // lines add nothing to the success-fee base.
        if (!L->CLS()) {
            Acc.IncProfitIP(L->Basic() + L->Counsel());
            Acc.IncAmountForSF(L->Basic() + L->Counsel());
        } else if (L->EnhType() != estNone) {
            if (L->IsAdvocacy())
                Acc.IncAdvocacyCLS(L->EnhAmount());
            else
                Acc.IncEnhCLS(L->EnhAmount());
        } else if (L->IsAdvocacy()) {
            Acc.IncAdvocacyCLS(L->Basic() + L->Counsel());
        } else {
            Acc.IncCoreCLS(L->Basic() + L->Counsel());
        }
    }
    // RowAmounts passes false here: it measures a row before the real calculation, and adding the
    // disbursements then would count them twice in the part's totals.
    if (!DisbTotals)
        return;
    for (int i = 0; i < List->Count(); ++i) {
        TExportingSchItem::PrefetchLineAt(List, i + 2);
        if (auto* L = kr::OwnerCast<TExportingSchItem>(List->GetItem(i)))
            CalculateDisbTotals(L);
    }
}

// The counterpart of AddUpItems for a row's summary lines. These are rounded whatever the claim
// type, as the callers come here when the summary is what is claimed, and no disbursement totals
// are touched because the lines behind the summary have already been through AddUpItems or, in
// RowAmounts, must not be counted.
void TExportingBillPart::AddUpSummary(TExportingList* List, TBillCalcObj& Main, TBillCalcObj& Counsel)
{
    for (int i = 0; i < List->Count(); ++i) {
        TExportingBillSchItem* L = kr::billmodel::BillLineAt(List, i);
        if (!L)
            continue;
        if (L->EnhType() != estNone)
            L->SetRoundEnhAmount(true);
        else
            L->SetRoundBasic(true);
        L->Calculate();
        L->CalculateVat();
        TBillCalcObj& Acc = L->WorkType() == ewtCounselAtts ? Counsel : Main;
        if (!L->CLS()) {
            Acc.IncProfitIP(L->Profit() + L->Counsel());
            Acc.IncAmountForSF(L->Profit());
        } else if (L->EnhType() != estNone) {
            if (L->IsAdvocacy())
                Acc.IncAdvocacyCLS(L->EnhAmount());
            else
                Acc.IncEnhCLS(L->EnhAmount());
        } else if (L->IsAdvocacy()) {
            Acc.IncAdvocacyCLS(L->Basic());
        } else {
            Acc.IncCoreCLS(L->Basic());
        }
    }
}

// ---- Rows ----------------------------------------------------------------------

void TExportingBillPart::FoldOrAddToPart(TExportingBillContainerItem* Row, bool FoldsIntoWorkDone, bool AddFAS)
{
    // A row goes one of two ways. Either its amounts are folded into the work-done entry of its
    // VAT rate, or its VAT is worked and everything is added to the part's totals at once. Doing
    // both would count the row twice.
    TExportingBill* EB = ExportingBill();
    if (FoldsIntoWorkDone && EB && EB->WorkDoneSection()) {
        TExportingBillContainerItem* WD = FindWorkDone(Row->VATRate());
        WD->SetAmountCLS(WD->AmountCLS() + Row->AmountCLS());
        WD->SetAmountIP(WD->AmountIP() + Row->AmountIP());
        WD->SetAmount(WD->Amount() + Row->Amount());
        // The qualified calls read the base class's own figure even if a derived class overrides
        // the getter, so what is added back is the plain running sum.
        WD->SetAmountForSF(WD->TExportingBillContainerItem::AmountForSF() + Row->AmountForSF());
        WD->SetAmountForCSF(WD->TExportingBillContainerItem::AmountForCSF() + Row->AmountForCSF());
        WD->SetAdvAmount(WD->AdvAmount() + Row->AdvAmount());
        WD->SetCoreAmount(WD->CoreAmount() + Row->CoreAmount());
        WD->SetEnhAmount(WD->EnhAmount() + Row->EnhAmount());
        // No VAT is charged on a folded row: CalculateItems works it on the entry's full amount
        // once all the rows are in. Two rows of 10.02 at 20% thus bear 4.01 together, not 2.00
        // twice.
        return;
    }
    // VAT must be worked before the sums below, which read it from the row.
    Row->CalculateVat();
    SetTotalProfitCLS(TotalProfitCLS() + Row->AmountCLS());
    SetTotalProfitIP(TotalProfitIP() + Row->AmountIP());
    SetTotalProfitIPVat(TotalProfitIPVat() + Row->VATIP());
    FTotalCore += Row->CoreAmount();
    FCoreVat += Row->CoreVat();
    FTotalAdv += Row->AdvAmount();
    FAdvVat += Row->AdvVat();
    FTotalEnh += Row->EnhAmount();
    FEnhVat += Row->EnhVat();
    // The figure joins the part's own sum unless the bill shows it in columns. Party work passes
    // AddFAS as false and adds nothing here.
    if (AddFAS && !(EB && EB->FFFShowFASInColumns()))
        FFAS += Row->TExportingBillContainerItem::FAS();
    // The VAT on CLS profit can be taken from the three rounded parts or from the row as a whole,
    // and the two can differ by pence. ShareWorkDoneVatPence makes the same choice when it
    // corrects this total, so the two places must agree.
    TExportingBillSchedules* S = BillSchedules();
    if (S && S->VatFromCoreEnh())
        SetTotalProfitCLSVat(TotalProfitCLSVat() + Row->CoreVat() + Row->AdvVat() + Row->EnhVat());
    else
        SetTotalProfitCLSVat(TotalProfitCLSVat() + Row->VATCLS());
}

// Works out one row, then passes it on to the part. The amounts are added onto what the row
// already holds, so CalculateContainers clears the row first; a second call without clearing would
// count the work again.
void TExportingBillPart::CalculateContainer(TExportingBillContainerItem* Row, bool FoldsIntoWorkDone)
{
    // A step with this flag takes its figure from FASTotal, and its lines are not added up. It
    // still goes through FoldOrAddToPart and its disbursements are still counted below.
    if (auto* Step = kr::OwnerCast<TExportingBillProcSchItem>(Row); Step && Step->FAS()) {
        Step->TExportingBillContainerItem::SetFAS(Step->TExportingBillContainerItem::FAS() + Step->FASTotal());
    } else {
        TBillCalcObj Main;
        TBillCalcObj Counsel;
        AddUpItems(Row->Items(), Main, Counsel);
        // The Total figures come from the single lines under either claim type, while the Amount
        // figures further down come from whatever is claimed. Under a summary claim the two may
        // differ by rounding.
        Row->SetTotalCLS(Main.ProfitCLS() + Counsel.ProfitCLS());
        Row->SetTotalIP(Main.ProfitIP + Counsel.ProfitIP);
        Row->SetTotal(Row->TotalCLS() + Row->TotalIP());
        if (ClaimTypeInForce() == bacSummary) {
            // The sums from the lines are dropped once the Total figures have been taken. Without
            // this the summary, which stands for the same work, would be added on top of them.
            Main.Clear();
            Counsel.Clear();
            TExportingBill* EB = ExportingBill();
            SortSummary(Row->Summary(), EB && EB->GroupWorkByFeeEarner());
            AddUpSummary(Row->Summary(), Main, Counsel);
        }
        Row->SetAmountCLS(Row->AmountCLS() + Main.ProfitCLS() + Counsel.ProfitCLS());
        Row->SetAmountIP(Row->AmountIP() + Main.ProfitIP + Counsel.ProfitIP);
        // AmountCLS and AmountIP already hold their new running sums here, so this is right just
        // when the row's amount started from zero. The two setters above must stay ahead of it.
        Row->SetAmount(Row->Amount() + Row->AmountCLS() + Row->AmountIP());
        Row->SetAmountForSF(Row->AmountForSF() + Main.AmountForSF);
        Row->SetAmountForCSF(Row->AmountForCSF() + Counsel.AmountForSF);
        Row->SetAdvAmount(Row->AdvAmount() + Main.AdvocacyCLS + Counsel.AdvocacyCLS);
        Row->SetCoreAmount(Row->CoreAmount() + Main.CoreCLS + Counsel.CoreCLS);
        Row->SetEnhAmount(Row->EnhAmount() + Main.EnhCLS + Counsel.EnhCLS);
    }
    // The row has to be complete at this point, because folding copies its amounts into the
    // work-done entry and later changes to the row would not follow.
    FoldOrAddToPart(Row, FoldsIntoWorkDone, true);
    // The row's own disbursements go straight to the part's totals, also when its profit has been
    // folded into the work done.
    for (int i = 0; i < Row->Disbs()->Count(); ++i)
        if (auto* L = kr::OwnerCast<TExportingSchItem>(Row->Disbs()->GetItem(i)))
            CalculateDisbTotals(L);
}

void TExportingBillPart::CalculateContainers(TExportingList* List, TExportingBillSectionProperties* Section,
                                             bool FoldsIntoWorkDone, bool SF)
{
    // The section stays in force for the whole list, since the claim type decides how every row
    // here is rounded and whether its summary is used.
    TBillPartSection InForce(*this, Section);
    TExportingBill* EB = ExportingBill();
    const bool Folding = FoldsIntoWorkDone && EB && EB->WorkDoneSection();
    for (int i = 0; i < List->Count(); ++i) {
        auto* Row = kr::OwnerCast<TExportingBillContainerItem>(List->GetItem(i));
        if (!Row)
            continue;
        // Clearing comes before the test for an assessed step, so such a step also starts from
        // nothing on a repeated calculation.
        Row->ClearTotals();
        auto* Step = kr::OwnerCast<TExportingBillProcSchItem>(Row);
        const bool Assessed = Step && Step->SAS;
        if (!Assessed)
            CalculateContainer(Row, FoldsIntoWorkDone);
        // Where rows fold into the work done, CalculateItems adds the base from the work-done
        // entries. Adding the row's own figure here as well would charge the success fee on it
        // twice.
        if (!SF || Folding)
            continue;
        // The costs of assessment feed a base of their own, and just when the bill puts a success
        // fee on them. The caller passes SF as true for the costs list, so this setting alone
        // decides.
        if (Row->DataType() == dtCostsAtts) {
            if (EB && EB->SuccessFeeOnCostsOfAssessment())
                SetCostsProfitForSuccessFee(CostsProfitForSuccessFee() + Row->AmountForSF());
        } else if (!Assessed || (EB && EB->SuccessFeeOnSAS())) {
            SetProfitForSuccessFee(ProfitForSuccessFee() + Row->AmountForSF());
        }
    }
}

// Works like CalculateContainers, one level deeper: each party row holds categories, and each
// category holds a list for every kind of work plus its routines. Amounts rise from the lists to
// the category, from there to the party row, and then to the part or the work done.
void TExportingBillPart::CalculatePartyWork(TExportingList* List, bool FoldsIntoWorkDone, bool SF)
{
    using TKind = TExportingBillPartyCatSchItem::TKind;
    TExportingBill* EB = ExportingBill();
    const bool Folding = FoldsIntoWorkDone && EB && EB->WorkDoneSection();
    for (int i = 0; i < List->Count(); ++i) {
        auto* PW = kr::OwnerCast<TExportingBillPartyWorkSchItem>(List->GetItem(i));
        if (!PW)
            continue;
        PW->ClearTotals();
        PW->SetAmountForSF(Currency());
        PW->SetAmountForCSF(Currency());
        // Each party position can have a section of its own, so the scope is opened anew for each
        // row and ends with it.
        TBillPartSection InForce(*this, PartySection(PW->PartyPosition()));
        for (int j = 0; j < PW->Items()->Count(); ++j) {
            auto* Cat = kr::OwnerCast<TExportingBillPartyCatSchItem>(PW->Items()->GetItem(j));
            if (!Cat)
                continue;
            Cat->ClearTotals();
            Cat->SetAmountForSF(Currency());
            Cat->SetAmountForCSF(Currency());
            Cat->ClearKindAmounts();
            // Adds one list's result onto the category's running figures. It is called once for
            // each kind with lines and once for the routines, so the category must have been
            // cleared above.
            auto Grow = [&](const TBillCalcObj& Main, const TBillCalcObj& Counsel) {
                Cat->SetAmount(Cat->Amount() + Main.Profit() + Counsel.Profit());
                Cat->SetAmountCLS(Cat->AmountCLS() + Main.ProfitCLS() + Counsel.ProfitCLS());
                Cat->SetAmountIP(Cat->AmountIP() + Main.ProfitIP + Counsel.ProfitIP);
                Cat->SetAdvAmount(Cat->AdvAmount() + Main.AdvocacyCLS + Counsel.AdvocacyCLS);
                Cat->SetCoreAmount(Cat->CoreAmount() + Main.CoreCLS + Counsel.CoreCLS);
                Cat->SetEnhAmount(Cat->EnhAmount() + Main.EnhCLS + Counsel.EnhCLS);
                Cat->SetAmountForSF(Cat->AmountForSF() + Main.AmountForSF);
                Cat->SetAmountForCSF(Cat->AmountForCSF() + Counsel.AmountForSF);
            };
            // Counts through the kinds from kAtts to kMisc by number. A new kind is taken in just
            // when its value lies between these two, and LinesOfRow walks the same range and must
            // be kept in step.
            for (int K = TExportingBillPartyCatSchItem::kAtts; K <= TExportingBillPartyCatSchItem::kMisc; ++K) {
                const auto Kind = static_cast<TKind>(K);
                TExportingList* L = Cat->KindList(Kind);
                if (L->Count() == 0)
                    continue;
                TBillCalcObj Main;
                TBillCalcObj Counsel;
                AddUpItems(L, Main, Counsel);
                if (ClaimTypeInForce() == bacSummary) {
                    // As in CalculateContainer, the summary takes the place of the lines' sums and
                    // is not added to them.
                    Main.Clear();
                    Counsel.Clear();
                    SortSummary(Cat->KindSummary(Kind), false);
                    AddUpSummary(Cat->KindSummary(Kind), Main, Counsel);
                }
                Cat->SetKindAmount(Kind, Cat->KindAmount(Kind) + Main.Profit() + Counsel.Profit());
                Grow(Main, Counsel);
            }
            // Routines have no summary and are added line by line with the section switched. They
            // raise the category's amounts but no kind amount, so the kind amounts need not add up
            // to the category's amount.
            if (Cat->Routines()->Count() > 0) {
                TRoutineSection Switch(FSectionInForce);
                TBillCalcObj Main;
                TBillCalcObj Counsel;
                AddUpItems(Cat->Routines(), Main, Counsel);
                Grow(Main, Counsel);
            }
            // The category's Total figures take the claimed amounts, unlike a plain row, whose
            // totals are taken from its lines before the summary is applied.
            Cat->SetTotal(Cat->Total() + Cat->Amount());
            Cat->SetTotalCLS(Cat->TotalCLS() + Cat->AmountCLS());
            Cat->SetTotalIP(Cat->TotalIP() + Cat->AmountIP());
            PW->SetAmountCLS(PW->AmountCLS() + Cat->AmountCLS());
            PW->SetAmountIP(PW->AmountIP() + Cat->AmountIP());
            PW->SetAmount(PW->Amount() + Cat->Amount());
            PW->SetVATCLS(PW->VATCLS() + Cat->VATCLS());
            PW->SetVATIP(PW->VATIP() + Cat->VATIP());
            PW->SetVat(PW->Vat() + Cat->Vat());
            PW->SetCoreAmount(PW->CoreAmount() + Cat->CoreAmount());
            PW->SetCoreVat(PW->CoreVat() + Cat->CoreVat());
            PW->SetEnhAmount(PW->EnhAmount() + Cat->EnhAmount());
            PW->SetEnhVat(PW->EnhVat() + Cat->EnhVat());
            PW->SetAdvAmount(PW->AdvAmount() + Cat->AdvAmount());
            PW->SetAdvVat(PW->AdvVat() + Cat->AdvVat());
            PW->SetAmountForSF(PW->AmountForSF() + Cat->AmountForSF());
            PW->SetAmountForCSF(PW->AmountForCSF() + Cat->AmountForCSF());
        }
        // When the row folds, its base reaches the part through the work-done entry instead, as
        // for the other rows.
        if (SF && !Folding)
            SetProfitForSuccessFee(ProfitForSuccessFee() + PW->AmountForSF());
        for (int j = 0; j < PW->Disbs()->Count(); ++j)
            if (auto* L = kr::OwnerCast<TExportingSchItem>(PW->Disbs()->GetItem(j)))
                CalculateDisbTotals(L);
        FoldOrAddToPart(PW, FoldsIntoWorkDone, false);
    }
}

// ---- The part ------------------------------------------------------------

void TExportingBillPart::Calculate()
{
    // These sums are grown with += during the calculation, so they must start from zero on each
    // run. The work-done entries have to go as well, since FoldOrAddToPart adds onto the amounts
    // it finds in them.
    FTotalCore = FCoreVat = FTotalAdv = FAdvVat = FTotalEnh = FEnhVat = FFAS = Currency();
    FWorkDoneList->Clear();
    TExportingPart::Calculate();
    // Comes last because it compares the phases' profit with the part's actual profit, and
    // corrects phase summary rows that must already have been filled.
    ShareProfitAmongPhases();
}

// Makes the phase summary's profit agree with the bill's. Without a limit on the profit, a small
// rounding difference goes onto one phase; with a limit, the limited sum is shared out in
// proportion to each phase's profit, to the penny.
void TExportingBillPart::ShareProfitAmongPhases()
{
    TExportingBillSchedules* S = BillSchedules();
    if (PartsByPhase() != pbpBill || !S)
        return;
    // One piece a phase and period: its row of the summary (none where the
    // summary leaves the period out), its profit and the share it takes.
    struct TPiece
    {
        TBillPhaseSummaryItem* Row = nullptr;
        int Period = 0; // 0 incurred, 1 anticipated, 2 non-budgeted
        int64_t Profit = 0, Share = 0, Remainder = 0;
    };
    std::vector<TPiece> Pieces;
    int64_t Whole = 0;
    for (int i = 0; i < FPhases->Count(); ++i) {
        auto* Ph = kr::OwnerCast<TExportingBillPhase>(FPhases->GetItem(i));
        if (!Ph)
            continue;
        TBillPhaseSummaryItem* Row = nullptr;
        for (int r = 0; r < S->PhaseSummaryCount() && !Row; ++r)
            if (TBillPhaseSummaryItem* R = S->PhaseSummaryRow(r); R && R->PhaseID() == Ph->PhaseID())
                Row = R;
        const TExportingBillPart* Subs[3] = {Ph->IncurredPart(), Ph->AnticipatedPart(), Ph->NonBudgetedPart()};
        for (int p = 0; p < 3; ++p) {
            // Amounts are handled as raw whole numbers, a hundred to the penny, so the sharing
            // below is exact. A period with no profit makes no piece.
            const int64_t Profit = Subs[p] ? Subs[p]->ActualProfitIP().Raw() : 0;
            if (Profit == 0)
                continue;
            // A piece with no row to show it is still kept and counted in the whole. Left out, it
            // would pass its share of a limited profit to the phases that are shown. Phase 0 has a
            // place for its non-budgeted costs alone.
            const bool Shown = Row && (Ph->PhaseID() != 0 || p == 2);
            Pieces.push_back({Shown ? Row : nullptr, p, Profit, 0, 0});
            Whole += Profit;
        }
    }
    // A zero whole would be divided by below, and a negative one would upset the signs of the
    // remainders, so neither is shared.
    if (Whole <= 0)
        return;
    constexpr int64_t Penny = 100;
    if (!ProfitLimitedIP()) {
        // The bill rounds each of its rows; its phases, rows of their own,
        // round apart: the pence between go onto the largest phase. More
        // than a pound apart is other work than the bill's, left as it is.
        // Only a summary without the phases' own body takes them: a bill
        // grouped by phase prints its phases' rows, which the summary adds.
        const TExportingBill* EB = ExportingBill();
        Currency Billed;
        if (!EB || !EB->ForceBudgetPhases())
            return;
        // For example, phases of 333.33 three times make 999.99 against 1000.00 billed: raw
        // 9999900 against 10000000. The difference of 100 is one penny, well inside the limit of
        // 10000, and is passed on.
        if (!S->BilledProfitOfPart(PartNo(), Billed) || Billed.Raw() == Whole
            || std::abs(Billed.Raw() - Whole) > 100 * Penny)
            return;
        // The comparison is by signed profit, and the first of equals is taken. Pieces cannot be
        // empty here, as the whole is above zero.
        TPiece* Largest = &*std::max_element(Pieces.begin(), Pieces.end(), [](const TPiece& A, const TPiece& B) {
            return A.Profit < B.Profit;
        });
        // If the largest piece is not shown, the difference is dropped and not moved to a phase it
        // does not belong to.
        if (!Largest->Row)
            return;
        const Currency Change = Currency::FromRaw(Billed.Raw() - Whole);
        switch (Largest->Period) {
        case 0: Largest->Row->SetPreBudgetCosts(Largest->Row->PreBudgetCosts() + Change); break;
        case 1: Largest->Row->SetPostBudgetCosts(Largest->Row->PostBudgetCosts() + Change); break;
        default: Largest->Row->SetNonBudgetCosts(Largest->Row->NonBudgetCosts() + Change); break;
        }
        return;
    }
    // Limited: whole pence, the pence left over going to the largest
    // remainders.
    const int64_t Target = ActualProfitIP().Raw() / Penny;
    int64_t Given = 0;
    for (TPiece& P : Pieces) {
        // The product needs more than 64 bits: a profit of ten million pounds is 10^11 raw and a
        // target of the same size is 10^9 pence, giving 10^20, past the 64-bit limit of about 9.2
        // x 10^18.
        const __int128 Exact = __int128(P.Profit) * Target;
        P.Share = int64_t(Exact / Whole);
        P.Remainder = int64_t(Exact % Whole);
        // Division in C++ cuts towards zero, so a negative profit leaves a negative remainder.
        // Moving the share down by one turns it into a floor: -7 over 3 goes from -2 with
        // remainder -1 to -3 with remainder 2. All remainders then lie from 0 up to below Whole
        // and can be compared.
        if (P.Remainder < 0) {
            --P.Share;
            P.Remainder += Whole;
        }
        Given += P.Share;
    }
    std::vector<TPiece*> ByRemainder;
    for (TPiece& P : Pieces)
        ByRemainder.push_back(&P);
    // A stable sort keeps equal remainders in phase and period order, so the same bill gives the
    // same pence on each run.
    std::stable_sort(ByRemainder.begin(), ByRemainder.end(),
                     [](const TPiece* A, const TPiece* B) { return A->Remainder > B->Remainder; });
    // Each share lost less than a penny, so fewer pence are left over than there are pieces and
    // one pass is enough. Three profits of 100.00 limited to 200.00 get 6666 pence each, 19998 in
    // all; the two pence left make the shares 66.67, 66.67 and 66.66.
    for (size_t i = 0; Given < Target && i < ByRemainder.size(); ++i, ++Given)
        ++ByRemainder[i]->Share;
    for (const TPiece& P : Pieces) {
        if (!P.Row)
            continue;
        // The row already holds the piece's unlimited profit, so the difference is added and not
        // the share. A share of 66.67 on a profit of 100.00 changes the row by 666700 - 1000000 =
        // -333300 raw, or -33.33.
        const Currency Change = Currency::FromRaw(P.Share * Penny - P.Profit);
        switch (P.Period) {
        case 0: P.Row->SetPreBudgetCosts(P.Row->PreBudgetCosts() + Change); break;
        case 1: P.Row->SetPostBudgetCosts(P.Row->PostBudgetCosts() + Change); break;
        default: P.Row->SetNonBudgetCosts(P.Row->NonBudgetCosts() + Change); break;
        }
    }
}

void TExportingBillPart::CalculateDisbTotals(TExportingSchItem* MyItem) { TExportingPart::CalculateDisbTotals(MyItem); }

// Adds one calculated phase onto the part, in place of adding up the rows themselves. The phase's
// figures must be final when this runs, and it must run once for each phase in a calculation.
void TExportingBillPart::AddPhaseTotals(TExportingBillPhase* Ph)
{
    SetTotalProfitCLS(TotalProfitCLS() + Ph->TotalProfitCLS());
    SetTotalProfitCLSVat(TotalProfitCLSVat() + Ph->TotalProfitCLSVAT());
    // The actual figures are added apart from the total ones, as a phase's actual profit can be
    // lower where its profit is limited.
    SetActualProfitCLS(ActualProfitCLS() + Ph->ActualProfitCLS());
    SetActualProfitCLSVat(ActualProfitCLSVat() + Ph->ActualProfitCLSVAT());
    SetTotalProfitIP(TotalProfitIP() + Ph->TotalProfitIP());
    SetTotalProfitIPVat(TotalProfitIPVat() + Ph->TotalProfitIPVAT());
    SetActualProfitIP(ActualProfitIP() + Ph->ActualProfitIP());
    SetActualProfitIPVat(ActualProfitIPVat() + Ph->ActualProfitIPVAT());
    SetTotalOtherDisbsCLS(TotalOtherDisbsCLS() + Ph->TotalOtherDisbsCLS());
    SetTotalOtherDisbsCLSVat(TotalOtherDisbsCLSVat() + Ph->TotalOtherDisbsCLSVAT());
    SetTotalOtherDisbsIP(TotalOtherDisbsIP() + Ph->TotalOtherDisbsIP());
    SetTotalOtherDisbsIPVat(TotalOtherDisbsIPVat() + Ph->TotalOtherDisbsIPVAT());
    SetTotalExpertCLS(TotalExpertCLS() + Ph->TotalExpertCLS());
    SetTotalExpertCLSVat(TotalExpertCLSVat() + Ph->TotalExpertCLSVAT());
    SetTotalExpertIP(TotalExpertIP() + Ph->TotalExpertIP());
    SetTotalExpertIPVat(TotalExpertIPVat() + Ph->TotalExpertIPVAT());
    SetTotalLeadingCounselCLS(TotalLeadingCounselCLS() + Ph->TotalLeadingCounselCLS());
    SetTotalLeadingCounselCLSVat(TotalLeadingCounselCLSVat() + Ph->TotalLeadingCounselCLSVAT());
    SetTotalLeadingCounselIP(TotalLeadingCounselIP() + Ph->TotalLeadingCounselIP());
    SetTotalLeadingCounselIPVat(TotalLeadingCounselIPVat() + Ph->TotalLeadingCounselIPVAT());
    SetTotalJuniorCounselCLS(TotalJuniorCounselCLS() + Ph->TotalJuniorCounselCLS());
    SetTotalJuniorCounselCLSVat(TotalJuniorCounselCLSVat() + Ph->TotalJuniorCounselCLSVAT());
    SetTotalJuniorCounselIP(TotalJuniorCounselIP() + Ph->TotalJuniorCounselIP());
    SetTotalJuniorCounselIPVat(TotalJuniorCounselIPVat() + Ph->TotalJuniorCounselIPVAT());
    SetProfitForSuccessFee(ProfitForSuccessFee() + Ph->ProfitForSuccessFee());
    SetCostsProfitForSuccessFee(CostsProfitForSuccessFee() + Ph->CostsProfitForSuccessFee());
    FTotalCore += Ph->TotalCore();
    FCoreVat += Ph->CoreVat();
    FTotalAdv += Ph->TotalAdv();
    FAdvVat += Ph->AdvVat();
    FTotalEnh += Ph->TotalEnh();
    FEnhVat += Ph->EnhVat();
    FFAS += Ph->FAS();
    using P = TExportingBillPhase;
    // The blank marks are switched on and not off: one phase with a blank is enough to mark the
    // whole part, whatever the phases after it hold.
    if (Ph->BlankTotalExpertCLS())
        SetBlankTotalExpertCLS(true);
    if (Ph->BlankTotalExpertIP())
        SetBlankTotalExpertIP(true);
    if (Ph->BlankOtherDisbsCLS())
        SetBlankOtherDisbsCLS(true);
    if (Ph->BlankOtherDisbsIP())
        SetBlankOtherDisbsIP(true);
    if (Ph->BlankLeadingCounselCLS())
        SetBlankLeadingCounselCLS(true);
    if (Ph->BlankLeadingCounselIP())
        SetBlankLeadingCounselIP(true);
    if (Ph->BlankJuniorCounselCLS())
        SetBlankJuniorCounselCLS(true);
    if (Ph->BlankJuniorCounselIP())
        SetBlankJuniorCounselIP(true);
    if (Ph->BlankCLSSchAnyPeriod(P::bkTotalExpert))
        SetBlankCLSSchTotalExpert(true);
    if (Ph->BlankCLSSchAnyPeriod(P::bkOtherDisbs))
        SetBlankCLSSchOtherDisbs(true);
    if (Ph->BlankCLSSchAnyPeriod(P::bkLeadingCounsel))
        SetBlankCLSSchLeadingCounsel(true);
    if (Ph->BlankCLSSchAnyPeriod(P::bkJuniorCounsel))
        SetBlankCLSSchJuniorCounsel(true);
}

// Fills the part's totals in one of two ways. A bill divided by phase calculates its phases and
// sums them; any other adds up its own row lists and then its work-done entries.
void TExportingBillPart::CalculateItems()
{
    TExportingBill* EB = ExportingBill();
    if (!EB)
        return;
    if (PartsByPhase() == pbpBill) {
        // Must come before the phases are calculated: it leaves pence on rows and lines, and the
        // calculation of the phases is what takes them up.
        ShareSplitRowsPence();
        for (int i = 0; i < FPhases->Count(); ++i)
            if (auto* Ph = kr::OwnerCast<TExportingBillPhase>(FPhases->GetItem(i)))
                Ph->Calculate();
        // The phases' work-done entries are complete just after the loop above, so their VAT
        // cannot be reconciled earlier. It must also come before AddPhaseTotals, since it changes
        // the phases' totals.
        if (EB->WorkDoneSection())
            ShareWorkDoneVatPence();
        for (int i = 0; i < FPhases->Count(); ++i) {
            auto* Ph = kr::OwnerCast<TExportingBillPhase>(FPhases->GetItem(i));
            if (!Ph)
                continue;
            AddPhaseTotals(Ph);
            // The calculated phase's values go into the bill's phase summary.
            if (TExportingBillSchedules* S = BillSchedules())
                S->AddPhaseSummaryValues(Ph);
        }
        return;
    }
    // The third argument says whether a list folds into the work done. ShareSplitRowsPence repeats
    // this order and these flags in its own table of lists, and a list added or a flag changed
    // here must be changed there too.
    CalculatePartyWork(FPartyWorkBeforeProc.get(), false, HasSuccessFee());
    CalculateContainers(FProcSteps.get(), EB->ProcProperties(), false, HasSuccessFee());
    CalculatePartyWork(FPartyWorkAfterProc.get(), false, HasSuccessFee());
    CalculatePartyWork(FPartyWork.get(), true, HasSuccessFee());
    CalculateContainers(FDocumentsList.get(), EB->DocsProperties(), true, HasSuccessFee());
    CalculatePartyWork(FPartyWorkAfterDocuments.get(), true, HasSuccessFee());
    CalculateContainers(FTWList.get(), EB->TWProperties(), true, HasSuccessFee());
    CalculatePartyWork(FPartyWorkAfterTW.get(), true, HasSuccessFee());
    for (int i = 0; i < FMiscDisbs->Count(); ++i)
        if (auto* L = kr::OwnerCast<TExportingSchItem>(FMiscDisbs->GetItem(i)))
            CalculateDisbTotals(L);
    // Must follow the last call that folds rows, as the VAT is charged once on each entry's full
    // amount. Without a work-done section the rows have already added themselves to the part, and
    // this is skipped.
    if (EB->WorkDoneSection())
        for (int i = 0; i < FWorkDoneList->Count(); ++i) {
            auto* WD = kr::OwnerCast<TExportingBillContainerItem>(FWorkDoneList->GetItem(i));
            if (!WD)
                continue;
            WD->CalculateVat();
            SetTotalProfitCLS(TotalProfitCLS() + WD->AmountCLS());
            SetTotalProfitIP(TotalProfitIP() + WD->AmountIP());
            SetTotalProfitCLSVat(TotalProfitCLSVat() + WD->VATCLS());
            SetTotalProfitIPVat(TotalProfitIPVat() + WD->VATIP());
            FTotalCore += WD->CoreAmount();
            FCoreVat += WD->CoreVat();
            FTotalAdv += WD->AdvAmount();
            FAdvVat += WD->AdvVat();
            FTotalEnh += WD->EnhAmount();
            FEnhVat += WD->EnhVat();
            // This is where the folded rows' success-fee base reaches the part, having been held
            // back in CalculateContainers and CalculatePartyWork.
            SetProfitForSuccessFee(ProfitForSuccessFee() + WD->AmountForSF());
        }
    CalculatePartyWork(FPartyWorkAfterDisbs.get(), false, HasSuccessFee());
    CalculatePartyWork(FPartyWorkAfterWorkDone.get(), false, HasSuccessFee());
    CalculatePartyWork(FPartyWorkAfterSF.get(), false, HasSuccessFee());
    // SF is passed as true, not as HasSuccessFee: for the costs rows CalculateContainers asks the
    // bill whether costs of assessment bear a success fee.
    CalculateContainers(FCostsList.get(), EB->CostsProperties(), false, true);
    CalculatePartyWork(FPartyWorkAfterCosts.get(), false, HasSuccessFee());
}

// ---- A bill's rows parted among its phases ------------------------------------

namespace {

// One list of a row's work: its lines, its summary (none for a party's
// routines, added up one by one) and where in the row it lies.
struct TRowLines
{
    TExportingList* Items;
    TExportingList* Summary;
    QString Where;
};

// The lists of Row's work as the calculation adds them up; Party: a
// party's work, whose category lines are told apart by fee earner (ByFE)
// or category.
std::vector<TRowLines> LinesOfRow(TExportingBillContainerItem* Row, bool Party, bool ByFE)
{
    using TKind = TExportingBillPartyCatSchItem::TKind;
    std::vector<TRowLines> Out;
    if (!Party) {
        // A plain row has a single list, so its place needs no name.
        Out.push_back({Row->Items(), Row->Summary(), QString()});
        return Out;
    }
    for (int j = 0; j < Row->Items()->Count(); ++j)
        if (auto* Cat = kr::OwnerCast<TExportingBillPartyCatSchItem>(Row->Items()->GetItem(j))) {
            // The key is in lower case so that the same name written differently in two phases
            // still matches. The bar keeps the name apart from the kind's number that may follow.
            const QString CatKey = (ByFE ? Cat->FeeEarnerName() : Cat->CategoryName()).toLower() + u'|';
            for (int K = TExportingBillPartyCatSchItem::kAtts; K <= TExportingBillPartyCatSchItem::kMisc; ++K)
                if (TExportingList* L = Cat->KindList(static_cast<TKind>(K)); L->Count() > 0)
                    Out.push_back({L, Cat->KindSummary(static_cast<TKind>(K)), CatKey + QString::number(K)});
            // The null summary is what tells RowAmounts that these are routines and need the
            // switched section. The key without a kind number keeps them apart from the kind
            // lists.
            if (Cat->Routines()->Count() > 0)
                Out.push_back({Cat->Routines(), nullptr, CatKey});
        }
    return Out;
}

} // namespace

// Gives a row's claimed amounts as the later calculation will find them, without writing to the
// row or the part's totals. The lines themselves are calculated anew. The caller must have put the
// row's section in force, since the claim type decides which list is added up.
TBillCalcObj TExportingBillPart::RowAmounts(TExportingBillContainerItem* Row, bool Party)
{
    const TExportingBill* EB = ExportingBill();
    TBillCalcObj Sum;
    for (const TRowLines& L : LinesOfRow(Row, Party, EB && EB->GroupWorkByFeeEarner())) {
        TBillCalcObj Main;
        TBillCalcObj Counsel;
        if (!L.Summary) {
            TRoutineSection Switch(FSectionInForce);
            AddUpItems(L.Items, Main, Counsel, false);
        } else if (ClaimTypeInForce() == bacSummary) {
            AddUpSummary(L.Summary, Main, Counsel);
        } else {
            AddUpItems(L.Items, Main, Counsel, false);
        }
        Sum.Merge(Main);
        Sum.Merge(Counsel);
    }
    return Sum;
}

// A bill row divided among phases is rounded in each piece, so the pieces can miss the undivided
// row by pence. This finds the pieces that belong together, works the row as a whole, and leaves
// the difference on the largest piece: first in the amounts of its summary lines, then in its VAT.
void TExportingBillPart::ShareSplitRowsPence()
{
    TExportingBill* EB = ExportingBill();
    if (!EB)
        return;
    const bool ByFE = EB->GroupWorkByFeeEarner();
    // The row lists in the order the calculation takes them: a party's work
    // or other rows, the section of the other rows, and whether the rows
    // fold into the work done.
    struct TSlot
    {
        TExportingList* List;
        TExportingBillSectionProperties* Section;
        bool Party, Folds;
    };
    struct TPiece
    {
        TExportingBillPart* Sub;
        TExportingBillContainerItem* Row;
        TExportingBillSectionProperties* Section;
    };
    struct TGroup
    {
        bool Party = false, Folds = false;
        std::vector<TPiece> Pieces;
    };
    std::vector<TGroup> Groups;
    // Holds positions and not pointers, because the vector of groups may move its elements as it
    // grows.
    QHash<QString, size_t> GroupOf;
    for (int i = 0; i < FPhases->Count(); ++i) {
        auto* Ph = kr::OwnerCast<TExportingBillPhase>(FPhases->GetItem(i));
        if (!Ph)
            continue;
        for (TExportingBillPart* Sub : {Ph->IncurredPart(), Ph->AnticipatedPart(), Ph->NonBudgetedPart()}) {
            // A list's place in this table becomes part of the row's key, so rows from different
            // lists are never joined. Party lists carry no section here, as theirs depends on each
            // row's party position.
            const TSlot Slots[] = {
                {Sub->FPartyWorkBeforeProc.get(), nullptr, true, false},
                {Sub->FProcSteps.get(), EB->ProcProperties(), false, false},
                {Sub->FPartyWorkAfterProc.get(), nullptr, true, false},
                {Sub->FPartyWork.get(), nullptr, true, true},
                {Sub->FDocumentsList.get(), EB->DocsProperties(), false, true},
                {Sub->FPartyWorkAfterDocuments.get(), nullptr, true, true},
                {Sub->FTWList.get(), EB->TWProperties(), false, true},
                {Sub->FPartyWorkAfterTW.get(), nullptr, true, true},
                {Sub->FPartyWorkAfterDisbs.get(), nullptr, true, false},
                {Sub->FPartyWorkAfterWorkDone.get(), nullptr, true, false},
                {Sub->FPartyWorkAfterSF.get(), nullptr, true, false},
                {Sub->FCostsList.get(), EB->CostsProperties(), false, false},
                {Sub->FPartyWorkAfterCosts.get(), nullptr, true, false},
            };
            for (int s = 0; s < int(std::size(Slots)); ++s) {
                const TSlot& Slot = Slots[s];
                for (int r = 0; r < Slot.List->Count(); ++r) {
                    auto* Row = kr::OwnerCast<TExportingBillContainerItem>(Slot.List->GetItem(r));
                    if (!Row)
                        continue;
                    // The keys the part finds its rows by.
                    QString Key = QString::number(s) + u'|' + QString::number(Row->VATRate().Raw()) + u'|';
                    // Party rows and procedural steps add their own identity to the key below.
                    // Other rows match by list and VAT rate alone.
                    TExportingBillSectionProperties* Section = Slot.Section;
                    if (auto* PW = kr::OwnerCast<TExportingBillPartyWorkSchItem>(Row)) {
                        Key += PW->PartyName();
                        Section = Sub->PartySection(PW->PartyPosition());
                    } else if (auto* Step = kr::OwnerCast<TExportingBillProcSchItem>(Row)) {
                        // A summarily assessed step or one under the family
                        // advocacy scheme is not added up from its lines.
                        if (Step->SAS || Step->FAS())
                            continue;
                        Key += QString::number(Step->ProcID());
                    }
                    auto At = GroupOf.constFind(Key);
                    if (At == GroupOf.constEnd()) {
                        At = GroupOf.insert(Key, Groups.size());
                        Groups.push_back({Slot.Party, Slot.Folds, {}});
                    }
                    Groups[At.value()].Pieces.push_back({Sub, Row, Section});
                }
            }
        }
    }
    const bool WorkDone = EB->WorkDoneSection();
    // The only line of work a summary line stands for prints in its stead.
    const auto OnlyItem = [](const TRowLines& L) -> TExportingBillSchItem* {
        // Gives a line just where one summary line stands for exactly one line of work,
        // disbursements aside. With two or more, the single lines are not shown in the summary's
        // place and must not carry its pence.
        if (!L.Summary || L.Summary->Count() != 1)
            return nullptr;
        TExportingBillSchItem* Only = nullptr;
        for (int n = 0; n < L.Items->Count(); ++n)
            if (TExportingBillSchItem* Line = kr::billmodel::BillLineAt(L.Items, n);
                Line && !kr::billmodel::IsDisbWork(Line->WorkType())) {
                if (Only)
                    return nullptr;
                Only = Line;
            }
        return Only;
    };
    const auto Amount = [](TExportingBillSchItem* L) {
        // The rounded amount of a line as it now stands. The split pence were cleared before its
        // first use, so an earlier run's correction is not measured again.
        L->SetRoundBasic(true);
        L->Calculate();
        return L->Basic() + L->Counsel();
    };
    for (TGroup& G : Groups) {
        std::vector<std::vector<TRowLines>> PieceLines;
        for (const TPiece& P : G.Pieces) {
            // Pence from an earlier run are cleared before anything is measured, and for rows with
            // a single piece too, since such a row may have been divided the last time.
            P.Row->SetVatPence({});
            PieceLines.push_back(LinesOfRow(P.Row, G.Party, ByFE));
            for (const TRowLines& L : PieceLines.back())
                for (TExportingList* List : {L.Items, L.Summary})
                    for (int n = 0; List && n < List->Count(); ++n)
                        if (TExportingBillSchItem* Line = kr::billmodel::BillLineAt(List, n)) {
                            Line->SetSplitPence(Currency());
                            Line->SetSplitVatPence(Currency());
                        }
        }
        // A row lying whole in one phase period is rounded once, so there is nothing to make up.
        if (G.Pieces.size() < 2)
            continue;
        // The summary lines of the same work in each piece: the bill
        // rounds them as one line, the pieces' time (or sums) at its rate.
        QHash<QString, std::vector<TExportingBillSchItem*>> Same;
        // Just the pieces claimed by summary are looked at, as single lines are rounded one by one
        // with or without phases. Enhanced lines are left out, and lines join when place, class,
        // work type, rate, kind of charge and name all agree.
        for (size_t p = 0; p < G.Pieces.size(); ++p) {
            TBillPartSection InForce(*G.Pieces[p].Sub, G.Pieces[p].Section);
            if (G.Pieces[p].Sub->ClaimTypeInForce() != bacSummary)
                continue;
            for (const TRowLines& L : PieceLines[p])
                for (int n = 0; L.Summary && n < L.Summary->Count(); ++n)
                    if (TExportingBillSchItem* Line = kr::billmodel::BillLineAt(L.Summary, n);
                        Line && Line->EnhType() == estNone)
                        Same[L.Where + u'|' + QString::number(int(Line->CLS())) + u'|' +
                             QString::number(int(Line->WorkType())) + u'|' + QString::number(int(Line->RateClass())) +
                             u'|' + QString::number(Line->Rate().Raw()) + u'|' +
                             QString::number(int(Line->HasLumpSum())) + u'|' +
                             (ByFE ? Line->FeeEarnerName() : Line->CategoryName())]
                            .push_back(Line);
        }
        for (const std::vector<TExportingBillSchItem*>& Lines : Same) {
            // A summary line with no fellow in another piece already rounds as it would in the
            // undivided bill.
            if (Lines.size() < 2)
                continue;
            Currency Pieces, Lump;
            int32_t Time = 0;
            TExportingBillSchItem* Largest = Lines.front();
            for (TExportingBillSchItem* L : Lines) {
                Pieces += Amount(L);
                Time += L->Time();
                Lump += L->LumpSum();
                if (L->Time() > Largest->Time() || L->LumpSum() > Largest->LumpSum())
                    Largest = L;
            }
            // The largest line stands in for the whole for a moment: it is given the time and lump
            // sum of all the pieces, calculated, and then given back its own. This uses the line's
            // own rules for rate and rounding without building a new line.
            const int32_t OwnTime = Largest->Time();
            const Currency OwnLump = Largest->LumpSum();
            Largest->SetTime(Time);
            Largest->SetLumpSum(Lump);
            const Currency Whole = Amount(Largest);
            Largest->SetTime(OwnTime);
            Largest->SetLumpSum(OwnLump);
            // If three pieces each come to 10.004, they round to 30.00 together, while the whole
            // is 30.012 and rounds to 30.01. The largest line then gets 0.01. The difference can
            // be negative as well.
            Largest->SetSplitPence(Whole - Pieces);
        }
        // The work line printed in place of a summary line must show the same amount, so it takes
        // the same pence, or zero where the summary line has none.
        for (const std::vector<TRowLines>& Lists : PieceLines)
            for (const TRowLines& L : Lists)
                if (TExportingBillSchItem* Only = OnlyItem(L))
                    Only->SetSplitPence(kr::billmodel::BillLineAt(L.Summary, 0)->SplitPence());
        // Rows folded into the work done are charged VAT there.
        if (G.Folds && WorkDone)
            continue;
        // Any piece's rate will do, as the rate is part of the key by which the pieces were
        // grouped.
        const Currency Rate = G.Pieces.front().Row->VATRate();
        const auto Vat = [Rate](Currency A) { return RoundMoney(kr::billmodel::PercentOf(A, Rate)); };
        TBillCalcObj Whole;
        TExportingBillContainerItem::TVatPence Pence;
        size_t Largest = 0;
        Currency LargestSize;
        for (size_t p = 0; p < G.Pieces.size(); ++p) {
            const TPiece& P = G.Pieces[p];
            // Each piece is measured under its own part and section, since its claim type decides
            // which list RowAmounts adds up.
            TBillPartSection InForce(*P.Sub, P.Section);
            const TBillCalcObj A = P.Sub->RowAmounts(P.Row, G.Party);
            Whole.Merge(A);
            // The pieces' rounded VAT is taken off here and the whole's is added after the loop.
            // Two pieces of 10.02 at 20% take off 2.00 twice, the whole of 20.04 adds 4.01, and
            // one penny is left to place.
            Pence.Vat -= Vat(A.Profit());
            Pence.CLS -= Vat(A.ProfitCLS());
            Pence.IP -= Vat(A.ProfitIP);
            Pence.Core -= Vat(A.CoreCLS);
            Pence.Adv -= Vat(A.AdvocacyCLS);
            Pence.Enh -= Vat(A.EnhCLS);
            // Size is taken without its sign, so a large credit can be the largest piece. On a tie
            // the earlier piece stays.
            const Currency Size = A.Profit() < Currency() ? -A.Profit() : A.Profit();
            if (p == 0 || Size > LargestSize) {
                Largest = p;
                LargestSize = Size;
            }
        }
        // The whole is the sum of amounts that already include the split pence set above, which is
        // why the amounts had to be settled before the VAT.
        Pence.Vat += Vat(Whole.Profit());
        Pence.CLS += Vat(Whole.ProfitCLS());
        Pence.IP += Vat(Whole.ProfitIP);
        Pence.Core += Vat(Whole.CoreCLS);
        Pence.Adv += Vat(Whole.AdvocacyCLS);
        Pence.Enh += Vat(Whole.EnhCLS);
        const TPiece& Into = G.Pieces[Largest];
        // Each figure has its own difference: the VAT on core, advocacy and enhancement may each
        // be out by other pence than the VAT on the row.
        Into.Row->SetVatPence(Pence);
        // A row of one line prints that line's VAT: the line the row's
        // largest amount is on takes the pence too.
        TBillPartSection InForce(*Into.Sub, Into.Section);
        const bool Summary = Into.Sub->ClaimTypeInForce() == bacSummary;
        TExportingBillSchItem* Lead = nullptr;
        const TRowLines* LeadList = nullptr;
        Currency LeadSize;
        for (const TRowLines& L : PieceLines[Largest]) {
            // Looks through the lines that are claimed: the summary under a summary claim,
            // otherwise the work lines. Routines have no summary, so their own lines are used in
            // both cases.
            TExportingList* List = Summary && L.Summary ? L.Summary : L.Items;
            for (int n = 0; n < List->Count(); ++n) {
                TExportingBillSchItem* Line = kr::billmodel::BillLineAt(List, n);
                if (!Line || Line->EnhType() != estNone || kr::billmodel::IsDisbWork(Line->WorkType()))
                    continue;
                // The amounts read here were left on the lines by RowAmounts in the loop above, so
                // this search must stay after it.
                const Currency A = Line->Basic() + Line->Counsel();
                const Currency Size = A < Currency() ? -A : A;
                if (!Lead || Size > LeadSize) {
                    Lead = Line;
                    LeadList = &L;
                    LeadSize = Size;
                }
            }
        }
        // A piece with nothing but enhanced lines or disbursements has no line to take the pence,
        // and they stay on the row alone.
        if (!Lead)
            continue;
        Lead->SetSplitVatPence(Pence.Vat);
        // As with the amounts, a single work line standing in for the summary line shows the same
        // VAT.
        if (TExportingBillSchItem* Only = Summary ? OnlyItem(*LeadList) : nullptr)
            Only->SetSplitVatPence(Pence.Vat);
    }
}

// Does for the work-done entries what ShareSplitRowsPence does for other rows. Here the phases
// have already been calculated, so the difference must be added to the entry, to its part's totals
// and to the phase by hand.
void TExportingBillPart::ShareWorkDoneVatPence()
{
    struct TWorkDone
    {
        TExportingBillPhase* Phase;
        TExportingBillPart* Sub;
        TExportingBillContainerItem* Entry;
    };
    // The phases' work-done entries by VAT rate.
    std::vector<std::pair<Currency, std::vector<TWorkDone>>> ByRate;
    // Entries are gathered in phase and period order and the rates in the order they are first
    // met. That settles which entry is taken when two are of equal size.
    for (int i = 0; i < FPhases->Count(); ++i) {
        auto* Ph = kr::OwnerCast<TExportingBillPhase>(FPhases->GetItem(i));
        if (!Ph)
            continue;
        for (TExportingBillPart* Sub : {Ph->IncurredPart(), Ph->AnticipatedPart(), Ph->NonBudgetedPart()})
            for (int j = 0; j < Sub->WorkDoneList()->Count(); ++j) {
                auto* WD = kr::OwnerCast<TExportingBillContainerItem>(Sub->WorkDoneList()->GetItem(j));
                if (!WD)
                    continue;
                auto At = std::find_if(ByRate.begin(), ByRate.end(),
                                       [WD](const auto& R) { return R.first == WD->VATRate(); });
                if (At == ByRate.end())
                    At = ByRate.insert(ByRate.end(), {WD->VATRate(), {}});
                At->second.push_back({Ph, Sub, WD});
            }
    }
    TExportingBillSchedules* S = BillSchedules();
    for (const auto& [Rate, Entries] : ByRate) {
        // With one entry at this rate, the VAT has already been worked on the full amount.
        if (Entries.size() < 2)
            continue;
        // The rate is copied into a variable of the lambda's own, as a structured binding cannot
        // be captured by name before C++20.
        const auto Vat = [Rate = Rate](Currency A) { return RoundMoney(kr::billmodel::PercentOf(A, Rate)); };
        Currency Amount, CLS, IP, Core, Adv, Enh;
        TExportingBillContainerItem::TVatPence Pence;
        const TWorkDone* Largest = nullptr;
        for (const TWorkDone& E : Entries) {
            TExportingBillContainerItem* WD = E.Entry;
            Amount += WD->Amount();
            CLS += WD->AmountCLS();
            IP += WD->AmountIP();
            Core += WD->CoreAmount();
            Adv += WD->AdvAmount();
            Enh += WD->EnhAmount();
            // Takes off the VAT each entry really bears, as worked by CalculateItems, and does not
            // work it again. What remains after the whole's VAT is added is exactly what the
            // phases are out by.
            Pence.Vat -= WD->Vat();
            Pence.CLS -= WD->VATCLS();
            Pence.IP -= WD->VATIP();
            Pence.Core -= WD->CoreVat();
            Pence.Adv -= WD->AdvVat();
            Pence.Enh -= WD->EnhVat();
            const auto Size = [](Currency A) { return A < Currency() ? -A : A; };
            if (!Largest || Size(WD->Amount()) > Size(Largest->Entry->Amount()))
                Largest = &E;
        }
        Pence.Vat += Vat(Amount);
        Pence.CLS += Vat(CLS);
        Pence.IP += Vat(IP);
        Pence.Core += Vat(Core);
        Pence.Adv += Vat(Adv);
        Pence.Enh += Vat(Enh);
        // All six differences are tested, because the VAT on the whole can agree while the VAT on
        // its parts does not.
        if (Pence.Vat.IsZero() && Pence.CLS.IsZero() && Pence.IP.IsZero() && Pence.Core.IsZero()
            && Pence.Adv.IsZero() && Pence.Enh.IsZero())
            continue;
        TExportingBillPart* Sub = Largest->Sub;
        Largest->Entry->SetVatPence(Pence);
        // The entry was calculated before it had these pence, so its VAT is worked again for them
        // to show.
        Largest->Entry->CalculateVat();
        // The correction must be made to the same figure that went into the CLS VAT total: the
        // three parts' differences or the difference on the whole.
        const Currency CLSVat = S && S->VatFromCoreEnh() ? Pence.Core + Pence.Adv + Pence.Enh : Pence.CLS;
        Sub->SetTotalProfitIPVat(Sub->TotalProfitIPVat() + Pence.IP);
        Sub->SetTotalProfitCLSVat(Sub->TotalProfitCLSVat() + CLSVat);
        // A limited part's VAT is worked on its limited profit costs.
        if (!Sub->ProfitLimitedIP())
            Sub->SetActualProfitIPVat(Sub->ActualProfitIPVat() + Pence.IP);
        if (!Sub->ProfitLimitedCLS())
            Sub->SetActualProfitCLSVat(Sub->ActualProfitCLSVat() + CLSVat);
        Sub->FCoreVat += Pence.Core;
        Sub->FAdvVat += Pence.Adv;
        Sub->FEnhVat += Pence.Enh;
        // The phase summed its parts before this correction. It sums them again so that
        // AddPhaseTotals, which runs next, takes up the changed VAT.
        Largest->Phase->SumParts();
    }
}

// A bill divided by phase gets the fees from its phases' parts, each answering through this same
// method. Asking the base class here would look at the bill part itself, whose work lies in the
// phases.
Currency TExportingBillPart::CounselFeesForSF(int32_t CA) const
{
    if (PartsByPhase() != pbpBill)
        return TExportingPart::CounselFeesForSF(CA);
    Currency Sum;
    for (int i = 0; i < FPhases->Count(); ++i)
        if (auto* Ph = kr::OwnerCast<TExportingBillPhase>(FPhases->GetItem(i)))
            for (TExportingBillPart* Sub : {Ph->IncurredPart(), Ph->AnticipatedPart(), Ph->NonBudgetedPart()})
                Sum += Sub->CounselFeesForSF(CA);
    return Sum;
}

// ---- The costs-draftsman fee -------------------------------------------------

TGridList* TExportingBillPart::CDFeeList(TGridObject*, TGridObject* Pt) const
{
    auto* Part = kr::OwnerCast<TPart>(Pt);
    if (!Part)
        return nullptr;
    // The cast is needed because FindEBCItem is not const, while this method has to be.
    TExportingBillContainerItem* C = const_cast<TExportingBillPart*>(this)->FindEBCItem(Part, dtCostsAtts);
    if (!C)
        return nullptr;
    // A fee charged as a disbursement goes among the costs row's disbursements. Any other kind,
    // and a part with no costs or fee details, uses the work lines.
    return Part->Costs() && Part->Costs()->CDFee() && Part->Costs()->CDFee()->FeeType() == cfDisbursement ? C->Disbs() : C->Items();
}

// The fee is placed after its costs row has been worked out, so the row's amounts are brought up
// to date here without running the whole calculation again.
void TExportingBillPart::AddCDFeeItem(TGridObject* Ob, TGridObject* Pt)
{
    TExportingPart::AddCDFeeItem(Ob, Pt);
    auto* Line = kr::OwnerCast<TExportingBillSchItem>(Ob);
    auto* Part = kr::OwnerCast<TPart>(Pt);
    TExportingBill* EB = ExportingBill();
    if (!Line || !Part || !EB)
        return;
    TExportingBillContainerItem* C = FindEBCItem(Part, dtCostsAtts);
    Line->SetParent(C);
    // The costs section must be in force before ClaimTypeInForce is asked below, or the row would
    // be treated by another section's claim type.
    TBillPartSection InForce(*this, EB->CostsProperties());
    for (int i = 0; i < C->Items()->Count(); ++i)
        if (auto* L = kr::OwnerCast<TExportingSchItem>(C->Items()->GetItem(i)))
            L->Calculate();
    if (ClaimTypeInForce() == bacAmounts) {
        // Where the lines are claimed, the fee's profit is simply added to the row. A CLS fee
        // counts as core costs as well, so that the row's core figure keeps up with its CLS
        // amount.
        if (Line->CLS()) {
            C->SetAmountCLS(C->AmountCLS() + Line->Profit());
            C->SetCoreAmount(C->CoreAmount() + Line->Profit());
        } else {
            C->SetAmountIP(C->AmountIP() + Line->Profit());
        }
        C->SetAmount(C->Amount() + Line->Profit());
    } else {
        // Under a summary claim the fee may join a line that is rounded as one with other work, so
        // the whole summary is added up again. The amounts are therefore set and not added to, as
        // the new sums already contain the earlier work.
        AddToSummaryLine(Line, C, C->Summary(), dtCostsAtts, estNone, -1);
        SortSummary(C->Summary(), false);
        TBillCalcObj Main;
        TBillCalcObj Counsel;
        AddUpSummary(C->Summary(), Main, Counsel);
        C->SetAmountCLS(Main.ProfitCLS());
        C->SetAmountIP(Main.ProfitIP);
        C->SetAdvAmount(Main.AdvocacyCLS);
        C->SetCoreAmount(Main.CoreCLS);
        C->SetEnhAmount(Main.EnhCLS);
        C->SetAmount(C->AmountCLS() + C->AmountIP());
    }
    // Comes after both branches, since the row's VAT must be worked on the amounts with the fee in
    // them.
    C->CalculateVat();
}

void TExportingBillPart::AddCDFeeTotals(TExportingSchItem* Item, TCDFeeType FeeType, TExportingDocument* ED)
{
    TExportingPart::AddCDFeeTotals(Item, FeeType, ED);
    // Keeps the part's core total and its VAT level with the CLS profit when the fee is a profit
    // cost. A fee charged as a disbursement, or one outside CLS, does not belong to core.
    if (Item->CLS() && (FeeType == cfLumpSumProfit || FeeType == cfHourlyProfit)) {
        FTotalCore += Item->Profit();
        FCoreVat += Item->VATAmount();
    }
    // The fee is placed after the phases went into the phase summary: it
    // joins its phase's row there, or the summary's totals would fall
    // short of the bill's by the fee.
    if (TExportingBillSchedules* S = OwnerPhase() ? BillSchedules() : nullptr)
        S->AddCDFeeToPhaseSummary(OwnerPhase(), FeeType == cfDisbursement ? Item->Disbursement() : Item->Profit());
}
