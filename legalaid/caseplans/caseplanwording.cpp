#include "legalaid/caseplans/caseplanwording.h"

namespace kr::caseplanwording {

const TCasePlanWording MakerNotice{
    "page footer, second paragraph",
    "Case plan prepared by the costs program in the staged layout; its figures are those of the bill it "
    "was prepared from."};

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
