// The figures of one party over every part, the totals of the gathered
// party lists, the parts offered in pick lists, the has-work answers of the
// bill, its parts and steps, the hearings of the chosen parts, and the walks
// that exclude estimated work, mark disbursements assessed as drawn and sum
// assessed counsel's fees.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/model/category.h"
#include "core/model/party.h"
#include "core/model/workhub.h"
#include "core/work/attendanceui.h"
#include "core/work/attendance.h"
#include "core/work/costs.h"
#include "core/work/counsel.h"
#include "core/work/disbcalc.h"
#include "core/work/disbui.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/partywork.h"
#include "core/work/successfee.h"
#include "core/work/summaryassessment.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <thread>

namespace {

// Counts the claim refreshes the bill asks for.
class BillFiguresDisbUI : public TDisbUIService
{
public:
    // Keeps the bill of each request in order, so a test can check both how often a refresh was
    // asked for and for which bill.
    void UpdateAssDisbs(TKRWork* Bill) override { Refreshed.push_back(Bill); }
    std::vector<TKRWork*> Refreshed;
};

// The gathered party lists show the party at this position.
class BillFiguresCurrent : public TBillListsCurrent
{
public:
    TPart* CurrentPart() const override { return nullptr; }
    // With no current part or party work to offer, this position is what selects the party, so
    // TotalsOfTheGatheredPartyLists records its work under party 0.
    int PartyWorkIndex() const override { return 0; }
    TPartyWork* CurrentPartyWork() const override { return nullptr; }
};

// Gives each test a staffed bill with two parties and three parts. A party's position in the bill
// is also its position in every part: PartyWorkAt(0) is the Claimant's work and PartyWorkAt(1) the
// Defendant's. The services registered in SetUp point to members of this fixture and are withdrawn
// in TearDown.
class BillFigures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterBillClasses();
        Staff(Bill);
        for (const char* Name : {"Claimant", "Defendant"})
            static_cast<TParty*>(Bill.Parties()->Add(nullptr, -1))->SetDescription(QString::fromLatin1(Name));
        for (int i = 0; i < 3; ++i)
            Parts[i] = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        // The service that was installed before is kept, because TearDown has to put it back.
        Previous = InstallDisbUIService(&DisbHub);
        kr::SetBillListsCurrent(&Current);
    }
    // Runs before the members are destroyed, so no global pointer is left to Current or DisbHub
    // once the fixture is gone.
    void TearDown() override
    {
        kr::SetBillListsCurrent(nullptr);
        InstallDisbUIService(Previous);
    }

    // Work counts only when it is assigned to a fee earner of a category.
    static void Staff(TBill& B)
    {
        // The helpers refer to staff by fixed index, so this is meant for a bill without any: the
        // category and the fee earner must both land at position 0.
        static_cast<TCategory*>(B.Categories()->Add(nullptr, -1))->SetDescription(QStringLiteral("Partner"));
        auto* FE = static_cast<TFeeEarner*>(B.FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(QStringLiteral("Ann Hill"));
        FE->SetCategoryIndex(0);
    }
    // Adds timed work for the first fee earner, so the bill must have been through Staff. The
    // reference is to the item held by the list and is good until the item is deleted.
    static TAttendance& Att(TkrList* List, int32_t Minutes, const char* Description = "Work")
    {
        auto* A = static_cast<TAttendance*>(List->Add(nullptr, -1));
        A->SetWorkAssignmentIndex(0);
        A->SetDescription(QString::fromLatin1(Description));
        A->SetTime(Minutes);
        return *A;
    }
    // A new part of B (staffed) with an inter-partes attendance and one of
    // Bob Lee, a fee earner of a legal-aid category.
    struct TMixedPart
    {
        TPart* Part;
        TAttendance* IP;
        TAttendance* Aided;
    };
    // Needs a bill without staff. Staff fills index 0 of both lists, so the legal-aid category and
    // Bob Lee each get index 1, the number used below for his category and for the work. In a bill
    // already staffed those indices would pick other entries and both items could have the same
    // funding.
    static TMixedPart MixedPart(TBill& B)
    {
        Staff(B);
        auto* LA = static_cast<TCategory*>(B.Categories()->Add(nullptr, -1));
        LA->SetDescription(QStringLiteral("Legal aid partner"));
        LA->SetCLS(true);
        auto* Bob = static_cast<TFeeEarner*>(B.FeeEarners()->Add(nullptr, -1));
        Bob->SetDescription(QStringLiteral("Bob Lee"));
        Bob->SetCategoryIndex(1);
        auto* Part = static_cast<TPart*>(B.Parts()->Add(nullptr, -1));
        TAttendance& IP = Att(Part->Documents(), 30, "Inter partes");
        TAttendance& Aided = Att(Part->Documents(), 30, "Legal aid");
        // Att has just assigned the item to the first fee earner; moving it to Bob Lee is what
        // makes it legal-aid work.
        Aided.SetWorkAssignmentIndex(1);
        return {Part, &IP, &Aided};
    }
    // For routine letters, calls and emails SetTime takes the number of items, not minutes: counts
    // of 3 and 2 are later reported as "5" letters.
    static TAttendance& Routine(TAttendanceList* List, TRateClass Kind, int32_t Count)
    {
        auto* A = static_cast<TAttendance*>(List->Add(nullptr, -1));
        A->SetWorkAssignmentIndex(0);
        A->SetRateClass(Kind);
        A->SetTime(Count);
        return *A;
    }
    // Inter partes unless CLS is passed as true.
    static TDisbursement& Disb(TkrList* List, int Pounds, bool CLS = false)
    {
        auto* D = static_cast<TDisbursement*>(List->Add(nullptr, -1));
        D->SetAmount(Currency::FromPounds(Pounds));
        D->SetCLS(CLS);
        return *D;
    }
    // An empty Date leaves the step's date untouched. Dates are written day first, as in
    // "12/03/2019".
    static TProceduralStep& Step(TPart& Part, TStepType Type, const char* Date = "", const char* Text = "")
    {
        auto* S = static_cast<TProceduralStep*>(Part.ProceduralSteps()->Add(nullptr, -1));
        S->SetProcType(Type);
        if (*Date)
            S->SetDate(QString::fromLatin1(Date));
        S->SetDescription(QString::fromLatin1(Text));
        return *S;
    }

    // Declared ahead of Bill, so the application is constructed before the bill and destroyed
    // after it.
    TTestKarvell App;
    TScriptedPrompt Prompts;
    BillFiguresCurrent Current;
    BillFiguresDisbUI DisbHub;
    TDisbUIService* Previous = nullptr;
    TBill Bill;
    // Borrowed from Bill.Parts() and filled in SetUp, in list order.
    TPart* Parts[3] = {};
};

TEST_F(BillFigures, APartysFiguresOverEveryPart)
{
    // Work goes to the second party in the first and third parts; the second part has none, so the
    // sums must also pass over an empty entry.
    TPartyWork& A = *Parts[0]->PartyWorkAt(1);
    TPartyWork& C = *Parts[2]->PartyWorkAt(1);
    Att(A.Attendances(), 90);
    Att(C.Attendances(), 35);
    Att(A.Preparation(), 60);
    Att(C.LongTelephoneCalls(), 6);
    Routine(A.StandardLetters(), rcLO, 3);
    Routine(C.StandardLetters(), rcLO, 2);
    Routine(C.StandardTelephoneCalls(), rcTC, 4);
    Disb(A.Disbursements(), 100);
    Disb(C.Disbursements(), 20).SetVAT(Currency::FromPounds(4));
    // The first party's work is not counted for the second.
    Att(Parts[0]->PartyWorkAt(0)->Attendances(), 600);

    struct Case
    {
        QString (TBill::*Figure)(int) const;
        const char* Second;
    };
    // The figures add up both parts. Attendances of 90 and 35 minutes make 125, shown as "2:05"; 3
    // and 2 letters make "5"; disbursements of 100 and 20 pounds make "120.00", with the VAT of 4
    // in brackets. A figure without any work still reads "0:00" or "0".
    const Case Cases[] = {
        {&TBill::PartyAttendanceTime, "2:05"}, {&TBill::PartyPrepTime, "1:00"},
        {&TBill::PartyLongTCTime, "0:06"},     {&TBill::PartyLongLOTime, "0:00"},
        {&TBill::PartyLO, "5"},                {&TBill::PartyTC, "4"},
        {&TBill::PartyEmail, "0"},             {&TBill::PartyDisbs, "120.00 (4.00)"},
    };
    for (const Case& Row : Cases)
        EXPECT_EQ((Bill.*Row.Figure)(1), QString::fromLatin1(Row.Second)) << Row.Second;
    // The 600 minutes given to the first party, which would have raised the second party's "2:05"
    // if positions were mixed up.
    EXPECT_EQ(Bill.PartyAttendanceTime(0), "10:00");
    // A position no part has gives the empty figures.
    EXPECT_EQ(Bill.PartyAttendanceTime(7), "0:00");
    EXPECT_EQ(Bill.PartyrLO(7), "0");
    EXPECT_EQ(Bill.PartyDisbs(7), "0.00 (0.00)");
}

// The party-work row of the work-for-all-parts view shows the bill's
// figures for its position.
class BillFiguresWorkHub final : public TWorkUIService
{
public:
    TKRWork* CurrentBill() const override { return Bill; }
    TKRWork* Bill = nullptr;
};

TEST_F(BillFigures, TheAllPartsRowShowsTheBillsFigures)
{
    BillFiguresWorkHub Hub;
    Hub.Bill = &Bill;
    // The hub tells the row which bill is current, so it is installed before the all-parts view is
    // switched on.
    TWorkUIService* Before = InstallWorkUIService(&Hub);
    AttsUI->SetWorkForAllParts(true);
    // A row of the third part, whose own long emails take 25 minutes. The figure it must show is
    // 45, because the first part adds 20.
    TPartyWork& PW = *Parts[2]->PartyWorkAt(1);
    Att(Parts[0]->PartyWorkAt(1)->LongEmails(), 20);
    Att(PW.LongEmails(), 25);
    Routine(PW.StandardEmails(), rcEmail, 3);
    // This amount belongs to the second part, so the row asked below shows money that its own part
    // does not hold.
    Disb(Parts[1]->PartyWorkAt(1)->Disbursements(), 30).SetVAT(Currency::FromPounds(6));
    const std::pair<TkrGridCol, QString (TBill::*)(int) const> Columns[] = {
        {cgcAtts, &TBill::PartyAttendanceTime}, {cgcLongEOs, &TBill::PartyLongEOTime},
        {cgcPartyWorkEmail, &TBill::PartyEmail}, {cgcDisbs, &TBill::PartyDisbs},
    };
    for (const auto& [Column, Figure] : Columns)
        EXPECT_EQ(PW.DataString(Column, false, false), (Bill.*Figure)(1)) << Column;
    // Fixed values as well, because the comparisons above would also hold if row and bill were
    // wrong in the same way.
    EXPECT_EQ(Bill.PartyLongEOTime(1), "0:45");
    EXPECT_EQ(Bill.PartyDisbs(1), "30.00 (6.00)");
    // The view switch and the hub are global and the hub is a local object, so both are put back
    // before the test ends. The checks above are EXPECTs, which let the test run on to this point
    // after a failure.
    AttsUI->SetWorkForAllParts(false);
    InstallWorkUIService(Before);
}

TEST_F(BillFigures, TotalsOfTheGatheredPartyLists)
{
    Att(Parts[0]->PartyWorkAt(0)->Attendances(), 45);
    Att(Parts[1]->PartyWorkAt(0)->Attendances(), 45);
    // The totals are read from the gathered lists, so these have to be filled after the work is
    // added and before a total is asked for. Two attendances of 45 minutes give the 1:30 below.
    Bill.FillAllBillPWLists(true);
    EXPECT_EQ(Bill.AllPartsTotalRecordedStr(dtPartyWorkAtts), Bill.BillPartyAttsList()->TotalRecordedStr(true));
    EXPECT_TRUE(Bill.AllPartsTotalRecordedStr(dtPartyWorkAtts).startsWith("1:30"));
    EXPECT_EQ(Bill.AllPartsTotalRecordedStr(dtPartyWorkTC),
              Bill.BillPartyStandardTCsList()->TotalRoutineRecordedStr(true));
    EXPECT_EQ(Bill.AllPartsTotalRecordedStr(dtPartyWorkDisbs), Bill.BillPartyDisbsList()->CombinedAmountStr());
    // Kinds without a total of their own answer with an empty string, not with a zero.
    for (TkrDataType Other : {dtPartyWorkLongRLOs, dtDocuments, dtParts})
        EXPECT_EQ(Bill.AllPartsTotalRecordedStr(Other), QString()) << Other;
}

TEST_F(BillFigures, PartsForPickLists)
{
    Parts[0]->SetDescription(QStringLiteral("Pre-action"));
    // A line that is already there shows that GetPartsValues appends and does not clear the list.
    QList<std::pair<QString, TPart*>> Lines{{QStringLiteral("kept"), nullptr}};
    Bill.GetPartsValues(Lines, true);
    Bill.GetPartsValues(Lines, false);
    // One kept line and three parts from each of two calls make 7. It is an ASSERT because the
    // lines below read up to index 6.
    ASSERT_EQ(Lines.size(), 7);
    EXPECT_EQ(Lines[0].first, "kept");
    EXPECT_EQ(Lines[1].first, "Part 1: Pre-action");
    EXPECT_EQ(Lines[1].second, Parts[0]);
    // Index 5 is the second part in the second call's lines. It has no description, so the text
    // ends after the number, without a colon.
    EXPECT_EQ(Lines[5].first, "Part 2");
    EXPECT_EQ(Lines[6].second, Parts[2]);
}

TEST_F(BillFigures, WhichWorkTheBillHas)
{
    using Parts3 = std::array<TPart*, 3>;
    struct Case
    {
        const char* Name;
        // Make changes a new bill and Ask puts the question to it. Where a row must also rule
        // something out, Ask joins both answers: the excluded step is no work for HasWork(true),
        // which counts exported work, but is work for HasWork(false).
        std::function<void(TBill&, const Parts3&)> Make;
        std::function<bool(const TBill&)> Ask;
    };
    const Case Cases[] = {
        {"a step is work", [](TBill&, const Parts3& P) { Step(*P[1], stOtherAttendance); },
         [](const TBill& B) { return B.HasWork(false); }},
        {"an excluded step is not exported work",
         [](TBill&, const Parts3& P) { Step(*P[1], stOtherAttendance).SetExcluded(true); },
         [](const TBill& B) { return !B.HasWork(true) && B.HasWork(false); }},
        {"travelling and waiting is work done", [](TBill&, const Parts3& P) { Att(P[2]->TWAttendances(), 30); },
         [](const TBill& B) { return B.HasWork(true); }},
        {"a lump sum in the costs attendances",
         [](TBill&, const Parts3& P) { Att(P[2]->Costs()->Attendances(), 0).SetLumpSum(Currency::FromPounds(50)); },
         [](const TBill& B) { return B.HasLumpSums(); }},
        {"a lump sum in a step",
         [](TBill&, const Parts3& P) {
             // Zero minutes leave the lump sum as the one thing that can be found in this
             // attendance.
             Att(Step(*P[0], stOtherAttendance).Attendances(), 0).SetLumpSum(Currency::FromPounds(5));
         },
         [](const TBill& B) { return B.HasLumpSums(); }},
        {"no lump sums among timed work", [](TBill&, const Parts3& P) { Att(P[0]->Documents(), 30); },
         [](const TBill& B) { return !B.HasLumpSums() && B.HasWork(true); }},
        {"a family scheme part", [](TBill&, const Parts3& P) { P[1]->StoreNatureOfProceedings(6); },
         [](const TBill& B) { return B.HasFamilyAspects(); }},
        {"neither the older care scheme nor private law",
         [](TBill&, const Parts3& P) {
             // Two parts carry the two natures, so one row covers both: if either counted as a
             // family scheme, the answer would be true and the row would fail.
             P[0]->StoreNatureOfProceedings(1);
             P[1]->StoreNatureOfProceedings(7);
         },
         [](const TBill& B) { return !B.HasFamilyAspects(); }},
        {"a variation part", [](TBill&, const Parts3& P) { P[2]->Options()->SetPartWorkType(pwtVariation); },
         [](const TBill& B) { return B.HasVariationPart(); }},
        {"counsel with a success fee",
         [](TBill& B, const Parts3&) {
             // The percentage is held in a Currency, so FromPounds(50) stands for 50 per cent
             // here.
             static_cast<TCounsel*>(B.Counsel()->Add(nullptr, -1))->SetSuccessFeePercentage(Currency::FromPounds(50));
         },
         [](const TBill& B) { return B.HasSuccessFees(); }},
        {"a party placed after the documents",
         [](TBill& B, const Parts3&) {
             static_cast<TParty*>(B.Parties()->GetItem(1))->SetPartyPosition(ppAfterDocuments);
         },
         [](const TBill& B) { return B.HasPartyPosition(ppAfterDocuments) && !B.HasPartyPosition(ppAfterTW); }},
    };
    for (const Case& Row : Cases) {
        // What Make does is not undone, so each row gets its own bill.
        TBill B;
        Staff(B);
        B.Parties()->Add(nullptr, -1);
        B.Parties()->Add(nullptr, -1);
        Parts3 P{};
        for (auto*& Part : P)
            Part = static_cast<TPart*>(B.Parts()->Add(nullptr, -1));
        // Asked before Make runs: staff, parties and empty parts alone must answer no to
        // everything, so a later yes comes from the row's own change.
        EXPECT_FALSE(B.HasWork(false) || B.HasLumpSums() || B.HasFamilyAspects() || B.HasVariationPart()
                     || B.HasSuccessFees() || B.HasPartyPosition(ppAfterDocuments))
            << Row.Name;
        Row.Make(B, P);
        EXPECT_TRUE(Row.Ask(B)) << Row.Name;
    }
}

TEST_F(BillFigures, PartyWorkByNameAndPosition)
{
    auto* Claimant = static_cast<TParty*>(Bill.Parties()->GetItem(0));
    auto* Defendant = static_cast<TParty*>(Bill.Parties()->GetItem(1));
    Att(Parts[1]->PartyWorkAt(1)->Attendances(), 30);
    EXPECT_TRUE(Parts[1]->PartyHasWork(1, true, false));
    EXPECT_FALSE(Parts[1]->PartyHasWork(0, false, false));
    // A position beyond the parties gives false and does not fail.
    EXPECT_FALSE(Parts[1]->PartyHasWork(9, false, false));
    EXPECT_TRUE(Parts[1]->PartyHasWork(QStringLiteral("Defendant"), true, false));
    EXPECT_FALSE(Parts[1]->PartyHasWork(QStringLiteral("defendant"), true, false)) << "names compare exactly";
    EXPECT_TRUE(Bill.PartyHasWork(QStringLiteral("Defendant"), false, false));
    EXPECT_FALSE(Parts[0]->PartyHasWork(QStringLiteral("Defendant"), false, false));

    // With two parties of one name the last one decides.
    Claimant->SetDescription(QStringLiteral("Defendant"));
    // The name now fits both positions and the lookup settles on position 1. The third part has
    // its work at position 0, so it answers false; the second part has its work at position 1 and
    // answers true.
    Att(Parts[2]->PartyWorkAt(0)->Attendances(), 30);
    EXPECT_FALSE(Parts[2]->PartyHasWork(QStringLiteral("Defendant"), false, false));
    EXPECT_TRUE(Parts[1]->PartyHasWork(QStringLiteral("Defendant"), false, false));

    Defendant->SetPartyPosition(ppAfterTW);
    EXPECT_TRUE(Parts[1]->HasPartyWork(ppAfterTW));
    EXPECT_FALSE(Parts[0]->HasPartyWork(ppAfterTW));
    // The party keeps its place and its attendance. Only the exclusion changes, and that alone
    // turns the answer to false.
    Parts[1]->PartyWorkAt(1)->Attendances()->Attendance(0)->SetExcluded(true);
    EXPECT_FALSE(Parts[1]->HasPartyWork(ppAfterTW)) << "only exported work counts";
}

TEST_F(BillFigures, DisbursementsOfAFundingInsideAttendances)
{
    TPartyWork& PW = *Parts[0]->PartyWorkAt(0);
    struct Case
    {
        const char* Name;
        TAttendanceList* Holder;
        bool Found;
    };
    // Each Holder belongs to the same part. The last row is the counterexample: a disbursement
    // inside a standard letter is not looked for.
    const Case Cases[] = {
        {"travelling and waiting", Parts[0]->TWAttendances(), true},
        {"costs attendances", Parts[0]->Costs()->Attendances(), true},
        {"documents", dynamic_cast<TAttendanceList*>(Parts[0]->Documents()), true},
        {"preparation", PW.Preparation(), true},
        {"standard letters", PW.StandardLetters(), false},
    };
    for (const Case& Row : Cases) {
        // The documents list reaches this type through a dynamic_cast, which gives null if the
        // list is of another class. Stopping here keeps Att from using a null list.
        ASSERT_NE(Row.Holder, nullptr) << Row.Name;
        TAttendance& A = Att(Row.Holder, 30);
        Disb(A.Disbursements(), 10, true);
        EXPECT_EQ(Parts[0]->HasCLSOrIPDisbursements(true, false, false), Row.Found) << Row.Name;
        // The fee is legal aid, so the same question for inter partes must find nothing.
        EXPECT_FALSE(Parts[0]->HasCLSOrIPDisbursements(false, false, false)) << Row.Name;
        // The part is shared by the rows, so the attendance goes together with its fee; left in
        // place, it would also answer for the standard letters. A must not be used after this.
        Row.Holder->Delete(&A, true);
    }
}

TEST_F(BillFigures, LegalAidAndInterPartesWork)
{
    struct Case
    {
        const char* Name;
        std::function<void(TBill&, const std::array<TPart*, 3>&)> Make;
        // CLS and IP are the answers for the whole bill. IPOfPart0 asks the bill about its first
        // part alone, and IPOfPart1 asks the second part itself, so both ways of narrowing the
        // question are covered.
        bool CLS;
        bool IP;
        bool IPOfPart0;
        bool IPOfPart1;
    };
    const Case Cases[] = {
        {"an inter-partes fare inside travelling",
         [](TBill&, const auto& P) { Disb(Att(P[1]->TWAttendances(), 30).Disbursements(), 12, false); }, false, true,
         false, true},
        // The preparation item itself is work of an inter-partes category.
        {"a legal-aid fee inside a preparation item",
         [](TBill&, const auto& P) { Disb(Att(P[0]->PartyWorkAt(0)->Preparation(), 30).Disbursements(), 5, true); },
         true, true, true, false},
        {"a success fee used by the first part",
         [](TBill& B, const auto& P) {
             // Success fees belong to the bill and not to a part. The premium becomes the first
             // part's inter-partes work through the assignment to index 0, and the second part,
             // which has no assignment, stays without any.
             auto* SF = static_cast<TSuccessFee*>(B.SuccessFees()->Add(nullptr, -1));
             SF->SetDescription(QStringLiteral("Uplift"));
             Disb(SF->Disbursements(), 100).SetDescription(QStringLiteral("Premium"));
             P[0]->SetSuccessFeeAssignment(0);
         },
         false, true, true, false},
        {"inter-partes travelling", [](TBill&, const auto& P) { Att(P[0]->TWAttendances(), 30); }, false, true, true,
         false},
        {"inter-partes documents", [](TBill&, const auto& P) { Att(P[1]->Documents(), 30); }, false, true, false,
         true},
        {"summarily assessed costs of a step",
         [](TBill&, const auto& P) { Step(*P[1], stHearingWithoutCounsel).SummaryAssessmentDetails()->SetEnabled(true); },
         false, true, false, true},
    };
    for (const Case& Row : Cases) {
        TBill B;
        Staff(B);
        B.Parties()->Add(nullptr, -1);
        std::array<TPart*, 3> P{};
        for (auto*& Part : P)
            Part = static_cast<TPart*>(B.Parts()->Add(nullptr, -1));
        // Neither funding may be found before Make runs, although the bill is staffed and has
        // parts.
        EXPECT_FALSE(B.HasCLSWork(false) || B.HasIPWork(false)) << Row.Name;
        Row.Make(B, P);
        EXPECT_EQ(B.HasCLSWork(false), Row.CLS) << Row.Name;
        EXPECT_EQ(B.HasIPWork(true), Row.IP) << Row.Name;
        EXPECT_EQ(B.HasIPWork(true, P[0]), Row.IPOfPart0) << Row.Name;
        EXPECT_EQ(P[1]->PartHasIPWork(true), Row.IPOfPart1) << Row.Name;
    }
}

// A part's claim type reads the work it exports: excluded work of one
// funding does not make the part mixed.
TEST_F(BillFigures, APartsClaimTypeCountsExportedWorkOnly)
{
    const struct
    {
        const char* Name;
        bool ExcludeIP;
        bool ExcludeCLS;
        // With nothing left to export the answer is ctIP, the same as for inter-partes work alone,
        // so ctIP does not prove that a part has such work.
        TClaimType Expected;
    } Cases[] = {
        {"both fundings exported", false, false, ctAll},
        {"the legal-aid work excluded", false, true, ctIP},
        {"the inter-partes work excluded", true, false, ctCLS},
        {"everything excluded", true, true, ctIP},
    };
    for (const auto& C : Cases) {
        TBill B;
        const TMixedPart M = MixedPart(B);
        M.IP->SetExcluded(C.ExcludeIP);
        M.Aided->SetExcluded(C.ExcludeCLS);
        // The false argument counts excluded work too. This makes sure the item is recognised as
        // legal aid in every row, so that a ctIP below comes from the exclusion and not from a
        // faulty set-up.
        ASSERT_TRUE(M.Part->PartHasCLSWork(false)) << C.Name;
        EXPECT_EQ(M.Part->WorkClaimType(), C.Expected) << C.Name;
    }
}

// While an export feeds the parts' work, each part's funding answers are
// worked out once and kept; only that bracket keeps them, only on its
// thread, and a change after it is seen again.
TEST_F(BillFigures, FundingAnswersAreKeptOnlyWhileTheFeedRuns)
{
    TBill B;
    const TMixedPart M = MixedPart(B);
    TPart* Part = M.Part;
    TAttendance& Aided = *M.Aided;
    {
        // The answers are kept for as long as this object lives, so it needs a name: an unnamed
        // temporary would end the bracket in the same statement.
        const TFundingAnswersKept Kept(B);
        // Asked before the exclusion below, so that there is an answer of ctAll to keep.
        EXPECT_EQ(Part->WorkClaimType(), ctAll);
        Aided.SetExcluded(true);
        // Another thread is not given the feed's answers: it looks itself.
        bool OtherSees = true;
        // Joined in the same statement, so the two threads do not use the part at the same time
        // and OtherSees is written before it is read. It starts as true, so false can only come
        // from the other thread's own look.
        std::thread([&] { OtherSees = Part->PartHasCLSWork(true); }).join();
        EXPECT_FALSE(OtherSees);
        // The feed's own answer is the one it kept.
        EXPECT_TRUE(Part->PartHasCLSWork(true));
        EXPECT_EQ(Part->WorkClaimType(), ctAll);
        {
            // A bracket inside another leaves the outer one's answers.
            const TFundingAnswersKept Inner(B);
            // Asked again after the inner object is gone, because its destructor could drop the
            // answers just as its constructor could.
            EXPECT_TRUE(Part->PartHasCLSWork(true));
        }
        EXPECT_TRUE(Part->PartHasCLSWork(true));
    }
    // The exclusion made inside the bracket counts from here on: one exported inter-partes item is
    // left, hence ctIP.
    EXPECT_FALSE(Part->PartHasCLSWork(true));
    EXPECT_EQ(Part->WorkClaimType(), ctIP);
}

TEST_F(BillFigures, PropertyMarkersOfTheWork)
{
    using Place = std::function<TKRWork&(TPart&)>;
    // Each function adds an item at its place and returns it, so the loop can set and clear marks
    // without knowing the kind of work.
    const std::pair<const char*, Place> Asked[] = {
        {"step disbursements", [](TPart& P) -> TKRWork& { return Disb(Step(P, stOtherAttendance).Disbursements(), 1); }},
        {"party preparation", [](TPart& P) -> TKRWork& { return Att(P.PartyWorkAt(0)->Preparation(), 10); }},
        {"travelling", [](TPart& P) -> TKRWork& { return Att(P.TWAttendances(), 10); }},
        {"costs disbursements", [](TPart& P) -> TKRWork& { return Disb(P.Costs()->Disbursements(), 1); }},
    };
    for (const auto& [Name, Make] : Asked) {
        TKRWork& W = Make(*Parts[1]);
        W.SetEstimated(true);
        EXPECT_TRUE(Bill.HasProperty(ptEstimated, true)) << Name;
        // A marker that was not set must not be found, even with excluded work included.
        EXPECT_FALSE(Bill.HasProperty(ptPrintOut, false)) << Name;
        W.SetExcluded(true);
        EXPECT_FALSE(Parts[1]->HasProperty(ptEstimated, true)) << Name << ": excluded work does not export";
        EXPECT_TRUE(Parts[1]->HasProperty(ptEstimated, false)) << Name;
        // The item stays in the part, so its mark is taken off; otherwise it would answer for the
        // next place when excluded work is included.
        W.SetEstimated(false);
    }
    // The part's own disbursements are not asked.
    Disb(Parts[0]->MiscDisbs(), 1).SetEstimated(true);
    EXPECT_FALSE(Bill.HasProperty(ptEstimated, false));
}

TEST_F(BillFigures, HearingsOfAPart)
{
    TPart& P = *Parts[0];
    // The texts test the shortening: a description is cut at a comma or a colon, and the line
    // break at the end of the last one is dropped.
    Step(P, stHearingWithoutCounsel, "12/03/2019", "First hearing, directions");
    Step(P, stHearingWithCounsel, "12/03/2019", "Second: listing");
    Step(P, stConferenceWithCounsel, "13/03/2019", "Conference");
    Step(P, stAdvocatesMeeting, "20/03/2019", "Meeting  ").SetExcluded(true);
    Step(P, stAdvocatesMeeting, "21/03/2019", "Final hearing\r\n");

    // Two hearings and two advocates' meetings, one of them excluded; the conference does not
    // count.
    EXPECT_EQ(P.HearingCount(), 4) << "excluded steps and steps on one date count";
    // The list is stricter than the count: the excluded meeting is left out, and the second step
    // on 12/03/2019 gives way to the first. The argument picks the separator, a semicolon for
    // false and a line break for true.
    EXPECT_EQ(P.Hearings(false), "12/03/2019 - First hearing; 21/03/2019 - Final hearing");
    EXPECT_EQ(P.Hearings(true), "12/03/2019 - First hearing\r\n21/03/2019 - Final hearing");
    QStringList Types{"kept"};
    QStringList Dates{"kept"};
    // Steps of one date share an entry here, and their shortened texts are joined, as in "First
    // hearing. Second". Types and Dates stay in step, and both are appended to without being
    // cleared.
    P.HearingsEx(Types, Dates);
    EXPECT_EQ(Types, QStringList({"kept", "First hearing. Second", "Final hearing"}));
    EXPECT_EQ(Dates, QStringList({"kept", "12/03/2019", "21/03/2019"}));
}

TEST_F(BillFigures, HearingsOfTheChosenParts)
{
    Step(*Parts[0], stHearingWithoutCounsel, "01/02/2020", "Directions");
    Step(*Parts[1], stHearingWithCounsel, "02/02/2020", "Trial");
    Step(*Parts[2], stHearingWithCounsel, "03/02/2020", "Appeal");
    // Position 5 has no part. It is in the list but must count neither as chosen nor towards the
    // hearings.
    const QList<int> Chosen{0, 2, 5};
    EXPECT_TRUE(Bill.PartIsChosen(Chosen, 2));
    EXPECT_FALSE(Bill.PartIsChosen(Chosen, 1));
    EXPECT_FALSE(Bill.PartIsChosen(Chosen, 5));
    EXPECT_EQ(Bill.HearingCountStr(Chosen), "2");
    EXPECT_EQ(Bill.Hearings(Chosen, false), "01/02/2020 - Directions; 03/02/2020 - Appeal");
    QStringList Types, Dates;
    Bill.HearingsEx(Chosen, Types, Dates);
    EXPECT_EQ(Dates, QStringList({"01/02/2020", "03/02/2020"}));

    // Unlike an excluded step, an excluded part takes its hearings out of the count, and an
    // excluded bill leaves none at all.
    Parts[2]->SetExcluded(true);
    EXPECT_EQ(Bill.HearingCount(Chosen), 1);
    Bill.SetExcluded(true);
    EXPECT_EQ(Bill.HearingCount(Chosen), 0);
    EXPECT_EQ(Bill.Hearings(Chosen, true), QString());
}

TEST_F(BillFigures, EstimatedWorkIsExcludedWhereverItLives)
{
    TPart& P = *Parts[1];
    TProceduralStep& S = Step(P, stOtherAttendance);
    // One item in each place the walk has to reach; the pointers are borrowed from the lists that
    // hold the items.
    std::vector<TKRWork*> Estimated = {
        &Att(S.Attendances(), 10),
        &Disb(S.Disbursements(), 1),
        &Att(P.PartyWorkAt(0)->Attendances(), 10),
        &Att(P.Documents(), 10),
        &Att(P.TWAttendances(), 10),
        &Disb(P.MiscDisbs(), 1),
        &Att(P.Costs()->Attendances(), 10),
        &Disb(P.Costs()->Disbursements(), 1),
    };
    // Not estimated, and in the same list as an item that is, so excluding the whole list would be
    // noticed.
    TAttendance& Kept = Att(P.Documents(), 10);
    for (TKRWork* W : Estimated)
        W->SetEstimated(true);
    // The step carries the mark as well, yet is not excluded itself, unlike the attendance and the
    // disbursement inside it.
    S.SetEstimated(true);
    Bill.ExcludeEstimated();
    for (size_t i = 0; i < Estimated.size(); ++i)
        EXPECT_TRUE(Estimated[i]->Excluded()) << i;
    EXPECT_FALSE(Kept.Excluded());
    EXPECT_FALSE(S.ActuallyExcluded()) << "the step passes the walk on to its lists";
}

TEST_F(BillFigures, DisbursementsAssessedAsDrawnAndTheClaimRefreshed)
{
    TPart& P = *Parts[0];
    TDisbursement& Own = Disb(Step(P, stOtherAttendance).Disbursements(), 40);
    TDisbursement& Inside = Disb(Att(P.TWAttendances(), 10).Disbursements(), 25);
    TDisbursement& Set = Disb(P.Costs()->Disbursements(), 60);
    Set.SetAssessedAmount(Currency::FromPounds(55));
    // Without overwriting, disbursements that have no assessed amount take the drawn one, here 40
    // and 25 pounds, and the 55 set by hand stays.
    Bill.MarkDisbsAssessedAsDrawn(false);
    EXPECT_EQ(Own.AssessedAmount(), Currency::FromPounds(40));
    EXPECT_EQ(Inside.AssessedAmount(), Currency::FromPounds(25));
    EXPECT_EQ(Set.AssessedAmount(), Currency::FromPounds(55)) << "kept without overwriting";
    Bill.MarkDisbsAssessedAsDrawn(true);
    EXPECT_EQ(Set.AssessedAmount(), Currency::FromPounds(60));
    // One request for each call, however many disbursements it changed. It is an ASSERT because
    // the next line reads the first entry.
    ASSERT_EQ(DisbHub.Refreshed.size(), 2u);
    EXPECT_EQ(DisbHub.Refreshed[0], &Bill);
}

TEST_F(BillFigures, AssessedCounselStartsFromNothingForLegalAidCounsel)
{
    auto* LA = static_cast<TCounsel*>(Bill.Counsel()->Add(nullptr, -1));
    LA->SetCLS(true);
    LA->SetAssessedClaim1Costs(Currency::FromPounds(300));
    auto* Private = static_cast<TCounsel*>(Bill.Counsel()->Add(nullptr, -1));
    Private->SetAssessedClaim1Costs(Currency::FromPounds(70));
    // The legal-aid sum is built up again from zero. No work of this counsel is assessed, so the
    // old 300 pounds disappear, while the private counsel's 70 are left alone.
    Bill.CalcAssessedCounsel();
    EXPECT_TRUE(LA->AssessedClaim1Costs().IsZero());
    EXPECT_EQ(Private->AssessedClaim1Costs(), Currency::FromPounds(70));
}

TEST_F(BillFigures, AssessedDisbursementsOfThePartsInTheClaim)
{
    auto Assessed = [](TDisbursement& D, int Pounds) { D.SetAssessedAmount(Currency::FromPounds(Pounds)); };
    // The assessed amounts differ from those drawn in this part and the next, so the sum shows
    // which were used: 40, 8 and 10 make 58, where the drawn 45, 9 and 12 would make 66.
    Assessed(Disb(Step(*Parts[0], stOtherAttendance).Disbursements(), 45), 40);
    Assessed(Disb(Att(Parts[0]->TWAttendances(), 20).Disbursements(), 9), 8);
    Assessed(Disb(Parts[1]->MiscDisbs(), 12), 10);
    Assessed(Disb(Parts[2]->MiscDisbs(), 100), 100);
    // The part is kept out by its assignment for this claim and is not itself excluded. Counting
    // its 100 pounds would give 158.
    Parts[2]->Options()->ExportSettings()->SetCLAIM1Export(etNotExported);
    TDisbCalc DC;
    Bill.CalcAssessedDisbs(DC);
    EXPECT_EQ(DC.DisbTotal(), Currency::FromPounds(58)) << "the part left out of the claim adds nothing";
}

} // namespace
