// The totals of a generated case file as the totals engine gives them for
// the Control Centre, beside the same totals as each column bill prints
// them: every part's and the bill's profit costs, VAT and total agree to
// the penny; and counsel's success fees, with their VAT, of small bills
// worked by hand.
//
// The engine adds the work exactly and works VAT out item by item; a bill
// rounds each of its lines (or summary lines) to the penny and charges VAT
// on each of its rows, so on the generated files the two used to part by
// pence (300 items: profit 49,073.34 against the bill's 49,073.50) and by
// pounds (100,000 items: a total of 27,880,690.40 against 27,880,757.06).
#include "app/tests/casedocumentsfixture.h"
#include "app/tests/rulemoney.h"
#include "bench/support/bigbill.h"
#include "bench/support/generatedcase.h"
#include "core/calc/totals/calctotals.h"
#include "core/casefile/file.h"
#include "core/framework/moneyhelpers.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/model/party.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/costs.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/successfee.h"
#include "core/work/summaryassessment.h"
#include "core/work/tw.h"
#include "core/work/vat.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillpart.h"
#include "export/billmodel/exportingbillschedules.h"

#include <cctype>
#include <string>
#include <vector>

namespace kr::test {
namespace {

const char* const ColumnBills[] = {
    "3 Column IP Bill", "3 Column IP Traditional Bill", "4 Column IP Bill",
    "4 Column IP Traditional Bill", "6 Column IP-LA Bill", "6 Column IP-LA Traditional Bill",
};

// Money as the bill's summary prints its grand total after the pound sign
// (an escaped character in the RTF): "59,718.20".
QString PrintedTotal(Currency Amount)
{
    return MoneyToWholeStr(Amount, true) + QLatin1Char('.') + PenceDigits(Amount);
}

std::string Pounds(Currency Amount) { return Amount.ToFixedText(4).toStdString(); }

class BillTotals : public CaseDocuments
{
protected:
    void SetUp() override
    {
        CaseDocuments::SetUp();
        ASSERT_TRUE(Engine.CheckExportTemplates());
    }
    // The generated file of Items written as the generator's command writes
    // it and opened again, as the user has it.
    void Open(int64_t Items)
    {
        const QString Name = Dir.filePath(QStringLiteral("Generated %1.krxd").arg(Items));
        ASSERT_TRUE(kr::bench::MakeBigCaseFile(Items)->SaveFile(Q("User Save"), -1, Name, true));
        Load(Name);
    }
    void Load(const QString& Name)
    {
        ASSERT_NO_FATAL_FAILURE(CaseDocuments::Load(Name));
        Choices()->SetBill(true);
    }
    // The totals engine's walk of the bill, as the Control Centre starts it.
    void Calculate()
    {
        TCalcRun Run;
        ASSERT_TRUE(Totals.Calculate({Cur.Bill()}, true, 0, Run, &kr::BillClaimsThroughSummary));
        ASSERT_NE(Totals.Bill(0), nullptr);
    }
    // One column bill written; its RTF.
    QString Export(const char* Template)
    {
        TExportFileRequest R;
        R.FName = Dir.filePath(QStringLiteral("%1.rtf").arg(Q(Template)));
        R.FileType = edtRTF;
        R.Doc = edBill;
        R.Template = Q(Template);
        if (!kr::DefaultExportFileWriter().ExportFile(Engine, R))
            return QString();
        QFile File(R.FName);
        if (!File.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromLatin1(File.readAll());
    }
    TExportingBillSchedules* Schedules() const
    {
        return dynamic_cast<TExportingBill*>(Cur.Bill()->CaseDetails()->ExportingBill())->Schedules();
    }
    // Every part (where each stands alone) and the bill of the last export
    // against the engine's.
    void ExpectSameFigures(const char* Template, const QString& Rtf, bool EachPart = true)
    {
        SCOPED_TRACE(Template);
        const TBillCalc& Bill = *Totals.Bill(0);
        TExportingBillSchedules* Sch = Schedules();
        if (EachPart)
            ASSERT_EQ(Sch->Parts()->Count(), int(Bill.Parts.size()));
        for (const auto& Part : Bill.Parts) {
            if (!EachPart)
                break;
            SCOPED_TRACE(Part->PartIndex);
            auto* P = dynamic_cast<TExportingPart*>(Sch->Parts()->GetItem(Part->PartIndex));
            ASSERT_NE(P, nullptr);
            const TTotals& T = Part->Totals;
            const Currency Disbs = P->TotalCounsel() + P->TotalExpert() + P->TotalOtherDisbs();
            const Currency DisbsVat = P->TotalCounselVat() + P->TotalExpertVat() + P->TotalOtherDisbsVat();
            // The bill's profit costs hold the solicitors' success fee.
            EXPECT_EQ(Pounds(T.BilledProfitIP + T.BilledSuccessFeeNet + T.BilledProfitCLS), Pounds(P->ActualProfit()));
            EXPECT_EQ(Pounds(T.BilledProfitIPVAT + T.BilledSuccessFeeVAT + T.BilledProfitCLSVAT),
                      Pounds(P->ActualProfitVat()));
            EXPECT_EQ(Pounds(T.BilledVAT()), Pounds(P->ActualProfitVat() + DisbsVat));
            EXPECT_EQ(Pounds(T.BilledTotal()), Pounds(P->ActualProfit() + P->ActualProfitVat() + Disbs + DisbsVat));
        }
        const TTotals& T = Bill.Totals;
        EXPECT_EQ(Pounds(T.BilledProfitIP + T.BilledSuccessFeeNet + T.BilledProfitCLS), Pounds(Sch->ActualProfit()));
        EXPECT_EQ(Pounds(T.BilledProfitIPVAT + T.BilledSuccessFeeVAT + T.BilledProfitCLSVAT),
                  Pounds(Sch->ActualProfitVat()));
        EXPECT_EQ(Pounds(T.BilledVAT()), Pounds(Sch->VatTotal()));
        EXPECT_EQ(Pounds(T.BilledTotal()), Pounds(Sch->GrandTotal()));
        // And the bill's summary prints that total.
        const QString Total = QStringLiteral("\\'A3") + PrintedTotal(T.BilledTotal());
        EXPECT_TRUE(Rtf.contains(Total)) << Total.toStdString();
    }

    TCalcGroup Totals;
};

// The two files of the report: the bill's rounding of its lines and rows
// shows in pence on the small one and in pounds on the large one.
TEST_F(BillTotals, EveryColumnBillPrintsTheEnginesFigures)
{
    Open(300);
    Calculate();
    // The exact figures are not the bill's.
    EXPECT_NE(Totals.Bill(0)->Totals.ProfitIPNet, Totals.Bill(0)->Totals.BilledProfitIP);
    for (const char* Template : ColumnBills) {
        const QString Rtf = Export(Template);
        ASSERT_FALSE(Rtf.isEmpty()) << Template;
        ExpectSameFigures(Template, Rtf);
    }
}

// The large file, one column bill a test: each is a long run under the
// sanitizers, and apart they run side by side.
class BillTotalsOfTheLargeFile : public BillTotals, public ::testing::WithParamInterface<const char*>
{
protected:
    // Written once for the test run by the generator's command (the shards
    // share it: KARVELL_BILLTOTALS_LARGE_CASE names it), or, run alone, once
    // for the program's run; then copied for each test, which opens its copy
    // as the user would.
    void OpenLarge()
    {
        static QTemporaryDir Saved;
        QString Source = qEnvironmentVariable("KARVELL_BILLTOTALS_LARGE_CASE");
        if (Source.isEmpty()) {
            Source = Saved.filePath(QStringLiteral("Generated 100000.krxd"));
            if (!QFile::exists(Source))
                ASSERT_TRUE(kr::bench::MakeBigCaseFile(100000)->SaveFile(Q("User Save"), -1, Source, true));
        }
        ASSERT_TRUE(QFile::exists(Source)) << Source.toStdString();
        const QString Name = Dir.filePath(QStringLiteral("Generated 100000.krxd"));
        ASSERT_TRUE(QFile::copy(Source, Name));
        Load(Name);
    }
};

TEST_P(BillTotalsOfTheLargeFile, EveryColumnBillPrintsTheEnginesFigures)
{
    OpenLarge();
    Calculate();
    EXPECT_NE(Totals.Bill(0)->Totals.ProfitIPNet, Totals.Bill(0)->Totals.BilledProfitIP);
    const QString Rtf = Export(GetParam());
    ASSERT_FALSE(Rtf.isEmpty()) << GetParam();
    ExpectSameFigures(GetParam(), Rtf);
}

INSTANTIATE_TEST_SUITE_P(ColumnBills, BillTotalsOfTheLargeFile, ::testing::ValuesIn(ColumnBills));

TEST_F(BillTotals, TheBillsOwnClaimOfItsRowsIsFollowed)
{
    // Party work, documents and the rest claimed line by line instead of
    // through summary lines: each line rounded on its own.
    Open(300);
    auto* Doc = dynamic_cast<TExportingBill*>(Cur.Bill()->CaseDetails()->ExportingBill());
    ASSERT_NE(Doc, nullptr);
    for (TPartyPosition Position : {ppPartySection, ppAfterProc, ppBeforeProc})
        Doc->SectionProps(dtPartyWork, Position)->SetClaimType(bacAmounts);
    Calculate();
    const Currency BySummary = [&] {
        TCalcGroup Defaults;
        TCalcRun Run;
        Defaults.Calculate({Cur.Bill()}, true, 0, Run);
        return Defaults.Bill(0)->Totals.BilledProfitIP;
    }();
    EXPECT_NE(Totals.Bill(0)->Totals.BilledProfitIP, BySummary);
    const QString Rtf = Export("3 Column IP Bill");
    ASSERT_FALSE(Rtf.isEmpty());
    ExpectSameFigures("3 Column IP Bill", Rtf);
}

// Counsel's success fee of 25 % on counsel's fees (each with VAT at its
// part's rate), its VAT as the bill charges it, worked by hand; where a
// part's costs summarily assessed hold profit costs, the solicitors'
// success fee of 50 % on them as well.
struct TCounselFeePart
{
    const char* VatRate;
    int Fee;      // counsel's fee in pounds
    int Assessed; // counsel's fee in costs summarily assessed, in pounds
    int AssessedProfit = 0;
};

struct TCounselFeeCase
{
    const char* Name;
    std::vector<TCounselFeePart> Parts;
    const char* SFVatRate; // "As Part", or a rate
    TSuccessFeeCounselLocation Location;
    bool OnAssessed; // the bill claims success fees on costs summarily assessed
    const char* VAT;
    const char* Total;
    // Where the solicitors' success fee is claimed.
    TSuccessFeeLocation SolicitorsAt = sflLastPart;
};

const TCounselFeeCase CounselFeeCases[] = {
    // 1,000.00 + 200.00; the fee 250.00 + 50.00.
    {"As Part on a part at 20", {{"20", 1000, 0}}, "As Part", sfclSuccessFee, true, "250.00", "1500.00"},
    {"at 0", {{"20", 1000, 0}}, "0", sfclSuccessFee, true, "200.00", "1450.00"},
    // The fee's VAT 43.75.
    {"at 17.5 on a part at 20", {{"20", 1000, 0}}, "17.5", sfclSuccessFee, true, "243.75", "1493.75"},
    // 1,000.00 + 200.00 and 400.00 + 70.00: in each part its own fee,
    // 250.00 + 50.00 and 100.00 + 17.50.
    {"on two parts at 20 and 17.5, each part's", {{"20", 1000, 0}, {"17.5", 400, 0}}, "As Part", sfclSuccessFee, true,
     "337.50", "2087.50"},
    // The same at the end of the bill: one fee of 350.00 in the last part,
    // its VAT on each part's share at that part's rate, 50.00 + 17.50, as
    // at each part.
    {"on two parts at 20 and 17.5, at the end of the bill", {{"20", 1000, 0}, {"17.5", 400, 0}}, "As Part",
     sfclEndoFBill, true, "337.50", "2087.50"},
    // 1,000.00 + 200.00 and 400.00 assessed (not in the bill's total): the
    // fee on 1,400.00, 350.00 + 70.00.
    {"on counsel's fees in costs summarily assessed", {{"20", 1000, 400}}, "As Part", sfclSuccessFee, true,
     "270.00", "1620.00"},
    {"not on them where the bill claims no success fee on them", {{"20", 1000, 400}}, "As Part", sfclSuccessFee,
     false, "250.00", "1500.00"},
    // With 100.00 of profit costs assessed: the solicitors' fee 50.00 +
    // 10.00 beside counsel's 350.00 + 70.00.
    {"the solicitors' on profit costs summarily assessed", {{"20", 1000, 400, 100}}, "As Part", sfclSuccessFee, true,
     "280.00", "1680.00"},
    {"neither where the bill claims no success fee on them", {{"20", 1000, 400, 100}}, "As Part", sfclSuccessFee,
     false, "250.00", "1500.00"},
    // Both fees in each part at its rate: counsel's 250.00 + 50.00 and
    // 100.00 + 17.50, the solicitors' 50.00 + 10.00 and 50.00 + 8.75.
    {"both in each part at its rate", {{"20", 1000, 0, 100}, {"17.5", 400, 0, 100}}, "As Part", sfclSuccessFee, true,
     "356.25", "2206.25", sflEachPart},
};

class CounselSuccessFees : public BillTotals, public ::testing::WithParamInterface<TCounselFeeCase>
{
};

TEST_P(CounselSuccessFees, AreTheBillsToThePenny)
{
    const TCounselFeeCase& C = GetParam();
    Cur.NewFile();
    Cur.MyFile()->DiskFileProperties()->SetFileNameFull(Dir.filePath(Q("Harbour v Quay.krxd")));
    TBill* Bill = Cur.Bill();
    static_cast<TParty*>(Bill->Parties()->Add(nullptr, -1))->SetDescription(Q("Harbour Ltd"));
    Choices()->SetBill(true);
    auto* Counsel = static_cast<TCounsel*>(Bill->Counsel()->Add(nullptr, -1));
    Counsel->SetDescription(Q("Miss Amelia Grey"));
    Counsel->SetSuccessFeePercentage(Currency::FromPounds(25));
    Counsel->SetSFVatRateStr(Q(C.SFVatRate));
    Counsel->SetSFLocation(C.Location);
    const int CA = Bill->FindCAIndex(Counsel->Description());
    Bill->VAT()->SetEnabled(true);
    for (size_t p = 0; p < C.Parts.size(); ++p) {
        const TCounselFeePart& F = C.Parts[p];
        auto* Part = p < size_t(Bill->Parts()->Count()) ? static_cast<TPart*>(Bill->Parts()->ItemAt(int(p)))
                                                         : static_cast<TPart*>(Bill->Parts()->Add(nullptr, -1));
        Part->VAT()->SetEnabled(true);
        Part->VAT()->SetAmountStr(Q(F.VatRate));
        auto* Fee = static_cast<TDisbursement*>(Part->MiscDisbs()->Add(nullptr, -1));
        Fee->SetDescription(Q("Brief fee"));
        Fee->SetAmount(Currency::FromPounds(F.Fee));
        Fee->SetVAT(Part->VAT()->VatOn(Currency::FromPounds(F.Fee)));
        Fee->SetCounselAssignmentIndex(CA);
        if (F.Assessed || F.AssessedProfit) {
            auto* Hearing = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
            Hearing->SetProcType(stHearingWithCounsel);
            Hearing->SetDescription(Q("Case management conference"));
            TSummaryAssessmentDetails* SA = Hearing->SummaryAssessmentDetails();
            SA->SetEnabled(true);
            SA->SetCounselAssignmentIndex(F.Assessed ? CA : -1);
            SA->SetCounsel(Currency::FromPounds(F.Assessed));
            SA->SetCounselVat(Part->VAT()->VatOn(Currency::FromPounds(F.Assessed)));
            SA->SetProfit(Currency::FromPounds(F.AssessedProfit));
            SA->SetProfitVat(Part->VAT()->VatOn(Currency::FromPounds(F.AssessedProfit)));
        }
        if (F.AssessedProfit) {
            if (Bill->SuccessFees()->Count() == 0) {
                auto* SF = static_cast<TSuccessFee*>(Bill->SuccessFees()->Add(nullptr, -1));
                SF->SetPercentage(Currency::FromPounds(50));
                SF->SetLocation(C.SolicitorsAt);
            }
            Part->SetSuccessFeeAssignment(0);
        }
    }
    auto* Doc = dynamic_cast<TExportingBill*>(Bill->CaseDetails()->ExportingBill());
    ASSERT_NE(Doc, nullptr);
    Doc->SetSuccessFeeOnSAS(C.OnAssessed);
    Calculate();
    const TTotals& T = Totals.Bill(0)->Totals;
    EXPECT_EQ(Pounds(T.BilledVAT()), Pounds(StrToMoney(Q(C.VAT))));
    EXPECT_EQ(Pounds(T.BilledTotal()), Pounds(StrToMoney(Q(C.Total))));
    EXPECT_EQ(T.VAT(), T.BilledVAT());
    EXPECT_EQ(T.Total(), T.BilledTotal());
    const QString Rtf = Export("3 Column IP Bill");
    ASSERT_FALSE(Rtf.isEmpty());
    ExpectSameFigures("3 Column IP Bill", Rtf);
}

INSTANTIATE_TEST_SUITE_P(BillTotals, CounselSuccessFees, ::testing::ValuesIn(CounselFeeCases),
                         [](const auto& Info) {
                             std::string Name;
                             for (const char* c = Info.param.Name; *c; ++c)
                                 Name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return Name;
                         });

// A success fee claims the same wherever its line is printed: its base the
// costs of its parts, each within its part's limit; a cap on the fee as a
// whole; its VAT at its own rate or at the rate of each part whose costs
// make its base. The generated electronic-bill case of 300 items (the
// solicitors' fee of 50 % on the second part, limited to 500.00; counsel's
// of 50 % and 25 %) with each setting, the engine's figures against the
// bill's, and the bill's grand total against the rule's, which the tests'
// calculator of success fees works from the case's own numbers.
struct TFeeRuleCase
{
    const char* Name;
    std::vector<const char*> Flags;
    // Settings the generator has no option for; null for none.
    void (*Set)(TBill& Bill, TExportingBill& Doc);
    // A part is limited: the engine states no limit, so the bill's total
    // alone is held, and to the bill's with the fee at the end of its last
    // part.
    bool Limited = false;
    int64_t Items = 300;
    // The bill prints two parts as one: its totals alone are held.
    bool Merged = false;
};

// Work on the costs of assessment of the part that carries the fee.
void AddCostsWork(TBill& Bill)
{
    TAttendanceList* Costs = static_cast<TPart*>(Bill.Parts()->ItemAt(1))->Costs()->Attendances();
    for (int32_t Minutes : {42, 96}) {
        auto* A = static_cast<TAttendance*>(Costs->Add(nullptr, -1));
        A->SetDescription(Q("Preparing the bill"));
        A->SetWorkAssignmentIndex(0);
        A->SetTime(Minutes);
    }
}

const TFeeRuleCase FeeRuleCases[] = {
    // At the end of the bill as at the end of its part: the second part's
    // limit holds its fee (the bill printed 58,492.40).
    {"at the end of the bill within its part's limit", {"--sf-end-of-bill"}, nullptr, true},
    {"at the end of its last part within its limit", {}, nullptr, true},
    // Parts 1-2 at 17.5 %, 3-4 at 20 %: each share at its part's rate
    // (71,593.98 at the last part's rate).
    {"across a VAT rate change at the end of the bill", {"--vat-change", "--no-limit", "--sf-end-of-bill",
     "--counsel-sf-end-of-bill"}, nullptr},
    {"across a VAT rate change at the last of two parts", {"--vat-change", "--no-limit", "--sf-two-parts"}, nullptr},
    {"at a VAT rate of their own", {"--sf-vat-rate", "--no-limit"}, nullptr},
    {"at a VAT rate of their own at the end of the bill", {"--sf-vat-rate", "--no-limit", "--sf-end-of-bill",
     "--counsel-sf-end-of-bill"}, nullptr},
    // Capped once, not once for each part (64,749.60).
    {"capped and claimed at each part", {"--sf-each-part", "--sf-damages-cap", "--no-limit"}, nullptr},
    {"capped and claimed at the last part", {"--sf-two-parts", "--sf-damages-cap", "--no-limit"}, nullptr},
    {"not on costs of assessment where the bill claims none on them", {"--no-limit"},
     [](TBill& Bill, TExportingBill& Doc) {
         AddCostsWork(Bill);
         Doc.SetSuccessFeeOnCostsOfAssessment(false);
     }},
    {"on costs of assessment where the bill claims them", {"--no-limit"},
     [](TBill& Bill, TExportingBill& Doc) {
         AddCostsWork(Bill);
         Doc.SetSuccessFeeOnCostsOfAssessment(true);
     }},
    {"with no VAT on the bill at a VAT rate of their own", {"--sf-vat-rate", "--no-limit"},
     [](TBill& Bill, TExportingBill&) { Bill.VAT()->SetEnabled(false); }},
    {"with no VAT on the bill at the parts' rates", {"--no-limit"},
     [](TBill& Bill, TExportingBill&) { Bill.VAT()->SetEnabled(false); }},
    // The 24-item case: the second part is under its limit until its fee
    // joins its costs, at the end of the bill as at the end of that part.
    {"at the end of the bill where only the fee reaches its part's limit", {"--sf-end-of-bill"}, nullptr, true, 24},
    // The second part (17.5 %) and the third (20 %) printed as one.
    {"on two parts at different rates printed as one", {"--vat-change", "--no-limit", "--sf-two-parts"},
     [](TBill& Bill, TExportingBill&) {
         for (int p = 0; p < 4; ++p) {
             TPartExportSettings* S = static_cast<TPart*>(Bill.Parts()->ItemAt(p))->Options()->ExportSettings();
             S->SetBillExport(etSpecificPart);
             S->SetBillExportPart(p < 2 ? p + 1 : p);
         }
     },
     false, 300, true},
};

class SuccessFeeWherePrinted : public BillTotals, public ::testing::WithParamInterface<TFeeRuleCase>
{
};

TEST_P(SuccessFeeWherePrinted, ClaimsTheSame)
{
    const TFeeRuleCase& C = GetParam();
    QStringList Args{Q("--ebill"), Q("--notices"), Q("--counsel"), Q("--counsel-sf"), Q("--sas")};
    for (const char* F : C.Flags)
        Args << Q(F);
    kr::bench::TGeneratedCaseOptions O;
    ASSERT_TRUE(kr::bench::ReadGeneratedCaseOptions(Args, O));
    const QString Name = Dir.filePath(Q("Generated.krxd"));
    ASSERT_TRUE(kr::bench::MakeGeneratedCase(C.Items, O)->SaveFile(Q("User Save"), -1, Name, true));
    Load(Name);
    auto* Doc = dynamic_cast<TExportingBill*>(Cur.Bill()->CaseDetails()->ExportingBill());
    ASSERT_NE(Doc, nullptr);
    if (C.Set)
        C.Set(*Cur.Bill(), *Doc);
    Calculate();
    const QString Rtf = Export("3 Column IP Bill");
    ASSERT_FALSE(Rtf.isEmpty());
    if (C.Merged)
        ASSERT_EQ(Schedules()->Parts()->Count(), Cur.Bill()->Parts()->Count() - 1);
    if (!C.Limited)
        ExpectSameFigures("3 Column IP Bill", Rtf, !C.Merged);
    const TPence Rule = RuleMoney(*Cur.Bill()).Total;
    EXPECT_EQ(ToPence(Schedules()->GrandTotal()), Rule);
    if (!C.Limited)
        EXPECT_EQ(ToPence(Totals.Bill(0)->Totals.BilledTotal()), Rule);
    if (C.Limited) {
        const Currency Claimed = Schedules()->GrandTotal();
        auto* Fee = static_cast<TSuccessFee*>(Cur.Bill()->SuccessFees()->ItemAt(0));
        Fee->SetLocation(sflLastPart);
        ASSERT_FALSE(Export("3 Column IP Bill").isEmpty());
        EXPECT_EQ(Pounds(Claimed), Pounds(Schedules()->GrandTotal()));
    }
}

INSTANTIATE_TEST_SUITE_P(BillTotals, SuccessFeeWherePrinted, ::testing::ValuesIn(FeeRuleCases),
                         [](const auto& Info) {
                             std::string Name;
                             for (const char* c = Info.param.Name; *c; ++c)
                                 Name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return Name;
                         });

TEST_F(BillTotals, LumpSumsCounselDocumentsAndTravellingAsTheBillPrintsThem)
{
    // The generated file with work of the other kinds in its first part:
    // documents and travelling (rows of their own), lump sums of a part
    // penny, and counsel's attendances (profit costs in a bill).
    Open(300);
    TBill* Bill = Cur.Bill();
    auto* Counsel = static_cast<TCounsel*>(Bill->Counsel()->Add(nullptr, -1));
    Counsel->SetDescription(Q("Ms Leader"));
    Counsel->SetLeader(true);
    auto* Part = static_cast<TPart*>(Bill->Parts()->ItemAt(0));
    auto* TW = dynamic_cast<TTW*>(Part->TWHolder());
    ASSERT_NE(TW, nullptr);
    TAttendanceList* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->ItemAt(0))->Attendances();
    const auto Add = [](TAttendanceList& List, int32_t WA, int32_t Minutes, const char* LumpSum) {
        auto* A = static_cast<TAttendance*>(List.Add(nullptr, -1));
        A->SetDescription(Q("Further work"));
        A->SetWorkAssignmentIndex(WA);
        A->SetTime(Minutes);
        if (LumpSum)
            A->SetLumpSum(StrToMoney(Q(LumpSum)));
        return A;
    };
    for (int32_t Minutes : {35, 41, 53})
        Add(*Part->Documents(), 0, Minutes, nullptr);
    for (int32_t Minutes : {35, 77})
        Add(*TW->Attendances(), 1, Minutes, nullptr);
    Add(*Step, 2, 0, "10.005");
    Add(*Step, 2, 0, "10.005");
    TAttendance* ForCounsel = Add(*Step, -1, 0, "100.0050");
    ForCounsel->SetCounselAssignmentIndex(0);
    Calculate();
    ASSERT_NE(Totals.Bill(0)->Totals.BilledCounselAttsIPNet, Currency());
    for (const char* Template : {"3 Column IP Bill", "4 Column IP Traditional Bill", "6 Column IP-LA Bill"}) {
        const QString Rtf = Export(Template);
        ASSERT_FALSE(Rtf.isEmpty()) << Template;
        ExpectSameFigures(Template, Rtf);
    }
}

} // namespace
} // namespace kr::test
