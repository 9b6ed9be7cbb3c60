#include "windows/splash/messageform.h"

#include "windows/splash/paintnow.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <utility>

namespace {

QLabel* MessageFormLabel(QWidget* Parent, const char* Name, const QRect& Place)
{
    auto* Label = new QLabel(Parent);
    Label->setObjectName(QLatin1String(Name));
    Label->setWordWrap(true);
    Label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label->setGeometry(Place);
    return Label;
}

} // namespace

TkrMessageForm::TkrMessageForm(QWidget* Parent) : TkrForm(Parent)
{
    setObjectName(QStringLiteral("krMessageForm"));
    // A caption and no buttons: the window goes when the work is done.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(false);
    // The labels sit where the window was drawn, not where a layout puts
    // them.
    layout()->setContentsMargins(0, 0, 0, 0);
    setFixedSize(468, 167);
    FMajorMsgLabel = MessageFormLabel(ClientArea(), "MajorMsgLabel", QRect(24, 8, 436, 49));
    QFont Bold(QStringLiteral("Arial"));
    Bold.setPixelSize(16);
    Bold.setBold(true);
    FMajorMsgLabel->setFont(Bold);
    FMinorMsgLabel = MessageFormLabel(ClientArea(), "MinorMsgLabel", QRect(24, 52, 436, 69));
    // Below the lines, for a wait that may be cancelled only.
    FCancelButton = new QPushButton(QStringLiteral("Cancel"), ClientArea());
    FCancelButton->setObjectName(QStringLiteral("CancelButton"));
    FCancelButton->setGeometry(QRect(372, 126, 88, 30));
    FCancelButton->hide();
    connect(FCancelButton, &QPushButton::clicked, this, [this] { FCancelRequested = true; });
}

void TkrMessageForm::SetCancelShown(bool Value)
{
    FCancelRequested = false;
    FCancelButton->setVisible(Value);
    if (Value) {
        FCancelButton->setFocus();
        // The keyboard comes to the window that offers Cancel, so that
        // Escape reaches it.
        raise();
        activateWindow();
    }
}

void TkrMessageForm::RequestCancel()
{
    if (FCancelButton->isVisible())
        FCancelRequested = true;
}

void TkrMessageForm::reject()
{
    RequestCancel();
}

TkrMessageForm::~TkrMessageForm() = default;

void TkrMessageForm::DisplayMessage(const QString& aCaption, const QString& MsgMajor, const QString& MsgMinor)
{
    if (aCaption != u"-")
        setWindowTitle(aCaption);
    if (MsgMajor != u"-")
        FMajorMsgLabel->setText(MsgMajor);
    if (MsgMinor != u"-")
        FMinorMsgLabel->setText(MsgMinor);
    if (!isVisible())
        return;
    // The window's pending layout, then the paint itself, now: the caller's
    // work holds the event loop until it ends. Nothing else queued runs,
    // not even what was posted to this window.
    QCoreApplication::sendPostedEvents(this, QEvent::LayoutRequest);
    kr::PaintWindowNow(this);
}

void TkrMessageForm::CentreOnScreen()
{
    const QScreen* Screen = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!Screen)
        return;
    QRect Place = frameGeometry();
    Place.moveCenter(Screen->availableGeometry().center());
    move(Place.topLeft());
}

// ---- The busy-message service ----------------------------------------------

// Input to any window but the message's goes nowhere during a wait: the
// work under way holds the case, so no command, edit or close may start.
class TMessageFormBusyMessage::TWaitInputFilter final : public QObject
{
public:
    explicit TWaitInputFilter(TMessageFormBusyMessage& Owner) : FOwner(Owner) {}

    bool eventFilter(QObject* Target, QEvent* Event) override
    {
        switch (Event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            if (InMessage(Target))
                return false;
            // Escape asks to cancel the wait from whichever of the
            // program's windows still has the keyboard (the window system
            // may keep it on the window the work began from).
            if ((Event->type() == QEvent::KeyPress || Event->type() == QEvent::ShortcutOverride)
                && static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Escape && FOwner.Form())
                FOwner.Form()->RequestCancel();
            Event->ignore();
            return true;
        case QEvent::Close:
            // A window asked to close (by the user or a logout) closes when
            // the work is done, not in the middle of it.
            if (InMessage(Target))
                return false;
            if (QWidget* Window = WindowOf(Target)) {
                if (!FClosed.contains(Window))
                    FClosed << Window;
                Event->ignore();
                return true;
            }
            // A part of a window closing is no command.
            return false;
        default:
            return false;
        }
    }

    // Closes the windows whose close was held back, once the program is
    // back in its event loop.
    void CloseHeldBack()
    {
        for (const QPointer<QWidget>& Window : std::exchange(FClosed, {}))
            if (Window)
                QMetaObject::invokeMethod(Window, &QWidget::close, Qt::QueuedConnection);
    }

private:
    // The window that Target is (not one it is part of), or null.
    static QWidget* WindowOf(QObject* Target)
    {
        if (auto* Widget = qobject_cast<QWidget*>(Target))
            return Widget->isWindow() ? Widget : nullptr;
        if (auto* Window = qobject_cast<QWindow*>(Target))
            for (QWidget* Top : QApplication::topLevelWidgets())
                if (Top->windowHandle() == Window)
                    return Top;
        return nullptr;
    }

    bool InMessage(QObject* Target) const
    {
        const TkrMessageForm* Form = FOwner.Form();
        if (!Form)
            return false;
        if (auto* Widget = qobject_cast<QWidget*>(Target))
            return Widget->window() == Form;
        if (auto* Window = qobject_cast<QWindow*>(Target))
            return Window == Form->windowHandle();
        return false;
    }

    TMessageFormBusyMessage& FOwner;
    QList<QPointer<QWidget>> FClosed;
};

TMessageFormBusyMessage::TMessageFormBusyMessage()
{
    FPrevious = InstallBusyMessageService(this);
}

TMessageFormBusyMessage::~TMessageFormBusyMessage()
{
    FWaitDepth = std::min(FWaitDepth, 1);
    EndWait();
    HideMessage();
    InstallBusyMessageService(FPrevious);
}

void TMessageFormBusyMessage::DisplayMessage(const QString& aCaption, const QString& MsgMajor,
                                             const QString& MsgMinor)
{
    if (!FForm) {
        FForm = std::make_unique<TkrMessageForm>();
        // The texts first, so the window never shows empty.
        FForm->DisplayMessage(aCaption, MsgMajor, MsgMinor);
        FForm->CentreOnScreen();
        FForm->show();
        FForm->CentreOnScreen();
        FForm->SetCancelShown(Waiting());
    }
    FForm->DisplayMessage(aCaption, MsgMajor, MsgMinor);
}

void TMessageFormBusyMessage::HideMessage()
{
    FForm.reset();
}

void TMessageFormBusyMessage::BeginWait()
{
    // A wait begun inside another (by a timer during the first) shares it.
    if (FWaitDepth++ > 0)
        return;
    FInputFilter = std::make_unique<TWaitInputFilter>(*this);
    if (QCoreApplication* App = QCoreApplication::instance())
        App->installEventFilter(FInputFilter.get());
    FWaitMessage = !FForm;
    if (FWaitMessage)
        DisplayMessage(QStringLiteral("Converting"), QStringLiteral("Karvell is converting the document"),
                       QStringLiteral("Please wait while LibreOffice converts the document."));
    else
        FForm->SetCancelShown(true);
    FForm->DisplayMessage(QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"));
}

bool TMessageFormBusyMessage::ContinueWaiting()
{
    // Paints, window-system events and timers; the input filter keeps input
    // to the message and holds closes back. Sockets wait: a request to end
    // the program is taken when the work is done.
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
    return !FForm || !FForm->CancelRequested();
}

void TMessageFormBusyMessage::EndWait()
{
    if (FWaitDepth == 0 || --FWaitDepth > 0)
        return;
    FInputFilter->CloseHeldBack();
    FInputFilter.reset();
    if (FWaitMessage) {
        FWaitMessage = false;
        HideMessage();
    } else if (FForm) {
        FForm->SetCancelShown(false);
    }
}
