/*
 * Warns about, or refuses, features of a bill that a CCMS claim does not carry as recorded, in two
 * passes around the step that adds the bill's work to the claim. The first pass reads the bill's
 * parts and the claim's settings; the second also reads the schedules, so the caller runs it after
 * the work has been added. Within a pass the checks run in a fixed order and the first failure
 * ends it, so nothing further is asked after a No. A question appears only when its condition
 * holds.
 */
#include "legalaid/export/ccmsexportchecks.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/framework/prompt.h"
#include "core/work/costs.h"
#include "export/engine/currentexportcase.h"
#include "legalaid/ccmsschedules.h"
#include "legalaid/claim1.h"

#include <vector>

namespace {

// An answer other than Yes counts as a refusal. Callers put this after their condition with &&, so
// the prompt opens only when the condition is true.
bool Proceed(const QString& Text)
{
    return Prompt().Ask(Text, TPromptKind::Confirmation, {TPromptAnswer::Yes, TPromptAnswer::No}, TPromptAnswer::Yes)
        == TPromptAnswer::Yes;
}

const QString TwoBreaks = QStringLiteral("\r\n\r\n");

// Some part that is not excluded has no enabled fee covering it, while
// another carries one: a fee covers its own part and, with a start, every
// part from the start to its own.
bool CDFeeOnSomePartsOnly(TBill& Bill)
{
    TkrList* Parts = Bill.Parts();
    const int Count = Parts->Count();
    // Indexed by position in the whole part list, excluded parts included, because PartStart is a
    // position in that same list.
    std::vector<bool> Covered(size_t(Count), false);
    bool AnyFee = false;
    for (int I = 0; I < Count; ++I) {
        auto* P = dynamic_cast<TPart*>(Parts->GetItem(I));
        // A fee on an excluded part is ignored, even if its start reaches back over parts that are
        // exported.
        TCDFee* Fee = P && !P->Excluded() && P->Costs() ? P->Costs()->CDFee() : nullptr;
        if (!Fee || !Fee->Enabled())
            continue;
        AnyFee = true;
        // A start of -1 means the fee's own part alone, and a lower value is raised to 0 to keep
        // the index in range. A fee on index 3 with start 1 marks indexes 1, 2 and 3.
        const int From = Fee->PartStart() == -1 ? I : std::max(0, Fee->PartStart());
        for (int J = From; J <= I; ++J)
            Covered[size_t(J)] = true;
    }
    // Without this return, a bill with no fee would be reported, as none of its parts is covered.
    if (!AnyFee)
        return false;
    // With three parts and a fee on index 2 starting at 1, index 0 is uncovered and the result is
    // true; if index 0 is excluded, it is false.
    for (int I = 0; I < Count; ++I)
        if (auto* P = dynamic_cast<TPart*>(Parts->GetItem(I)); P && !P->Excluded() && !Covered[size_t(I)])
            return true;
    return false;
}

} // namespace

bool kr::CCMSQuestionsBeforeFeed(TBill& Bill, TClaim1& Claim)
{
    if (CDFeeOnSomePartsOnly(Bill)
        && !Proceed(QStringLiteral(
            "The program has detected that you are exporting a CCMS claim with a costs draftsman fee which is "
            "calculated on only some of the parts being exported. As CCMS files do not have separate parts any Costs "
            "Draftsman's fee will be calculated on all the profit costs. Do you want to continue?")))
        return false;
    if (Claim.ASsessedCosts() && !Claim.AssDisbsAuto()
        && !Proceed(QStringLiteral("The program has detected that you are exporting a CCMS claim for assessed costs "
                                   "but the disbursements are not set to be calculated automatically from the file. "
                                   "In order to get the figures at varying VAT rates as CCMS requires the program "
                                   "will calculate the disbursement totals based on the value in the assessed "
                                   "columns of each disbursement. Please see the user guide for more information. ")
                    + TwoBreaks + QStringLiteral("Do you want to continue?")))
        return false;
    return true;
}

bool kr::CCMSChecksAfterFeed(TBill& Bill, TClaim1& Claim, TCCMSSchedules& Schedules)
{
    if (Bill.HasLACounselFees(true)
        && !Proceed(QStringLiteral("The program has detected that you are exporting a CCMS file and that you have "
                                   "Counsel fees recorded.  Counsel fees will not be included in the claim as Counsel "
                                   "generally make their own claims in CCMS matters.")
                    + TwoBreaks + QStringLiteral("Do you want to proceed?")))
        return false;
    if (!Claim.HCCCosts() && Bill.HasLumpSums()
        && !Proceed(QStringLiteral("The program has detected that you are exporting a CCMS file and that you have "
                                   "recorded lump sums.  The CCMS specification does not allow lump sums to be "
                                   "claimed (except in VHCC cases) so these will not be exported.")
                    + TwoBreaks + QStringLiteral("Do you want to proceed?")))
        return false;
    if (!ConfirmPrivateLawFixedFees(Claim, Schedules.HasChildren2010FixedFees(), Schedules.HasFinance2010FixedFees(),
                                    Schedules.HasDomesticAbuse2010FixedFees()))
        return false;
    // No question is put from here: the schedules' own result decides.
    if (!Schedules.ValidateAspectSettings())
        return false;
    if (Schedules.DisbsOnly() && !Claim.WantCostsFromAssessedGrid()
        && !Proceed(QStringLiteral("The program has detected that you are exporting a CCMS claim for disbursements "
                                   "only. At present, a claim that includes no profit costs may cause insufficient "
                                   "information to be generated for the claim to be accepted by CCMS. We would "
                                   "recommend that any disbursements claimed on their own are done so via the CCMS "
                                   "Public User Interface. ")
                    + TwoBreaks + QStringLiteral("Do you want to proceed?")))
        return false;
    return Schedules.ValidateCDFees();
}
