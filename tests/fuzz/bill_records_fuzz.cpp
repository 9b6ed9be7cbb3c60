// The loading of the records the bill carries for later subsystems (the
// per-bill export choices, an opponent budget, a procedural step's event,
// the pending attendance and disbursement) from outside bytes: the older
// tagged form of any version, the binary body and XML. Any input must end
// in a record or in one of the program's errors, never a crash, a hang or
// an allocation beyond what the input holds; what the body gave must write
// out and read back.
//
// The first byte chooses the record and the form, the next two the version
// of the tagged form; the rest is the input.
#include "budget/budgetclasses.h"
#include "budget/opponentbudget.h"
#include "core/casefile/file.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/framework/ui.h"
#include "export/options/billexportchoices.h"
#include "export/options/exportoptionsclasses.h"
#include "legalaid/legalaidclasses.h"
#include "legalaid/procstepevents.h"
#include "windows/editors/editorsdataclasses.h"
#include "windows/editors/pendingwork.h"
#include "tests/fuzz/fuzzsupport.h"

#include <QtCore/QByteArray>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

constexpr int BillRecordKinds = 5;

std::unique_ptr<TKRPersistent> MakeRecord(int Kind)
{
    switch (Kind) {
    case 0: return std::make_unique<krBillExportOptions::TBillExportOptions>();
    case 1: return std::make_unique<TOpponentBudget>();
    case 2: return std::make_unique<TProcStepEvent>();
    case 3: return std::make_unique<TPendingAttendance>();
    default: return std::make_unique<TPendingDisbursement>();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static const bool Ready = [] {
        RegisterCaseFileClasses();
        RegisterExportOptionsClasses();
        RegisterBudgetClasses();
        RegisterLegalAidClasses();
        RegisterEditorsDataClasses();
        UI->SetLoadingFile(true);
        return true;
    }();
    (void)Ready;
    if (Size < 3)
        return 0;
    const int Kind = Data[0] % BillRecordKinds;
    const int Form = (Data[0] / BillRecordKinds) % 3;
    const auto Version = static_cast<uint16_t>((Data[1] | (Data[2] << 8)) % (kr::CurrentDataVersion + 1));
    const QByteArray Bytes(reinterpret_cast<const char*>(Data + 3), static_cast<qsizetype>(Size - 3));
    try {
        switch (Form) {
        case 0: {
            kr::ByteStream In(Bytes);
            MakeRecord(Kind)->LoadFromStream(In, Version);
            break;
        }
        case 1: kr::fuzz::ReadBodyThenCheck([Kind] { return MakeRecord(Kind); }, Bytes, kr::CurrentDataVersion, false); break;
        default: {
            TXmlDocument Document;
            if (!Document.TryLoadFromBytes(Bytes))
                break;
            MakeRecord(Kind)->XMLTransfer(false, Document.Root());
            break;
        }
        }
    } catch (const EkrException&) {
        // The one clear error of a bad file.
    }
    return 0;
}
