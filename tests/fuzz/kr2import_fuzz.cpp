// Opening version-2 files over outside bytes: the reader of the records and
// their conversion into a scratch document. The first byte picks the stream
// version (116 to 153) of the header put before the rest. Any input must end
// in a loaded document or a refusal with its message, never a crash, a hang
// or an allocation beyond what the bytes hold.
//
// Seeds: files written from the record tables by the tests' writer, cut
// and bit-flipped copies of them.
#include "core/casefile/file.h"
#include "core/casefile/tests/kr2writer.h"
#include "core/framework/prompt.h"
#include "export/billmodel/billmodelclasses.h"
#include "legalaid/legalaidclasses.h"

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>

#include <cstdint>

namespace {

class KR2FuzzPrompt final : public TPromptService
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
    static char Name[] = "fuzz_kr2import";
    static char* Argv[] = {Name, nullptr};
    static QCoreApplication App(Argc, Argv);
    static const bool Registered = [] {
        RegisterCaseFileClasses();
        RegisterLegalAidClasses();
        RegisterBillModelClasses();
        InstallPromptService(new KR2FuzzPrompt);
        return true;
    }();
    (void)Registered;
    if (Size == 0)
        return 0;

    const int32_t Version = 116 + Data[0] % 38;
    const QByteArray Bytes = KR2Writer(Version).Header()
                             + QByteArray(reinterpret_cast<const char*>(Data + 1), static_cast<qsizetype>(Size - 1));
    TFile File;
    File.SetFilename(QStringLiteral("/nonexistent/fuzz.kvd"));
    (void)File.LoadFromBytes(Bytes, false, false);
    return 0;
}
