// The costs budget's schedules as the outside totals processor reads them:
// the fixed header, one row per phase with its figures by stage and kind,
// quoting of a phase name with a comma, and nothing when the budget's
// totals are not wanted.
#include "budget/budgetclasses.h"
#include "budget/costsbudget.h"
#include "budget/costsbudgetschedules.h"
#include "core/model/casedetails.h"
#include "core/model/modelclasses.h"
#include "core/model/workhub.h"
#include "reference/codetables/phasetaskactivity.h"
#include "tests/support/amounts.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A current bill whose budget names its phases.
class TNamedPhases final : public kr::CodingBill
{
public:
    // Works together with BudgetPhases() below, which supplies the names the CSV rows are expected
    // to carry.
    uint8_t PTAMode() const override { return kr::ptaBudgetPhases; }
    QList<kr::BudgetPhaseName> BudgetPhases() const override
    {
        // The IDs match those the tests pass to AddPhase. The comma in the second name is
        // deliberate: it makes the writer quote that field.
        return {{30, QStringLiteral("Issue / statements of case")}, {1000, QStringLiteral("Trial, second day")}};
    }
    QList<kr::BudgetPhaseName> OpponentBudgetPhases() const override { return {}; }
};

class TNamedPhasesHub final : public TWorkUIService
{
public:
    // Installs itself for the length of a test and keeps the service it displaced, which the
    // destructor puts back.
    TNamedPhasesHub() { FPrevious = InstallWorkUIService(this); }
    ~TNamedPhasesHub() override { InstallWorkUIService(FPrevious); }
    const kr::CodingBill* CodingBill() const override { return &Bill; }
    TNamedPhases Bill;

private:
    TWorkUIService* FPrevious = nullptr;
};

using kr::test::Pounds;

struct BudgetSchedules : ::testing::Test
{
    void SetUp() override
    {
        RegisterModelClasses();
        RegisterBudgetClasses();
        // Built after both registrations. Budget and Sch are plain pointers into what Details
        // owns, so they are valid only while it lives.
        Details = std::make_unique<TCaseDetails>();
        Budget = dynamic_cast<TCostsBudget*>(Details->CostsBudget());
        // A failed cast leaves Sch null, which is why each test asserts on it before calling
        // AddPhase.
        Sch = Budget ? Budget->Schedules() : nullptr;
    }
    TCostsBudgetPart* AddPhase(int32_t ID)
    {
        // release() gives up the unique_ptr's hold, so from here the test has only a plain pointer
        // to the part.
        auto* P = static_cast<TCostsBudgetPart*>(
            Sch->Parts()->Add(std::make_unique<TCostsBudgetPart>(Sch).release(), -1));
        P->SetPhase(ID);
        return P;
    }
    TTestKarvell App;
    // Declared before Details, so the hub is installed before the case is built and is removed
    // only after the case is destroyed.
    TNamedPhasesHub Hub;
    std::unique_ptr<TCaseDetails> Details;
    TCostsBudget* Budget = nullptr;
    TCostsBudgetSchedules* Sch = nullptr;
};

} // namespace

TEST_F(BudgetSchedules, OneRowPerPhaseUnderTheHeader)
{
    ASSERT_NE(Sch, nullptr);
    TCostsBudgetPart* Issue = AddPhase(30);
    Issue->SetIncurredProfit(Pounds(1000));
    Issue->SetAnticipatedProfit(Pounds(2000));
    // The variation counts in the profit total and the net total but in neither stage total: 1350
    // + 2412.34 + 500 = 4262.34.
    Issue->SetVariationProfit(Pounds(500));
    Issue->SetIncurredCounsel(Pounds(300));
    Issue->SetAnticipatedExpert(Pounds(400));
    Issue->SetIncurredCourtFees(Pounds(50));
    Issue->SetAnticipatedOtherDisbs(Currency::FromPence(1234));
    TCostsBudgetPart* Trial = AddPhase(1000);
    Trial->SetAnticipatedCounsel(Pounds(750));

    QStringList Lines;
    Sch->WriteTarnwickCSV(Lines, QStringLiteral("/out/Budget .budget.csv"));
    ASSERT_EQ(Lines.size(), 3);
    EXPECT_EQ(Lines.at(0), TCostsBudgetPart::TarnwickCSVHeader());
    // The header ends with a comma but a row does not: its 22 fields have 21 commas between them.
    EXPECT_EQ(Lines.at(0).count(QLatin1Char(',')), 22) << "22 names, each followed by a comma";
    // Profit 1000, 2000, total with the variation 3500; counsel 300, 0, 300;
    // expert 0, 400, 400; court fees 50, 0, 50; other 0, 12.34, 12.34;
    // disbursements 350, 412.34, 762.34; totals 1350, 2412.34, net 4262.34.
    EXPECT_EQ(Lines.at(1), QStringLiteral("Issue / statements of case,1000.00,2000.00,3500.00,300.00,0.00,300.00,"
                                          "0.00,400.00,400.00,50.00,0.00,50.00,0.00,12.34,12.34,350.00,412.34,"
                                          "762.34,1350.00,2412.34,4262.34"));
    // Figures never set are written as 0.00, not left blank.
    EXPECT_TRUE(Lines.at(2).startsWith(QStringLiteral("\"Trial, second day\",0.00,0.00,0.00,0.00,750.00,750.00,")))
        << Lines.at(2).toStdString();
    EXPECT_EQ(Trial->NetTotal(), Pounds(750));
    EXPECT_EQ(Issue->TotalDisbs(), Currency::FromPence(76234));

    // Emptied first, so that lines from the earlier call cannot affect the check below.
    Lines.clear();
    Budget->SetWantXMLTotals(false);
    Sch->WriteTarnwickCSV(Lines, QString());
    EXPECT_TRUE(Lines.isEmpty()) << "the budget does not want its totals";
}

TEST_F(BudgetSchedules, ClearingTheBudgetEmptiesItsSchedules)
{
    ASSERT_NE(Sch, nullptr);
    // Without a part to remove, the final count of zero would prove nothing.
    AddPhase(30);
    EXPECT_EQ(Sch->Document(), Budget);
    Budget->Clear();
    // Sch is read again after Clear(), so the budget must empty its schedules object rather than
    // replace it.
    EXPECT_EQ(Sch->PartCount(), 0);
}
