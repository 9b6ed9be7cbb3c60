// The user's presets that work items read: the keyword lists of automatic
// coding (a keyword and the legal-aid activity, phase, task, activity or
// expense it gives), the switches that turn the kinds of coding on, and the
// default activities of procedural steps, documents and travelling.
//
// Each list is ordered: the first entry whose keyword occurs in a text wins.
#pragma once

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

class TkrPresets
{
public:
    std::vector<TValuePreset> FAutoCodesGeneral;
    std::vector<TValuePreset> FAutoCodesProcStep;
    std::vector<TValuePreset> FAutoCodesParty;
    std::vector<TPreset> FAutoCodesAdditionalInfo;
    std::vector<TPhaseValuePreset> FAutoPhases;
    std::vector<TTaskActivityValuePreset> FAutoTasks;
    std::vector<TTaskActivityValuePreset> FAutoActivities;
    std::vector<TTaskActivityValuePreset> FAutoExpenses;
    std::vector<TDisbTypePreset> FDisbTypes;

    bool FEnableAutoPhases = false;
    bool FEnableAutoTasks = false;
    bool FEnableAutoActivities = false;
    bool FEnableAutoExpenses = false;

    QString FDefaultProcStepsActivity;
    QString FDefaultDocumentsActivity;
    QString FDefaultTWActivity;
};

namespace kr {

// A whole number stored as text in the presets; a text that is no number or
// does not fit in 32 bits reads as 0.
int32_t PresetInteger(const QString& Text);

// The presets of the application object (Karvell->Presets()), or an empty
// set when it has none.
const TkrPresets& CurrentPresets();

} // namespace kr
