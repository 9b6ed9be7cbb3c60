// The status bar stands in for the busy message: texts joined, "-" keeping
// a line, nested scopes hiding it only at the outermost end.

#include "app/statusbusy.h"

#include <QtWidgets/QStatusBar>

#include <gtest/gtest.h>

TEST(StatusBarBusyMessage, ShowsChangesAndHides)
{
    QStatusBar Bar;
    TStatusBarBusyMessage Busy(&Bar);
    {
        TBusyMessageScope Outer("Saving", "Saving file", "case.krxd");
        EXPECT_EQ(Bar.currentMessage(), "Saving - Saving file - case.krxd");
        {
            TBusyMessageScope Inner("-", "Verifying", "-");
            EXPECT_EQ(Bar.currentMessage(), "Saving - Verifying - case.krxd");
        }
        EXPECT_FALSE(Bar.currentMessage().isEmpty()) << "the inner end leaves the message";
    }
    EXPECT_TRUE(Bar.currentMessage().isEmpty());
    EXPECT_TRUE(Busy.Text().isEmpty());
}
