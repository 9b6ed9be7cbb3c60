#include "app/singleinstance.h"

#include "core/framework/prompt.h"

#include <QtCore/QDir>
#include <QtCore/QLockFile>
#include <QtCore/QStandardPaths>

TSingleInstance::TSingleInstance(const QString& Title, const QString& Folder)
{
    QString Where = Folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) : Folder;
    if (Where.isEmpty())
        Where = QDir::tempPath();
    FLockPath = QDir(Where).filePath(Title + QStringLiteral(".lock"));
    FLock = std::make_unique<QLockFile>(FLockPath);
    // Only a lock whose process has ended is stale, however old a live one is.
    FLock->setStaleLockTime(0);
}

TSingleInstance::~TSingleInstance() = default;

bool TSingleInstance::TryLock()
{
    if (!FLocked)
        FLocked = FLock->tryLock(100);
    return FLocked;
}

bool MultiInstanceRequested(const QStringList& Arguments)
{
    for (const QString& Argument : Arguments)
        if (Argument.toLower() == QLatin1String("/multi"))
            return true;
    return false;
}

bool MayStartInstance(TSingleInstance& Instance, const QStringList& Arguments)
{
    if (Instance.TryLock())
        return true;
    if (!MultiInstanceRequested(Arguments)) {
        Prompt().ShowMessage(
            QStringLiteral("Karvell is already running. Only one instance of the program is allowed."),
            TPromptKind::Error);
        return false;
    }
    return Prompt().Ask(QStringLiteral("Karvell is already running. Do you want to open a second instance of the "
                                       "program?"),
                        TPromptKind::Confirmation, {TPromptAnswer::Yes, TPromptAnswer::No},
                        TPromptAnswer::No) == TPromptAnswer::Yes;
}
