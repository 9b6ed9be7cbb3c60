// The auto-coding rule page of the presets window: the switch of the
// section's rules, the text a rule matches, the phase, task, activity or
// expense it gives, and (in "Activities") the default activities of
// procedural steps, documents and travelling and waiting.
//
// Filling the boxes writes nothing: they are filled with their signals
// blocked, and only a choice or a click of the user stores.

#include "reference/windows/presetsform.h"

#include "core/framework/karvell.h"
#include "core/framework/kroptions.h"
#include "core/model/workhub.h"
#include "reference/codetables/codelookup.h"
#include "reference/codetables/phasetaskactivity.h"
#include "reference/presets/presets.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>

#include <QtCore/QSet>

namespace {

// The four numbers run on from each other, and ShowPhasePage relies on it: Section - PhasesSection
// is the index of its captions, so section 14 gives 2, "Activity". A new order here needs the same
// order there.
constexpr int PhasesSection = 12;
constexpr int TasksSection = 13;
constexpr int ActivitiesSection = 14;
constexpr int ExpensesSection = 15;
// Tags of the default boxes, in the order of FDefaultBoxes. DefaultActivityBoxChange switches on
// the same numbers written out, so both must be changed together.
constexpr int DefaultTags[3] = {10, 20, 30};

// Entry 0 of the lists FillActivityList fills. The handlers know it by its index, not by this
// text, so it has to stay first.
const char* const UnassignedText = "Unassigned";

} // namespace

// Adds the controls to a page that already has a QFormLayout; the cast is not checked. The widgets
// belong to Page or to the panel inside it. Their entries, captions and enabling are left to
// ShowPhasePage.
void TPresetsForm::BuildPhasePage(QWidget* Page)
{
    auto* Form = static_cast<QFormLayout*>(Page->layout());
    FEnableAutoPhasesBox =
        new QCheckBox(QStringLiteral("Apply Phases automatically based on the following keyword matches"), Page);
    FEnableAutoPhasesBox->setObjectName(QStringLiteral("EnableAutoPhasesBox"));
    // Row 0 puts the switch above the rows already in the form; the code box and the defaults are
    // added below them.
    Form->insertRow(0, FEnableAutoPhasesBox);
    // Unlike toggled, clicked is not sent by setChecked, so showing a rule is not taken for a
    // choice of the user.
    connect(FEnableAutoPhasesBox, &QCheckBox::clicked, this, [this] { EnableAutoPhasesBoxClick(); });

    FPhaseBox = new QComboBox(Page);
    FPhaseBox->setObjectName(QStringLiteral("PhaseBox"));
    // A drop-down list: a rule's code is one of the entries or none.
    FPhaseBox->setEditable(false);
    FPhaseBoxLabel = new QLabel(QStringLiteral("Phase"), Page);
    FPhaseBoxLabel->setObjectName(QStringLiteral("PhaseBoxLabel"));
    FPhaseBoxLabel->setBuddy(FPhaseBox);
    Form->addRow(FPhaseBoxLabel, FPhaseBox);
    connect(FPhaseBox, &QComboBox::activated, this, [this](int Index) { PhaseBoxChange(Index); });

    FDefaultActivityPanel = new QWidget(Page);
    FDefaultActivityPanel->setObjectName(QStringLiteral("DefaultActivityPanel"));
    auto* Panel = new QFormLayout(FDefaultActivityPanel);
    Panel->setContentsMargins(0, 8, 0, 0);
    Panel->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    auto* Label4 = new QLabel(QStringLiteral("Default Activity for "), FDefaultActivityPanel);
    Label4->setObjectName(QStringLiteral("Label4"));
    Panel->addRow(Label4);
    const struct
    {
        const char* Label;
        const char* Name;
        const char* Caption;
    } Boxes[3] = {{"Label5", "DefaultProcStepsActivityBox", "Procedural Steps"},
                  {"Label6", "DefaultDocumentsActivityBox", "Documents"},
                  {"Label7", "DefaultTWActivityBox", "Travelling & Waiting"}};
    for (int i = 0; i < 3; ++i) {
        auto* Box = new QComboBox(FDefaultActivityPanel);
        Box->setObjectName(QString::fromLatin1(Boxes[i].Name));
        // Tells the handler shared by the three boxes which default to store.
        Box->setProperty("Tag", DefaultTags[i]);
        // Typed text is allowed but stores nothing unless it is an entry.
        Box->setEditable(true);
        Box->setInsertPolicy(QComboBox::NoInsert);
        auto* Label = new QLabel(QString::fromLatin1(Boxes[i].Caption), FDefaultActivityPanel);
        Label->setObjectName(QString::fromLatin1(Boxes[i].Label));
        Label->setBuddy(Box);
        Panel->addRow(Label, Box);
        connect(Box, &QComboBox::activated, this, [this, Box](int Index) { DefaultActivityBoxChange(Box, Index); });
        FDefaultBoxes[i] = Box;
    }
    Form->addRow(FDefaultActivityPanel);
    FDefaultActivityPanel->hide();
    // The keyboard goes down the page: switch, match text, code, defaults.
    QWidget* Previous = FEnableAutoPhasesBox;
    for (QWidget* Next : {static_cast<QWidget*>(Edit("PhaseDescriptionBox")), static_cast<QWidget*>(FPhaseBox),
                          static_cast<QWidget*>(FDefaultBoxes[0]), static_cast<QWidget*>(FDefaultBoxes[1]),
                          static_cast<QWidget*>(FDefaultBoxes[2])}) {
        // A widget that is missing is passed over without moving Previous, so the chain goes on
        // from the last one found.
        if (!Next)
            continue;
        QWidget::setTabOrder(Previous, Next);
        Previous = Next;
    }
}

// Finds a default box by its tag, not its place: 20 gives the second box, and a number that is no
// tag gives nullptr.
QComboBox* TPresetsForm::DefaultActivityBox(int Tag) const
{
    for (int i = 0; i < 3; ++i)
        if (DefaultTags[i] == Tag)
            return FDefaultBoxes[i];
    return nullptr;
}

// Reads the code back out of an entry written by FillActivityList, as the four characters before
// the closing bracket. "Name (ABCD)" has 11 characters, so four are taken from position 6: "ABCD".
// A text under 6 characters or without the bracket at its end, such as "Unassigned", gives an
// empty code.
QString TPresetsForm::EntryCode(const QString& Entry)
{
    if (Entry.size() < 6 || !Entry.endsWith(u')'))
        return {};
    return Entry.mid(Entry.size() - 5, 4);
}

// Fills List with "Unassigned", then the entries of the current coding mode, then the remaining
// codes of Kind, and returns the index of Code's entry. An empty or unlisted Code returns 0,
// "Unassigned". With budget phases the list stays empty and 0 is returned all the same, so the
// caller has to look at the list before trusting the index.
int TPresetsForm::FillActivityList(TUTBMSCodeType Kind, const QString& Code, QStringList& List)
{
    List.clear();
    const uint8_t Mode = WorkUI->CurrentPTAMode();
    if (Mode == kr::ptaBudgetPhases)
        return 0;
    // A Code that fails the test lifts the filter for the whole list. Otherwise the last loop
    // would drop Code's own entry and the box would show "Unassigned" for a rule that has a code.
    const bool AllCodes = Karvell->Options().FullActivityExpenseList() || !TCodeLookup::IsNotUSCompCode(Code);
    List << QString::fromLatin1(UnassignedText);
    int Found = 0;
    if (Mode == kr::ptaCOP) {
        QString J, COP, Desc;
        // The index is passed as a byte, so the loop stops at 256: one step further it would wrap
        // to 0 and start the table again.
        for (int i = 0; i < 256 && TCodeLookup::GetCopCodeAndDescription(Kind, uint8_t(i), J, COP, Desc); ++i) {
            List << Desc + u' ' + COP + QStringLiteral(" (") + J + u')';
            if (J == Code)
                Found = int(List.size()) - 1;
        }
    } else if (Mode == kr::ptaNewBill) {
        const QString CodeNB = Code.isEmpty() ? QString() : TCodeLookup::JCodeToNewBillCode(Code);
        QSet<QString> Listed;
        QString J, NB, Desc;
        for (int i = 0; TCodeLookup::GetNBCodeAndDescription(Kind, i, J, NB, Desc); ++i) {
            // Several J-codes share a short code: the short code is listed
            // once, standing for Code where it is Code's.
            if (Listed.contains(NB))
                continue;
            Listed.insert(NB);
            const bool Mine = !CodeNB.isEmpty() && NB == CodeNB;
            // The bracket holds what EntryCode will store. If codes A and B share a short code and
            // Code is B, the entry reads (B) although A comes first in the table, so choosing it
            // again leaves the rule's code unchanged.
            List << Desc + u' ' + NB + QStringLiteral(" (") + (Mine ? Code : J) + u')';
            if (Mine)
                Found = int(List.size()) - 1;
        }
    }
    QString C, Name;
    for (int i = 0; TCodeLookup::GetCodeAndDescription(i, C, Name); ++i) {
        if (TCodeLookup::CodeType(C) != Kind)
            continue;
        if (!AllCodes && !TCodeLookup::IsNotUSCompCode(C))
            continue;
        // These codes are already listed above under their short code, and the COP codes likewise
        // in their mode; a second entry would also move Found.
        if (Mode == kr::ptaNewBill && TCodeLookup::JCodeActExpHasNewBillEquivalent(C))
            continue;
        if (Mode == kr::ptaCOP && TCodeLookup::IsCOPCode(C))
            continue;
        List << Name + QStringLiteral(" (") + C + u')';
        if (C == Code)
            Found = int(List.size()) - 1;
    }
    return Found;
}

// Shows Rule on the page, in an order that matters: captions and default activities first, since
// they need no rule, then the switch, and the code box only when the switch is on. A null Rule
// leaves the rule's controls disabled.
void TPresetsForm::ShowPhasePage(TkrPreset* Rule)
{
    TkrPresets* P = Presets();
    const QSignalBlocker BlockBox(FPhaseBox);
    const QSignalBlocker BlockSwitch(FEnableAutoPhasesBox);
    FPhaseBox->clear();
    // Cleared before anything can return, so that a box left empty belongs to no rule and
    // PhaseBoxChange ignores it.
    FPhaseFilledFrom = nullptr;
    QLineEdit* Description = Edit("PhaseDescriptionBox");
    const int Section = FCurrIdx;
    static const char* const Labels[] = {"Phase", "Task", "Activity", "Expense"};
    static const char* const Captions[] = {"Enable Preset Phases", "Enable Preset Tasks", "Enable Preset Activities",
                                           "Enable Preset Expenses"};
    // Keeps the index inside the four captions whatever the section; one outside the range takes
    // the nearest caption.
    const int k = std::clamp(Section - PhasesSection, 0, 3);
    FPhaseBoxLabel->setText(QString::fromLatin1(Labels[k]));
    FEnableAutoPhasesBox->setText(QString::fromLatin1(Captions[k]));
    FDefaultActivityPanel->setVisible(Section == ActivitiesSection);

    // The default activities show whatever the switch and the rule.
    if (Section == ActivitiesSection && P) {
        const QString Codes[3] = {P->DefaultProcStepsActivity(), P->DefaultDocumentsActivity(),
                                  P->DefaultTWActivity()};
        for (int i = 0; i < 3; ++i) {
            const QSignalBlocker Block(FDefaultBoxes[i]);
            QStringList Entries;
            // Each box gets a list of its own, because the filter and the code in the brackets
            // depend on the code it holds.
            const int At = FillActivityList(uctActivity, Codes[i], Entries);
            FDefaultBoxes[i]->clear();
            FDefaultBoxes[i]->addItems(Entries);
            // FillActivityList returns 0 for an empty list too, hence the test: without entries
            // nothing is selected.
            FDefaultBoxes[i]->setCurrentIndex(Entries.isEmpty() ? -1 : At);
        }
    }

    if (!Rule || !P) {
        Description->setEnabled(false);
        FPhaseBox->setEnabled(false);
        FEnableAutoPhasesBox->setChecked(false);
        FEnableAutoPhasesBox->setEnabled(false);
        return;
    }
    FEnableAutoPhasesBox->setEnabled(true);
    bool On = false;
    switch (Section) {
    case PhasesSection: On = P->EnableAutoPhases(); break;
    case TasksSection: On = P->EnableAutoTasks(); break;
    case ActivitiesSection: On = P->EnableAutoActivities(); break;
    case ExpensesSection: On = P->EnableAutoExpenses(); break;
    default: break;
    }
    FEnableAutoPhasesBox->setChecked(On);
    FPhaseBox->setEnabled(On);
    Description->setEnabled(On);
    if (!On) {
        // The rule cannot be edited until the switch is turned on.
        FillEdit("PhaseDescriptionBox", Rule->Description(), Rule, false);
        return;
    }
    const kr::CodingBill* Bill = WorkUI->CodingBill();
    QStringList Entries;
    // Stays -1, a box with no choice, when the rule is of another type or its phase or task is not
    // among the entries. Phases and tasks are looked up by their exact text, activities and
    // expenses by code.
    int At = -1;
    if (Section == PhasesSection) {
        kr::PickList Phases;
        kr::GetPhases(Phases, false, false, Bill);
        for (const kr::PickItem& Item : Phases)
            Entries << Item.Text;
        if (auto* R = dynamic_cast<TPhaseValuePreset*>(Rule))
            At = Entries.indexOf(R->Phase(Bill));
    } else if (Section == TasksSection) {
        kr::GetTasks(Entries, 0, Bill);
        if (auto* R = dynamic_cast<TTaskValuePreset*>(Rule))
            At = Entries.indexOf(R->DisplayDesc(Bill));
    } else if (auto* R = dynamic_cast<TTaskActivityValuePreset*>(Rule)) {
        At = FillActivityList(Section == ActivitiesSection ? uctActivity : uctExpense, R->Code(), Entries);
    }
    FPhaseBox->addItems(Entries);
    FPhaseBox->setCurrentIndex(At);
    // Set last, once the entries and the choice are this rule's; from here PhaseBoxChange may
    // store into it.
    FPhaseFilledFrom = Rule;
}

// Stores the new state of the switch for the current section only. The box has already changed
// when clicked arrives, so isChecked gives the state to store.
void TPresetsForm::EnableAutoPhasesBoxClick()
{
    TkrPresets* P = Presets();
    if (!P)
        return;
    const bool On = FEnableAutoPhasesBox->isChecked();
    switch (FCurrIdx) {
    case PhasesSection: P->SetEnableAutoPhases(On); break;
    case TasksSection: P->SetEnableAutoTasks(On); break;
    case ActivitiesSection: P->SetEnableAutoActivities(On); break;
    case ExpensesSection: P->SetEnableAutoExpenses(On); break;
    default: break;
    }
    // Enabling and filling depend on the switch, so the page is shown again instead of being
    // adjusted here.
    ShowSelectedPreset();
}

// Stores the match text through the edit's binding; an edit bound to nothing stores nothing.
void TPresetsForm::PhaseDescriptionBoxExit()
{
    if (TBoundEdit* B = Bound(Edit("PhaseDescriptionBox")))
        StoreEdit(*B);
}

// Stores the chosen entry in the rule. Phases and tasks go by their text and entry 0 is an
// ordinary one; activities and expenses go by code, where entry 0 is "Unassigned".
void TPresetsForm::PhaseBoxChange(int Index)
{
    TkrPreset* Rule = FPhaseFilledFrom;
    TkrPresetListBase* List = CurrentList();
    // Only the rule the box was filled from, still in its list, takes it.
    if (!Rule || Rule != SelectedPreset() || !List || List->IndexOfEntry(Rule) < 0)
        return;
    const QString Text = Index >= 0 ? FPhaseBox->itemText(Index) : QString();
    const kr::CodingBill* Bill = WorkUI->CodingBill();
    switch (FCurrIdx) {
    case PhasesSection:
        if (auto* R = dynamic_cast<TPhaseValuePreset*>(Rule); R && Index >= 0)
            R->SetPhase(Text, Bill);
        break;
    case TasksSection:
        if (auto* R = dynamic_cast<TTaskValuePreset*>(Rule); R && Index >= 0)
            R->SetDisplayDesc(Text);
        break;
    case ActivitiesSection:
    case ExpensesSection:
        // Index 0 and no index both clear the code; for phases and tasks a negative index changes
        // nothing.
        if (auto* R = dynamic_cast<TTaskActivityValuePreset*>(Rule))
            R->SetCode(Index > 0 ? EntryCode(Text) : QString());
        break;
    default: break;
    }
}

// Stores one of the three defaults, picked by the box's tag. A box without a tag reads as 0 and
// matches no case. The texts are compared exactly, so an entry typed in other capitals does not
// count.
void TPresetsForm::DefaultActivityBoxChange(QComboBox* Box, int Index)
{
    TkrPresets* P = Presets();
    if (!P || !Box || Index < 0 || Index >= Box->count())
        return;
    // A typed text that is no entry stores nothing.
    if (Box->currentText() != Box->itemText(Index))
        return;
    // "Unassigned" stores no code.
    const QString Code = Index == 0 ? QString() : EntryCode(Box->itemText(Index));
    switch (Box->property("Tag").toInt()) {
    case 10: P->SetDefaultProcStepsActivity(Code); break;
    case 20: P->SetDefaultDocumentsActivity(Code); break;
    case 30: P->SetDefaultTWActivity(Code); break;
    default: break;
    }
}
