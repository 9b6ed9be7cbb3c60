// A fixture set up, worked and torn down outside any test: for a suite that
// writes the documents of all its tests before they run, so that LibreOffice
// converts them all in one start (each start costs seconds). A failure on
// the way is not the suite's: it comes back as text, for each test that
// needs the documents to report, while the test's own run of the same steps
// fails where it fails.
#pragma once

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QtCore/QString>

#include <functional>
#include <initializer_list>

namespace kr::test {

// Sets up a Fixture, runs Steps on it in order, stopping after the first
// that fails fatally, and tears it down; what failed, or empty.
template <class Fixture>
QString RunOutsideATest(std::initializer_list<std::function<void(Fixture&)>> Steps)
{
    ::testing::TestPartResultArray Failures;
    const auto Fatal = [&Failures] {
        for (int i = 0; i < Failures.size(); ++i)
            if (Failures.GetTestPartResult(i).fatally_failed())
                return true;
        return false;
    };
    struct TOutside final : Fixture
    {
        void TestBody() override {}
        void Up() { this->SetUp(); }
        void Down() { this->TearDown(); }
    };
    {
        ::testing::ScopedFakeTestPartResultReporter Reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &Failures);
        TOutside Outside;
        Outside.Up();
        for (const std::function<void(Fixture&)>& Step : Steps) {
            if (Fatal())
                break;
            Step(Outside);
        }
        Outside.Down();
    }
    QString Out;
    for (int i = 0; i < Failures.size(); ++i)
        if (const ::testing::TestPartResult& R = Failures.GetTestPartResult(i); R.failed())
            Out += QString::fromUtf8(R.message()) + u'\n';
    return Out;
}

} // namespace kr::test
