// The import progress window with an importer double that reports, lets
// events run and counts: an import without progress, Cancel handled in the
// handler's second event run, OK after the end, a second show, and Escape
// and the close box during the import.

#include "import/windows/importprogressform.h"

#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The window over an import that calls Step once per report it makes.
class TCountingProgress final : public TImportProgress
{
public:
    int Runs = 0;
    int Reports = 0;
    QList<bool> Answers;
    std::function<void(TCountingProgress&, int)> Step;

protected:
    bool RunImport() override
    {
        ++Runs;
        for (int i = 0; i < Reports; ++i) {
            if (Step)
                Step(*this, i);
            Answers << Progress(QStringLiteral("Processed %1 items").arg(i + 1));
            if (!Answers.last())
                break;
        }
        return true;
    }
};

void ShowAndRun(TCountingProgress& W)
{
    W.show();
    ASSERT_TRUE(W.StartTimer()->isActive());
    EXPECT_EQ(W.StartTimer()->interval(), 1000);
    EXPECT_TRUE(W.StartTimer()->isSingleShot());
    W.StartTimerTimer();
}

TEST(ImportProgressWindow, AnImportWithoutProgressShowsAnEmptyMemoThenComplete)
{
    TCountingProgress W;
    EXPECT_FALSE(W.CancelBtn()->isVisible());
    EXPECT_FALSE(W.OKBtn()->isVisibleTo(&W));
    EXPECT_FALSE(W.HelpBtn()->isVisibleTo(&W));
    EXPECT_TRUE(W.CancelBtn()->isDefault());
    W.show();
    EXPECT_EQ(W.windowTitle(), QStringLiteral("Import in Progress"));
    EXPECT_TRUE(W.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(W.bStarted);
    W.StartTimerTimer();
    EXPECT_TRUE(W.Memo1()->toPlainText().isEmpty());
    EXPECT_EQ(W.windowTitle(), QStringLiteral("Import Complete"));
    EXPECT_EQ(W.CancelBtn()->text(), QStringLiteral("OK"));
    EXPECT_TRUE(W.isVisible()) << "the window stays until OK";
    // The button stands in the middle of the window.
    const QPoint At = W.CancelBtn()->mapTo(&W, QPoint(0, 0));
    EXPECT_NEAR(At.x(), (W.width() - W.CancelBtn()->width()) / 2, 2);
}

TEST(ImportProgressWindow, ShowsEachMessageAsTheThirdLine)
{
    TCountingProgress W;
    W.Reports = 2;
    ShowAndRun(W);
    EXPECT_EQ(W.Memo1()->toPlainText(), QStringLiteral("\n\nProcessed 2 items"));
    EXPECT_EQ(W.Answers, (QList<bool>{true, true}));
}

TEST(ImportProgressWindow, ACancelInTheSecondEventRunActsAtTheNextReport)
{
    TCountingProgress W;
    W.Reports = 5;
    // Before the third report: a click posted from the first event run,
    // so that it is handled by the second.
    W.Step = [](TCountingProgress& P, int i) {
        if (i != 2)
            return;
        QTimer::singleShot(0, &P, [&P] {
            QTimer::singleShot(0, &P, [&P] { QTest::mouseClick(P.CancelBtn(), Qt::LeftButton); });
        });
    };
    ShowAndRun(W);
    EXPECT_EQ(W.Answers, (QList<bool>{true, true, true, false}));
    EXPECT_TRUE(W.isVisible());
}

TEST(ImportProgressWindow, TheButtonAfterTheEndClosesWithOK)
{
    TCountingProgress W;
    W.Reports = 1;
    ShowAndRun(W);
    QTest::mouseClick(W.CancelBtn(), Qt::LeftButton);
    EXPECT_FALSE(W.isVisible());
    EXPECT_EQ(W.result(), int(mrOk));
    EXPECT_TRUE(W.bCancelled);
}

TEST(ImportProgressWindow, ASecondShowStartsNothing)
{
    TCountingProgress W;
    ShowAndRun(W);
    W.hide();
    W.show();
    EXPECT_FALSE(W.StartTimer()->isActive());
    EXPECT_EQ(W.Runs, 1);
}

TEST(ImportProgressWindow, EscapeAndTheCloseBoxDuringTheImportStopItAndTheWindowStays)
{
    for (const bool CloseBox : {false, true}) {
        TCountingProgress W;
        W.Reports = 4;
        W.Step = [CloseBox](TCountingProgress& P, int i) {
            if (i != 1)
                return;
            if (CloseBox)
                P.close();
            else
                QTest::keyClick(&P, Qt::Key_Escape);
        };
        ShowAndRun(W);
        EXPECT_EQ(W.Answers, (QList<bool>{true, false})) << CloseBox;
        EXPECT_TRUE(W.isVisible()) << CloseBox;
        // Once over, Escape closes as OK does.
        QTest::keyClick(&W, Qt::Key_Escape);
        EXPECT_FALSE(W.isVisible()) << CloseBox;
        EXPECT_EQ(W.result(), int(mrOk)) << CloseBox;
    }
}

} // namespace
