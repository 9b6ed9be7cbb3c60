// The messages of one export run, said once each when the run ends.
//
// A run writes many documents, each perhaps as several file types, and a
// message that each of them gives (a document with nothing to write, a
// viewer that cannot be started) would otherwise be said again and again.
// While the run lasts this object stands in for the prompt service: its
// messages are gathered, a text said again is kept once, and the files that
// no viewer could open are named together, with their folder, in one
// message. Questions are still asked at once.
#pragma once

#include "core/framework/prompt.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <utility>

class TExportRunMessages final : public TPromptService
{
public:
    // Gathers from now until Finish (or the end of the object's life).
    TExportRunMessages();
    ~TExportRunMessages() override;
    TExportRunMessages(const TExportRunMessages&) = delete;
    TExportRunMessages& operator=(const TExportRunMessages&) = delete;

    // The run gathering now: the installed prompt service when it is one,
    // else null.
    static TExportRunMessages* Gathering();

    // A file the run wrote that no viewer could open, and why ("no program
    // is set up on this computer to open RTF files").
    void NotOpened(const QString& FileName, const QString& Why);

    // Gives the prompt service back and shows what was gathered: each
    // message once, in the order they first came, then the files not
    // opened. Once only.
    void Finish();

    // The message naming the files that were written but not opened (each
    // a file and why), with where they are.
    static QString NotOpenedText(const QList<std::pair<QString, QString>>& Files);

    void ShowMessage(const QString& Text, TPromptKind Kind) override;
    TPromptAnswer Ask(const QString& Text, TPromptKind Kind, const QList<TPromptAnswer>& Buttons,
                      TPromptAnswer Default) override;

private:
    TPromptService* FPrevious = nullptr;
    bool FFinished = false;
    QList<std::pair<QString, TPromptKind>> FMessages;
    QList<std::pair<QString, QString>> FNotOpened;
};
