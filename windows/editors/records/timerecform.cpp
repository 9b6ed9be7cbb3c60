#include "windows/editors/records/timerecform.h"

#include "hub/commandhub.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/timerecording.h"
#include "core/framework/karvell.h"
#include "core/framework/kroptions.h"
#include "core/framework/windowoptions.h"

#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

namespace {

TTimeRecording* Recording()
{
    TFile* File = Current->MyFile();
    return File ? File->TimeRecording() : nullptr;
}

void SetTextColour(QLabel* Label, const QColor& Colour)
{
    QPalette P = Label->palette();
    P.setColor(QPalette::WindowText, Colour);
    Label->setPalette(P);
}

const QColor Silver(0xC0, 0xC0, 0xC0);

} // namespace

TTimeRecForm::TTimeRecForm(QWidget* Parent) : TkrForm(Parent)
{
    auto* Outer = new QVBoxLayout(ClientArea());
    FCurrentTimeLabel = new QLabel(ClientArea());
    FCurrentTimeLabel->setObjectName(QStringLiteral("CurrentTimeLabel"));
    FTotalTimeLabel = new QLabel(ClientArea());
    FTotalTimeLabel->setObjectName(QStringLiteral("TotalTimeLabel"));
    Outer->addWidget(FCurrentTimeLabel);
    Outer->addWidget(FTotalTimeLabel);
    FEnabledBox = new QCheckBox(QStringLiteral("Enable time recording"), ClientArea());
    FEnabledBox->setObjectName(QStringLiteral("EnabledBox"));
    Outer->addWidget(FEnabledBox);
    auto* Form = new QFormLayout;
    FIdleTimeoutBox = new QSpinBox(ClientArea());
    FIdleTimeoutBox->setObjectName(QStringLiteral("IdleTimeoutBox"));
    // Below 0 is accepted as typed and set back to 0 by the change handler.
    FIdleTimeoutBox->setRange(-9999, 9999);
    FMinimumValueBox = new QSpinBox(ClientArea());
    FMinimumValueBox->setObjectName(QStringLiteral("MinimumValueBox"));
    FMinimumValueBox->setRange(1, 9999);
    Form->addRow(QStringLiteral("Idle Timeout (mins)"), FIdleTimeoutBox);
    Form->addRow(QStringLiteral("Minimum Value (mins)"), FMinimumValueBox);
    Outer->addLayout(Form);
    FToolBar1 = new QToolBar(ClientArea());
    FToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    const auto Tool = [this](const char* Name, QStyle::StandardPixmap Icon, const QString& Hint) {
        auto* Btn = new QToolButton(FToolBar1);
        Btn->setObjectName(QString::fromLatin1(Name));
        Btn->setIcon(style()->standardIcon(Icon));
        Btn->setToolTip(Hint);
        Btn->setCheckable(true);
        FToolBar1->addWidget(Btn);
        return Btn;
    };
    FPlayBtn = Tool("PlayBtn", QStyle::SP_MediaPlay, QStringLiteral("Start recording"));
    FPauseBtn = Tool("PauseBtn", QStyle::SP_MediaPause, QStringLiteral("Stopped while idle"));
    FStopBtn = Tool("StopBtn", QStyle::SP_MediaStop, QStringLiteral("Stop recording"));
    Outer->addWidget(FToolBar1);
    FTimer = new QTimer(this);
    FTimer->setObjectName(QStringLiteral("Timer"));
    FTimer->setInterval(10000);
    connect(FTimer, &QTimer::timeout, this, [this] { UpdateControls(); });
    connect(FEnabledBox, &QCheckBox::clicked, this, [this] { EnabledBoxClick(); });
    connect(FIdleTimeoutBox, &QSpinBox::valueChanged, this, [this](int Value) { IdleTimeoutBoxChange(Value); });
    connect(FMinimumValueBox, &QSpinBox::valueChanged, this, [this](int Value) { MinimumValueBoxChange(Value); });
    connect(FPlayBtn, &QToolButton::clicked, this, [this] { PlayBtnClick(); });
    // Pause only shows that idleness stopped the recording.
    connect(FPauseBtn, &QToolButton::clicked, this, [this] { UpdateControls(); });
    connect(FStopBtn, &QToolButton::clicked, this, [this] { StopBtnClick(); });
    resize(260, 200);
}

void TTimeRecForm::FormShow()
{
    SetCommonName(QStringLiteral("Time Recording Form"));
    const TWindowOptions* Stored = Karvell->Options().GetFormOptions(CommonName());
    const bool Placed = Stored && Stored->Width() > 0 && Stored->Height() > 0;
    TkrForm::FormShow();
    // A window without stored settings (or at 50, 50, where the earlier
    // program put such a window) goes to the top right of the desktop.
    if (!Placed || pos() == QPoint(50, 50))
        if (QScreen* Screen = screen() ? screen() : QGuiApplication::primaryScreen())
            move(Screen->availableGeometry().width() - frameGeometry().width(), 0);
    FTimer->start();
}

void TTimeRecForm::FormClose()
{
    FTimer->stop();
    TkrForm::FormClose();
    if (OnForget)
        OnForget();
}

void TTimeRecForm::UpdateControls()
{
    TkrForm::UpdateControls();
    FUpdating = true;
    TTimeRecording* R = Recording();
    if (!R) {
        FCurrentTimeLabel->setText(QStringLiteral("Current Time: 0:00"));
        FTotalTimeLabel->setText(QStringLiteral("Total Time: 0:00"));
        SetTextColour(FCurrentTimeLabel, Silver);
        SetTextColour(FTotalTimeLabel, Silver);
        for (QWidget* W : std::initializer_list<QWidget*>{FIdleTimeoutBox, FMinimumValueBox, FEnabledBox})
            W->setEnabled(false);
        FUpdating = false;
        return;
    }
    FCurrentTimeLabel->setText(QStringLiteral("Current Time: ") + R->CurrentTimeStr());
    FTotalTimeLabel->setText(QStringLiteral("Total Time: ") + R->TotalTimeStr());
    FEnabledBox->setChecked(R->Enabled());
    FIdleTimeoutBox->setValue(R->IdleTimeOut());
    FMinimumValueBox->setValue(R->MinimumValue());
    FEnabledBox->setEnabled(true);
    const bool On = R->Enabled();
    for (QLabel* Label : {FCurrentTimeLabel, FTotalTimeLabel})
        SetTextColour(Label, On ? QColor(Qt::black) : Silver);
    FIdleTimeoutBox->setEnabled(On);
    FMinimumValueBox->setEnabled(On);
    TCommandHub* Hub = InstalledHub();
    const bool Running = On && R->Recording();
    const bool Idle = On && !Running && Hub && Hub->Idling();
    FPlayBtn->setChecked(Running);
    FPauseBtn->setChecked(Idle);
    FStopBtn->setChecked(On && !Running && !Idle);
    FUpdating = false;
}

void TTimeRecForm::EnabledBoxClick()
{
    TTimeRecording* R = Recording();
    TCommandHub* Hub = InstalledHub();
    if (!R)
        return;
    R->SetEnabled(FEnabledBox->isChecked());
    if (Hub) {
        if (FEnabledBox->isChecked())
            Hub->StartRecordingTime();
        else
            Hub->StopRecordingTime(tsrUserStop);
    }
    UpdateControls();
}

void TTimeRecForm::IdleTimeoutBoxChange(int Value)
{
    if (FUpdating)
        return;
    if (Value < 0) {
        // Setting it back runs this handler again with 0.
        FIdleTimeoutBox->setValue(0);
        return;
    }
    if (TTimeRecording* R = Recording())
        R->SetIdleTimeOut(Value);
}

void TTimeRecForm::MinimumValueBoxChange(int Value)
{
    if (FUpdating)
        return;
    if (TTimeRecording* R = Recording())
        R->SetMinimumValue(Value);
}

void TTimeRecForm::PlayBtnClick()
{
    if (TCommandHub* Hub = InstalledHub())
        Hub->StartRecordingTime();
    UpdateControls();
}

void TTimeRecForm::StopBtnClick()
{
    if (TCommandHub* Hub = InstalledHub())
        Hub->StopRecordingTime(tsrUserStop);
    UpdateControls();
}
