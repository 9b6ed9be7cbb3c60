// A file replaced from bytes made piece by piece: on the real disk the pieces
// arrive in order under the temporary name and replace the old file only
// when all were made; a watched file system sees the whole file in one
// Write, so its steps and faults apply as to any other save.

#include "core/framework/filesystem.h"

#include "tests/support/faultyfiles.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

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
