// Courts, solicitor firms and funding certificates read from outside bytes:
// the binary body, the older tagged form, XML, and the free court text of
// version-2 files. Any input must end in objects or in one of the program's
// errors, never a crash, a hang or an allocation beyond what the input holds;
// what the body gives must write back to bytes that read the same again.
//
// The first byte chooses the class and the form (and, for the tagged form,
// the file version); the rest is the input.
#include "core/casefile/file.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/framework/ui.h"
#include "core/model/court.h"
#include "core/model/funding.h"
#include "core/model/modelclasses.h"
#include "core/model/solicitor.h"
#include "tests/fuzz/fuzzsupport.h"

#include <QtCore/QByteArray>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<TKRPersistent> MakeRecord(int Kind)
{
    switch (Kind) {
    case 0: return std::make_unique<TCourt>(nullptr);
    case 1: return std::make_unique<TSolicitorFirm>(nullptr);
    default: return std::make_unique<TCLSFundingCertificate>(nullptr);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static const bool Ready = [] {
        RegisterCaseFileClasses();
        RegisterModelClasses();
        UI->SetLoadingFile(true);
        return true;
    }();
    (void)Ready;
    if (Size < 1)
        return 0;
    const uint8_t Choice = Data[0];
    const QByteArray Bytes(reinterpret_cast<const char*>(Data + 1), static_cast<qsizetype>(Size - 1));
    const int Kind = Choice % 3;
    try {
        switch ((Choice / 3) % 4) {
        case 0: kr::fuzz::ReadBodyThenCheck([Kind] { return MakeRecord(Kind); }, Bytes); break;
        case 1: {
            kr::ByteStream In(Bytes);
            MakeRecord(Kind)->LoadFromStream(In, static_cast<uint16_t>(Choice / 12 * 2));
            break;
        }
        case 2: {
            TXmlDocument Document;
            if (!Document.TryLoadFromBytes(Bytes))
                break;
            MakeRecord(Kind)->XMLTransfer(false, Document.Root());
            break;
        }
        default: {
            TCourt Court;
            Court.SetupCourtFromString(QString::fromUtf8(Bytes));
            (void)Court.FullName();
            (void)Court.FullTitle();
            break;
        }
        }
    } catch (const EkrException&) {
        // The one clear error of a bad file.
    }
    return 0;
}
