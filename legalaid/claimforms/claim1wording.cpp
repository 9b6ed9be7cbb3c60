// Wording to be checked against the published form: see claim1wording.h.
#include "legalaid/claimforms/claim1wording.h"

namespace kr::claimwording {

const TClaimWording CopyrightNotice{"page 1, page line", "\\'a9 Crown copyright."};
const TClaimWording CopyrightNoticeNoStop{"version 18 page 10, page line", "\\'a9 Crown copyright"};

// The compiler joins neighbouring literals with nothing between them, so each piece but the last
// ends in its own space. Without it two words would run together in the cell.
const TClaimWording OutcomesChecklist{
    "page 2, row 13", "The checklist is published with the claim forms on the Legal Aid Agency's pages of the "
                      "government's website."};

// The statutory charge sentence, from "Where property" to "CIVADMIN 1.", is repeated word for word
// in PropertyRecovered, and the two are separate strings to be kept in step.
const TClaimWording Recoveries{
    "page 2, row 31",
    "If any of the above were awarded you must also complete pages 9 and 10. Where property has been recovered or "
    "preserved and no decision on the statutory charge has yet been made, please also send a completed form "
    "CIVADMIN 1."};

const TClaimWording EnhancedRate{
    "page 3, row 8",
    "If you are seeking an enhanced rate or uplift, state percentage sought and give full reasons for the claim. "
    "Members of the Resolution Accredited Specialist Scheme, the Law Society's Children Law Accreditation Scheme "
    "or the Family Law Advanced Accreditation Scheme must also sign the declaration below."};

const TClaimWording CounselPayments{
    "counsel's fees, row 4",
    "Please provide details of payments made to counsel. These details allow a check that all of counsel's fees "
    "have been paid. For claims assessed by the court a summary of the amount paid to each counsel is enough where "
    "the payments are clear from the assessed bill."};

// The backslashes before the quotation marks belong to C++ and are gone from the string, so RTF
// sees plain quotes.
const TClaimWording TotalCostsNote{
    "schedule of time, note",
    "For total costs extract the figures of the \"Claim\" column for attendance, preparation of documents, "
    "hearing, travel and waiting into the \"Total Costs\" boxes above, and check that their total matches box A."};

const TClaimWording ExpertStandards{
    "expert invoices, row 6",
    "If any of the experts do not meet the standards, please provide a copy of the Legal Aid Agency's permission "
    "to incur the expert's costs or, failing that, the reasons why the expert was instructed and why an expert who "
    "meets the standards was not."};

// The percent sign is ordinary text here, so the passage must not be handed to a printf-style
// function as its format.
const TClaimWording JointInstruction{
    "joint experts, row 2",
    "Where there is a joint instruction of an expert, please list all other parties to the proceedings with the "
    "apportioned percentage share of the expert's costs; a party without a share is listed with 0%."};

const TClaimWording CostDetails{
    "page 8, row 2",
    "Complete page in full for Costs Claims to be assessed by the LAA: where the costs were assessed by the court, "
    "complete only Your Claim and VAT, Counsel's Claim and the Certification."};

const TClaimWording Checklist{
    "page 8, row 25",
    "Please ensure you have provided all necessary documentation as detailed in our published claim checklists. "
    "Your file is needed only where those checklists say so."};

const TClaimWording CertifyCorrect{
    "page 8, row 28",
    "I certify, on behalf of the payee, that the information provided is correct. The work claimed is not, and "
    "will not be, the subject of any other claim to the Legal Aid Agency."};

const TClaimWording CertifyAgencyAssessed{
    "page 8, row 29",
    "If costs are to be assessed by the Legal Aid Agency I certify that a client with a financial interest in the "
    "assessment has had a copy of the bill and an explanation of their rights, and that 21 days have passed or the "
    "client has confirmed in writing that they will make no representations."};

// Counterpart of CertifyAgencyAssessed. Both open with their own condition, so each still reads
// correctly when the two stand in neighbouring rows.
const TClaimWording CertifyCourtAssessed{
    "page 8, row 30",
    "If costs were assessed by the court I certify that the client has had a copy of the bill with an explanation "
    "of their financial interest in the assessment and has made no request to be told of the assessment "
    "appointment."};

// RTF counts font size in half-points, so \fs20 is 10 point. The space after it ends the control
// word and does not print. There are no braces round the passage, so the size stays in force until
// the enclosing group closes or another size is set.
const TClaimWording AuthorisedLitigator{
    "page 8, row 32",
    "\\fs20 (Authorised Litigator.  The solicitor or litigator instructed must have a valid practising "
    "certificate; the Legal Aid Agency pays for no work done while the litigator has none.)"};

const TClaimWording PropertyRecovered{
    "CLAIM 1A page 2, row 24",
    "Where property has been recovered or preserved and no decision on the statutory charge has yet been made, "
    "please also send a completed form CIVADMIN 1."};

// \par starts a new paragraph before "claimed.", and the space after it is swallowed as the end of
// the control word, so the new line has no leading blank.
const TClaimWording Claim1AAspects{
    "CLAIM 1A page 3, row 4",
    "If there is more than one private law aspect on the certificate which is subject to a fixed fee (for example "
    "children and finance), please complete page 3 onwards for each aspect\\par claimed."};

// The braces confine \b to the words "relevant advocacy claim." and must stay balanced: a lost
// closing brace would carry the bold on and upset the groups of the surrounding document.
const TClaimWording Claim1AClosing{
    "CLAIM 1A page 4, row 47",
    "(Complete Section 3 with details of any counsel's fees and disbursements, and Sections 4 or 5 for any "
    "{\\b relevant advocacy claim.} Where the solicitor's advocacy claim does not fall within FAS and Section 5 "
    "is completed, your file of papers must be submitted with this form.)"};

} // namespace kr::claimwording
