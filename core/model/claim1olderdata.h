// What reading an older bill asks of the legal-aid claim its case details
// hold. The claim lives with the legal-aid documents, above the model: it
// implements this and the bill reaches it through the case details.
#pragma once

#include <QtCore/QStringList>

class TClaim1OlderData
{
public:
    virtual ~TClaim1OlderData() = default;
    // Names of graduated-fee counsel that files before counsel were marked
    // so kept in the claim; the bill turns them into marked counsel and
    // empties the list.
    virtual QStringList& OlderFGFCounselNames() = 0;
};
