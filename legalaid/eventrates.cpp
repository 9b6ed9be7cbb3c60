/*
 * Holds the fixed amounts paid for a procedural event, looks them up by rate kind, and copies,
 * merges and stores them. A lookup by event turns the event into a rate kind first, then asks the
 * virtual lookup by kind, so a solicitor's set answers with its own amounts through the base
 * class's code. The text getters and setters are thin layers over the same currency fields.
 * Assign, Merge and XMLTransfer each run the parent's version first and then handle the fields of
 * their own level.
 */
#include "legalaid/eventrates.h"

#include "core/framework/texthelpers.h"
#include "core/framework/transfer.h"

namespace {

// A typed amount through the amount's setter; false when no number.
template <class Rate>
bool EventRatesSetStr(Rate& R, void (Rate::*Set)(Currency), Currency Old, const QString& Text)
{
    // Starts from the present amount and works on a copy, so text that is refused never reaches
    // the field.
    Currency Amount = Old;
    if (!LegalAidReadMoney(Text, Amount))
        return false;
    (R.*Set)(Amount);
    // True means the text was read as an amount, not that the amount changed: typing the present
    // figure again also gives true.
    return true;
}

// Zero counts as not filled in. Own 0 with Other 150 becomes 150; Own 120 with Other 150 stays
// 120. Amounts are never added together.
void EventRatesMergeAmount(Currency& Own, Currency Other)
{
    if (Own == Currency())
        Own = Other;
}

} // namespace

// TEventRate

const TkrClassInfo& TEventRate::StaticClass()
{
    // Built once, on the first call. The pointer to the parent's info links the classes into a
    // chain, so it must name the direct base.
    static const TkrClassInfo Info{"TEventRate", &TKRPersistent::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TEventRate::ClassType() const { return StaticClass(); }

// The description is worked out from the parameter, not from FFEType: members are initialised in
// the order the class declares them, and FFEType comes after FDescription.
TEventRate::TEventRate(TEventFEType aFEType, TGridObject* aParent, bool aEditable)
    : TKRPersistent(aParent), FDescription(DefaultDescription(aFEType)), FFEType(aFEType), FEditable(aEditable)
{
}

QString TEventRate::DefaultDescription(TEventFEType Kind)
{
    switch (Kind) {
    case ertSolicitor: return QStringLiteral("Solicitor");
    case ertJunior: return QStringLiteral("Junior Counsel");
    case ertLeader: return QStringLiteral("Leading Counsel");
    }
    // Reached only by a value outside the three kinds, which gets a null string.
    return QString();
}

// The setters go through SetField, while Assign, Merge and XMLTransfer work on the fields
// directly.
void TEventRate::SetDescription(const QString& Value) { SetField(FDescription, Value); }
void TEventRate::SetEvent(Currency Value) { SetField(FEvent, Value); }
void TEventRate::SetOverRun(Currency Value) { SetField(FOverRun, Value); }
void TEventRate::SetUnderRun(Currency Value) { SetField(FUnderRun, Value); }

QString TEventRate::EventStr() const { return LegalAidMoneyStr(FEvent); }
QString TEventRate::OverRunStr() const { return LegalAidMoneyStr(FOverRun); }
QString TEventRate::UnderRunStr() const { return LegalAidMoneyStr(FUnderRun); }
bool TEventRate::SetEventStr(const QString& Value)
{
    return EventRatesSetStr(*this, &TEventRate::SetEvent, FEvent, Value);
}
bool TEventRate::SetOverRunStr(const QString& Value)
{
    return EventRatesSetStr(*this, &TEventRate::SetOverRun, FOverRun, Value);
}
bool TEventRate::SetUnderRunStr(const QString& Value)
{
    return EventRatesSetStr(*this, &TEventRate::SetUnderRun, FUnderRun, Value);
}

Currency TEventRate::EventRate(TEventRateType Kind) const
{
    switch (Kind) {
    case etoEvent: return FEvent;
    case etoOverRun: return FOverRun;
    case etoUnderRun: return FUnderRun;
    // A caller can't tell a kind this set doesn't know from a known kind whose amount is zero.
    default: return Currency();
    }
}

Currency TEventRate::EventRate(TEventType Event, TProcEventType ProcEvent) const
{
    // The call by kind is virtual, so this one body also serves the solicitor's set with its
    // further kinds.
    return EventRate(EventRateTypeOf(Event, ProcEvent));
}

QString TEventRate::EventRateStr(TEventRateType Kind) const { return LegalAidMoneyStr(EventRate(Kind)); }

QString TEventRate::EventRateStr(TEventType Event, TProcEventType ProcEvent) const
{
    return EventRateStr(EventRateTypeOf(Event, ProcEvent));
}

void TEventRate::Assign(const TGridItem* Source)
{
    TKRPersistent::Assign(Source);
    const auto* Other = dynamic_cast<const TEventRate*>(Source);
    // A source of another class, or none, fails the cast and leaves the fields below as they are.
    if (!Other)
        return;
    FDescription = Other->FDescription;
    FEvent = Other->FEvent;
    FOverRun = Other->FOverRun;
    FUnderRun = Other->FUnderRun;
    FFEType = Other->FFEType;
    FEditable = Other->FEditable;
}

// Fills gaps from the other set without overwriting amounts already present. The fee earner kind
// and the editable flag stay this set's own.
void TEventRate::Merge(TGridItem* Ob)
{
    TKRPersistent::Merge(Ob);
    const auto* Other = dynamic_cast<const TEventRate*>(Ob);
    if (!Other)
        return;
    // Equal descriptions are not repeated: "Solicitor" merged with "Solicitor" stays one line,
    // while a different text is appended after a line break.
    if (Other->FDescription != FDescription)
        AppendPhrase(FDescription, Other->FDescription, psLineBreak);
    EventRatesMergeAmount(FEvent, Other->FEvent);
    EventRatesMergeAmount(FOverRun, Other->FOverRun);
    EventRatesMergeAmount(FUnderRun, Other->FUnderRun);
}

void TEventRate::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TKRPersistent::XMLTransfer(ToXML, Node);
    TransferString(ToXML, Node, "Description", FDescription);
    TransferCurrency(ToXML, Node, "Event", FEvent);
    TransferCurrency(ToXML, Node, "OverRun", FOverRun);
    TransferCurrency(ToXML, Node, "UnderRun", FUnderRun);
    // The uplift and bill-as-solicitor choices live on the case plan; their
    // old slots are written as false and ignored when read.
    bool Uplift = false;
    TransferBoolean(ToXML, Node, "Uplift", Uplift);
    // Remembers the kind held before the transfer, as reading overwrites FFEType with whatever
    // byte is stored.
    const TEventFEType MadeAs = FFEType;
    TransferByte(ToXML, Node, "FEType", FFEType);
    // A stored byte beyond the last known kind is dropped and the earlier kind restored. Writing
    // never alters the field.
    if (!ToXML && FFEType > ertLeader)
        FFEType = MadeAs;
    TransferBoolean(ToXML, Node, "Editable", FEditable);
    bool BillAsSolicitor = false;
    TransferBoolean(ToXML, Node, "BillAsSolicitor", BillAsSolicitor);
}

// TCounselEventRate

const TkrClassInfo& TCounselEventRate::StaticClass()
{
    static const TkrClassInfo Info{"TCounselEventRate", &TEventRate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TCounselEventRate::ClassType() const { return StaticClass(); }

// TSolicitorEventRate

const TkrClassInfo& TSolicitorEventRate::StaticClass()
{
    static const TkrClassInfo Info{"TSolicitorEventRate", &TEventRate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TSolicitorEventRate::ClassType() const { return StaticClass(); }

TSolicitorEventRate::TSolicitorEventRate(TEventFEType aFEType, TGridObject* aParent, bool aEditable)
    : TEventRate(aFEType, aParent, aEditable)
{
}

void TSolicitorEventRate::SetEventWithCounsel(Currency Value) { SetField(FEventWithCounsel, Value); }
void TSolicitorEventRate::SetOverRunWithCounsel(Currency Value) { SetField(FOverRunWithCounsel, Value); }
void TSolicitorEventRate::SetUnderRunWithCounsel(Currency Value) { SetField(FUnderRunWithCounsel, Value); }
void TSolicitorEventRate::SetNoAttendance(Currency Value) { SetField(FNoAttendance, Value); }

QString TSolicitorEventRate::EventWithCounselStr() const { return LegalAidMoneyStr(FEventWithCounsel); }
QString TSolicitorEventRate::OverRunWithCounselStr() const { return LegalAidMoneyStr(FOverRunWithCounsel); }
QString TSolicitorEventRate::UnderRunWithCounselStr() const { return LegalAidMoneyStr(FUnderRunWithCounsel); }
QString TSolicitorEventRate::NoAttendanceStr() const { return LegalAidMoneyStr(FNoAttendance); }
bool TSolicitorEventRate::SetEventWithCounselStr(const QString& Value)
{
    return EventRatesSetStr(*this, &TSolicitorEventRate::SetEventWithCounsel, FEventWithCounsel, Value);
}
bool TSolicitorEventRate::SetOverRunWithCounselStr(const QString& Value)
{
    return EventRatesSetStr(*this, &TSolicitorEventRate::SetOverRunWithCounsel, FOverRunWithCounsel, Value);
}
bool TSolicitorEventRate::SetUnderRunWithCounselStr(const QString& Value)
{
    return EventRatesSetStr(*this, &TSolicitorEventRate::SetUnderRunWithCounsel, FUnderRunWithCounsel, Value);
}
bool TSolicitorEventRate::SetNoAttendanceStr(const QString& Value)
{
    return EventRatesSetStr(*this, &TSolicitorEventRate::SetNoAttendance, FNoAttendance, Value);
}

// For etoNoAttendance this gives FNoAttendance, where a counsel set would give 0; etoEvent falls
// through to the base and gives FEvent.
Currency TSolicitorEventRate::EventRate(TEventRateType Kind) const
{
    switch (Kind) {
    case etoEventWithCounsel: return FEventWithCounsel;
    case etoOverRunWithCounsel: return FOverRunWithCounsel;
    case etoUnderRunWithCounsel: return FUnderRunWithCounsel;
    case etoNoAttendance: return FNoAttendance;
    // The class name in front is needed: an unqualified call would come back to this override and
    // never end.
    default: return TEventRate::EventRate(Kind);
    }
}

void TSolicitorEventRate::Assign(const TGridItem* Source)
{
    TEventRate::Assign(Source);
    const auto* Other = dynamic_cast<const TSolicitorEventRate*>(Source);
    // A source that is a TEventRate but not a solicitor's set has already passed on the shared
    // fields; the four amounts below then keep their values.
    if (!Other)
        return;
    FEventWithCounsel = Other->FEventWithCounsel;
    FOverRunWithCounsel = Other->FOverRunWithCounsel;
    FUnderRunWithCounsel = Other->FUnderRunWithCounsel;
    FNoAttendance = Other->FNoAttendance;
}

void TSolicitorEventRate::Merge(TGridItem* Ob)
{
    TEventRate::Merge(Ob);
    const auto* Other = dynamic_cast<const TSolicitorEventRate*>(Ob);
    if (!Other)
        return;
    // The same rule as for the shared amounts, applied to each one separately, so a merged set can
    // hold some amounts from either side.
    EventRatesMergeAmount(FEventWithCounsel, Other->FEventWithCounsel);
    EventRatesMergeAmount(FOverRunWithCounsel, Other->FOverRunWithCounsel);
    EventRatesMergeAmount(FUnderRunWithCounsel, Other->FUnderRunWithCounsel);
    EventRatesMergeAmount(FNoAttendance, Other->FNoAttendance);
}

void TSolicitorEventRate::XMLTransfer(bool ToXML, TXmlNode Node)
{
    // The shared elements come first, under the same node, followed by the four that only a
    // solicitor's set has.
    TEventRate::XMLTransfer(ToXML, Node);
    TransferCurrency(ToXML, Node, "EventWithCounsel", FEventWithCounsel);
    TransferCurrency(ToXML, Node, "OverRunWithCounsel", FOverRunWithCounsel);
    TransferCurrency(ToXML, Node, "UnderRunWithCounsel", FUnderRunWithCounsel);
    TransferCurrency(ToXML, Node, "NoAttendance", FNoAttendance);
}
