// The export phrases window's phrase display and phrase choice, offscreen:
// a 300-token phrase laid out and painted, and every phrase of
// "Bill - General" chosen in turn.
#include "bench/support/benchcase.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/options/exportoptionsclasses.h"
#include "export/options/exportoptionsphrases.h"
#include "export/wizard/exportphrasesform.h"
#include "export/wizard/phrasedisplay.h"
#include "legalaid/legalaidclasses.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>
#include <benchmark/benchmark.h>

namespace {

// Times two pieces of the phrases window without a screen: painting a long phrase into a pixmap,
// and moving the selection through a list of phrases. Both prepare their widgets before the loop,
// so only the repeated render or row change is timed. The benchmarks are registered before main
// runs, but main creates the QApplication first, which widgets need.
void BM_LayOutAndPaint300Tokens(benchmark::State& State)
{
    QString Phrase;
    for (int I = 0; I < 100; ++I)
        Phrase += QStringLiteral("{\\b |Total $DATA.Amount[xx.oo]$ for|}|$DATA.Description$ |plain text %1 ").arg(I);
    TExportPhraseDisplay Display;
    // Supplies the words without a case file: a token with no object shows its Pre text, any other
    // shows its field name.
    Display.SetOnGetTokenDisplayText([](const QString& Obj, const QString& Field, const QString&,
                                        const QString& Pre, const QString&, QString& Text) {
        Text = Obj.isEmpty() ? Pre : Field;
    });
    Display.resize(700, 200);
    Display.SetPhraseTokens(Phrase, false);
    QPixmap Target(Display.size());
    for (auto _ : State) {
        Display.render(&Target);
        benchmark::DoNotOptimize(Display.TokenWords().size());
    }
    State.counters["tokens"] = Display.TokenCount();
}

void BM_ChooseEveryBillGeneralPhrase(benchmark::State& State)
{
    RegisterCaseFileClasses();
    RegisterBillModelClasses();
    RegisterExportOptionsClasses();
    RegisterLegalAidClasses();
    TCurrent Cur;
    // Cur stands in as the current one only for this benchmark; the previous one is put back after
    // the loop.
    TCurrent* Previous = InstallCurrent(&Cur);
    Cur.NewFile();
    TExportPhrasesForm Form;
    Form.show();
    const auto Items = Form.SectionBox()->findItems(QStringLiteral("Bill - General"), Qt::MatchExactly);
    Form.SectionBox()->setCurrentItem(Items.first());
    auto* List = Form.findChild<QListWidget*>(QStringLiteral("EPBox"));
    int Row = 0;
    for (auto _ : State) {
        List->setCurrentRow(Row);
        // Wraps round, so five phrases give rows 0, 1, 2, 3, 4, 0. The list needs at least one row
        // for the remainder, and more than one for later passes to change the selection.
        Row = (Row + 1) % List->count();
    }
    State.counters["phrases"] = List->count();
    InstallCurrent(Previous);
}

} // namespace

BENCHMARK(BM_LayOutAndPaint300Tokens)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChooseEveryBillGeneralPhrase)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Qt reads the platform name while QApplication is being constructed, so setting it later
    // would have no effect.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(argc, argv);
    return kr::bench::RunBenchmarks(argc, argv);
}
