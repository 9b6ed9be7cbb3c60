// Event-rate sets: their initial descriptions, copying and merging, and the
// stored form with the two old flag slots.

#include "core/model/modelclasses.h"
#include "legalaid/eventrates.h"
#include "legalaid/legalaidclasses.h"
#include "legalaid/tests/legalaidtesting.h"
#include "tests/support/recordingui.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

using namespace kr::test;

// Builds solicitor and counsel rate sets with known amounts, puts them through merging, copying,
// storing or text entry, and compares the getters afterwards. Storage goes out through WriteBody
// or WriteXml and back through ReadBody or ReadXml into a second set, often made with a different
// kind or editable flag so that a value left over from construction shows up. The model and
// legal-aid classes are registered before a test body runs. The sets are local to their test and
// share just the application object of the fixture.
class EventRates : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterModelClasses();
        RegisterLegalAidClasses();
    }
    TTestKarvell App;
};

TEST_F(EventRates, StartWithTheirKindsDescription)
{
    EXPECT_EQ(TSolicitorEventRate(ertSolicitor, nullptr, false).Description(), QStringLiteral("Solicitor"));
    EXPECT_EQ(TCounselEventRate(ertJunior, nullptr, true).Description(), QStringLiteral("Junior Counsel"));
    // The third constructor argument comes back as Editable(), and a new set starts with a zero
    // event amount.
    TCounselEventRate Leader(ertLeader, nullptr, true);
    EXPECT_EQ(Leader.Description(), QStringLiteral("Leading Counsel"));
    EXPECT_TRUE(Leader.Editable());
    EXPECT_EQ(Leader.Event(), Currency());
}

TEST_F(EventRates, MergeFillsZeroAmountsAndAppendsAnotherDescription)
{
    TSolicitorEventRate Own(ertSolicitor, nullptr, false);
    // Both sets hold an event amount, 50 against 70, so the merge must keep 50. The over-run and
    // no-attendance amounts are zero here and are taken from Other as 30 and 12.
    Own.SetEvent(Currency::FromPounds(50));
    TSolicitorEventRate Other(ertSolicitor, nullptr, true);
    Other.SetDescription(QStringLiteral("Agent"));
    Other.SetEvent(Currency::FromPounds(70));
    Other.SetOverRun(Currency::FromPounds(30));
    Other.SetNoAttendance(Currency::FromPounds(12));
    Own.Merge(&Other);
    EXPECT_EQ(Own.Event(), Currency::FromPounds(50));
    EXPECT_EQ(Own.OverRun(), Currency::FromPounds(30));
    EXPECT_EQ(Own.NoAttendance(), Currency::FromPounds(12));
    EXPECT_EQ(Own.Description(), QStringLiteral("Solicitor\r\nAgent"));
    // Merging leaves the editable flag of the receiving set alone, although Other is editable.
    EXPECT_FALSE(Own.Editable());

    TSolicitorEventRate Copy(ertSolicitor, nullptr, false);
    // Assign replaces where Merge fills in: the description becomes "Agent" without "Solicitor"
    // before it, and the editable flag changes from false to true.
    Copy.Assign(&Other);
    EXPECT_TRUE(Copy.Editable());
    EXPECT_EQ(Copy.Description(), QStringLiteral("Agent"));
    EXPECT_EQ(Copy.NoAttendance(), Currency::FromPounds(12));
}

TEST_F(EventRates, BodyAndXmlKeepEveryAmount)
{
    TSolicitorEventRate Rate(ertSolicitor, nullptr, true);
    Rate.SetkrID(77);
    Rate.SetDescription(QStringLiteral("Higher"));
    // Seven different amounts, so two fields swapped in storage fail at their index. The order
    // must match the setters below and ReadAmounts in ExpectSame.
    const Currency Amounts[] = {Currency::FromPence(10050), Currency::FromPence(2000), Currency::FromPence(1500),
                                Currency::FromPence(3000),  Currency::FromPence(400),  Currency::FromPence(500),
                                Currency::FromPence(600)};
    Rate.SetEvent(Amounts[0]);
    Rate.SetOverRun(Amounts[1]);
    Rate.SetUnderRun(Amounts[2]);
    Rate.SetEventWithCounsel(Amounts[3]);
    Rate.SetOverRunWithCounsel(Amounts[4]);
    Rate.SetUnderRunWithCounsel(Amounts[5]);
    Rate.SetNoAttendance(Amounts[6]);
    auto ExpectSame = [&](const TSolicitorEventRate& Read) {
        EXPECT_EQ(Read.krID(), 77u);
        EXPECT_EQ(Read.Description(), QStringLiteral("Higher"));
        EXPECT_TRUE(Read.Editable());
        const Currency ReadAmounts[] = {Read.Event(), Read.OverRun(), Read.UnderRun(), Read.EventWithCounsel(),
                                        Read.OverRunWithCounsel(), Read.UnderRunWithCounsel(), Read.NoAttendance()};
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(ReadAmounts[i], Amounts[i]) << i;
    };

    const QByteArray Body = WriteBody(Rate);
    // Made as not editable, so the true that ExpectSame wants can come just from the stored bytes.
    TSolicitorEventRate FromBody(ertSolicitor, nullptr, false);
    ReadBody(FromBody, Body);
    ExpectSame(FromBody);
    // The counsel form is the solicitor's without its four amounts.
    TCounselEventRate Counsel(ertJunior, nullptr, false);
    const QByteArray CounselBody = WriteBody(Counsel);
    // Starts as an editable leader while the bytes hold a junior that is not editable, so both
    // values must be replaced by the read.
    TCounselEventRate CounselRead(ertLeader, nullptr, true);
    ReadBody(CounselRead, CounselBody);
    EXPECT_EQ(CounselRead.FEType(), ertJunior);
    EXPECT_FALSE(CounselRead.Editable());

    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("Rate");
    WriteXml(Rate, Root);
    EXPECT_EQ(Root.FindChild("FEType").Text(), QStringLiteral("0"));
    // The XML amount drops the trailing zero: 10050 pence is stored as "100.5", unlike the two
    // decimals of the display strings.
    EXPECT_EQ(Root.FindChild("Event").Text(), QStringLiteral("100.5"));
    EXPECT_FALSE(Root.FindChild("Uplift")); // false flags are not written
    EXPECT_FALSE(Root.FindChild("BillAsSolicitor"));
    TSolicitorEventRate FromXml(ertSolicitor, nullptr, false);
    ReadXml(FromXml, Root);
    ExpectSame(FromXml);
}

TEST_F(EventRates, TheOldFlagSlotsAreReadAndDropped)
{
    TCounselEventRate Rate(ertLeader, nullptr, false);
    // An empty description fixes the length of the body, which the byte offset below depends on.
    Rate.SetDescription(QString());
    QByteArray Body = WriteBody(Rate);
    // Description (empty count), three empty amounts, then the uplift slot.
    const qsizetype UpliftAt = 16 + 4 + 3 * 4;
    ASSERT_EQ(Body.size(), UpliftAt + 4);
    // Sets bytes 32 and 35, the first and last of the final four. The kind must still read as
    // leader and the editable flag as false, so neither byte may leak into those fields.
    Body[UpliftAt] = 1;
    Body[UpliftAt + 3] = 1;
    TCounselEventRate Read(ertJunior, nullptr, false);
    ReadBody(Read, Body);
    EXPECT_EQ(Read.FEType(), ertLeader);
    EXPECT_FALSE(Read.Editable());
}

} // namespace

namespace {

TEST_F(EventRates, AmountsByKindAndByAttendance)
{
    TSolicitorEventRate Solicitor(ertSolicitor, nullptr, false);
    TCounselEventRate Junior(ertJunior, nullptr, false);
    // The casts give the braced list one element type; pointers to two different classes would not
    // deduce. These three amounts are set through the base class because both kinds hold them.
    for (TEventRate* Rate : {static_cast<TEventRate*>(&Solicitor), static_cast<TEventRate*>(&Junior)}) {
        Rate->SetEvent(Currency::FromPounds(100));
        Rate->SetOverRun(Currency::FromPounds(40));
        Rate->SetUnderRun(Currency::FromPence(2550));
    }
    Solicitor.SetEventWithCounsel(Currency::FromPounds(60));
    Solicitor.SetOverRunWithCounsel(Currency::FromPounds(20));
    Solicitor.SetUnderRunWithCounsel(Currency::FromPounds(10));
    Solicitor.SetNoAttendance(Currency::FromPounds(15));
    // Counsel keeps no with-counsel or no-attendance amounts: the same sets
    // on a counsel rate give nothing, whatever the solicitor's hold.
    const struct
    {
        TEventRateType Kind;
        const char* Solicitor;
        const char* Counsel;
    } Cases[] = {
        {etoNone, "", ""},
        {etoEvent, "100.00", "100.00"},
        {etoEventWithCounsel, "60.00", ""},
        {etoOverRun, "40.00", "40.00"},
        {etoOverRunWithCounsel, "20.00", ""},
        {etoUnderRun, "25.50", "25.50"},
        {etoUnderRunWithCounsel, "10.00", ""},
        {etoNoAttendance, "15.00", ""},
    };
    // The text and the amount are checked apart for counsel: an empty string must go with a zero
    // amount, not with a hidden one.
    for (const auto& C : Cases) {
        SCOPED_TRACE(int(C.Kind));
        EXPECT_EQ(Solicitor.EventRateStr(C.Kind), QString::fromLatin1(C.Solicitor));
        EXPECT_EQ(Junior.EventRateStr(C.Kind), QString::fromLatin1(C.Counsel));
        if (!*C.Counsel)
            EXPECT_EQ(Junior.EventRate(C.Kind), Currency());
    }
    // No attendance at an under-run is paid as the under-run; at an
    // over-run, as no attendance.
    EXPECT_EQ(Solicitor.EventRate(etNoAttendance, petUnderRun), Currency::FromPence(2550));
    EXPECT_EQ(Solicitor.EventRate(etNoAttendance, petOverRun), Currency::FromPounds(15));
    EXPECT_EQ(Solicitor.EventRate(etNoAttendance, petCMC), Currency::FromPounds(15));
    // Attendance with counsel at a final hearing picks the event-with-counsel amount, 60, and not
    // the plain event amount of 100.
    EXPECT_EQ(Solicitor.EventRate(etWithCounsel, petFinal), Currency::FromPounds(60));
    EXPECT_EQ(Solicitor.EventRateStr(etNone, petFinal), QString());
    EXPECT_EQ(Junior.EventRate(etWithCounsel, petFinal), Currency());
    EXPECT_EQ(Junior.EventRateStr(etAttendance, petOverRun), QStringLiteral("40.00"));
}

TEST_F(EventRates, TypedAmounts)
{
    // The hub is not handed to the rate, yet it records the ChangeData calls the setters cause, so
    // it must exist before the first change.
    TRecordingUI Hub;
    TSolicitorEventRate Rate(ertSolicitor, nullptr, false);
    EXPECT_EQ(Rate.EventStr(), QString()); // zero shows nothing, not "0.00"
    EXPECT_TRUE(Rate.SetEventStr(QStringLiteral("50")));
    EXPECT_EQ(Rate.EventStr(), QStringLiteral("50.00"));
    EXPECT_EQ(Hub.Calls.count(QStringLiteral("ChangeData")), 1);
    // No number: the amount stays and the caller hears so.
    EXPECT_FALSE(Rate.SetEventStr(QStringLiteral("abc")));
    EXPECT_EQ(Rate.Event(), Currency::FromPounds(50));
    // The same amount again marks nothing.
    EXPECT_TRUE(Rate.SetEventStr(QStringLiteral("50.00")));
    // The direct setter follows the same rule as the text one: an equal amount raises no second
    // ChangeData, so the count stays at 1.
    Rate.SetEvent(Currency::FromPounds(50));
    EXPECT_EQ(Hub.Calls.count(QStringLiteral("ChangeData")), 1);
    // Empty text clears it; money decoration is read.
    EXPECT_TRUE(Rate.SetEventStr(QString()));
    EXPECT_EQ(Rate.Event(), Currency());
    // The pound sign and the thousands comma are skipped on input and not put back on output,
    // where the text is padded to two decimals.
    EXPECT_TRUE(Rate.SetNoAttendanceStr(QStringLiteral("£1,234.5")));
    EXPECT_EQ(Rate.NoAttendanceStr(), QStringLiteral("1234.50"));
    // Digits followed by a letter are refused as a whole: 12 is not taken, and the amount stays at
    // zero.
    EXPECT_FALSE(Rate.SetUnderRunWithCounselStr(QStringLiteral("12x")));
    EXPECT_EQ(Rate.UnderRunWithCounselStr(), QString());
}

TEST_F(EventRates, AKindOutsideItsTypeReadsAsTheKindTheSetWasMadeAs)
{
    TCounselEventRate Rate(ertLeader, nullptr, true);
    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("Rate");
    WriteXml(Rate, Root);
    Root.FindChild("FEType").SetText(QStringLiteral("7"));
    // The written set was a leader and the reading set is a junior. Getting junior back shows that
    // the fallback is the reader's own kind, not the writer's.
    TCounselEventRate Read(ertJunior, nullptr, true);
    ReadXml(Read, Root);
    EXPECT_EQ(Read.FEType(), ertJunior);
}

} // namespace
