// A bill built into test schedules the way its parts push their work: a part
// split into its inter-partes and legal-aid passes, a limited part, blank
// disbursements, a costs draftsman's fee merged across two parts and an
// each-part success fee with its costs line; then the part and schedule
// totals, a second calculation, the case data left as it was, and the
// totals processor's two files.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/casefile/file.h"
#include "core/framework/krxml.h"
#include "core/model/category.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/costs.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/limitation.h"
#include "core/work/successfee.h"
#include "core/work/vat.h"
#include "core/framework/textconvert.h"
#include "export/billmodel/exportingbilllines.h"
#include "export/options/billexportoptions.h"
#include "export/model/exportingdocument.h"
#include "export/model/exportingpart.h"
#include "export/model/exportingschedules.h"
#include "export/model/tests/schedulesfixture.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/testvalues.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The bill's kind of schedules as far as this bill needs: fees merge by the
// bill's actual export part, success fees follow the fee lines.
class BillLikeSchedules : public TTestSchedules
{
public:
    using TTestSchedules::TTestSchedules;

protected:
    int32_t CDFeeActualExportPart(TPart* Pt) const override
    {
        return Pt->Options()->ExportSettings()->Committed().BillActualExportPart;
    }
    void AfterCalculateCDFees() override { CalculateSuccessFees(); }
};

class SchedulesBuild : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterBillClasses();
        RegisterBillLineClasses();
        for (const char* Name : {"Partner", "Legal aid"})
            static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1))->SetDescription(QString::fromLatin1(Name));
        static_cast<TCategory*>(Bill.Categories()->ItemAt(1))->SetCLS(true);
        for (int f = 0; f < 2; ++f) {
            auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
            FE->SetDescription(QStringLiteral("Earner %1").arg(f));
            FE->SetCategoryIndex(f);
        }
        for (int p = 0; p < 4; ++p) {
            Parts[p] = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
            Parts[p]->SetDescription(QStringLiteral("Stage %1").arg(p + 1));
            for (int r = 0; r < Parts[p]->Rates()->Count(); ++r)
                static_cast<TRates*>(Parts[p]->Rates()->ItemAt(r))
                    ->Preparation()
                    ->SetAmount(Currency::FromPounds(r == 0 ? 200 : 100));
            Parts[p]->VAT()->SetAmount(Money("20"));
        }
        Document.SetSplitCLSIP(true);
        // The success fee is claimed on the costs of assessment too.
        Document.SetSuccessFeeOnCostsOfAssessment(true);
        S.Options = &Options;

        // Stage 1, split: an hour of inter-partes work, half an hour of
        // legal aid, and a lump-sum fee of 10 % on its own profit.
        Att(Parts[0]->Documents(), 0, 60);
        Att(Parts[0]->Documents(), 1, 30);
        Fee(*Parts[0], cfLumpSumProfit);
        S.PartNumbers[Parts[0]] = 1;

        // Stages 2 and 3 go into one export part, stage 2 limited to
        // 300.00, with a blank disbursement beside an ordinary one; their
        // fees (as disbursements) go to the same actual part and merge.
        Att(Parts[1]->Documents(), 0, 120);
        Att(Parts[2]->Documents(), 0, 30);
        Parts[1]->IPLimitation()->SetAmount(Money("300"));
        Disb(*Parts[1], "Court fee to follow", "0", "0");
        Disb(*Parts[1], "Medical records", "100", "20");
        Fee(*Parts[1], cfDisbursement);
        Fee(*Parts[2], cfDisbursement);
        for (int p : {1, 2}) {
            S.PartNumbers[Parts[p]] = 2;
            Parts[p]->Options()->ExportSettings()->Committed().BillActualExportPart = 2;
        }

        // Stage 4: a success fee of 50 % at each part, on profit and on the
        // costs of assessment.
        Att(Parts[3]->Documents(), 0, 60);
        Att(Parts[3]->CostsAtts(), 0, 30);
        auto* SF = static_cast<TSuccessFee*>(Bill.SuccessFees()->Add(nullptr, -1));
        SF->SetPercentage(Money("50"));
        SF->SetLocation(sflEachPart);
        Parts[3]->SetSuccessFeeAssignment(0);
        S.PartNumbers[Parts[3]] = 3;
    }

    TAttendance* Att(TAttendanceList* List, int WA, int Minutes)
    {
        auto* A = static_cast<TAttendance*>(List->Add(nullptr, -1));
        A->SetDescription(QStringLiteral("Work"));
        A->SetWorkAssignmentIndex(WA);
        A->SetTime(Minutes);
        return A;
    }

    void Disb(TPart& Part, const char* Description, const char* Amount, const char* Vat)
    {
        auto* D = static_cast<TDisbursement*>(Part.MiscDisbs()->Add(nullptr, -1));
        D->SetDescription(QString::fromLatin1(Description));
        D->SetAmount(Money(Amount));
        D->SetVAT(Money(Vat));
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

    // What a bill part does for the schedules, pass by pass.
    void Push(TPart& P)
    {
        auto Pass = [&] {
            S.SetNatureOfProceedings(P.NatureOfProceedings());
            S.AddPartDetails(&P);
            S.AddPartDates(&P);
            S.AddCLSPartLimitation(&P);
            S.AddIPPartLimitation(&P);
            S.AddWork(P.Documents());
            S.AddWork(P.MiscDisbs());
            S.AddWork(P.CostsAtts());
            S.AddWork(P.CostsDisbs());
            S.AddCDFee(&P);
        };
        if (Document.WantCLS() && Document.WantIP() && Document.SplitCLSIP() && P.WorkClaimType() == ctAll) {
            Document.SetWantCLS(false);
            P.SetExportingClaimType(ctIP);
            Pass();
            Document.SetWantCLS(true);
            Document.SetWantIP(false);
            P.SetExportingClaimType(ctCLS);
            P.SetUseSpecialExportPart(true);
            Pass();
            Document.SetWantIP(true);
            P.SetExportingClaimType(ctAll);
            P.SetUseSpecialExportPart(false);
        } else {
            Pass();
        }
    }

    void Build()
    {
        for (TPart* P : Parts)
            Push(*P);
        S.Sort();
        S.Calculate(true, dtBills);
    }

    QByteArray SavedBill() { return File.XMLFileBytes(QStringLiteral("Before and after")); }

    // The description of the merged fee's disbursement line.
    QString FeeDescription()
    {
        TExportingPart* Limited = ExportPart(2, ctAll);
        for (int i = 0; Limited && i < Limited->DisbsList()->Count(); ++i) {
            auto* Line = static_cast<TExportingSchItem*>(Limited->DisbsList()->GetItem(i));
            if (Line->DataType() == dtCDFees)
                return Line->Description();
        }
        return QString();
    }

    TExportingPart* ExportPart(int32_t No, TClaimType Claim)
    {
        for (int i = 0; i < S.PartCount(); ++i)
            if (S.Part(i)->PartNo() == No && S.Part(i)->ClaimType() == Claim)
                return S.Part(i);
        return nullptr;
    }

    TTestKarvell App;
    TScriptedPrompt Prompts;
    TFile File;
    TBill& Bill = *static_cast<TBill*>(File.Bills()->ItemAt(0));
    TPart* Parts[4] = {};
    // The bill's case details own the documents; the bill stands in here.
    TExportingDocument Document{&Bill};
    TBillExportOptions Options;
    BillLikeSchedules S{&Document};
};

TEST_F(SchedulesBuild, PartsAndScheduleTotals)
{
    // A new file's first save settles its shared enhancement counts; the
    // second is the one to compare with.
    SavedBill();
    const QByteArray Before = SavedBill();
    Build();
    EXPECT_TRUE(Prompts.Messages.isEmpty()) << Prompts.Messages.join(u'\n').toStdString();

    // The split stage made an inter-partes and a legal-aid part of number
    // one; stages 2 and 3 share the second.
    ASSERT_EQ(S.PartCount(), 4);
    TExportingPart* SplitIP = ExportPart(1, ctIP);
    TExportingPart* SplitCLS = ExportPart(1, ctCLS);
    TExportingPart* Limited = ExportPart(2, ctAll);
    TExportingPart* WithSF = ExportPart(3, ctAll);
    ASSERT_TRUE(SplitIP && SplitCLS && Limited && WithSF);
    EXPECT_EQ(Limited->Description(), QStringLiteral("Stage 2 plus Stage 3"));

    // Each pass of the split part claims its own fee: 10 % of 200.00 and
    // of 50.00, as lump-sum profit.
    EXPECT_EQ(SplitIP->TotalProfitIP(), Money("220"));
    EXPECT_EQ(SplitIP->TotalProfitIPVat(), Money("44"));
    EXPECT_EQ(SplitCLS->TotalProfitCLS(), Money("55"));
    EXPECT_EQ(SplitCLS->TotalProfitCLSVat(), Money("11"));

    // The limited part: 500.00 recorded; stage 2's limit holds stage 2's
    // 400.00 to 300.00 and never reaches stage 3's 100.00, each at its VAT;
    // the merged fee is 10 % of the actual profit, once.
    EXPECT_EQ(Limited->TotalProfitIP(), Money("500"));
    EXPECT_EQ(Limited->ActualProfitIP(), Money("400"));
    EXPECT_EQ(Limited->ActualProfitIPVat(), Money("80"));
    EXPECT_EQ(Limited->TotalOtherDisbsIP(), Money("140"));
    EXPECT_EQ(Limited->TotalOtherDisbsIPVat(), Money("28"));
    EXPECT_TRUE(Limited->BlankOtherDisbsIP());
    ASSERT_EQ(S.CDFees().size(), 2u);

    // The success fee: one line on the profit, one on the costs.
    ASSERT_EQ(WithSF->SuccessFees()->Count(), 2);
    auto* OnProfit = static_cast<TExportingSolicitorSuccessFee*>(WithSF->SuccessFees()->GetItem(0));
    auto* OnCosts = static_cast<TExportingSolicitorSuccessFee*>(WithSF->SuccessFees()->GetItem(1));
    EXPECT_FALSE(OnProfit->Costs());
    EXPECT_TRUE(OnCosts->Costs());
    EXPECT_EQ(OnProfit->SFAmount(), Money("100"));
    EXPECT_EQ(OnProfit->SFVat(), Money("20"));
    EXPECT_EQ(OnCosts->SFAmount(), Money("50"));
    EXPECT_EQ(WithSF->TotalProfitIP(), Money("450"));

    // The schedules: actual profit, limited parts, the blank mark's flag,
    // and the fees of both passes with the profit they were worked on.
    EXPECT_EQ(S.TotalProfitIP(), Money("1170"));
    EXPECT_EQ(S.ActualProfitIP(), Money("1070"));
    EXPECT_EQ(S.TotalProfitCLS(), Money("55"));
    EXPECT_EQ(S.TotalOtherDisbsIP(), Money("140"));
    EXPECT_TRUE(S.LimitedParts());
    EXPECT_TRUE(S.BlankOtherDisbsIP());
    EXPECT_EQ(S.TotalCDFees(), Money("65"));
    EXPECT_EQ(S.TotalProfitForCDFees(), Money("650"));
    EXPECT_EQ(S.NetTotal(), S.ActualProfit() + S.TotalDisbs());

    // The export changed nothing of the case: saved once the export's
    // objects are gone, the body is the same.
    S.Clear();
    const QByteArray After = SavedBill();
    if (After != Before) {
        const QList<QByteArray> A = Before.split('\n'), B = After.split('\n');
        for (int i = 0; i < std::min(A.size(), B.size()); ++i)
            if (A[i] != B[i]) {
                ADD_FAILURE() << i << ": " << A[i].toStdString() << " | " << B[i].toStdString();
                break;
            }
    }
    EXPECT_EQ(After, Before);
    EXPECT_FALSE(Parts[1]->Costs()->CDFee()->CLS() && !Parts[1]->Costs()->CDFee()->InterPartes());
}

TEST_F(SchedulesBuild, SuccessFeeAtTheEndOfTheBillWithDisbursements)
{
    auto* SF = static_cast<TSuccessFee*>(Bill.SuccessFees()->ItemAt(0));
    SF->SetLocation(sflEndOfBill);
    auto* D = static_cast<TDisbursement*>(SF->Disbursements()->Add(nullptr, -1));
    D->SetDescription(QStringLiteral("Insurance premium"));
    D->SetAmount(Money("60"));
    D->SetVAT(Money("12"));
    S.SetTarnwickTotals(true);
    Build();
    TExportingPart* Last = ExportPart(3, ctAll);
    ASSERT_NE(Last, nullptr);
    // The fee on the profit of the parts assigned to it, with its
    // disbursements, and its costs line, on the last inter-partes part.
    ASSERT_EQ(Last->SuccessFees()->Count(), 2);
    auto* OnProfit = static_cast<TExportingSolicitorSuccessFee*>(Last->SuccessFees()->GetItem(0));
    EXPECT_EQ(OnProfit->SFAmount(), Money("100"));
    ASSERT_EQ(OnProfit->Disbursements()->Count(), 1);
    EXPECT_EQ(static_cast<TExportingSolicitorSuccessFee*>(Last->SuccessFees()->GetItem(1))->SFAmount(), Money("50"));
    EXPECT_EQ(Last->TotalOtherDisbsIP(), Money("60"));
    EXPECT_EQ(Last->TotalOtherDisbsIPVat(), Money("12"));
    EXPECT_EQ(Last->TarnwickSF(), Money("50"));
    // The disbursement reaches the processor as an ATE record.
    QStringList Disbs;
    S.WriteTarnwickDisbsCSV(Disbs);
    EXPECT_TRUE(Disbs.contains(QStringLiteral("Insurance premium,Insurance premium,0.00,60.00,12.00,No,ATE")))
        << Disbs.join(u'\n').toStdString();
}

TEST_F(SchedulesBuild, CounselSuccessFeeAtEachPart)
{
    auto* Counsel = static_cast<TCounsel*>(Bill.Counsel()->Add(nullptr, -1));
    Counsel->SetDescription(QStringLiteral("Miss Brown"));
    Counsel->SetSuccessFeePercentage(Money("50"));
    Counsel->SetSFLocation(sfclEachPart);
    Counsel->SetSFVatRate(Currency::FromPounds(-1));
    auto* D = static_cast<TDisbursement*>(Parts[3]->MiscDisbs()->Add(nullptr, -1));
    D->SetDescription(QStringLiteral("Counsel's fee"));
    D->SetCounselAssignmentIndex(Bill.FindCAIndex(QStringLiteral("Miss Brown")));
    D->SetAmount(Money("300"));
    D->SetVAT(Money("60"));
    Build();
    TExportingPart* WithSF = ExportPart(3, ctAll);
    ASSERT_NE(WithSF, nullptr);
    ASSERT_EQ(WithSF->CounselsSuccessFees()->Count(), 1);
    auto* Fee = static_cast<TExportingCounselSuccessFee*>(WithSF->CounselsSuccessFees()->GetItem(0));
    EXPECT_EQ(Fee->SFAmount(), Money("150"));
    EXPECT_EQ(Fee->SFVat(), Money("30"));
    EXPECT_EQ(Fee->WorkType(), ewtCounselDisb);
    // Junior counsel's totals carry the fee once, in the part and the
    // schedules.
    EXPECT_EQ(WithSF->TotalJuniorCounselIP(), Money("450"));
    EXPECT_EQ(S.TotalJuniorCounselIP(), Money("450"));
    EXPECT_EQ(S.TotalJuniorCounselIPVat(), Money("90"));
}

TEST_F(SchedulesBuild, SecondCalculationTotalsFeeLinesOnce)
{
    Build();
    const Currency Profit = S.TotalProfit();
    const Currency Disbs = S.TotalDisbs();
    const Currency Grand = S.GrandTotal();
    // A later pass without fee calculation and without the bill's hooks.
    S.Calculate(false, dtCDFees);
    EXPECT_EQ(S.TotalDisbs(), Disbs);
    EXPECT_EQ(S.TotalProfit() + Money("150"), Profit) << "the success fees are added by the hooks only";
    EXPECT_EQ(S.GrandTotal() + Money("180"), Grand);
}

TEST_F(SchedulesBuild, TotalsProcessorFiles)
{
    Document.SetSuccessFeeOnCostsOfAssessment(false);
    S.SetTarnwickTotals(true);
    Build();
    QStringList Totals;
    S.WriteTarnwickCSV(Totals);
    ASSERT_EQ(Totals.size(), 2);
    EXPECT_EQ(Totals[0], QStringLiteral("Base,Success Fee,VAT(Base + SF),Disbs,VAT(Disbs),SLC (Inc SF),VAT(SLC)"));
    // Inter-partes work only, priced at the rates before any limit: 200.00
    // + 500.00 + 300.00; the success fee is 50 % of the 200.00 that
    // attracts it (costs of assessment do not, by the document's choice);
    // the lump-sum fee's line stands apart as the costs draftsman's.
    EXPECT_EQ(Totals[1], QStringLiteral("1000.00,100.00,220.00,140.00,28.00,20.00,4.00"));

    QStringList Disbs;
    S.WriteTarnwickDisbsCSV(Disbs);
    // The merged fee, claimed as a disbursement, is a cost of the
    // assessment under its phrase's description.
    const QString Description = FeeDescription();
    ASSERT_FALSE(Description.isEmpty());
    const QString Fee = QuoteIfComma(Description) + QLatin1Char(',') + QuoteIfComma(Description);
    EXPECT_EQ(Disbs, (QStringList{
                         QStringLiteral("Detail,Full Detail,Counsel SF,Net Amt,VAT,Assessment Cost,Type"),
                         QStringLiteral("Court fee to follow,Court fee to follow,0.00,0.00,0.00,No,Standard"),
                         QStringLiteral("Medical records,Medical records,0.00,100.00,20.00,No,Standard"),
                         Fee + QStringLiteral(",0.00,40.00,8.00,Yes,Standard"),
                     }))
        << Disbs.join(u'\n').toStdString();
}

} // namespace
