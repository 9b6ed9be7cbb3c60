// The XML layer: any bytes must either parse or raise the read error, and a
// parsed document must save to bytes that read back to the same document.
#include "core/framework/krexceptions.h"
#include "core/framework/krxml.h"
#include "core/framework/transfer.h"

#include <QtCore/QByteArray>

#include <cstdint>
#include <cstdlib>
#include <cstdio>

namespace {

void CheckRoundTrip(const TXmlDocument& Doc, TXmlDocument::Encoding Enc)
{
    const QByteArray Saved = Doc.SaveToBytes(Enc);
    TXmlDocument Again;
    QString Error;
    if (!Again.TryLoadFromBytes(Saved, &Error)) {
        std::fprintf(stderr, "UNREADABLE (%s):\n%s\n", Error.toUtf8().constData(), Saved.constData());
        std::abort();
    }
    if (Again.SaveToBytes(Enc) != Saved) {
        std::fprintf(stderr, "FIRST:\n%s\nSECOND:\n%s\n", Saved.constData(), Again.SaveToBytes(Enc).constData());
        std::abort();
    }
}

// The readers the data classes use, over whatever the document holds.
void ReadFields(TXmlNode Node)
{
    int32_t Count = 0;
    QString Desc;
    Currency Amount;
    double When = 0;
    bool Flag = false;
    QStringList Lines;
    TransferInteger(false, Node, "Count", Count);
    TransferString(false, Node, "Desc", Desc);
    TransferCurrency(false, Node, "Amount", Amount);
    TransferDateTime(false, Node, "CreationDate", When);
    TransferBoolean(false, Node, "Flag", Flag);
    TransferStrings(false, Node, "Lines", Lines);
    (void)ReadNodeBoolean(Node, "Exclude");
    (void)FindTransferNode(Node, "0", 1001);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const QByteArray Bytes(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
    TXmlDocument Doc;
    if (!Doc.TryLoadFromBytes(Bytes))
        return 0;
    CheckRoundTrip(Doc, TXmlDocument::Encoding::Utf8);
    CheckRoundTrip(Doc, TXmlDocument::Encoding::Windows1252);
    int Visited = 0;
    for (TXmlNode Node = Doc.Root(); Node && Visited < 64; Node = Node.FirstChild(), ++Visited) {
        (void)Node.Name();
        (void)Node.Text();
        ReadFields(Node);
    }
    return 0;
}
