// The CLAIM 1A form, version 9, of the generated 100,000-item legal-aid
// case with its parts of one Care (2011) nature: from the calculated claim
// to the written RTF file, beside the writers' plain table of 100,000 rows
// on the same machine. The form's time is held to at most three times the
// table's.
#include "bench/support/benchcase.h"
#include "bench/support/claimformbench.h"
#include "bench/support/legalaidcase.h"
#include "bench/support/rtftable.h"
#include "core/bill/bill.h"
#include "export/options/exportoptionsclasses.h"
#include "legalaid/claim1.h"
#include "core/bill/part.h"
#include "legalaid/claimforms/claim1aforms.h"

#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using kr::bench::TBenchWriterSource;

// The claim fed and calculated once, as an export leaves it before the form.
struct TFormCase : kr::bench::TLegalAidBigCase
{
    TFormCase() : TLegalAidBigCase(100000)
    {
        RegisterExportOptionsClasses();
        kr::InstallExportRTFWriterSource(&Source);
        TClaim1& C = Claim();
        C.SetClaimType(cctLSC);
        C.SetFormType(cftClaim1A);
        TBill* Bill = Cur.Bill();
        for (int p = 0; p < Bill->Parts()->Count(); ++p)
            static_cast<TPart*>(Bill->Parts()->ItemAt(p))->SetNatureOfProceedings(cnpCare2010);
        C.Reset();
        C.Clear();
        // The aspect, as the claim road sets it before the form.
        C.SetSchedulesNatureOfProceedings(cnpCare2010);
        Bill->CommitExportParts(bekCLAIM1, false);
        bool NotClaimed = false;
        Bill->AddWorkToCLAIM1(NotClaimed, dtFiles);
        C.Schedules()->Sort();
        C.Schedules()->SetRoutineParts();
        Template = CreateExportingTemplate<TClaim1Av9>(QStringLiteral("CLAIM1A v9"), QStringLiteral("Legal Aid Forms"),
                                                       FormDir.path(), true, false, false, false, false, QString());
    }
    QTemporaryDir FormDir;
    TBenchWriterSource Source;
    std::unique_ptr<TClaim1Av9> Template;
};

TFormCase& Case() { return kr::bench::BenchCase<TFormCase>(); }

double TableSeconds = 0;

void BM_PlainRTFTable(benchmark::State& State) { TableSeconds = kr::bench::PlainRTFTable(State); }
BENCHMARK(BM_PlainRTFTable)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Claim1Av9ToRTF(benchmark::State& State)
{
    TFormCase& C = Case();
    const QString FName = C.FormDir.filePath(QStringLiteral("Big Case (CLAIM1A v9 - Care (2011)).rtf"));
    kr::bench::MeasureClaimFormToRTF(State, C, FName, TableSeconds);
}
BENCHMARK(BM_Claim1Av9ToRTF)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
