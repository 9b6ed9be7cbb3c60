// The costs budget settings window offscreen over a new case: one instance
// from its command, the sections and pages, controls storing into the
// budget and the selected phase, Ctrl- and Shift-clicks, the rules that
// enable and disable, a renamed phase, and "Preview" handed to the hub.

#include "budget/windows/costsbudgetsettingsform.h"

#include "budget/budgetclasses.h"
#include "budget/costsbudget.h"
#include "budget/windows/costsbudgetform.h"
#include "core/bill/budgetphase.h"
#include "core/framework/karvell.h"
#include "export/model/exportingtemplate.h"
#include "export/options/costsbudgetexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "grid/wrappers/krcheckbox.h"
#include "grid/wrappers/kredit.h"
#include "hub/tests/hubcasetest.h"
#include "tests/support/waits.h"
#include "tests/support/windowwaits.h"
#include "windows/base/mnemonics.h"

#include <QtWidgets/QListWidget>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>

namespace {

// The hub with "Preview" recorded.
class TRecordingHub : public TCommandHub
{
public:
    // Keeps the request as one string of kind, template and data type instead of passing it to the
    // base class, so a test can compare the calls made with a plain string list.
    void PreviewSection(TExportDocuments Doc, const QString& TemplateName, TkrDataType DT) override
    {
        Previews << QStringLiteral("%1|%2|%3").arg(int(Doc)).arg(TemplateName).arg(int(DT));
    }
    QStringList Previews;
};

// Runs the settings window against a recording hub. Open() goes through the hub's command, so the
// opener registered in SetUp() fills Form; the helpers then work on the controls of that window
// while the tests read the results back from the budget and the bill's phases.
class TSettingsCase : public THubCaseTest
{
public:
    void SetUp() override
    {
        RegisterBudgetClasses();
        THubCaseTest::SetUp();
        H.Uninstall();
        R.Install();
        Budget = TCostsBudgetForm::CurrentBudget();
        ASSERT_NE(Budget, nullptr);
        // The phase tests read Exported(0) to Exported(5), so an empty list is filled with the
        // default phases; a list that already has phases is left as it is.
        if (Cur.Bill()->CostsBudgetPhases()->Count() == 0)
            TBill::CreateDefaultPhases(Cur.Bill()->CostsBudgetPhases());
        // The opener hands over the fixture's own Form pointer, which is how a second command can
        // find the window already open. It stays null until the command is first given.
        R.RegisterOpener(wtCostsBudgetSettings,
                         [this] { TkrModeless::CreateSingleInstance(Form, wtCostsBudgetSettings); });
    }
    void TearDown() override
    {
        // The window goes first, while the hub and the case it was opened on are still in place. A
        // test that never got as far as opening it deletes a null pointer, which does nothing.
        delete Form;
        R.Uninstall();
        H.Install();
        THubCaseTest::TearDown();
    }
    void Open()
    {
        R.ShowCostsBudgetSettings();
        ASSERT_NE(Form, nullptr);
        ASSERT_TRUE(kr::test::ShowActive(*Form));
    }
    template <class T>
    T* Get(const char* Name) const
    {
        // The cast is not checked at run time: T must be the control's own class or a base of it.
        // QWidget is enough where a test asks only whether a control is enabled or shown.
        return static_cast<T*>(Form->Control(QLatin1String(Name)));
    }
    void Click(const char* Name, Qt::KeyboardModifiers Keys = Qt::NoModifier)
    {
        // click() carries no modifier keys, so the form is told through HeldModifiers which ones
        // to see. The value is set anew on each Click(), so keys from an earlier one do not
        // linger. click() does not move the focus either, as a mouse would, hence setFocus()
        // first.
        Form->HeldModifiers = [Keys] { return Keys; };
        auto* Box = Get<TkrCheckBox>(Name);
        Box->setFocus(Qt::OtherFocusReason);
        Box->click();
    }
    // Index is the button's place in the group, and the tests pass enumerators for it, so the
    // buttons must stand in the order of their enum.
    void Choose(const char* Name, int Index)
    {
        auto* Box = Get<TkrRadioGroup>(Name);
        Box->Button(Index)->setFocus(Qt::OtherFocusReason);
        Box->Button(Index)->click();
    }
    TCostsBudgetPhase* Exported(int i) const
    {
        TkrDataList* L = Cur.Bill()->CostsBudgetPhases();
        int n = 0;
        // n counts exportable phases only, because n++ is not reached for the others. With an
        // unexportable phase at 0, Exported(2) passes k = 1 and 2 and returns the phase at 3. Too
        // few phases give a null pointer.
        for (int k = 0; k < L->Count(); ++k)
            if (auto* P = static_cast<TCostsBudgetPhase*>(L->GetItem(k)); P->Exportable() && n++ == i)
                return P;
        return nullptr;
    }
    // Rows 0 to 3 are the fixed sections from "General" to "Spreadsheet", so phase i stands at row
    // 4 + i: SelectPhase(2) picks row 6.
    void SelectPhase(int i) { Form->SectionsBox()->setCurrentRow(4 + i); }

    TRecordingHub R;
    TCostsBudget* Budget = nullptr;
    TCostsBudgetSettingsForm* Form = nullptr;
};

} // namespace

TEST_F(TSettingsCase, OpensOnceWithItsSectionsAndStoresAtOnce)
{
    Open();
    TCostsBudgetSettingsForm* First = Form;
    R.ShowCostsBudgetSettings();
    EXPECT_EQ(Form, First);
    EXPECT_GE(Form->minimumWidth(), 830);
    EXPECT_GE(Form->minimumHeight(), 552);
    ASSERT_GE(Form->SectionsBox()->count(), 5);
    EXPECT_EQ(Form->SectionsBox()->item(0)->text(), QStringLiteral("General"));
    EXPECT_EQ(Form->SectionsBox()->item(3)->text(), QStringLiteral("Spreadsheet"));
    // The unassigned phase is not listed.
    EXPECT_EQ(Form->SectionsBox()->item(4)->text(), Exported(0)->PhaseName());
    EXPECT_EQ(Form->PageControl()->currentIndex(), int(TCostsBudgetSettingsForm::pgGeneral));

    Choose("StyleBox", cbcGrey);
    EXPECT_EQ(Budget->ColourType(), cbcGrey);
    // The threshold edit follows the choice.
    Choose("AssumptionsInAddendumBox", aiaAlways);
    EXPECT_FALSE(Get<QWidget>("AssumptionsInAddendumThresholdBox")->isEnabled());
    Choose("AssumptionsInAddendumBox", aiaCumulativeThreshold);
    EXPECT_TRUE(Get<QWidget>("AssumptionsInAddendumThresholdBox")->isEnabled());
    EXPECT_EQ(Budget->AssumptionsInAddendum(), aiaCumulativeThreshold);

    // Header and footer: the budget and the default of later budgets.
    Form->SectionsBox()->setCurrentRow(2);
    EXPECT_EQ(Form->PageControl()->currentIndex(), int(TCostsBudgetSettingsForm::pgHeaderFooter));
    Choose("HeaderFooterCoNameBox", hftFooter);
    EXPECT_EQ(Budget->HeaderFooterCoName(), hftFooter);
    EXPECT_EQ(ApplicationExportOptions().CostsBudgetEP()->DefaultHeaderFooterCoName(), hftFooter);

    // The breakdown-columns rule, also for the flags as stored.
    Budget->SetXLSFreezeDetailCols(false);
    Budget->SetXLSRepeatDetailCols(true);
    // The flags were set on the budget and not through the controls, so it is the selection of the
    // section that must bring the page into line with them.
    Form->SectionsBox()->setCurrentRow(3);
    EXPECT_FALSE(Get<QWidget>("XLSFreezeDetailColsBox")->isEnabled());
    EXPECT_FALSE(Get<TkrRadioGroup>("ViewTypeBox")->Button(xvtPageBreak)->isEnabled());
    // Repeating has to be switched off first: while it is on, the freeze box is disabled, and
    // click() on a disabled button does nothing.
    Click("XLSRepeatDetailColsBox");
    EXPECT_FALSE(Budget->XLSRepeatDetailCols());
    Click("XLSFreezeDetailColsBox");
    EXPECT_TRUE(Budget->XLSFreezeDetailCols());
    EXPECT_FALSE(Get<QWidget>("XLSRepeatDetailColsBox")->isEnabled());
    EXPECT_FALSE(Get<TkrRadioGroup>("ViewTypeBox")->Button(xvtPageLayout)->isEnabled());
    EXPECT_TRUE(Get<TkrRadioGroup>("ViewTypeBox")->Button(xvtNormal)->isEnabled());
    Click("XLSFreezeDetailColsBox");
    EXPECT_TRUE(Get<QWidget>("XLSRepeatDetailColsBox")->isEnabled());
    EXPECT_TRUE(Get<TkrRadioGroup>("ViewTypeBox")->Button(xvtPageBreak)->isEnabled());

    // "Preview" hands the kind, the template and the data type over.
    Form->SectionsBox()->setCurrentRow(0);
    Form->PreviewBtn()->click();
    // One entry is expected, and the empty place between the two bars is the template name.
    EXPECT_EQ(R.Previews, QStringList({QStringLiteral("%1||%2").arg(int(edCostsBudget)).arg(int(dtBills))}));
}

TEST_F(TSettingsCase, PhaseClicksCopyWithCtrlAndShiftAndTheRulesFollow)
{
    Open();
    SelectPhase(2);
    EXPECT_EQ(Form->PageControl()->currentIndex(), int(TCostsBudgetSettingsForm::pgPhase));
    EXPECT_EQ(Form->PhaseNameLabel()->text(), Exported(2)->PhaseName());
    Click("EnabledBox");
    EXPECT_TRUE(Exported(2)->SupportingDocumentation()->Enabled());
    // A plain click stores into the selected phase alone, so the neighbour must still be off.
    EXPECT_FALSE(Exported(1)->SupportingDocumentation()->Enabled());

    // Taken from phase 0 but compared with phases 2 and 5 as well, so the test counts on the
    // phases starting with the same value.
    const bool Was = Exported(0)->SupportingDocumentation()->ProfitAmounts();
    // Ctrl: the phases after this one.
    Click("ProfitAmountsBox", Qt::ControlModifier);
    EXPECT_EQ(Exported(0)->SupportingDocumentation()->ProfitAmounts(), Was);
    EXPECT_EQ(Exported(2)->SupportingDocumentation()->ProfitAmounts(), !Was);
    EXPECT_EQ(Exported(5)->SupportingDocumentation()->ProfitAmounts(), !Was);
    // Shift (winning over Ctrl): every phase.
    Click("ProfitAmountsBox", Qt::ShiftModifier | Qt::ControlModifier);
    // The Ctrl-click left phase 0 at Was and phases 2 and 5 at !Was. This click turns the box of
    // phase 2 back to Was, and only a copy to the whole list makes all six agree.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Exported(i)->SupportingDocumentation()->ProfitAmounts(), Was) << i;

    // Coded by budget phases: "Tasks" is not offered and becomes "None".
    Exported(2)->SupportingDocumentation()->SetProfitGrouping(sdgTask);
    Cur.Bill()->SetPTAMode(0);
    // Row 6 is already current, and choosing the current row again signals no change. Going to
    // "General" and back makes the page load again under the new mode.
    Form->SectionsBox()->setCurrentRow(0);
    SelectPhase(2);
    EXPECT_FALSE(Get<TkrRadioGroup>("ProfitGroupingBox")->Button(sdgTask)->isEnabled());
    EXPECT_EQ(Get<TkrRadioGroup>("ProfitGroupingBox")->ItemIndex(), int(sdgNone));
    // The replacement must reach the phase itself, not just the button shown.
    EXPECT_EQ(Exported(2)->SupportingDocumentation()->ProfitGrouping(), sdgNone);
    // Not coded by phases: offered again.
    Cur.Bill()->SetPTAMode(1);
    Form->SectionsBox()->setCurrentRow(0);
    SelectPhase(2);
    EXPECT_TRUE(Get<TkrRadioGroup>("ProfitGroupingBox")->Button(sdgTask)->isEnabled());
    EXPECT_TRUE(Get<QWidget>("ProfitPartiesBox")->isVisibleTo(Form));

    // A renamed phase stays selected by its place when its text is gone.
    Exported(2)->SetPhaseName(QStringLiteral("Renamed phase"));
    Form->UpdateControls();
    // Row 6 is 4 + 2, the place the phase had before its name changed.
    EXPECT_EQ(Form->SectionsBox()->currentRow(), 6);
    EXPECT_EQ(Form->SectionsBox()->currentItem()->text(), QStringLiteral("Renamed phase"));
}

TEST_F(TSettingsCase, TheBudgetingEditionHidesLocations)
{
    // The edition is set before the window opens and belongs to the global application object, so
    // it is put back at the end for the tests that follow.
    Karvell->SetBudgetEdition(true);
    Exported(1)->SupportingDocumentation()->SetEnabled(true);
    Exported(1)->SupportingDocumentation()->SetProfitGrouping(sdgLocation);
    Cur.Bill()->SetPTAMode(1);
    Open();
    EXPECT_TRUE(Form->BudgetModePanel()->isVisibleTo(Form));
    SelectPhase(1);
    // The stored grouping by location is not available in this edition. Mode 1 offers "Tasks", and
    // that is what the page falls back to.
    EXPECT_EQ(Get<TkrRadioGroup>("ProfitGroupingBox")->ItemIndex(), int(sdgTask));
    EXPECT_FALSE(Get<TkrRadioGroup>("ProfitGroupingBox")->Button(sdgLocation)->isVisibleTo(Form));
    EXPECT_FALSE(Get<QWidget>("ProfitPartiesBox")->isVisibleTo(Form));
    Karvell->SetBudgetEdition(false);
}

// Alt and a letter reaches each switch and labelled box of a page, a letter
// of its own on the page, in either edition (the budgeting edition shows the
// default phase too).
TEST_F(TSettingsCase, EachPagesLabelsHaveKeysOfTheirOwn)
{
    for (const bool Budgeting : {false, true}) {
        Karvell->SetBudgetEdition(Budgeting);
        // Each edition needs a window built under it. Clearing the pointer as well makes the
        // opener create a new one instead of reaching for the deleted window.
        delete Form;
        Form = nullptr;
        Open();
        auto* Pages = Form->PageControl();
        for (int P = 0; P < Pages->count(); ++P)
            EXPECT_EQ(kr::MnemonicFaults(Pages->widget(P)).toStdString(), "")
                << Pages->widget(P)->objectName().toStdString() << (Budgeting ? " (budgeting)" : "");
    }
    // Looks at the window left from the budgeting pass. The text is read as a property because the
    // box is fetched as a plain QWidget.
    EXPECT_EQ(Get<QWidget>("ShowAllPartiesBox")->property("text").toString().count(u'&'), 1);
    Karvell->SetBudgetEdition(false);
}
