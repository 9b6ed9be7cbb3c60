// The bill fed into the claim: which line each record reaches, the events
// of the steps on an events claim (paid once, by the event), and a
// court-assessed claim leaving out what the court did not assess.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/bill/partwalk.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/model/casedetails.h"
#include "core/model/category.h"
#include "core/model/modelclasses.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/vat.h"
#include "legalaid/caseplan.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1schedules.h"
#include "legalaid/eventrates.h"
#include "legalaid/legalaidclasses.h"
#include "legalaid/procstepevents.h"
#include "legalaid/tests/claimcase.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

using kr::test::Money;

// A bill of one part at 20% VAT with a legal-aid category (fee earner 0)
// and an inter-partes one (fee earner 1), both at 120.00 an hour.
struct ClaimFeed : kr::test::ClaimCase
{
    TPart* Part = nullptr;

    void SetUp() override
    {
        kr::test::ClaimCase::SetUp();
        TBill& Bill = *Cur.Bill();
        for (const char* Name : {"Legal aid", "Partner"})
            static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1))->SetDescription(QString::fromLatin1(Name));
        static_cast<TCategory*>(Bill.Categories()->ItemAt(0))->SetCLS(true);
        for (int f = 0; f < 2; ++f) {
            auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
            FE->SetDescription(QStringLiteral("Earner %1").arg(f));
            FE->SetCategoryIndex(f);
        }
        Part = Bill.Parts()->Count() > 0 ? static_cast<TPart*>(Bill.Parts()->ItemAt(0))
                                         : static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        for (int r = 0; r < Part->Rates()->Count(); ++r) {
            auto* Rates = static_cast<TRates*>(Part->Rates()->ItemAt(r));
            Rates->Preparation()->SetAmount(Currency::FromPounds(120));
            Rates->Advocacy()->SetAmount(Currency::FromPounds(120));
            Rates->Email()->SetAmount(Currency::FromPounds(10));
        }
        Part->VAT()->SetAmount(Currency::FromPounds(20));
    }
    TCLAIM1Part* ClaimPart() { return S().PartCount() > 0 ? S().ClaimPart(0) : nullptr; }

    TAttendance* Att(TAttendanceList* List, int FE, int Minutes, TRateClass RC = rcPreparation)
    {
        auto* A = static_cast<TAttendance*>(List->Add(nullptr, -1));
        A->SetDescription(QStringLiteral("Work %1").arg(List->Count()));
        A->SetFeeEarnerName(QStringLiteral("Earner %1").arg(FE));
        A->SetRateClass(RC);
        A->SetTime(Minutes);
        return A;
    }

    void Feed()
    {
        Claim().Clear();
        Cur.Bill()->CommitExportParts(bekCLAIM1, false);
        bool NotClaimed = false;
        Cur.Bill()->AddWorkToCLAIM1(NotClaimed, dtFiles);
        S().Sort();
        S().SetRoutineParts();
    }
};

} // namespace

TEST_F(ClaimFeed, EachAttendanceReachesItsBoxOfTheForm)
{
    Att(Part->Documents(), 1, 60);                                  // inter partes: not claimed
    Att(Part->Documents(), 0, 90)->SetClaim1Column(catHg);          // a hearing
    Att(Part->Documents(), 0, 30);                                  // no column: preparation
    Att(Part->Documents(), 0, 1, rcEmail);                          // an e-mail: a letter out
    Feed();
    TCLAIM1Part* P = ClaimPart();
    ASSERT_NE(P, nullptr);
    ASSERT_EQ(P->Items()->Count(), 3);
    // The inter-partes attendance's line is left empty.
    auto* IP = static_cast<TCLAIM1SchItem*>(P->Items()->GetItem(0));
    EXPECT_FALSE(IP->CLS());
    EXPECT_EQ(IP->Time() + IP->HgTime(), 0);
    EXPECT_TRUE(IP->Basic().IsZero());
    auto* Hearing = static_cast<TCLAIM1SchItem*>(P->Items()->GetItem(1));
    EXPECT_EQ(Hearing->AttsType(), catHg);
    EXPECT_EQ(Hearing->HgTime(), 90);
    EXPECT_EQ(Hearing->Time(), 0);
    EXPECT_EQ(Hearing->Basic(), Money("180"));
    EXPECT_EQ(static_cast<TCLAIM1SchItem*>(P->Items()->GetItem(2))->AttsType(), catPrep);
    ASSERT_EQ(P->LOList()->Count(), 1);
    EXPECT_EQ(static_cast<TCLAIM1SchItem*>(P->LOList()->GetItem(0))->RateClass(), rcLO);
    EXPECT_EQ(S().HgTime(), 90);
    EXPECT_EQ(S().PrepTime(), 30);
    EXPECT_EQ(S().NetProfit(), Money("240") + Money("10"));
    EXPECT_EQ(S().ProfitVat(), Money("50"));
}

TEST_F(ClaimFeed, AnEventsClaimPaysAStepOnceByItsEvent)
{
    TClaim1& C = Claim();
    C.SetClaimType(cctHCCEvents);
    auto* Plan = dynamic_cast<TCasePlan*>(Cur.Bill()->CaseDetails()->CasePlan());
    ASSERT_NE(Plan, nullptr);
    TSolicitorEventRate* Rate = Plan->SolicitorEventRate(0);
    ASSERT_NE(Rate, nullptr);
    Rate->SetEvent(Money("250"));
    Rate->SetEventWithCounsel(Money("400"));
    auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
    Step->SetDescription(QStringLiteral("Final hearing"));
    Att(Step->Attendances(), 0, 60);
    auto* Event = dynamic_cast<TProcStepEvent*>(Step->Events());
    ASSERT_NE(Event, nullptr);
    Event->Solicitor()->SetRateIndex(0);

    struct Case
    {
        const char* Name;
        TEventType Type;
        bool Disbursement;
        const char* Rate;
        bool Uplift;
        const char* Amount;
    } Cases[] = {
        {"event alone", etAttendance, false, "250", false, "250"},
        // Outside a solicitor-advocate plan the windows show the event.
        {"with counsel, priced as the event", etWithCounsel, false, "250", false, "250"},
        {"event and a disbursement", etAttendance, true, "250", false, "250"},
        {"uplifted", etAttendance, true, "100", true, "105"},
        {"uplifted, ties to even", etAttendance, true, "10.0010", true, "10.5010"},
    };
    for (const Case& K : Cases) {
        Rate->SetEvent(Money(K.Rate));
        Plan->SetSolicitorEventsUplift(K.Uplift);
        Event->Solicitor()->SetEventType(K.Type);
        if (K.Disbursement && Step->Disbursements()->Count() == 0) {
            auto* D = static_cast<TDisbursement*>(Step->Disbursements()->Add(nullptr, -1));
            D->SetDescription(QStringLiteral("Court fee"));
            D->SetAmount(Money("30"));
            D->SetCLS(true);
        }
        Feed();
        TCLAIM1Part* P = ClaimPart();
        ASSERT_NE(P, nullptr) << K.Name;
        ASSERT_EQ(P->Items()->Count(), 1) << K.Name << ": the event line and no attendance";
        EXPECT_EQ(static_cast<TCLAIM1SchItem*>(P->Items()->GetItem(0))->LumpSum(), Money(K.Amount)) << K.Name;
        EXPECT_EQ(P->DisbsList()->Count() + P->DisbNoVatList()->Count(), K.Disbursement ? 1 : 0) << K.Name;
    }
}

TEST_F(ClaimFeed, ACourtAssessedClaimLeavesOutWhatTheCourtDidNotAssess)
{
    TClaim1& C = Claim();
    C.SetClaimType(cctCourt);
    C.SetAssessedNatureOfProceedings(cnpChildren2010);
    for (const char* Assessed : {"0", "40"}) {
        auto* D = static_cast<TDisbursement*>(Part->MiscDisbs()->Add(nullptr, -1));
        D->SetDescription(QStringLiteral("Fee"));
        D->SetAmount(Money("50"));
        D->SetCLS(true);
        D->SetAssessedAmount(Money(Assessed));
    }
    Feed();
    int Lines = 0;
    Currency Amount;
    for (int i = 0; i < S().PartCount(); ++i)
        for (TExportingList* L : {S().ClaimPart(i)->DisbsList(), S().ClaimPart(i)->DisbNoVatList()})
            for (int j = 0; j < L->Count(); ++j) {
                ++Lines;
                Amount += static_cast<TExportingSchItem*>(L->GetItem(j))->Disbursement();
            }
    EXPECT_EQ(Lines, 1);
    EXPECT_EQ(Amount, Money("40"));
}
