// The program's own sounds: tones as 16-bit mono samples, wave files made
// of them, and the reading of a wave file's PCM format and samples.
#pragma once

#include <QtCore/QByteArray>

#include <cstdint>
#include <optional>

namespace kr {

inline constexpr int SoundSampleRate = 22050;

// A sine tone of the frequency and length, faded in and out so that it
// does not click; signed 16-bit little-endian mono samples.
QByteArray ToneSamples(int Frequency, int Milliseconds, double Volume = 0.4);
// The samples as a complete wave file (16-bit mono PCM).
QByteArray WaveFile(const QByteArray& Samples, int SampleRate = SoundSampleRate);

// What a PCM wave file holds.
struct TWaveData
{
    int Channels = 1;
    int SampleRate = SoundSampleRate;
    int BitsPerSample = 16;
    QByteArray Samples;
};
// Nothing for anything but a whole, plain PCM wave file (8, 16 or 32 bits).
std::optional<TWaveData> ReadWaveFile(const QByteArray& Image);

// The nine event sounds, by the engine's sound type.
QByteArray EventSoundFile(int SoundType);

} // namespace kr
