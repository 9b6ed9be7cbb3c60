// The schedules' calculation: every part, the costs draftsman's fee lines,
// the success-fee lines, the schedule totals, the sort, and the totals
// processor's two CSV texts.

#include "export/model/exportingschedules.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/framework/kroptions.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/classinfo.h"
#include "core/framework/karvell.h"
#include "core/framework/ownercast.h"
#include "core/framework/tokens.h"
#include "core/work/costs.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/successfee.h"
#include "core/work/vat.h"
#include "export/model/exportingdocument.h"
#include "export/model/exportingpart.h"
#include "export/model/exportingschitem.h"
#include "export/model/exportingtemplate.h"
#include "export/model/exportingtotalsitem.h"
#include "export/model/successfeeline.h"
#include "export/options/exportphrase.h"

#include <algorithm>
#include <map>

namespace {

TBill* CalcOwningBill(TGridObject* Ob)
{
    return Ob ? kr::OwnerCast<TBill>(Ob->FindOwner(TBill::StaticClass())) : nullptr;
}

TExportingPartTarnwick CalcTarnwickOf(TExportingPart* EP)
{
    return TExportingPartTarnwick(EP, *EP->TarnwickCategories(), *EP->TarnwickDisbs());
}

// The costs draftsman's line sorts after every category.
constexpr int32_t CalcCostsDraftsmanCategoryOrder = 0x7FFFFFFD;

bool CalcCalculatesAfterParts(TkrDataType DT) { return DT == dtFiles || DT == dtBills || DT == dtSuccessFees; }

// A phrase of the document's options evaluated for a line, as plain text.
QString CalcPhraseFor(TExportPhrase* Phrase, TExportingSchItem* Line)
{
    if (!Phrase)
        return QString();
    TkrObjTokenData Data(Line);
    return EvaluatePhrasePlain(nullptr, Phrase, &Data);
}

} // namespace

// Calculation

void TExportingSchedules::Calculate(bool CalcCDFees, TkrDataType DT)
{
    for (int i = 0; i < PartCount(); ++i) {
        Part(i)->Calculate();
        AfterCalculatePart(Part(i));
    }
    if (CalcCalculatesAfterParts(DT))
        AfterCalculateAllParts();
    if (CalcCDFees)
        CalculateCDFees();
    if (CalcCalculatesAfterParts(DT))
        AfterCalculateCDFees();
    CalculateScheduleTotals();
    AfterFinishedCalculation();
}

void TExportingSchedules::InitialiseValues()
{
    for (Currency* Total :
         {&FActualProfitIP, &FActualProfitCLS, &FTotalProfitIP, &FTotalProfitCLS, &FActualProfitCLSVat,
          &FTotalProfitIPVat, &FTotalProfitCLSVat, &FActualProfitIPVat, &FTotalOtherDisbsCLSVat, &FTotalExpertIP,
          &FTotalExpertIPVat, &FTotalLeadingCounselCLS, &FTotalJuniorCounselCLS, &FTotalLeadingCounselCLSVat,
          &FTotalJuniorCounselCLSVat, &FTotalExpertCLS, &FTotalExpertCLSVat, &FTotalOtherDisbsIP,
          &FTotalOtherDisbsIPVat, &FTotalLeadingCounselIP, &FTotalJuniorCounselIP, &FTotalLeadingCounselIPVat,
          &FTotalOtherDisbsCLS, &FTotalJuniorCounselIPVat, &FTotalOtherDisbsCLSSch, &FActualProfitCLSSch,
          &FTotalOtherDisbsVatCLSSch, &FActualProfitVatCLSSch, &FTotalLeadingCounselCLSSch,
          &FTotalJuniorCounselCLSSch, &FTotalLeadingCounselVatCLSSch, &FTotalJuniorCounselVatCLSSch,
          &FTotalExpertCLSSch, &FTotalExpertVatCLSSch, &FTotalProfitCLSSch, &FTotalProfitVatCLSSch})
        *Total = Currency();
    FLimitedParts = false;
    for (bool* Flag : {&FBlankTotalExpertCLS, &FBlankTotalExpertIP, &FBlankOtherDisbsCLS, &FBlankOtherDisbsIP,
                       &FBlankLeadingCounselCLS, &FBlankLeadingCounselIP, &FBlankJuniorCounselCLS,
                       &FBlankJuniorCounselIP, &FBlankCLSSchTotalExpert, &FBlankCLSSchOtherDisbs,
                       &FBlankCLSSchLeadingCounsel, &FBlankCLSSchJuniorCounsel})
        *Flag = false;
}

void TExportingSchedules::CalculateScheduleTotals()
{
    InitialiseValues();
    for (int i = 0; i < PartCount(); ++i)
        AddPartTotalsToSchedule(Part(i));
}

void TExportingSchedules::AddPartTotalsToSchedule(TExportingPart* Pt)
{
    struct Kind
    {
        Currency &CLS, &IP, &CLSVat, &IPVat, &Sch, &SchVat;
        Currency PCLS, PIP, PCLSVat, PIPVat;
    };
    const Kind Kinds[] = {
        {FTotalProfitCLS, FTotalProfitIP, FTotalProfitCLSVat, FTotalProfitIPVat, FTotalProfitCLSSch,
         FTotalProfitVatCLSSch, Pt->TotalProfitCLS(), Pt->TotalProfitIP(), Pt->TotalProfitCLSVat(),
         Pt->TotalProfitIPVat()},
        {FActualProfitCLS, FActualProfitIP, FActualProfitCLSVat, FActualProfitIPVat, FActualProfitCLSSch,
         FActualProfitVatCLSSch, Pt->ActualProfitCLS(), Pt->ActualProfitIP(), Pt->ActualProfitCLSVat(),
         Pt->ActualProfitIPVat()},
        {FTotalLeadingCounselCLS, FTotalLeadingCounselIP, FTotalLeadingCounselCLSVat, FTotalLeadingCounselIPVat,
         FTotalLeadingCounselCLSSch, FTotalLeadingCounselVatCLSSch, Pt->TotalLeadingCounselCLS(),
         Pt->TotalLeadingCounselIP(), Pt->TotalLeadingCounselCLSVat(), Pt->TotalLeadingCounselIPVat()},
        {FTotalJuniorCounselCLS, FTotalJuniorCounselIP, FTotalJuniorCounselCLSVat, FTotalJuniorCounselIPVat,
         FTotalJuniorCounselCLSSch, FTotalJuniorCounselVatCLSSch, Pt->TotalJuniorCounselCLS(),
         Pt->TotalJuniorCounselIP(), Pt->TotalJuniorCounselCLSVat(), Pt->TotalJuniorCounselIPVat()},
        {FTotalExpertCLS, FTotalExpertIP, FTotalExpertCLSVat, FTotalExpertIPVat, FTotalExpertCLSSch,
         FTotalExpertVatCLSSch, Pt->TotalExpertCLS(), Pt->TotalExpertIP(), Pt->TotalExpertCLSVat(),
         Pt->TotalExpertIPVat()},
        {FTotalOtherDisbsCLS, FTotalOtherDisbsIP, FTotalOtherDisbsCLSVat, FTotalOtherDisbsIPVat,
         FTotalOtherDisbsCLSSch, FTotalOtherDisbsVatCLSSch, Pt->TotalOtherDisbsCLS(), Pt->TotalOtherDisbsIP(),
         Pt->TotalOtherDisbsCLSVat(), Pt->TotalOtherDisbsIPVat()},
    };
    for (const Kind& K : Kinds) {
        K.CLS += K.PCLS;
        K.IP += K.PIP;
        K.CLSVat += K.PCLSVat;
        K.IPVat += K.PIPVat;
        if (Pt->InCLSSchedule()) {
            K.Sch += K.PIP;
            K.SchVat += K.PIPVat;
        }
    }
    if (Pt->TotalProfit() != Pt->ActualProfit())
        FLimitedParts = true;
    FBlankTotalExpertCLS |= Pt->BlankTotalExpertCLS();
    FBlankTotalExpertIP |= Pt->BlankTotalExpertIP();
    FBlankOtherDisbsCLS |= Pt->BlankOtherDisbsCLS();
    FBlankOtherDisbsIP |= Pt->BlankOtherDisbsIP();
    FBlankLeadingCounselCLS |= Pt->BlankLeadingCounselCLS();
    FBlankLeadingCounselIP |= Pt->BlankLeadingCounselIP();
    FBlankJuniorCounselCLS |= Pt->BlankJuniorCounselCLS();
    FBlankJuniorCounselIP |= Pt->BlankJuniorCounselIP();
    FBlankCLSSchTotalExpert |= Pt->BlankCLSSchTotalExpert();
    FBlankCLSSchOtherDisbs |= Pt->BlankCLSSchOtherDisbs();
    FBlankCLSSchLeadingCounsel |= Pt->BlankCLSSchLeadingCounsel();
    FBlankCLSSchJuniorCounsel |= Pt->BlankCLSSchJuniorCounsel();
}

// Hooks of the base

void TExportingSchedules::AfterCalculatePart(TExportingPart*) {}
void TExportingSchedules::AfterCalculateAllParts() {}
void TExportingSchedules::AfterCalculateCDFees() {}
void TExportingSchedules::AfterFinishedCalculation() {}
void TExportingSchedules::AdjustCDFeeProfit(Currency&, Currency&) {}
void TExportingSchedules::AfterSuccessFee(TExportingSchItem*) {}
void TExportingSchedules::AddSFDisbsToPhaseSummary(TDisbursementList*) {}
void TExportingSchedules::RTFExport(TExportingTemplate*) {}
bool TExportingSchedules::WantCDFee(TCDFee*) { return true; }
TExportingPart* TExportingSchedules::CDFeeTarget(TExportingPart* EP) { return EP; }
TExportingPart* TExportingSchedules::SuccessFeeTarget(TExportingPart* EP, bool, Currency) { return EP; }

bool TExportingSchedules::IsEBillPart(TExportingPart* EP) const
{
    return EP && EP->ClassType().InheritsFrom(u"TJBillPart");
}

void TExportingSchedules::AddSuccessFeeToPart(TExportingPart* EP, TExportingSchItem* Fee)
{
    auto* SF = kr::OwnerCast<TExportingSuccessFeeAmounts>(Fee);
    if (!EP || !SF)
        return;
    EP->SetTotalProfitIP(EP->TotalProfitIP() + SF->SFAmount());
    EP->SetTotalProfitIPVat(EP->TotalProfitIPVat() + SF->SFVat());
    EP->DoCalculatePartTotals(true);
}

void TExportingSchedules::AddCounselSuccessFeeToPart(TExportingPart* EP, TExportingSchItem* Fee, bool IsLeader)
{
    auto* SF = kr::OwnerCast<TExportingSuccessFeeAmounts>(Fee);
    if (!EP || !SF)
        return;
    if (IsLeader) {
        EP->SetTotalLeadingCounselIP(EP->TotalLeadingCounselIP() + SF->SFAmount());
        EP->SetTotalLeadingCounselIPVat(EP->TotalLeadingCounselIPVat() + SF->SFVat());
        FTotalLeadingCounselIP += SF->SFAmount();
        FTotalLeadingCounselIPVat += SF->SFVat();
    } else {
        EP->SetTotalJuniorCounselIP(EP->TotalJuniorCounselIP() + SF->SFAmount());
        EP->SetTotalJuniorCounselIPVat(EP->TotalJuniorCounselIPVat() + SF->SFVat());
        FTotalJuniorCounselIP += SF->SFAmount();
        FTotalJuniorCounselIPVat += SF->SFVat();
    }
}

std::unique_ptr<TExportingSchItem> TExportingSchedules::CreateSuccessFeeLine(bool Counsel, TExportingPart* Owner,
                                                                             int32_t NaturalOrder, TGridList* List)
{
    const TkrObjClass Class = kr::FindClass(Counsel ? QStringLiteral("TExportingCounselSuccessFee")
                                                    : QStringLiteral("TExportingSolicitorSuccessFee"));
    if (!Class || !Class->Construct)
        return nullptr;
    std::unique_ptr<TGridObject> Made = Class->Construct(Owner);
    auto* Line = kr::OwnerCast<TExportingSchItem>(Made.get());
    if (!Line || !kr::OwnerCast<TExportingSuccessFeeLine>(Line))
        return nullptr;
    Made.release();
    Line->SetNaturalOrder(NaturalOrder);
    Line->SetParentList(List);
    Line->SetDataType(Counsel ? dtCounselSuccessFees : dtSuccessFees);
    return std::unique_ptr<TExportingSchItem>(Line);
}

// Costs draftsman's fees

void TExportingSchedules::CalculateCDFees()
{
    TExportingDocument* D = Document();
    if (FPartsByPhase == pbpBudget || !D)
        return;
    FTotalCDFees = Currency();
    FTotalProfitForCDFees = Currency();
    // The parts a fee is worked on are positions in the fee's own bill.
    for (const TCDFeeEntry& Entry : FCDFees)
        AddCDFeeLines(Entry, CalcOwningBill(Entry.Part));
}

void TExportingSchedules::AddCDFeeLines(const TCDFeeEntry& Entry, TBill* Bill)
{
    TExportingDocument* D = Document();
    TPart* BillPart = Entry.Part;
    TCDFee* Fee = BillPart->Costs() ? BillPart->Costs()->CDFee() : nullptr;
    if (!Fee || !WantCDFee(Fee))
        return;
    const bool TwoPasses = D->WantCLS() && D->WantIP() && D->SplitCLSIP() && BillPart->WorkClaimType() == ctAll;
    // The parts a pass changes, and what they held, put back at the end.
    struct Saved
    {
        TPart* Part;
        TClaimType ClaimType;
        bool Special;
    };
    std::vector<Saved> Restore;
    auto SetPass = [&](TPart* P, int Pass) {
        if (std::none_of(Restore.begin(), Restore.end(), [P](const Saved& S) { return S.Part == P; }))
            Restore.push_back({P, P->ExportingClaimType(), P->UseSpecialExportPart()});
        P->SetExportingClaimType(Pass == 0 ? ctIP : ctCLS);
        P->SetUseSpecialExportPart(Pass != 0);
    };
    const int Passes = TwoPasses ? 2 : 1;
    for (int Pass = 0; Pass < Passes; ++Pass) {
        if (TwoPasses)
            SetPass(BillPart, Pass);
        TExportingPart* EP = FindPart(BillPart, dtFiles, false, false);
        if (!EP)
            continue;
        int32_t Highest = 0;
        for (int i = 0; i < PartCount(); ++i)
            Highest = std::max(Highest, Part(i)->PartNo());
        // Each export part counts once, with the last found for its number,
        // in the order of the numbers.
        std::map<int32_t, TExportingPart*> ByNumber;
        for (int Pos = Fee->ExportPartStart(); Bill && Pos <= Fee->ExportPartEnd(); ++Pos) {
            if (Pos < 0 || Pos >= Bill->Parts()->Count())
                continue;
            auto* Source = kr::OwnerCast<TPart>(Bill->Parts()->GetItem(Pos));
            if (!Source)
                continue;
            if (TwoPasses)
                SetPass(Source, Pass);
            // Asked without making: a part missing here has no profit, and
            // making it would leave an empty part in the document.
            TExportingPart* Found = FindPart(Source, dtFiles, false, false);
            if (Found && Found->PartNo() >= 1 && Found->PartNo() <= Highest)
                ByNumber[Found->PartNo()] = Found;
        }
        Currency ProfitIP;
        Currency ProfitCLS;
        for (const auto& [No, Found] : ByNumber) {
            Currency IP;
            Currency CLS;
            Found->ProfitForCDFee(IP, CLS);
            ProfitIP += IP;
            ProfitCLS += CLS;
        }
        AdjustCDFeeProfit(ProfitCLS, ProfitIP);
        Currency CLSFee = Entry.CLS && EP->ClaimType() != ctIP ? Fee->CDFeeOn(ProfitCLS) : Currency();
        Currency IPFee = Entry.InterPartes && EP->ClaimType() != ctCLS ? Fee->CDFeeOn(ProfitIP) : Currency();
        const Currency Sum = CLSFee + IPFee;
        bool Minimum = false;
        if (!FDraftsmansMinFee.IsZero() && !Sum.IsZero() && Sum < FDraftsmansMinFee) {
            CLSFee = kr::exportmodel::MinimumFeeShare(CLSFee, FDraftsmansMinFee, Sum);
            IPFee = kr::exportmodel::MinimumFeeShare(IPFee, FDraftsmansMinFee, Sum);
            Minimum = true;
        }
        if (!CLSFee.IsZero())
            AddCDFeeLine(EP, BillPart, Fee, CLSFee, true, Minimum);
        if (!IPFee.IsZero())
            AddCDFeeLine(EP, BillPart, Fee, IPFee, false, Minimum);
        // Both passes of a split part count: each pass claims one funding
        // kind's fee on that kind's profit.
        FTotalCDFees += CLSFee + IPFee;
        FTotalProfitForCDFees += ProfitCLS + ProfitIP;
    }
    for (const Saved& S : Restore) {
        S.Part->SetExportingClaimType(S.ClaimType);
        S.Part->SetUseSpecialExportPart(S.Special);
    }
}

void TExportingSchedules::AddCDFeeLine(TExportingPart* EP, TPart* BillPart, TCDFee* Fee, Currency Amount, bool IsCLS,
                                       bool MinimumApplied)
{
    TExportingDocument* D = Document();
    std::unique_ptr<TExportingSchItem> Made = CreateLine(EP, D->NextConsecutiveNumber(), nullptr, dtCDFees);
    if (!Made)
        return;
    TExportingSchItem* Line = Made.get();
    TkrExportOptions* Options = DocumentExportOptions();
    TVAT* Vat = BillPart->VAT();
    const Currency VatRate = Vat ? Vat->Amount() : Currency();
    const Currency VatOnFee = Vat ? Vat->VatOn(Amount) : Currency();
    Line->SetEnhRate(Currency());
    TExportPhrase* Phrase = nullptr;
    switch (Fee->FeeType()) {
    case cfDisbursement:
        Line->SetWorkType(ewtDisb);
        Line->SetRate(Currency());
        Line->SetDisbursement(Amount);
        Line->SetVATRate(VatRate);
        Line->SetVATAmountAndTotal(Karvell->Options().DraftsmanVAT() ? VatOnFee : Currency());
        Phrase = Options ? Options->CDFeeDisb() : nullptr;
        break;
    case cfLumpSumProfit:
        Line->SetWorkType(ewtProfit);
        Line->SetRate(Currency());
        Line->SetCategoryName(TExportingTotalsItem::CostsDraftsmanDescription());
        Line->SetCategoryOrder(CalcCostsDraftsmanCategoryOrder);
        Line->SetInitials(Fee->Initials());
        Line->Date()->Assign(Fee->Date());
        Line->SetLumpSum(Amount);
        Line->SetVATRate(VatRate);
        Line->Calculate();
        Line->SetVATAmountAndTotal(VatOnFee);
        Phrase = Options ? Options->CDFeeLumpSum() : nullptr;
        break;
    case cfHourlyProfit:
        Line->SetWorkType(ewtProfit);
        Line->SetRate(Fee->HourlyRate());
        // Whole minutes at the rate; a fee that is no whole number of
        // minutes (a share of a minimum fee) is claimed as a lump sum.
        Line->PriceHourlyFee(Amount, Fee->HourlyRate());
        Line->SetInitials(Fee->Initials());
        Line->Date()->Assign(Fee->Date());
        Line->SetCategoryName(TExportingTotalsItem::CostsDraftsmanDescription());
        Line->SetCategoryOrder(CalcCostsDraftsmanCategoryOrder);
        Line->SetVATRate(VatRate);
        Line->Calculate();
        Line->SetVATAmountAndTotal(VatOnFee);
        Phrase = Options ? Options->CDFeeHourly() : nullptr;
        break;
    }
    QString Description = CalcPhraseFor(Phrase, Line);
    if (MinimumApplied && Options)
        Description += CalcPhraseFor(Options->CDMinFee(), Line);
    Line->SetDescription(Description);
    Line->SetCLS(IsCLS);
    Line->CDFeeAdded(Line);
    TExportingPart* T = CDFeeTarget(EP);
    if (!T)
        return;
    T->AddCDFeeItem(Made.release(), BillPart);
    T->AddCDFeeTotals(Line, Fee->FeeType(), D);
    if (!FTarnwickTotals || IsCLS)
        return;
    TExportingPartTarnwick Tarnwick = CalcTarnwickOf(T);
    if (Fee->FeeType() == cfDisbursement) {
        TExportingTotalsDisbItem* Entry = Tarnwick.AddDisbLine();
        Entry->SetDetail(Line->Description());
        Entry->SetFullDetail(Line->Description());
        Entry->SetAmount(Line->Disbursement() + Line->LumpSum() + Line->Profit());
        Entry->SetVAT(Line->VATAmount());
        Entry->SetCounselSF(Currency());
        Entry->SetAssessmentCost(true);
        return;
    }
    auto Totals = std::make_unique<TExportingTotalsItem>(T);
    Totals->SetDescription(TExportingTotalsItem::CostsDraftsmanDescription());
    const bool Lump = Fee->FeeType() == cfLumpSumProfit || Line->HasLumpSum();
    Totals->SetRate(Lump ? Line->LumpSum() : Fee->HourlyRate());
    Totals->SetTime(Lump ? 60 : Line->Time());
    Totals->SetVatRate(Line->VATRate());
    Totals->Calculate(Currency::FromPounds(100));
    Tarnwick.AddTotalsLine(std::move(Totals));
}

// Success fees

void TExportingSchedules::CalculateSuccessFees()
{
    TBill* Bill = CalcOwningBill(this);
    if (!Bill)
        return;
    TkrDataList* Fees = Bill->SuccessFees();
    const int FeeCount = Fees ? Fees->Count() : 0;
    auto FeeAt = [&](int i) { return kr::OwnerCast<TSuccessFee>(Fees->GetItem(i)); };
    std::vector<TSuccessFeeCalc> Calc(static_cast<size_t>(FeeCount));
    TExportingPart* LastIP = nullptr;
    bool LineAdded = false;
    bool Placed = false;
    TExportingPart* LastUsed = nullptr;
    StartCounselSuccessFees();

    for (int i = 0; i < PartCount(); ++i) {
        TExportingPart* P = Part(i);
        if (P->ClaimType() == ctCLS)
            continue;
        LastIP = P;
        const int A = P->SuccessFeeAssignment();
        TSuccessFee* F = A >= 0 && A < FeeCount ? FeeAt(A) : nullptr;
        if (!F) {
            if (AddCounselSuccessFees(P, 0, sflEachPart, -1))
                P->DoCalculatePartTotals(false);
            continue;
        }
        TSuccessFeeCalc& C = Calc[static_cast<size_t>(A)];
        if (F->Location() == sflEachPart) {
            const std::vector<TSuccessFeeShare> Shares =
                P->SuccessFeeShares(P->ProfitForSuccessFeePreLimitation(), false);
            TExportingSchItem* Line =
                AddSolicitorSuccessFee(P, F, P->ProfitForSuccessFeePreLimitation(), false, false, C, &Shares);
            if (!P->CostsProfitForSuccessFee().IsZero())
                AddSolicitorSuccessFee(P, F, P->CostsProfitForSuccessFeePreLimitation(), false, true, C);
            AddCounselSuccessFees(P, 0, sflEachPart, A);
            P->DoCalculatePartTotals(false);
            C.FLastPartForEach = P;
            C.FLastSFForEach = Line;
        } else {
            C.FProfitForSF += P->ProfitForSuccessFee();
            C.FCostsProfitForSF += P->CostsProfitForSuccessFee();
            C.FLastTotalProfit = P->ProfitForSuccessFeePreLimitation();
            C.FLastTotalCosts = P->CostsProfitForSuccessFeePreLimitation();
            C.FLastActualProfit = P->ActualProfitIP();
            C.FLastPartLimited = P->ProfitLimitedIP();
            C.FLastPart = i;
            C.FLastPartObj = P;
            for (const TSuccessFeeShare& S : P->SuccessFeeShares(P->ProfitForSuccessFee(), false))
                C.FProfitShares.push_back(S);
            C.FCostsShares.push_back({P->CostsProfitForSuccessFee(), P->VatRateLast()});
            if (AddCounselSuccessFees(P, 0, F->Location(), A))
                LineAdded = true;
        }
        // The bill parts merged into the part may be assigned to other
        // fees: each is worked on the profit costs of its own parts.
        for (const int32_t B : P->OtherSuccessFeeAssignments()) {
            TSuccessFee* FB = B >= 0 && B < FeeCount && B != A ? FeeAt(B) : nullptr;
            if (!FB)
                continue;
            TSuccessFeeCalc& CB = Calc[static_cast<size_t>(B)];
            const Currency Profit = P->ProfitForOtherSuccessFee(B, false);
            const Currency Costs = P->ProfitForOtherSuccessFee(B, true);
            if (FB->Location() == sflEachPart) {
                TExportingSchItem* Line = AddSolicitorSuccessFee(P, FB, Profit, false, false, CB);
                if (!Costs.IsZero())
                    AddSolicitorSuccessFee(P, FB, Costs, false, true, CB);
                P->DoCalculatePartTotals(false);
                CB.FLastPartForEach = P;
                CB.FLastSFForEach = Line;
            } else {
                CB.FProfitForSF += Profit;
                CB.FCostsProfitForSF += Costs;
                CB.FLastTotalProfit = Profit;
                CB.FLastTotalCosts = Costs;
                CB.FLastActualProfit = P->ActualProfitIP();
                CB.FLastPartLimited = P->ProfitLimitedIP();
                CB.FLastPart = i;
                CB.FLastPartObj = P;
                CB.FProfitShares.push_back({Profit, P->VatRateLast()});
                CB.FCostsShares.push_back({Costs, P->VatRateLast()});
            }
        }
    }

    for (int k = 0; k < FeeCount; ++k) {
        TSuccessFee* F = FeeAt(k);
        if (!F)
            continue;
        TSuccessFeeCalc& C = Calc[static_cast<size_t>(k)];
        C.AnalyseLimitation();
        TExportingPart* P = nullptr;
        switch (F->Location()) {
        case sflEachPart: {
            auto* EachPart = kr::OwnerCast<TExportingPart>(C.FLastPartForEach);
            auto* Line = kr::OwnerCast<TExportingSuccessFeeLine>(C.FLastSFForEach);
            if (!EachPart || !Line || !F->Disbursements() || F->Disbursements()->Count() == 0)
                break;
            Line->AddSuccessFeeDisbursements(F->Disbursements(), EachPart->VatRateLast());
            if (FPartsByPhase == pbpBill)
                AddSFDisbsToPhaseSummary(F->Disbursements());
            AddSuccessFeeDisbsToPart(EachPart, kr::OwnerCast<TExportingSchItem>(C.FLastSFForEach));
            if (FTarnwickTotals)
                AddTarnwickSuccessFeeDisbs(EachPart, F);
            break;
        }
        case sflLastPart:
            if (C.FLastPart >= 0 && C.FLastPart < PartCount())
                P = Part(C.FLastPart);
            break;
        case sflEndOfBill:
            for (int i = PartCount() - 1; i >= 0 && !P; --i)
                if (Part(i)->ClaimType() != ctCLS)
                    P = Part(i);
            break;
        }
        if (!P)
            continue;
        // At the end of the bill the fee claims what it claims at the end of
        // its last part, whose limit holds that part's costs with the fee.
        std::function<Currency(Currency)> Claimable;
        auto* Last = kr::OwnerCast<TExportingPart>(C.FLastPartObj);
        Currency InLast;
        if (F->Location() == sflEndOfBill && Last && Last != P && !Last->IPLimitation()->Amount().IsZero())
            Claimable = [Last, &InLast](Currency Amount) {
                const auto Limited = [Last](Currency Profit) {
                    if (!Profit.IsZero())
                        Last->IPLimitation()->IsLimited(Profit, Last->LimitBillType());
                    return Profit;
                };
                const Currency Before = Limited(Last->TotalProfitIP() + InLast);
                const Currency Most = Limited(Last->TotalProfitIP() + InLast + Amount) - Before;
                InLast += Amount;
                return Most;
            };
        AddSolicitorSuccessFee(P, F, C.FProfitForSF, true, false, C, &C.FProfitShares, Claimable);
        if (!C.FCostsProfitForSF.IsZero())
            AddSolicitorSuccessFee(P, F, C.FCostsProfitForSF, false, true, C, &C.FCostsShares, Claimable);
        AddCounselSuccessFees(P, 1, 0, k);
        LineAdded = true;
        Placed = true;
        LastUsed = P;
    }

    if (LastIP && AddCounselSuccessFees(LastIP, 2, 0, -1)) {
        LineAdded = true;
        if (Placed)
            LastUsed = LastIP;
    }
    if (LineAdded && Placed && LastUsed)
        LastUsed->DoCalculatePartTotals(false);
}

TExportingSchItem* TExportingSchedules::AddSolicitorSuccessFee(TExportingPart* P, TSuccessFee* F, Currency Amount,
                                                               bool WithDisbs, bool IsCosts, TSuccessFeeCalc& C,
                                                               const std::vector<TSuccessFeeShare>* Shares,
                                                               const std::function<Currency(Currency)>& Claimable)
{
    TExportingPart* T = SuccessFeeTarget(P, IsCosts, Amount);
    TExportingDocument* D = Document();
    if (!T || !D)
        return nullptr;
    std::unique_ptr<TExportingSchItem> Made =
        CreateSuccessFeeLine(false, T, D->NextConsecutiveNumber(), T->SuccessFees());
    auto* Fee = kr::OwnerCast<TExportingSuccessFeeLine>(Made.get());
    if (!Fee)
        return nullptr;
    TSuccessFeeLineSettings Settings;
    Settings.Percentage = F->Percentage();
    Settings.SFOn = Amount;
    Settings.Limit = F->Limit();
    Settings.LimitPercentage = F->Limit() ? F->LimitPercentage() : Currency::FromPounds(100);
    Settings.Damages = F->Damages();
    Settings.Costs = IsCosts;
    Settings.Fee = F->ListIndex();
    Settings.Claimed = C.FClaimed;
    Currency Rate = P->VatRateLast();
    if (F->VatRate() != Currency::FromPounds(-1)) {
        // A bill without VAT charges none on its success fees either.
        Rate = kr::ChargedOwnSFVatRate(CalcOwningBill(this), F->VatRate());
        Settings.DifferentVatRate = Rate != P->VatRateLast();
    } else if (Shares) {
        Settings.VatShares = *Shares;
    }
    Made->SetDescription(F->Description());
    Made->SetVATRate(Rate);
    Fee->ApplySuccessFeeSettings(Settings);
    Fee->CalculateSuccessFee(P);
    if (Claimable)
        Fee->LimitSFAmount(Claimable(Fee->SFAmount()));
    C.FClaimed += Fee->SFAmount();
    TExportingSchItem* Line = T->SuccessFees()->Append(std::move(Made));
    if (WithDisbs) {
        Fee->AddSuccessFeeDisbursements(F->Disbursements(), Rate);
        if (FPartsByPhase == pbpBill)
            AddSFDisbsToPhaseSummary(F->Disbursements());
    }
    if (FTarnwickTotals)
        AddTarnwickSuccessFee(F, Line, P, WithDisbs);
    AddSuccessFeeToPart(T, Line);
    AddSuccessFeeDisbsToPart(P, Line);
    AfterSuccessFee(Line);
    return Line;
}

void TExportingSchedules::AddSuccessFeeDisbsToPart(TExportingPart* P, TExportingSchItem* Line)
{
    auto* Fee = kr::OwnerCast<TExportingSuccessFeeLine>(Line);
    TGridList* Disbs = Fee ? Fee->SuccessFeeDisbursements() : nullptr;
    for (int i = 0; P && Disbs && i < Disbs->Count(); ++i)
        if (auto* Disb = kr::OwnerCast<TExportingSchItem>(Disbs->GetItem(i)))
            P->CalculateDisbTotals(Disb);
}

bool TExportingSchedules::AddCounselSuccessFees(TExportingPart* P, int Kind, int Flag, int PlacedFee)
{
    TBill* Bill = CalcOwningBill(this);
    TExportingDocument* D = Document();
    if (!Bill || !D || !Bill->Counsel())
        return false;
    bool Added = false;
    for (int c = 0; c < Bill->Counsel()->Count(); ++c) {
        auto* Counsel = kr::OwnerCast<TCounsel>(Bill->Counsel()->GetItem(c));
        if (!Counsel || Counsel->SuccessFeePercentage().IsZero())
            continue;
        const int CA = Bill->FindCAIndex(Counsel->Description());
        Currency Base;
        // The parts whose fees make the base, for the VAT of each share.
        std::vector<TSuccessFeeShare> Shares;
        const auto Take = [&](TExportingPart* Of) {
            Base += Of->CounselFeesForSF(CA);
            for (const TSuccessFeeShare& S : Of->CounselSFShares(CA))
                Shares.push_back(S);
        };
        switch (Kind) {
        case 0:
            if (Counsel->SFLocation() == sfclEachPart
                || (Counsel->SFLocation() == sfclSuccessFee && Flag == sflEachPart))
                Take(P);
            break;
        case 1:
            if (Counsel->SFLocation() == sfclSuccessFee && PlacedFee >= 0)
                for (int i = 0; i < PartCount(); ++i)
                    if (Part(i)->SuccessFeeAssignment() == PlacedFee)
                        Take(Part(i));
            break;
        default:
            if (Counsel->SFLocation() == sfclEndoFBill)
                for (int i = 0; i < PartCount(); ++i)
                    Take(Part(i));
            break;
        }
        if (Base.IsZero())
            continue;
        TExportingPart* T = SuccessFeeTarget(P, false, Base);
        if (!T)
            continue;
        std::unique_ptr<TExportingSchItem> Made =
            CreateSuccessFeeLine(true, T, D->NextConsecutiveNumber(), T->CounselsSuccessFees());
        auto* Fee = kr::OwnerCast<TExportingSuccessFeeLine>(Made.get());
        if (!Fee)
            continue;
        TSuccessFeeLineSettings Settings;
        Settings.Percentage = Counsel->SuccessFeePercentage();
        Settings.SFOn = Base;
        Currency Rate = Counsel->SFVatRate();
        if (Rate.IsNegative()) {
            Rate = P->VatRateLast();
            Settings.VatShares = Shares;
        } else {
            // As the solicitor's: a bill without VAT charges none on
            // counsel's success fee, whatever rate counsel's fee was given.
            Rate = kr::ChargedOwnSFVatRate(CalcOwningBill(this), Rate);
        }
        Settings.DifferentVatRate = Rate != P->VatRateLast();
        Made->SetDescription(Counsel->Description());
        Made->SetWorkType(ewtCounselDisb);
        Made->SetVATRate(Rate);
        Fee->ApplySuccessFeeSettings(Settings);
        Fee->CalculateSuccessFee(P);
        auto SoFar = std::find_if(FCounselSFSoFar.begin(), FCounselSFSoFar.end(),
                                  [Counsel](const TCounselSFSoFar& S) { return S.Counsel == Counsel; });
        if (SoFar == FCounselSFSoFar.end())
            SoFar = FCounselSFSoFar.insert(FCounselSFSoFar.end(), {Counsel, Currency(), Currency()});
        SoFar->Base += Base;
        const Currency Whole = RoundMoney((SoFar->Base * Settings.Percentage).DividedBy(100));
        if (const Currency Pence = Whole - SoFar->Fee - Fee->SFAmount(); !Pence.IsZero())
            Fee->SetSFPence(Pence);
        SoFar->Fee = Whole;
        TExportingSchItem* Line = T->CounselsSuccessFees()->Append(std::move(Made));
        AddCounselSuccessFeeToPart(T, Line, Counsel->Leader());
        AfterSuccessFee(Line);
        Added = true;
    }
    return Added;
}

void TExportingSchedules::AddTarnwickSuccessFee(TSuccessFee* F, TExportingSchItem* Line, TExportingPart* P,
                                                bool WithDisbs)
{
    auto* Fee = kr::OwnerCast<TExportingSuccessFeeLine>(Line);
    if (!Fee)
        return;
    const TSuccessFeeLineSettings S = Fee->SuccessFeeSettings();
    auto Apply = [&](TExportingPart* Target) {
        Target->SetTarnwickSF(S.Percentage);
        CalcTarnwickOf(Target).CalculateTarnwickSF(S.Percentage, S.LimitPercentage, Line->VATRate());
    };
    if (F->Location() == sflEachPart) {
        Apply(P);
        return;
    }
    const int Index = F->ListIndex();
    for (int i = 0; i < PartCount(); ++i)
        if (Part(i)->SuccessFeeAssignment() == Index)
            Apply(Part(i));
    if (WithDisbs && PartCount() > 0)
        AddTarnwickSuccessFeeDisbs(Part(PartCount() - 1), F);
}

void TExportingSchedules::AddTarnwickSuccessFeeDisbs(TExportingPart* P, TSuccessFee* F)
{
    TDisbursementList* Disbs = F->Disbursements();
    TExportingPartTarnwick Tarnwick = CalcTarnwickOf(P);
    for (int i = 0; Disbs && i < Disbs->Count(); ++i)
        if (auto* Disb = kr::OwnerCast<TDisbursement>(Disbs->GetItem(i)); Disb && Disb->Exporting())
            Tarnwick.AddDisbLine()->AddValues(dtSuccessFeeDisbs, Disb);
}

// Order and reuse

void TExportingSchedules::Sort()
{
    FParts->StableSort([](TGridItem* A, TGridItem* B) {
        const int32_t NA = static_cast<TExportingPart*>(A)->PartNo();
        const int32_t NB = static_cast<TExportingPart*>(B)->PartNo();
        return NA < NB ? -1 : (NA > NB ? 1 : 0);
    });
    for (int i = 0; i < PartCount(); ++i)
        Part(i)->Sort();
}

void TExportingSchedules::Clear()
{
    FParts->Clear();
    FDetachedParts->Clear();
    FCDFees.clear();
    FCounselSFSoFar.clear();
    FPartsByPhase = pbpNone;
}

// The totals processor's files

void TExportingSchedules::WriteTarnwickCSV(QStringList& sl)
{
    TExportingTotalsItem CD(this);
    TExportingTotalsItem NonCD(this);
    TGridList* List = GetTarnwickPartsList();
    for (int i = 0; List && i < List->Count(); ++i)
        if (auto* EP = kr::OwnerCast<TExportingPart>(List->GetItem(i)))
            CalcTarnwickOf(EP).SplitTarnwickCDCosts(CD, NonCD);
    sl.append(kr::TarnwickTotalsHeadingCSV());
    sl.append(QStringList{NonCD.AmountStr(), kr::TarnwickMoneyStr(NonCD.SF() + CD.SF()),
                          kr::TarnwickMoneyStr(NonCD.VAT() + NonCD.SFVat() + CD.SFVat()), TotalDisbsStr(),
                          TotalDisbsVatStr(), CD.AmountStr(), CD.VatStr()}
                  .join(QLatin1Char(',')));
}

void TExportingSchedules::WriteTarnwickDisbsCSV(QStringList& sl)
{
    for (int i = 0; i < PartCount(); ++i)
        CalcTarnwickOf(Part(i)).UpdateTarnwickDisbs(Part(i)->VatRateLast());
    sl.append(TExportingTotalsDisbItem::TarnwickHeadingCSV());
    for (int i = 0; i < PartCount(); ++i)
        CalcTarnwickOf(Part(i)).WriteTarnwickDisbsCSV(sl);
}
