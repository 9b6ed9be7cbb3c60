// The detailed bill of the 100,000-item generated case through the filler
// into "New Bill Template.xlsx", filled and saved, against a floor measured
// in the same run: the same cell values added to the same table as plain
// numbers and texts, without styles or formulas, and saved.
//
// Version 2 through the spreadsheet writer: "Precedent S Template v2.xlsx"
// opened, its detailed bill grown to every line, written and saved, with
// the shares of each step as counters; its floor is a blank workbook given
// the same values in the same cells and saved. The save works out every
// formula's value first: that step is also timed alone.
#include "bench/support/bigexport.h"
#include "core/model/casedetails.h"
#include "export/billmodel/ebilllines.h"
#include "export/billmodel/ebillpart.h"
#include "export/billmodel/ebillschedules.h"
#include "export/billmodel/jbill.h"
#include "export/ebills/jbdetail.h"
#include "export/ebills/jbilltemplates.h"
#include "export/ebills/workbooks/shippedworkbooks.h"
#include "export/model/exportdate.h"
#include "writers/formulacalc.h"
#include "writers/workbook.h"
#include "writers/xlsengine.h"
#include "writers/xlsx/xlsxinjector.h"
#include "writers/xlsx/xlsxworkbookreader.h"
#include "writers/xlsx/xlsxsheets.h"
#include "writers/xlsx/xlsxstyles.h"

#include <chrono>
#include <optional>

namespace {

using namespace kr::bench;

// Makes one filler the export's target for as long as the object lives: the constructor installs
// it and keeps the former source, the destructor puts that one back. Such objects must therefore
// end in the reverse order of their making, which scopes ensure.
class TFillerSource final : public TExportXLSWriterSource
{
public:
    explicit TFillerSource(TXLSXInjector* F) : Filler(F) { FPrevious = kr::InstallExportXLSWriterSource(this); }
    ~TFillerSource() override { kr::InstallExportXLSWriterSource(FPrevious); }
    // This source offers only the filler; a request for the spreadsheet writer gets null.
    TkrXLSEngine* ExportXLS() override { return nullptr; }
    TXLSXInjector* ExportXLSXi() override { return Filler; }

private:
    TXLSXInjector* Filler;
    TExportXLSWriterSource* FPrevious = nullptr;
};

struct TEBillCase
{
    // Puts the template workbook into the case's temporary folder and fills the bill document
    // once; the benchmarks then export that same document again and again.
    TEBillCase() : Big(100000)
    {
        for (const kr::ebills::TShippedWorkbook& W : kr::ebills::ShippedWorkbooks())
            if (W.FileName == QStringLiteral("New Bill Template.xlsx"))
                kr::ebills::WriteShippedWorkbook(W, Big.Dir.path());
        Template = Big.Dir.filePath(QStringLiteral("New Bill Template.xlsx"));
        Output = Big.Dir.filePath(QStringLiteral("filled.xlsx"));
        TBill* Bill = Big.Cur.Bill();
        Doc = dynamic_cast<TJBill*>(Bill->CaseDetails()->JBill());
        T = std::make_unique<TJBillTemplate>(QStringLiteral("New Bill (Precedent S)"),
                                             QStringLiteral("Electronic Bill Templates"), QString(), false, true,
                                             false, false, false, QString());
        // The template's defaults and variables are applied before the document is cleared, the
        // parts committed and the work added, so the lines are built under those settings.
        T->ResetToDefault();
        T->SetTemplateVariables(Doc);
        Doc->Clear();
        Bill->CommitExportParts(bekJBill, false);
        bool NotClaimed = false;
        Bill->AddWorkToJBill(NotClaimed, dtFiles);
    }
    // Null when the document has no first part. The counters then report 0 lines and the floors
    // write no rows.
    TExportingList* Lines() const
    {
        TJBillPart* Part = Doc->Schedules()->FirstExportPart();
        return Part ? Part->Items() : nullptr;
    }

    // Declared first because the paths and Doc are taken from it; it is also destroyed last, after
    // the template T.
    TBigExportCase Big;
    QString Template, Output;
    TJBill* Doc = nullptr;
    std::unique_ptr<TJBillTemplate> T;
};

TEBillCase& Case()
{
    // Built on the first call, so its cost falls before the caller's timed loop, and shared by the
    // benchmarks of both versions.
    static TEBillCase C;
    return C;
}

void BM_DetailedBillFiller(benchmark::State& State)
{
    TEBillCase& C = Case();
    for (auto _ : State) {
        // A new filler for each pass starts again from the untouched template, so rows do not pile
        // up from pass to pass. Source is declared after it and ends first, putting the former
        // source back while the filler still exists.
        TXLSXInjector Filler(C.Template, C.Output);
        TFillerSource Source(&Filler);
        C.T->ExportDetailedBillXLSXi(C.Doc);
        Filler.InjectAndSave();
    }
    State.counters["lines"] = C.Lines() ? C.Lines()->Count() : 0;
    State.counters["peak_rss_MiB"] = PeakRssKiB() / 1024.0;
}
BENCHMARK(BM_DetailedBillFiller)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same values in the same cells, plain.
void BM_DetailedBillFloor(benchmark::State& State)
{
    TEBillCase& C = Case();
    TExportingList* Lines = C.Lines();
    for (auto _ : State) {
        TXLSXInjector Filler(C.Template, C.Output);
        TXLSXiStyle Plain(&Filler);
        TXLSXiTable* Table = Filler.FindTable(C.T->DetailTableName());
        for (int i = 0; Lines && i < Lines->Count(); ++i) {
            auto* L = static_cast<TJBillSchItem*>(Lines->GetItem(i));
            const int r = i + 3;
            const QString Texts[] = {L->PartID(), L->Date()->DateStr(), L->DescriptionRTF(), L->FeeEarner(),
                                     L->EstimatedStr(), L->BudgetTypeStr(), L->PhaseCode(), L->TaskCode(),
                                     L->ActivityCode(), L->ExpenseCode(), L->BudgetPhase(), L->PartyName(),
                                     L->CommunicationMethod(), L->PartName(), L->PhaseName(), L->Taskname(),
                                     L->ActivityName(), L->ExpenseName(), L->LTMStatus(), L->CategoryName()};
            // Col runs on through the whole row: two integers in columns 1 and 2, twenty texts in
            // 3 to 22, twenty-seven amounts in 23 to 49, the hours in 50 and the funding share in
            // 51. An entry added to or taken from either array shifts every column after it.
            int Col = 1;
            Table->AddInteger(L->ItemNo(), Col++, r, Plain);
            Table->AddInteger(L->EntryNo(), Col++, r, Plain);
            for (const QString& Text : Texts)
                Table->AddString(Text, Col++, r, Plain);
            // The array's order is the column order, so a value shown twice stands here twice:
            // BasePC goes to columns 27 and 31, DisbTotal to 28 and 41.
            const Currency Amounts[] = {L->Counsel(), L->Disbursement(), L->DisbVatAmount(), L->ATEPremium(),
                                        L->BasePC(), L->DisbTotal(), L->Rate(), L->PC(), L->BasePC(),
                                        L->VatOnBasePC(), L->SFOnBasePC(), L->VatOnSFOnBasePC(),
                                        L->TotalProfitCosts(), L->VatOnBaseCounselFees(), L->CounselSF(),
                                        L->VatOnCounselSF(), L->TotalCounselFees(), L->TotalOtherDisbs(),
                                        L->DisbTotal(), L->TotalBaseCosts(), L->TotalPC(), L->TotalDisbs(),
                                        L->TotalVAT(), L->TotalCosts(), L->EntryAllocPercentage(), L->SFPercent(),
                                        L->VATRate()};
            for (const Currency A : Amounts)
                Table->AddFloat(A.ToDouble(), Col++, r, Plain);
            Table->AddFloat(L->Time_FractionalHours(), Col++, r, Plain);
            // The percentage is stored as a fraction: 85 becomes 0.85.
            Table->AddFloat(L->FundingPercentAllowed() / 100.0, Col++, r, Plain);
            // Col is 52 on entry, so the last four columns, 52 to 55, get empty texts.
            for (; Col <= 55; ++Col)
                Table->AddString(QString(), Col, r, Plain);
        }
        Filler.InjectAndSave();
    }
    State.counters["peak_rss_MiB"] = PeakRssKiB() / 1024.0;
}
BENCHMARK(BM_DetailedBillFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

// The counterpart of TFillerSource for version 2: it offers the spreadsheet writer and returns
// null for the filler, with the same install and restore.
class TWriterSource final : public TExportXLSWriterSource
{
public:
    explicit TWriterSource(TkrXLSEngine* W) : Writer(W) { FPrevious = kr::InstallExportXLSWriterSource(this); }
    ~TWriterSource() override { kr::InstallExportXLSWriterSource(FPrevious); }
    TkrXLSEngine* ExportXLS() override { return Writer; }
    TXLSXInjector* ExportXLSXi() override { return nullptr; }

private:
    TkrXLSEngine* Writer;
    TExportXLSWriterSource* FPrevious = nullptr;
};

struct TVersion2Case
{
    TVersion2Case()
    {
        // Taken first because the template and the output go into that case's folder. It also
        // means that the shared case is complete before this one, so at exit this one is destroyed
        // first.
        TEBillCase& C = Case();
        for (const kr::ebills::TShippedWorkbook& W : kr::ebills::ShippedWorkbooks())
            if (W.FileName == QStringLiteral("Precedent S Template v2.xlsx"))
                kr::ebills::WriteShippedWorkbook(W, C.Big.Dir.path());
        Template = C.Big.Dir.filePath(QStringLiteral("Precedent S Template v2.xlsx"));
        Output = C.Big.Dir.filePath(QStringLiteral("v2.xlsx"));
        T = std::make_unique<TJBillTemplatev2>(QStringLiteral("Precedent S v2"), QStringLiteral("Electronic Bill Templates"),
                                               QString(), false, true, false, false, false, QString());
        T->ResetToDefault();
    }
    QString Template, Output;
    std::unique_ptr<TJBillTemplatev2> T;
};

TVersion2Case& V2Case()
{
    static TVersion2Case C;
    return C;
}

double Seconds(const std::chrono::steady_clock::time_point& From)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - From).count();
}

void BM_Version2DetailedBillWriter(benchmark::State& State)
{
    TEBillCase& C = Case();
    TVersion2Case& V = V2Case();
    double Open = 0, Write = 0, Save = 0;
    for (auto _ : State) {
        auto t = std::chrono::steady_clock::now();
        TkrXLSEngine XLS;
        kr::OpenWorkbookFile(XLS, V.Template);
        Open += Seconds(t);
        // Made between two timed steps, so installing the source counts towards neither. It stays
        // in place for the export and the save and ends before XLS does.
        TWriterSource Source(&XLS);
        t = std::chrono::steady_clock::now();
        V.T->ExportDetailedBillXLS(C.Doc);
        Write += Seconds(t);
        t = std::chrono::steady_clock::now();
        // This step includes working out every formula's value, which BM_Version2FormulaValues
        // measures by itself.
        XLS.Save(V.Output);
        Save += Seconds(t);
    }
    // The totals are divided by the number of passes, so each counter is the mean for one pass.
    const double n = double(State.iterations());
    State.counters["open_s"] = Open / n;
    State.counters["grow_and_write_s"] = Write / n;
    State.counters["save_s"] = Save / n;
    State.counters["lines"] = C.Lines() ? C.Lines()->Count() : 0;
    State.counters["peak_rss_MiB"] = PeakRssKiB() / 1024.0;
}
BENCHMARK(BM_Version2DetailedBillWriter)->Unit(benchmark::kMillisecond)->Iterations(1);

// The formulas' values alone, worked out on the written workbook as its
// save does.
void BM_Version2FormulaValues(benchmark::State& State)
{
    TEBillCase& C = Case();
    TVersion2Case& V = V2Case();
    // Held outside the loop so that the old workbook is destroyed by the next emplace(), while the
    // clock is stopped, and not at the end of the timed part.
    std::optional<TkrXLSEngine> XLS;
    for (auto _ : State) {
        State.PauseTiming();
        XLS.emplace();
        kr::OpenWorkbookFile(*XLS, V.Template);
        {
            // The block ends the source before the clock starts again, so restoring the former one
            // is not timed. The calculation works on the workbook directly and needs no source.
            TWriterSource Source(&*XLS);
            V.T->ExportDetailedBillXLS(C.Doc);
        }
        State.ResumeTiming();
        // Each pass calculates a freshly written workbook, so no values are left from the pass
        // before. DoNotOptimize keeps the compiler from dropping the unused result.
        benchmark::DoNotOptimize(kr::CalculateFormulas(XLS->Workbook()));
    }
    State.counters["peak_rss_MiB"] = PeakRssKiB() / 1024.0;
}
BENCHMARK(BM_Version2FormulaValues)->Unit(benchmark::kMillisecond)->Iterations(3);

// The growth alone: one insertion of every line's row below row 3.
void BM_Version2TableGrowth(benchmark::State& State)
{
    TEBillCase& C = Case();
    TVersion2Case& V = V2Case();
    TkrXLSEngine XLS;
    kr::OpenWorkbookFile(XLS, V.Template);
    const int n = C.Lines() ? int(C.Lines()->Count()) : 0;
    for (auto _ : State) {
        State.PauseTiming();
        // Opened again for each pass, untimed, so that the growth starts from the template's own
        // size and not from a table already grown.
        kr::OpenWorkbookFile(XLS, V.Template);
        XLS.SetActiveSheet(V.T->SheetNumber(TJBTemplate::lsDetailedBill, false));
        State.ResumeTiming();
        // With 100,000 lines the second argument is 99,998.
        XLS.ExpandTableRange(3, n - 2);
    }
}
BENCHMARK(BM_Version2TableGrowth)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Version2DetailedBillFloor(benchmark::State& State)
{
    TEBillCase& C = Case();
    TVersion2Case& V = V2Case();
    TExportingList* Lines = C.Lines();
    for (auto _ : State) {
        kr::TWorkbook Book;
        Book.NewFile(1);
        kr::TWorksheet& Sheet = Book.Sheet(1);
        for (int i = 0; Lines && i < Lines->Count(); ++i) {
            const auto& L = *static_cast<TJBillSchItem*>(Lines->GetItem(i));
            // Columns 1 to 51 are the ones that the first floor fills with values; its empty texts
            // in 52 to 55 have no counterpart here. Rows start at 3 here as well.
            for (int c = 1; c <= 51; ++c)
                Sheet.SetValue(3 + i, c, kr::ebills::DetailValue(L, c));
        }
        Book.SaveXLSX(V.Output);
    }
    State.counters["peak_rss_MiB"] = PeakRssKiB() / 1024.0;
}
BENCHMARK(BM_Version2DetailedBillFloor)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication App(argc, argv);
    // Takes the library's own options, such as a filter, out of the arguments. The benchmarks then
    // run in the order in which they are registered above, and the shared cases are built on first
    // use, after App exists.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
