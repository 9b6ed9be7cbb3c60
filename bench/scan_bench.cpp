// The scan engine over a generated 100,000-item case file: Find First with
// no hit, Replace All without prompt of a word in every description (beside
// the bare walk of the same file, which gives the engine's share), and
// Replace All over a 1 MB narrative holding 10,000 hits (linear in the
// text).
#include "app/dataclasses.h"
#include "hub/commandhub.h"
#include "hub/hubscan.h"
#include "bench/support/bigbill.h"
#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/filehub.h"
#include "core/framework/scan.h"
#include "core/model/work.h"

#include <QtCore/QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// Times searches and replacements by the scan engine over a file that ScanBenchCase builds and
// makes current. Its constructor first walks the file with ScanBenchPrefixHub as the UI service,
// to put a known word into the descriptions, and only then installs the command hub and gives its
// engine the stub windows. The benchmarks search through Run, while the bare walk sets the
// engine's fields itself and calls ScanStr. What gets installed is global, so each owner undoes
// its own installation when it is destroyed.
double ScanBenchMs(std::chrono::steady_clock::time_point Start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count();
}

// Every box ticked, every part searched; hits show nowhere.
class ScanBenchWindows final : public TScanWindows
{
public:
    bool SearchOpen() const override { return true; }
    bool SectionTicked(TScanSection) const override { return true; }
    int PartsCount() const override { return 1000; }
    bool PartTicked(int) const override { return true; }
    void FocusSearch() override {}
    void ShowObjectInGrid(TkrObj*, TkrGridCol, int, int) override {}
    void ShowNonGrid(TkrWindowType, int, int, int, TkrObj*, bool) override {}
    TSpellStop CheckSpelling(QString&) override { return {}; }
    bool SpellingCancelled() const override { return false; }
    int WordsChecked() const override { return 0; }
};

// Puts "fee " before every work item's description, through the items' own
// walk.
class ScanBenchPrefixHub final : public TUIService
{
public:
    ScanBenchPrefixHub() : FScan(scsopCheckID)
    {
        // This object is the UI service for as long as it lives, and the destructor restores the
        // one before it, so the walk has to run inside its scope.
        FPrevious = InstallUIService(this);
        SetScan(&FScan);
    }
    ~ScanBenchPrefixHub() override { InstallUIService(FPrevious); }
    void StopCalcThread(bool) override {}
    void ScanStrGridItem(TGridRowItem* Ob, TkrGridCol ColType) override
    {
        // Rows that are not work items fail the cast and stay as they are. The column test keeps a
        // call for another column from adding the prefix again; "Hearing" becomes "fee Hearing"
        // once.
        if (auto* Work = dynamic_cast<TKRWork*>(Ob); Work && ColType == cgcDesc)
            Work->SetDescription(QStringLiteral("fee ") + Work->Description());
    }

private:
    TScanString FScan;
    TUIService* FPrevious = nullptr;
};

struct ScanBenchCase
{
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    TCommandHub Hub;
    ScanBenchWindows Windows;

    explicit ScanBenchCase(int64_t Items)
    {
        // QCoreApplication keeps referring to argc and argv, so they are static like the
        // application itself. The first case creates it and later ones share it, since a process
        // may hold only one.
        static int Argc = 1;
        static char Name[] = "bench";
        static char* Argv[] = {Name, nullptr};
        static QCoreApplication App(Argc, Argv);
        static const bool Registered = [] {
            RegisterDataClasses();
            FileUI->SetLockFiles(false);
            return true;
        }();
        (void)Registered;
        Previous = InstallCurrent(&Cur);
        Cur.SetMyFile(kr::bench::MakeBigCaseFile(Items)).reset();
        {
            // The block removes the prefix service before the hub is installed; otherwise its
            // destructor would later put an older service back over the hub's installation.
            ScanBenchPrefixHub Prefix;
            Cur.MyFile()->ScanStr();
        }
        Hub.Install();
        Hub.SetEnableHistory(false);
        Hub.ScanEngine().SetWindows(&Windows);
    }
    ~ScanBenchCase()
    {
        // Windows is declared after Hub and so is destroyed before it; the engine must drop the
        // pointer first.
        Hub.ScanEngine().SetWindows(nullptr);
        Hub.Uninstall();
        InstallCurrent(Previous);
    }
    THubScan::TSearchResult Run(const QString& Find, const QString& By, bool Replace)
    {
        THubScan::TSearchOptions O;
        O.Search = Find;
        O.Replacement = By;
        O.Replace = Replace;
        // With the prompt off, a replacement runs through without waiting for an answer.
        O.Prompt = false;
        return Hub.ScanEngine().RunSearch(O, Replace, false);
    }
};

void BM_ScanFindFirstNoHit(benchmark::State& State)
{
    ScanBenchCase Case(State.range(0));
    for (auto _ : State)
        benchmark::DoNotOptimize(Case.Run(QStringLiteral("zqxjw"), QString(), false));
}
BENCHMARK(BM_ScanFindFirstNoHit)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ScanReplaceAllEveryDescription(benchmark::State& State)
{
    ScanBenchCase Case(State.range(0));
    // The benchmark's own time covers both the replacement and the bare walk of each pass, so the
    // two are also summed apart for the counters.
    double Replace = 0, Walk = 0;
    bool Forward = true;
    for (auto _ : State) {
        // Back and forth, so that every round replaces the same count.
        auto T = std::chrono::steady_clock::now();
        Case.Run(Forward ? QStringLiteral("fee ") : QStringLiteral("cost "),
                 Forward ? QStringLiteral("cost ") : QStringLiteral("fee "), true);
        Replace += ScanBenchMs(T);
        Forward = !Forward;
        // The same walk with nothing asked of the engine per text.
        T = std::chrono::steady_clock::now();
        // This walk bypasses RunSearch, so the engine's state is set by hand, and again in each
        // pass because a search has run in between.
        Case.Hub.ScanEngine().Op = scsopDrawAttention;
        Case.Hub.ScanEngine().CheckState = scsNormal;
        Case.Hub.ScanEngine().ReplaceAll = true;
        Case.Cur.MyFile()->ScanStr();
        Walk += ScanBenchMs(T);
    }
    const double N = double(State.iterations());
    State.counters["replace_all_ms"] = Replace / N;
    State.counters["walk_only_ms"] = Walk / N;
    // The part of the replacement time that the bare walk does not account for: totals of 400 ms
    // and 100 ms give 0.75.
    State.counters["engine_share"] = (Replace - Walk) / Replace;
}
BENCHMARK(BM_ScanReplaceAllEveryDescription)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(4);

// A narrative of about Size characters holding Size / 100 hits.
void BM_ScanReplaceAllNarrative(benchmark::State& State)
{
    ScanBenchCase Case(0);
    const int64_t Size = State.range(0);
    QString Narrative;
    Narrative.reserve(Size);
    const QString Line = QStringLiteral("The claimant attended the hearing with counsel and the papers were lodged. ");
    while (Narrative.size() < Size)
        Narrative += QStringLiteral("quantum ") + Line.left(92);
    for (auto _ : State) {
        State.PauseTiming();
        // The last pass turned every "quantum" into "fees", so without a fresh narrative later
        // passes would have nothing to replace. The timer is stopped meanwhile.
        Case.Cur.Bill()->SetNarrative(Narrative);
        State.ResumeTiming();
        benchmark::DoNotOptimize(Case.Run(QStringLiteral("quantum"), QStringLiteral("fees"), true));
    }
    State.SetComplexityN(Size);
}
BENCHMARK(BM_ScanReplaceAllNarrative)
    ->Arg(250000)
    ->Arg(500000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Complexity(benchmark::oN);

} // namespace
