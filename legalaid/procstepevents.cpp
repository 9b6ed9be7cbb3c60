/*
 * Keeps which kind of event a procedural step is and how its three advocates took part, and
 * carries that through editing, copying, merging and storage. The step's event owns three shares
 * and hands requests down to them. A share holds positions in lists kept elsewhere, so deletions
 * and merges there must be passed on as renumbering. Old tagged files name people by initials: a
 * share holds these while loading and flags its bill, and ProcEventValidation later turns them
 * into assignment positions.
 */
#include "legalaid/procstepevents.h"

#include "core/framework/classinfo.h"
#include "core/framework/karvell.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/framework/texthelpers.h"
#include "core/framework/transfer.h"
#include "core/framework/ui.h"
#include "core/model/casedetails.h"
#include "core/model/proceventbill.h"

namespace {

// The first data versions whose files hold the later keys.
constexpr int ProcStepEventsTravelVersion = 222;
constexpr int ProcStepEventsRateIndexVersion = 252;

// The first tagged-form versions with the advocates, the assignment index
// and the event kind of their own; 178 wrote the kind in the advocates too.
constexpr int ProcStepEventsAdvocatesVersion = 147;
constexpr int ProcStepEventsCodesVersion = 156;
constexpr int ProcStepEventsAssignmentVersion = 158;
constexpr int ProcStepEventsKindVersion = 162;
constexpr int ProcStepEventsOddVersion = 178;

// True below 162 and for 178 alone: 161 and 178 code the kind in the shares, 162 and 179 do not.
// Both load methods must agree on this, since one decodes the kind and the other picks it up.
bool ProcStepEventsKindInAdvocates(int Version)
{
    return Version < ProcStepEventsKindVersion || Version == ProcStepEventsOddVersion;
}

// One row per kind. Text is also what SetProcEventTypeStr matches against, so changing it changes
// which texts are recognised.
struct ProcStepEventsKindTexts
{
    const char* Text;
    const char* Activity;
};

// In the order of TProcEventType; the over-run texts are spelt
// differently in the two columns.
constexpr ProcStepEventsKindTexts ProcStepEventsKinds[] = {
    {"Interim/Directions/Review Hearing", "Interim/Directions/Review Hearing (Events Model)"},
    {"Issues Resolution Hearing", "Issues Resolution Hearing (Events Model)"},
    {"Case Management Conference", "Case Management Conference (Events Model)"},
    {"Advocates Meeting", "Advocates Meeting (Events Model)"},
    {"Finding-of-Fact Hearing", "Finding-of-Fact Hearing (Events Model)"},
    {"Pre-Hearing Review", "Pre-Hearing Review (Events Model)"},
    {"Final Hearing", "Final Hearing (Events Model)"},
    {"Conference", "Conference (Events Model)"},
    {"Over-Run Payment", "Overrun Payment (Events Model)"},
    {"Under-Run Payment", "Under-Run Payment (Events Model)"},
};
// Taken from the table itself, so a kind beyond the last row gives an empty text instead of a read
// past the end.
constexpr int ProcStepEventsKindCount = int(std::size(ProcStepEventsKinds));

// Climbs through the owners and stops at the nearest bill; Obj itself is not tested. An object
// outside a bill gives null, which the caller must check.
TProcEventBill* ProcStepEventsBill(const TGridObject* Obj)
{
    for (TGridObject* P = Obj->Parent(); P; P = P->Parent())
        if (auto* Bill = dynamic_cast<TProcEventBill*>(P))
            return Bill;
    return nullptr;
}

// The child element of a share: found or appended when writing, found or
// nil (nothing read) when reading; nil in the body.
TXmlNode ProcStepEventsChild(bool ToXML, TXmlNode Node, const char* Name)
{
    if (UI->Streaming_MS() || !Node)
        return TXmlNode();
    TXmlNode Child = Node.FindChild(Name);
    if (!Child && ToXML)
        Child = Node.AppendChild(Name);
    return Child;
}

} // namespace

// TAdvocateEvent

const TkrClassInfo& TAdvocateEvent::StaticClass()
{
    return kr::ClassInfoFor<TAdvocateEvent, TkrAssessment>("TAdvocateEvent");
}
const TkrClassInfo& TAdvocateEvent::ClassType() const { return StaticClass(); }

// Clear leaves the flags alone, so the counsel flag set here outlives it.
TAdvocateEvent::TAdvocateEvent(TGridObject* aParent, bool aIsCounsel) : TkrAssessment(aParent), FIsCounsel(aIsCounsel)
{
    Clear();
}

void TAdvocateEvent::Clear()
{
    FEventType = etNone;
    FAssignmentIndex = -1;
    FTravelVat = Currency();
    FHasTravel = false;
    FTravelDestination.clear();
    FTravelDistance.clear();
    FTravelNet = Currency();
    FRateIndex = 0;
}

// Turning the leader flag on also makes the share counsel; turning it off leaves the counsel flag
// as it is, so junior counsel stays counsel.
void TAdvocateEvent::SetIsLeader(bool Value)
{
    FIsLeader = Value;
    if (Value)
        FIsCounsel = true;
}

// The work notice goes out with -1 while the index still names the old person and with 1 once it
// names the new one, so the order around the assignment matters. A share with no event, or an
// index below 0, sends none.
void TAdvocateEvent::SetAssignmentIndex(int32_t Value)
{
    if (FAssignmentIndex == Value)
        return;
    // Stopped before anything below changes; an unchanged index has already returned without
    // disturbing it.
    UI->StopCalcThread();
    if (Enabled() && FAssignmentIndex >= 0)
        UpdateFeeEarnerWork(-1);
    FAssignmentIndex = Value;
    if (Enabled() && FAssignmentIndex >= 0)
        UpdateFeeEarnerWork(1);
}

// The share holds a position, so it must follow the list. With Position 2 deleted, a share on 2
// falls back to 0, one on 3 becomes 2 and one on 1 stays.
void TAdvocateEvent::RateIndexDeleted(int Position)
{
    // The first, default set is never deleted.
    if (FRateIndex <= 0 || Position <= 0)
        return;
    if (FRateIndex == Position)
        FRateIndex = 0;
    else if (Position < FRateIndex)
        --FRateIndex;
}

void TAdvocateEvent::ReassignWorkAssignment(int OldIndex, int NewIndex, bool Counsel, bool Decrement)
{
    // Fee-earner and counsel assignments are numbered apart, so the same index means different
    // people in the two lists.
    if (Counsel != FIsCounsel)
        return;
    // As for timed work: the moved link is tested again, so that a share
    // moved to a later assignment still follows the removal of the old one.
    if (FAssignmentIndex == OldIndex)
        FAssignmentIndex = NewIndex;
    // With OldIndex 1 and NewIndex 3, a share on 1 goes to 3 and then to 2, one on 2 goes to 1 and
    // one on 0 stays. An unassigned -1 lies below a valid OldIndex and is not lowered.
    if (Decrement && OldIndex < FAssignmentIndex)
        --FAssignmentIndex;
}

// The leader flag stays as the owner set it, and initials held from an older file are not taken
// over. A source of another type gives only the base fields.
void TAdvocateEvent::Assign(const TGridItem* Source)
{
    TkrAssessment::Assign(Source);
    const auto* Other = dynamic_cast<const TAdvocateEvent*>(Source);
    if (!Other)
        return;
    FAssignmentIndex = Other->FAssignmentIndex;
    FRateIndex = Other->FRateIndex;
    FIsCounsel = Other->FIsCounsel;
    FEventType = Other->FEventType;
    FTravelVat = Other->FTravelVat;
    FHasTravel = Other->FHasTravel;
    FTravelDestination = Other->FTravelDestination;
    FTravelDistance = Other->FTravelDistance;
    FTravelNet = Other->FTravelNet;
}

// This share wins where it already has a value: the event, the assignment and the two flags are
// taken over only when still unset. Travel amounts are added instead, so 10.00 and 5.00 give
// 15.00. The rate set stays this share's own.
void TAdvocateEvent::Merge(TGridItem* Ob)
{
    TkrAssessment::Merge(Ob);
    const auto* Other = dynamic_cast<const TAdvocateEvent*>(Ob);
    // Merging a share with itself would double its travel amounts.
    if (!Other || Other == this)
        return;
    if (FEventType == etNone)
        FEventType = Other->FEventType;
    if (FAssignmentIndex == -1)
        FAssignmentIndex = Other->FAssignmentIndex;
    if (!FIsCounsel)
        FIsCounsel = Other->FIsCounsel;
    if (!FHasTravel)
        FHasTravel = Other->FHasTravel;
    AppendPhrase(FTravelDestination, Other->FTravelDestination, psSentence);
    AppendPhrase(FTravelDistance, Other->FTravelDistance, psSentence);
    FTravelNet = FTravelNet + Other->FTravelNet;
    FTravelVat = FTravelVat + Other->FTravelVat;
}

void TAdvocateEvent::XMLTransfer(bool ToXML, TXmlNode Node)
{
    // The share is stored inside its step's event: no base fields.
    const int Version = kr::Streaming().StreamingVersion();
    TransferByte(ToXML, Node, "EventType", FEventType);
    TransferInteger(ToXML, Node, "AssignmentIndex", FAssignmentIndex);
    // The version test serves both directions, so a key is written just when a reader of that
    // version would look for it.
    if (Version >= ProcStepEventsTravelVersion) {
        TransferBoolean(ToXML, Node, "HasTravel", FHasTravel);
        TransferString(ToXML, Node, "TravelDistance", FTravelDistance);
        TransferString(ToXML, Node, "TravelDestination", FTravelDestination);
        TransferCurrency(ToXML, Node, "TravelNet", FTravelNet);
        TransferCurrency(ToXML, Node, "TravelVat", FTravelVat);
    }
    if (Version >= ProcStepEventsRateIndexVersion)
        TransferInteger(ToXML, Node, "RateIndex", FRateIndex);
    // An event value past etNoAttendance reads as none, so the share then counts as not enabled.
    if (!ToXML)
        LegalAidKeepInRange(FEventType, etNoAttendance, etNone);
}

// Reads the stored order: initials, a code, then from version 158 the assignment index. Each value
// has to be read even when it is not kept, or what follows would be read from the wrong place.
void TAdvocateEvent::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TkrAssessment::LoadFromStream(FS, Version);
    if (Version < ProcStepEventsAdvocatesVersion)
        return;
    FOldInitials = StreamReadString(FS, true);
    int32_t Code = StreamReadInteger(FS);
    if (Version < ProcStepEventsCodesVersion && Code >= 2 && Code <= 4)
        Code *= 2;
    if (ProcStepEventsKindInAdvocates(Version)) {
        // Older files coded the step's kind into each advocate's event.
        struct Decoded
        {
            TEventType Event;
            TProcEventType Kind;
        };
        // The position in this table is the stored code. Code 5, for example, is attendance on an
        // under-run payment: the event is kept here, and the kind waits in FTempProcEvent for the
        // owning event to collect.
        static constexpr Decoded Codes[] = {
            {etNone, petInterim},         {etAttendance, petInterim}, {etWithCounsel, petInterim},
            {etAttendance, petOverRun},   {etWithCounsel, petOverRun}, {etAttendance, petUnderRun},
            {etWithCounsel, petUnderRun}, {etNoAttendance, petInterim},
        };
        FTempProcEvent = petInterim;
        if (Code >= 0 && Code < int32_t(std::size(Codes))) {
            FEventType = Codes[Code].Event;
            FTempProcEvent = Codes[Code].Kind;
        }
    } else {
        FEventType = LegalAidEnumOrFallback<TEventType>(Code, etNoAttendance, etNone);
    }
    if (Version < ProcStepEventsAssignmentVersion) {
        // Only initials are known at this version, so the bill is flagged to have the links worked
        // out later. Outside a bill the initials simply stay held.
        if (TProcEventBill* Bill = ProcStepEventsBill(this))
            Bill->SetNeedProcEventValidation();
    } else {
        FAssignmentIndex = StreamReadInteger(FS);
        // With a stored index the initials are no longer needed; left in place, they would make
        // ProcEventValidation link the share again.
        FOldInitials.clear();
    }
}

// TProcStepEvent

const TkrClassInfo& TProcStepEvent::StaticClass()
{
    return kr::ClassInfoFor<TProcStepEvent, TkrAssessment>("TProcStepEvent");
}
const TkrClassInfo& TProcStepEvent::ClassType() const { return StaticClass(); }

// The shares are created here and last as long as the event, so the pointers its accessors hand
// out are not null and stay valid until it is destroyed.
TProcStepEvent::TProcStepEvent(TGridObject* aParent)
    : TkrAssessment(aParent),
      FSolicitor(std::make_unique<TAdvocateEvent>(this, false)),
      FLeadingCounsel(std::make_unique<TAdvocateEvent>(this, true)),
      FJuniorCounsel(std::make_unique<TAdvocateEvent>(this, true))
{
    FJuniorCounsel->SetIsLeader(false);
    FLeadingCounsel->SetIsLeader(true);
}

TProcStepEvent::~TProcStepEvent()
{
    // The resets fix the order as solicitor, leading, junior; member destruction alone would start
    // with the junior.
    FSolicitor.reset();
    FLeadingCounsel.reset();
    FJuniorCounsel.reset();
}

// Empties the shares in place, keeping their counsel and leader flags; the event's own base fields
// are not touched.
void TProcStepEvent::Clear()
{
    FSolicitor->Clear();
    FJuniorCounsel->Clear();
    FLeadingCounsel->Clear();
    FProcEventType = petInterim;
}

QString TProcStepEvent::ProcEventTypeText(TProcEventType Kind)
{
    return Kind < ProcStepEventsKindCount ? QString::fromLatin1(ProcStepEventsKinds[Kind].Text) : QString();
}

QString TProcStepEvent::ActivityText(TProcEventType Kind)
{
    return Kind < ProcStepEventsKindCount ? QString::fromLatin1(ProcStepEventsKinds[Kind].Activity) : QString();
}

QString TProcStepEvent::ProcEventTypeStr() const { return ProcEventTypeText(FProcEventType); }
QString TProcStepEvent::Activity() const { return ActivityText(FProcEventType); }

// Compares with the Text column only: "Over-Run Payment" is found, while the activity spelling
// "Overrun Payment (Events Model)" is not.
void TProcStepEvent::SetProcEventTypeStr(const QString& Value)
{
    for (int Kind = 0; Kind < ProcStepEventsKindCount; ++Kind)
        if (Value.compare(QLatin1StringView(ProcStepEventsKinds[Kind].Text), Qt::CaseInsensitive) == 0) {
            SetProcEventType(static_cast<TProcEventType>(Kind));
            return;
        }
}

// No attendance is an event value too, so a single share set to it is enough to enable the whole
// event.
bool TProcStepEvent::Enabled() const
{
    return FSolicitor->Enabled() || FJuniorCounsel->Enabled() || FLeadingCounsel->Enabled();
}

namespace {

// The hearings, meetings and conferences: every kind before the payments.
bool ProcStepEventsIsEvent(TProcEventType Kind) { return Kind <= petCon; }

} // namespace

// The solicitor tallies do not overlap: the kind of event and the share's own value together pick
// at most one of them, so a step is not counted twice. They rely on the order of TProcEventType,
// where petCon comes before petOverRun and petUnderRun.
bool TProcStepEvent::IsSolicitorEvent() const
{
    return ProcStepEventsIsEvent(FProcEventType) && FSolicitor->EventType() == etAttendance;
}
bool TProcStepEvent::IsSolicitorWithCounselEvent() const
{
    return ProcStepEventsIsEvent(FProcEventType) && FSolicitor->EventType() == etWithCounsel;
}
// An over-run payment without attendance counts here as well, since neither over-run tally takes
// it.
bool TProcStepEvent::IsSolicitorNoAttendance() const
{
    // On an under-run payment it is an under-run.
    return FProcEventType <= petOverRun && FSolicitor->EventType() == etNoAttendance;
}
bool TProcStepEvent::IsSolicitorOverRun() const
{
    return FProcEventType == petOverRun && FSolicitor->EventType() == etAttendance;
}
bool TProcStepEvent::IsSolicitorWithCounselOverRun() const
{
    return FProcEventType == petOverRun && FSolicitor->EventType() == etWithCounsel;
}
// Takes no attendance along with attendance, because IsSolicitorNoAttendance stops short of the
// under-run kind.
bool TProcStepEvent::IsSolicitorUnderRun() const
{
    return FProcEventType == petUnderRun
           && (FSolicitor->EventType() == etAttendance || FSolicitor->EventType() == etNoAttendance);
}
bool TProcStepEvent::IsSolicitorWithCounselUnderRun() const
{
    return FProcEventType == petUnderRun && FSolicitor->EventType() == etWithCounsel;
}
// The counsel tallies accept etAttendance alone, so a counsel share marked as no attendance
// enables the event but appears in none of them.
bool TProcStepEvent::IsJuniorCounselEvent() const
{
    return ProcStepEventsIsEvent(FProcEventType) && FJuniorCounsel->EventType() == etAttendance;
}
bool TProcStepEvent::IsJuniorCounselOverRun() const
{
    return FProcEventType == petOverRun && FJuniorCounsel->EventType() == etAttendance;
}
bool TProcStepEvent::IsJuniorCounselUnderRun() const
{
    return FProcEventType == petUnderRun && FJuniorCounsel->EventType() == etAttendance;
}
bool TProcStepEvent::IsLeadingCounselEvent() const
{
    return ProcStepEventsIsEvent(FProcEventType) && FLeadingCounsel->EventType() == etAttendance;
}
bool TProcStepEvent::IsLeadingCounselOverRun() const
{
    return FProcEventType == petOverRun && FLeadingCounsel->EventType() == etAttendance;
}
bool TProcStepEvent::IsLeadingCounselUnderRun() const
{
    return FProcEventType == petUnderRun && FLeadingCounsel->EventType() == etAttendance;
}

// Rate sets are numbered separately for each advocate kind, so only the share of that kind is
// renumbered.
void TProcStepEvent::RateIndexDeleted(TEventFEType Kind, int Position)
{
    switch (Kind) {
    case ertSolicitor: FSolicitor->RateIndexDeleted(Position); break;
    case ertJunior: FJuniorCounsel->RateIndexDeleted(Position); break;
    case ertLeader: FLeadingCounsel->RateIndexDeleted(Position); break;
    }
}

// Copies into the existing shares rather than replacing them, so pointers to them stay valid and
// each keeps its leader flag.
void TProcStepEvent::Assign(const TGridItem* Source)
{
    TkrAssessment::Assign(Source);
    const auto* Other = dynamic_cast<const TProcStepEvent*>(Source);
    if (!Other)
        return;
    FSolicitor->Assign(Other->FSolicitor.get());
    FJuniorCounsel->Assign(Other->FJuniorCounsel.get());
    FLeadingCounsel->Assign(Other->FLeadingCounsel.get());
    FProcEventType = Other->FProcEventType;
}

// Each share merges with its counterpart. This event's kind stays, so a participation taken over
// from the other event is then tallied under this kind.
void TProcStepEvent::Merge(TGridItem* Ob)
{
    TkrAssessment::Merge(Ob);
    auto* Other = dynamic_cast<TProcStepEvent*>(Ob);
    if (!Other || Other == this)
        return;
    FSolicitor->Merge(Other->FSolicitor.get());
    FJuniorCounsel->Merge(Other->FJuniorCounsel.get());
    FLeadingCounsel->Merge(Other->FLeadingCounsel.get());
}

void TProcStepEvent::XMLTransfer(bool ToXML, TXmlNode Node)
{
    // The step's element holds the event's fields; the event's id, creation
    // date and notes go into a child of their own, so that they do not
    // overwrite the step's.
    if (!Node) {
        // With no element there are no named keys to clash, so the base fields need no child.
        TkrAssessment::XMLTransfer(ToXML, Node);
    } else if (ToXML) {
        TkrAssessment::XMLTransfer(true, FindTransferNode(Node, "StepEvent", -1));
    } else if (const TXmlNode Own = Node.FindChild("StepEvent")) {
        TkrAssessment::XMLTransfer(false, Own);
    } else {
        // Older XML: the two shared the step's keys and so one id.
        TkrAssessment::XMLTransfer(false, Node);
        // Only an id equal to the owner's is replaced; a different one is kept.
        if (const auto* Owner = dynamic_cast<const TkrObj*>(Parent()); Owner && Owner->krID() == krID())
            SetkrID(Karvell->NewId());
    }
    FSolicitor->XMLTransfer(ToXML, ProcStepEventsChild(ToXML, Node, "SolicitorEvent"));
    FJuniorCounsel->XMLTransfer(ToXML, ProcStepEventsChild(ToXML, Node, "JCounselEvent"));
    FLeadingCounsel->XMLTransfer(ToXML, ProcStepEventsChild(ToXML, Node, "LCounselEvent"));
    TransferByte(ToXML, Node, "ProcEventType", FProcEventType);
    // The kind indexes the text table, so a value out of range is turned into an interim hearing
    // before anything uses it.
    if (!ToXML)
        LegalAidKeepInRange(FProcEventType, petUnderRun, petInterim);
}

void TProcStepEvent::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TkrAssessment::LoadFromStream(FS, Version);
    if (Version >= ProcStepEventsAdvocatesVersion) {
        // The stored order is solicitor, junior, leading, which differs from the order in which
        // the members are declared.
        StreamReadObject(FS, FSolicitor.get(), Version);
        StreamReadObject(FS, FJuniorCounsel.get(), Version);
        StreamReadObject(FS, FLeadingCounsel.get(), Version);
    }
    // Version 178 stores a kind here as well, and it must be read even though the loop below may
    // replace it.
    if (Version >= ProcStepEventsKindVersion)
        FProcEventType = LegalAidEnumOrFallback<TProcEventType>(StreamReadInteger(FS), petUnderRun, petInterim);
    // When several shares have an event, the last one in the order solicitor, junior, leading
    // decides the kind. Shares with none are passed over, since their kind is just the interim
    // default and would hide a real one.
    if (ProcStepEventsKindInAdvocates(Version))
        for (const TAdvocateEvent* Advocate : {FSolicitor.get(), FJuniorCounsel.get(), FLeadingCounsel.get()})
            if (Advocate->EventType() != etNone)
                FProcEventType = Advocate->TempProcEvent();
}

// The test on WA keeps -1 from matching an unassigned share.
bool TProcStepEvent::StepSolicitorHasWork(int WA) const
{
    return WA >= 0 && FSolicitor->Enabled() && FSolicitor->AssignmentIndex() == WA;
}

// A false flag leaves that share as it is; a true one overwrites whatever event it had, with
// counsel included.
void TProcStepEvent::StepMarkAttended(bool Solicitor, bool Junior, bool Leader)
{
    if (Solicitor)
        FSolicitor->SetEventType(etAttendance);
    if (Junior)
        FJuniorCounsel->SetEventType(etAttendance);
    if (Leader)
        FLeadingCounsel->SetEventType(etAttendance);
}

void TProcStepEvent::ProcEventValidation(TProcEventBill* Bill)
{
    if (!Bill)
        return;
    static const QString Note = QStringLiteral(
        "Created when loading an older file with unrecognised initials against a procedural step event.");
    // A share without held initials keeps its index, so links read from version 158 on pass
    // through unchanged. Going through SetAssignmentIndex also reports the work gained by the
    // solicitor's fee earner.
    if (!FSolicitor->OldInitials().isEmpty())
        FSolicitor->SetAssignmentIndex(Bill->WAFromFeeEarnerInitials(FSolicitor->OldInitials(), true, Note));
    if (!FJuniorCounsel->OldInitials().isEmpty())
        FJuniorCounsel->SetAssignmentIndex(Bill->CAFromCounselInitials(FJuniorCounsel->OldInitials(), true, Note));
    else if (!FLeadingCounsel->OldInitials().isEmpty())
        FLeadingCounsel->SetAssignmentIndex(
            Bill->CAFromCounselInitials(FLeadingCounsel->OldInitials(), true, Note));
}

// The advocate kind arrives as a plain number and is checked before the cast: 0 to 2 are passed
// on, 3 is ignored.
void TProcStepEvent::StepRateIndexDeleted(int FEType, int Id)
{
    if (FEType >= ertSolicitor && FEType <= ertLeader)
        RateIndexDeleted(static_cast<TEventFEType>(FEType), Id);
}

// Each old position is looked up under the share's own kind, as the same number means different
// sets for different kinds. Call it once per merge, since a second call would translate a position
// that has already moved.
void TProcStepEvent::StepRateIndexesMerged(const TCasePlanCounselEvents& Plan)
{
    FSolicitor->RateIndexMoved(Plan.MergedRatePosition(ertSolicitor, FSolicitor->RateIndex()));
    FJuniorCounsel->RateIndexMoved(Plan.MergedRatePosition(ertJunior, FJuniorCounsel->RateIndex()));
    FLeadingCounsel->RateIndexMoved(Plan.MergedRatePosition(ertLeader, FLeadingCounsel->RateIndex()));
}

// All three shares are asked and their counsel flags decide: as constructed, Counsel false reaches
// the solicitor, and true reaches junior and leading counsel.
void TProcStepEvent::StepReassignWorkAssignment(int OldIndex, int NewIndex, bool Counsel, bool Decrement)
{
    for (TAdvocateEvent* Share : {FSolicitor.get(), FJuniorCounsel.get(), FLeadingCounsel.get()})
        Share->ReassignWorkAssignment(OldIndex, NewIndex, Counsel, Decrement);
}
