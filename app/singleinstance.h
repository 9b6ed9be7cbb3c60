// One running copy of the program per edition: a lock file named after the
// application title in the user's runtime folder. A second copy is refused,
// or with "/multi" asks whether to go on. The lock of a copy that was killed
// is stale (its process is gone, or no process holds the file any longer)
// and is taken over.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

class QLockFile;

class TSingleInstance
{
public:
    // Folder empty: the runtime folder of the session.
    explicit TSingleInstance(const QString& Title, const QString& Folder = QString());
    ~TSingleInstance();
    TSingleInstance(const TSingleInstance&) = delete;
    TSingleInstance& operator=(const TSingleInstance&) = delete;

    // Takes the lock, waiting at most 100 ms; true when this copy holds it.
    bool TryLock();
    bool Locked() const { return FLocked; }
    const QString& LockPath() const { return FLockPath; }

private:
    QString FLockPath;
    std::unique_ptr<QLockFile> FLock;
    bool FLocked = false;
};

// One argument is "/multi" (any case).
bool MultiInstanceRequested(const QStringList& Arguments);

// Whether this copy may start: it holds the lock, or another copy runs, the
// arguments hold "/multi" and the user answers Yes. A refusal is shown
// through the prompt service.
bool MayStartInstance(TSingleInstance& Instance, const QStringList& Arguments);
