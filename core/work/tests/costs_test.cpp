// Costs of assessment: the costs draftsman's fee on a profit (fixed point,
// pseudo-hourly fees in whole minutes), its start part, enabling by the
// bill's funding view, copying and merging, the stored forms and the older
// tagged form.

#include "core/framework/krexceptions.h"
#include "core/framework/krstream.h"
#include "core/framework/krxml.h"
#include "core/framework/streaming.h"
#include "core/model/krdate.h"
#include "core/work/costs.h"
#include "core/work/disbursementlist.h"
#include "core/work/tests/legacypeople.h"
#include "core/work/tests/partyworkfixture.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

// Exercises the costs draftsman's fee and the costs items around it, from the calculation to the
// stored forms. Tests build the objects directly and give them a small bill or part as owner where
// the answer depends on one. Work classes are registered before each test. The storage tests write
// an item in the current binary and XML forms, or put together an older tagged stream by hand, and
// read it back into a new object. A stream test also checks that reading stops exactly at the end,
// which shows up a field too many or too few.
class Costs : public ::testing::Test
{
protected:
    void SetUp() override { RegisterWorkClasses(); }
    TTestKarvell App;
};

// Parts in a bill's list, for the start-part texts.
class TCostsTestBill : public TKRWork
{
public:
    // The list gets the bill as its owner, which lets a fee in a part find its way up to the other
    // parts.
    explicit TCostsTestBill(TGridObject* aParent = nullptr) : TKRWork(aParent), Parts(this, true) {}
    static const TkrClassInfo& StaticClass() { return kr::ClassInfoFor<TCostsTestBill, TKRWork>("TBill"); }
    const TkrClassInfo& ClassType() const override { return StaticClass(); }
    TGridList Parts;
};

} // namespace

TEST_F(Costs, TheDraftsmansFeeOnAProfit)
{
    struct Case
    {
        const char* Profit;
        const char* Percent;
        TCDFeeType Type;
        const char* Rate;
        const char* Fee;
    };
    for (const Case C : {
             // 5 % of 1000 is 50, whatever the type. Only the hourly type goes on to turn this
             // into time: 50 / 180 of an hour is 16.67 minutes, cut to 16, and 16 minutes at 3.00
             // make 48; rounding up would give 51. An hourly rate of zero yields no fee instead of
             // a division by zero.
             Case{"1000", "5", cfDisbursement, "0", "50"},
             Case{"1000", "5", cfLumpSumProfit, "0", "50"},
             // 50.00 at 180.00 an hour is 16 whole minutes: 48.00.
             Case{"1000", "5", cfHourlyProfit, "180", "48"},
             Case{"0.01", "50", cfDisbursement, "0", "0.005"},
             Case{"1000", "5", cfHourlyProfit, "0", "0"},
             // Worked in fixed point: 123.00 at 60.00 an hour is 123 minutes.
             Case{"1230", "10", cfHourlyProfit, "60", "123"},
         }) {
        TCDFee Fee;
        Fee.SetAmountStr(QString::fromLatin1(C.Percent));
        Fee.SetFeeType(C.Type);
        Fee.SetHourlyRateStr(QString::fromLatin1(C.Rate));
        Currency Profit;
        // Stops the test if the text doesn't parse, as the fee would otherwise be worked out on a
        // meaningless profit.
        ASSERT_TRUE(Currency::TryParsePlain(QString::fromLatin1(C.Profit), Profit));
        // Compares text, not numbers, so a stray fraction such as 122.9999 for 123 fails.
        EXPECT_EQ(Fee.CDFeeOn(Profit).ToPlainText(), QString::fromLatin1(C.Fee)) << C.Profit << " " << C.Type;
    }

    TCDFee Huge;
    Huge.SetAmount(Currency::FromPounds(100));
    Huge.SetFeeType(cfHourlyProfit);
    // The smallest rate above zero. It is at most 0.005, an amount the table above shows to be
    // representable, and even at 0.005 a fee of 100,000,000 would take 1.2 million million
    // minutes, while 32 bits end near two thousand million.
    Huge.SetHourlyRate(Currency::FromRaw(1));
    EXPECT_THROW(Huge.CDFeeOn(Currency::FromPounds(100000000)), EkrException) << "minutes beyond 32 bits";
}

TEST_F(Costs, StartPartAndNewFee)
{
    TCostsTestBill Bill;
    for (int i = 0; i < 3; ++i)
        Bill.Parts.Add(new TKRWork(), -1);
    // A fee without an owner has no parts to choose from, so its start part reads as this part
    // only.
    TCDFee Fee(nullptr);
    EXPECT_EQ(Fee.PartStartStr(), "This part only");
    EXPECT_EQ(Fee.LAActivity(), TCDFee().LAActivity());
    EXPECT_EQ(Fee.Code(), "DBL");
    EXPECT_TRUE(Fee.CLS());
    EXPECT_TRUE(Fee.InterPartes());

    // The part classes stand in for parts: a fee owned by the third.
    class TTestPart : public TKRWork
    {
    public:
        using TKRWork::TKRWork;
        // Carries the class name TPart, as the bill above carries TBill, in place of its C++ name.
        static const TkrClassInfo& StaticClass() { return kr::ClassInfoFor<TTestPart, TKRWork>("TPart"); }
        const TkrClassInfo& ClassType() const override { return StaticClass(); }
    };
    auto* Third = new TTestPart();
    // Goes in at position 2, so two parts stand before it. The names offered are those two and the
    // entry for this part only; the owner itself and later parts are not listed.
    Bill.Parts.Add(Third, 2);
    TCDFee Owned(Third);
    QStringList Names;
    Owned.GetPartNames(Names);
    EXPECT_EQ(Names, (QStringList{"This part only", "Part 1", "Part 2"}));
    // The text counts from one and the stored index from zero: Part 2 is index 1. The exported
    // range then runs from 1 to the owner's own position, 2.
    Owned.SetPartStartStr(QStringLiteral("Part 2"));
    EXPECT_EQ(Owned.PartStart(), 1);
    EXPECT_EQ(Owned.PartStartStr(), "Part 2");
    Owned.ApplyExportParts();
    EXPECT_EQ(Owned.ExportPartStart(), 1);
    EXPECT_EQ(Owned.ExportPartEnd(), 2);
    // Text that matches no part falls back to -1, this part only, and the setter below brings -7
    // to the same value.
    Owned.SetPartStartStr(QStringLiteral("nonsense"));
    EXPECT_EQ(Owned.PartStart(), -1);
    Owned.SetPartStart(-7);
    EXPECT_EQ(Owned.PartStart(), -1);

    // The date is copied: the caller's object stays its own.
    auto Date = std::make_unique<TkrDate>();
    Date->SetDateStr(QStringLiteral("01/03/2024"));
    Owned.SetDate(Date.get());
    // The source is destroyed before the date is read back, so a fee that had merely kept the
    // pointer would fail here.
    Date.reset();
    EXPECT_EQ(Owned.Date()->DateStr(), "01/03/2024");
}

TEST_F(Costs, EnablingFollowsTheFundingView)
{
    struct Case
    {
        uint8_t View;
        bool CLS;
        bool IP;
    };
    // Enabling sets both flags from the bill's view: the view for all turns both on, btPTA leaves
    // both off, and btCOP counts as inter partes.
    for (const Case C : {Case{btIP, false, true}, Case{btAll, true, true}, Case{btCLS, true, false},
                         Case{btCOP, false, true}, Case{btPTA, false, false}}) {
        TPWTestBill Bill;
        Bill.FundingView = C.View;
        TCostsOb Item(&Bill);
        Item.SetEnabled(true);
        EXPECT_EQ(Item.CLS(), C.CLS) << int(C.View);
        EXPECT_EQ(Item.InterPartes(), C.IP) << int(C.View);
        // Turned on by hand so that it differs from what enabling gave in three of the views;
        // otherwise disabling could reset the flag unnoticed.
        Item.SetCLS(true);
        Item.SetEnabled(false);
        EXPECT_TRUE(Item.CLS()) << "disabling changes neither flag";
    }
}

TEST_F(Costs, CopyingAndMerging)
{
    TCosts From;
    From.SetAttendingAssessment(true);
    From.SetScheduleCostsAtPrescribedRates(true);
    From.SetClaimCasePlanCostsAsSeparateStage(true);
    From.CDFee()->SetInitials(QStringLiteral("AB"));
    TCosts Copy;
    Copy.Assign(&From);
    EXPECT_TRUE(Copy.AttendingAssessment());
    EXPECT_TRUE(Copy.ScheduleCostsAtPrescribedRates());
    EXPECT_TRUE(Copy.ClaimCasePlanCostsAsSeparateStage()) << "a copy takes all three switches";
    EXPECT_EQ(Copy.CDFee()->Initials(), "AB");

    // Cleared first, because the setters above may have raised the flag already.
    UI->SetDataChangedFlag(false);
    TCosts Flag;
    Flag.SetScheduleCostsAtPrescribedRates(true);
    EXPECT_TRUE(UI->DataChangedFlag()) << "the switch marks the file changed";

    TCDFee A;
    A.SetInitials(QStringLiteral("AB"));
    A.SetPartStart(2);
    TCDFee B;
    B.SetInitials(QStringLiteral("CD"));
    B.SetHourlyRate(Currency::FromPounds(150));
    // Initials are joined with a slash. A start part of 2 meets the -1 that B has by default, and
    // -1 prevails.
    A.Merge(&B);
    EXPECT_EQ(A.Initials(), "AB / CD");
    EXPECT_EQ(A.PartStart(), -1) << "this part only wins";
    EXPECT_EQ(A.HourlyRate(), Currency::FromPounds(150));
    TCDFee Empty;
    // Merging into a fee without initials leaves them empty: CD is not taken over.
    Empty.Merge(&B);
    EXPECT_EQ(Empty.Initials(), "");

    TCostsOb Ob;
    TKRWork NotCosts;
    // Assigning from an object of another class throws instead of copying only the common fields.
    EXPECT_THROW(Ob.Assign(&NotCosts), EkrException);
}

TEST_F(Costs, StoredFormsRoundTrip)
{
    TCosts C;
    C.SetAttendingAssessment(true);
    C.SetClaimCasePlanCostsAsSeparateStage(true);
    C.CDFee()->SetEnabled(true);
    C.CDFee()->SetAmount(Currency::FromPounds(5));
    C.CDFee()->SetFeeType(cfHourlyProfit);
    C.CDFee()->SetHourlyRate(Currency::FromPounds(180));
    C.CDFee()->SetInitials(QStringLiteral("JS"));
    C.CDFee()->SetPartStart(1);
    C.CDFee()->Date()->SetDateStr(QStringLiteral("05/06/2024"));
    // The first round goes through the binary stream, the second through an XML node. The form is
    // added to the messages to tell which one failed.
    for (int Form = 0; Form < 2; ++Form) {
        TCosts R;
        if (Form == 0) {
            QByteArray Bytes;
            {
                kr::ByteStream Buffer;
                kr::StreamingScope Scope(Buffer);
                // An empty node sends the transfer to the stream of the current scope. The inner
                // block ends the writing scope before the reading scope opens on the same bytes.
                C.XMLTransfer(true, TXmlNode());
                Bytes = Buffer.Data();
            }
            kr::ByteStream Buffer(Bytes);
            kr::StreamingScope Scope(Buffer);
            R.XMLTransfer(false, TXmlNode());
            EXPECT_TRUE(Buffer.AtEnd());
        } else {
            TXmlDocument Doc;
            TXmlNode Root = Doc.CreateRoot(u"Item");
            C.XMLTransfer(true, Root);
            R.XMLTransfer(false, Root);
        }
        EXPECT_TRUE(R.AttendingAssessment()) << Form;
        EXPECT_TRUE(R.ClaimCasePlanCostsAsSeparateStage()) << Form;
        EXPECT_TRUE(R.CDFee()->Enabled()) << Form;
        EXPECT_EQ(R.CDFee()->Amount(), Currency::FromPounds(5)) << Form;
        EXPECT_EQ(R.CDFee()->FeeType(), cfHourlyProfit) << Form;
        EXPECT_EQ(R.CDFee()->HourlyRate(), Currency::FromPounds(180)) << Form;
        EXPECT_EQ(R.CDFee()->Initials(), "JS") << Form;
        EXPECT_EQ(R.CDFee()->PartStart(), 1) << Form;
        EXPECT_EQ(R.CDFee()->Date()->DateStr(), "05/06/2024") << Form;
        EXPECT_EQ(R.CDFee()->Code(), "DBL") << Form;
    }
}

TEST_F(Costs, OlderTaggedForm)
{
    // A costs item of version 17: no case-plan switch yet.
    kr::ByteStream S;
    // The calls down to the two empty lists follow the order in which the item is read. The stream
    // carries no field names, so a line moved or left out shifts everything after it.
    TagLegacyListItemHead(S);
    TagBool(S, true); // attending the assessment
    WriteTag(S, 0, 0); // the fee
    TagLegacyWork(S, 17, QStringLiteral("Costs draftsman"));
    TagBool(S, true);  // enabled
    TagBool(S, false); // inter partes
    TagBool(S, false); // legal aid
    TagMoney(S, Currency::FromPounds(5));
    TagInt(S, -1);
    TagBool(S, true);
    TagMoney(S, Currency::FromPounds(120));
    // The low byte, 1, gives the lump sum type; a reader taking the whole number would get 513.
    TagInt(S, 0x0201); // the fee type: the low byte counts
    TagBool(S, true);  // schedule costs at prescribed rates
    TagEmptyList(S, dtCostsAtts);
    TagEmptyList(S, dtCostsDisbs);
    kr::ByteStream Read(S.Data());
    TCosts C;
    // Set beforehand, so that the check below shows that loading a stream without this field
    // doesn't turn the switch on.
    C.SetClaimCasePlanCostsAsSeparateStage(false);
    C.LoadFromStream(Read, 17);
    EXPECT_TRUE(Read.AtEnd());
    EXPECT_TRUE(C.AttendingAssessment());
    EXPECT_TRUE(C.ScheduleCostsAtPrescribedRates());
    EXPECT_FALSE(C.ClaimCasePlanCostsAsSeparateStage());
    EXPECT_TRUE(C.CDFee()->Enabled());
    EXPECT_EQ(C.CDFee()->FeeType(), cfLumpSumProfit);
    EXPECT_EQ(C.CDFee()->HourlyRate(), Currency::FromPounds(120));
    EXPECT_TRUE(C.CDFee()->CLS()) << "below version 68 legal aid is on";
    EXPECT_FALSE(C.CDFee()->InterPartes());

    // A costs item of version 90 with both funding flags off turns both on.
    for (int Version : {90, 101}) {
        kr::ByteStream O;
        TagLegacyWork(O, Version, QStringLiteral("Costs"));
        TagBool(O, true);
        // Both funding flags are written as off. Loading turns them on for version 90 and keeps
        // them off for 101.
        TagBool(O, false);
        TagBool(O, false);
        TagMoney(O, Currency());
        kr::ByteStream ReadOb(O.Data());
        TCostsOb Ob;
        // The version must be the one the stream was tagged with, as the layout and the treatment
        // of the flags depend on it.
        Ob.LoadFromStream(ReadOb, static_cast<uint16_t>(Version));
        EXPECT_TRUE(ReadOb.AtEnd());
        EXPECT_EQ(Ob.CLS(), Version == 90);
        EXPECT_EQ(Ob.InterPartes(), Version == 90);
    }
}
