// What the claim-form and case-plan benchmarks share: the writer the
// documents ask for, and one timed pass after another of a calculated
// document written to its RTF file, held to at most three times the
// writers' plain table of as many rows on the same machine.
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
#include <functional>

namespace kr::bench {

class TBenchWriterSource final : public TExportRTFWriterSource
{
public:
    TkrRTFEngine* ExportRTF() override { return Writer; }
    TkrRTFEngine* Writer = nullptr;
};

// The counters of a document's timed passes (PerPass seconds each, Lines
// lines, written to FName) beside the plain table's TableSeconds (0 if
// unknown); a document slower than three tables fails the run.
inline void ReportBesideTable(benchmark::State& State, const char* What, double PerPass, double TableSeconds,
                              int Lines, const QString& FName)
{
    State.counters["schedule_lines"] = Lines;
    State.counters["bytes"] = double(QFile(FName).size());
    State.counters["peak_rss_MiB"] = PeakRssKiB() / 1024.0;
    if (TableSeconds <= 0)
        return;
    State.counters["x_plain_table"] = PerPass / TableSeconds;
    std::fprintf(stderr, "%s %.0f ms, table %.0f ms, %.2fx, %d lines\n", What, PerPass * 1000, TableSeconds * 1000,
                 PerPass / TableSeconds, Lines);
    if (PerPass > 3 * TableSeconds)
        State.SkipWithError((QStringLiteral("the ") + QLatin1String(What)
                             + QStringLiteral(" takes more than three times the plain table"))
                                .toStdString()
                                .c_str());
}

// One timed pass after another of Write filling a fresh writer on FName,
// which Source hands to the document, and saving it: the seconds a pass.
inline double TimedRTFPasses(benchmark::State& State, TBenchWriterSource& Source, const QString& FName,
                             const std::function<void(TkrRTFEngine&)>& Write)
{
    double Total = 0;
    for (auto _ : State) {
        const auto Start = TClock::now();
        TkrRTFEngine Rtf;
        Rtf.SetFileName(FName);
        Source.Writer = &Rtf;
        Write(Rtf);
        if (!Rtf.SaveToFile())
            State.SkipWithError("save failed");
        Source.Writer = nullptr;
        Total += Seconds(Start);
    }
    return Total / double(State.iterations());
}

// One timed pass after another of Template writing the calculated Doc to
// its RTF file FName through Source; Lines is the document's count of
// schedule lines. TableSeconds is the plain table's time, 0 if unknown; a
// pass of more than three times that is reported as an error.
inline void MeasureDocumentToRTF(benchmark::State& State, TBenchWriterSource& Source, TExportingTemplate& Template,
                                 TExportingDocument& Doc, const QString& FName, int Lines, double TableSeconds)
{
    const double PerPass = TimedRTFPasses(State, Source, FName, [&](TkrRTFEngine&) {
        Template.SetTemplateVariables(&Doc);
        Template.ApplyFontSettings();
        Template.RTFExport(&Doc);
    });
    ReportBesideTable(State, "document", PerPass, TableSeconds, Lines, FName);
}

// Case holds the claim (`Claim()`), the form (`Template`) and the writer
// source (`Source`); TableSeconds is the plain table's time, 0 if unknown.
template <class TCase>
void MeasureClaimFormToRTF(benchmark::State& State, TCase& C, const QString& FName, double TableSeconds)
{
    int Lines = 0;
    TClaim1Schedules& S = *C.Claim().Schedules();
    for (int p = 0; p < S.PartCount(); ++p)
        Lines += S.ClaimPart(p)->Items()->Count();
    MeasureDocumentToRTF(State, C.Source, *C.Template, C.Claim(), FName, Lines, TableSeconds);
}

} // namespace kr::bench
