// The loading of disbursements and success fees (with their disbursement
// lists) from outside bytes: the binary body, the older tagged form and
// XML. Any input must end in objects or in one of the program's errors,
// never a crash, a hang or an allocation beyond what the input holds; what
// is read from the body must write back to bytes that read the same again.
//
// The first byte chooses the form and the class (and, for the tagged form,
// the file version); the rest is the input.
#include "core/bill/bill.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/framework/ui.h"
#include "core/work/disbursement.h"
#include "core/work/successfee.h"
#include "tests/fuzz/fuzzsupport.h"

#include <QtCore/QByteArray>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

template <class T>
void DisbFuzzReadTagged(const QByteArray& Bytes, uint16_t Version)
{
    kr::ByteStream In(Bytes);
    T Item(nullptr);
    Item.LoadFromStream(In, Version);
}

template <class T>
void DisbFuzzReadXml(const QByteArray& Bytes)
{
    TXmlDocument Document;
    if (!Document.TryLoadFromBytes(Bytes))
        return;
    T Item(nullptr);
    Item.XMLTransfer(false, Document.Root());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static const bool Ready = [] {
        RegisterBillClasses();
        UI->SetLoadingFile(true);
        return true;
    }();
    (void)Ready;
    if (Size < 2)
        return 0;
    const uint8_t Choice = Data[0];
    const uint16_t Version = static_cast<uint16_t>(Data[1] + (Choice & 1) * 100);
    const QByteArray Bytes(reinterpret_cast<const char*>(Data + 2), static_cast<qsizetype>(Size - 2));
    try {
        switch ((Choice >> 1) % 6) {
        case 0: kr::fuzz::ReadBodyThenCheck([] { return std::make_unique<TDisbursement>(nullptr); }, Bytes); break;
        case 1: kr::fuzz::ReadBodyThenCheck([] { return std::make_unique<TSuccessFee>(nullptr); }, Bytes); break;
        case 2: DisbFuzzReadTagged<TDisbursement>(Bytes, Version); break;
        case 3: DisbFuzzReadTagged<TSuccessFee>(Bytes, Version); break;
        case 4: DisbFuzzReadXml<TDisbursement>(Bytes); break;
        default: DisbFuzzReadXml<TSuccessFee>(Bytes); break;
        }
    } catch (const EkrException&) {
        // The one clear error of a bad file.
    }
    return 0;
}
