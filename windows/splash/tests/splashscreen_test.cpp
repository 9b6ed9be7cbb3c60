// The start-up splash with a clock the test moves: what it shows, how long
// it holds, its fades and the end it reports.

#include "core/framework/appversion.h"
#include "windows/splash/splashscreen.h"
#include "tests/support/windowwaits.h"

#include <QtCore/QPointer>
#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

namespace {

struct SplashRun
{
    explicit SplashRun(const QStringList& Arguments = {})
    {
        Splash = new TSplashScreen(Arguments);
        Splash->SetTickCount([this] { return Now; });
        Splash->OnSplashDone = [this] { ++DoneCalls; };
    }
    ~SplashRun() { delete Splash.data(); }

    // Ticks of both timers, the clock moving one step each.
    void Ticks(int Count)
    {
        for (int i = 0; i < Count && Splash; ++i) {
            Now += TSplashScreen::FadeStepMs;
            if (Splash->Timer1()->isActive())
                Splash->Timer1Timer();
            else if (Splash->Timer2()->isActive())
                Splash->Timer2Timer();
        }
    }

    // Near the top of the counter, so the hold spans its wrap.
    uint32_t Now = 0xFFFFFFFFu - 1000u;
    int DoneCalls = 0;
    QPointer<TSplashScreen> Splash;
};

} // namespace

TEST(SplashScreen, ShowsTheEditionsPictureAndTheVersion)
{
    for (const bool Budget : {false, true}) {
        SplashRun Run;
        Run.Splash->SetBudgetSplash(Budget);
        Run.Splash->show();
        EXPECT_EQ(Run.Splash->VersionLabel()->text(), QStringLiteral("Version 6.1.14.5562"));
        EXPECT_EQ(Run.Splash->VersionLabel()->text(), QStringLiteral("Version ") + kr::AppVersion());
        EXPECT_EQ(Run.Splash->BrevaneImage()->isVisible(), Budget);
        EXPECT_EQ(Run.Splash->PellordImage()->isVisible(), !Budget);
        EXPECT_EQ(Run.Splash->size(), QSize(740, 403));
        EXPECT_TRUE(Run.Splash->Timer1()->isActive());
        EXPECT_TRUE(Run.Splash->AlphaBlend());
    }
}

TEST(SplashScreen, FadesInHoldsThreeSecondsAndUntilInitialisedThenFadesOut)
{
    SplashRun Run;
    Run.Splash->show();
    Run.Ticks(50);
    EXPECT_EQ(Run.Splash->AlphaValue(), 250);
    EXPECT_FALSE(Run.Splash->FullyVisible());
    Run.Ticks(1);
    EXPECT_TRUE(Run.Splash->FullyVisible());
    EXPECT_DOUBLE_EQ(Run.Splash->windowOpacity(), 1.0);
    EXPECT_TRUE(Run.Splash->Timer2()->isActive());

    // Ready early: the picture still holds its three seconds.
    Run.Splash->SetInitialised(true);
    Run.Ticks(int(TSplashScreen::HoldMs) / TSplashScreen::FadeStepMs - 1);
    EXPECT_EQ(Run.Splash->AlphaValue(), 255);
    Run.Ticks(1);
    EXPECT_EQ(Run.Splash->AlphaValue(), 250);
    Run.Ticks(49);
    ASSERT_TRUE(Run.Splash);
    EXPECT_EQ(Run.DoneCalls, 0);
    Run.Ticks(1);
    EXPECT_EQ(Run.DoneCalls, 1);
    // Closed and freed once its events are handled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Run.Splash);
}

TEST(SplashScreen, WaitsForTheMainWindowLongerThanTheHold)
{
    SplashRun Run;
    Run.Splash->show();
    Run.Ticks(51);
    Run.Ticks(1000);
    EXPECT_EQ(Run.Splash->AlphaValue(), 255);
    EXPECT_FALSE(Run.Splash->SplashDone());
    Run.Splash->SetInitialised(true);
    Run.Ticks(1);
    EXPECT_EQ(Run.Splash->AlphaValue(), 250);
}

TEST(SplashScreen, WithoutAlphaBlendingShowsAndHidesAtOnce)
{
    SplashRun Run({QStringLiteral("karvell"), QStringLiteral("/noalphablend")});
    EXPECT_FALSE(Run.Splash->AlphaBlend());
    Run.Splash->show();
    Run.Ticks(1);
    EXPECT_TRUE(Run.Splash->FullyVisible());
    EXPECT_EQ(Run.Splash->AlphaValue(), 255);
    Run.Splash->SetInitialised(true);
    Run.Ticks(int(TSplashScreen::HoldMs) / TSplashScreen::FadeStepMs);
    EXPECT_EQ(Run.DoneCalls, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Run.Splash);
}

// For timed runs the splash still shows, but neither fades nor holds: it
// goes at the first tick after the main window is ready.
TEST(SplashScreen, WithoutTheHoldGoesOnceTheMainWindowIsReady)
{
    qputenv("KARVELL_SPLASH_NO_HOLD", "1");
    SplashRun Run;
    qunsetenv("KARVELL_SPLASH_NO_HOLD");
    EXPECT_EQ(Run.Splash->HoldTime(), 0u);
    EXPECT_FALSE(Run.Splash->AlphaBlend());
    Run.Splash->show();
    EXPECT_TRUE(Run.Splash->isVisible());
    Run.Ticks(1);
    EXPECT_TRUE(Run.Splash->FullyVisible());
    Run.Ticks(10);
    EXPECT_EQ(Run.DoneCalls, 0) << "the main window is not ready";
    Run.Splash->SetInitialised(true);
    Run.Ticks(1);
    EXPECT_EQ(Run.DoneCalls, 1);
    // Without the variable the hold is the usual one.
    SplashRun Usual;
    EXPECT_EQ(Usual.Splash->HoldTime(), TSplashScreen::HoldMs);
}

TEST(SplashScreen, ProgressShowsItsTextAndBringsTheFadeUpToTheTime)
{
    SplashRun Run;
    Run.Splash->show();
    // Start-up work held the loop for 300 ms: twenty steps are due.
    Run.Now += 300;
    Run.Splash->Progress(QStringLiteral("Reading export templates"));
    EXPECT_EQ(Run.Splash->ProgressLabel()->text(), QStringLiteral("Reading export templates"));
    EXPECT_EQ(Run.Splash->AlphaValue(), 100);
    // A long hold finishes the fade-in and starts the hold, no further.
    Run.Now += 10000;
    Run.Splash->Progress(QStringLiteral("Loading settings"));
    EXPECT_TRUE(Run.Splash->FullyVisible());
    EXPECT_EQ(Run.Splash->AlphaValue(), 255);
    EXPECT_FALSE(Run.Splash->SplashDone());
}

TEST(SplashScreen, RunsOnItsOwnTimersToTheEnd)
{
    auto* Splash = new TSplashScreen({QStringLiteral("/NOALPHABLEND")});
    QPointer<TSplashScreen> Guard(Splash);
    uint32_t Now = 0;
    Splash->SetTickCount([&Now] { return Now; });
    bool Done = false;
    Splash->OnSplashDone = [&Done] { Done = true; };
    Splash->show();
    EXPECT_TRUE(kr::test::WaitUntil([&] { return Splash->FullyVisible(); })) << "the fade-in runs on its timer";
    Now += TSplashScreen::HoldMs;
    Splash->SetInitialised(true);
    EXPECT_TRUE(kr::test::WaitUntil([&] { return !Guard; }));
    EXPECT_TRUE(Done);
}

// On a real X server the splash is on the screen as soon as it is shown,
// though start-up work holds the event loop.
TEST(SplashScreenOnScreen, IsOnTheScreenBeforeTheLoopRuns)
{
    if (QGuiApplication::platformName() != u"xcb")
        GTEST_SKIP() << "needs a screen to look at";
    SplashRun Run({QStringLiteral("/NOALPHABLEND")});
    Run.Splash->show();
    Run.Splash->Progress(QStringLiteral("Reading export templates"));
    const QRect Place(Run.Splash->mapToGlobal(QPoint(0, 0)), Run.Splash->size());
    const QImage Shot =
        QGuiApplication::primaryScreen()->grabWindow(0, Place.x(), Place.y(), Place.width(), Place.height()).toImage();
    const QString Folder = qEnvironmentVariable("KARVELL_BINARY_DIR", QStringLiteral(".")) +
                           QStringLiteral("/test-output/windows_splash");
    QDir().mkpath(Folder);
    Shot.save(Folder + QStringLiteral("/splash-xcb.png"));
    // The white panel inside the black margin.
    EXPECT_EQ(qGray(Shot.pixel(2, 2)), 0);
    EXPECT_EQ(qGray(Shot.pixel(20, 20)), 255);
}
