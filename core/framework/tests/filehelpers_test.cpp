/*
 * Exercises the file helpers on plain strings, on real folders and on devices. The name and path
 * tests compare text results and mostly touch no files, though the expansion test sets environment
 * variables of the process. The FolderCopy tests run in a fresh temporary tree, first asking what
 * would be copied and then copying, with file times and permissions set by hand to steer the
 * outcome. The last test checks bounded reads from a buffer and from a child process.
 */
#include "core/framework/filehelpers.h"
#include "tests/support/utf8.h"

#include <QtCore/QBuffer>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using kr::test::Q;

TEST(FileNames, TitlesExtensionsAndValidNames)
{
    // Only the last extension goes, so "bill.draft" keeps its inner dot.
    EXPECT_EQ(ExtractFileTitle(Q("/home/u/bill.draft.rtf")), Q("bill.draft"));
    EXPECT_EQ(ExtractFileTitle(Q("noext")), Q("noext"));
    EXPECT_EQ(FileNameWithoutExt(Q("/a.b/c.xml")), Q("c"));
    EXPECT_EQ(RemoveLastExtension(Q("bill.draft.rtf")), Q("bill.draft"));
    // The dot belongs to the folder, not the file, so nothing is removed.
    EXPECT_EQ(RemoveLastExtension(Q("/dir.x/file")), Q("/dir.x/file"));
    // The suffix goes before the extension, which keeps the file type; without an extension it
    // goes at the end.
    EXPECT_EQ(AddSuffixToFileName(Q("/cases/Smith.krxd"), Q(" - REDACTED")),
              Q("/cases/Smith - REDACTED.krxd"));
    EXPECT_EQ(AddSuffixToFileName(Q("Smith"), Q("_1")), Q("Smith_1"));
    // Blanks become underscores and the other signs are dropped, so " & " leaves two underscores.
    // The folder part is kept as it is.
    EXPECT_EQ(MakeValidFileName(Q("/out/Smith & Jones (2).rtf")), Q("/out/Smith__Jones_2.rtf"));
    EXPECT_EQ(MakeValidFileName(Q("Café–Bar.doc")), Q("CafBar.doc"));
    EXPECT_EQ(RemoveInvalidFileNameChars(Q("  a\"*/:<>?\\|b  ")), Q("ab"));
    EXPECT_TRUE(IsXMLFileName(Q("import.XmL")));
    EXPECT_FALSE(IsXMLFileName(Q("import.xmlx")));
    // Shorter than the extension itself, which a comparison of the last characters must cope with.
    EXPECT_FALSE(IsXMLFileName(Q("ml")));
}

// Names from settings files become file names in the settings folder: any
// that could reach outside it, or hide a control character, are refused.
TEST(FileNames, SafeNames)
{
    for (const char* Name : {"Office", "Home PC", "a.b", "Caf\xc3\xa9", ".hidden"})
        EXPECT_TRUE(IsSafeName(QString::fromUtf8(Name))) << Name;
    // One leading dot is accepted above, but two dots in a row are refused anywhere, even in
    // "x..y". Empty and blank names are refused too.
    for (const char* Name : {"", "  ", "../x", "a/b", "/etc", "a\\b", "..", "x..y", "tab\there", "nl\n", "del\x7f"})
        EXPECT_FALSE(IsSafeName(QString::fromUtf8(Name))) << Name;
    // Joined from pieces because a zero character would end a C string literal early. U+0085 below
    // is a control character outside ASCII.
    EXPECT_FALSE(IsSafeName(QStringLiteral("a") + QChar(0) + QStringLiteral("b")));
    EXPECT_FALSE(IsSafeName(QStringLiteral("a") + QChar(0x85) + QStringLiteral("b")));
}

TEST(FileNames, ShortenPath)
{
    const QString Path = Q("/home/user/Documents/Karvell Files/Clients/Smith/bill.krxd");
    // A limit of 0 means no shortening.
    EXPECT_EQ(ShortenPath(Path, 0), Path);
    EXPECT_EQ(ShortenPath(Path, int(Path.size())), Path);
    // The result has 27 characters; the next folder up would add 14 and pass the limit of 30, so
    // it is dropped.
    EXPECT_EQ(ShortenPath(Path, 30), Q("/../Clients/Smith/bill.krxd"));
    // The first and last parts are kept even when that exceeds the limit: this result has 10
    // characters for a limit of 8.
    EXPECT_EQ(ShortenPath(Q("drive/a/b/c"), 8), Q("drive/../c"));
}

TEST(FileNames, ExpandEnvironmentPath)
{
    qputenv("KR_TEST_HOME", "/home/kr");
    qunsetenv("KR_TEST_UNSET");
    struct Case { const char* Text; const char* Expected; };
    // Unknown variables and stray dollar signs stay as written. The braces end the name, so the x
    // after them is plain text.
    const Case Cases[] = {
        {"$KR_TEST_HOME/files", "/home/kr/files"},
        {"${KR_TEST_HOME}x", "/home/krx"},
        {"$KR_TEST_UNSET/a", "$KR_TEST_UNSET/a"},
        {"${KR_TEST_UNSET}", "${KR_TEST_UNSET}"},
        {"cost $5 and ${ and $", "cost $5 and ${ and $"},
        {"no variables", "no variables"},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(ExpandEnvironmentPath(Q(C.Text)), Q(C.Expected)) << C.Text;
    // Expanded, the text would have 40000 characters; such a result is given up and the input
    // returned unchanged, not cut short.
    qputenv("KR_TEST_HUGE", QByteArray(20000, 'x'));
    const QString Text = Q("$KR_TEST_HUGE$KR_TEST_HUGE");
    EXPECT_EQ(ExpandEnvironmentPath(Text), Text);
}

TEST(FileNames, AdminIsRoot)
{
    // Compared with the effective user id, so the test holds whether or not it is run as root.
    EXPECT_EQ(IsUserAdmin(), ::geteuid() == 0);
}

// googletest builds a new fixture for each test, and QTemporaryDir deletes its folder when
// destroyed, so tests don't see each other's files. SetUp fills Source but leaves Target
// uncreated, which some checks rely on.
class FolderCopy : public ::testing::Test
{
protected:
    QTemporaryDir Dir;
    QString Source, Target;

    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        Source = Dir.filePath(Q("source"));
        Target = Dir.filePath(Q("target"));
        Write(Source + Q("/a.txt"), "a");
        Write(Source + Q("/b.txt"), "b");
        Write(Source + Q("/.hidden"), "h");
        Write(Source + Q("/sub/c.txt"), "c");
    }

    // AgeSeconds counts into the past; a negative value dates the file in the future. Missing
    // parent folders are made first.
    static void Write(const QString& Path, const QByteArray& Bytes, int AgeSeconds = 0)
    {
        QDir().mkpath(QFileInfo(Path).absolutePath());
        QFile File(Path);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
        File.write(Bytes);
        // Buffered bytes must reach the file before its time is set, or writing them later would
        // change the time again.
        File.flush();
        File.setFileTime(QDateTime::currentDateTime().addSecs(-AgeSeconds),
                         QFileDevice::FileModificationTime);
    }
    static QByteArray Read(const QString& Path)
    {
        QFile File(Path);
        // The marker keeps a missing file apart from an empty one.
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray("<missing>");
    }
};

TEST_F(FolderCopy, WhatWouldBeCopied)
{
    QString List;
    EXPECT_EQ(FilesToCopy(Dir.filePath(Q("none")), Target, true, false, List), 0);
    // The result is 1 when there is something to copy, 0 when there is not and 2 when a read-only
    // target file is in the way. Here the target folder doesn't exist yet, so the list stays
    // empty.
    EXPECT_EQ(FilesToCopy(Source, Target, true, false, List), 1);
    EXPECT_TRUE(List.isEmpty());

    QDir().mkpath(Target + Q("/sub"));
    EXPECT_EQ(FilesToCopy(Source, Target, false, false, List), 1);
    // The hidden file is left out, and each name ends in CR LF. The next call shows that the list
    // is rebuilt, not added to, and that files in subfolders appear without their folder.
    EXPECT_EQ(List, Q("a.txt\r\nb.txt\r\n"));
    EXPECT_EQ(FilesToCopy(Source, Target, true, false, List), 1);
    EXPECT_EQ(List, Q("a.txt\r\nb.txt\r\nc.txt\r\n"));

    // Only newer: a copy at least as new is left out.
    Write(Target + Q("/a.txt"), "old a", -60);
    // An hour old, so the source is newer; a.txt was dated a minute ahead and drops out.
    Write(Target + Q("/b.txt"), "old b", 3600);
    EXPECT_EQ(FilesToCopy(Source, Target, false, true, List), 1);
    EXPECT_EQ(List, Q("b.txt\r\n"));

    QFile::setPermissions(Target + Q("/b.txt"), QFileDevice::ReadOwner);
    EXPECT_EQ(FilesToCopy(Source, Target, false, false, List), 2);
    QFile::setPermissions(Target + Q("/b.txt"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    QString Empty;
    QDir().mkpath(Dir.filePath(Q("emptysource")));
    EXPECT_EQ(FilesToCopy(Dir.filePath(Q("emptysource")), Target, true, false, Empty), 0);
}

TEST_F(FolderCopy, CopiesFilesAndSubfolders)
{
    // A missing source counts as nothing copied and must not create the target.
    EXPECT_EQ(CopyFolder(Dir.filePath(Q("none")), Target, true, false, false), 0);
    EXPECT_FALSE(QFileInfo::exists(Target));

    // Missing target folders are made at any depth. Only a.txt and b.txt count: the hidden file
    // and the subfolder stay behind.
    EXPECT_EQ(CopyFolder(Source, Target + Q("/deep/er"), false, false, false), 2);
    EXPECT_FALSE(QFileInfo::exists(Target + Q("/deep/er/.hidden")));
    EXPECT_FALSE(QFileInfo::exists(Target + Q("/deep/er/sub")));

    EXPECT_EQ(CopyFolder(Source, Target, true, false, false), 3);
    EXPECT_EQ(Read(Target + Q("/sub/c.txt")), QByteArray("c"));
    // The copy takes over the source's time; the copy of only newer files below depends on that to
    // find nothing to do.
    EXPECT_EQ(QFileInfo(Target + Q("/a.txt")).lastModified(), QFileInfo(Source + Q("/a.txt")).lastModified());

    // Only newer: nothing has changed since.
    EXPECT_EQ(CopyFolder(Source, Target, true, true, false), 0);
    // Dated a minute ahead so that it is newer than the copy whatever the resolution of the file
    // system's clock.
    Write(Source + Q("/a.txt"), "new a", -60);
    EXPECT_EQ(CopyFolder(Source, Target, true, true, false), 1);
    EXPECT_EQ(Read(Target + Q("/a.txt")), QByteArray("new a"));

    // A read-only copy is replaced only when asked to clear it.
    Write(Target + Q("/b.txt"), "kept");
    QFile::setPermissions(Target + Q("/b.txt"), QFileDevice::ReadOwner);
    // Only a.txt is copied: the read-only b.txt is skipped without stopping the run.
    EXPECT_EQ(CopyFolder(Source, Target, false, false, false), 1);
    EXPECT_EQ(Read(Target + Q("/b.txt")), QByteArray("kept"));
    EXPECT_EQ(CopyFolder(Source, Target, false, false, true), 2);
    EXPECT_EQ(Read(Target + Q("/b.txt")), QByteArray("b"));
    // No .krcopy files may be left behind. The Hidden filter is needed because names with a
    // leading dot are not listed otherwise.
    EXPECT_TRUE(QDir(Target).entryList(QStringList{Q(".krcopy*")}, QDir::Hidden | QDir::Files).isEmpty());
}

// Reads stop at the limit, from the device's position, across more than one
// chunk, and from a device that only streams.
TEST(ReadAtMost, StopsAtTheLimitFromThePosition)
{
    // 204807 bytes of repeating letters, so a lost or repeated chunk would generally shift the
    // pattern and show.
    QByteArray Big(200 * 1024 + 7, 'x');
    for (int i = 0; i < Big.size(); ++i)
        Big[i] = char('a' + i % 26);
    QBuffer Buffer(&Big);
    ASSERT_TRUE(Buffer.open(QIODevice::ReadOnly));
    EXPECT_EQ(ReadAtMost(Buffer, 0), QByteArray());
    EXPECT_EQ(ReadAtMost(Buffer, 5), Big.left(5));
    // The limit is far above what is left, so the read returns the rest from position 5; the
    // following read, at the end, returns nothing.
    EXPECT_EQ(ReadAtMost(Buffer, qint64(1) << 30), Big.mid(5));
    EXPECT_EQ(ReadAtMost(Buffer, 10), QByteArray());
    Buffer.seek(0);
    EXPECT_EQ(ReadAtMost(Buffer, 150 * 1024), Big.left(150 * 1024));

    QProcess Cat;
    Cat.start(Q("cat"), {});
    ASSERT_TRUE(Cat.waitForStarted());
    Cat.write(Big);
    // cat ends only when its input is closed; without this the wait below would time out.
    Cat.closeWriteChannel();
    ASSERT_TRUE(Cat.waitForFinished());
    // A process can't be rewound or asked for its size, and the limit of 102401 is no multiple of
    // 1024, so the last chunk has to be cut.
    EXPECT_EQ(ReadAtMost(Cat, 100 * 1024 + 1), Big.left(100 * 1024 + 1));
}

} // namespace
