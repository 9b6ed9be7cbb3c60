// The file-system calls that replace a file on disk, one call per step, so
// that a save can be followed step by step and a test can make any step
// fail (or stop the process before it). Everything the program replaces
// goes through DurableReplace or the case file's own steps built on the
// same calls: the new file is written beside the old one under a temporary
// name, flushed to the disk, and only then renamed over it; the folder is
// flushed after every rename, link and unlink, so the change survives a
// power cut.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <functional>

namespace kr {

// Takes the next piece of a file's bytes; false stops the writing.
using TByteSink = std::function<bool(const char* Data, qsizetype Size)>;
// Hands a file's bytes to the sink in order; false when they could not all
// be made or taken.
using TByteProducer = std::function<bool(const TByteSink& Sink)>;
// Makes the whole file at the path it is given, as a library that opens and
// writes its file itself does; false (or an exception) when it could not.
using TFileWriter = std::function<bool(const QString& Name)>;

class FileSystem
{
public:
    virtual ~FileSystem();

    // Creates or truncates Name and writes Bytes (not yet flushed).
    virtual bool Write(const QString& Name, const QByteArray& Bytes);
    // The same with the bytes handed over piece by piece by Produce, so a
    // large file need not be held whole. Here they are gathered and passed
    // to Write, so a file system that watches Write sees every file; the
    // real disk writes each piece as it comes.
    virtual bool WriteStream(const QString& Name, const TByteProducer& Produce);
    // Lets Writer make Name (not yet flushed). Here it simply runs; a file
    // system that watches the steps sees the writing as one step.
    virtual bool WriteWith(const QString& Name, const TFileWriter& Writer);
    // Flushes a file, or a folder's entries, to the disk.
    virtual bool Fsync(const QString& Name);
    // Renames From over To in one step (To, if it exists, is replaced).
    virtual bool Rename(const QString& From, const QString& To);
    // To becomes a second name of From; fails when To exists or the two
    // cannot share the file (another file system).
    virtual bool Link(const QString& From, const QString& To);
    // Removes the name; true also when there was nothing to remove (a name
    // too long for the file system names nothing).
    virtual bool Remove(const QString& Name);
    // Waits for and takes an exclusive advisory lock (flock) on Name, a file
    // or a folder, which every copy of the program takes around the same
    // steps; the handle to give to Unlock, or -1 when Name cannot be opened.
    virtual int Lock(const QString& Name);
    virtual void Unlock(int Handle);
    // Whether this process may write Name (its effective user and groups,
    // as the system decides, not the mode bits); for a name not there,
    // whether its folder takes a new file. False sets errno.
    virtual bool MayWrite(const QString& Name);

    // The real disk.
    static FileSystem& Real();
};

// The installed file system (the real disk unless a test installs another).
FileSystem& Files();
// Installs Files (not owned; it must outlive its use; nullptr: the real
// disk) and returns the one it replaces.
FileSystem* InstallFileSystem(FileSystem* Files);

// The folder that holds Name.
QString FolderOf(const QString& Name);
// Name with Marker put before its extension: "case.krxd" -> "case_&TMP.krxd".
QString MarkedFileName(const QString& Name, QStringView Marker);

// Gives To the permissions and the group of From, so that a file written
// again stays as private, or as shared, as its user made it. False when
// From cannot be examined or To not changed; a group that this user may not
// give is left as it is.
bool KeepFileMode(const QString& From, const QString& To);

// Writes Bytes under TempName (default: MarkedFileName(Target, u"_&TMP")),
// flushes it, lets Check look at it (false: give up), renames it over
// Target and flushes the folder. On any failure Target is as it was and
// the temporary file is gone.
bool DurableReplace(const QString& Target, const QByteArray& Bytes,
                    const std::function<bool(const QString& TempName)>& Check = {},
                    const QString& TempName = QString());
// The same steps with the bytes written piece by piece as Produce makes them.
bool DurableReplaceStream(const QString& Target, const TByteProducer& Produce,
                          const std::function<bool(const QString& TempName)>& Check = {});
// The same steps for a file that a library writes itself: Writer makes the
// temporary file (MarkedFileName(Target, u"_&TMP")) at the path it is
// given; the new file gets the permissions of the one it replaces. When
// Writer throws, the temporary file is removed and the exception goes on
// to the caller, Target untouched.
bool DurableReplaceFile(const QString& Target, const TFileWriter& Writer);

// Whether the file Target holds exactly Bytes (false when it cannot be read).
bool HoldsBytes(const QString& Target, const QByteArray& Bytes);
// DurableReplace, unless Target already holds Bytes: then nothing is
// written, nothing flushed, and the result is true. For files written again
// whole whether or not anything in them changed (settings saved at every
// start or close), so an unchanged file costs a read, not two flushes.
bool ReplaceIfChanged(const QString& Target, const QByteArray& Bytes);
// For a settings file saved at every close: as ReplaceIfChanged, except
// that an unchanged file still tries its folder (the temporary file is made
// and removed again, never flushed nor renamed), so a folder that no longer
// takes a file is still reported at the save, as a full write would be.
bool ReplaceSettingsFile(const QString& Target, const QByteArray& Bytes);

} // namespace kr
