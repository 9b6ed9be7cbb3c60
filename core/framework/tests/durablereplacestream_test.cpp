// A file replaced from bytes made piece by piece: on the real disk the pieces
// arrive in order under the temporary name and replace the old file only
// when all were made; a watched file system sees the whole file in one
// Write, so its steps and faults apply as to any other save. A file that a
// library writes itself goes through the same steps under the same name.

#include "core/framework/filesystem.h"

#include "tests/support/faultyfiles.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

QByteArray Read(const QString& Path)
{
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray("<none>");
}

// Hands Pieces over one by one; fails after FailAfter of them (-1: never).
kr::TByteProducer Pieces(const QList<QByteArray>& Pieces, int FailAfter = -1)
{
    return [Pieces, FailAfter](const kr::TByteSink& Sink) {
        for (qsizetype I = 0; I < Pieces.size(); ++I) {
            if (I == FailAfter)
                return false;
            if (!Sink(Pieces.at(I).constData(), Pieces.at(I).size()))
                return false;
        }
        return true;
    };
}

TEST(DurableReplaceStream, ReplacesWithThePiecesInOrderOrKeepsTheOldFile)
{
    struct Case
    {
        const char* Name;
        int FailAfter;
        bool Watched; // through a file system that watches its Write calls
        bool Replaced;
    };
    const Case Cases[] = {
        {"all pieces made, real disk", -1, false, true},
        {"the second piece cannot be made, real disk", 1, false, false},
        {"all pieces made, watched", -1, true, true},
        {"the second piece cannot be made, watched", 1, true, false},
    };
    const QList<QByteArray> Parts = {QByteArray("{\\rtf1 "), QByteArray(3 << 20, 'x'), QByteArray("}\r\n")};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        QTemporaryDir Dir;
        ASSERT_TRUE(Dir.isValid());
        const QString Path = Dir.filePath(QStringLiteral("doc.rtf"));
        ASSERT_TRUE(kr::DurableReplace(Path, "old"));
        std::unique_ptr<TFaultyFiles> Files;
        if (C.Watched)
            Files = std::make_unique<TFaultyFiles>();
        EXPECT_EQ(kr::DurableReplaceStream(Path, Pieces(Parts, C.FailAfter)), C.Replaced);
        EXPECT_EQ(Read(Path), C.Replaced ? Parts.join() : QByteArray("old"));
        EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("doc.rtf")});
        if (Files && C.Replaced) {
            EXPECT_EQ(Files->Written.value(Dir.filePath(QStringLiteral("doc_&TMP.rtf"))), Parts.join());
            EXPECT_EQ(Files->Done.filter(QStringLiteral("write ")).size(), 1);
        }
    }
}

TEST(DurableReplaceStream, AFailedWriteStepKeepsTheOldFile)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QString Path = Dir.filePath(QStringLiteral("doc.rtf"));
    ASSERT_TRUE(kr::DurableReplace(Path, "old"));
    const TFaultyFiles Files(1);
    EXPECT_FALSE(kr::DurableReplaceStream(Path, Pieces({QByteArray("new")})));
    EXPECT_EQ(Read(Path), QByteArray("old"));
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("doc.rtf")});
}

} // namespace

namespace {

// A file a library writes itself at the path it is handed: whatever way the
// writing ends short, the old file stays as it was and nothing is left
// beside it; a whole file replaces it with the old file's permissions.
TEST(DurableReplaceFile, ALibraryThatGivesUpLeavesTheOldFile)
{
    struct Case
    {
        const char* Name;
        std::function<bool(const QString& Temp)> Write;
        bool Replaced;
        bool Throws;
    };
    const auto Partial = [](const QString& Temp) {
        QFile Out(Temp);
        return Out.open(QIODevice::WriteOnly) && Out.write("half") == 4;
    };
    const Case Cases[] = {
        {"whole", [](const QString& Temp) {
             QFile Out(Temp);
             return Out.open(QIODevice::WriteOnly) && Out.write("new") == 3;
         }, true, false},
        {"wrote part, then said no", [&](const QString& Temp) { return Partial(Temp) && false; }, false, false},
        {"wrote part, then threw", [&](const QString& Temp) -> bool {
             Partial(Temp);
             throw std::runtime_error("disk full");
         }, false, true},
        {"made nothing", [](const QString&) { return false; }, false, false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        QTemporaryDir Dir;
        ASSERT_TRUE(Dir.isValid());
        const QString Path = Dir.filePath(QStringLiteral("book.xlsx"));
        ASSERT_TRUE(kr::DurableReplace(Path, "old"));
        ASSERT_TRUE(QFile::setPermissions(Path, QFile::ReadOwner | QFile::WriteOwner));
        bool Result = false;
        bool Threw = false;
        try {
            Result = kr::DurableReplaceFile(Path, C.Write);
        } catch (const std::runtime_error&) {
            Threw = true;
        }
        EXPECT_EQ(Threw, C.Throws);
        EXPECT_EQ(Result, C.Replaced);
        EXPECT_EQ(Read(Path), C.Replaced ? QByteArray("new") : QByteArray("old"));
        EXPECT_EQ(QFile::permissions(Path), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("book.xlsx")});
    }
}

TEST(DurableReplaceFile, TheLibrarysFileIsWrittenFlushedAndRenamedInThatOrder)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QString Path = Dir.filePath(QStringLiteral("book.xlsx"));
    const TFaultyFiles Files;
    QString Given;
    EXPECT_TRUE(kr::DurableReplaceFile(Path, [&Given](const QString& Temp) {
        Given = Temp;
        QFile Out(Temp);
        return Out.open(QIODevice::WriteOnly) && Out.write("new") == 3;
    }));
    EXPECT_EQ(Given, Dir.filePath(QStringLiteral("book_&TMP.xlsx")));
    const QString Folder = QFileInfo(Dir.path()).fileName();
    EXPECT_EQ(Files.Done, (QStringList{QStringLiteral("write book_&TMP.xlsx"), QStringLiteral("fsync book_&TMP.xlsx"),
                                       QStringLiteral("rename book_&TMP.xlsx book.xlsx"), QStringLiteral("fsync ") + Folder}));
}

} // namespace

// A file is told to hold the bytes only when it holds every one of them and
// nothing more, however long it is.
TEST(HoldsBytes, EveryByteAndNothingMore)
{
    QTemporaryDir Dir;
    const QString Name = Dir.filePath(QStringLiteral("held"));
    const QByteArray Long = QByteArray(3 << 20, 'x') + "tail";
    QByteArray LastDiffers = Long;
    LastDiffers.back() = 'L';
    QByteArray FirstWindowOnly = Long;
    FirstWindowOnly[(1 << 20) + 5] = 'y';
    struct TCase
    {
        const char* Name;
        QByteArray OnDisk;
        QByteArray Bytes;
        bool Holds;
    } Cases[] = {
        {"empty", QByteArray(), QByteArray(), true},
        {"short", "abc", "abc", true},
        {"long", Long, Long, true},
        {"the last byte differs", LastDiffers, Long, false},
        {"a byte past the first window differs", FirstWindowOnly, Long, false},
        {"shorter", Long.chopped(1), Long, false},
        {"longer", Long + "!", Long, false},
    };
    for (const TCase& K : Cases) {
        SCOPED_TRACE(K.Name);
        QFile File(Name);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
        File.write(K.OnDisk);
        File.close();
        EXPECT_EQ(kr::HoldsBytes(Name, K.Bytes), K.Holds);
    }
    EXPECT_FALSE(kr::HoldsBytes(Dir.filePath(QStringLiteral("missing")), QByteArray()));
}
