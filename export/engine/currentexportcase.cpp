/*
 * Answers the export's questions about the case file now open, and makes the few changes an export
 * needs to it. Nearly all the methods start from Bill() or Claim(), which look the objects up
 * afresh and may give null; the caller then gets a neutral answer instead of a failure.
 * RunDataChecks puts the warnings to the user before a document is written. SwapFRCAssignments and
 * RestoreFRCAssignments are a pair that share the saved assignments, and the export that needs the
 * fixed-costs ones runs between them.
 */
#include "export/engine/currentexportcase.h"

#include "budget/costsbudget.h"
#include "budget/costsbudgetschedules.h"
#include "budget/opponentbudget.h"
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
#include "export/billmodel/ebillschedules.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillschedules.h"
#include "export/billmodel/jbill.h"
#include "export/engine/exportengine.h"
#include "export/options/billexportchoices.h"
#include "forms/breakdown.h"
#include "forms/breakdownschedules.h"
#include "legalaid/caseplan.h"
#include "legalaid/caseplanschedules.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1schedules.h"
#include "legalaid/claim1settings.h"

namespace {

// Null without a bill, or when its options are not of the export kind; the file type questions
// below then use their defaults.
const krBillExportOptions::TBillExportOptions* Choices(const TBill* Bill)
{
    return Bill ? dynamic_cast<const krBillExportOptions::TBillExportOptions*>(Bill->ExportOptions()) : nullptr;
}

TPartExportSettings* PartSettings(TPart* Part) { return Part->Options()->ExportSettings(); }

// Any answer other than Yes counts as a refusal.
bool AskYesNo(const QString& Text)
{
    return Prompt().Ask(Text, TPromptKind::Warning, {TPromptAnswer::Yes, TPromptAnswer::No}, TPromptAnswer::No)
           == TPromptAnswer::Yes;
}

// The exporting bill prints the rates on its front sheet.
bool ShowsRatesOnFrontSheet(const TBill& Bill)
{
    const auto* EB = Bill.CaseDetails() ? dynamic_cast<const TExportingBill*>(Bill.CaseDetails()->ExportingBill())
                                        : nullptr;
    return EB && EB->RatesPosition() == rdFrontSheet;
}

// Changes made for the export alone never mark the case file as changed.
class TKeepFlag
{
public:
    // Takes the flag as it stands and puts it back when the scope ends, on whichever return. It
    // must be declared before the first change; a flag that was already set stays set.
    TKeepFlag() : FWas(UI->DataChangedFlag()) {}
    ~TKeepFlag() { UI->SetDataChangedFlag(FWas); }

private:
    bool FWas;
};

} // namespace

// The open file is tested first, so with none open the current bill is not asked for.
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

// The bill's own folder is returned with a closing slash, so that a file name can be appended:
// "D:/Bills" becomes "D:/Bills/". Without a bill or a folder of its own, the engine's folder is
// returned as it comes.
QString TCurrentExportCase::ExportFolder() const
{
    QString Folder = Bill() ? Bill()->DefaultFileLocation() : QString();
    if (Folder.isEmpty())
        return TExportEngine::ExportedDocumentsFolder();
    if (!Folder.endsWith(QLatin1Char('/')))
        Folder += QLatin1Char('/');
    return Folder;
}

// Without export choices RTF is on and the two types below are off, so there is still one type to
// write.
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

// Excluded parts do not count, so a bill whose assigned parts are all excluded gives true, as does
// having no bill.
bool TCurrentExportCase::NoFRCPartAssigned() const
{
    TBill* B = Bill();
    if (!B)
        return true;
    for (TPart* Part : kr::PartsOf(*B->Parts()))
        if (!Part->Excluded() && PartSettings(Part)->FRCExport() != etNotExported)
            return false;
    return true;
}

// Puts each part's fixed-costs assignment in place of its breakdown one, keeping the old values in
// part order. Excluded parts are saved too, so that positions match on the way back. Restore
// before swapping again: a second swap would save the fixed-costs values over the originals.
void TCurrentExportCase::SwapFRCAssignments()
{
    FSavedBreakdownExport.clear();
    TBill* B = Bill();
    if (!B)
        return;
    const TKeepFlag Keep;
    for (TPart* Part : kr::PartsOf(*B->Parts())) {
        FSavedBreakdownExport << uint8_t(PartSettings(Part)->BreakdownExport());
        PartSettings(Part)->SetBreakdownExport(PartSettings(Part)->FRCExport());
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
        // Values go back by position, so parts must not be added, removed or reordered in between.
        // With nothing saved the loop stops at the first part, and a restore without a swap
        // changes nothing.
        if (i >= FSavedBreakdownExport.size())
            break;
        PartSettings(Part)->SetBreakdownExport(TExportType(FSavedBreakdownExport.at(i++)));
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

// With no claim there is nothing to reset and the answer is true, so the caller goes on.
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

bool TCurrentExportCase::OffersConsistent() const
{
    const TBill* B = Bill();
    if (!B)
        return true;
    // The own budget's phases join when the budget is marked for the discussion, and an opponent's
    // by that opponent's own mark; the rest are left out of the comparison.
    QList<const TkrDataList*> Lists;
    const auto* Budget = B->CaseDetails() ? dynamic_cast<const TCostsBudget*>(B->CaseDetails()->CostsBudget()) : nullptr;
    if (Budget && Budget->IncludeOwnBudgetInDiscussion())
        Lists << B->CostsBudgetPhases();
    TkrDataList* Opponents = B->OpponentBudgets();
    for (int i = 0; i < Opponents->Count(); ++i)
        if (const auto* Opponent = dynamic_cast<const TOpponentBudget*>(Opponents->GetItem(i));
            Opponent && Opponent->IncludeInDiscussion())
            Lists << Opponent->Phases();
    // The kr:: is needed: inside this method the plain name finds the member itself, which takes
    // no list.
    return kr::OffersConsistent(Lists);
}

// Null for a document not listed here, such as the front sheet, as well as for a missing or
// differently typed object, so the result must be tested.
TExportingSchedules* TCurrentExportCase::Schedules(TExportDocuments Doc)
{
    TBill* B = Bill();
    TCaseDetails* Details = B ? B->CaseDetails() : nullptr;
    if (!Details)
        return nullptr;
    switch (Doc) {
    case edBill:
        if (auto* EB = dynamic_cast<TExportingBill*>(Details->ExportingBill()))
            return EB->Schedules();
        return nullptr;
    case edCLAIM1:
        if (TClaim1* C = Claim())
            return C->Schedules();
        return nullptr;
    case edJBill:
        if (auto* JB = dynamic_cast<TJBill*>(Details->JBill()))
            return JB->Schedules();
        return nullptr;
    case edCostsBudget:
        if (auto* Budget = dynamic_cast<TCostsBudget*>(Details->CostsBudget()))
            return Budget->Schedules();
        return nullptr;
    case edBreakdown:
        if (auto* Breakdown = dynamic_cast<TBreakdown*>(Details->Breakdown()))
            return Breakdown->Schedules();
        return nullptr;
    case edCasePlan:
        if (auto* Plan = dynamic_cast<TCasePlan*>(Details->CasePlan()))
            return Plan->Schedules();
        return nullptr;
    default:
        return nullptr;
    }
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

// The checks run in a fixed order and the first refusal returns false, so later questions are not
// put. True means that nothing was found or that the user accepted each question asked; with no
// bill there is nothing to check.
bool TCurrentExportCase::RunDataChecks(TExportDocuments Doc, const QString&)
{
    TBill* B = Bill();
    if (!B)
        return true;
    const TClaim1* C = Claim();
    auto Confirm = [](TBillWarning Warning) { return kr::ConfirmBillWarning(Warning); };

    // Categories at zero rates and fee earners without one. The front sheet
    // asks only when it shows the rates.
    const bool RatesOnFrontSheet = Doc == edFrontSheet && ShowsRatesOnFrontSheet(*B);
    const bool RatedKind = Doc == edBill || Doc == edCLAIM1 || Doc == edCasePlan || Doc == edBreakdown
                           || Doc == edCLSSchedule || Doc == edCostsBudget || Doc == edJBill;
    // A front sheet that shows the rates gets the zero-rate question but not the one on fee
    // earners without a category, which is for the rated documents alone.
    if (RatedKind || RatesOnFrontSheet) {
        const QStringList Zero = kr::ZeroRateCategories(*B, Doc);
        if (!Zero.isEmpty() && !AskYesNo(kr::ZeroRatesWarningText(Zero)))
            return false;
    }
    if (RatedKind && kr::FeeEarnerWithoutCategoryHasWork(*B, Doc)
        && !Confirm(TBillWarning::FeeEarnerWithoutCategory))
        return false;
    if (Doc == edCostsBudget && kr::AnticipatedPartHasBudgetLimitation(*B) && !Confirm(TBillWarning::BudgetLimitation))
        return false;
    if (Doc == edJBill) {
        // Not a question: with no parts to export the user is told and the export stops.
        if (!B->IsExportingParts(edJBill)) {
            Prompt().ShowMessage(QStringLiteral("The electronic bill cannot be exported because there are no parts to export."),
                                 TPromptKind::Information);
            return false;
        }
        if (kr::NarrativeParagraphTooLong(*B) && !Confirm(TBillWarning::EBillNarrativeLength))
            return false;
        if (B->BudgetCalcMode() == bcmAllCosts && B->BudgetHasBeenSet() && !Confirm(TBillWarning::EBillAllCosts))
            return false;
        if (kr::CombinedPartsDiffer(*B, Doc, TCombinedPartsCheck::EBillSettings)
            && !Confirm(TBillWarning::EBillCombinedParts))
            return false;
    }
    if (Doc == edCasePlan) {
        if (!B->CasePlanValidation() && !Confirm(TBillWarning::CasePlanUnassigned))
            return false;
        // One question covers all the parts: the loop ends at the first that fails, whether the
        // user refuses or goes on.
        for (TPart* Part : kr::PartsOf(*B->Parts()))
            if (!Part->ValidatePreviousSols()) {
                if (!Confirm(TBillWarning::PreviousSolicitors))
                    return false;
                break;
            }
    }
    if ((Doc == edBill || Doc == edCLSSchedule) && kr::CombinedPartsDiffer(*B, Doc, TCombinedPartsCheck::Enhancements)
        && !Confirm(TBillWarning::CombinedEnhancements))
        return false;
    if (Doc == edCLAIM1 && C && C->FormType() == cftClaim1A && !B->Claim1ARoutineAdvocacyValidation()
        && !Confirm(TBillWarning::Claim1ARoutineAdvocacy))
        return false;
    if (Doc == edBill || Doc == edBreakdown || Doc == edJBill) {
        if (kr::SuccessFeeUnassigned(*B) && !Confirm(TBillWarning::UnassignedSuccessFee))
            return false;
        if (kr::CombinedPartsDiffer(*B, Doc, TCombinedPartsCheck::SuccessFees)
            && !Confirm(TBillWarning::CombinedSuccessFees))
            return false;
    }
    // Advocacy in a part under the family advocacy scheme is left out of
    // the document: a note only.
    const bool PreVHCC = Doc == edCLAIM1 && C && C->BillForPreHCC() && !C->BillForPreHCCFF();
    // The answer is ignored, so this cannot stop the export. It comes last, after the checks that
    // can. A claim for pre-HCC work is exempt unless BillForPreHCCFF is also set, and the
    // validation is told when the claim is a CCMS one.
    if (!PreVHCC && !B->FASValidation(Doc == edCLAIM1 && C && C->FormType() == cftCCMS))
        kr::ConfirmBillWarning(TBillWarning::FASAdvocacy);
    return true;
}

// Returns the question to put, or an empty string when fewer than two kinds are claimed or their
// settings agree.
QString kr::PrivateLawFixedFeesQuestion(const TClaim1& Claim, bool Children, bool Finance, bool DomesticAbuse)
{
    QList<const TPrivateLaw2010*> Kinds;
    if (Children)
        Kinds << Claim.Children2010Settings();
    if (Finance)
        Kinds << Claim.Finance2010Settings();
    if (DomesticAbuse)
        Kinds << Claim.DomesticAbuse2010Settings();
    if (Kinds.size() < 2)
        return {};
    bool RegionsDiffer = false;
    bool CourtsDiffer = false;
    for (const TPrivateLaw2010* Each : Kinds) {
        // Comparing with the first is enough: if two of the kinds differ, at least one of them
        // differs from the first. With regions A, A and B the third sets the flag.
        RegionsDiffer = RegionsDiffer || Each->Region() != Kinds.first()->Region();
        CourtsDiffer = CourtsDiffer || Each->Finished() != Kinds.first()->Finished();
    }
    if (!RegionsDiffer && !CourtsDiffer)
        return {};
    const QString What = RegionsDiffer && CourtsDiffer
                             ? QStringLiteral("both the Region and Court in which the matter finished differ for each.")
                         : RegionsDiffer ? QStringLiteral("the Region differs for each.")
                                         : QStringLiteral("the Court in which the matter finished differs for each.");
    // The wording follows the difference: "may" be priced incorrectly whenever the regions differ,
    // even if the courts do too, and "will" when the court alone differs.
    return QStringLiteral("The program has detected that you are exporting two or more PFLRS fixed fees where ") + What
           + QStringLiteral(" It is not possible to specify different values when making a CCMS claim and if you "
                            "proceed one of your fixed fees ")
           + (RegionsDiffer ? QStringLiteral("may ") : QStringLiteral("will "))
           + QStringLiteral("be priced incorrectly by CCMS.") + QStringLiteral("\r\n\r\n")
           + QStringLiteral("We would recommend that you claim each fixed fee as a separate claim, however you may "
                            "choose to proceed and claim both fees in a single claim. Do you wish to do this?");
}

// True without asking when there is no question to put; otherwise only a Yes lets the claim go on.
bool kr::ConfirmPrivateLawFixedFees(const TClaim1& Claim, bool Children, bool Finance, bool DomesticAbuse)
{
    const QString Question = PrivateLawFixedFeesQuestion(Claim, Children, Finance, DomesticAbuse);
    return Question.isEmpty() || AskYesNo(Question);
}
