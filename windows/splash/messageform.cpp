#include "windows/splash/messageform.h"

#include "windows/splash/paintnow.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>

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

TMessageFormBusyMessage::TMessageFormBusyMessage()
{
    FPrevious = InstallBusyMessageService(this);
}

TMessageFormBusyMessage::~TMessageFormBusyMessage()
{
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
    }
    FForm->DisplayMessage(aCaption, MsgMajor, MsgMinor);
}

void TMessageFormBusyMessage::HideMessage()
{
    FForm.reset();
}
