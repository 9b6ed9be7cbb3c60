// The bill's categories by position and the automatic-coding settings the
// bill answers.

#include "core/bill/bill.h"
#include "core/casefile/file.h"
#include "core/model/category.h"
#include "tests/support/recordingui.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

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
    for (const Case C : {Case{0, "Partner"}, Case{1, "Trainee"}, Case{2, nullptr}, Case{-1, nullptr},
                         Case{1000000, nullptr}}) {
        TCategory* Cat = Bill.CategoryAt(C.Position);
        if (C.Description)
            EXPECT_EQ(Cat ? Cat->Description() : QString(), QString::fromLatin1(C.Description));
        else
            EXPECT_EQ(Cat, nullptr) << C.Position;
    }
    // A bill codes blanks too, and sets the information flag by code.
    EXPECT_FALSE(Bill.NoCodesForBlankDescriptions());
    EXPECT_EQ(Bill.SetAdditionalinfo(), saiByCode);
}
