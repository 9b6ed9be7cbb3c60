// Mnemonics for a page of controls built from tables: every button, check
// box, radio button and labelled box of the page gets an Alt key of its own,
// keeping those its caption already has.
#pragma once

#include <QtCore/QString>

class QWidget;

namespace kr {

// A label beside or above a text, number, date, memo or pick box (in the
// page's layouts) becomes that box's label; then each caption without a
// mnemonic takes the first letter of one of its words not yet taken on the
// page, else any other letter or digit not yet taken, else none. Unique
// within Page: call it once for each page a window shows on its own.
void GiveMnemonics(QWidget* Page);

// The page's captions that share a mnemonic, and those of its buttons and
// labelled boxes that have none: empty when every one has a key of its own.
QString MnemonicFaults(const QWidget* Page);

} // namespace kr
