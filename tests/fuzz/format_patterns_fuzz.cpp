// The format patterns of templates come from files the user may edit: any
// pattern formats any amount, number or time without a crash or a hang.
//
// Bytes 0-7: the amount (ten-thousandths), 8-11: the whole number and the
// minutes, 12: the padding; the rest is the pattern (UTF-8).
#include "core/framework/currency.h"
#include "core/framework/formatpatterns.h"

#include <QtCore/QString>

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    if (Size < 13)
        return 0;
    int64_t Raw = 0;
    int32_t Number = 0;
    std::memcpy(&Raw, Data, sizeof Raw);
    std::memcpy(&Number, Data + 8, sizeof Number);
    const int Pad = Data[12] % 16;
    const QString Pattern =
        QString::fromUtf8(reinterpret_cast<const char*>(Data) + 13, static_cast<qsizetype>(Size - 13));
    const Currency Amount = Currency::FromRaw(Raw);
    (void)FormatMoneyPattern(Amount, Pattern, Pad);
    (void)FormatNumberPattern(Amount, Pattern);
    (void)FormatIntegerPattern(Number, Pattern);
    (void)FormatMinutesPattern(Number, Pattern);
    (void)ToRoman(Number, Pad % 2 == 0);
    (void)NumberToLetters(Number, Pad % 2 == 0);
    (void)NumberToLetters52(Number, Pad % 2 == 0);
    (void)NumberToWords(Number, Pad % 2 == 0);
    return 0;
}
