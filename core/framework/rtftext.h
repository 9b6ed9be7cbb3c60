// Whether a piece of RTF shows anything on the page.
//
// Phrases and document fragments often end up holding only braces and
// formatting once their optional parts have dropped out; such text must count
// as empty so that the line it would have filled disappears. The phrase
// evaluator and the RTF writer ask the same question here.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringView>

// False when Text holds only "{", "}" and control words (with an optional
// numeric parameter and at most one space after each) that only format.
// True as soon as any other character appears, a "\" ends the text, a
// control symbol that prints ("\'", "\-", "\_", "\~", "\\", "\{", "\}")
// appears, or the control word "\par" or "\line" (any case) appears.
bool HasVisibleRTFText(QStringView Text);

namespace kr {
// Whether typed RTF is a sound fragment: its braces balance (escaped "\{",
// "\}" and "\\" aside) and it does not end in a lone backslash.
bool RtfGroupsAreSound(const QString& Text);
// Typed text that feeds RTF, made unable to break the document's groups:
// unpaired braces and a trailing lone backslash come back escaped, so they
// print as typed; balanced groups stay RTF.
QString EscapeUnpairedRtf(const QString& Text);
} // namespace kr
