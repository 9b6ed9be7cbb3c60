// The draw-attention search window driven offscreen: Find All's count,
// Find First and Find Next through three flagged items, then its report.

#include "windows/case/searchdaform.h"
#include "windows/case/searchform.h"

#include "hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/useredit.h"
#include "core/framework/krlist.h"
#include "core/work/attendance.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/options/exportoptionsclasses.h"
#include "legalaid/legalaidclasses.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <QtTest/QTest>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace {

class SearchDA : public ::testing::Test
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
        Cur.Bill()->Parts()->Add(nullptr, -1);
        Cur.Bill()->Parts()->SetCurrentItemIndex(0);
        auto* Part = static_cast<TPart*>(Cur.Bill()->Parts()->GetItem(0));
        Cur.SetPart(Part);
        for (int i = 0; i < 4; ++i) {
            auto* Doc = static_cast<TAttendance*>(Part->Documents()->Add(nullptr, -1));
            Doc->SetDescription(QStringLiteral("item %1").arg(i));
            Doc->SetDrawAttention(i != 1);
        }
        RegisterSearchDAWindow(H, Form);
        H.OpenWindow(wtSearchDA);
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
    TCaseScanWindows Scans{H};
    TkrSearchDA* Form = nullptr;
};

TEST_F(SearchDA, FindAllCountsAndFindNextReportsAfterTheLast)
{
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("\"Draw Attention\" items"));
    EXPECT_FALSE(Form->FindNextButton()->isEnabled());
    QTest::mouseClick(Form->GetCountButton(), Qt::LeftButton);
    ASSERT_EQ(Prompts.Messages.size(), 1);
    EXPECT_EQ(Prompts.Messages[0], QStringLiteral("3 items Found.\n\nSearch Completed"));
    EXPECT_FALSE(Form->FindNextButton()->isEnabled());

    QTest::mouseClick(Form->FindFirstButton(), Qt::LeftButton);
    EXPECT_TRUE(Form->FindNextButton()->isEnabled());
    QTest::mouseClick(Form->FindNextButton(), Qt::LeftButton);
    QTest::mouseClick(Form->FindNextButton(), Qt::LeftButton);
    EXPECT_EQ(Prompts.Messages.size(), 1);
    QTest::mouseClick(Form->FindNextButton(), Qt::LeftButton);
    ASSERT_EQ(Prompts.Messages.size(), 2);
    EXPECT_EQ(Prompts.Messages[1], QStringLiteral("3 items Found.\n\nSearch Completed"));
    EXPECT_FALSE(Form->FindNextButton()->isEnabled());
}

} // namespace
