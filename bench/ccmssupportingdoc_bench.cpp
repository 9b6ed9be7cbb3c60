// The CCMS supporting documentation of the generated 100,000-item case fed
// to a CCMS claim of four natures (the claim of the CCMS feed benchmark):
// all items with pricing and the summaries, from the calculated schedules
// to the written RTF file, beside the writers' plain table of 100,000 rows
// on the same machine. The report is held to at most three times the
// table's time.
#include "bench/support/benchcase.h"
#include "bench/support/claimformbench.h"
#include "bench/support/legalaidcase.h"
#include "bench/support/rtftable.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "export/options/exportoptionsclasses.h"
#include "legalaid/ccms/ccmssupportingdoc.h"
#include "legalaid/ccmsschedules.h"
#include "legalaid/claim1.h"

#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using kr::bench::TBenchWriterSource;

// The claim fed, calculated and sorted once, as an export leaves it before
// the report; its bill's parts take four natures in turn.
struct TSupportingDocCase : kr::bench::TLegalAidBigCase
{
    TSupportingDocCase() : TLegalAidBigCase(100000)
    {
        RegisterExportOptionsClasses();
        kr::InstallExportRTFWriterSource(&Source);
        TBill* Bill = Cur.Bill();
        const uint8_t Natures[] = {cnpNonFamily, cnpPrivatelaw, cnpCare2010, cnpChildren2010};
        for (int p = 0; p < Bill->Parts()->Count(); ++p)
            static_cast<TPart*>(Bill->Parts()->ItemAt(p))->SetNatureOfProceedings(Natures[p % 4]);
        TClaim1& C = Claim();
        C.SetFormType(cftCCMS);
        C.SetClaimType(cctLSC);
        C.SetSDExtraInfo(sdeAll);
        C.SetSDPricing(true);
        C.SetSDPricingSummary(true);
        C.SetSDGeneralInfo(true);
        C.Reset();
        C.Clear();
        bool NotClaimed = false;
        Bill->AddWorkToCLAIM1(NotClaimed, dtFiles);
        C.Schedules()->Sort();
        C.Schedules()->SetRoutineParts();
        Template = CreateExportingTemplate<TCCMSSupportingDocumentation>(
            QStringLiteral("CCMS Supporting Documentation"), QStringLiteral("Legal Aid Forms"), FormDir.path(), true,
            false, false, false, false, QString());
    }
    QTemporaryDir FormDir;
    TBenchWriterSource Source;
    std::unique_ptr<TCCMSSupportingDocumentation> Template;
};

TSupportingDocCase& Case() { return kr::bench::BenchCase<TSupportingDocCase>(); }

double TableSeconds = 0;

void BM_PlainRTFTable(benchmark::State& State) { TableSeconds = kr::bench::PlainRTFTable(State); }
BENCHMARK(BM_PlainRTFTable)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CCMSSupportingDocToRTF(benchmark::State& State)
{
    TSupportingDocCase& C = Case();
    const QString FName = C.FormDir.filePath(QStringLiteral("Big Case (CCMS Supporting Documentation).rtf"));
    kr::bench::MeasureClaimFormToRTF(State, C, FName, TableSeconds);
    State.counters["next_line_no"] = C.Template->CurrNo();
}
BENCHMARK(BM_CCMSSupportingDocToRTF)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
