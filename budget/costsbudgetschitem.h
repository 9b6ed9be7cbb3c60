// The lines of an exported costs budget.
//
// A budget line is one fee-earner category at one rate (profit costs), one
// counsel or group of counsel, one expert or group of experts, or one
// disbursement of a phase. The schedules find or make a line for each piece
// of the bill's work and hand it over; the line splits it into incurred,
// anticipated and variation figures by the work type of the bill part that
// holds it, keeps a copy of every counsel and expert item for the
// disbursement addendum, builds the expert fee summary, and works out its
// amounts from time and rate. Budgets are net of VAT.
//
// In supporting-documentation mode the same class is the node of the
// itemised documentation; a documentation section holds one phase's lines
// of one period. An opponent line carries an opposing party's figures for
// the whole budget or for one phase.
#pragma once

#include <array>

#include "core/bill/budgetphase.h"
#include "core/framework/currency.h"
#include "export/model/exportingschitem.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>

template <typename Handler>
class TDataFieldTable;
class TCostsBudget;
class TCostsBudgetPart;
class TCostsBudgetSchedules;
enum TExpertWorkType : uint8_t;

class TCostsBudgetSchItem : public TExportingSchItem
{
public:
    explicit TCostsBudgetSchItem(TGridObject* aParent = nullptr, int32_t aNaturalOrder = 0,
                                 TGridList* aParentList = nullptr, TkrDataType DT = dtFiles);
    ~TCostsBudgetSchItem() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // ---- Own fields ------------------------------------------------------------
    int32_t AnticipatedTime() const { return FAnticipatedTime; }
    void SetAnticipatedTime(int32_t Value) { FAnticipatedTime = Value; }
    int32_t AnticipatedDisbTime() const { return FAnticipatedDisbTime; }
    void SetAnticipatedDisbTime(int32_t Value) { FAnticipatedDisbTime = Value; }
    int32_t VariationTime() const { return FVariationTime; }
    void SetVariationTime(int32_t Value) { FVariationTime = Value; }
    int32_t VariationDisbTime() const { return FVariationDisbTime; }
    void SetVariationDisbTime(int32_t Value) { FVariationDisbTime = Value; }
    Currency AnticipatedAmount() const { return FAnticipatedAmount; }
    void SetAnticipatedAmount(Currency Value) { FAnticipatedAmount = Value; }
    Currency AnticipatedAmount2() const { return FAnticipatedAmount2; }
    void SetAnticipatedAmount2(Currency Value) { FAnticipatedAmount2 = Value; }
    Currency TotalAmount() const { return FTotalAmount; }
    Currency AnticipatedLumpSum() const { return FAnticipatedLumpSum; }
    void SetAnticipatedLumpSum(Currency Value) { FAnticipatedLumpSum = Value; }
    Currency AnticipatedCounsel() const { return FAnticipatedCounsel; }
    void SetAnticipatedCounsel(Currency Value) { FAnticipatedCounsel = Value; }
    Currency AnticipatedCounsel2() const { return FAnticipatedCounsel2; }
    void SetAnticipatedCounsel2(Currency Value) { FAnticipatedCounsel2 = Value; }
    Currency AnticipatedExpert() const { return FAnticipatedExpert; }
    void SetAnticipatedExpert(Currency Value) { FAnticipatedExpert = Value; }
    Currency AnticipatedDisbursement() const { return FAnticipatedDisbursement; }
    void SetAnticipatedDisbursement(Currency Value) { FAnticipatedDisbursement = Value; }
    Currency VariationAmount() const { return FVariationAmount; }
    void SetVariationAmount(Currency Value) { FVariationAmount = Value; }
    Currency VariationCounsel() const { return FVariationCounsel; }
    void SetVariationCounsel(Currency Value) { FVariationCounsel = Value; }
    Currency VariationExpert() const { return FVariationExpert; }
    void SetVariationExpert(Currency Value) { FVariationExpert = Value; }
    Currency VariationDisbursement() const { return FVariationDisbursement; }
    void SetVariationDisbursement(Currency Value) { FVariationDisbursement = Value; }
    Currency VariationLumpSum() const { return FVariationLumpSum; }
    void SetVariationLumpSum(Currency Value) { FVariationLumpSum = Value; }
    // Split into a time row and a lump-sum row.
    bool DoubleProfit() const { return FDoubleProfit; }
    void SetDoubleProfit(bool Value) { FDoubleProfit = Value; }
    bool DoubleCounsel() const { return FDoubleCounsel; }
    void SetDoubleCounsel(bool Value) { FDoubleCounsel = Value; }
    bool DoubleExpert() const { return FDoubleExpert; }
    void SetDoubleExpert(bool Value) { FDoubleExpert = Value; }
    // One copy per counsel or expert item, for the disbursement addendum.
    TExportingList* AddendumItems() const { return FAddendumItems.get(); }
    // The expert fee summary: one item per expert type.
    TExportingList* ExpertSummary() const { return FExpertSummary.get(); }
    // Supporting-documentation sub-lines (groups or items).
    TExportingList* Documentation() const { return FDocumentation.get(); }
    int32_t SDTime() const { return FSDTime; }
    Currency SDAmount() const { return FSDAmount; }
    bool SDParty() const { return FSDParty; }
    void SetSDParty(bool Value) { FSDParty = Value; }
    int32_t SDPartyID() const { return FSDPartyID; }
    void SetSDPartyID(int32_t Value) { FSDPartyID = Value; }
    // The item's description holds "Disbursement".
    bool IsExpertDisb() const { return FIsExpertDisb; }
    void SetIsExpertDisb(bool Value) { FIsExpertDisb = Value; }
    // The expert fee summary figures.
    Currency ExpertIncurredAmt() const { return FExpertIncurredAmt; }
    Currency ExpertAnticipatedReportAmt() const { return FExpertAnticipatedReportAmt; }
    Currency ExpertAnticipatedConferenceAmt() const { return FExpertAnticipatedConferenceAmt; }
    Currency ExpertAnticipatedStatementAmt() const { return FExpertAnticipatedStatementAmt; }
    Currency ExpertAnticipatedAmt() const { return FExpertAnticipatedAmt; }
    Currency ExpertVariationReportAmt() const { return FExpertVariationReportAmt; }
    Currency ExpertVariationConferenceAmt() const { return FExpertVariationConferenceAmt; }
    Currency ExpertVariationStatementAmt() const { return FExpertVariationStatementAmt; }
    Currency ExpertVariationAmt() const { return FExpertVariationAmt; }
    // A limited item's own figures before the part's limitation factor.
    int32_t OriginalTime() const { return FOriginalTime; }
    int32_t OriginalItems() const { return FOriginalItems; }
    Currency OriginalAmount() const { return FOriginalAmount; }

    // ---- Derived values --------------------------------------------------------
    double AnticipatedHours() const;
    double VariationHours() const;
    Currency ExpertTotalAmt() const;
    bool HasAnticipatedHourly() const { return AnticipatedHours() > 0; }
    bool HasAnticipatedLumpSums() const { return FAnticipatedLumpSum > Currency(); }
    bool HasAnticipatedLumpSumsAndHourly() const { return HasAnticipatedHourly() && HasAnticipatedLumpSums(); }
    bool HasSupportingDocumentation() const;
    // No figure of any period.
    bool IsBlankItem() const;
    // The text, upper-cased, holds "CONFERENCE" or "JOINT STATEMENT".
    static bool IsConference(const QString& Text);
    static bool IsJointStatement(const QString& Text);

    // ---- Texts -----------------------------------------------------------------
    // Hours to four decimals in the shortest form ("1.5", "2").
    QString AnticipatedHoursStr() const;
    QString VariationHoursStr() const;
    // Plain figures with two decimals.
    QString ExpertIncurredAmtStr() const;
    QString ExpertAnticipatedReportAmtStr() const;
    QString ExpertAnticipatedConferenceAmtStr() const;
    QString ExpertAnticipatedStatementAmtStr() const;
    QString ExpertAnticipatedAmtStr() const;
    QString ExpertVariationReportAmtStr() const;
    QString ExpertVariationConferenceAmtStr() const;
    QString ExpertVariationStatementAmtStr() const;
    QString ExpertVariationAmtStr() const;
    QString ExpertTotalAmtStr() const;
    // By the money pattern; empty when zero.
    QString AnticipatedAmountStr(const QString& Format) const;
    QString AnticipatedAmount2Str(const QString& Format) const;
    QString AnticipatedCounselStr(const QString& Format) const;
    QString AnticipatedCounsel2Str(const QString& Format) const;
    QString AnticipatedDisbursementStr(const QString& Format) const;
    QString AnticipatedExpertStr(const QString& Format) const;
    QString AnticipatedLumpSumStr(const QString& Format) const;
    QString VariationAmountStr(const QString& Format) const;
    QString VariationCounselStr(const QString& Format) const;
    QString VariationDisbursementStr(const QString& Format) const;
    QString VariationExpertStr(const QString& Format) const;
    QString VariationLumpSumStr(const QString& Format) const;
    QString TotalAmountStr(const QString& Format) const;
    QString SDAmountStr(const QString& Format) const;
    // By the minutes pattern; empty when zero. The expert minutes count in
    // the anticipated and variation times.
    QString AnticipatedTimeStr(const QString& Format) const;
    QString VariationTimeStr(const QString& Format) const;
    QString SDTimeStr(const QString& Format) const;
    // Printed even when zero.
    QString OriginalAmountStr(const QString& Format) const;
    QString OriginalTimeStr(const QString& Format) const;
    QString OriginalItemsStr(const QString& Format) const;

    // ---- Owners ----------------------------------------------------------------
    // The nearest phase part.
    TExportingPart* ExportingPart() const override;
    TCostsBudget* Budget() const;
    TCostsBudgetSchedules* BudgetSchedules() const;

    // ---- Building --------------------------------------------------------------
    bool CompareAttendances(TkrDataType DT, TGridObject* A, bool SchRates) override;
    bool CompareDisbursements(TkrDataType DT, TGridObject* D) override;
    // Attendances and disbursements join the budget's catalogue lines by its
    // groupings, not by the base rule.
    bool JoinsByBaseRule(TJoinKind Kind) const override { return Kind == jkRoutine; }
    void AddAttendanceValues(TkrDataType DT, TGridObject* A, bool StoreFull, bool SchRates) override;
    void AddDisbursementValues(TkrDataType DT, TGridObject* D, bool StoreFull) override;

    // ---- Calculation -----------------------------------------------------------
    // The line's amounts from its time, rate and items; VAT becomes zero.
    void Calculate() override;
    // The amounts the line's time and lump sums make, as Calculate leaves
    // them: incurred, anticipated (its hourly part where the line has
    // both) and variation; profit costs or counsel's fees by the line's
    // work type, none for other lines.
    std::array<Currency, 3> TimedAmounts() const;
    // Those amounts set to Amounts, and the line's total with them.
    void SetTimedAmounts(const std::array<Currency, 3>& Amounts);
    // A counsel line's addendum copies of its attendances made to state the
    // line's figures: each copy is in pence, and of each stage the largest
    // takes what their rounding leaves from the line's figure (fee notes
    // keep their own amounts), with ListPence, the pence of each stage the
    // line took for the rounding of its list's other lines. What their
    // rounding leaves is at most half a penny a copy: a larger gap is a
    // copy priced otherwise than its line, and stays for the documents'
    // sums to show, never hidden in the largest copy.
    void ShareCounselPenceWithCopies(const std::array<Currency, 3>& ListPence);
    // The documentation totals: sub-lines summed, an item from its own.
    void CalculateDocumentation();
    // The documentation sub-lines by data type, then party.
    void Sort();

    // ---- Overrides -------------------------------------------------------------
    QString CombinedDisbursementStrF(const QString& Format, int Padding) const override;
    TDataAnswer TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                 const QString& Obj, const QString& Field, const QString& Format) override;

protected:
    // Adds an expert's fee to the summary figures of the period.
    void AddExpertSummary(TCostsBudgetSchItem& Item, TPartWorkType Period, TExpertWorkType Kind, Currency Amount);
    // Sums with overflow checking (minutes beyond 32 bits raise).
    static void AddMinutes(int32_t& Total, int32_t Minutes);

    Currency FAnticipatedCounsel;

private:
    using TFieldAnswer = TDataAnswer (*)(TCostsBudgetSchItem&, TExportingTemplate*, const QString&);
    static const TDataFieldTable<TFieldAnswer>& DataFields();
    // A copy of the attendance or disbursement for the addendum, in List.
    TCostsBudgetSchItem* AddCounselAttendanceCopy(TkrDataType DT, TGridObject* A, TGridObject* Counsel,
                                                  TPartWorkType Period);
    TCostsBudgetSchItem* AddDisbursementCopy(TExportingList* List, TkrDataType DT, TGridObject* D,
                                             TPartWorkType Period);
    // An addendum copy's amount in its period's figure, without VAT.
    void SetCopyAmount(TPartWorkType Period, Currency Amount);
    // The time amount of a period (minutes or items of that period) in
    // floating point, before rounding.
    double TimeAmount(int32_t Minutes, double Hours, bool Fractional) const;

    std::unique_ptr<TExportingList> FAddendumItems;
    std::unique_ptr<TExportingList> FExpertSummary;
    std::unique_ptr<TExportingList> FDocumentation;
    int32_t FAnticipatedTime = 0;
    int32_t FAnticipatedDisbTime = 0;
    int32_t FVariationDisbTime = 0;
    int32_t FVariationTime = 0;
    int32_t FSDTime = 0;
    int32_t FSDPartyID = 0;
    int32_t FOriginalTime = 0;
    int32_t FOriginalItems = 0;
    Currency FAnticipatedAmount;
    Currency FAnticipatedAmount2;
    Currency FTotalAmount;
    Currency FAnticipatedLumpSum;
    Currency FAnticipatedCounsel2;
    Currency FAnticipatedExpert;
    Currency FAnticipatedDisbursement;
    Currency FSDAmount;
    Currency FExpertIncurredAmt;
    Currency FExpertAnticipatedReportAmt;
    Currency FExpertAnticipatedConferenceAmt;
    Currency FExpertAnticipatedStatementAmt;
    Currency FExpertAnticipatedAmt;
    Currency FExpertVariationReportAmt;
    Currency FExpertVariationConferenceAmt;
    Currency FExpertVariationStatementAmt;
    Currency FExpertVariationAmt;
    Currency FVariationAmount;
    Currency FVariationCounsel;
    Currency FVariationExpert;
    Currency FVariationDisbursement;
    Currency FVariationLumpSum;
    Currency FOriginalAmount;
    bool FDoubleProfit = false;
    bool FDoubleCounsel = false;
    bool FDoubleExpert = false;
    bool FSDParty = false;
    bool FIsExpertDisb = false;
    // An addendum copy of a counsel attendance (its amount priced here).
    bool FIsCounselTimeCopy = false;
};

// One section of a phase's supporting documentation: the lines of one
// period by kind, and their totals.
class TCostsBudgetDocumentationSection : public TCostsBudgetSchItem
{
public:
    explicit TCostsBudgetDocumentationSection(TGridObject* aParent = nullptr, int32_t aNaturalOrder = 0,
                                              TGridList* aParentList = nullptr, TkrDataType DT = dtFiles);
    ~TCostsBudgetDocumentationSection() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TExportingList* Categories() const { return FCategories.get(); }
    TExportingList* CounselFees() const { return FCounselFees.get(); }
    TExportingList* ExpertFees() const { return FExpertFees.get(); }
    TExportingList* CourtFees() const { return FCourtFees.get(); }
    TExportingList* OtherDisbs() const { return FOtherDisbs.get(); }
    int32_t CategoryTime() const { return FCategoryTime; }
    Currency CategoryAmount() const { return FCategoryAmount; }
    Currency CounselAmount() const { return FCounselAmount; }
    Currency ExpertAmount() const { return FExpertAmount; }
    Currency CourtFeeAmount() const { return FCourtFeeAmount; }
    Currency OtherDisbsAmount() const { return FOtherDisbsAmount; }

    // The six totals from the lists' documentation.
    void Calculate() override;

    // Whether a list's lines have documentation sub-lines; the court-fee and
    // other-disbursement lists hold one line each, so only it is asked.
    bool HasCategoryDocumentation() const;
    bool HasCounselDocumentation() const;
    bool HasExpertDocumentation() const;
    bool HasCourtFeeDocumentation() const;
    bool HasDisbDocumentation() const;
    bool HasDocumentation() const;

private:
    std::unique_ptr<TExportingList> FCategories;
    std::unique_ptr<TExportingList> FCounselFees;
    std::unique_ptr<TExportingList> FExpertFees;
    std::unique_ptr<TExportingList> FCourtFees;
    std::unique_ptr<TExportingList> FOtherDisbs;
    int32_t FCategoryTime = 0;
    Currency FCategoryAmount;
    Currency FCounselAmount;
    Currency FExpertAmount;
    Currency FCourtFeeAmount;
    Currency FOtherDisbsAmount;
};

// An opposing party's figures: the budget-wide line with its per-phase
// sub-lines, or one phase's line in a phase part.
class TCostsBudgetOpponentBudget : public TCostsBudgetSchItem
{
public:
    explicit TCostsBudgetOpponentBudget(TGridObject* aParent = nullptr, int32_t aNaturalOrder = 0,
                                        TGridList* aParentList = nullptr, TkrDataType DT = dtFiles);
    ~TCostsBudgetOpponentBudget() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // ---- Fields ------------------------------------------------------------------
    Currency IncurredProfit() const { return FIncurredProfit; }
    void SetIncurredProfit(Currency Value) { FIncurredProfit = Value; }
    Currency IncurredCounsel() const { return FIncurredCounsel; }
    void SetIncurredCounsel(Currency Value) { FIncurredCounsel = Value; }
    Currency IncurredNonCounselDisbs() const { return FIncurredNonCounselDisbs; }
    void SetIncurredNonCounselDisbs(Currency Value) { FIncurredNonCounselDisbs = Value; }
    Currency AnticipatedProfit() const { return FAnticipatedProfit; }
    void SetAnticipatedProfit(Currency Value) { FAnticipatedProfit = Value; }
    // The opponent's anticipated counsel is the line's own figure.
    Currency AnticipatedNonCounselDisbs() const { return FAnticipatedNonCounselDisbs; }
    void SetAnticipatedNonCounselDisbs(Currency Value) { FAnticipatedNonCounselDisbs = Value; }
    // The opponent's anticipated minutes, held as a money number.
    Currency AnticipatedTime() const { return FOpponentAnticipatedTime; }
    void SetAnticipatedTime(Currency Value) { FOpponentAnticipatedTime = Value; }
    Currency Offered() const { return FOffered; }
    void SetOffered(Currency Value) { FOffered = Value; }
    Currency OfferedProfit() const { return FOfferedProfit; }
    void SetOfferedProfit(Currency Value) { FOfferedProfit = Value; }
    Currency OfferedNonCounselDisbs() const { return FOfferedNonCounselDisbs; }
    void SetOfferedNonCounselDisbs(Currency Value) { FOfferedNonCounselDisbs = Value; }
    Currency OfferedCounsel() const { return FOfferedCounsel; }
    void SetOfferedCounsel(Currency Value) { FOfferedCounsel = Value; }
    const QString& Assumptions() const { return FAssumptions; }
    void SetAssumptions(const QString& Value) { FAssumptions = Value; }
    const QString& Discussion() const { return FDiscussion; }
    void SetDiscussion(const QString& Value) { FDiscussion = Value; }
    int32_t DiscussionSheetNo() const { return FDiscussionSheetNo; }
    void SetDiscussionSheetNo(int32_t Value) { FDiscussionSheetNo = Value; }
    // Per-phase sub-lines of a budget-wide line.
    TExportingList* Phases() const { return FPhases.get(); }
    int32_t PhaseID() const { return FPhaseID; }
    void SetPhaseID(int32_t Value) { FPhaseID = Value; }
    TBudgetPhaseType PhaseType() const { return FPhaseType; }
    void SetPhaseType(TBudgetPhaseType Value) { FPhaseType = Value; }
    bool ShowPreliminaryPoints() const { return FShowPreliminaryPoints; }
    void SetShowPreliminaryPoints(bool Value) { FShowPreliminaryPoints = Value; }
    const QString& PreliminaryPoints() const { return FPreliminaryPoints; }
    void SetPreliminaryPoints(const QString& Value) { FPreliminaryPoints = Value; }
    bool IncludeInDiscussion() const { return FIncludeInDiscussion; }
    void SetIncludeInDiscussion(bool Value) { FIncludeInDiscussion = Value; }

    // ---- Derived ---------------------------------------------------------------
    Currency IncurredDisbs() const { return FIncurredCounsel + FIncurredNonCounselDisbs; }
    Currency AnticipatedDisbs() const { return FAnticipatedCounsel + FAnticipatedNonCounselDisbs; }
    Currency OfferedDisbs() const { return FOfferedCounsel + FOfferedNonCounselDisbs; }
    Currency IncurredTotal() const { return FIncurredNonCounselDisbs + FIncurredCounsel + FIncurredProfit; }
    Currency AnticipatedTotal() const
    {
        return FAnticipatedNonCounselDisbs + FAnticipatedCounsel + FAnticipatedProfit;
    }
    Currency NetTotal() const { return IncurredTotal() + AnticipatedTotal(); }

    // Sums over the contingent or interim-application sub-lines.
    Currency ContingencyIncurredTotal() const;
    Currency InterimAppIncurredTotal() const;
    Currency ContingencyAnticipatedProfit() const;
    Currency InterimAppAnticipatedProfit() const;
    Currency ContingencyAnticipatedCounsel() const;
    Currency InterimAppAnticipatedCounsel() const;
    Currency ContingencyAnticipatedNonCounselDisbs() const;
    Currency InterimAppAnticipatedNonCounselDisbs() const;
    Currency ContingencyAnticipatedTotal() const;
    Currency InterimAppAnticipatedTotal() const;
    Currency ContingencyOfferedProfit() const;
    Currency InterimAppOfferedProfit() const;
    Currency ContingencyOfferedCounsel() const;
    Currency InterimAppOfferedCounsel() const;
    Currency ContingencyOfferedNonCounselDisbs() const;
    Currency InterimAppOfferedNonCounselDisbs() const;
    Currency ContingencyOfferedTotal() const;
    Currency InterimAppOfferedTotal() const;
    // The sub-lines' non-empty discussions, a blank line between two.
    QString ContingencyDiscussion() const;
    QString InterimAppDiscussion() const;

    TDataAnswer TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                 const QString& Obj, const QString& Field, const QString& Format) override;

private:
    using TFigure = Currency (TCostsBudgetOpponentBudget::*)() const;
    Currency SumOf(TBudgetPhaseType Type, TFigure Figure) const;
    QString DiscussionOf(TBudgetPhaseType Type) const;

    std::unique_ptr<TExportingList> FPhases;
    Currency FIncurredProfit;
    Currency FIncurredCounsel;
    Currency FIncurredNonCounselDisbs;
    Currency FAnticipatedProfit;
    Currency FAnticipatedNonCounselDisbs;
    Currency FOpponentAnticipatedTime;
    Currency FOffered;
    Currency FOfferedProfit;
    Currency FOfferedNonCounselDisbs;
    Currency FOfferedCounsel;
    QString FAssumptions;
    QString FDiscussion;
    QString FPreliminaryPoints;
    int32_t FDiscussionSheetNo = 0;
    int32_t FPhaseID = 0;
    TBudgetPhaseType FPhaseType = bptStandard;
    bool FShowPreliminaryPoints = false;
    bool FIncludeInDiscussion = false;
};
