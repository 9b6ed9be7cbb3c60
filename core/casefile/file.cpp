#include "core/casefile/file.h"

#include "core/bill/bill.h"
#include "core/casefile/diskfile.h"
#include "core/casefile/fileoptions.h"
#include "core/casefile/timerecording.h"
#include "core/framework/streaming.h"
#include "core/model/notes.h"
#include "core/model/solicitor.h"

const TkrClassInfo& TFile::StaticClass()
{
    return kr::ClassInfoFor<TFile, TkrListItem>("TFile");
}
const TkrClassInfo& TFile::ClassType() const { return StaticClass(); }

TFile::TFile(TGridObject* aParent)
    : TkrListItem(aParent), FBills(std::make_unique<TkrDataList>(this, dtBills, true)),
      FLetterNotes(std::make_unique<TKRNotes>(this, dtNotes, QStringLiteral("Letter Notes"))),
      FSolicitor(std::make_unique<TSolicitorFirm>(this)),
      FLastDate(std::make_unique<TkrDate>(this, true)),
      FTimeRecording(std::make_unique<TTimeRecording>(this)),
      FDiskFileProperties(std::make_unique<TDiskFileProperties>(this)),
      FFileOptions(std::make_unique<TFileOptions>(this))
{
    FBills->SetDataType(&TBill::StaticClass());
    FBills->Append(std::make_unique<TBill>(nullptr));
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

void RegisterCaseFileClasses()
{
    RegisterBillClasses();
    kr::RegisterClass(TFile::StaticClass());
    kr::RegisterClass(TFileOptions::StaticClass());
    kr::RegisterClass(TDiskFileProperties::StaticClass());
    kr::RegisterClass(TTimeRecording::StaticClass());
    kr::RegisterClass(TTimeRecItem::StaticClass());
}
