// The data checks of a bill as commands: which searches there are, in the
// order the hub runs the switched-on ones before an export, what each
// command is called and what it says when it finds nothing; and the
// warnings the export shows when a validation of the bill fails.
//
// The searches themselves are operations of the bill, its parts and steps
// (datachecks.cpp); they append what they find, each item carrying where it
// was found, and never clear the lists they are given.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

#include <array>
#include <cstdint>

class TAttendance;
class TBill;
class TDisbursement;

enum class TDataCheck : uint8_t {
    BlankTime,
    BlankDisbs,
    EstimatedTime,
    UnassignedPhaseAtts,
    UnassignedPhaseDisbs,
    UnassignedTaskAtts,
    UnassignedTaskDisbs,
    UnassignedActivityAtts,
    UnassignedExpenseDisbs,
    ExcludedAtts,
    ExcludedDisbs,
    // The hub's own spelling check: no search of the bill.
    SpellCheck,
    CounselsFees,
    LAActivities,
};

// The warnings of the validations before an export.
enum class TBillWarning : uint8_t {
    Claim1ARoutineAdvocacy,
    FASAdvocacy,
    PreviousSolicitors,
    LettersInAtZeroRates,
    EBillAllCosts,
};

namespace kr {

struct TDataCheckCommand
{
    TDataCheck Check;
    const char* Caption;
    const char* NothingFound;
    // Finds disbursements rather than attendances.
    bool Disbursements;
};

// The checks in the order the hub runs them before an export.
const std::array<TDataCheckCommand, 14>& DataCheckCommands();
const TDataCheckCommand& DataCheckCommand(TDataCheck Check);

// The search of the check over the bill, appended to the list of its kind;
// the number of items it found (0 for the spelling check).
int RunDataCheck(const TBill& Bill, TDataCheck Check, QList<TAttendance*>& Atts, QList<TDisbursement*>& Disbs);
// The command as the hub runs it: its window's list is emptied, the search
// fills it, and when nothing was found the command's message is shown.
// True when something was found.
bool RunDataCheckCommand(const TBill& Bill, TDataCheck Check, QList<TAttendance*>& Atts,
                         QList<TDisbursement*>& Disbs);

QString BillWarningText(TBillWarning Warning);
// The warning is shown; true when the export goes on: always after the
// warnings that only inform, otherwise only on Yes.
bool ConfirmBillWarning(TBillWarning Warning);

} // namespace kr
