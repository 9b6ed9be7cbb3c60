// The message window: which texts a message changes, that it draws at once
// while nothing else of the program runs, and the busy message it serves.

#include "core/framework/busymessage.h"
#include "tests/support/testkarvell.h"
#include "tests/support/windowwaits.h"
#include "windows/splash/messageform.h"

#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <iostream>

namespace {

// Counts the paints of a widget.
class PaintCounter final : public QObject
{
public:
    int Paints = 0;
    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (Event->type() == QEvent::Paint)
            ++Paints;
        return false;
    }
};

} // namespace

TEST(MessageForm, ADashLeavesItsTextAndTheWindowDrawsBeforeAnyTimerRuns)
{
    TTestKarvell App;
    TkrMessageForm Form;
    ASSERT_TRUE(kr::test::ShowExposed(Form));
    Form.DisplayMessage(QStringLiteral("Export"), QStringLiteral("Karvell is exporting the bill"),
                        QStringLiteral("Please wait while the document is prepared."));

    PaintCounter Counter;
    Form.MajorMsgLabel()->installEventFilter(&Counter);
    bool TimerRan = false;
    QTimer::singleShot(0, &Form, [&] { TimerRan = true; });
    Form.DisplayMessage(QStringLiteral("-"), QStringLiteral("Karvell is previewing the bill"), QStringLiteral("-"));

    EXPECT_EQ(Form.windowTitle(), QStringLiteral("Export"));
    EXPECT_EQ(Form.MajorMsgLabel()->text(), QStringLiteral("Karvell is previewing the bill"));
    EXPECT_EQ(Form.MinorMsgLabel()->text(), QStringLiteral("Please wait while the document is prepared."));
    // Drawn inside the call, with the timer still waiting for the loop.
    EXPECT_GE(Counter.Paints, 1);
    EXPECT_FALSE(TimerRan);
    QCoreApplication::processEvents();
    EXPECT_TRUE(TimerRan);
}

TEST(MessageForm, TheBusyMessageShowsOneCentredWindowForNestedScopes)
{
    TTestKarvell App;
    TMessageFormBusyMessage Busy;
    EXPECT_EQ(Busy.Form(), nullptr);
    {
        TBusyMessageScope Outer(QStringLiteral("Preview"), QStringLiteral("Karvell is previewing N260"),
                                QStringLiteral("Please wait while the document is prepared."));
        TkrMessageForm* Form = Busy.Form();
        ASSERT_NE(Form, nullptr);
        EXPECT_TRUE(Form->isVisible());
        EXPECT_EQ(Form->windowTitle(), QStringLiteral("Preview"));
        EXPECT_EQ(Form->size(), QSize(468, 167));
        const QRect Screen = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_LE((Form->frameGeometry().center() - Screen.center()).manhattanLength(), 2);
        {
            TBusyMessageScope Inner(QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("Collating work."));
            EXPECT_EQ(Busy.Form(), Form);
            EXPECT_EQ(Form->MinorMsgLabel()->text(), QStringLiteral("Collating work."));
        }
        // The inner scope's end leaves the outer's window.
        EXPECT_EQ(Busy.Form(), Form);
    }
    EXPECT_EQ(Busy.Form(), nullptr);
}

// On a real X server the window is on the screen while the caller still
// works: nothing runs the event loop between the message and the picture.
TEST(MessageFormOnScreen, TheFirstMessageIsOnTheScreenBeforeTheCallerGoesOn)
{
    if (QGuiApplication::platformName() != u"xcb")
        GTEST_SKIP() << "needs a screen to look at";
    TTestKarvell App;
    TMessageFormBusyMessage Busy;
    TBusyMessageScope Message(QStringLiteral("Preview"), QStringLiteral("Karvell is previewing Bill of Costs"),
                              QStringLiteral("Please wait while the document is prepared."));
    TkrMessageForm* Form = Busy.Form();
    ASSERT_NE(Form, nullptr);
    QScreen* Screen = QGuiApplication::primaryScreen();
    const QRect Place(Form->mapToGlobal(QPoint(0, 0)), Form->size());
    const QImage Shot = Screen->grabWindow(0, Place.x(), Place.y(), Place.width(), Place.height()).toImage();
    ASSERT_FALSE(Shot.isNull());
    const QString Folder = qEnvironmentVariable("KARVELL_BINARY_DIR", QStringLiteral(".")) +
                           QStringLiteral("/test-output/windows_splash");
    QDir().mkpath(Folder);
    const QString File = Folder + QStringLiteral("/message-") + QGuiApplication::platformName() + QStringLiteral(".png");
    Shot.save(File);
    std::cout << "Screenshot: " << File.toStdString() << std::endl;
    // The bold line's text is on the screen: dark pixels on the light
    // window.
    int Dark = 0, Light = 0;
    for (int y = 8; y < 57 && y < Shot.height(); ++y)
        for (int x = 24; x < 460 && x < Shot.width(); ++x)
            (qGray(Shot.pixel(x, y)) < 80 ? Dark : Light) += 1;
    EXPECT_GT(Dark, 100);
    EXPECT_GT(Light, Dark);
}

// A wait on another program: the message offers Cancel, the other windows
// paint but take no input until the wait ends, and close only after it.
TEST(MessageForm, AWaitPaintsTheWindowsOffersCancelAndHoldsBackOtherInput)
{
    TTestKarvell App;
    QWidget Main;
    auto* Command = new QPushButton(QStringLiteral("Command"), &Main);
    Command->setGeometry(10, 10, 100, 30);
    int Commands = 0;
    QObject::connect(Command, &QPushButton::clicked, [&] { ++Commands; });
    Main.resize(300, 200);
    Main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main));

    TMessageFormBusyMessage Busy;
    TBusyMessageScope Message(QStringLiteral("Export"), QStringLiteral("Karvell is exporting Bill of Costs"),
                              QStringLiteral("Export finished. Saving file..."));
    TkrMessageForm* Form = Busy.Form();
    ASSERT_NE(Form, nullptr);
    EXPECT_FALSE(Form->CancelButton()->isVisible());
    {
        TBusyWaitScope Wait;
        EXPECT_TRUE(Form->CancelButton()->isVisible());
        EXPECT_EQ(Busy.Form(), Form);

        // The main window's pending paint is made during the wait.
        PaintCounter Counter;
        Command->installEventFilter(&Counter);
        Command->update();
        EXPECT_TRUE(Wait.ContinueWaiting());
        EXPECT_GE(Counter.Paints, 1);

        // Its button and its close are held back.
        QTest::mouseClick(Command, Qt::LeftButton);
        EXPECT_TRUE(Wait.ContinueWaiting());
        EXPECT_EQ(Commands, 0);
        EXPECT_FALSE(Main.close());
        EXPECT_TRUE(Wait.ContinueWaiting());
        EXPECT_TRUE(Main.isVisible());

        // Cancel, by the button or by Escape.
        QTest::mouseClick(Form->CancelButton(), Qt::LeftButton);
        EXPECT_FALSE(Wait.ContinueWaiting());
        Form->SetCancelShown(true);
        EXPECT_TRUE(Wait.ContinueWaiting());
        QTest::keyClick(Form, Qt::Key_Escape);
        EXPECT_FALSE(Wait.ContinueWaiting());
        EXPECT_TRUE(Form->isVisible());
        // Escape where the keyboard stayed on the window the work began
        // from cancels too; any other key there does nothing.
        Form->SetCancelShown(true);
        QTest::keyClick(Command, Qt::Key_Space);
        EXPECT_TRUE(Wait.ContinueWaiting());
        EXPECT_EQ(Commands, 0);
        QTest::keyClick(Command, Qt::Key_Escape);
        EXPECT_FALSE(Wait.ContinueWaiting());
    }
    // The wait is over: Cancel goes, the message stays, input flows again.
    EXPECT_EQ(Busy.Form(), Form);
    EXPECT_FALSE(Form->CancelButton()->isVisible());
    QTest::mouseClick(Command, Qt::LeftButton);
    EXPECT_EQ(Commands, 1);
    // The close asked for during the wait is made once the program is back
    // in its event loop.
    EXPECT_TRUE(Main.isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Main.isVisible(); }, 5000));
}

TEST(MessageForm, AWaitWithoutAMessageShowsOneOfItsOwnForItsLength)
{
    TTestKarvell App;
    TMessageFormBusyMessage Busy;
    {
        TBusyWaitScope Wait;
        ASSERT_NE(Busy.Form(), nullptr);
        EXPECT_TRUE(Busy.Form()->isVisible());
        EXPECT_TRUE(Busy.Form()->CancelButton()->isVisible());
        {
            // A wait begun during the first is part of it.
            TBusyWaitScope Inner;
            EXPECT_TRUE(Inner.ContinueWaiting());
        }
        EXPECT_TRUE(Busy.Waiting());
        EXPECT_NE(Busy.Form(), nullptr);
    }
    EXPECT_FALSE(Busy.Waiting());
    EXPECT_EQ(Busy.Form(), nullptr);
}
