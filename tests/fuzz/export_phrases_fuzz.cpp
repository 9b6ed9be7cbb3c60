// The export phrases file: any bytes either fail to parse or load without a
// crash, and what a load leaves writes a file that reads back to the same
// file again.
#include "core/framework/krxml.h"
#include "core/framework/prompt.h"
#include "export/options/exportoptionsphrases.h"

#include <QtCore/QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

class SilentPhrasesPrompt final : public TPromptService
{
public:
    void ShowMessage(const QString&, TPromptKind) override {}
    TPromptAnswer Ask(const QString&, TPromptKind, const QList<TPromptAnswer>&, TPromptAnswer Default) override
    {
        return Default;
    }
};

// Loads the root into a fresh application container and gives what it
// writes.
QByteArray LoadedThenSaved(TXmlNode Root)
{
    TExportOptions Options;
    TExportOptions* Previous = kr::InstallExportOptions(&Options);
    Options.LoadSettings(Root);
    TXmlDocument Doc;
    Options.SaveSettings(Doc.CreateRoot("ExportPhrases"));
    kr::InstallExportOptions(Previous);
    return Doc.SaveToBytes(TXmlDocument::Encoding::Windows1252);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static SilentPhrasesPrompt Silent;
    static const bool Installed = (InstallPromptService(&Silent), true);
    (void)Installed;

    TXmlDocument Doc;
    if (!Doc.TryLoadFromBytes(QByteArray(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size))))
        return 0;
    const QByteArray Once = LoadedThenSaved(Doc.Root());
    TXmlDocument Read;
    QString Error;
    if (!Read.TryLoadFromBytes(Once, &Error)) {
        std::fprintf(stderr, "UNREADABLE (%s):\n%s\n", Error.toUtf8().constData(), Once.constData());
        std::abort();
    }
    const QByteArray Twice = LoadedThenSaved(Read.Root());
    if (Twice != Once) {
        std::fprintf(stderr, "FIRST:\n%s\nSECOND:\n%s\n", Once.constData(), Twice.constData());
        std::abort();
    }
    return 0;
}
