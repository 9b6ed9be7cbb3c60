// Saving and loading a case file of 100,000 work items beside the raw zlib
// deflate and inflate of the same body bytes, measured side by side in one
// run. Counters: each step's milliseconds (and the reading thread's own
// processor time, which a busy machine disturbs less), the ratios
// save/deflate and load/inflate, and the peak memory a load adds (MB).
// Then the heap a loaded item takes, by the kind of item, and the XML form
// of one long list written and read, whose time must grow with the items
// alone (the complexity fit).
#include "app/dataclasses.h"
#include "bench/support/bigbill.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/framework/krxml.h"
#include "core/model/krdate.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/disbursement.h"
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
#include <ctime>
#include <fstream>
#include <string>

#include <malloc.h>

namespace {

double CaseFileBenchMs(std::chrono::steady_clock::time_point Start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count();
}

// The processor time of the calling thread, in milliseconds.
double CaseFileBenchThreadMs()
{
    timespec T{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &T);
    return double(T.tv_sec) * 1000.0 + double(T.tv_nsec) / 1e6;
}

// The program, its data classes and file settings, once.
void CaseFileBenchSetUp()
{
    static int Argc = 1;
    static char Name[] = "bench";
    static char* Argv[] = {Name, nullptr};
    static QCoreApplication App(Argc, Argv);
    static const bool Registered = [] {
        RegisterDataClasses();
        FileUI->SetVerifySavedFiles(false);
        FileUI->SetLockFiles(false);
        return true;
    }();
    (void)Registered;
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
    CaseFileBenchSetUp();
    QTemporaryDir Dir;
    const QString Path = Dir.path() + QStringLiteral("/big.krxd");
    auto File = kr::bench::MakeBigCaseFile(State.range(0));
    // A first save gives every item its enhancement entry.
    File->SaveFile(QStringLiteral("User Save"), -1, Path, true);
    kr::ByteStream Body;
    File->SaveCompactFileFormat(Body, kr::CurrentDataVersion, QString());
    const QByteArray Packed = kr::DeflateRaw(Body.Data());

    double Save = 0, Deflate = 0, Load = 0, Inflate = 0, PeakMB = 0, SaveCpu = 0, LoadCpu = 0;
    for (auto _ : State) {
        auto T = std::chrono::steady_clock::now();
        double Cpu = CaseFileBenchThreadMs();
        benchmark::DoNotOptimize(File->SaveFile(QStringLiteral("User Save"), -1, Path, true));
        Save += CaseFileBenchMs(T);
        SaveCpu += CaseFileBenchThreadMs() - Cpu;

        T = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(kr::DeflateRaw(Body.Data()));
        Deflate += CaseFileBenchMs(T);

        // Peak memory of the load alone: the kernel's high-water mark reset
        // first, then compared with the resident size before.
        { std::ofstream("/proc/self/clear_refs") << "5"; }
        const long Before = CaseFileBenchStatus("VmRSS:");
        T = std::chrono::steady_clock::now();
        Cpu = CaseFileBenchThreadMs();
        {
            auto Loaded = kr::LoadCaseFileDocument(Path, false, true);
            benchmark::DoNotOptimize(Loaded.get());
            Load += CaseFileBenchMs(T);
            LoadCpu += CaseFileBenchThreadMs() - Cpu;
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
    State.counters["save_thread_cpu_ms"] = SaveCpu / N;
    State.counters["load_ms"] = Load / N;
    State.counters["load_thread_cpu_ms"] = LoadCpu / N;
    State.counters["inflate_ms"] = Inflate / N;
    State.counters["load_per_inflate"] = Load / Inflate;
    State.counters["load_peak_MB"] = PeakMB;
    State.counters["body_MB"] = Body.Size() / 1048576.0;
    State.counters["file_MB"] = (Packed.size()) / 1048576.0;
}
BENCHMARK(BM_CaseFileSaveLoadVsRaw)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The heap in use, in bytes.
double CaseFileBenchHeap()
{
    malloc_trim(0);
    return double(mallinfo2().uordblks);
}

// The heap one loaded item takes, for files whose items are all of one
// kind (step attendances, party-work attendances, miscellaneous
// disbursements): the heap a loaded file holds less that of the same file
// without items, over the items. Beside them, the size of each class's own
// object (the rest is its texts, dates and other parts).
void BM_LoadedBytesPerItem(benchmark::State& State)
{
    CaseFileBenchSetUp();
    constexpr int64_t Items = 20000;
    struct Kind
    {
        const char* Counter;
        int StepShare, PartyShare;
    };
    const Kind Kinds[] = {{"step_attendance_B", 10, 0}, {"party_attendance_B", 0, 10}, {"disbursement_B", 0, 0}};
    QTemporaryDir Dir;
    const auto HeapOfLoaded = [&Dir](int64_t Count, const kr::bench::BigBillShape& Shape) {
        const QString Path = Dir.path() + QStringLiteral("/kind.krxd");
        {
            auto File = kr::bench::MakeBigCaseFile(Count, Shape);
            File->SaveFile(QStringLiteral("User Save"), -1, Path, true);
            File->SaveFile(QStringLiteral("User Save"), -1, Path, true);
        }
        const double Before = CaseFileBenchHeap();
        auto Loaded = kr::LoadCaseFileDocument(Path, false, true);
        return CaseFileBenchHeap() - Before;
    };
    for (auto _ : State) {
        for (const Kind& K : Kinds) {
            kr::bench::BigBillShape Shape;
            Shape.StepShare = K.StepShare;
            Shape.PartyShare = K.PartyShare;
            const double Empty = HeapOfLoaded(0, Shape);
            State.counters[K.Counter] = (HeapOfLoaded(Items, Shape) - Empty) / double(Items);
        }
    }
    State.counters["sizeof_TAttendance"] = sizeof(TAttendance);
    State.counters["sizeof_TDisbursement"] = sizeof(TDisbursement);
    State.counters["sizeof_TkrDate"] = sizeof(TkrDate);
}
BENCHMARK(BM_LoadedBytesPerItem)->Unit(benchmark::kMillisecond)->Iterations(1);

// One procedural step's attendance list of N items written to its XML
// element and read back from it, as the XML form of the case file does.
struct XmlListFixture
{
    explicit XmlListFixture(int64_t Items)
    {
        CaseFileBenchSetUp();
        kr::bench::BigBillShape Shape;
        Shape.Parts = 1;
        Shape.StepsPerPart = 1;
        Shape.StepShare = 10;
        Shape.PartyShare = 0;
        File = kr::bench::MakeBigCaseFile(Items, Shape);
        auto* Bill = static_cast<TBill*>(File->Bills()->GetItem(0));
        auto* Part = static_cast<TPart*>(Bill->Parts()->ItemAt(0));
        List = static_cast<TProceduralStep*>(Part->ProceduralSteps()->ItemAt(0))->Attendances();
    }

    QByteArray Written()
    {
        const int Previous = kr::Streaming().StreamingVersion();
        kr::Streaming().SetStreamingVersion(kr::CurrentDataVersion);
        TXmlDocument Doc;
        List->XMLTransfer(true, Doc.CreateRoot(u"Step"));
        kr::Streaming().SetStreamingVersion(Previous);
        return Doc.SaveToBytes(TXmlDocument::Encoding::Windows1252, true);
    }

    std::unique_ptr<TFile> File;
    TAttendanceList* List = nullptr;
};

void BM_XmlListWrite(benchmark::State& State)
{
    XmlListFixture F(State.range(0));
    for (auto _ : State)
        benchmark::DoNotOptimize(F.Written());
    State.SetComplexityN(State.range(0));
}
BENCHMARK(BM_XmlListWrite)
    ->RangeMultiplier(8)
    ->Range(1024, 131072)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_XmlListRead(benchmark::State& State)
{
    XmlListFixture F(State.range(0));
    const QByteArray Bytes = F.Written();
    for (auto _ : State) {
        TXmlDocument Doc;
        Doc.LoadFromBytes(Bytes);
        const int Previous = kr::Streaming().StreamingVersion();
        kr::Streaming().SetStreamingVersion(kr::CurrentDataVersion);
        F.List->XMLTransfer(false, Doc.Root());
        kr::Streaming().SetStreamingVersion(Previous);
        if (F.List->Count() != State.range(0))
            State.SkipWithError("the list did not read back whole");
    }
    State.SetComplexityN(State.range(0));
}
BENCHMARK(BM_XmlListRead)
    ->RangeMultiplier(8)
    ->Range(1024, 131072)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace
