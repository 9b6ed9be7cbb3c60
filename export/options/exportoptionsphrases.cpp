/*
 * Builds the container of the property phrases and the nine options objects, and finds phrases
 * across them. Lookup by id goes through a table made once from a search of the objects; lookup by
 * name asks the objects directly and depends on the kind of template that owns the container.
 * Loading and saving pair each object with a child name through one shared order. A process-wide
 * pointer selects the application's container, which the free functions at the end read and
 * replace.
 */
#include "export/options/exportoptionsphrases.h"

#include "export/options/billexportoptions.h"
#include "export/options/breakdownexportoptions.h"
#include "export/options/caseplanexportoptions.h"
#include "export/options/claim1exportoptions.h"
#include "export/options/costsbudgetexportoptions.h"
#include "export/options/generalexportoptions.h"
#include "export/options/propertyphrases.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <vector>

namespace {

// The exchange that installs a container publishes its contents to the threads that load this
// pointer with acquire.
std::atomic<TExportOptions*> InstalledExportOptions{nullptr};

} // namespace

// Name 0 belongs to the property phrases, and name i + 1 to InFileOrder(i): "NOCExport" is name 6
// and so object 5. A change in one list needs the same change in the other.
const char* const TExportOptions::ChildNames[10] = {
    "Properties",     "GeneralExport",   "BillExport",   "CLAIM1Export",      "CasePlanExport",
    "BreakdownExport", "NOCExport",      "ReportExport", "CostsBudgetExport", "JBillExport",
};

const TkrClassInfo& TExportOptions::StaticClass()
{
    return kr::ClassInfoFor<TExportOptions, TkrObj>("TExportOptions");
}
const TkrClassInfo& TExportOptions::ClassType() const { return StaticClass(); }

TExportOptions::TExportOptions(TGridObject* aParent)
    : TkrObj(aParent), FPropertyPhrases(std::make_unique<TPropertyPhrases>(this)),
      FCLAIM1ExportOptions(std::make_unique<TCLAIM1ExportOptions>(this)),
      FCasePlanExportOptions(std::make_unique<TCasePlanExportOptions>(this)),
      FReportExportOptions(std::make_unique<TReportExportOptions>(this)),
      FBreakdownExportOptions(std::make_unique<TBreakdownExportOptions>(this)),
      FGeneralExportOptions(std::make_unique<TGeneralExportOptions>(this)),
      FBillExportOptions(std::make_unique<TBillExportOptions>(this)),
      FCostsBudgetExportOptions(std::make_unique<TCostsBudgetExportOptions>(this)),
      FNOCExportOptions(std::make_unique<TNOCExportOptions>(this)),
      FJBillExportOptions(std::make_unique<TJBillExportOptions>(this))
{
}

// Slots from the lowest answered id to the highest, each the place of its
// phrase in Phrases (0: none); a container has a few hundred phrases.
struct TExportOptions::TPhraseIndex
{
    // The id that Slots[0] stands for.
    int First = 0;
    std::vector<uint16_t> Slots;
    // Place 0 holds null, so an id without a phrase reads null through its zero slot and needs no
    // test of its own.
    std::vector<TExportPhrase*> Phrases{nullptr};
};

// The index owns only its tables, not the phrases they point to. It is absent when no lookup by id
// was ever made.
TExportOptions::~TExportOptions() { delete FPhraseIndex.load(std::memory_order_acquire); }

const TExportOptions::TPhraseIndex& TExportOptions::PhraseIndex() const
{
    if (const TPhraseIndex* Made = FPhraseIndex.load(std::memory_order_acquire))
        return *Made;
    return MakePhraseIndex();
}

// Collects every id, then asks SearchPhraseByID once for each distinct id that has a phrase and
// records the answer. The method is const and takes no lock, so it fills a private index and
// publishes it only when complete.
const TExportOptions::TPhraseIndex& TExportOptions::MakePhraseIndex() const
{
    std::vector<int> IDs;
    for (int i = 0; i < TPropertyPhrases::Count; ++i)
        IDs.push_back(FPropertyPhrases->At(i)->ID());
    for (int i = 0; i < 9; ++i)
        InFileOrder(i)->AppendPhraseIDs(IDs);
    auto Index = std::make_unique<TPhraseIndex>();
    const auto [Low, High] = std::minmax_element(IDs.begin(), IDs.end());
    // Reading both ends needs a list that is not empty; AppendPhraseIDs alone adds seven common
    // ids per object.
    Index->First = *Low;
    // The width is worked out in 64 bits, as the distance between two ints may not fit an int. Ids
    // 100 to 103 give four slots, with 103 in slot 3.
    Index->Slots.assign(size_t(int64_t(*High) - *Low + 1), 0);
    for (const int ID : IDs) {
        uint16_t& Slot = Index->Slots[size_t(ID - Index->First)];
        if (Slot != 0)
            continue;
        // The search decides which phrase answers, not the object that supplied the id, so the
        // index keeps the precedence of SearchPhraseByID.
        if (TExportPhrase* P = SearchPhraseByID(ID)) {
            Index->Phrases.push_back(P);
            Slot = uint16_t(Index->Phrases.size() - 1);
        }
    }
    // Two threads may make it at once: the first one kept serves both.
    TPhraseIndex* Expected = nullptr;
    if (FPhraseIndex.compare_exchange_strong(Expected, Index.get(), std::memory_order_acq_rel))
        return *Index.release();
    // The failed exchange has put the other thread's index into Expected; the one made here is
    // freed with its unique_ptr.
    return *Expected;
}

TExportPhrase* TExportOptions::PhraseByID(int ID) const
{
    const TPhraseIndex& Index = PhraseIndex();
    // An id below First gives a negative difference, which turns into a huge unsigned number. With
    // First 100, id 99 becomes the largest size_t, so the one comparison below rejects ids on both
    // sides.
    const auto At = size_t(int64_t(ID) - Index.First);
    return At < Index.Slots.size() ? Index.Phrases[Index.Slots[At]] : nullptr;
}

TExportPhrase* TExportOptions::SearchPhraseByID(int ID) const
{
    if (TExportPhrase* P = FPropertyPhrases->PhraseByID(ID))
        return P;
    // The order is the precedence: an id known to two objects is answered by the earlier one. It
    // differs from the order of the file.
    const TkrExportOptions* const Order[] = {
        FGeneralExportOptions.get(), FBillExportOptions.get(),  FJBillExportOptions.get(),
        FCostsBudgetExportOptions.get(), FNOCExportOptions.get(), FCLAIM1ExportOptions.get(),
        FCasePlanExportOptions.get(), FBreakdownExportOptions.get(), FReportExportOptions.get()};
    for (const TkrExportOptions* Options : Order)
        if (TExportPhrase* P = Options->PhraseByID(ID))
            return P;
    return nullptr;
}

// Leaves Kind untouched when the answer is false, which includes a container without a parent.
bool TExportOptions::TemplateKind(TExportTemplateKind& Kind) const
{
    const auto* Owner = dynamic_cast<const TExportTemplateKindOwner*>(Parent());
    if (!Owner)
        return false;
    Kind = Owner->ExportTemplateKind();
    return true;
}

TExportPhrase* TExportOptions::PhraseByName(const QString& Name) const
{
    TExportTemplateKind Kind = etkNone;
    const bool InTemplate = TemplateKind(Kind);
    if (TExportPhrase* P = FPropertyPhrases->PhraseByName(Name))
        return P;
    if (TExportPhrase* P = FGeneralExportOptions->PhraseByName(Name))
        return P;
    // A template's container looks only among its own kind here.
    const std::pair<TExportTemplateKind, const TkrExportOptions*> Kinds[] = {
        {etkNOC, FNOCExportOptions.get()},           {etkCLAIM1, FCLAIM1ExportOptions.get()},
        {etkCasePlan, FCasePlanExportOptions.get()}, {etkBreakdown, FBreakdownExportOptions.get()},
        {etkCostsBudget, FCostsBudgetExportOptions.get()}, {etkJBill, FJBillExportOptions.get()},
    };
    // Under a NOC template only the NOC options are asked here; without a template all six are
    // asked in turn.
    for (const auto& [OwnKind, Options] : Kinds)
        if (!InTemplate || Kind == OwnKind)
            if (TExportPhrase* P = Options->PhraseByName(Name))
                return P;
    // The bill and report options are asked whatever the owner's kind. For a bill template no
    // entry above matches, so the search comes here straight from the general options.
    if (TExportPhrase* P = FBillExportOptions->PhraseByName(Name))
        return P;
    return FReportExportOptions->PhraseByName(Name);
}

// Index must be 0 to 8; it is not checked.
TkrExportOptions* TExportOptions::InFileOrder(int Index) const
{
    TkrExportOptions* const Objects[] = {FGeneralExportOptions.get(),   FBillExportOptions.get(),
                                         FCLAIM1ExportOptions.get(),    FCasePlanExportOptions.get(),
                                         FBreakdownExportOptions.get(), FNOCExportOptions.get(),
                                         FReportExportOptions.get(),    FCostsBudgetExportOptions.get(),
                                         FJBillExportOptions.get()};
    return Objects[Index];
}

void TExportOptions::LoadSettings(TXmlNode Node)
{
    if (!Node)
        return;
    if (const TXmlNode Child = Node.FindChild(ChildNames[0]))
        FPropertyPhrases->LoadSettings(Child);
    for (int i = 0; i < 9; ++i)
        if (const TXmlNode Child = Node.FindChild(ChildNames[i + 1]))
            InFileOrder(i)->LoadSettings(Child);
}

void TExportOptions::SaveSettings(TXmlNode Node) const
{
    if (!Node)
        return;
    // The false asks for all phrases, not just those with a local text.
    FPropertyPhrases->SaveSettings(Node.AppendChild(ChildNames[0]), false);
    for (int i = 0; i < 9; ++i)
        InFileOrder(i)->SaveSettings(Node.AppendChild(ChildNames[i + 1]), false);
}

void TExportOptions::ImportKR2Settings(const kr::TIniFile& Ini)
{
    FGeneralExportOptions->ImportKR2Settings(Ini);
    FBillExportOptions->ImportKR2Settings(Ini);
    FCLAIM1ExportOptions->ImportKR2Settings(Ini);
    FBreakdownExportOptions->ImportKR2Settings(Ini);
}

// The index by id stays, since it records which phrase answers an id and not what the phrase says.
void TExportOptions::Clear()
{
    FPropertyPhrases->Clear();
    FCLAIM1ExportOptions->Clear();
    FReportExportOptions->Clear();
    FBreakdownExportOptions->Clear();
    FGeneralExportOptions->Clear();
    FBillExportOptions->Clear();
    FCostsBudgetExportOptions->Clear();
    FCasePlanExportOptions->Clear();
    FNOCExportOptions->Clear();
    FJBillExportOptions->Clear();
}

TExportOptions& ApplicationExportOptions()
{
    if (TExportOptions* Installed = InstalledExportOptions.load(std::memory_order_acquire))
        return *Installed;
    // Made on the first call that finds nothing installed, and kept until the program ends.
    static TExportOptions Headless;
    return Headless;
}

const TCLAIM1ExportOptions& CLAIM1ExportOptions() { return *ApplicationExportOptions().CLAIM1EP(); }

const TBreakdownExportOptions& BreakdownExportOptions() { return *ApplicationExportOptions().BreakdownEP(); }

namespace kr {

// The previous container is handed back, not deleted, so a caller can install it again later.
TExportOptions* InstallExportOptions(TExportOptions* Options)
{
    // Other options answer for the templates' phrases now.
    TExportPhrasesHeld::Forget();
    return InstalledExportOptions.exchange(Options, std::memory_order_acq_rel);
}

} // namespace kr
