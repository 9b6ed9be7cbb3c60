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
#include <QtCore/QStringList>

#include <array>
#include <cstdint>

class TAttendance;
class TBill;
class TDisbursement;
class TkrDataList;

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
    FeeEarnerWithoutCategory,
    BudgetLimitation,
    EBillNarrativeLength,
    EBillCombinedParts,
    CasePlanUnassigned,
    CombinedEnhancements,
    UnassignedSuccessFee,
    CombinedSuccessFees,
};

// What two parts combined into one part of a document may differ in.
enum class TCombinedPartsCheck : uint8_t {
    // Electronic bill: success fee, VAT or summary-assessment details.
    EBillSettings,
    // Bill: the parts' enhancements.
    Enhancements,
    // Bill, breakdown or electronic bill: the success fee assigned.
    SuccessFees,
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

// The export checks of a bill. Doc is the ordinal of the export's
// document kind (0 bill, 1 legal-aid claim, 2 case plan, 3 breakdown, 7
// front sheet, 9 legal-aid schedule, 10 costs budget, 11 electronic bill).

// The descriptions, in the bill's order, of the categories claimed in a
// part of the document whose rates in force there are all zero. A part
// counts when it is exported to a bill, claim, case plan, breakdown, costs
// budget or electronic bill; for other kinds every part counts.
QStringList ZeroRateCategories(const TBill& Bill, uint8_t Doc);
// A fee earner without a category has work in a part of the document (as
// counted above; never for the legal-aid schedule). Such work is never
// exported itself, so all of it counts.
bool FeeEarnerWithoutCategoryHasWork(const TBill& Bill, uint8_t Doc);
// A part of budgeted or anticipated work has an inter-partes limitation
// that applies to costs budgets, which only limits incurred costs.
bool AnticipatedPartHasBudgetLimitation(const TBill& Bill);
// The longest paragraph of an electronic bill's narrative the workbook
// shows in full.
inline constexpr int MaxEBillNarrativeParagraph = 2400;
bool NarrativeParagraphTooLong(const TBill& Bill);
// Two parts put into the same specific part of the document differ in
// what Check names.
bool CombinedPartsDiffer(const TBill& Bill, uint8_t Doc, TCombinedPartsCheck Check);
// A success fee of the bill is assigned to no part.
bool SuccessFeeUnassigned(const TBill& Bill);
// The interim-application phases of the lists, and apart from them the
// contingent ones, make their offers one way: each by its components or
// each as one overall offer. The lists are the budgets of a discussion in
// their order; other phases are not looked at.
bool OffersConsistent(const QList<const TkrDataList*>& PhaseLists);

QString BillWarningText(TBillWarning Warning);
// The question about categories at zero rates, one line for each.
QString ZeroRatesWarningText(const QStringList& Categories);
// The warning is shown; true when the export goes on: always after the
// warnings that only inform, otherwise only on Yes.
bool ConfirmBillWarning(TBillWarning Warning);

} // namespace kr
