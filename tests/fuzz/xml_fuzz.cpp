// The XML layer: any bytes must either parse or raise the read error, a
// parsed document must save to bytes that read back to the same document,
// and markup read as it stands must give the document that reading it with
// every name escaped first gives.
#include "core/framework/krexceptions.h"
#include "core/framework/krxml.h"
#include "core/framework/transfer.h"

#include <QtCore/QByteArray>
#include <QtCore/QStringDecoder>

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

// Bytes in UTF-8 that declare no encoding read the same whether or not the
// names are escaped before the parser sees them.
void CheckSameAsEscaped(const QByteArray& Bytes, const TXmlDocument& Doc)
{
    if (Bytes.contains("encoding") || Bytes.startsWith("\xEF\xBB\xBF") || Bytes.startsWith("\xFF\xFE")
        || Bytes.startsWith("\xFE\xFF"))
        return;
    QStringDecoder Decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)QString(Decoder.decode(Bytes));
    if (Decoder.hasError())
        return;
    const QByteArray Escaped = kr::EscapeXmlMarkup(Bytes);
    TXmlDocument Other;
    QString Error;
    if (!Other.TryLoadFromBytes(Escaped, &Error)) {
        std::fprintf(stderr, "ESCAPED UNREADABLE (%s):\n%s\n", Error.toUtf8().constData(), Escaped.constData());
        std::abort();
    }
    const QByteArray Mine = Doc.SaveToBytes(TXmlDocument::Encoding::Utf8);
    const QByteArray Theirs = Other.SaveToBytes(TXmlDocument::Encoding::Utf8);
    if (Mine != Theirs) {
        std::fprintf(stderr, "AS IT STANDS:\n%s\nESCAPED FIRST:\n%s\n", Mine.constData(), Theirs.constData());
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
    CheckSameAsEscaped(Bytes, Doc);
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
