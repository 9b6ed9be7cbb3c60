// The totals of a generated case file as the totals engine gives them for
// the Control Centre, beside the same totals as each column bill prints
// them: every part's and the bill's profit costs, VAT and total agree to
// the penny.
//
// The engine adds the work exactly and works VAT out item by item; a bill
// rounds each of its lines (or summary lines) to the penny and charges VAT
// on each of its rows, so on the generated files the two used to part by
// pence (300 items: profit 49,073.34 against the bill's 49,073.50) and by
// pounds (100,000 items: a total of 27,880,690.40 against 27,880,757.06).
#include "app/tests/casedocumentsfixture.h"
#include "bench/support/bigbill.h"
#include "core/calc/totals/calctotals.h"
#include "core/casefile/file.h"
#include "core/framework/moneyhelpers.h"
#include "core/bill/part.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/counsel.h"
#include "core/work/tw.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillpart.h"
#include "export/billmodel/exportingbillschedules.h"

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
    // Every part and the bill of the last export against the engine's.
    void ExpectSameFigures(const char* Template, const QString& Rtf)
    {
        SCOPED_TRACE(Template);
        const TBillCalc& Bill = *Totals.Bill(0);
        TExportingBillSchedules* Sch = Schedules();
        ASSERT_EQ(Sch->Parts()->Count(), int(Bill.Parts.size()));
        for (const auto& Part : Bill.Parts) {
            SCOPED_TRACE(Part->PartIndex);
            auto* P = dynamic_cast<TExportingPart*>(Sch->Parts()->GetItem(Part->PartIndex));
            ASSERT_NE(P, nullptr);
            const TTotals& T = Part->Totals;
            const Currency Disbs = P->TotalCounsel() + P->TotalExpert() + P->TotalOtherDisbs();
            const Currency DisbsVat = P->TotalCounselVat() + P->TotalExpertVat() + P->TotalOtherDisbsVat();
            EXPECT_EQ(Pounds(T.BilledProfitIP + T.BilledProfitCLS), Pounds(P->ActualProfit()));
            EXPECT_EQ(Pounds(T.BilledProfitIPVAT + T.BilledProfitCLSVAT), Pounds(P->ActualProfitVat()));
            EXPECT_EQ(Pounds(T.BilledVAT()), Pounds(P->ActualProfitVat() + DisbsVat));
            EXPECT_EQ(Pounds(T.BilledTotal()), Pounds(P->ActualProfit() + P->ActualProfitVat() + Disbs + DisbsVat));
        }
        const TTotals& T = Bill.Totals;
        EXPECT_EQ(Pounds(T.BilledProfitIP + T.BilledProfitCLS), Pounds(Sch->ActualProfit()));
        EXPECT_EQ(Pounds(T.BilledProfitIPVAT + T.BilledProfitCLSVAT), Pounds(Sch->ActualProfitVat()));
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
