// Audible feedback: a short sound when a routine item is counted by
// keyboard, when the file is autosaved, when a date entry is refused or
// questioned, and for alerts and errors.
//
// The engine decides what sounds: it gates each kind by the local settings
// and plays either the kind's wave image (read once from the sound folder
// when the engine is made) or the kind's tone. How a wave or a tone reaches
// the speakers is the player's business: the application installs one over
// its audio device (silent without one), tests a recording one.
#pragma once

#include "core/framework/kroptions.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <array>
#include <cstdint>
#include <functional>

enum TkrSoundType : uint8_t {
    cstTC = 0,
    cstLO = 1,
    cstLI = 2,
    cstAutoSave = 3,
    cstTextInDate = 4,
    cstAlert = 5,
    cstError = 6,
    cstEmail = 7,
    cstrLO = 8,
};
inline constexpr int SoundTypeCount = 9;

// Plays what the engine hands it.
class TSoundPlayer
{
public:
    virtual ~TSoundPlayer() = default;
    // Starts the whole content of a wave file and returns at once; the
    // image stays alive while the engine lives.
    virtual void PlayWave(const QByteArray& Image) = 0;
    // A tone; returns when it has ended.
    virtual void Beep(int Frequency, int Milliseconds) = 0;
};

namespace kr {

// The ordinals of the local setting that chooses sound files or tones.
inline constexpr uint8_t SoundSystemSoundCard = 0;
inline constexpr uint8_t SoundSystemBeep = 1;

// What the engine reads of the local settings at each sound.
struct TSoundSettings
{
    bool BeepTCLOLI = true;
    bool AutoSaveBeep = false;
    TDateWarning DateWarning = dwMessage;
    // SoundSystemSoundCard, SoundSystemBeep; any other value is silence.
    uint8_t SoundSystemType = SoundSystemSoundCard;
    QString SoundSet = QStringLiteral("Default");
};

// The settings as the local options hold them now (what they do not hold
// yet keeps its default).
TSoundSettings CurrentSoundSettings();

} // namespace kr

class TKRAudioEngine
{
public:
    using TSettingsSource = std::function<kr::TSoundSettings()>;

    // A silent engine: no sounds and no player.
    TKRAudioEngine();
    // Loads the nine sounds from AudioFilesPath, or from its sub-folder
    // named after the sound set when that exists. Player is not owned.
    TKRAudioEngine(const QString& AudioFilesPath, TSoundPlayer& Player,
                   TSettingsSource Settings = kr::CurrentSoundSettings);
    virtual ~TKRAudioEngine();
    TKRAudioEngine(const TKRAudioEngine&) = delete;
    TKRAudioEngine& operator=(const TKRAudioEngine&) = delete;

    // The file of each sound type ("tc.wav" …).
    static QString SoundFileName(TkrSoundType Type);
    // Files above this size are not loaded (they stay silent).
    static constexpr int64_t MaxSoundFileSize = 16 * 1024 * 1024;

    // The folder the sounds were taken from, and what was loaded.
    const QString& SoundFolder() const { return FFolder; }
    bool Loaded(TkrSoundType Type) const { return FLoaded[Type]; }
    const QByteArray& Image(TkrSoundType Type) const { return FImages[Type]; }

    // Plays the sound when the settings allow it. Every call of the program
    // comes through Play, so that a test can listen there.
    virtual void Play(TkrSoundType Type);
    void PlayTC() { Play(cstTC); }
    void PlayLO() { Play(cstLO); }
    void PlayLI() { Play(cstLI); }
    void PlayAutoSave() { Play(cstAutoSave); }
    void PlayTextInDate() { Play(cstTextInDate); }
    void PlayAlert() { Play(cstAlert); }
    void PlayError() { Play(cstError); }
    void PlayEmail() { Play(cstEmail); }
    void PlayrLO() { Play(cstrLO); }
    // 728 Hz then 584 Hz, 100 ms each.
    void PlayWarningBeeps();

private:
    void LoadSound(TkrSoundType Type);

    QString FFolder;
    TSoundPlayer* FPlayer = nullptr;
    TSettingsSource FSettings;
    std::array<QByteArray, SoundTypeCount> FImages;
    std::array<bool, SoundTypeCount> FLoaded{};
};

// The program's one engine, made by the hub when the main window is first
// shown; until then a silent one answers.
TKRAudioEngine& AudioEngine();
// Installs the engine (not owned) and returns the one it replaces; nullptr
// restores the silent engine.
TKRAudioEngine* InstallAudioEngine(TKRAudioEngine* Engine);
