// The whole case-file reader over outside bytes: the header, the inflate of
// the body, and the compact and older tagged bodies. Any input must end in
// a loaded document or a refusal with its message, never a crash, a hang or
// an allocation beyond the inflate cap; a document that loads must save and
// load again.
//
// Seeds: a small and a larger file written by the program (the large-bill
// command writes one), truncated and bit-flipped copies of them.
#include "app/dataclasses.h"
#include "core/casefile/file.h"
#include "core/casefile/fileformat.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/framework/prompt.h"

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>

#include <cstdint>
#include <cstdlib>

namespace {

// Answers every question with No and keeps no messages.
class CaseFileFuzzPrompt final : public TPromptService
{
public:
    void ShowMessage(const QString&, TPromptKind) override {}
    TPromptAnswer Ask(const QString&, TPromptKind, const QList<TPromptAnswer>&, TPromptAnswer Default) override
    {
        return Default;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static int Argc = 1;
    static char Name[] = "fuzz_casefile";
    static char* Argv[] = {Name, nullptr};
    static QCoreApplication App(Argc, Argv);
    static const bool Registered = [] {
        RegisterDataClasses();
        InstallPromptService(new CaseFileFuzzPrompt);
        return true;
    }();
    (void)Registered;

    const QByteArray Bytes(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
    TFile File;
    File.SetFilename(QStringLiteral("/nonexistent/fuzz.krxd"));
    if (!File.LoadFromBytes(Bytes, false, false))
        return 0;
    // What loaded writes out and reads back.
    kr::ByteStream Header;
    File.WriteFileHeader(Header, QStringLiteral("Fuzz"), File.Filename(), kr::CurrentDataVersion);
    kr::ByteStream Body;
    File.SaveCompactFileFormat(Body, kr::CurrentDataVersion, QStringLiteral("Fuzz"));
    const QByteArray Saved = Header.Data() + kr::DeflateRaw(Body.Data());
    TFile Again;
    Again.SetFilename(File.Filename());
    if (!Again.LoadFromBytes(Saved, true, true))
        std::abort();
    return 0;
}
