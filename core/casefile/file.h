// The case file: its bills list holding the one bill, its letter notes, the
// receiving solicitors' firm, its own options, what is known of it on disk,
// its scratch pad, its time recording, the last date entered, and whether
// it was redacted with the find-and-substitute pairs used.
#pragma once

#include "core/framework/krlist.h"
#include "core/model/krdate.h"
#include "core/model/recordeditem.h"

#include <QtCore/QStringList>

#include <cstdint>
#include <memory>

class TBill;
class TDiskFileProperties;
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

    // Takes the file-wide records of a version-2 file (document tag,
    // description, recorded time, solicitors) and the case details of each
    // of its bills, each into a new bill; messages go to Warnings.
    void ConvertKR2File(const FileObj& KR2File, QStringList& Errors, QStringList& Warnings);

private:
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
};

// Makes every data class of the model known (the application calls it once
// at start-up, tests before they build objects).
void RegisterCaseFileClasses();
