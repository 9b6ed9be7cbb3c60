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
const TCasePlanWording CCFSLeadingIntroduction{
    "title block, introduction row (leading counsel form)",
    "This is the template for high cost family cases proceeding under the High Cost Care Case Fee Scheme "
    "involving {\\b Leading/ 2 counsel}. Please complete it as set out in the \"CCFS Information Pack - 2 Counsel "
    "(external or in-house)\" available from the website."};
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
const TCasePlanWording SingleAdvocateExpertStandards{
    "single-advocate form, D. Expert Fees, the question",
    "If these are family proceedings involving a dispute about children, are you satisfied that the experts "
    "used meet the standards required of experts in family proceedings?"};
const TCasePlanWording SingleAdvocateExpertAuthority{
    "single-advocate form, D. Expert Fees, below the boxes",
    "If any of the experts do not meet the standards please provide a copy of an authority from the LAA "
    "permitting their instruction, or give below your reasons for instructing them."};
const TCasePlanWording SingleAdvocateJointInstruction{
    "single-advocate form, joint-instruction table, above the heading row",
    "Where there is a joint instruction of an expert please list all other parties to the proceedings who "
    "share the expert's costs, with their solicitors, their certificate references and the share of the "
    "costs each bears."};
const TCasePlanWording SingleAdvocateEventsChange{
    "single-advocate form, I. Costs Summary, the note below the summary",
    "{\\i{\\ul What happens if the number of agreed events changes?} \\line\\line "
    "This case plan is agreed on the basis of the listing of the case as currently known. "
    "Each additional interim hearing increases the agreed costs by the number of such hearings multiplied by "
    "the event fee; where a main hearing runs under or over its listing, the agreed price is adjusted by the "
    "refresher rate, the preparation for the hearing being front-loaded. "
    "Further guidance is given in the VHCC Care Case Fee Scheme Information Pack.}"};

} // namespace kr::caseplanwording
