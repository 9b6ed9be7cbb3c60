// The user's presets that work items read: the keyword lists of automatic
// coding (a keyword and the legal-aid activity, phase, task, activity or
// expense it gives), the switches that turn the kinds of coding on, and the
// default activities of procedural steps, documents and travelling; and the
// legal-aid fixed-fee tables, filled with the published figures when the
// presets are made.
//
// Each list is ordered: the first entry whose keyword occurs in a text wins.
#pragma once

#include "core/calc/feetables.h"

#include <QtCore/QString>

#include <cstdint>
#include <vector>

// A keyword alone (the additional-information codes).
struct TPreset
{
    QString Description;
};

// A keyword and a value text (a legal-aid activity, code or description).
struct TValuePreset
{
    QString Description;
    QString FValue;
};

// A keyword and a phase number.
struct TPhaseValuePreset
{
    QString Description;
    int32_t FPhaseID = 0;
};

// A keyword and a task, activity or expense code.
struct TTaskActivityValuePreset
{
    QString Description;
    QString FCode;
};

// The user's own disbursement type, in a disbursement group (-1
// "Non-Expert", 0 and up the expert groups, -2 none).
struct TDisbTypePreset
{
    QString Description;
    int32_t GroupID = -2;
};

// A category the user keeps ready to add to a bill: its three
// descriptions and whether it is a legal-aid category.
struct TCategoryPreset
{
    QString Description;
    QString Description2;
    QString Description3;
    bool CLS = false;
};

class TkrPresets
{
public:
    TkrPresets();

    std::vector<TValuePreset> FAutoCodesGeneral;
    std::vector<TValuePreset> FAutoCodesProcStep;
    std::vector<TValuePreset> FAutoCodesParty;
    std::vector<TPreset> FAutoCodesAdditionalInfo;
    std::vector<TPhaseValuePreset> FAutoPhases;
    std::vector<TTaskActivityValuePreset> FAutoTasks;
    std::vector<TTaskActivityValuePreset> FAutoActivities;
    std::vector<TTaskActivityValuePreset> FAutoExpenses;
    std::vector<TDisbTypePreset> FDisbTypes;
    std::vector<TCategoryPreset> FCategoryPresets;

    bool FEnableAutoPhases = false;
    bool FEnableAutoTasks = false;
    bool FEnableAutoActivities = false;
    bool FEnableAutoExpenses = false;

    QString FDefaultProcStepsActivity;
    QString FDefaultDocumentsActivity;
    QString FDefaultTWActivity;

    // The fixed-fee tables
    TCLAIM1AFees& Care2007Fees() { return FCare2007Fees; }
    TCLAIM1AFees& Care2010Fees() { return FCare2010Fees; }
    TCLAIM1AFees& Care2011Fees() { return FCare2011Fees; }
    TCLAIM1AFees& Care2014Fees() { return FCare2014Fees; }
    TPFLRSFees& PFLRSChildren2010Fees() { return FPFLRSChildren2010Fees; }
    TPFLRSFees& PFLRSFinancial2010Fees() { return FPFLRSFinancial2010Fees; }
    TPFLRSFees& PFLRSDomesticAbuse2010Fees() { return FPFLRSDomesticAbuse2010Fees; }
    TPFLRSFees& PFLRSChildren2011Fees() { return FPFLRSChildren2011Fees; }
    TPFLRSFees& PFLRSFinancial2011Fees() { return FPFLRSFinancial2011Fees; }
    TPFLRSFees& PFLRSDomesticAbuse2011Fees() { return FPFLRSDomesticAbuse2011Fees; }
    TFASFees& FASCare2010Fees() { return FFASCare2010Fees; }
    TFASFees& FASPublicLaw2010Fees() { return FFASPublicLaw2010Fees; }
    TFASFees& FASChildren2010Fees() { return FFASChildren2010Fees; }
    TFASFees& FASFinance2010Fees() { return FFASFinance2010Fees; }
    TFASFees& FASDomesticAbuse2010Fees() { return FFASDomesticAbuse2010Fees; }
    TFASFees& FASCare2011Fees() { return FFASCare2011Fees; }
    TFASFees& FASPublicLaw2011Fees() { return FFASPublicLaw2011Fees; }
    TFASFees& FASChildren2011Fees() { return FFASChildren2011Fees; }
    TFASFees& FASFinance2011Fees() { return FFASFinance2011Fees; }
    TFASFees& FASDomesticAbuse2011Fees() { return FFASDomesticAbuse2011Fees; }
    TSingleCounselEventFees& SingleCounselEventFees() { return FSingleCounselEventFees; }
    TMultiCounselEventFees& MultiCounselEventFees() { return FMultiCounselEventFees; }
    TSingleCounselEventFees& SolicitorAdvocateEventFees() { return FSolicitorAdvocateEventFees; }
    TSingleCounselEventFees& SolicitorAdvocateFASEventFees() { return FSolicitorAdvocateFASEventFees; }
    // The family advocacy table of a kind (none for a kind out of range).
    TFASFees* FASFees(TFASFeesType Kind);

    // Fills every fixed-fee table with the published figures (the dates
    // stay zero); the later schedules are the earlier ones cut by a tenth.
    void DefaultFixedFees();

private:
    TCLAIM1AFees FCare2007Fees{cftCare2007};
    TCLAIM1AFees FCare2010Fees{cftCare2010};
    TCLAIM1AFees FCare2011Fees{cftCare2011};
    TCLAIM1AFees FCare2014Fees{cftCare2014};
    TPFLRSFees FPFLRSChildren2010Fees{pftChildren};
    TPFLRSFees FPFLRSFinancial2010Fees{pftFinance};
    TPFLRSFees FPFLRSDomesticAbuse2010Fees{pftDomesticAbuse};
    TPFLRSFees FPFLRSChildren2011Fees{pftChildren2011};
    TPFLRSFees FPFLRSFinancial2011Fees{pftFinance2011};
    TPFLRSFees FPFLRSDomesticAbuse2011Fees{pftDomesticAbuse2011};
    TFASFees FFASCare2010Fees{fftCare};
    TFASFees FFASPublicLaw2010Fees{fftPublic};
    TFASFees FFASChildren2010Fees{fftChildren};
    TFASFees FFASFinance2010Fees{fftFinance};
    TFASFees FFASDomesticAbuse2010Fees{fftDomesticAbuse};
    TFASFees FFASCare2011Fees{fftCare2011};
    TFASFees FFASPublicLaw2011Fees{fftPublic2011};
    TFASFees FFASChildren2011Fees{fftChildren2011};
    TFASFees FFASFinance2011Fees{fftFinance2011};
    TFASFees FFASDomesticAbuse2011Fees{fftDomesticAbuse2011};
    TSingleCounselEventFees FSingleCounselEventFees;
    TMultiCounselEventFees FMultiCounselEventFees;
    TSingleCounselEventFees FSolicitorAdvocateEventFees;
    TSingleCounselEventFees FSolicitorAdvocateFASEventFees;
};

namespace kr {

// A whole number stored as text in the presets; a text that is no number or
// does not fit in 32 bits reads as 0.
int32_t PresetInteger(const QString& Text);

// The presets of the application object (Karvell->Presets()), or an empty
// set when it has none.
const TkrPresets& CurrentPresets();

} // namespace kr
