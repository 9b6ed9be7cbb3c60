// A file written again only when its bytes change: the cases that must
// write (no file, other bytes of the same length, a longer or shorter
// file) and the one that must not, counted through the file system.

#include "core/framework/filesystem.h"

#include "tests/support/faultyfiles.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray Read(const QString& Path)
{
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray("<none>");
}

TEST(ReplaceIfChanged, WritesOnlyWhatDiffers)
{
    struct Case
    {
        const char* Name;
        const char* OnDisk; // nullptr: no file
        const char* Saved;
        bool Written;
    };
    const Case Cases[] = {
        {"no file yet", nullptr, "<a>1</a>", true},
        {"the same bytes", "<a>1</a>", "<a>1</a>", false},
        {"other bytes of the same length", "<a>1</a>", "<a>2</a>", true},
        {"longer", "<a>1</a>", "<a>12</a>", true},
        {"shorter", "<a>12</a>", "<a>1</a>", true},
        {"an empty file kept empty", "", "", false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        QTemporaryDir Dir;
        ASSERT_TRUE(Dir.isValid());
        const QString Path = Dir.filePath(QStringLiteral("Settings.xml"));
        if (C.OnDisk) {
            QFile File(Path);
            ASSERT_TRUE(File.open(QIODevice::WriteOnly));
            File.write(C.OnDisk);
        }
        const TFaultyFiles Files;
        EXPECT_TRUE(kr::ReplaceIfChanged(Path, C.Saved));
        EXPECT_EQ(Files.Done.filter(QStringLiteral("write ")).size(), C.Written ? 1 : 0);
        EXPECT_EQ(Read(Path), QByteArray(C.Saved));
    }
}

TEST(ReplaceIfChanged, AFailedWriteOfOtherBytesFailsAndKeepsTheFile)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QString Path = Dir.filePath(QStringLiteral("Settings.xml"));
    ASSERT_TRUE(kr::DurableReplace(Path, "<a>1</a>"));
    const TFaultyFiles Files(1);
    EXPECT_TRUE(kr::ReplaceIfChanged(Path, "<a>1</a>")) << "nothing to write, so nothing fails";
    EXPECT_FALSE(kr::ReplaceIfChanged(Path, "<a>2</a>"));
    EXPECT_EQ(Read(Path), QByteArray("<a>1</a>"));
    EXPECT_FALSE(QFile::exists(Dir.filePath(QStringLiteral("Settings_&TMP.xml"))));
}

} // namespace
