// The disbursement report over a generated 100,000-item case file: its
// schedules filled and calculated once, then the RTF report and the
// workbook written and saved, each beside a plain table of the same lines
// written straight through the same writer (the RTF writer's rows, a plain
// workbook of the same cells). The goal: each at most three times its
// plain table.
#include "bench/support/benchcase.h"
#include "bench/support/bigbill.h"
#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/model/casedetails.h"
#include "export/billmodel/ebilltemplates.h"
#include "export/options/exportoptionsclasses.h"
#include "forms/disbreport.h"
#include "forms/formsclasses.h"
#include "forms/report.h"
#include "forms/reportschedules.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "writers/rtfengine.h"
#include "writers/xlsengine.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <vector>

namespace {

const int64_t Items = kr::bench::BenchItems(100000);

using TClock = std::chrono::steady_clock;
// A steady clock never steps back, so a change of the system time cannot spoil a measured span.
double Seconds(TClock::time_point From) { return std::chrono::duration<double>(TClock::now() - From).count(); }
long PeakRssKiB()
{
    rusage Usage{};
    getrusage(RUSAGE_SELF, &Usage);
    // Linux gives this figure in KiB. It is the highest value of the whole process so far and
    // never falls, so a later benchmark's peak includes what the earlier ones used.
    return Usage.ru_maxrss;
}

// Serves as the writer source for both formats: the exports take no engine argument, so they reach
// the engine of the current pass through ExportRTF() and ExportXLS(), which return the two
// pointers below.
struct TReportCase : TExportRTFWriterSource, TExportXLSWriterSource
{
    TTestKarvell App;
    TScriptedPrompt Prompt;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    QTemporaryDir Dir;
    std::unique_ptr<TDisbursementReport> T;
    // Both pointers are borrowed. They are set only while an export benchmark's pass runs and
    // refer to an engine local to that pass.
    TkrRTFEngine* RTF = nullptr;
    TkrXLSEngine* XLS = nullptr;
    // The report's lines as the plain tables write them: every section's
    // shown columns' texts, row by row.
    std::vector<std::vector<QString>> Texts;
    size_t Lines = 0;

    TReportCase()
    {
        RegisterCaseFileClasses();
        RegisterExportOptionsClasses();
        RegisterFormsClasses();
        // The former current object is kept so that the destructor can put it back.
        Previous = InstallCurrent(&Cur);
        Cur.SetMyFile(kr::bench::MakeBigCaseFile(Items));
        kr::InstallExportRTFWriterSource(this);
        kr::InstallExportXLSWriterSource(this);
        T = CreateExportingTemplate<TDisbursementReport>(QStringLiteral("Disbursement Report"),
                                                         QStringLiteral("Reports"), QString(), true, true, false,
                                                         true, true, QString());
        TReport& R = Report();
        // The report is emptied and given the template's variables before the bill's work is
        // added. This filling happens once, in setup, so no benchmark's time includes it.
        R.Clear();
        T->SetTemplateVariables(&R);
        bool NotClaimed = false;
        Cur.Bill()->AddWorkToReport(NotClaimed, dtFiles);
        TReportPart* P = R.Schedules()->ReportPart();
        // Counsel's fees, expert fees and other disbursements follow one another in Texts. Each
        // list travels with its section, because both the enabled columns and the text of a field
        // are asked for by section.
        for (auto [List, Section] : {std::pair{P->CounselFees(), ewtCounselDisb}, std::pair{P->ExpertFees(), ewtExpert},
                                     std::pair{P->DisbsList(), ewtDisb}})
            for (int i = 0; i < List->Count(); ++i) {
                auto* Line = static_cast<TExportingSchItem*>(List->GetItem(i));
                std::vector<QString> Row;
                // A field that is not enabled adds no cell and the later ones move left: with five
                // fields and the second one off, the row holds four texts. Rows of different
                // sections may therefore differ in length.
                for (TDisbReportFieldType F : kr::DisbReportColumnOrder)
                    if (T->FieldEnabled(&R, R.FieldsFor(Section)->Field(F), Section))
                        Row.push_back(T->FieldText(F, Section, Line));
                Texts.push_back(std::move(Row));
            }
        Lines = Texts.size();
    }
    // The sources are taken out first, since they point at this object; then the file is detached
    // from Cur, and only then does the former current object return.
    ~TReportCase() override
    {
        kr::InstallExportRTFWriterSource(nullptr);
        kr::InstallExportXLSWriterSource(nullptr);
        Cur.SetMyFile(nullptr);
        InstallCurrent(Previous);
    }
    TReport& Report() { return *dynamic_cast<TReport*>(Cur.Bill()->CaseDetails()->Report()); }
    TkrRTFEngine* ExportRTF() override { return RTF; }
    TkrXLSEngine* ExportXLS() override { return XLS; }
};

TReportCase& Case() { return kr::bench::BenchCase<TReportCase>(); }

// Seconds per pass of the two plain benchmarks, kept for the report benchmarks that run after
// them. Zero means that the plain one has not run, for instance because a filter left it out.
double PlainRTFSeconds = 0, PlainXLSSeconds = 0;

void BM_PlainRTFTableOfTheLines(benchmark::State& State)
{
    TReportCase& C = Case();
    double Total = 0;
    for (auto _ : State) {
        // The span is measured by hand because the mean is needed in another benchmark. It covers
        // building the engine, writing the rows and saving, the same steps as in the report's own
        // benchmark.
        const auto Start = TClock::now();
        TkrRTFEngine Rtf;
        Rtf.SetFileName(C.Dir.filePath(QStringLiteral("plain.rtf")));
        for (const std::vector<QString>& Row : C.Texts) {
            for (size_t c = 0; c < Row.size(); ++c) {
                // The first argument grows by 1500 a column: 1500, 3000, 4500. Each cell is
                // defined and filled in turn, and MakeRow closes the row once after its last cell.
                Rtf.CellDef(1500 * int(c + 1), 0, 0, 0, 0, mtNone, vaTop, 0, -1, 0xFFFFFF, 0);
                Rtf.CellContents(Row[c], pkNone, c == 0 ? paLeft : paRight);
            }
            Rtf.MakeRow(100, 0, false, pkNone, 100);
        }
        if (!Rtf.SaveToFile())
            State.SkipWithError("save failed");
        Total += Seconds(Start);
    }
    PlainRTFSeconds = Total / double(State.iterations());
    State.counters["lines"] = double(C.Lines);
}
BENCHMARK(BM_PlainRTFTableOfTheLines)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DisbursementReportToRTF(benchmark::State& State)
{
    TReportCase& C = Case();
    double Total = 0;
    for (auto _ : State) {
        const auto Start = TClock::now();
        TkrRTFEngine Rtf;
        Rtf.SetFileName(C.Dir.filePath(QStringLiteral("report.rtf")));
        // Must be set before RTFExport, which finds its engine only through the installed source.
        C.RTF = &Rtf;
        C.T->RTFExport(&C.Report());
        if (!Rtf.SaveToFile())
            State.SkipWithError("save failed");
        // Cleared before Rtf goes out of scope at the end of the pass, so that the source never
        // returns a pointer to a destroyed engine.
        C.RTF = nullptr;
        Total += Seconds(Start);
    }
    const double PerPass = Total / double(State.iterations());
    State.counters["lines"] = double(C.Lines);
    State.counters["peak_rss_MiB"] = PeakRssKiB() / 1024.0;
    // Without a plain time there is nothing to divide by, so the counter is left out. A report of
    // 3 s beside a plain table of 1.5 s shows 2, within the goal of three.
    if (PlainRTFSeconds > 0)
        State.counters["x_plain_table"] = PerPass / PlainRTFSeconds;
}
BENCHMARK(BM_DisbursementReportToRTF)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PlainWorkbookOfTheCells(benchmark::State& State)
{
    TReportCase& C = Case();
    double Total = 0;
    for (auto _ : State) {
        const auto Start = TClock::now();
        kr::TWorkbook Book;
        kr::TWorksheet& S = Book.Sheet(1);
        // Sheet rows and columns count from 1, while the index into Line counts from 0, hence the
        // + 1 on the column.
        int Row = 1;
        for (const std::vector<QString>& Line : C.Texts) {
            for (size_t c = 0; c < Line.size(); ++c)
                S.SetValue(Row, int(c) + 1, kr::TXLValue(Line[c]));
            ++Row;
        }
        Book.SaveXLSX(C.Dir.filePath(QStringLiteral("plain.xlsx")));
        Total += Seconds(Start);
    }
    PlainXLSSeconds = Total / double(State.iterations());
    State.counters["lines"] = double(C.Lines);
}
BENCHMARK(BM_PlainWorkbookOfTheCells)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DisbursementReportToWorkbook(benchmark::State& State)
{
    TReportCase& C = Case();
    double Total = 0;
    for (auto _ : State) {
        const auto Start = TClock::now();
        TkrXLSEngine Xls;
        // The same arrangement as for RTF: the pointer is set before the export asks for it and
        // cleared before the engine goes.
        C.XLS = &Xls;
        C.T->XLSExport(&C.Report(), false);
        Xls.Save(C.Dir.filePath(QStringLiteral("report.xlsx")));
        C.XLS = nullptr;
        Total += Seconds(Start);
    }
    const double PerPass = Total / double(State.iterations());
    State.counters["lines"] = double(C.Lines);
    State.counters["peak_rss_MiB"] = PeakRssKiB() / 1024.0;
    // The ratio is to the plain workbook, not to the plain RTF table, so each format is held to
    // its own writer.
    if (PlainXLSSeconds > 0)
        State.counters["x_plain_workbook"] = PerPass / PlainXLSSeconds;
}
BENCHMARK(BM_DisbursementReportToWorkbook)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication App(argc, argv);
    return kr::bench::RunBenchmarks(argc, argv);
}
