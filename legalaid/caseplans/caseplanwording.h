// The passages of the case plans that the program writes in its own words.
//
// Wording to be checked against the published guidance. Each entry says
// where it stands in the plan; before the plans are relied on, every entry
// here is to be compared with the authority's current edition and
// corrected where it differs. The texts are RTF as the paragraphs take them.
#pragma once

namespace kr::caseplanwording {

struct TCasePlanWording
{
    const char* Where; // the plan's section and row
    const char* Rtf;
};

// The footer's middle paragraph: who made the plan's layout.
extern const TCasePlanWording MakerNotice;

// The care case fee scheme plans of 2019.
// The introduction row of the title block, of the junior counsel form and
// of the leading counsel form.
extern const TCasePlanWording CCFSJuniorIntroduction;
extern const TCasePlanWording CCFSLeadingIntroduction;
// The leading counsel form's heading of its counsel fees part.
extern const TCasePlanWording CCFSLeadingCounselFeesHeading;
// Section D's question on the standards for experts and its request for
// the reasons.
extern const TCasePlanWording CCFSExpertStandardsQuestion;
extern const TCasePlanWording CCFSExpertStandardsRequest;
// The single-advocate form: D's three paragraphs and I's note on changes
// of the agreed events.
extern const TCasePlanWording SingleAdvocateExpertStandards;
extern const TCasePlanWording SingleAdvocateExpertAuthority;
extern const TCasePlanWording SingleAdvocateJointInstruction;
extern const TCasePlanWording SingleAdvocateEventsChange;
// The events case plans (two counsel).
// The special cases unit plan's footer: the notice after the form's name.
extern const TCasePlanWording EventsFooterNotice;
// Section G's guidance note under the disbursements tables, of the special
// cases unit plan and of the two-counsel plan.
extern const TCasePlanWording EventsDisbursementsNote;
extern const TCasePlanWording TwoCounselDisbursementsNote;
// The three answers of the notes on completion (converted as text: line
// breaks and characters beyond ASCII become RTF).
extern const TCasePlanWording EventsAnswerEventsChange;
extern const TCasePlanWording EventsAnswerDisbursementsDetail;
extern const TCasePlanWording EventsAnswerBilling;
// The two-counsel plan's instruction under section F's heading.
extern const TCasePlanWording TwoCounselScheduleInstruction;

// The events case plans (one counsel and solicitor advocate).
// Section A's guidance on the pre-contract estimate.
extern const TCasePlanWording EventsPreContractGuidance;
// Section J's closing note on a change in the number of agreed events.
extern const TCasePlanWording VHCCEventsChangeNote;
// The care case fee scheme forms' billing form: the payee's certification
// and the note under the signature.
extern const TCasePlanWording CCFSCertification;
extern const TCasePlanWording CCFSAuthorisedLitigator;
// The single-advocate form's final payment claim: the instruction above
// the outcome questions and the web address that ends it, the payee's
// certification and the note on the authorised litigator.
extern const TCasePlanWording SingleAdvocateOutcomeCodes;
extern const TCasePlanWording SingleAdvocateOutcomesChecklistAddress;
extern const TCasePlanWording SingleAdvocateCertification;
extern const TCasePlanWording SingleAdvocateAuthorisedLitigator;

} // namespace kr::caseplanwording
