/*
 * Holds and prices one piece of timed work: its time or unit count, rate class, lump sum, and the
 * indexes that tie it to a fee earner or counsel on the owning bill. The setters for time, rate
 * class, lump sum and work assignment run Calculate, which finds rates through the nearest owning
 * bill and part and stores the result in FAmount. Owners are looked up again on each call, so
 * answers depend on where the item sits. The name setters clear the fee earner link when counsel
 * is assigned, and the reverse. Streams are read field by field, so the order of reads is the file
 * format.
 */
#include "core/work/timedattendance.h"

#include "core/calc/fas.h"
#include "core/framework/ownercast.h"
#include "core/framework/readingitem.h"
#include "core/framework/classinfo.h"
#include "core/framework/krexceptions.h"
#include "core/framework/kroptions.h"
#include "core/framework/karvell.h"
#include "core/framework/krlist.h"
#include "core/framework/krstream.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/prompt.h"
#include "core/framework/timeentry.h"
#include "core/framework/transfer.h"
#include "core/model/category.h"
#include "core/model/enhancement.h"
#include "core/model/krdate.h"
#include "core/model/rates.h"
#include "core/model/workhub.h"
#include "core/work/attendanceui.h"
#include "core/work/disbursement.h"
#include "core/work/feeearner.h"
#include "reference/codetables/laactivities.h"

#include <array>
#include <cmath>
#include <limits>

namespace {

// One row of the name table. SetRateClassName accepts either spelling, while RateClassCode shows
// the short one in capitals.
struct TimedRateClassName
{
    const char16_t* Long;
    const char16_t* Short;
};

// The position in the table is the numeric value of TRateClass, so rows must stay in the order of
// that enumeration. A row inserted in the middle would rename the classes after it and make typed
// names select the wrong class.
constexpr std::array<TimedRateClassName, 13> TimedRateClassNames = {{
    {u"Preparation", u"Prep"},
    {u"Advocacy", u"Adv"},
    {u"Counsel", u"Csl"},
    {u"Travelling & Waiting", u"TW"},
    {u"Telephone Call", u"TC"},
    {u"Letter Out", u"LO"},
    {u"Letter In", u"LI"},
    {u"COP Routine Letter", u"rLO"},
    {u"User Defined 1", u"User 1"},
    {u"User Defined 2", u"User 2"},
    {u"User Defined 3", u"User 3"},
    {u"User Defined 4", u"User 4"},
    {u"Email Out", u"EO"},
}};

// A 32-bit product or sum of times; raises before anything is stored.
int32_t TimedChecked(int64_t Value, const char* What)
{
    // Callers do the sum or product in 64 bits and pass it here. For example 400,000,000 units at
    // 6 minutes make 2,400,000,000, which is above 2,147,483,647, so this raises instead of
    // wrapping to a negative time.
    if (Value < std::numeric_limits<int32_t>::min() || Value > std::numeric_limits<int32_t>::max()) {
        throw EkrException(QStringLiteral("Integer overflow"),
                           QStringLiteral("The %1 (%2) does not fit a count of minutes.")
                               .arg(QLatin1String(What))
                               .arg(Value));
    }
    return static_cast<int32_t>(Value);
}

// Gives null when the current bill is not an attendance bill, and callers test for that. The
// constructor and destructor count work on this bill, whereas the other methods ask OwningBill.
TAttendanceBill* TimedCurrentBill() { return dynamic_cast<TAttendanceBill*>(WorkUI->CurrentBill()); }

} // namespace

TAttendanceBill::~TAttendanceBill() = default;
TAttendancePart::~TAttendancePart() = default;
TAttendancePartyWork::~TAttendancePartyWork() = default;

void TAttendancePart::EnhancementBreakdownEx(TkrObj*, TkrObj*, TRateClass) const {}
void TAttendancePartyWork::EnhancementBreakdownEx(TkrObj*, TkrObj*, TRateClass, const QString&, bool) const {}
TAttendanceStep::~TAttendanceStep() = default;
// Leaves the three reference arguments as they came in, so when this body runs
// CumulativeEnhancement ends with the figures of the item's own enhancement.
void TAttendancePartyWork::AttendanceCumulativeEnhancement(TRateClass, int, const TkrDate*, Currency&, Currency&, bool&) const {}
QString TAttendancePartyWork::AttendanceEnhancementComposition(TRateClass, int, const TkrDate*) const { return QString(); }
void TAttendancePart::AttendanceCumulativeEnhancement(TRateClass, int, const TkrDate*, Currency&, Currency&, bool&) const {}
QString TAttendancePart::AttendanceEnhancementComposition(TRateClass, int, const TkrDate*) const { return QString(); }

QString kr::RateClassLongName(TRateClass RC)
{
    // The class can come from a byte in a file, so a value past the end of the table gives an
    // empty string rather than reading outside it.
    return RC < TimedRateClassNames.size() ? QString::fromUtf16(TimedRateClassNames[RC].Long) : QString();
}

QString kr::RateClassShortName(TRateClass RC)
{
    return RC < TimedRateClassNames.size() ? QString::fromUtf16(TimedRateClassNames[RC].Short) : QString();
}

const TkrClassInfo& TKRTimedAttendance::StaticClass()
{
    return kr::ClassInfoFor<TKRTimedAttendance, TKRDateAttendance>("TKRTimedAttendance");
}
const TkrClassInfo& TKRTimedAttendance::ClassType() const { return StaticClass(); }

TKRTimedAttendance::TKRTimedAttendance(TGridObject* aParent)
    : TKRDateAttendance(aParent), FUndoFECounsel(QStringLiteral("Unassigned"))
{
    // The assignment index is set before anything else because the IsCLS test below looks up the
    // category through it. The bill is told of the new work here and the destructor tells it of
    // the removal, which keeps its count per assignment in balance.
    if (TAttendanceBill* Bill = TimedCurrentBill()) {
        FWorkAssignmentIndex = Bill->DefaultWA();
        Bill->WorkAddedForWA(FWorkAssignmentIndex);
    }
    // An item a list makes to read takes its codes and party section from
    // the file: working out the defaults would only be overwritten.
    if (kr::MakingItemToRead(aParent) || IsCLS())
        return;
    // The general defaults come first, so that the codes of the owning party work or step can
    // replace them below.
    SetDefaultPhaseAndTask();
    // With budget phases in use, the task and activity codes of the owner are not applied and the
    // defaults just set remain.
    const bool BudgetPhases = WorkUI->UsingBudgetPhases();
    if (TAttendancePartyWork* PW = OwningPartyWork()) {
        if (!BudgetPhases)
            SetTaskCode(PW->RoutineTaskCode());
        // The party's N260 section is taken whether or not budget phases are in use; the activity
        // code is not.
        if (PW->HasParty()) {
            FN260PartySection = PW->PartyN260Section();
            if (!BudgetPhases)
                SetActivityCode(PW->PartyActivityCode());
        }
    } else if (TAttendanceStep* Step = OwningStep()) {
        if (!BudgetPhases)
            SetTaskCode(Step->StepTaskCode());
    }
}

TKRTimedAttendance::~TKRTimedAttendance()
{
    UI->UpdateVisibleColumn(cgcAtts);
    // Uses the index the item holds now, not the one it was made with: SetWorkAssignmentIndex
    // reports each move to the bill, so the count has followed the item.
    if (TAttendanceBill* Bill = TimedCurrentBill())
        Bill->WorkRemovedForWA(FWorkAssignmentIndex);
}

// Owners

TAttendanceBill* TKRTimedAttendance::OwningBill() const { return kr::NearestOwner<TAttendanceBill>(this); }
TAttendancePart* TKRTimedAttendance::OwningPart() const { return kr::NearestOwner<TAttendancePart>(this); }
TAttendancePartyWork* TKRTimedAttendance::OwningPartyWork() const
{
    return kr::NearestOwner<TAttendancePartyWork>(this);
}
TAttendanceStep* TKRTimedAttendance::OwningStep() const { return kr::NearestOwner<TAttendanceStep>(this); }

// Time

void TKRTimedAttendance::TimeChangedRedraws()
{
    // These columns and labels are refreshed whatever the rate class. The switch below adds the
    // one column that belongs to the item's own routine class, and classes without such a column
    // fall to the default.
    for (TkrGridCol Col : {cgcAtts, cgcLongTCs, cgcLongLOs, cgcLongEOs, cgcLongLIs, cgcPartyPrep, cgcMiscAtts})
        UI->UpdateVisibleColumn(Col);
    AttsUI->RefreshPartyDetailsLabels();
    switch (FRateClass) {
    case rcTC:
        UI->UpdateVisibleColumn(cgcTC);
        break;
    case rcLO:
        UI->UpdateVisibleColumn(cgcLO);
        break;
    case rcLI:
        UI->UpdateVisibleColumn(cgcLI);
        break;
    case rcRLO:
        UI->UpdateVisibleColumn(cgcrLO);
        break;
    case rcEmail:
        UI->UpdateVisibleColumn(cgcEmail);
        break;
    default:
        break;
    }
    AttsUI->UpdateCostsControls();
}

void TKRTimedAttendance::SetTime(int32_t Value)
{
    // A false result from SetField ends the method before any redraw. The new amount is worked out
    // inside the callback, so the columns are redrawn after it is known.
    if (!SetField(FTime, Value, cgcTime, [this] { Calculate(); }))
        return;
    TimeChangedRedraws();
    AttsUI->UpdateAttsColType(cgcTime);
}

void TKRTimedAttendance::SetNegativeTime(bool Value) { SetField(FNegativeTime, Value, cgcTime); }

// Routine classes store a count of calls, letters or emails, shown as a plain number. The others
// store minutes, shown as hours and minutes.
QString TKRTimedAttendance::TimeStr() const { return IsRoutine() ? QString::number(FTime) : UnitsToHMM(FTime); }

bool TKRTimedAttendance::TryReadTimeStr(const QString& Text, TRateClass RC, bool ShowMessages, int32_t& Value)
{
    // The 6 and 3 given for the routine classes match the minutes per unit in RoutineFactor, so a
    // change to one must be made in the other. Other classes follow the user's option for how a
    // bare number is read.
    switch (RC) {
    case rcTC:
    case rcLO:
    case rcEmail: return TryStrToUnits(Text, 1, 6, ShowMessages, Value);
    case rcLI:
    case rcRLO: return TryStrToUnits(Text, 1, 3, ShowMessages, Value);
    default: return TryStrToUnits(Text, Karvell->Options().InterpretUnits(), 1, ShowMessages, Value);
    }
}

void TKRTimedAttendance::SetTimeStr(const QString& Value)
{
    int32_t Units = 0;
    TryReadTimeStr(Value, FRateClass, true, Units);
    SetTime(Units);
}

// The sign is kept apart from the time, so 90 with FNegativeTime set gives "-90". Widening to 64
// bits before negating keeps the lowest 32-bit value from overflowing.
QString TKRTimedAttendance::RawTimeStr() const { return QString::number(FNegativeTime ? -int64_t(FTime) : FTime); }

QString TKRTimedAttendance::LongTimeStr() const
{
    // A lump sum is not charged by time, so there is no time to put into words.
    if (HasLumpSum())
        return QString();
    // Only exactly one takes the singular: 1 gives "1 letter in", while 0 and 3 give "0 letters
    // in" and "3 letters in".
    auto Counted = [this](const char* One, const char* Many) {
        return FTime == 1 ? QStringLiteral("1 ") + QLatin1String(One)
                          : QString::number(FTime) + QLatin1Char(' ') + QLatin1String(Many);
    };
    switch (FRateClass) {
    case rcTC:
        return Counted("telephone call", "telephone calls");
    case rcLO:
        return Counted("letter out", "letters out");
    case rcLI:
        return Counted("letter in", "letters in");
    case rcRLO:
        return Counted("routine letter out", "routine letters out");
    case rcEmail:
        return Counted("email", "emails");
    default:
        return MinutesToWords(FTime);
    }
}

// Minutes that one stored unit stands for. A factor of 1 means the time is already in minutes, and
// IsRoutine is defined by that, so a new class with another factor becomes routine everywhere at
// once.
int32_t TKRTimedAttendance::RoutineFactor(TRateClass RC)
{
    switch (RC) {
    case rcTC:
    case rcLO:
    case rcEmail:
        return 6;
    case rcLI:
    case rcRLO:
        return 3;
    default:
        return 1;
    }
}

int32_t TKRTimedAttendance::TimeEquivalent() const
{
    // The effective class is used because a routine item in a party's standard list is counted as
    // the class of that list, which may differ from the stored one.
    const TRateClass RC = EffectiveRateClass();
    const int32_t Factor = RoutineFactor(RC);
    if (Factor == 1)
        return FTime;
    TAttendanceBill* Bill = OwningBill();
    TAttendancePart* Part = OwningPart();
    if (Bill && Part) {
        // If the rates for this fee earner and part charge the class by the unit, the rate's own
        // conversion replaces the fixed factor. When the bill, part, rates or unit is missing, or
        // the calculation type differs, the fixed factor below applies.
        if (TRatesClass* Rates = Bill->RatesFromWA(FWorkAssignmentIndex, Part->AttendancePartIndex(), false))
            if (TRatesClassUnit* Unit = Rates->RatesClassUnit(RC); Unit && Unit->CalcType() == rccUnitary)
                return Unit->UnitaryTime(FTime);
    }
    // Four letters in give 4 * 3 = 12 minutes. One operand is widened first, so the product is
    // exact when TimedChecked tests it.
    return TimedChecked(int64_t(FTime) * Factor, "time equivalent");
}

int32_t TKRTimedAttendance::ConvertRoutineTimeToUnits(int32_t Minutes) const
{
    // Whole units only, with the remainder dropped: 20 minutes as letters out give 20 / 6 = 3. For
    // classes that are not routine the factor is 1 and the minutes come back unchanged.
    return Minutes / RoutineFactor(FRateClass);
}

// Rate class

bool TKRTimedAttendance::IsRoutine() const { return RoutineFactor(FRateClass) != 1; }

bool TKRTimedAttendance::IsStandardRoutine() const
{
    // A routine item given a date, or excluded itself, no longer counts as standard.
    return IsRoutine() && DateF()->IsBlankDate() && !ActuallyExcluded();
}

TRateClass TKRTimedAttendance::EffectiveRateClass() const
{
    if (!IsRoutine())
        return FRateClass;
    // The list decides the class only for routine items held directly by a list inside party work.
    // An item stored as rcLI but held in the standard letters out list is treated as rcLO, so each
    // unit counts 6 minutes instead of 3.
    const auto* List = dynamic_cast<const TkrList*>(Parent());
    if (!List || !kr::NearestOwner<TAttendancePartyWork>(this))
        return FRateClass;
    switch (List->ListType()) {
    case dtPartyWorkStandardTCs:
        return rcTC;
    case dtPartyWorkStandardLOs:
        return rcLO;
    case dtPartyWorkStandardEOs:
        return rcEmail;
    case dtPartyWorkStandardRLOs:
        return rcRLO;
    case dtPartyWorkStandardLIs:
        return rcLI;
    default:
        return FRateClass;
    }
}

QString TKRTimedAttendance::RateClassName() const { return kr::RateClassLongName(FRateClass); }
QString TKRTimedAttendance::RateClassCode() const { return kr::RateClassShortName(FRateClass).toUpper(); }

void TKRTimedAttendance::SetRateClass(TRateClass Value)
{
    const TRateClass Old = FRateClass;
    if (Value == Old)
        return;
    if (AttsUI->BudgetMode()) {
        // Budgets hold preparation only: nothing converts or recalculates.
        StoreField(FRateClass, rcPreparation);
        return;
    }
    // The time must keep its meaning when the unit changes. The new value is worked out before
    // anything is stored, because the overflow check can raise and the question to the user has to
    // be settled first.
    const int32_t From = RoutineFactor(Old);
    const int32_t To = RoutineFactor(Value);
    int32_t NewTime = FTime;
    // From minutes to units. 24 minutes as letters out become 4 with no question asked. 20 leave a
    // remainder of 2, so the user is asked: Yes stores 20 / 6 = 3, and No keeps the number 20,
    // which then counts units.
    if (From == 1 && To != 1) {
        bool Convert = true;
        if (FTime % To != 0)
            Convert = Prompt().Ask(QStringLiteral("Changing the rate type will result in the value for time being "
                                                  "rounded to a whole number of units. \r\n\r\nDo you want to do this?"),
                                   TPromptKind::Confirmation, {TPromptAnswer::Yes, TPromptAnswer::No},
                                   TPromptAnswer::Yes)
                      == TPromptAnswer::Yes;
        if (Convert)
            NewTime = FTime / To;
    } else if (From != To) {
        // From units to minutes: 3 telephone calls become 3 * 6 = 18. The two branches after it
        // rely on 3 and 6 being the only routine factors. Going from 3 to 6 halves the count and
        // drops a remainder, so 5 letters in become 2 letters out; going from 6 to 3 doubles it,
        // so 5 become 10.
        if (To == 1)
            NewTime = TimedChecked(int64_t(FTime) * From, "converted time");
        else if (From == 3)
            NewTime = FTime / 2;
        else
            NewTime = TimedChecked(int64_t(FTime) * 2, "converted time");
    }
    // Time, claim column and amount change together with the class. The time is set first because
    // Calculate multiplies by it, and both calls below read FRateClass, so the callback depends on
    // the new class being stored by then.
    SetField(FRateClass, Value, cgcRatesClass, [this, Old, Value, NewTime] {
        FTime = NewTime;
        // Only a move into or out of travelling and waiting changes the claim column here, so a
        // column chosen by hand survives other changes of class.
        if (Old == rcTW || Value == rcTW)
            SetDefaultClaim1Column();
        Calculate();
    });
    AttsUI->UpdateAttsColType(cgcRatesClass);
    UI->UpdateVisibleColumn(cgcEnhancement);
    UI->UpdateVisibleColumn(cgcTime);
    AttsUI->RefreshPartyDetailsLabels();
    AttsUI->UpdateCostsControls();
}

void TKRTimedAttendance::SetRateClassName(const QString& Value)
{
    if (AttsUI->BudgetMode()) {
        SetRateClass(rcPreparation);
        return;
    }
    // An empty name changes nothing, whereas an unknown one falls through the search and selects
    // preparation.
    if (Value.isEmpty())
        return;
    TRateClass Found = rcPreparation;
    for (std::size_t I = 0; I < TimedRateClassNames.size(); ++I) {
        const TRateClass RC = static_cast<TRateClass>(I);
        // Long and short names are both accepted in any case, so "tc" and "telephone call" each
        // find entry 4 of the table.
        if (Value.compare(kr::RateClassLongName(RC), Qt::CaseInsensitive) == 0
            || Value.compare(kr::RateClassShortName(RC), Qt::CaseInsensitive) == 0) {
            Found = RC;
            break;
        }
    }
    SetRateClass(Found);
}

// Lump sum

void TKRTimedAttendance::SetLumpSum(Currency Value)
{
    // Remembered before the store, because afterwards the old state is gone. Gaining or losing a
    // lump sum also changes what the time and enhancement columns show, while a change from one
    // sum to another does not.
    const bool Had = HasLumpSum();
    if (!SetField(FLumpSum, Value, cgcLumpSum, [this] { Calculate(); }))
        return;
    UI->UpdateVisibleColumn(cgcAtts);
    AttsUI->UpdateAttsColType(cgcLumpSum);
    if (Had != HasLumpSum()) {
        UI->UpdateVisibleColumn(cgcTime);
        UI->UpdateVisibleColumn(cgcEnhancement);
    }
    AttsUI->RefreshPartyDetailsLabels();
    AttsUI->UpdateCostsControls();
}

QString TKRTimedAttendance::LumpSumStr() const { return FLumpSum.ToFixedText(2); }
QString TKRTimedAttendance::LumpSumCurrStr() const { return MoneyToCurrencyStr(FLumpSum); }
void TKRTimedAttendance::SetLumpSumStr(const QString& Value) { SetLumpSum(StrToMoney(Value)); }

// Links

void TKRTimedAttendance::SetWorkAssignmentIndex(int32_t Value)
{
    // Copied first because SetField overwrites the field, and the bill needs both the old and the
    // new index to move its count of work.
    const int32_t Old = FWorkAssignmentIndex;
    if (!SetField(FWorkAssignmentIndex, Value, cgcFE, [this, Old, Value] {
            if (TAttendanceBill* Bill = OwningBill())
                Bill->WorkWAReassigned(Old, Value);
            Calculate();
        }))
        return;
    AttsUI->UpdateAttsColType(cgcFE);
    UI->UpdateVisibleColumn(cgcEnhancement);
    UI->UpdateVisibleColumn(cgcProperties);
}

void TKRTimedAttendance::SetExcluded(bool Value)
{
    // Compared with the item's own flag, not with GetExcluded, which also answers true when the
    // fee earner or counsel is excluded.
    if (Value == ActuallyExcluded())
        return;
    TKRDateAttendance::SetExcluded(Value);
    if (TAttendanceBill* Bill = OwningBill())
        Bill->WorkRemovedForWA(FWorkAssignmentIndex);
}

void TKRTimedAttendance::SetCounselAssignmentIndex(int32_t Value)
{
    if (!SetField(FCounselAssignmentIndex, Value, cgcCounsel))
        return;
    FieldUpdated(cgcFE);
    AttsUI->UpdateAttsColType(cgcFE);
    AttsUI->UpdateAttsColType(cgcCounsel);
    UI->UpdateVisibleColumn(cgcProperties);
}

void TKRTimedAttendance::SetPrintOut(bool Value) { SetField(FPrintOut, Value, cgcProperties); }

bool TKRTimedAttendance::IsCounsel() const
{
    // Most work is not counsel's: the bill is looked for only when a counsel
    // assignment is set.
    if (FCounselAssignmentIndex < 0)
        return false;
    TAttendanceBill* Bill = OwningBill();
    // An index past the bill's counsel is treated as no counsel, and the item is then priced and
    // excluded by its fee earner instead.
    return Bill && FCounselAssignmentIndex < Bill->CounselCount();
}

bool TKRTimedAttendance::IsLeadingCounsel() const
{
    if (!IsCounsel())
        return false;
    auto* Bill = dynamic_cast<TDisbursementBill*>(const_cast<TKRTimedAttendance*>(this)->FindOwner(u"TBill"));
    bool CLS = false;
    bool Leader = false;
    // Counsel whose details cannot be found count as leading. Only when the lookup succeeds does
    // its Leader answer decide.
    if (!Bill || !Bill->CounselFromCA(FCounselAssignmentIndex, CLS, Leader))
        return true;
    return Leader;
}

bool TKRTimedAttendance::IsCLS() const
{
    TAttendanceBill* Bill = OwningBill();
    if (!Bill)
        return false;
    // The category of the fee earner's assignment is asked first. Counsel can also make the item
    // CLS, so an item with no fee earner may still answer true below.
    if (TCategory* Cat = Bill->CategoryFromWA(FWorkAssignmentIndex, false); Cat && Cat->CLS())
        return true;
    if (FCounselAssignmentIndex >= 0)
        if (auto* DB = kr::NearestOwner<TDisbursementBill>(this)) {
            bool CLS = false;
            bool Leader = false;
            if (DB->CounselFromCA(FCounselAssignmentIndex, CLS, Leader) && CLS)
                return true;
        }
    return false;
}

bool TKRTimedAttendance::CanBeCLS() const
{
    if (IsCLS())
        return true;
    TAttendanceBill* Bill = OwningBill();
    // The final true selects the second category of the assignment, the one SchCategoryIndex and
    // SchCategoryName report. An item that is not CLS by its first category can therefore still
    // qualify.
    TCategory* Sch = Bill ? Bill->CategoryFromWA(FWorkAssignmentIndex, true) : nullptr;
    return Sch && Sch->CLS();
}

int TKRTimedAttendance::CategoryIndex() const
{
    TAttendanceBill* Bill = OwningBill();
    // Without a bill the answer is -1, the same value FeeEarnerExcludes tests for when an
    // assignment has no category.
    return Bill ? Bill->CategoryIndexFromWA(FWorkAssignmentIndex, false) : -1;
}

int TKRTimedAttendance::SchCategoryIndex() const
{
    TAttendanceBill* Bill = OwningBill();
    return Bill ? Bill->CategoryIndexFromWA(FWorkAssignmentIndex, true) : -1;
}

QString TKRTimedAttendance::CategoryName() const
{
    TAttendanceBill* Bill = OwningBill();
    return Bill ? Bill->CategoryNameFromWA(FWorkAssignmentIndex, false) : QString();
}

QString TKRTimedAttendance::SchCategoryName() const
{
    TAttendanceBill* Bill = OwningBill();
    return Bill ? Bill->CategoryNameFromWA(FWorkAssignmentIndex, true) : QString();
}

QString TKRTimedAttendance::FeeEarnerName() const
{
    TAttendanceBill* Bill = OwningBill();
    return Bill ? Bill->FeeEarnerNameFromWA(FWorkAssignmentIndex) : QString();
}

void TKRTimedAttendance::SetFeeEarnerName(const QString& Value) { SetFeeEarnerNameEx(Value, OwningBill(), true); }

void TKRTimedAttendance::SetFeeEarnerNameEx(const QString& Value, TAttendanceBill* Bill, bool WithPrompt)
{
    if (!Bill)
        return;
    const int32_t OldIndex = FWorkAssignmentIndex;
    // Reset on each call and filled further down only if counsel is about to be replaced, so a
    // name from an earlier change is not left behind.
    FUndoFECounsel = QStringLiteral("Unassigned");
    const bool IsName = !Value.isEmpty() && Value != QLatin1String("Unassigned");
    const bool UndoRedo = WorkUI->UndoRedoInProgress();
    // The warning is for replacing counsel with a named fee earner. An empty name or "Unassigned"
    // replaces nobody, and undo and redo repeat a choice already made, so none of them asks.
    if (FCounselAssignmentIndex >= 0 && IsName && !UndoRedo) {
        const TMultiEditWarningType Flag = AttsUI->FECounselMultiFlag();
        if (Flag != mewIgnore) {
            const bool Multi = Flag == mewMulti;
            const QString Text = (Multi ? QStringLiteral("These attendances are ") : QStringLiteral("This attendance is "))
                + QStringLiteral("already assigned to a Counsel. If you proceed the Counsel will be marked as "
                                 "unassigned and the ")
                + (Multi ? QStringLiteral("attendances") : QStringLiteral("attendance"))
                + QStringLiteral(" assigned to the selected fee earner instead. Do you want to do this?");
            // No is the default answer, and any answer but Yes leaves both assignments as they
            // were.
            if (Prompt().Ask(Text, TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No}, TPromptAnswer::No)
                != TPromptAnswer::Yes)
                return;
            // When several items are edited together, one Yes covers them all: the flag is
            // switched to ignore, so the items that follow skip the question.
            if (Multi)
                AttsUI->SetFECounselMultiFlag(mewIgnore);
        }
        if (auto* DB = kr::NearestOwner<TDisbursementBill>(this))
            FUndoFECounsel = DB->CounselNameFromCA(FCounselAssignmentIndex);
    }
    // -1 means the bill has no assignment under this name. For a real name that leads to the offer
    // to create the fee earner; an empty name or "Unassigned" goes on as it is.
    int I = Bill->FindWAIndex(Value);
    if (I == -1 && IsName) {
        bool Create = true;
        // Undo and redo, and callers that pass WithPrompt as false, create the fee earner without
        // asking.
        if (WithPrompt && !UndoRedo)
            Create = Prompt().Ask(QStringLiteral("Do you want to create the fee earner \"") + Value + QStringLiteral("\"?"),
                                  TPromptKind::Information, {TPromptAnswer::Yes, TPromptAnswer::No},
                                  TPromptAnswer::No)
                  == TPromptAnswer::Yes;
        if (Create) {
            // The edit is recorded before the bill gains the fee earner, so the creation belongs
            // to an undo step of its own type.
            AttsUI->CreateUserEdit(TAttsUndoType::AutoCreateFE, Value);
            if (Bill->AddFeeEarnerNamed(Value))
                AttsUI->PostRefresh(TAttsWindow::FeeEarners);
            // Looked up again because the result of AddFeeEarnerNamed only tells whether to
            // refresh the window; it is not used as the index.
            I = Bill->FindWAIndex(Value);
        }
    }
    SetWorkAssignmentIndex(I);
    if (FWorkAssignmentIndex != OldIndex) {
        // An item has either a fee earner or counsel. Moving to a real assignment clears the
        // counsel index, while a move to -1 leaves it alone, so unassigning one never touches the
        // other.
        if (FWorkAssignmentIndex >= 0)
            SetCounselAssignmentIndex(-1);
        DataChanged();
        UI->UpdateVisibleColumn(cgcCounsel);
        UI->UpdateVisibleColumn(cgcFE);
    }
}

QString TKRTimedAttendance::FeeEarnerInitials() const
{
    TAttendanceBill* Bill = OwningBill();
    TFeeEarner* FE = Bill ? Bill->FeeEarnerFromWA(FWorkAssignmentIndex) : nullptr;
    // An index without a fee earner gives an empty string, as does an item outside a bill.
    return FE ? FE->Initials() : QString();
}

QString TKRTimedAttendance::CounselName() const
{
    auto* DB = kr::NearestOwner<TDisbursementBill>(this);
    return DB && OwningBill() ? DB->CounselNameFromCA(FCounselAssignmentIndex) : QString();
}

void TKRTimedAttendance::SetCounselName(const QString& Value)
{
    // The mirror of SetFeeEarnerNameEx with the two roles exchanged. It works on the disbursement
    // bill, since that class holds the counsel assignments.
    auto* DB = kr::NearestOwner<TDisbursementBill>(this);
    if (!DB)
        return;
    const int32_t OldIndex = FCounselAssignmentIndex;
    FUndoFECounsel = QStringLiteral("Unassigned");
    const bool IsName = !Value.isEmpty() && Value != QLatin1String("Unassigned");
    if (FWorkAssignmentIndex >= 0 && IsName && !WorkUI->UndoRedoInProgress()) {
        const TMultiEditWarningType Flag = AttsUI->FECounselMultiFlag();
        if (Flag != mewIgnore) {
            const bool Multi = Flag == mewMulti;
            const QString Text = (Multi ? QStringLiteral("These attendances are ") : QStringLiteral("This attendance is "))
                + QStringLiteral("already assigned to a fee earner. If you proceed the fee earner will be marked as "
                                 "unassigned and the ")
                + (Multi ? QStringLiteral("attendances") : QStringLiteral("attendance"))
                + QStringLiteral(" assigned to the selected Counsel instead. Do you want to do this?");
            if (Prompt().Ask(Text, TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No}, TPromptAnswer::No)
                != TPromptAnswer::Yes)
                return;
            // As with fee earners, one Yes settles the question for the rest of a multiple edit.
            if (Multi)
                AttsUI->SetFECounselMultiFlag(mewIgnore);
        }
        // Taken while the fee earner is still assigned, because the name is looked up through the
        // index that is cleared below.
        FUndoFECounsel = FeeEarnerName();
    }
    int I = DB->FindCAIndex(Value);
    if (I == -1 && IsName) {
        // Counsel is always asked about, also during undo and redo.
        if (Prompt().Ask(QStringLiteral("Do you want to create the Counsel \"") + Value + QStringLiteral("\"?"),
                         TPromptKind::Information, {TPromptAnswer::Yes, TPromptAnswer::No}, TPromptAnswer::No)
            == TPromptAnswer::Yes) {
            AttsUI->CreateUserEdit(TAttsUndoType::AutoCreateCounsel, Value);
            if (DB->AddCounselNamed(Value))
                AttsUI->PostRefresh(TAttsWindow::Counsel);
            // The search is repeated to get the index of the counsel just added; if the adding
            // failed it stays -1.
            I = DB->FindCAIndex(Value);
        }
    }
    SetCounselAssignmentIndex(I);
    if (FCounselAssignmentIndex != OldIndex) {
        // The counsel index is already set when the fee earner is cleared. The recalculation that
        // SetWorkAssignmentIndex runs therefore finds IsCounsel true and uses counsel's rates.
        if (FCounselAssignmentIndex >= 0)
            SetWorkAssignmentIndex(-1);
        DataChanged();
        UI->UpdateVisibleColumn(cgcFE);
        UI->UpdateVisibleColumn(cgcCounsel);
    }
}

// Enhancements

Currency TKRTimedAttendance::SpecificEnhancement() const
{
    return const_cast<TKRTimedAttendance*>(this)->EnhancementR()->ActualValue(FRateClass);
}

QString TKRTimedAttendance::ActiveEnhStr() const { return SpecificEnhancement().ToPlainText(0); }

void TKRTimedAttendance::SetEnhStr(const QString& Value)
{
    // Changes go through EnhancementW while the reading methods use EnhancementR; the changed
    // value is then passed on by SaveEnhancement.
    EnhancementW()->SetSingleEnhStr(Value);
    SaveEnhancement();
}

Currency TKRTimedAttendance::CumulativeEnhancement() const
{
    Currency Normal;
    Currency Overridden;
    bool OverriddenOnly = false;
    const TEnhancementItem* Own = const_cast<TKRTimedAttendance*>(this)->EnhancementR();
    // The item's own enhancement supplies the starting figures. If it is missing or reports false,
    // the total is zero and the owners are not asked.
    if (!Own || !Own->CumulativeValue(FRateClass, Normal, Overridden, OverriddenOnly))
        return Currency();
    // Only the nearest kind of owner is asked, with party work taking precedence over the part. It
    // receives the figures by reference and may adjust them.
    if (TAttendancePartyWork* PW = OwningPartyWork())
        PW->AttendanceCumulativeEnhancement(FRateClass, FWorkAssignmentIndex, DateF(), Normal, Overridden,
                                            OverriddenOnly);
    else if (TAttendancePart* Part = OwningPart())
        Part->AttendanceCumulativeEnhancement(FRateClass, FWorkAssignmentIndex, DateF(), Normal, Overridden,
                                              OverriddenOnly);
    // Normal and overridden figures are gathered side by side, and the flag picks one at the end;
    // they are not added together.
    return OverriddenOnly ? Overridden : Normal;
}

QString TKRTimedAttendance::CumulativeEnhancementStr() const
{
    const Currency Value = CumulativeEnhancement();
    // Only the first two decimals of the percentage count.
    if ((Value.Raw() / 100) % 100 != 0)
        return Value.ToPlainText(0);
    // Raw counts ten-thousandths, so 25 is held as 250000: dividing by 100 gives 2500, whose last
    // two digits are zero, and "25" is shown. 12.5 is held as 125000, which gives 1250 and a
    // remainder of 50, so it took the path with decimals above.
    return QString::number(Value.Raw() / 10000);
}

Currency TKRTimedAttendance::CumulativeEnhancementValue(Currency Amount) const
{
    const Currency Product = Amount * CumulativeEnhancement();
    // The enhancement is a percentage, hence the division by 100: 80.00 at 25 gives a product of
    // 2000.00 and a result of 20.00. Ties go to the even neighbour in the default rounding mode,
    // so a raw 250 becomes 2 and 350 becomes 4.
    return Currency::FromRaw(static_cast<int64_t>(std::nearbyint(static_cast<double>(Product.Raw()) / 100.0)));
}

QString TKRTimedAttendance::CumulativeEnhancementValueStr(Currency Amount) const
{
    return CumulativeEnhancementValue(Amount).ToFixedText(2);
}

QString TKRTimedAttendance::EnhancementComposition() const
{
    QString Result;
    if (TAttendancePartyWork* PW = OwningPartyWork())
        Result = PW->AttendanceEnhancementComposition(FRateClass, FWorkAssignmentIndex, DateF());
    else if (TAttendancePart* Part = OwningPart())
        Result = Part->AttendanceEnhancementComposition(FRateClass, FWorkAssignmentIndex, DateF());
    // The item's own part goes last, after whatever the owner listed, and its label is added only
    // if there is something to show.
    const QString Own = const_cast<TKRTimedAttendance*>(this)->EnhancementR()->Composition(FRateClass);
    if (!Own.isEmpty())
        Result += QStringLiteral("Specific Enhancement: ") + Own;
    return Result;
}

bool TKRTimedAttendance::ValidateLIs() const
{
    if (FRateClass != rcLI || IsCounsel())
        return true;
    TAttendanceBill* Bill = OwningBill();
    TAttendancePart* Part = OwningPart();
    if (!Bill || !Part)
        return true;
    TRatesClass* Own = Bill->RatesFromWA(FWorkAssignmentIndex, Part->AttendancePartIndex(), false);
    TRatesClass* Sch = Bill->RatesFromWA(FWorkAssignmentIndex, Part->AttendancePartIndex(), true);
    if (!Own || !Sch)
        return true;
    // Fails only when the item's own rate for letters in is zero while the second set of rates has
    // one above zero. With 0.00 against 4.50 the answer is false; with both at zero it is true.
    // Missing owners or rates pass, as there is nothing to compare.
    return !(Own->ActualValue(rcLI) == Currency() && Sch->ActualValue(rcLI) > Currency());
}

// Amount

void TKRTimedAttendance::Calculate()
{
    // While calculation is switched off the stored amount stays as it was, so a caller that
    // switches it off has to recalculate afterwards.
    if (AttsUI->DontCalculate())
        return;
    // A new amount stops the totals and names the item like any stored
    // field: the check searches recalculate items outside any setter.
    StoreField(FAmount, CalculatedAmount());
}

Currency TKRTimedAttendance::CalculatedAmount() const
{
    // With a lump sum the calculated part is zero, and RecordedAmount returns the sum itself.
    // Clearing the lump sum makes Calculate fill FAmount from the time again.
    if (HasLumpSum())
        return Currency();
    TAttendancePart* Part = OwningPart();
    TAttendanceBill* Bill = OwningBill();
    if (!Part || !Bill)
        return Currency();
    // Counsel's rates come from the counsel assignment on the bill. A fee earner's come from the
    // part, chosen by the category of the assignment.
    return AmountAtRates(IsCounsel() ? Bill->CounselRatesFromCA(FCounselAssignmentIndex)
                                     : Part->AttendanceRates(Bill->CategoryIndexFromWA(FWorkAssignmentIndex, false)));
}

Currency TKRTimedAttendance::AmountAtRates(TRatesClass* Rates) const
{
    if (!Rates)
        return Currency();
    const TRatesClassUnit* Unit = Rates->RatesClassUnit(EffectiveRateClass());
    if (!Unit)
        return Currency();
    // Double precision in this order, rounded to the nearest with ties to
    // even (the default rounding mode).
    const double Value = double(FTime) * Unit->CalcAmount() * 10000.0;
    // The factor 10000 turns the amount into Currency's raw units. 90 minutes at 2.5 a minute give
    // 90 * 2.5 * 10000 = 2250000, which is 225.00.
    return Currency::FromRaw(static_cast<int64_t>(std::nearbyint(Value)));
}

// Exclusion hides the amount without erasing it: RecordedAmount still gives the figure, so an item
// that is included again needs no recalculation for this.
Currency TKRTimedAttendance::Amount() const { return Excluded() ? Currency() : RecordedAmount(); }
Currency TKRTimedAttendance::RecordedAmount() const { return HasLumpSum() ? FLumpSum : FAmount; }
QString TKRTimedAttendance::AmountStr() const { return Amount().ToFixedText(2); }
QString TKRTimedAttendance::AmountCurrStr() const { return MoneyToCurrencyStr(Amount()); }

Currency TKRTimedAttendance::HourlyRate() const
{
    TAttendancePart* Part = OwningPart();
    TAttendanceBill* Bill = OwningBill();
    if (!Part || !Bill)
        return Currency();
    // Unlike CalculatedAmount, this finds a fee earner's rates by assignment and part index, and
    // it returns the rate of the stored class without any time.
    TRatesClass* Rates = IsCounsel() ? Bill->CounselRatesFromCA(FCounselAssignmentIndex)
                                     : Bill->RatesFromWA(FWorkAssignmentIndex, Part->AttendancePartIndex(), false);
    return Rates ? Rates->ActualValue(FRateClass) : Currency();
}

Currency TKRTimedAttendance::EquivalentHourlyRate() const
{
    TAttendancePart* Part = OwningPart();
    TAttendanceBill* Bill = OwningBill();
    if (!Part || !Bill)
        return Currency();
    TRatesClass* Rates = IsCounsel() ? Bill->CounselRatesFromCA(FCounselAssignmentIndex)
                                     : Bill->RatesFromWA(FWorkAssignmentIndex, Part->AttendancePartIndex(), false);
    // Differs from HourlyRate in two ways: it asks for the equivalent value, and it uses the
    // effective class, so a routine item follows the list that holds it.
    return Rates ? Rates->EquivalentValue(EffectiveRateClass()) : Currency();
}

bool TKRTimedAttendance::GetExcluded() const
{
    if (TKRDateAttendance::GetExcluded())
        return true;
    TAttendanceBill* Bill = OwningBill();
    if (!Bill)
        return false;
    // With counsel set, only counsel's exclusion counts. The fee earner test must not be reached,
    // because such an item normally has no fee earner and the test below treats that as excluded.
    if (IsCounsel())
        return Bill->CounselExcludedFromCA(FCounselAssignmentIndex);
    return FeeEarnerExcludes(*Bill, FWorkAssignmentIndex);
}

bool TKRTimedAttendance::FeeEarnerExcludes(const TAttendanceBill& Bill, int WA)
{
    TFeeEarner* FE = Bill.FeeEarnerFromWA(WA);
    // An assignment without a fee earner or without a category counts as excluded, so unassigned
    // work adds nothing to Amount.
    return !FE || FE->Excluded() || Bill.CategoryIndexFromWA(WA, false) == -1;
}

bool TKRTimedAttendance::Exporting() const
{
    // Work with a negative recoverability is not exported unless it is CLS. The base class can
    // refuse before that is looked at.
    if (!TKRDateAttendance::Exporting() || !(Recoverability() >= 0 || IsCLS()))
        return false;
    TAttendanceBill* Bill = OwningBill();
    if (!Bill)
        return true;
    if (IsCounsel())
        return Bill->CounselExportingFromCA(FCounselAssignmentIndex);
    TFeeEarner* FE = Bill->FeeEarnerFromWA(FWorkAssignmentIndex);
    // An item with a bill but no fee earner is not exported, whereas one outside any bill passed
    // above.
    return FE && FE->Exporting();
}

// The stored flag first: it is seldom set, and the legal-aid answer looks
// the category up through the bill.
bool TKRTimedAttendance::GetAdditionalInfo() const { return TKRDateAttendance::GetAdditionalInfo() && IsCLS(); }

void TKRTimedAttendance::SetAdditionalInfo(bool Value)
{
    // Ignored for work that is not CLS. GetAdditionalInfo makes the same test when reading, so a
    // flag set while the item was CLS is hidden after a change of category, not cleared, and shows
    // again if the item returns to CLS.
    if (IsCLS())
        TKRDateAttendance::SetAdditionalInfo(Value);
}

bool TKRTimedAttendance::IsSolicitorClient() const { return TKRDateAttendance::IsSolicitorClient() && !IsCLS(); }

bool TKRTimedAttendance::HasConflictingLAActivityRateClass() const
{
    return LAActivityConflictsWithRateClass(LAActivity(), FRateClass);
}

TCLSCOdeType TKRTimedAttendance::CodeType() const
{
    if (Code().isEmpty())
        return cctNoCode;
    // Only the first letter matters, in either case: "h2" is a hearing, "A1" an attendance, and
    // any other start means documents. The empty code was handled above, so reading position 0 is
    // valid.
    const QChar First = Code().at(0).toUpper();
    if (First == QLatin1Char('H'))
        return cctHearing;
    if (First == QLatin1Char('A'))
        return cctAttendance;
    return cctDocuments;
}

void TKRTimedAttendance::SetDefaultClaim1Column()
{
    if (FRateClass == rcTW) {
        // An existing choice of travel or waiting is kept. Otherwise the description decides:
        // "waiting at court" gives waiting, and text without that word gives travel.
        if (Claim1Column() != catTrav && Claim1Column() != catWtg)
            SetClaim1Column(Description().contains(QLatin1String("Waiting"), Qt::CaseInsensitive) ? catWtg : catTrav);
    } else {
        // An item with no code and one with a documents code both reach the default and go to
        // preparation.
        switch (CodeType()) {
        case cctHearing:
            SetClaim1Column(catHg);
            break;
        case cctAttendance:
            SetClaim1Column(catAtts);
            break;
        default:
            SetClaim1Column(catPrep);
            break;
        }
    }
    UI->UpdateVisibleColumn(cgcClaim1Column);
}

// N260 sections

void TKRTimedAttendance::SetN260Section(TAttsN260Section Value)
{
    // The party sections for telephones and letters imply a rate class, so the class follows the
    // section. Emails may stay in the letters section as they are. The change goes through
    // SetRateClass, so time is converted too: 12 minutes moved to letters become 2 letters out,
    // and a remainder makes it ask the user.
    SetField(FN260Section, Value, cgcAttsN260Section, [this, Value] {
        if (Value == ansPartyTelephones)
            SetRateClass(rcTC);
        else if (Value == ansPartyletters && FRateClass != rcEmail)
            SetRateClass(rcLO);
    });
}

void TKRTimedAttendance::SetN260PartySection(TPartyN260Section Value)
{
    SetField(FN260PartySection, Value, cgcPartyN260Section);
}

QString TKRTimedAttendance::N260SectionStr() const { return WorkUI->AttsN260SectionToStr(FN260Section); }
void TKRTimedAttendance::SetN260SectionStr(const QString& Value)
{
    SetN260Section(WorkUI->StrToAttsN260Section(Value));
}
QString TKRTimedAttendance::N260PartySectionStr() const { return WorkUI->PartyN260SectionToStr(FN260PartySection); }
void TKRTimedAttendance::SetN260PartySectionStr(const QString& Value)
{
    SetN260PartySection(WorkUI->StrToPartyN260Section(Value));
}

void TKRTimedAttendance::UpdatePartyN260(int From, int To)
{
    // A target of -1 means there is no section to move to, and both fields return to fixed values
    // whatever From says. Otherwise From selects the items: -1 matches all, and 2 changes only
    // those whose party section is 2.
    if (To == -1) {
        StoreField(FN260Section, ansSiteInspection);
        StoreField(FN260PartySection, pnsUnspecified);
    } else if (From == -1 || From == FN260PartySection) {
        StoreField(FN260PartySection, static_cast<TPartyN260Section>(To));
    }
}

// Copying and renumbering

void TKRTimedAttendance::AssignEx(const TKRTimedAttendance* Source, bool CreateContingentPhase)
{
    // Assign copies the indexes as plain numbers, and those refer to the source's bill. They are
    // replaced below by looking the people up by name in this bill.
    Assign(Source);
    if (!Source)
        return;
    auto* ThisBill = kr::NearestOwner<TDisbursementBill>(this);
    auto* SourceBill = kr::NearestOwner<TDisbursementBill>(Source);
    if (ThisBill && SourceBill && OwningBill() && Source->OwningBill()) {
        int WA = OwningBill()->FindWAIndex(Source->FeeEarnerName());
        // A fee earner this bill lacks is added without asking. If that fails, WA stays -1 and the
        // copy is left unassigned.
        if (WA == -1 && Source->FWorkAssignmentIndex >= 0 && OwningBill()->AddFeeEarnerNamed(Source->FeeEarnerName()))
            WA = OwningBill()->FindWAIndex(Source->FeeEarnerName());
        FWorkAssignmentIndex = Source->FWorkAssignmentIndex < 0 ? -1 : WA;
        // The bill is given the name together with the source's index and bill. An item without
        // counsel keeps -1.
        FCounselAssignmentIndex =
            Source->FCounselAssignmentIndex < 0
                ? -1
                : ThisBill->CAIndex(SourceBill->CounselNameFromCA(Source->FCounselAssignmentIndex),
                                    Source->FCounselAssignmentIndex, SourceBill);
    }
    // Phases above 1000 are identifiers that belong to one bill, so the number cannot be carried
    // over and is translated by name. The phase is set to 0 first, which is what remains if a bill
    // or the name is missing.
    if (Source->ActualPhase() > 1000) {
        SetActualPhase(0);
        if (SourceBill && ThisBill) {
            const QString Name = SourceBill->GetContingentPhaseNameFromPhaseID(Source->ActualPhase());
            if (!Name.isEmpty())
                SetActualPhase(ThisBill->GetContingentPhaseCodeFromName(Name, CreateContingentPhase));
        }
    }
}

void TKRTimedAttendance::ReassignWorkAssignment(int OldIndex, int NewIndex, bool Counsel, bool Decrement)
{
    // A reference to the member, so one body serves both kinds of index and the store at the end
    // reaches the right field.
    int32_t& Index = Counsel ? FCounselAssignmentIndex : FWorkAssignmentIndex;
    // Used when assignments are replaced or removed. Removing 2 with NewIndex -1 and Decrement
    // makes 2 into -1, 5 into 4, and leaves 1 alone. NewIndex is given in the old numbering, so
    // moving 2 to 4 ends at 3. The amount is not recalculated here.
    int32_t Value = Index == OldIndex ? NewIndex : Index;
    if (Decrement && OldIndex < Value)
        --Value;
    StoreField(Index, Value);
}

// Overrides

void TKRTimedAttendance::Assign(const TGridItem* Source)
{
    TKRDateAttendance::Assign(Source);
    // A source of another class hands over only what the base class copies. The fields are
    // assigned directly rather than through StoreField, so the calculation thread is stopped once
    // by hand before they change.
    if (const auto* From = kr::OwnerCast<TKRTimedAttendance>(Source)) {
        // Copied as they are, without notification.
        UI->StopCalcThread();
        FTime = From->FTime;
        FNegativeTime = From->FNegativeTime;
        FWorkAssignmentIndex = From->FWorkAssignmentIndex;
        FCounselAssignmentIndex = From->FCounselAssignmentIndex;
        FRateClass = From->FRateClass;
        FLumpSum = From->FLumpSum;
        FPrintOut = From->FPrintOut;
        FAmount = From->FAmount;
        FN260Section = From->FN260Section;
        FN260PartySection = From->FN260PartySection;
    }
}

void TKRTimedAttendance::Merge(TGridItem* Ob)
{
    TKRDateAttendance::Merge(Ob);
    auto* Other = dynamic_cast<TKRTimedAttendance*>(Ob);
    if (!Other)
        return;
    const bool ThisRoutine = IsRoutine();
    const bool OtherRoutine = Other->IsRoutine();
    // When one item counts units and the other minutes, the units are turned into minutes before
    // adding: 2 letters out merged with 30 minutes of preparation give 12 + 30 = 42 minutes.
    int64_t A = ThisRoutine && !OtherRoutine ? TimeEquivalent() : FTime;
    if (FNegativeTime)
        A = -A;
    int64_t B = !ThisRoutine && OtherRoutine ? Other->TimeEquivalent() : Other->FTime;
    if (Other->FNegativeTime)
        B = -B;
    // Checked before anything changes.
    const int32_t Sum = TimedChecked(A + B, "merged time");
    // The sum is split into sign and size: -30 and 10 give -20, stored as 20 with the negative
    // flag set. The size is checked separately because the lowest 32-bit value has no positive
    // counterpart.
    const int32_t Magnitude = TimedChecked(Sum < 0 ? -int64_t(Sum) : int64_t(Sum), "merged time");
    // Stored directly, since SetRateClass would convert the time a second time. SetTime below then
    // replaces the old count of units with the merged minutes.
    if (ThisRoutine && !OtherRoutine)
        StoreField(FRateClass, rcPreparation);
    SetNegativeTime(Sum < 0);
    SetTime(Magnitude);
    SetLumpSum(FLumpSum + Other->FLumpSum);
    // A link is taken over only if this item has neither kind. The same test is repeated for
    // counsel below, so the other's counsel is used only if its fee earner left this item still
    // unassigned.
    if (FWorkAssignmentIndex == -1 && FCounselAssignmentIndex == -1)
        SetWorkAssignmentIndex(Other->FWorkAssignmentIndex);
    if (Other->FPrintOut)
        SetPrintOut(true);
    if (FWorkAssignmentIndex == -1 && FCounselAssignmentIndex == -1)
        SetCounselAssignmentIndex(Other->FCounselAssignmentIndex);
}

QString TKRTimedAttendance::DataString(int ColType, bool IsActive, bool Raw)
{
    switch (ColType) {
    case cgcTime:
        // Raw text comes first and is never blanked, so zero appears as "0". In an active cell a
        // zero time is shown empty instead.
        if (Raw)
            return RawTimeStr();
        return IsActive && FTime == 0 ? QString() : TimeStr();
    case cgcFE:
        return FeeEarnerName();
    case cgcCounsel:
        return CounselName();
    case cgcEnhancement:
        // An active cell shows the item's own enhancement, the value SetEnhStr changes when the
        // cell is saved.
        return IsActive ? ActiveEnhStr() : EnhStr();
    case cgcLumpSum:
        if (Raw)
            return LumpSumStr();
        return IsActive && !HasLumpSum() ? QString() : LumpSumCurrStr();
    case cgcRatesClass:
        return RateClassName();
    case cgcPartyN260Section:
        return N260PartySectionStr();
    case cgcAttsN260Section:
        return N260SectionStr();
    default:
        return TKRDateAttendance::DataString(ColType, IsActive, Raw);
    }
}

void TKRTimedAttendance::SaveCellData(int ColType, const QString& Value)
{
    // The counterpart of DataString: a column handled in one needs its case in the other, or its
    // text goes to the base class.
    switch (ColType) {
    case cgcTime:
        SetTimeStr(Value);
        break;
    case cgcFE:
        SetFeeEarnerName(Value);
        break;
    case cgcCounsel:
        SetCounselName(Value);
        break;
    case cgcEnhancement:
        SetEnhStr(Value);
        break;
    case cgcLumpSum:
        SetLumpSumStr(Value);
        break;
    case cgcRatesClass:
        SetRateClassName(Value);
        break;
    case cgcPartyN260Section:
        SetN260PartySectionStr(Value);
        break;
    case cgcAttsN260Section:
        SetN260SectionStr(Value);
        break;
    default:
        TKRDateAttendance::SaveCellData(ColType, Value);
        break;
    }
}

void TKRTimedAttendance::PropertyIndices(TPropertyIndexArray& ImageArray)
{
    if (!AttsUI->BudgetMode()) {
        // CLS work gets its own image and its recoverability is not looked at. Other work needs a
        // category or counsel before recoverability is shown.
        if (IsCLS()) {
            ImageArray.append(49);
        } else if (CategoryIndex() >= 0 || FCounselAssignmentIndex >= 0) {
            const int32_t R = Recoverability();
            // The tests run in this order: 100 gives image 54, 0 gives 55, -1 gives 67, and
            // whatever is left, such as 60, gives 56.
            ImageArray.append(R >= 100 ? 54 : R == 0 ? 55 : R == -1 ? 67 : 56);
        }
    }
    TKRDateAttendance::PropertyIndices(ImageArray);
    // With the properties-in-columns option on, an item without the print-out flag still adds an
    // entry, so this position is filled either way.
    if (FPrintOut)
        ImageArray.append(20);
    else if (Karvell->Options().PropertiesInColumns())
        ImageArray.append(43);
}

void TKRTimedAttendance::ExploreDetails(TKRExplorationList& MyList)
{
    TKRDateAttendance::ExploreDetails(MyList);
    MyList.append({false, FPrintOut ? QStringLiteral("Yes") : QStringLiteral("No"), QStringLiteral("Print Out")});
    MyList.append({false, QString::number(FTime), QStringLiteral("Time")});
    MyList.append({false, QString::number(FWorkAssignmentIndex), QStringLiteral("Fee Earner Index")});
}

void TKRTimedAttendance::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TKRDateAttendance::XMLTransfer(ToXML, Node);
    // One list of calls serves both directions, chosen by ToXML, so saving and loading cannot
    // drift apart. The names are part of the saved format, and renaming one would lose that value
    // from existing files.
    TransferInteger(ToXML, Node, "Time", FTime, 0);
    TransferInteger(ToXML, Node, "WorkAssignmentIndex", FWorkAssignmentIndex, 0);
    TransferBoolean(ToXML, Node, "PrintOut", FPrintOut, false);
    TransferCurrency(ToXML, Node, "Amount", FAmount);
    TransferByte(ToXML, Node, "RateClass", FRateClass);
    TransferCurrency(ToXML, Node, "LumpSum", FLumpSum);
    TransferInteger(ToXML, Node, "CounselAssignmentIndex", FCounselAssignmentIndex, 0);
    TransferByte(ToXML, Node, "N260Section", FN260Section);
    TransferByte(ToXML, Node, "N260PartySection", FN260PartySection);
    TransferBoolean(ToXML, Node, "NegativeTime", FNegativeTime, false);
}

void TKRTimedAttendance::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TKRDateAttendance::LoadFromStream(FS, Version);
    // Reads must follow the order and size of the stored fields exactly. One left out or swapped
    // would shift everything after it, including what later items read from the same stream.
    FTime = StreamReadInteger(FS);
    // The flag is present in every version and so is always read, but only files before version 16
    // use it here.
    const bool Estimated = StreamReadBoolean(FS);
    if (Version < 16)
        SetEstimated(Estimated);
    StreamReadInteger(FS); // no longer used
    FWorkAssignmentIndex = StreamReadInteger(FS);
    FPrintOut = StreamReadBoolean(FS);
    FAmount = StreamReadCurrency(FS);
    const int32_t RateClass = StreamReadInteger(FS);
    // The stored integer is cut to its low byte, so 260 would become 4. It is read even in budget
    // mode, where preparation replaces it, because the stream has to move on.
    FRateClass = AttsUI->BudgetMode() ? rcPreparation : static_cast<TRateClass>(static_cast<uint8_t>(RateClass));
    FLumpSum = StreamReadCurrency(FS);
    // Fields added in later versions are read only if the file has them. For older files they keep
    // the values the item already had, and a new field needs its own test of this kind in the same
    // way.
    if (Version >= 27)
        FCounselAssignmentIndex = StreamReadInteger(FS);
    if (Version >= 185) {
        FN260Section = static_cast<TAttsN260Section>(static_cast<uint8_t>(StreamReadInteger(FS)));
        FN260PartySection = static_cast<TPartyN260Section>(static_cast<uint8_t>(StreamReadInteger(FS)));
    }
    if (Version >= 188)
        FNegativeTime = StreamReadBoolean(FS);
}
