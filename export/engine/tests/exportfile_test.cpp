// Writing one export file: the companions a bill chooses, the word
// processor a viewer is, and one export run as "Create Bill" makes it, with
// the files it writes, the preview it fills, its notes, and what it puts
// back afterwards.

#include "export/engine/tests/exportfilefixture.h"

#include "core/bill/part.h"
#include "core/model/category.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/feeearner.h"
#include "core/work/attlist.h"
#include "export/billmodel/billsectionproperties.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillpart.h"
#include "export/billmodel/exportingbillschedules.h"
#include "core/framework/appnames.h"
#include "core/framework/busymessage.h"
#include "core/framework/filesystem.h"
#include "core/framework/krexceptions.h"
#include "export/engine/documentwriter.h"
#include "export/engine/exportpdfbatch.h"
#include "tests/support/faultyfiles.h"
#include "tests/support/recordingbusymessage.h"
#include "writers/xlsx/tests/xlsxfixture.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <pugixml.hpp>

#include <cstring>

namespace {

using kr::test::Q;
using kr::test::ExportRun;
using kr::test::TTestColumnBill;
using kr::test::TTestEBill;
using kr::test::TTestWorkbookBill;

// ---- Companion choices -------------------------------------------------------------

class Companions : public ::testing::Test
{
protected:
    // Keeps a column bill with the CLS and IP flags by which a host is chosen. The pointer
    // returned is for comparing; Templates owns the object until the fixture is destroyed.
    TExportingTemplate* AddBill(const char* Name, bool CLS, bool IP)
    {
        return Keep(Q(Name), std::make_unique<TRecordingColumnBill>(Q(Name), CLS, IP));
    }
    // A front sheet is of another class than the column bills, which is how the functions under
    // test can tell a sheet from a bill whatever name was chosen.
    TExportingTemplate* AddSheet(const char* Name)
    {
        return Keep(Q(Name), std::make_unique<TFrontSheetTableTemplate>(Q(Name), QString(), QString(), false, true,
                                                                         false, false, false, QString()));
    }
    TExportingTemplate* Keep(const QString& Name, std::unique_ptr<TExportingTemplate> T)
    {
        // Taken before the move, which leaves T empty. A second template under the same name would
        // destroy the first and leave its pointer dangling, so the names within a test have to
        // differ.
        TExportingTemplate* Raw = T.get();
        Templates[Name] = std::move(T);
        return Raw;
    }
    // The search for templates as the functions under test are given it. A name that was not kept
    // gives null, which is how a template that is not installed looks to them. The lambda reads
    // Templates only when it is called, so it does not matter that the map is declared after it.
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

    // A chosen bill with the CLS flag alone does not host the schedule, so the first row goes to
    // the bill with both flags, as it does when nothing is chosen. Phase Breakdown has the same
    // class and flags as the IP bill that is taken after it, so it can only be told by its name.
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

    // The default bill is taken only when nothing was chosen. A choice that holds no installed
    // column bill gives null instead, and a front sheet among the chosen names is skipped, which
    // lets the third row reach the six column bill.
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

    TExportingTemplate* Traditional = AddBill("3 Column IP Traditional Bill", false, true);
    // Three hosts are tried in turn: the first chosen bill that can be used, the one the schedule
    // names, and the default. In the first row Phase Breakdown is passed over and the next name is
    // not found, so the six column bill wins although the traditional bill is installed. In the
    // last row the schedule's own host is missing too and the default remains.
    const struct
    {
        const char* Name;
        QStringList Chosen;
        const char* HostBill;
        TExportingTemplate* Expected;
    } ScheduleAlone[] = {
        {"FirstChosenBill", {Q("Phase Breakdown"), Q("Not Installed Bill"), Q("6 Column IP-LA Bill")},
         "3 Column IP Traditional Bill", Mixed},
        {"TheSchedulesOwnHost", {Q("Phase Breakdown")}, "3 Column IP Traditional Bill", Traditional},
        {"TheDefaultBill", {}, "", IP},
        {"AnUninstalledOwnHostGivesTheDefault", {}, "Not Installed Bill", IP},
    };
    for (const auto& C : ScheduleAlone)
        EXPECT_EQ(kr::ScheduleHost(C.Chosen, Q(C.HostBill), Q("3 Column IP Bill"), Find), C.Expected) << C.Name;

    // The chosen sheet is not there, so the second name is used. In the next check the chosen name
    // is found but is a bill, and as the second name is missing as well, the answer is null.
    EXPECT_EQ(kr::BillFrontSheet({Q("Missing Sheet")}, Q("Front Sheet"), Find), Sheet);
    EXPECT_EQ(kr::BillFrontSheet({Q("3 Column IP Bill")}, Q("Missing Sheet"), Find), nullptr)
        << "a bill is no front sheet";
}

TEST(ExportFileDestination, TheViewerProgramNamesTheWordProcessor)
{
    // Letter case and outer spaces do not count, and backslashes part a path as slashes do. Word
    // is recognised by its name anywhere in the path, LibreOffice by the whole file name only:
    // /opt/winword/soffice is Word because of its folder, while oosplash in a libreoffice folder
    // stays unknown.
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
        // LibreOffice by its launchers, its binary and its desktop entries
        {"/usr/bin/soffice", wpdOpenOffice},
        {"/usr/bin/libreoffice", wpdOpenOffice},
        {"lowriter", wpdOpenOffice},
        {"/opt/libreoffice7.6/program/soffice.bin", wpdOpenOffice},
        {"/usr/bin/libreoffice7.6", wpdOpenOffice},
        {"C:\\Program Files\\LibreOffice\\program\\SOFFICE.EXE", wpdOpenOffice},
        {"libreoffice-writer.desktop", wpdOpenOffice},
        {"org.libreoffice.LibreOffice.writer.desktop", wpdOpenOffice},
        {"  /usr/bin/soffice  ", wpdOpenOffice},
        // only the whole file name counts
        {"/home/me/soffice-notes/viewer", wpdUnknown},
        {"/usr/lib/libreoffice/program/oosplash", wpdUnknown},
        {"/usr/bin/soffice-notes", wpdUnknown},
        {"libreoffice-calc.desktop", wpdUnknown},
        {"/usr/bin/mylibreoffice", wpdUnknown},
        {"org.gnome.TextEditor.desktop", wpdUnknown},
        // the names of the viewers before LibreOffice's are looked for first
        {"/opt/winword/soffice", wpdWord},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(kr::WordProcessorDestination(Q(C.Path)), C.Expected) << C.Path;
}

TEST_F(ExportRun, AWordProcessorFileIsWrittenForTheProgramThatWillOpenIt)
{
    // View decides which of the two programs counts. With evDefaultApp the specific program is
    // ignored even when no default is known, and with evSpecificApp a blank path falls back to the
    // default. A preview looks at neither.
    const struct
    {
        const char* Name;
        TExportView View;
        const char* Specific;
        const char* Default;
        TPreviewType Preview;
        TWPDestination Expected;
    } Cases[] = {
        {"DesktopDefaultLibreOffice", evDefaultApp, "", "libreoffice-writer.desktop", ptNone, wpdOpenOffice},
        {"DefaultAskedForIgnoresTheSpecificProgram", evDefaultApp, "/usr/bin/lowriter", "", ptNone, wpdUnknown},
        {"SpecificLibreOffice", evSpecificApp, "/usr/bin/lowriter", "", ptNone, wpdOpenOffice},
        {"SpecificOtherProgram", evSpecificApp, "/usr/bin/abiword", "libreoffice-writer.desktop", ptNone,
         wpdUnknown},
        {"NoSpecificProgramOpensInTheDefault", evSpecificApp, "  ", "libreoffice-writer.desktop", ptNone,
         wpdOpenOffice},
        {"NoDefaultKnown", evDefaultApp, "", "", ptNone, wpdUnknown},
        {"APreviewIsForTheBuiltInRenderer", evDefaultApp, "", "libreoffice-writer.desktop", ptRTF, wpdWPT},
    };
    for (const auto& C : Cases) {
        App.Options().SetViewExportRTF(C.View);
        App.Options().SetViewExportRTFPath(Q(C.Specific));
        Viewer.DefaultRTFApp = Q(C.Default);
        // Both values are static and would carry over from the row before. The count matters most
        // where wpdUnknown is expected, since a template that did not run would leave that value
        // too.
        TTestColumnBill::Destination = wpdUnknown;
        TTestColumnBill::Exports = 0;
        WriteOne(edBill, "3 Column IP Bill", edtRTF, C.Preview);
        ASSERT_EQ(TTestColumnBill::Exports, 1) << C.Name;
        EXPECT_EQ(TTestColumnBill::Destination, C.Expected) << C.Name;
    }
}

TEST_F(ExportRun, CreateBillWritesTheRTFAndPutsTheStateBack)
{
    // Cleared first, so that the flag read at the end tells of this export alone.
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

// The export's lines gone out to the writer's temporary file as it wrote
// them, the save fails and the user gives up: the old file stays, nothing
// is opened and the run reports the failure; the next run writes the file.
TEST_F(ExportRun, AFailedSaveOfADocumentWrittenOutAsItWasMadeKeepsTheOldFile)
{
    const QString RTF = Dir.filePath(Q("Harbour v Quay (3 Column IP Bill).rtf"));
    // An old file lies at the output path, so that a failed save has something it could destroy.
    ASSERT_TRUE(kr::DurableReplace(RTF, "old"));
    // With a spill size this small the text goes out to the temporary file while the document is
    // still being written, so the failure meets a document that is already partly on disk. The
    // size belongs to this writer and has to be set before the run that uses it.
    Engine.CreateRTF().SetSpillSize(1);
    {
        // The faults are confined to this block, so the checks and the second run below work with
        // real files again.
        TFaultyFiles Faulty(1);
        Prompts.Script({TPromptAnswer::Abort});
        EXPECT_FALSE(Engine.StartExport(ptNone, edBill, Q("3 Column IP Bill"), false, dtFiles));
        ASSERT_FALSE(Faulty.Done.isEmpty());
        // The write that fails goes to a temporary name beside the output, so the old file is not
        // touched before the new one is complete.
        EXPECT_EQ(Faulty.Done.first(), Q("write Harbour v Quay (3 Column IP Bill)_&TMP.rtf"));
    }
    ASSERT_EQ(Prompts.Questions.size(), 1);
    EXPECT_TRUE(Prompts.Questions.first().startsWith(Q("Error saving the exported document to disk.")));
    QFile Old(RTF);
    ASSERT_TRUE(Old.open(QIODevice::ReadOnly));
    EXPECT_EQ(Old.readAll(), QByteArray("old"));
    EXPECT_TRUE(Viewer.Launched.isEmpty()) << "nothing is opened";
    ASSERT_FALSE(Viewer.Status.isEmpty());
    EXPECT_EQ(Viewer.Status.last(), Q("Export of 3 Column IP Bill failed"));
    EXPECT_FALSE(Viewer.Status.contains(Q("Finished exporting 3 Column IP Bill")))
        << Viewer.Status.join(u'|').toStdString();
    // Hidden files are listed as well, so a temporary file left behind would show up here
    // whichever way it was named with this ending.
    EXPECT_EQ(QDir(Dir.path()).entryList({Q("*.rtf")}, QDir::Files | QDir::Hidden), QStringList{QFileInfo(RTF).fileName()});

    // A run frees its writer and the spill size goes with it, so the second run needs a new writer
    // set up in the same way.
    Engine.CreateRTF().SetSpillSize(1);
    EXPECT_TRUE(Engine.StartExport(ptNone, edBill, Q("3 Column IP Bill"), false, dtFiles));
    QFile New(RTF);
    ASSERT_TRUE(New.open(QIODevice::ReadOnly));
    const QByteArray Bytes = New.readAll();
    EXPECT_TRUE(Bytes.contains("Fixture bill of 3 Column IP Bill"));
    // The last brace closes the RTF document. Text lost on its way through the temporary file
    // would leave it without this end.
    EXPECT_TRUE(Bytes.endsWith("}\r\n"));
    EXPECT_EQ(Viewer.Launched, QStringList{RTF});
}

// The documents' folder removed while the program runs ("Karvell Files"
// with its parent): the next export makes it again and writes there
// through the real save, without a question; a folder that cannot be made
// (a plain file stands in its way) gives one message naming it.
TEST_F(ExportRun, ARemovedDocumentsFolderIsMadeAgainAndOnlyOneThatCannotBeGivesAMessage)
{
    const QString Documents = Dir.filePath(Q("Documents"));
    const QString Folder = Documents + Q("/Karvell Files/Exported");
    App.Options().SetExportedDocumentsLocation(edlDefinedPath);
    App.Options().SetExportedDocumentsPath(Folder);
    // Setting the path has already made the folder, which shows that the removal below really
    // takes something away.
    ASSERT_TRUE(QFileInfo(Folder).isDir());
    // The parent goes too, so the export has to make a chain of three folders and not just the
    // last one.
    ASSERT_TRUE(QDir(Documents).removeRecursively());

    ASSERT_TRUE(Engine.StartExport(ptNone, edBill, Q("3 Column IP Bill"), false, dtFiles));
    const QString RTF = Folder + Q("/Harbour v Quay (3 Column IP Bill).rtf");
    QFile File(RTF);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly)) << RTF.toStdString();
    EXPECT_TRUE(File.readAll().contains("Fixture bill of 3 Column IP Bill"));
    EXPECT_TRUE(Prompts.Questions.isEmpty()) << Prompts.Questions.join(u'|').toStdString();
    EXPECT_TRUE(Prompts.Messages.isEmpty()) << Prompts.Messages.join(u'|').toStdString();

    ASSERT_TRUE(QDir(Documents).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(Documents));
    // A plain file under the name of a folder in the path makes creation fail whatever rights the
    // user has, which file permissions would not do for an administrator. Documents is made again
    // first because the file has to lie in it.
    ASSERT_TRUE(kr::DurableReplace(Documents + Q("/Karvell Files"), "a file, not a folder"));
    EXPECT_FALSE(Engine.StartExport(ptNone, edBill, Q("3 Column IP Bill"), false, dtFiles));
    EXPECT_TRUE(Prompts.Questions.isEmpty()) << "no Retry/Abort for a folder that cannot be made";
    ASSERT_EQ(Prompts.Messages.size(), 1);
    EXPECT_TRUE(Prompts.Messages.first().contains(Folder)) << Prompts.Messages.first().toStdString();
    EXPECT_TRUE(Viewer.Launched.size() == 1) << "only the first export opened a document";
}

TEST_F(ExportRun, ThreeTemplatesPreviewedAsRTFArriveAsOneDocument)
{
    // Bills are off in the choices, so the preview has to switch them on for itself and off again
    // afterwards.
    Choices()->SetBill(false);
    UI.SetDataChangedFlag(false);
    const char* Names[] = {"3 Column IP Bill", "Second Bill", "Third Bill"};
    // The fourth argument is true while another template follows: true for the first two and false
    // for the third. The preview is read only after that last call, when all three texts have to
    // be in it.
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
    // Two messages are expected, one that the template could not be created and one that names the
    // template in error. The second is counted, so an error reported again further up would fail
    // the test.
    EXPECT_EQ(WriteOne(edBill, "No Such Bill", edtRTF, ptNone), nullptr);
    EXPECT_TRUE(Prompts.Messages.contains(kr::TemplateNotCreatedText(Q("No Such Bill"))))
        << Prompts.Messages.join(u'\n').toStdString();
    EXPECT_EQ(Prompts.Messages.filter(Q("Error exporting template No Such Bill")).size(), 1);
}

TEST_F(ExportRun, AnExportThatWritesNothingLeavesNoCollatingStatusBehind)
{
    ASSERT_FALSE(Engine.StartExport(ptNone, edBill, Q("No Such Bill"), false, dtFiles));
    // The name the run settles on is the one both texts give.
    const QStringList Collating = Viewer.Status.filter(Q("Collating work for "));
    // Exactly one such status is required because the name is cut out of it on the next lines. The
    // failure text is then built from that name and not from the one asked for.
    ASSERT_EQ(Collating.size(), 1) << Viewer.Status.join(u'|').toStdString();
    const QString Used = Collating.first().mid(QStringLiteral("Collating work for ").size());
    EXPECT_EQ(Viewer.Status.last(), QStringLiteral("Export of ") + Used + QStringLiteral(" failed"));

    // The status texts of the failed run would otherwise still be in the list and be found by the
    // filter for "failed" below.
    Viewer.Status.clear();
    ASSERT_TRUE(Engine.StartExport(ptNone, edBill, Q("3 Column IP Bill"), false, dtFiles));
    EXPECT_EQ(Viewer.Status.filter(Q("failed")), QStringList());
}

TEST_F(ExportRun, AnElectronicBillToAWordProcessorNeedsTheTemplateSort)
{
    Choices()->SetJBill(true);
    // Sorting by date is what gets refused: a word processor file needs the template's own sort.
    // The checks below make sure that the refusal leaves no changed flag, no writer and no file
    // behind.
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
    // The template is called directly here and not through a run of the engine, so the test has to
    // give it the output name that a run would have worked out.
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
    // With these two choices the bill is exported together with companion templates. The column
    // bill stays installed after the run, so a pointer or a SchedulesOnly left in it would reach
    // into the next export.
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
    // InstallExportTemplate is given the class by its name, so the class has to be registered
    // under that name first.
    kr::RegisterTemplateClass(Q("TFrontSheetTableTemplate"), &kr::MakeTemplate<TFrontSheetTableTemplate>);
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

TEST_F(ExportRun, AFrontSheetAloneSwitchesTheScheduleOnWithTheBillWhenASectionNeedsOne)
{
    kr::RegisterTemplateClass(Q("TFrontSheetTableTemplate"), &kr::MakeTemplate<TFrontSheetTableTemplate>);
    TTemplateFunding IP;
    IP.IP = true;
    ASSERT_NE(Engine.InstallExportTemplate(Q("Front Sheet"), Q("TFrontSheetTableTemplate"), Q("Front Sheets"), 0, IP,
                                           QString(), QString()),
              nullptr);
    static_cast<TCategory*>(Cur.Bill()->Categories()->Add(nullptr, -1))->SetDescription(Q("Partner"));
    auto* FE = static_cast<TFeeEarner*>(Cur.Bill()->FeeEarners()->Add(nullptr, -1));
    FE->SetDescription(Q("Ann Hill"));
    FE->SetCategoryIndex(0);
    auto* Pt = static_cast<TPart*>(Cur.Bill()->Parts()->Add(nullptr, -1));
    static_cast<TRates*>(Pt->Rates()->ItemAt(0))->Preparation()->SetAmount(Currency::FromPounds(200));
    // One document of Ann Hill's gives the part's documents section something to show, so that the
    // setting changed in the loop is all that differs between the rows.
    auto* Doc = static_cast<TAttendance*>(Pt->Documents()->Add(nullptr, -1));
    Doc->SetDescription(Q("Perusal of papers"));
    Doc->SetRateClass(rcPreparation);
    Doc->SetFeeEarnerName(Q("Ann Hill"));
    Doc->SetTime(30);
    auto* Bill = dynamic_cast<TExportingBill*>(Cur.Bill()->CaseDetails()->ExportingBill());
    ASSERT_NE(Bill, nullptr);
    const struct
    {
        const char* Name;
        TBillShowInSchedule DocumentsInSchedule;
        bool Expected;
    } Cases[] = {
        {"DocumentsInTheBill", bssNever, false},
        {"DocumentsInASchedule", bssAlways, true},
    };
    for (const auto& C : Cases) {
        // Switched off before each row, because the export leaves this choice on when a section
        // needs a schedule. That is unlike the switch a preview makes for itself, which is undone,
        // and the test reads the value after the export for that reason.
        Choices()->SetScheduleWithBill(false);
        Bill->DocsProperties()->SetShowInSchedule(C.DocumentsInSchedule);
        ASSERT_NE(WriteOne(edFrontSheet, "Front Sheet", edtRTF, ptNone), nullptr) << C.Name;
        EXPECT_EQ(Choices()->ScheduleWithBill(), C.Expected) << C.Name;
    }
}

TEST_F(ExportRun, AnExceptionPassesAfterEverythingIsPutBack)
{
    // Bills are off and companions are wanted, so the run has switches, companion pointers and the
    // changed flag to put back when the exception passes through it.
    Choices()->SetBill(false);
    Choices()->SetFrontSheet(true);
    Choices()->SetFrontSheetWithBill(true);
    UI.SetDataChangedFlag(false);
    // This is the installed template that the run itself will use, so its flags can be noted now
    // and compared after the exception.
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

// ---- Writers by kind ---------------------------------------------------------------

// A report writer lent to the table for one test: it writes a line of its
// own before the template writes, from the exporting bill.
class TLentReportWriter final : public TDocumentWriter
{
public:
    // Prepare finds the template and the document, and Write goes on from the same Call. The count
    // goes up before the template is looked for, so it tells that the writer was reached even
    // where no template is found. False means there is nothing to write with.
    bool Prepare(TDocumentCall& Call) override
    {
        ++Prepared;
        TExportingTemplate* T = UseTemplate(Call);
        if (!T)
            return false;
        Call.Document = ExportingBill(Call);
        T->SetTemplateVariables(Call.Document);
        return true;
    }
    bool Write(TDocumentCall& Call) override
    {
        // The writer's own line goes in before the base class lets the template write. The test
        // reads this order back from the positions of the two texts in the file.
        Call.Engine.RTF()->Para(Q("Written by the report's writer"), pkNone, paLeft);
        return TDocumentWriter::Write(Call);
    }
    // Static, because the writer is handed over to the table and the test keeps no pointer to it.
    // The test sets it to 0 before its run.
    static inline int Prepared = 0;
};

TEST_F(ExportRun, CreateBillReachesTheWriterOfItsKindAndAKindWithoutOneWritesNothing)
{
    TTemplateFunding IP;
    IP.IP = true;
    // The report is installed with the column bill class of the tests, so it writes the "Fixture
    // bill of" text and counts in TTestColumnBill::Exports like a bill.
    ASSERT_NE(Engine.InstallExportTemplate(Q("Test Report"), Q("T3ColTable"), Q("Reports"), 0, IP, QString(),
                                           QString()),
              nullptr);
    Choices()->SetBill(false);
    Choices()->SetReport(true);
    const QString RTF = Dir.filePath(Q("Harbour v Quay (Test Report).rtf"));
    // The first half of the test depends on the table having no entry for reports. Were there one,
    // the run below would succeed and show nothing about a missing writer.
    ASSERT_EQ(kr::DocumentWriter(edReport), nullptr) << "the report has no writer of the engine's";

    // No writer: nothing written, no message, and the run says it failed.
    EXPECT_FALSE(Engine.StartExport(ptNone, edReport, Q("Test Report"), false, dtFiles));
    EXPECT_FALSE(QFile::exists(RTF));
    EXPECT_EQ(TTestColumnBill::Exports, 0);
    EXPECT_TRUE(Prompts.Messages.isEmpty()) << Prompts.Messages.join(u'\n').toStdString();
    ASSERT_FALSE(Viewer.Status.isEmpty());
    EXPECT_EQ(Viewer.Status.last(), Q("Export of Test Report failed"));

    // A writer registered for the kind is the one the run reaches.
    kr::RegisterDocumentWriter(edReport, std::make_unique<TLentReportWriter>());
    // Takes the writer out again however the test ends, also when an ASSERT returns early. The
    // table is shared by the whole program, so a writer left in it would serve later tests.
    struct TGiveBack
    {
        ~TGiveBack() { kr::UnregisterDocumentWriter(edReport); }
    } GiveBack;
    TLentReportWriter::Prepared = 0;
    Viewer.Status.clear();
    ASSERT_TRUE(Engine.StartExport(ptNone, edReport, Q("Test Report"), false, dtFiles));
    EXPECT_EQ(TLentReportWriter::Prepared, 1);
    EXPECT_EQ(TTestColumnBill::Exports, 1);
    QFile File(RTF);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly)) << RTF.toStdString();
    const QByteArray Bytes = File.readAll();
    const qsizetype Own = Bytes.indexOf("Written by the report's writer");
    // indexOf gives -1 for a text that is not there. Checking Own first keeps the comparison below
    // honest: with Own at -1, any position of the template's text would count as coming after it.
    ASSERT_GE(Own, 0);
    EXPECT_GT(Bytes.indexOf("Fixture bill of Test Report"), Own) << "the template writes after the writer's line";
    EXPECT_TRUE(Viewer.Status.contains(Q("Finished exporting Test Report")));
    EXPECT_EQ(Viewer.Launched, QStringList{RTF});
}

// ---- PDFs made together -----------------------------------------------------------

// "Create Bill" of three bills as PDF, LibreOffice played by a script that
// counts its starts and "converts" each RTF by copying it.
class PDFBatch : public ExportRun
{
protected:
    // The base class sets up the case and the choices first. They are then narrowed to PDF, so the
    // files opened in the viewer are PDFs and nothing else.
    void SetUp() override
    {
        ExportRun::SetUp();
        Choices()->SetFileTypeRTF(false);
        Choices()->SetFileTypePDF(true);
    }
    // Writes a shell script that plays LibreOffice. It adds a line to starts.txt beside itself,
    // takes the folder that follows --outdir and copies each RTF there under the same name with
    // .pdf. Tail comes after the copying, so a script that fails or hangs has already put its
    // results into that folder, and the old PDFs must survive even so.
    void Converter(const QByteArray& Tail)
    {
        const QString Path = Dir.filePath(Q("soffice"));
        QFile File(Path);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write("#!/bin/sh\n"
                   "echo start >> \"$(dirname \"$0\")/starts.txt\"\n"
                   "out=''; prev=''; for a in \"$@\"; do [ \"$prev\" = --outdir ] && out=\"$a\"; prev=\"$a\"; done\n"
                   "for a in \"$@\"; do case \"$a\" in *.rtf) cp \"$a\" \"$out/$(basename \"$a\" .rtf).pdf\";; esac; done\n"
                   + Tail);
        // Closed before the script is run, so that all of its text has reached the disk.
        File.close();
        // A file made by QFile is not executable on its own, and without this permission the
        // script could not be started.
        File.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        Engine.PDFConverter().SetProgram(Path);
    }
    QString Pdf(const char* Template) const { return Dir.filePath(QStringLiteral("Harbour v Quay (%1).pdf").arg(Q(Template))); }
    // A file that cannot be opened gives a text of its own, so a missing PDF is told from an empty
    // one and shows up by name when a comparison fails.
    QByteArray Read(const QString& Path) const
    {
        QFile File(Path);
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray("<none>");
    }
    // One run for each bill. Whether the PDFs are made during these runs or wait depends on
    // whether the test has begun a batch before calling this.
    void ExportAll()
    {
        for (const char* Name : Names)
            ASSERT_TRUE(Engine.StartExport(ptNone, edBill, Q(Name), false, dtFiles)) << Name;
    }
    const char* const Names[3] = {"3 Column IP Bill", "Second Bill", "Third Bill"};
};


TEST_F(PDFBatch, CreateBillMakesThePDFsOfAllItsDocumentsInOneStart)
{
    Converter("");
    // Inside a batch StartExport returns true although its PDF does not exist yet. The files are
    // made by EndPDFBatch, so nothing may rely on them before that call returns.
    Engine.BeginPDFBatch();
    ExportAll();
    // Kept until the run ends.
    for (const char* Name : Names)
        EXPECT_FALSE(QFile::exists(Pdf(Name))) << Name;
    EXPECT_TRUE(Viewer.Launched.isEmpty());
    Engine.EndPDFBatch();
    EXPECT_EQ(Engine.PDFBatch(), nullptr);

    // Each start adds one line, so a single line shows that three documents shared one start;
    // three separate conversions would have left three.
    EXPECT_EQ(Read(Dir.filePath(Q("starts.txt"))), QByteArray("start\n"));
    QStringList Opened;
    for (const char* Name : Names) {
        // Each PDF from its own document, with the title of its own name.
        const QByteArray Made = Read(Pdf(Name));
        // The script copies the RTF unchanged, so this "PDF" can be searched for the bill's text
        // and the RTF title group. Both carry the template's name, which shows that no document
        // ended up under another's file name.
        EXPECT_TRUE(Made.contains(QByteArray("Fixture bill of ") + Name)) << Name;
        EXPECT_TRUE(Made.contains(QByteArray("{\\title Harbour v Quay (") + Name + ")}")) << Name;
        Opened << Pdf(Name);
    }
    EXPECT_EQ(Viewer.Launched, Opened);
    EXPECT_TRUE(Viewer.Status.contains(Q("Opening exported PDF file in default application")));
    // The run's last word is that it finished, not that it is saving.
    EXPECT_EQ(Viewer.Status.last(), QStringLiteral("Finished exporting %1 PDF files").arg(std::size(Names)));
}

TEST_F(PDFBatch, AFailedOrCancelledBatchKeepsTheOldPDFsAndSaysSo)
{
    struct Case
    {
        const char* Name;
        QByteArray Tail; // of the stand-in program
        bool Cancel;
        const char* Message;
    };
    // The first program ends with exit code 1, and what it printed has to reach the user in the
    // message. The second loops without end, so only the cancel can finish that row.
    const Case Cases[] = {
        {"LibreOffice fails", "echo 'Error: source file could not be loaded'\nexit 1\n", false,
         "source file could not be loaded"},
        {"the user cancels", "while :; do sleep 600; done\n", true, "The export was cancelled"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Converter(C.Tail);
        for (const char* Name : Names)
            ASSERT_TRUE(kr::DurableReplace(Pdf(Name), "old PDF"));
        Viewer.Launched.clear();
        std::unique_ptr<TRecordingBusyMessage> Cancel;
        // Made for the cancelling row alone. It is in place before the batch begins and lives
        // until the end of the row, so it is there when EndPDFBatch waits for the program; OnWait
        // answering false asks for the wait to stop.
        if (C.Cancel) {
            Cancel = std::make_unique<TRecordingBusyMessage>();
            Cancel->OnWait = [] { return false; };
        }
        Engine.BeginPDFBatch();
        ExportAll();
        try {
            // A batch that fails leaves by an exception, so a normal return is itself the failure
            // that the next line records.
            Engine.EndPDFBatch();
            ADD_FAILURE() << "reported as success";
        } catch (const EkrException& E) {
            EXPECT_TRUE(E.Message().contains(Q(C.Message))) << E.Message().toStdString();
            // A cancel has to name the PDFs that were not made. The second bill is looked for
            // because a message that gave only the first file would otherwise pass.
            if (C.Cancel)
                EXPECT_TRUE(E.Message().contains(Pdf("Second Bill"))) << E.Message().toStdString();
        }
        // The batch is over even after the exception; one that was kept would go on collecting the
        // documents of the next run.
        EXPECT_EQ(Engine.PDFBatch(), nullptr);
        for (const char* Name : Names)
            EXPECT_EQ(Read(Pdf(Name)), QByteArray("old PDF")) << Name;
        EXPECT_TRUE(Viewer.Launched.isEmpty());
        // The status has to appear for the cancel and stay away for the plain failure. Status
        // texts are not cleared between the rows, so a row that does not cancel has to come before
        // the one that does.
        EXPECT_EQ(Viewer.Status.contains(Q("Export cancelled")), C.Cancel);
    }
}

TEST_F(PDFBatch, APDFWrittenOutsideABatchIsMadeAtOnceAndACancelIsNoSuccess)
{
    Converter("");
    // No batch was begun, so the conversion happens within StartExport and the PDF can be read as
    // soon as it returns.
    ASSERT_TRUE(Engine.StartExport(ptNone, edBill, Q("Second Bill"), false, dtFiles));
    EXPECT_TRUE(Read(Pdf("Second Bill")).contains("Fixture bill of Second Bill"));
    EXPECT_EQ(Viewer.Launched, QStringList{Pdf("Second Bill")});

    Converter("while :; do sleep 600; done\n");
    ASSERT_TRUE(kr::DurableReplace(Pdf("Second Bill"), "old PDF"));
    TRecordingBusyMessage Cancel;
    Cancel.OnWait = [] { return false; };
    // A cancelled conversion leaves StartExport as an exception and not as false, so a caller that
    // tests only the result has to expect both.
    EXPECT_THROW(Engine.StartExport(ptNone, edBill, Q("Second Bill"), false, dtFiles), EkrException);
    EXPECT_EQ(Read(Pdf("Second Bill")), QByteArray("old PDF"));
    EXPECT_TRUE(Viewer.Status.contains(Q("Export cancelled")));
}

// ---- Workbook bills ---------------------------------------------------------------

// A template that fills a shipped workbook, with the workbook in the
// program's folder of shipped workbooks for the length of the test.
class WorkbookBill : public ExportRun
{
protected:
    void SetUp() override
    {
        ExportRun::SetUp();
        TTemplateFunding IP;
        IP.IP = true;
        ASSERT_NE(Engine.InstallExportTemplate(Q("New Bill (Precedent S)"), Q("TJBillTemplate"),
                                               Q("Electronic Bill Templates"), 0, IP, QString(), QString()),
                  nullptr);
        ASSERT_TRUE(QDir().mkpath(kr::XLSXTemplatesPath()));
        Shipped = kr::XLSXTemplatesPath() + QLatin1Char('/') + TTestWorkbookBill::Shipped;
        // The engine looks for the workbook in the program's own folder, so this file lies where
        // other tests could find it and has to be removed in TearDown.
        kr::test::XlsxFixture().Save(Shipped);
        // An electronic bill without parts is refused, so the bill gets one before any test
        // exports it.
        static_cast<TPart*>(Cur.Bill()->Parts()->Add(nullptr, -1))->SetDescription(Q("Detailed assessment"));
        Choices()->SetJBill(true);
        Choices()->SetFileTypeRTF(false);
        Choices()->SetFileTypeXLS(true);
    }
    void TearDown() override
    {
        // QFile::remove just returns false for a file that is already gone, so the test that
        // deletes the workbook itself needs no special treatment here.
        QFile::remove(Shipped);
        ExportRun::TearDown();
    }
    // The text or number of a cell of the first sheet of a written workbook.
    static QString Cell(const QByteArray& Workbook, const char* Ref)
    {
        const TXLSXiPackage P = TXLSXiPackage::FromBytes(Workbook);
        const auto Load = [&P](pugi::xml_document& Doc, const char* Name) {
            const TXLSXiPackage::TEntry* E = P.Find(QString::fromLatin1(Name));
            return E && Doc.load_buffer(E->Data.constData(), size_t(E->Data.size()));
        };
        pugi::xml_document Sheet, Strings;
        if (!Load(Sheet, "xl/worksheets/sheet1.xml"))
            return QStringLiteral("(no sheet)");
        // The search goes down through all the rows, so the row need not be worked out from Ref.
        // The element name is checked too, because row elements carry an r attribute as well.
        const pugi::xml_node C = Sheet.document_element().child("sheetData").find_node(
            [Ref](const pugi::xml_node& N) { return std::strcmp(N.attribute("r").value(), Ref) == 0
                                                    && std::strcmp(N.name(), "c") == 0; });
        if (!C)
            return QStringLiteral("(no cell)");
        const QString Value = QString::fromUtf8(C.child("v").text().get());
        if (std::strcmp(C.attribute("t").value(), "s") != 0 || !Load(Strings, "xl/sharedStrings.xml"))
            return Value;
        pugi::xml_node Si = Strings.document_element().child("si");
        // The index counts from 0: for 2 the loop steps twice and ends on the third si. With an
        // index past the end it stops at an empty node.
        for (int I = Value.toInt(); I > 0 && Si; --I)
            Si = Si.next_sibling("si");
        QString Text;
        // A string with mixed formatting is split over several t elements, so all the pieces are
        // joined in their order.
        for (const pugi::xpath_node& T : Si.select_nodes(".//t"))
            Text += QString::fromUtf8(T.node().text().get());
        return Text;
    }
    static QByteArray Read(const QString& FileName)
    {
        QFile File(FileName);
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
    }
    QString Shipped;
};

TEST_F(WorkbookBill, TheExportFillsTheShippedWorkbookAndSavesItAsTheOutput)
{
    UI.SetDataChangedFlag(false);
    ASSERT_TRUE(Engine.StartExport(ptNone, edJBill, Q("New Bill (Precedent S)"), false, dtFiles))
        << (Prompts.Messages + Prompts.Questions).join(u'\n').toStdString();
    const QString Out = Dir.filePath(Q("Harbour v Quay (New Bill (Precedent S)).xlsx"));
    const QByteArray Written = Read(Out);
    ASSERT_FALSE(Written.isEmpty()) << Out.toStdString();
    EXPECT_EQ(Cell(Written, "B4"), Q("Filled by New Bill (Precedent S)"));
    // Compared with the count in the open case and not with a fixed number, so the check still
    // holds if SetUp adds more parts.
    EXPECT_EQ(Cell(Written, "F4"), QString::number(JBill()->Schedules()->PartRefs()->Count()))
        << "the document of this export reached the template";
    EXPECT_EQ(Cell(Written, "B3"), Q("Description")) << "the template's own cells are kept";
    EXPECT_EQ(Cell(Read(Shipped), "B4"), Q("(no cell)")) << "the shipped workbook itself is not changed";
    // The filler can be reached through the engine and through a global function. Both have to be
    // null after the run, or code that asks for it later would get the filler of a finished
    // export.
    EXPECT_EQ(Engine.XLSXi(), nullptr) << "the filler is let go";
    EXPECT_EQ(kr::ExportXLSXInjector(), nullptr);
    EXPECT_EQ(Viewer.Launched, QStringList{Out});
    EXPECT_FALSE(UI.DataChangedFlag());
}

TEST_F(WorkbookBill, APreviewShowsTheFilledWorkbookWithTheTemplatesPreviewInformation)
{
    // SetUp has switched electronic bills on. They are switched off here, so the preview has to
    // turn them on for itself and the last check can see that it turned them off again.
    Choices()->SetJBill(false);
    ASSERT_TRUE(Engine.StartExport(ptXLSX, edJBill, Q("New Bill (Precedent S)"), false, dtFiles));
    ASSERT_TRUE(Viewer.Preview.ShowsWorkbook());
    EXPECT_EQ(Cell(Viewer.Preview.Workbook(), "B4"), Q("Filled by New Bill (Precedent S)"));
    // These values and the page offset come from the template, and the engine has to pass them on
    // to the preview together with the workbook.
    EXPECT_EQ(Viewer.Preview.XLSPreviewInfo(), (QList<double>{1.5, 2.5}));
    EXPECT_EQ(Viewer.Preview.XLSPageOffset(), 3);
    EXPECT_TRUE(Viewer.Launched.isEmpty());
    EXPECT_FALSE(Choices()->JBill()) << "the preview's own switch is off again";
}

TEST_F(WorkbookBill, ATemplateThatWritesNoSpreadsheetsWritesNothingAndSaysNothing)
{
    // Changed on the installed template itself, which is the one the run will find. SetUp asks for
    // spreadsheets and no RTF, so with this ability gone nothing is left to write and the run
    // returns false.
    Engine.FindTemplate(Q("New Bill (Precedent S)"), false)->SetCanDoXLS(false);
    ASSERT_FALSE(Engine.StartExport(ptNone, edJBill, Q("New Bill (Precedent S)"), false, dtFiles));
    EXPECT_EQ(TTestWorkbookBill::Fills, 0);
    EXPECT_TRUE(Prompts.Messages.isEmpty() && Prompts.Questions.isEmpty())
        << (Prompts.Messages + Prompts.Questions).join(u'\n').toStdString();
    EXPECT_FALSE(QFile::exists(Dir.filePath(Q("Harbour v Quay (New Bill (Precedent S)).xlsx"))));
}

// A workbook asked of a document the template writes as RTF fills no
// workbook: the call says it wrote nothing, and no finished status is shown.
TEST_F(WorkbookBill, AWorkbookRequestThatFillsNoWorkbookCountsAsNotWritten)
{
    EXPECT_EQ(WriteOne(edJBillSchedule, "New Bill (Precedent S)", edtXLSX, ptNone), nullptr);
    EXPECT_EQ(TTestWorkbookBill::Fills, 0);
    EXPECT_FALSE(Viewer.Status.contains(Q("Finished exporting New Bill (Precedent S)")))
        << Viewer.Status.join(u'|').toStdString();
    EXPECT_TRUE(Viewer.Launched.isEmpty());
}

TEST_F(WorkbookBill, AMissingShippedWorkbookIsReportedAndNothingIsWritten)
{
    QFile::remove(Shipped);
    ASSERT_FALSE(Engine.StartExport(ptNone, edJBill, Q("New Bill (Precedent S)"), false, dtFiles));
    // A missing workbook is reported as a question, so it is looked for in Questions and not in
    // Messages. Counting the matches makes sure that the user is asked once.
    EXPECT_EQ(Prompts.Questions.filter(Q("Could not find the following XLSX Template:")).size(), 1)
        << Prompts.Questions.join(u'\n').toStdString();
    // The missing file is found out before the template gets to fill anything, so no half-made
    // output can be left behind.
    EXPECT_EQ(TTestWorkbookBill::Fills, 0);
    EXPECT_FALSE(QFile::exists(Dir.filePath(Q("Harbour v Quay (New Bill (Precedent S)).xlsx"))));
}

} // namespace
