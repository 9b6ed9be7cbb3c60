// What the tests that hold the breakdown family to the tests' calculator of
// the claim (successfeerule.h) share: the data classes and a Karvell of
// their own, a bill made afresh from a case in the calculator's terms (its
// VAT on, one fee earner, the case's success fees, each part at one hourly
// rate with its VAT rate, limit and success fee, and the part of the
// breakdown and of the bill it is exported as) and the breakdown calculated
// as the export engine feeds it.
#pragma once

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/calc/totals/tests/successfeerule.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/model/casedetails.h"
#include "core/model/category.h"
#include "core/model/modelclasses.h"
#include "core/model/rates.h"
#include "core/work/feeearner.h"
#include "core/work/limitation.h"
#include "core/work/successfee.h"
#include "core/work/vat.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/model/templateclasses.h"
#include "export/options/exportoptionsclasses.h"
#include "forms/breakdown.h"
#include "forms/breakdownlayouts.h"
#include "forms/breakdownschedules.h"
#include "forms/formsclasses.h"
#include "tests/support/testkarvell.h"
#include "tests/support/utf8.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace kr::test::breakdownclaims {

inline Currency Money(kr::rule::TMoney M) { return Currency::FromRaw(M); }
inline std::string Text(Currency C) { return C.ToFixedText(4).toStdString(); }

class BreakdownClaimFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterModelClasses();
        RegisterCaseFileClasses();
        RegisterExportOptionsClasses();
        RegisterBillModelClasses();
        RegisterFormsClasses();
        Previous = InstallCurrent(&Cur);
    }
    void TearDown() override { InstallCurrent(Previous); }

    TBreakdown& B() { return *dynamic_cast<TBreakdown*>(Cur.Bill()->CaseDetails()->Breakdown()); }
    TBreakdownSchedules& S() { return *B().Schedules(); }

    // A new bill with its VAT on, the category "Partner" and its fee earner
    // "Earner", and the case's success fees.
    TBill& NewBill(const kr::rule::TCase& Case)
    {
        namespace rule = kr::rule;
        Cur.NewFile();
        TBill& Bill = *Cur.Bill();
        Bill.VAT()->SetEnabled(true);
        static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1))->SetDescription(Q("Partner"));
        auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(Q("Earner"));
        FE->SetCategoryIndex(0);
        for (const rule::TFee& F : Case.Fees) {
            auto* Fee = static_cast<TSuccessFee*>(Bill.SuccessFees()->Add(nullptr, -1));
            Fee->SetPercentage(Money(F.Percentage));
            Fee->SetLocation(F.Place == rule::TPlace::EachPart   ? sflEachPart
                             : F.Place == rule::TPlace::LastPart ? sflLastPart
                                                                 : sflEndOfBill);
            if (F.OwnVatRate >= 0)
                Fee->SetVatRate(Money(F.OwnVatRate));
            if (F.Cap) {
                Fee->SetLimit(true);
                Fee->SetDamages(Money(F.Damages));
                Fee->SetLimitPercentage(Money(F.CapPercentage));
            }
        }
        return Bill;
    }

    // Part p of the case, at RatePounds an hour for every rate class's
    // preparation, exported as part No of the breakdown and of the bill,
    // with its VAT rate, success fee and limit; its work is the caller's.
    TPart& AddPart(const kr::rule::TCase& Case, int p, int No, int64_t RatePounds)
    {
        namespace rule = kr::rule;
        TBill& Bill = *Cur.Bill();
        const rule::TPart& R = rule::At(Case.Parts, p, "part");
        while (Bill.Parts()->Count() <= p)
            Bill.Parts()->Add(nullptr, -1);
        auto* P = static_cast<TPart*>(Bill.Parts()->ItemAt(p));
        P->Options()->ExportSettings()->SetBreakdownExport(etSpecificPart);
        P->Options()->ExportSettings()->SetBreakdownExportPart(No);
        P->Options()->ExportSettings()->SetBillExport(etSpecificPart);
        P->Options()->ExportSettings()->SetBillExportPart(No);
        for (int r = 0; r < P->Rates()->Count(); ++r)
            static_cast<TRates*>(P->Rates()->ItemAt(r))->Preparation()->SetAmount(Currency::FromPounds(RatePounds));
        P->VAT()->SetEnabled(true);
        P->VAT()->SetAmount(Money(R.VatRate));
        P->SetSuccessFeeAssignment(R.Fee);
        if (R.Limit.Type != rule::TLimitType::None) {
            P->IPLimitation()->SetLimitType(R.Limit.Type == rule::TLimitType::Maximum   ? ltMaximum
                                            : R.Limit.Type == rule::TLimitType::Minimum ? ltMinimum
                                            : R.Limit.Type == rule::TLimitType::Fixed   ? ltFixed
                                                                                        : ltPercentage);
            P->IPLimitation()->SetAmount(Money(R.Limit.Amount));
        }
        return *P;
    }

    // The document calculated as the export engine feeds it, the
    // breakdown's switches set by Switches once the template has set its.
    void Feed(TBreakdownCommonTemplate& Template, const std::function<void(TBreakdown&)>& Switches)
    {
        B().Clear();
        Template.SetTemplateVariables(&B());
        Switches(B());
        Cur.Bill()->CommitExportParts(bekBreakdown, Template.SplitCLSIP(), false, Template.IsFRCStatement());
        bool NotClaimed = false;
        Cur.Bill()->AddWorkToBreakdown(NotClaimed, dtFiles);
    }
    template <class T>
    void Feed(const char* Name, const char* Folder, const std::function<void(TBreakdown&)>& Switches)
    {
        auto Template = CreateExportingTemplate<T>(Q(Name), Q(Folder), Settings.path(), false, true, false, false,
                                                   false, QString());
        Feed(*Template, Switches);
    }

    TTestKarvell App;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    QTemporaryDir Settings;
};

} // namespace kr::test::breakdownclaims
