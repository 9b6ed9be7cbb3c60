// A procedural step of a bill with its advocates' event, its scheme claim
// and its summary assessment: both stored forms read back field by field,
// the older tagged forms of the versions that changed the step (the type
// renumbering, the summary assessment, who attended, the event),
// the re-linking of advocates an older file named by initials, and a whole
// part of the older form holding such steps.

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
#include "core/work/costs.h"
#include "core/work/limitation.h"
#include "core/work/summaryassessment.h"
#include "core/bill/partoptions.h"
#include "core/model/court.h"
#include "core/work/vat.h"
#include "core/model/casedetails.h"
#include "legalaid/claim1.h"
#include "legalaid/legalaidclasses.h"
#include "legalaid/procstepevents.h"
#include "tests/support/taggedform.h"
#include "tests/support/testkarvell.h"
#include "tests/support/transfertesting.h"

#include <gtest/gtest.h>

namespace {

// Takes procedural steps through both current stored forms and compares them field by field, then
// hand-builds the older tagged bytes of chosen versions and loads those. Fill and ExpectFilled are
// a pair for the current forms; LegacyStep and LegacyPart are the builders for the old ones, and
// LegacyPart embeds the bytes of two steps. The builders must emit fields in the exact order the
// loader takes them, since one surplus or absent field shifts what follows, and the reading checks
// that the stream is used up. The last test goes on to the bill-wide pass that links stored
// initials to people. The tests share a bill with one part and one fee earner.
class ProcStepStoredForm : public ::testing::Test
{
protected:
    // Registration comes first so that the objects added below can be made from registered
    // classes. The fee earner gets just a name; the re-linking test relies on "Ann Hill" being
    // found by the initials "AH", at index 0.
    void SetUp() override
    {
        RegisterBillClasses();
        RegisterLegalAidClasses();
        Part = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(QStringLiteral("Ann Hill"));
    }

    // Adds a step to the shared part on each call, so the steps made in one test pile up in the
    // same list. The cast is unchecked and relies on that list holding procedural steps.
    TProceduralStep& NewStep() { return *static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1)); }
    // Events() is handed out as a more general type. The unchecked cast relies on the object being
    // the legal-aid event, whose classes SetUp registers.
    static TProcStepEvent& Event(const TProceduralStep& Step) { return *static_cast<TProcStepEvent*>(Step.Events()); }

    // Sets values that differ from those of a new step, so a field lost in storage shows. Leading
    // counsel is deliberately left untouched and must read back as etNone. A value changed here
    // must be changed in ExpectFilled too.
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
        // Index 0 is the fee earner added in SetUp.
        E.Solicitor()->SetAssignmentIndex(0);
        E.JuniorCounsel()->SetEventType(etAttendance);
        E.JuniorCounsel()->SetTravelNet(Currency::FromPounds(35));
        static_cast<TAttendance*>(Step.Attendances()->Add(nullptr, -1))->SetDescription(QStringLiteral("Attend"));
        static_cast<TKRWork*>(Step.Disbursements()->Add(nullptr, -1))->SetDescription(QStringLiteral("Fee"));
    }

    // Counterpart of Fill. The ASSERT lines guard the GetItem(0) calls after them, but a failed
    // one leaves just this function: the calling test carries on.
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
        // The version decides which blocks follow the common start. Version 28 ends after the two
        // empty lists, 77 adds the claim, 92 the summary assessment, 129 the attendance flags and
        // 147 the advocates' events. Each block tests the version for itself, so a later version
        // carries the earlier blocks as well.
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
        // Dates gained an entry list and a raw text at version 120; before that, the day count and
        // one text are the whole date.
        if (Version >= 120) {
            TagEmptyList(S, dtDateItems);
            TagText(S, QString());
        }
        TagText(S, QStringLiteral("Brief"));
        // Written as the raw stored number, not as a TStepType, because the meaning of 5 depends
        // on the version.
        TagInt(S, Type);
        TagEmptyList(S, dtProcStepAtts);
        TagEmptyList(S, dtProcStepDisbs);
        if (Version >= 77) {
            WriteTag(S, 0, 0); // the claim
            kr::test::TagPersistentHead(S);
        }
        // The block grows with the version. At 92 it holds the enabled flag and the amounts 10, 20
        // and 30; after 92 come three more amounts, after 98 one number and after 138 another. The
        // tests look for the third amount, 30, as the profit VAT.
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
        // The same value goes into three flags, one for each advocate. Loading turns them into
        // events just for versions 129 to 146; from 147 the stored events below decide.
        if (Version >= 129) {
            for (int i = 0; i < 3; ++i)
                TagBool(S, Attended);
            TagBool(S, true); // counsel on the graduated fee
        }
        if (Version >= 147) {
            WriteTag(S, 0, 0);
            kr::test::TagAssessmentHead(S);
            // Solicitor, junior and leader in that order. The solicitor alone has initials and the
            // event number 1, which reads back as etAttendance; the other two are blank with 0.
            for (const char* Initials : {"AH", "", ""}) {
                WriteTag(S, 0, 0);
                kr::test::TagAssessmentHead(S);
                TagText(S, QString::fromLatin1(Initials));
                TagInt(S, Initials[0] ? 1 : 0);
                if (Version >= 158)
                    TagInt(S, 0);
            }
            // Before version 162 the kind of hearing is not in the bytes and reads as petInterim.
            if (Version >= 162)
                TagInt(S, petCMC);
        }
        return S;
    }

    // A date object of the version (its day count, and from version 120 an
    // empty entry list).
    static void TagOldDate(kr::ByteStream& S, int Version, double Day)
    {
        // The part's dates are all written with a day count of 0, meaning no date, but they still
        // take up their full length in the stream.
        WriteTag(S, 0, 0);
        TagLegacyListItemHead(S);
        TagDate(S, Day);
        TagText(S, QString());
        if (Version >= 120) {
            TagEmptyList(S, dtDateItems);
            TagText(S, QString());
        }
    }

    // The older tagged form of a whole part of the version (147 to 160)
    // holding two steps: a hearing attended by the solicitor and a meeting.
    static kr::ByteStream LegacyPart(int Version)
    {
        // The part has version gates of its own at 149 and 159, and passes the version on to the
        // embedded steps and dates, which have theirs.
        const int V = Version;
        kr::ByteStream S;
        TagLegacyWork(S, V, QStringLiteral("Liability"));
        WriteTag(S, 0, 0); // the enhancement object
        TagLegacyListItemHead(S, 0);
        kr::test::TagLegacySetUnits(S, Currency(), V);
        TagInt(S, 0);
        // Comes back unchanged from RealUseRatesFromPart() as -1.
        TagInt(S, -1); // rates of its own
        TagText(S, QStringLiteral("(liability)"));

        WriteTag(S, 0, 0); // the options
        TagLegacyListItemHead(S);
        // Two flags in a row with the same value: the first is read and thrown away, the second
        // becomes ExtraInPart.
        TagBool(S, true); // dropped
        TagBool(S, true); // extra in part
        TagOldDate(S, V, 0);
        TagOldDate(S, V, 0);
        WriteTag(S, 0, 0); // their court
        kr::test::TagPersistentHead(S);
        TagText(S, QString());
        // The court's case number is the middle one of three texts. The empty ones around it show
        // a reader that is one text out.
        TagText(S, QStringLiteral("HQ19X01234"));
        TagText(S, QString());
        for (int i = 0; i < 3; ++i)
            TagInt(S, 0);
        WriteTag(S, 0, 0); // their export settings
        kr::test::TagPersistentHead(S);
        for (int i = 0; i < 3; ++i)
            TagBool(S, true);
        TagInt(S, 0);
        TagBool(S, true);
        TagInt(S, 0);
        // Kinds of export alternate with part numbers. The 2 after the first kind is the one
        // checked, as BillExportPart.
        for (int32_t Value : {int32_t(etNextAvailablePart), 2, int32_t(etNextAvailablePart), 3, int32_t(etSpecificPart)})
            TagInt(S, Value);
        TagText(S, QStringLiteral("Partner"));
        TagText(S, QStringLiteral("Trainee"));
        TagBool(S, false);
        TagInt(S, ctIP);
        TagInt(S, 2);
        TagBool(S, false);
        TagInt(S, 99);
        for (int32_t Value : {int32_t(pnaInPart), int32_t(pnaUnused), int32_t(pnaWithPartRates)})
            TagInt(S, Value);
        TagBool(S, true);
        TagInt(S, etNotExported);
        TagInt(S, 4);
        TagInt(S, etSpecificPart);
        TagInt(S, 5);
        TagOldDate(S, V, 0); // the summary-assessment hearing
        TagText(S, QStringLiteral("Trial"));

        WriteTag(S, 0, 0); // VAT
        kr::test::TagAssessmentHead(S);
        TagBool(S, true);
        TagMoney(S, Currency::FromPounds(20));

        // Nothing keeps these values, but the loader still has to step over them, or the costs
        // that follow would be read from the wrong place.
        WriteTag(S, 0, 0); // the record no longer used
        kr::test::TagAssessmentHead(S);
        for (int i = 0; i < 3; ++i)
            TagBool(S, true);
        for (int i = 0; i < 3; ++i)
            TagMoney(S, Currency::FromPounds(1));
        TagInt(S, 7);
        TagEmptyList(S, dtSuccessFees);

        WriteTag(S, 0, 0); // the costs of assessment
        TagLegacyListItemHead(S);
        TagBool(S, true); // attending the assessment
        WriteTag(S, 0, 0); // the draftsman's fee
        TagLegacyWork(S, V, QStringLiteral("Costs draftsman"));
        TagBool(S, true);
        TagBool(S, true);
        TagBool(S, false);
        TagMoney(S, Currency::FromPounds(5));
        TagInt(S, -1);
        TagBool(S, false);
        // This is the hourly rate. The amount of 5 a few fields earlier differs from it, so mixing
        // up the two would show.
        TagMoney(S, Currency::FromPounds(120));
        // With the low byte kept, 0x0201 gives 1, which the test expects as cfLumpSumProfit; the 2
        // in the high byte must have no effect.
        TagInt(S, 0x0201); // the fee type: the low byte counts
        TagText(S, QStringLiteral("JS"));
        TagText(S, QString());
        TagOldDate(S, V, 0);
        TagBool(S, false);
        TagBool(S, true); // schedule costs at prescribed rates
        TagEmptyList(S, dtCostsAtts);
        TagEmptyList(S, dtCostsDisbs);
        TagBool(S, true); // case-plan costs as a separate stage

        TagEmptyList(S, dtPartRates);
        WriteTag(S, 0, 0); // the steps
        // A filled list is written by hand: the list's type, the count of 2, the two steps one
        // after the other, then the index of the current item, which is 1 and so the meeting.
        WriteTaggedByte(dtProcSteps, S, 0);
        TagInt(S, 2);
        S.WriteBytes(LegacyStep(V, stHearingWithoutCounsel, true).Data());
        S.WriteBytes(LegacyStep(V, stAdvocatesMeeting, false).Data());
        TagInt(S, 1);
        TagEmptyList(S, dtMiscDisbs);
        TagEmptyList(S, dtDocuments);
        TagEmptyList(S, dtPartyWork);
        WriteTag(S, 0, 0); // travelling and waiting
        TagLegacyListItemHead(S);
        TagEmptyList(S, dtTWAtts);

        // Writes one limitation: a work item without a description, the amount, the limit type and
        // two more numbers. It is used twice with different amounts and types, so the two
        // limitations cannot be confused on reading.
        auto TagLimitation = [&](const char* Amount, int32_t Type) {
            WriteTag(S, 0, 0);
            TagLegacyWork(S, V, QString());
            TagMoney(S, Money(Amount));
            TagInt(S, Type);
            TagInt(S, 1);
            TagInt(S, 0);
        };
        TagLimitation("5000", 1);
        TagText(S, QStringLiteral("Narrative of the part"));
        TagText(S, QStringLiteral("Complex"));
        // The low byte of 0x0105 is 5, which must read as cnpFinance2010 despite the 1 above it.
        TagInt(S, 0x0105); // nature of proceedings: the low byte counts
        TagLimitation("2500", 2);
        TagInt(S, 0); // success fee
        // Three amounts share one text, split at the bars. The first becomes the previous
        // solicitor's profit VAT and the third the counsel VAT: 1.50 is 15000 raw and 3.50 is
        // 35000, as a raw unit is a ten-thousandth of a pound.
        TagText(S, QStringLiteral("1.50|2.50|3.50"));
        TagText(S, QStringLiteral("Assumed"));
        TagInt(S, 2);
        // Three different amounts in a row; the last, 300, is the one checked, as PrevSolCounsel.
        for (const char* Amount : {"100", "200", "300"})
            TagMoney(S, Money(Amount));
        TagInt(S, 4); // default budget phase
        // The alternating values tell neighbouring flags apart. Files before 149 lack them, and
        // the part then reads them as false.
        if (V >= 149) // the previous solicitor's kinds of claim
            for (bool Flag : {true, false, true, false, true})
                TagBool(S, Flag);
        if (V >= 159)
            TagInt(S, 3);
        return S;
    }

    // Takes whole pounds alone: text with a decimal point does not parse as an integer and would
    // give zero.
    static Currency Money(const char* Text) { return Currency::FromPounds(QByteArray(Text).toLongLong()); }

    // Declared before the bill, so it is built first and destroyed last.
    TTestKarvell App;
    // Members are built before SetUp runs, so this bill is made before SetUp registers the
    // classes. A test that needs the bill's claim object to be a TClaim1 makes its own bill.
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
    // Writing the copy again must give identical bytes, which also covers stored fields that
    // ExpectFilled does not look at.
    EXPECT_EQ(kr::test::WriteBody(FromBody), Bytes);

    TXmlDocument Doc;
    kr::test::WriteXml(Step, Doc.CreateRoot(u"Step"));
    // The scheme's event has no node of its own here: its three advocates and its kind are found
    // directly under the step, beside the step's own fields. Case-sensitive lookup pins the exact
    // spelling of the names.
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
        // The first three members are what LegacyStep is given; the rest is what the loaded step
        // must show.
        int Version;
        int32_t StoredType;
        bool Attended;
        TStepType Type;
        bool Summary;
        TEventType Solicitor;
        TProcEventType Kind;
        bool FGF;
    };
    // The rows for 140 and 146 show the flags turned into an event, or into none. The row for 170
    // has its flags false and still expects attendance, because from 147 the stored event counts.
    // The rows for 160 and 170 lie on either side of 162, where the kind of hearing was added,
    // hence petInterim and petCMC.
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
        // Of the amounts 10, 20 and 30 the third is looked at, so a reader that is one amount out
        // gives a different value.
        if (C.Summary)
            EXPECT_EQ(Step.SummaryAssessmentDetails()->ProfitVat(), Currency::FromPounds(30));
        EXPECT_EQ(Event(Step).Solicitor()->EventType(), C.Solicitor);
        EXPECT_EQ(Event(Step).ProcEventType(), C.Kind);
        EXPECT_EQ(Step.CounselFGF(), C.FGF);
    }
}

// A whole part as files of those versions hold it: its own fields, its
// options, costs, limitations and travelling and waiting, and its steps
// with their events, every byte used.
TEST_F(ProcStepStoredForm, AWholeOlderPartReadsWithItsSteps)
{
    // The three versions fall between the gates. 147 has neither the five claim flags nor the
    // court type, 158 has the flags and the extra number of each advocate, and 160 has the court
    // type too.
    for (int Version : {147, 158, 160}) {
        SCOPED_TRACE(Version);
        auto* Read = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        kr::test::ReadTagged(*Read, LegacyPart(Version), Version);
        EXPECT_EQ(Read->Description(), "Liability");
        EXPECT_EQ(Read->ExtraDesc(), "(liability)");
        EXPECT_EQ(Read->RealUseRatesFromPart(), -1);
        EXPECT_TRUE(Read->Options()->ExtraInPart());
        EXPECT_EQ(Read->Options()->Court()->CaseNo(), "HQ19X01234");
        EXPECT_EQ(Read->Options()->ExportSettings()->BillExportPart(), 2);
        EXPECT_EQ(Read->Options()->SASHearingType(), "Trial");
        EXPECT_TRUE(Read->VAT()->Enabled());
        EXPECT_EQ(Read->VAT()->Amount(), Currency::FromPounds(20));
        // A checked cast, unlike those in the helpers, and asserted because the lines after it
        // dereference the result.
        auto* Costs = dynamic_cast<TCosts*>(Read->CostsHolder());
        ASSERT_NE(Costs, nullptr);
        EXPECT_TRUE(Costs->AttendingAssessment());
        EXPECT_TRUE(Costs->ScheduleCostsAtPrescribedRates());
        EXPECT_EQ(Costs->CDFee()->Initials(), "JS");
        EXPECT_EQ(Costs->CDFee()->HourlyRate(), Currency::FromPounds(120));
        EXPECT_EQ(Costs->CDFee()->FeeType(), cfLumpSumProfit);
        EXPECT_NE(Read->TWHolder(), nullptr);
        EXPECT_EQ(Read->CLSLimitation()->Amount(), Currency::FromPounds(5000));
        EXPECT_EQ(Read->IPLimitation()->Amount(), Currency::FromPounds(2500));
        EXPECT_EQ(int(Read->IPLimitation()->LimitType()), 2);
        EXPECT_EQ(Read->PartNarrative(), "Narrative of the part");
        EXPECT_EQ(Read->PartEnhJustification(), "Complex");
        EXPECT_EQ(Read->NatureOfProceedings(), cnpFinance2010);
        EXPECT_EQ(Read->SuccessFeeAssignment(), 0);
        EXPECT_EQ(Read->PrevSolProfitVat(), Currency::FromRaw(15000));
        EXPECT_EQ(Read->PrevSolCounselVat(), Currency::FromRaw(35000));
        EXPECT_EQ(Read->BudgetAssumptions(), "Assumed");
        EXPECT_EQ(Read->PartCostsType(), 2);
        EXPECT_EQ(Read->PrevSolCounsel(), Currency::FromPounds(300));
        EXPECT_EQ(Read->DefaultBudgetPhase(), 4);
        // The flags exist from 149, so version 147 expects false here and the two later ones true.
        EXPECT_EQ(Read->PrevSolProfitCosts(), Version >= 149);
        EXPECT_FALSE(Read->PrevSolFixedFee());
        EXPECT_EQ(Read->PrevSolCounselEvents(), Version >= 149);
        // The stored 3 is there from version 159; for 147 and 158 the part keeps 0.
        EXPECT_EQ(Read->LACourtType(), Version >= 159 ? 3 : 0);

        ASSERT_EQ(Read->ProceduralSteps()->Count(), 2);
        EXPECT_EQ(Read->ProceduralSteps()->CurrentItemIndex(), 1);
        const auto& Hearing = *static_cast<TProceduralStep*>(Read->ProceduralSteps()->GetItem(0));
        const auto& Meeting = *static_cast<TProceduralStep*>(Read->ProceduralSteps()->GetItem(1));
        EXPECT_EQ(Hearing.ProcType(), stHearingWithoutCounsel);
        EXPECT_EQ(Meeting.ProcType(), stAdvocatesMeeting);
        EXPECT_EQ(Hearing.BriefDescription(), "Brief");
        EXPECT_TRUE(Hearing.SummaryAssessmentDetails()->Enabled());
        EXPECT_EQ(Event(Hearing).Solicitor()->EventType(), etAttendance);
        // The meeting was built with its attendance flags false, but its stored event says
        // attendance and takes precedence.
        EXPECT_EQ(Event(Meeting).Solicitor()->EventType(), etAttendance);
        EXPECT_EQ(Event(Hearing).ProcEventType(), petInterim);
        EXPECT_TRUE(Meeting.CounselFGF());
    }
}

// Programs before 3.4 kept no nature of proceedings: a part of a bill whose
// claim is of the CLAIM 1A form is read as care proceedings.
TEST_F(ProcStepStoredForm, PartsOfOlderProgramsWithACareClaimAreCareProceedings)
{
    // A bill made now that the claim's class is known.
    TBill Own;
    // The cast succeeds because this bill was made after SetUp had registered the legal-aid
    // classes.
    auto* Claim = dynamic_cast<TClaim1*>(Own.CaseDetails()->CLAIM1());
    ASSERT_NE(Claim, nullptr);
    // Loads the same version 158 bytes into a new part each time, so the program version and the
    // form of the claim are the two things that vary between the calls.
    const auto Read = [this, &Own](int WriterVersion) {
        auto* Read = static_cast<TPart*>(Own.Parts()->Add(nullptr, -1));
        kr::ByteStream In(LegacyPart(158).Data());
        // Must be set before loading, because the part consults it while it is being read.
        In.SetWriterAppVersion(WriterVersion);
        Read->LoadFromStream(In, 158);
        EXPECT_TRUE(In.AtEnd());
        return Read->NatureOfProceedings();
    };
    // An older program alone is not enough: without a CLAIM 1A form the stored nature, 5, is kept.
    EXPECT_EQ(Read(303990000), cnpFinance2010);
    Claim->SetFormType(cftClaim1A);
    EXPECT_EQ(Read(303990000), cnpCare2007);
    // Nor is the form alone: with the same claim, a file written by program version 304000000
    // keeps the nature it stored.
    EXPECT_EQ(Read(304000000), cnpFinance2010);
}

TEST_F(ProcStepStoredForm, AdvocatesOfOlderFilesAreRelinkedByInitials)
{
    TProceduralStep& Step = NewStep();
    // Version 150 stores the solicitor as "AH" and leaves both counsel blank. Loading just marks
    // the bill as needing validation; the links are made by the later ProcEventValidation call.
    kr::test::ReadTagged(Step, LegacyStep(150, 1, false), 150);
    EXPECT_TRUE(Bill.NeedProcEventValidation());
    // No counsel on the bill has these initials, which forces the branch that creates one.
    Event(Step).JuniorCounsel()->SetOldInitials(QStringLiteral("QX"));
    // Clears the link first, so the 0 expected afterwards must come from the validation finding
    // "AH".
    Event(Step).Solicitor()->SetAssignmentIndex(-1);
    Bill.ProcEventValidation();
    EXPECT_EQ(Event(Step).Solicitor()->AssignmentIndex(), 0);
    // Exactly one counsel is made, for "QX"; the leader's blank initials create nobody.
    ASSERT_EQ(Bill.Counsel()->Count(), 1);
    auto* Made = static_cast<TCounsel*>(Bill.Counsel()->GetItem(0));
    EXPECT_EQ(Made->Description(), QStringLiteral("QX"));
    EXPECT_TRUE(Made->Notes()->AllNotes().contains(QStringLiteral(
        "Created when loading an older file with unrecognised initials against a procedural step event.")));
    // The stored index is resolved through the bill rather than compared with a list position, so
    // the check holds however counsel are numbered.
    EXPECT_EQ(Bill.CounselFromCA(Event(Step).JuniorCounsel()->AssignmentIndex()), Made);
}

} // namespace
