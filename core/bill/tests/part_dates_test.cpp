// What dates and rates ask of the bill and its parts: the part's dates for
// the outside-the-part warning, and the category a part's rates stand for.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/framework/kroptions.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/model/category.h"
#include "core/model/rates.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

// Checks how dates and rates find their context through the bill: a date reaches the limits of its
// step's part, and a set of rates reaches its category and the part whose rates it borrows.
// Positions are what is stored, so the tests cover the special value -1, positions outside a list,
// and chains of parts. The bill classes are registered before each test builds its own bill, and
// prompts are scripted where a question or message is expected.
class PartDates : public ::testing::Test
{
protected:
    void SetUp() override { RegisterBillClasses(); }
    TTestKarvell App;
};

} // namespace

TEST_F(PartDates, ADateOfAStepOutsideItsPartIsAskedAbout)
{
    TScriptedPrompt Prompts;
    TBill Bill;
    auto* Part = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
    ASSERT_NE(Part, nullptr);
    // Dates are read day first: the part runs from 1 to 31 March, so 12/3 is inside it and 12/4,
    // in April, is outside.
    Part->Options()->StartDate()->SetDateStr(QStringLiteral("1/3/2019"));
    Part->Options()->EndDate()->SetDateStr(QStringLiteral("31/3/2019"));
    auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
    ASSERT_NE(Step, nullptr);
    // The date is given the step as its owner, and through the step it can find the part's limits.
    TkrDate Date(Step, true);

    EXPECT_TRUE(Date.SetDateStr(QStringLiteral("12/3/2019")));
    EXPECT_TRUE(Prompts.Questions.isEmpty());
    // Answering No rejects the entry, and the date must keep its previous value rather than become
    // empty.
    Prompts.Script({TPromptAnswer::No});
    EXPECT_FALSE(Date.SetDateStr(QStringLiteral("12/4/2019")));
    ASSERT_EQ(Prompts.Questions.size(), 1);
    EXPECT_TRUE(Prompts.Questions[0].startsWith(
        QStringLiteral("The date you have entered is outside the range of dates specified for this part.")));
    EXPECT_EQ(Date.RawValue(), QStringLiteral("12/3/2019"));

    // With the option off the same date is accepted and the number of questions stays at one.
    App.Options().SetBeepDateOutsidePart(false);
    EXPECT_TRUE(Date.SetDateStr(QStringLiteral("12/4/2019")));
    EXPECT_EQ(Prompts.Questions.size(), 1);
}

TEST_F(PartDates, RatesStoreTheirCategoryByPosition)
{
    TBill Bill;
    for (const char* Name : {"Partner", "Assistant"}) {
        auto* Category = static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1));
        ASSERT_NE(Category, nullptr);
        Category->SetDescription(QString::fromLatin1(Name));
    }
    // This list belongs to the bill but to no part, so its entries are not matched to categories
    // automatically and positions can be chosen freely.
    TkrDataList Rates(&Bill, dtRates, true);
    auto* Source = static_cast<TRates*>(Rates.Add(nullptr, -1));
    ASSERT_NE(Source, nullptr);
    Source->SetCategory(static_cast<TCategory*>(Bill.Categories()->GetItem(1)));
    Source->Preparation()->SetAmount(Currency::FromPounds(180));

    kr::ByteStream Buffer;
    {
        // Inside the scope the transfer uses the byte stream, so an empty node is enough; the true
        // argument writes and false reads.
        kr::StreamingScope Scope(Buffer);
        Source->XMLTransfer(true, TXmlNode());
    }
    struct Case
    {
        const char* Name;
        int32_t Stored; // the position written after the units
        int Expected;   // category position read, -1 for none
    };
    // Stored -1 means the entry's own position in its list. Each entry is read at position 0, so
    // -1 gives category 0, while 7 is outside the two categories and gives none.
    const Case Cases[] = {{"as written", 1, 1}, {"own position", -1, 0}, {"outside the list", 7, -1}};
    for (const Case& C : Cases) {
        QByteArray Bytes = Buffer.Data();
        kr::ByteStream Patch(Bytes);
        // The category position is the last field, a four-byte integer. Reading 1 there first
        // confirms the layout before the value is overwritten.
        Patch.SetPosition(Bytes.size() - 4);
        EXPECT_EQ(Patch.ReadInt32(), 1) << C.Name;
        Patch.SetPosition(Bytes.size() - 4);
        Patch.WriteInt32(C.Stored);
        Patch.SetPosition(0);
        auto* Read = static_cast<TRates*>(Rates.Add(nullptr, 0)); // at position 0
        {
            kr::StreamingScope Scope(Patch);
            Read->XMLTransfer(false, TXmlNode());
        }
        EXPECT_TRUE(Patch.AtEnd()) << C.Name;
        EXPECT_EQ(Read->Preparation()->Amount(), Currency::FromPounds(180)) << C.Name;
        const TGridItem* Expected = C.Expected < 0 ? nullptr : Bill.Categories()->GetItem(C.Expected);
        EXPECT_EQ(Read->Category(), Expected) << C.Name;
        // Removing the entry puts the list back to its single source entry for the next case.
        Rates.Delete(Read, true);
    }

    // Without a bill the position is -1 and no category is found.
    TRates Loose(nullptr);
    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("Rates");
    Loose.XMLTransfer(true, Root);
    EXPECT_EQ(Root.FindChild("Category").Text(), QStringLiteral("-1"));
    Loose.XMLTransfer(false, Root);
    EXPECT_EQ(Loose.Category(), nullptr);
}

TEST_F(PartDates, APartThatUsesAnotherPartsRatesShowsAndEditsThem)
{
    TScriptedPrompt Prompts;
    TBill Bill;
    auto* Category = static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1));
    Category->SetDescription(QStringLiteral("Partner"));
    TPart* Parts[3];
    TRates* Rates[3];
    for (int i = 0; i < 3; ++i) {
        Parts[i] = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        ASSERT_NE(Parts[i], nullptr);
        // A new part receives one rates entry per category of the bill.
        ASSERT_EQ(Parts[i]->Rates()->Count(), 1);
        Rates[i] = static_cast<TRates*>(Parts[i]->Rates()->ItemAt(0));
        ASSERT_NE(Rates[i], nullptr);
        // Amounts of 100, 101 and 102 pounds show whose rates an answer came from.
        Rates[i]->Preparation()->SetAmount(Currency::FromPounds(100 + i));
    }
    EXPECT_EQ(Rates[2]->ActualRates(), Rates[2]);
    EXPECT_EQ(Rates[2]->UseRatesFromPartStr(), QStringLiteral("Part 3"));

    // Part 3 takes part 2's rates, which take part 1's.
    Rates[2]->SetUseRatesFromPartStr(QStringLiteral("Part 2"));
    Rates[1]->SetUseRatesFromPart(0);
    EXPECT_TRUE(Parts[2]->UsesRatesFromAnotherPart());
    EXPECT_EQ(Parts[2]->UsingRates(), Parts[0]->Rates());
    // The chain is followed to its end: position 2 leads to 1, which leads to 0, whose rates are
    // its own.
    EXPECT_EQ(Rates[2]->ActualRates(), Rates[0]);
    EXPECT_EQ(Rates[2]->DataString(cgcRatePreparation, false, false), QStringLiteral("100.00"));
    EXPECT_EQ(Rates[2]->DataString(cgcRateCatName, false, false), QStringLiteral("Partner"));
    EXPECT_EQ(Rates[2]->DataString(cgcRatePartName, false, false), QStringLiteral("Part 3"));
    // An edit through the borrowing part lands on the rates it shows. Its own 102 stays untouched
    // beneath them, while the part name shown is still its own.
    Rates[2]->SaveCellData(cgcRatePreparation, QStringLiteral("150"));
    EXPECT_EQ(Rates[0]->Preparation()->Amount(), Currency::FromPounds(150));
    EXPECT_EQ(Rates[2]->Preparation()->Amount(), Currency::FromPounds(102));

    // A loop is refused; the part's own position is stored as -1.
    Rates[0]->SetUseRatesFromPart(2);
    ASSERT_EQ(Prompts.Messages.size(), 1);
    EXPECT_EQ(Prompts.Messages[0],
              QStringLiteral("You cannot set this part to use rates from part 3 because that would cause an "
                             "infinite loop in the chain of parts using rates from other parts."));
    EXPECT_FALSE(Parts[0]->UsesRatesFromAnotherPart());
    // Choosing itself cuts the link to part 1, so the chain from part 3 now stops one step
    // earlier, at part 2's own rates.
    Parts[1]->SetUseRatesFromPart(1);
    EXPECT_EQ(Parts[1]->RealUseRatesFromPart(), -1);
    EXPECT_EQ(Rates[2]->ActualRates(), Rates[1]);
    // The arguments are the part and the category position. The search follows the same chain, and
    // a position outside either list gives null.
    EXPECT_EQ(Bill.FindRates(2, 0), Rates[1]);
    EXPECT_EQ(Bill.FindRates(2, 5), nullptr);
    EXPECT_EQ(Bill.FindRates(9, 0), nullptr);
}
