// The whole single-advocate plan and final payment form for the generated
// 100,000-item legal-aid case as a solicitor-advocate plan under the
// advocacy scheme, from the calculated schedules to the written RTF file:
// 100,000 hearings in its schedule of events, every one a row, every tenth a
// hearing under the scheme with a bolt-on and exceptional travel, and 10,000
// escaped lines; beside the writers' plain table of 100,000 rows on the same
// machine. The form's time is held to at most three times the table's.
#include "bench/support/benchcase.h"
#include "bench/support/claimformbench.h"
#include "bench/support/legalaidcase.h"
#include "bench/support/rtftable.h"
#include "core/bill/bill.h"
#include "export/options/exportoptionsclasses.h"
#include "legalaid/caseplan.h"
#include "legalaid/caseplanschedules.h"
#include "legalaid/caseplanschitem.h"
#include "legalaid/claim1schedules.h"
#include "legalaid/eventplans/singleadvocate.h"
#include "legalaid/eventrates.h"
#include "legalaid/procstepevents.h"

#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>


namespace {

constexpr int Hearings = 100000;

// The plan fed once as the case plan's writer feeds it, then given its
// hearings (the solicitor at every one, junior counsel at every other), the
// scheme hearings and the escaped lines.
struct TScheduleCase : kr::bench::TLegalAidBigCase
{
    TScheduleCase() : TLegalAidBigCase(100000)
    {
        RegisterExportOptionsClasses();
        kr::InstallExportRTFWriterSource(&Source);
        Template = CreateExportingTemplate<TCasePlanEventsSingleAdvocatev1Template>(QStringLiteral("Single Advocate"),
                                                          QStringLiteral("Legal Aid Case Plans"), Dir.path(), true,
                                                          false, false, false, false, QString());
        TCasePlan& Plan = CasePlan();
        Plan.SolicitorEventRate(0)->SetEvent(Currency::FromPounds(100));
        Plan.JuniorEventRate(0)->SetEvent(Currency::FromPounds(300));
        Plan.SetEventsCasePlanType(ecpSolicitorAdvocateFAS);
        Plan.Reset();
        Plan.Clear();
        Template->SetTemplateVariables(&Plan);
        TBill* Bill = Cur.Bill();
        Bill->CommitExportParts(bekCasePlan, false);
        bool NotClaimed = false;
        Bill->AddWorkToCasePlan(NotClaimed, dtFiles);
        Plan.Schedules()->Sort();
        TExportingList* Parts = Plan.Schedules()->Parts();
        TCasePlanPart* Part = nullptr;
        for (int p = 0; p < Parts->Count() && !Part; ++p) {
            auto* P = static_cast<TCasePlanPart*>(Parts->GetItem(p));
            if (P->PartType() != cptPrevSol)
                Part = P;
        }
        if (!Part)
            return;
        for (int i = 0; i < Hearings; ++i) {
            auto Line = std::make_unique<TCasePlanSchItem>(Part, i + 1, Part->Items(), dtProcSteps);
            Line->SetCLS(true);
            Line->Date()->SetDateStr(QStringLiteral("%1/3/2019").arg(1 + i % 28));
            Line->SetDescription(QStringLiteral("Hearing %1 {listed}").arg(i));
            TProcStepEvent* E = Line->Events();
            E->SetProcEventType(i % 5 ? petInterim : petFinal);
            E->Solicitor()->SetEventType(etAttendance);
            E->Solicitor()->SetName(QStringLiteral("Earner"));
            if (i % 2) {
                E->JuniorCounsel()->SetEventType(etAttendance);
                E->JuniorCounsel()->SetName(QStringLiteral("Junior"));
            } else {
                Line->SetEventsCounselFAS(true);
            }
            Line->SetPreAgreed(i % 3 == 0);
            Part->Items()->Append(std::move(Line));
            if (i % 10 == 0)
                AddSchemeHearing(Part, i);
        }
        TCasePlanPart* Escaped = Plan.Schedules()->EscapedPart();
        for (int i = 0; i < Hearings / 10; ++i) {
            auto Line = std::make_unique<TCasePlanSchItem>(Escaped, i + 1, Escaped->Items(), dtProcSteps);
            Line->Date()->SetDateStr(QStringLiteral("2/10/2019"));
            // Four lines an event.
            Line->SetEvent(QStringLiteral("Appeal %1 {CA}").arg(i / 4));
            Line->SetDescription(QStringLiteral("Grounds %1").arg(i));
            Line->SetWorkType(ewtProfit);
            Line->SetTime(30);
            Line->SetRate(Currency::FromPounds(120));
            Line->Calculate();
            Escaped->Items()->Append(std::move(Line));
        }
        Rows = Part->Items()->Count();
    }
    // A hearing under the scheme with its bolt-on and exceptional travel.
    static void AddSchemeHearing(TCasePlanPart* Part, int i)
    {
        auto FAS = std::make_unique<TClaim1FASSchItem>(Part, i + 1, Part->EventsFAS(), dtProcSteps);
        FAS->Date()->SetDateStr(QStringLiteral("%1/3/2019").arg(1 + i % 28));
        FAS->SetTime(60);
        FAS->SetBundleCost(Currency::FromPounds(25));
        Part->EventsFAS()->Append(std::move(FAS));
        for (TExportingList* List : {Part->EventsBoltOns(), Part->EventsTravelBoltOns()}) {
            auto BoltOn = std::make_unique<TClaim1BoltOnSchItem>(Part, i + 1, List, dtProcSteps);
            BoltOn->Date()->SetDateStr(QStringLiteral("%1/3/2019").arg(1 + i % 28));
            BoltOn->SetDescription(QStringLiteral("B1 - Allegations of Harm"));
            BoltOn->SetTravelDistance(QStringLiteral("45 miles"));
            List->Append(std::move(BoltOn));
        }
    }
    QTemporaryDir Dir;
    kr::bench::TBenchWriterSource Source;
    std::unique_ptr<TCasePlanEventsSingleAdvocatev1Template> Template;
    int Rows = 0;
};

TScheduleCase& Case() { return kr::bench::BenchCase<TScheduleCase>(); }

double TableSeconds = 0;

void BM_PlainRTFTable(benchmark::State& State) { TableSeconds = kr::bench::PlainRTFTable(State); }
BENCHMARK(BM_PlainRTFTable)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SingleAdvocateFormToRTF(benchmark::State& State)
{
    TScheduleCase& C = Case();
    const QString FName = C.Dir.filePath(QStringLiteral("Big Case (Single Advocate).rtf"));
    TCasePlan& Plan = C.CasePlan();
    const double PerPass = kr::bench::TimedRTFPasses(State, C.Source, FName, [&](TkrRTFEngine&) {
        C.Template->ApplyFontSettings();
        C.Template->RTFExport(&Plan);
    });
    kr::bench::ReportBesideTable(State, "document", PerPass, TableSeconds, C.Rows, FName);
}
BENCHMARK(BM_SingleAdvocateFormToRTF)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
