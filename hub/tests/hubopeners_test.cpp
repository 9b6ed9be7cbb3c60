// The people and steps windows open through the openers their folders
// register.

#include "hub/commandhub.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

TEST(HubOpeners, FeeEarnersCounselAndStepsOpenThroughTheirOpeners)
{
    TTestKarvell App;
    TCommandHub Hub;
    QList<TkrWindowType> Opened;
    // Nothing happens before a window's folder registers it.
    Hub.ShowFeeEarners();
    EXPECT_TRUE(Opened.isEmpty());
    for (TkrWindowType Type : {wtFeeEarners, wtCounsel, wtProcSteps})
        Hub.RegisterOpener(Type, [&Opened, Type] { Opened << Type; });
    Hub.ShowFeeEarners();
    Hub.ShowCounsel();
    Hub.ShowProcSteps();
    EXPECT_EQ(Opened, (QList<TkrWindowType>{wtFeeEarners, wtCounsel, wtProcSteps}));
}
