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
#include <QtCore/QHash>
#include <QtCore/QString>

#include <functional>
#include <mutex>

namespace kr {

// Takes the next piece of a file's bytes; false stops the writing.
using TByteSink = std::function<bool(const char* Data, qsizetype Size)>;
// Hands a file's bytes to the sink in order; false when they could not all
// be made or taken.
using TByteProducer = std::function<bool(const TByteSink& Sink)>;
// Makes the whole file at the path it is given, as a library that opens and
// writes its file itself does; false (or an exception) when it could not.
using TFileWriter = std::function<bool(const QString& Name)>;

// Whose permissions a file made afresh takes (FileSystem::Create).
struct NewFileMode
{
    // The mode and group of this file, when it is there; else those any new
    // file gets (0666 less the umask, the user's group).
    QString Like;
    // Readable and writable by the user alone, whatever Like is.
    bool Private = false;
    // Without Like: a file the new one is a copy of, whose readers it must
    // not widen. The new file loses the bits this one keeps from its group
    // or from others; in another group than this one's, its group and
    // others get only what this one gives both its group and others.
    QString NoWiderThan {};
};

class FileSystem
{
public:
    virtual ~FileSystem();

    // Makes Name afresh and empty: whatever was under that name goes first
    // (a part-copy left by a killed save, a link planted there), the new
    // file is created readable and writable by this user alone, and only
    // then, on its open descriptor and before any byte is in it, is given
    // the mode and group Mode asks for; the Write that fills it keeps them.
    // So its bytes are never readable by anyone its own mode keeps out. A
    // group that could not be given leaves the group the file is in
    // instead, and others, only what the old mode gave both its group and
    // others (0640 becomes 0600: that group was never meant to read it); a
    // mode that could not be given leaves the file as private as it was
    // made. FileModeNotKept tells either. False when it cannot be made.
    // The descriptor that made the file is kept for the Write or
    // WriteStream of that name: the bytes go into the file made, even
    // should the name be given to another file meanwhile (a folder others
    // may write). Remove or Rename of the name lets it go.
    virtual bool Create(const QString& Name, const NewFileMode& Mode);
    // Creates or truncates Name and writes Bytes (not yet flushed); a file
    // it creates is readable by this user alone, one Create made keeps
    // what Create gave it (and is written through Create's descriptor). A
    // link under Name is not followed.
    virtual bool Write(const QString& Name, const QByteArray& Bytes);
    // The same with the bytes handed over piece by piece by Produce, so a
    // large file need not be held whole. Here they are gathered and passed
    // to Write, so a file system that watches Write sees every file; the
    // real disk writes each piece as it comes.
    virtual bool WriteStream(const QString& Name, const TByteProducer& Produce);
    // Lets Writer make Name (not yet flushed). Here it simply runs; a file
    // system that watches the steps sees the writing as one step.
    virtual bool WriteWith(const QString& Name, const TFileWriter& Writer);
    // Writes the bytes of From into the file To itself (its inode: every
    // other name of it sees them), cuts it to their length and flushes it;
    // To keeps its owner, mode, group and links.
    virtual bool CopyInto(const QString& From, const QString& To);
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
    // Gives the file Name (through its open descriptor Fd when that is not
    // -1) the group Group; false (errno set) when this user may not.
    virtual bool GiveGroup(const QString& Name, int Fd, unsigned Group);

    // The real disk.
    static FileSystem& Real();

protected:
    // The descriptor Create kept for Name, handed over (-1: none).
    int TakeCreated(const QString& Name);
    // For writing Name from its start: the descriptor Create kept, emptied,
    // else Name opened (created readable by this user alone, truncated,
    // never through a link). -1 when it cannot be.
    int OpenForWrite(const QString& Name);

private:
    void KeepCreated(const QString& Name, int Fd);
    void DropCreated(const QString& Name);

    std::mutex FCreatedLock;
    QHash<QString, int> FCreated;
};

// The installed file system (the real disk unless a test installs another).
FileSystem& Files();
// Installs Files (not owned; it must outlive its use; nullptr: the real
// disk) and returns the one it replaces.
FileSystem* InstallFileSystem(FileSystem* Files);

// The folder that holds Name.
QString FolderOf(const QString& Name);
// Name with Marker put before its extension: "case.krxd" -> "case_&TMP.krxd".
// A file name that would then be longer than the file systems take (255
// bytes of UTF-8) gives up the end of its body for a digest of the whole
// name, so that two long names that differ only at their ends keep two
// marked names: any name that opens has a marked name that can be made.
QString MarkedFileName(const QString& Name, QStringView Marker);
// Text cut (at a character) to at most Bytes bytes of UTF-8.
QString FitUtf8Bytes(QString Text, qsizetype Bytes);

// Gives To the permissions and the group of From, so that a file written
// again stays as private, or as shared, as its user made it. False when
// From cannot be examined or either could not be given (a group that this
// user may not give is left as it is, and To's group and others then get
// only what From gave both); FileModeNotKept then says what was lost.
bool KeepFileMode(const QString& From, const QString& To);
// What of From's mode and group To lacks, for the user: empty when To has
// both (or either file cannot be examined); else a sentence naming Shown
// (the name the user knows To by), what it had and what it has now.
QString FileModeNotKept(const QString& From, const QString& To, const QString& Shown);

// Writes Bytes under TempName (default: MarkedFileName(Target, u"_&TMP")),
// made by Create with Mode (an empty Like: Target's own mode and group, a
// new file's where there is no Target), flushes it, lets Check look at it
// (false: give up), renames it over Target and flushes the folder. On any
// failure Target is as it was and the temporary file is gone. A new file
// that could not be given Target's mode or group is said (a warning,
// through the prompt service) once it is in place.
bool DurableReplace(const QString& Target, const QByteArray& Bytes,
                    const std::function<bool(const QString& TempName)>& Check = {},
                    const QString& TempName = QString(), const NewFileMode& Mode = {});
// The same steps with the bytes written piece by piece as Produce makes them.
bool DurableReplaceStream(const QString& Target, const TByteProducer& Produce,
                          const std::function<bool(const QString& TempName)>& Check = {},
                          const NewFileMode& Mode = {});
// The same steps for a file that a library writes itself: Writer makes the
// temporary file (MarkedFileName(Target, u"_&TMP")) at the path it is
// given (made by Create beforehand, so a writer that opens it again keeps
// its permissions); the new file gets the permissions of the one it
// replaces, and one it could not take is told (a warning). When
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
