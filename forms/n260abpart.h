// The model of the N260A (interim application) and N260B (trial)
// statements of costs: the line each attendance or disbursement becomes,
// the legal-team member behind each fee earner, counsel or the costs
// draftsman, the single part with its counsel's fees, and the nodes of the
// summaries by phase, task, activity and expense.
//
// The schedules route the bill's work here, keep the legal team and build
// the summaries (breakdownschedules.h); the N260A/N260B templates print
// them.
#pragma once

#include "core/framework/currency.h"
#include "core/framework/krobj.h"
#include "export/model/exportingpart.h"
#include "export/model/exportingsummaryitem.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>

class TBill;
class TBreakdownSchedules;
class TKRWork;

// One line of an N260A/N260B statement.
class TN260ABSchItem : public TExportingSchItem
{
public:
    explicit TN260ABSchItem(TGridObject* aParent = nullptr, int32_t aNaturalOrder = 0, TGridList* aParentList = nullptr,
                            TkrDataType DT = dtFiles);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    bool IsLumpSum() const { return HasLumpSum(); }
    // The N260 type of a counsel's fee as text.
    const QString& CounselType() const { return FCounselType; }
    void SetCounselType(const QString& Value) { FCounselType = Value; }
    // The phase number the summaries group and sort by.
    int32_t BudgetPhaseID() const { return FBudgetPhaseID; }
    void SetBudgetPhaseID(int32_t Value) { FBudgetPhaseID = Value; }
    // The counsel assignment of a counsel's fee or work, else -1.
    int32_t CounselAssignment() const { return FCounselAssignment; }

    // A counsel's success-fee line's fee and VAT, claimed as a fee of
    // its counsel: it takes the member, phase, task and date of Like, a fee
    // of that counsel, when there is one.
    void TakeCounselSuccessFee(const TN260ABSchItem* Like, const TExportingSchItem& Fee);

    // A costs draftsman's fee's line: its member is the legal team's costs
    // draftsman.
    void TakeDraftsman(TGridItem* Fee) { TakeMember(Fee); }

    // The nearest N260A/N260B part above the line.
    TExportingPart* ExportingPart() const override;
    void AddAttendanceValues(TkrDataType DT, TGridObject* A, bool StoreFull, bool SchRates) override;
    void AddDisbursementValues(TkrDataType DT, TGridObject* D, bool StoreFull) override;
    // An attendance among routine items is taken as an attendance; other
    // routine items are not.
    void AddRoutineValues(TkrDataType DT, TGridObject* R, TRateClass RC, bool StoreFull, bool SchRates) override;

    // The minutes a line of the rate class stands for: 6 a call, letter out
    // or e-mail, 3 a letter in or routine letter out, else the minutes.
    static int32_t N260ABTime(TRateClass RC, int32_t Recorded);

private:
    // The schedules above the line, or null.
    TBreakdownSchedules* Schedules() const;
    // The legal team's values of the member found or made for Work.
    void TakeMember(TGridItem* Work);
    // The phase, budget phase and phase number of the work.
    void SetPhaseOf(const TKRWork* Work, const TBill* Bill);

    QString FCounselType;
    int32_t FBudgetPhaseID = 0;
    int32_t FCounselAssignment = -1;
};

// One member of the N260A/N260B legal team.
class TN260ABLTMItem : public TkrObj
{
public:
    explicit TN260ABLTMItem(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    const QString& ID() const { return FID; }
    void SetID(const QString& Value) { FID = Value; }
    const QString& Name() const { return FName; }
    void SetName(const QString& Value) { FName = Value; }
    const QString& Status() const { return FStatus; }
    void SetStatus(const QString& Value) { FStatus = Value; }
    const QString& Grade() const { return FGrade; }
    void SetGrade(const QString& Value) { FGrade = Value; }
    Currency Rate() const { return FRate; }
    void SetRate(Currency Value) { FRate = Value; }
    int32_t FeeEarnerOrder() const { return FFeeEarnerOrder; }
    void SetFeeEarnerOrder(int32_t Value) { FFeeEarnerOrder = Value; }
    int32_t CategoryOrder() const { return FCategoryOrder; }
    void SetCategoryOrder(int32_t Value) { FCategoryOrder = Value; }
    // Empty for a rate of 0, else the rate with two decimals.
    QString RateStr() const;

    // Builds the member from a piece of work (counsel's work or fee, a fee
    // earner's attendance, a costs-draftsman fee); with NameOnly the member
    // exists and only its name may grow by the work's name.
    void AddValues(TGridItem* Ob, bool NameOnly);
    // Whether the work belongs to this member: the status, grade and rate
    // it would give match (texts without regard to case).
    bool IsSameAs(TGridItem* Ob) const;
    bool IsSameAs(const TN260ABLTMItem& LTM) const;

    // The grade an identifier is made from in the budgeting edition: the
    // text after the word "Grade" of the status (else before it), or the
    // status itself.
    static QString GradeFromStatus(const QString& Status);

private:
    QString FName;
    QString FGrade;
    Currency FRate;
    QString FID;
    QString FStatus;
    int32_t FCategoryOrder = 0;
    int32_t FFeeEarnerOrder = 0;
};

// The single part of an N260A/N260B statement, with its counsel's fees.
class TN260ABPart : public TExportingPart
{
public:
    explicit TN260ABPart(TGridObject* aParent = nullptr);
    ~TN260ABPart() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TExportingList* CounselFees() const { return FCounselFees.get(); }

    // The statement lists no rates in full.
    bool MergedPartRatesDiffer(TPart* Pt) const override;
    // Limits set for all documents and for summary assessment schedules.
    TLimitBills LimitBillType() const override { return lbSAS; }
    void Clear() override;
    // The base's sort, then counsel's fees by date.
    void Sort() override;
    // A costs draftsman's fee goes where the base puts it, its line a row of
    // the legal team's costs draftsman.
    void AddCDFeeItem(TGridObject* Ob, TGridObject* Pt) override;

private:
    std::unique_ptr<TExportingList> FCounselFees;
};

// A node of the N260A/N260B summaries: a phase, task, activity, counsel
// type, communication method, fee earner or expense, and the figures of
// the nodes or lines below it.
class TN260ABSummaryItem : public TExportingSummaryItem
{
public:
    explicit TN260ABSummaryItem(TGridObject* aParent = nullptr, int32_t aNaturalOrder = 0,
                                TGridList* aParentList = nullptr, TkrDataType DT = dtFiles);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    bool IsLumpSum() const { return FIsLumpSum; }
    void SetIsLumpSum(bool Value) { FIsLumpSum = Value; }
    const QString& CounselType() const { return FCounselType; }
    void SetCounselType(const QString& Value) { FCounselType = Value; }
    int32_t BudgetPhaseID() const { return FBudgetPhaseID; }
    void SetBudgetPhaseID(int32_t Value) { FBudgetPhaseID = Value; }
    // Which grouping the node stands for (phase, activity, fee earner...),
    // set by the schedules so that each level sorts by its own key.
    uint8_t Grouping() const { return FGrouping; }
    void SetGrouping(uint8_t Value) { FGrouping = Value; }
    // The pence of the totals engine's profit costs and VAT that a row of
    // the profit costs takes on top of its own figures (which the node's
    // figures include), so that the statement's totals are the engine's.
    Currency EngineProfitAdjustment() const { return FEngineProfitAdjustment; }
    Currency EngineVatAdjustment() const { return FEngineVatAdjustment; }
    void SetEngineAdjustment(Currency Profit, Currency Vat)
    {
        FEngineProfitAdjustment = Profit;
        FEngineVatAdjustment = Vat;
    }

    // The schedules keep the summaries: no part is above them.
    TExportingPart* ExportingPart() const override;
    // "Unassigned" where the code names nothing.
    QString PhaseName() const override;
    QString Taskname() const override;
    QString ActivityName() const override;
    QString ExpenseName() const override;
    // Codes without an order sort after all others.
    int32_t PhaseSortSeq() const override;
    int32_t TaskSortSeq() const override;
    int32_t ActivitySortSeq() const override;
    int32_t ExpenseSortSeq() const override;
    // Codes are described as in phase, task and activity mode, whatever the
    // bill's mode.
    int PTAMode() const override { return 1; }

private:
    bool FIsLumpSum = false;
    uint8_t FGrouping = 0;
    Currency FEngineProfitAdjustment;
    Currency FEngineVatAdjustment;
    QString FCounselType;
    int32_t FBudgetPhaseID = 0;
};
