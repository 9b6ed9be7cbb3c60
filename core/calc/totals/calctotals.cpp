#include "core/calc/totals/calctotals.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/framework/moneyhelpers.h"
#include "core/work/attlist.h"
#include "core/work/costs.h"
#include "core/work/counsel.h"
#include "core/work/disbursementlist.h"
#include "core/work/partywork.h"
#include "core/work/successfee.h"
#include "core/work/tw.h"
#include "core/work/vat.h"

namespace {

void AddCounsel(TTotals& T, const TCounselFeeTotals& C)
{
    T.CounselIPNet += C.CounselLeaderIPNet() + C.CounselJuniorIPNet();
    T.CounselIPVAT += C.CounselLeaderIPVAT() + C.CounselJuniorIPVAT();
    T.CounselCLSNet += C.CounselLeaderCLSNet() + C.CounselJuniorCLSNet();
    T.CounselCLSVAT += C.CounselLeaderCLSVAT() + C.CounselJuniorCLSVAT();
}

// Percent of an amount in the money type, rounded to the penny.
Currency PercentOf(Currency Amount, Currency Percent) { return RoundMoney((Amount * Percent).DividedBy(100)); }

} // namespace

// Sums

void TTotals::Add(const TCalcItem& I)
{
    TimeIP += I.FTimeIP;
    TimeCLS += I.FTimeCLS;
    ProfitIPNet += I.FProfitBasicIPNet;
    ProfitIPVAT += I.FProfitBasicIPVAT;
    LumpSumIPNet += I.FLumpSumIPNet;
    LumpSumIPVAT += I.FLumpSumIPVAT;
    ProfitCoreCLSNet += I.FProfitCoreCLSNet;
    ProfitCoreCLSVAT += I.FProfitCoreCLSVat;
    ProfitAdvCLSNet += I.FProfitAdvCLSNet;
    ProfitAdvCLSVAT += I.FProfitAdvCLSVat;
    EnhancementCLSNet += I.FProfitCoreEnhCLSNet + I.FProfitAdvEnhCLSNet;
    EnhancementCLSVAT += I.FProfitCoreEnhCLSVat + I.FProfitAdvEnhCLSVat;
    LumpSumCLSNet += I.FLumpSumCoreCLSNet + I.FLumpSumAdvCLSNet;
    LumpSumCLSVAT += I.FLumpSumCoreCLSVat + I.FLumpSumAdvCLSVat;
    AddCounsel(*this, I);
}

void TTotals::Add(const TCalcSection& S)
{
    S.ForEachItem([this](const TCalcItem& Item, int, bool) { Add(Item); });
    AddCounsel(*this, S);
    DisbsIPNet += S.DisbsExpertIPNet() + S.DisbsOtherIPNet();
    DisbsIPVAT += S.DisbsExpertIPVAT() + S.DisbsOtherIPVAT();
    DisbsCLSNet += S.DisbsExpertCLSNet() + S.DisbsOtherCLSNet();
    DisbsCLSVAT += S.DisbsExpertCLSVAT() + S.DisbsOtherCLSVAT();
}

void TTotals::Add(const TTotals& O)
{
    TimeIP += O.TimeIP;
    TimeCLS += O.TimeCLS;
    ProfitIPNet += O.ProfitIPNet;
    ProfitIPVAT += O.ProfitIPVAT;
    LumpSumIPNet += O.LumpSumIPNet;
    LumpSumIPVAT += O.LumpSumIPVAT;
    CounselIPNet += O.CounselIPNet;
    CounselIPVAT += O.CounselIPVAT;
    DisbsIPNet += O.DisbsIPNet;
    DisbsIPVAT += O.DisbsIPVAT;
    SuccessFeeNet += O.SuccessFeeNet;
    SuccessFeeVAT += O.SuccessFeeVAT;
    CounselSuccessFeeNet += O.CounselSuccessFeeNet;
    ProfitCoreCLSNet += O.ProfitCoreCLSNet;
    ProfitCoreCLSVAT += O.ProfitCoreCLSVAT;
    ProfitAdvCLSNet += O.ProfitAdvCLSNet;
    ProfitAdvCLSVAT += O.ProfitAdvCLSVAT;
    EnhancementCLSNet += O.EnhancementCLSNet;
    EnhancementCLSVAT += O.EnhancementCLSVAT;
    LumpSumCLSNet += O.LumpSumCLSNet;
    LumpSumCLSVAT += O.LumpSumCLSVAT;
    CounselCLSNet += O.CounselCLSNet;
    CounselCLSVAT += O.CounselCLSVAT;
    DisbsCLSNet += O.DisbsCLSNet;
    DisbsCLSVAT += O.DisbsCLSVAT;
}

Currency TTotals::IPNet() const
{
    return ProfitIPNet + LumpSumIPNet + CounselIPNet + DisbsIPNet + SuccessFeeNet + CounselSuccessFeeNet;
}
Currency TTotals::IPVAT() const { return ProfitIPVAT + LumpSumIPVAT + CounselIPVAT + DisbsIPVAT + SuccessFeeVAT; }
Currency TTotals::CLSNet() const
{
    return ProfitCoreCLSNet + ProfitAdvCLSNet + EnhancementCLSNet + LumpSumCLSNet + CounselCLSNet + DisbsCLSNet;
}
Currency TTotals::CLSVAT() const
{
    return ProfitCoreCLSVAT + ProfitAdvCLSVAT + EnhancementCLSVAT + LumpSumCLSVAT + CounselCLSVAT + DisbsCLSVAT;
}

// The tree

TPartCalc::TPartCalc(TCalcRun* Run) : Work(Run), Costs(Run) {}

const TCalcSection* TPartCalc::Step(int Index) const
{
    return Index >= 0 && Index < int(Steps.size()) ? Steps[size_t(Index)].get() : nullptr;
}

const TCalcSection* TPartCalc::Party(int Index) const
{
    return Index >= 0 && Index < int(Parties.size()) ? Parties[size_t(Index)].get() : nullptr;
}

const TPartCalc* TBillCalc::Part(int Index) const
{
    return Index >= 0 && Index < int(Parts.size()) ? Parts[size_t(Index)].get() : nullptr;
}

TTotals TBillCalc::PartyTotals(int PartyIndex) const
{
    TTotals Result;
    for (const auto& P : Parts)
        if (const TCalcSection* S = P->Party(PartyIndex))
            Result.Add(*S);
    return Result;
}

const TBillCalc* TCalcGroup::Bill(int Index) const
{
    return Index >= 0 && Index < int(FBills.size()) ? FBills[size_t(Index)].get() : nullptr;
}

// The walk

bool TCalcGroup::Calculate(const std::vector<const TBill*>& Bills, bool FullRecalc, int Recoverability, TCalcRun& Run)
{
    FFullRecalc = FullRecalc;
    FRecoverability = Recoverability;
    FComplete = false;
    FBills.clear();
    FTotals = TTotals();
    for (const TBill* B : Bills) {
        if (!B)
            continue;
        if (Run.Stopped())
            return false;
        auto Result = std::make_unique<TBillCalc>();
        Result->Bill = B;
        CalculateBill(*Result, Run);
        FTotals.Add(Result->Totals);
        FBills.push_back(std::move(Result));
    }
    FComplete = !Run.Stopped();
    return FComplete;
}

void TCalcGroup::CalculateBill(TBillCalc& Result, TCalcRun& Run)
{
    const TBill& B = *Result.Bill;
    TkrDataList* Parts = B.Parts();
    for (int i = 0; i < Parts->Count(); ++i) {
        const auto* Part = dynamic_cast<const TPart*>(Parts->ItemAt(i));
        if (!Part)
            continue;
        if (Run.Stopped())
            return;
        auto PartResult = std::make_unique<TPartCalc>(&Run);
        PartResult->PartIndex = i;
        CalculatePart(B, *Part, *PartResult);
        Result.Totals.Add(PartResult->Totals);
        Result.Parts.push_back(std::move(PartResult));
    }
    if (!Run.Stopped())
        CalculateSuccessFees(Result, Run);
}

void TCalcGroup::CalculatePart(const TBill&, const TPart& Part, TPartCalc& Result)
{
    const bool F = FFullRecalc;
    const int R = FRecoverability;
    TCalcRun* Run = Result.Work.Run();
    Result.SuccessFee = Part.Excluded() ? -1 : Part.SuccessFeeAssignment();

    // The part walk: steps, party works, documents, travelling and waiting,
    // miscellaneous disbursements, then the costs of assessment.
    auto Stopped = [Run] { return Run && Run->Stopped(); };
    TkrDataList* Steps = Part.ProceduralSteps();
    for (int i = 0; i < Steps->Count(); ++i) {
        if (Stopped())
            return;
        auto Section = std::make_unique<TCalcSection>(Run);
        if (const auto* Step = dynamic_cast<const TProceduralStep*>(Steps->ItemAt(i)))
            Step->QuickCalculate(*Section, F, R);
        Result.Totals.Add(*Section);
        Result.Steps.push_back(std::move(Section));
    }
    TPartyWorkList* PartyWork = Part.PartyWork();
    for (int i = 0; i < PartyWork->Count(); ++i) {
        if (Stopped())
            return;
        auto Section = std::make_unique<TCalcSection>(Run);
        if (const auto* PW = dynamic_cast<const TPartyWork*>(PartyWork->ItemAt(i)))
            PW->QuickCalculate(*Section, F, R);
        Result.Totals.Add(*Section);
        Result.Parties.push_back(std::move(Section));
    }
    if (const auto* Documents = dynamic_cast<const TAttendanceList*>(Part.Documents()))
        Documents->QuickCalculate(Result.Work, F, R);
    if (const auto* TW = dynamic_cast<const TTW*>(Part.TWHolder()))
        TW->Attendances()->QuickCalculate(Result.Work, F, R);
    Part.MiscDisbs()->QuickCalculate(Result.Work, R, true);
    Result.Totals.Add(Result.Work);
    if (const TCosts* Costs = Part.Costs()) {
        Costs->Attendances()->QuickCalculate(Result.Costs, F, R);
        Costs->Disbursements()->QuickCalculate(Result.Costs, R, true);
    }
    Result.Totals.Add(Result.Costs);
}

void TCalcGroup::CalculateSuccessFees(TBillCalc& Result, TCalcRun& Run)
{
    const TBill& B = *Result.Bill;
    const TVAT* BillVAT = B.VAT();
    const bool BillVatOn = BillVAT && BillVAT->Enabled();

    // The solicitor's success fees: each on the inter-partes profit costs of
    // the parts assigned to it, with VAT at its own rate or, "As Part", at
    // the rate of the first such part.
    TkrDataList* Fees = B.SuccessFees();
    for (int k = 0; k < Fees->Count(); ++k) {
        const auto* SF = dynamic_cast<const TSuccessFee*>(Fees->ItemAt(k));
        if (!SF)
            continue;
        auto Total = std::make_unique<TSuccessFeeCalcTotal>();
        Total->Index = k;
        Total->Disbursements.SetRun(&Run);
        const TPart* FirstPart = nullptr;
        for (const auto& P : Result.Parts) {
            if (P->SuccessFee != k)
                continue;
            Total->Profit += P->Totals.ProfitIPNet + P->Totals.LumpSumIPNet;
            if (!FirstPart)
                FirstPart = dynamic_cast<const TPart*>(B.Parts()->ItemAt(P->PartIndex));
        }
        if (!FirstPart)
            continue;
        Total->Fee = SF->SuccessFeeOn(Total->Profit);
        if (BillVatOn) {
            if (SF->VatRate() < Currency()) {
                if (FirstPart->VAT())
                    Total->VAT = FirstPart->VAT()->VatOn(Total->Fee);
            } else {
                Total->VAT = PercentOf(Total->Fee, SF->VatRate());
            }
        }
        SF->Disbursements()->QuickCalculate(Total->Disbursements, FRecoverability, true);
        Result.Totals.SuccessFeeNet += Total->Fee;
        Result.Totals.SuccessFeeVAT += Total->VAT;
        Result.Totals.Add(Total->Disbursements);
        Result.SuccessFees.push_back(std::move(Total));
    }

    // Counsel's success fees: each counsel assignment's inter-partes fees
    // over the whole bill at its counsel's success-fee percentage.
    std::vector<Currency> Bases;
    auto Gather = [&Bases](const TCalcSection& S) {
        if (Bases.size() < size_t(S.CounselSFCount()))
            Bases.resize(size_t(S.CounselSFCount()));
        for (int i = 0; i < S.CounselSFCount(); ++i)
            Bases[size_t(i)] += S.CounselSF(i);
    };
    for (const auto& P : Result.Parts) {
        for (const auto& S : P->Steps)
            Gather(*S);
        for (const auto& S : P->Parties)
            Gather(*S);
        Gather(P->Work);
        Gather(P->Costs);
    }
    for (const auto& F : Result.SuccessFees)
        Gather(F->Disbursements);
    for (size_t CA = 0; CA < Bases.size(); ++CA) {
        const TCounsel* C = B.CounselFromCA(int(CA));
        if (!C || Bases[CA] == Currency())
            continue;
        TCounselSuccessFeeTotal Total;
        Total.CounselAssignment = int(CA);
        Total.Base = Bases[CA];
        Total.Fee = PercentOf(Bases[CA], C->SuccessFeePercentage());
        Result.Totals.CounselSuccessFeeNet += Total.Fee;
        Result.CounselSuccessFees.push_back(Total);
    }
}

int RecoverabilityModeFromChoice(int Choice)
{
    switch (Choice) {
    case 1:
        return 50;
    case 2:
        return 100;
    case 3:
        return -1;
    default:
        return 0;
    }
}
