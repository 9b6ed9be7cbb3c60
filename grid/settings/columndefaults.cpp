#include "grid/settings/columndefaults.h"

#include "core/framework/gridcoltexts.h"
#include "grid/settings/gridcolitem.h"

namespace kr {

bool DataTypeIsAttendances(TkrDataType DataType)
{
    const TkrObjClass Class = DataTypeClass(DataType);
    return Class && Class->InheritsFrom(u"TKRTimedAttendance");
}

bool DataTypeIsDisbursements(TkrDataType DataType)
{
    const TkrObjClass Class = DataTypeClass(DataType);
    return Class && Class->InheritsFrom(u"TDisbursement");
}

} // namespace kr

namespace {

// One row of the defaults: what the kind's editor is and how its text sits.
struct ColumnDefaultRow
{
    TEditorType Editor;
    int Width;
    TCaretPosition Caret = cpBeginning;
    TAlignment Alignment = taLeftJustify;
    bool SpellCheck = false;
};

// Numbers typed into their cells that have no row of their own below.
bool TypedNumberKind(int Kind)
{
    switch (Kind) {
    case cgcEnhancement:
    case cgcCounselRate:
    case cgcBudgetRates:
    case cgcColSFVatRate:
        return true;
    default:
        return false;
    }
}

bool DefaultRowFor(int Kind, TkrDataType DataType, ColumnDefaultRow& Row)
{
    // Without an editor such a cell would take no typing at all.
    // The counsel's rate is typed into its cell; the cell's button opens
    // the counsel's rate tables.
    if (Kind == cgcCounselRate) {
        Row = {edBtnEdit, 100, cpSelectAll};
        return true;
    }
    if (TypedNumberKind(Kind)) {
        Row = {edNormal, 100, cpSelectAll};
        return true;
    }
    switch (Kind) {
    case cgcDate:
        Row = {edNormal, 70, cpSelectAll};
        return true;
    case cgcDesc:
        Row = {edNormal, 200, cpBeginning, taLeftJustify, true};
        return true;
    case cgcTime:
        Row = {edNormal, 50, cpSelectAll};
        return true;
    case cgcFE:
    case cgcCounsel:
    case cgcActivity:
    case cgcPayingParty:
    case cgcReceivingParty:
        Row = {edComboEdit, 100};
        return true;
    case cgcAmount:
        Row = {edNormal, 75, cpSelectAll, taRightJustify};
        return true;
    case cgcVAT:
        Row = {edNormal, 75, cpBeginning, taRightJustify};
        return true;
    case cgcVatRate:
        Row = {edButton, 75};
        return true;
    case cgcCLSLtdAmount:
        Row = {edBtnEdit, 100, cpSelectAll, taRightJustify};
        return true;
    case cgcTC:
    case cgcLO:
    case cgcLI:
    case cgcrLO:
    case cgcEmail:
        Row = {edSpinEdit, 50, cpSelectAll};
        return true;
    case cgcIndex:
        Row = {edSpinEdit, 75};
        return true;
    case cgcSuccessFeePercentage:
        Row = {edNormal, DataType == dtCounsel ? 100 : 75, cpSelectAll};
        return true;
    case cgcPartyN260Section:
    case cgcAttsN260Section:
        Row = {edComboList, 150};
        return true;
    case cgcEntryNo:
        Row = {edNormal, 75};
        return true;
    case cgcAssumptions:
        Row = {edNormal, 300, cpBeginning, taLeftJustify, true};
        return true;
    case cgcTimeStamp:
    case cgcChangePart:
    case cgcChangeLocation:
    case cgcChangeItem:
    case cgcChangeField:
    case cgcUndoType:
        Row = {edNone, 100};
        return true;
    case cgcOldValue:
    case cgcNewValue:
        Row = {edNone, 200};
        return true;
    default:
        return false;
    }
}

bool DefaultHidden(int Kind, TkrDataType DataType, bool BudgetEdition)
{
    switch (Kind) {
    case cgcDate:
        return DataType == dtProcStepAtts;
    case cgcCounsel:
        return kr::DataTypeIsAttendances(DataType);
    case cgcIndex:
    case cgcEntryNo:
    case cgcPayingParty:
    case cgcReceivingParty:
        return true;
    case cgcPartyN260Section:
    case cgcAttsN260Section:
        return !BudgetEdition;
    default:
        return false;
    }
}

int DefaultWidthWithoutRow(int Kind, TkrDataType DataType)
{
    if (Kind == cgcFixed)
        return 20;
    if (Kind == cgcProperties) {
        if (kr::DataTypeIsAttendances(DataType))
            return 125;
        if (kr::DataTypeIsDisbursements(DataType))
            return 225;
        return 100;
    }
    return 100;
}

bool TitleIsAlsoHeader(int Kind)
{
    switch (Kind) {
    case cgcBudgetOffered:
    case cgcBudgetDiscussion:
    case cgcBudgetOfferedProfit:
    case cgcBudgetOfferedNonCounselDisbs:
    case cgcBudgetVariationOffer:
    case cgcBudgetOfferedCounsel:
        return true;
    default:
        return false;
    }
}

} // namespace

void RestoreTypedNumberEditor(TkrDataType DataType, TGridColItem& Col)
{
    if (Col.Editor() != edNone || !TypedNumberKind(Col.ColType()))
        return;
    ColumnDefaultRow Row{};
    if (DefaultRowFor(Col.ColType(), DataType, Row)) {
        Col.SetEditor(Row.Editor);
        Col.SetCaretPosition(Row.Caret);
    }
}

void SetDefaultColumnValues(TkrDataType DataType, TGridColItem& Col, bool AllDefaults, bool BudgetEdition)
{
    const int Kind = Col.ColType();
    if (!kr::GridColHasDefaults(Kind))
        return;
    QString Title = kr::GridColDefaultTitle(Kind);
    if (Kind == cgcActivity && kr::DataTypeIsDisbursements(DataType))
        Title = QStringLiteral("Expenses");
    else if (Kind == cgcSuccessFeePercentage && DataType != dtCounsel)
        Title = QStringLiteral("%");
    Col.SetName(Title);
    if (TitleIsAlsoHeader(Kind))
        Col.SetHeader(Title);

    ColumnDefaultRow Row{};
    const bool HasRow = DefaultRowFor(Kind, DataType, Row);
    if (HasRow) {
        Col.SetEditor(Row.Editor);
        Col.SetCaretPosition(Row.Caret);
        Col.SetAlignment(Row.Alignment);
        Col.SetSpellCheck(Row.SpellCheck);
    }
    if (!AllDefaults)
        return;
    Col.SetWidth(HasRow ? Row.Width : DefaultWidthWithoutRow(Kind, DataType));
    Col.SetHidden(DefaultHidden(Kind, DataType, BudgetEdition));
}
