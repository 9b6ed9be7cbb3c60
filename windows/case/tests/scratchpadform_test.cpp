// The scratch pad driven offscreen: typing then leaving records one history
// entry that undo reverses; leaving again records none; Clear asks first.

#include "windows/case/scratchpadform.h"
#include "windows/case/tests/casefixture.h"

#include <QtGui/QFocusEvent>
#include "tests/support/waits.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

namespace {

// Types into the scratch pad and leaves it by a sent focus-out event, then checks the text in the
// current file and the undo list. The window is opened by the hub in SetUp, after a font has been
// put in the options, and its pointer arrives through the registration. Clearing goes through a
// prompt whose answer the test queues before it clicks.
class ScratchPad : public CaseWindowTest
{
public:
    ScratchPad() : CaseWindowTest(0) {}
    void SetUp() override
    {
        CaseWindowTest::SetUp();
        TkrFont Font;
        Font.Name = QStringLiteral("DejaVu Serif");
        Font.Size = 13;
        Font.Italic = true;
        // Set before the window is shown, so the pad has to pick the font up as it opens. The
        // family, size and slant are all checked later.
        App.Options().SetNarrativeFont(Font);
        RegisterScratchPadWindow(H, Form);
        H.ShowScratchPad();
        ASSERT_NE(Form, nullptr);
        ASSERT_TRUE(kr::test::WaitUntil([&] { return Form->isVisible(); }));
    }
    void TearDown() override
    {
        // Deleted before the base teardown, while the file the pad stores into is still there.
        delete Form;
        CaseWindowTest::TearDown();
    }

    TScratchPadForm* Form = nullptr;
};

TEST_F(ScratchPad, TypingThenLeavingIsOneEntryAndLeavingAgainIsNone)
{
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Scratch Pad"));
    // The pad takes the narrative's font from the local settings.
    EXPECT_EQ(Form->Pad()->font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(Form->Pad()->font().pointSize(), 13);
    EXPECT_TRUE(Form->Pad()->font().italic());
    QTest::keyClicks(Form->Pad(), QStringLiteral("call the court"));
    // Leaving the pad stores it.
    QFocusEvent Leave(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(Form->Pad(), &Leave);
    EXPECT_EQ(Cur.MyFile()->ScratchPad(), QStringLiteral("call the court"));
    ASSERT_EQ(kr::UserEdits().Count(), 1);
    EXPECT_EQ(static_cast<TUserEdit*>(kr::UserEdits().GetItem(0))->UndoType(), udScratchPad);
    // The text now equals what the file holds, so neither this second leave nor the Commit after
    // it may record an entry.
    QApplication::sendEvent(Form->Pad(), &Leave);
    Form->Commit();
    EXPECT_EQ(kr::UserEdits().Count(), 1);
    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_EQ(Cur.MyFile()->ScratchPad(), QString());
}

TEST_F(ScratchPad, ClearAsksFirst)
{
    Form->Pad()->setPlainText(QStringLiteral("notes"));
    Prompts.Script({TPromptAnswer::No});
    QTest::mouseClick(Form->ClearBtn(), Qt::LeftButton);
    ASSERT_EQ(Prompts.Questions.size(), 1);
    EXPECT_EQ(Prompts.Questions[0], QStringLiteral("Are you sure you want to clear the scratch pad?"));
    // After No the text must be untouched; the click alone changes nothing.
    EXPECT_EQ(Form->Pad()->toPlainText(), QStringLiteral("notes"));
    // A fresh answer is queued because the first was used up by the click before.
    Prompts.Script({TPromptAnswer::Yes});
    QTest::mouseClick(Form->ClearBtn(), Qt::LeftButton);
    EXPECT_TRUE(Form->Pad()->toPlainText().isEmpty());
}

} // namespace
