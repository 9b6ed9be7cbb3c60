#include "app/dataclasses.h"

#include "budget/budgetclasses.h"
#include "core/casefile/file.h"
#include "core/casefile/useredit.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/columnbills/columnbillsclasses.h"
#include "export/ebills/jbilltemplates.h"
#include "export/options/exportoptionsclasses.h"
#include "forms/formsclasses.h"
#include "grid/settings/gridsettings.h"
#include "legalaid/ccms/ccmssupportingdoc.h"
#include "legalaid/ccms/ccmstemplate.h"
#include "legalaid/claimforms/claim1template.h"
#include "legalaid/caseplans/caseplanstandard.h"
#include "legalaid/eventplans/eventplanframe.h"
#include "legalaid/legalaidclasses.h"
#include "windows/editors/editorsdataclasses.h"

void RegisterDataClasses()
{
    // The case file's own classes first: the export documents are created
    // inside the case details by the name registered here.
    RegisterCaseFileClasses();
    RegisterBillModelClasses();
    RegisterColumnBillClasses();
    RegisterEBillClasses();
    RegisterExportOptionsClasses();
    RegisterFormsClasses();
    RegisterBudgetClasses();
    RegisterLegalAidClasses();
    kr::RegisterClaimFormsClasses();
    kr::RegisterCasePlanClasses();
    kr::RegisterEventPlanClasses();
    kr::RegisterCCMSSupportingDocumentationClass();
    RegisterCCMSTemplateClass();
    RegisterEditorsDataClasses();
    // The journal holds its entries in a list like any other.
    RegisterUserEditClasses();
    // Window options keep their grids' settings.
    RegisterGridSettingsClasses();
}
