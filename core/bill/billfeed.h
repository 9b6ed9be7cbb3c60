// The export documents and their schedules as the bill sees them while it
// feeds its work into them.
//
// Every export document of a case is built from the one bill: the bill, its
// parts, procedural steps and party work push their work into the
// document's schedules, which find or make export parts and lines as the
// work arrives. The documents and schedules live in the export layer above
// the bill; they implement these interfaces so that the bill's side of the
// exchange (which parts and lists go where, in which order, under which
// conditions, and how the exported part numbers are committed) stays here.
//
// The hooks that only one kind of schedules answers have neutral answers
// ("no", "nothing") so that a kind that has not been built yet is fed
// exactly as the others.
#pragma once

#include "core/framework/datatypes.h"
#include "core/work/partywork.h"

#include <cstdint>

class TBill;
class TGridItem;
class TGridList;
class TkrObj;
class TkrRecordedItem;
class TPart;

// The kinds of export document, by the ordinals the export gives them; the
// bill's part-number operations take them as plain numbers so that the
// export's own kind converts without a cast.
enum TBillExportKind : uint8_t {
    bekBill = 0,
    bekCLAIM1 = 1,
    bekCasePlan = 2,
    bekBreakdown = 3,
    bekReport = 5,
    bekCLSSchedule = 9,
    bekCostsBudget = 10,
    bekJBill = 11,
    bekJBillSchedule = 12,
};

// Which family of schedules is being fed: the part's export type and the
// kind-specific steps of the feed depend on it.
enum class TFeedSchedulesKind : uint8_t {
    Other,
    Bill,
    JBill,
    Breakdown,
    CasePlan,
    // Both legal-aid claim forms (the CCMS claim included).
    Claim1,
    CostsBudget,
    Report,
};

// An export document: the funding kinds it wants, and what it gathers of
// the case besides the work.
class TBillFeedDocument
{
public:
    virtual ~TBillFeedDocument();

    // The funding kinds wanted; the split pass of a mixed part narrows them
    // for the pass and sets both back afterwards.
    virtual bool WantCLS() const = 0;
    virtual void SetWantCLS(bool Value) = 0;
    virtual bool WantIP() const = 0;
    virtual void SetWantIP(bool Value) = 0;
    // A mixed part goes in as an inter-partes part and a legal-aid part.
    virtual bool SplitCLSIP() const = 0;
    // The notes of Item, when the export exports notes.
    virtual void AddNotes(const TkrRecordedItem& Item) = 0;
    // The case-party lines afresh from the bill's matter.
    virtual void AddCaseParties(TkrObj* Bill) = 0;
    // The document counts the part as legal-aid work whatever its work says
    // (a case plan of the events kind with previous-solicitor amounts);
    // false here.
    virtual bool TakesPartAsCLS(const TPart* Part) const;
};

// The schedules of an export document as the feed calls them. Names and
// arguments are those of the export schedules' own operations, which
// implement them.
class TBillFeedSchedules : public TPartyWorkSchedules
{
public:
    ~TBillFeedSchedules() override;

    virtual TFeedSchedulesKind FeedKind() const;
    // The owning export document, or null: the nearest owner that is one.
    virtual TBillFeedDocument* FeedDocument() const;

    virtual bool WantExcluded() const = 0;
    virtual uint8_t NatureOfProceedings() const = 0;
    virtual void SetNatureOfProceedings(uint8_t Value) = 0;
    virtual bool FASApplies() const = 0;

    // Part details
    virtual void AddDefaultCategory(TGridItem* Ob) = 0;
    virtual void AddPartDetails(TGridItem* Ob) = 0;
    virtual void AddPartDates(TGridItem* Ob) = 0;
    virtual void AddPartNotes(TGridItem* Ob) = 0;
    virtual void AddCLSPartLimitation(TGridItem* Ob) = 0;
    virtual void AddIPPartLimitation(TGridItem* Ob) = 0;
    virtual void AddAssessment(TGridItem* BillPart) = 0;
    virtual void AddCDFee(TGridItem* BillPart) = 0;
    // A procedural step; false keeps its attendances and disbursements out.
    virtual bool AddProc(TGridItem* Ob) = 0;
    // The work of a list (attendances or disbursements).
    virtual void AddWork(TGridList* List) = 0;
    void AddWork(TkrList* List) override;

    // Finishing
    virtual void Sort() = 0;
    virtual void Calculate(bool CalcCDFees, TkrDataType DT) = 0;
    virtual void Clear() = 0;

    // ---- Hooks of single kinds; neutral answers here --------------------
    // The bill of costs: parts grouped by bill phase get a phase summary
    // before any work; enhancement and summary lines after it.
    virtual bool GroupsByBillPhase() const;
    virtual void CreatePhaseSummary();
    virtual void CreateEnhAndSummaries();
    // The CCMS claim taking its costs from the assessed grid: adds the
    // part's details where its proceedings are the assessed ones, and
    // answers true where the claim type ends the part's feed there.
    virtual bool FeedAssessedGridPart(TPart* Part);
    // The costs budget leaves the part out (non-budget work, or variation
    // work the budget does not want).
    virtual bool SkipsBudgetPart(const TPart* Part) const;
    // The breakdown's summary-assessment hearing of the part.
    virtual void AddSASItem(TPart* Part);
    // The CCMS claim types with the scheme's fees end the feed of a part
    // after its procedural steps, and of a step after its scheme claim.
    virtual bool StopsAfterFAS() const;
    // The case plan adds the part's hearing count to its exported part.
    virtual void AddPartHearingCount(TPart* Part);
    // The legal-aid claims and the case plan add a step's scheme claim.
    virtual void AddFAS(TGridItem* Step);
    // Whether the step's attendances are fed (its disbursements always
    // are): an events claim pays a step with an enabled event by the event.
    virtual bool StepAttendancesWanted(TGridItem* Step);
};

// The bill of costs document: the fee-earner lines it prints and its
// schedules.
class TBillOfCostsFeed
{
public:
    virtual ~TBillOfCostsFeed();
    // The fee-earner information is printed somewhere.
    virtual bool WantsFeeEarners() const = 0;
    virtual void AddFeeEarners(TkrObj* Bll) = 0;
    virtual TBillFeedSchedules* FeedSchedules() const = 0;
};
