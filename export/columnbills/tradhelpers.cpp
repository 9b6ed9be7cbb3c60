#include "export/columnbills/tradhelpers.h"

#include "writers/rtfengine.h"

namespace kr::columns {

namespace {

TRTFText Rule(int Length) { return TRTFText::Fragment(QStringLiteral("\\tab ") + QString(Length, u'_')); }

} // namespace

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
    if (Row.LineAbove)
        RTF.Para(Rule(RuleLength), QStringLiteral("PartSummary"));
    else if (Row.DoAmountLines)
        RTF.Para(Rule(14), QStringLiteral("BillSummary"));
    TRTFText Text;
    const TRTFText Number = Row.NumberText.IsEmpty() ? TRTFText::Plain(Row.Number) : Row.NumberText;
    if (!Number.IsEmpty())
        Text = Number + TRTFText::Fragment(QStringLiteral("\\tab "));
    Text += Row.Description;
    TRTFText Tail = GatherFigures(Row.Figures);
    if (Row.DoAmount)
        Tail = GatherFigures({Row.Amount}, Tail);
    else
        Text += TRTFText::Fragment(QStringLiteral("\\tab "));
    QList<TRTFText> Notes;
    if (Row.Notes)
        for (const QString& Note : *Row.Notes)
            Notes.append(TRTFText::Plain(Note));
    RTF.Para(Text + Tail, Row.Style, Notes.isEmpty() ? nullptr : &Notes);
    if (Row.LineBelow)
        RTF.Para(Rule(RuleLength), QStringLiteral("PartSummary"));
    else if (Row.DoAmountLines)
        RTF.Para(Rule(14), QStringLiteral("BillSummary"));
}

QString CentredStop(int32_t Pos) { return QStringLiteral("\\tqc\\tx") + QString::number(Pos); }
QString RightStop(int32_t Pos) { return QStringLiteral("\\tqr\\tx") + QString::number(Pos); }

} // namespace kr::columns
