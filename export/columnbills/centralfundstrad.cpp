/*
 * Lays the central-funds bill out as tabbed paragraphs, using ten positions of its own. The Fields
 * table ties each position to its key, label and token; copying, saving, loading, listing, editing
 * and token lookup all go through it, so its order also fixes the column-settings indexes.
 * ApplyStyles turns positions into tab stops, ApplyPageSettings puts the column headings in the
 * page header, and ExportRow writes lines whose tabs rely on those stops. The inherited column
 * edges still matter, because the centres of the headings are worked out from them.
 */
#include "export/columnbills/centralfundstrad.h"

#include "core/framework/classinfo.h"
#include "export/billmodel/exportingbill.h"
#include "export/columnbills/columnsettings.h"
#include "export/columnbills/linehelpers.h"
#include "export/columnbills/tradhelpers.h"
#include "export/options/exportphrase.h"
#include "writers/rtfengine.h"

#include <iterator>

namespace cols = kr::columns;

// Settings key, column-settings label and token of each position, in the
// settings file's order.
const TCentralFundsTrad::TField TCentralFundsTrad::Fields[10] = {
    {"TextLeft", "Text Left=", "TEXTLEFT", &TCentralFundsTrad::TextLeft},
    {"TextIndentLeft", "Text Indent Left=", "TEXTINDENTLEFT", &TCentralFundsTrad::TextIndentLeft},
    {"TextRight", "Text Right=", "TEXTRIGHT", &TCentralFundsTrad::TextRight},
    {"TextIndentRight", "Text Indent Right=", "TEXTINDENTRIGHT", &TCentralFundsTrad::TextIndentRight},
    {"NumberLeft", "Number Left=", "NUMBERLEFT", &TCentralFundsTrad::NumberLeft},
    {"AmountRight", "Amount Right=", "AMOUNTRIGHT", &TCentralFundsTrad::AmountRight},
    {"VatRight", "VAT Right=", "VATRIGHT", &TCentralFundsTrad::VatRight},
    {"DisbsRight", "Disbs. Right=", "DISBSRIGHT", &TCentralFundsTrad::DisbsRight},
    {"ProfitRight", "Profit Right=", "PROFITRIGHT", &TCentralFundsTrad::ProfitRight},
    {"AmountAllowedRight", "Amount Allowed Right=", "AMOUNTALLOWEDRIGHT", &TCentralFundsTrad::AmountAllowedRight},
};

namespace {
// The column-settings index of the first traditional position.
constexpr int FirstOwnIndex = 12;

// Gives a tab followed by Length underscores, so Rule(14) draws 14 of them at the stop the tab
// reaches.
TRTFText Rule(int Length) { return TRTFText::Fragment(QStringLiteral("\\tab ") + QString(Length, u'_')); }
} // namespace

const TkrClassInfo& TCentralFundsTrad::StaticClass()
{
    static const TkrClassInfo Info{"TCentralFundsTrad", &TCentralFunds::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TCentralFundsTrad::ClassType() const { return StaticClass(); }

void TCentralFundsTrad::Assign(const TGridItem* Source)
{
    TCentralFunds::Assign(Source);
    const auto* Other = dynamic_cast<const TCentralFundsTrad*>(Source);
    if (!Other || Other == this)
        return;
    // Each entry holds a pointer to member, so the loop copies the ten positions without naming
    // them, and a position added to the table is copied too.
    for (const TField& F : Fields)
        this->*F.Field = Other->*F.Field;
}

void TCentralFundsTrad::DefaultValues()
{
    // The base must run first, because several of its values are replaced below: ProfitCol goes
    // from 10205 to 10300, for instance, while AmountAllowedCol keeps its 11282.
    TCentralFunds::DefaultValues();
    TextLeft = 624;
    TextIndentLeft = 1191;
    TextRight = 5545;
    TextIndentRight = 6412;
    NumberLeft = 42;
    AmountRight = 6160;
    VatRight = 7600;
    DisbsRight = 9100;
    ProfitRight = 10200;
    AmountAllowedRight = 11198;
    NumberCol = 525;
    AmountCol = 6300;
    VatCol = 7700;
    DisbsCol = 9200;
    ProfitCol = 10300;
    // The heading stands in a tabbed header line: one line.
    AmountAllowedHeading = QStringLiteral("Allowed");
    SetHeaderText(QString());
    SetIsTraditionalTemplate(true);
    // The negative heights put these three lines above the zero from which the column lines are
    // measured, with 350 between one and the next.
    SetHeaderLineTop(-850);
    SetHeaderLineMid(-500);
    SetHeaderLineBottom(-150);
    SetLeftMargin(312);
    SetRightMargin(193);
    SetTopMargin(1500);
    SetBottomMargin(750);
    SetHasChanged(false);
}

void TCentralFundsTrad::SaveSettingsToNode(TXmlNode Node)
{
    TCentralFunds::SaveSettingsToNode(Node);
    for (const TField& F : Fields)
        kr::WriteOptionInt(Node, F.Key, this->*F.Field);
}

void TCentralFundsTrad::LoadSettingsFromNode(TXmlNode Node)
{
    TCentralFunds::LoadSettingsFromNode(Node);
    for (const TField& F : Fields)
        kr::ReadOptionInt(Node, F.Key, this->*F.Field);
}

void TCentralFundsTrad::ColumnValues(QStringList& List)
{
    TCentralFunds::ColumnValues(List);
    // These follow the inherited entries in table order, which makes TextLeft entry 12 and
    // AmountAllowedRight entry 21. SaveColumnValue counts on that.
    for (const TField& F : Fields)
        List.append(QString::fromLatin1(F.Label) + cols::CentimetresText(this->*F.Field));
}

void TCentralFundsTrad::SaveColumnValue(int Index, const QString& Key, const QString& Value)
{
    if (Index < FirstOwnIndex) {
        TCentralFunds::SaveColumnValue(Index, Key, Value);
        return;
    }
    // Ten fields starting at 12 make 21 the last valid index, so 22 is ignored instead of reading
    // past the end of the table.
    if (Index >= FirstOwnIndex + int(std::size(Fields)))
        return;
    // Index 17, for example, picks Fields[5], which is AmountRight. The bill is marked as changed
    // only when StorePosition returns true.
    if (cols::detail::StorePosition(Value, this->*Fields[Index - FirstOwnIndex].Field))
        SetHasChanged(true);
}

TDataAnswer TCentralFundsTrad::TranslateDataObj(const QString& Field, const QString& Format)
{
    // The comparison is exact, so a token must be in capitals as in the table. The answer is in
    // twips, 624 for TEXTLEFT by default, whereas the column settings show centimetres. Other
    // fields are left to the base.
    for (const TField& F : Fields)
        if (Field == QLatin1StringView(F.Token))
            return TDataAnswer::Plain(QString::number(this->*F.Field));
    return TCentralFunds::TranslateDataObj(Field, Format);
}

// The rows are paragraphs and have no cells to rule.
bool TCentralFundsTrad::SupportsTableLines() const { return false; }

void TCentralFundsTrad::ApplyStyles()
{
    // The four money stops are given in the order in which ExportRow's tabs step through them.
    TCentralFunds::ApplyStyles();
    // No stop at the allowed column: nothing is ever written there.
    if (TkrRTFEngine* RTF = kr::ExportRTFWriter())
        cols::AddTradStyles(*RTF, {TextLeft, TextIndentLeft, TextRight, TextIndentRight, NumberLeft},
                            {AmountRight, VatRight, DisbsRight, ProfitRight}, AmountCol);
}

void TCentralFundsTrad::ApplyPageSettings(TExportingDocument* Doc)
{
    TCentralFunds::ApplyPageSettings(Doc);
    // The cast gives null for a null document or one that is not a bill, and then only the base's
    // page settings apply.
    auto* Bill = dynamic_cast<TExportingBill*>(Doc);
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!Bill || !RTF)
        return;
    // The column headings stand in the page header, centred over their
    // columns.
    const QString Header =
        Bill->BillHeaderTop(this, QStringLiteral("dd/mm/yy")) + QStringLiteral("\\par \\fs24\\li") +
        QString::number(TextLeft) + QStringLiteral("\\ri") + QString::number(cols::TradRightIndent(*RTF, TextRight)) +
        cols::CentredStop(GetDescCentre()) + cols::RightStop(AmountRight) + cols::CentredStop(GetVatCentre()) +
        cols::CentredStop(GetDisbsCentre()) + cols::CentredStop(GetProfitCentre()) +
        cols::CentredStop(GetAmountAllowedCentre()) + QStringLiteral("\\par ") + Bill->BillHeaderPage(this) +
        QStringLiteral("\\par \\tab \\tab ") + QStringLiteral("\\tab ") + VatHeading + QStringLiteral("\\tab ") +
        DisbsHeading + QStringLiteral("\\tab ") + ProfitHeading + QStringLiteral("\\tab ") + AmountAllowedHeading;
    // Three tabs come before the VAT heading: the first reaches the description centre and the
    // second the amount stop, both left without text, and the third the VAT centre. Each later
    // heading takes one more tab. By default the last stop is 10300 plus half of 982, which is
    // 10791.
    RTF->SetHeaderText(TRTFText::Fragment(Header));
    RTF->SetFooterText(
        TRTFText::Fragment(QStringLiteral("\\par ") + Bill->BillFooter(this, QStringLiteral("dd/mm/yy"))));
}

// Builds the line in two parts, the number and description first and then a tail of tabs and
// figures, and hands both to WriteTradLine. Rules above and below are paragraphs of their own, so
// the order of the calls is the order on the page.
void TCentralFundsTrad::ExportRow(const QString& Number, const TRTFText& Description, const TRTFText& Amount,
                                  const TRTFText& Vat, const TRTFText& Disbs, const TRTFText& Profit,
                                  const QString& Style, bool DoIndent, bool DoAmount, bool DoSchedules,
                                  bool DoAmountLines, bool LineAbove, bool LineBelow, const QStringList* Notes)
{
    Q_UNUSED(DoIndent); // the style carries the indent
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    // A schedules row writes nothing in this layout, not even its rules.
    if (!RTF || DoSchedules)
        return;
    // LineAbove takes precedence, so a row never gets both the full-width rule and the short one
    // under the amount column.
    if (LineAbove)
        cols::WriteTradColumnsRule(*RTF, 48);
    else if (DoAmountLines)
        cols::WriteTradRule(*RTF, Rule(14), QStringLiteral("BillSummary"));
    // Every money column keeps its tab, filled or not, so each figure
    // lands on its own stop; the allowed column gets nothing.
    const TRTFText Tab = TRTFText::Fragment(QStringLiteral("\\tab "));
    TRTFText Text;
    // Without a number its tab is left out as well, so the description starts the paragraph.
    if (!Number.isEmpty())
        Text = TRTFText::Plain(Number) + Tab;
    Text += Description;
    // This tab is written even when the amount is withheld. A row with only a profit figure gets
    // four tabs before it, which pass the amount, VAT and disbursements stops and land on
    // ProfitRight.
    TRTFText Tail = Tab;
    if (DoAmount)
        Tail += Amount;
    Tail += Tab + Vat + Tab + Disbs + Tab + Profit;
    // Tail holds at least four tabs and so is never empty, which is why the figures are tested one
    // by one. An amount withheld by DoAmount does not count.
    const bool HasFigures =
        (DoAmount && !Amount.IsEmpty()) || !Vat.IsEmpty() || !Disbs.IsEmpty() || !Profit.IsEmpty();
    const QList<TRTFText> NoteLines = NotesRTF(Notes);
    cols::WriteTradLine(*RTF, Text, Tail, HasFigures, Style, NoteLines.isEmpty() ? nullptr : &NoteLines);
    // Follows the same precedence as the rule above the line.
    if (LineBelow)
        cols::WriteTradColumnsRule(*RTF, 48);
    else if (DoAmountLines)
        cols::WriteTradRule(*RTF, Rule(14), QStringLiteral("BillSummary"));
}
