// Writes inside a batch: seen at once by every reader of the process,
// written to the file when the outermost batch ends.

#include "core/framework/registry.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using kr::TRegistry;
using kr::TRegistryBatch;
using kr::TRegistryRoot;

// Reads the file's bytes without going through TRegistry, which would also show values still held
// back by a batch. A missing file gives empty text, so a failed search means either no file yet or
// a file without the value.
QByteArray FileText(const QString& Folder)
{
    QFile File(Folder + QStringLiteral("/Karvell/Registry.ini"));
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

TEST(RegistryBatch, WritesReachTheFileOnceTheOutermostBatchEnds)
{
    QTemporaryDir User;
    QTemporaryDir Machine;
    // These tests have no fixture, so each one points the shared storage at its own temporary
    // folder before touching a key.
    TRegistry::SetStorageFolder(TRegistryRoot::CurrentUser, User.path());
    TRegistry::SetStorageFolder(TRegistryRoot::LocalMachine, Machine.path());
    {
        TRegistryBatch Outer;
        {
            // Ending this inner batch must not write anything, because the outer one is still
            // open.
            TRegistryBatch Inner;
            TRegistry Writer;
            ASSERT_TRUE(Writer.OpenKey(QStringLiteral("\\Software\\Karvell\\Export Templates\\Front Sheet"), true));
            ASSERT_TRUE(Writer.WriteInteger(QStringLiteral("StartFrom"), 302000000));
            TRegistry Reader;
            // A second object, asking in other letter case, sees the value while the file does not
            // have it yet.
            ASSERT_TRUE(Reader.OpenKeyReadOnly(QStringLiteral("\\software\\karvell\\export templates\\front sheet")));
            EXPECT_EQ(Reader.ReadInteger(QStringLiteral("startfrom")), 302000000) << "seen at once";
        }
        // The inner batch has ended by now, so only the outer one is holding the write back.
        EXPECT_FALSE(FileText(User.path()).contains("302000000")) << "not yet written";
        TRegistry MachineKeys(TRegistryRoot::LocalMachine);
        EXPECT_FALSE(MachineKeys.KeyExists(QStringLiteral("\\Software\\Karvell\\Export Templates")))
            << "another root keeps its own store";
    }
    // Both batches have ended, the outer one last, so the value is in the file.
    EXPECT_TRUE(FileText(User.path()).contains("302000000"));
    TRegistry After;
    ASSERT_TRUE(After.OpenKeyReadOnly(QStringLiteral("\\Software\\Karvell\\Export Templates\\Front Sheet")));
    EXPECT_EQ(After.ReadInteger(QStringLiteral("StartFrom")), 302000000);
}

TEST(RegistryBatch, SyncWritesTheFileAtOnceAndReportsAFileItCannotWrite)
{
    QTemporaryDir User;
    TRegistry::SetStorageFolder(TRegistryRoot::CurrentUser, User.path());
    {
        TRegistryBatch Batch;
        TRegistry Writer;
        ASSERT_TRUE(Writer.OpenKey(QStringLiteral("\\Software\\Karvell\\Export Templates\\Copy"), true));
        ASSERT_TRUE(Writer.WriteInteger(QStringLiteral("StartFrom"), 302000000));
        EXPECT_FALSE(FileText(User.path()).contains("302000000"));
        // Sync writes what is held so far and leaves the batch open; its result tells whether the
        // file was written.
        EXPECT_TRUE(Batch.Sync());
        EXPECT_TRUE(FileText(User.path()).contains("302000000")) << "written before the batch ends";
    }
    // The file's place taken by a folder while the batch is open: what it
    // holds cannot land.
    TRegistryBatch Batch;
    TRegistry Writer;
    ASSERT_TRUE(Writer.OpenKey(QStringLiteral("\\Software\\Karvell\\Export Templates\\Another"), true));
    // The value is only held by the batch here, which gives the Sync below something it has to
    // write.
    ASSERT_TRUE(Writer.WriteInteger(QStringLiteral("StartFrom"), 1));
    const QString Path = User.path() + QStringLiteral("/Karvell/Registry.ini");
    // The file is there to be moved because the first half of this test wrote it.
    ASSERT_TRUE(QFile::rename(Path, Path + QStringLiteral(".old")));
    // A folder of the same name cannot be opened as a file for writing.
    ASSERT_TRUE(QDir().mkpath(Path));
    EXPECT_FALSE(Batch.Sync());
}

} // namespace
