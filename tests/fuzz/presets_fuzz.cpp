// The presets readers: a presets file, an exchange element and an
// abbreviation file. Any bytes either fail cleanly (an EkrException) or load,
// and a loaded store writes a file that, read and saved, gives itself again
// (at once, or after the one round that brings what was read to its saved
// form).
#include "core/framework/krexceptions.h"
#include "core/framework/prompt.h"
#include "reference/presets/presets.h"

#include <QtCore/QByteArray>
#include <QtCore/QHashFunctions>

#include <algorithm>
#include <array>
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

// The first saves already read back and checked. Reading and saving are
// deterministic, so a save checked once needs no second check: nearly every
// well-formed input loads to the defaults and saves to the same bytes.
// Kept as pairs of hashes in a fixed ring, so that no memory outlives a run.
class TCheckedSaves
{
public:
    bool Holds(const QByteArray& Bytes) const
    {
        const auto Key = KeyOf(Bytes);
        return std::find(FKeys.begin(), FKeys.begin() + FCount, Key) != FKeys.begin() + FCount;
    }
    void Add(const QByteArray& Bytes)
    {
        FKeys[FNext] = KeyOf(Bytes);
        FNext = (FNext + 1) % FKeys.size();
        FCount = std::min(FCount + 1, FKeys.size());
    }

private:
    static std::pair<size_t, size_t> KeyOf(const QByteArray& Bytes)
    {
        return {qHash(Bytes, size_t(0x9E3779B97F4A7C15ull)), qHash(Bytes, size_t(0xC2B2AE3D27D4EB4Full))};
    }
    std::array<std::pair<size_t, size_t>, 64> FKeys{};
    size_t FCount = 0, FNext = 0;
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
    static TCheckedSaves Checked;
    if (Checked.Holds(First))
        return 0;
    TXmlDocument Read;
    Read.LoadFromBytes(First);
    TkrPresets Q;
    Q.LoadSettings(Read.Root());
    const QByteArray Second = Saved(Q);
    // A first save that reads back to itself is already the fixed point the
    // third round looks for: reading and saving are deterministic.
    if (Second == First) {
        Checked.Add(First);
        return 0;
    }
    TXmlDocument ReadAgain;
    ReadAgain.LoadFromBytes(Second);
    TkrPresets R;
    R.LoadSettings(ReadAgain.Root());
    if (Saved(R) != Second) {
        std::fputs("a presets file read back differently\n", stderr);
        std::abort();
    }
    Checked.Add(First);
    return 0;
}
