// The narrative window offscreen: the tabs each funding mode shows, a typed
// narrative stored on leaving as one entry that undo reverses, the tabs'
// menu, and "Add to redaction list" reaching an open redaction window.

#include "windows/case/narrativeform.h"
#include "windows/case/redactform.h"
#include "windows/case/tests/casefixture.h"

#include "core/work/disbursement.h"
#include "grid/wrappers/kredit.h"
#include "tests/support/waits.h"

#include <QtGui/QFocusEvent>
#include <QtTest/QTest>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTextEdit>

namespace {

// Opens the narrative window over a bill of one part, in the funding mode that each test passes to
// Open. The fixture hands its Form pointer to the registration, and opening the window through the
// hub fills it. Tests then act through the editor, the tab menu's actions or a sent focus-out
// event, and check the bill, the undo list and the recorded prompts. The redaction window is
// opened by the one test that needs it and shares the same current file.
class NarrativeWindow : public CaseWindowTest
{
public:
    NarrativeWindow() : CaseWindowTest(1) {}
    void Open(uint8_t View)
    {
        // The mode is set before the window opens, because the tests expect the right tabs at
        // once, without a refresh.
        Cur.Bill()->SetShowCLSIP(View);
        RegisterNarrativeWindow(H, Form);
        ASSERT_TRUE(H.OpenWindow(wtNarrative));
        ASSERT_NE(Form, nullptr);
        ASSERT_TRUE(kr::test::WaitUntil([&] { return Form->isVisible(); }));
    }
    void TearDown() override
    {
        // The windows go before the base fixture takes down what they were opened over. Redact is
        // null in most tests, and deleting null does nothing.
        delete Form;
        delete Redact;
        CaseWindowTest::TearDown();
    }
    // Gives the tags in ascending order, so tests can compare them with a plain list such as 0, 1,
    // 2.
    QList<int> Visible() const
    {
        QList<int> Tags;
        for (int Tag = 0; Tag < TNarrativeForm::TabCount; ++Tag)
            if (Form->TabVisible(Tag))
                Tags << Tag;
        return Tags;
    }
    void Leave()
    {
        // The event is sent straight to the editor, so leaving it does not depend on another
        // widget taking the focus.
        QFocusEvent Out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(Form->Box(), &Out);
    }

    TNarrativeForm* Form = nullptr;
    TRedactForm* Redact = nullptr;
};

TEST_F(NarrativeWindow, InterPartesShowsTheNarrativeAloneAndCurrent)
{
    Open(btIP);
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Narratives"));
    EXPECT_EQ(Visible(), QList<int>({0}));
    EXPECT_EQ(Form->CurrentTag(), 0);
    EXPECT_FALSE(Form->Tabs()->tabsClosable());
}

TEST_F(NarrativeWindow, LegalAidThenCourtOfProtection)
{
    Open(btCLS);
    EXPECT_EQ(Visible(), QList<int>({0, 1, 2}));
    EXPECT_TRUE(Form->Tabs()->tabsClosable());
    Cur.Bill()->SetShowCLSIP(btCOP);
    // With the window already open, a new mode shows after the flags are set and the tabs
    // refreshed, in that order.
    Form->SetFundingFlags();
    Form->CLSIPRefresh();
    EXPECT_EQ(Visible(), QList<int>({0, 3}));
    EXPECT_FALSE(Form->TabItem(1)->isVisible());
    // Tag 3 is served by the same editor as the narrative, so both tabs work on one text box.
    ASSERT_EQ(Form->GetIndexedControl(3), static_cast<QWidget*>(Form->Box()));
    EXPECT_EQ(Form->CurrentTag(), 3);
    EXPECT_EQ(Form->GetIndexedControl(4), nullptr);
}

TEST_F(NarrativeWindow, ATypedNarrativeIsOneEntryUndone)
{
    Open(btIP);
    Form->Box()->setFocus();
    QTest::keyClicks(Form->Box(), QStringLiteral("The claimant's costs"));
    Leave();
    EXPECT_EQ(Cur.Bill()->Narrative(), QStringLiteral("The claimant's costs"));
    ASSERT_EQ(kr::UserEdits().Count(), 1);
    EXPECT_EQ(static_cast<TUserEdit*>(kr::UserEdits().GetItem(0))->UndoType(), udNarrative);
    // The text is already stored, so neither a second leave nor a Commit may add another entry.
    Leave();
    Form->Commit();
    EXPECT_EQ(kr::UserEdits().Count(), 1);
    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_EQ(Cur.Bill()->Narrative(), QString());
}

TEST_F(NarrativeWindow, TheLastTabCannotBeClosed)
{
    Open(btCLS);
    Form->PreparePopup();
    // Untick two of the three: the close buttons go with the second.
    Form->TabItem(1)->trigger();
    Form->TabItem(2)->trigger();
    EXPECT_EQ(Visible(), QList<int>({0}));
    EXPECT_FALSE(Form->Tabs()->tabsClosable());
    // Triggering the item would untick it. The refusal has to put the tick back as well as keep
    // the tab, or the menu and the tabs would disagree.
    Form->TabItem(0)->trigger();
    EXPECT_EQ(Visible(), QList<int>({0}));
    EXPECT_TRUE(Form->TabItem(0)->isChecked());
    EXPECT_EQ(Prompts.Messages.last(), QStringLiteral("You cannot close all tabs. If you want to close this tab "
                                                      "please enable another tab first."));
}

TEST_F(NarrativeWindow, AddToRedactionListKeepsTheTablesUnstoredRows)
{
    RegisterRedactWindow(H, Redact);
    ASSERT_TRUE(H.OpenWindow(wtRedact));
    ASSERT_TRUE(kr::test::WaitUntil([&] { return Redact && Redact->isVisible(); }));
    // An unstored row marks the table dirty. It has to survive both additions below.
    Redact->SetCell(0, 1, QStringLiteral("Typed"));
    ASSERT_TRUE(Redact->Dirty());
    Open(btIP);
    Form->Box()->setPlainText(QStringLiteral("Acme v ACME"));
    QTextCursor C = Form->Box()->textCursor();
    // Positions 0 to 4 select "Acme" and, further down, 7 to 11 select "ACME". The first
    // setPosition moves the anchor too; KeepAnchor then stretches the selection.
    C.setPosition(0);
    C.setPosition(4, QTextCursor::KeepAnchor);
    Form->Box()->setTextCursor(C);
    Form->PreparePopup();
    ASSERT_TRUE(Form->AddToRedactMenu()->isEnabled());
    Form->AddToRedactMenu()->trigger();
    // The presets are a flat list of private text followed by its substitute, here empty.
    EXPECT_EQ(Cur.MyFile()->RedactPresets(), QStringList({"Acme", ""}));
    C.setPosition(7);
    C.setPosition(11, QTextCursor::KeepAnchor);
    Form->Box()->setTextCursor(C);
    Form->AddToRedactMenu()->trigger();
    // A text that differs only in case replaces the stored one instead of adding a second pair.
    EXPECT_EQ(Cur.MyFile()->RedactPresets(), QStringList({"ACME", ""}));
    EXPECT_EQ(Redact->Cell(0, 1), QStringLiteral("Typed"));
    EXPECT_EQ(Redact->Cell(0, 2).compare(QStringLiteral("acme"), Qt::CaseInsensitive), 0);
    // The header, the typed row and one row for both spellings make three.
    EXPECT_EQ(Redact->RowCount(), 3);
}

} // namespace
