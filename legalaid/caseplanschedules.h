// The export side of the case plan: its schedules with the three lists of
// parts a case-plan template prints (the sections before and after the
// plan and the future stages), the part of the costs of preparing the plan
// and that of escaped-fee costs, and the counsel fee lines, one a counsel
// account. The case plan owns them; every export fills them afresh. A bill
// part's work goes into the exported part its last committed case-plan
// number names, of the kind its case-plan setting gives, and into the stage
// list that kind names (an events plan keeps one flat list).
#pragma once

#include "core/framework/currency.h"
#include "export/model/exportingpart.h"
#include "export/model/exportingschedules.h"
#include "export/model/exportingschitem.h"
#include "core/bill/caseplanfeed.h"
#include "legalaid/caseplanfigures.h"
#include "legalaid/caseplanschitem.h"

#include <QtCore/QStringList>

#include <functional>
#include <memory>
#include <vector>

class TCasePlanEvents;
class TClaim1JointExpert;

// The kind of an exported case-plan part: work before the plan, work done
// since, a future stage, the costs of preparing the plan, a previous
// solicitor's costs and escaped-fee costs (the last two of events plans).
enum TCPType : uint8_t { cptPre = 0, cptPost = 1, cptFuture = 2, cptCosts = 3, cptPrevSol = 4, cptEscaped = 5 };

// The money amounts of one part's events, each with a getter and setter of
// its name: the templates read them, the events tally leaves them.
#define KR_CASEPLAN_PART_EVENT_AMOUNTS(X)                                                                             \
    X(OtherDisbsEventsSubjectToVatAmount) X(SolicitorUnderRunAmount) X(CounselJuniorOverrunAmount)                     \
    X(OtherDisbsEventsNotSubjectToVatAmount) X(CounselLeaderUnderRunAmount) X(SolicitorEventsAmount)                  \
    X(SolicitorOverRunWithCounselAmount) X(CounselLeaderEventsAmount) X(ExpertEventsSubjectToVatAmount)               \
    X(OtherDisbsEventsVatAmount) X(ExpertEventsNotSubjectToVatAmount) X(CounselJuniorUnderRunAmount)                  \
    X(SolicitorOverrunAmount) X(CounselLeaderOverrunAmount) X(CounselJuniorEventsAmount)                              \
    X(SolicitorUnderRunWithCounselAmount) X(SolicitorEventsWithCounselAmount) X(SolicitorNoAttendancesAmount)         \
    X(ExpertEventsVatAmount) X(SolicitorUnderRunVatAmount) X(CounselJuniorOverrunVatAmount)                           \
    X(CounselLeaderUnderRunVatAmount) X(SolicitorEventsVatAmount) X(SolicitorOverRunWithCounselVatAmount)             \
    X(CounselLeaderEventsVatAmount) X(CounselJuniorUnderRunVatAmount) X(SolicitorOverrunVatAmount)                    \
    X(CounselLeaderOverrunVatAmount) X(CounselJuniorEventsVatAmount) X(SolicitorUnderRunWithCounselVatAmount)         \
    X(SolicitorEventsWithCounselVatAmount) X(SolicitorNoAttendancesVatAmount)

// A summary line of a future stage: all the stage's lines that share its
// kind of work, category and rates (or, for counsel, kind and rate).
class TCasePlanTotalsItem : public TExportingSchItem
{
public:
    explicit TCasePlanTotalsItem(TGridObject* aParent = nullptr, int32_t aNaturalOrder = 0,
                                 TGridList* aParentList = nullptr, TkrDataType DT = dtUnknown)
        : TExportingSchItem(aParent, aNaturalOrder, aParentList, DT)
    {
    }

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The base calculation, counsel's fee of timed counsel's work and the
    // profit then rounded to the penny, and the pence the bill's figure of
    // the stage leaves from its summary lines added where this line
    // carries them.
    void CalculateBasic() override;
    void CalculateProfit() override;
    TExportingPart* ExportingPart() const override;
    TCasePlanPart* OwningPart() const;
    void SetEnginePence(Currency Value) { FEnginePence = Value; }

private:
    Currency FEnginePence;
};

class TCasePlanPart : public TExportingPart
{
public:
    explicit TCasePlanPart(TGridObject* aParent = nullptr);
    ~TCasePlanPart() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    bool MergedPartRatesDiffer(TPart* Pt) const override;

    // ---- Kind and stage ---------------------------------------------------
    TCPType PartType() const { return FPartType; }
    void SetPartType(TCPType Value) { FPartType = Value; }
    // The part's stage: its position among the future stages plus the
    // number of post-plan sections plus one (the first future stage after
    // two post-plan sections is 3; a part that is no future stage answers
    // the number of post-plan sections); -1 outside schedules.
    int32_t StageNo() const;
    int32_t HearingCount() const { return FHearingCount; }
    void SetHearingCount(int32_t Value) { FHearingCount = Value; }
    QString HearingCountStr() const { return QString::number(FHearingCount); }

    // ---- Lists ------------------------------------------------------------
    TExportingList* SolicitorTotals() const { return FSolicitorTotals.get(); }
    TExportingList* CounselTotals() const { return FCounselTotals.get(); }
    TExportingList* EventsPrevSolHearings() const { return FEventsPrevSolHearings.get(); }
    TExportingList* EventsFAS() const { return FEventsFAS.get(); }
    TExportingList* EventsBoltOns() const { return FEventsBoltOns.get(); }
    TExportingList* EventsTravelBoltOns() const { return FEventsTravelBoltOns.get(); }
    const std::vector<std::unique_ptr<TCasePlanEvents>>& SolicitorEvents() const { return FSolicitorEvents; }
    const std::vector<std::unique_ptr<TCasePlanEvents>>& JuniorEvents() const { return FJuniorEvents; }
    const std::vector<std::unique_ptr<TCasePlanEvents>>& LeaderEvents() const { return FLeaderEvents; }

    // ---- A previous solicitor's costs ---------------------------------------
    Currency PrevSolProfit() const { return FPrevSolProfit; }
    void SetPrevSolProfit(Currency Value) { FPrevSolProfit = Value; }
    Currency PrevSolDisbs() const { return FPrevSolDisbs; }
    void SetPrevSolDisbs(Currency Value) { FPrevSolDisbs = Value; }
    Currency PrevSolCounsel() const { return FPrevSolCounsel; }
    void SetPrevSolCounsel(Currency Value) { FPrevSolCounsel = Value; }
    Currency PrevSolVatProfit() const { return FPrevSolVatProfit; }
    void SetPrevSolVatProfit(Currency Value) { FPrevSolVatProfit = Value; }
    Currency PrevSolVatDisbs() const { return FPrevSolVatDisbs; }
    void SetPrevSolVatDisbs(Currency Value) { FPrevSolVatDisbs = Value; }
    Currency PrevSolVatCounsel() const { return FPrevSolVatCounsel; }
    void SetPrevSolVatCounsel(Currency Value) { FPrevSolVatCounsel = Value; }
    Currency PrevSolTotal() const { return FPrevSolProfit + FPrevSolDisbs + FPrevSolCounsel; }
    Currency PrevSolVatTotal() const { return FPrevSolVatProfit + FPrevSolVatDisbs + FPrevSolVatCounsel; }
    // The amounts as money texts, "0.00" for zero.
    QString PrevSolProfitStr() const;
    QString PrevSolDisbsStr() const;
    QString PrevSolCounselStr() const;
    QString PrevSolTotalStr() const;
    QString PrevSolVatProfitStr() const;
    QString PrevSolVatDisbsStr() const;
    QString PrevSolVatCounselStr() const;
    QString PrevSolVatTotalStr() const;
    bool PrevSolProfitCosts() const { return FPrevSolProfitCosts; }
    void SetPrevSolProfitCosts(bool Value) { FPrevSolProfitCosts = Value; }
    bool PrevSolCounselEvents() const { return FPrevSolCounselEvents; }
    void SetPrevSolCounselEvents(bool Value) { FPrevSolCounselEvents = Value; }
    bool PrevSolEvents() const { return FPrevSolEvents; }
    void SetPrevSolEvents(bool Value) { FPrevSolEvents = Value; }
    bool PrevSolFixedFee() const { return FPrevSolFixedFee; }
    void SetPrevSolFixedFee(bool Value) { FPrevSolFixedFee = Value; }
    bool PrevSolCounselFAS() const { return FPrevSolCounselFAS; }
    void SetPrevSolCounselFAS(bool Value) { FPrevSolCounselFAS = Value; }

    // ---- Events figures -----------------------------------------------------
#define KR_CP_PART_AMOUNT(Name)                                                                                       \
    Currency Name() const { return F##Name; }                                                                         \
    void Set##Name(Currency Value) { F##Name = Value; }
    KR_CASEPLAN_PART_EVENT_AMOUNTS(KR_CP_PART_AMOUNT)
#undef KR_CP_PART_AMOUNT
    Currency TotalExpertSubjectToVat() const { return FTotalExpertSubjectToVat; }
    Currency TotalExpertNotSubjectToVat() const { return FTotalExpertNotSubjectToVat; }
    Currency TotalOtherDisbsSubjectToVat() const { return FTotalOtherDisbsSubjectToVat; }
    Currency TotalOtherDisbsNotSubjectToVat() const { return FTotalOtherDisbsNotSubjectToVat; }
    Currency EventsFASNet() const { return FEventsFASNet; }
    Currency EventsFASVat() const { return FEventsFASVat; }
    Currency TotalEventsFAS() const { return FEventsFASNet + FEventsFASVat; }
    Currency LeadingCounselFGFEvents() const { return FLeadingCounselFGFEvents; }
    Currency LeadingCounselVatFGFEvents() const { return FLeadingCounselVatFGFEvents; }
    Currency JuniorCounselFGFEvents() const { return FJuniorCounselFGFEvents; }
    Currency JuniorCounselVatFGFEvents() const { return FJuniorCounselVatFGFEvents; }
    Currency LeadingCounselExpensesEvents() const { return FLeadingCounselExpensesEvents; }
    Currency LeadingCounselVatExpensesEvents() const { return FLeadingCounselVatExpensesEvents; }
    Currency JuniorCounselExpensesEvents() const { return FJuniorCounselExpensesEvents; }
    Currency JuniorCounselVatExpensesEvents() const { return FJuniorCounselVatExpensesEvents; }
    Currency TotalCounselFGFEvents() const { return FJuniorCounselFGFEvents + FLeadingCounselFGFEvents; }
    Currency TotalCounselVatFGFEvents() const { return FJuniorCounselVatFGFEvents + FLeadingCounselVatFGFEvents; }
    Currency TotalCounselExpensesEvents() const
    {
        return FJuniorCounselExpensesEvents + FLeadingCounselExpensesEvents;
    }
    Currency TotalCounselVatExpensesEvents() const
    {
        return FJuniorCounselVatExpensesEvents + FLeadingCounselVatExpensesEvents;
    }
    // Counsel's travel at the part's events (care case fee scheme plans),
    // which the events tally adds to.
    Currency JuniorCounselTravelEvents() const { return FJuniorCounselTravelEvents; }
    void SetJuniorCounselTravelEvents(Currency Value) { FJuniorCounselTravelEvents = Value; }
    Currency JuniorCounselVatTravelEvents() const { return FJuniorCounselVatTravelEvents; }
    void SetJuniorCounselVatTravelEvents(Currency Value) { FJuniorCounselVatTravelEvents = Value; }
    Currency LeadingCounselTravelEvents() const { return FLeadingCounselTravelEvents; }
    void SetLeadingCounselTravelEvents(Currency Value) { FLeadingCounselTravelEvents = Value; }
    Currency LeadingCounselVatTravelEvents() const { return FLeadingCounselVatTravelEvents; }
    void SetLeadingCounselVatTravelEvents(Currency Value) { FLeadingCounselVatTravelEvents = Value; }
    Currency TotalCounselTravelEvents() const { return FJuniorCounselTravelEvents + FLeadingCounselTravelEvents; }
    Currency TotalCounselVatTravelEvents() const
    {
        return FJuniorCounselVatTravelEvents + FLeadingCounselVatTravelEvents;
    }
    bool HasJuniorCounselFGFEvents() const { return FHasJuniorCounselFGFEvents; }
    bool HasLeadingCounselFGFEvents() const { return FHasLeadingCounselFGFEvents; }
    bool HasJuniorCounselExpensesEvents() const { return FHasJuniorCounselExpensesEvents; }
    bool HasLeadingCounselExpensesEvents() const { return FHasLeadingCounselExpensesEvents; }
    bool HasCounselFGFEvents() const { return FHasJuniorCounselFGFEvents || FHasLeadingCounselFGFEvents; }
    bool HasCounselExpensesEvents() const
    {
        return FHasJuniorCounselExpensesEvents || FHasLeadingCounselExpensesEvents;
    }
    bool HasEventsFAS() const { return FHasEventsFAS; }
    bool BlankEscapedDisbs() const { return FBlankEscapedDisbs; }
    bool BlankEscapedJuniorCounsel() const { return FBlankEscapedJuniorCounsel; }
    bool BlankEscapedLeadingCounsel() const { return FBlankEscapedLeadingCounsel; }
    bool BlankEscapedCounsel() const { return FBlankEscapedJuniorCounsel || FBlankEscapedLeadingCounsel; }
    bool BlankJuniorCounselExpenses() const { return FBlankJuniorCounselExpenses; }
    bool BlankLeadingCounselExpenses() const { return FBlankLeadingCounselExpenses; }
    bool BlankCounselExpenses() const { return FBlankJuniorCounselExpenses || FBlankLeadingCounselExpenses; }

    // ---- Counts of the lines' events ------------------------------------------
#define KR_CP_PART_COUNT(Name, Test) int32_t Name() const;
    KR_CASEPLAN_PART_COUNTS(KR_CP_PART_COUNT)
#undef KR_CP_PART_COUNT
    int32_t TotalSolicitorOverallEvents() const;
    int32_t TotalCounselJuniorOverallEvents() const;
    int32_t TotalCounselLeaderOverallEvents() const;
    int32_t TotalSolicitorAttendanceEvents() const;
    // Routine lines plus the distinct categories among them (with those
    // the caller's list holds already); Categories receives them.
    int32_t RoutineCount(QStringList* Categories = nullptr) const;

    // ---- Calculation ----------------------------------------------------------
    // The events tally of an events plan: the part's event lists rebuilt from
    // the plan's rates, its lines' events counted and priced, and its
    // counsel, expert, disbursement and scheme figures summed afresh.
    void CalculateEvents();
    void CalculateItems() override;
    void Clear() override;
    void Sort() override;
    TGridList* CDFeeList(TGridObject* Ob, TGridObject* Pt) const override;
    TLimitBills LimitBillType() const override { return lbCasePlan; }
    bool IsExporting(TkrObj* Pt) const override;
    bool SharesPartWithOtherRates(TGridObject* Pt) const;
    QString AdditionalDescription() const override { return QString(); }
    // The RTF summary of a summarised future stage.
    QString PartSummary() const;
    // A staged plan's part takes the bill's figures of the same work: its
    // profit costs and counsel's attendances as the totals engine has them
    // for the bill parts it states, the pence its lines (each to the penny)
    // leave from them carried by its largest line of each; a summarised
    // stage's summary lines carry them too, so that the lines it prints add
    // to the bill's figure. An events plan's escaped work takes its profit
    // costs so (its counsel's work is left as it is, and the part is
    // calculated by the schedules after). False, and the lines as they are,
    // where the two part by more than half a penny a line and a bill's row
    // (BillRows, the rows the bill rounds that work in): not the same work;
    // or where the part states no such lines (an events plan's other work).
    bool TakeEngineFigures(Currency Profit, Currency CounselAtts, int64_t BillRows);

    // The case plan the part belongs to; null outside one.
    TCasePlan* OwningCasePlan() const;

private:
    void AddToSummaryLines(TExportingSchItem* Line);

    std::unique_ptr<TExportingList> FSolicitorTotals;
    std::unique_ptr<TExportingList> FCounselTotals;
    TCPType FPartType = cptPre;
    // The pence a summarised stage's largest summary line of profit costs
    // and of counsel's attendances carry.
    Currency FSummaryProfitPence;
    Currency FSummaryCounselPence;
    int32_t FHearingCount = 0;
    Currency FPrevSolProfit;
    Currency FPrevSolDisbs;
    Currency FPrevSolCounsel;
    bool FHasJuniorCounselFGFEvents = false;
    bool FHasLeadingCounselFGFEvents = false;
    bool FHasJuniorCounselExpensesEvents = false;
    bool FHasLeadingCounselExpensesEvents = false;
    bool FHasEventsFAS = false;
    Currency FTotalExpertSubjectToVat;
    Currency FTotalExpertNotSubjectToVat;
    Currency FTotalOtherDisbsSubjectToVat;
    Currency FTotalOtherDisbsNotSubjectToVat;
    std::unique_ptr<TExportingList> FEventsPrevSolHearings;
    bool FPrevSolProfitCosts = false;
    bool FPrevSolCounselEvents = false;
    bool FPrevSolEvents = false;
    bool FPrevSolFixedFee = false;
    bool FPrevSolCounselFAS = false;
    std::unique_ptr<TExportingList> FEventsFAS;
    Currency FEventsFASNet;
    Currency FEventsFASVat;
    std::unique_ptr<TExportingList> FEventsBoltOns;
    std::unique_ptr<TExportingList> FEventsTravelBoltOns;
    Currency FPrevSolVatDisbs;
    Currency FPrevSolVatCounsel;
    Currency FPrevSolVatProfit;
#define KR_CP_PART_FIELD(Name) Currency F##Name;
    KR_CASEPLAN_PART_EVENT_AMOUNTS(KR_CP_PART_FIELD)
#undef KR_CP_PART_FIELD
    bool FBlankEscapedDisbs = false;
    bool FBlankEscapedJuniorCounsel = false;
    bool FBlankEscapedLeadingCounsel = false;
    bool FBlankJuniorCounselExpenses = false;
    bool FBlankLeadingCounselExpenses = false;
    Currency FLeadingCounselFGFEvents;
    Currency FLeadingCounselVatFGFEvents;
    Currency FJuniorCounselFGFEvents;
    Currency FJuniorCounselVatFGFEvents;
    Currency FLeadingCounselExpensesEvents;
    Currency FLeadingCounselVatExpensesEvents;
    Currency FJuniorCounselExpensesEvents;
    Currency FJuniorCounselVatExpensesEvents;
    Currency FLeadingCounselTravelEvents;
    Currency FLeadingCounselVatTravelEvents;
    Currency FJuniorCounselTravelEvents;
    Currency FJuniorCounselVatTravelEvents;
    std::vector<std::unique_ptr<TCasePlanEvents>> FLeaderEvents;
    std::vector<std::unique_ptr<TCasePlanEvents>> FJuniorEvents;
    std::vector<std::unique_ptr<TCasePlanEvents>> FSolicitorEvents;
};

// The totals a staged template fills for the work before and after the
// plan. Clear keeps the blank flags: a template clears the amounts between
// its uses, while a blank seen once in an export stays seen.
class TCPSchTotals
{
public:
    Currency Profit;
    Currency RecordedProfit;
    Currency Counsel;
    Currency Expert;
    Currency ExpertVat;
    Currency ExpertNoVat;
    Currency Disb;
    Currency DisbVat;
    Currency DisbNoVat;
    bool BlankDisb = false;
    bool BlankExpert = false;
    bool BlankCounsel = false;
    int32_t PartNo = 0;

    void Clear();
    void AddPartTotals(const TCasePlanPart* CP);
    Currency Total() const { return Profit + Counsel + Expert + Disb; }
};

class TCasePlanSchedules : public TExportingSchedules, public TCasePlanFeedSchedules
{
public:
    explicit TCasePlanSchedules(TGridObject* aParent = nullptr);
    ~TCasePlanSchedules() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // ---- Lists ------------------------------------------------------------
    TExportingList* PreCPSections() const { return FPreCPSections.get(); }
    TExportingList* PostCPSections() const { return FPostCPSections.get(); }
    TExportingList* FutureStages() const { return FFutureStages.get(); }
    // Lines described by the counsel account number they collect.
    TExportingList* CounselFeeList() const { return FCounselFeeList.get(); }
    TExportingList* JointExperts() const { return FJointExperts.get(); }
    // The part of the costs of preparing the plan and that of escaped-fee
    // costs, always there.
    TCasePlanPart* CostsPart() const { return FCostsPart.get(); }
    TCasePlanPart* EscapedPart() const { return FEscapedPart.get(); }
    TCPSchTotals* PreTots() const { return FPreTots.get(); }
    TCPSchTotals* PostTots() const { return FPostTots.get(); }
    const std::vector<std::unique_ptr<TCasePlanEvents>>& SolicitorEvents() const { return FSolicitorEvents; }
    const std::vector<std::unique_ptr<TCasePlanEvents>>& JuniorEvents() const { return FJuniorEvents; }
    const std::vector<std::unique_ptr<TCasePlanEvents>>& LeaderEvents() const { return FLeaderEvents; }
    // The case plan that owns the schedules; null for schedules of none.
    TCasePlan* OwningCasePlan() const;

    // ---- Building -----------------------------------------------------------
    // Adds the amount to the counsel fee of the account's line (the account
    // compared without regard to case), made when there is none: the lines
    // stand in order of first appearance.
    void AddToCounselFeeList(const QString& AccountNumber, Currency Amount);
    // The exported part of a bill part that its costs work belongs to,
    // made when missing.
    TExportingPart* FindCostsOriginalPart(TGridItem* Pt, TkrDataType DT);
    TExportingPart* FindEscapedOriginalPart(TGridItem* Pt, TkrDataType DT);
    TExportingPart* FindPart(TGridItem* Pt, TkrDataType DT, bool AppendDescription, bool CreateIfNotFound) override;
    // A step of an events plan adds its events line (and its scheme lines);
    // the answer says whether its own work follows.
    bool AddProc(TGridItem* Ob) override;
    // A staged plan's scheme line of a step (a future stage's series of
    // lines, else the one lump sum of the part).
    void AddFAS(TGridItem* Step) override;
    // The jointly instructed experts of the claim's text, five fields each.
    void AddJointExperts(const QString& Text) override;
    // A previous solicitor's amounts of the bill part, into its part.
    void AddPrevSol(TGridItem* Ob) override;
    // The exported part of a bill part's work, never made here: null when
    // the feed made none.
    TCasePlanPart* ExportedPartOf(TPart* BillPart);
    // The bill part's hearing steps (excluded ones and those on one date
    // among them) added to the count of its exported part, when it has one.
    void AddPartHearingCount(TPart* Part) override;
    // A leading counsel's event was left out of a plan without leaders:
    // the writer asks before it goes on.
    bool LeadingCounselWarning() const { return FLeadingCounselWarning; }
    int CurrentSolicitorPartsCount() const;
    // Gives a staged plan's parts the bill's own figures of their work
    // (the writer's, which reaches the totals engine): called once the
    // parts are calculated, before the costs draftsman's fees are worked
    // on their profit costs.
    using TEngineFigures = std::function<void(TCasePlanSchedules&)>;
    void SetEngineFigures(TEngineFigures Figures) { FEngineFigures = std::move(Figures); }

    // ---- Queries ---------------------------------------------------------------
    // The lines of the stage lists, then of the costs and escaped parts,
    // name more than one court (a line of no court after one of a court
    // counts as another court; before any court it counts as none).
    bool MultipleCourts() const;
    bool HasPrevSolParts() const;
    bool HasProperty(TPropertyType PropertyType) const override;
    bool HasCategory(const QString& CatName) const override;
    bool HasCounselFGFEvents() const { return FHasJuniorCounselFGFEvents || FHasLeadingCounselFGFEvents; }
    bool HasCounselExpensesEvents() const
    {
        return FHasJuniorCounselExpensesEvents || FHasLeadingCounselExpensesEvents;
    }
    bool HasJuniorCounselFGFEvents() const { return FHasJuniorCounselFGFEvents; }
    bool HasLeadingCounselFGFEvents() const { return FHasLeadingCounselFGFEvents; }
    bool HasJuniorCounselExpensesEvents() const { return FHasJuniorCounselExpensesEvents; }
    bool HasLeadingCounselExpensesEvents() const { return FHasLeadingCounselExpensesEvents; }
    bool HasPRevSolEvents() const { return FHasPrevSolEvents; }
    // False for a plan that does not want the scheme, whatever was counted.
    bool HasEventsFAS() const;
    TFeedSchedulesKind FeedKind() const override { return TFeedSchedulesKind::CasePlan; }
    bool WantedForSubItemsOnly(TGridItem* Ob) override;

    // ---- The figures ------------------------------------------------------------
    // The blank mark in place of a blank-aware text.
    static QString BlankFigureMark() { return QStringLiteral("  x"); }
#define KR_CP_FIGURE(Value, Text, Expr)                                                                               \
    Currency Value() const;                                                                                           \
    QString Text##Str() const;
#define KR_CP_BLANKABLE(Value, Text, Expr, Flags)                                                                     \
    KR_CP_FIGURE(Value, Text, Expr)                                                                                   \
    QString Text##StrEx() const;                                                                                      \
    bool Text##Blank() const;
    KR_CASEPLAN_FIGURES(KR_CP_FIGURE)
    KR_CASEPLAN_BLANKABLE_FIGURES(KR_CP_BLANKABLE)
#undef KR_CP_BLANKABLE
#undef KR_CP_FIGURE
#define KR_CP_COUNT(Name, PartCount, Taken)                                                                           \
    int32_t Name() const;                                                                                             \
    QString Name##Str() const { return QString::number(Name()); }
    KR_CASEPLAN_COUNTS(KR_CP_COUNT)
#undef KR_CP_COUNT

    // One figure of the table, for a walk over all of them: its text stem,
    // value and texts (no blank-aware text for a figure that has none).
    struct TFigure
    {
        const char* Name;
        Currency (TCasePlanSchedules::*Value)() const;
        QString (TCasePlanSchedules::*Str)() const;
        QString (TCasePlanSchedules::*StrEx)() const;
        bool (TCasePlanSchedules::*Blank)() const;
    };
    static const std::vector<TFigure>& Figures();
    struct TCountFigure
    {
        const char* Name;
        int32_t (TCasePlanSchedules::*Value)() const;
        QString (TCasePlanSchedules::*Str)() const;
    };
    static const std::vector<TCountFigure>& CountFigures();

    // The six blank marks, which the calculation sets.
    bool BlankExpertEvents() const { return FBlankExpertEvents; }
    bool BlankOtherDisbsEvents() const { return FBlankOtherDisbsEvents; }
    bool BlankJuniorCounselFGFEvents() const { return FBlankJuniorCounselFGFEvents; }
    bool BlankLeadingCounselFGFEvents() const { return FBlankLeadingCounselFGFEvents; }
    bool BlankJuniorCounselExpensesEvents() const { return FBlankJuniorCounselExpensesEvents; }
    bool BlankLeadingCounselExpensesEvents() const { return FBlankLeadingCounselExpensesEvents; }
    Currency PrevSolProfitEventsAmount() const { return FPrevSolProfitEventsAmount; }
    Currency PrevSolDisbsEventsAmount() const { return FPrevSolDisbsEventsAmount; }
    Currency PrevSolCounselEventsAmount() const { return FPrevSolCounselEventsAmount; }

    // ---- Calculation -----------------------------------------------------------
    // A staged plan calculates its parts stage by stage (and the costs
    // draftsman's fees once); an events plan counts and sums its events.
    void Calculate(bool CalcCDFees, TkrDataType DT) override;
    void CalculateCDFees() override;
    void CalculateEventsTotals();
    void Sort() override;
    void Clear() override;
    void AddDefaultCategory(TGridItem* Ob) override;
    // The events plan's 43 figures or the staged plan's 17, as pounds.
    void WriteNamedTotals(TXmlNode Node, bool IP, bool CLS) override;

protected:
    std::unique_ptr<TExportingPart> CreatePart(TGridItem* Pt) override;
    std::unique_ptr<TExportingSchItem> CreateLine(TGridObject* Parent, int32_t NaturalOrder, TGridList* ParentList,
                                                  TkrDataType DT) override;
    // The part the last export committed for the case plan.
    int32_t ExportPartNo(TPart* Pt) override;
    TkrExportOptions* DocumentExportOptions() override;
    TGridList* PartsList(TGridItem* Pt) override;
    TGridList* TargetList(TExportingPart* EP, TkrDataType DT, TGridItem* Work, TRateClass RC,
                          TGridObject*& EP2) override;
    bool WantsCombine(TPart* Pt, TkrDataType DT, TGridItem* Work) override;
    bool GetVaryingVatRate() const override;

private:
    bool IsEvents() const;
    // The stage lists, then the costs and the escaped part.
    std::vector<TCasePlanPart*> StagedParts() const;
    static Currency SumEvents(const std::vector<std::unique_ptr<TCasePlanEvents>>& List, bool Vat);
    QString BlankAware(bool Flags, Currency Value) const;
    void AddEventsLine(TProceduralStep* Step, TProcStepEvent* Events, TCasePlanPart* EP, TPart* BillPart,
                       bool CCFSFGF);
    void AddEventsFASLines(TProceduralStep* Step, TCasePlanPart* EP, TPart* BillPart);
    void AddPrevSolHearing(TProceduralStep* Step, TProcStepEvent* Events, TCasePlanPart* EP);
    void AddCDFeeLine(TPart* BillPart, int BillPartIndex, const std::vector<TPart*>& BillParts);
    void RebuildEvents(std::vector<std::unique_ptr<TCasePlanEvents>>& List, TGridObject* Owner,
                       const TCasePlan* Plan, int Kind);

    std::unique_ptr<TExportingList> FPreCPSections;
    std::unique_ptr<TExportingList> FPostCPSections;
    std::unique_ptr<TExportingList> FFutureStages;
    std::unique_ptr<TCasePlanPart> FCostsPart;
    std::unique_ptr<TCasePlanPart> FEscapedPart;
    std::unique_ptr<TCPSchTotals> FPostTots;
    std::unique_ptr<TCPSchTotals> FPreTots;
    Currency FSolicitorEventsAmount;
    Currency FCounselLeaderEventsAmount;
    Currency FCounselJuniorEventsAmount;
    Currency FPrevSolProfitEventsAmount;
    Currency FPrevSolDisbsEventsAmount;
    Currency FPrevSolCounselEventsAmount;
    Currency FPrevSolEventsAmount;
    Currency FPrevSolProfitVatEventsAmount;
    Currency FPrevSolDisbsVatEventsAmount;
    Currency FPrevSolCounselVatEventsAmount;
    Currency FPrevSolEventsVatAmount;
    Currency FEventsFASnetAmount;
    Currency FEventsFASVatAmount;
    Currency FOtherDisbsEventsVatAmount;
    Currency FExpertEventsVatAmount;
    bool FHasJuniorCounselFGFEvents = false;
    bool FHasLeadingCounselFGFEvents = false;
    bool FHasJuniorCounselExpensesEvents = false;
    bool FHasLeadingCounselExpensesEvents = false;
    bool FHasPrevSolEvents = false;
    bool FHasEventsFAS = false;
    bool FBlankOtherDisbsEvents = false;
    bool FBlankExpertEvents = false;
    bool FBlankJuniorCounselFGFEvents = false;
    bool FBlankLeadingCounselFGFEvents = false;
    bool FBlankJuniorCounselExpensesEvents = false;
    bool FBlankLeadingCounselExpensesEvents = false;
    Currency FExpertEventsSubjectToVatAmount;
    Currency FExpertEventsNotSubjectToVatAmount;
    Currency FOtherDisbsEventsSubjectToVatAmount;
    Currency FOtherDisbsEventsNotSubjectToVatAmount;
    Currency FSolicitorUnderRunAmount;
    Currency FCounselJuniorOverrunAmount;
    Currency FCounselLeaderUnderRunAmount;
    Currency FCounselJuniorUnderRunAmount;
    Currency FSolicitorOverrunAmount;
    Currency FCounselLeaderOverrunAmount;
    Currency FSolicitorNoAttendancesAmount;
    Currency FSolicitorUplift;
    Currency FLeadingCounselUplift;
    Currency FJuniorCounselUplift;
    bool FLeadingCounselWarning = false;
    TEngineFigures FEngineFigures;
    Currency FSolicitorEventsWithCounselAmount;
    Currency FSolicitorOverRunWithCounselAmount;
    Currency FSolicitorUnderRunWithCounselAmount;
    std::unique_ptr<TExportingList> FJointExperts;
    Currency FSolicitorUnderRunVatAmount;
    Currency FCounselJuniorOverrunVatAmount;
    Currency FCounselLeaderUnderRunVatAmount;
    Currency FSolicitorEventsVatAmount;
    Currency FSolicitorOverRunWithCounselVatAmount;
    Currency FCounselLeaderEventsVatAmount;
    Currency FCounselJuniorUnderRunVatAmount;
    Currency FSolicitorOverrunVatAmount;
    Currency FCounselLeaderOverrunVatAmount;
    Currency FCounselJuniorEventsVatAmount;
    Currency FSolicitorUnderRunWithCounselVatAmount;
    Currency FSolicitorEventsWithCounselVatAmount;
    Currency FSolicitorNoAttendancesVatAmount;
    Currency FLeadingCounselUpliftVat;
    Currency FJuniorCounselUpliftVat;
    Currency FSolicitorUpliftVat;
    std::unique_ptr<TExportingList> FCounselFeeList;
    Currency FLeadingCounselFGFEventsAmount;
    Currency FLeadingCounselFGFEventsVatAmount;
    Currency FJuniorCounselFGFEventsAmount;
    Currency FJuniorCounselFGFEventsVatAmount;
    Currency FLeadingCounselExpensesEventsAmount;
    Currency FLeadingCounselExpensesEventsVatAmount;
    Currency FJuniorCounselExpensesEventsAmount;
    Currency FJuniorCounselExpensesEventsVatAmount;
    Currency FLeadingCounselTravelEventsAmount;
    Currency FLeadingCounselTravelEventsVatAmount;
    Currency FJuniorCounselTravelEventsAmount;
    Currency FJuniorCounselTravelEventsVatAmount;
    std::vector<std::unique_ptr<TCasePlanEvents>> FJuniorEvents;
    std::vector<std::unique_ptr<TCasePlanEvents>> FSolicitorEvents;
    std::vector<std::unique_ptr<TCasePlanEvents>> FLeaderEvents;
};
