// The export side of the costs budget: its schedules and one part per
// budget phase.
//
// A phase part holds the phase's lines by kind (profit costs, counsel,
// experts, court fees, other disbursements, opponents), totals them into
// incurred, anticipated and variation figures, answers the templates' data
// fields and questions about addenda, and writes its row of the outside
// totals processor's CSV and its element of the exported totals. The
// schedules hold the phases and the budget-wide catalogue the build fills.
#pragma once

#include "budget/costsbudgetschitem.h"
#include "core/bill/budgetphase.h"
#include "core/work/disbursementlist.h"
#include "core/framework/krxml.h"
#include "export/model/budgettarnwicklines.h"
#include "export/model/exportingpart.h"
#include "export/model/exportingschedules.h"
#include "export/model/exportingschitem.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <array>
#include <memory>
#include <utility>
#include <vector>

class TCostsBudget;
class TCounsel;
class TCostsBudgetPhase;
class TKRWork;

// One phase of the exported budget, with its figures by stage (incurred,
// anticipated, variation) and kind (profit costs, counsel, experts, court
// fees, other disbursements).
class TCostsBudgetPart : public TExportingPart
{
public:
    // The five lists, the documentation settings and the three
    // documentation sections (numbered by the budget document in the order
    // incurred, anticipated, variation).
    explicit TCostsBudgetPart(TGridObject* aParent = nullptr);
    ~TCostsBudgetPart() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // ---- Lines ------------------------------------------------------------------
    // The other disbursements are the inherited disbursement list.
    TExportingList* Categories() const { return FCategories.get(); }
    TExportingList* CounselFees() const { return FCounselFees.get(); }
    TExportingList* ExpertFees() const { return FExpertFees.get(); }
    TExportingList* CourtFees() const { return FCourtFees.get(); }
    TExportingList* OpponentBudgets() const { return FOpponentBudgets.get(); }
    TCBSupportingDocumentation* SupportingDocumentation() const { return FSupportingDocumentation.get(); }
    TCostsBudgetDocumentationSection* IncurredDocumentation() const { return FIncurredDocumentation.get(); }
    TCostsBudgetDocumentationSection* AnticipatedDocumentation() const { return FAnticipatedDocumentation.get(); }
    TCostsBudgetDocumentationSection* VariationDocumentation() const { return FVariationDocumentation.get(); }

    // ---- Phase values, set by the schedules --------------------------------------
    const QString& Assumptions() const { return FAssumptions; }
    void SetAssumptions(const QString& V) { FAssumptions = V; }
    Currency Budget() const { return FBudget; }
    void SetBudget(Currency V) { FBudget = V; }
    bool IncludeInTotals() const { return FIncludeInTotals; }
    void SetIncludeInTotals(bool V) { FIncludeInTotals = V; }
    TBudgetPhaseType PhaseType() const { return FPhaseType; }
    void SetPhaseType(TBudgetPhaseType V) { FPhaseType = V; }
    const QString& Discussion() const { return FDiscussion; }
    void SetDiscussion(const QString& V) { FDiscussion = V; }
    Currency Offered() const { return FOffered; }
    void SetOffered(Currency V) { FOffered = V; }
    Currency OfferedProfit() const { return FOfferedProfit; }
    void SetOfferedProfit(Currency V) { FOfferedProfit = V; }
    Currency OfferedNonCounselDisbs() const { return FOfferedNonCounselDisbs; }
    void SetOfferedNonCounselDisbs(Currency V) { FOfferedNonCounselDisbs = V; }
    Currency OfferedCounsel() const { return FOfferedCounsel; }
    void SetOfferedCounsel(Currency V) { FOfferedCounsel = V; }
    const QString& VariationExplanation() const { return FVariationExplanation; }
    void SetVariationExplanation(const QString& V) { FVariationExplanation = V; }
    const QString& VariationOfferComments() const { return FVariationOfferComments; }
    void SetVariationOfferComments(const QString& V) { FVariationOfferComments = V; }
    Currency VariationOffer() const { return FVariationOffer; }
    void SetVariationOffer(Currency V) { FVariationOffer = V; }
    // Cell references of the phase's totals, recorded by a workbook writer.
    const QString& IncurredProfitCell() const { return FIncurredProfitCell; }
    void SetIncurredProfitCell(const QString& V) { FIncurredProfitCell = V; }
    const QString& AnticipatedProfitCell() const { return FAnticipatedProfitCell; }
    void SetAnticipatedProfitCell(const QString& V) { FAnticipatedProfitCell = V; }
    const QString& IncurredDisbsCell() const { return FIncurredDisbsCell; }
    void SetIncurredDisbsCell(const QString& V) { FIncurredDisbsCell = V; }
    const QString& AnticipatedDisbsCell() const { return FAnticipatedDisbsCell; }
    void SetAnticipatedDisbsCell(const QString& V) { FAnticipatedDisbsCell = V; }

    // ---- Figures, set by the calculation ------------------------------------
    Currency IncurredProfit() const { return FIncurredProfit; }
    void SetIncurredProfit(Currency V) { FIncurredProfit = V; }
    Currency AnticipatedProfit() const { return FAnticipatedProfit; }
    void SetAnticipatedProfit(Currency V) { FAnticipatedProfit = V; }
    Currency VariationProfit() const { return FVariationProfit; }
    void SetVariationProfit(Currency V) { FVariationProfit = V; }
    Currency IncurredCounsel() const { return FIncurredCounsel; }
    void SetIncurredCounsel(Currency V) { FIncurredCounsel = V; }
    Currency AnticipatedCounsel() const { return FAnticipatedCounsel; }
    void SetAnticipatedCounsel(Currency V) { FAnticipatedCounsel = V; }
    Currency VariationCounsel() const { return FVariationCounsel; }
    void SetVariationCounsel(Currency V) { FVariationCounsel = V; }
    Currency IncurredExpert() const { return FIncurredExpert; }
    void SetIncurredExpert(Currency V) { FIncurredExpert = V; }
    Currency AnticipatedExpert() const { return FAnticipatedExpert; }
    void SetAnticipatedExpert(Currency V) { FAnticipatedExpert = V; }
    Currency VariationExpert() const { return FVariationExpert; }
    void SetVariationExpert(Currency V) { FVariationExpert = V; }
    Currency IncurredCourtFees() const { return FIncurredCourtFees; }
    void SetIncurredCourtFees(Currency V) { FIncurredCourtFees = V; }
    Currency AnticipatedCourtFees() const { return FAnticipatedCOurtFees; }
    void SetAnticipatedCourtFees(Currency V) { FAnticipatedCOurtFees = V; }
    Currency VariationCourtFees() const { return FVariationCOurtFees; }
    void SetVariationCourtFees(Currency V) { FVariationCOurtFees = V; }
    Currency IncurredOtherDisbs() const { return FIncurredOtherDisbs; }
    void SetIncurredOtherDisbs(Currency V) { FIncurredOtherDisbs = V; }
    Currency AnticipatedOtherDisbs() const { return FAnticipatedOtherDisbs; }
    void SetAnticipatedOtherDisbs(Currency V) { FAnticipatedOtherDisbs = V; }
    Currency VariationOtherDisbs() const { return FVariationOtherDisbs; }
    void SetVariationOtherDisbs(Currency V) { FVariationOtherDisbs = V; }
    int32_t AnticipatedTime() const { return FAnticipatedTime; }
    int32_t VariationTime() const { return FVariationTime; }
    int32_t AnticipatedCounselTime() const { return FAnticipatedCounselTime; }
    int32_t VariationCounselTime() const { return FVariationCounselTime; }
    // The expert fee summary of the phase (Expert Reports only).
    Currency ExpertIncurredAmt() const { return FExpertIncurredAmt; }
    Currency ExpertAnticipatedReportAmt() const { return FExpertAnticipatedReportAmt; }
    Currency ExpertAnticipatedConferenceAmt() const { return FExpertAnticipatedConferenceAmt; }
    Currency ExpertAnticipatedStatementAmt() const { return FExpertAnticipatedStatementAmt; }
    Currency ExpertAnticipatedAmt() const { return FExpertAnticipatedAmt; }
    Currency ExpertVariationReportAmt() const { return FExpertVariationReportAmt; }
    Currency ExpertVariationConferenceAmt() const { return FExpertVariationConferenceAmt; }
    Currency ExpertVariationStatementAmt() const { return FExpertVariationStatementAmt; }
    Currency ExpertVariationAmt() const { return FExpertVariationAmt; }

    // ---- Derived figures ------------------------------------------------------
    // Counsel, experts, court fees and other disbursements of the stage.
    Currency IncurredDisbs() const;
    Currency AnticipatedDisbs() const;
    Currency VariationDisbs() const;
    // The stage's disbursements and profit costs.
    Currency IncurredTotal() const;
    Currency AnticipatedTotal() const;
    Currency VariationTotal() const;
    // Experts, court fees and other disbursements of the stage.
    Currency IncurredNonCounselDisbs() const;
    Currency AnticipatedNonCounselDisbs() const;
    Currency VariationNonCounselDisbs() const;
    Currency OfferedDisbs() const { return FOfferedCounsel + FOfferedNonCounselDisbs; }
    Currency ExpertTotalAmt() const;
    // The budget still to spend: the budget less the incurred costs when
    // the bill compares all costs (never for pre-action costs).
    Currency AnticipatedBudget() const;
    // Whole per cent of the budget spent (halves to the even neighbour);
    // zero without a budget.
    Currency BudgetPercentage() const;
    // "83%"; empty for zero.
    QString PercentageStr() const;
    // The three stages of the kind.
    Currency TotalCourtFees() const;
    Currency TotalProfit() const override;
    Currency TotalCounsel() const override;
    Currency TotalExpert() const override;
    Currency TotalOtherDisbs() const override;
    Currency TotalDisbs() const override;
    Currency NetTotal() const override;

    // The name of the phase: the bill's budget phase of that id, else an
    // opponent budget's.
    QString PhaseStr() const override;

    // Plain texts with two decimals.
    QString IncurredCourtFeesStr() const;
    QString AnticipatedCourtFeesStr() const;
    QString VariationCourtFeesStr() const;
    QString IncurredOtherDisbsStr() const;
    QString AnticipatedOtherDisbsStr() const;
    QString VariationOtherDisbsStr() const;
    QString IncurredNonCounselDisbsStr() const;
    QString AnticipatedNonCounselDisbsStr() const;
    QString VariationNonCounselDisbsStr() const;

    // ---- Questions of the templates --------------------------------------------
    bool IsContingentOrInterim() const;
    bool IsStandardOrAdditional() const;
    bool HasCounselFees() const;
    bool HasExpertFees() const;
    // Expert lines whose payee is, or is not, "Disbursements".
    bool HasExpertDisbs() const;
    bool HasExpertNonDisbs() const;
    bool HasExpertsForV2Addendum() const { return HasExpertFees(); }
    bool NeedsDisbursementAddendum() const;
    bool HasIncurredDocumentation() const;
    bool HasAnticipatedDocumentation() const;
    bool HasVariationDocumentation() const;
    bool HasSupportingDocumentation() const;
    // "please see addendum" (with " 2" when the assumptions take the first
    // addendum) when the phase has disbursements of any kind; else empty.
    QString DisbsExplanation(const QString& Format) const;
    // The phase's line matching a line of the schedules' catalogue: by name
    // (ignoring case) and rate; experts by payee and rate. Null when none.
    TCostsBudgetSchItem* PartCatFromSchCat(const TExportingSchItem* SchCat) const;
    TCostsBudgetSchItem* PartCounselFromSchCounsel(const TExportingSchItem* SchCounsel) const;
    TCostsBudgetSchItem* PartExpertFromSchExpert(const TExportingSchItem* SchExpert) const;

    // ---- Calculation -------------------------------------------------------------
    void CalculateItems() override;
    void AddItemTotals(TExportingSchItem* Item) override;
    void CalculateDisbTotals(TExportingSchItem* MyItem) override;
    // The lines' time-based amounts of one list in pence, the pence their
    // rounding leaves given to the largest line of each stage: of each
    // stage, that line and the pence it took.
    std::array<std::pair<const TCostsBudgetSchItem*, Currency>, 3> ShareLinesPence(TExportingList& List);
    // The inherited order, then the category lines by category, each with
    // its documentation.
    void Sort() override;

    // ---- Exported totals -------------------------------------------------------
    // The phase's 22 values as children of its "Phase" element.
    void DoSaveTotals(TXmlNode Node) const;

    // The phase's data fields; other names go to the base.
    TDataAnswer TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                 const QString& Obj, const QString& Field, const QString& Format) override;

    // ---- The outside totals processor's rows ----------------------------------
    static QString TarnwickCSVHeader();
    // The phase's row: its name (quoted when it holds a comma), then the 21
    // figures of the header in pence.
    QString TarnwickCSV() const;

    // A budget phase never has rates that differ from a merged part's.
    bool MergedPartRatesDiffer(TPart* Pt) const override;

private:
    TCostsBudget* OwningBudget() const;
    TCostsBudgetSchedules* OwningSchedules() const;

    std::unique_ptr<TExportingList> FCategories;
    std::unique_ptr<TExportingList> FCounselFees;
    std::unique_ptr<TExportingList> FExpertFees;
    std::unique_ptr<TExportingList> FCourtFees;
    std::unique_ptr<TExportingList> FOpponentBudgets;
    std::unique_ptr<TCBSupportingDocumentation> FSupportingDocumentation;
    std::unique_ptr<TCostsBudgetDocumentationSection> FIncurredDocumentation;
    std::unique_ptr<TCostsBudgetDocumentationSection> FAnticipatedDocumentation;
    std::unique_ptr<TCostsBudgetDocumentationSection> FVariationDocumentation;
    QString FAssumptions;
    QString FDiscussion;
    QString FVariationExplanation;
    QString FVariationOfferComments;
    QString FIncurredProfitCell, FAnticipatedProfitCell, FIncurredDisbsCell, FAnticipatedDisbsCell;
    Currency FBudget;
    Currency FOffered, FOfferedProfit, FOfferedNonCounselDisbs, FOfferedCounsel;
    Currency FVariationOffer;
    Currency FExpertIncurredAmt, FExpertAnticipatedReportAmt, FExpertAnticipatedConferenceAmt;
    Currency FExpertAnticipatedStatementAmt, FExpertAnticipatedAmt;
    Currency FExpertVariationReportAmt, FExpertVariationConferenceAmt, FExpertVariationStatementAmt;
    Currency FExpertVariationAmt;
    int32_t FAnticipatedTime = 0;
    int32_t FVariationTime = 0;
    int32_t FAnticipatedCounselTime = 0;
    int32_t FVariationCounselTime = 0;
    TBudgetPhaseType FPhaseType = bptStandard;
    bool FIncludeInTotals = false;
    Currency FIncurredProfit, FAnticipatedProfit, FVariationProfit;
    Currency FIncurredCounsel, FAnticipatedCounsel, FVariationCounsel;
    Currency FIncurredExpert, FAnticipatedExpert, FVariationExpert;
    Currency FIncurredCourtFees, FAnticipatedCOurtFees, FVariationCOurtFees;
    Currency FIncurredOtherDisbs, FAnticipatedOtherDisbs, FVariationOtherDisbs;
};

// The schedules of the costs budget document; their parts are the budget's
// phases.
class TCostsBudgetSchedules : public TExportingSchedules, public TBudgetTarnwickLines, public TDisbCostsBudgetTarget
{
public:
    explicit TCostsBudgetSchedules(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The header row and one row per phase part in list order; nothing when
    // the document does not want its totals exported. The file name is the
    // engine's to use.
    void WriteTarnwickCSV(QStringList& sl, const QString& FName) override;

    void AddDefaultCategory(TGridItem* Ob) override;

    // ---- The budget-wide catalogue --------------------------------------------
    TExportingList* Categories() const { return FCategories.get(); }
    TExportingList* Counsel() const { return FCounsel.get(); }
    TExportingList* Experts() const { return FExperts.get(); }
    // One totals line per opponent budget added.
    TExportingList* OpponentBudgetTotals() const { return FOpponentBudgetTotals.get(); }
    // The first catalogue line of the name (ignoring case; experts by
    // payee) and rate, or null.
    TCostsBudgetSchItem* CategoryByName(const QString& Name, Currency Rate) const;
    TCostsBudgetSchItem* CounselByName(const QString& Name, Currency Rate) const;
    TCostsBudgetSchItem* ExpertByName(const QString& Name, Currency Rate) const;
    // Marks that line split into a time and a lump-sum row.
    void MarkProfitDouble(const QString& Name, Currency Rate);
    void MarkCounselDouble(const QString& Name, Currency Rate);
    void MarkExpertDouble(const QString& Name, Currency Rate);
    // Some phase's line for the catalogue line has both anticipated lump
    // sums and anticipated hourly work.
    bool CategoryHasAnticipatedLumpSumsAndHourlyInPart(const TExportingSchItem* SchCat) const;
    // Some phase needs the disbursement addendum.
    bool NeedsDisbursementAddendum() const;
    // The base's clearing, then the catalogue and the opponent totals.
    void Clear() override;

    // ---- Building (costsbudgetbuild.cpp) ----------------------------------------
    TFeedSchedulesKind FeedKind() const override { return TFeedSchedulesKind::CostsBudget; }
    // Non-budget work, and variation work the budget does not want.
    bool SkipsBudgetPart(const TPart* Part) const override;
    // Empties parts and catalogue, then one part per phase (and per
    // opponent's extra phase where wanted), the category, counsel and
    // expert catalogues, and a copy of the catalogue in every part.
    void CreatePartsAndCategories();
    void AddPhasePart(const TCostsBudgetPhase& PH, bool CheckContingent, bool Opponent, int32_t OpponentID,
                      int32_t Position);
    // An expert's fee of the bill offered to the expert catalogue.
    void CheckExpert(TDisbursement& Dsb) override;
    // The base's, then the step's summarily assessed amounts.
    bool AddProc(TGridItem* Ob) override;
    // The opponent's figures per phase part where wanted, and its totals
    // line with its phases renumbered and sorted otherwise.
    void AddOpponentBudget(TGridItem* OB);
    // Parts by their phase order, then each part's lines.
    void Sort() override;
    void AddIPPartLimitation(TGridItem* Ob) override;
    bool WantedForExport(TGridItem* Ob, TkrDataType DT) override;
    bool WantedForSubItemsOnly(TGridItem* Ob) override;
    TExportingPart* FindPart(TGridItem* Pt, TkrDataType DT, bool AppendDescription, bool CreateIfNotFound) override;
    // The messages of the build, each once with how often it came.
    const QStringList& BuildMessages() const { return FBuildMessages; }
    // Shows the collected messages in one box and forgets them.
    void ShowBuildMessages();
    // The list of the phase part a piece of work's line goes into (with
    // supporting documentation, the section's line it goes under); null,
    // with the build's message where one is due, when it has none.
    TGridList* TargetList(TExportingPart* EP, TkrDataType DT, TGridItem* Work, TRateClass RC,
                          TGridObject*& EP2) override;

    // ---- Totals (costsbudgettotals.cpp) -------------------------------------------
    Currency IncurredProfit() const { return FIncurredProfit; }
    Currency AnticipatedProfit() const { return FAnticipatedProfit; }
    Currency VariationProfit() const { return FVariationProfit; }
    Currency IncurredCounsel() const { return FIncurredCounsel; }
    Currency AnticipatedCounsel() const { return FAnticipatedCounsel; }
    Currency VariationCounsel() const { return FVariationCounsel; }
    Currency IncurredExpert() const { return FIncurredExpert; }
    Currency AnticipatedExpert() const { return FAnticipatedExpert; }
    Currency VariationExpert() const { return FVariationExpert; }
    Currency IncurredCourtFees() const { return FIncurredCourtFees; }
    Currency AnticipatedCourtFees() const { return FAnticipatedCourtFees; }
    Currency VariationCourtFees() const { return FVariationCourtFees; }
    Currency IncurredOtherDisbs() const { return FIncurredOtherDisbs; }
    Currency AnticipatedOtherDisbs() const { return FAnticipatedOtherDisbs; }
    Currency VariationOtherDisbs() const { return FVariationOtherDisbs; }
    Currency BudgetTotal() const { return FBudgetTotal; }
    Currency TotalOffered() const { return FTotalOffered; }
    Currency OfferedProfit() const { return FOfferedProfit; }
    Currency OfferedCounsel() const { return FOfferedCounsel; }
    Currency OfferedNonCounselDisbs() const { return FOfferedNonCounselDisbs; }
    Currency OfferedDisbs() const { return FOfferedCounsel + FOfferedNonCounselDisbs; }
    Currency IncurredDisbs() const;
    Currency AnticipatedDisbs() const;
    Currency VariationDisbs() const;
    Currency IncurredNonCounselDisbs() const;
    Currency AnticipatedNonCounselDisbs() const;
    Currency VariationNonCounselDisbs() const;
    Currency IncurredTotal() const;
    Currency AnticipatedTotal() const;
    Currency VariationTotal() const;
    Currency TotalCourtFees() const;
    // Every part's anticipated budget, in the totals or not.
    Currency AnticipatedBudget() const;
    // The anticipated total as a percentage of the budget, four decimals.
    Currency BudgetPercentage() const;
    QString PercentageStr() const;
    // The costs of preparing the budget and of the budget procedure.
    Currency BudgetCosts() const;
    Currency BudgetProcedureCosts() const;
    // A figure of the interim-application or contingent phases by its name
    // ("IncurredProfit", "Total", "BudgetPlusVarTotal" ...); texts by
    // PhaseKindText ("Assumptions", "VariationExplanation",
    // "VariationOfferComments").
    Currency PhaseKindFigure(TBudgetPhaseType Kind, QStringView Figure) const;
    QString PhaseKindText(TBudgetPhaseType Kind, QStringView Text) const;
    Currency InterimAppFigure(QStringView Figure) const { return PhaseKindFigure(bptInterimApp, Figure); }
    Currency ContingencyFigure(QStringView Figure) const { return PhaseKindFigure(bptContingent, Figure); }
    QString InterimAppAssumptions() const { return PhaseKindText(bptInterimApp, u"Assumptions"); }
    QString ContingencyAssumptions() const { return PhaseKindText(bptContingent, u"Assumptions"); }

    void InitialiseValues() override;
    void AddPartTotalsToSchedule(TExportingPart* Pt) override;
    void AfterFinishedCalculation() override;
    TDataAnswer TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                 const QString& Obj, const QString& Field, const QString& Format) override;
    // The 21 budget values, then a "Phase" element per part.
    void WriteNamedTotals(TXmlNode Node, bool IP, bool CLS) override;

protected:
    std::unique_ptr<TExportingPart> CreatePart(TGridItem* Pt) override;
    std::unique_ptr<TExportingSchItem> CreateLine(TGridObject* Parent, int32_t NaturalOrder, TGridList* ParentList,
                                                  TkrDataType DT) override;
    // A bill part's committed costs-budget part.
    int32_t ExportPartNo(TPart* Pt) override;
    // The application's costs-budget phrases.
    TkrExportOptions* DocumentExportOptions() override;
    bool WantsCombine(TPart* Pt, TkrDataType DT, TGridItem* Work) override;
    Currency GetNetTotal() const override;
    Currency GetTotalProfit() const override;
    Currency GetTotalCounsel() const override;
    Currency GetTotalExpert() const override;
    Currency GetTotalOtherDisbs() const override;
    Currency GetTotalDisbs() const override;

private:
    std::unique_ptr<TExportingList> FCategories;
    std::unique_ptr<TExportingList> FCounsel;
    std::unique_ptr<TExportingList> FExperts;
    std::unique_ptr<TExportingList> FOpponentBudgetTotals;
    // A message of the build, counted when it comes again.
    void Note(const QString& Message);
    TCostsBudget* OwningBudget() const;
    TCostsBudgetPart* PhasePart(int32_t Phase) const;
    // The line of the documentation section the item's line goes under.
    TGridList* DocumentationTarget(TCostsBudgetPart* BP, TkrDataType DT, TGridItem* Work);
    void AddCategoryLine(const TKRWork& Category, int Position, Currency Rate);
    void AddCounselLine(const TCounsel& Counsel, int Position, Currency Rate);
    void CopyCatalogueInto(TCostsBudgetPart& Part);
    TCostsBudgetSchItem* DefaultLine(TExportingList* Catalogue, TkrDataType DT, TExportWorkType WT);
    QStringList FBuildMessages;
    std::vector<int> FBuildMessageCounts;
    Currency FIncurredProfit, FAnticipatedProfit, FVariationProfit;
    Currency FIncurredCounsel, FAnticipatedCounsel, FVariationCounsel;
    Currency FIncurredExpert, FAnticipatedExpert, FVariationExpert;
    Currency FIncurredCourtFees, FAnticipatedCourtFees, FVariationCourtFees;
    Currency FIncurredOtherDisbs, FAnticipatedOtherDisbs, FVariationOtherDisbs;
    Currency FBudgetTotal, FTotalOffered, FOfferedProfit, FOfferedCounsel, FOfferedNonCounselDisbs;
};
