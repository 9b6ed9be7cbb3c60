// The published legal-aid fixed fees the presets start with. Amounts are in
// pence. Each later schedule is the one before it less a tenth: care and
// private family law fees rounded half up to whole pounds, family advocacy
// fees to the penny, worked in the money type so that no binary fraction
// can tip a half.

#include "reference/presets/presetsbase.h"

#include <array>

namespace {

using Pence = int64_t;

// Nine tenths of Amount, rounded half up to a whole multiple of Unit.
Currency DefaultFeesNineTenths(Currency Amount, Currency Unit)
{
    // In hundred-thousandths of a pound the product is exact.
    const int64_t Scaled = Amount.Raw() * 9;
    // The unit is scaled by ten just as the amount was by nine, so the division below gives nine
    // tenths in whole units. For 2405 pounds rounded to pounds, Scaled is 216450000 and Step
    // 100000, which is 2164.5 units; adding Half, 50000, first makes it 2165.
    const int64_t Step = Unit.Raw() * 10;
    const int64_t Half = Step / 2;
    // Integer division cuts towards zero, so a negative amount is made positive, rounded and
    // negated again. Adding the half directly to a negative value would round it unevenly; this
    // way a half goes away from zero on both sides.
    const int64_t Units = Scaled >= 0 ? (Scaled + Half) / Step : -((-Scaled + Half) / Step);
    // Units counts pounds or pennies, whichever the caller chose, and has to be brought back to
    // the raw scale.
    return Currency::FromRaw(Units * Unit.Raw());
}

// The two rounding units for DefaultFeesNineTenths. The choice changes the result: 96.35 pounds
// becomes 86.72 with the penny unit, but 87 with the pound unit.
constexpr Currency DefaultFeesPound = Currency::FromPounds(1);
constexpr Currency DefaultFeesPenny = Currency::FromPence(1);

// Care (2007): rows CO1, CO2, CH1, CH2, JO, JH, PO1, PO2, PH1, PH2 by
// Midlands, North, South, Wales, in whole pounds.
constexpr std::array<int64_t, kr::Claim1AFeeCount> DefaultCare2007Pounds = {
    2405, 1972, 2761, 2695, 3608, 2958, 4142, 4043, 3199, 2623, 3672, 3584, 4799, 3935,
    5508, 5376, 1276, 986,  1482, 1606, 1697, 1311, 1971, 2136, 3156, 2621, 3589, 3250,
    3945, 3276, 4486, 4063, 4197, 3486, 4773, 4323, 5246, 4358, 5966, 5404,
};

// Private family law 2010, in whole pounds, in the table's order (ON3 ...
// HLS).
using DefaultPFLRSRow = std::array<int64_t, kr::PFLRSFeeCount>;
// The zeros keep the later amounts at their own index and stay zero through the nine-tenths step.
// Of the others, 335 becomes 301.5 and so 302 in the 2011 table.
constexpr DefaultPFLRSRow DefaultPFLRSChildrenPounds = {392, 279, 0, 471, 335, 0, 471, 335, 0, 565, 402, 0};
// The smallest amounts show the rounding best: 87 gives 78.3 and so 78, while 105 gives 94.5 and
// so 95.
constexpr DefaultPFLRSRow DefaultPFLRSFinancePounds = {436, 346, 87, 523, 416, 105, 523, 416, 105, 628, 499, 125};
constexpr DefaultPFLRSRow DefaultPFLRSDomesticAbusePounds = {0, 563, 0, 0, 675, 0, 0, 675, 0, 0, 810, 0};

// Family advocacy 2010, in pence in the table's order (hearing units 1 and
// 2, final hearing, advocates' meeting by FPC/CC/HC; FDR units; early
// resolution; bundles interim/final; travel interim/final), then the
// bolt-on percentages.
struct DefaultFASTable
{
    // The position is the kr::FASFee value. Too many amounts in an initialiser fail to compile,
    // but too few leave the tail at zero without any message, so count the columns after an edit.
    std::array<Pence, kr::FASFeeCount> Amounts;
    // Percentages, not pence; they follow the order of kr::FASBoltOn.
    std::array<int32_t, kr::FASBoltOnCount> BoltOns;
};

constexpr DefaultFASTable DefaultFASCare = {
    {9635, 10600, 12720, 24090, 26495, 31795, 56250, 61875, 74250, 14240, 15665, 18800, 0, 0, 0, 0, 0, 0,
     6600, 17700, 9900, 26600, 9900, 35400, 3560, 3560},
    {25, 25, 25}};
// Differs from the care table in the first nine amounts only; the rest and the bolt-ons are the
// same figures, so a change to a shared amount has to be made in both.
constexpr DefaultFASTable DefaultFASPublicLaw = {
    {8425, 9265, 11120, 21065, 23170, 27800, 51590, 56750, 68100, 14240, 15665, 18800, 0, 0, 0, 0, 0, 0,
     6600, 17700, 9900, 26600, 9900, 35400, 3560, 3560},
    {25, 25, 25}};
// Has no advocates' meeting or FDR amounts, and its second bolt-on is zero.
constexpr DefaultFASTable DefaultFASChildren = {
    {6965, 7660, 9195, 17415, 19155, 22985, 44115, 48525, 58230, 0, 0, 0, 0, 0, 0, 0, 0, 0,
     6600, 17700, 9900, 26600, 9900, 35400, 3560, 3560},
    {25, 0, 20}};
// The first of each three court columns is zero here, and this is the one table with FDR amounts.
// It has no bolt-ons.
constexpr DefaultFASTable DefaultFASFinance = {
    {0, 7020, 8425, 0, 17550, 21060, 0, 49300, 59160, 0, 0, 0, 11230, 13480, 28080, 33695, 14040, 16850,
     6600, 17700, 9900, 26600, 9900, 35400, 3560, 3560},
    {0, 0, 0}};
// The three court columns of a row hold the same amount, and of the last eight amounts only the
// final two are set.
constexpr DefaultFASTable DefaultFASDomesticAbuse = {
    {9055, 9055, 9055, 22640, 22640, 22640, 40130, 40130, 40130, 0, 0, 0, 0, 0, 0, 0, 0, 0,
     0, 0, 0, 0, 0, 0, 3560, 3560},
    {0, 0, 0}};

// One advocate's event fees in pence: Event, EventWithCounsel,
// NoAttendance, OverRun, OverRunWithCounsel, UnderRun, UnderRunWithCounsel.
using DefaultEventFees = std::array<Pence, 7>;
// One row of an event table: the three advocates' amounts side by side, each in the index order
// that DefaultFeesFillEventFees reads.
struct DefaultEventEntry
{
    DefaultEventFees Solicitor;
    DefaultEventFees JuniorCounsel;
    DefaultEventFees LeadingCounsel;
};
using DefaultEventTable = std::array<DefaultEventEntry, kr::EventFeeTable::EntryCount>;

// Seven zeros. Filling from it overwrites whatever amounts the advocate had, rather than leaving
// them alone.
constexpr DefaultEventFees DefaultEventNone = {};

// Solicitor or counsel without the with-counsel amounts.
constexpr DefaultEventFees DefaultEventPlain(Pence Event, Pence NoAttendance, Pence OverRun, Pence UnderRun)
{
    // The zeros stand at the three with-counsel positions. So (86000, 86000, 34500, 51500) becomes
    // 86000, 0, 86000, 34500, 0, 51500, 0; note that the argument order skips those positions.
    return {Event, 0, NoAttendance, OverRun, 0, UnderRun, 0};
}

// CSO, CSN, CLO, CLN, HSO, HSN, HLO, HLN.
constexpr DefaultEventTable DefaultSingleCounsel = {{
    {DefaultEventPlain(86000, 86000, 34500, 51500), DefaultEventPlain(0, 0, 33000, 22000), DefaultEventNone},
    {DefaultEventPlain(77400, 77400, 31050, 46350), DefaultEventNone, DefaultEventNone},
    {DefaultEventPlain(59000, 59000, 23500, 35500), DefaultEventPlain(109000, 0, 65500, 43500), DefaultEventNone},
    {DefaultEventPlain(53100, 53100, 21150, 31950), DefaultEventPlain(98100, 0, 58950, 39150), DefaultEventNone},
    {DefaultEventPlain(117000, 117000, 47000, 70000), DefaultEventPlain(0, 0, 41500, 27500), DefaultEventNone},
    {DefaultEventPlain(105300, 105300, 42300, 63000), DefaultEventNone, DefaultEventNone},
    {DefaultEventPlain(89000, 89000, 35500, 53500), DefaultEventPlain(114000, 0, 68500, 45500), DefaultEventNone},
    {DefaultEventPlain(80100, 80100, 31950, 48150), DefaultEventPlain(102600, 0, 61650, 40950), DefaultEventNone},
}};

// The solicitor-advocate tables fill only the new-contract entries.
constexpr DefaultEventTable DefaultSolicitorAdvocate = {{
    {},
    {{115700, 70700, 70700, 46500, 28500, 69500, 42500}, DefaultEventNone, DefaultEventNone},
    {},
    {{115700, 50400, 50400, 46500, 20000, 69500, 30500}, DefaultEventPlain(98100, 0, 58950, 39150), DefaultEventNone},
    {},
    {{115700, 96100, 96100, 53000, 38500, 79500, 57500}, DefaultEventNone, DefaultEventNone},
    {},
    {{115700, 76000, 76000, 53000, 30500, 79500, 45500}, DefaultEventPlain(102600, 0, 61650, 40950), DefaultEventNone},
}};

// Beside DefaultSolicitorAdvocate only the solicitor's Event, OverRun and UnderRun differ: Event
// is 70700 instead of 115700 and OverRun is zero. The with-counsel, NoAttendance and junior
// counsel amounts are equal in both tables. An empty pair of braces makes a whole entry of zeros,
// which keeps the other entries at their index.
constexpr DefaultEventTable DefaultSolicitorAdvocateFAS = {{
    {},
    {{70700, 70700, 70700, 0, 28500, 28500, 42500}, DefaultEventNone, DefaultEventNone},
    {},
    {{70700, 50400, 50400, 0, 20000, 28500, 30500}, DefaultEventPlain(98100, 0, 58950, 39150), DefaultEventNone},
    {},
    {{70700, 96100, 96100, 0, 38500, 38500, 57500}, DefaultEventNone, DefaultEventNone},
    {},
    {{70700, 76000, 76000, 0, 30500, 38500, 45500}, DefaultEventPlain(102600, 0, 61650, 40950), DefaultEventNone},
}};

// LJO, LJN, J2O, J2N, LSO, LSN, JJO, JJN.
constexpr DefaultEventTable DefaultMultiCounsel = {{
    {DefaultEventPlain(123000, 100000, 50000, 73000), DefaultEventPlain(132000, 0, 80000, 52000),
     DefaultEventPlain(231000, 0, 150000, 81000)},
    {DefaultEventPlain(110700, 90000, 45000, 65700), DefaultEventPlain(118800, 0, 72000, 46800),
     DefaultEventPlain(207900, 0, 135000, 72900)},
    {DefaultEventPlain(123000, 100000, 50000, 73000), DefaultEventPlain(132000, 0, 80000, 52000), DefaultEventNone},
    {DefaultEventPlain(110700, 90000, 45000, 65700), DefaultEventPlain(118800, 0, 72000, 46800), DefaultEventNone},
    {DefaultEventPlain(200000, 100000, 125000, 75000), DefaultEventNone, DefaultEventPlain(231000, 0, 150000, 81000)},
    {DefaultEventPlain(180000, 90000, 112500, 67500), DefaultEventNone, DefaultEventPlain(207900, 0, 135000, 72900)},
    {DefaultEventPlain(123000, 100000, 50000, 73000), DefaultEventPlain(132000, 0, 80000, 52000),
     DefaultEventPlain(185000, 0, 115000, 70000)},
    {DefaultEventPlain(110700, 90000, 45000, 65700), DefaultEventPlain(118800, 0, 72000, 46800),
     DefaultEventPlain(166500, 0, 103500, 63000)},
}};

// Reads each fee from the earlier table and writes the reduced one, so Earlier must be completely
// filled before the call.
void DefaultFeesFillClaim1A(TCLAIM1AFees& Table, const TCLAIM1AFees& Earlier)
{
    for (int i = 0; i < kr::Claim1AFeeCount; ++i)
        Table.SetFee(kr::Claim1AFee(i), DefaultFeesNineTenths(Earlier.Fee(kr::Claim1AFee(i)), DefaultFeesPound));
}

void DefaultFeesFillPFLRS(TPFLRSFees& Table2010, TPFLRSFees& Table2011, const DefaultPFLRSRow& Pounds)
{
    // Both schedules come from the same constant row: the 2011 fee is worked from the local Fee,
    // not read back from Table2010.
    for (int i = 0; i < kr::PFLRSFeeCount; ++i) {
        const Currency Fee = Currency::FromPounds(Pounds[size_t(i)]);
        Table2010.SetFee(kr::PFLRSFee(i), Fee);
        Table2011.SetFee(kr::PFLRSFee(i), DefaultFeesNineTenths(Fee, DefaultFeesPound));
    }
}

void DefaultFeesFillFAS(TFASFees& Table2010, TFASFees& Table2011, const DefaultFASTable& Values)
{
    // The loop is the same as for private law except for the units: amounts start as pence and
    // round to the penny, so 9635 becomes 8671.5 and then 8672.
    for (int i = 0; i < kr::FASFeeCount; ++i) {
        const Currency Fee = Currency::FromPence(Values.Amounts[size_t(i)]);
        Table2010.SetFee(kr::FASFee(i), Fee);
        Table2011.SetFee(kr::FASFee(i), DefaultFeesNineTenths(Fee, DefaultFeesPenny));
    }
    // The percentages are the same in both schedules; only the amounts go down.
    for (int i = 0; i < kr::FASBoltOnCount; ++i) {
        Table2010.SetBoltOn(kr::FASBoltOn(i), Values.BoltOns[size_t(i)]);
        Table2011.SetBoltOn(kr::FASBoltOn(i), Values.BoltOns[size_t(i)]);
    }
}

// Inside this function Pence is the parameter and hides the type of that name. The indexes below
// are the order given at DefaultEventFees, and all seven fields are set, so nothing of an earlier
// fee remains.
void DefaultFeesFillEventFees(TEventTypeFee& Fee, const DefaultEventFees& Pence)
{
    Fee.Event = Currency::FromPence(Pence[0]);
    Fee.EventWithCounsel = Currency::FromPence(Pence[1]);
    Fee.NoAttendance = Currency::FromPence(Pence[2]);
    Fee.OverRun = Currency::FromPence(Pence[3]);
    Fee.OverRunWithCounsel = Currency::FromPence(Pence[4]);
    Fee.UnderRun = Currency::FromPence(Pence[5]);
    Fee.UnderRunWithCounsel = Currency::FromPence(Pence[6]);
}

void DefaultFeesFillEvents(kr::EventFeeTable& Table, const DefaultEventTable& Values)
{
    // The constant table is declared with EntryCount rows, so the index fits both sides. Rows are
    // matched by position alone: reordering the constants would move fees to another entry.
    for (int i = 0; i < kr::EventFeeTable::EntryCount; ++i) {
        // A reference, so that the amounts land in the table itself and not in a copy.
        TEventAdvocateFee& Entry = Table.Entry(i);
        DefaultFeesFillEventFees(Entry.Solicitor(), Values[size_t(i)].Solicitor);
        DefaultFeesFillEventFees(Entry.JuniorCounsel(), Values[size_t(i)].JuniorCounsel);
        DefaultFeesFillEventFees(Entry.LeadingCounsel(), Values[size_t(i)].LeadingCounsel);
    }
}

} // namespace

// Overwrites the fee tables with the published amounts, whatever they held before.
void TkrPresetsBase::DefaultFixedFees()
{
    for (int i = 0; i < kr::Claim1AFeeCount; ++i)
        FCare2007Fees.SetFee(kr::Claim1AFee(i), Currency::FromPounds(DefaultCare2007Pounds[size_t(i)]));
    // The order matters, as each call reads the table filled just before it. The rounding also
    // builds up along the way: 2405 goes to 2165, 1949 and 1754, whereas taking all three tenths
    // off at once would give 1753.
    DefaultFeesFillClaim1A(FCare2010Fees, FCare2007Fees);
    DefaultFeesFillClaim1A(FCare2011Fees, FCare2010Fees);
    DefaultFeesFillClaim1A(FCare2014Fees, FCare2011Fees);

    DefaultFeesFillPFLRS(FPFLRSChildren2010Fees, FPFLRSChildren2011Fees, DefaultPFLRSChildrenPounds);
    DefaultFeesFillPFLRS(FPFLRSFinancial2010Fees, FPFLRSFinancial2011Fees, DefaultPFLRSFinancePounds);
    DefaultFeesFillPFLRS(FPFLRSDomesticAbuse2010Fees, FPFLRSDomesticAbuse2011Fees, DefaultPFLRSDomesticAbusePounds);

    DefaultFeesFillFAS(FFASCare2010Fees, FFASCare2011Fees, DefaultFASCare);
    DefaultFeesFillFAS(FFASPublicLaw2010Fees, FFASPublicLaw2011Fees, DefaultFASPublicLaw);
    DefaultFeesFillFAS(FFASChildren2010Fees, FFASChildren2011Fees, DefaultFASChildren);
    DefaultFeesFillFAS(FFASFinance2010Fees, FFASFinance2011Fees, DefaultFASFinance);
    DefaultFeesFillFAS(FFASDomesticAbuse2010Fees, FFASDomesticAbuse2011Fees, DefaultFASDomesticAbuse);

    DefaultFeesFillEvents(FSingleCounselEventFees, DefaultSingleCounsel);
    DefaultFeesFillEvents(FSolicitorAdvocateEventFees, DefaultSolicitorAdvocate);
    DefaultFeesFillEvents(FSolicitorAdvocateFASEventFees, DefaultSolicitorAdvocateFAS);
    DefaultFeesFillEvents(FMultiCounselEventFees, DefaultMultiCounsel);
}

// Gives access to a table held by this object, which keeps ownership. The result is null for a
// kind outside the list, so callers have to check it.
TFASFees* TkrPresetsBase::FASFees(TFASFeesType Kind)
{
    // Indexed by the value of Kind: the five 2010 tables, then the five 2011 ones in the same
    // order. A change to the enumeration has to be matched here.
    TFASFees* Tables[] = {&FFASCare2010Fees,  &FFASPublicLaw2010Fees, &FFASChildren2010Fees,
                          &FFASFinance2010Fees, &FFASDomesticAbuse2010Fees, &FFASCare2011Fees,
                          &FFASPublicLaw2011Fees, &FFASChildren2011Fees, &FFASFinance2011Fees,
                          &FFASDomesticAbuse2011Fees};
    // The cast turns a negative value into a very large one, so the single comparison refuses both
    // ends.
    return size_t(Kind) < std::size(Tables) ? Tables[Kind] : nullptr;
}
