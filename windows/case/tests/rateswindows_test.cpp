// The rates windows over a real bill of three parts, offscreen: copying a
// row's rates to the later parts, following the current rates object, the
// category clamp, "Use Rates From ", adding a preset and the selector width.

#include "windows/case/rateswindows.h"

#include "hub/tests/hubcasetest.h"
#include "core/model/category.h"
#include "core/model/rateclass.h"
#include "core/model/rates.h"
#include "grid/control/objectgrid.h"
#include "grid/frame/krgrid.h"
#include "reference/presets/presets.h"
#include "tests/support/windowwaits.h"

#include <QtGui/QScreen>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QTreeWidget>

namespace {

// Drives the rates window and the part rates window over a bill with three parts and five
// categories, so that a rates object is found by part and category. Tests pick a category or a
// current object, place the grid on a row and call the form's action, then look at the model and
// the count of undo entries. The application is lent the fixture's presets for the length of a
// test. Grid rows count from 1 while parts count from 0, so row 2 stands for part 1.
class RatesWindows : public THubCaseTest
{
public:
    RatesWindows() : THubCaseTest(3) {}
    void SetUp() override
    {
        THubCaseTest::SetUp();
        // The application gets the address of a member of this fixture. TearDown takes it back so
        // that no pointer outlives the presets.
        App.SetPresets(&Presets);
        Presets.DefaultRates();
        for (const char* Name : {"Partner", "Associate", "Solicitor", "Trainee", "Paralegal"})
            static_cast<TCategory*>(Cur.Bill()->Categories()->Add(nullptr, -1))->SetDescription(QLatin1String(Name));
        // Adding the categories to the bill is enough to give a part its rates; no test adds rates
        // itself. The five also bound the indexes used with RatesOf, 0 to 4.
        ASSERT_EQ(PartAt(2)->Rates()->Count(), 5);
    }
    void TearDown() override
    {
        App.SetPresets(nullptr);
        THubCaseTest::TearDown();
    }
    TRates* RatesOf(int Part, int Category) const
    {
        return static_cast<TRates*>(PartAt(Part)->Rates()->GetItem(Category));
    }
    // The preparation amount stands for the whole row when rates are compared.
    static Currency Hourly(const TRates* R) { return R->Preparation()->Amount(); }
    TkrPresets Presets;
};

} // namespace

TEST_F(RatesWindows, ApplyingToSubsequentPartsCopiesToTheLaterRowsOnly)
{
    TRatesForm Form;
    Form.SetWindowType(wtRates);
    Form.show();
    // Parts 0, 1 and 2 start at 100, 101 and 102 pounds, so the amount found later tells which
    // part it came from.
    for (int Part = 0; Part < 3; ++Part)
        RatesOf(Part, 0)->Preparation()->SetAmount(Currency::FromPounds(100 + Part));
    Form.SelectCategory(0);
    ASSERT_EQ(Form.RatesGrid()->Grid()->RowCountR(), 3);
    // Row 2 is part 1, the source. Part 0 lies before it and keeps 100, while part 2 goes from 102
    // to 101.
    Form.RatesGrid()->SetRowD(2);
    Form.ApplyToSubsequentParts();
    EXPECT_EQ(Hourly(RatesOf(0, 0)), Currency::FromPounds(100));
    EXPECT_EQ(Hourly(RatesOf(2, 0)), Currency::FromPounds(101));
    EXPECT_EQ(kr::UserEdits().Count(), 1);

    // Row 3 is the last part, with nothing after it to copy to, so the call must not leave an
    // empty undo entry.
    Form.RatesGrid()->SetRowD(3);
    Form.ApplyToSubsequentParts();
    EXPECT_EQ(kr::UserEdits().Count(), 1);
}

TEST_F(RatesWindows, TheSelectorFollowsTheCurrentRatesAndStaysWithinTheCategories)
{
    TRatesForm Form;
    Form.SetWindowType(wtRates);
    Form.show();
    // The object belongs to part 1 and category 4. UpdateControls takes the category from it for
    // the selector and the part for the position within that category's list.
    H.SetCurrentObject(RatesOf(1, 4));
    Form.UpdateControls();
    EXPECT_EQ(Cur.Bill()->RatesByCategoryIndex(), 4);
    EXPECT_EQ(Cur.Bill()->RatesByCategoryList()->CurrentItemIndex(), 1);
    EXPECT_EQ(Form.RateSelector()->indexOfTopLevelItem(Form.RateSelector()->currentItem()), 4);

    // With a current rates object the selector would follow it, so it is cleared to test the clamp
    // alone. Five categories make Last 4, and the stored index 11 has to come back as 4.
    H.SetCurrentObject(nullptr);
    const int Last = Cur.Bill()->Categories()->Count() - 1;
    Cur.Bill()->SetRatesByCategoryIndex(Last + 7);
    Form.UpdateControls();
    EXPECT_EQ(Cur.Bill()->RatesByCategoryIndex(), Last);

    // A stored width of 0 is ignored; others stay within 10 and the window
    // width less 10.
    Form.resize(600, 400);
    Form.SetSelectorWidth(150);
    // Read back from the form, because the width actually given need not be exactly the 150 asked
    // for.
    const int Before = Form.SelectorWidth();
    Form.SetSelectorWidth(0);
    EXPECT_EQ(Form.SelectorWidth(), Before);
    Form.SetSelectorWidth(3);
    EXPECT_GE(Form.SelectorWidth(), 10);
    // At a window width of 600 the upper limit is 590.
    Form.SetSelectorWidth(5000);
    EXPECT_LE(Form.SelectorWidth(), Form.width() - 10);
}

TEST_F(RatesWindows, AddingThePresetAsksForItsNameProposingTheCategory)
{
    TRatesForm Form;
    Form.SetWindowType(wtRates);
    Form.show();
    Form.SelectCategory(1);
    Form.RatesGrid()->SetRowD(1);
    // The count before the addition is also the index of the new preset, which goes at the end of
    // the list.
    const int Count = Presets.Rates().Count();
    QString Title, Label, Proposed;
    // Set up beforehand because AddCurrentRatesToPresets stays in the dialog until it is accepted.
    // The proposed text is copied before it is overwritten.
    kr::test::WhenShown<QInputDialog>([&](QInputDialog& Dialog) {
        Title = Dialog.windowTitle();
        Label = Dialog.labelText();
        Proposed = Dialog.textValue();
        Dialog.setTextValue(QStringLiteral("Partner rates"));
        Dialog.accept();
    });
    ASSERT_TRUE(Form.AddCurrentRatesToPresets());
    EXPECT_EQ(Title, QStringLiteral("New Preset"));
    EXPECT_EQ(Label, QStringLiteral("Please specify a name for the new preset"));
    // The proposal is the category's description, here "Associate" for index 1.
    EXPECT_EQ(Proposed, RatesOf(0, 1)->Category()->Description());
    ASSERT_EQ(Presets.Rates().Count(), Count + 1);
    EXPECT_EQ(Presets.Rates().Items(Count)->Description(), QStringLiteral("Partner rates"));
}

TEST_F(RatesWindows, PartRatesRecordOnlyAChangeOfTheSourcePart)
{
    TPartRatesForm Form;
    Form.SetWindowType(wtPartRates);
    Cur.SetPart(PartAt(2));
    Form.show();
    const int Same = PartAt(2)->GetUseRatesFromPart();
    // Choosing the source already in use is no change and must leave nothing to undo.
    Form.UseRatesFromChosen(Same);
    EXPECT_EQ(kr::UserEdits().Count(), 0);
    // The count reaches 1 only if part 2 did not already take its rates from part 0.
    Form.UseRatesFromChosen(0);
    EXPECT_EQ(PartAt(2)->GetUseRatesFromPart(), 0);
    EXPECT_EQ(kr::UserEdits().Count(), 1);

    // A preset in part rates records nothing.
    ASSERT_GT(Presets.Rates().Count(), 0);
    Form.RatesGrid()->SetRowD(1);
    // The one entry counted afterwards is still that of the source change above.
    Form.PresetClick(0, false);
    EXPECT_EQ(kr::UserEdits().Count(), 1);
}

TEST_F(RatesWindows, GrownToItsGridTheWindowKeepsTheSelectorAndStaysOnTheScreen)
{
    TRatesForm Form;
    Form.SetWindowType(wtRates);
    Form.show();
    const QRect Screen = Form.screen()->availableGeometry();
    EXPECT_LE(Form.minimumSizeHint().width(), 1600);
    Form.resize(300, 300);
    Form.move(Screen.left() + 20, Screen.top() + 20);
    Form.SetSelectorWidth(100);
    // At 300 wide the window allows a selector of up to 290, and the width really set is what the
    // next check adds.
    const int Selector = Form.SelectorWidth();
    // The width passed is that of the grid. On a screen 900 wide, 300 for the grid and a selector
    // of 100 need a window of at least 400.
    Form.SetFormWidth(Screen.width() / 3);
    EXPECT_GE(Form.width(), Screen.width() / 3 + Selector) << "the selector comes on top of the grid's width";

    // Starting from the middle of the screen, the wide grid cannot fit by a change of width alone;
    // the window also has to stay within the left and right edges.
    Form.move(Screen.left() + Screen.width() / 2, Screen.top() + 20);
    Form.SetFormWidth(Screen.width());
    EXPECT_LE(Form.width(), Screen.width());
    EXPECT_TRUE(Screen.contains(QRect(Form.pos(), Form.size()))) << Form.x() << " wide " << Form.width();
}
