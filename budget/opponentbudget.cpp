#include "budget/opponentbudget.h"

#include "core/framework/classinfo.h"
#include "core/framework/krlist.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/framework/texthelpers.h"
#include "core/framework/transfer.h"

namespace {

// The first data versions whose files hold the later keys.
constexpr int OpponentBudgetInitialsVersion = 209;
constexpr int OpponentBudgetPointsVersion = 250;
constexpr int OpponentBudgetDiscussionVersion = 277;

} // namespace

const TkrClassInfo& TOpponentBudget::StaticClass()
{
    return kr::ClassInfoFor<TOpponentBudget, TkrListItem>("TOpponentBudget");
}
const TkrClassInfo& TOpponentBudget::ClassType() const { return StaticClass(); }

TOpponentBudget::TOpponentBudget(TGridObject* aParent)
    : TkrListItem(aParent), FPhases(std::make_unique<TkrDataList>(this, dtOpponentBudgetPhases, true))
{
}

TOpponentBudget::~TOpponentBudget() { FPhases.reset(); }

QString TOpponentBudget::OpponentInitials() const
{
    return FInitials.isEmpty() ? WordInitials(FOpponentName) : FInitials;
}

void TOpponentBudget::SetOpponentInitials(const QString& Value)
{
    FInitials = Value == WordInitials(FOpponentName) ? QString() : Value;
}

bool TOpponentBudget::AutoInitials() const
{
    return FInitials.isEmpty() || FInitials.compare(WordInitials(FOpponentName), Qt::CaseInsensitive) == 0;
}

void TOpponentBudget::Assign(const TGridItem* Source)
{
    TkrListItem::Assign(Source);
    const auto* Other = dynamic_cast<const TOpponentBudget*>(Source);
    if (!Other)
        return;
    FOpponentName = Other->FOpponentName;
    FOpponentColour = Other->FOpponentColour;
    FShowPreliminaryPoints = Other->FShowPreliminaryPoints;
    FPreliminaryPoints = Other->FPreliminaryPoints;
    FIncludeInDiscussion = Other->FIncludeInDiscussion;
}

void TOpponentBudget::Merge(TGridItem* Ob)
{
    TkrListItem::Merge(Ob);
    const auto* Other = dynamic_cast<const TOpponentBudget*>(Ob);
    if (!Other || Other == this)
        return;
    AppendPhrase(FOpponentName, Other->FOpponentName, psPlus);
    AppendPhrase(FPreliminaryPoints, Other->FPreliminaryPoints, psPlus);
}

void TOpponentBudget::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TkrListItem::XMLTransfer(ToXML, Node);
    const int Version = kr::Streaming().StreamingVersion();
    TransferString(ToXML, Node, "OpponentName", FOpponentName);
    TransferCardinal(ToXML, Node, "OpponentColour", FOpponentColour);
    FPhases->XMLTransfer(ToXML, Node);
    if (Version >= OpponentBudgetInitialsVersion)
        TransferString(ToXML, Node, "OpponentInitials", FInitials);
    if (Version >= OpponentBudgetPointsVersion) {
        TransferBoolean(ToXML, Node, "ShowPreliminaryPoints", FShowPreliminaryPoints);
        TransferString(ToXML, Node, "PreliminaryPoints", FPreliminaryPoints);
    }
    if (Version >= OpponentBudgetDiscussionVersion)
        TransferBoolean(ToXML, Node, "IncludeInDiscussion", FIncludeInDiscussion);
}

void TOpponentBudget::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TkrListItem::LoadFromStream(FS, Version);
    if (Version > 174) {
        FOpponentName = StreamReadString(FS, true);
        FOpponentColour = static_cast<uint32_t>(StreamReadColour(FS));
    }
    if (Version >= 176)
        StreamReadObject(FS, FPhases.get(), Version);
}

QString TOpponentBudget::DataString(int ColType, bool IsActive, bool Raw)
{
    if (ColType == cgcDesc)
        return FOpponentName;
    return TkrListItem::DataString(ColType, IsActive, Raw);
}
