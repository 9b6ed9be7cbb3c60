// What the CCMS claim's tests share: a claim of form type CCMS on a bill
// whose grades are legal aid, parts of a chosen nature at 120.00 an hour
// and 20% VAT, work added to them, and the bill fed to the claim as a CCMS
// export feeds it.
#pragma once

#include "core/bill/part.h"
#include "core/model/category.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/vat.h"
#include "legalaid/ccmsschedules.h"
#include "legalaid/tests/claimcase.h"

namespace kr::test {

// Builds a bill with one legal aid category and one earner, and turns its claim into a CCMS claim.
// A test adds parts and work through the helpers, calls Feed, and only then reads lines through
// CCMSPart and Line. Work or settings changed afterwards reach the lines at the next Feed.
struct CCMSCase : ClaimCase
{
    void SetUp() override
    {
        ClaimCase::SetUp();
        TBill& Bill = *Cur.Bill();
        auto* Category = static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1));
        Category->SetDescription(QStringLiteral("Legal aid"));
        Category->SetCLS(true);
        auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(QStringLiteral("Earner 0"));
        FE->SetInitials(QStringLiteral("EA"));
        FE->SetCategoryIndex(0);
        Claim().SetFormType(cftCCMS);
    }

    // Needs the CCMS form type that SetUp chose: with other schedules the cast gives null, and
    // there is nothing to refer to.
    TCCMSSchedules& CCMS() { return *dynamic_cast<TCCMSSchedules*>(Claim().Schedules()); }
    TCCMSPart* CCMSPart(int Index = 0) { return Index < CCMS().PartCount() ? CCMS().CCMSPart(Index) : nullptr; }

    // The bill's first part the first time, a new part after.
    TPart* AddPart(uint8_t Nature)
    {
        TBill& Bill = *Cur.Bill();
        // A bill that starts without parts gets a new one on the first call too.
        auto* P = !FUsedFirst && Bill.Parts()->Count() > 0 ? static_cast<TPart*>(Bill.Parts()->ItemAt(0))
                                                           : static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        FUsedFirst = true;
        P->SetNatureOfProceedings(Nature);
        // Each row of rates gets the same amounts, so an hour's preparation is 120.00 whichever
        // row prices it.
        for (int r = 0; r < P->Rates()->Count(); ++r) {
            auto* Rates = static_cast<TRates*>(P->Rates()->ItemAt(r));
            Rates->Preparation()->SetAmount(Currency::FromPounds(120));
            Rates->Advocacy()->SetAmount(Currency::FromPounds(120));
            Rates->LO()->SetAmount(Currency::FromPounds(12));
        }
        P->VAT()->SetEnabled(true);
        P->VAT()->SetAmount(Currency::FromPounds(20));
        return P;
    }
    TAttendance* Att(TAttendanceList* List, int Minutes, TRateClass RC = rcPreparation, const char* Date = "12/3/2019")
    {
        auto* A = static_cast<TAttendance*>(List->Add(nullptr, -1));
        // The count already includes the new record, so the first is "Work 1"; the long-list test
        // reads this number back.
        A->SetDescription(QStringLiteral("Work %1").arg(List->Count()));
        // Must match the earner's description in SetUp.
        A->SetFeeEarnerName(QStringLiteral("Earner 0"));
        A->SetRateClass(RC);
        A->SetTime(Minutes);
        if (Date)
            A->SetDate(QString::fromLatin1(Date));
        return A;
    }
    TDisbursement* Disb(TDisbursementList* List, const char* Amount, const char* Vat = "0")
    {
        auto* D = static_cast<TDisbursement*>(List->Add(nullptr, -1));
        D->SetDescription(QStringLiteral("Fee"));
        D->SetAmount(Money(Amount));
        // An amount of money, not a percentage: 60 on 300 is 20%.
        D->SetVAT(Money(Vat));
        D->SetCLS(true);
        return D;
    }
    TProceduralStep* Step(TPart* P, const char* Date = "1/2/2019")
    {
        auto* S = static_cast<TProceduralStep*>(P->ProceduralSteps()->Add(nullptr, -1));
        S->SetDescription(QStringLiteral("Hearing"));
        S->SetDate(QString::fromLatin1(Date));
        return S;
    }
    void Feed()
    {
        // Emptying the claim before the bill adds its work lets a test change a setting and feed
        // again without doubling the lines. Sorting has to wait until the lines are there.
        Claim().Reset();
        Claim().Clear();
        bool NotClaimed = false;
        Cur.Bill()->AddWorkToCLAIM1(NotClaimed, dtFiles);
        CCMS().Sort();
        CCMS().SetRoutineParts();
    }
    static TCCMSSchItem* Line(TExportingList* List, int Index)
    {
        // Null past the end or for another item type, so assert the count before using the result.
        return Index < List->Count() ? dynamic_cast<TCCMSSchItem*>(List->GetItem(Index)) : nullptr;
    }

private:
    bool FUsedFirst = false;
};

} // namespace kr::test
