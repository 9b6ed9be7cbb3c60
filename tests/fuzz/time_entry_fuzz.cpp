// Typed time is the commonest text a user enters: any text must give a value
// or a refusal, never a wrapped count.
#include "core/framework/prompt.h"
#include "core/framework/timeentry.h"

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static TFuzzSilentPrompt Silent;
    InstallPromptService(&Silent);
    if (Size < 2)
        return 0;
    const int32_t Rule = Data[0] % 12;
    const int32_t Unit = Data[1] % 8;
    const QString Text = QString::fromUtf8(reinterpret_cast<const char*>(Data + 2),
                                           static_cast<qsizetype>(Size - 2));
    int32_t Value = 0;
    if (TryStrToUnits(Text, Rule, Unit, true, Value) && Value < 0)
        __builtin_trap(); // typed time holds no sign
    (void)MinutesToHMM(Value);
    (void)MinutesToWords(Value);
    return 0;
}
