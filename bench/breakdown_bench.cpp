// The generated 100,000-item case fed into the breakdown as an export feeds
// it (one breakdown part per bill part, parties shown; cleared, given the
// template's variables, committed, fed, sorted and calculated), beside the
// bill of costs fed the same file in the same run, with the resident memory
// each build adds at its peak; and the breakdown written as RTF by its table
// layout beside a plain RTF table of the same rows and texts.

#include "bench/support/benchcase.h"
#include "bench/support/bigexport.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/bill/partwalk.h"
#include "core/model/casedetails.h"
#include "forms/breakdown.h"
#include "forms/breakdownpart.h"
#include "forms/breakdownschedules.h"
#include "forms/breakdownlayouts.h"
#include "forms/breakdowntemplate.h"
#include "forms/formsclasses.h"

#include "writers/rtfengine.h"

#include <QtCore/QTemporaryDir>

#include <fstream>

namespace {

struct TBreakdownBenchCase
{
    TBreakdownBenchCase() : Big(kr::bench::BenchItems(100000))
    {
        TCaseDetails* Details = Big.Cur.Bill()->CaseDetails();
        Bill = dynamic_cast<TExportingBill*>(Details->ExportingBill());
        Breakdown = dynamic_cast<TBreakdown*>(Details->Breakdown());
        if (Breakdown)
            Breakdown->SetShowParties(true);
        // One breakdown part per bill part (a part joins part 1 by default).
        for (TPart* Part : kr::PartsOf(*Big.Cur.Bill()->Parts()))
            Part->Options()->ExportSettings()->SetBreakdownExport(etNextAvailablePart);
    }
    // The case details make their breakdown only once its class is known.
    struct TRegistered
    {
        TRegistered() { RegisterFormsClasses(); }
    } Registered;
    kr::bench::TBigExportCase Big;
    TExportingTemplate BillTemplate{QStringLiteral("Bench Bill"), QStringLiteral("Bills"), QString(), false, true,
                                    false, false, false, QString()};
    TBreakdownCommonTemplate BreakdownTemplate{QStringLiteral("Bench Breakdown"),
                                               QStringLiteral("Breakdowns & Statements"), QString(), false, true,
                                               false, false, false, QString()};
    TExportingBill* Bill = nullptr;
    TBreakdown* Breakdown = nullptr;
};

TBreakdownBenchCase& Case() { return kr::bench::BenchCase<TBreakdownBenchCase>(); }

// The kernel's high-water mark of resident memory reset to now.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

long PeakNowKiB()
{
    std::ifstream In("/proc/self/status");
    std::string Line;
    while (std::getline(In, Line))
        if (Line.rfind("VmHWM:", 0) == 0)
            return std::stol(Line.substr(6));
    return 0;
}

void BuildBreakdown(TBreakdownBenchCase& C)
{
    TBill& Bill = *C.Big.Cur.Bill();
    C.Breakdown->Clear();
    C.BreakdownTemplate.SetTemplateVariables(C.Breakdown);
    Bill.CommitExportParts(bekBreakdown, C.BreakdownTemplate.SplitCLSIP(), false, false);
    bool NotClaimed = false;
    Bill.AddWorkToBreakdown(NotClaimed, dtFiles);
    C.BreakdownTemplate.RestoreCLSIPState();
}

void BM_BreakdownFeedBesideTheBill(benchmark::State& State)
{
    TBreakdownBenchCase& C = Case();
    if (!C.Bill || !C.Breakdown) {
        State.SkipWithError("the case has no exporting bill or breakdown");
        return;
    }
    TBill& Bill = *C.Big.Cur.Bill();
    double BillSeconds = 0, BreakdownSeconds = 0;
    long BillPeak = 0, BreakdownPeak = 0;
    for (auto _ : State) {
        // Each build starts from an empty document, so neither measures the
        // other's leftovers.
        C.Breakdown->Clear();
        C.Bill->Reset();
        C.Bill->Clear();
        ResetPeak();
        long Before = kr::bench::RssNowKiB();
        auto Start = kr::bench::TClock::now();
        kr::bench::BuildExportModel(Bill, *C.Bill, C.BillTemplate);
        BillSeconds += kr::bench::Seconds(Start);
        BillPeak = std::max(BillPeak, PeakNowKiB() - Before);
        C.BillTemplate.RestoreCLSIPState();
        C.Bill->Reset();
        C.Bill->Clear();

        ResetPeak();
        Before = kr::bench::RssNowKiB();
        Start = kr::bench::TClock::now();
        BuildBreakdown(C);
        BreakdownSeconds += kr::bench::Seconds(Start);
        BreakdownPeak = std::max(BreakdownPeak, PeakNowKiB() - Before);
        benchmark::DoNotOptimize(C.Breakdown->Schedules()->GrandTotal());
    }
    const double N = double(State.iterations());
    State.counters["bill_ms"] = BillSeconds * 1000.0 / N;
    State.counters["breakdown_ms"] = BreakdownSeconds * 1000.0 / N;
    State.counters["x_bill"] = BreakdownSeconds / BillSeconds;
    State.counters["bill_peak_MB"] = double(BillPeak) / 1024.0;
    State.counters["breakdown_peak_MB"] = double(BreakdownPeak) / 1024.0;
    State.counters["parts"] = C.Breakdown->Schedules()->PartCount();
    State.counters["unplaced"] = double(C.Breakdown->Schedules()->Unplaced().size());
}
BENCHMARK(BM_BreakdownFeedBesideTheBill)->Unit(benchmark::kMillisecond)->Iterations(5);

// The breakdown's calculation alone (sections, party lines, the merge by
// category, the part totals), by category and with parties shown, beside
// its whole build, and the merge by category timed on its own.
void BM_BreakdownCalculation(benchmark::State& State)
{
    TBreakdownBenchCase& C = Case();
    if (!C.Breakdown) {
        State.SkipWithError("the case has no breakdown");
        return;
    }
    C.Breakdown->SetShowCategories(true);
    double Build = 0, Calc = 0, Merge = 0;
    int MergedLines = 0;
    for (auto _ : State) {
        auto Start = kr::bench::TClock::now();
        BuildBreakdown(C);
        Build += kr::bench::Seconds(Start);
        TBreakdownSchedules* S = C.Breakdown->Schedules();
        Start = kr::bench::TClock::now();
        S->Calculate(true, dtFiles);
        Calc += kr::bench::Seconds(Start);
        Start = kr::bench::TClock::now();
        MergedLines = 0;
        for (int i = 0; i < S->PartCount(); ++i)
            if (auto* P = dynamic_cast<TBreakdownPart*>(S->Part(i))) {
                P->MergePartySections();
                for (int k = 0; k < BreakdownPartyListCount; ++k)
                    MergedLines += P->SingleByCat(static_cast<TBreakdownPartyList>(k))->Count();
            }
        Merge += kr::bench::Seconds(Start);
        benchmark::DoNotOptimize(S->GrandTotal());
    }
    const double N = double(State.iterations());
    State.counters["build_ms"] = Build * 1000.0 / N;
    State.counters["calc_ms"] = Calc * 1000.0 / N;
    State.counters["merge_ms"] = Merge * 1000.0 / N;
    State.counters["calc_x_build"] = Calc / Build;
    State.counters["merge_share_of_calc"] = Merge / Calc;
    State.counters["merged_lines"] = MergedLines;
    C.Breakdown->SetShowCategories(false);
}
BENCHMARK(BM_BreakdownCalculation)->Unit(benchmark::kMillisecond)->Iterations(5);

// The table layout, keeping the texts of every line it writes so that the
// plain table can write the same ones.
class TRecordingTable final : public TBreakdownTableTemplate
{
public:
    using TBreakdownTableTemplate::TBreakdownTableTemplate;
    void ExportItemLine(const QString& Description, const QString& Time, QString& Amount, QString& Vat, bool Closing,
                        bool NoTime, const QStringList* Notes) override
    {
        TBreakdownTableTemplate::ExportItemLine(Description, Time, Amount, Vat, Closing, NoTime, Notes);
        if (Recording)
            Rows.push_back({Description, Time, Amount, Vat});
    }
    void ExportDisbLine(const QString& Description, QString& Amount, QString& Vat, bool Closing,
                        const QStringList* Notes) override
    {
        TBreakdownTableTemplate::ExportDisbLine(Description, Amount, Vat, Closing, Notes);
        if (Recording)
            Rows.push_back({Description, QString(), Amount, Vat});
    }
    void ExportSimpleText(const QString& s) override
    {
        TBreakdownTableTemplate::ExportSimpleText(s);
        if (Recording)
            Rows.push_back({s, QString(), QString(), QString()});
    }
    bool Recording = false;
    std::vector<std::array<QString, 4>> Rows;
};

class TBenchRTFSource final : public TExportRTFWriterSource
{
public:
    TBenchRTFSource() { FPrevious = kr::InstallExportRTFWriterSource(this); }
    ~TBenchRTFSource() override { kr::InstallExportRTFWriterSource(FPrevious); }
    TkrRTFEngine* ExportRTF() override { return Writer; }
    TkrRTFEngine* Writer = nullptr;

private:
    TExportRTFWriterSource* FPrevious = nullptr;
};

// The breakdown (categories, parties and single disbursements shown) built
// once, then each pass written and saved by the table layout, and the same
// rows with the same texts written and saved as a plain four-cell table.
void BM_BreakdownRTFBesideAPlainTable(benchmark::State& State)
{
    TBreakdownBenchCase& C = Case();
    if (!C.Breakdown) {
        State.SkipWithError("the case has no breakdown");
        return;
    }
    QTemporaryDir Dir;
    auto T = CreateExportingTemplate<TRecordingTable>(QStringLiteral("Bench Breakdown of Costs"),
                                                      QStringLiteral("Breakdowns & Statements"), Dir.path(), false,
                                                      true, false, false, false, QString());
    C.Breakdown->SetShowCategories(true);
    C.Breakdown->SetShowParties(true);
    C.Breakdown->SetShowDisbs(true);
    TBill& Bill = *C.Big.Cur.Bill();
    C.Breakdown->Clear();
    T->SetTemplateVariables(C.Breakdown);
    Bill.CommitExportParts(bekBreakdown, T->SplitCLSIP(), false, false);
    bool NotClaimed = false;
    Bill.AddWorkToBreakdown(NotClaimed, dtFiles);
    TBenchRTFSource Source;
    {
        // The texts the layout writes, recorded once outside the timing.
        TkrRTFEngine Rtf;
        Source.Writer = &Rtf;
        T->Recording = true;
        T->RTFExport(C.Breakdown);
        T->Recording = false;
    }
    double Breakdown = 0, Plain = 0;
    for (auto _ : State) {
        auto Start = kr::bench::TClock::now();
        {
            TkrRTFEngine Rtf;
            Rtf.SetFileName(Dir.filePath(QStringLiteral("breakdown.rtf")));
            Source.Writer = &Rtf;
            T->ApplyFontSettings();
            T->RTFExport(C.Breakdown);
            if (!Rtf.SaveToFile())
                State.SkipWithError("save failed");
        }
        Breakdown += kr::bench::Seconds(Start);
        Start = kr::bench::TClock::now();
        {
            TkrRTFEngine Rtf;
            Rtf.SetFileName(Dir.filePath(QStringLiteral("table.rtf")));
            for (const std::array<QString, 4>& Row : T->Rows) {
                for (int c = 0; c < 4; ++c) {
                    Rtf.CellDef(4000 + 2000 * c, -1, -1, -1, -1, mtNone, vaTop, 0, -1, 0xFFFFFF, 100);
                    Rtf.CellContents(TRTFText::Fragment(Row[size_t(c)]), pkNone, c == 0 ? paLeft : paRight);
                }
                Rtf.MakeRow(680, 0, false, pkNone, -1);
            }
            if (!Rtf.SaveToFile())
                State.SkipWithError("save failed");
        }
        Plain += kr::bench::Seconds(Start);
    }
    Source.Writer = nullptr;
    const double N = double(State.iterations());
    State.counters["breakdown_ms"] = Breakdown * 1000.0 / N;
    State.counters["plain_table_ms"] = Plain * 1000.0 / N;
    State.counters["x_plain"] = Breakdown / Plain;
    State.counters["rows"] = double(T->Rows.size());
    C.Breakdown->SetShowCategories(false);
    C.Breakdown->SetShowDisbs(false);
}
BENCHMARK(BM_BreakdownRTFBesideAPlainTable)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
