// The command line is the first outside input the program reads.
#include "app/edition.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const QString Text = QString::fromUtf8(reinterpret_cast<const char*>(Data),
                                           static_cast<qsizetype>(Size));
    const QStringList Arguments = Text.split(QLatin1Char('\0'));
    const TEdition Edition = EditionFromArguments(Arguments);
    (void)EditionTitle(Edition);
    return 0;
}
