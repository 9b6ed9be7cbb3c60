#include "export/columnbills/tradhelpers.h"

#include "export/model/notelines.h"
#include "writers/rtfengine.h"

namespace kr::columns {

namespace {

TRTFText Rule(int Length) { return TRTFText::Fragment(QStringLiteral("\\tab ") + QString(Length, u'_')); }

} // namespace

bool StopsPastIndentMove(const TkrRTFEngine& RTF)
{
    const TWPDestination To = RTF.Destination();
    return To == wpdWPT || To == wpdOpenOffice;
}

int32_t TradRightIndent(const TkrRTFEngine& RTF, int32_t RightIndent)
{
    return StopsPastIndentMove(RTF) ? 0 : RightIndent;
}

void AddTradStyles(TkrRTFEngine& RTF, const TTradIndents& In, const QList<int32_t>& MoneyStops, int32_t AmountCol)
{
    const TTabAlignmentArray Right(MoneyStops.size(), taRight);
    const int32_t Hanging = In.NumberLeft - In.TextIndentLeft;
    struct TStyle
    {
        const char* Name;
        int32_t First, Left, RightIndent;
    };
    const TStyle Styles[] = {
        {"Normal", -1, In.TextLeft, In.TextRight},
        {"Indent", -1, In.TextIndentLeft, In.TextRight},
        {"ShortIndent", -1, In.TextIndentLeft, In.TextIndentRight},
        {"Numbered", Hanging, In.TextIndentLeft, In.TextIndentRight},
        {"DisbNumbered", Hanging, In.TextIndentLeft, In.TextRight},
    };
    for (const TStyle& S : Styles)
        RTF.AddStyle(QString::fromLatin1(S.Name), MoneyStops, Right, pkTogether, paLeft, S.First, S.Left,
                     S.RightIndent);
    RTF.AddStyle(QStringLiteral("PartSummary"), {AmountCol}, {taLeft}, pkTogether, paLeft, -1, In.TextLeft,
                 In.TextRight);
    RTF.AddStyle(QStringLiteral("BillSummary"), {AmountCol}, {taRight}, pkTogether, paLeft, -1, In.TextLeft,
                 In.TextRight);
}

TRTFText GatherFigures(const QList<TRTFText>& RightToLeft, TRTFText Tail)
{
    for (const TRTFText& Figure : RightToLeft)
        if (!Figure.IsEmpty() || !Tail.IsEmpty())
            Tail = TRTFText::Fragment(QStringLiteral("\\tab ")) + Figure + Tail;
    return Tail;
}

void WriteTradRule(TkrRTFEngine& RTF, const TRTFText& RuleText, const QString& Style)
{
    // The rule's tab stop may lie past the right indent.
    const TRTFText ToMargin =
        StopsPastIndentMove(RTF) ? TRTFText::Fragment(QStringLiteral("\\ri0 ")) : TRTFText();
    RTF.Para(ToMargin + RuleText, Style);
}

void WriteTradColumnsRule(TkrRTFEngine& RTF, int Length)
{
    if (!StopsPastIndentMove(RTF)) {
        RTF.Para(Rule(Length), QStringLiteral("PartSummary"));
        return;
    }
    // A run of underscores that starts at the amount column passes the
    // margin in a proportional font, and LibreOffice then wraps the whole
    // run to the left of the next line. A tab stop filled with an
    // underscore leader draws the same rule from the amount column to the
    // margin, whatever the font.
    const int32_t Margin = RTF.PaperWidth() - RTF.LeftMargin() - RTF.RightMargin();
    RTF.Para(TRTFText::Fragment(QStringLiteral("\\ri0\\tqr\\tlul\\tx") + QString::number(Margin) +
                                QStringLiteral(" \\tab \\tab ")),
             QStringLiteral("PartSummary"));
}

void WriteTradLine(TkrRTFEngine& RTF, const TRTFText& Text, const TRTFText& Tail, bool HasFigures,
                   const QString& Style, const QList<TRTFText>* Notes)
{
    if (!StopsPastIndentMove(RTF) || !HasFigures) {
        RTF.Para(Text + Tail, Style, Notes);
        return;
    }
    // Where stops past the right indent would move onto it, the figures
    // stand in a paragraph of their own that reaches the margin, kept
    // under the line's text, which still wraps between its indents.
    if (Text.IsEmpty()) {
        RTF.Para(TRTFText::Fragment(QStringLiteral("\\ri0 ")) + Tail, Style, Notes);
        return;
    }
    RTF.Para(TRTFText::Fragment(QStringLiteral("\\keepn ")) + Text, Style, Notes);
    RTF.Para(TRTFText::Fragment(QStringLiteral("\\fi0\\ri0 ")) + Tail, Style);
}

void WriteTradRow(TkrRTFEngine& RTF, const TTradRow& Row, int RuleLength)
{
    if (Row.DoSchedules)
        return;
    if (Row.LineAbove)
        WriteTradColumnsRule(RTF, RuleLength);
    else if (Row.DoAmountLines)
        WriteTradRule(RTF, Rule(14), QStringLiteral("BillSummary"));
    TRTFText Text;
    const TRTFText Number = Row.NumberText.IsEmpty() ? TRTFText::Plain(Row.Number) : Row.NumberText;
    if (!Number.IsEmpty())
        Text = Number + TRTFText::Fragment(QStringLiteral("\\tab "));
    Text += Row.Description;
    TRTFText Tail = GatherFigures(Row.Figures);
    const bool HasFigures = !Tail.IsEmpty() || (Row.DoAmount && !Row.Amount.IsEmpty());
    if (Row.DoAmount)
        Tail = GatherFigures({Row.Amount}, Tail);
    else
        Tail = TRTFText::Fragment(QStringLiteral("\\tab ")) + Tail; // past the amount's stop
    const QList<TRTFText> Notes = kr::NoteLinesRTF(Row.Notes);
    WriteTradLine(RTF, Text, Tail, HasFigures, Row.Style, Notes.isEmpty() ? nullptr : &Notes);
    if (Row.LineBelow)
        WriteTradColumnsRule(RTF, RuleLength);
    else if (Row.DoAmountLines)
        WriteTradRule(RTF, Rule(14), QStringLiteral("BillSummary"));
}

QString CentredStop(int32_t Pos) { return QStringLiteral("\\tqc\\tx") + QString::number(Pos); }
QString RightStop(int32_t Pos) { return QStringLiteral("\\tqr\\tx") + QString::number(Pos); }

} // namespace kr::columns
