// Rate classes and rate sets: defaults, auto-completion, unit time, texts,
// and their persisted forms including the shared rate-set table.

#include "core/framework/kroptions.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/model/category.h"
#include "core/model/modelclasses.h"
#include "core/model/rates.h"
#include "core/model/workhub.h"
#include "tests/support/recordingui.h"
#include "tests/support/testkarvell.h"
#include "tests/support/testvalues.h"

#include <gtest/gtest.h>

namespace {

// Whole pounds only, so the case tables can hold plain ints. Expected amounts with pence go
// through Money and a text instead, as in Money("33.33").
Currency Pounds(int64_t P)
{
    return Currency::FromPounds(P);
}

// A hub that counts totals refreshes and can share rate sets.
class TCountingRatesUI final : public TRatesUIService
{
public:
    // Installing hands back a service pointer, which is kept so that the destructor can install it
    // again. Without that, the global service would go on pointing at a hub that no longer exists.
    TCountingRatesUI() { FPrevious = InstallRatesUIService(this); }
    ~TCountingRatesUI() override { InstallRatesUIService(FPrevious); }
    // The argument is ignored, since only the number of calls matters here. Tests either set
    // Totals to 0 first or compare it with a count taken earlier.
    void UpdateTotals(bool) override { ++Totals; }
    int Totals = 0;

private:
    TRatesUIService* FPrevious = nullptr;
};

// An empty TXmlNode selects the binary form, which goes to the stream opened by the
// StreamingScope. The scope therefore has to be alive while XMLTransfer runs.
QByteArray WriteBody(TKRPersistent& Object)
{
    kr::ByteStream Buffer;
    kr::StreamingScope Scope(Buffer);
    Object.XMLTransfer(true, TXmlNode());
    return Buffer.Data();
}

// The counterpart of WriteBody. The check at the end fails if the reader takes fewer bytes than
// were written, which a comparison of single fields could miss.
void ReadBody(TKRPersistent& Object, const QByteArray& Bytes, int Version = kr::CurrentDataVersion)
{
    kr::ByteStream Buffer(Bytes);
    kr::StreamingScope Scope(Buffer, Version);
    Object.XMLTransfer(false, TXmlNode());
    EXPECT_TRUE(Buffer.AtEnd());
}

// App is built before Hub and destroyed after it, so Hub gives the rates service back while the
// application object still exists. Keep the members in this order.
class Rates : public ::testing::Test
{
protected:
    void SetUp() override { RegisterModelClasses(); }
    TTestKarvell App;
    TCountingRatesUI Hub;
};

} // namespace

// A unit built with nothing but a class must already carry that class's name, way of calculating
// and divisors. The later tests rely on these numbers, for example on 10 for a telephone call and
// 20 for a routine letter.
TEST_F(Rates, UnitsStartWithTheirClassDefaults)
{
    struct Case
    {
        TRateClass RC;
        const char* Name;
        TRateClassCalc Calc;
        // The divisor turns an hourly rate into an item rate, and the equivalent divisor turns
        // items back into time. They differ for a letter in: -1 means it gets no amount from an
        // hourly rate, while 20 still makes each letter count as 60 / 20 = 3 minutes.
        int Divisor;
        int Equivalent;
    };
    const Case Cases[] = {
        {rcPreparation, "Preparation", rccHourly, 0, 0},
        {rcAdvocacy, "Advocacy", rccHourly, 0, 0},
        {rcCounsel, "Counsel", rccHourly, 0, 0},
        {rcTW, "Travelling & Waiting", rccHourly, 0, 0},
        {rcTC, "Telephone Call", rccUnitary, 10, 10},
        {rcLO, "Letter Out", rccUnitary, 10, 10},
        {rcLI, "Letter In", rccUnitary, -1, 20},
        {rcRLO, "COP Routine Letter", rccUnitary, 20, 20},
        {rcEmail, "Email Out", rccUnitary, 10, 10},
        {rcUser3, "", rccHourly, 0, 0},
    };
    for (const Case& C : Cases) {
        TRatesClassUnit Unit(nullptr, C.RC);
        EXPECT_EQ(Unit.Name(), QString::fromLatin1(C.Name)) << int(C.RC);
        EXPECT_EQ(Unit.CalcType(), C.Calc) << int(C.RC);
        EXPECT_EQ(Unit.Divisor(), Pounds(C.Divisor)) << int(C.RC);
        EXPECT_EQ(Unit.EquivalentDivisor(), Pounds(C.Equivalent)) << int(C.RC);
    }
    // The number is part of the stored form: the XML test below finds 12 in RType. Renumbering the
    // classes would change what saved units mean.
    EXPECT_EQ(int(rcEmail), 12);
    EXPECT_EQ(sizeof(TRateClass), 1u);
    TRatesClass Set(nullptr);
    // A set holds no unit for a user class, so the lookup gives null and callers have to check it.
    // ActualValue copes with this and gives zero.
    EXPECT_EQ(Set.RatesClassUnit(rcUser2), nullptr);
    EXPECT_EQ(Set.ActualValue(rcUser2), Currency());
}

TEST_F(Rates, AutoCompleteFillsTheChain)
{
    struct Case
    {
        const char* Name;
        TRateClass From;
        const char* Value;
        // preparation, advocacy, counsel, TW, TC, LO, LI, RLO, e-mail
        int Expected[9];
    };
    // The value goes to the From class and the classes after it, while earlier ones keep their 50.
    // From travelling, 100 gives 100 / 10 = 10 for a call and 100 / 20 = 5 for a routine letter.
    // From a telephone call, 30 first becomes 30 x 10 = 300 an hour, so a routine letter gets 300
    // / 20 = 15. A user class starts no chain at all.
    const Case Cases[] = {
        {"from preparation", rcPreparation, "200", {200, 200, 200, 200, 20, 20, 0, 10, 20}},
        {"from travelling", rcTW, "100", {50, 50, 50, 100, 10, 10, 0, 5, 10}},
        {"from telephone", rcTC, "30", {50, 50, 50, 50, 30, 30, 0, 15, 30}},
        {"user class", rcUser4, "999", {50, 50, 50, 50, 0, 0, 0, 0, 0}},
    };
    const TRateClass Order[9] = {rcPreparation, rcAdvocacy, rcCounsel, rcTW, rcTC, rcLO, rcLI, rcRLO, rcEmail};
    for (const Case& C : Cases) {
        // A new set for each case, with its hourly classes at 50, so that a class left alone can
        // be told from one that was filled or cleared.
        TRatesClass Set(nullptr);
        for (TRateClass RC : {rcPreparation, rcAdvocacy, rcCounsel, rcTW})
            Set.RatesClassUnit(RC)->SetAmount(Pounds(50));
        Set.AutoComplete(QString::fromLatin1(C.Value), C.From);
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(Set.ActualValue(Order[i]), Pounds(C.Expected[i])) << C.Name << " class " << int(Order[i]);
    }

    // An empty value takes the preparation amount; a divisor of -2 keeps
    // its amount, -1 clears it.
    TRatesClass Set(nullptr);
    Set.Preparation()->SetAmount(Pounds(120));
    // The letter out keeps its 7, and the classes after it then follow from that 7 and no longer
    // from the 120.
    Set.LO()->SetDivisor(AutoCompleteLeavesAlone);
    Set.LO()->SetAmount(Pounds(7));
    Set.LI()->SetAmount(Pounds(3));
    // Reset here because the setters above may already have refreshed the totals.
    Hub.Totals = 0;
    Set.AutoComplete(QString(), rcPreparation);
    EXPECT_EQ(Set.Advocacy()->Amount(), Pounds(120));
    EXPECT_EQ(Set.LO()->Amount(), Pounds(7));
    EXPECT_EQ(Set.Email()->Amount(), Pounds(7)); // from the letter out's 7 x 10
    // The letter out's 7 x 10 = 70 an hour divided by 20. Had the 120 been carried on, this would
    // be 6.
    EXPECT_EQ(Set.RLO()->Amount(), Money("3.5"));
    EXPECT_EQ(Set.LI()->Amount(), Currency());
    // At least one refresh is required, but the exact number is left open, so AutoComplete may
    // refresh once per class or once per set.
    EXPECT_GE(Hub.Totals, 1);

    // Rounded rates round the item rate to pence.
    App.Options().SetRoundRates(true);
    TRatesClassUnit Routine(nullptr, rcRLO);
    // A divisor of 3 gives a rate that does not end, 100 / 3, which shows the difference between
    // pence and the four decimals that Currency keeps.
    Routine.SetDivisor(Pounds(3));
    Routine.AutoAmount(Pounds(100));
    EXPECT_EQ(Routine.Amount(), Money("33.33"));
    App.Options().SetRoundRates(false);
    // The amount has to be worked out again: the option takes effect when AutoAmount runs.
    Routine.AutoAmount(Pounds(100));
    EXPECT_EQ(Routine.Amount(), Money("33.3333"));
}

TEST_F(Rates, UnitaryTimeTurnsItemsIntoMinutes)
{
    struct Case
    {
        const char* Name;
        TRateClass RC;
        const char* Equivalent; // empty: the class default
        int32_t Units;
        int32_t Minutes;
    };
    // Minutes are the count x 60 / the equivalent divisor, so three letters out give 3 x 60 / 10 =
    // 18. The negative case shows the rounding in ten-thousandths: -180000 + 5000 = -175000, which
    // is cut to -17. The huge count would give far more than an int32_t holds and stops at its
    // maximum. Hourly units already count minutes and return them unchanged.
    const Case Cases[] = {
        {"letter out", rcLO, "", 3, 18},
        {"routine letter", rcRLO, "", 3, 9},
        {"telephone", rcTC, "", 1, 6},
        {"letter in", rcLI, "", 1, 3},
        {"e-mail", rcEmail, "", 2, 12},
        {"default when 0", rcLO, "0", 1, 6},
        {"negative count (rounded by the same +5000)", rcLO, "", -3, -17},
        {"no divisor", rcUSer1, "0", 5, 0},
        {"negative divisor", rcTC, "-10", 5, 0},
        {"tiny divisor, huge count", rcTC, "0.0001", 2000000000, 2147483647},
        {"hourly", rcPreparation, "", 45, 45},
    };
    for (const Case& C : Cases) {
        TRatesClassUnit Unit(nullptr, C.RC);
        // This case needs the unitary path. An hourly unit would return its count of 5 instead of
        // the 0 expected for a missing divisor.
        if (C.RC == rcUSer1)
            Unit.SetCalcType(rccUnitary);
        // An empty text leaves the class default in place. That is not the same as "0", which
        // stores a zero and tests how UnitaryTime falls back.
        if (*C.Equivalent)
            Unit.SetEquivalentDivisor(Money(C.Equivalent));
        EXPECT_EQ(Unit.UnitaryTime(C.Units), C.Minutes) << C.Name;
    }
    TRatesClassUnit Defaulted(nullptr, rcLI);
    Defaulted.SetEquivalentDivisor(Currency());
    // Called for its effect and not for its result: afterwards the unit reports the class default
    // of 20, so the zero set before does not stay visible.
    Defaulted.UnitaryTime(1);
    EXPECT_EQ(Defaulted.EquivalentDivisor(), Pounds(20));
}

TEST_F(Rates, AmountTextsAndComparisons)
{
    // At least two decimals are shown. Further ones stay when rounding is off, so 12.345 is shown
    // in full, while 12.346 becomes 12.35 when it is on.
    const std::tuple<bool, const char*, const char*> Texts[] = {
        {false, "12", "12.00"}, {false, "12.5", "12.50"}, {false, "12.345", "12.345"},
        {true, "12.346", "12.35"}, {true, "12", "12.00"},
    };
    for (const auto& [Round, Amount, Text] : Texts) {
        App.Options().SetRoundRates(Round);
        TRatesClassUnit Unit(nullptr, rcPreparation);
        Unit.SetAmount(Money(Amount));
        EXPECT_EQ(Unit.AmountStr(), QString::fromLatin1(Text)) << Amount << Round;
    }
    App.Options().SetRoundRates(false);

    TRatesClassUnit Typed(nullptr, rcTC);
    // The comma is accepted as a thousands separator. With the telephone divisor of 10, the hourly
    // equivalent is 1250.5 x 10 = 12505.
    Typed.SetAmountStr(QStringLiteral("1,250.5"));
    EXPECT_EQ(Typed.Amount(), Money("1250.5"));
    EXPECT_EQ(Typed.EquivalentHourlyRate(), Money("12505"));
    EXPECT_DOUBLE_EQ(Typed.CalcAmount(), 1250.5);
    // Text that is not a number sets the amount to zero. It does not keep the 1250.5 from before.
    Typed.SetAmountStr(QStringLiteral("abc"));
    EXPECT_EQ(Typed.Amount(), Currency());
    EXPECT_EQ(Typed.SimpleAmountStr(), QStringLiteral("0"));

    TRatesClass Set(nullptr);
    EXPECT_EQ(Set.SingleStr(), QStringLiteral("0.00"));
    Set.Advocacy()->SetAmount(Pounds(150));
    // With true, zero amounts are left out of the comparison, so a single 150 differs from
    // nothing. With false, the zeros of the other classes count and the set does differ.
    EXPECT_FALSE(Set.DifferingAmounts(true));
    EXPECT_TRUE(Set.DifferingAmounts(false));
    EXPECT_EQ(Set.SingleAmount(), Pounds(150));
    Set.Advocacy()->SetAmount(Currency());
    Set.Preparation()->SetAmount(Pounds(200));
    Set.TC()->SetAmount(Pounds(20));
    // The plain amounts are compared, not their hourly equivalents: 200 and 20 differ although 20
    // x 10 is also 200.
    EXPECT_TRUE(Set.DifferingAmounts(true));
    TRatesClass Other(nullptr);
    Other.Assign(&Set);
    EXPECT_FALSE(Other.IsDifferentFrom(&Set));
    // The amounts are still equal at this point, so this shows that a changed divisor alone makes
    // two sets different.
    Other.Email()->SetDivisor(Pounds(11));
    EXPECT_TRUE(Other.IsDifferentFrom(&Set));

    // A rates item redraws the column of the class and refreshes the totals.
    TRecordingUI Grid;
    TRates Rates(nullptr);
    // Counted from zero because exactly one refresh is expected for one changed amount.
    Hub.Totals = 0;
    Rates.LI()->SetAmount(Pounds(1));
    EXPECT_TRUE(Grid.Calls.contains(QStringLiteral("UpdateVisibleColumn %1").arg(int(cgcRateLI))));
    EXPECT_EQ(Hub.Totals, 1);
    EXPECT_FALSE(Rates.AreZero());
    Rates.LI()->SetAmount(Currency());
    Rates.Email()->SetAmount(Pounds(5));
    EXPECT_TRUE(Rates.AreZero());
}

TEST_F(Rates, UnitsAndSetsRoundTripWithTheirVersionGates)
{
    TRatesClass Set(nullptr);
    Set.Preparation()->SetAmount(Money("212.5"));
    Set.LO()->SetName(QStringLiteral("Letter"));
    Set.Email()->SetEquivalentDivisor(Money("12.5"));
    const QByteArray Bytes = WriteBody(Set);
    TRatesClass Copy(nullptr);
    ReadBody(Copy, Bytes);
    EXPECT_EQ(Copy.Preparation()->Amount(), Money("212.5"));
    EXPECT_EQ(Copy.Email()->EquivalentDivisor(), Money("12.5"));
    EXPECT_EQ(Copy.LO()->Name(), QStringLiteral("Letter Out")); // no names in the body
    // Writing the copy again also covers fields that are not compared above. The bytes match even
    // though the two letter-out names differ, which confirms that the body carries no names.
    EXPECT_EQ(WriteBody(Copy), Bytes);

    // A body before version 244 carries four user units between the
    // routine letter and the e-mail.
    TRatesClass FromOld(nullptr);
    {
        kr::ByteStream Buffer;
        {
            // The version of the scope decides the layout for writing as well as for reading. The
            // inner block closes the writing scope before the reading one opens on the same
            // buffer.
            kr::StreamingScope Scope(Buffer, 243);
            TRatesClass::TransferUnits(Set, true, TXmlNode());
        }
        EXPECT_GT(Buffer.Size(), Bytes.size());
        Buffer.SetPosition(0);
        kr::StreamingScope Scope(Buffer, 243);
        TRatesClass::TransferUnits(FromOld, false, TXmlNode());
        EXPECT_TRUE(Buffer.AtEnd());
    }
    // The e-mail comes right after the four user units, so its value is right only if the reader
    // has stepped over exactly those four.
    EXPECT_EQ(FromOld.Email()->EquivalentDivisor(), Money("12.5"));

    // XML names every unit and holds the names; the class is "RType".
    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("Rates");
    Set.XMLTransfer(true, Root);
    EXPECT_EQ(Root.FindChild("LO").FindChild("Name").Text(), QStringLiteral("Letter"));
    EXPECT_EQ(Root.FindChild("EM").FindChild("RType").Text(), QStringLiteral("12"));
    // At the current version the user units are left out of the XML too.
    EXPECT_FALSE(Root.FindChild("U1"));
    TRatesClass FromXml(nullptr);
    FromXml.XMLTransfer(false, Root);
    EXPECT_FALSE(FromXml.IsDifferentFrom(&Set));

    // The presets form: "RateType" and floating point.
    TXmlDocument Presets;
    TXmlNode Unit = Presets.CreateRoot("LO");
    // The node is called LO but receives the preparation unit. The class is taken from the
    // RateType element, so the node's name has no say in it.
    Set.Preparation()->SaveSettings(Unit);
    EXPECT_EQ(Unit.FindChild("Amount").Text(), QStringLiteral("212.5"));
    EXPECT_EQ(Unit.FindChild("RateType").Text(), QStringLiteral("0"));
    // Built as a telephone call so that the comparison below succeeds only if loading replaces the
    // class and its defaults as well.
    TRatesClassUnit Loaded(nullptr, rcTC);
    Loaded.LoadSettings(Unit);
    EXPECT_FALSE(Loaded.IsDifferentFrom(Set.Preparation()));
    TXmlDocument Sparse;
    // Covers an amount that is not a number and a missing equivalent divisor. The first reads as
    // zero, and the second falls back to the default of the class just read, 10 for a letter out.
    Sparse.LoadFromBytes(QByteArrayLiteral("<U><RateType>5</RateType><Amount>x</Amount><CalcType>1</CalcType></U>"));
    Loaded.LoadSettings(Sparse.Root());
    EXPECT_EQ(Loaded.Amount(), Currency());
    EXPECT_EQ(Loaded.RType(), rcLO);
    EXPECT_EQ(Loaded.EquivalentDivisor(), Pounds(10)); // the class default
    // An amount too large for money reads as 0 as well.
    for (const char* Huge : {"1e30", "-1e30", "922337203685477.5808"}) {
        // The last of these texts is the exact limit: a 64-bit count of ten-thousandths ends at
        // 922337203685477.5807, so one step more no longer fits.
        TXmlDocument Big;
        Big.LoadFromBytes(QByteArray("<U><Amount>") + Huge + "</Amount><Divisor>5</Divisor></U>");
        Loaded.LoadSettings(Big.Root());
        EXPECT_EQ(Loaded.Amount(), Currency()) << Huge;
        // Only the field that does not fit becomes zero. The divisor beside it is still read.
        EXPECT_EQ(Loaded.Divisor(), Pounds(5)) << Huge;
    }
}

TEST_F(Rates, OlderTaggedUnitsGetTheirDivisors)
{
    struct Case
    {
        const char* Name;
        int Version;
        TRateClass RC;
        int Divisor;
        int ExpectedDivisor;
        int ExpectedEquivalent;
    };
    // A letter in stored with a divisor of 10 is changed to -1 on loading, while the same 10 on a
    // letter out stays. At version 90 the stream holds no equivalent divisor, and the expected 20
    // is both the stored divisor and the class default.
    const Case Cases[] = {
        {"letter in with the letter-out divisor", 91, rcLI, 10, -1, 7},
        {"before the equivalent divisor", 90, rcRLO, 20, 20, 20},
        {"letter out keeps its divisor", 91, rcLO, 10, 10, 7},
    };
    for (const Case& C : Cases) {
        // The stream is built by hand in the tagged form, so the fields have to come in exactly
        // the order the loader reads them. Each double or currency value follows a tag giving its
        // length of 8 bytes.
        kr::ByteStream S;
        WriteTaggedInt32(77, S, 0); // id
        WriteTaggedInt32(-1, S, 0);
        WriteTag(S, 0, 8);
        S.WriteDouble(45000);
        WriteTag(S, 0, 8);
        S.WriteCurrency(Pounds(9));
        WriteShortStringChunks(QStringLiteral("Old"), S, 0, true);
        WriteTaggedInt32(0x100 | C.RC, S, 0); // only the low byte counts
        WriteTaggedInt32(1, S, 0);
        WriteTag(S, 0, 8);
        S.WriteCurrency(Pounds(C.Divisor));
        // Streams from version 91 on have one more field. Writing it for version 90 would leave
        // bytes unread and fail the AtEnd check.
        if (C.Version >= 91) {
            WriteTag(S, 0, 8);
            S.WriteCurrency(Pounds(7));
        }
        S.SetPosition(0);
        // Starts as a preparation unit, so the RType check proves that the class came from the
        // stream.
        TRatesClassUnit Unit(nullptr, rcPreparation);
        // The version is passed as an argument here and does not come from a StreamingScope.
        Unit.LoadFromStream(S, static_cast<uint16_t>(C.Version));
        EXPECT_TRUE(S.AtEnd()) << C.Name;
        EXPECT_EQ(Unit.RType(), C.RC) << C.Name;
        EXPECT_EQ(Unit.Amount(), Pounds(9)) << C.Name;
        EXPECT_EQ(Unit.Divisor(), Pounds(C.ExpectedDivisor)) << C.Name;
        EXPECT_EQ(Unit.EquivalentDivisor(), Pounds(C.ExpectedEquivalent)) << C.Name;
    }
}

TEST_F(Rates, TheRateSetTableSharesIdenticalSets)
{
    // Switches sets to the shared form, in which a set is stored as an index into the table.
    // WorkUI outlives this test, so the last line sets crcEI.
    WorkUI->SetCache_RC(crcRC);
    TRatesClass First(nullptr);
    TRatesClass Second(nullptr);
    TRatesClass Third(nullptr);
    for (TRatesClass* Set : {&First, &Second})
        Set->AutoComplete(QStringLiteral("200"), rcPreparation);
    Third.AutoComplete(QStringLiteral("150"), rcPreparation);

    // The sets are written first because writing them is what fills the table. A reader needs the
    // table before the sets, so Body puts the two together in the opposite order.
    kr::ByteStream Tree;
    {
        kr::StreamingScope Scope(Tree);
        for (TRatesClass* Set : {&First, &Second, &Third})
            Set->XMLTransfer(true, TXmlNode());
    }
    // First and Second hold the same rates and share one entry, so three sets make two entries.
    ASSERT_EQ(Hub.RatesClassTable().size(), 2u);
    kr::ByteStream Body;
    {
        kr::StreamingScope Scope(Body);
        TRatesClass::StreamRCTable(true);
    }
    Body.WriteBytes(Tree.Data());

    // Emptied so that the sets read back can only get their rates from the stream.
    Hub.RatesClassTable().clear();
    Body.SetPosition(0);
    TRatesClass ReadFirst(nullptr), ReadSecond(nullptr), ReadThird(nullptr);
    const uint32_t UnitId = ReadSecond.TC()->krID();
    const int TotalsBefore = Hub.Totals;
    {
        // Reading copies the table's values quietly: the units keep their
        // ids and nothing is marked changed or recalculated.
        TRecordingUI Quiet;
        kr::StreamingScope Scope(Body);
        // The table has to be read first, since the three sets that follow are only indexes into
        // it.
        TRatesClass::StreamRCTable(false);
        for (TRatesClass* Set : {&ReadFirst, &ReadSecond, &ReadThird})
            Set->XMLTransfer(false, TXmlNode());
        EXPECT_FALSE(Quiet.Calls.contains(QStringLiteral("ChangeData"))) << Quiet.Calls.join(", ").toStdString();
        EXPECT_FALSE(Quiet.Calls.contains(QStringLiteral("StopCalcThread")));
    }
    EXPECT_EQ(ReadSecond.TC()->krID(), UnitId);
    EXPECT_EQ(Hub.Totals, TotalsBefore);
    EXPECT_TRUE(Body.AtEnd());
    EXPECT_FALSE(ReadFirst.IsDifferentFrom(&First));
    // The second set is compared with First on purpose, as both were stored as the same entry.
    EXPECT_FALSE(ReadSecond.IsDifferentFrom(&First));
    EXPECT_FALSE(ReadThird.IsDifferentFrom(&Third));

    // An index outside the table ends the load.
    for (int32_t Index : {2, -1}) {
        // The table has entries 0 and 1 at this point, so 2 is the first index past the end and -1
        // lies just before the start.
        kr::ByteStream Bad;
        Bad.WriteInt32(Index);
        Bad.SetPosition(0);
        kr::StreamingScope Scope(Bad);
        TRatesClass Set(nullptr);
        EXPECT_THROW(Set.XMLTransfer(false, TXmlNode()), EkrStreamReadError) << Index;
    }
    // So does a table count that the stream cannot hold.
    kr::ByteStream Huge;
    // A count of a million with no entries behind it must raise a read error.
    Huge.WriteInt32(1000000);
    Huge.SetPosition(0);
    kr::StreamingScope Scope(Huge);
    EXPECT_THROW(TRatesClass::StreamRCTable(false), EkrStreamReadError);
    Hub.RatesClassTable().clear();
    WorkUI->SetCache_RC(crcEI);
}

TEST_F(Rates, TheCategoryDecidesWhichRatesAreExported)
{
    TCategory Category(nullptr);
    TRates Rates(nullptr);
    Rates.Preparation()->SetAmount(Pounds(200));
    Rates.Advocacy()->SetAmount(Pounds(200));
    Rates.Counsel()->SetAmount(Pounds(250));
    EXPECT_TRUE(Rates.RateClassIsExporting(rcCounsel, nullptr, false)); // no category
    Rates.SetCategory(&Category);
    struct Case
    {
        TRateClassDisplay Display;
        TRateClass RC;
        bool Exporting;
    };
    // Advocacy at 200 equals preparation and is left out under rcdNotPrep, while counsel at 250
    // differs and is exported. Preparation itself is not left out for being equal to itself. Under
    // rcdNonZero the telephone call fails because its amount was never set.
    const Case Cases[] = {
        {rcdAlways, rcTC, true},         {rcdNonZero, rcTC, false},     {rcdNonZero, rcCounsel, true},
        {rcdNotPrep, rcPreparation, true}, {rcdNotPrep, rcAdvocacy, false}, {rcdNotPrep, rcCounsel, true},
        {rcdNever, rcPreparation, false}, {rcdWork, rcCounsel, false},
    };
    for (const Case& C : Cases) {
        // The setting is made for the class of this case only, and what earlier cases set for
        // other classes stays on the category.
        Category.SetRateClassDisplay(C.RC, C.Display);
        EXPECT_EQ(Rates.RateClassIsExporting(C.RC, nullptr, false), C.Exporting)
            << int(C.Display) << " class " << int(C.RC);
    }
    // No display setting was made for this user class, and it still counts as exporting.
    EXPECT_TRUE(Rates.RateClassIsExporting(rcUser2, nullptr, false));
}

TEST_F(Rates, OlderTaggedSetsDropTheUserUnits)
{
    // Writes one unit as it stands inside a set. Unlike the single unit loaded on its own above,
    // it begins with an object header.
    auto TagUnit = [](kr::ByteStream& S, TRateClass RC, int64_t Amount, int Version) {
        WriteTag(S, 0, 0); // the object's header
        WriteTaggedInt32(0, S, 0);
        WriteTaggedInt32(-1, S, 0);
        WriteTag(S, 0, 8);
        S.WriteDouble(45000);
        WriteTag(S, 0, 8);
        S.WriteCurrency(Pounds(Amount));
        WriteShortStringChunks(QString(), S, 0, true);
        WriteTaggedInt32(RC, S, 0);
        WriteTaggedInt32(0, S, 0);
        WriteTag(S, 0, 8);
        S.WriteCurrency(Currency());
        if (Version >= 91) {
            WriteTag(S, 0, 8);
            S.WriteCurrency(Currency());
        }
    };
    auto TagEmptyList = [](kr::ByteStream& S, TkrDataType Type) {
        WriteTag(S, 0, 0);
        WriteTaggedByte(Type, S, 0);
        WriteTaggedInt32(0, S, 0);
        WriteTaggedInt32(-1, S, 0);
    };
    // Version 243 has the user units and the equivalent divisor, 244 no longer has the user units,
    // and 90 has the user units but no equivalent divisor.
    for (const int Version : {243, 244, 90}) {
        kr::ByteStream S;
        WriteTaggedInt32(0, S, 0); // list-item fields: id, display index, date
        WriteTaggedInt32(-1, S, 0);
        WriteTag(S, 0, 8);
        S.WriteDouble(45000);
        WriteTaggedInt32(0, S, 0); // tag
        TagEmptyList(S, dtNotes);
        WriteTaggedByte(0, S, 0);
        TagEmptyList(S, dtNotes);
        TagEmptyList(S, dtObjections);
        // Each unit gets 100 plus its position, so a unit read into the wrong place shows up: the
        // routine letter is at position 7 and must come back as 107.
        const TRateClass Order[] = {rcPreparation, rcAdvocacy, rcCounsel, rcTW, rcTC, rcLO, rcLI, rcRLO};
        for (int i = 0; i < 8; ++i)
            TagUnit(S, Order[i], 100 + i, Version);
        // The 999 marks the units to be dropped. If the reader did not skip them, the e-mail would
        // get 999 instead of the 12 written after them.
        if (Version < 244)
            for (int i = 0; i < 4; ++i)
                TagUnit(S, static_cast<TRateClass>(rcUSer1 + i), 999, Version);
        TagUnit(S, rcEmail, 12, Version);
        S.SetPosition(0);
        TRatesClass Set(nullptr);
        Set.LoadFromStream(S, static_cast<uint16_t>(Version));
        EXPECT_TRUE(S.AtEnd()) << Version;
        EXPECT_EQ(Set.RLO()->Amount(), Pounds(107)) << Version;
        EXPECT_EQ(Set.Email()->Amount(), Pounds(12)) << Version;
    }
    // Before version 55 there is no e-mail unit.
    kr::ByteStream S;
    WriteTaggedInt32(0, S, 0);
    WriteTaggedInt32(-1, S, 0);
    WriteTag(S, 0, 8);
    S.WriteDouble(45000);
    WriteTaggedInt32(0, S, 0);
    TagEmptyList(S, dtNotes);
    WriteTaggedByte(0, S, 0);
    TagEmptyList(S, dtNotes);
    TagEmptyList(S, dtObjections);
    // Classes 0 to 11 are all there is, with the four user classes last. The stream ends where a
    // later version has its e-mail, which therefore keeps its zero amount.
    for (int i = 0; i < 12; ++i)
        TagUnit(S, static_cast<TRateClass>(i), 1, 54);
    S.SetPosition(0);
    TRatesClass Old(nullptr);
    Old.LoadFromStream(S, 54);
    EXPECT_TRUE(S.AtEnd());
    EXPECT_EQ(Old.Email()->Amount(), Currency());
}
