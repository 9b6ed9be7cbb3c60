#include "export/engine/currentexportcase.h"

#include "core/bill/bill.h"
#include "core/bill/datachecks.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/bill/partwalk.h"
#include "core/casefile/current.h"
#include "core/casefile/diskfile.h"
#include "core/casefile/file.h"
#include "core/framework/prompt.h"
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

bool TCurrentExportCase::CasePlanValid() const
{
    const TBill* B = Bill();
    return !B || B->CasePlanValidation();
}

bool TCurrentExportCase::LettersInValid() const
{
    const TBill* B = Bill();
    return !B || B->ValidateLIs();
}

bool TCurrentExportCase::RunDataChecks(TExportDocuments Doc, const QString&)
{
    TBill* B = Bill();
    if (!B)
        return true;
    auto Ask = [](const QString& Text) {
        return Prompt().Ask(Text, TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No}, TPromptAnswer::No)
               == TPromptAnswer::Yes;
    };
    const TClaim1* C = Claim();
    if (Doc == edJBill) {
        if (!B->IsExportingParts(edJBill)) {
            Prompt().ShowMessage(QStringLiteral("The electronic bill cannot be exported because there are no parts to export."),
                                 TPromptKind::Information);
            return false;
        }
        if (B->BudgetCalcMode() == bcmAllCosts && B->BudgetHasBeenSet()
            && !kr::ConfirmBillWarning(TBillWarning::EBillAllCosts))
            return false;
    }
    if (Doc == edCasePlan) {
        if (!B->CasePlanValidation()
            && !Ask(QStringLiteral("The program has detected that you have work recorded in a part that is not assigned "
                                   "to a case plan part. Any such work will be ignored. Do you want to continue?")))
            return false;
        for (TPart* Part : kr::PartsOf(*B->Parts()))
            if (!Part->ValidatePreviousSols()) {
                if (!kr::ConfirmBillWarning(TBillWarning::PreviousSolicitors))
                    return false;
                break;
            }
    }
    if (Doc == edCLAIM1 && C && C->FormType() == cftClaim1A && !B->Claim1ARoutineAdvocacyValidation()
        && !kr::ConfirmBillWarning(TBillWarning::Claim1ARoutineAdvocacy))
        return false;
    // Advocacy in a part under the family advocacy scheme is left out of
    // the document: a note only.
    const bool PreVHCC = Doc == edCLAIM1 && C && C->BillForPreHCC() && !C->BillForPreHCCFF();
    if (!PreVHCC && !B->FASValidation(Doc == edCLAIM1 && C && C->FormType() == cftCCMS))
        kr::ConfirmBillWarning(TBillWarning::FASAdvocacy);
    return true;
}
