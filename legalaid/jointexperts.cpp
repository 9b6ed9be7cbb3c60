/*
 * Turns the stored text into cells and back, and finds the cell a text position falls in.
 * Splitting and position lookup recognise the escaped separator by the same look-ahead, so a
 * change to the writing must be made in both.
 */
#include "legalaid/jointexperts.h"

namespace kr {

namespace {

constexpr QChar Separator = QLatin1Char('|');
constexpr QChar Escape = QLatin1Char(' ');

} // namespace

QStringList SplitJointExperts(const QString& Text)
{
    QStringList Cells;
    QString Cell;
    for (qsizetype I = 0; I < Text.size(); ++I) {
        const QChar Ch = Text[I];
        // Tested before the lone separator, which would otherwise end the cell: "A |B|C|" reads as
        // "A|B" and "C".
        if (Ch == Escape && I + 1 < Text.size() && Text[I + 1] == Separator) {
            Cell += Separator;
            ++I;
            continue;
        }
        if (Ch == Separator) {
            Cells << Cell;
            Cell.clear();
            continue;
        }
        Cell += Ch;
    }
    return Cells;
}

QString JointExpertCellText(const QString& Cell)
{
    QString Result;
    Result.reserve(Cell.size() + 1);
    for (const QChar Ch : Cell) {
        if (Ch == Separator)
            Result += Escape;
        Result += Ch;
    }
    Result += Separator;
    return Result;
}

QString JoinJointExperts(const QStringList& Cells)
{
    QString Result;
    for (const QString& Cell : Cells)
        Result += JointExpertCellText(Cell);
    return Result;
}

TJointExpertPlace JointExpertPlaceAt(const QString& Text, int Position)
{
    // The end of the text is a valid position: 2 in "A|" gives cell 1, offset 0.
    if (Position < 0 || Position > Text.size())
        return {};
    TJointExpertPlace Place{0, 0};
    for (qsizetype I = 0; I < Position; ++I) {
        const QChar Ch = Text[I];
        // In "A |B|" positions 2 and 3, inside and after the pair, both give offset 2.
        if (Ch == Escape && I + 1 < Text.size() && Text[I + 1] == Separator) {
            // The pair reads as one character of the cell.
            if (I + 1 < Position)
                ++I;
            ++Place.Offset;
            continue;
        }
        if (Ch == Separator) {
            ++Place.Cell;
            Place.Offset = 0;
            continue;
        }
        ++Place.Offset;
    }
    return Place;
}

} // namespace kr
