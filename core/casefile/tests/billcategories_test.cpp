// The bill's categories by position and the automatic-coding settings the
// bill answers.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/file.h"
#include "core/framework/krxml.h"
#include "core/model/category.h"
#include "core/model/rates.h"
#include "core/model/workhub.h"
#include "tests/support/recordingui.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

// Checks how a bill, its categories and the rates in its parts find one another by position. A
// part keeps its rates in category order, so the rates of category 1 sit at position 1 of the
// part's list. The budget rate, merge and XML tests share a small bill built on that rule, and the
// budget rate test also installs a hub that names this bill as the current one.
TEST(BillCategories, APositionOutsideTheListGivesNoCategory)
{
    RegisterCaseFileClasses();
    TRecordingUI Hub;
    TTestKarvell App;
    TBill Bill;
    auto* First = static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1));
    First->SetDescription("Partner");
    static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1))->SetDescription("Trainee");
    struct Case
    {
        int Position;
        const char* Description;
    };
    // With two categories the valid positions are 0 and 1, so 2 is the first one past the end.
    for (const Case C : {Case{0, "Partner"}, Case{1, "Trainee"}, Case{2, nullptr}, Case{-1, nullptr},
                         Case{1000000, nullptr}}) {
        TCategory* Cat = Bill.CategoryAt(C.Position);
        if (C.Description)
            EXPECT_EQ(Cat ? Cat->Description() : QString(), QString::fromLatin1(C.Description));
        else
            EXPECT_EQ(Cat, nullptr) << C.Position;
    }
    // A new bill leaves blank descriptions uncoded, and sets the
    // information flag by code.
    EXPECT_TRUE(Bill.NoCodesForBlankDescriptions());
    EXPECT_EQ(Bill.SetAdditionalinfo(), saiByCode);
}

namespace {

// The bill as the current bill of the hub.
class TBillHub final : public TWorkUIService
{
public:
    // The service installed before is kept and put back by the destructor, so these objects must
    // be destroyed in the reverse order of their making.
    explicit TBillHub(TBill* Bill) : FBill(Bill) { FPrevious = InstallWorkUIService(this); }
    ~TBillHub() override { InstallWorkUIService(FPrevious); }
    TKRWork* CurrentBill() const override { return FBill; }

private:
    TBill* FBill;
    TWorkUIService* FPrevious = nullptr;
};

// A bill of three parts and two categories, each part with its own rates
// for both.
struct TRatedBill
{
    TRatedBill()
    {
        for (const char* Name : {"Partner", "Trainee"})
            static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1))->SetDescription(QString::fromLatin1(Name));
        for (int i = 0; i < 3; ++i) {
            auto* Part = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
            // One rates entry per category, in the same order; Rates(Part, Category) relies on
            // this pairing. Both its indexes count from 0.
            for (int c = 0; c < 2; ++c)
                Part->Rates()->Add(nullptr, -1);
        }
    }
    TRates* Rates(int Part, int Category) const
    {
        auto* P = static_cast<TPart*>(Bill.Parts()->GetItem(Part));
        return static_cast<TRates*>(P->Rates()->GetItem(Category));
    }
    TCategory* Category(int Position) const { return Bill.CategoryAt(Position); }
    TBill Bill;
};

} // namespace

TEST(BillCategories, TheBudgetRateIsThatOfTheFirstPartAndIsSetInEveryPart)
{
    RegisterCaseFileClasses();
    TRecordingUI Hub;
    TTestKarvell App;
    TRatedBill B;
    // Declared after the bill and the recording hub, so it is destroyed first and restores the
    // earlier service while both still exist.
    TBillHub Current(&B.Bill);
    EXPECT_EQ(B.Category(1)->BudgetRates(), Currency());
    B.Category(1)->SetBudgetRatesStr(QStringLiteral("150"));
    for (int p = 0; p < 3; ++p) {
        // Setting the preparation rate of category 1 to 150 reaches all three parts and fills TW
        // as well, while category 0 stays at zero.
        EXPECT_EQ(B.Rates(p, 1)->Preparation()->Amount(), Currency::FromPounds(150)) << p;
        EXPECT_EQ(B.Rates(p, 1)->TW()->Amount(), Currency::FromPounds(150)) << p << " auto-completed";
        EXPECT_TRUE(B.Rates(p, 0)->AreZero()) << p;
    }
    EXPECT_EQ(B.Category(1)->BudgetRatesStr(), "150.00");
    // Changing the first part alone is enough to change the budget rate, which shows where it is
    // read from.
    B.Rates(0, 0)->Preparation()->SetAmount(Currency::FromPounds(90));
    EXPECT_EQ(B.Category(0)->BudgetRates(), Currency::FromPounds(90));
}

TEST(BillCategories, AMergedCategoryGivesItsRatesWhereTheOtherHasNone)
{
    RegisterCaseFileClasses();
    TRecordingUI Hub;
    TTestKarvell App;
    TRatedBill B;
    // The three parts cover the three situations: part 0 has rates for the merged category only,
    // part 1 has 120 against 200, and part 2 has none.
    B.Rates(0, 1)->AutoComplete(QStringLiteral("120"), rcPreparation);
    B.Rates(1, 1)->AutoComplete(QStringLiteral("120"), rcPreparation);
    B.Rates(1, 0)->AutoComplete(QStringLiteral("200"), rcPreparation);
    B.Category(0)->Merge(B.Category(1));
    // Part 1 takes the merged category's rates; part 2 keeps its own; part
    // 3 had none on either side.
    EXPECT_EQ(B.Rates(0, 0)->Preparation()->Amount(), Currency::FromPounds(120));
    // The rates taken over must belong to the category that remains, not still point at the one
    // merged into it.
    EXPECT_EQ(B.Rates(0, 0)->Category(), B.Category(0));
    EXPECT_EQ(B.Rates(1, 0)->Preparation()->Amount(), Currency::FromPounds(200));
    EXPECT_TRUE(B.Rates(2, 0)->AreZero());
}

TEST(BillCategories, ReadRatesFindTheirCategoryByPositionOrNone)
{
    RegisterCaseFileClasses();
    TRecordingUI Hub;
    TTestKarvell App;
    TRatedBill B;
    struct Case
    {
        const char* Xml;
        int Expected; // -1: no category
    };
    for (const Case C : {Case{"<R><Category>1</Category></R>", 1}, Case{"<R/>", 0},
                         Case{"<R><Category>2</Category></R>", -1}, Case{"<R><Category>-5</Category></R>", -1},
                         Case{"<R><Category>2147483647</Category></R>", -1}}) {
        TXmlDocument Doc;
        Doc.LoadFromBytes(QByteArray(C.Xml));
        // The same rates object is read again for every case, so a value left from the case before
        // would show: the empty element must bring category 1 back to 0.
        TRates* Rates = B.Rates(0, 0);
        Rates->XMLTransfer(false, Doc.Root());
        EXPECT_EQ(Rates->Category(), C.Expected < 0 ? nullptr : B.Category(C.Expected)) << C.Xml;
    }
}
