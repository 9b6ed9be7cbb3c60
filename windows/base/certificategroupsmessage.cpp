/*
 * Hands an event of one registered type to each top-level widget in turn, hidden ones included,
 * and returns after the last delivery.
 */
#include "windows/base/certificategroupsmessage.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace kr {

QEvent::Type CertificateGroupsChangedEventType()
{
    static const auto Type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return Type;
}

void SendCertificateGroupsChanged()
{
    for (QWidget* Window : QApplication::topLevelWidgets()) {
        QEvent Event(CertificateGroupsChangedEventType());
        QApplication::sendEvent(Window, &Event);
    }
}

} // namespace kr
