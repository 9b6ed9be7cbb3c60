// The help texts of export phrases: for every phrase id its help
// description and its friendly name, and for every data field that phrases
// can quote a description. The tables are fixed; nothing here has state.
//
// The phrase editor shows friendly names and field descriptions and turns a
// referenced name back into an id; the undo journal names an item property
// by the friendly name of its property id.
#pragma once

#include <QtCore/QString>

class TExportPhraseDescriptions
{
public:
    TExportPhraseDescriptions() = delete;

    // The help description of ID, or "Phrase Description <ID>" when there
    // is none.
    static QString GetPhraseDescription(int ID);
    // The friendly name of ID (the first in table order), or ID in decimal.
    static QString GetPhraseFriendlyName(int ID);
    // The friendly name of an item property id; empty from 100 up, where
    // the phrase ids begin.
    static QString GetPropertyPhraseFriendlyName(int ID);
    // The id of the first friendly name equal to Name without regard to
    // case; -1 when none.
    static int GetIDFromPhraseFriendlyName(const QString& Name);
    // The description of the first field named Field (without regard to
    // case); empty when none. The phrase id does not narrow the search.
    static QString GetPhraseFieldDescription(int ID, const QString& Field);
};
