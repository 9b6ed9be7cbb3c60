// The totals of fixture bills against figures worked out by hand: the
// recoverability modes, VAT, advocacy, lump sums, counsel's fees and the
// success fees, and a walk that ends when a stop is asked for.

#include "core/calc/calchelpers.h"
#include "core/calc/totals/calctotals.h"
#include "core/calc/totals/tests/totalsfixture.h"
#include "core/work/tw.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

using namespace kr::test;

// Walks one bill with a run of its own, which has no stop flag and no layout, so the walk must
// finish and reads the items themselves. The run goes when the function returns, and with it the
// new amounts of a full walk: a test that needs those makes its own run. The check is an EXPECT
// because a fatal assertion cannot stand in a function that returns a value.
TCalcGroup Totals(const TBill& Bill, int Recoverability, bool Full = false)
{
    TCalcRun Run;
    TCalcGroup Group;
    EXPECT_TRUE(Group.Calculate({&Bill}, Full, Recoverability, Run));
    return Group;
}

// GoogleTest makes a new fixture object for each test, so the rates, VAT flags and assignments one
// test changes on the bill do not reach the next.
class Totals_ : public ::testing::Test
{
protected:
    TotalsBill F;
};

struct RecoverabilityCase
{
    const char* Name;
    // 0 counts work at 0, 50 and 100 % in full; 50 leaves out the work at 0 %; 100 keeps only the
    // wholly recoverable; -1 takes each amount at its own percentage. Another value, such as 7,
    // counts as 0 does. Inter-partes work whose own recoverability is -1 is left out in every
    // mode.
    int Mode;
    const char* IPNet;
    const char* IPVAT;
    // Minutes of the items that pass the filter. They are not scaled: mode -1 halves the money of
    // the 30-minute item but still counts its 30 minutes, and counts the 10 minutes of the item
    // that brings in no money.
    int64_t TimeIP;
};

class RecoverabilityModes : public ::testing::TestWithParam<RecoverabilityCase>
{
};

// One step: inter-partes work of 60 minutes (180.00) at 100 %, 30 minutes
// (90.00) at 50 %, 10 minutes (30.00) at 0 % and 20 minutes at -1; legal-aid
// work of 60 minutes (60.00) at -1.
TEST_P(RecoverabilityModes, FilterAndScaleTheInterPartesWork)
{
    const RecoverabilityCase& C = GetParam();
    TotalsBill F;
    TAttendanceList& L = *F.AddStep().Attendances();
    TotalsBill::AddWork(L, WAIP, 60, 100);
    TotalsBill::AddWork(L, WAIP, 30, 50);
    TotalsBill::AddWork(L, WAIP, 10, 0);
    TotalsBill::AddWork(L, WAIP, 20, -1);
    TotalsBill::AddWork(L, WACLS, 60, -1);

    TCalcGroup G = Totals(F.Bill, C.Mode);
    // The second argument tells counsel's work (true) from the solicitor's (false), as the last
    // argument of AddWork does.
    const TCalcItem* IP = G.Bill(0)->Part(0)->Step(0)->FindCalcItem(WAIP, false);
    const TCalcItem* LA = G.Bill(0)->Part(0)->Step(0)->FindCalcItem(WACLS, false);
    ASSERT_TRUE(IP && LA);
    EXPECT_EQ(IP->FProfitBasicIPNet, Money(C.IPNet));
    EXPECT_EQ(IP->FProfitBasicIPVAT, Money(C.IPVAT));
    EXPECT_EQ(IP->FTimeIP, C.TimeIP);
    // Legal aid is never filtered or scaled.
    EXPECT_EQ(LA->FProfitCoreCLSNet, Money("60"));
    EXPECT_EQ(LA->FProfitCoreCLSVat, Money("12"));
    EXPECT_EQ(LA->FTimeCLS, 60);
    const TTotals& T = G.Totals();
    EXPECT_EQ(T.IPNet(), Money(C.IPNet));
    EXPECT_EQ(T.CLSNet(), Money("60"));
    // The 72 is the legal-aid work with its VAT, 60.00 and 12.00, and is the same in every mode.
    EXPECT_EQ(T.Total(), Money(C.IPNet) + Money(C.IPVAT) + Money("72"));
}

// From the items of 180.00, 90.00 and 30.00: All is their sum, 300.00. Some drops the 30.00 and
// counts the 50 % item whole, 270.00. Scaled is 180.00 + 45.00 + 0.00 = 225.00. VAT is 20 % of
// each sum. The 20 minutes at -1 would add 60.00 if they were counted.
INSTANTIATE_TEST_SUITE_P(Totals, RecoverabilityModes,
                         ::testing::Values(RecoverabilityCase{"All", 0, "300", "60", 100},
                                           RecoverabilityCase{"Some", 50, "270", "54", 90},
                                           RecoverabilityCase{"Whole", 100, "180", "36", 60},
                                           RecoverabilityCase{"Scaled", -1, "225", "45", 100},
                                           RecoverabilityCase{"OtherValue", 7, "300", "60", 100}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(Totals_, ScalingHalvesToEven)
{
    TAttendanceList& L = *F.AddStep().Attendances();
    // Amounts carry four decimals, so half of an odd last digit is a tie. Rounding ties up would
    // give 5.0001 + 5.0002 = 10.0003 and cutting them off 5.0000 + 5.0001 = 10.0001; only ties to
    // even give 10.0002 item by item.
    TotalsBill::AddWork(L, WAIP, 0, 50, "10.0001");
    TotalsBill::AddWork(L, WAIP, 0, 50, "10.0003");
    F.Part->VAT()->SetEnabled(false);
    const TCalcGroup G = Totals(F.Bill, -1);
    const TCalcItem* IP = G.Bill(0)->Part(0)->Step(0)->FindCalcItem(WAIP, false);
    ASSERT_TRUE(IP);
    // 5.00005 goes down to 5.0000, 5.00015 up to 5.0002.
    EXPECT_EQ(IP->FLumpSumIPNet, Money("10.0002"));
}

// VAT counts only where both the bill's flag and the part's are on; either one off removes the VAT
// of work and disbursements alike. The part's rate bears on work alone: a disbursement brings its
// own VAT amount, so at a rate of 0 its 20.00 still counts.
struct VatCase
{
    const char* Name;
    bool BillVat;
    bool PartVat;
    const char* PartRate;
    const char* WorkVAT;
    const char* DisbVAT;
};

class VatFlags : public ::testing::TestWithParam<VatCase>
{
};

// Work of 180.00 and a disbursement of 100.00 with 20.00 VAT.
TEST_P(VatFlags, DecideWhichVatCounts)
{
    const VatCase& C = GetParam();
    TotalsBill F;
    TProceduralStep& S = F.AddStep();
    TotalsBill::AddWork(*S.Attendances(), WAIP, 60);
    TotalsBill::AddDisb(*S.Disbursements(), "100", "20");
    F.Part->VAT()->SetAmount(Money(C.PartRate));
    F.Part->VAT()->SetEnabled(C.PartVat);
    F.Bill.VAT()->SetEnabled(C.BillVat);
    const TCalcGroup G = Totals(F.Bill, 0);
    const TTotals& T = G.Totals();
    EXPECT_EQ(T.ProfitIPNet, Money("180"));
    EXPECT_EQ(T.ProfitIPVAT, Money(C.WorkVAT));
    EXPECT_EQ(T.DisbsIPNet, Money("100"));
    EXPECT_EQ(T.DisbsIPVAT, Money(C.DisbVAT));
}

INSTANTIATE_TEST_SUITE_P(Totals, VatFlags,
                         ::testing::Values(VatCase{"BillAndPart", true, true, "20", "36", "20"},
                                           VatCase{"BillOff", false, true, "20", "0", "0"},
                                           VatCase{"PartOff", true, false, "20", "0", "0"},
                                           VatCase{"PartRateZero", true, true, "0", "0", "20"}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(Totals_, AdvocacyStepsAndLumpSumsGoToTheirOwnFields)
{
    TAttendanceList& Hearing = *F.AddStep(stHearingWithoutCounsel).Attendances();
    TotalsBill::AddWork(Hearing, WACLS, 30);
    TotalsBill::AddWork(Hearing, WACLS, 0, 100, "25");
    TAttendanceList& WithCounsel = *F.AddStep(stHearingWithCounsel).Attendances();
    TotalsBill::AddWork(WithCounsel, WACLS, 30);
    TotalsBill::AddWork(WithCounsel, WACLS, 0, 100, "15");
    TotalsBill::AddWork(WithCounsel, WAIP, 0, 100, "40");

    TCalcGroup G = Totals(F.Bill, 0);
    // P and the items found below belong to G, so the group is held in a local for as long as they
    // are read.
    const TPartCalc& P = *G.Bill(0)->Part(0);
    const TCalcItem* Adv = P.Step(0)->FindCalcItem(WACLS, false);
    ASSERT_TRUE(Adv);
    EXPECT_EQ(Adv->FProfitAdvCLSNet, Money("30"));
    EXPECT_EQ(Adv->FProfitAdvCLSVat, Money("6"));
    EXPECT_EQ(Adv->FLumpSumAdvCLSNet, Money("25"));
    EXPECT_EQ(Adv->FLumpSumAdvCLSVat, Money("5"));
    EXPECT_EQ(Adv->FProfitCoreCLSNet, Currency());
    // Only the timed item gives minutes; the lump sum beside it adds money and no time.
    EXPECT_EQ(Adv->FTimeCLS, 30);
    // A hearing with counsel is not advocacy.
    const TCalcItem* Core = P.Step(1)->FindCalcItem(WACLS, false);
    ASSERT_TRUE(Core);
    EXPECT_EQ(Core->FProfitCoreCLSNet, Money("30"));
    EXPECT_EQ(Core->FLumpSumCoreCLSNet, Money("15"));
    EXPECT_EQ(Core->FProfitAdvCLSNet, Currency());
    const TCalcItem* IP = P.Step(1)->FindCalcItem(WAIP, false);
    ASSERT_TRUE(IP);
    EXPECT_EQ(IP->FLumpSumIPNet, Money("40"));
    EXPECT_EQ(IP->FLumpSumIPVAT, Money("8"));
    EXPECT_EQ(IP->FTimeIP, 0);
    // The legal-aid lump sums of both steps, 25.00 + 15.00. The inter-partes lump sum happens to
    // be 40.00 too, but is not in this figure.
    EXPECT_EQ(P.Totals.LumpSumCLSNet, Money("40"));
    EXPECT_EQ(P.Totals.ProfitAdvCLSNet, Money("30"));
    // 30.00 + 25.00 from the hearing without counsel and 30.00 + 15.00 from the one with counsel:
    // advocacy and core work, timed and lump sum, all come together here.
    EXPECT_EQ(G.Totals().CLSNet(), Money("100"));
    EXPECT_EQ(G.Totals().CLSVAT(), Money("20"));
}

TEST_F(Totals_, CounselsFeesAndSuccessFees)
{
    // Counsel's success fee 50 %; the solicitor's 25 % on the part.
    static_cast<TCounsel*>(F.Bill.Counsel()->ItemAt(CALeader))->SetSuccessFeePercentage(Money("50"));
    auto* SF = static_cast<TSuccessFee*>(F.Bill.SuccessFees()->Add(nullptr, -1));
    SF->SetPercentage(Money("25"));
    SF->SetVatRate(Money("20"));
    // The part refers to the success fee by its index in the bill's list, so the fee is added
    // first and then assigned.
    F.Part->SetSuccessFeeAssignment(0);

    TProceduralStep& S = F.AddStep();
    TAttendanceList& L = *S.Attendances();
    TotalsBill::AddWork(L, WAIP, 60);                                       // 180.00
    TotalsBill::AddWork(L, WAIP, 0, 100, "20");                             // lump sum
    TotalsBill::AddWork(L, CALeader, 0, 50, "1000", true);                 // leader, half recoverable
    TotalsBill::AddWork(L, CAJunior, 0, 100, "300", true);                 // junior, legal aid
    TDisbursement& Brief = TotalsBill::AddDisb(*F.Part->MiscDisbs(), "200", "40");
    // The link to counsel moves this disbursement among the leader's fees, and so into the base of
    // the leader's success fee. It belongs to the part and not to a step, so it shows in P.Work
    // below.
    Brief.SetCounselAssignmentIndex(CALeader);
    TDisbursement& Expert = TotalsBill::AddDisb(*S.Disbursements(), "100", "20");
    Expert.SetExpertFees(true);

    // Mode -1 is what halves the leader's 1000.00; the other items are at 100 % and come through
    // whole.
    TCalcGroup G = Totals(F.Bill, -1);
    const TBillCalc& B = *G.Bill(0);
    const TPartCalc& P = *B.Part(0);
    const TCalcItem* Leader = P.Step(0)->FindCalcItem(CALeader, true);
    const TCalcItem* Junior = P.Step(0)->FindCalcItem(CAJunior, true);
    ASSERT_TRUE(Leader && Junior);
    EXPECT_EQ(Leader->CounselLeaderIPNet(), Money("500"));
    EXPECT_EQ(Leader->CounselLeaderIPVAT(), Money("100"));
    EXPECT_EQ(Junior->CounselJuniorCLSNet(), Money("300"));
    EXPECT_EQ(Junior->CounselJuniorCLSVAT(), Money("60"));
    // CounselSF gives the amount a success fee is worked on, not the fee itself. The junior's
    // 300.00 is legal aid and adds nothing to such a base.
    EXPECT_EQ(P.Step(0)->CounselSF(CALeader), Money("500"));
    EXPECT_EQ(P.Step(0)->CounselSF(CAJunior), Currency());
    EXPECT_EQ(P.Step(0)->DisbsExpertIPNet(), Money("100"));
    EXPECT_EQ(P.Work.CounselLeaderIPNet(), Money("200"));
    EXPECT_EQ(P.Work.CounselSF(CALeader), Money("200"));

    // One entry gathers the leader's fees from the step and from the part: 500.00 + 200.00 =
    // 700.00, and 50 % of that is 350.00. The junior has no entry.
    ASSERT_EQ(B.CounselSuccessFees.size(), 1u);
    EXPECT_EQ(B.CounselSuccessFees[0].Base, Money("700"));
    EXPECT_EQ(B.CounselSuccessFees[0].Fee, Money("350"));
    // "As Part": at the part's 20 %.
    EXPECT_EQ(B.CounselSuccessFees[0].VAT, Money("70"));
    EXPECT_EQ(B.CounselSuccessFees[0].PartIndex, 0);
    ASSERT_EQ(B.SuccessFees.size(), 1u);
    // The solicitor's base is the timed work and the lump sum, 180.00 + 20.00. Counsel's and the
    // expert's fees stay out of it, and 25 % gives 50.00.
    EXPECT_EQ(B.SuccessFees[0]->Profit, Money("200"));
    EXPECT_EQ(B.SuccessFees[0]->Fee, Money("50"));
    EXPECT_EQ(B.SuccessFees[0]->VAT, Money("10"));
    // 180 + 20 profit, 500 + 200 counsel, 100 expert, 50 + 350 success fees.
    EXPECT_EQ(B.Totals.IPNet(), Money("1400"));
    EXPECT_EQ(B.Totals.IPVAT(), Money("36") + Money("4") + Money("140") + Money("20") + Money("10") + Money("70"));
    // The part claims both fees.
    EXPECT_EQ(P.Totals.IPNet(), B.Totals.IPNet());
    EXPECT_EQ(P.Totals.IPVAT(), B.Totals.IPVAT());
    EXPECT_EQ(B.Totals.CLSNet(), Money("300"));
}

TEST_F(Totals_, TotalsByPartyAndUnassignedWork)
{
    // Adding a party to the bill gives the part a party work to match. The count is asserted
    // before the first entry is taken, so that a failure stops the test there.
    auto* Party = F.Bill.PartyList()->Add(nullptr, -1);
    ASSERT_NE(Party, nullptr);
    ASSERT_EQ(F.Part->PartyWork()->Count(), 1);
    auto* PW = static_cast<TPartyWork*>(F.Part->PartyWork()->ItemAt(0));
    TotalsBill::AddWork(*PW->Attendances(), WAIP, 30);
    TotalsBill::AddWork(*PW->Attendances(), 7, 30); // no such assignment
    TCalcGroup G = Totals(F.Bill, 0);
    EXPECT_EQ(G.Bill(0)->PartyTotals(0).ProfitIPNet, Money("90"));
    // There is one party work only, and an index past it answers with zero totals.
    EXPECT_EQ(G.Bill(0)->PartyTotals(1).Net(), Currency());
    // The 30 minutes under assignment 7 are left out of the bill's totals as well, not only out of
    // the party's.
    EXPECT_EQ(G.Totals().Net(), Money("90"));
}

TEST_F(Totals_, AFullRecalculationLeavesTheStoringToTheRun)
{
    TAttendanceList& L = *F.AddStep().Attendances();
    TAttendance& A = TotalsBill::AddWork(L, WAIP, 60);
    ASSERT_EQ(A.RawAmount(), Money("180"));
    // The rate changes behind the stored amount.
    auto* R = static_cast<TRates*>(F.Part->Rates()->ItemAt(0));
    R->Preparation()->SetAmount(Money("240"));
    // Puts the stored amount back to what the old rate gave, whatever the change of rate did to
    // it, so that the item is surely out of date before the walk.
    A.StoreCalculatedAmount(Money("180"));

    TCalcRun Run;
    TCalcGroup G;
    ASSERT_TRUE(G.Calculate({&F.Bill}, true, 0, Run));
    EXPECT_EQ(G.Totals().ProfitIPNet, Money("240"));
    // The walk counts 240.00 in its totals but does not write to the item. The run lists the item
    // with its new amount, and storing it is left to the caller.
    EXPECT_EQ(A.RawAmount(), Money("180"));
    ASSERT_EQ(Run.NewAmounts().size(), 1u);
    EXPECT_EQ(Run.NewAmounts()[0].Item, &A);
    EXPECT_EQ(Run.NewAmounts()[0].Amount, Money("240"));
    // A partial calculation takes the stored amount as it is.
    EXPECT_EQ(Totals(F.Bill, 0).Totals().ProfitIPNet, Money("180"));
}

TEST_F(Totals_, AStopEndsTheWalkAtTheNextItem)
{
    TAttendanceList& L = *F.AddStep().Attendances();
    for (int i = 0; i < 5; ++i)
        TotalsBill::AddWork(L, WAIP, 10);
    std::atomic<bool> Stop{false};
    // The run is given the address of the flag, so the flag is declared first and outlives it.
    TCalcRun Run(&Stop);
    int Checks = 0;
    // Checks come before the bill, the part, the step and each item: the
    // stop arrives while the second item is added, and the walk ends before
    // the third.
    Run.SetCheckHook([&] {
        // Checks 1 to 3 are those of the bill, the part and the step, 4 and 5 those of the first
        // two items, so the sixth is the third item's.
        if (++Checks == 6)
            Stop = true;
    });
    TCalcGroup G;
    EXPECT_FALSE(G.Calculate({&F.Bill}, false, 0, Run));
    EXPECT_FALSE(G.Complete());
    // A stopped walk keeps what it had added: two items of 10 minutes. Complete() is how a reader
    // tells such figures from whole ones.
    const TCalcItem* IP = G.Bill(0)->Part(0)->Step(0)->FindCalcItem(WAIP, false);
    ASSERT_TRUE(IP);
    EXPECT_EQ(IP->FTimeIP, 20);
}

// A hearing's legal-aid work (30 minutes, 30.00) and a lump sum (25.00) in
// a part of each nature: a scheme claim switched on takes the place of the
// hearing's work only where the part's nature allows the scheme, and the
// work counts again once the claim is off.
TEST_F(Totals_, ASchemeClaimTakesThePlaceOfTheHearingsWork)
{
    TProceduralStep& Hearing = F.AddStep(stHearingWithoutCounsel);
    TAttendance& Timed = TotalsBill::AddWork(*Hearing.Attendances(), WACLS, 30);
    TotalsBill::AddWork(*Hearing.Attendances(), WACLS, 0, 100, "25");
    // Work in a step without a claim, 60.00, which counts in both states. With the claim off the
    // sum is 30.00 + 25.00 + 60.00 = 115.00; with it on, only this 60.00 is left.
    TAttendanceList& Other = *F.AddStep().Attendances();
    TotalsBill::AddWork(Other, WACLS, 60);

    struct Case
    {
        uint8_t Nature;
        bool SchemeApplies;
    };
    const Case Cases[] = {{0, false}, {1, false}, {2, true}, {3, true}, {4, true},
                          {5, true},  {6, true},  {7, false}, {8, false}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(int(C.Nature));
        F.Part->StoreNatureOfProceedings(C.Nature);
        // All cases share one bill, so each first switches off the claim the case before it
        // switched on. The check that follows thus also shows that the work counts again.
        Hearing.FAS()->SetFASEnabled(false);
        EXPECT_FALSE(Timed.Excluded());
        EXPECT_EQ(Totals(F.Bill, 0).Totals().CLSNet(), Money("115"));

        Hearing.FAS()->SetFASEnabled(true);
        // For a nature that does not allow the scheme the getter still answers false after the
        // claim is switched on, and the work stays in.
        EXPECT_EQ(Hearing.FAS()->GetFASEnabled(), C.SchemeApplies);
        EXPECT_EQ(Timed.Excluded(), C.SchemeApplies);
        TCalcGroup G = Totals(F.Bill, 0);
        EXPECT_EQ(G.Totals().CLSNet(), Money(C.SchemeApplies ? "60" : "115"));
        // Only the timed 30.00 is in this field; the hearing's 25.00 is a lump sum and has its
        // own.
        EXPECT_EQ(G.Bill(0)->Part(0)->Totals.ProfitAdvCLSNet, Money(C.SchemeApplies ? "0" : "30"));
    }
}

// The part's travelling and waiting counts with its other work of the part:
// an hour of inter-partes travel (180.00) and a legal-aid lump sum (25.00).
TEST_F(Totals_, TravellingAndWaitingCountsWithThePartsWork)
{
    auto* TW = dynamic_cast<TTW*>(F.Part->TWHolder());
    ASSERT_NE(TW, nullptr);
    TotalsBill::AddWork(*TW->Attendances(), WAIP, 60);
    TotalsBill::AddWork(*TW->Attendances(), WACLS, 0, 100, "25");
    TotalsBill::AddWork(*F.AddStep().Attendances(), WAIP, 30);

    TCalcGroup G = Totals(F.Bill, 0);
    const TPartCalc& P = *G.Bill(0)->Part(0);
    // Travelling and waiting is found under the part's own work, apart from its steps, so the hour
    // here does not mix with the step's 30 minutes. The bill's total brings both together: 180.00
    // + 90.00 = 270.00.
    const TCalcItem* IP = P.Work.FindCalcItem(WAIP, false);
    ASSERT_TRUE(IP);
    EXPECT_EQ(IP->FTimeIP, 60);
    EXPECT_EQ(P.Work.FindCalcItem(WACLS, false)->FLumpSumCoreCLSNet, Money("25"));
    EXPECT_EQ(P.Step(0)->FindCalcItem(WAIP, false)->FTimeIP, 30);
    EXPECT_EQ(G.Totals().ProfitIPNet, Money("270"));
    EXPECT_EQ(G.Totals().CLSNet(), Money("25"));
}

TEST(CalcHelpers, NaturesAndLists)
{
    // Natures 2 to 6 allow the scheme, the same range as in the table of the scheme claim test
    // above. The number is printed as an int because a uint8_t would print as a character.
    for (uint8_t N = 0; N < 9; ++N)
        EXPECT_EQ(IsFASPartType(N), N >= 2 && N <= 6) << int(N);
    EXPECT_TRUE(IsPartyWorkStandardList(dtPartyWorkStandardTCs));
    EXPECT_TRUE(IsPartyWorkStandardList(dtPartyWorkStandardLIs));
    EXPECT_FALSE(IsPartyWorkStandardList(dtBillPartyStandardTCs));
    EXPECT_FALSE(IsPartyWorkStandardList(dtPartyWorkAtts));
    // Turns the position of a choice into the mode Calculate takes: the four modes that the
    // recoverability cases above work through.
    EXPECT_EQ(RecoverabilityModeFromChoice(0), 0);
    EXPECT_EQ(RecoverabilityModeFromChoice(1), 50);
    EXPECT_EQ(RecoverabilityModeFromChoice(2), 100);
    EXPECT_EQ(RecoverabilityModeFromChoice(3), -1);
}

// The figures a bill of costs prints beside the exact ones: the bill rounds
// each line, or each summary line of a category and rate class, to the
// penny, charges VAT on each of its rows rounded to the penny, and counts
// counsel's attendances among its profit costs. At 200.00 an hour, 35
// minutes come to 116.6667.
enum TBilledPlace { bpStep, bpPartyWork, bpDocuments, bpTravel };

struct TBilledWork
{
    TBilledPlace Place;
    int Assignment;
    int32_t Minutes;
    // Null for timed work, whose amount comes from the minutes and the rate.
    const char* LumpSum = nullptr;
    bool Counsel = false;
};

struct TBilledCase
{
    const char* Name;
    std::vector<TBilledWork> Work;
    bool AllThroughSummary; // the bill's claims: every row through summary lines, else a new bill's
    const char* ProfitIP;
    const char* ProfitIPVAT;
    const char* ProfitCLS;
    const char* Net; // inter partes and legal aid
};

const TBilledCase BilledCases[] = {
    {"a step's lines are rounded one by one",
     {{bpStep, WAIP, 35}, {bpStep, WAIP, 35}, {bpStep, WAIP, 35}}, false, "350.01", "70.00", "0", "350.01"},
    {"a party's work is one summary line of a category and rate class",
     {{bpPartyWork, WAIP, 35}, {bpPartyWork, WAIP, 35}, {bpPartyWork, WAIP, 35}}, false, "350.00", "70.00", "0",
     "350.00"},
    {"a bill that claims its steps through summary lines",
     {{bpStep, WAIP, 35}, {bpStep, WAIP, 35}, {bpStep, WAIP, 35}}, true, "350.00", "70.00", "0", "350.00"},
    {"legal aid has summary lines of its own",
     {{bpPartyWork, WAIP, 35}, {bpPartyWork, WACLS, 35}, {bpPartyWork, WACLS, 35}}, false, "116.67", "23.33",
     "70.00", "186.67"},
    {"documents and travelling are rows of their own, each with its VAT",
     {{bpDocuments, WAIP, 35}, {bpTravel, WAIP, 35}}, false, "233.34", "46.66", "0", "233.34"},
    {"lump sums are rounded as lines",
     {{bpStep, WAIP, 0, "10.005"}, {bpStep, WAIP, 0, "10.005"}}, false, "20.02", "4.00", "0", "20.02"},
    {"counsel's attendances are profit costs as they are",
     {{bpStep, CALeader, 0, "100.0050", true}}, false, "100.0050", "20.00", "0", "100.0050"},
};

class BilledFigures : public ::testing::TestWithParam<TBilledCase>
{
};

TEST_P(BilledFigures, AreThoseTheBillPrints)
{
    const TBilledCase& C = GetParam();
    TotalsBill F;
    // Sets the inter-partes rate only. Legal aid stays at 60.00 an hour, so its two items of 35
    // minutes come to 70.00.
    F.SetRate(0, "200");
    // The part has a party work to fill only once the bill has a party.
    F.Bill.PartyList()->Add(nullptr, -1);
    auto* PW = static_cast<TPartyWork*>(F.Part->PartyWork()->ItemAt(0));
    TAttendanceList* Step = F.AddStep().Attendances();
    auto* TW = dynamic_cast<TTW*>(F.Part->TWHolder());
    ASSERT_TRUE(PW && TW);
    for (const TBilledWork& W : C.Work) {
        // Indexed by TBilledPlace, so the lists must stand in the order of its enumerators.
        TAttendanceList* Lists[] = {Step, PW->Attendances(), F.Part->Documents(), TW->Attendances()};
        TotalsBill::AddWork(*Lists[W.Place], W.Assignment, W.Minutes, 100, W.LumpSum, W.Counsel);
    }
    TCalcRun Run;
    TCalcGroup G;
    // Left empty, the claims are a new bill's: steps line by line, a party's work through summary
    // lines. The function set below sends every row through summary lines instead.
    TBilledClaims Claims;
    if (C.AllThroughSummary)
        Claims = [](const TBill&, TkrDataType, TPartyPosition) { return true; };
    ASSERT_TRUE(G.Calculate({&F.Bill}, false, 0, Run, Claims));
    const TTotals& T = G.Bill(0)->Part(0)->Totals;
    EXPECT_EQ(T.BilledProfitIP, Money(C.ProfitIP));
    EXPECT_EQ(T.BilledProfitIPVAT, Money(C.ProfitIPVAT));
    EXPECT_EQ(T.BilledProfitCLS, Money(C.ProfitCLS));
    EXPECT_EQ(T.BilledNet(), Money(C.Net));
    // The bill's total is its rows' sum: the part's is the bill's.
    EXPECT_EQ(G.Bill(0)->Totals.BilledTotal(), T.BilledTotal());
}

// GoogleTest takes only letters, digits and underscores in a parameter's name, so each other
// character of the sentence becomes an underscore: "a step's lines" gives "a_step_s_lines". The
// names must still differ after that. The cast is there because isalnum is undefined for a
// negative char.
INSTANTIATE_TEST_SUITE_P(Totals, BilledFigures, ::testing::ValuesIn(BilledCases),
                         [](const auto& Info) {
                             std::string Name;
                             for (const char* c = Info.param.Name; *c; ++c)
                                 Name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return Name;
                         });

} // namespace
