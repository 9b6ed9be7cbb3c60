// The legal-aid fixed-fee tables the user keeps in the presets: the care
// proceedings fees of the claim form, the private family law representation
// fees, the family advocacy scheme fees and the case-plan event fees of
// advocates. Every amount starts at zero; the presets fill in the published
// figures and the user may change them.
//
// Each table saves itself as child elements named after its properties: an
// amount as a decimal number of pounds ("2165", "86.72", "0"), a whole
// number as a decimal, the date as a day-count number. Reading an element
// that is absent or unreadable keeps the value held, so a table missing from
// an older file keeps its defaults.
#pragma once

#include "core/framework/currency.h"
#include "core/framework/krxml.h"

#include <QtCore/QString>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// The claim form's care-proceedings fee tables.
enum TCLAIM1AFeesType : uint8_t { cftCare2007 = 0, cftCare2010 = 1, cftCare2011 = 2, cftCare2014 = 3 };
// The private family law representation fee tables.
enum TPFLRSFeesType : uint8_t {
    pftChildren = 0,
    pftFinance = 1,
    pftDomesticAbuse = 2,
    pftChildren2011 = 3,
    pftFinance2011 = 4,
    pftDomesticAbuse2011 = 5,
};
// The family advocacy scheme fee tables.
enum TFASFeesType : uint8_t {
    fftCare = 0,
    fftPublic = 1,
    fftChildren = 2,
    fftFinance = 3,
    fftDomesticAbuse = 4,
    fftCare2011 = 5,
    fftPublic2011 = 6,
    fftChildren2011 = 7,
    fftFinance2011 = 8,
    fftDomesticAbuse2011 = 9,
};

// The family advocacy scheme's court levels, hearings and bundles (stored by
// their ordinal values).
enum TFASCourtLevel : uint8_t { fclFPC = 0, fclCountyCourt = 1, fclHighCourt = 2 };
enum TFASHearingType : uint8_t { fhtInterim = 0, fhtFinal = 1, fhtAdvocates = 2, fhtFDR = 3 };
enum TFASBoltOnBundleType : uint8_t { fbbBundle1 = 0, fbbBundle2 = 1, fbbBundle3 = 2 };

namespace kr {

class TIniFile;

// The amounts of a care-proceedings table: row (C child, J joined, P parent;
// O other court, H High Court; 1 or 2+ clients) by region (Midlands, North,
// South, Wales), in stored order.
enum class Claim1AFee : int {
    CO1M, CO1N, CO1S, CO1W, CO2M, CO2N, CO2S, CO2W,
    CH1M, CH1N, CH1S, CH1W, CH2M, CH2N, CH2S, CH2W,
    JOM, JON, JOS, JOW, JHM, JHN, JHS, JHW,
    PO1M, PO1N, PO1S, PO1W, PO2M, PO2N, PO2S, PO2W,
    PH1M, PH1N, PH1S, PH1W, PH2M, PH2N, PH2S, PH2W,
};
inline constexpr int Claim1AFeeCount = 40;

// The amounts of a private family law table: court (O other, H High),
// area (N national, L London), level 3, level 4 and the settlement value.
enum class PFLRSFee : int { ON3, ON4, ONS, HN3, HN4, HNS, OL3, OL4, OLS, HL3, HL4, HLS };
inline constexpr int PFLRSFeeCount = 12;

// The amounts of a family advocacy scheme table, in stored order.
enum class FASFee : int {
    Hearing1FPC, Hearing1CC, Hearing1HC,
    Hearing2FPC, Hearing2CC, Hearing2HC,
    HearingFinalFPC, HearingFinalCC, HearingFinalHC,
    AdvocatesMeetingFPC, AdvocatesMeetingCC, AdvocatesMeetingHC,
    FDR1CC, FDR1HC, FDR2CC, FDR2HC,
    SettlementCC, SettlementHC,
    Bundle1Interim, Bundle1Final, Bundle2Interim, Bundle2Final, Bundle3Interim, Bundle3Final,
    TravelInterim, TravelFinal,
};
inline constexpr int FASFeeCount = 26;
// Its whole-number bolt-on percentages.
enum class FASBoltOn : int { BoltOnParent, BoltOnClient, BoltOnExpert };
inline constexpr int FASBoltOnCount = 3;

// What the three flat tables share: named amounts, named whole numbers and
// the date, with their saving and reading.
class FlatFeeTable
{
public:
    double LastDate() const { return FLastDate; }
    void SetLastDate(double Value) { FLastDate = Value; }

    // Persistence
    void LoadSettings(TXmlNode Node);
    void SaveSettings(TXmlNode Node) const;

protected:
    FlatFeeTable(std::span<const char* const> AmountNames, std::span<const char* const> IntegerNames);

    Currency AmountAt(int Index) const { return FAmounts[size_t(Index)]; }
    void SetAmountAt(int Index, Currency Value) { FAmounts[size_t(Index)] = Value; }
    int32_t IntegerAt(int Index) const { return FIntegers[size_t(Index)]; }
    void SetIntegerAt(int Index, int32_t Value) { FIntegers[size_t(Index)] = Value; }

private:
    std::span<const char* const> FAmountNames;
    std::span<const char* const> FIntegerNames;
    std::vector<Currency> FAmounts;
    std::vector<int32_t> FIntegers;
    double FLastDate = 0;
};

// The element name of each amount and number.
const char* Claim1AFeeName(Claim1AFee Which);
const char* PFLRSFeeName(PFLRSFee Which);
const char* FASFeeName(FASFee Which);
const char* FASBoltOnName(FASBoltOn Which);

} // namespace kr

class TCLAIM1AFees : public kr::FlatFeeTable
{
public:
    explicit TCLAIM1AFees(TCLAIM1AFeesType aType);
    // The version-2 program's settings file: no key of it is known to
    // hold figures of these tables, so nothing is read.
    void ImportKR2Presets(const kr::TIniFile& Ini);

    TCLAIM1AFeesType FeesType() const { return FType; }
    Currency Fee(kr::Claim1AFee Which) const { return AmountAt(int(Which)); }
    void SetFee(kr::Claim1AFee Which, Currency Value) { SetAmountAt(int(Which), Value); }

private:
    TCLAIM1AFeesType FType;
};

class TPFLRSFees : public kr::FlatFeeTable
{
public:
    explicit TPFLRSFees(TPFLRSFeesType aType);

    TPFLRSFeesType FeesType() const { return FType; }
    Currency Fee(kr::PFLRSFee Which) const { return AmountAt(int(Which)); }
    void SetFee(kr::PFLRSFee Which, Currency Value) { SetAmountAt(int(Which), Value); }

private:
    TPFLRSFeesType FType;
};

class TFASFees : public kr::FlatFeeTable
{
public:
    explicit TFASFees(TFASFeesType aType);

    TFASFeesType FeesType() const { return FType; }

    // Amounts and percentages
    Currency Fee(kr::FASFee Which) const { return AmountAt(int(Which)); }
    void SetFee(kr::FASFee Which, Currency Value) { SetAmountAt(int(Which), Value); }
    Currency HearingFinalFPC() const { return Fee(kr::FASFee::HearingFinalFPC); }
    void SetHearingFinalFPC(Currency Value) { SetFee(kr::FASFee::HearingFinalFPC, Value); }
    Currency TravelFinal() const { return Fee(kr::FASFee::TravelFinal); }
    int32_t BoltOn(kr::FASBoltOn Which) const { return IntegerAt(int(Which)); }
    void SetBoltOn(kr::FASBoltOn Which, int32_t Value) { SetIntegerAt(int(Which), Value); }
    // Allegations of harm, lack of understanding, expert cross-examined.
    int32_t BoltOnParent() const { return BoltOn(kr::FASBoltOn::BoltOnParent); }
    int32_t BoltOnClient() const { return BoltOn(kr::FASBoltOn::BoltOnClient); }
    int32_t BoltOnExpert() const { return BoltOn(kr::FASBoltOn::BoltOnExpert); }

    // Lookups
    // The hearing fee: interim and FDR hearings have one amount up to 60
    // minutes and another above; 0 where the table has no fee (FDR at the
    // family proceedings court).
    Currency FixedFeeRate(TFASCourtLevel Level, TFASHearingType HearingType, int32_t Minutes) const;
    // Interim and FDR hearings take the interim bundle amounts, final
    // hearings the final ones, others none.
    Currency BundleFee(TFASHearingType HearingType, TFASBoltOnBundleType BundleType) const;
    // The early-resolution fee; none at the family proceedings court.
    Currency SettlementFee(TFASCourtLevel Level) const;
    // The exceptional travel fee: the final-hearing travel amount per day for
    // every hearing type (the interim amount is kept but never charged).
    Currency TravelFee(TFASHearingType HearingType, int32_t Days) const;

private:
    TFASFeesType FType;
};

// The fees of one advocate for one kind of event, written directly.
class TEventTypeFee
{
public:
    Currency Event;
    Currency EventWithCounsel;
    Currency NoAttendance;
    Currency OverRun;
    Currency OverRunWithCounsel;
    Currency UnderRun;
    Currency UnderRunWithCounsel;

    // Two decimals, no grouping ("1157.00").
    QString EventStr() const;
    QString EventWithCounselStr() const;
    QString NoAttendanceStr() const;
    QString OverRunStr() const;
    QString OverRunWithCounselStr() const;
    QString UnderRunStr() const;
    QString UnderRunWithCounselStr() const;

    void LoadSettings(TXmlNode Node);
    void SaveSettings(TXmlNode Node) const;
};

// One event entry: the fees of the solicitor, junior and leading counsel.
class TEventAdvocateFee
{
public:
    TEventTypeFee& Solicitor() { return FSolicitor; }
    const TEventTypeFee& Solicitor() const { return FSolicitor; }
    TEventTypeFee& JuniorCounsel() { return FJuniorCounsel; }
    const TEventTypeFee& JuniorCounsel() const { return FJuniorCounsel; }
    TEventTypeFee& LeadingCounsel() { return FLeadingCounsel; }
    const TEventTypeFee& LeadingCounsel() const { return FLeadingCounsel; }

    void LoadSettings(TXmlNode Node);
    void SaveSettings(TXmlNode Node) const;

private:
    TEventTypeFee FSolicitor;
    TEventTypeFee FJuniorCounsel;
    TEventTypeFee FLeadingCounsel;
};

namespace kr {

// Eight event entries saved each in a child element named by its code.
class EventFeeTable
{
public:
    static constexpr int EntryCount = 8;

    TEventAdvocateFee& Entry(int Index) { return FEntries[size_t(Index)]; }
    const TEventAdvocateFee& Entry(int Index) const { return FEntries[size_t(Index)]; }
    const char* EntryName(int Index) const { return FNames[size_t(Index)]; }

    // An absent entry element keeps that entry's values.
    void LoadSettings(TXmlNode Node);
    void SaveSettings(TXmlNode Node) const;

protected:
    explicit EventFeeTable(const std::array<const char*, EntryCount>& Names) : FNames(Names) {}

private:
    std::array<const char*, EntryCount> FNames;
    std::array<TEventAdvocateFee, EntryCount> FEntries;
};

} // namespace kr

// A single advocate's event fees: final court (County, High), hearing of up
// to or over ten days (Short, Long), contract before or from 1 February 2012
// (Old, New).
class TSingleCounselEventFees : public kr::EventFeeTable
{
public:
    TSingleCounselEventFees();

    TEventAdvocateFee& CSO() { return Entry(0); }
    TEventAdvocateFee& CSN() { return Entry(1); }
    TEventAdvocateFee& CLO() { return Entry(2); }
    TEventAdvocateFee& CLN() { return Entry(3); }
    TEventAdvocateFee& HSO() { return Entry(4); }
    TEventAdvocateFee& HSN() { return Entry(5); }
    TEventAdvocateFee& HLO() { return Entry(6); }
    TEventAdvocateFee& HLN() { return Entry(7); }
};

// Two advocates' event fees: leader and junior, two juniors, leader and
// solicitor, senior and junior; Old and New contract.
class TMultiCounselEventFees : public kr::EventFeeTable
{
public:
    TMultiCounselEventFees();

    TEventAdvocateFee& LJO() { return Entry(0); }
    TEventAdvocateFee& LJN() { return Entry(1); }
    TEventAdvocateFee& J2O() { return Entry(2); }
    TEventAdvocateFee& J2N() { return Entry(3); }
    TEventAdvocateFee& LSO() { return Entry(4); }
    TEventAdvocateFee& LSN() { return Entry(5); }
    TEventAdvocateFee& JJO() { return Entry(6); }
    TEventAdvocateFee& JJN() { return Entry(7); }
};
