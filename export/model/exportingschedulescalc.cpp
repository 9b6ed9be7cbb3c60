// The schedules' calculation: every part, the costs draftsman's fee lines,
// the success-fee lines, the schedule totals, the sort, and the totals
// processor's two CSV texts.

#include "export/model/exportingschedules.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/calc/calcsection.h"
#include "core/calc/totals/calctotals.h"
#include "core/calc/totals/draftsmanfeeclaim.h"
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
#include "core/work/limitation.h"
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

// Finds the nearest owner of Ob that is a bill. The result is null when Ob is null or stands under
// no bill, so callers have to test it before reading the bill's parts or fees.
TBill* CalcOwningBill(TGridObject* Ob)
{
    return Ob ? kr::OwnerCast<TBill>(Ob->FindOwner(TBill::StaticClass())) : nullptr;
}

// Builds a short-lived helper over the part's own category and disbursement lists. EP and both of
// its lists must exist, because they are dereferenced here. What the helper changes is kept in
// those lists, so separate calls for one part work on the same data.
TExportingPartTarnwick CalcTarnwickOf(TExportingPart* EP)
{
    return TExportingPartTarnwick(EP, *EP->TarnwickCategories(), *EP->TarnwickDisbs());
}

// The costs draftsman's line sorts after every category.
constexpr int32_t CalcCostsDraftsmanCategoryOrder = 0x7FFFFFFD;

// For these three kinds Calculate also runs the two hooks around the costs draftsman's fees. Other
// kinds skip both hooks, but still get the fees when asked for, the totals and the final hook.
bool CalcCalculatesAfterParts(TkrDataType DT) { return DT == dtFiles || DT == dtBills || DT == dtSuccessFees; }

// A phrase of the document's options evaluated for a line, as plain text.
QString CalcPhraseFor(TExportPhrase* Phrase, TExportingSchItem* Line)
{
    // A missing phrase gives an empty text, so a line without export options still gets a
    // description, only a blank one.
    if (!Phrase)
        return QString();
    TkrObjTokenData Data(Line);
    return EvaluatePhrasePlain(nullptr, Phrase, &Data);
}

} // namespace

// Calculation

void TExportingSchedules::Calculate(bool CalcCDFees, TkrDataType DT)
{
    // The claims are worked afresh for this calculation, when first needed.
    FFeeClaims.reset();
    // The order within a part matters. LimitByBillParts works on a part that has been calculated,
    // and the hook then sees figures with the limits already in them. The first part that needs
    // the claims works them for the whole bill, and later parts share the result.
    for (int i = 0; i < PartCount(); ++i) {
        Part(i)->Calculate();
        LimitByBillParts(Part(i));
        AfterCalculatePart(Part(i));
    }
    // Runs before the costs draftsman's fees, so profit that a derived class adds to a part here
    // is already there when AddCDFeeLines asks for the profit the fee is worked on.
    if (CalcCalculatesAfterParts(DT))
        AfterCalculateAllParts();
    if (CalcCDFees)
        CalculateCDFees();
    // Amounts a derived class adds to the parts here still reach the schedule's totals, because
    // those are summed from the parts only afterwards.
    if (CalcCalculatesAfterParts(DT))
        AfterCalculateCDFees();
    CalculateScheduleTotals();
    AfterFinishedCalculation();
}

void TExportingSchedules::InitialiseValues()
{
    // Every total that AddPartTotalsToSchedule adds to has to be in this list. One left out would
    // keep its old value, and a second calculation of a part of 500 would show 1,000. The two
    // costs draftsman's totals are not here: CalculateCDFees fills them before this runs and
    // clears them itself.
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
    // The totals are rebuilt from zero each time, so this can be called again after the parts
    // change. It also drops what AddCounselSuccessFeeToPart put straight into the schedule's
    // totals; those amounts come back through the parts, which hold them too.
    InitialiseValues();
    for (int i = 0; i < PartCount(); ++i)
        AddPartTotalsToSchedule(Part(i));
}

void TExportingSchedules::AddPartTotalsToSchedule(TExportingPart* Pt)
{
    // One row for each kind of cost: references to the schedule's totals, then the part's amounts
    // by value. The rows let one loop treat all six kinds alike.
    struct Kind
    {
        // The rows are filled by position, so a change of order here needs the same change in
        // every row below. All the members are of type Currency, so the compiler would not notice
        // two that were swapped. The references stay writable although the rows are const.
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
        // A part in the CLS schedule counts its inter-partes amounts a second time, in the
        // schedule's own totals. With inter-partes profit of 500, both FTotalProfitIP and
        // FTotalProfitCLSSch rise by 500; the part's CLS amounts do not enter the Sch totals.
        if (Pt->InCLSSchedule()) {
            K.Sch += K.PIP;
            K.SchVat += K.PIPVat;
        }
    }
    // One part whose total and actual profit differ marks the whole schedule as limited, and later
    // parts cannot clear the mark.
    if (Pt->TotalProfit() != Pt->ActualProfit())
        FLimitedParts = true;
    // These flags gather over the parts: a single part with a blank amount of a kind sets the
    // schedule's flag, and it stays set until InitialiseValues.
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
// By default every fee is claimed. A derived class that returns false keeps the fee out entirely,
// both from the lines and from the fee totals.
bool TExportingSchedules::WantCDFee(TCDFee*) { return true; }
// The part that takes the fee's line, by default the one it was worked for. A null result drops
// the line, since AddCDFeeLine then lets it go without adding it to any part.
TExportingPart* TExportingSchedules::CDFeeTarget(TExportingPart* EP) { return EP; }
// The success fee's counterpart of CDFeeTarget. The arguments let a derived class choose by the
// kind of line and by its amount, and a null result means that no line is made.
TExportingPart* TExportingSchedules::SuccessFeeTarget(TExportingPart* EP, bool, Currency) { return EP; }

bool TExportingSchedules::IsEBillPart(TExportingPart* EP) const
{
    // The class is tested by its name and its ancestors, so derived bill parts count as well. A
    // null part is simply not one.
    return EP && EP->ClassType().InheritsFrom(u"TJBillPart");
}

// Adds a solicitor's success fee to the part's inter-partes profit. Callers set FPlacingPastLimit
// around the call to choose between the two ways of adding. A line that does not carry success-fee
// amounts changes nothing.
void TExportingSchedules::AddSuccessFeeToPart(TExportingPart* EP, TExportingSchItem* Fee)
{
    auto* SF = kr::OwnerCast<TExportingSuccessFeeAmounts>(Fee);
    if (!EP || !SF)
        return;
    // A line over other bill parts' shares states them as their limits
    // leave them: the part's own limit does not hold them again.
    if (FPlacingPastLimit) {
        EP->AddProfitPastLimit(SF->SFAmount(), SF->SFVat());
    } else {
        EP->SetTotalProfitIP(EP->TotalProfitIP() + SF->SFAmount());
        EP->SetTotalProfitIPVat(EP->TotalProfitIPVat() + SF->SFVat());
    }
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
        // The schedule's running total is raised along with the part's, so it is right even when
        // no new summing follows. If CalculateScheduleTotals does follow, it starts from zero and
        // takes the fee from the part, so a fee of 200 still counts once.
        FTotalLeadingCounselIP += SF->SFAmount();
        FTotalLeadingCounselIPVat += SF->SFVat();
    } else {
        EP->SetTotalJuniorCounselIP(EP->TotalJuniorCounselIP() + SF->SFAmount());
        EP->SetTotalJuniorCounselIPVat(EP->TotalJuniorCounselIPVat() + SF->SFVat());
        FTotalJuniorCounselIP += SF->SFAmount();
        FTotalJuniorCounselIPVat += SF->SFVat();
    }
}

// Makes a line of the class registered under the given name and prepares its number, list and data
// type. The caller owns the result and has to append it. Null means that the class is not
// registered, cannot be constructed, or does not make a success-fee line.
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
    // Ownership passes on only after the type checks. Until then Made destroys the object on each
    // early return; from here Line is the only pointer to it until the return wraps it again.
    Made.release();
    Line->SetNaturalOrder(NaturalOrder);
    Line->SetParentList(List);
    Line->SetDataType(Counsel ? dtCounselSuccessFees : dtSuccessFees);
    return std::unique_ptr<TExportingSchItem>(Line);
}

// Costs draftsman's fees

void TExportingSchedules::CalculateCDFees()
{
    // Budget phases get no costs draftsman's lines, and without a document there is nothing to
    // number or place them in.
    TExportingDocument* D = Document();
    if (FPartsByPhase == pbpBudget || !D)
        return;
    // These two are cleared here because AddCDFeeLines adds to them for every entry and
    // InitialiseValues does not touch them.
    FTotalCDFees = Currency();
    FTotalProfitForCDFees = Currency();
    // The inter-partes fees are the engine's claim, worked once for every
    // document of the bill.
    if (!FCDFees.empty() && D->WantIP() && !FFeeClaims)
        WorkFeeClaims();
    // The parts a fee is worked on are positions in the fee's own bill.
    for (const TCDFeeEntry& Entry : FCDFees)
        AddCDFeeLines(Entry, CalcOwningBill(Entry.Part));
}

// Works one entry's fee on the profit of its run of parts and adds the lines for it. The
// inter-partes fee is first worked here and then replaced by the engine's claim where there is
// one. A split part goes through this twice, once for each funding kind.
void TExportingSchedules::AddCDFeeLines(const TCDFeeEntry& Entry, TBill* Bill)
{
    TExportingDocument* D = Document();
    TPart* BillPart = Entry.Part;
    TCDFee* Fee = BillPart->Costs() ? BillPart->Costs()->CDFee() : nullptr;
    if (!Fee || !WantCDFee(Fee))
        return;
    // Two passes are needed only when the document states both kinds of funding apart and the part
    // claims both. The first pass then exports the parts as inter-partes and the second as CLS;
    // otherwise a single pass works both fees at once.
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
        // Only the first change of a part is recorded. A part that held ctAll becomes ctIP in the
        // first pass; recording it again in the second would save ctIP and put that back at the
        // end in place of ctAll.
        if (std::none_of(Restore.begin(), Restore.end(), [P](const Saved& S) { return S.Part == P; }))
            Restore.push_back({P, P->ExportingClaimType(), P->UseSpecialExportPart()});
        P->SetExportingClaimType(Pass == 0 ? ctIP : ctCLS);
        P->SetUseSpecialExportPart(Pass != 0);
    };
    const int Passes = TwoPasses ? 2 : 1;
    for (int Pass = 0; Pass < Passes; ++Pass) {
        if (TwoPasses)
            SetPass(BillPart, Pass);
        // The look-up comes after SetPass so that it sees the claim type of this pass. When the
        // document has no such part the pass is skipped, but the loop goes on, so the saved claim
        // types are still put back.
        TExportingPart* EP = FindPart(BillPart, dtFiles, false, false);
        if (!EP)
            continue;
        int32_t Highest = 0;
        for (int i = 0; i < PartCount(); ++i)
            Highest = std::max(Highest, Part(i)->PartNo());
        // Each export part counts once, with the last found for its number,
        // in the order of the numbers.
        std::map<int32_t, TExportingPart*> ByNumber;
        // The run includes its end position, and positions outside the bill are passed over.
        // Several bill parts may be stated by one export part: if positions 2 and 3 both lead to
        // part number 1, its profit enters the sum once.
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
        // Here the CLS profit goes first, while ProfitForCDFee above takes the inter-partes profit
        // first. Both are Currency references, so an exchange of the two would compile and swap
        // the funding kinds.
        AdjustCDFeeProfit(ProfitCLS, ProfitIP);
        const bool WantIP = Entry.InterPartes && EP->ClaimType() != ctCLS;
        // Each fee is worked on the profit of its own funding kind, and is zero when the entry or
        // the part's claim type leaves that kind out.
        Currency CLSFee = Entry.CLS && EP->ClaimType() != ctIP ? Fee->CDFeeOn(ProfitCLS) : Currency();
        Currency IPFee = WantIP ? Fee->CDFeeOn(ProfitIP) : Currency();
        // The claim of each fee the entry states, each on its own run of
        // parts and rounded on its own: the line states their sum.
        const TDraftsmanFeeClaims* Claims = DraftsmanFeeClaims();
        bool Claimed = false, ClaimedMinimum = false;
        Currency Worked, ClaimedVat;
        if (WantIP && Claims && Bill) {
            Currency Claim, Profit;
            // The engine keys its claims by the position of the fee's part in the bill, not by the
            // export part. One entry can join several fees, so the amounts, VAT and profit of all
            // claims found are added up, and one minimum among them marks the whole line.
            for (TPart* Of : Entry.Fees)
                if (const TDraftsmanFeeClaim* C = Claims->Of(Bill->Parts()->IndexOf(Of))) {
                    Claimed = true;
                    Claim += C->Fee;
                    Worked += C->Worked;
                    ClaimedVat += C->VAT;
                    Profit += C->Profit;
                    ClaimedMinimum = ClaimedMinimum || C->Minimum;
                }
            // The profit is replaced together with the fee, so that FTotalProfitForCDFees below is
            // the profit the claimed fee was worked on. Without any claim the fee worked above
            // stands.
            if (Claimed) {
                IPFee = Claim;
                ProfitIP = Profit;
            }
        }
        // A minimum within the claim counts only when the inter-partes fee stands alone. Beside a
        // CLS fee the line goes back to the claims' Worked amounts, and the minimum is tested
        // below on the two fees together.
        bool Minimum = ClaimedMinimum && CLSFee.IsZero();
        if (Claimed && !CLSFee.IsZero())
            IPFee = Worked;
        const Currency Sum = CLSFee + IPFee;
        // The minimum holds for both fees together, so each gets its share of it. With a CLS fee
        // of 30, an inter-partes fee of 50 and a minimum of 100, the sum of 80 is too low and both
        // are replaced by their shares. A sum of zero stays zero, and a claim standing alone is
        // left as it is, since WorkFeeClaims gave the engine the minimum already.
        if ((!Claimed || !CLSFee.IsZero()) && !FDraftsmansMinFee.IsZero() && !Sum.IsZero() && Sum < FDraftsmansMinFee) {
            CLSFee = kr::exportmodel::MinimumFeeShare(CLSFee, FDraftsmansMinFee, Sum);
            IPFee = kr::exportmodel::MinimumFeeShare(IPFee, FDraftsmansMinFee, Sum);
            Minimum = true;
        }
        // The claimed VAT where the line states the claim as it is, else the
        // part's rate on what the line states, rounded once.
        TVAT* PartVat = BillPart->VAT();
        const bool ChargesVat = Fee->FeeType() != cfDisbursement || Karvell->Options().DraftsmanVAT();
        Currency IPVat = Claimed && CLSFee.IsZero()
                             ? ClaimedVat
                             : (ChargesVat && PartVat ? kr::RowVatAtRate(IPFee, PartVat->Amount()) : Currency());
        if (!CLSFee.IsZero())
            AddCDFeeLine(EP, BillPart, Fee, CLSFee, true, Minimum);
        // The fees of parts at one VAT rate and of one kind are one line;
        // otherwise each fee is its own line, of its own kind, at the VAT
        // rate of the part that carries it: one line would charge a fee of
        // a part at another rate the wrong VAT, or state a disbursement as
        // profit costs (or a lump sum as time).
        const auto RateOf = [](TPart* P) { return P->VAT() ? P->VAT()->Amount() : Currency(); };
        const auto KindOf = [](TPart* P) {
            const TCDFee* Of = P->Costs() ? P->Costs()->CDFee() : nullptr;
            return Of ? Of->FeeType() : cfLumpSumProfit;
        };
        // Comparing each fee with the first is enough to find out whether all agree. With no fees
        // the lambda never runs, so front is not called on an empty list.
        const bool Apart = std::any_of(Entry.Fees.begin(), Entry.Fees.end(), [&](TPart* P) {
            return RateOf(P) != RateOf(Entry.Fees.front()) || KindOf(P) != KindOf(Entry.Fees.front());
        });
        if (Claimed && CLSFee.IsZero() && Apart) {
            // Each claim keeps its own fee, amount and VAT, but all the lines go into the same
            // export part. Fees without a claim or with a zero amount make no line.
            for (TPart* Of : Entry.Fees) {
                const TDraftsmanFeeClaim* C = Claims->Of(Bill->Parts()->IndexOf(Of));
                TCDFee* OwnFee = C && Of->Costs() ? Of->Costs()->CDFee() : nullptr;
                if (OwnFee && !C->Fee.IsZero())
                    AddCDFeeLine(EP, Of, OwnFee, C->Fee, false, C->Minimum, &C->VAT);
            }
        } else if (!IPFee.IsZero())
            AddCDFeeLine(EP, BillPart, Fee, IPFee, false, Minimum, Claimed ? &IPVat : nullptr);
        // Both passes of a split part count: each pass claims one funding
        // kind's fee on that kind's profit.
        FTotalCDFees += CLSFee + IPFee;
        FTotalProfitForCDFees += ProfitCLS + ProfitIP;
    }
    // The claim types belong to the bill, not to this export, so they are put back once all passes
    // are done. Otherwise the next entry, or another document of the same bill, would find these
    // parts still claiming CLS only.
    for (const Saved& S : Restore) {
        S.Part->SetExportingClaimType(S.ClaimType);
        S.Part->SetUseSpecialExportPart(S.Special);
    }
}

// Makes one fee line, prices it by the kind of fee, words it, places it in its part and, for an
// inter-partes fee, enters it in the processor's totals. Vat is the exact VAT to state; null means
// that it is worked from the part's rate.
void TExportingSchedules::AddCDFeeLine(TExportingPart* EP, TPart* BillPart, TCDFee* Fee, Currency Amount, bool IsCLS,
                                       bool MinimumApplied, const Currency* Vat)
{
    TExportingDocument* D = Document();
    std::unique_ptr<TExportingSchItem> Made = CreateLine(EP, D->NextConsecutiveNumber(), nullptr, dtCDFees);
    if (!Made)
        return;
    TExportingSchItem* Line = Made.get();
    TkrExportOptions* Options = DocumentExportOptions();
    TVAT* PartVat = BillPart->VAT();
    const Currency VatRate = PartVat ? PartVat->Amount() : Currency();
    // VAT that is passed in is used unchanged. It may be a sum of amounts rounded one by one, and
    // working it again on the whole fee could differ by a penny.
    const Currency VatOnFee = Vat ? *Vat : (PartVat ? PartVat->VatOn(Amount) : Currency());
    Line->SetEnhRate(Currency());
    TExportPhrase* Phrase = nullptr;
    switch (Fee->FeeType()) {
    case cfDisbursement:
        Line->SetWorkType(ewtDisb);
        Line->SetRate(Currency());
        Line->SetDisbursement(Amount);
        Line->SetVATRate(VatRate);
        // The condition reads as "Vat given, or the option on". With neither, the disbursement
        // carries no VAT, although its line still states the part's rate.
        Line->SetVATAmountAndTotal(Vat || Karvell->Options().DraftsmanVAT() ? VatOnFee : Currency());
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
        // The VAT is set after Calculate so that the amount chosen above is the one that stands on
        // the line.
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
    // The phrases are evaluated only after pricing, because they take their values from the line.
    // The wording for a minimum fee is added behind the kind's own phrase.
    QString Description = CalcPhraseFor(Phrase, Line);
    if (MinimumApplied && Options)
        Description += CalcPhraseFor(Options->CDMinFee(), Line);
    Line->SetDescription(Description);
    Line->SetCLS(IsCLS);
    Line->CDFeeAdded(Line);
    TExportingPart* T = CDFeeTarget(EP);
    // Made still owns the line here, so a fee without a target part is destroyed on return and
    // reaches no total of a part.
    if (!T)
        return;
    // The part takes over the line. The plain pointer Line is used for the rest of the method and
    // relies on the part keeping the object.
    T->AddCDFeeItem(Made.release(), BillPart);
    T->AddCDFeeTotals(Line, Fee->FeeType(), D);
    // The processor's totals take inter-partes fees only, so a CLS line is finished at this point.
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
    // A lump sum is entered as its own amount for 60 minutes, so that rate times time gives the
    // sum back: a fee of 250 becomes one hour at 250. An hourly fee keeps its real rate and time.
    Totals->SetRate(Lump ? Line->LumpSum() : Fee->HourlyRate());
    Totals->SetTime(Lump ? 60 : Line->Time());
    Totals->SetVatRate(Line->VATRate());
    Totals->Calculate(Currency::FromPounds(100));
    Tarnwick.AddTotalsLine(std::move(Totals));
}

// Success fees

struct TExportingSchedules::TFeeClaims
{
    // Group holds the calculation and Bill points into it, so the two have to live and go
    // together. The struct is made once on the heap and then only shared by pointer, which keeps
    // that address valid.
    TCalcGroup Group;
    const TBillCalc* Bill = nullptr;
    TClaimLimits Limits;
    TDraftsmanFeeClaims Draftsman;
};

// Works the bill's claims, their limits and the draftsman's fees in one go. The old result is
// dropped first and the new one stored only at the very end, so a non-null FFeeClaims is always
// complete and a failure leaves it null. Callers can therefore test FFeeClaims and call this only
// when it is empty.
bool TExportingSchedules::WorkFeeClaims()
{
    FFeeClaims.reset();
    TBill* Bill = CalcOwningBill(this);
    if (!Bill)
        return false;
    auto Claims = std::make_shared<TFeeClaims>();
    TCalcRun Run;
    const TSuccessFeeClaimRule Rows = SuccessFeeClaimRule();
    // The document's answers are read once, before the rule is made. The rule copies them, so it
    // does not hold a pointer to the schedules while the engine runs.
    const bool OnCosts = SuccessFeeClaimedOn(dtSuccessFees), OnAssessed = SuccessFeeClaimedOn(dtCounselSuccessFees);
    const TBilledClaims Rule = [Rows, OnCosts, OnAssessed](const TBill& B, TkrDataType RowType, TPartyPosition At) {
        if (RowType == dtSuccessFees)
            return OnCosts;
        if (RowType == dtCounselSuccessFees)
            return OnAssessed;
        // A kind of document without a rule of its own leaves Rows empty, and the default then
        // decides each row.
        return Rows ? Rows(B, RowType, At) : DefaultBilledClaim(RowType);
    };
    // The group has just this one bill, so its result is at position 0. Both a failed calculation
    // and a missing result count as no claims.
    if (!Claims->Group.Calculate({Bill}, true, 0, Run, Rule) || !Claims->Group.Bill(0))
        return false;
    Claims->Bill = Claims->Group.Bill(0);
    // The limits of the kind of document the parts are.
    Claims->Limits = kr::ClaimLimits(*Claims->Bill, PartCount() > 0 ? Part(0)->LimitBillType() : lbAll,
                                     ClaimsSolicitorsFees());
    // A part whose limit the document does not state gives the fee its
    // whole profit.
    TClaimLimits DraftsmanLimits = Claims->Limits;
    // Only the copy is changed. Claims->Limits keeps every limit, because the success fees and the
    // parts' own totals are still held by limits that the draftsman's fee disregards.
    for (TClaimPartLimit& L : DraftsmanLimits.Parts)
        if (L.Limited && !StatesLimitOf(L.PartIndex))
            L.Unlimit();
    TDraftsmanFeeRule Draftsman;
    Draftsman.Limits = &DraftsmanLimits;
    Draftsman.OnSuccessFees = ClaimsSolicitorsFees() && Document() && Document()->CDFeeOnSuccessFee();
    Draftsman.MinimumFee = Karvell->Options().DraftsmansMinFee();
    Draftsman.DraftsmanVAT = Karvell->Options().DraftsmanVAT();
    Claims->Draftsman = kr::DraftsmanFeeClaims(*Claims->Bill, Draftsman);
    FFeeClaims = std::move(Claims);
    return true;
}

// Unlike the other callers this works the claims again even when there are some. A failure is not
// reported here; AddCounselSuccessFees sees the empty result and tries once more.
void TExportingSchedules::StartCounselSuccessFees() { WorkFeeClaims(); }

bool TExportingSchedules::SuccessFeeClaimedOn(TkrDataType Kind) const
{
    const TExportingDocument* D = Document();
    if (!D)
        return DefaultBilledClaim(Kind);
    // Every kind other than dtSuccessFees gets the answer for counsel's fees, so callers should
    // pass only the two success-fee kinds.
    return Kind == dtSuccessFees ? D->SuccessFeeOnCostsOfAssessment() : D->SuccessFeeOnSAS();
}

// Limits a part that states several bill parts by each one's own limit. CLS and e-bill parts are
// left alone, and with fewer than two bill parts there is nothing to keep apart.
void TExportingSchedules::LimitByBillParts(TExportingPart* P)
{
    if (P->ClaimType() == ctCLS || IsEBillPart(P) || P->BillParts().size() < 2)
        return;
    // Looked at first because working the claims runs the whole engine, which is wasted on a part
    // where no bill part has a limit.
    const bool AnyLimit = std::any_of(P->BillParts().begin(), P->BillParts().end(), [](const TPart* B) {
        return B->IPLimitation() && B->IPLimitation()->HasLimitation();
    });
    if (!AnyLimit || (!FFeeClaims && !WorkFeeClaims()))
        return;
    // Each bill part's costs by its own limit: a limit never reaches the
    // work of another bill part the part states.
    const TClaimPartLimit Sum = FFeeClaims->Limits.SumOf(BillPartsOf(P));
    // What is passed is the amount to take off, not the limited figure. Costs of 1,000 limited to
    // 600 beside unlimited costs of 400 give sums of 1,400 and 1,000, so 400 comes off. One limit
    // of 600 on the joint 1,400 would wrongly take off 800.
    P->SetBillPartLimits(Sum.Costs - Sum.LimitedCosts, Sum.CostsVAT - Sum.LimitedCostsVAT,
                         Sum.LimitedCosts != Sum.Costs);
    P->DoCalculatePartTotals(true);
}

// Null until the claims are worked. The pointer is good only until the claims are worked again or
// dropped, as by Calculate or Clear, so callers should not keep it.
const TBillCalc* TExportingSchedules::FeeClaims() const { return FFeeClaims ? FFeeClaims->Bill : nullptr; }

const TClaimLimits* TExportingSchedules::FeeClaimLimits() const { return FFeeClaims ? &FFeeClaims->Limits : nullptr; }

const TDraftsmanFeeClaims* TExportingSchedules::DraftsmanFeeClaims() const
{
    return FFeeClaims ? &FFeeClaims->Draftsman : nullptr;
}

// Gives the positions in the bill of the bill parts that P states. They come from P's own list,
// or, when that yields nothing, from asking for every bill part whether FindPart leads to P. The
// result is empty without a bill or a part.
std::vector<int> TExportingSchedules::BillPartsOf(TExportingPart* P) const
{
    std::vector<int> Out;
    TBill* Bill = CalcOwningBill(const_cast<TExportingSchedules*>(this));
    if (!Bill || !P)
        return Out;
    for (const TPart* BillPart : P->BillParts())
        if (const int At = Bill->Parts()->IndexOf(BillPart); At >= 0)
            Out.push_back(At);
    // A kind of document that puts bill parts into its parts its own way
    // says through FindPart which part states a bill part.
    if (Out.empty())
        for (int i = 0; i < Bill->Parts()->Count(); ++i)
            if (auto* BillPart = kr::OwnerCast<TPart>(Bill->Parts()->GetItem(i));
                BillPart && const_cast<TExportingSchedules*>(this)->FindPart(BillPart, dtFiles, false, false) == P)
                Out.push_back(i);
    // Sorted and without repeats, so a bill part listed twice has its costs and limit counted once
    // when the limits are summed.
    std::sort(Out.begin(), Out.end());
    Out.erase(std::unique(Out.begin(), Out.end()), Out.end());
    return Out;
}

namespace {
// Whether the bill claims any success fee: the solicitor's or a counsel's.
bool CalcClaimsSuccessFees(const TBill& Bill)
{
    if (Bill.SuccessFees() && Bill.SuccessFees()->Count() > 0)
        return true;
    for (int c = 0; Bill.Counsel() && c < Bill.Counsel()->Count(); ++c)
        if (auto* Counsel = kr::OwnerCast<TCounsel>(Bill.Counsel()->GetItem(c));
            Counsel && !Counsel->SuccessFeePercentage().IsZero())
            return true;
    return false;
}
} // namespace

// Places every success fee of the bill. The solicitor's lines go first because counsel's may
// follow them to their part. The parts used are then totalled, and only at the end is each part
// limited, since its limit has to cover the fee lines as well as the costs.
void TExportingSchedules::CalculateSuccessFees()
{
    TBill* Bill = CalcOwningBill(this);
    // The engine runs only for a bill that claims a fee.
    if (!Bill || !CalcClaimsSuccessFees(*Bill) || (!FFeeClaims && !WorkFeeClaims()))
        return;
    const TBillCalc& Claims = *FFeeClaims->Bill;
    // AddSolicitorClaimLine adds to these entries, so they start empty; amounts from an earlier
    // run would otherwise be taken off a second time.
    FOwnFeeLines.clear();
    TkrDataList* Fees = Bill->SuccessFees();
    const int FeeCount = Fees ? Fees->Count() : 0;
    // Any position outside the list gives null. Counsel's placing below relies on this when it
    // passes -1 for a bill part that could not be read.
    auto FeeAt = [&](int i) { return i >= 0 && i < FeeCount ? kr::OwnerCast<TSuccessFee>(Fees->GetItem(i)) : nullptr; };

    // The inter-partes part that states each bill part, and the last one.
    std::vector<TExportingPart*> PartOf(size_t(Bill->Parts()->Count()), nullptr);
    TExportingPart* LastIP = nullptr;
    for (int i = 0; i < PartCount(); ++i) {
        TExportingPart* P = Part(i);
        if (P->ClaimType() == ctCLS)
            continue;
        LastIP = P;
        // When several export parts state one bill part, the first in the list gets its share, so
        // a share is never placed twice. LastIP, in contrast, is whichever part that is not CLS
        // comes last.
        for (const int B : BillPartsOf(P))
            if (!PartOf[size_t(B)])
                PartOf[size_t(B)] = P;
    }
    const auto Position = [this](TExportingPart* P) { return FParts->IndexOf(P); };
    // The shares a claim's lines state, by the part each line stands in, in
    // the parts' order.
    using TPlaced = std::vector<std::pair<TExportingPart*, std::vector<int>>>;
    // Adds a share to the entry of its target part, or makes that entry at the place that keeps
    // the list in the parts' order. Shares sent to the second, the first and again the second part
    // give two entries, the first part's in front, with two shares in the second.
    const auto Place = [&](TPlaced& Placed, TExportingPart* Target, int BillPart) {
        auto At = std::find_if(Placed.begin(), Placed.end(), [Target](const auto& E) { return E.first == Target; });
        if (At == Placed.end()) {
            At = std::find_if(Placed.begin(), Placed.end(),
                              [&](const auto& E) { return Position(E.first) > Position(Target); });
            At = Placed.insert(At, {Target, {}});
        }
        At->second.push_back(BillPart);
    };
    std::vector<TExportingPart*> Used;
    // Each part is kept once, so it is totalled once after all its lines are in, however many fees
    // it holds.
    const auto Use = [&Used](TExportingPart* P) {
        if (std::find(Used.begin(), Used.end(), P) == Used.end())
            Used.push_back(P);
    };

    // The solicitor's fees: at each part in every part that states a bill
    // part of the fee, else in one part (the last that states one, or the
    // bill's last inter-partes part).
    std::vector<TExportingPart*> FeeTarget(size_t(FeeCount), nullptr);
    for (int k = 0; k < FeeCount; ++k) {
        TSuccessFee* F = FeeAt(k);
        const TSuccessFeeClaim* Claim = F ? Claims.SolicitorClaim(k) : nullptr;
        if (!Claim)
            continue;
        TExportingPart* Last = nullptr;
        for (const TClaimShare& S : Claim->Shares)
            if (TExportingPart* P = PartOf[size_t(S.PartIndex)]; P && (!Last || Position(P) > Position(Last)))
                Last = P;
        // A fee is left out when no inter-partes part of this document states any of its bill
        // parts.
        if (!Last)
            continue;
        TPlaced Placed;
        for (const TClaimShare& S : Claim->Shares)
            if (TExportingPart* P = PartOf[size_t(S.PartIndex)])
                Place(Placed, F->Location() == sflEachPart ? P : (F->Location() == sflLastPart ? Last : LastIP),
                      S.PartIndex);
        // Remembered so that counsel's fees placed with the success fee end up in the part that
        // holds this fee's last line.
        FeeTarget[size_t(k)] = Placed.empty() ? nullptr : Placed.back().first;
        for (size_t n = 0; n < Placed.size(); ++n) {
            auto& [P, Parts] = Placed[n];
            // The fee's own disbursements go with its last line.
            const bool WithDisbs = n + 1 == Placed.size();
            // Each part can get two lines, the second with IsCosts set. The disbursements go with
            // the first; if that one has no shares, the first call returns null and the costs line
            // carries them instead. When the first line was made, the costs line is added without
            // them, so they are stated once.
            if (!AddSolicitorClaimLine(P, F, Parts, false, WithDisbs) && WithDisbs)
                AddSolicitorClaimLine(P, F, Parts, true, true);
            else
                AddSolicitorClaimLine(P, F, Parts, true, false);
            Use(P);
        }
    }

    // Counsel's: at each part in every part that states a bill part; with
    // the solicitor's fee where the part's fee is placed (with the part
    // itself where it has none or the fee is claimed at each part); at the
    // end of the bill in its last inter-partes part.
    for (const TSuccessFeeClaim& Claim : Claims.Claims) {
        if (Claim.Of != TClaimOf::Counsel)
            continue;
        TPlaced Placed;
        for (const TClaimShare& S : Claim.Shares) {
            TExportingPart* P = PartOf[size_t(S.PartIndex)];
            if (!P)
                continue;
            TExportingPart* Target = P;
            if (Claim.Location == sfclEndoFBill) {
                Target = LastIP;
            } else if (Claim.Location == sfclSuccessFee) {
                const auto* BillPart = kr::OwnerCast<TPart>(Bill->Parts()->GetItem(S.PartIndex));
                const int k = BillPart ? BillPart->SuccessFeeAssignment() : -1;
                // Counsel's share moves only when the fee assigned to its bill part is claimed in
                // one place and was really placed. In all other cases it stays with the part that
                // states the bill part.
                if (TSuccessFee* F = FeeAt(k); F && F->Location() != sflEachPart && FeeTarget[size_t(k)])
                    Target = FeeTarget[size_t(k)];
            }
            Place(Placed, Target, S.PartIndex);
        }
        for (auto& [P, Parts] : Placed)
            if (AddCounselClaimLine(P, Claim.Fee, Parts))
                Use(P);
    }
    for (TExportingPart* P : Used)
        P->DoCalculatePartTotals(false);
    // Each part limited as the claim limits its bill parts: each one's
    // costs with the share the part's own lines state of it.
    for (int i = 0; i < PartCount(); ++i) {
        TExportingPart* P = Part(i);
        const std::vector<int> Of = P->ClaimType() == ctCLS || IsEBillPart(P) ? std::vector<int>() : BillPartsOf(P);
        if (Of.empty())
            continue;
        const TClaimPartLimit Sum = FFeeClaims->Limits.SumOf(Of);
        // Starts with what the limits take off the costs. The loop adds what they take off the
        // part's own fee lines: costs of 1,000 limited to 800 and a fee of 200 limited to 160 give
        // 200 plus 40, so 240 comes off.
        Currency Off = Sum.Costs - Sum.LimitedCosts, OffVat = Sum.CostsVAT - Sum.LimitedCostsVAT;
        for (const TOwnFeeLines& L : FOwnFeeLines)
            if (L.Part == P) {
                Off += L.Fee - L.LimitedFee;
                OffVat += L.Vat - L.LimitedVat;
            }
        // A part with nothing to take off is passed over only if it is not limited now. One that
        // still holds a limit has to go on, so that the limit is set back to zero.
        if (Off.IsZero() && OffVat.IsZero() && !P->ProfitLimitedIP())
            continue;
        P->SetBillPartLimits(Off, OffVat, !Off.IsZero());
        P->DoCalculatePartTotals(true);
    }
}

// Makes one line of a solicitor's claim over the given bill parts, adds it to the part's profit
// and returns it. Null means that no line was made, either for want of shares or of a part or
// document to put it in. The caller uses that to decide where the disbursements go.
TExportingSchItem* TExportingSchedules::AddSolicitorClaimLine(TExportingPart* P, TSuccessFee* F,
                                                              const std::vector<int>& Parts, bool IsCosts,
                                                              bool WithDisbs)
{
    const TSuccessFeeClaim* Claim = FFeeClaims ? FFeeClaims->Bill->SolicitorClaim(F->ListIndex()) : nullptr;
    if (!Claim)
        return nullptr;
    const TClaimLine Claimed = Claim->LineOf(Parts, IsCosts);
    if (Claimed.Parts.empty())
        return nullptr;
    // A line over the part's own bill parts states their shares as the
    // fee gives them, and the part's limit holds them with its costs (the
    // part then states the claim's limited figures); a line over other
    // bill parts' shares states them as their own limits leave them.
    const std::vector<int> Own = BillPartsOf(P);
    // A single share from another part makes the whole line one over other parts. A line is either
    // limited along with P or stated already limited, never half of each.
    const bool OwnLine = std::all_of(Claimed.Parts.begin(), Claimed.Parts.end(), [&Own](int B) {
        return std::find(Own.begin(), Own.end(), B) != Own.end();
    });
    const TClaimFigures Limited = FFeeClaims->Limits.Limited(*Claim, Claimed);
    const TClaimFigures Figures = OwnLine ? Claimed.Billed : Limited;
    if (OwnLine) {
        // The fee is kept both as given and as limited, with one entry for each part, so its lines
        // add up. CalculateSuccessFees needs the difference to lower the part's limit figures.
        auto At = std::find_if(FOwnFeeLines.begin(), FOwnFeeLines.end(),
                               [P](const TOwnFeeLines& L) { return L.Part == P; });
        if (At == FOwnFeeLines.end())
            At = FOwnFeeLines.insert(FOwnFeeLines.end(), {P, {}, {}, {}, {}});
        At->Fee += Figures.Fee;
        At->Vat += Figures.VAT;
        At->LimitedFee += Limited.Fee;
        At->LimitedVat += Limited.VAT;
    }
    TExportingPart* T = SuccessFeeTarget(P, IsCosts, Figures.Fee);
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
    Settings.SFOn = Figures.Base;
    Settings.Limit = F->Limit();
    // Without a limit the percentage is 100, so code that applies it unasked takes nothing off.
    Settings.LimitPercentage = F->Limit() ? F->LimitPercentage() : Currency::FromPounds(100);
    Settings.Damages = F->Damages();
    Settings.Costs = IsCosts;
    Settings.Fee = F->ListIndex();
    // Shares at several rates are stated at the part's rate with the VAT of
    // each at its own.
    const Currency Rate = Claimed.Rate.IsNegative() ? P->VatRateLast() : Claimed.Rate;
    Settings.DifferentVatRate = Rate != P->VatRateLast();
    Made->SetDescription(F->Description());
    Made->SetVATRate(Rate);
    Fee->ApplySuccessFeeSettings(Settings);
    Fee->SetClaimFigures(Figures);
    // The list takes over the line, but the object itself does not move, so Fee, which points into
    // it, can still be used for the disbursements below.
    TExportingSchItem* Line = T->SuccessFees()->Append(std::move(Made));
    if (WithDisbs && F->Disbursements() && F->Disbursements()->Count() > 0) {
        Fee->AddSuccessFeeDisbursements(F->Disbursements(), Rate);
        if (FPartsByPhase == pbpBill)
            AddSFDisbsToPhaseSummary(F->Disbursements());
    }
    if (FTarnwickTotals)
        AddTarnwickSuccessFee(F, Line, P, WithDisbs);
    // Tells AddSuccessFeeToPart which way to add this one line. It is cleared straight after,
    // because a value left standing would let a later line of the part's own escape the limit.
    FPlacingPastLimit = !OwnLine;
    AddSuccessFeeToPart(T, Line);
    FPlacingPastLimit = false;
    AddSuccessFeeDisbsToPart(P, Line);
    AfterSuccessFee(Line);
    return Line;
}

void TExportingSchedules::AddSuccessFeeDisbsToPart(TExportingPart* P, TExportingSchItem* Line)
{
    auto* Fee = kr::OwnerCast<TExportingSuccessFeeLine>(Line);
    TGridList* Disbs = Fee ? Fee->SuccessFeeDisbursements() : nullptr;
    // The loop does not run at all without a part or without disbursements, so a line of another
    // type needs no check of its own.
    for (int i = 0; P && Disbs && i < Disbs->Count(); ++i)
        if (auto* Disb = kr::OwnerCast<TExportingSchItem>(Disbs->GetItem(i)))
            P->CalculateDisbTotals(Disb);
}

// Makes one line of a counsel's claim over the given bill parts and tells whether it did. It
// states the billed figures as they are: the bill parts' limits are not applied to it, and nothing
// is noted in FOwnFeeLines. A line with nothing to charge the fee on is not made.
bool TExportingSchedules::AddCounselClaimLine(TExportingPart* P, int CA, const std::vector<int>& Parts)
{
    TBill* Bill = CalcOwningBill(this);
    TExportingDocument* D = Document();
    const TSuccessFeeClaim* Claim = FFeeClaims ? FFeeClaims->Bill->CounselClaim(CA) : nullptr;
    TCounsel* Counsel = Bill ? Bill->CounselFromCA(CA) : nullptr;
    if (!Claim || !Counsel || !D)
        return false;
    const TClaimLine Claimed = Claim->LineOf(Parts, false);
    if (Claimed.Parts.empty() || Claimed.Billed.Base.IsZero())
        return false;
    TExportingPart* T = SuccessFeeTarget(P, false, Claimed.Billed.Base);
    if (!T)
        return false;
    std::unique_ptr<TExportingSchItem> Made =
        CreateSuccessFeeLine(true, T, D->NextConsecutiveNumber(), T->CounselsSuccessFees());
    auto* Fee = kr::OwnerCast<TExportingSuccessFeeLine>(Made.get());
    if (!Fee)
        return false;
    TSuccessFeeLineSettings Settings;
    Settings.Percentage = Counsel->SuccessFeePercentage();
    Settings.SFOn = Claimed.Billed.Base;
    const Currency Rate = Claimed.Rate.IsNegative() ? P->VatRateLast() : Claimed.Rate;
    Settings.DifferentVatRate = Rate != P->VatRateLast();
    Made->SetDescription(Counsel->Description());
    Made->SetWorkType(ewtCounselDisb);
    Made->SetVATRate(Rate);
    Fee->ApplySuccessFeeSettings(Settings);
    Fee->SetClaimFigures(Claimed.Billed);
    TExportingSchItem* Line = T->CounselsSuccessFees()->Append(std::move(Made));
    // Whether counsel is a leader decides between the leading and the junior totals, in the part
    // as well as in the schedule.
    AddCounselSuccessFeeToPart(T, Line, Counsel->Leader());
    AfterSuccessFee(Line);
    return true;
}

// Places counsel's fees for one part at a time, where CalculateSuccessFees does it for the whole
// bill. Kind 0 takes P's own shares, 1 those that go with the solicitor's fee PlacedFee, and any
// other value those due at the end of the bill. Using both ways on one document would state the
// fees twice.
bool TExportingSchedules::AddCounselSuccessFees(TExportingPart* P, int Kind, int Flag, int PlacedFee)
{
    TBill* Bill = CalcOwningBill(this);
    if (!Bill || !P || (!FFeeClaims && !WorkFeeClaims()))
        return false;
    const std::vector<int> Own = BillPartsOf(P);
    bool Added = false;
    for (const TSuccessFeeClaim& Claim : FFeeClaims->Bill->Claims) {
        if (Claim.Of != TClaimOf::Counsel)
            continue;
        std::vector<int> Parts;
        for (const TClaimShare& S : Claim.Shares) {
            const auto* BillPart = kr::OwnerCast<TPart>(Bill->Parts()->GetItem(S.PartIndex));
            const bool InP = std::find(Own.begin(), Own.end(), S.PartIndex) != Own.end();
            bool Takes = false;
            switch (Kind) {
            case 0:
                // A fee that goes with the solicitor's counts as one at each part when Flag says
                // that the solicitor's fee is claimed so, and then follows the part itself.
                Takes = InP
                     && (Claim.Location == sfclEachPart || (Claim.Location == sfclSuccessFee && Flag == sflEachPart));
                break;
            case 1:
                // P does not matter here, since the shares may come from any part of the bill. A
                // negative PlacedFee takes none, even from a bill part whose assignment is
                // negative too.
                Takes = Claim.Location == sfclSuccessFee && PlacedFee >= 0 && BillPart
                     && BillPart->SuccessFeeAssignment() == PlacedFee;
                break;
            default:
                Takes = Claim.Location == sfclEndoFBill;
                break;
            }
            if (Takes)
                Parts.push_back(S.PartIndex);
        }
        if (!Parts.empty() && AddCounselClaimLine(P, Claim.Fee, Parts))
            Added = true;
    }
    return Added;
}

// Passes the fee's percentages to the processor's totals. A fee at each part reaches only P; any
// other reaches every part assigned to it, wherever its line stands. With WithDisbs its
// disbursements are entered too, in the document's last part.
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
    // Only disbursements marked for export are entered, and a missing list adds nothing.
    for (int i = 0; Disbs && i < Disbs->Count(); ++i)
        if (auto* Disb = kr::OwnerCast<TDisbursement>(Disbs->GetItem(i)); Disb && Disb->Exporting())
            Tarnwick.AddDisbLine()->AddValues(dtSuccessFeeDisbs, Disb);
}

// Order and reuse

void TExportingSchedules::Sort()
{
    // The sort is stable, so parts with the same number keep the order they were added in. The
    // numbers are compared and not subtracted, which could overflow. The casts rely on FParts
    // holding nothing but export parts.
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
    // The claims were worked for the parts just removed, so they go with them; the next use has to
    // work them afresh.
    FFeeClaims.reset();
    FPartsByPhase = pbpNone;
}

// The totals processor's files

void TExportingSchedules::WriteTarnwickCSV(QStringList& sl)
{
    // Two running sums, one for the costs draftsman and one for all other work. Each part adds its
    // categories to one or the other, so after the loop they cover the whole document.
    TExportingTotalsItem CD(this);
    TExportingTotalsItem NonCD(this);
    TGridList* List = GetTarnwickPartsList();
    for (int i = 0; List && i < List->Count(); ++i)
        if (auto* EP = kr::OwnerCast<TExportingPart>(List->GetItem(i)))
            CalcTarnwickOf(EP).SplitTarnwickCDCosts(CD, NonCD);
    sl.append(kr::TarnwickTotalsHeadingCSV());
    // The order of the values has to match the heading line. The success fees of both sums share
    // one column, so 100 and 20 appear as 120, and their VAT joins the VAT of the other work. The
    // draftsman's own amount and VAT stand in the last two columns.
    sl.append(QStringList{NonCD.AmountStr(), kr::TarnwickMoneyStr(NonCD.SF() + CD.SF()),
                          kr::TarnwickMoneyStr(NonCD.VAT() + NonCD.SFVat() + CD.SFVat()), TotalDisbsStr(),
                          TotalDisbsVatStr(), CD.AmountStr(), CD.VatStr()}
                  .join(QLatin1Char(',')));
}

void TExportingSchedules::WriteTarnwickDisbsCSV(QStringList& sl)
{
    // The disbursements of every part are brought up to date, with the part's last VAT rate,
    // before a line is written. The second loop makes new helpers and finds the results in the
    // parts' lists.
    for (int i = 0; i < PartCount(); ++i)
        CalcTarnwickOf(Part(i)).UpdateTarnwickDisbs(Part(i)->VatRateLast());
    sl.append(TExportingTotalsDisbItem::TarnwickHeadingCSV());
    for (int i = 0; i < PartCount(); ++i)
        CalcTarnwickOf(Part(i)).WriteTarnwickDisbsCSV(sl);
}
