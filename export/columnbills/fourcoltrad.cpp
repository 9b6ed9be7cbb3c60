/*
 * Writes the four-column bill as tabbed paragraphs and keeps ten extra text and tab positions for
 * it. One static table of member pointers drives copying, saving, loading, listing and token
 * lookup, so a position added there reaches all of these. ApplyStyles turns the positions into
 * paragraph styles and ApplyPageSettings builds the page header with the headings; ExportRow then
 * names a style for each line and passes the figures on. The column edges inherited from T4Column
 * still place the heading centres and the graphic lines, so both sets of positions have to agree.
 */
#include "export/columnbills/fourcoltrad.h"

#include "core/framework/classinfo.h"
#include "core/framework/krxml.h"
#include "export/billmodel/exportingbill.h"
#include "export/columnbills/columnsettings.h"
#include "export/columnbills/linehelpers.h"
#include "export/columnbills/tradhelpers.h"
#include "export/options/exportphrase.h"
#include "writers/rtfengine.h"

namespace cols = kr::columns;

// In the order of the settings file; lines 20 to 23 of the column list
// follow the column order instead (FieldOnLine).
const T4ColTrad::TField T4ColTrad::Fields[10] = {
    {"TextLeft", "Text Left=", "TEXTLEFT", &T4ColTrad::TextLeft},
    {"TextIndentLeft", "Text Indent Left=", "TEXTINDENTLEFT", &T4ColTrad::TextIndentLeft},
    {"TextRight", "Text Right=", "TEXTRIGHT", &T4ColTrad::TextRight},
    {"TextIndentRight", "Text Indent Right=", "TEXTINDENTRIGHT", &T4ColTrad::TextIndentRight},
    {"NumberLeft", "Number Left=", "NUMBERLEFT", &T4ColTrad::NumberLeft},
    {"AmountRight", "Amount Right=", "AMOUNTRIGHT", &T4ColTrad::AmountRight},
    {"VatRight", "VAT Right=", "VATRIGHT", &T4ColTrad::VatRight},
    {"TotalRight", "Total Right=", "TOTALRIGHT", &T4ColTrad::TotalRight},
    {"VatAllowedRight", "VAT Allowed Right=", "VATALLOWEDRIGHT", &T4ColTrad::VatAllowedRight},
    {"TotalAllowedRight", "Total Allowed Right=", "TOTALALLOWEDRIGHT", &T4ColTrad::TotalAllowedRight},
};

const TkrClassInfo& T4ColTrad::StaticClass()
{
    static const TkrClassInfo Info{"T4ColTrad", &T4Column::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& T4ColTrad::ClassType() const { return StaticClass(); }

// Maps a list line to its position field, with i from 0 to 9; there is no bounds check, so callers
// must keep to that range. The first six lines are the same in both orders. In precedent order i =
// 6 gives Swapped[0] = 7, which is TotalRight, and i = 7 gives VatRight.
int32_t T4ColTrad::* T4ColTrad::FieldOnLine(int i) const
{
    if (PrecedentOrder && i >= 6) {
        // Costs before VAT in each group.
        static constexpr int Swapped[] = {7, 6, 9, 8};
        return Fields[Swapped[i - 6]].Field;
    }
    return Fields[i].Field;
}

void T4ColTrad::Assign(const TGridItem* Source)
{
    // The base copies PrecedentOrder and the column edges first. A source of another four-column
    // class stops at the cast below, and the ten positions here keep their values.
    T4Column::Assign(Source);
    const auto* Other = dynamic_cast<const T4ColTrad*>(Source);
    if (!Other || Other == this)
        return;
    for (const TField& F : Fields)
        this->*F.Field = Other->*F.Field;
}

// PrecedentOrder is read here and not reset, so it must be settled before the call. The VAT and
// costs values trade places with it, which keeps the columns rising from left to right: the
// claimed figures end at 7600 and 9100 in either order.
void T4ColTrad::DefaultValues()
{
    T4Column::DefaultValues();
    const bool C = PrecedentOrder;
    TextLeft = 624;
    TextIndentLeft = 1191;
    TextRight = 5545;
    TextIndentRight = 6412;
    NumberLeft = 42;
    AmountRight = 6160;
    VatRight = C ? 9100 : 7600;
    TotalRight = C ? 7600 : 9100;
    VatAllowedRight = C ? 11198 : 10200;
    TotalAllowedRight = C ? 10200 : 11198;
    SetIsTraditionalTemplate(true);
    // Replaces edges the base has just set, so it has to follow the base call. These edges sit a
    // little to the right of the tab stops, for example 7700 against 7600, which leaves a gap
    // between the figures and the column line.
    NumberCol = 525;
    AmountCol = 6300;
    VatCol = C ? 9200 : 7700;
    TotalCol = C ? 7700 : 9200;
    VatAllowedCol = C ? 11282 : 10300;
    TotalAllowedCol = C ? 10300 : 11282;
    // Negative because the lines are measured from the top margin and the headings stand in the
    // page header above it.
    SetHeaderLineTop(-850);
    SetHeaderLineMid(-540);
    SetHeaderLineBottom(-136);
    SetLeftMargin(312);
    SetRightMargin(193);
    SetTopMargin(1500);
    SetBottomMargin(750);
    // Cleared last, after the setters above, so that a template holding its defaults does not
    // count as changed.
    SetHasChanged(false);
}

void T4ColTrad::SaveSettingsToNode(TXmlNode Node)
{
    T4Column::SaveSettingsToNode(Node);
    for (const TField& F : Fields)
        kr::WriteOptionInt(Node, F.Key, this->*F.Field);
}

void T4ColTrad::LoadSettingsFromNode(TXmlNode Node)
{
    T4Column::LoadSettingsFromNode(Node);
    for (const TField& F : Fields)
        kr::ReadOptionInt(Node, F.Key, this->*F.Field);
}

void T4ColTrad::ColumnValues(QStringList& List)
{
    T4Column::ColumnValues(List);
    for (int i = 0; i < 10; ++i) {
        // The field for the line comes first and its label is then found by comparing member
        // pointers, so label and value cannot part when the order swaps them.
        const auto Field = FieldOnLine(i);
        for (const TField& F : Fields)
            if (F.Field == Field)
                List.append(QString::fromLatin1(F.Label) + cols::CentimetresText(this->*Field));
    }
}

void T4ColTrad::SaveColumnValue(int Index, const QString& Key, const QString& Value)
{
    if (Index < 14) {
        T4Column::SaveColumnValue(Index, Key, Value);
        return;
    }
    if (Index > 23)
        return;
    if (kr::columns::detail::StorePosition(Value, this->*FieldOnLine(Index - 14)))
        SetHasChanged(true);
}

TDataAnswer T4ColTrad::TranslateDataObj(const QString& Field, const QString& Format)
{
    // The names here are tried before the inherited ones; the match is exact and case-sensitive,
    // and the answer is the bare number.
    for (const TField& F : Fields)
        if (Field == QLatin1StringView(F.Token))
            return TDataAnswer::Plain(QString::number(this->*F.Field));
    return T4Column::TranslateDataObj(Field, Format);
}

// Lines are written as paragraphs, so there are no table cells to rule.
bool T4ColTrad::SupportsTableLines() const { return false; }

void T4ColTrad::ApplyStyles()
{
    T4Column::ApplyStyles();
    // The claimed stops are given from left to right, after the amount stop, and must follow the
    // same order as the headings.
    if (TkrRTFEngine* RTF = kr::ExportRTFWriter())
        cols::AddTradStyles(*RTF, {TextLeft, TextIndentLeft, TextRight, TextIndentRight, NumberLeft},
                            {AmountRight, PrecedentOrder ? TotalRight : VatRight,
                             PrecedentOrder ? VatRight : TotalRight},
                            AmountCol);
}

void T4ColTrad::ApplyPageSettings(TExportingDocument* Doc)
{
    T4Column::ApplyPageSettings(Doc);
    auto* Bill = dynamic_cast<TExportingBill*>(Doc);
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!Bill || !RTF)
        return;
    const bool C = PrecedentOrder;
    // Used twice below, because the pard control word clears indents and tab stops and the column
    // heading line needs them again.
    const QString Indents = QStringLiteral("\\li") + QString::number(TextLeft) + QStringLiteral("\\ri") +
                            QString::number(cols::TradRightIndent(*RTF, TextRight)) + cols::CentredStop(GetDescCentre()) +
                            cols::RightStop(AmountRight);
    // Builds the group heading line. Its tabs pass the description centre, where the page text
    // goes, then the amount stop, and so reach the claimed and allowed centres. A small spacer
    // paragraph follows it.
    QString Header = Bill->BillHeaderTop(this, QStringLiteral("dd/mm/yy")) + QStringLiteral("\\par \\fs22") + Indents +
                     cols::CentredStop(GetAmountClaimedCentre()) + cols::CentredStop(GetAmountAllowedCentre()) +
                     QStringLiteral("\\par \\tab ") + Bill->BillHeaderPage(this) + QStringLiteral("\\tab \\tab ") +
                     AmountClaimedHeading + QStringLiteral("\\tab ") + AmountAllowedHeading +
                     QStringLiteral("\\par \\pard \\fs12 \\~\\~ ") + QStringLiteral("\\par\\pard \\fs22") + Indents;
    for (int32_t Centre : C ? QList<int32_t>{GetTotalCentre(), GetVatCentre(), GetTotalAllowedCentre(),
                                             GetVatAllowedCentre()}
                            : QList<int32_t>{GetVatCentre(), GetTotalCentre(), GetVatAllowedCentre(),
                                             GetTotalAllowedCentre()})
        Header += cols::CentredStop(Centre);
    // These two tabs skip the description and amount stops, so the four headings land on the four
    // centres just added. The texts below must keep the order of those centres.
    Header += QStringLiteral("\\tab \\tab");
    for (const QString* Text : C ? QList<const QString*>{&TotalHeading, &VatHeading, &TotalAllowedHeading,
                                                         &VatAllowedHeading}
                                 : QList<const QString*>{&VatHeading, &TotalHeading, &VatAllowedHeading,
                                                         &TotalAllowedHeading})
        Header += QStringLiteral("\\tab ") + *Text;
    RTF->SetHeaderText(TRTFText::Fragment(Header));
    RTF->SetFooterText(
        TRTFText::Fragment(QStringLiteral("\\par ") + Bill->BillFooter(this, QStringLiteral("dd/mm/yy"))));
}

void T4ColTrad::ExportRow(const QString& Number, const TRTFText& Description, const TRTFText& Amount,
                          const TRTFText& Vat, const TRTFText& Total, const QString& Style, bool DoIndent,
                          bool DoAmount, bool DoSchedules, bool DoAmountLines, bool LineAbove, bool LineBelow,
                          const QStringList* Notes)
{
    Q_UNUSED(DoIndent); // the style carries the indent
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF)
        return;
    // Right to left: the second claimed column, then the first.
    const QList<TRTFText> Figures = PrecedentOrder ? QList<TRTFText>{Vat, Total} : QList<TRTFText>{Total, Vat};
    cols::WriteTradRow(*RTF,
                       {Number, Description, Amount, Figures, Style, DoAmount, DoSchedules, DoAmountLines,
                        LineAbove, LineBelow, Notes, RowNumberText(Number)},
                       57);
}
