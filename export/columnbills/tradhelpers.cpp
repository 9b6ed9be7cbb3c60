#include "export/columnbills/tradhelpers.h"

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

void WriteTradRow(TkrRTFEngine& RTF, const TTradRow& Row, int RuleLength)
{
    if (Row.DoSchedules)
        return;
    // Where stops past the right indent would move onto it, a paragraph
    // that holds figures but no text reaches the margin, and a line's
    // figures stand in a paragraph of their own under its text.
    const bool Apart = StopsPastIndentMove(RTF);
    const TRTFText ToMargin = Apart ? TRTFText::Fragment(QStringLiteral("\\ri0 ")) : TRTFText();
    if (Row.LineAbove)
        RTF.Para(ToMargin + Rule(RuleLength), QStringLiteral("PartSummary"));
    else if (Row.DoAmountLines)
        RTF.Para(ToMargin + Rule(14), QStringLiteral("BillSummary"));
    TRTFText Text;
    const TRTFText Number = Row.NumberText.IsEmpty() ? TRTFText::Plain(Row.Number) : Row.NumberText;
    if (!Number.IsEmpty())
        Text = Number + TRTFText::Fragment(QStringLiteral("\\tab "));
    Text += Row.Description;
    TRTFText Tail = GatherFigures(Row.Figures);
    if (Row.DoAmount)
        Tail = GatherFigures({Row.Amount}, Tail);
    else
        Tail = TRTFText::Fragment(QStringLiteral("\\tab ")) + Tail;
    QList<TRTFText> Notes;
    if (Row.Notes)
        for (const QString& Note : *Row.Notes)
            Notes.append(TRTFText::Plain(Note));
    const bool HasFigures = !GatherFigures(Row.Figures, Row.DoAmount ? Row.Amount : TRTFText()).IsEmpty();
    if (Apart && HasFigures && !Row.Description.IsEmpty()) {
        RTF.Para(TRTFText::Fragment(QStringLiteral("\\keepn ")) + Text, Row.Style, Notes.isEmpty() ? nullptr : &Notes);
        RTF.Para(TRTFText::Fragment(QStringLiteral("\\fi0\\ri0 ")) + Tail, Row.Style);
    } else if (Apart && HasFigures) {
        RTF.Para(ToMargin + Text + Tail, Row.Style, Notes.isEmpty() ? nullptr : &Notes);
    } else {
        RTF.Para(Text + Tail, Row.Style, Notes.isEmpty() ? nullptr : &Notes);
    }
    if (Row.LineBelow)
        RTF.Para(ToMargin + Rule(RuleLength), QStringLiteral("PartSummary"));
    else if (Row.DoAmountLines)
        RTF.Para(ToMargin + Rule(14), QStringLiteral("BillSummary"));
}

QString CentredStop(int32_t Pos) { return QStringLiteral("\\tqc\\tx") + QString::number(Pos); }
QString RightStop(int32_t Pos) { return QStringLiteral("\\tqr\\tx") + QString::number(Pos); }

} // namespace kr::columns
