// The claim's rules: predicates over the claim type and the aspect's
// nature, the form type with its schedules, the fixed fees, the texts the
// claim window types, the scan of its texts and the range of enumerations
// read from a file.

#include "core/casefile/file.h"
#include "core/casefile/undohub.h"
#include "core/casefile/useredit.h"
#include "core/framework/karvell.h"
#include "core/framework/krlist.h"
#include "core/framework/scan.h"
#include "core/framework/ui.h"
#include "core/framework/windowtypes.h"
#include "core/model/kr2claim1.h"
#include "core/model/krdate.h"
#include "core/model/modelclasses.h"
#include "legalaid/ccmsschedules.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1schedules.h"
#include "legalaid/claim1settings.h"
#include "legalaid/legalaidclasses.h"
#include "legalaid/tests/legalaidtesting.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

using namespace kr::test;

// Records what the claim hands to the scan and how often the totals are
// asked again.
class TScanRecordingUI final : public TUIService
{
public:
    // Installs itself for as long as it lives and keeps the service it displaced, which the
    // destructor puts back. Instances must therefore be nested, as local variables are; a test
    // that declares it before the claim has it in place for the claim's whole life.
    TScanRecordingUI() { FPrevious = InstallUIService(this); }
    ~TScanRecordingUI() override { InstallUIService(FPrevious); }

    QStringList Fields;
    int TotalsUpdates = 0;
    int Changes = 0;

    void ChangeData() override { ++Changes; }
    // Counts full updates only, so a partial one does not disturb the expected numbers.
    void UpdateTotals(bool Full) override { TotalsUpdates += Full ? 1 : 0; }
    // Notes the field as "window:field" and leaves the text alone, so a scan can be checked by its
    // order without changing the claim.
    void ScanStrNonGridItem(QString&, int32_t WindowType, int FieldIndex, TkrObj*) override
    {
        Fields << QStringLiteral("%1:%2").arg(WindowType).arg(FieldIndex);
    }
    // Dates are marked with a "d" to tell them from texts, and are left out during a spelling
    // scan.
    bool ScanStrNonGridDate(QString&, int32_t WindowType, int FieldIndex, TkrObj*) override
    {
        if (!SpellCheckScan())
            Fields << QStringLiteral("%1:%2d").arg(WindowType).arg(FieldIndex);
        return false;
    }

private:
    TUIService* FPrevious = nullptr;
};

class Claim1Rules : public ::testing::Test
{
protected:
    // Registration comes before the tests create claims or read them from XML, since those steps
    // work with registered classes.
    void SetUp() override
    {
        RegisterModelClasses();
        RegisterCaseFileClasses();
        RegisterUserEditClasses();
        RegisterLegalAidClasses();
    }
    TTestKarvell App;
    TScriptedPrompt Prompt;
};

// Each row lists what the predicates must say for one claim type. The last column is wider than
// the first: the two bill summary types take their figures from the assessed grid without counting
// as assessed costs.
TEST_F(Claim1Rules, PredicatesOverTheTenClaimTypes)
{
    const struct
    {
        TClaim1ClaimType Type;
        bool Assessed, LSC, HCC, Events, FromGrid;
    } Cases[] = {
        {cctCourt, true, false, false, false, true},
        {cctLSC, false, true, false, false, false},
        {cctCourtWithFAS, true, true, false, false, true},
        {cctHCC, false, true, true, false, false},
        {cctHCCFAS, false, true, true, false, false},
        {cctHCCEvents, false, true, true, true, false},
        {cctHCCEventsFAS, false, true, true, true, false},
        {cctLSCCourtBill, false, true, false, false, false},
        {cctCourtBillSummary, false, false, false, false, true},
        {cctCourtBillSummaryFAS, false, false, false, false, true},
    };
    // One claim serves all the rows, so an answer left over from the previous type would show up
    // as a failure.
    TClaim1 Claim;
    for (const auto& C : Cases) {
        SCOPED_TRACE(int(C.Type));
        Claim.SetClaimType(C.Type);
        EXPECT_EQ(Claim.ASsessedCosts(), C.Assessed);
        EXPECT_EQ(Claim.LSCCosts(), C.LSC);
        EXPECT_EQ(Claim.HCCCosts(), C.HCC);
        EXPECT_EQ(Claim.HCCEvents(), C.Events);
        EXPECT_EQ(Claim.WantCostsFromAssessedGrid(), C.FromGrid);
    }
    // After all ten claim types this is still false, because it depends on the form type alone.
    EXPECT_FALSE(Claim.CLAIM1A());
    Claim.SetFormType(cftClaim1A);
    EXPECT_TRUE(Claim.CLAIM1A());
}

// The rows show how the groups nest: care is always public law, other public law is public but not
// care, and children, finance and domestic abuse cases are private law. Mental health belongs to
// neither side.
TEST_F(Claim1Rules, PredicatesOverTheAspectsNature)
{
    const struct
    {
        TNatureOfProceedings Nature;
        bool Care, Public, Private, Other, Children, Finance, Abuse, MH;
    } Cases[] = {
        {cnpAny, false, false, false, false, false, false, false, false},
        {cnpCare2007, true, true, false, false, false, false, false, false},
        {cnpCare2010, true, true, false, false, false, false, false, false},
        {cnpPublicLaw2010, false, true, false, true, false, false, false, false},
        {cnpChildren2010, false, false, true, false, true, false, false, false},
        {cnpFinance2010, false, false, true, false, false, true, false, false},
        {cnpDomesticAbuse2010, false, false, true, false, false, false, true, false},
        {cnpPrivatelaw, false, false, true, false, false, false, false, false},
        {cnpMentalHealth, false, false, false, false, false, false, false, true},
    };
    TClaim1 Claim;
    for (const auto& C : Cases) {
        SCOPED_TRACE(int(C.Nature));
        Claim.SetSchedulesNatureOfProceedings(C.Nature);
        EXPECT_EQ(Claim.IsCare(), C.Care);
        EXPECT_EQ(Claim.CareAndSupervisionProceedings(), C.Care);
        EXPECT_EQ(Claim.IsPublicLaw(), C.Public);
        EXPECT_EQ(Claim.IsPrivateLaw(), C.Private);
        EXPECT_EQ(Claim.OtherPublicLawChildrenCase(), C.Other);
        EXPECT_EQ(Claim.PrivateLawChildrenCase(), C.Children);
        EXPECT_EQ(Claim.FinanceCase(), C.Finance);
        EXPECT_EQ(Claim.DomesticAbuseCase(), C.Abuse);
        EXPECT_EQ(Claim.MH_COP(), C.MH);
        // The two answers are opposites that follow the fixed fee, except for other public law,
        // where both stay false whichever way the fee is set.
        for (const bool FixedFee : {false, true}) {
            Claim.SetFixedFeeCase(FixedFee);
            EXPECT_EQ(Claim.ExceptionalCaseYes(), !C.Other && !FixedFee);
            EXPECT_EQ(Claim.ExceptionalCaseNo(), !C.Other && FixedFee);
        }
    }
}

// Follows one claim through the form types and checks at each change which schedules object it
// holds and how often the interface was told.
TEST_F(Claim1Rules, TheFormTypeChoosesTheSchedules)
{
    TScanRecordingUI Hub;
    TClaim1 Claim;
    Claim.SetSchedulesNatureOfProceedings(cnpFinance2010);
    // Kept to compare identity later: it tells whether the schedules were kept or replaced.
    TClaim1Schedules* First = Claim.Schedules();
    ASSERT_TRUE(First);

    // A new claim already has this form type, so setting it again must announce nothing.
    Claim.SetFormType(cftClaim1);
    EXPECT_EQ(Hub.Changes, 0);
    EXPECT_EQ(Hub.TotalsUpdates, 0);

    // CLAIM 1 and CLAIM 1A share one schedules object, so the nature set above survives the
    // change; the data change and the full totals are each announced once.
    Claim.SetFormType(cftClaim1A);
    EXPECT_EQ(Claim.Schedules(), First);
    EXPECT_EQ(Hub.Changes, 1);
    EXPECT_EQ(Hub.TotalsUpdates, 1);

    Claim.SetFormType(cftCCMS);
    EXPECT_TRUE(dynamic_cast<TCCMSSchedules*>(Claim.Schedules()));
    // The CCMS schedules hold no nature or settings: each CCMS part holds
    // its own.
    EXPECT_EQ(Claim.Schedules()->NatureOfProceedings(), cnpAny);
    EXPECT_EQ(Claim.Schedules()->CLAIM1ASettings(), nullptr);
    EXPECT_EQ(Hub.TotalsUpdates, 2);

    Claim.SetFormType(cftClaim1);
    EXPECT_FALSE(dynamic_cast<TCCMSSchedules*>(Claim.Schedules()));
    // Compares the exact class, because the CCMS schedules derive from this one and would pass an
    // ordinary cast.
    EXPECT_EQ(&Claim.Schedules()->ClassType(), &TClaim1Schedules::StaticClass());
    EXPECT_EQ(Hub.Changes, 3);
    EXPECT_EQ(Hub.TotalsUpdates, 3);
}

// The receiving claim starts with CLAIM 1 schedules, so reading has to replace them to match the
// form type found in the data. This is tried through both the binary body and XML.
TEST_F(Claim1Rules, ACcmsClaimReadIntoAClaim1ClaimGetsCcmsSchedules)
{
    TClaim1 Ccms;
    Ccms.SetFormType(cftCCMS);
    TClaim1 FromBody;
    ReadBody(FromBody, WriteBody(Ccms));
    EXPECT_EQ(FromBody.FormType(), cftCCMS);
    EXPECT_TRUE(dynamic_cast<TCCMSSchedules*>(FromBody.Schedules()));

    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("Claim1");
    WriteXml(Ccms, Root);
    TClaim1 FromXml;
    ReadXml(FromXml, Root);
    EXPECT_TRUE(dynamic_cast<TCCMSSchedules*>(FromXml.Schedules()));

    // And back: a CLAIM 1 claim read over a CCMS one.
    TClaim1 Plain;
    // FromXml holds CCMS schedules by now, which makes it the right target for the opposite
    // change.
    ReadBody(FromXml, WriteBody(Plain));
    EXPECT_FALSE(dynamic_cast<TCCMSSchedules*>(FromXml.Schedules()));
}

// Works through the fixed fee, the limit up to which it applies, the advocacy scheme and the test
// for recorded fees, changing one condition at a time so that each answer has a single cause.
TEST_F(Claim1Rules, FixedFeesOfTheAspect)
{
    TClaim1 Claim;
    Claim.Children2010Settings()->SetFixedFee(Currency::FromPounds(1000));
    Claim.Children2010Settings()->SetThresholdFee(Currency::FromPounds(1000));
    // The percentage is held as Currency: 50 means half, so 1000.00 gives 500.00 claimed and, at
    // 20%, 100.00 of VAT.
    Claim.Children2010Settings()->SetPercentage(Currency::FromPounds(50));
    EXPECT_EQ(Claim.FixedFeeClaimed(), Currency()); // no aspect: no settings
    // The nature chooses which settings are read; until it is set, the figures above are stored
    // but not used.
    Claim.SetSchedulesNatureOfProceedings(cnpChildren2010);
    EXPECT_EQ(Claim.FixedFeeClaimed(), Currency::FromPounds(500));
    EXPECT_EQ(Claim.FixedFeeVatClaimed(), Currency::FromPounds(100));

    // Only a CLAIM 1A claim has a fixed fee; three times the threshold.
    EXPECT_FALSE(Claim.FixedFeeApplies(Currency::FromPounds(10)));
    Claim.SetFormType(cftClaim1A);
    // The limit is 3 x 1000.00 and is inclusive: 3000.00 still has the fixed fee, while 3001.00
    // does not.
    EXPECT_TRUE(Claim.FixedFeeApplies(Currency::FromPounds(3000)));
    EXPECT_FALSE(Claim.FixedFeeApplies(Currency::FromPounds(3001)));
    // 10.00 is far below the limit, so the refusal comes from the high-cost type.
    Claim.SetClaimType(cctHCC);
    EXPECT_FALSE(Claim.FixedFeeApplies(Currency::FromPounds(10)));
    // Put back to an ordinary type, so that the next refusal can only come from the nature.
    Claim.SetClaimType(cctLSC);
    // Other public law never has the fee applied from these settings.
    Claim.SetSchedulesNatureOfProceedings(cnpPublicLaw2010);
    // With this threshold 10.00 would be well within the limit, so the false below is not owed to
    // a missing figure.
    Claim.OtherPublicLaw2010Settings()->SetThresholdFee(Currency::FromPounds(1000));
    EXPECT_FALSE(Claim.FixedFeeApplies(Currency::FromPounds(10)));

    // The advocacy scheme: by the nature, not for a high-cost case, and in
    // CCMS not for costs before the case became one unless fixed.
    Claim.SetSchedulesNatureOfProceedings(cnpChildren2010);
    EXPECT_TRUE(Claim.FASApplies());
    Claim.SetClaimType(cctHCCEvents);
    EXPECT_FALSE(Claim.FASApplies());
    // This type is high-cost too, yet the scheme applies; being a high-cost case does not rule it
    // out by itself.
    Claim.SetClaimType(cctHCCFAS);
    EXPECT_TRUE(Claim.FASApplies());
    // A CCMS claim's schedules hold no nature: the scheme is the parts'.
    Claim.SetFormType(cftCCMS);
    EXPECT_FALSE(Claim.FASApplies());

    // Any recorded fee but other public law's and the one ignored.
    TClaim1 Fees;
    EXPECT_FALSE(Fees.HasFixedFees());
    Fees.OtherPublicLaw2010Settings()->SetFixedFee(Currency::FromPounds(1));
    EXPECT_FALSE(Fees.HasFixedFees());
    Fees.Care2007Settings()->SetFixedFee(Currency::FromPounds(1));
    EXPECT_TRUE(Fees.HasFixedFees());
    // The argument names settings to leave out. Care holds the only fee that counts here, so
    // without it there is none.
    EXPECT_FALSE(Fees.HasFixedFees(Fees.Care2007Settings()));
}

// Covers what the setters do with good, bad and empty text, and the getters that hide a stored
// value until another answer makes it relevant.
TEST_F(Claim1Rules, TypedTexts)
{
    TClaim1 Claim;
    // Row height in centimetres.
    EXPECT_TRUE(Claim.SetSchRowHeightCMStr(QStringLiteral("1")));
    // One centimetre is stored as 566 units, and reading it back gives 1.00.
    EXPECT_EQ(Claim.ScheduleRowHeight(), 566);
    EXPECT_EQ(Claim.SchRowHeightCMStr(), QStringLiteral("1.00"));
    EXPECT_FALSE(Claim.SetSchRowHeightCMStr(QStringLiteral("x")));
    EXPECT_EQ(Prompt.Messages.value(0), QStringLiteral("Numbers only please."));
    EXPECT_EQ(Claim.ScheduleRowHeight(), 566);
    // An enormous figure is refused like a word is: a second message is shown and the height stays
    // at 566.
    EXPECT_FALSE(Claim.SetSchRowHeightCMStr(QStringLiteral("1e12")));
    EXPECT_EQ(Prompt.Messages.size(), 2);
    EXPECT_EQ(Claim.ScheduleRowHeight(), 566);

    // Legal-help money: shown only when legal help was given.
    EXPECT_TRUE(Claim.SetLegalHelpCostsStr(QStringLiteral("123.4")));
    EXPECT_EQ(Claim.LegalHelpCosts(), Currency::FromPence(12340));
    EXPECT_EQ(Claim.LegalHelpCostsStr(), QString());
    Claim.SetLegalhelp(cbYes);
    EXPECT_EQ(Claim.LegalHelpCostsStr(), QStringLiteral("123.40"));
    EXPECT_FALSE(Claim.SetLegalHelpCostsStr(QStringLiteral("lots")));
    EXPECT_EQ(Claim.LegalHelpCosts(), Currency::FromPence(12340));
    EXPECT_EQ(Prompt.Messages.size(), 2); // silently
    EXPECT_TRUE(Claim.SetLegalHelpCOntributionStr(QStringLiteral("5")));
    EXPECT_EQ(Claim.LegalHelpCOntributionStr(), QStringLiteral("5.00"));
    // Empty text is valid and clears the amount to nothing, unlike text that is not a number,
    // which leaves the old amount.
    EXPECT_TRUE(Claim.SetLegalHelpCostsStr(QString()));
    EXPECT_EQ(Claim.LegalHelpCosts(), Currency());

    // Dates of a stage show while the stage is ticked.
    Claim.SetFirstCOntactDateStr(QStringLiteral("02/03/2021"));
    EXPECT_EQ(Claim.FirstCOntactDateStr(), QString());
    Claim.SetFirstContact(true);
    EXPECT_EQ(Claim.FirstCOntactDateStr(), Claim.FirstContactDate()->DateStr());
    EXPECT_FALSE(Claim.FirstCOntactDateStr().isEmpty());
    // This date has no tick of its own and shows at once.
    Claim.SetLateSubmissionDateStr(QStringLiteral("04/05/2021"));
    EXPECT_EQ(Claim.LateSubmissionDateStr(), Claim.LateSubmissionDate()->DateStr());
    EXPECT_FALSE(Claim.LateSubmissionDateStr().isEmpty());
}

// A real change to the text must be expanded, announced once and entered once in the undo journal;
// setting the same text again must do none of this.
TEST_F(Claim1Rules, CounselInTheFamilyCourtIsExpandedAndJournalled)
{
    TUndoUIService Undo;
    // History is switched on for this service so that the edit is recorded.
    Undo.SetEnableHistory(true);
    TUndoUIService* Previous = InstallUndoUIService(&Undo);
    TScanRecordingUI Hub;
    TClaim1 Claim;
    // The journal is reached through a global function, so the test compares with the count at the
    // start and does not assume it is empty.
    const int Before = kr::UserEdits().Count();
    Claim.SetCounselFPC(QStringLiteral("Counsel attended"));
    // The expected text goes through the same expansion, so the check holds whatever the expansion
    // makes of these words.
    EXPECT_EQ(Claim.CounselFPC(), Karvell->ExpandString(QStringLiteral("Counsel attended"), &Claim));
    EXPECT_EQ(Hub.Changes, 1);
    ASSERT_EQ(kr::UserEdits().Count(), Before + 1);
    // The edit just made is looked for at index 0.
    TUserEdit* Edit = kr::UserEditAt(0);
    ASSERT_TRUE(Edit);
    EXPECT_EQ(Edit->UndoType(), udFPCCounsel);
    // The same text again: nothing.
    Claim.SetCounselFPC(QStringLiteral("Counsel attended"));
    EXPECT_EQ(Hub.Changes, 1);
    EXPECT_EQ(kr::UserEdits().Count(), Before + 1);
    // Undo is a local object, so the previous service has to be back in place before it goes out
    // of scope.
    InstallUndoUIService(Previous);
}

// Pins both which fields are scanned and their order, for the two forms and for a full and a
// spelling scan.
TEST_F(Claim1Rules, TheScanFollowsTheFormType)
{
    TScanRecordingUI Hub;
    TClaim1 Claim;
    // Keeps the fields of the claim and narrative windows, drops the window number and marks
    // narrative ones with "n", so narrative field 2 reads "2n". It clears the record afterwards,
    // so each call reports a single scan.
    auto Claim1Fields = [&] {
        QStringList Own;
        for (const QString& F : Hub.Fields)
            if (F.startsWith(QStringLiteral("%1:").arg(wtClaim1)) || F.startsWith(QStringLiteral("%1:").arg(wtNarrative)))
                Own << F.section(u':', 1) + (F.startsWith(QStringLiteral("%1:").arg(wtNarrative)) ? QStringLiteral("n") : QString());
        Hub.Fields.clear();
        return Own.join(u' ');
    };
    // The shared run of fields, in scan order and not numeric order: field 2 comes after 4, and 43
    // after 44.
    const QString Common = QStringLiteral("11d 12d 13d 1 3 4 2 40 41 42 44 43");
    const QString Debtor =
        QStringLiteral("14 15 16 17 18 19 20 21 22 23 25 24 35 26 27 28 29 30 31 32 33 34 36 38 37 39");
    Claim.ScanStr();
    // The two forms differ only near the start: CLAIM 1 has 0 and 9d where CCMS has 10, 5d, 6, 7d
    // and 8d.
    EXPECT_EQ(Claim1Fields(), QStringLiteral("2n 0 9d ") + Common + u' ' + Debtor);
    Claim.SetFormType(cftCCMS);
    Claim.ScanStr();
    EXPECT_EQ(Claim1Fields(), QStringLiteral("2n 10 5d 6 7d 8d ") + Common + u' ' + Debtor);

    // Spelling leaves out names, references, addresses, the debtor and dates.
    TScanString Spelling(scsopSpellCheck);
    // With this scan set, the recording interface also stops noting dates.
    UI->SetScan(&Spelling);
    Claim.ScanStr();
    // Field 6 remains for CCMS and field 0 for CLAIM 1; the rest of the spelling list is the same
    // for both.
    EXPECT_EQ(Claim1Fields(), QStringLiteral("2n 6 1 40 42 43"));
    Claim.SetFormType(cftClaim1);
    Claim.ScanStr();
    EXPECT_EQ(Claim1Fields(), QStringLiteral("2n 0 1 40 42 43"));
    // Spelling is a local object, so the interface must let go of it before the test ends.
    UI->SetScan(nullptr);
}

// Starts from a valid claim written to XML and spoils only the enumerations, so each default read
// back is the answer to a value out of range.
TEST_F(Claim1Rules, EnumerationsOutsideTheirTypesReadAsNone)
{
    TClaim1 Source;
    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("Claim1");
    WriteXml(Source, Root);
    for (const char* Key : {"FormType", "ClaimType)", "Legalhelp", "OutcomeStage", "OutcomeHow", "OutcomeResult",
                            "OutcomeADR)", "OutcomeBenefits)", "AssessedNatureOfProceedings", "ClientResponse",
                            "ProviderLocation", "CCMSBillType", "SDExtraInfo", "SDAttendances", "SDDisbursements",
                            "MOJStandards", "FGFCounselTold"}) {
        // An element the writer did not produce is added, so that each key in the list carries the
        // bad value.
        TXmlNode Child = Root.FindChild(Key);
        if (!Child)
            Child = Root.AppendChild(Key);
        Child.SetText(QStringLiteral("250"));
    }
    TClaim1 Read;
    ReadXml(Read, Root);
    // The fallback is not always a "none": where the type has no such member in use, a working
    // choice such as cctLSC, cbtFinal or sdeAll is taken.
    EXPECT_EQ(Read.FormType(), cftClaim1);
    EXPECT_EQ(Read.ClaimType(), cctLSC);
    EXPECT_EQ(Read.Legalhelp(), cbUnknown);
    EXPECT_EQ(Read.FGFCounselTold(), cbUnknown);
    EXPECT_EQ(Read.MOJStandards(), cbUnknown);
    EXPECT_EQ(Read.OutcomeStage(), cosNone);
    EXPECT_EQ(Read.OutcomeHow(), cohNone);
    EXPECT_EQ(Read.OutcomeResult(), corNone);
    EXPECT_EQ(Read.OutcomeADR(), coaNone);
    EXPECT_EQ(Read.OutcomeBenefits(), cobNone);
    EXPECT_EQ(Read.AssessedNatureOfProceedings(), cnpAny);
    EXPECT_EQ(Read.ClientResponse(), ccrNone);
    EXPECT_EQ(Read.ProviderLocation(), cprrNone);
    EXPECT_EQ(Read.CCMSBilLType(), cbtFinal);
    EXPECT_EQ(Read.SDExtraInfo(), sdeAll);
    EXPECT_EQ(Read.SDAttendances(), sdaProperty);
    EXPECT_EQ(Read.SDDisbursements(), sddText);
}

// The codes are texts of up to two characters, and no outcome gives an empty text and not a
// letter.
TEST_F(Claim1Rules, OutcomeCodes)
{
    TClaim1 Claim;
    const std::pair<TClaim1OutcomeStage, const char*> Stages[] = {
        {cosNone, ""},         {cosANoproceedings, "A"},      {cosEJRBeforePermission, "E1"},
        {cosE2JRConcludedPrePermission, "E2"}, {cosF2JRNoPermissionRolledUp, "F2"}, {cosGJRNoPermissionRenewed, "G"},
        {cosI2JRRolledUpHearing, "I2"}, {cosJJRAppeal, "J"}, {cosMInterimVHCCStageConcluded, "M"},
    };
    for (const auto& [Stage, Code] : Stages) {
        Claim.SetOutcomeStage(Stage);
        EXPECT_EQ(Claim.OutcomeStageStr(), QString::fromLatin1(Code)) << Code;
    }
    Claim.SetOutcomeHow(cohInterimFFChangeSolicitor);
    EXPECT_EQ(Claim.OutcomeHowStr(), QStringLiteral("G"));
    Claim.SetOutcomeResult(corNone);
    EXPECT_EQ(Claim.OutcomeResultStr(), QString());
    Claim.SetOutcomeADR(coaJADRContinued);
    EXPECT_EQ(Claim.OutcomeADRStr(), QStringLiteral("J"));
    Claim.SetOutcomeBenefits(coaNNo);
    EXPECT_EQ(Claim.OutcomeBenefitsStr(), QStringLiteral("N"));
}

TEST_F(Claim1Rules, VersionTwoStagesKeepTheirLetters)
{
    using S = Tkr2Claim1OutcomeStage;
    // Old and new stages are paired by name, because the claim's own list also has stages such as
    // E2, F2 and I2, and a bare number could then land on the wrong letter. The last row, 40, lies
    // outside the listed stages and must become cosNone.
    const std::pair<S, TClaim1OutcomeStage> Cases[] = {
        {S::cosNone, cosNone},
        {S::cosANoproceedings, cosANoproceedings},
        {S::cosEJRBeforePermission, cosEJRBeforePermission},
        {S::cosFJRNoPermissionFirstApp, cosFJRNoPermissionFirstApp},
        {S::cosGJRNoPermissionRenewed, cosGJRNoPermissionRenewed},
        {S::cosHJRPermissionNoHearing, cosHJRPermissionNoHearing},
        {S::cosIJRFinalHearing, cosIJRFinalHearing},
        {S::cosJJRAppeal, cosJJRAppeal},
        {static_cast<S>(40), cosNone},
    };
    // A new record and a new claim for each row, so that no stage can be left over from the row
    // before.
    for (const auto& [Old, Expected] : Cases) {
        Tkr2Claim1 Record;
        Record.FOutcomeStage = Old;
        TClaim1 Claim;
        Claim.ConvertKR2File(Record);
        EXPECT_EQ(Claim.OutcomeStage(), Expected) << int(Old);
    }
}

} // namespace
