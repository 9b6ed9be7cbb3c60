// Reading an export phrases file of 100, 1,000 and 10,000 phrases: the
// document parsed and every phrase set loaded from it. The program's own
// phrases come first (as its own file holds them); the rest are phrases of
// other identities, which each set passes over. The time per phrase should
// not grow with the file.
//
// The same file with every one of the program's own phrases and 0 to
// 10,000 phrases of other identities after them gives the cost of each
// phrase a file adds, alike at every size: per_added_phrase is the time
// over that of the file with none added, shared out among the added ones.
#include "core/framework/krxml.h"
#include "export/options/exportoptionsphrases.h"
#include "tests/support/scriptedprompt.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// A file of Count phrase elements: the program's own, as it writes them,
// then (or cut to Count) phrases of unknown identities in the bill section.
QByteArray PhrasesFile(int Count)
{
    TExportOptions Options;
    TExportOptions* Previous = kr::InstallExportOptions(&Options);
    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot("ExportPhrases");
    Options.SaveSettings(Root);
    kr::InstallExportOptions(Previous);
    QList<TXmlNode> Phrases;
    for (const TXmlNode& Section : Root.Children())
        for (const TXmlNode& Child : Section.Children())
            if (Child.Name().startsWith(QLatin1String("ItemID")))
                Phrases.append(Child);
    for (qsizetype I = Count; I < Phrases.size(); ++I)
        Phrases[I].Parent().RemoveChild(Phrases[I]);
    TXmlNode Bill = Root.FindChild("BillExport");
    for (qsizetype I = Phrases.size(); I < Count; ++I) {
        TXmlNode Phrase = Bill.AppendChild(QStringLiteral("ItemID%1").arg(900000 + I));
        Phrase.AppendChild("Phrase").SetText(QStringLiteral("{\\b |$DATA.Description$|} %1").arg(I));
        Phrase.AppendChild("SimpleText").SetText(QStringLiteral("Simple text %1").arg(I));
        Phrase.AppendChild("SimpleText2").SetText(QString());
        Phrase.AppendChild("UseLocal").SetText(QStringLiteral("false"));
    }
    return Doc.SaveToBytes(TXmlDocument::Encoding::Windows1252);
}

void BM_LoadExportPhrasesFile(benchmark::State& State)
{
    const TScriptedPrompt Prompts;
    const int Count = static_cast<int>(State.range(0));
    const QByteArray Bytes = PhrasesFile(Count);
    // The program's container, made once as the program makes it; each
    // iteration reads the file into it.
    TExportOptions Options;
    TExportOptions* Previous = kr::InstallExportOptions(&Options);
    for (auto _ : State) {
        TXmlDocument Doc;
        Doc.LoadFromBytes(Bytes);
        Options.LoadSettings(Doc.Root());
        benchmark::DoNotOptimize(Options.BillEP());
    }
    kr::InstallExportOptions(Previous);
    State.counters["phrases"] = Count;
    State.counters["bytes"] = static_cast<double>(Bytes.size());
    State.counters["per_phrase"] =
        benchmark::Counter(Count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LoadExportPhrasesFile)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The program's own phrases, then Added of other identities.
QByteArray PhrasesFileWithAdded(int Added)
{
    TExportOptions Options;
    TExportOptions* Previous = kr::InstallExportOptions(&Options);
    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot("ExportPhrases");
    Options.SaveSettings(Root);
    kr::InstallExportOptions(Previous);
    TXmlNode Bill = Root.FindChild("BillExport");
    for (int I = 0; I < Added; ++I) {
        TXmlNode Phrase = Bill.AppendChild(QStringLiteral("ItemID%1").arg(900000 + I));
        Phrase.AppendChild("Phrase").SetText(QStringLiteral("{\\b |$DATA.Description$|} %1").arg(I));
        Phrase.AppendChild("SimpleText").SetText(QStringLiteral("Simple text %1").arg(I));
        Phrase.AppendChild("SimpleText2").SetText(QString());
        Phrase.AppendChild("UseLocal").SetText(QStringLiteral("false"));
    }
    return Doc.SaveToBytes(TXmlDocument::Encoding::Windows1252);
}

// Seconds a load of the file with nothing added.
double NoneAddedSeconds = 0;

void BM_LoadExportPhrasesFileAdded(benchmark::State& State)
{
    const TScriptedPrompt Prompts;
    const int Added = static_cast<int>(State.range(0));
    const QByteArray Bytes = PhrasesFileWithAdded(Added);
    TExportOptions Options;
    TExportOptions* Previous = kr::InstallExportOptions(&Options);
    double Total = 0;
    for (auto _ : State) {
        const auto Start = std::chrono::steady_clock::now();
        TXmlDocument Doc;
        Doc.LoadFromBytes(Bytes);
        Options.LoadSettings(Doc.Root());
        benchmark::DoNotOptimize(Options.BillEP());
        Total += std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    }
    kr::InstallExportOptions(Previous);
    const double PerLoad = Total / double(State.iterations());
    if (Added == 0)
        NoneAddedSeconds = PerLoad;
    State.counters["added"] = Added;
    if (Added > 0 && NoneAddedSeconds > 0)
        State.counters["per_added_phrase_us"] = (PerLoad - NoneAddedSeconds) * 1e6 / Added;
}
// Nothing added first, for the others to be measured against.
BENCHMARK(BM_LoadExportPhrasesFileAdded)->Arg(0)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
