// The bill's success-fee, rate and phase lines: the fee with its damages
// limit and VAT, the disbursements claimed with it, the rate pointer's
// field, the phase totals a part passes up, and making the lines by name.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/framework/classinfo.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/tests/partyworkfixture.h"
#include "export/billmodel/exportingbilllines.h"
#include "export/model/exportingdocument.h"
#include "export/model/exportingpart.h"
#include "tests/support/testkarvell.h"
#include "tests/support/testvalues.h"

#include <gtest/gtest.h>

namespace {

class LinePart : public TExportingPart
{
public:
    using TExportingPart::TExportingPart;
    bool MergedPartRatesDiffer(TPart*) const override { return false; }
};

// A fee's line states the figures its claim gives it (the fee worked on
// its parts, capped and limited there) and works nothing out itself.
TEST(BillSuccessFee, StatesTheClaimsFigures)
{
    TTestKarvell App;
    TExportingSolicitorSuccessFee Fee;
    Fee.SetEnabled(true);
    Fee.SetPercentage(Money("25"));
    Fee.SetVATRate(Money("20"));
    Fee.SetLimit(true);
    Fee.SetDamages(Money("2000"));
    Fee.SetLimitPercentage(Money("10"));
    // 25 % of 1,000.00 capped at 10 % of the damages, its VAT at 20 %.
    Fee.SetClaimFigures({Money("1000"), Money("250"), Money("200"), Money("40")});
    EXPECT_EQ(Fee.SFOn(), Money("1000"));
    EXPECT_EQ(Fee.SFAmount(), Money("200"));
    EXPECT_EQ(Fee.ActualSuccessFee(), Money("250"));
    EXPECT_EQ(Fee.SFVat(), Money("40"));
    // The line's own settings never work the fee again.
    Fee.SetPercentage(Money("50"));
    Fee.Calculate(nullptr);
    EXPECT_EQ(Fee.SFAmount(), Money("200"));
    EXPECT_EQ(Fee.SFVat(), Money("40"));

    // A fee not claimed is nothing, while what it is on stays.
    Fee.SetEnabled(false);
    Fee.SetClaimFigures({Money("1000"), Money("250"), Money("200"), Money("40")});
    EXPECT_EQ(Fee.SFAmount(), Currency());
    EXPECT_EQ(Fee.SFVat(), Currency());
    EXPECT_EQ(Fee.ActualSuccessFee(), Currency());
    EXPECT_TRUE(Fee.SFEffective());
    Fee.SetSFOn(Currency());
    EXPECT_FALSE(Fee.SFEffective());
}

TEST(BillSuccessFee, DisbursementsShareOneNumber)
{
    TTestKarvell App;
    RegisterBillClasses();
    TBill Bill;
    auto* Part = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
    TExportingDocument Document;
    LinePart EP(&Document);
    auto* Fee = EP.SuccessFees()->Append(std::make_unique<TExportingSolicitorSuccessFee>(&EP));
    TDisbursementList& Disbs = *Part->MiscDisbs();
    for (const char* Amount : {"100", "0", "50", "25"}) {
        auto* D = static_cast<TDisbursement*>(Disbs.Add(nullptr, -1));
        D->SetDescription(QStringLiteral("Fee %1").arg(QString::fromLatin1(Amount)));
        D->SetAmount(Money(Amount));
        D->SetVAT(Money(Amount).DividedBy(5));
    }
    // The second is blank; the last is left out of the export.
    static_cast<TDisbursement*>(Disbs.GetItem(1))->SetDescription(QString());
    static_cast<TDisbursement*>(Disbs.GetItem(3))->SetExcluded(true);
    Fee->AddDisbursements(&Disbs, Money("17.5"));
    ASSERT_EQ(Fee->Disbursements()->Count(), 2);
    auto* First = static_cast<TExportingSchItem*>(Fee->Disbursements()->GetItem(0));
    auto* Second = static_cast<TExportingSchItem*>(Fee->Disbursements()->GetItem(1));
    EXPECT_EQ(First->NaturalOrder(), Second->NaturalOrder());
    EXPECT_EQ(First->DataType(), dtSuccessFeeDisbs);
    EXPECT_EQ(First->VATRate(), Money("17.5"));
    EXPECT_EQ(First->VATAmount(), Money("20"));
    EXPECT_EQ(Second->VATAmount(), Money("10"));
    EXPECT_EQ(First->ExportingPart(), &EP);
    EXPECT_EQ(Fee->SuccessFeeDisbursements(), Fee->Disbursements());
}

TEST(BillRateLines, PointerFieldAndCategoryItems)
{
    TExportingRatesItem Rate;
    EXPECT_EQ(Rate.RatesFromPart(), -1);
    auto Field = [&](const char* Format) {
        return Rate.TranslateDataObj(nullptr, QString(), QString(), QStringLiteral("DATA"),
                                     QStringLiteral("RATESFROMPART"), QString::fromLatin1(Format))
            .Text();
    };
    // -1 formatted by the pattern: shown only where the pattern shows
    // numbers below one.
    EXPECT_EQ(Field(""), QString());
    EXPECT_EQ(Field("zo"), QStringLiteral("-1"));
    Rate.SetRatesFromPart(2);
    EXPECT_EQ(Field(""), QStringLiteral("2"));

    TExportingRatesCatItem Category;
    ASSERT_NE(Category.RateItems(), nullptr);
    EXPECT_EQ(Category.RateItems()->Count(), 0);
    Category.SetOriginalCategoryName(QStringLiteral("Partner"));
    EXPECT_EQ(Category.OriginalCategoryName(), QStringLiteral("Partner"));
}

TEST(BillPhaseLine, PartsPassTheirFeeTotalsUp)
{
    TExportingBillPhase Phase;
    Phase.AddPhaseProfit(false, Money("100"), Money("20"));
    Phase.AddPhaseProfit(true, Money("40"), Money("8"));
    Phase.AddPhaseOtherDisbs(false, Money("10"), Money("2"));
    EXPECT_EQ(Phase.TotalProfitIP(), Money("100"));
    EXPECT_EQ(Phase.ActualProfitIPVAT(), Money("20"));
    EXPECT_EQ(Phase.TotalProfitCLSVAT(), Money("8"));
    EXPECT_EQ(Phase.ActualProfitCLS(), Money("40"));
    EXPECT_EQ(Phase.TotalOtherDisbsIP(), Money("10"));
    EXPECT_EQ(Phase.TotalOtherDisbsIPVAT(), Money("2"));
    EXPECT_EQ(Phase.TotalOtherDisbsCLS(), Currency());
}

TEST(BillLines, MadeByName)
{
    RegisterBillLineClasses();
    TExportingDocument Document;
    LinePart EP(&Document);
    for (const char* Name : {"TExportingSolicitorSuccessFee", "TExportingCounselSuccessFee", "TExportingRatesItem",
                             "TExportingRatesCatItem", "TExportingBillPhase", "TExportingBillSchItem"}) {
        const TkrObjClass Class = kr::FindClass(QString::fromLatin1(Name));
        ASSERT_NE(Class, nullptr) << Name;
        std::unique_ptr<TGridObject> Made = Class->Construct(&EP);
        ASSERT_NE(dynamic_cast<TExportingSchItem*>(Made.get()), nullptr) << Name;
        EXPECT_EQ(Made->ClassName(), QString::fromLatin1(Name));
        EXPECT_EQ(Made->Parent(), &EP);
    }
}

// The party work's extended breakdown reaches a real bill line: its party
// level and the override flag, and a line of another party's figure is
// replaced, not added to.
TEST(BillLines, PartyWorkFillsThePartyLevel)
{
    RegisterWorkClasses();
    TTestKarvell App;
    const struct
    {
        const char* Name;
        TExcludeEnh Exclude;
        bool OverriddenOnly;
        Currency PartyEnh;
        bool Override;
    } Cases[] = {
        {"normal amount", eeNo, false, Money("12.5"), false},
        {"overridden only, the party's level overrides", eeNever, true, Money("12.5"), true},
        {"overridden only, nothing overrides", eeNo, true, Currency(), false},
    };
    for (const auto& C : Cases) {
        TPWTestTree T;
        TEnhancementItem* E = T.Work->Party()->EnhancementW();
        E->SetActualValue(rcPreparation, Money("12.5"));
        E->SetExclude(C.Exclude);
        T.Work->Party()->SaveEnhancement();
        TExportingDocument Document;
        LinePart EP(&Document);
        TExportingBillSchItem Line(&EP);
        Line.SetPartyEnh(Money("99"));
        T.Work->EnhancementBreakdownEx(&Line, nullptr, rcPreparation, QString(), C.OverriddenOnly);
        EXPECT_EQ(Line.PartyEnh(), C.PartyEnh) << C.Name;
        EXPECT_EQ(Line.PartyEnhOverride(), C.Override) << C.Name;
        EXPECT_EQ(Line.HasEnhancement(), !C.PartyEnh.IsZero()) << C.Name;
    }
}

} // namespace
