// Party work, parties and costs of assessment in a case file and in the
// older tagged form are outside input: any bytes must end in the object or
// the load error, never a crash, a hang or an allocation the bytes do not
// pay for.
//
// The first byte chooses the reader: bit 0 the body (clear) or the tagged
// form (set); bits 1 and 2 the object (party work, party, costs of
// assessment); the next byte is the data version's low byte (versions 1 to
// 255 and the current one).
#include "core/framework/krexceptions.h"
#include "core/framework/krstream.h"
#include "core/framework/prompt.h"
#include "core/framework/streaming.h"
#include "core/model/party.h"
#include "core/work/costs.h"
#include "core/work/partywork.h"

#include <QtCore/QByteArray>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

class TFuzzPartyWorkPrompt final : public TPromptService
{
public:
    void ShowMessage(const QString&, TPromptKind) override {}
    TPromptAnswer Ask(const QString&, TPromptKind, const QList<TPromptAnswer>&, TPromptAnswer Default) override
    {
        return Default;
    }
};

std::unique_ptr<TKRPersistent> PartyWorkFuzzObject(uint8_t Kind)
{
    switch (Kind % 3) {
    case 0: return std::make_unique<TPartyWork>();
    case 1: return std::make_unique<TParty>();
    default: return std::make_unique<TCosts>();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static TFuzzPartyWorkPrompt Silent;
    static const bool Registered = (RegisterWorkClasses(), InstallPromptService(&Silent), true);
    (void)Registered;
    if (Size < 2)
        return 0;
    const int Version = Data[1] == 0 ? kr::CurrentDataVersion : Data[1];
    const QByteArray Rest(reinterpret_cast<const char*>(Data + 2), static_cast<qsizetype>(Size - 2));
    try {
        kr::ByteStream In(Rest);
        std::unique_ptr<TKRPersistent> Item = PartyWorkFuzzObject(static_cast<uint8_t>(Data[0] >> 1));
        if ((Data[0] & 1) == 0) {
            kr::StreamingScope Scope(In, Version);
            Item->XMLTransfer(false, TXmlNode());
        } else {
            Item->LoadFromStream(In, uint16_t(Version));
        }
    } catch (const EkrException&) {
    }
    return 0;
}
