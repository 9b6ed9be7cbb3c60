// The loading of a bill's costs-budget phases, part options and narrative
// tabs from outside bytes, from the binary body and the older tagged form.
// Any input must end in objects or in one of the program's errors, never a
// crash, a hang or an allocation beyond what the input holds.
//
// The first byte chooses the class and the form; the second the version.
#include "core/bill/bill.h"
#include "core/bill/budgetphase.h"
#include "core/bill/narrativetabs.h"
#include "core/bill/partoptions.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/framework/ui.h"

#include <QtCore/QByteArray>

#include <cstdint>
#include <memory>

namespace {

std::unique_ptr<TKRPersistent> BudgetPhasesFuzzObject(int Which, TBill& Bill)
{
    switch (Which % 4) {
    case 0: return std::make_unique<TCostsBudgetPhase>(Bill.CostsBudgetPhases());
    case 1: return std::make_unique<TPartOptions>(nullptr);
    case 2: return std::make_unique<TPartExportSettings>(nullptr);
    default: return std::make_unique<TNarrativeTabs>(nullptr);
    }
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
    const auto Version = static_cast<uint16_t>(Data[1] + (Choice & 0x80 ? 100 : 0));
    const QByteArray Bytes(reinterpret_cast<const char*>(Data + 2), static_cast<qsizetype>(Size - 2));
    TBill Bill;
    std::unique_ptr<TKRPersistent> Item = BudgetPhasesFuzzObject(Choice, Bill);
    try {
        kr::ByteStream In(Bytes);
        if (Choice & 0x40) {
            Item->LoadFromStream(In, Version);
        } else {
            kr::StreamingScope Scope(In, Version);
            Item->XMLTransfer(false, TXmlNode());
        }
    } catch (const EkrException&) {
    }
    return 0;
}
