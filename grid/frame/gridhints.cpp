// The frame's vocabulary: one sentence of hint per column kind, the pick
// lists of combo columns and the suggestions of the description editor.

#include "grid/frame/krgrid.h"
#include "grid/frame/gridsettingsforms.h"

#include "app/hub/commandhub.h"
#include "app/hub/picklists.h"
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

namespace {

void AddLocations(QStringList& Items, const QList<TCommandHub::TLocation>& Locations)
{
    for (const TCommandHub::TLocation& L : Locations)
        Items << L.Name;
}

// The descriptions of the objects of a list, in list order.
void AddDescriptions(QStringList& Items, TkrList* List)
{
    for (int i = 0; List && i < List->Count(); ++i)
        if (auto* Ob = dynamic_cast<TkrObj*>(List->GetItem(i)))
            Items << Ob->DataString(cgcDesc, false, false);
}

// The descriptions of a kind of preset.
void AddPresets(QStringList& Items, TPresetType Kind)
{
    TkrPresets* Presets = Karvell->Presets();
    if (!Presets)
        return;
    TkrPresetListBase& List = Presets->List(Kind);
    for (int i = 0; i < List.Count(); ++i)
        if (TkrPreset* P = List.Preset(i))
            Items << P->Description();
}

} // namespace

void TkrGrid::FGridGetColumnHint(TGridColItem* Col, QString& HintStr) const
{
    if (!Col)
        return;
    if (Col->ColType() == cgcActivity) {
        HintStr = kr::IsDisbursementType(FListDataType)
                      ? QStringLiteral("The Expense designation for electronic bills")
                      : QStringLiteral("The Activity designation for electronic bills");
        return;
    }
    if (Col->ColType() == cgcRatePartName) {
        HintStr.clear();
        return;
    }
    const QString Hint = kr::ColumnHintText(Col->ColType());
    if (!Hint.isEmpty())
        HintStr = Hint;
}

void TkrGrid::FGridGetComboItems(TObjectGrid* Sender, TGridColItem* Col, QStringList& Items) const
{
    if (!Col)
        return;
    TBill* Bill = Current->Bill();
    TCommandHub* H = Hub();
    // The rows that depend on the row being edited read it through the grid.
    TGridRowItem* Edited = Sender ? Sender->CurrentRowObject() : nullptr;
    switch (Col->ColType()) {
    case cgcFE:
        if (Bill)
            Bill->GetFeeEarnerNames(Items, -1, false);
        break;
    case cgcCounsel:
        if (Bill)
            Bill->GetCounselNames(Items, false);
        break;
    case cgcColSFLocation: Items << kr::GetCounselSuccessFeeLocations(); break;
    case cgcRatesClass:
        if (Bill)
            Bill->GetRateClassNames(Items);
        break;
    case cgcProcType: GetHearingAttendanceTypes(Items); break;
    case cgcLAActivity: GetLAActivityDescriptions(Items); break;
    case cgcCategoryDisplay: Items << kr::GetCategoryDisplayValues(); break;
    case cgcSFLocation: Items << kr::GetSuccessFeeLocations(); break;
    case cgcAttsLocation: AddLocations(Items, TCommandHub::GetAttsLocations()); break;
    case cgcDisbsLocation: AddLocations(Items, TCommandHub::GetDisbsLocations()); break;
    case cgcFundingItemType: Items << kr::GetFundingItemTypes(); break;
    case cgcClaim1Column: GetLAActivityGroups(Items); break;
    case cgcPhase:
    case cgcDefaultPhase:
        if (H && Bill) {
            kr::PickList Phases;
            kr::GetPhases(Phases, true, false, H->CodingBill());
            for (const kr::PickItem& P : Phases)
                Items << P.Text;
        }
        break;
    case cgcTask:
        Items.clear();
        if (auto* Work = dynamic_cast<TKRWork*>(Edited); Work && H && Bill)
            kr::GetTasks(Items, Work->ActualPhase(), H->CodingBill());
        break;
    case cgcActivity:
    case cgcDefaultActivity:
        if (H && Bill) {
            QStringList List;
            if (kr::IsDisbursementType(FListDataType))
                kr::GetExpenses(List, H->CodingBill());
            else
                kr::GetActivities(List, H->CodingBill());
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
        Items.clear();
        if (auto* Disb = dynamic_cast<TDisbursement*>(Edited))
            Items << DisbUI->GetDisbTypeTexts(TDisbUIService::GetDisbGroupId(Disb->DisbGroup()), true);
        break;
    case cgcNatureOfProceedings: Items << kr::GetNAtureOfProceedings(); break;
    case cgcProposedLocation:
        AddLocations(Items, FListDataType == dtPendingDisbs ? TCommandHub::GetDisbsLocations()
                                                            : TCommandHub::GetAttsLocations());
        break;
    case cgcColSFVatRate:
    case cgcSFVatRate: Items << kr::GetCSFVat(); break;
    case cgcSASHearingType: Items << kr::GetSASHearingTypes(); break;
    case cgcExpertWorkType: Items << kr::GetExpertWorkTypes(); break;
    case cgcCounselN260Type:
        Items.clear();
        if (auto* Disb = dynamic_cast<TDisbursement*>(Edited); Disb && Disb->Counsel())
            Items << kr::GetCounselN260Types();
        break;
    case cgcCategory:
    case cgcBudgetCategory:
        // "Unassigned" and "New", the bill's categories, then the preset
        // categories the bill does not have yet (choosing one adds it).
        if (Bill) {
            Items << QStringLiteral("Unassigned") << QStringLiteral("New");
            QStringList Own;
            Bill->GetCategoryNames(Own, Bill->ShowCLSIP());
            Items << Own;
            QStringList Presets;
            AddPresets(Presets, Karvell->BudgetEdition() ? ptGrades : ptCategories);
            for (const QString& P : Presets)
                if (!Items.contains(P))
                    Items << P;
        }
        break;
    case cgcSuccessFeeAssignment:
        if (Bill) {
            Items << QStringLiteral("None");
            AddDescriptions(Items, Bill->SuccessFees());
        }
        break;
    case cgcRateFromPart:
    case cgcProposedPart:
        if (Bill) {
            QList<std::pair<QString, TPart*>> Parts;
            Bill->GetPartsValues(Parts, Col->ColType() == cgcProposedPart);
            for (const auto& P : Parts)
                Items << P.first;
        }
        break;
    case cgcProposedParty:
        if (Bill)
            AddDescriptions(Items, Bill->Parties());
        break;
    case cgcCasePartyStatus: AddPresets(Items, ptPartyStatus); break;
    case cgcPartyN260Section: Items << WorkUI->GetPartyN260Sections(); break;
    case cgcAttsN260Section: Items << WorkUI->GetAttsN260Sections(); break;
    case cgcPayingParty:
        if (Bill && Bill->CaseDetails())
            Bill->CaseDetails()->PayingPartyNames(Items);
        break;
    case cgcReceivingParty:
        if (Bill && Bill->CaseDetails())
            Bill->CaseDetails()->ReceivingPartyNames(Items);
        break;
    case cgcLACourtType:
        Items.clear();
        break;
    default: break;
    }
}

void TkrGrid::FGridGetEditItems(TGridColItem* Col, QStringList& Items) const
{
    if (!Col || Col->ColType() != cgcDesc)
        return;
    if (kr::IsAttendanceType(FListDataType))
        AddPresets(Items, ptAtts);
    else if (kr::IsDisbursementType(FListDataType))
        AddPresets(Items, ptDisbs);
    else if (FListDataType == dtParties)
        AddPresets(Items, ptParties);
    else if (FListDataType == dtCategories)
        AddPresets(Items, ptCategories);
    else if (FListDataType == dtFeeEarners)
        AddPresets(Items, ptFeeEarners);
    else if (FListDataType == dtCounsel)
        AddPresets(Items, ptCounsel);
}
