// A settings file that could not be read is moved aside, never overwritten.

#include "core/framework/keepaside.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

TEST(KeepAside, TheFileMovesToANewNameEachTime)
{
    QTemporaryDir Dir;
    const QString Path = Dir.filePath("Presets.xml");
    EXPECT_EQ(kr::KeepAside(Path), QString()) << "nothing to keep";
    QStringList Kept;
    // Both passes write to the same path, so the second kept file must get a different name while
    // the first still exists.
    for (const char* Bytes : {"first", "second"}) {
        QFile F(Path);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(Bytes);
        // Closing flushes the bytes, and on Windows an open handle could block the move.
        F.close();
        const QString Aside = kr::KeepAside(Path);
        ASSERT_FALSE(Aside.isEmpty());
        EXPECT_FALSE(QFile::exists(Path));
        EXPECT_TRUE(QFileInfo(Aside).fileName().startsWith("Presets (unreadable "));
        EXPECT_TRUE(Aside.endsWith(".xml"));
        Kept << Aside;
    }
    EXPECT_NE(Kept.at(0), Kept.at(1));
    // Read only after the second move, so a first file replaced by "second" would show here.
    QFile First(Kept.at(0));
    ASSERT_TRUE(First.open(QIODevice::ReadOnly));
    EXPECT_EQ(First.readAll(), "first");
}
