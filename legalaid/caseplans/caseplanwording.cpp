/*
 * Holds the fixed wording of the case-plan forms as constants, each giving first the place in the
 * form and then the text. Many texts are RTF source with control words and groups, so their braces
 * must balance and they can't be escaped as data text. Long texts are adjacent literals that the
 * compiler joins with nothing between them, so a piece broken between words must end in a space. A
 * const at namespace scope is local to its file unless declared extern beforehand, so a new text
 * needs such a declaration for other files to link to it.
 */
#include "legalaid/caseplans/caseplanwording.h"

namespace kr::caseplanwording {

const TCasePlanWording MakerNotice{
    "page footer, second paragraph",
    "Case plan prepared by the costs program in the staged layout; its figures are those of the bill it "
    "was prepared from."};

// The care case fee scheme plans of 2019.
const TCasePlanWording CCFSJuniorIntroduction{
    "title block, introduction row (junior counsel form)",
    "This is the template for high cost family cases proceeding under the VHCC Care Case Fee Scheme involving "
    "{\\b single junior counsel}. Please complete it as set out in the \"CCFS Information Pack - 1 Advocate "
    "(external or in-house)\" available on the website.\\line "};
// The braces confine the bold to the words on counsel; without them it would run on through the
// rest of the enclosing group. The junior form ends in a line break and this one doesn't, so the
// two leave different space below the introduction.
const TCasePlanWording CCFSLeadingIntroduction{
    "title block, introduction row (leading counsel form)",
    "This is the template for high cost family cases proceeding under the High Cost Care Case Fee Scheme "
    "involving {\\b Leading/ 2 counsel}. Please complete it as set out in the \"CCFS Information Pack - 2 Counsel "
    "(external or in-house)\" available from the website."};
// The heading and its instruction share one text: the bold group closes before the line break, so
// the sentence about the claim form prints in normal weight. The space after the break's control
// word only ends that word and isn't printed.
const TCasePlanWording CCFSLeadingCounselFeesHeading{
    "section G, Part 1 heading (leading counsel form)",
    "{\\b Part 1 - Counsel Fees costed under FGF ie where there are fewer than 11 main days} \\line For each "
    "acting counsel (other than one-off counsel claiming under FAS) please complete a CLAIM5 form showing the "
    "actual and predicted counsel fees under FGF. The CLAIM5 form is available on the website."};
const TCasePlanWording CCFSExpertStandardsQuestion{
    "section D, row 2",
    "If these are family proceedings involving a dispute about children, are you satisfied that the experts used "
    "meet the standards for experts set out in the annex to practice direction 25B?"};
const TCasePlanWording CCFSExpertStandardsRequest{
    "section D, row 6",
    "If any of the experts do not meet the standards please provide a copy of an authority from the LAA, or "
    "explain why the expert was instructed all the same."};
// Asks the same thing as the section D question above but doesn't name the annex to the practice
// direction, so the two can't be merged without changing one form's wording.
const TCasePlanWording SingleAdvocateExpertStandards{
    "single-advocate form, D. Expert Fees, the question",
    "If these are family proceedings involving a dispute about children, are you satisfied that the experts "
    "used meet the standards required of experts in family proceedings?"};
// The text asks for reasons "below", so whatever is laid out after it has to leave room for an
// answer.
const TCasePlanWording SingleAdvocateExpertAuthority{
    "single-advocate form, D. Expert Fees, below the boxes",
    "If any of the experts do not meet the standards please provide a copy of an authority from the LAA "
    "permitting their instruction, or give below your reasons for instructing them."};
const TCasePlanWording SingleAdvocateJointInstruction{
    "single-advocate form, joint-instruction table, above the heading row",
    "Where there is a joint instruction of an expert please list all other parties to the proceedings who "
    "share the expert's costs, with their solicitors, their certificate references and the share of the "
    "costs each bears."};
// Two nested groups: the inner one underlines the question alone, the outer one keeps the whole
// note in italics and closes only in the last piece. Dropping or replacing that piece would leave
// the group open and the italics would spread. By the rule it states, two additional interim
// hearings raise the agreed costs by twice the event fee.
const TCasePlanWording SingleAdvocateEventsChange{
    "single-advocate form, I. Costs Summary, the note below the summary",
    "{\\i{\\ul What happens if the number of agreed events changes?} \\line\\line "
    "This case plan is agreed on the basis of the listing of the case as currently known. "
    "Each additional interim hearing increases the agreed costs by the number of such hearings multiplied by "
    "the event fee; where a main hearing runs under or over its listing, the agreed price is adjusted by the "
    "refresher rate, the preparation for the hearing being front-loaded. "
    "Further guidance is given in the VHCC Care Case Fee Scheme Information Pack.}"};
// The events case plans (two counsel).

const TCasePlanWording EventsFooterNotice{
    "page footer, after the form's name",
    "Costs program layout"};

const TCasePlanWording EventsDisbursementsNote{
    "section G, note under the tables",
    "Please submit disbursement vouchers and counsel's fee notes when billing. Give each expert's estimated fee "
    "with the hours and the hourly rate agreed, and say where the fee is shared with other parties. Any "
    "expert's rate above the agreed hourly rate needs the prior authority of the Special Cases Unit."};

// Gives the same place as the note before it, so the place text doesn't identify a constant by
// itself. The wording differs in asking for all vouchers and in not naming who gives prior
// authority; a change to the shared rules on expert fees concerns both.
const TCasePlanWording TwoCounselDisbursementsNote{
    "section G, note under the tables",
    "Please submit all disbursement vouchers and counsel's fee notes when billing. Give each expert's estimated "
    "fee with the hours and the hourly rate agreed, and say where the fee is shared with other parties. Any "
    "expert's rate above the agreed hourly rate needs prior authority."};

// Here the event fee counts for each advocate attending, unlike the single-advocate note, which
// multiplies by hearings only. Two further hearings with two advocates at each add four event
// fees.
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

// The paragraph mark stands in a piece of its own, and its trailing space ends the control word.
// Without that space the word would run into "Send" and be read as a different, unknown control
// word, losing the break and the first word of the sentence.
const TCasePlanWording EventsAnswerBilling{
    "notes on completion, third answer",
    "The case plan becomes the schedule to the CLAIM1. Complete the CLAIM1 pages that give the case details and "
    "the totals claimed, and attach this plan with every event marked as it actually occurred."
    "\\par "
    "Send the claim, the plan, the disbursement vouchers and counsel's fee notes to your contract manager."};

// The quotation marks are RTF Unicode escapes, each followed by a question mark that older readers
// print instead. By default a reader skips one character after the escape, so without the question
// mark the first would swallow the T of "Team". The doubled backslash matters too: a single one
// would make the compiler read a universal character name and put in another character.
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

// Says much the same as the single-advocate note on changed events but has no italic or underline
// groups, so its look comes from the text around it.
const TCasePlanWording VHCCEventsChangeNote{
    "section J, the note under the confirmation",
    "What happens if the number of agreed events changes? \\line\\line A case plan is agreed on the basis of the "
    "current known listing. If further interim hearings are listed, the agreed costs rise by their number times "
    "the event fee. If the main hearing runs for fewer or more days than agreed, the agreed price is adjusted by "
    "the refresher rate for each day under or over. See the Events Model Information Pack."};
// The declaration covers two cases: it always certifies the claim, and speaks of the client's copy
// only where the client has a financial interest. The 21 days and the written confirmation are
// alternatives, so either one is enough.
const TCasePlanWording CCFSCertification{
    "section J, certification",
    "I certify, on behalf of the payee, that the information provided is correct. The work claimed has not been, "
    "and will not be, the subject of any other claim to the Legal Aid Agency. Where the costs are to be assessed by "
    "the Legal Aid Agency and the legally aided client has a financial interest in the assessment, I certify that a "
    "copy of the bill has been given to the client with an explanation of their rights, and that either 21 days "
    "have passed since or the client has confirmed in writing (copy attached) that they will make no "
    "representations on the bill."};
const TCasePlanWording CCFSAuthorisedLitigator{
    "section J, note under the signature",
    "(Authorised Litigator.  The solicitor or litigator instructed must have a valid practising certificate. The "
    "Legal Aid Agency will not pay for any work done while the litigator has no valid practising certificate.)"};

// The single-advocate form's final payment claim.
const TCasePlanWording SingleAdvocateOutcomeCodes{
    "single-advocate form, J, above the outcome questions (the checklist's address follows)",
    "\\fs24 When answering the following questions, please use the relevant codes referred to in the Certificate "
    "Outcomes Checklist. The checklist is available on the Legal Aid Agency's website: "};
// Plain text meant to follow the instruction above, which ends in a colon and a space, so no
// leading space is needed here. The font size set there is outside any group and so still holds
// for this text if both are written in the same group.
const TCasePlanWording SingleAdvocateOutcomesChecklistAddress{
    "single-advocate form, J, the end of the instruction above the outcome questions: the checklist's web "
    "address, to be confirmed",
    "www.gov.uk/government/organisations/legal-aid-agency"};
// Close to the section J certification above but worded differently throughout; a change in what
// the payee certifies has to be weighed for both texts.
const TCasePlanWording SingleAdvocateCertification{
    "single-advocate form, J, below the heading Certification",
    "I certify, on behalf of the payee, that the information provided is correct. The work claimed is not, and "
    "will not be, the subject of any other claim for remuneration from the Legal Aid Agency. Where the Legal Aid "
    "Agency assesses the costs and the client has a financial interest in them, I certify that the client has been "
    "given a copy of the bill with an explanation of their rights, and that either 21 days have passed or the "
    "client has confirmed in writing (copy attached) that no representations will be made."};
// Opens with a font size in half-points, so 20 gives 10 point. It isn't enclosed in braces and
// therefore lasts to the end of the surrounding group; text added after it there would be 10 point
// too.
const TCasePlanWording SingleAdvocateAuthorisedLitigator{
    "single-advocate form, J, below the signature",
    "\\fs20 (Authorised Litigator.  The solicitor or litigator instructed must have a valid practising certificate. "
    "The Legal Aid Agency will not pay for any work done while the litigator held no valid practising "
    "certificate.)"};

} // namespace kr::caseplanwording
