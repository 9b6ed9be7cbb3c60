/*
 * Names phases, tasks and activities, reads typed text back to ids and codes, maps bill phases to
 * costs-budget phases and back, and fills the pick lists. Where the coding mode matters it is
 * settled first, from an argument or from the bill. Court of Protection mode then shows no phases
 * or tasks, budget mode takes phase names from the bill, and the other modes take them from the
 * fixed tables here. Nothing is kept between calls: the bill is passed in each time and may be
 * null.
 */
#include "reference/codetables/phasetaskactivity.h"

#include <QtCore/QLatin1StringView>

#include <iterator>

namespace {

// The names a phase id has outside budget mode, in phase-id order.
struct FixedPhase
{
    int ID;
    const char* Name;
};

// Each id in the two order lists below needs a row here for its name. The modes differ in what
// they offer: 92 stands only in the J-code order, and 50, 100 and 135 only in the new-bill order.
constexpr FixedPhase FixedPhases[] = {
    {10, "Funding"},
    {15, "Budgeting incl. costs estimates"},
    {20, "Initial and Pre-action protocol work"},
    {30, "Issue / Statements of Case"},
    {50, "Case Management Conference"},
    {70, "Disclosure"},
    {80, "Witness Statements"},
    {90, "Expert Reports"},
    {92, "Case and Costs Management Hearings"},
    {95, "Interim Applications and Hearings (Interlocutory Applications)"},
    {100, "Pre-Trial Review"},
    {110, "Trial Preparation"},
    {120, "Trial"},
    {130, "ADR / Settlement"},
    {135, "Costs Management Conference"},
    {140, "Costs Assessment"},
};

// Further names read back to a phase id: the names of the default budget
// phases and the unassigned phase.
constexpr FixedPhase PhaseAliases[] = {
    {0, "Unassigned"},
    {0, "Unassigned or Solicitor/Client costs"},
    {20, "Pre-action costs"},
    {50, "CMC"},
    {100, "PTR"},
    {130, "ADR / Settlement discussions"},
};

// The phases of the new-bill mode in code order (P1 to P15), and of the
// J-code mode (JA00 to JM00).
constexpr int NewBillPhaseOrder[] = {20, 30, 50, 70, 80, 90, 100, 110, 120, 130, 95, 10, 15, 135, 140};
constexpr int JCodePhaseOrder[] = {10, 15, 20, 130, 30, 70, 80, 90, 92, 95, 110, 120, 140};

constexpr int FirstAddedBudgetPhase = 1000;

const char* const UnassignedText = "Unassigned";
const char* const BudgetUnassignedText = "Unassigned or Solicitor/Client costs";

const char* FixedPhaseName(int PhaseID)
{
    for (const FixedPhase& Phase : FixedPhases)
        if (Phase.ID == PhaseID)
            return Phase.Name;
    return nullptr;
}

bool PhaseSameText(const QString& Text, const char* Name)
{
    return QString::compare(Text, QLatin1StringView(Name), Qt::CaseInsensitive) == 0;
}

// The kind of phase code (1 new-bill, 2 J-code) of a mode other than
// budget phases and Court of Protection; unknown modes read as J-codes.
int PhaseCodeKind(uint8_t Mode)
{
    return Mode == kr::ptaNewBill ? 1 : 2;
}

uint8_t ResolvedMode(int Mode, const kr::CodingBill* Bill)
{
    // A negative mode, or one from ptaCurrentMode upwards, stands for the bill's own, so -1 with
    // no bill ends as the no-bill mode.
    if (Mode < 0 || Mode >= kr::ptaCurrentMode)
        return kr::CurrentPTAMode(Bill);
    return uint8_t(Mode);
}

// The task belongs to the phase: its letter's phase, or the new-bill phase
// of the "JI" hearing it is.
bool TaskInPhase(const QString& Code, int PhaseID)
{
    if (PhaseID <= 0 || PhaseID >= FirstAddedBudgetPhase)
        return true;
    // A "JI" hearing can be wanted under two phases, the one its letters name and the new-bill
    // phase it stands for. Either match is enough, so such a task may be listed under both.
    return TCodeLookup::GetPhaseIndexFromTaskCode(Code) == PhaseID
        || TCodeLookup::JITaskToNewBillPhaseIdx(Code) == PhaseID;
}

// The UK task rows of the phase, as codes or names.
void TasksOfPhase(QStringList& List, int PhaseID, bool Codes)
{
    QString Code;
    QString Name;
    for (int I = 0; TCodeLookup::GetTaskCodeAndDescription(I, Code, Name); ++I)
        if (TaskInPhase(Code, PhaseID))
            List.append(Codes ? Code : Name);
}

bool StartsWithEither(const QString& Text, char16_t A, char16_t B)
{
    return Text.startsWith(QChar(A), Qt::CaseInsensitive) || Text.startsWith(QChar(B), Qt::CaseInsensitive);
}

} // namespace

namespace kr {

CodingBill::~CodingBill() = default;

// Fetches the whole list on each call and leaves Name untouched when it returns false. An override
// must find the same phase, because CBPhaseStr relies on this answer alone.
bool CodingBill::FindBudgetPhaseName(int ID, QString& Name) const
{
    for (const BudgetPhaseName& Phase : BudgetPhases())
        if (Phase.ID == ID) {
            Name = Phase.Name;
            return true;
        }
    return false;
}

bool CodingBill::FindOpponentBudgetPhaseName(int ID, QString& Name) const
{
    for (const BudgetPhaseName& Phase : OpponentBudgetPhases())
        if (Phase.ID == ID) {
            Name = Phase.Name;
            return true;
        }
    return false;
}

uint8_t CurrentPTAMode(const CodingBill* Bill)
{
    // Without a bill the mode is never the budget one, so a branch for budget mode may use Bill
    // without testing it.
    return Bill ? Bill->PTAMode() : ptaNoBill;
}

bool UsingBudgetPhases(const CodingBill* Bill)
{
    return Bill && Bill->PTAMode() == ptaBudgetPhases;
}

// Phase texts

int PhaseIndex(const QString& Text, const CodingBill* Bill)
{
    // Codes are tried first, and fixed names before the bill's own, so a bill phase 1000 named
    // "Trial" is read as 120. Zero is a real answer, the unassigned phase; only -1 means that
    // nothing matched.
    if (const int FromCode = TCodeLookup::GetPhaseIndexFromPhaseCode(Text); FromCode > 0)
        return FromCode;
    for (const FixedPhase& Phase : FixedPhases)
        if (PhaseSameText(Text, Phase.Name))
            return Phase.ID;
    for (const FixedPhase& Phase : PhaseAliases)
        if (PhaseSameText(Text, Phase.Name))
            return Phase.ID;
    if (Bill)
        for (const BudgetPhaseName& Phase : Bill->BudgetPhases())
            if (Phase.ID >= FirstAddedBudgetPhase
                && QString::compare(Text, Phase.Name, Qt::CaseInsensitive) == 0)
                return Phase.ID;
    return -1;
}

QString PhaseStr(int PhaseID, const CodingBill* Bill, TPTAMode Mode, bool CheckOpponentBudgets)
{
    const uint8_t M = ResolvedMode(Mode, Bill);
    if (M == ptaCOP)
        return QString();
    // Handled before the budget look-up, so 0 takes the fixed wording of the mode even if the bill
    // has a phase 0 with another name.
    if (PhaseID == 0 || PhaseID == -1)
        return QString::fromLatin1(M == ptaBudgetPhases ? BudgetUnassignedText : UnassignedText);
    if (M == ptaBudgetPhases || PhaseID >= FirstAddedBudgetPhase)
        return CBPhaseStr(PhaseID, CheckOpponentBudgets, Bill);
    // A row in the fixed table is not enough: the mode must also have a code for the id, so a
    // phase foreign to the mode is reported as unknown and not named.
    if (!TCodeLookup::GetPhaseCodeFromIndex(PhaseID, PhaseCodeKind(M)).isEmpty())
        if (const char* Name = FixedPhaseName(PhaseID))
            return QString::fromLatin1(Name);
    return QString::fromLatin1(UnknownPhaseText);
}

QString CBPhaseStr(int PhaseID, bool AlsoOpponents, const CodingBill* Bill)
{
    if (PhaseID == -1)
        PhaseID = 0;
    QString Name;
    // The bill's own budget wins when both sides hold the id, as the opponents are asked only
    // after the first look-up fails.
    if (Bill && (Bill->FindBudgetPhaseName(PhaseID, Name)
                 || (AlsoOpponents && Bill->FindOpponentBudgetPhaseName(PhaseID, Name))))
        return Name;
    return QString::fromLatin1(UnknownPhaseText);
}

// Bill phases and costs-budget phases

int BillPhaseTaskToCBPhase(int Phase, const QString& TaskCode)
{
    if (Phase == -1)
        Phase = 0;
    if (Phase >= FirstAddedBudgetPhase)
        return Phase;
    // The task outranks the stored phase: phase 30 with a task of phase 70 gives 70. A task that
    // yields no phase leaves Phase as it came, so 30 stays 30.
    if (const int OfTask = TCodeLookup::GetPhaseIndexFromTaskCode(TaskCode); OfTask > 0)
        Phase = OfTask;
    switch (Phase) {
    case 10:
    case 15:
    case 95:
    case 135:
    case 140:
        return 0;
    case 92: {
        // The hearings phase has no budget phase of its own: its CMC and PTR
        // tasks belong to those budget phases, the rest is unassigned. A task
        // typed in its new-bill form counts as its J-code.
        QString JCode = TaskCode;
        if (JCode.startsWith(u'T', Qt::CaseInsensitive))
            JCode = TCodeLookup::NewBillCodeToJCode(JCode);
        const int NewBillPhase = TCodeLookup::JITaskToNewBillPhaseIdx(JCode);
        return NewBillPhase == 50 || NewBillPhase == 100 ? NewBillPhase : 0;
    }
    default:
        return Phase;
    }
}

void BillPhaseTaskToCBPhase(int Phase, const QString& TaskCode, int& CBPhase)
{
    CBPhase = BillPhaseTaskToCBPhase(Phase, TaskCode);
}

void CBPhaseToBillPhaseTask(int CBPhase, int& BillPhase, QString& TaskCode)
{
    QString PhaseCode;
    CBPhaseToBillPhaseTask(CBPhase, BillPhase, TaskCode, PhaseCode);
}

void CBPhaseToBillPhaseTask(int CBPhase, int& BillPhase, QString& TaskCode, QString& PhaseCode)
{
    // An unknown phase (-1) stays unknown: the caller may offer to make it.
    if (CBPhase == 50 || CBPhase == 100) {
        // Phase 0 alone no longer tells 50 from 100, so TaskCode carries the difference, and a
        // task passed in is overwritten. PhaseCode becomes "JI00" for both.
        BillPhase = 0;
        TaskCode = QString::fromLatin1(CBPhase == 50 ? "JI10" : "JI20");
    } else {
        BillPhase = CBPhase;
        // TaskCode is input as well as output here: with CBPhase 30, a task of phase 30 is kept
        // and one of phase 70 is cleared, so phase and task cannot disagree afterwards.
        if (TCodeLookup::GetPhaseIndexFromTaskCode(TaskCode) != CBPhase)
            TaskCode.clear();
    }
    // Must follow the clearing above, or a task of another phase would decide the code.
    if (!TaskCode.isEmpty())
        PhaseCode = TaskCode.left(2).toUpper() + QStringLiteral("00");
    else
        PhaseCode = TCodeLookup::GetPhaseCodeFromIndex(BillPhase, 2);
}

// Task and activity codes

QString TaskCode(const QString& Text)
{
    // A phase code is accepted as well as a task code. Any other four-character text beginning
    // with J goes on to the description look-up at the end.
    if (Text.size() == 4 && Text.startsWith(u'J', Qt::CaseInsensitive)) {
        const TUTBMSCodeType Kind = TCodeLookup::CodeType(Text);
        if (Kind == uctPhase || Kind == uctUKTask)
            return Text.toUpper();
    }
    // Descriptions can begin with P or T too, so an empty conversion is no failure and the text
    // goes on to the look-up below.
    if (StartsWithEither(Text, u'P', u'T'))
        if (const QString JCode = TCodeLookup::NewBillCodeToJCode(Text); !JCode.isEmpty())
            return JCode;
    return TCodeLookup::TaskCode(Text);
}

QString TaskDescription(const QString& Code, const CodingBill* Bill)
{
    if (CurrentPTAMode(Bill) == ptaCOP)
        return QString();
    const QString Name = TCodeLookup::TaskDescription(Code);
    return Name.isEmpty() ? QString::fromLatin1(UnassignedText) : Name;
}

QString ActivityCode(const QString& Text)
{
    // The length test keeps longer descriptions beginning with C or D away from the Court of
    // Protection conversion.
    if ((Text.size() == 2 || Text.size() == 3) && StartsWithEither(Text, u'C', u'D'))
        if (const QString Code = TCodeLookup::COPCodeToJCode(Text); !Code.isEmpty())
            return Code;
    if (Text.size() == 4) {
        const TUTBMSCodeType Kind = TCodeLookup::CodeType(Text);
        if (Kind == uctActivity || Kind == uctExpense)
            return Text.toUpper();
    }
    // Comes after the four-character test, so a full activity or expense code beginning with A or
    // X is kept and not taken for a new-bill code.
    if (StartsWithEither(Text, u'A', u'X'))
        if (const QString Code = TCodeLookup::NewBillCodeToJCode(Text); !Code.isEmpty())
            return Code;
    return TCodeLookup::ActivityExpenseCode(Text);
}

QString ActivityDescription(const QString& Code, int Mode, const CodingBill* Bill)
{
    const QString Description = TCodeLookup::ActivityExpenseDescription(Code, ResolvedMode(Mode, Bill));
    return Description.isEmpty() ? QString::fromLatin1(UnassignedText) : Description;
}

// Pick lists

void GetPhases(PickList& List, bool IncludeContingents, bool GetAllModes, const CodingBill* Bill)
{
    List.clear();
    const uint8_t Mode = CurrentPTAMode(Bill);
    // Comes before the mode test, so the full list appears even in Court of Protection mode.
    if (GetAllModes) {
        List.append({QString::fromLatin1(UnassignedText), 0});
        for (const FixedPhase& Phase : FixedPhases)
            List.append({QString::fromLatin1(Phase.Name), Phase.ID});
    } else if (Mode == ptaCOP) {
        return;
    } else if (Mode == ptaBudgetPhases) {
        List.append({QString::fromLatin1(BudgetUnassignedText), 0});
        // Phase 0 is skipped because the unassigned entry already stands for it, and ids of 1000
        // and above because the contingents step below adds them; without these limits they could
        // be listed twice.
        for (const BudgetPhaseName& Phase : Bill->BudgetPhases())
            if (Phase.ID > 0 && Phase.ID < FirstAddedBudgetPhase)
                List.append({Phase.Name, Phase.ID});
    } else {
        List.append({QString::fromLatin1(UnassignedText), 0});
        if (Mode == ptaNewBill) {
            for (int ID : NewBillPhaseOrder)
                List.append({QString::fromLatin1(FixedPhaseName(ID)), ID});
        } else {
            for (int ID : JCodePhaseOrder)
                List.append({QString::fromLatin1(FixedPhaseName(ID)), ID});
        }
    }
    if (IncludeContingents && Bill)
        for (const BudgetPhaseName& Phase : Bill->BudgetPhases())
            if (Phase.ID >= FirstAddedBudgetPhase)
                List.append({Phase.Name, Phase.ID});
}

void GetTasks(QStringList& List, int PhaseID, const CodingBill* Bill)
{
    List.clear();
    if (CurrentPTAMode(Bill) == ptaCOP)
        return;
    List.append(QString::fromLatin1(UnassignedText));
    TasksOfPhase(List, PhaseID, false);
}

// Filtered and ordered as in GetTasks but without its leading entry, so row 0 here belongs to row
// 1 there.
void GetTaskCodes(QStringList& List, int PhaseID, const CodingBill* Bill)
{
    List.clear();
    if (CurrentPTAMode(Bill) == ptaCOP)
        return;
    TasksOfPhase(List, PhaseID, true);
}

void GetActivities(QStringList& List, const CodingBill* Bill)
{
    List.clear();
    const uint8_t Mode = CurrentPTAMode(Bill);
    QString Code;
    QString Other;
    QString Description;
    if (Mode == ptaCOP) {
        for (uint8_t I = 0; TCodeLookup::GetCopCodeAndDescription(uctActivity, I, Code, Other, Description); ++I)
            List.append(Description);
    } else if (Mode == ptaNewBill) {
        for (int I = 0; TCodeLookup::GetNBCodeAndDescription(uctActivity, I, Code, Other, Description); ++I)
            List.append(Description);
    } else {
        // Serves budget and J-code modes. The walked table mixes kinds of code, so a row is kept
        // only if it is an activity and passes both further tests.
        for (int I = 0; TCodeLookup::GetCodeAndDescription(I, Code, Description); ++I)
            if (TCodeLookup::CodeType(Code) == uctActivity && TCodeLookup::IsNotUSCompCode(Code)
                && !TCodeLookup::IsCOPOnlyCode(Code))
                List.append(Description);
    }
}

void GetExpenses(QStringList& List, const CodingBill* Bill)
{
    List.clear();
    const uint8_t Mode = CurrentPTAMode(Bill);
    QString Code;
    QString Other;
    QString Description;
    if (Mode == ptaCOP) {
        for (int I = 0; TCodeLookup::GetCOPmodeExpenseName(I, Description); ++I)
            List.append(Description);
    } else if (Mode == ptaNewBill) {
        for (int I = 0; TCodeLookup::GetNBCodeAndDescription(uctExpense, I, Code, Other, Description); ++I)
            List.append(Description);
    } else {
        // The same table and tests as in GetActivities with the expense kind asked for, so no row
        // of it can pass in both.
        for (int I = 0; TCodeLookup::GetCodeAndDescription(I, Code, Description); ++I)
            if (TCodeLookup::CodeType(Code) == uctExpense && TCodeLookup::IsNotUSCompCode(Code)
                && !TCodeLookup::IsCOPOnlyCode(Code))
                List.append(Description);
    }
}

} // namespace kr
