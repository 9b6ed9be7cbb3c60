// Runs a test file inside a QCoreApplication, for tests that need an event
// loop, timers or threads with queued signals but no display.
#include <QtCore/QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication Application(argc, argv);
    return RUN_ALL_TESTS();
}
