// The whole program from its start to its end: the Release karvell run as a
// process, offscreen, with a home folder of its own, closing itself once the
// main window and the first window of the welcome step are up and the event
// loop is idle. The splash shows without its three-second hold
// (KARVELL_SPLASH_NO_HOLD), which is no work of the program's. A first start
// (an empty home) and a start with an earlier run's settings, in both
// editions. The program's start-up marks give the shares: the time to
// main(), the hub's start-up by step, the main window, the first paint; the
// peak memory is the process's own. Each share is the median of the runs.
//
// Run: build/release/bench/bench_startup_bench (the karvell beside it in the
// build tree is the one timed, or the one KARVELL_BENCH_EXE names). A run
// that does not close within KARVELL_BENCH_TIMEOUT_S seconds (120 unless
// set) is ended and the benchmark fails with the last mark it reached.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct TRun
{
    bool Ok = false;
    // Why a run failed, for the benchmark's error line.
    std::string Failure;
    long long StartUs = 0;
    long long EndUs = 0;
    long PeakKb = 0;
    std::map<std::string, long long> Marks;
};

long long NowUs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// One run of the program with Home as its home folder.
TRun RunProgram(const std::string& Home, bool Budget)
{
    TRun Run;
    const std::string TraceFile = Home + "/startup-trace.txt";
    std::vector<std::string> Env = {"HOME=" + Home, "QT_QPA_PLATFORM=offscreen", "KARVELL_QUIT_WHEN_IDLE=1",
                                    "KARVELL_STARTUP_TRACE=1", "KARVELL_SPLASH_NO_HOLD=1",
                                    "XDG_RUNTIME_DIR=" + Home + "/run"};
    for (char** E = environ; *E; ++E) {
        const std::string Var = *E;
        if (Var.rfind("PATH=", 0) == 0 || Var.rfind("LANG=", 0) == 0)
            Env.push_back(Var);
    }
    std::vector<char*> EnvP;
    for (std::string& V : Env)
        EnvP.push_back(V.data());
    EnvP.push_back(nullptr);
    // Another build of the program to compare with may be named instead.
    const char* Other = std::getenv("KARVELL_BENCH_EXE");
    std::string Exe = Other && *Other ? Other : KARVELL_EXE;
    std::string Switch = "/BREVANE";
    std::vector<char*> Args = {Exe.data()};
    if (Budget)
        Args.push_back(Switch.data());
    Args.push_back(nullptr);

    // The runtime folder must be the user's alone (mode 0700): Qt refuses
    // any other and falls back to one folder per user shared by every copy
    // on the machine, where the program's one-copy lock would then meet
    // that of any other copy running (another run of this benchmark, a
    // program started by a test or by hand), and the run would only show
    // the refusal. Each run's lock stays in its own home.
    std::filesystem::create_directories(Home + "/run");
    std::filesystem::permissions(Home + "/run", std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_addopen(&Actions, 2, TraceFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&Actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t Pid = 0;
    Run.StartUs = NowUs();
    const int Spawned = posix_spawn(&Pid, Exe.c_str(), &Actions, nullptr, Args.data(), EnvP.data());
    posix_spawn_file_actions_destroy(&Actions);
    if (Spawned != 0) {
        Run.Failure = "could not start " + Exe + ": " + std::strerror(Spawned);
        return Run;
    }
    // A program that never closes (a window waiting for an answer nobody
    // gives offscreen, a start-up that blocks) would keep wait4 waiting for
    // ever: a watchdog ends it after the limit and the run fails saying so.
    // The wait itself stays a blocking one, so the times carry no polling.
    const char* LimitText = std::getenv("KARVELL_BENCH_TIMEOUT_S");
    const int LimitS = LimitText && std::atoi(LimitText) > 0 ? std::atoi(LimitText) : 120;
    std::mutex Lock;
    std::condition_variable Finished;
    bool Done = false;
    bool TimedOut = false;
    std::thread Watchdog([&] {
        std::unique_lock<std::mutex> Hold(Lock);
        if (!Finished.wait_for(Hold, std::chrono::seconds(LimitS), [&] { return Done; })) {
            TimedOut = true;
            kill(Pid, SIGKILL);
        }
    });
    int Status = 0;
    struct rusage Usage {};
    while (wait4(Pid, &Status, 0, &Usage) < 0 && errno == EINTR) {
    }
    Run.EndUs = NowUs();
    {
        std::lock_guard<std::mutex> Hold(Lock);
        Done = true;
    }
    Finished.notify_all();
    Watchdog.join();
    Run.PeakKb = Usage.ru_maxrss;
    Run.Ok = !TimedOut && WIFEXITED(Status) && WEXITSTATUS(Status) == 0;
    std::string LastMark = "none";
    std::string LastLines;
    if (FILE* Trace = std::fopen(TraceFile.c_str(), "r")) {
        char Name[64];
        long long Us = 0;
        char Line[512];
        while (std::fgets(Line, sizeof Line, Trace)) {
            if (std::sscanf(Line, "startup %63s %lld", Name, &Us) == 2) {
                Run.Marks[Name] = Us;
                LastMark = Name;
            } else {
                // The program's own messages (Qt's warnings among them) say
                // why it stopped; the last few are kept for the report.
                LastLines += Line;
                if (LastLines.size() > 600)
                    LastLines.erase(0, LastLines.size() - 600);
            }
        }
        std::fclose(Trace);
    }
    if (TimedOut)
        Run.Failure = "the program did not close within " + std::to_string(LimitS)
                      + " s (KARVELL_BENCH_TIMEOUT_S) and was ended; its last start-up mark: " + LastMark;
    else if (!Run.Ok)
        Run.Failure = WIFEXITED(Status) ? "the program exited " + std::to_string(WEXITSTATUS(Status))
                                        : "the program was ended by signal " + std::to_string(WTERMSIG(Status));
    else if (!Run.Marks.count("welcome")) {
        // Closed of itself before its first window: no start was timed.
        Run.Ok = false;
        Run.Failure = "the program closed before its welcome step; its last start-up mark: " + LastMark;
    }
    if (!Run.Failure.empty()) {
        std::fprintf(stderr, "%s\n", Run.Failure.c_str());
        if (!LastLines.empty())
            std::fprintf(stderr, "its last output:\n%s\n", LastLines.c_str());
    }
    return Run;
}

double Ms(long long Us) { return static_cast<double>(Us) / 1000.0; }

// The median of each share over the runs: one run slowed by the machine's
// other work does not move it.
double Median(std::vector<double> Values)
{
    if (Values.empty())
        return 0;
    std::sort(Values.begin(), Values.end());
    const size_t Mid = Values.size() / 2;
    return Values.size() % 2 ? Values[Mid] : (Values[Mid - 1] + Values[Mid]) / 2;
}

void Report(benchmark::State& State, const std::vector<TRun>& Runs)
{
    std::map<std::string, std::vector<double>> Shares;
    double Peak = 0;
    for (const TRun& R : Runs) {
        const auto Mark = [&](const char* Name) {
            const auto Found = R.Marks.find(Name);
            return Found == R.Marks.end() ? R.StartUs : Found->second;
        };
        Shares["total_ms"].push_back(Ms(R.EndUs - R.StartUs));
        Shares["to_main_ms"].push_back(Ms(Mark("main") - R.StartUs));
        Shares["init_templates_ms"].push_back(Ms(Mark("templates") - Mark("initialise")));
        Shares["init_speller_ms"].push_back(Ms(Mark("speller") - Mark("templates")));
        Shares["init_settings_ms"].push_back(Ms(Mark("settings") - Mark("speller")));
        Shares["init_newfile_ms"].push_back(Ms(Mark("newfile") - Mark("settings")));
        Shares["main_to_init_ms"].push_back(Ms(Mark("initialise") - Mark("main")));
        Shares["main_window_ms"].push_back(Ms(Mark("mainwindow") - Mark("newfile")));
        Shares["first_paint_ms"].push_back(Ms(Mark("firstpaint") - Mark("mainwindow")));
        Shares["to_welcome_ms"].push_back(Ms(Mark("welcome") - R.StartUs));
        Shares["close_ms"].push_back(Ms(R.EndUs - Mark("loopend")));
        Peak = std::max(Peak, R.PeakKb / 1024.0);
    }
    for (const auto& [Name, Values] : Shares)
        State.counters[Name] = Median(Values);
    State.counters["peak_rss_mb"] = Peak;
}

std::string FreshHome(const char* Name)
{
    const std::string Home = std::filesystem::temp_directory_path().string() + "/karvell-startup-" + Name + "-" +
                             std::to_string(getpid());
    std::filesystem::remove_all(Home);
    std::filesystem::create_directories(Home);
    return Home;
}

// Every iteration starts with an empty home folder.
void BM_FirstStart(benchmark::State& State)
{
    const bool Budget = State.range(0) != 0;
    std::vector<TRun> Runs;
    for (auto _ : State) {
        State.PauseTiming();
        const std::string Home = FreshHome("first");
        State.ResumeTiming();
        TRun Run = RunProgram(Home, Budget);
        const bool Ok = Run.Ok;
        if (!Ok)
            State.SkipWithError(Run.Failure.c_str());
        Runs.push_back(std::move(Run));
        // A skipped benchmark may not pause its timing again: the folder
        // goes after the loop.
        if (!Ok) {
            std::filesystem::remove_all(Home);
            break;
        }
        State.PauseTiming();
        std::filesystem::remove_all(Home);
        State.ResumeTiming();
    }
    Report(State, Runs);
}

// The home folder keeps what an earlier run wrote.
void BM_StartWithSettings(benchmark::State& State)
{
    const bool Budget = State.range(0) != 0;
    const std::string Home = FreshHome("warm");
    if (TRun First = RunProgram(Home, Budget); !First.Ok) {
        State.SkipWithError(First.Failure.c_str());
        std::filesystem::remove_all(Home);
        return;
    }
    std::vector<TRun> Runs;
    for (auto _ : State) {
        TRun Run = RunProgram(Home, Budget);
        const bool Ok = Run.Ok;
        if (!Ok)
            State.SkipWithError(Run.Failure.c_str());
        Runs.push_back(std::move(Run));
        if (!Ok)
            break;
    }
    Report(State, Runs);
    std::filesystem::remove_all(Home);
}

} // namespace

// Argument: 0 the drafting edition, 1 the budgeting edition.
BENCHMARK(BM_FirstStart)->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartWithSettings)->Arg(0)->Arg(1)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();
