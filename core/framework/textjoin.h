// Texts joined from a phrase and a case field: each side trimmed, one
// separator between them, and a word the field begins with that the phrase
// ends with given once ("Solicitors for the" and "the Claimant" give
// "Solicitors for the Claimant").
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringView>

namespace kr {

// How many characters at the start of After repeat the last word of Before:
// the word and the blanks after it ("for the " and "the Claimant" give 4).
// Words are runs of letters compared without regard to case (figures never
// count as repeated); an RTF control word ("\par") is no word. 0 when there
// is no such repeat, or when After is that word alone.
qsizetype RepeatedJoinWord(QStringView Before, QStringView After);

// Lead and Field, each trimmed of blanks, joined by Separator with a word
// repeated across the join given once; either side alone when the other is
// empty.
QString JoinPhraseText(QStringView Lead, QStringView Field, QStringView Separator = u" ");

} // namespace kr
