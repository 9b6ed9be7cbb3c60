// Event sounds through a recording player: which kinds sound under which
// settings, the tones of the beeps, and where the wave images come from.

#include "core/model/eventsounds.h"
#include "tests/support/testkarvell.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The engine runs against a real temporary folder and a player that logs each call as text instead
// of sounding it. The fixture fills the folder with files whose content is their own name, so the
// log shows which file was played. Tests that change Settings do so before they build an engine,
// then compare the log or its length.
class TRecordingPlayer final : public TSoundPlayer
{
public:
    QStringList Played;
    void PlayWave(const QByteArray& Image) override { Played << QStringLiteral("wave ") + QString::fromLatin1(Image); }
    void Beep(int Frequency, int Milliseconds) override
    {
        Played << QStringLiteral("beep %1/%2").arg(Frequency).arg(Milliseconds);
    }
};

void WriteFile(const QString& Path, const QByteArray& Content)
{
    QFile F(Path);
    // A failed open ends only this function; the calling test goes on. F closes on return, so the
    // content is written before an engine is built.
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    F.write(Content);
}

class EventSounds : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each file holds its own name, so that the wave played shows.
        for (int t = 0; t < SoundTypeCount; ++t) {
            const QString Name = TKRAudioEngine::SoundFileName(TkrSoundType(t));
            if (Name != QLatin1String("eo.wav")) // one sound without a file
                WriteFile(Dir.filePath(Name), Name.toLatin1());
        }
    }
    // The callback captures the fixture, so an engine must not outlive the test.
    TKRAudioEngine Engine() { return TKRAudioEngine(Dir.path(), Player, [this] { return Settings; }); }

    QTemporaryDir Dir;
    TRecordingPlayer Player;
    kr::TSoundSettings Settings;
};

QStringList PlayAll(TKRAudioEngine& E, TRecordingPlayer& P)
{
    P.Played.clear();
    E.PlayTC();
    E.PlayLO();
    E.PlayLI();
    E.PlayEmail();
    E.PlayrLO();
    E.PlayAutoSave();
    E.PlayTextInDate();
    E.PlayAlert();
    E.PlayError();
    return P.Played;
}

} // namespace

TEST_F(EventSounds, WavesFromTheSoundFolder)
{
    // The sound system and BeepTCLOLI keep their defaults, so the eight waves also rely on those:
    // sound card, routine sounds on. PlayEmail has no file and logs nothing.
    Settings.AutoSaveBeep = true;
    Settings.DateWarning = dwBoth;
    TKRAudioEngine E = Engine();
    EXPECT_EQ(E.SoundFolder(), Dir.path()); // no folder "Default": the sound folder itself
    EXPECT_FALSE(E.Loaded(cstEmail));
    EXPECT_EQ(PlayAll(E, Player),
              (QStringList{"wave tc.wav", "wave lo.wav", "wave li.wav", "wave rlo.wav", "wave autosave.wav",
                           "wave textdate.wav", "wave alert.wav", "wave error.wav"}));
}

TEST_F(EventSounds, SoundSetFolderWhenItExists)
{
    ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("Chimes")));
    // The set has no tc.wav, though the parent folder does: PlayTC must stay silent and not fall
    // back to it.
    WriteFile(Dir.filePath(QStringLiteral("Chimes/alert.wav")), "chime");
    Settings.SoundSet = QStringLiteral("Chimes");
    TKRAudioEngine E = Engine();
    EXPECT_TRUE(E.Loaded(cstAlert));
    EXPECT_FALSE(E.Loaded(cstTC));
    Player.Played.clear();
    E.PlayAlert();
    E.PlayTC();
    EXPECT_EQ(Player.Played, QStringList{"wave chime"});
}

TEST_F(EventSounds, BeepTones)
{
    Settings.SoundSystemType = kr::SoundSystemBeep;
    Settings.AutoSaveBeep = true;
    Settings.DateWarning = dwBeep;
    TKRAudioEngine E = Engine();
    const QString Warning1 = "beep 728/100", Warning2 = "beep 584/100";
    // The first five calls give one tone each and the last four a pair: 5 + 4 * 2 = 13 entries.
    EXPECT_EQ(PlayAll(E, Player), (QStringList{"beep 294/50", "beep 440/50", "beep 587/50", "beep 523/50",
                                               "beep 370/50", Warning1, Warning2, Warning1, Warning2, Warning1,
                                               Warning2, Warning1, Warning2}));
}

TEST_F(EventSounds, GatesOfTheSettings)
{
    struct Case
    {
        const char* Name;
        uint8_t System;
        bool BeepTCLOLI, AutoSaveBeep;
        TDateWarning Warning;
        // Counts player calls, not kinds: a warning is one wave but two beeps. With routine sounds
        // off, alert and error remain, so 2 on cards and 4 as beeps; autosave adds two beeps for
        // 6. With routine sounds on cards, four waves (email has no file) plus alert and error
        // make 6.
        int Sounds; // of the nine played in turn
    };
    const Case Cases[] = {
        {"routine off, cards", kr::SoundSystemSoundCard, false, false, dwMessage, 2},
        {"routine off, beeps", kr::SoundSystemBeep, false, false, dwMessage, 4},
        {"autosave on, beeps", kr::SoundSystemBeep, false, true, dwMessage, 6},
        {"date message only", kr::SoundSystemSoundCard, true, false, dwMessage, 6},
        {"other system", 7, true, true, dwBoth, 0},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Settings.SoundSystemType = C.System;
        Settings.BeepTCLOLI = C.BeepTCLOLI;
        Settings.AutoSaveBeep = C.AutoSaveBeep;
        Settings.DateWarning = C.Warning;
        TKRAudioEngine E = Engine();
        EXPECT_EQ(PlayAll(E, Player).size(), C.Sounds);
    }
}

TEST_F(EventSounds, LiveSettingsByDefault)
{
    TTestKarvell App;
    App.Options().SetDateWarning(dwBeep);
    EXPECT_EQ(kr::CurrentSoundSettings().DateWarning, dwBeep);
    EXPECT_TRUE(kr::CurrentSoundSettings().BeepTCLOLI);
}
