#include "core/calc/fas.h"

#include <gtest/gtest.h>

namespace {

class FASPart final : public TKRPersistent, public TFASPart
{
public:
    bool Allows = true;
    bool AllowsFAS() const override { return Allows; }
};

TEST(FAS, OnlyAClaimThatThePartAllowsIsEnabled)
{
    FASPart Part;
    TFAS Claim(&Part);
    EXPECT_FALSE(Claim.GetFASEnabled());
    Claim.SetEnabled(true);
    EXPECT_TRUE(Claim.GetFASEnabled());
    Part.Allows = false;
    EXPECT_FALSE(Claim.GetFASEnabled());

    // Without a part nothing allows it.
    TFAS Loose;
    Loose.SetEnabled(true);
    EXPECT_FALSE(Loose.GetFASEnabled());
    TFAS Copy(&Part);
    Copy.Assign(&Loose);
    EXPECT_TRUE(Copy.Enabled());
}

} // namespace
