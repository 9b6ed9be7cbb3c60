// What every reader of outside bytes must give, checked the same way by each
// fuzz target: whatever a body read leaves in an object writes back to a
// body that reads whole, without an error, and writes the same bytes again.
#pragma once

#include "core/framework/krexceptions.h"
#include "core/framework/krobj.h"
#include "core/framework/krstream.h"
#include "core/framework/prompt.h"
#include "core/framework/streaming.h"

#include <QtCore/QByteArray>

#include <cstdlib>

namespace kr::fuzz {

// Questions take their default answer and messages go nowhere, so that a run
// never waits for anyone.
class TSilentPrompt final : public TPromptService
{
public:
    void ShowMessage(const QString&, TPromptKind) override {}
    TPromptAnswer Ask(const QString&, TPromptKind, const QList<TPromptAnswer>&, TPromptAnswer Default) override
    {
        return Default;
    }
};

inline QByteArray WriteBody(TKRPersistent& Item)
{
    kr::ByteStream Out;
    kr::StreamingScope Scope(Out);
    Item.XMLTransfer(true, TXmlNode());
    return Out.Data();
}

// Reads Bytes as a body of that data version into a new object; the body
// the result writes must read back whole into another new object, and (with
// SameAgain) write the same bytes. MakeObject gives a pointer-like owner.
template <class MakeObjectFn>
void ReadBodyThenCheck(MakeObjectFn&& MakeObject, const QByteArray& Bytes, int Version = kr::CurrentDataVersion,
                       bool SameAgain = true)
{
    auto Item = MakeObject();
    {
        kr::ByteStream In(Bytes);
        kr::StreamingScope Scope(In, Version);
        Item->XMLTransfer(false, TXmlNode());
    }
    const QByteArray Once = WriteBody(*Item);
    auto Again = MakeObject();
    try {
        kr::ByteStream In(Once);
        kr::StreamingScope Scope(In);
        Again->XMLTransfer(false, TXmlNode());
        if (!In.AtEnd())
            std::abort();
    } catch (const EkrException&) {
        std::abort(); // what this program wrote must read back
    }
    if (SameAgain && WriteBody(*Again) != Once)
        std::abort();
}

} // namespace kr::fuzz
