// The bill part on a real bill: the keys by which it finds or makes its
// rows (procedural steps, party work, categories, VAT-rate containers), the
// scheme fees shown as lines, whether a part is exported, and the legal-aid
// schedule made from inter-partes work.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/calc/fas.h"
#include "core/model/category.h"
#include "core/model/party.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/feeearner.h"
#include "core/work/partywork.h"
#include "core/work/routine.h"
#include "core/work/workassignment.h"
#include "core/work/summaryassessment.h"
#include "core/work/vat.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/billmodel/billsectionproperties.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillcontainer.h"
#include "export/billmodel/exportingbillpart.h"
#include "export/billmodel/exportingbillschedules.h"
#include "export/billmodel/partyworklines.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/testvalues.h"

#include <gtest/gtest.h>

namespace {

// Sets up a two-part bill and the chain that exports it, from the bill through its export settings
// and schedules to one TExportingBillPart. The tests ask that part for rows, which it makes on the
// first request and finds again later, then append lines and run its analysis and calculation.
// Settings on the shared EB, Schedules and bill parts steer the outcome, so a test sets them
// before the call that depends on them. The derived fixtures convert the filled part into a second
// one for the legal-aid schedule.
class BillPart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterBillClasses();
        RegisterBillModelClasses();
        Bill.VAT()->SetAmount(Currency::FromPounds(20));
        // The order of the two categories matters. Partner gets index 0 and the legal-aid grade
        // index 1, and the fee earners and rates below refer to them by those numbers.
        Partner = AddCategory("Partner", false);
        AddCategory("Grade A (legal aid)", true);
        for (int i = 0; i < 2; ++i) {
            auto* P = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
            // The first part is at 20 % and the second at 0 %, so that rows keyed by VAT rate come
            // out separate for the two parts.
            P->VAT()->SetAmount(Currency::FromPounds(i == 0 ? 20 : 0));
            // Entry 0 prices Partner at 200 and entry 1 the legal-aid grade at 100. The different
            // figures show which category a line was priced by.
            RatesOf(P, 0)->Preparation()->SetAmount(Currency::FromPounds(200));
            RatesOf(P, 1)->Preparation()->SetAmount(Currency::FromPounds(100));
        }
        // Ann belongs to Partner for ordinary work and to the legal-aid grade for the schedule.
        // Converting her work therefore moves it from category 0 to category 1.
        Ann = AddFeeEarner("Ann Hill", 0, "Grade A (legal aid)");
        EB = std::make_unique<TExportingBill>(&Bill);
        Schedules = std::make_unique<TExportingBillSchedules>(EB.get());
        Part = std::make_unique<TExportingBillPart>(Schedules.get());
    }

    TCategory* AddCategory(const char* Name, bool CLS)
    {
        auto* C = static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1));
        C->SetDescription(QLatin1String(Name));
        C->SetCLS(CLS);
        return C;
    }
    // Category is an index into the bill's categories, but ScheduleCategory is a name. A name that
    // matches no category is accepted here and shows its effect on conversion.
    TFeeEarner* AddFeeEarner(const char* Name, int Category, const char* ScheduleCategory)
    {
        auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(QLatin1String(Name));
        FE->SetCategoryIndex(Category);
        FE->SetSchCategoryName(QLatin1String(ScheduleCategory));
        return FE;
    }
    static TRates* RatesOf(TPart* P, int Index) { return static_cast<TRates*>(P->Rates()->ItemAt(Index)); }
    TPart* BillPartAt(int i) { return static_cast<TPart*>(Bill.Parts()->GetItem(i)); }
    TProceduralStep* AddStep(int PartIndex, const char* Description)
    {
        auto* S = static_cast<TProceduralStep*>(BillPartAt(PartIndex)->ProceduralSteps()->Add(nullptr, -1));
        S->SetDescription(QLatin1String(Description));
        return S;
    }
    TParty* AddParty(const char* Name)
    {
        auto* P = static_cast<TParty*>(Bill.Parties()->Add(nullptr, -1));
        P->SetDescription(QLatin1String(Name));
        return P;
    }

    // The order of these members matters, because they are destroyed in reverse. Part goes before
    // the Schedules it was built on, then EB, then the Bill, and App outlives them.
    TTestKarvell App;
    TScriptedPrompt Answers;
    TBill Bill;
    TCategory* Partner = nullptr;
    TFeeEarner* Ann = nullptr;
    std::unique_ptr<TExportingBill> EB;
    std::unique_ptr<TExportingBillSchedules> Schedules;
    std::unique_ptr<TExportingBillPart> Part;
};

TEST_F(BillPart, StepRowsAreKeyedByStepAndPart)
{
    // Both steps are the first of their own bill part, so they share step index 0 and can be told
    // apart only by the part.
    TProceduralStep* First = AddStep(0, "Hearing");
    TProceduralStep* Other = AddStep(1, "Conference");
    TExportingBillProcSchItem* A = Part->FindProc(First);
    ASSERT_NE(A, nullptr);
    EXPECT_EQ(Part->FindProc(First), A) << "the same step finds the same row";
    TExportingBillProcSchItem* B = Part->FindProc(Other);
    ASSERT_NE(B, nullptr);
    EXPECT_NE(A, B);
    EXPECT_EQ(A->ProcID(), 0);
    // Part index 1 contributes the 10000 and step index 0 adds nothing. The first part's step
    // gives 0 in the same way.
    EXPECT_EQ(B->ProcID(), 10000) << "the same step index in the next part";
    EXPECT_EQ(A->Description(), QStringLiteral("Hearing"));
    // The rate comes from the bill part that holds the step, 20 % for the first and none for the
    // second.
    EXPECT_EQ(A->VATRate(), Currency::FromPounds(20));
    EXPECT_EQ(B->VATRate(), Currency());
    EXPECT_EQ(Part->FindProc(nullptr), nullptr);
}

TEST_F(BillPart, ContainersAreKeyedByVatRate)
{
    TExportingBillContainerItem* Docs20 = Part->FindEBCItem(BillPartAt(0), dtDocuments);
    TExportingBillContainerItem* Docs0 = Part->FindEBCItem(BillPartAt(1), dtDocuments);
    ASSERT_NE(Docs20, nullptr);
    EXPECT_NE(Docs20, Docs0);
    EXPECT_EQ(Docs0->PartOrder(), 1);
    // A second request with the same part and type returns the same pointer, so the first call
    // made the row and this one found it.
    EXPECT_EQ(Part->FindEBCItem(BillPartAt(0), dtDocuments), Docs20);
    // Costs attendances and disbursements share one row per rate.
    EXPECT_EQ(Part->FindEBCItem(BillPartAt(0), dtCostsAtts), Part->FindEBCItem(BillPartAt(0), dtCostsDisbs));
    // Attendances of procedural steps have no container of this kind. The answer is null and
    // callers must allow for it.
    EXPECT_EQ(Part->FindEBCItem(BillPartAt(0), dtProcStepAtts), nullptr);
    // The work-done row takes a rate and no part, so parts with equal VAT rates would share it.
    EXPECT_EQ(Part->FindWorkDone(Currency::FromPounds(20)), Part->FindWorkDone(Currency::FromPounds(20)));
}

TEST_F(BillPart, PartyRowsByExactNameAndRateCategoryRowsIgnoringCase)
{
    TParty* Claimant = AddParty("Claimant");
    AddParty("claimant");
    // PartyWorkAt follows the order of the bill's parties, so index 0 is "Claimant" and index 1
    // "claimant". The parties have to be added before these calls.
    TPartyWork* In0 = BillPartAt(0)->PartyWorkAt(0);
    TPartyWork* OtherCase = BillPartAt(0)->PartyWorkAt(1);
    TPartyWork* In1 = BillPartAt(1)->PartyWorkAt(0);
    TExportingBillPartyWorkSchItem* Row = Part->FindPartyWork(In0, dtPartyWorkAtts);
    ASSERT_NE(Row, nullptr);
    EXPECT_EQ(Row->PartyName(), QStringLiteral("Claimant"));
    EXPECT_NE(Part->FindPartyWork(OtherCase, dtPartyWorkAtts), Row) << "names differing in case are two parties";
    EXPECT_NE(Part->FindPartyWork(In1, dtPartyWorkAtts), Row) << "the same party at another VAT rate";
    // Three rows from three lookups: "Claimant" at 20 %, "claimant" at 20 % and "Claimant" at 0 %.
    EXPECT_EQ(Part->PartyWork()->Count(), 3);

    // A party placed after the documents goes to that list.
    Claimant->SetPartyPosition(ppAfterDocuments);
    // The party's position is read at the time of the lookup. The same work that already has a row
    // in the party section now gets one in the other list.
    EXPECT_EQ(Part->FindPartyWork(In0, dtPartyWorkAtts)->PartyPosition(), ppAfterDocuments);
    EXPECT_EQ(Part->PartyWorkAfterDocuments()->Count(), 1);
    // Put back so that the category rows below are looked up in the party section again.
    Claimant->SetPartyPosition(ppPartySection);

    TCategory* Same = AddCategory("Partner two", false);
    // The description stays "Partner two" while the export description is "PARTNER". Finding the
    // same row below shows that the export description is the name compared.
    Same->SetExportDescription(QStringLiteral("PARTNER"));
    TExportingBillPartyCatSchItem* Cat = Part->FindPartyCat(In0, Partner, Ann, dtPartyWorkAtts);
    ASSERT_NE(Cat, nullptr);
    EXPECT_EQ(Part->FindPartyCat(In0, Same, Ann, dtPartyWorkAtts), Cat) << "category names compare ignoring case";
    // With no default category set, the order is Partner's own index in the bill, 0.
    EXPECT_EQ(Cat->CategoryOrder(), 0);
    EXPECT_EQ(Part->FindPartyCat(In0, nullptr, Ann, dtPartyWorkAtts), nullptr);
}

TEST_F(BillPart, DefaultCategoryRowSortsFirstUnlessNone)
{
    AddParty("Claimant");
    struct Case
    {
        const char* Default;
        int Order;
    };
    for (const Case& C : {Case{"Partner", -1}, Case{"None", 0}, Case{"", 0}}) {
        // A new part for each case. The old one would return the row it had already made, with the
        // order worked out under the previous default.
        Part = std::make_unique<TExportingBillPart>(Schedules.get());
        // Has to come before FindPartyCat, which fixes the order when it makes the row. The
        // default category gets -1 and so sorts ahead of index 0.
        Part->SetDefaultCategory(QLatin1String(C.Default));
        TExportingBillPartyCatSchItem* Cat =
            Part->FindPartyCat(BillPartAt(0)->PartyWorkAt(0), Partner, Ann, dtPartyWorkAtts);
        ASSERT_NE(Cat, nullptr);
        EXPECT_EQ(Cat->CategoryOrder(), C.Order) << C.Default;
    }
}

TEST_F(BillPart, SchemeFeesInColumnsBecomeLines)
{
    EB->SetFFFShowFASInColumns(true);
    BillPartAt(0)->SetNatureOfProceedings(2);
    TProceduralStep* S = AddStep(0, "Final hearing");
    S->SetProcType(stHearingWithoutCounsel);
    S->FAS()->SetFASEnabled(true);
    S->FAS()->SetSettlementFeeCost(Money("120"));
    // The scheme settings above must be in place first. The fee line is expected as soon as the
    // row is made, with no calculation in between.
    TExportingBillProcSchItem* Row = Part->FindProc(S);
    ASSERT_NE(Row, nullptr);
    ASSERT_TRUE(S->FAS()->FASEnabled());
    // The row itself is not a scheme-fee row. The settlement fee of 120 appears instead as a
    // lump-sum line under it, marked as legal aid and as advocacy.
    EXPECT_FALSE(Row->FAS());
    ASSERT_EQ(Row->Items()->Count(), 1);
    auto* Fee = static_cast<TExportingBillSchItem*>(Row->Items()->GetItem(0));
    EXPECT_EQ(Fee->NaturalOrder(), 2);
    EXPECT_EQ(Fee->LumpSum(), Money("120"));
    EXPECT_TRUE(Fee->CLS());
    EXPECT_TRUE(Fee->IsAdvocacy());
}

TEST_F(BillPart, APartNotExportedToTheBillIsNotExporting)
{
    TPart* P = BillPartAt(0);
    EXPECT_TRUE(Part->IsExporting(P));
    // The same Part object answers differently after this change, so the option is read on each
    // call and not kept from the first.
    P->Options()->ExportSettings()->SetBillExport(etNotExported);
    EXPECT_FALSE(Part->IsExporting(P));
    // In the legal-aid schedule only parts marked for it are exported.
    P->Options()->ExportSettings()->SetBillExport(etNextAvailablePart);
    // The switch is on the schedules, not on the part, so it governs the parts built on them.
    Schedules->SetCLSSchedule(true);
    P->Options()->ExportSettings()->SetBillCLSSchedule(false);
    EXPECT_FALSE(Part->IsExporting(P));
    P->Options()->ExportSettings()->SetBillCLSSchedule(true);
    EXPECT_TRUE(Part->IsExporting(P));
}

} // namespace

namespace {

// Inter-partes work converted into the legal-aid schedule.
class BillPartCLSSchedule : public BillPart
{
protected:
    // Adds one inter-partes line to List: an hour's work of a Partner at 200, taken from the first
    // bill part. The row keeps ownership through its list, and the returned pointer lets a test
    // change the line further.
    TExportingBillSchItem* Line(TExportingBillContainerItem* Row, TExportingList* List, const char* FeeEarner,
                                TExportWorkType Kind = ewtProfit)
    {
        // The number is taken before the append, so the first line in an empty list is number 1.
        auto* L = List->Append(std::make_unique<TExportingBillSchItem>(Row, List->Count() + 1, List, Row->DataType()));
        L->SetFeeEarnerName(QLatin1String(FeeEarner));
        L->SetCategoryName(QStringLiteral("Partner"));
        L->SetWorkType(Kind);
        L->SetTime(60);
        L->SetRate(Currency::FromPounds(200));
        L->SetRateClass(rcPreparation);
        L->SetOriginalPartNo(0);
        if (Kind == ewtExpert)
            L->SetExpert(Currency::FromPounds(300));
        return L;
    }
    // Fills a new part under the same schedules from Part and gives it to the caller. Conversion
    // runs on the target with the source as its argument, so Part has to be filled beforehand.
    std::unique_ptr<TExportingBillPart> Converted()
    {
        auto To = std::make_unique<TExportingBillPart>(Schedules.get());
        To->ConvertToCLSSchedule(Part.get());
        return To;
    }
};

TEST_F(BillPartCLSSchedule, RepricesAtTheScheduleCategorysRates)
{
    Part->SetDescription(QStringLiteral("Part 1"));
    TExportingBillContainerItem* Docs = Part->FindEBCItem(BillPartAt(0), dtDocuments);
    // The line starts in Partner at 200. Ann's schedule category is the legal-aid grade, index 1,
    // priced at 100, so 60 minutes come out at a basic amount of 100.
    Line(Docs, Docs->Items(), "Ann Hill");
    auto To = Converted();
    EXPECT_EQ(To->Description(), QStringLiteral("Part 1"));
    ASSERT_EQ(To->DocumentsList()->Count(), 1);
    auto* Row = static_cast<TExportingBillContainerItem*>(To->DocumentsList()->GetItem(0));
    ASSERT_GE(Row->Items()->Count(), 1);
    auto* L = static_cast<TExportingBillSchItem*>(Row->Items()->GetItem(0));
    EXPECT_TRUE(L->CLS());
    EXPECT_EQ(L->CategoryName(), QStringLiteral("Grade A (legal aid)"));
    EXPECT_EQ(L->CategoryOrder(), 1);
    EXPECT_EQ(L->Rate(), Currency::FromPounds(100));
    EXPECT_EQ(L->Basic(), Currency::FromPounds(100));
    EXPECT_EQ(Docs->Items()->Count(), 1) << "the source part is left as it was";
}

TEST_F(BillPartCLSSchedule, LeavesOutWorkWithoutAScheduleCategory)
{
    // No category of the bill is called "Missing grade", so this fee earner's work has no
    // legal-aid rate to be priced at.
    AddFeeEarner("Bob Stone", 0, "Missing grade");
    TExportingBillContainerItem* Docs = Part->FindEBCItem(BillPartAt(0), dtDocuments);
    Line(Docs, Docs->Items(), "Bob Stone");
    auto To = Converted();
    ASSERT_EQ(To->DocumentsList()->Count(), 1) << "the row has inter-partes work, so it is converted";
    auto* Row = static_cast<TExportingBillContainerItem*>(To->DocumentsList()->GetItem(0));
    // The line is dropped but its row remains. Whether a row is converted is judged by the work it
    // holds, not by what survives the category lookup.
    EXPECT_EQ(Row->Items()->Count(), 0);
}

TEST_F(BillPartCLSSchedule, CounselStaysInterPartesDisbursementsBecomeLegalAid)
{
    TExportingBillContainerItem* Docs = Part->FindEBCItem(BillPartAt(0), dtDocuments);
    // No fee earner called "Counsel" exists in the bill, yet the line is kept. Counsel's work does
    // not need a schedule category, unlike the profit costs in the test above.
    Line(Docs, Docs->Items(), "Counsel", ewtCounselAtts);
    Line(Docs, Docs->Disbs(), "", ewtExpert);
    auto To = Converted();
    ASSERT_EQ(To->DocumentsList()->Count(), 1);
    auto* Row = static_cast<TExportingBillContainerItem*>(To->DocumentsList()->GetItem(0));
    ASSERT_EQ(Row->Items()->Count(), 1);
    ASSERT_EQ(Row->Disbs()->Count(), 1);
    EXPECT_FALSE(static_cast<TExportingSchItem*>(Row->Items()->GetItem(0))->CLS());
    EXPECT_TRUE(static_cast<TExportingSchItem*>(Row->Disbs()->GetItem(0))->CLS());
}

TEST_F(BillPartCLSSchedule, SummarilyAssessedStepsAndLegalAidWorkStayOut)
{
    TExportingBillProcSchItem* Assessed = Part->FindProc(AddStep(0, "Hearing"));
    // The work on this step is Ann's and would otherwise convert, so the flag alone keeps the step
    // out.
    Assessed->SAS = true;
    Line(Assessed, Assessed->Items(), "Ann Hill");
    TExportingBillContainerItem* Docs = Part->FindEBCItem(BillPartAt(0), dtDocuments);
    Line(Docs, Docs->Items(), "Ann Hill")->SetCLS(true);
    auto To = Converted();
    EXPECT_EQ(To->ProcSteps()->Count(), 0);
    EXPECT_EQ(To->DocumentsList()->Count(), 0) << "a row of legal-aid work alone has nothing to convert";
    EXPECT_FALSE(To->HasWork(false));
}

} // namespace

namespace {

// Routine letters of two fee earners of one schedule category.
class BillPartRoutines : public BillPartCLSSchedule
{
protected:
    // Finds the routine of one fee earner among those built for the party work, and sets its
    // letters out. Returns null when that fee earner has none, so callers assert the result before
    // using it.
    TRoutine* RoutineOf(TPartyWork* PW, const char* FeeEarner, int Letters)
    {
        // The built list is kept in Rows for the rest of the test, because the routine returned
        // below is a plain pointer taken from it.
        Rows.push_back(PW->BuildRoutinesList());
        TkrList* List = Rows.back().get();
        for (int i = 0; i < List->Count(); ++i) {
            auto* R = static_cast<TRoutine*>(List->GetItem(i));
            // A routine may have no work assignment, so that is checked before the name is read.
            if (R->WorkAssignment() && R->WorkAssignment()->FeeEarnerName() == QLatin1String(FeeEarner)) {
                R->SetLettersOut(Letters);
                return R;
            }
        }
        return nullptr;
    }
    // Growing this vector moves the unique pointers but not the lists they hold, so a routine
    // found earlier stays valid after another call.
    std::vector<std::unique_ptr<TkrList>> Rows;
};

TEST_F(BillPartRoutines, EachFeeEarnersItemsAreCountedAndGatheredInTheSchedule)
{
    // Has to be added before RoutineOf builds its lists, which look for this name among the
    // assignments.
    AddFeeEarner("Ben Cole", 0, "Grade A (legal aid)");
    AddParty("Claimant");
    TPartyWork* PW = BillPartAt(0)->PartyWorkAt(0);
    // This local hides the fixture's fee earner of the same name, which is why the category lookup
    // below writes this->Ann.
    TRoutine* Ann = RoutineOf(PW, "Ann Hill", 3);
    TRoutine* Ben = RoutineOf(PW, "Ben Cole", 2);
    ASSERT_NE(Ann, nullptr);
    ASSERT_NE(Ben, nullptr);
    TExportingBillPartyCatSchItem* Cat = Part->FindPartyCat(PW, Partner, this->Ann, dtPartyWorkROutines);
    ASSERT_NE(Cat, nullptr);
    TExportingList* List = Cat->Routines();
    auto* L = List->Append(std::make_unique<TExportingBillSchItem>(Cat, 1, List, dtPartyWorkROutines));
    L->AddRoutineValues(dtPartyWorkROutines, Ann, rcLO, true, false);
    // Asks whether the second routine may join the line, and is asserted before it is added. Both
    // fee earners are Partners in the same part.
    ASSERT_TRUE(L->CompareRoutines(dtPartyWorkROutines, Ben, rcLO, false));
    // The first call passes true and this one false, which adds to the line instead of starting
    // it: 3 letters and then 2 make 5.
    L->AddRoutineValues(dtPartyWorkROutines, Ben, rcLO, false, false);
    EXPECT_EQ(L->Time(), 5);
    // The line shows one total but still records each fee earner with their own quantity, so the
    // sum of 5 can be divided again into 3 and 2.
    ASSERT_EQ(L->RoutineFEs().size(), 2u);
    EXPECT_EQ(L->RoutineFEs()[0].FeeEarnerName, QStringLiteral("Ann Hill"));
    EXPECT_EQ(L->RoutineFEs()[0].Quantity, 3);
    EXPECT_EQ(L->RoutineFEs()[1].Quantity, 2);

    auto To = Converted();
    ASSERT_EQ(To->PartyWork()->Count(), 1);
    auto* PWRow = static_cast<TExportingBillPartyWorkSchItem*>(To->PartyWork()->GetItem(0));
    // Both fee earners name the same schedule category, so their work meets again in one row and
    // one line, and the count of 5 survives the conversion.
    ASSERT_EQ(PWRow->Items()->Count(), 1) << "one legal-aid category for both fee earners";
    auto* ToCat = static_cast<TExportingBillPartyCatSchItem*>(PWRow->Items()->GetItem(0));
    EXPECT_EQ(ToCat->CategoryName(), QStringLiteral("Grade A (legal aid)"));
    EXPECT_TRUE(ToCat->CLS());
    ASSERT_EQ(ToCat->Routines()->Count(), 1);
    auto* Line = static_cast<TExportingBillSchItem*>(ToCat->Routines()->GetItem(0));
    EXPECT_EQ(Line->Time(), 5);
    EXPECT_TRUE(Line->CLS());
}

} // namespace

namespace {

// Work of a real bill through the part: filled, analysed and calculated.
TEST_F(BillPart, LegalAidAdvocacyAttendanceWithItsUplift)
{
    // Category index 1 is the legal-aid grade, which makes the attendance a legal-aid line priced
    // at 100 an hour.
    AddFeeEarner("Cara Dean", 1, "Grade A (legal aid)");
    // The uplift is to stay with the work it is on rather than go on a line of its own, which is
    // what ectSame confirms at the end.
    EB->ProcProperties()->SetSeparateEnh(false);
    EB->ProcProperties()->SetClaimType(bacAmounts);
    struct Case
    {
        TStepType Type;
        const char* Adv;
        const char* Core;
        const char* Enh;
    };
    // An hour at 100 with a 50 % uplift is 150 in both cases. The hearing puts the whole 150 under
    // advocacy, while the conference splits it into 100 core and 50 enhancement.
    for (const Case& C : {Case{stHearingWithoutCounsel, "150", "0", "0"},
                          Case{stConferenceWithoutCounsel, "0", "100", "50"}}) {
        // Starting with an empty part keeps the total at 150 in the second case. The steps
        // themselves pile up in the bill, but each has its own row.
        Part = std::make_unique<TExportingBillPart>(Schedules.get());
        TProceduralStep* S = AddStep(0, "Hearing");
        S->SetProcType(C.Type);
        auto* A = static_cast<TAttendance*>(S->Attendances()->Add(nullptr, -1));
        A->SetFeeEarnerName(QStringLiteral("Cara Dean"));
        A->SetRateClass(rcPreparation);
        A->SetTime(60);
        A->SetEnhStr(QStringLiteral("50"));
        TExportingBillProcSchItem* Row = Part->FindProc(S);
        ASSERT_NE(Row, nullptr);
        auto* L = Row->Items()->Append(std::make_unique<TExportingBillSchItem>(Row, 1, Row->Items(), dtProcStepAtts));
        L->AddAttendanceValues(dtProcStepAtts, A, true, false);
        ASSERT_TRUE(L->CLS());
        ASSERT_EQ(L->SpecificEnh(), Currency::FromPounds(50)) << "the item's own uplift";
        // The analysis of enhancements and summaries runs before the calculation, which then
        // totals the lines as they stand.
        Part->CreateEnhAndSummaries();
        Part->Calculate();
        EXPECT_EQ(Row->AdvAmount(), Money(C.Adv)) << C.Type;
        EXPECT_EQ(Row->CoreAmount(), Money(C.Core)) << C.Type;
        EXPECT_EQ(Row->EnhAmount(), Money(C.Enh)) << C.Type;
        EXPECT_EQ(Part->TotalProfitCLS(), Money("150")) << C.Type;
        EXPECT_EQ(Row->EnhClaimType(), ectSame);
    }
}

} // namespace

namespace {

TEST_F(BillPart, PhaseGroupedPartsRouteWorkIntoSubParts)
{
    // From here on Part hands rows to the sub-parts of its phases, so this is set before any row
    // is requested.
    Part->SetPartsByPhase(pbpBill);
    TProceduralStep* S = AddStep(0, "Disclosure");
    // The step's phase code is not used directly as the phase. BudgetPhase derives it, and the
    // phase made below takes its ID from there.
    S->SetActualPhase(40);
    const int32_t Phase = S->BudgetPhase();
    ASSERT_NE(Phase, 0) << "a coded step";
    // One phase carries the step's own ID. The other has ID 0 and collects work that belongs to no
    // phase.
    for (int32_t Id : {Phase, 0}) {
        auto* Ph = Part->Phases()->Append(std::make_unique<TExportingBillPhase>(Part.get(), 0, Part->Phases()));
        Ph->SetPhaseID(Id);
    }
    auto* Coded = static_cast<TExportingBillPhase*>(Part->Phases()->GetItem(0));
    auto* Unassigned = static_cast<TExportingBillPhase*>(Part->Phases()->GetItem(1));
    EXPECT_EQ(Part->FindPhasePart(dtProcSteps, S), Coded->IncurredPart());
    // The work type of the bill part picks the sub-part: anticipated here, incurred once it is set
    // back. The step's phase stays the same throughout.
    BillPartAt(0)->Options()->SetPartWorkType(pwtAnticipated);
    EXPECT_EQ(Part->FindPhasePart(dtProcSteps, S), Coded->AnticipatedPart());
    BillPartAt(0)->Options()->SetPartWorkType(pwtIncurred);

    TExportingBillProcSchItem* Row = Part->FindProc(S);
    ASSERT_NE(Row, nullptr);
    EXPECT_EQ(Row->GetOwnerPart(), Coded->IncurredPart()) << "the sub-part makes the row";
    // Part's own list stays empty even though FindProc was called on Part, because the row lives
    // in the sub-part.
    EXPECT_EQ(Part->ProcSteps()->Count(), 0);

    TProceduralStep* Plain = AddStep(0, "Uncoded");
    // Checked only if the new step really has no phase. Such work goes to the non-budgeted
    // sub-part of phase 0, although its bill part is marked as incurred.
    if (Plain->BudgetPhase() == 0)
        EXPECT_EQ(Part->FindPhasePart(dtProcSteps, Plain), Unassigned->NonBudgetedPart());

    // The phases' totals come up into the part.
    TExportingBillContainerItem* Docs = Coded->IncurredPart()->FindEBCItem(BillPartAt(0), dtDocuments);
    auto* L = Docs->Items()->Append(std::make_unique<TExportingBillSchItem>(Docs, 1, Docs->Items(), dtDocuments));
    L->SetLumpSum(Money("80"));
    EB->DocsProperties()->SetClaimType(bacAmounts);
    Part->Calculate();
    EXPECT_EQ(Coded->TotalProfitIP(), Money("80"));
    EXPECT_EQ(Part->TotalProfitIP(), Money("80"));
    EXPECT_EQ(Part->TotalProfitIPVat(), Money("16"));
    // Work exists in the incurred sub-part alone, so there is something from before the budget and
    // nothing budgeted.
    Part->DeterminePrePostWork();
    EXPECT_TRUE(Part->HasPreBudget());
    EXPECT_FALSE(Part->HasBudgeted());
}

} // namespace

namespace {

TEST_F(BillPart, CostsDraftsmanFeeJoinsTheCostsRow)
{
    TPart* P = BillPartAt(0);
    P->Costs()->CDFee()->SetFeeType(cfLumpSumProfit);
    EB->CostsProperties()->SetClaimType(bacAmounts);
    // Made without a parent or a list, since the costs row it belongs to is not known yet.
    auto Fee = std::make_unique<TExportingBillSchItem>(nullptr, 1, nullptr, dtCDFees);
    Fee->SetLumpSum(Money("250"));
    Fee->SetCLS(true);
    Fee->Calculate();
    // Ownership passes to the costs row in AddCDFeeItem, so the smart pointer has to let go first
    // or the line would be deleted twice. The plain pointer is kept for the checks.
    TExportingBillSchItem* Line = Fee.release();
    Part->AddCDFeeItem(Line, P);
    TExportingBillContainerItem* Costs = Part->FindEBCItem(P, dtCostsAtts);
    ASSERT_EQ(Costs->Items()->Count(), 1) << "the costs row owns the fee line";
    EXPECT_EQ(Line->Parent(), Costs);
    EXPECT_EQ(Costs->AmountCLS(), Money("250"));
    EXPECT_EQ(Costs->CoreAmount(), Money("250"));
    EXPECT_EQ(Costs->Amount(), Money("250"));
    // The fee is legal aid in a part at 20 %, so 250 gives 50 of VAT.
    EXPECT_EQ(Costs->VATCLS(), Money("50"));
    // Joining the row and adding to the part's totals are separate steps. The fee reaches
    // TotalCore through this call.
    Part->AddCDFeeTotals(Line, cfLumpSumProfit, EB.get());
    EXPECT_EQ(Part->TotalCore(), Money("250"));
}

} // namespace

namespace {

// A fee is placed in its phase's budgeted work after the phases went into
// the phase summary: its net figure joins its phase's row there, the
// unassigned row's with the non-budgeted costs (all that row states).
TEST_F(BillPart, CostsDraftsmanFeeInAPhaseJoinsItsPhaseSummaryRow)
{
    Part->SetPartsByPhase(pbpBill);
    // The positions differ between the two lists. Phase 140 is first here and phase 0 second, but
    // the summary below has phase 0 in row 0 and phase 140 in row 2.
    for (int32_t Id : {140, 0}) {
        auto* Ph = Part->Phases()->Append(std::make_unique<TExportingBillPhase>(Part.get(), 0, Part->Phases()));
        Ph->SetPhaseID(Id);
    }
    for (int32_t Id : {0, 20, 140}) {
        auto* Row = Schedules->PhaseSummary()->Append(std::make_unique<TBillPhaseSummaryItem>(Schedules.get()));
        Row->SetPhaseID(Id);
    }
    struct Case
    {
        int Phase;
        TCDFeeType Type;
        const char* Amount;
    };
    // The first number is the position in Phases, not an ID. Position 0 is phase 140, which
    // receives 250.25 and 40, or 290.25 together. Position 1 is the unassigned phase, with 120.10
    // and 92.50, or 212.60.
    const Case Cases[] = {{0, cfLumpSumProfit, "250.25"}, {0, cfDisbursement, "40"}, {1, cfDisbursement, "120.10"},
                          {1, cfHourlyProfit, "92.50"}};
    // What each summary row should hold, worked from the cases.
    Currency Unassigned, CostsAssessment;
    for (const Case& C : Cases) {
        auto* Phase = static_cast<TExportingBillPhase*>(Part->Phases()->GetItem(C.Phase));
        auto Fee = std::make_unique<TExportingBillSchItem>(nullptr, 1, nullptr, dtCDFees);
        // A disbursement carries its amount in a field of its own. The hourly fee is entered as a
        // lump sum like the fixed one, so just the type passed below tells them apart.
        if (C.Type == cfDisbursement) {
            Fee->SetWorkType(ewtDisb);
            Fee->SetDisbursement(Money(C.Amount));
        } else {
            Fee->SetWorkType(ewtProfit);
            Fee->SetLumpSum(Money(C.Amount));
        }
        Fee->Calculate();
        // Both phases use their anticipated part, and the phase ID decides which column is filled.
        // The fee remains owned by this loop and is freed after the pass, while the sums in the
        // summary stay.
        Phase->AnticipatedPart()->AddCDFeeTotals(Fee.get(), C.Type, EB.get());
        (Phase->PhaseID() == 0 ? Unassigned : CostsAssessment) += Money(C.Amount);
        EXPECT_EQ(Schedules->PhaseSummaryRow(0)->NonBudgetCosts(), Unassigned) << C.Amount;
        EXPECT_EQ(Schedules->PhaseSummaryRow(2)->PostBudgetCosts(), CostsAssessment) << C.Amount;
    }
    EXPECT_EQ(Schedules->PhaseSummaryRow(0)->PostBudgetCosts(), Currency()) << "the unassigned row states no budget";
    // Phase 20 received no fee, so its row must still be empty.
    EXPECT_EQ(Schedules->PhaseSummaryRow(1)->TotalCosts() + Schedules->PhaseSummaryRow(1)->NonBudgetCosts(),
              Currency());
    // The grand total is worked out on request, after the rows are filled. It takes in the
    // non-budgeted 212.60 as well as the 290.25, giving 502.85.
    Schedules->CalculatePhaseSummaryTotals();
    EXPECT_EQ(Schedules->TotalBudgetedCosts(), Unassigned + CostsAssessment);
}

TEST_F(BillPart, PartsOfDifferentRatesSourcesInOnePartMixThem)
{
    // Brings the bill to three parts, so that index 2 exists for the second part to borrow its
    // rates from.
    auto* Third = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
    ASSERT_NE(Third, nullptr);
    TPart* Own = BillPartAt(0);
    TPart* Borrowing = BillPartAt(1);
    Borrowing->SetUseRatesFromPart(2);
    ASSERT_TRUE(Borrowing->UsesRatesFromAnotherPart());
    for (TPart* P : {Own, Borrowing}) {
        P->Options()->ExportSettings()->SetBillExport(etSpecificPart);
        // Both parts are given the same actual export part, which puts work priced from two
        // sources of rates together.
        P->Options()->ExportSettings()->Committed().BillActualExportPart = 1;
    }
    EXPECT_TRUE(Part->MixedRateSources(Borrowing));
    EXPECT_TRUE(Part->MergedPartRatesDiffer(Own));
    // Exported to another part, the same work mixes nothing here.
    Own->Options()->ExportSettings()->Committed().BillActualExportPart = 2;
    EXPECT_FALSE(Part->MixedRateSources(Borrowing));
    Borrowing->Options()->ExportSettings()->SetBillExport(etNextAvailablePart);
    EXPECT_FALSE(Part->MixedRateSources(Borrowing)) << "only parts exported to a given part";
}

TEST_F(BillPart, SuccessFeesExportedByTheirLines)
{
    EXPECT_FALSE(Part->IsExportingSuccessFees());
    auto* Fee = Part->SuccessFees()->Append(std::make_unique<TExportingSolicitorSuccessFee>(Part.get()));
    EXPECT_FALSE(Part->IsExportingSuccessFees()) << "a fee not claimed";
    // Being claimed is not enough. The fee also needs an amount it is charged on, which is why the
    // answer turns true only after SetSFOn.
    Fee->SetEnabled(true);
    EXPECT_FALSE(Part->IsExportingSuccessFees()) << "on nothing";
    Fee->SetSFOn(Money("1000"));
    EXPECT_TRUE(Part->IsExportingSuccessFees());
    Fee->SetCosts(true);
    // Both conditions are needed to take the fee out of here: it is a fee on costs, and the bill
    // shows such fees in the costs section.
    EB->SetCostsSFInCostsSection(true);
    EXPECT_FALSE(Part->IsExportingSuccessFees()) << "the fee on costs goes in the costs section";
    // A counsel's fee counts by being in the list. Nothing has been enabled or set on it, and the
    // costs-section setting does not affect it.
    Part->CounselsSuccessFees()->Append(std::make_unique<TExportingCounselSuccessFee>(Part.get()));
    EXPECT_TRUE(Part->IsExportingSuccessFees());
}

TEST_F(BillPart, PeriodicUpliftGetsALineOfItsOwn)
{
    // With separate enhancement on, the uplift is taken off the work line and
    // CreateEnhAndSummaries adds a line for it, which makes two.
    EB->DocsProperties()->SetSeparateEnh(true);
    EB->DocsProperties()->SetClaimType(bacAmounts);
    TExportingBillContainerItem* Docs = Part->FindEBCItem(BillPartAt(0), dtDocuments);
    auto* L = Docs->Items()->Append(std::make_unique<TExportingBillSchItem>(Docs, 1, Docs->Items(), dtDocuments));
    L->SetCLS(true);
    L->SetTime(60);
    L->SetRate(Money("100"));
    // The 3 identifies the period and comes back as PeriodicID on the new line. Its rate of 10 on
    // an hour's work at 100 gives an enhancement of 10.
    TPeriodicBreakdownLine& P = L->PeriodicList().AddLine(3);
    P.SetRate(Money("10"));
    Part->CreateEnhAndSummaries();
    ASSERT_EQ(Docs->Items()->Count(), 2);
    auto* E = static_cast<TExportingBillSchItem*>(Docs->Items()->GetItem(1));
    EXPECT_EQ(E->EnhType(), estPeriodic);
    EXPECT_EQ(E->PeriodicEnh()->PeriodicID(), 3);
    EXPECT_EQ(E->PeriodicEnhDisplayIndex(), 0);
    EXPECT_EQ(E->EnhOn(), Money("100"));
    E->Calculate();
    EXPECT_EQ(E->EnhAmount(), Money("10"));
}

// A line's periodic enhancement is made only when asked for. A line that
// has none answers as a blank one, and copying a line copies the source's
// periodic enhancement, or blanks the copy's when the source has none.
TEST_F(BillPart, ALineWithoutAPeriodicEnhancementAnswersAsABlankOne)
{
    TExportingBillContainerItem* Docs = Part->FindEBCItem(BillPartAt(0), dtDocuments);
    auto NewLine = [&](int32_t No) {
        auto* L = Docs->Items()->Append(std::make_unique<TExportingBillSchItem>(Docs, No, Docs->Items(), dtDocuments));
        L->SetCLS(true);
        L->SetEnhType(estPeriodic);
        return L;
    };
    TExportingBillSchItem* Plain = NewLine(1);
    // These questions come before any call to PeriodicEnh() on this line, since that call would
    // make the enhancement whose absence is being tested.
    EXPECT_FALSE(Plain->HasEnhancement());
    EXPECT_FALSE(Plain->HasMarkableEnhancement());
    EXPECT_FALSE(Plain->HasOverriddenMarkableEnhancement());
    EXPECT_EQ(Plain->KindEnhRate(), Currency());
    Plain->ClearEnhancement();

    TExportingBillSchItem* Uplifted = NewLine(2);
    Uplifted->PeriodicEnh()->SetRate(Money("10"));
    // With the override set, the enhancement leaves the plain markable test and answers the
    // overridden one instead.
    Uplifted->PeriodicEnh()->SetEnhOverride(true);
    EXPECT_TRUE(Uplifted->HasEnhancement());
    EXPECT_FALSE(Uplifted->HasMarkableEnhancement());
    EXPECT_TRUE(Uplifted->HasOverriddenMarkableEnhancement());
    EXPECT_EQ(Uplifted->KindEnhRate(), Money("10"));

    struct Case
    {
        const char* Name;
        TExportingBillSchItem* Source;
        bool TargetHasOne;
        Currency Rate;
        bool Override;
    };
    const Case Cases[] = {{"plain onto plain", Plain, false, Currency(), false},
                          {"plain onto uplifted", Plain, true, Currency(), false},
                          {"uplifted onto plain", Uplifted, false, Money("10"), true},
                          {"uplifted onto uplifted", Uplifted, true, Money("10"), true}};
    int32_t No = 10;
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TExportingBillSchItem* Target = NewLine(No++);
        if (C.TargetHasOne) {
            // A target that already has an enhancement starts with another rate and the opposite
            // override, so anything left over after the copy fails a check.
            Target->PeriodicEnh()->SetRate(Money("25"));
            Target->PeriodicEnh()->SetEnhOverride(!C.Override);
        }
        Target->Assign(C.Source, false);
        EXPECT_EQ(Target->KindEnhRate(), C.Rate);
        EXPECT_EQ(Target->HasEnhancement(), !C.Rate.IsZero());
        // Read after HasEnhancement and KindEnhRate, because PeriodicEnh() gives the line an
        // enhancement if it has none.
        EXPECT_EQ(Target->PeriodicEnh()->EnhOverride(), C.Override);
        EXPECT_EQ(Target->PeriodicEnh()->PeriodicID(), -1);
    }
    // Left until the copies are done, as it makes the enhancement that Plain had to lack as a
    // source. A newly made one has ID -1 and a zero rate.
    EXPECT_EQ(Plain->PeriodicEnh()->PeriodicID(), -1);
    EXPECT_EQ(Plain->PeriodicEnh()->Rate(), Currency());
}

} // namespace
