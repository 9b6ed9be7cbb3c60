// The pick lists the grid frames ask of the hub for their combo columns and
// for the suggestions of the description editor.

#include "hub/commandhub.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/framework/karvell.h"
#include "core/framework/krlist.h"
#include "core/model/casedetails.h"
#include "reference/presets/presets.h"

namespace {

// The descriptions of one kind of preset, in their order.
void AddPresets(QStringList& List, TPresetType Kind)
{
    // Without presets the caller's list is left as it was. A missing preset is skipped, so a
    // position in the result need not equal the preset's index.
    TkrPresets* Presets = Karvell->Presets();
    if (!Presets)
        return;
    TkrPresetListBase& Kinds = Presets->List(Kind);
    for (int i = 0; i < Kinds.Count(); ++i)
        if (TkrPreset* P = Kinds.Preset(i))
            List << P->Description();
}

} // namespace

// This getter and the six after it append to List without clearing it, so a caller that wants only
// these entries passes an empty list.
void TCommandHub::GetAttendancePresets(QStringList& List) const { AddPresets(List, ptAtts); }
void TCommandHub::GetDisbursementPresets(QStringList& List) const { AddPresets(List, ptDisbs); }
void TCommandHub::GetPartyPresets(QStringList& List) const { AddPresets(List, ptParties); }
void TCommandHub::GetCategoryPresets(QStringList& List) const { AddPresets(List, ptCategories); }
void TCommandHub::GetFeeEarnerPresets(QStringList& List) const { AddPresets(List, ptFeeEarners); }
void TCommandHub::GetCounselPresets(QStringList& List) const { AddPresets(List, ptCounsel); }
void TCommandHub::GetPartyStatusPresets(QStringList& List) const { AddPresets(List, ptPartyStatus); }

void TCommandHub::GetRatesClassNames(QStringList& List) const
{
    if (const TBill* Bill = Current->Bill()) {
        // The names are gathered in a list of their own and then appended, so entries already in
        // List stay whatever the call does with its argument.
        QStringList Names;
        Bill->GetRateClassNames(Names);
        List << Names;
    }
}

void TCommandHub::GetPartsValues(QStringList& List, bool FullDesc) const
{
    const TBill* Bill = Current->Bill();
    if (!Bill)
        return;
    // Only the texts are passed on. The part paired with each text is dropped here, so a caller
    // that needs the part itself must go to the bill.
    QList<std::pair<QString, TPart*>> Parts;
    Bill->GetPartsValues(Parts, FullDesc);
    for (const auto& P : Parts)
        List << P.first;
}

void TCommandHub::GetParts(QStringList& List) const { GetPartsValues(List, true); }

void TCommandHub::GetParties(QStringList& List) const
{
    TBill* Bill = Current->Bill();
    TkrList* Parties = Bill ? Bill->Parties() : nullptr;
    // The test on Parties in the loop condition covers the case without a bill, where nothing is
    // added.
    for (int i = 0; Parties && i < Parties->Count(); ++i)
        if (auto* Party = dynamic_cast<TkrObj*>(Parties->GetItem(i)))
            List << Party->DataString(cgcDesc, false, false);
}

void TCommandHub::GetPayingParties(QStringList& List) const
{
    // Both the bill and its case details must be there, or the list stays unchanged.
    if (const TBill* Bill = Current->Bill(); Bill && Bill->CaseDetails()) {
        QStringList Names;
        Bill->CaseDetails()->PayingPartyNames(Names);
        List << Names;
    }
}

void TCommandHub::GetReceivingParties(QStringList& List) const
{
    if (const TBill* Bill = Current->Bill(); Bill && Bill->CaseDetails()) {
        QStringList Names;
        Bill->CaseDetails()->ReceivingPartyNames(Names);
        List << Names;
    }
}
