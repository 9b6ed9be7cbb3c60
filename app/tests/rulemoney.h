// The money a bill claims by the rule of its success fees, worked by the
// tests' own calculator (kr::rule) from the case's numbers, for the tests
// that hold the documents and the bill to it.
//
// Everything is read from the case's stored numbers: each item's time, its
// fee earner's or counsel's rate in its part, its lump sum; each
// disbursement's amount and VAT as entered; the summarily assessed costs;
// the limits, percentages, damages, caps and VAT rates; each part's costs
// draftsman's fee and the draftsman's settings. Which rows a bill prints
// as summary lines, and whether it claims success fees on the summarily
// assessed costs and the costs of assessment, is read from the bill
// document's own stored switches. No total the program works out is read:
// the test prices every line, rounds it as a bill rounds it and adds the
// rows itself.
#pragma once

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/calc/totals/tests/successfeerule.h"
#include "core/framework/karvell.h"
#include "core/framework/kroptions.h"
#include "core/model/casedetails.h"
#include "core/model/category.h"
#include "core/model/party.h"
#include "core/model/rateclass.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/costs.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/limitation.h"
#include "core/work/partywork.h"
#include "core/work/successfee.h"
#include "core/work/summaryassessment.h"
#include "core/work/vat.h"
#include "export/billmodel/billsectionproperties.h"
#include "export/billmodel/exportingbill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

namespace kr::test {
namespace {

using TPence = int64_t;

TPence ToPence(Currency C)
{
    // Ten-thousandths to pence, half away from zero.
    const int64_t R = C.Raw();
    return R >= 0 ? (R + 50) / 100 : -((-R + 50) / 100);
}

// The five figures of the rule.
struct TMoney
{
    TPence Profit = 0, VAT = 0, Counsel = 0, Disbs = 0, Total = 0;
    // Of the profit costs, counsel's attendances, which a bill of costs
    // counts as profit and a statement as counsel's fees.
    TPence CounselAtts = 0;
};

// The bill's parts' VAT rates (none where the bill's VAT is off).
Currency PartRate(const TBill& Bill, const TPart& Part)
{
    return Bill.VAT() && Bill.VAT()->Enabled() && Part.VAT() ? Part.VAT()->Amount() : Currency();
}

// The money of kr::rule's calculator, in ten-thousandths, as a Currency's.
kr::rule::TMoney RuleOf(Currency C) { return C.Raw(); }

// One row of a bill of costs as the test prices it: each of its lines
// priced and rounded to the penny, or its summary lines (the time of each
// category and rate class at its rate, or the lump sums, each rounded);
// routine items of a party's work always go through summary lines, and
// counsel's attendances count as they are.
class TRuleRow
{
public:
    explicit TRuleRow(bool Summary) : FSummary(Summary) {}

    void AddLine(const void* Category, int RateClass, bool Merged, double PerUnit, int64_t Time,
                 kr::rule::TMoney LumpSum, kr::rule::TMoney Amount)
    {
        if (!Merged)
            FLines += kr::rule::ToPenny(Amount);
        for (TGroup& G : FGroups)
            if (G.Category == Category && G.RateClass == RateClass && G.Merged == Merged && G.PerUnit == PerUnit) {
                G.Time += Time;
                G.LumpSum += LumpSum;
                return;
            }
        FGroups.push_back({Category, RateClass, Merged, PerUnit, Time, LumpSum});
    }
    void AddExact(kr::rule::TMoney Amount) { FExact += Amount; }

    kr::rule::TMoney Amount() const
    {
        kr::rule::TMoney Sum = FExact + (FSummary ? 0 : FLines);
        for (const TGroup& G : FGroups)
            if (G.Merged || FSummary)
                Sum += G.PerUnit == 0 ? kr::rule::ToPenny(G.LumpSum) : kr::rule::ToPenny(TimeAt(G.Time, G.PerUnit));
        return Sum;
    }

    // Time at a rate per minute (or per item), in double precision, to the
    // nearest ten-thousandth with ties to even, as an item's amount is
    // worked out.
    static kr::rule::TMoney TimeAt(int64_t Time, double PerUnit)
    {
        return kr::rule::TMoney(std::nearbyint(double(Time) * PerUnit * 10000.0));
    }

private:
    struct TGroup
    {
        const void* Category;
        int RateClass;
        bool Merged;
        double PerUnit;
        int64_t Time;
        kr::rule::TMoney LumpSum;
    };
    bool FSummary;
    kr::rule::TMoney FLines = 0, FExact = 0;
    std::vector<TGroup> FGroups;
};

// What the test reads of one part of the bill.
struct TRulePart
{
    std::vector<kr::rule::TMoney> Rows, CostsRows;
    kr::rule::TMoney CounselAtts = 0, Assessed = 0;
    // Counsel's inter-partes fees by counsel assignment, and those of the
    // summarily assessed costs.
    std::map<int, kr::rule::TMoney> CounselFees, CounselAssessed;
    kr::rule::TMoney CounselNet = 0, CounselVat = 0, DisbsNet = 0, DisbsVat = 0;
};

// The bill document of a bill, null where it has none.
const TExportingBill* BillDocument(const TBill& Bill)
{
    const TCaseDetails* Details = Bill.CaseDetails();
    return Details ? dynamic_cast<const TExportingBill*>(Details->ExportingBill()) : nullptr;
}

// Whether the bill prints a section's rows as summary lines, from the
// section's stored claim: the procedural steps, documents, travel and the
// costs of assessment by their own sections, a party's work by the section
// of its position. A bill with no document of its own prints every row
// but the procedural steps' as summary lines.
bool PrintsSummaryLines(const TBill& Bill, TkrDataType Type, TPartyPosition Position)
{
    const TExportingBill* Doc = BillDocument(Bill);
    if (!Doc)
        return Type != dtProcStepAtts;
    const TExportingBillSectionProperties* Section = nullptr;
    switch (Type) {
    case dtProcStepAtts: Section = Doc->ProcProperties(); break;
    case dtDocuments: Section = Doc->DocsProperties(); break;
    case dtTWAtts: Section = Doc->TWProperties(); break;
    case dtCostsAtts: Section = Doc->CostsProperties(); break;
    case dtPartyWork:
        switch (Position) {
        case ppAfterProc: Section = Doc->PartyAfterProcProperties(); break;
        case ppAfterDocuments: Section = Doc->PartyAfterDocumentsProperties(); break;
        case ppAfterTW: Section = Doc->PartyAfterTWProperties(); break;
        case ppAfterWorkDone: Section = Doc->PartyAfterWorkDoneProperties(); break;
        case ppAfterDisbs: Section = Doc->PartyAfterDisbsProperties(); break;
        case ppAfterSF: Section = Doc->PartyAfterSFProperties(); break;
        case ppAfterCosts: Section = Doc->PartyAfterCostsProperties(); break;
        case ppBeforeProc: Section = Doc->PartyBeforeProcProperties(); break;
        default: Section = Doc->PartyWorkProperties(); break;
        }
        break;
    default:
        ADD_FAILURE() << "the rule reads no section for rows of data type " << int(Type);
        return true;
    }
    return !Section || Section->ClaimType() == bacSummary;
}

class TRuleReader
{
public:
    explicit TRuleReader(const TBill& Bill) : FBill(Bill) {}

    TRulePart ReadPart(const TPart& Part) const
    {
        TRulePart Out;
        const auto Claimed = [&](TkrDataType Type, TPartyPosition Position) {
            return PrintsSummaryLines(FBill, Type, Position);
        };
        TkrDataList* Steps = Part.ProceduralSteps();
        for (int s = 0; s < Steps->Count(); ++s) {
            const auto* Step = static_cast<const TProceduralStep*>(Steps->ItemAt(s));
            TRuleRow Row(Claimed(dtProcStepAtts, ppNone));
            PriceList(Part, *Step->Attendances(), false, Row, Out);
            PriceDisbs(&Part, *Step->Disbursements(), Out);
            Out.Rows.push_back(Row.Amount());
            if (const TSummaryAssessmentDetails* SA = Step->SummaryAssessmentDetails(); SA->Enabled()) {
                Out.Assessed += RuleOf(SA->Profit());
                if (SA->CounselAssignmentIndex() >= 0)
                    Out.CounselAssessed[SA->CounselAssignmentIndex()] += RuleOf(SA->Counsel());
            }
        }
        TPartyWorkList* PartyWork = Part.PartyWork();
        for (int w = 0; w < PartyWork->Count(); ++w) {
            const auto* PW = static_cast<const TPartyWork*>(PartyWork->ItemAt(w));
            const TParty* Party = PW->Party();
            TRuleRow Row(Claimed(dtPartyWork, Party ? Party->PartyPosition() : ppPartySection));
            for (TAttendanceList* List : PW->AttendanceLists())
                if (List)
                    PriceList(Part, *List, true, Row, Out);
            PriceDisbs(&Part, *PW->Disbursements(), Out);
            Out.Rows.push_back(Row.Amount());
        }
        TRuleRow Documents(Claimed(dtDocuments, ppNone));
        PriceList(Part, *Part.Documents(), false, Documents, Out);
        Out.Rows.push_back(Documents.Amount());
        if (TAttendanceList* TW = Part.TWAttendances()) {
            TRuleRow Travel(Claimed(dtTWAtts, ppNone));
            PriceList(Part, *TW, false, Travel, Out);
            Out.Rows.push_back(Travel.Amount());
        }
        PriceDisbs(&Part, *Part.MiscDisbs(), Out);
        if (const TCosts* Costs = Part.Costs()) {
            TRuleRow Row(Claimed(dtCostsAtts, ppNone));
            PriceList(Part, *Costs->Attendances(), false, Row, Out);
            Out.CostsRows.push_back(Row.Amount());
            PriceDisbs(&Part, *Costs->Disbursements(), Out);
        }
        return Out;
    }

    // A list's disbursements as entered, counsel's fees apart (by counsel
    // assignment); their VAT where the bill's VAT, and for a part's list
    // the part's, is on. Part null: a list of no part (a solicitor's
    // success fee's).
    void PriceDisbs(const TPart* Part, const TDisbursementList& List, TRulePart& Out) const
    {
        bool VatOn = FBill.VAT() && FBill.VAT()->Enabled();
        if (Part)
            VatOn = VatOn && Part->VAT() && Part->VAT()->Enabled();
        for (int i = 0; i < List.Count(); ++i) {
            const TDisbursement* D = List.Disbursement(i);
            if (!D || D->Excluded() || D->CLS())
                continue;
            if (D->Recoverability() == -1)
                continue;
            if (D->Recoverability() != 100)
                ADD_FAILURE() << "a share of a disbursement is not priced by the rule";
            const int CA = D->CounselAssignmentIndex();
            const kr::rule::TMoney Amount = RuleOf(D->Amount()), Vat = VatOn ? RuleOf(D->VAT()) : 0;
            if (CA >= FBill.CounselAssignmentCount())
                ADD_FAILURE() << "a disbursement names counsel assignment " << CA << " of "
                              << FBill.CounselAssignmentCount();
            if (CA >= 0 && CA < FBill.CounselAssignmentCount()) {
                Out.CounselNet += Amount;
                Out.CounselVat += Vat;
                Out.CounselFees[CA] += Amount;
            } else {
                Out.DisbsNet += Amount;
                Out.DisbsVat += Vat;
            }
        }
    }

private:
    // The rate per minute (per item for a unitary rate) of a unit of rates.
    static double PerUnitOf(const TRatesClassUnit& Unit)
    {
        return Unit.CalcType() == rccUnitary ? double(Unit.Amount().Raw()) / 10000.0
                                             : double(Unit.Amount().Raw()) / 600000.0;
    }

    void PriceList(const TPart& Part, TAttendanceList& List, bool InPartyWork, TRuleRow& Row,
                   TRulePart& Out) const
    {
        for (int i = 0; i < List.Count(); ++i) {
            const auto* A = dynamic_cast<const TAttendance*>(List.ItemAt(i));
            if (!A || A->Excluded())
                continue;
            if (A->Recoverability() == -1)
                continue;
            if (A->Recoverability() != 100)
                ADD_FAILURE() << "a share of an item is not priced by the rule";
            if (A->HasDisbursementList())
                PriceDisbs(&Part, *A->Disbursements(), Out);
            const int CA = A->CounselAssignmentIndex(), WA = A->WorkAssignmentIndex();
            if (CA >= FBill.CounselAssignmentCount())
                ADD_FAILURE() << "an item names counsel assignment " << CA << " of " << FBill.CounselAssignmentCount();
            const bool Counsel = CA >= 0 && CA < FBill.CounselAssignmentCount();
            const TCategory* Category = FBill.CategoryFromWA(WA, false);
            if (!Counsel && !Category)
                continue;
            if (Counsel) {
                if (const TCounsel* C = FBill.CounselFromCA(CA); C && C->CLS())
                    continue;
            } else if (Category->CLS())
                continue;
            const TRatesClass* Rates = Counsel ? FBill.CounselRatesFromCA(CA)
                                               : Part.AttendanceRates(FBill.CategoryIndexFromWA(WA, false));
            const TRatesClassUnit* Unit = Rates ? Rates->RatesClassUnit(A->EffectiveRateClass()) : nullptr;
            const double PerUnit = Unit ? PerUnitOf(*Unit) : 0;
            const bool LumpSum = A->HasLumpSum();
            const kr::rule::TMoney Amount =
                LumpSum ? RuleOf(A->LumpSum()) : Unit ? TRuleRow::TimeAt(A->Time(), PerUnit) : 0;
            if (Counsel) {
                // Among the profit costs as it is; counsel's fee all the same.
                Row.AddExact(Amount);
                Out.CounselAtts += Amount;
                Out.CounselFees[CA] += Amount;
                continue;
            }
            Row.AddLine(Category, int(A->EffectiveRateClass()), InPartyWork && A->IsRoutine(), LumpSum ? 0 : PerUnit,
                        LumpSum ? 0 : A->Time(), LumpSum ? Amount : 0, Amount);
        }
    }

    const TBill& FBill;
};

kr::rule::TLimit RuleLimit(const TPart& Part)
{
    namespace R = kr::rule;
    R::TLimit Limit;
    if (const TLimitation* L = Part.IPLimitation(); !Part.Excluded() && L->HasLimitation(lbBills)) {
        Limit.Amount = RuleOf(L->Amount());
        Limit.Type = L->LimitType() == ltMaximum   ? R::TLimitType::Maximum
                     : L->LimitType() == ltMinimum ? R::TLimitType::Minimum
                     : L->LimitType() == ltFixed   ? R::TLimitType::Fixed
                                                   : R::TLimitType::Percentage;
    }
    return Limit;
}

// A part's costs draftsman's fee as stored: enabled and claimed inter
// partes, its percentage, the first part of its run, its kind and rate.
kr::rule::TDraftsmanFee RuleDraftsman(const TBill& Bill, const TPart& Part, int Index)
{
    namespace R = kr::rule;
    R::TDraftsmanFee Out;
    const TCDFee* Fee = Part.Costs() ? Part.Costs()->CDFee() : nullptr;
    if (!Fee || !Fee->Enabled() || !Fee->InterPartes())
        return Out;
    Out.On = true;
    Out.Percentage = RuleOf(Fee->Amount());
    Out.Start = Fee->PartStart();
    if (Out.Start >= Index || Out.Start >= Bill.Parts()->Count())
        ADD_FAILURE() << "part " << Index + 1 << "'s costs draftsman's fee starts at part " << Out.Start + 1;
    Out.Kind = Fee->FeeType() == cfDisbursement   ? R::TDraftsmanKind::Disbursement
               : Fee->FeeType() == cfHourlyProfit ? R::TDraftsmanKind::Hourly
                                                  : R::TDraftsmanKind::LumpSum;
    Out.HourlyRate = RuleOf(Fee->HourlyRate());
    return Out;
}

// What the bill claims by the rule (inter partes), worked by the tests'
// own calculator of success fees (kr::rule) from the case's numbers: each
// part's rows as the bill prints them, priced here line by line from the
// items' time and rates, of them counsel's attendances (no base of the
// solicitors' fee), the rows of its costs of assessment, the summarily
// assessed costs, each part's limit, VAT rate and fee, each fee's
// percentage, own VAT rate, cap, damages and place, and each counsel's
// success fee on that counsel's fees. The calculator shares each fee over
// its parts, caps it once, holds each part within its limit with its share
// and charges each line its VAT. Without SolicitorsFees, the same claim
// less the solicitors' success fees: each part's own costs under its own
// limit, as the statements for summary assessment claim them. Each part's
// costs draftsman's fee on the claimed profit of its run (with the
// solicitors' shares where the document claims them and its switch takes
// them in), as a profit cost or a disbursement.
// What a document claims of the rule's claim: the solicitors' success
// fees, counsel's, and each part under its limit (a Court of Protection
// bill claims the work unlimited and no success fee).
struct TRuleClaims
{
    bool SolicitorsFees = true;
    bool CounselsFees = true;
    bool Limits = true;
};

// The case as the rule reads it from the bill, and what the bill claims
// beside the profit costs: counsel's fees, the VAT on them and on the
// disbursements, the disbursements and counsel's attendances.
struct TRuleBill
{
    kr::rule::TCase Case;
    kr::rule::TMoney CounselNet = 0, Vat = 0, Disbs = 0, CounselAtts = 0;
};

TRuleBill ReadRuleBill(const TBill& Bill, const TRuleClaims& Claims)
{
    const bool SolicitorsFees = Claims.SolicitorsFees;
    namespace R = kr::rule;
    const TRuleReader Reader(Bill);
    const TExportingBill* Doc = BillDocument(Bill);
    TRuleBill Out;
    R::TCase& C = Out.Case;
    C.BillVat = Bill.VAT() && Bill.VAT()->Enabled();
    C.OnCosts = Doc ? Doc->SuccessFeeOnCostsOfAssessment() : true;
    C.OnAssessed = Doc ? Doc->SuccessFeeOnSAS() : true;
    C.DraftsmanOnSuccessFees = SolicitorsFees && (!Doc || Doc->CDFeeOnSuccessFee());
    C.DraftsmanMinimum = RuleOf(Karvell->Options().DraftsmansMinFee());
    C.DraftsmanVat = Karvell->Options().DraftsmanVAT();
    R::TMoney &CounselNet = Out.CounselNet, &Vat = Out.Vat, &Disbs = Out.Disbs, &CounselAtts = Out.CounselAtts;
    std::vector<TRulePart> Read;
    for (int p = 0; p < Bill.Parts()->Count(); ++p) {
        const auto* Part = static_cast<const TPart*>(Bill.Parts()->ItemAt(p));
        R::TPart P;
        TRulePart Work;
        if (!Part->Excluded())
            Work = Reader.ReadPart(*Part);
        P.Rows = Work.Rows;
        P.CostsRows = Work.CostsRows;
        P.CounselAtts = Work.CounselAtts;
        P.Assessed = Work.Assessed;
        P.VatRate = RuleOf(PartRate(Bill, *Part));
        // A part the bill does not claim inter partes carries no fee.
        const bool IP = !Part->Excluded() && Part->ExportingClaimType() != ctCLS;
        P.Fee = SolicitorsFees && IP ? Part->SuccessFeeAssignment() : -1;
        if (P.Fee >= Bill.SuccessFees()->Count())
            ADD_FAILURE() << "part " << p + 1 << " names success fee " << P.Fee << " of "
                          << Bill.SuccessFees()->Count();
        if (Claims.Limits)
            P.Limit = RuleLimit(*Part);
        if (IP)
            P.Draftsman = RuleDraftsman(Bill, *Part, p);
        C.Parts.push_back(P);
        if (!IP) {
            Work.CounselFees.clear();
            Work.CounselAssessed.clear();
        }
        CounselNet += Work.CounselNet;
        Vat += Work.CounselVat + Work.DisbsVat;
        Disbs += Work.DisbsNet;
        CounselAtts += Work.CounselAtts;
        Read.push_back(std::move(Work));
    }
    for (int k = 0; k < Bill.SuccessFees()->Count(); ++k) {
        const auto* SF = static_cast<const TSuccessFee*>(Bill.SuccessFees()->ItemAt(k));
        R::TFee F;
        F.Percentage = RuleOf(SF->Percentage());
        F.OwnVatRate = SF->VatRate() < Currency() ? -R::Pound : RuleOf(SF->VatRate());
        F.Cap = SF->Limit();
        F.Damages = RuleOf(SF->Damages());
        F.CapPercentage = RuleOf(SF->LimitPercentage());
        F.Place = SF->Location() == sflEachPart    ? R::TPlace::EachPart
                  : SF->Location() == sflEndOfBill ? R::TPlace::EndOfBill
                                                   : R::TPlace::LastPart;
        C.Fees.push_back(F);
        if (SolicitorsFees) {
            // Its own disbursements, claimed with it.
            TRulePart With;
            Reader.PriceDisbs(nullptr, *SF->Disbursements(), With);
            if (!With.CounselFees.empty())
                ADD_FAILURE() << "counsel's fees claimed with a success fee are not shared by the rule";
            CounselNet += With.CounselNet;
            Vat += With.CounselVat + With.DisbsVat;
            Disbs += With.DisbsNet;
        }
    }
    // Each counsel assignment's success fee, on its own fees.
    for (int CA = 0; CA < Bill.CounselAssignmentCount(); ++CA) {
        const TCounsel* Counsel = Bill.CounselFromCA(CA);
        if (!Claims.CounselsFees || !Counsel || Counsel->SuccessFeePercentage().IsZero())
            continue;
        R::TCounsel Of;
        Of.Percentage = RuleOf(Counsel->SuccessFeePercentage());
        Of.OwnVatRate = Counsel->SFVatRate() < Currency() ? -R::Pound : RuleOf(Counsel->SFVatRate());
        Of.Place = Counsel->SFLocation() == sfclEachPart    ? R::TCounselPlace::EachPart
                   : Counsel->SFLocation() == sfclEndoFBill ? R::TCounselPlace::EndOfBill
                                                            : R::TCounselPlace::WithFee;
        for (const TRulePart& Work : Read) {
            const auto In = [CA](const std::map<int, R::TMoney>& By) {
                const auto It = By.find(CA);
                return It == By.end() ? R::TMoney(0) : It->second;
            };
            Of.Fees.push_back(In(Work.CounselFees));
            Of.Assessed.push_back(In(Work.CounselAssessed));
        }
        C.Counsel.push_back(Of);
    }
    return Out;
}

TMoney RuleMoney(const TBill& Bill, const TRuleClaims& Claims)
{
    namespace R = kr::rule;
    const TRuleBill Read = ReadRuleBill(Bill, Claims);
    const R::TBillFigures B = R::BillFigures(Read.Case);
    const Currency ProfitC = Currency::FromRaw(B.ProfitNet);
    const Currency CounselC = Currency::FromRaw(Read.CounselNet + B.CounselFeeNet);
    const Currency VatC = Currency::FromRaw(B.ProfitVat + B.CounselFeeVat + B.DraftsmanDisbsVat + Read.Vat);
    const Currency DisbsC = Currency::FromRaw(Read.Disbs + B.DraftsmanDisbsNet);
    TMoney M;
    M.Profit = ToPence(ProfitC);
    M.VAT = ToPence(VatC);
    M.Counsel = ToPence(CounselC);
    M.Disbs = ToPence(DisbsC);
    M.Total = ToPence(ProfitC + VatC + CounselC + DisbsC);
    M.CounselAtts = ToPence(Currency::FromRaw(Read.CounselAtts));
    return M;
}

// Each part's costs draftsman's fee as the rule claims it for the document.
[[maybe_unused]] std::vector<kr::rule::TDraftsmanClaim> RuleDraftsmanFees(const TBill& Bill, const TRuleClaims& Claims)
{
    namespace R = kr::rule;
    const R::TCase C = ReadRuleBill(Bill, Claims).Case;
    std::vector<R::TClaim> Fees;
    for (int F = 0; F < int(C.Fees.size()); ++F)
        Fees.push_back(R::SolicitorClaim(C, F));
    return R::DraftsmanFees(C, R::Limits(C, Fees));
}

// The bill's claim, or without the solicitors' success fees.
TMoney RuleMoney(const TBill& Bill, bool SolicitorsFees = true)
{
    TRuleClaims Claims;
    Claims.SolicitorsFees = SolicitorsFees;
    return RuleMoney(Bill, Claims);
}

} // namespace
} // namespace kr::test
