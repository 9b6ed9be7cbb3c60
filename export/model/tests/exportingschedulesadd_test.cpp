// Adding work to the schedules: export parts shared by bill parts, work
// wanted only for its embedded disbursements, letters in at zero rates,
// grouping by budget phase, and the costs draftsman's fee lines with the
// minimum fee and the hourly fee.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/framework/kroptions.h"
#include "core/framework/tokenservices.h"
#include "core/model/category.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/costs.h"
#include "core/work/counsel.h"
#include "core/work/summaryassessment.h"
#include "export/model/exportingtotalsitem.h"
#include "export/model/exportlinepool.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/vat.h"
#include "export/options/billexportoptions.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include "schedulesfixture.h"
#include "tests/support/testvalues.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

// The export wizard's choices a test sets.
class WizardChoices final : public TExportWizardOptionsService
{
public:
    WizardChoices(bool LettersIn, bool PartBreak) : FLettersIn(LettersIn), FPartBreak(PartBreak)
    {
        FPrevious = InstallExportWizardOptionsService(this);
    }
    ~WizardChoices() override { InstallExportWizardOptionsService(FPrevious); }
    bool Notes() const override { return false; }
    bool LettersInAtZeroRates() const override { return FLettersIn; }
    bool Claim1PartBreak() const override { return FPartBreak; }

private:
    TExportWizardOptionsService* FPrevious = nullptr;
    bool FLettersIn;
    bool FPartBreak;
};

// A bill of an inter-partes category at 200.00 an hour and a legal-aid one
// at 100.00, in two parts.
class SchedulesAdd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterBillClasses();
        for (const char* Name : {"Partner", "Legal aid"})
            static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1))->SetDescription(QString::fromLatin1(Name));
        static_cast<TCategory*>(Bill.Categories()->ItemAt(1))->SetCLS(true);
        for (int f = 0; f < 2; ++f) {
            auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
            FE->SetDescription(QStringLiteral("Earner %1").arg(f));
            FE->SetCategoryIndex(f);
        }
        for (int p = 0; p < 2; ++p) {
            Parts[p] = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
            Parts[p]->SetDescription(QStringLiteral("Stage %1").arg(p + 1));
            for (int r = 0; r < Parts[p]->Rates()->Count(); ++r)
                static_cast<TRates*>(Parts[p]->Rates()->ItemAt(r))
                    ->Preparation()
                    ->SetAmount(Currency::FromPounds(r == 0 ? 200 : 100));
            Parts[p]->VAT()->SetAmount(Money("20"));
            S.PartNumbers[Parts[p]] = p + 1;
        }
        S.Options = &Options;
    }

    TAttendance* Att(TAttendanceList* List, int WA, int Minutes, TRateClass RC = rcPreparation)
    {
        auto* A = static_cast<TAttendance*>(List->Add(nullptr, -1));
        A->SetDescription(QStringLiteral("Work"));
        A->SetWorkAssignmentIndex(WA);
        A->SetRateClass(RC);
        A->SetTime(Minutes);
        return A;
    }

    void Fee(TPart& Part, TCDFeeType Type)
    {
        TCDFee* Fee = Part.Costs()->CDFee();
        Fee->SetEnabled(true);
        Fee->SetCLS(true);
        Fee->SetInterPartes(true);
        Fee->SetAmount(Money("10"));
        Fee->SetFeeType(Type);
    }

    void Push(TPart& P)
    {
        S.AddPartDetails(&P);
        S.AddPartDates(&P);
        S.AddWork(P.Documents());
        S.AddWork(P.MiscDisbs());
        S.AddCDFee(&P);
    }

    TTestKarvell App;
    TScriptedPrompt Prompts;
    TBill Bill;
    TPart* Parts[2] = {};
    TExportingDocument Document{&Bill};
    TBillExportOptions Options;
    TTestSchedules S{&Document};
};

TEST_F(SchedulesAdd, BillPartsSharingAnExportPart)
{
    S.PartNumbers[Parts[1]] = 1;
    Att(Parts[0]->Documents(), 0, 60);
    Att(Parts[1]->Documents(), 0, 30);
    // An empty list, and a list that holds no work, add nothing.
    S.AddWork(Parts[1]->MiscDisbs());
    S.AddWork(Bill.Categories());
    EXPECT_EQ(S.PartCount(), 0);
    Push(*Parts[0]);
    Push(*Parts[1]);
    ASSERT_EQ(S.PartCount(), 1);
    TExportingPart* EP = S.Part(0);
    EXPECT_EQ(EP->Description(), QStringLiteral("Stage 1 plus Stage 2"));
    EXPECT_EQ(EP->Items()->Count(), 2);
    // Equal descriptions are not repeated, and an empty one adds nothing.
    TExportingDocument Other{&Bill};
    TTestSchedules Again{&Other};
    Again.PartNumbers = S.PartNumbers;
    Parts[1]->SetDescription(QStringLiteral("Stage 1"));
    Again.AddPartDetails(Parts[0]);
    Again.AddPartDetails(Parts[1]);
    ASSERT_EQ(Again.PartCount(), 1);
    EXPECT_EQ(Again.Part(0)->Description(), QStringLiteral("Stage 1"));
    Parts[1]->SetDescription(QString());
    Again.AddPartDetails(Parts[1]);
    EXPECT_EQ(Again.Part(0)->Description(), QStringLiteral("Stage 1"));

    // A part whose number is below one is not exported.
    S.PartNumbers[Parts[1]] = 0;
    EXPECT_EQ(S.FindPart(Parts[1], dtFiles, false, true), nullptr);
}

// The lines a feed makes come from the document's pool, which has them all
// back once the schedules are cleared.
TEST_F(SchedulesAdd, FedLinesComeFromTheDocumentsPool)
{
    for (int i = 0; i < 40; ++i)
        Att(Parts[0]->Documents(), i % 2, 6 + i);
    Push(*Parts[0]);
    ASSERT_EQ(S.PartCount(), 1);
    const TExportingList* Lines = S.Part(0)->Items();
    ASSERT_GT(Lines->Count(), 0);
    kr::exportmodel::TLinePool* Pool = Document.LinePool();
    for (int i = 0; i < Lines->Count(); ++i)
        EXPECT_TRUE(Pool->Holds(Lines->GetItem(i))) << i;
    EXPECT_GE(Pool->LiveCount(), size_t(Lines->Count()));
    S.Clear();
    EXPECT_EQ(Pool->LiveCount(), 0u);
}

// Lines made again after each clear show their records as they are then,
// however often the pool's texts are written over, and a copy of a line's
// text kept past the clear (here of two rounds) keeps what it copied.
TEST_F(SchedulesAdd, LinesMadeAgainAfterEachClearShowTheirRecordsAsTheyAreThen)
{
    auto* Step = static_cast<TProceduralStep*>(Parts[0]->ProceduralSteps()->Add(nullptr, -1));
    Step->SetDescription(QStringLiteral("Hearing"));
    Step->DateF()->SetDateStr(QStringLiteral("01/02/2021"));
    // Dated otherwise than their step: each line leads with its own date.
    TAttendance* A = Att(Step->Attendances(), 0, 60);
    A->DateF()->SetDateStr(QStringLiteral("03/02/2021"));
    TAttendance* B = Att(Step->Attendances(), 0, 30);
    B->SetDescription(QStringLiteral("Telephone call with the client about the hearing"));
    B->DateF()->SetDateStr(QStringLiteral("04/02/2021"));
    const auto Fed = [this, Step] {
        S.AddPartDetails(Parts[0]);
        S.AddWork(Step->Attendances());
        QStringList Texts;
        for (int p = 0; p < S.PartCount(); ++p)
            for (int i = 0; i < S.Part(p)->Items()->Count(); ++i)
                Texts << static_cast<TExportingSchItem*>(S.Part(p)->Items()->GetItem(i))->Description();
        Texts.sort();
        return Texts;
    };
    kr::exportmodel::TLinePool* Pool = Document.LinePool();
    std::vector<QStringList> Kept;
    std::vector<QStringList> Expected;
    for (int Round = 0; Round < 8; ++Round) {
        A->SetDescription(Round % 2 ? QStringLiteral("Work %1").arg(Round) : QStringLiteral("Preparing"));
        QStringList Want{QStringLiteral("(03/02/2021) ") + A->Description()};
        if (Round == 3) {
            // A record deleted between two feeds is gone from the second.
            Step->Attendances()->Delete(B, true);
            B = nullptr;
        }
        if (B)
            Want << QStringLiteral("(04/02/2021) Telephone call with the client about the hearing");
        Want.sort();
        const QStringList Texts = Fed();
        EXPECT_EQ(Texts, Want) << "round " << Round;
        if (Round == 0 || Round == 3) {
            Kept.push_back(Texts);
            Expected.push_back(Want);
        }
        S.Clear();
        EXPECT_EQ(Pool->LiveCount(), 0u);
    }
    for (size_t Round = 0; Round < Kept.size(); ++Round)
        EXPECT_EQ(Kept[Round], Expected[Round]) << "kept from round " << Round;
}

TEST_F(SchedulesAdd, AttendanceWantedOnlyForItsDisbursements)
{
    Document.SetWantCLS(false);
    TAttendance* Legal = Att(Parts[0]->Documents(), 1, 60);
    ASSERT_TRUE(Legal->IsCLS());
    auto* D = static_cast<TDisbursement*>(Legal->Disbursements()->Add(nullptr, -1));
    D->SetDescription(QStringLiteral("Travel"));
    D->SetAmount(Money("12"));
    ASSERT_FALSE(D->CLS());
    Push(*Parts[0]);
    ASSERT_EQ(S.PartCount(), 1);
    EXPECT_EQ(S.Part(0)->Items()->Count(), 0);
    ASSERT_EQ(S.Part(0)->DisbsList()->Count(), 1);
    EXPECT_EQ(static_cast<TExportingSchItem*>(S.Part(0)->DisbsList()->GetItem(0))->Disbursement(), Money("12"));
}

TEST_F(SchedulesAdd, AnAttendanceAskedAfterItsFeedAnswersByItsFundingThen)
{
    Document.SetWantCLS(false);
    TAttendance* Work = Att(Parts[0]->Documents(), 0, 60);
    Push(*Parts[0]);
    ASSERT_EQ(S.PartCount(), 1);
    EXPECT_EQ(S.Part(0)->Items()->Count(), 1);
    static_cast<TCategory*>(Bill.Categories()->ItemAt(0))->SetCLS(true);
    ASSERT_TRUE(Work->IsCLS());
    EXPECT_FALSE(S.WantedForExport(Work, dtDocuments));
    EXPECT_TRUE(S.WantedForSubItemsOnly(Work));
}

TEST_F(SchedulesAdd, LettersInAtZeroRates)
{
    Att(Parts[0]->Documents(), 0, 3, rcLI);
    Push(*Parts[0]);
    ASSERT_EQ(S.PartCount(), 1);
    EXPECT_EQ(S.Part(0)->Items()->Count(), 0);

    WizardChoices Shown(true, false);
    S.Clear();
    Push(*Parts[0]);
    ASSERT_EQ(S.PartCount(), 1);
    EXPECT_EQ(S.Part(0)->Items()->Count(), 1);
}

TEST_F(SchedulesAdd, VaryingRatesAndDisbursementCount)
{
    for (TPart* P : Parts) {
        auto* D = static_cast<TDisbursement*>(P->MiscDisbs()->Add(nullptr, -1));
        D->SetDescription(QStringLiteral("Fee"));
        D->SetAmount(Money("10"));
        Push(*P);
    }
    ASSERT_EQ(S.PartCount(), 2);
    EXPECT_FALSE(S.VaryingVatRate());
    EXPECT_EQ(S.DisbsCt(), 2);
    {
        // With a line describing each part, the lines of all but the last
        // part count twice.
        WizardChoices Break(false, true);
        EXPECT_EQ(S.DisbsCt(), 3);
    }
    // A second part at another rate.
    Parts[1]->VAT()->SetAmount(Money("17.5"));
    S.Clear();
    for (TPart* P : Parts)
        Push(*P);
    EXPECT_TRUE(S.VaryingVatRate());
}

TEST_F(SchedulesAdd, SummaryAssessmentForTheTotalsProcessor)
{
    auto* Counsel = static_cast<TCounsel*>(Bill.Counsel()->Add(nullptr, -1));
    Counsel->SetDescription(QStringLiteral("Mr Grey"));
    Counsel->SetSuccessFeePercentage(Money("25"));
    Counsel->SetSFVatRate(Currency::FromPounds(-1));
    auto* Step = static_cast<TProceduralStep*>(Parts[0]->ProceduralSteps()->Add(nullptr, -1));
    Step->SetDescription(QStringLiteral("Hearing"));
    TSummaryAssessmentDetails* SAS = Step->SummaryAssessmentDetails();
    SAS->SetEnabled(true);
    SAS->SetProfit(Money("500"));
    SAS->SetCounsel(Money("400"));
    SAS->SetCounselAssignmentIndex(Bill.FindCAIndex(QStringLiteral("Mr Grey")));
    // Without the totals processor a step adds nothing.
    EXPECT_FALSE(S.AddProc(Step));
    EXPECT_EQ(S.PartCount(), 0);

    S.SetTarnwickTotals(true);
    S.AddPartDetails(Parts[0]);
    EXPECT_FALSE(S.AddProc(Step));
    ASSERT_EQ(S.PartCount(), 1);
    TExportingPart* EP = S.Part(0);
    ASSERT_EQ(EP->TarnwickCategories()->Count(), 1);
    auto* Line = static_cast<TExportingTotalsItem*>(EP->TarnwickCategories()->GetItem(0));
    EXPECT_EQ(Line->Description(), QStringLiteral("Summarily Assessed Costs"));
    EXPECT_EQ(Line->SASProfit(), Money("500"));
    EXPECT_EQ(Line->SASCounsel(), Money("400"));
    ASSERT_EQ(EP->TarnwickDisbs()->Count(), 2);
    // The counsel's fee stands as a record without amount; its success fee
    // waits for the part's last VAT rate until the file is written.
    QStringList Disbs;
    S.WriteTarnwickDisbsCSV(Disbs);
    EXPECT_EQ(Disbs, (QStringList{
                         TExportingTotalsDisbItem::TarnwickHeadingCSV(),
                         QStringLiteral("Counsel Fee on Summary Assessment,Counsel Fee on Summary Assessment "
                                        "(Hearing - Mr Grey),0.00,0.00,0.00,No,Standard"),
                         QStringLiteral("Counsel Success Fee,Counsel Success Fee (Hearing - Mr Grey),25.00,100.00,"
                                        "20.00,No,Standard"),
                     }));
}

TEST_F(SchedulesAdd, TotalsRecordWithoutFeesOrDisbursements)
{
    S.SetTarnwickTotals(true);
    Att(Parts[0]->Documents(), 0, 60);
    Att(Parts[0]->Documents(), 1, 60);
    Push(*Parts[0]);
    S.Calculate(true, dtBills);
    QStringList Totals;
    S.WriteTarnwickCSV(Totals);
    // Legal-aid work makes no totals line; without a fee the last two
    // columns are 0.00, without disbursements the fourth and fifth empty.
    ASSERT_EQ(Totals.size(), 2);
    EXPECT_EQ(Totals[1], QStringLiteral("200.00,0.00,40.00,,,0.00,0.00"));
    // A second write of the same tree gives the same record.
    QStringList Again;
    S.WriteTarnwickCSV(Again);
    EXPECT_EQ(Again, Totals);
}

TEST_F(SchedulesAdd, GroupingByBudgetPhaseMakesNoParts)
{
    S.SetPartsByPhase(pbpBudget);
    EXPECT_FALSE(Document.WantRoutines());
    Att(Parts[0]->Documents(), 0, 60);
    S.AddWork(Parts[0]->Documents());
    EXPECT_EQ(S.PartCount(), 0);
    // A record of phase 0 without its phase part is skipped in silence.
    EXPECT_TRUE(Prompts.Messages.isEmpty());
}

TEST_F(SchedulesAdd, MinimumFeeSharedBetweenFundings)
{
    // 10 % of 300.00 legal aid and of 100.00 inter partes: 30.00 and 10.00,
    // raised to the minimum of 100.00 in their proportion.
    App.Options().SetDraftsmansMinFee(Money("100"));
    Att(Parts[0]->Documents(), 0, 30);
    Att(Parts[0]->Documents(), 1, 180);
    Fee(*Parts[0], cfDisbursement);
    Push(*Parts[0]);
    EXPECT_EQ(S.DraftsmansMinFee(), Money("100"));
    S.Sort();
    S.Calculate(true, dtBills);
    ASSERT_EQ(S.PartCount(), 1);
    TExportingList* Disbs = S.Part(0)->DisbsList();
    ASSERT_EQ(Disbs->Count(), 2);
    auto* CLS = static_cast<TExportingSchItem*>(Disbs->GetItem(0));
    auto* IP = static_cast<TExportingSchItem*>(Disbs->GetItem(1));
    EXPECT_TRUE(CLS->CLS());
    EXPECT_EQ(CLS->Disbursement(), Money("75"));
    EXPECT_FALSE(IP->CLS());
    EXPECT_EQ(IP->Disbursement(), Money("25"));
    EXPECT_EQ(IP->VATAmount(), Money("5"));
    EXPECT_EQ(S.TotalCDFees(), Money("100"));
    EXPECT_EQ(S.TotalProfitForCDFees(), Money("400"));
    EXPECT_EQ(S.TotalOtherDisbsCLS(), Money("75"));
    EXPECT_EQ(S.TotalOtherDisbsIP(), Money("25"));
    // Both descriptions carry the minimum-fee phrase after the fee's own.
    EXPECT_EQ(CLS->Description(), IP->Description());

    // Fees of 0.00 apply no minimum.
    App.Options().SetDraftsmansMinFee(Money("100"));
    Parts[0]->Costs()->CDFee()->SetAmount(Currency());
    TExportingDocument Other{&Bill};
    TTestSchedules Again{&Other};
    Again.PartNumbers = S.PartNumbers;
    Again.AddPartDetails(Parts[0]);
    Again.AddWork(Parts[0]->Documents());
    Again.AddCDFee(Parts[0]);
    Again.Calculate(true, dtBills);
    EXPECT_EQ(Again.Part(0)->DisbsList()->Count(), 0);
    EXPECT_EQ(Again.TotalCDFees(), Currency());
}

// Schedules that merge fees by the bill's actual export part.
class MergingSchedules : public TTestSchedules
{
public:
    using TTestSchedules::TTestSchedules;

protected:
    int32_t CDFeeActualExportPart(TPart* Pt) const override
    {
        return Pt->Options()->ExportSettings()->Committed().BillActualExportPart;
    }
};

TEST_F(SchedulesAdd, MergedFeesWidenOnlyTheExportCopies)
{
    MergingSchedules M{&Document};
    M.PartNumbers = S.PartNumbers;
    Fee(*Parts[0], cfDisbursement);
    Fee(*Parts[1], cfDisbursement);
    TCDFee* First = Parts[0]->Costs()->CDFee();
    TCDFee* Second = Parts[1]->Costs()->CDFee();
    First->SetInterPartes(false);
    Second->SetCLS(false);
    for (TPart* P : Parts)
        P->Options()->ExportSettings()->Committed().BillActualExportPart = 1;
    M.AddCDFee(Parts[0]);
    M.AddCDFee(Parts[1]);
    // One entry covering both parts, claiming both kinds of funding.
    ASSERT_EQ(M.CDFees().size(), 1u);
    EXPECT_EQ(M.CDFees()[0].Part, Parts[0]);
    EXPECT_TRUE(M.CDFees()[0].CLS);
    EXPECT_TRUE(M.CDFees()[0].InterPartes);
    EXPECT_EQ(First->ExportPartStart(), 0);
    EXPECT_EQ(First->ExportPartEnd(), 1);
    // The fees keep what the user set.
    EXPECT_TRUE(First->CLS());
    EXPECT_FALSE(First->InterPartes());
    EXPECT_FALSE(Second->CLS());
    EXPECT_TRUE(Second->InterPartes());

    // Another actual part, or a kind of document that merges nothing,
    // lists each fee.
    Parts[1]->Options()->ExportSettings()->Committed().BillActualExportPart = 2;
    MergingSchedules Apart{&Document};
    Apart.AddCDFee(Parts[0]);
    Apart.AddCDFee(Parts[1]);
    EXPECT_EQ(Apart.CDFees().size(), 2u);
    S.AddCDFee(Parts[0]);
    S.AddCDFee(Parts[0]);
    EXPECT_EQ(S.CDFees().size(), 2u);
    // A fee that is off is not listed.
    Second->SetEnabled(false);
    TTestSchedules Off{&Document};
    Off.AddCDFee(Parts[1]);
    EXPECT_TRUE(Off.CDFees().empty());
}

TEST_F(SchedulesAdd, HourlyFeeInWholeMinutes)
{
    // 10 % of 900.00 is 90.00: half an hour at 180.00.
    Att(Parts[0]->Documents(), 0, 270);
    Fee(*Parts[0], cfHourlyProfit);
    Parts[0]->Costs()->CDFee()->SetHourlyRate(Money("180"));
    Push(*Parts[0]);
    S.Calculate(true, dtBills);
    TExportingList* Items = S.Part(0)->Items();
    ASSERT_EQ(Items->Count(), 2);
    auto* Line = static_cast<TExportingSchItem*>(Items->GetItem(1));
    EXPECT_EQ(Line->DataType(), dtCDFees);
    EXPECT_EQ(Line->Time(), 30);
    EXPECT_EQ(Line->Rate(), Money("180"));
    EXPECT_EQ(Line->Profit(), Money("90"));
    EXPECT_EQ(Line->VATAmount(), Money("18"));
    EXPECT_EQ(Line->Total(), Money("108"));
    EXPECT_EQ(Line->CategoryName(), QStringLiteral("Costs Draftsman"));
    EXPECT_EQ(S.TotalProfitIP(), Money("990"));
    EXPECT_EQ(S.TotalCDFees(), Money("90"));

    // A second calculation without fees totals the fee line once.
    S.Calculate(false, dtBills);
    EXPECT_EQ(S.TotalProfitIP(), Money("990"));
    EXPECT_EQ(Items->Count(), 2);
}

} // namespace
