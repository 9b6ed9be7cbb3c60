// The events of procedural steps: their creation values, the event-kind
// texts, copying and merging, the stored forms with their version gates and
// the older tagged form that coded the step's kind into the advocates.

#include "core/framework/classinfo.h"
#include "core/framework/krexceptions.h"
#include "core/model/modelclasses.h"
#include "core/model/proceventbill.h"
#include "legalaid/legalaidclasses.h"
#include "legalaid/procstepevents.h"
#include "legalaid/tests/legalaidtesting.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

using namespace kr::test;

// Checks a procedural step's event and its three advocate shares (solicitor, junior counsel,
// leading counsel) apart from any real bill. Most tests set values on an event, pass it through a
// copy, a merge or one of the stored forms, and compare the text pictures of both sides. The
// tagged-form helpers build old streams by hand, version by version, because the shares' layout
// and the meaning of their codes change with the version. Class registration in the fixture comes
// before every test, as the creation test looks the classes up by name.
class ProcStepEvents : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterModelClasses();
        RegisterLegalAidClasses();
    }
    TTestKarvell App;
};

// A bill stand-in that records the request to re-link advocates.
class ProcStepEventsTestBill : public TGridObject, public TProcEventBill
{
public:
    // Set by the tagged load when a stream holds initials but no assignment index, so the links
    // have to be found later.
    void SetNeedProcEventValidation() override { Needed = true; }
    // Both lookups answer -1, so initials never resolve to an assignment here and a share's index
    // can only come from the stream.
    int WAFromFeeEarnerInitials(const QString&, bool, const QString&) override { return -1; }
    int CAFromCounselInitials(const QString&, bool, const QString&) override { return -1; }
    bool Needed = false;
};

// Gives one share a different value in nearly every field, so that a swapped or dropped field
// shows up. Seed 2 gives event type 1 + 2 % 3 = 3, assignment 2, rate set 3, "20 miles", "Court
// 2", net 10.02 and VAT 2.02. The type is never etNone, whatever seed from 0 up is used.
void FillAdvocate(TAdvocateEvent& A, int Seed)
{
    A.SetEventType(static_cast<TEventType>(1 + Seed % 3));
    A.SetAssignmentIndex(Seed);
    A.SetRateIndex(Seed + 1);
    A.SetHasTravel(true);
    A.SetTravelDistance(QStringLiteral("%1 miles").arg(Seed * 10));
    A.SetTravelDestination(QStringLiteral("Court %1").arg(Seed));
    A.SetTravelNet(Currency::FromPence(1000 + Seed));
    A.SetTravelVat(Currency::FromPence(200 + Seed));
}

// Flattens a share into one string, so a single comparison covers its stored fields and a failure
// shows which one differs. The parent, the old initials and the leader flag are not in it and need
// checks of their own. The travel texts pass through later arg calls, so they must not contain a
// marker such as %7.
QString Picture(const TAdvocateEvent& A)
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
        .arg(int(A.EventType()))
        .arg(A.AssignmentIndex())
        .arg(A.RateIndex())
        .arg(A.HasTravel())
        .arg(A.TravelDistance(), A.TravelDestination())
        .arg(A.TravelNet().ToPlainText(), A.TravelVat().ToPlainText())
        .arg(A.IsCounsel());
}

// Puts the kind before the three shares. The event's id is left out, so tests that care about it
// compare krID separately. The three pictures go in through one arg call, which keeps their text
// from being searched for markers again.
QString Picture(const TProcStepEvent& E)
{
    return QStringLiteral("%1/%2/%3/%4")
        .arg(int(E.ProcEventType()))
        .arg(Picture(*E.Solicitor()), Picture(*E.JuniorCounsel()), Picture(*E.LeadingCounsel()));
}

TEST_F(ProcStepEvents, NewEventIsAnInterimHearingNobodyAttends)
{
    TProcStepEvent E;
    EXPECT_EQ(E.ProcEventType(), petInterim);
    EXPECT_FALSE(E.Enabled());
    // A new share is unassigned at -1 but already points at rate set 0, so the two indexes have
    // different starting values.
    for (const TAdvocateEvent* A : {E.Solicitor(), E.JuniorCounsel(), E.LeadingCounsel()}) {
        EXPECT_EQ(A->EventType(), etNone);
        EXPECT_EQ(A->AssignmentIndex(), -1);
        EXPECT_EQ(A->RateIndex(), 0);
        EXPECT_FALSE(A->HasTravel());
        EXPECT_EQ(A->Parent(), &E);
    }
    EXPECT_FALSE(E.Solicitor()->IsCounsel());
    EXPECT_TRUE(E.JuniorCounsel()->IsCounsel());
    EXPECT_FALSE(E.JuniorCounsel()->IsLeader());
    EXPECT_TRUE(E.LeadingCounsel()->IsLeader());

    // Stored class names have to lead back to the same class, so the object constructed from each
    // registered name must report that name.
    for (const char* Name : {"TProcStepEvent", "TAdvocateEvent"}) {
        TkrObjClass Class = kr::FindClass(QString::fromLatin1(Name));
        ASSERT_NE(Class, nullptr) << Name;
        EXPECT_EQ(Class->Construct(nullptr)->ClassType().ClassName(), QString::fromLatin1(Name));
    }
}

TEST_F(ProcStepEvents, KindTextsAndActivities)
{
    const std::tuple<TProcEventType, const char*, const char*> Cases[] = {
        {petInterim, "Interim/Directions/Review Hearing", "Interim/Directions/Review Hearing (Events Model)"},
        {petAM, "Advocates Meeting", "Advocates Meeting (Events Model)"},
        {petCon, "Conference", "Conference (Events Model)"},
        {petOverRun, "Over-Run Payment", "Overrun Payment (Events Model)"},
        {petUnderRun, "Under-Run Payment", "Under-Run Payment (Events Model)"},
    };
    // The upper-cased text must be accepted and read back in its normal spelling. The activity is
    // not always the kind's text plus a suffix: petOverRun reads "Over-Run Payment" as a kind but
    // "Overrun Payment" in the activity.
    for (const auto& [Kind, Text, Activity] : Cases) {
        TProcStepEvent E;
        E.SetProcEventTypeStr(QString::fromLatin1(Text).toUpper());
        EXPECT_EQ(E.ProcEventType(), Kind) << Text;
        EXPECT_EQ(E.ProcEventTypeStr(), QString::fromLatin1(Text));
        EXPECT_EQ(E.Activity(), QString::fromLatin1(Activity));
    }
    // A text that matches no kind leaves the event as it was. "Overrun Payment" is the activity's
    // spelling and not the kind's, so petFinal stays.
    TProcStepEvent E;
    E.SetProcEventType(petFinal);
    E.SetProcEventTypeStr(QStringLiteral("Overrun Payment"));
    EXPECT_EQ(E.ProcEventType(), petFinal);
}

TEST_F(ProcStepEvents, SolicitorPredicatesFollowTheEventClassification)
{
    // Walks every pair of kind and event type, which relies on both enumerations having no gaps
    // between the first and last values named here.
    for (int Kind = petInterim; Kind <= petUnderRun; ++Kind)
        for (int Type = etNone; Type <= etNoAttendance; ++Type) {
            TProcStepEvent E;
            E.SetProcEventType(static_cast<TProcEventType>(Kind));
            E.Solicitor()->SetEventType(static_cast<TEventType>(Type));
            // The shared classification serves as the yardstick. The test proves that the
            // predicates agree with it, not that the classification itself is right.
            const TEventRateType Class =
                EventRateTypeOf(static_cast<TEventType>(Type), static_cast<TProcEventType>(Kind));
            const std::pair<bool, TEventRateType> Predicates[] = {
                {E.IsSolicitorEvent(), etoEvent},
                {E.IsSolicitorWithCounselEvent(), etoEventWithCounsel},
                {E.IsSolicitorNoAttendance(), etoNoAttendance},
                {E.IsSolicitorOverRun(), etoOverRun},
                {E.IsSolicitorWithCounselOverRun(), etoOverRunWithCounsel},
                {E.IsSolicitorUnderRun(), etoUnderRun},
                {E.IsSolicitorWithCounselUnderRun(), etoUnderRunWithCounsel},
            };
            // Each predicate must hold for its own class and for no other, so at most one of the
            // seven is true for any pair.
            for (const auto& [Holds, Expected] : Predicates)
                EXPECT_EQ(Holds, Class == Expected) << "kind " << Kind << " type " << Type << " class " << Expected;
        }
}

TEST_F(ProcStepEvents, CounselPredicatesCountOnlyAttendances)
{
    struct Case
    {
        TProcEventType Kind;
        TEventType Type;
        bool Event, OverRun, UnderRun;
    };
    // For counsel the kind picks the predicate, but only etAttendance lets it hold. A final
    // hearing with etWithCounsel therefore answers false to all three.
    const Case Cases[] = {
        {petFinal, etAttendance, true, false, false},  {petOverRun, etAttendance, false, true, false},
        {petUnderRun, etAttendance, false, false, true}, {petFinal, etWithCounsel, false, false, false},
        {petUnderRun, etNoAttendance, false, false, false}, {petCon, etNone, false, false, false},
    };
    for (const Case& C : Cases) {
        TProcStepEvent E;
        E.SetProcEventType(C.Kind);
        E.JuniorCounsel()->SetEventType(C.Type);
        E.LeadingCounsel()->SetEventType(C.Type);
        EXPECT_EQ(E.IsJuniorCounselEvent(), C.Event) << C.Kind << " " << C.Type;
        EXPECT_EQ(E.IsJuniorCounselOverRun(), C.OverRun) << C.Kind << " " << C.Type;
        EXPECT_EQ(E.IsJuniorCounselUnderRun(), C.UnderRun) << C.Kind << " " << C.Type;
        EXPECT_EQ(E.IsLeadingCounselEvent(), C.Event) << C.Kind << " " << C.Type;
        EXPECT_EQ(E.IsLeadingCounselOverRun(), C.OverRun) << C.Kind << " " << C.Type;
        EXPECT_EQ(E.IsLeadingCounselUnderRun(), C.UnderRun) << C.Kind << " " << C.Type;
        // Enabled asks only whether a share has an event type. It is true for etNoAttendance on an
        // under-run even though no counsel predicate holds there.
        EXPECT_EQ(E.Enabled(), C.Type != etNone);
    }
}

TEST_F(ProcStepEvents, DeletedRateSetsAndRenumberedAssignments)
{
    // Deleting junior set 2: set 3 moves to 2, set 2 falls back to 0.
    const std::pair<int, int> Rates[] = {{0, 0}, {1, 1}, {2, 0}, {3, 2}};
    for (const auto& [Before, After] : Rates) {
        TProcStepEvent E;
        E.JuniorCounsel()->SetRateIndex(Before);
        E.Solicitor()->SetRateIndex(Before);
        E.RateIndexDeleted(ertJunior, 2);
        EXPECT_EQ(E.JuniorCounsel()->RateIndex(), After) << Before;
        // The solicitor holds the same number but points into another list of sets, so deleting a
        // junior set must leave it alone.
        EXPECT_EQ(E.Solicitor()->RateIndex(), Before);
    }
    TProcStepEvent E;
    E.LeadingCounsel()->SetRateIndex(3);
    // Deleting set 0 moves nothing: the leader's 3 stays 3 and does not drop to 2.
    E.RateIndexDeleted(ertLeader, 0);
    EXPECT_EQ(E.LeadingCounsel()->RateIndex(), 3);

    // A counsel share with no parent event is enough here, since renumbering works on the share's
    // own index. The arguments are the old position, the new one, whether counsel are meant, and
    // whether the old position is removed.
    TAdvocateEvent Counsel(nullptr, true);
    Counsel.SetAssignmentIndex(4);
    Counsel.ReassignWorkAssignment(4, 1, false, true); // fee-earner renumbering
    EXPECT_EQ(Counsel.AssignmentIndex(), 4);
    // Nothing moves: the share is on 4 and not on 2, and without a removal the later positions
    // keep their numbers.
    Counsel.ReassignWorkAssignment(2, 0, true, false);
    EXPECT_EQ(Counsel.AssignmentIndex(), 4);
    // Position 2 goes away, so the link at 4 slides down to 3. The new position of -1 would apply
    // only to a share that was on 2.
    Counsel.ReassignWorkAssignment(2, -1, true, true);
    EXPECT_EQ(Counsel.AssignmentIndex(), 3);
    // Moved to a later assignment, the link still drops with the old one.
    Counsel.ReassignWorkAssignment(3, 7, true, true);
    // The share goes from 3 to 7 first, and because 7 lies after the removed 3 it then drops to 6.
    EXPECT_EQ(Counsel.AssignmentIndex(), 6);
}

TEST_F(ProcStepEvents, AssignCopiesTheSharesAndMergeFillsAndJoins)
{
    TProcStepEvent Source;
    Source.SetProcEventType(petOverRun);
    FillAdvocate(*Source.Solicitor(), 1);
    FillAdvocate(*Source.JuniorCounsel(), 2);
    FillAdvocate(*Source.LeadingCounsel(), 3);
    TProcStepEvent Copy;
    Copy.Assign(&Source);
    EXPECT_EQ(Picture(Copy), Picture(Source));
    // The picture does not show the leader flag, so it is checked here.
    EXPECT_TRUE(Copy.LeadingCounsel()->IsLeader());

    // Own starts with some fields set and others empty, so one merge shows which values are kept,
    // filled, joined or added.
    TProcStepEvent Own;
    Own.SetProcEventType(petCMC);
    Own.Solicitor()->SetTravelDestination(QStringLiteral("London"));
    Own.Solicitor()->SetTravelNet(Currency::FromPounds(5));
    Own.Solicitor()->SetAssignmentIndex(4);
    Own.Merge(&Source);
    const TAdvocateEvent& S = *Own.Solicitor();
    EXPECT_EQ(Own.ProcEventType(), petCMC);
    EXPECT_EQ(S.EventType(), Source.Solicitor()->EventType());
    // An assignment already made wins over the incoming 1, while the event type, still etNone, was
    // filled from the source.
    EXPECT_EQ(S.AssignmentIndex(), 4);
    EXPECT_TRUE(S.HasTravel());
    // Two travel texts are joined with a full stop and two spaces. The distance was empty, so it
    // takes the incoming text with no separator.
    EXPECT_EQ(S.TravelDestination(), QStringLiteral("London.  Court 1"));
    EXPECT_EQ(S.TravelDistance(), QStringLiteral("10 miles"));
    // Amounts add up: 500 pence of its own and 1001 from seed 1 make 1501. The VAT is 0 + 201.
    EXPECT_EQ(S.TravelNet(), Currency::FromPence(1500 + 1));
    EXPECT_EQ(S.TravelVat(), Currency::FromPence(201));
    // The source's rate set 2 is not taken over by the merge; the share keeps its own 0.
    EXPECT_EQ(S.RateIndex(), 0);
}

TEST_F(ProcStepEvents, BodyAndXmlKeepEveryShare)
{
    TProcStepEvent E;
    E.SetkrID(40);
    E.SetProcEventType(petUnderRun);
    FillAdvocate(*E.Solicitor(), 0);
    FillAdvocate(*E.JuniorCounsel(), 5);
    FillAdvocate(*E.LeadingCounsel(), 7);
    const QByteArray Body = WriteBody(E);
    TProcStepEvent FromBody;
    ReadBody(FromBody, Body);
    EXPECT_EQ(Picture(FromBody), Picture(E));
    EXPECT_EQ(FromBody.krID(), 40u);
    // Writing the loaded event again must give the same bytes, which also catches a difference the
    // picture leaves out.
    EXPECT_EQ(WriteBody(FromBody), Body);

    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("ProceduralStep");
    WriteXml(E, Root);
    // The kind is stored as its number, so changing the order of the enumeration would change the
    // meaning of saved files.
    EXPECT_EQ(Root.FindChild("ProcEventType").Text(), QStringLiteral("9"));
    TXmlNode Sol = Root.FindChild("SolicitorEvent");
    ASSERT_TRUE(Sol);
    // An assignment of 0 is its default; the share's own keys only.
    EXPECT_FALSE(Sol.FindChild("AssignmentIndex"));
    EXPECT_FALSE(Sol.FindChild("KRID"));
    EXPECT_EQ(Root.FindChild("JCounselEvent").FindChild("AssignmentIndex").Text(), QStringLiteral("5"));
    // Seed 7 gives 1007 pence, written as a decimal amount in pounds.
    EXPECT_EQ(Root.FindChild("LCounselEvent").FindChild("TravelNet").Text(), QStringLiteral("10.07"));
    TProcStepEvent FromXml;
    ReadXml(FromXml, Root);
    // The solicitor's assignment 0 had no key, so this match also shows that a missing key reads
    // as 0 and not as the creation value -1.
    EXPECT_EQ(Picture(FromXml), Picture(E));

    // An unassigned share is written as -1.
    TProcStepEvent Blank;
    TXmlDocument BlankDocument;
    TXmlNode BlankRoot = BlankDocument.CreateRoot("ProceduralStep");
    WriteXml(Blank, BlankRoot);
    // Leaving the key out would turn an unassigned share into one linked to position 0 on the next
    // load.
    EXPECT_EQ(BlankRoot.FindChild("LCounselEvent").FindChild("AssignmentIndex").Text(), QStringLiteral("-1"));
}

TEST_F(ProcStepEvents, TravelAndRateSetAreGatedOnTheStreamingVersion)
{
    TProcStepEvent E;
    FillAdvocate(*E.Solicitor(), 2);
    FillAdvocate(*E.JuniorCounsel(), 3);
    FillAdvocate(*E.LeadingCounsel(), 4);
    // From 252 each share also carries its rate set as four bytes, 12 for the three shares.
    EXPECT_EQ(WriteBody(E, 252).size(), WriteBody(E, 251).size() + 3 * 4);
    // The five travel fields take at least 1 + 4 + 4 + 4 + 4 = 17 bytes a share, 51 in all. The
    // filled travel texts come on top, hence greater than and not equal.
    EXPECT_GT(WriteBody(E, 222).size(), WriteBody(E, 221).size() + 3 * (1 + 4 + 4 + 4 + 4));
    for (int Version : {251, 252}) {
        TProcStepEvent Read;
        // The body names no fields, so it must be read with the version it was written for. At 251
        // the junior's rate set 4 is not in it and the new event's 0 remains.
        ReadBody(Read, WriteBody(E, Version), Version);
        EXPECT_EQ(Read.JuniorCounsel()->RateIndex(), Version >= 252 ? 4 : 0);
        EXPECT_EQ(Read.JuniorCounsel()->TravelDestination(), QStringLiteral("Court 3"));
    }
    for (int Version : {221, 222, 251, 252}) {
        TXmlDocument Document;
        TXmlNode Root = Document.CreateRoot("ProceduralStep");
        // The XML is written the same way each time and holds all the keys; only the version given
        // to the reader changes. The reader must skip travel keys below 222 and the rate set below
        // 252, even when they are present.
        WriteXml(E, Root);
        TProcStepEvent Read;
        ReadXml(Read, Root, Version);
        const TAdvocateEvent& L = *Read.LeadingCounsel();
        EXPECT_EQ(L.AssignmentIndex(), 4);
        EXPECT_EQ(L.HasTravel(), Version >= 222) << Version;
        EXPECT_EQ(L.TravelNet(), Version >= 222 ? Currency::FromPence(1004) : Currency()) << Version;
        EXPECT_EQ(L.RateIndex(), Version >= 252 ? 5 : 0) << Version;
    }
}

// An advocate's share in the tagged form of the version.
void TagAdvocate(kr::ByteStream& S, int Version, int32_t Code, int32_t Assignment, const QString& Initials)
{
    WriteTag(S, 0, 0);
    TagAssessmentHead(S);
    if (Version < 147)
        return;
    TagText(S, Initials);
    TagInt(S, Code);
    // Before 158 a share names its advocate by initials alone, and the link has to be worked out
    // after loading.
    if (Version >= 158)
        TagInt(S, Assignment);
}

// Builds a whole event as an older program stored it. The id 61, the assignments 2, 3 and 4 and
// the initials AB and CD are fixed, and the loading test expects these same values. Below 147
// there are no shares at all.
kr::ByteStream TagStepEvent(int Version, int32_t SolicitorCode, int32_t JuniorCode, int32_t LeaderCode, int32_t Kind)
{
    kr::ByteStream S;
    TagAssessmentHead(S, 61);
    if (Version >= 147) {
        TagAdvocate(S, Version, SolicitorCode, 2, QStringLiteral("AB"));
        TagAdvocate(S, Version, JuniorCode, 3, QStringLiteral("CD"));
        TagAdvocate(S, Version, LeaderCode, 4, QString());
    }
    // Streams older than 162 hold no kind, so the loader can get it only from the advocates'
    // codes.
    if (Version >= 162)
        TagInt(S, Kind);
    return S;
}

TEST_F(ProcStepEvents, OlderTaggedFormDecodesTheAdvocatesCodes)
{
    struct Case
    {
        int Version;
        int32_t Solicitor, Junior, Leader, Kind;
        TEventType SolicitorEvent, JuniorEvent;
        TProcEventType Expected;
    };
    // One code carries both the advocate's event type and the step's kind: 3 means attendance at
    // an over-run, 5 attendance at an under-run. At 178 the code 3 still overrules the stored
    // petFOF; from 179 the number is the plain event type and the stored kind stands.
    const Case Cases[] = {
        // Below 156 codes 2 to 4 were doubled: 2 is a with-counsel over-run.
        {150, 2, 0, 0, 0, etWithCounsel, etNone, petOverRun},
        // An old 4 became 8, which no table row knows: nothing changes.
        {150, 4, 0, 0, 0, etNone, etNone, petInterim},
        {160, 7, 5, 0, 0, etNoAttendance, etAttendance, petUnderRun},
        // The last advocate that took part gives the kind.
        {160, 1, 5, 3, 0, etAttendance, etAttendance, petOverRun},
        {162, 2, 1, 0, petFOF, etWithCounsel, etAttendance, petFOF},
        {178, 3, 0, 0, petFOF, etAttendance, etNone, petOverRun},
        {179, 3, 0, 0, petFOF, static_cast<TEventType>(3), etNone, petFOF},
        {146, 1, 1, 1, 0, etNone, etNone, petInterim},
    };
    for (const Case& C : Cases) {
        // A new bill for each case keeps a re-link request from one version from showing up in the
        // next.
        ProcStepEventsTestBill Bill;
        TProcStepEvent E(&Bill);
        ReadTagged(E, TagStepEvent(C.Version, C.Solicitor, C.Junior, C.Leader, C.Kind), C.Version);
        EXPECT_EQ(E.krID(), 61u);
        EXPECT_EQ(E.Solicitor()->EventType(), C.SolicitorEvent) << C.Version << " " << C.Solicitor;
        EXPECT_EQ(E.JuniorCounsel()->EventType(), C.JuniorEvent) << C.Version;
        EXPECT_EQ(E.ProcEventType(), C.Expected) << C.Version << " " << C.Solicitor;
        // Only versions 147 to 157 have initials without an index. There the loader keeps the
        // initials and asks the bill for validation; from 158 the index is read and the old
        // initials stay empty.
        const bool Relink = C.Version >= 147 && C.Version < 158;
        EXPECT_EQ(Bill.Needed, Relink) << C.Version;
        EXPECT_EQ(E.Solicitor()->OldInitials(), Relink ? QStringLiteral("AB") : QString()) << C.Version;
        EXPECT_EQ(E.JuniorCounsel()->AssignmentIndex(), C.Version >= 158 ? 3 : -1) << C.Version;
    }
}

TEST_F(ProcStepEvents, TruncatedTaggedFormRaisesTheReadError)
{
    const QByteArray Whole = TagStepEvent(200, 1, 1, 1, petCMC).Data();
    // The cuts fall near the start, in the middle, and two bytes before the end, where the last
    // value written, the kind, is incomplete. The cast on 5 gives all three list entries the same
    // type, which the loop needs.
    for (qsizetype Cut : {qsizetype(5), Whole.size() / 2, Whole.size() - 2}) {
        kr::ByteStream In(Whole.left(Cut));
        TProcStepEvent E;
        EXPECT_THROW(E.LoadFromStream(In, 200), EkrStreamReadError) << Cut;
    }
}

} // namespace
