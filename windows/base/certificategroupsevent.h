// "Certificate groups changed": a group was added to the presets, so the
// windows that offer the groups in a pick list (the bill sections window and
// the electronic-bill settings window) fill it again. Sent once to each of
// those windows that is open.
#pragma once

#include <QtCore/QEvent>

class THubDispatch;

class TkrCertificateGroupsChangedEvent final : public QEvent
{
public:
    TkrCertificateGroupsChangedEvent() : QEvent(Type()) {}
    static QEvent::Type Type();
};

// Sends the event to the open bill sections and electronic-bill settings
// windows; the number of windows told.
int SendCertificateGroupsChanged(THubDispatch& Dispatch);
