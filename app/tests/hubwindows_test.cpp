// The hub's own windows: the start-up splash it shows and waits for, and the
// preview window it keeps for the exports while it is open.

#include "app/dataclasses.h"
#include "app/karvellapp.h"
#include "app/uihub.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "tests/support/scriptedprompt.h"
#include "windows/splash/splashscreen.h"
#include "writers/preview/previewform.h"

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

namespace {

class HubWindows : public ::testing::Test
{
protected:
    // Each Install call hands back what was in place before. TearDown restores it, so a later test
    // does not find pointers into this fixture.
    void SetUp() override
    {
        RegisterDataClasses();
        FPreviousKarvell = InstallKarvellService(&App);
        FPreviousCurrent = InstallCurrent(&Cur);
        Hub.Install();
    }
    void TearDown() override
    {
        // The windows go while the hub and the current file are still installed. No event loop
        // runs here, so deferred deletions must be delivered by hand before Uninstall.
        Hub.FreeHubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Hub.Uninstall();
        Cur.SetMyFile(nullptr);
        InstallCurrent(FPreviousCurrent);
        InstallKarvellService(FPreviousKarvell);
    }

    TScriptedPrompt Prompts;
    TKarvell App;
    TCurrent Cur;
    TUI Hub;

private:
    TKarvellService* FPreviousKarvell = nullptr;
    TCurrent* FPreviousCurrent = nullptr;
};

} // namespace

TEST_F(HubWindows, TheSplashShowsTheEditionAndTheHubWaitsUntilItHasGone)
{
    Hub.ShowSplash(true, {QStringLiteral("karvell"), QStringLiteral("/BREVANE")});
    // A QPointer turns null when its object is destroyed, which lets the test see the deletion
    // itself.
    QPointer<TSplashScreen> Splash = Hub.Splash();
    ASSERT_TRUE(Splash);
    EXPECT_TRUE(Splash->isVisible());
    EXPECT_TRUE(Splash->BudgetSplash());
    EXPECT_EQ(Splash->DisplayMode(), btAll);
    // A clock that runs a tenth of a second a tick, so the hold is short.
    uint32_t Now = 0;
    // The first reading is 100, the next 200, and so on. Now is captured by reference, so it has
    // to outlive the splash's use of the clock.
    Splash->SetTickCount([&Now] { return Now += 100; });
    EXPECT_FALSE(Hub.SplashDone());
    Hub.SplashInitialised();
    EXPECT_TRUE(Splash->Initialised());
    Hub.WaitForSplashDone();
    EXPECT_TRUE(Hub.SplashDone());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Splash);
    EXPECT_EQ(Hub.Splash(), nullptr);
}

TEST_F(HubWindows, WithoutASplashNothingIsWaitedFor)
{
    Hub.WaitForSplashDone();
    EXPECT_TRUE(Hub.SplashDone());
}

TEST_F(HubWindows, APreviewWindowLastsUntilItIsClosed)
{
    TPreviewService* First = Hub.PreviewWindow();
    ASSERT_NE(First, nullptr);
    EXPECT_EQ(Hub.PreviewWindow(), First) << "one window while it is open";
    QPointer<TPreviewForm> Form = Hub.PreviewForm();
    Form->show();
    Form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Form);
    // The hub has dropped its own pointer too. Comparing Next with First would prove nothing,
    // since a new window may reuse the old address; the empty workbook is checked instead.
    EXPECT_EQ(Hub.PreviewForm(), nullptr);
    TPreviewService* Next = Hub.PreviewWindow();
    ASSERT_NE(Next, nullptr);
    EXPECT_EQ(Hub.PreviewForm()->Workbook(), nullptr) << "a fresh window";
}
