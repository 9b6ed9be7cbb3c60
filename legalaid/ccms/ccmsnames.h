// The names the CCMS value checker knows: the activity names each fee
// scheme permits in a claim line's "ACTIVITY", the expert names that CCMS
// does not know and that go into the file as "Expert - Other", the routine
// item activities, and the short lists of the claim's questions (courts,
// claim types, client responses, categories of work, VAT rates …).
//
// The names are the legal-aid authority's own wording and are kept
// character for character, odd entries included; the tables themselves
// are in ccmsnames.cpp, each in the authority's order.
//
// Every list is also a bit of one index, so that a single hash look-up
// tells which lists hold a value, however long the lists.
#pragma once

#include <QtCore/QStringView>

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

enum TCCMSFeeScheme : uint8_t;

namespace kr::ccms {

// A constant list of names, in its own order.
using TNames = std::span<const std::u16string_view>;

// The lists, each one bit. The hourly-rate activities take one bit per
// hourly-rate scheme, because three of them hold for some schemes only.
enum TNameList : uint64_t {
    // Activities, by the fee scheme of the line
    nlChildrenFixedFees = 1ull << 0,       // PFLRS, a part of private-law children 2010
    nlFinanceFixedFees = 1ull << 1,        // PFLRS, a finance 2010 part
    nlDomesticAbuseFixedFees = 1ull << 2,  // PFLRS, a domestic abuse 2010 part
    nlCPGFSFixedFee = 1ull << 3,
    nlHourlyPRES = 1ull << 4,
    nlHourlyCARE = 1ull << 5,
    nlHourlyNFAM = 1ull << 6,
    nlHourlyFTT = 1ull << 7,
    nlHourlyIMM = 1ull << 8,
    nlHourlyMH = 1ull << 9,
    nlFASHearings = 1ull << 10,
    nlFASNonHearings = 1ull << 11,
    nlVeryHighCost = 1ull << 12,
    nlDisbursementClaim = 1ull << 13,
    // The activities whose lines count items and take no time
    nlRoutineItemsVHCC = 1ull << 14,
    nlRoutineItems = 1ull << 15,  // every scheme but VHCC
    // The lists of the claim's questions and the lines' attributes
    nlLowerCourts = 1ull << 16,
    nlFullCourts = 1ull << 17,
    nlClaimTypes = 1ull << 18,
    nlClientResponses = 1ull << 19,
    nlCategoriesPFLRS = 1ull << 20,
    nlCategoriesFAS = 1ull << 21,
    nlCategoriesDISB = 1ull << 22,
    nlClientPartyTypes = 1ull << 23,
    nlCPGFSRegions = 1ull << 24,
    nlClientsAtStartCPGFS = 1ull << 25,
    nlClientsAtStart = 1ull << 26,
    nlClientsAfterChangeCPGFS = 1ull << 27,
    nlClientsAfterChange = 1ull << 28,
    nlProviderLocations = 1ull << 29,
    nlVatRates = 1ull << 30,
};

// ---- The activity names -------------------------------------------------------
TNames PrivateLawChildrenFixedFees();  // 7
TNames FinanceFixedFees();             // 8
TNames DomesticAbuseFixedFees();       // 2
TNames CPGFSFixedFees();               // 1: "Solicitors Fixed Fee"
// All 47; which hold for which hourly-rate scheme: HourlyRateList.
TNames HourlyRateActivities();
TNames FASHearingNames();              // 27
TNames FASNonHearingNames();           // 9
// Compared ignoring case, and tried before the permitted names.
TNames ExpertsNotApplicable();         // 13
TNames VeryHighCostNames();            // 154
TNames DisbursementClaimNames();       // 96

// ---- The checker's own short lists --------------------------------------------
TNames LowerCourts();                  // 6
TNames FullCourts();                   // 12
// "Item - Routine …" for VHCC, "Routine …" for every other scheme.
TNames RoutineItemActivities(bool VHCC);

// ---- Look-ups --------------------------------------------------------------------
// The bits of every list that holds Name exactly (case counts).
uint64_t ListsHolding(QStringView Name);
// Name is one of the expert names not applicable for CCMS, ignoring case.
bool IsExpertNotApplicable(QStringView Name);
// The bit of the hourly-rate activities a line of Scheme may carry; 0 for
// a scheme that is not an hourly-rate one.
uint64_t HourlyRateList(TCCMSFeeScheme Scheme);
// PRES, CARE, NFAM, FTT, IMM and MH.
bool IsHourlyRateScheme(TCCMSFeeScheme Scheme);

// Which sets a name belongs to, in one hash look-up. The names added must
// outlive the index (the constant tables do); a name added again gains the
// new bits. Ignoring case folds both sides character by character, as a
// case-blind comparison does.
class TNameIndex
{
public:
    explicit TNameIndex(bool IgnoreCase)
        : FIgnoreCase(IgnoreCase)
    {}

    void Add(std::u16string_view Name, uint64_t Bits);
    void Add(TNames Names, uint64_t Bits);
    // 0 when no set holds Name.
    uint64_t Find(QStringView Name) const;

private:
    bool FIgnoreCase;
    // The folded names of a case-blind index (a deque keeps them in place).
    std::deque<std::u16string> FFolded;
    std::unordered_map<std::u16string_view, uint64_t> FBits;
    qsizetype FLongest = 0;
};

} // namespace kr::ccms
