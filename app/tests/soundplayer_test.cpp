// The program's own sounds: the nine wave files are whole PCM files of the
// engine's names, tones have their length, damaged wave images are refused,
// and the player stays silent, waiting for nothing, without an audio device.

#include "app/soundplayer.h"
#include "app/soundsynth.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>

#include <gtest/gtest.h>

TEST(Sounds, EventSoundsAreWholeWaveFiles)
{
    for (int t = 0; t < SoundTypeCount; ++t) {
        const std::optional<kr::TWaveData> Wave = kr::ReadWaveFile(kr::EventSoundFile(t));
        ASSERT_TRUE(Wave.has_value()) << t;
        EXPECT_EQ(Wave->Channels, 1);
        EXPECT_EQ(Wave->SampleRate, kr::SoundSampleRate);
        EXPECT_GT(Wave->Samples.size(), kr::SoundSampleRate / 50);
    }
    EXPECT_TRUE(kr::EventSoundFile(SoundTypeCount).isEmpty());
}

TEST(Sounds, TonesHaveTheirLength)
{
    EXPECT_EQ(kr::ToneSamples(440, 100).size(), 2 * (kr::SoundSampleRate * 100 / 1000));
    EXPECT_EQ(kr::ToneSamples(440, 0).size(), 0);
}

TEST(Sounds, DamagedWaveImagesAreRefused)
{
    const QByteArray Good = kr::WaveFile(kr::ToneSamples(294, 20));
    QByteArray Short = Good.left(30);
    QByteArray Long = Good;
    Long[40] = char(0xFF); // the data chunk claims more than there is
    Long[41] = char(0xFF);
    QByteArray Compressed = Good;
    Compressed[20] = 3;
    for (const QByteArray& Bad : {QByteArray(), QByteArray("RIFF"), Short, Long, Compressed})
        EXPECT_FALSE(kr::ReadWaveFile(Bad).has_value());
    EXPECT_TRUE(kr::ReadWaveFile(Good).has_value());
}

TEST(Sounds, PlayerWithoutADeviceIsSilent)
{
    TQtSoundPlayer Player;
    if (Player.HasDevice())
        GTEST_SKIP() << "an audio device is present";
    // A tone is waited for in an event loop of its own; with nothing to
    // play on, no loop runs, so an event already queued stays queued.
    bool LoopRan = false;
    QTimer::singleShot(0, [&LoopRan] { LoopRan = true; });
    Player.Beep(440, 2000);
    Player.PlayWave(kr::EventSoundFile(0));
    EXPECT_FALSE(LoopRan);
    QCoreApplication::processEvents();
    EXPECT_TRUE(LoopRan);
}
