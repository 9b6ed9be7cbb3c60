/*
 * Shows and edits the five routine counts of one work assignment without storing them: the row
 * asks its TRoutinePartyWork for each count and sends changes back to it. A typed count runs from
 * SaveCellData, which picks the coding and may ask for confirmation, through the text-reading
 * setters to ChangeMatchingCount. There the party work alters its items, the bill hears when work
 * appears or disappears, and amounts and windows are refreshed. The row itself holds its
 * assignment, the amounts last worked out by Calculate or read from a file, and the totals summed
 * by GetWorkForAllParts.
 */
#include "core/work/routine.h"

#include "core/framework/classinfo.h"
#include "core/framework/krstream.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/prompt.h"
#include "core/model/category.h"
#include "core/model/rates.h"
#include "core/model/workhub.h"
#include "core/work/attendanceui.h"
#include "core/work/disbursement.h"
#include "core/work/feeearner.h"
#include "core/work/timedattendance.h"
#include "core/work/workassignment.h"

#include <cmath>
#include <limits>

namespace {

// What differs between the five kinds.
struct RoutineKindInfo
{
    TRateClass Kind;
    TkrGridCol Column;
    TkrGridCol OtherColumn; // redrawn elsewhere; cgcFixed for none
    TAttsWindow Window;
    // Lowercase plural, since ChangeMatchingCount puts it in the middle of its messages.
    const char* Word;
};

constexpr RoutineKindInfo RoutineKinds[5] = {
    {rcTC, cgcTC, cgcPartyWorkTC, TAttsWindow::StandardTelephoneCalls, "telephone calls"},
    {rcLO, cgcLO, cgcPartyWorkLO, TAttsWindow::StandardLettersOut, "letters out"},
    {rcLI, cgcLI, cgcPartyWorkLI, TAttsWindow::StandardLettersIn, "letters in"},
    {rcRLO, cgcrLO, cgcFixed, TAttsWindow::StandardRoutineLettersOut, "COP routine letters"},
    {rcEmail, cgcEmail, cgcPartyWorkEmail, TAttsWindow::StandardEmails, "emails"},
};

// An unlisted kind gets the telephone-call entry, the same fallback that AmountField and BillField
// have in their default branches.
const RoutineKindInfo& RoutineInfo(TRateClass Kind)
{
    for (const RoutineKindInfo& Info : RoutineKinds)
        if (Info.Kind == Kind)
            return Info;
    return RoutineKinds[0];
}

// The kind of a count column, or false.
bool RoutineKindOfColumn(int ColType, TRateClass& Kind)
{
    // Kind is left alone when no column matches, so callers give it a starting value.
    for (const RoutineKindInfo& Info : RoutineKinds)
        if (Info.Column == ColType) {
            Kind = Info.Kind;
            return true;
        }
    return false;
}

// A typed count: empty is 0; false for anything but a whole number.
bool RoutineReadCount(const QString& Text, int& Value)
{
    const QString Trimmed = Text.trimmed();
    if (Trimmed.isEmpty()) {
        Value = 0;
        return true;
    }
    bool Ok = false;
    // toInt fails on fractions, on grouped digits such as 1,000 and on numbers beyond the int
    // range. A minus sign passes: -3 is accepted here and raised to 0 by the setters.
    Value = Trimmed.toInt(&Ok);
    if (!Ok)
        ShowMessage(QStringLiteral("Sorry, only whole numbers are permitted."));
    return Ok;
}

int RoutineRelative(int Present, int Value)
{
    // Added in 64 bits because a large step could overflow int: 2147483000 + 1000 gives 2147483647
    // here. Only the top is capped, as the caller raises negative sums to 0.
    const int64_t Sum = int64_t(Present) + Value;
    return Sum > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                      : static_cast<int>(Sum);
}

} // namespace

TRoutinePartyWork::~TRoutinePartyWork() = default;

const TkrClassInfo& TRoutine::StaticClass() { return kr::ClassInfoFor<TRoutine, TkrListItem>("TRoutine"); }
const TkrClassInfo& TRoutine::ClassType() const { return StaticClass(); }

TRoutine::TRoutine(TGridObject* aParent) : TkrListItem(aParent) {}

// Both owners are searched for on each call and can be null, which is why the methods below test
// them before use.
TRoutinePartyWork* TRoutine::PartyWork() const { return kr::NearestOwner<TRoutinePartyWork>(this); }
TAttendanceBill* TRoutine::Bill() const { return kr::NearestOwner<TAttendanceBill>(this); }

// The -1 for a row without an assignment is passed on as it is to the party work and the bill;
// GetWorkForAllParts stops on it.
int TRoutine::WorkASsignmentIndex() const { return FWorkAssignment ? FWorkAssignment->ListIndex() : -1; }

int TRoutine::Count(TRateClass Kind) const
{
    TRoutinePartyWork* PW = PartyWork();
    return PW ? PW->GetRoutineCount(Kind, WorkASsignmentIndex()) : 0;
}

int TRoutine::CountExp(TRateClass Kind) const
{
    TRoutinePartyWork* PW = PartyWork();
    return PW ? PW->GetRoutineCountExp(Kind, WorkASsignmentIndex()) : 0;
}

Currency& TRoutine::AmountField(TRateClass Kind)
{
    switch (Kind) {
    case rcLO:
        return FLOAmount;
    case rcLI:
        return FLIAmount;
    case rcRLO:
        return FrLOAmount;
    case rcEmail:
        return FEOAmount;
    default:
        return FTCAmount;
    }
}

int32_t& TRoutine::BillField(TRateClass Kind)
{
    switch (Kind) {
    case rcLO:
        return FBillLO;
    case rcLI:
        return FBillLI;
    case rcRLO:
        return FBillrLO;
    case rcEmail:
        return FBillEO;
    default:
        return FBillTC;
    }
}

// The const_cast lets these const readers share the switches above; nothing is written through the
// reference.
Currency TRoutine::KindAmount(TRateClass Kind) const { return const_cast<TRoutine*>(this)->AmountField(Kind); }
int32_t TRoutine::BillCount(TRateClass Kind) const { return const_cast<TRoutine*>(this)->BillField(Kind); }

void TRoutine::SetCount(TRateClass Kind, int Value)
{
    // Raised to 0 before the comparison, so that -2 on an empty row counts as no change.
    if (Value < 0)
        Value = 0;
    const int Old = Count(Kind);
    if (Value == Old)
        return;
    const RoutineKindInfo& Info = RoutineInfo(Kind);
    if (TRoutinePartyWork* PW = PartyWork()) {
        UI->StopCalcThread();
        const int WA = WorkASsignmentIndex();
        PW->SetRoutineCount(Kind, WA, Value);
        if (TAttendanceBill* B = Bill()) {
            // The bill hears only of a step between none and some: 0 to 4 is work added, 4 to 0 is
            // work removed, 4 to 6 is neither. Old and Value differ here, so an Old of 0 means
            // that Value is above 0.
            if (Old == 0)
                B->WorkAddedForWA(WA);
            else if (Value == 0)
                B->WorkRemovedForWA(WA);
        }
        // Has to follow SetRoutineCount, because Calculate reads the new counts back from the
        // party work.
        Calculate();
        DataChanged();
        FieldUpdated(Info.Column);
        if (Info.OtherColumn != cgcFixed)
            UI->UpdateVisibleColumn(Info.OtherColumn);
        AttsUI->PostRefresh(Info.Window);
    }
    AttsUI->PostRefresh(TAttsWindow::FeeEarners);
}

void TRoutine::SetCountStr(TRateClass Kind, const QString& Value)
{
    int Count = 0;
    if (RoutineReadCount(Value, Count))
        SetCount(Kind, Count);
}

void TRoutine::SetCountPhase(TRateClass Kind, int Value, int32_t Phase, bool Relative, const QString& TCode)
{
    // The lambda carries the phase and its code, so ChangeMatchingCount only has to supply the
    // target count, already absolute and not negative.
    ChangeMatchingCount(Kind, Value, Relative, u"phase", [&](TRoutinePartyWork& PW, int WA, int NewCount) {
        return PW.SetRoutinePhaseCount(Kind, WA, NewCount, Phase, TCode);
    });
}

void TRoutine::SetCountTaskActivityCode(TRateClass Kind, int Value, int32_t Phase, const QString& TskCode,
                                        const QString& ActCode, bool Relative)
{
    ChangeMatchingCount(Kind, Value, Relative, u"task", [&](TRoutinePartyWork& PW, int WA, int NewCount) {
        return PW.SetRoutineTaskActivityCount(Kind, WA, NewCount, Phase, TskCode, ActCode);
    });
}

void TRoutine::SetCountPhaseStr(TRateClass Kind, const QString& Value, int32_t Phase, const QString& TCode)
{
    int Count = 0;
    if (RoutineReadCount(Value, Count))
        SetCountPhase(Kind, Count, Phase, false, TCode);
}

void TRoutine::SetCountTaskActivityCodeStr(TRateClass Kind, const QString& Value, const QString& TskCode,
                                           const QString& ActCode, int32_t Phase)
{
    int Count = 0;
    if (RoutineReadCount(Value, Count))
        SetCountTaskActivityCode(Kind, Count, Phase, TskCode, ActCode, false);
}

// Raising or lowering a count among the items that match a phase or a task:
// Change sets the new count in the party work and answers 1 when done, -1
// when only some could be deleted and 0 when none matched.
void TRoutine::ChangeMatchingCount(TRateClass Kind, int Value, bool Relative, QStringView Matching,
                                   const std::function<int(TRoutinePartyWork&, int, int)>& Change)
{
    // Taken before Change runs: it is the base of a relative step and later tells whether the row
    // was empty beforehand.
    const int Present = Count(Kind);
    // With 5 present, a relative 3 asks for 8, and a relative -8 gives -3, which the next step
    // raises to 0. Raising negatives first would turn each relative reduction into no change.
    if (Relative)
        Value = RoutineRelative(Present, Value);
    if (Value < 0)
        Value = 0;
    if (Value == Present)
        return;
    const RoutineKindInfo& Info = RoutineInfo(Kind);
    if (TRoutinePartyWork* PW = PartyWork()) {
        UI->StopCalcThread();
        const int WA = WorkASsignmentIndex();
        // Value is the full target here, not the difference: going from 5 to 8 passes 8.
        const int R = Change(*PW, WA, Value);
        const QString Word = QLatin1String(Info.Word);
        if (R == -1)
            ShowMessage(QStringLiteral(" Only some of the ") + Word
                        + QStringLiteral(" have been deleted as there are insufficent entries matching the "
                                         "specified ")
                        + Matching.toString() + QStringLiteral("."));
        else if (R == 0)
            ShowMessage(QStringLiteral("The ") + Word
                        + QStringLiteral(" could not be deleted as there are none that match the specified ")
                        + Matching.toString());
        if (TAttendanceBill* B = Bill()) {
            if (Present == 0)
                B->WorkAddedForWA(WA);
            else if (Value == 0)
                B->WorkRemovedForWA(WA);
        }
        // Runs whatever Change answered, so after a partial removal the amounts are worked out
        // from the items that remain.
        Calculate();
        DataChanged();
        FieldUpdated(Info.Column);
        if (Info.OtherColumn != cgcFixed)
            UI->UpdateVisibleColumn(Info.OtherColumn);
        AttsUI->PostRefresh(Info.Window);
    }
    AttsUI->PostRefresh(TAttsWindow::FeeEarners);
}

QString TRoutine::FeeEarnerName() const
{
    TAttendanceBill* B = Bill();
    return B ? B->FeeEarnerNameFromWA(WorkASsignmentIndex()) : QString();
}

QString TRoutine::CategoryName() const
{
    TAttendanceBill* B = Bill();
    // The flag chooses between the category (false) and the schedule category (true);
    // SchCategoryName differs from this method in nothing else.
    return B ? B->CategoryNameFromWA(WorkASsignmentIndex(), false) : QString();
}

QString TRoutine::SchCategoryName() const
{
    TAttendanceBill* B = Bill();
    return B ? B->CategoryNameFromWA(WorkASsignmentIndex(), true) : QString();
}

bool TRoutine::IsCLS() const
{
    TAttendanceBill* B = Bill();
    TCategory* Cat = B ? B->CategoryFromWA(WorkASsignmentIndex(), false) : nullptr;
    return Cat && Cat->CLS();
}

bool TRoutine::IsExcluded() const
{
    // Any one of part, party or fee earner being excluded is enough, and they are tried in that
    // order. Without a bill the answer is false before any of them is looked at.
    TAttendanceBill* B = Bill();
    if (!B)
        return false;
    if (auto* Part = kr::NearestOwner<TAttendancePart>(this); Part && Part->AttendancePartExcluded())
        return true;
    if (TRoutinePartyWork* PW = PartyWork(); PW && PW->RoutinePartyExcluded())
        return true;
    TFeeEarner* FE = B->FeeEarnerFromWA(WorkASsignmentIndex());
    return FE && FE->Excluded();
}

TRatesClass* TRoutine::Rates() const
{
    auto* Part = kr::NearestOwner<TAttendancePart>(this);
    TAttendanceBill* B = Bill();
    if (!Part || !B)
        return nullptr;
    // The bill turns the assignment into a category index and the part supplies the rates for that
    // index, so both owners are needed. A negative index means no category and therefore no rates.
    const int Category = B->CategoryIndexFromWA(WorkASsignmentIndex(), false);
    return Category < 0 ? nullptr : Part->AttendanceRates(Category);
}

TRateClass TRoutine::FirstRateClass() const
{
    // The order decides the answer when several kinds have items: with 2 emails and 3 letters in,
    // the result is rcEmail. A row with no items answers rcPreparation.
    for (TRateClass RC : {rcTC, rcLO, rcRLO, rcEmail, rcLI})
        if (Count(RC) > 0)
            return RC;
    return rcPreparation;
}

int32_t TRoutine::TimeEquivalent(TRateClass RC) const
{
    TRatesClass* R = Rates();
    // A kind whose RoutineFactor is 1 yields 0, as does a row without rates or without a unit for
    // the kind. EquivalentHourlyRate applies the same test, but its result does not depend on the
    // count.
    TRatesClassUnit* Unit = R && TKRTimedAttendance::RoutineFactor(RC) != 1 ? R->RatesClassUnit(RC) : nullptr;
    return Unit ? Unit->UnitaryTime(Count(RC)) : 0;
}

Currency TRoutine::EquivalentHourlyRate(TRateClass RC) const
{
    TRatesClass* R = Rates();
    TRatesClassUnit* Unit = R && TKRTimedAttendance::RoutineFactor(RC) != 1 ? R->RatesClassUnit(RC) : nullptr;
    return Unit ? Unit->EquivalentHourlyRate() : Currency();
}

int TRoutine::PadCount() const
{
    // Adds the stored amounts, so the width reflects the last Calculate or the values loaded from
    // the file.
    const Currency Sum = FTCAmount + FLOAmount + FLIAmount + FrLOAmount + FEOAmount;
    return static_cast<int>(MoneyToWholeStr(Sum, false).size());
}

Currency TRoutine::CumulativeEnhancement(TRateClass RC) const
{
    // The enhancement query belongs to TAttendancePartyWork, not to the interface PartyWork
    // returns. The cast gives null both for a missing party work and for one of another type, and
    // either way the result is 0.
    auto* PW = dynamic_cast<TAttendancePartyWork*>(PartyWork());
    if (!PW)
        return Currency();
    Currency Normal;
    Currency Overridden;
    bool OverriddenOnly = false;
    PW->AttendanceCumulativeEnhancement(RC, WorkASsignmentIndex(), nullptr, Normal, Overridden, OverriddenOnly);
    return OverriddenOnly ? Overridden : Normal;
}

void TRoutine::Calculate()
{
    // This exit and the one for missing rates leave the amounts as they were. A kind that merely
    // lacks a rate unit is set to 0 in the loop.
    if (AttsUI->DontCalculate())
        return;
    TRatesClass* R = Rates();
    if (!R)
        return;
    for (TRateClass Kind : Kinds) {
        const TRatesClassUnit* Unit = R->RatesClassUnit(Kind);
        // The raw value of a Currency counts ten-thousandths, hence the factor: 3 items at 12.5
        // make 37.5, stored as 375000. nearbyint is needed because the cast alone would cut a
        // product such as 374999.9999 down to 374999.
        const double Value = Unit ? double(Count(Kind)) * Unit->CalcAmount() * 10000.0 : 0.0;
        AmountField(Kind) = Currency::FromRaw(static_cast<int64_t>(std::nearbyint(Value)));
    }
}

void TRoutine::GetWorkForAllParts()
{
    TRoutinePartyWork* PW = PartyWork();
    const int WA = WorkASsignmentIndex();
    if (!PW || !Bill() || WA < 0)
        return;
    for (int P = 0; P < PW->RoutinePartCount(); ++P) {
        int32_t Counts[5] = {};
        if (!PW->RoutineCountsInPart(P, WA, Counts))
            continue;
        // K indexes Counts and Kinds alike, so the party work must fill Counts in the order of
        // Kinds. Two parts with 4 and 3 telephone calls add 7 to FBillTC.
        for (int K = 0; K < 5; ++K)
            BillField(Kinds[K]) += Counts[K];
    }
}

bool TRoutine::Exporting() const
{
    if (!TkrListItem::Exporting())
        return false;
    // A row whose counts are all 0 is left out of the export.
    bool Any = false;
    for (TRateClass Kind : Kinds)
        Any = Any || Count(Kind) > 0;
    if (!Any)
        return false;
    TAttendanceBill* B = Bill();
    // Without a bill there is no fee earner to consult, so a row with items is exported. With one,
    // the fee earner must be found and be exporting too.
    if (!B)
        return true;
    TFeeEarner* FE = B->FeeEarnerFromWA(WorkASsignmentIndex());
    return FE && FE->Exporting();
}

void TRoutine::Assign(const TGridItem* Source)
{
    TkrListItem::Assign(Source);
    if (const auto* From = dynamic_cast<const TRoutine*>(Source)) {
        // Counts and amounts are not copied: the counts come from the party work that owns this
        // row, and the amounts need a Calculate here.
        FWorkAssignment = From->FWorkAssignment;
        SetExpanded(From->Expanded());
    }
}

QString TRoutine::DataString(int ColType, bool IsActive, bool Raw)
{
    TRateClass Kind = rcTC;
    if (RoutineKindOfColumn(ColType, Kind))
        return QString::number(AttsUI->WorkForAllParts() ? BillCount(Kind) : Count(Kind));
    if (ColType == cgcPartyFE)
        return FWorkAssignment ? FWorkAssignment->FeeEarnerName() : QString();
    return TkrListItem::DataString(ColType, IsActive, Raw);
}

void TRoutine::SaveCellData(int ColType, const QString& Value)
{
    TRateClass Kind = rcTC;
    const bool CountColumn = RoutineKindOfColumn(ColType, Kind);
    // Compared as text, so "05" over a count of 5 passes as different; the setters then compare
    // numbers and change nothing.
    const bool Differs = !CountColumn || Value != QString::number(Count(Kind));
    if (CountColumn && !Differs)
        return;
    // The coding of the items the new count adds.
    int32_t Phase = -1;
    QString Task;
    QString Activity;
    auto* DB = kr::NearestOwner<TDisbursementBill>(this);
    TRoutinePartyWork* PW = PartyWork();
    const uint8_t Display = DB ? DB->ShowCLSIP() : 0;
    // Coding is looked up only for a fee earner whose category is not CLS, in a disbursement bill
    // with one of these display values. Otherwise Phase stays -1, both codes stay empty and no
    // question is asked.
    if (DB && !IsCLS() && (Display == 0 || Display == 1 || Display == 3) && PW) {
        const uint8_t Mode = WorkUI->CurrentPTAMode();
        // In this mode only the activity is filled in; Phase keeps -1 and Task stays empty, and
        // the warnings below skip the mode.
        if (Mode == 3) {
            Activity = AttsUI->RoutineCOPActivityCode();
        } else {
            Phase = PW->RoutinePhase();
            Task = PW->RoutineTaskCode();
            Activity = PW->RoutineActivityCode();
        }
        if (!AttsUI->DontWarnAboutRoutineTaskActivity() && Differs) {
            QString Question;
            // Mode 0 needs just a phase, while the other modes that warn need both task and
            // activity. If the coding is complete, Question stays empty and nothing is asked.
            if (Mode == 0 && Phase == -1)
                Question = QStringLiteral("You are altering routine items for an inter partes fee earner without "
                                          "first specifying the phase. Do you want to continue?");
            else if (Mode != 0 && Mode != 3 && (Task.isEmpty() || Activity.isEmpty()))
                Question = QStringLiteral("You are altering routine items for an inter partes fee earner without "
                                          "first specifying the task and activity. Do you want to continue?");
            if (!Question.isEmpty()) {
                Question += QStringLiteral("\r\n\r\nIf you don't want to see this message again this session click "
                                           "\"All\".");
                const TPromptAnswer Answer =
                    Prompt().Ask(Question, TPromptKind::Warning,
                                 {TPromptAnswer::Yes, TPromptAnswer::Cancel, TPromptAnswer::YesToAll},
                                 TPromptAnswer::Cancel);
                // Leaves before anything is written or any row change is dispatched, so the old
                // count stands.
                if (Answer == TPromptAnswer::Cancel)
                    return;
                // Yes lets this one edit through; YesToAll also sets the flag tested above, which
                // silences later questions.
                if (Answer == TPromptAnswer::YesToAll)
                    AttsUI->SetDontWarnAboutRoutineTaskActivity(true);
            }
        }
    }
    if (CountColumn) {
        // With budget phases the count is matched by phase and task code and Activity is not used;
        // otherwise task, activity and phase are all passed.
        if (WorkUI->UsingBudgetPhases())
            SetCountPhaseStr(Kind, Value, Phase, Task);
        else
            SetCountTaskActivityCodeStr(Kind, Value, Task, Activity, Phase);
    } else {
        TkrListItem::SaveCellData(ColType, Value);
    }
    AttsUI->DispatchRowChanged(this);
}

void TRoutine::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    // Nothing else may run while the file is read: no pending event is let
    // through here, since it could act on a tree that is half loaded.
    TkrListItem::LoadFromStream(FS, Version);
    // The reads must keep the order of the stream, which is not that of Kinds: letters out come
    // before telephone calls among the counts, but after them among the amounts.
    const int32_t LO = StreamReadInteger(FS);
    const int32_t TC = StreamReadInteger(FS);
    const int32_t LI = StreamReadInteger(FS);
    const int32_t WA = StreamReadInteger(FS);
    FTCAmount = StreamReadCurrency(FS);
    FLOAmount = StreamReadCurrency(FS);
    FLIAmount = StreamReadCurrency(FS);
    int32_t RLO = 0;
    int32_t EO = 0;
    // Streams below version 56 lack these four values, and reading them there would consume bytes
    // of whatever follows. The two counts then stay 0 and the two amounts keep their present
    // values.
    if (Version >= 56) {
        RLO = StreamReadInteger(FS);
        EO = StreamReadInteger(FS);
        FrLOAmount = StreamReadCurrency(FS);
        FEOAmount = StreamReadCurrency(FS);
    }
    // Has to come before the counts are set, since SetCount finds the items to change by the index
    // of this assignment.
    if (TAttendanceBill* B = Bill())
        FWorkAssignment = B->WorkAssignmentAt(WA);
    // Files of applications before 4.1 held the counts here; later ones hold
    // the items themselves.
    if (AttsUI->FileAppVersion() < 400010000) {
        // SetCount creates the standard items in the party work, and its Calculate can replace the
        // amounts just read.
        SetCount(rcLO, LO);
        SetCount(rcTC, TC);
        SetCount(rcLI, LI);
        SetCount(rcRLO, RLO);
        SetCount(rcEmail, EO);
    }
}
