// One running copy per edition, "/multi" asking for a second, and the lock
// of a killed copy taken over, whatever its record says.

#include "app/singleinstance.h"
#include "tests/support/scriptedprompt.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QLockFile>
#include <QtCore/QSysInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString Refusal = QStringLiteral("Karvell is already running. Only one instance of the program is allowed.");
const QString Question =
    QStringLiteral("Karvell is already running. Do you want to open a second instance of the program?");

} // namespace

TEST(SingleInstance, ASecondCopyIsRefusedOrAsked)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    TScriptedPrompt Prompts;
    TSingleInstance First(QStringLiteral("Karvell Pellord"), Dir.path());
    EXPECT_TRUE(MayStartInstance(First, {QStringLiteral("case.krxd")}));
    EXPECT_TRUE(Prompts.Messages.isEmpty());

    TSingleInstance Second(QStringLiteral("Karvell Pellord"), Dir.path());
    EXPECT_FALSE(MayStartInstance(Second, {}));
    EXPECT_EQ(Prompts.Messages, QStringList{Refusal});

    Prompts.Script({TPromptAnswer::No, TPromptAnswer::Yes});
    EXPECT_FALSE(MayStartInstance(Second, {QStringLiteral("/MULTI")}));
    EXPECT_TRUE(MayStartInstance(Second, {QStringLiteral("/multi")}));
    EXPECT_EQ(Prompts.Questions, (QStringList{Question, Question}));

    // The lock is named after the title: the other edition runs beside it.
    TSingleInstance Budgeting(QStringLiteral("Karvell Brevane"), Dir.path());
    EXPECT_TRUE(MayStartInstance(Budgeting, {}));
    EXPECT_EQ(Prompts.Messages.size(), 1);
}

TEST(SingleInstance, TheLockOfAKilledCopyDoesNotBlock)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    TSingleInstance Instance(QStringLiteral("Karvell Pellord"), Dir.path());
    const pid_t Child = fork();
    ASSERT_GE(Child, 0);
    if (Child == 0) {
        // Takes the lock and ends without releasing it, as a killed copy does.
        QLockFile Lock(Instance.LockPath());
        _exit(Lock.tryLock(0) ? 0 : 1);
    }
    int Status = 0;
    ASSERT_EQ(waitpid(Child, &Status, 0), Child);
    ASSERT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0);
    ASSERT_TRUE(QFile::exists(Instance.LockPath()));
    TScriptedPrompt Prompts;
    EXPECT_TRUE(MayStartInstance(Instance, {}));
    EXPECT_TRUE(Prompts.Messages.isEmpty());
}

// A lock whose record cannot tell that its copy has ended (cut short when
// the copy was killed while writing it, or naming the machine by another
// name) is taken over once no process holds it; its record never lets a
// start take a lock that a running copy holds.
TEST(SingleInstance, OnlyALockThatARunningCopyHoldsBlocks)
{
    const QByteArray Here = QSysInfo::machineHostName().toUtf8();
    const QByteArray Me = QByteArray::number(QCoreApplication::applicationPid());
    const QByteArray MyName = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
    const struct
    {
        const char* What;
        QByteArray Record;
    } Cases[] = {
        {"empty", QByteArray()},
        {"cut short", QByteArray("12")},
        {"not a record", QByteArray("karvell\n\n\n")},
        {"another machine", QByteArray("999999\nkarvell\nsome-other-machine\n")},
        // Qt takes this for a living copy: the process and its name match.
        {"a living process", Me + '\n' + MyName + '\n' + Here + '\n'},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.What);
        QTemporaryDir Dir;
        ASSERT_TRUE(Dir.isValid());
        TSingleInstance Instance(QStringLiteral("Karvell Pellord"), Dir.path());
        QFile Left(Instance.LockPath());
        ASSERT_TRUE(Left.open(QIODevice::WriteOnly));
        Left.write(Case.Record);
        Left.close();
        TScriptedPrompt Prompts;
        EXPECT_TRUE(MayStartInstance(Instance, {}));
        EXPECT_TRUE(Prompts.Messages.isEmpty());
    }

    // A running copy whose record is spoilt still holds its lock.
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    TSingleInstance Instance(QStringLiteral("Karvell Pellord"), Dir.path());
    int Ready[2];
    int Release[2];
    ASSERT_EQ(pipe(Ready), 0);
    ASSERT_EQ(pipe(Release), 0);
    const pid_t Child = fork();
    ASSERT_GE(Child, 0);
    if (Child == 0) {
        close(Ready[0]);
        close(Release[1]);
        QLockFile Lock(Instance.LockPath());
        const bool Locked = Lock.tryLock(0);
        QFile Spoilt(Instance.LockPath());
        const bool Written = Spoilt.open(QIODevice::WriteOnly | QIODevice::Truncate) && Spoilt.write("x") == 1;
        Spoilt.close();
        const char Byte = Locked && Written ? 1 : 0;
        (void)!write(Ready[1], &Byte, 1);
        char Ignored = 0;
        (void)!read(Release[0], &Ignored, 1);
        _exit(0);
    }
    close(Ready[1]);
    close(Release[0]);
    char Byte = 0;
    ASSERT_EQ(read(Ready[0], &Byte, 1), 1);
    ASSERT_EQ(Byte, 1);
    {
        TScriptedPrompt Prompts;
        EXPECT_FALSE(MayStartInstance(Instance, {}));
        EXPECT_EQ(Prompts.Messages, QStringList{Refusal});
    }
    close(Release[1]);
    int Status = 0;
    ASSERT_EQ(waitpid(Child, &Status, 0), Child);
    close(Ready[0]);
    TScriptedPrompt Prompts;
    EXPECT_TRUE(MayStartInstance(Instance, {}));
    EXPECT_TRUE(Prompts.Messages.isEmpty());
}
