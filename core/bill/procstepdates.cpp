// A procedural step's new date and its attendances, and the kind of work
// the step includes.

#include "core/bill/part.h"

#include "core/framework/kroptions.h"
#include "core/framework/karvell.h"
#include "core/framework/ui.h"
#include "core/model/krdate.h"
#include "core/model/party.h"
#include "core/model/partyhub.h"
#include "core/model/workhub.h"
#include "core/work/attendance.h"
#include "core/work/attendanceui.h"
#include "core/work/disbursementlist.h"

namespace {

// The text describes three replies. "Yes" moves attendances that share the old date, "No" moves
// none, and "All" moves every one.
const QString ProcStepDatesQuestion = QStringLiteral(
    "Do you want to change the dates of the attendances within this procedural step to match the new date you "
    "have entered for this step?\r\n\r\n"
    "If you click \"Yes\" Karvell will only alter dates that are the same as the old date\r\n\r\n"
    "If you click \"No\" Karvell will not alter any dates.\r\n\r\n"
    "If you click \"All\" Karvell will alter all dates even if they were different from the old date.\r\n\r\n"
    "(You can alter the way the program behaves in this situation in Options > Local Settings > Dates)");

const QString ProcStepDatesAllQuestion = QStringLiteral(
    "Karvell will change the dates of any attendances within this procedural step to match the new date if they "
    "are the same as the old date.\r\n\r\n"
    "However the program has detected that there are some dates that differ from the old date. Would you like "
    "Karvell to alter these to the new date also?\r\n\r\n"
    "(You can alter the way the program behaves in this situation in Options > Local Settings > Dates)");

// The answer for this change: the one remembered over a multi-item
// operation, else the local setting's (asking when it says so), which is
// then remembered.
TProcStepReturn ProcStepDatesAnswer(bool AllSame)
{
    // The remembered answer is read only while the multi-item option is on and an answer has been
    // stored, so the first item of a run still gets its own answer below.
    if (PartyUI->UseMultiplePTASetOption() && PartyUI->MultipleDateSetOption() != psrNotSet)
        return PartyUI->MultipleDateSetOption();
    const TProcStepReturn Answer = kr::AskChangeAnswer(Karvell->Options().ProcStepDates(), AllSame,
                                                       ProcStepDatesQuestion, ProcStepDatesAllQuestion);
    PartyUI->SetMultipleDateSetOption(Answer);
    return Answer;
}

} // namespace

// Sets the step's own date first, then carries the new date to its attendances as the answer
// directs. Dates are compared by their text throughout.
void TProceduralStep::SetDate(const QString& Value)
{
    // The old date by its text: the entries themselves are replaced.
    const QString OldDate = DateF()->DateStr();
    TKRDateAttendance::SetDate(Value);
    const QString NewDate = DateF()->DateStr();
    if (FAttendances->Count() == 0 || NewDate == OldDate)
        return;
    // One attendance with another date is enough to clear the flag and end the loop. Items that
    // are not dated attendances are passed over and leave it set.
    bool AllSame = true;
    for (int i = 0; i < FAttendances->Count() && AllSame; ++i)
        if (const auto* A = dynamic_cast<const TKRDateAttendance*>(FAttendances->GetItem(i)))
            AllSame = A->DateF()->DateStr() == OldDate;
    // During undo or redo the step's own date has already been set, but the attendances are left
    // alone and no question is asked.
    if (WorkUI->UndoRedoInProgress())
        return;
    const TProcStepReturn Answer = ProcStepDatesAnswer(AllSame);
    if (Answer == psrNone || Answer == psrNotSet)
        return;
    for (int i = 0; i < FAttendances->Count(); ++i) {
        auto* A = dynamic_cast<TKRDateAttendance*>(FAttendances->GetItem(i));
        // With psrSame an attendance moves only if it still has the old date. If the step was on 1
        // May and its attendances are on 1 May and 3 May, only the first moves. The other answers
        // that get this far move both.
        if (!A || (Answer == psrSame && A->DateF()->DateStr() != OldDate))
            continue;
        // The attendance's date object keeps its own id.
        const uint32_t Id = A->DateF()->krID();
        A->DateF()->Assign(DateF());
        A->DateF()->SetkrID(Id);
        A->DataChanged();
        A->FieldUpdated(cgcDate);
    }
    // The windows are refreshed once, after the loop, rather than for each attendance.
    UI->UpdateVisibleColumn(cgcDate);
    AttsUI->PostRefresh(TAttsWindow::PartDisbursements);
}

TClaimType TProceduralStep::IncludedWorkIs() const
{
    const TClaimType Atts = FAttendances->IncludedWorkIs();
    // An empty disbursement list has no say, so the attendances' type is the answer. Otherwise
    // both lists must agree on one type, and any difference gives ctAll.
    if (FDisbursements->Count() == 0)
        return Atts;
    const TClaimType Disbs = FDisbursements->IncludedWorkIs();
    return Atts != ctAll && Atts == Disbs ? Atts : ctAll;
}
