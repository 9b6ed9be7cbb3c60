// The small line classes: summary trees rolled up once from the root, the
// case-party line's fields, and periodic enhancement items.

#include "core/framework/textconvert.h"
#include "core/model/krdate.h"
#include "export/model/exportingbillperiodicitem.h"
#include "export/model/exportingcasepartyitem.h"
#include "export/model/exportingsummaryitem.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

// A summary item that can stand without a document or part. Add appends a child and returns a
// plain pointer to it; the child belongs to the parent's list and goes with it, so the pointer is
// good only while the parent lives.
class TTestSummary : public TExportingSummaryItem
{
public:
    explicit TTestSummary(TGridObject* P) : TExportingSummaryItem(P, 0, nullptr, dtFiles) {}
    TExportingPart* ExportingPart() const override { return nullptr; }
    TTestSummary* Add(Currency Profit, int32_t Minutes)
    {
        auto* S = Items()->Append(std::make_unique<TTestSummary>(this));
        S->SetPhaseSummaryProfit(Profit);
        S->SetPhaseSummaryTime(Minutes);
        return S;
    }
};

// Calculate is called on the root alone and has to reach the items at each level below it.
TEST(SummaryItem, RollsUpTheTreeFromTheRoot)
{
    TTestKarvell App;
    struct Case
    {
        const char* Name;
        int Leaves;
        bool Nested;
        int Rows;
        bool Want;
    };
    // The row count is that of the fullest level, not of the root: in the nested case the root has
    // one item, but that item has two, so the count is 2. A summary is wanted once there is more
    // than one row.
    for (const Case& C : {Case{"one leaf", 1, false, 1, false}, Case{"two leaves", 2, false, 2, true},
                          Case{"one item of two", 1, true, 2, true}}) {
        // Each case has a fresh root, so no figure rolled up earlier can be counted again.
        TTestSummary Root(nullptr);
        TTestSummary* First = Root.Add(Currency::FromPounds(10), 30);
        if (C.Nested) {
            First->Add(Currency::FromPounds(1), 5);
            First->Add(Currency::FromPounds(2), 5);
        }
        // Starts at 1 because First is already the first leaf.
        for (int I = 1; I < C.Leaves; ++I)
            Root.Add(Currency::FromPounds(10), 30);
        Root.Calculate();
        EXPECT_EQ(Root.MaxRowCount(), C.Rows) << C.Name;
        EXPECT_EQ(Root.WantSummary(), C.Want) << C.Name;
        if (C.Nested)
            EXPECT_TRUE(First->WantSummary());
        // An item's own figure is kept and its children's are added to it: 10 + 1 + 2 = 13 in the
        // nested case, and 10 * 2 = 20 for two leaves.
        const Currency Expected = C.Nested ? Currency::FromPounds(13) : Currency::FromPounds(10) * C.Leaves;
        EXPECT_EQ(Root.PhaseSummaryProfit(), Expected) << C.Name;
    }
}

// These figures are worked out when they are read, so no Calculate is needed after the setters.
TEST(SummaryItem, DerivedFiguresAndTexts)
{
    TTestKarvell App;
    TTestSummary S(nullptr);
    S.SetPhaseSummaryTime(100);
    // 100 minutes are 1.66667 hours. Currency counts ten-thousandths, so 1.6667 has the raw value
    // 16667.
    EXPECT_EQ(S.PhaseSummaryTimeFractionalHours(), Currency::FromRaw(16667));
    EXPECT_EQ(S.PhaseSummaryTimeStr(), QStringLiteral("100"));
    S.SetPhaseSummaryProfit(Currency::FromPounds(100));
    S.SetPhaseSummaryVat(Currency::FromPounds(20));
    S.SetPhaseSummarySolSF(Currency::FromPounds(5));
    S.SetPhaseSummaryCslSF(Currency::FromPounds(3));
    S.SetPhaseSummaryATEIPremium(Currency::FromPounds(2));
    // 100 + 20 + 5 + 3 + 2: VAT, both success fees and the premium are all part of the total
    // costs.
    EXPECT_EQ(S.PhaseSummaryTotalCosts(), Currency::FromPounds(130));
    // Counsel was not set, and a zero amount prints as an empty text.
    EXPECT_EQ(S.PhaseSummaryCounselStr(), QString());
}

// The item works with no document and no list behind it, so its fields come from its own values
// alone.
TEST(CasePartyItem, FieldsAndCopy)
{
    TTestKarvell App;
    TExportingCasePartyItem Item(nullptr, 0, nullptr);
    auto Field = [&](TExportingCasePartyItem& I, const char* Name) {
        return I.TranslateDataObj(nullptr, {}, {}, QStringLiteral("DATA"), QLatin1String(Name), QString());
    };
    // Until a party type is set the field is empty and does not name a default type.
    EXPECT_EQ(Field(Item, "PARTYTYPE").Text(), QString());
    Item.SetCasePartyType(cptProtected);
    // The braces here and the backslash in the next text mean something in RTF, so the answers
    // have to be marked as plain text for the writer to escape them.
    Item.SetPartyStatus(QStringLiteral("Claimant {1}"));
    Item.SetLACertNo(QStringLiteral("AB\\12"));
    Item.SetDescription(QStringLiteral("Ann Hill"));
    EXPECT_EQ(Field(Item, "PARTYTYPE").Text(), QStringLiteral("protected"));
    EXPECT_EQ(Field(Item, "DESCRIPTION").Text(), QStringLiteral("Ann Hill"));
    // Data text, escaped where it is written.
    for (const char* Name : {"PARTYSTATUS", "LACERTNO"})
        EXPECT_EQ(Field(Item, Name).Kind(), TDataAnswerKind::PlainText) << Name;
    EXPECT_EQ(Item.ExportingPart(), nullptr);

    TExportingCasePartyItem Copy(nullptr, 0, nullptr);
    Copy.Assign(&Item, false);
    EXPECT_EQ(Copy.CasePartyType(), cptProtected);
    EXPECT_EQ(Copy.LACertNo(), QStringLiteral("AB\\12"));
}

// Two items count as the same by rate and dates. Their descriptions differ from the start, and
// that does not part them.
TEST(PeriodicItem, SamenessAndMarks)
{
    TTestKarvell App;
    TExportingPeriodicList List(nullptr);
    for (const char* Description : {"Urgent", "Complex"}) {
        // AddLine returns a reference to the new item. Passing the present count as its place puts
        // it at the end.
        TPeriodicBreakdownLine& L = List.AddLine(List.Count());
        L.SetDescription(QLatin1String(Description));
        L.SetRate(Currency::FromPounds(25));
    }
    List.Item(0)->StartDate()->SetDateStr(QStringLiteral("01/01/2020"));
    List.Item(1)->StartDate()->SetDateStr(QStringLiteral("01/01/2020"));
    EXPECT_TRUE(List.Item(0)->IsSameAs(*List.Item(1)));
    List.Item(1)->SetRate(Currency::FromPounds(30));
    EXPECT_FALSE(List.Item(0)->IsSameAs(*List.Item(1)));
    EXPECT_TRUE(List.Item(0)->HasMarkableEnhancement());
    // Setting the overriding rate and putting it to use are two steps, the second for the whole
    // list. After it the item counts as overridden and no longer as ordinary, and it prints 40
    // where its own rate is 25.
    List.Item(0)->SetOverriddenRate(Currency::FromPounds(40));
    List.UseOverriddenRates();
    EXPECT_TRUE(List.Item(0)->HasOverriddenMarkableEnhancement());
    EXPECT_FALSE(List.Item(0)->HasMarkableEnhancement());
    EXPECT_EQ(List.Item(0)->RateStr(), QStringLiteral("40"));
}

} // namespace
