// Text routines shared by every data object and document.
#pragma once

#include <QtCore/QString>

// How AppendPhrase joins two texts.
enum TPhraseSeparator : int {
    psSpace = 0,          // one space
    psSentence = 1,       // two spaces after end punctuation, else ".  "
    psBlankLine = 2,      // CR LF CR LF
    psLineBreak = 3,      // CR LF
    psBackslash = 4,      // " \ "
    psPlus = 5,           // " + "
    psComma = 6,          // one space after end punctuation, else ", "
    psNothing = 7,        // the addition is not appended at all
    psOwn = 8,            // the caller's own separator
};

// Joins Addition to Text: an empty Text takes Addition; an empty Addition,
// one equal to Text (ignoring case) or one already inside Text (exact) leaves
// Text as it is; otherwise Addition follows the separator Kind chooses (any
// kind not listed above joins with no separator).
void AppendPhrase(QString& Text, const QString& Addition, int Kind,
                  const QString& OwnSeparator = QString());
