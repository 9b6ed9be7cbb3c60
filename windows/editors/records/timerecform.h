// The time recording of the current file: the running and total time, the
// switch, the idle time-out and the minimum period, and Play and Stop. It
// refreshes every ten seconds and whenever the recording starts or stops
// (3033). A window of the plain base: the first time it opens it goes to
// the top right of the screen, and closing it frees it.
#pragma once

#include "windows/base/krform.h"

#include <functional>

class QCheckBox;
class QLabel;
class QSpinBox;
class QTimer;
class QToolBar;
class QToolButton;

class TTimeRecForm : public TkrForm
{
    Q_OBJECT

public:
    explicit TTimeRecForm(QWidget* Parent = nullptr);

    QLabel* CurrentTimeLabel() const { return FCurrentTimeLabel; }
    QLabel* TotalTimeLabel() const { return FTotalTimeLabel; }
    QCheckBox* EnabledBox() const { return FEnabledBox; }
    QSpinBox* IdleTimeoutBox() const { return FIdleTimeoutBox; }
    QSpinBox* MinimumValueBox() const { return FMinimumValueBox; }
    QToolButton* PlayBtn() const { return FPlayBtn; }
    QToolButton* PauseBtn() const { return FPauseBtn; }
    QToolButton* StopBtn() const { return FStopBtn; }
    QTimer* Timer() const { return FTimer; }

    void UpdateControls() override;
    void EnabledBoxClick();
    void IdleTimeoutBoxChange(int Value);
    void MinimumValueBoxChange(int Value);
    void PlayBtnClick();
    void StopBtnClick();

    // Run when the window closes, so that its opener forgets it.
    std::function<void()> OnForget;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    QLabel* FCurrentTimeLabel = nullptr;
    QLabel* FTotalTimeLabel = nullptr;
    QCheckBox* FEnabledBox = nullptr;
    QSpinBox* FIdleTimeoutBox = nullptr;
    QSpinBox* FMinimumValueBox = nullptr;
    QToolBar* FToolBar1 = nullptr;
    QToolButton* FPlayBtn = nullptr;
    QToolButton* FPauseBtn = nullptr;
    QToolButton* FStopBtn = nullptr;
    QTimer* FTimer = nullptr;
    bool FUpdating = false;
};
