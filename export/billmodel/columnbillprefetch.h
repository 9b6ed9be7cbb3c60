// Work ahead of a column bill's walk: the phrases that describe the lines
// of a section, evaluated on worker threads while the walk writes the rows
// before them.
//
// The walk writes every row in order on its own thread, as it always has;
// the workers only work out answers. When a section's lines are about to be
// walked, the walk lists for each line the phrases it will ask of it, and the
// workers take the lines in order from a counter, a short way ahead of the
// walk, and fill a slot per line. The walk takes a line's answers when its
// slot is ready and otherwise works the line out itself, as it always did,
// never waiting for a worker; so what is written never depends on the
// timing of the threads.
//
// Only an evaluation whose answer the walk cannot change as it goes, and
// which changes nothing itself, is done ahead. That is decided once per
// phrase from its text: plain text, simple texts, tabs and paragraph marks,
// IF conditions, phrases named by PHRASE tokens that are safe in turn, and
// the DATA fields of a plain bill line whose answers read only the line, its
// owners and the template's settings. Number tokens (they take or read the
// walk's counters), TEMPLATE tokens (the template's run-time state), and
// every other field are left to the walk. Lines of any class but the plain
// bill line are left to the walk too, as their fields answer otherwise.
#pragma once

#include <QtCore/QString>

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

class TExportingTemplate;
class TExportPhrase;
class TkrObj;
class TTokenPhrase;

class TPhrasePrefetch
{
public:
    // The most phrases one line has worked out ahead.
    static constexpr int MaxPhrasesPerLine = 6;
    // What the walk will ask of one line.
    struct TLine
    {
        TkrObj* Obj = nullptr;
        std::array<const TExportPhrase*, MaxPhrasesPerLine> Phrases{};
        int Count = 0;
    };

    // --- Construction
    // Workers threads evaluating for Template's walk (none for 0); they run
    // until the object is destroyed.
    TPhrasePrefetch(TExportingTemplate* Template, int Workers);
    ~TPhrasePrefetch();
    TPhrasePrefetch(const TPhrasePrefetch&) = delete;
    TPhrasePrefetch& operator=(const TPhrasePrefetch&) = delete;

    // The workers a walk gets on this machine: none on one core, else one
    // fewer than the cores, at most three.
    static int WorkersForMachine();

    // --- Queries (the walk's thread)
    int Workers() const { return int(FThreads.size()); }
    // Whether Phrase may be evaluated off the walk's thread for a plain bill
    // line; decided once per phrase.
    bool IsSafe(const TExportPhrase* Phrase);
    // Whether Obj is a line whose answers may be worked out ahead.
    static bool IsPrefetchable(const TkrObj* Obj);
    // Adds Phrase to Line when it is safe and there is room.
    void Add(TLine& Line, const TExportPhrase* Phrase);

    // --- One section (the walk's thread)
    bool Active() const { return FActive; }
    // The workers start on Lines; the walk then visits them in order.
    void Start(std::vector<TLine> Lines);
    // The walk is at line Index: from here Take answers for its object.
    void Enter(int Index);
    // Phrase's answer for Obj, worked out ahead; false when the walk is to
    // evaluate it itself.
    bool Take(const TkrObj* Obj, const TExportPhrase* Phrase, QString& Answer);
    // The walk is done with the line it entered.
    void Leave();
    // The section is done: the workers stop and wait for the next.
    void Finish();

private:
    enum TSlotState : uint8_t {
        ssFree = 0,   // nobody has claimed the line
        ssWorker = 1, // a worker is evaluating it
        ssReady = 2,  // the answers are there
        ssWalk = 3,   // the walk evaluates it itself
    };
    struct TSlot
    {
        std::atomic<uint8_t> State{ssFree};
        std::array<QString, MaxPhrasesPerLine> Answers;
    };

    bool TextIsSafe(const QString& Text);
    bool FieldIsSafe(const QString& Field);
    bool PhraseIsSafe(const TTokenPhrase* Phrase);
    void WorkerLoop();
    void RunSection();

    TExportingTemplate* FTemplate;
    // Per phrase, for its text: 1 safe, -1 not, 0 being decided (a phrase
    // naming itself).
    struct TSafety
    {
        QString Text;
        int8_t Safe = 0;
    };
    std::unordered_map<const TTokenPhrase*, TSafety> FSafety;
    int FRatesSafety = 0; // the rates phrases all safe: 1, not: -1

    // The section being walked.
    std::vector<TLine> FLines;
    std::unique_ptr<TSlot[]> FSlots;
    // The workers' counter and the walk's place, each on a cache line of its
    // own: the walk's stores must not slow the workers' counting.
    alignas(64) std::atomic<int> FNext{0};
    alignas(64) std::atomic<int> FWalkAt{0};
    std::atomic<int> FWaiting{0};
    std::atomic<bool> FStop{false};
    alignas(64) bool FActive = false;
    // The line the walk has entered.
    int FCurrent = -1;
    bool FCurrentReady = false;
    uint32_t FTaken = 0;

    // The workers between sections.
    std::mutex FMutex;
    std::condition_variable FWake;
    std::condition_variable FIdle;
    uint64_t FSection = 0;
    bool FOpen = false;
    bool FQuit = false;
    int FBusy = 0;
    std::vector<std::thread> FThreads;
};

// One section's prefetch as the walk holds it: the walk enters its lines in
// order, and the workers stop however the walk leaves the section.
class TPrefetchedSection
{
public:
    // Prefetch started on the section, or nullptr for none.
    explicit TPrefetchedSection(TPhrasePrefetch* Prefetch) : FPrefetch(Prefetch) {}
    ~TPrefetchedSection()
    {
        if (FPrefetch)
            FPrefetch->Finish();
    }
    TPrefetchedSection(const TPrefetchedSection&) = delete;
    TPrefetchedSection& operator=(const TPrefetchedSection&) = delete;

    void Enter(int Index)
    {
        if (FPrefetch)
            FPrefetch->Enter(Index);
    }

private:
    TPhrasePrefetch* FPrefetch;
};
