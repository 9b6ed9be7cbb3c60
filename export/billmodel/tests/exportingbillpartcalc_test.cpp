// The bill part's calculation on hand-built rows: the legal-aid split into
// core, advocacy and enhancement, work done folded by VAT rate, and the
// enhancement lines made for the uplifts of a section.

#include "export/billmodel/billsectionproperties.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillcontainer.h"
#include "export/billmodel/exportingbillpart.h"
#include "export/billmodel/exportingbilllines.h"
#include "export/model/exportingschitem.h"
#include "tests/support/testkarvell.h"
#include "tests/support/testvalues.h"

#include <gtest/gtest.h>

namespace {

// Bill comes before PartOwner because the part is built with a pointer to it; members are
// destroyed in reverse order, so the part goes first.
class BillPartCalc : public ::testing::Test
{
protected:
    TTestKarvell App;
    TExportingBill Bill;
    std::unique_ptr<TExportingBillPart> PartOwner = std::make_unique<TExportingBillPart>(&Bill);
    TExportingBillPart& Part = *PartOwner;

    // A documents row at a VAT rate.
    void SetUp() override
    {
        // With separate enhancement off, the uplift of a line is taken from its one cumulative
        // rate, which is what the estCumulative lines of the last test rest on.
        for (TExportingBillSectionProperties* S : {Bill.DocsProperties(), Bill.TWProperties()}) {
            S->SetSeparateEnh(false);
            S->SetClaimType(bacAmounts);
        }
    }

    // The list owns the new row and the returned pointer is borrowed, so it must not be used after
    // the list is cleared. A row for TWList has to pass its own data type, since the default is
    // dtDocuments.
    TExportingBillContainerItem* Row(TExportingList* List, const char* Vat, TkrDataType DT = dtDocuments)
    {
        auto* R = List->Append(std::make_unique<TExportingBillContainerItem>(&Part, 0, List, DT));
        R->SetVATRate(Money(Vat));
        return R;
    }
    // An hour of legal-aid work at 100.00 an hour with an uplift.
    TExportingBillSchItem* Hour(TExportingBillContainerItem* R, const char* Uplift, bool Advocacy,
                                const char* Category = "Grade A")
    {
        auto* L = R->Items()->Append(
            std::make_unique<TExportingBillSchItem>(R, R->Items()->Count() + 1, R->Items(), R->DataType()));
        L->SetCLS(true);
        // Sixty minutes at 100.00 an hour give a base of 100.00, from which the expected figures
        // below are worked out.
        L->SetTime(60);
        L->SetRate(Money("100"));
        L->SetRateClass(rcPreparation);
        // One uplift, from the category: as one cumulative rate and by source.
        L->SetEnhRate(Money(Uplift));
        L->SetCatEnh(Money(Uplift));
        L->SetIsAdvocacy(Advocacy);
        L->SetCategoryName(QString::fromLatin1(Category));
        // The line copies the row's VAT rate, so Row must have set it before Hour is called.
        L->SetVATRate(R->VATRate());
        return L;
    }
};

TEST_F(BillPartCalc, LegalAidUpliftGoesToAdvocacyOrToCoreAndEnhancement)
{
    struct Case
    {
        bool Advocacy;
        const char* Adv;
        const char* Core;
        const char* Enh;
    };
    // Both cases come to 100.00 plus a 50% uplift, 150.00. Advocacy keeps its uplift with it,
    // 150.00 in one figure; other work is split into 100.00 core and 50.00 enhancement.
    for (const Case& C : {Case{true, "150", "0", "0"}, Case{false, "0", "100", "50"}}) {
        // Each case needs an empty part: a row left from the first would take the part's total to
        // 300.00 in the second.
        Part.Clear();
        Bill.SetWorkDoneSection(false);
        TExportingBillContainerItem* R = Row(Part.DocumentsList(), "20");
        Hour(R, "50", C.Advocacy);
        // This has to run before Calculate, because it adds the enhancement line whose 50.00 the
        // calculation then counts.
        Part.CreateEnhAndSummaries();
        ASSERT_EQ(R->Items()->Count(), 2) << "the uplift becomes an enhancement line";
        Part.Calculate();
        EXPECT_EQ(R->AdvAmount(), Money(C.Adv)) << C.Advocacy;
        EXPECT_EQ(R->CoreAmount(), Money(C.Core)) << C.Advocacy;
        EXPECT_EQ(R->EnhAmount(), Money(C.Enh)) << C.Advocacy;
        EXPECT_EQ(R->AmountCLS(), Money("150"));
        EXPECT_EQ(R->VATCLS(), Money("30"));
        EXPECT_EQ(Part.TotalProfitCLS(), Money("150"));
        // The three parts of the split must add up to the profit costs, so that no amount is lost
        // or counted twice.
        EXPECT_EQ(Part.TotalAdv() + Part.TotalCore() + Part.TotalEnh(), Money("150"));
    }
}

TEST_F(BillPartCalc, WorkDoneFoldsRowsByVatRate)
{
    Bill.SetWorkDoneSection(true);
    Hour(Row(Part.DocumentsList(), "20"), "0", false);
    Hour(Row(Part.DocumentsList(), "0"), "0", false);
    // This third row shares the 20% rate with the first though it stands in another list, so three
    // rows fold into two: 100.00 + 100.00 at 20% with VAT of 40.00, and 100.00 at 0%.
    Hour(Row(Part.TWList(), "20", dtTWAtts), "0", false);
    Part.CreateEnhAndSummaries();
    Part.Calculate();
    // The count is asserted because the next two lines read items 0 and 1 with unchecked casts.
    ASSERT_EQ(Part.WorkDoneList()->Count(), 2);
    auto* At20 = static_cast<TExportingBillContainerItem*>(Part.WorkDoneList()->GetItem(0));
    auto* At0 = static_cast<TExportingBillContainerItem*>(Part.WorkDoneList()->GetItem(1));
    EXPECT_EQ(At20->VATRate(), Money("20"));
    EXPECT_EQ(At20->AmountCLS(), Money("200"));
    EXPECT_EQ(At20->VATCLS(), Money("40"));
    EXPECT_EQ(At0->AmountCLS(), Money("100"));
    EXPECT_EQ(At0->VATCLS(), Money("0"));
    // The part has the folded rows' totals once, through the work-done rows.
    EXPECT_EQ(Part.TotalProfitCLS(), Money("300"));
    EXPECT_EQ(Part.TotalProfitCLSVat(), Money("40"));
    EXPECT_EQ(Part.TotalCore(), Money("300"));

    // Without a work-done section every row adds to the part itself.
    Bill.SetWorkDoneSection(false);
    // The second calculation runs on the same rows, so it must start its totals afresh: adding to
    // the old ones would give 600.00. It also has to empty the work-done list filled before.
    Part.Calculate();
    EXPECT_EQ(Part.WorkDoneList()->Count(), 0);
    EXPECT_EQ(Part.TotalProfitCLS(), Money("300"));
    EXPECT_EQ(Part.TotalProfitCLSVat(), Money("40"));
}

TEST_F(BillPartCalc, CumulativeUpliftsMakeOneLinePerRate)
{
    struct Case
    {
        const char* First;
        const char* Second;
        int EnhLines;
    };
    // Rates of 50 and 25 give two lines, each on a base of 100.00. Two rates of 50 share one line
    // on 200.00, so the bases add up to 200.00 in both cases.
    for (const Case& C : {Case{"50", "25", 2}, Case{"50", "50", 1}}) {
        Part.Clear();
        TExportingBillContainerItem* R = Row(Part.DocumentsList(), "20");
        Hour(R, C.First, false);
        Hour(R, C.Second, false);
        Part.CreateEnhAndSummaries();
        int Lines = 0;
        Currency On;
        // The hours and the enhancement lines made from them stand in the same list, so the type
        // picks out the ones to count. Their bases are already there without a call to Calculate.
        for (int i = 0; i < R->Items()->Count(); ++i) {
            auto* L = static_cast<TExportingBillSchItem*>(R->Items()->GetItem(i));
            if (L->EnhType() == estCumulative) {
                ++Lines;
                On += L->EnhOn();
            }
        }
        EXPECT_EQ(Lines, C.EnhLines) << C.First << " and " << C.Second;
        EXPECT_EQ(On, Money("200"));
        EXPECT_EQ(R->EnhClaimType(), ectSame);
    }
}

} // namespace
