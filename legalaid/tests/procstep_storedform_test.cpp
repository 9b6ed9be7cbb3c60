// A procedural step of a bill with its advocates' event, its scheme claim
// and its summary assessment: both stored forms read back field by field,
// the older tagged forms of the versions that changed the step (the type
// renumbering, the summary assessment, who attended, the event),
// and the re-linking of advocates an older file named by initials.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/calc/fas.h"
#include "core/framework/krxml.h"
#include "core/model/notes.h"
#include "core/model/tests/legacyrateset.h"
#include "core/work/attendance.h"
#include "core/work/counsel.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/summaryassessment.h"
#include "legalaid/legalaidclasses.h"
#include "legalaid/procstepevents.h"
#include "tests/support/taggedform.h"
#include "tests/support/testkarvell.h"
#include "tests/support/transfertesting.h"

#include <gtest/gtest.h>

namespace {

class ProcStepStoredForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterBillClasses();
        RegisterLegalAidClasses();
        Part = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(QStringLiteral("Ann Hill"));
    }

    TProceduralStep& NewStep() { return *static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1)); }
    static TProcStepEvent& Event(const TProceduralStep& Step) { return *static_cast<TProcStepEvent*>(Step.Events()); }

    static void Fill(TProceduralStep& Step)
    {
        Step.SetDescription(QStringLiteral("Final hearing at the county court"));
        Step.SetBriefDescription(QStringLiteral("Final"));
        Step.SetProcType(stHearingWithoutCounsel);
        Step.SetCounselFGF(true);
        TSummaryAssessmentDetails& SAS = *Step.SummaryAssessmentDetails();
        SAS.SetEnabled(true);
        SAS.SetProfit(Currency::FromPounds(900));
        SAS.SetCounselVat(Currency::FromPounds(60));
        TProcStepEvent& E = Event(Step);
        E.SetProcEventType(petFinal);
        E.Solicitor()->SetEventType(etAttendance);
        E.Solicitor()->SetAssignmentIndex(0);
        E.JuniorCounsel()->SetEventType(etAttendance);
        E.JuniorCounsel()->SetTravelNet(Currency::FromPounds(35));
        static_cast<TAttendance*>(Step.Attendances()->Add(nullptr, -1))->SetDescription(QStringLiteral("Attend"));
        static_cast<TKRWork*>(Step.Disbursements()->Add(nullptr, -1))->SetDescription(QStringLiteral("Fee"));
    }

    static void ExpectFilled(const TProceduralStep& Step)
    {
        EXPECT_EQ(Step.Description(), QStringLiteral("Final hearing at the county court"));
        EXPECT_EQ(Step.BriefDescription(), QStringLiteral("Final"));
        EXPECT_EQ(Step.ProcType(), stHearingWithoutCounsel);
        EXPECT_TRUE(Step.CounselFGF());
        EXPECT_TRUE(Step.SummaryAssessmentDetails()->Enabled());
        EXPECT_EQ(Step.SummaryAssessmentDetails()->Profit(), Currency::FromPounds(900));
        EXPECT_EQ(Step.SummaryAssessmentDetails()->CounselVat(), Currency::FromPounds(60));
        const TProcStepEvent& E = Event(Step);
        EXPECT_EQ(E.ProcEventType(), petFinal);
        EXPECT_EQ(E.Solicitor()->EventType(), etAttendance);
        EXPECT_EQ(E.Solicitor()->AssignmentIndex(), 0);
        EXPECT_EQ(E.JuniorCounsel()->EventType(), etAttendance);
        EXPECT_EQ(E.JuniorCounsel()->TravelNet(), Currency::FromPounds(35));
        EXPECT_EQ(E.LeadingCounsel()->EventType(), etNone);
        ASSERT_EQ(Step.Attendances()->Count(), 1);
        EXPECT_EQ(static_cast<TKRWork*>(Step.Attendances()->GetItem(0))->Description(), QStringLiteral("Attend"));
        ASSERT_EQ(Step.Disbursements()->Count(), 1);
        EXPECT_EQ(static_cast<TKRWork*>(Step.Disbursements()->GetItem(0))->Description(), QStringLiteral("Fee"));
    }

    // The older tagged form of a step of the version: the dated work item
    // (description, no enhancement, orders, a blank date), then the step's
    // own fields.
    static kr::ByteStream LegacyStep(int Version, int32_t Type, bool Attended)
    {
        kr::ByteStream S;
        TagLegacyWork(S, Version, QStringLiteral("Hearing"));
        WriteTag(S, 0, 0); // the enhancement object
        TagLegacyListItemHead(S, 0);
        kr::test::TagLegacySetUnits(S, Currency(), Version);
        TagInt(S, 0); // exclusion
        TagInt(S, 0); // pre-sort order
        TagInt(S, 0); // natural order
        WriteTag(S, 0, 0); // the date
        TagLegacyListItemHead(S, 0);
        TagDate(S, 0);
        TagText(S, QString());
        if (Version >= 120) {
            TagEmptyList(S, dtDateItems);
            TagText(S, QString());
        }
        TagText(S, QStringLiteral("Brief"));
        TagInt(S, Type);
        TagEmptyList(S, dtProcStepAtts);
        TagEmptyList(S, dtProcStepDisbs);
        if (Version >= 77) {
            WriteTag(S, 0, 0); // the claim
            kr::test::TagPersistentHead(S);
        }
        if (Version >= 92) {
            WriteTag(S, 0, 0);
            kr::test::TagAssessmentHead(S);
            TagBool(S, true);
            for (int i = 0; i < 3; ++i)
                TagMoney(S, Currency::FromPounds(10 * (i + 1)));
            if (Version > 92)
                for (int i = 0; i < 3; ++i)
                    TagMoney(S, Currency());
            if (Version > 98)
                TagInt(S, -1);
            if (Version > 138)
                TagInt(S, -1);
        }
        if (Version >= 129) {
            for (int i = 0; i < 3; ++i)
                TagBool(S, Attended);
            TagBool(S, true); // counsel on the graduated fee
        }
        if (Version >= 147) {
            WriteTag(S, 0, 0);
            kr::test::TagAssessmentHead(S);
            for (const char* Initials : {"AH", "", ""}) {
                WriteTag(S, 0, 0);
                kr::test::TagAssessmentHead(S);
                TagText(S, QString::fromLatin1(Initials));
                TagInt(S, Initials[0] ? 1 : 0);
                if (Version >= 158)
                    TagInt(S, 0);
            }
            if (Version >= 162)
                TagInt(S, petCMC);
        }
        return S;
    }

    TTestKarvell App;
    TBill Bill;
    TPart* Part = nullptr;
};

TEST_F(ProcStepStoredForm, BodyAndXmlReadEveryField)
{
    TProceduralStep& Step = NewStep();
    Fill(Step);
    const QByteArray Bytes = kr::test::WriteBody(Step);
    TProceduralStep& FromBody = NewStep();
    kr::test::ReadBody(FromBody, Bytes);
    ExpectFilled(FromBody);
    EXPECT_EQ(kr::test::WriteBody(FromBody), Bytes);

    TXmlDocument Doc;
    kr::test::WriteXml(Step, Doc.CreateRoot(u"Step"));
    for (const char* Key : {"BriefDescription", "ProcType", "FAS", "SummAssess", "CounselFGF", "SolicitorEvent",
                            "JCounselEvent", "LCounselEvent", "ProcEventType"})
        EXPECT_FALSE(Doc.Root().FindChild(QString::fromLatin1(Key), Qt::CaseSensitive).IsNull()) << Key;
    TProceduralStep& FromXml = NewStep();
    kr::test::ReadXml(FromXml, Doc.Root());
    ExpectFilled(FromXml);
}

TEST_F(ProcStepStoredForm, OlderTaggedFormsByVersion)
{
    struct Case
    {
        int Version;
        int32_t StoredType;
        bool Attended;
        TStepType Type;
        bool Summary;
        TEventType Solicitor;
        TProcEventType Kind;
        bool FGF;
    };
    const Case Cases[] = {
        // Before the advocates' meeting had its number, 5 was "Other".
        {28, 5, false, stOtherAttendance, false, etNone, petInterim, false},
        {29, 5, false, stAdvocatesMeeting, false, etNone, petInterim, false},
        {77, 1, false, stHearingWithoutCounsel, false, etNone, petInterim, false},
        {92, 1, false, stHearingWithoutCounsel, true, etNone, petInterim, false},
        // Who attended was kept as three flags until the events were stored.
        {140, 1, true, stHearingWithoutCounsel, true, etAttendance, petInterim, true},
        {146, 3, false, stConferenceWithoutCounsel, true, etNone, petInterim, true},
        {160, 1, true, stHearingWithoutCounsel, true, etAttendance, petInterim, true},
        {170, 5, false, stAdvocatesMeeting, true, etAttendance, petCMC, true},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Version);
        TProceduralStep& Step = NewStep();
        kr::test::ReadTagged(Step, LegacyStep(C.Version, C.StoredType, C.Attended), C.Version);
        EXPECT_EQ(Step.Description(), QStringLiteral("Hearing"));
        EXPECT_EQ(Step.BriefDescription(), QStringLiteral("Brief"));
        EXPECT_EQ(Step.ProcType(), C.Type);
        EXPECT_EQ(Step.SummaryAssessmentDetails()->Enabled(), C.Summary);
        if (C.Summary)
            EXPECT_EQ(Step.SummaryAssessmentDetails()->ProfitVat(), Currency::FromPounds(30));
        EXPECT_EQ(Event(Step).Solicitor()->EventType(), C.Solicitor);
        EXPECT_EQ(Event(Step).ProcEventType(), C.Kind);
        EXPECT_EQ(Step.CounselFGF(), C.FGF);
    }
}

TEST_F(ProcStepStoredForm, AdvocatesOfOlderFilesAreRelinkedByInitials)
{
    TProceduralStep& Step = NewStep();
    kr::test::ReadTagged(Step, LegacyStep(150, 1, false), 150);
    EXPECT_TRUE(Bill.NeedProcEventValidation());
    Event(Step).JuniorCounsel()->SetOldInitials(QStringLiteral("QX"));
    Event(Step).Solicitor()->SetAssignmentIndex(-1);
    Bill.ProcEventValidation();
    EXPECT_EQ(Event(Step).Solicitor()->AssignmentIndex(), 0);
    ASSERT_EQ(Bill.Counsel()->Count(), 1);
    auto* Made = static_cast<TCounsel*>(Bill.Counsel()->GetItem(0));
    EXPECT_EQ(Made->Description(), QStringLiteral("QX"));
    EXPECT_TRUE(Made->Notes()->AllNotes().contains(QStringLiteral(
        "Created when loading an older file with unrecognised initials against a procedural step event.")));
    EXPECT_EQ(Bill.CounselFromCA(Event(Step).JuniorCounsel()->AssignmentIndex()), Made);
}

} // namespace
