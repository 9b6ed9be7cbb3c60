// What a budget workbook's cell shows: its number, or its formula's cached
// number, and its formula.
#pragma once

#include "writers/workbook.h"

namespace {

inline double Shown(const kr::TWorksheet& Sheet, int Row, int Col)
{
    const kr::TXLValue V = Sheet.Value(Row, Col);
    const kr::TXLValue& S = V.Kind() == kr::TXLValueKind::Formula ? V.Result() : V;
    return S.Kind() == kr::TXLValueKind::Number ? S.Number() : 0;
}
inline QString Formula(const kr::TWorksheet& Sheet, int Row, int Col)
{
    const kr::TXLValue V = Sheet.Value(Row, Col);
    return V.Kind() == kr::TXLValueKind::Formula ? V.Text() : QString();
}

} // namespace
