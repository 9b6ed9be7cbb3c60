// The budget's phases and lines from a bill's work: a bill with two
// categories, leading and junior counsel with attendances and fee notes,
// experts of one type written in two cases, a court fee and other
// disbursements, in parts of incurred, anticipated and variation work (one
// limited by half), fed by hand into the budget's schedules. The phases'
// figures, the lines' splits, the expert fee summary and the documentation
// totals are checked against figures worked by hand; then the data fields a
// template prints, the exported-totals element and the CSV row, and the
// opponents' lines and totals.

#include "budget/budgetclasses.h"
#include "budget/costsbudget.h"
#include "budget/costsbudgetschedules.h"
#include "budget/opponentbudget.h"
#include "core/bill/bill.h"
#include "core/bill/budgetphase.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/framework/krlist.h"
#include "core/framework/krxml.h"
#include "core/model/casedetails.h"
#include "core/model/category.h"
#include "core/model/modelclasses.h"
#include "core/model/rates.h"
#include "core/model/workhub.h"
#include "core/work/attendance.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "export/model/exportingtemplate.h"
#include "reference/codetables/phasetaskactivity.h"
#include "budget/tests/printedfield.h"
#include "tests/support/amounts.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using kr::test::Pounds;
using kr::test::Q;

// The bill's phase names as the current bill gives them.
class TFixturePhases final : public kr::CodingBill
{
public:
    uint8_t PTAMode() const override { return kr::ptaBudgetPhases; }
    // The IDs are the ones the tests give to their schedule phases, which take their names from
    // here. Phase 30 has characters that XML must escape, phase 1001 those a template must escape,
    // so the export tests can tell whether a name was escaped once, twice or not at all.
    QList<kr::BudgetPhaseName> BudgetPhases() const override
    {
        return {{0, Q("Unassigned")},
                {30, Q("A & <B>")},
                {90, Q("Expert Reports")},
                {1001, Q("{Appeal} \\ costs")}};
    }
    QList<kr::BudgetPhaseName> OpponentBudgetPhases() const override { return {}; }
};

class TFixtureHub final : public TWorkUIService
{
public:
    // Installs itself and keeps the service that was there before, for the destructor to put back.
    // Hubs that overlap must therefore go in the reverse of the order they came in.
    TFixtureHub() { FPrevious = InstallWorkUIService(this); }
    ~TFixtureHub() override { InstallWorkUIService(FPrevious); }
    // Points into this hub, so the pointer is good only while the hub lives.
    const kr::CodingBill* CodingBill() const override { return &Phases; }
    TFixturePhases Phases;

private:
    TWorkUIService* FPrevious = nullptr;
};

// SetUp builds a bill with categories, fee earners, counsel and four parts. The helpers add work
// to those parts, and the tests hand that work to schedule lines themselves, so the phases and
// lines are tested without the code that would normally sort work into them.
class BudgetPhases : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterModelClasses();
        RegisterBillClasses();
        RegisterBudgetClasses();
        // Made once its classes are known, so that it holds a budget.
        Bill = std::make_unique<TBill>();
        Budget = dynamic_cast<TCostsBudget*>(Bill->CaseDetails()->CostsBudget());
        ASSERT_NE(Budget, nullptr);
        // Borrowed from the budget, which the bill owns; neither this pointer nor Budget is
        // deleted here.
        Sch = Budget->Schedules();
        Budget->SetWantCombinedExperts(true);
        // The order counts. Partner is index 0 and Trainee index 1, both for the fee earners below
        // and for the rates in each part.
        for (const char* Name : {"Partner", "Trainee"}) {
            auto* C = static_cast<TCategory*>(Bill->Categories()->Add(nullptr, -1));
            C->SetDescription(Q(Name));
        }
        AddFeeEarner("Ann Hill", 0);
        AddFeeEarner("Tom Lee", 1);
        // The two hourly rates, 400.00 and 200.00, price counsel's attendances. They differ from
        // the fee earners' 300.00 and 120.00, so work priced at the wrong person's rate gives a
        // different figure.
        AddCounsel("Ms Leader", true, 400);
        AddCounsel("Mr Junior", false, 200);
        // Incurred, anticipated, variation, and incurred limited by half.
        for (TPartWorkType Type : {pwtIncurred, pwtAnticipated, pwtVariation, pwtIncurred}) {
            // The loop fixes the part numbers that the helpers take: 0 is incurred, 1 anticipated,
            // 2 variation and 3 the limited incurred part. The period an item of work counts in
            // comes from its part.
            auto* P = static_cast<TPart*>(Bill->Parts()->Add(nullptr, -1));
            P->Options()->SetPartWorkType(Type);
            // The rates are the same in every part, so one person's work can be summed over parts
            // and still checked as time at one rate.
            static_cast<TRates*>(P->Rates()->ItemAt(0))->Preparation()->SetAmount(Pounds(300));
            static_cast<TRates*>(P->Rates()->ItemAt(1))->Preparation()->SetAmount(Pounds(120));
            // One step for each part, pushed in the same turn of the loop, so Steps[i] is the step
            // of Parts[i].
            auto* Step = static_cast<TProceduralStep*>(P->ProceduralSteps()->Add(nullptr, -1));
            Step->SetDescription(Q("Work"));
            Parts.push_back(P);
            Steps.push_back(Step);
        }
        // Halves what work in this part is worth on export: an hour of the partner counts 150.00
        // instead of 300.00.
        Parts[3]->SetExportLimitationFactor(0.5);
    }

    void AddFeeEarner(const char* Name, int Category)
    {
        auto* FE = static_cast<TFeeEarner*>(Bill->FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(Q(Name));
        FE->SetCategoryIndex(Category);
    }
    void AddCounsel(const char* Name, bool Leader, int64_t Rate)
    {
        auto* C = static_cast<TCounsel*>(Bill->Counsel()->Add(nullptr, -1));
        C->SetDescription(Q(Name));
        C->SetLeader(Leader);
        C->Rates()->Preparation()->SetAmount(Pounds(Rate));
    }
    // Adds an attendance of a fee earner to the part's step. A LumpSum of zero means that the time
    // is priced at the rate; to enter a lump sum alone, pass 0 minutes and the amount.
    TAttendance* Attend(int Part, const char* FeeEarner, int Minutes, Currency LumpSum = Currency())
    {
        auto* A = static_cast<TAttendance*>(Steps[Part]->Attendances()->Add(nullptr, -1));
        A->SetFeeEarnerName(Q(FeeEarner));
        A->SetDescription(Q("Attending"));
        A->SetTime(Minutes);
        if (!LumpSum.IsZero())
            A->SetLumpSum(LumpSum);
        return A;
    }
    // Does the same as Attend, but sets counsel's name in place of a fee earner's, which makes the
    // attendance counsel's work and prices it at counsel's rate.
    TAttendance* CounselAttends(int Part, const char* Counsel, int Minutes, Currency LumpSum = Currency())
    {
        auto* A = static_cast<TAttendance*>(Steps[Part]->Attendances()->Add(nullptr, -1));
        A->SetCounselName(Q(Counsel));
        A->SetDescription(Q("Conference"));
        A->SetTime(Minutes);
        if (!LumpSum.IsZero())
            A->SetLumpSum(LumpSum);
        return A;
    }
    // The base for fee notes and expert's fees as well: they are miscellaneous disbursements of
    // the part with more fields set afterwards.
    TDisbursement* Disb(int Part, const char* Description, int64_t Amount)
    {
        auto* D = static_cast<TDisbursement*>(Parts[Part]->MiscDisbs()->Add(nullptr, -1));
        D->SetDescription(Q(Description));
        D->SetAmount(Pounds(Amount));
        return D;
    }
    TDisbursement* FeeNote(int Part, const char* Counsel, int64_t Amount)
    {
        TDisbursement* D = Disb(Part, "Fee note", Amount);
        // Counsel's name is what sets a fee note apart from the other disbursements here.
        D->SetCounselName(Q(Counsel));
        return D;
    }
    // The kind decides the column of the expert summary: report, conference or joint statement.
    // The default phase is 90, Expert Reports; a fee used in another phase has to pass that
    // phase's ID.
    TDisbursement* ExpertFee(int Part, const char* Type, int64_t Amount, TExpertWorkType Kind, int Minutes = 0,
                             int32_t Phase = 90)
    {
        TDisbursement* D = Disb(Part, "Expert's fee", Amount);
        D->SetExpertFees(true);
        D->SetDisbType(Q(Type));
        // The payee is the same for each fee, so where the summary splits the fees it can only be
        // by their type.
        D->SetPayee(Q("Dr Bone"));
        D->SetExpertWorkType(Kind);
        D->SetExpertTime(Minutes);
        D->SetActualPhase(Phase);
        return D;
    }
    // The schedules own the phase; the pointer returned is for filling it. Phases stay in the
    // order they are added, and the CSV rows come out in that order.
    TCostsBudgetPart* AddPhase(int32_t ID, TBudgetPhaseType Type = bptStandard)
    {
        auto* P = Sch->Parts()->Append(std::make_unique<TCostsBudgetPart>(Sch));
        P->SetPhase(ID);
        P->SetPhaseType(Type);
        return P;
    }
    static TCostsBudgetSchItem* NewLine(TCostsBudgetPart* P, TExportingList* List, TkrDataType DT)
    {
        // The list's count before the append is the new line's own index: 0 for the first, 1 for
        // the next.
        return List->Append(std::make_unique<TCostsBudgetSchItem>(P, List->Count(), List, DT));
    }

    // The fixture fed into four phases: 30 with profit, counsel, court fee
    // and other disbursements; 90 with the experts; the unassigned phase;
    // and a contingent phase with an expert's fee outside Expert Reports.
    void Feed()
    {
        Issue = AddPhase(30);
        // This budget is set apart from the work fed in. The percentage and the totals that
        // combine incurred work with the budget use it instead of the 1,430.00 of anticipated
        // work.
        Issue->SetBudget(Pounds(5000));
        Partner = NewLine(Issue, Issue->Categories(), dtProcStepAtts);
        // In these feeds the first item put on a line passes true and the later ones false,
        // whether the item is an attendance or a disbursement.
        Partner->AddAttendanceValues(dtProcStepAtts, Attend(0, "Ann Hill", 60), true, false);
        Partner->AddAttendanceValues(dtProcStepAtts, Attend(1, "Ann Hill", 30), false, false);
        // A lump sum beside anticipated time on the same line is kept apart from it, so the line
        // shows 150.00 and 50.00 and counts as double.
        Partner->AddAttendanceValues(dtProcStepAtts, Attend(1, "Ann Hill", 0, Pounds(50)), false, false);
        Partner->AddAttendanceValues(dtProcStepAtts, Attend(2, "Ann Hill", 12), false, false);
        // The hour from the limited part reaches the line as a lump sum of 150.00. It adds to the
        // profit, 300.00 and 150.00 making 450.00, but not to the time.
        Partner->AddAttendanceValues(dtProcStepAtts, Attend(3, "Ann Hill", 60), false, false);
        Trainee = NewLine(Issue, Issue->Categories(), dtProcStepAtts);
        Trainee->AddAttendanceValues(dtProcStepAtts, Attend(0, "Tom Lee", 90), true, false);
        Leader = NewLine(Issue, Issue->CounselFees(), dtProcStepAtts);
        Leader->AddAttendanceValues(dtProcStepAtts, CounselAttends(0, "Ms Leader", 30), true, false);
        // A counsel line takes both attendances and fee notes, so its amounts come from two kinds
        // of record: 200.00 of time and this 1,000.00 make 1,200.00 incurred.
        Leader->AddDisbursementValues(dtMiscDisbs, FeeNote(0, "Ms Leader", 1000), false);
        Leader->AddAttendanceValues(dtProcStepAtts, CounselAttends(1, "Ms Leader", 60), false, false);
        Leader->AddDisbursementValues(dtMiscDisbs, FeeNote(1, "Ms Leader", 500), false);
        Junior = NewLine(Issue, Issue->CounselFees(), dtMiscDisbs);
        Junior->AddDisbursementValues(dtMiscDisbs, FeeNote(0, "Mr Junior", 300), true);
        // With no anticipated time on the line there is nothing to keep this lump sum apart from,
        // so the 250.00 goes into the first amount and the line is not double.
        Junior->AddAttendanceValues(dtProcStepAtts, CounselAttends(1, "Mr Junior", 0, Pounds(250)), false, false);
        TDisbursement* CourtFee = Disb(0, "Issue fee", 455);
        CourtFee->SetCourtFees(true);
        NewLine(Issue, Issue->CourtFees(), dtMiscDisbs)->AddDisbursementValues(dtMiscDisbs, CourtFee, true);
        NewLine(Issue, Issue->DisbsList(), dtMiscDisbs)->AddDisbursementValues(dtMiscDisbs, Disb(1, "Travel", 80), true);
        NewLine(Issue, Issue->DisbsList(), dtMiscDisbs)->AddDisbursementValues(dtMiscDisbs, Disb(0, "Copying", 20), true);

        Experts = AddPhase(90);
        Expert = NewLine(Experts, Experts->ExpertFees(), dtMiscDisbs);
        Expert->AddDisbursementValues(dtMiscDisbs, ExpertFee(0, "Orthopaedic", 1200, ewtReport), true);
        // Written with another case and trailing blanks, this type must still join "Orthopaedic"
        // in the summary. The 120 minutes are the line's only expert time and read as 2 hours.
        Expert->AddDisbursementValues(dtMiscDisbs, ExpertFee(1, "orthopaedic  ", 800, ewtConference, 120), false);
        Expert->AddDisbursementValues(dtMiscDisbs, ExpertFee(1, "Neurology", 600, ewtReport), false);
        // In the variation part, so it must reach the variation column for statements and stay out
        // of the anticipated figures.
        Expert->AddDisbursementValues(dtMiscDisbs, ExpertFee(2, "Orthopaedic", 300, ewtJointStatement), false);

        Unassigned = AddPhase(0);
        // Six minutes at 300.00 make 30.00. With profit as its only work, this phase serves as the
        // one that needs no disbursement addendum.
        NewLine(Unassigned, Unassigned->Categories(), dtProcStepAtts)
            ->AddAttendanceValues(dtProcStepAtts, Attend(0, "Ann Hill", 6), true, false);

        Contingent = AddPhase(1001, bptContingent);
        Contingent->SetBudget(Pounds(1000));
        NewLine(Contingent, Contingent->ExpertFees(), dtMiscDisbs)
            ->AddDisbursementValues(dtMiscDisbs, ExpertFee(1, "Orthopaedic", 250, ewtReport, 0, 1001), true);

        // Comes after the last item has been added, since the tests compare the phases' figures as
        // they stand after this pass.
        for (int i = 0; i < Sch->PartCount(); ++i)
            Sch->Part(i)->Calculate();
    }

    // The format gives money two decimals and no grouping, as in "1430.00". Text fields go through
    // the same helper.
    QString Printed(TkrObj* Ob, const QString& Field) { return PrintedField(Template, Ob, Field, Q("xx.oo")); }

    TTestKarvell App;
    TScriptedPrompt Prompts;
    // Installed before the bill is made and put back after it is destroyed, as members go in
    // reverse order. The bill therefore has the hub's phase names for its whole life.
    TFixtureHub Hub;
    std::unique_ptr<TBill> Bill;
    TCostsBudget* Budget = nullptr;
    TCostsBudgetSchedules* Sch = nullptr;
    // Borrowed pointers to the bill's own parts and steps, by part number.
    std::vector<TPart*> Parts;
    std::vector<TProceduralStep*> Steps;
    // Null until Feed or the test itself sets them. A test that does not call Feed may use only
    // the ones it has made.
    TCostsBudgetPart *Issue = nullptr, *Experts = nullptr, *Unassigned = nullptr, *Contingent = nullptr;
    TCostsBudgetSchItem *Partner = nullptr, *Trainee = nullptr, *Leader = nullptr, *Junior = nullptr,
                        *Expert = nullptr;
    TExportingTemplate Template{Q("T"), QString(), QString(), true, false, false, false, false, QString()};
};

// Sums the addendum copies' amounts of every period.
Currency AddendumSum(const TCostsBudgetSchItem& L)
{
    Currency Sum;
    for (int i = 0; i < L.AddendumItems()->Count(); ++i) {
        auto* Copy = static_cast<const TCostsBudgetSchItem*>(L.AddendumItems()->GetItem(i));
        // Adding the three amounts lets the sum be compared with the line's total whichever period
        // a copy belongs to. For the leader that is 1,000.00 and 200.00 incurred with 400.00 and
        // 500.00 anticipated, 2,100.00 in all.
        Sum += Copy->Disbursement() + Copy->AnticipatedDisbursement() + Copy->VariationDisbursement();
    }
    return Sum;
}

} // namespace

TEST_F(BudgetPhases, TheFixtureGivesTheFiguresWorkedByHand)
{
    Feed();
    struct Figure
    {
        const char* Name;
        Currency Got;
        Currency Expected;
    };
    // The phase's rows add up from the lines' rows. Incurred profit is 450.00 and 180.00, so
    // 630.00. Incurred disbursements are 1,500.00 counsel, 455.00 court fee and 20.00 other, so
    // 1,975.00, which gives an incurred total of 2,605.00. Anticipated work is 200.00 profit,
    // 1,150.00 counsel and 80.00 other, so 1,430.00. The net total adds the 60.00 of variation to
    // both: 4,095.00.
    const Figure Figures[] = {
        // Partner at 300.00: 60 minutes incurred (300.00) and 60 limited by
        // half (150.00 as a lump sum); 30 minutes (150.00) and 50.00 lump
        // sum anticipated, split; 12 minutes of variation (60.00).
        {"partner incurred", Partner->Profit(), Pounds(450)},
        {"partner limited lump sum", Partner->LumpSum(), Pounds(150)},
        {"partner limited item before the factor", Partner->OriginalAmount(), Pounds(300)},
        {"partner anticipated time", Partner->AnticipatedAmount(), Pounds(150)},
        {"partner anticipated lump sums", Partner->AnticipatedAmount2(), Pounds(50)},
        {"partner variation", Partner->VariationAmount(), Pounds(60)},
        {"partner total", Partner->TotalAmount(), Pounds(710)},
        // Trainee at 120.00: 90 minutes.
        {"trainee incurred", Trainee->Profit(), Pounds(180)},
        // Leader at 400.00: fee note 1,000.00 and 30 minutes (200.00);
        // anticipated 60 minutes (400.00) and a fee note of 500.00, split.
        {"leader incurred", Leader->Counsel(), Pounds(1200)},
        {"leader anticipated time", Leader->AnticipatedCounsel(), Pounds(400)},
        {"leader anticipated fee notes", Leader->AnticipatedCounsel2(), Pounds(500)},
        {"leader total", Leader->TotalAmount(), Pounds(2100)},
        {"leader addendum copies", AddendumSum(*Leader), Pounds(2100)},
        // Junior: fee note 300.00; an anticipated lump sum of 250.00, not
        // split without anticipated time.
        {"junior incurred", Junior->Counsel(), Pounds(300)},
        {"junior anticipated", Junior->AnticipatedCounsel(), Pounds(250)},
        {"junior anticipated second row", Junior->AnticipatedCounsel2(), Currency()},
        {"junior addendum copies", AddendumSum(*Junior), Pounds(550)},
        // The phase.
        {"incurred profit", Issue->IncurredProfit(), Pounds(630)},
        {"anticipated profit", Issue->AnticipatedProfit(), Pounds(200)},
        {"variation profit", Issue->VariationProfit(), Pounds(60)},
        {"incurred counsel", Issue->IncurredCounsel(), Pounds(1500)},
        {"anticipated counsel", Issue->AnticipatedCounsel(), Pounds(1150)},
        {"incurred court fees", Issue->IncurredCourtFees(), Pounds(455)},
        {"incurred other", Issue->IncurredOtherDisbs(), Pounds(20)},
        {"anticipated other", Issue->AnticipatedOtherDisbs(), Pounds(80)},
        {"incurred disbursements", Issue->IncurredDisbs(), Pounds(1975)},
        {"anticipated disbursements", Issue->AnticipatedDisbs(), Pounds(1230)},
        {"incurred total", Issue->IncurredTotal(), Pounds(2605)},
        {"anticipated total", Issue->AnticipatedTotal(), Pounds(1430)},
        {"net total", Issue->NetTotal(), Pounds(4095)},
        // Experts: 1,200.00 incurred; 800.00 and 600.00 anticipated;
        // 300.00 variation.
        {"expert incurred", Experts->IncurredExpert(), Pounds(1200)},
        {"expert anticipated", Experts->AnticipatedExpert(), Pounds(1400)},
        {"expert variation", Experts->VariationExpert(), Pounds(300)},
        {"summary incurred", Experts->ExpertIncurredAmt(), Pounds(1200)},
        {"summary reports", Experts->ExpertAnticipatedReportAmt(), Pounds(600)},
        {"summary conferences", Experts->ExpertAnticipatedConferenceAmt(), Pounds(800)},
        {"summary anticipated", Experts->ExpertAnticipatedAmt(), Pounds(1400)},
        {"summary joint statements", Experts->ExpertVariationStatementAmt(), Pounds(300)},
        {"summary total", Experts->ExpertTotalAmt(), Pounds(2900)},
        {"unassigned profit", Unassigned->IncurredProfit(), Pounds(30)},
        // Outside Expert Reports the fee counts, the summary not.
        {"contingent expert", Contingent->AnticipatedExpert(), Pounds(250)},
        {"contingent summary", Contingent->ExpertAnticipatedAmt(), Currency()},
    };
    // EXPECT does not stop the test, so one run reports every row that is wrong, with its name and
    // the amount found.
    for (const Figure& F : Figures)
        EXPECT_EQ(F.Got, F.Expected) << F.Name << ": " << F.Got.ToFixedText(2).toStdString();

    EXPECT_TRUE(Partner->DoubleProfit());
    EXPECT_FALSE(Trainee->DoubleProfit());
    EXPECT_TRUE(Leader->DoubleCounsel());
    EXPECT_FALSE(Junior->DoubleCounsel());
    EXPECT_EQ(Partner->OriginalTime(), 60);
    EXPECT_EQ(Partner->Time(), 60) << "the limited item adds no time";
    // The anticipated lump sum of 50.00 carries no minutes, so the half hour stands alone.
    EXPECT_EQ(Issue->AnticipatedTime(), 30);
    EXPECT_EQ(Issue->VariationTime(), 12);
    // The leader's hour; the junior's anticipated work is a lump sum without time.
    EXPECT_EQ(Issue->AnticipatedCounselTime(), 60);
    EXPECT_EQ(Partner->VATAmount(), Currency()) << "budgets are net of VAT";
    // One copy for each item fed into the line: two attendances and two fee notes here, one of
    // each for the junior.
    EXPECT_EQ(Leader->AddendumItems()->Count(), 4);
    EXPECT_EQ(Junior->AddendumItems()->Count(), 2);

    // Two expert types, "Orthopaedic" and "orthopaedic  " one of them.
    ASSERT_EQ(Expert->ExpertSummary()->Count(), 2);
    // The summary keeps the types in the order they were first fed, not by name: sorting would put
    // Neurology in front.
    auto* Ortho = static_cast<TCostsBudgetSchItem*>(Expert->ExpertSummary()->GetItem(0));
    auto* Neuro = static_cast<TCostsBudgetSchItem*>(Expert->ExpertSummary()->GetItem(1));
    // The spelling of the first fee stands for the whole type.
    EXPECT_EQ(Ortho->ExpertType(), Q("Orthopaedic"));
    EXPECT_EQ(Ortho->ExpertIncurredAmt(), Pounds(1200));
    EXPECT_EQ(Ortho->ExpertAnticipatedConferenceAmt(), Pounds(800));
    EXPECT_EQ(Ortho->ExpertVariationStatementAmt(), Pounds(300));
    // 1,200.00 incurred, 800.00 for the conference and 300.00 for the joint statement. The
    // neurologist's 600.00 stays out and makes up the phase's 2,900.00.
    EXPECT_EQ(Ortho->ExpertTotalAmt(), Pounds(2300));
    EXPECT_EQ(Neuro->ExpertAnticipatedReportAmt(), Pounds(600));
    EXPECT_EQ(Expert->AnticipatedHoursStr(), Q("2"));
    EXPECT_EQ(Expert->AddendumItems()->Count(), 4);

    // Budget 5,000.00 against 1,430.00 anticipated: 28.6 gives 29%.
    EXPECT_EQ(Issue->PercentageStr(), Q("29%"));
    EXPECT_EQ(Issue->AnticipatedBudget(), Pounds(5000));
    // 250.00 anticipated against a budget of 1,000.00.
    EXPECT_EQ(Contingent->PercentageStr(), Q("25%"));
    EXPECT_TRUE(Contingent->IsContingentOrInterim());
    EXPECT_FALSE(Issue->IsContingentOrInterim());
    EXPECT_TRUE(Issue->NeedsDisbursementAddendum());
    EXPECT_TRUE(Issue->HasCounselFees());
    EXPECT_TRUE(Experts->HasExpertNonDisbs());
    EXPECT_FALSE(Experts->HasExpertDisbs());
    EXPECT_FALSE(Unassigned->NeedsDisbursementAddendum()) << "profit lines only";
    EXPECT_TRUE(Sch->NeedsDisbursementAddendum());
    // The explanation goes with the need for an addendum: the phase with counsel and other
    // disbursements points to it, the one with profit alone prints nothing.
    EXPECT_EQ(Issue->DisbsExplanation(QString()), Q("please see addendum"));
    EXPECT_EQ(Unassigned->DisbsExplanation(QString()), QString());

    EXPECT_FALSE(Partner->IsBlankItem());
    // A line made without any values is blank. It is a temporary that belongs to no list.
    EXPECT_TRUE(TCostsBudgetSchItem(Issue, 0, nullptr, dtFiles).IsBlankItem());
    EXPECT_TRUE(TCostsBudgetSchItem::IsConference(Q("Conference with counsel")));
    EXPECT_TRUE(TCostsBudgetSchItem::IsJointStatement(Q("Experts' joint statement")));
    // The word "Statement" on its own is not enough; the text has to speak of a joint statement.
    EXPECT_FALSE(TCostsBudgetSchItem::IsJointStatement(Q("Statement")));
    // A line without disbursement or expert's fee prints the blank mark
    // only when the document marks blank disbursements.
    EXPECT_EQ(Partner->CombinedDisbursementStrF(QString(), 0), QString());
    // Set between the two checks on the same line, so the change from empty text to the mark can
    // come from nothing else.
    Budget->SetBlankDisbMark(true);
    EXPECT_EQ(Partner->CombinedDisbursementStrF(QString(), 0), Q("  x"));
    // The expert line has fees to print, so it must show no mark even with the setting on.
    EXPECT_FALSE(Expert->CombinedDisbursementStrF(QString(), 0).contains(u'x'));

    // The phase's line for a catalogue line: by name ignoring case and rate.
    TCostsBudgetSchItem Catalogue(Sch, 0, nullptr, dtCategories);
    // Differs in case from the phase's "Partner" and must still find it.
    Catalogue.SetCategoryName(Q("PARTNER"));
    Catalogue.SetRate(Pounds(300));
    EXPECT_EQ(Issue->PartCatFromSchCat(&Catalogue), Partner);
    // One pound off the rate is enough to find nothing, although the name still matches.
    Catalogue.SetRate(Pounds(301));
    EXPECT_EQ(Issue->PartCatFromSchCat(&Catalogue), nullptr);
}

// Counsel's addendum copies state counsel's work as counsel's line prices
// it: at counsel's rate whatever the attendance's own amount, held to a
// limited part's factor, and adding up to the line's figures in pence.
TEST_F(BudgetPhases, CounselAddendumCopiesStateTheLinesFigures)
{
    Issue = AddPhase(30);
    Leader = NewLine(Issue, Issue->CounselFees(), dtProcStepAtts);
    // Recorded under the partner, then assigned to counsel: its own amount
    // stays at the partner's 300.00.
    TAttendance* Moved = Attend(1, "Ann Hill", 20);
    Moved->SetCounselAssignmentIndex(Bill->FindCAIndex(Q("Ms Leader")));
    ASSERT_TRUE(Moved->IsCounsel());
    // Twenty minutes at counsel's 400.00 are 133.33. At the partner's rate they would be 100.00,
    // so a copy that took the attendance's own amount would show.
    Leader->AddAttendanceValues(dtProcStepAtts, Moved, true, false);
    Leader->AddAttendanceValues(dtProcStepAtts, CounselAttends(1, "Ms Leader", 20), false, false);
    // Incurred in the part limited by half.
    Leader->AddAttendanceValues(dtProcStepAtts, CounselAttends(3, "Ms Leader", 30), false, false);
    // The pence are settled here, once the three items are in. The two anticipated copies round to
    // 133.33 each, 266.66 together, while the line is 266.67, so one of them has to take the
    // missing penny.
    Issue->Calculate();

    // 40 minutes at 400.00 anticipated (266.67), 30 minutes incurred held
    // to half (100.00).
    EXPECT_EQ(Leader->AnticipatedCounsel().ToFixedText(2), Q("266.67"));
    EXPECT_EQ(Leader->Counsel().ToFixedText(2), Q("100.00"));
    ASSERT_EQ(Leader->AddendumItems()->Count(), 3);
    // Copies stand in the order their work was added: the moved attendance, counsel's own, then
    // the limited one.
    const auto Copy = [this](int i) { return static_cast<TCostsBudgetSchItem*>(Leader->AddendumItems()->GetItem(i)); };
    EXPECT_EQ(Copy(0)->AnticipatedDisbursement().ToFixedText(2), Q("133.34"));
    EXPECT_EQ(Copy(1)->AnticipatedDisbursement().ToFixedText(2), Q("133.33"));
    // Half an hour at 400.00 is 200.00, held to half.
    EXPECT_EQ(Copy(2)->Disbursement().ToFixedText(2), Q("100.00"));
    EXPECT_EQ(AddendumSum(*Leader), Leader->TotalAmount());
}

// A counsel line that takes the pence its list's rounding leaves hands them
// on to its copies, beside the copies' own rounding: the addendum still
// states the line.
TEST_F(BudgetPhases, CounselAddendumCopiesTakeThePenceTheirLineCarries)
{
    Issue = AddPhase(30);
    Leader = NewLine(Issue, Issue->CounselFees(), dtProcStepAtts);
    Junior = NewLine(Issue, Issue->CounselFees(), dtProcStepAtts);
    // 133.3333 and 33.3333 anticipated: each rounds down, their whole up.
    Leader->AddAttendanceValues(dtProcStepAtts, CounselAttends(1, "Ms Leader", 20), true, false);
    Junior->AddAttendanceValues(dtProcStepAtts, CounselAttends(1, "Mr Junior", 10), true, false);
    // Exactly, the two lines make 166.6667, so the list rounds to 166.67, while the lines rounded
    // singly give 133.33 and 33.33, or 166.66. The leader's line, the larger, takes the penny. Its
    // only copy rounds to 133.33 by itself and has to go up with it.
    Issue->Calculate();

    EXPECT_EQ(Leader->AnticipatedCounsel().ToFixedText(2), Q("133.34"));
    EXPECT_EQ(Junior->AnticipatedCounsel().ToFixedText(2), Q("33.33"));
    EXPECT_EQ(AddendumSum(*Leader), Leader->TotalAmount());
    // The junior's line carried no penny, so its copy must stay at 33.33.
    EXPECT_EQ(AddendumSum(*Junior), Junior->TotalAmount());
}

// Five copies of one counsel line, each 0.33p over its work at 400.00 an
// hour (7, 13, 19, 25 and 31 minutes): their rounding leaves 2p over the
// line's 633.33, which the largest gives back. A copy priced otherwise than
// its line (here a penny a copy over, more than their rounding leaves) is
// not made up in the largest: the addendum stays off the line by it, for
// the documents' sums to show.
TEST_F(BudgetPhases, CounselAddendumCopiesCarryOnlyWhatTheirRoundingLeaves)
{
    // Feeds the five attendances into a new phase and returns the line with its copies' amounts as
    // text. With Mispriced each copy is a penny too high before the phase is calculated.
    const auto Line = [this](bool Mispriced) {
        // The second run gets a phase of its own. Issue then points to that one, but the first
        // phase stays in the schedules, so the line returned from it remains valid.
        Issue = AddPhase(Mispriced ? 90 : 30);
        TCostsBudgetSchItem* L = NewLine(Issue, Issue->CounselFees(), dtProcStepAtts);
        bool First = true;
        for (int Minutes : {7, 13, 19, 25, 31}) {
            L->AddAttendanceValues(dtProcStepAtts, CounselAttends(0, "Ms Leader", Minutes), First, false);
            First = false;
        }
        for (int i = 0; Mispriced && i < L->AddendumItems()->Count(); ++i) {
            auto* Copy = static_cast<TCostsBudgetSchItem*>(L->AddendumItems()->GetItem(i));
            // Added before Calculate, so the step that settles the pence meets copies that already
            // disagree with their line.
            Copy->SetDisbursement(Copy->Disbursement() + Currency::FromPence(1));
        }
        Issue->Calculate();
        QStringList Copies;
        for (int i = 0; i < L->AddendumItems()->Count(); ++i)
            Copies << static_cast<TCostsBudgetSchItem*>(L->AddendumItems()->GetItem(i))->Disbursement().ToFixedText(2);
        return std::pair{L, Copies};
    };
    const auto [Right, RightCopies] = Line(false);
    EXPECT_EQ(Right->Counsel().ToFixedText(2), Q("633.33"));
    // Rounded singly the copies are 46.67, 86.67, 126.67, 166.67 and 206.67, together 633.35. The
    // 95 minutes at 400.00 come to 633.33, so the largest copy goes down from 206.67 to 206.65.
    EXPECT_EQ(RightCopies, (QStringList{Q("46.67"), Q("86.67"), Q("126.67"), Q("166.67"), Q("206.65")}));
    EXPECT_EQ(AddendumSum(*Right), Right->TotalAmount());

    const auto [Wrong, WrongCopies] = Line(true);
    EXPECT_EQ(Wrong->Counsel().ToFixedText(2), Q("633.33"));
    // Nothing is taken back this time: the largest copy keeps its 206.68.
    EXPECT_EQ(WrongCopies, (QStringList{Q("46.68"), Q("86.68"), Q("126.68"), Q("166.68"), Q("206.68")}));
    // The copies add up to 633.40 against the line's 633.33. Five pence are the mispricing and two
    // the rounding; since the difference is more than rounding can explain, the whole of it stays
    // visible.
    EXPECT_EQ((AddendumSum(*Wrong) - Wrong->TotalAmount()).ToFixedText(2), Q("0.07"));
}

TEST_F(BudgetPhases, DocumentationTotalsInSupportingDocumentationMode)
{
    // Turned on before the phase is made, fed and calculated, so the figures below belong to this
    // mode alone.
    Budget->SetSupportingDocumentation(true);
    TCostsBudgetPart* Phase = AddPhase(30);
    TCostsBudgetDocumentationSection* Section = Phase->IncurredDocumentation();
    // A category line with two items under it, a counsel line of one item
    // and a court fee line.
    TCostsBudgetSchItem* Category = NewLine(Phase, Section->Categories(), dtProcStepAtts);
    // This hour on the line itself must not reach the section's total. The line has items under
    // it, so those count in its place: 75 minutes, not 135.
    Category->AddAttendanceValues(dtProcStepAtts, Attend(0, "Ann Hill", 60), true, false);
    for (int Minutes : {30, 45}) {
        // The item belongs to the phase but stands in the category line's own list, which is what
        // puts it under that line.
        TCostsBudgetSchItem* Item = NewLine(Phase, Category->Documentation(), dtProcStepAtts);
        Item->AddAttendanceValues(dtProcStepAtts, Attend(1, "Ann Hill", Minutes), true, false);
    }
    // Gets no values of its own, so the 300.00 of counsel's fees in the section can come only from
    // the item under it.
    TCostsBudgetSchItem* Counsel = NewLine(Phase, Section->CounselFees(), dtMiscDisbs);
    NewLine(Phase, Counsel->Documentation(), dtMiscDisbs)
        ->AddDisbursementValues(dtMiscDisbs, FeeNote(0, "Mr Junior", 300), true);
    TDisbursement* CourtFee = Disb(0, "Issue fee", 455);
    CourtFee->SetCourtFees(true);
    NewLine(Phase, Section->CourtFees(), dtMiscDisbs)->AddDisbursementValues(dtMiscDisbs, CourtFee, true);
    Phase->Calculate();

    // Anticipated work counts as incurred: 75 minutes at 300.00.
    EXPECT_EQ(Section->CategoryTime(), 75);
    EXPECT_EQ(Section->CategoryAmount(), Pounds(375));
    EXPECT_EQ(Section->CounselAmount(), Pounds(300));
    EXPECT_EQ(Section->CourtFeeAmount(), Pounds(455)) << "a line without items under it is an item";
    EXPECT_TRUE(Section->HasCategoryDocumentation());
    EXPECT_TRUE(Section->HasCounselDocumentation());
    // The court fee adds its 455.00 to the section, yet with no items under the line there is no
    // documentation to report.
    EXPECT_FALSE(Section->HasCourtFeeDocumentation());
    EXPECT_TRUE(Phase->HasIncurredDocumentation());
    EXPECT_FALSE(Phase->HasAnticipatedDocumentation());
    EXPECT_TRUE(Phase->HasSupportingDocumentation());
    EXPECT_EQ(Phase->NetTotal(), Currency()) << "no money total in this mode";
    // Documentation sub-lines by data type, then party.
    TCostsBudgetSchItem* Group = NewLine(Phase, Phase->Categories(), dtProcStepAtts);
    // Out of order in both keys: the data types alternate, and party 2 comes before party 1 within
    // the disbursements.
    const std::pair<TkrDataType, int32_t> Keys[] = {{dtMiscDisbs, 2}, {dtProcStepAtts, 5}, {dtMiscDisbs, 1}};
    for (const auto& [DT, Party] : Keys)
        NewLine(Phase, Group->Documentation(), DT)->SetSDPartyID(Party);
    Group->Sort();
    QStringList Order;
    for (int i = 0; i < Group->Documentation()->Count(); ++i) {
        auto* L = static_cast<TCostsBudgetSchItem*>(Group->Documentation()->GetItem(i));
        Order << QStringLiteral("%1/%2").arg(int(L->DataType())).arg(L->SDPartyID());
    }
    // Works out which data type has the lower value instead of naming it, so the check holds
    // whichever of the two comes first in the enumeration.
    const QString First = QStringLiteral("%1/").arg(int(std::min(dtMiscDisbs, dtProcStepAtts)));
    EXPECT_TRUE(Order.first().startsWith(First)) << Order.join(u' ').toStdString();
    EXPECT_TRUE(Order.indexOf(QStringLiteral("%1/1").arg(int(dtMiscDisbs)))
                < Order.indexOf(QStringLiteral("%1/2").arg(int(dtMiscDisbs))));

    // The three sections took the document's next consecutive numbers.
    EXPECT_EQ(Phase->AnticipatedDocumentation()->NaturalOrder(), Section->NaturalOrder() + 1);
    EXPECT_EQ(Phase->VariationDocumentation()->NaturalOrder(), Section->NaturalOrder() + 2);
}

TEST_F(BudgetPhases, DataFieldsAsATemplatePrintsThem)
{
    Feed();
    // Set after the phases have been calculated; the text has no part in the figures. Its braces
    // and backslash show whether it is escaped once.
    Issue->SetAssumptions(Q("Two {days} \\ trial"));
    struct Case
    {
        TkrObj* Ob;
        const char* Field;
        const char* Expected;
    };
    // Two totals take the budget in place of the anticipated work: incurred 2,605.00 and 5,000.00
    // make 7,605.00, and 5,000.00 with 60.00 of variation makes 5,060.00. An amount of nought
    // prints as empty text, as the trainee's anticipated amount shows.
    const Case Cases[] = {
        {Issue, "INCURREDPROFIT", "630.00"},
        {Issue, "ANTICIPATEDTOTAL", "1430.00"},
        {Issue, "INCPLUSBUDGETTOTAL", "7605.00"},
        {Issue, "BUDGETPLUSVARTOTAL", "5060.00"},
        {Issue, "TOTALCOURTFEES", "455.00"},
        {Issue, "NETTOTAL", "4095.00"},
        {Issue, "BUDGETASSUMPTIONS", "Two \\'7bdays\\'7d \\'5c trial"},
        {Contingent, "PHASE", "\\'7bAppeal\\'7d \\'5c costs"},
        {Partner, "ANTICIPATEDAMOUNT", "150.00"},
        {Partner, "ANTICIPATEDAMOUNT2", "50.00"},
        {Partner, "INCURREDAMOUNT", "450.00"},
        {Partner, "TOTALAMOUNT", "710.00"},
        {Trainee, "ANTICIPATEDAMOUNT", ""},
        {Leader, "ANTICIPATEDCOUNSEL2", "500.00"},
        {Expert, "EXPERTCONFERENCEAMOUNT", "800.00"},
        {Expert, "EXPERTVARTOTALAMOUNT", "300.00"},
        // A name no table of the budget knows is the base line's.
        {Trainee, "CATEGORYNAME", "Trainee"},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(Printed(C.Ob, Q(C.Field)), Q(C.Expected)) << C.Field;
}

TEST_F(BudgetPhases, TotalsElementAndCSVRow)
{
    Feed();
    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot(u"ExportedTotals");
    TXmlNode Node = Root.AppendChild(u"Phase");
    // Fills a node the caller has made, so the element's name and place are the caller's choice.
    Issue->DoSaveTotals(Node);
    QStringList Names, Values;
    for (TXmlNode Child : Node.Children()) {
        Names << Child.Name();
        Values << Child.Text();
    }
    // Comparing the joined names fixes their order as well and shows a missing or added child.
    EXPECT_EQ(Names.join(u','),
              Q("Description,IncurredProfit,AnticipatedProfit,TotalProfit,IncurredCounsel,AnticipatedCounsel,"
                "TotalCounsel,IncurredExpert,AnticipatedExpert,TotalExpert,IncurredCourtFees,AnticipatedCourtFees,"
                "TotalCourtFees,IncurredOtherDisbs,AnticipatedOtherDisbs,TotalOtherDisbs,IncurredDisbs,"
                "AnticipatedDisbs,TotalDisbs,IncurredTotal,AnticipatedTotal,NetTotal"));
    // Variation work has no column of its own but is in the totals. Total profit is therefore
    // 890.00, not the 830.00 of the two columns before it; the 60.00 is variation. The net total
    // of 4,095.00 holds the same 60.00.
    EXPECT_EQ(Values.join(u','),
              Q("A & <B>,630.00,200.00,890.00,1500.00,1150.00,2650.00,0.00,0.00,0.00,455.00,0.00,455.00,20.00,80.00,"
                "100.00,1975.00,1230.00,3205.00,2605.00,1430.00,4095.00"));

    // Every phase fills its element with the same 22 children.
    for (int i = 0; i < Sch->PartCount(); ++i) {
        TXmlNode Other = Root.AppendChild(u"Phase");
        static_cast<TCostsBudgetPart*>(Sch->Part(i))->DoSaveTotals(Other);
        EXPECT_EQ(Other.Children().size(), 22) << i;
        EXPECT_EQ(Other.Children().last().Name(), Q("NetTotal"));
    }

    // The name reads back as typed after a save and parse: escaped once.
    const QByteArray Saved = Doc.SaveToBytes(TXmlDocument::Encoding::Utf8);
    // The name was given to the node as plain text and is escaped when the document is saved. Were
    // it escaped before that too, "&amp;amp;" would stand in the bytes.
    EXPECT_TRUE(Saved.contains("A &amp; &lt;B&gt;")) << Saved.constData();
    EXPECT_FALSE(Saved.contains("&amp;amp;"));
    TXmlDocument Read;
    ASSERT_TRUE(Read.TryLoadFromBytes(Saved));
    EXPECT_EQ(Read.Root().FindChild("Phase").FindChild("Description").Text(), Q("A & <B>"));

    QStringList Lines;
    Sch->WriteTarnwickCSV(Lines, QString());
    // A header and then one row for each phase, in the schedules' order: five lines for the four
    // phases fed.
    ASSERT_EQ(Lines.size(), 1 + Sch->PartCount());
    EXPECT_EQ(Lines.at(0), TCostsBudgetPart::TarnwickCSVHeader());
    // The row holds the same figures in the same order as the element, behind the description;
    // mid(1) drops the description from the list.
    EXPECT_EQ(Lines.at(1), Q("A & <B>,") + Values.mid(1).join(u','));
    // The total of 2,900.00 is again more than 1,200.00 and 1,400.00: the 300.00 for the joint
    // statement is variation work.
    EXPECT_EQ(Lines.at(2), Q("Expert Reports,0.00,0.00,0.00,0.00,0.00,0.00,1200.00,1400.00,2900.00,0.00,0.00,0.00,"
                             "0.00,0.00,0.00,1200.00,1400.00,2900.00,1200.00,1400.00,2900.00"));
}

TEST_F(BudgetPhases, OpponentBudgetTotalsAndLines)
{
    auto* Opponent = static_cast<TOpponentBudget*>(Bill->OpponentBudgets()->Add(nullptr, -1));
    ASSERT_NE(Opponent, nullptr);
    auto AddPhaseOf = [&](int32_t ID, TBudgetPhaseType Type, int64_t Profit, int64_t Offered) {
        // Offers are typed on a phase before it becomes the unassigned one,
        // as an older file may hold them there.
        auto Phase = TCostsBudgetPhase::CreateStandardPhase(ID + 1, Q("Phase"), Opponent->Phases());
        Phase->SetPhaseType(Type);
        Phase->SetOSIncurredProfit(Pounds(Profit));
        // Half of the profit, so counsel's figure differs from it and a getter that adds up the
        // wrong field is noticed.
        Phase->SetOSAnticipatedCounsel(Pounds(Profit / 2));
        Phase->SetOSAnticipatedTime(60);
        Phase->SetOfferedProfit(Pounds(Offered));
        // Has to come after the offers are set. The phase gets its final ID here, which for the
        // first call makes it the unassigned one.
        Phase->SetPhaseID(ID);
        Opponent->Phases()->Add(Phase.release(), -1);
    };
    AddPhaseOf(0, bptStandard, 900, 40);
    AddPhaseOf(1002, bptInterimApp, 100, 10);
    AddPhaseOf(1001, bptContingent, 200, 20);
    AddPhaseOf(1003, bptContingent, 400, 30);
    // The unassigned phase is left out of the opposing side's figures, not
    // of the offers.
    EXPECT_EQ(Opponent->IncurredProfit(), Pounds(700));
    // Halves of 100, 200 and 400; the unassigned phase's 450 is left out.
    EXPECT_EQ(Opponent->AnticipatedCounsel(), Pounds(350));
    // Three phases of 60 minutes each, again without the unassigned one.
    EXPECT_EQ(Opponent->AnticipatedTime(), 180);
    // 40, 10, 20 and 30: the unassigned phase's 40 is in, unlike in the figures above.
    EXPECT_EQ(Opponent->OfferedProfit(), Pounds(100));
    EXPECT_EQ(Opponent->TotalOffered(), Pounds(100));

    // The budget-wide line with a sub-line per phase.
    TCostsBudgetOpponentBudget Line(Sch, 0, nullptr, dtCostsBudgetPhases);
    // The type decides which group of the line's figures a sub-line adds to. The standard one has
    // the largest amount, so it would stand out if it were counted in either group.
    struct Sub
    {
        TBudgetPhaseType Type;
        int64_t Profit;
        const char* Discussion;
    };
    for (const Sub& S : {Sub{bptInterimApp, 100, "Interim"}, Sub{bptContingent, 200, "First"},
                         Sub{bptContingent, 400, ""}, Sub{bptContingent, 50, "Third"}, Sub{bptStandard, 999, "No"}}) {
        // Each sub-line has the stack-made line as its parent and is owned by that line's list, so
        // they go when the line does.
        auto* L = Line.Phases()->Append(
            std::make_unique<TCostsBudgetOpponentBudget>(&Line, Line.Phases()->Count(), Line.Phases()));
        L->SetPhaseType(S.Type);
        L->SetAnticipatedProfit(Pounds(S.Profit));
        L->SetOffered(Pounds(S.Profit / 10));
        L->SetDiscussion(Q(S.Discussion));
    }
    // 200.00, 400.00 and 50.00 from the three contingent sub-lines.
    EXPECT_EQ(Line.ContingencyAnticipatedProfit(), Pounds(650));
    EXPECT_EQ(Line.InterimAppAnticipatedTotal(), Pounds(100));
    // Each sub-line offers a tenth of its profit: 20.00, 40.00 and 5.00.
    EXPECT_EQ(Line.ContingencyOfferedTotal(), Pounds(65));
    // The texts are joined with a blank line between them. The second contingent phase has no text
    // and must leave no gap, so there is one separator and not two.
    EXPECT_EQ(Line.ContingencyDiscussion(), Q("First\r\n\r\nThird"));
    EXPECT_EQ(Line.InterimAppDiscussion(), Q("Interim"));
    // From here on the line's own fields are set. They are separate from the sub-lines, whose sums
    // above did not need them.
    Line.SetOffered(Pounds(12));
    Line.SetIncurredProfit(Pounds(10));
    Line.SetAnticipatedCounsel(Pounds(5));
    Line.SetAssumptions(Q("{As} agreed"));
    // Two field names for one amount; the next check gives its value.
    EXPECT_EQ(Printed(&Line, Q("OFFEREDTOTAL")), Printed(&Line, Q("OFFERED")));
    EXPECT_EQ(Printed(&Line, Q("OFFERED")), Q("12.00"));
    // The line's own 10.00 incurred and 5.00 anticipated. Neither the offer nor the sub-lines'
    // profit is in it.
    EXPECT_EQ(Printed(&Line, Q("NETTOTAL")), Q("15.00"));
    // The same sum as read directly above, now reached by its field name, so this field draws on
    // the sub-lines while NETTOTAL draws on the line.
    EXPECT_EQ(Printed(&Line, Q("CONTINGENCYANTICIPATEDPROFIT")), Q("650.00"));
    EXPECT_EQ(Printed(&Line, Q("BUDGETASSUMPTIONS")), Q("\\'7bAs\\'7d agreed"));
}
