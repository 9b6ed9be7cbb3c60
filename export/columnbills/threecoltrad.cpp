/*
 * Lays the three-column bill out as tabbed paragraphs: the base class decides what each row says,
 * and ExportRow here hands the finished texts to WriteTradRow. Nine extra positions stand beside
 * the inherited columns, and the Fields table drives copying, saving, loading, listing, editing
 * and token lookup for them. ApplyStyles turns the positions into styles, and ApplyPageSettings
 * puts the column headings at tab stops in the page header.
 */
#include "export/columnbills/threecoltrad.h"

#include "core/framework/classinfo.h"
#include "core/framework/krxml.h"
#include "export/billmodel/exportingbill.h"
#include "export/columnbills/columnsettings.h"
#include "export/columnbills/linehelpers.h"
#include "export/columnbills/tradhelpers.h"
#include "export/options/exportphrase.h"
#include "writers/rtfengine.h"

namespace cols = kr::columns;

// Row order matters: SaveColumnValue finds a row by Index - 10, and ColumnValues lists the rows in
// this order after the ten entries of T3Column. The first string is the settings key, so renaming
// it cuts the link to values already stored. A further position needs a row here, a larger array
// and a higher upper bound in SaveColumnValue.
const T3ColTrad::TField T3ColTrad::Fields[9] = {
    {"TextLeft", "Text Left=", "TEXTLEFT", &T3ColTrad::TextLeft},
    {"TextIndentLeft", "Text Indent Left=", "TEXTINDENTLEFT", &T3ColTrad::TextIndentLeft},
    {"TextRight", "Text Right=", "TEXTRIGHT", &T3ColTrad::TextRight},
    {"TextIndentRight", "Text Indent Right=", "TEXTINDENTRIGHT", &T3ColTrad::TextIndentRight},
    {"NumberLeft", "Number Left=", "NUMBERLEFT", &T3ColTrad::NumberLeft},
    {"AmountRight", "Amount Right=", "AMOUNTRIGHT", &T3ColTrad::AmountRight},
    {"VatRight", "VAT Right=", "VATRIGHT", &T3ColTrad::VatRight},
    {"DisbsRight", "Disbs. Right=", "DISBSRIGHT", &T3ColTrad::DisbsRight},
    {"ProfitRight", "Profit Right=", "PROFITRIGHT", &T3ColTrad::ProfitRight},
};

const TkrClassInfo& T3ColTrad::StaticClass()
{
    static const TkrClassInfo Info{"T3ColTrad", &T3Column::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& T3ColTrad::ClassType() const { return StaticClass(); }

void T3ColTrad::Assign(const TGridItem* Source)
{
    T3Column::Assign(Source);
    const auto* Other = dynamic_cast<const T3ColTrad*>(Source);
    // A source of another layout has been through the base call by now; the nine positions here
    // then keep their values.
    if (!Other || Other == this)
        return;
    for (const TField& F : Fields)
        this->*F.Field = Other->*F.Field;
}

void T3ColTrad::DefaultValues()
{
    // Must come first: the lines below replace four of the base columns, while IndentCol,
    // ShortDescCol, DescriptionCol and ProfitCol stay at the base defaults.
    T3Column::DefaultValues();
    TextLeft = 624;
    TextIndentLeft = 1191;
    TextRight = 4519;
    TextIndentRight = 5386;
    NumberLeft = 42;
    AmountRight = 7188;
    VatRight = 8533;
    DisbsRight = 9781;
    ProfitRight = 11198;
    SetIsTraditionalTemplate(true);
    NumberCol = 525;
    AmountCol = 7326;
    VatCol = 8574;
    DisbsCol = 9864;
    SetHeaderLineTop(-850);
    SetHeaderLineMid(-540);
    SetHeaderLineBottom(-270);
    SetLeftMargin(312);
    SetRightMargin(193);
    SetTopMargin(1500);
    SetBottomMargin(750);
    // The heading stands in a tabbed header line: one line.
    ProfitHeading = QStringLiteral("Profit Costs");
    // Stands after the setters, so the flag ends up cleared whatever they do to it.
    SetHasChanged(false);
}

void T3ColTrad::SaveSettingsToNode(TXmlNode Node)
{
    T3Column::SaveSettingsToNode(Node);
    for (const TField& F : Fields)
        kr::WriteOptionInt(Node, F.Key, this->*F.Field);
}

void T3ColTrad::LoadSettingsFromNode(TXmlNode Node)
{
    T3Column::LoadSettingsFromNode(Node);
    for (const TField& F : Fields)
        kr::ReadOptionInt(Node, F.Key, this->*F.Field);
}

void T3ColTrad::ColumnValues(QStringList& List)
{
    T3Column::ColumnValues(List);
    for (const TField& F : Fields)
        List.append(QString::fromLatin1(F.Label) + cols::CentimetresText(this->*F.Field));
}

void T3ColTrad::SaveColumnValue(int Index, const QString& Key, const QString& Value)
{
    // Indexes 0 to 9 belong to the base class and 10 to 18 to Fields, so 12 reaches TextRight and
    // 18 ProfitRight.
    if (Index < 10) {
        T3Column::SaveColumnValue(Index, Key, Value);
        return;
    }
    if (Index > 18)
        return;
    if (kr::columns::detail::StorePosition(Value, this->*Fields[Index - 10].Field))
        SetHasChanged(true);
}

TDataAnswer T3ColTrad::TranslateDataObj(const QString& Field, const QString& Format)
{
    for (const TField& F : Fields)
        if (Field == QLatin1StringView(F.Token))
            return TDataAnswer::Plain(QString::number(this->*F.Field));
    return T3Column::TranslateDataObj(Field, Format);
}

bool T3ColTrad::SupportsTableLines() const { return false; }

void T3ColTrad::ApplyStyles()
{
    T3Column::ApplyStyles();
    if (TkrRTFEngine* RTF = kr::ExportRTFWriter())
        cols::AddTradStyles(*RTF, {TextLeft, TextIndentLeft, TextRight, TextIndentRight, NumberLeft},
                            {AmountRight, VatRight, DisbsRight, ProfitRight}, AmountCol);
}

void T3ColTrad::ApplyPageSettings(TExportingDocument* Doc)
{
    T3Column::ApplyPageSettings(Doc);
    auto* Bill = dynamic_cast<TExportingBill*>(Doc);
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!Bill || !RTF)
        return;
    // Tab stops set on the second header line stay in force for the third, as no \pard resets
    // them. There, three tabs pass the description and amount stops and reach the VAT centre; each
    // further tab moves one column right. A heading containing \par would break this line and drop
    // its second half back to the left indent.
    const QString Header =
        Bill->BillHeaderTop(this, QStringLiteral("dd/mm/yy")) + QStringLiteral("\\par \\fs22") +
        QStringLiteral("\\li") + QString::number(TextLeft) + QStringLiteral("\\ri") + QString::number(cols::TradRightIndent(*RTF, TextRight)) +
        cols::CentredStop(GetDescCentre()) + cols::RightStop(AmountRight) + cols::CentredStop(GetVatCentre()) +
        cols::CentredStop(GetDisbsCentre()) + cols::CentredStop(GetProfitCentre()) + QStringLiteral("\\par \\tab ") +
        Bill->BillHeaderPage(this) + QStringLiteral("\\par \\tab \\tab ") + QStringLiteral("\\tab ") + VatHeading +
        QStringLiteral("\\tab ") + DisbsHeading + QStringLiteral("\\tab ") + ProfitHeading;
    RTF->SetHeaderText(TRTFText::Fragment(Header));
    RTF->SetFooterText(
        TRTFText::Fragment(QStringLiteral("\\par ") + Bill->BillFooter(this, QStringLiteral("dd/mm/yy"))));
}

void T3ColTrad::ExportRow(const QString& Number, const TRTFText& Description, const TRTFText& Amount,
                          const TRTFText& Vat, const TRTFText& Disbs, const TRTFText& Profit, const QString& Style,
                          bool DoIndent, bool DoAmount, bool DoSchedules, bool DoAmountLines, bool LineAbove,
                          bool LineBelow, const QStringList* Notes)
{
    Q_UNUSED(DoIndent); // the style carries the indent
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    // The figures go in from the rightmost column inwards, the reverse of the parameter order.
    cols::WriteTradRow(*RTF,
                       {Number, Description, Amount, {Profit, Disbs, Vat}, Style, DoAmount, DoSchedules,
                        DoAmountLines, LineAbove, LineBelow, Notes, RowNumberText(Number)},
                       40);
}
