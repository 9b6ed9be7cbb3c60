// The case file: its bills list holding the one bill, its letter notes, the
// receiving solicitors' firm, its own options, what is known of it on disk,
// its scratch pad, its time recording, the last date entered, and whether
// it was redacted with the find-and-substitute pairs used.
//
// The document reads and writes the case file (an uncompressed header and a
// raw Deflate body, fileformat.cpp), guards it on disk against other copies
// of the program with a lock (fileload.cpp), hands out document tags and
// keeps the redaction pairs.
#pragma once

#include "core/casefile/filedisk.h"
#include "core/framework/krlist.h"
#include "core/model/krdate.h"
#include "core/model/recordeditem.h"

#include <QtCore/QStringList>

#include <cstdint>
#include <memory>

class TBill;
class TCalculation;
class TDiskFileProperties;
namespace kr {
class ByteStream;
}
class TFileOptions;
class TKRNotes;
class TSolicitorFirm;
class TTimeRecording;
struct FileObj;

class TFile : public TkrListItem, public TDateOwner
{
public:
    // A new empty case file with one new bill.
    explicit TFile(TGridObject* aParent = nullptr);
    ~TFile() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The last document tag handed out (0: none yet).
    int32_t DocsTag() const { return FDocsTag; }
    TkrDataList* Bills() const { return FBills.get(); }
    TKRNotes* LetterNotes() const { return FLetterNotes.get(); }
    // Saved with the file.
    TFileOptions* FileOptions() const { return FFileOptions.get(); }
    // The file's one solicitor firm, owned.
    TSolicitorFirm* Solicitor() const { return FSolicitor.get(); }
    // Frees the firm and puts a new empty one in its place.
    void ClearSolicitor();
    // Filled from the header and the name when the file is read or written.
    TDiskFileProperties* DiskFileProperties() const { return FDiskFileProperties.get(); }
    const QString& ScratchPad() const { return FScratchPad; }
    TTimeRecording* TimeRecording() const { return FTimeRecording.get(); }
    // The last date entered anywhere in the file: the last source of a
    // missing month or year.
    TkrDate* LastDate() override { return FLastDate.get(); }
    bool Redacted() const { return FRedacted; }
    // Find text and substitute, alternating.
    const QStringList& RedactPresets() const { return FRedactPresets; }

    // Empties the file before another is read into it: no name, no tags,
    // notes, options, scratch pad, disk properties, last date or redaction;
    // a new firm and one new bill; object ids counted from 1000 again.
    void Clear();

    // Names
    // The full file name (kept in the disk-file properties).
    const QString& Filename() const;
    void SetFilename(const QString& Value);
    // The file name written for RTF: escaped as plain text.
    QString RTFFileName() const;

    // Document tags
    // "(12)", or empty while no tag has been handed out.
    QString DocsTagStr() const;
    bool HasDocsTags() const { return FDocsTag > 0; }
    // Counts the tag up and gives it in the local settings' phrase and
    // numbering; at the largest tag it says so and raises, unchanged.
    QString NextDocsTag();

    // Redaction
    void SetRedacted(bool Value);
    // Trimmed; an existing find text equal but for case is replaced. With
    // Refresh an open redaction window reloads its table.
    void AddRedactStringPair(const QString& FindText, const QString& Substitute, bool Refresh = false);
    void ClearRedactStrings();
    void LoadRedactStrings(QStringList& List) const { List = FRedactPresets; }
    // The pairs as a list, alternating (the undo of "Redact List").
    void SetRedactPresets(const QStringList& List);
    void SetScratchPad(const QString& Value);

    // Reading and writing (the format is in fileformat.cpp)
    // Reads the file named by Filename into this document. Verify: the
    // check after a save (no messages of the open, no lock).
    // DontWarnBudgetMode: an import load, which asks nothing about the
    // budgeting edition and takes no lock. On failure the program-wide state
    // a load changes (the enhancement table, the id counter) is as before;
    // the document itself holds whatever was read and should be discarded.
    bool LoadFile(bool Verify, bool DontWarnBudgetMode);
    // The same from a case file's bytes already in memory (no lock).
    bool LoadFromBytes(const QByteArray& Bytes, bool Verify, bool DontWarnBudgetMode);
    // Writes the whole case file to FileName (empty: Filename) through a
    // temporary file beside it that is flushed, verified when the settings
    // ask, and only then renamed over the target; on failure the file on
    // disk is untouched and the result false. Version -1 means the current
    // data version. Template: no lock afterwards. The disk is kr::Files().
    bool SaveFile(const QString& Description, int Version, const QString& FileName, bool Template);
    // The XML form beside the case file (never read back).
    void SaveFileAsXML();
    // The XML form's bytes.
    QByteArray XMLFileBytes(const QString& Description);

    // The stored forms
    void WriteFileHeader(kr::ByteStream& Stream, const QString& Description, const QString& FName, int Version);
    // Reads and checks the header, recording it in the disk-file
    // properties; false (after its message) when the file cannot be read.
    bool ReadFileHeader(kr::ByteStream& Stream, const QString& FileName);
    void SaveCompactFileFormat(kr::ByteStream& Stream, int Version, const QString& Description);
    void LoadCompactFileFormat(kr::ByteStream& Stream, int Version);
    // Whether an inflated body starts with the magic; the position stays.
    static bool IsCompactFileFormat(kr::ByteStream& Stream, int Version);
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;
    void XMLTransferRedactPresets(bool ToXML, TXmlNode Node);

    // The lock: the file held against other copies of the program. Taken
    // only when the settings ask and the file exists; released when the
    // document is destroyed.
    bool LockFile();
    bool UnlockFile();
    bool Locked() const { return FLockHandle >= 0; }

    // The file as this document last read or wrote it (empty: neither), and
    // whether Name is that file and someone has written another in its place
    // since: what a save would replace unseen.
    const kr::CaseFileStamp& DiskStamp() const { return FDiskStamp; }
    void SetDiskStamp(const kr::CaseFileStamp& Value) { FDiskStamp = Value; }
    bool FileChangedOnDisk(const QString& Name) const;

    // Takes the file-wide records of a version-2 file (document tag,
    // description, recorded time, solicitors) and each of its bills with
    // its case details, each into a new bill; messages go to the lists.
    void ConvertKR2File(FileObj& KR2File, QStringList& Errors, QStringList& Warnings);
    // Reads a version-2 file from Stream (just after its header, whose
    // version the disk-file properties hold) and converts it into this
    // document (kr2import.cpp). False, after its one message, when the file
    // cannot be read or its parties do not match; an error raised by the
    // conversion passes on to the caller.
    bool ImportKR2File(kr::ByteStream& Stream);

    // The document as the root of the case walk (filerows.cpp)
    void Assign(const TGridItem* Source) override;
    // Inside one batch update: the file's notes, the solicitor firm, the bills.
    void ScanStr() override;
    // Each bill in turn, the options naming the bill.
    void FindReplace(const QString& Find, const QString& Replace, TFindReplaceOptions& Options) override;
    // The bills list by its name (ignoring case), else the first list of that
    // name a bill finds; null when none.
    TkrDataList* FindList(const QString& ListName) const;
    // A fresh tree: the document's node, the bills under it.
    void Explore(TExploreTree& TV, TExploreTree::Node AParent) override;
    void ExploreDetails(TKRExplorationList& MyList) override;
    bool GetChildDrawAttention() const override;
    void ItemAdded() override;

    // Calculation
    // Hands the calculation to each bill.
    void QuickCalculate(TCalculation& Calc, bool FullRecalc) const;

private:
    bool LoadFileBytes(const QByteArray* Bytes, bool Verify, bool DontWarnBudgetMode);

    int32_t FDocsTag = 0;
    std::unique_ptr<TKRNotes> FLetterNotes;
    std::unique_ptr<TkrDataList> FBills;
    std::unique_ptr<TFileOptions> FFileOptions;
    std::unique_ptr<TSolicitorFirm> FSolicitor;
    std::unique_ptr<TDiskFileProperties> FDiskFileProperties;
    QString FScratchPad;
    std::unique_ptr<TTimeRecording> FTimeRecording;
    std::unique_ptr<TkrDate> FLastDate;
    bool FRedacted = false;
    QStringList FRedactPresets;
    // The open descriptor holding the lock, or -1.
    int FLockHandle = -1;
    // Refreshed by a check that finds the file only touched.
    mutable kr::CaseFileStamp FDiskStamp;
};

namespace kr {

// Loads FileName into a new document: the document on success, else null,
// with the enhancement table and the id counter as they were (the open
// document is never touched; the caller replaces it only on success).
std::unique_ptr<TFile> LoadCaseFileDocument(const QString& FileName, bool Verify, bool DontWarnBudgetMode);

// The file steps of the hub's save: the case file is written beside the
// target, flushed and verified (SaveFile); the backups rotate (the oldest
// only moved aside, each one number up, the old file becoming backup 01
// under a second name, every step written down first and the folder
// flushed after each); the new file is renamed over the target and locked;
// then the oldest backup goes and the journal hears of every backup renamed
// or deleted and of the file saved. On failure at any step the target and
// every backup are as they were and the result is false.
//
// The file at the target is looked at again under a lock that every copy's
// save takes (on the target's folder), right before the backups rotate: a
// file another copy wrote there since this document last read or wrote it
// is not replaced (nor one another copy holds locked), and a read-only file
// only when the user says so. The new file takes the old one's permissions
// and group; a save through a symbolic link writes the file the link names.
struct TSaveCheck
{
    // The file the user agreed to replace, stamped when they answered;
    // empty: the document's own file as it last read or wrote it.
    kr::CaseFileStamp Replacing;
    // Set when the save touched nothing because the file at the target had
    // been changed since: the caller asks the user again. Without a check
    // given, the save says so itself.
    bool ChangedOnDisk = false;
    // A save nobody asked for (autosave): a question the save would ask
    // (a backup that cannot be kept, a folder that cannot be locked) is not
    // asked; the save says why it stopped and touches nothing.
    bool Unattended = false;
    // Set when the save stopped because no backup could be kept: the folder
    // that would not take it (the backups folder, or the file's own when it
    // takes no new file), where no copy of the work can be kept either.
    QString BackupsNotKept;
};
bool DoSaveCaseFile(TFile& File, const QString& Description, const QString& FileName, bool Template,
                    TSaveCheck* Check = nullptr);
// Undoes what a save of Target stopped half-way (a killed process, a power
// cut, an undo that failed) left of its backup rotation, or finishes it when
// the new file was already in place. Every save runs it first; false when
// it cannot be done (the save then touches nothing).
bool RecoverInterruptedSave(const QString& Target);
// Puts Bytes (an earlier copy of the case) in place of the case file Target
// under the lock every copy's save takes: through a symbolic link, into the
// file it names; into the file itself when it has other names (hard links),
// which then see the copy too; else by a durable replace. False, with the
// file as it was or (a copy into the file that stopped) finished by its
// next open, when it could not be done.
bool RevertCaseFile(const QString& Target, const QByteArray& Bytes);
// The name of backup Number of the file (1 the newest): the backups folder
// (or the file's own), the name body, the edition's backup extension and
// the number in two digits. In a backups folder other than the file's own,
// the body is followed by BackupFolderTag of the file's folder, so that two
// files of one name in two folders keep two series. Empty when no backups
// are kept or the file is a version-2 file.
QString BackupFileName(const TFile& File, int Number);
// The same for a case file of that full name, open or not.
QString BackupFileName(const QString& FullName, int Number);
// " (cases 1a2b3c4d)": the folder's name and the first eight hexadecimal
// digits of a digest of its whole path; the name is cut, or left out, to
// keep the tag within Bytes bytes of UTF-8 (a backup's name must fit the
// file system's).
QString BackupFolderTag(const QString& Folder, qsizetype Bytes = 255);
// The name without the folder's tag, as the backups were named before it:
// found and offered as earlier copies of the file, but never moved or
// deleted by its saves, since another file of that name may own them.
QString LegacyBackupFileName(const TFile& File, int Number);

} // namespace kr

// Makes the classes of the case-file model itself known. A case file also
// holds objects of libraries above the model (a procedural step's events,
// the export documents of the case details), which the model makes by name:
// RegisterDataClasses (app/dataclasses.h) registers those too, and is what
// the program and every tool that reads or writes whole case files call.
void RegisterCaseFileClasses();
