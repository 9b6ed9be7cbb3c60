// The aspects of a legal-aid claim: the natures of proceedings one export
// covers, stepped through by the export engine so that each CLAIM 1A form
// (or the CCMS claim) holds the fees of one nature.
#include "legalaid/claim1.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/bill/partwalk.h"
#include "core/casefile/current.h"
#include "core/model/natureofproceedings.h"
#include "export/model/exportingschedules.h"
#include "legalaid/claim1schedules.h"

// Builds the list of distinct nature names an export covers and steps through it, passing the
// current nature to the schedules. The claim type decides whether that list holds the single
// assessed nature or is gathered from the bill's parts. ResetAspect must succeed first and leaves
// the cursor before the first entry, so one NextAspect call is needed to reach it.
bool TClaim1::WantCostsFromAssessedGrid() const
{
    switch (FClaimType) {
    case cctCourt:
    case cctCourtWithFAS:
    case cctCourtBillSummary:
    case cctCourtBillSummaryFAS: return true;
    default: return false;
    }
}

bool TClaim1::HCCCosts() const
{
    switch (FClaimType) {
    case cctHCC:
    case cctHCCFAS:
    case cctHCCEvents:
    case cctHCCEventsFAS: return true;
    default: return false;
    }
}

// A false return can leave the list partly filled, with the cursor unmoved. Without a bill, the
// parts route returns true with an empty list.
bool TClaim1::ResetAspect(bool ValidateAspect)
{
    FAspects.clear();
    if (WantCostsFromAssessedGrid()) {
        if (FAssessedNatureOfProceedings == cnpAny)
            return false;
        FAspects << kr::NatureOfProceedingsStr(FAssessedNatureOfProceedings);
    } else if (TBill* Bill = Current->Bill()) {
        for (TPart* Part : kr::PartsOf(*Bill->Parts())) {
            if (Part->Excluded() || Part->Options()->ExportSettings()->CLAIM1Export() == etNotExported)
                continue;
            const uint8_t Nature = Part->NatureOfProceedings();
            if (ValidateAspect) {
                if (FFormType == cftClaim1A && !(Nature >= cnpCare2007 && Nature <= cnpDomesticAbuse2010))
                    return false;
                if (FFormType == cftCCMS && Nature == cnpAny)
                    return false;
            }
            const QString Name = kr::NatureOfProceedingsStr(Nature);
            // Parts merge by name in order of first appearance, so natures A, B, A give two
            // aspects.
            if (!FAspects.contains(Name))
                FAspects << Name;
        }
    }
    FCurrAspect = -1;
    SetSchedulesNatureOfProceedings(cnpAny);
    return true;
}

void TClaim1::NextAspect()
{
    // An empty list stops here too, since -1 >= -1. With two aspects the cursor goes -1, 0, 1,
    // then stays.
    if (FCurrAspect >= FAspects.size() - 1)
        return;
    ++FCurrAspect;
    SetSchedulesNatureOfProceedings(kr::NatureOfProceedingsFromStr(FAspects.at(FCurrAspect)));
}

void TClaim1::SetSchedulesNatureOfProceedings(uint8_t Value)
{
    // Stored even when FSchedules is null.
    FSchedulesNature = Value;
    if (FSchedules)
        FSchedules->SetNatureOfProceedings(Value);
}
