// The legal-aid fee tables: the family advocacy lookups, and saving and
// reading every kind of table.

#include "core/calc/feetables.h"
#include "tests/support/amounts.h"

#include <gtest/gtest.h>

namespace {

using kr::FASFee;

using kr::test::Pence;

// A table whose every amount is told apart by its position.
TFASFees NumberedFAS()
{
    // Fee i is worth i + 1 pounds. No two are equal, so a lookup of the wrong entry shows, and
    // none is zero, so a real fee cannot be mistaken for the empty Currency that means no fee.
    TFASFees T(fftFinance);
    for (int i = 0; i < kr::FASFeeCount; ++i)
        T.SetFee(FASFee(i), Pence(100 * (i + 1)));
    return T;
}

TEST(FASFees, HearingFeesByLevelTypeAndLength)
{
    const TFASFees T = NumberedFAS();
    struct Case
    {
        TFASCourtLevel Level;
        TFASHearingType Type;
        int32_t Minutes;
        FASFee Expected;
    };
    // The first-hour fee covers up to and including 60 minutes; 61 moves to the second. Final
    // hearings and advocates' meetings ignore the time. Zero minutes still gives the first-hour
    // fee here, although UpdateFixedFee pays no rate for an interim hearing without time.
    const Case Cases[] = {
        {fclFPC, fhtInterim, 60, FASFee::Hearing1FPC},
        {fclFPC, fhtInterim, 61, FASFee::Hearing2FPC},
        {fclCountyCourt, fhtInterim, 0, FASFee::Hearing1CC},
        {fclCountyCourt, fhtInterim, 61, FASFee::Hearing2CC},
        {fclHighCourt, fhtInterim, 60, FASFee::Hearing1HC},
        {fclHighCourt, fhtInterim, 500, FASFee::Hearing2HC},
        {fclFPC, fhtFinal, 10, FASFee::HearingFinalFPC},
        {fclCountyCourt, fhtFinal, 600, FASFee::HearingFinalCC},
        {fclHighCourt, fhtFinal, 61, FASFee::HearingFinalHC},
        {fclFPC, fhtAdvocates, 30, FASFee::AdvocatesMeetingFPC},
        {fclCountyCourt, fhtAdvocates, 90, FASFee::AdvocatesMeetingCC},
        {fclHighCourt, fhtAdvocates, 90, FASFee::AdvocatesMeetingHC},
        {fclCountyCourt, fhtFDR, 60, FASFee::FDR1CC},
        {fclCountyCourt, fhtFDR, 61, FASFee::FDR2CC},
        {fclHighCourt, fhtFDR, 60, FASFee::FDR1HC},
        {fclHighCourt, fhtFDR, 61, FASFee::FDR2HC},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(T.FixedFeeRate(C.Level, C.Type, C.Minutes), T.Fee(C.Expected)) << kr::FASFeeName(C.Expected);
    // The family proceedings court hears no FDR.
    EXPECT_EQ(T.FixedFeeRate(fclFPC, fhtFDR, 30), Currency());
    // Tried on both sides of the hour, since the other two levels have an FDR fee for each.
    EXPECT_EQ(T.FixedFeeRate(fclFPC, fhtFDR, 90), Currency());
}

TEST(FASFees, BundleSettlementAndTravelFees)
{
    const TFASFees T = NumberedFAS();
    struct BundleCase
    {
        TFASHearingType Type;
        TFASBoltOnBundleType Bundle;
        Currency Expected;
    };
    // An FDR hearing takes the interim bundle amounts, having none of its own, and an advocates'
    // meeting earns no bundle fee.
    const BundleCase Bundles[] = {
        {fhtInterim, fbbBundle1, T.Fee(FASFee::Bundle1Interim)}, {fhtFDR, fbbBundle2, T.Fee(FASFee::Bundle2Interim)},
        {fhtInterim, fbbBundle3, T.Fee(FASFee::Bundle3Interim)}, {fhtFinal, fbbBundle1, T.Fee(FASFee::Bundle1Final)},
        {fhtFinal, fbbBundle2, T.Fee(FASFee::Bundle2Final)},     {fhtFinal, fbbBundle3, T.Fee(FASFee::Bundle3Final)},
        {fhtAdvocates, fbbBundle2, Currency()},
    };
    for (const BundleCase& C : Bundles)
        EXPECT_EQ(T.BundleFee(C.Type, C.Bundle), C.Expected) << int(C.Type) << "/" << int(C.Bundle);

    // No early resolution fee exists at this level, in line with the absent FDR fee.
    EXPECT_EQ(T.SettlementFee(fclFPC), Currency());
    EXPECT_EQ(T.SettlementFee(fclCountyCourt), T.Fee(FASFee::SettlementCC));
    EXPECT_EQ(T.SettlementFee(fclHighCourt), T.Fee(FASFee::SettlementHC));

    // Travel is charged at the final-hearing amount per day for every
    // hearing, interim ones included.
    for (TFASHearingType Type : {fhtInterim, fhtFinal, fhtAdvocates, fhtFDR})
        EXPECT_EQ(T.TravelFee(Type, 3), T.TravelFinal() * 3) << int(Type);
    EXPECT_EQ(T.TravelFee(fhtInterim, 0), Currency());
    // 4 lies one past the last hearing type. Such a value gives no fee even with three days
    // claimed.
    EXPECT_EQ(T.TravelFee(TFASHearingType(4), 3), Currency());
}

// Each kind of table, filled with awkward values, saved and read back.
class FeeTableFiles : public ::testing::Test
{
protected:
    // A template, so that the tables need only SaveSettings and LoadSettings, whatever their type.
    template <class Table>
    static QByteArray Saved(const Table& T)
    {
        TXmlDocument Doc;
        T.SaveSettings(Doc.CreateRoot(u"Table"));
        return Doc.SaveToBytes();
    }
    template <class Table>
    static void LoadFrom(Table& T, const QByteArray& Bytes)
    {
        TXmlDocument Doc;
        Doc.LoadFromBytes(Bytes);
        T.LoadSettings(Doc.Root());
    }
    // Save, read into Empty, save again: the same bytes; and the read table
    // differs from Empty's start.
    template <class Table>
    static void ExpectRoundTrip(const Table& Filled, Table Empty)
    {
        const QByteArray First = Saved(Filled);
        const QByteArray Before = Saved(Empty);
        // Were the two alike from the start, a LoadSettings that did nothing would pass. The
        // assertion leaves only this helper; the caller goes on to its next table.
        ASSERT_NE(First, Before);
        // Empty was passed by value, so reading into it does not touch the caller's table.
        LoadFrom(Empty, First);
        EXPECT_EQ(Saved(Empty), First);
    }

    // Amounts with four decimals, every third one negative: i = 0 gives -12345.6789 and i = 1
    // gives 12346.4566.
    static Currency Odd(int i) { return Currency::FromRaw((i % 3 == 0 ? -1 : 1) * (123456789LL + 7777 * i)); }

    static void FillEvents(kr::EventFeeTable& T)
    {
        for (int e = 0; e < kr::EventFeeTable::EntryCount; ++e) {
            TEventAdvocateFee& Entry = T.Entry(e);
            // An entry uses 3 advocates × 7 amounts = 21 numbers. Steps of 30 keep them apart:
            // entry 0 takes 1 to 21, entry 1 takes 31 to 51, so a mixed-up entry shows.
            int n = e * 30;
            for (TEventTypeFee* F : {&Entry.Solicitor(), &Entry.JuniorCounsel(), &Entry.LeadingCounsel()})
                for (Currency* A : {&F->Event, &F->EventWithCounsel, &F->NoAttendance, &F->OverRun,
                                    &F->OverRunWithCounsel, &F->UnderRun, &F->UnderRunWithCounsel})
                    *A = Odd(++n);
        }
    }
};

TEST_F(FeeTableFiles, EveryKindSavesReadsAndSavesAlike)
{
    // Both sides are built with the same kind, so they differ only in the values filled in.
    TCLAIM1AFees Care(cftCare2011);
    for (int i = 0; i < kr::Claim1AFeeCount; ++i)
        Care.SetFee(kr::Claim1AFee(i), Odd(i));
    Care.SetLastDate(45321.6180555556);
    ExpectRoundTrip(Care, TCLAIM1AFees(cftCare2011));

    TPFLRSFees Private(pftFinance2011);
    for (int i = 0; i < kr::PFLRSFeeCount; ++i)
        Private.SetFee(kr::PFLRSFee(i), Odd(i));
    // A negative date with a fraction, to show that LastDate is carried as a signed decimal
    // number.
    Private.SetLastDate(-2.5);
    ExpectRoundTrip(Private, TPFLRSFees(pftFinance2011));

    TFASFees Advocacy(fftPublic);
    for (int i = 0; i < kr::FASFeeCount; ++i)
        Advocacy.SetFee(FASFee(i), Odd(i));
    Advocacy.SetBoltOn(kr::FASBoltOn::BoltOnParent, 25);
    Advocacy.SetBoltOn(kr::FASBoltOn::BoltOnClient, -3);
    // The largest 32-bit signed value, beside a negative one, covers the range a bolt-on
    // percentage may have to survive.
    Advocacy.SetBoltOn(kr::FASBoltOn::BoltOnExpert, 2147483647);
    Advocacy.SetLastDate(41751);
    ExpectRoundTrip(Advocacy, TFASFees(fftPublic));

    TSingleCounselEventFees Single;
    FillEvents(Single);
    ExpectRoundTrip(Single, TSingleCounselEventFees());
    TMultiCounselEventFees Multi;
    FillEvents(Multi);
    ExpectRoundTrip(Multi, TMultiCounselEventFees());
}

TEST_F(FeeTableFiles, AmountsAreWrittenAsPlainPounds)
{
    TFASFees T(fftCare);
    T.SetFee(FASFee::Hearing1FPC, Pence(8672));
    T.SetFee(FASFee::HearingFinalCC, Currency::FromPounds(2165));
    // Up to four decimals are written and no trailing zeros: 12345678 raw units are 1234.5678, and
    // 2165 pounds have no decimals at all.
    T.SetFee(FASFee::Hearing2CC, Currency::FromRaw(12345678)); // 1234.5678
    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot(u"Table");
    T.SaveSettings(Root);
    EXPECT_EQ(Root.FindChild(u"Hearing1FPC").Text(), QStringLiteral("86.72"));
    EXPECT_EQ(Root.FindChild(u"HearingFinalCC").Text(), QStringLiteral("2165"));
    EXPECT_EQ(Root.FindChild(u"Hearing2CC").Text(), QStringLiteral("1234.5678"));
    // Zero is written out, not skipped. Reading keeps the present value where an element is
    // missing, so a skipped zero could not replace an older amount.
    EXPECT_EQ(Root.FindChild(u"TravelFinal").Text(), QStringLiteral("0"));
    EXPECT_EQ(Root.FindChild(u"BoltOnExpert").Text(), QStringLiteral("0"));
    EXPECT_EQ(Root.FindChild(u"LastDate").Text(), QStringLiteral("0"));
}

TEST_F(FeeTableFiles, AbsentOrUnreadableElementsKeepTheValues)
{
    TFASFees T(fftChildren);
    T.SetFee(FASFee::Hearing1FPC, Pence(6965));
    T.SetFee(FASFee::Hearing1CC, Pence(7660));
    T.SetFee(FASFee::Hearing1HC, Pence(9195));
    T.SetBoltOn(kr::FASBoltOn::BoltOnExpert, 20);
    T.SetLastDate(100);
    const QByteArray Before = Saved(T);

    // No element at all.
    T.LoadSettings(TXmlNode());
    EXPECT_EQ(Saved(T), Before);

    // Some elements, one unreadable, the rest missing.
    LoadFrom(T, "<Table><Hearing1CC>80.5</Hearing1CC><Hearing1HC>lots</Hearing1HC>"
                "<BoltOnExpert>x</BoltOnExpert><LastDate>?</LastDate><hearing1fpc>1,25</hearing1fpc></Table>");
    EXPECT_EQ(T.Fee(FASFee::Hearing1CC), Pence(8050));
    EXPECT_EQ(T.Fee(FASFee::Hearing1FPC), Pence(125)); // names ignore case; a comma reads as the point
    // "lots" is no number, so the 91.95 set earlier stays. This differs from the claim's typed
    // texts, where an unreadable amount becomes zero.
    EXPECT_EQ(T.Fee(FASFee::Hearing1HC), Pence(9195));
    EXPECT_EQ(T.BoltOnExpert(), 20);
    EXPECT_EQ(T.LastDate(), 100);

    // An event table skips an absent entry and an absent advocate.
    TSingleCounselEventFees Events;
    Events.CLN().JuniorCounsel().OverRun = Pence(58950);
    Events.CSO().Solicitor().Event = Pence(86000);
    // CLN is absent altogether, and CSO has only its leading counsel. The amounts for the junior
    // and the solicitor must survive while the one given is taken in.
    LoadFrom(Events, "<Table><CSO><LeadingCounsel><Event>1</Event></LeadingCounsel></CSO></Table>");
    EXPECT_EQ(Events.CLN().JuniorCounsel().OverRun, Pence(58950));
    EXPECT_EQ(Events.CSO().Solicitor().Event, Pence(86000));
    EXPECT_EQ(Events.CSO().LeadingCounsel().Event, Currency::FromPounds(1));
}

TEST(EventTypeFee, TextsHaveTwoDecimalsAndNoGrouping)
{
    TEventTypeFee F;
    F.Event = Pence(115700);
    // 589.5049 lies below the half penny and is shown as 589.50. Only the text is cut to pence;
    // the saved form above keeps four decimals.
    F.OverRun = Currency::FromRaw(5895049); // 589.5049
    F.UnderRun = Pence(-50);
    EXPECT_EQ(F.EventStr(), QStringLiteral("1157.00"));
    EXPECT_EQ(F.OverRunStr(), QStringLiteral("589.50"));
    EXPECT_EQ(F.UnderRunStr(), QStringLiteral("-0.50"));
    EXPECT_EQ(F.NoAttendanceStr(), QStringLiteral("0.00"));
}

} // namespace
