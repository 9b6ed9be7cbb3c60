/*
 * Sorts the disbursements of a bill into one exported part with three lists and fills a line for
 * each of them. Through the overrides the base class is given the part by FindPart, the list by
 * TargetList and the line by CreateLine, and AddDisbursementValues then fills that line.
 * AddSuccessFeeDisbs goes through the same steps itself for a list handed to it, and ReportListOf
 * picks the list on both routes. Clear leaves one empty part behind and ReportPart makes one on
 * demand, so the rest can rely on part 0.
 */
#include "forms/reportschedules.h"

#include "core/bill/part.h"
#include "core/framework/classinfo.h"
#include "core/framework/ownercast.h"
#include "core/work/attendance.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "export/model/exportingdocument.h"
#include "export/options/exportoptionsphrases.h"
#include "export/options/generalexportoptions.h"
#include "forms/report.h"

// TReportPart

const TkrClassInfo& TReportPart::StaticClass() { return kr::ClassInfoFor<TReportPart, TExportingPart>("TReportPart"); }
const TkrClassInfo& TReportPart::ClassType() const { return StaticClass(); }

TReportPart::TReportPart(TGridObject* aParent)
    : TExportingPart(aParent), FCounselFees(std::make_unique<TExportingList>(this)),
      FExpertFees(std::make_unique<TExportingList>(this))
{
}

// The lists are emptied in the destructor body, while the part they were given as owner is still
// whole; the list objects themselves go only after it.
TReportPart::~TReportPart()
{
    FCounselFees->Clear();
    FExpertFees->Clear();
}

void TReportPart::CalculateItems()
{
    // The base goes first: the loop below only adds its lines to the totals the base leaves.
    TExportingPart::CalculateItems();
    // Counsel's and experts' lines keep the amounts they were filled with.
    for (TExportingList* List : {FCounselFees.get(), FExpertFees.get()})
        for (int I = 0; I < List->Count(); ++I)
            if (auto* Line = kr::OwnerCast<TExportingSchItem>(List->GetItem(I)))
                AddItemTotals(Line);
}

// Answers no whatever part is given, without looking at any rates.
bool TReportPart::MergedPartRatesDiffer(TPart*) const { return false; }

// The two extra lists belong to this class alone, so the base cannot clear them; left filled,
// their old lines would be totalled again.
void TReportPart::Clear()
{
    TExportingPart::Clear();
    FCounselFees->Clear();
    FExpertFees->Clear();
}

// TReportSchItem

const TkrClassInfo& TReportSchItem::StaticClass()
{
    return kr::ClassInfoFor<TReportSchItem, TExportingSchItem>("TReportSchItem");
}
const TkrClassInfo& TReportSchItem::ClassType() const { return StaticClass(); }

TReportSchItem::TReportSchItem(TGridObject* aParent, int32_t aNaturalOrder, TGridList* aParentList, TkrDataType DT)
    : TExportingSchItem(aParent, aNaturalOrder, aParentList, DT)
{
}

// Climbs from the line to the nearest TReportPart above it; a line outside such a part gives null.
TExportingPart* TReportSchItem::ExportingPart() const
{
    for (TGridObject* P = Parent(); P; P = P->Parent())
        if (auto* Part = dynamic_cast<TReportPart*>(P))
            return Part;
    return nullptr;
}

void TReportSchItem::AddDisbursementValues(TkrDataType DT, TGridObject* Ob, bool StoreFull)
{
    // The base fill comes first because the steps below append to the description and test the
    // payee it leaves.
    TExportingSchItem::AddDisbursementValues(DT, Ob, StoreFull);
    // Anything but a disbursement keeps just the base fill; the flags and texts stay as they were.
    auto* D = kr::OwnerCast<TDisbursement>(Ob);
    if (!D)
        return;
    // The report being filled is the current bill's: the line's own.
    const TReport* Report = nullptr;
    for (TGridObject* P = Parent(); P && !Report; P = P->Parent())
        Report = dynamic_cast<const TReport*>(P);
    if (Report && Report->ShowFGF()) {
        // The step is looked up among the disbursement's owners; one that hangs under no
        // procedural step gets no mark.
        auto* Step = static_cast<TProceduralStep*>(D->FindOwner(TProceduralStep::StaticClass()));
        if (Step && Step->CounselFGF())
            SetDescription(Description() + QStringLiteral(" (FGF/FAS)"));
    }
    FExcluded = D->Excluded() || D->ParentExcluded();
    FDrawAttention = D->DrawAttention();
    // Counsel's name only fills a gap: a payee already set is kept.
    if (Payee().isEmpty() && D->Counsel())
        SetPayee(D->CounselName());
    FPhaseName = D->BudgetPhaseStr();
    FTaskName = D->TaskDesc();
    FExpenseName = D->ActivityDesc();
}

// TReportSchedules

const TkrClassInfo& TReportSchedules::StaticClass()
{
    return kr::ClassInfoFor<TReportSchedules, TExportingSchedules>("TReportSchedules");
}
const TkrClassInfo& TReportSchedules::ClassType() const { return StaticClass(); }

TReportSchedules::TReportSchedules(TGridObject* aParent) : TExportingSchedules(aParent) {}

// Frees the parts while this object, their parent, is still complete.
TReportSchedules::~TReportSchedules() { Parts()->Clear(); }

TReport* TReportSchedules::Report() const { return dynamic_cast<TReport*>(Parent()); }

// Parts() takes ownership and the caller gets a borrowed pointer, good until the parts are
// cleared. Number 0 agrees with ExportPartNo.
TReportPart* TReportSchedules::AddPart()
{
    auto New = std::make_unique<TReportPart>(this);
    New->SetPartNo(0);
    return static_cast<TReportPart*>(Parts()->Append(std::move(New)));
}

TReportPart* TReportSchedules::ReportPart()
{
    if (PartCount() == 0)
        return AddPart();
    return dynamic_cast<TReportPart*>(Part(0));
}

std::unique_ptr<TExportingPart> TReportSchedules::CreatePart(TGridItem*) { return std::make_unique<TReportPart>(this); }

std::unique_ptr<TExportingSchItem> TReportSchedules::CreateLine(TGridObject* Parent, int32_t NaturalOrder,
                                                                TGridList* ParentList, TkrDataType DT)
{
    return std::make_unique<TReportSchItem>(Parent, NaturalOrder, ParentList, DT);
}

TkrExportOptions* TReportSchedules::DocumentExportOptions() { return ApplicationExportOptions().ReportEP(); }

namespace {

// Counsel's fees first (even when also marked as experts' fees), then
// experts' fees, then the rest.
TExportingList* ReportListOf(TReportPart* EP, const TDisbursement* D)
{
    if (D->Counsel())
        return EP->CounselFees();
    if (D->ExpertFees())
        return EP->ExpertFees();
    return EP->DisbsList();
}

} // namespace

// Null means that no list fits, either because the part is not a TReportPart or because the work
// is not a disbursement. EP2 is written only on success.
TGridList* TReportSchedules::TargetList(TExportingPart* EP, TkrDataType, TGridItem* Work, TRateClass,
                                        TGridObject*& EP2)
{
    auto* Part = dynamic_cast<TReportPart*>(EP);
    auto* D = kr::OwnerCast<TDisbursement>(Work);
    if (!Part || !D)
        return nullptr;
    EP2 = Part;
    return ReportListOf(Part, D);
}

bool TReportSchedules::WantedForSubItemsOnly(TGridItem* Ob)
{
    if (kr::OwnerCast<TAttendance>(Ob))
        return true;
    return TExportingSchedules::WantedForSubItemsOnly(Ob);
}

// The arguments are ignored, CreateIfNotFound included: a missing part is made in any case.
TExportingPart* TReportSchedules::FindPart(TGridItem*, TkrDataType, bool, bool) { return ReportPart(); }

void TReportSchedules::Clear()
{
    // The part is added after the base has cleared, or it would be swept away with the old ones.
    TExportingSchedules::Clear();
    AddPart();
}

void TReportSchedules::AddSuccessFeeDisbs(TDisbursementList* List)
{
    if (!List)
        return;
    TReportPart* Part = ReportPart();
    TExportingDocument* Doc = Document();
    for (int I = 0; I < List->Count(); ++I) {
        auto* D = kr::OwnerCast<TDisbursement>(List->GetItem(I));
        if (!D)
            continue;
        // The number is drawn only after the type check, so skipped items leave no gap in the
        // numbering. Without a document the lines get 0.
        const int32_t Number = Doc ? Doc->NextConsecutiveNumber() : 0;
        TExportingList* Target = ReportListOf(Part, D);
        std::unique_ptr<TExportingSchItem> Made = CreateLine(Part, Number, Target, dtSuccessFeeDisbs);
        // The list owns the line from here on; the pointer it returns is used to fill the line in
        // place.
        TExportingSchItem* Line = Target->Append(std::move(Made));
        if (Line)
            Line->AddDisbursementValues(dtSuccessFeeDisbs, D, true);
    }
}
