// The notes gathered for an exported item or part, as the RTF writer takes
// them beside a text. Each line was escaped when it was gathered (and may
// open with the item's heading in italics), so it goes in as it stands:
// escaped again, a two-line note printed "\line" between its lines and a
// brace as "\'7b".
#pragma once

#include "writers/rtftypes.h"

#include <QtCore/QList>
#include <QtCore/QStringList>

namespace kr {

inline QList<TRTFText> NoteLinesRTF(const QStringList& Notes)
{
    QList<TRTFText> Lines;
    Lines.reserve(Notes.size());
    for (const QString& Note : Notes)
        Lines.append(TRTFText::Fragment(Note));
    return Lines;
}

inline QList<TRTFText> NoteLinesRTF(const QStringList* Notes)
{
    return Notes ? NoteLinesRTF(*Notes) : QList<TRTFText>();
}

} // namespace kr
