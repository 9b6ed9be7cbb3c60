#include "export/engine/currentexportcase.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/bill/partwalk.h"
#include "core/casefile/current.h"
#include "core/casefile/diskfile.h"
#include "core/casefile/file.h"
#include "core/framework/ui.h"
#include "core/model/casedetails.h"
#include "export/engine/exportengine.h"
#include "export/options/billexportchoices.h"
#include "legalaid/claim1.h"

namespace {

const krBillExportOptions::TBillExportOptions* Choices(const TBill* Bill)
{
    return Bill ? dynamic_cast<const krBillExportOptions::TBillExportOptions*>(Bill->ExportOptions()) : nullptr;
}

TPartExportSettings* Settings(TPart* Part) { return Part->Options()->ExportSettings(); }

// Changes made for the export alone never mark the case file as changed.
class TKeepFlag
{
public:
    TKeepFlag() : FWas(UI->DataChangedFlag()) {}
    ~TKeepFlag() { UI->SetDataChangedFlag(FWas); }

private:
    bool FWas;
};

} // namespace

TBill* TCurrentExportCase::Bill() { return Current->MyFile() ? Current->Bill() : nullptr; }

TClaim1* TCurrentExportCase::Claim()
{
    TBill* B = Bill();
    return B && B->CaseDetails() ? dynamic_cast<TClaim1*>(B->CaseDetails()->CLAIM1()) : nullptr;
}

bool TCurrentExportCase::HasBill() const { return Bill() != nullptr; }

QString TCurrentExportCase::CaseFileName() const
{
    const TFile* File = Current->MyFile();
    const TDiskFileProperties* Disk = File ? File->DiskFileProperties() : nullptr;
    return Disk ? Disk->FileNameFull() : QString();
}

QString TCurrentExportCase::ExportFolder() const
{
    QString Folder = Bill() ? Bill()->DefaultFileLocation() : QString();
    if (Folder.isEmpty())
        return TExportEngine::ExportedDocumentsFolder();
    if (!Folder.endsWith(QLatin1Char('/')))
        Folder += QLatin1Char('/');
    return Folder;
}

bool TCurrentExportCase::FileTypeRTF() const
{
    const krBillExportOptions::TBillExportOptions* C = Choices(Bill());
    return C ? C->FileTypeRTF() : true;
}

bool TCurrentExportCase::FileTypePDF() const
{
    const krBillExportOptions::TBillExportOptions* C = Choices(Bill());
    return C && C->FileTypePDF();
}

bool TCurrentExportCase::FileTypeXLS() const
{
    const krBillExportOptions::TBillExportOptions* C = Choices(Bill());
    return C && C->FileTypeXLS();
}

bool TCurrentExportCase::NoFRCPartAssigned() const
{
    TBill* B = Bill();
    if (!B)
        return true;
    for (TPart* Part : kr::PartsOf(*B->Parts()))
        if (!Part->Excluded() && Settings(Part)->FRCExport() != etNotExported)
            return false;
    return true;
}

void TCurrentExportCase::SwapFRCAssignments()
{
    FSavedBreakdownExport.clear();
    TBill* B = Bill();
    if (!B)
        return;
    const TKeepFlag Keep;
    for (TPart* Part : kr::PartsOf(*B->Parts())) {
        FSavedBreakdownExport << uint8_t(Settings(Part)->BreakdownExport());
        Settings(Part)->SetBreakdownExport(Settings(Part)->FRCExport());
    }
}

void TCurrentExportCase::RestoreFRCAssignments()
{
    TBill* B = Bill();
    if (!B)
        return;
    const TKeepFlag Keep;
    int i = 0;
    for (TPart* Part : kr::PartsOf(*B->Parts())) {
        if (i >= FSavedBreakdownExport.size())
            break;
        Settings(Part)->SetBreakdownExport(TExportType(FSavedBreakdownExport.at(i++)));
    }
    FSavedBreakdownExport.clear();
}

TClaim1FormType TCurrentExportCase::ClaimFormType() const
{
    const TClaim1* C = Claim();
    return C ? C->FormType() : cftClaim1;
}

bool TCurrentExportCase::IsExportingParts(TExportDocuments Doc) const
{
    const TBill* B = Bill();
    return B && B->IsExportingParts(Doc, ClaimFormType() == cftCCMS);
}

bool TCurrentExportCase::ResetAspect(bool ValidateAspect)
{
    TClaim1* C = Claim();
    return !C || C->ResetAspect(ValidateAspect);
}

int TCurrentExportCase::AspectCount() const
{
    const TClaim1* C = Claim();
    return C ? C->AspectCount() : 0;
}

void TCurrentExportCase::NextAspect()
{
    if (TClaim1* C = Claim())
        C->NextAspect();
}

void TCurrentExportCase::SetNatureOfProceedings(TNatureOfProceedings Value)
{
    if (TClaim1* C = Claim())
        C->SetSchedulesNatureOfProceedings(Value);
}

TNatureOfProceedings TCurrentExportCase::NatureOfProceedings() const
{
    const TClaim1* C = Claim();
    return C ? TNatureOfProceedings(C->SchedulesNatureOfProceedings()) : cnpAny;
}

bool TCurrentExportCase::WantCostsFromAssessedGrid() const
{
    const TClaim1* C = Claim();
    return C && C->WantCostsFromAssessedGrid();
}

bool TCurrentExportCase::HCCCosts() const
{
    const TClaim1* C = Claim();
    return C && C->HCCCosts();
}

bool TCurrentExportCase::BillForPreHCC() const
{
    const TClaim1* C = Claim();
    return C && C->BillForPreHCC();
}

QString TCurrentExportCase::ClaimRef() const
{
    const TClaim1* C = Claim();
    return C ? C->ClaimRef() : QString();
}
