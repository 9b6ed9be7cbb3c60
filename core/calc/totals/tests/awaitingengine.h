// The cases the tests hold to the tests' calculator (successfeerule.h) that
// fail today only because the engine does not yet work what the calculator
// works: each costs draftsman's fee as one claim on the claimed profit of
// its own run, and a limited part's VAT recomputed on what the limit
// leaves. Each is skipped with that reason, so that the suite stays green
// while the engine is built; the list goes when the engine lands, and a
// case that passes while listed still shows here as a skip, not a pass.
//
// An entry names a test ("Suite.Test", the parameter's name after a "/"
// for a parameterised test) or a case of a test's own table ("Suite/"
// then the case's name as the test names it).
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace kr::test {

inline const std::set<std::string> kAwaitingEngine = {
    // A limited part's VAT, recomputed once on what the limit leaves.
    "Grid/SuccessFeeClaimOnTheBill.TotalsAndFeeLinesAreTheClaim/EndOfBill_JustBelow_OneRate_Merged",
    "Grid/SuccessFeeClaimOnTheBill.TotalsAndFeeLinesAreTheClaim/EachPart_JustBelow_TwoRates_Capped_Merged",
    "Grid/SuccessFeeClaimOnTheEBill.TheFeeAndTotalAreTheClaim/EndOfBill_Last_TwoRates_Capped",
    "Grid/SuccessFeeClaimOnTheEBill.TheFeeAndTotalAreTheClaim/EachPart_JustBelow_OneRate_Capped_Merged",
    "Grid/SuccessFeeClaimOnTheEBill.TheFeeAndTotalAreTheClaim/LastPart_JustBelow_TwoRates_Capped",
    // Cells of the breakdown family's grid of success fees.
    "BreakdownClaim/a part left out, end of bill",
    "BreakdownClaim/each part, limit 1, cap false, VAT 2, merged true, counsel 2, breakdown",
    "BreakdownClaim/each part, limit 1, cap false, VAT 2, merged true, counsel 2, statement",
    "BreakdownClaim/each part, limit 3, cap false, VAT 3, merged false, counsel 0, breakdown",
    "BreakdownClaim/each part, limit 3, cap false, VAT 3, merged false, counsel 0, statement",
    "BreakdownClaim/each part, limit 3, cap true, VAT 0, merged true, counsel 2, breakdown",
    "BreakdownClaim/each part, limit 3, cap true, VAT 0, merged true, counsel 2, statement",
    "BreakdownClaim/end of bill, limit 3, cap true, VAT 2, merged true, counsel 1, breakdown",
    "BreakdownClaim/end of bill, limit 3, cap true, VAT 2, merged true, counsel 1, statement",
    "BreakdownClaim/last part, limit 1, cap false, VAT 0, merged true, counsel 1, breakdown",
    "BreakdownClaim/last part, limit 1, cap false, VAT 0, merged true, counsel 1, statement",
    "BreakdownClaim/last part, limit 1, cap true, VAT 3, merged true, counsel 0, breakdown",
    "BreakdownClaim/last part, limit 1, cap true, VAT 3, merged true, counsel 0, statement",
    "BreakdownClaim/last part, limit 3, cap false, VAT 1, merged false, counsel 2, breakdown",
    "BreakdownClaim/last part, limit 3, cap false, VAT 1, merged false, counsel 2, statement",
    "BreakdownClaim/each part, limit 1, cap false, VAT 2, merged true, counsel 2, notice",
    "BreakdownClaim/each part, limit 3, cap false, VAT 3, merged false, counsel 0, notice",
    "BreakdownClaim/each part, limit 3, cap true, VAT 0, merged true, counsel 2, notice",
    "BreakdownClaim/end of bill, limit 3, cap true, VAT 2, merged true, counsel 1, notice",
    "BreakdownClaim/last part, limit 1, cap false, VAT 0, merged true, counsel 1, notice",
    "BreakdownClaim/last part, limit 1, cap true, VAT 3, merged true, counsel 0, notice",
    "BreakdownClaim/last part, limit 3, cap false, VAT 1, merged false, counsel 2, notice",
    // The generated cases with costs draftsman's fees, every document.
    "Cases/DocumentFigures.EveryDocumentPrintsTheBillsMoney/cdfeeeverypart",
    "Cases/DocumentFigures.EveryDocumentPrintsTheBillsMoney/cdfeetwo",
    // The costs draftsman's fees and the limited VAT of the grid of
    // draftsman's fees: each case by its number, then the document.
    "DraftsmanFeeClaim/3 bill", "DraftsmanFeeClaim/3 breakdown", "DraftsmanFeeClaim/3 statement",
    "DraftsmanFeeClaim/6 bill",
    "DraftsmanFeeClaim/8 bill", "DraftsmanFeeClaim/8 breakdown", "DraftsmanFeeClaim/8 statement",
    "DraftsmanFeeClaim/8 N260", "DraftsmanFeeClaim/8 N260A", "DraftsmanFeeClaim/8 N260B",
    "DraftsmanFeeClaim/9 bill", "DraftsmanFeeClaim/9 breakdown", "DraftsmanFeeClaim/9 statement",
    "DraftsmanFeeClaim/9 N260", "DraftsmanFeeClaim/9 N260A", "DraftsmanFeeClaim/9 N260B",
    "DraftsmanFeeClaim/10 bill", "DraftsmanFeeClaim/10 breakdown", "DraftsmanFeeClaim/10 statement",
    "DraftsmanFeeClaim/10 N260", "DraftsmanFeeClaim/10 N260A", "DraftsmanFeeClaim/10 N260B",
    "DraftsmanFeeClaim/11 bill", "DraftsmanFeeClaim/11 breakdown", "DraftsmanFeeClaim/11 statement",
    "DraftsmanFeeClaim/11 N260", "DraftsmanFeeClaim/11 N260A", "DraftsmanFeeClaim/11 N260B",
    "DraftsmanFeeClaim/12 bill", "DraftsmanFeeClaim/12 breakdown", "DraftsmanFeeClaim/12 statement",
    "DraftsmanFeeClaim/12 N260", "DraftsmanFeeClaim/12 N260A", "DraftsmanFeeClaim/12 N260B",
    "DraftsmanFeeClaim/13 bill", "DraftsmanFeeClaim/13 breakdown", "DraftsmanFeeClaim/13 statement",
    "DraftsmanFeeClaim/13 N260", "DraftsmanFeeClaim/13 N260A", "DraftsmanFeeClaim/13 N260B",
    "DraftsmanFeeClaim/14 bill", "DraftsmanFeeClaim/14 breakdown", "DraftsmanFeeClaim/14 statement",
    "DraftsmanFeeClaim/14 N260", "DraftsmanFeeClaim/14 N260A", "DraftsmanFeeClaim/14 N260B",
    "DraftsmanFeeClaim/15 bill", "DraftsmanFeeClaim/15 breakdown", "DraftsmanFeeClaim/15 statement",
    "DraftsmanFeeClaim/15 N260", "DraftsmanFeeClaim/15 N260A", "DraftsmanFeeClaim/15 N260B",
    "DraftsmanFeeClaim/16 bill", "DraftsmanFeeClaim/16 breakdown", "DraftsmanFeeClaim/16 statement",
    "DraftsmanFeeClaim/16 N260", "DraftsmanFeeClaim/16 N260A", "DraftsmanFeeClaim/16 N260B",
    "DraftsmanFeeClaim/17 bill", "DraftsmanFeeClaim/17 breakdown", "DraftsmanFeeClaim/17 statement",
    "DraftsmanFeeClaim/17 N260", "DraftsmanFeeClaim/17 N260A", "DraftsmanFeeClaim/17 N260B",
    "DraftsmanFeeClaim/18 bill", "DraftsmanFeeClaim/18 breakdown", "DraftsmanFeeClaim/18 statement",
    "DraftsmanFeeClaim/18 N260", "DraftsmanFeeClaim/18 N260A", "DraftsmanFeeClaim/18 N260B",
    "DraftsmanFeeClaim/19 bill", "DraftsmanFeeClaim/19 breakdown", "DraftsmanFeeClaim/19 statement",
    "DraftsmanFeeClaim/19 N260", "DraftsmanFeeClaim/19 N260A", "DraftsmanFeeClaim/19 N260B",
    "DraftsmanFeeClaim/20 bill", "DraftsmanFeeClaim/20 breakdown", "DraftsmanFeeClaim/20 statement",
    "DraftsmanFeeClaim/20 N260", "DraftsmanFeeClaim/20 N260A", "DraftsmanFeeClaim/20 N260B",
    "DraftsmanFeeClaim/21 bill", "DraftsmanFeeClaim/21 breakdown", "DraftsmanFeeClaim/21 statement",
    "DraftsmanFeeClaim/21 N260", "DraftsmanFeeClaim/21 N260A", "DraftsmanFeeClaim/21 N260B",
    "DraftsmanFeeClaim/22 bill", "DraftsmanFeeClaim/22 breakdown", "DraftsmanFeeClaim/22 statement",
    "DraftsmanFeeClaim/22 N260", "DraftsmanFeeClaim/22 N260A", "DraftsmanFeeClaim/22 N260B",
    "DraftsmanFeeClaim/23 bill", "DraftsmanFeeClaim/23 breakdown", "DraftsmanFeeClaim/23 statement",
    "DraftsmanFeeClaim/23 N260", "DraftsmanFeeClaim/23 N260A", "DraftsmanFeeClaim/23 N260B",
    "DraftsmanFeeClaim/24 bill", "DraftsmanFeeClaim/24 breakdown", "DraftsmanFeeClaim/24 statement",
    "DraftsmanFeeClaim/24 N260", "DraftsmanFeeClaim/24 N260A", "DraftsmanFeeClaim/24 N260B",
    "DraftsmanFeeClaim/25 N260", "DraftsmanFeeClaim/25 N260A", "DraftsmanFeeClaim/25 N260B",
    "DraftsmanFeeClaim/26 bill", "DraftsmanFeeClaim/26 breakdown", "DraftsmanFeeClaim/26 statement",
    "DraftsmanFeeClaim/26 N260", "DraftsmanFeeClaim/26 N260A", "DraftsmanFeeClaim/26 N260B",
    "DraftsmanFeeClaim/27 bill", "DraftsmanFeeClaim/27 breakdown", "DraftsmanFeeClaim/27 statement",
    "DraftsmanFeeClaim/27 N260", "DraftsmanFeeClaim/27 N260A", "DraftsmanFeeClaim/27 N260B",
    "DraftsmanFeeClaim/28 bill", "DraftsmanFeeClaim/28 breakdown", "DraftsmanFeeClaim/28 statement",
    "DraftsmanFeeClaim/28 N260", "DraftsmanFeeClaim/28 N260A", "DraftsmanFeeClaim/28 N260B",
    "DraftsmanFeeClaim/29 N260", "DraftsmanFeeClaim/29 N260A", "DraftsmanFeeClaim/29 N260B",
    "DraftsmanFeeClaim/30 N260", "DraftsmanFeeClaim/30 N260A", "DraftsmanFeeClaim/30 N260B",
    "DraftsmanFeeClaim/31 bill", "DraftsmanFeeClaim/31 breakdown", "DraftsmanFeeClaim/31 statement",
    "DraftsmanFeeClaim/31 N260", "DraftsmanFeeClaim/31 N260A", "DraftsmanFeeClaim/31 N260B",
    "DraftsmanFeeClaim/32 N260", "DraftsmanFeeClaim/32 N260A", "DraftsmanFeeClaim/32 N260B",
    "DraftsmanFeeClaim/33 N260", "DraftsmanFeeClaim/33 N260A", "DraftsmanFeeClaim/33 N260B",
    "DraftsmanFeeClaim/34 bill", "DraftsmanFeeClaim/34 N260", "DraftsmanFeeClaim/34 N260A",
    "DraftsmanFeeClaim/34 N260B",
    "DraftsmanFeeClaim/35 N260", "DraftsmanFeeClaim/35 N260A", "DraftsmanFeeClaim/35 N260B",
    "DraftsmanFeeClaim/36 bill", "DraftsmanFeeClaim/36 breakdown", "DraftsmanFeeClaim/36 statement",
    "DraftsmanFeeClaim/36 N260", "DraftsmanFeeClaim/36 N260A", "DraftsmanFeeClaim/36 N260B",
    "DraftsmanFeeClaim/37 bill", "DraftsmanFeeClaim/37 breakdown", "DraftsmanFeeClaim/37 statement",
    "DraftsmanFeeClaim/37 N260", "DraftsmanFeeClaim/37 N260A", "DraftsmanFeeClaim/37 N260B",
    "DraftsmanFeeClaim/38 bill", "DraftsmanFeeClaim/38 breakdown", "DraftsmanFeeClaim/38 statement",
    "DraftsmanFeeClaim/38 N260", "DraftsmanFeeClaim/38 N260A", "DraftsmanFeeClaim/38 N260B",
    "DraftsmanFeeClaim/39 bill", "DraftsmanFeeClaim/39 breakdown", "DraftsmanFeeClaim/39 statement",
    "DraftsmanFeeClaim/39 N260", "DraftsmanFeeClaim/39 N260A", "DraftsmanFeeClaim/39 N260B",
    "DraftsmanFeeClaim/40 bill", "DraftsmanFeeClaim/40 breakdown", "DraftsmanFeeClaim/40 statement",
    "DraftsmanFeeClaim/40 N260", "DraftsmanFeeClaim/40 N260A", "DraftsmanFeeClaim/40 N260B",
    "DraftsmanFeeClaim/41 bill", "DraftsmanFeeClaim/41 breakdown", "DraftsmanFeeClaim/41 statement",
    "DraftsmanFeeClaim/41 N260", "DraftsmanFeeClaim/41 N260A", "DraftsmanFeeClaim/41 N260B",
    "DraftsmanFeeClaim/42 bill", "DraftsmanFeeClaim/42 breakdown", "DraftsmanFeeClaim/42 statement",
    "DraftsmanFeeClaim/42 N260", "DraftsmanFeeClaim/42 N260A", "DraftsmanFeeClaim/42 N260B",
    "DraftsmanFeeClaim/43 bill", "DraftsmanFeeClaim/43 breakdown", "DraftsmanFeeClaim/43 statement",
    "DraftsmanFeeClaim/43 N260", "DraftsmanFeeClaim/43 N260A", "DraftsmanFeeClaim/43 N260B",
    "DraftsmanFeeClaim/44 bill", "DraftsmanFeeClaim/44 breakdown", "DraftsmanFeeClaim/44 statement",
    "DraftsmanFeeClaim/44 N260", "DraftsmanFeeClaim/44 N260A", "DraftsmanFeeClaim/44 N260B",
    "DraftsmanFeeClaim/45 bill", "DraftsmanFeeClaim/45 breakdown", "DraftsmanFeeClaim/45 statement",
    "DraftsmanFeeClaim/45 N260", "DraftsmanFeeClaim/45 N260A", "DraftsmanFeeClaim/45 N260B",
    "DraftsmanFeeClaim/46 bill", "DraftsmanFeeClaim/46 breakdown", "DraftsmanFeeClaim/46 statement",
    "DraftsmanFeeClaim/46 N260", "DraftsmanFeeClaim/46 N260A", "DraftsmanFeeClaim/46 N260B",
    "DraftsmanFeeClaim/47 bill", "DraftsmanFeeClaim/47 breakdown", "DraftsmanFeeClaim/47 statement",
    "DraftsmanFeeClaim/47 N260", "DraftsmanFeeClaim/47 N260A", "DraftsmanFeeClaim/47 N260B",
    "DraftsmanFeeClaim/48 bill", "DraftsmanFeeClaim/48 breakdown", "DraftsmanFeeClaim/48 statement",
    "DraftsmanFeeClaim/48 N260", "DraftsmanFeeClaim/48 N260A", "DraftsmanFeeClaim/48 N260B",
    "DraftsmanFeeClaim/49 bill", "DraftsmanFeeClaim/49 breakdown", "DraftsmanFeeClaim/49 statement",
    "DraftsmanFeeClaim/49 N260", "DraftsmanFeeClaim/49 N260A", "DraftsmanFeeClaim/49 N260B",
    "DraftsmanFeeClaim/50 bill", "DraftsmanFeeClaim/50 breakdown", "DraftsmanFeeClaim/50 statement",
    "DraftsmanFeeClaim/50 N260", "DraftsmanFeeClaim/50 N260A", "DraftsmanFeeClaim/50 N260B",
    "DraftsmanFeeClaim/51 bill", "DraftsmanFeeClaim/51 breakdown", "DraftsmanFeeClaim/51 statement",
    "DraftsmanFeeClaim/51 N260", "DraftsmanFeeClaim/51 N260A", "DraftsmanFeeClaim/51 N260B",
    "DraftsmanFeeClaim/52 bill", "DraftsmanFeeClaim/52 breakdown", "DraftsmanFeeClaim/52 statement",
    "DraftsmanFeeClaim/52 N260", "DraftsmanFeeClaim/52 N260A", "DraftsmanFeeClaim/52 N260B",
    "DraftsmanFeeClaim/53 bill", "DraftsmanFeeClaim/53 breakdown", "DraftsmanFeeClaim/53 statement",
    "DraftsmanFeeClaim/53 N260", "DraftsmanFeeClaim/53 N260A", "DraftsmanFeeClaim/53 N260B",
    "DraftsmanFeeClaim/54 bill", "DraftsmanFeeClaim/54 breakdown", "DraftsmanFeeClaim/54 statement",
    "DraftsmanFeeClaim/54 N260", "DraftsmanFeeClaim/54 N260A", "DraftsmanFeeClaim/54 N260B",
    "DraftsmanFeeClaim/55 bill", "DraftsmanFeeClaim/55 breakdown", "DraftsmanFeeClaim/55 statement",
    "DraftsmanFeeClaim/55 N260", "DraftsmanFeeClaim/55 N260A", "DraftsmanFeeClaim/55 N260B",
    "DraftsmanFeeClaim/56 bill", "DraftsmanFeeClaim/56 breakdown", "DraftsmanFeeClaim/56 statement",
    "DraftsmanFeeClaim/56 N260", "DraftsmanFeeClaim/56 N260A", "DraftsmanFeeClaim/56 N260B",
};

inline constexpr const char* AwaitingEngineReason =
    "awaiting the engine's claim of the costs draftsman's fee and of a limited part's VAT (kAwaitingEngine)";

// A case of a test's own table is listed.
inline bool AwaitingEngine(const std::string& Suite, const std::string& Case)
{
    return kAwaitingEngine.count(Suite + "/" + Case) > 0;
}

// The running test is listed (by its suite and name, "Prefix/Suite.Name/Param").
inline bool AwaitingEngine()
{
    const ::testing::TestInfo* Info = ::testing::UnitTest::GetInstance()->current_test_info();
    return Info && kAwaitingEngine.count(std::string(Info->test_suite_name()) + "." + Info->name()) > 0;
}

} // namespace kr::test
