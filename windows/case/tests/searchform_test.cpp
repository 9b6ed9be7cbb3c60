// The Find and Replace window driven offscreen over a real bill: the totals
// it reports, Find Next, Replace All's one history entry, the part boxes,
// the hidden switch for dates and another file becoming current.

#include "windows/case/tests/casefixture.h"
#include "tests/support/transfertesting.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

namespace {

class SearchWindow : public CaseWindowTest
{
public:
    SearchWindow() : CaseWindowTest(2) {}
    void SetUp() override
    {
        CaseWindowTest::SetUp();
        RegisterSearchWindow(H, Scans);
        H.ShowSearchForm();
        Form = Scans.Search();
        ASSERT_NE(Form, nullptr);
        QTRY_VERIFY(Form->isVisible());
    }
    void TearDown() override
    {
        if (Scans.Search())
            delete Scans.Search();
        CaseWindowTest::TearDown();
    }

    template <class T>
    T* Child(const char* Name) const
    {
        return Form->findChild<T*>(QString::fromLatin1(Name));
    }
    void Type(const char* Name, const char* Text)
    {
        auto* Edit = Child<QLineEdit>(Name);
        Edit->clear();
        QTest::keyClicks(Edit, Q(Text));
    }

    TkrSearch* Form = nullptr;
};

TEST_F(SearchWindow, ShowsItsControlsAndReportsASearchWithoutHits)
{
    EXPECT_EQ(Form->windowTitle(), Q("Find and Replace"));
    EXPECT_EQ(Form->focusWidget(), Child<QLineEdit>("edSearch")) << "the window opens ready for typing";
    EXPECT_FALSE(Form->FindFirstButton()->isEnabled());
    EXPECT_FALSE(Child<QGroupBox>("gbOptions")->isVisible());
    EXPECT_EQ(Child<QPushButton>("btMoreLessOptions")->text(), Q("More Options >>"));
    EXPECT_EQ(Child<QListWidget>("lbParts")->count(), 2);
    AddDoc(0, "Letter to client");
    Type("edSearch", "zebra");
    EXPECT_TRUE(Form->FindFirstButton()->isEnabled());
    QTest::mouseClick(Form->FindFirstButton(), Qt::LeftButton);
    ASSERT_EQ(Prompts.Messages.size(), 1);
    EXPECT_EQ(Prompts.Messages[0], Q("0 items Found.\n\nSearch Completed"));
    EXPECT_FALSE(Form->FindNextButton()->isEnabled());
}

TEST_F(SearchWindow, FindNextGoesOnAcrossPartsAndReplaceAllIsOneEntry)
{
    AddDoc(0, "quantum letter");
    AddDoc(1, "quantum schedule");
    Cur.Bill()->SetNarrative(Q("about quantum"));
    Type("edSearch", "quantum");
    QTest::mouseClick(Form->FindFirstButton(), Qt::LeftButton);
    EXPECT_TRUE(Prompts.Messages.isEmpty());
    EXPECT_TRUE(Form->FindNextButton()->isEnabled());
    QTest::mouseClick(Form->FindNextButton(), Qt::LeftButton);
    QTest::mouseClick(Form->FindNextButton(), Qt::LeftButton);
    EXPECT_EQ(Cur.Part(), PartAt(1));
    QTest::mouseClick(Form->FindNextButton(), Qt::LeftButton);
    ASSERT_EQ(Prompts.Messages.size(), 1);
    EXPECT_EQ(Prompts.Messages[0], Q("3 items Found.\n\nSearch Completed"));
    EXPECT_FALSE(Form->FindNextButton()->isEnabled());

    kr::UserEdits().Clear();
    const QByteArray Before = kr::test::WriteBody(*Cur.Bill());
    Child<QCheckBox>("cbReplace")->click();
    ASSERT_TRUE(Form->ReplaceAllButton()->isVisible());
    Child<QCheckBox>("cbPrompt")->setChecked(false);
    Type("edReplace", "fees");
    QTest::mouseClick(Form->ReplaceAllButton(), Qt::LeftButton);
    EXPECT_EQ(Prompts.Messages.last(), Q("3 items Found.\n3 items Replaced\n\nSearch Completed"));
    ASSERT_EQ(kr::UserEdits().Count(), 1);
    EXPECT_EQ(static_cast<TUserEdit*>(kr::UserEdits().GetItem(0))->Field(), Q("3 replacements"));
    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_EQ(kr::test::WriteBody(*Cur.Bill()), Before);
}

TEST_F(SearchWindow, PromptsAnsweredNoReplaceNothing)
{
    for (const char* Text : {"fee one", "fee two", "fee three"})
        AddDoc(0, Text);
    kr::UserEdits().Clear();
    Child<QCheckBox>("cbReplace")->click();
    Type("edSearch", "fee");
    Type("edReplace", "cost");
    Prompts.Script({TPromptAnswer::No, TPromptAnswer::No, TPromptAnswer::No});
    QTest::mouseClick(Form->ReplaceAllButton(), Qt::LeftButton);
    ASSERT_FALSE(Prompts.Messages.isEmpty());
    EXPECT_EQ(Prompts.Messages.last(), Q("3 items Found.\n0 items Replaced\n\nSearch Completed"));
    EXPECT_EQ(kr::UserEdits().Count(), 0);
}

TEST_F(SearchWindow, NoPartTickedDisablesThePartSections)
{
    auto* Parts = Child<QCheckBox>("cbAllParts");
    Parts->click();
    EXPECT_FALSE(Child<QCheckBox>("cbDocuments")->isEnabled());
    EXPECT_FALSE(Child<QCheckBox>("cbAllPartSections")->isEnabled());
    AddDoc(0, "quantum letter");
    Type("edSearch", "quantum");
    QTest::mouseClick(Form->FindFirstButton(), Qt::LeftButton);
    EXPECT_EQ(Prompts.Messages.last(), Q("0 items Found.\n\nSearch Completed"));
    Parts->click();
    EXPECT_TRUE(Child<QCheckBox>("cbDocuments")->isEnabled());
}

TEST_F(SearchWindow, TheHiddenKeyShowsTheDatesLabel)
{
    EXPECT_FALSE(Form->ReplaceDatesLabel()->isVisible());
    QTest::keyClick(Form, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_TRUE(Form->ReplaceDatesLabel()->isVisible());
}

TEST_F(SearchWindow, AnotherFileRefillsThePartsAndForgetsTheHit)
{
    AddDoc(0, "quantum letter");
    AddDoc(0, "quantum again");
    Type("edSearch", "quantum");
    QTest::mouseClick(Form->FindFirstButton(), Qt::LeftButton);
    ASSERT_TRUE(Form->FindNextButton()->isEnabled());
    QListWidget* Parts = Child<QListWidget>("lbParts");
    Parts->item(1)->setCheckState(Qt::Unchecked);

    Cur.NewFile();
    for (int i = 0; i < 3; ++i)
        Cur.Bill()->Parts()->Add(nullptr, -1);
    H.ScanEngine().FileChanged();
    Form->UpdateControls();
    EXPECT_EQ(Parts->count(), 3);
    for (int i = 0; i < Parts->count(); ++i)
        EXPECT_EQ(Parts->item(i)->checkState(), Qt::Checked) << i;
    EXPECT_FALSE(Form->FindNextButton()->isEnabled());
}

} // namespace
