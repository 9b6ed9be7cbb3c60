// The writers' plain table: 100,000 rows of six text cells written through
// the RTF writer. The column bills' benchmark runs it beside the bill, so
// that the bill's time can be set against the writer's on the same machine.
#pragma once

#include "writers/rtfengine.h"

#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

#include <vector>

namespace kr::bench {

inline constexpr int RtfTableRows = 100000;
inline constexpr int RtfTableColumns = 6;

// The cells' texts of a table of Rows rows and Columns columns, made before
// the writer sees them.
inline std::vector<QString> RTFTableTexts(int Rows = RtfTableRows, int Columns = RtfTableColumns)
{
    std::vector<QString> Texts;
    Texts.reserve(size_t(Rows) * size_t(Columns));
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Columns; ++c)
            Texts.push_back(QStringLiteral("Item %1 col %2").arg(r).arg(c));
    return Texts;
}

// Every row into Rtf, the first cell left-aligned and the others right,
// each column Width twips wide.
inline void WriteRTFTable(TkrRTFEngine& Rtf, const std::vector<QString>& Texts, int Rows = RtfTableRows,
                          int Columns = RtfTableColumns, int32_t Width = 1500)
{
    for (int r = 0; r < Rows; ++r) {
        for (int c = 0; c < Columns; ++c) {
            Rtf.CellDef(Width * (c + 1), 0, 0, 0, 0, mtNone, vaTop, 0, -1, 0xFFFFFF, 100);
            Rtf.CellContents(Texts[size_t(r) * size_t(Columns) + size_t(c)], pkNone, c == 0 ? paLeft : paRight);
        }
        Rtf.MakeRow(0, 0, false, pkNone, -1);
    }
}

// The body of BM_PlainRTFTable: the table written and saved each pass, with
// its rows counted; gives the seconds of one pass.
inline double PlainRTFTable(benchmark::State& State)
{
    QTemporaryDir Dir;
    const std::vector<QString> Texts = RTFTableTexts();
    double Total = 0;
    for (auto _ : State) {
        const auto Start = std::chrono::steady_clock::now();
        TkrRTFEngine Rtf;
        Rtf.SetFileName(Dir.filePath(QStringLiteral("table.rtf")));
        WriteRTFTable(Rtf, Texts);
        if (!Rtf.SaveToFile())
            State.SkipWithError("save failed");
        Total += std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    }
    State.counters["rows"] = RtfTableRows;
    return Total / double(State.iterations());
}

} // namespace kr::bench
