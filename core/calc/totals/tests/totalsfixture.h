// A small bill for the totals tests: two categories (inter partes at
// 180.00 an hour, legal aid at 60.00), one fee earner in each, a leading
// inter-partes counsel and a junior legal-aid counsel, VAT at 20 % on the
// bill and the part.
#pragma once

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/model/category.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/successfee.h"
#include "core/work/vat.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/testvalues.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>

#include <gtest/gtest.h>

namespace kr::test {

// Work assignments and counsel assignments of the fixture.
inline constexpr int WAIP = 0;
inline constexpr int WACLS = 1;
inline constexpr int CALeader = 0;
inline constexpr int CAJunior = 1;

// Runs the event loop until the count of results passes Before, within a
// generous bound (so that a fault fails instead of hanging).
inline bool WaitForMoreResults(const int& Results, int Before)
{
    QElapsedTimer Clock;
    Clock.start();
    while (Results == Before && Clock.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return Results > Before;
}

class TotalsBill
{
public:
    TotalsBill()
    {
        RegisterBillClasses();
        Part = Furnish(Bill);
    }

    // Gives any bill (say, the open file's) the fixture's categories, rates,
    // people and VAT, and its one part.
    static TPart* Furnish(TBill& Bill)
    {
        AddCategory(Bill, "Partner", false);
        AddCategory(Bill, "Legal Aid", true);
        auto* Part = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        SetRate(*Part, 0, "180");
        SetRate(*Part, 1, "60");
        AddFeeEarner(Bill, "Ann Hill", 0);
        AddFeeEarner(Bill, "Bob Cole", 1);
        AddCounsel(Bill, "Ms Leader", false, true);
        AddCounsel(Bill, "Mr Junior", true, false);
        Bill.VAT()->SetEnabled(true);
        Part->VAT()->SetEnabled(true);
        Part->VAT()->SetAmount(Money("20"));
        return Part;
    }

    TProceduralStep& AddStep(TStepType Type = stNoAttendance)
    {
        auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
        Step->SetProcType(Type);
        return *Step;
    }

    // Timed work of a work assignment (or, with Counsel, of a counsel
    // assignment) at a recoverability; a lump sum when LumpSum is given.
    static TAttendance& AddWork(TAttendanceList& List, int Assignment, int32_t Minutes, int32_t Recoverability = 100,
                                const char* LumpSum = nullptr, bool Counsel = false)
    {
        auto* A = static_cast<TAttendance*>(List.Add(nullptr, -1));
        if (Counsel) {
            A->SetWorkAssignmentIndex(-1);
            A->SetCounselAssignmentIndex(Assignment);
        } else {
            A->SetWorkAssignmentIndex(Assignment);
        }
        A->SetTime(Minutes);
        A->SetRecoverability(Recoverability);
        if (LumpSum)
            A->SetLumpSum(Money(LumpSum));
        return *A;
    }

    static TDisbursement& AddDisb(TDisbursementList& List, const char* Amount, const char* Vat, int32_t Recoverability = 100,
                                  bool CLS = false)
    {
        auto* D = static_cast<TDisbursement*>(List.Add(nullptr, -1));
        D->SetAmount(Money(Amount));
        D->SetVAT(Money(Vat));
        D->SetRecoverability(Recoverability);
        D->SetCLS(CLS);
        return *D;
    }

    void SetRate(int Category, const char* PerHour) { SetRate(*Part, Category, PerHour); }
    static void SetRate(TPart& Part, int Category, const char* PerHour)
    {
        auto* R = static_cast<TRates*>(Part.Rates()->ItemAt(Category));
        R->Preparation()->SetAmount(Money(PerHour));
        R->Advocacy()->SetAmount(Money(PerHour));
    }

    TTestKarvell App;
    TScriptedPrompt Prompts;
    TBill Bill;
    TPart* Part = nullptr;

private:
    static void AddCategory(TBill& Bill, const char* Name, bool CLS)
    {
        auto* C = static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1));
        C->SetDescription(QString::fromLatin1(Name));
        C->SetCLS(CLS);
    }
    static void AddFeeEarner(TBill& Bill, const char* Name, int Category)
    {
        auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(QString::fromLatin1(Name));
        FE->SetCategoryIndex(Category);
    }
    static void AddCounsel(TBill& Bill, const char* Name, bool CLS, bool Leader)
    {
        auto* C = static_cast<TCounsel*>(Bill.Counsel()->Add(nullptr, -1));
        C->SetDescription(QString::fromLatin1(Name));
        C->SetCLS(CLS);
        C->SetLeader(Leader);
    }
};

} // namespace kr::test
