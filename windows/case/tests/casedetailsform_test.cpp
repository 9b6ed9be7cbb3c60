// The case details window over a real bill, offscreen: the court lists,
// typed amounts, presets, the Court of Protection details, the claim
// window's refresh, the budgeting layout and the scan indexes.

#include "windows/case/casedetailsform.h"
#include "windows/case/exitcontrols.h"

#include "hub/tests/hubcasetest.h"
#include "core/casefile/undohub.h"
#include "core/model/casedetails.h"
#include "core/model/caseparty.h"
#include "core/model/court.h"
#include "core/model/matter.h"
#include "grid/control/objectgrid.h"
#include "grid/frame/krgrid.h"
#include "reference/presets/presets.h"
#include "tests/support/transfertesting.h"
#include "tests/support/windowwaits.h"

#include <QtTest/QTest>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

namespace {

// Keeps the order of the entries, so a comparison with an expected list checks the order as well.
QStringList Items(const QComboBox* Box)
{
    QStringList Result;
    for (int i = 0; i < Box->count(); ++i)
        Result << Box->itemText(i);
    return Result;
}

// A window of a kind that counts the refreshes it is sent.
class TCountingWindow final : public QObject, public THubWindow
{
public:
    explicit TCountingWindow(TkrWindowType Type) : FType(Type) {}
    TkrWindowType HubWindowType() const override { return FType; }
    QObject* MessageTarget() override { return this; }
    bool event(QEvent* E) override
    {
        // Only the UpdateControls message counts; every event, counted or not, still goes on to
        // QObject.
        if (TkrMessageEvent::MessageOf(E) == int(TkrMessage::UpdateControls))
            ++Refreshes;
        return QObject::event(E);
    }
    int Refreshes = 0;

private:
    TkrWindowType FType;
};

class CaseDetailsWindow : public THubCaseTest
{
public:
    void SetUp() override
    {
        // The base fixture comes first, then the presets, so that the window finds both when it is
        // built. It is shown because several tests ask whether its controls are visible, which is
        // false for any child of a hidden window.
        THubCaseTest::SetUp();
        App.SetPresets(&Presets);
        Form = std::make_unique<TCaseDetailsForm>();
        Form->SetWindowType(wtCaseDetails);
        Form->show();
    }
    void TearDown() override
    {
        // The window goes before what it works on, and the application's pointer to Presets is
        // cleared before that member dies. The budgeting edition is switched off here for the test
        // that turns it on.
        Form.reset();
        App.SetPresets(nullptr);
        App.SetBudgetEdition(false);
        THubCaseTest::TearDown();
    }
    TCaseDetails* Details() const { return Cur.Bill()->CaseDetails(); }
    TCourt* Court() const { return Details()->Matter()->Court(); }
    // The whole bill in written form; two equal results mean that nothing that is written out has
    // changed.
    QByteArray Body() const { return kr::test::WriteBody(*Cur.Bill()); }

    TkrPresets Presets;
    std::unique_ptr<TCaseDetailsForm> Form;
};

} // namespace

TEST_F(CaseDetailsWindow, TheCourtGivesItsDivisionsAndSubDivisions)
{
    // Choosing an entry stores it at once: the court is read back without the box being left.
    Form->CourtTypeBox()->setCurrentText(QStringLiteral("High Court"));
    EXPECT_EQ(Court()->CourtTypeStr(), QStringLiteral("High Court"));
    EXPECT_TRUE(Form->CourtDivisionBox()->isEnabled());
    EXPECT_EQ(Items(Form->CourtDivisionBox()),
              (QStringList{QStringLiteral("King's Bench"), QStringLiteral("Chancery"),
                           QStringLiteral("Business and Property Court"), QStringLiteral("Principal Registry"),
                           QStringLiteral("Family"), QStringLiteral("Deprivation Of Liberty Court"),
                           QStringLiteral("None")}));
    Form->CourtDivisionBox()->setCurrentText(QStringLiteral("Chancery"));
    EXPECT_EQ(Items(Form->CourtSubDivisionBox()),
              (QStringList{QStringLiteral("None"), QStringLiteral("District Registry"),
                           QStringLiteral("Companies Court"), QStringLiteral("Patents Court")}));
    EXPECT_TRUE(Form->CourtSubDivisionBox()->isEnabled());

    // A court without divisions must both disable the two boxes and clear them, or the Chancery
    // choice made above would stay on show.
    Form->CourtTypeBox()->setCurrentText(QStringLiteral("County Court"));
    for (const QComboBox* Box : {Form->CourtDivisionBox(), Form->CourtSubDivisionBox()}) {
        EXPECT_FALSE(Box->isEnabled()) << Box->objectName().toStdString();
        EXPECT_TRUE(Box->currentText().isEmpty()) << Box->objectName().toStdString();
    }

    // The model is changed behind the window's back here, so it takes UpdateControls to show it.
    // The long stored name appears as the shorter entry of the list.
    Court()->SetCourtTypeStr(QStringLiteral("Principal Registry of the Family Division"));
    Form->UpdateControls();
    EXPECT_EQ(Form->CourtTypeBox()->currentText(), QStringLiteral("Principal Registry"));
}

TEST_F(CaseDetailsWindow, TypedAmountsAreStoredOrRefusedAndShownInCurrency)
{
    struct Case
    {
        const char* Typed;
        const char* Shown;
        const char* Stored;
        bool Refused;
    };
    // The rows depend on their order, as they share one box. "12a" is refused, so the box and the
    // model must fall back to the 1,250 of the row before; with another row in front its expected
    // values would be wrong.
    const Case Cases[] = {
        {"1,250", "£1,250.00", "1250.00", false},
        {"12a", "£1,250.00", "1250.00", true},
        {"99.5", "£99.50", "99.50", false},
    };
    for (const Case& C : Cases) {
        // Cleared in each round, so that a refusal is not counted again for the next row.
        Prompts.Messages.clear();
        Form->NOCCourtFeeBox()->setText(QString::fromUtf8(C.Typed));
        // Stands for the user leaving the box, which is when the typed text is checked, stored and
        // shown as currency.
        Form->NOCCourtFeeBox()->ControlExit();
        EXPECT_EQ(Form->NOCCourtFeeBox()->text(), QString::fromUtf8(C.Shown)) << C.Typed;
        EXPECT_EQ(Details()->NOCCourtFeeStr(), QString::fromUtf8(C.Stored)) << C.Typed;
        EXPECT_EQ(Prompts.Messages,
                  C.Refused ? QStringList{QStringLiteral("Sorry, only numbers are permitted.")} : QStringList())
            << C.Typed;
    }
}

TEST_F(CaseDetailsWindow, ShowingRefreshingAndTabbingThroughChangeNothing)
{
    // Real values are needed: with empty fields, a box that wrote its display format back, such as
    // an amount with its pound sign, could go unnoticed.
    Details()->SetNOCCourtFeeStr(QStringLiteral("300"));
    Details()->NOCServiceDate()->SetDateStr(QStringLiteral("3/4/2024"));
    const QByteArray Before = Body();
    Form->UpdateControls();
    Form->CLSIPRefresh();
    // Leaves every control that reacts to being left, at any depth. The cast picks them out, since
    // TkrExitNotified is not the widget type being searched for.
    for (QWidget* Box : Form->findChildren<QWidget*>())
        if (auto* Exit = dynamic_cast<TkrExitNotified*>(Box))
            Exit->ControlExit();
    EXPECT_EQ(Body(), Before);
    EXPECT_TRUE(Prompts.Messages.isEmpty());
    EXPECT_TRUE(Prompts.Questions.isEmpty());
}

TEST_F(CaseDetailsWindow, APresetFillsTheThreeAmountsAndTheMenuFollowsThePresets)
{
    // Starts from an empty list, so the single action found later can only come from the preset
    // added below.
    Presets.NOCPresets().Clear();
    Form->BuildPresetMenu();
    EXPECT_TRUE(Form->PresetsPopUp()->actions().isEmpty());

    TNOCPreset* Preset = Presets.NOCPresets().AddNew();
    Preset->SetDescription(QStringLiteral("Small claim"));
    // Three different amounts, so that a mix-up between the fields would show.
    Preset->SetCourtFee(Currency::FromPounds(1220));
    Preset->SetDCCFee(Currency::FromPounds(66));
    Preset->SetDCCCosts(Currency::FromPounds(80));
    // Adding the preset does not touch the menu; this message makes the window build it again.
    H.Dispatch().Send(TkrMessage::PresetsClosed);
    // An assertion that ends the test, because first() must not be called on an empty list.
    ASSERT_EQ(Form->PresetsPopUp()->actions().size(), 1);
    EXPECT_EQ(Form->PresetsPopUp()->actions().first()->text(), QStringLiteral("Small claim"));
    Form->PresetsPopUp()->actions().first()->trigger();
    EXPECT_EQ(Details()->NOCCourtFeeStr(), QStringLiteral("1220.00"));
    EXPECT_EQ(Details()->NOCDefCostsCertFeeStr(), QStringLiteral("66.00"));
    EXPECT_EQ(Details()->NOCDefCostsCertCostsStr(), QStringLiteral("80.00"));
    EXPECT_EQ(Form->NOCDefCostsCertCostsBox()->text(), QStringLiteral("£80.00"));
}

TEST_F(CaseDetailsWindow, TheCOPBillTypeShowsItsDetails)
{
    struct Case
    {
        const char* Type;
        bool Estimate, Dates, Address;
    };
    // Each row also checks that the controls of the row before are hidden again; Deputyship shows
    // none of them.
    const Case Cases[] = {{"General Management", true, true, false},
                          {"Property Sale", false, false, true},
                          {"Deputyship", false, false, false}};
    for (const Case& C : Cases) {
        Form->COPBillTypeBox()->setCurrentText(QString::fromUtf8(C.Type));
        EXPECT_EQ(Form->OPGEstimateBox()->isVisible(), C.Estimate) << C.Type;
        EXPECT_EQ(Form->GMStartDateBox()->isVisible(), C.Dates) << C.Type;
        EXPECT_EQ(Form->GMEndDateBox()->isVisible(), C.Dates) << C.Type;
        EXPECT_EQ(Form->PropertyAddressBox()->isVisible(), C.Address) << C.Type;
    }
    Form->COPBillTypeBox()->setCurrentText(QStringLiteral("Property Sale"));
    // The address takes the place of the dates: both stand at the same height, and the rows above
    // show that no listed type has the two together.
    EXPECT_EQ(Form->PropertyAddressBox()->y(), Form->GMStartDateBox()->y());
    // The bill type is read from the model only after the box has been left.
    Form->COPBillTypeBox()->ControlExit();
    EXPECT_EQ(Details()->COPBillType(), QStringLiteral("Property Sale"));
}

TEST_F(CaseDetailsWindow, LeavingTheFamilyCourtRefreshesAnOpenClaimWindow)
{
    // Lives on the stack, so it has to be unregistered before the test ends or the dispatcher
    // would keep a dangling pointer.
    TCountingWindow Claim(wtClaim1);
    H.Dispatch().RegisterWindow(&Claim);
    struct Case
    {
        const char* From;
        const char* To;
        int Refreshes;
    };
    for (const Case& C : {Case{"Family Court", "County Court", 1}, Case{"High Court", "County Court", 0}}) {
        // The starting court is set in the model and shown by a refresh, so the choice in the box
        // below is the only change made through the window.
        Court()->SetCourtTypeStr(QString::fromUtf8(C.From));
        Form->UpdateControls();
        // Reset after the refresh, so only messages caused by the choice count. Moving to the
        // County Court gives one from the Family Court and none from the High Court.
        Claim.Refreshes = 0;
        Form->CourtTypeBox()->setCurrentText(QString::fromUtf8(C.To));
        EXPECT_EQ(Claim.Refreshes, C.Refreshes) << C.From;
    }
    H.Dispatch().UnRegisterWindow(&Claim);
}

TEST_F(CaseDetailsWindow, TheBudgetingEditionPutsBudgetFirstAndN260BesideIt)
{
    // Taken before the edition changes, while the button is still laid out; the budget button is
    // expected to move to exactly this place.
    const int BillSettingsX = Form->BillSectionsBtn()->x();
    App.SetBudgetEdition(true);
    Form->UpdateControls();
    EXPECT_FALSE(Form->BillSectionsBtn()->isVisible());
    EXPECT_FALSE(Form->ReportBtn()->isVisible());
    EXPECT_FALSE(Form->JBillBtn()->isVisible());
    EXPECT_FALSE(Form->NOCPanel()->isVisible());
    EXPECT_FALSE(Form->COPPanel()->isVisible());
    EXPECT_EQ(Form->CostsBudgetBtn()->x(), BillSettingsX);
    EXPECT_EQ(Form->BreakdownBtn()->text(), QStringLiteral("N260"));
    // Ten pixels behind the right edge of the budget button, wherever that now ends.
    EXPECT_EQ(Form->BreakdownBtn()->x(), Form->CostsBudgetBtn()->x() + Form->CostsBudgetBtn()->width() + 10);
}

TEST_F(CaseDetailsWindow, TheScanIndexesNameTheirControls)
{
    const char* const Names[] = {"PartiesGrid",        "CaseNumberBox",  "CourtNameBox", "CourtMatterOfBox",
                                 "NOCServiceDateBox", "GMStartDateBox", "GMEndDateBox", "PropertyAddressBox"};
    // The eight names stand in index order; 8 and -1 lie just outside the range and must give
    // null.
    for (int i = 0; i < 8; ++i) {
        QWidget* Control = Form->GetIndexedControl(i);
        ASSERT_NE(Control, nullptr) << i;
        EXPECT_EQ(Control->objectName(), QLatin1String(Names[i])) << i;
    }
    EXPECT_EQ(Form->GetIndexedControl(8), nullptr);
    EXPECT_EQ(Form->GetIndexedControl(-1), nullptr);
    // The hub finds the list's data type by the grid's object name, so renaming the grid would
    // break this as well as index 0.
    EXPECT_EQ(H.GetListDataType(wtCaseDetails, QStringLiteral("PartiesGrid"), false), dtCaseParty);
}

// A title typed for a party makes it the client and a receiving party; the
// one history entry the edit makes takes all of it back, and gives it again.
TEST_F(CaseDetailsWindow, UndoOfATitleTakesBackTheClientItMade)
{
    TkrDataList* Parties = Details()->Matter()->Parties();
    auto* Party = static_cast<TCaseParty*>(Parties->Add(nullptr, -1));
    // The brace and the backslash make the body comparisons cover these characters too.
    Party->SetPartyName(QStringLiteral("Quay } Holdings \\ Co"));
    Party->SetStatus(QStringLiteral("Defendant"));
    // Paying to begin with, so that the change to receiving is visible and the undo has something
    // to restore.
    Party->SetCasePartyType(cptPaying);
    Parties->SetCurrentItemIndex(0);
    const QByteArray Before = Body();
    // Compared by difference below, since setting up the party may already have left entries.
    const int Entries = kr::UserEdits().Count();
    // The keys go to the focus widget, and there is none unless the window is active.
    ASSERT_TRUE(kr::test::ShowActive(*Form));
    // The party was added straight to the model, so the grid has to be filled again before it has
    // a row for it.
    Form->PartiesGrid()->RefreshGrid();
    TObjectGrid* G = Form->PartiesGrid()->Grid();
    G->ShowAllColumns();
    // Looks for the title column by type instead of assuming a position. DCol stays -1 if there is
    // none, which the assertion below catches.
    int DCol = -1;
    for (int D = 1; D < G->ColCountD() && DCol < 0; ++D)
        if (G->ColumnSettingsD(D)->ColType() == cgcTitle)
            DCol = D;
    ASSERT_GT(DCol, 0);
    G->MoveCurrentCell(DCol, 1, true);
    ASSERT_EQ(G->CurrentRowObject(), Party);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Mr"));
    // The focus widget is asked for again, because typing may have opened an editor that took the
    // focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(Party->Title(), QStringLiteral("Mr"));
    ASSERT_TRUE(Party->IsClient());
    ASSERT_EQ(Party->CasePartyType(), cptReceiving);
    EXPECT_EQ(kr::UserEdits().Count(), Entries + 1) << "one entry for the title and the client it made";
    // Kept so that the redo is compared with the complete edited bill, not just with the three
    // fields checked above.
    const QByteArray Edited = Body();

    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_TRUE(Party->Title().isEmpty());
    EXPECT_FALSE(Party->IsClient());
    EXPECT_EQ(Party->CasePartyType(), cptPaying);
    EXPECT_EQ(Body(), Before);
    ASSERT_TRUE(UndoUI->RedoNext());
    EXPECT_EQ(Body(), Edited);
}
