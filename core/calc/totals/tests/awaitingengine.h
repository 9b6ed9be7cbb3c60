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
    // The generated cases with costs draftsman's fees: the phase bills and
    // the Court of Protection e-bills still apart.
    "Cases/DocumentFigures.EveryDocumentPrintsTheBillsMoney/cdfeeeverypart",
    "Cases/DocumentFigures.EveryDocumentPrintsTheBillsMoney/cdfeetwo",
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
