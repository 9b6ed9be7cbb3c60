/*
 * Runs the splash as two timers in turn. The first show picks the picture and starts the fade-in
 * timer; at full opacity that timer stops and starts the second, which polls until the hold time
 * has passed and the main window has reported ready, then fades out, calls the callback and
 * closes. FAlphaValue carries the opacity through both fades. Progress() may also drive the
 * fade-in, from the time of its last step, when the event loop is held up.
 */
#include "windows/splash/splashscreen.h"

#include "core/framework/appversion.h"
#include "windows/splash/editionicon.h"
#include "windows/splash/paintnow.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QScreen>
#include <QtWidgets/QLabel>

#include <algorithm>

namespace {

// The cast keeps the low 32 bits, so the count wraps about every 49.7 days; use it by subtracting
// two readings, not by comparing them.
uint32_t SplashSystemTicks()
{
    return static_cast<uint32_t>(QDateTime::currentMSecsSinceEpoch());
}

// A remote desktop session draws a fading window as a run of full redraws.
bool SplashInRemoteSession()
{
    return qEnvironmentVariableIsSet("XRDP_SESSION");
}

QLabel* SplashLabel(QWidget* Parent, const char* Name, int Left, int Top)
{
    auto* Label = new QLabel(Parent);
    Label->setObjectName(QLatin1String(Name));
    QFont Font(QStringLiteral("Tahoma"));
    Font.setPixelSize(16);
    Label->setFont(Font);
    Label->move(Left, Top);
    return Label;
}

} // namespace

namespace kr {

QPixmap SplashPicture(bool Budgeting, const QSize& Size)
{
    QPixmap Picture(Size);
    Picture.fill(Qt::white);
    QPainter P(&Picture);
    P.setRenderHint(QPainter::Antialiasing);
    // The two editions tell apart by colour as well as by name.
    const QColor Deep = EditionDeepColour(Budgeting);
    const QColor Light = EditionLightColour(Budgeting);
    // The band ends at 72% of the height and leaves white below. In a picture 161 high placed at y
    // 80 it ends near y 196, just above the version label at 199.
    const QRectF Band(0, Size.height() * 0.1, Size.width(), Size.height() * 0.62);
    QLinearGradient Fill(Band.topLeft(), Band.topRight());
    Fill.setColorAt(0, Deep);
    Fill.setColorAt(1, Light);
    QPainterPath Shape;
    Shape.addRoundedRect(Band, 18, 18);
    P.fillPath(Shape, Fill);

    // A mark: three rising bars for the figures the program draws up.
    const qreal Unit = Band.height() / 6;
    for (int i = 0; i < 3; ++i) {
        // Top and height grow by the same 1.2 units a bar, so the feet stay level, one Unit above
        // the band's bottom edge: the third bar starts 4.4 units up and is 3.4 high.
        const QRectF Bar(Band.left() + Unit * (1 + 1.4 * i), Band.bottom() - Unit * (2 + i * 1.2), Unit,
                         Unit * (1 + i * 1.2));
        P.fillRect(Bar, QColor(255, 255, 255, 200));
    }

    QFont Name(QStringLiteral("DejaVu Serif"));
    Name.setPixelSize(int(Band.height() * 0.5));
    Name.setBold(true);
    P.setFont(Name);
    P.setPen(Qt::white);
    const QRectF Text = Band.adjusted(Unit * 6, 0, -Unit, 0);
    P.drawText(Text, Qt::AlignVCenter | Qt::AlignLeft,
               Budgeting ? QStringLiteral("Karvell Brevane") : QStringLiteral("Karvell Pellord"));
    return Picture;
}

} // namespace kr

TSplashScreen::TSplashScreen(const QStringList& Arguments, QWidget* Parent)
    : QWidget(Parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      FTickCount(SplashSystemTicks)
{
    setObjectName(QStringLiteral("SplashScreen"));
    // The close() that ends the fade-out also frees the object, so a splash must be created with
    // new.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(740, 403);
    setAutoFillBackground(true);
    QPalette Black = palette();
    Black.setColor(QPalette::Window, Qt::black);
    setPalette(Black);

    auto* Panel = new QWidget(this);
    Panel->setObjectName(QStringLiteral("Panel1"));
    Panel->setGeometry(5, 5, 730, 393);
    Panel->setAutoFillBackground(true);
    QPalette White = Panel->palette();
    White.setColor(QPalette::Window, Qt::white);
    White.setColor(QPalette::WindowText, Qt::black);
    Panel->setPalette(White);

    // Both pictures are made before the labels because later siblings stack on top, and the
    // version label overlaps the pictures' area.
    FBrevaneImage = new QLabel(Panel);
    FBrevaneImage->setObjectName(QStringLiteral("BrevaneImage"));
    FBrevaneImage->setGeometry(8, 80, 713, 161);
    FBrevaneImage->setPixmap(kr::SplashPicture(true, FBrevaneImage->size()));
    FBrevaneImage->hide();
    FPellordImage = new QLabel(Panel);
    FPellordImage->setObjectName(QStringLiteral("PellordImage"));
    FPellordImage->setGeometry(8, 80, 703, 145);
    FPellordImage->setPixmap(kr::SplashPicture(false, FPellordImage->size()));
    FPellordImage->hide();

    FProgressLabel = SplashLabel(Panel, "ProgressLabel", 172, 333);
    FProgressLabel->resize(Panel->width() - 172 - 8, 22);
    // Over the white foot of either picture.
    FVersionLabel = SplashLabel(Panel, "VersionLabel", 173, 199);
    FVersionLabel->resize(Panel->width() - 173 - 8, 22);

    FTimer1 = new QTimer(this);
    FTimer1->setInterval(FadeStepMs);
    connect(FTimer1, &QTimer::timeout, this, &TSplashScreen::Timer1Timer);
    FTimer2 = new QTimer(this);
    FTimer2->setInterval(FadeStepMs);
    connect(FTimer2, &QTimer::timeout, this, &TSplashScreen::Timer2Timer);

    for (const QString& Argument : Arguments)
        if (Argument.toUpper() == u"/NOALPHABLEND")
            FAlphaBlend = false;
    if (SplashInRemoteSession())
        FAlphaBlend = false;
    // An empty value counts as not set here.
    if (!qEnvironmentVariableIsEmpty("KARVELL_SPLASH_NO_HOLD")) {
        FAlphaBlend = false;
        FHoldMs = 0;
    }
    setWindowOpacity(0);

    // In the middle of the primary monitor.
    if (const QScreen* Screen = QGuiApplication::primaryScreen()) {
        QRect Place = geometry();
        Place.moveCenter(Screen->geometry().center());
        move(Place.topLeft());
    }
}

TSplashScreen::~TSplashScreen() = default;

void TSplashScreen::SetTickCount(std::function<uint32_t()> Value)
{
    // Calling an empty std::function throws, so an empty Value puts the system counter back.
    FTickCount = Value ? std::move(Value) : std::function<uint32_t()>(SplashSystemTicks);
}

void TSplashScreen::showEvent(QShowEvent* Event)
{
    QWidget::showEvent(Event);
    // Showing the window again during or after the fade-in must not restart it. The edition is
    // read just below, so SetBudgetSplash() has to come before the first show.
    if (FTimer1->isActive() || FFullyVisible)
        return;
    FBrevaneImage->setVisible(FBudgetSplash);
    FPellordImage->setVisible(!FBudgetSplash);
    FVersionLabel->setText(QStringLiteral("Version ") + kr::AppVersion());
    FLastStep = FTickCount();
    FTimer1->start();
}

void TSplashScreen::setVisible(bool Visible)
{
    QWidget::setVisible(Visible);
    // Shown while start-up work holds the event loop: drawn now, once the
    // window is there.
    if (Visible)
        kr::PaintWindowNow(this);
}

void TSplashScreen::SetAlpha(int Value)
{
    FAlphaValue = Value;
    setWindowOpacity(Value / 255.0);
    repaint();
}

// Fading takes 255 / 5 = 51 ticks of 15 ms, about 765 ms; without fading the first tick goes
// straight to 255. The hold is counted from the tick that reaches 255.
void TSplashScreen::Timer1Timer()
{
    FLastStep = FTickCount();
    SetAlpha(FAlphaBlend ? std::min(255, FAlphaValue + AlphaStep) : 255);
    if (FAlphaValue < 255)
        return;
    FTimer1->stop();
    FFullyVisible = true;
    FStart = FTickCount();
    FTimer2->start();
}

void TSplashScreen::Timer2Timer()
{
    FLastStep = FTickCount();
    // The difference of two ticks, so that a wrap of the counter does no
    // harm.
    if (!FInitialised || FTickCount() - FStart < FHoldMs)
        return;
    // Reached on every tick once both conditions hold, so the opacity falls by 5 each time, or to
    // 0 at once without fading.
    SetAlpha(FAlphaBlend ? std::max(0, FAlphaValue - AlphaStep) : 0);
    if (FAlphaValue > 0)
        return;
    // The timer stops and the flag is set before the callback, so no further tick can call it
    // again. The callback must leave the splash alive, since close() follows.
    FTimer2->stop();
    FSplashDone = true;
    if (OnSplashDone)
        OnSplashDone();
    close();
}

void TSplashScreen::CatchUp()
{
    if (!FTimer1->isActive())
        return;
    // Only the fade-in: the fade-out waits for the main window, which
    // cannot be ready while start-up work still reports progress.
    const uint32_t Due = (FTickCount() - FLastStep) / FadeStepMs;
    // Less than a whole step has passed; FLastStep stays, so the time keeps adding up towards the
    // next call.
    if (Due == 0)
        return;
    // After 100 ms Due is 6: five steps add 25 here and Timer1Timer() adds the last 5. The cap of
    // 51 steps is a full fade, which keeps the sum small after a long stall.
    if (FAlphaBlend && Due > 1) {
        // All but the last step at once; the last one is the timer's own.
        const uint32_t Steps = std::min<uint32_t>(Due - 1, 255 / AlphaStep);
        FAlphaValue = std::min(255, FAlphaValue + int(Steps) * AlphaStep);
    }
    // Going through the timer's own method keeps the switch to the hold in one place and resets
    // FLastStep.
    Timer1Timer();
}

void TSplashScreen::Progress(const QString& Text)
{
    FProgressLabel->setText(Text);
    CatchUp();
    kr::PaintWindowNow(this);
}
