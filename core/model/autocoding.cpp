/*
 * Fills in the codes of a work item by matching keyword lists against its description or that of
 * its owner. A look-up returns the code of the first entry whose keyword is found, else a
 * fallback; an applier decides whether the item may be coded, picks the text to search, calls its
 * look-up and stores a usable result. ApplyAutoCode and ApplyAutoPTA sit on top and choose the
 * appliers by the item's class, data type and owners. List order matters throughout, because the
 * first match ends the search.
 */
#include "core/model/autocoding.h"

#include "core/framework/texthelpers.h"
#include "core/framework/ui.h"
#include "core/model/work.h"
#include "core/model/workhub.h"
#include "reference/codetables/codelookup.h"
#include "reference/presets/presetsbase.h"

#include <initializer_list>

TAutoCodingBill::~TAutoCodingBill() = default;

namespace {

// The guard makes a preset row with a blank description match nothing, whatever TextContains does
// with an empty keyword.
bool AutoKeywordIn(const QString& Keyword, const QString& Desc)
{
    return !Keyword.isEmpty() && TextContains(Keyword, Desc);
}

bool AutoAnyIn(std::initializer_list<const char*> Keywords, const QString& Desc)
{
    for (const char* K : Keywords)
        if (AutoKeywordIn(QLatin1String(K), Desc))
            return true;
    return false;
}

// True for descendants of the class as well, unlike the exact ClassName comparison that
// ApplyAutoCode uses for parties.
bool AutoIs(const TKRWork& Item, const char* ClassName)
{
    return Item.ClassType().InheritsFrom(QString::fromLatin1(ClassName));
}

// The item itself does not count as its own owner, and an owner that is not a TKRWork gives null.
// AutoHasOwner accepts any kind of owner, so the two can answer differently for the same class
// name.
TKRWork* AutoOwner(const TKRWork& Item, const char* ClassName)
{
    auto* Found = dynamic_cast<TKRWork*>(const_cast<TKRWork&>(Item).FindOwner(QString::fromLatin1(ClassName)));
    return Found == &Item ? nullptr : Found;
}

bool AutoHasOwner(const TKRWork& Item, const char* ClassName)
{
    TGridObject* Found = const_cast<TKRWork&>(Item).FindOwner(QString::fromLatin1(ClassName));
    return Found && Found != &Item;
}

// Null both when the item has no owning bill and when that bill does not implement
// TAutoCodingBill. Legal-aid coding and the additional-information flag stop in either case.
const TAutoCodingBill* AutoBill(const TKRWork& Item)
{
    return dynamic_cast<const TAutoCodingBill*>(AutoOwner(Item, "TBill"));
}

// The party of the owning party work, when the item sits in one.
TKRWork* AutoParty(const TKRWork& Item)
{
    auto* PW = dynamic_cast<TkrListItem*>(const_cast<TKRWork&>(Item).FindOwner(u"TPartyWork"));
    return PW && PW != &Item ? PW->WorkParty() : nullptr;
}

// The two letters that open the phase's task codes, as "JE" opens "JE10". AutoTask uses them as a
// filter and ApplyAutoPhase to find a task that no longer fits.
QString AutoPhaseLetters(int32_t Phase)
{
    return TCodeLookup::GetPhaseCodeFromIndex(Phase, 2).left(2);
}

} // namespace

QString AutoCode(const TkrPresetList<TValuePreset>& List, const QString& Desc, const QString& Default)
{
    for (const TValuePreset& P : List)
        if (AutoKeywordIn(P.Description(), Desc))
            return P.Value();
    return Default;
}

// The tests within a phase run from the special to the general, and the first hit wins, so their
// order is part of the rule. In phase 30 "Review and Amend" holds two keywords and gives JE40,
// because Amend is tested before Review; a text with none of them gives JE10. An unknown phase
// gives an empty string, which lets AutoTask go on to its default.
QString FixedPhaseTask(int32_t Phase, const QString& Desc)
{
    auto Has = [&Desc](std::initializer_list<const char*> K) { return AutoAnyIn(K, Desc); };
    switch (Phase) {
    case 10: return QStringLiteral("JA10");
    case 15:
        if (Has({"client budget"})) return QStringLiteral("JB10");
        if (Has({"Drafting Precedent H", "Preparing Precedent H", "Drafting Budget", "Preparing Budget"}))
            return QStringLiteral("JB20");
        return QStringLiteral("JB30");
    case 20:
        if (Has({"legal"})) return QStringLiteral("JC20");
        if (Has({"letter before action", "pre-action", "protocol"})) return QStringLiteral("JC30");
        return QStringLiteral("JC10");
    case 30:
        if (Has({"Amend"})) return QStringLiteral("JE40");
        if (Has({"Further Information"})) return QStringLiteral("JE30");
        if (Has({"Review"})) return QStringLiteral("JE20");
        return QStringLiteral("JE10");
    case 50: return QStringLiteral("JI10");
    case 70:
        if (Has({"Disclosure Report", "Disclosure Proposal"})) return QStringLiteral("JF10");
        if (Has({"Inspect"})) return QStringLiteral("JF40");
        if (Has({"Documents"})) return QStringLiteral("JF20");
        return QStringLiteral("JF30");
    case 80:
        if (Has({"Opponent", "Other Side", "Other Party"})) return QStringLiteral("JG20");
        return QStringLiteral("JG10");
    case 90:
        if (Has({"Joint"})) return QStringLiteral("JH30");
        if (Has({"Opponent", "Other Side", "Other Party"})) return QStringLiteral("JH20");
        return QStringLiteral("JH10");
    case 92:
        if (Has({"Costs Management"})) return QStringLiteral("JI30");
        if (Has({"Pre Trial Review", "Pre-Trial Review", "PTR"})) return QStringLiteral("JI20");
        return QStringLiteral("JI10");
    case 95:
        if (Has({"Amend", "Strike Out", "Service", "Jurisdiction", "Judgment"})) return QStringLiteral("JJ10");
        if (Has({"Injunction", "Committal"})) return QStringLiteral("JJ20");
        if (Has({"Disclosure", "Further Information"})) return QStringLiteral("JJ30");
        if (Has({"Evidence"})) return QStringLiteral("JJ40");
        if (Has({"Permission"})) return QStringLiteral("JJ50");
        if (Has({"Costs"})) return QStringLiteral("JJ60");
        return QStringLiteral("JJ70");
    case 100: return QStringLiteral("JI20");
    case 110:
        if (Has({"Bundle"})) return QStringLiteral("JK10");
        return QStringLiteral("JK20");
    case 120:
        if (Has({"Advocacy"})) return QStringLiteral("JL10");
        if (Has({"Judgment"})) return QStringLiteral("JL30");
        return QStringLiteral("JL20");
    case 130:
        if (Has({"Mediation"})) return QStringLiteral("JD10");
        return QStringLiteral("JD20");
    case 140:
        if (Has({"Points of Dispute", "Replies", "Negotiations"})) return QStringLiteral("JM20");
        if (Has({"Hearing"})) return QStringLiteral("JM30");
        if (Has({"Post Assessment", "Post-Assessment", "Make up", "Making Up", "Calculat"}))
            return QStringLiteral("JM40");
        return QStringLiteral("JM10");
    default: return QString();
    }
}

// PhaseChars limits only the keyword list: with "JE" a matching rule for JG10 is passed over and
// the search goes on, while an empty PhaseChars accepts every code. The fixed table is not
// filtered, since it is entered by the item's own phase.
QString AutoTask(const TKRWork& Item, const QString& Desc, const QString& Default, const QString& PhaseChars)
{
    for (const TTaskValuePreset& P : kr::CurrentPresets().AutoTasks())
        if (AutoKeywordIn(P.Description(), Desc) &&
            (PhaseChars.isEmpty() || P.Code().left(2).compare(PhaseChars, Qt::CaseInsensitive) == 0))
            return P.Code();
    if (Item.ActualPhase() > 0)
        if (QString Fixed = FixedPhaseTask(Item.ActualPhase(), Desc); !Fixed.isEmpty())
            return Fixed;
    return Default;
}

// Who the party is outranks the words of the description: client, opponent, expert and witness are
// settled before the keyword list is read. For another party the list gets its chance and A108 is
// the fallback, so Default counts only for an item without a party. Preparation in a party's work
// is treated as having no party.
QString AutoActivity(const TKRWork& Item, const QString& Desc, const QString& Default)
{
    TKRWork* Party = Item.DataType() == dtPartyWorkPrep ? nullptr : AutoParty(Item);
    if (Party) {
        if (WorkUI->PartyIsClient(Party)) return QStringLiteral("A106");
        if (WorkUI->PartyIsOpponent(Party)) return QStringLiteral("A107");
        if (AutoKeywordIn(QStringLiteral("Expert"), Party->Description())) return QStringLiteral("A114");
        if (AutoKeywordIn(QStringLiteral("Witness"), Party->Description())) return QStringLiteral("A113");
    }
    for (const TActivityValuePreset& P : kr::CurrentPresets().AutoActivities())
        if (AutoKeywordIn(P.Description(), Desc))
            return P.Code();
    return Party ? QStringLiteral("A108") : Default;
}

QString AutoExpense(const QString& Desc, const QString& Default)
{
    for (const TExpenseValuePreset& P : kr::CurrentPresets().AutoExpenses())
        if (AutoKeywordIn(P.Description(), Desc))
            return P.Code();
    return Default;
}

int32_t AutoPhase(const QString& Desc, int32_t Default)
{
    for (const TPhaseValuePreset& P : kr::CurrentPresets().AutoPhases())
        if (AutoKeywordIn(P.Description(), Desc))
            return P.PhaseID();
    return Default;
}

// With rcBlank the test is on the item's Code, though the value is stored as its LAActivity. An
// item outside a bill is left alone, and the bill can also refuse codes for items with a blank
// description.
bool ApplyAutoLAActivity(TKRWork& Item, const TkrPresetList<TValuePreset>& List, TReplaceCode Replace,
                         const QString& Default)
{
    if (Replace == rcBlank && !Item.Code().isEmpty())
        return false;
    const TAutoCodingBill* Bill = AutoBill(Item);
    if (!Bill || (Bill->NoCodesForBlankDescriptions() && Item.Description().isEmpty()))
        return false;
    const QString Value = AutoCode(List, Item.Description(), Default);
    if (Value.isEmpty())
        return false;
    // A rule may give its activity as a code in any case ("aex"); the item
    // keeps the code as the claims print it.
    Item.SetLAActivity(Value.size() == 3 ? Value.toUpper() : Value);
    return true;
}

// Inside a procedural step the step's description is searched instead of the item's own, so the
// items of one step are matched on the same words. The item's phase can still lead to different
// tasks.
bool ApplyAutoTask(TKRWork& Item, TReplaceCode Replace, const QString& Default, bool UsePhase)
{
    if (!kr::CurrentPresets().EnableAutoTasks() || (Replace == rcBlank && !Item.TaskCode().isEmpty()))
        return false;
    const QString Letters = UsePhase ? AutoPhaseLetters(Item.ActualPhase()) : QString();
    TKRWork* Step = AutoOwner(Item, "TProceduralStep");
    const QString Task = AutoTask(Item, Step ? Step->Description() : Item.Description(), Default, Letters);
    if (Task.isEmpty())
        return false;
    Item.SetTaskCode(Task);
    return true;
}

bool ApplyAutoActivity(TKRWork& Item, TReplaceCode Replace, const QString& Default)
{
    if (Replace == rcBlank && !Item.ActivityCode().isEmpty())
        return false;
    const TkrPresetsBase& P = kr::CurrentPresets();
    QString Code;
    // Default reaches the item only through AutoActivity, so it has no effect when automatic
    // activities are switched off. The preset defaults below still apply then, and also when the
    // look-up finds nothing.
    if (P.EnableAutoActivities())
        Code = AutoActivity(Item, Item.Description(), Default);
    if (Code.isEmpty()) {
        switch (Item.DataType()) {
        case dtProcStepAtts: Code = P.DefaultProcStepsActivity(); break;
        case dtDocuments: Code = P.DefaultDocumentsActivity(); break;
        case dtTWAtts: Code = P.DefaultTWActivity(); break;
        default: break;
        }
    }
    if (Code.isEmpty())
        return false;
    Item.SetActivityCode(Code);
    return true;
}

// An expense code shares the ActivityCode field with the activities, so that field is what rcBlank
// protects here.
bool ApplyAutoExpense(TKRWork& Item, TReplaceCode Replace, const QString& Default)
{
    if (!kr::CurrentPresets().EnableAutoExpenses() || (Replace == rcBlank && !Item.ActivityCode().isEmpty()))
        return false;
    const QString Code = AutoExpense(Item.Description(), Default);
    if (Code.isEmpty())
        return false;
    Item.SetActivityCode(Code);
    return true;
}

// With rcBlank an existing task is enough to keep the phase from being set, since a task code
// already implies one.
bool ApplyAutoPhase(TKRWork& Item, TReplaceCode Replace, int32_t Default)
{
    if (!kr::CurrentPresets().EnableAutoPhases() ||
        (Replace == rcBlank && (Item.ActualPhase() > 0 || !Item.TaskCode().isEmpty())))
        return false;
    // The owning step is searched first, or the owning party if there is no step, and the item's
    // own words only when that gave 0. Default is passed to the last search alone; passed earlier,
    // it would hide a match in the item's description.
    int32_t Phase = 0;
    if (TKRWork* Step = AutoOwner(Item, "TProceduralStep"))
        Phase = AutoPhase(Step->Description(), 0);
    else if (TKRWork* Party = AutoParty(Item))
        Phase = AutoPhase(Party->Description(), 0);
    if (Phase == 0)
        Phase = AutoPhase(Item.Description(), Default);
    if (Phase <= 0)
        return false;
    Item.SetActualPhase(Phase);
    // A task of another phase is cleared so that phase and task cannot disagree. If the new phase
    // has the letters "JE", a task JG10 is removed, while "je20" stays because case is ignored.
    if (!Item.TaskCode().isEmpty() &&
        Item.TaskCode().left(2).compare(AutoPhaseLetters(Phase), Qt::CaseInsensitive) != 0)
        Item.SetTaskCode(QString());
    return true;
}

// Only ever turns the flag on: an item that has it already gives false, and so does a bill set to
// manual. With saiByCode the preset's description holds the code that is compared with the item's.
bool ApplyAdditionalInfo(TKRWork& Item)
{
    const TAutoCodingBill* Bill = AutoBill(Item);
    if (Item.AdditionalInfo() || !Bill)
        return false;
    bool Set = false;
    switch (Bill->SetAdditionalinfo()) {
    case saiByCode:
        for (const TkrPreset& P : kr::CurrentPresets().AutoCodesAdditionalInfo())
            if (P.Description().compare(Item.Code(), Qt::CaseInsensitive) == 0)
                Set = true;
        break;
    case saiNotBlank: Set = !Item.Description().isEmpty(); break;
    case saiManual: break;
    }
    if (Set)
        Item.SetAdditionalInfo(true);
    return Set;
}

// NewCode and NewInfo are written only on the branches that apply and otherwise keep the caller's
// values. NewCode is also read here, so both must be initialised before the call.
void ApplyAutoCode(TKRWork& Item, TReplaceCode Replace, bool& NewCode, bool& NewInfo)
{
    const TkrPresetsBase& P = kr::CurrentPresets();
    if (AutoIs(Item, "TAttendance")) {
        if (Replace == rcAll || Item.LAActivity().isEmpty()) {
            // A step counts before party work. An attendance in party work that is not preparation
            // gets no activity here.
            if (AutoOwner(Item, "TProceduralStep"))
                NewCode = ApplyAutoLAActivity(Item, P.AutoCodesProcStep(), Replace, QStringLiteral("Advocacy - Other Hearing"));
            else if (!AutoHasOwner(Item, "TPartyWork") || Item.DataType() == dtPartyWorkPrep)
                NewCode = ApplyAutoLAActivity(Item, P.AutoCodesGeneral(), Replace, QStringLiteral("Preparation - other"));
        }
        if (NewCode)
            return;
        if (const TAutoCodingBill* Bill = AutoBill(Item); Bill && Bill->SetAdditionalinfo() == saiNotBlank)
            NewInfo = ApplyAdditionalInfo(Item);
    } else if (Item.ClassName() == QLatin1String("TParty")) {
        NewCode = ApplyAutoLAActivity(Item, P.AutoCodesParty(), Replace, QStringLiteral("Attendance upon other"));
    }
}

void ApplyAutoPTA(TKRWork& Item, TReplaceCode Replace, bool NoPhaseConflicts)
{
    const bool Attendance = AutoIs(Item, "TAttendance");
    if (!Attendance && !AutoIs(Item, "TDisbursement"))
        return;
    // Legal-aid work is coded by its activity; a version-2 conversion codes
    // nothing.
    if (Item.IsLegalAidWork() || WorkUI->ConvertingKR2File())
        return;
    // In budget mode only the phase is coded; tasks and activities are left as they are.
    if (WorkUI->UsingBudgetPhases()) {
        if ((Replace == rcAll || Item.ActualPhase() <= 0) && ApplyAutoPhase(Item, Replace, 0))
            UI->UpdateVisibleColumn(cgcPhase);
        return;
    }
    bool Task = false;
    bool Activity = false;
    if (Replace == rcAll || Item.TaskCode().isEmpty())
        Task = ApplyAutoTask(Item, Replace, QString(), NoPhaseConflicts);
    // Attendances take an activity and disbursements an expense, both into the same field, which
    // is why one column update serves the two.
    if (Replace == rcAll || Item.ActivityCode().isEmpty())
        Activity = Attendance ? ApplyAutoActivity(Item, Replace, QString()) : ApplyAutoExpense(Item, Replace, QString());
    if (Task)
        UI->UpdateVisibleColumn(cgcTask);
    if (Activity)
        UI->UpdateVisibleColumn(cgcActivity);
}
