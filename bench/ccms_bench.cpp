// The generated 100,000-item case file fed to a CCMS claim as an export
// feeds it (clear, the bill's feed with its calculation, the CCMS checks'
// flags, sort), with the share of each stage. The bill's parts are given
// four natures, so that the claim has parts of several fee schemes.
//
// Then the claim upload file of that claim, from the calculated schedules
// to the file checked against its schema and saved, with its visual
// equivalent saved as RTF, beside the writers' plain table of 100,000 rows:
// at most five times the table, with the schema check's share.
#include "bench/support/benchcase.h"
#include "bench/support/claimformbench.h"
#include "bench/support/legalaidcase.h"
#include "bench/support/rtftable.h"
#include "core/framework/xmlschema/xmlschema.h"
#include "legalaid/ccms/ccmstemplate.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/model/casedetails.h"
#include "core/model/category.h"
#include "legalaid/ccmsschedules.h"
#include "legalaid/claim1.h"
#include "legalaid/legalaidclasses.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>

namespace {

constexpr int64_t Items = 100000;

using kr::bench::PeakRssKiB;
using kr::bench::Seconds;

struct TCCMSCase : kr::bench::TLegalAidBigCase
{
    TCCMSCase()
        : TLegalAidBigCase(Items)
    {
        TBill* Bill = Cur.Bill();
        const uint8_t Natures[] = {cnpNonFamily, cnpPrivatelaw, cnpCare2010, cnpChildren2010};
        for (int p = 0; p < Bill->Parts()->Count(); ++p)
            static_cast<TPart*>(Bill->Parts()->ItemAt(p))->SetNatureOfProceedings(Natures[p % 4]);
        Claim().SetFormType(cftCCMS);
    }
};

TCCMSCase& Case() { return kr::bench::BenchCase<TCCMSCase>(); }

int ClaimLines(TCCMSSchedules& S)
{
    int Lines = 0;
    for (int i = 0; i < S.PartCount(); ++i) {
        TCCMSPart* P = S.CCMSPart(i);
        for (TExportingList* L : {P->Items(), P->DisbsList(), P->TCList(), P->LOList(), P->LIList(), P->ExpertsList(),
                                  P->FASHearings(), P->FASNonhearings(), P->FixedFees()})
            Lines += L->Count();
    }
    return Lines;
}

void BM_CCMSFeedCalcSort(benchmark::State& State)
{
    TCCMSCase& C = Case();
    TBill* Bill = C.Cur.Bill();
    TClaim1& Claim = C.Claim();
    auto* S = dynamic_cast<TCCMSSchedules*>(Claim.Schedules());
    double Clear = 0, Feed = 0, Sort = 0;
    int Lines = 0;
    for (auto _ : State) {
        auto Start = kr::bench::TClock::now();
        Claim.Reset();
        Claim.Clear();
        Clear += Seconds(Start);
        Start = kr::bench::TClock::now();
        bool NotClaimed = false;
        Bill->AddWorkToCLAIM1(NotClaimed, dtFiles);
        benchmark::DoNotOptimize(S->DisbsOnly());
        Feed += Seconds(Start);
        Start = kr::bench::TClock::now();
        S->Sort();
        S->SetRoutineParts();
        Sort += Seconds(Start);
        benchmark::DoNotOptimize(S->GrandTotal());
        Lines = ClaimLines(*S);
    }
    const double Total = Clear + Feed + Sort;
    State.counters["lines"] = Lines;
    State.counters["parts"] = S->PartCount();
    State.counters["share_clear"] = Total > 0 ? Clear / Total : 0;
    State.counters["share_feed_calc"] = Total > 0 ? Feed / Total : 0;
    State.counters["share_sort"] = Total > 0 ? Sort / Total : 0;
    State.counters["peak_rss_MiB"] = PeakRssKiB() / 1024.0;
}
BENCHMARK(BM_CCMSFeedCalcSort)->Unit(benchmark::kMillisecond)->Iterations(5);

double TableSeconds = 0;

void BM_PlainRTFTable(benchmark::State& State) { TableSeconds = kr::bench::PlainRTFTable(State); }
BENCHMARK(BM_PlainRTFTable)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CCMSUploadFile(benchmark::State& State)
{
    TCCMSCase& C = Case();
    TClaim1& Claim = C.Claim();
    auto* S = dynamic_cast<TCCMSSchedules*>(Claim.Schedules());
    // The claim as the export leaves it before the file is written.
    Claim.Reset();
    Claim.Clear();
    bool NotClaimed = false;
    C.Cur.Bill()->AddWorkToCLAIM1(NotClaimed, dtFiles);
    S->ValidateAspectSettings();
    S->Sort();
    S->SetRoutineParts();
    QTemporaryDir Dir;
    kr::bench::TBenchWriterSource Source;
    TExportRTFWriterSource* Previous = kr::InstallExportRTFWriterSource(&Source);
    TCCMSTemplate T(QStringLiteral("CCMS XML File"), QStringLiteral("Legal Aid Forms"), Dir.path(), true, false,
                    false, false, false, QString());
    // The shipped schema beside the benchmark, as the program finds its own.
    const QString Schemas = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath()
                            + QStringLiteral("/../share/karvell/ImportSchema");
    T.SetSchemaFolder(Schemas);
    const QString RtfName = Dir.filePath(QStringLiteral("Big Case (CCMS XML File).rtf"));
    double Build = 0, Save = 0, Check = 0, Upload = 0, Visual = 0;
    for (auto _ : State) {
        auto Start = kr::bench::TClock::now();
        TkrRTFEngine Rtf;
        Rtf.SetFileName(RtfName);
        Source.Writer = &Rtf;
        T.SetTemplateVariables(&Claim);
        T.SetFilename(RtfName);
        T.BuildEBill(&Claim, false, true);
        Build += Seconds(Start);
        // As the claim's export saves them: the visual equivalent written
        // while the upload file is checked, and put in place after it.
        Start = kr::bench::TClock::now();
        T.SetSaveBeside([&Rtf](const std::function<bool()>& Verdict) { Rtf.SaveToFileWhen(Verdict); });
        const bool Saved = T.SaveChecked();
        if (!Saved || !Rtf.SaveToFile())
            State.SkipWithError("save failed");
        Save += Seconds(Start);
        // Each save alone, for its share.
        Start = kr::bench::TClock::now();
        if (!T.SaveChecked())
            State.SkipWithError("save failed");
        Upload += Seconds(Start);
        Start = kr::bench::TClock::now();
        if (!Rtf.SaveToFile())
            State.SkipWithError("save failed");
        Visual += Seconds(Start);
        Source.Writer = nullptr;
        // The check alone, once more on the saved file, for its share.
        Start = kr::bench::TClock::now();
        if (!ValidateLargeXMLFile(kr::ccms::ClaimSchemaFile(), T.Filename(), kr::ccms::ClaimNamespace(), "CLAIM_LINE",
                                  Schemas))
            State.SkipWithError("the saved file is not valid");
        Check += Seconds(Start);
    }
    kr::InstallExportRTFWriterSource(Previous);
    // KR_CCMS_BENCH_KEEP=folder keeps the last pass's files there, to compare
    // the bytes of one build with another's.
    if (const QString Keep = qEnvironmentVariable("KR_CCMS_BENCH_KEEP"); !Keep.isEmpty()) {
        for (const QString& Name : {T.Filename(), RtfName}) {
            const QString Copy = QDir(Keep).filePath(QFileInfo(Name).fileName());
            QFile::remove(Copy);
            QFile::copy(Name, Copy);
        }
    }
    const double Total = Build + Save;
    const double PerPass = Total / double(State.iterations());
    State.counters["lines"] = ClaimLines(*S);
    State.counters["xml_MiB"] = double(QFileInfo(T.Filename()).size()) / (1024.0 * 1024.0);
    State.counters["share_build"] = Total > 0 ? Build / Total : 0;
    State.counters["share_save_and_check"] = Total > 0 ? Save / Total : 0;
    State.counters["share_check"] = Total > 0 ? Check / Total : 0;
    State.counters["share_upload_save_alone"] = Total > 0 ? Upload / Total : 0;
    State.counters["share_visual_save_alone"] = Total > 0 ? Visual / Total : 0;
    State.counters["peak_rss_MiB"] = PeakRssKiB() / 1024.0;
    if (TableSeconds > 0) {
        State.counters["x_plain_table"] = PerPass / TableSeconds;
        const double N = double(State.iterations());
        std::fprintf(stderr,
                     "upload file %.0f ms, table %.0f ms, %.2fx, check %.0f%%; per pass: build %.0f ms, the two saves "
                     "side by side %.0f ms; alone: upload save %.0f ms (its check %.0f ms), visual equivalent save "
                     "%.0f ms\n",
                     PerPass * 1000, TableSeconds * 1000, PerPass / TableSeconds, Total > 0 ? 100 * Check / Total : 0,
                     Build / N * 1000, Save / N * 1000, Upload / N * 1000, Check / N * 1000, Visual / N * 1000);
        if (PerPass > 5 * TableSeconds)
            State.SkipWithError("the upload file takes more than five times the plain table");
    }
}
BENCHMARK(BM_CCMSUploadFile)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) { return kr::bench::RunBenchmarks(argc, argv); }
