/*
 * Checks the build's version text, its packing into one comparable integer and its shortening.
 */
#include "core/framework/appnames.h"
#include "core/framework/appversion.h"

#include <gtest/gtest.h>

TEST(AppVersion, ComesFromTheBuild)
{
    EXPECT_EQ(kr::AppVersion(), QStringLiteral("6.1.14.5562"));
    EXPECT_EQ(kr::AppFullVersion(), 601145562);
}

TEST(AppVersion, PackKeepsEachFieldInItsDigits)
{
    EXPECT_EQ(kr::PackVersion(6, 1, 14, 5562), 601145562);
    // Short fields are padded with zeros: 5 | 12 | 03 | 0007.
    EXPECT_EQ(kr::PackVersion(5, 12, 3, 7), 512030007);
    // The largest build number must not spill into the third field, or plain integer comparison
    // would misorder versions.
    EXPECT_LT(kr::PackVersion(6, 1, 13, 9999), kr::PackVersion(6, 1, 14, 0));
}

TEST(AppVersion, VersionTextDropsTheBuildNumber)
{
    EXPECT_EQ(kr::AppVersionStr(), QStringLiteral("6.1.14"));
    EXPECT_EQ(kr::AppVersionStr(QStringLiteral("5")), QStringLiteral("0.0"));
    EXPECT_EQ(kr::AppVersionStr(QStringLiteral("7.2")), QStringLiteral("7"));
}
