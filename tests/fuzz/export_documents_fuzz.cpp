// The stored settings of the breakdown, the disbursement report and the
// costs budget come from outside bytes: the older tagged form of any version
// and the binary body. Any input must end in a document or in the load
// error, never a crash, a hang or an allocation beyond what it holds; what
// is read from the body must write back to bytes that read the same again.
//
// The first byte chooses the document (its value modulo 3) and the form
// (tagged when the rest of its division is even); the second gives the file
// version from 80 on; the rest is the input.
#include "budget/budgetclasses.h"
#include "budget/costsbudget.h"
#include "core/casefile/file.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/framework/ui.h"
#include "forms/breakdown.h"
#include "forms/formsclasses.h"
#include "forms/report.h"
#include "tests/fuzz/fuzzsupport.h"

#include <QtCore/QByteArray>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<TExportingDocument> MakeDocument(int Which)
{
    switch (Which) {
    case 0: return std::make_unique<TBreakdown>(nullptr);
    case 1: return std::make_unique<TReport>(nullptr);
    default: return std::make_unique<TCostsBudget>(nullptr);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static const bool Ready = [] {
        RegisterCaseFileClasses();
        RegisterFormsClasses();
        RegisterBudgetClasses();
        UI->SetLoadingFile(true);
        return true;
    }();
    (void)Ready;
    if (Size < 2)
        return 0;
    const int Which = Data[0] % 3;
    const bool Tagged = (Data[0] / 3) % 2 == 0;
    const int Version = std::min(80 + int(Data[1]), kr::CurrentDataVersion);
    const QByteArray Bytes(reinterpret_cast<const char*>(Data + 2), static_cast<qsizetype>(Size - 2));
    try {
        if (Tagged) {
            kr::ByteStream In(Bytes);
            MakeDocument(Which)->LoadFromStream(In, static_cast<uint16_t>(Version));
        } else {
            // A body below version 220 holds one-byte texts, which this
            // program never writes back: bodies are read from 220 on.
            kr::fuzz::ReadBodyThenCheck([Which] { return MakeDocument(Which); }, Bytes, std::max(Version, 220));
        }
    } catch (const EkrException&) {
        // The one clear error of a bad file.
    }
    return 0;
}
