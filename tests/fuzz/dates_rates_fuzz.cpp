// Typed date text and the rate-set table of a body are outside input: any
// text must end in entries (never a crash or a hang) whose spans and fields
// agree, and any table bytes must end in rate sets or the load error.
//
// The first byte chooses: even, date text (its second bit asks for full
// dates only, its third reads a two-number date year first); odd, the
// rate-set table followed by rate sets that refer to it.
#include "core/framework/krexceptions.h"
#include "core/framework/krstream.h"
#include "core/framework/prompt.h"
#include "core/framework/streaming.h"
#include "core/model/krdate.h"
#include "core/model/modelclasses.h"
#include "core/model/rates.h"
#include "core/model/workhub.h"

#include <QtCore/QByteArray>

#include <cstddef>
#include <cstdint>

namespace {

class TFuzzSilentPrompt final : public TPromptService
{
public:
    void ShowMessage(const QString&, TPromptKind) override {}
    TPromptAnswer Ask(const QString&, TPromptKind, const QList<TPromptAnswer>&,
                      TPromptAnswer Default) override
    {
        return Default;
    }
};

void FuzzDateText(uint8_t Mode, const QString& Text)
{
    TkrDate Previous(nullptr, true);
    Previous.SetDateStr(QStringLiteral("20/12/2019"));
    TkrDate Date(nullptr, (Mode & 2) == 0);
    Date.SetDateStr(Text, &Previous, (Mode & 4) != 0);
    if (Date.EarliestDate() > Date.LatestDate())
        __builtin_trap();
    for (int i = 0; i < Date.Count(); ++i) {
        const TDateItem* Entry = Date.Item(i);
        if (Entry->Date() > 0) {
            int Y = 0, M = 0, D = 0;
            kr::DecodeDate(Entry->Date(), Y, M, D);
            if (Y != Entry->Year() || M != Entry->Month() || D != Entry->Day())
                __builtin_trap(); // a full entry agrees with its day
        }
    }
    const QString Raw = Date.RawValue();
    const int Count = Date.Count();
    Date.SetDateStr(Raw, &Previous, false);
    if (!Raw.isEmpty() && Date.Count() != Count)
        __builtin_trap(); // the stored text again changes nothing
    (void)Date.FormatDate(QStringLiteral("dddd mmm yy"));
    (void)Date.DateStr();
}

void FuzzRatesTable(const QByteArray& Bytes)
{
    WorkUI->SetCache_RC(crcRC);
    try {
        kr::ByteStream In(Bytes);
        kr::StreamingScope Scope(In);
        TRatesClass::StreamRCTable(false);
        while (!In.AtEnd()) {
            TRatesClass Set(nullptr);
            Set.XMLTransfer(false, TXmlNode());
        }
    } catch (const EkrException&) {
    }
    RatesUI->RatesClassTable().clear();
    WorkUI->SetCache_RC(crcEI);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static TFuzzSilentPrompt Silent;
    static const bool Registered = (RegisterModelClasses(), InstallPromptService(&Silent), true);
    (void)Registered;
    if (Size < 1)
        return 0;
    const QByteArray Rest(reinterpret_cast<const char*>(Data + 1), static_cast<qsizetype>(Size - 1));
    if (Data[0] & 1)
        FuzzRatesTable(Rest);
    else
        FuzzDateText(Data[0], QString::fromUtf8(Rest));
    return 0;
}
