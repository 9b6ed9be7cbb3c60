// The local settings reader: any bytes either fail to parse or load without
// a crash, and what a load leaves writes a file that reads back to the same
// file again.
#include "core/framework/kroptions.h"
#include "core/framework/krexceptions.h"
#include "core/framework/prompt.h"

#include <QtCore/QByteArray>
#include <QtCore/QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

class SilentPrompt final : public TPromptService
{
public:
    void ShowMessage(const QString&, TPromptKind) override {}
    TPromptAnswer Ask(const QString&, TPromptKind, const QList<TPromptAnswer>&, TPromptAnswer Default) override
    {
        return Default;
    }
};

// Folder keys make folders on disk; their reading is a plain text read,
// covered by the other keys of that kind.
void DropFolderKeys(TXmlNode Root)
{
    const QStringList Folders{QStringLiteral("DocsPath"), QStringLiteral("ExportedDocumentsPath"),
                              QStringLiteral("ProgramTemplatesPath"), QStringLiteral("BackupsPath"),
                              QStringLiteral("ImportPath")};
    for (const QString& Key : Folders)
        for (TXmlNode Child : Root.FindChildren(Key))
            Root.RemoveChild(Child);
}

QByteArray Saved(TkrOptions& O)
{
    TXmlDocument Doc;
    O.SaveSettings(Doc.CreateRoot("LocalSettings"));
    return Doc.SaveToBytes(TXmlDocument::Encoding::Windows1252);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static SilentPrompt Silent;
    static const bool Installed = (InstallPromptService(&Silent), true);
    (void)Installed;

    TXmlDocument Doc;
    if (!Doc.TryLoadFromBytes(QByteArray(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size))))
        return 0;
    DropFolderKeys(Doc.Root());
    TkrOptions O;
    try {
        O.LoadSettings(Doc.Root());
    } catch (const EkrXmlReadError&) {
        // No toolbar element: what was read before stays, and is checked.
    }
    const QByteArray Once = Saved(O);
    TkrOptions Again;
    TXmlDocument Read;
    QString Error;
    if (!Read.TryLoadFromBytes(Once, &Error)) {
        std::fprintf(stderr, "UNREADABLE (%s):\n%s\n", Error.toUtf8().constData(), Once.constData());
        std::abort();
    }
    Again.LoadSettings(Read.Root());
    const QByteArray Twice = Saved(Again);
    if (Twice != Once) {
        std::fprintf(stderr, "FIRST:\n%s\nSECOND:\n%s\n", Once.constData(), Twice.constData());
        std::abort();
    }
    return 0;
}
