// The document writers against their floors: a 100,000-row, 6-column RTF
// table beside writing the same number of bytes with one write call, and a
// 100,000-cell workbook beside libxlsxwriter writing the same cells itself.
#include "bench/support/rtftable.h"
#include "writers/rtfengine.h"
#include "writers/xlsengine.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <chrono>

namespace {

constexpr int BookRows = 10000;
constexpr int BookColumns = 10; // 100,000 cells

long PeakRssKiB()
{
    rusage Usage{};
    getrusage(RUSAGE_SELF, &Usage);
    return Usage.ru_maxrss;
}

double Seconds(std::chrono::steady_clock::time_point From)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - From).count();
}

qint64 RtfBytes = 0;

void BM_RTFTable(benchmark::State& State)
{
    QTemporaryDir Dir;
    // The caller's texts exist before the writer sees them.
    const std::vector<QString> Texts = kr::bench::RTFTableTexts();
    double Rows = 0, Build = 0, Write = 0;
    long SavePeak = 0;
    for (auto _ : State) {
        const auto Start = std::chrono::steady_clock::now();
        TkrRTFEngine Rtf;
        Rtf.SetFileName(Dir.filePath(QStringLiteral("table.rtf")));
        kr::bench::WriteRTFTable(Rtf, Texts);
        Rows += Seconds(Start);
        const auto Saving = std::chrono::steady_clock::now();
        if (!Rtf.SaveToFile())
            State.SkipWithError("save failed");
        Write += Seconds(Saving);
        RtfBytes = QFile(Rtf.FileName()).size();
        if (SavePeak == 0)
            SavePeak = PeakRssKiB(); // first pass, before the document is ever held whole as bytes
        // Where the saving time goes: assembling and wrapping alone.
        State.PauseTiming();
        Rtf.EmptyPara();
        const auto Built = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(Rtf.RTFBytes());
        Build += Seconds(Built);
        State.ResumeTiming();
    }
    const double n = double(State.iterations());
    State.counters["rows_s"] = Rows / n;
    State.counters["save_s"] = Write / n;
    State.counters["assemble_wrap_s"] = Build / n;
    State.counters["bytes"] = double(RtfBytes);
    State.counters["peak_rss_MiB"] = SavePeak / 1024.0;
}
BENCHMARK(BM_RTFTable)->Unit(benchmark::kMillisecond)->Iterations(3);

// The floor: the same number of bytes in one write call.
void BM_RTFWriteFloor(benchmark::State& State)
{
    QTemporaryDir Dir;
    const QByteArray Bytes(RtfBytes > 0 ? RtfBytes : 100 << 20, 'x');
    for (auto _ : State) {
        QFile File(Dir.filePath(QStringLiteral("floor.rtf")));
        File.open(QIODevice::WriteOnly);
        File.write(Bytes);
        File.close();
    }
    State.counters["bytes"] = double(Bytes.size());
}
BENCHMARK(BM_RTFWriteFloor)->Unit(benchmark::kMillisecond)->Iterations(5);

// Saving goes through a temporary file that is flushed to disk before it
// replaces the target; the floor with the same flush.
void BM_RTFWriteFloorSynced(benchmark::State& State)
{
    QTemporaryDir Dir;
    const QByteArray Bytes(RtfBytes > 0 ? RtfBytes : 100 << 20, 'x');
    for (auto _ : State) {
        QFile File(Dir.filePath(QStringLiteral("floor.rtf")));
        File.open(QIODevice::WriteOnly);
        File.write(Bytes);
        File.flush();
        fsync(File.handle());
        File.close();
    }
}
BENCHMARK(BM_RTFWriteFloorSynced)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Workbook(benchmark::State& State)
{
    QTemporaryDir Dir;
    for (auto _ : State) {
        TkrXLSEngine Xls;
        for (int r = 1; r <= BookRows; ++r)
            for (int c = 1; c <= BookColumns; ++c) {
                if (c == 1)
                    Xls.Cell(c, r, QStringLiteral("Item %1").arg(r), QString(), true, xhaLeft, xvaTop,
                             xltThin, 0xFFFFFF, QString(), 0, false, false);
                else
                    Xls.Cell(c, r, r * 1.5 + c, QStringLiteral("#,##0.00"), true, xhaRight, xvaBottom,
                             xltThin, 0xFFFFFF, QString(), 0, false, false);
            }
        Xls.Save(Dir.filePath(QStringLiteral("book.xlsx")));
    }
}
BENCHMARK(BM_Workbook)->Unit(benchmark::kMillisecond)->Iterations(3);

// The floor: libxlsxwriter writing the same cells with the same two formats.
void BM_WorkbookDirect(benchmark::State& State)
{
    QTemporaryDir Dir;
    const QByteArray Path = QFile::encodeName(Dir.filePath(QStringLiteral("direct.xlsx")));
    for (auto _ : State) {
        lxw_workbook* Book = workbook_new(Path.constData());
        lxw_worksheet* Sheet = workbook_add_worksheet(Book, nullptr);
        lxw_format* Text = workbook_add_format(Book);
        format_set_text_wrap(Text);
        format_set_align(Text, LXW_ALIGN_LEFT);
        format_set_align(Text, LXW_ALIGN_VERTICAL_TOP);
        format_set_border(Text, LXW_BORDER_THIN);
        format_set_pattern(Text, LXW_PATTERN_SOLID);
        format_set_fg_color(Text, 0xFFFFFF);
        format_set_font_size(Text, 10);
        lxw_format* Number = workbook_add_format(Book);
        format_set_num_format(Number, "#,##0.00");
        format_set_text_wrap(Number);
        format_set_align(Number, LXW_ALIGN_RIGHT);
        format_set_border(Number, LXW_BORDER_THIN);
        format_set_pattern(Number, LXW_PATTERN_SOLID);
        format_set_fg_color(Number, 0xFFFFFF);
        format_set_font_size(Number, 10);
        for (int r = 0; r < BookRows; ++r)
            for (int c = 0; c < BookColumns; ++c) {
                if (c == 0)
                    worksheet_write_string(Sheet, lxw_row_t(r), lxw_col_t(c),
                                           QStringLiteral("Item %1").arg(r + 1).toUtf8().constData(), Text);
                else
                    worksheet_write_number(Sheet, lxw_row_t(r), lxw_col_t(c), (r + 1) * 1.5 + c + 1, Number);
            }
        workbook_close(Book);
    }
}
BENCHMARK(BM_WorkbookDirect)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
