// Runs a test file inside a QApplication, for tests that build windows.
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QApplication Application(argc, argv);
    return RUN_ALL_TESTS();
}
