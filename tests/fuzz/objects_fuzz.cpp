// The loading of data objects and their lists from outside bytes: the binary
// body, the older tagged form and XML. Any input must end in objects or in
// one of the program's errors, never a crash, a hang or an allocation beyond
// what the input holds. What is read from the body must write back to bytes
// that read and write the same again.
//
// The first byte chooses the form (and, for the tagged form, the file
// version); the rest is the input.
#include "core/casefile/file.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/framework/ui.h"
#include "core/model/notes.h"
#include "tests/fuzz/fuzzsupport.h"

#include <QtCore/QByteArray>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<TkrAssessment> MakeAssessment() { return std::make_unique<TkrAssessment>(nullptr); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static const bool Ready = [] {
        RegisterCaseFileClasses();
        UI->SetLoadingFile(true);
        return true;
    }();
    (void)Ready;
    if (Size < 1)
        return 0;
    const uint8_t Choice = Data[0];
    const QByteArray Bytes(reinterpret_cast<const char*>(Data + 1), static_cast<qsizetype>(Size - 1));
    try {
        switch (Choice % 4) {
        case 0: kr::fuzz::ReadBodyThenCheck(MakeAssessment, Bytes); break;
        case 1: kr::fuzz::ReadBodyThenCheck(MakeAssessment, Bytes, 219); break;
        case 2: {
            kr::ByteStream In(Bytes);
            TKRNotes Notes(nullptr, dtNotes, QStringLiteral("Notes"));
            Notes.LoadFromStream(In, static_cast<uint16_t>(Choice / 4));
            break;
        }
        default: {
            TXmlDocument Document;
            if (!Document.TryLoadFromBytes(Bytes))
                break;
            TFile File(nullptr);
            File.XMLTransfer(false, Document.Root());
            TkrAssessment Item(nullptr);
            Item.XMLTransfer(false, Document.Root());
            break;
        }
        }
    } catch (const EkrException&) {
        // The one clear error of a bad file.
    }
    return 0;
}
