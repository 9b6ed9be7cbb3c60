// The code tables of the four systems in which a bill codes its work (budget
// phases, new-bill phases, J-codes, Court of Protection activities) and the
// conversions between them.
//
// The families: J-codes (phases "JA00".."JM00", tasks "JA10".."JM40"); the
// UTBMS activity ("A101"..) and expense ("X101"..) codes with the Court of
// Protection additions (A507, A509, X501..X511); the US task codes "L110"..,
// kept only for equivalence with J-codes; the short new-bill codes ("P1",
// "T33", "A1", "X16"); the Court of Protection codes ("C10", "D01"); and the
// phase index (10, 15, 20 .. 140) that identifies a budget phase.
//
// TCodeLookup has class functions only: no instances, no state, every table
// a constant. Codes and names are compared without regard to case, except
// where a function tests a character as a capital. A function giving a text
// gives it empty when nothing is found.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>

// The kind of a code, as TCodeLookup::CodeType reports it.
enum TUTBMSCodeType : uint8_t {
    uctNone = 0,
    uctPhase = 1,
    uctUKTask = 2,
    uctUSTask = 3,
    uctActivity = 4,
    uctExpense = 5,
};

namespace kr {

// Phase-code modes of a bill (the bill's PTAMode). An enumeration, so that a
// flag passed where a mode belongs does not compile.
enum TPTAMode : int {
    ptaBudgetPhases = 0,
    ptaNewBill = 1,
    ptaJCodes = 2,
    ptaCOP = 3,
    // Passed as a mode, stands for the current bill's mode (so does -1).
    ptaCurrentMode = 255,
};
// The mode reported when no bill is open.
inline constexpr TPTAMode ptaNoBill = ptaNewBill;

// Where the tables learn the current bill's mode: the command hub installs a
// function at start-up. Until then (and in tests that install none) the mode
// is that of no open bill. May be called from any thread.
using CurrentPTAModeSource = uint8_t (*)();
// Installs Source and returns the one it replaces; nullptr restores the
// no-bill answer.
CurrentPTAModeSource InstallCurrentPTAModeSource(CurrentPTAModeSource Source);
uint8_t CurrentPTAModeOfHub();

} // namespace kr

class TCodeLookup
{
public:
    TCodeLookup() = delete;

    // Classification
    // Court of Protection and new-bill codes are first turned into the codes
    // they stand for ("C10" is an activity, "P1" a phase, "X1" an expense).
    static TUTBMSCodeType CodeType(const QString& Code);
    // Four characters: a capital "J", then anything, then "00".
    static bool IsPhaseCode(const QString& Code);
    // Either side of a code / Court of Protection code pair.
    static bool IsCOPCode(const QString& Code);
    // A Court of Protection code whose second character is "5" (A507, X511).
    static bool IsCOPOnlyCode(const QString& Code);
    // False for the US codes this program does not offer.
    static bool IsNotUSCompCode(const QString& Code);
    // An activity or expense code that has a new-bill code of its own.
    static bool JCodeActExpHasNewBillEquivalent(const QString& Code);

    // Rows for pick lists: each gives false, leaving the out-arguments alone,
    // when there is no such row.
    // Row Index of the code table (0 to 139).
    static bool GetCodeAndDescription(int Index, QString& Code, QString& Name);
    // The Index-th UK task row of the code table (0 to 40).
    static bool GetTaskCodeAndDescription(int Index, QString& Code, QString& Name);
    // uctActivity: the Court of Protection activity rows (0, 1); uctExpense:
    // the disbursement rows (0 to 12).
    static bool GetCopCodeAndDescription(TUTBMSCodeType Kind, uint8_t Index, QString& Code,
                                         QString& COPCode, QString& Description);
    // uctActivity or uctExpense: the Index-th code with a new-bill code; the
    // description is the code's wording in new-bill mode.
    static bool GetNBCodeAndDescription(TUTBMSCodeType Kind, int Index, QString& Code,
                                        QString& NBCode, QString& Description);
    // The description of Court of Protection disbursement row Index (0 to 12).
    static bool GetCOPmodeExpenseName(int Index, QString& Name);
    // Reorders a pick list of activity descriptions in place: the first entry
    // stays first, the descriptions (in the current mode) of the old activity
    // order follow it in that order, the rest keep their order after them.
    static void OldActivityOrder(QStringList& List);

    // Code to text
    // The name of a phase or task code (new-bill "P" and "T" codes
    // converted); empty for any other kind of code.
    static QString TaskDescription(const QString& Code);
    // The name of the code-table row with that code, without conversion.
    static QString GetDescription(const QString& Code);
    // The long description of the code-table row (the hint of a pick list);
    // in Court of Protection mode an A- or X-code with a Court of Protection
    // row gives that row's Court of Protection code.
    static QString GetFullDescription(const QString& Code);
    // The wording of an activity or expense code in a mode (255 the current
    // bill's): see the body for the rules of each mode.
    static QString ActivityExpenseDescription(const QString& Code, uint8_t Mode);
    // A "C" code gives its activity description or "Other Activity"; any
    // other code its disbursement description or empty.
    static QString COPCodeDescription(const QString& COPCode);
    // The new-bill expense name of a code or new-bill code; empty gives "Other".
    static QString GetNBExpense(const QString& Code);

    // Text to code
    // The code of the first task row with that name.
    static QString TaskCode(const QString& Name);
    // The code of an activity or expense name in any mode's wording.
    static QString ActivityExpenseCode(const QString& Name);
    // The code of a new-bill expense name ("Other" gives empty).
    static QString GetNBExpenseCode(const QString& Name);

    // Conversions
    // The US task code of a J-code.
    static QString LCodeEquivalent(const QString& Code);
    // The J-code of a US task code.
    static QString JCodeEquivalent(const QString& Code);
    static QString JCodeToNewBillCode(const QString& Code);
    // "P3", "P7" and "P14" all give "JI00".
    static QString NewBillCodeToJCode(const QString& NBCode);
    static QString COPCodeToJCode(const QString& COPCode);
    // "C14" for an A-code and "D13" for an X-code without a pair of its own.
    static QString JCodeToCOPCode(const QString& Code);
    // Kind 1 the new-bill phase code, kind 2 the J-code of a phase index.
    static QString GetPhaseCodeFromIndex(int PhaseIndex, int Kind);
    // The phase index of a phase code (0 when none); "P3", "P7" and "P14"
    // give 50, 100 and 135.
    static int GetPhaseIndexFromPhaseCode(const QString& Code);
    // The phase index of the letter of a task code (0 when none); every
    // "JI" task gives 92.
    static int GetPhaseIndexFromTaskCode(const QString& Code);
    // "JI10" 50, "JI20" 100, "JI30" 135, anything else 0.
    static int JITaskToNewBillPhaseIdx(const QString& Code);
};
