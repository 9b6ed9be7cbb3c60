// What the events case-plan benchmarks share: the plan fed and calculated
// once as an export leaves it, then timed passes from the calculated
// schedules to the written RTF file, reported beside the writers' plain
// table.
#pragma once

#include "bench/support/claimformbench.h"
#include "core/bill/bill.h"
#include "legalaid/caseplan.h"
#include "legalaid/caseplanschedules.h"

namespace kr::bench {

// The plan prepared for Template and fed from Bill as the plan's writer
// does it.
inline void FeedEventsPlan(TBill* Bill, TCasePlan& Plan, TExportingTemplate& Template)
{
    Plan.Reset();
    Plan.Clear();
    Template.SetTemplateVariables(&Plan);
    Bill->CommitExportParts(bekCasePlan, false);
    bool NotClaimed = false;
    Bill->AddWorkToCasePlan(NotClaimed, dtFiles);
    Plan.Schedules()->Sort();
}

// Each pass: Template writes Plan through Source's writer to FName.
inline void EventsPlanToRTF(benchmark::State& State, TBenchWriterSource& Source, TExportingTemplate& Template,
                            TCasePlan& Plan, const QString& FName, double TableSeconds)
{
    const double PerPass = TimedRTFPasses(State, Source, FName, [&](TkrRTFEngine&) {
        Template.ApplyFontSettings();
        Template.RTFExport(&Plan);
    });
    int Lines = 0;
    TExportingList* Parts = Plan.Schedules()->Parts();
    for (int p = 0; p < Parts->Count(); ++p) {
        auto* Part = static_cast<TCasePlanPart*>(Parts->GetItem(p));
        Lines += Part->Items()->Count() + Part->DisbsList()->Count() + Part->EventsFAS()->Count();
    }
    ReportBesideTable(State, "plan", PerPass, TableSeconds, Lines, FName);
}

} // namespace kr::bench
