/*
 * Fills a bill with made-up work computed from each item's index, with no clock or random source
 * involved. FillBigBill lays down categories, fee earners, parties, parts and steps first, because
 * the items that follow refer to them by index or pointer. MakeBigCaseFile wraps that in a new
 * file, and UseOneStepBigFile hands such a file to a TCurrent with all the work on one step.
 * DocumentBudgetCase expects a bill already filled, since it rewrites the descriptions of items it
 * finds there.
 */
#include "bench/support/bigbill.h"

#include "core/bill/bill.h"
#include "core/bill/budgetphase.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/model/category.h"
#include "core/model/party.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/partywork.h"

#include <QtCore/QString>

#include <algorithm>

namespace kr::bench {

namespace {

const char* const BigBillTexts[] = {
    "Attendance on client taking instructions",
    "Perusing and considering the defence",
    "Drafting witness statement of the claimant",
    "Telephone call to counsel's clerk",
    "Letter to the other side regarding disclosure",
    "Preparing the trial bundle",
};

// The index at the end keeps descriptions distinct although the texts repeat every six items: 8
// gives "Drafting witness statement of the claimant 8".
QString BigBillText(int64_t I)
{
    return QString::fromLatin1(BigBillTexts[I % std::size(BigBillTexts)]) + QLatin1Char(' ') + QString::number(I);
}

// FeeEarners must be at least 1, as it divides I. Times run from 6 to 125, and seven items in a
// row share a date, the dates starting again after 10,500 items.
TAttendance* BigBillAttendance(TAttendanceList& List, int64_t I, int FeeEarners)
{
    auto* Att = static_cast<TAttendance*>(List.Add(nullptr, -1));
    Att->SetDescription(BigBillText(I));
    Att->SetTime(static_cast<int32_t>(6 + I % 120));
    Att->SetWorkAssignmentIndex(static_cast<int32_t>(I % FeeEarners));
    // Days from 1 January 2021 onwards, a few items a day.
    Att->DateF()->SetDate(44197.0 + static_cast<double>(I / 7 % 1500));
    return Att;
}

} // namespace

void FillBigBill(TBill& Bill, int64_t Items, const BigBillShape& Shape)
{
    const int FeeEarners = std::max(1, Shape.FeeEarners);
    for (int c = 0; c < 3; ++c) {
        auto* Category = static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1));
        Category->SetDescription(QStringLiteral("Grade %1").arg(QChar(u'A' + c)));
    }
    for (int f = 0; f < FeeEarners; ++f) {
        auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(QStringLiteral("Fee Earner %1").arg(f + 1));
        // Matches the three categories added above; the fourth fee earner is back at index 0.
        FE->SetCategoryIndex(f % 3);
    }
    for (int p = 0; p < std::max(1, Shape.Parties); ++p) {
        auto* Party = static_cast<TParty*>(Bill.Parties()->Add(nullptr, -1));
        Party->SetDescription(QStringLiteral("Party %1").arg(p + 1));
    }
    std::vector<TPart*> Parts;
    for (int p = 0; p < std::max(1, Shape.Parts); ++p) {
        auto* Part = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        Part->SetDescription(QStringLiteral("Stage %1 of the claim").arg(p + 1));
        // Sets the rates a new part already holds and adds none: 250, 210, 170 pounds and so on by
        // index.
        for (int r = 0; r < Part->Rates()->Count(); ++r)
            static_cast<TRates*>(Part->Rates()->ItemAt(r))
                ->Preparation()
                ->SetAmount(Currency::FromPounds(250 - 40 * r));
        // At least one step per part, because the item loop takes Slot modulo the step count.
        for (int s = 0; s < std::max(1, Shape.StepsPerPart); ++s) {
            auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
            Step->SetDescription(QStringLiteral("Step %1").arg(s + 1));
        }
        if (Shape.BudgetPhases) {
            constexpr TPartWorkType WorkTypes[] = {pwtIncurred, pwtAnticipated, pwtVariation, pwtNonBudget};
            Part->Options()->SetPartWorkType(WorkTypes[p % 4]);
        }
        Parts.push_back(Part);
    }
    // The standard budget phases but the unassigned one.
    constexpr int32_t BudgetPhaseIDs[] = {20, 30, 50, 70, 80, 90, 100, 110, 120, 130};
    // The phase changes every seven items: 0 to 6 get 20, 7 to 13 get 30, and item 70 is back at
    // 20. Taking I % 10 instead would tie each phase to one Share, and so to one kind of work.
    const auto PhaseOf = [&](int64_t I) { return BudgetPhaseIDs[I / 7 % std::size(BudgetPhaseIDs)]; };

    for (int64_t I = 0; I < Items; ++I) {
        TPart* Part = Parts[static_cast<size_t>(I % static_cast<int64_t>(Parts.size()))];
        // Counts the items within one part, so that a part's steps are filled in turn. With four
        // parts of 20 steps, item 41 goes to part 1 with Slot 10 and Share 1, so to step 10.
        const int64_t Slot = I / static_cast<int64_t>(Parts.size());
        const int Share = static_cast<int>(I % 10);
        // By the default shares 0 to 4 go to steps, 5 to 7 to party work, and 8 and 9 to
        // disbursements. An item due to party work in a part that has none becomes a disbursement,
        // which also keeps the modulo below from dividing by zero.
        if (Share < Shape.StepShare) {
            auto* Step = static_cast<TProceduralStep*>(
                Part->ProceduralSteps()->ItemAt(static_cast<int>(Slot % Part->ProceduralSteps()->Count())));
            TAttendance* Att = BigBillAttendance(*Step->Attendances(), I, FeeEarners);
            if (Shape.BudgetPhases)
                Att->SetPhaseAndTask(PhaseOf(I), QString());
        } else if (Share < Shape.StepShare + Shape.PartyShare && Part->PartyWork()->Count() > 0) {
            auto* Work = static_cast<TPartyWork*>(
                Part->PartyWork()->ItemAt(static_cast<int>(Slot % Part->PartyWork()->Count())));
            TAttendance* Att = BigBillAttendance(*Work->Attendances(), I, FeeEarners);
            if (Shape.BudgetPhases)
                Att->SetPhaseAndTask(PhaseOf(I), QString());
        } else {
            auto* Disb = static_cast<TDisbursement*>(Part->MiscDisbs()->Add(nullptr, -1));
            Disb->SetDescription(BigBillText(I));
            Disb->SetAmount(Currency::FromPence(1000 + I % 50000));
            // A fifth of the amount, rounded down to the penny: item 3 costs 1003 pence and
            // carries 200.
            Disb->SetVAT(Currency::FromPence((1000 + I % 50000) / 5));
            if (Shape.BudgetPhases) {
                Disb->SetPhaseAndTask(PhaseOf(I), QString());
                // Items 9, 59, 109 and so on: one item in fifty, which by the default shares is
                // one disbursement in ten.
                Disb->SetCourtFees(I % 50 == 9);
            }
        }
    }
}

BigBillShape BudgetCaseShape()
{
    BigBillShape Shape;
    Shape.BudgetPhases = true;
    return Shape;
}

void DocumentBudgetCase(TBill& Bill)
{
    TkrDataList* Phases = Bill.CostsBudgetPhases();
    for (int i = 0; i < Phases->Count(); ++i) {
        TCBSupportingDocumentation* SD = static_cast<TCostsBudgetPhase*>(Phases->GetItem(i))->SupportingDocumentation();
        SD->SetEnabled(true);
        SD->SetDisbsEnabled(true);
        SD->SetProfitAmounts(true);
        SD->SetProfitGrouping(sdgTask);
        SD->SetProfitActivities(true);
        SD->SetDisbsGrouping(sdgTask);
    }
    // Braces and the backslash are RTF syntax, so these texts show whether a writer escapes them.
    // Only the first disbursement and the first attendance of the first step are renamed; a part
    // lacking either is passed over.
    for (int p = 0; p < Bill.Parts()->Count(); ++p) {
        auto* Part = static_cast<TPart*>(Bill.Parts()->ItemAt(p));
        if (Part->MiscDisbs()->Count() > 0)
            static_cast<TDisbursement*>(Part->MiscDisbs()->ItemAt(0))
                ->SetDescription(QStringLiteral("Copying the {trial} bundle \\ index %1").arg(p + 1));
        if (Part->ProceduralSteps()->Count() > 0) {
            TAttendanceList* Atts = static_cast<TProceduralStep*>(Part->ProceduralSteps()->ItemAt(0))->Attendances();
            if (Atts->Count() > 0)
                static_cast<TAttendance*>(Atts->ItemAt(0))
                    ->SetDescription(QStringLiteral("Call on {costs} budget \\ phases %1").arg(p + 1));
        }
    }
}

std::unique_ptr<TFile> MakeBigCaseFile(int64_t Items, const BigBillShape& Shape)
{
    auto File = std::make_unique<TFile>();
    // Relies on a new TFile already holding a bill at index 0.
    FillBigBill(*static_cast<TBill*>(File->Bills()->ItemAt(0)), Items, Shape);
    return File;
}

TProceduralStep* UseOneStepBigFile(TCurrent& Cur, int64_t Items)
{
    BigBillShape Shape;
    Shape.Parts = 1;
    Shape.StepsPerPart = 1;
    // Share is at most 9, so a StepShare of 10 sends all the items to the step and none to
    // disbursements.
    Shape.StepShare = 10;
    Shape.PartyShare = 0;
    Cur.SetMyFile(MakeBigCaseFile(Items, Shape));
    // Fetched after SetMyFile, so that this is the new file's bill; the step returned belongs to
    // that file and must not be used once it is replaced.
    TBill* Bill = Cur.Bill();
    auto* Part = static_cast<TPart*>(Bill->Parts()->GetItem(0));
    Bill->Parts()->SetCurrentItemIndex(0);
    Cur.SetPart(Part);
    Part->ProceduralSteps()->SetCurrentItemIndex(0);
    return static_cast<TProceduralStep*>(Part->ProceduralSteps()->GetItem(0));
}

} // namespace kr::bench
