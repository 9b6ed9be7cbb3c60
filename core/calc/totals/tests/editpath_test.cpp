// Totals that follow an edit: after each of many random edits the result
// the totals thread delivers (working out again only what the edit touched
// where it can) must equal a walk of the whole bill from scratch, in every
// section, to the last ten-thousandth.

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

namespace {

using namespace kr::test;

class EditPathHub : public TUIService
{
public:
    EditPathHub() { FPrevious = InstallUIService(this); }
    ~EditPathHub() override
    {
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

    TTotalsHub Totals;

private:
    TUIService* FPrevious = nullptr;
};

std::pair<std::array<Currency, 23>, std::array<int64_t, 2>> Figures(const TTotals& T)
{
    return {{T.ProfitIPNet,          T.ProfitIPVAT,      T.LumpSumIPNet,     T.LumpSumIPVAT,      T.CounselIPNet,
            T.CounselIPVAT,         T.DisbsIPNet,       T.DisbsIPVAT,       T.SuccessFeeNet,     T.SuccessFeeVAT,
            T.CounselSuccessFeeNet, T.ProfitCoreCLSNet, T.ProfitCoreCLSVAT, T.ProfitAdvCLSNet,   T.ProfitAdvCLSVAT,
            T.EnhancementCLSNet,    T.EnhancementCLSVAT, T.LumpSumCLSNet,   T.LumpSumCLSVAT,     T.CounselCLSNet,
            T.CounselCLSVAT,        T.DisbsCLSNet,      T.DisbsCLSVAT},
            {T.TimeIP, T.TimeCLS}};
}

TTotals SectionTotals(const TCalcSection& S)
{
    TTotals T;
    T.Add(S);
    return T;
}

// Every section, part, success fee, bill and the file, side by side.
void ExpectSameTotals(const TCalcGroup& Edited, const TCalcGroup& Fresh, const std::string& After)
{
    SCOPED_TRACE(After);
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
        for (size_t k = 0; k < F.CounselSuccessFees.size(); ++k)
            EXPECT_EQ(E.CounselSuccessFees[k].Fee, F.CounselSuccessFees[k].Fee);
    }
}

enum TEditKind { ekTime, ekRate, ekVAT, ekExclusion, ekEnhancement, ekCategory, ekRecoverability, ekDisbursement,
                 ekMove, ekDelete, ekKindCount };

const char* const EditNames[ekKindCount] = {"time",           "rate",         "VAT",  "exclusion", "enhancement",
                                            "category",       "recoverability", "disbursement", "move", "delete"};

class EditPath : public ::testing::Test
{
protected:
    void SetUp() override
    {
        F.Bill.PartyList()->Add(nullptr, -1);
        auto* Second = static_cast<TPart*>(F.Bill.Parts()->Add(nullptr, -1));
        Second->VAT()->SetEnabled(true);
        Second->VAT()->SetAmount(Money("20"));
        for (TPart* Part : {F.Part, Second}) {
            for (int s = 0; s < 4; ++s) {
                auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
                Lists.push_back(Step->Attendances());
            }
            Lists.push_back(static_cast<TPartyWork*>(Part->PartyWork()->ItemAt(0))->Attendances());
            Lists.push_back(Part->Documents());
            Lists.push_back(Part->Costs()->Attendances());
            Disbursements.push_back(Part->MiscDisbs());
            Disbursements.push_back(Part->Costs()->Disbursements());
        }
        for (TAttendanceList* L : Lists)
            for (int i = 0; i < 6; ++i)
                TotalsBill::AddWork(*L, i % 2 ? WACLS : WAIP, 6 * (i + 1), i % 3 ? 100 : 50);
        for (TDisbursementList* L : Disbursements)
            for (int i = 0; i < 3; ++i)
                TotalsBill::AddDisb(*L, "100", "20", 100, i == 2);
    }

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
            A->SetTime(A->Time() % 600 + 1 + int32_t(Random() % 60));
            break;
        }
        case ekRate:
            F.SetRate(int(Random() % 2), Random() % 2 ? "150" : "210.5");
            break;
        case ekVAT: {
            TVAT* V = static_cast<TPart*>(F.Bill.Parts()->ItemAt(int(Random() % 2)))->VAT();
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
            A->SetWorkAssignmentIndex(A->WorkAssignmentIndex() == WAIP ? WACLS : WAIP);
            break;
        }
        case ekRecoverability:
            AnyAttendance()->SetRecoverability(int32_t(Random() % 3) * 50);
            break;
        case ekDisbursement: {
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
            From->Delete(A, false);
            To->Add(A, -1);
            break;
        }
        case ekDelete: {
            TAttendance* A = AnyAttendance();
            static_cast<TAttendanceList*>(A->Parent())->Delete(A, true);
            TotalsBill::AddWork(*Lists[Random() % Lists.size()], WAIP, 30);
            break;
        }
        case ekKindCount:
            break;
        }
    }

    // The result of the edit: a calculation is asked for even when the edit
    // changed nothing, so that one always comes.
    bool NextResult()
    {
        UI->UpdateTotals(false);
        const int Before = Results;
        QElapsedTimer Clock;
        Clock.start();
        while (Results == Before && Clock.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return Results > Before;
    }

    TotalsBill F;
    EditPathHub Hub;
    std::vector<TAttendanceList*> Lists;
    std::vector<TDisbursementList*> Disbursements;
    std::mt19937 Random{20261217};
    int Results = 0;
};

TEST_F(EditPath, EveryEditGivesTheTotalsOfAWalkFromScratch)
{
    for (int Recoverability : {-1, 0}) {
        Hub.Totals.Open(
            Recoverability, [this] { return std::vector<const TBill*>{&F.Bill}; }, [this](const TCalcGroup&) { ++Results; });
        ASSERT_TRUE(NextResult());
        std::vector<TEditKind> Edits;
        for (int Round = 0; Round < 300; ++Round)
            for (int Kind = 0; Kind < ekKindCount; ++Kind)
                Edits.push_back(TEditKind(Kind));
        std::shuffle(Edits.begin(), Edits.end(), Random);
        int TimeEdits = 0;
        int TimeEditsIncremental = 0;
        int TimeEditsByItem = 0;
        for (size_t n = 0; n < Edits.size(); ++n) {
            const int Incremental = Hub.Totals.Thread().StartedIncremental();
            Edit(Edits[n]);
            ASSERT_TRUE(NextResult());
            if (Edits[n] == ekTime) {
                ++TimeEdits;
                TimeEditsIncremental += Hub.Totals.Thread().StartedIncremental() > Incremental;
                TimeEditsByItem += Hub.Totals.Thread().LastResult() && Hub.Totals.Thread().LastResult()->ItemsTaken() > 0;
            }
            TCalcRun Run;
            TCalcGroup Fresh;
            ASSERT_TRUE(Fresh.Calculate({&F.Bill}, false, Recoverability, Run));
            ASSERT_NE(Hub.Totals.Thread().LastResult(), nullptr);
            ExpectSameTotals(*Hub.Totals.Thread().LastResult(), Fresh,
                             "edit " + std::to_string(n) + " (" + EditNames[Edits[n]] + ")");
            if (HasFailure())
                return;
        }
        // Most time edits take the short path: not the first after the
        // window opens with a full walk, nor one whose own calculation
        // refreshes what a category edit left to work out again.
        EXPECT_GT(TimeEditsIncremental, TimeEdits / 2);
        // And most of those take the one item out of its section and put it
        // back in, without walking the section's list.
        EXPECT_GT(TimeEditsByItem, TimeEditsIncremental / 2);
        Hub.Totals.Close();
    }
}

// What an edit of an object's own fields reaches: an object in a work list
// names its section and a part's VAT the part; the part's, a step's and the
// bill's other own objects name nothing.
TEST_F(EditPath, AnEditNamesTheSectionThatHoldsIt)
{
    auto* Step = static_cast<TProceduralStep*>(F.Part->ProceduralSteps()->ItemAt(0));
    auto* PW = static_cast<TPartyWork*>(F.Part->PartyWork()->ItemAt(0));
    EXPECT_EQ(TCalcGroup::SectionOf(Step->Attendances()->Attendance(0)), Step);
    EXPECT_EQ(TCalcGroup::SectionOf(PW->Attendances()->Attendance(0)), PW);
    EXPECT_EQ(TCalcGroup::SectionOf(F.Part->Documents()->Attendance(0)), F.Part);
    EXPECT_EQ(TCalcGroup::SectionOf(F.Part->MiscDisbs()->Disbursement(0)), F.Part);
    EXPECT_EQ(TCalcGroup::SectionOf(F.Part->Costs()->Attendances()->Attendance(0)), F.Part->Costs());
    EXPECT_EQ(TCalcGroup::SectionOf(Step), nullptr);
    EXPECT_EQ(TCalcGroup::SectionOf(F.Part), nullptr);
    EXPECT_EQ(TCalcGroup::SectionOf(F.Part->VAT()), F.Part->VAT());
    EXPECT_EQ(TCalcGroup::SectionOf(F.Bill.VAT()), nullptr);
    EXPECT_EQ(TCalcGroup::SectionOf(F.Bill.FeeEarners()->ItemAt(0)), nullptr);
    EXPECT_EQ(TCalcGroup::SectionOf(nullptr), nullptr);
}

} // namespace
