// The bill line's calculation and texts, the success-fee and rate lines'
// fields, and the phase line's totals and blank marks.

#include "core/framework/formatpatterns.h"
#include "core/framework/textconvert.h"
#include "core/framework/moneyhelpers.h"
#include "export/billmodel/exportingbillhelpers.h"
#include "export/billmodel/billsectionproperties.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillcontainer.h"
#include "export/billmodel/exportingbillpart.h"
#include "export/billmodel/exportingbilllines.h"
#include "tests/support/testkarvell.h"
#include "tests/support/testvalues.h"

#include <gtest/gtest.h>

namespace {

// Checks bill lines, success fees, rates lines and phases by setting values directly, running the
// calculation where one is needed, and comparing getters or formatted text. Field is the shared
// way to read text: it asks an object's TranslateDataObj for a name under the DATA prefix and
// returns the result as a string. The fixtures build one bill, part and container row that the
// lines hang from, so a setting changed on the bill shows in the next text read from a line.
// Several tests reuse one line through successive steps, so the order of their statements matters.
QString Field(TkrObj& Ob, const char* Name, const char* Format = "")
{
    return Ob.TranslateDataObj(nullptr, QString(), QString(), QStringLiteral("DATA"), QLatin1String(Name),
                               QLatin1String(Format))
        .Text();
}

class BillLine : public ::testing::Test
{
protected:
    TExportingBillSchItem* Add(TExportingBillContainerItem* Owner, TkrDataType DT = dtDocuments)
    {
        // Append takes over the unique_ptr, so the container's list owns the line and the returned
        // pointer must not be deleted or used after the container has gone.
        auto* L = Owner->Items()->Append(std::make_unique<TExportingBillSchItem>(Owner, 0, Owner->Items(), DT));
        L->SetCategoryName(QStringLiteral("Partner"));
        L->SetCategoryName2(QStringLiteral("Grade A"));
        // The third description is left empty so that a test can choose it and expect an empty
        // name.
        L->SetCategoryName3(QString());
        L->SetFeeEarnerName(QStringLiteral("Ann Hill"));
        L->SetFeeEarnerInitials(QStringLiteral("AH"));
        return L;
    }

    // Declaration order matters: Part takes the address of Bill and Row that of Part, so each must
    // be constructed after, and destroyed before, the object it points to.
    TTestKarvell App;
    TExportingBill Bill;
    TExportingBillPart Part{&Bill};
    TExportingBillContainerItem Row{&Part, 0, nullptr, dtDocuments};
};

TEST_F(BillLine, OrdinaryLineRoundsOnlyWhatItIsToldAndLeavesVat)
{
    TExportingBillSchItem* L = Add(&Row);
    L->SetLumpSum(Money("10.1234"));
    L->SetVATRate(Money("20"));
    L->SetRoundProfit(true);
    L->Calculate();
    EXPECT_EQ(L->Basic(), Money("10.1234"));
    // Only the profit is rounded, 10.1234 to 10.12; Basic keeps its four decimals until
    // SetRoundBasic is on.
    EXPECT_EQ(L->Profit(), Money("10.12"));
    EXPECT_EQ(L->VATAmount(), Currency()) << "VAT waits for the part to ask";
    L->CalculateVat();
    // VAT is taken on the rounded profit and is not itself rounded to pence: 20% of 10.12 is
    // 2.024, where the unrounded 10.1234 would give 2.0247.
    EXPECT_EQ(L->VATAmount(), Money("2.024"));
    L->SetRoundBasic(true);
    L->Calculate();
    EXPECT_EQ(L->Basic(), Money("10.12"));
}

TEST_F(BillLine, EnhancementLineTakesItsKindsRateOnItsBase)
{
    TExportingBillSchItem* L = Add(&Row);
    L->SetEnhOn(Money("200"));
    L->SetEnhOnTheory(Money("200"));
    L->SetVATRate(Money("20"));
    L->SetBillEnh(Money("15"));
    L->SetCatEnh(Money("10"));
    struct Case
    {
        TEnhSummaryType Kind;
        const char* Amount;
    };
    // On a base of 200 the bill's 15% gives 30 and the category's 10% gives 20. No part
    // enhancement is set on the line, so estPart gives 0 even though the other two rates are still
    // present.
    for (const Case& C : {Case{estBill, "30"}, Case{estCategory, "20"}, Case{estPart, "0"}}) {
        L->SetEnhType(C.Kind);
        L->Calculate();
        // Must follow Calculate, which sets the profit that VAT is charged on: 30 gives 6, 20
        // gives 4.
        L->CalculateVat();
        EXPECT_EQ(L->EnhAmount(), Money(C.Amount)) << C.Kind;
        EXPECT_EQ(L->Profit(), Money(C.Amount)) << C.Kind;
        EXPECT_EQ(L->VATAmount(), kr::billmodel::PercentOf(Money(C.Amount), Money("20"))) << C.Kind;
    }
    EXPECT_EQ(Field(*L, "ENHON"), QString()) << "nothing excluded: no base printed";
    // With a theoretical base of 250 against an actual 200, part of the work is excluded, so the
    // base is printed, and it is the actual 200.
    L->SetEnhOnTheory(Money("250"));
    EXPECT_EQ(Field(*L, "ENHON"), FormatMoneyPattern(Money("200"), QString(), L->Padding()));
}

TEST_F(BillLine, CategoryWordingFollowsTheBill)
{
    TExportingBillSchItem* L = Add(&Row);
    L->SetCategoryName(QStringLiteral("Partner {senior}"));
    // Grouping decides which setting names the item: the category description when this is off,
    // the fee-earner description when it is on.
    Bill.SetGroupWorkByFeeEarner(false);
    Bill.DocsProperties()->SetCategoryDescriptionItem(cdiDescription2);
    EXPECT_EQ(Field(*L, "CATEGORYITEMNAME"), QStringLiteral("Grade A"));
    Bill.DocsProperties()->SetCategoryDescriptionItem(cdiDescription1);
    // Braces are control characters in RTF, so a name holding them must come out escaped or it
    // would break the document's grouping.
    EXPECT_EQ(Field(*L, "CATEGORYITEMNAME"), RTFEscape(QStringLiteral("Partner {senior}")));
    Bill.SetGroupWorkByFeeEarner(true);
    Bill.DocsProperties()->SetFeeEarnerDescriptionItem(fdiInitials);
    EXPECT_EQ(Field(*L, "CATEGORYITEMNAME"), QStringLiteral("AH"));
    // This field ignores the grouping by fee earner and still follows the category description
    // chosen above.
    EXPECT_EQ(Field(*L, "CATEGORYITEMNAMEABSOLUTE"), RTFEscape(QStringLiteral("Partner {senior}")));
    // The full name is expected here although the items are set to show initials.
    EXPECT_EQ(Field(*L, "CATEGORYFENAMENONDEFAULT"), QStringLiteral("Ann Hill"));
    // Rates have their own description choice, separate from the one for items.
    Bill.SetCategoryDescriptionRates(cdiDescription3);
    EXPECT_EQ(Field(*L, "CATEGORYRATESNAME"), QString()) << "an empty third description";
    // The marker name is data text: it is escaped like every other.
    Bill.SetCategoryDescMarker(cdiDescription1);
    EXPECT_FALSE(L->CategoryMarkerName(QString()).contains(QLatin1Char('{')));

    // Without a bill the rates name is still escaped.
    TExportingBillSchItem Alone;
    Alone.SetCategoryName(QStringLiteral("A\\B"));
    EXPECT_EQ(Field(Alone, "CATEGORYRATESNAME"), RTFEscape(QStringLiteral("A\\B")));
    // The item name needs the bill's settings to choose a wording, so a line with no bill gives an
    // empty text, while the rates name falls back to the first description.
    EXPECT_EQ(Field(Alone, "CATEGORYITEMNAME"), QString());
}

TEST_F(BillLine, RateClassHiddenWhereObvious)
{
    TExportingBillContainerItem TW{&Part, 0, nullptr, dtTWAtts};
    TExportingBillSchItem* L = Add(&TW, dtTWAtts);
    L->SetRateClass(rcTW);
    L->SetDescription(QStringLiteral("Waiting at court"));
    Bill.SetHideRateClassWhereObvious(true);
    EXPECT_FALSE(L->ShowRateClass());
    Bill.SetHideRateClassWhereObvious(false);
    EXPECT_TRUE(L->ShowRateClass());
    EXPECT_EQ(Field(*L, "SCHEDULEHEADING"), QString()) << "asked by no template";
}

TEST_F(BillLine, ItemMarkerByClaimType)
{
    TExportingBillSchItem* L = Add(&Row);
    L->SetCLS(true);
    L->SetTime(60);
    Bill.SetGroupWorkByFeeEarner(false);
    Bill.SetEnhMarker(QStringLiteral("*"));
    Bill.SetSecondaryEnhMarker(QStringLiteral("#"));
    Bill.SetMarkExcludedEnh(false);
    EXPECT_EQ(L->ItemEnhMarker(nullptr, QString()), QString());
    L->SetBillEnh(Money("15"));
    Row.SetEnhClaimType(ectMixed);
    // In a mixed container the bill's 15% alone earns the primary marker, set as superscript; the
    // secondary one is not used here.
    EXPECT_EQ(L->ItemEnhMarker(nullptr, QString()), QStringLiteral("{\\super *}"));
    Bill.SetMarkExcludedEnh(true);
    EXPECT_EQ(L->ItemEnhMarker(nullptr, QString()), QString()) << "only excluded items are marked";
    L->SetSpecificEnh(Money("5"));
    // A specific enhancement prints its own percentage in brackets in place of the star, even
    // while only excluded items are marked.
    EXPECT_EQ(L->ItemEnhMarker(nullptr, QString()),
              QStringLiteral("{\\super (") + FormatNumberPattern(Money("5"), QString()) + QStringLiteral("%)}"));
}

// Outside a container of mixed work only a line's own enhancement marks it,
// and never a lump sum's; the bill's choices pick the mark.
TEST_F(BillLine, ItemMarkerOfTheLinesOwnEnhancement)
{
    TExportingBillSchItem* L = Add(&Row);
    Bill.SetEnhMarker(QStringLiteral("*"));
    Bill.SetCategoryDescMarker(cdiDescription2);
    const QString Specific = QStringLiteral("(") + FormatNumberPattern(Money("5"), QString()) + QStringLiteral("%)");
    struct Case
    {
        bool ByFeeEarner;
        const char* CatEnh;
        const char* FEEnh;
        const char* SpecificEnh;
        bool Lump;
        QString Expected;
    };
    // The mark names the enhancement that the grouping does not show: by category, a fee-earner
    // rate gives (AH); by fee earner, a category rate gives (Grade A), the second description
    // chosen above. A specific rate is added after it. The last row would show both marks but for
    // its lump sum.
    const Case Cases[] = {
        {false, "0", "0", "0", false, QString()},
        {false, "0", "10", "0", false, QStringLiteral("{\\super (AH) }")},
        {false, "10", "0", "0", false, QString()},
        {true, "10", "0", "0", false, QStringLiteral("{\\super (Grade A) }")},
        {true, "0", "10", "0", false, QString()},
        {false, "0", "0", "5", false, QStringLiteral("{\\super ") + Specific + u'}'},
        {true, "10", "0", "5", false, QStringLiteral("{\\super (Grade A) ") + Specific + u'}'},
        {false, "0", "10", "5", true, QString()},
    };
    for (const TEnhClaimType Claim : {ectNone, ectSame})
        for (const Case& C : Cases) {
            Row.SetEnhClaimType(Claim);
            Bill.SetGroupWorkByFeeEarner(C.ByFeeEarner);
            // Every input is set on each pass because the one line is reused, and a value left
            // from the previous case would change the mark.
            L->SetCatEnh(Money(C.CatEnh));
            L->SetFEEnh(Money(C.FEEnh));
            L->SetSpecificEnh(Money(C.SpecificEnh));
            L->SetLumpSum(C.Lump ? Money("50") : Currency());
            EXPECT_EQ(L->ItemEnhMarker(nullptr, QString()), C.Expected)
                << C.ByFeeEarner << " " << C.CatEnh << " " << C.FEEnh << " " << C.SpecificEnh << " " << C.Lump;
        }
    // Where the bill leaves core costs unenhanced, no line but advocacy is marked.
    L->SetLumpSum(Currency());
    // The line still holds the last case's 10 and 5, so clearing the lump sum brings its mark
    // back. This proves that the empty text below comes from the two bill settings and not from a
    // line with nothing to mark.
    ASSERT_FALSE(L->ItemEnhMarker(nullptr, QString()).isEmpty());
    Bill.SetFFF(true);
    Bill.SetFFFEnhOnCoreCosts(false);
    EXPECT_EQ(L->ItemEnhMarker(nullptr, QString()), QString());
}

TEST_F(BillLine, EnhancementPhraseNamesMixedRateClassesAndExclusions)
{
    TExportingBillSchItem* L = Add(&Row);
    L->SetCLS(true);
    L->SetEnhType(estBill);
    L->SetEnhOn(Money("100"));
    L->SetEnhOnTheory(Money("100"));
    Bill.SetMarkExcludedEnh(true);
    Row.SetEnhClaimType(ectMixed);
    // Actual and theoretical bases are both 100, so nothing is excluded and there is no phrase,
    // even with marking on and a mixed container.
    EXPECT_EQ(L->EnhPhrase(QString()), QString());
    L->SetEnhOnTheory(Money("150"));
    EXPECT_EQ(L->EnhPhrase(QString()),
              QStringLiteral("|$PHRASE.EnhItems$ ||$PHRASE.EnhExcluded$| ") + RTFEscape(Bill.EnhMarker()));
    // The mixed rate classes are recorded on the container row, and the line's phrase picks them
    // up from there.
    Row.EnhAnalysisMixedRCFound(estBill, QString(), -1, -1);
    EXPECT_TRUE(L->EnhPhrase(QString()).contains(QLatin1String("$PHRASE.EnhRateClass$")));
    L->SetEnhType(estNone);
    // A line of no enhancement kind has no phrase, although the exclusion and the mixed classes
    // are still in place.
    EXPECT_EQ(L->EnhPhrase(QString()), QString());
}

TEST_F(BillLine, SuccessFeeFields)
{
    TExportingSolicitorSuccessFee Fee;
    Fee.SetEnabled(true);
    Fee.SetPercentage(Money("25"));
    Fee.SetVATRate(Money("20"));
    Fee.SetLimit(true);
    Fee.SetDamages(Money("2000"));
    Fee.SetLimitPercentage(Money("10"));
    // The figures are handed over ready made and agree with the settings: 25% of 1000 is 250, the
    // limit of 10% on damages of 2000 cuts that to 200, and 20% VAT on 200 is 40.
    Fee.SetClaimFigures({Money("1000"), Money("250"), Money("200"), Money("40")});
    auto M = [](const char* V) { return FormatMoneyPattern(Money(V), QString(), 0); };
    EXPECT_EQ(Field(Fee, "AMOUNT"), M("200"));
    EXPECT_EQ(Field(Fee, "VAT"), M("40"));
    EXPECT_EQ(Field(Fee, "UNLIMITEDAMOUNT"), M("250"));
    EXPECT_EQ(Field(Fee, "SUCCESSFEEON"), M("1000"));
    EXPECT_EQ(Field(Fee, "LIMITPERCENTAGE"), M("10"));
    EXPECT_EQ(Field(Fee, "SFLIMIT"), QString()) << "asked by no template";
    Fee.SetEnabled(false);
    // Calculating a disabled fee clears both amounts but keeps the percentage; no owner is needed
    // for this.
    Fee.Calculate(nullptr);
    EXPECT_EQ(Field(Fee, "AMOUNT"), M("0"));
    EXPECT_EQ(Field(Fee, "UNLIMITEDAMOUNT"), M("0"));
    EXPECT_EQ(Field(Fee, "PERCENTAGE"), FormatNumberPattern(Money("25"), QString()));
    Fee.SetDifferentVatRate(true);
    EXPECT_EQ(Field(Fee, "VATRATEIFMULTI"), FormatNumberPattern(Money("20"), QString()));
}

TEST_F(BillLine, RatesLinesAndPartOne)
{
    auto* Pointer = Part.Rates()->Append(std::make_unique<TExportingRatesItem>(&Part, 0, Part.Rates()));
    Pointer->SetRatesFromPart(2);
    EXPECT_FALSE(Part.RatesAreAsPartOne());
    Pointer->SetRatesFromPart(1);
    EXPECT_TRUE(Part.RatesAreAsPartOne());
    auto* Cat = Part.Rates()->Append(std::make_unique<TExportingRatesCatItem>(&Part, 0, Part.Rates()));
    // A single category line of its own is enough to end the match, even though the pointer to
    // part one is still in the list.
    EXPECT_FALSE(Part.RatesAreAsPartOne());

    Cat->SetCategoryName(QStringLiteral("Partner {1}"));
    Cat->SetCategoryName2(QStringLiteral("Grade A"));
    Bill.SetCategoryDescriptionRates(cdiDescription2);
    EXPECT_EQ(Field(*Cat, "CATEGORYRATESNAME"), QStringLiteral("Grade A"));
    Bill.SetCategoryDescriptionRates(cdiDescription1);
    EXPECT_EQ(Field(*Cat, "CATEGORYRATESNAME"), RTFEscape(QStringLiteral("Partner {1}")));
    Part.SetDefaultCategory(QStringLiteral("Partner {1}"));
    // The name is left out when it equals the part's default category.
    EXPECT_EQ(Field(*Cat, "CATEGORYRATESNAMENONDEFAULT"), QString());
}

// Adds a phase on the base fixture's Part, which is constructed before it and destroyed after it.
class BillPhaseLine : public BillLine
{
protected:
    TExportingBillPhase Phase{&Part};
};

TEST_F(BillPhaseLine, WorkBySubPart)
{
    EXPECT_FALSE(Phase.HasWork(false));
    // A line with no amount set already counts as work, and only for the sub-part that holds it;
    // HasWork is true as soon as one sub-part has some.
    Phase.AnticipatedPart()->MiscDisbs()->Append(
        std::make_unique<TExportingBillSchItem>(Phase.AnticipatedPart(), 0, nullptr, dtMiscDisbs));
    EXPECT_TRUE(Phase.HasAnticipatedWork(false));
    EXPECT_FALSE(Phase.HasIncurredWork(false));
    EXPECT_FALSE(Phase.HasNonBudgetedWork(false));
    EXPECT_TRUE(Phase.HasWork(false));
    EXPECT_EQ(Phase.AnticipatedPart()->OwnerPhase(), &Phase);
}

TEST_F(BillPhaseLine, BlankExpertFeesAreMarked)
{
    Phase.NonBudgetedPart()->SetBlankTotalExpertCLS(true);
    // Calculate carries the sub-part's blank expert mark up to the phase's expert and disbursement
    // totals, while the per-sub-part checks still tell which one it came from.
    Phase.Calculate();
    EXPECT_TRUE(Phase.BlankTotalExpertCLS());
    EXPECT_TRUE(Phase.BlankTotalDisbsCLS());
    EXPECT_TRUE(Phase.HasBlankDisbsNonBudgetedCLS());
    EXPECT_FALSE(Phase.HasBlankDisbsIncurredCLS());
    Bill.SetBlankDisbMark(true);
    // The blank expert fee reaches each total that includes disbursements, and VAT too, so all
    // three show the mark in place of a figure; the IP total below keeps its formatted zero.
    for (const char* F : {"TOTALDISBSCLS", "TOTALPROFITANDDISBSCLS", "TOTALVATCLS"})
        EXPECT_EQ(Field(Phase, F), QStringLiteral("  x")) << F;
    EXPECT_EQ(Field(Phase, "TOTALDISBSIP"), FormatMoneyPattern(Currency(), QString(), 0));
    Bill.SetBlankDisbMark(false);
    EXPECT_EQ(Field(Phase, "TOTALDISBSCLS"), FormatMoneyPattern(Currency(), QString(), 0));
    // The flags stay through a second calculation.
    Phase.NonBudgetedPart()->SetBlankTotalExpertCLS(false);
    // Calculate only raises the phase's flag and never lowers it, so clearing the sub-part's flag
    // first makes no difference.
    Phase.Calculate();
    EXPECT_TRUE(Phase.BlankTotalExpertCLS());
}

TEST_F(BillPhaseLine, PhaseNameIsEscaped)
{
    Phase.SetDescription(QStringLiteral("Issue {and} statements"));
    EXPECT_EQ(Field(Phase, "PHASENAME"), RTFEscape(QStringLiteral("Issue {and} statements")));
    Phase.SetSubPartNo(QStringLiteral("b"));
    EXPECT_EQ(Field(Phase, "SUBPARTNO"), QStringLiteral("b"));
}

} // namespace
