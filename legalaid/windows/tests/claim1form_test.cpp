// The legal-aid claim window over a bill of one part, offscreen, used as a
// user would: the claim-type and form-type controls, the sections each form
// type lists and where a search hit goes (a joint expert's too), the
// assessed page answering the hub, the general page's answers and
// the defaults they set for new claims, the outcome page, the CCMS page and
// its advanced options dialog, and the hub's opener.

#include "legalaid/windows/claim1form.h"

#include "core/model/casedetails.h"
#include "core/model/krdate.h"
#include "export/options/claim1exportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "grid/wrappers/krcheckbox.h"
#include "grid/wrappers/krcombobox.h"
#include "grid/wrappers/kredit.h"
#include "grid/wrappers/krmemo.h"
#include "hub/tests/hubcasetest.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1settings.h"
#include "legalaid/legalaidui.h"
#include "legalaid/windows/ccmsadvancedform.h"
#include "tests/support/windowpicture.h"
#include "tests/support/windowwaits.h"
#include "windows/base/mnemonics.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTableWidget>

namespace {

// Opens a real claim window over the hub's test case for each test and drives it through focus,
// clicks and keys. The defaults for new claims belong to the application, not to the claim, so
// they are saved before a test and put back after it; otherwise one test's row height would leak
// into the next.
class Claim1Window : public THubCaseTest
{
public:
    // The base class prepares the case first, because the window reads the current claim. The
    // window is then shown active, since focus changes are what store typed text. If that fails
    // the test body is skipped, but TearDown still runs.
    void SetUp() override
    {
        THubCaseTest::SetUp();
        SavedMark = Defaults()->DefaultBlankDisbMark();
        SavedToTop = Defaults()->DefaultBlankDatesToTop();
        SavedHeight = Defaults()->DefaultScheduleRowHeight();
        Form = new TClaim1Form;
        Form->SetWindowType(wtClaim1);
        ASSERT_TRUE(kr::test::ShowActive(*Form));
    }
    void TearDown() override
    {
        // The window goes before the base class takes the case away. A test that deletes it
        // earlier must set the pointer to null, which makes this delete harmless.
        delete Form;
        Defaults()->SetDefaultBlankDisbMark(SavedMark);
        Defaults()->SetDefaultBlankDatesToTop(SavedToTop);
        Defaults()->SetDefaultScheduleRowHeight(SavedHeight);
        THubCaseTest::TearDown();
    }
    static TClaim1* Claim() { return TClaim1Form::CurrentClaim(); }
    static TCLAIM1ExportOptions* Defaults() { return ApplicationExportOptions().CLAIM1EP(); }
    // Reads the rows from the list itself, in the order shown, so the tests see what a user sees.
    QStringList Sections() const
    {
        QStringList Result;
        for (int i = 0; i < Form->SectionBox()->count(); ++i)
            Result << Form->SectionBox()->item(i)->text();
        return Result;
    }
    // Gives an empty text when no row is current, instead of failing on a null item.
    QString Selected() const
    {
        const QListWidgetItem* Item = Form->SectionBox()->currentItem();
        return Item ? Item->text() : QString();
    }
    // Picks a section by its exact caption. The assertion leaves only this helper, not the calling
    // test, so a missing section is reported here and the test goes on with the old page.
    void Show(const QString& Section) const
    {
        const QList<QListWidgetItem*> Found = Form->SectionBox()->findItems(Section, Qt::MatchExactly);
        ASSERT_EQ(Found.size(), 1) << Section.toStdString();
        Form->SectionBox()->setCurrentItem(Found[0]);
    }
    // A click made from code does not move the focus as a mouse click would. Setting it first lets
    // the box being left store its text before the button changes anything.
    static void Click(TkrRadioGroup* Box, int Index)
    {
        Box->Button(Index)->setFocus(Qt::OtherFocusReason);
        Box->Button(Index)->click();
    }
    static void Click(QAbstractButton* Box)
    {
        Box->setFocus(Qt::OtherFocusReason);
        Box->click();
    }
    // Moves the focus to the list of sections, so that the box being edited loses it and stores
    // its text.
    void Leave() const { Form->SectionBox()->setFocus(Qt::OtherFocusReason); }
    // Replaces the whole text as a user would. Typing an empty string sends no key at all, so
    // clearing a box needs the Delete key. The value is stored on leaving, which is why the helper
    // ends there.
    void Type(QLineEdit* Box, const QString& Text) const
    {
        Box->setFocus(Qt::OtherFocusReason);
        Box->selectAll();
        if (Text.isEmpty())
            QTest::keyClick(Box, Qt::Key_Delete);
        else
            QTest::keyClicks(Box, Text);
        Leave();
    }
    // Finds a box by the name of the claim property it edits. The result is null when that box is
    // of another kind, so it suits only single-line boxes.
    TkrEdit* EditBox(const char* Property) const
    {
        return qobject_cast<TkrEdit*>(Form->TextBox(QLatin1String(Property)));
    }
    static QColor Colour(const QLabel* Label) { return Label->palette().color(QPalette::WindowText); }
    // The number of undo entries recorded so far; tests compare it before and after an edit rather
    // than rely on a fixed count.
    static int Entries() { return kr::UserEdits().Count(); }
    void UseCCMS() const
    {
        // The enumerator doubles as the index of its button, so the buttons must keep the order of
        // the form types.
        Click(Form->CLAIM1ABox(), cftCCMS);
        ASSERT_EQ(Claim()->FormType(), cftCCMS);
    }

    // Owned by the fixture and deleted in TearDown.
    TClaim1Form* Form = nullptr;
    bool SavedMark = false;
    bool SavedToTop = false;
    int32_t SavedHeight = 0;
};

} // namespace


// The stored type is worked out from four controls together: the kind of claim, "With FAS", and
// the two court-bill boxes. The test walks through the combinations in one session, so each step
// starts from the state the last one left.
TEST_F(Claim1Window, TheClaimTypeControlsStoreTheClaimTypeAndResetWhatItDoesNotCarry)
{
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Legal Aid Claim Settings"));
    EXPECT_EQ(Form->minimumSize(), QSize(935, 700));
    EXPECT_EQ(Selected(), QStringLiteral("General"));
    ASSERT_EQ(Claim()->FormType(), cftClaim1);
    ASSERT_EQ(Claim()->ClaimType(), cctLSC);
    // "With FAS" waits for a claim type that carries it.
    EXPECT_FALSE(Form->ClaimWithFASBox()->isEnabled());
    EXPECT_FALSE(Form->CourtBillSummaryBox()->isEnabled());
    EXPECT_EQ(Colour(Form->CourtBillSummaryLabel()), QColor(128, 128, 128));

    // Assessed by the court with FAS: the claim becomes a CLAIM 1A, whose
    // form cannot go back to CLAIM 1 while FAS is ticked.
    Click(Form->ClaimTypeBox(), 1);
    EXPECT_EQ(Claim()->ClaimType(), cctCourt);
    ASSERT_TRUE(Form->ClaimWithFASBox()->isEnabled());
    Click(Form->ClaimWithFASBox());
    EXPECT_EQ(Claim()->ClaimType(), cctCourtWithFAS);
    EXPECT_EQ(Claim()->FormType(), cftClaim1A);
    EXPECT_EQ(Form->CLAIM1ABox()->ItemIndex(), int(cftClaim1A));
    EXPECT_FALSE(Form->CLAIM1ABox()->Button(cftClaim1)->isEnabled());
    // Unticking FAS only frees the CLAIM 1 button. The form type stays CLAIM 1A until the user
    // picks another.
    Click(Form->ClaimWithFASBox());
    EXPECT_EQ(Claim()->ClaimType(), cctCourt);
    EXPECT_TRUE(Form->CLAIM1ABox()->Button(cftClaim1)->isEnabled());
    EXPECT_EQ(Claim()->FormType(), cftClaim1A);

    // The authority's assessment of a court bill sent voluntarily: "With
    // FAS" is unticked and locked until "Summary Claim" is ticked.
    Click(Form->ClaimWithFASBox());
    // The authority's plain assessment has no FAS variant, so a tick carried over from the court
    // type has to be dropped, or controls and claim would disagree.
    Click(Form->ClaimTypeBox(), 0);
    EXPECT_EQ(Claim()->ClaimType(), cctLSC);
    EXPECT_FALSE(Form->ClaimWithFASBox()->isChecked());
    Click(Form->CourtBillVoluntaryBox());
    EXPECT_EQ(Claim()->ClaimType(), cctLSCCourtBill);
    EXPECT_FALSE(Form->ClaimWithFASBox()->isChecked());
    EXPECT_FALSE(Form->ClaimWithFASBox()->isEnabled());
    EXPECT_TRUE(Form->CourtBillSummaryBox()->isEnabled());
    EXPECT_EQ(Colour(Form->CourtBillSummaryLabel()), QColor(0, 0, 0));
    // The summary box adds a type that does have a FAS variant, so "With FAS" can be ticked again
    // on the next lines.
    Click(Form->CourtBillSummaryBox());
    EXPECT_EQ(Claim()->ClaimType(), cctCourtBillSummary);
    Click(Form->ClaimWithFASBox());
    EXPECT_EQ(Claim()->ClaimType(), cctCourtBillSummaryFAS);
    // Another kind of claim drops the court-bill boxes but keeps FAS.
    Click(Form->ClaimTypeBox(), 2);
    EXPECT_EQ(Claim()->ClaimType(), cctHCCFAS);
    EXPECT_FALSE(Form->CourtBillVoluntaryBox()->isChecked());
    EXPECT_FALSE(Form->CourtBillSummaryBox()->isChecked());
    EXPECT_FALSE(Form->CourtBillVoluntaryBox()->isEnabled());

    // A stored type shows on the controls at the next refresh.
    Claim()->SetClaimType(cctHCCEvents);
    // Setting the type on the claim does not touch the controls; the refresh carries it over.
    Form->UpdateControls();
    EXPECT_EQ(Form->ClaimTypeBox()->ItemIndex(), 3);
    EXPECT_FALSE(Form->ClaimWithFASBox()->isChecked());
    // Reads the controls back into a type. It must give the type just shown, or the next click
    // would store a different claim type.
    EXPECT_EQ(Form->ClaimTypeFromControls(), cctHCCEvents);
}

// Follows the section list and the search indexes through a change to CCMS and back again.
TEST_F(Claim1Window, TheCCMSFileDropsTheFormsPagesAndTheirSearchHits)
{
    const QStringList Forms{"General",          "Outcome of Case", "Panel Membership", "Counsel & Experts",
                            "Assessed Costs",   "Costs/Property Awarded", "Debtor's Details", "Care (2007)",
                            "Care (2011)",      "Other Public Law", "Children", "Finance", "Domestic Abuse"};
    EXPECT_EQ(Sections(), Forms);
    EXPECT_FALSE(Form->SectionBox()->item(0)->toolTip().isEmpty());
    // A hit in the debtor's surname shows the debtor's page.
    Claim()->SetDebtorSurname(QStringLiteral("Debtor Ltd"));
    // Asking for a control by its search index also brings its page to the front, as the selection
    // below shows. The call is therefore more than a lookup.
    QWidget* Surname = Form->GetIndexedControl(16);
    ASSERT_EQ(Surname, Form->TextBox(QStringLiteral("DebtorSurname")));
    EXPECT_EQ(Selected(), QStringLiteral("Debtor's Details"));
    EXPECT_EQ(Form->ActivePageNo(), int(kr::c1pDebtor));
    EXPECT_EQ(EditBox("DebtorSurname")->text(), QStringLiteral("Debtor Ltd"));
    EXPECT_EQ(Form->Page(kr::c1pDebtor)->windowTitle(), QStringLiteral("Debtor's Details"));
    // The hub's search message selects the text found.
    TkrSelectControlTextEvent Hit(16, 7, 3);
    // The event names control 16, a start counted from zero and a length. In "Debtor Ltd" position
    // 7 is the L, and 3 characters give "Ltd".
    QCoreApplication::sendEvent(Form, &Hit);
    EXPECT_EQ(EditBox("DebtorSurname")->selectedText(), QStringLiteral("Ltd"));
    // An index with no control behind it gives null.
    EXPECT_EQ(Form->GetIndexedControl(45), nullptr);

    Show(QStringLiteral("Panel Membership"));
    EXPECT_TRUE(Form->PanelMemberName1Box()->isVisibleTo(Form));
    Show(QStringLiteral("General"));
    UseCCMS();
    // The expected list is the full one less three names, so the remaining sections must also keep
    // their order.
    QStringList CCMS = Forms;
    for (const char* Gone : {"Outcome of Case", "Costs/Property Awarded", "Debtor's Details"})
        CCMS.removeAll(QLatin1String(Gone));
    EXPECT_EQ(Sections(), CCMS);
    EXPECT_EQ(Selected(), QStringLiteral("General"));
    // The General section keeps its name but holds two pages, one for the printed forms and one
    // for CCMS, and the form type decides which is in front.
    EXPECT_EQ(Form->GeneralPageControl()->currentWidget(), Form->GeneralCCMSPage());
    EXPECT_FALSE(Form->ExceptionalFundingBox()->isVisibleTo(Form));
    // The debtor's page is not listed now, so its index must give no control; a search would
    // otherwise lead to a page the user cannot open.
    EXPECT_EQ(Form->GetIndexedControl(16), nullptr);
    // The first panel member's box serves CCMS too, so its index still works and selects its page,
    // while the label, the second name and the certification name are hidden.
    EXPECT_EQ(Form->GetIndexedControl(3), Form->PanelMemberName1Box());
    EXPECT_EQ(Selected(), QStringLiteral("Panel Membership"));
    EXPECT_FALSE(Form->PanelMemberNameLabel()->isVisibleTo(Form));
    EXPECT_FALSE(Form->PanelMemberName2Box()->isVisibleTo(Form));
    EXPECT_FALSE(Form->CertificationNameBox()->isVisibleTo(Form));
    Show(QStringLiteral("General"));
    Click(Form->CLAIM1ABox(), cftClaim1);
    // Going back restores the three sections at their old places, not at the end of the list.
    EXPECT_EQ(Sections(), Forms);
    EXPECT_EQ(Form->GeneralPageControl()->currentWidget(), Form->GeneralFormPage());
    EXPECT_TRUE(Form->ExceptionalFundingBox()->isVisibleTo(Form));
}


TEST_F(Claim1Window, AJointExpertHitSelectsItsCellAndTheAssessedPageAnswersTheHub)
{
    // The experts are stored as one text with five fields to a row. "Jones & Co" is field 7
    // counted from zero, so it belongs in row 7 / 5 = 1 and column 7 % 5 = 2, the cell expected
    // below.
    Claim()->SetJointExperts(QStringLiteral("A|B|C|D|E|Surveyor|Father|Jones & Co|C9|25%|"));
    auto* Grid = qobject_cast<QTableWidget*>(Form->GetIndexedControl(41));
    ASSERT_NE(Grid, nullptr);
    // The lookup above has already switched pages. Going back to General makes the search message
    // find the page by itself.
    Show(QStringLiteral("General"));
    // The hit is given as a position in the whole stored text, here 26. The window has to turn
    // that into a cell and a position inside the cell's own text.
    TkrSelectControlTextEvent Hit(41, int(Claim()->JointExperts().indexOf(QStringLiteral("Jones"))), 5);
    QCoreApplication::sendEvent(Form, &Hit);
    EXPECT_EQ(Selected(), QStringLiteral("Counsel & Experts"));
    EXPECT_EQ(Grid->currentRow(), 1);
    EXPECT_EQ(Grid->currentColumn(), 2);
    // The cell is opened for editing, so the focus is on its line editor and the found word can be
    // selected there.
    auto* Editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(Editor, nullptr);
    EXPECT_EQ(Editor->selectedText(), QStringLiteral("Jones"));
    // The answer follows the page in front: false on the experts' page, true as soon as the
    // assessed costs are shown.
    EXPECT_FALSE(LegalAidUI->ShowingAssessedCosts());
    Show(QStringLiteral("Assessed Costs"));
    EXPECT_TRUE(LegalAidUI->ShowingAssessedCosts());
}

TEST_F(Claim1Window, TheGeneralAnswersStoreWhatTheFormsAskAndTheDefaultsOfNewClaims)
{
    // "Final Bill?" answers the opposite of whether further claims follow.
    Click(Form->FurtherClaimsBox(), 0);
    // The first button is "Yes, this is the final bill", so the claim stores that no further
    // claims follow. The refresh must turn it round again to show the same button.
    EXPECT_EQ(Claim()->FurtherClaims(), cbNo);
    Form->UpdateControls();
    EXPECT_EQ(Form->FurtherClaimsBox()->ItemIndex(), 0);
    Click(Form->FurtherClaimsBox(), 1);
    EXPECT_EQ(Claim()->FurtherClaims(), cbYes);

    // Legal help: the amount and date only for "Yes"; unanswered leaves
    // the two boxes as they were.
    ASSERT_EQ(Claim()->Legalhelp(), cbUnknown);
    EXPECT_FALSE(Form->LegalHelpCostsBox()->isEnabled());
    EXPECT_EQ(Colour(Form->LegalHelpCostsLabel()), QColor(128, 128, 128));
    Click(Form->LegalHelpBox(), 0);
    EXPECT_EQ(Claim()->Legalhelp(), cbYes);
    EXPECT_TRUE(Form->LegalHelpCostsBox()->isEnabled());
    EXPECT_TRUE(Form->LegalHelpSignedDateBox()->isEnabled());
    EXPECT_EQ(Colour(Form->LegalHelpSignedDateLabel()), QColor(0, 0, 0));
    // This value matches neither button, so none is selected. The boxes stay enabled after "Yes"
    // here, and stay disabled after "No" further down.
    Claim()->SetLegalhelp(TClaim1Bool(3));
    Form->UpdateControls();
    EXPECT_EQ(Form->LegalHelpBox()->ItemIndex(), -1);
    EXPECT_TRUE(Form->LegalHelpCostsBox()->isEnabled());
    Click(Form->LegalHelpBox(), 1);
    EXPECT_FALSE(Form->LegalHelpSignedDateBox()->isEnabled());
    Claim()->SetLegalhelp(TClaim1Bool(3));
    Form->UpdateControls();
    EXPECT_FALSE(Form->LegalHelpCostsBox()->isEnabled());
    // Answers "Yes" again so that the costs box accepts the typing that follows.
    Click(Form->LegalHelpBox(), 0);

    // The amount reads the same whatever the machine's locale; a text that
    // is no number keeps it.
    const QLocale Before;
    // In German the point groups thousands, so a locale-dependent reading would turn 1234.5 into
    // 12345. The default locale applies to the whole process and is put back below, so that later
    // tests do not run in German.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Type(Form->LegalHelpCostsBox(), QStringLiteral("1234.5"));
    EXPECT_EQ(Claim()->LegalHelpCosts(), Currency::FromPounds(1234) + Currency::FromPence(50));
    EXPECT_EQ(Form->LegalHelpCostsBox()->text(), QStringLiteral("1234.50"));
    // A pound sign and grouped thousands are accepted, and the value comes back as a plain number
    // with two places.
    Type(Form->LegalHelpCostsBox(), QStringLiteral("£2,000"));
    EXPECT_EQ(Claim()->LegalHelpCosts(), Currency::FromPounds(2000));
    QLocale::setDefault(Before);
    // The refused text brings up a message, the claim keeps 2000, and the box is rewritten from
    // the claim instead of keeping the wrong text.
    Type(Form->LegalHelpCostsBox(), QStringLiteral("lots"));
    EXPECT_EQ(Prompts.Messages.value(0), QStringLiteral("Numbers only please."));
    EXPECT_EQ(Claim()->LegalHelpCosts(), Currency::FromPounds(2000));
    EXPECT_EQ(Form->LegalHelpCostsBox()->text(), QStringLiteral("2000.00"));

    // Costs of all providers: the reasons only for "No".
    QWidget* Reasons = Form->CostsOfAllSolicitorsReasonsBox();
    EXPECT_FALSE(Reasons->isEnabled());
    // The second button is "No", the one answer that asks for reasons.
    Click(Form->CostsOfAllSolicitorsBox(), 1);
    EXPECT_TRUE(Reasons->isEnabled());
    EXPECT_EQ(Colour(Form->ReasonsLabel()), QColor(0, 0, 0));
    Reasons->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(Reasons, QStringLiteral("Previous firm"));
    // Counted after typing and before leaving, so the single new entry is the one made when the
    // box is left, and it covers the whole text.
    const int Before2 = Entries();
    Leave();
    EXPECT_EQ(Claim()->CostsOfAllSolicitorsReasons(), QStringLiteral("Previous firm"));
    EXPECT_EQ(Entries(), Before2 + 1);

    // The row height: left untouched it writes nothing; a new height is
    // also the height of new claims.
    UI->SetDataChangedFlag(false);
    // The changed flag was just cleared. Entering and leaving the box must not set it or rewrite
    // the default, or merely tabbing through would mark the case as changed.
    const int32_t Default = Defaults()->DefaultScheduleRowHeight();
    Form->ScheduleRowHeightBox()->setFocus(Qt::OtherFocusReason);
    Leave();
    EXPECT_FALSE(UI->DataChangedFlag());
    EXPECT_EQ(Defaults()->DefaultScheduleRowHeight(), Default);
    Type(Form->ScheduleRowHeightBox(), QStringLiteral("1"));
    // The typed 1 is stored as 566 and shown again as 1.00: the box and the claim use different
    // units, and the text is converted in both directions.
    EXPECT_EQ(Claim()->ScheduleRowHeight(), 566);
    EXPECT_EQ(Defaults()->DefaultScheduleRowHeight(), 566);
    EXPECT_EQ(Form->ScheduleRowHeightBox()->text(), QStringLiteral("1.00"));
    EXPECT_TRUE(UI->DataChangedFlag());
    // A claim takes the defaults when it is constructed, so it has to be created after the edit to
    // show the new height.
    TClaim1 NewClaim;
    EXPECT_EQ(NewClaim.ScheduleRowHeight(), 566);

    // The blank-disbursement mark, too, is the default of new claims.
    Click(Form->BlankDisbMarkBox());
    EXPECT_TRUE(Claim()->BlankDisbMark());
    EXPECT_TRUE(Defaults()->DefaultBlankDisbMark());
    EXPECT_TRUE(TClaim1().BlankDisbMark());

    // The stage number shows what the claim kept.
    Type(Form->StageNoBox(), QStringLiteral("3"));
    EXPECT_EQ(Claim()->StageNo(), QStringLiteral("3"));
}

TEST_F(Claim1Window, TheOutcomePageStoresItsAnswersAndAClearedChoiceStoresNone)
{
    Claim()->SetOutcomeHow(cohDSettled);
    Show(QStringLiteral("Outcome of Case"));
    EXPECT_EQ(Form->OutcomeHowBox()->currentText(), QStringLiteral("D - Settled"));
    // An unanswered question is shown by no selection, not by a row of its own, so the counts
    // below are of real answers only.
    EXPECT_EQ(Form->OutcomeStageBox()->currentIndex(), -1);
    EXPECT_EQ(Form->OutcomeStageBox()->count(), 16);
    EXPECT_EQ(Form->OutcomeResultBox()->count(), 18);
    EXPECT_EQ(Form->OutcomeADRBox()->count(), 10);
    EXPECT_EQ(Form->OutcomeBenefitsBox()->count(), 2);

    TkrComboBox* Stage = Form->OutcomeStageBox();
    Stage->setFocus(Qt::OtherFocusReason);
    // Index 2 is the third row and is stored as answer C. The rows must stay in the order of the
    // stored values.
    Stage->setCurrentIndex(2);
    Leave();
    EXPECT_EQ(Claim()->OutcomeStage(), cosCFinalHearing);
    TkrComboBox* How = Form->OutcomeHowBox();
    How->setFocus(Qt::OtherFocusReason);
    // The Delete key is how a user takes back a choice; it leaves the list with no row selected,
    // which is then stored as cohNone.
    QTest::keyClick(How, Qt::Key_Delete);
    EXPECT_EQ(How->currentIndex(), -1);
    Leave();
    EXPECT_EQ(Claim()->OutcomeHow(), cohNone);

    // The issue date follows its box (a CLAIM 1A always asks it).
    EXPECT_FALSE(Form->IssueOfProceedingsDateBox()->isEnabled());
    Click(Form->IssueOfProceedingsBox());
    EXPECT_TRUE(Claim()->IssueOfProceedings());
    EXPECT_TRUE(Form->IssueOfProceedingsDateBox()->isEnabled());
    Type(Form->IssueOfProceedingsDateBox(), QStringLiteral("3/4/2012"));
    // The box is compared with the claim's own wording of the date, so the test does not depend on
    // a date format. The check after it rules out that both are merely empty.
    EXPECT_EQ(Form->IssueOfProceedingsDateBox()->text(), Claim()->IssueOfProceedingsDateStr());
    EXPECT_FALSE(Claim()->IssueOfProceedingsDateStr().isEmpty());
    Click(Form->WastedCostsBox(), 0);
    EXPECT_TRUE(Claim()->WastedCosts());
    EXPECT_TRUE(Form->LateSubmissionDateBox()->isEnabled());
    // The form type is set on the claim directly, so the controls need the refresh to follow. The
    // late submission boxes then close although wasted costs are still answered "Yes".
    Claim()->SetFormType(cftClaim1A);
    Form->UpdateControls();
    EXPECT_FALSE(Form->LateSubmissionDateBox()->isEnabled());
    EXPECT_FALSE(Form->LateSubmissionReasonsBox()->isEnabled());

    // The awarded page keeps its texts as typed; a CLAIM 1A asks no award.
    Show(QStringLiteral("Costs/Property Awarded"));
    // Unlike the legal help amount, this box accepts any text and stores it unread.
    Type(EditBox("PreCertCosts"), QStringLiteral("about 500"));
    EXPECT_EQ(Claim()->PreCertCosts(), QStringLiteral("about 500"));
    EXPECT_FALSE(Form->TextBox(QStringLiteral("AwardedValue"))->isEnabled());
    // The claim keeps the number of the chosen button itself, counted from zero.
    Click(Form->OfferMadeBox(), 1);
    EXPECT_EQ(Claim()->OfferMade(), 1);
    Show(QStringLiteral("Debtor's Details"));
    Click(Form->DebtorEmployedBox(), 2);
    EXPECT_EQ(Claim()->DebtorEmployed(), 2);
}

TEST_F(Claim1Window, TheSelectorKeepsAtLeastTenPixels)
{
    // A width of 0 is ignored and the 150 stays. 5 is raised to 10, and a width beyond the window
    // is cut so that at least 10 pixels remain for the page.
    Form->SetSelectorWidth(150);
    EXPECT_EQ(Form->SelectorWidth(), 150);
    Form->SetSelectorWidth(0);
    EXPECT_EQ(Form->SelectorWidth(), 150);
    Form->SetSelectorWidth(5);
    EXPECT_EQ(Form->SelectorWidth(), 10);
    Form->SetSelectorWidth(100000);
    EXPECT_LE(Form->SelectorWidth(), Form->width() - 10);
}

// Each pair checks a box before and after the answer it depends on, because enabling has to follow
// the click at once and not wait for a refresh.
TEST_F(Claim1Window, TheCCMSPageEnablesByTheBillTypeAndTheClaimType)
{
    UseCCMS();
    // The previous assessment is an appeal's.
    EXPECT_FALSE(Form->BillRefAppealBox()->isEnabled());
    // On this page a label is greyed to a lighter shade than on the forms' page, and an active one
    // takes the palette's own text colour rather than plain black.
    EXPECT_EQ(Colour(Form->BillRefAppealLabel()), QColor(192, 192, 192));
    Click(Form->CCMSBillTypeBox(), cbtAppeal);
    EXPECT_EQ(Claim()->CCMSBilLType(), cbtAppeal);
    EXPECT_TRUE(Form->BillRefAppealBox()->isEnabled());
    EXPECT_EQ(Colour(Form->BillRefAppealLabel()), QApplication::palette(Form->BillRefAppealLabel()).color(QPalette::WindowText));
    // Leaving the appeal type closes the box again, so the dependence works in both directions.
    Click(Form->CCMSBillTypeBox(), cbtInterim);
    EXPECT_FALSE(Form->BillRefAppealBox()->isEnabled());

    // The court's assessment date is a court-assessed claim's.
    ASSERT_EQ(Claim()->ClaimType(), cctLSC);
    EXPECT_FALSE(Form->DateOfCourtAssessmentBox()->isEnabled());
    Click(Form->ClaimTypeBox(), 1);
    EXPECT_TRUE(Form->DateOfCourtAssessmentBox()->isEnabled());
    Click(Form->ClaimWithFASBox());
    EXPECT_EQ(Claim()->ClaimType(), cctCourtWithFAS);
    // Under CCMS, adding FAS leaves the form type alone; it is only CLAIM 1 that has to give way
    // to CLAIM 1A.
    EXPECT_EQ(Claim()->FormType(), cftCCMS);
    EXPECT_TRUE(Form->DateOfCourtAssessmentBox()->isEnabled());
    Type(Form->DateOfCourtAssessmentBox(), QStringLiteral("5/6/2013"));
    // Guards the next comparison, which would also hold if both texts were empty.
    EXPECT_FALSE(Claim()->DateOfCourtAssessment()->DateStr().isEmpty());
    EXPECT_EQ(Form->DateOfCourtAssessmentBox()->text(), Claim()->DateOfCourtAssessment()->DateStr());

    // The client's approval.
    EXPECT_FALSE(Form->ClientResponseBox()->isEnabled());
    Click(Form->BillSentToClientBox());
    EXPECT_TRUE(Claim()->BillSentToClient());
    EXPECT_TRUE(Form->ClientResponseBox()->isEnabled());
    EXPECT_TRUE(Form->DateClientApprovalBox()->isEnabled());
    Form->ClientResponseBox()->setFocus(Qt::OtherFocusReason);
    // This choice is stored as soon as it changes; the claim is checked without leaving the box
    // first.
    Form->ClientResponseBox()->setCurrentIndex(ccrObjected);
    EXPECT_EQ(Claim()->ClientResponse(), ccrObjected);

    // The provider location leaves the fee pages' regions alone.
    Claim()->Children2010Settings()->SetRegion(cprrNonLondon);
    // The children page's region was set to the opposite value beforehand, so a location that
    // spilled over to it would show.
    Click(Form->ProviderLocationBox(), 0);
    EXPECT_EQ(Claim()->ProviderLocation(), cprrLondon);
    EXPECT_EQ(Claim()->Children2010Settings()->Region(), cprrNonLondon);
    Click(Form->SDAttendancesBox(), 1);
    EXPECT_EQ(Claim()->SDAttendances(), sdaText);
    ASSERT_TRUE(Form->SDColourBox()->isChecked());
    Click(Form->SDColourBox());
    EXPECT_FALSE(Claim()->SDColour());
    Type(Form->ClaimRefBox(), QStringLiteral("REF/1"));
    EXPECT_EQ(Claim()->ClaimRef(), QStringLiteral("REF/1"));
}

TEST_F(Claim1Window, TheAdvancedOptionsReachTheClaimOnlyThroughOK)
{
    UseCCMS();
    // Both answers are set on the claim beforehand, so that the dialog has something to lose if it
    // wrote back what its disabled boxes happen to show.
    Claim()->SetBillForPreHCCFF(true);
    Claim()->SetOmitFixedFeeAttributes(true);
    Form->UpdateControls();
    ASSERT_FALSE(Form->BillForPreHCCBox()->isChecked());
    const int Before = Entries();

    // Cancel: nothing stored, nothing recorded.
    kr::test::WhenShown<TCCMSAdvancedForm>([](TCCMSAdvancedForm& D) {
        EXPECT_EQ(D.size(), QSize(377, 209));
        // The stored answer is shown even though it cannot be changed while the pre-HCC box on the
        // page is unticked.
        EXPECT_TRUE(D.BillForPreHCCFFBox()->isChecked());
        EXPECT_FALSE(D.BillForPreHCCFFBox()->isEnabled());
        EXPECT_FALSE(D.OmitFixedFeeAttributesBox()->isEnabled());
        D.SpecialEscapeBox()->click();
        D.CancelBtn()->click();
    });
    // The steps for the dialog are set up before this click, because the click opens it and the
    // checks below expect it to be closed again.
    Form->CCMSAdvancedBtn()->click();
    EXPECT_FALSE(Claim()->SpecialEscape());
    EXPECT_EQ(Entries(), Before);

    // OK: the pre-HCC answer goes back as it was, "Omit Fixed Fee" ticks
    // its attributes; one entry.
    kr::test::WhenShown<TCCMSAdvancedForm>([](TCCMSAdvancedForm& D) {
        EXPECT_FALSE(D.IsAppeal());
        // The box is cleared from code while still disabled. The tick found further down can then
        // only come from "Omit Fixed Fee".
        D.OmitFixedFeeAttributesBox()->setChecked(false);
        D.OmitFixedFeeBox()->click();
        EXPECT_TRUE(D.OmitFixedFeeAttributesBox()->isEnabled());
        EXPECT_TRUE(D.OmitFixedFeeAttributesBox()->isChecked());
        D.SpecialEscapeBox()->click();
        D.OKBtn()->click();
    });
    Form->CCMSAdvancedBtn()->click();
    EXPECT_TRUE(Claim()->BillForPreHCCFF());
    EXPECT_TRUE(Claim()->SpecialEscape());
    EXPECT_TRUE(Claim()->OmitFixedFee());
    EXPECT_TRUE(Claim()->OmitFixedFeeAttributes());
    // Several answers changed in the dialog, yet they make one entry, so one undo takes the whole
    // dialog back.
    ASSERT_EQ(Entries(), Before + 1);
    // Entry 0 is the one just added.
    EXPECT_EQ(kr::UserEditAt(0)->UndoType(), udOption);
    EXPECT_EQ(kr::UserEditAt(0)->Field(), QStringLiteral("CCMS Advanced Settings"));
    EXPECT_EQ(kr::UserEditAt(0)->WindowType(), wtClaim1);

    // For an appeal "Omit Fixed Fee" leaves its attributes unticked; with
    // the pre-HCC box ticked its fixed-fee answer can be changed.
    Click(Form->CCMSBillTypeBox(), cbtAppeal);
    Click(Form->BillForPreHCCBox());
    kr::test::WhenShown<TCCMSAdvancedForm>([](TCCMSAdvancedForm& D) {
        EXPECT_TRUE(D.IsAppeal());
        EXPECT_TRUE(D.BillForPreHCCFFBox()->isEnabled());
        // The dialog opens with "Omit Fixed Fee" ticked by the last OK, so this first click
        // unticks it and closes the attributes. The second ticks it again, and for an appeal that
        // only enables the attributes without ticking them.
        D.OmitFixedFeeBox()->click();
        EXPECT_FALSE(D.OmitFixedFeeAttributesBox()->isEnabled());
        EXPECT_FALSE(D.OmitFixedFeeAttributesBox()->isChecked());
        D.OmitFixedFeeBox()->click();
        EXPECT_TRUE(D.OmitFixedFeeAttributesBox()->isEnabled());
        EXPECT_FALSE(D.OmitFixedFeeAttributesBox()->isChecked());
        // The answer was still true, so this click turns it to false, which the claim takes over
        // on OK.
        D.BillForPreHCCFFBox()->click();
        D.OKBtn()->click();
    });
    Form->CCMSAdvancedBtn()->click();
    EXPECT_FALSE(Claim()->BillForPreHCCFF());
    EXPECT_FALSE(Claim()->OmitFixedFeeAttributes());
    EXPECT_TRUE(Claim()->OmitFixedFee());
}

// Covers both ways of editing: a text is recorded on leaving its box and a tick on the click, one
// entry each.
TEST_F(Claim1Window, EachEditRecordsItsEntryAndUndoRestoresTheClaim)
{
    Show(QStringLiteral("Panel Membership"));
    const int Before = Entries();
    Type(Form->CertificationNameBox(), QStringLiteral("J Bloggs"));
    EXPECT_EQ(Claim()->CertificationName(), QStringLiteral("J Bloggs"));
    EXPECT_EQ(Entries(), Before + 1);
    Click(Form->PanelMemberSFLABox());
    EXPECT_TRUE(Claim()->PanelMemberSFLA());
    EXPECT_EQ(Entries(), Before + 2);
    // Undo works backwards, so the tick is taken back first and the name second.
    ASSERT_TRUE(UndoUI->UndoNext());
    ASSERT_TRUE(UndoUI->UndoNext());
    // The claim is restored by the undo itself; the refresh brings the boxes in line before they
    // are checked.
    Form->UpdateControls();
    EXPECT_EQ(Claim()->CertificationName(), QString());
    EXPECT_FALSE(Claim()->PanelMemberSFLA());
    EXPECT_EQ(Form->CertificationNameBox()->text(), QString());
    EXPECT_FALSE(Form->PanelMemberSFLABox()->isChecked());
}

TEST_F(Claim1Window, TheHubOpensOneWindowAndBringsItForward)
{
    // The window the hub opens is the only claim window.
    delete Form;
    // Keeps TearDown from deleting the window a second time.
    Form = nullptr;
    TClaim1Form* Slot = nullptr;
    // The opener works through this pointer: it is filled when the window opens and set to null
    // once the window is gone, so it has to outlive the window.
    RegisterClaim1Window(H, Slot);
    H.ShowClaim1();
    ASSERT_NE(Slot, nullptr);
    TClaim1Form* First = Slot;
    EXPECT_TRUE(First->isVisible());
    H.ShowClaim1();
    // The pointer is unchanged, so the second request used the open window and made no new one.
    EXPECT_EQ(Slot, First);
    EXPECT_EQ(First->CommonName(), QStringLiteral("Claim1 Window"));
    // The fixture's own Show works on its Form, which is null here, so the section is looked up
    // directly.
    const QList<QListWidgetItem*> Found =
        First->SectionBox()->findItems(QStringLiteral("Assessed Costs"), Qt::MatchExactly);
    ASSERT_EQ(Found.size(), 1);
    First->SectionBox()->setCurrentItem(Found[0]);
    EXPECT_TRUE(First->ShowingAssessedCosts());
    // A second request brings the window forward as it is.
    H.ShowClaim1();
    EXPECT_EQ(Slot, First);
    EXPECT_TRUE(First->ShowingAssessedCosts());
    First->close();
    // Closing only schedules the window's deletion. No event loop runs at this point to carry it
    // out, so the pending deletion is sent by hand. From here on First points to nothing and only
    // Slot may be read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Slot, nullptr);
    // Opened again, it starts from "General".
    H.ShowClaim1();
    ASSERT_NE(Slot, nullptr);
    EXPECT_EQ(Slot->SectionBox()->currentItem()->text(), QStringLiteral("General"));
    EXPECT_FALSE(Slot->ShowingAssessedCosts());
    // The window must be gone before the test ends, because the opener writes to the local pointer
    // when it closes.
    Slot->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(Claim1Window, EveryPageFitsTheSmallestWindowAndPicturesOfThemAreKept)
{
    Form->resize(Form->minimumSize());
    // The window system may apply a new size later, and measuring before that would check the
    // wrong layout.
    ASSERT_TRUE(kr::test::WaitUntil([this] { return Form->size() == Form->minimumSize(); }));
    const auto Keep = [this](const QString& Section, const QString& Picture) {
        Show(Section);
        // Lets the page switch and the new layout take effect before positions are measured and
        // the picture is taken.
        QCoreApplication::processEvents();
        kr::test::ExpectNamedChildrenInside(*Form, Picture.toStdString());
        EXPECT_TRUE(kr::test::KeepPicture(*Form, QStringLiteral("claim1form"), Picture));
    };
    // "Yes" opens the legal help boxes, so the picture shows them in use.
    Claim()->SetLegalhelp(cbYes);
    Form->UpdateControls();
    // The picture's name is the caption without spaces, slashes and apostrophes, none of which
    // suit a file name: "Debtor's Details" becomes "DebtorsDetails".
    for (const char* Section : {"General", "Outcome of Case", "Panel Membership", "Costs/Property Awarded",
                                "Debtor's Details", "Assessed Costs", "Care (2011)"})
        Keep(QLatin1String(Section), QString::fromLatin1(Section).remove(u' ').remove(u'/').remove(u'\''));
    Show(QStringLiteral("General"));
    // Comes last because CCMS removes sections that the loop above still has to show. The picture
    // gets its own name so that it does not replace the one of the forms' General page.
    UseCCMS();
    Keep(QStringLiteral("General"), QStringLiteral("GeneralCCMS"));
}

// The keyboard starts on the list of sections (no box's text waits to be
// typed over), and Alt and a letter reaches each labelled box of a page.
TEST_F(Claim1Window, OpensOnItsSectionsAndEachPagesLabelsHaveKeysOfTheirOwn)
{
    // This relies on the fixture having only shown the window; nothing has moved the focus yet.
    EXPECT_EQ(QApplication::focusWidget(), Form->SectionBox());
    auto* Pages = Form->findChild<QStackedWidget*>(QStringLiteral("PageControl"));
    ASSERT_NE(Pages, nullptr);
    // Pages are checked one by one, since a letter may serve again on another page while only one
    // is in front. The helper describes what is wrong as text, so an empty result means that no
    // fault was found.
    for (int P = 0; P < Pages->count(); ++P)
        EXPECT_EQ(kr::MnemonicFaults(Pages->widget(P)).toStdString(), "") << Pages->widget(P)->objectName().toStdString();
}
