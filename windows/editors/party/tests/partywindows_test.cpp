// The party edit window, the parties window and the party details window
// on real bills: the LA activity from the auto-coding rules, the shortcut
// keys, the layout by the kinds of work and phase-code mode, the phase
// question asked once for all parties, and the party details' labels,
// caption, keys, routine coding and narrative with their journal entries.
#include "windows/editors/party/partywindows.h"

#include "hub/tests/hubcasetest.h"
#include "core/casefile/undohub.h"
#include "core/framework/shortcuts.h"
#include "core/framework/virtualkeys.h"
#include "core/model/category.h"
#include "core/model/party.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/feeearner.h"
#include "core/work/partywork.h"
#include "core/work/workassignment.h"
#include "grid/control/objectgrid.h"
#include "grid/frame/krgrid.h"
#include "grid/settings/gridcolitem.h"
#include "grid/settings/gridsettings.h"
#include "reference/presets/presets.h"
#include "tests/support/transfertesting.h"
#include "tests/support/windowpicture.h"
#include "tests/support/windowwaits.h"
#include "windows/editors/items/itemeditors.h"
#include "windows/editors/items/recordedit.h"

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

namespace {

// Runs the party windows against a case with three parties and checks the outcome in the bill's
// records, the edit journal and the window's boxes. SetUp registers the window openers with the
// hub, which later fill Windows, so the tests open the parties and details windows through H and
// find them there; the edit window is built directly by OpenParties. Undo tests write the whole
// bill to bytes before an edit and compare again after undoing it. Cur and the lists' current
// indexes are shared state, which Details sets together before it opens the window.
class PartyWindows : public THubCaseTest
{
protected:
    PartyWindows() : THubCaseTest(2) {}
    void SetUp() override
    {
        // The base comes first because the bill read from Cur below has to exist before parties
        // can be added to it.
        THubCaseTest::SetUp();
        RegisterGridSettingsClasses();
        App.SetPresets(&Presets);
        kr::RegisterItemEditors(H);
        kr::RegisterPartyWindows(H, Windows);
        TBill* Bill = Cur.Bill();
        // The order matters: tests address parties by index, so 0 is the Claimant, 1 the Defendant
        // and 2 the Court.
        for (const char* Name : {"Claimant", "Defendant", "Court"}) {
            auto* P = static_cast<TParty*>(Bill->Parties()->Add(nullptr, -1));
            P->SetDescription(QString::fromLatin1(Name));
        }
        // Emptied last, so that adding the parties leaves no entries behind and a test can expect
        // a count of exactly 1 after its first edit.
        kr::UserEdits().Clear();
    }
    void TearDown() override
    {
        // Both windows go before the base takes the case down. A test that opened neither leaves
        // null pointers here, and deleting null does nothing.
        delete Windows.PartyForm;
        delete Windows.PartyDetailsForm;
        THubCaseTest::TearDown();
    }
    TParty* Party(int I) const { return static_cast<TParty*>(Cur.Bill()->Parties()->GetItem(I)); }
    // A part's party work is looked up by the party's own index, so Work(1, 0) is the Claimant's
    // work in the second part.
    TPartyWork* Work(int Part, int Party) const
    {
        return static_cast<TPartyWork*>(PartAt(Part)->PartyWork()->GetItem(Party));
    }
    // Comparing two of these byte arrays catches a change anywhere in the written bill, not just
    // in the field a test looks at.
    QByteArray Body() { return kr::test::WriteBody(*Cur.Bill()); }
    // The list type and the records are set before show(), so the window has its parties when it
    // appears. The caller owns the window, and it is destroyed when the pointer goes out of scope.
    std::unique_ptr<TEditPartyWindow> OpenParties(const QList<TkrObj*>& Parties)
    {
        auto W = std::make_unique<TEditPartyWindow>();
        W->SetListDataType(dtParties);
        W->SetObList(Parties);
        W->show();
        return W;
    }
    // The party details of the party in the part.
    TPartyDetailsForm* Details(int PartIndex, int PartyIndex)
    {
        // Each choice is made twice, as the current index of its list and as the object in Cur, so
        // that both name the same part, party and party work when the window opens. Setting one
        // without the other would leave them disagreeing.
        Cur.Bill()->Parts()->SetCurrentItemIndex(PartIndex);
        Cur.SetPart(PartAt(PartIndex));
        Cur.Bill()->Parties()->SetCurrentItemIndex(PartyIndex);
        PartAt(PartIndex)->PartyWork()->SetCurrentItemIndex(PartyIndex);
        Cur.SetParty(Party(PartyIndex));
        Cur.SetPartyWork(Work(PartIndex, PartyIndex));
        H.ShowPartyDetails();
        return Windows.PartyDetailsForm;
    }
    // Fee earners with work assignments: the routine grid's rows.
    void AddFeeEarners(int Count)
    {
        TBill* Bill = Cur.Bill();
        // Added before the fee earners because each of them refers to category index 0.
        static_cast<TCategory*>(Bill->Categories()->Add(nullptr, -1))->SetDescription(QStringLiteral("Partner"));
        for (int I = 0; I < Count; ++I) {
            auto* FE = static_cast<TFeeEarner*>(Bill->FeeEarners()->Add(nullptr, -1));
            FE->SetDescription(QStringLiteral("Fee Earner %1").arg(I + 1));
            FE->SetCategoryIndex(0);
            // Adds an assignment just where the list has no entry at index I, so an assignment
            // already there is kept and not doubled.
            if (Bill->WorkAssignments()->Count() <= I)
                static_cast<TWorkAssignment*>(Bill->WorkAssignments()->Add(nullptr, -1))->SetFeeEarnerIndex(I);
        }
    }

    // App holds the address of this object from SetUp on, so it is a member and not a local of
    // SetUp.
    TkrPresets Presets;
    TPartyWindows Windows;
};

} // namespace

TEST_F(PartyWindows, LeavingANewDescriptionCodesTheLAActivityForOnePartyOnly)
{
    ASSERT_GT(Presets.AutoCodesParty().Count(), 0);
    const TValuePreset* Rule = Presets.AutoCodesParty().Items(0);
    struct Case
    {
        const char* Name;
        QList<int> Parties;
        QString Description;
        QString Activity;
    };
    // The keyword stands between other words in the first case, so matching must find it inside
    // the description and not just compare whole texts. The third case repeats the unmatched text
    // for two parties and expects the activity they had, where one party would get "AOT".
    const Case Cases[] = {
        {"a rule's keyword", {0}, QStringLiteral("The ") + Rule->Description() + QStringLiteral(" here"), Rule->Value()},
        {"no rule", {0}, QStringLiteral("Zzqx Unmatched"), QStringLiteral("AOT")},
        {"two parties", {0, 1}, QStringLiteral("Zzqx Unmatched"), Party(0)->LAActivity()},
    };
    // The two-party case expects Party(0)'s activity in the box, which makes sense just when both
    // parties share it.
    ASSERT_EQ(Party(0)->LAActivity(), Party(1)->LAActivity());
    for (const Case& C : Cases) {
        QList<TkrObj*> Objects;
        for (int I : C.Parties)
            Objects << Party(I);
        auto W = OpenParties(Objects);
        W->DescBox()->setEditText(C.Description);
        W->DescBoxExit();
        EXPECT_EQ(W->Claim1Box()->currentText(), C.Activity) << C.Name;
        // Closed without OK, so that the typed description and the coded activity are not saved
        // and the next case starts from the same parties.
        W->reject();
    }
}

TEST_F(PartyWindows, AFunctionKeyInTheShortcutBoxBecomesItsTextAndIsUsedUp)
{
    auto W = OpenParties({Party(0)});
    QLineEdit* Edit = W->ShortcutBox()->lineEdit();
    ASSERT_NE(Edit, nullptr);
    Edit->setFocus();
    // The key goes to the combo box's inner line edit, the widget that holds the focus while the
    // user types, so this covers the route from the key event as well as the resulting text.
    QTest::keyClick(Edit, Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_EQ(W->ShortcutBox()->currentText(), ShortcutKeyText(Qt::Key_F5, kr::ssShift, false));
    EXPECT_EQ(W->ShortcutBox()->currentText(), Edit->text());
    W->OKBtn()->click();
    EXPECT_EQ(Party(0)->ShortcutStr(), ShortcutKeyText(Qt::Key_F5, kr::ssShift, false));
}

TEST_F(PartyWindows, TheLayoutFollowsTheKindsOfWorkAndThePhaseCodeMode)
{
    struct Case
    {
        const char* Name;
        uint8_t Features;
        uint8_t Mode;
        bool Phase, Task, Activity, N260, LA;
    };
    // Mode picks the phase-code boxes: 0 shows the phase alone, 2 all three, and 3 with btCOP the
    // activity alone. The kinds of work count too, since mode 1 with btCLS alone shows none of
    // them.
    const Case Cases[] = {
        {"Court of Protection, no inter partes", btCOP, 3, false, false, true, false, false},
        {"all, budget phases", btAll, 0, true, false, false, true, true},
        {"all, J-codes", btAll, 2, true, true, true, true, true},
        {"legal aid only", btCLS, 1, false, false, false, false, true},
    };
    for (const Case& C : Cases) {
        // Set before the window is opened, and a new window is made for each case, so no layout
        // carries over from the case before.
        Cur.Bill()->SetShowCLSIP(C.Features);
        Cur.Bill()->SetPTAMode(C.Mode);
        auto W = OpenParties({Party(0)});
        // Qt reports a child as visible just when its parents are shown too, so these checks
        // depend on OpenParties having called show().
        EXPECT_EQ(W->DefaultPhaseBox()->isVisible(), C.Phase) << C.Name;
        EXPECT_EQ(W->DefaultTaskBox()->isVisible(), C.Task) << C.Name;
        EXPECT_EQ(W->DefaultActivityBox()->isVisible(), C.Activity) << C.Name;
        EXPECT_EQ(W->N260SectionBox()->isVisible(), C.N260) << C.Name;
        EXPECT_EQ(W->LAPanel()->isVisible(), C.LA) << C.Name;
        W->reject();
    }
    Cur.Bill()->SetShowCLSIP(btAll);
}

TEST_F(PartyWindows, ThePhaseQuestionIsAskedOnceForAllParties)
{
    Cur.Bill()->SetPTAMode(1);
    // Opened just to read the phase ids in the box's own order, so that index 3 chosen later is
    // known to mean Ids[3].
    auto Probe = OpenParties({Party(0)});
    ASSERT_GE(Probe->DefaultPhaseBox()->count(), 4);
    QList<int> Ids;
    for (int I = 0; I < 4; ++I)
        Ids << Probe->DefaultPhaseBox()->itemData(I).toInt();
    Probe->reject();
    // Each party's work in a phase of its own, the party in the same one.
    for (int I = 0; I < 3; ++I) {
        // Parties 0, 1 and 2 start in Ids[0], Ids[1] and Ids[2], so choosing Ids[3] changes every
        // one of them, and each has an attendance that must follow.
        Party(I)->SetActualPhase(Ids[I]);
        auto* Att = static_cast<TAttendance*>(Work(0, I)->Attendances()->Add(nullptr, -1));
        Att->SetActualPhase(Ids[I]);
    }
    Prompts.Questions.clear();
    // Three answers are ready although one question is expected: if each party asked its own, all
    // would be answered and the count below would show 3.
    Prompts.Script({TPromptAnswer::Yes, TPromptAnswer::Yes, TPromptAnswer::Yes});
    auto W = OpenParties({Party(0), Party(1), Party(2)});
    W->DefaultPhaseBox()->setCurrentIndex(3);
    W->OKBtn()->click();
    EXPECT_EQ(Prompts.Questions.size(), 1);
    for (int I = 0; I < 3; ++I) {
        EXPECT_EQ(Party(I)->ActualPhase(), Ids[3]) << I;
        EXPECT_EQ(static_cast<TAttendance*>(Work(0, I)->Attendances()->GetItem(0))->ActualPhase(), Ids[3]) << I;
    }
    // The option is off again after the save, so an answer given for these parties does not carry
    // over to a later edit. The whole change is also a single journal entry.
    EXPECT_FALSE(PartyUI->UseMultiplePTASetOption());
    EXPECT_EQ(kr::UserEdits().Count(), 1);
}

TEST_F(PartyWindows, TheAbbreviationKeyRefusesSeveralParties)
{
    auto W = OpenParties({Party(0), Party(1)});
    int Key = 'X';
    // True means the key was taken, even though the function itself was refused with a message.
    EXPECT_TRUE(W->FormShortCut(Key, kr::ssRightShift | kr::ssRightCtrl));
    EXPECT_EQ(Prompts.Messages, QStringList{QStringLiteral("Sorry, this function cannot work on multiple parties")});
}

TEST_F(PartyWindows, AFunctionKeyInTheShortcutColumnIsSavedAsATypedShortcut)
{
    // Party 1 is current while the grid row will be party 0's, so the test can tell a key that
    // edits the row from one that changes the current party.
    Cur.Bill()->Parties()->SetCurrentItemIndex(1);
    Cur.SetParty(Party(1));
    H.ShowParties();
    TPartyForm* Form = Windows.PartyForm;
    ASSERT_NE(Form, nullptr);
    TkrGrid* Grid = Form->Frame();
    TGridColItem* Column = Grid->ColumnSettingsT(cgcShortcut);
    ASSERT_NE(Column, nullptr);
    if (Column->Hidden(Grid->Grid()))
        Grid->Grid()->HideColumnR(Grid->Grid()->Columns()->IndexOf(Column), false);
    Grid->SetCurrentRowObject(Party(0));
    Grid->SetCurrentColumnObject(Column);
    const TParty* WasCurrent = Cur.Party();
    const int WasIndex = Cur.Bill()->Parties()->CurrentItemIndex();
    // F5 is another party's: the key still goes to the row.
    Party(2)->SetShortcutStr(QStringLiteral("F5"));
    // Cleared again after giving party 2 its shortcut, so that the single entry expected below can
    // come from the key alone.
    kr::UserEdits().Clear();
    const QString OldShortcut = Party(0)->ShortcutStr();
    const QByteArray Before = Body();
    // Function key codes run on from F1, so F1 plus 4 is F5, the shortcut party 2 already holds.
    int Key = kr::vkF1 + 4;
    EXPECT_TRUE(Form->FormShortCut(Key, 0));
    // The key is passed by reference and comes back as 0, which marks it as used up for whoever
    // handles it next.
    EXPECT_EQ(Key, 0);
    EXPECT_EQ(Party(0)->ShortcutStr(), QStringLiteral("F5"));
    EXPECT_EQ(Cur.Party(), WasCurrent);
    EXPECT_EQ(Cur.Bill()->Parties()->CurrentItemIndex(), WasIndex);
    ASSERT_EQ(kr::UserEdits().Count(), 1);
    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_EQ(static_cast<TParty*>(Cur.Bill()->Parties()->GetItem(0))->ShortcutStr(), OldShortcut);
    EXPECT_EQ(Body(), Before);
}

// Party details ------------------------------------------------------------------------

TEST_F(PartyWindows, DetailsCaptionNamesThePartyItsShortcutAndThePart)
{
    Party(0)->SetShortcutStr(QStringLiteral("F2"));
    // Part index 1 appears in the caption as "Part 2", because captions count from one.
    TPartyDetailsForm* W = Details(1, 0);
    ASSERT_NE(W, nullptr);
    EXPECT_EQ(W->windowTitle(), QStringLiteral("Party Details - Claimant (F2) - Part 2"));
    H.SetWorkForAllParts(true);
    // The caption is rebuilt here by an explicit call, after the switch to all parts was made with
    // the window already open.
    W->UpdateControls();
    EXPECT_EQ(W->windowTitle(), QStringLiteral("Party Details - Claimant (F2) - (All Parts)"));
    H.SetWorkForAllParts(false);
}

TEST_F(PartyWindows, DetailsLabelsShowUnknownWithoutPartyWorkAndTotalsWithIt)
{
    TPartyDetailsForm* W = Details(0, 0);
    ASSERT_NE(W, nullptr);
    // Attendances show their recorded total, while the short kinds such as wkEO show the routine
    // total of their list.
    EXPECT_EQ(W->WorkLabel(TPartyDetailsForm::wkAtts)->text(), Work(0, 0)->Attendances()->TotalRecordedStr(true));
    EXPECT_EQ(W->WorkLabel(TPartyDetailsForm::wkEO)->text(),
              Work(0, 0)->StandardEmails()->TotalRoutineRecordedStr(true));
    Cur.SetPartyWork(nullptr);
    Cur.SetParty(nullptr);
    W->UpdateControls();
    // wkCount closes the enum and is not a kind itself, so the loop covers every label, 13 in all.
    for (int I = 0; I < TPartyDetailsForm::wkCount; ++I)
        EXPECT_EQ(W->WorkLabel(static_cast<TPartyDetailsForm::TWorkKind>(I))->text(), QStringLiteral("???")) << I;
    EXPECT_FALSE(W->PWNarrativeBox()->isEnabled());
    EXPECT_FALSE(W->RoutinePhaseBox()->isEnabled());
}

TEST_F(PartyWindows, AllPartsShowsTotalsAndTakesNoRoutineLettersOrNarrative)
{
    AddFeeEarners(2);
    // Switched on before the window opens, so the disabled narrative and read-only grid are
    // checked as the window first shows them.
    H.SetWorkForAllParts(true);
    TPartyDetailsForm* W = Details(0, 0);
    ASSERT_NE(W, nullptr);
    EXPECT_FALSE(W->PWNarrativeBox()->isEnabled());
    EXPECT_TRUE(W->PWNarrativeBox()->toPlainText().isEmpty());
    EXPECT_TRUE(W->PartyRoutineGrid()->ReadOnly());
    EXPECT_EQ(W->WorkLabel(TPartyDetailsForm::wkAtts)->text(), Cur.Bill()->AllPartsTotalRecordedStr(dtPartyWorkAtts));
    const QByteArray Before = Body();
    for (const int Letter : {'E', 'I', 'L', 'T', 'R'}) {
        int Key = Letter;
        // The letters are still reported as taken, so they go no further, but the comparison below
        // shows that they leave the bill as it was.
        EXPECT_TRUE(W->FormShortCut(Key, 0));
    }
    EXPECT_EQ(Body(), Before);
    H.SetWorkForAllParts(false);
}

TEST_F(PartyWindows, TheNarrativeIsSavedOnLeavingAsOneEntry)
{
    TPartyDetailsForm* W = Details(0, 0);
    ASSERT_NE(W, nullptr);
    const QByteArray Before = Body();
    W->PWNarrativeBox()->setFocus();
    W->PWNarrativeBox()->setPlainText(QStringLiteral("Correspondence with the claimant"));
    // Called directly in place of moving the focus away, so the test does not depend on the window
    // system delivering a focus change.
    W->PWNarrativeBoxExit();
    EXPECT_EQ(Work(0, 0)->PWNarrative(), QStringLiteral("Correspondence with the claimant"));
    ASSERT_EQ(kr::UserEdits().Count(), 1);
    EXPECT_EQ(static_cast<TUserEdit*>(kr::UserEdits().GetItem(0))->UndoType(), udPWNarrative);
    // Leaving again without a change records nothing more.
    W->PWNarrativeBoxExit();
    EXPECT_EQ(kr::UserEdits().Count(), 1);
    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_EQ(Body(), Before);
}

TEST_F(PartyWindows, RoutinePhaseAndTaskChangesAreRecordedAndCtrlPeriodStopsAtTheLastTask)
{
    Cur.Bill()->SetPTAMode(1);
    TPartyDetailsForm* W = Details(0, 0);
    ASSERT_NE(W, nullptr);
    ASSERT_TRUE(W->RoutinePhaseBox()->isEnabled());
    ASSERT_GE(W->RoutinePhaseBox()->count(), 2);
    W->RoutinePhaseBox()->setCurrentIndex(1);
    // Called on top of the index change, yet one entry is expected: a repeat with the same phase
    // must not record a second. A phase change is filed under the same undo type as a task change.
    W->RoutinePhaseBoxChange();
    EXPECT_EQ(Work(0, 0)->RoutinePhaseStr(), W->RoutinePhaseBox()->itemText(1));
    ASSERT_EQ(kr::UserEdits().Count(), 1);
    EXPECT_EQ(static_cast<TUserEdit*>(kr::UserEdits().GetItem(0))->UndoType(), udRoutineTask);
    const int Tasks = W->RoutineTaskBox()->count();
    ASSERT_GE(Tasks, 2);
    // No handler is called here, so the new entry shows that changing the box is enough to record.
    // With 5 tasks this selects index 3; the first Ctrl+Period moves to 4 and the second stays
    // there and records nothing.
    W->RoutineTaskBox()->setCurrentIndex(Tasks - 2);
    EXPECT_EQ(kr::UserEdits().Count(), 2);
    int Key = kr::vkPeriod;
    EXPECT_TRUE(W->FormShortCut(Key, kr::ssCtrl));
    EXPECT_EQ(W->RoutineTaskBox()->currentIndex(), Tasks - 1);
    const QString Last = Work(0, 0)->RoutineTaskStr();
    EXPECT_EQ(kr::UserEdits().Count(), 3);
    Key = kr::vkPeriod;
    EXPECT_TRUE(W->FormShortCut(Key, kr::ssCtrl));
    EXPECT_EQ(W->RoutineTaskBox()->currentIndex(), Tasks - 1);
    EXPECT_EQ(Work(0, 0)->RoutineTaskStr(), Last);
    EXPECT_EQ(kr::UserEdits().Count(), 3);
}

TEST_F(PartyWindows, ADigitTypesIntoARoutineCountCellAndSelectsARowElsewhere)
{
    AddFeeEarners(4);
    TPartyDetailsForm* W = Details(0, 0);
    ASSERT_NE(W, nullptr);
    TkrGrid* Grid = W->PartyRoutineGrid();
    W->UpdateControls();
    ASSERT_GE(Grid->Grid()->Rows() ? Grid->Grid()->Rows()->Count() : 0, 3);
    TGridColItem* Letters = Grid->ColumnSettingsT(cgcLO);
    // Any column but the letters column will do, so this takes the first, or the second when the
    // first is the letters column.
    TGridColItem* Description = Grid->Grid()->Columns()->GetItem(0) == Letters
                                    ? static_cast<TGridColItem*>(Grid->Grid()->Columns()->GetItem(1))
                                    : static_cast<TGridColItem*>(Grid->Grid()->Columns()->GetItem(0));
    ASSERT_NE(Letters, nullptr);
    ASSERT_NE(Description, nullptr);
    Grid->SetRowD(1);
    Grid->SetCurrentColumnObject(Description);
    int Key = kr::vk0 + 3;
    EXPECT_TRUE(W->FormShortCut(Key, 0));
    // Digits count rows from one, so 3 selects the row at index 2.
    EXPECT_EQ(Grid->CurrentRowObject(), Grid->Grid()->Rows()->GetItem(2));
    Grid->SetCurrentColumnObject(Letters);
    Key = kr::vk0 + 3;
    // The same digit in the count column belongs to the cell's text, so the current row must stay
    // where it is.
    Grid->SetRowD(1);
    const TGridRowItem* Row = Grid->CurrentRowObject();
    W->FormShortCut(Key, 0);
    EXPECT_EQ(Grid->CurrentRowObject(), Row);
}

TEST_F(PartyWindows, TheELetterAddsOneRoutineEmailAndShiftTakesItAway)
{
    AddFeeEarners(1);
    TPartyDetailsForm* W = Details(0, 0);
    ASSERT_NE(W, nullptr);
    W->UpdateControls();
    const QString Before = W->WorkLabel(TPartyDetailsForm::wkEO)->text();
    // Recording without a phase is confirmed once for the session.
    Prompts.Script({TPromptAnswer::YesToAll, TPromptAnswer::YesToAll});
    int Key = 'E';
    EXPECT_TRUE(W->FormShortCut(Key, 0));
    EXPECT_EQ(Work(0, 0)->StandardEmails()->Count(), 1);
    EXPECT_NE(W->WorkLabel(TPartyDetailsForm::wkEO)->text(), Before);
    Key = 'E';
    EXPECT_TRUE(W->FormShortCut(Key, kr::ssShift));
    // Comparing with the text taken before the first key shows that Shift+E undoes exactly what E
    // added to the total.
    EXPECT_EQ(W->WorkLabel(TPartyDetailsForm::wkEO)->text(), Before);
}

// The party details window as the user sees it, with its routine grid, kept
// as a picture in the test output: every box shown lies inside the window.
TEST_F(PartyWindows, DetailsShowEveryBoxInsideTheWindowAndKeepAPicture)
{
    AddFeeEarners(3);
    Party(0)->SetShortcutStr(QStringLiteral("F3"));
    TPartyDetailsForm* W = Details(1, 0);
    ASSERT_NE(W, nullptr);
    // The window must really be on screen before positions are checked, since Qt settles a layout
    // when the window is shown.
    ASSERT_TRUE(kr::test::ShowExposed(*W));
    kr::test::ExpectNamedChildrenInside(*W, "party details");
    EXPECT_TRUE(kr::test::KeepPicture(*W, QStringLiteral("editors"), QStringLiteral("party-details-drafting")));
}
