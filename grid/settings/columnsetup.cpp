/*
 * Brings a grid's stored columns in line with the kinds its data type calls for. WantedColumnKinds
 * builds the list of kinds, and SetupColumns matches it against the stored columns, reusing,
 * adding or deleting columns until the two agree. Only then are old titles and missing editors put
 * right, since those steps work on the final set of columns. ScaleColumnWidths stands apart from
 * this and touches widths only. The columns belong to the settings object and are changed in
 * place.
 */
#include "grid/settings/columnsetup.h"

#include "core/framework/datatypenames.h"
#include "core/framework/gridcols.h"
#include "core/work/disbursementlist.h"
#include "grid/settings/columndefaults.h"
#include "grid/settings/gridsettings.h"

#include <algorithm>
#include <stdexcept>

namespace {

void Append(std::vector<int>& Kinds, std::initializer_list<int> More)
{
    Kinds.insert(Kinds.end(), More.begin(), More.end());
}

// The order of the kinds matters: SetupColumns creates or reuses columns in this order, so it
// decides where new ones land.
void AttendanceKinds(std::vector<int>& K, TkrDataType DataType, bool BudgetEdition)
{
    Append(K, {cgcDate, cgcIndex, cgcDesc, cgcTime, cgcLumpSum, cgcEnhancement, cgcPhase, cgcTask, cgcActivity,
               cgcLAActivity, cgcCMSActivity});
    if (BudgetEdition)
        Append(K, {cgcCMSCategory, cgcCMSHourlyRate});
    Append(K, {cgcClaim1Column, cgcFE, cgcCounsel, cgcRatesClass, cgcDisbs, cgcPart, cgcAttsN260Section,
               cgcPartyN260Section, cgcEntryNo, cgcRecoverability, cgcDocRef});
    if (DataType == dtPartAtts || DataType == dtAssortedAtts)
        Append(K, {cgcLocation});
    if (DataType == dtPendingAtts) {
        // In the budget edition this pair has already been added above, so the list names both
        // kinds twice. SetupColumns skips the repeats; another caller of WantedColumnKinds would
        // have to do the same.
        Append(K, {cgcCMSCategory, cgcCMSHourlyRate});
        Append(K, {cgcProposedPart, cgcProposedLocation, cgcProposedParty});
    }
}

void DisbursementKinds(std::vector<int>& K, TkrDataType DataType)
{
    Append(K, {cgcDesc, cgcAmount, cgcVAT, cgcPercentage, cgcCounsel, cgcPayee, cgcInvoiceNo, cgcInvoiceDate,
               cgcDatepaid, cgcDisbGroup, cgcDisbType, cgcDisbTypeOther, cgcExpertWorkType, cgcExpertPrepRate,
               cgcExpertPrepCost, cgcExpertCourtRate, cgcExpertCourtCost, cgcExpertTravelCosts, cgcExpertOtherCosts,
               cgcExpertTime, cgcAssessedDisb, cgcAssessedDisbVat, cgcPhase, cgcTask, cgcActivity, cgcExplanation,
               cgcCMSActivity});
    if (DataType != dtSuccessFeeDisbs)
        Append(K, {cgcPart});
    Append(K, {cgcEntryNo, cgcRecoverability, cgcCounselN260Type, cgcDocRef});
    if (DataType == dtPartDisbs || DataType == dtAssortedDisbs)
        Append(K, {cgcLocation});
    if (DataType == dtPendingDisbs)
        Append(K, {cgcProposedPart, cgcProposedLocation, cgcProposedParty});
}

void OtherKinds(std::vector<int>& K, TkrDataType DataType)
{
    // Shared by both rate lists so that they offer the same kinds in the same order. It is static,
    // so the array behind the initializer list lives as long as the list itself.
    static const std::initializer_list<int> RateKinds = {cgcRatePreparation, cgcRateAdvocacy, cgcRateCounsel,
                                                         cgcRateTC,          cgcRateLO,       cgcRateEmail,
                                                         cgcRateRLO,         cgcRateLI,       cgcRateTW};
    switch (DataType) {
    case dtFiles:
    case dtNotes:
        Append(K, {cgcDesc});
        break;
    case dtBills:
        Append(K, {cgcDesc, cgcVatRate, cgcEnhancement, cgcDefaultPhase, cgcCaseDetails});
        break;
    case dtCategories:
        Append(K, {cgcDesc, cgcDesc2, cgcDesc3, cgcCategoryDisplay, cgcEnhancement, cgcRateDisplayPreparation,
                   cgcRateDisplayAdvocacy, cgcRateDisplayCounsel, cgcRateDisplayTW, cgcRateDisplayTC,
                   cgcRateDisplayLO, cgcRateDisplayEmail, cgcRateDisplayrLO, cgcRateDisplayLI, cgcBudgetRates,
                   cgcLTMID});
        break;
    case dtFeeEarners:
        Append(K, {cgcDesc, cgcInitials, cgcCategory, cgcBudgetCategory, cgcScheduleCategory, cgcEnhancement,
                   cgcFEInfo});
        break;
    case dtParties:
        Append(K, {cgcDesc, cgcExtraDesc, cgcMiscHeading, cgcShortcut, cgcLAActivity, cgcPhase, cgcTask,
                   cgcActivity, cgcEnhancement, cgcExportPosition, cgcImportMatch, cgcPartyN260Section});
        break;
    case dtParts:
        Append(K, {cgcDesc, cgcExtraDesc, cgcPartNarrative, cgcPartEnhJust, cgcEnhancement, cgcSuccessFeeAssignment,
                   cgcStartDate, cgcEndDate, cgcVatRate, cgcCLSLtdAmount, cgcIPLtdAmount, cgcDefaultPhase,
                   cgcNatureOfProceedings, cgcSASDate, cgcSASHearingType, cgcSASJudge, cgcLACourtType});
        break;
    case dtPeriodicEnh:
        Append(K, {cgcStartDate, cgcEndDate, cgcEnhancement, cgcDesc});
        break;
    case dtRates:
        Append(K, RateKinds);
        Append(K, {cgcRateFromPart});
        break;
    case dtPartRates:
        Append(K, {cgcRateCatName});
        Append(K, RateKinds);
        break;
    case dtProcSteps:
    case dtBillProcs:
        Append(K, {cgcDate, cgcDesc, cgcSchDesc, cgcProcType, cgcSAS, cgcFAS, cgcProcEvent, cgcPhase, cgcTask,
                   cgcAtts, cgcDisbs, cgcPart});
        break;
    case dtPartyWork:
        Append(K, {cgcPartyWorkParty, cgcAtts, cgcLongTCs, cgcLongLOs, cgcLongEOs, cgcLongLIs, cgcPartyPrep,
                   cgcMiscAtts, cgcDisbs, cgcPartyWorkTC, cgcPartyWorkLO, cgcPartyWorkEmail, cgcPartyWorkrLO,
                   cgcPartyWorkLI});
        break;
    case dtPartyWorkROutines:
    case dtBillPartyRoutines:
        Append(K, {cgcPartyFE, cgcTC, cgcLO, cgcEmail, cgcrLO, cgcLI});
        break;
    case dtSuccessFees:
        Append(K, {cgcDesc, cgcSuccessFeePercentage, cgcDisbs, cgcSFLocation, cgcSFLimitPercentage, cgcSFDamages,
                   cgcSFVatRate});
        break;
    case dtCaseParty:
        Append(K, {cgcDesc, cgcCasePartyStatus, cgcCasePartyType, cgcTitle, cgcFirstName, cgcLastName,
                   cgcBirthSurname, cgcBirthDate, cgcFundingCertificate});
        break;
    case dtAssessmentInstruments:
        Append(K, {cgcDesc, cgcDate});
        break;
    case dtCLSFundingItems:
        Append(K, {cgcFundingItemDate, cgcFundingItemType, cgcFundingItemScope, cgcFundingItemLimitation});
        break;
    case dtCounsel:
        Append(K, {cgcDesc, cgcExportDesc, cgcSuccessFeePercentage, cgcColSFLocation, cgcColSFVatRate,
                   cgcLSCAccount, cgcCounselRate, cgcBudgetRates, cgcFEInfo, cgcLTMID});
        break;
    case dtUserEdits:
        Append(K, {cgcUndoType, cgcTimeStamp, cgcChangePart, cgcChangeLocation, cgcChangeItem, cgcChangeField,
                   cgcOldValue, cgcNewValue});
        break;
    case dtCostsBudgetPhases:
        Append(K, {cgcPhaseName, cgcAssumptions, cgcBudgetAmount, cgcIncurredAmount, cgcAnticipatedAmount,
                   cgcBudgetVariationAmount, cgcTotalAmount, cgcBudgetOffered, cgcBudgetOfferedNonCounselDisbs,
                   cgcBudgetOfferedCounsel, cgcBudgetOfferedProfit, cgcBudgetDiscussion,
                   cgcBudgetVariationExplanation});
        break;
    case dtOpponentBudgetPhases:
        Append(K, {cgcPhaseName, cgcAssumptions, cgcOSIncurredNonCounselDisbs, cgcOSIncurredCounsel,
                   cgcOSIncurredProfit, cgcOSAnticipatedNonCounselDisbs, cgcOSAnticipatedCounsel,
                   cgcOSAnticipatedProfit, cgcTotalAmount, cgcBudgetOffered, cgcBudgetOfferedNonCounselDisbs,
                   cgcBudgetOfferedCounsel, cgcBudgetOfferedProfit, cgcBudgetDiscussion});
        break;
    // A data type without a case adds nothing, which leaves it with the properties column alone;
    // SetupColumns would then delete its other columns.
    default:
        break;
    }
}

// Works for a fresh column and for a reused one. The kind is set first because
// SetDefaultColumnValues gets it from the column, and DefaultValues is called with false because
// true would reset that kind to 0. The reset in between is needed for reused columns: a kind
// without a default title would otherwise keep the title of the kind it replaces.
void SetUpAsNew(TGridColItem& Col, int Kind, TkrDataType DataType, bool BudgetEdition)
{
    Col.SetColType(Kind);
    Col.DefaultValues(false);
    SetDefaultColumnValues(DataType, Col, true, BudgetEdition);
}

// One correction for a column of the given kind. From is the condition for the whole entry; the
// other fields say what to change once it holds.
struct TitleFix
{
    int Kind;
    const char16_t* From; // null: any name
    const char16_t* To;   // null: the name stays
    int Editor;           // -1: unchanged
    // True clears the hidden flag; false leaves it as it is, it does not hide the column.
    bool Show;
    // The width changes only if it still equals WidthFrom; 0 means no width change.
    int WidthFrom;
    int WidthTo;
};

// Runs on each set-up, so it has to be harmless when repeated. Matching the old title ensures this
// for the renames: once "Display" has become "Display Rates" the entry no longer applies, and a
// title the user typed is never replaced.
void FixTitles(TGridSettings& Settings, TkrDataType DataType)
{
    std::vector<TitleFix> Fixes;
    if (kr::IsDisbursementType(DataType)) {
        Fixes = {{cgcDisbGroup, u"Expert Group", u"Disb Group", edComboEdit, true, 0, 0},
                 {cgcDisbType, u"Expert Type", u"Disb Type", edComboEdit, true, 0, 0},
                 {cgcDisbTypeOther, u"Other Expert", u"Other Costs Description", edNormal, false, 0, 0}};
    } else if (DataType == dtParts) {
        Fixes = {{cgcCLSLtdAmount, u"Profit Costs Limited to", u"LA Profit Limited to", -1, false, 0, 0},
                 {cgcSuccessFeeAssignment, u"Success Fee", u"Additional Liability", -1, false, 0, 0}};
    } else if (DataType == dtProcSteps || DataType == dtBillProcs) {
        // The cgcFAS entry has no title condition, so it sets the button editor on each run,
        // whatever the column is called.
        Fixes = {{cgcFAS, nullptr, nullptr, edBtnEdit, false, 75, 100}, {cgcSAS, u"SAS", u"SAC", -1, false, 0, 0}};
    } else if (DataType == dtCategories) {
        Fixes = {{cgcCategoryDisplay, u"Display", u"Display Rates", -1, false, 0, 0},
                 {cgcRateDisplayrLO, u"Routine Letters Out Display", u"COP Routine Letters Display", -1, false, 0, 0}};
    } else if (DataType == dtRates || DataType == dtPartRates) {
        Fixes = {{cgcRatePreparation, u"Hourly", u"Preparation", -1, false, 60, 70},
                 {cgcRateRLO, u"Routine Letters Out", u"COP Routine Letters", -1, false, 0, 0}};
    } else if (DataType == dtParties) {
        Fixes = {{cgcLAActivity, u"Code", u"LA Activity", -1, false, 0, 0},
                 {cgcPartyN260Section, u"N260 Section", u"N260 Party", -1, false, 0, 0}};
    } else if (DataType == dtPendingAtts || DataType == dtPendingDisbs) {
        Fixes = {{cgcCMSActivity, u"Activity", u"CMS Activity", -1, false, 0, 0}};
    }
    for (const auto& Col : Settings.Columns()) {
        for (const TitleFix& Fix : Fixes) {
            if (Col->ColType() != Fix.Kind)
                continue;
            // A title that differs skips the editor, the hidden flag and the width too. A
            // cgcRatePreparation column called "Hourly" with width 60 becomes "Preparation" with
            // width 70; with width 80 it is renamed but keeps 80; under another title it stays as
            // it is, even at 60.
            if (Fix.From && Col->Name() != QStringView(Fix.From))
                continue;
            if (Fix.To)
                Col->SetName(QString::fromUtf16(Fix.To));
            if (Fix.Editor >= 0)
                Col->SetEditor(static_cast<TEditorType>(Fix.Editor));
            if (Fix.Show)
                Col->SetHidden(false);
            if (Fix.WidthFrom && Col->Width() == Fix.WidthFrom)
                Col->SetWidth(Fix.WidthTo);
        }
    }
}

} // namespace

std::vector<int> WantedColumnKinds(TkrDataType DataType, bool BudgetEdition)
{
    std::vector<int> Kinds;
    // Properties comes first in the list although it is shown last: SetupColumns then places it
    // before the other missing kinds, which go in front of it.
    if (DataType != dtUserEdits)
        Kinds.push_back(cgcProperties);
    if (kr::IsAttendanceType(DataType))
        AttendanceKinds(Kinds, DataType, BudgetEdition);
    else if (kr::IsDisbursementType(DataType))
        DisbursementKinds(Kinds, DataType);
    else
        OtherKinds(Kinds, DataType);
    return Kinds;
}

void ScaleColumnWidths(std::vector<std::unique_ptr<TGridColItem>>* Columns, int NewDensity, int OldDensity)
{
    // Besides the null check, this keeps the division below from dividing by zero.
    if (!Columns || NewDensity <= 0 || OldDensity <= 0)
        return;
    for (const auto& Col : *Columns) {
        int32_t Product = 0;
        // The builtin returns true when the product does not fit 32 bits, so the throw comes
        // before the width is touched.
        if (__builtin_mul_overflow(static_cast<int32_t>(Col->Width()), static_cast<int32_t>(NewDensity), &Product))
            throw std::overflow_error("column width overflow while rescaling");
        // Width 65 going from density 96 to 120 gives 7800 / 96 = 81.25, stored as 81. Scaling
        // back gives 7776 / 120 = 64.8, stored as 64, so a round trip can lose a pixel. SetWidth
        // also resets the column's height.
        Col->SetWidth(static_cast<int>(static_cast<double>(Product) / OldDensity));
    }
}

// First claims the stored columns that can stay, then fills the missing kinds, then deletes what
// is left over. Surplus columns are reused before new ones are made: with stored kinds A, X, Y and
// wanted kinds A, B, the column X becomes B in its place and Y is deleted.
void SetupColumns(TGridSettings& Settings, TkrDataType DataType, bool BudgetEdition)
{
    auto& Columns = Settings.Columns();
    std::vector<int> Wanted(Columns.size(), -1);
    std::vector<int> Missing;
    for (const int Kind : WantedColumnKinds(DataType, BudgetEdition)) {
        // A kind may be listed twice; it counts as handled whether its first mention found a
        // column or was put down as missing.
        if (std::find(Wanted.begin(), Wanted.end(), Kind) != Wanted.end()
            || std::find(Missing.begin(), Missing.end(), Kind) != Missing.end())
            continue;
        bool Found = false;
        for (size_t I = 0; I < Columns.size(); ++I) {
            // The first free column of the kind is claimed with its position, width and title
            // untouched. A second stored column of the same kind stays at -1 and is treated as
            // surplus.
            if (Wanted[I] == -1 && Columns[I]->ColType() == Kind) {
                Wanted[I] = Kind;
                Found = true;
                break;
            }
        }
        if (!Found)
            Missing.push_back(Kind);
    }

    auto Unwanted = static_cast<int>(std::count(Wanted.begin(), Wanted.end(), -1));
    for (const int Kind : Missing) {
        if (Unwanted < 1) {
            auto Col = std::make_unique<TGridColItem>(&Settings);
            SetUpAsNew(*Col, Kind, DataType, BudgetEdition);
            // New columns go before the last one, the properties column and
            // any column of an empty list after it.
            const bool AtEnd = Kind == cgcProperties || Columns.empty();
            // With stored columns Desc and Properties, missing kinds Date and Index give Desc,
            // Date, Index, Properties: each goes in just before the last, so they keep their
            // wanted order. The test for an empty list also keeps size() - 1 from wrapping around.
            const auto At = AtEnd ? Columns.size() : Columns.size() - 1;
            Columns.insert(Columns.begin() + static_cast<std::ptrdiff_t>(At), std::move(Col));
            Wanted.insert(Wanted.begin() + static_cast<std::ptrdiff_t>(At), Kind);
        } else {
            // Unwanted counts the -1 entries, so at least one exists here and the search cannot
            // run off the end. The leftmost is taken; it keeps its place but loses its old title,
            // width and other settings.
            const auto I = static_cast<size_t>(std::find(Wanted.begin(), Wanted.end(), -1) - Wanted.begin());
            SetUpAsNew(*Columns[I], Kind, DataType, BudgetEdition);
            Wanted[I] = Kind;
            --Unwanted;
        }
    }
    // Goes from the back so that erasing does not shift the columns still to be visited. Unwanted
    // is above 0 here only if there were more surplus columns than missing kinds.
    for (size_t I = Columns.size(); I-- > 0 && Unwanted > 0;) {
        if (Wanted[I] == -1) {
            Columns.erase(Columns.begin() + static_cast<std::ptrdiff_t>(I));
            Wanted.erase(Wanted.begin() + static_cast<std::ptrdiff_t>(I));
            --Unwanted;
        }
    }
    // The editor repair comes after the title fixes because it deals with columns that have no
    // editor, and the fixes may just have given them one.
    FixTitles(Settings, DataType);
    for (const auto& Col : Columns)
        RestoreTypedNumberEditor(DataType, *Col);
}
