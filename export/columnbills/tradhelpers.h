// What the traditional layouts of the column bills share: each line one
// paragraph whose figures stand at right-aligned tab stops, totals marked
// by rules of underscores, and the paragraph styles the lines name.
#pragma once

#include "writers/rtftypes.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>

class TkrRTFEngine;

namespace kr::columns {

// The indents of a traditional layout's styles (twips).
struct TTradIndents
{
    int32_t TextLeft = 0;
    int32_t TextIndentLeft = 0;
    int32_t TextRight = 0;
    int32_t TextIndentRight = 0;
    int32_t NumberLeft = 0;
};

// "Normal", "Indent", "ShortIndent", "Numbered" and "DisbNumbered" with
// right-aligned stops at MoneyStops, and "PartSummary" and "BillSummary"
// with one stop at AmountCol (left- and right-aligned).
void AddTradStyles(TkrRTFEngine& RTF, const TTradIndents& In, const QList<int32_t>& MoneyStops, int32_t AmountCol);

// The figures of a line gathered from the right: for each figure, right to
// left, the tail becomes "\tab " + figure + tail whenever either is not
// empty, so trailing empty columns give no tabs and an empty column left
// of a filled one gives an empty tab.
TRTFText GatherFigures(const QList<TRTFText>& RightToLeft, TRTFText Tail = TRTFText());

// One line of a traditional layout. Figures are the money figures right to
// left; RuleLength the underscores of a totals rule (the amount's rule is
// always 14). A schedule row writes nothing.
struct TTradRow
{
    QString Number;
    TRTFText Description;
    TRTFText Amount;
    QList<TRTFText> Figures;
    QString Style;
    bool DoAmount = false;
    bool DoSchedules = false;
    bool DoAmountLines = false;
    bool LineAbove = false;
    bool LineBelow = false;
    const QStringList* Notes = nullptr;
    // The number as RTF, printed in place of Number when not empty.
    TRTFText NumberText;
};
void WriteTradRow(TkrRTFEngine& RTF, const TTradRow& Row, int RuleLength);

// One traditional line: Text (number and description) and Tail (its
// figures from the first tab after the text), in Style. HasFigures tells
// whether the tail holds any figure.
void WriteTradLine(TkrRTFEngine& RTF, const TRTFText& Text, const TRTFText& Tail, bool HasFigures,
                   const QString& Style, const QList<TRTFText>* Notes);
// A totals rule (a tab and underscores) in Style.
void WriteTradRule(TkrRTFEngine& RTF, const TRTFText& Rule, const QString& Style);
// The rule above or below a line of totals, over the money columns from
// the amount column: Length underscores in "PartSummary" for a word
// processor; for LibreOffice an underscore-filled tab to the margin.
void WriteTradColumnsRule(TkrRTFEngine& RTF, int Length);

// The right indent a traditional line is written with. LibreOffice, which
// renders the preview and the PDF and opens word-processor files written
// for it, moves every centred or right-aligned stop that lies beyond a
// paragraph's right indent onto that indent, so the figures of a line
// would run together there: for it the lines reach the right margin and
// keep their stops. A word processor gets the indent as set.
int32_t TradRightIndent(const TkrRTFEngine& RTF, int32_t RightIndent);

// The tab-stop controls "\tqc\tx" / "\tqr\tx" + position.
QString CentredStop(int32_t Pos);
QString RightStop(int32_t Pos);

} // namespace kr::columns
