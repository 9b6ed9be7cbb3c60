// The totals files beside an export: the exported totals after the first
// file of a template only, or on a machine with the outside totals
// processor its two CSV files, whose names the engine remembers.

#include "export/engine/exportengine.h"

#include "core/framework/registry.h"
#include "export/engine/exportwizardoptions.h"
#include "export/model/budgettarnwicklines.h"
#include "export/model/tests/schedulesfixture.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Stands in for the writing of a file: it ignores the request, puts nothing on disk and hands back
// the template it was made with. What the tests find in the folder is therefore the engine's own
// totals files. The template is not owned and must outlive the writer.
class UsingWriter final : public TExportFileWriter
{
public:
    explicit UsingWriter(TExportingTemplate* T) : FTemplate(T) {}
    TExportingTemplate* ExportFile(TExportEngine&, const TExportFileRequest&) override { return FTemplate; }

private:
    TExportingTemplate* FTemplate;
};

// Budget schedules give their lines, and see the file they go to.
class BudgetSchedules final : public TTestSchedules, public TBudgetTarnwickLines
{
public:
    using TTestSchedules::TTestSchedules;
    QString GivenName;
    // The engine passes the list to be filled and the path it will write to. The second string is
    // already quoted because its first field holds a comma, so the test can see that the lines
    // reach the file as given.
    void WriteTarnwickCSV(QStringList& sl, const QString& FName) override
    {
        GivenName = FName;
        sl << QStringLiteral("Description,Incurred Profit,") << QStringLiteral("\"Issue, statements\",1.50");
    }
};

// The case as the engine sees it. Folder, Sch and Budget are filled in by SetUp, and the two
// schedules are borrowed, not owned.
class TotalsCase final : public TExportCase
{
public:
    QString Folder;
    TExportingSchedules* Sch = nullptr;
    TExportingSchedules* Budget = nullptr;
    bool HasBill() const override { return true; }
    QString CaseFileName() const override { return QStringLiteral("/cases/Harbour.krxd"); }
    QString ExportFolder() const override { return Folder; }
    bool FileTypePDF() const override { return true; }
    TExportingSchedules* Schedules(TExportDocuments Doc) override
    {
        // A report has no schedules and the costs budget has its own; any other kind of document
        // gets Sch.
        return Doc == edReport ? nullptr : Doc == edCostsBudget ? Budget : Sch;
    }
};

// The order of the members matters. Document comes before the schedules that take its address, and
// Template before Writer. Engine is last, so it is destroyed first, while the writer, case and
// queries it was given still exist.
struct Totals : ::testing::Test
{
    TTestKarvell App;
    TScriptedPrompt Prompts;
    QTemporaryDir User, Machine, Out;
    TExportingDocument Document;
    TTestSchedules S{&Document};
    BudgetSchedules B{&Document};
    TExportingTemplate Template{QStringLiteral("3 Column IP Bill"), QString(), QString(), false, true,
                                false, false, false, QString()};
    UsingWriter Writer{&Template};
    TotalsCase C;
    // Every name is its own template: no registry is installed here.
    TExportTemplateQueries Queries;
    TExportEngine Engine;

    void SetUp() override
    {
        // Both registry roots are moved to temporary folders. A key made by one test is not seen
        // by the next, and without one the engine takes the XML way.
        kr::TRegistry::SetStorageFolder(kr::TRegistryRoot::CurrentUser, User.path());
        kr::TRegistry::SetStorageFolder(kr::TRegistryRoot::LocalMachine, Machine.path());
        C.Folder = Out.path() + QLatin1Char('/');
        C.Sch = &S;
        C.Budget = &B;
        Engine.SetFileWriter(&Writer);
        Engine.SetCase(&C);
        Engine.SetTemplateQueries(&Queries);
        // On for the whole fixture, so the tests of the totals processor also show that no XML is
        // written in spite of the switch.
        Engine.WizardOptions().SetXMLTotals(true);
    }
    // Sorted by name and compared as a whole list, so one file too many fails a test just as a
    // missing one does.
    QStringList Written() const { return QDir(Out.path()).entryList(QDir::Files, QDir::Name); }
    void Export(TExportDocuments Doc = edBill, TPreviewType Preview = ptNone)
    {
        QStringList List{Template.Name()};
        Engine.DoExportTemplates(List, Doc, false, Preview);
    }
};

} // namespace

TEST_F(Totals, TheTotalsFollowTheFirstFileOnly)
{
    Export();
    // The name is built from the case file and the template: Harbour.krxd and "3 Column IP Bill"
    // give "Harbour (3 Column IP Bill) Totals.xml".
    EXPECT_EQ(Written(), QStringList{QStringLiteral("Harbour (3 Column IP Bill) Totals.xml")});

    // The XML of the first export must go, or the checks for an empty folder below would find it.
    for (QString& Name : QDir(Out.path()).entryList(QDir::Files))
        QFile::remove(Out.filePath(Name));
    Export(edReport);
    Export(edBill, ptRTF);
    EXPECT_TRUE(Written().isEmpty()) << "neither a report nor a preview writes totals";
    Engine.WizardOptions().SetXMLTotals(false);
    Export();
    EXPECT_TRUE(Written().isEmpty());
}

TEST_F(Totals, TheTotalsProcessorGetsItsTwoFiles)
{
    kr::TRegistry Reg(kr::TRegistryRoot::LocalMachine);
    // The key is made but given no value: its being there is enough to change the files from XML
    // to CSV.
    ASSERT_TRUE(Reg.OpenKey(QStringLiteral("\\Software\\Karvell\\Tarnwick"), true));
    Reg.CloseKey();
    Export();
    EXPECT_EQ(Written(), (QStringList{QStringLiteral("Harbour (3 Column IP Bill).disbursements.csv"),
                                      QStringLiteral("Harbour (3 Column IP Bill).totals.csv")}));
    // The parts file is the one ending in .totals.csv, and both names are remembered with their
    // full path.
    EXPECT_EQ(Engine.LastTarnwickPartsFile(), Out.filePath(QStringLiteral("Harbour (3 Column IP Bill).totals.csv")));
    EXPECT_EQ(Engine.LastTarnwickDisbsFile(),
              Out.filePath(QStringLiteral("Harbour (3 Column IP Bill).disbursements.csv")));
}

TEST_F(Totals, ACostsBudgetGivesTheTotalsProcessorOneFile)
{
    kr::TRegistry Reg(kr::TRegistryRoot::LocalMachine);
    ASSERT_TRUE(Reg.OpenKey(QStringLiteral("\\Software\\Karvell\\Tarnwick"), true));
    Reg.CloseKey();
    Export(edCostsBudget);
    // The budget's name has a space before .budget.csv, which the names of the bill's two files do
    // not have.
    const QString Name = QStringLiteral("Harbour (3 Column IP Bill) .budget.csv");
    EXPECT_EQ(Written(), QStringList{Name}) << "no totals XML and no bill files";
    EXPECT_EQ(B.GivenName, Out.filePath(Name));
    QFile File(Out.filePath(Name));
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    // Compared byte by byte: a line end of CR and LF follows both strings, the last one too, and
    // the quoted comma is left alone.
    EXPECT_EQ(File.readAll(), QByteArray("Description,Incurred Profit,\r\n\"Issue, statements\",1.50\r\n"));
    EXPECT_TRUE(Engine.LastTarnwickPartsFile().isEmpty()) << "the remembered names are the bill's";
    EXPECT_TRUE(Engine.LastTarnwickDisbsFile().isEmpty());
}
