// The version-2 settings reader over arbitrary bytes: it must never crash,
// hang or read outside what it was given.

#include "core/casefile/kr2settings.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const kr::TIniFile Ini(QByteArrayView(reinterpret_cast<const char*>(Data), qsizetype(Size)));
    const TKR2Settings S = ReadKR2Settings(Ini);
    (void)kr::KR2ProfileNames(Ini);
    (void)kr::KR2DefaultProfile(Ini, 3);
    return S.AutosaveTime == 123456789 ? 1 : 0;
}
