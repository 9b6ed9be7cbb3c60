// "Create Bill" with the totals option on writes the totals the bill's
// schedules computed beside the exported document.
#include "bench/support/bigbill.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/registry.h"
#include "core/framework/krxml.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillschedules.h"
#include "export/engine/currentexportcase.h"
#include "export/engine/exportwizardoptions.h"
#include "export/engine/tests/exportfilefixture.h"

#include <QtCore/QDir>

namespace kr::test {
namespace {

// Fixture of a small generated bill whose case file name lies in the temporary Dir, with the
// totals option already on. Tests vary that option, the registry or the export kind, run
// StartExport and then look at the files left in Dir.
class TotalsFile : public ExportRun
{
protected:
    void SetUp() override
    {
        ExportRun::SetUp();
        // Machine-wide settings go to a new folder for each test. Two tests create a key there
        // that turns the totals from XML into CSV, and one left over would break the tests that
        // expect XML.
        kr::TRegistry::SetStorageFolder(kr::TRegistryRoot::LocalMachine, Machine.path());
        Cur.SetMyFile(kr::bench::MakeBigCaseFile(12));
        // Output names are built from this one: "Harbour v Quay.krxd" with the template below
        // gives "Harbour v Quay (3 Column IP Bill) Totals.xml" in the same folder.
        Cur.MyFile()->DiskFileProperties()->SetFileNameFull(Dir.filePath(Q("Harbour v Quay.krxd")));
        Choices()->SetBill(true);
        Choices()->SetBillTemplate(Q("3 Column IP Bill"));
        Engine.WizardOptions().SetXMLTotals(true);
    }
    // Gives bare names without the folder, sorted, so a whole list can be compared and an
    // unexpected extra file fails the test too.
    QStringList Written(const QString& Filter) const
    {
        return QDir(Dir.path()).entryList({Filter}, QDir::Files, QDir::Name);
    }
    TExportingBillSchedules* BillSchedules() const
    {
        return dynamic_cast<TExportingBill*>(Cur.Bill()->CaseDetails()->ExportingBill())->Schedules();
    }
    QTemporaryDir Machine;
};

TEST_F(TotalsFile, TheBillsComputedTotalsAreSavedBesideTheDocument)
{
    // Compared by pointer: the case must hand out the very schedules the bill computed, and none
    // for a report, which is not being exported here.
    TCurrentExportCase Case;
    EXPECT_EQ(Case.Schedules(edBill), BillSchedules());
    EXPECT_EQ(Case.Schedules(edReport), nullptr);

    ASSERT_TRUE(Engine.StartExport(ptNone, edBill, Q("3 Column IP Bill"), false, dtFiles));
    ASSERT_EQ(Written(Q("*Totals.xml")), QStringList{Q("Harbour v Quay (3 Column IP Bill) Totals.xml")});

    TExportingBillSchedules* Sch = BillSchedules();
    // Guards the comparison below, which zero on both sides would also satisfy.
    ASSERT_GT(Sch->TotalProfit(), Currency()) << "the generated bill has profit costs";
    TXmlDocument Saved;
    Saved.LoadFromFile(Dir.filePath(Q("Harbour v Quay (3 Column IP Bill) Totals.xml")));
    const TXmlNode Root = Saved.Root();
    EXPECT_EQ(Root.Name(), Q("ExportedTotals"));
    const struct
    {
        const char* Name;
        Currency Value;
    } Cases[] = {
        {"RecordedProfitNet", Sch->TotalProfit()},
        {"RecordedProfitVat", Sch->TotalProfitVat()},
        {"TotalCounselNet", Sch->TotalCounsel()},
    };
    // Compared as text, so the file's rounding and money format are checked along with the figure.
    for (const auto& C : Cases)
        EXPECT_EQ(Root.FindChild(Q(C.Name)).Text(), RoundedMoneyToStr(C.Value)) << C.Name;
}

TEST_F(TotalsFile, NoTotalsWithoutTheOptionOrForAPreview)
{
    // Two runs share the one check at the end: a real export with the option off, then a preview
    // with it on. Neither may leave a totals file.
    Engine.WizardOptions().SetXMLTotals(false);
    ASSERT_TRUE(Engine.StartExport(ptNone, edBill, Q("3 Column IP Bill"), false, dtFiles));
    Engine.WizardOptions().SetXMLTotals(true);
    ASSERT_TRUE(Engine.StartExport(ptRTF, edBill, Q("3 Column IP Bill"), false, dtFiles));
    EXPECT_TRUE(Written(Q("*Totals*")).isEmpty());
}

TEST_F(TotalsFile, TheTotalsProcessorGetsTheBillsTwoFiles)
{
    // The key's existence is enough: it is created here with no value in it, and the export then
    // writes two CSV files in place of the XML.
    kr::TRegistry Reg(kr::TRegistryRoot::LocalMachine);
    ASSERT_TRUE(Reg.OpenKey(Q("\\Software\\Karvell\\Tarnwick"), true));
    Reg.CloseKey();
    ASSERT_TRUE(Engine.StartExport(ptNone, edBill, Q("3 Column IP Bill"), false, dtFiles));
    EXPECT_TRUE(Written(Q("*Totals.xml")).isEmpty());
    const QString Base = Dir.filePath(Q("Harbour v Quay (3 Column IP Bill)"));
    EXPECT_EQ(Engine.LastTarnwickPartsFile(), Base + Q(".totals.csv"));
    EXPECT_EQ(Engine.LastTarnwickDisbsFile(), Base + Q(".disbursements.csv"));
    EXPECT_TRUE(QFile::exists(Base + Q(".disbursements.csv")));
    QFile Totals(Base + Q(".totals.csv"));
    ASSERT_TRUE(Totals.open(QIODevice::ReadOnly));
    // Skipping empty parts drops the piece after a closing line break, so "a\r\nb\r\n" counts as
    // two lines, not three. The figures are on the second.
    const QStringList Lines = QString::fromLatin1(Totals.readAll()).split(Q("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(Lines.size(), 2);
    const QStringList Row = Lines[1].split(QLatin1Char(','));
    ASSERT_EQ(Row.size(), 7);
    TExportingBillSchedules* Sch = BillSchedules();
    // The processor's lines price each category's time at its rate once,
    // the bill each item, so the two may part by pennies of rounding.
    const auto Near = [](const QString& Text, Currency Model) {
        // The smaller is taken from the larger so that the gap is never negative, and a figure of
        // zero fails however small the model's is.
        const Currency Figure = StrToMoney(Text);
        const Currency Apart = Figure > Model ? Figure - Model : Model - Figure;
        return Figure > Currency() && Apart <= Currency::FromRaw(500);
    };
    EXPECT_TRUE(Near(Row[0], Sch->TotalProfitIP())) << "Base " << qPrintable(Row[0]);
    EXPECT_TRUE(Near(Row[2], Sch->TotalProfitIPVat())) << "VAT " << qPrintable(Row[2]);
    EXPECT_EQ(Row[1], Q("0.00")) << "the generated bill has no success fee";
}

// A legal-aid schedule's run writes no totals file of its own: the totals
// files are the bill's, and a bill exported after the schedule writes the
// same figures as one exported alone.
TEST_F(TotalsFile, TheLegalAidScheduleLeavesTheTotalsToTheBill)
{
    TTemplateFunding LA;
    LA.CLS = true;
    // StartExport finds the schedule by this name, so the template must be installed before the
    // first legal-aid run.
    ASSERT_NE(Engine.InstallExportTemplate(Q("LA Schedule"), Q("T3ColTable"), Q("Bills"), 0, LA, QString(), QString()),
              nullptr);
    // Reads the file afresh at each call, so it gives the figure of the latest bill export.
    const auto Profit = [this] {
        TXmlDocument Saved;
        Saved.LoadFromFile(Dir.filePath(Q("Harbour v Quay (3 Column IP Bill) Totals.xml")));
        return Saved.Root().FindChild(Q("RecordedProfitNet")).Text();
    };
    ASSERT_TRUE(Engine.StartExport(ptNone, edBill, Q("3 Column IP Bill"), false, dtFiles));
    const QString Alone = Profit();
    ASSERT_FALSE(Alone.isEmpty());
    // With the bill's file gone, a totals file found after the schedule's run could only be the
    // schedule's.
    QFile::remove(Dir.filePath(Q("Harbour v Quay (3 Column IP Bill) Totals.xml")));

    // Stays on for the bill exported after the schedule, whose profit must still equal the one
    // from before.
    Engine.WizardOptions().SetLettersInAtZeroRates(true);
    ASSERT_TRUE(Engine.StartExport(ptNone, edCLSSchedule, Q("LA Schedule"), false, dtFiles));
    EXPECT_TRUE(Written(Q("*Totals*")).isEmpty()) << Written(Q("*")).join(Q(", ")).toStdString();
    ASSERT_TRUE(Engine.StartExport(ptNone, edBill, Q("3 Column IP Bill"), false, dtFiles));
    EXPECT_EQ(Written(Q("*Totals*")), QStringList{Q("Harbour v Quay (3 Column IP Bill) Totals.xml")});
    EXPECT_EQ(Profit(), Alone);

    // The earlier runs came before this key existed and wrote no CSV, so a CSV file found now
    // would come from this schedule.
    kr::TRegistry Reg(kr::TRegistryRoot::LocalMachine);
    ASSERT_TRUE(Reg.OpenKey(Q("\\Software\\Karvell\\Tarnwick"), true));
    Reg.CloseKey();
    ASSERT_TRUE(Engine.StartExport(ptNone, edCLSSchedule, Q("LA Schedule"), false, dtFiles));
    EXPECT_TRUE(Written(Q("*.csv")).isEmpty());
    EXPECT_TRUE(Engine.LastTarnwickPartsFile().isEmpty());
    EXPECT_TRUE(Engine.LastTarnwickDisbsFile().isEmpty());
}

} // namespace
} // namespace kr::test
