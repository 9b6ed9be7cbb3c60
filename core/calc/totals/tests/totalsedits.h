// What the totals tests that follow edits share: a hub whose totals thread
// follows every change, the side-by-side comparison of an edited result
// with a walk from scratch, and random edits of every kind over a bill.
#pragma once

#include "core/calc/totals/calctotals.h"
#include "core/calc/totals/calcthread.h"
#include "core/calc/totals/tests/totalsfixture.h"
#include "core/calc/totals/totalshub.h"
#include "core/framework/ui.h"
#include "core/work/costs.h"
#include "core/work/partywork.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace kr::test {

// The hub as the application's answers it for the totals: every change
// reaches the totals thread.
class TotalsFollowingHub : public TUIService
{
public:
    // Installing in the constructor makes this hub the service for as long as it lives. It keeps
    // the one it displaced, so hubs that overlap must go in the reverse order of their making, or
    // a destroyed one would be put back.
    TotalsFollowingHub() { FPrevious = InstallUIService(this); }
    ~TotalsFollowingHub() override
    {
        // Closed while this hub is still the installed service, so that calls Close may set off
        // through the service still arrive here.
        Totals.Close();
        InstallUIService(FPrevious);
    }
    void ChangeData() override
    {
        TUIService::ChangeData();
        Totals.ChangeData();
    }
    void StopCalcThread(bool DontRestart) override { Totals.StopCalcThread(DontRestart); }
    void StopCalcThreadFor(TkrObj* Changed) override { Totals.StopCalcThreadFor(Changed); }
    void UpdateTotals(bool Full) override { Totals.UpdateTotals(Full); }

    // Public, so that a test can reach the totals directly as well as through the service.
    TTotalsHub Totals;

private:
    TUIService* FPrevious = nullptr;
};

// Flattens the totals into two arrays that compare with one ==: 24 net and VAT amounts, then the
// 12 billed ones, and the two times apart. A figure not listed is not compared. Adding one means
// raising 36; if one is taken out and 36 stays, the array is quietly filled up with a zero.
inline std::pair<std::array<Currency, 36>, std::array<int64_t, 2>> Figures(const TTotals& T)
{
    return {{T.ProfitIPNet,          T.ProfitIPVAT,       T.LumpSumIPNet,         T.LumpSumIPVAT,     T.CounselIPNet,
            T.CounselIPVAT,         T.DisbsIPNet,        T.DisbsIPVAT,           T.SuccessFeeNet,    T.SuccessFeeVAT,
            T.CounselSuccessFeeNet, T.CounselSuccessFeeVAT, T.ProfitCoreCLSNet,  T.ProfitCoreCLSVAT, T.ProfitAdvCLSNet,
            T.ProfitAdvCLSVAT,      T.EnhancementCLSNet, T.EnhancementCLSVAT,    T.LumpSumCLSNet,    T.LumpSumCLSVAT,
            T.CounselCLSNet,        T.CounselCLSVAT,     T.DisbsCLSNet,          T.DisbsCLSVAT,
            // as the bill prints them
            T.BilledProfitIP, T.BilledProfitIPVAT, T.BilledProfitCLS, T.BilledProfitCLSVAT,
            T.BilledCounselAttsIPNet, T.BilledCounselAttsIPVAT, T.BilledCounselAttsCLSNet, T.BilledCounselAttsCLSVAT,
            T.BilledSuccessFeeNet, T.BilledSuccessFeeVAT, T.BilledNet(), T.BilledVAT()},
            {T.TimeIP, T.TimeCLS}};
}

// A section is added to empty totals, so that Figures serves for it too.
inline TTotals SectionTotals(const TCalcSection& S)
{
    TTotals T;
    T.Add(S);
    return T;
}

// Every section, part, success fee, bill and the file, side by side.
inline void ExpectSameTotals(const TCalcGroup& Edited, const TCalcGroup& Fresh, const std::string& After)
{
    SCOPED_TRACE(After);
    // The sizes are asserted, not merely expected, because the loops below index Edited by Fresh's
    // counts. A mismatch returns from this function only; the calling test runs on unless it
    // checks for a fatal failure.
    ASSERT_EQ(Edited.Bills().size(), Fresh.Bills().size());
    EXPECT_EQ(Figures(Edited.Totals()), Figures(Fresh.Totals()));
    for (size_t b = 0; b < Fresh.Bills().size(); ++b) {
        const TBillCalc& E = *Edited.Bills()[b];
        const TBillCalc& F = *Fresh.Bills()[b];
        EXPECT_EQ(Figures(E.Totals), Figures(F.Totals));
        ASSERT_EQ(E.Parts.size(), F.Parts.size());
        for (size_t p = 0; p < F.Parts.size(); ++p) {
            const TPartCalc& EP = *E.Parts[p];
            const TPartCalc& FP = *F.Parts[p];
            EXPECT_EQ(EP.SuccessFee, FP.SuccessFee);
            EXPECT_EQ(Figures(EP.Totals), Figures(FP.Totals)) << "part " << p;
            ASSERT_EQ(EP.Steps.size(), FP.Steps.size());
            for (size_t s = 0; s < FP.Steps.size(); ++s)
                EXPECT_EQ(Figures(SectionTotals(*EP.Steps[s])), Figures(SectionTotals(*FP.Steps[s])))
                    << "part " << p << " step " << s;
            ASSERT_EQ(EP.Parties.size(), FP.Parties.size());
            for (size_t s = 0; s < FP.Parties.size(); ++s)
                EXPECT_EQ(Figures(SectionTotals(*EP.Parties[s])), Figures(SectionTotals(*FP.Parties[s])))
                    << "part " << p << " party " << s;
            EXPECT_EQ(Figures(SectionTotals(EP.Work)), Figures(SectionTotals(FP.Work))) << "part " << p;
            EXPECT_EQ(Figures(SectionTotals(EP.Costs)), Figures(SectionTotals(FP.Costs))) << "part " << p;
        }
        ASSERT_EQ(E.SuccessFees.size(), F.SuccessFees.size());
        for (size_t k = 0; k < F.SuccessFees.size(); ++k) {
            EXPECT_EQ(E.SuccessFees[k]->Fee, F.SuccessFees[k]->Fee);
            EXPECT_EQ(E.SuccessFees[k]->VAT, F.SuccessFees[k]->VAT);
        }
        ASSERT_EQ(E.CounselSuccessFees.size(), F.CounselSuccessFees.size());
        for (size_t k = 0; k < F.CounselSuccessFees.size(); ++k) {
            const TCounselSuccessFeeTotal& EL = E.CounselSuccessFees[k];
            const TCounselSuccessFeeTotal& FL = F.CounselSuccessFees[k];
            // Whose line it is comes before its money: when lines are missing or in another order,
            // this check fails and shows that the amounts below belong to different lines.
            EXPECT_EQ(std::make_tuple(EL.CounselAssignment, EL.PartIndex),
                      std::make_tuple(FL.CounselAssignment, FL.PartIndex))
                << "counsel's success-fee line " << k;
            EXPECT_EQ(std::make_tuple(EL.Base, EL.Fee, EL.VAT), std::make_tuple(FL.Base, FL.Fee, FL.VAT))
                << "counsel's success-fee line " << k;
        }
    }
}

// ekKindCount stays last: it is the number of kinds and the size of EditNames, not an edit.
enum TEditKind { ekTime, ekRate, ekVAT, ekExclusion, ekEnhancement, ekCategory, ekRecoverability, ekDisbursement,
                 ekMove, ekDelete, ekKindCount };

// Indexed by TEditKind, so the order must follow the enum. A name left off the end would compile
// and leave a null pointer.
inline const char* const EditNames[ekKindCount] = {"time",           "rate",         "VAT",  "exclusion", "enhancement",
                                            "category",       "recoverability", "disbursement", "move", "delete"};

// Random edits of a bill's work: Collect finds the bill's work lists (again
// after anything that replaced them), Edit makes one edit of a kind.
class RandomEdits
{
public:
    // Two parts of four steps, a party's work, documents and costs each, six
    // attendances and a fee of the leader's in every list and three
    // disbursements in every disbursement list. The bill has the fixture's
    // people and one part; the leader takes a success fee, its VAT at each
    // part's rate, so that an edit of a part's VAT or of counsel's fees
    // moves the fee's lines.
    static void Fill(TBill& Bill)
    {
        static_cast<TCounsel*>(Bill.Counsel()->ItemAt(CALeader))->SetSuccessFeePercentage(Money("50"));
        Bill.PartyList()->Add(nullptr, -1);
        // The second part is needed by more than the figures: the VAT edit picks part 0 or 1
        // without looking at the count.
        auto* Second = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        Second->VAT()->SetEnabled(true);
        Second->VAT()->SetAmount(Money("20"));
        for (int p = 0; p < Bill.Parts()->Count(); ++p) {
            auto* Part = static_cast<TPart*>(Bill.Parts()->ItemAt(p));
            for (int s = 0; s < 4; ++s)
                Part->ProceduralSteps()->Add(nullptr, -1);
        }
        // Used only to gather the lists. Nothing here draws from its generator, so the filled bill
        // is the same every time.
        RandomEdits Found;
        Found.Collect(Bill);
        // The six alternate between WAIP and WACLS with times of 6 to 36. The 50 falls on i = 0
        // and i = 3, so each of the two gets one.
        for (TAttendanceList* L : Found.Lists)
            for (int i = 0; i < 6; ++i)
                TotalsBill::AddWork(*L, i % 2 ? WACLS : WAIP, 6 * (i + 1), i % 3 ? 100 : 50);
        for (TAttendanceList* L : Found.Lists)
            TotalsBill::AddWork(*L, CALeader, 0, 100, "250.15", true);
        for (TDisbursementList* L : Found.Disbursements)
            for (int i = 0; i < 3; ++i)
                TotalsBill::AddDisb(*L, "100", "20", 100, i == 2);
    }

    // Can be called again, as it clears what it held. The order of the lists matters: edits pick
    // by index, so another order turns the same draws into other edits.
    void Collect(TBill& Bill)
    {
        FBill = &Bill;
        Lists.clear();
        Disbursements.clear();
        for (int p = 0; p < Bill.Parts()->Count(); ++p) {
            auto* Part = static_cast<TPart*>(Bill.Parts()->ItemAt(p));
            for (int s = 0; s < Part->ProceduralSteps()->Count(); ++s)
                Lists.push_back(static_cast<TProceduralStep*>(Part->ProceduralSteps()->ItemAt(s))->Attendances());
            // Only the first party's work is taken, and without a check, so each part must have
            // one by now.
            Lists.push_back(static_cast<TPartyWork*>(Part->PartyWork()->ItemAt(0))->Attendances());
            Lists.push_back(Part->Documents());
            Lists.push_back(Part->Costs()->Attendances());
            Disbursements.push_back(Part->MiscDisbs());
            Disbursements.push_back(Part->Costs()->Disbursements());
        }
    }

    // Draws a list first and then an entry, so an entry in a short list comes up more often. Empty
    // lists are drawn again; Collect must have run and at least one attendance must exist, or this
    // cannot finish.
    TAttendance* AnyAttendance()
    {
        for (;;) {
            TAttendanceList* L = Lists[Random() % Lists.size()];
            if (L->Count() > 0)
                return L->Attendance(int(Random() % unsigned(L->Count())));
        }
    }

    void Edit(TEditKind Kind)
    {
        switch (Kind) {
        case ekTime: {
            TAttendance* A = AnyAttendance();
            // Always a different time, and between 1 and 659: 36 becomes 37 to 96, while 620 wraps
            // to 20 and becomes 21 to 80.
            A->SetTime(A->Time() % 600 + 1 + int32_t(Random() % 60));
            break;
        }
        case ekRate:
            // May set the rate already in force; the totals must then simply stay as they are.
            TotalsBill::SetRate(*static_cast<TPart*>(FBill->Parts()->ItemAt(0)), int(Random() % 2),
                                Random() % 2 ? "150" : "210.5");
            break;
        case ekVAT: {
            TVAT* V = static_cast<TPart*>(FBill->Parts()->ItemAt(int(Random() % 2)))->VAT();
            V->SetEnabled(!V->Enabled());
            break;
        }
        case ekExclusion: {
            TAttendance* A = AnyAttendance();
            A->SetExcluded(!A->Excluded());
            break;
        }
        case ekEnhancement:
            AnyAttendance()->SetEnhStr(Random() % 2 ? "12.5" : "40");
            break;
        case ekCategory: {
            TAttendance* A = AnyAttendance();
            // Anything that is not WAIP becomes WAIP, the leader's fees included. They never turn
            // back, so a long run has fewer and fewer of them.
            A->SetWorkAssignmentIndex(A->WorkAssignmentIndex() == WAIP ? WACLS : WAIP);
            break;
        }
        case ekRecoverability:
            AnyAttendance()->SetRecoverability(int32_t(Random() % 3) * 50);
            break;
        case ekDisbursement: {
            // Unlike AnyAttendance this does not draw again: an empty list means no edit. The
            // amount is a whole 0 to 899.
            TDisbursementList* L = Disbursements[Random() % Disbursements.size()];
            if (L->Count() > 0)
                L->Disbursement(int(Random() % unsigned(L->Count())))->SetAmount(Money("1") * int64_t(Random() % 900));
            break;
        }
        case ekMove: {
            TAttendance* A = AnyAttendance();
            auto* From = static_cast<TAttendanceList*>(A->Parent());
            TAttendanceList* To = Lists[Random() % Lists.size()];
            if (To == From)
                break;
            // Taken out with false, which must leave the object alive, since the same pointer goes
            // into To next. The new list may belong to the other part, with its own VAT.
            From->Delete(A, false);
            To->Add(A, -1);
            break;
        }
        case ekDelete: {
            // Each deletion is made up by a new attendance, perhaps in another list. Lists can run
            // empty, but the bill's number of attendances holds, so AnyAttendance always has one
            // to find.
            TAttendance* A = AnyAttendance();
            static_cast<TAttendanceList*>(A->Parent())->Delete(A, true);
            TotalsBill::AddWork(*Lists[Random() % Lists.size()], WAIP, 30);
            break;
        }
        case ekKindCount:
            break;
        }
    }

    // Borrowed from the bill, which owns the lists; stale once the bill replaces them, until
    // Collect runs again.
    std::vector<TAttendanceList*> Lists;
    std::vector<TDisbursementList*> Disbursements;
    // A fixed seed, so that a failing run can be repeated. The state carries on from edit to edit:
    // one draw more or less in any kind changes every edit after it.
    std::mt19937 Random{20261217};

private:
    // Null until Collect; the rate and VAT edits go through it.
    TBill* FBill = nullptr;
};

} // namespace kr::test
