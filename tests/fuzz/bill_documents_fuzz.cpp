// The loading of the bill documents from outside bytes: the older tagged
// form of each version, the binary body and XML. Any input must end in a
// document or in one of the program's errors, never a crash, a hang or an
// allocation beyond what the input holds.
//
// The first byte chooses the document and the form, the second the data
// version; the rest is the input.
#include "core/casefile/file.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/framework/ui.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/jbill.h"

#include <QtCore/QByteArray>

#include <algorithm>
#include <cstdint>

namespace {

template <class Document>
void ReadAll(int Form, const QByteArray& Bytes, int Version)
{
    Document D(nullptr);
    switch (Form) {
    case 0: {
        kr::ByteStream In(Bytes);
        D.LoadFromStream(In, static_cast<uint16_t>(Version));
        break;
    }
    case 1: {
        kr::ByteStream In(Bytes);
        kr::StreamingScope Scope(In, Version);
        D.XMLTransfer(false, TXmlNode());
        break;
    }
    default: {
        TXmlDocument Xml;
        if (Xml.TryLoadFromBytes(Bytes))
            D.XMLTransfer(false, Xml.Root());
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static const bool Ready = [] {
        RegisterCaseFileClasses();
        RegisterBillModelClasses();
        UI->SetLoadingFile(true);
        return true;
    }();
    (void)Ready;
    if (Size < 2)
        return 0;
    const int Form = Data[0] % 3;
    const bool Electronic = (Data[0] / 3) % 2 != 0;
    const int Version = std::min(30 + int(Data[1]), kr::CurrentDataVersion);
    const QByteArray Bytes(reinterpret_cast<const char*>(Data + 2), static_cast<qsizetype>(Size - 2));
    try {
        if (Electronic)
            ReadAll<TJBill>(Form, Bytes, Version);
        else
            ReadAll<TExportingBill>(Form, Bytes, Version);
    } catch (const EkrException&) {
        // The one clear error of a bad file.
    }
    return 0;
}
