/*
 * Decides how each kind of grid column is entered and what a new column of that kind looks like:
 * editor, width, caret, alignment, title and visibility. EntryOfKind sorts the kinds by what is
 * typed into them, and both the fallback editors and the limits on typed numbers are drawn from
 * that answer, so the two agree for a kind without special treatment. DefaultRowFor looks for a
 * row of the kind's own before it falls back on the entry. SetDefaultColumnValues and
 * RestoreTypedNumberEditor write the results to a column. Nothing is stored here; every answer is
 * worked out from the arguments.
 */
#include "grid/settings/columndefaults.h"

#include "core/framework/gridcoltexts.h"
#include "grid/settings/gridcolitem.h"

namespace kr {

bool DataTypeIsAttendances(TkrDataType DataType)
{
    const TkrObjClass Class = DataTypeClass(DataType);
    // A data type without a class gives false. Descendants of the named class count too, so a new
    // kind of attendance needs no change here.
    return Class && Class->InheritsFrom(u"TKRTimedAttendance");
}

bool DataTypeIsDisbursements(TkrDataType DataType)
{
    const TkrObjClass Class = DataTypeClass(DataType);
    // Works as for attendances. The answer decides the "Expenses" title and the wider properties
    // column below.
    return Class && Class->InheritsFrom(u"TDisbursement");
}

} // namespace kr

namespace {

// One row of the defaults: what the kind's editor is and how its text sits.
struct ColumnDefaultRow
{
    TEditorType Editor;
    int Width;
    // The defaults let a row name only what differs: {edNormal, 100} starts the caret at the
    // beginning, aligns left and checks no spelling.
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

// How each kind is entered, by what its rows' setters take.
TColumnEntry EntryOfKind(int Kind)
{
    // Moving a kind to another group changes its fallback editor and the limits on its typed
    // numbers together. A kind named nowhere here is None and gets neither.
    switch (Kind) {
    case cgcDesc:
    case cgcExtraDesc:
    case cgcMiscHeading:
    case cgcImportMatch:
    case cgcPayee:
    case cgcInvoiceNo:
    case cgcDisbTypeOther:
    case cgcExplanation:
    case cgcInitials:
    case cgcDesc2:
    case cgcDesc3:
    case cgcSchDesc:
    case cgcTitle:
    case cgcFirstName:
    case cgcLastName:
    case cgcBirthSurname:
    case cgcExportDesc:
    case cgcLSCAccount:
    case cgcFEInfo:
    case cgcLTMID:
    case cgcDocRef:
    case cgcPartNarrative:
    case cgcPartEnhJust:
    case cgcSASJudge:
    case cgcPhaseName:
    case cgcAssumptions:
    case cgcBudgetAssumptions:
    case cgcBudgetDiscussion:
    case cgcBudgetVariationExplanation:
    case cgcBudgetVariationOfferComments:
    case cgcCMSActivity:
    case cgcCMSCategory:
    case cgcCMSHourlyRate: // kept as typed, for the budget's own form
        return TColumnEntry::Text;
    // These are entered through edComboList unless DefaultRowFor has a row for them, as it does
    // for the two N260 sections, which need a wider column.
    case cgcCategory:
    case cgcBudgetCategory:
    case cgcScheduleCategory:
    case cgcCasePartyType:
    case cgcCategoryDisplay:
    case cgcRateDisplayPreparation:
    case cgcRateDisplayAdvocacy:
    case cgcRateDisplayCounsel:
    case cgcRateDisplayTW:
    case cgcRateDisplayTC:
    case cgcRateDisplayLO:
    case cgcRateDisplayLI:
    case cgcRateDisplayrLO:
    case cgcRateDisplayEmail:
    case cgcNatureOfProceedings:
    case cgcLACourtType:
    case cgcProcType:
    case cgcRateFromPart:
    case cgcRatesClass:
    case cgcExpertWorkType:
    case cgcCounselN260Type:
    case cgcSFLocation:
    case cgcColSFLocation:
    case cgcExportPosition:
    case cgcSASHearingType:
    case cgcClaim1Column:
    case cgcSuccessFeeAssignment:
    case cgcProposedPart:
    case cgcProposedLocation:
    case cgcProposedParty:
    case cgcLocation:
    case cgcPartyN260Section:
    case cgcAttsN260Section:
        return TColumnEntry::List;
    case cgcFE:
    case cgcCounsel:
    case cgcActivity:
    case cgcPayingParty:
    case cgcReceivingParty:
    case cgcCasePartyStatus:
    case cgcShortcut:
    case cgcLAActivity:
    case cgcPhase:
    case cgcTask:
    case cgcDefaultPhase:
    case cgcDisbGroup:
    case cgcDisbType:
    // Entered as an editable list and so outside the number groups. TypedNumberRuleFor names this
    // kind itself to give it the percentage limits.
    case cgcSFVatRate:
        return TColumnEntry::EditList;
    case cgcDate:
    case cgcStartDate:
    case cgcEndDate:
    case cgcSASDate:
    case cgcBirthDate:
    case cgcInvoiceDate:
    case cgcDatepaid:
        return TColumnEntry::Date;
    case cgcRatePreparation:
    case cgcRateAdvocacy:
    case cgcRateCounsel:
    case cgcRateTW:
    case cgcRateTC:
    case cgcRateLO:
    case cgcRateLI:
    case cgcRateRLO:
    case cgcRateEmail:
    case cgcRateUser1:
    case cgcRateUser2:
    case cgcRateUser3:
    case cgcRateUser4:
    // The entry supplies only the money limits for this kind; its editor with a button comes from
    // its own row in DefaultRowFor.
    case cgcCounselRate:
    case cgcBudgetRates:
    case cgcCLSLtdAmount:
    case cgcIPLtdAmount:
    case cgcExpertPrepRate:
    case cgcExpertPrepCost:
    case cgcExpertCourtRate:
    case cgcExpertCourtCost:
    case cgcExpertTravelCosts:
    case cgcExpertOtherCosts:
    case cgcSFDamages:
    case cgcBudgetAmount:
    case cgcPrevInc:
    case cgcPrevAnt:
    case cgcOSIncurredNonCounselDisbs:
    case cgcOSIncurredProfit:
    case cgcOSIncurredCounsel:
    case cgcOSAnticipatedNonCounselDisbs:
    case cgcOSAnticipatedProfit:
    case cgcOSAnticipatedCounsel:
    case cgcBudgetOffered:
    case cgcBudgetOfferedProfit:
    case cgcBudgetOfferedNonCounselDisbs:
    case cgcBudgetOfferedCounsel:
        return TColumnEntry::Money;
    // Credits and corrections are typed as negative amounts.
    case cgcAmount:
    case cgcVAT:
    case cgcLumpSum:
    case cgcAssessedDisb:
    case cgcAssessedDisbVat:
    case cgcBudgetVariationOffer:
        // Differs from Money only in the lower limit, which is -MaxTypedMoney; the fallback editor
        // is the same.
        return TColumnEntry::SignedMoney;
    case cgcEnhancement:
    case cgcSuccessFeePercentage:
    case cgcSFLimitPercentage:
    case cgcPercentage:
    case cgcColSFVatRate:
        return TColumnEntry::Percentage;
    // Several of these have rows of their own with a spin editor. Recoverability has none and uses
    // the fallback, but has its own limits, which allow -1.
    case cgcIndex:
    case cgcEntryNo:
    case cgcRecoverability:
    case cgcTC:
    case cgcLO:
    case cgcLI:
    case cgcrLO:
    case cgcEmail:
        return TColumnEntry::Number;
    case cgcTime:
    case cgcExpertTime:
    case cgcOSAnticipatedTime:
        return TColumnEntry::Time;
    // A button takes no typed text, so this entry brings no fallback editor and no number limits.
    // The VAT rate gets its button from its own row.
    case cgcVatRate:
    case cgcFAS:
        return TColumnEntry::Button;
    case cgcFundingItemDate:
        return TColumnEntry::Date;
    case cgcFundingItemType:
        return TColumnEntry::List;
    case cgcFundingItemScope:
    case cgcFundingItemLimitation:
        return TColumnEntry::Text;
    default:
        return TColumnEntry::None;
    }
}

// The editor a kind without a row of its own below gets from its entry.
bool RowForEntry(TColumnEntry Entry, ColumnDefaultRow& Row)
{
    // Figures and dates select the whole text on entry, so that typing replaces the old value,
    // while text and list editors start with the caret at the beginning.
    switch (Entry) {
    case TColumnEntry::Text: Row = {edNormal, 100}; return true;
    case TColumnEntry::List: Row = {edComboList, 100}; return true;
    case TColumnEntry::EditList: Row = {edComboEdit, 100}; return true;
    case TColumnEntry::Date: Row = {edNormal, 70, cpSelectAll}; return true;
    case TColumnEntry::Money:
    case TColumnEntry::SignedMoney: Row = {edNormal, 75, cpSelectAll, taRightJustify}; return true;
    case TColumnEntry::Percentage:
    case TColumnEntry::Number: Row = {edNormal, 60, cpSelectAll, taRightJustify}; return true;
    case TColumnEntry::Time: Row = {edNormal, 50, cpSelectAll}; return true;
    // Returns false with Row untouched, which tells the caller that the kind has no default
    // editor.
    case TColumnEntry::Button:
    case TColumnEntry::None: break;
    }
    return false;
}

// Fills Row and returns true, or returns false when the kind has neither a row of its own nor a
// typed entry. The order matters: the counsel's rate first, then the other typed numbers, then the
// kinds with their own rows, and last the fallback by entry.
bool DefaultRowFor(int Kind, TkrDataType DataType, ColumnDefaultRow& Row)
{
    // Without an editor such a cell would take no typing at all.
    // The counsel's rate is typed into its cell; the cell's button opens
    // the counsel's rate tables.
    if (Kind == cgcCounselRate) {
        // Comes before the TypedNumberKind test, which also holds for this kind and would give it
        // a plain editor without the button.
        Row = {edBtnEdit, 100, cpSelectAll};
        return true;
    }
    // These kinds also have an entry, so without this step they would get the narrower,
    // right-aligned editor of the fallback.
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
        // Selected whole like the amount beside it: a figure typed after Tab
        // replaces the old one instead of landing in front of it.
        Row = {edNormal, 75, cpSelectAll, taRightJustify};
        return true;
    case cgcVatRate:
        Row = {edButton, 75};
        return true;
    // Entered as money like the other amounts, but with a button in the cell, which the money
    // fallback would not give.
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
        // Selected whole like every figure: a number typed after Tab
        // replaces the old one.
        Row = {edSpinEdit, 75, cpSelectAll};
        return true;
    case cgcSuccessFeePercentage:
        // The counsel's column is the wider one; in other lists the title is shortened to "%" by
        // SetDefaultColumnValues and 75 is enough.
        Row = {edNormal, DataType == dtCounsel ? 100 : 75, cpSelectAll};
        return true;
    case cgcPartyN260Section:
    case cgcAttsN260Section:
        Row = {edComboList, 150};
        return true;
    // Without this row the number fallback would make the column 60 wide and right-aligned.
    case cgcEntryNo:
        Row = {edNormal, 75, cpSelectAll};
        return true;
    case cgcAssumptions:
        Row = {edNormal, 300, cpBeginning, taLeftJustify, true};
        return true;
    // These cells are for reading only, yet they return true, so their editor is set to edNone and
    // their width comes from the row.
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
        // Without an editor a cell whose rows take its text could not be
        // typed into at all.
        return RowForEntry(EntryOfKind(Kind), Row);
    }
}

bool DefaultHidden(int Kind, TkrDataType DataType, bool BudgetEdition)
{
    switch (Kind) {
    case cgcDate:
        // The date is hidden in this one list and shown by default in the others.
        return DataType == dtProcStepAtts;
    case cgcCounsel:
        // The counsel column starts hidden in every list whose class is an attendance.
        return kr::DataTypeIsAttendances(DataType);
    case cgcIndex:
    case cgcEntryNo:
    case cgcPayingParty:
    case cgcReceivingParty:
        return true;
    case cgcPartyN260Section:
    case cgcAttsN260Section:
        // Shown by default only in the budget edition.
        return !BudgetEdition;
    default:
        return false;
    }
}

// Used only where DefaultRowFor found nothing. The properties column is 125 wide for attendances,
// 225 for disbursements and 100 elsewhere.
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
    // For these kinds the default title also becomes the column's header; for the others the
    // header is left as it is.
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

TColumnEntry ColumnEntryFor(int Kind, TkrDataType DataType)
{
    (void)DataType;
    // The answer depends on the kind alone, so a kind is entered the same way in every list.
    return EntryOfKind(Kind);
}

// Gives the limits a typed number must keep to, or nothing when the kind takes no typed number.
// The exceptions are tested first, because the entry's general rule would otherwise apply to them.
std::optional<TTypedNumberRule> TypedNumberRuleFor(int Kind, TkrDataType DataType)
{
    using kr::MaxTypedMoney;
    switch (Kind) {
    // An enhancement may go up to 200, beyond the general percentage rule: 125 is accepted and 250
    // refused.
    case cgcEnhancement: return TTypedNumberRule{TTypedNumberKind::Percentage, Currency(), Currency::FromPounds(200)};
    // Its entry is EditList, which has no rule below, so without this case a typed rate would have
    // no limits.
    case cgcSFVatRate: return kr::PercentageRule;
    // Allows -1, which the general number rule below would refuse.
    case cgcRecoverability: return TTypedNumberRule{TTypedNumberKind::Number, Currency::FromPounds(-1), Currency::FromPounds(100)};
    default: break;
    }
    switch (ColumnEntryFor(Kind, DataType)) {
    case TColumnEntry::Money: return kr::MoneyRule;
    case TColumnEntry::SignedMoney: return TTypedNumberRule{TTypedNumberKind::Money, -MaxTypedMoney, MaxTypedMoney};
    case TColumnEntry::Percentage: return kr::PercentageRule;
    case TColumnEntry::Number:
        // The upper limit is the largest signed 32-bit integer. Limits are held as Currency even
        // for plain numbers.
        return TTypedNumberRule{TTypedNumberKind::Number, Currency(), Currency::FromPounds(2147483647)};
    default: return std::nullopt;
    }
}

// Tells whether a text that is not a plain number is still allowed in a number cell. Blanks around
// it and the case of its letters do not matter, so " X " passes for an enhancement.
bool TypedNumberWordAccepted(int Kind, const QString& Text)
{
    const QString T = Text.trimmed();
    switch (Kind) {
    case cgcEnhancement: return T.compare(QLatin1String("x"), Qt::CaseInsensitive) == 0;
    case cgcSFVatRate:
    case cgcColSFVatRate: return T.compare(QLatin1String("As Part"), Qt::CaseInsensitive) == 0;
    case cgcPercentage: {
        // "/3": a third.
        Currency N;
        // Only whether the rest parses counts and the number itself is dropped. "/3" leaves "3"
        // and passes; "3" has no slash and is not accepted here, as it is an ordinary number.
        return T.startsWith(QLatin1Char('/')) && TryStrToTypedNumber(T.mid(1), TTypedNumberKind::Number, N);
    }
    default: return false;
    }
}

void RestoreTypedNumberEditor(TkrDataType DataType, TGridColItem& Col)
{
    // Acts only on a column that has lost its editor though its kind takes typed entry. Button
    // kinds are excluded because one with its own row, such as the VAT rate, would otherwise be
    // given its button again.
    if (Col.Editor() != edNone || ColumnEntryFor(Col.ColType(), DataType) == TColumnEntry::None
        || ColumnEntryFor(Col.ColType(), DataType) == TColumnEntry::Button)
        return;
    ColumnDefaultRow Row{};
    // Only the editor and the caret are put back, so the column keeps its width, alignment and
    // visibility.
    if (DefaultRowFor(Col.ColType(), DataType, Row)) {
        Col.SetEditor(Row.Editor);
        Col.SetCaretPosition(Row.Caret);
    }
}

void SetDefaultColumnValues(TkrDataType DataType, TGridColItem& Col, bool AllDefaults, bool BudgetEdition)
{
    const int Kind = Col.ColType();
    // A kind without defaults is left entirely untouched, title included.
    if (!kr::GridColHasDefaults(Kind))
        return;
    QString Title = kr::GridColDefaultTitle(Kind);
    // Two kinds are named differently by list: activities are "Expenses" among disbursements, and
    // the success fee is "%" outside the counsel list.
    if (Kind == cgcActivity && kr::DataTypeIsDisbursements(DataType))
        Title = QStringLiteral("Expenses");
    else if (Kind == cgcSuccessFeePercentage && DataType != dtCounsel)
        Title = QStringLiteral("%");
    Col.SetName(Title);
    if (TitleIsAlsoHeader(Kind))
        Col.SetHeader(Title);

    ColumnDefaultRow Row{};
    const bool HasRow = DefaultRowFor(Kind, DataType, Row);
    // Without a row the column keeps the editor, caret, alignment and spell check it already has.
    if (HasRow) {
        Col.SetEditor(Row.Editor);
        Col.SetCaretPosition(Row.Caret);
        Col.SetAlignment(Row.Alignment);
        Col.SetSpellCheck(Row.SpellCheck);
    }
    // Width and visibility are replaced only when all defaults are asked for; otherwise the column
    // keeps its own.
    if (!AllDefaults)
        return;
    // VAT has a row and becomes 75 wide. A kind without one gets its width by list, such as 225
    // for the properties of disbursements.
    Col.SetWidth(HasRow ? Row.Width : DefaultWidthWithoutRow(Kind, DataType));
    Col.SetHidden(DefaultHidden(Kind, DataType, BudgetEdition));
}
