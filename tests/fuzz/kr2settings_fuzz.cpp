// The version-2 settings reader over arbitrary bytes: it must never crash,
// hang or read outside what it was given; importing the file applies its
// values to the options whatever they are.

#include "core/casefile/kr2settings.h"
#include "core/framework/kroptions.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <cstddef>
#include <cstdint>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const QByteArrayView Bytes(reinterpret_cast<const char*>(Data), qsizetype(Size));
    const kr::TIniFile Ini(Bytes);
    const TKR2Settings S = ReadKR2Settings(Ini);
    (void)kr::KR2ProfileNames(Ini);
    (void)kr::KR2DefaultProfile(Ini, 3);

    // The import reads a file: one per process, rewritten for each input
    // and removed at the end.
    static const QString Path =
        QDir::tempPath() + QStringLiteral("/fuzz_kr2settings_%1.ini").arg(static_cast<qint64>(::getpid()));
    static const struct Kr2SettingsFuzzCleanUp
    {
        ~Kr2SettingsFuzzCleanUp() { QFile::remove(Path); }
    } CleanUp;
    {
        QFile Out(Path);
        if (!Out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
            return 0;
        Out.write(Bytes.data(), Bytes.size());
    }
    TkrOptions Options;
    (void)ImportKR2Settings(Options, Path);
    return S.AutosaveTime == 123456789 ? 1 : 0;
}
