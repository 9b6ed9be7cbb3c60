// The names behind the copied items on the program clipboard: the fee earner
// and counsel of each attendance, the party of each party, the proposed part
// and party of each pending item. Items name people and parts by position in
// their bill; pasted into another bill (or the same one reordered) they are
// given back the people of those names.
#pragma once

#include "core/framework/krxml.h"

#include <QtCore/QList>
#include <QtCore/QString>

class TGridItem;
class TkrObj;

class TNameCache
{
public:
    // Forgets every name.
    void Clear() { FEntries.clear(); }
    int Count() const { return static_cast<int>(FEntries.size()); }

    // Records the names of a copied item (the item still in its bill), in
    // clipboard order.
    void Record(const TGridItem* Source);
    // Gives the pasted copy of clipboard item Index, now in its new bill, the
    // people and proposals of the recorded names.
    void Restore(TkrObj* Pasted, int Index) const;

    // In the binary body while it streams, else under Node.
    void XMLTransfer(bool ToXML, TXmlNode Node);

private:
    struct TEntry
    {
        QString FeeEarner;
        QString Counsel;
        QString ProposedPart;
        QString ProposedParty;
    };
    QList<TEntry> FEntries;
};
