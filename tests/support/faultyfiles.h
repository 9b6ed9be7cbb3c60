// The real disk, with every call counted: one chosen call (counted from 1)
// fails with EIO, or the process is killed (SIGKILL) just before it, as a
// crash would stop a save. Installed for its lifetime.
#pragma once

#include "tests/support/installedfilesystem.h"

#include <QtCore/QHash>
#include <QtCore/QStringList>

#include <cerrno>
#include <csignal>
#include <unistd.h>

class TFaultyFiles final : public TInstalledFileSystem
{
public:
    enum class Fault { Fail, Kill };

    explicit TFaultyFiles(int At = 0, Fault How = Fault::Fail) : FAt(At), FHow(How) {}

    int Calls = 0;
    // "write case_&TMP.krxd", ... (file names without their folder)
    QStringList Done;
    // Links fail as between two file systems (EXDEV), as to a backups
    // folder on another disk.
    bool CrossDevice = false;
    // The bytes of every Write, by full name.
    QHash<QString, QByteArray> Written;

    bool Write(const QString& Name, const QByteArray& Bytes) override
    {
        if (!Step(u"write", Name))
            return false;
        Written[Name] = Bytes;
        return FileSystem::Write(Name, Bytes);
    }
    // A library's own writing: it runs first, so a failure here leaves what
    // a library that gave up half-way leaves, a file under the temporary
    // name.
    bool WriteWith(const QString& Name, const kr::TFileWriter& Writer) override
    {
        const bool Wrote = Writer(Name);
        return Step(u"write", Name) && Wrote;
    }
    // Counted but not made: a killed process loses nothing it wrote, and the
    // tests need not wait for the disk.
    bool Fsync(const QString& Name) override { return Step(u"fsync", Name); }
    bool Rename(const QString& From, const QString& To) override
    {
        return Step(u"rename", From + u' ' + To.section(u'/', -1)) && FileSystem::Rename(From, To);
    }
    bool Link(const QString& From, const QString& To) override
    {
        if (!Step(u"link", From + u' ' + To.section(u'/', -1)))
            return false;
        if (CrossDevice) {
            errno = EXDEV;
            return false;
        }
        return FileSystem::Link(From, To);
    }
    bool Remove(const QString& Name) override { return Step(u"remove", Name) && FileSystem::Remove(Name); }

private:
    bool Step(QStringView What, const QString& Name)
    {
        ++Calls;
        if (Calls == FAt && FHow == Fault::Kill)
            ::kill(::getpid(), SIGKILL);
        Done << What.toString() + u' ' + Name.section(u'/', -1);
        if (Calls == FAt) {
            errno = EIO;
            return false;
        }
        return true;
    }

    int FAt;
    Fault FHow;
};
