#include "export/billmodel/columnbillprefetch.h"

#include "core/framework/tokenizer.h"
#include "core/framework/tokens.h"
#include "core/framework/tokenservices.h"
#include "export/billmodel/exportingbilllines.h"
#include "export/model/exportingtemplate.h"
#include "export/options/billexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "export/options/exportphrase.h"

#include <QtCore/QSet>

#include <algorithm>
#include <climits>
#include <system_error>

namespace {

// How far ahead of the walk the workers go, in lines: enough to keep them
// busy, little enough that the answers waiting cost no memory to speak of.
constexpr int WindowLines = 512;
// The walk tells the workers where it is every so many lines, and wakes
// those waiting for it to move on less often, so that a worker woken has
// a run of lines to work on rather than a thread switch per line or two.
constexpr int TellEvery = 16;
constexpr int WakeEvery = 128;

// The fields of a plain bill line whose answers read only the line, the
// owners above it (its container, part and bill, their settings and
// calculated amounts, the section whose wording the walk has chosen for the
// section) and the template's settings and phrases, and write nothing: no
// cache, hint or counter of the model, the document or the walk. Their
// formatting keeps its caches per thread. A field not named here is
// evaluated on the walk's thread. Not here, for example: DATEIFDIFFERENT
// (moves its list's search hint), PERIODICENH* (make the periodic record on
// first use), ENHPHRASE (phrase text of its own), SCHEDULEHEADING, and every
// field of other line classes.
const QSet<QString>& PureLineFields()
{
    static const QSet<QString> Fields = {
        // The line's own values.
        QStringLiteral("DESCRIPTION"),
        QStringLiteral("DATE"),
        QStringLiteral("TIME"),
        QStringLiteral("ITEMS"),
        QStringLiteral("TIMERC"),
        QStringLiteral("ITEMSRC"),
        QStringLiteral("RATE"),
        QStringLiteral("CATEGORYNAME"),
        QStringLiteral("FEEEARNERNAME"),
        QStringLiteral("FEEEARNERINITIALS"),
        // Figures padded to the container's width.
        QStringLiteral("AMOUNT"),
        QStringLiteral("PROFITAMOUNT"),
        QStringLiteral("AMOUNTIP"),
        QStringLiteral("AMOUNTCLS"),
        QStringLiteral("VAT"),
        QStringLiteral("VATAMOUNT"),
        QStringLiteral("VATIP"),
        QStringLiteral("VATCLS"),
        QStringLiteral("LUMPSUM"),
        QStringLiteral("COUNSELAMOUNT"),
        QStringLiteral("EXPERTAMOUNT"),
        QStringLiteral("DISBURSEMENTLESSEXPERTAMOUNT"),
        // Wording by the bill's and the section's choices.
        QStringLiteral("CATEGORYITEMNAME"),
        QStringLiteral("CATEGORYITEMNAMENONDEFAULT"),
        QStringLiteral("CATEGORYITEMNAMEIFDIFFERENT"),
        QStringLiteral("DESCRIPTIONWITHPROCCATEGORY"),
        QStringLiteral("ITEMENHMARKERS"),
        // Markers: a property phrase's simple text.
        QStringLiteral("ESTIMATED"),
        QStringLiteral("PRINTOUT"),
    };
    return Fields;
}

// The fields whose answer is one of the template's rates phrases evaluated
// for the line: safe when every rates phrase is.
bool IsRatesField(const QString& Field)
{
    return Field == u"RATECLASSSHORT" || Field == u"RATECLASSNONDEFAULTSHORT";
}

} // namespace

// Construction

TPhrasePrefetch::TPhrasePrefetch(TExportingTemplate* Template, int Workers) : FTemplate(Template)
{
    FThreads.reserve(size_t(std::max(Workers, 0)));
    try {
        for (int i = 0; i < Workers; ++i)
            FThreads.emplace_back([this] { WorkerLoop(); });
    } catch (const std::system_error&) {
        // A machine out of threads walks with those it has, or alone.
    }
}

TPhrasePrefetch::~TPhrasePrefetch()
{
    Finish();
    {
        std::lock_guard Lock(FMutex);
        FQuit = true;
    }
    FWake.notify_all();
    for (std::thread& T : FThreads)
        T.join();
}

int TPhrasePrefetch::WorkersForMachine()
{
    const int Cores = int(std::thread::hardware_concurrency());
    return Cores <= 1 ? 0 : std::min(Cores - 1, 3);
}

// Safety of phrases

bool TPhrasePrefetch::IsPrefetchable(const TkrObj* Obj)
{
    // The exact class: a subclass answers fields of its own.
    return Obj && &Obj->ClassType() == &TExportingBillSchItem::StaticClass() &&
           static_cast<const TExportingBillSchItem*>(Obj)->EnhType() == estNone;
}

bool TPhrasePrefetch::IsSafe(const TExportPhrase* Phrase)
{
    return Phrase && PhraseIsSafe(Phrase);
}

bool TPhrasePrefetch::PhraseIsSafe(const TTokenPhrase* Phrase)
{
    // Decided by the phrase's text: the same phrase object with another
    // text (a phrase made for one call at the same place) is decided again.
    const QString Text = Phrase->Phrase();
    auto [It, New] = FSafety.try_emplace(Phrase, TSafety{Text, 0});
    if (!New && It->second.Text == Text)
        // Decided, or being decided and named again inside itself: the
        // evaluator gives that inner reference an empty value, so it
        // decides nothing.
        return It->second.Safe >= 0;
    It->second = {Text, 0};
    const bool Safe = TextIsSafe(Text);
    FSafety[Phrase] = {Text, int8_t(Safe ? 1 : -1)};
    return Safe;
}

bool TPhrasePrefetch::FieldIsSafe(const QString& Field)
{
    const QString Upper = Field.toUpper();
    if (PureLineFields().contains(Upper))
        return true;
    if (!IsRatesField(Upper))
        return false;
    if (FRatesSafety == 0) {
        const TBillExportOptions* P =
            FTemplate && FTemplate->ExportOptions() ? FTemplate->ExportOptions()->BillEP() : nullptr;
        if (!P)
            return false;
        // Decided before it is known, so that a rates phrase naming this
        // field again does not decide it twice.
        FRatesSafety = 1;
        for (const TExportPhrase* Rates : {P->RatesHourly(), P->RatesAdvocacy(), P->RatesCounsel(), P->RatesTW(),
                                           P->RatesTC(), P->RatesLO(), P->RatesLI(), P->RatesrLO(), P->RatesEmail()})
            if (Rates && !PhraseIsSafe(Rates)) {
                FRatesSafety = -1;
                break;
            }
    }
    return FRatesSafety > 0;
}

bool TPhrasePrefetch::TextIsSafe(const QString& Text)
{
    if (!Text.contains(QLatin1Char('$')))
        return true;
    QList<TPhraseSegment> Segments;
    SplitPhrase(Text, Segments, false);
    for (const TPhraseSegment& Segment : Segments) {
        const TTokenParts Parts = ParseToken(Segment.Text, true);
        const QString& Kind = Parts.Obj;
        // Typed text outside every bar, as the evaluator reads it.
        if (!Segment.Token && !IsTokenKind(Kind))
            continue;
        if (Parts.PreText.contains(QLatin1Char('|')) && !TextIsSafe(Parts.PreText))
            return false;
        if (Parts.PostText.contains(QLatin1Char('|')) && !TextIsSafe(Parts.PostText))
            return false;
        if (Kind.isEmpty() || !IsTokenKind(Kind))
            continue;
        if (Kind == u"SIMPLETEXT" || Kind == u"SIMPLETEXT2" || Kind == u"TAB" || Kind == u"PAR" ||
            Kind == u"FORMATONLY")
            continue;
        if (Kind == u"DATA") {
            if (!FieldIsSafe(Parts.Field))
                return false;
            continue;
        }
        // A plain line's conditions are the template's funding, fixed for
        // the export.
        if (Kind == u"IF")
            continue;
        if (Kind == u"PHRASE") {
            const TTokenPhraseOptions* Options = FTemplate ? FTemplate->Options() : nullptr;
            if (!Options)
                continue;
            bool IsNumber = false;
            const int ID = Parts.Field.toInt(&IsNumber);
            const TTokenPhrase* Named = IsNumber ? Options->PhraseByID(ID) : Options->PhraseByName(Parts.Field);
            if (Named && !PhraseIsSafe(Named))
                return false;
            continue;
        }
        // Numbers, the template's own values.
        return false;
    }
    return true;
}

void TPhrasePrefetch::Add(TLine& Line, const TExportPhrase* Phrase)
{
    if (Line.Count >= MaxPhrasesPerLine || !IsSafe(Phrase))
        return;
    for (int i = 0; i < Line.Count; ++i)
        if (Line.Phrases[size_t(i)] == Phrase)
            return;
    Line.Phrases[size_t(Line.Count++)] = Phrase;
}

// One section

void TPhrasePrefetch::Start(std::vector<TLine> Lines)
{
    Finish();
    if (FThreads.empty() || Lines.empty())
        return;
    FLines = std::move(Lines);
    FSlots = std::make_unique<TSlot[]>(FLines.size());
    FNext.store(0);
    FWalkAt.store(0);
    FStop.store(false);
    FActive = true;
    FCurrent = -1;
    {
        std::lock_guard Lock(FMutex);
        ++FSection;
        FOpen = true;
    }
    FWake.notify_all();
}

void TPhrasePrefetch::Enter(int Index)
{
    Leave();
    if (!FActive || Index < 0 || size_t(Index) >= FLines.size())
        return;
    FCurrent = Index;
    // The workers learn where the walk is every few lines: a worker behind
    // it finds its line taken all the same.
    if (Index % TellEvery == 0) {
        FWalkAt.store(Index);
        if (Index % WakeEvery == 0 && FWaiting.load() > 0)
            FWalkAt.notify_all();
    }
    if (FLines[size_t(Index)].Count == 0)
        return;
    // The walk never waits for a worker: a line a worker is still on (its
    // thread perhaps not running on a busy machine) is evaluated again here,
    // and the worker's answers are left unused.
    uint8_t S = ssFree;
    if (FSlots[size_t(Index)].State.compare_exchange_strong(S, ssWalk, std::memory_order_acq_rel))
        return;
    FCurrentReady = S == ssReady;
}

bool TPhrasePrefetch::Take(const TkrObj* Obj, const TExportPhrase* Phrase, QString& Answer)
{
    if (!FCurrentReady)
        return false;
    const TLine& Line = FLines[size_t(FCurrent)];
    if (Line.Obj != Obj)
        return false;
    for (int i = 0; i < Line.Count; ++i) {
        if (Line.Phrases[size_t(i)] != Phrase || (FTaken & (1u << i)))
            continue;
        // An answer serves once: a second request evaluates again, as the
        // walk would have.
        FTaken |= 1u << i;
        Answer = std::move(FSlots[size_t(FCurrent)].Answers[size_t(i)]);
        return true;
    }
    return false;
}

void TPhrasePrefetch::Leave()
{
    if (FCurrent >= 0 && FCurrentReady)
        for (QString& A : FSlots[size_t(FCurrent)].Answers)
            A = QString();
    FCurrent = -1;
    FCurrentReady = false;
    FTaken = 0;
}

void TPhrasePrefetch::Finish()
{
    if (!FActive)
        return;
    Leave();
    FStop.store(true);
    {
        std::unique_lock Lock(FMutex);
        FOpen = false;
        FWalkAt.store(INT_MAX - WindowLines);
        FWalkAt.notify_all();
        FIdle.wait(Lock, [this] { return FBusy == 0; });
    }
    FActive = false;
    FLines.clear();
    FSlots.reset();
}

// The workers

void TPhrasePrefetch::WorkerLoop()
{
    uint64_t Seen = 0;
    for (;;) {
        {
            std::unique_lock Lock(FMutex);
            FWake.wait(Lock, [&] { return FQuit || (FOpen && FSection != Seen); });
            if (FQuit)
                return;
            Seen = FSection;
            ++FBusy;
        }
        RunSection();
        {
            std::lock_guard Lock(FMutex);
            --FBusy;
        }
        FIdle.notify_all();
    }
}

void TPhrasePrefetch::RunSection()
{
    const int Count = int(FLines.size());
    for (;;) {
        if (FStop.load(std::memory_order_acquire))
            return;
        const int Index = FNext.fetch_add(1);
        if (Index >= Count)
            return;
        const TLine& Line = FLines[size_t(Index)];
        if (Line.Count == 0)
            continue;
        // Stay a window ahead of the walk.
        while (Index > FWalkAt.load() + WindowLines) {
            FWaiting.fetch_add(1);
            const int At = FWalkAt.load();
            if (Index > At + WindowLines && !FStop.load())
                FWalkAt.wait(At);
            FWaiting.fetch_sub(1);
            if (FStop.load(std::memory_order_acquire))
                return;
        }
        // A line the walk has reached is the walk's.
        if (Index <= FWalkAt.load())
            continue;
        TSlot& Slot = FSlots[size_t(Index)];
        uint8_t Expected = ssFree;
        if (!Slot.State.compare_exchange_strong(Expected, ssWorker, std::memory_order_acq_rel))
            continue;
        bool Done = true;
        try {
            TkrObjTokenData Data(Line.Obj);
            for (int i = 0; i < Line.Count; ++i)
                Slot.Answers[size_t(i)] = EvaluatePhrase(FTemplate, Line.Phrases[size_t(i)], &Data);
        } catch (...) {
            // The walk evaluates it again and meets the failure itself.
            for (QString& A : Slot.Answers)
                A = QString();
            Done = false;
        }
        Slot.State.store(Done ? ssReady : ssWalk, std::memory_order_release);
    }
}
