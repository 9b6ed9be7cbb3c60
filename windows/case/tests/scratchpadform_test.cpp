// The scratch pad driven offscreen: typing then leaving records one history
// entry that undo reverses; leaving again records none; Clear asks first.

#include "windows/case/scratchpadform.h"

#include "hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/useredit.h"
#include "core/framework/krlist.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/options/exportoptionsclasses.h"
#include "legalaid/legalaidclasses.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <QtTest/QTest>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace {

class ScratchPad : public ::testing::Test
{
public:
    void SetUp() override
    {
        RegisterCaseFileClasses();
        RegisterBillModelClasses();
        RegisterExportOptionsClasses();
        RegisterLegalAidClasses();
        RegisterUserEditClasses();
        Previous = InstallCurrent(&Cur);
        Cur.NewFile();
        H.Install();
        kr::UserEdits().Clear();
        App.SetLastUserEditIndex(0);
        RegisterScratchPadWindow(H, Form);
        H.ShowScratchPad();
        ASSERT_NE(Form, nullptr);
        QTRY_VERIFY(Form->isVisible());
    }
    void TearDown() override
    {
        delete Form;
        H.Uninstall();
        InstallCurrent(Previous);
    }

    TTestKarvell App;
    TScriptedPrompt Prompts;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    TCommandHub H;
    TScratchPadForm* Form = nullptr;
};

TEST_F(ScratchPad, TypingThenLeavingIsOneEntryAndLeavingAgainIsNone)
{
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Scratch Pad"));
    QTest::keyClicks(Form->Pad(), QStringLiteral("call the court"));
    Form->Commit();
    EXPECT_EQ(Cur.MyFile()->ScratchPad(), QStringLiteral("call the court"));
    ASSERT_EQ(kr::UserEdits().Count(), 1);
    EXPECT_EQ(static_cast<TUserEdit*>(kr::UserEdits().GetItem(0))->UndoType(), udScratchPad);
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
    EXPECT_EQ(Form->Pad()->toPlainText(), QStringLiteral("notes"));
    Prompts.Script({TPromptAnswer::Yes});
    QTest::mouseClick(Form->ClearBtn(), Qt::LeftButton);
    EXPECT_TRUE(Form->Pad()->toPlainText().isEmpty());
}

} // namespace
