/*
 * Adds a fourth money column to the three-column bill by carrying one position and one heading
 * through copying, defaults, saved settings and the editable column list. Those overrides lean on
 * the T3Column version for the shared values and then deal with the two extra ones, while the
 * graphic column lines are drawn here without calling the base. The order of the entries in
 * ColumnValues must agree with the indexes that SaveColumnValue accepts.
 */
#include "export/columnbills/centralfunds.h"

#include "core/framework/classinfo.h"
#include "export/billmodel/exportingbill.h"
#include "export/columnbills/columnsettings.h"
#include "export/columnbills/linehelpers.h"
#include "export/options/exportphrase.h"
#include "writers/rtfengine.h"

namespace cols = kr::columns;

namespace {
// Saving and loading share these keys, so changing one would leave values already stored under the
// old name unread.
constexpr const char* KeyAmountAllowedCol = "AmountAllowedCol";
constexpr const char* KeyAmountAllowedHeading = "AmountAllowedHeading";
} // namespace

const TkrClassInfo& TCentralFunds::StaticClass()
{
    static const TkrClassInfo Info{"TCentralFunds", &T3Column::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TCentralFunds::ClassType() const { return StaticClass(); }

// With the default edges of 10205 and 11282 the width is 1077, half of it is 538 after truncation,
// and the centre is 10743.
int32_t TCentralFunds::GetAmountAllowedCentre() const { return cols::Centre(ProfitCol, AmountAllowedCol); }

void TCentralFunds::Assign(const TGridItem* Source)
{
    T3Column::Assign(Source);
    // The cast gives null for a source that is not a central-funds bill, so such a source passes
    // on only what T3Column copies.
    const auto* Other = dynamic_cast<const TCentralFunds*>(Source);
    if (!Other || Other == this)
        return;
    AmountAllowedCol = Other->AmountAllowedCol;
    AmountAllowedHeading = Other->AmountAllowedHeading;
}

void TCentralFunds::DefaultValues()
{
    T3Column::DefaultValues();
    // The description narrows to make room for the allowed column.
    ShortDescCol = 4649;
    DescriptionCol = 6208;
    AmountCol = 6208;
    VatCol = 7625;
    DisbsCol = 9128;
    ProfitCol = 10205;
    AmountAllowedCol = 11282;
    ProfitHeading = QStringLiteral("Charges");
    AmountAllowedHeading = QStringLiteral("Amount \\par Allowed");
    // Cleared last, so that filling in defaults does not count as an edit.
    SetHasChanged(false);
}

void TCentralFunds::SaveSettingsToNode(TXmlNode Node)
{
    T3Column::SaveSettingsToNode(Node);
    kr::WriteOptionInt(Node, KeyAmountAllowedCol, AmountAllowedCol);
    kr::WriteOptionString(Node, KeyAmountAllowedHeading, AmountAllowedHeading);
}

void TCentralFunds::LoadSettingsFromNode(TXmlNode Node)
{
    T3Column::LoadSettingsFromNode(Node);
    kr::ReadOptionInt(Node, KeyAmountAllowedCol, AmountAllowedCol);
    cols::detail::ReadHeading(Node, KeyAmountAllowedHeading, AmountAllowedHeading);
}

void TCentralFunds::ColumnValues(QStringList& List)
{
    T3Column::ColumnValues(List);
    List.append(QStringLiteral("AmountAllowed=") + cols::CentimetresText(AmountAllowedCol));
    List.append(QStringLiteral("AmountAllowed Heading=") + AmountAllowedHeading);
}

void TCentralFunds::SaveColumnValue(int Index, const QString& Key, const QString& Value)
{
    // Indexes 0 to 9 go to the base; 10 and 11 are the two entries added by ColumnValues, and a
    // higher index changes nothing.
    if (Index < 10) {
        T3Column::SaveColumnValue(Index, Key, Value);
        return;
    }
    bool Changed = false;
    if (Index == 10)
        Changed = cols::detail::StorePosition(Value, AmountAllowedCol);
    else if (Index == 11)
        Changed = cols::detail::StoreHeading(Value, AmountAllowedHeading);
    if (Changed)
        SetHasChanged(true);
}

void TCentralFunds::SetupGraphicColumnLines(TExportingBill* Bill)
{
    TkrRTFEngine* RTF = kr::ExportRTFWriter();
    if (!RTF || !Bill)
        return;
    const TGraphicLineStyle Style = RequestedColumnLines(Bill) == bclGraphic ? glsDouble : glsSingle;
    const TColor Colour = static_cast<TColor>(IsCLSSchedule ? Bill->CLSSchLineColour() : Bill->LineColour());
    const int32_t Spacing = DoubleLineSpacing();
    const int32_t Bottom = cols::Sub(RTF->PaperHeight(), cols::Add(TopMargin(), BottomMargin()));
    const int32_t Width = cols::Sub(RTF->PaperWidth(), cols::Add(LeftMargin(), RightMargin()));
    // No line at the allowed column's own right edge, as there is none at
    // the right edge of the three-column bill.
    for (int32_t X : {NumberCol, AmountCol, VatCol, DisbsCol, ProfitCol})
        RTF->AddColumnLine(X, X, HeaderLineTop(), Bottom, Spacing, Colour, Style);
    for (int32_t Y : {HeaderLineTop(), HeaderLineBottom()})
        RTF->AddColumnLine(0, Width, Y, Y, Spacing, Colour, Style);
    // Under a double rule the pence lines start half the spacing lower, so a spacing of 30 moves
    // them down by 15. A single rule needs no such gap.
    const int32_t PenceTop =
        Style == glsDouble ? cols::Add(HeaderLineBottom(), Spacing / 2) : HeaderLineBottom();
    // Each pence line stands one pence-column width to the left of its money edge, and stays
    // single even when the main lines are double.
    for (int32_t Edge : {VatCol, DisbsCol, ProfitCol, AmountAllowedCol}) {
        const int32_t X = cols::Sub(Edge, PenceColumnWidth());
        RTF->AddColumnLine(X, X, PenceTop, Bottom, Spacing, Colour, glsSingle);
    }
}
