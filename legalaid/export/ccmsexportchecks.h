// The questions and checks of a CCMS claim export, before and after the
// bill's work is added to the claim. Each answers false when the export is
// to stop (a question answered No, or a check that failed with its own
// message).
#pragma once

class TBill;
class TClaim1;
class TCCMSSchedules;

namespace kr {

// A costs draftsman's fee that covers only some of the exported parts, and
// assessed costs whose disbursements are not worked out from the file.
bool CCMSQuestionsBeforeFeed(TBill& Bill, TClaim1& Claim);

// Counsel fees, lump sums, private-law fixed fees that disagree, the
// aspects' settings, a claim of disbursements only and a lump-sum costs
// draftsman's fee, in that order.
bool CCMSChecksAfterFeed(TBill& Bill, TClaim1& Claim, TCCMSSchedules& Schedules);

} // namespace kr
