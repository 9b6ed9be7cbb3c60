// The command hub's phase, task and activity helpers: display names and pick
// lists of phases, tasks and activities in a bill's phase-code mode, the
// mapping between bill phases with their tasks and costs-budget phases, and
// the reading of typed codes and descriptions.
//
// These are pure logic over the code tables. What they need of the current
// bill comes through CodingBill (null when no bill is open), so the hub
// forwards its own routines here with its current bill.
#pragma once

#include "reference/codetables/codelookup.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>

namespace kr {

// One costs-budget phase of a bill: its identifier and name.
struct BudgetPhaseName
{
    int ID = 0;
    QString Name;
};

// What the helpers read of a bill.
class CodingBill
{
public:
    virtual ~CodingBill();
    // 0 budget phases, 1 new-bill phases, 2 J-codes, 3 Court of Protection.
    virtual uint8_t PTAMode() const = 0;
    // The bill's costs-budget phases, in list order.
    virtual QList<BudgetPhaseName> BudgetPhases() const = 0;
    // The phases of the opponents' budgets, in list order.
    virtual QList<BudgetPhaseName> OpponentBudgetPhases() const = 0;
    // The name of the first phase with that id; false when there is none.
    // Phase names are asked for once per shown cell: a bill may answer
    // these without building the lists.
    virtual bool FindBudgetPhaseName(int ID, QString& Name) const;
    virtual bool FindOpponentBudgetPhaseName(int ID, QString& Name) const;
};

// A pick-list entry carrying a number (a phase entry carries its phase id).
struct PickItem
{
    QString Text;
    int Object = 0;
    bool operator==(const PickItem&) const = default;
};
using PickList = QList<PickItem>;

// The text of an unknown costs-budget phase.
inline constexpr const char* UnknownPhaseText = "ERROR - UNKNOWN PHASE";

// Coding mode: the bill's mode, 1 without a bill; budget phases are mode 0
// (false without a bill).
uint8_t CurrentPTAMode(const CodingBill* Bill);
bool UsingBudgetPhases(const CodingBill* Bill);

// Phase texts
// The phase id of a phase code, else of a fixed phase name, else of one of
// the bill's costs-budget phases of 1000 and above with that name; -1 when
// none. Names are compared without regard to case.
int PhaseIndex(const QString& Text, const CodingBill* Bill);
// The display name of a phase id in a mode (-1 or 255 the bill's): empty in
// Court of Protection mode; 0 is the unassigned phase; budget phases, and
// ids of 1000 and above in any mode, are named by the bill's costs budget
// (CBPhaseStr); otherwise the fixed name of an id the mode has a code for,
// else "ERROR - UNKNOWN PHASE".
QString PhaseStr(int PhaseID, const CodingBill* Bill, TPTAMode Mode = ptaCurrentMode,
                 bool CheckOpponentBudgets = false);
// The name of the bill's costs-budget phase with that id (-1 counts as 0),
// else with AlsoOpponents of an opponent budget's phase, else
// "ERROR - UNKNOWN PHASE".
QString CBPhaseStr(int PhaseID, bool AlsoOpponents, const CodingBill* Bill);

// Bill phases and costs-budget phases
// The costs-budget phase of a bill phase and task code: below 1000 the
// phase of the task code (or the bill phase when the task gives none), with
// the phases a costs budget does not have mapped to 0 and the "JI" hearings
// to the CMC (50) and PTR (100) phases; 1000 and above unchanged.
int BillPhaseTaskToCBPhase(int Phase, const QString& TaskCode);
void BillPhaseTaskToCBPhase(int Phase, const QString& TaskCode, int& CBPhase);
// The bill phase and task of a costs-budget phase: 50 and 100 give phase 0
// with "JI10" and "JI20"; otherwise the phase itself, and TaskCode is
// cleared unless it belongs to that phase. PhaseCode receives the J phase
// code: the task's first two letters and "00", else the phase's own.
void CBPhaseToBillPhaseTask(int CBPhase, int& BillPhase, QString& TaskCode);
void CBPhaseToBillPhaseTask(int CBPhase, int& BillPhase, QString& TaskCode, QString& PhaseCode);

// Task and activity codes
// The J task code of a typed code or description: a J-code is kept (in
// capitals), a new-bill code converted, a description looked up; empty
// when none.
QString TaskCode(const QString& Text);
// The task's name; "Unassigned" when there is none, except in Court of
// Protection mode, where it is empty.
QString TaskDescription(const QString& Code, const CodingBill* Bill);
// The activity or expense code of a typed code or description: Court of
// Protection and new-bill codes converted, a four-character code kept (in
// capitals), a description looked up in every mode's wording.
QString ActivityCode(const QString& Text);
// The wording of an activity or expense code in a mode (-1 or 255 the
// bill's); "Unassigned" when there is none.
QString ActivityDescription(const QString& Code, int Mode, const CodingBill* Bill);

// Pick lists: each clears its list first.
// "Unassigned" (object 0; in budget mode "Unassigned or Solicitor/Client
// costs") and the phases of the bill's mode in code order (budget mode: the
// bill's costs-budget phases below 1000 in list order), each carrying its
// id; with IncludeContingents the bill's costs-budget phases of 1000 and
// above follow. GetAllModes lists every fixed phase, whatever the mode.
// Nothing in Court of Protection mode.
void GetPhases(PickList& List, bool IncludeContingents, bool GetAllModes, const CodingBill* Bill);
// "Unassigned" and the names of the tasks of the phase (all tasks for a
// phase of 0 or below or of 1000 and above); empty in Court of Protection
// mode.
void GetTasks(QStringList& List, int PhaseID, const CodingBill* Bill);
// The J-codes of the same tasks, without the unassigned entry.
void GetTaskCodes(QStringList& List, int PhaseID, const CodingBill* Bill);
// The activity or expense descriptions the bill's mode offers.
void GetActivities(QStringList& List, const CodingBill* Bill);
void GetExpenses(QStringList& List, const CodingBill* Bill);

} // namespace kr
