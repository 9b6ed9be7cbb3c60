// The case file: its bills list holding the one bill, its letter notes, the
// receiving solicitors' firm, its own options, what is known of it on disk
// and its time recording.
#pragma once

#include "core/framework/krlist.h"
#include "core/model/krdate.h"
#include "core/model/recordeditem.h"

#include <memory>

class TBill;
class TDiskFileProperties;
class TFileOptions;
class TKRNotes;
class TSolicitorFirm;
class TTimeRecording;

class TFile : public TkrListItem, public TDateOwner
{
public:
    // A new empty case file with one new bill.
    explicit TFile(TGridObject* aParent = nullptr);
    ~TFile() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TkrDataList* Bills() const { return FBills.get(); }
    TKRNotes* LetterNotes() const { return FLetterNotes.get(); }
    // The file's one solicitor firm, owned.
    TSolicitorFirm* Solicitor() const { return FSolicitor.get(); }
    // Frees the firm and puts a new empty one in its place.
    void ClearSolicitor();
    // The last date entered anywhere in the file: the last source of a
    // missing month or year.
    TkrDate* LastDate() override { return FLastDate.get(); }
    // Saved with the file.
    TFileOptions* FileOptions() const { return FFileOptions.get(); }
    TTimeRecording* TimeRecording() const { return FTimeRecording.get(); }
    // Filled from the header and the name when the file is read or written.
    TDiskFileProperties* DiskFileProperties() const { return FDiskFileProperties.get(); }

private:
    std::unique_ptr<TkrDataList> FBills;
    std::unique_ptr<TKRNotes> FLetterNotes;
    std::unique_ptr<TSolicitorFirm> FSolicitor;
    std::unique_ptr<TkrDate> FLastDate;
    std::unique_ptr<TTimeRecording> FTimeRecording;
    std::unique_ptr<TDiskFileProperties> FDiskFileProperties;
    std::unique_ptr<TFileOptions> FFileOptions;
};

// Makes every data class of the model known (the application calls it once
// at start-up, tests before they build objects).
void RegisterCaseFileClasses();
