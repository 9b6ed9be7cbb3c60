/*
 * Hands the class info of the model classes to the framework's registry, in several batches. A
 * class that lists must create by data type, or the factory must find by name, has to be
 * registered through here.
 */
#include "core/model/modelclasses.h"

#include "core/model/casedetails.h"
#include "core/model/caseparty.h"
#include "core/model/category.h"
#include "core/model/court.h"
#include "core/model/funding.h"
#include "core/model/instrument.h"
#include "core/model/krdate.h"
#include "core/model/matter.h"
#include "core/model/notes.h"
#include "core/model/party.h"
#include "core/model/rates.h"
#include "core/model/solicitor.h"

void RegisterModelClasses()
{
    // The braces hold addresses of the class infos, not copies, so what StaticClass returns must
    // outlive the loop.
    for (const TkrClassInfo* Info :
         {&TkrRecordedItem::StaticClass(), &TkrAssessment::StaticClass(), &TkrListItem::StaticClass(),
          &TLegalHelpFunding::StaticClass(), &TCFAFunding::StaticClass(),
          &TPrivateFunding::StaticClass(), &TCLSFunding::StaticClass(), &TkrNoteItem::StaticClass(),
          &TObjection::StaticClass(), &TKRWork::StaticClass(), &TKRGlobal::StaticClass(),
          &TEnhancementItem::StaticClass(), &TCategory::StaticClass(),
          &TParty::StaticClass()})
        kr::RegisterClass(*Info);
    // The date and rates classes are registered through functions of their own, which is why they
    // do not appear in the lists here.
    RegisterDateClasses();
    RegisterRatesClasses();
    // Courts, the solicitor firm and funding certificates
    for (const TkrClassInfo* Info : {&TCourt::StaticClass(), &TSolicitorFirm::StaticClass(),
                                     &TCLSFundingCertificate::StaticClass(), &TCLSFundingItem::StaticClass()})
        kr::RegisterClass(*Info);
    // The matter, its parties and the assessment instruments
    for (const TkrClassInfo* Info :
         {&TMatter::StaticClass(), &TCaseParty::StaticClass(), &TAssessmentInstrument::StaticClass()})
        kr::RegisterClass(*Info);
    // The case details
    kr::RegisterClass(TCaseDetails::StaticClass());
}
