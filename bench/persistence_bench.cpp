// The persistence layer at case-file sizes: the binary body and XML of a list
// of small records, and the lookup of list items by id when a list is
// written into an existing XML element.
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/framework/transfer.h"

#include <benchmark/benchmark.h>

namespace {

// Times one record type's XMLTransfer, through a byte stream in the first benchmark and through an
// XML document in the second. The flag sets the direction, so a single method writes and reads the
// fields in the same order, and reading goes back into the records that were written. The third
// benchmark only writes, taking each record's node from an index over the list.
struct BenchRecord
{
    uint32_t Id = 0;
    double Created = 45475.5;
    QString Desc = QStringLiteral("Attendance on client, taking instructions");
    Currency Amount = Currency::FromRaw(1234500);

    void XMLTransfer(bool ToXML, TXmlNode Node)
    {
        TransferCardinal(ToXML, Node, "KRID", Id);
        TransferDateTime(ToXML, Node, "CreationDate", Created);
        TransferString(ToXML, Node, "Desc", Desc);
        TransferCurrency(ToXML, Node, "Amount", Amount);
    }
};

std::vector<BenchRecord> BenchRecords(int64_t Count)
{
    std::vector<BenchRecord> Records(static_cast<size_t>(Count));
    // Ids run on from 1001 without a repeat, so 64 records get 1001 to 1064 and a lookup by id can
    // tell them apart.
    for (size_t I = 0; I < Records.size(); ++I)
        Records[I].Id = static_cast<uint32_t>(1001 + I);
    return Records;
}

void BM_BodyWriteAndRead(benchmark::State& State)
{
    std::vector<BenchRecord> Records = BenchRecords(State.range(0));
    for (auto _ : State) {
        kr::ByteStream Out;
        {
            // The inner block ends the writing scope before Out is read and a second scope opens
            // on In.
            kr::StreamingScope Scope(Out);
            for (BenchRecord& R : Records)
                R.XMLTransfer(true, TXmlNode());
        }
        kr::ByteStream In(Out.Data());
        kr::StreamingScope Scope(In);
        for (BenchRecord& R : Records)
            R.XMLTransfer(false, TXmlNode());
    }
    State.SetComplexityN(State.range(0));
}
// With the library's default multiplier of 8 the sizes are 64, 512, 4096 and 16384; Complexity
// fits a curve to their times, using the N set in the function.
BENCHMARK(BM_BodyWriteAndRead)->Range(64, 16384)->Complexity();

void BM_XmlWriteSaveLoadRead(benchmark::State& State)
{
    std::vector<BenchRecord> Records = BenchRecords(State.range(0));
    for (auto _ : State) {
        TXmlDocument Doc;
        TXmlNode List = Doc.CreateRoot("Attendances");
        for (size_t I = 0; I < Records.size(); ++I)
            Records[I].XMLTransfer(true, List.AppendChild(QString::number(I)));
        const QByteArray Bytes = Doc.SaveToBytes();
        TXmlDocument Again;
        Again.LoadFromBytes(Bytes);
        size_t I = 0;
        // Pairs elements with records by position, not by id, and stops when either runs out.
        for (TXmlNode Item = Again.Root().FirstChild(); Item && I < Records.size(); Item = Item.NextSibling())
            Records[I++].XMLTransfer(false, Item);
    }
    State.SetComplexityN(State.range(0));
}
BENCHMARK(BM_XmlWriteSaveLoadRead)->Range(64, 16384)->Complexity();

// Every item finds its element among the list's children by its KRID, as a
// list's XML write does.
void BM_FindTransferNodeByKrid(benchmark::State& State)
{
    std::vector<BenchRecord> Records = BenchRecords(State.range(0));
    for (auto _ : State) {
        TXmlDocument Doc;
        TXmlNode List = Doc.CreateRoot("Attendances");
        TTransferNodeIndex Index(List);
        for (size_t I = 0; I < Records.size(); ++I)
            Records[I].XMLTransfer(true, Index.Find(QString::number(I), Records[I].Id));
    }
    State.SetComplexityN(State.range(0));
}
BENCHMARK(BM_FindTransferNodeByKrid)->Range(64, 131072)->Complexity();

} // namespace
