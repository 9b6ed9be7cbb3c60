// "Certificate groups changed": the presets' certificate groups were added
// to, renamed or removed. The certificates window tells every open window,
// and windows that offer the groups refill their lists.
#pragma once

#include <QtCore/QEvent>

namespace kr {

// The event type of the message (one for the process).
QEvent::Type CertificateGroupsChangedEventType();
// Sends the message to every open top-level window.
void SendCertificateGroupsChanged();

} // namespace kr
