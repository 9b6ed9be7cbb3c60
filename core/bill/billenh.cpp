// The enhancement of a piece of work gathered over the part's and the
// bill's levels: the part, the bill, the periods that hold the work's date,
// the fee earner of the work assignment and the fee earner's category. The
// work item and the party work ask first and hand their accumulators on.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/model/category.h"
#include "core/model/enhancement.h"
#include "core/model/krdate.h"
#include "core/work/enhancementsettings.h"
#include "core/work/feeearner.h"

namespace {

// The levels' enhancements are read through the shared table.
const TEnhancementItem* BillEnhItem(const TKRGlobal* Level)
{
    return Level ? const_cast<TKRGlobal*>(Level)->EnhancementR() : nullptr;
}

// Takes the lines of a breakdown when the caller wants none: the periods
// still change the walk's flags.
class BillEnhDiscardedLines final : public TPeriodicBreakdownList
{
public:
    TPeriodicBreakdownLine& AddLine(int32_t) override { return FLine; }
    void ClearLines() override {}
    void UseOverriddenRates() override {}

private:
    class Line final : public TPeriodicBreakdownLine
    {
    public:
        void SetPeriodDates(const TkrDate&, const TkrDate&) override {}
        void SetDescription(const QString&) override {}
        void SetFullDescription(const QString&) override {}
        void SetRate(Currency) override {}
        void SetOverriddenRate(Currency) override {}
        void SetTheoreticalRate(Currency) override {}
        void SetHasMixedRateClass(bool) override {}
    };
    Line FLine;
};

TBill* BillEnhOwningBill(const TPart* Part)
{
    return dynamic_cast<TBill*>(const_cast<TPart*>(Part)->FindOwner(u"TBill"));
}

void BillEnhAppendLine(QString& Text, const QString& Caption, const TEnhancementItem* E, TRateClass RC)
{
    if (!E)
        return;
    const QString Composition = E->Composition(RC);
    if (!Composition.isEmpty())
        Text += Caption + Composition + QStringLiteral("\r\n");
}

} // namespace

// The bill

TCategory* TBill::EnhancementCategoryFromWA(int WorkAssignment) const
{
    TCategory* Cat = CategoryFromWA(WorkAssignment, false);
    if (Cat && !Cat->CLS())
        if (TCategory* Sch = CategoryFromWA(WorkAssignment, true))
            return Sch;
    return Cat;
}

void TBill::CumulativeEnhancement(TRateClass RateClass, int WorkAssignment, const TkrDate* Date,
                                  Currency& NormalAmount, Currency& OverriddenAmount, bool& OverriddenOnly) const
{
    auto Goes = [&](const TEnhancementItem* E) {
        return !E || E->CumulativeValue(RateClass, NormalAmount, OverriddenAmount, OverriddenOnly);
    };
    if (!Goes(BillEnhItem(this)))
        return;
    if (Date
        && !FEnhancement->CumulativePeriodicEnhancement(RateClass, *Date, NormalAmount, OverriddenAmount,
                                                        OverriddenOnly))
        return;
    if (TFeeEarner* FE = FeeEarnerFromWA(WorkAssignment))
        if (!Goes(BillEnhItem(FE)))
            return;
    if (TCategory* Cat = EnhancementCategoryFromWA(WorkAssignment))
        Goes(BillEnhItem(Cat));
}

void TBill::EnhancementBreakdown(TRateClass RateClass, int WorkAssignment, const TkrDate* Date,
                                 TEnhancementBreakdown& BillBreak, TEnhancementBreakdown& CatBreak,
                                 TEnhancementBreakdown& FEBreak, TPeriodicBreakdownList* PeriodicList,
                                 QString& FEStr, bool& OverriddenOnly, bool& ExcludedAll) const
{
    if (const TEnhancementItem* E = BillEnhItem(this))
        E->CumulativeValueEx(RateClass, BillBreak, OverriddenOnly, ExcludedAll);
    if (Date) {
        BillEnhDiscardedLines Discarded;
        FEnhancement->PeriodicEnhBreakdownEx(RateClass, *Date, PeriodicList ? *PeriodicList : Discarded,
                                             OverriddenOnly, ExcludedAll);
    }
    TFeeEarner* FE = FeeEarnerFromWA(WorkAssignment);
    if (const TEnhancementItem* E = BillEnhItem(FE))
        E->CumulativeValueEx(RateClass, FEBreak, OverriddenOnly, ExcludedAll);
    // Only a legal-aid category has a line of its own on the exported bill.
    if (TCategory* Cat = EnhancementCategoryFromWA(WorkAssignment); Cat && Cat->CLS())
        if (const TEnhancementItem* E = BillEnhItem(Cat))
            E->CumulativeValueEx(RateClass, CatBreak, OverriddenOnly, ExcludedAll);
    if (FE && !ExcludedAll && (FEBreak.Normal() > Currency() || FEBreak.Overridden() > Currency()))
        FEStr = QStringLiteral("(") + FE->Initials() + QStringLiteral(")");
}

QString TBill::EnhancementComposition(TRateClass RateClass, int WorkAssignment, const TkrDate* Date) const
{
    QString Result;
    BillEnhAppendLine(Result, QStringLiteral("Bill Enhancement: "), BillEnhItem(this), RateClass);
    if (TFeeEarner* FE = FeeEarnerFromWA(WorkAssignment))
        BillEnhAppendLine(Result, QStringLiteral("Fee Earner Enhancement: "), BillEnhItem(FE), RateClass);
    BillEnhAppendLine(Result, QStringLiteral("Category Enhancement: "),
                      BillEnhItem(EnhancementCategoryFromWA(WorkAssignment)), RateClass);
    if (Date)
        Result += FEnhancement->PeriodicComposition(RateClass, *Date);
    return Result;
}

Currency TBill::CategoryFEEnhancement(TRateClass RateClass, int WorkAssignment) const
{
    Currency Result;
    TFeeEarner* FE = FeeEarnerFromWA(WorkAssignment);
    if (const TEnhancementItem* E = BillEnhItem(FE))
        Result += E->ActualValue(RateClass);
    if (const TEnhancementItem* E = BillEnhItem(FE ? FE->Category() : nullptr))
        Result += E->ActualValue(RateClass);
    return Result;
}

// The part

void TPart::CumulativeEnhancement(TRateClass RateClass, int WorkAssignment, const TkrDate* Date,
                                  Currency& NormalAmount, Currency& OverriddenAmount, bool& OverriddenOnly) const
{
    if (const TEnhancementItem* E = BillEnhItem(this);
        E && !E->CumulativeValue(RateClass, NormalAmount, OverriddenAmount, OverriddenOnly))
        return;
    if (const TBill* Bill = BillEnhOwningBill(this))
        Bill->CumulativeEnhancement(RateClass, WorkAssignment, Date, NormalAmount, OverriddenAmount,
                                    OverriddenOnly);
}

void TPart::EnhancementBreakdown(TRateClass RateClass, int WorkAssignment, const TkrDate* Date,
                                 TEnhancementBreakdown& BillBreak, TEnhancementBreakdown& PartBreak,
                                 TEnhancementBreakdown& CatBreak, TEnhancementBreakdown& FEBreak,
                                 TPeriodicBreakdownList* PeriodicList, QString& FEStr, bool& OverriddenOnly,
                                 bool& ExcludedAll) const
{
    if (const TEnhancementItem* E = BillEnhItem(this))
        E->CumulativeValueEx(RateClass, PartBreak, OverriddenOnly, ExcludedAll);
    if (const TBill* Bill = BillEnhOwningBill(this))
        Bill->EnhancementBreakdown(RateClass, WorkAssignment, Date, BillBreak, CatBreak, FEBreak, PeriodicList,
                                   FEStr, OverriddenOnly, ExcludedAll);
}

QString TPart::EnhancementComposition(TRateClass RateClass, int WorkAssignment, const TkrDate* Date) const
{
    QString Result;
    if (const TBill* Bill = BillEnhOwningBill(this))
        Result = Bill->EnhancementComposition(RateClass, WorkAssignment, Date);
    BillEnhAppendLine(Result, QStringLiteral("Part Enhancement: "), BillEnhItem(this), RateClass);
    return Result;
}

void TPart::AttendanceCumulativeEnhancement(TRateClass RC, int WA, const TkrDate* Date, Currency& Normal,
                                            Currency& Overridden, bool& OverriddenOnly) const
{
    CumulativeEnhancement(RC, WA, Date, Normal, Overridden, OverriddenOnly);
}

QString TPart::AttendanceEnhancementComposition(TRateClass RC, int WA, const TkrDate* Date) const
{
    return EnhancementComposition(RC, WA, Date);
}

void TPart::AttendanceEnhancementBreakdown(TRateClass RC, int WA, const TkrDate* Date, TEnhancementBreakdowns& Levels,
                                           TPeriodicBreakdownList* Periodic, QString& FEText, bool& OverriddenOnly,
                                           bool& ExcludedAll) const
{
    EnhancementBreakdown(RC, WA, Date, *Levels.Bill, *Levels.Part, *Levels.Category, *Levels.FeeEarner, Periodic,
                         FEText, OverriddenOnly, ExcludedAll);
}

void TPart::EnhancementBreakdownEx(TkrObj*, TkrObj*, TRateClass) const {}

void TBill::EnhancementBreakdownEx(TkrObj*, TkrObj*, TRateClass) const {}
