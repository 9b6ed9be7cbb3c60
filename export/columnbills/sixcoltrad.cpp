/*
 * Writes the six-column bill as tabbed paragraphs instead of table cells. Twelve text and tab
 * positions are kept beside the inherited column edges, and one table of them drives copying,
 * saving, loading, the settings list and the data tokens. ApplyStyles turns the positions into
 * paragraph styles, and ExportRow passes on the style name chosen by the base's line writers, so
 * the rows depend on those styles. ApplyPageSettings puts the column headings into the page
 * header.
 */
#include "export/columnbills/sixcoltrad.h"

#include "core/framework/classinfo.h"
#include "core/framework/krxml.h"
#include "export/billmodel/exportingbill.h"
#include "export/columnbills/columnsettings.h"
#include "export/columnbills/linehelpers.h"
#include "export/columnbills/tradhelpers.h"
#include "export/options/exportphrase.h"
#include "writers/rtfengine.h"

namespace cols = kr::columns;

// The order is part of the contract: ColumnValues lists the fields in this order and
// SaveColumnValue finds them again by index. A new position needs a row here, a larger array size
// and a higher upper index there.
const T6ColTrad::TField T6ColTrad::Fields[12] = {
    {"TextLeft", "Text Left=", "TEXTLEFT", &T6ColTrad::TextLeft},
    {"TextIndentLeft", "Text Indent Left=", "TEXTINDENTLEFT", &T6ColTrad::TextIndentLeft},
    {"TextRight", "Text Right=", "TEXTRIGHT", &T6ColTrad::TextRight},
    {"TextIndentRight", "Text Indent Right=", "TEXTINDENTRIGHT", &T6ColTrad::TextIndentRight},
    {"NumberLeft", "Number Left=", "NUMBERLEFT", &T6ColTrad::NumberLeft},
    {"AmountRight", "Amount Right=", "AMOUNTRIGHT", &T6ColTrad::AmountRight},
    {"CLSVatRight", "CLS VAT Right=", "CLSVATRIGHT", &T6ColTrad::CLSVatRight},
    {"CLSDisbsRight", "CLS Disbs. Right=", "CLSDISBSRIGHT", &T6ColTrad::CLSDisbsRight},
    {"CLSProfitRight", "CLS Profit Right=", "CLSPROFITRIGHT", &T6ColTrad::CLSProfitRight},
    {"IPVatRight", "IP VAT Right=", "IPVATRIGHT", &T6ColTrad::IPVatRight},
    {"IPDisbsRight", "IP Disbs. Right=", "IPDISBSRIGHT", &T6ColTrad::IPDisbsRight},
    {"IPProfitRight", "IP Profit Right=", "IPPROFITRIGHT", &T6ColTrad::IPProfitRight},
};

const TkrClassInfo& T6ColTrad::StaticClass()
{
    static const TkrClassInfo Info{"T6ColTrad", &T6column::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& T6ColTrad::ClassType() const { return StaticClass(); }

void T6ColTrad::Assign(const TGridItem* Source)
{
    T6column::Assign(Source);
    const auto* Other = dynamic_cast<const T6ColTrad*>(Source);
    // A source of another class has given its common settings through the base call and has no tab
    // positions to copy.
    if (!Other || Other == this)
        return;
    for (const TField& F : Fields)
        this->*F.Field = Other->*F.Field;
}

void T6ColTrad::DefaultValues()
{
    // The base runs first because several column edges it sets are replaced below.
    T6column::DefaultValues();
    TextLeft = 567;
    TextIndentLeft = 992;
    TextRight = 6220;
    TextIndentRight = 7370;
    NumberLeft = 42;
    AmountRight = 5090;
    // Figures end a little left of the column edge set further down, so they clear the ruled line:
    // 6151 against 6235 leaves 84 twips.
    CLSVatRight = 6151;
    CLSDisbsRight = 7143;
    CLSProfitRight = 8135;
    IPVatRight = 9269;
    IPDisbsRight = 10261;
    IPProfitRight = 11253;
    SetIsTraditionalTemplate(true);
    NumberCol = 467;
    AmountCol = 5228;
    CLSVatCol = 6235;
    CLSDisbsCol = 7228;
    CLSProfitCol = 8220;
    IPVatCol = 9354;
    IPDisbsCol = 10346;
    IPProfitCol = 11330;
    // Heights count from the top of the text area, so these negative values put the heading rules
    // up in the top margin, beside the headings in the page header.
    SetHeaderLineTop(-850);
    SetHeaderLineMid(-540);
    SetHeaderLineBottom(-136);
    SetLeftMargin(312);
    SetRightMargin(193);
    SetTopMargin(1500);
    SetBottomMargin(750);
    // The headings stand in a tabbed header line: one line each.
    CLSProfitHeading = QStringLiteral("Profit");
    IPProfitHeading = QStringLiteral("Profit");
    // Stays last, so that filling in defaults does not count as an edit by the user.
    SetHasChanged(false);
}

void T6ColTrad::AlternateDefaults(const QString& AltType)
{
    T6column::AlternateDefaults(AltType);
    if (AltType != u"Landscape")
        return;
    TextRight = 8100;
    TextIndentRight = 9250;
    AmountRight = 8160;
    // Taken from the landscape edges the base call has just set, so that call must come first. For
    // example 9607 - 140 gives 9467.
    CLSVatRight = cols::Sub(CLSVatCol, 140);
    CLSDisbsRight = cols::Sub(CLSDisbsCol, 140);
    CLSProfitRight = cols::Sub(CLSProfitCol, 140);
    IPVatRight = cols::Sub(IPVatCol, 140);
    IPDisbsRight = cols::Sub(IPDisbsCol, 140);
    IPProfitRight = cols::Sub(IPProfitCol, 140);
}

void T6ColTrad::SaveSettingsToNode(TXmlNode Node)
{
    T6column::SaveSettingsToNode(Node);
    for (const TField& F : Fields)
        kr::WriteOptionInt(Node, F.Key, this->*F.Field);
}

void T6ColTrad::LoadSettingsFromNode(TXmlNode Node)
{
    T6column::LoadSettingsFromNode(Node);
    for (const TField& F : Fields)
        kr::ReadOptionInt(Node, F.Key, this->*F.Field);
}

void T6ColTrad::ColumnValues(QStringList& List)
{
    T6column::ColumnValues(List);
    for (const TField& F : Fields)
        List.append(QString::fromLatin1(F.Label) + cols::CentimetresText(this->*F.Field));
}

void T6ColTrad::SaveColumnValue(int Index, const QString& Key, const QString& Value)
{
    // The base owns indexes 0 to 17, ten positions and eight headings; the twelve fields here
    // follow as 18 to 29.
    if (Index < 18) {
        T6column::SaveColumnValue(Index, Key, Value);
        return;
    }
    if (Index > 29)
        return;
    // Index 20, for example, is Fields[2], the right edge of the text.
    if (kr::columns::detail::StorePosition(Value, this->*Fields[Index - 18].Field))
        SetHasChanged(true);
}

TDataAnswer T6ColTrad::TranslateDataObj(const QString& Field, const QString& Format)
{
    // Tokens match exactly, case included, and answer with the bare number of twips; other names
    // go on to the base.
    for (const TField& F : Fields)
        if (Field == QLatin1StringView(F.Token))
            return TDataAnswer::Plain(QString::number(this->*F.Field));
    return T6column::TranslateDataObj(Field, Format);
}

// The lines are paragraphs, with no cells to rule.
bool T6ColTrad::SupportsTableLines() const { return false; }

void T6ColTrad::ApplyStyles()
{
    T6column::ApplyStyles();
    if (TkrRTFEngine* RTF = kr::ExportRTFWriter())
        cols::AddTradStyles(*RTF, {TextLeft, TextIndentLeft, TextRight, TextIndentRight, NumberLeft},
                            {AmountRight, CLSVatRight, CLSDisbsRight, CLSProfitRight, IPVatRight, IPDisbsRight,
                             IPProfitRight},
                            AmountCol);
}

void T6ColTrad::ApplyPageSettings(TExportingDocument* Doc)
{
    T6column::ApplyPageSettings(Doc);
    auto* Bill = dynamic_cast<TExportingBill*>(Doc);
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    // Only a bill has these column headings; another kind of document keeps what the base has set
    // up.
    if (!Bill || !RTF)
        return;
    // Both heading lines share these indents and first two stops, the description centre and the
    // right edge of the amount.
    const QString Indents = QStringLiteral("\\li") + QString::number(TextLeft) + QStringLiteral("\\ri") +
                            QString::number(cols::TradRightIndent(*RTF, TextRight)) + cols::CentredStop(GetDescCentre()) +
                            cols::RightStop(AmountRight);
    // The tabs must match the stops in number and order. The first leads to the page text at the
    // description centre, the second only passes the amount stop, and the next two reach the group
    // headings. \pard clears all stops, so Indents is repeated for the second line.
    QString Header = Bill->BillHeaderTop(this, QStringLiteral("dd/mm/yy")) + QStringLiteral("\\par \\fs22") + Indents +
                     cols::CentredStop(GetCLSHeadingCentre()) + cols::CentredStop(GetIPHeadingCentre()) +
                     QStringLiteral("\\par \\tab ") + Bill->BillHeaderPage(this) + QStringLiteral("\\tab \\tab ") +
                     CLSHeading + QStringLiteral("\\tab ") + IPHeading + QStringLiteral("\\par \\pard \\fs12 \\~\\~ ") +
                     QStringLiteral("\\par \\pard \\fs22") + Indents;
    for (int32_t Centre : {GetCLSVatCentre(), GetCLSDisbsCentre(), GetCLSProfitCentre(), GetIPVatCentre(),
                           GetIPDisbsCentre(), GetIPProfitCentre()})
        Header += cols::CentredStop(Centre);
    // Two tabs skip the description and amount stops, so the first heading lands on the legal-aid
    // VAT centre.
    Header += QStringLiteral("\\tab \\tab ");
    for (const QString* Text :
         {&CLSVatHeading, &CLSDisbsHeading, &CLSProfitHeading, &IPVatHeading, &IPDisbsHeading, &IPProfitHeading})
        Header += QStringLiteral("\\tab ") + *Text;
    RTF->SetHeaderText(TRTFText::Fragment(Header));
}

void T6ColTrad::ExportRow(const QString& Number, const TRTFText& Desc, const TRTFText& Amount,
                          const TMoney& Money, const QString& Style, bool DoIndent, bool DoAmount,
                          bool DoSchedules, bool DoAmountLines, bool LineAbove, bool LineBelow,
                          const QStringList* Notes)
{
    Q_UNUSED(DoIndent); // the style carries the indent
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    // The figures are listed from the rightmost column to the leftmost, the reverse of their order
    // on the page.
    cols::WriteTradRow(*RTF,
                       {Number,
                        Desc,
                        Amount,
                        {Money.IPProfit, Money.IPDisbs, Money.IPVat, Money.CLSProfit, Money.CLSDisbs, Money.CLSVat},
                        Style,
                        DoAmount,
                        DoSchedules,
                        DoAmountLines,
                        LineAbove,
                        LineBelow,
                        Notes,
                        RowNumberText(Number)},
                       83);
}
