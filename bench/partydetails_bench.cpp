// The party details window over a generated bill of 100,000 items in two
// parts with two parties, offscreen with the program's hub: the E key (one
// routine e-mail more on the current row) to the refreshed labels, with the
// labels' share, for the current part's work and for all parts' work.

#include "app/programwindows.h"
#include "app/uihub.h"
#include "bench/support/benchcase.h"
#include "bench/support/programcase.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/useredit.h"
#include "core/model/party.h"
#include "core/work/partywork.h"
#include "grid/frame/krgrid.h"
#include "tests/support/scriptedprompt.h"
#include "windows/editors/party/partywindows.h"

#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int ItemCount = 100000;

using kr::bench::Ms;

kr::bench::BigBillShape TwoPartsTwoParties()
{
    kr::bench::BigBillShape Shape;
    Shape.Parts = 2;
    Shape.Parties = 2;
    return Shape;
}

struct Fixture
{
    Fixture()
    {
        TPart* Part = Program.FirstPart();
        Bill->Parties()->SetCurrentItemIndex(0);
        Part->PartyWork()->SetCurrentItemIndex(0);
        Cur.SetParty(static_cast<TParty*>(Bill->Parties()->GetItem(0)));
        Cur.SetPartyWork(static_cast<TPartyWork*>(Part->PartyWork()->GetItem(0)));
        kr::RegisterPartyWindows(Hub, Windows);
        // Recording without a routine phase is confirmed once.
        Prompts.Script({TPromptAnswer::YesToAll});
        Hub.ShowPartyDetails();
        Form = Windows.PartyDetailsForm;
    }
    ~Fixture() { delete Windows.PartyDetailsForm; }
    TScriptedPrompt Prompts;
    kr::bench::TProgramCase Program{ItemCount, TwoPartsTwoParties()};
    TUI& Hub = Program.Hub();
    TCurrent& Cur = Program.Cur();
    TBill* Bill = Program.Bill();
    TPartyWindows Windows;
    TPartyDetailsForm* Form = nullptr;
};

Fixture& Bench() { return kr::bench::BenchCase<Fixture>(); }

// One iteration: the E key, then the window's refresh that follows an edit.
// Argument 0: the current part's work; 1: the work of all parts shown (where
// the letter keys record nothing and the labels total every part).
void BM_EKeyToRefreshedLabels(benchmark::State& State)
{
    Fixture& F = Bench();
    const bool AllParts = State.range(0) != 0;
    F.Hub.SetWorkForAllParts(AllParts);
    F.Form->UpdateControls();
    double LabelsMs = 0;
    for (auto _ : State) {
        int Key = 'E';
        F.Form->FormShortCut(Key, 0);
        F.Form->UpdateControls();
        // The labels' share, timed apart from the key and its refresh.
        State.PauseTiming();
        const auto Start = std::chrono::steady_clock::now();
        F.Form->RefreshLabels();
        LabelsMs += Ms(Start, std::chrono::steady_clock::now());
        State.ResumeTiming();
    }
    State.counters["labels_ms"] = LabelsMs / double(State.iterations());
    State.counters["journal_entries"] = double(kr::UserEdits().Count());
    F.Hub.SetWorkForAllParts(false);
}

} // namespace

BENCHMARK(BM_EKeyToRefreshedLabels)->ArgName("all_parts")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(argc, argv);
    return kr::bench::RunBenchmarks(argc, argv);
}
