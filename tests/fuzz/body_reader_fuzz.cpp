// The binary readers of the case-file body and of the older tagged form: any
// bytes must end in values or in the one read error, never a crash, a hang
// or an allocation beyond what the input holds.
//
// The input drives itself: each step reads an operation byte from the stream
// and then that operation's value from the bytes that follow.
#include "core/framework/krexceptions.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/framework/transfer.h"

#include <QtCore/QByteArray>

#include <cstdint>
#include <cstdlib>

namespace {

// What is read must write back to what reads the same again.
void CheckWideText(const QString& Text)
{
    kr::ByteStream Out;
    Out.WriteWideText(Text);
    kr::ByteStream In(Out.Data());
    if (In.ReadWideText() != Text)
        std::abort();
}

void CheckChunkedText(const QString& Text)
{
    kr::ByteStream Out;
    Out.WriteChunkedText(Text);
    kr::ByteStream In(Out.Data());
    if (In.ReadChunkedText() != Text || !In.AtEnd())
        std::abort();
}

void RunStep(kr::ByteStream& S, uint8_t Op)
{
    switch (Op % 24) {
    case 0: S.ReadInt32(); break;
    case 1: S.ReadInt64(); break;
    case 2: S.ReadDouble(); break;
    case 3: S.ReadBoolean(); break;
    case 4: CheckWideText(S.ReadWideText()); break;
    case 5: CheckChunkedText(S.ReadChunkedText()); break;
    case 6: S.ReadCountedText(); break;
    case 7: ReadTag(S); break;
    case 8: StreamReadInteger(S); break;
    case 9: StreamReadCurrency(S); break;
    case 10: CheckChunkedText(StreamReadString(S, true)); break;
    case 11: StreamReadString(S, false); break;
    case 12: {
        QStringList List;
        StreamReadStrings(S, List);
        break;
    }
    case 13: StreamReadDateTime(S); break;
    case 14: {
        QString Text;
        TransferString(false, TXmlNode(), "Desc", Text);
        break;
    }
    case 15: {
        Currency Value;
        TransferCurrency(false, TXmlNode(), "Amount", Value, Currency::FromPounds(1));
        break;
    }
    case 16: {
        QStringList List;
        TransferStrings(false, TXmlNode(), "Lines", List);
        break;
    }
    case 17: {
        double When = 0;
        TransferDateTime(false, TXmlNode(), "When", When);
        (void)kr::FormatXmlDateTime(When);
        break;
    }
    case 18: S.CheckCount(S.ReadInt32(), 16, u"items"); break;
    case 19: kr::Streaming().SetStreamingVersion(S.ReadByte() < 128 ? 219 : kr::CurrentDataVersion); break;
    case 20: kr::Streaming().SetHighestKnownDataVersion(S.ReadWord()); break;
    case 21: S.Skip(S.ReadInt32()); break;
    case 22: StreamReadWord(S); break;
    default: {
        uint32_t Id = 0;
        bool Flag = false;
        TransferCardinal(false, TXmlNode(), "KRID", Id);
        TransferBoolean(false, TXmlNode(), "Flag", Flag);
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    kr::ByteStream S(QByteArray(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size)));
    kr::Streaming().SetHighestKnownDataVersion(kr::CurrentDataVersion);
    kr::StreamingScope Scope(S, kr::CurrentDataVersion);
    try {
        while (!S.AtEnd())
            RunStep(S, S.ReadByte());
    } catch (const EkrStreamReadError&) {
        // The one way a damaged stream may end.
    }
    return 0;
}
