// The application object answers which fee-table edition the open bill's
// legal-aid claim chooses for each family nature, and a step's scheme claim
// then works its fees out from that table of the presets.

#include "app/dataclasses.h"
#include "app/karvellapp.h"
#include "core/bill/bill.h"
#include "core/calc/fas.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/model/casedetails.h"
#include "core/model/workhub.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1settings.h"
#include "reference/presets/presets.h"

#include <gtest/gtest.h>

namespace {

// The application object with presets, and a hub whose current bill is the
// open file's.
class PresetKarvell final : public TKarvell
{
public:
    PresetKarvell() { FPrevious = InstallKarvellService(this); }
    ~PresetKarvell() override { InstallKarvellService(FPrevious); }

private:
    TKarvellService* FPrevious = nullptr;
};

class CurrentBillHub final : public TWorkUIService
{
public:
    CurrentBillHub() { FPrevious = InstallWorkUIService(this); }
    ~CurrentBillHub() override { InstallWorkUIService(FPrevious); }
    TKRWork* CurrentBill() const override { return Current->Bill(); }

private:
    TWorkUIService* FPrevious = nullptr;
};

class KarvellApp : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterDataClasses();
        FPreviousCurrent = InstallCurrent(&Cur);
    }
    void TearDown() override { InstallCurrent(FPreviousCurrent); }

    TClaim1& OpenClaim()
    {
        Cur.NewFile();
        auto* Claim = dynamic_cast<TClaim1*>(Cur.Bill()->CaseDetails()->CLAIM1());
        EXPECT_NE(Claim, nullptr);
        return *Claim;
    }

    TCurrent Cur{QStringList()};
    PresetKarvell App;
    CurrentBillHub Hub;

private:
    TCurrent* FPreviousCurrent = nullptr;
};

TEST_F(KarvellApp, TheClaimsEditionChoosesTheSchemeTable)
{
    TkrPresets& P = *App.Presets();
    struct Case
    {
        uint8_t Nature;
        TFixedFeePresets Edition;
        uint8_t Expected; // what the private-law objects keep of 2014
        TFASFees* Table;
    };
    const Case Cases[] = {
        {cnpCare2010, ffp2010, ffp2010, &P.FASCare2010Fees()},
        {cnpCare2010, ffp2011, ffp2011, &P.FASCare2011Fees()},
        {cnpCare2010, ffp2014, ffp2014, &P.FASCare2011Fees()},
        {cnpPublicLaw2010, ffp2011, ffp2011, &P.FASPublicLaw2011Fees()},
        {cnpChildren2010, ffp2010, ffp2010, &P.FASChildren2010Fees()},
        {cnpFinance2010, ffp2011, ffp2011, &P.FASFinance2011Fees()},
        {cnpFinance2010, ffp2014, ffp2011, &P.FASFinance2011Fees()},
        {cnpDomesticAbuse2010, ffp2014, ffp2011, &P.FASDomesticAbuse2011Fees()},
    };
    TClaim1& Claim = OpenClaim();
    for (const Case& C : Cases) {
        SCOPED_TRACE(testing::Message() << int(C.Nature) << "/" << int(C.Edition));
        Claim.FixedFeeSettings(C.Nature)->SetFixedFeePresets(C.Edition);
        EXPECT_EQ(App.FixedFeePresets(C.Nature), C.Expected);
        EXPECT_EQ(TFAS::FASPresetFees(C.Nature), C.Table);
        // Each nature has its own settings: the others keep the 2010 table.
        const uint8_t Other = C.Nature == cnpCare2010 ? cnpChildren2010 : cnpCare2010;
        Claim.FixedFeeSettings(Other)->SetFixedFeePresets(ffp2010);
        EXPECT_EQ(App.FixedFeePresets(Other), ffp2010);
        Claim.FixedFeeSettings(C.Nature)->SetFixedFeePresets(ffp2010);
    }
}

TEST_F(KarvellApp, WithoutAClaimOrASchemeNatureThe2010TableStands)
{
    EXPECT_EQ(App.FixedFeePresets(cnpCare2010), ffp2010); // no file open
    TClaim1& Claim = OpenClaim();
    EXPECT_EQ(Claim.FixedFeeSettings(cnpPrivatelaw), nullptr);
    EXPECT_EQ(Claim.FixedFeeSettings(cnpAny), nullptr);
    EXPECT_EQ(Claim.FixedFeeSettings(cnpCare2007), Claim.Care2007Settings());
    EXPECT_EQ(App.FixedFeePresets(cnpPrivatelaw), ffp2010);
    EXPECT_EQ(TFAS::FASPresetFees(cnpPrivatelaw), nullptr);
}

} // namespace
