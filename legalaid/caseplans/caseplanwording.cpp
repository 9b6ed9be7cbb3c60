#include "legalaid/caseplans/caseplanwording.h"

namespace kr::caseplanwording {

const TCasePlanWording MakerNotice{
    "page footer, second paragraph",
    "Case plan prepared by the costs program in the staged layout; its figures are those of the bill it "
    "was prepared from."};

// The events case plans (two counsel).

const TCasePlanWording EventsFooterNotice{
    "page footer, after the form's name",
    "Costs program layout"};

const TCasePlanWording EventsDisbursementsNote{
    "section G, note under the tables",
    "Please submit disbursement vouchers and counsel's fee notes when billing. Give each expert's estimated fee "
    "with the hours and the hourly rate agreed, and say where the fee is shared with other parties. Any "
    "expert's rate above the agreed hourly rate needs the prior authority of the Special Cases Unit."};

const TCasePlanWording TwoCounselDisbursementsNote{
    "section G, note under the tables",
    "Please submit all disbursement vouchers and counsel's fee notes when billing. Give each expert's estimated "
    "fee with the hours and the hourly rate agreed, and say where the fee is shared with other parties. Any "
    "expert's rate above the agreed hourly rate needs prior authority."};

const TCasePlanWording EventsAnswerEventsChange{
    "notes on completion, first answer",
    "A case plan is agreed on the basis of the current known listing. If further interim hearings are listed, "
    "each adds the event fee of every advocate who attends it. If the main hearing runs for fewer or more days "
    "than agreed, each day under or over is priced at the under-run or refresher rate agreed in section H for "
    "junior counsel, King's Counsel and the solicitor."};

const TCasePlanWording EventsAnswerDisbursementsDetail{
    "notes on completion, second answer",
    "All disbursements will be subject to assessment by the Special Cases Unit at the end of the case. For each "
    "expert give the hourly rate, the hours estimated and how the fee is apportioned between the parties; other "
    "disbursements may be given as estimates."};

const TCasePlanWording EventsAnswerBilling{
    "notes on completion, third answer",
    "The case plan becomes the schedule to the CLAIM1. Complete the CLAIM1 pages that give the case details and "
    "the totals claimed, and attach this plan with every event marked as it actually occurred."
    "\\par "
    "Send the claim, the plan, the disbursement vouchers and counsel's fee notes to your contract manager."};

const TCasePlanWording TwoCounselScheduleInstruction{
    "section F, under the heading",
    "Please put the initials of each solicitor or counsel in the actual column for past events and in the "
    "anticipated column for events still to come, and list each person in the \\u8220?Team Personnel\\u8221? "
    "section. When billing, list all actual events and the main-hearing days that over-ran or under-ran."};

// The events case plans (one counsel and solicitor advocate).

const TCasePlanWording EventsPreContractGuidance{
    "section A, the pre-contract estimate",
    "Estimate your likely costs for all work done in this case up to the date the LAA were notified this matter "
    "would become a high cost case. Give all such work at the LAA's rates before any conversion to events, "
    "excluding VAT and including disbursements and counsel's fees. Where a previous solicitor acted for the same "
    "client, include that firm's costs so far as they are known."};

const TCasePlanWording VHCCEventsChangeNote{
    "section J, the note under the confirmation",
    "What happens if the number of agreed events changes? \\line\\line A case plan is agreed on the basis of the "
    "current known listing. If further interim hearings are listed, the agreed costs rise by their number times "
    "the event fee. If the main hearing runs for fewer or more days than agreed, the agreed price is adjusted by "
    "the refresher rate for each day under or over. See the Events Model Information Pack."};

} // namespace kr::caseplanwording
