// The totals tree of a case file: one group per bill, holding for each
// part a section for each procedural step and each party work, a section
// for the rest of the part's own work (documents, travelling and waiting,
// miscellaneous disbursements) and one for its costs of assessment; the
// solicitor's and counsel's success fees of the bill; and sums by file,
// bill, part, step and party, legal aid and inter partes, net and VAT.
//
// Calculate walks the bills' work lists through their quick calculations.
// It only reads the model: what a full recalculation would store is kept in
// the run (TCalcRun) for the main thread to store.
//
// Recalculate follows an edit: it works out again only the sections that
// hold a changed object, takes every other section from the previous
// result, and sums the parts, the bills' success fees and the file again
// from the sections. Both paths run the same quick calculations and the
// same sums, so their figures agree to the last ten-thousandth.
#pragma once

#include "core/calc/calcsection.h"
#include "core/calc/totals/successfeeclaim.h"
#include "core/framework/currency.h"
#include "core/framework/datatypes.h"
#include "core/model/partyposition.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class TBill;
class TGridObject;
class TPart;

// The sections an edit touched, by the object each section is worked out
// from: a procedural step, a party work, the costs of assessment, or a part
// for the rest of its own work; a part's VAT stands for all of its sections.
using TCalcChanges = std::unordered_set<const TGridObject*>;

class TAttendanceList;

// An edit of one work item's own fields, with what the item added to its
// section before the edit: the section is worked out again by taking that
// out and putting in what the item adds now, not by walking its list.
struct TCalcItemChange
{
    const TGridObject* Item = nullptr;
    const TAttendanceList* List = nullptr;
    std::shared_ptr<const TCalcSection> Before;
};
// The item edits, by section (see TCalcChanges).
using TCalcItemChanges = std::unordered_map<const TGridObject*, std::vector<TCalcItemChange>>;

// Whether a bill claims the work of a kind of its rows through summary lines
// (one for each category and rate class) rather than line by line: the
// row's data type (dtProcStepAtts, dtPartyWork with the party's position,
// dtDocuments, dtTWAtts, dtCostsAtts). The bill keeps that choice with its
// export settings, which the totals do not reach; without an answer a
// bill's defaults hold (procedural steps line by line, the rest through
// summary lines). Asked of dtCounselSuccessFees: whether the bill claims
// success fees on costs summarily assessed too, counsel's on counsel's fees
// and the solicitors' on the profit costs (by default it does); of
// dtSuccessFees: whether it claims the solicitors' success fees on the work
// of its costs of assessment (by default it does).
using TBilledClaims = std::function<bool(const TBill& Bill, TkrDataType RowType, TPartyPosition Position)>;

// Sums of sections, by funding, net and VAT.
class TTotals
{
public:
    // Adds one item's or one section's figures (the section's items
    // included), or other sums.
    void Add(const TCalcItem& Item);
    void Add(const TCalcSection& Section);
    void Add(const TTotals& Other);

    // Minutes (routine items count one each)
    int64_t TimeIP = 0;
    int64_t TimeCLS = 0;
    // Inter partes: profit costs by time, lump sums, counsel, disbursements,
    // the solicitor's and counsel's success fees
    Currency ProfitIPNet, ProfitIPVAT;
    Currency LumpSumIPNet, LumpSumIPVAT;
    Currency CounselIPNet, CounselIPVAT;
    Currency DisbsIPNet, DisbsIPVAT;
    Currency SuccessFeeNet, SuccessFeeVAT;
    Currency CounselSuccessFeeNet, CounselSuccessFeeVAT;
    // Legal aid: profit costs by time (core work and advocacy), their
    // enhancements, lump sums, counsel, disbursements
    Currency ProfitCoreCLSNet, ProfitCoreCLSVAT;
    Currency ProfitAdvCLSNet, ProfitAdvCLSVAT;
    Currency EnhancementCLSNet, EnhancementCLSVAT;
    Currency LumpSumCLSNet, LumpSumCLSVAT;
    Currency CounselCLSNet, CounselCLSVAT;
    Currency DisbsCLSNet, DisbsCLSVAT;

    Currency IPNet() const;
    Currency IPVAT() const;
    Currency CLSNet() const;
    Currency CLSVAT() const;
    Currency Net() const { return IPNet() + CLSNet(); }
    Currency VAT() const { return IPVAT() + CLSVAT(); }
    Currency Total() const { return Net() + VAT(); }

    // The same work as a bill of costs prints it. The figures above add
    // every item exactly (to the ten-thousandth), with its VAT worked out
    // item by item; a bill rounds each line's amount to the penny, charges
    // VAT on each of its rows (a procedural step, a party's work, the
    // documents, travelling and waiting, the costs of assessment) rounded to
    // the penny, and prints counsel's attendances in its profit column. So
    // the bill's totals differ from the exact ones by pence, and the
    // figures a user compares with a bill are these.
    // Profit costs by funding, counsel's attendances among them, and the
    // VAT of the rows on them.
    Currency BilledProfitIP, BilledProfitIPVAT;
    Currency BilledProfitCLS, BilledProfitCLSVAT;
    // Of the counsel's fees above, those of counsel's attendances (which a
    // bill counts as profit costs).
    Currency BilledCounselAttsIPNet, BilledCounselAttsIPVAT;
    Currency BilledCounselAttsCLSNet, BilledCounselAttsCLSVAT;
    // The solicitor's success fees on the bill's profit costs.
    Currency BilledSuccessFeeNet, BilledSuccessFeeVAT;

    Currency BilledIPNet() const;
    Currency BilledIPVAT() const;
    Currency BilledCLSNet() const;
    Currency BilledCLSVAT() const;
    Currency BilledNet() const { return BilledIPNet() + BilledCLSNet(); }
    Currency BilledVAT() const { return BilledIPVAT() + BilledCLSVAT(); }
    Currency BilledTotal() const { return BilledNet() + BilledVAT(); }
    // The inter-partes profit costs a bill takes a success fee on: its
    // profit less counsel's attendances.
    Currency BilledProfitForSuccessFee() const { return BilledProfitIP - BilledCounselAttsIPNet; }
};

// The sections of one part.
class TPartCalc
{
public:
    explicit TPartCalc(TCalcRun* Run);

    int PartIndex = -1;
    // The part's success-fee assignment when it counts (not excluded), else -1.
    int32_t SuccessFee = -1;
    // Documents, travelling and waiting, miscellaneous disbursements.
    TCalcSection Work;
    // Costs of assessment: their attendances and disbursements.
    TCalcSection Costs;
    // One per procedural step and one per party work, in list order.
    std::vector<std::unique_ptr<TCalcSection>> Steps;
    std::vector<std::unique_ptr<TCalcSection>> Parties;
    // Everything above, and the success fees (the solicitor's with their
    // disbursements, and counsel's) that the bill claims in the part.
    TTotals Totals;

    const TCalcSection* Step(int Index) const;
    const TCalcSection* Party(int Index) const;
};

// A success fee of the bill and what it came to: the sums of its claim
// (see TSuccessFeeClaim, which has it part by part and line by line).
struct TSuccessFeeCalcTotal
{
    int Index = -1;
    // The inter-partes profit costs of the parts assigned to it, those
    // summarily assessed among them where the bill claims success fees on
    // them.
    Currency Profit;
    Currency Fee;
    Currency VAT;
    // The same on the profit costs as the bill holds them (see TTotals).
    Currency BilledProfit;
    Currency BilledFee;
    Currency BilledVAT;
    // Its own disbursements, claimed in the part of the fee's last line.
    TCalcSection Disbursements;
};

// One line of counsel's success fee as the bill claims it: the fee of one
// counsel assignment on the fees of the parts its location gathers (each
// part's own; the parts of a success fee; the whole bill), placed in one
// part. The lines of the counsel claims (TBillCalc::Claims), as figures.
struct TCounselSuccessFeeTotal
{
    int CounselAssignment = -1;
    // The index in the bill's parts of the part the line stands in.
    int PartIndex = -1;
    // The inter-partes fees it is worked on, the fee at counsel's
    // success-fee percentage (the lines of one counsel together come to
    // the percentage of all their fees, to the penny), and its VAT at
    // counsel's success-fee VAT rate or, "As Part", the rate of the part
    // the line stands in.
    Currency Base;
    Currency Fee;
    Currency VAT;
};

// The totals of one bill.
class TBillCalc
{
public:
    const TBill* Bill = nullptr;
    std::vector<std::unique_ptr<TPartCalc>> Parts;
    std::vector<std::unique_ptr<TSuccessFeeCalcTotal>> SuccessFees;
    std::vector<TCounselSuccessFeeTotal> CounselSuccessFees;
    // The claim of every success fee that takes a share: the solicitor's in
    // the bill's order, then counsel's by counsel assignment. The totals
    // above (and each part's SuccessFee and CounselSuccessFee fields, which
    // hold the lines that stand in the part) are their sums.
    std::vector<TSuccessFeeClaim> Claims;
    // Every part, the success fees among them.
    TTotals Totals;

    const TPartCalc* Part(int Index) const;
    // The claim of the solicitor's fee at that place in the bill's success
    // fees, or of counsel's on that counsel assignment; null for none.
    const TSuccessFeeClaim* SolicitorClaim(int Fee) const;
    const TSuccessFeeClaim* CounselClaim(int CounselAssignment) const;
    // The claims that take a share in any of some bill parts (a document's
    // part that states those parts states every one of them).
    std::vector<const TSuccessFeeClaim*> ClaimsOn(const std::vector<int>& PartIndices) const;
    // The sums of the party work at that position over every part.
    TTotals PartyTotals(int PartyIndex) const;
};

// The totals of a case file: the result of one calculation run.
class TCalcGroup
{
public:
    TCalcGroup() = default;
    TCalcGroup(const TCalcGroup&) = delete;
    TCalcGroup& operator=(const TCalcGroup&) = delete;
    TCalcGroup(TCalcGroup&&) = default;
    TCalcGroup& operator=(TCalcGroup&&) = default;

    // Walks the bills' work with the full-recalculation flag and the
    // recoverability mode (-1: inter-partes figures scaled by each item's
    // recoverability; 50 and 100: filters; anything else: all). False when
    // the run was stopped before the end; the totals are then incomplete.
    bool Calculate(const std::vector<const TBill*>& Bills, bool FullRecalc, int Recoverability, TCalcRun& Run,
                   const TBilledClaims& Claims = {});
    // A partial recalculation of the bills of Previous (a complete partial
    // result) after changes to the sections in Changed and to the items in
    // Items alone. False when stopped, or when the bills no longer have the
    // shape of Previous (the caller then walks everything).
    bool Recalculate(const TCalcGroup& Previous, const TCalcChanges& Changed, TCalcRun& Run,
                     const TCalcItemChanges* Items = nullptr, const TBilledClaims& Claims = {});
    // What one work item of a list adds to its section now (the form a
    // TCalcItemChange keeps), in the recoverability mode; null when the
    // object is no attendance of an attendance list.
    static std::shared_ptr<const TCalcSection> ItemContribution(const TGridObject* Item, int Recoverability);
    // The section that an edit of Changed's own fields changes alone: the
    // object it is worked out from (a part's VAT for every section of that
    // part), or null when the edit may reach further (a part's, a step's or
    // a bill's own fields, lists outside the work, a free object) and
    // everything must be worked out again.
    static const TGridObject* SectionOf(const TGridObject* Changed);

    bool FullRecalc() const { return FFullRecalc; }
    // The item edits a recalculation took in without walking their lists.
    int ItemsTaken() const { return FItemsTaken; }
    int Recoverability() const { return FRecoverability; }
    bool Complete() const { return FComplete; }
    const std::vector<std::unique_ptr<TBillCalc>>& Bills() const { return FBills; }
    const TBillCalc* Bill(int Index) const;
    // Every bill.
    const TTotals& Totals() const { return FTotals; }

private:
    void CalculateBill(TBillCalc& Result, TCalcRun& Run);
    void CalculatePart(const TBill& Bill, const TPart& Part, TPartCalc& Result);
    bool RecalculatePart(const TBill& Bill, const TPart& Part, const TPartCalc& Previous,
                         const TCalcChanges& Changed, const TCalcItemChanges* Items, TPartCalc& Result);
    void CalculateSuccessFees(TBillCalc& Result, TCalcRun& Run);
    // The bill's claim of each section of a part set on the sections.
    void SetClaims(const TBill& Bill, const TPart& Part, TPartCalc& Result) const;
    // The claims set, then every section of the part summed into its totals.
    void SumPart(const TBill& Bill, const TPart& Part, TPartCalc& Result) const;

    bool FFullRecalc = false;
    int FItemsTaken = 0;
    int FRecoverability = 0;
    bool FComplete = false;
    TBilledClaims FClaims;
    std::vector<std::unique_ptr<TBillCalc>> FBills;
    TTotals FTotals;
};

// The recoverability mode of a choice of the totals window: 0 all, 1 only
// items with some recoverability (50), 2 only wholly recoverable ones
// (100), 3 scaled by each item's recoverability (-1); other choices all.
int RecoverabilityModeFromChoice(int Choice);
