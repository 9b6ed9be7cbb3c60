// A routine row's counts and amounts by category, and its enhancement by
// level for the export lines.

#include "core/work/routine.h"

#include "core/framework/moneyhelpers.h"
#include "core/model/enhancement.h"
#include "core/work/disbursement.h"
#include "core/work/timedattendance.h"

// Both this and AmountByCategory ask the bill for the category name of this row's work assignment,
// so a row's count and amount fall under the same category. The match is exact, including case; a
// row without a bill gives 0.
int TRoutine::CountByCategory(TRateClass Kind, const QString& CatName, bool Sch) const
{
    TAttendanceBill* B = Bill();
    return B && B->CategoryNameFromWA(WorkASsignmentIndex(), Sch) == CatName ? Count(Kind) : 0;
}

QString TRoutine::CountByCategoryStr(TRateClass Kind, const QString& CatName, bool Sch) const
{
    return QString::number(CountByCategory(Kind, CatName, Sch));
}

Currency TRoutine::AmountByCategory(TRateClass Kind, const QString& CatName, bool Sch) const
{
    TAttendanceBill* B = Bill();
    return B && B->CategoryNameFromWA(WorkASsignmentIndex(), Sch) == CatName ? KindAmount(Kind) : Currency();
}

QString TRoutine::AmountByCategoryStr(TRateClass Kind, const QString& CatName, bool Sch) const
{
    return MoneyToCurrencyStr(AmountByCategory(Kind, CatName, Sch));
}

// When PW is null no breakdown is run, yet Levels.Bill and the others are still dereferenced
// below, so they must exist as soon as Levels is constructed.
void TRoutine::EnhancementBreakdown(TRateClass RC, TEnhancementLevels& Out,
                                    TPeriodicBreakdownList* Periodic) const
{
    auto* PW = dynamic_cast<TAttendancePartyWork*>(PartyWork());
    TEnhancementBreakdowns Levels;
    bool OverriddenOnly = false;
    bool ExcludedAll = false;
    QString FEText;
    if (PW)
        PW->AttendanceEnhancementBreakdown(RC, WorkASsignmentIndex(), nullptr, Levels, Periodic, FEText, OverriddenOnly,
                                           ExcludedAll);
    // One flag decides for all five levels: with OverriddenOnly on, the levels show their
    // overridden amounts and none shows its normal one.
    auto Value = [&](const TEnhancementBreakdown& B) { return OverriddenOnly ? B.Overridden() : B.Normal(); };
    Out.Bill = Value(*Levels.Bill);
    Out.Part = Value(*Levels.Part);
    Out.Category = Value(*Levels.Category);
    Out.FeeEarner = Value(*Levels.FeeEarner);
    Out.Party = Value(*Levels.Party);
    // The specific level gets no figure here; its fields are cleared so that a reused Out carries
    // nothing over.
    Out.Specific = Currency();
    // A zero amount raises no flag: if only the part level is overridden, at 50.00, PartOverride
    // is true and the other three stay false.
    Out.BillOverride = OverriddenOnly && Out.Bill > Currency();
    Out.PartOverride = OverriddenOnly && Out.Part > Currency();
    Out.CategoryOverride = OverriddenOnly && Out.Category > Currency();
    Out.PartyOverride = OverriddenOnly && Out.Party > Currency();
    // The theoretical amounts are taken whatever OverriddenOnly says.
    Out.BillTheory = Levels.Bill->Theoretical();
    Out.PartTheory = Levels.Part->Theoretical();
    Out.CategoryTheory = Levels.Category->Theoretical();
    Out.FeeEarnerTheory = Levels.FeeEarner->Theoretical();
    Out.PartyTheory = Levels.Party->Theoretical();
    Out.SpecificTheory = Currency();
    Out.BillMixed = Levels.Bill->MixedRateClass();
    Out.PartMixed = Levels.Part->MixedRateClass();
    Out.CatMixed = Levels.Category->MixedRateClass();
    Out.FEMixed = Levels.FeeEarner->MixedRateClass();
    Out.PartyMixed = Levels.Party->MixedRateClass();
    Out.SpecificMixed = false;
    // This reads Out.FeeEarner, so it has to follow the assignments above.
    Out.EnhText = Out.FeeEarner > Currency() ? FEText : QString();
}
