// Writes the program's nine event sounds into the folder given, under the
// names the engine loads ("tc.wav" …). Run at build time.

#include "app/soundsynth.h"
#include "core/model/eventsounds.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QString Folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(Folder))
        return 1;
    for (int t = 0; t < SoundTypeCount; ++t) {
        QFile F(QDir(Folder).filePath(TKRAudioEngine::SoundFileName(TkrSoundType(t))));
        if (!F.open(QIODevice::WriteOnly) || F.write(kr::EventSoundFile(t)) < 0)
            return 1;
    }
    return 0;
}
