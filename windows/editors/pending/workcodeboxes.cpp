/*
 * Fills three drop-down boxes with phase, task and activity codes from the hub, turns what they
 * show into a TCodeChoices, and writes those choices to a work item. TWorkCodeBoxes owns the
 * widgets, while ApplyCodeChoices sees just the plain struct and so knows nothing of the window.
 * The task list depends on the phase chosen, so the phase box is filled first. An index of 0 or
 * below means no choice throughout.
 */
#include "windows/editors/pending/workcodeboxes.h"

#include "hub/commandhub.h"
#include "core/model/work.h"
#include "reference/codetables/phasetaskactivity.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace kr {

// The click lambda captures this, so the struct must stay at its address while the button lives.
// Apply is the connection's context, which ends the hint updates when the button is destroyed.
void TAssignBox::Make(QWidget* Parent, const QString& LabelText, const QString& Name, const QString& ApplyName,
                      const QString& FieldWord)
{
    Field = FieldWord;
    Label = new QLabel(LabelText, Parent);
    Box = new QComboBox(Parent);
    Box->setObjectName(Name);
    Box->setMinimumContentsLength(12);
    Box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Label->setBuddy(Box);
    Apply = new QPushButton(QStringLiteral("^"), Parent);
    Apply->setObjectName(ApplyName);
    Apply->setFixedWidth(24);
    QObject::connect(Box, &QComboBox::currentIndexChanged, Apply, [this] { cmbProposedClick(); });
}

// Index 0 is the blank entry and -1, left by ClearSelections, is no entry; both count as no
// choice.
bool TAssignBox::HasChoice() const { return Box && Box->currentIndex() > 0; }

QVariant TAssignBox::Choice() const { return HasChoice() ? Box->currentData() : QVariant(); }

QString TAssignBox::ChoiceText() const { return HasChoice() ? Box->currentText() : QString(); }

void TAssignBox::SetHint()
{
    if (Apply)
        Apply->setToolTip(HasChoice() ? QStringLiteral("Apply ") + Field + QStringLiteral(" to selected items")
                                      : QStringLiteral("Clear ") + Field + QStringLiteral(" from selected items"));
}

void TAssignBox::SetVisible(bool Visible)
{
    Label->setVisible(Visible);
    Box->setVisible(Visible);
    Apply->setVisible(Visible);
}

void RefillAssignBox(QComboBox* Box, const QStringList& Texts, const QList<QVariant>& Objects)
{
    // Read before clear() discards the entries.
    const QString Remembered = Box->currentIndex() > 0 ? Box->currentText() : QString();
    // With signals blocked, the box's hint is not updated during the refill; Refill calls SetHint
    // itself once the lists are in.
    const QSignalBlocker Block(Box);
    Box->clear();
    Box->addItem(QString());
    for (int i = 0; i < Texts.size(); ++i)
        Box->addItem(Texts[i], i < Objects.size() ? Objects[i] : QVariant());
    int Chosen = 0;
    // With "Trial" chosen and new texts "Issue" and "TRIAL", the entries are blank, "Issue",
    // "TRIAL", and Chosen becomes 2. A text no longer listed leaves 0.
    if (!Remembered.isEmpty())
        for (int i = 1; i < Box->count() && Chosen == 0; ++i)
            if (Box->itemText(i).compare(Remembered, Qt::CaseInsensitive) == 0)
                Chosen = i;
    Box->setCurrentIndex(Chosen);
}

bool ApplyCodeChoices(TkrObj* Item, const TCodeChoices& C, bool BudgetPhases)
{
    auto* Work = dynamic_cast<TKRWork*>(Item);
    if (!Work)
        return false;
    bool Changed = false;
    if (C.DoPhase) {
        if (C.HasPhase) {
            if (BudgetPhases) {
                // Setting the budget phase by text can alter the task code too, so a change is
                // found by comparing both before and after the call.
                const int32_t Phase = Work->ActualPhase();
                const QString Task = Work->TaskCode();
                Work->SetBudgetPhaseStr(C.PhaseText);
                Changed |= Phase != Work->ActualPhase() || Task.compare(Work->TaskCode(), Qt::CaseInsensitive) != 0;
            } else if (C.PhaseNumber != Work->ActualPhase()) {
                Work->SetActualPhase(C.PhaseNumber);
                Changed = true;
            }
        } else if (!C.ApplyAll && Work->ActualPhase() != 0) {
            if (BudgetPhases)
                Work->SetBudgetPhaseStr(QString());
            else
                Work->SetActualPhase(0);
            Changed = true;
        }
    }
    if (BudgetPhases)
        return Changed;
    if (C.DoTask) {
        if (C.HasTask) {
            // A chosen task is compared and set by description, while clearing tests and empties
            // the code.
            if (Work->TaskDesc() != C.TaskText) {
                Work->SetTaskDesc(C.TaskText);
                Changed = true;
            }
        } else if (!C.ApplyAll && !Work->TaskCode().isEmpty()) {
            Work->SetTaskCode(QString());
            Changed = true;
        }
    }
    if (C.DoActivity) {
        if (C.HasActivity) {
            if (Work->ActivityDesc() != C.ActivityText) {
                Work->SetActivityDesc(C.ActivityText);
                Changed = true;
            }
        } else if (!C.ApplyAll && !Work->ActivityCode().isEmpty()) {
            Work->SetActivityCode(QString());
            Changed = true;
        }
    }
    return Changed;
}

TWorkCodeBoxes::TWorkCodeBoxes(QWidget* Parent) : QObject(Parent)
{
    Phase.Make(Parent, QStringLiteral("Phase"), QStringLiteral("cmbPhases"), QStringLiteral("btApplyPhase"),
               QStringLiteral("Phase"));
    Task.Make(Parent, QStringLiteral("Task"), QStringLiteral("cmbTasks"), QStringLiteral("btApplyTask"),
              QStringLiteral("Task"));
    Activity.Make(Parent, QStringLiteral("Activities"), QStringLiteral("cmbActivities"),
                  QStringLiteral("btApplyActivity"), QStringLiteral("Activity"));
}

void TWorkCodeBoxes::Refill(TCommandHub* Hub, bool Disbursements, bool BudgetPhases)
{
    PickList Phases;
    if (Hub)
        Hub->GetPhases(Phases, false, false);
    QStringList Texts;
    QList<QVariant> Numbers;
    for (const PickItem& Item : Phases) {
        Texts << Item.Text;
        Numbers << Item.Object;
    }
    RefillAssignBox(Phase.Box, Texts, Numbers);
    if (!BudgetPhases) {
        // Runs after the phase box is refilled, because it reads the phase chosen there.
        RefillTasks(Hub);
        QStringList Codes;
        if (Hub) {
            if (Disbursements)
                Hub->GetExpenses(Codes);
            else
                Hub->GetActivities(Codes);
        }
        RefillAssignBox(Activity.Box, Codes);
    }
    Activity.Label->setText(Disbursements ? QStringLiteral("Expenses") : QStringLiteral("Activities"));
    for (TAssignBox* B : {&Phase, &Task, &Activity})
        B->SetHint();
}

void TWorkCodeBoxes::RefillTasks(TCommandHub* Hub)
{
    QStringList Tasks;
    // Phase 0 is passed when no phase is chosen.
    if (Hub)
        Hub->GetTasks(Tasks, Phase.HasChoice() ? Phase.Choice().toInt() : 0);
    RefillAssignBox(Task.Box, Tasks);
}

TCodeChoices TWorkCodeBoxes::Choices(const QPushButton* Sender) const
{
    TCodeChoices C;
    C.ApplyAll = Sender == nullptr;
    C.DoPhase = C.ApplyAll || Sender == Phase.Apply;
    C.DoTask = C.ApplyAll || Sender == Task.Apply;
    C.DoActivity = C.ApplyAll || Sender == Activity.Apply;
    C.HasPhase = Phase.HasChoice();
    C.PhaseText = Phase.ChoiceText();
    // Without a choice the QVariant is invalid and toInt() gives 0, so HasPhase has to be tested
    // before this number is used.
    C.PhaseNumber = Phase.Choice().toInt();
    C.HasTask = Task.HasChoice();
    C.TaskText = Task.ChoiceText();
    C.HasActivity = Activity.HasChoice();
    C.ActivityText = Activity.ChoiceText();
    return C;
}

void TWorkCodeBoxes::ClearSelections()
{
    // Unlike a refill, this lets the index signal through, so a box that had an entry changes its
    // hint to "Clear".
    for (TAssignBox* B : {&Phase, &Task, &Activity})
        B->Box->setCurrentIndex(-1);
}

} // namespace kr
