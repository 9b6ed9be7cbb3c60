/*
 * Makes short sine tones as raw samples, wraps samples in a minimal PCM wave file and reads such
 * files back. EventSoundFile drives the making half: it picks notes by sound type, joins the
 * output of ToneSamples for each and passes the result once to WaveFile. ReadWaveFile stands apart
 * and takes a whole file image, including ones with other chunks or formats than WaveFile writes.
 * Nothing here keeps state between calls.
 */
#include "app/soundsynth.h"

#include <QtCore/QtEndian>

#include <cmath>
#include <numbers>
#include <vector>

namespace kr {

// Each sample is the sine times Volume times an envelope that rises from 0 and falls back to 0. A
// Volume from 0 to 1 keeps the result within int16_t; 0.4 peaks at 13107.
QByteArray ToneSamples(int Frequency, int Milliseconds, double Volume)
{
    // A negative length counts as zero and gives an empty array. 60 ms gives 60 * 22050 / 1000 =
    // 1323 samples.
    const int Count = std::max(0, Milliseconds) * SoundSampleRate / 1000;
    // A quarter of the tone at most, so the two fades never overlap. 1323 samples would allow 330,
    // so the 110 samples of 5 ms win.
    const int Fade = std::min(Count / 4, SoundSampleRate / 200); // 5 ms
    QByteArray Samples(qsizetype(Count) * 2, Qt::Uninitialized);
    for (int i = 0; i < Count; ++i) {
        double Envelope = 1.0;
        // Below four samples Fade is 0, and the test on it keeps the divisions away.
        if (Fade > 0 && i < Fade)
            Envelope = double(i) / Fade;
        else if (Fade > 0 && i >= Count - Fade)
            Envelope = double(Count - 1 - i) / Fade;
        const double X = std::sin(2 * std::numbers::pi * Frequency * i / SoundSampleRate) * Volume * Envelope;
        qToLittleEndian<int16_t>(int16_t(std::lround(X * 32767)), Samples.data() + 2 * i);
    }
    return Samples;
}

QByteArray WaveFile(const QByteArray& Samples, int SampleRate)
{
    QByteArray W;
    const auto U32 = [&W](uint32_t V) {
        char B[4];
        qToLittleEndian(V, B);
        W.append(B, 4);
    };
    const auto U16 = [&W](uint16_t V) {
        char B[2];
        qToLittleEndian(V, B);
        W.append(B, 2);
    };
    W.append("RIFF");
    // The RIFF size leaves out its own eight bytes: 4 for WAVE, 24 for the format chunk and 8 for
    // the data header make 36.
    U32(uint32_t(36 + Samples.size()));
    W.append("WAVEfmt ");
    U32(16);
    U16(1); // PCM
    U16(1); // mono
    U32(uint32_t(SampleRate));
    // Bytes per second: two for each mono sample, so 44100 at 22050 Hz.
    U32(uint32_t(SampleRate * 2));
    U16(2);
    U16(16);
    W.append("data");
    U32(uint32_t(Samples.size()));
    W.append(Samples);
    return W;
}

// Walks the chunks from offset 12 and returns at the first data chunk, so later chunks are not
// looked at. The size in the RIFF header is not compared with the image.
std::optional<TWaveData> ReadWaveFile(const QByteArray& Image)
{
    if (Image.size() < 12 || !Image.startsWith("RIFF") || Image.mid(8, 4) != "WAVE")
        return std::nullopt;
    TWaveData Wave;
    bool HaveFormat = false;
    qsizetype Pos = 12;
    while (Pos + 8 <= Image.size()) {
        const QByteArray Id = Image.mid(Pos, 4);
        const uint32_t Size = qFromLittleEndian<uint32_t>(Image.constData() + Pos + 4);
        Pos += 8;
        // Checked before Body is read, so a chunk that claims more than the image holds ends the
        // reading.
        if (Size > uint32_t(Image.size() - Pos))
            return std::nullopt;
        const char* Body = Image.constData() + Pos;
        if (Id == "fmt ") {
            if (Size < 16 || qFromLittleEndian<uint16_t>(Body) != 1)
                return std::nullopt;
            Wave.Channels = qFromLittleEndian<uint16_t>(Body + 2);
            // A rate too large for int turns negative here and fails the lower limit below.
            Wave.SampleRate = int(qFromLittleEndian<uint32_t>(Body + 4));
            Wave.BitsPerSample = qFromLittleEndian<uint16_t>(Body + 14);
            if (Wave.Channels < 1 || Wave.Channels > 8 || Wave.SampleRate < 1000 || Wave.SampleRate > 384000 ||
                (Wave.BitsPerSample != 8 && Wave.BitsPerSample != 16 && Wave.BitsPerSample != 32))
                return std::nullopt;
            HaveFormat = true;
        } else if (Id == "data") {
            // Samples mean nothing without their format, so the format chunk has to come first.
            if (!HaveFormat)
                return std::nullopt;
            Wave.Samples = Image.mid(Pos, Size);
            return Wave;
        }
        // Chunks start at even offsets: one of 5 bytes is followed by a pad byte and moves Pos by
        // 6.
        Pos += Size + (Size & 1);
    }
    return std::nullopt;
}

QByteArray EventSoundFile(int SoundType)
{
    // Short figures of our own: the routine counts one blip each at their
    // beep's pitch, the autosave and date warnings two notes, the alert a
    // rising pair, the error a falling one.
    struct TNote
    {
        int Frequency, Milliseconds;
    };
    std::vector<TNote> Notes;
    switch (SoundType) {
    case 0: Notes = {{294, 60}}; break;             // telephone call
    case 1: Notes = {{440, 60}}; break;             // letter out
    case 2: Notes = {{587, 60}}; break;             // letter in
    case 3: Notes = {{660, 80}, {880, 80}}; break;  // autosave
    case 4: Notes = {{728, 90}, {584, 90}}; break;  // date warning
    case 5: Notes = {{523, 90}, {784, 120}}; break; // alert
    case 6: Notes = {{392, 120}, {262, 160}}; break; // error
    case 7: Notes = {{523, 60}}; break;             // e-mail out
    case 8: Notes = {{370, 60}}; break;             // routine letter out
    // An unknown type gives an empty array, not a wave file without samples.
    default: return QByteArray();
    }
    QByteArray Samples;
    // Each note starts and ends at zero, so notes join without a jump. Autosave has 2 * 1764
    // samples, 7056 bytes, and becomes a file of 7100 with the 44-byte header.
    for (const TNote& N : Notes)
        Samples += ToneSamples(N.Frequency, N.Milliseconds);
    return WaveFile(Samples);
}

} // namespace kr
