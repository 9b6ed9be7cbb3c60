/*
 * Sums, searches, copies, merges and stores one opponent's budget, which is an item of a bill's
 * list. The phase list is created with the object and owned by it, so totals, scan and both
 * loading routes can use it without a null check. Totals walk that list afresh on each call and
 * cache nothing, so an edited phase counts at once. Both storage routes run the base item's part
 * first and then take their own fields in a fixed order, with the data version deciding which of
 * them are present.
 */
#include "budget/opponentbudget.h"

#include "core/bill/bill.h"
#include "core/framework/classinfo.h"
#include "core/framework/krexceptions.h"
#include "core/framework/scan.h"
#include "core/framework/ui.h"
#include "core/framework/windowtypes.h"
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

// The list is the first member declared, so member destruction would reach it last, after the name
// and the initials. Resetting it here deletes it while every field of this object is still alive.
TOpponentBudget::~TOpponentBudget() { FPhases.reset(); }

QString TOpponentBudget::OpponentInitials() const
{
    return FInitials.isEmpty() ? WordInitials(FOpponentName) : FInitials;
}

void TOpponentBudget::SetOpponentInitials(const QString& Value)
{
    // This comparison is case-sensitive, unlike the one in AutoInitials. If the name gives "JS",
    // setting "JS" stores an empty string, while "js" is stored as typed and AutoInitials still
    // returns true for it.
    FInitials = Value == WordInitials(FOpponentName) ? QString() : Value;
}

bool TOpponentBudget::AutoInitials() const
{
    return FInitials.isEmpty() || FInitials.compare(WordInitials(FOpponentName), Qt::CaseInsensitive) == 0;
}

// Figure picks the phase getter to add up, so one loop serves every Currency total. An item that
// is no budget phase is passed over, and an empty list gives a default Currency. With 50 on the
// phase of ID 0 and 200 on another, All false gives 200 and All true gives 250.
Currency TOpponentBudget::PhaseSum(Currency (TCostsBudgetPhase::*Figure)() const, bool All) const
{
    Currency Sum;
    for (int i = 0; i < FPhases->Count(); ++i)
        if (auto* Phase = dynamic_cast<const TCostsBudgetPhase*>(FPhases->GetItem(i));
            Phase && (All || Phase->PhaseID() != 0))
            Sum += (Phase->*Figure)();
    return Sum;
}

Currency TOpponentBudget::IncurredProfit() const { return PhaseSum(&TCostsBudgetPhase::OSIncurredProfit, false); }
Currency TOpponentBudget::IncurredCounsel() const { return PhaseSum(&TCostsBudgetPhase::OSIncurredCounsel, false); }
Currency TOpponentBudget::IncurredNonCounselDisbs() const
{
    return PhaseSum(&TCostsBudgetPhase::OSIncurredNonCounselDisbs, false);
}
Currency TOpponentBudget::AnticipatedProfit() const
{
    return PhaseSum(&TCostsBudgetPhase::OSAnticipatedProfit, false);
}
Currency TOpponentBudget::AnticipatedCounsel() const
{
    return PhaseSum(&TCostsBudgetPhase::OSAnticipatedCounsel, false);
}
Currency TOpponentBudget::AnticipatedNonCounselDisbs() const
{
    return PhaseSum(&TCostsBudgetPhase::OSAnticipatedNonCounselDisbs, false);
}
int32_t TOpponentBudget::AnticipatedTime() const
{
    // Time is an int32_t, not a Currency, so it can't go through PhaseSum. The checked addition
    // raises an exception when a sum leaves the 32-bit range, for example 2147483647 plus 1,
    // because plain signed overflow would be undefined.
    int32_t Sum = 0;
    for (int i = 0; i < FPhases->Count(); ++i)
        if (auto* Phase = dynamic_cast<const TCostsBudgetPhase*>(FPhases->GetItem(i)); Phase && Phase->PhaseID() != 0)
            if (__builtin_add_overflow(Sum, Phase->OSAnticipatedTime(), &Sum))
                throw EkrException(QStringLiteral("Integer overflow"), QString());
    return Sum;
}
Currency TOpponentBudget::OfferedProfit() const { return PhaseSum(&TCostsBudgetPhase::OfferedProfit, true); }
Currency TOpponentBudget::OfferedCounsel() const { return PhaseSum(&TCostsBudgetPhase::OfferedCounsel, true); }
Currency TOpponentBudget::OfferedNonCounselDisbs() const
{
    return PhaseSum(&TCostsBudgetPhase::OfferedNonCounselDisbs, true);
}
Currency TOpponentBudget::TotalOffered() const { return PhaseSum(&TCostsBudgetPhase::Offered, true); }

void TOpponentBudget::ScanStr()
{
    if (!UI->StartScan(ssCostsBudget))
        return;
    // The guard is declared only after StartScan has agreed, so a refused scan is not ended. From
    // here its destructor calls EndScan on every way out, including an exception thrown by a
    // nested scan.
    struct TEnd
    {
        ~TEnd() { UI->EndScan(); }
    } End;
    TkrListItem::ScanStr();
    // List positions become negative locators: index 0 gives -1 and index 2 gives -3. The value 0
    // is left for a budget that has no owning bill or isn't found in its list.
    int Locator = 0;
    if (auto* Bill = dynamic_cast<TBill*>(FindOwner(u"TBill")))
        if (const int Index = Bill->OpponentBudgets()->IndexOf(this); Index >= 0)
            Locator = -1 - Index;
    // The scan may change a text in place (a replace or redaction).
    for (QString* Field : {&FOpponentName, &FPreliminaryPoints}) {
        // The scan works on a local copy, and the result goes back through SetField, the same
        // route the public setters use.
        QString Text = *Field;
        UI->ScanStrNonGridItem(Text, wtCostsBudget, Locator, this);
        SetField(*Field, Text);
    }
    FPhases->ScanStr();
}

void TOpponentBudget::Assign(const TGridItem* Source)
{
    // The base part is copied whatever the source's type; the fields below need a source that is
    // itself an opponent budget.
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
    // Without the check for self, a merge with the same object would append the name and the
    // points to themselves.
    if (!Other || Other == this)
        return;
    AppendPhrase(FOpponentName, Other->FOpponentName, psPlus);
    AppendPhrase(FPreliminaryPoints, Other->FPreliminaryPoints, psPlus);
}

void TOpponentBudget::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TkrListItem::XMLTransfer(ToXML, Node);
    // The same statements read and write, so their order is also the order in the stream body and
    // must not change. A gated field is left untouched when an older version is read: at 249 the
    // initials are transferred, but the preliminary points and the discussion flag keep the values
    // the object already has.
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
    // Fields are read by position, so these gates must match what each version holds: 175 has the
    // name and colour but no phases, and 176 is the first with all three.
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
