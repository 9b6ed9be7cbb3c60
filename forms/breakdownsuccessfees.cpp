/*
 * Turns the success-fee claims worked out for the whole bill into fee lines on the parts of a
 * breakdown or statement of costs. BilledTotals runs the calculation and keeps it in FEngine, and
 * ClaimLimits derives the limits from that result and keeps them in FLimits.
 * PlaceClaimedSuccessFees reads both, groups each claim's lines by the document part they stand in
 * and makes one fee line for each group. Part totals are worked out again last, once the lines are
 * in place.
 */
#include "forms/breakdownsuccessfees.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/calc/calcsection.h"
#include "core/calc/totals/calctotals.h"
#include "core/work/counsel.h"
#include "core/work/successfee.h"
#include "export/billmodel/exportingbill.h"
#include "forms/breakdown.h"
#include "forms/breakdownschedules.h"

#include <algorithm>
#include <iterator>

// Both kinds of line implement TBreakdownClaimedFee, which is how PlaceClaimedSuccessFees can hand
// them limited figures beside the billed ones. The caller owns the line until it appends it to a
// list.
std::unique_ptr<TExportingSchItem> TBreakdownSchedules::CreateSuccessFeeLine(bool Counsel, TExportingPart* Owner,
                                                                             int32_t NaturalOrder, TGridList* List)
{
    if (Counsel)
        return std::make_unique<TBreakdownSuccessFeeLine<TExportingCounselSuccessFee>>(Owner, NaturalOrder, List,
                                                                                       dtCounselSuccessFees);
    return std::make_unique<TBreakdownSuccessFeeLine<TExportingSolicitorSuccessFee>>(Owner, NaturalOrder, List,
                                                                                    dtSuccessFees);
}

const TBillCalc* TBreakdownSchedules::BilledTotals()
{
    TExportingDocument* D = Document();
    const TBill* Bill = D ? kr::OwnerCast<TBill>(D->FindOwner(u"TBill")) : nullptr;
    if (!Bill)
        return nullptr;
    // The flag is set before the calculation, so a run that fails is not repeated on each call.
    // FLimits goes at the same time because it was derived from the earlier result.
    if (!FEngineRun) {
        FEngineRun = true;
        FLimits.reset();
        // The bill's rows as the bill claims them; its success fees on the
        // summarily assessed costs and on the costs of assessment as this
        // document takes them.
        const bool OnAssessed = D->SuccessFeeOnSAS(), OnCosts = D->SuccessFeeOnCostsOfAssessment();
        // The two flags are captured by value, so the rule does not reach back into the document
        // while the calculation runs. Row types other than the two success-fee ones fall through
        // to the bill's own rule.
        const TBilledClaims Claims = [OnAssessed, OnCosts](const TBill& B, TkrDataType RowType, TPartyPosition At) {
            if (RowType == dtCounselSuccessFees)
                return OnAssessed;
            if (RowType == dtSuccessFees)
                return OnCosts;
            return kr::BillClaimsThroughSummary(B, RowType, At);
        };
        auto Totals = std::make_shared<TCalcGroup>();
        TCalcRun Run;
        if (Totals->Calculate({Bill}, true, 0, Run, Claims) && Totals->Bill(0))
            FEngine = std::move(Totals);
    }
    const TBillCalc* Calc = FEngine ? FEngine->Bill(0) : nullptr;
    // A kept result counts only for the bill the document belongs to now; for a different bill the
    // caller gets null.
    return Calc && Calc->Bill == Bill ? Calc : nullptr;
}

TExportingSchedules::TSuccessFeeClaimRule TBreakdownSchedules::SuccessFeeClaimRule() const
{
    // The same rule that BilledTotals falls back on for rows that are not success fees.
    return &kr::BillClaimsThroughSummary;
}

const TClaimLimits* TBreakdownSchedules::ClaimLimits()
{
    // This call must come before the test of FLimits: a fresh run inside it drops the old limits,
    // and testing first could return limits that belong to an earlier calculation.
    const TBillCalc* Calc = BilledTotals();
    if (!Calc)
        return nullptr;
    if (!FLimits)
        // The limits of the kind of document the parts are.
        FLimits = std::make_unique<TClaimLimits>(
            kr::ClaimLimits(*Calc, PartCount() > 0 ? Part(0)->LimitBillType() : (FIsSAS ? lbSAS : lbBreakdown),
                            ClaimsSolicitorsFees()));
    return FLimits.get();
}

// Gives positions in the bill's own part list, in ascending order, not positions among the
// document's parts. Without a document or a bill the result is empty.
std::vector<int> TBreakdownSchedules::BillPartsIn(const std::function<bool(TExportingPart*)>& Takes)
{
    std::vector<int> Out;
    TExportingDocument* D = Document();
    const TBill* Bill = D ? kr::OwnerCast<TBill>(D->FindOwner(u"TBill")) : nullptr;
    for (int p = 0; Bill && p < Bill->Parts()->Count(); ++p) {
        auto* Part = static_cast<TPart*>(Bill->Parts()->ItemAt(p));
        if (!Part || Part->Excluded() || Part->ExportingClaimType() == ctCLS)
            continue;
        // A bill part counts when the document has a part for it, that part exports it, and the
        // caller's test accepts it.
        TExportingPart* In = FindPart(Part, dtFiles, false, false);
        if (In && In->IsExporting(Part) && Takes(In))
            Out.push_back(p);
    }
    return Out;
}

// With Solicitors false, counsel's fees are placed and the solicitors' claims are passed over.
// Nothing is placed or recalculated if the totals, limits, document or bill are lacking.
void TBreakdownSchedules::PlaceClaimedSuccessFees(bool Solicitors)
{
    const TBillCalc* Calc = BilledTotals();
    const TClaimLimits* Limits = ClaimLimits();
    TExportingDocument* D = Document();
    auto* Bill = static_cast<TBill*>(FindOwner(TBill::StaticClass()));
    if (!Calc || !Limits || !D || !Bill)
        return;
    // The document's part of each bill part it states.
    std::vector<TExportingPart*> PartOf(size_t(Bill->Parts()->Count()), nullptr);
    // Bill parts the document leaves out keep a null entry. With three bill parts of which the
    // first and third are stated, PartOf holds a part, null, a part.
    for (const int p : BillPartsIn([](TExportingPart*) { return true; }))
        PartOf[size_t(p)] = FindPart(static_cast<TPart*>(Bill->Parts()->ItemAt(p)), dtFiles, false, false);
    const auto In = [&PartOf](int p) { return p >= 0 && size_t(p) < PartOf.size() ? PartOf[size_t(p)] : nullptr; };

    for (const TSuccessFeeClaim& Claim : Calc->Claims) {
        const bool Counsel = Claim.Of == TClaimOf::Counsel;
        if (!Counsel && !Solicitors)
            continue;
        // A fee number past the end of the bill's list gives null, and the claim is then skipped.
        // Beyond that check exactly one of SF and Of is set, which the later tests of SF rely on.
        const TSuccessFee* SF = Counsel || Claim.Fee >= Bill->SuccessFees()->Count()
                                    ? nullptr
                                    : dynamic_cast<const TSuccessFee*>(Bill->SuccessFees()->ItemAt(Claim.Fee));
        const TCounsel* Of = Counsel ? Bill->CounselFromCA(Claim.Fee) : nullptr;
        if (!SF && !Of)
            continue;
        // The bill's lines by the part of this document they stand in (a
        // line stands in the part of the last bill part it states that
        // this document has, where the document leaves out the part the
        // bill prints it in). The lines a part gathers make one line, the
        // sum of theirs, as the bill rounds each.
        struct TGroup
        {
            // A group is one document part together with the Costs flag, so a part can get two
            // lines from one claim. Rate is that of the first line gathered.
            TExportingPart* Part;
            bool Costs;
            TClaimFigures Billed, Limited;
            Currency Rate;
            bool Rates = false; // more than one rate among its lines
        };
        std::vector<TGroup> Groups;
        for (const TClaimLine& Bills : Claim.Lines) {
            std::vector<int> Parts;
            std::copy_if(Bills.Parts.begin(), Bills.Parts.end(), std::back_inserter(Parts), [&](int p) { return In(p); });
            if (Parts.empty())
                continue;
            // Say a line covers bill parts 1, 2 and 3 and is printed in 3, which this document
            // lacks: Parts is {1, 2} and the line stands in 2.
            const int StandsIn = In(Bills.PartIndex) ? Bills.PartIndex : Parts.back();
            // Equal sizes mean no part was dropped, so the bill's line is used whole. Otherwise
            // the claim works out a line for just the remaining parts.
            const TClaimLine Line =
                Parts.size() == Bills.Parts.size() ? Bills : Claim.LineOf(Parts, Bills.Costs, StandsIn);
            if (Line.Parts.empty())
                continue;
            TExportingPart* Part = In(StandsIn);
            auto G = std::find_if(Groups.begin(), Groups.end(),
                                  [&](const TGroup& G) { return G.Part == Part && G.Costs == Line.Costs; });
            // The iterator is taken from insert because growing the vector invalidates older ones.
            // Rates of 20, 5 and 20 set the flag at the second line, and the third does not clear
            // it.
            if (G == Groups.end())
                G = Groups.insert(Groups.end(), {Part, Line.Costs, {}, {}, Line.Rate});
            else if (G->Rate != Line.Rate)
                G->Rates = true;
            G->Billed.Add(Line.Billed);
            // Counsel's fees are not limited here, so both sums are equal for them.
            G->Limited.Add(Counsel ? Line.Billed : Limits->Limited(Claim, Line));
        }
        // Remembers the last line made for this claim that is not on costs, and the part it went
        // to.
        TExportingSchItem* WithDisbs = nullptr;
        TExportingPart* DisbsIn = nullptr;
        for (const TGroup& G : Groups) {
            TExportingPart* T = SuccessFeeTarget(G.Part, G.Costs, G.Billed.Fee);
            if (!T)
                continue;
            std::unique_ptr<TExportingSchItem> Made =
                CreateSuccessFeeLine(Counsel, T, D->NextConsecutiveNumber(),
                                     Counsel ? T->CounselsSuccessFees() : T->SuccessFees());
            auto* Fee = kr::OwnerCast<TExportingSuccessFeeLine>(Made.get());
            if (!Fee)
                continue;
            TSuccessFeeLineSettings Settings;
            Settings.Percentage = Claim.Percentage;
            Settings.SFOn = G.Billed.Base;
            // Over parts at several rates the line stands at its part's
            // rate; its VAT is its shares' at theirs.
            const Currency Rate = G.Rates || G.Rate < Currency() ? G.Part->VatRateLast() : G.Rate;
            // Zero counts as a rate of the fee's own. Such a fee at 5 in a part whose last rate is
            // 20 is marked as different; at 20 it is not.
            const bool OwnRate = (Counsel ? Of->SFVatRate() : SF->VatRate()) >= Currency();
            Settings.DifferentVatRate = OwnRate && Rate != G.Part->VatRateLast();
            if (SF) {
                Settings.Limit = SF->Limit();
                Settings.LimitPercentage = SF->Limit() ? SF->LimitPercentage() : Currency::FromPounds(100);
                Settings.Damages = SF->Damages();
                Settings.Costs = G.Costs;
                Settings.Fee = Claim.Fee;
            }
            Made->SetDescription(Counsel ? Of->Description() : SF->Description());
            if (Counsel)
                Made->SetWorkType(ewtCounselDisb);
            Made->SetVATRate(Rate);
            Fee->ApplySuccessFeeSettings(Settings);
            // A line without the claim interface still gets the billed figures, but no limited
            // ones.
            if (auto* Stated = dynamic_cast<TBreakdownClaimedFee*>(Made.get()))
                Stated->StateClaim(G.Billed, G.Limited);
            else
                Fee->SetClaimFigures(G.Billed);
            if (Counsel) {
                // Made is empty after the move, so the steps below work through Added.
                TExportingSchItem* Added = T->CounselsSuccessFees()->Append(std::move(Made));
                AddCounselSuccessFeeToPart(T, Added, Of->Leader());
                AfterSuccessFee(Added);
                continue;
            }
            TExportingSchItem* Added = T->SuccessFees()->Append(std::move(Made));
            if (!G.Costs) {
                WithDisbs = Added;
                DisbsIn = T;
            }
            AddSuccessFeeToPart(T, Added);
            AfterSuccessFee(Added);
        }
        // The fee's own disbursements are claimed with its last line.
        auto* Fee = kr::OwnerCast<TExportingSuccessFeeLine>(WithDisbs);
        // The test of Fee has to come first: SF is null for counsel's claims, which leave
        // WithDisbs unset.
        if (!Fee || !SF->Disbursements())
            continue;
        // The disbursements take the VAT rate of the line they hang on, and each is then added to
        // the totals of the part holding that line.
        Fee->AddSuccessFeeDisbursements(SF->Disbursements(), WithDisbs->VATRate());
        TGridList* Disbs = Fee->SuccessFeeDisbursements();
        for (int i = 0; Disbs && i < Disbs->Count(); ++i)
            if (auto* Disb = kr::OwnerCast<TExportingSchItem>(Disbs->GetItem(i)))
                DisbsIn->CalculateDisbTotals(Disb);
    }
    for (int i = 0; i < PartCount(); ++i)
        Part(i)->DoCalculatePartTotals(true);
}
