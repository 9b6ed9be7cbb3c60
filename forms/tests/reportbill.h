// The current case a disbursement report's test writes from: a new file
// installed as the current one for the test's time, its bill's first part,
// and a counsel named "Miss Grey" for the counsel's fees to name.
#pragma once

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/model/casedetails.h"
#include "core/model/modelclasses.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/options/exportoptionsclasses.h"
#include "forms/formsclasses.h"
#include "forms/report.h"

namespace kr::test {

class TReportBill
{
public:
    TReportBill()
    {
        RegisterModelClasses();
        RegisterCaseFileClasses();
        // The case details make their e-bill document by this name.
        RegisterBillModelClasses();
        RegisterExportOptionsClasses();
        RegisterFormsClasses();
        FPrevious = InstallCurrent(&Cur);
        Cur.NewFile();
        TBill& B = *Cur.Bill();
        Part = B.Parts()->Count() > 0 ? static_cast<TPart*>(B.Parts()->ItemAt(0))
                                      : static_cast<TPart*>(B.Parts()->Add(nullptr, -1));
        Counsel = static_cast<TCounsel*>(B.Counsel()->Add(nullptr, -1));
        Counsel->SetDescription(QStringLiteral("Miss Grey"));
    }
    ~TReportBill()
    {
        Cur.SetMyFile(nullptr);
        InstallCurrent(FPrevious);
    }
    TReportBill(const TReportBill&) = delete;
    TReportBill& operator=(const TReportBill&) = delete;

    TBill& Bill() { return *Cur.Bill(); }
    TReport& Report() { return *dynamic_cast<TReport*>(Cur.Bill()->CaseDetails()->Report()); }
    TDisbursement* Disb(TDisbursementList* List, int Pounds, const char* Description)
    {
        auto* D = static_cast<TDisbursement*>(List->Add(nullptr, -1));
        D->SetDescription(QString::fromUtf8(Description));
        D->SetAmount(Currency::FromPounds(Pounds));
        return D;
    }
    // A fee of the counsel above, among the part's disbursements.
    TDisbursement* CounselFee(int Pounds, const char* Description)
    {
        TDisbursement* D = Disb(Part->MiscDisbs(), Pounds, Description);
        D->SetCounselAssignmentIndex(0);
        return D;
    }

    TCurrent Cur;
    TPart* Part = nullptr;
    TCounsel* Counsel = nullptr;

private:
    TCurrent* FPrevious = nullptr;
};

} // namespace kr::test
