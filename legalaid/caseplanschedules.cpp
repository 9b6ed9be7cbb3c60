/*
 * Turns a bill's parts into the parts and lines of an exported case plan. CreatePart and
 * CreateLine supply the case-plan classes, and a part's kind comes from the bill part's export
 * settings. Pre-contract, post-contract and future parts are held in three lists; the costs part
 * and the escaped part stand outside them and live as long as the schedules. A part reaches its
 * schedules through its parents, and works out its stage number from the lists when asked. Clear
 * has to empty all of this between exports, because the same schedules are used again.
 */
#include "legalaid/caseplanschedules.h"

#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/framework/classinfo.h"
#include "core/framework/texthelpers.h"
#include "export/model/exportingdocument.h"
#include "export/options/caseplanexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "legalaid/caseplan.h"
#include "legalaid/caseplanevents.h"
#include "legalaid/claim1schedules.h"

namespace {

// The kind of exported part a bill part's case-plan setting makes; the
// escaped part of an events plan is found directly, never made.
TCPType CPSPartTypeOf(TCasePlanPartType Kind)
{
    // Pre-contract and escaped settings both leave the switch and end as cptPre, as does a value
    // that has no case here.
    switch (Kind) {
    case cppPostCasePlanDone: return cptPost;
    case cppPostCasePlanFuture: return cptFuture;
    case cppEventsPrevSol: return cptPrevSol;
    case cppPreCasePlan:
    case cppEventsEscaped: break;
    }
    return cptPre;
}

TCasePlanSchedules* CPSPartSchedules(const TGridObject* Ob)
{
    // The search starts at the parent, so the object passed in is not itself considered. It gives
    // the nearest schedules above, or null for a null object or one that has none above it.
    for (TGridObject* P = Ob ? Ob->Parent() : nullptr; P; P = P->Parent())
        if (auto* S = dynamic_cast<TCasePlanSchedules*>(P))
            return S;
    return nullptr;
}

} // namespace

const TkrClassInfo& TCasePlanPart::StaticClass()
{
    return kr::ClassInfoFor<TCasePlanPart, TExportingPart>("TCasePlanPart");
}
const TkrClassInfo& TCasePlanPart::ClassType() const { return StaticClass(); }

TCasePlanPart::TCasePlanPart(TGridObject* aParent)
    : TExportingPart(aParent), FSolicitorTotals(std::make_unique<TExportingList>(this)),
      FCounselTotals(std::make_unique<TExportingList>(this)),
      FEventsPrevSolHearings(std::make_unique<TExportingList>(this)),
      FEventsFAS(std::make_unique<TExportingList>(this)), FEventsBoltOns(std::make_unique<TExportingList>(this)),
      FEventsTravelBoltOns(std::make_unique<TExportingList>(this))
{
}

TCasePlanPart::~TCasePlanPart()
{
    // The lists are released in the reverse of the order in which the constructor made them, while
    // this part, the parent they were given, still exists.
    FLeaderEvents.clear();
    FJuniorEvents.clear();
    FSolicitorEvents.clear();
    FEventsTravelBoltOns.reset();
    FEventsBoltOns.reset();
    FEventsFAS.reset();
    FEventsPrevSolHearings.reset();
    FCounselTotals.reset();
    FSolicitorTotals.reset();
}

// The rates of merged parts are reported as equal whatever part is passed in.
bool TCasePlanPart::MergedPartRatesDiffer(TPart*) const { return false; }

int32_t TCasePlanPart::StageNo() const
{
    const TCasePlanSchedules* S = CPSPartSchedules(this);
    if (!S)
        return -1;
    // Post-contract parts take the first stage numbers, and future stages follow in list order:
    // with two post-contract parts the first future stage is 0 + 2 + 1 = 3. Nothing is stored, so
    // adding or removing a part renumbers the stages after it. A part outside any schedules gives
    // -1.
    return S->FutureStages()->IndexOf(this) + S->PostCPSections()->Count() + 1;
}

const TkrClassInfo& TCasePlanSchedules::StaticClass()
{
    return kr::ClassInfoFor<TCasePlanSchedules, TExportingSchedules>("TCasePlanSchedules");
}
const TkrClassInfo& TCasePlanSchedules::ClassType() const { return StaticClass(); }

TCasePlanSchedules::TCasePlanSchedules(TGridObject* aParent)
    : TExportingSchedules(aParent), FPreCPSections(std::make_unique<TExportingList>(this)),
      FPostCPSections(std::make_unique<TExportingList>(this)), FFutureStages(std::make_unique<TExportingList>(this)),
      FCostsPart(std::make_unique<TCasePlanPart>(this)), FEscapedPart(std::make_unique<TCasePlanPart>(this)),
      FPostTots(std::make_unique<TCPSchTotals>()), FPreTots(std::make_unique<TCPSchTotals>()),
      FJointExperts(std::make_unique<TExportingList>(this)), FCounselFeeList(std::make_unique<TExportingList>(this))
{
    // These two parts are made here and not by CreatePart, so no bill setting gives them a kind
    // and it has to be set by hand.
    FCostsPart->SetPartType(cptCosts);
    FEscapedPart->SetPartType(cptEscaped);
}

TCasePlanSchedules::~TCasePlanSchedules()
{
    FLeaderEvents.clear();
    FSolicitorEvents.clear();
    FJuniorEvents.clear();
    FJointExperts.reset();
    FEscapedPart.reset();
    FCostsPart.reset();
    FCounselFeeList.reset();
    FFutureStages.reset();
    FPostCPSections.reset();
    FPreCPSections.reset();
}

// Keeps one line for each account, found by its description, and adds to that line's counsel
// amount: 100 and then 50 for one account leave a single line of 150. A new line takes the
// document's next number, or 0 when there is no document.
void TCasePlanSchedules::AddToCounselFeeList(const QString& AccountNumber, Currency Amount)
{
    TExportingSchItem* Line = nullptr;
    for (int i = 0; i < FCounselFeeList->Count() && !Line; ++i)
        if (auto* Item = dynamic_cast<TExportingSchItem*>(FCounselFeeList->GetItem(i));
            Item && SameStrings(Item->Description(), AccountNumber, false))
            Line = Item;
    if (!Line) {
        TExportingDocument* D = Document();
        auto New = std::make_unique<TCasePlanSchItem>(this, D ? D->NextConsecutiveNumber() : 0,
                                                       FCounselFeeList.get(), dtCounsel);
        New->SetDescription(AccountNumber);
        Line = FCounselFeeList->Append(std::move(New));
    }
    Line->SetCounsel(Line->Counsel() + Amount);
}

TExportingPart* TCasePlanSchedules::FindCostsOriginalPart(TGridItem* Pt, TkrDataType DT)
{
    return TExportingSchedules::FindPart(Pt, DT, false, true);
}

bool TCasePlanSchedules::MultipleCourts() const
{
    // Both variables are shared by all the calls of SameCourt below, so lines are compared across
    // parts and not just within one. Lines with an undefined court are passed over until a court
    // is named; after that, any line with another value, undefined included, makes the answer
    // true.
    bool Remembered = false;
    TCourtType Court = ctUndefined;
    // False while every line so far is in the first court named.
    auto SameCourt = [&](const TExportingPart* Part) {
        const TExportingList* Items = Part->Items();
        for (int i = 0; i < Items->Count(); ++i) {
            const auto* Line = dynamic_cast<const TCasePlanSchItem*>(Items->GetItem(i));
            if (!Line)
                continue;
            if (!Remembered) {
                Court = Line->Court();
                Remembered = Court != ctUndefined;
            } else if (Line->Court() != Court) {
                return false;
            }
        }
        return true;
    };
    for (const TExportingList* List : {FPreCPSections.get(), FPostCPSections.get(), FFutureStages.get()})
        for (int i = 0; i < List->Count(); ++i)
            if (const auto* Part = dynamic_cast<const TExportingPart*>(List->GetItem(i)); Part && !SameCourt(Part))
                return true;
    return !SameCourt(FCostsPart.get()) || !SameCourt(FEscapedPart.get());
}

// The stage totals are reset whole, blank marks included: a blank of one
// export must not reach the next one's summary.
void TCasePlanSchedules::Clear()
{
    TExportingSchedules::Clear();
    for (TExportingList* List : {FPreCPSections.get(), FPostCPSections.get(), FFutureStages.get(),
                                 FCounselFeeList.get(), FJointExperts.get()})
        List->Clear();
    // These parts are emptied and not replaced, as the constructor makes them just once.
    // Calculating has to follow the clearing, so that their totals are worked out from no lines.
    FCostsPart->Clear();
    FEscapedPart->Clear();
    // Their totals too: a plan that never calculates its escaped part (an
    // events plan of another scheme) must not carry the last plan's.
    FCostsPart->Calculate();
    FEscapedPart->Calculate();
    FLeadingCounselWarning = false;
    *FPreTots = TCPSchTotals();
    *FPostTots = TCPSchTotals();
}

void TCasePlanSchedules::AddDefaultCategory(TGridItem* Ob)
{
    auto* BillPart = dynamic_cast<TPart*>(Ob);
    if (!BillPart)
        return;
    TExportingPart* EP = FindPart(BillPart, dtFiles, false, true);
    // A category already on the exported part is kept, so calling this again does not overwrite
    // it.
    if (EP && EP->DefaultCategory().isEmpty())
        EP->SetDefaultCategory(BillPart->Options()->ExportSettings()->CasePlanDefaultCategory());
}

std::unique_ptr<TExportingPart> TCasePlanSchedules::CreatePart(TGridItem* Pt)
{
    // Anything other than a TPart still gets a part, with the kind and figures a new one starts
    // with. For a bill part, the previous solicitor's figures are copied now, so later changes to
    // the bill do not reach a part already made.
    auto Part = std::make_unique<TCasePlanPart>(this);
    if (auto* BillPart = dynamic_cast<TPart*>(Pt)) {
        const TPartExportSettings* Settings = BillPart->Options()->ExportSettings();
        Part->SetPartType(CPSPartTypeOf(Settings->CasePlanPart()));
        Part->SetPartNarrativeAssignment(Settings->CasePlanPartNarrativeAssignment());
        Part->SetPrevSolProfitCosts(BillPart->PrevSolProfitCosts());
        Part->SetPrevSolFixedFee(BillPart->PrevSolFixedFee());
        Part->SetPrevSolEvents(BillPart->PrevSolEvents());
        Part->SetPrevSolCounselFAS(BillPart->PrevSolCounselFAS());
        Part->SetPrevSolCounselEvents(BillPart->PrevSolCounselEvents());
    }
    return Part;
}

std::unique_ptr<TExportingSchItem> TCasePlanSchedules::CreateLine(TGridObject* Parent, int32_t NaturalOrder,
                                                                  TGridList* ParentList, TkrDataType DT)
{
    // MultipleCourts passes over lines of any other class, so a different type made here would
    // drop out of its comparison.
    return std::make_unique<TCasePlanSchItem>(Parent, NaturalOrder, ParentList, DT);
}

int32_t TCasePlanSchedules::ExportPartNo(TPart* Pt)
{
    return Pt ? Pt->Options()->ExportSettings()->Committed().CasePlanActualExportPart : 0;
}

TkrExportOptions* TCasePlanSchedules::DocumentExportOptions() { return ApplicationExportOptions().CasePlanEP(); }
