/*
 * Turns program events into wave sounds or tones. The constructor settles the sound folder and
 * reads the images into memory; Play then asks the settings source afresh for each sound, drops
 * the kinds that are switched off and hands an image or a tone to the player. One shared pointer
 * names the engine in use, and an engine without a player answers while that pointer is null.
 */
#include "core/model/eventsounds.h"

#include "core/framework/karvell.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <atomic>

namespace {

// Not owned: an engine must stay alive while it is installed, since AudioEngine hands out a plain
// reference to it.
std::atomic<TKRAudioEngine*> InstalledAudioEngine{nullptr};

// The tone of each routine kind (the warnings have two, see
// PlayWarningBeeps).
int ToneOf(TkrSoundType Type)
{
    switch (Type) {
    case cstTC: return 294;
    case cstLO: return 440;
    case cstLI: return 587;
    case cstEmail: return 523;
    case cstrLO: return 370;
    // 0 means no single tone; Play then sounds the two warning beeps, as for autosave, refused
    // dates, alerts and errors.
    default: return 0;
    }
}

} // namespace

kr::TSoundSettings kr::CurrentSoundSettings()
{
    TSoundSettings S;
    S.DateWarning = Karvell->Options().DateWarning();
    return S;
}

TKRAudioEngine::TKRAudioEngine() = default;
TKRAudioEngine::~TKRAudioEngine() = default;

TKRAudioEngine::TKRAudioEngine(const QString& AudioFilesPath, TSoundPlayer& Player, TSettingsSource Settings)
    : FFolder(AudioFilesPath), FPlayer(&Player), FSettings(std::move(Settings))
{
    // The sound set is taken now; a later change counts from the next start.
    const QString Set = FSettings ? FSettings().SoundSet : QString();
    // The set's folder replaces the general one completely: a wave missing from it is not looked
    // for in the parent folder and stays unloaded.
    if (!Set.isEmpty() && QFileInfo(QDir(AudioFilesPath).filePath(Set)).isDir())
        FFolder = QDir(AudioFilesPath).filePath(Set);
    for (TkrSoundType Type : {cstAutoSave, cstTextInDate, cstTC, cstLO, cstLI, cstrLO, cstEmail, cstAlert, cstError})
        LoadSound(Type);
}

QString TKRAudioEngine::SoundFileName(TkrSoundType Type)
{
    static const char* const Names[SoundTypeCount] = {"tc.wav",    "lo.wav",    "li.wav", "autosave.wav", "textdate.wav",
                                                      "alert.wav", "error.wav", "eo.wav", "rlo.wav"};
    return Type < SoundTypeCount ? QString::fromLatin1(Names[Type]) : QString();
}

void TKRAudioEngine::LoadSound(TkrSoundType Type)
{
    FLoaded[Type] = false;
    FImages[Type].clear();
    QFile File(QDir(FFolder).filePath(SoundFileName(Type)));
    if (!File.exists() || File.size() > MaxSoundFileSize || !File.open(QIODevice::ReadOnly))
        return;
    QByteArray Image = File.readAll();
    // A short read leaves the slot unloaded, so that Play does not hand over a truncated wave.
    if (Image.size() != File.size())
        return;
    FImages[Type] = std::move(Image);
    FLoaded[Type] = true;
}

void TKRAudioEngine::Play(TkrSoundType Type)
{
    if (Type >= SoundTypeCount || !FPlayer)
        return;
    const kr::TSoundSettings S = FSettings ? FSettings() : kr::TSoundSettings();
    switch (Type) {
    case cstTC: case cstLO: case cstLI: case cstEmail: case cstrLO:
        if (!S.BeepTCLOLI)
            return;
        break;
    case cstAutoSave:
        if (!S.AutoSaveBeep)
            return;
        break;
    case cstTextInDate:
        if (S.DateWarning != dwBeep && S.DateWarning != dwBoth)
            return;
        break;
    // Alerts and errors have no switch of their own and go straight on to the sound system choice.
    default:
        break;
    }
    if (S.SoundSystemType == kr::SoundSystemSoundCard) {
        if (FLoaded[Type])
            FPlayer->PlayWave(FImages[Type]);
    } else if (S.SoundSystemType == kr::SoundSystemBeep) {
        if (const int Tone = ToneOf(Type))
            FPlayer->Beep(Tone, 50);
        else
            PlayWarningBeeps();
    }
}

void TKRAudioEngine::PlayWarningBeeps()
{
    if (!FPlayer)
        return;
    FPlayer->Beep(728, 100);
    FPlayer->Beep(584, 100);
}

TKRAudioEngine& AudioEngine()
{
    static TKRAudioEngine Silent;
    // The acquire pairs with the exchange in InstallAudioEngine: a thread that sees the new
    // pointer also sees the engine fully built.
    TKRAudioEngine* Engine = InstalledAudioEngine.load(std::memory_order_acquire);
    return Engine ? *Engine : Silent;
}

TKRAudioEngine* InstallAudioEngine(TKRAudioEngine* Engine)
{
    return InstalledAudioEngine.exchange(Engine, std::memory_order_acq_rel);
}
