// Typed money and numbers are outside input: any text either reads as an
// amount or is refused (and then reads as nothing), an amount read writes
// back as text that reads again, and the number pickers never fail.
//
// The first byte chooses which run of digits ExtractNthNumber asks for.
#include "core/framework/moneyhelpers.h"
#include "core/framework/texthelpers.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    if (Size == 0)
        return 0;
    const int N = Data[0] % 8;
    const QString Text =
        QString::fromUtf8(reinterpret_cast<const char*>(Data) + 1, static_cast<qsizetype>(Size - 1));

    Currency Amount;
    const bool Read = TryStrToMoney(Text, Amount);
    const Currency Plain = StrToMoney(Text);
    if (Read ? !(Plain == Amount) : !(Plain == Currency()))
        std::abort();
    if (Read) {
        Currency Again;
        if (!TryStrToMoney(CleanMoneyText(Text), Again) || !(Again == Amount))
            std::abort(); // cleaning is done once and for all
    }
    (void)StripCurrencyText(Text);
    (void)FirstMoneyInText(Text);
    (void)IsNumberStr(Text);
    (void)ExtractNthNumber(Text, N, true);
    (void)ExtractNthNumber(Text, N, false);
    QString Before, After;
    (void)SplitTrailingNumber(Text, Before, After);
    QString Digits = Text;
    (void)SplitTrailingDigits(Digits);
    return 0;
}
