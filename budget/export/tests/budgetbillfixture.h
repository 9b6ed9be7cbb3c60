// The export run of the budget tests: the budget's classes and writer
// registered, the registry in the test's folders, and builders of the
// bill's work: a part of a work type at a rate per hour, attendances coded
// with a phase, disbursements and court fees, the bill's phases by id.
#pragma once

#include "export/engine/tests/exportfilefixture.h"

#include "budget/budgetclasses.h"
#include "budget/costsbudget.h"
#include "budget/export/budgetwriter.h"
#include "core/bill/budgetphase.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/framework/registry.h"
#include "core/model/casedetails.h"
#include "core/model/category.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"

#include <QtCore/QTemporaryDir>

namespace kr::test {

class BudgetBillRun : public ExportRun
{
protected:
    void SetUp() override
    {
        RegisterBudgetClasses();
        RegisterBudgetDocumentWriters();
        ExportRun::SetUp();
        kr::TRegistry::SetStorageFolder(kr::TRegistryRoot::CurrentUser, User.path());
        kr::TRegistry::SetStorageFolder(kr::TRegistryRoot::LocalMachine, Machine.path());
    }
    // The category "Partner" and its fee earner "Ann Hill".
    void AddPartner()
    {
        TBill& Bill = *Cur.Bill();
        auto* Category = static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1));
        Category->SetDescription(Q("Partner"));
        auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(Q("Ann Hill"));
        FE->SetCategoryIndex(0);
    }
    TCostsBudget& Budget() { return *dynamic_cast<TCostsBudget*>(Cur.Bill()->CaseDetails()->CostsBudget()); }
    // A part of the work type with its rate per hour for every category;
    // the bill's first, empty part the first time.
    TPart* AddPart(TPartWorkType WT, int PerHour)
    {
        TBill& Bill = *Cur.Bill();
        auto* P = Bill.Parts()->Count() == 1 && !Used ? static_cast<TPart*>(Bill.Parts()->ItemAt(0))
                                                      : static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        Used = true;
        P->Options()->SetPartWorkType(WT);
        for (int r = 0; r < P->Rates()->Count(); ++r)
            static_cast<TRates*>(P->Rates()->ItemAt(r))->Preparation()->SetAmount(Currency::FromPounds(PerHour));
        return P;
    }
    TAttendance* Work(TPart* P, int32_t Phase, int Minutes, const char* FeeEarner = "Ann Hill")
    {
        auto* A = static_cast<TAttendance*>(P->Documents()->Add(nullptr, -1));
        A->SetDescription(Q("Work"));
        A->SetDate(Q("12/3/2019"));
        A->SetRateClass(rcPreparation);
        A->SetFeeEarnerName(Q(FeeEarner));
        A->SetTime(Minutes);
        A->SetPhaseAndTask(Phase, QString());
        return A;
    }
    TDisbursement* Disb(TPart* P, int32_t Phase, int Pounds, bool CourtFee)
    {
        auto* D = static_cast<TDisbursement*>(P->MiscDisbs()->Add(nullptr, -1));
        D->SetDescription(CourtFee ? Q("Issue fee") : Q("Copying"));
        D->SetAmount(Currency::FromPounds(Pounds));
        D->SetCourtFees(CourtFee);
        D->SetPhaseAndTask(Phase, QString());
        return D;
    }
    TCostsBudgetPhase* PhaseOf(int32_t ID)
    {
        TkrDataList* Phases = Cur.Bill()->CostsBudgetPhases();
        for (int i = 0; i < Phases->Count(); ++i)
            if (auto* P = static_cast<TCostsBudgetPhase*>(Phases->GetItem(i)); P->PhaseID() == ID)
                return P;
        return nullptr;
    }

    QTemporaryDir User, Machine;
    bool Used = false;
};

} // namespace kr::test
