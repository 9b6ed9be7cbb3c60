// A sound file named in the settings is outside input: any bytes give
// nothing or a plain PCM wave whose samples lie inside the file, and a
// 16-bit mono wave read back from what it writes holds the same samples.
#include "app/soundsynth.h"

#include <QtCore/QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const QByteArray Image(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
    const std::optional<kr::TWaveData> Wave = kr::ReadWaveFile(Image);
    if (!Wave)
        return 0;
    if (Wave->Samples.size() > Image.size())
        std::abort();
    if (Wave->Channels == 1 && Wave->BitsPerSample == 16 && Wave->Samples.size() % 2 == 0) {
        const std::optional<kr::TWaveData> Again = kr::ReadWaveFile(kr::WaveFile(Wave->Samples, Wave->SampleRate));
        if (!Again || Again->Samples != Wave->Samples)
            std::abort();
    }
    return 0;
}
