// One running copy per edition, "/multi" asking for a second, and the lock
// of a killed copy taken over.

#include "app/singleinstance.h"
#include "tests/support/scriptedprompt.h"

#include <QtCore/QLockFile>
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
