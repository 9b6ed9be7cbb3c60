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

// The cells' texts, made before the writer sees them.
inline std::vector<QString> RTFTableTexts()
{
    std::vector<QString> Texts;
    Texts.reserve(RtfTableRows * RtfTableColumns);
    for (int r = 0; r < RtfTableRows; ++r)
        for (int c = 0; c < RtfTableColumns; ++c)
            Texts.push_back(QStringLiteral("Item %1 col %2").arg(r).arg(c));
    return Texts;
}

// Every row into Rtf, the first cell left-aligned and the others right.
inline void WriteRTFTable(TkrRTFEngine& Rtf, const std::vector<QString>& Texts)
{
    for (int r = 0; r < RtfTableRows; ++r) {
        for (int c = 0; c < RtfTableColumns; ++c) {
            Rtf.CellDef(1500 * (c + 1), 0, 0, 0, 0, mtNone, vaTop, 0, -1, 0xFFFFFF, 100);
            Rtf.CellContents(Texts[size_t(r * RtfTableColumns + c)], pkNone, c == 0 ? paLeft : paRight);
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
