// The properties each list offers, their states for a row, and the export
// keys of a row.

#include "hub/gridproperties.h"
#include "core/bill/bill.h"
#include "core/bill/budgetphase.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/work/attendance.h"
#include "core/work/disbursement.h"
#include "core/work/feeearner.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

using kr::GetPropertiesForGrid;
using kr::TGridProperty;

namespace {

// Keeps the order in which the properties are offered, so comparing with an expected list also
// fails when two of them change places.
QStringList Actions(const QList<TGridProperty>& Properties)
{
    QStringList Result;
    for (const TGridProperty& P : Properties)
        Result << P.Action;
    return Result;
}

// The keys of the properties that are on, as the export writes them.
QString Keys(const QList<TGridProperty>& Properties)
{
    // Stays empty when nothing is on, and the join then gives an empty string. Keys are parted by
    // single spaces, which the last test relies on when it splits them.
    QStringList Result;
    for (const TGridProperty& P : Properties)
        if (P.State && !kr::PropertyKey(P.Action).isEmpty())
            Result << kr::PropertyKey(P.Action);
    return Result.join(u' ');
}

// Each test starts from a new case file whose bill has one part. Bill and Part are borrowed from
// that file and are valid only while Cur holds it.
class GridProperties : public ::testing::Test
{
public:
    void SetUp() override
    {
        RegisterCaseFileClasses();
        // Cur dies with the fixture, so the pointer it displaced is kept and TearDown puts it
        // back.
        Previous = InstallCurrent(&Cur);
        Cur.NewFile();
        Bill = Cur.Bill();
        Part = static_cast<TPart*>(Bill->Parts()->Add(nullptr, -1));
    }
    void TearDown() override { InstallCurrent(Previous); }

    TTestKarvell App;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    TBill* Bill = nullptr;
    TPart* Part = nullptr;
};

} // namespace

TEST_F(GridProperties, RecoverabilityStatesByValueAndNoneForLegalAid)
{
    using S = kr::TRecoveryState;
    // The value is banded around 50: 51 and up is good, exactly 50 is possible, and 0 to 49 is
    // bad.
    EXPECT_EQ(kr::RecoveryState(100, false), S::Good);
    EXPECT_EQ(kr::RecoveryState(51, false), S::Good);
    EXPECT_EQ(kr::RecoveryState(50, false), S::Possible);
    EXPECT_EQ(kr::RecoveryState(49, false), S::Bad);
    EXPECT_EQ(kr::RecoveryState(0, false), S::Bad);
    // -1 is a marker and not an amount. It has to be told apart before the test for values below
    // 50, or it would come out as Bad.
    EXPECT_EQ(kr::RecoveryState(-1, false), S::SolicitorClient);
    // The legal aid flag outweighs the value: even 100 gives no state.
    EXPECT_EQ(kr::RecoveryState(100, true), S::None);
}

TEST_F(GridProperties, ADisbursementWithPaidAndPreAgreedExportsPaidAlone)
{
    auto* Disb = static_cast<TDisbursement*>(Part->MiscDisbs()->Add(nullptr, -1));
    ASSERT_NE(Disb, nullptr);
    Disb->SetRecoverability(-1);
    Disb->SetPaid(true);
    Disb->SetPreAgreed(true);
    const QList<TGridProperty> Props = GetPropertiesForGrid(dtPartDisbs, Disb);
    // Properties that are off are listed too, so this checks what is offered and the keys below
    // check what is on.
    EXPECT_EQ(Actions(Props),
              (QStringList{"aCLS", "aRecoverabilityGreen", "aRecoverabilityYellow", "aRecoverabilityRed",
                           "aRecoverabilitySC", "aDrawAttention", "aEstimated", "aExpertFees",
                           "aExpertRateAuthorised", "aPaid", "aInvoice", "aReceipt", "aCourtFees", "aPreAgreed"}));
    // Pre-Agreed has no key; the solicitor-client state has one.
    EXPECT_EQ(Keys(Props), QStringLiteral("Solicitor_client Paid"));
    // Legal aid: no recoverability state, and no legal-aid choice in a
    // success fee's disbursements.
    Disb->SetCLS(true);
    // Recoverability is still -1 here, yet Solicitor_client is gone because legal aid gives state
    // None. The properties are fetched again, as Props holds the states from before SetCLS.
    EXPECT_EQ(Keys(GetPropertiesForGrid(dtPartDisbs, Disb)), QStringLiteral("CLS Paid"));
    EXPECT_FALSE(Actions(GetPropertiesForGrid(dtSuccessFeeDisbs, Disb)).contains(QStringLiteral("aCLS")));
}

TEST_F(GridProperties, TheRowMustBeOfTheListsClass)
{
    auto* Disb = static_cast<TDisbursement*>(Part->MiscDisbs()->Add(nullptr, -1));
    // A row of another class gives an empty list, unlike a null row, which gives the full list
    // with everything off.
    EXPECT_TRUE(GetPropertiesForGrid(dtPartAtts, Disb).isEmpty());
    EXPECT_TRUE(GetPropertiesForGrid(dtFeeEarners, Disb).isEmpty());
    // Without a row every property is offered off.
    const QList<TGridProperty> Atts = GetPropertiesForGrid(dtPartAtts, nullptr);
    EXPECT_EQ(Actions(Atts), (QStringList{"aRecoverabilityGreen", "aRecoverabilityYellow", "aRecoverabilityRed",
                                          "aRecoverabilitySC", "aDrawAttention", "aAdditionalInfo", "aEstimated",
                                          "aPrintout"}));
    EXPECT_EQ(Keys(Atts), QString());
    EXPECT_TRUE(GetPropertiesForGrid(dtFiles, nullptr).isEmpty());
}

TEST_F(GridProperties, PartsOfferTheirCostKindsByTheBillsTypeAndBudget)
{
    Bill->SetShowCLSIP(btCLS);
    EXPECT_EQ(Actions(GetPropertiesForGrid(dtParts, Part)),
              (QStringList{"aDrawAttention", "aVatEnabled", "aPartIncurred", "aPartAnticipated"}));
    // Same part and still no budget: the change of type alone adds the last two kinds.
    Bill->SetShowCLSIP(btIP);
    EXPECT_EQ(Actions(GetPropertiesForGrid(dtParts, Part)),
              (QStringList{"aDrawAttention", "aVatEnabled", "aPartIncurred", "aPartAnticipated", "aPartVariation",
                           "aPartNonBudgeted"}));
    auto* Phase = static_cast<TCostsBudgetPhase*>(Bill->CostsBudgetPhases()->Add(nullptr, -1));
    ASSERT_NE(Phase, nullptr);
    Phase->SetBudgetStr(QStringLiteral("1000.00"));
    // Asserted first, so that a wrong list below points to the choice of properties and not to a
    // budget that was not taken up.
    ASSERT_TRUE(Bill->BudgetHasBeenSet());
    // Once a budget is set, a part with this work type shows as Budgeted, which the key check at
    // the end confirms.
    Part->Options()->SetPartWorkType(pwtAnticipated);
    const QList<TGridProperty> Props = GetPropertiesForGrid(dtParts, Part);
    EXPECT_EQ(Actions(Props), (QStringList{"aDrawAttention", "aVatEnabled", "aPartPreBudget", "aPartBudgeted",
                                           "aPartVariation", "aPartNonBudgeted"}));
    // Split into whole words, because a plain text search would also accept a longer key that
    // contains this one.
    EXPECT_EQ(Keys(Props).split(u' ').contains(QStringLiteral("Budgeted")), true);
}
