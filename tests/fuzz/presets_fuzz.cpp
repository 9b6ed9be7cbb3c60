// The presets readers: a presets file, an exchange element and an
// abbreviation file. Any bytes either fail cleanly (an EkrException) or load,
// and a loaded store writes a file that reads back to the same file.
#include "core/framework/krexceptions.h"
#include "core/framework/prompt.h"
#include "reference/presets/presets.h"

#include <QtCore/QByteArray>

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

QByteArray Saved(const TkrPresets& P)
{
    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot("Presets");
    P.SaveSettings(Root);
    return Doc.SaveToBytes(TXmlDocument::Encoding::Windows1252);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    static SilentPrompt Silent;
    InstallPromptService(&Silent);
    const QByteArray Bytes(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));

    TValueList Abbreviations;
    Abbreviations.SetSorted(true);
    Abbreviations.LoadFromBytes(Bytes);
    TValueList Again;
    Again.SetSorted(true);
    Again.LoadFromBytes(Abbreviations.SaveToBytes());
    if (Again.Lines() != Abbreviations.Lines()) {
        std::fputs("abbreviation lines changed on a round trip\n", stderr);
        std::abort();
    }

    TXmlDocument Doc;
    if (!Doc.TryLoadFromBytes(Bytes) || !Doc.Root())
        return 0;
    TkrPresets Exchange;
    for (int Kind = 0; Kind < PresetTypeCount; ++Kind)
        if (TXmlNode Element = Doc.Root().FindChild(kr::PresetListElement(TPresetType(Kind))))
            Exchange.ImportExportPresets(true, Element, TPresetType(Kind), {0, 1, 2, -1, 1 << 30});

    TkrPresets P;
    try {
        P.LoadSettings(Doc.Root());
    } catch (const EkrException&) {
        return 0;
    }
    const QByteArray First = Saved(P);
    TXmlDocument Read;
    Read.LoadFromBytes(First);
    TkrPresets Q;
    Q.LoadSettings(Read.Root());
    const QByteArray Second = Saved(Q);
    TXmlDocument ReadAgain;
    ReadAgain.LoadFromBytes(Second);
    TkrPresets R;
    R.LoadSettings(ReadAgain.Root());
    if (Saved(R) != Second) {
        std::fputs("a presets file read back differently\n", stderr);
        std::abort();
    }
    return 0;
}
