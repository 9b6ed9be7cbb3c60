#include "core/casefile/file.h"

#include "core/bill/bill.h"
#include "core/casefile/diskfile.h"
#include "core/casefile/fileoptions.h"
#include "core/casefile/kr2records.h"
#include "core/casefile/timerecording.h"
#include "core/framework/karvell.h"
#include "core/framework/streaming.h"
#include "core/model/casedetails.h"
#include "core/model/notes.h"
#include "core/model/solicitor.h"

const TkrClassInfo& TFile::StaticClass()
{
    return kr::ClassInfoFor<TFile, TkrListItem>("TFile");
}
const TkrClassInfo& TFile::ClassType() const { return StaticClass(); }

TFile::TFile(TGridObject* aParent) : TkrListItem(aParent)
{
    // Made in this order (not that of the fields): objects take their ids
    // as they are made.
    FTimeRecording = std::make_unique<TTimeRecording>(this);
    FDiskFileProperties = std::make_unique<TDiskFileProperties>(this);
    FBills = std::make_unique<TkrDataList>(this, dtBills, true);
    FBills->SetDataType(&TBill::StaticClass());
    FBills->Append(std::make_unique<TBill>(nullptr));
    FLetterNotes = std::make_unique<TKRNotes>(this, dtNotes, QStringLiteral("Letter Notes"));
    FFileOptions = std::make_unique<TFileOptions>(this);
    FSolicitor = std::make_unique<TSolicitorFirm>(this);
    FLastDate = std::make_unique<TkrDate>(this, true);
    kr::Streaming().SetHighestKnownDataVersion(kr::CurrentDataVersion);
}

TFile::~TFile()
{
    FBills.reset();
    FLetterNotes.reset();
    FLastDate.reset();
    FFileOptions.reset();
    FDiskFileProperties.reset();
    FTimeRecording.reset();
    FSolicitor.reset();
}

void TFile::ClearSolicitor()
{
    FSolicitor = std::make_unique<TSolicitorFirm>(this);
}

void TFile::Clear()
{
    FDiskFileProperties->SetFileNameFull(QString());
    FDocsTag = 0;
    FLetterNotes->Clear();
    ClearSolicitor();
    FFileOptions->Clear();
    FScratchPad.clear();
    FDiskFileProperties->Clear();
    FBills->Clear();
    FBills->Append(std::make_unique<TBill>(nullptr));
    FLastDate->Clear();
    FRedacted = false;
    FRedactPresets.clear();
    Karvell->SetCurrentID(1000);
}

void TFile::ConvertKR2File(const FileObj& KR2File, QStringList& Errors, QStringList& Warnings)
{
    FDocsTag = KR2File.DocsTag;
    FDiskFileProperties->SetDesc(KR2File.FileDesc);
    if (KR2File.TimeSpent > 0) {
        FTimeRecording->AddRecordedTime(KR2File.TimeSpent);
        FTimeRecording->SetEnabled(true);
    }

    FSolicitor->ConvertKR2File(KR2File);
    Warnings << QStringLiteral("Information - Discarding Solicitor field \"IsFirm\" - not available in this version.");
    FSolicitor->SetVATNo(KR2File.FrontSheet.VATDetails);
    Warnings << QStringLiteral("Warning - Solicitor's VAT No may contain extra unnecessary text.");

    // One bill per bill record (the loader refuses a file left with more
    // than one); each takes its record's case details.
    FBills->Clear();
    for (const BillObj& Record : KR2File.BillList) {
        auto* Bill = static_cast<TBill*>(FBills->Append(std::make_unique<TBill>(nullptr)));
        Bill->CaseDetails()->ConvertKR2File(KR2File.FrontSheet, Record, Errors, Warnings);
    }
}

void RegisterCaseFileClasses()
{
    RegisterBillClasses();
    kr::RegisterClass(TFile::StaticClass());
    kr::RegisterClass(TFileOptions::StaticClass());
    kr::RegisterClass(TDiskFileProperties::StaticClass());
    kr::RegisterClass(TTimeRecording::StaticClass());
    kr::RegisterClass(TTimeRecItem::StaticClass());
}
