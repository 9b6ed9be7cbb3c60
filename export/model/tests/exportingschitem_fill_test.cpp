// Export lines filled from a real bill: attendances, counsel's work and
// disbursements, what makes two records one line, records that cannot be
// priced, and the rate lines of a part with their unique category names.
// The case data is the same after the export as before.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/model/category.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/vat.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/testvalues.h"
#include "tests/support/transfertesting.h"

#include "exportmodelfixture.h"

#include <gtest/gtest.h>

namespace {

// Builds a small real bill and feeds its records into export lines, then checks what the lines
// answer. A record passes from the bill's lists into a line through the Add...Values calls, with
// StoreFull true when it fills the line and mostly false when it joins one already filled. The
// matching Compare call tells beforehand whether the line would take the record, and amounts such
// as profit and total are read after Calculate. The tests share the bill, step and export part
// made in SetUp, and gtest builds a fresh fixture for each test.
class ExportLineFill : public ::testing::Test
{
protected:
    // The order matters: the classes are registered before anything is added to the bill, the
    // category exists before the fee earner points at it by index, and the bill part is complete
    // before an export part is made from it.
    void SetUp() override
    {
        RegisterBillClasses();
        RegisterTestRatesLines();
        Category = AddCategory("Partner");
        Part = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        // The hourly rate most expected amounts rest on: 45 minutes at 180.00 is 135.00.
        RatesOf(Part, 0)->Preparation()->SetAmount(Currency::FromPounds(180));
        Part->VAT()->SetAmount(Currency::FromPounds(20));
        Bill.VAT()->SetAmount(Currency::FromPounds(20));
        auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(QStringLiteral("Ann Hill"));
        // Index 0 is the category added above, so work by Ann Hill is priced and named as Partner.
        FE->SetCategoryIndex(0);
        Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
        Step->SetDescription(QStringLiteral("Hearing"));
        ExportPart = Schedules.AddPart(Part);
    }

    TCategory* AddCategory(const char* Name)
    {
        auto* C = static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1));
        C->SetDescription(QLatin1String(Name));
        return C;
    }
    static TRates* RatesOf(TPart* P, int Index) { return static_cast<TRates*>(P->Rates()->ItemAt(Index)); }
    // Finds its fee earner by name, so the name here must stay the one SetUp gives. The record
    // goes into the shared Step, whose description the line later answers as its header. Zero
    // minutes suit a record that is given a lump sum instead.
    TAttendance* Attend(int Minutes, const char* Description = "Attending client")
    {
        auto* A = static_cast<TAttendance*>(Step->Attendances()->Add(nullptr, -1));
        A->SetFeeEarnerName(QStringLiteral("Ann Hill"));
        A->SetTime(Minutes);
        A->SetDescription(QLatin1String(Description));
        return A;
    }
    // The export part's list takes ownership of the line; the pointer returned is only borrowed.
    // The line is still empty, and takes its work type and rate from the first record added.
    TTestLine* NewLine(TkrDataType DT = dtProcStepAtts)
    {
        return ExportPart->Items()->Append(std::make_unique<TTestLine>(ExportPart, 0, ExportPart->Items(), DT));
    }

    TTestKarvell App;
    TScriptedPrompt Answers;
    TBill Bill;
    TCategory* Category = nullptr;
    TPart* Part = nullptr;
    TProceduralStep* Step = nullptr;
    TExportingDocument Doc;
    // Holds the address of Doc, so Doc must be declared before it: members are built in this order
    // and destroyed in the reverse one.
    TTestSchedules Schedules{&Doc};
    TTestPart* ExportPart = nullptr;
};

// Worked through: 45 minutes at 180.00 an hour is 135.00 profit, VAT at 20 per cent adds 27.00,
// and the total is 162.00.
TEST_F(ExportLineFill, AttendanceMakesAProfitLine)
{
    TAttendance* A = Attend(45);
    ASSERT_TRUE(kr::exportmodel::AttendanceCanBePriced(A, false));
    TTestLine* L = NewLine();
    L->AddAttendanceValues(dtProcStepAtts, A, true, false);
    EXPECT_EQ(L->WorkType(), ewtProfit);
    EXPECT_EQ(L->Time(), 45);
    EXPECT_EQ(L->Rate(), Currency::FromPounds(180));
    EXPECT_EQ(L->CategoryName(), QStringLiteral("Partner"));
    EXPECT_EQ(L->CategoryOrder(), 0);
    EXPECT_EQ(L->FeeEarnerName(), QStringLiteral("Ann Hill"));
    EXPECT_EQ(L->Initials(), L->FeeEarnerInitials());
    EXPECT_EQ(L->Header(), QStringLiteral("Hearing"));
    EXPECT_EQ(L->OriginalPartNo(), 0);
    EXPECT_EQ(L->VATRate(), Currency::FromPounds(20));
    EXPECT_EQ(L->Description(), QStringLiteral("Attending client"));
    L->Calculate();
    EXPECT_EQ(L->Profit(), Currency::FromPounds(135));
    EXPECT_EQ(L->Total(), Currency::FromPounds(162));
    // Looking for the record's notes makes it none: a bill exported often
    // does not grow.
    EXPECT_FALSE(A->HasNoteList());
}

TEST_F(ExportLineFill, AnAttendanceLinesInitialsStayItsFeeEarnersAsTheyWere)
{
    TTestLine* L = NewLine();
    L->AddAttendanceValues(dtProcStepAtts, Attend(45), true, false);
    const QString Fed = L->FeeEarnerInitials();
    ASSERT_FALSE(Fed.isEmpty());
    // Asks for the initials by data name, as text, so that the value given out this way is checked
    // as well as the getter's.
    auto Printed = [](TTestLine& Line) {
        return Line.TranslateDataObj(nullptr, {}, {}, QStringLiteral("DATA"), QStringLiteral("INITIALS"), {}).Text();
    };
    EXPECT_EQ(L->Initials(), Fed);
    EXPECT_EQ(Printed(*L), Fed);

    // A copy takes the initials with the fee earner's.
    TTestLine* Copy = NewLine();
    Copy->Assign(L, true);
    EXPECT_EQ(Copy->Initials(), Fed);

    // Other fee earner's initials given later leave the line's initials.
    L->SetFeeEarnerInitials(QStringLiteral("ZZ"));
    EXPECT_EQ(L->FeeEarnerInitials(), QStringLiteral("ZZ"));
    EXPECT_EQ(L->Initials(), Fed);
    EXPECT_EQ(Printed(*L), Fed);
    // By now the two values differ, so this copy shows that each is carried over by itself: ZZ for
    // the fee earner, the fed initials for the line.
    Copy->Assign(L, true);
    EXPECT_EQ(Copy->Initials(), Fed);
    EXPECT_EQ(Copy->FeeEarnerInitials(), QStringLiteral("ZZ"));

    // Initials of its own leave the fee earner's; none are none.
    L->SetInitials(QStringLiteral("XY"));
    EXPECT_EQ(L->Initials(), QStringLiteral("XY"));
    EXPECT_EQ(L->FeeEarnerInitials(), QStringLiteral("ZZ"));
    // Initials set to empty must print as empty and not fall back to the fee earner's, which are
    // still ZZ.
    L->SetInitials(QString());
    EXPECT_EQ(Printed(*L), QString());
}

// The first record fills the line, the second only adds its minutes: 45 + 30 = 75.
TEST_F(ExportLineFill, MatchingAttendancesMerge)
{
    TAttendance* First = Attend(45);
    TAttendance* Second = Attend(30);
    // No minutes, only an amount. Its fee earner and description are the same as the others', so
    // these are not what keeps it apart.
    TAttendance* Lump = Attend(0);
    Lump->SetLumpSum(Currency::FromPounds(50));
    TTestLine* L = NewLine();
    L->AddAttendanceValues(dtProcStepAtts, First, true, false);
    ASSERT_TRUE(L->CompareAttendances(dtProcStepAtts, Second, false));
    L->AddAttendanceValues(dtProcStepAtts, Second, false, false);
    EXPECT_EQ(L->Time(), 75);
    EXPECT_FALSE(L->CompareAttendances(dtProcStepAtts, Lump, false)) << "a lump sum never merges with time";
}

TEST_F(ExportLineFill, MergingTimesBeyondTheRangeRaises)
{
    TAttendance* First = Attend(45);
    TTestLine* L = NewLine();
    L->AddAttendanceValues(dtProcStepAtts, First, true, false);
    // Leaves room for 10 more minutes. Adding 45 would pass the 32-bit maximum by 35, and must
    // raise rather than wrap round to a negative time.
    L->SetTime(std::numeric_limits<int32_t>::max() - 10);
    EXPECT_THROW(L->AddAttendanceValues(dtProcStepAtts, First, false, false), EkrException);
}

TEST_F(ExportLineFill, UnpriceableRecordsAreToldBeforeALineIsMade)
{
    TAttendance* A = Attend(45);
    // The bill has one fee earner, at index 0, so 7 points at nobody and there is no rate to find.
    A->SetWorkAssignmentIndex(7);
    EXPECT_FALSE(kr::exportmodel::AttendanceCanBePriced(A, false));
    // Stands in no list, so it has no step or part to take a rate from. Both checks must answer
    // false for it rather than fail.
    TAttendance Loose;
    EXPECT_FALSE(kr::exportmodel::AttendanceCanBePriced(&Loose, false));
    EXPECT_FALSE(kr::exportmodel::RoutineCanBePriced(&Loose, rcLO, false));
}

// Half an hour at 240.00 is 120.00, which the line answers as counsel's fees and not as profit.
// The line's category name is the counsel's own name.
TEST_F(ExportLineFill, CounselsWorkFeedsTheSuccessFeeBase)
{
    auto* C = static_cast<TCounsel*>(Bill.Counsel()->Add(nullptr, -1));
    C->SetDescription(QStringLiteral("Ms Leader"));
    C->SetLeader(true);
    C->Rates()->Counsel()->SetAmount(Currency::FromPounds(240));
    auto* A = static_cast<TAttendance*>(Step->Attendances()->Add(nullptr, -1));
    A->SetCounselName(QStringLiteral("Ms Leader"));
    A->SetRateClass(rcCounsel);
    A->SetTime(30);
    ASSERT_TRUE(A->IsCounsel());
    TTestLine* L = NewLine();
    L->AddAttendanceValues(dtProcStepAtts, A, true, false);
    EXPECT_EQ(L->WorkType(), ewtCounselAtts);
    EXPECT_TRUE(L->Leader());
    EXPECT_EQ(L->CategoryName(), QStringLiteral("Ms Leader"));
    // Read before Calculate: the part's sum for this counsel, kept by assignment index, grows
    // while the record is added.
    EXPECT_EQ(ExportPart->CounselFeesForSF(A->CounselAssignmentIndex()), A->Amount());
    L->Calculate();
    EXPECT_EQ(L->Counsel(), Currency::FromPounds(120));
    EXPECT_EQ(L->Profit(), Currency());
}

TEST_F(ExportLineFill, DisbursementsAreSetNotAdded)
{
    auto* D = static_cast<TDisbursement*>(Part->MiscDisbs()->Add(nullptr, -1));
    D->SetDescription(QStringLiteral("Court fee"));
    D->SetAmount(Currency::FromPounds(100));
    D->SetVAT(Currency::FromPounds(20));
    D->SetCourtFees(true);
    auto* Line = ExportPart->DisbsList()->Append(
        std::make_unique<TTestLine>(ExportPart, 0, ExportPart->DisbsList(), dtMiscDisbs));
    // Fed twice on purpose: the amount must stay 100.00 and the VAT 20.00, where an attendance's
    // time would have doubled.
    Line->AddDisbursementValues(dtMiscDisbs, D, true);
    Line->AddDisbursementValues(dtMiscDisbs, D, false);
    EXPECT_EQ(Line->WorkType(), ewtDisb);
    EXPECT_TRUE(Line->CourtFees());
    EXPECT_EQ(Line->Disbursement(), Currency::FromPounds(100));
    EXPECT_EQ(Line->VATAmount(), Currency::FromPounds(20));
    EXPECT_EQ(Line->Description(), QStringLiteral("Court fee"));
    // Not even the record that filled the line is accepted again, so a disbursement does not merge
    // here.
    EXPECT_FALSE(Line->CompareDisbursements(dtMiscDisbs, D));
    EXPECT_FALSE(D->HasNoteList());
    // Without dates of its own the line answers blank ones.
    EXPECT_TRUE(Line->DatePaid()->IsBlankDate());
    EXPECT_EQ(Line->InvoiceDate()->FormatDate(QStringLiteral("dd/mm/yyyy")), QString());
    // The line does not follow the record by itself; the record is added again below to bring the
    // date over. Only the paid date is set, so the invoice date must stay blank.
    D->DatePaid()->SetDateStr(QStringLiteral("04/05/2021"));
    Line->AddDisbursementValues(dtMiscDisbs, D, true);
    EXPECT_EQ(Line->DatePaid()->FormatDate(QStringLiteral("dd/mm/yyyy")), QStringLiteral("04/05/2021"));
    EXPECT_TRUE(Line->InvoiceDate()->IsBlankDate());
    // A record whose date went blank blanks the line's.
    D->DatePaid()->SetDateStr(QString());
    Line->AddDisbursementValues(dtMiscDisbs, D, true);
    EXPECT_TRUE(Line->DatePaid()->IsBlankDate());

    // With the part's VAT off, no VAT and no rate.
    Part->VAT()->SetEnabled(false);
    // The record still holds its own VAT of 20.00; the part's setting overrides it.
    Line->AddDisbursementValues(dtMiscDisbs, D, false);
    EXPECT_EQ(Line->VATAmount(), Currency());
    EXPECT_EQ(Line->VATRate(), Currency());
}

TEST_F(ExportLineFill, RateLinesWithUniqueCategoryNames)
{
    // Two bill parts in one export part list the same category at other
    // rates: the second category line is renamed, and the category's export
    // names follow it while its work is added.
    struct Case
    {
        const char* Name;
        const char* Renamed;
    };
    // The three forms of a new name: a name without a number gets 2 after it, a final 1 is counted
    // up to 2, and 2010 is left as it stands with (2) put after it, not turned into 2011.
    for (const Case& C : {Case{"Grade A", "Grade A 2"}, Case{"Partner 1", "Partner 2"},
                          Case{"Band 2010", "Band 2010 (2)"}}) {
        Category->SetDescription(QLatin1String(C.Name));
        Category->SetDisplayType(rdAlways);
        auto* Second = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        RatesOf(Second, 0)->Preparation()->SetAmount(Currency::FromPounds(200));
        // A new export part for each case, so that its rate list starts empty and the count of 2
        // below holds.
        TTestPart* EP = Schedules.AddPart();
        // The part added first keeps the plain name. The second has the same category at 200.00
        // instead of 180.00, so it needs a line and a name of its own.
        EP->AddRates(Part, false);
        EP->AddRates(Second, false);
        ASSERT_EQ(EP->Rates()->Count(), 2) << C.Name;
        auto* Line2 = static_cast<TExportingSchItem*>(EP->Rates()->GetItem(1));
        EXPECT_EQ(Line2->CategoryName(), QLatin1String(C.Renamed));
        EXPECT_EQ(Category->ExportDescription(), QLatin1String(C.Renamed));
        EXPECT_TRUE(EP->HasRates());
        // The same rates again make no further line.
        EP->AddRates(Second, false);
        EXPECT_EQ(EP->Rates()->Count(), 2);
        // The next case adds a second part of its own, so this one is taken out of the bill first.
        Bill.Parts()->Delete(Second, true);
    }
}

TEST_F(ExportLineFill, RateLinesOfOnePart)
{
    Category->SetDisplayType(rdAlways);
    // A second rate beside preparation, so that the category line has at least two rate items
    // under it.
    RatesOf(Part, 0)->LO()->SetAmount(Currency::FromPounds(18));
    ExportPart->AddRates(Part, false);
    ASSERT_EQ(ExportPart->Rates()->Count(), 1);
    // AddRates makes this line, not the test, so its class is checked before its members are used.
    auto* Cat = dynamic_cast<TTestRatesCatItem*>(ExportPart->Rates()->GetItem(0));
    ASSERT_NE(Cat, nullptr);
    EXPECT_EQ(Cat->OriginalCategoryName(), QStringLiteral("Partner"));
    ASSERT_GE(Cat->RateItems()->Count(), 2);
    auto* Prep = static_cast<TExportingSchItem*>(Cat->RateItems()->GetItem(0));
    EXPECT_EQ(Prep->Description(), QStringLiteral("Preparation"));
    EXPECT_EQ(Prep->Rate(), Currency::FromPounds(180));
    // Never shown: no line, and the export name is the description.
    TTestPart* EP = Schedules.AddPart();
    // The same part and rates as above, so only the display type can be what keeps the line away.
    Category->SetDisplayType(rdNever);
    EP->AddRates(Part, false);
    EXPECT_EQ(EP->Rates()->Count(), 0);
    EXPECT_FALSE(EP->HasRates());
}

// Compares the bill's stored form before and after an export that renames a category, adds a
// record to a line, calculates and sorts.
TEST_F(ExportLineFill, ExportingLeavesTheCaseDataAsItWas)
{
    Category->SetDisplayType(rdAlways);
    Attend(45);
    auto* Second = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
    RatesOf(Second, 0)->Preparation()->SetAmount(Currency::FromPounds(200));
    // The stored forms of what an export reads and renames.
    auto Bodies = [&] {
        TXmlDocument Document;
        TXmlNode Root = Document.CreateRoot("Bill");
        kr::test::WriteXml(Bill, Root);
        // The shared enhancement table counts its users as it is written,
        // so its counts are left out of the comparison.
        QByteArray Text;
        // Drops whole lines, so it relies on the count being written on a line of its own. The
        // split removes the line ends, and they are put back on the lines kept.
        for (const QByteArray& Line : Document.SaveToBytes().split('\n'))
            if (!Line.contains("<RefCount>"))
                Text += Line + '\n';
        return Text;
    };
    const QByteArray Before = Bodies();
    // Two empty texts would compare equal and prove nothing.
    ASSERT_FALSE(Before.isEmpty());
    // Were two writes to differ with no export between them, the last comparison could not tell
    // what the export had changed.
    EXPECT_EQ(Bodies(), Before) << "writing is repeatable";
    ExportPart->AddRates(Part, false);
    ExportPart->AddRates(Second, false);
    // Makes sure the rename did take place, so that the equal texts at the end show the export
    // name is not stored with the bill.
    ASSERT_EQ(Category->ExportDescription(), QStringLiteral("Partner 2"));
    TTestLine* L = NewLine();
    L->AddAttendanceValues(dtProcStepAtts, Step->Attendances()->ItemAt(0), true, false);
    ExportPart->Calculate();
    ExportPart->Sort();
    EXPECT_EQ(Bodies(), Before);
}

} // namespace

#include "core/framework/krlist.h"
#include "core/model/party.h"
#include "core/work/partywork.h"
#include "core/work/routine.h"

namespace {

// Routine items are priced by number, not by time: 3 letters at 20.00 each are 60.00. The line
// keeps the number in Time, which for such a line is not minutes.
TEST_F(ExportLineFill, RoutineItemsCountByKind)
{
    RatesOf(Part, 0)->LO()->SetAmount(Currency::FromPounds(20));
    auto* Party = static_cast<TParty*>(Bill.Parties()->Add(nullptr, -1));
    Party->SetDescription(QStringLiteral("Claimant"));
    TPartyWork* PW = Part->PartyWork()->PartyWork(0);
    ASSERT_NE(PW, nullptr);
    // Row is taken from this list and used until the end of the test, so the list is held for as
    // long.
    std::unique_ptr<TkrList> Routines = PW->BuildRoutinesList();
    auto* Row = dynamic_cast<TRoutine*>(Routines->ItemAt(0));
    ASSERT_NE(Row, nullptr);
    Row->SetLettersOut(3);
    ASSERT_EQ(Row->LettersOut(), 3);
    ASSERT_EQ(Row->CountExp(rcLO), 3);
    ASSERT_TRUE(kr::exportmodel::RoutineCanBePriced(Row, rcLO, false));
    TTestLine* L = NewLine(dtPartyWorkROutines);
    // An empty line does not accept the record; once filled from it, the same call answers true.
    ASSERT_TRUE(!L->CompareRoutines(dtPartyWorkROutines, Row, rcLO, false));
    L->AddRoutineValues(dtPartyWorkROutines, Row, rcLO, true, false);
    EXPECT_EQ(L->Time(), 3);
    EXPECT_EQ(L->RateClass(), rcLO);
    EXPECT_EQ(L->CalcType(), rccUnitary);
    EXPECT_EQ(L->PartyName(), QStringLiteral("Claimant"));
    EXPECT_TRUE(L->CompareRoutines(dtPartyWorkROutines, Row, rcLO, false));
    L->Calculate();
    EXPECT_EQ(L->Basic(), Currency::FromPounds(60));
    EXPECT_EQ(L->RoutineTypeStr(), QStringLiteral("letters out"));

    // A standard letters record itself adds its own count.
    auto* Letters = static_cast<TAttendance*>(PW->StandardLetters()->ItemAt(0));
    ASSERT_NE(Letters, nullptr);
    // Given the letters attendance itself instead of a routine row, the line adds that record's
    // Time to the 3 it has. The expected value is read from the record, so it holds whatever the
    // count is.
    L->AddRoutineValues(dtPartyWorkROutines, Letters, rcLO, false, false);
    EXPECT_EQ(L->Time(), 3 + Letters->Time());
}

} // namespace

namespace {

// A fee of 500.00 and 7 minutes of the same counsel's time end up on one line: 500.00 + 28.58 =
// 528.58.
TEST_F(ExportLineFill, CounselsWorkMergedIntoACounselsFeeLine)
{
    auto* C = static_cast<TCounsel*>(Bill.Counsel()->Add(nullptr, -1));
    C->SetDescription(QStringLiteral("Mr Junior"));
    C->Rates()->Counsel()->SetAmount(Money("245.00"));
    auto* D = static_cast<TDisbursement*>(Part->MiscDisbs()->Add(nullptr, -1));
    D->SetCounselName(QStringLiteral("Mr Junior"));
    D->SetAmount(Currency::FromPounds(500));
    D->SetVAT(Currency::FromPounds(100));
    auto* Line = ExportPart->DisbsList()->Append(
        std::make_unique<TTestLine>(ExportPart, 0, ExportPart->DisbsList(), dtMiscDisbs));
    Line->AddDisbursementValues(dtMiscDisbs, D, true);
    // The counsel's name on the disbursement is what makes this a counsel's fee line and not a
    // plain disbursement.
    ASSERT_EQ(Line->WorkType(), ewtCounselDisb);
    Line->SetDescription(QStringLiteral("Mr Junior"));
    auto* A = static_cast<TAttendance*>(Step->Attendances()->Add(nullptr, -1));
    A->SetCounselName(QStringLiteral("Mr Junior"));
    A->SetRateClass(rcCounsel);
    A->SetTime(7);
    // The line was made for disbursements, yet it accepts a step's attendance by the same counsel.
    ASSERT_TRUE(Line->CompareAttendances(dtProcStepAtts, A, false));
    Line->AddAttendanceValues(dtProcStepAtts, A, false, false);
    // 7 minutes at 245.00 an hour is 28.5833, to the penny 28.58.
    EXPECT_EQ(Line->Counsel(), Money("528.58"));
    // The record's own VAT of 100.00 is kept, and VAT on the added work is reckoned from the
    // amount already rounded to the penny. VatOn gives the expected figure, so both round alike.
    EXPECT_EQ(Line->VATAmount(), Currency::FromPounds(100) + Part->VAT()->VatOn(Money("28.58")));
    Line->Calculate();
    EXPECT_EQ(Line->Total(), Line->Counsel() + Line->VATAmount());
}

} // namespace

namespace {

// The three records share fee earner, rate and description. Minutes differ too, but 15 joins 30 at
// the same 50 per cent, so it is the 25 that keeps the last one out.
TEST_F(ExportLineFill, LegalAidWorkMergesOnlyAtTheSameEnhancement)
{
    // Set on the category, and the attendances of its fee earner count as legal aid work through
    // it.
    Category->SetCLS(true);
    TAttendance* First = Attend(30);
    TAttendance* Same = Attend(15);
    TAttendance* Other = Attend(20);
    ASSERT_TRUE(First->IsCLS());
    First->SetEnhStr(QStringLiteral("50"));
    Same->SetEnhStr(QStringLiteral("50"));
    Other->SetEnhStr(QStringLiteral("25"));
    TTestLine* L = NewLine();
    L->AddAttendanceValues(dtProcStepAtts, First, true, false);
    EXPECT_TRUE(L->CLS());
    EXPECT_EQ(L->EnhRate(), First->CumulativeEnhancement());
    EXPECT_EQ(L->SpecificEnhRate(), First->SpecificEnhancement());
    EXPECT_TRUE(L->CompareAttendances(dtProcStepAtts, Same, false));
    EXPECT_FALSE(L->CompareAttendances(dtProcStepAtts, Other, false));
}

} // namespace
