// What the claim-form benchmarks share: the writer the forms ask for, and
// one timed pass after another of a calculated claim written to its RTF
// file, held to at most three times the writers' plain table of as many
// rows on the same machine.
#pragma once

#include "bench/support/bigexport.h"
#include "export/model/exportingtemplate.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1schedules.h"
#include "writers/rtfengine.h"

#include <QtCore/QFile>
#include <QtCore/QString>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace kr::bench {

class TBenchWriterSource final : public TExportRTFWriterSource
{
public:
    TkrRTFEngine* ExportRTF() override { return Writer; }
    TkrRTFEngine* Writer = nullptr;
};

// The counters of Total seconds of document passes written to FName beside
// the plain table's TableSeconds (0 if unknown), and the limit of three
// times the table.
inline void ReportBesideTable(benchmark::State& State, double Total, const char* LinesName, int Lines,
                              const QString& FName, double TableSeconds, const char* What)
{
    const double PerPass = Total / double(State.iterations());
    State.counters[LinesName] = Lines;
    State.counters["bytes"] = double(QFile(FName).size());
    State.counters["peak_rss_MiB"] = PeakRssKiB() / 1024.0;
    if (TableSeconds > 0) {
        State.counters["x_plain_table"] = PerPass / TableSeconds;
        std::fprintf(stderr, "%s %.1f ms, table %.0f ms, %.3fx, %d lines\n", What, PerPass * 1000, TableSeconds * 1000,
                     PerPass / TableSeconds, Lines);
        if (PerPass > 3 * TableSeconds)
            State.SkipWithError("the document takes more than three times the plain table");
    }
}

// Case holds the claim (`Claim()`), the form (`Template`) and the writer
// source (`Source`); TableSeconds is the plain table's time, 0 if unknown.
template <class TCase>
void MeasureClaimFormToRTF(benchmark::State& State, TCase& C, const QString& FName, double TableSeconds)
{
    double Total = 0;
    for (auto _ : State) {
        const auto Start = TClock::now();
        TkrRTFEngine Rtf;
        Rtf.SetFileName(FName);
        C.Source.Writer = &Rtf;
        C.Template->SetTemplateVariables(&C.Claim());
        C.Template->ApplyFontSettings();
        C.Template->RTFExport(&C.Claim());
        if (!Rtf.SaveToFile())
            State.SkipWithError("save failed");
        C.Source.Writer = nullptr;
        Total += Seconds(Start);
    }
    int Lines = 0;
    TClaim1Schedules& S = *C.Claim().Schedules();
    for (int p = 0; p < S.PartCount(); ++p)
        Lines += S.ClaimPart(p)->Items()->Count();
    ReportBesideTable(State, Total, "schedule_lines", Lines, FName, TableSeconds, "form");
}

} // namespace kr::bench
