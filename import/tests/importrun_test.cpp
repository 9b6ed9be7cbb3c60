// The import run into a fixture bill: work-data XML and a translated CSV
// file built into pending work with their counts and summaries, the
// windows the run asks for, cancelling, a builder that throws, the journal
// entry that undoes the run, parts proposed by date (none outside every
// part), procedural steps from CSV and workbook files, and the rules the
// builders share (letter codes, phase words and names, parties).

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/undohub.h"
#include "core/casefile/useredit.h"
#include "core/framework/krlist.h"
#include "core/framework/ui.h"
#include "core/framework/moneyhelpers.h"
#include "core/model/category.h"
#include "core/model/krdate.h"
#include "core/model/rateclass.h"
#include "core/model/rates.h"
#include "core/model/notes.h"
#include "core/model/party.h"
#include "core/model/workhub.h"
#include "core/work/counsel.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "export/options/exportoptionsclasses.h"
#include "import/cmsio.h"
#include "import/importui.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/transfertesting.h"
#include "windows/editors/editorsdataclasses.h"
#include "windows/editors/pendingwork.h"
#include "writers/workbook.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The windows a run asks for, in order.
class TRecordingImportUI : public TImportUIService
{
public:
    // Puts itself in as the import window service for its own lifetime and keeps the one it
    // displaced. The destructor puts that one back, so recorders must end in the reverse order of
    // their making.
    TRecordingImportUI() { FPrevious = InstallImportUIService(this); }
    ~TRecordingImportUI() override { InstallImportUIService(FPrevious); }
    // A test sets this before the run to pretend that the pending work window is open. PartiesOpen
    // does the same for the parties window.
    bool PendingOpen = false;
    bool PartiesOpen = false;
    QStringList Calls;
    bool ClosePendingWork() override
    {
        Calls << QStringLiteral("close pending");
        // Answers whether the window was open and marks it closed in one step, so a second close
        // in the same run answers false.
        return std::exchange(PendingOpen, false);
    }
    bool CloseParties() override
    {
        Calls << QStringLiteral("close parties");
        return std::exchange(PartiesOpen, false);
    }
    void ShowPendingWork(bool DisbursementsGrid) override
    {
        // The two grids give different texts, so a test can tell which one was asked for. "pending
        // disbursements" also contains the word "disbursements", which matters to tests that
        // filter the list by substring.
        Calls << (DisbursementsGrid ? QStringLiteral("pending disbursements") : QStringLiteral("pending"));
    }
    void ShowParties() override { Calls << QStringLiteral("parties"); }
    void ShowDocs() override { Calls << QStringLiteral("documents"); }
    void ShowMiscDisbs(bool ToFront) override
    {
        Calls << (ToFront ? QStringLiteral("disbursements to front") : QStringLiteral("disbursements"));
    }

private:
    TImportUIService* FPrevious = nullptr;
};

// Binds the prefix x, which WorkFile uses on the WorkBlock element. Without the binding the
// prefixed element would not be well-formed namespace XML.
const QByteArray Ns = "xmlns:x=\"http://www.karvell.co.uk/ImportSchema\"";

QByteArray WorkFile(const QByteArray& Items)
{
    // Items go in as they are, without escaping, so a caller must pass finished WorkItem elements.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<FilePackage PackageName=\"CMS File\"><x:WorkBlock " + Ns + ">"
           + Items + "</x:WorkBlock></FilePackage>";
}

QByteArray Att(const QByteArray& Fields)
{
    return "<WorkItem><Attendance>" + Fields + "</Attendance></WorkItem>";
}

QByteArray Disb(const QByteArray& Fields)
{
    return "<WorkItem><Disbursement>" + Fields + "</Disbursement></WorkItem>";
}

// Has no phase of its own, so a test can see the phase of the attendance around it being taken
// over. Adding a phase here would defeat that check.
const QByteArray Embedded = "<EmbeddedWorkItem><Disbursement><InvoiceDate>03/02/2024</InvoiceDate>"
                            "<Description>Fare</Description><Amount>4.50</Amount></Disbursement></EmbeddedWorkItem>";

// Each test gets a new bill with one part, a scripted prompt in place of dialogs and a recorder in
// place of windows. Cur is a member, so it outlives TearDown, which must put the previous current
// object back before Cur is destroyed.
class ImportRun : public ::testing::Test
{
public:
    void SetUp() override
    {
        RegisterCaseFileClasses();
        RegisterUserEditClasses();
        RegisterEditorsDataClasses();
        RegisterExportOptionsClasses();
        // The returned pointer is the only record of what was current before. TearDown needs it,
        // or the program's current object would go on pointing at a destroyed Cur.
        Previous = InstallCurrent(&Cur);
        Cur.NewFile();
        // The journal is reached through a global function and not through the fixture, so entries
        // of an earlier test could remain. Tests that expect exactly one entry depend on this
        // clearing.
        kr::UserEdits().Clear();
        App.SetLastUserEditIndex(0);
        Bill = Cur.Bill();
        // The bill starts with this one part, at index 0. The tests rely on that: PartAt(0) is
        // this part, and a run that makes a part of its own brings the count to 2.
        auto* Part = static_cast<TPart*>(Bill->Parts()->Add(nullptr, -1));
        Bill->Parts()->SetCurrentItemIndex(0);
        Cur.SetPart(Part);
        // A fatal failure in SetUp keeps the test body from running, so no test writes into a
        // directory that could not be made.
        ASSERT_TRUE(Dir.isValid());
    }
    void TearDown() override { InstallCurrent(Previous); }

    QString Write(const QByteArray& Bytes, const char* Suffix = ".xml")
    {
        // The counter goes up on each call, giving in1.xml, in2.csv and so on, so a second file in
        // one test never overwrites the first.
        const QString Name = Dir.filePath(QStringLiteral("in%1").arg(++Files) + QString::fromLatin1(Suffix));
        QFile F(Name);
        EXPECT_TRUE(F.open(QIODevice::WriteOnly));
        // The file is closed, and its bytes flushed, when F goes out of scope at the return. The
        // importer therefore opens a complete file.
        F.write(Bytes);
        return Name;
    }
    // The file validated and imported; the progress texts kept.
    bool Import(TCMSIO& Importer, const QString& File)
    {
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns bool. A failure here is recorded, but the import is still tried.
        EXPECT_TRUE(Importer.SetInputFileName(File));
        EXPECT_TRUE(Importer.ValidateFile()) << Prompt.Messages.join(u'|').toStdString();
        // Returning true lets the run go on; false cancels it. Tests that cancel set their own
        // callback instead of using this helper.
        Importer.SetOnProgress([this](const QString& Text) {
            Reports << Text;
            return true;
        });
        return Importer.ImportToPending();
    }
    TPendingAttendance* PendingAtt(int i) const
    {
        // The cast is unchecked and the index is passed straight on, so tests assert the count of
        // the list before they reach for an item.
        return static_cast<TPendingAttendance*>(Bill->PendingAtts()->GetItem(i));
    }
    TPendingDisbursement* PendingDisb(int i) const
    {
        return static_cast<TPendingDisbursement*>(Bill->PendingDisbs()->GetItem(i));
    }
    TPart* PartAt(int i) const { return static_cast<TPart*>(Bill->Parts()->GetItem(i)); }

    TTestKarvell App;
    TScriptedPrompt Prompt;
    TRecordingImportUI Windows;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    TBill* Bill = nullptr;
    QTemporaryDir Dir;
    int Files = 0;
    // Collects the texts of every import in a test, in order. The summary of a run comes last,
    // which is why the tests look at last().
    QStringList Reports;
};

} // namespace

TEST_F(ImportRun, WorkDataBecomesPendingWorkInFileOrderWithTheLongSummary)
{
    Windows.PendingOpen = true;
    // An item that is there before the run shows two things: imported items are added after it,
    // and the current row does not move to them.
    Bill->PendingAtts()->Add(nullptr, -1);
    Bill->PendingAtts()->SetCurrentItemIndex(0);
    // The disbursement stands between the second and third attendance, so each kind must keep its
    // own order. The three times are written in three ways: hours and minutes with a sign, plain
    // minutes and decimal hours.
    const QString File = Write(WorkFile(
        Att("<Date>01/02/2024</Date><Description>Call</Description><Time>-1:30</Time><FeeEarner>Smith</FeeEarner>"
            "<Counsel>Jones</Counsel><Location>PW_TC</Location><Note>one</Note><NOTE>two</NOTE>")
        + Att("<Date>02/02/2024</Date><Description>Advice {\\field x}</Description><Time>90</Time><Counsel>Jones</Counsel>"
              "<PhaseCode>Pre-Trial Review</PhaseCode>" + Embedded + Embedded)
        + Disb("<InvoiceDate>05/02/2024</InvoiceDate><Description>Court fee</Description><Amount>250.00</Amount>"
               "<VAT>0</VAT><Location>MISC</Location><Counsel>Unassigned</Counsel>")
        + Att("<Date>03/02/2024</Date><Description>Letter</Description><Time>1.5</Time><FeeEarner>Smith</FeeEarner>"
              "<Party>Acme Ltd</Party>")));
    TCMSIO Importer;
    // Without a party called Acme Ltd in the bill, the third attendance can only get a party ID if
    // the run may make parties.
    Importer.SetCreateParties(true);
    ASSERT_TRUE(Import(Importer, File));

    // One item from before and three from the file make four. The two embedded disbursements are
    // not in the pending disbursement list; they stay with their attendance, so that list holds
    // one.
    ASSERT_EQ(Bill->PendingAtts()->Count(), 4) << "the item already pending stays first";
    ASSERT_EQ(Bill->PendingDisbs()->Count(), 1);
    EXPECT_EQ(Bill->PendingAtts()->CurrentItemIndex(), 0) << "the current row is kept";
    // Embedded disbursements are counted in the bracket and left out of the separate figure, hence
    // 2 and 1 and not 3.
    EXPECT_EQ(Reports.last(), QStringLiteral("3 Attendances (with 2 Embedded Disbursements) and 1 Disbursements "
                                             "input from file ") + File);

    TPendingAttendance* First = PendingAtt(1);
    EXPECT_EQ(First->Description(), QStringLiteral("Call"));
    // "-1:30" is 1 x 60 + 30 = 90 minutes. The minus sign does not reach the number; it is held in
    // NegativeTime.
    EXPECT_EQ(First->Time(), 90);
    EXPECT_TRUE(First->NegativeTime());
    EXPECT_EQ(First->FeeEarnerName(), QStringLiteral("Smith")) << "a fee earner and counsel: the fee earner";
    EXPECT_EQ(First->CounselAssignmentIndex(), -1);
    EXPECT_EQ(First->ProposedLocation(), dtPartyWorkStandardTCs);
    // The two notes are spelled Note and NOTE in the file, and both must arrive. Notes may be
    // null, so it is asserted before it is used.
    ASSERT_NE(First->Notes(), nullptr);
    EXPECT_EQ(First->Notes()->Count(), 2) << "\"Note\" in any case";

    TPendingAttendance* Second = PendingAtt(2);
    EXPECT_EQ(Second->WorkAssignmentIndex(), -1) << "counsel alone: no fee earner";
    EXPECT_EQ(Second->CounselName(), QStringLiteral("Jones"));
    // The file gives the phase by its name, "Pre-Trial Review", and the item holds the number 100.
    EXPECT_EQ(Second->ActualPhase(), 100);
    // The braces and the backslash word look like RTF markup. They must come through as typed and
    // not be read as formatting.
    EXPECT_EQ(Second->Description(), QStringLiteral("Advice {\\field x}")) << "imported text stays plain text";
    EXPECT_EQ(Second->OriginalImportDescription(), Second->Description()) << "the imported text is kept";
    ASSERT_EQ(Second->Disbursements()->Count(), 2);
    EXPECT_EQ(static_cast<TDisbursement*>(Second->Disbursements()->GetItem(0))->ActualPhase(), 100)
        << "an embedded disbursement without a phase takes its attendance's";

    // "1.5" has a decimal point and is read as hours, 1.5 x 60 = 90, whereas the bare "90" of the
    // second item is minutes.
    EXPECT_EQ(PendingAtt(3)->Time(), 90) << "decimal hours";
    EXPECT_NE(PendingAtt(3)->ProposedPartyID(), 0);
    EXPECT_EQ(Bill->GetPartyIDFromDesc(QStringLiteral("Acme Ltd")), PendingAtt(3)->ProposedPartyID())
        << "the party is made";

    EXPECT_EQ(PendingDisb(0)->ProposedLocation(), dtMiscDisbs);
    EXPECT_EQ(PendingDisb(0)->CounselAssignmentIndex(), -1) << "\"Unassigned\" names no counsel";
    // The file mixes time notations, and the warning must come once for the run and not once for
    // each item.
    EXPECT_EQ(Prompt.Messages.filter(QStringLiteral("Multiple time formats")).size(), 1) << "warned once a run";

    // The whole list is compared, so one more window, or another order, fails the test. Both
    // windows are asked to close before the work is brought in, and the pending window is shown
    // last.
    EXPECT_EQ(Windows.Calls, (QStringList{QStringLiteral("close pending"), QStringLiteral("close parties"),
                                          QStringLiteral("pending")}));
    EXPECT_FALSE(WorkUI->CMSImportInProgress());
}

TEST_F(ImportRun, TranslatedCSVGivesTheShortSummaryAndDisbursementsOnlyShowTheirGrid)
{
    {
        TCMSIO Importer;
        // The first line carries the version and each later line is one attendance. In the first
        // record the fifth field, 90, becomes the time and the last, Smith, the fee earner.
        const QString File = Write("V2.3\nA,01/02/2024,Call,Called client,90,,Smith\n"
                                   "A,02/02/2024,Call,Called again,6,,Smith\n",
                                   ".csv");
        ASSERT_TRUE(Import(Importer, File));
        // With no embedded disbursements the bracket is left out altogether. The zero count of
        // disbursements is still written.
        EXPECT_EQ(Reports.last(), QStringLiteral("2 Attendances and 0 Disbursements input from file ") + File);
        ASSERT_EQ(Bill->PendingAtts()->Count(), 2);
        EXPECT_EQ(PendingAtt(0)->Time(), 90);
        EXPECT_EQ(PendingAtt(1)->FeeEarnerName(), QStringLiteral("Smith"));
        EXPECT_EQ(Windows.Calls.last(), QStringLiteral("pending"));
    }
    {
        TCMSIO Importer;
        // The bill still holds the two attendances of the first block. The disbursement grid is
        // chosen all the same, so the choice follows from what this file brought and not from what
        // is pending.
        const QString File = Write(WorkFile(Disb("<InvoiceDate>05/02/2024</InvoiceDate><Description>Fee</Description>"
                                                 "<Amount>10.00</Amount>")));
        ASSERT_TRUE(Import(Importer, File));
        EXPECT_EQ(Windows.Calls.last(), QStringLiteral("pending disbursements"));
        EXPECT_EQ(Bill->PendingDisbs()->Count(), 1);
    }
}

TEST_F(ImportRun, CancellingTransfersNothingKeepsTheEntryAndWhatWasMade)
{
    Windows.PendingOpen = true;
    // The first attendance names a fee earner the bill does not have, so something has already
    // been made in the bill by the time the run is cancelled.
    const QString File = Write(WorkFile(Att("<Date>01/02/2024</Date><Description>Call</Description><Time>6</Time>"
                                            "<FeeEarner>New Person</FeeEarner>")
                                        + Att("<Date>01/02/2024</Date><Description>Call</Description><Time>6</Time>")));
    TCMSIO Importer;
    ASSERT_TRUE(Importer.SetInputFileName(File));
    ASSERT_TRUE(Importer.ValidateFile());
    // Refuses at the very first report. The text is still kept, so that the closing message can be
    // checked afterwards.
    Importer.SetOnProgress([this](const QString& Text) {
        Reports << Text;
        return false;
    });
    // Taken before the run, because the check below is about the difference the run makes.
    const int Earners = Bill->FeeEarners()->Count();
    EXPECT_FALSE(Importer.ImportToPending());
    // Built items reach the pending list only when the run completes, so a cancelled run leaves
    // the list empty even though a fee earner was made on the way.
    EXPECT_EQ(Bill->PendingAtts()->Count(), 0);
    EXPECT_EQ(Reports.last(), QStringLiteral("The import was cancelled"));
    EXPECT_EQ(kr::UserEdits().Count(), 1) << "the entry stays recorded";
    EXPECT_EQ(Bill->FeeEarners()->Count(), Earners + 1) << "the fee earner made before the cancel stays";
    EXPECT_EQ(Windows.Calls.last(), QStringLiteral("pending")) << "the window that was open is reopened";
}

TEST_F(ImportRun, ABuilderThatThrowsLeavesTheFlagClearAndReportsTheSummary)
{
    Windows.PartiesOpen = true;
    const QString File = Write(WorkFile(Att("<Date>01/02/2024</Date><Description>Call</Description><Time>6</Time>")));
    TCMSIO Importer;
    ASSERT_TRUE(Importer.SetInputFileName(File));
    ASSERT_TRUE(Importer.ValidateFile());
    Importer.SetOnProgress([this](const QString& Text) {
        Reports << Text;
        return true;
    });
    // The hook lets a test fail the run from inside the building step. The progress callback
    // answers true, so the exception is the only thing that stops this run.
    Importer.SetBuildHook([] { throw std::runtime_error("builder failed"); });
    // The exception must reach the caller as it is. Turning it into a false result would make it
    // look like a cancel by the user.
    EXPECT_THROW(Importer.ImportToPending(), std::runtime_error);
    // Two separate flags mark a running import, one in the work hub and one in the user interface.
    // Both must be cleared on the way out of an exception, not only on a normal return.
    EXPECT_FALSE(WorkUI->CMSImportInProgress());
    EXPECT_FALSE(UI->GetImportInProgress());
    // The closing report is made even when the run ends by an exception, with the same text as for
    // a cancel.
    EXPECT_EQ(Reports.last(), QStringLiteral("The import was cancelled"));
    EXPECT_EQ(Bill->PendingAtts()->Count(), 0);
}

TEST_F(ImportRun, TheEntryUndoesTheRunToTheBodyBefore)
{
    // The written form of the whole bill is the measure here, so a leftover anywhere in the body
    // shows up, not only in the pending lists.
    const QByteArray Before = kr::test::WriteBody(*Bill);
    // The file makes a fee earner and a party besides the pending items, so undo has to take back
    // what was made along the way too.
    const QString File = Write(WorkFile(
        Att("<Date>01/02/2024</Date><Description>Call</Description><Time>6</Time><FeeEarner>Smith</FeeEarner>"
            "<Party>Acme Ltd</Party>" + Embedded)
        + Disb("<InvoiceDate>05/02/2024</InvoiceDate><Description>Fee</Description><Amount>10.00</Amount>")));
    TCMSIO Importer;
    Importer.SetCreateParties(true);
    ASSERT_TRUE(Import(Importer, File));
    // The whole run is one journal entry, however many items, parties and fee earners it made.
    ASSERT_EQ(kr::UserEdits().Count(), 1);
    EXPECT_EQ(kr::UserEditAt(0)->NewValue(), QStringLiteral("SaveAll"));
    // Proves that the run changed the body. Without this the comparison after the undo would also
    // pass for an import that did nothing.
    EXPECT_NE(kr::test::WriteBody(*Bill), Before);
    // Steps back until nothing is left to undo, so the test does not depend on how many steps one
    // entry takes.
    while (UndoUI->UndoNext()) {
    }
    // The bill is asked from Cur again and not taken from the Bill pointer, so the check does not
    // rely on undo keeping the same bill object.
    EXPECT_EQ(kr::test::WriteBody(*Cur.Bill()), Before);
}

TEST_F(ImportRun, PartsAreProposedByDateAndNoneOutsideThem)
{
    PartAt(0)->SetDescription(QStringLiteral("Early"));
    auto* Late = static_cast<TPart*>(Bill->Parts()->Add(nullptr, -1));
    Late->SetDescription(QStringLiteral("Late"));
    // Part ranges: the first to the end of 2023, the second from 2024.
    PartAt(0)->Options()->StartDate()->SetDateStr(QStringLiteral("01/01/2020"));
    // The first range ends the day before the second begins, so no date lies in both and each
    // proposal has one possible answer.
    PartAt(0)->Options()->EndDate()->SetDateStr(QStringLiteral("31/12/2023"));
    Late->Options()->StartDate()->SetDateStr(QStringLiteral("01/01/2024"));
    Late->Options()->EndDate()->SetDateStr(QStringLiteral("31/12/2024"));
    // One date falls in each part and two fall in 2030, after both. The last item also names the
    // part Late, to show that its date decides and the name does not.
    const QString File = Write(WorkFile(
        Att("<Date>01/06/2023</Date><Description>Call</Description><Time>6</Time>")
        + Att("<Date>01/06/2024</Date><Description>Call</Description><Time>6</Time>")
        + Att("<Date>01/06/2030</Date><Description>Call</Description><Time>6</Time>")
        + Att("<Date>01/06/2030</Date><Description>Named</Description><Time>6</Time><Part>Late</Part>")));
    TCMSIO Importer;
    Importer.SetAssignToParts(true);
    ASSERT_TRUE(Import(Importer, File));
    ASSERT_EQ(Bill->PendingAtts()->Count(), 4);
    // Part IDs are compared through int32_t because the proposed ID is held against zero for none,
    // and krID is converted to the same type.
    EXPECT_EQ(PendingAtt(0)->ProposedPartID(), int32_t(PartAt(0)->krID()));
    EXPECT_EQ(PendingAtt(1)->ProposedPartID(), int32_t(Late->krID()));
    EXPECT_EQ(PendingAtt(2)->ProposedPartID(), 0) << "outside every part: none";
    EXPECT_EQ(PendingAtt(3)->ProposedPartID(), 0) << "a named part counts only with the option";
}

TEST_F(ImportRun, ProceduralStepsFromCSVAndWorkbook)
{
    {
        TCMSIO Importer;
        // The second argument asks for procedural steps and not for work data; these runs go
        // straight to the import without ValidateFile. Of the five lines the heading and the empty
        // one give no step, which leaves three.
        ASSERT_TRUE(Importer.SetInputFileName(Write("Date,Description\n01/02/2024,Claim issued\n,\n"
                                                    "03/02/2024,Defence filed\n04/02/2024,Directions\n",
                                                    ".csv"),
                                              true));
        Importer.SetOnProgress([this](const QString& Text) {
            Reports << Text;
            return true;
        });
        EXPECT_TRUE(Importer.ImportToPending());
        EXPECT_EQ(Reports.last(), QStringLiteral("3 procedural steps imported."));
        ASSERT_EQ(PartAt(0)->ProceduralSteps()->Count(), 3);
        // Index 1 is the step after the empty line, so that line leaves no gap in the list.
        EXPECT_EQ(static_cast<TProceduralStep*>(PartAt(0)->ProceduralSteps()->GetItem(1))->Description(),
                  QStringLiteral("Defence filed"));
    }
    {
        const QString Xlsx = Dir.filePath(QStringLiteral("steps.xlsx"));
        kr::TWorkbook Book;
        kr::TWorksheet& s = Book.Sheet(1);
        // The workbook has no heading row, so its first row must already count as a step. The date
        // is stored as text here and not as a date serial.
        kr::TWorksheet::StoreValue(s.CellAt(1, 1), kr::TXLValue(QStringLiteral("05/02/2024")));
        kr::TWorksheet::StoreValue(s.CellAt(1, 2), kr::TXLValue(QStringLiteral("Hearing")));
        Book.SaveXLSX(Xlsx);
        TCMSIO Importer;
        ASSERT_TRUE(Importer.SetInputFileName(Xlsx, true));
        Importer.SetOnProgress([this](const QString& Text) {
            Reports << Text;
            return true;
        });
        EXPECT_TRUE(Importer.ImportToPending());
        // One step gives the singular "step", where the CSV file above gave "steps".
        EXPECT_EQ(Reports.last(), QStringLiteral("1 procedural step imported."));
        // Three steps from the CSV file and one from the workbook make four: a second import adds
        // to the part's steps and does not replace them.
        EXPECT_EQ(PartAt(0)->ProceduralSteps()->Count(), 4);
    }
}

TEST_F(ImportRun, ACancelledStepImportSaysHowManyStepsStay)
{
    TCMSIO Importer;
    ASSERT_TRUE(Importer.SetInputFileName(
        Write("01/02/2024,One\n02/02/2024,Two\n03/02/2024,Three\n04/02/2024,Four\n", ".csv"), true));
    // The clock moves a second an item, so every item reports.
    double Now = 45000;
    // The clock counts in days, so 1 / 86400 is one second. Each reading moves it on, which makes
    // progress reports independent of how fast the test runs.
    Importer.SetClock([&Now] { return Now += 1.0 / 86400; });
    int Items = 0;
    Importer.SetOnProgress([&](const QString& Text) {
        Reports << Text;
        // Only texts that begin with "Processed" are counted. The first and second give 1 < 3 and
        // 2 < 3 and go on; the third gives 3 < 3, which is false, and cancels. Other texts always
        // let the run continue.
        return Text.startsWith(u"Processed") ? ++Items < 3 : true;
    });
    // A cancelled step import still answers true, unlike a cancelled work import, because the
    // steps read so far stay in the bill.
    EXPECT_TRUE(Importer.ImportToPending());
    // The third step is already in the part when its report is refused, so three stay and the
    // fourth row is not reached.
    EXPECT_EQ(PartAt(0)->ProceduralSteps()->Count(), 3);
    EXPECT_EQ(Reports.last(), QStringLiteral("The import was cancelled after 3 procedural steps; they remain in the bill."));
}

// The current bill, as the program's hub answers it to the grades' budget
// rates.
class TCurrentBillWorkUI final : public TWorkUIService
{
public:
    // Takes the place of the work hub while it lives. It is a local of the test, so the previous
    // hub is back before the fixture's TearDown runs.
    TCurrentBillWorkUI() { FPrevious = InstallWorkUIService(this); }
    ~TCurrentBillWorkUI() override { InstallWorkUIService(FPrevious); }
    TKRWork* CurrentBill() const override { return Current->Bill(); }

private:
    TWorkUIService* FPrevious = nullptr;
};

TEST_F(ImportRun, TheBudgetingEditionImportsIntoANewCurrentPart)
{
    // Must be in place before the import, because the budget rates of the categories made by the
    // run look up the current bill through the hub.
    TCurrentBillWorkUI BillUI;
    App.SetBudgetEdition(true);
    // Only the first attendance gives a category and a rate. The second names the same fee earner
    // without them and must not lead to a second category.
    const QString File = Write(WorkFile(
        Att("<Date>01/02/2024</Date><Description>Call</Description><Time>6</Time><FeeEarner>Smith</FeeEarner>"
            "<Category>Partner</Category><HourlyRate>200</HourlyRate>")
        + Att("<Date>02/02/2024</Date><Description>Letter</Description><Time>12</Time><FeeEarner>Smith</FeeEarner>")
        + Disb("<InvoiceDate>05/02/2024</InvoiceDate><Description>Fee</Description><Amount>10.00</Amount>")));
    TCMSIO Importer;
    Importer.SetCreateCategoriesAndRates(true);
    ASSERT_TRUE(Import(Importer, File));
    ASSERT_EQ(Bill->Categories()->Count(), 1);
    auto* Partner = static_cast<TCategory*>(Bill->Categories()->GetItem(0));
    EXPECT_EQ(Partner->Description(), QStringLiteral("Partner"));
    EXPECT_EQ(Partner->BudgetRatesStr(), QStringLiteral("200.00")) << "the grade's budget rate";
    ASSERT_EQ(Bill->Parts()->Count(), 2);
    TPart* Imported = PartAt(1);
    // Only the beginning of the name is fixed; the rest is left open so that the test does not
    // depend on it.
    EXPECT_TRUE(Imported->Description().startsWith(u"Imported ")) << Imported->Description().toStdString();
    EXPECT_EQ(Cur.Part(), Imported) << "the new part is current";
    // In this edition the items go straight into the new part, attendances as documents and
    // disbursements as miscellaneous ones. That is why the pending list stays empty.
    EXPECT_EQ(Imported->Documents()->Count(), 2);
    EXPECT_EQ(Imported->MiscDisbs()->Count(), 1);
    EXPECT_EQ(Bill->PendingAtts()->Count(), 0);
    EXPECT_EQ(kr::UserEdits().Count(), 1);
    // The filter matches substrings, so for "disbursements" it would also find "pending
    // disbursements". A count of one therefore shows that the pending grid was not opened as well.
    EXPECT_EQ(Windows.Calls.filter(QStringLiteral("documents")).size(), 1);
    EXPECT_EQ(Windows.Calls.filter(QStringLiteral("disbursements")).size(), 1);

    // A run that brings nothing in still makes its part.
    TCMSIO Cancelled;
    ASSERT_TRUE(Cancelled.SetInputFileName(File));
    ASSERT_TRUE(Cancelled.ValidateFile());
    Cancelled.SetOnProgress([](const QString&) { return false; });
    EXPECT_FALSE(Cancelled.ImportToPending());
    // The fixture's part, the part of the first run and the part of the cancelled run make three.
    // The last one stays empty.
    ASSERT_EQ(Bill->Parts()->Count(), 3);
    EXPECT_EQ(PartAt(2)->Documents()->Count(), 0);
}

TEST_F(ImportRun, PhasesTimesAndTheIllegalTimeQuestion)
{
    // Three of the four times cannot be read, each in its own way or place, so a question asked
    // for every bad time would appear more than once. The phases come both as short words and as
    // names.
    const QString File = Write(WorkFile(
        Att("<Date>01/02/2024</Date><Description>A</Description><Time>abc</Time><Phase>COND</Phase>")
        + Att("<Date>01/02/2024</Date><Description>B</Description><Time>1:75</Time><PhaseCode>Appeal hearing</PhaseCode>")
        + Att("<Date>01/02/2024</Date><Description>C</Description><Time>x</Time><PhaseCode>PREACT</PhaseCode>")
        + Att("<Date>01/02/2024</Date><Description>D</Description><Time>6</Time><Phase>trial</Phase>")));
    // Holds a single answer, which is enough because No also settles the later bad times.
    Prompt.Script({TPromptAnswer::No});
    TCMSIO Importer;
    // Lets the run make a phase for a name it does not know. Items 0 and 1 depend on this option.
    Importer.SetCreateContingentPhase(true);
    // The schema leaves time texts to the reader: the tree is taken as read.
    ASSERT_TRUE(Import(Importer, File));
    ASSERT_EQ(Bill->PendingAtts()->Count(), 4);
    EXPECT_EQ(Prompt.Questions.size(), 1) << "No stops the question for the rest of the run";
    EXPECT_TRUE(Prompt.Questions.value(0).startsWith(u"Illegal Time Value: \"abc\" set to zero"));
    EXPECT_EQ(PendingAtt(0)->Time(), 0);
    // "1:75" has the form of hours and minutes, but 75 is not below 60, so the whole text is
    // refused and nothing is carried over into hours.
    EXPECT_EQ(PendingAtt(1)->Time(), 0) << "minutes of 60 and more are no time";
    // Contingent phases are numbered from 1000 upwards, apart from the fixed phases such as 20 and
    // 120. Only the lower bound is checked, not which number was given out.
    EXPECT_GE(PendingAtt(0)->ActualPhase(), 1000) << "COND without a name: the phase of no name, which may be made";
    EXPECT_GE(PendingAtt(1)->ActualPhase(), 1000) << "an unknown name makes a contingent phase";
    EXPECT_EQ(PendingAtt(2)->ActualPhase(), 20);
    EXPECT_EQ(PendingAtt(3)->ActualPhase(), 120) << "the 2.0 phase word in any case";
}

TEST(ImportRules, LetterCodesPhaseWordsAndNames)
{
    // In is what the file may hold, Out what it must become, and Form whether the text is a code
    // of the wanted letter at all.
    struct Code
    {
        char16_t Letter;
        const char16_t* In;
        const char16_t* Out;
        bool Form;
    };
    // T drops leading zeros, so " t05 " becomes "T5", while C is padded to two digits, so "c5"
    // becomes "C05". Number 0 is no code, and "JC10" is refused for T. A refused text is left as
    // it was.
    const Code Codes[] = {
        {u'T', u" t05 ", u"T5", true},   {u'C', u"c5", u"C05", true},  {u'D', u"D12", u"D12", true},
        {u'A', u"A0", u"A0", false},     {u'T', u"JC10", u"JC10", false}, {u'P', u"p3", u"P3", true},
    };
    for (const Code& c : Codes) {
        QString Text = QString::fromUtf16(c.In);
        // The function rewrites Text in place, so it has to run before Text is compared with Out.
        EXPECT_EQ(TCMSIO::NormaliseLetterCode(QChar(c.Letter), Text), c.Form) << Text.toStdString();
        EXPECT_EQ(Text, QString::fromUtf16(c.Out));
    }
    EXPECT_EQ(TCMSIO::CMSPhaseCode(QStringLiteral("preact")), 20);
    EXPECT_EQ(TCMSIO::CMSPhaseCode(QStringLiteral("ADRSET")), 130);
    // "Appeal" is not one of the fixed phase words, so the answer is -1 and not a nearby phase.
    EXPECT_EQ(TCMSIO::CMSPhaseCode(QStringLiteral("Appeal")), -1);
    EXPECT_TRUE(TCMSIO::PhaseNameMatches(QStringLiteral("issue statements of case"),
                                         QStringLiteral("Issue/Statements of Case")));
    // One side of the slash is enough for a match. The next check shows the limit: "Trial" is only
    // the beginning of "Trial Preparation", with no slash between, and does not match.
    EXPECT_TRUE(TCMSIO::PhaseNameMatches(QStringLiteral("Issue"), QStringLiteral("Issue/Statements of Case")));
    EXPECT_FALSE(TCMSIO::PhaseNameMatches(QStringLiteral("Trial"), QStringLiteral("Trial Preparation")));
    TCMSIO Importer;
    EXPECT_EQ(Importer.GuessPhaseFromText(QStringLiteral("Pre-Action")), 20);
    // The text need not be the exact phase name: "Interim hearing" and "budgeting work" are longer
    // or other wordings and still find a phase. A text with nothing to go on gives -1.
    EXPECT_EQ(Importer.GuessPhaseFromText(QStringLiteral("Interim hearing")), 95);
    EXPECT_EQ(Importer.GuessPhaseFromText(QStringLiteral("budgeting work")), 15);
    EXPECT_EQ(Importer.GuessPhaseFromText(QStringLiteral("Nothing like a phase")), -1);
}

namespace {

// A bill's fee earners, categories and the first part's preparation rates.
class ImportedFeeEarners : public ImportRun
{
public:
    // Rates are held by the part and not by the category, in a list whose index is the category's.
    // The category must be in the bill first, so that it has an index under which to set the rate.
    TCategory* AddCategory(const char* Name, const char* Rate)
    {
        auto* C = static_cast<TCategory*>(Bill->Categories()->Add(nullptr, -1));
        C->SetDescription(QString::fromLatin1(Name));
        SetRate(Bill->Categories()->IndexOf(C), Rate);
        return C;
    }
    TFeeEarner* AddFeeEarner(const char* Name, const char* Category)
    {
        auto* FE = static_cast<TFeeEarner*>(Bill->FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(QString::fromLatin1(Name));
        FE->SetCategoryName(QString::fromLatin1(Category));
        return FE;
    }
    TRatesClass* RatesAt(int Category) const
    {
        // Relies on the first part having a rates row for every category of the bill, in the same
        // order. The index is not checked here.
        return static_cast<TRatesClass*>(PartAt(0)->Rates()->GetItem(Category));
    }
    void SetRate(int Category, const char* Rate) { RatesAt(Category)->Preparation()->SetAmountStr(QString::fromLatin1(Rate)); }
    // Goes from the fee earner to the category index to the rates row, so it may be used only for
    // a fee earner who has a category.
    QString RateOf(const TFeeEarner* FE) const { return RatesAt(FE->CategoryIndex())->Preparation()->AmountStr(); }
    // Calls the rule directly, without a file, always for the first part. An empty name or
    // category stands for a field the file does not give, and "0" for no rate.
    TFeeEarner* Resolve(const char* Name, const char* Category, const char* Rate)
    {
        Currency r;
        EXPECT_TRUE(TryStrToMoney(QString::fromLatin1(Rate), r));
        return TCMSIO::ResolveImportedFeeEarner(Bill, PartAt(0), QString(), QString::fromLatin1(Name),
                                                QString::fromLatin1(Category), r);
    }
};

} // namespace

TEST_F(ImportedFeeEarners, AGradeAloneMakesTheImportedFeeEarner)
{
    // A rate alone is not enough to identify anybody, so nothing is made and null comes back.
    EXPECT_EQ(Resolve("", "", "200"), nullptr) << "neither name nor grade: no fee earner";

    AddCategory("Partner", "200");
    TFeeEarner* Same = Resolve("", "Partner", "200");
    ASSERT_NE(Same, nullptr);
    EXPECT_EQ(Same->Description(), QStringLiteral("Imported Fee Earner"));
    EXPECT_EQ(Same->CategoryName(), QStringLiteral("Partner")) << "the category at that rate is taken";
}

TEST_F(ImportedFeeEarners, AGradeAtAnotherRateGetsANumberedCategory)
{
    AddCategory("Partner", "150");
    // "Partner" exists at 150 and the file says 200. Changing the rate would alter work already
    // priced with it, so the grade gets a second category, "Partner 2", at 200.
    TFeeEarner* FE = Resolve("", "Partner", "200");
    ASSERT_NE(FE, nullptr);
    EXPECT_EQ(FE->CategoryName(), QStringLiteral("Partner 2"));
    EXPECT_EQ(RateOf(FE), QStringLiteral("200.00"));
    EXPECT_EQ(RatesAt(0)->Preparation()->AmountStr(), QStringLiteral("150.00")) << "the other category keeps its rate";
}

TEST_F(ImportedFeeEarners, AGradeThatDoesNotExistIsMade)
{
    TFeeEarner* FE = Resolve("", "Partner", "200");
    ASSERT_NE(FE, nullptr);
    EXPECT_EQ(FE->CategoryName(), QStringLiteral("Partner"));
    EXPECT_EQ(RateOf(FE), QStringLiteral("200.00"));
}

TEST_F(ImportedFeeEarners, NamesakesAreNumberedWhereTheRatesDiffer)
{
    AddCategory("Partner", "200");
    TFeeEarner* Smith = AddFeeEarner("Smith", "Partner");
    EXPECT_EQ(Resolve("Smith", "Partner", "200"), Smith);
    EXPECT_EQ(Resolve("Smith", "Partner", "0"), Smith) << "no rate: the fee earner as he is";
    // Smith is at 200 and the file says 250, so he is not the same fee earner. Both a numbered
    // namesake and a numbered category are made: "Smith 2" in "Partner 2".
    TFeeEarner* Second = Resolve("Smith", "Partner", "250");
    ASSERT_NE(Second, nullptr);
    EXPECT_EQ(Second->Description(), QStringLiteral("Smith 2"));
    EXPECT_EQ(Second->CategoryName(), QStringLiteral("Partner 2"));
    EXPECT_EQ(RateOf(Second), QStringLiteral("250.00"));
    EXPECT_EQ(RateOf(Smith), QStringLiteral("200.00"));
    // Asking again must give the same object back. Otherwise every further item at 250 would add
    // another Smith.
    EXPECT_EQ(Resolve("Smith", "Partner", "250"), Second) << "the namesake is found again";

    // Smith is at 200 and Smith 2 at 250, so an item with neither grade nor rate fits neither of
    // them. It gets a third namesake, who has no category at all.
    TFeeEarner* Third = Resolve("Smith", "", "0");
    ASSERT_NE(Third, nullptr);
    EXPECT_EQ(Third->Description(), QStringLiteral("Smith 3")) << "no grade and no rate where each has a rate";
    EXPECT_EQ(Third->Category(), nullptr);
}

TEST_F(ImportedFeeEarners, NumberedCategoriesFitTheirGrade)
{
    AddCategory("Partner", "100");
    // Fits says whether a fee earner in that category counts as being in the grade Partner. A
    // number from 1 up after the name is expected to fit in principle, a longer word or a zero is
    // not, and letter case makes no difference.
    const struct
    {
        const char* Category;
        bool Fits;
    } Cases[] = {{"Partner 2", true}, {"Partners", false}, {"Partner 0", false}, {"partner", true}};
    for (const auto& c : Cases) {
        // Removes the Jones of the previous case, who could otherwise be found instead of the new
        // one. The categories are not cleared and pile up from case to case.
        Bill->FeeEarners()->Clear();
        AddCategory(c.Category, "200");
        TFeeEarner* FE = AddFeeEarner("Jones", c.Category);
        TFeeEarner* Got = Resolve("Jones", "Partner", "200");
        ASSERT_NE(Got, nullptr) << c.Category;
        // Compares the objects themselves: the same pointer means that the existing Jones was
        // taken, another one that a namesake was made.
        EXPECT_EQ(Got == FE, c.Fits) << c.Category;
    }
}

TEST_F(ImportedFeeEarners, AFileDatedOutsideEveryPartChangesNoRates)
{
    AddCategory("Partner", "200");
    AddFeeEarner("Smith", "Partner");
    PartAt(0)->Options()->StartDate()->SetDateStr(QStringLiteral("01/01/2020"));
    PartAt(0)->Options()->EndDate()->SetDateStr(QStringLiteral("31/12/2020"));
    // The date lies ten years after the part's range and the rate differs from the category's 200.
    // With no part to belong to, the rate of 350 must be ignored and not written to the first
    // part.
    const QString File = Write(WorkFile(Att("<Date>01/06/2030</Date><Description>Call</Description><Time>6</Time>"
                                            "<FeeEarner>Smith</FeeEarner><Category>Partner</Category>"
                                            "<HourlyRate>350</HourlyRate>")));
    TCMSIO Importer;
    Importer.SetAssignToParts(true);
    Importer.SetCreateCategoriesAndRates(true);
    ASSERT_TRUE(Import(Importer, File));
    EXPECT_EQ(RatesAt(0)->Preparation()->AmountStr(), QStringLiteral("200.00"));
    EXPECT_EQ(PendingAtt(0)->FeeEarnerName(), QStringLiteral("Smith")) << "assigned by name";
    // No namesake is made either, although 350 differs from 200. Only a rate that belongs to a
    // part can tell two fee earners apart.
    EXPECT_EQ(Bill->FeeEarners()->Count(), 1);

    // Inside the part the rate makes a namesake.
    const QString Inside = Write(WorkFile(Att("<Date>01/06/2020</Date><Description>Call</Description><Time>6</Time>"
                                              "<FeeEarner>Smith</FeeEarner><Category>Partner</Category>"
                                              "<HourlyRate>350</HourlyRate>")));
    TCMSIO Again;
    Again.SetAssignToParts(true);
    Again.SetCreateCategoriesAndRates(true);
    ASSERT_TRUE(Import(Again, Inside));
    // Index 1, because the item of the first import is still pending at index 0. Here 350 is
    // compared with Smith's 200 and gives "Smith 2".
    EXPECT_EQ(PendingAtt(1)->FeeEarnerName(), QStringLiteral("Smith 2"));
}
