// The draw-attention search window driven offscreen: Find All's count,
// Find First and Find Next through three flagged items, then its report.

#include "windows/case/searchdaform.h"
#include "windows/case/tests/casefixture.h"

#include "tests/support/waits.h"

#include <QtTest/QTest>
#include <QtWidgets/QPushButton>

namespace {

// Opens the search window over four documents and drives it by its three buttons. Find First and
// Find Next step through the flagged items in silence, and a report comes when a step finds
// nothing more. Find All just counts and gives the same report at once. Find Next is enabled only
// while a search is under way.
class SearchDA : public CaseWindowTest
{
public:
    void SetUp() override
    {
        CaseWindowTest::SetUp();
        // Document 1 is left unflagged, so the three hits are 0, 2 and 3 and the search has to
        // step over a gap.
        for (int i = 0; i < 4; ++i)
            AddDoc(0, "item")->SetDrawAttention(i != 1);
        RegisterSearchDAWindow(H, Form);
        H.OpenWindow(wtSearchDA);
        ASSERT_NE(Form, nullptr);
        ASSERT_TRUE(kr::test::WaitUntil([&] { return Form->isVisible(); }));
    }
    void TearDown() override
    {
        delete Form;
        CaseWindowTest::TearDown();
    }

    TkrSearchDA* Form = nullptr;
};

TEST_F(SearchDA, FindAllCountsAndFindNextReportsAfterTheLast)
{
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("\"Draw Attention\" items"));
    EXPECT_FALSE(Form->FindNextButton()->isEnabled());
    QTest::mouseClick(Form->GetCountButton(), Qt::LeftButton);
    ASSERT_EQ(Prompts.Messages.size(), 1);
    EXPECT_EQ(Prompts.Messages[0], QStringLiteral("3 items Found.\n\nSearch Completed"));
    // Counting does not start a search to go on from.
    EXPECT_FALSE(Form->FindNextButton()->isEnabled());

    QTest::mouseClick(Form->FindFirstButton(), Qt::LeftButton);
    EXPECT_TRUE(Form->FindNextButton()->isEnabled());
    QTest::mouseClick(Form->FindNextButton(), Qt::LeftButton);
    QTest::mouseClick(Form->FindNextButton(), Qt::LeftButton);
    // First and two Nexts reach the third hit without a new message. The next click finds none,
    // reports and disables the button.
    EXPECT_EQ(Prompts.Messages.size(), 1);
    QTest::mouseClick(Form->FindNextButton(), Qt::LeftButton);
    ASSERT_EQ(Prompts.Messages.size(), 2);
    EXPECT_EQ(Prompts.Messages[1], QStringLiteral("3 items Found.\n\nSearch Completed"));
    EXPECT_FALSE(Form->FindNextButton()->isEnabled());
}

} // namespace
