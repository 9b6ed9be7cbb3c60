// The part's stored form and the texts around it: the keys and defaults of
// its XML entries, the previous solicitor's VAT on both sides of its gate,
// the court-type texts, the part number in descriptions and the loop test
// of rate references.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/model/category.h"
#include "core/model/rates.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krstream.h"
#include "core/framework/krxml.h"
#include "core/framework/streaming.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/transfertesting.h"

#include <gtest/gtest.h>

namespace {

// Builds a bill with four parts before each test, so that parts can refer to one another by index
// and take their number from their place. The tests write a part to XML or set its fields, then
// read the result back into a separate part or inspect the nodes directly. The classes are
// registered first, before the bill is asked to add parts.
class PartStoredForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterBillClasses();
        for (int i = 0; i < 4; ++i)
            Bill.Parts()->Add(nullptr, -1);
    }
    // The cast is unchecked, so the index has to be one of the parts already in the bill: 0 to 3
    // after SetUp.
    TPart* Part(int i) { return static_cast<TPart*>(Bill.Parts()->GetItem(i)); }

    TTestKarvell App;
    TBill Bill;
};

TEST_F(PartStoredForm, XmlKeysAndDefaults)
{
    TPart* P = Part(0);
    P->SetExtraDesc(QStringLiteral("Costs of the appeal"));
    P->StoreLinkedRatesSource(-1);
    TXmlDocument Doc;
    kr::test::WriteXml(*P, Doc.CreateRoot(u"0"));
    TXmlNode Root = Doc.Root();
    // The comma is part of the stored key. Both lookups are case-sensitive and exact, so they
    // prove that the entry exists under "ExtraDesc," and not under the plain name as well.
    EXPECT_EQ(Root.FindChild(u"ExtraDesc,", Qt::CaseSensitive).Text(), "Costs of the appeal");
    EXPECT_TRUE(Root.FindChild(u"ExtraDesc", Qt::CaseSensitive).IsNull());
    // -1 means no reference here, yet it is the value that gets written, because 0 is the one that
    // is left out. A reader must therefore take a missing entry as 0, not as -1.
    EXPECT_EQ(Root.FindChild(u"UseRatesFromPart").Text(), "-1");
    // The default success-fee assignment is 0, so -1 is written too.
    EXPECT_EQ(Root.FindChild(u"SuccessFeeAssignment").Text(), "-1");
    // These three are written even when they are zero, unlike the entries in the next loop, which
    // are left out while the part still has its initial values.
    for (const char* Key : {"NatureOfProceedings", "PartCostsType", "LACourtType"})
        EXPECT_EQ(Root.FindChild(QString::fromLatin1(Key)).Text(), "0") << Key;
    for (const char* Key : {"PayingParty", "PrevSolVAT", "PrevSolProfit", "PrevSolProfitVAT", "PrevSolEvents"})
        EXPECT_TRUE(Root.FindChild(QString::fromLatin1(Key)).IsNull()) << Key;

    // A part whose reference is 0 writes none and reads back 0.
    Part(1)->StoreLinkedRatesSource(0);
    TXmlDocument Second;
    kr::test::WriteXml(*Part(1), Second.CreateRoot(u"1"));
    EXPECT_TRUE(Second.Root().FindChild(u"UseRatesFromPart").IsNull());

    // "ExtraDesc" without the comma is not the part's entry.
    Root.FindChild(u"ExtraDesc,", Qt::CaseSensitive).SetName(u"ExtraDesc");
    // A fresh part reads the altered document, so nothing can be left over from the writer. The
    // reference entry was not renamed and still arrives as -1.
    TPart Read;
    kr::test::ReadXml(Read, Root);
    EXPECT_TRUE(Read.ExtraDesc().isEmpty());
    EXPECT_EQ(Read.RealUseRatesFromPart(), -1);
}

TEST_F(PartStoredForm, XmlRoundTripOfTheSettings)
{
    TPart* P = Part(2);
    P->SetPartNarrative(QStringLiteral("Narrative"));
    P->SetPartEnhJustification(QStringLiteral("Complex"));
    P->SetBudgetAssumptions(QStringLiteral("Trial of three days"));
    P->StoreNatureOfProceedings(2);
    P->SetPartCostsType(pcAnticipated);
    P->SetLACourtType(lctFamilyCJ);
    // The six amounts all differ (100, 20, 30 and 4, 5, 6), so an amount that landed in its
    // neighbour's field would fail the checks below.
    P->SetPrevSolProfit(Currency::FromPounds(100));
    P->SetPrevSolDisbs(Currency::FromPounds(20));
    P->SetPrevSolCounsel(Currency::FromPounds(30));
    P->SetPrevSolProfitVat(Currency::FromPounds(4));
    P->SetPrevSolDisbsVat(Currency::FromPounds(5));
    P->SetPrevSolCounselVat(Currency::FromPounds(6));
    P->SetPrevSolFixedFee(true);
    P->SetPrevSolCounselEvents(true);
    TXmlDocument Doc;
    kr::test::WriteXml(*P, Doc.CreateRoot(u"2"));
    TPart Read;
    kr::test::ReadXml(Read, Doc.Root());
    EXPECT_EQ(Read.PartNarrative(), "Narrative");
    EXPECT_EQ(Read.PartEnhJustification(), "Complex");
    EXPECT_EQ(Read.BudgetAssumptions(), "Trial of three days");
    EXPECT_EQ(Read.NatureOfProceedings(), 2);
    EXPECT_EQ(Read.PartCostsTypeStr(), "Anticipated");
    EXPECT_EQ(Read.LACourtType(), lctFamilyCJ);
    EXPECT_EQ(Read.PrevSolProfit(), Currency::FromPounds(100));
    EXPECT_EQ(Read.PrevSolDisbs(), Currency::FromPounds(20));
    EXPECT_EQ(Read.PrevSolCounsel(), Currency::FromPounds(30));
    EXPECT_EQ(Read.PrevSolProfitVat(), Currency::FromPounds(4));
    EXPECT_EQ(Read.PrevSolDisbsVat(), Currency::FromPounds(5));
    EXPECT_EQ(Read.PrevSolCounselVat(), Currency::FromPounds(6));
    // This flag was not set on the source, unlike the two after it. It shows that reading does not
    // switch on the whole group of flags.
    EXPECT_FALSE(Read.PrevSolProfitCosts());
    EXPECT_TRUE(Read.PrevSolFixedFee());
    EXPECT_TRUE(Read.PrevSolCounselEvents());
}

TEST_F(PartStoredForm, PreviousSolicitorsVatBothSidesOfItsGate)
{
    struct Case
    {
        int Version;
        const char* Text;
        Currency Profit, Disbs, Counsel;
    };
    const Currency Own = Currency::FromPounds(9);
    // Up to version 250 the three VAT amounts come from one text split at "|", in the order
    // profit, disbursements, counsel: "12.50|3.00|7.25" gives 1250 pence, 3 pounds and 725 pence.
    // Amounts missing from the end count as zero. From version 251 the joined text is ignored and
    // the separate entries count.
    for (const Case& C : {Case{250, "12.50|3.00|7.25", Currency::FromPence(1250), Currency::FromPounds(3),
                               Currency::FromPence(725)},
                          Case{250, "12.50", Currency::FromPence(1250), Currency(), Currency()},
                          Case{251, "12.50|3.00|7.25", Own, Own, Own}}) {
        SCOPED_TRACE(C.Version);
        TXmlDocument Doc;
        TXmlNode Root = Doc.CreateRoot(u"0");
        Root.AppendChild(u"PrevSolVAT").SetText(QString::fromLatin1(C.Text));
        // Both forms are put into every document. The separate entries hold 9, a value not found
        // in the joined text, so each result shows which form was read.
        for (const char* Key : {"PrevSolProfitVAT", "PrevSolDisbsVAT", "PrevSolCounselVAT"})
            Root.AppendChild(QString::fromLatin1(Key)).SetText(QStringLiteral("9"));
        TPart Read;
        kr::test::ReadXml(Read, Root, C.Version);
        EXPECT_EQ(Read.PrevSolProfitVat(), C.Profit);
        EXPECT_EQ(Read.PrevSolDisbsVat(), C.Disbs);
        EXPECT_EQ(Read.PrevSolCounselVat(), C.Counsel);
    }
}

TEST_F(PartStoredForm, CourtTypeTexts)
{
    TPart* P = Part(0);
    P->SetLACourtType(lctFamilyHJ);
    // The stored court type stays lctFamilyHJ through these steps. Only the nature of proceedings
    // changes, and it decides whether a text is given at all: 9 and 0 give an empty one, 1 gives
    // both the long and the CCMS wording.
    P->StoreNatureOfProceedings(9); // tribunals
    EXPECT_TRUE(P->LACourtTypeStr().isEmpty());
    P->StoreNatureOfProceedings(0);
    EXPECT_TRUE(P->LACourtTypeCCMSStr().isEmpty());
    P->StoreNatureOfProceedings(1); // care (2007)
    EXPECT_EQ(P->LACourtTypeStr(), "Family Court - High court judge");
    EXPECT_EQ(P->LACourtTypeCCMSStr(), "High court judge");
    // The type is still lctFamilyHJ here, so the setter must really change it. The lower-case text
    // also shows that matching a court type does not depend on capitals.
    P->SetLACourtTypeStr(QStringLiteral("circuit judge/district judge/costs judge"));
    EXPECT_EQ(P->LACourtType(), lctFamilyCJ);
    P->SetLACourtTypeStr(QStringLiteral("Family court"));
    EXPECT_EQ(P->LACourtType(), lctFamilyCJ);
    P->SetLACourtTypeStr(QStringLiteral("high court judge"));
    EXPECT_EQ(P->LACourtType(), lctFamilyHJ);
}

TEST_F(PartStoredForm, DescriptionWithPartNo)
{
    struct Case
    {
        const char* Written;
        const char* Stored;
    };
    // The part at index 2 is shown as part 3, since numbers count from one.
    TPart* P = Part(2);
    // A leading "Part n:" is cut together with the spaces after it, whatever the number: "Part 7:
    // Costs" is stored as "Costs" even in part 3. A colon alone is no prefix, so "Appeal: stage 2"
    // stays whole, and in "Part 3:Liability: quantum" only the first colon goes.
    for (const Case& C : {Case{"Part 7: Costs", "Costs"}, Case{"Part 3:   Costs of appeal", "Costs of appeal"},
                          Case{"Appeal", "Appeal"}, Case{"Appeal: stage 2", "Appeal: stage 2"},
                          Case{"Part 3:Liability: quantum", "Liability: quantum"}}) {
        P->SetDescriptionWithPartNo(QString::fromLatin1(C.Written));
        EXPECT_EQ(P->Description(), QString::fromLatin1(C.Stored)) << C.Written;
    }
    P->SetDescription(QStringLiteral("Appeal"));
    EXPECT_EQ(P->DescriptionWithPartNo(), "Part 3: Appeal");
    // A part outside a bill has no position, so the text ends after the word and its space.
    EXPECT_EQ(TPart().PartNoStr(), "Part ");
}

TEST_F(PartStoredForm, RatesChainReturnsToPart)
{
    // 0 -> 1 -> 2 -> 1: a loop that does not come back to part 0.
    Part(0)->StoreLinkedRatesSource(1);
    // The walk from part 0 visits 1, 2 and 1 again without meeting 0. It must therefore end on a
    // repeated part as well as on its starting point, or it would never stop. From part 1 the same
    // links lead back to the start, so the answer is true.
    Part(1)->StoreLinkedRatesSource(2);
    Part(2)->StoreLinkedRatesSource(1);
    EXPECT_FALSE(Part(0)->RatesChainReturnsToPart());
    EXPECT_TRUE(Part(1)->RatesChainReturnsToPart());
    // -1 ends the chain at once, so there is nothing that could return.
    Part(3)->StoreLinkedRatesSource(-1);
    EXPECT_FALSE(Part(3)->RatesChainReturnsToPart());
}

TEST_F(PartStoredForm, NewPartTakesTheLastSuccessFee)
{
    // SetUp added this part while the bill had no success fees, so it got -1. Fees added later do
    // not change it.
    EXPECT_EQ(Part(0)->SuccessFeeAssignment(), -1);
    Bill.SuccessFees()->Add(nullptr, -1);
    Bill.SuccessFees()->Add(nullptr, -1);
    auto* New = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
    // With two fees in the list the last has index 1, and a part added now takes that one. A part
    // created without a bill has no list to look in and stays at -1.
    EXPECT_EQ(New->SuccessFeeAssignment(), 1);
    EXPECT_EQ(TPart().SuccessFeeAssignment(), -1);
}

// Reading a loop while a file loads breaks it at the part being read.
TEST_F(PartStoredForm, CircularReferenceBrokenWhileLoading)
{
    // StoreLinkedRatesSource accepts both links as they are, which lets the test build the loop 0
    // -> 1 -> 0 directly.
    Part(1)->StoreLinkedRatesSource(0);
    Part(0)->StoreLinkedRatesSource(1);
    TXmlDocument Doc;
    kr::test::WriteXml(*Part(0), Doc.CreateRoot(u"0"));
    // The scripted prompt must exist before the read, because it is what collects the message
    // checked below.
    TScriptedPrompt Prompts;
    UI->SetLoadingFile(true);
    // Part 1 still refers to part 0, so reading the reference to 1 back into part 0 closes the
    // loop. Part 0 gives up its own link and becomes -1, with a single message.
    kr::test::ReadXml(*Part(0), Doc.Root());
    UI->SetLoadingFile(false);
    EXPECT_EQ(Part(0)->RealUseRatesFromPart(), -1);
    ASSERT_EQ(Prompts.Messages.size(), 1);
    EXPECT_TRUE(Prompts.Messages[0].startsWith("Circular rates reference detected."));
}

// Without the classes of the costs of assessment and the travelling and
// waiting, a part cannot go into the body: the transfer stops plainly.
TEST_F(PartStoredForm, BodyNeedsTheWorkHolders)
{
    // Whether the holders exist depends on which classes this test program registers. When both
    // are there the transfer has what it needs and the failure below is not expected, so the test
    // is skipped.
    if (Part(0)->CostsHolder() && Part(0)->TWHolder())
        GTEST_SKIP() << "the holders are registered";
    kr::ByteStream Buffer;
    // The scope directs the transfer to the byte buffer, which is why an empty XML node is passed.
    // The exception type is the stream read error although the part is being written.
    kr::StreamingScope Scope(Buffer);
    EXPECT_THROW(Part(0)->XMLTransfer(true, TXmlNode()), EkrStreamReadError);
}

} // namespace

namespace {

// Uses no fixture, so it registers the classes itself before it creates the application object and
// the bill.
TEST(BillPartRates, EveryPartEndsWithOneEntryPerCategory)
{
    RegisterBillClasses();
    TTestKarvell App;
    TBill Bill;
    for (const char* Name : {"Partner", "Assistant", "Trainee"})
        static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1))->SetDescription(QString::fromLatin1(Name));
    for (int i = 0; i < 3; ++i)
        Bill.Parts()->Add(nullptr, -1);
    // Looks the part up again on each call instead of holding on to a pointer.
    auto Rates = [&](int i) { return static_cast<TPart*>(Bill.Parts()->GetItem(i))->Rates(); };
    // One too many, one too few.
    auto SetCount = [&](int Part, int Count) {
        while (Rates(Part)->Count() < Count)
            Rates(Part)->Add(nullptr, -1);
        while (Rates(Part)->Count() > Count)
            Rates(Part)->Delete(Rates(Part)->Count() - 1, true);
    };
    // With three categories the parts get four, two and three rates: one to shorten, one to extend
    // and one that is already right.
    SetCount(0, 4);
    SetCount(1, 2);
    SetCount(2, 3);
    // False means that something had to be put right, not that the bill is still wrong: the call
    // repairs the lists itself. The second call at the end returns true because there is nothing
    // left to do.
    EXPECT_FALSE(Bill.ValidatePartRates());
    for (int p = 0; p < 3; ++p) {
        ASSERT_EQ(Rates(p)->Count(), 3) << p;
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(static_cast<TRates*>(Rates(p)->GetItem(c))->Category(), Bill.CategoryAt(c)) << p << c;
    }
    EXPECT_TRUE(Bill.ValidatePartRates());
}

} // namespace
