// The hub's start-up splash and its preview window.

#include "app/uihub.h"

#include "windows/splash/splashscreen.h"
#include "writers/preview/previewform.h"

#include <QtCore/QEventLoop>

// A splash that is still alive is kept, and a second call changes nothing, not even the budget
// flag.
void TUI::ShowSplash(bool Budgeting, const QStringList& Arguments)
{
    if (FSplash)
        return;
    // Cleared before the new window exists, so an earlier splash that finished cannot cut short
    // the wait for this one.
    FSplashDone = false;
    FSplash = new TSplashScreen(Arguments);
    FSplash->SetDisplayMode(btAll);
    FSplash->SetBudgetSplash(Budgeting);
    FSplash->OnSplashDone = [this] { SetSplashDone(true); };
    FSplash->show();
}

TSplashScreen* TUI::Splash() const
{
    return FSplash.data();
}

void TUI::SplashInitialised()
{
    if (FSplash)
        FSplash->SetInitialised(true);
}

void TUI::WaitForSplashDone()
{
    // With no splash there is nothing to wait for: the flag is set, so later checks see it as
    // done.
    if (!FSplash) {
        FSplashDone = true;
        return;
    }
    QEventLoop Wait;
    QObject::connect(FSplash.data(), &QObject::destroyed, &Wait, &QEventLoop::quit);
    // Only the splash's destruction quits the loop. The flag is tested before each exec, so a
    // splash already done is not waited for.
    while (!FSplashDone && FSplash)
        Wait.exec();
}

TPreviewService* TUI::PreviewWindow()
{
    if (!FPreviewForm)
        FPreviewForm = new TPreviewForm;
    return FPreviewForm.data();
}

TPreviewForm* TUI::PreviewForm() const
{
    return FPreviewForm.data();
}

bool TUI::PreviewTemplates(QStringList Templates, TExportDocuments ED, bool Claim1, TPreviewType Preview)
{
    // The form must exist before the export runs, as its content decides the result: with nothing
    // to preview it is not shown and the answer is false.
    PreviewWindow();
    FExportEngine.DoExportTemplates(Templates, ED, Claim1, Preview);
    if (!FPreviewForm || !FPreviewForm->HasSomethingToPReview())
        return false;
    FPreviewForm->show();
    FPreviewForm->raise();
    FPreviewForm->activateWindow();
    return true;
}

void TUI::FreeHubWindows()
{
    // Deleting a null pointer does nothing, so neither window need have been opened.
    delete FPreviewForm.data();
    delete FSplash.data();
}
