// Saving and restoring the program clipboard (the hub's copied objects and
// their data type) together with the system clipboard's text, for the undo
// journal's snapshots.
#pragma once

#include "core/framework/krxml.h"

// Writes or reads the clipboard: in the binary body while the streaming
// buffer is set, else under a "Clipboard" element of Node. A failure ends
// the transfer quietly: a read leaves the clipboard empty, a write removes
// the clipboard element.
void ClipboardTransfer(bool ToXML, TXmlNode Node);
