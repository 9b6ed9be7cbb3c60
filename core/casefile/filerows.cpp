// The case file document as the root of the case walk: copying it whole,
// the search walk and find/replace over the firm and the bills, lists by
// name, the object explorer's nodes and details, draw attention and ids.

#include "core/casefile/file.h"

#include "core/bill/bill.h"
#include "core/casefile/diskfile.h"
#include "core/casefile/fileoptions.h"
#include "core/casefile/timerecording.h"
#include "core/framework/scan.h"
#include "core/framework/ui.h"
#include "core/model/krdate.h"
#include "core/model/linkedlist.h"
#include "core/model/notes.h"
#include "core/model/solicitor.h"

namespace {

// The hub's batch update, closed also when the walk fails.
struct FileRowsBatch
{
    FileRowsBatch() { LinkedUI->BeginUpdate(); }
    ~FileRowsBatch() { LinkedUI->EndUpdate(); }
    FileRowsBatch(const FileRowsBatch&) = delete;
    FileRowsBatch& operator=(const FileRowsBatch&) = delete;
};

} // namespace

// Copies contents into the objects this file already owns, so pointers to them stay good. The lock
// handle and disk stamp are not copied here: with the handle in two documents, either one's
// UnlockFile would release the other's lock.
void TFile::Assign(const TGridItem* Source)
{
    TkrListItem::Assign(Source);
    const auto* From = dynamic_cast<const TFile*>(Source);
    if (!From)
        return;
    FDocsTag = From->FDocsTag;
    FLetterNotes->Assign(From->FLetterNotes.get(), alCopy);
    FBills->Assign(From->FBills.get(), alCopy);
    FFileOptions->Assign(From->FFileOptions.get());
    FSolicitor->Assign(From->FSolicitor.get());
    FDiskFileProperties->Assign(From->FDiskFileProperties.get());
    FScratchPad = From->FScratchPad;
    FTimeRecording->Assign(From->FTimeRecording.get());
    FLastDate->Assign(From->FLastDate.get());
    FRedacted = From->FRedacted;
    FRedactPresets = From->FRedactPresets;
}

void TFile::ScanStr()
{
    // Declared first, so it is destroyed last and the update closes after the whole walk, even
    // when an exception ends it.
    FileRowsBatch Batch;
    TkrListItem::ScanStr();
    // A refused scan skips only the solicitor; the bills are walked either way. EndScan runs only
    // for a scan that started, and before the bills begin.
    if (UI->StartScan(ssSolicitor)) {
        struct End
        {
            ~End() { UI->EndScan(); }
        } Ender;
        FSolicitor->ScanStr();
    }
    FBills->ScanStr();
}

void TFile::FindReplace(const QString& Find, const QString& Replace, TFindReplaceOptions& Options)
{
    if (Options.Aborting)
        return;
    Options.Location = 0;
    TkrListItem::FindReplace(Find, Replace, Options);
    // Aborting is tested again before each bill, so a stop raised in the base's part or in one
    // bill leaves the later ones untouched. Stopping in the second of three bills means the third
    // is never searched.
    for (int i = 0; i < FBills->Count() && !Options.Aborting; ++i)
        if (auto* Bill = dynamic_cast<TBill*>(FBills->GetItem(i))) {
            // Set before the call, so the index is already right while that bill is searched.
            Options.CurrBill = i;
            Bill->FindReplace(Find, Replace, Options);
        }
}

TkrDataList* TFile::FindList(const QString& ListName) const
{
    // The file's own bill list wins over a list of the same name inside a bill; after that the
    // first bill with a match wins.
    if (FBills->ListName().compare(ListName, Qt::CaseInsensitive) == 0)
        return FBills.get();
    for (int i = 0; i < FBills->Count(); ++i)
        if (const auto* Bill = dynamic_cast<const TBill*>(FBills->GetItem(i)))
            if (TkrDataList* Found = Bill->FindList(ListName))
                return Found;
    return nullptr;
}

void TFile::Explore(TExploreTree& TV, TExploreTree::Node AParent)
{
    TV.Clear();
    TkrListItem::Explore(TV, AParent);
    // Bills hang under this file's RootNode(), not under AParent, so the base's Explore comes
    // first.
    for (int i = 0; i < FBills->Count(); ++i)
        if (auto* Bill = dynamic_cast<TBill*>(FBills->GetItem(i)))
            Bill->Explore(TV, RootNode());
}

void TFile::ExploreDetails(TKRExplorationList& MyList)
{
    TkrListItem::ExploreDetails(MyList);
    MyList.push_back({false, QString::number(FDocsTag), QStringLiteral("Documents Tag")});
}

bool TFile::GetChildDrawAttention() const
{
    // Stops at the first hit: the bills are asked only when the base finds nothing.
    if (TkrListItem::GetChildDrawAttention())
        return true;
    for (int i = 0; i < FBills->Count(); ++i)
        if (const auto* Bill = dynamic_cast<const TBill*>(FBills->GetItem(i)); Bill && Bill->ChildDrawAttention())
            return true;
    return false;
}

void TFile::ItemAdded()
{
    TkrListItem::ItemAdded();
    FBills->ItemAdded();
    FLetterNotes->ItemAdded();
    FFileOptions->ItemAdded();
    FSolicitor->ItemAdded();
    FTimeRecording->ItemAdded();
    FLastDate->ItemAdded();
}
