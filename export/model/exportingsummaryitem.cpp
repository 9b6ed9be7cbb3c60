/*
 * Holds the money and time figures of one summary line, rolls them up a tree of such lines and
 * turns them into text. Leaves arrive with their figures set; Calculate works through the children
 * first and adds part of their figures into the line's own fields. Derived costs, hours and texts
 * are worked out from those fields on each call, so a group's are complete only after Calculate.
 * Calculate adds to what is already there, so it must run once on a freshly filled tree.
 */
#include "export/model/exportingsummaryitem.h"

#include "core/framework/formatpatterns.h"
#include "core/framework/krexceptions.h"

#include <cmath>

namespace {

QString SummaryMoneyStr(Currency Value)
{
    return Value.IsZero() ? QString() : FormatMoneyPattern(Value, QString(), 0);
}

Currency SummaryHours(int32_t Minutes)
{
    // The raw value counts ten-thousandths: 50 minutes is 50 * 10000 / 60 = 8333.33, rounded to
    // 8333, or 0.8333 hours. Working in double keeps the product from overflowing int32_t, which
    // 214749 minutes would already do.
    return Currency::FromRaw(static_cast<int64_t>(std::nearbyint(static_cast<double>(Minutes) * 10000.0 / 60.0)));
}

int32_t SummaryAddMinutes(int32_t A, int32_t B)
{
    int32_t Sum = 0;
    // The builtin returns true when the sum does not fit, which a plain signed addition could not
    // report. Row counts are added through here too and raise the same message.
    if (__builtin_add_overflow(A, B, &Sum))
        throw EkrException(QStringLiteral("Integer overflow"), QStringLiteral("The summary time does not fit."));
    return Sum;
}

} // namespace

TExportingSummaryItem::TExportingSummaryItem(TGridObject* aParent, int32_t aNaturalOrder, TGridList* aParentList,
                                             TkrDataType DT)
    : TExportingSchItem(aParent, aNaturalOrder, aParentList, DT), FItems(std::make_unique<TExportingList>(this))
{
}

TExportingSummaryItem::~TExportingSummaryItem() = default;

const TkrClassInfo& TExportingSummaryItem::StaticClass()
{
    static const TkrClassInfo Info{"TExportingSummaryItem", &TExportingSchItem::StaticClass(), nullptr};
    return Info;
}

const TkrClassInfo& TExportingSummaryItem::ClassType() const { return StaticClass(); }

Currency TExportingSummaryItem::PhaseSummaryBaseCosts() const
{
    return FPhaseSummaryProfit + FPhaseSummaryCounsel + FPhaseSummaryOtherDisbs;
}

Currency TExportingSummaryItem::PhaseSummaryTotalCosts() const
{
    return PhaseSummaryBaseCosts() + FPhaseSummarySolSF + FPhaseSummaryCslSF + FPhaseSummaryVat +
           FPhaseSummaryATEIPremium;
}

Currency TExportingSummaryItem::PhaseSummaryTimeFractionalHours() const { return SummaryHours(FPhaseSummaryTime); }
Currency TExportingSummaryItem::CommsSummaryTimeFractionalHours() const { return SummaryHours(FCommsSummaryTime); }
Currency TExportingSummaryItem::FESummaryTimeFractionalHours() const { return SummaryHours(FFESummaryTime); }

QString TExportingSummaryItem::PhaseSummaryOtherDisbsStr() const { return SummaryMoneyStr(FPhaseSummaryOtherDisbs); }
QString TExportingSummaryItem::PhaseSummaryCounselStr() const { return SummaryMoneyStr(FPhaseSummaryCounsel); }
QString TExportingSummaryItem::PhaseSummaryProfitStr() const { return SummaryMoneyStr(FPhaseSummaryProfit); }
QString TExportingSummaryItem::PhaseSummarySolSFStr() const { return SummaryMoneyStr(FPhaseSummarySolSF); }
QString TExportingSummaryItem::PhaseSummaryCslSFStr() const { return SummaryMoneyStr(FPhaseSummaryCslSF); }
QString TExportingSummaryItem::PhaseSummaryVatStr() const { return SummaryMoneyStr(FPhaseSummaryVat); }
QString TExportingSummaryItem::PhaseSummaryATEIPremiumStr() const { return SummaryMoneyStr(FPhaseSummaryATEIPremium); }
QString TExportingSummaryItem::PhaseSummaryBaseCostsStr() const { return SummaryMoneyStr(PhaseSummaryBaseCosts()); }
QString TExportingSummaryItem::PhaseSummaryTotalCostsStr() const { return SummaryMoneyStr(PhaseSummaryTotalCosts()); }
QString TExportingSummaryItem::CommsSummaryProfitStr() const { return SummaryMoneyStr(FCommsSummaryProfit); }
QString TExportingSummaryItem::CommsSummaryDisbsStr() const { return SummaryMoneyStr(FCommsSummaryDisbs); }
QString TExportingSummaryItem::ActivitySummaryProfitStr() const { return SummaryMoneyStr(FActivitySummaryProfit); }
QString TExportingSummaryItem::ActivitySummaryProfitVATStr() const
{
    return SummaryMoneyStr(FActivitySummaryProfitVAT);
}
QString TExportingSummaryItem::FESummaryProfitStr() const { return SummaryMoneyStr(FFESummaryProfit); }
QString TExportingSummaryItem::PhaseSummaryTimeFractionalHoursStr() const
{
    return SummaryMoneyStr(PhaseSummaryTimeFractionalHours());
}
QString TExportingSummaryItem::CommsSummaryTimeFractionalHoursStr() const
{
    return SummaryMoneyStr(CommsSummaryTimeFractionalHours());
}
QString TExportingSummaryItem::FESummaryTimeFractionalHoursStr() const
{
    return SummaryMoneyStr(FESummaryTimeFractionalHours());
}

QString TExportingSummaryItem::PhaseSummaryTimeStr() const
{
    return FPhaseSummaryTime == 0 ? QString() : QString::number(FPhaseSummaryTime);
}

QString TExportingSummaryItem::CommsSummaryTimeStr() const
{
    // Whole minutes stand in for pounds, so 90 is formatted as an amount of 90, not as the plain
    // number PhaseSummaryTimeStr gives.
    return SummaryMoneyStr(Currency::FromPounds(FCommsSummaryTime));
}

QString TExportingSummaryItem::FESummaryTimeStr() const { return SummaryMoneyStr(Currency::FromPounds(FFESummaryTime)); }

void TExportingSummaryItem::Calculate()
{
    TExportingSchItem::Calculate();
    FWantSummary = false;
    // A line without children is a leaf: it keeps the figures set on it and counts as one row.
    if (FItems->Count() == 0) {
        FMaxRowCount = 1;
        return;
    }
    for (int I = 0; I < FItems->Count(); ++I) {
        auto* Item = dynamic_cast<TExportingSummaryItem*>(FItems->GetItem(I));
        if (!Item)
            continue;
        // A second entry in the list is enough to want a summary; a lone child brings one about
        // only when it wants one itself.
        if (I > 0)
            FWantSummary = true;
        // The child must be rolled up before its figures are read below, or a nested group would
        // hand up only what was set on it directly.
        Item->Calculate();
        if (Item->FWantSummary)
            FWantSummary = true;
        // Figures not added in this block, such as the Comms and Activity ones, stay as they were
        // set on each line.
        FPhaseSummaryCounsel += Item->FPhaseSummaryCounsel;
        FPhaseSummaryOtherDisbs += Item->FPhaseSummaryOtherDisbs;
        FPhaseSummaryProfit += Item->FPhaseSummaryProfit;
        FPhaseSummaryTime = SummaryAddMinutes(FPhaseSummaryTime, Item->FPhaseSummaryTime);
        FPhaseSummaryVat += Item->FPhaseSummaryVat;
        // Only leaves start a count, so a group of three leaves has 0 + 1 + 1 + 1 = 3 rows, its
        // own line not included.
        FMaxRowCount = SummaryAddMinutes(FMaxRowCount, Item->FMaxRowCount);
    }
}
