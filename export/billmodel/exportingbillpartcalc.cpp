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

#include <algorithm>
#include <cstdlib>
#include <vector>

// ---- TBillPartSection ----------------------------------------------------------

TBillPartSection::TBillPartSection(TExportingBillPart& Part, TExportingBillSectionProperties* Section)
    : FPart(Part), FSaved(Part.FSectionInForce), FSavedCurrent(TExportingBill::CurrentBillSection())
{
    Part.FSectionInForce = Section;
    if (Section)
        TExportingBill::SetCurrentBillSection(Section);
}

TBillPartSection::~TBillPartSection()
{
    FPart.FSectionInForce = FSaved;
    TExportingBill::SetCurrentBillSection(FSavedCurrent);
}

// ---- TBillCalcObj -------------------------------------------------------------

void TBillCalcObj::Merge(const TBillCalcObj& BCO)
{
    ProfitIP += BCO.ProfitIP;
    AdvocacyCLS += BCO.AdvocacyCLS;
    CoreCLS += BCO.CoreCLS;
    EnhCLS += BCO.EnhCLS;
    AmountForSF += BCO.AmountForSF;
}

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
        if (!FS)
            return;
        FClaim = FS->ClaimType();
        FShow = FS->ShowInSchedule();
        FShort = FS->ShortItems();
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

void TExportingBillPart::AddUpItems(TExportingList* List, TBillCalcObj& Main, TBillCalcObj& Counsel)
{
    const bool Round = ClaimTypeInForce() == bacAmounts;
    for (int i = 0; i < List->Count(); ++i) {
        // Lines lie apart: the one after next is fetched meanwhile.
        TExportingSchItem::PrefetchLineAt(List, i + 2);
        TExportingBillSchItem* L = kr::billmodel::BillLineAt(List, i);
        if (!L || kr::billmodel::IsDisbWork(L->WorkType()))
            continue;
        if (L->EnhType() != estNone)
            L->SetRoundEnhAmount(Round);
        else
            L->SetRoundBasic(Round);
        L->Calculate();
        L->CalculateVat();
        TBillCalcObj& Acc = L->WorkType() == ewtCounselAtts ? Counsel : Main;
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
    for (int i = 0; i < List->Count(); ++i) {
        TExportingSchItem::PrefetchLineAt(List, i + 2);
        if (auto* L = kr::OwnerCast<TExportingSchItem>(List->GetItem(i)))
            CalculateDisbTotals(L);
    }
}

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
    TExportingBill* EB = ExportingBill();
    if (FoldsIntoWorkDone && EB && EB->WorkDoneSection()) {
        TExportingBillContainerItem* WD = FindWorkDone(Row->VATRate());
        WD->SetAmountCLS(WD->AmountCLS() + Row->AmountCLS());
        WD->SetAmountIP(WD->AmountIP() + Row->AmountIP());
        WD->SetAmount(WD->Amount() + Row->Amount());
        WD->SetAmountForSF(WD->TExportingBillContainerItem::AmountForSF() + Row->AmountForSF());
        WD->SetAmountForCSF(WD->TExportingBillContainerItem::AmountForCSF() + Row->AmountForCSF());
        WD->SetAdvAmount(WD->AdvAmount() + Row->AdvAmount());
        WD->SetCoreAmount(WD->CoreAmount() + Row->CoreAmount());
        WD->SetEnhAmount(WD->EnhAmount() + Row->EnhAmount());
        return;
    }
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
    if (AddFAS && !(EB && EB->FFFShowFASInColumns()))
        FFAS += Row->TExportingBillContainerItem::FAS();
    TExportingBillSchedules* S = BillSchedules();
    if (S && S->VatFromCoreEnh())
        SetTotalProfitCLSVat(TotalProfitCLSVat() + Row->CoreVat() + Row->AdvVat() + Row->EnhVat());
    else
        SetTotalProfitCLSVat(TotalProfitCLSVat() + Row->VATCLS());
}

void TExportingBillPart::CalculateContainer(TExportingBillContainerItem* Row, bool FoldsIntoWorkDone)
{
    if (auto* Step = kr::OwnerCast<TExportingBillProcSchItem>(Row); Step && Step->FAS()) {
        Step->TExportingBillContainerItem::SetFAS(Step->TExportingBillContainerItem::FAS() + Step->FASTotal());
    } else {
        TBillCalcObj Main;
        TBillCalcObj Counsel;
        AddUpItems(Row->Items(), Main, Counsel);
        Row->SetTotalCLS(Main.ProfitCLS() + Counsel.ProfitCLS());
        Row->SetTotalIP(Main.ProfitIP + Counsel.ProfitIP);
        Row->SetTotal(Row->TotalCLS() + Row->TotalIP());
        if (ClaimTypeInForce() == bacSummary) {
            Main.Clear();
            Counsel.Clear();
            TExportingBill* EB = ExportingBill();
            SortSummary(Row->Summary(), EB && EB->GroupWorkByFeeEarner());
            AddUpSummary(Row->Summary(), Main, Counsel);
        }
        Row->SetAmountCLS(Row->AmountCLS() + Main.ProfitCLS() + Counsel.ProfitCLS());
        Row->SetAmountIP(Row->AmountIP() + Main.ProfitIP + Counsel.ProfitIP);
        Row->SetAmount(Row->Amount() + Row->AmountCLS() + Row->AmountIP());
        Row->SetAmountForSF(Row->AmountForSF() + Main.AmountForSF);
        Row->SetAmountForCSF(Row->AmountForCSF() + Counsel.AmountForSF);
        Row->SetAdvAmount(Row->AdvAmount() + Main.AdvocacyCLS + Counsel.AdvocacyCLS);
        Row->SetCoreAmount(Row->CoreAmount() + Main.CoreCLS + Counsel.CoreCLS);
        Row->SetEnhAmount(Row->EnhAmount() + Main.EnhCLS + Counsel.EnhCLS);
    }
    FoldOrAddToPart(Row, FoldsIntoWorkDone, true);
    for (int i = 0; i < Row->Disbs()->Count(); ++i)
        if (auto* L = kr::OwnerCast<TExportingSchItem>(Row->Disbs()->GetItem(i)))
            CalculateDisbTotals(L);
}

void TExportingBillPart::CalculateContainers(TExportingList* List, TExportingBillSectionProperties* Section,
                                             bool FoldsIntoWorkDone, bool SF)
{
    TBillPartSection InForce(*this, Section);
    TExportingBill* EB = ExportingBill();
    const bool Folding = FoldsIntoWorkDone && EB && EB->WorkDoneSection();
    for (int i = 0; i < List->Count(); ++i) {
        auto* Row = kr::OwnerCast<TExportingBillContainerItem>(List->GetItem(i));
        if (!Row)
            continue;
        Row->ClearTotals();
        auto* Step = kr::OwnerCast<TExportingBillProcSchItem>(Row);
        const bool Assessed = Step && Step->SAS;
        if (!Assessed)
            CalculateContainer(Row, FoldsIntoWorkDone);
        if (!SF || Folding)
            continue;
        if (Row->DataType() == dtCostsAtts) {
            if (EB && EB->SuccessFeeOnCostsOfAssessment())
                SetCostsProfitForSuccessFee(CostsProfitForSuccessFee() + Row->AmountForSF());
        } else if (!Assessed || (EB && EB->SuccessFeeOnSAS())) {
            SetProfitForSuccessFee(ProfitForSuccessFee() + Row->AmountForSF());
        }
    }
}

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
        TBillPartSection InForce(*this, PartySection(PW->PartyPosition()));
        for (int j = 0; j < PW->Items()->Count(); ++j) {
            auto* Cat = kr::OwnerCast<TExportingBillPartyCatSchItem>(PW->Items()->GetItem(j));
            if (!Cat)
                continue;
            Cat->ClearTotals();
            Cat->SetAmountForSF(Currency());
            Cat->SetAmountForCSF(Currency());
            Cat->ClearKindAmounts();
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
            for (int K = TExportingBillPartyCatSchItem::kAtts; K <= TExportingBillPartyCatSchItem::kMisc; ++K) {
                const auto Kind = static_cast<TKind>(K);
                TExportingList* L = Cat->KindList(Kind);
                if (L->Count() == 0)
                    continue;
                TBillCalcObj Main;
                TBillCalcObj Counsel;
                AddUpItems(L, Main, Counsel);
                if (ClaimTypeInForce() == bacSummary) {
                    Main.Clear();
                    Counsel.Clear();
                    SortSummary(Cat->KindSummary(Kind), false);
                    AddUpSummary(Cat->KindSummary(Kind), Main, Counsel);
                }
                Cat->SetKindAmount(Kind, Cat->KindAmount(Kind) + Main.Profit() + Counsel.Profit());
                Grow(Main, Counsel);
            }
            if (Cat->Routines()->Count() > 0) {
                TRoutineSection Switch(FSectionInForce);
                TBillCalcObj Main;
                TBillCalcObj Counsel;
                AddUpItems(Cat->Routines(), Main, Counsel);
                Grow(Main, Counsel);
            }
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
    FTotalCore = FCoreVat = FTotalAdv = FAdvVat = FTotalEnh = FEnhVat = FFAS = Currency();
    FWorkDoneList->Clear();
    TExportingPart::Calculate();
    ShareProfitAmongPhases();
}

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
            const int64_t Profit = Subs[p] ? Subs[p]->ActualProfitIP().Raw() : 0;
            if (Profit == 0)
                continue;
            const bool Shown = Row && (Ph->PhaseID() != 0 || p == 2);
            Pieces.push_back({Shown ? Row : nullptr, p, Profit, 0, 0});
            Whole += Profit;
        }
    }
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
        if (!S->BilledProfitOfPart(PartNo(), Billed) || Billed.Raw() == Whole
            || std::abs(Billed.Raw() - Whole) > 100 * Penny)
            return;
        TPiece* Largest = &*std::max_element(Pieces.begin(), Pieces.end(), [](const TPiece& A, const TPiece& B) {
            return A.Profit < B.Profit;
        });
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
        const __int128 Exact = __int128(P.Profit) * Target;
        P.Share = int64_t(Exact / Whole);
        P.Remainder = int64_t(Exact % Whole);
        if (P.Remainder < 0) {
            --P.Share;
            P.Remainder += Whole;
        }
        Given += P.Share;
    }
    std::vector<TPiece*> ByRemainder;
    for (TPiece& P : Pieces)
        ByRemainder.push_back(&P);
    std::stable_sort(ByRemainder.begin(), ByRemainder.end(),
                     [](const TPiece* A, const TPiece* B) { return A->Remainder > B->Remainder; });
    for (size_t i = 0; Given < Target && i < ByRemainder.size(); ++i, ++Given)
        ++ByRemainder[i]->Share;
    for (const TPiece& P : Pieces) {
        if (!P.Row)
            continue;
        const Currency Change = Currency::FromRaw(P.Share * Penny - P.Profit);
        switch (P.Period) {
        case 0: P.Row->SetPreBudgetCosts(P.Row->PreBudgetCosts() + Change); break;
        case 1: P.Row->SetPostBudgetCosts(P.Row->PostBudgetCosts() + Change); break;
        default: P.Row->SetNonBudgetCosts(P.Row->NonBudgetCosts() + Change); break;
        }
    }
}

void TExportingBillPart::CalculateDisbTotals(TExportingSchItem* MyItem) { TExportingPart::CalculateDisbTotals(MyItem); }

void TExportingBillPart::AddPhaseTotals(TExportingBillPhase* Ph)
{
    SetTotalProfitCLS(TotalProfitCLS() + Ph->TotalProfitCLS());
    SetTotalProfitCLSVat(TotalProfitCLSVat() + Ph->TotalProfitCLSVAT());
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

void TExportingBillPart::CalculateItems()
{
    TExportingBill* EB = ExportingBill();
    if (!EB)
        return;
    if (PartsByPhase() == pbpBill) {
        for (int i = 0; i < FPhases->Count(); ++i) {
            auto* Ph = kr::OwnerCast<TExportingBillPhase>(FPhases->GetItem(i));
            if (!Ph)
                continue;
            Ph->Calculate();
            AddPhaseTotals(Ph);
            // The calculated phase's values go into the bill's phase summary.
            if (TExportingBillSchedules* S = BillSchedules())
                S->AddPhaseSummaryValues(Ph);
        }
        return;
    }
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
            SetProfitForSuccessFee(ProfitForSuccessFee() + WD->AmountForSF());
        }
    CalculatePartyWork(FPartyWorkAfterDisbs.get(), false, HasSuccessFee());
    CalculatePartyWork(FPartyWorkAfterWorkDone.get(), false, HasSuccessFee());
    CalculatePartyWork(FPartyWorkAfterSF.get(), false, HasSuccessFee());
    CalculateContainers(FCostsList.get(), EB->CostsProperties(), false, true);
    CalculatePartyWork(FPartyWorkAfterCosts.get(), false, HasSuccessFee());
}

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
    TExportingBillContainerItem* C = const_cast<TExportingBillPart*>(this)->FindEBCItem(Part, dtCostsAtts);
    if (!C)
        return nullptr;
    return Part->Costs() && Part->Costs()->CDFee() && Part->Costs()->CDFee()->FeeType() == cfDisbursement ? C->Disbs() : C->Items();
}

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
    TBillPartSection InForce(*this, EB->CostsProperties());
    for (int i = 0; i < C->Items()->Count(); ++i)
        if (auto* L = kr::OwnerCast<TExportingSchItem>(C->Items()->GetItem(i)))
            L->Calculate();
    if (ClaimTypeInForce() == bacAmounts) {
        if (Line->CLS()) {
            C->SetAmountCLS(C->AmountCLS() + Line->Profit());
            C->SetCoreAmount(C->CoreAmount() + Line->Profit());
        } else {
            C->SetAmountIP(C->AmountIP() + Line->Profit());
        }
        C->SetAmount(C->Amount() + Line->Profit());
    } else {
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
    C->CalculateVat();
}

void TExportingBillPart::AddCDFeeTotals(TExportingSchItem* Item, TCDFeeType FeeType, TExportingDocument* ED)
{
    TExportingPart::AddCDFeeTotals(Item, FeeType, ED);
    if (Item->CLS() && (FeeType == cfLumpSumProfit || FeeType == cfHourlyProfit)) {
        FTotalCore += Item->Profit();
        FCoreVat += Item->VATAmount();
    }
}
