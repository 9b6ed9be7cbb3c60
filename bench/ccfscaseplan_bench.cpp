// The care case fee scheme plans for the generated 100,000-item legal-aid
// case, every line a row with the solicitor's, the leader's and the junior's
// events, beside the writers' plain table of 100,000 rows on the same
// machine: section B, the schedule of events, of the leading counsel plan;
// and the junior counsel plan's whole document from the calculated
// schedules, junior counsel travelling to every tenth event, so counsel's
// travel table has 10,000 rows. Each is held to at most three times
// the table's time.
#include "bench/support/benchcase.h"
#include "bench/support/claimformbench.h"
#include "bench/support/legalaidcase.h"
#include "bench/support/rtftable.h"
#include "export/options/exportoptionsclasses.h"
#include "legalaid/caseplanschedules.h"
#include "legalaid/caseplanschitem.h"
#include "legalaid/eventplans/caseplaneventsccfsjuniorcounseljune2019template.h"
#include "legalaid/eventplans/caseplaneventsccfsleadingcounseljune2019template.h"
#include "legalaid/procstepevents.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

constexpr int Lines = 100000;

// The plan fed as the case plan's writer feeds it for Form, its current
// parts then holding Lines event lines in all.
template <class Form>
struct TPlanCase : kr::bench::TLegalAidBigCase
{
    explicit TPlanCase(const char* Name) : TLegalAidBigCase(100000)
    {
        RegisterExportOptionsClasses();
        kr::InstallExportRTFWriterSource(&Source);
        Template = CreateExportingTemplate<Form>(QString::fromLatin1(Name), QStringLiteral("Legal Aid Case Plans"),
                                                 FormDir.path(), true, false, false, false, false, QString());
        TCasePlan& Plan = CasePlan();
        Plan.Reset();
        Plan.Clear();
        Template->SetTemplateVariables(&Plan);
        TBill* Bill = Cur.Bill();
        Bill->CommitExportParts(bekCasePlan, false);
        bool NotClaimed = false;
        Bill->AddWorkToCasePlan(NotClaimed, dtFiles);
        Plan.Schedules()->Sort();
        std::vector<TCasePlanPart*> Parts;
        TExportingList* List = Plan.Schedules()->Parts();
        int Have = 0;
        for (int p = 0; p < List->Count(); ++p)
            if (auto* P = static_cast<TCasePlanPart*>(List->GetItem(p)); P->PartType() != cptPrevSol) {
                Parts.push_back(P);
                Have += P->Items()->Count();
            }
        // The generated case has few procedural steps: event lines make up
        // the rest, spread over the current parts.
        for (int n = Have; n < Lines && !Parts.empty(); ++n) {
            TCasePlanPart* EP = Parts[size_t(n) % Parts.size()];
            auto Line = std::make_unique<TCasePlanSchItem>(EP, n, EP->Items(), dtProcSteps);
            Line->SetCLS(true);
            Line->Date()->SetDateStr(QStringLiteral("12/03/2019"));
            Line->SetDescription(QStringLiteral("Hearing %1").arg(n));
            EP->Items()->Append(std::move(Line));
        }
        for (TCasePlanPart* EP : Parts)
            for (int i = 0; i < EP->Items()->Count(); ++i) {
                TProcStepEvent* E = static_cast<TCasePlanSchItem*>(EP->Items()->GetItem(i))->Events();
                const QString Names[] = {QStringLiteral("Ann Hill"), QStringLiteral("Queen Counsel"),
                                         QStringLiteral("Junior Jones")};
                TAdvocateEvent* Who[] = {E->Solicitor(), E->LeadingCounsel(), E->JuniorCounsel()};
                for (int a = 0; a < 3; ++a) {
                    Who[a]->SetEventType(etAttendance);
                    Who[a]->SetName(Names[a]);
                }
                E->JuniorCounsel()->SetHasTravel(Written % 10 == 0);
                E->JuniorCounsel()->SetTravelDistance(QStringLiteral("60"));
                E->JuniorCounsel()->SetTravelDestination(QStringLiteral("Leeds to Hull"));
                ++Written;
            }
    }
    QTemporaryDir FormDir;
    kr::bench::TBenchWriterSource Source;
    std::unique_ptr<Form> Template;
    int Written = 0;
};

struct TScheduleCase : TPlanCase<TCasePlanEventsCCFSLeadingCounselJune2019Template>
{
    TScheduleCase() : TPlanCase("CCFS Leading Counsel Case Plan (July 2019)") {}
};
struct TJuniorCase : TPlanCase<TCasePlanEventsCCFSJuniorCounselJune2019Template>
{
    TJuniorCase() : TPlanCase("CCFS Junior Counsel Case Plan (June 2019)") {}
};

TScheduleCase& Case() { return kr::bench::BenchCase<TScheduleCase>(); }

double TableSeconds = 0;

void BM_PlainRTFTable(benchmark::State& State) { TableSeconds = kr::bench::PlainRTFTable(State); }
BENCHMARK(BM_PlainRTFTable)->Unit(benchmark::kMillisecond)->Iterations(3);

// Passes of Export into a fresh writer saving FName, timed; the counters,
// and the pass held to three times the plain table.
template <class TCase>
void TimeExport(benchmark::State& State, TCase& C, const char* File, const char* What,
                const std::function<void(TkrRTFEngine&)>& Export)
{
    const QString FName = C.FormDir.filePath(QString::fromLatin1(File));
    const double PerPass = kr::bench::TimedRTFPasses(State, C.Source, FName, [&](TkrRTFEngine& Rtf) {
        C.Template->ApplyFontSettings();
        Export(Rtf);
    });
    kr::bench::ReportBesideTable(State, What, PerPass, TableSeconds, C.Written, FName);
}

void BM_CCFSLeadingScheduleOfEvents(benchmark::State& State)
{
    TScheduleCase& C = Case();
    TimeExport(State, C, "Big Case (schedule of events).rtf", "section", [&](TkrRTFEngine& Rtf) {
        Rtf.StartSection(true);
        C.Template->ExportScheduleOfEvents(&C.CasePlan());
        Rtf.EndSection(false);
    });
}
BENCHMARK(BM_CCFSLeadingScheduleOfEvents)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CCFSJuniorForm(benchmark::State& State)
{
    TJuniorCase& C = kr::bench::BenchCase<TJuniorCase>();
    TimeExport(State, C, "Big Case (junior form).rtf", "junior form",
               [&](TkrRTFEngine&) { C.Template->RTFExport(&C.CasePlan()); });
}
BENCHMARK(BM_CCFSJuniorForm)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
