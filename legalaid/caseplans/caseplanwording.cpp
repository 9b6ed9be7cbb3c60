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

} // namespace kr::caseplanwording
