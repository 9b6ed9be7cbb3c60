// The frame's vocabulary: one sentence of hint per column kind, the pick
// lists of combo columns and the suggestions of the description editor.

#include "grid/frame/krgrid.h"
#include "grid/frame/gridsettingsforms.h"

#include "hub/commandhub.h"
#include "hub/picklists.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/framework/karvell.h"
#include "core/model/casedetails.h"
#include "core/model/workhub.h"
#include "reference/presets/presets.h"
#include "core/framework/datatypenames.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "grid/control/objectgrid.h"
#include "grid/frame/columnhinttexts.h"
#include "reference/codetables/laactivities.h"
#include "reference/codetables/phasetaskactivity.h"
#include "legalaid/legalaidtypes.h"

namespace {

void AddLocations(QStringList& Items, const QList<TCommandHub::TLocation>& Locations)
{
    for (const TCommandHub::TLocation& L : Locations)
        Items << L.Name;
}

// The grid's combos draw no separators: a dashed line in a hub list would
// be offered as a choice.
void WithoutSeparators(QStringList& Items)
{
    // The length test spares short entries and the empty string, whose dash count also equals its
    // size. "----" is removed; "---" and "-- Other --" stay.
    Items.removeIf([](const QString& Item) {
        return Item.size() >= 4 && Item.count(QLatin1Char('-')) == Item.size();
    });
}

// The descriptions of a kind of preset.
void AddPresets(QStringList& Items, TPresetType Kind)
{
    // With no presets object the list is left as it is; a null slot in the preset list is passed
    // over below.
    TkrPresets* Presets = Karvell->Presets();
    if (!Presets)
        return;
    TkrPresetListBase& List = Presets->List(Kind);
    for (int i = 0; i < List.Count(); ++i)
        if (TkrPreset* P = List.Preset(i))
            Items << P->Description();
}

} // namespace

// HintStr is both input and output: the caller's text survives when there is no column or when the
// column kind has no text of its own. Two kinds are settled before the general lookup, and each of
// them returns at once.
void TkrGrid::FGridGetColumnHint(TGridColItem* Col, QString& HintStr) const
{
    if (!Col)
        return;
    // The same column kind means expense in a disbursement list and activity elsewhere.
    // ColumnHintText receives the column kind alone and could not tell the two apart, so this test
    // has to come first.
    if (Col->ColType() == cgcActivity) {
        HintStr = kr::IsDisbursementType(FListDataType)
                      ? QStringLiteral("The Expense designation for electronic bills")
                      : QStringLiteral("The Activity designation for electronic bills");
        return;
    }
    // This kind blanks the hint, whereas an empty answer from ColumnHintText below leaves the
    // caller's text standing.
    if (Col->ColType() == cgcRatePartName) {
        HintStr.clear();
        return;
    }
    const QString Hint = kr::ColumnHintText(Col->ColType());
    if (!Hint.isEmpty())
        HintStr = Hint;
}

// Fills the pick list for one column kind. Cases whose choices depend on the edited row clear
// Items first, so a row of the wrong class yields an empty list and not leftovers. Cases that ask
// the hub object add nothing from it when there is none.
void TkrGrid::FGridGetComboItems(TObjectGrid* Sender, TGridColItem* Col, QStringList& Items) const
{
    if (!Col)
        return;
    // Without a current bill the phase, task, activity and category cases offer nothing. A null
    // Sender gives a null Edited, and each dynamic_cast below then fails the same way as for a row
    // of another class.
    TBill* Bill = Current->Bill();
    TCommandHub* H = Hub();
    // The rows that depend on the row being edited read it through the grid.
    TGridRowItem* Edited = Sender ? Sender->CurrentRowObject() : nullptr;
    // The hub's own lists; each clears or adds as the hub does. A hub list
    // called into a scratch list is added, so that nothing before is lost.
    const auto Add = [&Items](auto&& Fill) {
        QStringList List;
        Fill(List);
        Items << List;
    };
    switch (Col->ColType()) {
    case cgcFE:
        if (H)
            Add([H](QStringList& L) { H->GetFeeEarnerNames(L, false); });
        break;
    case cgcCounsel:
        if (H)
            Add([H](QStringList& L) { H->GetCounselNames(L, false); });
        break;
    case cgcColSFLocation: Items << kr::GetCounselSuccessFeeLocations(); break;
    case cgcRatesClass:
        if (H)
            H->GetRatesClassNames(Items);
        break;
    case cgcProcType: GetHearingAttendanceTypes(Items); break;
    case cgcShortcut:
        if (H)
            Add([H](QStringList& L) { H->GetPartyShortcuts(L); });
        break;
    case cgcLAActivity: GetLAActivityDescriptions(Items); break;
    case cgcExportPosition:
        if (H)
            H->GetExportPositions(Items);
        break;
    case cgcScheduleCategory:
        if (H)
            Add([H](QStringList& L) {
                // Separators come out of the scratch list before it is joined to Items, so entries
                // already there are not filtered.
                H->GetFECategories(L, true);
                WithoutSeparators(L);
            });
        break;
    case cgcCategoryDisplay: Items << kr::GetCategoryDisplayValues(); break;
    case cgcSFLocation: Items << kr::GetSuccessFeeLocations(); break;
    case cgcAttsLocation: AddLocations(Items, TCommandHub::GetAttsLocations()); break;
    case cgcDisbsLocation: AddLocations(Items, TCommandHub::GetDisbsLocations()); break;
    case cgcCasePartyStatus:
        if (H)
            H->GetPartyStatusPresets(Items);
        break;
    case cgcCasePartyType:
        if (H)
            Add([H](QStringList& L) { H->GetCasePartyTypes(L); });
        break;
    case cgcFundingItemType: Items << kr::GetFundingItemTypes(); break;
    case cgcClaim1Column: GetLAActivityGroups(Items); break;
    case cgcPhase:
    case cgcDefaultPhase:
        if (H && Bill) {
            kr::PickList Phases;
            H->GetPhases(Phases, true, false);
            for (const kr::PickItem& P : Phases)
                Items << P.Text;
        }
        break;
    case cgcTask:
        // Tasks are read for the phase of the edited work row. The clear comes before the test: a
        // row that is not work, or a missing bill, shows an empty list.
        Items.clear();
        if (auto* Work = dynamic_cast<TKRWork*>(Edited); Work && H && Bill)
            H->GetTasks(Items, Work->ActualPhase());
        break;
    case cgcActivity:
    case cgcDefaultActivity:
        if (H && Bill) {
            QStringList List;
            // Makes the same choice as FGridGetColumnHint: expenses in a disbursement list,
            // activities elsewhere. Expenses are asked for with the hub's CodingBill, although
            // this branch is entered only when Current has a bill.
            if (kr::IsDisbursementType(FListDataType))
                kr::GetExpenses(List, H->CodingBill());
            else
                H->GetActivities(List);
            Items << List;
        }
        break;
    case cgcRateDisplayPreparation:
    case cgcRateDisplayAdvocacy:
    case cgcRateDisplayCounsel:
    case cgcRateDisplayTW:
    case cgcRateDisplayTC:
    case cgcRateDisplayLO:
    case cgcRateDisplayLI:
    case cgcRateDisplayrLO:
    case cgcRateDisplayEmail: Items << kr::GetRateClassDisplayValues(); break;
    case cgcDisbGroup: Items << TDisbUIService::GetDisbGroups(); break;
    case cgcDisbType:
        // Types depend on the group of the edited disbursement, whose text is turned into an id
        // first. Any other row leaves the list empty.
        Items.clear();
        if (auto* Disb = dynamic_cast<TDisbursement*>(Edited))
            Items << DisbUI->GetDisbTypeTexts(TDisbUIService::GetDisbGroupId(Disb->DisbGroup()), true);
        break;
    case cgcNatureOfProceedings: Items << kr::GetNAtureOfProceedings(); break;
    case cgcProposedPart:
        if (H)
            H->GetParts(Items);
        break;
    case cgcProposedLocation:
        // Pending disbursements get the disbursement locations; any other list type gets the
        // attendance ones.
        AddLocations(Items, FListDataType == dtPendingDisbs ? TCommandHub::GetDisbsLocations()
                                                            : TCommandHub::GetAttsLocations());
        break;
    case cgcProposedParty:
        if (H)
            H->GetParties(Items);
        break;
    case cgcColSFVatRate:
    case cgcSFVatRate: Items << kr::GetCSFVat(); break;
    case cgcSASHearingType: Items << kr::GetSASHearingTypes(); break;
    case cgcPartyN260Section: Items << WorkUI->GetPartyN260Sections(); break;
    case cgcLACourtType:
        // Only a part whose proceedings name a court has one.
        Items.clear();
        if (auto* EditedPart = dynamic_cast<TPart*>(Edited); EditedPart && H) {
            const auto Nature = EditedPart->NatureOfProceedings();
            if (Nature != cnpAny && Nature != cnpTribunals)
                Add([](QStringList& L) { TCommandHub::GetLACourtTypes(L); });
        }
        break;
    case cgcAttsN260Section: Items << WorkUI->GetAttsN260Sections(); break;
    case cgcPayingParty:
        if (H)
            H->GetPayingParties(Items);
        break;
    case cgcReceivingParty:
        if (H)
            H->GetReceivingParties(Items);
        break;
    case cgcExpertWorkType: Items << kr::GetExpertWorkTypes(); break;
    case cgcCounselN260Type:
        // Only a disbursement with counsel has choices here; for any other row the list is
        // emptied.
        Items.clear();
        if (auto* Disb = dynamic_cast<TDisbursement*>(Edited); Disb && Disb->Counsel())
            Items << kr::GetCounselN260Types();
        break;
    case cgcCategory:
    case cgcBudgetCategory:
        // "Unassigned" and "New", the bill's categories, then the preset
        // categories the bill does not have yet (choosing one adds it).
        if (Bill) {
            // With the bill's categories "Partner" and "Trainee" and the presets "Partner" and
            // "Clerk", the list gains Unassigned, New, Partner, Trainee, Clerk. The comparison is
            // exact, so "partner" would be offered beside "Partner".
            Items << QStringLiteral("Unassigned") << QStringLiteral("New");
            QStringList Own;
            Bill->GetCategoryNames(Own, Bill->ShowCLSIP());
            Items << Own;
            QStringList Presets;
            // The budget edition reads the grade presets directly and needs no hub; otherwise the
            // hub supplies them, and without a hub no presets are added to the bill's own names.
            if (Karvell->BudgetEdition())
                AddPresets(Presets, ptGrades);
            else if (H)
                H->GetCategoryPresets(Presets);
            for (const QString& P : Presets)
                if (!Items.contains(P))
                    Items << P;
        }
        break;
    case cgcSuccessFeeAssignment:
        if (H)
            Add([H](QStringList& L) { H->GetSuccessFees(L); });
        break;
    case cgcRateFromPart:
        if (H)
            H->GetPartsValues(Items, false);
        break;
    default: break;
    }
}

// Suggestions exist for the description column alone, and the type of list decides which presets
// supply them. With another column, no hub or a list type not named below, Items is returned as it
// came.
void TkrGrid::FGridGetEditItems(TGridColItem* Col, QStringList& Items) const
{
    if (!Col || Col->ColType() != cgcDesc)
        return;
    TCommandHub* H = Hub();
    if (!H)
        return;
    if (kr::IsAttendanceType(FListDataType))
        H->GetAttendancePresets(Items);
    else if (kr::IsDisbursementType(FListDataType))
        H->GetDisbursementPresets(Items);
    else if (FListDataType == dtParties)
        H->GetPartyPresets(Items);
    else if (FListDataType == dtCategories)
        H->GetCategoryPresets(Items);
    else if (FListDataType == dtFeeEarners)
        H->GetFeeEarnerPresets(Items);
    else if (FListDataType == dtCounsel)
        H->GetCounselPresets(Items);
}
