// Version 3 of the family case plan of the generated 100,000-item legal-aid
// case: from the calculated schedules (fed once, as an export leaves them
// before the template) to the written RTF file, beside the writers' plain
// table of 100,000 rows on the same machine. The plan's time is held to at
// most three times the table's.
#include "bench/support/benchcase.h"
#include "bench/support/claimformbench.h"
#include "bench/support/legalaidcase.h"
#include "bench/support/rtftable.h"
#include "export/options/exportoptionsclasses.h"
#include "legalaid/caseplans/caseplanfamilyv3.h"
#include "legalaid/caseplanschedules.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using kr::bench::Seconds;

struct TFamilyPlanCase : kr::bench::TLegalAidBigCase
{
    TFamilyPlanCase() : TLegalAidBigCase(100000)
    {
        RegisterExportOptionsClasses();
        kr::InstallExportRTFWriterSource(&Source);
        Template = CreateExportingTemplate<TCasePlanFamilyV3Template>(
            QStringLiteral("Family Case Plan (LAA Format v.3)"), QStringLiteral("Legal Aid Case Plans"), Dir.path(),
            true, false, false, false, false, QString());
        Template->Initialise();
        TCasePlan& Plan = CasePlan();
        Plan.Reset();
        Plan.Clear();
        Template->SetTemplateVariables(&Plan);
        TBill* Bill = Cur.Bill();
        Bill->CommitExportParts(bekCasePlan, false);
        bool NotClaimed = false;
        Bill->AddWorkToCasePlan(NotClaimed, dtFiles);
        Plan.Schedules()->Sort();
    }
    QTemporaryDir Dir;
    kr::bench::TBenchWriterSource Source;
    std::unique_ptr<TCasePlanFamilyV3Template> Template;
};

TFamilyPlanCase& Case() { return kr::bench::BenchCase<TFamilyPlanCase>(); }

double TableSeconds = 0;

void BM_PlainRTFTable(benchmark::State& State) { TableSeconds = kr::bench::PlainRTFTable(State); }
BENCHMARK(BM_PlainRTFTable)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FamilyCasePlanV3ToRTF(benchmark::State& State)
{
    TFamilyPlanCase& C = Case();
    const QString FName = C.Dir.filePath(QStringLiteral("Big Case (Family Case Plan).rtf"));
    TCasePlan& Plan = C.CasePlan();
    const double PerPass = kr::bench::TimedRTFPasses(State, C.Source, FName, [&](TkrRTFEngine&) {
        C.Template->ApplyFontSettings();
        C.Template->RTFExport(&Plan);
    });
    int Lines = 0;
    TCasePlanSchedules& S = *Plan.Schedules();
    for (TExportingList* List : {S.PreCPSections(), S.PostCPSections(), S.FutureStages()})
        for (int i = 0; i < List->Count(); ++i)
            Lines += static_cast<TExportingPart*>(List->GetItem(i))->Items()->Count();
    kr::bench::ReportBesideTable(State, "plan", PerPass, TableSeconds, Lines, FName);
}
BENCHMARK(BM_FamilyCasePlanV3ToRTF)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
