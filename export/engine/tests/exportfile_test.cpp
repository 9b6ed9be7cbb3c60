// Writing one export file: the companions a bill chooses, the word
// processor a viewer is, and one export run as "Create Bill" makes it, with
// the files it writes, the preview it fills, its notes, and what it puts
// back afterwards.

#include "export/engine/tests/exportfilefixture.h"

namespace {

using kr::test::Q;
using kr::test::ExportRun;
using kr::test::TTestColumnBill;
using kr::test::TTestEBill;

// ---- Companion choices -------------------------------------------------------------

class Companions : public ::testing::Test
{
protected:
    TExportingTemplate* AddBill(const char* Name, bool CLS, bool IP)
    {
        return Keep(Q(Name), std::make_unique<TRecordingColumnBill>(Q(Name), CLS, IP));
    }
    TExportingTemplate* AddSheet(const char* Name)
    {
        return Keep(Q(Name), std::make_unique<TFrontSheetTemplate>(Q(Name), QString(), QString(), false, true, false,
                                                                    false, false, QString()));
    }
    TExportingTemplate* Keep(const QString& Name, std::unique_ptr<TExportingTemplate> T)
    {
        TExportingTemplate* Raw = T.get();
        Templates[Name] = std::move(T);
        return Raw;
    }
    kr::TTemplateLookup Find = [this](const QString& Name) -> TExportingTemplate* {
        const auto It = Templates.find(Name);
        return It == Templates.end() ? nullptr : It->second.get();
    };
    std::map<QString, std::unique_ptr<TExportingTemplate>> Templates;
};

TEST_F(Companions, HostsAndFrontSheetsAsTheBillChoosesThem)
{
    AddBill("3 Column LA Bill", true, false);
    TExportingTemplate* IP = AddBill("3 Column IP Bill", false, true);
    TExportingTemplate* Mixed = AddBill("6 Column IP-LA Bill", true, true);
    AddBill("Phase Breakdown", false, true);
    TExportingTemplate* Sheet = AddSheet("Front Sheet");

    const struct
    {
        const char* Name;
        QStringList Chosen;
        TExportingTemplate* Expected;
    } LegalAidSchedule[] = {
        {"OnlyALegalAidBill", {Q("3 Column LA Bill")}, Mixed},
        {"PhaseBreakdownPassedOver", {Q("Phase Breakdown"), Q("3 Column IP Bill")}, IP},
        {"NothingChosen", {}, Mixed},
    };
    for (const auto& C : LegalAidSchedule)
        EXPECT_EQ(kr::CLSScheduleHost(C.Chosen, Find), C.Expected) << C.Name;

    const struct
    {
        const char* Name;
        QStringList Chosen;
        TExportingTemplate* Expected;
    } FrontSheetAlone[] = {
        {"NoInstalledColumnBill", {Q("Not Installed Bill")}, nullptr},
        {"NoneChosenTakesTheDefault", {}, IP},
        {"FirstColumnBill", {Q("Front Sheet"), Q("6 Column IP-LA Bill")}, Mixed},
    };
    for (const auto& C : FrontSheetAlone)
        EXPECT_EQ(kr::FrontSheetHost(C.Chosen, Q("3 Column IP Bill"), Find), C.Expected) << C.Name;

    EXPECT_EQ(kr::BillFrontSheet({Q("Missing Sheet")}, Q("Front Sheet"), Find), Sheet);
    EXPECT_EQ(kr::BillFrontSheet({Q("3 Column IP Bill")}, Q("Missing Sheet"), Find), nullptr)
        << "a bill is no front sheet";
}

TEST(ExportFileDestination, TheViewerProgramNamesTheWordProcessor)
{
    const struct
    {
        const char* Path;
        TWPDestination Expected;
    } Cases[] = {
        {"C:\\Program Files\\Microsoft Office\\WINWORD.EXE", wpdWord},
        {"c:\\viewers\\cvh.exe", wpdWord},
        {"/opt/tervolin/bin/tervolin", wpdWPT},
        {"/usr/lib/libreoffice/program/swriter", wpdOpenOffice},
        {"/usr/bin/abiword", wpdUnknown},
        {"", wpdUnknown},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(kr::WordProcessorDestination(Q(C.Path)), C.Expected) << C.Path;
}

TEST_F(ExportRun, CreateBillWritesTheRTFAndPutsTheStateBack)
{
    UI.SetDataChangedFlag(false);
    ASSERT_TRUE(Engine.StartExport(ptNone, edBill, Q("3 Column IP Bill"), false, dtFiles));
    const QString RTF = Dir.filePath(Q("Harbour v Quay (3 Column IP Bill).rtf"));
    QFile File(RTF);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly)) << RTF.toStdString();
    EXPECT_TRUE(File.readAll().contains("Fixture bill of 3 Column IP Bill"));
    EXPECT_EQ(Engine.RTF(), nullptr) << "the writer is freed";
    EXPECT_EQ(Viewer.Launched, QStringList{RTF}) << "opened in the viewer";
    EXPECT_TRUE(Viewer.Status.contains(Q("Finished exporting 3 Column IP Bill")));
    EXPECT_FALSE(UI.DataChangedFlag()) << "the export leaves the changed flag as it was";
}

TEST_F(ExportRun, ThreeTemplatesPreviewedAsRTFArriveAsOneDocument)
{
    Choices()->SetBill(false);
    UI.SetDataChangedFlag(false);
    const char* Names[] = {"3 Column IP Bill", "Second Bill", "Third Bill"};
    for (int I = 0; I < 3; ++I)
        ASSERT_TRUE(Engine.StartExport(ptRTF, edBill, Q(Names[I]), I < 2, dtFiles));
    const QByteArray Shown = Viewer.Preview.Rtf();
    for (const char* Name : Names)
        EXPECT_TRUE(Shown.contains(QByteArray("Fixture bill of ") + Name)) << Name;
    EXPECT_EQ(TTestColumnBill::Exports, 3);
    EXPECT_FALSE(Choices()->Bill()) << "the preview switched bills on for itself only";
    EXPECT_FALSE(UI.DataChangedFlag());
}

TEST_F(ExportRun, AnUninstalledTemplateIsReported)
{
    EXPECT_EQ(WriteOne(edBill, "No Such Bill", edtRTF, ptNone), nullptr);
    EXPECT_TRUE(Prompts.Messages.contains(kr::TemplateNotCreatedText(Q("No Such Bill"))))
        << Prompts.Messages.join(u'\n').toStdString();
    EXPECT_EQ(Prompts.Messages.filter(Q("Error exporting template No Such Bill")).size(), 1);
}

TEST_F(ExportRun, AnElectronicBillToAWordProcessorNeedsTheTemplateSort)
{
    Choices()->SetJBill(true);
    JBill()->JBillSort()->SetSortType(jbsDate);
    UI.SetDataChangedFlag(false);
    EXPECT_EQ(WriteOne(edJBill, "Test E-Bill", edtRTF, ptNone), nullptr);
    EXPECT_TRUE(Prompts.Messages.contains(kr::WordProcessorSortText()));
    EXPECT_FALSE(UI.DataChangedFlag());
    EXPECT_EQ(Engine.RTF(), nullptr);
    EXPECT_FALSE(QFile::exists(Dir.filePath(Q("Harbour v Quay (Test E-Bill).rtf"))));
}

TEST_F(ExportRun, AnElectronicBillTemplateWritesItsXml)
{
    Choices()->SetJBill(true);
    auto* T = dynamic_cast<TTestEBill*>(Engine.FindTemplate(Q("Test E-Bill"), false));
    ASSERT_NE(T, nullptr);
    const QString Xml = Dir.filePath(Q("Harbour v Quay (Test E-Bill).xml"));
    T->SetFilename(Xml);
    TJBill Doc;
    T->EBillExport(&Doc, false, true);
    QFile File(Xml);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    TXmlDocument Back;
    Back.LoadFromBytes(File.readAll());
    EXPECT_EQ(Back.Root().Name(), Q("x:Bill"));
}

TEST_F(ExportRun, CompanionsAreLetGoAfterTheExport)
{
    Choices()->SetFrontSheet(true);
    Choices()->SetFrontSheetWithBill(true);
    ASSERT_TRUE(Engine.StartExport(ptNone, edBill, Q("3 Column IP Bill"), false, dtFiles));
    auto* Bill = dynamic_cast<TColumnBill*>(Engine.FindTemplate(Q("3 Column IP Bill"), false));
    ASSERT_NE(Bill, nullptr);
    EXPECT_EQ(Bill->SchTemplate(), nullptr);
    EXPECT_EQ(Bill->FETemplate(), nullptr);
    EXPECT_EQ(Bill->FSTemplate(), nullptr);
    EXPECT_EQ(Bill->BSTemplate(), nullptr);
    EXPECT_FALSE(Bill->SchedulesOnly);
}

TEST_F(ExportRun, AFrontSheetLetsGoOfItsBillTemplate)
{
    kr::RegisterTemplateClass(Q("TFrontSheetTableTemplate"), &kr::MakeTemplate<TFrontSheetTemplate>);
    TTemplateFunding IP;
    IP.IP = true;
    ASSERT_NE(Engine.InstallExportTemplate(Q("Front Sheet"), Q("TFrontSheetTableTemplate"), Q("Front Sheets"), 0, IP,
                                           QString(), QString()),
              nullptr);
    Choices()->SetFrontSheet(true);
    Choices()->SetFrontSheetWithBill(true);
    Choices()->SetFrontSheetTemplate(Q("Front Sheet"));
    ASSERT_TRUE(Engine.StartExport(ptNone, edBill, Q("3 Column IP Bill"), false, dtFiles));
    auto* Sheet = dynamic_cast<TFrontSheetTemplate*>(Engine.FindTemplate(Q("Front Sheet"), false));
    ASSERT_NE(Sheet, nullptr);
    EXPECT_EQ(Sheet->BillTemplate(), nullptr) << "no bill template is kept for a later export";
    // Exported alone it takes the chosen column bill as its host for the
    // length of the export only.
    ASSERT_NE(WriteOne(edFrontSheet, "Front Sheet", edtRTF, ptNone), nullptr);
    EXPECT_EQ(Sheet->BillTemplate(), nullptr);
}

TEST_F(ExportRun, AnExceptionPassesAfterEverythingIsPutBack)
{
    Choices()->SetBill(false);
    Choices()->SetFrontSheet(true);
    Choices()->SetFrontSheetWithBill(true);
    UI.SetDataChangedFlag(false);
    auto* Bill = dynamic_cast<TColumnBill*>(Engine.FindTemplate(Q("3 Column IP Bill"), false));
    ASSERT_NE(Bill, nullptr);
    const bool WasIP = Bill->ISIP(), WasCLS = Bill->ISCLS();
    TTestColumnBill::Throw = true;
    EXPECT_THROW(WriteOne(edBill, "3 Column IP Bill", edtRTF, ptRTF), std::runtime_error);
    EXPECT_FALSE(Choices()->Bill()) << "the preview's own switch is off again";
    EXPECT_FALSE(UI.DataChangedFlag());
    EXPECT_EQ(Engine.RTF(), nullptr);
    EXPECT_EQ(Bill->SchTemplate(), nullptr);
    EXPECT_EQ(Bill->FSTemplate(), nullptr);
    EXPECT_EQ(Bill->ISIP(), WasIP);
    EXPECT_EQ(Bill->ISCLS(), WasCLS);
}

} // namespace
