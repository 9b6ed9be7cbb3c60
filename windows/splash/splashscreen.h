// The start-up splash: the edition's picture and the program's version fade
// in, start-up texts show below them, and once the main window is ready and
// the picture has held for three seconds it fades out and tells the hub.
//
// The splash is not a program window: it stores no settings. It frees
// itself when it closes, so whoever keeps a reference keeps a QPointer.
#pragma once

#include "core/work/disbursement.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

#include <cstdint>
#include <functional>

class QLabel;
class QTimer;

class TSplashScreen : public QWidget
{
    Q_OBJECT

public:
    // A step of either fade, and how long the picture holds at least.
    static constexpr int FadeStepMs = 15;
    static constexpr uint32_t HoldMs = 3000;
    static constexpr int AlphaStep = 5;

    // Fading is used unless one of Arguments is "/NOALPHABLEND" (in any
    // case) or the program runs in a remote session. With the environment
    // variable KARVELL_SPLASH_NO_HOLD set (to anything), as for timed and
    // scripted runs, the splash shows without fading and goes as soon as
    // the main window is ready, without holding its three seconds.
    explicit TSplashScreen(const QStringList& Arguments = QCoreApplication::arguments(),
                           QWidget* Parent = nullptr);
    ~TSplashScreen() override;

    // Given by the hub before the window shows; the window does not use
    // DisplayMode.
    TBillType DisplayMode() const { return FDisplayMode; }
    void SetDisplayMode(TBillType Value) { FDisplayMode = Value; }
    // Shows the budgeting edition's picture, else the drafting edition's.
    bool BudgetSplash() const { return FBudgetSplash; }
    void SetBudgetSplash(bool Value) { FBudgetSplash = Value; }
    // Set by the main window at the end of its creation: the fade-out may
    // begin.
    bool Initialised() const { return FInitialised; }
    void SetInitialised(bool Value) { FInitialised = Value; }

    // How long the picture holds at least once fully shown.
    uint32_t HoldTime() const { return FHoldMs; }
    bool FullyVisible() const { return FFullyVisible; }
    bool AlphaBlend() const { return FAlphaBlend; }
    bool SplashDone() const { return FSplashDone; }
    // The opacity, 0 to 255.
    int AlphaValue() const { return FAlphaValue; }

    // A start-up text below the picture, drawn at once. The work that calls
    // this holds the event loop, so the fade is brought up to the time too.
    void Progress(const QString& Text);

    // Called once when the fade-out has ended, before the window closes.
    std::function<void()> OnSplashDone;
    // The millisecond tick counter (it may wrap); tests set their own.
    void SetTickCount(std::function<uint32_t()> Value);

    // One tick of the fade-in and of the hold and fade-out.
    void Timer1Timer();
    void Timer2Timer();

    QLabel* ProgressLabel() const { return FProgressLabel; }
    QLabel* VersionLabel() const { return FVersionLabel; }
    QLabel* BrevaneImage() const { return FBrevaneImage; }
    QLabel* PellordImage() const { return FPellordImage; }
    QTimer* Timer1() const { return FTimer1; }
    QTimer* Timer2() const { return FTimer2; }

    void setVisible(bool Visible) override;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void SetAlpha(int Value);
    // The ticks the timers would have run since the last one, run now.
    void CatchUp();

    QLabel* FProgressLabel = nullptr;
    QLabel* FVersionLabel = nullptr;
    QLabel* FBrevaneImage = nullptr;
    QLabel* FPellordImage = nullptr;
    QTimer* FTimer1 = nullptr;
    QTimer* FTimer2 = nullptr;
    std::function<uint32_t()> FTickCount;
    uint32_t FStart = 0;
    uint32_t FLastStep = 0;
    uint32_t FHoldMs = HoldMs;
    int FAlphaValue = 0;
    TBillType FDisplayMode = btAll;
    bool FSplashDone = false;
    bool FInitialised = false;
    bool FFullyVisible = false;
    bool FAlphaBlend = true;
    bool FBudgetSplash = false;
};

namespace kr {

// The edition's picture of the splash: the program's name on a band, drawn
// by the program itself at the size the splash gives it.
QPixmap SplashPicture(bool Budgeting, const QSize& Size);

} // namespace kr
