// The split and merge dialogs of the parts grid: the split dialog's texts
// and defaults, and the merge wizard's pages as the choices and the parts'
// rates decide them.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/model/category.h"
#include "core/model/rateclass.h"
#include "core/model/rates.h"
#include "tests/support/testkarvell.h"
#include "windows/editors/partdialogs/mergepartswizard.h"
#include "windows/editors/partdialogs/splitpartsform.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace {

// Gives each test a fresh file with two parts. App is declared before Cur, so it is built first
// and destroyed last.
class PartDialogs : public ::testing::Test
{
public:
    void SetUp() override
    {
        RegisterCaseFileClasses();
        // The test's own TCurrent is installed before NewFile runs, and TearDown puts back the one
        // it replaced.
        Previous = InstallCurrent(&Cur);
        Cur.NewFile();
        TBill* Bill = Cur.Bill();
        static_cast<TCategory*>(Bill->Categories()->Add(nullptr, -1))->SetDescription(QStringLiteral("Partner"));
        for (int I = 0; I < 2; ++I)
            Parts << static_cast<TPart*>(Bill->Parts()->Add(nullptr, -1));
    }
    void TearDown() override { InstallCurrent(Previous); }

    // A different amount for one rate class of part 2's first rates.
    void MakeRatesDiffer()
    {
        // Only part 2 is touched, so part 1 keeps its amount at the same position. A failing
        // ASSERT leaves this helper only; the calling test goes on.
        auto* Rates = static_cast<TRates*>(Parts[1]->Rates()->GetItem(0));
        ASSERT_NE(Rates, nullptr);
        Rates->Preparation()->SetAmountStr(QStringLiteral("123.45"));
    }
    QList<TkrObj*> Selected() const { return {Parts[0], Parts[1]}; }

    TTestKarvell App;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    QList<TPart*> Parts;
};

} // namespace

TEST_F(PartDialogs, SplitDialogAsksForTheDateWithStartAndEndDatesChecked)
{
    for (const bool Budgeting : {false, true}) {
        App.SetBudgetEdition(Budgeting);
        TSplitPartsForm Form;
        EXPECT_EQ(Form.CommonName(), QStringLiteral("Split Parts Window"));
        EXPECT_EQ(Form.WindowType(), wtSplitParts);
        Form.show();
        EXPECT_EQ(Form.windowTitle(), QStringLiteral("Split Parts"));
        EXPECT_TRUE(Form.AssignStartAndEndBox()->isChecked());
        // The label must name routine calls exactly when the edition is not the budget one: with
        // Budgeting false, contains() has to be true.
        EXPECT_EQ(Form.Label2()->text().contains(QStringLiteral("routine telephone calls")), !Budgeting);
        Form.DateBox()->setText(QStringLiteral("01/02/2024"));
        Form.OKBtn()->click();
        EXPECT_EQ(Form.result(), mrOk);
    }
    App.SetBudgetEdition(false);
}

TEST_F(PartDialogs, MergeWizardSkipsTheCategoryPageWhenTheRatesAgree)
{
    TMergePartsWizard Wizard;
    Wizard.SetSelectedParts(Selected());
    Wizard.show();
    EXPECT_EQ(Wizard.windowTitle(), QStringLiteral("Merge Parts Wizard"));
    EXPECT_FALSE(Wizard.SelectedPartsRatesDiffer());
    Wizard.NextBtn()->click();
    EXPECT_EQ(Wizard.PageIndex(), 1);
    EXPECT_EQ(Wizard.CopyFeeEarnerBox()->checkedId(), 1);
    EXPECT_TRUE(Wizard.DistinctionLabel()->text().startsWith(QStringLiteral("This will create duplicate fee earners only")));
    // Equal rates leave nothing to ask about categories, so Next goes from page 1 to 3 and passes
    // over page 2.
    Wizard.NextBtn()->click();
    EXPECT_EQ(Wizard.PageIndex(), 3);
    // The default here is 0, to create categories. Skipping the page has to change it to 1, since
    // the choice is read even if its page was never shown.
    EXPECT_EQ(Wizard.CopyCategoryBox()->checkedId(), 1);
    // Going back must skip page 2 as well.
    Wizard.PreviousBtn()->click();
    EXPECT_EQ(Wizard.PageIndex(), 1);
    // The first click returns to page 3, the second reaches the page where the button reads
    // Finish.
    Wizard.NextBtn()->click();
    Wizard.NextBtn()->click();
    EXPECT_EQ(Wizard.NextBtn()->text(), QStringLiteral("Finish"));
    Wizard.SortBox()->button(1)->setChecked(true);
    Wizard.NextBtn()->click();
    EXPECT_EQ(Wizard.result(), mrOk);
    EXPECT_EQ(Wizard.SortBox()->checkedId(), 1);
}

TEST_F(PartDialogs, MergeWizardOffersCategoriesOnlyForDifferingRatesKeptApartWhereTheyChange)
{
    MakeRatesDiffer();
    {
        TMergePartsWizard Wizard;
        Wizard.SetSelectedParts(Selected());
        EXPECT_TRUE(Wizard.SelectedPartsRatesDiffer());
        Wizard.show();
        // With the fee earner choice left at its default of 1, two clicks lead from page 0 to page
        // 2, and the category choice stays at 0.
        Wizard.NextBtn()->click();
        Wizard.NextBtn()->click();
        EXPECT_EQ(Wizard.PageIndex(), 2);
        EXPECT_EQ(Wizard.CopyCategoryBox()->checkedId(), 0);
    }
    // Separate fee earners (0) or none (2) make the category page pointless, so it is skipped
    // although the rates differ.
    for (const int Choice : {0, 2}) {
        TMergePartsWizard Wizard;
        Wizard.SetSelectedParts(Selected());
        Wizard.show();
        Wizard.NextBtn()->click();
        // click() emits clicked as a user's press does, which setChecked() would not.
        Wizard.CopyFeeEarnerBox()->button(Choice)->click();
        EXPECT_TRUE(Wizard.DistinctionLabel()->text().startsWith(
            Choice == 0 ? QStringLiteral("This will create duplicate fee earners for each part")
                        : QStringLiteral("This will not create any additional fee earners")));
        Wizard.NextBtn()->click();
        EXPECT_EQ(Wizard.PageIndex(), 3) << Choice;
    }
    // One part selected: nothing differs.
    TMergePartsWizard One;
    // Part 2 still has its changed rate, but a single selected part has nothing to be compared
    // with.
    One.SetSelectedParts({Parts[0]});
    EXPECT_FALSE(One.SelectedPartsRatesDiffer());
}
