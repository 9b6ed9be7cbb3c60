// The importer's reading:
// - a work-data XML file of 100,000 items checked against its schema and
//   loaded into the tree (time, and the program's peak memory after it);
// - a version 2.3 CSV file of 100,000 rows translated into the tree, beside
//   a floor: reading the same file line by line and splitting at commas;
// - a worksheet of 100,000 cells in ten number formats read cell by cell as
//   the text each cell shows, beside reading the same cells' cached values
//   alone (the formats are parsed once per opening, not per cell);
// - the attendances of a generated version 2.3 work-data file (fee earners,
//   parties, codes, half with grades and rates to make) built and moved into
//   a bill's pending work, beside a floor: as many pending attendances made
//   with the same field values and appended to the pending list. At two
//   sizes, so that a lookup quadratic in the bill's size shows;
// - the same 100,000 attendances imported inside the import progress window
//   (offscreen), its handler showing each report and letting events run,
//   beside the run alone above. The window's start timer is not waited for:
//   the run it starts is what is timed.
#include "app/dataclasses.h"
#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/krlist.h"
#include "core/framework/krxml.h"
#include "core/model/party.h"
#include "core/framework/prompt.h"
#include "import/cmsio.h"
#include "import/excelfile.h"
#include "import/windows/importprogressform.h"
#include "windows/editors/editorsdataclasses.h"
#include "windows/editors/pendingwork.h"
#include "writers/workbook.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTextEdit>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int Items = 100000;

QString WriteFile(QTemporaryDir& Dir, const char* Name, const QByteArray& Bytes)
{
    const QString Path = Dir.filePath(QString::fromUtf8(Name));
    QFile F(Path);
    if (F.open(QIODevice::WriteOnly))
        F.write(Bytes);
    return Path;
}

double PeakMegabytes()
{
    rusage Usage = {};
    getrusage(RUSAGE_SELF, &Usage);
    return double(Usage.ru_maxrss) / 1024.0;
}

void AppSetUp()
{
    static int Argc = 1;
    static char Name[] = "bench_import_bench";
    static char* Argv[] = {Name, nullptr};
    // The progress window needs the widgets' application; no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication App(Argc, Argv);
}

void BM_WorkDataXML(benchmark::State& State)
{
    // The data folder with the schema is found from the program's folder.
    AppSetUp();
    QTemporaryDir Dir;
    QByteArray Xml = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<FilePackage PackageName=\"CMS File\">\n"
                     "<x:WorkBlock xmlns:x=\"http://www.karvell.co.uk/ImportSchema\">\n";
    for (int i = 0; i < Items; ++i)
        Xml += i % 4 == 3 ? QByteArray("<WorkItem><Disbursement><InvoiceDate>02/02/2024</InvoiceDate><Description>Fee ")
                                + QByteArray::number(i) + "</Description><Amount>10.00</Amount><VAT>2.00</VAT>"
                                  "<PhaseCode>JC00</PhaseCode></Disbursement></WorkItem>\n"
                          : QByteArray("<WorkItem><Attendance><Date>01/02/2024</Date><Description>Call ")
                                + QByteArray::number(i) + "</Description><Time>6</Time><FeeEarner>JS</FeeEarner>"
                                  "<HourlyRate>250</HourlyRate><Location>PW_TC</Location><PhaseCode>JC00</PhaseCode>"
                                  "<TaskCode>JC10</TaskCode><ActivityCode>A106</ActivityCode><Note>n</Note>"
                                  "</Attendance></WorkItem>\n";
    Xml += "</x:WorkBlock>\n</FilePackage>\n";
    const QString File = WriteFile(Dir, "work.xml", Xml);
    for (auto _ : State) {
        TCMSIO Importer;
        Importer.SetInputFileName(File);
        if (!Importer.ValidateFile())
            State.SkipWithError("the file was refused");
        benchmark::DoNotOptimize(Importer.XMLTree().Root());
    }
    State.counters["file_MB"] = double(Xml.size()) / (1024.0 * 1024.0);
    State.counters["peak_rss_MB"] = PeakMegabytes();
}
BENCHMARK(BM_WorkDataXML)->Unit(benchmark::kMillisecond)->Iterations(3);

QByteArray VersionCSV()
{
    QByteArray Csv = "V2.3\n";
    for (int i = 0; i < Items; ++i)
        Csv += i % 4 == 3 ? "D,02/02/2024,,Court fee " + QByteArray::number(i) + ",\"1,250.00\",0.00,MISC,,JC00,,,,,,,,Payee Ltd\n"
                          : "A,01/02/2024,Call,\"Called client, " + QByteArray::number(i)
                                + "\",90,,JS,Partner,250,PW_TC,Smith,JC00,JC10,A106,17,note one\n";
    return Csv;
}

void BM_TranslateCSV(benchmark::State& State)
{
    QTemporaryDir Dir;
    const QString File = WriteFile(Dir, "work.csv", VersionCSV());
    for (auto _ : State) {
        TCMSIO Importer;
        Importer.SetInputFileName(File);
        if (!Importer.ValidateFile())
            State.SkipWithError("the file was refused");
        benchmark::DoNotOptimize(Importer.XMLTree().Root());
    }
    State.SetItemsProcessed(State.iterations() * Items);
}
BENCHMARK(BM_TranslateCSV)->Unit(benchmark::kMillisecond);

// The floor: the same file read line by line and split at commas.
void BM_TranslateCSVFloor(benchmark::State& State)
{
    QTemporaryDir Dir;
    const QString File = WriteFile(Dir, "work.csv", VersionCSV());
    for (auto _ : State) {
        QFile F(File);
        F.open(QIODevice::ReadOnly);
        qsizetype Fields = 0;
        while (!F.atEnd()) {
            const QString Line = QString::fromUtf8(F.readLine());
            Fields += Line.split(u',').size();
        }
        benchmark::DoNotOptimize(Fields);
    }
    State.SetItemsProcessed(State.iterations() * Items);
}
BENCHMARK(BM_TranslateCSVFloor)->Unit(benchmark::kMillisecond);

constexpr int Rows = 10000;
constexpr int Columns = 10;

const char* const Formats[Columns] = {
    "", "0.00", "#,##0.00;(#,##0.00)", "0%", "dd/mm/yyyy", "[h]:mm", "h:mm:ss", "0.00E+00", "\"£\"#,##0", "@",
};

struct Fixture
{
    QTemporaryDir Dir;
    QString File;

    Fixture()
    {
        File = Dir.filePath(QStringLiteral("cells.xlsx"));
        kr::TWorkbook Book;
        kr::TWorksheet& s = Book.Sheet(1);
        for (int Col = 1; Col <= Columns; ++Col) {
            kr::TXLCellFormat f;
            f.NumberFormat = QString::fromUtf8(Formats[Col - 1]);
            const int Index = Book.FormatIndex(f);
            for (int Row = 1; Row <= Rows; ++Row) {
                kr::TXLCell& c = s.CellAt(Row, Col);
                const double v = Col == 5 ? 40000 + Row : Col == 6 || Col == 7 ? Row / 1440.0 : Row * 1.37 - 5000;
                kr::TWorksheet::StoreValue(c, Col == 10 ? kr::TXLValue(QStringLiteral("Text %1").arg(Row)) : kr::TXLValue(v));
                c.FormatIndex = Index;
            }
        }
        Book.SaveXLSX(File);
    }
};

Fixture& TheFixture()
{
    static Fixture f;
    return f;
}

void BM_CachedValues(benchmark::State& State)
{
    TExcelFile Xls;
    Xls.Open(TheFixture().File);
    for (auto _ : State) {
        double Sum = 0;
        qsizetype Chars = 0;
        for (int Row = 1; Row <= Rows; ++Row)
            for (int Col = 1; Col <= Columns; ++Col) {
                const kr::TXLValue v = Xls.CellValue(Row, Col);
                Sum += v.Number();
                Chars += v.Text().size();
            }
        benchmark::DoNotOptimize(Sum);
        benchmark::DoNotOptimize(Chars);
    }
    State.SetItemsProcessed(State.iterations() * Rows * Columns);
}
BENCHMARK(BM_CachedValues)->Unit(benchmark::kMillisecond);

void BM_CellTexts(benchmark::State& State)
{
    for (auto _ : State) {
        // A fresh opening each time, so each format is parsed again (once);
        // opening and freeing the workbook are outside the timing, as they
        // are for the cached values.
        State.PauseTiming();
        auto Xls = std::make_unique<TExcelFile>();
        Xls->Open(TheFixture().File);
        State.ResumeTiming();
        qsizetype Chars = 0;
        for (int Row = 1; Row <= Rows; ++Row)
            for (int Col = 1; Col <= Columns; ++Col)
                Chars += TCMSIO::GetFlexcelString(*Xls, Row, Col, false).size();
        benchmark::DoNotOptimize(Chars);
        State.PauseTiming();
        Xls.reset();
        State.ResumeTiming();
    }
    State.SetItemsProcessed(State.iterations() * Rows * Columns);
}
BENCHMARK(BM_CellTexts)->Unit(benchmark::kMillisecond);

// --- Built into pending work ------------------------------------------------

void RunSetUp()
{
    AppSetUp();
    static const bool Registered = [] {
        RegisterDataClasses();
        RegisterEditorsDataClasses();
        return true;
    }();
    (void)Registered;
}

const char* const FeeEarnerNames[] = {"Smith", "Jones", "Brown", "Taylor", "Wilson", "Davies", "Evans", "Thomas"};
const char* const PartyNames[] = {"Acme Ltd", "Bloggs and Co", "City Council", "Insurer plc", "Witness A", "Expert B"};

QByteArray PendingWorkXML(int Count)
{
    QByteArray Xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<FilePackage PackageName=\"CMS File\">\n"
                     "<x:WorkBlock xmlns:x=\"http://www.karvell.co.uk/ImportSchema\">\n";
    for (int i = 0; i < Count; ++i) {
        Xml += "<WorkItem><Attendance><Date>01/02/2024</Date><Description>Call " + QByteArray::number(i)
               + "</Description><Time>" + QByteArray::number(6 + i % 50) + "</Time><FeeEarner>"
               + FeeEarnerNames[i % std::size(FeeEarnerNames)] + "</FeeEarner><Party>" + PartyNames[i % std::size(PartyNames)]
               + "</Party><Location>PW_TC</Location><PhaseCode>JC00</PhaseCode><TaskCode>JC10</TaskCode>"
                 "<ActivityCode>A106</ActivityCode>";
        if (i % 2 == 0)
            Xml += "<Category>Grade " + QByteArray::number(i % 3) + "</Category><HourlyRate>" + QByteArray::number(150 + 50 * (i % 3))
                   + "</HourlyRate>";
        Xml += "<Note>n</Note></Attendance></WorkItem>\n";
    }
    Xml += "</x:WorkBlock>\n</FilePackage>\n";
    return Xml;
}

// A fresh case with one part and the parties the file names, and the
// importer set on the file as the wizard leaves it; false when the file is
// refused.
bool PrepareImport(TCurrent& Cur, TCMSIO& Importer, const QString& File)
{
    Cur.NewFile();
    Cur.Bill()->Parts()->Add(nullptr, -1);
    for (const char* Party : PartyNames)
        static_cast<TParty*>(Cur.Bill()->Parties()->Add(nullptr, -1))->SetDescription(QString::fromLatin1(Party));
    Importer.SetInputFileName(File);
    if (!Importer.ValidateFile())
        return false;
    Importer.SetCreateCategoriesAndRates(true);
    Importer.SetUseSpecPart(false);
    return true;
}

void BM_ImportToPending(benchmark::State& State)
{
    RunSetUp();
    const int Count = int(State.range(0));
    QTemporaryDir Dir;
    const QString File = WriteFile(Dir, "work.xml", PendingWorkXML(Count));
    TCurrent Cur;
    TCurrent* Previous = InstallCurrent(&Cur);
    for (auto _ : State) {
        State.PauseTiming();
        TCMSIO Importer;
        if (!PrepareImport(Cur, Importer, File)) {
            State.SkipWithError("the file was refused");
            break;
        }
        State.ResumeTiming();
        if (!Importer.ImportToPending())
            State.SkipWithError("the import failed");
        benchmark::DoNotOptimize(Cur.Bill()->PendingAtts()->Count());
    }
    InstallCurrent(Previous);
    State.SetItemsProcessed(State.iterations() * Count);
    State.counters["peak_rss_MB"] = PeakMegabytes();
    State.SetComplexityN(Count);
}
BENCHMARK(BM_ImportToPending)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2)->Complexity();

// The floor: the same attendances made and appended directly.
void BM_ImportToPendingFloor(benchmark::State& State)
{
    RunSetUp();
    const int Count = int(State.range(0));
    TCurrent Cur;
    TCurrent* Previous = InstallCurrent(&Cur);
    for (auto _ : State) {
        State.PauseTiming();
        Cur.NewFile();
        TBill* Bill = Cur.Bill();
        Bill->Parts()->Add(nullptr, -1);
        State.ResumeTiming();
        for (int i = 0; i < Count; ++i) {
            auto* A = static_cast<TPendingAttendance*>(Bill->PendingAtts()->Add(nullptr, -1));
            A->SetDate(QStringLiteral("01/02/2024"));
            A->SetDescription(QStringLiteral("Call ") + QString::number(i));
            A->SetTime(6 + i % 50);
            A->SetProposedLocation(dtPartyWorkStandardTCs);
            A->SetTaskCode(QStringLiteral("JC10"));
            A->SetActivityCode(QStringLiteral("A106"));
        }
        benchmark::DoNotOptimize(Bill->PendingAtts()->Count());
    }
    InstallCurrent(Previous);
    State.SetItemsProcessed(State.iterations() * Count);
    State.SetComplexityN(Count);
}
BENCHMARK(BM_ImportToPendingFloor)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2)->Complexity();

// The same run inside the progress window.
void BM_ImportThroughProgressWindow(benchmark::State& State)
{
    RunSetUp();
    const int Count = int(State.range(0));
    QTemporaryDir Dir;
    const QString File = WriteFile(Dir, "work.xml", PendingWorkXML(Count));
    TCurrent Cur;
    TCurrent* Previous = InstallCurrent(&Cur);
    int Shown = 0;
    for (auto _ : State) {
        State.PauseTiming();
        TCMSIO Importer;
        if (!PrepareImport(Cur, Importer, File)) {
            State.SkipWithError("the file was refused");
            break;
        }
        TImportProgress Window;
        Window.FCMSIO = &Importer;
        Window.show();
        State.ResumeTiming();
        Window.StartTimerTimer();
        State.PauseTiming();
        if (!Window.Finished() || Cur.Bill()->PendingAtts()->Count() != Count)
            State.SkipWithError("the import failed");
        Shown += Window.Memo1()->toPlainText().isEmpty() ? 0 : 1;
        State.ResumeTiming();
    }
    InstallCurrent(Previous);
    State.SetItemsProcessed(State.iterations() * Count);
    State.counters["reports_shown"] = Shown;
}
BENCHMARK(BM_ImportThroughProgressWindow)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
