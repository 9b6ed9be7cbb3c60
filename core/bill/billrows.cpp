// The bill as a row of the bills window and as a node of the case walk:
// its column texts, icons and draw-attention answer, the search walk and
// find/replace over everything it holds, its details for the object
// explorer, and the conversion of all its work to one funding.

#include "core/bill/bill.h"
#include "core/bill/breakdownfeed.h"
#include "core/bill/part.h"
#include "core/bill/partwalk.h"

#include "core/framework/kroptions.h"
#include "core/framework/karvell.h"
#include "core/framework/scan.h"
#include "core/framework/texthelpers.h"
#include "core/framework/ui.h"
#include "core/model/casedetails.h"
#include "core/model/category.h"
#include "core/work/disbursementlist.h"
#include "core/work/enhancementsettings.h"

namespace {

// Items that are not TkrRecordedItem fail the cast and are skipped, and the first item that draws
// attention ends the loop. A null List gives false, so callers may pass one.
bool BillRowsListDrawsAttention(const TkrList* List)
{
    for (int i = 0; List && i < List->Count(); ++i)
        if (const auto* Item = dynamic_cast<const TkrRecordedItem*>(List->GetItem(i)); Item && Item->ChildDrawAttention())
            return true;
    return false;
}

// Runs Walk inside one scan section. When StartScan refuses the section, Walk is skipped and
// EndScan is not called, so every EndScan pairs with a successful StartScan.
template <class F>
void BillRowsSection(TScanSection Section, F&& Walk)
{
    if (!UI->StartScan(Section))
        return;
    // The local guard closes the section on any way out of Walk, an exception included; otherwise
    // the section would stay open for whatever is scanned next.
    struct End
    {
        ~End() { UI->EndScan(); }
    } Ender;
    Walk();
}

} // namespace

// Grid row

QString TBill::DataString(int ColType, bool IsActive, bool Raw)
{
    // Columns without a case here are answered by the base class. The case details cell has text
    // only while it is active.
    switch (ColType) {
    case cgcVatRate: return FVAT->AmountStr();
    case cgcCaseDetails: return IsActive ? QStringLiteral("edit...") : QString();
    case cgcDefaultPhase: return DefaultPhaseStr();
    default: return TKRGlobal::DataString(ColType, IsActive, Raw);
    }
}

void TBill::SaveCellData(int ColType, const QString& Value)
{
    switch (ColType) {
    case cgcVatRate: FVAT->SetAmountStr(Value); break;
    case cgcDefaultPhase: SetDefaultPhaseStr(Value); break;
    default: TKRGlobal::SaveCellData(ColType, Value);
    }
}

// The base icons come first, then at most one icon for VAT: 37 when it is enabled, or 43 when it
// is not and the properties are shown in columns.
void TBill::PropertyIndices(TPropertyIndexArray& ImageArray)
{
    TKRGlobal::PropertyIndices(ImageArray);
    if (FVAT->Enabled())
        ImageArray.append(37);
    else if (Karvell->Options().PropertiesInColumns())
        ImageArray.append(43);
}

// The bill asks for attention when the base class does, or when any item in one of the six lists
// below does.
bool TBill::GetChildDrawAttention() const
{
    if (TKRGlobal::GetChildDrawAttention())
        return true;
    for (const TkrList* List : {FParts.get(), FFeeEarners.get(), FCounsel.get(), FCategories.get(), FParties.get(),
                                FSuccessFees.get()})
        if (BillRowsListDrawsAttention(List))
            return true;
    return false;
}

// The case walk

void TBill::ScanStr()
{
    // The order of these calls is the order in which a search meets the bill's contents.
    BillRowsSection(ssBillDescr, [&] { TKRGlobal::ScanStr(); });
    BillRowsSection(ssNarrative, [&] {
        // The scan may change the text in place (a replace or redaction).
        QString Narrative = FNarrative;
        UI->ScanStrNonGridItem(Narrative, wtNarrative, 0, this);
        // The scan works on a copy and the result goes back through SetField, so a changed text
        // takes the ordinary route of an edit.
        SetField(FNarrative, Narrative);
        QString Assets = FValueOfAssets;
        UI->ScanStrNonGridItem(Assets, wtNarrative, 3, this);
        SetField(FValueOfAssets, Assets);
    });
    BillRowsSection(ssPending, [&] {
        FPendingAtts->ScanStr();
        FPendingDisbs->ScanStr();
    });
    BillRowsSection(ssFeeEarner, [&] { FFeeEarners->ScanStr(); });
    BillRowsSection(ssCounsel, [&] { FCounsel->ScanStr(); });
    BillRowsSection(ssCategories, [&] { FCategories->ScanStr(); });
    BillRowsSection(ssParties, [&] { FParties->ScanStr(); });
    // The case details open their own section.
    FCaseDetails->ScanStr();
    // The section opens even when there is no case plan; a null plan leaves it empty.
    BillRowsSection(ssCasePlan, [&] {
        if (TKRPersistent* Plan = FCaseDetails->CasePlan())
            Plan->ScanStr();
    });
    BillRowsSection(ssEnhancements, [&] { FEnhancement->ScanStr(); });
    // The costs budget record may be null, but the bill's own phases and the opponents' budgets
    // are scanned regardless.
    BillRowsSection(ssCostsBudget, [&] {
        if (TKRPersistent* Budget = FCaseDetails->CostsBudget())
            Budget->ScanStr();
        FCostsBudgetPhases->ScanStr();
        FOpponentBudgets->ScanStr();
    });
    // The fixed-costs record opens its own section.
    if (auto* Breakdown = dynamic_cast<TBreakdownFeed*>(FCaseDetails->Breakdown()))
        Breakdown->ScanFixedCosts();
    BillRowsSection(ssSuccessFees, [&] { FSuccessFees->ScanStr(); });
    BillRowsSection(ssParts, [&] { FParts->ScanStr(); });
}

// Options travels by reference through the whole run: Location says where the text being replaced
// belongs, and Aborting stops the run at entry and before each part.
void TBill::FindReplace(const QString& Find, const QString& Replace, TFindReplaceOptions& Options)
{
    if (Options.Aborting)
        return;
    Options.Location = wtBills;
    TKRGlobal::FindReplace(Find, Replace, Options);
    Options.Location = wtNarrative;
    QString Text = FNarrative;
    ReplaceWithOptions(Text, Find, Replace, Options);
    SetField(FNarrative, Text);
    Text = FValueOfAssets;
    ReplaceWithOptions(Text, Find, Replace, Options);
    SetField(FValueOfAssets, Text);
    FCaseDetails->FindReplace(Find, Replace, Options);
    for (const TkrDataList* List : {FFeeEarners.get(), FCounsel.get(), FCategories.get(), FParties.get()})
        kr::FindReplaceInItems(List, Find, Replace, Options);
    // Aborting is tested again on each turn because a replace inside one part can set it, and the
    // remaining parts must then stay untouched.
    for (int i = 0; i < FParts->Count() && !Options.Aborting; ++i)
        if (auto* Part = dynamic_cast<TPart*>(FParts->GetItem(i))) {
            // CurrPart is the position in FParts and has to be set before the part's own replace
            // uses Options.
            Options.CurrPart = i;
            Part->FindReplace(Find, Replace, Options);
        }
}

void TBill::ExploreDetails(TKRExplorationList& MyList)
{
    TKRGlobal::ExploreDetails(MyList);
    MyList.push_back({false, FNarrative, QStringLiteral("Narrative")});
    // The index reads -1 when the bill has no fee earners, otherwise 0, because the default is the
    // first in the list.
    MyList.push_back({false, QString::number(DefaultFeeEarner()), QStringLiteral("Default Fee Earner Index")});
    MyList.push_back({false, FVAT->Enabled() ? QStringLiteral("Yes") : QStringLiteral("No"),
                      QStringLiteral("VAT enabled")});
    MyList.push_back({false, FVAT->Amount().ToFixedText(2), QStringLiteral("VAT Amount")});
}

// Funding, enhancement values and the budget

void TBill::ConvertToCLSorIP(TClaimType CT)
{
    // ctAll names no single funding, so there is nothing to convert to.
    if (CT == ctAll)
        return;
    // The category flag is a plain yes or no: ctCLS sets it, and a remaining claim type clears it.
    for (int i = 0; i < FCategories->Count(); ++i)
        if (TCategory* Cat = CategoryAt(i))
            Cat->SetCLS(CT == ctCLS);
    for (TPart* Part : kr::PartsOf(*FParts))
        Part->ConvertToCLSorIP(CT);
}

void TBill::GetAttendanceEnhValues(QStringList& List) const { FEnhancement->GetAttendanceEnhancementValues(List); }

void TBill::GetExcludeEnhValues(QStringList& List) const { TEnhancementSettings::GetExcludeEnhValues(List); }

// True at the first phase with a non-zero budget; phases whose budget is zero count as not set.
bool TBill::AnyCostsBudget() const
{
    for (const TCostsBudgetPhase* Phase : kr::ItemsOf<TCostsBudgetPhase>(FCostsBudgetPhases.get()))
        if (!Phase->Budget().IsZero())
            return true;
    return false;
}

void TBill::UpdateProposedPartDescriptions() {}
