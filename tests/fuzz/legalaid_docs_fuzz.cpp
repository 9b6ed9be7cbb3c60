// The loading of the legal-aid claim and the case plan from outside bytes:
// the older tagged form of any version, the binary body and XML. Any input
// must end in a document or in one of the program's errors, never a crash, a
// hang or an allocation beyond what the input holds. What is read from the
// body must write back to bytes that read and write the same again.
//
// The first byte chooses the document and the form, the second the version
// of the tagged form; the rest is the input.
#include "core/casefile/file.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/framework/ui.h"
#include "legalaid/caseplan.h"
#include "legalaid/claim1.h"
#include "legalaid/legalaidclasses.h"
#include "tests/fuzz/fuzzsupport.h"

#include <QtCore/QByteArray>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<TKRPersistent> MakeDocument(bool Claim)
{
    if (Claim)
        return std::make_unique<TClaim1>(nullptr);
    return std::make_unique<TCasePlan>(nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static const bool Ready = [] {
        RegisterCaseFileClasses();
        RegisterLegalAidClasses();
        UI->SetLoadingFile(true);
        return true;
    }();
    (void)Ready;
    if (Size < 2)
        return 0;
    const uint8_t Choice = Data[0];
    const bool Claim = (Choice & 1) != 0;
    const uint16_t Version = Data[1];
    const QByteArray Bytes(reinterpret_cast<const char*>(Data + 2), static_cast<qsizetype>(Size - 2));
    try {
        switch ((Choice >> 1) % 3) {
        case 0: {
            kr::ByteStream In(Bytes);
            MakeDocument(Claim)->LoadFromStream(In, Version);
            break;
        }
        case 1: kr::fuzz::ReadBodyThenCheck([Claim] { return MakeDocument(Claim); }, Bytes); break;
        default: {
            TXmlDocument Document;
            if (!Document.TryLoadFromBytes(Bytes))
                break;
            MakeDocument(Claim)->XMLTransfer(false, Document.Root());
            break;
        }
        }
    } catch (const EkrException&) {
        // The one clear error of a bad file.
    }
    return 0;
}
