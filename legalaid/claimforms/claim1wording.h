// The long passages of the claim forms that the program writes in its own
// words: instructions, notes, certifications and the publisher's notice.
//
// Wording to be checked against the published form. Each passage opens
// with the words the form is known to use and says what the form asks for;
// before the forms are relied on, every entry here is to be compared with
// the authority's published edition and corrected where it differs. The
// texts are RTF as the cells take them.
#pragma once

namespace kr::claimwording {

struct TClaimWording
{
    const char* Where; // the form's page and row
    const char* Rtf;
};

// Page 1 and the last page of version 18: the publisher's notice, with and
// without its full stop.
extern const TClaimWording CopyrightNotice;
extern const TClaimWording CopyrightNoticeNoStop;
// Page 2, row 13: where the outcomes checklist is published.
extern const TClaimWording OutcomesChecklist;
// Page 2, row 31: the recoveries paragraph.
extern const TClaimWording Recoveries;
// Page 3, row 8: the enhanced-rate instruction.
extern const TClaimWording EnhancedRate;
// Counsel's fees section, row 4: the payments instruction.
extern const TClaimWording CounselPayments;
// Schedule of time, the note under the totals.
extern const TClaimWording TotalCostsNote;
// Expert invoices, row 6, and joint experts, row 2.
extern const TClaimWording ExpertStandards;
extern const TClaimWording JointInstruction;
// Page 8: rows 2, 25, 28, 29, 30 and 32.
extern const TClaimWording CostDetails;
extern const TClaimWording Checklist;
extern const TClaimWording CertifyCorrect;
extern const TClaimWording CertifyAgencyAssessed;
extern const TClaimWording CertifyCourtAssessed;
extern const TClaimWording AuthorisedLitigator;

// CLAIM 1A: page 2, row 24, after its first sentence (property recovered
// or preserved); page 3, row 4 (more than one private-law aspect; bold from
// the cell); page 4, row 47 (the closing instruction).
extern const TClaimWording PropertyRecovered;
extern const TClaimWording Claim1AAspects;
extern const TClaimWording Claim1AClosing;

} // namespace kr::claimwording
