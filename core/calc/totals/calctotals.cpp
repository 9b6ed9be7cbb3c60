/*
 * Builds the tree of totals for a set of bills: a section for each list entry of steps and party
 * works, one for a part's other work and one for its costs, summed into parts, bills and the
 * group. Calculate walks every item, while Recalculate builds a new tree beside a previous one and
 * copies the sections an edit did not reach. Both pass each part through SumPart and then call
 * CalculateSuccessFees, which needs the finished sums of all the bill's parts and adds its fees to
 * part and bill. The run is polled for a stop on the way, and a stopped group keeps FComplete
 * false.
 */
#include "core/calc/totals/calctotals.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/calc/calclayout.h"
#include "core/framework/moneyhelpers.h"
#include "core/model/party.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/costs.h"
#include "core/work/counsel.h"
#include "core/work/disbursementlist.h"
#include "core/work/partywork.h"
#include "core/work/successfee.h"
#include "core/work/summaryassessment.h"
#include "core/work/tw.h"
#include "core/work/vat.h"

#include <algorithm>

namespace {

// Leader's and junior's fees end in one figure. Both an item and a section can be passed, so
// TTotals::Add uses it for each item and once more for the section's own fees.
void AddCounsel(TTotals& T, const TCounselFeeTotals& C)
{
    T.CounselIPNet += C.CounselLeaderIPNet() + C.CounselJuniorIPNet();
    T.CounselIPVAT += C.CounselLeaderIPVAT() + C.CounselJuniorIPVAT();
    T.CounselCLSNet += C.CounselLeaderCLSNet() + C.CounselJuniorCLSNet();
    T.CounselCLSVAT += C.CounselLeaderCLSVAT() + C.CounselJuniorCLSVAT();
}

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
    // Core and advocacy enhancements share one field and stay out of the two CLS profit fields, so
    // that CLSNet can add all three side by side.
    EnhancementCLSNet += I.FProfitCoreEnhCLSNet + I.FProfitAdvEnhCLSNet;
    EnhancementCLSVAT += I.FProfitCoreEnhCLSVat + I.FProfitAdvEnhCLSVat;
    LumpSumCLSNet += I.FLumpSumCoreCLSNet + I.FLumpSumAdvCLSNet;
    LumpSumCLSVAT += I.FLumpSumCoreCLSVat + I.FLumpSumAdvCLSVat;
    AddCounsel(*this, I);
}

// A section is more than its items: counsel's fees held by the section itself, the billed rows and
// the disbursements are added after them. The success fee fields are not filled here;
// CalculateSuccessFees does that later.
void TTotals::Add(const TCalcSection& S)
{
    S.ForEachItem([this](const TCalcItem& Item, int, bool) { Add(Item); });
    AddCounsel(*this, S);
    for (int Row = 0; Row < TCalcSection::BilledRowCount; ++Row) {
        const TBilledRow& R = S.BilledRow(Row);
        BilledProfitIP += R.ProfitIP;
        // VAT is asked for row by row and the results are added, so the billed VAT is the sum of
        // the rows' VAT and not the VAT on the summed profit. Moving the call out of the loop
        // could change the pennies.
        BilledProfitIPVAT += S.BilledVAT(R.ProfitIP);
        BilledProfitCLS += R.ProfitCLS;
        BilledProfitCLSVAT += S.BilledVAT(R.ProfitCLS);
    }
    // These amounts are also part of what BilledProfitIP and its fellows hold. They are kept apart
    // so that the billed sums can take them out of counsel's fees again.
    BilledCounselAttsIPNet += S.BilledCounselIPNet();
    BilledCounselAttsIPVAT += S.BilledCounselIPVAT();
    BilledCounselAttsCLSNet += S.BilledCounselCLSNet();
    BilledCounselAttsCLSVAT += S.BilledCounselCLSVAT();
    DisbsIPNet += S.DisbsExpertIPNet() + S.DisbsOtherIPNet();
    DisbsIPVAT += S.DisbsExpertIPVAT() + S.DisbsOtherIPVAT();
    DisbsCLSNet += S.DisbsExpertCLSNet() + S.DisbsOtherCLSNet();
    DisbsCLSVAT += S.DisbsExpertCLSVAT() + S.DisbsOtherCLSVAT();
}

// Parts reach their bill, and bills the group, through this list of fields. A field added to
// TTotals but not added here would stay at zero in the bill and in the group.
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
    CounselSuccessFeeVAT += O.CounselSuccessFeeVAT;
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
    BilledProfitIP += O.BilledProfitIP;
    BilledProfitIPVAT += O.BilledProfitIPVAT;
    BilledProfitCLS += O.BilledProfitCLS;
    BilledProfitCLSVAT += O.BilledProfitCLSVAT;
    BilledCounselAttsIPNet += O.BilledCounselAttsIPNet;
    BilledCounselAttsIPVAT += O.BilledCounselAttsIPVAT;
    BilledCounselAttsCLSNet += O.BilledCounselAttsCLSNet;
    BilledCounselAttsCLSVAT += O.BilledCounselAttsCLSVAT;
    BilledSuccessFeeNet += O.BilledSuccessFeeNet;
    BilledSuccessFeeVAT += O.BilledSuccessFeeVAT;
}

Currency TTotals::IPNet() const
{
    // The success fee taken here is the exact one; BilledIPNet takes the billed one instead.
    // Counsel's success fee has a single figure that serves both.
    return ProfitIPNet + LumpSumIPNet + CounselIPNet + DisbsIPNet + SuccessFeeNet + CounselSuccessFeeNet;
}
Currency TTotals::IPVAT() const
{
    return ProfitIPVAT + LumpSumIPVAT + CounselIPVAT + DisbsIPVAT + SuccessFeeVAT + CounselSuccessFeeVAT;
}
Currency TTotals::CLSNet() const
{
    // No success fee enters the CLS sums, here or in BilledCLSNet.
    return ProfitCoreCLSNet + ProfitAdvCLSNet + EnhancementCLSNet + LumpSumCLSNet + CounselCLSNet + DisbsCLSNet;
}
Currency TTotals::CLSVAT() const
{
    return ProfitCoreCLSVAT + ProfitAdvCLSVAT + EnhancementCLSVAT + LumpSumCLSVAT + CounselCLSVAT + DisbsCLSVAT;
}

// The counsel's fees of a bill are those of counsel's fee disbursements:
// its counsel's attendances are among the profit costs.
Currency TTotals::BilledIPNet() const
{
    // Counsel's attendances are taken out of counsel's fees because the billed profit already
    // includes them. With a billed profit of 1000, counsel's fees of 300 of which 200 are
    // attendances, and disbursements of 50, the sum before success fees is 1000 + (300 - 200) + 50
    // = 1150, where adding the full 300 would count 200 twice.
    return BilledProfitIP + (CounselIPNet - BilledCounselAttsIPNet) + DisbsIPNet + BilledSuccessFeeNet +
           CounselSuccessFeeNet;
}
Currency TTotals::BilledIPVAT() const
{
    return BilledProfitIPVAT + (CounselIPVAT - BilledCounselAttsIPVAT) + DisbsIPVAT + BilledSuccessFeeVAT +
           CounselSuccessFeeVAT;
}
Currency TTotals::BilledCLSNet() const
{
    return BilledProfitCLS + (CounselCLSNet - BilledCounselAttsCLSNet) + DisbsCLSNet;
}
Currency TTotals::BilledCLSVAT() const
{
    return BilledProfitCLSVAT + (CounselCLSVAT - BilledCounselAttsCLSVAT) + DisbsCLSVAT;
}

// The tree

TPartCalc::TPartCalc(TCalcRun* Run) : Work(Run), Costs(Run) {}

// Null when Index is negative or past the end. The tree owns the section, so the pointer lasts no
// longer than the tree.
const TCalcSection* TPartCalc::Step(int Index) const
{
    return Index >= 0 && Index < int(Steps.size()) ? Steps[size_t(Index)].get() : nullptr;
}

const TCalcSection* TPartCalc::Party(int Index) const
{
    return Index >= 0 && Index < int(Parties.size()) ? Parties[size_t(Index)].get() : nullptr;
}

// Index counts the calculated parts, which can differ from the place in the bill's own list,
// because entries that are not a TPart are skipped. In a list of part, other object, part, Part(1)
// has PartIndex 2.
const TPartCalc* TBillCalc::Part(int Index) const
{
    return Index >= 0 && Index < int(Parts.size()) ? Parts[size_t(Index)].get() : nullptr;
}

// Adds the section at the same place in each part's party list. A part with fewer parties gives
// null there and adds nothing, and success fees are not included because they belong to parts and
// not to sections.
TTotals TBillCalc::PartyTotals(int PartyIndex) const
{
    TTotals Result;
    for (const auto& P : Parts)
        if (const TCalcSection* S = P->Party(PartyIndex))
            Result.Add(*S);
    return Result;
}

// Null bills passed to Calculate get no entry, so after a null the index here runs behind the
// index in that vector.
const TBillCalc* TCalcGroup::Bill(int Index) const
{
    return Index >= 0 && Index < int(FBills.size()) ? FBills[size_t(Index)].get() : nullptr;
}

// The walk

void TCalcGroup::SetClaims(const TBill& Bill, const TPart& Part, TPartCalc& Result) const
{
    // Without a claims function the answer depends on the data type alone, so the bill and the
    // party position make no difference then.
    const auto Summary = [&](TkrDataType Type, TPartyPosition Position) {
        return FClaims ? FClaims(Bill, Type, Position) : DefaultBilledClaim(Type);
    };
    for (auto& S : Result.Steps)
        S->SetBilledSummary(TCalcSection::BilledMainRow, Summary(dtProcStepAtts, ppNone));
    TPartyWorkList* PartyWork = Part.PartyWork();
    // Parties[i] is paired with entry i of the part's list, which holds because the walks push one
    // section per list entry, whatever its type. An entry without a party is asked about under
    // ppPartySection.
    for (size_t i = 0; i < Result.Parties.size(); ++i) {
        const auto* PW = dynamic_cast<const TPartyWork*>(PartyWork->ItemAt(int(i)));
        const TParty* Party = PW ? PW->Party() : nullptr;
        Result.Parties[i]->SetBilledSummary(TCalcSection::BilledMainRow,
                                            Summary(dtPartyWork, Party ? Party->PartyPosition() : ppPartySection));
    }
    Result.Work.SetBilledSummary(TCalcSection::BilledMainRow, Summary(dtDocuments, ppNone));
    // Travelling and waiting shares the section of the documents but is claimed on a row of its
    // own, so the bill may claim one in summary and not the other.
    Result.Work.SetBilledSummary(TCalcSection::BilledTravelRow, Summary(dtTWAtts, ppNone));
    Result.Costs.SetBilledSummary(TCalcSection::BilledMainRow, Summary(dtCostsAtts, ppNone));
}

// Returns true only for a complete walk. After false the group may still hold the bills finished
// before the stop; FComplete stays false, and Recalculate refuses such a group as its previous
// result.
bool TCalcGroup::Calculate(const std::vector<const TBill*>& Bills, bool FullRecalc, int Recoverability, TCalcRun& Run,
                           const TBilledClaims& Claims)
{
    FClaims = Claims;
    FFullRecalc = FullRecalc;
    FItemsTaken = 0;
    FRecoverability = Recoverability;
    FComplete = false;
    FBills.clear();
    FTotals = TTotals();
    // The layout is told of a new walk before the first item is read. Recalculate does the same,
    // and a run may have no layout.
    if (TCalcLayout* Layout = Run.Layout())
        Layout->Begin();
    for (const TBill* B : Bills) {
        if (!B)
            continue;
        if (Run.Stopped())
            return false;
        auto Result = std::make_unique<TBillCalc>();
        Result->Bill = B;
        CalculateBill(*Result, Run);
        // This must follow CalculateBill, which has by then added the success fees to the bill's
        // totals; taken earlier, the group would lack them.
        FTotals.Add(Result->Totals);
        FBills.push_back(std::move(Result));
    }
    // The check at the top of the loop does not see a stop that comes during the last bill, so the
    // run is asked once more.
    FComplete = !Run.Stopped();
    return FComplete;
}

void TCalcGroup::CalculateBill(TBillCalc& Result, TCalcRun& Run)
{
    const TBill& B = *Result.Bill;
    TkrDataList* Parts = B.Parts();
    for (int i = 0; i < Parts->Count(); ++i) {
        const auto* Part = dynamic_cast<const TPart*>(Parts->ItemAt(i));
        // The entry is passed over, but i still counts it, so PartIndex remains the place in the
        // bill's list, by which Recalculate and the success fees find the part again.
        if (!Part)
            continue;
        if (Run.Stopped())
            return;
        auto PartResult = std::make_unique<TPartCalc>(&Run);
        PartResult->PartIndex = i;
        CalculatePart(B, *Part, *PartResult);
        // The part's sums hold no success fee yet. CalculateSuccessFees later adds each fee to the
        // part and to the bill separately, so nothing is counted twice.
        Result.Totals.Add(PartResult->Totals);
        Result.Parts.push_back(std::move(PartResult));
    }
    // A fee worked on only some of the parts would be wrong, so a stopped bill gets none.
    if (!Run.Stopped())
        CalculateSuccessFees(Result, Run);
}

namespace {

// The quick calculations of each kind of section, shared by the walk of
// everything and the recalculation after an edit.
void CalculateStep(const TGridObject* Item, TCalcSection& Section, bool F, int R)
{
    // An entry of another type leaves the section empty, but the caller still stores it, which
    // keeps sections and list entries in step.
    if (const auto* Step = dynamic_cast<const TProceduralStep*>(Item))
        Step->QuickCalculate(Section, F, R);
}

void CalculateParty(const TGridObject* Item, TCalcSection& Section, bool F, int R)
{
    if (const auto* PW = dynamic_cast<const TPartyWork*>(Item))
        PW->QuickCalculate(Section, F, R);
}

// Three sources go into one section. An edit marked for any of them as a whole therefore walks all
// three again, which is why SectionOf answers with the part for each of them.
void CalculateWork(const TPart& Part, TCalcSection& Section, bool F, int R)
{
    if (const auto* Documents = dynamic_cast<const TAttendanceList*>(Part.Documents()))
        Documents->QuickCalculate(Section, F, R);
    if (const auto* TW = dynamic_cast<const TTW*>(Part.TWHolder()))
        TW->Attendances()->QuickCalculate(Section, F, R);
    Part.MiscDisbs()->QuickCalculate(Section, R, true);
}

void CalculateCosts(const TPart& Part, TCalcSection& Section, bool F, int R)
{
    // A part without costs keeps an empty section, which adds nothing to the sums.
    if (const TCosts* Costs = Part.Costs()) {
        Costs->Attendances()->QuickCalculate(Section, F, R);
        Costs->Disbursements()->QuickCalculate(Section, R, true);
    }
}

} // namespace

void TCalcGroup::SumPart(const TBill& Bill, const TPart& Part, TPartCalc& Result) const
{
    SetClaims(Bill, Part, Result);
    for (const auto& S : Result.Steps)
        Result.Totals.Add(*S);
    for (const auto& S : Result.Parties)
        Result.Totals.Add(*S);
    Result.Totals.Add(Result.Work);
    Result.Totals.Add(Result.Costs);
}

void TCalcGroup::CalculatePart(const TBill& Bill, const TPart& Part, TPartCalc& Result)
{
    const bool F = FFullRecalc;
    const int R = FRecoverability;
    // The run is the one the part result was built with; it may be null, in which case the walk
    // cannot be stopped.
    TCalcRun* Run = Result.Work.Run();
    // -1 equals no index in the bill's list of success fees, so an excluded part is assigned to
    // none of them.
    Result.SuccessFee = Part.Excluded() ? -1 : Part.SuccessFeeAssignment();

    // The part walk: steps, party works, documents, travelling and waiting,
    // miscellaneous disbursements, then the costs of assessment.
    // Stopped part way, the part's sums stay empty: the run is incomplete.
    auto Stopped = [Run] { return Run && Run->Stopped(); };
    TkrDataList* Steps = Part.ProceduralSteps();
    for (int i = 0; i < Steps->Count(); ++i) {
        if (Stopped())
            return;
        auto Section = std::make_unique<TCalcSection>(Run);
        CalculateStep(Steps->ItemAt(i), *Section, F, R);
        // Pushed for every entry, in list order. RecalculatePart later reads Steps[i] as the old
        // figures of entry i.
        Result.Steps.push_back(std::move(Section));
    }
    TPartyWorkList* PartyWork = Part.PartyWork();
    for (int i = 0; i < PartyWork->Count(); ++i) {
        if (Stopped())
            return;
        auto Section = std::make_unique<TCalcSection>(Run);
        CalculateParty(PartyWork->ItemAt(i), *Section, F, R);
        Result.Parties.push_back(std::move(Section));
    }
    CalculateWork(Part, Result.Work, F, R);
    CalculateCosts(Part, Result.Costs, F, R);
    SumPart(Bill, Part, Result);
}

// The recalculation after an edit

const TGridObject* TCalcGroup::SectionOf(const TGridObject* Changed)
{
    // Null as an answer means that no single section covers the change.
    if (!Changed)
        return nullptr;
    // A part's VAT reaches every section of the part and nothing outside it
    // but the success fees, which are always worked out again.
    if (const auto* Part = dynamic_cast<const TPart*>(Changed->Parent()); Part && Part->VAT() == Changed)
        return Changed;
    // Up from the changed object to the first object a section is worked
    // out from; on the way there must be a list, or the change is to that
    // object's own fields, which may reach other sections.
    bool InList = false;
    // Below trails one step behind Up, so at a part it tells by which of the part's children the
    // walk arrived.
    const TGridObject* Below = Changed;
    // The continue for a list still advances Below. For an attendance in a part's documents, the
    // list sets InList, then Up is the part and Below the documents list, so the part is returned.
    // For a change to a step itself, the walk reaches the part from the list of steps, which is
    // neither documents nor disbursements, and the answer is null.
    for (const TGridObject* Up = Changed->Parent(); Up; Below = Up, Up = Up->Parent()) {
        if (Up->IsList()) {
            InList = true;
            continue;
        }
        if (dynamic_cast<const TProceduralStep*>(Up) || dynamic_cast<const TPartyWork*>(Up))
            return InList ? Up : nullptr;
        if (const auto* Costs = dynamic_cast<const TCosts*>(Up)) {
            const auto* Part = dynamic_cast<const TPart*>(Costs->Parent());
            // The costs must be the very ones the part holds, as RecalculatePart looks them up by
            // Part.Costs(); any other costs object would be a key that nothing finds.
            return InList && Part && Part->Costs() == Costs ? Up : nullptr;
        }
        if (const auto* TW = dynamic_cast<const TTW*>(Up)) {
            const auto* Part = dynamic_cast<const TPart*>(TW->Parent());
            // The answer is the part and not the TTW, because travelling and waiting lies in the
            // part's Work section, whose key is the part.
            return InList && Part && Part->TWHolder() == TW ? Part : nullptr;
        }
        if (const auto* Part = dynamic_cast<const TPart*>(Up)) {
            const bool OwnWork = Below == Part->Documents() || Below == Part->MiscDisbs();
            return InList && OwnWork ? Part : nullptr;
        }
        // A change that climbs to the bill without meeting a section, such as one to something the
        // bill holds directly, belongs to no section.
        if (dynamic_cast<const TBill*>(Up))
            return nullptr;
    }
    return nullptr;
}

// Works out what one attendance adds to its section, as a small section of its own. Null for
// anything that is not an attendance standing directly in an attendance list. To cancel out when
// subtracted later, the figures must be taken before the edit and with the recoverability of the
// previous result.
std::shared_ptr<const TCalcSection> TCalcGroup::ItemContribution(const TGridObject* Item, int Recoverability)
{
    const auto* Work = dynamic_cast<const TAttendance*>(Item);
    const auto* List = Work ? dynamic_cast<const TAttendanceList*>(Work->Parent()) : nullptr;
    if (!List)
        return nullptr;
    auto Section = std::make_shared<TCalcSection>();
    List->QuickCalculateOne(*Section, *Work, Recoverability);
    return Section;
}

// False means that there is no usable result: the run was stopped, Previous does not qualify, or
// the bills no longer have the shape they had. Previous must be another group, as this one's bills
// and flags are cleared before Previous is looked at.
bool TCalcGroup::Recalculate(const TCalcGroup& Previous, const TCalcChanges& Changed, TCalcRun& Run,
                             const TCalcItemChanges* Items, const TBilledClaims& Claims)
{
    FClaims = Claims;
    FFullRecalc = false;
    FItemsTaken = 0;
    // Copied sections carry figures worked with the previous recoverability, so the fresh ones
    // must use the same. A different setting needs Calculate.
    FRecoverability = Previous.FRecoverability;
    FComplete = false;
    FBills.clear();
    FTotals = TTotals();
    // Old sections are reused only from a complete result of a quick calculation; after a full one
    // this refuses before any part is read.
    if (!Previous.FComplete || Previous.FFullRecalc)
        return false;
    if (TCalcLayout* Layout = Run.Layout())
        Layout->Begin();
    for (const auto& PreviousBill : Previous.FBills) {
        if (Run.Stopped())
            return false;
        auto Result = std::make_unique<TBillCalc>();
        Result->Bill = PreviousBill->Bill;
        TkrDataList* Parts = Result->Bill->Parts();
        for (const auto& PreviousPart : PreviousBill->Parts) {
            // The old result holds places and not part pointers, so each part is looked up in the
            // present list. A place past the end, or one where no part stands now, ends the
            // attempt.
            const auto* Part = PreviousPart->PartIndex < Parts->Count()
                                   ? dynamic_cast<const TPart*>(Parts->ItemAt(PreviousPart->PartIndex))
                                   : nullptr;
            if (!Part)
                return false;
            auto PartResult = std::make_unique<TPartCalc>(&Run);
            PartResult->PartIndex = PreviousPart->PartIndex;
            if (!RecalculatePart(*Result->Bill, *Part, *PreviousPart, Changed, Items, *PartResult))
                return false;
            Result->Totals.Add(PartResult->Totals);
            Result->Parts.push_back(std::move(PartResult));
        }
        if (Run.Stopped())
            return false;
        CalculateSuccessFees(*Result, Run);
        FTotals.Add(Result->Totals);
        FBills.push_back(std::move(Result));
    }
    FComplete = !Run.Stopped();
    return FComplete;
}

bool TCalcGroup::RecalculatePart(const TBill& Bill, const TPart& Part, const TPartCalc& Previous,
                                 const TCalcChanges& Changed, const TCalcItemChanges* Items, TPartCalc& Result)
{
    const int R = FRecoverability;
    TCalcRun* Run = Result.Work.Run();
    TkrDataList* Steps = Part.ProceduralSteps();
    TPartyWorkList* PartyWork = Part.PartyWork();
    // Old sections are paired with list entries by index, so an added or removed step or party
    // leaves no valid pairing.
    if (Steps->Count() != int(Previous.Steps.size()) || PartyWork->Count() != int(Previous.Parties.size()))
        return false;
    Result.SuccessFee = Part.Excluded() ? -1 : Part.SuccessFeeAssignment();
    // A section untouched by the edit is the previous one; a touched one is
    // worked out afresh. Either way the part sums every section again.
    const bool WholePart = Part.VAT() && Changed.count(Part.VAT());
    // An item edit takes the item's old figures out of the previous section
    // and puts its new ones in; when the item now adds to other items of
    // the section than before, the section is walked.
    const auto TakeItems = [&](const TGridObject* Holder, TCalcSection& Section) {
        // True means that the copied section is right as it stands, whether items were exchanged
        // or there were none. False tells Take to walk the section.
        if (!Items)
            return true;
        const auto It = Items->find(Holder);
        if (It == Items->end())
            return true;
        for (const TCalcItemChange& C : It->second) {
            // Without old figures there is nothing to subtract, and an item that has left its list
            // can no longer be worked out through it.
            if (!C.Before || !C.List || C.Item->Parent() != C.List)
                return false;
            TCalcSection Now;
            // The cast is not checked, so an entry in Items must name a TAttendance.
            // ItemContribution returns null for anything else, and an entry without Before has
            // already been turned away.
            C.List->QuickCalculateOne(Now, *static_cast<const TAttendance*>(C.Item), R);
            // By now earlier items of the same holder may have been exchanged, leaving the section
            // half changed. Take throws it away on false, so nothing needs undoing.
            if (!C.Before->SameShape(Now))
                return false;
            // With 500 in the section, 100 from the item before and 120 now, the section goes to
            // 400 and then to 520, without reading its other items.
            Section.Accumulate(*C.Before, -1);
            Section.Accumulate(Now, 1);
        }
        FItemsTaken += int(It->second.size());
        return true;
    };
    auto Take = [&](const TGridObject* Holder, const TCalcSection& Old, TCalcSection& Section, auto&& Calculate) {
        // A holder marked as a whole is walked, and its single item edits are ignored because the
        // walk picks them up anyway.
        if (WholePart || Changed.count(Holder)) {
            Calculate(Section);
        } else {
            Section = Old;
            // The copied figures stem from an earlier run; the section is tied to the present one,
            // as a freshly made section would be.
            Section.SetRun(Run);
            if (!TakeItems(Holder, Section)) {
                // Starting from an empty section is essential: Calculate would otherwise add a
                // full walk to the copied figures.
                Section = TCalcSection(Run);
                Calculate(Section);
            }
        }
    };
    for (int i = 0; i < Steps->Count(); ++i) {
        auto Section = std::make_unique<TCalcSection>(Run);
        const TGridObject* Step = Steps->ItemAt(i);
        Take(Step, *Previous.Steps[size_t(i)], *Section,
             [&](TCalcSection& S) { CalculateStep(Step, S, false, R); });
        Result.Steps.push_back(std::move(Section));
    }
    for (int i = 0; i < PartyWork->Count(); ++i) {
        auto Section = std::make_unique<TCalcSection>(Run);
        const TGridObject* PW = PartyWork->ItemAt(i);
        Take(PW, *Previous.Parties[size_t(i)], *Section, [&](TCalcSection& S) { CalculateParty(PW, S, false, R); });
        Result.Parties.push_back(std::move(Section));
    }
    // The part is the key of its Work section and the costs object that of its Costs section,
    // matching what SectionOf returns.
    Take(&Part, Previous.Work, Result.Work, [&](TCalcSection& S) { CalculateWork(Part, S, false, R); });
    Take(Part.Costs(), Previous.Costs, Result.Costs, [&](TCalcSection& S) { CalculateCosts(Part, S, false, R); });
    SumPart(Bill, Part, Result);
    // A stop during one of the walks may have left a section short, so the part is not to be used
    // even though its sums were made.
    return !(Run && Run->Stopped());
}

namespace {

// What the success fees need of one part of a bill.
struct TFeePart
{
    // Both pointers are borrowed, from the bill and from the bill's result, and serve only while
    // CalculateSuccessFees runs.
    const TPart* Part = nullptr;
    TPartCalc* Calc = nullptr;
    // The bill claims the part's work inter partes.
    bool IP = false;
    // Counsel's inter-partes fees, by counsel assignment.
    std::vector<Currency> CounselFees;
    // The profit costs of its costs summarily assessed that its success
    // fee is worked on too.
    Currency AssessedProfit;
};

void AddCounselFees(std::vector<Currency>& Fees, const TCalcSection& S)
{
    // The vector grows to the largest assignment seen and does not shrink, so sections with
    // different counts can be added in any order.
    if (Fees.size() < size_t(S.CounselSFCount()))
        Fees.resize(size_t(S.CounselSFCount()));
    for (int i = 0; i < S.CounselSFCount(); ++i)
        Fees[size_t(i)] += S.CounselSF(i);
}

void AddCounselFee(std::vector<Currency>& Fees, int32_t CA, Currency Amount)
{
    // A negative assignment names no counsel, and the amount is left out of the fees. Otherwise
    // the vector grows as needed: assignment 3 on a vector of two makes it four long, with nothing
    // at index 2.
    if (CA < 0)
        return;
    if (Fees.size() <= size_t(CA))
        Fees.resize(size_t(CA) + 1);
    Fees[size_t(CA)] += Amount;
}

Currency CounselFeesOf(const TFeePart& P, size_t CA)
{
    // The parts' vectors differ in length; an assignment beyond a part's end means that counsel
    // has no fees there.
    return CA < P.CounselFees.size() ? P.CounselFees[CA] : Currency();
}

// The VAT rate a part charges (0 while its or its bill's setting is off).
Currency PartVatRate(const TPart& Part) { return Part.VAT() ? Part.VAT()->Amount() : Currency(); }

} // namespace

// Runs once on a bill whose parts are all summed, since it adds to their totals. The solicitor's
// fees come before counsel's: they settle in which part each fee line stands, and their
// disbursements can add to the fees counsel's success fee is worked on.
void TCalcGroup::CalculateSuccessFees(TBillCalc& Result, TCalcRun& Run)
{
    const TBill& B = *Result.Bill;
    const TVAT* BillVAT = B.VAT();
    TkrDataList* Fees = B.SuccessFees();
    // Null for any index outside the list, including the -1 of an excluded part.
    const auto FeeAt = [Fees](int32_t k) {
        return k >= 0 && k < Fees->Count() ? dynamic_cast<const TSuccessFee*>(Fees->ItemAt(k)) : nullptr;
    };
    // Whether the bill claims success fees on costs summarily assessed too:
    // the solicitor's on their profit costs, counsel's on counsel's fees.
    const bool OnAssessed =
        FClaims ? FClaims(B, dtCounselSuccessFees, ppNone) : DefaultBilledClaim(dtCounselSuccessFees);
    // Whether it claims the solicitors' success fees on the work of its
    // costs of assessment.
    const bool OnCosts = FClaims ? FClaims(B, dtSuccessFees, ppNone) : DefaultBilledClaim(dtSuccessFees);

    std::vector<TFeePart> Parts;
    int LastIP = -1;
    for (const auto& P : Result.Parts) {
        TFeePart F;
        F.Part = dynamic_cast<const TPart*>(B.Parts()->ItemAt(P->PartIndex));
        F.Calc = P.get();
        if (!F.Part)
            continue;
        F.IP = !F.Part->Excluded() && F.Part->ExportingClaimType() != ctCLS;
        // An excluded part stays in the list so that it can be found by its index, but with IP
        // false and no counsel's fees it adds to no success fee.
        if (!F.Part->Excluded()) {
            for (const auto& S : P->Steps)
                AddCounselFees(F.CounselFees, *S);
            for (const auto& S : P->Parties)
                AddCounselFees(F.CounselFees, *S);
            AddCounselFees(F.CounselFees, P->Work);
            AddCounselFees(F.CounselFees, P->Costs);
            TkrDataList* Steps = F.Part->ProceduralSteps();
            // OnAssessed stands in the loop condition, so without that claim no step is looked at
            // and AssessedProfit stays zero.
            for (int i = 0; OnAssessed && i < Steps->Count(); ++i) {
                const auto* Step = dynamic_cast<const TProceduralStep*>(Steps->ItemAt(i));
                const TSummaryAssessmentDetails* SA = Step ? Step->SummaryAssessmentDetails() : nullptr;
                if (SA && SA->Enabled()) {
                    AddCounselFee(F.CounselFees, SA->CounselAssignmentIndex(), SA->Counsel());
                    F.AssessedProfit += SA->Profit();
                }
            }
        }
        // This is a place in Parts and not a PartIndex; later uses go through Calc->PartIndex to
        // get from one to the other.
        if (F.IP)
            LastIP = int(Parts.size());
        Parts.push_back(std::move(F));
    }
    const auto FeePartOf = [&Parts](int PartIndex) -> TFeePart* {
        // The pointer returned points into Parts, which has its final size from here on; adding an
        // element later could leave it dangling.
        for (TFeePart& P : Parts)
            if (P.Calc->PartIndex == PartIndex)
                return &P;
        return nullptr;
    };
    // A line's figures into the part it stands in and into the bill.
    const auto Claim = [&Result, &FeePartOf](int PartIndex, Currency TTotals::*Field, Currency Amount) {
        if (TFeePart* P = FeePartOf(PartIndex))
            P->Calc->Totals.*Field += Amount;
        // The bill's totals were summed from the parts before any fee was known, so adding to the
        // part alone would not reach the bill.
        Result.Totals.*Field += Amount;
    };

    // The solicitor's success fees: each claimed on the parts assigned to
    // it, part by part (see TSuccessFeeClaim); where the bill prints it
    // only decides which line states which shares. The part the fee's line
    // stands in (its last part, or the bill's last inter-partes part at the
    // end of the bill) also takes its disbursements, and counsel's fee
    // claimed with it.
    std::vector<int> FeeLinePart(size_t(Fees->Count()), -1);
    for (int k = 0; k < Fees->Count(); ++k) {
        const TSuccessFee* SF = FeeAt(k);
        if (!SF)
            continue;
        std::vector<TClaimPartBase> Bases;
        int Last = -1;
        for (const TFeePart& P : Parts) {
            const TPartCalc& C = *P.Calc;
            // A part assigned to the fee still gives no base when it is excluded or claimed as CLS
            // only.
            if (C.SuccessFee != k || !P.IP)
                continue;
            TClaimPartBase Base;
            Base.PartIndex = C.PartIndex;
            Base.Rate = kr::SuccessFeeShareVatRate(BillVAT, SF->VatRate(), PartVatRate(*P.Part));
            TTotals Costs;
            Costs.Add(C.Costs);
            const Currency CostsProfit = Costs.ProfitIPNet + Costs.LumpSumIPNet;
            const Currency CostsBilled = Costs.BilledProfitForSuccessFee();
            // The costs of assessment are split from the other work so that they can be left out.
            // With 1000 of profit and lump sums, 200 of them costs, and 50 summarily assessed,
            // Work is 1000 - 200 + 50 = 850; the 200 become a base of their own only when OnCosts
            // holds.
            Base.Work = C.Totals.ProfitIPNet + C.Totals.LumpSumIPNet - CostsProfit + P.AssessedProfit;
            Base.BilledWork = C.Totals.BilledProfitForSuccessFee() - CostsBilled + P.AssessedProfit;
            if (OnCosts) {
                Base.Costs = CostsProfit;
                Base.BilledCosts = CostsBilled;
            }
            Bases.push_back(Base);
            Last = C.PartIndex;
        }
        // A fee without an inter-partes part gets neither a total nor a claim, and its FeeLinePart
        // stays -1. Entries in SuccessFees can thus sit at other places than their fees, which is
        // why each carries its Index.
        if (Last < 0)
            continue;
        const int At = SF->Location() == sflEndOfBill && LastIP >= 0 ? Parts[size_t(LastIP)].Calc->PartIndex : Last;
        FeeLinePart[size_t(k)] = At;
        // The cap is the limit percentage of the damages, worked with the helper that otherwise
        // takes VAT at a rate.
        const Currency Cap = kr::VatAtRate(SF->Damages(), SF->LimitPercentage());
        TSuccessFeeClaim FeeClaim =
            kr::WorkSuccessFeeClaim(TClaimOf::Solicitor, k, SF->Location(), SF->Percentage(), SF->Limit(), Cap, Bases);
        const auto AddLine = [&FeeClaim](const std::vector<int>& Of, bool Costs, int StandsIn) {
            TClaimLine Line = FeeClaim.LineOf(Of, Costs, StandsIn);
            // A line to which no part contributes is dropped, for instance the costs line when
            // costs are not claimed, so the sums below meet only lines that state something.
            if (!Line.Parts.empty())
                FeeClaim.Lines.push_back(std::move(Line));
        };
        if (SF->Location() == sflEachPart) {
            // Each part states its own fee, with work and costs on separate lines, both standing
            // in that part.
            for (const TClaimShare& S : FeeClaim.Shares) {
                AddLine({S.PartIndex}, false, S.PartIndex);
                AddLine({S.PartIndex}, true, S.PartIndex);
            }
        } else {
            std::vector<int> All;
            for (const TClaimShare& S : FeeClaim.Shares)
                All.push_back(S.PartIndex);
            AddLine(All, false, At);
            AddLine(All, true, At);
        }
        auto Total = std::make_unique<TSuccessFeeCalcTotal>();
        Total->Index = k;
        Total->Disbursements.SetRun(&Run);
        for (const TClaimShare& S : FeeClaim.Shares) {
            // The bases are summed from the shares, but the fees below from the lines, so the fee
            // and VAT totals agree with the lines the bill states.
            Total->Profit += S.Work.Base + S.Costs.Base;
            Total->BilledProfit += S.BilledWork.Base + S.BilledCosts.Base;
        }
        for (const TClaimLine& L : FeeClaim.Lines) {
            Total->Fee += L.Exact.Fee;
            Total->VAT += L.Exact.VAT;
            Total->BilledFee += L.Billed.Fee;
            Total->BilledVAT += L.Billed.VAT;
            // The whole line goes to the part it stands in. When parts 0 and 1 share a fee stated
            // once in part 1, part 1 takes all of it and part 0 shows none, while the bill's total
            // has it once.
            Claim(L.PartIndex, &TTotals::SuccessFeeNet, L.Exact.Fee);
            Claim(L.PartIndex, &TTotals::SuccessFeeVAT, L.Exact.VAT);
            Claim(L.PartIndex, &TTotals::BilledSuccessFeeNet, L.Billed.Fee);
            Claim(L.PartIndex, &TTotals::BilledSuccessFeeVAT, L.Billed.VAT);
        }
        SF->Disbursements()->QuickCalculate(Total->Disbursements, FRecoverability, true);
        // Last and At both come from entries of Parts, so the lookup finds one and the dereference
        // holds.
        TFeePart& Into = *FeePartOf(SF->Location() == sflEachPart ? Last : At);
        Into.Calc->Totals.Add(Total->Disbursements);
        Result.Totals.Add(Total->Disbursements);
        // Counsel's fees among the fee's disbursements join those of the part, which must happen
        // before the assignments are counted for counsel's success fees below.
        AddCounselFees(Into.CounselFees, Total->Disbursements);
        Result.SuccessFees.push_back(std::move(Total));
        Result.Claims.push_back(std::move(FeeClaim));
    }

    // Counsel's success fees, each counsel's claimed part by part on the
    // counsel's inter-partes fees, printed by the counsel's location: in
    // each part on the part's fees; with the solicitor's success fee, in
    // the line of the fee of the parts assigned to it where the bill prints
    // that fee elsewhere than at each part (else in each part); at the end
    // of the bill on all its fees, in its last inter-partes part.
    size_t Assignments = 0;
    // The longest vector sets the count, and CounselFeesOf gives zero for the parts that fall
    // short of it.
    for (const TFeePart& P : Parts)
        Assignments = std::max(Assignments, P.CounselFees.size());
    for (size_t CA = 0; CA < Assignments; ++CA) {
        const TCounsel* C = B.CounselFromCA(int(CA));
        if (!C || C->SuccessFeePercentage().IsZero())
            continue;
        std::vector<TClaimPartBase> Bases;
        for (const TFeePart& P : Parts) {
            if (!P.IP)
                continue;
            TClaimPartBase Base;
            Base.PartIndex = P.Calc->PartIndex;
            Base.Rate = kr::SuccessFeeShareVatRate(BillVAT, C->SFVatRate(), PartVatRate(*P.Part));
            // Counsel's fees have no separate billed base, so the exact and the billed claim start
            // from the same amount.
            Base.Work = Base.BilledWork = CounselFeesOf(P, CA);
            Bases.push_back(Base);
        }
        TSuccessFeeClaim FeeClaim = kr::WorkSuccessFeeClaim(TClaimOf::Counsel, int(CA), C->SFLocation(),
                                                            C->SuccessFeePercentage(), false, Currency(), Bases);
        if (FeeClaim.Shares.empty())
            continue;
        const TSuccessFeeCounselLocation Location = C->SFLocation();
        const auto AddLine = [&FeeClaim](const std::vector<int>& Of, int StandsIn) {
            TClaimLine Line = FeeClaim.LineOf(Of, false, StandsIn);
            if (!Line.Parts.empty())
                FeeClaim.Lines.push_back(std::move(Line));
        };
        for (const TClaimShare& S : FeeClaim.Shares) {
            const TSuccessFee* SF = FeeAt(FeePartOf(S.PartIndex)->Calc->SuccessFee);
            // A part without a success fee has no line elsewhere that counsel's fee could join, so
            // it is treated like one whose fee is stated at each part.
            const bool WithFeeHere = !SF || SF->Location() == sflEachPart;
            if (Location == sfclEachPart || (Location == sfclSuccessFee && WithFeeHere))
                AddLine({S.PartIndex}, S.PartIndex);
        }
        for (int k = 0; Location == sfclSuccessFee && k < Fees->Count(); ++k) {
            const TSuccessFee* SF = FeeAt(k);
            // These are the shares that WithFeeHere left out above, so under sfclSuccessFee a
            // share goes into one line, either here or there, and not into both.
            if (!SF || SF->Location() == sflEachPart || FeeLinePart[size_t(k)] < 0)
                continue;
            std::vector<int> Of;
            for (const TClaimShare& S : FeeClaim.Shares)
                if (FeePartOf(S.PartIndex)->Calc->SuccessFee == k)
                    Of.push_back(S.PartIndex);
            // Counsel's fee stands where the solicitor's line does, even when that is a part
            // assigned to another fee, as can happen at the end of the bill.
            AddLine(Of, FeeLinePart[size_t(k)]);
        }
        if (Location == sfclEndoFBill && LastIP >= 0) {
            std::vector<int> All;
            for (const TClaimShare& S : FeeClaim.Shares)
                All.push_back(S.PartIndex);
            AddLine(All, Parts[size_t(LastIP)].Calc->PartIndex);
        }
        for (const TClaimLine& L : FeeClaim.Lines) {
            TCounselSuccessFeeTotal Total;
            Total.CounselAssignment = int(CA);
            Total.PartIndex = L.PartIndex;
            // Base, fee and VAT are taken from the billed side, and the totals get the same
            // figures, so IPNet and BilledIPNet agree on counsel's success fee.
            Total.Base = L.Billed.Base;
            Total.Fee = L.Billed.Fee;
            Total.VAT = L.Billed.VAT;
            Claim(L.PartIndex, &TTotals::CounselSuccessFeeNet, Total.Fee);
            Claim(L.PartIndex, &TTotals::CounselSuccessFeeVAT, Total.VAT);
            Result.CounselSuccessFees.push_back(Total);
        }
        // The claim is moved away last, because the loop above still reads its lines.
        Result.Claims.push_back(std::move(FeeClaim));
    }
}

// Choices 1, 2 and 3 give 50, 100 and -1. Any other number, negative ones included, gives 0, so no
// choice is refused.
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
