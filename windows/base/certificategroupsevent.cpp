/*
 * Walks the hub's windows and hands those of two types a custom event directly, so each has
 * handled it before the next is looked at.
 */
#include "windows/base/certificategroupsevent.h"

#include "core/framework/windowtypes.h"
#include "hub/dispatch.h"

#include <QtCore/QCoreApplication>

QEvent::Type TkrCertificateGroupsChangedEvent::Type()
{
    static const auto Registered = static_cast<QEvent::Type>(QEvent::registerEventType());
    return Registered;
}

int SendCertificateGroupsChanged(THubDispatch& Dispatch)
{
    int Told = 0;
    for (THubWindow* Window : Dispatch.Windows()) {
        const TkrWindowType Type = Window->HubWindowType();
        if (Type != wtBillSections && Type != wtJBillSettings)
            continue;
        // A matching window without a message target is skipped and not counted.
        if (QObject* Target = Window->MessageTarget()) {
            TkrCertificateGroupsChangedEvent Event;
            QCoreApplication::sendEvent(Target, &Event);
            ++Told;
        }
    }
    return Told;
}
