// The case plan's rate sets, the steps' events and the claim's answers
// edited on the main thread while full recalculations run. The worker reads
// what the totals read of them without locks (each step event's price from
// the plan's sets, the events' flags, the claim's high-cost answer and the
// fixed-fee test), so every change must stop the totals first; the tsan
// preset runs this file under ThreadSanitizer.

#include "core/calc/totals/tests/totalsedits.h"
#include "core/model/casedetails.h"
#include "legalaid/caseplan.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1settings.h"
#include "legalaid/eventrates.h"
#include "legalaid/legalaidclasses.h"
#include "legalaid/procstepevents.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using namespace kr::test;

// Registered before the fixture's bill is made, so that it has a plan,
// a claim and step events.
struct LegalAidRegistered
{
    LegalAidRegistered()
    {
        RegisterBillClasses();
        RegisterLegalAidClasses();
    }
};

class CasePlanCalcThread : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Plan = dynamic_cast<TCasePlan*>(F.Bill.CaseDetails()->CasePlan());
        Claim = dynamic_cast<TClaim1*>(F.Bill.CaseDetails()->CLAIM1());
        ASSERT_NE(Plan, nullptr);
        ASSERT_NE(Claim, nullptr);
        for (int i = 0; i < 200; ++i) {
            TProceduralStep& Step = F.AddStep();
            TotalsBill::AddWork(*Step.Attendances(), i % 2 ? WAIP : WACLS, 10 + i % 7);
            auto* Event = dynamic_cast<TProcStepEvent*>(Step.Events());
            ASSERT_NE(Event, nullptr);
            Event->SetProcEventType(TProcEventType(i % 10));
            Event->Solicitor()->SetEventType(etAttendance);
            Event->JuniorCounsel()->SetEventType(i % 3 ? etAttendance : etNone);
            Events.push_back(Event);
        }
        Plan->SolicitorEventRate(0)->SetEvent(Currency::FromPounds(100));
        Plan->JuniorEventRate(0)->SetEvent(Currency::FromPounds(50));
    }

    // What the worker reads of the legal-aid data at every item it checks.
    void ReadOnTheWorker()
    {
        Currency Sum;
        for (const TProcStepEvent* Event : Events)
            if (Event->Enabled())
                Sum += Event->Total();
        const bool Hcc = Claim->HCCCosts();
        const bool Fixed = Claim->Care2010Settings()->FixedFeeApplies(Sum);
        Reads.fetch_add(1 + (Hcc ? 1 : 0) + (Fixed ? 1 : 0), std::memory_order_relaxed);
    }

    // Runs the event loop until a result arrives.
    bool NextResult()
    {
        return WaitForMoreResults(Results, Results);
    }

    LegalAidRegistered Registered;
    TotalsBill F;
    TotalsFollowingHub Hub;
    TCasePlan* Plan = nullptr;
    TClaim1* Claim = nullptr;
    std::vector<TProcStepEvent*> Events;
    std::atomic<int> Reads{0};
    int Results = 0;
};

TEST_F(CasePlanCalcThread, RateSetsAddedAndRemovedWhileFullRecalculationsRun)
{
    Hub.Totals.Thread().SetCheckHook([this] { ReadOnTheWorker(); });
    Hub.Totals.Open(
        -1, [this] { return std::vector<const TBill*>{&F.Bill}; }, [this](const TCalcGroup&) { ++Results; });
    ASSERT_TRUE(NextResult());
    for (int Round = 0; Round < 60; ++Round) {
        UI->UpdateTotals(true);
        // Let the worker get into its walk before the next change.
        const int Seen = Reads.load();
        QElapsedTimer Clock;
        Clock.start();
        while (Reads.load() == Seen && Clock.elapsed() < 2000) {
            QCoreApplication::processEvents();
            std::this_thread::yield();
        }
        TProcStepEvent* Event = Events[size_t(Round) % Events.size()];
        switch (Round % 6) {
        case 0: // a set added, and a step's solicitor put on it
            Plan->AddEventRate(ertSolicitor, true)->SetEvent(Currency::FromPounds(100 + Round));
            Event->Solicitor()->SetRateIndex(int(Plan->SolicitorEventsRates().size()) - 1);
            break;
        case 1: // a junior set added and used, an amount of the first changed
            Plan->AddEventRate(ertJunior, true)->SetEvent(Currency::FromPounds(Round));
            Event->JuniorCounsel()->SetRateIndex(int(Plan->JuniorEventsRates().size()) - 1);
            Plan->SolicitorEventRate(0)->SetOverRun(Currency::FromPounds(Round));
            break;
        case 2: // the last added solicitor set removed: its events move back
            Plan->RemoveEventRate(ertSolicitor, int(Plan->SolicitorEventsRates().size()) - 1);
            break;
        case 3: // an event's flags and kind
            Event->JuniorCounsel()->SetEventType(Round % 4 ? etNone : etAttendance);
            Event->SetProcEventType(petUnderRun);
            break;
        case 4: // the claim's answers the totals read
            Claim->SetClaimType(Round % 4 ? cctHCC : cctCourtBillSummary);
            Claim->Care2010Settings()->SetFixedFee(Currency::FromPounds(Round * 10));
            break;
        case 5: // an added junior set removed
            Plan->RemoveEventRate(ertJunior, 1);
            break;
        }
    }
    ASSERT_TRUE(NextResult());
    EXPECT_GT(Reads.load(), 0);
    // Every event names a set its list holds.
    for (const TProcStepEvent* Event : Events) {
        EXPECT_LT(Event->Solicitor()->RateIndex(), int(Plan->SolicitorEventsRates().size()));
        EXPECT_LT(Event->JuniorCounsel()->RateIndex(), int(Plan->JuniorEventsRates().size()));
    }
}

} // namespace
