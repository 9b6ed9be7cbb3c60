// The six-column bill in its table layout over a generated 100,000-item
// case file, from the loaded document to the written RTF, beside the
// writers' plain 100,000-row table on the same machine. The goal: under
// 3 s, and at most four times the plain table.
//
// A second run times the stages on their own: the export model (commit,
// feed, calculate, sort), the walk of the bill with its phrase evaluation,
// the rows handed to the RTF writer and the save of the file; after the
// save, the whole document's bytes at once as a preview asks for them
// (not part of the export's shares).
#include "bench/support/benchcase.h"
#include "bench/support/bigexport.h"
#include "bench/support/rtftable.h"
#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/casefile/diskfile.h"
#include "core/casefile/file.h"
#include "core/framework/kroptions.h"
#include "core/framework/registry.h"
#include "core/model/casedetails.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/billmodel/exportingbill.h"
#include "export/columnbills/columnbillsclasses.h"
#include "export/columnbills/sixcoltable.h"
#include "export/engine/exportengine.h"
#include "export/engine/exportfile.h"
#include "export/engine/exportwizardoptions.h"
#include "export/options/billexportchoices.h"
#include "export/options/exportoptionsclasses.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "writers/rtfengine.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <memory>

namespace {

const int64_t Items = kr::bench::BenchItems(100000);
const QString BillName = QStringLiteral("6 Column IP-LA Bill");
const QString TimedName = QStringLiteral("6 Column IP-LA Bill (timed)");

using kr::bench::PeakRssKiB;
using kr::bench::Seconds;
using kr::bench::TClock;

// The six-column table bill that keeps the time its rows spend in the
// writer: every line of the table layout is written through ExportRow.
class TTimedSixColTable final : public T6ColTable
{
public:
    using T6ColTable::T6ColTable;
    void ExportRow(const QString& Number, const TRTFText& Desc, const TRTFText& Amount, const TMoney& Money,
                   const QString& Style, bool DoIndent, bool DoAmount, bool DoSchedules, bool DoAmountLines,
                   bool LineAbove, bool LineBelow, const QStringList* Notes) override
    {
        const auto Start = TClock::now();
        T6ColTable::ExportRow(Number, Desc, Amount, Money, Style, DoIndent, DoAmount, DoSchedules, DoAmountLines,
                              LineAbove, LineBelow, Notes);
        RowSeconds += Seconds(Start);
        ++Rows;
    }
    static inline double RowSeconds = 0;
    static inline int64_t Rows = 0;
};

// The open case of the generated file with the six-column bills, plain
// and timed, kept for the whole run.
struct TBenchCase : kr::bench::TBigExportCase
{
    TBenchCase()
        : TBigExportCase(Items)
    {
        RegisterColumnBillClasses();
        TTemplateFunding Funding;
        Funding.IP = true;
        Funding.CLS = true;
        // The timed bill is made while the class name makes it, then the
        // class name makes the bill itself again.
        const QString ClassName = QStringLiteral("T6ColTable");
        kr::RegisterTemplateClass(ClassName, &kr::MakeTemplate<TTimedSixColTable>);
        Engine.InstallExportTemplate(TimedName, ClassName, QStringLiteral("Bills"), 0, Funding, QString(), QString());
        kr::RegisterTemplateClass(ClassName, &kr::MakeTemplate<T6ColTable>);
        Engine.InstallExportTemplate(BillName, ClassName, QStringLiteral("Bills"), 0, Funding, QString(), QString());
        for (const QString& Layout : Layouts)
            Engine.InstallExportTemplate(Layout, Layout, QStringLiteral("Bills"), 0, Funding, QString(), QString());
    }

    // The column layouts, table and traditional, each a bill of its own
    // named after its class.
    static inline const QStringList Layouts = {
        QStringLiteral("T3ColTable"), QStringLiteral("T3ColTrad"), QStringLiteral("T4ColTable"),
        QStringLiteral("T4ColTrad"),  QStringLiteral("T6ColTable"), QStringLiteral("T6ColTrad")};

    QString FName(const QString& Template) const
    {
        return Dir.filePath(QStringLiteral("Big Case (%1).rtf").arg(Template));
    }
};

TBenchCase& Case() { return kr::bench::BenchCase<TBenchCase>(); }

// The whole export of the bill of one template to RTF, as Create Bill
// makes it: no viewer.
bool ExportBill(TBenchCase& C, const QString& Template)
{
    TExportFileRequest R;
    R.FName = C.FName(Template);
    R.FileType = edtRTF;
    R.Doc = edBill;
    R.Template = Template;
    return kr::DefaultExportFileWriter().ExportFile(C.Engine, R) != nullptr;
}

// The plain table's time a pass, for the ratio the bill is held to.
double TableSeconds = 0;

// The writers' table of 100,000 rows, written and saved.
void BM_PlainRTFTable(benchmark::State& State) { TableSeconds = kr::bench::PlainRTFTable(State); }
BENCHMARK(BM_PlainRTFTable)->Unit(benchmark::kMillisecond)->Iterations(3);

// The whole export of one file, as Create Bill makes it: no viewer.
void BM_SixColumnTableBillToRTF(benchmark::State& State)
{
    TBenchCase& C = Case();
    double Total = 0;
    for (auto _ : State) {
        const auto Start = TClock::now();
        if (!ExportBill(C, BillName))
            State.SkipWithError("nothing written");
        Total += Seconds(Start);
    }
    const double PerPass = Total / double(State.iterations());
    State.counters["bytes"] = double(QFile(C.FName(BillName)).size());
    State.counters["peak_rss_MiB"] = PeakRssKiB() / 1024.0;
    if (TableSeconds > 0)
        State.counters["x_plain_table"] = PerPass / TableSeconds;
}
BENCHMARK(BM_SixColumnTableBillToRTF)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same export in its stages, each timed on its own; the shares are of
// their sum.
void BM_SixColumnTableBillStages(benchmark::State& State)
{
    TBenchCase& C = Case();
    TBill* Bill = C.Cur.Bill();
    auto* Doc = dynamic_cast<TExportingBill*>(Bill->CaseDetails()->ExportingBill());
    TExportingTemplate* T = C.Engine.FindTemplate(TimedName, false);
    if (!Doc || !dynamic_cast<TTimedSixColTable*>(T)) {
        State.SkipWithError("no bill or no template");
        return;
    }
    double Model = 0, Rows = 0;
    kr::bench::TWriteStages Stages;
    for (auto _ : State) {
        const auto Start = TClock::now();
        kr::bench::BuildExportModel(*Bill, *Doc, *T);
        Model += Seconds(Start);

        TTimedSixColTable::RowSeconds = 0;
        TTimedSixColTable::Rows = 0;
        kr::bench::WriteBillTimed(C.Engine, *T, *Doc, C.FName(TimedName), Stages);
        Rows += TTimedSixColTable::RowSeconds;
    }
    const double Walk = Stages.Walk, Assemble = Stages.Assemble, Save = Stages.Save;
    const double n = double(State.iterations());
    const double Phrases = Walk - Rows; // the walk less its rows: evaluating the phrases and figures
    const double Writing = Rows + Save;
    const double Sum = Model + Walk + Save;
    State.counters["model_s"] = Model / n;
    State.counters["phrases_s"] = Phrases / n;
    State.counters["writing_s"] = Writing / n;
    State.counters["rows_s"] = Rows / n;
    State.counters["assemble_s"] = Assemble / n;
    State.counters["save_s"] = Save / n;
    State.counters["model_share"] = Model / Sum;
    State.counters["phrases_share"] = Phrases / Sum;
    State.counters["writing_share"] = Writing / Sum;
    State.counters["table_rows"] = double(TTimedSixColTable::Rows);
}
BENCHMARK(BM_SixColumnTableBillStages)->Unit(benchmark::kMillisecond)->Iterations(3);

// Where KARVELL_BENCH_KEEP_RTF_DIR names a folder, each column layout's
// bill of the file written once and kept there as <class>.rtf, to compare
// the bytes of two builds; otherwise nothing is written.
void BM_ColumnLayoutsKept(benchmark::State& State)
{
    const char* Keep = std::getenv("KARVELL_BENCH_KEEP_RTF_DIR");
    TBenchCase& C = Case();
    for (auto _ : State) {
        for (const QString& Layout : Keep ? TBenchCase::Layouts : QStringList()) {
            if (!ExportBill(C, Layout))
                State.SkipWithError("nothing written");
            const QString Kept = QDir(QString::fromLocal8Bit(Keep)).filePath(Layout + QStringLiteral(".rtf"));
            QFile::remove(Kept);
            QFile::copy(C.FName(Layout), Kept);
        }
    }
}
BENCHMARK(BM_ColumnLayoutsKept)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication App(argc, argv);
    return kr::bench::RunBenchmarks(argc, argv);
}
