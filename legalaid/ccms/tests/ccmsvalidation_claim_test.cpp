// The checks that look past the value into the claim: the clients-retained
// caution of a claim whose common settings say two or more were retained,
// and the claims that cannot say so.
#include "legalaid/ccms/ccmsvalidation.h"

#include "legalaid/ccmsschedules.h"
#include "legalaid/claim1settings.h"
#include "legalaid/tests/claimcase.h"

namespace {

struct CCMSClientsRetained : kr::test::ClaimCase
{
    TCCMSWarningType Warning = warNone;
    QString Message;

    void Check(TGridObject* Ob, const char* Value = "1", TCCMSFeeScheme Scheme = cfsPFLRS)
    {
        Warning = warNone;
        Message.clear();
        QString Written = QString::fromUtf8(Value);
        QString Shown = Written;
        TParagraphAlignment Alignment = paLeft;
        TCCMSValidation().Validate(Ob, nullptr, Warning, Message, QStringLiteral("GB_NO_CLIENTS_REPRES_AT_START"),
                                   Written, Shown, Scheme, Alignment, rcUSer1, nullptr, QString());
    }
    TCCMSSchedules* CCMS() { return dynamic_cast<TCCMSSchedules*>(Claim().Schedules()); }
};

TEST_F(CCMSClientsRetained, OneAtTheStartWithTwoOrMoreRetained)
{
    Claim().SetFormType(cftCCMS);
    ASSERT_NE(CCMS(), nullptr);
    TPublicLaw2010* Settings = Claim().Care2010Settings();
    Settings->SetNoOfClientsRetained(clrTwoOrMore);
    CCMS()->SetCommonSettings(Settings);

    Check(&Claim());
    EXPECT_EQ(Warning, warWarning);
    EXPECT_EQ(Message, QStringLiteral("This value may not be permitted by CCMS when the No. of Clients Retained is.  2+"));

    // Only "1", only once the list accepted it, and only from the claim.
    Check(&Claim(), "2");
    EXPECT_EQ(Warning, warNone);
    Check(&Claim(), "2", cfsCPGFS);
    EXPECT_EQ(Warning, warError);
    Check(&Claim(), "1", cfsCPGFS);
    EXPECT_EQ(Warning, warWarning);
    Check(Settings);
    EXPECT_EQ(Warning, warNone);

    Settings->SetNoOfClientsRetained(clrOne);
    Check(&Claim());
    EXPECT_EQ(Warning, warNone);
}

TEST_F(CCMSClientsRetained, NoCautionWithoutCommonSettings)
{
    Claim().SetFormType(cftCCMS);
    ASSERT_NE(CCMS(), nullptr);
    Claim().Care2010Settings()->SetNoOfClientsRetained(clrTwoOrMore);
    CCMS()->SetCommonSettings(nullptr);
    Check(&Claim());
    EXPECT_EQ(Warning, warNone);
    EXPECT_EQ(Message, QString());

    // A paper claim has no CCMS schedules at all.
    Claim().SetFormType(cftClaim1);
    ASSERT_EQ(CCMS(), nullptr);
    Check(&Claim());
    EXPECT_EQ(Warning, warNone);
}

} // namespace
