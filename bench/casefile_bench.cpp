// Saving and loading a case file of 100,000 work items beside the raw zlib
// deflate and inflate of the same body bytes, measured side by side in one
// run. Counters: each step's milliseconds, the ratios save/deflate and
// load/inflate, and the peak memory a load adds (MB).
#include "app/dataclasses.h"
#include "bench/support/bigbill.h"
#include "core/casefile/file.h"
#include "core/casefile/filehub.h"
#include "core/casefile/fileformat.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>

namespace {

double CaseFileBenchMs(std::chrono::steady_clock::time_point Start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count();
}

// The resident-set figures of /proc/self/status, in kB.
long CaseFileBenchStatus(const char* Key)
{
    std::ifstream In("/proc/self/status");
    std::string Line;
    while (std::getline(In, Line))
        if (Line.rfind(Key, 0) == 0)
            return std::stol(Line.substr(std::string(Key).size()));
    return 0;
}

void BM_CaseFileSaveLoadVsRaw(benchmark::State& State)
{
    static int Argc = 1;
    static char Name[] = "bench";
    static char* Argv[] = {Name, nullptr};
    static QCoreApplication App(Argc, Argv);
    RegisterDataClasses();
    FileUI->SetVerifySavedFiles(false);
    FileUI->SetLockFiles(false);

    QTemporaryDir Dir;
    const QString Path = Dir.path() + QStringLiteral("/big.krxd");
    auto File = kr::bench::MakeBigCaseFile(State.range(0));
    // A first save gives every item its enhancement entry.
    File->SaveFile(QStringLiteral("User Save"), -1, Path, true);
    kr::ByteStream Body;
    File->SaveCompactFileFormat(Body, kr::CurrentDataVersion, QString());
    const QByteArray Packed = kr::DeflateRaw(Body.Data());

    double Save = 0, Deflate = 0, Load = 0, Inflate = 0, PeakMB = 0;
    for (auto _ : State) {
        auto T = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(File->SaveFile(QStringLiteral("User Save"), -1, Path, true));
        Save += CaseFileBenchMs(T);

        T = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(kr::DeflateRaw(Body.Data()));
        Deflate += CaseFileBenchMs(T);

        // Peak memory of the load alone: the kernel's high-water mark reset
        // first, then compared with the resident size before.
        { std::ofstream("/proc/self/clear_refs") << "5"; }
        const long Before = CaseFileBenchStatus("VmRSS:");
        T = std::chrono::steady_clock::now();
        {
            auto Loaded = kr::LoadCaseFileDocument(Path, false, true);
            benchmark::DoNotOptimize(Loaded.get());
            Load += CaseFileBenchMs(T);
        }
        PeakMB = std::max(PeakMB, (CaseFileBenchStatus("VmHWM:") - Before) / 1024.0);

        T = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(kr::InflateRaw(Packed));
        Inflate += CaseFileBenchMs(T);
    }
    const double N = static_cast<double>(State.iterations());
    State.counters["save_ms"] = Save / N;
    State.counters["deflate_ms"] = Deflate / N;
    State.counters["save_per_deflate"] = Save / Deflate;
    State.counters["load_ms"] = Load / N;
    State.counters["inflate_ms"] = Inflate / N;
    State.counters["load_per_inflate"] = Load / Inflate;
    State.counters["load_peak_MB"] = PeakMB;
    State.counters["body_MB"] = Body.Size() / 1048576.0;
    State.counters["file_MB"] = (Packed.size()) / 1048576.0;
}
BENCHMARK(BM_CaseFileSaveLoadVsRaw)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
