// The event sounds' player over the machine's audio output: wave images and
// synthesised tones through Qt Multimedia. With no audio device it is
// silent.
#pragma once

#include "core/model/eventsounds.h"

#include <QtCore/QBuffer>
#include <QtCore/QObject>

#include <memory>

class QAudioSink;

class TQtSoundPlayer final : public QObject, public TSoundPlayer
{
public:
    explicit TQtSoundPlayer(QObject* Parent = nullptr);
    ~TQtSoundPlayer() override;

    bool HasDevice() const { return FHasDevice; }
    // Starts the wave (a new one cuts the one playing short).
    void PlayWave(const QByteArray& Image) override;
    // Plays the tone and returns when it has ended.
    void Beep(int Frequency, int Milliseconds) override;

private:
    // False when there is nothing to play on.
    bool Start(const QByteArray& Samples, int Channels, int SampleRate, int BitsPerSample);

    bool FHasDevice = false;
    std::unique_ptr<QAudioSink> FSink;
    QByteArray FData;
    QBuffer FBuffer;
};

// Makes the program's one audio engine over this player, with the sounds
// from the installed data folder, when none exists yet; the hub calls it
// when the main window is first shown.
void InitialiseAudioEngine();
// The folder of the installed sounds ("Audio Files" in the data folder).
QString AudioFilesPath();
