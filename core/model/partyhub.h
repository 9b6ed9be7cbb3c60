// What parties and their party work need of the command hub: the answers
// remembered while one change spans several items, the function-key
// shortcut set in use, and the refreshes of the party windows; and the
// enumerations of parties stored in case files with their texts.
//
// The application installs the real hub at start-up; until then (and in
// tests) a headless one answers: the flags as set, no windows, no current
// party work. Call sites read PartyUI->MultiplePhaseSetOption().
#pragma once

#include "core/model/n260.h"
#include "core/model/partyposition.h"

#include <QtCore/QString>

#include <cstdint>

// The answer to "carry this code change to the party's work?".
enum TProcStepReturn : uint8_t { psrNone = 0, psrSame = 1, psrAll = 2, psrNotSet = 3 };

// How that question is put (a local setting).
enum TProcStepDates : uint8_t { psdNever = 0, psdAsk = 1, psdSameAndAsk = 2, psdSame = 3, psdAll = 4 };

namespace kr {
// "In Party Section" .. "Before procedural steps", empty for ppNone.
QString PartyPositionText(TPartyPosition Value);
// The position of one of those texts (exactly); false for any other text.
bool PartyPositionFromText(const QString& Text, TPartyPosition& Value);
} // namespace kr

class TPartyUIService
{
public:
    TPartyUIService();
    virtual ~TPartyUIService();
    TPartyUIService(const TPartyUIService&) = delete;
    TPartyUIService& operator=(const TPartyUIService&) = delete;

    // A change spanning several items is in progress: the first answer of
    // each kind is remembered. Switching it on forgets the phase, task,
    // activity and date answers (not the N260 one).
    bool UseMultiplePTASetOption() const { return FUseMultiplePTASetOption; }
    void SetUseMultiplePTASetOption(bool Value);
    TProcStepReturn MultiplePhaseSetOption() const { return FMultiplePhaseSetOption; }
    void SetMultiplePhaseSetOption(TProcStepReturn Value) { FMultiplePhaseSetOption = Value; }
    TProcStepReturn MultipleTaskSetOption() const { return FMultipleTaskSetOption; }
    void SetMultipleTaskSetOption(TProcStepReturn Value) { FMultipleTaskSetOption = Value; }
    TProcStepReturn MultipleActivitySetOption() const { return FMultipleActivitySetOption; }
    void SetMultipleActivitySetOption(TProcStepReturn Value) { FMultipleActivitySetOption = Value; }
    // The answer about moving a procedural step's attendances to its new
    // date.
    TProcStepReturn MultipleDateSetOption() const { return FMultipleDateSetOption; }
    void SetMultipleDateSetOption(TProcStepReturn Value) { FMultipleDateSetOption = Value; }
    TProcStepReturn MultipleN260SetOption() const { return FMultipleN260SetOption; }
    void SetMultipleN260SetOption(TProcStepReturn Value) { FMultipleN260SetOption = Value; }

    // Left and right modifier keys told apart in shortcuts (0..131).
    bool UsingExtendedShortcuts() const { return FUsingExtendedShortcuts; }
    void SetUsingExtendedShortcuts(bool Value) { FUsingExtendedShortcuts = Value; }

    // The party details window, when open, refreshes its controls.
    virtual void RefreshPartyDetails();
    // The bill sections window, when open, refreshes its sections.
    virtual void RefreshBillSections();
    // The current party work, when there is one, codes its routine items
    // to the task.
    virtual void SetCurrentPartyWorkRoutineTask(const QString& TaskCode);

private:
    bool FUseMultiplePTASetOption = false;
    TProcStepReturn FMultiplePhaseSetOption = psrNotSet;
    TProcStepReturn FMultipleTaskSetOption = psrNotSet;
    TProcStepReturn FMultipleActivitySetOption = psrNotSet;
    TProcStepReturn FMultipleN260SetOption = psrNotSet;
    TProcStepReturn FMultipleDateSetOption = psrNotSet;
    bool FUsingExtendedShortcuts = false;
};

struct TPartyUIAccess
{
    TPartyUIService* operator->() const;
    TPartyUIService& operator*() const { return *operator->(); }
};
inline constexpr TPartyUIAccess PartyUI{};

// Installs Service (not owned) and returns the one it replaces; nullptr
// restores the headless hub.
TPartyUIService* InstallPartyUIService(TPartyUIService* Service);
