/*
 * Feeds wave images and generated tones through one path, Start, to a single audio sink that reads
 * from a buffer the player owns. A wave plays on after its call returns, while a tone keeps its
 * caller in a local event loop. The engine and its player are function statics, built on the first
 * call.
 */
#include "app/soundplayer.h"

#include "core/framework/appnames.h"

#include "app/soundsynth.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtMultimedia/QAudioDevice>
#include <QtMultimedia/QAudioFormat>
#include <QtMultimedia/QAudioSink>
#include <QtMultimedia/QMediaDevices>

TQtSoundPlayer::TQtSoundPlayer(QObject* Parent) : QObject(Parent)
{
    FHasDevice = !QMediaDevices::defaultAudioOutput().isNull();
}

TQtSoundPlayer::~TQtSoundPlayer()
{
    // Members are destroyed in reverse order, the buffer before the sink, so reading must end
    // here.
    if (FSink)
        FSink->stop();
}

bool TQtSoundPlayer::Start(const QByteArray& Samples, int Channels, int SampleRate, int BitsPerSample)
{
    if (!FHasDevice || Samples.isEmpty())
        return false;
    QAudioFormat Format;
    Format.setChannelCount(Channels);
    Format.setSampleRate(SampleRate);
    Format.setSampleFormat(BitsPerSample == 8    ? QAudioFormat::UInt8
                           : BitsPerSample == 32 ? QAudioFormat::Int32
                                                 : QAudioFormat::Int16);
    // Asked for again, as the default output may have changed since construction.
    const QAudioDevice Device = QMediaDevices::defaultAudioOutput();
    if (Device.isNull() || !Device.isFormatSupported(Format))
        return false;
    // The old sink reads from FBuffer, so it stops before the bytes are replaced.
    if (FSink)
        FSink->stop();
    FBuffer.close();
    // Kept in a member because playback outlasts this call.
    FData = Samples;
    FBuffer.setBuffer(&FData);
    FBuffer.open(QIODevice::ReadOnly);
    FSink = std::make_unique<QAudioSink>(Device, Format);
    FSink->start(&FBuffer);
    return FSink->error() == QAudio::NoError;
}

void TQtSoundPlayer::PlayWave(const QByteArray& Image)
{
    if (const std::optional<kr::TWaveData> Wave = kr::ReadWaveFile(Image))
        Start(Wave->Samples, Wave->Channels, Wave->SampleRate, Wave->BitsPerSample);
}

void TQtSoundPlayer::Beep(int Frequency, int Milliseconds)
{
    if (!Start(kr::ToneSamples(Frequency, Milliseconds), 1, kr::SoundSampleRate, 16))
        return;
    // The tone's own length, and a little for the device to drain.
    QEventLoop Loop;
    // A 200 ms tone waits 230 ms.
    QTimer::singleShot(Milliseconds + 30, &Loop, &QEventLoop::quit);
    Loop.exec(QEventLoop::ExcludeUserInputEvents);
}

QString AudioFilesPath()
{
    return kr::AudioFilesPath();
}

void InitialiseAudioEngine()
{
    // Made once; both live until the program ends, as sounds may still be
    // playing.
    static TQtSoundPlayer Player;
    // Declared after Player, so destroyed before it.
    static TKRAudioEngine Engine(QDir::cleanPath(AudioFilesPath()), Player);
    if (&AudioEngine() != &Engine)
        InstallAudioEngine(&Engine);
}
