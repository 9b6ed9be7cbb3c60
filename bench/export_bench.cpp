// A generated 100,000-item case file exported as a bill to RTF end to end
// through the writer of one export file (commit, feed, sort, calculate,
// walk, write, save; no viewer, no totals), beside its floor: one write of
// the same bytes with the flush the save makes. A second run times the
// stages on their own: the feed with its calculation, the walk that writes
// the rows, the save as the export makes it, and after it the whole
// document's bytes at once as a preview asks for them.
#include "bench/support/benchcase.h"
#include "bench/support/bigexport.h"
#include "core/bill/bill.h"
#include "core/bill/billfeed.h"
#include "core/casefile/current.h"
#include "core/casefile/diskfile.h"
#include "core/casefile/file.h"
#include "core/framework/kroptions.h"
#include "core/framework/registry.h"
#include "core/model/casedetails.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/billmodel/columnbill.h"
#include "export/billmodel/ebilllines.h"
#include "export/billmodel/ebillpart.h"
#include "export/billmodel/ebillschedules.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/jbill.h"
#include "export/billmodel/tests/recordingcolumnbill.h"
#include "export/engine/exportengine.h"
#include "export/engine/exportfile.h"
#include "export/engine/exportwizardoptions.h"
#include "export/engine/viewerlaunch.h"
#include "export/model/exportingpart.h"
#include "export/model/exportingschitem.h"
#include "export/options/billexportchoices.h"
#include "export/options/exportoptionsclasses.h"
#include "tests/support/countingnumbers.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "writers/rtfengine.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTextStream>

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>

namespace {

const int64_t Items = kr::bench::BenchItems(100000);

using kr::bench::PeakRssKiB;
using kr::bench::Seconds;

// The column bill of the end-to-end test, writing each line of the walk as
// a table row of number, description and amount.
class TBenchColumnBill final : public TRecordingColumnBill
{
public:
    TBenchColumnBill(const QString& TemplateName, const QString&, const QString&, bool CLS, bool IP, bool, bool,
                     bool, const QString&, TGridObject* = nullptr)
        : TRecordingColumnBill(TemplateName, CLS, IP)
    {
        BeforeCall = [this](const QString&) { Log.clear(); };
    }
    void ExportAttendanceLine(const TRTFText& Desc, const TRTFText& Amount, TExportingSchItem* Obj,
                              TExportingBillPart*, bool, bool DoNumber, bool, bool, bool, bool, bool, bool,
                              TDummyExport DummyExport, TClaimType CLSIP, const QStringList*) override
    {
        const QString Number = DoNumber ? TakeItemNumber(Obj, DummyExport, CLSIP) : QString();
        Row(Number, Desc, Amount, DummyExport);
    }
    void ExportDisbursementLine(TExportingSchItem* Ob, TExportingBillPart*, bool, TDummyExport DummyExport,
                                const QStringList*) override
    {
        if (!Ob)
            return;
        const QString Number = TakeItemNumber(Ob, DummyExport, Ob->CLS() ? ctCLS : ctIP);
        Row(Number, TRTFText::Plain(Ob->Description()), TRTFText::Plain(Ob->Disbursement().ToFixedText(2)),
            DummyExport);
    }

private:
    // The item number the walk gives the line, as a column bill takes it.
    void Row(const QString& Number, const TRTFText& Desc, const TRTFText& Amount, TDummyExport DummyExport)
    {
        TkrRTFEngine* RTF = kr::ExportRTFWriter();
        if (!RTF || DummyExport == deExplore)
            return;
        RTF->CellDef(1000, 0, 0, 0, 0, mtNone, vaTop, 0, -1, 0xFFFFFF, 100);
        RTF->CellContents(Number, pkNone, paLeft);
        RTF->CellDef(8000, 0, 0, 0, 0, mtNone, vaTop, 0, -1, 0xFFFFFF, 100);
        RTF->CellContents(Desc, pkNone, paLeft);
        RTF->CellDef(9500, 0, 0, 0, 0, mtNone, vaTop, 0, -1, 0xFFFFFF, 100);
        RTF->CellContents(Amount, pkNone, paRight);
        RTF->MakeRow(0, 0, false, pkNone, -1);
    }
};

// The open case of the generated file with the bill above as its one
// template, kept for the whole run.
struct TBenchCase : kr::bench::TBigExportCase
{
    TBenchCase()
        : TBigExportCase(Items)
    {
        kr::RegisterTemplateClass(QStringLiteral("T3ColTable"), &kr::MakeTemplate<TBenchColumnBill>);
        TTemplateFunding IP;
        IP.IP = true;
        Engine.InstallExportTemplate(QStringLiteral("3 Column IP Bill"), QStringLiteral("T3ColTable"),
                                     QStringLiteral("Bills"), 0, IP, QString(), QString());
    }

    QString FName() const { return Dir.filePath(QStringLiteral("Big Case (3 Column IP Bill).rtf")); }

    // The hub's item counters, which the walk numbers the lines with.
    TCountingExportNumbers Numbers;
};

TBenchCase& Case() { return kr::bench::BenchCase<TBenchCase>(); }

qint64 RtfBytes = 0;

void BM_ExportBillToRTF(benchmark::State& State)
{
    TBenchCase& C = Case();
    // What the open case holds before any export, against the run's peak.
    const long Before = kr::bench::RssNowKiB();
    long Peak = 0;
    for (auto _ : State) {
        TExportFileRequest R;
        R.FName = C.FName();
        R.FileType = edtRTF;
        R.Doc = edBill;
        R.Template = QStringLiteral("3 Column IP Bill");
        if (!kr::DefaultExportFileWriter().ExportFile(C.Engine, R))
            State.SkipWithError("nothing written");
        Peak = PeakRssKiB();
    }
    RtfBytes = QFile(C.FName()).size();
    // A copy of the written file where KARVELL_BENCH_KEEP_RTF names one, to
    // compare the bytes of two builds.
    if (const char* Keep = std::getenv("KARVELL_BENCH_KEEP_RTF")) {
        QFile::remove(QString::fromLocal8Bit(Keep));
        QFile::copy(C.FName(), QString::fromLocal8Bit(Keep));
    }
    State.counters["bytes"] = double(RtfBytes);
    State.counters["peak_rss_MiB"] = Peak / 1024.0;
    State.counters["case_rss_MiB"] = Before / 1024.0;
}
BENCHMARK(BM_ExportBillToRTF)->Unit(benchmark::kMillisecond)->Iterations(3);

// The stages of the same export, each timed on its own.
void BM_ExportBillStages(benchmark::State& State)
{
    TBenchCase& C = Case();
    TBill* Bill = C.Cur.Bill();
    auto* Doc = dynamic_cast<TExportingBill*>(Bill->CaseDetails()->ExportingBill());
    TExportingTemplate* T = C.Engine.FindTemplate(QStringLiteral("3 Column IP Bill"), false);
    double Feed = 0;
    kr::bench::TWriteStages Stages;
    for (auto _ : State) {
        const auto Start = kr::bench::TClock::now();
        kr::ResetExportNumbers();
        kr::bench::BuildExportModel(*Bill, *Doc, *T);
        Feed += Seconds(Start);
        kr::bench::WriteBillTimed(C.Engine, *T, *Doc, C.FName(), Stages);
    }
    const double Walk = Stages.Walk, Assemble = Stages.Assemble, Save = Stages.Save;
    const double n = double(State.iterations());
    State.counters["feed_calc_s"] = Feed / n;
    State.counters["walk_rows_s"] = Walk / n;
    State.counters["assemble_s"] = Assemble / n;
    State.counters["save_s"] = Save / n;
}
BENCHMARK(BM_ExportBillStages)->Unit(benchmark::kMillisecond)->Iterations(3);

// Writes each line of each part of the electronic bill, one a text line:
// its number, date, texts and amounts.
void KeepJBillLines(TJBill& Doc, const QString& FName)
{
    QFile Out(FName);
    if (!Out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QTextStream Text(&Out);
    TExportingSchedules* Sch = Doc.Schedules();
    for (int p = 0; Sch && p < Sch->PartCount(); ++p) {
        TExportingPart* Part = Sch->Part(p);
        for (TExportingList* List : {Part->Items(), Part->DisbsList()})
            for (int i = 0; List && i < List->Count(); ++i) {
                auto* L = dynamic_cast<TExportingSchItem*>(List->GetItem(i));
                if (!L)
                    continue;
                Text << p << '\t' << L->StoredItemNumber() << '\t' << L->Date()->DateStr() << '\t'
                     << L->Description() << '\t' << L->CategoryName() << '\t' << L->FeeEarnerInitials() << '\t'
                     << L->TaskCode() << '\t' << L->ActivityCode() << '\t' << L->Time() << '\t'
                     << L->Rate().ToFixedText(2) << '\t' << L->Basic().ToFixedText(2) << '\t'
                     << L->EnhAmount().ToFixedText(2) << '\t' << L->Disbursement().ToFixedText(2) << '\t'
                     << L->VATAmount().ToFixedText(2) << '\t' << L->Total().ToFixedText(2);
                if (auto* J = dynamic_cast<TJBillSchItem*>(L))
                    Text << '\t' << J->PartID();
                Text << '\n';
            }
    }
}

// The electronic bill of the same file: commit, feed, calculate, sort and
// number its lines.
void BM_JBillFeed(benchmark::State& State)
{
    TBenchCase& C = Case();
    TBill* Bill = C.Cur.Bill();
    auto* Doc = dynamic_cast<TJBill*>(Bill->CaseDetails()->JBill());
    int Lines = 0;
    for (auto _ : State) {
        Doc->Clear();
        Bill->CommitExportParts(bekJBill, false);
        bool NotClaimed = false;
        Bill->AddWorkToJBill(NotClaimed, dtFiles);
        Lines = Doc->Schedules()->FirstExportPart() ? Doc->Schedules()->FirstExportPart()->Items()->Count() : 0;
    }
    // The lines in their order with their figures where
    // KARVELL_BENCH_KEEP_JBILL names a file, to compare two builds' feeds.
    if (const char* Keep = std::getenv("KARVELL_BENCH_KEEP_JBILL"))
        KeepJBillLines(*Doc, QString::fromLocal8Bit(Keep));
    State.counters["lines"] = Lines;
    State.counters["peak_rss_MiB"] = PeakRssKiB() / 1024.0;
}
BENCHMARK(BM_JBillFeed)->Unit(benchmark::kMillisecond)->Iterations(3);

// The floor: the same bytes in one write, flushed as the save flushes.
void BM_ExportWriteFloorSynced(benchmark::State& State)
{
    QTemporaryDir Dir;
    const QByteArray Bytes(RtfBytes > 0 ? RtfBytes : 50 << 20, 'x');
    for (auto _ : State) {
        QFile File(Dir.filePath(QStringLiteral("floor.rtf")));
        File.open(QIODevice::WriteOnly);
        File.write(Bytes);
        File.flush();
        fsync(File.handle());
        File.close();
    }
    State.counters["bytes"] = double(Bytes.size());
}
BENCHMARK(BM_ExportWriteFloorSynced)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication App(argc, argv);
    return kr::bench::RunBenchmarks(argc, argv);
}
