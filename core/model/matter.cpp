/*
 * Owns one court and a list of parties, and answers counts and names by asking each party for its
 * side, so no tally is stored that could go stale. Merging, scanning and transfer run the
 * inherited step first and then hand on to the court and the party list, while copying leaves the
 * court as it is. The stream is read in a fixed order, which must stay as it is for existing files
 * to load.
 */
#include "core/model/matter.h"

#include "core/framework/karvell.h"
#include "core/framework/krlist.h"
#include "core/framework/krstream.h"
#include "core/framework/texthelpers.h"
#include "core/framework/transfer.h"
#include "core/model/caseparty.h"
#include "core/model/court.h"

namespace {

// The party is asked afresh on each call, so one moved to another side counts there at once. A
// value outside the four kinds matches no party.
bool PartyIsOfKind(const TCaseParty& Party, TPartyKind Kind)
{
    switch (Kind) {
    case TPartyKind::Claimant: return Party.IsClaimant();
    case TPartyKind::Defendant: return Party.IsDefendant();
    case TPartyKind::ThirdParty: return Party.IsThirdParty();
    case TPartyKind::CoRespondent: return Party.IsCoRespondent();
    }
    return false;
}

} // namespace

const TkrClassInfo& TMatter::StaticClass() { return kr::ClassInfoFor<TMatter, TkrListItem>("TMatter"); }
const TkrClassInfo& TMatter::ClassType() const { return StaticClass(); }

TMatter::TMatter(TGridObject* aParent)
    : TkrListItem(aParent), FParties(std::make_unique<TkrDataList>(this, dtCaseParty, true)),
      FCourt(std::make_unique<TCourt>(this))
{
    FParties->SetDataType(&TCaseParty::StaticClass());
}

TMatter::~TMatter()
{
    // Parties go before the court. Left to the language, members are destroyed in reverse order of
    // declaration, which would take the court first.
    FParties.reset();
    FCourt.reset();
}

void TMatter::SetCaseType(const QString& Value) { SetField(FCaseType, Karvell->ExpandString(Value, this)); }

// List entries that are not a TCaseParty are passed over, so the result can be lower than the
// list's own count.
int TMatter::CountParties(TPartyKind Kind) const
{
    int Count = 0;
    for (int i = 0; i < FParties->Count(); ++i)
        if (const auto* Party = dynamic_cast<const TCaseParty*>(FParties->GetItem(i));
            Party && PartyIsOfKind(*Party, Kind))
            ++Count;
    return Count;
}

QString TMatter::PartyNames(TPartyKind Kind, bool FirstOnly) const
{
    QString Names;
    // Any, not an empty Names, decides on the separator, so a nameless first party keeps its line:
    // the names "" and "B" give "\r\nB".
    bool Any = false;
    for (int i = 0; i < FParties->Count(); ++i) {
        const auto* Party = dynamic_cast<const TCaseParty*>(FParties->GetItem(i));
        if (!Party || !PartyIsOfKind(*Party, Kind))
            continue;
        // The first party of the side settles it, even when its name is empty; no later one is
        // tried.
        if (FirstOnly)
            return Party->PartyName();
        if (Any)
            Names += QStringLiteral("\r\n");
        Names += Party->PartyName();
        Any = true;
    }
    return Names;
}

bool TMatter::GetChildDrawAttention() const
{
    if (TkrListItem::GetChildDrawAttention())
        return true;
    // Stops at the first party that wants attention. The court is not asked here.
    for (int i = 0; i < FParties->Count(); ++i)
        if (const auto* Party = dynamic_cast<const TCaseParty*>(FParties->GetItem(i));
            Party && Party->ChildDrawAttention())
            return true;
    return false;
}

void TMatter::Assign(const TGridItem* Source)
{
    TkrListItem::Assign(Source);
    const auto* Other = dynamic_cast<const TMatter*>(Source);
    // A source of another class has given only its inherited fields by this point; case type and
    // parties stay untouched.
    if (!Other)
        return;
    // Stored directly, without the setter's expansion, because the other matter's text is taken
    // exactly as it stands.
    FCaseType = Other->FCaseType;
    FParties->Assign(Other->FParties.get(), alCopy);
}

void TMatter::Merge(TGridItem* Ob)
{
    TkrListItem::Merge(Ob);
    auto* Other = dynamic_cast<TMatter*>(Ob);
    if (!Other)
        return;
    AppendPhrase(FCaseType, Other->FCaseType, psBackslash);
    FParties->Merge(Other->FParties.get());
    FCourt->Merge(Other->FCourt.get());
}

void TMatter::ItemAdded()
{
    TkrListItem::ItemAdded();
    FParties->ItemAdded();
    FCourt->ItemAdded();
}

void TMatter::ScanStr()
{
    TkrListItem::ScanStr();
    FParties->ScanStr();
    FCourt->ScanStr();
}

void TMatter::FindReplace(const QString& Find, const QString& Replace, TFindReplaceOptions& Options)
{
    if (Options.Aborting)
        return;
    TkrObj::FindReplace(Find, Replace, Options);
    // The old text is kept so that a change is reported only when a replacement really altered it.
    const QString Before = FCaseType;
    ReplaceWithOptions(FCaseType, Find, Replace, Options);
    if (Before != FCaseType)
        DataChanged();
    FCourt->FindReplace(Find, Replace, Options);
    for (int i = 0; i < FParties->Count(); ++i)
        if (auto* Party = dynamic_cast<TCaseParty*>(FParties->GetItem(i)))
            Party->FindReplace(Find, Replace, Options);
}

void TMatter::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TkrListItem::XMLTransfer(ToXML, Node);
    TransferString(ToXML, Node, "CaseType", FCaseType);
    // The court gets a child node of its own, whereas the parties work on the matter's node
    // itself.
    FCourt->XMLTransfer(ToXML, FindTransferNode(Node, "Court", -1));
    FParties->XMLTransfer(ToXML, Node);
}

void TMatter::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TkrListItem::LoadFromStream(FS, Version);
    // Two texts of the earliest files that nothing uses any more.
    StreamReadString(FS, true);
    StreamReadString(FS, true);
    FCaseType = StreamReadString(FS, true);
    StreamReadObject(FS, FCourt.get(), Version);
    StreamReadObject(FS, FParties.get(), Version);
    // From version 6 one more text follows the parties. It is read and dropped so that the stream
    // stands where the next reader expects it.
    if (Version >= 6)
        StreamReadString(FS, true);
}
