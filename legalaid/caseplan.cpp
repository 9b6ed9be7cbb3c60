/*
 * Holds the data of a case plan: narrative texts, success ratings, dates, pre-contract amounts and
 * three lists of hourly-rate sets for solicitor, junior and leader. Setters change single fields,
 * while the rate lists are altered through AddEventRate and ClearRates, which stop the calculation
 * thread first. Data is read and written through XMLTransfer, for XML or a body stream, and
 * LoadFromStream reads the older stream layout, where the version number decides which fields
 * follow. Plans stored before the rate lists existed have their single set of amounts put into the
 * first set of each list. Assign and Merge combine two plans, and after a merge MergedRatePosition
 * turns the incoming plan's set positions into positions in this plan.
 */
#include "legalaid/caseplan.h"

#include "core/framework/karvell.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/framework/texthelpers.h"
#include "core/framework/transfer.h"
#include "core/model/krdate.h"
#include "legalaid/caseplanschedules.h"
#include "legalaid/eventrates.h"

#include <algorithm>

namespace {

// Data versions of the stored forms.
constexpr int CasePlanDistantCounselVersion = 223;
// From this version XMLTransfer carries the rate lists. Data at 251 or lower has just single
// amounts, which go through RatesIntoFirstSets when read.
constexpr int CasePlanRateListsVersion = 252;
// Data at version 252 has the rate lists but not the descriptions and bill-as-solicitor flags, so
// reading it leaves those fields as they were, which in a new plan means the constructor's
// descriptions.
constexpr int CasePlanDescriptionsVersion = 253;

// Reads an enum held as a stream integer and keeps its low byte, so 2 gives 2 and 258 (0x102) also
// gives 2. The whole integer is consumed, which leaves the stream at the next field.
template <typename E>
E CasePlanReadEnum(kr::ByteStream& FS)
{
    return static_cast<E>(StreamReadInteger(FS) & 0xFF);
}

// The set at a position of a list, or null.
template <typename T>
T* CasePlanRateAt(const std::vector<std::unique_ptr<T>>& List, int Position)
{
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index. With
    // two sets, positions 0 and 1 give a set and -1 or 2 give null, so callers must test the
    // result.
    return Position >= 0 && Position < int(List.size()) ? List[size_t(Position)].get() : nullptr;
}

} // namespace

// Ties the class to its name and its parent TExportingDocument in the class information. ClassType
// returns the same record through an object.
const TkrClassInfo& TCasePlan::StaticClass() { return kr::ClassInfoFor<TCasePlan, TExportingDocument>("TCasePlan"); }
const TkrClassInfo& TCasePlan::ClassType() const { return StaticClass(); }

// Builds a plan that already has one set in each rate list. RatesIntoFirstSets relies on this,
// since it fills existing first sets and never adds one.
TCasePlan::TCasePlan(TGridObject* aParent)
    : TExportingDocument(aParent), FHighCostDate(std::make_unique<TkrDate>(this)),
      FCasePlanDate(std::make_unique<TkrDate>(this))
{
    FAutoCasePlanDate = true;
    // These three answers start as unknown rather than yes or no. LoadFromStream leaves them alone
    // for versions up to 122, which do not hold them.
    FPreviousSols = cbUnknown;
    FPreviousCostsIncl = cbUnknown;
    FPreviousSolsHCC = cbUnknown;
    FSolicitorEventsDescription = TEventRate::DefaultDescription(ertSolicitor);
    FJuniorCounselEventsDescription = TEventRate::DefaultDescription(ertJunior);
    FLeadingCounselEventsDescription = TEventRate::DefaultDescription(ertLeader);
    // The sets are pushed straight into the lists instead of through AddEventRate, so building a
    // plan neither stops the calculation thread nor reports a data change.
    FSolicitorEventsRates.push_back(std::make_unique<TSolicitorEventRate>(ertSolicitor, this, false));
    FJuniorEventsRates.push_back(std::make_unique<TCounselEventRate>(ertJunior, this, false));
    FLeaderEventsRates.push_back(std::make_unique<TCounselEventRate>(ertLeader, this, false));
    FSchedules = std::make_unique<TCasePlanSchedules>(this);
}

// Frees the children in the destructor's body, while this object is still a full TCasePlan,
// because each was built with a pointer back to the plan. The schedules, created last, go first,
// then the rate sets and the dates.
TCasePlan::~TCasePlan()
{
    FSchedules.reset();
    FSolicitorEventsRates.clear();
    FJuniorEventsRates.clear();
    FLeaderEventsRates.clear();
    FHighCostDate.reset();
    FCasePlanDate.reset();
}

// Setters

void TCasePlan::SetExpandedText(QString& Field, const QString& Value)
{
    // The new value is compared as given, before expansion. Setting a field to the text it already
    // holds therefore does nothing, and text that was expanded earlier is not expanded a second
    // time.
    if (Value != Field)
        SetField(Field, Karvell->ExpandString(Value, this));
}

void TCasePlan::SetUnfavourableFacts(const QString& Value) { SetExpandedText(FUnfavourableFacts, Value); }
void TCasePlan::SetObjectives(const QString& Value) { SetExpandedText(FObjectives, Value); }
void TCasePlan::SetRatesApplied(const QString& Value) { SetExpandedText(FRatesApplied, Value); }
void TCasePlan::SetLegalIssues(const QString& Value) { SetExpandedText(FLegalIssues, Value); }
void TCasePlan::SetCaseSummary(const QString& Value) { SetExpandedText(FCaseSummary, Value); }
void TCasePlan::SetCaseTheory(const QString& Value) { SetExpandedText(FCaseTheory, Value); }
void TCasePlan::SetFundingCodeAssessment(const QString& Value) { SetExpandedText(FFundingCodeAssessment, Value); }
void TCasePlan::SetFavourableFacts(const QString& Value) { SetExpandedText(FFavourableFacts, Value); }
void TCasePlan::SetTeamPersonnelInternal(const QString& Value) { SetExpandedText(FTeamPersonnel, Value); }
void TCasePlan::SetQuantum(const QString& Value) { SetExpandedText(FQuantum, Value); }
void TCasePlan::SetCostSharing(const QString& Value) { SetExpandedText(FCostSharing, Value); }
void TCasePlan::SetLiability(const QString& Value) { SetExpandedText(FLiability, Value); }
void TCasePlan::SetCausation(const QString& Value) { SetExpandedText(FCausation, Value); }
void TCasePlan::SetCaseAnalysis(const QString& Value) { SetExpandedText(FCaseAnalysis, Value); }
void TCasePlan::SetLimitation(const QString& Value) { SetExpandedText(FLimitation, Value); }
void TCasePlan::SetLimitationSuccess(int32_t Value) { SetField(FLimitationSuccess, Value); }
void TCasePlan::SetLiabilitySuccess(int32_t Value) { SetField(FLiabilitySuccess, Value); }
void TCasePlan::SetCausationSuccess(int32_t Value) { SetField(FCausationSuccess, Value); }
void TCasePlan::SetExperts(const QString& Value) { SetExpandedText(FExperts, Value); }
void TCasePlan::SetIncludeCounsel(bool Value) { SetField(FIncludeCounsel, Value); }
// This flag and the next are assigned directly and do not pass through SetField as their
// neighbours do. XMLTransfer and LoadFromStream do not carry them either, but Merge combines them.
void TCasePlan::SetSummariseFutureWork(bool Value) { FSummariseFutureWork = Value; }
void TCasePlan::SetSeparateFutureDisbs(bool Value) { FSeparateFutureDisbs = Value; }
void TCasePlan::SetIncludeExperts(bool Value) { SetField(FIncludeExperts, Value); }
void TCasePlan::SetFilterShow(int32_t Value) { SetField(FFilterShow, Value); }
void TCasePlan::SetPreviousCostsIncl(TClaim1Bool Value) { SetField(FPreviousCostsIncl, Value); }
void TCasePlan::SetPreContractClaim1(bool Value) { SetField(FPreContractClaim1, Value); }
void TCasePlan::SetPreviousSols(TClaim1Bool Value) { SetField(FPreviousSols, Value); }
void TCasePlan::SetPreviousSolsHCC(TClaim1Bool Value) { SetField(FPreviousSolsHCC, Value); }
void TCasePlan::SetFinalSubmission(bool Value) { SetField(FFinalSubmission, Value); }
void TCasePlan::SetAutoCasePlanDate(bool Value) { SetField(FAutoCasePlanDate, Value); }
void TCasePlan::SetCasePlanVersion(const QString& Value) { SetField(FCasePlanVersion, Value); }
void TCasePlan::SetEventsFinalCourtType(TEventsFinalCourtType Value) { SetField(FEventsFinalCourtType, Value); }
void TCasePlan::SetEventsHearingLengthType(TEventsHearingLengthType Value)
{
    SetField(FEventsHearingLengthType, Value);
}
void TCasePlan::SetEventsCasePlanType(TEventsCasePlanType Value) { SetField(FEventsCasePlanType, Value); }
void TCasePlan::SetEventsContractDateType(TEventsContractDateType Value) { SetField(FEventsContractDateType, Value); }
void TCasePlan::SetEventsPreContractDisbs(Currency Value) { SetField(FEventsPreContractDisbs, Value); }
void TCasePlan::SetEventsPreContractCounsel(Currency Value) { SetField(FEventsPreContractCounsel, Value); }
void TCasePlan::SetEventsPreContractProfit(Currency Value) { SetField(FEventsPreContractProfit, Value); }
// The rate setters from here on change the plan's single set of amounts, which is held apart from
// the rate lists. Setting one does not alter the set that SolicitorEventRate(0) returns;
// LoadFromStream is where these fields are copied into the first sets.
void TCasePlan::SetSolicitorEventsRate(Currency Value) { SetField(FSolicitorEventsRate, Value); }
void TCasePlan::SetSolicitorOverRunRate(Currency Value) { SetField(FSolicitorOverRunRate, Value); }
void TCasePlan::SetSolicitorUnderRunRate(Currency Value) { SetField(FSolicitorUnderRunRate, Value); }
void TCasePlan::SetSolicitorEventsWithCounselRate(Currency Value) { SetField(FSolicitorEventsWithCounselRate, Value); }
void TCasePlan::SetSolicitorOverRunWithCounselRate(Currency Value)
{
    SetField(FSolicitorOverRunWithCounselRate, Value);
}
void TCasePlan::SetSolicitorUnderRunWithCounselRate(Currency Value)
{
    SetField(FSolicitorUnderRunWithCounselRate, Value);
}
void TCasePlan::SetSolicitorNoAttendancesRate(Currency Value) { SetField(FSolicitorNoAttendancesRate, Value); }
void TCasePlan::SetJuniorCounselEventsRate(Currency Value) { SetField(FJuniorCounselEventsRate, Value); }
void TCasePlan::SetJuniorCounselOverRunRate(Currency Value) { SetField(FJuniorCounselOverRunRate, Value); }
void TCasePlan::SetJuniorCounselUnderRunRate(Currency Value) { SetField(FJuniorCounselUnderRunRate, Value); }
void TCasePlan::SetLeadingCounselEventsRate(Currency Value) { SetField(FLeadingCounselEventsRate, Value); }
void TCasePlan::SetLeadingCounselOverRunRate(Currency Value) { SetField(FLeadingCounselOverRunRate, Value); }
void TCasePlan::SetLeadingCounselUnderRunRate(Currency Value) { SetField(FLeadingCounselUnderRunRate, Value); }
void TCasePlan::SetSolicitorEventsUplift(bool Value) { SetField(FSolicitorEventsUplift, Value); }
void TCasePlan::SetJuniorCounselEventsUplift(bool Value) { SetField(FJuniorCounselEventsUplift, Value); }
void TCasePlan::SetLeadingCounselEventsUplift(bool Value) { SetField(FLeadingCounselEventsUplift, Value); }
// This text and the descriptions below are stored as given, without the expansion that
// SetExpandedText applies to the narrative texts.
void TCasePlan::SetDistantCounselJustification(const QString& Value) { SetField(FDistantCounselJustification, Value); }
void TCasePlan::SetSolicitorEventsDescription(const QString& Value) { SetField(FSolicitorEventsDescription, Value); }
void TCasePlan::SetLeadingCounselEventsDescription(const QString& Value)
{
    SetField(FLeadingCounselEventsDescription, Value);
}
void TCasePlan::SetJuniorCounselEventsDescription(const QString& Value)
{
    SetField(FJuniorCounselEventsDescription, Value);
}
void TCasePlan::SetLeadingCounselEventsBillAsSolicitor(bool Value)
{
    SetField(FLeadingCounselEventsBillAsSolicitor, Value);
}
void TCasePlan::SetJuniorCounselEventsBillAsSolicitor(bool Value)
{
    SetField(FJuniorCounselEventsBillAsSolicitor, Value);
}
// The rate lists

TSolicitorEventRate* TCasePlan::SolicitorEventRate(int Position) const
{
    // Null when the position is outside the list, which can happen even for position 0 after
    // ClearRates. The list keeps ownership of the set.
    return CasePlanRateAt(FSolicitorEventsRates, Position);
}
TCounselEventRate* TCasePlan::JuniorEventRate(int Position) const
{
    return CasePlanRateAt(FJuniorEventsRates, Position);
}
TCounselEventRate* TCasePlan::LeaderEventRate(int Position) const
{
    return CasePlanRateAt(FLeaderEventsRates, Position);
}

// Appends a set to the list of its kind and returns it for the caller to fill, as CopyRates,
// MergeRates and TransferRates do. The list owns the set. The pointer stays good when the list
// grows, since only the unique_ptrs move, and it ends with ClearRates or the plan.
TEventRate* TCasePlan::AddEventRate(TEventFEType Kind, bool Editable)
{
    // Must come before the change: emplace_back may move the list's storage, which would pull it
    // from under a calculation still reading it.
    UI->StopCalcThread();
    TEventRate* Added = nullptr;
    switch (Kind) {
    case ertSolicitor:
        // Solicitors get a TSolicitorEventRate, which has the extra with-counsel and no-attendance
        // amounts. Both counsel kinds share TCounselEventRate and are told apart by Kind.
        Added = FSolicitorEventsRates.emplace_back(std::make_unique<TSolicitorEventRate>(Kind, this, Editable)).get();
        break;
    case ertJunior:
        Added = FJuniorEventsRates.emplace_back(std::make_unique<TCounselEventRate>(Kind, this, Editable)).get();
        break;
    case ertLeader:
        Added = FLeaderEventsRates.emplace_back(std::make_unique<TCounselEventRate>(Kind, this, Editable)).get();
        break;
    }
    DataChanged();
    return Added;
}

// Deletes the sets of one kind, so pointers obtained earlier from Rates or AddEventRate for that
// kind are dead afterwards. The list is left empty, without the first set that the constructor
// made, until a caller adds one.
void TCasePlan::ClearRates(TEventFEType Kind)
{
    UI->StopCalcThread();
    switch (Kind) {
    case ertSolicitor: FSolicitorEventsRates.clear(); break;
    case ertJunior: FJuniorEventsRates.clear(); break;
    case ertLeader: FLeaderEventsRates.clear(); break;
    }
}

// Gives the sets of one kind as base pointers in list order, so an index here equals the position
// used elsewhere. The vector is a snapshot: sets added later do not appear in it, and its pointers
// are borrowed from the plan.
std::vector<TEventRate*> TCasePlan::Rates(TEventFEType Kind) const
{
    std::vector<TEventRate*> Result;
    // A generic lambda, because the solicitor list and the counsel lists have different element
    // types.
    auto Collect = [&Result](const auto& List) {
        for (const auto& Rate : List)
            Result.push_back(Rate.get());
    };
    switch (Kind) {
    case ertSolicitor: Collect(FSolicitorEventsRates); break;
    case ertJunior: Collect(FJuniorEventsRates); break;
    case ertLeader: Collect(FLeaderEventsRates); break;
    }
    return Result;
}

// Replaces this plan's sets, kind by kind, with new sets assigned from the other plan's. A kind
// for which the source has no sets is passed over and keeps what this plan had.
void TCasePlan::CopyRates(const TCasePlan& Other)
{
    // Steps name sets by position: a copy holds exactly the source's sets.
    for (const TEventFEType Kind : {ertSolicitor, ertJunior, ertLeader}) {
        const std::vector<TEventRate*> Theirs = Other.Rates(Kind);
        if (Theirs.empty())
            continue;
        // Clearing comes first so that the copies start at position 0. Appending to the
        // constructor's set would shift each of them by one, and steps would then name the wrong
        // set.
        ClearRates(Kind);
        for (const TEventRate* Rate : Theirs)
            AddEventRate(Kind, false)->Assign(Rate);
    }
}

// Joins the other plan's sets to this one's. The two first sets become one and the rest are
// appended in order, so this plan's own positions do not change. With 2 own sets and 3 incoming,
// the result has 4: the merged first, the own second, then incoming 1 and 2.
void TCasePlan::MergeRates(TCasePlan& Other)
{
    for (const TEventFEType Kind : {ertSolicitor, ertJunior, ertLeader}) {
        // Taken before anything is appended, so that the size recorded below is this plan's count
        // before the merge.
        const std::vector<TEventRate*> Own = Rates(Kind);
        const std::vector<TEventRate*> Theirs = Other.Rates(Kind);
        // Indexed by the kind's enum value and read later by MergedRatePosition. It is stored
        // before the test for empty lists, so each merge overwrites the value of the one before.
        FMergedRateStart[Kind] = int(Own.size());
        if (Own.empty() || Theirs.empty())
            continue;
        // The first sets are the plans' own: merged, so that set amounts stay.
        Own.front()->Merge(Theirs.front());
        // Starts at 1 because incoming set 0 has already gone into the own first set.
        for (size_t i = 1; i < Theirs.size(); ++i)
            AddEventRate(Kind, false)->Assign(Theirs[i]);
    }
}

// Translates a set position of the plan last merged in. It needs the starts recorded by
// MergeRates, so it has a meaning only after that call and until the next merge.
int TCasePlan::MergedRatePosition(int FEType, int IncomingPosition) const
{
    // Position 0 stays 0 because the first sets were merged into one. Negative positions and kinds
    // outside the three lists come back unchanged, which also keeps the array index below in
    // range.
    if (IncomingPosition <= 0 || FEType < ertSolicitor || FEType > ertLeader)
        return IncomingPosition;
    // The 1 taken off is for incoming set 0, which was not appended. With 2 own sets before the
    // merge, incoming position 1 becomes 2 and position 2 becomes 3.
    return FMergedRateStart[FEType] + IncomingPosition - 1;
}

// Puts one set of amounts into position 0 of each list. The order in the arrays is fixed: event,
// over-run and under-run at 0 to 2, then for solicitors the same three with counsel at 3 to 5 and
// no attendance at 6. Both callers must fill them in this order, since a swapped pair would still
// compile.
void TCasePlan::RatesIntoFirstSets(const Currency (&Solicitor)[7], const Currency (&Junior)[3],
                                   const Currency (&Leader)[3])
{
    // An empty list is skipped; no set is created for it.
    if (TSolicitorEventRate* Rate = SolicitorEventRate(0)) {
        Rate->SetEvent(Solicitor[0]);
        Rate->SetOverRun(Solicitor[1]);
        Rate->SetUnderRun(Solicitor[2]);
        Rate->SetEventWithCounsel(Solicitor[3]);
        Rate->SetOverRunWithCounsel(Solicitor[4]);
        Rate->SetUnderRunWithCounsel(Solicitor[5]);
        Rate->SetNoAttendance(Solicitor[6]);
    }
    // Junior and leader take the same three amounts, so each first set is paired with its array
    // and both go through the base class.
    for (auto [Rate, Amounts] : {std::pair{static_cast<TEventRate*>(JuniorEventRate(0)), &Junior},
                                 std::pair{static_cast<TEventRate*>(LeaderEventRate(0)), &Leader}}) {
        if (!Rate)
            continue;
        Rate->SetEvent((*Amounts)[0]);
        Rate->SetOverRun((*Amounts)[1]);
        Rate->SetUnderRun((*Amounts)[2]);
    }
}

// Persistence

// Body: the count, then each set. XML: an element named after the list
// with one child per set named by its position.
void TCasePlan::TransferRates(bool ToXML, TXmlNode Node, TEventFEType Kind, const char* Key)
{
    // An active body stream takes precedence over XML: Node and Key are not used then, and the
    // sets are passed an empty node.
    if (kr::ByteStream* Stream = UI->Streaming_MS()) {
        if (ToXML) {
            const std::vector<TEventRate*> List = Rates(Kind);
            Stream->WriteInt32(int32_t(List.size()));
            for (TEventRate* Rate : List)
                Rate->XMLTransfer(true, TXmlNode());
            return;
        }
        // The count comes from the data, so it is checked against the stream before the old sets
        // are dropped and the loop runs on it.
        const int32_t Count = Stream->ReadInt32();
        // Each set holds at least its id, display index and date.
        Stream->CheckCount(Count, 16, u"event rates");
        ClearRates(Kind);
        for (int32_t i = 0; i < Count; ++i)
            AddEventRate(Kind, false)->XMLTransfer(false, TXmlNode());
        return;
    }
    // Without a stream or a node there is nothing to transfer, and the present sets are kept.
    if (!Node)
        return;
    if (ToXML) {
        TXmlNode ListNode = FindTransferNode(Node, Key, -1);
        // Old children must go before writing. If the element held sets 0 to 2 and the plan now
        // has two, child 2 would remain and be read back as a third set.
        ListNode.RemoveChildren();
        const std::vector<TEventRate*> List = Rates(Kind);
        for (size_t i = 0; i < List.size(); ++i)
            List[i]->XMLTransfer(true, ListNode.AppendChild(QString::number(i)));
        return;
    }
    // Cleared before the element is looked up, so XML without it leaves this list empty, and
    // position 0 then gives null.
    ClearRates(Kind);
    const TXmlNode ListNode = Node.FindChild(Key);
    if (!ListNode)
        return;
    // Sets are added in document order. The number in a child's name only marks it as a set and
    // does not place it: children named 0 and 2 become positions 0 and 1. Children with other
    // names are passed over.
    for (TXmlNode Child = ListNode.FirstChild(); Child; Child = Child.NextSibling()) {
        bool IsNumber = false;
        Child.Name().toInt(&IsNumber);
        if (IsNumber)
            AddEventRate(Kind, false)->XMLTransfer(false, Child);
    }
}

// One routine both reads and writes, for XML and for the body stream, so a field added here is
// covered in both directions. A new field needs a version test like those near the end, or data
// written before it would be read as if it held the field.
void TCasePlan::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TExportingDocument::XMLTransfer(ToXML, Node);
    const int Version = kr::Streaming().StreamingVersion();
    const bool Body = UI->Streaming_MS() != nullptr;
    auto Str = [&](const char* Key, QString& Field) { TransferString(ToXML, Node, Key, Field); };
    auto Flag = [&](const char* Key, bool& Field) { TransferBoolean(ToXML, Node, Key, Field); };
    auto Money = [&](const char* Key, Currency& Field) { TransferCurrency(ToXML, Node, Key, Field); };
    // The helpers capture the direction and node, so each line below names just a key and a field.
    auto Int = [&](const char* Key, int32_t& Field) { TransferInteger(ToXML, Node, Key, Field); };
    // The rates of plans before the rate lists: written empty, read into
    // the first set of each list from older files.
    Currency Solicitor[7], Junior[3], Leader[3];

    Str("UnfavourableFacts", FUnfavourableFacts);
    Str("Objectives", FObjectives);
    Str("RatesApplied", FRatesApplied);
    Str("LegalIssues", FLegalIssues);
    Str("CaseSummary", FCaseSummary);
    Str("CaseTheory", FCaseTheory);
    Str("FundingCodeAssessment", FFundingCodeAssessment);
    Str("FavourableFacts", FFavourableFacts);
    Str("TeamPersonnel", FTeamPersonnel);
    // In body mode the date gets an empty node, as the rate sets do in TransferRates.
    FHighCostDate->XMLTransfer(ToXML, Body ? TXmlNode() : FindTransferNode(Node, "HighCostDate", -1));
    Str("Quantum", FQuantum);
    Str("CostSharing", FCostSharing);
    Str("Liability", FLiability);
    Str("Causation", FCausation);
    Str("CaseAnalysis", FCaseAnalysis);
    Str("Limitation", FLimitation);
    Int("LimitationSuccess", FLimitationSuccess);
    Int("LiabilitySuccess", FLiabilitySuccess);
    Int("CausationSuccess", FCausationSuccess);
    Str("Experts", FExperts);
    Flag("IncludeCounsel", FIncludeCounsel);
    Flag("IncludeExperts", FIncludeExperts);
    Int("FilterShow", FFilterShow);
    TransferByte(ToXML, Node, "PreviousSols", FPreviousSols);
    TransferByte(ToXML, Node, "PreviousCostsIncl", FPreviousCostsIncl);
    TransferByte(ToXML, Node, "PreviousSolsHCC", FPreviousSolsHCC);
    Flag("PreContractClaim1", FPreContractClaim1);
    // Files written so far hold the plan date in the high-cost date's
    // element; this program gives it an element of its own and reads the
    // shared one when its own is missing.
    if (Body || !Node)
        FCasePlanDate->XMLTransfer(ToXML, TXmlNode());
    else if (ToXML || Node.FindChild("CasePlanDate"))
        FCasePlanDate->XMLTransfer(ToXML, FindTransferNode(Node, "CasePlanDate", -1));
    else
        FCasePlanDate->XMLTransfer(false, FindTransferNode(Node, "HighCostDate", -1));
    Str("CasePlanVersion", FCasePlanVersion);
    Money("SolicitorEventsRate ", Solicitor[0]);
    Money("JuniorCounselEventsRate", Junior[0]);
    Money("LeadingCounselEventsRate", Leader[0]);
    Flag("AutoCasePlanDate", FAutoCasePlanDate);
    // Unlike the rates around them, these amounts go straight into the plan's fields, because they
    // belong to the plan and not to a rate set.
    Money("EventsPreContractProfit", FEventsPreContractProfit);
    Money("EventsPreContractCounsel", FEventsPreContractCounsel);
    Money("EventsPreContractDisbs", FEventsPreContractDisbs);
    Money("SolicitorOverRunRate", Solicitor[1]);
    Money("SolicitorUnderRunRate", Solicitor[2]);
    Money("JuniorCounselOverRunRate", Junior[1]);
    Money("JuniorCounselUnderRunRate", Junior[2]);
    Money("LeadingCounselOverRunRate", Leader[1]);
    Money("LeadingCounselUnderRunRate", Leader[2]);
    TransferByte(ToXML, Node, "EventsCasePlanType", FEventsCasePlanType);
    TransferByte(ToXML, Node, "EventsContractDateType", FEventsContractDateType);
    TransferByte(ToXML, Node, "EventshearingLengthType", FEventsHearingLengthType);
    TransferByte(ToXML, Node, "EventsFinalCourtType", FEventsFinalCourtType);
    // The transfer order is not the array order: slot 6 comes here, before slots 3 to 5. The slots
    // must agree with RatesIntoFirstSets, whatever the order of the calls.
    Money("SolicitorNoAttendancesRate", Solicitor[6]);
    Flag("SolicitorEventsUplift", FSolicitorEventsUplift);
    Flag("JuniorCounselEventsUplift", FJuniorCounselEventsUplift);
    Flag("LeadingCounselEventsUplift", FLeadingCounselEventsUplift);
    Money("SolicitorEventsWithCounselRate", Solicitor[3]);
    Money("SolicitorOverRunWithCounselRate", Solicitor[4]);
    Money("SolicitorUnderRunWithCounselRate", Solicitor[5]);
    if (Version >= CasePlanDistantCounselVersion) {
        Str("DistantCounselJustification", FDistantCounselJustification);
        Flag("FinalSubmission", FFinalSubmission);
    }
    if (Version >= CasePlanRateListsVersion) {
        // In a body stream the lists have no keys and are known by their order alone. Swapping two
        // of these calls would read solicitor sets as counsel sets.
        TransferRates(ToXML, Node, ertSolicitor, "SolicitorEventsRates");
        TransferRates(ToXML, Node, ertJunior, "JuniorEventsRates");
        TransferRates(ToXML, Node, ertLeader, "LeaderEventsRates");
    } else if (!ToXML) {
        // Runs for reading only; when writing, the local arrays hold no amounts and would wipe the
        // first sets.
        RatesIntoFirstSets(Solicitor, Junior, Leader);
    }
    if (Version >= CasePlanDescriptionsVersion) {
        Flag("JuniorCounselEventsBillAsSolicitor", FJuniorCounselEventsBillAsSolicitor);
        Flag("LeadingCounselEventsBillAsSolicitor", FLeadingCounselEventsBillAsSolicitor);
        Str("SolicitorEventsDescription", FSolicitorEventsDescription);
        Str("JuniorCounselEventsDescription", FJuniorCounselEventsDescription);
        Str("LeadingCounselEventsDescription", FLeadingCounselEventsDescription);
    }
}

// Reads the older stream, which has no field names: a value is known only by its place. Each
// version test must match the version that brought its fields in, because one read too many or too
// few shifts everything after it. Fields newer than the data keep the values they had before the
// call.
void TCasePlan::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TExportingDocument::LoadFromStream(FS, Version);
    auto Str = [&FS] { return StreamReadString(FS, true); };
    auto Money = [&FS] { return StreamReadCurrency(FS); };
    for (QString* Field : {&FUnfavourableFacts, &FObjectives, &FRatesApplied, &FLegalIssues, &FCaseSummary,
                           &FCaseTheory, &FFundingCodeAssessment, &FFavourableFacts})
        *Field = Str();
    if (Version > 0)
        FTeamPersonnel = Str();
    if (Version > 9) {
        // The text is read for each version above 9, even where it is not used, to move past it.
        // Versions 10 to 42 take the date from it; from 43 it is dropped and the date object read
        // next supplies the value.
        const QString HighCostText = Str();
        if (Version < 43)
            FHighCostDate->SetDateStr(HighCostText);
    }
    if (Version > 42)
        StreamReadObject(FS, FHighCostDate.get(), Version);
    if (Version > 14) {
        for (QString* Field : {&FQuantum, &FCostSharing, &FLiability, &FCausation, &FCaseAnalysis, &FLimitation})
            *Field = Str();
        FLimitationSuccess = StreamReadInteger(FS);
        FLiabilitySuccess = StreamReadInteger(FS);
        FCausationSuccess = StreamReadInteger(FS);
    }
    if (Version > 20)
        FExperts = Str();
    if (Version >= 32)
        FIncludeCounsel = StreamReadBoolean(FS);
    if (Version > 35)
        FIncludeExperts = StreamReadBoolean(FS);
    if (Version > 41)
        FFilterShow = StreamReadInteger(FS);
    // At version 122 or lower the three answers stay as the constructor set them, unknown, when
    // the plan is new.
    if (Version > 122) {
        FPreviousSols = CasePlanReadEnum<TClaim1Bool>(FS);
        FPreviousCostsIncl = CasePlanReadEnum<TClaim1Bool>(FS);
        FPreviousSolsHCC = CasePlanReadEnum<TClaim1Bool>(FS);
        FPreContractClaim1 = StreamReadBoolean(FS);
    }
    if (Version > 128) {
        StreamReadObject(FS, FCasePlanDate.get(), Version);
        FCasePlanVersion = Str();
        FSolicitorEventsRate = Money();
        FJuniorCounselEventsRate = Money();
        FLeadingCounselEventsRate = Money();
    }
    // A new plan loaded from version 130 or lower keeps the constructor's true.
    if (Version > 130)
        FAutoCasePlanDate = StreamReadBoolean(FS);
    if (Version > 131) {
        FEventsPreContractProfit = Money();
        FEventsPreContractCounsel = Money();
        FEventsPreContractDisbs = Money();
    }
    if (Version > 146) {
        // The list's order is the stream's order: solicitor, junior, leader, each with over-run
        // before under-run.
        for (Currency* Field : {&FSolicitorOverRunRate, &FSolicitorUnderRunRate, &FJuniorCounselOverRunRate,
                                &FJuniorCounselUnderRunRate, &FLeadingCounselOverRunRate, &FLeadingCounselUnderRunRate})
            *Field = Money();
        FEventsCasePlanType = CasePlanReadEnum<TEventsCasePlanType>(FS);
        FEventsContractDateType = CasePlanReadEnum<TEventsContractDateType>(FS);
        FEventsHearingLengthType = CasePlanReadEnum<TEventsHearingLengthType>(FS);
        FEventsFinalCourtType = CasePlanReadEnum<TEventsFinalCourtType>(FS);
    }
    if (Version >= 150) {
        FSolicitorNoAttendancesRate = Money();
        FSolicitorEventsUplift = StreamReadBoolean(FS);
        FJuniorCounselEventsUplift = StreamReadBoolean(FS);
        FLeadingCounselEventsUplift = StreamReadBoolean(FS);
    }
    if (Version > 155) {
        FSolicitorEventsWithCounselRate = Money();
        FSolicitorOverRunWithCounselRate = Money();
        FSolicitorUnderRunWithCounselRate = Money();
    }
    // The rate lists are what the events tally reads: they take the plan's
    // single set, as the transfer of files before the lists does.
    RatesIntoFirstSets({FSolicitorEventsRate, FSolicitorOverRunRate, FSolicitorUnderRunRate,
                        FSolicitorEventsWithCounselRate, FSolicitorOverRunWithCounselRate,
                        FSolicitorUnderRunWithCounselRate, FSolicitorNoAttendancesRate},
                       {FJuniorCounselEventsRate, FJuniorCounselOverRunRate, FJuniorCounselUnderRunRate},
                       {FLeadingCounselEventsRate, FLeadingCounselOverRunRate, FLeadingCounselUnderRunRate});
}

// Copying and merging

void TCasePlan::Assign(const TGridItem* Source)
{
    // The base part is copied for whatever source is given; the plan's own fields follow only if
    // the source is a TCasePlan.
    TExportingDocument::Assign(Source);
    const auto* Other = dynamic_cast<const TCasePlan*>(Source);
    if (!Other)
        return;
    for (auto Field : {&TCasePlan::FUnfavourableFacts, &TCasePlan::FObjectives, &TCasePlan::FRatesApplied,
                       &TCasePlan::FLegalIssues, &TCasePlan::FCaseSummary, &TCasePlan::FCaseTheory,
                       &TCasePlan::FFundingCodeAssessment, &TCasePlan::FFavourableFacts, &TCasePlan::FTeamPersonnel,
                       &TCasePlan::FQuantum, &TCasePlan::FCostSharing, &TCasePlan::FLiability, &TCasePlan::FCausation,
                       &TCasePlan::FCaseAnalysis, &TCasePlan::FLimitation, &TCasePlan::FExperts,
                       &TCasePlan::FDistantCounselJustification, &TCasePlan::FCasePlanVersion,
                       &TCasePlan::FSolicitorEventsDescription, &TCasePlan::FJuniorCounselEventsDescription,
                       &TCasePlan::FLeadingCounselEventsDescription})
        this->*Field = Other->*Field;
    // Each plan owns its date objects, so the content is assigned into them and the pointers stay
    // as they are.
    FHighCostDate->Assign(Other->FHighCostDate.get());
    FCasePlanDate->Assign(Other->FCasePlanDate.get());
    for (auto Field : {&TCasePlan::FAutoCasePlanDate, &TCasePlan::FIncludeCounsel, &TCasePlan::FIncludeExperts,
                       &TCasePlan::FSolicitorEventsUplift, &TCasePlan::FJuniorCounselEventsUplift,
                       &TCasePlan::FLeadingCounselEventsUplift, &TCasePlan::FJuniorCounselEventsBillAsSolicitor,
                       &TCasePlan::FLeadingCounselEventsBillAsSolicitor})
        this->*Field = Other->*Field;
    for (auto Field : {&TCasePlan::FLimitationSuccess, &TCasePlan::FLiabilitySuccess, &TCasePlan::FCausationSuccess})
        this->*Field = Other->*Field;
    // These are the single amounts and the pre-contract totals. The sets in the rate lists are
    // separate objects and are copied by CopyRates at the end.
    for (auto Field :
         {&TCasePlan::FSolicitorEventsRate, &TCasePlan::FSolicitorOverRunRate, &TCasePlan::FSolicitorUnderRunRate,
          &TCasePlan::FSolicitorEventsWithCounselRate, &TCasePlan::FSolicitorOverRunWithCounselRate,
          &TCasePlan::FSolicitorUnderRunWithCounselRate, &TCasePlan::FSolicitorNoAttendancesRate,
          &TCasePlan::FJuniorCounselEventsRate, &TCasePlan::FJuniorCounselOverRunRate,
          &TCasePlan::FJuniorCounselUnderRunRate, &TCasePlan::FLeadingCounselEventsRate,
          &TCasePlan::FLeadingCounselOverRunRate, &TCasePlan::FLeadingCounselUnderRunRate,
          &TCasePlan::FEventsPreContractProfit, &TCasePlan::FEventsPreContractCounsel,
          &TCasePlan::FEventsPreContractDisbs})
        this->*Field = Other->*Field;
    FEventsCasePlanType = Other->FEventsCasePlanType;
    FEventsContractDateType = Other->FEventsContractDateType;
    FEventsHearingLengthType = Other->FEventsHearingLengthType;
    FEventsFinalCourtType = Other->FEventsFinalCourtType;
    CopyRates(*Other);
}

// Folds another plan into this one with a rule for each sort of field: texts are joined, flags are
// set if either plan has them, ratings take the lower value, and pre-contract amounts are added.
void TCasePlan::Merge(TGridItem* Ob)
{
    TExportingDocument::Merge(Ob);
    auto* Other = dynamic_cast<TCasePlan*>(Ob);
    if (!Other)
        return;
    for (auto Field : {&TCasePlan::FUnfavourableFacts, &TCasePlan::FObjectives, &TCasePlan::FRatesApplied,
                       &TCasePlan::FLegalIssues, &TCasePlan::FCaseSummary, &TCasePlan::FCaseTheory,
                       &TCasePlan::FDistantCounselJustification, &TCasePlan::FFundingCodeAssessment,
                       &TCasePlan::FFavourableFacts, &TCasePlan::FTeamPersonnel, &TCasePlan::FQuantum,
                       &TCasePlan::FCostSharing, &TCasePlan::FLiability, &TCasePlan::FCausation,
                       &TCasePlan::FCaseAnalysis, &TCasePlan::FLimitation, &TCasePlan::FExperts})
        AppendPhrase(this->*Field, Other->*Field, psBlankLine);
    // A version label is short, so it is joined by a line break where the narratives above get a
    // blank line.
    AppendPhrase(FCasePlanVersion, Other->FCasePlanVersion, psLineBreak);
    FHighCostDate->Merge(Other->FHighCostDate.get());
    FCasePlanDate->Merge(Other->FCasePlanDate.get());
    for (auto Field : {&TCasePlan::FAutoCasePlanDate, &TCasePlan::FSolicitorEventsUplift,
                       &TCasePlan::FJuniorCounselEventsUplift, &TCasePlan::FLeadingCounselEventsUplift,
                       &TCasePlan::FJuniorCounselEventsBillAsSolicitor,
                       &TCasePlan::FLeadingCounselEventsBillAsSolicitor, &TCasePlan::FIncludeCounsel,
                       &TCasePlan::FIncludeExperts, &TCasePlan::FSummariseFutureWork, &TCasePlan::FSeparateFutureDisbs})
        this->*Field = this->*Field || Other->*Field;
    // The lower value wins: 3 merged with 1 gives 1, and a 0 on either side gives 0.
    for (auto Field : {&TCasePlan::FLimitationSuccess, &TCasePlan::FLiabilitySuccess, &TCasePlan::FCausationSuccess})
        this->*Field = std::min(this->*Field, Other->*Field);
    // A rate is not added up, as two rates do not make a higher one. This plan's amount stays
    // unless it is zero: 40 against 50 stays 40, and 0 against 50 becomes 50.
    for (auto Field :
         {&TCasePlan::FSolicitorEventsRate, &TCasePlan::FSolicitorOverRunRate, &TCasePlan::FSolicitorUnderRunRate,
          &TCasePlan::FSolicitorEventsWithCounselRate, &TCasePlan::FSolicitorOverRunWithCounselRate,
          &TCasePlan::FSolicitorUnderRunWithCounselRate, &TCasePlan::FSolicitorNoAttendancesRate,
          &TCasePlan::FJuniorCounselEventsRate, &TCasePlan::FJuniorCounselOverRunRate,
          &TCasePlan::FJuniorCounselUnderRunRate, &TCasePlan::FLeadingCounselEventsRate,
          &TCasePlan::FLeadingCounselOverRunRate, &TCasePlan::FLeadingCounselUnderRunRate})
        if (this->*Field == Currency())
            this->*Field = Other->*Field;
    // These are sums of money already spent, so both plans count: 100 and 50 give 150.
    FEventsPreContractProfit += Other->FEventsPreContractProfit;
    FEventsPreContractCounsel += Other->FEventsPreContractCounsel;
    FEventsPreContractDisbs += Other->FEventsPreContractDisbs;
    // The enumerator with the higher value wins for these four, so the order in which the enums
    // are declared decides the result. Reordering them would change merges.
    FEventsCasePlanType = std::max(FEventsCasePlanType, Other->FEventsCasePlanType);
    FEventsContractDateType = std::max(FEventsContractDateType, Other->FEventsContractDateType);
    FEventsHearingLengthType = std::max(FEventsHearingLengthType, Other->FEventsHearingLengthType);
    FEventsFinalCourtType = std::max(FEventsFinalCourtType, Other->FEventsFinalCourtType);
    for (auto Field : {&TCasePlan::FSolicitorEventsDescription, &TCasePlan::FJuniorCounselEventsDescription,
                       &TCasePlan::FLeadingCounselEventsDescription})
        AppendPhrase(this->*Field, Other->*Field, psComma);
    // Also records the starts that MergedRatePosition needs, so positions from the other plan can
    // be translated only after this.
    MergeRates(*Other);
}

// Passes the notice on to each rate set after the base class has handled it. The inner loop walks
// the snapshot from Rates, so a list that grew during a call would not upset it.
void TCasePlan::ItemAdded()
{
    TExportingDocument::ItemAdded();
    for (const TEventFEType Kind : {ertSolicitor, ertJunior, ertLeader})
        for (TEventRate* Rate : Rates(Kind))
            Rate->ItemAdded();
}
