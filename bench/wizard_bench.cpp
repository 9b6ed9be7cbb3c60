// The export wizard of "Create Bill" offscreen, over 133 installed templates
// (the built-in catalogue's, test classes standing for the real ones, and
// some of the user's own) and a bill of 300 parts: made and shown until the
// event queue is idle, and the step onto the column-bill part assignment
// page, whose grid is filled with a row per part.

#include "bench/support/benchcase.h"
#include "hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/krlist.h"
#include "core/framework/registry.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/engine/exportengine.h"
#include "export/engine/exportwizardoptions.h"
#include "export/engine/tests/templatefixture.h"
#include "export/options/billexportchoices.h"
#include "export/options/exportoptionsclasses.h"
#include "export/wizard/exportwizard.h"
#include "legalaid/legalaidclasses.h"
#include "tests/support/testkarvell.h"

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int PartCount = 300;
constexpr int TemplateCount = 133;

// Holds what both benchmarks need: private template folders, a current case of PartCount parts,
// and the engine and options handed to each wizard.
struct Fixture
{
    Fixture()
    {
        // Registry and data folders are redirected before the engine looks for templates, so that
        // those installed on the machine neither change the count nor get altered.
        kr::TRegistry::SetStorageFolder(kr::TRegistryRoot::CurrentUser, User.path());
        kr::TRegistry::SetStorageFolder(kr::TRegistryRoot::LocalMachine, Machine.path());
        qputenv("XDG_DATA_HOME", Data.path().toUtf8());
        kr::test::RegisterAllTemplateClasses();
        RegisterCaseFileClasses();
        RegisterBillModelClasses();
        RegisterExportOptionsClasses();
        RegisterLegalAidClasses();
        Previous = InstallCurrent(&Cur);
        Hub.Install();
        Cur.NewFile();
        Engine.CheckExportTemplates();
        // The catalogue's templates and enough of the user's own to make
        // the count of a well-stocked installation.
        const int Own = TemplateCount - int(Engine.ExportTemplates().size());
        // Tops the list up to TemplateCount: with 120 templates found, Own is 13 and "Own Letter
        // 1" to "Own Letter 13" are written. With 133 or more found, Own is zero or negative and
        // the loop adds nothing.
        for (int i = 1; i <= Own; ++i) {
            kr::TRegistry Reg;
            Reg.OpenKey(TExportTemplateRegistry::TemplatesKey() + QStringLiteral("\\Own Letter %1").arg(i), true);
            Reg.WriteString(QStringLiteral("ClassName"), QStringLiteral("TDisbursementReport"));
            Reg.WriteString(QStringLiteral("TemplateGroup"), QStringLiteral("Other Templates"));
            Reg.WriteInteger(QStringLiteral("CLS"), 1);
            Reg.WriteInteger(QStringLiteral("IP"), 1);
            Reg.WriteInteger(QStringLiteral("SplitCLSIP"), 0);
        }
        // The entries went straight into the registry, so the engine has to read them again before
        // its list includes them.
        if (Own > 0)
            Engine.ReadInstalledTemplates();
        TBill* Bill = Cur.Bill();
        // The parts get no work here; their number is what matters, as each gives the grid a row.
        for (int i = 0; i < PartCount; ++i)
            Bill->Parts()->Add(nullptr, -1);
        auto* Choices = dynamic_cast<krBillExportOptions::TBillExportOptions*>(Bill->ExportOptions());
        Choices->SetBill(true);
        Choices->SetBillTemplate(QStringLiteral("[3 Column IP Bill]"));
    }
    ~Fixture()
    {
        // The hub is uninstalled and the file dropped while Cur is still the current case; only
        // then does the previous one return.
        Hub.Uninstall();
        Cur.SetMyFile(nullptr);
        InstallCurrent(Previous);
    }

    std::unique_ptr<TExportWizard> ShowWizard()
    {
        auto Wizard = std::make_unique<TExportWizard>(Engine, Options);
        Wizard->show();
        // Showing the window only queues part of its work. Handling the queue here puts that work
        // inside the time BM_ShowWizard measures.
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
        return Wizard;
    }

    // Members are destroyed in reverse order, so the engine, hub and case go before the temporary
    // folders, and App goes last.
    TTestKarvell App;
    QTemporaryDir User, Machine, Data;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    TCommandHub Hub;
    TExportEngine Engine;
    TExportWizardOptions Options;
};

Fixture& F() { return kr::bench::BenchCase<Fixture>(); }

void BM_ShowWizard(benchmark::State& State)
{
    Fixture& X = F();
    for (auto _ : State) {
        auto Wizard = X.ShowWizard();
        benchmark::DoNotOptimize(Wizard.get());
        // Closing the wizard and handling the events it leaves is kept out of the measured time,
        // and out of the next pass.
        State.PauseTiming();
        Wizard.reset();
        QApplication::processEvents();
        State.ResumeTiming();
    }
    State.counters["templates"] = double(X.Engine.ExportTemplates().size());
    State.counters["parts"] = PartCount;
}

// Times the fourth click alone. Making the wizard and the three clicks before it run with the
// clock paused.
void BM_EnterColumnBillGridPage(benchmark::State& State)
{
    Fixture& X = F();
    int Rows = 0;
    for (auto _ : State) {
        State.PauseTiming();
        auto Wizard = X.ShowWizard();
        // Welcome, documents, file type, location.
        for (int i = 0; i < 3; ++i)
            Wizard->NextBtn()->click();
        // Handles what the first three clicks queued, which would otherwise be counted as part of
        // the step being measured.
        QApplication::processEvents();
        State.ResumeTiming();
        Wizard->NextBtn()->click();
        QApplication::processEvents();
        State.PauseTiming();
        // Read after the clock stops. With a row per part this gives 300, so another "rows" figure
        // shows that the clicks ended on a different page or the grid was not filled.
        Rows = Wizard->Grid(TExportWizard::agBill)->rowCount();
        Wizard.reset();
        QApplication::processEvents();
        State.ResumeTiming();
    }
    State.counters["rows"] = Rows;
}

} // namespace

BENCHMARK(BM_ShowWizard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnterColumnBillGridPage)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Must precede the QApplication, which picks its platform plugin when constructed; it also
    // replaces a value already set in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(argc, argv);
    return kr::bench::RunBenchmarks(argc, argv);
}
