// The list window driven offscreen: its caption, entries, selection, help
// button, and its use as the hub's question of where items go.

#include "windows/case/listform.h"
#include "tests/support/windowwaits.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

// Opens the modal list window through ShowList and Choose, or builds a form directly where no
// modal loop is needed. Both calls return only after the form is closed, so a handler is first
// left with WhenShown; it copies what it sees into locals and then closes the form by a button or
// reject. The expectations run after the call has returned and read those locals. A handler must
// therefore be set before the call it serves, and must close the form itself.
TEST(ListForm, ShowsTheCallersCaptionSizeAndEntries)
{
    // The empty entry and the one with markup and an ampersand must come back from Items
    // unchanged.
    const QStringList Lines{QStringLiteral("0 errors:"), QString(), QStringLiteral("1 warning:"),
                            QStringLiteral("Warning - <b>not bold</b> & plain")};
    QString SeenCaption;
    QStringList SeenLines;
    QSize SeenSize;
    bool HelpShown = false;
    kr::test::WhenShown<TkrListForm>([&](TkrListForm& Form) {
        SeenCaption = Form.windowTitle();
        SeenLines = Form.Items();
        SeenSize = Form.size();
        HelpShown = Form.HelpBtn()->isVisible();
        QTest::mouseClick(Form.CancelBtn(), Qt::LeftButton);
    });
    TkrListForm::ShowList(QStringLiteral("Errors & warnings"), Lines, 800, 600, QStringLiteral("OpeningFiles"));
    EXPECT_EQ(SeenCaption, QStringLiteral("Errors & warnings"));
    EXPECT_EQ(SeenLines, Lines);
    EXPECT_EQ(SeenSize, QSize(800, 600));
    EXPECT_TRUE(HelpShown);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(ListForm, WithoutCaptionOrTopicItIsTheListWindowWithoutHelp)
{
    for (const QString& Caller : {QString(), QStringLiteral("krListForm")}) {
        QString SeenCaption;
        // Starts as true so that a handler that never ran would fail the check below.
        bool HelpShown = true;
        kr::test::WhenShown<TkrListForm>([&](TkrListForm& Form) {
            SeenCaption = Form.windowTitle();
            HelpShown = Form.HelpBtn()->isVisible();
            Form.reject();
        });
        TkrListForm::ShowList(Caller, {QStringLiteral("one")}, 300, 200, QString());
        EXPECT_EQ(SeenCaption, QStringLiteral("List Window")) << Caller.toStdString();
        EXPECT_FALSE(HelpShown);
    }
}

TEST(ListForm, ItemIndexTakesOnlyAnEntryOfTheList)
{
    TkrListForm Form;
    Form.AddStrings({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    EXPECT_EQ(Form.Count(), 3);
    Form.SetItemIndex(1);
    // With three entries the valid indexes are 0 to 2, so 3 is the first one past the end. A
    // refused index leaves the earlier selection of 1 in place.
    for (int Bad : {3, -1, 10}) {
        Form.SetItemIndex(Bad);
        EXPECT_EQ(Form.ItemIndex(), 1) << Bad;
    }
    Form.Clear();
    EXPECT_EQ(Form.Count(), 0);
    EXPECT_EQ(Form.ItemIndex(), -1);
}

TEST(ListForm, ChoosingPreselectsTheFirstAndCancelGivesNone)
{
    const QStringList Steps{QStringLiteral("1 - Hearing"), QStringLiteral("<Create new procedural step>")};
    // -2 is neither an entry nor the -1 that means none, so it shows up if the handler did not
    // run.
    int Preselected = -2;
    kr::test::WhenShown<TkrListForm>([&](TkrListForm& Form) {
        Preselected = Form.ItemIndex();
        // Moves off the preselected entry, so the 1 returned can only come from this choice.
        Form.SetItemIndex(1);
        QTest::mouseClick(Form.OKBtn(), Qt::LeftButton);
    });
    EXPECT_EQ(TkrListForm::Choose(QStringLiteral("Select a procedural step"), Steps,
                                  QStringLiteral("Copying_and_Moving_Items")),
              1);
    EXPECT_EQ(Preselected, 0);
    kr::test::WhenShown<TkrListForm>([](TkrListForm& Form) { QTest::mouseClick(Form.CancelBtn(), Qt::LeftButton); });
    // Cancel gives -1 even though Choose had preselected entry 0.
    EXPECT_EQ(TkrListForm::Choose(QStringLiteral("Select a procedural step"), Steps, QString()), -1);
}
